// The rows of a list box, without the box: each row's cell texts, what a few
// cells have beside their text (a tag, a type, a check mark, an alignment,
// bold and italic), the row's tag and picture, its place in the folder tree
// (depth, folder, open) and whether it is selected.
//
// Rows count from 0. A tree is kept flat: the children of a folder are the
// rows right below it that are deeper than it. The rows know nothing of
// columns, painting or input; the list box keeps those, and adjusts its own
// row numbers (anchor, editor, rows being added under a folder) when the rows
// move.
//
// Order: Sort() sorts by one column, stably (rows that compare equal keep
// their order), a folder's children under it, each level on its own. A
// column is ordered by the texts it shows, as the user's language orders
// them (letter case aside, an accented letter among its plain one), or by a
// value its owner reads from each cell's text: a number, a date. Each row's
// key (its text, or its value) is made once per sort. Place() puts one row
// where Sort() would put it and leaves the rest as they are: a binary search
// among the rows of its level, so that a row whose text changed (or a row
// just added) in a sorted list costs a few comparisons and one move, and the
// rows end exactly as a whole Sort() would leave them.
#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>

namespace toolkit {

class ListRows {
public:
  // What a cell has beside its text; a row keeps these only once one is set.
  struct CellExtra {
    QVariant tag;
    int type = 0;
    int alignment = 0;
    bool check = false;
    bool bold = false;
    bool italic = false;
  };
  // A column may show its cells through a format: what the rows are found by
  // (and sorted by, unless they are ordered by a value) is then format(the
  // text the cell was given).
  using TextFormat = QString (*)(const QString& text);
  // Reads the value a column's cells are ordered by from the text a cell was
  // given (before any format): true, with `value` set, when the text holds
  // one. Cells that hold none go after every cell that does, in either
  // direction, and keep their order among themselves.
  using ValueReader = bool (*)(const QString& text, double* value);
  // The order Sort() and Place() keep: a column, its direction, the format
  // its cells are shown through (null: their own texts) and what they are
  // ordered by: the value `value` reads, or (null) the texts shown.
  struct Order {
    int column = -1;
    bool descending = false;
    TextFormat format = nullptr;
    ValueReader value = nullptr;
  };

  ListRows() = default;
  ListRows(const ListRows&) = default;
  ListRows& operator=(const ListRows&) = default;
  ListRows(ListRows&&) noexcept = default;
  ListRows& operator=(ListRows&&) noexcept = default;
  ~ListRows() = default;

  int Count() const { return int(rows_.size()); }
  bool IsValid(int row) const { return row >= 0 && row < Count(); }

  // ---- adding and removing ---------------------------------------------------
  // Inserts a row before `at` (at the end when at >= Count()), unselected;
  // returns its index.
  int Insert(int at, const QStringList& cells, int depth = 0, bool folder = false);
  // The same from UTF-8 texts (as a database hands them), without a text
  // object per cell on the way.
  int InsertUtf8(int at, const QByteArrayView* cells, int count, int depth = 0, bool folder = false);
  // Removes rows [first, end).
  void Remove(int first, int end);
  void Clear();
  // Moves rows [first, end) so that the first of them gets index `to`, an
  // index of the rows as they are after the move (0 to Count() - (end - first)).
  void Move(int first, int end, int to);
  // Where an index of the rows before Move(first, end, to) is after it.
  static int MovedIndex(int index, int first, int end, int to);

  // ---- texts ------------------------------------------------------------------
  // A row keeps every cell it was given; a column past them reads empty.
  int CellCount(int row) const;
  QString Text(int row, int column) const;
  QByteArrayView Utf8(int row, int column) const;
  // Sets one cell's text; a column past the row's cells adds empty cells up
  // to it.
  void SetText(int row, int column, const QString& text);
  // The text a column shows: the cell's text, through `format` when given.
  QString Shown(int row, int column, TextFormat format) const;
  // The first row from `from` on whose shown text in `column` is exactly
  // `text`; -1 when none is.
  int Find(int column, const QString& text, int from, TextFormat format) const;

  // ---- what cells and rows have beside their texts -------------------------------
  // Null when the cell has nothing beside its text.
  const CellExtra* Extra(int row, int column) const;
  // The cell's extras, made when it has none yet; null for a row or column out of range.
  CellExtra* MakeExtra(int row, int column);
  QVariant Tag(int row) const;
  void SetTag(int row, const QVariant& tag);
  // Null when the row has no picture.
  const QImage* Picture(int row) const;
  void SetPicture(int row, const QImage& picture);

  // ---- the folder tree ----------------------------------------------------------
  int Depth(int row) const { return IsValid(row) ? rows_[row].depth : 0; }
  void SetDepth(int row, int depth);
  bool IsFolder(int row) const { return IsValid(row) && rows_[row].folder; }
  bool Expanded(int row) const { return IsValid(row) && rows_[row].expanded; }
  void SetExpanded(int row, bool expanded);
  // One past the last row below `row` that is deeper than it.
  int SubtreeEnd(int row) const;

