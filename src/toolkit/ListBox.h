// The list box control: multi-column, optionally hierarchical, with a text, a
// type, a tag, a check mark and style flags per cell and a tag, a picture and a
// selection flag per row. The rows themselves are a ListRows; the list box
// adds the columns, the selection's rules and events, painting and input.
//
// Rows and columns count from 0. A hierarchical list keeps its rows flat: the
// children of an open folder are real rows right below it, one level deeper.
// Opening a folder (by click, key or SetExpanded) raises ExpandRow at once, and
// every row added while that handler runs goes under the opening folder;
// closing it raises CollapseRow and then removes its child rows.
//
// Column widths are a text of comma-separated entries, one per column: a
// number is a width in pixels ("0" hides the column), "n%" a share of the list's
// width, "n*" a weighted share of what is left, and an empty entry is "1*".
// ColumnWidths() reads back exactly the text last set; only the user resizing a
// column replaces it (with the pixel widths then shown).
//
// Events are signals. Those that a handler may take over carry a `bool*
// handled` that starts false: a handler sets *handled = true to say it did
// the work (painted the cell, took the click or key), and the list then skips
// its own handling. Events raised by code (SetExpanded, SetSelected,
// SetListIndex, RemoveRow of a selected row, DeleteAllRows) are delivered
// before the call returns, exactly as if the user had acted.
//
// Paint and click events hand cell-relative coordinates: a cell's Graphics has
// its origin at the cell's top-left corner and is the cell's size, and the x, y
// of CellClick are measured from that corner too. Every visible cell is
// painted, also the cells of the empty rows below the last row (row >=
// ListCount()).
#pragma once

#include <QAbstractScrollArea>
#include <QHash>
#include <QStaticText>
#include <QByteArrayView>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>
#include <utility>

#include "toolkit/ListRows.h"

class QLineEdit;
class QMimeData;

namespace toolkit {

class Graphics;

class ListBox : public QAbstractScrollArea {
  Q_OBJECT
  Q_PROPERTY(int ColumnCount READ ColumnCount WRITE SetColumnCount)
  Q_PROPERTY(QString ColumnWidths READ ColumnWidths WRITE SetColumnWidths)
  Q_PROPERTY(bool HasHeading READ HasHeading WRITE SetHasHeading)
  Q_PROPERTY(QString InitialValue READ InitialValue WRITE SetInitialValue)
  Q_PROPERTY(bool Hierarchical READ Hierarchical WRITE SetHierarchical)
  Q_PROPERTY(int HeadingIndex READ HeadingIndex WRITE SetHeadingIndex)
  Q_PROPERTY(int DefaultRowHeight READ DefaultRowHeight WRITE SetDefaultRowHeight)
  Q_PROPERTY(int GridLinesHorizontal READ GridLinesHorizontal WRITE SetGridLinesHorizontal)
  Q_PROPERTY(int GridLinesVertical READ GridLinesVertical WRITE SetGridLinesVertical)
  Q_PROPERTY(int SelectionType READ SelectionType WRITE SetSelectionType)
  Q_PROPERTY(bool RequiresSelection READ RequiresSelection WRITE SetRequiresSelection)
  Q_PROPERTY(bool ColumnsResizable READ ColumnsResizable WRITE SetColumnsResizable)
  Q_PROPERTY(bool EnableDrag READ EnableDrag WRITE SetEnableDrag)
  Q_PROPERTY(bool EnableDragReorder READ EnableDragReorder WRITE SetEnableDragReorder)
  Q_PROPERTY(bool ScrollbarHorizontal READ ScrollbarHorizontal WRITE SetScrollbarHorizontal)
  Q_PROPERTY(bool ScrollBarVertical READ ScrollBarVertical WRITE SetScrollBarVertical)
  Q_PROPERTY(bool AutoHideScrollbars READ AutoHideScrollbars WRITE SetAutoHideScrollbars)
  Q_PROPERTY(int ListIndex READ ListIndex WRITE SetListIndex)
  Q_PROPERTY(int ScrollPosition READ ScrollPosition WRITE SetScrollPosition)
  Q_PROPERTY(bool Border READ Border WRITE SetBorder)
  Q_PROPERTY(bool UseFocusRing READ UseFocusRing WRITE SetUseFocusRing)
  Q_PROPERTY(int ListCount READ ListCount)
  Q_PROPERTY(int LastIndex READ LastIndex)

public:
  // Cell and column types. Any other value (the program's pop-up cells use 99)
  // is kept for the program and drawn as an ordinary cell.
  enum CellTypes { TypeDefault = 0, TypeNormal = 1, TypeCheckbox = 2, TypeEditable = 3 };
  // Alignments of columns and cells.
  enum Alignments { AlignDefault = 0, AlignLeft = 1, AlignCenter = 2, AlignRight = 3 };
  // Grid line styles.
  enum GridStyles { GridDefault = 0, GridNone = 1, GridThinDotted = 2, GridThinSolid = 3, GridThickSolid = 4 };
  // Sort directions.
  enum SortDirections { SortDescending = -1, SortNone = 0, SortAscending = 1 };

