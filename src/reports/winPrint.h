// The report window: "Items by <field>" as a one-page preview on a canvas
// shaped like a US Letter page, and printed on request.
//
// The main window's Reports menu sets ReportKind ("w") and ReportField, then
// asks for the window: a new one builds its preview while it opens; an open
// one is asked to rebuild it (Rebuild). The preview is rebuilt when a resize
// of the window ends; during the resize the old picture follows the canvas.
// The Print button runs the page-setup and printer dialogs and prints every
// group on as many pages as it takes.
#pragma once

#include <QImage>
#include <QString>

#include "toolkit/Controls.h"
#include "toolkit/Window.h"

class QPrinter;
namespace toolkit {
class Graphics;
}

// The preview canvas's size, written when the canvas is laid out and read when
// the preview is drawn.
inline double PreviewPageWidth = 0;
inline double PreviewPageHeight = 0;

class winPrint : public toolkit::Window {
  Q_OBJECT
public:
  winPrint();
  ~winPrint() override;

  void Layout() override;
  void CreateControls() override;
  void _CreateControls0();

  toolkit::Canvas* cvDoc() const;
  toolkit::PushButton* pbPrint() const;
  toolkit::CheckBox* chkIncludeDate() const;

  void Event_Open() override;
  void Event_Resizing() override;
  void Event_Resized() override;

  // Lays out the canvas, the button and the check box for the window's size
  // and sets the preview's measures.
  void ResizeCanvas();
  // Draws the preview picture of the report for ReportField.
  QImage DoReport();
  // Fills the rectangle in colour c, leaving c as g's colour.
  void SubTitleBox(toolkit::Graphics& g, const QColor& c, int x, int y, int w, int h);
  // Builds the preview again for the current ReportField (a Reports command
  // on the open window).
  void Rebuild();

  // The preview picture the canvas shows; null until the first build.
  const QImage& Picture() const { return mPicture; }
  // How many times the preview picture was built since the window was made.
  int PreviewsBuilt() const { return previewsBuilt_; }
  double XScaleFactor() const { return xScaleFactor; }
  double YScaleFactor() const { return yScaleFactor; }

  // Preview pixels per inch and the pixels per inch the drawing uses.
  double cvDPI = 0;
  double res = 0;
  // The preview page's margins, one inch in pixels.
  quint8 MarginTop_UInt8 = 0;
  quint8 MarginLeft_UInt8 = 0;
  quint8 MarginRight_UInt8 = 0;
  // Picture height over width, minus 1; the preview's base text size.
  double Factor = 0;
  float Tsize = 0;
  QString ReportTitle_String;

public Q_SLOTS:
  void cvDoc_Open(toolkit::Canvas* control);
  void cvDoc_Paint(toolkit::Canvas* control, toolkit::Graphics* g, const QList<QRect>& areas);
  void pbPrint_Action(toolkit::PushButton* control);

private:
  // Builds the preview, or (ReportKind other than "w") prints.
  void ScreenOrPrint();
  void PrintExample(toolkit::Graphics& g, QPrinter& setup);

  QImage mPicture;
  int previewsBuilt_ = 0;
  QSize builtFor_;  // the page size of the picture built last
  double xScaleFactor = 1.0;
  double yScaleFactor = 1.0;
};

// The open report window, or a new one, which builds its preview, opens and
// shows itself.
winPrint* GetReportWindowInstance();
// The open report window, or nullptr.
winPrint* OpenReportWindow();
