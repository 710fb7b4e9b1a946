// Qt's raster painting gives every blended fill (a gradient, a translucent
// colour) of more than 95 scan lines to its thread pool in pieces and waits
// for them. For the fills of a tab panel's frame the hand-over costs more
// than the fill. Drawn in bands of at most 95 lines, they stay on
// the painting thread; every pixel comes out the same.
#pragma once

#include <QProxyStyle>
#include <functional>

class QPainter;
class QRect;

namespace toolkit {

// The tallest band a fill stays on the painting thread for.
constexpr int kShortFillLines = 95;

// Calls `draw` once per band of `rect`'s height, `painter` clipped to the
// band (within any clip it has); the first and last bands reach beyond the
// rectangle, so whatever `draw` paints outside it is drawn once too.
void DrawInShortBands(QPainter* painter, const QRect& rect, const std::function<void()>& draw);

// The program's style: the platform's own, with tab panel frames drawn in
// short bands. (Scroll bars are not: the platform style sets clips of its
// own for them, which bands would undo.)
class ShortFillStyle : public QProxyStyle {
public:
  using QProxyStyle::QProxyStyle;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

} // namespace toolkit
