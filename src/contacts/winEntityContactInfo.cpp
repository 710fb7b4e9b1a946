// The entity contacts window: its one instance, its layout and accessors, its
// opening and captions, the list of the entity's contacts, the group box, and
// emptying the form.
#include "contacts/winEntityContactInfo.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include "common/ComboRefill.h"
#include "common/mod_TranslateStrings.h"
#include "db/mod_DB.h"
#include "lists/winEntity.h"
#include "mainwindow/qelmar_WindowLayoutKinds.h"
#include "toolkit/EventLoop.h"

namespace {

using namespace qelmar_WindowLayout::kinds;

// The property list that Layout applies. Width, MinWidth and MaxWidth are all 534, so the window
// can never be made wider or narrower. The MaxHeight given here is replaced in Event_Open by the
// primary screen's available height.
PropertyList WindowSettings() {
  return {{"Placement", 0},          {"Width", 534},           {"Height", 550},
          {"MinWidth", 534},         {"MinHeight", 500},       {"MaxWidth", 534},
          {"MaxHeight", 500},        {"Frame", 1},             {"Composite", false},
          {"HasBackColor", false},   {"BackColor", kWhite},    {"Title", "Contact Information"},
          {"Visible", true},         {"FullScreen", false},    {"MenuBarVisible", true},
          {"CloseButton", true},     {"Resizeable", false},    {"LiveResize", false},
          {"MaximizeButton", false}, {"MinimizeButton", false}, {"FullScreenButton", false},
          {"MacProcID", 0}};
}

// A text field of the form: focus colours from its two handlers.
ControlDef Field(const Place& at) { return TextField(at, {}, {"GotFocus", "LostFocus"}); }

// An image button, 22 x 20.
ControlDef ImageButton(const char* name, int left, int top, int tab, bool visible, QStringList events) {
  // The canvas has no parent name and always has the 22 x 20 size. A false visible flag leaves the
  // button hidden until a handler elsewhere shows it, which is how the delete and picture buttons
  // start.
  return Canvas({name, "", 0, left, top, 22, 20, "", tab}, {{"Visible", visible}}, events);
}

// The four events that every contact button wires. The add-picture button passes its own list
// instead, because it also has a DropObject handler.
const QStringList kButtonEvents{"MouseDown", "MouseUp", "Open", "MouseEnter"};

} // namespace

winEntityContactInfo::winEntityContactInfo() {
  setObjectName(QStringLiteral("winEntityContactInfo"));
  // Qt deletes the window when it closes, so the next GetEntityContactInfoInstance call builds a
  // new one. No pointer to the window may be kept past its close.
  setAttribute(Qt::WA_DeleteOnClose);
  // A movable modal dialog: the list editor's choice cannot change under it.
  setWindowModality(Qt::ApplicationModal);
  ccSaveClose::Kind();
  Build();
}

winEntityContactInfo::~winEntityContactInfo() = default;

winEntityContactInfo* GetEntityContactInfoInstance() { return toolkit::Window::Instance<winEntityContactInfo>(); }

winEntityContactInfo* OpenEntityContactInfoWindow() { return toolkit::Window::OpenInstance<winEntityContactInfo>(); }

// --- construction ------------------------------------------------------------------

void winEntityContactInfo::Layout() { ApplyWindowSettings(WindowSettings()); }

// The controls are made in two batches, _CreateControls0 and then _CreateControls1. The group
// label and the picture message come from the second batch.
void winEntityContactInfo::CreateControls() {
  _CreateControls0();
  _CreateControls1();
}

