// The controls windows are built of. Each is a thin Qt subclass whose
// settings are Qt properties named as in the layout tables (Text, Caption,
// Value, ListIndex, TextColor, ...) and whose events are signals named after
// the events (Action, Change, TextChange, GotFocus, LostFocus, MouseEnter,
// MouseExit, MouseDown, MouseUp, MouseDrag, KeyDown, Paint, Open,
// DoubleClick). See ControlEvents.h for the events' arguments.
//
// Windows create controls by kind through the factory in ControlHost.h; the
// kinds are the class names below (the list box is toolkit::ListBox).
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QTextEdit>
#include <QValidator>
#include <QWidget>
#include <functional>

#include "toolkit/ControlEvents.h"
#include "toolkit/Graphics.h"

class QMimeData;
class QTabBar;

namespace toolkit {

// ---------------------------------------------------------------------------
// Label: text on one line (several with Multiline), transparent by default.
class Label : public ControlBase<QLabel> {
  Q_OBJECT
  Q_PROPERTY(QString Text READ Text WRITE SetText)
  Q_PROPERTY(QColor TextColor READ TextColor WRITE SetTextColor)
  Q_PROPERTY(QColor BackColor READ BackColor WRITE SetBackColor)
  Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
  Q_PROPERTY(int TextAlign READ TextAlign WRITE SetTextAlign)
  Q_PROPERTY(bool Multiline READ Multiline WRITE SetMultiline)
  Q_PROPERTY(bool Selectable READ Selectable WRITE SetSelectable)
public:
  explicit Label(QWidget* parent = nullptr);
  // The text as set; "\r" line breaks show as line breaks.
  QString Text() const { return text_; }
  void SetText(const QString& t);
  QColor TextColor() const;
  void SetTextColor(const QColor& c);
  QColor BackColor() const;
  void SetBackColor(const QColor& c);
  bool Transparent() const { return !autoFillBackground(); }
  void SetTransparent(bool b) { setAutoFillBackground(!b); }
  // 0 left, 1 centre, 2 right.
  int TextAlign() const { return textAlign_; }
  void SetTextAlign(int a);
  bool Multiline() const { return wordWrap(); }
  void SetMultiline(bool b) { setWordWrap(b); }
  bool Selectable() const;
  void SetSelectable(bool b);
Q_SIGNALS:
  void Open();
  void MouseEnter();
  void MouseExit();
  void MouseDown(int x, int y, bool* handled);
  void MouseDrag(int x, int y);
  void MouseUp(int x, int y);
  void DoubleClick();

private:
  QString text_;
  int textAlign_ = 0;
};

// ---------------------------------------------------------------------------
// One line of text, as every control that edits a single line keeps it: a
// text field, a combo box's text, the editor of a list's cell. Each control
// character (line feed, carriage return, tab, NUL, the other C0 and C1 codes,
// DEL) and each line or paragraph separator that is typed, pasted, dropped or
// composed into the editor becomes a blank as it arrives, so the text keeps
// its length and the cursor its place, and handlers never see the character.
// Text the program puts in from stored data is kept as it is stored: it is set
// while a StoredText of the editor lives.
class OneLineText : public QValidator {
public:
  // Tells a text that is stored data although no StoredText is alive (a row
  // of a combo box's list, put in by Qt when the row is chosen).
  using StoredTest = std::function<bool(const QString&)>;
  // Keeps `editor` on one line from now on.
  static void Keep(QLineEdit* editor, StoredTest stored = {});
  // Whether the character breaks one line (and becomes a blank).
  static bool Breaks(QChar c);

  State validate(QString& input, int& pos) const override;

  // While one lives, text set on its editor is kept as it is.
  class StoredText {
  public:
    explicit StoredText(QLineEdit* editor);
    ~StoredText();
    StoredText(const StoredText&) = delete;
    StoredText& operator=(const StoredText&) = delete;

