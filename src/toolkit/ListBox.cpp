/*
 * A hand-drawn, scrolling, multi-column list. Rows live in rows_, and the widget paints the
 * visible slots, handles the mouse and keys, and edits one cell at a time in a floating QLineEdit.
 * Each insert and removal goes through rowsInserted or removeRange, which shift the row numbers
 * the widget keeps (opening folders' insert points, the editor's row, the anchor, the last added
 * row) before relayout and repaint. Column widths come from a comma-separated text, parsed into
 * entries and turned into pixels for the viewport's width, and cached until either changes.
 * BeginFill/EndFill nest a hold counter that suppresses repaints and defers relayout, and program
 * events are signals, many carrying a handled flag that lets a slot replace the list's own
 * behaviour.
 */
#include "toolkit/ListBox.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <algorithm>
#include <optional>
#include <utility>

#include "toolkit/ControlEvents.h"
#include "toolkit/Controls.h"
#include "toolkit/Graphics.h"

namespace toolkit {

namespace {
constexpr int kIndent = 16;      // one level of a hierarchical list
constexpr int kTextInset = 4;    // text's distance from a cell's edges
constexpr int kCheckBox = 12;    // side of a cell's check box
constexpr int kResizeGrip = 3;   // half-width of a column border's grip
// Grid, heading background and unfocused selection colours are fixed here, not taken from the
// palette.
const QColor kGridColor(192, 192, 192);
const QColor kHeadingColor(236, 236, 236);
const QColor kInactiveSelection(212, 212, 212);

// The key's text as the list's KeyDown reports it: arrow keys and the other
// control keys by their character codes, anything else by its typed text.
QString keyText(const QKeyEvent* e) {
  // Arrows come as codes 28 to 31 in the order left, right, up, down, and Return and Enter both as
  // 13; keys not listed fall back to the event's typed text, which is empty for keys that type
  // nothing.
  switch (e->key()) {
  case Qt::Key_Left: return QString(QChar(28));
  case Qt::Key_Right: return QString(QChar(29));
  case Qt::Key_Up: return QString(QChar(30));
  case Qt::Key_Down: return QString(QChar(31));
  case Qt::Key_Return:
  case Qt::Key_Enter: return QString(QChar(13));
  case Qt::Key_Tab: return QString(QChar(9));
  case Qt::Key_Backspace: return QString(QChar(8));
  case Qt::Key_Delete: return QString(QChar(127));
  case Qt::Key_Escape: return QString(QChar(27));
  case Qt::Key_Home: return QString(QChar(1));
  case Qt::Key_End: return QString(QChar(4));
  case Qt::Key_PageUp: return QString(QChar(11));
  case Qt::Key_PageDown: return QString(QChar(12));
  default: return e->text();
  }
}

// A line of the grid one pixel wide, filled where a fill gives its pixels.
void drawThinGridLine(QPainter& p, int x1, int y1, int x2, int y2) {
  // FillThinLine succeeds only for a horizontal or vertical line under a whole-pixel,
  // unantialiased painter; otherwise a one-pixel pen in the grid colour draws it, and that pen
  // stays set on the painter.
  if (FillThinLine(p, x1, y1, x2, y2, kGridColor)) return;
  p.setPen(kGridColor);
  p.drawLine(x1, y1, x2, y2);
}

// Styles below GridThinDotted draw nothing. Thin solid goes through the fill path, thick solid
// uses a two-pixel pen, and thin dotted a one-pixel dot pen; any other value at or above
// GridThinDotted gets a one-pixel solid pen.
void drawGridLine(QPainter& p, int style, int x1, int y1, int x2, int y2) {
  if (style < ListBox::GridThinDotted) return;
  if (style == ListBox::GridThinSolid) return drawThinGridLine(p, x1, y1, x2, y2);
  QPen pen(kGridColor);
  pen.setWidth(style == ListBox::GridThickSolid ? 2 : 1);
  if (style == ListBox::GridThinDotted) pen.setStyle(Qt::DotLine);
  p.setPen(pen);
  p.drawLine(x1, y1, x2, y2);
}
} // namespace

ListBox::ListBox(QWidget* parent) : QAbstractScrollArea(parent) {
  setFocusPolicy(Qt::StrongFocus);
  // Tracking on both the widget and its viewport lets mouseMoveEvent see hover moves with no
  // button held, which it uses for the column-resize cursor.
  setMouseTracking(true);
  viewport()->setMouseTracking(true);
  viewport()->setAutoFillBackground(false);
  // The paint fills the whole view before the cells: nothing behind it needs
  // painting again when the rows change (the frame, its scroll bars, the window).
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // The vertical bar's values are row indices, so one step is one row; the horizontal bar's are
  // pixels, 20 per step.
  verticalScrollBar()->setSingleStep(1);
  horizontalScrollBar()->setSingleStep(20);
  setFrameShape(QFrame::StyledPanel);
  // The scroll area lays its scroll bars out again after every range change,
  // raising both, which repaints them and everything under them each time the
  // rows change. relayout() lays them out itself, only when one of them comes
  // or goes.
  for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()})
    disconnect(bar, SIGNAL(rangeChanged(int,int)), this, SLOT(_q_showOrHideScrollBars()));
}

ListBox::~ListBox() = default;

// ---- rows --------------------------------------------------------------------

void ListBox::rowsInserted(int at) {
  // Rows being added under opening folders at or after this place move down.
  if (!expanding_.isEmpty())
    for (ExpandFrame& f : expanding_)
      if (f.insertAt >= at) ++f.insertAt;
  if (editor_ && editRow_ >= at) ++editRow_;
  if (anchorRow_ >= at) ++anchorRow_;
  // lastIndex_ becomes the new row's index, which AddRow and its siblings read back as their
  // return value.
  lastIndex_ = at;
  relayout();
  // Only rows from the insertion point to the end moved, so only that range is asked to repaint;
  // refreshRows drops the request when the range is wholly out of sight.
  refreshRows(at, ListCount());
}

// Outside an ExpandRow handler new rows go at the end at depth 0. Inside one they go at the
// innermost opening folder's insert point, clamped because the handler may have removed rows.
// Example: a folder at row 5 of depth 0 gives frame {6, 1}; the first child goes to 6,
// rowsInserted moves the frame to 7, so the next child follows it.
std::pair<int, int> ListBox::addPlace() {
  if (expanding_.isEmpty()) return {ListCount(), 0};
  ExpandFrame& f = expanding_.last();
  f.insertAt = std::clamp(f.insertAt, 0, ListCount());
  return {f.insertAt, f.depth};
}

int ListBox::AddRow(const QStringList& cells) {
  const auto [at, depth] = addPlace();
  rowsInserted(rows_.Insert(at, cells, depth, false));
  return lastIndex_;
}

int ListBox::AddFolder(const QStringList& cells) {
  const auto [at, depth] = addPlace();
  rowsInserted(rows_.Insert(at, cells, depth, true));
  return lastIndex_;
}

int ListBox::AddRowUtf8(const QByteArrayView* cells, int count) {
  const auto [at, depth] = addPlace();
  rowsInserted(rows_.InsertUtf8(at, cells, count, depth, false));
  return lastIndex_;
}

void ListBox::InsertRow(int row, const QStringList& cells, int indent) {
  // Unlike the Add methods, this ignores any folder being expanded and takes the caller's row and
  // indent, a negative indent becoming 0.
  rowsInserted(rows_.Insert(row, cells, qMax(0, indent), false));
}