  explicit ListBox(QWidget* parent = nullptr);
  ~ListBox() override;

  // ---- rows ----------------------------------------------------------------
  // Adds a row (a folder row) at the end, or under the folder being opened
  // while an ExpandRow handler runs; returns its index, also kept as LastIndex.
  int AddRow(const QStringList& cells);
  int AddFolder(const QStringList& cells);
  // Inserts a row before `row` (at the end when row >= ListCount) at the given
  // depth below the top level.
  void InsertRow(int row, const QStringList& cells, int indent = 0);
  // AddRow from UTF-8 texts (as a database hands them), without a text
  // object per cell on the way: what a fill from a query uses.
  int AddRowUtf8(const QByteArrayView* cells, int count);
  // Removes a row, with its child rows when it is an open folder.
  void RemoveRow(int row);
  void DeleteAllRows();
  int ListCount() const { return rows_.Count(); }
  int LastIndex() const { return lastIndex_; }

  // ---- cells ---------------------------------------------------------------
  // A row keeps every cell it was given, also beyond ColumnCount (hidden cells).
  QString Cell(int row, int column) const;
  void SetCell(int row, int column, const QString& text);
  // The first row from `from` on whose cell in `column` is exactly `text`;
  // -1 when none is.
  int FindRow(int column, const QString& text, int from = 0) const;
  QString List(int row) const { return Cell(row, 0); }
  void SetList(int row, const QString& text) { SetCell(row, 0, text); }
  QVariant CellTag(int row, int column) const;
  void SetCellTag(int row, int column, const QVariant& tag);
  int CellType(int row, int column) const;
  void SetCellType(int row, int column, int type);
  bool CellCheck(int row, int column) const;
  void SetCellCheck(int row, int column, bool checked);
  bool CellBold(int row, int column) const;
  void SetCellBold(int row, int column, bool bold);
  bool CellItalic(int row, int column) const;
  void SetCellItalic(int row, int column, bool italic);
  int CellAlignment(int row, int column) const;
  void SetCellAlignment(int row, int column, int alignment);

  // ---- rows' own values -----------------------------------------------------
  QVariant RowTag(int row) const;
  void SetRowTag(int row, const QVariant& tag);
  QImage RowPicture(int row) const;
  void SetRowPicture(int row, const QImage& picture);
  bool RowIsFolder(int row) const;
  int RowDepth(int row) const;
  bool Expanded(int row) const;
  // Opens or closes a folder row; other rows are left alone.
  void SetExpanded(int row, bool expanded);

  // ---- selection ------------------------------------------------------------
  int ListIndex() const;  // the first selected row, -1 for none
  void SetListIndex(int row);  // selects only that row (-1: none)
  bool Selected(int row) const;
  void SetSelected(int row, bool selected);
  int SelCount() const;
  int SelectionType() const { return selectionType_; }  // 0 one row, 1 several
  void SetSelectionType(int type);
  bool RequiresSelection() const { return requiresSelection_; }
  void SetRequiresSelection(bool b) { requiresSelection_ = b; }

