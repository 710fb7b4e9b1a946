// The main window: the navigation list on the left, the inventory with its
// item editor and the contacts pane on the right.
//
// Its members come in families: construction (Layout, CreateControls and
// the six creation steps), the control accessors, one handler per handled
// event of a control (named <control>_<event>, receiving the control first),
// the menu actions (_<item>_Action) with AddMenuHandlers, the window events,
// and the methods of the panes, each defined with the pane that owns it. A
// pane routine that only its own pane calls is a function taking the window,
// declared in the pane's header; what a pane keeps between events is in a
// structure the window owns (ItemEditor(), Pictures()).
#pragma once

#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

#include "mainwindow/MainWindowInstance.h"
#include "toolkit/Controls.h"
#include "toolkit/Window.h"

class QAction;
class QMimeData;
class ccSaveClose;
struct ItemEditorState;
struct PicturesState;
namespace toolkit {
class ListBox;
}

class qelmar_Window : public toolkit::Window {
  Q_OBJECT
public:
  qelmar_Window();
  ~qelmar_Window() override;

  // --- construction -------------------------------------------------------
  void Layout() override;
  void CreateControls() override;
  void _CreateControls0();
  void _CreateControls1();
  void _CreateControls2();
  void _CreateControls3();
  void _CreateControls4();
  void _CreateControls5();

  // --- control accessors --------------------------------------------------
#include "mainwindow/qelmar_Window_Accessors.inc"

  // --- menu actions, bound by AddMenuHandlers to the items of these names --
  void AddMenuHandlers();
  bool _kListEditorkAppraiser_Action();
  bool _kListEditorkMaintenanceType_Action();
  bool _kListEditorkManufacturer_Action();
  bool _kListEditorkMerchant_Action();
  bool _kListEditorkServiceLocation_Action();
  bool _kListEditorkWarrantyCompany_Action();
  bool _kListEditorkWarrantyType_Action();
  bool _kListEditorkInsurer_Action();
  bool _ToolsOptions_Action();
  bool _NewItem_Action();
  bool _NewContact_Action();
  bool _HelpCheckforupdates_Action();
  bool _kListEditorkLocation_Action();
  bool _kListEditorkCategory_Action();
  bool _klistEditorkCondition_Action();
  bool _kListEditorkStatus_Action();
  bool _kListEditorkOwner_Action();
  bool _kReportskLocation_Action();
  bool _kReportskCategory_Action();
  bool _kReportskCondition_Action();
  bool _kReportskAppraiser_Action();
  bool _kReportskInsurer_Action();
  bool _kReportskManufacturer_Action();
  bool _kReportskMerchant_Action();
  bool _kReportskOwner_Action();
  bool _kReportsKServiceLocation_Action();
  bool _kReportskStatus_Action();
  bool _HelpkAbout_Action();
  bool _kListEditorkDocumentType_Action();
  bool _FileExportData_Action();

  // --- window events ------------------------------------------------------
  void Event_Open() override;
  void Event_Resized() override;

  // --- properties ---------------------------------------------------------
  QPointer<QAction> DeleteItem_ToolButton;
  QPointer<QAction> AddItem_ToolButton;
  QPointer<QAction> Contacts_ToolButton;
  QPointer<QAction> Separator_ToolItem;
  QPointer<QAction> RefreshList_ToolButton;
  QString MenuSelection_String = QStringLiteral("Inventory");
  QString ParentListItem_String;
  QString ChildListItem_String;
  QString ContactGroup_String;
  // The captions of the folders to reopen, each kept whole (a caption may
  // hold a comma).
  QStringList ExpandedArray_String;
  int ExpandedListCount_Integer = 0;
  QString ItemRecordID_String;
  int InventoryList_SelectedRow_Integer = 0;
  QString Item_InsuranceDetails_RecordID_String;
  QString Item_AppraisalDetails_RecordID_String;
  QStringList arrDocTypeInput;
  QString DocumentID_String;
  QString DocumentFileName_String;
  QString DocumentFolderName_String;
  QString ContactID_String;
  int ContactSelectedRow_Integer = 0;
  QString EntityLocationID_String;
  QString ListItemID_String;

