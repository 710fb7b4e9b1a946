/*
 * Implements the toolkit's controls as thin Qt widget subclasses that turn property setters into
 * Qt calls and re-emit Qt signals as the toolkit's event signals. OneLineText is a validator on
 * single-line editors. It turns line-breaking characters into blanks unless a StoredText guard is
 * alive on the same editor or its stored test matches the text. TextField and ComboBox wrap every
 * text they set in that guard. TextArea strips NUL from keys, input-method commits and inserted
 * data before Qt handles them. TabPanel and PagePanel keep a list of page widgets and a value_
 * index, and ShowPage makes only the page at value_ visible.
 */
#include "toolkit/Controls.h"

#include <QCompleter>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOptionButton>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>
#include <algorithm>

#include "toolkit/Locks.h"

namespace toolkit {

namespace {

// A text area's text holds no NUL.
QString WithoutNul(QString t) { return t.remove(QChar(0)); }

// "\r\n" must be replaced before a lone "\r": "a\r\nb" gives "a\nb", while the reverse order would
// give "a\n\nb".
QString WithNewlines(QString t) {
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t;
}

// Alignment codes of TextField and TextArea: 2 centre, 3 right, and every other value (0, 1,
// negatives) left.
Qt::Alignment HorizontalAlignment(int code) {
  switch (code) {
  case 2: return Qt::AlignHCenter;
  case 3: return Qt::AlignRight;
  default: return Qt::AlignLeft;
  }
}

// The palette is copied, changed in one role and set back whole, so other roles keep their current
// colours.
void SetRole(QWidget* w, QPalette::ColorRole role, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(role, c);
  w->setPalette(p);
}

// One counter for all buttons: each call returns a larger number than any before, starting at 1,
// so a stamp of 0 means never marked.
quint64 NextStamp() {
  static quint64 stamp = 0;
  return ++stamp;
}

// Set by SetPictureLoader; while null, SetIconName only records the name.
PictureLoader gPictureLoader = nullptr;

// A page of a paged control: a plain child covering the whole control.
QWidget* MakePage(QWidget* owner, int index) {
  // The page gets the owner's rect as it is now, and its index in the "_page" property.
  auto* page = new QWidget(owner);
  page->setProperty("_page", index);
  SetLocks(page, kLockAll);
  page->setGeometry(owner->rect());
  return page;
}

} // namespace

// --- OneLineText ------------------------------------------------------------------

OneLineText::OneLineText(QLineEdit* editor, StoredTest stored) : QValidator(editor), stored_(std::move(stored)) {}

// The validator is parented to the editor, so it is deleted with it; a null editor creates
// nothing.
void OneLineText::Keep(QLineEdit* editor, StoredTest stored) {
  if (editor) editor->setValidator(new OneLineText(editor, std::move(stored)));
}

// What breaks a line or holds no place on one: control characters (line
// feed, carriage return, tab, NUL, the other C0 and C1 codes, DEL) and the
// line and paragraph separators.
bool OneLineText::Breaks(QChar c) {
  // Other_Control covers the C0 and C1 codes and DEL, so tab, line feed and NUL all match here.
  return c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// Always returns Acceptable: input is never rejected, only rewritten in place.
QValidator::State OneLineText::validate(QString& input, int&) const {
  // Each character that breaks the line becomes a blank in its place.
  const qsizetype first = std::find_if(input.cbegin(), input.cend(), Breaks) - input.cbegin();
  // Input is left untouched when it has no breaking character, a StoredText guard is alive, or the
  // stored test accepts the whole text.
  if (first == input.size() || storedSetters_ > 0 || (stored_ && stored_(input))) return Acceptable;
  // Scanning starts at the first breaking character, and each one becomes a space, keeping length
  // and cursor position: "a\tb\r" becomes "a b ".
  for (qsizetype i = first; i < input.size(); ++i)
    if (Breaks(input.at(i))) input[i] = QLatin1Char(' ');
  return Acceptable;
}

// Only a OneLineText validator is counted; with no validator or another kind, rule_ stays null and
// the guard does nothing. The counter lets guards nest.
OneLineText::StoredText::StoredText(QLineEdit* editor)
    : rule_(editor ? dynamic_cast<OneLineText*>(const_cast<QValidator*>(editor->validator())) : nullptr) {
  if (rule_) ++rule_->storedSetters_;
}

OneLineText::StoredText::~StoredText() {
  // rule_ is a QPointer, so a validator destroyed before the guard leaves it null and the count is
  // not touched.
  if (rule_) --rule_->storedSetters_;
}

// --- Label -------------------------------------------------------------------

Label::Label(QWidget* parent) : ControlBase<QLabel>(parent) {
  // Plain text format, so markup in Text shows literally.
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setAutoFillBackground(false);
}

void Label::SetText(const QString& t) {
  // text_ keeps the string as given, so Text() returns "\r" breaks while the label shows "\n".
  text_ = t;
  setText(WithNewlines(t));
}

QColor Label::TextColor() const { return palette().color(QPalette::WindowText); }
void Label::SetTextColor(const QColor& c) { SetRole(this, QPalette::WindowText, c); }
QColor Label::BackColor() const { return palette().color(QPalette::Window); }
void Label::SetBackColor(const QColor& c) { SetRole(this, QPalette::Window, c); }

// Label uses its own codes, 0 left, 1 centre, 2 right, anything else left; vertical alignment
// stays at the top so wrapped text starts there.
void Label::SetTextAlign(int a) {
  textAlign_ = a;
  Qt::Alignment h = Qt::AlignLeft;
  if (a == 1) h = Qt::AlignHCenter;
  else if (a == 2) h = Qt::AlignRight;
  setAlignment(h | Qt::AlignTop);
}

bool Label::Selectable() const { return textInteractionFlags() & Qt::TextSelectableByMouse; }
void Label::SetSelectable(bool b) { setTextInteractionFlags(b ? Qt::TextSelectableByMouse : Qt::NoTextInteraction); }

// --- TextField -----------------------------------------------------------------

TextField::TextField(QWidget* parent) : ControlBase<QLineEdit>(parent) {
  // No stored test: only a StoredText guard, as in SetText, bypasses the blanking.
  OneLineText::Keep(this);
  connect(this, &QLineEdit::textChanged, this, [this] { Q_EMIT TextChange(); });
}

void TextField::dragEnterEvent(QDragEnterEvent* e) {
  // Each drag handler refuses data for which HoldsText is false before QLineEdit sees it, so
  // entering, moving and dropping agree.
  if (!HoldsText(e->mimeData())) {
    e->ignore();
    return;
  }
  ControlBase<QLineEdit>::dragEnterEvent(e);
}

void TextField::dragMoveEvent(QDragMoveEvent* e) {
  if (!HoldsText(e->mimeData())) {
    e->ignore();
    return;
  }
  ControlBase<QLineEdit>::dragMoveEvent(e);
}

void TextField::dropEvent(QDropEvent* e) {
  if (!HoldsText(e->mimeData())) {
    e->ignore();
    return;
  }
  ControlBase<QLineEdit>::dropEvent(e);
}

QColor TextField::TextColor() const { return palette().color(QPalette::Text); }
void TextField::SetTextColor(const QColor& c) { SetRole(this, QPalette::Text, c); }
QColor TextField::BackColor() const { return palette().color(QPalette::Base); }
void TextField::SetBackColor(const QColor& c) { SetRole(this, QPalette::Base, c); }

void TextField::SetAlignment(int a) {
  alignment_ = a;
  setAlignment(HorizontalAlignment(a) | Qt::AlignVCenter);
}

void TextField::SetLimitText(int n) {
  // Negative limits become 0, and 0 (no limit) maps to 32767 characters.
  limit_ = n < 0 ? 0 : n;
  setMaxLength(limit_ > 0 ? limit_ : 32767);
}

// With a selection, its start; otherwise the cursor, so SelStart still means something when
// SelLength is 0.
int TextField::SelStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }
void TextField::SetSelStart(int pos) { setCursorPosition(pos); }
// The selection is anchored at the current SelStart and runs n characters from it.
void TextField::SetSelLength(int n) { setSelection(SelStart(), n); }

// --- TextArea --------------------------------------------------------------------

TextArea::TextArea(QWidget* parent) : ControlBase<QTextEdit>(parent) {
  // Tab moves focus until AcceptTabs is set, and lines wrap at the widget width until
  // ScrollbarHorizontal is set.
  setAcceptRichText(false);
  setTabChangesFocus(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  connect(this, &QTextEdit::textChanged, this, [this] {
    // Limit runs before TextChange, so handlers see the text already cut to LimitText.
    Limit();
    Q_EMIT TextChange();
  });
}

void TextArea::SetText(const QString& t) {
  // Emptying an area that holds nothing and has nothing to undo changes
  // nothing: the document is not built anew (a pane cleared for every
  // navigation choice would pay for it each time).
  const QTextDocument* doc = document();
  // Only when every check holds is the call skipped; any undo or redo history, or a modified flag,
  // still makes the empty text be set.
  if (t.isEmpty() && doc->isEmpty() && !doc->isModified() && !doc->isUndoAvailable() && !doc->isRedoAvailable())
    return;
  setPlainText(WithNewlines(t));
}

bool TextArea::canInsertFromMimeData(const QMimeData* source) const { return HoldsText(source); }

void TextArea::insertFromMimeData(const QMimeData* source) {
  // Qt's own insertion is handed plain text only: it reads the first format
  // of what it gets without asking whether there is one, and takes a
  // Markdown text as formatted text even where no formatting is accepted.
  if (isReadOnly() || !HoldsText(source)) return;
  // A fresh QMimeData holding only the NUL-free text, so the base class has no other format to
  // choose.
  QMimeData plain;
  plain.setText(WithoutNul(source->text()));
  ControlBase<QTextEdit>::insertFromMimeData(&plain);
}

void TextArea::keyPressEvent(QKeyEvent* e) {
  // Without NUL the event passes unchanged. Otherwise a copy with the same key, modifiers and
  // native codes but NUL-free text is handled, and its acceptance is copied back so parents see
  // whether the key was used.
  if (!e->text().contains(QChar(0))) return ControlBase<QTextEdit>::keyPressEvent(e);
  QKeyEvent without(e->type(), e->key(), e->modifiers(), e->nativeScanCode(), e->nativeVirtualKey(),
                    e->nativeModifiers(), WithoutNul(e->text()), e->isAutoRepeat(), e->count(), e->device());
  ControlBase<QTextEdit>::keyPressEvent(&without);
  e->setAccepted(without.isAccepted());
}

void TextArea::inputMethodEvent(QInputMethodEvent* e) {
  // The same for input methods: preedit and attributes are kept, and the commit string loses its
  // NULs but keeps its replacement range.
  if (!e->commitString().contains(QChar(0))) return ControlBase<QTextEdit>::inputMethodEvent(e);
  QInputMethodEvent without(e->preeditString(), e->attributes());
  without.setCommitString(WithoutNul(e->commitString()), e->replacementStart(), e->replacementLength());
  ControlBase<QTextEdit>::inputMethodEvent(&without);
  e->setAccepted(without.isAccepted());
}

QColor TextArea::TextColor() const { return palette().color(QPalette::Text); }
void TextArea::SetTextColor(const QColor& c) { SetRole(this, QPalette::Text, c); }
QColor TextArea::BackColor() const { return palette().color(QPalette::Base); }
void TextArea::SetBackColor(const QColor& c) { SetRole(this, QPalette::Base, c); }

void TextArea::SetAlignment(int a) {
  alignment_ = a;
  // Set on the document's default option, so it applies to every paragraph, including ones typed
  // later.
  QTextOption opt = document()->defaultTextOption();
  opt.setAlignment(HorizontalAlignment(a));
  document()->setDefaultTextOption(opt);
}

void TextArea::SetLimitText(int n) {
  // Negative becomes 0; Limit then cuts any existing text at once.
  limit_ = n < 0 ? 0 : n;
  Limit();
}

void TextArea::Limit() {
  // limit_ 0 means no limit.
  if (limit_ <= 0) return;
  const QString t = toPlainText();
  if (t.size() <= limit_) return;
  // Signals are blocked, so setPlainText does not re-enter the textChanged handler. Example: limit
  // 5 and "abcdefg" leave "abcde", cursor at the end.
  const QSignalBlocker block(this);
  setPlainText(t.left(limit_));
  moveCursor(QTextCursor::End);
}

void TextArea::SetScrollbarHorizontal(bool b) {
  // A horizontal scroll bar only makes sense without wrapping, so the two are switched together.
  setHorizontalScrollBarPolicy(b ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  setLineWrapMode(b ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
}

// --- ComboBox ---------------------------------------------------------------------

ComboBox::ComboBox(QWidget* parent) : ControlBase<QComboBox>(parent) {
  // Editable with NoInsert: Return in the text never adds a row.
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  // A row of the list is stored data, whether chosen, completed or put there
  // by Qt when the list changes: its text is kept as it is.
  OneLineText::Keep(lineEdit(), [this](const QString& text) {
    return findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0;
  });
  connect(this, &QComboBox::currentIndexChanged, this, [this] { Q_EMIT Change(); });
  connect(this, &QComboBox::editTextChanged, this, [this] { Q_EMIT TextChange(); });
}

void ComboBox::SetInitialValue(const QString& rows) {
  initialValue_ = rows;
  DeleteAllRows();
  // "\r" breaks are normalised before splitting and empty lines are skipped: "a\r\rb" gives rows
  // "a" and "b".
  for (const QString& r : WithNewlines(rows).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) AddRow(r);
}

// Each enabling builds a new completer over the combo's own model: inline, case-insensitive.
void ComboBox::SetAutoComplete(bool b) {
  autoComplete_ = b;
  if (!b) {
    setCompleter(nullptr);
    return;
  }
  auto* c = new QCompleter(model(), this);
  c->setCompletionMode(QCompleter::InlineCompletion);
  c->setCaseSensitivity(Qt::CaseInsensitive);
  setCompleter(c);
}

void ComboBox::AddRow(const QString& text) { InsertRow(count(), text); }

void ComboBox::InsertRow(int row, const QString& text) {
  // The typed text and current row are read before the change, so they can be restored.
  const QString typed = currentText();
  const int index = currentIndex();
  {
    // Blocked signals keep the insertion from raising Change or TextChange, and the guard keeps a
    // row text Qt may put into the editor unchanged.
    const QSignalBlocker block(this);
    const OneLineText::StoredText asShown(lineEdit());
    insertItem(row, text);
    // With no row current before, any selection Qt made for the new row is undone and the typed
    // text put back.
    if (index < 0) {
      setCurrentIndex(-1);
      setEditText(typed);
    }
  }
}

void ComboBox::RemoveRow(int row) {
  // Out-of-range rows are ignored.
  if (row < 0 || row >= count()) return;
  const QString typed = currentText();
  const int index = currentIndex();
  {
    const QSignalBlocker block(this);
    const OneLineText::StoredText asShown(lineEdit());
    removeItem(row);
    // If the removed row was current, or none was, nothing stays selected and the typed text
    // returns. If another row was current, Qt shifts its index silently: current 3, remove 1,
    // current becomes 2, same row, no Change.
    if (index == row || index < 0) {
      setCurrentIndex(-1);
      setEditText(typed);
    }
  }
  // Emitted after the blocker ends, only when the current row itself went away.
  if (index == row) Q_EMIT Change();
}

// Clears every row but keeps the typed text, emitting nothing.
void ComboBox::DeleteAllRows() {
  const QString typed = currentText();
  const QSignalBlocker block(this);
  const OneLineText::StoredText asShown(lineEdit());
  clear();
  setEditText(typed);
}

// --- Canvas --------------------------------------------------------------------------

Canvas::Canvas(QWidget* parent) : ControlBase<QWidget>(parent) { setFocusPolicy(Qt::NoFocus); }

void Canvas::SetBackdrop(const QImage& picture) {
  // An empty place emptied is not drawn again: drawn, it would draw the
  // controls behind it again too.
  if (picture.isNull() && backdrop_.isNull()) return;
  backdrop_ = picture;
  update();
}

void Canvas::SetTransparent(bool b) {
  transparent_ = b;
  update();
}

// The type is ignored: any data that HoldsData accepts is let through.
void Canvas::AcceptFileDrop(const QString&) { setAcceptDrops(true); }

void Canvas::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  // The window colour is filled only when the canvas is opaque and EraseBackground is on; the
  // backdrop is drawn unscaled at the top-left.
  if (!transparent_ && erase_) p.fillRect(rect(), palette().color(QPalette::Window));
  if (!backdrop_.isNull()) p.drawImage(0, 0, backdrop_);
  Graphics g(&p, width(), height());
  // Handlers get each rectangle of the region to repaint.
  const QList<QRect> areas(e->region().begin(), e->region().end());
  Q_EMIT Paint(g, areas);
}

void Canvas::dragEnterEvent(QDragEnterEvent* e) {
  if (acceptDrops() && HoldsData(e->mimeData())) e->acceptProposedAction();
  else e->ignore();
}

void Canvas::dropEvent(QDropEvent* e) {
  // A drop that brings nothing is no drop.
  if (!HoldsData(e->mimeData())) {
    e->ignore();
    return;
  }
  // The drop action is passed as its int value.
  Q_EMIT DropObject(e->mimeData(), int(e->dropAction()));
  e->acceptProposedAction();
}

// --- GroupBox ------------------------------------------------------------------------

GroupBox::GroupBox(QWidget* parent) : ControlBase<QGroupBox>(parent) {}

// --- shapes -----------------------------------------------------------------------------

Shape::Shape(QWidget* parent) : ControlBase<QWidget>(parent) { setFocusPolicy(Qt::NoFocus); }

// Fill first, then four strips of width b. Bottom and right are drawn last, so bottomRight_ owns
// the top-right and bottom-left corners. For 10×10 with b 2, the bottom strip covers y 8–9 and the
// right strip x 8–9. Rectangle's border uses these two colours, not BorderColor.
void Rectangle::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), fill_);
  const int b = borderWidth_;
  if (b <= 0) return;
  const int w = width(), h = height();
  p.fillRect(0, 0, w, b, topLeft_);
  p.fillRect(0, 0, b, h, topLeft_);
  p.fillRect(0, h - b, w, b, bottomRight_);
  p.fillRect(w - b, 0, b, h, bottomRight_);
}

