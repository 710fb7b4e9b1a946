// The item editor's insurance and appraisal tab: the insurance box on the
// left, the appraisal box beside it.
#include "mainwindow/qelmar_WindowLayout.h"
#include "mainwindow/qelmar_WindowLayoutKinds.h"

namespace qelmar_WindowLayout {

using namespace kinds;
using namespace shared;

namespace {

// Equals the name of the GroupBox row in step 1 and is passed as the parent of every row inside
// the insurance box, so the two strings change together.
const QString insurance = QStringLiteral("gbInsurance");
// Same rule for the appraisal box; both step 2 and step 3 name it as parent, and step 3's Save
// button is created in a later creation step than the gbAppraisal row that holds it.
const QString appraisal = QStringLiteral("gbAppraisal");
// Events for the two insurance date fields. tfAppraisalDate spells out the same three events and
// the same Alignment 2 as centred inline, so changing these constants does not reach it.
const QStringList dateField{"KeyDown", "GotFocus", "LostFocus"};
const PropertyList centred{{"Alignment", 2}};

} // namespace

// The insurance box.
QList<ControlDef> InsuranceAppraisalStep1() {
  // The box spans 217 to 217+350 = 567, and its fields sit in two columns at 227 and 416. The
  // right column (416+140), pbSaveInsurance (456+100) and bbInsuranceCompanyInfo (520+36) all end
  // at 556, 11 inside the box edge.
  return {
      GroupBox({"gbInsurance", tabs, 2, 217, 243, 350, 343, "LT", 0}, "kInsurance"),
      ComboBox({"cbx_InsuranceCompany", insurance, 2, 227, 285, 281, 20, "LTR", 0}, {}, {"Change"}),
      Label({"lblInsurer", insurance, 2, 227, 266, 250, 20, "LT"}, "kInsurer"),
      Label({"lblPolicyNumber", insurance, 2, 227, 310, 140, 20, "LT"}, "kPolicyNumber"),
      TextField({"tfInsPolicyNumber", insurance, 2, 227, 329, 140, 22, "LT", 1}, {}, focus),
      Label({"lblInsuranceExpDate", insurance, 2, 416, 354, 140, 20, "LT"}, "kExpireDate"),
      TextField({"tfInsExpirationDate", insurance, 2, 416, 373, 140, 22, "LT", 4}, centred, dateField),
      Label({"lblInsuranceEffectDate", insurance, 2, 416, 309, 140, 20, "LT"}, "kEffectiveDate"),
      TextField({"tfInsEffectiveDate", insurance, 2, 416, 328, 140, 22, "LT", 3}, centred, dateField),
      Label({"lblPolicyNotes", insurance, 2, 227, 399, 100, 20, "LT"}, "kPolicyNotes"),
      TextArea({"taInsPolicyNotes", insurance, 2, 227, 419, 329, 106, "LTR", 5}, {}, focus),
      Canvas({"cvDeleteInsuranceInfo", insurance, 2, 227, 543, 22, 20, "LT"}, {},
             {"MouseDown", "MouseUp", "MouseEnter", "Open"}),
      PushButton({"pbSaveInsurance", insurance, 2, 456, 537, 100, 22, "TR", 13}, "kSave", {},
                 {"Action", "MouseEnter"}),
      BevelButton({"bbInsuranceCompanyInfo", insurance, 2, 520, 281, 36, 32, "TR"}, "vcard.png", {},
                  {"Action", "MouseEnter"}),
      Label({"lblCoverage", insurance, 2, 227, 354, 140, 20, "LT"}, "kCoverage"),
      TextField({"tfInsCoverage", insurance, 2, 227, 373, 140, 22, "LT", 2}, {{"Alignment", 3}}, focus),
  };
}

// The appraisal box beside the insurance box, all but its Save button.
QList<ControlDef> InsuranceAppraisalStep2() {
  // The box starts at 579, 12 past the insurance box's right edge of 567, and has the same 350 by
  // 343 size. Its rows stack in one column at 589. The 331-wide labels and notes area end at
  // 589+331 = 920, as does the info button at 884+36.
  return {
      GroupBox({"gbAppraisal", tabs, 2, 579, 241, 350, 343, "T", 1}, "kAppraisal"),
      ComboBox({"cbx_AppraisalCompany", appraisal, 2, 589, 283, 283, 20, "LTR", 0}, {}, {"Change"}),
      Label({"lblAppraiser", appraisal, 2, 589, 264, 250, 20, "LT"}, "kAppraiser"),
      BevelButton({"bbAppraisalCompanyInfo", appraisal, 2, 884, 279, 36, 32, "TR"}, "vcard.png", {},
                  {"Action", "MouseEnter"}),
      Label({"lblAppraisalDate", appraisal, 2, 589, 307, 331, 20, "LT"}, "kAppraisalDate"),
      TextField({"tfAppraisalDate", appraisal, 2, 589, 326, 140, 22, "LT", 1}, {{"Alignment", 2}},
                {"KeyDown", "GotFocus", "LostFocus"}),
      Label({"lblAppraisalNotes", appraisal, 2, 589, 396, 331, 20, "LT"}, "kAppraisalNotes"),
      TextArea({"taAppraisalNotes", appraisal, 2, 589, 417, 331, 106, "LTR", 3}, {}, focus),
      Label({"lblAppraisedValue", appraisal, 2, 589, 352, 331, 20, "LT"}, "kAppraisedValue"),
      TextField({"tfAppraisedValue", appraisal, 2, 589, 371, 140, 22, "LT", 2}, {{"Alignment", 3}}, focus),
      Canvas({"cvDeleteAppraisalInfo", appraisal, 2, 589, 541, 22, 20, "LT"}, {},
             {"MouseDown", "MouseUp", "MouseEnter", "Open"}),
  };
}

// The appraisal box's Save button.
QList<ControlDef> InsuranceAppraisalStep3() {
  // Its right edge, 820+100 = 920, matches the other appraisal rows. Keeping it apart puts it in
  // Controls3, so it is created after every row Controls2 lists.
  return {
      PushButton({"pbSaveAppraisal", appraisal, 2, 820, 535, 100, 22, "TR", 10}, "kSave", {},
                 {"Action", "MouseEnter"}),
  };
}

} // namespace qelmar_WindowLayout
