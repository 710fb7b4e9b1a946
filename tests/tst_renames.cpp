// Names copied into other records follow a rename of their source, and the
// windows showing them show the new name at once: an owner contact's full
// name in the items she owns, and a contact group's name in the contacts
// mode's navigation list, the contacts list and the contact form.
#include <QtTest>

#include "ItemWindow.h"
#include "TestSupport.h"
#include "common/ccSaveClose.h"
#include "lists/winEntity.h"

using namespace itemtests;
using testsupport::AppFixture;
using testsupport::Column;

namespace {

constexpr int kOwnerColumn = 12;    // the inventory list's Owner column
constexpr int kGroupColumn = 6;     // the contacts list's Group column

QStringList Rows(toolkit::ComboBox* box) {
  QStringList out;
  for (int i = 0; i < box->ListCount(); ++i) out << box->List(i);
  return out;
}

QStringList Cells(toolkit::ListBox* list, int column) {
  QStringList out;
  for (int r = 0; r < list->ListCount(); ++r) out << list->Cell(r, column);
  return out;
}

// Every item's owner, in the order the items were added.
QStringList Owners() { return Column(QStringLiteral("SELECT IFNULL(Owner, 'NULL') FROM Items ORDER BY ID")); }

// Clicks the contact of that name in the contacts list.
void ChooseContact(qelmar_Window* w, const QString& name) {
  const int row = RowWithText(w->lbContacts(), name, 1);
  QVERIFY2(row >= 0, qPrintable(name));
  ClickRow(w->lbContacts(), row);
  QCOMPARE(w->lbContacts()->ListIndex(), row);
}

// Replaces a text field's text by typing, as a user does.
void Retype(toolkit::TextField* field, const QString& text) {
  field->setFocus();
  field->selectAll();
  QTest::keyClick(field, Qt::Key_Delete);
  QTest::keyClicks(field, text);
}

void PressContactSave(qelmar_Window* w) {
  QTest::mouseClick(w->ccSaveCloseContacts()->pbSave(), Qt::LeftButton);
}

}  // namespace

class TestRenames : public QObject {
  Q_OBJECT
  std::unique_ptr<AppFixture> fixture_;

  // Owners and others, two owners of one name and a nameless owner; items
  // owned by each name, one by the name of a contact who owns nothing and
  // one with no owner.
  static void AddOwners() {
    Exec(QStringLiteral(
        "INSERT INTO Contacts (ID, FirstName, LastName, OwnerList) VALUES (1, 'Ann', 'O''Neil', 'True'), "
        "(2, 'Dee', 'Dunn', 'True'), (3, 'Sam', 'Lee', 'True'), (4, 'Sam', 'Lee', 'True'), "
        "(5, 'Bob', 'Brown', 'False'), (6, '', '', 'True')"));
    // The two that the item editor saves hold what a save asks for.
    const auto whole = [](const QString& owner) {
      return QVariantMap{{"Owner", owner}, {"Quantity", 1}, {"Category", "Furniture"}, {"Location", "Hall"}};
    };
    AddItem(QStringLiteral("Lamp"), whole(QStringLiteral("Ann O'Neil")));
    AddItem(QStringLiteral("Desk"), whole(QStringLiteral("Dee Dunn")));
    AddItem(QStringLiteral("Vase"), {{"Owner", "Sam Lee"}});
    AddItem(QStringLiteral("Clock"), {{"Owner", "Bob Brown"}});
    AddItem(QStringLiteral("Rug"), {{"Owner", ""}});
    AddItem(QStringLiteral("Stool"));
  }

  // The contact of that ID shown in the form, renamed and saved with the
  // owner box as given.
  static void RenameContact(qelmar_Window* w, const QString& id, const QString& first, const QString& last,
                            bool owner) {
    const int row = RowWithText(w->lbContacts(), id, 0);
    QVERIFY2(row >= 0, qPrintable(id));
    ClickRow(w->lbContacts(), row);
    QCOMPARE(w->ContactID_String, id);
    Retype(w->tfFirstName(), first);
    Retype(w->tfLastName(), last);
    w->chkOwner()->SetValue(owner);
    PressContactSave(w);
  }

