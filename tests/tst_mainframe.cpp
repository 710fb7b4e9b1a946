// The main window's frame: its start-up steps, the navigation list with its
// folders and filter, the toolbar in both content modes, the mode switch and
// the General-tab guard. What the frame hands to other panes is checked by
// what those panes then show.
#include <QtTest>

#include <QAction>
#include <QLabel>
#include <QTabBar>
#include <QToolBar>
#include <QTimer>
#include <QToolButton>
#include <QScopeGuard>

#include "TestSupport.h"
#include "common/ListBoxPopup.h"
#include "common/ProjectPictures.h"
#include "db/UserPrefs.h"
#include "db/mod_DB.h"
#include "mainwindow/qelmar_Toolbar.h"
#include "mainwindow/qelmar_Window.h"
#include "toolkit/Controls.h"
#include "toolkit/EventLoop.h"
#include "toolkit/ListBox.h"

using testsupport::AppFixture;
using Button = toolkit::MessageDialog::Button;

namespace {

// The eighteen column widths the inventory list is expected to fall back on. The widths test
// compares against it both when nothing was saved and when exactly eighteen "1*" entries joined by
// ", " were saved.
const QString kDefaultWidths =
    QStringLiteral("0, 200, 100, 100, 100, 100, 100, 100, 100, 100, 50, 100, 100, 0, 0, 0, 0, 0");
// The message expected whenever Delete is triggered while no record is loaded, in either content
// mode.
const QString kNothing = QStringLiteral("Nothing has been selected to delete");

// Runs one statement with bound values and commits it, so each setup change is stored before the
// window opens or reloads. A failing QVERIFY here returns only from this helper: the test is
// marked failed but the calling test keeps running, and later checks may fail as a result.
void Exec(const QString& sql, const QVariantList& values = {}) {
  QVERIFY2(mod_DB::qelmar->SQLExecute(sql, values), qPrintable(mod_DB::qelmar->ErrorMessage()));
  QVERIFY(mod_DB::qelmar->Commit());
}

// Returns the first row's IdxField(1) as text, or a null QString when the query yields no rows.
// The deleteContact checks rely on that for group_concat results such as "7,8".
QString Scalar(const QString& sql, const QVariantList& values = {}) {
  toolkit::RecordSet rs = mod_DB::qelmar->SQLSelect(sql, values);
  return rs.AtEOF() ? QString() : rs.IdxField(1).StringValue();
}

// The rows of the navigation list: cell 0, and "+" for an open folder.
QStringList Rows(toolkit::ListBox* list) {
  QStringList out;
  // Each row is its cell 0 text, with "+" added when the row is expanded. For example, an open
  // Condition folder reads " Condition+" and is followed by its entries.
  for (int r = 0; r < list->ListCount(); ++r) out << list->Cell(r, 0) + (list->Expanded(r) ? QStringLiteral("+") : QString());
  return out;
}

// Returns the first row whose cell 0 matches the text exactly, or -1. Folder captions carry a
// leading blank, so callers must pass " Location" and not "Location".
int RowOf(toolkit::ListBox* list, const QString& text) {
  for (int r = 0; r < list->ListCount(); ++r)
    if (list->Cell(r, 0) == text) return r;
  return -1;
}

// Clicks the centre of the row's first cell in viewport coordinates, so the list handles a real
// mouse press. The check stops the click when RowOf found nothing and returned -1.
void ClickRow(toolkit::ListBox* list, int row) {
  QVERIFY(row >= 0);
  const QRect cell = list->CellBounds(row, 0);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
}

// Converts every image to one pixel format, so comparisons between icons, backdrops and pictures
// do not depend on the format each source produced.
QImage Argb(const QImage& i) { return i.convertToFormat(QImage::Format_ARGB32_Premultiplied); }

// Renders the action's icon at 32 by 32 and normalises it, so it can be compared with a picture
// from ProjectPictures.
QImage IconImage(const QAction* a) { return Argb(a->icon().pixmap(32, 32).toImage()); }

// Reads one pixel as a QColor, so QCOMPARE can report both colours when they differ.
QColor Pixel(const QImage& image, int x, int y) { return QColor(image.pixel(x, y)); }

// Lists the combo box's items in order. Unlike the list box version, nothing marks expansion.
QStringList Rows(toolkit::ComboBox* box) {
  QStringList out;
  for (int i = 0; i < box->ListCount(); ++i) out << box->List(i);
  return out;
}

// The items the start-up test lists.
const QStringList kStartupItems{QStringLiteral("Grandma's \"Blue\" Vase"), QStringLiteral("Ölgemälde, Öl auf Leinwand")};

// The text of `window`'s label named `name` (of a set: the member `index`).
QString LabelText(QWidget* window, const char* name, int index = -1) {
  // Several labels can share one object name. With a negative index, the first one found is used.
  // Otherwise the label's "index" property picks the member of the set. A missing label gives an
  // empty text, so the captions step then reads as not done.
  const auto labels = window->findChildren<QLabel*>(QLatin1String(name));
  for (QLabel* l : labels)
    if (index < 0 || l->property("index").toInt() == index) return l->text();
  return QString();
}

// The opening's steps in their order, each known by what it leaves behind.
struct StartupStep {
  // The step's name as recorded in the probe's snapshots and failure messages.
  const char* Name;
  // The predicate that is true once the step's effect is visible on the window.
  bool (*Done)(qelmar_Window*);
};
// The order of this table is the required order of the opening. StepNames(n) takes the first n
// names, and the test demands that every snapshot is such a prefix.
const StartupStep kStartupSteps[] = {
    {"title", [](qelmar_Window* w) { return w->windowTitle() == QLatin1String("Korvanta LLC - Stashwise"); }},
    {"navigation folders",
     [](qelmar_Window* w) {
       // The list may not exist yet early in the opening, hence the null check. Six folders with
       // Merchant last means the folders were built.
       toolkit::ListBox* nav = w->MainMenu_Listbox();
       return nav && nav->ListCount() == 6 && nav->Cell(5, 0) == QLatin1String(" Merchant");
     }},
    {"button pictures",
     [](qelmar_Window* w) {
       // Two canvases stand for all the add and delete buttons. Their backdrops are non-null only
       // once the pictures have been assigned.
       return w->cvAddImage() && !w->cvAddImage()->Backdrop().isNull() && w->cvDeleteDocument() &&
              !w->cvDeleteDocument()->Backdrop().isNull();
     }},
    // The item editor, the contacts page and the second members of the
    // label sets, written last.
    {"captions",
     [](qelmar_Window* w) {
       // The third check reads the second member of the lblCity set, through its "index" property
       // of 1.
       return LabelText(w, "lblPolicyNumber") == QLatin1String("Policy number") &&
              LabelText(w, "lblCompany") == QLatin1String("Company") && LabelText(w, "lblCity", 1) == QLatin1String("City");
     }},
    {"date settings", [](qelmar_Window*) { return !gDateInputManufacturedDate.isEmpty(); }},
    {"inventory rows",
     [](qelmar_Window* w) {
       // Both start-up items must be listed, in insertion order, in column 1.
       toolkit::ListBox* list = w->InventoryList_Listbox();
       return list && list->ListCount() == kStartupItems.size() && list->Cell(0, 1) == kStartupItems[0] &&
              list->Cell(1, 1) == kStartupItems[1];
     }},
    // The first pop-up filled and the last list read.
    {"pop-ups",
     [](qelmar_Window* w) {
       // The manufacturer pop-up having entries marks the first pop-up filled. arrDocTypeInput
       // matching the three document types marks the last list read.
       return w->cbx_ItemManufacturer() && w->cbx_ItemManufacturer()->ListCount() > 0 &&
              w->arrDocTypeInput == QStringList({"Manual", "Policy", "Receipt"});
     }},
};

// The names of the steps whose effects `w` shows now.
QStringList StepsDone(qelmar_Window* w) {
  // Returns the names of the satisfied steps in table order. The names need not form a prefix; the
  // test checks that they do.
  QStringList done;
  for (const StartupStep& step : kStartupSteps)
    if (step.Done(w)) done << QString::fromLatin1(step.Name);
  return done;
}

// Returns the first count step names. count must not exceed the table's seven entries.
QStringList StepNames(int count) {
  QStringList names;
  for (int i = 0; i < count; ++i) names << QString::fromLatin1(kStartupSteps[i].Name);
  return names;
}

} // namespace

