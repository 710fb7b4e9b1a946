// "Contact Information": the work contacts of the company or place that the
// list editor shows. The list of the entity's contacts and the add and delete
// buttons on the left, the contact's name, title, department, phones and
// e-mail in the middle, its picture at the top right, comments underneath.
//
// There is at most one such window; GetEntityContactInfoInstance returns the
// open one or builds, opens and shows a new one. It takes no argument: each
// time it needs the entity it reads the list editor's EntityLocationID_String
// afresh. It is modal while open, so the list editor's choice cannot change
// under it; with no entity chosen it lists nothing and saves nothing.
//
// Its code lives in src/contacts/: the window, its layout, opening and the
// list (winEntityContactInfo.cpp), the form and saving
// (winEntityContactInfoForm.cpp), the image buttons and the picture
// (winEntityContactInfoButtons.cpp).
#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include "common/ccSaveClose.h"
#include "toolkit/Controls.h"
#include "toolkit/ListBox.h"
#include "toolkit/Window.h"

class QMimeData;

class winEntityContactInfo : public toolkit::Window {
  Q_OBJECT
public:
  winEntityContactInfo();
  ~winEntityContactInfo() override;

  // --- construction -------------------------------------------------------
  void Layout() override;
  void CreateControls() override;
  void _CreateControls0();
  void _CreateControls1();

  // --- control accessors --------------------------------------------------
  ccSaveClose* ccSaveClose1() const;
  toolkit::TextField* tfDepartment() const;
  toolkit::Label* lblDepartment() const;
  toolkit::TextField* tfTitle() const;
  toolkit::Label* lblTitle() const;
  toolkit::TextField* tfFirstName() const;
  toolkit::Label* lblFirstName() const;
  toolkit::TextField* tfEmail() const;
  toolkit::Label* lblEmail() const;
  toolkit::TextField* tfCell() const;
  toolkit::Label* lblCell() const;
  toolkit::TextField* tfFax() const;
  toolkit::TextField* tfExtension() const;
  toolkit::TextField* tfPhone() const;
  toolkit::Label* lblPhone() const;
  toolkit::Label* lblFax() const;
  toolkit::Label* lblExtension() const;
  toolkit::TextArea* taComments() const;
  toolkit::Label* lblComments() const;
  toolkit::TextField* tfLastName() const;
  toolkit::Label* lblLastName() const;
  toolkit::CheckBox* chkPrimaryContact() const;
  toolkit::ListBox* lbEntityContacts() const;
  toolkit::Canvas* cvAddContact() const;
  toolkit::Canvas* cvDeleteContact() const;
  toolkit::Canvas* cvDeleteContactImage() const;
  toolkit::Canvas* cvAddContactImage() const;
  toolkit::Rectangle* Rectangle1() const;
  toolkit::Canvas* cvContactImage() const;
  toolkit::ComboBox* cbx_ContactGroup() const;
  toolkit::Label* lblContactGroup() const;
  toolkit::Label* lblImageMessage() const;

  // --- window events and operations ---------------------------------------
  void Event_Open() override;
  void LoadTransLations();
  // Stores the form as a contact of the entity: a new one when the form
  // holds no stored contact, else the stored one.
  void SaveContact();
  // When the form's contact is marked primary, unmarks the entity's other
  // primary contact. Runs inside the save's transaction; false when looking
  // up the current primary contact or unmarking it failed (reported and
  // rolled back): the save must not go on.
  bool CheckForPrimaryContact(const QString& entityID);
  // Lists the contacts of the list editor's entity, none selected.
  void RefreshContactList();
  // Empties the form: a new contact, not stored yet.
  void ClearContactFields();
  // The entries of the list "Contact Group", none selected.
  void LoadContactGroup_cbx();

