// Adding entries to the editable lists: whether a list holds an entry, a new
// entry (with its address row) committed at once and the main window's pop-up
// of its list refilled, a value typed into a list combo box taken over in the
// list's letter case or added, and the pop-up loaders themselves.
#include <QtTest>

#include <functional>

#include "TestSupport.h"
#include "common/ComboRefill.h"
#include "db/mod_DB.h"
#include "mainwindow/ListEntryPopups.h"
#include "mainwindow/qelmar_Window.h"
#include "toolkit/Controls.h"
#include "toolkit/SQLiteDatabase.h"

using testsupport::AppFixture;

namespace {

// The eight Location entries the test database is expected to hold, in ID order. Tests compare
// both committedEntries("Location") and the Location box's rows against this list, so any change
// to the seeded data must be copied here.
const QStringList kSeededLocations{"Kitchen",        "Living Room", "Dining Room", "Family Room",
                                   "Master Bedroom", "Basement",    "Attic",       "Garage"};

// Reads row texts from index 0 to ListCount()-1 in list order, so an empty box gives an empty
// list. Any "<Create ...>" row a loader appended is included.
QStringList rowsOf(const toolkit::ComboBox* box) {
  QStringList rows;
  for (int i = 0; i < box->ListCount(); ++i) rows << box->List(i);
  return rows;
}

// A second connection to the same file: sees only what was committed.
QStringList committedEntries(const QString& listName) {
  // Uses its own connection rather than mod_DB::qelmar, so rows still pending in qelmar's open
  // transaction are not seen. This is how the tests tell a committed entry from one that was only
  // inserted.
  toolkit::SQLiteDatabase other;
  other.SetDatabaseFile(mod_DB::qelmar->DatabaseFile());
  // A failed connection yields a marker entry instead of an empty list, so a test expecting no
  // entries cannot pass by accident.
  if (!other.Connect()) return {QStringLiteral("<no connection>")};
  // ORDER BY ID gives insertion order, which lets tests use last() for the newest entry.
  toolkit::RecordSet rs = other.SQLSelect("SELECT ListItem FROM ListItems WHERE ListName = ? ORDER BY ID", {listName});
  QStringList out;
  for (; !rs.AtEOF(); rs.MoveNext()) out << rs.Field("ListItem").StringValue();
  return out;
}

int rowCount(const QString& table) {
  // Counts through the main connection, so uncommitted rows are included. The table name is pasted
  // into the SQL, so only fixed names from these tests belong here.
  return int(mod_DB::qelmar->SQLSelect("SELECT count(*) AS n FROM " + table).Field("n").IntegerValue());
}

// Makes every insert of the entry `refused` into ListItems fail.
void refuseEntry(const QString& refused) {
  // The trigger aborts only inserts of exactly that text and leaves all other inserts working. The
  // expected messages below carry code 19 and the text "refused" from this abort.
  QVERIFY(mod_DB::qelmar->SQLExecute(
      "CREATE TRIGGER refuse BEFORE INSERT ON ListItems WHEN NEW.ListItem = '" + refused +
      "' BEGIN SELECT RAISE(ABORT, 'refused'); END"));
  // Commits so the trigger is in place and no transaction is open before the code under test runs.
  QVERIFY(mod_DB::qelmar->Commit());
}

using BoxOf = toolkit::ComboBox* (qelmar_Window::*)() const;
using LoaderOf = void (qelmar_Window::*)();

// Describes one main-window pop-up: the accessor for its box, the loader that fills it, the
// ListName its rows come from, whether the loader appends a "<Create ListName>" row, and whether
// each row carries its ListItems ID as a row tag.
struct PopupCase {
  BoxOf Box;
  LoaderOf Load;
  const char* ListName;
  bool CreateRow;
  bool Tagged;
};

// Contact Group is the only case without a create row; Insurer and Appraiser are the only tagged
// ones. empty_all_popups, init, the refill check and the loader test all walk this table, so a
// pop-up added here is covered by all of them.
const PopupCase kPopups[] = {
    {&qelmar_Window::cbx_ItemLocation, &qelmar_Window::LoadLocation_PM, "Location", true, false},
    {&qelmar_Window::cbx_ItemCategory, &qelmar_Window::LoadItemCategory_PM, "Category", true, false},
    {&qelmar_Window::cbx_ItemCondition, &qelmar_Window::LoadCondition_PM, "Condition", true, false},
    {&qelmar_Window::cbx_ItemManufacturer, &qelmar_Window::LoadManufacturer_PM, "Manufacturer", true, false},
    {&qelmar_Window::cbx_ItemMerchant, &qelmar_Window::LoadMerchant_PM, "Merchant", true, false},
    {&qelmar_Window::cbx_ItemStatus, &qelmar_Window::LoadStatus_PM, "Status", true, false},
    {&qelmar_Window::cbx_InsuranceCompany, &qelmar_Window::LoadInsurer_PM, "Insurer", true, true},
    {&qelmar_Window::cbx_AppraisalCompany, &qelmar_Window::LoadAppraiser_PM, "Appraiser", true, true},
    {&qelmar_Window::cbx_ContactGroup, &qelmar_Window::LoadContactGroup_cbx, "Contact Group", false, false},
};

} // namespace

