// A category rename moves its pictures and documents whole: a program killed
// at any step of it (and again while the next start finishes it) leaves, after
// a start, every row leading to its own file and no copy that no row names.
// Only the renamed category's copies move, whatever else shares its folder,
// and only between folders of the data folder's own. A list of pending moves
// that cannot be read is said once and put aside; copies that cannot move,
// and moves that cannot be finished, are said once, with their cause.
//
// The killed program is this test program run again with "--rename-child":
// it starts on the same application folder, renames the category in the list
// editor (or only starts), and kills itself at the step the test names.
#include <QMessageBox>
#include <QScreen>
#include <QtTest>
#include <csignal>
#include <sys/stat.h>

#include "ItemWindow.h"
#include "TestSupport.h"
#include "app/AppGlobals.h"
#include "app/qelmar_Application.h"
#include "lists/winEntity.h"
#include "media/StoredFiles.h"

using namespace itemtests;
using testsupport::AppFixture;
using testsupport::Column;
using storedfiles::MoveStep;

namespace {

constexpr int kPictureCount = 300;
constexpr int kDocumentCount = 40;
const QString kJournal = QStringLiteral("pending-moves.json");

// ---- the child -------------------------------------------------------------------------------

MoveStep gKillAt = MoveStep::Planned;
int gKillAfter = 0;

void KillAtStep(MoveStep step, int copiesMoved) {
  if (step == gKillAt && (step != MoveStep::CopyMoved || copiesMoved == gKillAfter)) ::raise(SIGKILL);
}

// Opens a folder of the list editor's tree and clicks one of its entries, as
// a user does.
bool ChooseEntry(winEntity* e, const QString& list, const QString& entry) {
  toolkit::ListBox* tree = e->lbEntities();
  const int row = EntryRowInFolder(tree, list, entry);
  if (row < 0) return false;
  tree->SetScrollPosition(row);
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->CellBounds(row, 0).center());
  return true;
}

// The user renames the category `from` to `to` in the list editor; false
// when the editor does not list it.
bool RenameCategory(const QString& from, const QString& to) {
  OpenWindow();
  winEntity* e = GetListEditorInstance();
  e->activateWindow();
  QApplication::setActiveWindow(e);
  if (!ChooseEntry(e, QStringLiteral("Category"), from)) return false;
  e->tfEntityName()->SetText(to);
  e->SaveRecord();
  return true;
}

// "--rename-child <what> <step> <count>": what is "rename" (start, then
// rename Furniture to Antiques) or "start"; the process kills itself at the
// step (and, for a moved copy, after that many copies). Ends with 0 when the
// step never came.
int RunChild(const QStringList& args) {
  gKillAt = MoveStep(args.value(3).toInt());
  gKillAfter = args.value(4).toInt();
  testsupport::ScriptedResponder dialogs;  // the in-use warning is answered with Save
  storedfiles::SetMoveStepObserver(KillAtStep);
  InitFileTypeSets();
  CreateApplicationObject();
  if (!CurrentApp()->Event_Open()) return 2;
  if (args.value(2) == QLatin1String("rename") &&
      !RenameCategory(QStringLiteral("Furniture"), QStringLiteral("Antiques")))
    return 3;
  CurrentApp()->Event_Close();
  return 0;
}

// ---- the parent's look at the folder ---------------------------------------------------------

void PutFile(const QString& path, const QByteArray& content) {
  QVERIFY(QDir().mkpath(QFileInfo(path).path()));
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  QCOMPARE(f.write(content), qint64(content.size()));
}

// Item 1, "Chair" in Furniture, with its picture chair.jpg and, when asked,
// its document bill.pdf, each stored in the category's folder.
void AddChair(const QString& app, bool withBill) {
  AddItem("Chair", {{"Category", "Furniture"}});
  Exec("INSERT INTO Images(ItemID, ImageFolderName, ImageFileName) VALUES ('1', 'Furniture', 'chair.jpg')");
  PutFile(app + "/Pictures/Furniture/chair.jpg", "chair");
  if (!withBill) return;
  Exec("INSERT INTO Documents(ItemID, DocumentFolderName, DocumentFileName) VALUES ('1', 'Furniture', 'bill.pdf')");
  PutFile(app + "/Documents/Furniture/bill.pdf", "bill");
}

QByteArray ReadFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Every file under the copies' folders, "Pictures/<folder>/<file>" (the
// contacts' pictures aside), with what it holds.
QMap<QString, QByteArray> StoredCopies(const QString& app) {
  QMap<QString, QByteArray> out;
  for (const QString& top : {QStringLiteral("Pictures"), QStringLiteral("Documents")}) {
    QDirIterator it(app + QLatin1Char('/') + top, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      const QString relative = QDir(app).relativeFilePath(path);
      if (!relative.startsWith(QLatin1String("Pictures/Contacts/"))) out.insert(relative, ReadFile(path));
    }
  }
  return out;
}

// What each row names, "Pictures/<folder>/<file>" by "Images <ID>".
QMap<QString, QString> RowPlaces() {
  QMap<QString, QString> out;
  for (const QString& row : Column(QStringLiteral("SELECT 'Images ' || ID || '|Pictures/' || ImageFolderName || '/' || "
                                                  "ImageFileName FROM Images UNION ALL SELECT 'Documents ' || ID || "
                                                  "'|Documents/' || DocumentFolderName || '/' || DocumentFileName FROM "
                                                  "Documents")))
    out.insert(row.section(QLatin1Char('|'), 0, 0), row.section(QLatin1Char('|'), 1));
  return out;
}

// A category with many copies, and what shares its folders or its new name's.
struct Inventory {
  // What each row's copy holds, by "Images <ID>" and "Documents <ID>".
  QMap<QString, QByteArray> contentOfRow;
  QMap<QString, QString> placeBefore;
};

void Insert(const QString& sql, const QVariantList& values) {
  QVERIFY2(mod_DB::qelmar->SQLExecute(sql, values), qPrintable(mod_DB::qelmar->ErrorMessage()));
}

