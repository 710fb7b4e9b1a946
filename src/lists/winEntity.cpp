// The list editor window: its one instance, its layout and accessors, its
// opening, resizing and captions, and the entry form's own behaviour (focus
// colours, when Save may be pressed, Save and Close, the shade strip beside
// the tree and the Contacts button).
#include "lists/winEntity.h"

#include <QCloseEvent>

#include "common/FocusColour.h"
#include "common/mod_TranslateStrings.h"
#include "contacts/winEntityContactInfo.h"
#include "db/UserPrefs.h"
#include "mainwindow/qelmar_WindowLayoutKinds.h"

namespace {

using namespace qelmar_WindowLayout::kinds;

// The colour of Line1, the hidden line that Event_Resized keeps at the tree's right edge.
const QColor kLineGrey(192, 192, 192);

// The window opens at its minimum of 612 by 400 and can grow only to 800 by 600. Event_Resized
// applies the minimum again after each resize.
PropertyList WindowSettings() {
  return {{"Title", "List Editor"},     {"Width", 612},        {"Height", 400},
          {"MinWidth", 612},            {"MinHeight", 400},    {"MaxWidth", 800},
          {"MaxHeight", 600},           {"Frame", 8},          {"Placement", 3},
          {"Resizeable", true},         {"LiveResize", true},  {"CloseButton", true},
          {"MinimizeButton", false},    {"MaximizeButton", false}, {"FullScreenButton", false},
          {"HasBackColor", false},      {"MenuBarVisible", false}, {"Visible", true}};
}

// A text field of the form: focus colours from its two handlers.
ControlDef Field(const Place& at) { return TextField(at, {}, {"GotFocus", "LostFocus"}); }

// An image button of the bottom bar, placed in window coordinates.
ControlDef ImageButton(const char* name, int left, bool visible) {
  // Each button is 22 by 20 at y 375, which is 4 pixels below the bottom bar's top at 371 and
  // inside its 28-pixel height. Its four events reach the matching cvAddListItem_ or
  // cvDeleteListItem_ slots declared in the header.
  return Canvas({name, "cvBottomBar", 0, left, 375, 22, 20, "LT"}, {{"Visible", visible}},
                {"MouseDown", "MouseUp", "Open", "MouseEnter"});
}

} // namespace

winEntity::winEntity() {
  setObjectName(QStringLiteral("winEntity"));
  // Qt deletes the window once it is closed, so a pointer to the editor must not be used after
  // close().
  setAttribute(Qt::WA_DeleteOnClose);
  ccSaveClose::Kind();
  Build();
}

winEntity::~winEntity() = default;

winEntity* GetListEditorInstance() { return toolkit::Window::Instance<winEntity>(); }

winEntity* OpenListEditorWindow() { return toolkit::Window::OpenInstance<winEntity>(); }

// --- construction ------------------------------------------------------------------

void winEntity::Layout() { ApplyWindowSettings(WindowSettings()); }

// The controls are created in two batches, always in this order; tfPhone_2 and its label are in
// the second batch.
void winEntity::CreateControls() {
  _CreateControls0();
  _CreateControls1();
}

