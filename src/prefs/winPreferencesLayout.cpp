// The preferences window's settings, its controls in their order of creation,
// and their accessors.
#include "prefs/winPreferences.h"

#include "mainwindow/qelmar_WindowLayoutKinds.h"

namespace {

using namespace qelmar_WindowLayout::kinds;

// The left column's fill and Line1's colour, so the column and its edge line share one grey;
// kTitleGrey is the colour every page title gets through Title.
const QColor kGrey(192, 192, 192);
const QColor kTitleGrey(128, 128, 128);
// The page panel's name, which every page control gives as its parent in its Place; kColumn does
// the same for the left column and its page buttons.
const QString kPages = QStringLiteral("ppPreferences");
const QString kColumn = QStringLiteral("Rectangle1");
// Text sizes count pixels, as the sizes of the window's design do.

// The page panel's page as the layer counts it (from 1).
int Page(int page) { return page + 1; }

// Min and max sizes both equal 612 x 400, and Resizeable is false, so the window keeps one size.
// The empty Title is filled by LoadTranslations when the window opens.
PropertyList WindowSettings() {
  return {{"Width", 612},         {"Height", 400},          {"MinWidth", 612},         {"MinHeight", 400},
          {"MaxWidth", 612},      {"MaxHeight", 400},       {"Resizeable", false},     {"LiveResize", false},
          {"Frame", 1},           {"Placement", 0},         {"HasBackColor", false},   {"Title", ""},
          {"CloseButton", true},  {"MinimizeButton", false}, {"MaximizeButton", false}, {"FullScreenButton", false},
          {"MenuBarVisible", false}, {"Visible", true}};
}

// Labels are black, single-line and transparent unless told otherwise.
ControlDef Text(const Place& at, const QString& text, const PropertyList& changes = {}) {
  // Explanation and Title build on this, so black is only the starting colour. Title passes its
  // own grey TextColor in changes, which relies on With letting changes replace the base entries.
  return Label(at, text, With({{"TextColor", kBlack}}, changes));
}

// The explanatory labels: several lines in size 12.
ControlDef Explanation(const Place& at, const QString& text, const PropertyList& changes = {}) {
  // Callers' changes reach Text on top of these; lblDateMessage adds TextAlign 1 this way and is
  // created with empty text, which Event_Open fills with the accepted date formats.
  return Text(at, text, With({{"Multiline", true}, {"TextSize", 12}, {"TextUnit", 1}}, changes));
}

// The page titles: bold grey size 18, 420 x 25.
ControlDef Title(const QString& name, int page, int left) {
  // Page numbers come in from 0, as in preferencepages, and Page turns them into the layer's
  // count, for example 5 into 6. Every title sits at top 14 with empty text, which
  // LoadTranslations supplies.
  return Text({name, kPages, Page(page), left, 14, 420, 25, "LT"}, "",
              {{"Bold", true}, {"TextSize", 18}, {"TextUnit", 1}, {"TextColor", kTitleGrey}});
}

// Builds the property list by hand: the defaults sit between Head and Tail, and With applies the
// caller's changes last. RoundRectangle1 uses this to swap in its blue-grey fill, grey border and
// 10-pixel corners.
ControlDef RoundRect(const Place& at, const PropertyList& changes) {
  PropertyList l = Head(at, false);
  l << Property{"FillColor", kWhite} << Property{"BorderColor", kBlack} << Property{"BorderWidth", 1}
    << Property{"OvalWidth", 16} << Property{"OvalHeight", 16};
  l << Tail();
  return {"RoundRectangle", With(l, changes), {}};
}

// All six focus-colour buttons share the name rbFocusColor, and index tells them apart, from 0 to
// 5. LoadTranslations sets their captions by that index from None, Green, Blue, Yellow, Pink,
// Orange, so the indices must keep that order.
ControlDef Radio(const Place& at, int index, const QStringList& events) {
  PropertyList l = Head(at, true, index);
  // The caption starts empty, filled at open, and every button starts unset.
  l << Property{"Caption", ""} << Font() << Property{"Value", false};
  l << Tail() << Data();
  return {"RadioButton", With(l, {{"TextSize", 12}, {"TextUnit", 1}}), events};
}

// A colour swatch of the focus-colour page.
ControlDef Swatch(const QString& name, int top) {
  // Each swatch is 20 x 20 at left 194 on the focus-colour page, just left of the radio buttons at
  // 226. Each is created at its own radio button's top, for example 82 for cvGreen.
  return Canvas({name, kPages, Page(1), 194, top, 20, 20, ""}, {}, {"Paint"});
}

// A page button of the left column: an icon with its caption beside it.
ControlDef PageButton(const QString& name, int top, const QString& icon) {
  // Page buttons belong to the left column, not the panel, so they give page 0. At left 2 and
  // width 160 they fit inside the column's 163 pixels.
  return BevelButton({name, kColumn, 0, 2, top, 160, 40, "LTR"}, icon,
                     {{"Bevel", 4},
                      {"CaptionAlign", 3},
                      {"CaptionPlacement", 2},
                      {"CaptionDelta", 5},
                      {"IconAlign", 0},
                      {"IconDX", 5},
                      {"IconDY", 0}},
                     {"Action"});
}

} // namespace

