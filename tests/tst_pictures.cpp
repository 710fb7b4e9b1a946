// The project pictures: the resources folder beside bin/ (or, installed, in
// share/<program>), every picture loads from it with its size and kind, a loaded picture is kept and handed out again
// without reading the file, and a file that is missing or unreadable gives no
// picture until a good file is there.
#include <QtTest>

#include "common/ProjectPictures.h"
#include "toolkit/FolderItem.h"

using Getter = QImage (*)();
Q_DECLARE_METATYPE(Getter)

namespace {

// A folder of our own for the hook, with chosen files from the real one.
class PictureFolder {
public:
  PictureFolder() { ProjectPictures::SetResourcesFolder(dir_.path()); }
  ~PictureFolder() { ProjectPictures::SetResourcesFolder(QString()); }

  QString Path(const QString& file) const { return dir_.filePath(file); }
  // Copies `source` from the program's resources folder under the name `as`.
  bool Put(const QString& source, const QString& as) const {
    QFile::remove(Path(as));
    return QFile::copy(realFile(source), Path(as));
  }
  static QString realFile(const QString& file) {
    return toolkit::SpecialFolder::Resources().Child(file).NativePath();
  }

private:
  QTemporaryDir dir_;
};

} // namespace

class TestPictures : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void init() {
    ProjectPictures::SetResourcesFolder(QString());
    ProjectPictures::ForgetLoadedPictures();
  }

  void resourcesFolderIsBesideBin() {
    // The tests run from <build>/bin, the pictures lie in <build>/Resources.
    const QDir bin(QCoreApplication::applicationDirPath());
    QCOMPARE(bin.dirName(), QString("bin"));
    QCOMPARE(QFileInfo(toolkit::SpecialFolder::Resources().NativePath()).absoluteFilePath(),
             QFileInfo(bin.absoluteFilePath("../Resources")).absoluteFilePath());
  }

  // Where an executable finds its resources, by what lies around it: the
  // build's Resources beside bin/ first, else the installed share/<name>.
  void resourcesFolderOfAnExecutable_data() {
    QTest::addColumn<QStringList>("folders"); // made under the top folder
    QTest::addColumn<QStringList>("files");   // empty files made there
    QTest::addColumn<QString>("executable");  // relative to the top folder
    QTest::addColumn<QString>("expected");    // relative to the top folder
    const QStringList none;
    QTest::newRow("build folder") << QStringList{"bin", "Resources"} << none << "bin/stashwise" << "Resources";
    QTest::newRow("installed") << QStringList{"bin", "share/stashwise"} << none << "bin/stashwise"
                               << "share/stashwise";
    QTest::newRow("both: the build's wins") << QStringList{"bin", "Resources", "share/stashwise"} << none
                                            << "bin/stashwise" << "Resources";
    QTest::newRow("installed under another name") << QStringList{"bin", "share/stashwise"} << none << "bin/tool"
                                                  << "Resources";
    QTest::newRow("share without the program's folder") << QStringList{"bin", "share"} << none << "bin/stashwise"
                                                        << "Resources";
    QTest::newRow("share/<name> is a file") << QStringList{"bin", "share"} << QStringList{"share/stashwise"}
                                            << "bin/stashwise" << "Resources";
    QTest::newRow("Resources is a file") << QStringList{"bin", "share/stashwise"} << QStringList{"Resources"}
                                         << "bin/stashwise" << "share/stashwise";
    QTest::newRow("neither") << QStringList{"bin"} << none << "bin/stashwise" << "Resources";
  }

  void resourcesFolderOfAnExecutable() {
    QFETCH(QStringList, folders);
    QFETCH(QStringList, files);
    QFETCH(QString, executable);
    QFETCH(QString, expected);
    QTemporaryDir top;
    for (const QString& folder : folders) QVERIFY(QDir(top.path()).mkpath(folder));
    for (const QString& name : files) {
      QFile file(top.filePath(name));
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const toolkit::FolderItem found = toolkit::SpecialFolder::ResourcesOf(top.filePath(executable));
    QCOMPARE(QDir::cleanPath(found.NativePath()), QDir::cleanPath(top.filePath(expected)));
  }

  void everyPictureLoads_data() {
    QTest::addColumn<Getter>("getter");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    const auto row = [](const char* name, Getter g, const char* file, int w, int h) {
      QTest::newRow(name) << g << QString(file) << QSize(w, h);
    };
    using namespace ProjectPictures;
    row("picAdd", picAdd, "add.png", 32, 32);
    row("picDelete", picDelete, "delete.png", 32, 32);
    row("picDeleteDark", picDeleteDark, "deletedark.png", 22, 20);
    row("picDeleteLite", picDeleteLite, "deletelite.png", 22, 20);
    row("picAddDark", picAddDark, "adddark.png", 22, 20);
    row("picAddLite", picAddLite, "addlite.png", 22, 20);
    row("picColorSwatch", picColorSwatch, "color_swatch.png", 32, 32);
    row("picComment", picComment, "comment.png", 32, 32);
    row("picVcardEdit", picVcardEdit, "vcard_edit.png", 32, 32);
    row("picVcard", picVcard, "vcard.png", 32, 32);
    row("picMacCombo", picMacCombo, "picMacCombo.jpg", 16, 18);
    row("picWinCombo", picWinCombo, "picWinCombo.jpg", 16, 18);
    row("picDateEdit32", picDateEdit32, "date_edit_32.png", 32, 32);
    row("picBluePref", picBluePref, "blue_pref.png", 160, 40);
    row("picGreyPref", picGreyPref, "grey_pref.png", 160, 40);
    row("picOrangePref", picOrangePref, "orange_pref.png", 160, 40);
    row("picHighlight32", picHighlight32, "highlight_32.png", 32, 32);
    row("picGreenPref", picGreenPref, "green_pref.png", 160, 40);
    row("picUpdate", picUpdate, "update.png", 32, 32);
    row("picGroup16", picGroup16, "group_16.png", 16, 16);
    row("picGroup", picGroup, "group.png", 32, 32);
    row("picHomePage", picHomePage, "home_page.png", 32, 32);
    row("picKorvantaLogoVert", picKorvantaLogoVert, "korvanta_logo_vert.png", 71, 355);
    row("picCategories", picCategories, "categories.png", 16, 16);
    row("picFactory", picFactory, "factory.png", 16, 16);
    row("picLocationPin", picLocationPin, "location_pin.png", 16, 16);
    row("picUserDetective", picUserDetective, "user_detective.png", 16, 16);
    row("picDrop", picDrop, "drop.png", 16, 16);
    row("picServiceStatus", picServiceStatus, "service_status.png", 16, 16);
    row("picCashStack", picCashStack, "cash_stack.png", 32, 32);
  }

  void everyPictureLoads() {
    QFETCH(Getter, getter);
    QFETCH(QString, file);
    QFETCH(QSize, size);
    const QString name = QString::fromLatin1(QTest::currentDataTag());

    QCOMPARE(ProjectPictures::FileName(name), file);
    QCOMPARE(ProjectPictures::FileName(file), file);

    const QImage picture = getter();
    QVERIFY2(!picture.isNull(), qPrintable(file));
    QCOMPARE(picture.size(), size);
    // The file really is of the kind its name says.
    const QByteArray kind = file.endsWith(".jpg") ? "jpeg" : "png";
    QCOMPARE(QImageReader(PictureFolder::realFile(file)).format(), kind);

    // Asked again, by accessor, accessor name or file name: the kept picture.
    QCOMPARE(getter().cacheKey(), picture.cacheKey());
    QCOMPARE(ProjectPictures::Picture(name).cacheKey(), picture.cacheKey());
    QCOMPARE(ProjectPictures::Picture(file).cacheKey(), picture.cacheKey());
  }

  void namesAreTheThirtyInOrder() {
    const QStringList names = ProjectPictures::Names();
    QCOMPARE(names.size(), 30);
    QCOMPARE(names.first(), QString("picAdd"));
    QCOMPARE(names.last(), QString("picCashStack"));
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 30);
  }

  void unknownNamesGiveNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << QString();
    QTest::newRow("other file") << QString("nothing.png");
    QTest::newRow("case differs") << QString("ADD.PNG");
    QTest::newRow("path") << QString("../Resources/add.png");
  }

  void unknownNamesGiveNothing() {
    QFETCH(QString, name);
    QVERIFY(ProjectPictures::Picture(name).isNull());
    QVERIFY(ProjectPictures::FileName(name).isEmpty());
  }

  // Once loaded, the file is never read again: replacing or deleting it
  // changes nothing.
  void keptPictureSurvivesTheFile_data() {
    QTest::addColumn<bool>("deleteIt");
    QTest::newRow("replaced") << false;
    QTest::newRow("deleted") << true;
  }

  void keptPictureSurvivesTheFile() {
    QFETCH(bool, deleteIt);
    PictureFolder folder;
    QVERIFY(folder.Put("add.png", "add.png"));
    const QImage first = ProjectPictures::picAdd();
    QCOMPARE(first.size(), QSize(32, 32));

    if (deleteIt) QVERIFY(QFile::remove(folder.Path("add.png")));
    else QVERIFY(folder.Put("korvanta_logo_vert.png", "add.png"));

    const QImage again = ProjectPictures::picAdd();
    QCOMPARE(again.cacheKey(), first.cacheKey());
    QCOMPARE(again.size(), QSize(32, 32));
    QCOMPARE(ProjectPictures::Picture("add.png").cacheKey(), first.cacheKey());
  }

  // A file that does not load gives nothing and is tried again at every call,
  // so a good file placed later is picked up.
  void failedLoadIsRetried_data() {
    QTest::addColumn<QString>("broken");
    QTest::newRow("missing") << "missing";
    QTest::newRow("not a picture") << "text";
    QTest::newRow("a folder") << "folder";
  }

  void failedLoadIsRetried() {
    QFETCH(QString, broken);
    PictureFolder folder;
    const QString path = folder.Path("add.png");
    if (broken == "text") {
      QFile f(path);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("this is no picture\n");
    } else if (broken == "folder") {
      QVERIFY(QDir().mkdir(path));
    }
    // Every other picture still loads from the same folder.
    QVERIFY(folder.Put("delete.png", "delete.png"));
    QVERIFY(!ProjectPictures::picDelete().isNull());

    QVERIFY(ProjectPictures::picAdd().isNull());
    QVERIFY(ProjectPictures::picAdd().isNull());

    if (broken == "folder") QVERIFY(QDir().rmdir(path));
    QVERIFY(folder.Put("add.png", "add.png"));
    const QImage loaded = ProjectPictures::picAdd();
    QCOMPARE(loaded.size(), QSize(32, 32));
    QCOMPARE(ProjectPictures::picAdd().cacheKey(), loaded.cacheKey());
  }

  // The folder is looked for at every load that is still needed; a kept
  // picture does not follow a change of folder.
  void folderIsLookedUpForEachLoad() {
    {
      PictureFolder empty;
      QVERIFY(ProjectPictures::picVcard().isNull());
    }
    PictureFolder filled;
    QVERIFY(filled.Put("vcard.png", "vcard.png"));
    const QImage vcard = ProjectPictures::picVcard();
    QVERIFY(!vcard.isNull());
    ProjectPictures::SetResourcesFolder(filled.Path("no such folder"));
    QCOMPARE(ProjectPictures::picVcard().cacheKey(), vcard.cacheKey());
    QVERIFY(ProjectPictures::picGroup().isNull());
  }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
