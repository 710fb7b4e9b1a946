/*
 * Builds the program's single menubar from static entry tables, one builder per top-level menu,
 * and turns each entry into a QAction named after it so the rest of the program can find it by a
 * recursive search of the bar. Items emit ItemChosen with their name, Bind attaches further
 * commands by name, and the Edit items act on the focused widget. GetMenubarInstance creates the
 * bar lazily and registers a routine that deletes it at exit. While a window shows the bar, the
 * bar watches that window for deferred deletion and detaches first, so the bar outlives every
 * window.
 */
#include "mainwindow/qelmar_Menubar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

#include "toolkit/ControlEvents.h"

// A QPointer becomes null once the bar is deleted, so GetMenubarInstance then builds a new bar and
// ReleaseMenubarAtExit skips the deletion.
QPointer<qelmar_Menubar> gMenubarInstance;

namespace {

// The standard edit entries act on the focused editable control, the way the
// text fields' own keys do. A combo box forwards to its line edit.
void RunStandardEdit(const char* slot) {
  QWidget* focus = QApplication::focusWidget();
  if (!focus) return;
  // The call goes to the editor inside an editable combo box; a non-editable combo has no line
  // edit and keeps the focus as found.
  if (auto* combo = qobject_cast<QComboBox*>(focus); combo && combo->lineEdit()) focus = combo->lineEdit();
  // Paste takes text only: with nothing on the clipboard, or data that is
  // not text, it does nothing.
  if (qstrcmp(slot, "paste") == 0 && !toolkit::ClipboardHoldsText()) return;
  // "del" names no slot: a Delete key press and release are sent synchronously, so the focused
  // widget's own key handling decides what is removed.
  if (qstrcmp(slot, "del") == 0) {
    // Delete removes the selection (or the character after the cursor).
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(focus, &press);
    QApplication::sendEvent(focus, &release);
    return;
  }
  // Any other name is called only when the focused widget declares a zero-argument method of that
  // signature, e.g. "selectAll" is looked up as "selectAll()"; a widget without one, such as a
  // button, is left alone.
  if (focus->metaObject()->indexOfMethod(QByteArray(slot) + "()") >= 0)
    QMetaObject::invokeMethod(focus, slot, Qt::DirectConnection);
}

// Runs as a Qt post routine while the application shuts down; a bar that still has a parent is
// skipped here because it is deleted as that window's child.
void ReleaseMenubarAtExit() {
  // The bar outlives every window; a bar still shown by a window goes with it.
  if (gMenubarInstance && !gMenubarInstance->parent()) delete gMenubarInstance.data();
}

// Depth-first: a menu's name comes before those of its contents, e.g. FileMenu, FileNew, NewItem,
// NewContact, FileExportData; named separators are listed too, and unnamed actions are skipped.
void CollectNames(const QList<QAction*>& actions, QStringList& out) {
  for (QAction* a : actions) {
    if (!a->objectName().isEmpty()) out << a->objectName();
    if (QMenu* m = a->menu()) CollectNames(m->actions(), out);
  }
}

// Returns the first match in depth-first order, so with duplicate names the entry built earlier
// wins; nullptr when nothing matches.
QAction* FindAction(const QList<QAction*>& actions, const QString& name) {
  for (QAction* a : actions) {
    if (a->objectName() == name) return a;
    if (QMenu* m = a->menu())
      if (QAction* found = FindAction(m->actions(), name)) return found;
  }
  return nullptr;
}

} // namespace

// After every window has been asked to close, any visible top-level widget that remains means a
// window refused, and quitting stops there; the shared bar is not counted because, once
// parentless, it can itself be a top-level widget.
void QuitApplication() {
  QApplication::closeAllWindows();
  const auto windows = QApplication::topLevelWidgets();
  for (QWidget* w : windows)
    if (w->isVisible() && !qobject_cast<QMenuBar*>(w)) return; // a window refused
  QCoreApplication::quit();
}

