// The record window's layout as data: its own settings and the controls of its
// two creation steps, in creation order. Positions are window coordinates;
// the page panel's page 0 (the maintenance record) is TabPanelIndex 1 and its
// page 1 (the warranty record) TabPanelIndex 2.
#pragma once

#include <QList>

#include "toolkit/PropertyList.h"

namespace winMaintenanceLayout {
toolkit::PropertyList Window();
QList<toolkit::ControlDef> Controls0();
QList<toolkit::ControlDef> Controls1();
} // namespace winMaintenanceLayout