  // --- properties ---------------------------------------------------------
  // The ID of the stored contact the form shows, as text; empty for none.
  QString ContactID_String;

public Q_SLOTS:
  void ccSaveClose1_CloseIt(ccSaveClose* control);
  void ccSaveClose1_SaveIt(ccSaveClose* control);
  void tfDepartment_GotFocus(toolkit::TextField* control);
  void tfDepartment_LostFocus(toolkit::TextField* control);
  void tfTitle_GotFocus(toolkit::TextField* control);
  void tfTitle_LostFocus(toolkit::TextField* control);
  void tfFirstName_GotFocus(toolkit::TextField* control);
  void tfFirstName_LostFocus(toolkit::TextField* control);
  void tfEmail_GotFocus(toolkit::TextField* control);
  void tfEmail_LostFocus(toolkit::TextField* control);
  void tfCell_GotFocus(toolkit::TextField* control);
  void tfCell_LostFocus(toolkit::TextField* control);
  void tfFax_GotFocus(toolkit::TextField* control);
  void tfFax_LostFocus(toolkit::TextField* control);
  void tfExtension_GotFocus(toolkit::TextField* control);
  void tfExtension_LostFocus(toolkit::TextField* control);
  void tfPhone_GotFocus(toolkit::TextField* control);
  void tfPhone_LostFocus(toolkit::TextField* control);
  void taComments_GotFocus(toolkit::TextArea* control);
  void taComments_LostFocus(toolkit::TextArea* control);
  void tfLastName_GotFocus(toolkit::TextField* control);
  void tfLastName_LostFocus(toolkit::TextField* control);
  void chkPrimaryContact_MouseEnter(toolkit::CheckBox* control);
  bool lbEntityContacts_CellBackgroundPaint(toolkit::ListBox* control, toolkit::Graphics* g, int row, int column);
  void lbEntityContacts_Change(toolkit::ListBox* control);
  bool cvAddContact_MouseDown(toolkit::Canvas* control, int x, int y);
  void cvAddContact_MouseUp(toolkit::Canvas* control, int x, int y);
  void cvAddContact_Open(toolkit::Canvas* control);
  void cvAddContact_MouseEnter(toolkit::Canvas* control);
  bool cvDeleteContact_MouseDown(toolkit::Canvas* control, int x, int y);
  void cvDeleteContact_MouseUp(toolkit::Canvas* control, int x, int y);
  void cvDeleteContact_Open(toolkit::Canvas* control);
  void cvDeleteContact_MouseEnter(toolkit::Canvas* control);
  bool cvDeleteContactImage_MouseDown(toolkit::Canvas* control, int x, int y);
  void cvDeleteContactImage_MouseUp(toolkit::Canvas* control, int x, int y);
  void cvDeleteContactImage_Open(toolkit::Canvas* control);
  void cvDeleteContactImage_MouseEnter(toolkit::Canvas* control);
  bool cvAddContactImage_MouseDown(toolkit::Canvas* control, int x, int y);
  void cvAddContactImage_MouseUp(toolkit::Canvas* control, int x, int y);
  void cvAddContactImage_Open(toolkit::Canvas* control);
  void cvAddContactImage_DropObject(toolkit::Canvas* control, const QMimeData* item, int action);
  void cvAddContactImage_MouseEnter(toolkit::Canvas* control);
  void cvContactImage_Open(toolkit::Canvas* control);
  void cvContactImage_DropObject(toolkit::Canvas* control, const QMimeData* item, int action);


private:
  // The list editor's entity (its EntityLocationID_String), read afresh;
  // empty when no list editor is open or it shows no company or place.
  QString EntityID() const;
  // The nine text fields and the comments area, in the order of the form.
  QList<QWidget*> FormFields() const;
  // Puts the text into one of those fields, its start in view.
  static void SetFormText(QWidget* field, const QString& text);
};

// The open contacts window, or a new one: built, opened (its list filled)
// and shown before this returns.
winEntityContactInfo* GetEntityContactInfoInstance();
// The open contacts window; nullptr when none is open.
winEntityContactInfo* OpenEntityContactInfoWindow();
