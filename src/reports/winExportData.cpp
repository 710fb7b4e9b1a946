/*
 * Builds the export window from a list of control definitions and handles its few events. The two
 * File Type radio buttons share the name rbSeparator and the data-set check boxes share the name
 * chkReportTable, each told apart by an index, so one handler and one indexed accessor serve each
 * group. Opening relabels Save as Continue, shows a csv example file name and widens captions that
 * do not fit. Choosing a separator updates the example's extension. Continue hands over to
 * ExportData, and Close closes the window, which then deletes itself.
 */
#include "reports/winExportData.h"

#include <QCloseEvent>

#include "common/ccSaveClose.h"
#include "mainwindow/qelmar_WindowLayoutKinds.h"
#include "reports/ExportFiles.h"
#include "toolkit/EventLoop.h"

namespace {

using namespace qelmar_WindowLayout::kinds;


const QColor kBlue{0, 0, 255};

// The window's design values, applied by Layout: 735 by 400 pixels, resizable, with no menu bar
// and no background colour of its own.
toolkit::PropertyList WindowSettings() {
  return {{"Width", 735},        {"Height", 400},       {"MinWidth", 64},         {"MinHeight", 64},
          {"MaxWidth", 32000},   {"MaxHeight", 32000},  {"Frame", 1},             {"Title", "Untitled"},
          {"Resizeable", true},  {"LiveResize", true},  {"CloseButton", true},    {"MinimizeButton", true},
          {"MaximizeButton", true}, {"Placement", 0},   {"HasBackColor", false},  {"MenuBarVisible", false},
          {"Visible", true}};
}

// A radio button in the rbSeparator group at `index`, starting chosen when `chosen` is true; its
// Action event is the one rbSeparator_Action handles.
ControlDef RadioButtonControl(const Place& at, int index, const QString& caption, bool chosen) {
  PropertyList l = Head(at, true, index);
  l << Property{"Caption", caption} << Font() << Property{"Value", chosen};
  l << Tail() << Data();
  return {"RadioButton", l, {"Action"}};
}

// A label of this window, transparent or opaque: an opaque one fills with
// the window's own background, as the window has no colour of its own.
ControlDef WindowLabel(const Place& at, const QString& text, const PropertyList& changes) {
  ControlDef label = Label(at, text, changes);
  label.Props.removeIf([](const toolkit::Property& p) { return p.first == QLatin1String("BackColor"); });
  return label;
}

// A black label.
ControlDef BlackLabel(const Place& at, const QString& text, bool transparent) {
  return WindowLabel(at, text, {{"TextColor", kBlack}, {"Transparent", transparent}});
}

} // namespace

winExportData::winExportData() {
  setObjectName(QStringLiteral("winExportData"));
  // Closing deletes the window, so every choice made in it goes with it.
  setAttribute(Qt::WA_DeleteOnClose);
  ccSaveClose::Kind();
  Build();
}

winExportData::~winExportData() = default;

void winExportData::Layout() {
  ApplyWindowSettings(WindowSettings());
  // A movable modal window: the program's other windows wait while it is open.
  setWindowModality(Qt::ApplicationModal);
}

void winExportData::CreateControls() { _CreateControls0(); }