// The order matters: Build finds each parent menu by name among the entries built so far, and
// Untitled1 connects to items it has just built.
qelmar_Menubar::qelmar_Menubar() {
  setObjectName(QStringLiteral("qelmar_Menubar"));
  Untitled0();
  Untitled1();
  Untitled2();
  Untitled3();
  Untitled4();
}

qelmar_Menubar::~qelmar_Menubar() = default;

void qelmar_Menubar::Build(const Entry& e) {
  const QString name = QString::fromLatin1(e.Name);
  const QString caption = QString::fromUtf8(e.Caption);

  QAction* action = nullptr;
  // The QMenu and its menuAction carry the same name, so Item finds the menu's entry and Menu
  // returns the QMenu behind it.
  if (e.What == Kind::Menu) {
    auto* menu = new QMenu(caption, this);
    menu->setObjectName(name);
    action = menu->menuAction();
  } else {
    action = new QAction(this);
    if (e.What == Kind::Separator) {
      // Built with the caption "-"; a separator shows no text.
      action->setSeparator(true);
    } else {
      action->setText(caption);
    }
  }
  action->setObjectName(name);
  action->setProperty("AutoEnable", e.AutoEnable);
  // Auto-enable on: enabled whenever its menu shows. Off: disabled until the
  // program enables it.
  action->setEnabled(e.AutoEnable);
  action->setVisible(true);
  // The shortcut text is parsed in portable form, e.g. "Ctrl+Q" becomes Command+Q on macOS.
  if (e.Shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(e.Shortcut)));
  // The quit slot is connected before the ItemChosen slot below, so QuitApplication runs first and
  // listeners then receive "FileQuit".
  if (e.What == Kind::Quit) {
    action->setMenuRole(QAction::QuitRole);
    connect(action, &QAction::triggered, this, [] { QuitApplication(); });
  } else {
    // NoRole keeps Qt from moving an item to another menu because of its caption, as the default
    // text-based role can on macOS.
    action->setMenuRole(QAction::NoRole);
  }
  // Menus and separators emit nothing when chosen.
  if (e.What == Kind::Item || e.What == Kind::Quit)
    connect(action, &QAction::triggered, this, [this, name] { Q_EMIT ItemChosen(name); });

  if (!e.Parent) {
    addAction(action);
    return;
  }
  // The parent must already be built, which is why each table lists a menu before its contents.
  QMenu* parent = Menu(QString::fromLatin1(e.Parent));
  Q_ASSERT(parent);
  parent->addAction(action);
}

// File: FileNew is a submenu of two items, and FileBackupData is built disabled because its
// AutoEnable is false.
void qelmar_Menubar::Untitled0() {
  static const Entry entries[] = {
      {"FileMenu", nullptr, "&File", nullptr, true, Kind::Menu},
      {"FileNew", "FileMenu", "kNew", nullptr, true, Kind::Menu},
      {"NewItem", "FileNew", "kItem", nullptr, true, Kind::Item},
      {"NewContact", "FileNew", "kContact", nullptr, true, Kind::Item},
      {"FileExportData", "FileMenu", "Export Data", nullptr, true, Kind::Item},
      {"FileBackupData", "FileMenu", "Backup Data", nullptr, false, Kind::Item},
      {"FileQuit", "FileMenu", "&Quit", "Ctrl+Q", true, Kind::Quit},
  };
  for (const Entry& e : entries) Build(e);
}