  private:
    QPointer<OneLineText> rule_;
  };

private:
  OneLineText(QLineEdit* editor, StoredTest stored);
  StoredTest stored_;
  int storedSetters_ = 0;
};

// ---------------------------------------------------------------------------
// TextField: one line of editable text (see OneLineText). Text the program
// puts in is kept as it is.
class TextField : public ControlBase<QLineEdit> {
  Q_OBJECT
  Q_PROPERTY(QString Text READ Text WRITE SetText)
  Q_PROPERTY(QColor TextColor READ TextColor WRITE SetTextColor)
  Q_PROPERTY(QColor BackColor READ BackColor WRITE SetBackColor)
  Q_PROPERTY(int Alignment READ Alignment WRITE SetAlignment)
  Q_PROPERTY(bool Border READ Border WRITE SetBorder)
  Q_PROPERTY(bool Password READ Password WRITE SetPassword)
  Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
  Q_PROPERTY(int LimitText READ LimitText WRITE SetLimitText)
  Q_PROPERTY(QString CueText READ CueText WRITE SetCueText)
  Q_PROPERTY(int SelStart READ SelStart WRITE SetSelStart)
  Q_PROPERTY(int SelLength READ SelLength WRITE SetSelLength)
public:
  explicit TextField(QWidget* parent = nullptr);
  QString Text() const { return text(); }
  // Text put in by the program shows from its start, however long it is.
  // Emptying a field that holds nothing and has nothing to undo changes
  // nothing, and is not drawn again.
  void SetText(const QString& t) {
    if (t.isEmpty() && text().isEmpty() && !isModified() && !isUndoAvailable() && !isRedoAvailable()) return;
    {
      const OneLineText::StoredText asStored(this);
      setText(t);
    }
    setCursorPosition(0);
  }
  QColor TextColor() const;
  void SetTextColor(const QColor& c);
  QColor BackColor() const;
  void SetBackColor(const QColor& c);
  // 0 default (left), 1 left, 2 centre, 3 right.
  int Alignment() const { return alignment_; }
  void SetAlignment(int a);
  bool Border() const { return hasFrame(); }
  void SetBorder(bool b) { setFrame(b); }
  bool Password() const { return echoMode() == QLineEdit::Password; }
  void SetPassword(bool b) { setEchoMode(b ? QLineEdit::Password : QLineEdit::Normal); }
  bool ReadOnly() const { return isReadOnly(); }
  void SetReadOnly(bool b) { setReadOnly(b); }
  // 0: no limit.
  int LimitText() const { return limit_; }
  void SetLimitText(int n);
  QString CueText() const { return placeholderText(); }
  void SetCueText(const QString& t) { setPlaceholderText(t); }
  int SelStart() const;
  void SetSelStart(int pos);
  int SelLength() const { return selectedText().size(); }
  void SetSelLength(int n);
Q_SIGNALS:
  void Open();
  void TextChange();
  void GotFocus();
  void LostFocus();
  void KeyDown(const QString& key, bool* handled);
  void MouseEnter();
  void MouseExit();
  void MouseDown(int x, int y, bool* handled);
  void MouseDrag(int x, int y);
  void MouseUp(int x, int y);

protected:
  // A drag that brings no text is refused.
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dropEvent(QDropEvent* e) override;

private:
  int alignment_ = 0;
  int limit_ = 0;
};

// ---------------------------------------------------------------------------
// TextArea: several lines of editable text with a vertical scroll bar. A NUL
// typed, pasted, dropped or composed into it is left out (other tools reading
// the database would see the text end there); line breaks and tabs stay.
class TextArea : public ControlBase<QTextEdit> {
  Q_OBJECT
  Q_PROPERTY(QString Text READ Text WRITE SetText)
  Q_PROPERTY(QColor TextColor READ TextColor WRITE SetTextColor)
  Q_PROPERTY(QColor BackColor READ BackColor WRITE SetBackColor)
  Q_PROPERTY(int Alignment READ Alignment WRITE SetAlignment)
  Q_PROPERTY(bool Border READ Border WRITE SetBorder)
  Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
  Q_PROPERTY(int LimitText READ LimitText WRITE SetLimitText)
  Q_PROPERTY(bool AcceptTabs READ AcceptTabs WRITE SetAcceptTabs)
  Q_PROPERTY(bool ScrollbarVertical READ ScrollbarVertical WRITE SetScrollbarVertical)
  Q_PROPERTY(bool ScrollbarHorizontal READ ScrollbarHorizontal WRITE SetScrollbarHorizontal)
  Q_PROPERTY(bool Multiline READ Multiline WRITE SetMultiline)
public:
  explicit TextArea(QWidget* parent = nullptr);
  // Plain text; "\r" and "\r\n" line breaks are kept as "\n".
  QString Text() const { return toPlainText(); }
  void SetText(const QString& t);
  QColor TextColor() const;
  void SetTextColor(const QColor& c);
  QColor BackColor() const;
  void SetBackColor(const QColor& c);
  int Alignment() const { return alignment_; }
  void SetAlignment(int a);
  bool Border() const { return frameShape() != QFrame::NoFrame; }
  void SetBorder(bool b) { setFrameShape(b ? QFrame::StyledPanel : QFrame::NoFrame); }
  bool ReadOnly() const { return isReadOnly(); }
  void SetReadOnly(bool b) { setReadOnly(b); }
  int LimitText() const { return limit_; }
  void SetLimitText(int n);
  bool AcceptTabs() const { return !tabChangesFocus(); }
  void SetAcceptTabs(bool b) { setTabChangesFocus(!b); }
  bool ScrollbarVertical() const { return verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff; }
  void SetScrollbarVertical(bool b) { setVerticalScrollBarPolicy(b ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff); }
  bool ScrollbarHorizontal() const { return horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff; }
  void SetScrollbarHorizontal(bool b);
  bool Multiline() const { return multiline_; }
  void SetMultiline(bool b) { multiline_ = b; }
Q_SIGNALS:
  void Open();
  void TextChange();
  void GotFocus();
  void LostFocus();
  void KeyDown(const QString& key, bool* handled);
  void MouseEnter();
  void MouseExit();
  void MouseDown(int x, int y, bool* handled);
  void MouseDrag(int x, int y);
  void MouseUp(int x, int y);

protected:
  // Only text is taken from the clipboard or a drop, as plain text: with
  // nothing there, or data that holds no text, a paste or a drop does nothing.
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
  void keyPressEvent(QKeyEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;

private:
  void Limit();
  int alignment_ = 0;
  int limit_ = 0;
  bool multiline_ = true;
};

// ---------------------------------------------------------------------------
// ComboBox: a text entry with a pop-up list of choices. Typed text is never
// added to the list, and adding or removing rows keeps the typed text and
// leaves no row selected when none was. Its text is one line (OneLineText):
// text the program sets and rows of its list are kept as they are.
class ComboBox : public ControlBase<QComboBox> {
  Q_OBJECT
  Q_PROPERTY(QString Text READ Text WRITE SetText)
  Q_PROPERTY(int ListIndex READ ListIndex WRITE SetListIndex)
  Q_PROPERTY(QString InitialValue READ InitialValue WRITE SetInitialValue)
  Q_PROPERTY(bool AutoComplete READ AutoComplete WRITE SetAutoComplete)
  Q_PROPERTY(int ListCount READ ListCount)
public:
  explicit ComboBox(QWidget* parent = nullptr);
  QString Text() const { return currentText(); }
  // Text put in by the program, typed or chosen, shows from its start.
  void SetText(const QString& t) {
    {
      const OneLineText::StoredText asStored(lineEdit());
      setEditText(t);
    }
    ShowStart();
  }
  int ListIndex() const { return currentIndex(); }
  void SetListIndex(int i) {
    {
      const OneLineText::StoredText asStored(lineEdit());
      setCurrentIndex(i < count() ? i : -1);
    }
    ShowStart();
  }
  // The choices, one per line.
  QString InitialValue() const { return initialValue_; }
  void SetInitialValue(const QString& rows);
  bool AutoComplete() const { return autoComplete_; }
  void SetAutoComplete(bool b);
  int ListCount() const { return count(); }
  QString List(int row) const { return itemText(row); }
  void AddRow(const QString& text);
  void InsertRow(int row, const QString& text);
  void RemoveRow(int row);
  void DeleteAllRows();
  QVariant RowTag(int row) const { return itemData(row); }
  void SetRowTag(int row, const QVariant& tag) { setItemData(row, tag); }
Q_SIGNALS:
  void Open();
  void Change();
  void TextChange();
  void GotFocus();
  void LostFocus();
  void KeyDown(const QString& key, bool* handled);
  void MouseEnter();
  void MouseExit();

private:
  void ShowStart() {
    if (lineEdit()) lineEdit()->setCursorPosition(0);
  }
  QString initialValue_;
  bool autoComplete_ = true;
};

// ---------------------------------------------------------------------------
// Canvas: a drawing surface. Paint hands a Graphics over the whole canvas and
// the areas to repaint; a backdrop picture is drawn first.
class Canvas : public ControlBase<QWidget> {
  Q_OBJECT
  Q_PROPERTY(QImage Backdrop READ Backdrop WRITE SetBackdrop)
  Q_PROPERTY(bool AcceptFocus READ AcceptFocus WRITE SetAcceptFocus)
  Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
  Q_PROPERTY(bool EraseBackground READ EraseBackground WRITE SetEraseBackground)
public:
  explicit Canvas(QWidget* parent = nullptr);
  QImage Backdrop() const { return backdrop_; }
  void SetBackdrop(const QImage& picture);
  bool AcceptFocus() const { return focusPolicy() != Qt::NoFocus; }
  void SetAcceptFocus(bool b) { setFocusPolicy(b ? Qt::StrongFocus : Qt::NoFocus); }
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool b);
  bool EraseBackground() const { return erase_; }
  void SetEraseBackground(bool b) { erase_ = b; }
  // Drops of files (or any data) raise DropObject.
  void AcceptFileDrop(const QString& type = QString());
  void Refresh() { repaint(); }
  void Invalidate() { update(); }
Q_SIGNALS:
  void Open();
  void Paint(toolkit::Graphics& g, const QList<QRect>& areas);
  void MouseEnter();
  void MouseExit();
  void MouseDown(int x, int y, bool* handled);
  void MouseDrag(int x, int y);
  void MouseUp(int x, int y);
  void DoubleClick(int x, int y);
  void GotFocus();
  void LostFocus();
  void KeyDown(const QString& key, bool* handled);
  void DropObject(const QMimeData* item, int action);

protected:
  void paintEvent(QPaintEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dropEvent(QDropEvent* e) override;

private:
  QImage backdrop_;
  bool transparent_ = true;
  bool erase_ = true;
};

// ---------------------------------------------------------------------------
// GroupBox: a titled frame around its controls.
class GroupBox : public ControlBase<QGroupBox> {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
public:
  explicit GroupBox(QWidget* parent = nullptr);
  QString Caption() const { return title(); }
  void SetCaption(const QString& c) { setTitle(c); }
Q_SIGNALS:
  void Open();
  void MouseEnter();
  void MouseExit();
  void MouseDown(int x, int y, bool* handled);
  void MouseUp(int x, int y);
};

// ---------------------------------------------------------------------------
// Shapes: rectangle, rounded rectangle, oval, line. A rectangle can hold
// other controls.
class Shape : public ControlBase<QWidget> {
  Q_OBJECT
  Q_PROPERTY(QColor FillColor READ FillColor WRITE SetFillColor)
  Q_PROPERTY(QColor BorderColor READ BorderColor WRITE SetBorderColor)
  Q_PROPERTY(int BorderWidth READ BorderWidth WRITE SetBorderWidth)
public:
  explicit Shape(QWidget* parent = nullptr);
  QColor FillColor() const { return fill_; }
  void SetFillColor(const QColor& c) { fill_ = c; update(); }
  QColor BorderColor() const { return border_; }
  void SetBorderColor(const QColor& c) { border_ = c; update(); }
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int w) { borderWidth_ = w < 0 ? 0 : w; update(); }
Q_SIGNALS:
  void Open();
  void MouseEnter();
  void MouseExit();
  void MouseDown(int x, int y, bool* handled);
  void MouseDrag(int x, int y);
  void MouseUp(int x, int y);
  void DoubleClick();

protected:
  QColor fill_{Qt::white};
  QColor border_{Qt::black};
  int borderWidth_ = 1;
};

class Rectangle : public Shape {
  Q_OBJECT
  Q_PROPERTY(QColor TopLeftColor READ TopLeftColor WRITE SetTopLeftColor)
  Q_PROPERTY(QColor BottomRightColor READ BottomRightColor WRITE SetBottomRightColor)
public:
  explicit Rectangle(QWidget* parent = nullptr) : Shape(parent) {}
  // The border's top and left sides, and its bottom and right sides.
  QColor TopLeftColor() const { return topLeft_; }
  void SetTopLeftColor(const QColor& c) { topLeft_ = c; update(); }
  QColor BottomRightColor() const { return bottomRight_; }
  void SetBottomRightColor(const QColor& c) { bottomRight_ = c; update(); }

protected:
  void paintEvent(QPaintEvent* e) override;

private:
  QColor topLeft_{Qt::black};
  QColor bottomRight_{Qt::black};
};

class RoundRectangle : public Shape {
  Q_OBJECT
  Q_PROPERTY(int OvalWidth READ OvalWidth WRITE SetOvalWidth)
  Q_PROPERTY(int OvalHeight READ OvalHeight WRITE SetOvalHeight)
public:
  explicit RoundRectangle(QWidget* parent = nullptr) : Shape(parent) {}
  // The corner ovals' size.
  int OvalWidth() const { return ovalW_; }
  void SetOvalWidth(int w) { ovalW_ = w; update(); }
  int OvalHeight() const { return ovalH_; }
  void SetOvalHeight(int h) { ovalH_ = h; update(); }

protected:
  void paintEvent(QPaintEvent* e) override;

private:
  int ovalW_ = 16;
  int ovalH_ = 16;
};

class Oval : public Shape {
  Q_OBJECT
public:
  explicit Oval(QWidget* parent = nullptr) : Shape(parent) {}

protected:
  void paintEvent(QPaintEvent* e) override;
};

// A straight line from (X1, Y1) to (X2, Y2), in the coordinates its window
// gives positions in; BorderWidth is the line's thickness.
class Line : public Shape {
  Q_OBJECT
  Q_PROPERTY(int X1 READ X1 WRITE SetX1)
  Q_PROPERTY(int Y1 READ Y1 WRITE SetY1)
  Q_PROPERTY(int X2 READ X2 WRITE SetX2)
  Q_PROPERTY(int Y2 READ Y2 WRITE SetY2)
  Q_PROPERTY(QColor LineColor READ LineColor WRITE SetLineColor)
public:
  explicit Line(QWidget* parent = nullptr);
  int X1() const { return x1_; }
  void SetX1(int v) { x1_ = v; update(); }
  int Y1() const { return y1_; }
  void SetY1(int v) { y1_ = v; update(); }
  int X2() const { return x2_; }
  void SetX2(int v) { x2_ = v; update(); }
  int Y2() const { return y2_; }
  void SetY2(int v) { y2_ = v; update(); }
  QColor LineColor() const { return border_; }
  void SetLineColor(const QColor& c) { SetBorderColor(c); }

protected:
  void paintEvent(QPaintEvent* e) override;

private:
  int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
};

// ---------------------------------------------------------------------------
// PushButton. Default and Cancel make it the button that Return and Escape
// press in its window (while it is shown and enabled); the window does this,
// so it works in every kind of window.
class PushButton : public ControlBase<QPushButton> {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  Q_PROPERTY(bool Default READ Default WRITE SetDefault)
  Q_PROPERTY(bool Cancel READ Cancel WRITE SetCancel)
  Q_PROPERTY(int ButtonStyle READ ButtonStyle WRITE SetButtonStyle)
public:
  explicit PushButton(QWidget* parent = nullptr);
  QString Caption() const { return text(); }
  void SetCaption(const QString& c) { setText(c); }
  bool Default() const { return isDefault(); }
  void SetDefault(bool b);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool b);
  int ButtonStyle() const { return style_; }
  void SetButtonStyle(int s) { style_ = s; }
  // Presses the button as a click would; nothing when it is disabled.
  void Push();
  // Among several default (or cancel) buttons the one made so last wins.
  quint64 DefaultStamp() const { return defaultStamp_; }
  quint64 CancelStamp() const { return cancelStamp_; }
Q_SIGNALS:
  void Open();
  void Action();
  void GotFocus();
  void LostFocus();
  void KeyDown(const QString& key, bool* handled);
  void MouseEnter();
  void MouseExit();
  void MouseDown(int x, int y, bool* handled);
  void MouseUp(int x, int y);

private:
  bool cancel_ = false;
  int style_ = 0;
  quint64 defaultStamp_ = 0;
  quint64 cancelStamp_ = 0;
};

