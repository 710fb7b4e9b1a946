#include "toolkit/ListRows.h"

#include <QCollator>
#include <QLocale>
#include <QVarLengthArray>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace toolkit {

// ---- a row's texts ----------------------------------------------------------------

namespace {
constexpr qsizetype kWord = sizeof(qint32);
constexpr qsizetype kChunkSize = 64 * 1024;

qint32 wordAt(const char* at) {
  qint32 v;
  std::memcpy(&v, at, kWord);
  return v;
}
} // namespace

// A piece of memory the blocks of rows are cut from, one after the other;
// it goes when nothing uses it. List boxes live in the program's one GUI
// thread, so the count needs no lock.
struct ListRows::TextChunk {
  int uses = 0;
  qsizetype used = 0;
  qsizetype capacity = 0;
  char* data() { return reinterpret_cast<char*>(this + 1); }

  // Chunks of the usual size that nothing uses any more are kept for the next
  // rows, up to 16 MB: a list emptied and filled again reuses them
  // instead of handing its memory back and faulting it in once more.
  static constexpr int kKeptChunks = 256;
  static inline TextChunk* kept[kKeptChunks];
  static inline int keptCount = 0;

  static void release(TextChunk* chunk) {
    if (!chunk || --chunk->uses > 0) return;
    if (chunk->capacity == kChunkSize && keptCount < kKeptChunks) kept[keptCount++] = chunk;
    else std::free(chunk);
  }
  // Room for `bytes` (aligned for the block's counts), in the chunk being
  // filled or a new one; the chunk gets one more use.
  static char* allocate(qsizetype bytes, TextChunk** chunk) {
    static TextChunk* filling = nullptr;  // has a use of its own while filling
    bytes = (bytes + kWord - 1) / kWord * kWord;
    if (!filling || filling->capacity - filling->used < bytes) {
      release(filling);
      const qsizetype capacity = std::max(kChunkSize, bytes);
      if (capacity == kChunkSize && keptCount > 0) filling = kept[--keptCount];
      else filling = static_cast<TextChunk*>(std::malloc(sizeof(TextChunk) + size_t(capacity)));
      if (!filling) qFatal("Out of memory for a list's texts");
      *filling = TextChunk{1, 0, capacity};
    }
    char* at = filling->data() + filling->used;
    filling->used += bytes;
    ++filling->uses;
    *chunk = filling;
    return at;
  }
};

ListRows::CellTexts::CellTexts(const QByteArrayView* cells, int count) {
  if (count <= 0) return;
  qsizetype bytes = 0;
  for (int i = 0; i < count; ++i) bytes += cells[i].size();
  const qsizetype head = kWord * (count + 1);
  char* d = TextChunk::allocate(head + bytes, &chunk_);
  block_ = d;
  const qint32 n = count;
  std::memcpy(d, &n, kWord);
  qint32 end = 0;
  for (int i = 0; i < count; ++i) {
    if (!cells[i].isEmpty()) std::memcpy(d + head + end, cells[i].data(), size_t(cells[i].size()));
    end += qint32(cells[i].size());
    std::memcpy(d + kWord * (i + 1), &end, kWord);
  }
}

ListRows::CellTexts::CellTexts(const QStringList& cells) {
  QVarLengthArray<QByteArray, 24> utf8;
  QVarLengthArray<QByteArrayView, 24> views;
  for (const QString& cell : cells) utf8.append(cell.toUtf8());
  for (const QByteArray& cell : utf8) views.append(cell);
  *this = CellTexts(views.constData(), int(views.size()));
}

// A copy shares the block, which never changes: set() makes a new one.
ListRows::CellTexts::CellTexts(const CellTexts& other) : chunk_(other.chunk_), block_(other.block_) {
  if (chunk_) ++chunk_->uses;
}

ListRows::CellTexts::CellTexts(CellTexts&& other) noexcept
    : chunk_(std::exchange(other.chunk_, nullptr)), block_(std::exchange(other.block_, nullptr)) {}

