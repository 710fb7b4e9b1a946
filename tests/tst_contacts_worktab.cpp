// The Work tab's fields show the focus colour while focused; the company box's
// fields stay white. A company chosen for a contact shows its own address at
// once, and what is typed afterwards is stored as that company's address.
#include <QtTest>

#include "ItemWindow.h"
#include "TestSupport.h"
#include "common/ccSaveClose.h"
#include "db/UserPrefs.h"
#include "mainwindow/qelmar_Window.h"
#include "toolkit/Controls.h"

using namespace itemtests;
using testsupport::AppFixture;

namespace {

// Runs the insert, then returns the connection's last row id as text. Each new key can then be
// bound into later statements and compared with the strings that Scalar reads back.
QString Insert(const QString& sql, const QVariantList& values = {}) {
  Exec(sql, values);
  return QString::number(mod_DB::qelmar->LastRowID());
}

// A whole address row, column by column.
QString AddressRow(const QString& id) {
  // Joins the row's columns with '|' so that one QCOMPARE checks the whole row. The first field is
  // the company's ListItems id, and the eleven address columns follow in the order CompanyBox
  // uses.
  return Scalar(QStringLiteral("SELECT ListItemID || '|' || Address1 || '|' || Address2 || '|' || City || '|' || State "
                               "|| '|' || PostalCode || '|' || Phone_1 || '|' || Extension || '|' || Phone_2 || '|' || "
                               "Fax || '|' || WebSite || '|' || Email FROM EntityLocation WHERE ID = ?"),
                {id});
}

// Shared by both address inserts. Because ListItemID comes first, the single bound value links
// each address row to its company.
const char* const kAddressColumns =
    "(ListItemID, Address1, Address2, City, State, PostalCode, Phone_1, Extension, Phone_2, Fax, WebSite, Email)";

// The company box's fields, in the order of the address columns.
QStringList CompanyBox(qelmar_Window* w) {
  QStringList out;
  // These eleven fields match the address columns after ListItemID. An expected list of eleven
  // strings therefore lines up field for field with AddressRow minus its first part.
  for (const toolkit::TextField* f : {w->tfCompAddr1(), w->tfCompAddr2(), w->tfCompCity(), w->tfCompState(),
                                      w->tfCompZip(), w->tfCompPhone_1(), w->tfCompExt(), w->tfCompPhone_2(),
                                      w->tfCompFax(), w->tfCompWebsite(), w->tfCompEmail()})
    out << f->Text();
  return out;
}

// Matches on the row tag, the ListItems id, rather than the shown text. Returns -1 when no row
// carries that id.
int RowTagged(toolkit::ComboBox* box, const QString& id) {
  for (int r = 0; r < box->ListCount(); ++r)
    if (box->RowTag(r).toString() == id) return r;
  return -1;
}

}  // namespace

class TestContactsWorkTab : public QObject {
  Q_OBJECT