// Removes rows [first, end) after clamping both into the list; end is clamped to at least first,
// so a reversed range removes nothing. Example: removing 3..6 from 10 rows gives n = 3, and a kept
// index of 7 becomes 4 while one of 4 lands on 3.
void ListBox::removeRange(int first, int end) {
  first = std::clamp(first, 0, ListCount());
  end = std::clamp(end, first, ListCount());
  const int n = end - first;
  if (n == 0) return;
  // An edit in a removed row is discarded, not committed.
  if (editor_ && editRow_ >= first && editRow_ < end) cancelEditor();
  rows_.Remove(first, end);
  auto shift = [&](int& index) {
    if (index >= end) index -= n;
    else if (index >= first) index = first;
  };
  if (!expanding_.isEmpty())
    for (ExpandFrame& f : expanding_) shift(f.insertAt);
  if (editor_) shift(editRow_);
  // lastIndex_ inside the removed range becomes -1, unlike the other indices, which land on first.
  if (lastIndex_ >= end) lastIndex_ -= n;
  else if (lastIndex_ >= first) lastIndex_ = -1;
  // The anchor is dropped for any removal at or before it, even when its row only moved up; a
  // later Shift-click then finds no valid anchor and selects just the clicked row.
  if (anchorRow_ >= first) anchorRow_ = -1;
  relayout();
  refreshView();
}

void ListBox::RemoveRow(int row) {
  if (!rows_.IsValid(row)) return;
  // The removal covers the row and the rows after it up to SubtreeEnd(row).
  const int end = rows_.SubtreeEnd(row);
  // Rows moving up keep their selection: only losing a selected row is a change.
  const bool lostSelection = rows_.AnySelected(row, end);
  removeRange(row, end);
  if (lostSelection) {
    refreshView();
    Q_EMIT Change();
  }
}

void ListBox::DeleteAllRows() {
  // A snapshot of the selection taken first lets notifyIfSelectionChanged emit Change only when
  // something had been selected.
  const QVector<int> before = rows_.SelectedRows();
  cancelEditor();
  removeRange(0, ListCount());
  lastIndex_ = -1;
  anchorRow_ = -1;
  verticalScrollBar()->setValue(0);
  notifyIfSelectionChanged(before);
}

// ---- cells -------------------------------------------------------------------

QString ListBox::Cell(int row, int column) const {
  // ListRows formats the stored text with the column's format, a default-constructed one for
  // columns never given a format; a negative column gives an empty string without asking the rows.
  return column >= 0 ? rows_.Shown(row, column, columnFormat_.value(column)) : QString();
}

void ListBox::SetColumnTextFormat(int column, TextFormat format) {
  if (column < 0) return;
  // The format vector grows on demand; columns in between get the default format.
  if (columnFormat_.size() <= column) columnFormat_.resize(column + 1);
  columnFormat_[column] = format;
  refreshView();
}

void ListBox::SetCell(int row, int column, const QString& text) {
  if (!rows_.IsValid(row) || column < 0) return;
  rows_.SetText(row, column, text);
  refreshRows(row, row + 1);
}

int ListBox::FindRow(int column, const QString& text, int from) const {
  return rows_.Find(column, text, from, columnFormat_.value(column));
}

QVariant ListBox::CellTag(int row, int column) const {
  // Getters read the cell's extra record without creating it, so an untouched cell reports an
  // empty tag, type 0, unchecked, plain and alignment 0.
  const CellExtra* c = rows_.Extra(row, column);
  return c ? c->tag : QVariant();
}

void ListBox::SetCellTag(int row, int column, const QVariant& tag) {
  // Setters go through MakeExtra, which creates the record; when it returns null nothing is set or
  // repainted. Tags are not drawn, so this setter does not repaint.
  if (CellExtra* c = rows_.MakeExtra(row, column)) c->tag = tag;
}

int ListBox::CellType(int row, int column) const {
  const CellExtra* c = rows_.Extra(row, column);
  return c ? c->type : 0;
}

void ListBox::SetCellType(int row, int column, int type) {
  if (CellExtra* c = rows_.MakeExtra(row, column)) {
    // The row repaints because paintCell draws a check box for that type and textX moves the text
    // past it.
    c->type = type;
    refreshRows(row, row + 1);
  }
}

bool ListBox::CellCheck(int row, int column) const {
  const CellExtra* c = rows_.Extra(row, column);
  return c && c->check;
}

void ListBox::SetCellCheck(int row, int column, bool checked) {
  if (CellExtra* c = rows_.MakeExtra(row, column)) {
    c->check = checked;
    refreshRows(row, row + 1);
  }
}

bool ListBox::CellBold(int row, int column) const {
  const CellExtra* c = rows_.Extra(row, column);
  return c && c->bold;
}

void ListBox::SetCellBold(int row, int column, bool bold) {
  if (CellExtra* c = rows_.MakeExtra(row, column)) {
    c->bold = bold;
    refreshRows(row, row + 1);
  }
}

bool ListBox::CellItalic(int row, int column) const {
  const CellExtra* c = rows_.Extra(row, column);
  return c && c->italic;
}

void ListBox::SetCellItalic(int row, int column, bool italic) {
  if (CellExtra* c = rows_.MakeExtra(row, column)) {
    c->italic = italic;
    refreshRows(row, row + 1);
  }
}

int ListBox::CellAlignment(int row, int column) const {
  const CellExtra* c = rows_.Extra(row, column);
  return c ? c->alignment : 0;
}

void ListBox::SetCellAlignment(int row, int column, int alignment) {
  if (CellExtra* c = rows_.MakeExtra(row, column)) {
    c->alignment = alignment;
    refreshRows(row, row + 1);
  }
}

// ---- rows' own values ------------------------------------------------------------

QVariant ListBox::RowTag(int row) const { return rows_.Tag(row); }

void ListBox::SetRowTag(int row, const QVariant& tag) { rows_.SetTag(row, tag); }

QImage ListBox::RowPicture(int row) const {
  const QImage* picture = rows_.Picture(row);
  // A copy of the picture, or a null QImage when Picture gives none.
  return picture ? *picture : QImage();
}

void ListBox::SetRowPicture(int row, const QImage& picture) {
  if (!rows_.IsValid(row)) return;
  rows_.SetPicture(row, picture);
  refreshRows(row, row + 1);
}

bool ListBox::RowIsFolder(int row) const { return rows_.IsFolder(row); }
int ListBox::RowDepth(int row) const { return rows_.Depth(row); }
// A row that is not a folder is never reported expanded, whatever ListRows holds for it.
bool ListBox::Expanded(int row) const { return rows_.IsFolder(row) && rows_.Expanded(row); }

void ListBox::SetExpanded(int row, bool expanded) {
  if (!rows_.IsFolder(row) || rows_.Expanded(row) == expanded) return;
  // Expanding marks the folder and raises ExpandRow, in which the handler adds the children
  // through the Add methods; collapsing raises CollapseRow and then removes the rows below the
  // folder.
  rows_.SetExpanded(row, expanded);
  refreshView();
  if (expanded) {
    // The folder is closed, so it has no child rows yet: they go right below it.
    expanding_.append(ExpandFrame{row + 1, rows_.Depth(row) + 1});
    {
      Fill fill(this);  // the children show at once, when the handler is done
      Q_EMIT ExpandRow(row);
    }
    // Frames form a stack: a handler that expands a child folder pushes its own frame on top, and
    // addPlace always reads the last one.
    expanding_.removeLast();
    return;
  }
  // The handler runs before the children go, so it can still read them.
  Q_EMIT CollapseRow(row);
  if (!rows_.IsValid(row)) return;  // the handler took the row away
  const int end = rows_.SubtreeEnd(row);
  // Only the rows after the folder are removed, so the folder's own selection does not count as
  // lost.
  const bool lostSelection = rows_.AnySelected(row + 1, end);
  removeRange(row + 1, end);
  if (lostSelection) {
    refreshView();
    Q_EMIT Change();
  }
}

// ---- selection -----------------------------------------------------------------