ListRows::CellTexts& ListRows::CellTexts::operator=(const CellTexts& other) {
  if (this != &other) *this = CellTexts(other);
  return *this;
}

ListRows::CellTexts& ListRows::CellTexts::operator=(CellTexts&& other) noexcept {
  if (this != &other) {
    TextChunk::release(chunk_);
    chunk_ = std::exchange(other.chunk_, nullptr);
    block_ = std::exchange(other.block_, nullptr);
  }
  return *this;
}

ListRows::CellTexts::~CellTexts() { TextChunk::release(chunk_); }

int ListRows::CellTexts::size() const { return block_ ? wordAt(block_) : 0; }

QByteArrayView ListRows::CellTexts::utf8(int column) const {
  const int n = size();
  if (column < 0 || column >= n) return {};
  const char* d = block_;
  const qint32 start = column == 0 ? 0 : wordAt(d + kWord * column);
  const qint32 end = wordAt(d + kWord * (column + 1));
  return QByteArrayView(d + kWord * (n + 1) + start, end - start);
}

QString ListRows::CellTexts::value(int column) const {
  if (column < 0 || column >= size()) return QString();
  return QString::fromUtf8(utf8(column));
}

void ListRows::CellTexts::set(int column, const QString& text) {
  if (column < 0) return;
  const QByteArray bytes = text.toUtf8();
  const int n = qMax(size(), column + 1);
  QVarLengthArray<QByteArrayView, 24> views(n);
  for (int i = 0; i < n; ++i) views[i] = i == column ? QByteArrayView(bytes) : utf8(i);
  *this = CellTexts(views.constData(), n);  // the views read the old block, which lives until here
}

// ---- adding and removing -----------------------------------------------------------

int ListRows::insert(int at, Row&& row) {
  at = std::clamp(at, 0, Count());
  if (row.depth != 0) ++deepRows_;
  if (selectedHint_ >= at) ++selectedHint_;
  const bool selected = row.selected;
  if (at == Count()) rows_.append(std::move(row));
  else rows_.insert(at, std::move(row));
  if (selected) ++selectedCount_, selectedHint_ = at;
  return at;
}

int ListRows::Insert(int at, const QStringList& cells, int depth, bool folder) {
  Row row;
  row.texts = CellTexts(cells);
  row.depth = qMax(0, depth);
  row.folder = folder;
  return insert(at, std::move(row));
}

int ListRows::InsertUtf8(int at, const QByteArrayView* cells, int count, int depth, bool folder) {
  Row row;
  row.texts = CellTexts(cells, count);
  row.depth = qMax(0, depth);
  row.folder = folder;
  return insert(at, std::move(row));
}

void ListRows::Remove(int first, int end) {
  first = std::clamp(first, 0, Count());
  end = std::clamp(end, first, Count());
  const int n = end - first;
  if (n == 0) return;
  if (n == Count()) return Clear();
  if (selectedCount_ > 0 || deepRows_ > 0) {
    for (int i = first; i < end; ++i) {
      if (rows_[i].selected) --selectedCount_;
      if (rows_[i].depth != 0) --deepRows_;
    }
  }
  if (selectedHint_ >= end) selectedHint_ -= n;
  else if (selectedHint_ >= first) selectedHint_ = -1;
  rows_.remove(first, n);
}

void ListRows::Clear() {
  rows_.clear();
  deepRows_ = 0;
  selectedCount_ = 0;
  selectedHint_ = -1;
}

int ListRows::MovedIndex(int index, int first, int end, int to) {
  if (index >= first && index < end) return to + (index - first);
  // Among the rows that stay: those before `to` keep their place, the
  // others follow the moved ones.
  const int kept = index < first ? index : index - (end - first);
  return kept < to ? kept : kept + (end - first);
}