  // --- pane state ---------------------------------------------------------
  // What the item editor and its Images tab keep between events
  // (items/ItemEditorState.h, media/PicturesState.h).
  ItemEditorState& ItemEditor() { return *ItemEditor_; }
  const ItemEditorState& ItemEditor() const { return *ItemEditor_; }
  PicturesState& Pictures() { return *Pictures_; }

public Q_SLOTS:
  // Handled events of the controls of _CreateControls0.
  void MainMenu_Listbox_DoubleClick(toolkit::ListBox* control);
  void MainMenu_Listbox_ExpandRow(toolkit::ListBox* control, int row);
  bool MainMenu_Listbox_CellBackgroundPaint(toolkit::ListBox* control, toolkit::Graphics* g, int row, int column);
  bool MainMenu_Listbox_CellTextPaint(toolkit::ListBox* control, toolkit::Graphics* g, int row, int column, int x, int y);
  void MainMenu_Listbox_Open(toolkit::ListBox* control);
  void MainMenu_Listbox_Change(toolkit::ListBox* control);
  void MainMenu_Listbox_CollapseRow(toolkit::ListBox* control, int row);
  void VerticalSplitter_Canvas_MouseDrag(toolkit::Canvas* control, int x, int y);
  void VerticalSplitter_Canvas_MouseEnter(toolkit::Canvas* control);
  void VerticalSplitter_Canvas_MouseExit(toolkit::Canvas* control);
  void VerticalSplitter_Canvas_Open(toolkit::Canvas* control);
  void VerticalSplitter_Canvas_Paint(toolkit::Canvas* control, toolkit::Graphics* g, const QList<QRect>& areas);
  bool VerticalSplitter_Canvas_MouseDown(toolkit::Canvas* control, int x, int y);
  void MainPanel_PagePanel_Open(toolkit::PagePanel* control);
  void ItemEditor_TabPanel_Open(toolkit::TabPanel* control);
  void ItemEditor_TabPanel_Change(toolkit::TabPanel* control);
  void tfItemName_GotFocus(toolkit::TextField* control);
  void tfItemName_LostFocus(toolkit::TextField* control);
  void tfItemName_TextChange(toolkit::TextField* control);
  void cbx_ItemManufacturer_Change(toolkit::ComboBox* control);
  void tfModel_GotFocus(toolkit::TextField* control);
  void tfModel_LostFocus(toolkit::TextField* control);
  void tfSerialNo_GotFocus(toolkit::TextField* control);
  void tfSerialNo_LostFocus(toolkit::TextField* control);
  void cbx_ItemMerchant_Change(toolkit::ComboBox* control);
  void tfManufacturedDate_GotFocus(toolkit::TextField* control);
  void tfManufacturedDate_LostFocus(toolkit::TextField* control);
  bool tfManufacturedDate_KeyDown(toolkit::TextField* control, const QString& key);
  void cbx_ItemCategory_Change(toolkit::ComboBox* control);
  void cbx_ItemLocation_Change(toolkit::ComboBox* control);
  void cbx_ItemCondition_Change(toolkit::ComboBox* control);
  void cbx_ItemStatus_Change(toolkit::ComboBox* control);
  void cbx_ItemOwner_Change(toolkit::ComboBox* control);
  void tfPrice_GotFocus(toolkit::TextField* control);
  void tfPrice_LostFocus(toolkit::TextField* control);
  void taItemComments_GotFocus(toolkit::TextArea* control);
  void taItemComments_LostFocus(toolkit::TextArea* control);
  // Handled events of the controls of _CreateControls1.
  void tfQuantity_GotFocus(toolkit::TextField* control);
  void tfQuantity_LostFocus(toolkit::TextField* control);
  void tfPurchaseDate_GotFocus(toolkit::TextField* control);
  void tfPurchaseDate_LostFocus(toolkit::TextField* control);
  bool tfPurchaseDate_KeyDown(toolkit::TextField* control, const QString& key);
  void cvDefaultImage_DoubleClick(toolkit::Canvas* control, int x, int y);
  void cvDefaultImage_Paint(toolkit::Canvas* control, toolkit::Graphics* g, const QList<QRect>& areas);
  void cvDefaultImage_MouseEnter(toolkit::Canvas* control);
  void ccSaveClose1_CloseIt(ccSaveClose* control);
  void ccSaveClose1_SaveIt(ccSaveClose* control);
  void cbx_InsuranceCompany_Change(toolkit::ComboBox* control);
  void tfInsPolicyNumber_GotFocus(toolkit::TextField* control);
  void tfInsPolicyNumber_LostFocus(toolkit::TextField* control);
  bool tfInsExpirationDate_KeyDown(toolkit::TextField* control, const QString& key);
  void tfInsExpirationDate_GotFocus(toolkit::TextField* control);
  void tfInsExpirationDate_LostFocus(toolkit::TextField* control);
  bool tfInsEffectiveDate_KeyDown(toolkit::TextField* control, const QString& key);
  void tfInsEffectiveDate_GotFocus(toolkit::TextField* control);
  void tfInsEffectiveDate_LostFocus(toolkit::TextField* control);
  void taInsPolicyNotes_GotFocus(toolkit::TextArea* control);
  void taInsPolicyNotes_LostFocus(toolkit::TextArea* control);
  bool cvDeleteInsuranceInfo_MouseDown(toolkit::Canvas* control, int x, int y);
  void cvDeleteInsuranceInfo_MouseUp(toolkit::Canvas* control, int x, int y);
  void cvDeleteInsuranceInfo_MouseEnter(toolkit::Canvas* control);
  void cvDeleteInsuranceInfo_Open(toolkit::Canvas* control);
  void pbSaveInsurance_Action(toolkit::PushButton* control);
  void pbSaveInsurance_MouseEnter(toolkit::PushButton* control);
  void bbInsuranceCompanyInfo_Action(toolkit::BevelButton* control);
  void bbInsuranceCompanyInfo_MouseEnter(toolkit::BevelButton* control);
  void tfInsCoverage_GotFocus(toolkit::TextField* control);
  void tfInsCoverage_LostFocus(toolkit::TextField* control);
  void lbWarranties_Open(toolkit::ListBox* control);
  bool lbWarranties_CellBackgroundPaint(toolkit::ListBox* control, toolkit::Graphics* g, int row, int column);
  void lbWarranties_Change(toolkit::ListBox* control);
  void lbWarranties_DoubleClick(toolkit::ListBox* control);
  void lbWarranties_MouseExit(toolkit::ListBox* control);
  bool cvAddWarrantyItem_MouseDown(toolkit::Canvas* control, int x, int y);
  void cvAddWarrantyItem_MouseUp(toolkit::Canvas* control, int x, int y);
  void cvAddWarrantyItem_MouseEnter(toolkit::Canvas* control);
  bool cvDeleteWarrantyItem_MouseDown(toolkit::Canvas* control, int x, int y);
  void cvDeleteWarrantyItem_MouseUp(toolkit::Canvas* control, int x, int y);
  void cvDeleteWarrantyItem_MouseEnter(toolkit::Canvas* control);
  void lbMaintenance_Open(toolkit::ListBox* control);
  bool lbMaintenance_CellBackgroundPaint(toolkit::ListBox* control, toolkit::Graphics* g, int row, int column);
  void lbMaintenance_DoubleClick(toolkit::ListBox* control);
  void lbMaintenance_Change(toolkit::ListBox* control);
  void lbMaintenance_MouseExit(toolkit::ListBox* control);
  // Handled events of the controls of _CreateControls2.
  void stMaintenanceMessage_Open(toolkit::Label* control);
  bool cvAddMaintenanceItem_MouseDown(toolkit::Canvas* control, int x, int y);
  void cvAddMaintenanceItem_MouseUp(toolkit::Canvas* control, int x, int y);
  void cvAddMaintenanceItem_MouseEnter(toolkit::Canvas* control);
  bool cvDeleteMaintenanceItem_MouseDown(toolkit::Canvas* control, int x, int y);
  void cvDeleteMaintenanceItem_MouseUp(toolkit::Canvas* control, int x, int y);
  void cvDeleteMaintenanceItem_MouseEnter(toolkit::Canvas* control);
  void pbSaveImage_Action(toolkit::PushButton* control);
  void pbSaveImage_MouseEnter(toolkit::PushButton* control);
  void chkDefaultImage_MouseEnter(toolkit::CheckBox* control);
  bool cvDeleteImage_MouseDown(toolkit::Canvas* control, int x, int y);
  void cvDeleteImage_MouseUp(toolkit::Canvas* control, int x, int y);
  void cvDeleteImage_MouseEnter(toolkit::Canvas* control);
  bool cvAddImage_MouseDown(toolkit::Canvas* control, int x, int y);
  void cvAddImage_MouseUp(toolkit::Canvas* control, int x, int y);
  void cvAddImage_MouseEnter(toolkit::Canvas* control);
  void taImageNotes_GotFocus(toolkit::TextArea* control);
  void taImageNotes_LostFocus(toolkit::TextArea* control);
  void tfImageName_GotFocus(toolkit::TextField* control);
  void tfImageName_LostFocus(toolkit::TextField* control);
  void cvImagePreview_DoubleClick(toolkit::Canvas* control, int x, int y);
  void cvImagePreview_MouseEnter(toolkit::Canvas* control);
  void lbThumbs_Open(toolkit::ListBox* control);
  void lbThumbs_DropObject(toolkit::ListBox* control, const QMimeData* item, int action);
  bool lbThumbs_CellBackgroundPaint(toolkit::ListBox* control, toolkit::Graphics* g, int row, int column);
  bool lbThumbs_CellClick(toolkit::ListBox* control, int row, int column, int x, int y);
  void lbDocuments_MenuAction(toolkit::ListBox* control, int row, int column, const QVariant& item);
  bool lbDocuments_CellBackgroundPaint(toolkit::ListBox* control, toolkit::Graphics* g, int row, int column);
  void lbDocuments_Change(toolkit::ListBox* control);
  void lbDocuments_DoubleClick(toolkit::ListBox* control);
  void lbDocuments_Open(toolkit::ListBox* control);
  void lbDocuments_MouseExit(toolkit::ListBox* control);
  bool cvAddDocuments_MouseDown(toolkit::Canvas* control, int x, int y);
  void cvAddDocuments_MouseUp(toolkit::Canvas* control, int x, int y);
  void cvAddDocuments_MouseEnter(toolkit::Canvas* control);
  void cvDeleteDocument_MouseUp(toolkit::Canvas* control, int x, int y);
  bool cvDeleteDocument_MouseDown(toolkit::Canvas* control, int x, int y);
  void cvDeleteDocument_MouseEnter(toolkit::Canvas* control);
  void tfValue_GotFocus(toolkit::TextField* control);
  void tfValue_LostFocus(toolkit::TextField* control);
  void cbx_AppraisalCompany_Change(toolkit::ComboBox* control);
  void bbAppraisalCompanyInfo_Action(toolkit::BevelButton* control);
  void bbAppraisalCompanyInfo_MouseEnter(toolkit::BevelButton* control);
  bool tfAppraisalDate_KeyDown(toolkit::TextField* control, const QString& key);
  void tfAppraisalDate_GotFocus(toolkit::TextField* control);
  void tfAppraisalDate_LostFocus(toolkit::TextField* control);
  void taAppraisalNotes_GotFocus(toolkit::TextArea* control);
  void taAppraisalNotes_LostFocus(toolkit::TextArea* control);
  void tfAppraisedValue_GotFocus(toolkit::TextField* control);
  void tfAppraisedValue_LostFocus(toolkit::TextField* control);
  bool cvDeleteAppraisalInfo_MouseDown(toolkit::Canvas* control, int x, int y);
  void cvDeleteAppraisalInfo_MouseUp(toolkit::Canvas* control, int x, int y);
  void cvDeleteAppraisalInfo_MouseEnter(toolkit::Canvas* control);
  void cvDeleteAppraisalInfo_Open(toolkit::Canvas* control);
  // Handled events of the controls of _CreateControls3.
  void pbSaveAppraisal_Action(toolkit::PushButton* control);
  void pbSaveAppraisal_MouseEnter(toolkit::PushButton* control);
  bool InventoryList_Listbox_CellBackgroundPaint(toolkit::ListBox* control, toolkit::Graphics* g, int row, int column);
  void InventoryList_Listbox_Open(toolkit::ListBox* control);
  void InventoryList_Listbox_Change(toolkit::ListBox* control);
  void InventoryList_Listbox_LostFocus(toolkit::ListBox* control);
  void InventoryList_Listbox_MouseExit(toolkit::ListBox* control);
  bool lbContacts_CellBackgroundPaint(toolkit::ListBox* control, toolkit::Graphics* g, int row, int column);
  void lbContacts_Change(toolkit::ListBox* control);
  void lbContacts_MouseExit(toolkit::ListBox* control);
  void tpContacts_Change(toolkit::TabPanel* control);
  bool cvDeleteContactImage_MouseDown(toolkit::Canvas* control, int x, int y);
  void cvDeleteContactImage_MouseUp(toolkit::Canvas* control, int x, int y);
  void cvDeleteContactImage_Open(toolkit::Canvas* control);
  void cvDeleteContactImage_MouseEnter(toolkit::Canvas* control);
  bool cvAddContactImage_MouseDown(toolkit::Canvas* control, int x, int y);
  void cvAddContactImage_MouseUp(toolkit::Canvas* control, int x, int y);
  void cvAddContactImage_Open(toolkit::Canvas* control);
  void cvAddContactImage_DropObject(toolkit::Canvas* control, const QMimeData* item, int action);
  void cvAddContactImage_MouseEnter(toolkit::Canvas* control);
  void tfLastName_GotFocus(toolkit::TextField* control);
  void tfLastName_LostFocus(toolkit::TextField* control);
  void tfFirstName_GotFocus(toolkit::TextField* control);
  void tfFirstName_LostFocus(toolkit::TextField* control);
  void tfFirstName_TextChange(toolkit::TextField* control);
  void tfWorkEmail_GotFocus(toolkit::TextField* control);
  void tfWorkEmail_LostFocus(toolkit::TextField* control);
  void tfWorkCell_GotFocus(toolkit::TextField* control);
  void tfWorkCell_LostFocus(toolkit::TextField* control);
  void tfWorkFax_GotFocus(toolkit::TextField* control);
  void tfWorkFax_LostFocus(toolkit::TextField* control);
  void tfWorkPhone_GotFocus(toolkit::TextField* control);
  void tfWorkPhone_LostFocus(toolkit::TextField* control);
  void tfWorkExtension_GotFocus(toolkit::TextField* control);
  void tfWorkExtension_LostFocus(toolkit::TextField* control);
  void tfWorkTitle_GotFocus(toolkit::TextField* control);
  void tfWorkTitle_LostFocus(toolkit::TextField* control);
  void tfWorkDepartment_GotFocus(toolkit::TextField* control);
  void tfWorkDepartment_LostFocus(toolkit::TextField* control);
  void tfPersonalFax_GotFocus(toolkit::TextField* control);
  void tfPersonalFax_LostFocus(toolkit::TextField* control);
  void tfPersonalEmail_GotFocus(toolkit::TextField* control);
  void tfPersonalEmail_LostFocus(toolkit::TextField* control);
  void tfPersonalCell_GotFocus(toolkit::TextField* control);
  void tfPersonalCell_LostFocus(toolkit::TextField* control);
  // Handled events of the controls of _CreateControls4.
  void tfPersonalPhone_GotFocus(toolkit::TextField* control);
  void tfPersonalPhone_LostFocus(toolkit::TextField* control);
  void tfPersonalAddress1_GotFocus(toolkit::TextField* control);
  void tfPersonalAddress1_LostFocus(toolkit::TextField* control);
  void tfPersonalAddress2_GotFocus(toolkit::TextField* control);
  void tfPersonalAddress2_LostFocus(toolkit::TextField* control);
  void tfPersonalCity_GotFocus(toolkit::TextField* control);
  void tfPersonalCity_LostFocus(toolkit::TextField* control);
  void tfPersonalStateProvince_GotFocus(toolkit::TextField* control);
  void tfPersonalStateProvince_LostFocus(toolkit::TextField* control);
  void tfPersonalPostalCode_GotFocus(toolkit::TextField* control);
  void tfPersonalPostalCode_LostFocus(toolkit::TextField* control);
  void tfBirthDate_GotFocus(toolkit::TextField* control);
  void tfBirthDate_LostFocus(toolkit::TextField* control);
  bool tfBirthDate_KeyDown(toolkit::TextField* control, const QString& key);
  void taPersonalNotes_GotFocus(toolkit::TextArea* control);
  void taPersonalNotes_LostFocus(toolkit::TextArea* control);
  void taWorkNotes_GotFocus(toolkit::TextArea* control);
  void taWorkNotes_LostFocus(toolkit::TextArea* control);
  // Handled events of the controls of _CreateControls5.
  void cbx_ContactCompany_Change(toolkit::ComboBox* control);
  void chkPrimaryContact_MouseEnter(toolkit::CheckBox* control);
  void cvContactImage_Open(toolkit::Canvas* control);
  void cvContactImage_DropObject(toolkit::Canvas* control, const QMimeData* item, int action);
  void ccSaveCloseContacts_CloseIt(ccSaveClose* control);
  void ccSaveCloseContacts_SaveIt(ccSaveClose* control);
  void Line1_Open(toolkit::Line* control);
  void qelmar_Toolbar1_Open(QWidget* control);
  void qelmar_Toolbar1_Action(QWidget* control, QAction* item);

protected:
  void closeEvent(QCloseEvent* event) override;
  // The main window has no cancel key: Escape does nothing here.
  void keyPressEvent(QKeyEvent* event) override;

public:
  // ---- inventory items ----
  // The inventory list (items/InventoryList.cpp).
  void LoadInventoryList();
  void RefreshInventoryList(bool filtered);
  // The General tab's fields (items/GeneralTab.cpp; filling and emptying the
  // tab are in items/GeneralTab.h). The currency symbol was `oldSymbol`:
  // every amount the item panes show (price, value, coverage, appraised
  // value, the maintenance total) is shown with the new one; a field that
  // showed a loaded value still does.
  void ShowAmountsAgain(const QString& oldSymbol);
  void popupCalendar(toolkit::TextField* field);
  // The item pop-up lists (items/ItemPopups.cpp).
  void LoadOwner_PM();
  void RefreshPopupMenus(toolkit::ListBox* list, int row);
  void Set_PM_Choices_AddItem(const QString& listName, const QString& value);
  // Choosing an item or a navigation entry, and saving (items/ItemSelection.cpp,
  // items/SaveItem.cpp).
  void GetInventoryMenuSelection();
  void LOAD_ALL_PMs();
  void SaveItem();
  // Starting, abandoning and deleting an item (items/NewAndDeleteItem.cpp).
  void AddNewItem();
  void CancelItem();
  void DeleteItem();

