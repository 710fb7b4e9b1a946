// Draws the program's picture files (toolbar icons, image-button faces,
// navigation icons, preference icons and bars, the pop-up cell marker and the
// About logo) and writes them into the folder given on the command line.
//
// Every icon is drawn from vector shapes in its own unit square, so the 16- and
// 32-pixel versions of a shape come from the same code. Run it again after a
// change and commit the files it writes.
#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>
#include <QtMath>

#include <functional>

namespace {

using DrawFn = std::function<void(QPainter&)>;

// One entry of the list that pictures() returns and main() renders in order. The file name's
// extension also picks the format: main() writes names ending in .jpg as JPEG on a white ground,
// and all others as PNG on transparency.
struct Picture {
  const char* file;
  int width;
  int height;
  // The drawing's own coordinate box; the painter is scaled from it to the
  // picture's size. 0 means pixel units.
  qreal unitWidth;
  // Scaling is per axis, so a unit box whose aspect differs from width x height stretches the
  // drawing. Every entry in pictures() pairs a square unit box with a square picture.
  qreal unitHeight;
  // Called once, on a painter that is already antialiased and scaled and is discarded afterwards,
  // so it may change pen, brush and transform without restoring them.
  DrawFn draw;
};

// Shared stroke colour for the swatch, factory and gear drawings.
const QColor kOutline(0x37, 0x47, 0x4f);

// Every outline uses round caps and joins, so thick strokes such as the delete cross end in
// rounded tips. The width is in the drawing's own units and scales with the picture.
QPen pen(const QColor& c, qreal w) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// The gradient lies in the painter's current space, so callers pass the same y range as the shape
// they fill; badge passes 2 and 30 for a circle spanning y 2 to 30.
QLinearGradient vertical(qreal top, qreal bottom, const QColor& a, const QColor& b) {
  QLinearGradient g(0, top, 0, bottom);
  g.setColorAt(0, a);
  g.setColorAt(1, b);
  return g;
}

// A round badge with a soft highlight: the toolbar's add and delete icons.
void badge(QPainter& p, const QColor& light, const QColor& dark) {
  p.setPen(pen(dark.darker(130), 1.2));
  p.setBrush(vertical(2, 30, light, dark));
  // Radius 14 about (16,16) leaves a 2-unit margin in the 32-unit box for the 1.2-wide outline.
  p.drawEllipse(QPointF(16, 16), 14, 14);
  p.setPen(Qt::NoPen);
  // A translucent white ellipse over the upper part gives the highlight; the pen is cleared first
  // so it has no outline.
  p.setBrush(QColor(255, 255, 255, 70));
  p.drawEllipse(QRectF(7, 4, 18, 10));
}

// Two rounded bars cross at c, each 2*arm long and thick wide, with corners a third of thick. With
// arm 8 and thick 4 at (16,16), the horizontal bar spans x 8 to 24 and y 14 to 18.
void plus(QPainter& p, QPointF c, qreal arm, qreal thick, const QColor& color) {
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  p.drawRoundedRect(QRectF(c.x() - arm, c.y() - thick / 2, 2 * arm, thick), thick / 3, thick / 3);
  p.drawRoundedRect(QRectF(c.x() - thick / 2, c.y() - arm, thick, 2 * arm), thick / 3, thick / 3);
}

// Draws the same horizontal bar as plus() without the vertical one, so the add and delete faces
// match in size.
void minus(QPainter& p, QPointF c, qreal arm, qreal thick, const QColor& color) {
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  p.drawRoundedRect(QRectF(c.x() - arm, c.y() - thick / 2, 2 * arm, thick), thick / 3, thick / 3);
}

// The 22 x 20 face of a small image button, raised or pressed.
void buttonFace(QPainter& p, bool pressed) {
  // Inset by half a pixel so the 1-pixel outline falls on whole pixels of the 22 x 20 image: 0.5
  // to 21.5 across and 0.5 to 19.5 down.
  const QRectF r(0.5, 0.5, 21, 19);
  p.setPen(pen(pressed ? QColor(0x6d, 0x6d, 0x6d) : QColor(0xa0, 0xa0, 0xa0), 1));
  // Both gradients span y 0 to 20, the full image height; the pressed face is darker overall.
  p.setBrush(pressed ? vertical(0, 20, QColor(0xa8, 0xa8, 0xa8), QColor(0xc6, 0xc6, 0xc6))
                     : vertical(0, 20, QColor(0xfd, 0xfd, 0xfd), QColor(0xe0, 0xe0, 0xe0)));
  p.drawRoundedRect(r, 3, 3);
  // Only the raised face gets the white top highlight.
  if (!pressed) {
    p.setPen(pen(QColor(255, 255, 255, 200), 1));
    p.drawLine(QPointF(3, 1.5), QPointF(19, 1.5));
  }
}

// A pencil from its tail to its tip, `w` thick.
void pencil(QPainter& p, QPointF tail, QPointF tip, qreal w, const QColor& body) {
  // The pencil is drawn along the x axis from the origin after moving to tail and rotating.
  // QLineF::angle counts counter-clockwise with y up, so it is negated for the painter's y-down
  // space.
  const QLineF line(tail, tip);
  const qreal len = line.length();
  // The sharpened wood is 1.4 times the thickness; with w 4.2 it is 5.88 units long.
  const qreal tipLen = w * 1.4;
  p.save();
  p.translate(tail);
  p.rotate(-line.angle());
  p.setPen(pen(body.darker(160), 0.8));
  p.setBrush(QColor(0xf4, 0x8f, 0xb1));
  p.drawRect(QRectF(0, -w / 2, w * 0.7, w));
  p.setBrush(body);
  // The body fills the length left between the eraser (0.7*w) and the wood: len - tipLen - 0.7*w.
  p.drawRect(QRectF(w * 0.7, -w / 2, len - tipLen - w * 0.7, w));
  QPolygonF wood;
  wood << QPointF(len - tipLen, -w / 2) << QPointF(len, 0) << QPointF(len - tipLen, w / 2);
  p.setBrush(QColor(0xff, 0xe0, 0xb2));
  p.drawPolygon(wood);
  QPolygonF lead;
  // The lead is the last 35 percent of the wood triangle. Its half width is scaled the same way
  // (0.35 * w/2 = 0.175*w), so its edges lie along the wood's.
  lead << QPointF(len - tipLen * 0.35, -w * 0.175) << QPointF(len, 0) << QPointF(len - tipLen * 0.35, w * 0.175);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x42, 0x42, 0x42));
  p.drawPolygon(lead);
  // Undoes the translate and rotate, so the caller's transform is unchanged for later shapes.
  p.restore();
}