class TestListEntry : public QObject {
  Q_OBJECT

  std::unique_ptr<AppFixture> fx;
  // Points at the window from GetMainWindowInstance; this class does not own it.
  qelmar_Window* w = nullptr;

  void empty_all_popups() {
    // Leaves every pop-up empty, so a later refill shows as ListCount() > 0 in the refilled box
    // alone.
    for (const PopupCase& p : kPopups) EmptyComboBox((w->*p.Box)());
  }

private Q_SLOTS:
  // Each test starts with a fresh fixture and core. Every loader runs once so the boxes begin
  // filled, then Dialogs.Clear() drops startup dialogs so each test sees only its own.
  void init() {
    fx = std::make_unique<AppFixture>();
    QVERIFY(fx->StartCore());
    w = GetMainWindowInstance();
    QVERIFY(w);
    for (const PopupCase& p : kPopups) (w->*p.Load)();
    fx->Dialogs.Clear();
  }

  void cleanup() {
    // The window pointer is dropped before the fixture is torn down.
    w = nullptr;
    fx.reset();
    // gNewListItemID is global state, so it is cleared to keep one test's new ID from reaching the
    // next test.
    mod_DB::gNewListItemID.clear();
  }

  // --- ListItemExists ----------------------------------------------------------

  void listItemExists_data() {
    QTest::addColumn<QString>("listName");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("exists");
    // Taken together, these rows show the entry is trimmed but is otherwise matched
    // case-sensitively and as a whole value, and the list name is matched exactly.
    QTest::newRow("stored entry") << "Location" << "Kitchen" << true;
    QTest::newRow("other letter case") << "Location" << "kitchen" << false;
    QTest::newRow("blanks around the entry are dropped") << "Location" << "  Garage " << true;
    QTest::newRow("list name is compared exactly") << "location" << "Kitchen" << false;
    QTest::newRow("entry of another list") << "Category" << "Kitchen" << false;
    QTest::newRow("part of an entry") << "Location" << "Kitch" << false;
  }

  void listItemExists() {
    QFETCH(QString, listName);
    QFETCH(QString, entry);
    QFETCH(bool, exists);
    QCOMPARE(mod_DB::ListItemExists(listName, entry), exists);
    QVERIFY(fx->Dialogs.Shown().isEmpty());
  }

  void listItemExistsAnswersFalseWhenTheSelectFails() {
    // Renaming the table makes the lookup's SELECT fail. The expected answer is false, with no
    // dialog.
    QVERIFY(mod_DB::qelmar->SQLExecute("ALTER TABLE ListItems RENAME TO Gone"));
    QVERIFY(!mod_DB::ListItemExists("Location", "Kitchen"));
    QVERIFY(fx->Dialogs.Shown().isEmpty());
  }

  // --- AddNewEntity and AddEntityLocation -----------------------------------------

