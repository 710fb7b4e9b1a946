// The main window's layout as data: its own settings and the controls of each
// of its six creation steps, in creation order.
#pragma once

#include <QList>
#include <QStringList>

#include "toolkit/PropertyList.h"

namespace qelmar_WindowLayout {
toolkit::PropertyList Window();

// The creation steps (qelmar_WindowLayout_Steps.cpp): each joins slices of the
// panes below; the order of the slices and of their rows fixes stacking and
// tab order.
QList<toolkit::ControlDef> Controls0();
QList<toolkit::ControlDef> Controls1();
QList<toolkit::ControlDef> Controls2();
QList<toolkit::ControlDef> Controls3();
QList<toolkit::ControlDef> Controls4();
QList<toolkit::ControlDef> Controls5();

// The panes, one file each (qelmar_WindowLayout_<Pane>.cpp); a slice is named
// after the step that creates it.
QList<toolkit::ControlDef> FrameStep0();
QList<toolkit::ControlDef> FrameStep3();
QList<toolkit::ControlDef> GeneralTabStep0();
QList<toolkit::ControlDef> GeneralTabStep1();
QList<toolkit::ControlDef> GeneralTabStep2();
QList<toolkit::ControlDef> GeneralTabStep3();
QList<toolkit::ControlDef> InsuranceAppraisalStep1();
QList<toolkit::ControlDef> InsuranceAppraisalStep2();
QList<toolkit::ControlDef> InsuranceAppraisalStep3();
QList<toolkit::ControlDef> WarrantyMaintenanceStep1();
QList<toolkit::ControlDef> WarrantyMaintenanceStep2();
QList<toolkit::ControlDef> ImagesDocumentsStep2();
QList<toolkit::ControlDef> ContactsStep3();
QList<toolkit::ControlDef> ContactsStep4();
QList<toolkit::ControlDef> ContactsStep5();
QList<toolkit::ControlDef> ToolbarStep5();

// What rows of several panes name: the item editor's tab panel, and the events
// of a field that shows the focus colour and of a picture button.
namespace shared {
inline const QString tabs = QStringLiteral("ItemEditor_TabPanel");
inline const QStringList focus{"GotFocus", "LostFocus"};
inline const QStringList pictureButton{"MouseDown", "MouseUp", "MouseEnter"};
} // namespace shared
} // namespace qelmar_WindowLayout