void winEntity::_CreateControls0() {
  // These end points are only a starting value: every Event_Resized moves the line to the tree's
  // width and runs it from the top down to the bottom bar.
  ControlDef line = LineControl({"Line1", "", 0, 0, 456, 100, 50, ""}, 0, 456, 100, 506,
                                {{"Visible", false}, {"Enabled", false}, {"LineColor", kLineGrey}});
  // The trailing number of each place runs from 0 at tfEntityName through 11 at tfEmail, then 12
  // for the tree and 13 for the Save and Close bar. The tree is 180 wide, and its second column
  // has width 0, so that column is never visible. Canvas1, the 7-pixel shade strip, sits at x 181,
  // and the form's fields start at x 197.
  CreateControlsFrom({
      ListBox({"lbEntities", "", 0, 0, 0, 180, 372, "LTB", 12},
              {{"Hierarchical", true}, {"ColumnCount", 2}, {"ColumnWidths", ",0"}, {"Border", false},
               {"UseFocusRing", false}},
              {"CellTextPaint", "DoubleClick", "ExpandRow", "Open", "CellBackgroundPaint", "Change"}),
      Canvas({"cvBottomBar", "", 0, 0, 371, 612, 28, "LRB"}, {{"DoubleBuffer", true}, {"EraseBackground", false}},
             {"Paint"}),
      ImageButton("cvDeleteListItem", 27, false),  // shown while an entry is chosen
      ImageButton("cvAddListItem", 6, true),
      line,
      Field({"tfPostalCode", "", 0, 502, 148, 92, 22, "LT", 5}),
      Label({"lblPostalCode", "", 0, 502, 131, 92, 20, "LT"}, "kPostalCode"),
      Field({"tfStateProvince", "", 0, 351, 148, 134, 22, "LT", 4}),
      Label({"lblState", "", 0, 351, 131, 134, 20, "LT"}, "kStateProvince"),
      Field({"tfCity", "", 0, 197, 148, 140, 22, "LT", 3}),
      Label({"lblCity", "", 0, 197, 131, 134, 20, "LT"}, "kCity"),
      Field({"tfAddress2", "", 0, 197, 109, 288, 22, "LT", 2}),
      Label({"lblAddress2", "", 0, 197, 92, 288, 20, "LT"}, "kAddress2"),
      Field({"tfAddress1", "", 0, 197, 70, 288, 22, "LT", 1}),
      Label({"lblAddress1", "", 0, 197, 53, 288, 20, "LT"}, "kAddress1"),
      Field({"tfEntityName", "", 0, 197, 31, 288, 22, "LT", 0}),
      Label({"lblEntityName", "", 0, 197, 14, 288, 20, "LT"}, "kEntityName"),
      SaveCloseBar({"ccSaveClose1", "", 0, 385, 337, 212, 24, "RB", 13}, {}, {"CloseIt", "SaveIt"}),
      Canvas({"Canvas1", "", 0, 181, 0, 7, 372, "LTB"}, {}, {"Paint"}),
      Field({"tfFax", "", 0, 197, 226, 140, 22, "LT", 9}),
      Label({"lblFax", "", 0, 197, 209, 140, 20, "LT"}, "kFax"),
      Field({"tfEmail", "", 0, 197, 266, 242, 22, "LT", 11}),
      Label({"lblEmail", "", 0, 197, 249, 216, 20, "LT"}, "kEmail"),
      Field({"tfExtension", "", 0, 353, 188, 86, 22, "LT", 7}),
      Label({"lblExtension", "", 0, 353, 171, 86, 20, "LT"}, "kExtension"),
      Field({"tfWebsite", "", 0, 353, 226, 241, 22, "LT", 10}),
      Label({"lblWebsite", "", 0, 353, 209, 140, 20, "LT"}, "kWebsite"),
      Field({"tfPhone_1", "", 0, 197, 188, 140, 22, "LT", 6}),
      Label({"lblPhone_1", "", 0, 197, 171, 140, 20, "LT"}, "kPhone_1"),
      BevelButton({"bbContacts", "", 0, 197, 337, 140, 22, "LB"}, "group_16.png",
                  {{"Caption", "kContacts"}, {"Bevel", 0}, {"IconDX", 10}, {"IconDY", 0}, {"CaptionAlign", 3},
                   // The icon 10 pixels in from the left edge, clear of the caption.
                   {"CaptionPlacement", 0}, {"IconAlign", 1}, {"Visible", false}},
                  {"Action", "MouseEnter"}),
  });
}

void winEntity::_CreateControls1() {
  // tfPhone_2 takes trailing number 8, between tfExtension (7) and tfFax (9).
  CreateControlsFrom({
      Field({"tfPhone_2", "", 0, 451, 188, 143, 22, "LT", 8}),
      Label({"lblPhone_2", "", 0, 451, 171, 140, 20, "LT"}, "kPhone_2"),
  });
}

// --- accessors ------------------------------------------------------------------------

