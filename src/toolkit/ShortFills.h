// Qt's raster painting gives every blended fill of more than 95 spans (a
// gradient or translucent colour more than 95 scan lines tall; a line drawn
// with a thin pen, one span per pixel, more than 95 pixels long) to its
// thread pool in pieces and waits for them. For the fills of a control the
// hand-over costs more than the fill, and most on a machine whose other
// processors sleep. Tab panel frames are drawn in bands of at most 95 lines
// and vertical scroll bars in bands of at most 47, so those fills stay on the
// painting thread; every pixel comes out the same.
#pragma once

#include <QProxyStyle>
#include <functional>

class QPainter;
class QRect;

namespace toolkit {

// The tallest band a fill stays on the painting thread for.
constexpr int kShortFillLines = 95;
// The tallest band whose outlines stay on the painting thread: the two
// sides of a rectangle's outline go to the fill as one.
constexpr int kShortOutlineLines = kShortFillLines / 2;

// Calls `draw` once per band of `rect`'s height, `painter` clipped to the
// band (within any clip it has); the first and last bands reach beyond the
// rectangle, so whatever `draw` paints outside it is drawn once too.
void DrawInShortBands(QPainter* painter, const QRect& rect, const std::function<void()>& draw);

// Has `draw` paint `rect` into images of at most kShortOutlineLines lines,
// then copies them into place with `painter`, where that gives the very
// pixels `draw` would give on `painter` itself: the painter moves what it
// draws by whole pixels only, paints at full opacity over what is there and
// has no clip of its own, and `draw` leaves no pixel of `rect` translucent.
// Otherwise, or when `rect` fits one band, it draws nothing and returns
// false. What `draw` paints may change from side to side (a gradient across,
// as a vertical scroll bar's), not from top to bottom: a gradient worked out
// from another starting line can come out a shade apart. `draw` gets the
// painter to draw with, set up as `painter` is.
bool DrawOpaqueInBands(QPainter* painter, const QRect& rect, const std::function<void(QPainter*)>& draw);

// The program's style: the platform's own, with tab panel frames drawn in
// short bands, and vertical scroll bars through short bands of their own.
// (Clipped bands would not do for scroll bars: the platform style sets clips
// of its own for them, which replace a band's. Horizontal scroll bars are
// drawn as they are: cut into columns, a few of their pixels come out a
// shade apart.)
class ShortFillStyle : public QProxyStyle {
public:
  using QProxyStyle::QProxyStyle;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget = nullptr) const override;
};

} // namespace toolkit
