#include "db/mod_DB.h"

void LoadUserPrefs() {}