// In a started core: the category Furniture with ten items, 300 pictures and
// 40 documents in its folders; an item of Antiques whose picture already has
// the name one of Furniture's will want there; and an item of Tools whose
// picture lies in Furniture's folder.
Inventory MakeInventory(const QString& app) {
  Inventory inv;
  auto& db = *mod_DB::qelmar;
  // Furniture is one of a new inventory's categories; Antiques is only an
  // item's text, so the rename merges the two.
  Insert(QStringLiteral("INSERT INTO ListItems(ListName, ListItem) VALUES ('Category', 'Tools')"), {});
  for (int i = 1; i <= 10; ++i)
    Insert(QStringLiteral("INSERT INTO Items(ItemName, Category) VALUES (?, 'Furniture')"), {QStringLiteral("Chair %1").arg(i)});
  Insert(QStringLiteral("INSERT INTO Items(ItemName, Category) VALUES ('Clock', 'Antiques')"), {});
  const QString clock = QString::number(db.LastRowID());
  Insert(QStringLiteral("INSERT INTO Items(ItemName, Category) VALUES ('Saw', 'Tools')"), {});
  const QString saw = QString::number(db.LastRowID());

  auto picture = [&](const QString& item, const QString& folder, const QString& file) {
    const QByteArray content = QStringLiteral("picture %1/%2").arg(folder, file).toUtf8();
    PutFile(app + QStringLiteral("/Pictures/") + folder + QLatin1Char('/') + file, content);
    Insert(QStringLiteral("INSERT INTO Images(ItemID, ImageFileName, ImageFolderName) VALUES (?, ?, ?)"), {item, file, folder});
    const QString key = QStringLiteral("Images ") + QString::number(db.LastRowID());
    inv.contentOfRow.insert(key, content);
    inv.placeBefore.insert(key, QStringLiteral("Pictures/") + folder + QLatin1Char('/') + file);
  };
  for (int i = 0; i < kPictureCount; ++i)
    picture(QString::number(1 + i % 10), QStringLiteral("Furniture"), QStringLiteral("photo %1.jpg").arg(i, 3, 10, QLatin1Char('0')));
  picture(clock, QStringLiteral("Antiques"), QStringLiteral("photo 007.jpg"));
  picture(saw, QStringLiteral("Furniture"), QStringLiteral("saw.jpg"));
  for (int i = 0; i < kDocumentCount; ++i) {
    const QString file = QStringLiteral("receipt %1.pdf").arg(i, 2, 10, QLatin1Char('0'));
    const QByteArray content = QStringLiteral("document %1").arg(file).toUtf8();
    PutFile(app + QStringLiteral("/Documents/Furniture/") + file, content);
    Insert(QStringLiteral("INSERT INTO Documents(ItemID, DocumentFileName, DocumentFolderName) VALUES (?, ?, 'Furniture')"),
           {QString::number(1 + i % 10), file});
    const QString key = QStringLiteral("Documents ") + QString::number(db.LastRowID());
    inv.contentOfRow.insert(key, content);
    inv.placeBefore.insert(key, QStringLiteral("Documents/Furniture/") + file);
  }
  [&] { QVERIFY(db.Commit()); }();
  return inv;
}

// The folder after a start: the rename happened wholly or not at all, every
// row leads to the copy it led to before (by what the copy holds), and every
// copy is led to by a row; nothing of the rename's bookkeeping is left.
void CheckWhole(const QString& app, const Inventory& inv, bool renamed) {
  const QStringList categories = Column(QStringLiteral("SELECT ListItem FROM ListItems WHERE ListName = 'Category' ORDER BY ID"));
  QCOMPARE(categories, (QStringList{"Appliances", "Electronics", renamed ? "Antiques" : "Furniture", "Tools"}));
  QCOMPARE(Column(QStringLiteral("SELECT DISTINCT Category FROM Items WHERE ItemName LIKE 'Chair %'")),
           QStringList{renamed ? "Antiques" : "Furniture"});

  const QMap<QString, QString> places = RowPlaces();
  const QMap<QString, QByteArray> copies = StoredCopies(app);
  QCOMPARE(places.size(), inv.contentOfRow.size());
  QSet<QString> named;
  for (auto it = places.cbegin(); it != places.cend(); ++it) {
    QVERIFY2(copies.contains(it.value()), qPrintable(it.key() + " leads to the missing " + it.value()));
    QCOMPARE(copies.value(it.value()), inv.contentOfRow.value(it.key()));
    named << it.value();
  }
  for (auto it = copies.cbegin(); it != copies.cend(); ++it)
    QVERIFY2(named.contains(it.key()), qPrintable(it.key() + " is named by no row"));

  // The copies of Furniture's items are all in the one folder of the name
  // the category now has; what was Antiques' and Tools' stayed.
  const QString folder = renamed ? "Antiques/" : "Furniture/";
  for (auto it = inv.placeBefore.cbegin(); it != inv.placeBefore.cend(); ++it) {
    const bool furnitures = it.value().contains("Furniture/") && !it.value().endsWith("saw.jpg");
    if (furnitures) QVERIFY2(places.value(it.key()).section('/', 1, 1) + '/' == folder, qPrintable(places.value(it.key())));
    else QCOMPARE(places.value(it.key()), it.value());
  }
  // The rename's new documents folder is there only when the rename stood
  // (its pictures folder was there before, Antiques' own).
  QCOMPARE(QFileInfo(app + "/Documents/Antiques").isDir(), renamed);
  if (renamed) {
    // The one name taken in the new folder went to the new copy as "photo 007 2.jpg".
    QCOMPARE(Column("SELECT COUNT(*) FROM Images WHERE ImageFolderName = 'Antiques' AND ImageFileName = 'photo 007 2.jpg'"),
             QStringList{"1"});
    QVERIFY(!QFileInfo::exists(app + "/Documents/Furniture"));
  }
  QVERIFY(!QFileInfo::exists(app + QLatin1Char('/') + kJournal));
  QVERIFY(!QFileInfo::exists(app + QLatin1Char('/') + kJournal + ".tmp"));
}

