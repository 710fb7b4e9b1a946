#include "toolkit/ShortFills.h"

#include <QPainter>
#include <QStyleOption>

namespace toolkit {

void DrawInShortBands(QPainter* painter, const QRect& rect, const std::function<void()>& draw) {
  const int bands = (rect.height() + kShortFillLines - 1) / kShortFillLines;
  if (bands <= 1 || !painter) {
    draw();
    return;
  }
  // Bands of even height; the outer ones open towards their side.
  constexpr int kFar = 1 << 20;
  const int height = (rect.height() + bands - 1) / bands;
  for (int band = 0; band < bands; ++band) {
    const int top = band == 0 ? -kFar : rect.top() + band * height;
    const int bottom = band == bands - 1 ? kFar : rect.top() + (band + 1) * height;
    painter->save();
    painter->setClipRect(QRect(-kFar, top, 2 * kFar, bottom - top), Qt::IntersectClip);
    draw();
    painter->restore();
  }
}

void ShortFillStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const {
  if (element == PE_FrameTabWidget && option)
    DrawInShortBands(painter, option->rect, [&] { QProxyStyle::drawPrimitive(element, option, painter, widget); });
  else
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

} // namespace toolkit