void card(QPainter& p) {
  const QRectF r(2, 6, 28, 20);
  QPainterPath outline;
  // One path serves three times: as the white fill, as the clip and as the final stroke.
  outline.addRoundedRect(r, 2.5, 2.5);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawPath(outline);
  p.save();
  // The clip trims the header bar and the lower ellipse, which reaches y 29.5, to the card's
  // rounded edge, whose bottom is at 26.
  p.setClipPath(outline);
  p.setBrush(vertical(6, 11, QColor(0x42, 0xa5, 0xf5), QColor(0x1e, 0x88, 0xe5)));
  p.drawRect(QRectF(2, 6, 28, 5));
  p.setBrush(QColor(0x78, 0x90, 0x9c));
  p.drawEllipse(QPointF(9.5, 16.5), 3.2, 3.2);
  p.drawEllipse(QRectF(4, 20.5, 11, 9));
  p.restore();
  p.setPen(pen(QColor(0x90, 0xa4, 0xae), 1.6));
  p.drawLine(QPointF(17.5, 15), QPointF(26.5, 15));
  p.drawLine(QPointF(17.5, 18.5), QPointF(26.5, 18.5));
  p.drawLine(QPointF(17.5, 22), QPointF(23.5, 22));
  p.setPen(pen(QColor(0x54, 0x6e, 0x7a), 1.1));
  p.setBrush(Qt::NoBrush);
  // The outline is stroked last so it lies over the clipped fills.
  p.drawPath(outline);
}

void calendar(QPainter& p) {
  const QRectF page(3, 6, 23, 22);
  p.setPen(pen(QColor(0x54, 0x6e, 0x7a), 1.1));
  p.setBrush(Qt::white);
  p.drawRoundedRect(page, 2, 2);
  p.setPen(Qt::NoPen);
  p.setBrush(vertical(6, 12, QColor(0xef, 0x53, 0x50), QColor(0xc6, 0x28, 0x28)));
  QPainterPath head;
  head.addRoundedRect(QRectF(3.5, 6.5, 22, 6), 1.5, 1.5);
  p.drawPath(head);
  p.setBrush(QColor(0x45, 0x5a, 0x64));
  p.drawRoundedRect(QRectF(8, 3.5, 2.2, 5), 1, 1);
  p.drawRoundedRect(QRectF(19, 3.5, 2.2, 5), 1, 1);
  // A 3 x 4 grid of day cells, 4.6 units apart across and 4 down from (6,15). The last column ends
  // at 22.8, inside the page's right edge at 26. Only row 1, column 1 takes the other colour.
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 4; ++col) {
      const bool today = row == 1 && col == 1;
      p.setBrush(today ? QColor(0x1e, 0x88, 0xe5) : QColor(0xb0, 0xbe, 0xc5));
      p.drawRect(QRectF(6 + col * 4.6, 15 + row * 4, 3, 2.6));
    }
}

