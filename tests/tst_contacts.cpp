// The contacts page as a user meets it: the list and its filters, the
// navigation rows of the contacts mode, the contact form filled from a chosen
// row, the Work-tab guard, the first name's hold on Save, the birth date's
// calendar key, and the company box with its storing.
#include <QMimeData>
#include <QtTest>

#include "ItemWindow.h"
#include "TestSupport.h"
#include "common/ProjectPictures.h"
#include "common/ccSaveClose.h"
#include "common/winPopupCal.h"
#include "contacts/ContactFields.h"
#include "db/UserPrefs.h"

using namespace itemtests;
using testsupport::AppFixture;
using testsupport::Column;

namespace {

// Reads column 1 of every row, top to bottom. In the contacts list column 0 holds the ID, so this
// gives the shown names in list order, and an empty list gives an empty result.
QStringList Names(toolkit::ListBox* list) {
  QStringList out;
  for (int r = 0; r < list->ListCount(); ++r)
    out << list->Cell(r, 1);
  return out;
}

// Every entry of the box's pop-up list in its own order, as the list holds it, with no trimming.
// This is how the group box is seen to keep "  Cousins " with its blanks.
QStringList Rows(toolkit::ComboBox* box) {
  QStringList out;
  for (int i = 0; i < box->ListCount(); ++i)
    out << box->List(i);
  return out;
}

// The navigation rows: caption, "+" for an open folder, "*" for bold.
QStringList NavRows(toolkit::ListBox* list) {
  // Each row's caption with its marks appended, so a whole navigation list compares as one string
  // list. For example, an open, bold folder row reads "Contact Group+*", and a plain group row
  // reads just "Friends".
  QStringList out;
  for (int r = 0; r < list->ListCount(); ++r)
    out << list->Cell(r, 0) + (list->RowIsFolder(r) && list->Expanded(r) ? "+" : "") +
               (list->CellBold(r, 0) ? "*" : "");
  return out;
}

// Runs the statement and returns the new row's ID as text, the form in which the window's ID
// strings hold it. It must be read right after the insert: any later insert would change
// LastRowID.
QString Insert(const QString& sql, const QVariantList& values = {}) {
  Exec(sql, values);
  return QString::number(mod_DB::qelmar->LastRowID());
}

} // namespace

// Each test starts from a fresh AppFixture with a started core and the contacts of AddContacts.
// IDs of the rows made there are kept so checks can compare against them.
class TestContacts : public QObject {
  Q_OBJECT
  std::unique_ptr<AppFixture> fixture_;
  // These are kept as text because Insert returns a string, and the window's ListItemID_String and
  // EntityLocationID_String are compared with them directly.
  QString acmeID_, acmeAddressID_, widgetID_;
  // One folder serves every test of the object, not one per test, so a file of the same name
  // written by a later test replaces the earlier one.
  QTemporaryDir pictureDir_;

  // A PNG file of one colour in the test's own folder.
  QString PictureFile(const QString& name, const QSize& size, const QColor& colour) {
    // One size and one flat colour make the fitted size and a sampled pixel predictable, for
    // example a 300 x 200 picture fitted to 147 x 98.
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = pictureDir_.filePath(name);
    // A failed write only warns and still returns the path, so the test fails later, where the
    // chosen file is read.
    if (!image.save(path, "PNG")) qWarning("could not write %s", qPrintable(path));
    return path;
  }

  // Contacts in groups of the list and out of it, owners and not, one with a
  // manufacturer for its company.
  void AddContacts() {
    // The second group is stored with blanks around it. The navigation list shows it as "Cousins",
    // while the group box keeps it as stored.
    for (const char* g : {"Mom's side", "  Cousins "})
      Exec(QStringLiteral("INSERT INTO ListItems (ListName, ListItem) VALUES ('Contact Group', ?)"), {g});
    // Acme's ID is what Ann's company box row tag and the window's ListItemID_String must equal
    // once Ann is chosen.
    acmeID_ =
        Insert(QStringLiteral("INSERT INTO ListItems (ListName, ListItem) VALUES ('Manufacturer', 'Acme & Söhne')"));
    // Every company field is filled with distinct text, some of it non-ASCII, so each box of the
    // company page can be checked against its own column. Ann's EntityLocationID points at this
    // row.
    acmeAddressID_ = Insert(
        QStringLiteral(
            "INSERT INTO EntityLocation (ListItemID, Address1, Address2, City, State, PostalCode, Phone_1, Extension, "
            "Phone_2, Fax, WebSite, Email) VALUES (?, '1 Fabrikstraße', 'Hof 2', 'Köln', 'NRW', '50667', '+49 221 1', "
            "'12', '+49 221 2', '+49 221 3', 'acme.example', 'info@acme.example')"),
        {acmeID_});
    // A merchant with no address of its own here. It is the second company of the pop-up, and the
    // relinking test gives it an address.
    widgetID_ = Insert(QStringLiteral("INSERT INTO ListItems (ListName, ListItem) VALUES ('Merchant', 'Widget Shop')"));
    // Ann has ID 1 and every column filled. The text holds quotes, an ampersand and umlauts to
    // show that they survive loading and saving. Her group is stored as 'friends' in lower case,
    // which the form matches to "Friends" while the group filter does not.
    Exec(QStringLiteral(
             "INSERT INTO Contacts (ID, EntityLocationID, FirstName, LastName, Address1, Address2, City, State, "
             "PostalCode, Phone_Home, Fax_Home, Cell_Home, Email_Home, Birthdate, Notes_Home, Title, Department, "
             "Phone_Work, Extension, Fax_Work, Cell_Work, Email_Work, Notes_Work, GroupName, PrimaryContact, "
             "OwnerList) VALUES (1, ?, 'Ann', 'O''Neil', '12 Elm St', 'Apt \"B\"', 'Springfield', 'IL', '62704', "
             "'555-0101', '555-0102', '555-0103', 'ann@example.com', '3/14/1970', 'Likes \"tea\"', 'Chief Ölmaker', "
             "'Research & Development', '555-0201', '77', '555-0202', '555-0203', 'ann@acme.example', "
             "'Met at the fair', 'friends', 'True', 'True')"),
         {acmeAddressID_});
    // The owner column holds 'true', 'False', NULL and 'True'. Only the exact 'True' counts as an
    // owner, so the Owners filter shows Ann and Dee but not Zoë. Cy's group 'Nowhere' is in no
    // list.
    Exec(QStringLiteral("INSERT INTO Contacts (ID, FirstName, LastName, GroupName, OwnerList) VALUES "
                        "(2, 'Zoë', 'Ünal-Şahin', 'Mom''s side', 'true'), (3, 'Bob', 'Brown', 'Family', 'False'), "
                        "(4, 'Cy', 'Young', 'Nowhere', NULL), (5, 'Dee', 'Dunn', 'Friends', 'True')"));
  }

  qelmar_Window* ContactsWindow() {
    // A new main window with its content switched to the contacts mode, so the contacts list, its
    // navigation rows and the contact form are in place.
    qelmar_Window* w = OpenWindow();
    w->SwitchContentMode(QStringLiteral("Contacts"));
    return w;
  }

  // The row whose column 1 shows the name, or -1 when no row does.
  static int Row(toolkit::ListBox* list, const QString& name) { return RowWithText(list, name, 1); }

  void Choose(qelmar_Window* w, const QString& name) {
    // A failed QVERIFY here returns from this helper only. The failure is still recorded, but the
    // calling test runs on.
    const int row = Row(w->lbContacts(), name);
    QVERIFY2(row >= 0, qPrintable(name));
    // The row is clicked as a user would click it, so the window's own click handling fills the
    // form.
    ClickRow(w->lbContacts(), row);
    QCOMPARE(w->lbContacts()->ListIndex(), row);
  }

  // A mouse click reaches the button only while it is enabled, so this acts as a user's Save would
  // and does nothing while Save is held off.
  void PressSave(qelmar_Window* w) { QTest::mouseClick(w->ccSaveCloseContacts()->pbSave(), Qt::LeftButton); }

  static bool SaveEnabled(qelmar_Window* w) { return w->ccSaveCloseContacts()->pbSave()->isEnabled(); }

  // Clicks the centre of the tab, so the tab bar's own handling runs, including the Work page
  // guard, instead of setting the page directly.
  void ClickTab(qelmar_Window* w, int tab) {
    QTabBar* bar = w->tpContacts()->Tabs();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
  }

  // The texts of the message dialogs the fixture recorded since it started or was last cleared.
  QStringList Messages() const { return fixture_->Dialogs.MessageTexts(); }

private Q_SLOTS:
  void init() {
    // A new fixture for each test gives a fresh database and home folder, so rows added by one
    // test never reach the next.
    fixture_ = std::make_unique<AppFixture>();
    QVERIFY(fixture_->StartCore());
    AddContacts();
  }
  // Dropping the fixture ends the test's application state before the next init builds a new one.
  void cleanup() { fixture_.reset(); }