// ---------------------------------------------------------------------------
// BevelButton: a button with an icon and a caption, drawn flat (Bevel 4) or
// bevelled, with an optional background colour; ButtonType 1 and 2 make it
// keep its Value (on/off) between presses. The icon is centred (IconAlign 0)
// or IconDX in from the left edge (IconAlign 1), moved down by IconDY from
// the middle; centred, it is moved right by IconDX too.
class BevelButton : public ControlBase<QAbstractButton> {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  Q_PROPERTY(bool Value READ Value WRITE SetValue)
  Q_PROPERTY(int Bevel READ Bevel WRITE SetBevel)
  Q_PROPERTY(int ButtonType READ ButtonType WRITE SetButtonType)
  Q_PROPERTY(int CaptionAlign READ CaptionAlign WRITE SetCaptionAlign)
  Q_PROPERTY(int CaptionPlacement READ CaptionPlacement WRITE SetCaptionPlacement)
  Q_PROPERTY(int CaptionDelta READ CaptionDelta WRITE SetCaptionDelta)
  Q_PROPERTY(int IconAlign READ IconAlign WRITE SetIconAlign)
  Q_PROPERTY(int IconDX READ IconDX WRITE SetIconDX)
  Q_PROPERTY(int IconDY READ IconDY WRITE SetIconDY)
  Q_PROPERTY(bool HasBackColor READ HasBackColor WRITE SetHasBackColor)
  Q_PROPERTY(QColor BackColor READ BackColor WRITE SetBackColor)
  Q_PROPERTY(QColor TextColor READ TextColor WRITE SetTextColor)
  Q_PROPERTY(bool AcceptFocus READ AcceptFocus WRITE SetAcceptFocus)
  Q_PROPERTY(QString Icon READ IconName WRITE SetIconName)
public:
  explicit BevelButton(QWidget* parent = nullptr);
  QString Caption() const { return text(); }
  void SetCaption(const QString& c) { setText(c); update(); }
  bool Value() const { return isChecked(); }
  void SetValue(bool b) { setChecked(b); update(); }
  int Bevel() const { return bevel_; }
  void SetBevel(int b) { bevel_ = b; update(); }
  int ButtonType() const { return type_; }
  void SetButtonType(int t);
  // 1 left, 2 right, anything else centred.
  int CaptionAlign() const { return captionAlign_; }
  void SetCaptionAlign(int a) { captionAlign_ = a; update(); }
  // Where a caption stands against an icon: 0 over it (both centred); 1 to
  // its left, the icon at the right edge; 2 to its right, the icon at the left
  // edge. Beside the icon, the caption keeps CaptionDelta pixels from it and
  // is aligned by CaptionAlign in the rest of the button. The icon offsets
  // count from the edge it stands at.
  int CaptionPlacement() const { return captionPlacement_; }
  void SetCaptionPlacement(int p) { captionPlacement_ = p; update(); }
  int CaptionDelta() const { return captionDelta_; }
  void SetCaptionDelta(int d) { captionDelta_ = d; update(); }
  int IconAlign() const { return iconAlign_; }
  void SetIconAlign(int a) { iconAlign_ = a; update(); }
  int IconDX() const { return iconDX_; }
  void SetIconDX(int d) { iconDX_ = d; update(); }
  int IconDY() const { return iconDY_; }
  void SetIconDY(int d) { iconDY_ = d; update(); }
  bool HasBackColor() const { return hasBack_; }
  void SetHasBackColor(bool b) { hasBack_ = b; update(); }
  QColor BackColor() const { return back_; }
  void SetBackColor(const QColor& c) { back_ = c; update(); }
  QColor TextColor() const { return textColor_; }
  void SetTextColor(const QColor& c) { textColor_ = c; update(); }
  bool AcceptFocus() const { return focusPolicy() != Qt::NoFocus; }
  void SetAcceptFocus(bool b) { setFocusPolicy(b ? Qt::StrongFocus : Qt::NoFocus); }
  // The picture: set directly, or by file name through the picture loader.
  QImage IconPicture() const { return icon_; }
  void SetIconPicture(const QImage& picture) { icon_ = picture; update(); }
  QString IconName() const { return iconName_; }
  void SetIconName(const QString& name);
  QSize sizeHint() const override;
Q_SIGNALS:
  void Open();
  void Action();
  void MouseEnter();
  void MouseExit();
  void MouseDown(int x, int y, bool* handled);
  void MouseUp(int x, int y);
  void GotFocus();
  void LostFocus();

protected:
  void paintEvent(QPaintEvent* e) override;

private:
  int bevel_ = 0;
  int type_ = 0;
  int captionAlign_ = 3;
  int captionPlacement_ = 0;
  int captionDelta_ = 0;
  int iconAlign_ = 0;
  int iconDX_ = 0;
  int iconDY_ = 0;
  bool hasBack_ = false;
  QColor back_{Qt::white};
  QColor textColor_{Qt::black};
  QImage icon_;
  QString iconName_;
};