  // ---- columns --------------------------------------------------------------
  int ColumnCount() const { return columnCount_; }
  void SetColumnCount(int count);
  QString ColumnWidths() const { return widthsText_; }
  void SetColumnWidths(const QString& text);
  // The width a column has now, in pixels.
  int ColumnWidth(int column) const;
  // Sets one column's entry of the width text ("100", "", "0", "2*", "25%").
  void SetColumnWidthExpression(int column, const QString& expression);
  QString ColumnWidthExpression(int column) const;
  // The left edge of a column in the list's content, before horizontal scrolling.
  int ColumnLeft(int column) const;
  int ColumnAlignment(int column) const;
  void SetColumnAlignment(int column, int alignment);
  int ColumnType(int column) const;
  void SetColumnType(int column, int type);
  // A column may show its cells through a format: Cell(), painting and
  // sorting (unless the column is ordered by a value, SetColumnSortValue)
  // then give format(the text the cell was given), computed when
  // asked for, so switching a format on or off costs nothing per row.
  // Null: the cells show their own texts.
  using TextFormat = ListRows::TextFormat;
  TextFormat ColumnTextFormat(int column) const { return columnFormat_.value(column); }
  void SetColumnTextFormat(int column, TextFormat format);
  // A column whose cells are ordered by a value read from the texts they
  // were given (before any format), such as a number or a date, instead of
  // by the texts they show; cells holding no value go after the others. Null:
  // ordered by the texts shown.
  using ValueReader = ListRows::ValueReader;
  ValueReader ColumnSortValue(int column) const { return columnValue_.value(column); }
  void SetColumnSortValue(int column, ValueReader read);
  bool ColumnsResizable() const { return columnsResizable_; }
  void SetColumnsResizable(bool b) { columnsResizable_ = b; }

  // ---- heading --------------------------------------------------------------
  bool HasHeading() const { return hasHeading_; }
  void SetHasHeading(bool b);
  // Heading(-1) is every heading joined by tabs; SetHeading(-1, text) sets them all.
  QString Heading(int column) const;
  void SetHeading(int column, const QString& text);
  // Lines separated by line breaks; when the list has a heading its first line
  // holds the headings, cells separated by tabs. It creates no rows.
  QString InitialValue() const { return initialValue_; }
  void SetInitialValue(const QString& text);
  int HeadingIndex() const { return sortColumn_; }  // the sort column, -1 for none
  void SetHeadingIndex(int column) { sortColumn_ = column; }
  int SortedColumn() const { return sortColumn_; }
  void SetSortedColumn(int column) { sortColumn_ = column; }
  int ColumnSortDirection(int column) const;
  void SetColumnSortDirection(int column, int direction);
  // Sorts the rows by the sort column: by the texts it shows, as the user's
  // language orders them, letter case aside, or by the value its cells are
  // read as (SetColumnSortValue). Rows that compare equal keep their order,
  // and children stay under their folders (each level sorted on its own).
  void Sort();
  // Moves one row (with its child rows) to where Sort() would put it, the
  // other rows keeping their places: for a row whose texts changed, or a row
  // just added, in a list Sort() left in order. A few comparisons find the
  // place (see ListRows::Place), and the list ends as Sort() would leave it.
  // Returns the row's new index; without a sort column the row stays.
  int SortRow(int row);

  // ---- look -----------------------------------------------------------------
  bool Hierarchical() const { return hierarchical_; }
  void SetHierarchical(bool b);
  int DefaultRowHeight() const { return defaultRowHeight_; }  // -1 automatic
  void SetDefaultRowHeight(int h);
  int RowHeight() const;  // the height rows have now
  int HeaderHeight() const;  // 0 without a heading
  int GridLinesHorizontal() const { return gridH_; }
  void SetGridLinesHorizontal(int style);
  int GridLinesVertical() const { return gridV_; }
  void SetGridLinesVertical(int style);
  bool Border() const;
  void SetBorder(bool b);
  bool UseFocusRing() const { return useFocusRing_; }
  void SetUseFocusRing(bool b) { useFocusRing_ = b; }
  bool ScrollbarHorizontal() const { return scrollH_; }
  void SetScrollbarHorizontal(bool b);
  bool ScrollBarVertical() const { return scrollV_; }
  void SetScrollBarVertical(bool b);
  bool AutoHideScrollbars() const { return autoHide_; }
  void SetAutoHideScrollbars(bool b);
  bool EnableDrag() const { return enableDrag_; }
  void SetEnableDrag(bool b) { enableDrag_ = b; }
  bool EnableDragReorder() const { return enableDragReorder_; }
  void SetEnableDragReorder(bool b) { enableDragReorder_ = b; }