  // Renames an entry in the list editor: opens the list's folder, clicks
  // the entry, types the new name and clicks Save.
  static void RenameInListEditor(const QString& list, const QString& from, const QString& to) {
    winEntity* e = GetListEditorInstance();
    e->activateWindow();
    QApplication::setActiveWindow(e);
    const int row = EntryRowInFolder(e->lbEntities(), list, from);
    QVERIFY2(row >= 0, qPrintable(list + " / " + from));
    ClickRow(e->lbEntities(), row, 0);
    Retype(e->tfEntityName(), to);
    QTest::mouseClick(e->ccSaveClose1()->pbSave(), Qt::LeftButton);
  }

private Q_SLOTS:
  void init() {
    fixture_ = std::make_unique<AppFixture>();
    QVERIFY(fixture_->StartCore());
  }
  void cleanup() { fixture_.reset(); }

  // ---- an owner's name in the items ---------------------------------------------------

  // Which items follow a contact's rename: those naming her old full name,
  // when she was and stays an owner and no other owner is offered under
  // that name.
  void ownerRenameReachesTheItems_data() {
    QTest::addColumn<QString>("contact");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<bool>("owner");
    QTest::addColumn<QStringList>("owners");  // Lamp, Desk, Vase, Clock, Rug, Stool
    const QStringList before{"Ann O'Neil", "Dee Dunn", "Sam Lee", "Bob Brown", "", "NULL"};
    QStringList annRenamed = before;
    annRenamed[0] = "Ann Smith";
    QTest::newRow("an owner's last name") << "1" << "Ann" << "Smith" << true << annRenamed;
    QStringList deeRenamed = before;
    deeRenamed[1] = "Dee";
    QTest::newRow("an owner's last name emptied") << "2" << "Dee" << "" << true << deeRenamed;
    QTest::newRow("an owner whose name another owner still has") << "3" << "Samuel" << "Lee" << true << before;
    QTest::newRow("renamed and taken off the owner list") << "1" << "Ann" << "Smith" << false << before;
    QTest::newRow("not an owner before") << "5" << "Robert" << "Brown" << true << before;
    QTest::newRow("a nameless owner named") << "6" << "Zed" << "" << true << before;
    QTest::newRow("the same name saved again") << "1" << "Ann" << "O'Neil" << true << before;
  }
  void ownerRenameReachesTheItems() {
    QFETCH(QString, contact);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(bool, owner);
    QFETCH(QStringList, owners);
    AddOwners();
    qelmar_Window* w = OpenWindow();
    w->SwitchContentMode(QStringLiteral("Contacts"));
    RenameContact(w, contact, first, last, owner);
    QCOMPARE(fixture_->Dialogs.MessageTexts(), QStringList());
    QCOMPARE(Scalar(QStringLiteral("SELECT FirstName || '|' || LastName || '|' || OwnerList FROM Contacts WHERE ID = ?"),
                    {contact}),
             first + '|' + last + '|' + (owner ? "True" : "False"));
    QCOMPARE(Owners(), owners);
    QVERIFY(!mod_DB::qelmar->InTransaction());
  }

  // The item open in the editor and the inventory list show the new name at
  // once; the Owner box offers it instead of the old one; saving the item
  // unchanged keeps it, and choosing the item again shows it.
  void ownerRenameShownAtOnce() {
    AddOwners();
    qelmar_Window* w = OpenWindow();
    toolkit::ListBox* items = w->InventoryList_Listbox();
    w->RefreshInventoryList(false);
    const int lamp = RowWithText(items, QStringLiteral("Lamp"), 1);
    ClickRow(items, lamp);
    QCOMPARE(w->cbx_ItemOwner()->Text(), QStringLiteral("Ann O'Neil"));

    w->SwitchContentMode(QStringLiteral("Contacts"));
    RenameContact(w, QStringLiteral("1"), QStringLiteral("Ann"), QStringLiteral("Smith"), true);
    QVERIFY(Rows(w->cbx_ItemOwner()).contains(QStringLiteral("Ann Smith")));
    QVERIFY(!Rows(w->cbx_ItemOwner()).contains(QStringLiteral("Ann O'Neil")));
    QCOMPARE(w->cbx_ItemOwner()->Text(), QStringLiteral("Ann Smith"));
    QCOMPARE(w->cbx_ItemOwner()->List(w->cbx_ItemOwner()->ListIndex()), QStringLiteral("Ann Smith"));
    QCOMPARE(items->Cell(lamp, kOwnerColumn), QStringLiteral("Ann Smith"));
    QCOMPARE(Cells(items, kOwnerColumn).count(QStringLiteral("Ann Smith")), 1);
    QCOMPARE(items->Cell(RowWithText(items, QStringLiteral("Desk"), 1), kOwnerColumn), QStringLiteral("Dee Dunn"));
    // The contacts list shows her under the new name, chosen.
    QCOMPARE(w->lbContacts()->Cell(w->lbContacts()->ListIndex(), 1), QStringLiteral("Ann Smith"));

    // Back in the inventory, the item saved as it shows keeps the new name.
    w->SwitchContentMode(QStringLiteral("Inventory"));
    QCOMPARE(w->cbx_ItemOwner()->Text(), QStringLiteral("Ann Smith"));
    QTest::mouseClick(w->ccSaveClose1()->pbSave(), Qt::LeftButton);
    QCOMPARE(fixture_->Dialogs.MessageTexts(), QStringList());
    QCOMPARE(Owners().first(), QStringLiteral("Ann Smith"));
    const int lampAgain = RowWithText(items, QStringLiteral("Lamp"), 1);
    ClickRow(items, lampAgain);
    QCOMPARE(w->cbx_ItemOwner()->Text(), QStringLiteral("Ann Smith"));
    QVERIFY(w->cbx_ItemOwner()->ListIndex() >= 0);
    testsupport::SaveScreen(w, QStringLiteral("renames-owner-item"));
  }