void ListBox::notifyIfSelectionChanged(const QVector<int>& before) {
  const QVector<int> after = rows_.SelectedRows();
  // Whole vectors are compared, so selecting rows that were already selected emits nothing.
  if (after == before) return;
  // Only the rows that were or are now selected look different.
  if (holds_ == 0) {
    // Each row in either list that falls in a visible slot gets its strip repainted. Example: top
    // 10, row height 20, heading 24: row 12 repaints y 64 to 83. During a fill nothing repaints,
    // but Change is still emitted.
    const int top = ScrollPosition(), rh = qMax(1, RowHeight()), hh = HeaderHeight();
    for (const QVector<int>* rows : {&before, &after})
      for (int row : *rows)
        if (row >= top && row <= top + visibleRowCapacity())
          viewport()->update(QRect(0, hh + (row - top) * rh, viewport()->width(), rh));
  }
  Q_EMIT Change();
}

int ListBox::ListIndex() const { return rows_.FirstSelected(); }

void ListBox::SetListIndex(int row) {
  const QVector<int> before = rows_.SelectedRows();
  // Every selection is cleared; an invalid row such as -1 only clears, and the anchor moves only
  // with a valid row.
  rows_.ClearSelected();
  if (rows_.IsValid(row)) {
    rows_.SetSelected(row, true);
    anchorRow_ = row;
  }
  notifyIfSelectionChanged(before);
}

bool ListBox::Selected(int row) const { return rows_.Selected(row); }

void ListBox::SetSelected(int row, bool selected) {
  if (!rows_.IsValid(row)) return;
  const QVector<int> before = rows_.SelectedRows();
  // In single-selection mode selecting a row drops the others first; deselecting never touches the
  // rest.
  if (selected && selectionType_ == 0) rows_.ClearSelected();
  rows_.SetSelected(row, selected);
  if (selected) anchorRow_ = row;
  notifyIfSelectionChanged(before);
}

int ListBox::SelCount() const { return rows_.SelectedCount(); }

void ListBox::SetSelectionType(int type) {
  // Any type other than 1 means single selection, and switching to it with several rows selected
  // keeps only the first.
  selectionType_ = type == 1 ? 1 : 0;
  if (selectionType_ == 0 && SelCount() > 1) SetListIndex(ListIndex());
}

// Ctrl-click in multiple mode toggles the row; Shift-click with a valid anchor selects the span
// from anchor to row, both included, and keeps the anchor; anything else selects only the row.
// Example: anchor 3, Shift-click 7 selects 3 to 7, and a Shift-click at 1 then selects 1 to 3.
void ListBox::clickSelect(int row, Qt::KeyboardModifiers mods) {
  const QVector<int> before = rows_.SelectedRows();
  if (selectionType_ == 1 && (mods & Qt::ControlModifier)) {
    // With requiresSelection_ set, Ctrl-click will not deselect the only selected row, though the
    // anchor still moves to it.
    const bool last = rows_.Selected(row) && before.size() == 1;
    if (!(last && requiresSelection_)) rows_.SetSelected(row, !rows_.Selected(row));
    anchorRow_ = row;
  } else if (selectionType_ == 1 && (mods & Qt::ShiftModifier) && rows_.IsValid(anchorRow_)) {
    rows_.ClearSelected();
    const int lo = qMin(anchorRow_, row), hi = qMax(anchorRow_, row);
    for (int i = lo; i <= hi; ++i) rows_.SetSelected(i, true);
  } else {
    rows_.ClearSelected();
    rows_.SetSelected(row, true);
    anchorRow_ = row;
  }
  notifyIfSelectionChanged(before);
}

// ---- columns ---------------------------------------------------------------------

void ListBox::SetColumnCount(int count) {
  columnCount_ = qMax(0, count);
  // -1 drops the cached widths so computeWidths recomputes for the new column count.
  widthsFor_ = -1;
  relayout();
  refreshView();
}

void ListBox::SetColumnWidths(const QString& text) {
  widthsText_ = text;
  parseWidths();
  relayout();
  refreshView();
}

QString ListBox::ColumnWidthExpression(int column) const {
  const QStringList entries = widthsText_.split(QLatin1Char(','));
  // The raw text entry is returned, not the parsed one; a column past the entries gives an empty
  // string.
  return column >= 0 && column < entries.size() ? entries[column].trimmed() : QString();
}

void ListBox::SetColumnWidthExpression(int column, const QString& expression) {
  if (column < 0) return;
  // An empty widths text starts from no entries rather than one empty entry, and missing entries
  // are padded with empty strings. Example: an empty text and column 2 set to "50" give ",,50".
  QStringList entries = widthsText_.isEmpty() ? QStringList() : widthsText_.split(QLatin1Char(','));
  while (entries.size() <= column) entries.append(QString());
  entries[column] = expression;
  SetColumnWidths(entries.join(QLatin1Char(',')));
}

// Each entry becomes Percent ("30%"), Share ("2*", a bare "*" meaning 1) or Pixels ("120"). A
// readable negative share is raised to 0 and an unreadable one such as "x*" counts as 1; an
// unreadable percent or pixel entry, or an empty one, stays default-constructed.
void ListBox::parseWidths() {
  const QStringList entries = widthsText_.split(QLatin1Char(','));
  widthEntries_.clear();
  widthEntries_.reserve(entries.size());
  for (const QString& entry : entries) {
    const QString e = entry.trimmed();
    WidthEntry w;  // empty or unreadable: a share of one, the list decides
    bool ok = false;
    if (e.endsWith(QLatin1Char('%'))) {
      const double pct = e.chopped(1).trimmed().toDouble(&ok);
      if (ok) w = WidthEntry{WidthEntry::Percent, pct};
    } else if (e.endsWith(QLatin1Char('*'))) {
      const QString n = e.chopped(1).trimmed();
      const double share = n.isEmpty() ? 1.0 : n.toDouble(&ok);
      w = WidthEntry{WidthEntry::Share, (n.isEmpty() || ok) ? qMax(0.0, share) : 1.0};
    } else if (!e.isEmpty()) {
      const double px = e.toDouble(&ok);
      if (ok) w = WidthEntry{WidthEntry::Pixels, px};
    }
    widthEntries_.append(w);
  }
  // The cached pixel widths no longer match the entries, so they are invalidated.
  widthsFor_ = -1;
}

// Percent and pixel entries are taken first, and the pixels left over go to share columns in
// proportion to their shares, the last share column taking the rounding remainder. Example: 400 px
// with "100,1*,2*" gives 100, 100, 200; 100 px with "1*,1*,1*" gives 33, 33, 34. When fixed
// columns exceed the width the shares get 0.
QVector<int> ListBox::computeWidths(int available) const {
  if (widthsFor_ == available) return widths_;
  QVector<int> widths(columnCount_, 0);
  QVector<double> stars(columnCount_, 0.0);
  int used = 0;
  double starSum = 0;
  for (int i = 0; i < columnCount_; ++i) {
    const WidthEntry e = widthEntries_.value(i);
    if (e.Kind == WidthEntry::Percent) {
      widths[i] = qMax(0, int(available * e.Value / 100.0));
      used += widths[i];
    } else if (e.Kind == WidthEntry::Pixels) {
      widths[i] = qMax(0, int(e.Value));
      used += widths[i];
    } else {
      stars[i] = e.Value;
      starSum += e.Value;
    }
  }
  if (starSum > 0) {
    const int rest = qMax(0, available - used);
    int given = 0, lastStar = -1;
    for (int i = 0; i < columnCount_; ++i) {
      if (stars[i] <= 0) continue;
      // A column whose share is 0 or less keeps the 0 it was initialised with.
      widths[i] = int(rest * stars[i] / starSum);
      given += widths[i];
      lastStar = i;
    }
    if (lastStar >= 0) widths[lastStar] += rest - given;
  }
  widths_ = widths;
  // Cached for this width only; callers that change entries or the column count must reset
  // widthsFor_.
  widthsFor_ = available;
  return widths;
}