  // ---- scrolling and geometry ------------------------------------------------
  int ScrollPosition() const;  // index of the first visible row
  void SetScrollPosition(int row);
  // Scrolls the least that shows the whole row.
  void ScrollToRow(int row);
  // A cell's rectangle in viewport coordinates (it may lie outside the view).
  QRect CellBounds(int row, int column) const;
  // The row and column at a viewport point; -1 when there is none.
  int RowFromXY(int x, int y) const;
  int ColumnFromXY(int x, int y) const;
  void InvalidateCell(int row, int column);
  void Refresh();

  // ---- editing --------------------------------------------------------------
  // Opens an editor over the cell; committing it sets the cell and raises
  // CellAction. The editor is a QLineEdit named "ListBoxCellEditor"; what the
  // user puts into it stays on one line (OneLineText).
  void EditCell(int row, int column);
  QLineEdit* ActiveEditor() const { return editor_; }

  // ---- filling --------------------------------------------------------------
  // Between BeginFill and EndFill (they nest) the list neither repaints nor
  // lays out its scroll range, also when the event loop runs in between;
  // the last EndFill lays it out and repaints it once. Fill holds a fill for
  // its lifetime.
  void BeginFill();
  void EndFill();
  class Fill {
  public:
    explicit Fill(ListBox* list) : list_(list) {
      if (list_) list_->BeginFill();
    }
    ~Fill() {
      if (list_) list_->EndFill();
    }
    Fill(const Fill&) = delete;
    Fill& operator=(const Fill&) = delete;

  private:
    ListBox* list_;
  };

  // Raises Open once; the first show raises it if nobody did before.
  void RaiseOpen();

Q_SIGNALS:
  void Open();
  void Change();
  void DoubleClick();
  void ExpandRow(int row);
  void CollapseRow(int row);
  void CellBackgroundPaint(toolkit::Graphics& g, int row, int column, bool* handled);
  void CellTextPaint(toolkit::Graphics& g, int row, int column, int x, int y, bool* handled);
  void CellClick(int row, int column, int x, int y, bool* handled);
  // A check box was toggled by the user, or an edited cell was committed.
  void CellAction(int row, int column);
  void HeaderPressed(int column, bool* handled);
  // The user asked for a sort on a column; handled skips the list's own sort.
  void SortColumn(int column, bool* handled);
  // Rows were dragged to newPosition (the index the moved row gets) under
  // parentRow (-1: the top level); handled means the handler moved them.
  void DragReorderRows(int newPosition, int parentRow, bool* handled);
  void MouseEnter();
  void MouseExit();
  // x, y in the list's viewport; handled takes the press away from the list.
  void MouseDown(int x, int y, bool* handled);
  void MouseUp(int x, int y);
  void KeyDown(const QString& key, bool* handled);
  void GotFocus();
  void LostFocus();
  // Something was dropped on the list; raised only while it accepts drops
  // (setAcceptDrops). action is the drop action (Qt::DropAction).
  void DropObject(const QMimeData* item, int action);

protected:
  // The list's own handlers of its paint and click events. They raise the
  // signals; a subclass overrides them to add cell kinds of its own.
  virtual bool Event_CellBackgroundPaint(Graphics& g, int row, int column);
  virtual bool Event_CellTextPaint(Graphics& g, int row, int column, int x, int y);
  virtual bool Event_CellClick(int row, int column, int x, int y);

  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

private:
  using CellExtra = ListRows::CellExtra;
  struct ExpandFrame {
    int insertAt;
    int depth;
  };