  // An owner chosen for an item but not saved yet follows the person too;
  // an owner typed over the item's own stays as typed.
  void unsavedOwnerChoiceFollows() {
    AddOwners();
    qelmar_Window* w = OpenWindow();
    toolkit::ListBox* items = w->InventoryList_Listbox();
    w->RefreshInventoryList(false);
    ClickRow(items, RowWithText(items, QStringLiteral("Desk"), 1));
    toolkit::ComboBox* box = w->cbx_ItemOwner();
    box->SetListIndex(Rows(box).indexOf(QStringLiteral("Ann O'Neil")));
    QCOMPARE(box->Text(), QStringLiteral("Ann O'Neil"));
    w->SwitchContentMode(QStringLiteral("Contacts"));
    RenameContact(w, QStringLiteral("1"), QStringLiteral("Ann"), QStringLiteral("Smith"), true);
    QCOMPARE(box->Text(), QStringLiteral("Ann Smith"));
    w->SwitchContentMode(QStringLiteral("Inventory"));
    QTest::mouseClick(w->ccSaveClose1()->pbSave(), Qt::LeftButton);
    QCOMPARE(Owners().mid(0, 2), (QStringList{"Ann Smith", "Ann Smith"}));

    // Typed over: the rename of Dee leaves it.
    box->SetText(QStringLiteral("Somebody"));
    w->SwitchContentMode(QStringLiteral("Contacts"));
    RenameContact(w, QStringLiteral("2"), QStringLiteral("Deborah"), QStringLiteral("Dunn"), true);
    QCOMPARE(box->Text(), QStringLiteral("Somebody"));
  }