TOOLKIT_CONTROL_ACCESSOR(winEntity, toolkit::ListBox, lbEntities)
TOOLKIT_CONTROL_ACCESSOR(winEntity, toolkit::Canvas, cvBottomBar)
TOOLKIT_CONTROL_ACCESSOR(winEntity, toolkit::Canvas, cvDeleteListItem)
TOOLKIT_CONTROL_ACCESSOR(winEntity, toolkit::Canvas, cvAddListItem)
TOOLKIT_CONTROL_ACCESSOR(winEntity, toolkit::Line, Line1)
TOOLKIT_CONTROL_ACCESSOR(winEntity, toolkit::TextField, tfPostalCode)
TOOLKIT_CONTROL_ACCESSOR(winEntity, toolkit::Label, lblPostalCode)
TOOLKIT_CONTROL_ACCESSOR(winEntity, toolkit::TextField, tfStateProvince)
TOOLKIT_CONTROL_ACCESSOR(winEntity, toolkit::Label, lblState)
TOOLKIT_CONTROL_ACCESSOR(winEntity, toolkit::TextField, tfCity)
TOOLKIT_CONTROL_ACCESSOR(winEntity, toolkit::Label, lblCity)
TOOLKIT_CONTROL_ACCESSOR(winEntity, toolkit::TextField, tfAddress2)
TOOLKIT_CONTROL_ACCESSOR(winEntity, toolkit::Label, lblAddress2)
TOOLKIT_CONTROL_ACCESSOR(winEntity, toolkit::TextField, tfAddress1)
TOOLKIT_CONTROL_ACCESSOR(winEntity, toolkit::Label, lblAddress1)
TOOLKIT_CONTROL_ACCESSOR(winEntity, toolkit::TextField, tfEntityName)
TOOLKIT_CONTROL_ACCESSOR(winEntity, toolkit::Label, lblEntityName)
TOOLKIT_CONTROL_ACCESSOR(winEntity, ccSaveClose, ccSaveClose1)
TOOLKIT_CONTROL_ACCESSOR(winEntity, toolkit::Canvas, Canvas1)
TOOLKIT_CONTROL_ACCESSOR(winEntity, toolkit::TextField, tfFax)
TOOLKIT_CONTROL_ACCESSOR(winEntity, toolkit::Label, lblFax)
TOOLKIT_CONTROL_ACCESSOR(winEntity, toolkit::TextField, tfEmail)
TOOLKIT_CONTROL_ACCESSOR(winEntity, toolkit::Label, lblEmail)
TOOLKIT_CONTROL_ACCESSOR(winEntity, toolkit::TextField, tfExtension)
TOOLKIT_CONTROL_ACCESSOR(winEntity, toolkit::Label, lblExtension)
TOOLKIT_CONTROL_ACCESSOR(winEntity, toolkit::TextField, tfWebsite)
TOOLKIT_CONTROL_ACCESSOR(winEntity, toolkit::Label, lblWebsite)
TOOLKIT_CONTROL_ACCESSOR(winEntity, toolkit::TextField, tfPhone_1)
TOOLKIT_CONTROL_ACCESSOR(winEntity, toolkit::Label, lblPhone_1)
TOOLKIT_CONTROL_ACCESSOR(winEntity, toolkit::BevelButton, bbContacts)
TOOLKIT_CONTROL_ACCESSOR(winEntity, toolkit::TextField, tfPhone_2)
TOOLKIT_CONTROL_ACCESSOR(winEntity, toolkit::Label, lblPhone_2)

QList<toolkit::TextField*> winEntity::AddressFields() const {
  // AddressValues in SaveRecord.cpp binds these texts in this order, both to the columns of the
  // EntityLocation Insert and to the Set list of its Update. Reordering this list would store each
  // value in the wrong column.
  return {tfAddress1(), tfAddress2(), tfCity(), tfStateProvince(), tfPostalCode(), tfPhone_1(),
          tfExtension(), tfPhone_2(), tfFax(), tfWebsite(), tfEmail()};
}

QList<toolkit::Label*> winEntity::AddressLabels() const {
  // Index i of this list labels field i of AddressFields, so the two lists must change together.
  return {lblAddress1(), lblAddress2(), lblCity(), lblState(), lblPostalCode(), lblPhone_1(),
          lblExtension(), lblPhone_2(), lblFax(), lblWebsite(), lblEmail()};
}

// --- window events --------------------------------------------------------------------

void winEntity::Event_Open() {
  // The tree is filled first, before Save becomes the default button and the labels get their
  // texts.
  RefreshEntityList();
  ccSaveClose1()->pbSave()->SetDefault(true);
  LoadTransLations();
}

void winEntity::Event_Resized() {
  // The minimum size is applied again on every resize, using the same 612 by 400 as
  // WindowSettings.
  ApplyWindowSettings({{QStringLiteral("MinWidth"), 612}, {QStringLiteral("MinHeight"), 400}});
  // The hidden line follows the tree's right edge down to the bottom bar.
  const int x = lbEntities()->width();
  toolkit::Line* line = Line1();
  line->SetX1(x);
  line->SetY1(0);
  line->SetX2(x);
  line->SetY2(cvBottomBar()->y());
}

void winEntity::LoadTransLations() {
  // These fixed texts replace the placeholder captions given in CreateControls. Only Save takes
  // its caption from mod_TranslateStrings.
  lblAddress1()->SetText(QStringLiteral("Address 1"));
  lblAddress2()->SetText(QStringLiteral("Address 2"));
  lblCity()->SetText(QStringLiteral("City"));
  lblPostalCode()->SetText(QStringLiteral("Zip Code"));
  lblState()->SetText(QStringLiteral("State / Province"));
  lblPhone_1()->SetText(QStringLiteral("Phone 1"));
  lblPhone_2()->SetText(QStringLiteral("Phone 2"));
  lblExtension()->SetText(QStringLiteral("Extension"));
  lblFax()->SetText(QStringLiteral("Fax"));
  lblWebsite()->SetText(QStringLiteral("Website"));
  lblEmail()->SetText(QStringLiteral("Email"));
  bbContacts()->SetCaption(QStringLiteral("Contacts"));
  ccSaveClose1()->pbClose()->SetCaption(QStringLiteral("Close"));
  ccSaveClose1()->pbSave()->SetCaption(mod_TranslateStrings::kSave());
}