// Each test function runs against a fresh AppFixture created in init and dropped in cleanup. That
// is how one test's database rows stay out of the next.
class TestMainFrame : public QObject {
  Q_OBJECT

  std::unique_ptr<AppFixture> fixture_;

  // Returns the single main window, creating it on first use. The start-up test shows that a
  // second call returns the same window and repeats no loading. Activating the window lets
  // focus-dependent checks see real focus changes.
  qelmar_Window* Open() {
    qelmar_Window* w = GetMainWindowInstance();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    return w;
  }

  QAction* Tool(qelmar_Window* w, const char* name) {
    for (QAction* a : w->qelmar_Toolbar1()->actions())
      if (a->objectName() == QLatin1String(name)) return a;
    return nullptr;
  }

  // Returns the tooltip of the widget the toolbar made for the action. The toolbar test expects it
  // to be empty when help tags are off.
  QString HelpTagOf(qelmar_Window* w, QAction* a) { return w->qelmar_Toolbar1()->widgetForAction(a)->toolTip(); }

private Q_SLOTS:
  // A failing StartCore fails init, and QtTest then skips the test function.
  void init() {
    fixture_ = std::make_unique<AppFixture>();
    QVERIFY(fixture_->StartCore());
  }
  // Destroying the fixture after each test function keeps the next one independent of dialogs and
  // data left behind.
  void cleanup() { fixture_.reset(); }

  // ---- start-up -------------------------------------------------------------

  void openRunsStartupInOrder_data() {
    // The preference is stored as the text "False", as the UPDATE below writes it.
    QTest::addColumn<QString>("autoCheck");
    QTest::newRow("no automatic check") << "False";
  }
  void openRunsStartupInOrder() {
    QFETCH(QString, autoCheck);
    // The saved inventory widths are emptied too, a case the widths test shows falls back to the
    // default widths.
    Exec(QStringLiteral("UPDATE UserPrefs SET AutoUpdateCheck = ?, InventoryListColumnWidths = ''"), {autoCheck});
    // Must follow the UPDATE: the opening reads the preferences already loaded into memory, not
    // the table.
    LoadUserPrefs();
    for (const QString& name : kStartupItems) Exec(QStringLiteral("INSERT INTO Items (ItemName) VALUES (?)"), {name});
    // The date step must not already be done before opening. Otherwise its predicate would hold in
    // every snapshot and the order check would prove nothing.
    QVERIFY(gDateInputManufacturedDate.isEmpty());

    // At every turn the opening gives the event loop, the steps whose
    // effects show are noted.
    QList<QStringList> seen;
    // A zero-interval timer fires on every pass of the event loop. It therefore samples the window
    // each time the opening yields, and never while the opening runs without yielding.
    QTimer probe;
    probe.setInterval(0);
    // Only changes are appended, so seen holds the distinct successive states, for example {title}
    // then {title, navigation folders}.
    connect(&probe, &QTimer::timeout, this, [&seen] {
      for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* w = qobject_cast<qelmar_Window*>(top)) {
          const QStringList done = StepsDone(w);
          if (seen.isEmpty() || seen.last() != done) seen << done;
        }
    });
    // The yield interval is set to 0 only for the opening. The scope guard puts -1 back when the
    // test function leaves, even if a later check fails and returns early.
    toolkit::SetYieldInterval(0);
    const auto restore = qScopeGuard([] { toolkit::SetYieldInterval(-1); });
    probe.start();
    qelmar_Window* w = Open();
    // The timer stops once Open returns. The final state is appended because no timer turn may
    // have followed the last step.
    probe.stop();
    seen << StepsDone(w);

    // Whenever a step's effect shows, every earlier step's effect is there
    // and no later one's, and nothing done is undone.
    qsizetype before = 0;
    // With three names done, they must equal StepNames(3): title, navigation folders, button
    // pictures. The size may only grow from one snapshot to the next.
    for (const QStringList& done : seen) {
      QCOMPARE(done, StepNames(done.size()));
      QVERIFY(done.size() >= before);
      before = done.size();
    }
    // From the captions on, each step was seen as the latest one done.
    const int all = int(std::size(kStartupSteps));
    // captions sits at index 3 of seven steps, so counts 4 to 7 are required. Each of captions,
    // date settings, inventory rows and pop-ups must have been seen as the last step done. Earlier
    // steps may finish within one turn and are not required separately.
    int captions = 0;
    while (qstrcmp(kStartupSteps[captions].Name, "captions") != 0) ++captions;
    for (int count = captions + 1; count <= all; ++count)
      QVERIFY2(seen.contains(StepNames(count)), qPrintable(StepNames(count).last()));
    QCOMPARE(seen.last(), StepNames(all));
    QCOMPARE(w->windowTitle(), QStringLiteral("Korvanta LLC - Stashwise"));