  // ---- the list and its filters ------------------------------------------------------

  void filters_data() {
    // The names are listed in the order the contacts were inserted, which is the order the list
    // shows them in.
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("names");
    const QStringList all{"Ann O'Neil", "Zoë Ünal-Şahin", "Bob Brown", "Cy Young", "Dee Dunn"};
    QTest::newRow("All") << "All" << all;
    // The words All and Owners are matched whatever their letter case.
    QTest::newRow("all, any case") << "aLL" << all;
    QTest::newRow("Owners: only 'True'") << "Owners" << QStringList{"Ann O'Neil", "Dee Dunn"};
    QTest::newRow("owners, any case") << "OWNERS" << QStringList{"Ann O'Neil", "Dee Dunn"};
    // A group name must match its case: Ann's 'friends' is left out and only Dee's 'Friends' is
    // listed.
    QTest::newRow("group, case counts") << "Friends" << QStringList{"Dee Dunn"};
    QTest::newRow("group with a quote") << "Mom's side" << QStringList{"Zoë Ünal-Şahin"};
    QTest::newRow("group without members") << "Business" << QStringList{};
    // The folder's caption is not taken as a filter word, so it selects the group of that name,
    // which no one has.
    QTest::newRow("the folder's own caption") << "Contact Group" << QStringList{};
  }
  void filters() {
    QFETCH(QString, filter);
    QFETCH(QStringList, names);
    qelmar_Window* w = ContactsWindow();
    w->GetContacts(filter);
    QCOMPARE(Names(w->lbContacts()), names);
    // Filling the list leaves no row chosen.
    QCOMPARE(w->lbContacts()->ListIndex(), -1);
    QVERIFY(Messages().isEmpty());
  }

  // Switching shows every contact in seven columns and the group folder, open,
  // with the groups; choosing a group lists its members, the owners entry of
  // the list-editor menu the owners.
  void switchAndChooseGroup() {
    // Switching the mode alone fills the list, before any filter is given.
    qelmar_Window* w = ContactsWindow();
    toolkit::ListBox* list = w->lbContacts();
    toolkit::ListBox* nav = w->MainMenu_Listbox();
    // Seven columns: the ID, name, home phone, work phone, cell, email and group, as Ann's row
    // shows.
    QCOMPARE(list->ColumnCount(), 7);
    QCOMPARE(list->ListCount(), 5);
    // The row is found by name so the check holds whatever order the rows are in.
    const int ann = Row(list, QStringLiteral("Ann O'Neil"));
    QCOMPARE(QStringList({list->Cell(ann, 0), list->Cell(ann, 2), list->Cell(ann, 3), list->Cell(ann, 4),
                          list->Cell(ann, 5), list->Cell(ann, 6)}),
             QStringList({"1", "555-0101", "555-0201", "555-0103", "ann@example.com", "friends"}));
    // The folder row comes first, open and bold. After it come the groups, with the two added here
    // at the end and the blanks of "  Cousins " trimmed.
    QCOMPARE(NavRows(nav), QStringList({"Contact Group+*", "Friends", "Family", "Business", "Mom's side", "Cousins"}));
    // The folder row's hidden second cell holds all group captions joined by commas, though only
    // one column is shown.
    QCOMPARE(nav->Cell(0, 1), QStringLiteral("Friends,Family,Business,Mom's side,Cousins"));
    QCOMPARE(nav->ColumnCount(), 1);
    // The group box keeps the entries as stored.
    QCOMPARE(Rows(w->cbx_ContactGroup()), QStringList({"Friends", "Family", "Business", "Mom's side", "  Cousins "}));

    // A contact is chosen first so that choosing a group can be seen to empty the form.
    Choose(w, QStringLiteral("Ann O'Neil"));
    // The group row is clicked in column 0, the only column the navigation list shows.
    ClickRow(nav, RowWithText(nav, QStringLiteral("Mom's side")), 0);
    QCOMPARE(w->ContactGroup_String, QStringLiteral("Mom's side"));
    QCOMPARE(Names(list), QStringList({"Zoë Ünal-Şahin"}));
    QCOMPARE(w->tfFirstName()->Text(), QString()); // the form was emptied
    QVERIFY(w->ContactID_String.isEmpty());

    // The list editor's owners entry lists the owners and ticks the owner box.
    w->_kListEditorkOwner_Action();
    QCOMPARE(Names(list), QStringList({"Ann O'Neil", "Dee Dunn"}));
    QVERIFY(w->chkOwner()->Value());
    QVERIFY(Messages().isEmpty());

    // Back in the inventory the main lists return.
    w->SwitchContentMode(QStringLiteral("Inventory"));
    // The inventory's navigation rows come back; their captions begin with a blank, as " Category"
    // shows.
    QVERIFY(RowWithText(nav, QStringLiteral(" Category")) >= 0);
    // The contacts folder row is gone from the navigation list.
    QCOMPARE(RowWithText(nav, QStringLiteral("Contact Group")), -1);
  }

  // A select that fails keeps the rows the list had, without a message.
  void failedSelectKeepsRows() {
    qelmar_Window* w = ContactsWindow();
    // Renaming the table makes every later select on Contacts fail.
    Exec(QStringLiteral("ALTER TABLE Contacts RENAME TO ContactsGone"));
    w->GetContacts(QStringLiteral("Owners"));
    // All five rows shown before the failure stay in the list.
    QCOMPARE(w->lbContacts()->ListCount(), 5);
    QVERIFY(Messages().isEmpty());
  }

  void columnWidthsWrittenBack_data() {
    QTest::addColumn<QString>("widths");
    QTest::addColumn<QString>("stored");
    // Widths differ from the stored default in column 1 only, so a write is visible in UserPrefs.
    QTest::newRow("changed") << "0,90,132,132,132,132,132"
                             << "0,90,132,132,132,132,132";
    QTest::newRow("unchanged") << "0,132,132,132,132,132,132"
                               << "0,132,132,132,132,132,132";
    // A width text of "0" is not written. UserPrefs keeps the default, and so does the global.
    QTest::newRow("zero never written") << "0"
                                        << "0,132,132,132,132,132,132";
  }
  void columnWidthsWrittenBack() {
    QFETCH(QString, widths);
    QFETCH(QString, stored);
    qelmar_Window* w = ContactsWindow();
    // The global holds the default widths once the contacts mode is open: 0 for the hidden ID
    // column and 132 for each of the other six.
    QCOMPARE(gContactListColumnWidths, QStringLiteral("0,132,132,132,132,132,132"));
    w->lbContacts()->SetColumnWidths(widths);
    // The widths are written back when the pointer leaves the list, so a Leave event is sent in
    // place of a real mouse move.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w->lbContacts(), &leave);
    QCOMPARE(Scalar(QStringLiteral("SELECT ContactListColumnWidths FROM UserPrefs")), stored);
    // When written, the global takes the new widths. For "0" it keeps the stored default.
    QCOMPARE(gContactListColumnWidths, widths == "0" ? stored : widths);
    // The write is not left inside an open transaction.
    QVERIFY(!mod_DB::qelmar->InTransaction());
  }

  // Row 0 is striped, row 1 white, also below the last contact; the text stays
  // readable in the list's own colour.
  void stripes() {
    qelmar_Window* w = ContactsWindow();
    toolkit::ListBox* list = w->lbContacts();
    // The Friends filter lists only Dee, so rows 1 and 2 lie below the last contact. They show
    // that the stripes go on past it.
    w->GetContacts(QStringLiteral("Friends"));
    // Fixed widths place column 2 at a known spot, whatever widths were stored.
    list->SetColumnWidths(QStringLiteral("0,200,100,100,100,150,100"));
    // The shot is taken of the list widget, so cell points from the viewport are mapped into the
    // list's coordinates before a pixel is read.
    const QImage shot = testsupport::SaveScreen(list, QStringLiteral("contacts-list-stripes"));
    const auto at = [&](int row, int x) {
      // Samples x pixels into column 2 of the row, at its vertical centre, away from the text and
      // the grid lines.
      const QRect cell = list->CellBounds(row, 2);
      return QColor(shot.pixel(list->viewport()->mapTo(list, QPoint(cell.left() + x, cell.center().y()))));
    };
    QCOMPARE(at(0, 3), gListboxRowColor);
    QCOMPARE(at(1, 3), QColor(Qt::white));
    QCOMPARE(at(2, 3), gListboxRowColor);
    // Some pixel of row 0's name is dark text.
    const QRect name = list->CellBounds(0, 1);
    bool dark = false;
    // Scans the name cell until one pixel darker than lightness 100 is found, which shows text was
    // drawn over the stripe.
    for (int x = name.left(); x < name.right() && !dark; ++x)
      for (int y = name.top(); y < name.bottom() && !dark; ++y)
        dark = QColor(shot.pixel(list->viewport()->mapTo(list, QPoint(x, y)))).lightness() < 100;
    QVERIFY(dark);
  }

  // ---- the contact form -------------------------------------------------------------------

