/*
 * Lays out and drives the report window: a canvas kept to the 8.5 by 11 shape of a US Letter page,
 * with the date check box under its left edge and the Print button under its right edge.
 * ResizeCanvas derives the canvas size from the window's content height, and from that the
 * preview's pixels per inch, its margins and the shared PreviewPageWidth and PreviewPageHeight
 * that the drawing reads. ScreenOrPrint then builds the preview or prints, as ReportKind says;
 * Print sets it to "p" and Rebuild sets it to "w". The canvas paints a framed white page with the
 * picture on it.
 */
#include "reports/winPrint.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <cmath>

#include "common/CenterWindow.h"
#include "db/mod_DB.h"
#include "mainwindow/qelmar_WindowLayoutKinds.h"
#include "reports/ReportGlobals.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Graphics.h"

namespace {


// The canvas keeps this distance to the window's top, and the window this
// much height and width around the canvas.
constexpr int kCanvasTop = 25;
constexpr int kHeightAround = 74;
constexpr int kWidthAround = 40;

toolkit::PropertyList WindowSettings() {
  return {{"Width", 460},
          {"Height", 600},
          {"Resizeable", true},
          {"LiveResize", true},
          {"Frame", 0},
          {"Placement", 0},
          {"CloseButton", true},
          {"MinimizeButton", true},
          {"MaximizeButton", true},
          {"FullScreenButton", false},
          {"MenuBarVisible", true},
          {"Title", "Untitled"},
          {"Visible", true}};
}

} // namespace

winPrint::winPrint() {
  setAttribute(Qt::WA_DeleteOnClose);
  Build();
}

winPrint::~winPrint() = default;

void winPrint::Layout() { ApplyWindowSettings(WindowSettings()); }

void winPrint::CreateControls() { _CreateControls0(); }

void winPrint::_CreateControls0() {
  using namespace qelmar_WindowLayout::kinds;
  CreateControlsFrom({
      Canvas({"cvDoc", "", 0, 20, kCanvasTop, 420, 526, "T"},
             {{"Transparent", false}, {"DoubleBuffer", true}, {"EraseBackground", false}}, {"Open", "Paint"}),
      PushButton({"pbPrint", "", 0, 340, 558, 100, 22, "RB", 0}, "Print", {}, {"Action"}),
      CheckBoxControl({"chkIncludeDate", "", 0, 20, 559, 148, 20, "LB", 1}, "Include report date",
                      {{"Value", true}, {"State", 1}}),
  });
}

TOOLKIT_CONTROL_ACCESSOR(winPrint, toolkit::Canvas, cvDoc)
TOOLKIT_CONTROL_ACCESSOR(winPrint, toolkit::PushButton, pbPrint)
TOOLKIT_CONTROL_ACCESSOR(winPrint, toolkit::CheckBox, chkIncludeDate)

// --- opening, resizing and painting -------------------------------------------

void winPrint::cvDoc_Open(toolkit::Canvas*) {
  // The canvas is laid out before the first build so that the preview's page size and measures are
  // set when ScreenOrPrint reads them.
  ResizeCanvas();
  ScreenOrPrint();
}

void winPrint::Event_Open() {
  toolkit::Canvas* canvas = cvDoc();
  // The window may not shrink below the canvas's design size plus its surround, nor grow past the
  // primary screen's free area; without a primary screen no maximum is set.
  toolkit::PropertyList limits{{"MinWidth", canvas->width() + kWidthAround},
                               {"MinHeight", canvas->height() + kHeightAround}};
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    limits.append({"MaxWidth", area.width()});
    limits.append({"MaxHeight", area.height()});
  }
  ApplyWindowSettings(limits);
  CenterWindow(this);

  // Nothing reads the printer settings file; only a file that is there but
  // cannot be read is worth a word.
  const toolkit::FolderItem settings = mod_DB::AppFolder().Child(QStringLiteral("printerSettings.dat"));
  if (settings.Exists()) {
    QFile file(settings.NativePath());
    if (settings.Directory() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
      toolkit::MsgBox(QStringLiteral("trying to get PrinterSetup.dat failed"), this);
    else
      file.readAll();
  }
}