void qelmar_Menubar::Untitled1() {
  static const Entry entries[] = {
      {"EditMenu", nullptr, "&Edit", nullptr, true, Kind::Menu},
      {"EditUndo", "EditMenu", "&Undo", "Ctrl+Z", true, Kind::Item},
      {"UntitledMenu1", "EditMenu", "-", nullptr, true, Kind::Separator},
      {"EditCut", "EditMenu", "Cu&t", "Ctrl+X", true, Kind::Item},
      {"EditCopy", "EditMenu", "&Copy", "Ctrl+C", true, Kind::Item},
      {"EditPaste", "EditMenu", "&Paste", "Ctrl+V", true, Kind::Item},
      {"EditClear", "EditMenu", "&Delete", nullptr, true, Kind::Item},
      {"UntitledMenu0", "EditMenu", "-", nullptr, true, Kind::Separator},
      {"EditSelectAll", "EditMenu", "Select &All", "Ctrl+A", true, Kind::Item},
      {"UntitledSeparator", "EditMenu", "-", nullptr, true, Kind::Separator},
  };
  for (const Entry& e : entries) Build(e);

  // The standard edit entries act on the focused text field or text area.
  static const struct {
    const char* Name;
    const char* Slot;
  } edits[] = {{"EditUndo", "undo"}, {"EditCut", "cut"},     {"EditCopy", "copy"},
               {"EditPaste", "paste"}, {"EditClear", "del"}, {"EditSelectAll", "selectAll"}};
  // These connections are added after the ones made by Build, so each Edit item first emits
  // ItemChosen and then acts on the focused widget.
  for (const auto& edit : edits) {
    const char* slot = edit.Slot;
    // The slot pointer captured here points into a static table of string literals, which lasts
    // for the whole program.
    connect(Item(QString::fromLatin1(edit.Name)), &QAction::triggered, this, [slot] { RunStandardEdit(slot); });
  }
}

// Tools: ToolskListEditor is a submenu of fourteen items nested in Tools.
void qelmar_Menubar::Untitled2() {
  static const Entry entries[] = {
      {"ToolsMenu", nullptr, "Tools", nullptr, true, Kind::Menu},
      {"ToolskEstatePlanning", "ToolsMenu", "kEstatePlanning", nullptr, true, Kind::Item},
      {"ToolskDonations", "ToolsMenu", "kDonations", nullptr, true, Kind::Item},
      {"ToolskListEditor", "ToolsMenu", "kListEditor", nullptr, true, Kind::Menu},
      {"kListEditorkLocation", "ToolskListEditor", "kLocation", nullptr, true, Kind::Item},
      {"kListEditorkCategory", "ToolskListEditor", "kCategory", nullptr, true, Kind::Item},
      {"klistEditorkCondition", "ToolskListEditor", "kCondition", nullptr, true, Kind::Item},
      {"kListEditorkStatus", "ToolskListEditor", "kStatus", nullptr, true, Kind::Item},
      {"kListEditorkOwner", "ToolskListEditor", "kOwner", nullptr, true, Kind::Item},
      {"kListEditorkMerchant", "ToolskListEditor", "kMerchant", nullptr, true, Kind::Item},
      {"kListEditorkManufacturer", "ToolskListEditor", "kManufacturer", nullptr, true, Kind::Item},
      {"kListEditorkInsurer", "ToolskListEditor", "kInsurer", nullptr, true, Kind::Item},
      {"kListEditorkAppraiser", "ToolskListEditor", "kAppraiser", nullptr, true, Kind::Item},
      {"kListEditorkServiceLocation", "ToolskListEditor", "kServiceLocation", nullptr, true, Kind::Item},
      {"kListEditorkMaintenanceType", "ToolskListEditor", "kMaintenanceType", nullptr, true, Kind::Item},
      {"kListEditorkWarrantyCompany", "ToolskListEditor", "kWarrantyCompany", nullptr, true, Kind::Item},
      {"kListEditorkWarrantyType", "ToolskListEditor", "kWarrantyType", nullptr, true, Kind::Item},
      {"kListEditorkDocumentType", "ToolskListEditor", "Document Type", nullptr, true, Kind::Item},
      {"ToolsOptions", "ToolsMenu", "kOptions", nullptr, true, Kind::Item},
  };
  for (const Entry& e : entries) Build(e);
}