void RoundRectangle::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The path is inset by half the pen width, so a stroke centred on it stays inside the widget.
  // Width 4 in 100×50 gives a rect (2,2,96,46). The radii are half the oval size: OvalWidth 16
  // gives 8.
  const qreal half = borderWidth_ / 2.0;
  p.setPen(borderWidth_ > 0 ? QPen(border_, borderWidth_) : QPen(Qt::NoPen));
  p.setBrush(fill_);
  p.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), ovalW_ / 2.0, ovalH_ / 2.0);
}

void Oval::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // Same inset as RoundRectangle, so the border is not clipped at the widget's edges.
  const qreal half = borderWidth_ / 2.0;
  p.setPen(borderWidth_ > 0 ? QPen(border_, borderWidth_) : QPen(Qt::NoPen));
  p.setBrush(fill_);
  p.drawEllipse(QRectF(rect()).adjusted(half, half, -half, -half));
}

// At least 1×1, so a line's widget always has an area to paint.
Line::Line(QWidget* parent) : Shape(parent) { setMinimumSize(1, 1); }

// Finds the nearest ancestor whose "_origin" property is true and maps both endpoints from its
// coordinates into the line's own. With no such ancestor, the endpoints are used as they are.
// Drawing is clipped to this widget's rect.
void Line::paintEvent(QPaintEvent*) {
  // X1..Y2 are in the coordinates of the window (or container) that placed us.
  QWidget* origin = parentWidget();
  while (origin && !origin->property("_origin").toBool()) origin = origin->parentWidget();
  QPoint a(x1_, y1_), b(x2_, y2_);
  if (origin) {
    a = mapFrom(origin, a);
    b = mapFrom(origin, b);
  }
  QPainter p(this);
  // Width 0 still draws a 1-pixel line.
  p.setPen(QPen(border_, qMax(1, borderWidth_)));
  p.drawLine(a, b);
}

