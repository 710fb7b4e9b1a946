// The toolbar's items and what they do: Add, Delete and Refresh act on the
// inventory or on the contacts, whichever page the window shows, and the
// fourth button switches between the two.
#include <QAction>
#include <QIcon>
#include <QPixmap>
#include <QToolBar>

#include "common/ProjectPictures.h"
#include "db/UserPrefs.h"
#include "db/mod_DB.h"
#include "mainwindow/qelmar_Toolbar.h"
#include "mainwindow/qelmar_Window.h"
#include "toolkit/Controls.h"
#include "toolkit/Dialogs.h"
#include "toolkit/EventLoop.h"
#include "toolkit/ListBox.h"

namespace {

const QString kNothingSelected = QStringLiteral("Nothing has been selected to delete");

QIcon IconOf(const QImage& picture) { return QIcon(QPixmap::fromImage(picture)); }

// A tool button's help tag. The button itself carries it too, so that an empty
// tag shows nothing (an action with no tool tip would show its caption).
void SetHelpTag(QToolBar* bar, QAction* item, const QString& tag) {
  if (!item) return;
  item->setToolTip(tag);
  if (bar)
    if (QWidget* button = bar->widgetForAction(item)) button->setToolTip(tag);
}

bool Named(const QAction* item, const char* name) {
  return item && item->objectName().compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// The Delete button in the contacts mode: the selected contacts, with their
// pictures, after confirmation.
void DeleteSelectedContact(qelmar_Window& w) {
  toolkit::ListBox* list = w.lbContacts();
  if (list->ListIndex() == -1) {
    toolkit::MsgBox(kNothingSelected, &w);
    return;
  }
  if (!mod_DB::ConfirmDelete(QStringLiteral("contact"))) return;
  auto& db = *mod_DB::qelmar;
  for (int i = 0; i <= list->ListCount() - 1; ++i) {
    if (list->Selected(i)) {
      // The ID is bound as text, as the ID columns hold it.
      const QString id = list->Cell(i, 0);
      // Each statement is checked: the first failure is reported and the
      // whole deletion rolled back, so the contact stays complete.
      const bool done = db.SQLExecute(QStringLiteral("Delete From ContactImages Where ContactID = ?"), {id}) &&
                        db.SQLExecute(QStringLiteral("Delete From Contacts Where ID = ?"), {id}) && db.Commit();
      if (!done) {
        mod_DB::ReportRecordFailure(QStringLiteral("Could not delete record."), &w);
      } else {
        list->RemoveRow(i);
        w.ClearContactFields();
        // The first name lies on the Personal page, which must show to take
        // the focus (typing would otherwise go into the Work page's field).
        w.tpContacts()->SetValue(0);
        w.tfFirstName()->setFocus();
      }
    }
    toolkit::YieldToEventLoop();
  }
}

} // namespace

void qelmar_Window::qelmar_Toolbar1_Open(QWidget* control) {
  auto* bar = qobject_cast<QToolBar*>(control);
  if (!bar) return;
  namespace P = ProjectPictures;
  struct Button {
    QPointer<QAction>* Property;
    const char* Name;
    const char* Caption;
    QImage Icon;
    QString* Help;
    const char* HelpText;
  };
  const Button buttons[] = {
      {&AddItem_ToolButton, "AddItem", "  Add  ", P::picAdd(), &AddButtonHelp, "Add new inventory item"},
      {&DeleteItem_ToolButton, "DeleteItem", " Delete ", P::picDelete(), &DeleteButtonHelp, "Delete inventory item"},
      {&RefreshList_ToolButton, "RefreshList", "Refresh", P::picUpdate(), &RefreshButtonHelp, "Refresh inventory list"},
      {&Contacts_ToolButton, "Contacts", "Contacts", P::picGroup(), &ContactsButtonHelp, "View contacts"},
  };
  for (const Button& b : buttons) {
    auto* item = new QAction(bar);
    *b.Property = item;
    item->setText(QString::fromLatin1(b.Caption));
    item->setObjectName(QString::fromLatin1(b.Name));
    item->setIcon(IconOf(b.Icon));
    *b.Help = QString::fromLatin1(b.HelpText);
  }
  // The toolbar shows a separator after Delete and another after Refresh.
  Separator_ToolItem = new QAction(bar);
  Separator_ToolItem->setSeparator(true);
  auto* secondSeparator = new QAction(bar);
  secondSeparator->setSeparator(true);

  bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  bar->addAction(AddItem_ToolButton);
  bar->addAction(DeleteItem_ToolButton);
  bar->addAction(Separator_ToolItem);
  bar->addAction(RefreshList_ToolButton);
  bar->addAction(secondSeparator);
  bar->addAction(Contacts_ToolButton);
  ApplyToolbarHelpTags();
}

void qelmar_Window::ApplyToolbarHelpTags() {
  QToolBar* bar = qelmar_Toolbar1();
  SetHelpTag(bar, AddItem_ToolButton, gShowHelpTags ? AddButtonHelp : QString());
  SetHelpTag(bar, DeleteItem_ToolButton, gShowHelpTags ? DeleteButtonHelp : QString());
  SetHelpTag(bar, RefreshList_ToolButton, gShowHelpTags ? RefreshButtonHelp : QString());
  SetHelpTag(bar, Contacts_ToolButton, gShowHelpTags ? ContactsButtonHelp : QString());
}

void qelmar_Window::ShowContactsButton(bool inventoryShown) {
  if (!Contacts_ToolButton) return;
  namespace P = ProjectPictures;
  if (inventoryShown) {
    Contacts_ToolButton->setText(QStringLiteral("Contacts"));
    Contacts_ToolButton->setIcon(IconOf(P::picGroup()));
    ContactsButtonHelp = QStringLiteral("View contacts");
  } else {
    Contacts_ToolButton->setText(QStringLiteral("Inventory"));
    Contacts_ToolButton->setIcon(IconOf(P::picHomePage()));
    ContactsButtonHelp = QStringLiteral("View inventory");
  }
}

void qelmar_Window::qelmar_Toolbar1_Action(QWidget*, QAction* item) {
  const int page = MainPanel_PagePanel()->Value();
  if (Named(item, "RefreshList")) {
    if (page == 0) {
      RefreshMainMenu();
      MenuSelection_String = QStringLiteral("Inventory");
      MainMenu_Listbox()->setVisible(true);
      // Every item is listed again, so no navigation entry filters any more.
      ParentListItem_String.clear();
      ChildListItem_String.clear();
      LoadInventoryList();
    } else {
      // The contacts state is set here directly; the help texts stay.
      if (Contacts_ToolButton) {
        Contacts_ToolButton->setText(QStringLiteral("Inventory"));
        Contacts_ToolButton->setIcon(IconOf(ProjectPictures::picHomePage()));
      }
      ShowContactsGroup(QStringLiteral("All"));
    }
  } else if (Named(item, "AddItem")) {
    if (page == 0) {
      AddNewItem();
    } else {
      ClearContactFields();
      AddNewContact();
    }
  } else if (Named(item, "DeleteItem")) {
    if (page == 0) {
      if (!ItemRecordID_String.isEmpty()) DeleteItem();
      else toolkit::MsgBox(kNothingSelected, this);
    } else if (page == 1) {
      DeleteSelectedContact(*this);
    }
  } else if (Named(item, "Contacts")) {
    const bool inventoryShown =
        Contacts_ToolButton && Contacts_ToolButton->text().compare(QLatin1String("Contacts"), Qt::CaseInsensitive) == 0;
    SwitchContentMode(inventoryShown ? QStringLiteral("Contacts") : QStringLiteral("Inventory"));
  }
}