int ListBox::ColumnWidth(int column) const {
  if (column < 0 || column >= columnCount_) return 0;
  // Geometry queries recompute through computeWidths for the viewport's current width and are
  // cheap only while the cache holds.
  return computeWidths(viewport()->width())[column];
}

int ListBox::ColumnLeft(int column) const {
  const QVector<int> widths = computeWidths(viewport()->width());
  int x = 0;
  // A content x before horizontal scrolling; a column past the end gives the total width.
  for (int i = 0; i < column && i < widths.size(); ++i) x += widths[i];
  return x;
}

// The sum of all widths, which relayout uses for the horizontal range.
int ListBox::contentWidth() const {
  int total = 0;
  for (int w : computeWidths(viewport()->width())) total += w;
  return total;
}

int ListBox::ColumnAlignment(int column) const { return columnAlignment_.value(column, 0); }

void ListBox::SetColumnAlignment(int column, int alignment) {
  if (column < 0) return;
  if (columnAlignment_.size() <= column) columnAlignment_.resize(column + 1);
  columnAlignment_[column] = alignment;
  refreshView();
}

int ListBox::ColumnType(int column) const { return columnType_.value(column, 0); }

void ListBox::SetColumnType(int column, int type) {
  if (column < 0) return;
  if (columnType_.size() <= column) columnType_.resize(column + 1);
  columnType_[column] = type;
  refreshView();
}

int ListBox::effectiveType(int row, int column) const {
  const int t = CellType(row, column);
  // A cell type other than TypeDefault overrides the column's type.
  return t != TypeDefault ? t : ColumnType(column);
}

// ---- heading and sorting -----------------------------------------------------------

void ListBox::applyInitialValue() {
  // Only with a heading and a non-empty initial value: the first line of it, split at tabs,
  // becomes the headings. Example: "Name\tSize\nfoo" gives Name and Size.
  if (!hasHeading_ || initialValue_.isEmpty()) return;
  static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
  headings_ = initialValue_.split(lineBreak).value(0).split(QLatin1Char('\t'));
}

void ListBox::SetHasHeading(bool b) {
  hasHeading_ = b;
  applyInitialValue();
  relayout();
  refreshView();
}

void ListBox::SetInitialValue(const QString& text) {
  initialValue_ = text;
  applyInitialValue();
  refreshView();
}

QString ListBox::Heading(int column) const {
  // A negative column gives every heading joined by tabs, the same form SetHeading with a negative
  // column takes.
  if (column < 0) return headings_.join(QLatin1Char('\t'));
  return headings_.value(column);
}

void ListBox::SetHeading(int column, const QString& text) {
  if (column < 0) {
    headings_ = text.split(QLatin1Char('\t'));
  } else {
    while (headings_.size() <= column) headings_.append(QString());
    headings_[column] = text;
  }
  refreshView();
}

int ListBox::ColumnSortDirection(int column) const {
  const int d = sortDirection_.value(column, SortNone);
  // A column never given a direction, or given SortNone, reports ascending.
  return d == SortNone ? SortAscending : d;
}

void ListBox::SetColumnSortDirection(int column, int direction) {
  if (column < 0) return;
  if (sortDirection_.size() <= column) sortDirection_.resize(column + 1);
  sortDirection_[column] = direction;
}

void ListBox::SetColumnSortValue(int column, ValueReader read) {
  if (column < 0) return;
  if (columnValue_.size() <= column) columnValue_.resize(column + 1);
  columnValue_[column] = read;
}

ListRows::Order ListBox::sortOrder() const {
  // With no sort column a default Order is returned; otherwise it bundles the column, the
  // descending flag, the column's format and its value reader.
  if (sortColumn_ < 0) return {};
  return {sortColumn_, ColumnSortDirection(sortColumn_) == SortDescending, columnFormat_.value(sortColumn_),
          columnValue_.value(sortColumn_)};
}

void ListBox::Sort() {
  if (sortColumn_ < 0 || ListCount() == 0) return;
  // The editor's row and the anchor are not mapped through the sort, so the edit is dropped and
  // the anchor reset.
  cancelEditor();
  rows_.Sort(sortOrder());
  anchorRow_ = -1;
  refreshView();
}

int ListBox::SortRow(int row) {
  if (!rows_.IsValid(row) || sortColumn_ < 0) return row;
  int end = row + 1;
  // PlaceOf returns the sorted place for the row and may move end past row + 1, so that rows after
  // it move as one block.
  const int to = rows_.PlaceOf(row, sortOrder(), &end);
  if (to == row) return row;
  cancelEditor();
  rows_.Move(row, end, to);
  // Row numbers the list keeps follow the rows they name.
  auto follow = [&](int& index) {
    // MovedIndex maps each kept row number through the move; -1 stays -1.
    if (index >= 0) index = ListRows::MovedIndex(index, row, end, to);
  };
  if (!expanding_.isEmpty())
    for (ExpandFrame& f : expanding_) follow(f.insertAt);
  follow(anchorRow_);
  follow(lastIndex_);
  // Repaints from the lower start to the higher end. Example: rows 2 to 4 (end 5) moving to 8
  // repaint rows 2 to 10.
  refreshRows(qMin(row, to), qMax(end, to + (end - row)));
  return to;
}

// ---- look --------------------------------------------------------------------------

void ListBox::SetHierarchical(bool b) {
  hierarchical_ = b;
  refreshView();
}

void ListBox::SetDefaultRowHeight(int h) {
  defaultRowHeight_ = h;
  relayout();
  refreshView();
}

int ListBox::RowHeight() const {
  // A positive default row height wins; otherwise the font's height plus 4, at least 18. Example:
  // a font height of 16 gives 20.
  if (defaultRowHeight_ > 0) return defaultRowHeight_;
  return qMax(18, fontMetrics().height() + 4);
}

// Without a heading this is 0, so row slots start at y = 0.
int ListBox::HeaderHeight() const { return hasHeading_ ? qMax(20, fontMetrics().height() + 6) : 0; }

void ListBox::SetGridLinesHorizontal(int style) {
  gridH_ = style;
  refreshView();
}

void ListBox::SetGridLinesVertical(int style) {
  gridV_ = style;
  refreshView();
}

bool ListBox::Border() const { return frameShape() != QFrame::NoFrame; }
void ListBox::SetBorder(bool b) { setFrameShape(b ? QFrame::StyledPanel : QFrame::NoFrame); }

// Hidden overrides auto-hide; a shown bar is always on, or with auto-hide shown only as needed.
static Qt::ScrollBarPolicy policyFor(bool shown, bool autoHide) {
  if (!shown) return Qt::ScrollBarAlwaysOff;
  return autoHide ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOn;
}

void ListBox::SetScrollbarHorizontal(bool b) {
  scrollH_ = b;
  setHorizontalScrollBarPolicy(policyFor(scrollH_, autoHide_));
}

void ListBox::SetScrollBarVertical(bool b) {
  scrollV_ = b;
  setVerticalScrollBarPolicy(policyFor(scrollV_, autoHide_));
}

void ListBox::SetAutoHideScrollbars(bool b) {
  autoHide_ = b;
  setHorizontalScrollBarPolicy(policyFor(scrollH_, autoHide_));
  setVerticalScrollBarPolicy(policyFor(scrollV_, autoHide_));
}

// ---- filling -------------------------------------------------------------------------

void ListBox::BeginFill() {
  // Only the outermost BeginFill stops the viewport's updates; nested calls only count.
  if (holds_++ > 0) return;
  viewport()->setUpdatesEnabled(false);
}

void ListBox::EndFill() {
  // EndFill calls beyond the BeginFill calls are ignored. The last one runs a relayout deferred
  // during the hold, then turns updates back on.
  if (holds_ <= 0 || --holds_ > 0) return;
  if (relayoutHeld_) {
    relayoutHeld_ = false;
    relayout();
  }
  viewport()->setUpdatesEnabled(true);  // one repaint of the whole list
}

