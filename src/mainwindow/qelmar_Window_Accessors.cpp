// The control accessors: each asks the window for the control kept under its
// own name (and member index) and takes it as its kind, derived kinds
// included. Nothing is kept between calls.
#include "mainwindow/qelmar_Window.h"

#include "common/ListBoxPopup.h"
#include "common/ccSaveClose.h"
#include "mainwindow/qelmar_Toolbar.h"

namespace {

// Forwards to the window's Control<T> with the name wrapped as a QLatin1String. index defaults to
// toolkit::kNoControlSet for a control that stands alone; only the accessors for indexed labels
// pass one.
template <class T>
T* Lookup(const qelmar_Window* window, const char* name, int index = toolkit::kNoControlSet) {
  // T has to be a kind the named control can be taken as: a toolkit type, or the class whose
  // Kind() the layout row was built with, as for ListBoxPopup and qelmar_Toolbar.
  return window->Control<T>(QLatin1String(name), index);
}

} // namespace

// Each string repeats its method's name and matches the name in a layout row, such as
// "gbInsurance" in the insurance rows, so renaming a row means renaming the string here too. From
// the insurance box on, these accessors follow the order in which the creation steps create their
// controls.
toolkit::ListBox* qelmar_Window::MainMenu_Listbox() const { return Lookup<toolkit::ListBox>(this, "MainMenu_Listbox"); }
toolkit::Canvas* qelmar_Window::VerticalSplitter_Canvas() const { return Lookup<toolkit::Canvas>(this, "VerticalSplitter_Canvas"); }
toolkit::PagePanel* qelmar_Window::MainPanel_PagePanel() const { return Lookup<toolkit::PagePanel>(this, "MainPanel_PagePanel"); }
toolkit::TabPanel* qelmar_Window::ItemEditor_TabPanel() const { return Lookup<toolkit::TabPanel>(this, "ItemEditor_TabPanel"); }
// Most of these come in label and field pairs, label first; tfPurchaseDate comes before its label
// stPurchaseDate.
toolkit::Label* qelmar_Window::stItemName() const { return Lookup<toolkit::Label>(this, "stItemName"); }
toolkit::TextField* qelmar_Window::tfItemName() const { return Lookup<toolkit::TextField>(this, "tfItemName"); }
toolkit::Label* qelmar_Window::stBrand() const { return Lookup<toolkit::Label>(this, "stBrand"); }
toolkit::ComboBox* qelmar_Window::cbx_ItemManufacturer() const { return Lookup<toolkit::ComboBox>(this, "cbx_ItemManufacturer"); }
toolkit::Label* qelmar_Window::stModel() const { return Lookup<toolkit::Label>(this, "stModel"); }
toolkit::TextField* qelmar_Window::tfModel() const { return Lookup<toolkit::TextField>(this, "tfModel"); }
toolkit::Label* qelmar_Window::stSerialNumber() const { return Lookup<toolkit::Label>(this, "stSerialNumber"); }
toolkit::TextField* qelmar_Window::tfSerialNo() const { return Lookup<toolkit::TextField>(this, "tfSerialNo"); }
toolkit::Label* qelmar_Window::stMerchant() const { return Lookup<toolkit::Label>(this, "stMerchant"); }
toolkit::ComboBox* qelmar_Window::cbx_ItemMerchant() const { return Lookup<toolkit::ComboBox>(this, "cbx_ItemMerchant"); }
toolkit::Label* qelmar_Window::stMfgDate() const { return Lookup<toolkit::Label>(this, "stMfgDate"); }
toolkit::TextField* qelmar_Window::tfManufacturedDate() const { return Lookup<toolkit::TextField>(this, "tfManufacturedDate"); }
toolkit::Label* qelmar_Window::stCategory() const { return Lookup<toolkit::Label>(this, "stCategory"); }
toolkit::ComboBox* qelmar_Window::cbx_ItemCategory() const { return Lookup<toolkit::ComboBox>(this, "cbx_ItemCategory"); }
toolkit::Label* qelmar_Window::stLocation() const { return Lookup<toolkit::Label>(this, "stLocation"); }
toolkit::ComboBox* qelmar_Window::cbx_ItemLocation() const { return Lookup<toolkit::ComboBox>(this, "cbx_ItemLocation"); }
toolkit::Label* qelmar_Window::stCondition() const { return Lookup<toolkit::Label>(this, "stCondition"); }
toolkit::ComboBox* qelmar_Window::cbx_ItemCondition() const { return Lookup<toolkit::ComboBox>(this, "cbx_ItemCondition"); }
toolkit::Label* qelmar_Window::stStatus() const { return Lookup<toolkit::Label>(this, "stStatus"); }
toolkit::ComboBox* qelmar_Window::cbx_ItemStatus() const { return Lookup<toolkit::ComboBox>(this, "cbx_ItemStatus"); }
toolkit::Label* qelmar_Window::stOwner() const { return Lookup<toolkit::Label>(this, "stOwner"); }
toolkit::ComboBox* qelmar_Window::cbx_ItemOwner() const { return Lookup<toolkit::ComboBox>(this, "cbx_ItemOwner"); }
toolkit::Label* qelmar_Window::stPrice() const { return Lookup<toolkit::Label>(this, "stPrice"); }
toolkit::TextField* qelmar_Window::tfPrice() const { return Lookup<toolkit::TextField>(this, "tfPrice"); }
toolkit::Label* qelmar_Window::stComments() const { return Lookup<toolkit::Label>(this, "stComments"); }
toolkit::TextArea* qelmar_Window::taItemComments() const { return Lookup<toolkit::TextArea>(this, "taItemComments"); }
toolkit::Label* qelmar_Window::stQuantity() const { return Lookup<toolkit::Label>(this, "stQuantity"); }
toolkit::TextField* qelmar_Window::tfQuantity() const { return Lookup<toolkit::TextField>(this, "tfQuantity"); }
toolkit::TextField* qelmar_Window::tfPurchaseDate() const { return Lookup<toolkit::TextField>(this, "tfPurchaseDate"); }
toolkit::Label* qelmar_Window::stPurchaseDate() const { return Lookup<toolkit::Label>(this, "stPurchaseDate"); }
toolkit::Canvas* qelmar_Window::cvDefaultImage() const { return Lookup<toolkit::Canvas>(this, "cvDefaultImage"); }
// Both ccSaveClose1 and ccSaveCloseContacts are asked for as the ccSaveClose class rather than as
// a toolkit type.
ccSaveClose* qelmar_Window::ccSaveClose1() const { return Lookup<ccSaveClose>(this, "ccSaveClose1"); }
// The insurance box's rows, in the order InsuranceAppraisalStep1 lists them. The group box comes
// first, and each row after it names the box as its parent.
toolkit::GroupBox* qelmar_Window::gbInsurance() const { return Lookup<toolkit::GroupBox>(this, "gbInsurance"); }
toolkit::ComboBox* qelmar_Window::cbx_InsuranceCompany() const { return Lookup<toolkit::ComboBox>(this, "cbx_InsuranceCompany"); }
toolkit::Label* qelmar_Window::lblInsurer() const { return Lookup<toolkit::Label>(this, "lblInsurer"); }
toolkit::Label* qelmar_Window::lblPolicyNumber() const { return Lookup<toolkit::Label>(this, "lblPolicyNumber"); }
toolkit::TextField* qelmar_Window::tfInsPolicyNumber() const { return Lookup<toolkit::TextField>(this, "tfInsPolicyNumber"); }
toolkit::Label* qelmar_Window::lblInsuranceExpDate() const { return Lookup<toolkit::Label>(this, "lblInsuranceExpDate"); }
toolkit::TextField* qelmar_Window::tfInsExpirationDate() const { return Lookup<toolkit::TextField>(this, "tfInsExpirationDate"); }
toolkit::Label* qelmar_Window::lblInsuranceEffectDate() const { return Lookup<toolkit::Label>(this, "lblInsuranceEffectDate"); }
toolkit::TextField* qelmar_Window::tfInsEffectiveDate() const { return Lookup<toolkit::TextField>(this, "tfInsEffectiveDate"); }
toolkit::Label* qelmar_Window::lblPolicyNotes() const { return Lookup<toolkit::Label>(this, "lblPolicyNotes"); }
toolkit::TextArea* qelmar_Window::taInsPolicyNotes() const { return Lookup<toolkit::TextArea>(this, "taInsPolicyNotes"); }
// cvDeleteInsuranceInfo and cvDeleteAppraisalInfo report MouseDown, MouseUp, MouseEnter and Open,
// listed directly in their rows. The other add and delete canvases get their events through
// pictureButton instead.
toolkit::Canvas* qelmar_Window::cvDeleteInsuranceInfo() const { return Lookup<toolkit::Canvas>(this, "cvDeleteInsuranceInfo"); }
toolkit::PushButton* qelmar_Window::pbSaveInsurance() const { return Lookup<toolkit::PushButton>(this, "pbSaveInsurance"); }
// bbInsuranceCompanyInfo and bbAppraisalCompanyInfo are bevel buttons built with the same
// vcard.png image and the Action and MouseEnter events.
toolkit::BevelButton* qelmar_Window::bbInsuranceCompanyInfo() const { return Lookup<toolkit::BevelButton>(this, "bbInsuranceCompanyInfo"); }
toolkit::Label* qelmar_Window::lblCoverage() const { return Lookup<toolkit::Label>(this, "lblCoverage"); }
toolkit::TextField* qelmar_Window::tfInsCoverage() const { return Lookup<toolkit::TextField>(this, "tfInsCoverage"); }
// Warranty box, then maintenance box. stTotlblMaintenanceCosts is the empty-text label at 867 to
// the right of the caption lblTotalMaintenanceCosts; both share the top of 423.
toolkit::GroupBox* qelmar_Window::gbWarranties() const { return Lookup<toolkit::GroupBox>(this, "gbWarranties"); }
// lbWarranties has six columns, the first 0 wide, and lbMaintenance has five. Each list's heading
// text comes from the InitialValue string in its row.
toolkit::ListBox* qelmar_Window::lbWarranties() const { return Lookup<toolkit::ListBox>(this, "lbWarranties"); }
toolkit::Canvas* qelmar_Window::cvAddWarrantyItem() const { return Lookup<toolkit::Canvas>(this, "cvAddWarrantyItem"); }
toolkit::Canvas* qelmar_Window::cvDeleteWarrantyItem() const { return Lookup<toolkit::Canvas>(this, "cvDeleteWarrantyItem"); }
toolkit::GroupBox* qelmar_Window::gbMaintenance() const { return Lookup<toolkit::GroupBox>(this, "gbMaintenance"); }
toolkit::ListBox* qelmar_Window::lbMaintenance() const { return Lookup<toolkit::ListBox>(this, "lbMaintenance"); }
toolkit::Label* qelmar_Window::lblTotalMaintenanceCosts() const { return Lookup<toolkit::Label>(this, "lblTotalMaintenanceCosts"); }
toolkit::Label* qelmar_Window::stTotlblMaintenanceCosts() const { return Lookup<toolkit::Label>(this, "stTotlblMaintenanceCosts"); }
// These three come from WarrantyMaintenanceStep2, created one step after the box they sit in.
toolkit::Label* qelmar_Window::stMaintenanceMessage() const { return Lookup<toolkit::Label>(this, "stMaintenanceMessage"); }
toolkit::Canvas* qelmar_Window::cvAddMaintenanceItem() const { return Lookup<toolkit::Canvas>(this, "cvAddMaintenanceItem"); }
toolkit::Canvas* qelmar_Window::cvDeleteMaintenanceItem() const { return Lookup<toolkit::Canvas>(this, "cvDeleteMaintenanceItem"); }
// Images tab rows, in the order ImagesDocumentsStep2 lists them. StaticText1 is the caption above
// tfImageName, and the only caption on these two tabs given as plain text rather than a k-prefixed
// string.
toolkit::PushButton* qelmar_Window::pbSaveImage() const { return Lookup<toolkit::PushButton>(this, "pbSaveImage"); }
toolkit::CheckBox* qelmar_Window::chkDefaultImage() const { return Lookup<toolkit::CheckBox>(this, "chkDefaultImage"); }
toolkit::Canvas* qelmar_Window::cvDeleteImage() const { return Lookup<toolkit::Canvas>(this, "cvDeleteImage"); }
toolkit::Canvas* qelmar_Window::cvAddImage() const { return Lookup<toolkit::Canvas>(this, "cvAddImage"); }
toolkit::TextArea* qelmar_Window::taImageNotes() const { return Lookup<toolkit::TextArea>(this, "taImageNotes"); }
toolkit::Label* qelmar_Window::lblImageNotes() const { return Lookup<toolkit::Label>(this, "lblImageNotes"); }
toolkit::TextField* qelmar_Window::tfImageName() const { return Lookup<toolkit::TextField>(this, "tfImageName"); }
toolkit::Label* qelmar_Window::StaticText1() const { return Lookup<toolkit::Label>(this, "StaticText1"); }
// cvImagePreview reports DoubleClick and MouseEnter. lblImageFileName sits under it at 471, 2
// below the preview's bottom of 246+223 = 469, with the same 625 left edge and 347 width.
toolkit::Canvas* qelmar_Window::cvImagePreview() const { return Lookup<toolkit::Canvas>(this, "cvImagePreview"); }
// lbThumbs is the one-column strip that takes drops and drag reordering.
toolkit::ListBox* qelmar_Window::lbThumbs() const { return Lookup<toolkit::ListBox>(this, "lbThumbs"); }
toolkit::Label* qelmar_Window::lblImageFileName() const { return Lookup<toolkit::Label>(this, "lblImageFileName"); }
// Asked for as ListBoxPopup because the layout builds lbDocuments with ListBoxPopup::Kind().
// Taking it as a plain toolkit::ListBox would leave callers without the derived class's own
// members.
ListBoxPopup* qelmar_Window::lbDocuments() const { return Lookup<ListBoxPopup>(this, "lbDocuments"); }
toolkit::Canvas* qelmar_Window::cvAddDocuments() const { return Lookup<toolkit::Canvas>(this, "cvAddDocuments"); }
// cvDeleteDocument is created with Visible false, so it starts hidden.
toolkit::Canvas* qelmar_Window::cvDeleteDocument() const { return Lookup<toolkit::Canvas>(this, "cvDeleteDocument"); }
// tfValue and stCurValue come from GeneralTabStep2, created in the same step as the Images and
// Documents rows.
toolkit::TextField* qelmar_Window::tfValue() const { return Lookup<toolkit::TextField>(this, "tfValue"); }
toolkit::Label* qelmar_Window::stCurValue() const { return Lookup<toolkit::Label>(this, "stCurValue"); }
// Appraisal box rows, group box first. pbSaveAppraisal at the end of this run is created one step
// later than the rest, in Controls3.
toolkit::GroupBox* qelmar_Window::gbAppraisal() const { return Lookup<toolkit::GroupBox>(this, "gbAppraisal"); }
toolkit::ComboBox* qelmar_Window::cbx_AppraisalCompany() const { return Lookup<toolkit::ComboBox>(this, "cbx_AppraisalCompany"); }
toolkit::Label* qelmar_Window::lblAppraiser() const { return Lookup<toolkit::Label>(this, "lblAppraiser"); }
toolkit::BevelButton* qelmar_Window::bbAppraisalCompanyInfo() const { return Lookup<toolkit::BevelButton>(this, "bbAppraisalCompanyInfo"); }
toolkit::Label* qelmar_Window::lblAppraisalDate() const { return Lookup<toolkit::Label>(this, "lblAppraisalDate"); }
toolkit::TextField* qelmar_Window::tfAppraisalDate() const { return Lookup<toolkit::TextField>(this, "tfAppraisalDate"); }
toolkit::Label* qelmar_Window::lblAppraisalNotes() const { return Lookup<toolkit::Label>(this, "lblAppraisalNotes"); }
toolkit::TextArea* qelmar_Window::taAppraisalNotes() const { return Lookup<toolkit::TextArea>(this, "taAppraisalNotes"); }
toolkit::Label* qelmar_Window::lblAppraisedValue() const { return Lookup<toolkit::Label>(this, "lblAppraisedValue"); }
toolkit::TextField* qelmar_Window::tfAppraisedValue() const { return Lookup<toolkit::TextField>(this, "tfAppraisedValue"); }
toolkit::Canvas* qelmar_Window::cvDeleteAppraisalInfo() const { return Lookup<toolkit::Canvas>(this, "cvDeleteAppraisalInfo"); }
toolkit::PushButton* qelmar_Window::pbSaveAppraisal() const { return Lookup<toolkit::PushButton>(this, "pbSaveAppraisal"); }
// lblItemFeedback and InventoryList_Listbox come from GeneralTabStep3 and FrameStep3, both in
// Controls3.
toolkit::Label* qelmar_Window::lblItemFeedback() const { return Lookup<toolkit::Label>(this, "lblItemFeedback"); }
toolkit::ListBox* qelmar_Window::InventoryList_Listbox() const { return Lookup<toolkit::ListBox>(this, "InventoryList_Listbox"); }
toolkit::ListBox* qelmar_Window::lbContacts() const { return Lookup<toolkit::ListBox>(this, "lbContacts"); }
toolkit::TabPanel* qelmar_Window::tpContacts() const { return Lookup<toolkit::TabPanel>(this, "tpContacts"); }
toolkit::Canvas* qelmar_Window::cvDeleteContactImage() const { return Lookup<toolkit::Canvas>(this, "cvDeleteContactImage"); }
toolkit::Canvas* qelmar_Window::cvAddContactImage() const { return Lookup<toolkit::Canvas>(this, "cvAddContactImage"); }
toolkit::Label* qelmar_Window::lblLastName() const { return Lookup<toolkit::Label>(this, "lblLastName"); }
toolkit::TextField* qelmar_Window::tfLastName() const { return Lookup<toolkit::TextField>(this, "tfLastName"); }
toolkit::Label* qelmar_Window::lblFirstName() const { return Lookup<toolkit::Label>(this, "lblFirstName"); }
toolkit::TextField* qelmar_Window::tfFirstName() const { return Lookup<toolkit::TextField>(this, "tfFirstName"); }
toolkit::TextField* qelmar_Window::tfWorkEmail() const { return Lookup<toolkit::TextField>(this, "tfWorkEmail"); }
// lblEmail is indexed, and so are lblCell, lblFax, lblExtension, lblPhone, the address, city,
// state and postal code labels, and lblNotes. The caller's index picks one member, while each text
// field beside them has a single Work or Personal name and passes no index.
toolkit::Label* qelmar_Window::lblEmail(int index) const { return Lookup<toolkit::Label>(this, "lblEmail", index); }
toolkit::TextField* qelmar_Window::tfWorkCell() const { return Lookup<toolkit::TextField>(this, "tfWorkCell"); }
toolkit::Label* qelmar_Window::lblCell(int index) const { return Lookup<toolkit::Label>(this, "lblCell", index); }
toolkit::TextField* qelmar_Window::tfWorkFax() const { return Lookup<toolkit::TextField>(this, "tfWorkFax"); }
toolkit::Label* qelmar_Window::lblFax(int index) const { return Lookup<toolkit::Label>(this, "lblFax", index); }
toolkit::Label* qelmar_Window::lblExtension(int index) const { return Lookup<toolkit::Label>(this, "lblExtension", index); }
toolkit::Label* qelmar_Window::lblPhone(int index) const { return Lookup<toolkit::Label>(this, "lblPhone", index); }
toolkit::TextField* qelmar_Window::tfWorkPhone() const { return Lookup<toolkit::TextField>(this, "tfWorkPhone"); }
toolkit::TextField* qelmar_Window::tfWorkExtension() const { return Lookup<toolkit::TextField>(this, "tfWorkExtension"); }
toolkit::Label* qelmar_Window::lblTitle() const { return Lookup<toolkit::Label>(this, "lblTitle"); }
toolkit::TextField* qelmar_Window::tfWorkTitle() const { return Lookup<toolkit::TextField>(this, "tfWorkTitle"); }
toolkit::Label* qelmar_Window::lblDepartment() const { return Lookup<toolkit::Label>(this, "lblDepartment"); }
toolkit::TextField* qelmar_Window::tfWorkDepartment() const { return Lookup<toolkit::TextField>(this, "tfWorkDepartment"); }
// No label accessor here has a Personal name. The indexed lblFax, lblEmail, lblCell and lblPhone
// above are the only labels for these kinds of field.
toolkit::TextField* qelmar_Window::tfPersonalFax() const { return Lookup<toolkit::TextField>(this, "tfPersonalFax"); }
toolkit::TextField* qelmar_Window::tfPersonalEmail() const { return Lookup<toolkit::TextField>(this, "tfPersonalEmail"); }
toolkit::TextField* qelmar_Window::tfPersonalCell() const { return Lookup<toolkit::TextField>(this, "tfPersonalCell"); }
toolkit::TextField* qelmar_Window::tfPersonalPhone() const { return Lookup<toolkit::TextField>(this, "tfPersonalPhone"); }
// Address, city, state and postal code labels are indexed as well. The company address fields
// further down have no label accessors of their own.
toolkit::Label* qelmar_Window::lblAddress1(int index) const { return Lookup<toolkit::Label>(this, "lblAddress1", index); }
toolkit::TextField* qelmar_Window::tfPersonalAddress1() const { return Lookup<toolkit::TextField>(this, "tfPersonalAddress1"); }
toolkit::Label* qelmar_Window::lblAddress2(int index) const { return Lookup<toolkit::Label>(this, "lblAddress2", index); }
toolkit::TextField* qelmar_Window::tfPersonalAddress2() const { return Lookup<toolkit::TextField>(this, "tfPersonalAddress2"); }
toolkit::Label* qelmar_Window::lblCity(int index) const { return Lookup<toolkit::Label>(this, "lblCity", index); }
toolkit::TextField* qelmar_Window::tfPersonalCity() const { return Lookup<toolkit::TextField>(this, "tfPersonalCity"); }
toolkit::Label* qelmar_Window::lblState(int index) const { return Lookup<toolkit::Label>(this, "lblState", index); }
toolkit::TextField* qelmar_Window::tfPersonalStateProvince() const { return Lookup<toolkit::TextField>(this, "tfPersonalStateProvince"); }
toolkit::Label* qelmar_Window::lblPostalCode(int index) const { return Lookup<toolkit::Label>(this, "lblPostalCode", index); }
toolkit::TextField* qelmar_Window::tfPersonalPostalCode() const { return Lookup<toolkit::TextField>(this, "tfPersonalPostalCode"); }
toolkit::TextField* qelmar_Window::tfBirthDate() const { return Lookup<toolkit::TextField>(this, "tfBirthDate"); }
toolkit::Label* qelmar_Window::lblBirthDate() const { return Lookup<toolkit::Label>(this, "lblBirthDate"); }
toolkit::TextArea* qelmar_Window::taPersonalNotes() const { return Lookup<toolkit::TextArea>(this, "taPersonalNotes"); }
// lblNotes is indexed, and both taPersonalNotes and taWorkNotes appear among these accessors.
toolkit::Label* qelmar_Window::lblNotes(int index) const { return Lookup<toolkit::Label>(this, "lblNotes", index); }
toolkit::Label* qelmar_Window::lblContactGroup() const { return Lookup<toolkit::Label>(this, "lblContactGroup"); }
toolkit::ComboBox* qelmar_Window::cbx_ContactGroup() const { return Lookup<toolkit::ComboBox>(this, "cbx_ContactGroup"); }
toolkit::TextArea* qelmar_Window::taWorkNotes() const { return Lookup<toolkit::TextArea>(this, "taWorkNotes"); }
// Company info box: its labels use the lblc prefix and cover email, website, fax and two phones.
// Its text fields also include two address lines, city, state, zip and extension.
toolkit::GroupBox* qelmar_Window::gbCompInfo() const { return Lookup<toolkit::GroupBox>(this, "gbCompInfo"); }
toolkit::Label* qelmar_Window::lblcEmail() const { return Lookup<toolkit::Label>(this, "lblcEmail"); }
toolkit::Label* qelmar_Window::lblcWebsite() const { return Lookup<toolkit::Label>(this, "lblcWebsite"); }
toolkit::Label* qelmar_Window::lblcFax() const { return Lookup<toolkit::Label>(this, "lblcFax"); }
toolkit::Label* qelmar_Window::lblcPhone_2() const { return Lookup<toolkit::Label>(this, "lblcPhone_2"); }
toolkit::Label* qelmar_Window::lblcPhone_1() const { return Lookup<toolkit::Label>(this, "lblcPhone_1"); }
toolkit::Label* qelmar_Window::lblCompany() const { return Lookup<toolkit::Label>(this, "lblCompany"); }
toolkit::TextField* qelmar_Window::tfCompAddr1() const { return Lookup<toolkit::TextField>(this, "tfCompAddr1"); }
toolkit::TextField* qelmar_Window::tfCompAddr2() const { return Lookup<toolkit::TextField>(this, "tfCompAddr2"); }
toolkit::TextField* qelmar_Window::tfCompCity() const { return Lookup<toolkit::TextField>(this, "tfCompCity"); }
toolkit::TextField* qelmar_Window::tfCompState() const { return Lookup<toolkit::TextField>(this, "tfCompState"); }
toolkit::TextField* qelmar_Window::tfCompZip() const { return Lookup<toolkit::TextField>(this, "tfCompZip"); }
toolkit::TextField* qelmar_Window::tfCompPhone_1() const { return Lookup<toolkit::TextField>(this, "tfCompPhone_1"); }
toolkit::TextField* qelmar_Window::tfCompPhone_2() const { return Lookup<toolkit::TextField>(this, "tfCompPhone_2"); }
toolkit::TextField* qelmar_Window::tfCompFax() const { return Lookup<toolkit::TextField>(this, "tfCompFax"); }
toolkit::TextField* qelmar_Window::tfCompWebsite() const { return Lookup<toolkit::TextField>(this, "tfCompWebsite"); }
toolkit::TextField* qelmar_Window::tfCompEmail() const { return Lookup<toolkit::TextField>(this, "tfCompEmail"); }
toolkit::TextField* qelmar_Window::tfCompExt() const { return Lookup<toolkit::TextField>(this, "tfCompExt"); }
toolkit::ComboBox* qelmar_Window::cbx_ContactCompany() const { return Lookup<toolkit::ComboBox>(this, "cbx_ContactCompany"); }
toolkit::CheckBox* qelmar_Window::chkPrimaryContact() const { return Lookup<toolkit::CheckBox>(this, "chkPrimaryContact"); }
toolkit::Label* qelmar_Window::lblImageMessage() const { return Lookup<toolkit::Label>(this, "lblImageMessage"); }
toolkit::Label* qelmar_Window::lblListName() const { return Lookup<toolkit::Label>(this, "lblListName"); }
toolkit::CheckBox* qelmar_Window::chkOwner() const { return Lookup<toolkit::CheckBox>(this, "chkOwner"); }
toolkit::Label* qelmar_Window::lblOwnerList() const { return Lookup<toolkit::Label>(this, "lblOwnerList"); }
toolkit::Rectangle* qelmar_Window::Rectangle1() const { return Lookup<toolkit::Rectangle>(this, "Rectangle1"); }
toolkit::Canvas* qelmar_Window::cvContactImage() const { return Lookup<toolkit::Canvas>(this, "cvContactImage"); }
ccSaveClose* qelmar_Window::ccSaveCloseContacts() const { return Lookup<ccSaveClose>(this, "ccSaveCloseContacts"); }
// Line1 is created at window level in the last step, hidden, with end points 980,77 and 1080,127.
// Those are the corners of its 100 by 50 box that starts at 980,77.
toolkit::Line* qelmar_Window::Line1() const { return Lookup<toolkit::Line>(this, "Line1"); }
// Asked for as qelmar_Toolbar because ToolbarStep5 builds the row with qelmar_Toolbar::Kind(). It
// is the last row the window creates, at 970,0 and 121 by 45.
qelmar_Toolbar* qelmar_Window::qelmar_Toolbar1() const { return Lookup<qelmar_Toolbar>(this, "qelmar_Toolbar1"); }