  // ---- pop-up loaders ----
  // Each refills one combo box from its list, keeping the typed text and
  // selecting no row (mainwindow/PopupLoaders.cpp).
  void LoadLocation_PM();
  void LoadItemCategory_PM();
  void LoadCondition_PM();
  void LoadManufacturer_PM();
  void LoadMerchant_PM();
  void LoadStatus_PM();
  void LoadInsurer_PM();
  void LoadAppraiser_PM();
  void LoadContactGroup_cbx();

public:
  // ---- insurance and appraisal boxes (records/) ----
  // Each box keeps one record of the item in the editor; its row ID is
  // Item_InsuranceDetails_RecordID_String or Item_AppraisalDetails_RecordID_String
  // (records/InsurancePane.cpp, records/AppraisalPane.cpp).
  // Loads the record of the item in column 0 of that row; a box with no
  // stored record is left as it was.
  void GetItemInsuranceInfo(toolkit::ListBox* list, int row);
  void GetItemAppraisalInfo(toolkit::ListBox* list, int row);
  void ClearInsuranceFields();
  void ClearAppraisalFields();
  // One message box summing up the items of the last insurer.
  void Get_Insurer();

public:
  // ---- warranty and maintenance lists (records/) ----
  // The item's warranty and maintenance records (records/WarrantyMaintenanceLists.cpp):
  // each list reloaded for ItemRecordID_String (the maintenance list with its
  // cost total and formatted costs), or emptied.
  void RefreshWarrantyList();
  void RefreshMaintenanceList();
  void ClearWarrantyList();
  void ClearMaintenanceList();

public:
  // ---- pictures and documents (media/) ----
  // The Images tab's actions (media/ImageEditing.cpp): choosing a picture
  // file, saving the form as a new picture with a copy of its file or over the
  // stored one (and as the item's default when ticked). The gallery's own
  // routines are in media/Gallery.h.
  void AddImage();
  void SaveImage();
  // The Documents tab (media/Documents.cpp): the type choices of the rows'
  // pop-up cells, the item's document list, importing chosen files, deleting
  // the selected documents after confirmation.
  void LoadDocumentType_Array();
  void GetDocuments();
  void ImportDocuments();
  void DeleteDocuments();
  // Opens the stored copy of a "Document" or "Image" row in its default
  // application, or says which part of its place is missing
  // (media/StoredFiles.cpp).
  void OpenFileInDefaultApp(const QString& kind, const QString& id);

public:
  // ---- contacts pane (contacts/) ----
  // The contacts list for a filter ("All", "Owners" or a contact group) and
  // the navigation rows of the contacts mode (contacts/ContactList.cpp).
  void GetContacts(const QString& filter);
  void RefreshContactsMainMenu();
  // The company box (contacts/ContactCompany.cpp); AddNewContact puts the
  // focus into the first name (contacts/ContactForm.cpp).
  void GetEntityLocationInfo();
  void GetListItem();
  void AddNewContact();
  void LoadCompany_CBX();
  void SaveContactWorkInfo();
  // The contact form (contacts/ContactForm.cpp): emptying it. Showing a
  // contact is in contacts/ContactForm.h.
  void ClearContactFields();
  // Saving the form (contacts/SaveContact.cpp).
  void SaveContact();

public:
  // ---- menus, captions and resizing ----
  // The menu item accessors (mainwindow/MenuAccessors.cpp).
#include "mainwindow/qelmar_Window_MenuAccessors.inc"
  // The texts over the layout's key captions and the menubar's key texts,
  // written once when the window opens (mainwindow/CaptionTable.cpp).
  void LabelTranslations();

public:
  // ---- navigation, toolbar and modes ----
  // The navigation list (mainwindow/Navigation.cpp): the main lists as
  // folders, reopening those named in ExpandedArray_String.
  void RefreshMainMenu();
  // The content modes and the General-tab guard (mainwindow/Modes.cpp).
  void SwitchContentMode(const QString& mode);
  // The contacts page listing one group, with the contacts navigation open.
  void ShowContactsGroup(const QString& group);
  // After the contact group `from` was renamed `to` (its contacts' rows
  // with it): the group box, and in the contacts mode the navigation list,
  // its chosen group and the contacts list, show the new name; the form
  // keeps what was typed in it.
  void ShowContactGroupRenamed(const QString& from, const QString& to);
  // The toolbar (mainwindow/ToolbarActions.cpp): the four help tags from the
  // help text globals (empty while help tags are off), and the Contacts
  // button's caption and icon for the shown mode.
  void ApplyToolbarHelpTags();
  void ShowContactsButton(bool inventoryShown);

private:
  const std::unique_ptr<ItemEditorState> ItemEditor_;
  const std::unique_ptr<PicturesState> Pictures_;
};