  void addNewEntityKeepsTheQuoteAndCommits() {
    QString id;
    // A lower-case list name and an entry with blanks and an apostrophe. The out parameter
    // receives the new ID, which must also land in gNewListItemID.
    QVERIFY(mod_DB::AddNewEntity("location", " O'Neil Hall ", &id));
    QVERIFY(!id.isEmpty());
    QCOMPARE(mod_DB::gNewListItemID, id);
    // No transaction may remain open; committedEntries then proves the row really reached the
    // file.
    QVERIFY(!mod_DB::qelmar->InTransaction());
    // The list name goes in as given; the entry trimmed, its quote single.
    QCOMPARE(committedEntries("location"), QStringList{"O'Neil Hall"});
    QVERIFY(mod_DB::ListItemExists("location", "O'Neil Hall"));
    // Binding the value avoids quoting, so this finds the row only if the apostrophe was stored as
    // a single character.
    const toolkit::RecordSet rs = mod_DB::qelmar->SQLSelect("SELECT ID FROM ListItems WHERE ListItem = ?", {"O'Neil Hall"});
    QCOMPARE(rs.Field("ID").StringValue(), id);
  }

  void addNewEntityRefillsThePopupOfItsList_data() {
    QTest::addColumn<QString>("listName");
    // Only the box whose object name matches may end up filled. The rows show that the list name
    // is matched ignoring case but not surrounding blanks, and that Contact Group and Warranty
    // Company refill nothing.
    QTest::addColumn<QString>("refilled");  // object name of the box, or "" for none
    QTest::newRow("Location") << "Location" << "cbx_ItemLocation";
    QTest::newRow("letter case of the name ignored") << "lOCATION" << "cbx_ItemLocation";
    QTest::newRow("Category") << "Category" << "cbx_ItemCategory";
    QTest::newRow("Condition") << "Condition" << "cbx_ItemCondition";
    QTest::newRow("Status") << "Status" << "cbx_ItemStatus";
    QTest::newRow("Manufacturer") << "Manufacturer" << "cbx_ItemManufacturer";
    QTest::newRow("Merchant") << "Merchant" << "cbx_ItemMerchant";
    QTest::newRow("Insurer") << "Insurer" << "cbx_InsuranceCompany";
    QTest::newRow("Appraiser") << "Appraiser" << "cbx_AppraisalCompany";
    QTest::newRow("Contact Group: none") << "Contact Group" << "";
    QTest::newRow("Warranty Company: none") << "Warranty Company" << "";
    QTest::newRow("blank around the name: none") << " Location" << "";
  }

  void addNewEntityRefillsThePopupOfItsList() {
    QFETCH(QString, listName);
    QFETCH(QString, refilled);
    empty_all_popups();
    QVERIFY(mod_DB::AddNewEntity(listName, "Zed"));
    QCOMPARE(committedEntries(listName).last(), QString("Zed"));
    for (const PopupCase& p : kPopups) {
      toolkit::ComboBox* box = (w->*p.Box)();
      // All boxes were emptied first, so this holds exactly when the box is filled if and only if
      // it is the named one; with refilled "" every box must stay empty.
      QCOMPARE(box->ListCount() > 0, box->objectName() == refilled);
    }
  }

  void entityLocationBelongsToTheEntryJustAdded() {
    QString id;
    QVERIFY(mod_DB::AddNewEntity("Manufacturer", "Acme", &id));
    // Without an argument, AddEntityLocation ties the row to the entry just added: ListItemID must
    // equal the ID returned at 179.
    QVERIFY(mod_DB::AddEntityLocation());
    QVERIFY(!mod_DB::qelmar->InTransaction());
    toolkit::RecordSet rs = mod_DB::qelmar->SQLSelect("SELECT * FROM EntityLocation");
    QCOMPARE(rs.RecordCount(), 1);
    QCOMPARE(rs.Field("ListItemID").StringValue(), id);
    // Every column other than ID and ListItemID must be NULL, and the failing column is named in
    // the message.
    for (const QString& column : rs.Columns())
      if (column != "ID" && column != "ListItemID") QVERIFY2(rs.Field(column).IsNull(), qPrintable(column));

    // One address row per entry: asking again adds none.
    QVERIFY(!mod_DB::AddEntityLocation());
    QCOMPARE(rowCount("EntityLocation"), 1);
  }

