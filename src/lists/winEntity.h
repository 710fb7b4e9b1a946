// The list editor: the editable lists as folders of their entries on the
// left, and on the right a form for one entry: its name and, for companies
// and places, an address block of eleven fields with a Contacts button.
//
// There is at most one list editor; GetListEditorInstance returns the open
// one or builds, opens and shows a new one. Every way into the editor gets
// the window that way and then calls EditEntity with a list, an entry (or
// "Parent" for the list itself, that is a new entry), an edit mode and the
// source of the call ("menu" from other windows).
//
// Its code lives in src/lists/: the window, its layout and form
// (winEntity.cpp), the tree and EditEntity (ListTree.cpp), adding and
// deleting entries (AddDelete.cpp) and the save (SaveRecord.cpp).
#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include "common/ccSaveClose.h"
#include "toolkit/Controls.h"
#include "toolkit/ListBox.h"
#include "toolkit/Window.h"

class winEntity : public toolkit::Window {
  Q_OBJECT
public:
  // The edit modes EditEntity takes: a company or place with its address
  // block, a person, a plain list of names.
  static constexpr int EditMode_Entity = 0;
  static constexpr int EditMode_Person = 1;
  static constexpr int EditMode_PlainList = 2;

  winEntity();
  ~winEntity() override;

  // --- construction -------------------------------------------------------
  void Layout() override;
  void CreateControls() override;
  void _CreateControls0();
  void _CreateControls1();

  // --- control accessors --------------------------------------------------
  toolkit::ListBox* lbEntities() const;
  toolkit::Canvas* cvBottomBar() const;
  toolkit::Canvas* cvDeleteListItem() const;
  toolkit::Canvas* cvAddListItem() const;
  toolkit::Line* Line1() const;
  toolkit::TextField* tfPostalCode() const;
  toolkit::Label* lblPostalCode() const;
  toolkit::TextField* tfStateProvince() const;
  toolkit::Label* lblState() const;
  toolkit::TextField* tfCity() const;
  toolkit::Label* lblCity() const;
  toolkit::TextField* tfAddress2() const;
  toolkit::Label* lblAddress2() const;
  toolkit::TextField* tfAddress1() const;
  toolkit::Label* lblAddress1() const;
  toolkit::TextField* tfEntityName() const;
  toolkit::Label* lblEntityName() const;
  ccSaveClose* ccSaveClose1() const;
  toolkit::Canvas* Canvas1() const;
  toolkit::TextField* tfFax() const;
  toolkit::Label* lblFax() const;
  toolkit::TextField* tfEmail() const;
  toolkit::Label* lblEmail() const;
  toolkit::TextField* tfExtension() const;
  toolkit::Label* lblExtension() const;
  toolkit::TextField* tfWebsite() const;
  toolkit::Label* lblWebsite() const;
  toolkit::TextField* tfPhone_1() const;
  toolkit::Label* lblPhone_1() const;
  toolkit::BevelButton* bbContacts() const;
  toolkit::TextField* tfPhone_2() const;
  toolkit::Label* lblPhone_2() const;

  // The eleven address fields in the order of their EntityLocation columns
  // (Address1, Address2, City, State, PostalCode, Phone_1, Extension,
  // Phone_2, Fax, Website, Email), and their labels in the same order.
  QList<toolkit::TextField*> AddressFields() const;
  QList<toolkit::Label*> AddressLabels() const;

  // --- window events ------------------------------------------------------
  void Event_Open() override;
  void Event_Resized() override;

  // --- operations ---------------------------------------------------------
  // Rebuilds the tree: one closed bold folder per editable list, holding the
  // names of its entries for when it opens.
  void RefreshEntityList();
  // Opens a list (entry "Parent") or one entry of it in the editor.
  void EditEntity(const QString& list, const QString& entry, int mode, const QString& source);
  void LoadTransLations();
  // Stores the form: a new entry when no entry is chosen, else the chosen
  // entry under its new name and with its address.
  void SaveRecord();
  // Empties the address fields, disables Save, focuses the name field.
  void ClearEntityFields();