// The body is drawn first and the head over it. The white pen separates the overlapping figures
// that group() draws.
void person(QPainter& p, QPointF head, qreal r, const QRectF& body, const QColor& color) {
  p.setPen(pen(Qt::white, 1.2));
  p.setBrush(vertical(body.top(), body.bottom(), color.lighter(115), color));
  p.drawEllipse(body);
  p.setBrush(vertical(head.y() - r, head.y() + r, color.lighter(125), color));
  p.drawEllipse(head, r, r);
}

void group(QPainter& p) {
  p.save();
  // The bodies' ellipses reach y 35 and 39.5; the clip cuts them at 30 so they read as shoulders.
  p.setClipRect(QRectF(0, 0, 32, 30));
  // The back figure is drawn first so the front one covers it.
  person(p, QPointF(21.5, 10), 5, QRectF(12, 17, 19, 18), QColor(0x78, 0x90, 0x9c));
  person(p, QPointF(12, 13), 5.6, QRectF(2, 20.5, 20, 19), QColor(0x1e, 0x88, 0xe5));
  p.restore();
}

// Two arrows chasing each other round a circle.
void refresh(QPainter& p) {
  const QPointF c(16, 16);
  const qreal r = 10;
  const QColor blue(0x1e, 0x88, 0xe5);
  // Gives the point on the circle at deg, measured counter-clockwise from the right, with y
  // flipped for screen space.
  auto at = [&](qreal deg) { return QPointF(c.x() + r * qCos(qDegreesToRadians(deg)), c.y() - r * qSin(qDegreesToRadians(deg))); };
  // Two arcs half a turn apart, each sweeping 125 degrees. drawArc takes sixteenths of a degree,
  // hence the factor 16.
  for (qreal start : {30.0, 210.0}) {
    const qreal sweep = 125;
    p.setPen(pen(blue, 3.6));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), int(start * 16), int(sweep * 16));
    // Arrow head at the end of the arc, pointing along it.
    const qreal end = start + sweep;
    // The head's tip lies on the circle 14 degrees past the arc's end; the first arc ends at 155,
    // so its tip is at 169. Outer and inner lie 5 units either side of the circle along the end's
    // radius.
    const QPointF tip = at(end + 14);
    const QPointF outer(c.x() + (r + 5) * qCos(qDegreesToRadians(end)), c.y() - (r + 5) * qSin(qDegreesToRadians(end)));
    const QPointF inner(c.x() + (r - 5) * qCos(qDegreesToRadians(end)), c.y() - (r - 5) * qSin(qDegreesToRadians(end)));
    p.setPen(pen(blue, 1));
    p.setBrush(blue);
    p.drawPolygon(QPolygonF() << outer << tip << inner);
  }
}

void house(QPainter& p) {
  p.setPen(pen(QColor(0x6d, 0x4c, 0x41), 1.2));
  p.setBrush(QColor(0x8d, 0x6e, 0x63));
  // The chimney goes first so the roof, drawn last, covers its base.
  p.drawRect(QRectF(21, 6, 3.5, 7));
  p.setBrush(vertical(14, 29, QColor(0xff, 0xf8, 0xe1), QColor(0xff, 0xe0, 0xb2)));
  p.drawRect(QRectF(7, 15, 18, 13.5));
  p.setBrush(QColor(0x8d, 0x6e, 0x63));
  p.drawRect(QRectF(14, 20, 5, 8.5));
  p.setBrush(QColor(0x90, 0xca, 0xf9));
  p.drawRect(QRectF(9, 18, 3.6, 3.6));
  p.drawRect(QRectF(20.5, 18, 3, 3.6));
  QPolygonF roof;
  // The roof is drawn last so its edge covers the top of the walls at y 15.
  roof << QPointF(3, 16.5) << QPointF(16, 4) << QPointF(29, 16.5);
  p.setPen(pen(QColor(0xb7, 0x1c, 0x1c), 1.4));
  p.setBrush(vertical(4, 17, QColor(0xef, 0x53, 0x50), QColor(0xc6, 0x28, 0x28)));
  p.drawPolygon(roof);
}

