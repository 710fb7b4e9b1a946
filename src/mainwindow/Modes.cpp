// The two content modes, "Inventory" and "Contacts", and the guard that keeps
// the item editor on its General tab while no stored item is loaded.
#include <QSignalBlocker>

#include "common/CaseFold.h"
#include "db/UserPrefs.h"
#include "mainwindow/qelmar_Window.h"
#include "toolkit/Controls.h"
#include "toolkit/Dialogs.h"
#include "toolkit/EventLoop.h"
#include "toolkit/ListBox.h"

namespace {

bool IsMode(const QString& mode, const char* name) {
  return mode.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// Opens every folder of the navigation list.
void ExpandNavigationRows(qelmar_Window& w) {
  toolkit::ListBox* list = w.MainMenu_Listbox();
  // Opening a folder adds its rows below it; they are visited too.
  for (int i = 0; i <= list->ListCount() - 1; ++i) {
    list->SetExpanded(i, true);
    toolkit::YieldToEventLoop();
  }
}

// The General-tab guard: another tab was chosen while no stored item is in
// the editor.
void ChangeTab(qelmar_Window& w, qint8) {
  if (!w.tfItemName()->text().trimmed().isEmpty()) {
    w.ItemEditor_TabPanel()->SetValue(0);
    toolkit::MsgBox(QStringLiteral("Please click the save button on the general tab before proceeding."), &w);
  } else {
    w.ItemEditor_TabPanel()->SetValue(0);
    w.tfItemName()->setFocus();
    toolkit::MsgBox(QStringLiteral("Please select an item from the list or add a new item."), &w);
  }
}

} // namespace

void qelmar_Window::SwitchContentMode(const QString& mode) {
  if (IsMode(mode, "Inventory")) {
    AddButtonHelp = QStringLiteral("Add new inventory item");
    DeleteButtonHelp = QStringLiteral("Delete inventory item");
    RefreshButtonHelp = QStringLiteral("Refresh inventory list");
    ShowContactsButton(true);
    RefreshMainMenu();
    MenuSelection_String = QStringLiteral("Inventory");
    MainMenu_Listbox()->setVisible(true);
    MainPanel_PagePanel()->SetValue(0);
    // Every item is listed again, so no navigation entry filters any more.
    ParentListItem_String.clear();
    ChildListItem_String.clear();
    LoadInventoryList();
  } else if (IsMode(mode, "Contacts")) {
    MainPanel_PagePanel()->SetValue(1);
    AddButtonHelp = QStringLiteral("Add new contact");
    DeleteButtonHelp = QStringLiteral("Delete contact");
    RefreshButtonHelp = QStringLiteral("Refresh contact list");
    ShowContactsButton(false);
    ShowContactsGroup(QStringLiteral("All"));
  }
  ApplyToolbarHelpTags();
}

void qelmar_Window::ShowContactsGroup(const QString& group) {
  MenuSelection_String = QStringLiteral("Contacts");
  ContactGroup_String = group;
  RefreshContactsMainMenu();
  ExpandNavigationRows(*this);
  ClearContactFields();
  MainPanel_PagePanel()->SetValue(1);
  GetContacts(ContactGroup_String);
  LoadContactGroup_cbx();
}

void qelmar_Window::ShowContactGroupRenamed(const QString& from, const QString& to) {
  // The group box offers the new name; a contact shown in the group keeps it
  // under that name when saved.
  toolkit::ComboBox* box = cbx_ContactGroup();
  const bool boxShowedIt = EqualsIgnoringCase(box->Text().trimmed(), from);
  LoadContactGroup_cbx();
  if (boxShowedIt) box->SetText(to);
  if (!IsMode(MenuSelection_String, "Contacts")) return;

  // A filter on the group follows it.
  const bool wasFilter = ContactGroup_String.trimmed() == from.trimmed();
  if (wasFilter) ContactGroup_String = to;

  // The navigation list again, with the folders that were open open again
  // and the chosen row chosen again (the renamed group under its new name).
  toolkit::ListBox* nav = MainMenu_Listbox();
  QStringList open;
  for (int row = 0; row < nav->ListCount(); ++row)
    if (nav->RowIsFolder(row) && nav->Expanded(row)) open << nav->Cell(row, 0);
  const int chosenRow = nav->ListIndex();
  QString chosen = chosenRow >= 0 ? nav->Cell(chosenRow, 0) : QString();
  const bool chosenFolder = chosenRow >= 0 && nav->RowIsFolder(chosenRow);
  if (!chosenFolder && chosen.trimmed() == from.trimmed()) chosen = to.trimmed();
  RefreshContactsMainMenu();
  // Opening a folder adds its rows below it; they are visited too.
  for (int row = 0; row < nav->ListCount(); ++row) {
    if (nav->RowIsFolder(row) && open.contains(nav->Cell(row, 0))) nav->SetExpanded(row, true);
    toolkit::YieldToEventLoop();
  }
  if (!chosen.isEmpty()) {
    // Choosing the row again must not empty the form or list the group anew.
    const QSignalBlocker quiet(nav);
    for (int row = 0; row < nav->ListCount(); ++row) {
      if (nav->Cell(row, 0) == chosen && nav->RowIsFolder(row) == chosenFolder) {
        nav->SetListIndex(row);
        break;
      }
    }
  }

  // The contacts list with the group's new name, the contact in the form
  // chosen again without loading it anew (what was typed stays).
  GetContacts(ContactGroup_String);
  toolkit::ListBox* list = lbContacts();
  if (ContactID_String.isEmpty()) return;
  const QSignalBlocker quiet(list);
  for (int row = 0; row < list->ListCount(); ++row) {
    if (list->Cell(row, 0) != ContactID_String) continue;
    list->SetListIndex(row);
    ContactSelectedRow_Integer = row;
    break;
  }
}

void qelmar_Window::ItemEditor_TabPanel_Change(toolkit::TabPanel* control) {
  const int tab = control->Value();
  if (tab != 0 && ItemRecordID_String.trimmed().isEmpty()) ChangeTab(*this, qint8(tab));
}