void ListBox::refreshView() {
  if (holds_ == 0) viewport()->update();
}

void ListBox::refreshRows(int first, int end) {
  if (holds_ > 0) return;
  // Rows out of sight are drawn when they scroll in.
  const int top = ScrollPosition();
  // Skipped when the rows end above the top slot or start below the last slot shown; otherwise the
  // whole viewport repaints, not just those rows.
  if (end <= top || first > top + visibleRowCapacity()) return;
  viewport()->update();
}

// ---- scrolling and geometry -----------------------------------------------------------

int ListBox::visibleRowCapacity() const {
  // Whole rows only. Example: viewport 200, heading 24, rows 20 gives 176 / 20 = 8.
  return qMax(0, (viewport()->height() - HeaderHeight()) / qMax(1, RowHeight()));
}

void ListBox::relayout() {
  if (holds_ > 0) {
    relayoutHeld_ = true;
    return;
  }
  // Vertical values are rows. Example: 50 rows with 8 fitting make the bar run from 0 to 42 in
  // pages of 8; the horizontal range is how far the columns overflow the viewport.
  const int capacity = visibleRowCapacity();
  QScrollBar* v = verticalScrollBar();
  QScrollBar* h = horizontalScrollBar();
  // Whether each bar could scroll before the new ranges; comparing afterwards finds a bar that
  // comes or goes.
  const bool scrolled[] = {v->maximum() > 0, h->maximum() > 0};
  v->setRange(0, qMax(0, ListCount() - capacity));
  v->setPageStep(qMax(1, capacity));
  h->setRange(0, qMax(0, contentWidth() - viewport()->width()));
  h->setPageStep(qMax(1, viewport()->width()));
  // A scroll bar shown only when needed comes or goes: the view and the bars
  // are laid out again (the margins stay as they are).
  if (scrolled[0] != (v->maximum() > 0) || scrolled[1] != (h->maximum() > 0)) setViewportMargins(viewportMargins());
}

int ListBox::ScrollPosition() const { return verticalScrollBar()->value(); }

void ListBox::SetScrollPosition(int row) {
  // relayout first so the range already allows the row; the scroll bar clamps the value into its
  // range.
  relayout();
  verticalScrollBar()->setValue(qMax(0, row));
}

void ListBox::ScrollToRow(int row) {
  if (!rows_.IsValid(row)) return;
  const int top = ScrollPosition();
  const int capacity = qMax(1, visibleRowCapacity());
  // Scrolls only as far as needed: up to put the row at the top, or down to make it the last whole
  // row. Example: top 0, capacity 8, row 12 gives top 5.
  if (row < top) SetScrollPosition(row);
  else if (row >= top + capacity) SetScrollPosition(row - capacity + 1);
}

QRect ListBox::CellBounds(int row, int column) const {
  const int h = RowHeight();
  // Viewport coordinates: a row scrolled off gives a rectangle outside the viewport, and a column
  // past the last has zero width.
  return QRect(ColumnLeft(column) - horizontalScrollBar()->value(), HeaderHeight() + (row - ScrollPosition()) * h,
               ColumnWidth(column), h);
}

// The row index under y, without checking that the row exists, or -1 in the heading. Example:
// heading 24, rows 20, scrolled to 10: y 70 gives 10 + 46 / 20 = 12.
int ListBox::slotAt(int y) const {
  const int rel = y - HeaderHeight();
  if (rel < 0) return -1;
  return ScrollPosition() + rel / qMax(1, RowHeight());
}

int ListBox::RowFromXY(int, int y) const {
  const int row = slotAt(y);
  // x is not used: every row spans the full width.
  return rows_.IsValid(row) ? row : -1;
}

int ListBox::ColumnFromXY(int x, int) const {
  const QVector<int> widths = computeWidths(viewport()->width());
  int left = -horizontalScrollBar()->value();
  for (int i = 0; i < widths.size(); ++i) {
    // Zero-width columns never match, and a point past the last column gives -1.
    if (widths[i] > 0 && x >= left && x < left + widths[i]) return i;
    left += widths[i];
  }
  return -1;
}

void ListBox::InvalidateCell(int, int) { refreshView(); }
void ListBox::Refresh() { refreshView(); }

int ListBox::resizeBorderAt(int x, int y) const {
  // Only in the heading of a resizable list: a point within kResizeGrip pixels of a column's right
  // edge returns that column.
  if (!columnsResizable_ || !hasHeading_ || y < 0 || y >= HeaderHeight()) return -1;
  const QVector<int> widths = computeWidths(viewport()->width());
  int right = -horizontalScrollBar()->value();
  for (int i = 0; i < widths.size(); ++i) {
    right += widths[i];
    if (widths[i] > 0 && qAbs(x - right) <= kResizeGrip) return i;
  }
  return -1;
}

// ---- events handed to the program ------------------------------------------------------

bool ListBox::Event_CellBackgroundPaint(Graphics& g, int row, int column) {
  // Each Event_ helper emits its signal with a flag the slot may set; a true result lets the
  // caller skip the list's own drawing or click handling, and with no slot connected it stays
  // false.
  bool handled = false;
  Q_EMIT CellBackgroundPaint(g, row, column, &handled);
  return handled;
}

bool ListBox::Event_CellTextPaint(Graphics& g, int row, int column, int x, int y) {
  bool handled = false;
  Q_EMIT CellTextPaint(g, row, column, x, y, &handled);
  return handled;
}

bool ListBox::Event_CellClick(int row, int column, int x, int y) {
  bool handled = false;
  Q_EMIT CellClick(row, column, x, y, &handled);
  return handled;
}

void ListBox::RaiseOpen() {
  // Open is raised once, on the first show.
  if (opened_) return;
  opened_ = true;
  Q_EMIT Open();
}

// ---- painting ---------------------------------------------------------------------------

int ListBox::textX(int row, int column, const QString& text, int cellWidth, const QFontMetrics& metrics) const {
  // The text's x follows the parts paintCell draws before it: in column 0 the indent and the row
  // picture, then any check box. Centre and right alignment never place text left of them.
  // Example: cell 100, x 4, text 30: centred at 4 + 62 / 2 = 35, right at 66.
  int x = kTextInset;
  if (column == 0) {
    // Example: depth 1 gives (1 + 1) * 16 + 2 = 34; each level has one indent and the triangle
    // takes the indent of its own level.
    if (hierarchical_) x = (RowDepth(row) + 1) * kIndent + 2;
    const QImage pic = RowPicture(row);
    if (!pic.isNull()) x += pic.width() + kTextInset;
  }
  if (effectiveType(row, column) == TypeCheckbox) x += kCheckBox + kTextInset;
  int align = CellAlignment(row, column);
  if (align == AlignDefault) align = ColumnAlignment(column);
  if (align != AlignCenter && align != AlignRight) return x;  // no need to measure the text
  const int tw = metrics.horizontalAdvance(text);
  if (align == AlignCenter) return qMax(x, x + (cellWidth - x - kTextInset - tw) / 2);
  if (align == AlignRight) return qMax(x, cellWidth - kTextInset - tw);
  return x;
}