// Works in pixel units on the 160 x 40 image: a gradient body, a translucent highlight over the
// top 19 rows and a darker line on the last row, y 39.
void colorBar(QPainter& p, const QColor& base) {
  p.setPen(Qt::NoPen);
  p.setBrush(vertical(0, 40, base.lighter(135), base.darker(110)));
  p.drawRect(QRectF(0, 0, 160, 40));
  p.setBrush(vertical(0, 20, QColor(255, 255, 255, 90), QColor(255, 255, 255, 25)));
  p.drawRect(QRectF(0, 0, 160, 19));
  p.setBrush(base.darker(140));
  p.drawRect(QRectF(0, 39, 160, 1));
}

// The pop-up cell marker: a small raised button with the arrows of a pop-up.
void comboMarker(QPainter& p, bool twoArrows) {
  // Paints the whole 16 x 18 ground white, which matches the white fill main() gives JPEG files.
  p.fillRect(QRectF(0, 0, 16, 18), Qt::white);
  p.setPen(pen(QColor(0xa0, 0xa0, 0xa0), 1));
  p.setBrush(vertical(1, 17, QColor(0xfa, 0xfa, 0xfa), QColor(0xd8, 0xd8, 0xd8)));
  p.drawRoundedRect(QRectF(1.5, 1.5, 13, 15), 3, 3);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x37, 0x47, 0x4f));
  // With twoArrows, an up and a down triangle are drawn stacked; otherwise a single larger down
  // triangle is drawn.
  if (twoArrows) {
    p.drawPolygon(QPolygonF() << QPointF(8, 4.5) << QPointF(11, 7.8) << QPointF(5, 7.8));
    p.drawPolygon(QPolygonF() << QPointF(5, 10.2) << QPointF(11, 10.2) << QPointF(8, 13.5));
  } else {
    p.drawPolygon(QPolygonF() << QPointF(4.5, 7.5) << QPointF(11.5, 7.5) << QPointF(8, 11.5));
  }
}

void logo(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(vertical(0, 355, QColor(0x1d, 0x5f, 0x99), QColor(0x0b, 0x2e, 0x50)));
  p.drawRect(QRectF(0, 0, 71, 355));
  // The emblem: a box seen from above the corner.
  const QPointF c(35.5, 36);
  const qreal s = 17;
  QPolygonF top, left, right;
  // Three faces of a cube around c with half-size s. The top diamond sits above c, and the left
  // and right faces meet it at c. With s 17, the emblem spans x 18.5 to 52.5 and y 19 to 53.
  top << QPointF(c.x(), c.y() - s) << QPointF(c.x() + s, c.y() - s / 2) << QPointF(c.x(), c.y()) << QPointF(c.x() - s, c.y() - s / 2);
  left << QPointF(c.x() - s, c.y() - s / 2) << QPointF(c.x(), c.y()) << QPointF(c.x(), c.y() + s) << QPointF(c.x() - s, c.y() + s / 2);
  right << QPointF(c.x(), c.y()) << QPointF(c.x() + s, c.y() - s / 2) << QPointF(c.x() + s, c.y() + s / 2) << QPointF(c.x(), c.y() + s);
  p.setPen(pen(QColor(0x0b, 0x2e, 0x50), 1));
  p.setBrush(QColor(0xff, 0xff, 0xff));
  p.drawPolygon(top);
  p.setBrush(QColor(0xbb, 0xde, 0xfb));
  p.drawPolygon(left);
  p.setBrush(QColor(0x64, 0xb5, 0xf6));
  p.drawPolygon(right);
  p.setPen(pen(QColor(255, 255, 255, 90), 1));
  // These two rules frame the vertical text between them.
  p.drawLine(QPointF(14, 72.5), QPointF(57, 72.5));
  p.drawLine(QPointF(14, 340.5), QPointF(57, 340.5));
  // The maker's name, reading upwards.
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  font.setPixelSize(30);
  font.setLetterSpacing(QFont::AbsoluteSpacing, 3);
  p.save();
  // After the move and the quarter turn counter-clockwise, the 260 x 44 rect centred on the origin
  // runs up the logo from y 76 to 336. That places the text inside the rules at 72.5 and 340.5.
  p.translate(35.5, 206);
  p.rotate(-90);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRectF(-130, -22, 260, 44), Qt::AlignCenter, QStringLiteral("KORVANTA"));
  p.restore();
}