// --- PushButton ----------------------------------------------------------------------------

PushButton::PushButton(QWidget* parent) : ControlBase<QPushButton>(parent) {
  // autoDefault off: having focus does not make the button the one Return presses.
  setAutoDefault(false);
  connect(this, &QAbstractButton::clicked, this, [this] { Q_EMIT Action(); });
}

void PushButton::SetDefault(bool b) {
  setDefault(b);
  // Only setting true takes a stamp; clearing leaves the old one, which counts only while Default
  // or Cancel is true.
  if (b) defaultStamp_ = NextStamp();
}

void PushButton::SetCancel(bool b) {
  cancel_ = b;
  if (b) cancelStamp_ = NextStamp();
}

void PushButton::Push() {
  // click() emits clicked, which raises Action through the constructor's connection.
  if (isEnabled()) click();
}

// --- BevelButton -----------------------------------------------------------------------------

void SetPictureLoader(PictureLoader loader) { gPictureLoader = loader; }

BevelButton::BevelButton(QWidget* parent) : ControlBase<QAbstractButton>(parent) {
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QAbstractButton::clicked, this, [this] { Q_EMIT Action(); });
}

void BevelButton::SetButtonType(int t) {
  type_ = t;
  // Types 1 and 2 toggle on click; any other type is a plain push button.
  setCheckable(t == 1 || t == 2);
}

