// The main window: the navigation list on the left, the inventory with its
// item editor and the contacts pane on the right.
//
// Its members come in families: construction (Layout, CreateControls and
// the six creation steps), the control accessors, one handler per handled
// event of a control (named <control>_<event>, receiving the control first),
// the menu actions (_<item>_Action) with AddMenuHandlers, the window events,
// and the methods of the panes, each defined with the pane that owns it.
#pragma once

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>

#include "toolkit/PropertyList.h"

class QAction;
class QMimeData;
class QPainter;

class qelmar_Window : public QMainWindow {
  Q_OBJECT
public:
  qelmar_Window();
  ~qelmar_Window() override;

  // --- construction -------------------------------------------------------
  void Layout();
  void CreateControls();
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
  void Event_Open();
  void Event_Resized();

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
  QString ExpandedArray_String;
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

public Q_SLOTS:
  // Handled events of the controls of _CreateControls0.
  void MainMenu_Listbox_DoubleClick(QWidget* control);
  void MainMenu_Listbox_ExpandRow(QWidget* control, int row);
  bool MainMenu_Listbox_CellBackgroundPaint(QWidget* control, QPainter* g, int row, int column);
  bool MainMenu_Listbox_CellTextPaint(QWidget* control, QPainter* g, int row, int column, int x, int y);
  void MainMenu_Listbox_Open(QWidget* control);
  void MainMenu_Listbox_Change(QWidget* control);
  void MainMenu_Listbox_CollapseRow(QWidget* control, int row);
  void VerticalSplitter_Canvas_MouseDrag(QWidget* control, int x, int y);
  void VerticalSplitter_Canvas_MouseEnter(QWidget* control);
  void VerticalSplitter_Canvas_MouseExit(QWidget* control);
  void VerticalSplitter_Canvas_Open(QWidget* control);
  void VerticalSplitter_Canvas_Paint(QWidget* control, QPainter* g, const QList<QRect>& areas);
  bool VerticalSplitter_Canvas_MouseDown(QWidget* control, int x, int y);
  void MainPanel_PagePanel_Open(QWidget* control);
  void ItemEditor_TabPanel_Open(QWidget* control);
  void ItemEditor_TabPanel_Change(QWidget* control);
  void tfItemName_GotFocus(QWidget* control);
  void tfItemName_LostFocus(QWidget* control);
  void tfItemName_TextChange(QWidget* control);
  void cbx_ItemManufacturer_Change(QWidget* control);
  void tfModel_GotFocus(QWidget* control);
  void tfModel_LostFocus(QWidget* control);
  void tfSerialNo_GotFocus(QWidget* control);
  void tfSerialNo_LostFocus(QWidget* control);
  void cbx_ItemMerchant_Change(QWidget* control);
  void tfManufacturedDate_GotFocus(QWidget* control);
  void tfManufacturedDate_LostFocus(QWidget* control);
  bool tfManufacturedDate_KeyDown(QWidget* control, const QString& key);
  void cbx_ItemCategory_Change(QWidget* control);
  void cbx_ItemLocation_Change(QWidget* control);
  void cbx_ItemCondition_Change(QWidget* control);
  void cbx_ItemStatus_Change(QWidget* control);
  void cbx_ItemOwner_Change(QWidget* control);
  void tfPrice_GotFocus(QWidget* control);
  void tfPrice_LostFocus(QWidget* control);
  void taItemComments_GotFocus(QWidget* control);
  void taItemComments_LostFocus(QWidget* control);
  // Handled events of the controls of _CreateControls1.
  void tfQuantity_GotFocus(QWidget* control);
  void tfQuantity_LostFocus(QWidget* control);
  void tfPurchaseDate_GotFocus(QWidget* control);
  void tfPurchaseDate_LostFocus(QWidget* control);
  bool tfPurchaseDate_KeyDown(QWidget* control, const QString& key);
  void cvDefaultImage_DoubleClick(QWidget* control, int x, int y);
  void cvDefaultImage_Paint(QWidget* control, QPainter* g, const QList<QRect>& areas);
  void cvDefaultImage_MouseEnter(QWidget* control);
  void ccSaveClose1_CloseIt(QWidget* control);
  void ccSaveClose1_SaveIt(QWidget* control);
  void cbx_InsuranceCompany_Change(QWidget* control);
  void tfInsPolicyNumber_GotFocus(QWidget* control);
  void tfInsPolicyNumber_LostFocus(QWidget* control);
  bool tfInsExpirationDate_KeyDown(QWidget* control, const QString& key);
  void tfInsExpirationDate_GotFocus(QWidget* control);
  void tfInsExpirationDate_LostFocus(QWidget* control);
  bool tfInsEffectiveDate_KeyDown(QWidget* control, const QString& key);
  void tfInsEffectiveDate_GotFocus(QWidget* control);
  void tfInsEffectiveDate_LostFocus(QWidget* control);
  void taInsPolicyNotes_GotFocus(QWidget* control);
  void taInsPolicyNotes_LostFocus(QWidget* control);
  bool cvDeleteInsuranceInfo_MouseDown(QWidget* control, int x, int y);
  void cvDeleteInsuranceInfo_MouseUp(QWidget* control, int x, int y);
  void cvDeleteInsuranceInfo_MouseEnter(QWidget* control);
  void cvDeleteInsuranceInfo_Open(QWidget* control);
  void pbSaveInsurance_Action(QWidget* control);
  void pbSaveInsurance_MouseEnter(QWidget* control);
  void bbInsuranceCompanyInfo_Action(QWidget* control);
  void bbInsuranceCompanyInfo_MouseEnter(QWidget* control);
  void tfInsCoverage_GotFocus(QWidget* control);
  void tfInsCoverage_LostFocus(QWidget* control);
  void lbWarranties_Open(QWidget* control);
  bool lbWarranties_CellBackgroundPaint(QWidget* control, QPainter* g, int row, int column);
  void lbWarranties_Change(QWidget* control);
  void lbWarranties_DoubleClick(QWidget* control);
  void lbWarranties_MouseExit(QWidget* control);
  bool cvAddWarrantyItem_MouseDown(QWidget* control, int x, int y);
  void cvAddWarrantyItem_MouseUp(QWidget* control, int x, int y);
  void cvAddWarrantyItem_MouseEnter(QWidget* control);
  bool cvDeleteWarrantyItem_MouseDown(QWidget* control, int x, int y);
  void cvDeleteWarrantyItem_MouseUp(QWidget* control, int x, int y);
  void cvDeleteWarrantyItem_MouseEnter(QWidget* control);
  void lbMaintenance_Open(QWidget* control);
  bool lbMaintenance_CellBackgroundPaint(QWidget* control, QPainter* g, int row, int column);
  void lbMaintenance_DoubleClick(QWidget* control);
  void lbMaintenance_Change(QWidget* control);
  void lbMaintenance_MouseExit(QWidget* control);
  // Handled events of the controls of _CreateControls2.
  void stMaintenanceMessage_Open(QWidget* control);
  bool cvAddMaintenanceItem_MouseDown(QWidget* control, int x, int y);
  void cvAddMaintenanceItem_MouseUp(QWidget* control, int x, int y);
  void cvAddMaintenanceItem_MouseEnter(QWidget* control);
  bool cvDeleteMaintenanceItem_MouseDown(QWidget* control, int x, int y);
  void cvDeleteMaintenanceItem_MouseUp(QWidget* control, int x, int y);
  void cvDeleteMaintenanceItem_MouseEnter(QWidget* control);
  void pbSaveImage_Action(QWidget* control);
  void pbSaveImage_MouseEnter(QWidget* control);
  void chkDefaultImage_MouseEnter(QWidget* control);
  bool cvDeleteImage_MouseDown(QWidget* control, int x, int y);
  void cvDeleteImage_MouseUp(QWidget* control, int x, int y);
  void cvDeleteImage_MouseEnter(QWidget* control);
  bool cvAddImage_MouseDown(QWidget* control, int x, int y);
  void cvAddImage_MouseUp(QWidget* control, int x, int y);
  void cvAddImage_MouseEnter(QWidget* control);
  void taImageNotes_GotFocus(QWidget* control);
  void taImageNotes_LostFocus(QWidget* control);
  void tfImageName_GotFocus(QWidget* control);
  void tfImageName_LostFocus(QWidget* control);
  void cvImagePreview_DoubleClick(QWidget* control, int x, int y);
  void cvImagePreview_MouseEnter(QWidget* control);
  void lbThumbs_Open(QWidget* control);
  void lbThumbs_DropObject(QWidget* control, const QMimeData* item, int action);
  bool lbThumbs_CellBackgroundPaint(QWidget* control, QPainter* g, int row, int column);
  bool lbThumbs_CellClick(QWidget* control, int row, int column, int x, int y);
  void lbDocuments_MenuAction(QWidget* control, int row, int column, const QString& item);
  bool lbDocuments_CellBackgroundPaint(QWidget* control, QPainter* g, int row, int column);
  void lbDocuments_Change(QWidget* control);
  void lbDocuments_DoubleClick(QWidget* control);
  void lbDocuments_Open(QWidget* control);
  void lbDocuments_MouseExit(QWidget* control);
  bool cvAddDocuments_MouseDown(QWidget* control, int x, int y);
  void cvAddDocuments_MouseUp(QWidget* control, int x, int y);
  void cvAddDocuments_MouseEnter(QWidget* control);
  void cvDeleteDocument_MouseUp(QWidget* control, int x, int y);
  bool cvDeleteDocument_MouseDown(QWidget* control, int x, int y);
  void cvDeleteDocument_MouseEnter(QWidget* control);
  void tfValue_GotFocus(QWidget* control);
  void tfValue_LostFocus(QWidget* control);
  void cbx_AppraisalCompany_Change(QWidget* control);
  void bbAppraisalCompanyInfo_Action(QWidget* control);
  void bbAppraisalCompanyInfo_MouseEnter(QWidget* control);
  bool tfAppraisalDate_KeyDown(QWidget* control, const QString& key);
  void tfAppraisalDate_GotFocus(QWidget* control);
  void tfAppraisalDate_LostFocus(QWidget* control);
  void taAppraisalNotes_GotFocus(QWidget* control);
  void taAppraisalNotes_LostFocus(QWidget* control);
  void tfAppraisedValue_GotFocus(QWidget* control);
  void tfAppraisedValue_LostFocus(QWidget* control);
  bool cvDeleteAppraisalInfo_MouseDown(QWidget* control, int x, int y);
  void cvDeleteAppraisalInfo_MouseUp(QWidget* control, int x, int y);
  void cvDeleteAppraisalInfo_MouseEnter(QWidget* control);
  void cvDeleteAppraisalInfo_Open(QWidget* control);
  // Handled events of the controls of _CreateControls3.
  void pbSaveAppraisal_Action(QWidget* control);
  void pbSaveAppraisal_MouseEnter(QWidget* control);
  bool InventoryList_Listbox_CellBackgroundPaint(QWidget* control, QPainter* g, int row, int column);
  void InventoryList_Listbox_Open(QWidget* control);
  void InventoryList_Listbox_Change(QWidget* control);
  void InventoryList_Listbox_LostFocus(QWidget* control);
  void InventoryList_Listbox_MouseExit(QWidget* control);
  bool lbContacts_CellBackgroundPaint(QWidget* control, QPainter* g, int row, int column);
  void lbContacts_Change(QWidget* control);
  void lbContacts_MouseExit(QWidget* control);
  void tpContacts_Change(QWidget* control);
  bool cvDeleteContactImage_MouseDown(QWidget* control, int x, int y);
  void cvDeleteContactImage_MouseUp(QWidget* control, int x, int y);
  void cvDeleteContactImage_Open(QWidget* control);
  void cvDeleteContactImage_MouseEnter(QWidget* control);
  bool cvAddContactImage_MouseDown(QWidget* control, int x, int y);
  void cvAddContactImage_MouseUp(QWidget* control, int x, int y);
  void cvAddContactImage_Open(QWidget* control);
  void cvAddContactImage_DropObject(QWidget* control, const QMimeData* item, int action);
  void cvAddContactImage_MouseEnter(QWidget* control);
  void tfLastName_GotFocus(QWidget* control);
  void tfLastName_LostFocus(QWidget* control);
  void tfFirstName_GotFocus(QWidget* control);
  void tfFirstName_LostFocus(QWidget* control);
  void tfFirstName_TextChange(QWidget* control);
  void tfWorkEmail_GotFocus(QWidget* control);
  void tfWorkEmail_LostFocus(QWidget* control);
  void tfWorkCell_GotFocus(QWidget* control);
  void tfWorkCell_LostFocus(QWidget* control);
  void tfWorkFax_GotFocus(QWidget* control);
  void tfWorkFax_LostFocus(QWidget* control);
  void tfWorkPhone_GotFocus(QWidget* control);
  void tfWorkPhone_LostFocus(QWidget* control);
  void tfWorkExtension_GotFocus(QWidget* control);
  void tfWorkExtension_LostFocus(QWidget* control);
  void tfWorkTitle_GotFocus(QWidget* control);
  void tfWorkTitle_LostFocus(QWidget* control);
  void tfWorkDepartment_GotFocus(QWidget* control);
  void tfWorkDepartment_LostFocus(QWidget* control);
  void tfPersonalFax_GotFocus(QWidget* control);
  void tfPersonalFax_LostFocus(QWidget* control);
  void tfPersonalEmail_GotFocus(QWidget* control);
  void tfPersonalEmail_LostFocus(QWidget* control);
  void tfPersonalCell_GotFocus(QWidget* control);
  void tfPersonalCell_LostFocus(QWidget* control);
  // Handled events of the controls of _CreateControls4.
  void tfPersonalPhone_GotFocus(QWidget* control);
  void tfPersonalPhone_LostFocus(QWidget* control);
  void tfPersonalAddress1_GotFocus(QWidget* control);
  void tfPersonalAddress1_LostFocus(QWidget* control);
  void tfPersonalAddress2_GotFocus(QWidget* control);
  void tfPersonalAddress2_LostFocus(QWidget* control);
  void tfPersonalCity_GotFocus(QWidget* control);
  void tfPersonalCity_LostFocus(QWidget* control);
  void tfPersonalStateProvince_GotFocus(QWidget* control);
  void tfPersonalStateProvince_LostFocus(QWidget* control);
  void tfPersonalPostalCode_GotFocus(QWidget* control);
  void tfPersonalPostalCode_LostFocus(QWidget* control);
  void tfBirthDate_GotFocus(QWidget* control);
  void tfBirthDate_LostFocus(QWidget* control);
  bool tfBirthDate_KeyDown(QWidget* control, const QString& key);
  void taPersonalNotes_GotFocus(QWidget* control);
  void taPersonalNotes_LostFocus(QWidget* control);
  void taWorkNotes_GotFocus(QWidget* control);
  void taWorkNotes_LostFocus(QWidget* control);
  // Handled events of the controls of _CreateControls5.
  void cbx_ContactCompany_Change(QWidget* control);
  void chkPrimaryContact_MouseEnter(QWidget* control);
  void cvContactImage_Open(QWidget* control);
  void cvContactImage_DropObject(QWidget* control, const QMimeData* item, int action);
  void ccSaveCloseContacts_CloseIt(QWidget* control);
  void ccSaveCloseContacts_SaveIt(QWidget* control);
  void Line1_Open(QWidget* control);
  void qelmar_Toolbar1_Open(QWidget* control);
  void qelmar_Toolbar1_Action(QWidget* control, QAction* item);

protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  void CreateFrom(const QList<toolkit::ControlDef>& controls);
  bool opened_ = false;
};

// The open main window, or a new one, built and shown.
qelmar_Window* GetMainWindowInstance();