// The destructor is defaulted here, beside the controls it builds.
winPreferences::~winPreferences() = default;

// Only the window's own settings; the controls come from CreateControls.
void winPreferences::Layout() { ApplyWindowSettings(WindowSettings()); }

// The controls are split over two calls. The first creates ppPreferences before any control that
// names it as its parent, and the second creates Rectangle1 before the page buttons that name
// kColumn.
void winPreferences::CreateControls() {
  _CreateControls0();
  _CreateControls1();
}

// The panel is created with 6 pages. Pages 0, 1 and 3 are filled here and pages 4 and 5 in
// _CreateControls1. No control in either call goes on page 2.
void winPreferences::_CreateControls0() {
  const int p0 = Page(0), p1 = Page(1), p3 = Page(3);
  // The panel starts at left 169, right after the 163-pixel column and the 7-pixel shaded strip
  // that follows it, and ends at 169 + 442 = 611, inside the 612-pixel window. Its height of 334
  // leaves room below for Close at top 358.
  CreateControlsFrom({
      PagePanel({kPages, "", 0, 169, 0, 442, 334, "LT", 0}, 6),

      // Date input settings.
      Title("lblDateInputType", 0, 181),
      RoundRect({"RoundRectangle1", kPages, p0, 181, 49, 410, 19, "LT"},
                {{"FillColor", QColor(217, 222, 231)},
                 {"BorderColor", QColor(125, 125, 125)},
                 {"OvalWidth", 10},
                 {"OvalHeight", 10}}),
      Text({"lblInputType", "RoundRectangle1", p0, 450, 50, 100, 15, "LT"}, ""),
      Text({"lblFieldName", "RoundRectangle1", p0, 189, 50, 100, 15, "LT"}, ""),
      PopupListBox(ListBoxPopup::Kind(), {"lbDateSettings", kPages, p0, 181, 73, 410, 163, "LT", 0},
                   {{"ColumnCount", 3},
                    {"ColumnWidths", "0,,175"},
                    {"HasHeading", false},
                    {"DefaultRowHeight", 20},
                    {"GridLinesVertical", 2},
                    {"GridLinesHorizontal", 0},
                    {"ScrollBarVertical", true},
                    {"AutoHideScrollbars", true},
                    {"ScrollbarHorizontal", false},
                    {"SelectionType", 0},
                    {"RequiresSelection", false},
                    {"UseFocusRing", false}},
                   {"Open", "MenuAction"}),

      // Edit focus colour.
      Title("lblHighlightColor", 1, 181),
      TextArea({"efExample", kPages, p1, 356, 180, 235, 22, "", 0},
               {{"Multiline", false},
                {"Styled", false},
                {"ReadOnly", true},
                {"ScrollbarVertical", false},
                {"HideSelection", true},
                {"AcceptTabs", false},
                {"AutomaticallyCheckSpelling", true}}),
      Text({"lblExample", kPages, p1, 356, 155, 126, 20, ""}, "", {{"TextSize", 12}, {"TextUnit", 1}}),
      Explanation({"StaticText2", kPages, p1, 356, 57, 235, 87, ""},
                  "The focus color is the color of a text box when it is selected."),
      Swatch("cvNone", 57),
      Radio({"rbFocusColor", kPages, p1, 226, 57, 118, 20, "", 1}, 0, {"Action"}),
      Swatch("cvGreen", 82),
      Radio({"rbFocusColor", kPages, p1, 226, 82, 118, 20, "", 2}, 1, {"Action"}),
      Swatch("cvBlue", 107),
      Radio({"rbFocusColor", kPages, p1, 226, 107, 100, 20, "", 3}, 2, {"Action"}),
      Swatch("cvYellow", 132),
      Radio({"rbFocusColor", kPages, p1, 226, 132, 100, 20, "", 4}, 3, {"Action"}),
      Swatch("cvPink", 156),
      Radio({"rbFocusColor", kPages, p1, 226, 156, 100, 20, "", 5}, 4, {"Action"}),
      Swatch("cvOrange", 181),
      Radio({"rbFocusColor", kPages, p1, 226, 181, 100, 20, "", 6}, 5, {"Action"}),

      // Updates.
      Title("lblUpdates", 3, 191),
      CheckBoxControl({"chkUpdates", kPages, p3, 214, 220, 374, 20, "LT", 0},
                      "Automatically check for updates when program starts", {{"TextSize", 12}, {"TextUnit", 1}}, {"Action"}),
      Explanation({"lblUpdateMessage", kPages, p3, 191, 71, 400, 113, "LT"},
                  "You can check for updates at any time by going to the Help menu and select Check for Updates."
                  "  \r\rIf you prefer, you can have the program check for updates when the program starts by "
                  "ticking the checkbox below."),
      PushButton({"pbCheckForUpdates", kPages, p3, 300, 293, 183, 22, "LT", 1}, "Check for updates now", {},
                 {"Action"}),
  });
}

