/*
 * Draws on a QPainter with a settable colour, pen size and text style, either on a painter it is
 * given or on one it opens on a paint device and ends itself. The text style fields are turned
 * into a QFont at each draw or measure, starting from the surface's own font, and text is measured
 * on the painter's device. Calls that change hints, pen or brush save and restore the painter
 * around the change, so the caller's painter state survives, and every drawing call does nothing
 * without a painter.
 */
#include "toolkit/Graphics.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>

namespace toolkit {

// The painter is borrowed and not ended here; its font at this moment is the base for all text
// styles.
Graphics::Graphics(QPainter* painter, int width, int height)
    : painter_(painter), width_(width), height_(height), baseFont_(painter ? painter->font() : QFont()) {}

// The painter opened here is ended in the destructor; with a null device there is no painter at
// all.
Graphics::Graphics(QPaintDevice* device) {
  if (device) {
    owned_ = std::make_unique<QPainter>(device);
    painter_ = owned_.get();
    width_ = device->width();
    height_ = device->height();
    baseFont_ = painter_->font();
  }
}

Graphics::~Graphics() {
  if (owned_) owned_->end();
}

// An empty family name also keeps the surface's family.
bool Graphics::ownFamily() const {
  // "System" is the platform's own font: keep the surface's default family.
  return !textFont_.isEmpty() && textFont_.compare(QLatin1String("System"), Qt::CaseInsensitive) != 0;
}

QFont Graphics::CurrentFont() const {
  const bool own = ownFamily();
  // The surface's font itself when nothing differs, so its metrics and glyphs
  // are those already at hand.
  if (!own && textSize_ <= 0 && bold_ == baseFont_.bold() && italic_ == baseFont_.italic() &&
      underline_ == baseFont_.underline())
    return baseFont_;
  // Otherwise only what differs is changed on a copy: family and size only when set, the three
  // styles always.
  QFont f = baseFont_;
  if (own) f.setFamily(textFont_);
  if (textSize_ > 0) f.setPointSizeF(textSize_);
  f.setBold(bold_);
  f.setItalic(italic_);
  f.setUnderline(underline_);
  return f;
}

int Graphics::SurfaceStyle() const {
  // -1 means the current font is not simply the surface's family and size without underline, so no
  // plain style of it applies; otherwise bold adds 1 and italic adds 2, so bold italic gives 3.
  if (ownFamily() || textSize_ > 0 || underline_) return -1;
  return (bold_ ? 1 : 0) | (italic_ ? 2 : 0);
}

// Undoes SurfaceStyle: style 3 on the base gives its bold italic form, always without underline.
QFont Graphics::InStyle(const QFont& base, int style) {
  QFont f = base;
  f.setBold(style & 1);
  f.setItalic(style & 2);
  f.setUnderline(false);
  return f;
}

void Graphics::applyPen() {
  QPen pen(foreColor_);
  // A pen as thick as the larger of the two pen sizes; square caps make a line cover its end
  // points.
  pen.setWidth(qMax(penWidth_, penHeight_));
  pen.setCapStyle(Qt::SquareCap);
  painter_->setPen(pen);
  painter_->setBrush(Qt::NoBrush);
}

void Graphics::FillRect(int x, int y, int w, int h) {
  if (!painter_ || w <= 0 || h <= 0) return;
  painter_->fillRect(QRect(x, y, w, h), foreColor_);
}

void Graphics::DrawRect(int x, int y, int w, int h) {
  if (!painter_ || w <= 0 || h <= 0) return;
  // The outline lies inside the rectangle, as wide as the pen.
  const int pw = qMax(penWidth_, 1), ph = qMax(penHeight_, 1);
  // Each side is clamped to the rectangle, so a pen thicker than half the rectangle fills it:
  // w=10, h=4 and a pen of 3 paint rows y..y+2 and y+1..y+3, all four rows.
  painter_->fillRect(QRect(x, y, w, qMin(ph, h)), foreColor_);
  painter_->fillRect(QRect(x, y + h - qMin(ph, h), w, qMin(ph, h)), foreColor_);
  painter_->fillRect(QRect(x, y, qMin(pw, w), h), foreColor_);
  painter_->fillRect(QRect(x + w - qMin(pw, w), y, qMin(pw, w), h), foreColor_);
}

void Graphics::ClearRect(int x, int y, int w, int h) {
  if (!painter_ || w <= 0 || h <= 0) return;
  const QPainter::CompositionMode mode = painter_->compositionMode();
  QPaintDevice* dev = painter_->device();
  // Only an image with an alpha channel can be cleared to transparency; other surfaces are cleared
  // to white.
  const bool hasAlpha = dev && dev->devType() == QInternal::Image &&
                        static_cast<QImage*>(dev)->hasAlphaChannel();
  if (hasAlpha) {
    // Clear mode writes transparency itself; a transparent fill in the usual source-over mode
    // would change nothing.
    painter_->setCompositionMode(QPainter::CompositionMode_Clear);
    painter_->fillRect(QRect(x, y, w, h), Qt::transparent);
    painter_->setCompositionMode(mode);
  } else {
    painter_->fillRect(QRect(x, y, w, h), Qt::white);
  }
}

void Graphics::FillRoundRect(int x, int y, int w, int h, int arcW, int arcH) {
  if (!painter_ || w <= 0 || h <= 0) return;
  painter_->save();
  painter_->setRenderHint(QPainter::Antialiasing, true);
  painter_->setPen(Qt::NoPen);
  painter_->setBrush(foreColor_);
  // The arc sizes are the full width and height of the corner ovals, while Qt takes radii, hence
  // the halves.
  painter_->drawRoundedRect(QRectF(x, y, w, h), arcW / 2.0, arcH / 2.0);
  painter_->restore();
}

void Graphics::DrawRoundRect(int x, int y, int w, int h, int arcW, int arcH) {
  if (!painter_ || w <= 0 || h <= 0) return;
  painter_->save();
  painter_->setRenderHint(QPainter::Antialiasing, true);
  applyPen();
  const double half = qMax(penWidth_, penHeight_) / 2.0;
  // Inset by half the pen, so the stroke lies inside the rectangle: a 4-pixel pen covers x to x+4
  // on the left.
  painter_->drawRoundedRect(QRectF(x + half, y + half, w - 2 * half, h - 2 * half), arcW / 2.0, arcH / 2.0);
  painter_->restore();
}

void Graphics::FillOval(int x, int y, int w, int h) {
  if (!painter_ || w <= 0 || h <= 0) return;
  painter_->save();
  painter_->setRenderHint(QPainter::Antialiasing, true);
  painter_->setPen(Qt::NoPen);
  painter_->setBrush(foreColor_);
  painter_->drawEllipse(QRectF(x, y, w, h));
  painter_->restore();
}

void Graphics::DrawOval(int x, int y, int w, int h) {
  if (!painter_ || w <= 0 || h <= 0) return;
  painter_->save();
  painter_->setRenderHint(QPainter::Antialiasing, true);
  applyPen();
  const double half = qMax(penWidth_, penHeight_) / 2.0;
  painter_->drawEllipse(QRectF(x + half, y + half, w - 2 * half, h - 2 * half));
  painter_->restore();
}

void Graphics::DrawLine(int x1, int y1, int x2, int y2) {
  if (!painter_) return;
  // A one-pixel horizontal or vertical line is filled as pixels where FillThinLine allows it,
  // covering exactly the pixels from end to end; any other line is stroked.
  if (qMax(penWidth_, penHeight_) == 1 && FillThinLine(*painter_, x1, y1, x2, y2, foreColor_)) return;
  painter_->save();
  applyPen();
  painter_->drawLine(x1, y1, x2, y2);
  painter_->restore();
}

void Graphics::SetPixel(int x, int y, const QColor& c) {
  if (!painter_) return;
  painter_->fillRect(QRect(x, y, 1, 1), c);
}

void Graphics::DrawString(const QString& text, int x, int y, int wrapWidth, bool condense) {
  if (!painter_ || text.isEmpty()) return;
  painter_->save();
  const QFont f = CurrentFont();
  painter_->setFont(f);
  painter_->setPen(foreColor_);
  const QFontMetrics fm = Metrics(f);
  if (wrapWidth <= 0) {
    // y is the baseline in every branch.
    painter_->drawText(QPoint(x, y), text);
  } else if (condense) {
    // Condensed text is cut at the right with an ellipsis to fit the width.
    painter_->drawText(QPoint(x, y), fm.elidedText(text, Qt::ElideRight, wrapWidth));
  } else {
    // Wrapped: the first line's baseline at y, the next ones a line lower each.
    QTextLayout layout(text, f);
    layout.beginLayout();
    double top = 0;
    for (;;) {
      QTextLine line = layout.createLine();
      if (!line.isValid()) break;
      line.setLineWidth(wrapWidth);
      line.setPosition(QPointF(0, top));
      top += fm.lineSpacing();
    }
    layout.endLayout();
    // The layout draws from the top of its first line, so it is shifted up by the ascent to put
    // that line's baseline at y.
    layout.draw(painter_, QPointF(x, y - fm.ascent()));
  }
  painter_->restore();
}

int Graphics::StringWidth(const QString& text) const {
  return Metrics(CurrentFont()).horizontalAdvance(text);
}

int Graphics::StringHeight(const QString& text, int wrapWidth) const {
  const QFontMetrics fm = Metrics(CurrentFont());
  if (wrapWidth <= 0) return fm.height();
  // A very tall rectangle (2^20 pixels) leaves the height unbounded, so only the width makes the
  // text wrap.
  return fm.boundingRect(QRect(0, 0, wrapWidth, 1 << 20), Qt::TextWordWrap, text).height();
}

int Graphics::TextAscent() const { return Metrics(CurrentFont()).ascent(); }
int Graphics::TextHeight() const { return Metrics(CurrentFont()).height(); }

// Text is measured on the surface's own device, so a printer's or a picture's
// resolution gives the sizes that drawing there will have.
QFontMetrics Graphics::Metrics(const QFont& font) const {
  return QFontMetrics(font, painter_ ? painter_->device() : nullptr);
}

void Graphics::DrawPicture(const QImage& picture, int x, int y, int destW, int destH, int srcX, int srcY, int srcW,
                           int srcH) {
  if (!painter_ || picture.isNull()) return;
  // A negative source size runs to the picture's edge from the source origin: width 100, srcX 30
  // and srcW -1 give 70.
  if (srcW < 0) srcW = picture.width() - srcX;
  if (srcH < 0) srcH = picture.height() - srcY;
  if (srcW <= 0 || srcH <= 0) return;
  // A negative destination size keeps the source size, so the picture is drawn unscaled.
  if (destW < 0) destW = srcW;
  if (destH < 0) destH = srcH;
  if (destW == 0 || destH == 0) return;
  painter_->save();
  // Smoothing only when the picture is scaled, so unscaled copies keep their exact pixels.
  painter_->setRenderHint(QPainter::SmoothPixmapTransform, destW != srcW || destH != srcH);
  painter_->drawImage(QRect(x, y, destW, destH), picture, QRect(srcX, srcY, srcW, srcH));
  painter_->restore();
}

bool MovesByWholePixels(const QPainter& painter) {
  const QTransform toDevice = painter.deviceTransform();
  // Only a translation, or none, by whole device pixels maps integer coordinates exactly onto
  // pixel cells.
  return toDevice.type() <= QTransform::TxTranslate && toDevice.dx() == qRound(toDevice.dx()) &&
         toDevice.dy() == qRound(toDevice.dy());
}

bool FillThinLine(QPainter& painter, int x1, int y1, int x2, int y2, const QColor& colour) {
  // A slanted line, antialiasing or a transform beyond whole-pixel moves gives false, so the
  // caller strokes the line instead.
  if ((x1 != x2 && y1 != y2) || painter.testRenderHint(QPainter::Antialiasing) || !MovesByWholePixels(painter))
    return false;
  // A QRect built from two corners includes both, so (2,5)-(6,5) fills the five pixels x=2..6, in
  // either direction.
  painter.fillRect(QRect(QPoint(qMin(x1, x2), qMin(y1, y2)), QPoint(qMax(x1, x2), qMax(y1, y2))), colour);
  return true;
}

} // namespace toolkit