void winEntityContactInfo::_CreateControls0() {
  // Fill colour of Rectangle1, the grey backdrop behind the contact picture.
  const QColor grey(0xE9, 0xE9, 0xE9);
  // The last number in each place is the tab index. The name, title, department, phone, extension,
  // fax, cell, e-mail and comments take 0 through 9, in the same order as FormFields. The primary
  // checkbox takes 10 and the save bar 11. The contact list and the image buttons sit at 29 to 34
  // and the group box at 36. cvContactImage is parented to Rectangle1 at the same place, so the
  // picture covers the grey fill.
  CreateControlsFrom({
      SaveCloseBar({"ccSaveClose1", "", 0, 302, 506, 212, 24, "", 11}, {}, {"CloseIt", "SaveIt"}),
      Field({"tfDepartment", "", 0, 182, 167, 175, 22, "", 3}),
      Label({"lblDepartment", "", 0, 182, 148, 175, 20, ""}, "kDepartment"),
      Field({"tfTitle", "", 0, 182, 126, 175, 22, "", 2}),
      Label({"lblTitle", "", 0, 182, 108, 175, 20, ""}, "kTitle"),
      Field({"tfFirstName", "", 0, 182, 44, 175, 22, "", 0}),
      Label({"lblFirstName", "", 0, 182, 26, 190, 20, ""}, "kFirst"),
      Field({"tfEmail", "", 0, 182, 330, 332, 22, "", 8}),
      Label({"lblEmail", "", 0, 182, 312, 241, 20, ""}, "kEmail"),
      Field({"tfCell", "", 0, 182, 289, 100, 22, "", 7}),
      Label({"lblCell", "", 0, 182, 271, 140, 20, ""}, "kCell"),
      Field({"tfFax", "", 0, 182, 248, 100, 22, "", 6}),
      Field({"tfExtension", "", 0, 290, 208, 67, 22, "", 5}),
      Field({"tfPhone", "", 0, 182, 208, 100, 22, "", 4}),
      Label({"lblPhone", "", 0, 182, 190, 100, 20, ""}, "kPhone"),
      Label({"lblFax", "", 0, 182, 230, 140, 20, ""}, "kFax"),
      Label({"lblExtension", "", 0, 290, 190, 74, 20, ""}, "kExtension"),
      TextArea({"taComments", "", 0, 20, 375, 494, 119, "", 9}, {}, {"GotFocus", "LostFocus"}),
      Label({"lblComments", "", 0, 20, 357, 140, 20, ""}, "kComments"),
      Field({"tfLastName", "", 0, 182, 85, 175, 22, "", 1}),
      Label({"lblLastName", "", 0, 182, 67, 190, 20, ""}, "kLast"),
      CheckBoxControl({"chkPrimaryContact", "", 0, 20, 506, 262, 20, "", 10}, "Primary contact", {},
                      {"MouseEnter"}),
      ListBox({"lbEntityContacts", "", 0, 20, 32, 150, 238, "", 29}, {{"DefaultRowHeight", 18}},
              {"CellBackgroundPaint", "Change"}),
      ImageButton("cvAddContact", 20, 273, 30, true, kButtonEvents),
      ImageButton("cvDeleteContact", 41, 273, 31, false, kButtonEvents),
      ImageButton("cvDeleteContactImage", 390, 209, 33, false, kButtonEvents),
      ImageButton("cvAddContactImage", 369, 209, 34, false,
                  {"MouseDown", "MouseUp", "Open", "DropObject", "MouseEnter"}),
      RectangleControl({"Rectangle1", "", 0, 369, 32, 147, 174, "LT"},
                       {{"FillColor", grey}, {"BorderWidth", 0}, {"TopLeftColor", kBlack},
                        {"BottomRightColor", kBlack}}),
      Canvas({"cvContactImage", "Rectangle1", 0, 369, 32, 147, 174, ""}, {}, {"Open", "DropObject"}),
      ComboBox({"cbx_ContactGroup", "", 0, 20, 331, 150, 20, "LT", 36}),
  });
}

// Both labels get black text. lblImageMessage starts empty; the add-picture handler later sets it
// to "image saved" or clears it.
void winEntityContactInfo::_CreateControls1() {
  CreateControlsFrom({
      Label({"lblContactGroup", "", 0, 20, 312, 150, 20, "LT"}, "kGroup", {{"TextColor", kBlack}}),
      Label({"lblImageMessage", "", 0, 369, 228, 145, 20, "LT"}, "", {{"TextColor", kBlack}, {"TextAlign", 1}}),
  });
}

// --- accessors ------------------------------------------------------------------------