void swatches(QPainter& p) {
  const QColor colors[] = {QColor(0x1e, 0x88, 0xe5), QColor(0xfd, 0xd8, 0x35), QColor(0xe5, 0x39, 0x35)};
  const qreal angles[] = {52, 26, 0};
  // Each card is drawn upright above a pin at (8,27), then turned by 52, 26 and 0 degrees in turn.
  // The unturned card, drawn last, lies on top.
  for (int i = 0; i < 3; ++i) {
    p.save();
    p.translate(8, 27);
    p.rotate(angles[i]);
    p.setPen(pen(kOutline, 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(-4.5, -23, 9, 26), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(colors[i]);
    p.drawRect(QRectF(-3.5, -22, 7, 15));
    p.restore();
  }
  p.setPen(pen(kOutline, 1));
  p.setBrush(QColor(0xcf, 0xd8, 0xdc));
  // The pin is drawn after all cards so it shows over them.
  p.drawEllipse(QPointF(8, 27), 1.8, 1.8);
}

void comment(QPainter& p) {
  QPainterPath bubble;
  bubble.addRoundedRect(QRectF(2.5, 4.5, 27, 18), 5, 5);
  QPainterPath tail;
  tail.moveTo(8, 21);
  tail.lineTo(7, 29);
  tail.lineTo(16, 21);
  tail.closeSubpath();
  // Uniting the tail with the rounded box gives one outline, so the stroke has no seam where they
  // join.
  bubble = bubble.united(tail);
  p.setPen(pen(QColor(0xb2, 0x87, 0x04), 1.2));
  p.setBrush(vertical(4, 29, QColor(0xff, 0xfd, 0xe7), QColor(0xff, 0xee, 0x58)));
  p.drawPath(bubble);
  p.setPen(pen(QColor(0x8d, 0x6e, 0x63), 1.6));
  p.drawLine(QPointF(8, 10), QPointF(24, 10));
  p.drawLine(QPointF(8, 13.5), QPointF(24, 13.5));
  p.drawLine(QPointF(8, 17), QPointF(19, 17));
}

void highlighter(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xff, 0xee, 0x58, 210));
  p.drawRoundedRect(QRectF(2, 23, 21, 6), 1.5, 1.5);
  // A chisel marker lying from the top right down to the stroke.
  const QLineF line(QPointF(29, 3), QPointF(12, 20));
  p.save();
  p.translate(line.p1());
  p.rotate(-line.angle());
  const qreal len = line.length();
  p.setPen(pen(QColor(0x5d, 0x40, 0x37), 0.9));
  p.setBrush(QColor(0x42, 0x42, 0x42));
  p.drawRoundedRect(QRectF(0, -4.5, 7, 9), 1.5, 1.5);
  p.setBrush(vertical(-4.5, 4.5, QColor(0xff, 0xf1, 0x76), QColor(0xfb, 0xc0, 0x2d)));
  // The body runs from 7 to len - 6, leaving the cap before it and the chisel tip after. The line
  // here is about 24 units long.
  p.drawRect(QRectF(7, -4.5, len - 13, 9));
  p.setBrush(QColor(0xf5, 0x7f, 0x17));
  p.drawPolygon(QPolygonF() << QPointF(len - 6, -4.5) << QPointF(len + 1, -1) << QPointF(len + 1, 2.5) << QPointF(len - 6, 4.5));
  p.restore();
}

