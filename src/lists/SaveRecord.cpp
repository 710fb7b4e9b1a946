// The list editor's save.
#include "lists/winEntity.h"

void winEntity::SaveRecord() {}