  void failedAddWritesNoAddressForThePreviousEntry() {
    QString first;
    QVERIFY(mod_DB::AddNewEntity("Merchant", "Corner Shop", &first));
    refuseEntry("Broken");
    // Something else of the user's action is pending: the failure rolls it back.
    QVERIFY(mod_DB::qelmar->SQLExecute("UPDATE UserPrefs SET ShowHelpTags = 'Pending'"));

    QString second = "untouched";
    // A refused insert must leave the out parameter as it was.
    QVERIFY(!mod_DB::AddNewEntity("Merchant", "Broken", &second));
    QCOMPARE(second, QString("untouched"));
    // The message has the form "Database Error: <code>\n<text>\n\n<where>".
    QCOMPARE(fx->Dialogs.MessageTexts(),
             QStringList{"Database Error: 19\nrefused\n\nmod_DB.AddNewEntity, Could not create new list item"});
    // gNewListItemID still holds the first entry's ID, yet the AddEntityLocation call below must
    // write nothing.
    QCOMPARE(mod_DB::gNewListItemID, first);
    QVERIFY(!mod_DB::qelmar->InTransaction());
    QCOMPARE(mod_DB::qelmar->SQLSelect("SELECT count(*) AS n FROM UserPrefs WHERE ShowHelpTags = 'Pending'")
                 .Field("n").IntegerValue(), 0);

    // The caller asks for the address row anyway: none is written, least of
    // all one for "Corner Shop".
    QVERIFY(!mod_DB::AddEntityLocation());
    QCOMPARE(rowCount("EntityLocation"), 0);
  }

  void addNewEntityAddsNothingBlank_data() {
    QTest::addColumn<QString>("entry");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks") << "   ";
  }

  void addNewEntityAddsNothingBlank() {
    QFETCH(QString, entry);
    // "Shed" is added first so that a stale ID exists when the blank entry is tried.
    QVERIFY(mod_DB::AddNewEntity("Location", "Shed"));
    const QString before = mod_DB::gNewListItemID;
    const int rows = rowCount("ListItems");
    // A blank entry adds no row, keeps gNewListItemID, and the following AddEntityLocation still
    // refuses to write.
    QVERIFY(!mod_DB::AddNewEntity("Location", entry));
    QCOMPARE(rowCount("ListItems"), rows);
    QCOMPARE(mod_DB::gNewListItemID, before);
    QVERIFY(!mod_DB::AddEntityLocation());
  }