void BevelButton::SetIconName(const QString& name) {
  iconName_ = name;
  // The name is always kept. An empty name or no loader leaves the current picture in place.
  if (gPictureLoader && !name.isEmpty()) SetIconPicture(gPictureLoader(name));
}

QSize BevelButton::sizeHint() const {
  const QFontMetrics fm(font());
  // Text width plus icon width plus 12, and the taller of font and icon plus 8: text 40px, icon
  // 16×16, font height 14 gives 68×24.
  const int w = fm.horizontalAdvance(text()) + icon_.width() + 12;
  const int h = qMax(fm.height(), icon_.height()) + 8;
  return {w, h};
}

void BevelButton::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  // A checked button draws pressed, like one held down.
  const bool down = isDown() || isChecked();
  if (hasBack_) p.fillRect(rect(), back_);
  // Bevel 4 draws no frame. With a background colour, a 1-pixel Mid outline is drawn; otherwise
  // the style's bevel panel, sunken when pressed.
  if (bevel_ != 4) {
    if (hasBack_) {
      p.setPen(palette().color(QPalette::Mid));
      p.drawRect(rect().adjusted(0, 0, -1, -1));
    } else {
      QStyleOptionButton opt;
      opt.initFrom(this);
      opt.state |= down ? QStyle::State_Sunken : QStyle::State_Raised;
      p.drawPrimitive(QStyle::PE_PanelButtonBevel, opt);
    }
  }
  // A translucent black wash over the whole button marks it pressed or on.
  if (down) p.fillRect(rect(), QColor(0, 0, 0, 40));
  QRect area = rect().adjusted(2, 2, -2, -2);
  // Beside placement needs both an icon and a caption; otherwise the icon is placed alone by
  // IconAlign.
  const bool beside = !icon_.isNull() && !text().isEmpty() && (captionPlacement_ == 1 || captionPlacement_ == 2);
  if (beside) {
    const int top = area.center().y() - icon_.height() / 2 + iconDY_;
    if (captionPlacement_ == 2) {
      // Placement 2: area left 2, IconDX 3, icon 16 wide and CaptionDelta 4 put the icon at x 5
      // and start the caption at 25.
      const int left = area.left() + iconDX_;
      p.drawImage(QPoint(left, top), icon_);
      area.setLeft(left + icon_.width() + captionDelta_);
    } else {
      // Placement 1 counts from the right: right()+1 is the exclusive edge. Width 100 gives area
      // right 97, so a 16-pixel icon with IconDX 0 starts at 82, and the caption ends at 81 minus
      // CaptionDelta.
      const int left = area.right() + 1 - icon_.width() - iconDX_;
      p.drawImage(QPoint(left, top), icon_);
      area.setRight(left - 1 - captionDelta_);
    }
  } else if (!icon_.isNull()) {
    // IconAlign 1 puts the icon IconDX from the widget's own left edge, without the 2-pixel
    // margin; otherwise it is centred, then moved by IconDX.
    const int x = iconAlign_ == 1 ? iconDX_ : area.center().x() - icon_.width() / 2 + iconDX_;
    const QPoint at(x, area.center().y() - icon_.height() / 2 + iconDY_);
    p.drawImage(at, icon_);
  }
  if (!text().isEmpty()) {
    // Any caption alignment other than 1 or 2, including the default 3, centres.
    Qt::Alignment h = Qt::AlignHCenter;
    if (captionAlign_ == 1) h = Qt::AlignLeft;
    else if (captionAlign_ == 2) h = Qt::AlignRight;
    // Disabled buttons use the palette's disabled text colour; TextShowMnemonic shows an "&"
    // mnemonic as an underline.
    p.setPen(isEnabled() ? textColor_ : palette().color(QPalette::Disabled, QPalette::WindowText));
    p.drawText(area, int(h | Qt::AlignVCenter | Qt::TextShowMnemonic), text());
  }
}

