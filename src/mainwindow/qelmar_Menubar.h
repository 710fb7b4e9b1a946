// The program's one menubar, shared by the application and the main window.
//
// Every menu, submenu, item and separator carries a name (its objectName); the
// rest of the program knows the entries only by these names. A menu or submenu
// is a QMenu whose menuAction() bears the same name, so Item() finds every
// entry as a QAction and Menu() the menus among them.
#pragma once

#include <QAction>
#include <QMenuBar>
#include <QPointer>
#include <functional>

class QMenu;

class qelmar_Menubar : public QMenuBar {
  Q_OBJECT
public:
  qelmar_Menubar();
  ~qelmar_Menubar() override;

  // The entry named `name` anywhere in the bar (menus, their items, submenus at
  // any depth), looked up anew on every call; nullptr when there is none.
  // A menu or submenu is returned as its menuAction().
  QAction* Item(const QString& name) const;
  // The menu or submenu named `name`; nullptr for a plain item or no entry.
  QMenu* Menu(const QString& name) const;
  // Every entry's name in build order (the order on screen).
  QStringList ItemNames() const;

  // Runs `command` whenever the entry named `name` is chosen, for as long as
  // `context` lives. Returns an invalid connection when the bar has no such
  // entry.
  QMetaObject::Connection Bind(const QString& name, const QObject* context, std::function<void()> command);

  // Takes the bar away from the window that shows it (hidden, no parent) so
  // that the window can be deleted without deleting the bar.
  void Detach();

Q_SIGNALS:
  // An item (not a menu or separator) was chosen; `name` is its name.
  void ItemChosen(const QString& name);

protected:
  // The builders, run once by the constructor in this order.
  virtual void Untitled0(); // File
  virtual void Untitled1(); // Edit
  virtual void Untitled2(); // Tools
  virtual void Untitled3(); // Reports
  virtual void Untitled4(); // Help

  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* e) override;

private:
  enum class Kind { Menu, Item, Separator, Quit };
  struct Entry {
    const char* Name;
    const char* Parent; // nullptr: the bar itself
    const char* Caption;
    const char* Shortcut; // nullptr: none
    bool AutoEnable;
    Kind What;
  };
  void Build(const Entry& e);
  void WatchWindow();

  QPointer<QWidget> watchedWindow_;
};

// The one menubar, referenced by `gMenubarInstance`; created by the first call.
qelmar_Menubar* GetMenubarInstance();

// File > Quit: every window is asked to close (each ends what it runs, such as
// a download); when all agreed, the event loop ends.
void QuitApplication();

extern QPointer<qelmar_Menubar> gMenubarInstance;