  // ---- selection flags ----------------------------------------------------------
  // The rows keep the count of selected rows and one of them at hand, so
  // that the usual cases (none, one) need no walk over every row.
  bool Selected(int row) const { return IsValid(row) && rows_[row].selected; }
  // False when the row already was so (or does not exist).
  bool SetSelected(int row, bool selected);
  void ClearSelected();
  int SelectedCount() const { return selectedCount_; }
  int FirstSelected() const;
  QVector<int> SelectedRows() const;
  bool AnySelected(int first, int end) const;

  // ---- order ----------------------------------------------------------------------
  void Sort(const Order& order);
  // Moves the row, with the rows below it that are deeper, to where Sort()
  // puts it among the rows of its level, the other rows staying in their
  // order, which must be Sort()'s (as Sort() or a Place() leaves them: every
  // row but this one in order). Among rows whose texts compare equal to its
  // own it keeps its place before or after each, as the stable Sort() would.
  // Returns the row's new index; without a sort column the row stays.
  int Place(int row, const Order& order);
  // Where Place(row, order) would move the row: the index it would have;
  // `blockEnd`, when given, gets one past the last row that moves with it.
  int PlaceOf(int row, const Order& order, int* blockEnd = nullptr) const;

private:
  // A row's cell texts kept in one block of UTF-8: the number of cells and
  // where each ends, then the texts back to back. The blocks are cut from
  // large shared chunks, each freed when the last row using it goes, so a
  // list of 100,000 rows fills and empties with a few hundred allocations.
  struct TextChunk;
  class CellTexts {
  public:
    CellTexts() = default;
    explicit CellTexts(const QStringList& cells);
    CellTexts(const QByteArrayView* cells, int count);
    CellTexts(const CellTexts& other);
    CellTexts(CellTexts&& other) noexcept;
    CellTexts& operator=(const CellTexts& other);
    CellTexts& operator=(CellTexts&& other) noexcept;
    ~CellTexts();
    int size() const;
    QString value(int column) const;
    QByteArrayView utf8(int column) const;
    void set(int column, const QString& text);

  private:
    TextChunk* chunk_ = nullptr;
    const char* block_ = nullptr;
  };
  // What few rows have: cells with more than a text, a tag, a picture. Kept
  // apart, so that a row of a long list is small to make, move and free.
  struct RowExtras {
    QVector<CellExtra> cells;
    QVariant tag;
    QImage picture;
  };
  class ExtrasPointer {
  public:
    ExtrasPointer() = default;
    ExtrasPointer(const ExtrasPointer& o) : p_(o.p_ ? std::make_unique<RowExtras>(*o.p_) : nullptr) {}
    ExtrasPointer(ExtrasPointer&&) noexcept = default;
    ExtrasPointer& operator=(const ExtrasPointer& o) {
      p_ = o.p_ ? std::make_unique<RowExtras>(*o.p_) : nullptr;
      return *this;
    }
    ExtrasPointer& operator=(ExtrasPointer&&) noexcept = default;
    const RowExtras* get() const { return p_.get(); }
    RowExtras& make() {
      if (!p_) p_ = std::make_unique<RowExtras>();
      return *p_;
    }

  private:
    std::unique_ptr<RowExtras> p_;
  };
  struct Row {
    CellTexts texts;
    ExtrasPointer extras;
    int depth = 0;
    bool folder = false;
    bool expanded = false;
    bool selected = false;
  };
  // A run of rows of one level: a row and the deeper rows below it.
  struct Block {
    int first;
    int end;
  };

  // What a row is ordered by in an order's column: the text it shows, or
  // the value read from its text.
  struct SortKey {
    QString text;
    double value = 0;
    bool hasValue = false;
  };
  // An order's comparison, with what it needs made once: each row's key, and
  // whether a row with key `a` goes before one with key `b`.
  class Comparison;

  int insert(int at, Row&& row);
  // The blocks of the level that starts at `first` and ends at `end`, as
  // Sort() cuts it: a block starts at each row no deeper than the first.
  QVector<Block> blocksOf(int first, int end) const;
  void sortLevel(int first, int end, const Comparison& compare, QVector<int>& out) const;
  // The range of the level whose blocks `row` starts one of, as Sort()
  // recurses into the levels.
  void levelOf(int row, int* first, int* end) const;

  QVector<Row> rows_;
  int deepRows_ = 0;       // rows of depth other than 0: none, and every row is a block of one level
  int selectedCount_ = 0;
  int selectedHint_ = -1;  // a selected row, when known
};

} // namespace toolkit
