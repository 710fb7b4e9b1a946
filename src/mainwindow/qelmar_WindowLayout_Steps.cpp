// The main window's six creation steps, in the order the window runs them. A
// step joins slices of the panes; the order here and of the rows within each
// slice fixes stacking and tab order, so a row moves only with care.
#include "mainwindow/qelmar_WindowLayout.h"

namespace qelmar_WindowLayout {

// The frame, then the General tab's two columns and comments.
QList<toolkit::ControlDef> Controls0() { return FrameStep0() + GeneralTabStep0(); }

// The rest of the General tab, the insurance box, the warranty box and the
// maintenance box's list.
QList<toolkit::ControlDef> Controls1() {
  return GeneralTabStep1() + InsuranceAppraisalStep1() + WarrantyMaintenanceStep1();
}

// The rest of the maintenance box, the Images and Documents tabs, the General
// tab's value and the appraisal box but its Save button.
QList<toolkit::ControlDef> Controls2() {
  return WarrantyMaintenanceStep2() + ImagesDocumentsStep2() + GeneralTabStep2() + InsuranceAppraisalStep2();
}

// The appraisal box's Save button, the General tab's feedback line, the
// inventory list and the first part of the contacts page.
QList<toolkit::ControlDef> Controls3() {
  return InsuranceAppraisalStep3() + GeneralTabStep3() + FrameStep3() + ContactsStep3();
}

QList<toolkit::ControlDef> Controls4() { return ContactsStep4(); }

// The rest of the contacts page, then the parked line and the toolbar, created last.
QList<toolkit::ControlDef> Controls5() { return ContactsStep5() + ToolbarStep5(); }

} // namespace qelmar_WindowLayout