// Draws one cell in its own translated, clipped coordinates: background, the list's own parts,
// text, then grid lines. Slots below the last row still get a background event and grid lines.
void ListBox::paintCell(QPainter& p, int row, int column, const QRect& r) {
  // The painter comes with the list's font (see paintEvent); the save keeps
  // whatever a handler sets to this cell.
  p.save();
  p.translate(r.topLeft());
  p.setClipRect(0, 0, r.width(), r.height());
  Graphics g(&p, r.width(), r.height());
  const bool exists = rows_.IsValid(row);
  const bool selected = rows_.Selected(row);
  // The selection shows the highlight colour while the list or its editor has focus, grey
  // otherwise.
  const bool active = hasFocus() || (editor_ && editor_->hasFocus());
  g.SetForeColor(palette().color(QPalette::Text));

  if (!Event_CellBackgroundPaint(g, row, column) && selected)
    p.fillRect(0, 0, r.width(), r.height(), active ? palette().color(QPalette::Highlight) : kInactiveSelection);
  // The colour a background handler filled with is not the text's: the text
  // starts from the list's own colour, and only the text handler changes it.
  g.SetForeColor(palette().color(QPalette::Text));

  if (exists) {
    const CellExtra* cell = rows_.Extra(row, column);
    const QString text = Cell(row, column);
    // The list's own parts of the cell: disclosure triangle, row picture, check box.
    if (column == 0 && hierarchical_ && rows_.IsFolder(row)) {
      // The triangle is centred in its level's indent slot, pointing down when expanded and right
      // when closed.
      const int cx = rows_.Depth(row) * kIndent + kIndent / 2, cy = r.height() / 2;
      QPolygon tri;
      if (rows_.Expanded(row)) tri << QPoint(cx - 4, cy - 2) << QPoint(cx + 4, cy - 2) << QPoint(cx, cy + 3);
      else tri << QPoint(cx - 2, cy - 4) << QPoint(cx - 2, cy + 4) << QPoint(cx + 3, cy);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(96, 96, 96));
      p.drawPolygon(tri);
      p.setBrush(Qt::NoBrush);
    }
    // partX steps past each part drawn the same way textX does, so the text starts after the box;
    // the two must stay in step.
    int partX = hierarchical_ && column == 0 ? (RowDepth(row) + 1) * kIndent + 2 : kTextInset;
    const QImage* picture = column == 0 ? rows_.Picture(row) : nullptr;
    if (picture) {
      const QImage& pic = *picture;
      p.drawImage(partX, (r.height() - pic.height()) / 2, pic);
      partX += pic.width() + kTextInset;
    }
    if (effectiveType(row, column) == TypeCheckbox) {
      const QRect box(partX, (r.height() - kCheckBox) / 2, kCheckBox, kCheckBox);
      p.fillRect(box, Qt::white);
      p.setPen(QColor(96, 96, 96));
      p.drawRect(box.adjusted(0, 0, -1, -1));
      if (cell && cell->check) {
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(box.left() + 2, box.center().y(), box.left() + 5, box.bottom() - 3);
        p.drawLine(box.left() + 5, box.bottom() - 3, box.right() - 2, box.top() + 2);
      }
    }
    // Bold and italic come from the cell's record; a cell without one is plain.
    g.SetBold(cell && cell->bold);
    g.SetItalic(cell && cell->italic);
    if (selected) g.SetForeColor(active ? palette().color(QPalette::HighlightedText) : palette().color(QPalette::Text));
    // When the font is the list's font in one of the four styles, the cached TextStyle gives its
    // metrics; otherwise metrics are made from the current font on each paint.
    int style = g.SurfaceStyle();
    const QFontMetrics fm = style >= 0 ? textStyle(style).metrics : QFontMetrics(g.CurrentFont());
    const int x = textX(row, column, text, r.width(), fm);
    // The line is centred vertically. Example: row 20, font height 16, ascent 12 gives a baseline
    // at 2 + 12 = 14.
    const int y = (r.height() - fm.height()) / 2 + fm.ascent();
    if (!Event_CellTextPaint(g, row, column, x, y)) {
      // Half an inset is left on the right; nothing is drawn when the text starts past it.
      const int room = r.width() - x - kTextInset / 2;
      style = g.SurfaceStyle();  // as the handler left it
      // Single-line text in a cached style takes the static-text path; other text goes through
      // DrawString, condensed onto one line with an ellipsis.
      if (room > 0 && style >= 0 && isOneLine(text)) drawPlainText(p, textStyle(style), text, x, y, room, g.ForeColor());
      else if (room > 0) g.DrawString(text, x, y, room, true);
    }
  }

  // Only the bottom and right edges are drawn, so neighbouring cells share one line.
  drawGridLine(p, gridH_, 0, r.height() - 1, r.width() - 1, r.height() - 1);
  drawGridLine(p, gridV_, r.width() - 1, 0, r.width() - 1, r.height() - 1);
  p.restore();
}

bool ListBox::isOneLine(const QString& text) {
  // A line break, tab or Unicode line or paragraph separator keeps the text off the static-text
  // path.
  for (const QChar c : text)
    if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t') || c == QChar::LineSeparator ||
        c == QChar::ParagraphSeparator)
      return false;
  return true;
}

ListBox::TextStyle& ListBox::textStyle(int style) {
  // Made on first use for each style from the widget's font and kept until a font change clears
  // it.
  std::unique_ptr<TextStyle>& made = textStyles_[style];
  if (!made) {
    const QFont f = Graphics::InStyle(font(), style);
    made.reset(new TextStyle{f, QFontMetrics(f), {}});
  }
  return *made;
}

// Keeps a prepared QStaticText for each string in each style, plus an elided copy for the last
// room it was cut to. The cache is emptied once it passes 4096 strings, so its size stays bounded.
void ListBox::drawPlainText(QPainter& p, TextStyle& style, const QString& text, int x, int y, int room,
                            const QColor& colour) {
  if (text.isEmpty()) return;
  if (style.laid.size() > 4096) style.laid.clear();
  auto it = style.laid.find(text);
  if (it == style.laid.end()) {
    LaidText laid;
    laid.whole.setText(text);
    laid.whole.setTextFormat(Qt::PlainText);
    laid.whole.prepare(QTransform(), style.font);
    it = style.laid.insert(text, laid);
  }
  const QStaticText* shown = &it->whole;
  if (it->whole.size().width() > room) {
    // Too wide: the text cut to the room with an ellipsis, kept for this room.
    if (it->cutRoom != room) {
      it->cut.setText(style.metrics.elidedText(text, Qt::ElideRight, room));
      it->cut.setTextFormat(Qt::PlainText);
      it->cut.prepare(QTransform(), style.font);
      it->cutRoom = room;
    }
    shown = &it->cut;
  }
  p.setFont(style.font);
  p.setPen(colour);
  // y is a baseline, but static text is placed by its top, so the ascent is taken off.
  p.drawStaticText(QPointF(x, y - style.metrics.ascent()), *shown);
}

// Each heading is elided to the column width less both insets and aligned like the column. The cut
// text and its offset are cached per column and rebuilt only when the text, room, height or flags
// change.
void ListBox::paintHeading(QPainter& p, const QVector<int>& widths) {
  const int hh = HeaderHeight();
  if (hh <= 0) return;
  p.fillRect(0, 0, viewport()->width(), hh, kHeadingColor);
  int left = -horizontalScrollBar()->value();
  const QFontMetrics fm(font());
  for (int i = 0; i < widths.size(); ++i) {
    const int w = widths[i];
    if (w > 0) {
      p.save();
      p.setClipRect(left, 0, w, hh);
      p.setPen(palette().color(QPalette::Text));
      const int align = ColumnAlignment(i);
      const int flags = Qt::AlignVCenter |
                        (align == AlignRight ? Qt::AlignRight : align == AlignCenter ? Qt::AlignHCenter : Qt::AlignLeft);
      // Cut to its room and placed as aligned text is placed, once for each
      // room, height and alignment.
      if (cutHeadings_.size() <= i) cutHeadings_.resize(i + 1);
      CutHeading& heading = cutHeadings_[i];
      const QRect room(0, 0, w - 2 * kTextInset, hh);
      if (heading.room != room.width() || heading.height != hh || heading.flags != flags ||
          heading.text != Heading(i)) {
        heading.text = Heading(i);
        heading.room = room.width();
        heading.height = hh;
        heading.flags = flags;
        const QString cut = fm.elidedText(heading.text, Qt::ElideRight, qMax(0, room.width()));
        heading.laid.setText(cut);
        heading.laid.setTextFormat(Qt::PlainText);
        heading.laid.prepare(QTransform(), font());
        // Where aligned text of this size starts in the room; later paints reuse the offset.
        heading.at = p.boundingRect(QRectF(room), flags, cut).topLeft();
      }
      p.drawStaticText(QPointF(left + kTextInset, 0) + heading.at, heading.laid);
      // A short separator at the column's right edge, 2 pixels below the top and 3 above the
      // bottom.
      drawThinGridLine(p, left + w - 1, 2, left + w - 1, hh - 3);
      p.restore();
    }
    left += w;
  }
  drawThinGridLine(p, 0, hh - 1, viewport()->width(), hh - 1);
}

