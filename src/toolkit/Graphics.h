// A drawing surface over QPainter: a current colour, a current font (name,
// size, bold, italic, underline) and a pen size, with the drawing operations the
// program uses. Coordinates are the surface's own: (0, 0) is its top-left
// corner and Width() x Height() its size. Text is placed by its baseline.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QString>
#include <memory>

class QPainter;
class QPaintDevice;

namespace toolkit {

class Graphics {
public:
  // Draws through `painter`, whose origin and clip the caller has set to the
  // surface; `width` x `height` is the surface's size. The painter is not owned.
  Graphics(QPainter* painter, int width, int height);
  // Draws on a picture (or any paint device) with a painter of its own.
  explicit Graphics(QPaintDevice* device);
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  QPainter* Painter() const { return painter_; }

  // Drawing state.
  QColor ForeColor() const { return foreColor_; }
  void SetForeColor(const QColor& c) { foreColor_ = c; }
  QString TextFont() const { return textFont_; }
  void SetTextFont(const QString& family) { textFont_ = family; }
  // Point size; 0 means the default size of the surface.
  double TextSize() const { return textSize_; }
  void SetTextSize(double size) { textSize_ = size; }
  bool Bold() const { return bold_; }
  void SetBold(bool b) { bold_ = b; }
  bool Italic() const { return italic_; }
  void SetItalic(bool b) { italic_ = b; }
  bool Underline() const { return underline_; }
  void SetUnderline(bool b) { underline_ = b; }
  int PenWidth() const { return penWidth_; }
  void SetPenWidth(int w) { penWidth_ = w < 1 ? 1 : w; }
  int PenHeight() const { return penHeight_; }
  void SetPenHeight(int h) { penHeight_ = h < 1 ? 1 : h; }

  // The font the text operations use, from the state above.
  QFont CurrentFont() const;
  // When CurrentFont is the surface's own font apart from bold and italic,
  // which of those it has (bold 1, italic 2); -1 when it differs in more.
  int SurfaceStyle() const;
  // `base` in one of those four styles, as CurrentFont makes it.
  static QFont InStyle(const QFont& base, int style);

  // Shapes, in the current colour. Rectangles are x, y, width, height.
  void FillRect(int x, int y, int w, int h);
  void DrawRect(int x, int y, int w, int h);
  void ClearRect(int x, int y, int w, int h);  // back to transparent (white on opaque devices)
  void FillRoundRect(int x, int y, int w, int h, int arcW, int arcH);
  void DrawRoundRect(int x, int y, int w, int h, int arcW, int arcH);
  void FillOval(int x, int y, int w, int h);
  void DrawOval(int x, int y, int w, int h);
  void DrawLine(int x1, int y1, int x2, int y2);
  void SetPixel(int x, int y, const QColor& c);

  // Text with its baseline at y. A wrapWidth > 0 limits the line: with
  // condense the text is shortened with an ellipsis to fit on one line,
  // without it the text wraps into further lines of that width.
  void DrawString(const QString& text, int x, int y, int wrapWidth = 0, bool condense = false);
  int StringWidth(const QString& text) const;
  // Height of the text, wrapped at wrapWidth when that is > 0.
  int StringHeight(const QString& text, int wrapWidth = 0) const;
  int TextAscent() const;
  int TextHeight() const;

  // A picture with its top-left corner at (x, y). destW/destH < 0 draw it at
  // its own size; otherwise the source part (srcX, srcY, srcW, srcH; srcW/srcH
  // < 0 meaning the rest of the picture) is scaled into destW x destH.
  // A null picture draws nothing.
  void DrawPicture(const QImage& picture, int x, int y, int destW = -1, int destH = -1, int srcX = 0, int srcY = 0,
                   int srcW = -1, int srcH = -1);

private:
  void applyPen();
  bool ownFamily() const;
  QFontMetrics Metrics(const QFont& font) const;
  QPainter* painter_ = nullptr;
  std::unique_ptr<QPainter> owned_;
  int width_ = 0;
  int height_ = 0;
  QColor foreColor_ = Qt::black;
  QString textFont_;
  double textSize_ = 0;
  bool bold_ = false;
  bool italic_ = false;
  bool underline_ = false;
  int penWidth_ = 1;
  int penHeight_ = 1;
  QFont baseFont_;
};

// Whether `painter` puts what it draws on whole device pixels as drawn: it
// moves it by whole pixels only, without turning or scaling it.
bool MovesByWholePixels(const QPainter& painter);

// Draws the line from (x1, y1) to (x2, y2), ends included, as the rectangle
// between them filled with `colour`: the pixels a one-pixel square-capped pen
// gives, for a line along x or y drawn without antialiasing by a painter that
// moves by whole pixels. It sets no pen and costs a fill. Otherwise it draws
// nothing and returns false.
bool FillThinLine(QPainter& painter, int x1, int y1, int x2, int y2, const QColor& colour);

} // namespace toolkit