void winPrint::ResizeCanvas() {
  toolkit::Canvas* canvas = cvDoc();
  toolkit::PushButton* print = pbPrint();
  toolkit::CheckBox* date = chkIncludeDate();
  if (!canvas || !print || !date) return;
  int W = Content()->width();
  const int H = Content()->height();

  // Worked example: a content height of 600 gives a canvas 526 high and floor(526 × 8.5 / 11) =
  // 406 wide, so the window must be at least 446 wide.
  const int canvasHeight = H - kHeightAround;
  const int canvasWidth = int(std::floor(canvasHeight * 8.5 / 11));
  // A window too narrow for the page shape is widened rather than the page squeezed.
  if (W < canvasWidth + kWidthAround) {
    W = canvasWidth + kWidthAround;
    ApplyWindowSettings({{"Width", W}, {"Height", H}});
  }
  // Centred: in a 460-wide window the canvas starts at 230 - 203 = 27.
  const int left = int(W / 2.0 - canvasWidth / 2.0);
  ApplyTo(canvas, {{"Left", left}, {"Top", kCanvasTop}, {"Width", canvasWidth}, {"Height", canvasHeight}});
  ApplyTo(date, {{"Left", left}});
  ApplyTo(print, {{"Left", left + canvasWidth - print->width()}});

  // With 406 pixels across 8.5 inches, cvDPI is about 47.8 and each margin 47 pixels.
  cvDPI = canvasWidth / 8.5;
  res = cvDPI;
  // One inch; a canvas 2176 pixels wide or more would not fit the margins'
  // byte, so they stop at its largest value.
  const int inch = std::min(int(cvDPI), 255);
  MarginLeft_UInt8 = MarginTop_UInt8 = MarginRight_UInt8 = quint8(inch);
  PreviewPageWidth = canvasWidth;
  PreviewPageHeight = canvasHeight;
  canvas->Refresh();
}

void winPrint::Event_Resizing() {
  toolkit::Canvas* canvas = cvDoc();
  if (!canvas) return;
  // The canvas is hidden while it moves and resizes, so it is not painted mid-layout; the picture
  // is not rebuilt until the resize ends.
  canvas->hide();
  ResizeCanvas();
  canvas->show();
}

void winPrint::Event_Resized() {
  toolkit::Canvas* canvas = cvDoc();
  if (!canvas) return;
  canvas->hide();
  ResizeCanvas();
  // A resize that ends at the size the preview was built for (the window
  // settling as it opens) keeps the picture it has.
  const bool preview = ReportKind.compare(QLatin1String("w"), Qt::CaseInsensitive) == 0;
  // builtFor_ is compared with the canvas size ResizeCanvas has just set.
  if (!preview || mPicture.isNull() || builtFor_ != QSize(int(PreviewPageWidth), int(PreviewPageHeight)))
    ScreenOrPrint();
  canvas->show();
}

void winPrint::cvDoc_Paint(toolkit::Canvas* control, toolkit::Graphics* g, const QList<QRect>&) {
  const int w = control->width(), h = control->height();
  g->SetForeColor(Qt::white);
  // White inside a one-pixel black frame, with the picture drawn at (2, 2) just inside it; before
  // the first build only the empty page shows.
  g->FillRect(2, 2, w - 3, h - 3);
  g->SetForeColor(Qt::black);
  g->DrawLine(1, 1, w, 1);
  g->DrawLine(1, h - 1, 1, 1);
  g->DrawLine(w - 1, 2, w - 1, h);
  g->DrawLine(1, h - 1, w, h - 1);
  if (!mPicture.isNull()) g->DrawPicture(mPicture, 2, 2);
}

void winPrint::pbPrint_Action(toolkit::PushButton*) {
  // ScreenOrPrint reads ReportKind, so it is set first; it stays "p" until Rebuild sets "w".
  ReportKind = QStringLiteral("p");
  ScreenOrPrint();
}

void winPrint::Rebuild() {
  ReportKind = QStringLiteral("w");
  ScreenOrPrint();
}

// --- the single instance ------------------------------------------------------

winPrint* GetReportWindowInstance() { return toolkit::Window::Instance<winPrint>(); }

winPrint* OpenReportWindow() { return toolkit::Window::OpenInstance<winPrint>(); }