  // --- properties ---------------------------------------------------------
  int EntityListSelectedRow_Integer = 0;
  QString EntityType_String;
  QString EntityName_String;
  QString ListItemName_String;  // not used: each folder keeps its entries as a list
  QString SubName_string;       // not used, as above
  QString ParentNode_String;
  QString ChildNode_String;
  // The EntityLocation ID of the address row shown, empty for none; the
  // entity contacts window reads it whenever it needs the entity.
  QString EntityLocationID_String;
  QString ListItemID_String;
  QString PanelPage_String;
  QString ContactID_String;

public Q_SLOTS:
  void lbEntities_Open(toolkit::ListBox* control);
  bool lbEntities_CellBackgroundPaint(toolkit::ListBox* control, toolkit::Graphics* g, int row, int column);
  bool lbEntities_CellTextPaint(toolkit::ListBox* control, toolkit::Graphics* g, int row, int column, int x, int y);
  void lbEntities_ExpandRow(toolkit::ListBox* control, int row);
  void lbEntities_DoubleClick(toolkit::ListBox* control);
  void lbEntities_Change(toolkit::ListBox* control);
  void cvBottomBar_Paint(toolkit::Canvas* control, toolkit::Graphics* g, const QList<QRect>& areas);
  bool cvDeleteListItem_MouseDown(toolkit::Canvas* control, int x, int y);
  void cvDeleteListItem_MouseUp(toolkit::Canvas* control, int x, int y);
  void cvDeleteListItem_Open(toolkit::Canvas* control);
  void cvDeleteListItem_MouseEnter(toolkit::Canvas* control);
  bool cvAddListItem_MouseDown(toolkit::Canvas* control, int x, int y);
  void cvAddListItem_MouseUp(toolkit::Canvas* control, int x, int y);
  void cvAddListItem_Open(toolkit::Canvas* control);
  void cvAddListItem_MouseEnter(toolkit::Canvas* control);
  void tfPostalCode_GotFocus(toolkit::TextField* control);
  void tfPostalCode_LostFocus(toolkit::TextField* control);
  void tfStateProvince_GotFocus(toolkit::TextField* control);
  void tfStateProvince_LostFocus(toolkit::TextField* control);
  void tfCity_GotFocus(toolkit::TextField* control);
  void tfCity_LostFocus(toolkit::TextField* control);
  void tfAddress2_GotFocus(toolkit::TextField* control);
  void tfAddress2_LostFocus(toolkit::TextField* control);
  void tfAddress1_GotFocus(toolkit::TextField* control);
  void tfAddress1_LostFocus(toolkit::TextField* control);
  void tfEntityName_GotFocus(toolkit::TextField* control);
  void tfEntityName_LostFocus(toolkit::TextField* control);
  void ccSaveClose1_CloseIt(ccSaveClose* control);
  void ccSaveClose1_SaveIt(ccSaveClose* control);
  void Canvas1_Paint(toolkit::Canvas* control, toolkit::Graphics* g, const QList<QRect>& areas);
  void tfFax_GotFocus(toolkit::TextField* control);
  void tfFax_LostFocus(toolkit::TextField* control);
  void tfEmail_GotFocus(toolkit::TextField* control);
  void tfEmail_LostFocus(toolkit::TextField* control);
  void tfExtension_GotFocus(toolkit::TextField* control);
  void tfExtension_LostFocus(toolkit::TextField* control);
  void tfWebsite_GotFocus(toolkit::TextField* control);
  void tfWebsite_LostFocus(toolkit::TextField* control);
  void tfPhone_1_GotFocus(toolkit::TextField* control);
  void tfPhone_1_LostFocus(toolkit::TextField* control);
  void bbContacts_Action(toolkit::BevelButton* control);
  void bbContacts_MouseEnter(toolkit::BevelButton* control);
  void tfPhone_2_GotFocus(toolkit::TextField* control);
  void tfPhone_2_LostFocus(toolkit::TextField* control);


private:
  // The tree row of the folder (of any row under it), or -1.
  int FolderOf(int row) const;
  // The first folder row whose text equals `list`, ignoring case; -1 for none.
  int FolderRow(const QString& list) const;
  // After a delete or a save: the tree rebuilt, the editor on `list` again
  // (EditEntity with `entry`, the mode of PanelPage_String and `source`),
  // every row of the list's name selected (the last match stays selected),
  // and the form empty with no entry chosen.
  void ShowListAgain(const QString& list, const QString& entry, const QString& source);
  // Forgets the chosen entry: the form then holds a new entry of the list.
  void ForgetChosenEntry();
  // The save of the chosen entry under `name`: the in-use warning, the new
  // name carried into the records, the address, a category's folders, the
  // commit and the reloads. False when declined or failed (reported).
  bool SaveChosenEntry(const QString& name);
};

// The open list editor, or a new one: built, opened (its tree filled) and
// shown before this returns.
winEntity* GetListEditorInstance();
// The open list editor; nullptr when none is open.
winEntity* OpenListEditorWindow();