TOOLKIT_CONTROL_ACCESSOR(winEntityContactInfo, ccSaveClose, ccSaveClose1)
TOOLKIT_CONTROL_ACCESSOR(winEntityContactInfo, toolkit::TextField, tfDepartment)
TOOLKIT_CONTROL_ACCESSOR(winEntityContactInfo, toolkit::Label, lblDepartment)
TOOLKIT_CONTROL_ACCESSOR(winEntityContactInfo, toolkit::TextField, tfTitle)
TOOLKIT_CONTROL_ACCESSOR(winEntityContactInfo, toolkit::Label, lblTitle)
TOOLKIT_CONTROL_ACCESSOR(winEntityContactInfo, toolkit::TextField, tfFirstName)
TOOLKIT_CONTROL_ACCESSOR(winEntityContactInfo, toolkit::Label, lblFirstName)
TOOLKIT_CONTROL_ACCESSOR(winEntityContactInfo, toolkit::TextField, tfEmail)
TOOLKIT_CONTROL_ACCESSOR(winEntityContactInfo, toolkit::Label, lblEmail)
TOOLKIT_CONTROL_ACCESSOR(winEntityContactInfo, toolkit::TextField, tfCell)
TOOLKIT_CONTROL_ACCESSOR(winEntityContactInfo, toolkit::Label, lblCell)
TOOLKIT_CONTROL_ACCESSOR(winEntityContactInfo, toolkit::TextField, tfFax)
TOOLKIT_CONTROL_ACCESSOR(winEntityContactInfo, toolkit::TextField, tfExtension)
TOOLKIT_CONTROL_ACCESSOR(winEntityContactInfo, toolkit::TextField, tfPhone)
TOOLKIT_CONTROL_ACCESSOR(winEntityContactInfo, toolkit::Label, lblPhone)
TOOLKIT_CONTROL_ACCESSOR(winEntityContactInfo, toolkit::Label, lblFax)
TOOLKIT_CONTROL_ACCESSOR(winEntityContactInfo, toolkit::Label, lblExtension)
TOOLKIT_CONTROL_ACCESSOR(winEntityContactInfo, toolkit::TextArea, taComments)
TOOLKIT_CONTROL_ACCESSOR(winEntityContactInfo, toolkit::Label, lblComments)
TOOLKIT_CONTROL_ACCESSOR(winEntityContactInfo, toolkit::TextField, tfLastName)
TOOLKIT_CONTROL_ACCESSOR(winEntityContactInfo, toolkit::Label, lblLastName)
TOOLKIT_CONTROL_ACCESSOR(winEntityContactInfo, toolkit::CheckBox, chkPrimaryContact)
TOOLKIT_CONTROL_ACCESSOR(winEntityContactInfo, toolkit::ListBox, lbEntityContacts)
TOOLKIT_CONTROL_ACCESSOR(winEntityContactInfo, toolkit::Canvas, cvAddContact)
TOOLKIT_CONTROL_ACCESSOR(winEntityContactInfo, toolkit::Canvas, cvDeleteContact)
TOOLKIT_CONTROL_ACCESSOR(winEntityContactInfo, toolkit::Canvas, cvDeleteContactImage)
TOOLKIT_CONTROL_ACCESSOR(winEntityContactInfo, toolkit::Canvas, cvAddContactImage)
TOOLKIT_CONTROL_ACCESSOR(winEntityContactInfo, toolkit::Rectangle, Rectangle1)
TOOLKIT_CONTROL_ACCESSOR(winEntityContactInfo, toolkit::Canvas, cvContactImage)
TOOLKIT_CONTROL_ACCESSOR(winEntityContactInfo, toolkit::ComboBox, cbx_ContactGroup)
TOOLKIT_CONTROL_ACCESSOR(winEntityContactInfo, toolkit::Label, lblContactGroup)
TOOLKIT_CONTROL_ACCESSOR(winEntityContactInfo, toolkit::Label, lblImageMessage)

QList<QWidget*> winEntityContactInfo::FormFields() const {
  // The fields in tab order. ClearContactFields empties exactly these, so a new form field must be
  // added here or it keeps its text when the form is cleared.
  return {tfFirstName(), tfLastName(), tfTitle(), tfDepartment(), tfPhone(),
          tfExtension(), tfFax(),      tfCell(),  tfEmail(),      taComments()};
}

void winEntityContactInfo::SetFormText(QWidget* field, const QString& text) {
  // qobject_cast gives null for any other type, so a widget that is neither a TextField nor a
  // TextArea is silently left unchanged.
  if (auto* line = qobject_cast<toolkit::TextField*>(field)) {
    line->SetText(text);
    // Moves the cursor back to the first character, so a long value shows its start rather than
    // its end.
    line->setCursorPosition(0);
  } else if (auto* area = qobject_cast<toolkit::TextArea*>(field)) {
    area->SetText(text);
  }
}

QString winEntityContactInfo::EntityID() const {
  // The open editor only: asking for the entity never opens a list editor.
  const winEntity* editor = OpenListEditorWindow();
  // Only an open list editor is asked. With none open the result is empty, and RefreshContactList
  // then lists nothing.
  return editor ? editor->EntityLocationID_String : QString();
}

// --- opening ---------------------------------------------------------------------------

void winEntityContactInfo::Event_Open() {
  // primaryScreen can return null, for example with no screen attached. The window then keeps the
  // MaxHeight from WindowSettings.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    ApplyWindowSettings({{QStringLiteral("MaxHeight"), screen->availableGeometry().height()}});
  // Captions are set again on every open, after the layout. The notes and save captions come from
  // mod_TranslateStrings, and the other captions are fixed English.
  LoadTransLations();
  ccSaveClose1()->pbSave()->setEnabled(true);
  // Making Save the default button lets the Return key trigger a save.
  ccSaveClose1()->pbSave()->SetDefault(true);
  // The contact list is filled first and the group box second. These two steps do not depend on
  // each other.
  RefreshContactList();
  LoadContactGroup_cbx();
}