// Page 0 comes back for lblDateMessage. On that page the date list ends at 73 + 163 = 236, and the
// message starts below it at 248.
void winPreferences::_CreateControls1() {
  const int p0 = Page(0), p4 = Page(4), p5 = Page(5);
  // The currency list's widths 25 + 150 + 125 add up to its 300 pixels. Its heading is the
  // tab-separated InitialValue. cvAddRow sits at the list's left edge (240), two pixels under its
  // bottom (83 + 200 = 283). The page buttons are listed in a different order from their tops:
  // updates at 196 comes last down the column. Line1's position and end points are only a start.
  // Event_Open sets them again from Rectangle1's width and the content height. Canvas2 fills the 7
  // pixels between the column and the panel. Close at 492, 358 with size 100 x 22 ends at 592,
  // 380, inside the window.
  CreateControlsFrom({
      // Help tags.
      CheckBoxControl({"chkHelpTags", kPages, p4, 317, 241, 230, 23, "LT", 0}, "Display Help Tags",
                      {{"TextSize", 12}, {"TextUnit", 1}}, {"Action"}),
      Explanation({"lblUpdateMessage1", kPages, p4, 191, 75, 400, 113, "LT"},
                  "Help Tags are the small messages that appear when you hover the mouse cursor over a screen "
                  "element such as a push button.\r\rSometimes they can be annoying so here you can turn them off "
                  "and on."),
      Title("lblHelpTags", 4, 181),

      // The date page's explanation, below its list.
      Explanation({"lblDateMessage", kPages, p0, 212, 248, 348, 77, "LT"}, "", {{"TextAlign", 1}}),

      // Currency symbols.
      ListBox({"lbCurrencySymbol", kPages, p5, 240, 83, 300, 200, "LT", 0},
              {{"ColumnCount", 3},
               {"ColumnWidths", "25,150,125"},
               {"HasHeading", true},
               {"InitialValue", " \tSign\tSymbol"},
               {"DefaultRowHeight", 22},
               {"GridLinesHorizontal", 2},
               {"GridLinesVertical", 2},
               {"ScrollBarVertical", true},
               {"AutoHideScrollbars", true},
               {"ScrollbarHorizontal", false},
               {"SelectionType", 0},
               {"RequiresSelection", false},
               {"UseFocusRing", true}},
              {"Open", "CellClick"}),
      Title("lblCurrencySymbol", 5, 181),
      Canvas({"cvAddRow", kPages, p5, 240, 285, 22, 20, "LT"}, {}, {"MouseDown", "MouseEnter", "MouseUp"}),
      PushButton({"pbSaveCurrencySymbol", kPages, p5, 440, 285, 100, 22, "LT", 1}, "Save", {{"Default", true}},
                 {"Action"}),

      // The left column with its page buttons, top to bottom: date input,
      // focus colour, help tags, currency symbol, updates.
      RectangleControl({kColumn, "", 0, 0, 0, 163, 400, "LT"},
                       {{"FillColor", kGrey}, {"BorderWidth", 0}}, {"Open"}),
      PageButton("bbDateInputType", 5, "date_edit_32.png"),
      PageButton("bbEditFocusColor", 52, "highlight_32.png"),
      PageButton("bbUpdates", 196, "update.png"),
      PageButton("bbHelpTags", 100, "comment.png"),
      PageButton("bbCurrencySymbol", 148, "cash_stack.png"),
      // Placed for good when the window opens.
      LineControl({"Line1", "", 0, 2, 481, 100, 50, "LT"}, 2, 481, 102, 531, {{"LineColor", kGrey}}),
      Canvas({"Canvas2", "", 0, 163, 0, 7, 400, "LT"}, {}, {"Paint"}),
      PushButton({"pbCloseScreen", "", 0, 492, 358, 100, 22, "LT", 0}, "", {}, {"Action"}),
  });
}