  void refreshView();                   // repaints, unless a fill holds it
  void refreshRows(int first, int end); // repaints when one of the rows is in sight
  void parseWidths();
  // Where AddRow puts a row, and its depth: the end, or under the folder
  // being opened.
  std::pair<int, int> addPlace();
  // Keeps the list's row numbers and view right after a row went in at `at`.
  void rowsInserted(int at);
  void removeRange(int first, int end);
  ListRows::Order sortOrder() const;
  void notifyIfSelectionChanged(const QVector<int>& before);
  void clickSelect(int row, Qt::KeyboardModifiers mods);
  int effectiveType(int row, int column) const;
  int textX(int row, int column, const QString& text, int cellWidth, const QFontMetrics& metrics) const;
  QVector<int> computeWidths(int available) const;
  void relayout();
  int visibleRowCapacity() const;
  int contentWidth() const;
  int resizeBorderAt(int x, int y) const;
  void paintHeading(QPainter& p, const QVector<int>& widths);
  void paintCell(QPainter& p, int row, int column, const QRect& r);
  // A text laid out once for drawing, whole and as last cut to fit.
  struct LaidText {
    QStaticText whole;
    QStaticText cut;
    int cutRoom = -1;  // the room `cut` was made for; -1 when none was
  };
  // The list's font in one of its four styles (bold 1, italic 2), with its
  // metrics and the texts laid out in it.
  struct TextStyle {
    QFont font;
    QFontMetrics metrics;
    QHash<QString, LaidText> laid;
  };
  // The style as Graphics::SurfaceStyle names it.
  TextStyle& textStyle(int style);
  // Draws `text` with its baseline at y, cut with an ellipsis to `room`
  // pixels; texts laid out once are kept for the next paint.
  void drawPlainText(QPainter& p, TextStyle& style, const QString& text, int x, int y, int room,
                     const QColor& colour);
  // No line breaks or tabs: laid out as one line the same way drawn text is.
  static bool isOneLine(const QString& text);
  void moveRows(int from, int to);
  void commitEditor();
  void cancelEditor();
  void applyInitialValue();
  int slotAt(int y) const;

  ListRows rows_;
  QVector<ExpandFrame> expanding_;
  // Cell texts laid out in the list's font, per style (made on first use,
  // dropped when the font changes; each style's texts emptied as they grow large).
  std::unique_ptr<TextStyle> textStyles_[4];
  // The headings as last cut to their columns' widths.
  struct CutHeading {
    QString text;
    int room = -1;
    int height = -1;
    int flags = 0;
    QStaticText laid;  // the text cut to the room
    QPointF at;        // where in its room the text goes, as aligned
  };
  QVector<CutHeading> cutHeadings_;
  int lastIndex_ = -1;
  int columnCount_ = 1;
  QString widthsText_;
  struct WidthEntry {
    enum { Share, Pixels, Percent } Kind = Share;
    double Value = 1.0;
  };
  QVector<WidthEntry> widthEntries_;  // widthsText_ read once
  mutable QVector<int> widths_;       // the widths last computed, for widthsFor_ pixels
  mutable int widthsFor_ = -1;
  int holds_ = 0;                     // fills running (BeginFill without EndFill)
  bool relayoutHeld_ = false;
  QStringList headings_;
  QString initialValue_;
  QVector<int> columnAlignment_;
  QVector<int> columnType_;
  QVector<TextFormat> columnFormat_;
  QVector<ValueReader> columnValue_;
  QVector<int> sortDirection_;
  int sortColumn_ = -1;
  bool hasHeading_ = false;
  bool hierarchical_ = false;
  int defaultRowHeight_ = -1;
  int gridH_ = 0;
  int gridV_ = 0;
  int selectionType_ = 0;
  bool requiresSelection_ = false;
  bool columnsResizable_ = false;
  bool enableDrag_ = false;
  bool enableDragReorder_ = false;
  bool scrollH_ = false;
  bool scrollV_ = true;
  bool autoHide_ = true;
  bool useFocusRing_ = true;
  bool opened_ = false;
  int anchorRow_ = -1;
  // Mouse state.
  bool pressed_ = false;
  bool pressTaken_ = false;  // a MouseDown handler took the press
  int pressRow_ = -1;
  QPoint pressPos_;
  bool dragging_ = false;
  int dropIndex_ = -1;
  int resizingColumn_ = -1;
  int resizeStartX_ = 0;
  QVector<int> resizeStartWidths_;
  QLineEdit* editor_ = nullptr;
  int editRow_ = -1;
  int editColumn_ = -1;
};

} // namespace toolkit
