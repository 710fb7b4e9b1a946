// The least that showing a select's rows can cost: the rows read with the
// sqlite3 library alone into one copy of their UTF-8 text, then the page of
// them that fits drawn once in a plain widget of a list's size, font, column
// widths and alignments, row height and headings, as the list shows them: the
// headings with a rule after each, rows in two colours in turn, a dotted line
// between columns, and each cell's text with QPainter::drawText, measured and
// cut with an ellipsis where it is wider than its room, as the list cuts it.
// SamePicture checks that the page and the list show the same pixels.
#pragma once

#include <sqlite3.h>

#include <QPainter>
#include <QWidget>
#include <QtTest/QTest>
#include <vector>

#include "PlainSqlite.h"
#include "toolkit/ListBox.h"

namespace bare {

class BarePage : public QWidget {
public:
  // `stripe` is the colour of every other row, from the first.
  BarePage(const toolkit::ListBox* like, const QColor& stripe) : stripe_(stripe) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(like->font());
    top_ = like->HeaderHeight();
    rowHeight_ = qMax(1, like->RowHeight());
    for (int c = 0; c < like->ColumnCount(); ++c) {
      widths_.push_back(like->ColumnWidth(c));
      alignments_.push_back(like->ColumnAlignment(c));
      headings_ << like->Heading(c);
    }
    resize(like->size());
    show();
    if (!QTest::qWaitForWindowExposed(this)) qWarning("The bare page was not shown.");
  }

  // The rows of `sql` in place of those shown; the page is drawn on the next paint.
  void Show(plain::Db& db, const QString& sql, const QList<QByteArray>& params = {}) {
    bytes_.clear();
    ends_.clear();
    columns_ = 0;
    if (sqlite3_stmt* stmt = db.Prepare(sql, params)) {
      columns_ = sqlite3_column_count(stmt);
      while (sqlite3_step(stmt) == SQLITE_ROW)
        for (int c = 0; c < columns_; ++c) {
          const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
          bytes_.insert(bytes_.end(), text, text + sqlite3_column_bytes(stmt, c));
          ends_.push_back(bytes_.size());
        }
      sqlite3_finalize(stmt);
    }
    update();
  }
  int Rows() const { return columns_ > 0 ? int(ends_.size()) / columns_ : 0; }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const QFontMetrics metrics = fontMetrics();
    const int ascent = metrics.ascent(), inset = 4;
    const int baseline = (rowHeight_ - metrics.height()) / 2 + ascent;
    // The headings.
    p.fillRect(0, 0, width(), top_, QColor(236, 236, 236));
    const QColor rule(192, 192, 192);
    p.setPen(Qt::black);
    for (int c = 0, left = 0; c < columns() && left < width(); left += widths_[c], ++c)
      if (widths_[c] > 0) {
        p.setClipRect(left, 0, widths_[c], top_);
        p.drawText(QPoint(left + inset, (top_ - metrics.height()) / 2 + ascent), headings_[c]);
        p.fillRect(left + widths_[c] - 1, 2, 1, top_ - 4, rule);
      }
    p.setClipping(false);
    p.fillRect(0, top_ - 1, width(), 1, rule);
    // The rows in their colours, then the lines between columns.
    const int shown = qMin(Rows(), (height() - top_ + rowHeight_ - 1) / rowHeight_);
    for (int r = 0; r < shown; ++r)
      if (r % 2 == 0) p.fillRect(0, top_ + r * rowHeight_, width(), rowHeight_, stripe_);
    p.setPen(QPen(QColor(192, 192, 192), 1, Qt::DotLine));
    for (int c = 0, right = 0; c < columns(); ++c)
      if (widths_[c] > 0 && (right += widths_[c]) <= width())
        p.drawLine(right - 1, top_, right - 1, top_ + shown * rowHeight_);
    // The texts, placed in their rooms as aligned and cut to them.
    p.setPen(Qt::black);
    for (int r = 0, y = top_; r < shown; ++r, y += rowHeight_) {
      int left = 0;
      for (int c = 0; c < columns() && left < width(); left += widths_[c], ++c) {
        if (widths_[c] <= 0) continue;
        const size_t cell = size_t(r) * columns_ + c, begin = cell == 0 ? 0 : ends_[cell - 1];
        const QString text = QString::fromUtf8(bytes_.data() + begin, qsizetype(ends_[cell] - begin));
        const int textWidth = metrics.horizontalAdvance(text);
        int x = inset;
        if (alignments_[c] == toolkit::ListBox::AlignRight) x = qMax(inset, widths_[c] - inset - textWidth);
        else if (alignments_[c] == toolkit::ListBox::AlignCenter)
          x = qMax(inset, inset + (widths_[c] - 2 * inset - textWidth) / 2);
        const int room = widths_[c] - x - inset / 2;
        if (room <= 0) continue;
        p.setClipRect(left, y, widths_[c], rowHeight_);
        p.drawText(QPoint(left + x, y + baseline),
                   textWidth > room ? metrics.elidedText(text, Qt::ElideRight, room) : text);
      }
    }
  }

private:
  int columns() const { return qMin(columns_, int(widths_.size())); }

  std::vector<char> bytes_;
  std::vector<size_t> ends_;  // where each cell's text ends in bytes_, row by row
  int columns_ = 0;
  int top_ = 0, rowHeight_ = 1;
  std::vector<int> widths_, alignments_;
  QStringList headings_;
  QColor stripe_;
};

// Whether the page shows the pixels `list` shows where both draw (the list's
// rows, headings and lines; not its scroll bars).
inline bool SamePicture(toolkit::ListBox* list, BarePage& page) {
  QWidget* shown = list->viewport();
  const QRect both = QRect(QPoint(0, 0), shown->size()).intersected(QRect(QPoint(0, 0), page.size()));
  const QImage a = shown->grab(both).toImage().convertToFormat(QImage::Format_RGB32);
  const QImage b = page.grab(both).toImage().convertToFormat(QImage::Format_RGB32);
  return !both.isEmpty() && a == b;
}

} // namespace bare