// --- accessors -----------------------------------------------------------------------


TOOLKIT_CONTROL_ACCESSOR(winPreferences, toolkit::PagePanel, ppPreferences)
TOOLKIT_CONTROL_ACCESSOR(winPreferences, toolkit::Label, lblDateInputType)
TOOLKIT_CONTROL_ACCESSOR(winPreferences, toolkit::RoundRectangle, RoundRectangle1)
TOOLKIT_CONTROL_ACCESSOR(winPreferences, toolkit::Label, lblInputType)
TOOLKIT_CONTROL_ACCESSOR(winPreferences, toolkit::Label, lblFieldName)
TOOLKIT_CONTROL_ACCESSOR(winPreferences, ListBoxPopup, lbDateSettings)
TOOLKIT_CONTROL_ACCESSOR(winPreferences, toolkit::Label, lblHighlightColor)
TOOLKIT_CONTROL_ACCESSOR(winPreferences, toolkit::TextArea, efExample)
TOOLKIT_CONTROL_ACCESSOR(winPreferences, toolkit::Label, lblExample)
TOOLKIT_CONTROL_ACCESSOR(winPreferences, toolkit::Label, StaticText2)
TOOLKIT_CONTROL_ACCESSOR(winPreferences, toolkit::Canvas, cvNone)
TOOLKIT_CONTROL_ACCESSOR(winPreferences, toolkit::Canvas, cvGreen)
TOOLKIT_CONTROL_ACCESSOR(winPreferences, toolkit::Canvas, cvBlue)
TOOLKIT_CONTROL_ACCESSOR(winPreferences, toolkit::Canvas, cvYellow)
TOOLKIT_CONTROL_ACCESSOR(winPreferences, toolkit::Canvas, cvPink)
TOOLKIT_CONTROL_ACCESSOR(winPreferences, toolkit::Canvas, cvOrange)
TOOLKIT_CONTROL_ACCESSOR(winPreferences, toolkit::Label, lblUpdates)
TOOLKIT_CONTROL_ACCESSOR(winPreferences, toolkit::CheckBox, chkUpdates)
TOOLKIT_CONTROL_ACCESSOR(winPreferences, toolkit::Label, lblUpdateMessage)
TOOLKIT_CONTROL_ACCESSOR(winPreferences, toolkit::PushButton, pbCheckForUpdates)
TOOLKIT_CONTROL_ACCESSOR(winPreferences, toolkit::CheckBox, chkHelpTags)
TOOLKIT_CONTROL_ACCESSOR(winPreferences, toolkit::Label, lblUpdateMessage1)
TOOLKIT_CONTROL_ACCESSOR(winPreferences, toolkit::Label, lblHelpTags)
TOOLKIT_CONTROL_ACCESSOR(winPreferences, toolkit::Label, lblDateMessage)
TOOLKIT_CONTROL_ACCESSOR(winPreferences, toolkit::ListBox, lbCurrencySymbol)
TOOLKIT_CONTROL_ACCESSOR(winPreferences, toolkit::Label, lblCurrencySymbol)
TOOLKIT_CONTROL_ACCESSOR(winPreferences, toolkit::Canvas, cvAddRow)
TOOLKIT_CONTROL_ACCESSOR(winPreferences, toolkit::PushButton, pbSaveCurrencySymbol)
TOOLKIT_CONTROL_ACCESSOR(winPreferences, toolkit::Rectangle, Rectangle1)
TOOLKIT_CONTROL_ACCESSOR(winPreferences, toolkit::BevelButton, bbDateInputType)
TOOLKIT_CONTROL_ACCESSOR(winPreferences, toolkit::BevelButton, bbEditFocusColor)
TOOLKIT_CONTROL_ACCESSOR(winPreferences, toolkit::BevelButton, bbUpdates)
TOOLKIT_CONTROL_ACCESSOR(winPreferences, toolkit::BevelButton, bbHelpTags)
TOOLKIT_CONTROL_ACCESSOR(winPreferences, toolkit::BevelButton, bbCurrencySymbol)
TOOLKIT_CONTROL_ACCESSOR(winPreferences, toolkit::Line, Line1)
TOOLKIT_CONTROL_ACCESSOR(winPreferences, toolkit::Canvas, Canvas2)
TOOLKIT_CONTROL_ACCESSOR(winPreferences, toolkit::PushButton, pbCloseScreen)


toolkit::RadioButton* winPreferences::rbFocusColor(int index) const {
  // Finds one of the six buttons that share the name by the index Radio gave it, 0 to 5.
  // LoadTranslations loops over exactly that range.
  return Control<toolkit::RadioButton>(QStringLiteral("rbFocusColor"), index);
}
