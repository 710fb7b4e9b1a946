/*
 * Builds the About window from property tables and paints its colour bands. The helpers in the
 * anonymous namespace turn a name and a rectangle into a control's property list. _CreateControls0
 * creates every control from those lists, and Event_Open then fills in the labels. The two paint
 * handlers use Blend to draw one gradient line per pixel: rows down the left band, and columns
 * across the thin strip beside it.
 */
#include "update/winAbout.h"


#include "common/ProgramIdentity.h"
#include "common/ProjectPictures.h"
#include "db/UserPrefs.h"
#include "db/mod_DB.h"
#include "toolkit/Dialogs.h"

namespace {


// Every control is locked to the top and left edges only, so it keeps its position and size when
// the window changes.
toolkit::PropertyList Place(const char* name, const char* parent, int left, int top, int width, int height) {
  return {{"Name", name},         {"Index", toolkit::kNoControlSet},
          {"Left", left},         {"Top", top},
          {"Width", width},       {"Height", height},
          {"LockLeft", true},     {"LockTop", true},
          {"LockRight", false},   {"LockBottom", false},
          {"InitialParent", parent}, {"Visible", true},
          {"Enabled", true},      {"HelpTag", ""}};
}

// A canvas gets only the events named in `events`; Canvas4 passes none, so it only carries its
// backdrop.
toolkit::ControlDef CanvasDef(const char* name, const char* parent, int left, int top, int width, int height,
                              const QStringList& events) {
  toolkit::PropertyList l = Place(name, parent, left, top, width, height);
  l << toolkit::Property{"Transparent", true} << toolkit::Property{"AcceptFocus", false}
    << toolkit::Property{"DoubleBuffer", false} << toolkit::Property{"EraseBackground", true};
  return {QStringLiteral("Canvas"), l, events};
}

// Labels start with empty text and no events; Event_Open supplies their text once the window
// opens.
toolkit::ControlDef LabelDef(const char* name, int left, int top, int width, int height, bool transparent) {
  toolkit::PropertyList l = Place(name, "", left, top, width, height);
  l << toolkit::Property{"Text", ""} << toolkit::Property{"TextFont", "System"} << toolkit::Property{"TextSize", 0}
    << toolkit::Property{"Bold", false} << toolkit::Property{"Italic", false} << toolkit::Property{"Underline", false}
    << toolkit::Property{"TextColor", QColor(0, 0, 0)} << toolkit::Property{"TextAlign", 0}
    << toolkit::Property{"Multiline", true} << toolkit::Property{"Transparent", transparent}
    << toolkit::Property{"Selectable", false};
  return {QStringLiteral("Label"), l, {}};
}

// t x end + s x start per channel, the fraction dropped.
QColor Blend(const QColor& start, const QColor& end, double t, double s) {
  // Callers pass s = 1 - t, which gives a straight blend: t = 0 yields the start colour, and t
  // near 1 yields almost the end colour.
  return QColor(int(t * end.red() + s * start.red()), int(t * end.green() + s * start.green()),
                int(t * end.blue() + s * start.blue()));
}

} // namespace

winAbout::winAbout() {
  // This is set before Build so that closing the window in any way, pbClose included, deletes it
  // under Qt's delete-on-close rule.
  setAttribute(Qt::WA_DeleteOnClose);
  Build();
}

winAbout::~winAbout() = default;

void winAbout::Layout() {
  // The fixed 500 by 355 size matches the canvases, which are 355 high, so the bands run the
  // window's full height.
  ApplyWindowSettings({{"Width", 500},
                       {"Height", 355},
                       {"MinWidth", 64},
                       {"MinHeight", 64},
                       {"MaxWidth", 32000},
                       {"MaxHeight", 32000},
                       {"Resizeable", false},
                       {"LiveResize", false},
                       {"Frame", 8},
                       {"Placement", 0},
                       {"CloseButton", true},
                       {"MinimizeButton", false},
                       {"MaximizeButton", false},
                       {"FullScreenButton", false},
                       {"Visible", true}});
}

void winAbout::CreateControls() { _CreateControls0(); }