  void entityLocationForAGivenID_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("written");
    // Only a plain non-negative number is written: "42" is accepted, while empty text, "4 OR 1"
    // and "-3" are all refused.
    QTest::newRow("an ID") << "42" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("not a number") << "4 OR 1" << false;
    QTest::newRow("negative") << "-3" << false;
  }

  void entityLocationForAGivenID() {
    QFETCH(QString, id);
    QFETCH(bool, written);
    QCOMPARE(mod_DB::AddEntityLocation(id), written);
    toolkit::RecordSet rs = mod_DB::qelmar->SQLSelect("SELECT ListItemID FROM EntityLocation");
    QCOMPARE(rs.RecordCount(), written ? 1 : 0);
    // A written row carries the given text as its ListItemID.
    if (written) QCOMPARE(rs.Field("ListItemID").StringValue(), id);
  }

  // --- AddComboValueToList -------------------------------------------------------

  void newLocationIsAddedAndTheBoxRefilled() {
    toolkit::ComboBox* box = w->cbx_ItemLocation();
    // The blanks around the text are deliberate: the stored entry is trimmed, but the box keeps
    // its text as typed.
    box->SetText("  Sun Room ");
    mod_DB::AddComboValueToList(box, box->Text());

    QCOMPARE(committedEntries("Location"), kSeededLocations + QStringList{"Sun Room"});
    // The box is refilled with the new entry after the eight seeded ones and before the create
    // row, and no row is left selected.
    QCOMPARE(rowsOf(box), (kSeededLocations + QStringList{"Sun Room", "<Create Location>"}));
    QCOMPARE(box->Text(), QString("  Sun Room "));
    QCOMPARE(box->ListIndex(), -1);
    QVERIFY(!mod_DB::qelmar->InTransaction());
    QVERIFY(fx->Dialogs.Shown().isEmpty());
  }

  void typedValue_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("listName");
    // stored is an entry committed before typing. added is the trimmed entry expected to be
    // appended, and text is the box's text afterwards. For example, typing "kitchen" in the
    // Location box matches "Kitchen", so nothing is added and the text becomes "Kitchen". Typing
    // "Zenith " adds "Zenith" but leaves the text as "Zenith ". The owner and company boxes have
    // no list, so they add nothing.
    QTest::addColumn<QString>("stored");  // an entry put in the list first, or ""
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("added");   // the new entry, or "" for none
    QTest::addColumn<QString>("text");    // the box's text afterwards
    QTest::newRow("other letter case takes the list's")
        << "cbx_ItemLocation" << "Location" << "" << "kitchen" << "" << "Kitchen";
    QTest::newRow("blanks around a stored entry stay in the box")
        << "cbx_ItemLocation" << "Location" << "" << "  Garage  " << "" << "  Garage  ";
    QTest::newRow("accented capitals fold like the stored entry")
        << "cbx_ItemCondition" << "Condition" << "Éclair" << "ÉCLAIR" << "" << "Éclair";
    QTest::newRow("quote") << "cbx_ItemCategory" << "Category" << "" << "Mom's Things" << "Mom's Things"
                           << "Mom's Things";
    QTest::newRow("manufacturer") << "cbx_ItemManufacturer" << "Manufacturer" << "" << "Zenith " << "Zenith"
                                  << "Zenith ";
    QTest::newRow("insurer box refilled too")
        << "cbx_InsuranceCompany" << "Insurer" << "" << "Acme Mutual" << "Acme Mutual" << "Acme Mutual";
    QTest::newRow("contact group") << "cbx_ContactGroup" << "Contact Group" << "" << "family" << "" << "Family";
    QTest::newRow("blanks only add nothing") << "cbx_ItemStatus" << "Status" << "" << "   " << "" << "   ";
    QTest::newRow("empty adds nothing") << "cbx_ItemStatus" << "Status" << "" << "" << "" << "";
    QTest::newRow("owner box has no list") << "cbx_ItemOwner" << "" << "" << "Pat Doe" << "" << "Pat Doe";
    QTest::newRow("company box has no list") << "cbx_ContactCompany" << "" << "" << "Zenith" << "" << "Zenith";
  }

  void typedValue() {
    QFETCH(QString, box);
    QFETCH(QString, listName);
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(QString, added);
    QFETCH(QString, text);
    if (!stored.isEmpty()) {
      // The entry is inserted and committed directly, then that list's loader is rerun so the box
      // shows the entry before typing starts.
      QVERIFY(mod_DB::qelmar->SQLExecute("INSERT INTO ListItems(ListName, ListItem) VALUES (?, ?)", {listName, stored}));
      QVERIFY(mod_DB::qelmar->Commit());
      for (const PopupCase& p : kPopups)
        if (listName == p.ListName) (w->*p.Load)();
    }
    auto* combo = testsupport::Find<toolkit::ComboBox>(w, box);
    QVERIFY(combo);
    const QStringList rowsBefore = rowsOf(combo);
    const int entriesBefore = rowCount("ListItems");
    combo->SetText(typed);

    mod_DB::AddComboValueToList(combo, combo->Text());

    QCOMPARE(combo->Text(), text);
    QCOMPARE(combo->ListIndex(), -1);
    QVERIFY(fx->Dialogs.Shown().isEmpty());
    QVERIFY(!mod_DB::qelmar->InTransaction());
    // With nothing added, both the ListItems count and the box rows must be unchanged. Otherwise
    // exactly one row was added, the newest committed entry is the trimmed text, and the box grew
    // by one row.
    if (added.isEmpty()) {
      QCOMPARE(rowCount("ListItems"), entriesBefore);
      QCOMPARE(rowsOf(combo), rowsBefore);
      return;
    }
    QCOMPARE(rowCount("ListItems"), entriesBefore + 1);
    QCOMPARE(committedEntries(listName).last(), added);
    QVERIFY(rowsOf(combo).contains(added));
    QCOMPARE(rowsOf(combo).size(), rowsBefore.size() + 1);
  }

  void typedValueForAComboBoxOutsideTheMainWindow() {
    // Neither a box that is not part of the main window nor a null box may add a row.
    toolkit::ComboBox stray;
    stray.SetText("Loft");
    const int before = rowCount("ListItems");
    mod_DB::AddComboValueToList(&stray, "Loft");
    mod_DB::AddComboValueToList(nullptr, "Loft");
    QCOMPARE(rowCount("ListItems"), before);
  }

  void failedInsertOfATypedValue() {
    refuseEntry("Broken");
    toolkit::ComboBox* box = w->cbx_ItemLocation();
    const QStringList rowsBefore = rowsOf(box);
    box->SetText("Broken");
    mod_DB::AddComboValueToList(box, box->Text());
    // The shared message with nothing after its empty line; nothing refilled.
    QCOMPARE(fx->Dialogs.MessageTexts(), QStringList{"Database Error: 19\nrefused\n\n"});
    QVERIFY(!mod_DB::qelmar->InTransaction());
    QCOMPARE(committedEntries("Location"), kSeededLocations);
    QCOMPARE(rowsOf(box), rowsBefore);
    QCOMPARE(box->Text(), QString("Broken"));
  }

  // --- the pop-up loaders ---------------------------------------------------------

  void loader_data() {
    QTest::addColumn<int>("which");
    // One row per kPopups case, named by its list name, carrying the index into that table.
    for (int i = 0; i < int(std::size(kPopups)); ++i) QTest::newRow(kPopups[i].ListName) << i;
  }

  void loader() {
    QFETCH(int, which);
    const PopupCase& p = kPopups[which];
    // Two more entries, one with blanks that the box must keep.
    for (const QString& entry : {QString("Zulu"), QString(" Alpha ")})
      QVERIFY(mod_DB::qelmar->SQLExecute("INSERT INTO ListItems(ListName, ListItem) VALUES (?, ?)", {p.ListName, entry}));
    QVERIFY(mod_DB::qelmar->Commit());

    toolkit::ComboBox* box = (w->*p.Box)();
    (w->*p.Load)();
    // The second load runs after a row was chosen and text typed over it. It must keep the typed
    // text and clear the selection.
    box->SetListIndex(0);  // a row chosen, then some typing
    box->SetText("half typed");
    (w->*p.Load)();

    toolkit::RecordSet rs = mod_DB::qelmar->SQLSelect("SELECT ID, ListItem FROM ListItems WHERE ListName = ?", {p.ListName});
    QStringList texts;
    QStringList ids;
    for (; !rs.AtEOF(); rs.MoveNext()) {
      texts << rs.Field("ListItem").StringValue();
      ids << rs.Field("ID").StringValue();
    }
    QVERIFY(texts.contains(" Alpha "));
    // The create row, when present, comes after all entries.
    if (p.CreateRow) texts << QString("<Create %1>").arg(p.ListName);
    QCOMPARE(rowsOf(box), texts);
    QCOMPARE(box->Text(), QString("half typed"));
    QCOMPARE(box->ListIndex(), -1);
    // For tagged lists, each entry row's tag is its ID as text and the create row has none.
    // Untagged lists must have no valid tag on any row.
    for (int i = 0; i < box->ListCount(); ++i) {
      if (p.Tagged && i < ids.size()) QCOMPARE(box->RowTag(i).toString(), ids[i]);
      else QVERIFY2(!box->RowTag(i).isValid(), qPrintable(box->List(i)));
    }
    QVERIFY(fx->Dialogs.Shown().isEmpty());
  }

  void loaderIntoAnEmptyBoxSelectsNothing() {
    toolkit::ComboBox* box = w->cbx_ItemCategory();
    EmptyComboBox(box);
    box->SetText("");
    // With an empty box and empty text, loading must select nothing and must not put text in the
    // box.
    w->LoadItemCategory_PM();
    QCOMPARE(box->ListIndex(), -1);
    QCOMPARE(box->Text(), QString());
  }

  void loaderWithAFailingSelect() {
    // The rename is committed so that every later SELECT on ListItems fails.
    QVERIFY(mod_DB::qelmar->SQLExecute("ALTER TABLE ListItems RENAME TO Gone"));
    QVERIFY(mod_DB::qelmar->Commit());
    toolkit::ComboBox* box = w->cbx_ItemLocation();
    box->SetText("Attic");
    w->LoadLocation_PM();
    // The box was filled in init, so an empty box here shows the loader clears its rows even when
    // the SELECT fails. The text is kept, and a single message appears with nothing after its
    // empty line.
    QCOMPARE(box->ListCount(), 0);
    QCOMPARE(box->Text(), QString("Attic"));
    QCOMPARE(fx->Dialogs.MessageTexts(), QStringList{"Database Error: 1\nno such table: ListItems\n\n"});
  }
};

// QTEST_MAIN runs each private slot with init and cleanup around it, and feeds each _data slot's
// rows to the test of the same name.
QTEST_MAIN(TestListEntry)
#include "tst_listentry.moc"