void cashStack(QPainter& p) {
  for (int i = 0; i < 3; ++i) {
    // Each note sits 2.5 right and 5 up from the one before. They are drawn back to front, so the
    // last, at (7,7), lies on top.
    const QRectF note(2 + i * 2.5, 17 - i * 5, 25, 12);
    p.setPen(pen(QColor(0x2e, 0x7d, 0x32), 1.1));
    p.setBrush(vertical(note.top(), note.bottom(), QColor(0xa5, 0xd6, 0xa7), QColor(0x66, 0xbb, 0x6a)));
    p.drawRoundedRect(note, 1.5, 1.5);
    p.setPen(pen(QColor(0x43, 0xa0, 0x47), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(note.adjusted(2, 2, -2, -2), 1, 1);
    p.setBrush(QColor(0x38, 0x8e, 0x3c));
    p.setPen(Qt::NoPen);
    p.drawEllipse(note.center(), 3, 3);
  }
}

// 16-unit navigation icons.
void categories(QPainter& p) {
  const QColor colors[] = {QColor(0xe5, 0x39, 0x35), QColor(0xfd, 0xd8, 0x35), QColor(0x1e, 0x88, 0xe5), QColor(0x43, 0xa0, 0x47)};
  // A 2 x 2 grid of 6-unit squares at 1.5 and 8.5, leaving a 1-unit gap between them.
  const QPointF corners[] = {QPointF(1.5, 1.5), QPointF(8.5, 1.5), QPointF(1.5, 8.5), QPointF(8.5, 8.5)};
  for (int i = 0; i < 4; ++i) {
    p.setPen(pen(colors[i].darker(150), 1));
    p.setBrush(vertical(corners[i].y(), corners[i].y() + 6, colors[i].lighter(125), colors[i]));
    p.drawRoundedRect(QRectF(corners[i], QSizeF(6, 6)), 1.3, 1.3);
  }
}

void factory(QPainter& p) {
  QPolygonF shape;
  // One outline traces the sawtooth roof and the tall stack at x 10.5 to 13.5.
  shape << QPointF(1, 14.5) << QPointF(1, 8) << QPointF(4.5, 5.5) << QPointF(4.5, 8) << QPointF(8, 5.5) << QPointF(8, 8)
        << QPointF(10.5, 8) << QPointF(10.5, 2) << QPointF(13.5, 2) << QPointF(13.5, 14.5);
  p.setPen(pen(kOutline, 1));
  p.setBrush(vertical(2, 15, QColor(0xb0, 0xbe, 0xc5), QColor(0x78, 0x90, 0x9c)));
  p.drawPolygon(shape);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xff, 0xd5, 0x4f));
  for (qreal x : {2.5, 5.5, 8.5}) p.drawRect(QRectF(x, 10, 1.8, 1.8));
  p.setBrush(QColor(0xcf, 0xd8, 0xdc, 220));
  p.drawEllipse(QPointF(13.8, 1.2), 1.6, 1.1);
  p.setPen(pen(kOutline, 1));
  p.drawLine(QPointF(0.5, 14.5), QPointF(15.5, 14.5));
}

void locationPin(QPainter& p) {
  QPainterPath pin;
  pin.addEllipse(QPointF(8, 6), 5, 5);
  QPainterPath point;
  point.moveTo(3.6, 8.3);
  point.lineTo(8, 15);
  point.lineTo(12.4, 8.3);
  point.closeSubpath();
  // The triangle's top corners lie about 4.96 from the centre, just inside the radius of 5, so the
  // union has no notch.
  pin = pin.united(point);
  p.setPen(pen(QColor(0xb7, 0x1c, 0x1c), 1));
  p.setBrush(vertical(1, 15, QColor(0xef, 0x53, 0x50), QColor(0xc6, 0x28, 0x28)));
  p.drawPath(pin);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(8, 6), 2, 2);
}

void userDetective(QPainter& p) {
  p.setPen(pen(QColor(0x3e, 0x27, 0x23), 0.8));
  p.setBrush(vertical(12, 16, QColor(0x8d, 0x6e, 0x63), QColor(0x5d, 0x40, 0x37)));
  p.drawEllipse(QRectF(2, 11.5, 12, 9));
  p.setBrush(QColor(0xff, 0xcc, 0x80));
  p.setPen(pen(QColor(0xa1, 0x88, 0x7f), 0.8));
  p.drawEllipse(QPointF(8, 8), 3.3, 3.3);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x21, 0x21, 0x21));
  p.drawRoundedRect(QRectF(5.2, 7.3, 5.6, 1.6), 0.6, 0.6);
  p.setBrush(QColor(0x45, 0x5a, 0x64));
  p.drawRoundedRect(QRectF(5, 1, 6, 4.6), 1.2, 1.2);
  p.setBrush(QColor(0x26, 0x32, 0x38));
  // The brim is drawn last, over the crown and the face.
  p.drawEllipse(QRectF(2, 4.2, 12, 2.6));
}

void drop(QPainter& p) {
  QPainterPath d;
  d.moveTo(8, 1.2);
  d.cubicTo(8.8, 3.5, 13, 7, 13, 10);
  // After the right-hand curve reaches (13,10), a negative sweep runs clockwise from 0 to -180
  // degrees through the bottom. The mirrored curve then returns to the tip at (8,1.2).
  d.arcTo(QRectF(3, 5, 10, 10), 0, -180);
  d.cubicTo(3, 7, 7.2, 3.5, 8, 1.2);
  d.closeSubpath();
  p.setPen(pen(QColor(0x0d, 0x47, 0xa1), 1));
  p.setBrush(vertical(1, 15, QColor(0x90, 0xca, 0xf9), QColor(0x15, 0x65, 0xc0)));
  p.drawPath(d);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 170));
  p.drawEllipse(QRectF(5, 8.5, 2, 3.5));
}