// Finds pictures by file name for BevelButton's Icon setting; the program
// installs one. Without one, Icon names are kept and nothing is drawn.
using PictureLoader = QImage (*)(const QString& name);
void SetPictureLoader(PictureLoader loader);

// ---------------------------------------------------------------------------
class CheckBox : public ControlBase<QCheckBox> {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  Q_PROPERTY(bool Value READ Value WRITE SetValue)
  Q_PROPERTY(int State READ State WRITE SetState)
public:
  explicit CheckBox(QWidget* parent = nullptr);
  QString Caption() const { return text(); }
  void SetCaption(const QString& c) { setText(c); }
  bool Value() const { return checkState() == Qt::Checked; }
  // A box set to the value it has is not drawn again.
  void SetValue(bool b) {
    const Qt::CheckState state = b ? Qt::Checked : Qt::Unchecked;
    if (checkState() != state) setCheckState(state);
  }
  // 0 unchecked, 1 checked, 2 indeterminate.
  int State() const;
  void SetState(int s);
Q_SIGNALS:
  void Open();
  void Action();  // the value changed, by a click or by code
  void GotFocus();
  void LostFocus();
  void MouseEnter();
  void MouseExit();
  void MouseDown(int x, int y, bool* handled);
  void MouseUp(int x, int y);
};