void winEntityContactInfo::LoadTransLations() {
  lblFirstName()->SetText(QStringLiteral("First Name"));
  lblLastName()->SetText(QStringLiteral("Last Name"));
  lblTitle()->SetText(QStringLiteral("Title"));
  lblDepartment()->SetText(QStringLiteral("Department"));
  lblPhone()->SetText(QStringLiteral("Phone"));
  lblExtension()->SetText(QStringLiteral("Extension"));
  lblFax()->SetText(QStringLiteral("Fax"));
  lblCell()->SetText(QStringLiteral("Cell"));
  lblEmail()->SetText(QStringLiteral("Email"));
  // The comments label reads "Notes", not "Comments", because it uses the shared translated
  // string.
  lblComments()->SetText(mod_TranslateStrings::kNotes());
  lblContactGroup()->SetText(QStringLiteral("Group"));
  chkPrimaryContact()->SetCaption(QStringLiteral("Primary Contact"));
  ccSaveClose1()->pbClose()->SetCaption(QStringLiteral("Close"));
  ccSaveClose1()->pbSave()->SetCaption(mod_TranslateStrings::kSave());
}

// --- the list and the group box --------------------------------------------------------

void winEntityContactInfo::RefreshContactList() {
  toolkit::ListBox* list = lbEntityContacts();
  const QString entity = EntityID();
  // Without an entity there is nothing to list: contacts of no entity are the
  // main window's own.
  if (entity.isEmpty()) {
    // Old rows are removed so that no contact of an earlier entity stays listed.
    list->DeleteAllRows();
    return;
  }
  auto& db = *mod_DB::qelmar;
  toolkit::RecordSet rs =
      db.SQLSelect(QStringLiteral("Select ID, FirstName, LastName FROM Contacts WHERE EntityLocationID = ?"), {entity});
  // The return comes before DeleteAllRows, so a failed query leaves the previous rows in place.
  if (db.Error()) return;  // silent; the list keeps its rows
  // The Fill object lives until the method returns, so whatever it does spans the clearing and
  // every AddRow below.
  toolkit::ListBox::Fill fill(list);
  list->DeleteAllRows();
  for (; !rs.AtEOF(); rs.MoveNext()) {
    // The row text is the first and last name joined by one space. For example, "Ann" and "Lee"
    // give "Ann Lee", and an empty first name gives " Lee".
    const int row = list->AddRow({rs.Field(QStringLiteral("FirstName")).StringValue() + QLatin1Char(' ') +
                                  rs.Field(QStringLiteral("LastName")).StringValue()});
    // The row tag keeps the contact's ID as text, the same form ContactID_String holds, so a
    // chosen row can name its stored contact.
    list->SetRowTag(row, rs.Field(QStringLiteral("ID")).StringValue());
    // Lets pending events run after each row. A long list then does not freeze the window, but
    // events can be handled while the list is only part filled.
    toolkit::YieldToEventLoop();
  }
  rs.Close();
}

void winEntityContactInfo::LoadContactGroup_cbx() {
  toolkit::ComboBox* box = cbx_ContactGroup();
  // The box is emptied before the query, so after a database error it stays empty rather than
  // showing stale entries.
  EmptyComboBox(box);
  auto& db = *mod_DB::qelmar;
  toolkit::RecordSet rs =
      db.SQLSelect(QStringLiteral("SELECT ListItem FROM ListItems WHERE ListName = ?"), {QStringLiteral("Contact Group")});
  if (db.Error()) {
    // Unlike the contact list, a failure here is shown to the user.
    mod_DB::ShowDatabaseError(false, QString());
    return;
  }
  QList<ComboRow> rows;
  // Each entry carries the item's text with an empty second value.
  for (; !rs.AtEOF(); rs.MoveNext()) rows.append({rs.Field(QStringLiteral("ListItem")).StringValue(), {}});
  rs.Close();
  RefillComboBox(box, rows);
}

void winEntityContactInfo::ClearContactFields() {
  // Clearing the ID first makes the next SaveContact store a new contact instead of overwriting
  // the one shown before.
  ContactID_String.clear();
  for (QWidget* field : FormFields()) SetFormText(field, QString());
  // No entry chosen, and no group text left over for the next save to store.
  cbx_ContactGroup()->SetListIndex(-1);
  // Setting the index to -1 alone does not clear any typed text, so the text is emptied as well.
  cbx_ContactGroup()->SetText(QString());
  chkPrimaryContact()->SetValue(false);
  // A null image removes the picture shown for the previous contact.
  cvContactImage()->SetBackdrop(QImage());
}