  // The Work page of a shown contact (the page waits for one).
  static void showWorkPage(qelmar_Window* w) {
    // The contact id is set before the tab is switched, so the Work page has a contact to show
    // when it appears.
    w->MainPanel_PagePanel()->setProperty("Value", 1);
    w->ContactID_String = QStringLiteral("1");
    w->tpContacts()->setProperty("Value", 1);
    // Focus, and with it the focus colour, only moves inside an active window, so the test waits
    // until the window is active before setting focus.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
  }

private Q_SLOTS:
  // Every Work tab field is expected to take the focus colour. tfCompAddr1 stands in for the
  // company box, whose fields must stay white.
  void focusColour_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("coloured");
    for (const char* f : {"tfWorkTitle", "tfWorkDepartment", "tfWorkPhone", "tfWorkExtension", "tfWorkFax",
                          "tfWorkCell", "tfWorkEmail", "taWorkNotes"})
      QTest::newRow(f) << f << true;
    QTest::newRow("tfCompAddr1") << "tfCompAddr1" << false;
  }
  void focusColour() {
    QFETCH(QString, field);
    QFETCH(bool, coloured);
    AppFixture app;
    QVERIFY(app.StartCore());
    qelmar_Window* w = GetMainWindowInstance();
    showWorkPage(w);
    // Looks the widget up by object name, so each data tag must be the name of a child of the
    // window.
    QWidget* target = testsupport::Find(w, field);
    QVERIFY(target);
    QVERIFY(target->isVisible());
    const QColor white(255, 255, 255);

    target->setFocus(Qt::TabFocusReason);
    // Focus arrives through events, so the check polls until focus lands before the colour is
    // read.
    QTRY_VERIFY(target->hasFocus());
    QCOMPARE(target->property("BackColor").value<QColor>(), coloured ? gFocusColor : white);
    // Pins the focus colour to a fixed value, so the comparison above cannot pass merely because
    // both sides changed together.
    QCOMPARE(gFocusColor, QColor(150, 255, 150));

    // Focus moves to another Work field. When the target is tfWorkTitle itself, the department
    // field takes focus instead, so focus always leaves the target.
    w->tfWorkTitle() == target ? w->tfWorkDepartment()->setFocus() : w->tfWorkTitle()->setFocus();
    QTRY_VERIFY(!target->hasFocus());
    QCOMPARE(target->property("BackColor").value<QColor>(), white);
  }

  // A contact of one company given another: the box shows the chosen
  // company's stored address (empty when it has none) and its list at once;
  // choosing the contact's own company again shows that one as stored. What
  // is typed after the choice is stored as the chosen company's address, and
  // the company left keeps its address untouched.
  void anotherCompanyChosen_data() {
    // Decides whether Shop has an EntityLocation row. Without one, the box must show eleven empty
    // fields and the save must create a row for Shop.
    QTest::addColumn<bool>("hasAddress");
    QTest::newRow("company with an address") << true;
    QTest::newRow("company without one") << false;
  }
  void anotherCompanyChosen() {
    QFETCH(bool, hasAddress);
    AppFixture app;
    QVERIFY(app.StartCore());
    const QString acme = Insert(QStringLiteral("INSERT INTO ListItems (ListName, ListItem) VALUES ('Manufacturer', 'Acme')"));
    const QString acmeAddress =
        Insert(QStringLiteral("INSERT INTO EntityLocation %1 VALUES (?, '1 Works Road', 'Gate 2', 'Köln', 'NRW', "
                              "'50667', '221 1', '12', '221 2', '221 3', 'acme.example', 'info@acme.example')")
                   .arg(QLatin1String(kAddressColumns)),
               {acme});
    // Shop belongs to the Merchant list and Acme to Manufacturer, so lblListName can show which
    // company the box has switched to.
    const QString shop = Insert(QStringLiteral("INSERT INTO ListItems (ListName, ListItem) VALUES ('Merchant', 'Shop')"));
    QString shopAddress;
    if (hasAddress)
      shopAddress = Insert(QStringLiteral("INSERT INTO EntityLocation %1 VALUES (?, '2 Market St', '', 'Leeds', "
                                          "'WYK', 'LS1', '113 1', '', '', '', 'shop.example', 'till@shop.example')")
                               .arg(QLatin1String(kAddressColumns)),
                           {shop});
    // The contact points at Acme's address row, not at the company. Its company is reached through
    // that row's ListItemID.
    Exec(QStringLiteral("INSERT INTO Contacts (ID, EntityLocationID, FirstName, LastName) VALUES (1, ?, 'Ann', 'Lee')"),
         {acmeAddress});
    // Snapshots taken before the window opens. After the save they show that Acme's row is
    // unchanged and that Shop's row differs only in City.
    const QString acmeStored = AddressRow(acmeAddress);
    const QString shopStored = hasAddress ? AddressRow(shopAddress) : QString();

    qelmar_Window* w = OpenWindow();
    w->SwitchContentMode(QStringLiteral("Contacts"));
    // The combo is filled before the contact is clicked, so both companies are there to choose
    // from.
    w->LoadCompany_CBX();
    ClickRow(w->lbContacts(), 0);
    w->tpContacts()->SetValue(1);
    toolkit::ComboBox* box = w->cbx_ContactCompany();
    QCOMPARE(box->Text(), QStringLiteral("Acme"));
    QCOMPARE(w->tfCompCity()->Text(), QStringLiteral("Köln"));

    box->SetListIndex(RowTagged(box, shop));
    // In the address case, Address2, Extension, Phone_2 and Fax show empty because they are stored
    // as empty strings.
    const QStringList shopShown =
        hasAddress ? QStringList{"2 Market St", "", "Leeds", "WYK", "LS1", "113 1", "", "", "", "shop.example",
                                 "till@shop.example"}
                   : QStringList(11, QString());
    QCOMPARE(CompanyBox(w), shopShown);
    QCOMPARE(w->lblListName()->Text(), QStringLiteral("Merchant"));
    // Switching back to Acme must reload Acme's stored row instead of keeping Shop's values.
    // Switching to Shop again then repeats Shop's view.
    box->SetListIndex(RowTagged(box, acme));
    QCOMPARE(CompanyBox(w), (QStringList{"1 Works Road", "Gate 2", "Köln", "NRW", "50667", "221 1", "12", "221 2",
                                         "221 3", "acme.example", "info@acme.example"}));
    box->SetListIndex(RowTagged(box, shop));
    QCOMPARE(CompanyBox(w), shopShown);

    // The field is emptied first, so the typed text replaces "Leeds" (or nothing) rather than
    // being added to it.
    w->tfCompCity()->SetText(QString());
    TypeInto(w->tfCompCity(), QStringLiteral("Bristol"));
    QTest::mouseClick(w->ccSaveCloseContacts()->pbSave(), Qt::LeftButton);

    // No dialog and no open transaction mean the save went through and was committed.
    QVERIFY(app.Dialogs.Shown().isEmpty());
    QVERIFY(!mod_DB::qelmar->InTransaction());
    const QString linked = Scalar(QStringLiteral("SELECT EntityLocationID FROM Contacts WHERE ID = 1"));
    if (hasAddress) {
      QCOMPARE(linked, shopAddress);
      // The contact now uses Shop's existing row, with only City changed. For example, "…|2 Market
      // St||Leeds|WYK|…" becomes "…|2 Market St||Bristol|WYK|…".
      QCOMPARE(AddressRow(shopAddress), QString(shopStored).replace(QStringLiteral("|Leeds|"), QStringLiteral("|Bristol|")));
    } else {
      // A new row is expected: Shop's id, two empty address fields, Bristol, then eight empty
      // fields. The expectation holds only if the row stores empty strings, since a NULL would
      // make the whole concatenation NULL.
      QCOMPARE(AddressRow(linked), shop + QStringLiteral("|||Bristol||||||||"));
    }
    // Exactly one address row for Shop in both cases: the save updated or created one row and
    // never added a second.
    QCOMPARE(Scalar(QStringLiteral("SELECT COUNT(*) FROM EntityLocation WHERE ListItemID = ?"), {shop}),
             QStringLiteral("1"));
    QCOMPARE(AddressRow(acmeAddress), acmeStored);
    QCOMPARE(Scalar(QStringLiteral("SELECT ListItem FROM ListItems WHERE ID = ?"), {acme}), QStringLiteral("Acme"));
    QCOMPARE(box->Text(), QStringLiteral("Shop"));
    QCOMPARE(w->tfCompCity()->Text(), QStringLiteral("Bristol"));
    if (!qEnvironmentVariableIsEmpty("STASHWISE_SHOTS")) testsupport::SaveScreen(w, "contacts-company-moved");
  }

  // A name typed over the contact's company renames it, and the items that
  // name it follow; others keep theirs.
  void companyRenamedFromTheContact() {
    AppFixture app;
    QVERIFY(app.StartCore());
    const QString acme = Insert(QStringLiteral("INSERT INTO ListItems (ListName, ListItem) VALUES ('Manufacturer', 'Acme')"));
    const QString address =
        Insert(QStringLiteral("INSERT INTO EntityLocation (ListItemID, City) VALUES (?, 'Köln')"), {acme});
    Exec(QStringLiteral("INSERT INTO Contacts (ID, EntityLocationID, FirstName) VALUES (1, ?, 'Ann')"), {address});
    // Saw's maker, "Acme Tools", starts with the old name. The rename must therefore match the
    // whole name, not a prefix.
    AddItem(QStringLiteral("Drill"), {{"Manufacturer", "Acme"}});
    AddItem(QStringLiteral("Saw"), {{"Manufacturer", "Acme Tools"}});
    qelmar_Window* w = OpenWindow();
    w->SwitchContentMode(QStringLiteral("Contacts"));
    ClickRow(w->lbContacts(), 0);
    w->tpContacts()->SetValue(1);
    // The new name is typed over the box rather than picked from its list, which makes this a
    // rename of the current company.
    w->cbx_ContactCompany()->SetText(QStringLiteral("Acme & Sons"));
    QTest::mouseClick(w->ccSaveCloseContacts()->pbSave(), Qt::LeftButton);
    QVERIFY(app.Dialogs.Shown().isEmpty());
    QCOMPARE(Scalar(QStringLiteral("SELECT ListItem FROM ListItems WHERE ID = ?"), {acme}), QStringLiteral("Acme & Sons"));
    // Ordered by ID, so Drill comes first and takes the new name, while Saw keeps "Acme Tools".
    QCOMPARE(testsupport::Column(QStringLiteral("SELECT Manufacturer FROM Items ORDER BY ID")),
             (QStringList{"Acme & Sons", "Acme Tools"}));
    toolkit::ComboBox* makers = w->cbx_ItemManufacturer();
    QStringList offered;
    // The item manufacturer list must already offer the new name and drop the old one after the
    // save, without the window being reopened.
    for (int r = 0; r < makers->ListCount(); ++r) offered << makers->List(r);
    QVERIFY(offered.contains(QStringLiteral("Acme & Sons")));
    QVERIFY(!offered.contains(QStringLiteral("Acme")));
  }
};

QTEST_MAIN(TestContactsWorkTab)
#include "tst_contacts_worktab.moc"