// --- the entry form ----------------------------------------------------------------------

void winEntity::ClearEntityFields() {
  // The order of the columns' fields, Email before Website.
  for (toolkit::TextField* field : {tfAddress1(), tfAddress2(), tfCity(), tfStateProvince(), tfPostalCode(),
                                    tfPhone_1(), tfExtension(), tfPhone_2(), tfFax(), tfEmail(), tfWebsite()})
    field->SetText(QString());
  // Save stays disabled until the name field loses the focus holding more than blanks (see
  // tfEntityName_LostFocus). The name field's own text is not cleared here.
  ccSaveClose1()->pbSave()->setEnabled(false);
  // Putting the focus in the name field makes sure its LostFocus runs before Save can be enabled
  // again.
  tfEntityName()->setFocus();
}

// Every field takes the focus colour while it has the focus.
#define STASHWISE_FOCUS_HANDLERS(name)                                                        \
  void winEntity::name##_GotFocus(toolkit::TextField* control) { PaintFocused(control); } \
  void winEntity::name##_LostFocus(toolkit::TextField* control) { PaintUnfocused(control); }
// tfEntityName is left out of the macro because its LostFocus handler also decides whether Save is
// enabled.
STASHWISE_FOCUS_HANDLERS(tfPostalCode)
STASHWISE_FOCUS_HANDLERS(tfStateProvince)
STASHWISE_FOCUS_HANDLERS(tfCity)
STASHWISE_FOCUS_HANDLERS(tfAddress2)
STASHWISE_FOCUS_HANDLERS(tfAddress1)
STASHWISE_FOCUS_HANDLERS(tfFax)
STASHWISE_FOCUS_HANDLERS(tfEmail)
STASHWISE_FOCUS_HANDLERS(tfExtension)
STASHWISE_FOCUS_HANDLERS(tfWebsite)
STASHWISE_FOCUS_HANDLERS(tfPhone_1)
STASHWISE_FOCUS_HANDLERS(tfPhone_2)
#undef STASHWISE_FOCUS_HANDLERS

void winEntity::tfEntityName_GotFocus(toolkit::TextField* control) { PaintFocused(control); }

// Save may be pressed once the name holds more than blanks; typing alone
// changes nothing.
void winEntity::tfEntityName_LostFocus(toolkit::TextField* control) {
  // For example, a name of three spaces trims to empty and disables Save, while " Pots " enables
  // it. SaveRecord later trims the name again and runs its own mandatory-field check.
  ccSaveClose1()->pbSave()->setEnabled(!control->Text().trimmed().isEmpty());
  PaintUnfocused(control);
}

// The bar's SaveIt signal runs the whole save in SaveRecord.cpp: a new entry, or the chosen entry
// renamed, followed by the commit and the reloads.
void winEntity::ccSaveClose1_SaveIt(ccSaveClose*) { SaveRecord(); }

// Unsaved edits go without a question.
void winEntity::ccSaveClose1_CloseIt(ccSaveClose*) { close(); }

// A ramp from dark grey at the left edge to white at the right, one column
// at a time.
void winEntity::Canvas1_Paint(toolkit::Canvas* control, toolkit::Graphics* g, const QList<QRect>&) {
  const QColor start(105, 105, 105), end(255, 255, 255);
  const int width = control->width();
  // This guard keeps the divisions below from dividing by zero while the strip has no width.
  if (width <= 0) return;
  // The loop also runs at i equal to width, so it draws width + 1 columns; for Canvas1's 7 pixels
  // that is columns 0 to 7.
  for (int i = 0; i <= width; ++i) {
    // f is the share of white and c the share of grey, and the two always add up to 1. At width 7
    // and i 3, f is about 0.43 and c about 0.57, giving channel 255×0.43 + 105×0.57 ≈ 169.
    const double f = double(i) / width, c = double(width - i) / width;
    g->SetForeColor(QColor(int(f * end.red() + c * start.red()), int(f * end.green() + c * start.green()),
                           int(f * end.blue() + c * start.blue())));
    g->DrawLine(i, 0, i, g->Height());
  }
}

void winEntity::bbContacts_Action(toolkit::BevelButton*) {
  // The contacts window finds the entity through EntityLocationID_String, so that value must be
  // set before this button is pressed.
  GetEntityContactInfoInstance()->show();
}

void winEntity::bbContacts_MouseEnter(toolkit::BevelButton* control) {
  // The tip is set again on every hover, so a change to gShowHelpTags takes effect the next time
  // the pointer enters the button. An empty string removes the tip.
  control->setToolTip(gShowHelpTags ? QStringLiteral("View contact information.") : QString());
}