// The dirty area is filled with the base colour. Each slot that overlaps it is painted column by
// column, skipping columns scrolled out of view, then the heading and any drop marker go on top.
void ListBox::paintEvent(QPaintEvent* event) {
  QPainter p(viewport());
  p.setFont(font());
  const QRect dirty = event->rect();
  p.fillRect(dirty, palette().color(QPalette::Base));
  const QVector<int> widths = computeWidths(viewport()->width());
  const int rh = qMax(1, RowHeight());
  const int hh = HeaderHeight();
  const int hoff = horizontalScrollBar()->value();
  const int vw = viewport()->width(), vh = viewport()->height();
  for (int slot = 0; hh + slot * rh < vh; ++slot) {
    // Rows outside the part being painted are left as they are.
    if (hh + (slot + 1) * rh <= dirty.top() || hh + slot * rh > dirty.bottom()) continue;
    const int row = ScrollPosition() + slot;
    int left = -hoff;
    for (int c = 0; c < widths.size(); ++c) {
      const int w = widths[c];
      if (w > 0 && left < vw && left + w > 0) paintCell(p, row, c, QRect(left, hh + slot * rh, w, rh));
      left += w;
    }
  }
  paintHeading(p, widths);
  // During a drag a two-pixel highlight line marks the gap above dropIndex_.
  if (dragging_ && dropIndex_ >= 0) {
    const int y = hh + (dropIndex_ - ScrollPosition()) * rh;
    p.setPen(QPen(palette().color(QPalette::Highlight), 2));
    p.drawLine(0, y, vw, y);
  }
}

void ListBox::changeEvent(QEvent* event) {
  // The cached styles and heading cuts depend on the font, so a font change drops them.
  if (event->type() == QEvent::FontChange) {
    for (auto& style : textStyles_) style.reset();
    cutHeadings_.clear();
  }
  QAbstractScrollArea::changeEvent(event);
}

void ListBox::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  relayout();
  // The editor follows its cell on resize and on scroll.
  if (editor_) editor_->setGeometry(CellBounds(editRow_, editColumn_));
}

void ListBox::scrollContentsBy(int, int) {
  if (editor_) editor_->setGeometry(CellBounds(editRow_, editColumn_));
  refreshView();
}

// ---- mouse and keys ---------------------------------------------------------------------

void ListBox::mousePressEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  // A press first commits any open edit and resets the press state. Only the left button goes on:
  // to a border resize, a MouseDown handler that takes the press, the heading, the triangle, a
  // cell handler, the check box, and last selection.
  commitEditor();
  pressed_ = true;
  pressTaken_ = false;
  pressRow_ = -1;
  dragging_ = false;
  pressPos_ = pos;
  if (event->button() != Qt::LeftButton) return;

  const int border = resizeBorderAt(pos.x(), pos.y());
  if (border >= 0) {
    resizingColumn_ = border;
    resizeStartX_ = pos.x();
    resizeStartWidths_ = computeWidths(viewport()->width());
    return;
  }
  bool taken = false;
  Q_EMIT MouseDown(pos.x(), pos.y(), &taken);
  if (taken) {
    pressTaken_ = true;
    return;
  }
  if (pos.y() < HeaderHeight()) {
    const int column = ColumnFromXY(pos.x(), pos.y());
    if (column < 0) return;
    bool handled = false;
    Q_EMIT HeaderPressed(column, &handled);
    if (handled) return;
    // Pressing the current sort column negates its direction; another column starts ascending. A
    // SortColumn slot that sets handled keeps the list from sorting itself.
    if (sortColumn_ == column) SetColumnSortDirection(column, -ColumnSortDirection(column));
    else SetColumnSortDirection(column, SortAscending);
    sortColumn_ = column;
    handled = false;
    Q_EMIT SortColumn(column, &handled);
    if (!handled) Sort();
    return;
  }

  const int row = RowFromXY(pos.x(), pos.y());
  const int column = ColumnFromXY(pos.x(), pos.y());
  if (row < 0 || column < 0) {
    // A click on empty space clears the selection unless a selection is required or Ctrl or Shift
    // is held.
    if (!requiresSelection_ && !(event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier))) SetListIndex(-1);
    return;
  }
  const QRect cell = CellBounds(row, column);
  const int cx = pos.x() - cell.left(), cy = pos.y() - cell.top();
  if (hierarchical_ && column == 0 && rows_.IsFolder(row)) {
    const int tri = rows_.Depth(row) * kIndent;
    // The same span as the triangle's slot in paintCell: depth * 16 up to the next 16.
    if (cx >= tri && cx < tri + kIndent) {
      SetExpanded(row, !rows_.Expanded(row));
      return;
    }
  }
  if (Event_CellClick(row, column, cx, cy)) return;
  if (!rows_.IsValid(row)) return;  // the handler changed the rows

  // Taken before selecting: a click on the only selected row of an editable cell opens the editor,
  // while a first click only selects.
  const bool wasOnlySelection = rows_.Selected(row) && SelCount() == 1;
  const int type = effectiveType(row, column);
  if (type == TypeCheckbox) {
    // The box's x is textX of an empty text less the box and its inset; the hit area reaches 2
    // pixels past the box on each side.
    const int boxX = textX(row, column, QString(), cell.width(), fontMetrics()) - kCheckBox - kTextInset;
    if (cx >= boxX - 2 && cx < boxX + kCheckBox + 2) {
      SetCellCheck(row, column, !CellCheck(row, column));
      Q_EMIT CellAction(row, column);
    }
  }
  // Checked again, since a CellAction slot may have changed the rows.
  if (!rows_.IsValid(row)) return;
  clickSelect(row, event->modifiers());
  pressRow_ = row;
  if (type == TypeEditable && wasOnlySelection) EditCell(row, column);
}

void ListBox::mouseMoveEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  if (resizingColumn_ >= 0) {
    QVector<int> widths = resizeStartWidths_;
    // The column becomes its starting width plus the mouse's travel, at least 4 pixels, and every
    // column is rewritten as a fixed pixel entry, so shares and percentages end here. Example: 120
    // dragged 30 to the left gives 90.
    widths[resizingColumn_] = qMax(4, resizeStartWidths_[resizingColumn_] + pos.x() - resizeStartX_);
    QStringList entries;
    for (int w : widths) entries << QString::number(w);
    widthsText_ = entries.join(QLatin1Char(','));
    parseWidths();
    relayout();
    refreshView();
    return;
  }
  if (!pressed_) {
    // With no button held only the cursor changes, over column borders.
    viewport()->setCursor(resizeBorderAt(pos.x(), pos.y()) >= 0 ? Qt::SplitHCursor : Qt::ArrowCursor);
    return;
  }
  if (pressRow_ < 0 || !enableDragReorder_) return;
  // A drag starts only once the mouse has moved the platform's drag distance from the press.
  if (!dragging_ && (pos - pressPos_).manhattanLength() < QApplication::startDragDistance()) return;
  dragging_ = true;
  const int rh = qMax(1, RowHeight());
  const int rel = pos.y() - HeaderHeight();
  // The drop index is a gap between rows, and the lower half of a row puts it below that row.
  // Example: heading 24, rows 20, top 0, y 59: rel 35, slot 1, 15 >= 10, so gap 2.
  const int slot = ScrollPosition() + (rel < 0 ? 0 : rel / rh);
  const bool lowerHalf = rel >= 0 && (rel % rh) >= rh / 2;
  dropIndex_ = std::clamp(slot + (lowerHalf ? 1 : 0), 0, ListCount());
  refreshView();
}