void ListRows::Move(int first, int end, int to) {
  first = std::clamp(first, 0, Count());
  end = std::clamp(end, first, Count());
  const int n = end - first;
  to = std::clamp(to, 0, Count() - n);
  if (n == 0 || to == first) return;
  const auto rows = rows_.begin();
  if (to < first) std::rotate(rows + to, rows + first, rows + end);
  else std::rotate(rows + first, rows + end, rows + to + n);
  if (selectedHint_ >= 0) selectedHint_ = MovedIndex(selectedHint_, first, end, to);
}

// ---- texts ------------------------------------------------------------------------

int ListRows::CellCount(int row) const { return IsValid(row) ? rows_[row].texts.size() : 0; }

QString ListRows::Text(int row, int column) const {
  return IsValid(row) ? rows_[row].texts.value(column) : QString();
}

QByteArrayView ListRows::Utf8(int row, int column) const {
  return IsValid(row) ? rows_[row].texts.utf8(column) : QByteArrayView();
}

void ListRows::SetText(int row, int column, const QString& text) {
  if (IsValid(row) && column >= 0) rows_[row].texts.set(column, text);
}

QString ListRows::Shown(int row, int column, TextFormat format) const {
  if (!IsValid(row)) return QString();
  return format ? format(rows_[row].texts.value(column)) : rows_[row].texts.value(column);
}

int ListRows::Find(int column, const QString& text, int from, TextFormat format) const {
  if (column < 0) return -1;
  if (format) {
    for (int row = qMax(0, from); row < Count(); ++row)
      if (Shown(row, column, format) == text) return row;
    return -1;
  }
  // The texts compared as they are kept, none of them made into a string.
  const QByteArray wanted = text.toUtf8();
  for (int row = qMax(0, from); row < Count(); ++row)
    if (rows_[row].texts.utf8(column) == QByteArrayView(wanted)) return row;
  return -1;
}

// ---- what cells and rows have beside their texts --------------------------------------

const ListRows::CellExtra* ListRows::Extra(int row, int column) const {
  if (!IsValid(row) || column < 0) return nullptr;
  const RowExtras* extras = rows_[row].extras.get();
  if (!extras || column >= extras->cells.size()) return nullptr;
  return &extras->cells[column];
}

ListRows::CellExtra* ListRows::MakeExtra(int row, int column) {
  if (!IsValid(row) || column < 0) return nullptr;
  QVector<CellExtra>& cells = rows_[row].extras.make().cells;
  if (column >= cells.size()) cells.resize(column + 1);
  return &cells[column];
}

QVariant ListRows::Tag(int row) const {
  const RowExtras* extras = IsValid(row) ? rows_[row].extras.get() : nullptr;
  return extras ? extras->tag : QVariant();
}

void ListRows::SetTag(int row, const QVariant& tag) {
  if (IsValid(row)) rows_[row].extras.make().tag = tag;
}

const QImage* ListRows::Picture(int row) const {
  const RowExtras* extras = IsValid(row) ? rows_[row].extras.get() : nullptr;
  return extras && !extras->picture.isNull() ? &extras->picture : nullptr;
}

void ListRows::SetPicture(int row, const QImage& picture) {
  if (IsValid(row)) rows_[row].extras.make().picture = picture;
}

// ---- the folder tree --------------------------------------------------------------------

void ListRows::SetDepth(int row, int depth) {
  if (!IsValid(row)) return;
  depth = qMax(0, depth);
  int& now = rows_[row].depth;
  deepRows_ += (depth != 0) - (now != 0);
  now = depth;
}

void ListRows::SetExpanded(int row, bool expanded) {
  if (IsValid(row)) rows_[row].expanded = expanded;
}

int ListRows::SubtreeEnd(int row) const {
  if (!IsValid(row)) return row;
  int e = row + 1;
  while (e < Count() && rows_[e].depth > rows_[row].depth) ++e;
  return e;
}

// ---- selection flags ------------------------------------------------------------------------