void serviceStatus(QPainter& p) {
  const QPointF c(7, 7);
  p.setPen(pen(kOutline, 0.9));
  p.setBrush(QColor(0x90, 0xa4, 0xae));
  QPainterPath gear;
  gear.addEllipse(c, 4.6, 4.6);
  // Eight teeth, 45 degrees apart, each spanning 3.6 to 6.6 units out from c. Each is turned about
  // c and united into the gear; the hole is subtracted afterwards.
  for (int i = 0; i < 8; ++i) {
    QPainterPath tooth;
    tooth.addRect(QRectF(-1.3, -6.6, 2.6, 3));
    QTransform t;
    t.translate(c.x(), c.y());
    t.rotate(i * 45);
    gear = gear.united(t.map(tooth));
  }
  QPainterPath hole;
  hole.addEllipse(c, 1.8, 1.8);
  p.drawPath(gear.subtracted(hole));
  p.setPen(pen(Qt::white, 1.2));
  p.setBrush(vertical(8, 16, QColor(0x81, 0xc7, 0x84), QColor(0x2e, 0x7d, 0x32)));
  // The status dot overlaps the gear's lower right and is outlined white to stand off it.
  p.drawEllipse(QPointF(11.6, 11.6), 3.6, 3.6);
}

QList<Picture> pictures() {
  // units32 takes a pixel size, so group() yields both the 16- and 32-pixel files from one 32-unit
  // drawing; units16 fixes both size and units at 16.
  const auto units32 = [](const char* file, int size, DrawFn f) { return Picture{file, size, size, 32, 32, std::move(f)}; };
  const auto units16 = [](const char* file, DrawFn f) { return Picture{file, 16, 16, 16, 16, std::move(f)}; };
  const QColor green(0x66, 0xbb, 0x6a), greenDark(0x2e, 0x7d, 0x32);
  const QColor red(0xef, 0x53, 0x50), redDark(0xb7, 0x1c, 0x1c);
  return {
      units32("add.png", 32, [=](QPainter& p) { badge(p, green, greenDark); plus(p, {16, 16}, 8, 4, Qt::white); }),
      units32("delete.png", 32, [=](QPainter& p) {
        badge(p, red, redDark);
        p.setPen(pen(Qt::white, 4));
        p.drawLine(QPointF(11, 11), QPointF(21, 21));
        p.drawLine(QPointF(21, 11), QPointF(11, 21));
      }),
      {"deletedark.png", 22, 20, 0, 0, [](QPainter& p) { buttonFace(p, true); minus(p, {11, 10}, 5, 3, QColor(0x8e, 0x1b, 0x1b)); }},
      {"deletelite.png", 22, 20, 0, 0, [](QPainter& p) { buttonFace(p, false); minus(p, {11, 10}, 5, 3, QColor(0xd3, 0x2f, 0x2f)); }},
      {"adddark.png", 22, 20, 0, 0, [](QPainter& p) { buttonFace(p, true); plus(p, {11, 10}, 5, 3, QColor(0x1b, 0x5e, 0x20)); }},
      {"addlite.png", 22, 20, 0, 0, [](QPainter& p) { buttonFace(p, false); plus(p, {11, 10}, 5, 3, QColor(0x38, 0x8e, 0x3c)); }},
      units32("color_swatch.png", 32, swatches),
      units32("comment.png", 32, comment),
      units32("vcard_edit.png", 32, [](QPainter& p) { card(p); pencil(p, {30.5, 13}, {17, 28.5}, 4.2, QColor(0xff, 0xb3, 0x00)); }),
      units32("vcard.png", 32, card),
      {"picMacCombo.jpg", 16, 18, 0, 0, [](QPainter& p) { comboMarker(p, true); }},
      {"picWinCombo.jpg", 16, 18, 0, 0, [](QPainter& p) { comboMarker(p, false); }},
      units32("date_edit_32.png", 32, [](QPainter& p) { calendar(p); pencil(p, {31, 14}, {18, 29.5}, 4.2, QColor(0xff, 0xb3, 0x00)); }),
      {"blue_pref.png", 160, 40, 0, 0, [](QPainter& p) { colorBar(p, QColor(0x3d, 0x85, 0xc6)); }},
      {"grey_pref.png", 160, 40, 0, 0, [](QPainter& p) { colorBar(p, QColor(0x9e, 0x9e, 0x9e)); }},
      {"orange_pref.png", 160, 40, 0, 0, [](QPainter& p) { colorBar(p, QColor(0xf0, 0x8c, 0x1a)); }},
      units32("highlight_32.png", 32, highlighter),
      {"green_pref.png", 160, 40, 0, 0, [](QPainter& p) { colorBar(p, QColor(0x4c, 0xaf, 0x50)); }},
      units32("update.png", 32, refresh),
      units32("group_16.png", 16, group),
      units32("group.png", 32, group),
      units32("home_page.png", 32, house),
      {"korvanta_logo_vert.png", 71, 355, 0, 0, logo},
      units16("categories.png", categories),
      units16("factory.png", factory),
      units16("location_pin.png", locationPin),
      units16("user_detective.png", userDetective),
      units16("drop.png", drop),
      units16("service_status.png", serviceStatus),
      units32("cash_stack.png", 32, cashStack),
  };
}