void ListBox::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  const bool taken = pressTaken_;
  const bool dragged = dragging_;
  const int from = pressRow_, to = dropIndex_;
  // The press state is reset before anything is emitted, so slots see a released list.
  pressed_ = false;
  pressTaken_ = false;
  dragging_ = false;
  pressRow_ = -1;
  dropIndex_ = -1;
  // A column resize ends with no MouseUp and no row move.
  if (resizingColumn_ >= 0) {
    resizingColumn_ = -1;
    return;
  }
  if (taken) Q_EMIT MouseUp(pos.x(), pos.y());
  if (dragged && rows_.IsValid(from) && to >= 0) moveRows(from, to);
  refreshView();
}

void ListBox::moveRows(int from, int to) {
  const int end = rows_.SubtreeEnd(from);
  // from heads a block up to its subtree end, and to is a gap index. A gap inside the block or at
  // its edges moves nothing.
  if (to >= from && to <= end) return;  // dropped onto itself
  const int n = end - from;
  // A gap below the block moves up by the block's size, since the block leaves. Example: block 2
  // to 3 and gap 7 give 5.
  const int newPosition = to > from ? to - n : to;
  bool handled = false;
  Q_EMIT DragReorderRows(newPosition, -1, &handled);
  // A DragReorderRows slot can take over; if the rows changed under it the move is dropped.
  if (handled || !rows_.IsValid(from) || rows_.SubtreeEnd(from) != end) return;
  cancelEditor();
  const int movedDepth = rows_.Depth(from);
  rows_.Move(from, end, newPosition);
  // Moved rows join the level they were dropped into.
  const int depth = newPosition > 0 && newPosition + n < ListCount() ? rows_.Depth(newPosition + n) : 0;
  const int delta = depth - movedDepth;
  for (int i = 0; i < n; ++i) rows_.SetDepth(newPosition + i, rows_.Depth(newPosition + i) + delta);
  anchorRow_ = -1;
  refreshView();
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  // Double-clicks on the heading are ignored; elsewhere DoubleClick carries no row, since the
  // press has already selected it.
  if (pos.y() < HeaderHeight()) return;
  Q_EMIT DoubleClick();
}

void ListBox::keyPressEvent(QKeyEvent* event) {
  // Escape while editing cancels the edit before KeyDown slots see it.
  if (editor_ && event->key() == Qt::Key_Escape) {
    cancelEditor();
    return;
  }
  bool handled = false;
  Q_EMIT KeyDown(keyText(event), &handled);
  if (handled) return;
  const int current = ListIndex();
  // Every key that moves through the rows chooses the row it lands on (with
  // or without Ctrl); from no chosen row, the arrows start at the first.
  const int page = qMax(1, visibleRowCapacity());
  std::optional<int> target;
  switch (event->key()) {
  case Qt::Key_Up: target = current < 0 ? 0 : current - 1; break;
  case Qt::Key_Down: target = current < 0 ? 0 : current + 1; break;
  case Qt::Key_PageUp: target = current < 0 ? 0 : current - page; break;
  // From no selection, PageDown lands on the last row of the first page.
  case Qt::Key_PageDown: target = current < 0 ? page - 1 : current + page; break;
  case Qt::Key_Home: target = 0; break;
  case Qt::Key_End: target = ListCount() - 1; break;
  default: break;
  }
  if (target) {
    if (ListCount() > 0) {
      // Targets are clamped into the list, so Up on row 0 stays there; an empty list ignores the
      // key.
      const int row = qBound(0, *target, ListCount() - 1);
      SetListIndex(row);
      ScrollToRow(row);
    }
    return;
  }
  switch (event->key()) {
  case Qt::Key_Left:
    // Left collapses and Right expands the selected folder; on other rows they do nothing and are
    // not passed on.
    if (RowIsFolder(current)) SetExpanded(current, false);
    return;
  case Qt::Key_Right:
    if (RowIsFolder(current)) SetExpanded(current, true);
    return;
  default:
    // Keys the list does not use go to the scroll area.
    QAbstractScrollArea::keyPressEvent(event);
  }
}

void ListBox::enterEvent(QEnterEvent* event) {
  QAbstractScrollArea::enterEvent(event);
  Q_EMIT MouseEnter();
}

void ListBox::leaveEvent(QEvent* event) {
  QAbstractScrollArea::leaveEvent(event);
  Q_EMIT MouseExit();
}

void ListBox::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  refreshView();
  Q_EMIT GotFocus();
}

void ListBox::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  refreshView();
  Q_EMIT LostFocus();
}

void ListBox::showEvent(QShowEvent* event) {
  QAbstractScrollArea::showEvent(event);
  relayout();
  // Open follows the first relayout, so its handler sees the scroll ranges already set.
  RaiseOpen();
}

// A drag that brings nothing is refused, and a drop of nothing is no drop.
void ListBox::dragEnterEvent(QDragEnterEvent* event) {
  // Drops are taken only when accepted and the data holds something HoldsData recognises.
  if (acceptDrops() && HoldsData(event->mimeData())) event->acceptProposedAction();
  else event->ignore();
}

void ListBox::dragMoveEvent(QDragMoveEvent* event) {
  if (acceptDrops() && HoldsData(event->mimeData())) event->acceptProposedAction();
  else event->ignore();
}

void ListBox::dropEvent(QDropEvent* event) {
  if (!acceptDrops() || !HoldsData(event->mimeData())) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  Q_EMIT DropObject(event->mimeData(), int(event->dropAction()));
}

// ---- editing ------------------------------------------------------------------------------

void ListBox::EditCell(int row, int column) {
  if (!rows_.IsValid(row) || column < 0 || column >= columnCount_) return;
  // Any other edit is committed first, then a frameless QLineEdit is placed over the cell as a
  // child of the viewport. editingFinished commits it; Escape, a sort, a removal or a drag reorder
  // cancel it.
  commitEditor();
  ScrollToRow(row);
  editRow_ = row;
  editColumn_ = column;
  editor_ = new QLineEdit(viewport());
  editor_->setObjectName(QStringLiteral("ListBoxCellEditor"));
  editor_->setFrame(false);
  // A cell holds one line: what the user puts in is kept on it, and the
  // cell's text as it is.
  OneLineText::Keep(editor_);
  {
    const OneLineText::StoredText asStored(editor_);
    editor_->setText(Cell(row, column));
  }
  editor_->setGeometry(CellBounds(row, column));
  editor_->show();
  editor_->setFocus();
  editor_->selectAll();
  connect(editor_, &QLineEdit::editingFinished, this, &ListBox::commitEditor);
}

void ListBox::commitEditor() {
  if (!editor_) return;
  QLineEdit* e = editor_;
  // editor_ is cleared and disconnected first, so an editingFinished fired as the editor hides or
  // loses focus cannot commit twice. Deletion is deferred because this can run from the editor's
  // own signal.
  editor_ = nullptr;
  e->disconnect(this);
  const QString text = e->text();
  e->hide();
  e->deleteLater();
  const int row = editRow_, column = editColumn_;
  editRow_ = editColumn_ = -1;
  // A row that is gone by now drops the text.
  if (!rows_.IsValid(row)) return;
  SetCell(row, column, text);
  Q_EMIT CellAction(row, column);
}

void ListBox::cancelEditor() {
  if (!editor_) return;
  QLineEdit* e = editor_;
  editor_ = nullptr;
  e->disconnect(this);
  e->hide();
  e->deleteLater();
  editRow_ = editColumn_ = -1;
  // Focus returns to the list from the removed editor.
  setFocus();
}

} // namespace toolkit