  // Choosing a contact fills both pages, the group (ignoring case), the owner
  // and primary-contact boxes, the company box with its pop-up row, and offers
  // the add-picture button.
  void chooseFillsForm() {
    qelmar_Window* w = ContactsWindow();
    Choose(w, QStringLiteral("Ann O'Neil"));
    // The chosen contact's ID, her address row and her company's list entry are all taken from the
    // stored link.
    QCOMPARE(w->ContactID_String, QStringLiteral("1"));
    QCOMPARE(w->EntityLocationID_String, acmeAddressID_);
    QCOMPARE(w->ListItemID_String, acmeID_);
    const QStringList personal{
        w->tfFirstName()->Text(),          w->tfLastName()->Text(),      w->tfPersonalAddress1()->Text(),
        w->tfPersonalAddress2()->Text(),   w->tfPersonalCity()->Text(),  w->tfPersonalStateProvince()->Text(),
        w->tfPersonalPostalCode()->Text(), w->tfPersonalPhone()->Text(), w->tfPersonalFax()->Text(),
        w->tfPersonalCell()->Text(),       w->tfPersonalEmail()->Text(), w->tfBirthDate()->Text(),
        w->taPersonalNotes()->Text()};
    // The personal page shows stored text unchanged: quotes, apostrophe and the birth date as
    // written.
    QCOMPARE(personal, QStringList({"Ann", "O'Neil", "12 Elm St", "Apt \"B\"", "Springfield", "IL", "62704", "555-0101",
                                    "555-0102", "555-0103", "ann@example.com", "3/14/1970", "Likes \"tea\""}));
    const QStringList work{w->tfWorkTitle()->Text(),     w->tfWorkDepartment()->Text(), w->tfWorkPhone()->Text(),
                           w->tfWorkExtension()->Text(), w->tfWorkFax()->Text(),        w->tfWorkCell()->Text(),
                           w->tfWorkEmail()->Text(),     w->taWorkNotes()->Text()};
    QCOMPARE(work, QStringList({"Chief Ölmaker", "Research & Development", "555-0201", "77", "555-0202", "555-0203",
                                "ann@acme.example", "Met at the fair"}));
    QCOMPARE(w->cbx_ContactGroup()->Text(), QStringLiteral("Friends"));
    // The stored 'friends' chooses the box row "Friends", row 0, because the match ignores case.
    QCOMPARE(w->cbx_ContactGroup()->ListIndex(), 0);
    QVERIFY(w->chkOwner()->Value());
    QVERIFY(w->chkPrimaryContact()->Value());
    QCOMPARE(w->cbx_ContactCompany()->Text(), QStringLiteral("Acme & Söhne"));
    // The company shown is the pop-up row whose tag holds Acme's ID.
    QCOMPARE(w->cbx_ContactCompany()->RowTag(w->cbx_ContactCompany()->ListIndex()).toString(), acmeID_);
    const QStringList company{w->tfCompAddr1()->Text(),   w->tfCompAddr2()->Text(),   w->tfCompCity()->Text(),
                              w->tfCompState()->Text(),   w->tfCompZip()->Text(),     w->tfCompPhone_1()->Text(),
                              w->tfCompExt()->Text(),     w->tfCompPhone_2()->Text(), w->tfCompFax()->Text(),
                              w->tfCompWebsite()->Text(), w->tfCompEmail()->Text()};
    QCOMPARE(company, QStringList({"1 Fabrikstraße", "Hof 2", "Köln", "NRW", "50667", "+49 221 1", "12", "+49 221 2",
                                   "+49 221 3", "acme.example", "info@acme.example"}));
    // A chosen contact offers the add button. The delete button stays hidden while she has no
    // stored picture.
    QVERIFY(w->cvAddContactImage()->isVisible());
    QVERIFY(!w->cvDeleteContactImage()->isVisible());
    QVERIFY(SaveEnabled(w));
    QVERIFY(Messages().isEmpty());

    testsupport::SaveScreen(w, QStringLiteral("contacts-personal"));
    // The Work page opens here because a stored contact is chosen, which the Work page guard
    // allows.
    ClickTab(w, 1);
    QCOMPARE(w->tpContacts()->Value(), 1);
    testsupport::SaveScreen(w, QStringLiteral("contacts-work"));

    // Another contact on the Work page: the page stays, nothing of Ann stays.
    Choose(w, QStringLiteral("Cy Young"));
    // The shown page stays on Work when another contact is chosen.
    QCOMPARE(w->tpContacts()->Value(), 1);
    QCOMPARE(w->tfWorkTitle()->Text(), QString());
    QCOMPARE(w->tfCompAddr1()->Text(), QString());
    QCOMPARE(w->cbx_ContactCompany()->Text(), QString());
    // Cy has no company, so the company ID is cleared along with the company boxes.
    QVERIFY(w->ListItemID_String.isEmpty());
    QVERIFY(!w->chkOwner()->Value());
    QVERIFY(!w->chkPrimaryContact()->Value());
    // A group the list does not hold shows as stored, no row chosen.
    QCOMPARE(w->cbx_ContactGroup()->ListIndex(), -1);
    QCOMPARE(w->cbx_ContactGroup()->Text(), QStringLiteral("Nowhere"));
  }

  // A contact that cannot be read leaves an empty form that cannot save over it.
  void contactThatCannotBeLoaded_data() {
    // Both cases choose a row the list still shows while the database no longer gives it.
    QTest::addColumn<bool>("selectFails");
    QTest::newRow("row gone") << false;
    QTest::newRow("select fails") << true;
  }
  void contactThatCannotBeLoaded() {
    QFETCH(bool, selectFails);
    qelmar_Window* w = ContactsWindow();
    // The list was filled before this change, so Ann's row is still there to be clicked.
    Exec(selectFails ? QStringLiteral("ALTER TABLE Contacts RENAME TO ContactsGone")
                     : QStringLiteral("DELETE FROM Contacts WHERE ID = 1"));
    Choose(w, QStringLiteral("Ann O'Neil"));
    QVERIFY(w->ContactID_String.isEmpty());
    QCOMPARE(w->tfFirstName()->Text(), QString());
    // With no contact loaded Save stays off, so nothing can be written over the missing row.
    QVERIFY(!SaveEnabled(w));
    QVERIFY(!w->cvAddContactImage()->isVisible());
    // Only a failing select is reported. A row that is simply gone says nothing.
    QCOMPARE(Messages().size(), selectFails ? 1 : 0);
    if (selectFails) QVERIFY(Messages().first().startsWith(QStringLiteral("Database Error: ")));
  }

  // The Work page waits for a saved or chosen contact.
  void workTabGuard_data() {
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QString>("message");
    // A name typed for a new contact that is not yet saved asks for a save first.
    QTest::newRow("name typed") << "Ann"
                                << "Please click the save button before proceeding.";
    QTest::newRow("nothing typed") << ""
                                   << "Please select a contact from the list or add a new contact.";
    // A first name of only blanks counts as nothing typed.
    QTest::newRow("blanks only") << "   "
                                 << "Please select a contact from the list or add a new contact.";
  }
  void workTabGuard() {
    QFETCH(QString, firstName);
    QFETCH(QString, message);
    qelmar_Window* w = ContactsWindow();
    // A new, empty contact, so only the typed first name decides which message is shown.
    w->AddNewContact();
    if (!firstName.isEmpty()) TypeInto(w->tfFirstName(), firstName);
    // Focus is moved out of the first name before the tab is clicked, so that returning the focus
    // to it can be seen.
    w->tfLastName()->setFocus();
    ClickTab(w, 1);
    QCOMPARE(Messages(), QStringList{message});
    // The guard keeps the Personal page shown.
    QCOMPARE(w->tpContacts()->Value(), 0);
    QVERIFY(w->tfFirstName()->isVisible());
    // The focus returns to the first name only when nothing usable was typed in it.
    if (firstName.trimmed().isEmpty()) QTRY_VERIFY(w->tfFirstName()->hasFocus());
  }

  // A contact deleted while her Work page shows: the Personal page shows
  // with the focus in the first name, so what is typed next starts a new
  // contact there and not in the Work page's title.
  void deleteFromTheWorkPage() {
    qelmar_Window* w = ContactsWindow();
    // The window must be active for the focus changes below to reach its fields.
    QVERIFY(QTest::qWaitForWindowActive(w));
    Choose(w, QStringLiteral("Ann O'Neil"));
    ClickTab(w, 1);
    QCOMPARE(w->tpContacts()->Value(), 1);
    // The focus sits in the Work page's title when the contact is deleted.
    w->tfWorkTitle()->setFocus();
    w->DeleteItem_ToolButton->trigger();
    QCOMPARE(Scalar(QStringLiteral("SELECT COUNT(*) FROM Contacts WHERE ID = 1")), QStringLiteral("0"));
    QCOMPARE(w->tpContacts()->Value(), 0);
    QVERIFY(w->tfFirstName()->isVisible());
    // The focus may move through queued events, so the check is retried until it settles.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->tfFirstName()));
    // Keys go to whatever holds the focus, so the text lands in the first name only if the focus
    // really moved there.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Eve"));
    QCOMPARE(w->tfFirstName()->Text(), QStringLiteral("Eve"));
    QCOMPARE(w->tfWorkTitle()->Text(), QString());
  }

