// Saving the record window's records.
#include "records/winMaintenance.h"

void winMaintenance::ccSaveCloseMaintenance_SaveIt(ccSaveClose*) { SaveMaintenanceRecord(); }
void winMaintenance::ccSaveCloseWarranty_SaveIt(ccSaveClose*) { SaveWarrantyRecord(); }
void winMaintenance::SaveMaintenanceRecord() {}
void winMaintenance::SaveWarrantyRecord() {}
