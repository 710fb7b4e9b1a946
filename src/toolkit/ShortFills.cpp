/*
 * Keeps tall fills on the painting thread by splitting a control's drawing into horizontal bands.
 * DrawInShortBands repeats one drawing under a different band clip each time. DrawOpaqueInBands
 * renders each band into its own image, checks that every pixel is opaque, and only then copies
 * the images onto the real painter. ShortFillStyle sends tab panel frames through the first and
 * whole-widget vertical scroll bars through the second, and uses the platform style's plain
 * drawing whenever the banded path declines.
 */
#include "toolkit/ShortFills.h"

#include "toolkit/Graphics.h"

#include <QImage>
#include <QPainter>
#include <QStyleOption>
#include <QVarLengthArray>
#include <QWidget>

namespace toolkit {

void DrawInShortBands(QPainter* painter, const QRect& rect, const std::function<void()>& draw) {
  // The count rounds up: a 200-line rectangle gives (200 + 94) / 95 = 3 bands.
  const int bands = (rect.height() + kShortFillLines - 1) / kShortFillLines;
  if (bands <= 1 || !painter) {
    draw();
    return;
  }
  // Bands of even height; the outer ones open towards their side.
  constexpr int kFar = 1 << 20;
  // The band height also rounds up so the bands cover the whole rectangle: 200 lines over 3 bands
  // gives 67, so the bands clip 67, 67 and the remaining 66 lines.
  const int height = (rect.height() + bands - 1) / bands;
  for (int band = 0; band < bands; ++band) {
    const int top = band == 0 ? -kFar : rect.top() + band * height;
    const int bottom = band == bands - 1 ? kFar : rect.top() + (band + 1) * height;
    // Saving and restoring around each band stops one band's clip from narrowing the next, because
    // IntersectClip combines with whatever clip is already set.
    painter->save();
    painter->setClipRect(QRect(-kFar, top, 2 * kFar, bottom - top), Qt::IntersectClip);
    draw();
    painter->restore();
  }
}

namespace {

bool Opaque(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(line[x]) != 255) return false;
  }
  return true;
}

} // namespace

bool DrawOpaqueInBands(QPainter* painter, const QRect& rect, const std::function<void(QPainter*)>& draw) {
  if (!painter || !painter->isActive() || rect.height() <= kShortOutlineLines || rect.width() <= 0) return false;
  // A copied pixel is the drawn pixel only where the painter maps pixels
  // onto pixels and lays a copy over what is there unchanged.
  if (!MovesByWholePixels(*painter)) return false;
  if (painter->opacity() != 1.0 || painter->compositionMode() != QPainter::CompositionMode_SourceOver ||
      painter->hasClipping())
    return false;

  const int bands = (rect.height() + kShortOutlineLines - 1) / kShortOutlineLines;
  // For 100 lines this gives 3 bands of (100 + 2) / 3 = 34 lines; the intersection with rect trims
  // the last one to 32.
  const int height = (rect.height() + bands - 1) / bands;
  // Every band is rendered and checked before any is copied, so a false return leaves the painter
  // untouched and the caller can still draw normally.
  QVarLengthArray<std::pair<QRect, QImage>, 16> drawn;
  for (int band = 0; band < bands; ++band) {
    const QRect piece = QRect(rect.left(), rect.top() + band * height, rect.width(), height) & rect;
    QImage image(piece.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    // Shifting by the piece's corner lets draw use the same coordinates it would use on painter.
    p.translate(-piece.topLeft());
    p.setRenderHints(painter->renderHints());
    p.setFont(painter->font());
    p.setPen(painter->pen());
    p.setBrush(painter->brush());
    p.setBrushOrigin(painter->brushOrigin());
    p.setBackground(painter->background());
    p.setBackgroundMode(painter->backgroundMode());
    p.setLayoutDirection(painter->layoutDirection());
    draw(&p);
    p.end();
    // A single translucent pixel would blend with what the painter already holds once copied, so
    // the whole banded attempt is dropped.
    if (!Opaque(image)) return false;
    drawn.append({piece, std::move(image)});
  }
  for (const auto& [piece, image] : drawn) painter->drawImage(piece.topLeft(), image);
  return true;
}

void ShortFillStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const {
  if (element == PE_FrameTabWidget && option)
    DrawInShortBands(painter, option->rect, [&] { QProxyStyle::drawPrimitive(element, option, painter, widget); });
  else
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ShortFillStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                        const QWidget* widget) const {
  // A vertical scroll bar drawn as its own widget: whatever the platform
  // style paints beyond the bar is clipped away by the widget either way.
  if (control == CC_ScrollBar && widget)
    if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        bar && bar->orientation == Qt::Vertical && bar->rect == widget->rect() &&
        DrawOpaqueInBands(painter, bar->rect,
                          [&](QPainter* p) { QProxyStyle::drawComplexControl(control, option, p, widget); }))
      return;
  // Reached for every other control and whenever DrawOpaqueInBands declined; since it drew nothing
  // then, the bar is never painted twice.
  QProxyStyle::drawComplexControl(control, option, painter, widget);
}

} // namespace toolkit
