// The two globals that steer the report window: which kind of report it
// builds ("w" the on-screen preview, "p" while it prints) and the field by
// which the report groups the inventory ("Location", "Category", ...). The
// main window's Reports menu sets both before it shows the report window.
#pragma once

#include <QString>

inline QString ReportKind;
inline QString ReportField;