// A preview of every picture, four times enlarged, on a chequered ground so that
// transparent parts show.
void writeSheet(const QList<QImage>& images, const QString& path) {
  // Lays the images out left to right at four times size in rows 1100 wide. Each row is as tall as
  // its tallest image.
  const int scale = 4, gap = 8, rowWidth = 1100;
  int x = gap, y = gap, rowHeight = 0;
  QList<QPoint> places;
  for (const QImage& img : images) {
    const int w = img.width() * scale, h = img.height() * scale;
    // Wraps when the next image would pass the right edge less the gap. A 160 x 40 bar becomes 640
    // wide, and two side by side need 8+640+8+640+8 = 1304, so the second starts a new row.
    if (x + w + gap > rowWidth) {
      x = gap;
      y += rowHeight + gap;
      rowHeight = 0;
    }
    places.append(QPoint(x, y));
    x += w + gap;
    rowHeight = qMax(rowHeight, h);
  }
  // The height comes from the last row's top plus its height and a gap.
  QImage sheet(rowWidth, y + rowHeight + gap, QImage::Format_RGB32);
  QPainter p(&sheet);
  for (int ty = 0; ty < sheet.height(); ty += 8)
    for (int tx = 0; tx < sheet.width(); tx += 8)
      p.fillRect(tx, ty, 8, 8, ((tx + ty) / 8) % 2 ? QColor(0xee, 0xee, 0xee) : QColor(0xcc, 0xcc, 0xcc));
  for (int i = 0; i < images.size(); ++i)
    p.drawImage(QRect(places[i], images[i].size() * scale), images[i]);
  p.end();
  sheet.save(path);
}

} // namespace

int main(int argc, char** argv) {
  // A QGuiApplication is needed because the logo draws text through the font system.
  QGuiApplication app(argc, argv);
  QTextStream err(stderr);
  // Accepts either exactly one folder, or a folder followed by --sheet and a path; anything else
  // exits with 2.
  if (argc != 2 && !(argc == 4 && QByteArray(argv[2]) == "--sheet")) {
    err << "usage: make_pictures <output folder> [--sheet <preview.png>]\n";
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  // The folder must already exist; it is never created.
  if (!out.exists()) {
    err << "no such folder: " << out.path() << "\n";
    return 2;
  }
  int failures = 0;
  QList<QImage> drawn;
  for (const Picture& pic : pictures()) {
    const QString file = QString::fromLatin1(pic.file);
    const bool jpeg = file.endsWith(QLatin1String(".jpg"));
    // Premultiplied ARGB lets antialiased edges blend into the transparent ground.
    QImage image(pic.width, pic.height, QImage::Format_ARGB32_Premultiplied);
    image.fill(jpeg ? Qt::white : Qt::transparent);
    {
      // The painter is scoped to this block so it ends before the image is saved or copied.
      QPainter p(&image);
      p.setRenderHint(QPainter::Antialiasing);
      p.setRenderHint(QPainter::TextAntialiasing);
      // For group_16.png the scale is 16/32 = 0.5, which halves the 32-unit drawing. Pixel-unit
      // pictures skip scaling.
      if (pic.unitWidth > 0) p.scale(pic.width / pic.unitWidth, pic.height / pic.unitHeight);
      pic.draw(p);
    }
    // JPEG carries no alpha, so the image is converted to RGB32 first and saved at quality 95.
    const bool saved = jpeg ? image.convertToFormat(QImage::Format_RGB32).save(out.filePath(file), "JPG", 95)
                            : image.save(out.filePath(file), "PNG");
    // Appended even when the save fails, so the sheet still shows every picture.
    drawn.append(image);
    // A failed write is reported and counted, and the loop goes on with the remaining pictures.
    if (!saved) {
      err << "could not write " << file << "\n";
      ++failures;
    }
  }
  if (argc == 4) writeSheet(drawn, QString::fromLocal8Bit(argv[3]));
  // Exits with 1 when any picture failed to write, even though the rest were written.
  return failures == 0 ? 0 : 1;
}