bool ListRows::SetSelected(int row, bool selected) {
  if (!IsValid(row)) return false;
  Row& r = rows_[row];
  if (r.selected == selected) return false;
  r.selected = selected;
  selectedCount_ += selected ? 1 : -1;
  if (selected) selectedHint_ = row;
  else if (selectedHint_ == row) selectedHint_ = -1;
  return true;
}

void ListRows::ClearSelected() {
  if (selectedCount_ == 0) return;
  if (selectedCount_ == 1 && Selected(selectedHint_)) {
    rows_[selectedHint_].selected = false;
  } else {
    for (Row& r : rows_) r.selected = false;
  }
  selectedCount_ = 0;
  selectedHint_ = -1;
}

int ListRows::FirstSelected() const {
  if (selectedCount_ == 0) return -1;
  if (selectedCount_ == 1 && Selected(selectedHint_)) return selectedHint_;
  for (int i = 0; i < Count(); ++i)
    if (rows_[i].selected) return i;
  return -1;
}

QVector<int> ListRows::SelectedRows() const {
  // The usual cases, no row or one known row, without a walk over every row.
  if (selectedCount_ == 0) return {};
  if (selectedCount_ == 1 && Selected(selectedHint_)) return {selectedHint_};
  QVector<int> out;
  for (int i = 0; i < Count() && out.size() < selectedCount_; ++i)
    if (rows_[i].selected) out.append(i);
  return out;
}

bool ListRows::AnySelected(int first, int end) const {
  if (selectedCount_ == 0) return false;
  for (int i = qMax(0, first); i < end && i < Count(); ++i)
    if (rows_[i].selected) return true;
  return false;
}

// ---- order ----------------------------------------------------------------------------------

namespace {

// The collator of the user's language, made again only when the language
// changes. Texts equal but for letter case compare equal, so that they keep
// their order. The C locale orders by character codes, which puts every
// accented letter after "z": a list there is ordered as English orders it.
const QCollator& UserCollator() {
  static QString madeFor;
  static QCollator collator;
  QLocale locale;
  if (locale.language() == QLocale::C) locale = QLocale(QLocale::English, QLocale::UnitedStates);
  if (locale.name() != madeFor) {
    collator = QCollator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    madeFor = locale.name();
  }
  return collator;
}

} // namespace

class ListRows::Comparison {
public:
  Comparison(const ListRows& rows, const Order& order)
      : rows_(rows), order_(order), collator_(order.value ? nullptr : &UserCollator()) {}

  SortKey key(int row) const {
    SortKey k;
    if (order_.value) k.hasValue = order_.value(rows_.Text(row, order_.column), &k.value);
    else k.text = rows_.Shown(row, order_.column, order_.format);
    return k;
  }
  bool before(const SortKey& a, const SortKey& b) const {
    if (!collator_) {
      // Cells without a value after those with one, whatever the direction.
      if (a.hasValue != b.hasValue) return a.hasValue;
      if (!a.hasValue) return false;
      return order_.descending ? a.value > b.value : a.value < b.value;
    }
    const int c = collator_->compare(a.text, b.text);
    return order_.descending ? c > 0 : c < 0;
  }

private:
  const ListRows& rows_;
  const Order& order_;
  const QCollator* collator_;
};

QVector<ListRows::Block> ListRows::blocksOf(int first, int end) const {
  QVector<Block> blocks;
  if (first >= end) return blocks;
  const int depth = rows_[first].depth;
  for (int i = first; i < end; ++i) {
    if (rows_[i].depth <= depth || blocks.isEmpty()) blocks.append(Block{i, i + 1});
    else blocks.last().end = i + 1;
  }
  return blocks;
}