  // A save whose step on the items fails is said once and rolled back whole:
  // the contact keeps her name, her items theirs, and the form what was typed.
  void failedSaveRollsBackBoth() {
    AddOwners();
    Exec(QStringLiteral("CREATE TRIGGER keep BEFORE UPDATE ON Items BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    qelmar_Window* w = OpenWindow();
    w->SwitchContentMode(QStringLiteral("Contacts"));
    RenameContact(w, QStringLiteral("1"), QStringLiteral("Ann"), QStringLiteral("Smith"), true);
    const QStringList said = fixture_->Dialogs.MessageTexts();
    QCOMPARE(said.size(), 1);
    QVERIFY2(said.first().startsWith(QStringLiteral("Database Error: 19\nkept")), qPrintable(said.first()));
    QVERIFY(!mod_DB::qelmar->InTransaction());
    QCOMPARE(Scalar(QStringLiteral("SELECT FirstName || ' ' || LastName FROM Contacts WHERE ID = 1")),
             QStringLiteral("Ann O'Neil"));
    QCOMPARE(Owners().first(), QStringLiteral("Ann O'Neil"));
    QCOMPARE(w->tfLastName()->Text(), QStringLiteral("Smith"));
    QVERIFY(Rows(w->cbx_ItemOwner()).contains(QStringLiteral("Ann O'Neil")));
  }

  // ---- a contact group's name in the contacts mode ------------------------------------

  // Renamed in the list editor, a group shows under its new name in the
  // navigation list, in the contacts list's Group column and in the group
  // box, in whichever mode the main window is; a group chosen as the filter
  // stays chosen, and the contact in the form keeps what was typed.
  void groupRenameShownAtOnce_data() {
    QTest::addColumn<QString>("mode");
    QTest::newRow("contacts, the group chosen") << "group";
    QTest::newRow("contacts, all listed") << "all";
    QTest::newRow("inventory, then contacts") << "inventory";
  }
  void groupRenameShownAtOnce() {
    QFETCH(QString, mode);
    Exec(QStringLiteral("INSERT INTO ListItems (ListName, ListItem) VALUES ('Contact Group', 'Neighbours')"));
    Exec(QStringLiteral("INSERT INTO Contacts (ID, FirstName, LastName, GroupName) VALUES (1, 'Ann', 'Lee', "
                        "'Neighbours'), (2, 'Bob', 'Brown', 'Family'), (3, 'Cy', 'Fox', 'Neighbours')"));
    qelmar_Window* w = OpenWindow();
    toolkit::ListBox* nav = w->MainMenu_Listbox();
    toolkit::ListBox* contacts = w->lbContacts();
    if (mode != "inventory") {
      w->SwitchContentMode(QStringLiteral("Contacts"));
      if (mode == "group") ClickRow(nav, RowWithText(nav, QStringLiteral("Neighbours")), 0);
      ChooseContact(w, QStringLiteral("Ann Lee"));
      QCOMPARE(w->cbx_ContactGroup()->Text(), QStringLiteral("Neighbours"));
      Retype(w->tfPersonalCity(), QStringLiteral("Rome"));  // not saved
    }

    RenameInListEditor(QStringLiteral("Contact Group"), QStringLiteral("Neighbours"), QStringLiteral("Next Door"));
    QCOMPARE(fixture_->Dialogs.MessageTexts(),
             QStringList{"There are 2 records with Neighbours in the Contact Group field."});
    QCOMPARE(Column(QStringLiteral("SELECT GroupName FROM Contacts ORDER BY ID")),
             (QStringList{"Next Door", "Family", "Next Door"}));
    if (mode == "inventory") {
      w->SwitchContentMode(QStringLiteral("Contacts"));
      ChooseContact(w, QStringLiteral("Ann Lee"));
    }

    // The navigation list.
    QVERIFY(RowWithText(nav, QStringLiteral("Next Door")) > 0);
    QCOMPARE(RowWithText(nav, QStringLiteral("Neighbours")), -1);
    QVERIFY(nav->Expanded(0));
    if (mode == "group") {
      QCOMPARE(nav->Cell(nav->ListIndex(), 0), QStringLiteral("Next Door"));
      QCOMPARE(w->ContactGroup_String, QStringLiteral("Next Door"));
      QCOMPARE(Cells(contacts, 1), (QStringList{"Ann Lee", "Cy Fox"}));
    } else {
      QCOMPARE(Cells(contacts, 1), (QStringList{"Ann Lee", "Bob Brown", "Cy Fox"}));
    }
    // The Group column.
    for (int row = 0; row < contacts->ListCount(); ++row)
      QCOMPARE(contacts->Cell(row, kGroupColumn),
               contacts->Cell(row, 1) == "Bob Brown" ? QStringLiteral("Family") : QStringLiteral("Next Door"));
    // The form: the same contact, chosen, with its group under the new name.
    QCOMPARE(contacts->Cell(contacts->ListIndex(), 1), QStringLiteral("Ann Lee"));
    QCOMPARE(w->cbx_ContactGroup()->Text(), QStringLiteral("Next Door"));
    QVERIFY(Rows(w->cbx_ContactGroup()).contains(QStringLiteral("Next Door")));
    QVERIFY(!Rows(w->cbx_ContactGroup()).contains(QStringLiteral("Neighbours")));
    if (mode != "inventory") QCOMPARE(w->tfPersonalCity()->Text(), QStringLiteral("Rome"));
    testsupport::SaveScreen(w, QStringLiteral("renames-group-") + mode);

    // Choosing the group in the navigation list lists its members.
    ClickRow(nav, RowWithText(nav, QStringLiteral("Next Door")), 0);
    QCOMPARE(Cells(contacts, 1), (QStringList{"Ann Lee", "Cy Fox"}));
  }
};

QTEST_MAIN(TestRenames)
#include "tst_renames.moc"