class RadioButton : public ControlBase<QRadioButton> {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  Q_PROPERTY(bool Value READ Value WRITE SetValue)
public:
  explicit RadioButton(QWidget* parent = nullptr);
  QString Caption() const { return text(); }
  void SetCaption(const QString& c) { setText(c); }
  bool Value() const { return isChecked(); }
  void SetValue(bool b) { setChecked(b); }
Q_SIGNALS:
  void Open();
  void Action();  // it became the chosen button
  void GotFocus();
  void LostFocus();
  void MouseEnter();
  void MouseExit();
};

// ---------------------------------------------------------------------------
// Controls with pages. Page n (from 0) is a child widget covering the whole
// control; a control on that page is its child, so it shows only while its
// page is the one shown. Value is the page shown.
class PagedControl {
public:
  virtual ~PagedControl() = default;
  virtual int PageCount() const = 0;
  virtual QWidget* Page(int index) const = 0;
};

class TabPanel : public ControlBase<QWidget>, public PagedControl {
  Q_OBJECT
  Q_PROPERTY(QString TabDefinition READ TabDefinition WRITE SetTabDefinition)
  Q_PROPERTY(int Value READ Value WRITE SetValue)
  Q_PROPERTY(bool SmallTabs READ SmallTabs WRITE SetSmallTabs)
  Q_PROPERTY(int PanelCount READ PageCount)
public:
  explicit TabPanel(QWidget* parent = nullptr);
  // The tab captions joined by carriage returns; one page per tab.
  QString TabDefinition() const;
  void SetTabDefinition(const QString& def);
  int Value() const { return value_; }
  void SetValue(int page);
  bool SmallTabs() const { return small_; }
  void SetSmallTabs(bool b) { small_ = b; }
  QString Caption(int tab) const;
  void SetCaption(int tab, const QString& caption);
  int PageCount() const override { return int(pages_.size()); }
  QWidget* Page(int index) const override;
  QTabBar* Tabs() const { return bar_; }
Q_SIGNALS:
  void Open();
  void Change();  // another page is shown
  void MouseEnter();
  void MouseExit();

protected:
  void paintEvent(QPaintEvent* e) override;

private:
  void EnsurePages(int n);
  void ShowPage();
  QTabBar* bar_ = nullptr;
  QList<QWidget*> pages_;
  int value_ = 0;
  bool small_ = false;
};