// While it lives, the folder (made when missing) takes nothing more once a
// rename's list of moves is written, also for a test run as root.
class RefusingOnceRecorded {
public:
  explicit RefusingOnceRecorded(const QString& folder) {
    Folder() = folder;
    [&] { QVERIFY(QDir().mkpath(folder)); }();
    storedfiles::SetMoveStepObserver([](MoveStep step, int) {
      if (step == MoveStep::JournalWritten)
        QFile::setPermissions(Folder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    });
  }
  ~RefusingOnceRecorded() {
    storedfiles::SetMoveStepObserver(nullptr);
    QFile::setPermissions(Folder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
  RefusingOnceRecorded(const RefusingOnceRecorded&) = delete;
  RefusingOnceRecorded& operator=(const RefusingOnceRecorded&) = delete;

private:
  static QString& Folder() {
    static QString folder;
    return folder;
  }
  testsupport::PermissionsBind bind_;
};

struct ChildEnd {
  bool killed = false;
  int code = -1;
};

// Runs this program as a child on the same home; returns how it ended.
ChildEnd RunAsChild(const QString& what, MoveStep step, int count = 0) {
  QProcess child;
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--rename-child"), what, QString::number(int(step)), QString::number(count)});
  ChildEnd end;
  if (!child.waitForFinished(120000)) {
    child.kill();
    child.waitForFinished();
    return end;
  }
  end.killed = child.exitStatus() == QProcess::CrashExit;
  end.code = child.exitCode();
  return end;
}

}  // namespace

class TestCategoryMove : public QObject {
  Q_OBJECT

private Q_SLOTS:
  // Killed at each step of a rename, the program is started again on the
  // same folder: the rename is whole or absent, each row leads to its own
  // copy, and no copy is without its row. From the commit on, the start
  // finishes the rename.
  void aKilledRenameIsWholeAfterTheNextStart_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("renamed");
    QTest::newRow("rows planned, nothing written") << int(MoveStep::Planned) << 0 << false;
    QTest::newRow("list of moves half written") << int(MoveStep::JournalTempWritten) << 0 << false;
    QTest::newRow("list of moves written, before the commit") << int(MoveStep::JournalWritten) << 0 << false;
    QTest::newRow("between the commit and the moves") << int(MoveStep::Finishing) << 0 << true;
    QTest::newRow("after the first picture") << int(MoveStep::CopyMoved) << 1 << true;
    QTest::newRow("after 150 pictures") << int(MoveStep::CopyMoved) << 150 << true;
    QTest::newRow("after 299 pictures") << int(MoveStep::CopyMoved) << 299 << true;
    QTest::newRow("after every picture") << int(MoveStep::CopyMoved) << kPictureCount << true;
    QTest::newRow("among the documents") << int(MoveStep::CopyMoved) << kPictureCount + 17 << true;
    QTest::newRow("every copy moved, list still there") << int(MoveStep::CopiesPlaced) << 0 << true;
    QTest::newRow("list removed") << int(MoveStep::Finished) << 0 << true;
  }
  void aKilledRenameIsWholeAfterTheNextStart() {
    QFETCH(int, step);
    QFETCH(int, count);
    QFETCH(bool, renamed);
    AppFixture app;
    QVERIFY(app.StartCore());
    const Inventory inv = MakeInventory(app.Home.AppFolder());
    app.StopCore();

    const ChildEnd end = RunAsChild(QStringLiteral("rename"), MoveStep(step), count);
    QVERIFY2(end.killed, qPrintable(QStringLiteral("the child ended with %1").arg(end.code)));
    // Before the next start, the rows and the files may disagree; after it, never.
    QVERIFY(app.StartCore());
    QCOMPARE(app.Dialogs.Shown().size(), 0);
    CheckWhole(app.Home.AppFolder(), inv, renamed);
    // A start after a whole rename has nothing more to do.
    const auto before = StoredCopies(app.Home.AppFolder());
    app.StopCore();
    QVERIFY(app.StartCore());
    QCOMPARE(StoredCopies(app.Home.AppFolder()), before);
  }

  // The start that finishes a rename is killed too, at each of its steps:
  // the start after it finishes the rest.
  void aKilledFinishIsFinishedByTheNextStart_data() {
    QTest::addColumn<int>("renameStep");
    QTest::addColumn<int>("renameCount");
    QTest::addColumn<int>("startStep");
    QTest::addColumn<int>("startCount");
    QTest::newRow("nothing moved; killed as it begins") << int(MoveStep::Finishing) << 0 << int(MoveStep::Finishing) << 0;
    QTest::newRow("nothing moved; killed after one") << int(MoveStep::Finishing) << 0 << int(MoveStep::CopyMoved) << 1;
    QTest::newRow("nothing moved; killed after 200") << int(MoveStep::Finishing) << 0 << int(MoveStep::CopyMoved) << 200;
    QTest::newRow("100 moved; killed after 100 more") << int(MoveStep::CopyMoved) << 100 << int(MoveStep::CopyMoved) << 100;
    QTest::newRow("100 moved; killed with all placed") << int(MoveStep::CopyMoved) << 100 << int(MoveStep::CopiesPlaced) << 0;
  }
  void aKilledFinishIsFinishedByTheNextStart() {
    QFETCH(int, renameStep);
    QFETCH(int, renameCount);
    QFETCH(int, startStep);
    QFETCH(int, startCount);
    AppFixture app;
    QVERIFY(app.StartCore());
    const Inventory inv = MakeInventory(app.Home.AppFolder());
    app.StopCore();

    QVERIFY(RunAsChild(QStringLiteral("rename"), MoveStep(renameStep), renameCount).killed);
    QVERIFY(QFileInfo::exists(app.Home.AppFolder() + '/' + kJournal));
    QVERIFY(RunAsChild(QStringLiteral("start"), MoveStep(startStep), startCount).killed);
    QVERIFY(app.StartCore());
    CheckWhole(app.Home.AppFolder(), inv, true);
  }

  // A commit that the disk lost after the files had moved (a power cut
  // before it was written through): the rows name the old places again, and
  // the start puts every copy back there.
  void aLostCommitTakesTheCopiesBack() {
    AppFixture app;
    QVERIFY(app.StartCore());
    const Inventory inv = MakeInventory(app.Home.AppFolder());
    app.StopCore();
    const QString inventory = app.Home.AppFolder() + "/vodu.kvd";
    const QByteArray beforeRename = ReadFile(inventory);

    QVERIFY(RunAsChild(QStringLiteral("rename"), MoveStep::CopiesPlaced).killed);
    QVERIFY(QFileInfo::exists(app.Home.AppFolder() + "/Pictures/Antiques/photo 123.jpg"));
    PutFile(inventory, beforeRename);
    QVERIFY(app.StartCore());
    CheckWhole(app.Home.AppFolder(), inv, false);
  }

  // Two categories whose names make one folder name share that folder; a
  // third's copies join it under names still free. A rename moves and
  // relinks the renamed category's copies only: the other's, and a copy the
  // rows of both name, stay, and the shared folder with them.
  void onlyTheRenamedCategorysCopiesMove_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("rows");   // item: where its rows lead, by row ID
    QTest::addColumn<QStringList>("files");  // every stored copy
    QTest::addColumn<QString>("said");       // the end of what is said, or "" for nothing
    const QStringList before{"Rake|Pictures/Tools_Garden/rake.jpg",   "Hoe|Pictures/Tools_Garden/hoe.jpg",
                             "Rake|Pictures/Tools_Garden/both.jpg",   "Hoe|Pictures/Tools_Garden/both.jpg",
                             "Shears|Pictures/Hedges/shears.jpg",     "Shears|Pictures/Hedges/rake.jpg",
                             "Rake|Documents/Tools_Garden/rake.pdf",  "Hoe|Documents/Tools_Garden/hoe.pdf"};
    auto with = [&before](const QMap<int, QString>& changed) {
      QStringList rows = before;
      for (auto it = changed.cbegin(); it != changed.cend(); ++it)
        rows[it.key()] = rows[it.key()].section('|', 0, 0) + '|' + it.value();
      return rows;
    };
    const QString both = "\"both.jpg\" stays in %1/Pictures/Tools_Garden, because pictures of other categories' "
                         "items use it too.";
    QTest::newRow("the one with a separator")
        << "Tools/Garden" << "Rakes"
        << with({{0, "Pictures/Rakes/rake.jpg"}, {6, "Documents/Rakes/rake.pdf"}})
        << QStringList{"Documents/Rakes/rake.pdf", "Documents/Tools_Garden/hoe.pdf", "Pictures/Hedges/rake.jpg",
                       "Pictures/Hedges/shears.jpg", "Pictures/Rakes/rake.jpg", "Pictures/Tools_Garden/both.jpg",
                       "Pictures/Tools_Garden/hoe.jpg"}
        << both;
    QTest::newRow("the one named like the folder")
        << "Tools_Garden" << "Hoes"
        << with({{1, "Pictures/Hoes/hoe.jpg"}, {7, "Documents/Hoes/hoe.pdf"}})
        << QStringList{"Documents/Hoes/hoe.pdf", "Documents/Tools_Garden/rake.pdf", "Pictures/Hedges/rake.jpg",
                       "Pictures/Hedges/shears.jpg", "Pictures/Hoes/hoe.jpg", "Pictures/Tools_Garden/both.jpg",
                       "Pictures/Tools_Garden/rake.jpg"}
        << both;
    QTest::newRow("a third joining the shared folder")
        << "Hedges" << "Tools\\Garden"
        << with({{4, "Pictures/Tools_Garden/shears.jpg"}, {5, "Pictures/Tools_Garden/rake 2.jpg"}})
        << QStringList{"Documents/Tools_Garden/hoe.pdf",   "Documents/Tools_Garden/rake.pdf",
                       "Pictures/Tools_Garden/both.jpg",   "Pictures/Tools_Garden/hoe.jpg",
                       "Pictures/Tools_Garden/rake 2.jpg", "Pictures/Tools_Garden/rake.jpg",
                       "Pictures/Tools_Garden/shears.jpg"}
        << "";
  }
  void onlyTheRenamedCategorysCopiesMove() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, files);
    QFETCH(QString, said);
    AppFixture fixture;
    QVERIFY(fixture.StartCore());
    const QString app = fixture.Home.AppFolder();
    for (const char* category : {"Tools/Garden", "Tools_Garden", "Hedges"})
      Exec("INSERT INTO ListItems(ListName, ListItem) VALUES ('Category', ?)", {QString::fromUtf8(category)});
    AddItem("Rake", {{"Category", "Tools/Garden"}});
    AddItem("Hoe", {{"Category", "Tools_Garden"}});
    AddItem("Shears", {{"Category", "Hedges"}});
    const QStringList before{"1|Tools_Garden|rake.jpg", "2|Tools_Garden|hoe.jpg", "1|Tools_Garden|both.jpg",
                             "2|Tools_Garden|both.jpg", "3|Hedges|shears.jpg",    "3|Hedges|rake.jpg"};
    for (const QString& row : before) {
      const QStringList part = row.split('|');
      Exec("INSERT INTO Images(ItemID, ImageFolderName, ImageFileName) VALUES (?, ?, ?)", {part[0], part[1], part[2]});
      PutFile(app + "/Pictures/" + part[1] + '/' + part[2], row.toUtf8());
    }
    for (const QString& row : {QStringLiteral("1|rake.pdf"), QStringLiteral("2|hoe.pdf")}) {
      Exec("INSERT INTO Documents(ItemID, DocumentFolderName, DocumentFileName) VALUES (?, 'Tools_Garden', ?)",
           {row.section('|', 0, 0), row.section('|', 1)});
      PutFile(app + "/Documents/Tools_Garden/" + row.section('|', 1), row.toUtf8());
    }
    const QMap<QString, QByteArray> copiesBefore = StoredCopies(app);
    const QMap<QString, QString> placesBefore = RowPlaces();

    QVERIFY(RenameCategory(from, to));

    const QStringList texts = fixture.Dialogs.MessageTexts();
    if (said.isEmpty()) {
      QCOMPARE(texts.size(), 1);  // the in-use warning only
    } else {
      QCOMPARE(texts.size(), 2);
      QVERIFY2(texts[1].endsWith(said.arg(app)), qPrintable(texts[1]));
    }
    QCOMPARE(Column("SELECT ItemName || '|' || p FROM (SELECT ID AS n, ItemID, 'Pictures/' || ImageFolderName || '/' || "
                    "ImageFileName AS p FROM Images UNION ALL SELECT ID + 100, ItemID, 'Documents/' || "
                    "DocumentFolderName || '/' || DocumentFileName FROM Documents) JOIN Items ON Items.ID = ItemID "
                    "ORDER BY n"),
             rows);
    const QMap<QString, QByteArray> copies = StoredCopies(app);
    QCOMPARE(copies.keys(), files);
    // Each copy holds what the copy its row led to before held.
    const QMap<QString, QString> places = RowPlaces();
    for (auto it = places.cbegin(); it != places.cend(); ++it)
      QCOMPARE(copies.value(it.value()), copiesBefore.value(placesBefore.value(it.key())));
    // The shared folder stays while a category's name maps to it.
    QVERIFY(QFileInfo(app + "/Pictures/Tools_Garden").isDir());
    QVERIFY(QFileInfo(app + "/Documents/Tools_Garden").isDir());
  }

  // Copies that cannot move once the rename is committed (their new folder
  // refuses them) keep their old place, and their rows follow them back
  // there; the user is told which stayed. The next rename goes on as usual.
  void copiesThatCannotMoveKeepTheirRows() {
    AppFixture fixture;
    QVERIFY(fixture.StartCore());
    const QString app = fixture.Home.AppFolder();
    AddItem("Chair", {{"Category", "Furniture"}});
    for (const char* file : {"chair.jpg", "arm.jpg"}) {
      Exec("INSERT INTO Images(ItemID, ImageFolderName, ImageFileName) VALUES ('1', 'Furniture', ?)", {QString(file)});
      PutFile(app + "/Pictures/Furniture/" + file, file);
    }
    Exec("INSERT INTO Documents(ItemID, DocumentFolderName, DocumentFileName) VALUES ('1', 'Furniture', 'bill.pdf')");
    PutFile(app + "/Documents/Furniture/bill.pdf", "bill");
    {
      // Once the list of moves is written, the new pictures folder (another
      // category's already) takes nothing more.
      RefusingOnceRecorded refusing(app + "/Pictures/Antiques");
      QVERIFY(RenameCategory("Furniture", "Antiques"));
    }

    const QStringList texts = fixture.Dialogs.MessageTexts();
    QCOMPARE(texts.size(), 2);
    const QString folder = app + "/Pictures/Furniture";
    QCOMPARE(texts[1], "The category \"Furniture\" is now \"Antiques\", but some of its files could not follow it:\n\n"
                       "\"chair.jpg\" stays in " + folder + ", because it could not be moved (Permission denied).\n"
                       "\"arm.jpg\" stays in " + folder + ", because it could not be moved (Permission denied).");
    QCOMPARE(Column("SELECT Category FROM Items"), QStringList{"Antiques"});
    QCOMPARE(RowPlaces(), (QMap<QString, QString>{{"Images 1", "Pictures/Furniture/chair.jpg"},
                                                  {"Images 2", "Pictures/Furniture/arm.jpg"},
                                                  {"Documents 1", "Documents/Antiques/bill.pdf"}}));
    QCOMPARE(StoredCopies(app).keys(),
             (QStringList{"Documents/Antiques/bill.pdf", "Pictures/Furniture/arm.jpg", "Pictures/Furniture/chair.jpg"}));
    QVERIFY(!QFileInfo::exists(app + '/' + kJournal));

    // Renamed again, what lies in the category's folder follows; the
    // pictures that stayed in the former one stay there with their rows.
    fixture.Dialogs.Clear();
    QVERIFY(RenameCategory("Antiques", "Heirlooms"));
    QCOMPARE(fixture.Dialogs.MessageTexts().size(), 1);  // the in-use warning only
    QCOMPARE(RowPlaces(), (QMap<QString, QString>{{"Images 1", "Pictures/Furniture/chair.jpg"},
                                                  {"Images 2", "Pictures/Furniture/arm.jpg"},
                                                  {"Documents 1", "Documents/Heirlooms/bill.pdf"}}));
    QCOMPARE(StoredCopies(app).keys(), (QStringList{"Documents/Heirlooms/bill.pdf", "Pictures/Furniture/arm.jpg",
                                                    "Pictures/Furniture/chair.jpg"}));
  }

  // A rename whose copy can neither move nor have its row follow it once
  // committed (the inventory refuses that change) says why; the list of
  // moves stays, and the next start, the cause gone, moves the copy.
  void aRenameThatCannotFinishSaysWhy() {
    AppFixture fixture;
    QVERIFY(fixture.StartCore());
    const QString app = fixture.Home.AppFolder();
    AddChair(app, false);
    Exec("CREATE TRIGGER refuse BEFORE UPDATE ON Images WHEN NEW.ImageFolderName = 'Furniture' "
         "BEGIN SELECT RAISE(ABORT, 'read-only'); END");
    {
      RefusingOnceRecorded refusing(app + "/Pictures/Antiques");
      QVERIFY(RenameCategory("Furniture", "Antiques"));
    }

    const QStringList texts = fixture.Dialogs.MessageTexts();
    QCOMPARE(texts.size(), 2);
    QCOMPARE(texts[1], "The category \"Furniture\" is now \"Antiques\", but moving its files could not be finished, "
                       "because \"chair.jpg\" could not be moved (Permission denied), and the inventory could not "
                       "record that it stays in " + app + "/Pictures/Furniture (read-only). Stashwise tries again each "
                       "time it starts.");
    QVERIFY(QFileInfo::exists(app + '/' + kJournal));

    Exec("DROP TRIGGER refuse");
    fixture.StopCore();
    fixture.Dialogs.Clear();
    QVERIFY(fixture.StartCore());
    QCOMPARE(fixture.Dialogs.Shown().size(), 0);
    QCOMPARE(RowPlaces(), (QMap<QString, QString>{{"Images 1", "Pictures/Antiques/chair.jpg"}}));
    QCOMPARE(StoredCopies(app).keys(), QStringList{"Pictures/Antiques/chair.jpg"});
    QVERIFY(!QFileInfo::exists(app + '/' + kJournal));
  }

  // While the moves of an earlier rename cannot be finished (a copy cannot
  // reach its row's place and the row cannot follow it: the inventory
  // refuses changes to it), the list of them is kept for the next start. The
  // start says so once, naming the cause, and a new rename of a category is
  // refused, naming it too, changing nothing.
  void aRenameWaitsForAnEarlierOneToFinish() {
    AppFixture fixture;
    QVERIFY(fixture.StartCore());
    const QString app = fixture.Home.AppFolder();
    AddItem("Chair", {{"Category", "Antiques"}});
    Exec("INSERT INTO ListItems(ListName, ListItem) VALUES ('Category', 'Antiques')");
    // The commit stood; the copy is still at its old place, and its new
    // folder's name is taken by a file.
    Exec("INSERT INTO Images(ItemID, ImageFolderName, ImageFileName) VALUES ('1', 'Antiques', 'chair.jpg')");
    PutFile(app + "/Pictures/Furniture/chair.jpg", "chair");
    QFile::remove(app + "/Pictures/Antiques");
    PutFile(app + "/Pictures/Antiques", "not a folder");
    Exec("CREATE TRIGGER refuse BEFORE UPDATE ON Images BEGIN SELECT RAISE(ABORT, 'read-only'); END");
    fixture.StopCore();
    const QByteArray journal =
        "{\"moves\":[{\"table\":\"Images\",\"id\":1,\"from\":[\"Furniture\",\"chair.jpg\"],\"to\":[\"Antiques\",\"chair.jpg\"]}],"
        "\"emptied\":[]}";
    PutFile(app + '/' + kJournal, journal);

    QVERIFY(fixture.StartCore());
    const QString cause = "\"chair.jpg\" could not be moved (" + app + "/Pictures/Antiques is not a folder), and the "
                          "inventory could not record that it stays in " + app + "/Pictures/Furniture (read-only)";
    QCOMPARE(fixture.Dialogs.MessageTexts(),
             QStringList{"Stashwise could not finish moving the pictures and documents of a renamed category, "
                         "because " + cause + "."});
    QCOMPARE(ReadFile(app + '/' + kJournal), journal);
    fixture.Dialogs.Clear();
    QVERIFY(RenameCategory("Appliances", "Kitchen"));
    QCOMPARE(fixture.Dialogs.MessageTexts(),
             QStringList{"The category \"Appliances\" was not renamed: the files of an earlier rename have not all been "
                         "moved yet, because " + cause + ". Once that is put right, quit Stashwise and start it again "
                         "to finish that, then rename the category."});
    QVERIFY(!mod_DB::qelmar->InTransaction());
    QCOMPARE(Column("SELECT COUNT(*) FROM ListItems WHERE ListItem = 'Appliances'"), QStringList{"1"});
    QCOMPARE(ReadFile(app + '/' + kJournal), journal);

    // Once the inventory takes changes again, the next start ends the move.
    Exec("DROP TRIGGER refuse");
    fixture.StopCore();
    fixture.Dialogs.Clear();
    QVERIFY(fixture.StartCore());
    QCOMPARE(RowPlaces().value("Images 1"), QString("Pictures/Furniture/chair.jpg"));
    QVERIFY(!QFileInfo::exists(app + '/' + kJournal));
    // The copy that stayed is said, once.
    QCOMPARE(fixture.Dialogs.Shown().size(), 1);
    QVERIFY2(fixture.Dialogs.Shown()[0].Explanation.startsWith("\"chair.jpg\" stays in " + app + "/Pictures/Furniture"),
             qPrintable(fixture.Dialogs.Shown()[0].Explanation));
    fixture.StopCore();
    fixture.Dialogs.Clear();
    QVERIFY(fixture.StartCore());
    QCOMPARE(fixture.Dialogs.Shown().size(), 0);
  }

  // A start meets copies that cannot move to where their rows lead: their
  // new folder is a file, or one of the two folders is a link out of the
  // data folder (a list of moves written by hand). Nothing is taken from
  // outside the data folder nor put out of it; each copy stays where it is,
  // its row follows it there, and the start says so once, with the reason.
  void aStartSaysWhichCopiesItCouldNotMove_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("rowBefore");  // where the row of the copy leads before the start
    QTest::addColumn<QString>("rowAfter");
    QTest::addColumn<QString>("said");       // the line of the copy; %1 is the application folder
    QTest::newRow("the new folder is a file")
        << "file" << "Antiques" << "Pictures/Furniture/chair.jpg"
        << "\"chair.jpg\" stays in %1/Pictures/Furniture, because it could not be moved (%1/Pictures/Antiques is not "
           "a folder).";
    QTest::newRow("the old folder is a link out of the data folder")
        << "old linked" << "Antiques" << "Pictures/Furniture/chair.jpg"
        << "\"chair.jpg\" stays in %1/Pictures/Furniture, because it could not be moved (%1/Pictures/Furniture is a "
           "link to another folder).";
    QTest::newRow("the new folder is a link out, the rename never stood")
        << "new linked" << "Furniture" << "Pictures/Antiques/chair.jpg"
        << "\"chair.jpg\" stays in %1/Pictures/Antiques, because it could not be moved (%1/Pictures/Antiques is a "
           "link to another folder).";
  }
  void aStartSaysWhichCopiesItCouldNotMove() {
    QFETCH(QString, setup);
    QFETCH(QString, rowBefore);
    QFETCH(QString, rowAfter);
    QFETCH(QString, said);
    AppFixture fixture;
    QVERIFY(fixture.StartCore());
    const QString app = fixture.Home.AppFolder();
    const QString outside = fixture.Home.Path() + "/elsewhere";
    AddItem("Chair", {{"Category", rowBefore}});
    Exec("INSERT INTO Images(ItemID, ImageFolderName, ImageFileName) VALUES ('1', ?, 'chair.jpg')", {rowBefore});
    fixture.StopCore();
    QFile::remove(app + "/Pictures/Antiques");
    if (setup == "file") {
      PutFile(app + "/Pictures/Furniture/chair.jpg", "chair");
      PutFile(app + "/Pictures/Antiques", "not a folder");
    } else {
      PutFile(outside + "/chair.jpg", "someone else's");
      const QString linked = app + (setup == "old linked" ? "/Pictures/Furniture" : "/Pictures/Antiques");
      QDir(linked).removeRecursively();
      QVERIFY(QFile::link(outside, linked));
      QVERIFY(QDir().mkpath(app + "/Pictures/Furniture"));
    }
    PutFile(app + '/' + kJournal,
            "{\"moves\":[{\"table\":\"Images\",\"id\":1,\"from\":[\"Furniture\",\"chair.jpg\"],"
            "\"to\":[\"Antiques\",\"chair.jpg\"]}],\"emptied\":[]}");

    QVERIFY(fixture.StartCore());
    QCOMPARE(fixture.Dialogs.Shown().size(), 1);
    QCOMPARE(fixture.Dialogs.Shown()[0].Explanation, said.arg(app));
    QCOMPARE(RowPlaces(), (QMap<QString, QString>{{"Images 1", rowAfter}}));
    QVERIFY(!QFileInfo::exists(app + '/' + kJournal));
    if (setup == "file") {
      QCOMPARE(ReadFile(app + "/Pictures/Furniture/chair.jpg"), QByteArray("chair"));
    } else {
      // The file outside stays there, and nothing of it came in.
      QCOMPARE(ReadFile(outside + "/chair.jpg"), QByteArray("someone else's"));
      QCOMPARE(StoredCopies(app).keys(), QStringList{});
    }
    fixture.StopCore();
    fixture.Dialogs.Clear();
    QVERIFY(fixture.StartCore());
    QCOMPARE(fixture.Dialogs.Shown().size(), 0);
  }

  // Finishing a rename while a transaction is still open moves nothing: the
  // rows it would read may yet be rolled back, and a copy moved after them
  // would then lie where no row leads. The list of moves stays, and the next
  // finish, after the rollback, leaves every copy where its row is.
  void noCopyMovesWhileATransactionIsOpen() {
    AppFixture fixture;
    QVERIFY(fixture.StartCore());
    const QString app = fixture.Home.AppFolder();
    AddChair(app, true);
    const QMap<QString, QString> places = RowPlaces();
    {
      storedfiles::CategoryMove move("Furniture", "Antiques");
      QVERIFY(move.RowsUpdated());
      QVERIFY(move.Record());
      // A failed save whose caller did not roll back before finishing.
      QVERIFY(mod_DB::qelmar->InTransaction());
      move.Finish(false);
    }
    QCOMPARE(StoredCopies(app).keys(), (QStringList{"Documents/Furniture/bill.pdf", "Pictures/Furniture/chair.jpg"}));
    QVERIFY(QFileInfo::exists(app + '/' + kJournal));
    QVERIFY(mod_DB::qelmar->Rollback());

    QVERIFY(storedfiles::FinishPendingMoves());
    QCOMPARE(RowPlaces(), places);
    QCOMPARE(StoredCopies(app).keys(), (QStringList{"Documents/Furniture/bill.pdf", "Pictures/Furniture/chair.jpg"}));
    QVERIFY(!QFileInfo::exists(app + '/' + kJournal));
    QVERIFY(!QFileInfo::exists(app + "/Pictures/Antiques"));
    QVERIFY(!QFileInfo::exists(app + "/Documents/Antiques"));
    QCOMPARE(fixture.Dialogs.Shown().size(), 0);
  }

  // A new category folder is flushed into "Pictures" or "Documents" before
  // any copy moves into it: a power loss cannot keep the copy and lose the
  // folder's name.
  void newFoldersAreFlushedIntoTheirParents() {
    AppFixture fixture;
    QVERIFY(fixture.StartCore());
    const QString app = fixture.Home.AppFolder();
    AddChair(app, true);
    static QStringList events;
    events.clear();
    storedfiles::SetFolderSyncObserver([](const QString& folder) { events << "synced " + folder; });
    storedfiles::SetMoveStepObserver([](MoveStep step, int) {
      if (step == MoveStep::CopyMoved) events << "moved";
    });
    QVERIFY(RenameCategory("Furniture", "Antiques"));
    storedfiles::SetFolderSyncObserver(nullptr);
    storedfiles::SetMoveStepObserver(nullptr);

    QCOMPARE(StoredCopies(app).keys(), (QStringList{"Documents/Antiques/bill.pdf", "Pictures/Antiques/chair.jpg"}));
    // One move into each new folder: the picture's first, then the document's.
    QCOMPARE(events.count("moved"), 2);
    const qsizetype pictures = events.indexOf("synced " + app + "/Pictures");
    const qsizetype documents = events.indexOf("synced " + app + "/Documents");
    QVERIFY2(pictures >= 0 && pictures < events.indexOf("moved"), qPrintable(events.join(", ")));
    QVERIFY2(documents >= 0 && documents < events.lastIndexOf("moved"), qPrintable(events.join(", ")));
  }

  // Thousands of copies that cannot move, when renaming and at the next
  // start: the message names the first ten and counts the rest, and the
  // real dialog, long names and all, fits the screen with its button in
  // reach.
  void manyCopiesLeftBehindAreCountedAndTheMessageFits_data() {
    QTest::addColumn<bool>("atStart");
    QTest::newRow("renaming") << false;
    QTest::newRow("at the next start") << true;
  }
  void manyCopiesLeftBehindAreCountedAndTheMessageFits() {
    QFETCH(bool, atStart);
    constexpr int kCopies = 3000;
    AppFixture fixture;
    QVERIFY(fixture.StartCore());
    const QString app = fixture.Home.AppFolder();
    // Names of 200 characters without a blank, which no line break divides.
    const QString stem = QString(190, QLatin1Char('x'));
    AddItem("Chair", {{"Category", atStart ? "Antiques" : "Furniture"}});
    Exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                        "INSERT INTO Images(ItemID, ImageFolderName, ImageFileName) "
                        "SELECT '1', ?, ? || printf('%04d', i) || '.jpg' FROM n")
             .arg(kCopies - 1),
         {atStart ? "Antiques" : "Furniture", stem});
    QStringList files;
    for (int i = 0; i < kCopies; ++i) {
      files << stem + QStringLiteral("%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
      PutFile(app + "/Pictures/Furniture/" + files.last(), "copy");
    }
    if (atStart) {
      // The commit stood; the new folder's name is taken by a file.
      fixture.StopCore();
      PutFile(app + "/Pictures/Antiques", "not a folder");
      QStringList moves;
      for (int i = 0; i < kCopies; ++i)
        moves << QStringLiteral("{\"table\":\"Images\",\"id\":%1,\"from\":[\"Furniture\",\"%2\"],"
                                "\"to\":[\"Antiques\",\"%2\"]}")
                     .arg(i + 1)
                     .arg(files[i]);
      PutFile(app + '/' + kJournal, "{\"moves\":[" + moves.join(',').toUtf8() + "],\"emptied\":[]}");
      QVERIFY(fixture.StartCore());
    } else {
      RefusingOnceRecorded refusing(app + "/Pictures/Antiques");
      QVERIFY(RenameCategory("Furniture", "Antiques"));
    }
    QCOMPARE(Column("SELECT COUNT(*) FROM Images WHERE ImageFolderName = 'Furniture'"), QStringList{"3000"});

    QCOMPARE(fixture.Dialogs.Shown().size(), atStart ? 1 : 2);  // renaming: the in-use warning first
    const toolkit::DialogRecord said = fixture.Dialogs.Shown().last();
    const QString reason = atStart ? app + "/Pictures/Antiques is not a folder" : QString("Permission denied");
    const QString header =
        "The category \"Furniture\" is now \"Antiques\", but some of its files could not follow it:\n\n";
    if (!atStart) QVERIFY2(said.Text.startsWith(header), qPrintable(said.Text));
    const QStringList lines = (atStart ? said.Explanation : said.Text.mid(header.size())).split('\n');
    QCOMPARE(lines.size(), 11);
    for (int i = 0; i < 10; ++i) {
      // Each of the first ten copies by its name (too long to wrap, so
      // shortened in the middle) and why it stayed.
      QVERIFY2(lines[i].startsWith('"' + files[i].left(30)), qPrintable(lines[i]));
      QVERIFY2(lines[i].endsWith(files[i].right(8) + "\" stays in " + app + "/Pictures/Furniture, because it could not "
                                 "be moved (" + reason + ")."),
               qPrintable(lines[i]));
    }
    QCOMPARE(lines[10], QString::fromUtf8("\u2026and 2,990 more."));

    // The real dialog, as the program shows it.
    toolkit::SetResponder(nullptr);
    QRect box, button, screen;
    QStringList cut;  // what a label could not wrap within its width
    QTimer look;
    look.setInterval(20);
    connect(&look, &QTimer::timeout, this, [&] {
      auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!shown) return;
      look.stop();
      screen = shown->screen()->availableGeometry();
      box = shown->frameGeometry();
      for (QLabel* label : shown->findChildren<QLabel*>()) {
        static const QRegularExpression unbroken(QStringLiteral("[^\\s/]+"));
        for (QRegularExpressionMatchIterator it = unbroken.globalMatch(label->text()); it.hasNext();) {
          const QString word = it.next().captured();
          if (label->fontMetrics().horizontalAdvance(word) > label->contentsRect().width()) cut << word;
        }
      }
      QAbstractButton* ok = shown->buttons().value(0);
      if (ok && ok->isVisible()) button = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
      testsupport::SaveScreen(shown, atStart ? "categorymove-many-at-start" : "categorymove-many-renaming");
      if (ok) ok->click();
    });
    look.start();
    QTimer guard;  // never hang: whatever modal window is up goes after a while
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, this, [] {
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    guard.start(20000);
    if (said.What == toolkit::DialogRecord::Kind::MessageBox) {
      toolkit::MsgBox(said.Text);
    } else {
      toolkit::MessageDialog dialog;
      dialog.Title = said.Title;
      dialog.Message = said.Text;
      dialog.Explanation = said.Explanation;
      dialog.IconKind = said.IconKind;
      dialog.ShowModal();
    }
    toolkit::SetResponder(&fixture.Dialogs);
    QVERIFY(guard.isActive());
    QVERIFY2(screen.contains(box), qPrintable(QStringLiteral("%1x%2 at %3,%4").arg(box.width()).arg(box.height())
                                                  .arg(box.x()).arg(box.y())));
    QVERIFY(!button.isEmpty());
    QVERIFY(screen.contains(button));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
  }

  // A list of pending moves that cannot be read is said once, naming it and
  // why, put aside under a new name, and the start goes on; the next start
  // says nothing. One that leads nowhere any more is finished silently, and
  // a half-written one never counted.
  void aPendingMovesListThatCannotBeReadIsPutAside_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");  // "" when nothing is said
    QTest::newRow("empty") << "empty" << "(the file is empty)";
    QTest::newRow("garbage") << "garbage" << "(it is damaged)";
    QTest::newRow("a name leading out of its folder") << "escape" << "(it is damaged)";
    QTest::newRow("a folder") << "folder" << "(it is a folder, not a file)";
    QTest::newRow("a named pipe") << "fifo" << "(it is a named pipe, not a regular file)";
    QTest::newRow("a link") << "link" << "(it is a link, not a regular file)";
    QTest::newRow("rows that moved on") << "stale" << "";
  }
  void aPendingMovesListThatCannotBeReadIsPutAside() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    AppFixture fixture;
    QVERIFY(fixture.StartCore());
    const QString app = fixture.Home.AppFolder();
    AddChair(app, false);
    fixture.StopCore();
    const QString journal = app + '/' + kJournal;
    auto move = [](const QString& from, const QString& to) {
      return QStringLiteral("{\"table\":\"Images\",\"id\":1,\"from\":[\"Furniture\",\"chair.jpg\"],\"to\":[%1,%2]}")
          .arg(from, to)
          .toUtf8();
    };
    if (kind == "empty") PutFile(journal, {});
    else if (kind == "garbage") PutFile(journal, "{\"moves\": [ {\"table\": ");
    else if (kind == "escape") PutFile(journal, "{\"moves\":[" + move("\"..\"", "\"chair.jpg\"") + "],\"emptied\":[]}");
    else if (kind == "folder") QVERIFY(QDir().mkpath(journal));
    else if (kind == "fifo") QCOMPARE(mkfifo(QFile::encodeName(journal).constData(), 0600), 0);
    else if (kind == "link") QVERIFY(QFile::link(app + "/vodu.kvd", journal));
    else if (kind == "stale") PutFile(journal, "{\"moves\":[" + move("\"Antiques\"", "\"chair.jpg\"") + "],\"emptied\":[]}");
    PutFile(journal + ".tmp", "{\"moves\":[");  // cut short while it was written

    QVERIFY(fixture.StartCore());
    const QString aside = app + "/pending-moves-unreadable.json";
    if (reason.isEmpty()) {
      QCOMPARE(fixture.Dialogs.Shown().size(), 0);
      QVERIFY(!QFileInfo::exists(aside));
    } else {
      QCOMPARE(fixture.Dialogs.Shown().size(), 1);
      const QString message = fixture.Dialogs.Shown()[0].Text;
      QCOMPARE(message, QString::fromUtf8("The file \u201C%1\u201D could not be read %2. It was moved aside as \u201C%3\u201D.")
                            .arg(journal, reason, aside));
      QVERIFY(QFileInfo(aside).isSymLink() || QFileInfo::exists(aside));
    }
    QVERIFY(!QFileInfo(journal).exists() && !QFileInfo(journal).isSymLink());
    QVERIFY(!QFileInfo::exists(journal + ".tmp"));
    // The row and its copy were not touched.
    QCOMPARE(RowPlaces().value("Images 1"), QString("Pictures/Furniture/chair.jpg"));
    QCOMPARE(ReadFile(app + "/Pictures/Furniture/chair.jpg"), QByteArray("chair"));
    fixture.StopCore();
    fixture.Dialogs.Clear();
    QVERIFY(fixture.StartCore());
    QCOMPARE(fixture.Dialogs.Shown().size(), 0);
  }
};

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.value(1) == QLatin1String("--rename-child")) return RunChild(args);
  TestCategoryMove test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}

#include "tst_categorymove.moc"