// Reports: ten items directly under one menu, with no submenus.
void qelmar_Menubar::Untitled3() {
  static const Entry entries[] = {
      {"kReportsMenu", nullptr, "kReports", nullptr, true, Kind::Menu},
      {"kReportskLocation", "kReportsMenu", "kLocation", nullptr, true, Kind::Item},
      {"kReportskCategory", "kReportsMenu", "kCategory", nullptr, true, Kind::Item},
      {"kReportskCondition", "kReportsMenu", "kCondition", nullptr, true, Kind::Item},
      {"kReportskStatus", "kReportsMenu", "kStatus", nullptr, true, Kind::Item},
      {"kReportskOwner", "kReportsMenu", "kOwner", nullptr, true, Kind::Item},
      {"kReportskMerchant", "kReportsMenu", "kMerchant", nullptr, true, Kind::Item},
      {"kReportskManufacturer", "kReportsMenu", "kManufacturer", nullptr, true, Kind::Item},
      {"kReportskInsurer", "kReportsMenu", "kInsurer", nullptr, true, Kind::Item},
      {"kReportskAppraiser", "kReportsMenu", "kAppraiser", nullptr, true, Kind::Item},
      {"kReportsKServiceLocation", "kReportsMenu", "KServiceLocation", nullptr, true, Kind::Item},
  };
  for (const Entry& e : entries) Build(e);
}

void qelmar_Menubar::Untitled4() {
  static const Entry entries[] = {
      {"HelpMenu", nullptr, "Help", nullptr, true, Kind::Menu},
      {"HelpCheckforupdates", "HelpMenu", "Check for updates", nullptr, true, Kind::Item},
      {"HelpkAbout", "HelpMenu", "kAbout", nullptr, true, Kind::Item},
  };
  for (const Entry& e : entries) Build(e);
}

QAction* qelmar_Menubar::Item(const QString& name) const {
  // Returning early on an empty name means unnamed actions are never matched.
  if (name.isEmpty()) return nullptr;
  return FindAction(actions(), name);
}

QMenu* qelmar_Menubar::Menu(const QString& name) const {
  QAction* a = Item(name);
  // A plain item has no menu(), so the result is nullptr for it as well.
  return a ? a->menu() : nullptr;
}

QStringList qelmar_Menubar::ItemNames() const {
  QStringList names;
  CollectNames(actions(), names);
  return names;
}

QMetaObject::Connection qelmar_Menubar::Bind(const QString& name, const QObject* context,
                                             std::function<void()> command) {
  QAction* a = Item(name);
  // Gives an invalid connection for an unknown name, a null context or an empty function.
  if (!a || !context || !command) return {};
  // `context` is the receiver, so Qt drops the connection when that object is destroyed; the
  // command is moved into the lambda.
  return connect(a, &QAction::triggered, context, [command = std::move(command)] { command(); });
}

void qelmar_Menubar::Detach() {
  // The filter is removed before the pointer is cleared; otherwise the old window would keep
  // sending its events to the bar.
  if (watchedWindow_) watchedWindow_->removeEventFilter(this);
  watchedWindow_ = nullptr;
  if (parent()) setParent(nullptr); // also hides the bar
}

void qelmar_Menubar::WatchWindow() {
  QWidget* window = parentWidget();
  // Returning here for the same window prevents installing the filter twice.
  if (window == watchedWindow_) return;
  if (watchedWindow_) watchedWindow_->removeEventFilter(this);
  watchedWindow_ = window;
  if (window) window->installEventFilter(this);
}

bool qelmar_Menubar::event(QEvent* e) {
  // ParentChange arrives when a window takes the bar, e.g. through setMenuBar, and also after
  // Detach clears the parent; the second case leaves nothing watched.
  if (e->type() == QEvent::ParentChange) WatchWindow();
  return QMenuBar::event(e);
}

bool qelmar_Menubar::eventFilter(QObject* watched, QEvent* event) {
  // A window that shows the bar is about to be deleted (closed with
  // delete-on-close, or deleteLater): the bar leaves it first, since it
  // lives as long as the program.
  if (watched == watchedWindow_ && event->type() == QEvent::DeferredDelete) Detach();
  return QMenuBar::eventFilter(watched, event);
}

qelmar_Menubar* GetMenubarInstance() {
  if (!gMenubarInstance) {
    // The flag registers the exit routine only once, even when the bar is deleted and created
    // again later.
    static bool releaseRegistered = false;
    if (!releaseRegistered) {
      qAddPostRoutine(ReleaseMenubarAtExit);
      releaseRegistered = true;
    }
    gMenubarInstance = new qelmar_Menubar();
  }
  return gMenubarInstance;
}