  void firstNameHoldsSave_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("enabled");
    // One letter is enough to turn Save on.
    QTest::newRow("a name") << "A" << true;
    QTest::newRow("blanks") << "  " << false;
  }
  void firstNameHoldsSave() {
    QFETCH(QString, typed);
    QFETCH(bool, enabled);
    qelmar_Window* w = ContactsWindow();
    // No contact is chosen or typed at the start, so Save is off.
    QVERIFY(!SaveEnabled(w));
    TypeInto(w->tfFirstName(), typed);
    QCOMPARE(SaveEnabled(w), enabled);
    // The toolbar's Add empties the form, and Save waits again; a new contact
    // starts on the Personal page, in the first name.
    Choose(w, QStringLiteral("Ann O'Neil"));
    ClickTab(w, 1);
    // The toolbar's Add is used while the Work page shows, to see the form emptied and Save held
    // again.
    w->AddItem_ToolButton->trigger();
    QCOMPARE(w->tfFirstName()->Text(), QString());
    QVERIFY(!SaveEnabled(w));
    // A second new contact is started to check that it opens on the Personal page with the focus
    // in the first name.
    w->AddNewContact();
    QCOMPARE(w->tpContacts()->Value(), 0);
    QTRY_VERIFY(w->tfFirstName()->hasFocus());
    QVERIFY(Messages().isEmpty());
  }

  void birthDateKey_data() {
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("opens");
    // Under the calendar setting any key but a slash or a hyphen opens the calendar.
    QTest::newRow("digit") << "PopUp Calendar"
                           << "7" << true;
    // The setting is matched whatever its letter case.
    QTest::newRow("capital") << "popup calendar"
                             << "Z" << true;
    QTest::newRow("colon") << "PopUp Calendar"
                           << ":" << true;
    // Slash and hyphen are date separators, so they are typed into the field and no calendar
    // opens.
    QTest::newRow("slash typed") << "PopUp Calendar"
                                 << "/" << false;
    QTest::newRow("hyphen typed") << "PopUp Calendar"
                                  << "-" << false;
    // Under any other setting the key is simply typed.
    QTest::newRow("manual") << "Manual"
                            << "7" << false;
  }
  void birthDateKey() {
    QFETCH(QString, setting);
    QFETCH(QString, key);
    QFETCH(bool, opens);
    qelmar_Window* w = ContactsWindow();
    // The global is set after the window opens, so the check shows it is read when the key is
    // typed.
    gDateInputBirthdate = setting;
    bool calendarShown = false;
    // The calendar is modal, so the hook closes it and lets the typing return. It also records
    // whether a calendar was what appeared.
    fixture_->Dialogs.OnModal([&](QWidget* modal) {
      auto* cal = qobject_cast<winPopupCal*>(modal);
      calendarShown = cal != nullptr;
      if (cal) QTest::mouseClick(cal->pbClose(), Qt::LeftButton);
    });
    TypeInto(w->tfBirthDate(), key);
    QCOMPARE(calendarShown, opens);
    // A key that opened the calendar is not kept in the field.
    QCOMPARE(w->tfBirthDate()->Text(), opens ? QString() : key);
  }

  void personalFocusColour_data() {
    QTest::addColumn<QString>("field");
    // Fields are named by object name and found through testsupport::Find, so each row tests one
    // field of the Personal page.
    for (const char* f : {"tfFirstName", "tfPersonalPostalCode", "tfBirthDate", "taPersonalNotes"})
      QTest::newRow(f) << f;
  }
  void personalFocusColour() {
    QFETCH(QString, field);
    qelmar_Window* w = ContactsWindow();
    QWidget* target = testsupport::Find(w, field);
    target->setFocus();
    QTRY_VERIFY(target->hasFocus());
    // A field in focus takes the focus colour through its BackColor property.
    QCOMPARE(target->property("BackColor").value<QColor>(), gFocusColor);
    (target == w->tfLastName() ? w->tfFirstName() : w->tfLastName())->setFocus();
    QTRY_VERIFY(!target->hasFocus());
    // Once the focus leaves, the field is white again.
    QCOMPARE(target->property("BackColor").value<QColor>(), QColor(Qt::white));
  }

  // ---- saving ----------------------------------------------------------------------------------

  // A new contact saved twice is one row; typed text is stored trimmed with
  // its quotes; the saved contact is chosen again and offers its picture.
  void newContactSavedTwice() {
    qelmar_Window* w = ContactsWindow();
    // The toolbar's Add starts an empty contact.
    w->AddItem_ToolButton->trigger();
    TypeInto(w->tfFirstName(), QStringLiteral("Ann"));
    TypeInto(w->tfLastName(), QStringLiteral(" O'Neil "));
    // The notes are set directly, without typing, and still get stored trimmed.
    w->taPersonalNotes()->SetText(QStringLiteral("  Café \"Zoë\"  "));
    PressSave(w);
    QVERIFY(Messages().isEmpty());
    const QString id = Scalar(QStringLiteral("SELECT MAX(ID) FROM Contacts"));
    // The window now holds the new row's ID, the highest in the table, so a second Save updates
    // this row.
    QCOMPARE(w->ContactID_String, id);
    QVERIFY(w->cvAddContactImage()->isVisible());
    // The saved contact is chosen again in the list: its row holds the same ID.
    QCOMPARE(w->lbContacts()->Cell(w->lbContacts()->ListIndex(), 0), id);
    // The form shows the trimmed text after the save.
    QCOMPARE(w->tfLastName()->Text(), QStringLiteral("O'Neil"));

    TypeInto(w->tfPersonalCity(), QStringLiteral("Galway"));
    PressSave(w);
    // Two rows match: the fixture's Ann O'Neil and this one. A second insert would make it three.
    QCOMPARE(Scalar(QStringLiteral("SELECT COUNT(*) FROM Contacts WHERE FirstName = 'Ann' AND LastName = "
                                   "'O''Neil'")),
             QStringLiteral("2")); // the fixture's Ann and this one
    // The fields are joined with bars. An unticked owner and primary box store 'False'. The empty
    // last field shows EntityLocationID holds empty text, since in SQLite a NULL joined with ||
    // would make the whole result NULL.
    QCOMPARE(Scalar(QStringLiteral("SELECT LastName || '|' || City || '|' || Notes_Home || '|' || OwnerList || '|' "
                                   "|| PrimaryContact || '|' || EntityLocationID FROM Contacts WHERE ID = ?"),
                    {id}),
             QStringLiteral("O'Neil|Galway|Café \"Zoë\"|False|False|"));
    // Five rows from the fixture plus the single new one.
    QCOMPARE(Scalar(QStringLiteral("SELECT COUNT(*) FROM Contacts")), QStringLiteral("6"));
    QVERIFY(!mod_DB::qelmar->InTransaction());
  }

  // With no first name nothing is written, no group added.
  void firstNameMissing() {
    qelmar_Window* w = ContactsWindow();
    // A group that exists nowhere, set before the save, shows that a refused save adds no group.
    w->cbx_ContactGroup()->SetText(QStringLiteral("Skaters"));
    TypeInto(w->tfLastName(), QStringLiteral("Nobody"));
    // The save routine is called directly because the Save button stays disabled while the first
    // name is empty.
    w->ccSaveCloseContacts_SaveIt(w->ccSaveCloseContacts());
    const auto& shown = fixture_->Dialogs.Shown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].Title, QStringLiteral("Missing Information"));
    // The explanation lists what is missing, with the first name as its last line.
    QVERIFY(shown[0].Explanation.endsWith(QStringLiteral("\n     - First name")));
    QCOMPARE(Scalar(QStringLiteral("SELECT COUNT(*) FROM Contacts")), QStringLiteral("5"));
    QCOMPARE(Scalar(QStringLiteral("SELECT COUNT(*) FROM ListItems WHERE ListItem = 'Skaters'")), QStringLiteral("0"));
  }

  // A typed group joins the list once, trimmed; an owner joins the item
  // editor's owners before the create row.
  void groupAndOwner() {
    qelmar_Window* w = ContactsWindow();
    w->AddItem_ToolButton->trigger();
    TypeInto(w->tfFirstName(), QStringLiteral("Eve"));
    // The group is typed with blanks around it, so it is stored trimmed.
    TypeInto(w->cbx_ContactGroup(), QStringLiteral("  Neighbours "));
    w->chkOwner()->SetValue(true);
    PressSave(w);
    // A second save of the same contact must not add the group a second time.
    PressSave(w);
    // LIKE with % on both sides would also find an untrimmed copy, so a single row proves one
    // trimmed entry.
    QCOMPARE(Column(QStringLiteral("SELECT ListItem FROM ListItems WHERE ListName = 'Contact Group' AND ListItem LIKE "
                                   "'%Neighbours%'")),
             QStringList{"Neighbours"});
    QCOMPARE(Scalar(QStringLiteral("SELECT GroupName || '|' || OwnerList FROM Contacts WHERE FirstName = 'Eve'")),
             QStringLiteral("Neighbours|True"));
    const QStringList owners = Rows(w->cbx_ItemOwner());
    // The new owner comes right before the item editor's "<Create Owner>" row, which stays last.
    QCOMPARE(owners.mid(owners.size() - 2), QStringList({"Eve", "<Create Owner>"}));
    // Refresh shows the group in the navigation list.
    w->RefreshList_ToolButton->trigger();
    QVERIFY(RowWithText(w->MainMenu_Listbox(), QStringLiteral("Neighbours")) >= 0);
  }

  // An update writes every column but the company link; unticking the owner
  // stores 'False'.
  void updateWritesEveryColumn() {
    qelmar_Window* w = ContactsWindow();
    Choose(w, QStringLiteral("Ann O'Neil"));
    // Every text field of the contact is emptied except the first name, which becomes "Anne".
    for (const ContactFields::Field& f : ContactFields::ContactText(*w))
      ContactFields::SetTextOf(f.Control, f.Column == "FirstName" ? QStringLiteral("Anne") : QString());
    w->cbx_ContactGroup()->SetText(QStringLiteral("Family"));
    w->chkOwner()->SetValue(false);
    w->chkPrimaryContact()->SetValue(false);
    // The company box is emptied too, to show that an update leaves the company link as it was.
    w->cbx_ContactCompany()->SetText(QString());
    PressSave(w);
    // All the emptied columns join to nothing, so the text reads "Anne|" followed by the group,
    // the two boxes and Ann's unchanged address ID.
    QCOMPARE(Scalar(QStringLiteral("SELECT FirstName || '|' || LastName || Address1 || Address2 || City || State || "
                                   "PostalCode || Phone_Home || Fax_Home || Cell_Home || Email_Home || Birthdate || "
                                   "Notes_Home || Title || Department || Phone_Work || Extension || Fax_Work || "
                                   "Cell_Work || Email_Work || Notes_Work || '|' || GroupName || '|' || OwnerList || "
                                   "'|' || PrimaryContact || '|' || EntityLocationID FROM Contacts WHERE ID = 1")),
             QStringLiteral("Anne||Family|False|False|") + acmeAddressID_);
  }

  // The saved contact is chosen again by its ID: a new contact typed after
  // another was shown keeps its own company.
  void savedContactChosenAgainByID() {
    qelmar_Window* w = ContactsWindow();
    // Ann is shown first, so her company data could leak into the new contact.
    Choose(w, QStringLiteral("Ann O'Neil"));
    w->AddItem_ToolButton->trigger();
    TypeInto(w->tfFirstName(), QStringLiteral("Eve"));
    PressSave(w);
    // Eve's own ID after her first save.
    const QString eve = w->ContactID_String;
    ClickTab(w, 1);
    // The company is typed on the Work page for Eve alone.
    TypeInto(w->cbx_ContactCompany(), QStringLiteral("Eve's Bakery"));
    PressSave(w);
    // The second save keeps the same contact chosen, found again by its ID.
    QCOMPARE(w->ContactID_String, eve);
    QCOMPARE(w->tfFirstName()->Text(), QStringLiteral("Eve"));
    QCOMPARE(w->lbContacts()->Cell(w->lbContacts()->ListIndex(), 0), eve);
    // Eve's address row links to a new company of the typed name.
    QCOMPARE(Scalar(QStringLiteral("SELECT ListItem FROM ListItems JOIN EntityLocation ON EntityLocation.ListItemID = "
                                   "ListItems.ID JOIN Contacts ON Contacts.EntityLocationID = EntityLocation.ID "
                                   "WHERE Contacts.ID = ?"),
                    {eve}),
             QStringLiteral("Eve's Bakery"));
    // Ann's company keeps its name, so nothing typed for Eve reached it.
    QCOMPARE(Scalar(QStringLiteral("SELECT ListItem FROM ListItems WHERE ID = ?"), {acmeID_}),
             QStringLiteral("Acme & Söhne"));
    // Saved under a filter that leaves it out: the form keeps it.
    ClickRow(w->MainMenu_Listbox(), RowWithText(w->MainMenu_Listbox(), QStringLiteral("Family")), 0);
    w->AddItem_ToolButton->trigger();
    TypeInto(w->tfFirstName(), QStringLiteral("Fay"));
    PressSave(w);
    QCOMPARE(w->tfFirstName()->Text(), QStringLiteral("Fay"));
    // The saved contact is not in the filtered list, so no row is chosen, but the form keeps her
    // and her ID.
    QCOMPARE(w->lbContacts()->ListIndex(), -1);
    QVERIFY(!w->ContactID_String.isEmpty());
  }

  // After a Save in a list longer than its view, the saved contact stays
  // chosen and in view: the list keeps its place while the row is in view
  // there, and otherwise moves the least that shows it.
  void savedContactStaysInView_data() {
    // For a new contact, the last name is typed and no row is chosen before the save.
    QTest::addColumn<QString>("chosen");  // the contact edited; "" for a new one
    QTest::addColumn<bool>("sorted");     // the list sorted by name
    QTest::addColumn<QString>("typed");   // typed before the first name
    QTest::addColumn<bool>("keepsPlace");
    // Contact 50 lies far down the list. Changing her phone leaves her row where it is, so the
    // list keeps its place.
    QTest::newRow("far down, changed") << "Person 50 Lane" << false << "" << true;
    // Once sorted by name, "Zz" before the first name turns "Person 05 Lane" into "ZzPerson 05
    // Lane", which moves to the end.
    QTest::newRow("sorted, renamed to the end") << "Person 05 Lane" << true << "Zz" << false;
    // A new contact is listed last, out of the current view.
    QTest::newRow("new, listed last") << "" << false << "Eve" << false;
  }
  void savedContactStaysInView() {
    QFETCH(QString, chosen);
    QFETCH(bool, sorted);
    QFETCH(QString, typed);
    QFETCH(bool, keepsPlace);
    // The numbers are zero-padded, as in "Person 05", so sorting by name follows the numbers.
    for (int i = 1; i <= 60; ++i)
      Exec(QStringLiteral("INSERT INTO Contacts (FirstName, LastName) VALUES (?, 'Lane')"),
           {QStringLiteral("Person %1").arg(i, 2, 10, QLatin1Char('0'))});
    qelmar_Window* w = ContactsWindow();
    toolkit::ListBox* list = w->lbContacts();
    // The number of whole rows that fit: the viewport's height less the header, divided by the row
    // height.
    const int inView = (list->viewport()->height() - list->HeaderHeight()) / list->RowHeight();
    // More than two views of rows make sure the list must scroll.
    QVERIFY2(list->ListCount() > 2 * inView, qPrintable(QString::number(inView)));
    if (sorted) {
      list->SetSortedColumn(1);
      list->SetColumnSortDirection(1, toolkit::ListBox::SortAscending);
      list->Sort();
    }
    if (chosen.isEmpty()) {
      w->AddItem_ToolButton->trigger();
      TypeInto(w->tfLastName(), QStringLiteral("Lane"));
    } else {
      Choose(w, chosen);  // scrolled to it
    }
    w->tfFirstName()->setFocus();
    // Home puts the cursor before any first name already there, so the typed text becomes a
    // prefix.
    QTest::keyClick(w->tfFirstName(), Qt::Key_Home);
    QTest::keyClicks(w->tfFirstName(), typed);
    TypeInto(w->tfPersonalPhone(), QStringLiteral("555-0199"));
    // The first row shown before the save, for the case that must keep its place.
    const int top = list->ScrollPosition();
    PressSave(w);
    QVERIFY2(Messages().isEmpty(), qPrintable(Messages().join('|')));

    const int row = list->ListIndex();
    QVERIFY(row >= 0);
    QCOMPARE(list->Cell(row, 0), w->ContactID_String);
    // The shown name is the typed text before the chosen name, or "Eve Lane" for the new contact.
    QCOMPARE(list->Cell(row, 1), typed + (chosen.isEmpty() ? QStringLiteral(" Lane") : chosen));
    // The row must lie wholly inside the viewport, below the header.
    const QRect bounds = list->CellBounds(row, 1);
    QVERIFY2(bounds.top() >= list->HeaderHeight() && bounds.bottom() < list->viewport()->height(),
             qPrintable(QStringLiteral("row %1, first row shown %2").arg(row).arg(list->ScrollPosition())));
    if (keepsPlace) QCOMPARE(list->ScrollPosition(), top);
    // The data tag becomes a file name, for example "far down, changed" becomes
    // "far-down-changed".
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).remove(QLatin1Char(',')).replace(' ', '-');
    testsupport::SaveScreen(w, QStringLiteral("contacts-saved-in-view-") + tag);
  }

  // A birth date the check refuses is said and stored as typed; a failed
  // statement is said, rolled back and leaves the form as typed.
  void refusedDateAndFailedStatement() {
    qelmar_Window* w = ContactsWindow();
    w->AddItem_ToolButton->trigger();
    TypeInto(w->tfFirstName(), QStringLiteral("Gus"));
    // February 31 fails the check. The blanks show that the date is still stored trimmed.
    w->tfBirthDate()->SetText(QStringLiteral(" 2/31/1990 "));
    PressSave(w);
    QCOMPARE(Messages().size(), 1);
    QVERIFY(Messages().first().startsWith(QStringLiteral("That is not a valid date format.")));
    // The refused date is stored as typed, without the blanks.
    QCOMPARE(Scalar(QStringLiteral("SELECT Birthdate FROM Contacts WHERE FirstName = 'Gus'")),
             QStringLiteral("2/31/1990"));

    fixture_->Dialogs.Clear();
    const QString gus = w->ContactID_String;
    // The trigger aborts every update of Contacts, so saving Gus, who now exists, fails.
    Exec(QStringLiteral("CREATE TRIGGER keep BEFORE UPDATE ON Contacts BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    w->tfBirthDate()->SetText(QString());
    w->tfLastName()->SetText(QStringLiteral("Grey"));
    PressSave(w);
    QCOMPARE(Messages().size(), 1);
    QVERIFY(Messages().first().startsWith(QStringLiteral("Database Error: ")));
    // The failed save leaves no transaction open.
    QVERIFY(!mod_DB::qelmar->InTransaction());
    // The form keeps its contact and the typed text after the failure.
    QCOMPARE(w->ContactID_String, gus);
    QCOMPARE(w->tfLastName()->Text(), QStringLiteral("Grey"));
  }

  // A contact deleted since it was chosen is not reported as saved, and no
  // row takes its place.
  void savingAContactDeletedMeanwhile() {
    qelmar_Window* w = ContactsWindow();
    Choose(w, QStringLiteral("Ann O'Neil"));
    const QString ann = w->ContactID_String;
    // The row is deleted behind the window's back, after the form was filled.
    Exec(QStringLiteral("DELETE FROM Contacts WHERE ID = ?"), {ann});
    const QString before = Scalar(QStringLiteral("SELECT COUNT(*) FROM Contacts"));
    w->tfLastName()->SetText(QStringLiteral("Byrne"));
    PressSave(w);
    // Said once (beside the warning about the stored birth date that no
    // date form reads).
    QCOMPARE(Messages().filter(QStringLiteral("That is not a valid date format.")).size(), Messages().size() - 1);
    QCOMPARE(Messages().last(), QStringLiteral("Could not update contact information.\nThe contact no longer "
                                               "exists, so nothing was updated."));
    // The save adds no row in place of the deleted one.
    QCOMPARE(Scalar(QStringLiteral("SELECT COUNT(*) FROM Contacts")), before);
    QVERIFY(!mod_DB::qelmar->InTransaction());
    QCOMPARE(w->tfLastName()->Text(), QStringLiteral("Byrne"));
  }

  // ---- the contact picture -------------------------------------------------------------------

  // Adding stores the picture fitted to the canvas, replacing keeps one row,
  // deleting after the confirmation empties the canvas; choosing the contact
  // again shows the stored picture.
  void pictureAddReplaceDelete() {
    qelmar_Window* w = ContactsWindow();
    Choose(w, QStringLiteral("Ann O'Neil"));
    toolkit::Canvas* canvas = w->cvContactImage();
    toolkit::Canvas* add = w->cvAddContactImage();
    QVERIFY(add->isVisible());
    // The add button rests on its light picture.
    QCOMPARE(add->Backdrop(), ProjectPictures::picAddLite());

    // The second picture replaces the first, so the loop checks both the add and the replace
    // paths.
    for (const QColor& colour : {QColor(200, 40, 40), QColor(40, 40, 200)}) {
      fixture_->Dialogs.AnswerPath(PictureFile(QStringLiteral("Zoë's photo.png"), QSize(300, 200), colour));
      QTest::mousePress(add, Qt::LeftButton);
      // Pressing shows the dark picture.
      QCOMPARE(add->Backdrop(), ProjectPictures::picAddDark());
      // The pointer is released at 200, 200, outside the button. The button still acts and returns
      // to its light picture.
      QTest::mouseRelease(add, Qt::LeftButton, {}, QPoint(200, 200)); // released outside: it acts
      QCOMPARE(add->Backdrop(), ProjectPictures::picAddLite());
      QCOMPARE(w->lblImageMessage()->Text(), QStringLiteral("image saved"));
      // 300 x 200 keeps its 3 : 2 shape at 147 wide: 200 x 147 / 300 = 98.
      QCOMPARE(canvas->Backdrop().size(), QSize(147, 98));
      // Each save leaves a single row for Ann.
      QCOMPARE(Scalar(QStringLiteral("SELECT COUNT(*) FROM ContactImages WHERE ContactID = '1'")), QStringLiteral("1"));
    }
    QVERIFY(w->cvDeleteContactImage()->isVisible());
    // Only the two file dialogs were shown. Neither add asked for a confirmation.
    QCOMPARE(fixture_->Dialogs.Shown().size(), 2); // the two file dialogs
    QCOMPARE(fixture_->Dialogs.Shown().first().What, toolkit::DialogRecord::Kind::OpenFile);

    Choose(w, QStringLiteral("Cy Young"));
    // Another contact clears the canvas, the delete button and the message.
    QVERIFY(canvas->Backdrop().isNull());
    QVERIFY(!w->cvDeleteContactImage()->isVisible());
    QCOMPARE(w->lblImageMessage()->Text(), QString());
    Choose(w, QStringLiteral("Ann O'Neil"));
    QCOMPARE(canvas->Backdrop().size(), QSize(147, 98));
    const QColor shown(canvas->Backdrop().pixel(70, 50));
    // The sampled pixel is blue, so the stored picture is the second one.
    QVERIFY2(shown.blue() > 150 && shown.red() < 90, qPrintable(shown.name())); // the second picture
    QVERIFY(w->cvDeleteContactImage()->isVisible());
    testsupport::SaveScreen(w, QStringLiteral("contacts-picture"));

    // Refused: nothing changes. Confirmed: the picture goes.
    toolkit::Canvas* del = w->cvDeleteContactImage();
    fixture_->Dialogs.Clear();
    // Only the first confirmation gets Cancel. The second click, with no answer queued, goes on
    // and deletes.
    fixture_->Dialogs.AnswerButton(toolkit::MessageDialog::Button::Cancel);
    QTest::mouseClick(del, Qt::LeftButton);
    QCOMPARE(fixture_->Dialogs.Shown().first().Text,
             QStringLiteral("Are you sure you want to delete the selected picture?"));
    QVERIFY(!canvas->Backdrop().isNull());
    QCOMPARE(Scalar(QStringLiteral("SELECT COUNT(*) FROM ContactImages")), QStringLiteral("1"));
    QTest::mouseClick(del, Qt::LeftButton);
    QVERIFY(canvas->Backdrop().isNull());
    QVERIFY(!del->isVisible());
    QCOMPARE(w->lblImageMessage()->Text(), QStringLiteral("image deleted"));
    QCOMPARE(Scalar(QStringLiteral("SELECT COUNT(*) FROM ContactImages")), QStringLiteral("0"));
    // The delete button returns to its light picture.
    QCOMPARE(del->Backdrop(), ProjectPictures::picDeleteLite());
  }

  // A palette picture keeps its colours when it is fitted to the canvas:
  // left half one colour, right half the other, in the canvas and in the
  // stored JPEG (within its loss), whether the file holds one bit a pixel or
  // eight, and whether it is shrunk or enlarged. A transparent palette colour
  // is stored white.
  void palettePictureKeepsItsColours_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("transparent");  // the left colour is transparent
    QTest::addColumn<QSize>("shown");
    // A wide picture is limited by the width: 600 x 400 scales by 147/600 to 147 x 98.
    QTest::newRow("one bit, shrunk") << int(QImage::Format_Mono) << QSize(600, 400) << false << QSize(147, 98);
    QTest::newRow("one bit, enlarged") << int(QImage::Format_Mono) << QSize(60, 40) << false << QSize(147, 98);
    // A tall picture is limited by the height: 200 x 500 scales by 174/500 to 69.6 x 174, shown as
    // 70 x 174.
    QTest::newRow("one bit, tall") << int(QImage::Format_Mono) << QSize(200, 500) << false << QSize(70, 174);
    // The left palette colour has alpha 0. The canvas keeps it transparent and the JPEG stores it
    // white.
    QTest::newRow("one bit, a transparent colour") << int(QImage::Format_Mono) << QSize(600, 400) << true
                                                   << QSize(147, 98);
    QTest::newRow("eight bits, two colours") << int(QImage::Format_Indexed8) << QSize(600, 400) << false
                                             << QSize(147, 98);
  }
  void palettePictureKeepsItsColours() {
    QFETCH(int, format);
    QFETCH(QSize, size);
    QFETCH(bool, transparent);
    QFETCH(QSize, shown);
    const QRgb left = transparent ? qRgba(0, 0, 0, 0) : qRgb(200, 40, 40);
    const QRgb right = qRgb(40, 60, 200);
    QImage palette(size, QImage::Format(format));
    palette.setColorTable({left, right});
    // Every pixel starts as index 0, the left colour, and the loop sets the right half to index 1.
    palette.fill(0);
    for (int y = 0; y < size.height(); ++y)
      for (int x = size.width() / 2; x < size.width(); ++x) palette.setPixel(x, y, 1);
    const QString path = pictureDir_.filePath(QStringLiteral("palette.png"));
    QVERIFY(palette.save(path, "PNG"));
    // The saved PNG must read back with two colours, or the picture would not test the palette
    // path.
    QVERIFY(QImage(path).colorCount() == 2); // read back as a palette picture

    qelmar_Window* w = ContactsWindow();
    Choose(w, QStringLiteral("Ann O'Neil"));
    fixture_->Dialogs.AnswerPath(path);
    QTest::mouseClick(w->cvAddContactImage(), Qt::LeftButton);
    QCOMPARE(w->lblImageMessage()->Text(), QStringLiteral("image saved"));
    const QImage canvas = w->cvContactImage()->Backdrop();
    QCOMPARE(canvas.size(), shown);
    // The stored JPEG is read as hex text, since Scalar returns text, and decoded back into an
    // image.
    const QImage stored = QImage::fromData(QByteArray::fromHex(
        Scalar(QStringLiteral("SELECT hex(ImageFile) FROM ContactImages WHERE ContactID = '1'")).toLatin1()));
    QCOMPARE(stored.size(), shown);
    const QColor storedLeft = transparent ? QColor(Qt::white) : QColor(left);
    const int y = shown.height() / 2;
    // The sample points are 4, a quarter of the width, and 6 short of the middle, so none falls on
    // the edge between the halves where scaling blends them. Each is mirrored for the right half.
    for (int x : {4, shown.width() / 4, shown.width() / 2 - 6}) {
      // The canvas keeps the exact colour, including alpha 0 for the transparent case.
      QCOMPARE(QColor::fromRgba(canvas.pixel(x, y)), QColor::fromRgba(left));
      QCOMPARE(QColor::fromRgba(canvas.pixel(shown.width() - 1 - x, y)), QColor(right));
      for (const auto& [at, expected] : {std::pair{x, storedLeft}, std::pair{shown.width() - 1 - x, QColor(right)}}) {
        const QColor got(stored.pixel(at, y));
        // Each channel may differ by less than 12, the JPEG's loss.
        QVERIFY2(qAbs(got.red() - expected.red()) < 12 && qAbs(got.green() - expected.green()) < 12 &&
                     qAbs(got.blue() - expected.blue()) < 12,
                 qPrintable(QStringLiteral("%1 at %2").arg(got.name()).arg(at)));
      }
    }
    // Every run of characters other than a to z in the data tag becomes a hyphen, so "one bit,
    // shrunk" becomes "one-bit-shrunk".
    testsupport::SaveScreen(w, QStringLiteral("contacts-palette-picture-") +
                                   QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression("[^a-z]+"), "-"));
  }

  // A chosen file that is no picture changes nothing and says so; a cancelled
  // dialog changes nothing and says nothing.
  void pictureFileThatIsNoPicture() {
    qelmar_Window* w = ContactsWindow();
    Choose(w, QStringLiteral("Ann O'Neil"));
    // A text file with a picture's name, so only its content can refuse it.
    const QString text = pictureDir_.filePath(QStringLiteral("notes.png"));
    QFile f(text);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    f.close();
    fixture_->Dialogs.AnswerPath(text);
    QTest::mouseClick(w->cvAddContactImage(), Qt::LeftButton);
    // The message names the file alone, not its folder.
    QCOMPARE(Messages(), QStringList{"\"notes.png\" could not be opened as a picture."});
    QTest::mouseClick(w->cvAddContactImage(), Qt::LeftButton); // cancelled
    QCOMPARE(Messages().size(), 1);
    // Nothing was shown, said or stored for the refused file or the cancelled dialog.
    QVERIFY(w->cvContactImage()->Backdrop().isNull());
    QCOMPARE(w->lblImageMessage()->Text(), QString());
    QCOMPARE(Scalar(QStringLiteral("SELECT COUNT(*) FROM ContactImages")), QStringLiteral("0"));
  }

  // A dropped picture shows at its own size, a dropped file fitted; neither
  // is stored, and a file that is no picture is refused.
  void pictureDrops() {
    qelmar_Window* w = ContactsWindow();
    Choose(w, QStringLiteral("Ann O'Neil"));
    toolkit::Canvas* canvas = w->cvContactImage();
    // The canvas takes drops only while a contact is chosen.
    QVERIFY(canvas->acceptDrops());

    QMimeData picture;
    QImage big(400, 300, QImage::Format_RGB32);
    big.fill(Qt::darkGreen);
    picture.setImageData(big);
    // The drop handler is called directly with image data, not with a file.
    w->cvContactImage_DropObject(canvas, &picture, Qt::CopyAction);
    // Image data is shown at its own 400 x 300, not fitted.
    QCOMPARE(canvas->Backdrop().size(), QSize(400, 300));
    QVERIFY(w->cvDeleteContactImage()->isVisible());

    QMimeData file;
    file.setUrls({QUrl::fromLocalFile(PictureFile(QStringLiteral("small.png"), QSize(50, 25), Qt::red))});
    w->cvContactImage_DropObject(canvas, &file, Qt::CopyAction);
    // A dropped file is fitted: 50 x 25 becomes 147 wide and 25 x 147 / 50 = 73.5 high, shown as
    // 74.
    QCOMPARE(canvas->Backdrop().size(), QSize(147, 74));

    QMimeData other;
    other.setUrls({QUrl::fromLocalFile(STASHWISE_TEST_DATA "/create_statements.txt")});
    w->cvContactImage_DropObject(canvas, &other, Qt::CopyAction);
    QCOMPARE(Messages(), QStringList{"\"create_statements.txt\" could not be opened as a picture."});
    // The refused file leaves the earlier picture on the canvas.
    QCOMPARE(canvas->Backdrop().size(), QSize(147, 74));
    // Neither drop stores anything.
    QCOMPARE(Scalar(QStringLiteral("SELECT COUNT(*) FROM ContactImages")), QStringLiteral("0"));
    QCOMPARE(w->lblImageMessage()->Text(), QString());
  }

  void pictureHelpTags_data() {
    QTest::addColumn<bool>("on");
    QTest::newRow("help tags on") << true;
    QTest::newRow("help tags off") << false;
  }
  void pictureHelpTags() {
    QFETCH(bool, on);
    qelmar_Window* w = ContactsWindow();
    // The global is set before the pointer enters, and it is read there.
    gShowHelpTags = on;
    // The enter handlers are called directly. Each sets its tooltip, or clears it when help tags
    // are off.
    w->cvAddContactImage_MouseEnter(w->cvAddContactImage());
    w->cvDeleteContactImage_MouseEnter(w->cvDeleteContactImage());
    QCOMPARE(w->cvAddContactImage()->toolTip(), on ? QStringLiteral("Add contact image.") : QString());
    QCOMPARE(w->cvDeleteContactImage()->toolTip(), on ? QStringLiteral("Delete contact image.") : QString());
  }

  // ---- the company ---------------------------------------------------------------------------

  // The pop-up offers the entries of the company lists only, each with its ID.
  void companyPopup() {
    qelmar_Window* w = ContactsWindow();
    toolkit::ComboBox* box = w->cbx_ContactCompany();
    // Only the manufacturer and merchant entries are offered, not the contact groups, in the order
    // they were stored.
    QCOMPARE(Rows(box), QStringList({"Acme & Söhne", "Widget Shop"}));
    QCOMPARE(box->RowTag(0).toString(), acmeID_);
    QCOMPARE(box->RowTag(1).toString(), widgetID_);
    w->chkPrimaryContact_MouseEnter(w->chkPrimaryContact());
    QCOMPARE(w->chkPrimaryContact()->toolTip(), QStringLiteral("Make this the primary contact."));
    // Turning the tags off clears the tooltip on the next enter.
    gShowHelpTags = false;
    w->chkPrimaryContact_MouseEnter(w->chkPrimaryContact());
    QCOMPARE(w->chkPrimaryContact()->toolTip(), QString());
  }

  // A company typed for a contact without one is stored once, linked, and
  // shown when the contact is chosen again; saving again renames nothing new.
  void newCompanyStoredAndLinked() {
    qelmar_Window* w = ContactsWindow();
    Choose(w, QStringLiteral("Bob Brown"));
    ClickTab(w, 1);
    // The text typed with blanks, then extended, becomes "  O'Brien Söhne ", which is stored
    // trimmed.
    TypeInto(w->cbx_ContactCompany(), QStringLiteral("  O'Brien "));
    w->cbx_ContactCompany()->SetText(w->cbx_ContactCompany()->Text() + QStringLiteral("Söhne "));
    w->tfCompCity()->SetText(QStringLiteral(" Dún Laoghaire"));
    // Only the work information is saved, which is what writes the company.
    w->SaveContactWorkInfo();
    QVERIFY(Messages().isEmpty());
    QVERIFY(!mod_DB::qelmar->InTransaction());
    // A new company typed for a contact without one is stored in the MISC list.
    const QString item = Scalar(QStringLiteral("SELECT ID FROM ListItems WHERE ListName = 'MISC'"));
    QCOMPARE(Scalar(QStringLiteral("SELECT ListItem FROM ListItems WHERE ID = ?"), {item}),
             QStringLiteral("O'Brien Söhne"));
    const QString address = Scalar(QStringLiteral("SELECT EntityLocationID FROM Contacts WHERE ID = 3"));
    // A new address row links the MISC entry, with the city trimmed.
    QCOMPARE(Scalar(QStringLiteral("SELECT ListItemID || '|' || City FROM EntityLocation WHERE ID = ?"), {address}),
             item + QStringLiteral("|Dún Laoghaire"));
    QCOMPARE(w->EntityLocationID_String, address);
    QCOMPARE(w->ListItemID_String, item);
    // MISC is not one of the company lists, so the pop-up does not gain the new name.
    QVERIFY(!Rows(w->cbx_ContactCompany()).contains(QStringLiteral("O'Brien Söhne")));

    // Choosing another contact and then Bob again reloads his company from the database.
    Choose(w, QStringLiteral("Cy Young"));
    Choose(w, QStringLiteral("Bob Brown"));
    QCOMPARE(w->cbx_ContactCompany()->Text(), QStringLiteral("O'Brien Söhne"));
    QCOMPARE(w->tfCompCity()->Text(), QStringLiteral("Dún Laoghaire"));
    w->SaveContactWorkInfo();
    // Saving again adds no second company and no second address: Acme's address and this one make
    // two.
    QCOMPARE(Scalar(QStringLiteral("SELECT COUNT(*) FROM ListItems WHERE ListName = 'MISC'")), QStringLiteral("1"));
    QCOMPARE(Scalar(QStringLiteral("SELECT COUNT(*) FROM EntityLocation")), QStringLiteral("2"));
  }

  // The linked company takes a typed name and the box's address.
  void linkedCompanyRenamedAndAddressWritten() {
    qelmar_Window* w = ContactsWindow();
    Choose(w, QStringLiteral("Ann O'Neil"));
    ClickTab(w, 1);
    // The linked company's name is typed with trailing blanks and a new apostrophe.
    w->cbx_ContactCompany()->SetText(QStringLiteral("Acme's Söhne  "));
    w->tfCompAddr2()->SetText(QString());
    w->tfCompEmail()->SetText(QStringLiteral(" sales@acme.example "));
    w->SaveContactWorkInfo();
    // The list entry is renamed in place, trimmed.
    QCOMPARE(Scalar(QStringLiteral("SELECT ListItem FROM ListItems WHERE ID = ?"), {acmeID_}),
             QStringLiteral("Acme's Söhne"));
    // The address is written from the boxes: Address1 unchanged, Address2 emptied, and the email
    // trimmed.
    QCOMPARE(Scalar(QStringLiteral("SELECT ListItemID || '|' || Address1 || '|' || Address2 || '|' || Email FROM "
                                   "EntityLocation WHERE ID = ?"),
                    {acmeAddressID_}),
             acmeID_ + QStringLiteral("|1 Fabrikstraße||sales@acme.example"));
    // Renaming a linked company makes no MISC entry.
    QCOMPARE(Scalar(QStringLiteral("SELECT COUNT(*) FROM ListItems WHERE ListName = 'MISC'")), QStringLiteral("0"));
  }

  // Another company chosen in the pop-up: the contact moves to it; the old
  // company keeps its name and address.
  void choosingAnotherCompanyRelinks() {
    // Widget Shop now has an address, which is what the contact can move to.
    const QString widgetAddress =
        Insert(QStringLiteral("INSERT INTO EntityLocation (ListItemID, City) VALUES (?, 'Shopville')"), {widgetID_});
    qelmar_Window* w = ContactsWindow();
    Choose(w, QStringLiteral("Ann O'Neil"));
    ClickTab(w, 1);
    // Row 1 of the pop-up is Widget Shop.
    w->cbx_ContactCompany()->SetListIndex(1);
    QCOMPARE(w->cbx_ContactCompany()->Text(), QStringLiteral("Widget Shop"));
    w->SaveContactWorkInfo();
    QVERIFY(Messages().isEmpty());
    // The contact now points at Widget Shop's address row.
    QCOMPARE(Scalar(QStringLiteral("SELECT EntityLocationID FROM Contacts WHERE ID = 1")), widgetAddress);
    // The old company keeps its name, so the typed box text did not rename it.
    QCOMPARE(Scalar(QStringLiteral("SELECT ListItem FROM ListItems WHERE ID = ?"), {acmeID_}),
             QStringLiteral("Acme & Söhne"));
    // The old address keeps its city.
    QCOMPARE(Scalar(QStringLiteral("SELECT City FROM EntityLocation WHERE ID = ?"), {acmeAddressID_}),
             QStringLiteral("Köln"));
    // The new company's address is not overwritten by Ann's shown address boxes.
    QCOMPARE(Scalar(QStringLiteral("SELECT City FROM EntityLocation WHERE ID = ?"), {widgetAddress}),
             QStringLiteral("Shopville"));
    // The box now shows the chosen company as stored.
    QCOMPARE(w->EntityLocationID_String, widgetAddress);
    QCOMPARE(w->ListItemID_String, widgetID_);
    QCOMPARE(w->tfCompCity()->Text(), QStringLiteral("Shopville"));
    // The box chooses the pop-up row of the new company.
    QCOMPARE(w->cbx_ContactCompany()->ListIndex(), 1);
  }

  // A statement that fails rolls the whole company back and says so.
  void failedCompanySaveRollsBack() {
    qelmar_Window* w = ContactsWindow();
    Choose(w, QStringLiteral("Bob Brown"));
    // With the address table renamed, the statement that writes the address fails.
    Exec(QStringLiteral("ALTER TABLE EntityLocation RENAME TO EntityLocationGone"));
    w->cbx_ContactCompany()->SetText(QStringLiteral("Nobody Ltd"));
    w->SaveContactWorkInfo();
    QCOMPARE(Messages().size(), 1);
    QVERIFY(Messages().first().startsWith(QStringLiteral("Database Error: ")));
    // No MISC entry is left, so the company's list entry was rolled back with the rest.
    QCOMPARE(Scalar(QStringLiteral("SELECT COUNT(*) FROM ListItems WHERE ListName = 'MISC'")), QStringLiteral("0"));
    QVERIFY(!mod_DB::qelmar->InTransaction());
    // The form keeps no address link for the failed save.
    QVERIFY(w->EntityLocationID_String.isEmpty());
    // Bob's stored link stays empty.
    QCOMPARE(Scalar(QStringLiteral("SELECT IFNULL(EntityLocationID, '') FROM Contacts WHERE ID = 3")), QString());
  }

  // After the list editor saved: the address read again, the company found by
  // name, its list named.
  void reloadAfterListEditor() {
    qelmar_Window* w = ContactsWindow();
    Choose(w, QStringLiteral("Ann O'Neil"));
    // Typed text is overwritten by the reload.
    w->tfCompCity()->SetText(QStringLiteral("typed"));
    // The address is changed outside the form, as the list editor would change it.
    Exec(QStringLiteral("UPDATE EntityLocation SET City = 'Bonn' WHERE ID = ?"), {acmeAddressID_});
    w->GetEntityLocationInfo();
    w->GetListItem();
    QCOMPARE(w->tfCompCity()->Text(), QStringLiteral("Bonn"));
    // The list name shown is the list the company belongs to.
    QCOMPARE(w->lblListName()->Text(), QStringLiteral("Manufacturer"));
    // The company is found by name in the pop-up, at row 0.
    QCOMPARE(w->cbx_ContactCompany()->ListIndex(), 0);
    // Renamed in the list editor: the pop-up has the old name still, the box
    // shows the new one.
    Exec(QStringLiteral("UPDATE ListItems SET ListItem = 'ACME & SÖHNE GmbH' WHERE ID = ?"), {acmeID_});
    w->GetListItem();
    QCOMPARE(w->cbx_ContactCompany()->ListIndex(), -1);
    QCOMPARE(w->cbx_ContactCompany()->Text(), QStringLiteral("ACME & SÖHNE GmbH"));
  }
};

QTEST_MAIN(TestContacts)
#include "tst_contacts.moc"
