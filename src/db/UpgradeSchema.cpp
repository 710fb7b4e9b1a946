#include "db/mod_DB.h"

namespace mod_DB {

// The variables file and the upgrade steps come next; until then a database is
// taken as it is.
void UpgradeSchema() {}

} // namespace mod_DB