void ListRows::sortLevel(int first, int end, const Comparison& compare, QVector<int>& out) const {
  if (first >= end) return;
  const QVector<Block> blocks = blocksOf(first, end);
  // Each block's key made once, not at every comparison.
  struct Keyed {
    SortKey key;
    int block;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(size_t(blocks.size()));
  for (int b = 0; b < blocks.size(); ++b) keyed.push_back(Keyed{compare.key(blocks[b].first), b});
  std::stable_sort(keyed.begin(), keyed.end(),
                   [&](const Keyed& a, const Keyed& b) { return compare.before(a.key, b.key); });
  for (const Keyed& k : keyed) {
    const Block& block = blocks[k.block];
    out.append(block.first);
    sortLevel(block.first + 1, block.end, compare, out);
  }
}

void ListRows::Sort(const Order& order) {
  if (order.column < 0 || rows_.isEmpty()) return;
  QVector<int> sorted;
  sorted.reserve(Count());
  sortLevel(0, Count(), Comparison(*this, order), sorted);
  QVector<Row> out;
  out.reserve(Count());
  int hint = -1;
  for (int i = 0; i < sorted.size(); ++i) {
    if (sorted[i] == selectedHint_) hint = i;
    out.append(std::move(rows_[sorted[i]]));
  }
  rows_ = std::move(out);
  selectedHint_ = hint;
}

void ListRows::levelOf(int row, int* first, int* end) const {
  // Down the levels as Sort() goes: into the block that holds the row, until
  // the row starts a block.
  int f = 0, e = Count();
  for (;;) {
    const int depth = rows_[f].depth;
    int start = row;
    while (start > f && rows_[start].depth > depth) --start;
    if (start == row) break;
    int blockEnd = start + 1;
    while (blockEnd < e && rows_[blockEnd].depth > depth) ++blockEnd;
    f = start + 1;
    e = blockEnd;
  }
  *first = f;
  *end = e;
}

namespace {
// The first index in [from, to) where `holds` no longer does, for a `holds`
// that is true up to some index and false from there on.
template <typename Holds>
int firstNotHolding(int from, int to, const Holds& holds) {
  while (from < to) {
    const int mid = from + (to - from) / 2;
    if (holds(mid)) from = mid + 1;
    else to = mid;
  }
  return from;
}
} // namespace

int ListRows::PlaceOf(int row, const Order& order, int* blockEnd) const {
  int ownEnd = row + 1;
  if (!blockEnd) blockEnd = &ownEnd;
  *blockEnd = row + 1;
  if (!IsValid(row) || order.column < 0) return row;
  const Comparison compare(*this, order);
  const SortKey key = compare.key(row);
  // Rows that go before it whatever their place, and rows it goes before.
  const auto goesBefore = [&](int other) { return compare.before(compare.key(other), key); };
  const auto goesAfter = [&](int other) { return compare.before(key, compare.key(other)); };
  if (deepRows_ == 0) {
    // Every row is a block of the one level: the others are the rows but this one.
    const auto other = [row](int k) { return k < row ? k : k + 1; };
    const int others = Count() - 1;
    const int low = firstNotHolding(0, others, [&](int k) { return goesBefore(other(k)); });
    const int high = firstNotHolding(low, others, [&](int k) { return !goesAfter(other(k)); });
    // Among its equals it stays where it is: the stable sort keeps them in order.
    return std::clamp(row, low, high);
  }
  int first = 0, end = Count();
  levelOf(row, &first, &end);
  const QVector<Block> blocks = blocksOf(first, end);
  int own = 0;
  while (blocks[own].first != row) ++own;
  *blockEnd = blocks[own].end;
  const auto other = [&](int k) { return blocks[k < own ? k : k + 1].first; };
  const int others = int(blocks.size()) - 1;
  const int low = firstNotHolding(0, others, [&](int k) { return goesBefore(other(k)); });
  const int high = firstNotHolding(low, others, [&](int k) { return !goesAfter(other(k)); });
  const int place = std::clamp(own, low, high);
  // The row's block goes before the block now at `before` (the level's end after the last).
  const int before = place < others ? other(place) : end;
  return before <= row ? before : before - (*blockEnd - row);
}

int ListRows::Place(int row, const Order& order) {
  int blockEnd = row + 1;
  const int to = PlaceOf(row, order, &blockEnd);
  if (IsValid(row)) Move(row, blockEnd, to);
  return to;
}

} // namespace toolkit