class PagePanel : public ControlBase<QWidget>, public PagedControl {
  Q_OBJECT
  Q_PROPERTY(int PanelCount READ PageCount WRITE SetPanelCount)
  Q_PROPERTY(int Value READ Value WRITE SetValue)
public:
  explicit PagePanel(QWidget* parent = nullptr);
  // More pages are added empty; fewer drops the last pages with their controls.
  void SetPanelCount(int n);
  int Value() const { return value_; }
  void SetValue(int page);
  int PageCount() const override { return int(pages_.size()); }
  QWidget* Page(int index) const override;
Q_SIGNALS:
  void Open();
  void Change();
  void MouseEnter();
  void MouseExit();

private:
  void ShowPage();
  QList<QWidget*> pages_;
  int value_ = 0;
};

// ---------------------------------------------------------------------------
class ProgressBar : public ControlBase<QProgressBar> {
  Q_OBJECT
  Q_PROPERTY(int Value READ Value WRITE SetValue)
  Q_PROPERTY(int Maximum READ Maximum WRITE SetMaximum)
public:
  explicit ProgressBar(QWidget* parent = nullptr);
  int Value() const { return value(); }
  void SetValue(int v) { setValue(v); }
  // 0 shows an indeterminate bar.
  int Maximum() const { return maximum(); }
  void SetMaximum(int m) { setRange(0, m < 0 ? 0 : m); }
Q_SIGNALS:
  void Open();
};

} // namespace toolkit