// --- CheckBox, RadioButton ------------------------------------------------------------------

CheckBox::CheckBox(QWidget* parent) : ControlBase<QCheckBox>(parent) {
  // stateChanged fires for clicks and code alike, so SetValue and SetState raise Action whenever
  // the state actually changes.
  connect(this, &QCheckBox::stateChanged, this, [this] { Q_EMIT Action(); });
}

int CheckBox::State() const {
  switch (checkState()) {
  case Qt::Checked: return 1;
  case Qt::PartiallyChecked: return 2;
  default: return 0;
  }
}

void CheckBox::SetState(int s) {
  // Tristate is turned on by state 2 and never turned off here. Values other than 1 and 2 mean
  // unchecked.
  if (s == 2) setTristate(true);
  setCheckState(s == 1 ? Qt::Checked : s == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

RadioButton::RadioButton(QWidget* parent) : ControlBase<QRadioButton>(parent) {
  // toggled fires for the button turned off and the one turned on; only the latter raises Action.
  connect(this, &QAbstractButton::toggled, this, [this](bool on) {
    if (on) Q_EMIT Action();
  });
}

// --- TabPanel ---------------------------------------------------------------------------------

TabPanel::TabPanel(QWidget* parent) : ControlBase<QWidget>(parent) {
  bar_ = new QTabBar(this);
  bar_->setObjectName(QStringLiteral("_tabs"));
  bar_->setDrawBase(false);
  SetLocks(bar_, kLockLeft | kLockTop | kLockRight);
  // Height 0 until tabs exist, so the page frame starts at the top.
  bar_->setGeometry(0, 0, width(), 0);
  connect(bar_, &QTabBar::currentChanged, this, [this](int index) {
    // A clicked tab goes through SetValue, so Change fires; the -1 sent when no tab is current is
    // ignored.
    if (index >= 0) SetValue(index);
  });
}

QString TabPanel::TabDefinition() const {
  QStringList captions;
  for (int i = 0; i < bar_->count(); ++i) captions << bar_->tabText(i);
  // Joined by "\r", the form SetTabDefinition splits on.
  return captions.join(QLatin1Char('\r'));
}

void TabPanel::SetTabDefinition(const QString& def) {
  // An empty definition means no tabs; splitting "" would give one empty caption. "A\rB" gives two
  // tabs.
  const QStringList captions = def.isEmpty() ? QStringList() : def.split(QLatin1Char('\r'));
  {
    // With the bar's signals blocked, rebuilding the tabs does not call SetValue.
    const QSignalBlocker block(bar_);
    while (bar_->count() > 0) bar_->removeTab(bar_->count() - 1);
    for (const QString& c : captions) bar_->addTab(c);
  }
  // Pages are only added, never removed: fewer tabs leave the extra pages and their controls in
  // place.
  EnsurePages(int(captions.size()));
  if (value_ >= bar_->count()) value_ = 0;
  bar_->setGeometry(0, 0, width(), bar_->count() > 0 ? bar_->sizeHint().height() : 0);
  ShowPage();
}

void TabPanel::SetValue(int page) {
  // The upper bound is the larger of the page and tab counts. Choosing the page already shown does
  // nothing and emits no Change.
  if (page < 0 || page >= qMax(PageCount(), bar_->count()) || page == value_) return;
  value_ = page;
  ShowPage();
  Q_EMIT Change();
}

QString TabPanel::Caption(int tab) const { return bar_->tabText(tab); }
void TabPanel::SetCaption(int tab, const QString& caption) { bar_->setTabText(tab, caption); }

QWidget* TabPanel::Page(int index) const { return index >= 0 && index < pages_.size() ? pages_.at(index) : nullptr; }

void TabPanel::EnsurePages(int n) {
  while (pages_.size() < n) pages_.append(MakePage(this, int(pages_.size())));
  // Raised so the tab bar stays above pages that cover the whole control.
  bar_->raise();
}

void TabPanel::ShowPage() {
  if (bar_->currentIndex() != value_) {
    // Blocked so setting the bar's current tab does not call SetValue again.
    const QSignalBlocker block(bar_);
    bar_->setCurrentIndex(value_);
  }
  // Only the page at value_ is visible; when value_ is past the last page, none is.
  for (int i = 0; i < pages_.size(); ++i) pages_.at(i)->setVisible(i == value_);
}

void TabPanel::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  QStyleOptionTabWidgetFrame opt;
  opt.initFrom(this);
  const int top = bar_->height();
  // The frame is drawn below the tab bar, over the rest of the control.
  opt.rect = QRect(0, top, width(), height() - top);
  opt.shape = QTabBar::RoundedNorth;
  opt.tabBarSize = bar_->size();
  opt.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
  p.drawPrimitive(QStyle::PE_FrameTabWidget, opt);
}

// --- PagePanel --------------------------------------------------------------------------------

PagePanel::PagePanel(QWidget* parent) : ControlBase<QWidget>(parent) {}

void PagePanel::SetPanelCount(int n) {
  // Negative counts become 0. Removed pages are deleted with the controls on them, and value_
  // falls back to 0 when it is out of range, without Change.
  n = qMax(0, n);
  while (pages_.size() < n) pages_.append(MakePage(this, int(pages_.size())));
  while (pages_.size() > n) delete pages_.takeLast();
  if (value_ >= n) value_ = 0;
  ShowPage();
}

void PagePanel::SetValue(int page) {
  // Out-of-range pages and the page already shown are ignored, with no Change.
  if (page < 0 || page >= PageCount() || page == value_) return;
  value_ = page;
  ShowPage();
  Q_EMIT Change();
}

QWidget* PagePanel::Page(int index) const { return index >= 0 && index < pages_.size() ? pages_.at(index) : nullptr; }

void PagePanel::ShowPage() {
  for (int i = 0; i < pages_.size(); ++i) pages_.at(i)->setVisible(i == value_);
}

// --- ProgressBar ----------------------------------------------------------------------------

ProgressBar::ProgressBar(QWidget* parent) : ControlBase<QProgressBar>(parent) {
  setTextVisible(false);
  // Starts at 0 of 100; SetMaximum(0) gives the range 0–0, which shows a busy bar.
  setRange(0, 100);
  setValue(0);
}

} // namespace toolkit