void winAbout::_CreateControls0() {
  toolkit::PropertyList close = Place("pbClose", "", 367, 315, 100, 20);
  close << toolkit::Property{"Caption", "Close"} << toolkit::Property{"TextFont", "System"}
        << toolkit::Property{"TextSize", 0} << toolkit::Property{"Default", false} << toolkit::Property{"Cancel", true}
        << toolkit::Property{"TabIndex", 0} << toolkit::Property{"TabStop", true};
  // Canvas4 is a child of Canvas1 at x 61 with width 71, so it covers the band's right part up to
  // x 132. Canvas3 starts at x 131, one pixel inside the band, and is 7 wide.
  CreateControlsFrom({
      CanvasDef("Canvas1", "", 0, 0, 132, 355, {"DoubleClick", "Paint"}),
      CanvasDef("Canvas4", "Canvas1", 61, 0, 71, 355, {}),
      LabelDef("lblSoftware", 167, 18, 300, 20, true),
      CanvasDef("Canvas3", "", 131, 0, 7, 355, {"Paint"}),
      LabelDef("lblVersion", 167, 40, 300, 20, true),
      LabelDef("lblMessage", 167, 115, 300, 200, false),
      {QStringLiteral("PushButton"), close, {QStringLiteral("Action")}},
      LabelDef("lblCopyRight", 167, 65, 300, 45, true),
  });
  // The logo stands on the band; without its file the canvas stays empty.
  Canvas4()->SetBackdrop(ProjectPictures::picKorvantaLogoVert());
}

TOOLKIT_CONTROL_ACCESSOR(winAbout, toolkit::Canvas, Canvas1)
TOOLKIT_CONTROL_ACCESSOR(winAbout, toolkit::Canvas, Canvas4)
TOOLKIT_CONTROL_ACCESSOR(winAbout, toolkit::Label, lblSoftware)
TOOLKIT_CONTROL_ACCESSOR(winAbout, toolkit::Canvas, Canvas3)
TOOLKIT_CONTROL_ACCESSOR(winAbout, toolkit::Label, lblVersion)
TOOLKIT_CONTROL_ACCESSOR(winAbout, toolkit::Label, lblMessage)
TOOLKIT_CONTROL_ACCESSOR(winAbout, toolkit::PushButton, pbClose)
TOOLKIT_CONTROL_ACCESSOR(winAbout, toolkit::Label, lblCopyRight)

void winAbout::Event_Open() {
  setWindowTitle(QStringLiteral("About Korvanta LLC's Stashwise"));
  lblSoftware()->SetText(QStringLiteral("Korvanta LLC's Stashwise"));
  // With major 3, minor 0 and bug 7, the label reads "version:  3.0.7", with two spaces after the
  // colon.
  lblVersion()->SetText(QStringLiteral("version:  %1.%2.%3")
                            .arg(ProgramMajorVersion())
                            .arg(ProgramMinorVersion())
                            .arg(ProgramBugVersion()));
  lblCopyRight()->SetText(QStringLiteral("Copyright \u00a9 Korvanta LLC\nAll rights reserved."));
  lblMessage()->SetText(
      QStringLiteral("If you find any problems while using this version, please report these issues using the "
                     "contact form at korvanta.com.\n\nYou may check to see if updates are available at any "
                     "time.\n\nThank you and Enjoy"));
}

void winAbout::Canvas1_Paint(toolkit::Canvas* control, toolkit::Graphics* g, const QList<QRect>&) {
  // One horizontal line is drawn per pixel row. y runs from 0 to H-1 with t = y/H, so the top row
  // is exactly the start colour and the bottom row stops just short of the end colour; an H of 0
  // draws nothing.
  const int H = control->height();
  for (int y = 0; y < H; ++y) {
    g->SetForeColor(Blend(gToolbarStartColor, gToolbarEndColor, double(y) / H, double(H - y) / H));
    g->DrawLine(0, y, g->Width(), y);
  }
}

void winAbout::Canvas3_Paint(toolkit::Canvas* control, toolkit::Graphics* g, const QList<QRect>&) {
  const int W = control->width();
  // Seven columns run from grey toward the light tone: x 0 gives (105,105,105), and x 6 gives t =
  // 6/7 and, after truncation, (217,214,200).
  const QColor left(105, 105, 105), right(236, 233, 216);
  for (int x = 0; x < W; ++x) {
    g->SetForeColor(Blend(left, right, double(x) / W, double(W - x) / W));
    g->DrawLine(x, 0, x, g->Height());
  }
}

void winAbout::Canvas1_DoubleClick(toolkit::Canvas*, int, int) {
  // The schema version this build expects is shown only here, on a double-click of the left band.
  toolkit::MsgBox(QStringLiteral("Schema: ") + QString::number(mod_DB::kCurrentSchemaVersion), this);
}

// Because delete-on-close is set in the constructor, closing here also destroys the window.
void winAbout::pbClose_Action(toolkit::PushButton*) { close(); }

winAbout* GetAboutWindowInstance() { return toolkit::Window::Instance<winAbout>(); }