    // Asking again opens nothing and runs nothing again: an item added since
    // is not listed.
    Exec(QStringLiteral("INSERT INTO Items (ItemName) VALUES ('Later')"));
    // The 'Later' row exists in the database now. Since the count stays at two, the second call
    // reloaded nothing.
    QCOMPARE(GetMainWindowInstance(), w);
    QCOMPARE(w->InventoryList_Listbox()->ListCount(), kStartupItems.size());
  }

  void openPlacesPanelCaptionsAndPictures() {
    qelmar_Window* w = Open();
    // The panel's origin is mapped into the Content widget's coordinates and paired with its size,
    // then compared to a fixed rectangle.
    const QRect panel(w->MainPanel_PagePanel()->mapTo(w->Content(), QPoint(0, 0)), w->MainPanel_PagePanel()->size());
    QCOMPARE(panel, QRect(202, 1, 788, 600));
    QCOMPARE(w->MainPanel_PagePanel()->Value(), 0);
    QCOMPARE(w->MenuSelection_String, QStringLiteral("Inventory"));

    toolkit::TabPanel* tabs = w->ItemEditor_TabPanel();
    QCOMPARE(tabs->Value(), 0);
    const QStringList captions{"General Info", "Insurance / Appraisal", "Warranty / Maintenance", "Images", "Documents"};
    for (int i = 0; i < captions.size(); ++i) QCOMPARE(tabs->Caption(i), captions[i]);

    // Both pictures must load, or every backdrop comparison below would trivially compare null
    // images.
    const QImage add = Argb(ProjectPictures::picAddLite()), del = Argb(ProjectPictures::picDeleteLite());
    QVERIFY(!add.isNull() && !del.isNull());
    // The four add canvases share the add picture. The object name in the failure message tells
    // which canvas differed.
    for (toolkit::Canvas* c : {w->cvAddDocuments(), w->cvAddImage(), w->cvAddMaintenanceItem(), w->cvAddWarrantyItem()})
      QVERIFY2(Argb(c->Backdrop()) == add, qPrintable(c->objectName()));
    for (toolkit::Canvas* c : {w->cvDeleteAppraisalInfo(), w->cvDeleteDocument(), w->cvDeleteImage(),
                               w->cvDeleteInsuranceInfo(), w->cvDeleteMaintenanceItem(), w->cvDeleteWarrantyItem()})
      QVERIFY2(Argb(c->Backdrop()) == del, qPrintable(c->objectName()));

    // The window carries the program's icon, the house picture.
    const QImage house = Argb(ProjectPictures::picHomePage());
    QVERIFY(!house.isNull());
    QVERIFY(!w->windowIcon().isNull());
    // The icon is rendered at the house picture's own size, so the two images can be compared
    // pixel for pixel.
    QCOMPARE(Argb(w->windowIcon().pixmap(house.size()).toImage()), house);
  }

  // The rows show that only an empty text, or exactly eighteen "1*" entries joined by ", ", fall
  // back to kDefaultWidths. The same stars without blanks, seventeen stars, or a short list are
  // applied unchanged.
  void inventoryWidthsDefaultOnlyWhenUnusable_data() {
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("applied");
    // For example "1*, 1*, …, 1*" with eighteen entries.
    const QString stars18 = QStringList(18, QStringLiteral("1*")).join(QStringLiteral(", "));
    QTest::newRow("empty") << "" << kDefaultWidths;
    QTest::newRow("18 stars") << stars18 << kDefaultWidths;
    const QString tight = QStringList(18, QStringLiteral("1*")).join(QStringLiteral(","));
    QTest::newRow("18 stars without blanks") << tight << tight;
    const QString stars17 = QStringList(17, QStringLiteral("1*")).join(QStringLiteral(", "));
    QTest::newRow("17 stars") << stars17 << stars17;
    QTest::newRow("three widths") << "0,300,40" << "0,300,40";
  }
  void inventoryWidthsDefaultOnlyWhenUnusable() {
    QFETCH(QString, saved);
    QFETCH(QString, applied);
    // The warranty and contact widths are set too, so the checks below can show that those lists
    // take their saved text without any fallback.
    Exec(QStringLiteral("UPDATE UserPrefs SET InventoryListColumnWidths = ?, WarrantyListColumnWidths = '', "
                        "ContactListColumnWidths = '1*, 1*'"),
         {saved});
    LoadUserPrefs();
    qelmar_Window* w = Open();
    QCOMPARE(w->InventoryList_Listbox()->ColumnWidths(), applied);
    // The applied widths must also be what the global holds after opening.
    QCOMPARE(gInventoryListColumnWidths, applied);
    // The database keeps what was saved: falling back to the default does not write it back.
    QCOMPARE(Scalar(QStringLiteral("SELECT InventoryListColumnWidths FROM UserPrefs")), saved);
    // The other lists take their saved texts as they are.
    QCOMPARE(w->lbWarranties()->ColumnWidths(), QString());
    // These two texts are not set by the UPDATE; the test expects them exactly as shown.
    QCOMPARE(w->lbMaintenance()->ColumnWidths(), QStringLiteral("0,100,,200,100"));
    QCOMPARE(w->lbDocuments()->ColumnWidths(), QStringLiteral("0,125,200,200"));
    QCOMPARE(w->lbContacts()->ColumnWidths(), QStringLiteral("1*, 1*"));
  }

  // ---- the navigation list --------------------------------------------------

  void foldersOfTheMainLists() {
    // The entry has blanks on both sides. Cell(5, 1) below expects the trimmed text.
    Exec(QStringLiteral("INSERT INTO ListItems (ListName, ListItem) VALUES ('Merchant', '  Corner Shop ')"));
    qelmar_Window* w = Open();
    toolkit::ListBox* list = w->MainMenu_Listbox();
    QCOMPARE(Rows(list),
             QStringList({" Location", " Category", " Condition", " Status", " Manufacturer", " Merchant"}));
    QCOMPARE(list->ColumnCount(), 1);
    // One visible column as wide as the list, plus a zero-width second column that holds the
    // folder's entry text.
    QCOMPARE(list->ColumnWidths(), QString::number(list->width()) + QStringLiteral(",0"));
    for (int r = 0; r < list->ListCount(); ++r) {
      QVERIFY(list->RowIsFolder(r));
      QVERIFY(list->CellBold(r, 0));
      // Every folder row carries the tag "Parent". Entry rows carry their folder's caption
      // instead, as checked after the double-click.
      QCOMPARE(list->RowTag(r).toString(), QStringLiteral("Parent"));
      QVERIFY2(!list->RowPicture(r).isNull(), qPrintable(list->Cell(r, 0)));
    }
    QCOMPARE(Argb(list->RowPicture(0)), Argb(ProjectPictures::picLocationPin()));
    QCOMPARE(list->Cell(5, 1), QStringLiteral("Corner Shop"));
    // Nothing is selected after opening.
    QCOMPARE(list->ListIndex(), -1);

    // A list without entries opens to nothing; a double-click opens the
    // chosen folder and lists its entries under it, tagged with its caption.
    list->SetExpanded(4, true);
    QCOMPARE(list->ListCount(), 6);
    // The single click selects row 2 first, as a user's double-click would; the Selected check
    // below depends on it.
    ClickRow(list, 2);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->CellBounds(2, 0).center());
    // Condition's three seeded entries appear after it; Manufacturer keeps its "+" from the
    // earlier expansion.
    QCOMPARE(Rows(list), QStringList({" Location", " Category", " Condition+", "New", "Used", "Reconditioned",
                                      " Status", " Manufacturer+", " Merchant"}));
    QCOMPARE(list->RowTag(3).toString(), QStringLiteral(" Condition"));
    QVERIFY(list->Selected(2));
    // A double-click on an entry changes nothing.
    ClickRow(list, 4);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->CellBounds(4, 0).center());
    // Still nine rows: row 4 is the entry "Used", and double-clicking it neither opens nor closes
    // anything.
    QCOMPARE(list->ListCount(), 9);
  }

  void choosingAnEntryFiltersAndTheFilterStays_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("stored");  // the Items value that matches
    QTest::newRow("seeded entry") << " Location" << "Kitchen" << "Kitchen";
    QTest::newRow("apostrophe") << " Location" << "Kid's Room" << "Kid's Room";
    // An entry holding a comma is one entry and filters as a whole.
    QTest::newRow("comma") << " Category" << "Books, Magazines" << "Books, Magazines";
  }
  void choosingAnEntryFiltersAndTheFilterStays() {
    QFETCH(QString, folder);
    QFETCH(QString, entry);
    QFETCH(QString, stored);
    // The doubled quote stores the single apostrophe of "Kid's Room".
    Exec(QStringLiteral("INSERT INTO ListItems (ListName, ListItem) VALUES ('Location', 'Kid''s Room')"));
    Exec(QStringLiteral("INSERT INTO ListItems (ListName, ListItem) VALUES ('Category', 'Books, Magazines')"));
    const QString column = folder.trimmed();
    // Only the chosen folder's column receives the stored value. The other column gets a filler
    // value that no entry chosen here matches, so exactly one item matches.
    Exec(QStringLiteral("INSERT INTO Items (ItemName, Location, Category) VALUES ('Match', ?, ?)"),
         {column == "Location" ? stored : QStringLiteral("Attic"), column == "Category" ? stored : QStringLiteral("Furniture")});
    Exec(QStringLiteral("INSERT INTO Items (ItemName, Location, Category) VALUES ('Other', 'Garage', 'Appliances')"));

    qelmar_Window* w = Open();
    toolkit::ListBox* nav = w->MainMenu_Listbox();
    toolkit::ListBox* items = w->InventoryList_Listbox();
    QCOMPARE(items->ListCount(), 2);

    // The item editor's own handler empties the editor, shows its General
    // tab and lists the chosen entry's items.
    w->tfItemName()->setText(QStringLiteral("Typed"));
    // The folder is opened first, because its entries only exist as rows once it is expanded.
    nav->SetExpanded(RowOf(nav, folder), true);
    ClickRow(nav, RowOf(nav, entry));
    // Both strings are joined, so one comparison covers parent and child, for example "
    // Location|Kitchen".
    QCOMPARE(w->ParentListItem_String + "|" + w->ChildListItem_String, folder + "|" + entry);
    QCOMPARE(w->tfItemName()->text(), QString());
    QCOMPARE(w->ItemEditor_TabPanel()->Value(), 0);
    QCOMPARE(items->ListCount(), 1);
    QCOMPARE(items->Cell(0, 1), QStringLiteral("Match"));

    // Choosing a folder filters nothing and lists nothing again; opening
    // another folder and rebuilding (as a save does before it reloads) keep
    // the filter.
    Exec(QStringLiteral("INSERT INTO Items (ItemName, Location, Category) VALUES ('Second match', ?, ?)"),
         {column == "Location" ? stored : QStringLiteral("Attic"), column == "Category" ? stored : QStringLiteral("Furniture")});
    w->tfItemName()->setText(QStringLiteral("Typed"));
    ClickRow(nav, RowOf(nav, " Status"));
    nav->SetExpanded(RowOf(nav, " Condition"), true);
    // These two fields are what RefreshMainMenu uses to reopen folders: the captions to reopen and
    // the row count they are checked against.
    w->ExpandedArray_String = QStringList{QStringLiteral(" Condition")};
    w->ExpandedListCount_Integer = nav->ListCount();
    w->RefreshMainMenu();
    // Still one item although two now match, and the typed name is kept. Neither clicking the
    // Status folder nor rebuilding the menu reloaded the list or emptied the editor.
    QCOMPARE(items->ListCount(), 1);
    QCOMPARE(w->tfItemName()->text(), QStringLiteral("Typed"));
    QCOMPARE(w->ParentListItem_String + "|" + w->ChildListItem_String, folder + "|" + entry);
    // Reloading with the argument true keeps the entry's filter, so both matching items appear in
    // insertion order.
    w->RefreshInventoryList(true);
    QCOMPARE(items->ListCount(), 2);
    QCOMPARE(items->Cell(0, 1), QStringLiteral("Match"));
    QCOMPARE(items->Cell(1, 1), QStringLiteral("Second match"));
    // No message box appeared at any point of the filtering.
    QVERIFY(fixture_->Dialogs.MessageTexts().isEmpty());
  }

  // An entry holding a comma is one entry, trimmed like every other.
  void commaEntryStaysOneEntry() {
    // The blanks around the entry are stored on purpose; it must appear trimmed, after the three
    // seeded categories.
    Exec(QStringLiteral("INSERT INTO ListItems (ListName, ListItem) VALUES ('Category', ' Books, Magazines ')"));
    toolkit::ListBox* nav = Open()->MainMenu_Listbox();
    nav->SetExpanded(1, true);
    // mid(1, 5) takes rows 1 to 5: the opened Category folder and its four entries.
    QCOMPARE(Rows(nav).mid(1, 5), QStringList({" Category+", "Appliances", "Electronics", "Furniture", "Books, Magazines"}));
  }

  void listNameWithQuoteReadsItsEntries() {
    // MainList = 1 makes the list a seventh folder at row 6. It has no picture, unlike the six
    // built-in folders.
    Exec(QStringLiteral("INSERT INTO Lists (ListName, MainList) VALUES ('Bob''s Things', 1)"));
    Exec(QStringLiteral("INSERT INTO ListItems (ListName, ListItem) VALUES ('Bob''s Things', 'Kite')"));
    // Two items, so an applied filter would show up as a shorter list.
    Exec(QStringLiteral("INSERT INTO Items (ItemName) VALUES ('Kite'), ('Lamp')"));
    qelmar_Window* w = Open();
    toolkit::ListBox* nav = w->MainMenu_Listbox();
    QCOMPARE(nav->Cell(6, 0), QStringLiteral(" Bob's Things"));
    QCOMPARE(nav->Cell(6, 1), QStringLiteral("Kite"));
    QVERIFY(nav->RowPicture(6).isNull());
    // It names no Items column, so its entries filter nothing: the editor
    // keeps what was typed and the list every item.
    w->tfItemName()->setText(QStringLiteral("Typed"));
    nav->SetExpanded(6, true);
    ClickRow(nav, 7);
    QCOMPARE(w->tfItemName()->text(), QStringLiteral("Typed"));
    QCOMPARE(w->InventoryList_Listbox()->ListCount(), 2);
    // The parent string stays empty, which is why no filter is applied.
    QVERIFY(w->ParentListItem_String.isEmpty());
    QVERIFY(fixture_->Dialogs.MessageTexts().isEmpty());
  }

  // Each row gives the saved captions, the saved row count, and the folders expected open.
  // Captions match regardless of case. A folder is reopened only when its row lies within the
  // count: Merchant at row 5 is reopened with a count of 6 but not with 5.
  void rebuildReopensSavedFolders_data() {
    QTest::addColumn<QStringList>("saved");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("open");
    QTest::newRow("two folders, any case") << QStringList{" location", " Condition"} << 20
                                           << QStringList{" Location", " Condition"};
    QTest::newRow("none") << QStringList{} << 20 << QStringList{};
    QTest::newRow("unknown caption passed over") << QStringList{" Nowhere", " Status"} << 20 << QStringList{" Status"};
    QTest::newRow("last row within the count") << QStringList{" Merchant"} << 6 << QStringList{" Merchant"};
    QTest::newRow("last row beyond the count") << QStringList{" Merchant"} << 5 << QStringList{};
  }
  void rebuildReopensSavedFolders() {
    QFETCH(QStringList, saved);
    QFETCH(int, count);
    QFETCH(QStringList, open);
    qelmar_Window* w = Open();
    w->ExpandedArray_String = saved;
    w->ExpandedListCount_Integer = count;
    w->RefreshMainMenu();
    toolkit::ListBox* nav = w->MainMenu_Listbox();
    QStringList opened;
    for (int r = 0; r < nav->ListCount(); ++r)
      if (nav->Expanded(r)) opened << nav->Cell(r, 0);
    QCOMPARE(opened, open);
    // When Location is reopened, its first entry Kitchen sits directly below it at row 1.
    if (open.contains(" Location")) QCOMPARE(nav->Cell(1, 0), QStringLiteral("Kitchen"));
  }

  void selectionBarColours() {
    // The colours are set before Open, so the list paints with these values.
    gLeftMenuSolidColor = QColor(217, 222, 231);
    gToolbarStartColor = QColor(101, 162, 225);
    gToolbarEndColor = QColor(55, 92, 134);
    gToolbarTopCapColor = QColor(27, 107, 209);
    qelmar_Window* w = Open();
    toolkit::ListBox* nav = w->MainMenu_Listbox();
    nav->SetExpanded(0, true);
    ClickRow(nav, 1);
    QApplication::processEvents();  // the list's scroll bar settles, as in the running program
    const QImage shot = nav->viewport()->grab().toImage();
    // Sampled two pixels inside the right edge of the selected entry row, away from any text.
    const int x = nav->CellBounds(1, 0).right() - 2;
    const int top = nav->CellBounds(1, 0).top();
    QCOMPARE(Pixel(shot, x, top), gLeftMenuSolidColor);
    QCOMPARE(Pixel(shot, x, top + 1), gToolbarTopCapColor);
    // The two samples lie between the start and end toolbar colours: rows below the cap show a
    // blend from one towards the other.
    QCOMPARE(Pixel(shot, x, top + 2), QColor(98, 158, 220));
    QCOMPARE(Pixel(shot, x, top + 11), QColor(79, 128, 181));
    // A folder row and the empty space below the rows get the background only.
    QCOMPARE(Pixel(shot, x, nav->CellBounds(0, 0).top() + 5), gLeftMenuSolidColor);
    // ListCount() + 1 asks for a row past the last, which falls in the empty area below the rows.
    QCOMPARE(Pixel(shot, x, nav->CellBounds(nav->ListCount() + 1, 0).top() + 5), gLeftMenuSolidColor);
  }

  void contactGroupFiltersContactsOnly() {
    // The apostrophe checks that group names with quotes filter correctly.
    Exec(QStringLiteral("INSERT INTO ListItems (ListName, ListItem) VALUES ('Contact Group', 'Mom''s side')"));
    // Contact 3's group equals the folder caption, so choosing the folder row itself lists exactly
    // that contact.
    Exec(QStringLiteral("INSERT INTO Contacts (ID, FirstName, LastName, GroupName) VALUES (1, 'Ann', 'Lee', "
                        "'Mom''s side'), (2, 'Bea', 'Ray', 'Friends'), (3, 'Cy', 'Fox', 'Contact Group')"));
    Exec(QStringLiteral("INSERT INTO Items (ItemName, Location) VALUES ('Kettle', 'Kitchen'), ('Sofa', 'Living Room')"));
    qelmar_Window* w = Open();
    toolkit::ListBox* nav = w->MainMenu_Listbox();
    toolkit::ListBox* items = w->InventoryList_Listbox();
    nav->SetExpanded(0, true);
    // Row 1 is Kitchen once Location is open, so only the kettle is listed.
    ClickRow(nav, 1);
    QCOMPARE(items->ListCount(), 1);

    // The contacts mode's group box holds the groups.
    w->SwitchContentMode(QStringLiteral("Contacts"));
    // In contacts mode the list holds one open group folder, with the added group after the three
    // seeded ones.
    QCOMPARE(Rows(nav), QStringList({"Contact Group+", "Friends", "Family", "Business", "Mom's side"}));
    QCOMPARE(Rows(w->cbx_ContactGroup()), QStringList({"Friends", "Family", "Business", "Mom's side"}));
    w->lbContacts()->SetListIndex(1);
    QCOMPARE(w->tfFirstName()->Text(), QStringLiteral("Bea"));
    // What changes from here on shows only if a choice reloads it.
    Exec(QStringLiteral("INSERT INTO Items (ItemName, Location) VALUES ('Toaster', 'Kitchen')"));
    Exec(QStringLiteral("INSERT INTO ListItems (ListName, ListItem) VALUES ('Contact Group', 'Neighbours')"));
    // Row 4 is "Mom's side". Neighbours was inserted but is not shown, because the list was not
    // rebuilt.
    ClickRow(nav, 4);
    // The form is emptied and the group's members listed.
    QCOMPARE(w->tfFirstName()->Text(), QString());
    QCOMPARE(w->ContactGroup_String, QStringLiteral("Mom's side"));
    QCOMPARE(w->lbContacts()->ListCount(), 1);
    QCOMPARE(w->lbContacts()->Cell(0, 1), QStringLiteral("Ann Lee"));
    // The folder row passes its caption as a group.
    ClickRow(nav, 0);
    QCOMPARE(w->ContactGroup_String, QStringLiteral("Contact Group"));
    QCOMPARE(w->lbContacts()->ListCount(), 1);
    QCOMPARE(w->lbContacts()->Cell(0, 1), QStringLiteral("Cy Fox"));
    // A group choice lists neither the items nor the group box again.
    QCOMPARE(items->ListCount(), 1);
    QCOMPARE(Rows(w->cbx_ContactGroup()), QStringList({"Friends", "Family", "Business", "Mom's side"}));
    // The inventory's filter is the one chosen in the inventory mode.
    QCOMPARE(w->ParentListItem_String + "|" + w->ChildListItem_String, QStringLiteral(" Location|Kitchen"));
  }

  // ---- the toolbar ---------------------------------------------------------

  void toolbarItemsAndHelpTags_data() {
    QTest::addColumn<bool>("helpTags");
    QTest::newRow("help tags on") << true;
    QTest::newRow("help tags off") << false;
  }
  void toolbarItemsAndHelpTags() {
    QFETCH(bool, helpTags);
    // The preference is stored as the text "True" or "False".
    Exec(QStringLiteral("UPDATE UserPrefs SET ShowHelpTags = ?"), {helpTags ? "True" : "False"});
    LoadUserPrefs();
    qelmar_Window* w = Open();
    const QList<QAction*> items = w->qelmar_Toolbar1()->actions();
    QStringList texts, names;
    for (QAction* a : items) {
      texts << (a->isSeparator() ? QStringLiteral("|") : a->text());
      names << a->objectName();
    }
    // The captions keep their padding blanks; separators are shown as "|".
    QCOMPARE(texts, QStringList({"  Add  ", " Delete ", "|", "Refresh", "|", "Contacts"}));
    // Separators have empty object names.
    QCOMPARE(names, QStringList({"AddItem", "DeleteItem", "", "RefreshList", "", "Contacts"}));
    QCOMPARE(items[0], w->AddItem_ToolButton.data());
    QCOMPARE(items[2], w->Separator_ToolItem.data());
    QCOMPARE(IconImage(w->AddItem_ToolButton), Argb(ProjectPictures::picAdd()));
    QCOMPARE(IconImage(w->Contacts_ToolButton), Argb(ProjectPictures::picGroup()));

    const auto tags = [&] {
      return QStringList{HelpTagOf(w, w->AddItem_ToolButton), HelpTagOf(w, w->DeleteItem_ToolButton),
                         HelpTagOf(w, w->RefreshList_ToolButton), HelpTagOf(w, w->Contacts_ToolButton)};
    };
    const QStringList inventory{"Add new inventory item", "Delete inventory item", "Refresh inventory list",
                                "View contacts"};
    const QStringList contacts{"Add new contact", "Delete contact", "Refresh contact list", "View inventory"};
    const QStringList none{"", "", "", ""};
    // The help globals always hold the current mode's texts, even when help tags are off and the
    // tooltips are empty.
    const auto globals = [] { return QStringList{AddButtonHelp, DeleteButtonHelp, RefreshButtonHelp, ContactsButtonHelp}; };
    QCOMPARE(tags(), helpTags ? inventory : none);
    QCOMPARE(globals(), inventory);

    // Triggering the Contacts button switches modes: it then reads "Inventory", shows the house
    // picture, and the help texts change to the contact ones.
    w->Contacts_ToolButton->trigger();
    QCOMPARE(w->Contacts_ToolButton->text(), QStringLiteral("Inventory"));
    QCOMPARE(IconImage(w->Contacts_ToolButton), Argb(ProjectPictures::picHomePage()));
    QCOMPARE(tags(), helpTags ? contacts : none);
    QCOMPARE(globals(), contacts);

    w->Contacts_ToolButton->trigger();
    QCOMPARE(w->Contacts_ToolButton->text(), QStringLiteral("Contacts"));
    // Switching back shows the inventory page again.
    QCOMPARE(w->MainPanel_PagePanel()->Value(), 0);
    QCOMPARE(tags(), helpTags ? inventory : none);
  }

  void addAndRefreshFollowThePage() {
    Exec(QStringLiteral("INSERT INTO Items (ItemName, Location) VALUES ('Kettle', 'Kitchen'), ('Sofa', 'Living Room')"));
    qelmar_Window* w = Open();
    toolkit::ListBox* items = w->InventoryList_Listbox();
    // The editor is moved to tab 2, so Add must be seen to bring back the General tab.
    w->ItemEditor_TabPanel()->SetValue(2);
    // Inserted after opening. If Add reloaded the list, the count would read three.
    Exec(QStringLiteral("INSERT INTO Items (ItemName, Location) VALUES ('Toaster', 'Kitchen')"));
    w->AddItem_ToolButton->trigger();
    // A new item: the General tab, ready for its name; the list is not
    // read again.
    QCOMPARE(items->ListCount(), 2);
    QCOMPARE(w->ItemEditor_TabPanel()->Value(), 0);
    // Focus lands on the item name field at once; no retry is needed here.
    QCOMPARE(w->focusWidget(), static_cast<QWidget*>(w->tfItemName()));

    // Refresh in the inventory: the folders rebuilt, every item listed, no
    // entry filtering any more.
    toolkit::ListBox* nav = w->MainMenu_Listbox();
    nav->SetExpanded(0, true);
    // Row 1 is Kitchen, which holds two items after the toaster was added.
    ClickRow(nav, 1);
    QCOMPARE(items->ListCount(), 2);  // the two in the kitchen
    w->RefreshList_ToolButton->trigger();
    // Refresh drops the entry filter and reloads, so all three items appear; the test expects Sofa
    // in row 1.
    QCOMPARE(items->ListCount(), 3);
    QCOMPARE(items->Cell(1, 1), QStringLiteral("Sofa"));
    // The menu is rebuilt to its six closed folders.
    QCOMPARE(nav->ListCount(), 6);
    QVERIFY(w->ParentListItem_String.isEmpty() && w->ChildListItem_String.isEmpty());

    Exec(QStringLiteral("INSERT INTO Contacts (ID, FirstName, GroupName) VALUES (1, 'Ann', 'Friends'), "
                        "(2, 'Bea', 'Family')"));
    w->SwitchContentMode(QStringLiteral("Contacts"));
    w->tfFirstName()->SetText(QStringLiteral("Typed"));
    const QStringList groups{"Friends", "Family", "Business"};
    QCOMPARE(Rows(w->cbx_ContactGroup()), groups);
    // A new group is added. The group box may only show it after a refresh.
    Exec(QStringLiteral("INSERT INTO ListItems (ListName, ListItem) VALUES ('Contact Group', 'Nachbarn (Müller)')"));
    w->AddItem_ToolButton->trigger();
    // A new contact: the form emptied, the first name taking the typing;
    // the group box is not read again.
    QCOMPARE(w->tfFirstName()->Text(), QString());
    // The focus may arrive on a later turn of the event loop, hence the retrying check.
    QTRY_VERIFY(w->tfFirstName()->hasFocus());
    QCOMPARE(Rows(w->cbx_ContactGroup()), groups);

    // Refresh in the contacts: every contact again, the group folder open,
    // the group box read again.
    nav->SetListIndex(1);
    QCOMPARE(w->lbContacts()->ListCount(), 1);
    w->RefreshList_ToolButton->trigger();
    // Refresh resets the group to "All", lists both contacts and reads the new group into both the
    // menu and the box.
    QCOMPARE(w->ContactGroup_String, QStringLiteral("All"));
    QCOMPARE(w->lbContacts()->ListCount(), 2);
    QCOMPARE(Rows(nav), QStringList({"Contact Group+", "Friends", "Family", "Business", "Nachbarn (Müller)"}));
    QCOMPARE(Rows(w->cbx_ContactGroup()), groups + QStringList{"Nachbarn (Müller)"});
    QCOMPARE(w->MainPanel_PagePanel()->Value(), 1);
  }

  void deleteWithNothingSelected() {
    qelmar_Window* w = Open();
    // Inserted after opening. A zero count below therefore also shows that the list was not
    // reloaded.
    Exec(QStringLiteral("INSERT INTO Items (ItemName) VALUES ('Lamp')"));
    w->DeleteItem_ToolButton->trigger();
    QCOMPARE(fixture_->Dialogs.MessageTexts(), QStringList{kNothing});
    // Nothing was deleted, so nothing is listed again.
    QCOMPARE(w->InventoryList_Listbox()->ListCount(), 0);
    // With an item shown, the delete asks first.
    w->ItemRecordID_String = QStringLiteral("4");
    fixture_->Dialogs.Clear();
    fixture_->Dialogs.AnswerButton(Button::Cancel);
    w->DeleteItem_ToolButton->trigger();
    QCOMPARE(fixture_->Dialogs.Shown().size(), 1);
    QCOMPARE(fixture_->Dialogs.Shown().first().Title, QStringLiteral("Confirm Delete"));
    QCOMPARE(w->ItemRecordID_String, QStringLiteral("4"));

    w->SwitchContentMode(QStringLiteral("Contacts"));
    fixture_->Dialogs.Clear();
    // A row is shown in the contacts list, but no contact is loaded, so Delete still has nothing
    // to delete.
    w->lbContacts()->AddRow({"1", "Ann"});
    w->DeleteItem_ToolButton->trigger();
    // Only the message: no confirmation was asked.
    QCOMPARE(fixture_->Dialogs.Shown().size(), 1);
    QCOMPARE(fixture_->Dialogs.MessageTexts(), QStringList{kNothing});
  }

  void deleteContact_data() {
    QTest::addColumn<Button>("answer");
    QTest::addColumn<QString>("failing");  // the table whose delete fails
    QTest::addColumn<bool>("deleted");
    QTest::newRow("confirmed") << Button::Action << "" << true;
    QTest::newRow("declined") << Button::Cancel << "" << false;
    // A failure of the first statement must not be hidden by the second.
    QTest::newRow("first statement fails") << Button::Action << "ContactImages" << false;
    QTest::newRow("second statement fails") << Button::Action << "Contacts" << false;
  }
  void deleteContact() {
    QFETCH(Button, answer);
    QFETCH(QString, failing);
    QFETCH(bool, deleted);
    Exec(QStringLiteral("INSERT INTO Contacts (ID, FirstName) VALUES (7, 'Ann'), (8, 'Bea')"));
    Exec(QStringLiteral("INSERT INTO ContactImages (ContactID, ImageFile) VALUES ('7', x'00'), ('8', x'00')"));
    if (!failing.isEmpty())
      Exec(QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON %1 BEGIN SELECT RAISE(ABORT, 'kept'); END").arg(failing));
    qelmar_Window* w = Open();
    w->SwitchContentMode(QStringLiteral("Contacts"));
    toolkit::ListBox* list = w->lbContacts();
    QCOMPARE(list->ListCount(), 2);
    // Selecting row 0 loads Ann, ID 7, into the form. That is the contact the delete targets.
    list->SetListIndex(0);
    QCOMPARE(w->tfFirstName()->Text(), QStringLiteral("Ann"));
    fixture_->Dialogs.AnswerButton(answer);
    w->DeleteItem_ToolButton->trigger();

    const auto& shown = fixture_->Dialogs.Shown();
    QVERIFY(!shown.isEmpty());
    QCOMPARE(shown[0].Title, QStringLiteral("Confirm Delete"));
    QCOMPARE(shown[0].Text, QStringLiteral("Are you sure you want to delete the selected contact?"));
    // Whatever the outcome, no transaction may be left open.
    QVERIFY(!mod_DB::qelmar->InTransaction());
    // For example "7,8" when nothing was deleted, or "8" after Ann's rows are gone.
    const QString contacts = Scalar(QStringLiteral("SELECT group_concat(ID) FROM Contacts"));
    const QString images = Scalar(QStringLiteral("SELECT group_concat(ContactID) FROM ContactImages"));
    QCOMPARE(contacts, deleted ? QStringLiteral("8") : QStringLiteral("7,8"));
    QCOMPARE(images, deleted ? QStringLiteral("8") : QStringLiteral("7,8"));
    QCOMPARE(list->ListCount(), deleted ? 1 : 2);
    QCOMPARE(list->Cell(0, 0), deleted ? QStringLiteral("8") : QStringLiteral("7"));
    // A deleted contact leaves the form.
    QCOMPARE(w->tfFirstName()->Text(), deleted ? QString() : QStringLiteral("Ann"));
    QCOMPARE(w->ContactID_String, deleted ? QString() : QStringLiteral("7"));
    if (deleted) QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->tfFirstName()));
    // The error box follows the confirmation, hence mid(1). Without a failure, the confirmation is
    // the only box.
    if (!failing.isEmpty())
      QCOMPARE(fixture_->Dialogs.MessageTexts().mid(1),
               QStringList{"qelmar.ErrorCode = 19\nqelmar.ErrorMessage = kept\nCould not delete record."});
    else
      QCOMPARE(shown.size(), 1);
  }

  // ---- content modes --------------------------------------------------------

  void switchingModes() {
    qelmar_Window* w = Open();
    toolkit::ListBox* items = w->InventoryList_Listbox();
    QCOMPARE(items->ListCount(), 0);
    QCOMPARE(w->cbx_ContactGroup()->ListCount(), 0);
    Exec(QStringLiteral("INSERT INTO Contacts (ID, FirstName) VALUES (1, 'Ann')"));
    // Mode names are matched regardless of case: "contacts" here, "INVENTORY" below.
    w->SwitchContentMode(QStringLiteral("contacts"));
    QCOMPARE(Rows(w->cbx_ContactGroup()), QStringList({"Friends", "Family", "Business"}));
    QCOMPARE(Rows(w->MainMenu_Listbox()), QStringList({"Contact Group+", "Friends", "Family", "Business"}));
    QCOMPARE(w->lbContacts()->ListCount(), 1);
    QCOMPARE(w->MainPanel_PagePanel()->Value(), 1);
    QCOMPARE(w->MenuSelection_String, QStringLiteral("Contacts"));
    QCOMPARE(w->ContactGroup_String, QStringLiteral("All"));

    // Neither mode: only the help tags are applied again; neither the items
    // nor the group box are read again.
    Exec(QStringLiteral("INSERT INTO Items (ItemName) VALUES ('Lamp')"));
    Exec(QStringLiteral("INSERT INTO ListItems (ListName, ListItem) VALUES ('Contact Group', 'Club')"));
    // "Lists" is neither mode. The page, the button text and the contact help texts all stay as
    // the contacts mode left them.
    w->SwitchContentMode(QStringLiteral("Lists"));
    QCOMPARE(items->ListCount(), 0);
    QCOMPARE(w->cbx_ContactGroup()->ListCount(), 3);
    QCOMPARE(w->MainPanel_PagePanel()->Value(), 1);
    QCOMPARE(w->Contacts_ToolButton->text(), QStringLiteral("Inventory"));
    QCOMPARE(AddButtonHelp, QStringLiteral("Add new contact"));

    w->tfItemName()->setText(QStringLiteral("Lamp"));
    // Returning to inventory reloads the list, which now includes 'Lamp', and rebuilds the six
    // folders. It keeps the typed name and the contact group.
    w->SwitchContentMode(QStringLiteral("INVENTORY"));
    QCOMPARE(items->ListCount(), 1);
    QCOMPARE(items->Cell(0, 1), QStringLiteral("Lamp"));
    QCOMPARE(w->MainPanel_PagePanel()->Value(), 0);
    QCOMPARE(w->MenuSelection_String, QStringLiteral("Inventory"));
    QCOMPARE(w->MainMenu_Listbox()->ListCount(), 6);
    QVERIFY(w->MainMenu_Listbox()->isVisible());
    QCOMPARE(w->Contacts_ToolButton->text(), QStringLiteral("Contacts"));
    QCOMPARE(w->ContactGroup_String, QStringLiteral("All"));
    QCOMPARE(w->tfItemName()->text(), QStringLiteral("Lamp"));
  }

  void generalTabGuard_data() {
    QTest::addColumn<QString>("itemID");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("focusName");
    // The four rows cover: no ID and no name; an ID and a name of blanks only, which count as
    // empty; an unsaved name; and a loaded item. Only the last one lets the chosen tab show.
    const QString select = QStringLiteral("Please select an item from the list or add a new item.");
    const QString save = QStringLiteral("Please click the save button on the general tab before proceeding.");
    QTest::newRow("nothing loaded") << "" << "" << 3 << 0 << select << true;
    QTest::newRow("blank name") << " " << "   " << 1 << 0 << select << true;
    QTest::newRow("unsaved name") << "" << "Lamp" << 4 << 0 << save << false;
    QTest::newRow("item loaded") << "12" << "Lamp" << 2 << 2 << "" << false;
  }
  void generalTabGuard() {
    QFETCH(QString, itemID);
    QFETCH(QString, name);
    QFETCH(int, tab);
    QFETCH(int, shown);
    QFETCH(QString, message);
    QFETCH(bool, focusName);
    qelmar_Window* w = Open();
    // The window must be active, or the focus comparison below could not hold.
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->ItemRecordID_String = itemID;
    w->tfItemName()->setText(name);
    // Focus is moved away first. Focus on the name field afterwards can then only come from the
    // guard.
    w->MainMenu_Listbox()->setFocus();
    toolkit::TabPanel* tabs = w->ItemEditor_TabPanel();
    // The tab bar is clicked rather than the value being set, so the guard runs on the user's
    // path.
    QTest::mouseClick(tabs->Tabs(), Qt::LeftButton, {}, tabs->Tabs()->tabRect(tab).center());
    QCOMPARE(tabs->Value(), shown);
    // The tab bar's own index must agree with the panel's value, so a refused tab is not left
    // highlighted.
    QCOMPARE(tabs->Tabs()->currentIndex(), shown);
    QCOMPARE(fixture_->Dialogs.MessageTexts(), message.isEmpty() ? QStringList{} : QStringList{message});
    QCOMPARE(QApplication::focusWidget() == w->tfItemName(), focusName);
    QCOMPARE(w->tfItemName()->text(), name);
  }

  // A message box that hands the focus to a field, on a display where
  // nothing activates the main window again when the box closes: the field
  // has the focus and shows the edit-focus colour, and no other field does.
  void focusColourAfterMessages_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");  // the box's title or text
    QTest::newRow("item tab guard") << "images tab" << "tfItemName"
                                    << "Please select an item from the list or add a new item.";
    QTest::newRow("after deleting an item") << "delete item" << "tfItemName" << "Confirm Delete";
    QTest::newRow("contact tab guard") << "work tab" << "tfFirstName"
                                       << "Please select a contact from the list or add a new contact.";
    QTest::newRow("after deleting a contact") << "delete contact" << "tfFirstName" << "Confirm Delete";
  }
  void focusColourAfterMessages() {
    QFETCH(QString, action);
    QFETCH(QString, field);
    QFETCH(QString, message);
    // A distinct colour, so that no other field can match it by chance.
    gFocusColor = QColor(255, 236, 140);
    Exec(QStringLiteral("INSERT INTO Items (ItemName, Quantity, Category, Location) VALUES ('Lamp', 1, 'Lighting', "
                        "'Hall')"));
    Exec(QStringLiteral("INSERT INTO Contacts (ID, FirstName) VALUES (7, 'Ann')"));
    qelmar_Window* w = Open();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // The contact tab guard and the contact delete both need the contacts mode.
    if (action.contains(QStringLiteral("contact")) || action == QStringLiteral("work tab"))
      w->SwitchContentMode(QStringLiteral("Contacts"));
    if (action == QStringLiteral("delete item")) {
      w->InventoryList_Listbox()->SetListIndex(0);
      QCOMPARE(w->tfItemName()->Text(), QStringLiteral("Lamp"));
    } else if (action == QStringLiteral("delete contact")) {
      w->lbContacts()->SetListIndex(0);
      QCOMPARE(w->tfFirstName()->Text(), QStringLiteral("Ann"));
    }
    w->MainMenu_Listbox()->setFocus();
    fixture_->Dialogs.TakeActivation(true);

    if (action == QStringLiteral("images tab")) {
      toolkit::TabPanel* tabs = w->ItemEditor_TabPanel();
      QTest::mouseClick(tabs->Tabs(), Qt::LeftButton, {}, tabs->Tabs()->tabRect(3).center());
    } else if (action == QStringLiteral("work tab")) {
      toolkit::TabPanel* tabs = w->tpContacts();
      QTest::mouseClick(tabs->Tabs(), Qt::LeftButton, {}, tabs->Tabs()->tabRect(1).center());
    } else {
      w->DeleteItem_ToolButton->trigger();
    }
    // Exactly one box: the guard's message or the delete confirmation.
    QCOMPARE(fixture_->Dialogs.Shown().size(), 1);
    const toolkit::DialogRecord& shown = fixture_->Dialogs.Shown().first();
    // The expected string is the box's title when it has one, otherwise its text. The delete rows
    // match on the title "Confirm Delete".
    QCOMPARE(shown.Title.isEmpty() ? shown.Text : shown.Title, message);
    // The activation requested when the box closed arrives with the next
    // turns of the event loop.
    for (int turn = 0; turn < 100 && QApplication::activeWindow() != w; ++turn) QCoreApplication::processEvents();

    // The field is looked up by the object name from the data row.
    auto* target = testsupport::Find<toolkit::TextField>(w, field);
    QCOMPARE(QApplication::focusWidget(), target);
    QCOMPARE(target->BackColor(), gFocusColor);
    // Every other text field must show a different colour, so only one field carries the
    // edit-focus colour.
    for (auto* other : w->findChildren<toolkit::TextField*>())
      if (other != target) QVERIFY2(other->BackColor() != gFocusColor, qPrintable(other->objectName()));
    const QImage seen = target->grab().toImage();
    // A pixel six points in from the right edge at half height is read from the painted field.
    // This checks what is drawn, not only the property.
    QCOMPARE(QColor(seen.pixel(seen.width() - 6, seen.height() / 2)), gFocusColor);
    // The action text is changed in place, giving names such as "focus-colour-images-tab".
    testsupport::SaveScreen(w, QStringLiteral("focus-colour-") + action.replace(QLatin1Char(' '), QLatin1Char('-')));
  }
};

// QTEST_MAIN creates the application object the widgets need, then runs every private slot as a
// test function, with init and cleanup around each.
QTEST_MAIN(TestMainFrame)
#include "tst_mainframe.moc"