void winExportData::_CreateControls0() {
  // The csv button (index 0) starts chosen, which matches the csv example Event_Open shows first.
  QList<ControlDef> defs{
      SaveCloseBar({"ccSaveClose1", "", 0, 502, 358, 213, 22, "LTB", 0}, {}, {"SaveIt", "CloseIt"}),
      BlackLabel({"Label1", "", 0, 35, 29, 100, 20, "LT"}, "File Type:", true),
      RadioButtonControl({"rbSeparator", "", 0, 54, 61, 199, 20, "LT", 2}, 0, "Comma Separated Values (.csv)", true),
      RadioButtonControl({"rbSeparator", "", 0, 54, 93, 199, 20, "LT", 3}, 1, "Tab Separated Values (.tsv)", false),
  };
  // One check box per data set, placed, captioned and enabled as ExportFiles describes it, with
  // index i so that chkReportTable(i) stands for DataSets()[i].
  for (int i = 0; i < ExportFiles::kDataSetCount; ++i) {
    const ExportFiles::DataSet& set = ExportFiles::DataSets()[i];
    defs << Member(CheckBoxControl({"chkReportTable", "", 0, set.Left, set.Top, 150, 20, "LT", 4 + i}, set.Caption,
                                   {{"Enabled", set.Enabled}}),
                   i);
  }
  // Label2 and lblAddDateStamp are opaque and Label1 is transparent; lblAddDateStamp starts empty
  // and gets its text from ShowExample.
  defs << BlackLabel({"Label2", "", 0, 35, 154, 415, 20, "LT"},
                     "A separate file will be created for each of the selected sections below", false)
       << WindowLabel({"Label3", "", 0, 54, 322, 356, 43, "LT"},
                "If you are exporting more than one file, a folder will be created on your desktop containing all "
                "of the exported files.",
                {{"TextColor", kBlue}, {"Bold", true}, {"Multiline", true}, {"Transparent", false}})
       << CheckBoxControl({"chkAddDateStamp", "", 0, 378, 61, 290, 20, "LT", 18}, "Add Date to file name.")
       << BlackLabel({"lblAddDateStamp", "", 0, 395, 84, 283, 20, "LT"}, "", false);
  CreateControlsFrom(defs);
}

TOOLKIT_CONTROL_ACCESSOR(winExportData, ccSaveClose, ccSaveClose1)
TOOLKIT_CONTROL_ACCESSOR(winExportData, toolkit::Label, Label1)
toolkit::RadioButton* winExportData::rbSeparator(int index) const {
  return Control<toolkit::RadioButton>(QStringLiteral("rbSeparator"), index);
}
toolkit::CheckBox* winExportData::chkReportTable(int index) const {
  return Control<toolkit::CheckBox>(QStringLiteral("chkReportTable"), index);
}
TOOLKIT_CONTROL_ACCESSOR(winExportData, toolkit::Label, Label2)
TOOLKIT_CONTROL_ACCESSOR(winExportData, toolkit::Label, Label3)
TOOLKIT_CONTROL_ACCESSOR(winExportData, toolkit::CheckBox, chkAddDateStamp)
TOOLKIT_CONTROL_ACCESSOR(winExportData, toolkit::Label, lblAddDateStamp)

void winExportData::ShowExample(const QString& extension) {
  // The example is shown whether or not chkAddDateStamp is checked.
  lblAddDateStamp()->SetText(QStringLiteral("Example:  Inventory Items_") + ExportFiles::DateStamp(toolkit::Today()) +
                             QLatin1Char('.') + extension);
}

void winExportData::Event_Open() {
  // The bar's Save button is enabled and reads Continue; pressing it reaches ccSaveClose1_SaveIt.
  ccSaveClose1()->pbSave()->setEnabled(true);
  ccSaveClose1()->pbSave()->SetCaption(QStringLiteral("Continue"));
  ShowExample(QStringLiteral("csv"));
  // The layout's widths were made for a narrower system font: a one-line
  // caption that does not fit widens its control to the right, into the gap
  // that every one of them has there.
  for (QWidget* control : Controls()) {
    const auto* label = qobject_cast<toolkit::Label*>(control);
    const bool oneLine = qobject_cast<toolkit::CheckBox*>(control) || qobject_cast<toolkit::RadioButton*>(control) ||
                         (label && !label->Multiline());
    // Only widths grow, and only when the size hint is wider; heights stay, and multiline labels
    // are left out because they wrap instead.
    if (oneLine && control->sizeHint().width() > control->width())
      control->resize(control->sizeHint().width(), control->height());
  }
}

void winExportData::rbSeparator_Action(toolkit::RadioButton* control) {
  // The button's place in the group comes from its index property: 0 is csv, 1 is tsv, and any
  // other index leaves the example as it is.
  const int index = control->property("index").toInt();
  if (index == 0) ShowExample(QStringLiteral("csv"));
  else if (index == 1) ShowExample(QStringLiteral("tsv"));
}

// Continue does not close the window itself; ExportData closes it when a file was written.
void winExportData::ccSaveClose1_SaveIt(ccSaveClose*) { ExportData(); }

void winExportData::ccSaveClose1_CloseIt(ccSaveClose*) { close(); }

winExportData* GetExportWindowInstance() { return toolkit::Window::Instance<winExportData>(); }
