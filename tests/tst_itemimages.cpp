// The Images tab as a user meets it: choosing an item shows its default
// picture on the General tab and in the form, its pictures as thumbnails in
// the order added; clicking a thumbnail fills the form; double-clicking a
// picture opens its stored copy, or says which part of its place is missing;
// adding a picture file, saving it (as the default when ticked) and deleting
// it.
#include <QtTest>

#include "ItemWindow.h"
#include "TestSupport.h"
#include "common/ProjectPictures.h"
#include "db/UserPrefs.h"
#include "items/ItemEditorState.h"
#include "media/PicturesState.h"
#include "media/PictureRoutines.h"

using namespace itemtests;
using testsupport::AppFixture;
using Kind = toolkit::DialogRecord::Kind;

namespace {

// A picture with a dark frame on a light ground, so that where it was drawn
// can be told by its pixels.
QImage Framed(int w, int h, QColor ground) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(ground);
  QPainter p(&image);
  p.setPen(QPen(Qt::black, 2));
  p.drawRect(1, 1, w - 3, h - 3);
  return image;
}

// Stores a picture of an item as the program stores it: fitted to the
// preview, as JPEG. Returns its ID.
QString AddPicture(const QString& itemID, const QString& name, const QString& notes, const QString& file,
                   const QImage& picture, const QString& folder = QStringLiteral("Furniture")) {
  toolkit::DatabaseRecord r;
  r.Column("ItemID", itemID);
  r.Column("ImageName", name);
  r.Column("ImageComments", notes);
  r.Column("ImageFileName", file);
  r.Column("ImageFolderName", folder);
  r.BlobColumn("ImageFile", PictureToJPEG(ScalePictureToFit(picture, 347, 223)));
  if (!mod_DB::qelmar->InsertRecord("Images", r) || !mod_DB::qelmar->Commit()) return {};
  return QString::number(mod_DB::qelmar->LastRowID());
}

// Writes a picture file of that size outside the program's folders.
QString PictureFile(const QTemporaryDir& dir, const QString& name, int w, int h, QColor ground = QColor(250, 230, 120)) {
  const QString path = dir.filePath(name);
  Framed(w, h, ground).save(path);
  return path;
}

QString ItemID(const QString& name) { return Scalar("SELECT ID FROM Items WHERE ItemName = ?", {name}); }

bool Near(QRgb a, QColor b) {
  const QColor c(a);
  return qAbs(c.red() - b.red()) < 40 && qAbs(c.green() - b.green()) < 40 && qAbs(c.blue() - b.blue()) < 40;
}

} // namespace

class TestItemImages : public QObject {
  Q_OBJECT
  std::unique_ptr<AppFixture> fx;
  qelmar_Window* w = nullptr;
  QString clock, vase, lamp;  // the IDs of the chair's three pictures

  // "Rocking chair" with three pictures, the vase its default; "Bare stool"
  // with none.
  void AddChairAndStool() {
    AddItem("Rocking chair \"Oma's\"", {{"Category", "Furniture"}, {"Location", "Kitchen"}});
    AddItem("Bare stool", {{"Category", "Furniture"}});
    const QString chair = ItemID("Rocking chair \"Oma's\"");
    clock = AddPicture(chair, "Grandfather clock – front", "Bought in Köln, 1987", "clock front.jpg",
                       Framed(694, 200, QColor(250, 230, 120)));
    vase = AddPicture(chair, "Mom's vase", "Blue glaze,\nchipped rim", "vase.png", Framed(300, 600, QColor(150, 200, 250)));
    lamp = AddPicture(chair, "Lamp", "", "lamp.gif", Framed(200, 200, QColor(180, 240, 180)));
    Exec("UPDATE Items SET DefaultImageId = ? WHERE ID = ?", {vase, chair});
  }

  void Choose(const QString& itemName) {
    w->RefreshInventoryList(false);
    ClickRow(w->InventoryList_Listbox(), RowWithText(w->InventoryList_Listbox(), itemName, 1));
  }

  void ShowImagesTab() {
    w->ItemEditor_TabPanel()->SetValue(3);
    QApplication::processEvents();
  }

  void ClickThumb(int column) {
    toolkit::ListBox* thumbs = w->lbThumbs();
    QTest::mouseClick(thumbs->viewport(), Qt::LeftButton, {}, thumbs->CellBounds(0, column).center());
  }

  // Puts the copy of a stored picture or document where the program keeps it.
  QString PutCopy(const QString& top, const QString& folder, const QString& file) {
    const QString dir = fx->Home.AppFolder() + "/" + top + "/" + folder;
    QDir().mkpath(dir);
    QFile f(dir + "/" + file);
    f.open(QIODevice::WriteOnly);
    f.write("copy");
    return QFileInfo(f).absoluteFilePath();
  }

private Q_SLOTS:
  void init() {
    fx = std::make_unique<AppFixture>();
    QVERIFY(fx->StartCore());
    w = OpenWindow();
    w->resize(1200, 800);
  }
  void cleanup() {
    fx.reset();
    w = nullptr;
  }

  // ---- the gallery -------------------------------------------------------------------

  void threePicturesInTheOrderAdded() {
    AddChairAndStool();
    Choose("Rocking chair \"Oma's\"");
    ShowImagesTab();
    toolkit::ListBox* thumbs = w->lbThumbs();
    QCOMPARE(thumbs->ListCount(), 1);
    QCOMPARE(thumbs->ColumnCount(), 3);
    QCOMPARE(thumbs->width(), w->ItemEditor_TabPanel()->width() - 16);
    const QStringList ids{clock, vase, lamp};
    for (int c = 0; c < 3; ++c) {
      QCOMPARE(thumbs->ColumnWidth(c), 100);
      QCOMPARE(thumbs->CellTag(0, c).toString(), ids[c]);
    }
    QCOMPARE(w->Pictures().ThumbnailData.size(), 3);
    QCOMPARE(thumbs->RowHeight(), 100);
    QVERIFY(fx->Dialogs.Shown().isEmpty());
    ClickThumb(0);
    testsupport::SaveScreen(w->ItemEditor_TabPanel(), "itemimages-gallery");
  }

  // Clicking a thumbnail fills the form; only the default picture ticks the box.
  void clickingAThumbnailFillsTheForm_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("isDefault");
    QTest::addColumn<QSize>("preview");
    QTest::newRow("first, wide") << 0 << "Grandfather clock – front" << "Bought in Köln, 1987" << "clock front.jpg" << false
                                 << QSize(347, 100);
    QTest::newRow("second, the default") << 1 << "Mom's vase" << "Blue glaze,\nchipped rim" << "vase.png" << true
                                         << QSize(112, 223);
    QTest::newRow("third, square, no notes") << 2 << "Lamp" << "" << "lamp.gif" << false << QSize(223, 223);
  }
  void clickingAThumbnailFillsTheForm() {
    QFETCH(int, column);
    AddChairAndStool();
    Choose("Rocking chair \"Oma's\"");
    ShowImagesTab();
    w->pbSaveImage()->setEnabled(false);
    ClickThumb(column);
    QTEST(w->tfImageName()->Text(), "name");
    QTEST(w->taImageNotes()->Text(), "notes");
    QTEST(w->lblImageFileName()->Text(), "file");
    QTEST(w->chkDefaultImage()->Value(), "isDefault");
    QCOMPARE(w->Pictures().CurrentImageID, w->lbThumbs()->CellTag(0, column).toString());
    // The stored picture is shown as stored: it was fitted when it was saved.
    QTEST(w->cvImagePreview()->Backdrop().size(), "preview");
    QVERIFY(w->pbSaveImage()->isEnabled());
  }

  // The default picture on the General tab and in the form, fitted to each.
  void defaultPictureShownWhenChosen() {
    AddChairAndStool();
    Choose("Rocking chair \"Oma's\"");
    QCOMPARE(w->ItemEditor().DefaultImageID, vase);
    QCOMPARE(w->Pictures().CurrentImageID, vase);
    QCOMPARE(w->cvDefaultImage()->Backdrop().size(), QSize(86, 171));
    QCOMPARE(w->cvImagePreview()->Backdrop().size(), QSize(112, 223));
    QCOMPARE(w->tfImageName()->Text(), QString("Mom's vase"));
    QCOMPARE(w->lblImageFileName()->Text(), QString("vase.png"));
    QVERIFY(w->chkDefaultImage()->Value());
    QImage general = testsupport::SaveScreen(w->ItemEditor_TabPanel(), "itemimages-general-default");
    // The picture's light blue ground shows at the canvas's place on the tab.
    const QPoint inside = w->cvDefaultImage()->mapTo(w->ItemEditor_TabPanel(), QPoint(43, 85));
    QVERIFY(Near(general.pixel(inside), QColor(150, 200, 250)));
  }

  // Moving from an item with a default picture to one without empties the
  // form, the preview and the General tab's picture.
  void anItemWithoutPicturesShowsNone() {
    AddChairAndStool();
    Choose("Rocking chair \"Oma's\"");
    Choose("Bare stool");
    QCOMPARE(w->lbThumbs()->ListCount(), 1);
    QCOMPARE(w->lbThumbs()->ColumnCount(), 0);
    QVERIFY(w->Pictures().ThumbnailData.isEmpty());
    QVERIFY(w->Pictures().CurrentImageID.isEmpty());
    QVERIFY(w->ItemEditor().DefaultImageID.isEmpty());
    QVERIFY(w->cvImagePreview()->Backdrop().isNull());
    QVERIFY(w->cvDefaultImage()->Backdrop().isNull());
    QCOMPARE(w->tfImageName()->Text(), QString());
    QCOMPARE(w->taImageNotes()->Text(), QString());
    QCOMPARE(w->lblImageFileName()->Text(), QString());
    QVERIFY(!w->chkDefaultImage()->Value());
    QVERIFY(fx->Dialogs.Shown().isEmpty());
  }

  void aDefaultThatIsGoneShowsNothingAndSaysNothing() {
    AddChairAndStool();
    Exec("DELETE FROM Images WHERE ID = ?", {vase});
    Choose("Rocking chair \"Oma's\"");
    QCOMPARE(w->ItemEditor().DefaultImageID, vase);
    QVERIFY(w->Pictures().CurrentImageID.isEmpty());
    QVERIFY(w->cvDefaultImage()->Backdrop().isNull());
    QVERIFY(!w->chkDefaultImage()->Value());
    QCOMPARE(w->lbThumbs()->ColumnCount(), 2);
    QVERIFY(fx->Dialogs.Shown().isEmpty());
  }

  void aFailedDefaultQueryIsReported() {
    AddChairAndStool();
    Exec("ALTER TABLE Images RENAME TO OldImages");
    Choose("Rocking chair \"Oma's\"");
    QCOMPARE(fx->Dialogs.MessageTexts(), QStringList{"Database Error: 1\nno such table: Images\n\n"});
    // The strip's query fails silently and leaves one empty row.
    QCOMPARE(w->lbThumbs()->ListCount(), 1);
    QVERIFY(w->Pictures().ThumbnailData.isEmpty());
  }

  // Choosing a navigation entry empties the tab and hides the strip.
  void navigationEmptiesTheTab() {
    AddChairAndStool();
    Choose("Rocking chair \"Oma's\"");
    w->Pictures().ChosenImagePath = "/tmp/somewhere.jpg";
    w->GetInventoryMenuSelection();
    QCOMPARE(w->lbThumbs()->width(), 0);
    QCOMPARE(w->lbThumbs()->ListCount(), 0);
    QVERIFY(w->Pictures().CurrentImageID.isEmpty());
    QVERIFY(w->Pictures().ChosenImagePath.isEmpty());
    QVERIFY(w->ItemEditor().DefaultImageID.isEmpty());
    QVERIFY(w->cvImagePreview()->Backdrop().isNull());
    QCOMPARE(w->tfImageName()->Text(), QString());
  }

  // Each thumbnail is drawn at its cell's top-left, not centred; a thumbnail
  // whose bytes do not decode leaves its cell blank and the paint goes on.
  void thumbnailsDrawnAtTheirCellsCorner() {
    AddChairAndStool();
    toolkit::DatabaseRecord r;
    r.Column("ItemID", ItemID("Rocking chair \"Oma's\""));
    r.BlobColumn("ImageFile", QByteArray("not a picture"));
    QVERIFY(mod_DB::qelmar->InsertRecord("Images", r));
    QVERIFY(mod_DB::qelmar->Commit());
    Choose("Rocking chair \"Oma's\"");
    ShowImagesTab();
    ClickThumb(0);
    const QImage strip = w->lbThumbs()->viewport()->grab().toImage();
    const QRect wide = w->lbThumbs()->CellBounds(0, 0), tall = w->lbThumbs()->CellBounds(0, 1);
    // The wide clock picture (100 x 29) fills the top of its cell; below it the cell is white.
    QVERIFY(Near(strip.pixel(wide.left() + 50, wide.top() + 14), QColor(250, 230, 120)));
    QVERIFY(Near(strip.pixel(wide.left() + 50, wide.top() + 60), Qt::white));
    // The tall vase (50 x 100) stands at the left of its cell.
    QVERIFY(Near(strip.pixel(tall.left() + 25, tall.top() + 50), QColor(150, 200, 250)));
    QVERIFY(Near(strip.pixel(tall.left() + 75, tall.top() + 50), Qt::white));
    QCOMPARE(w->lbThumbs()->ColumnCount(), 4);
    // The fourth cell, whose bytes are no picture, stays blank.
    const QRect broken = w->lbThumbs()->CellBounds(0, 3);
    QVERIFY(Near(strip.pixel(broken.left() + 50, broken.top() + 50), Qt::white));
  }

  // Each thumbnail is wholly in sight above the strip's scroll bar: the band
  // at the foot of the picture shows in the strip, the picture's ground
  // above it, and nothing of it is drawn where the bar begins.
  void thumbnailsWhollyInSight_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("square") << QSize(400, 400);
    QTest::newRow("tall") << QSize(300, 600);
    QTest::newRow("wide") << QSize(600, 300);
  }
  void thumbnailsWhollyInSight() {
    QFETCH(QSize, size);
    const QColor ground(250, 230, 120), foot(40, 60, 200);
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(ground);
    QPainter(&picture).fillRect(0, size.height() * 90 / 100, size.width(), size.height(), foot);
    AddItem("Banded box", {{"Category", "Furniture"}});
    QVERIFY(!AddPicture(ItemID("Banded box"), "Box", "", "box.png", picture).isEmpty());
    Choose("Banded box");
    ShowImagesTab();
    toolkit::ListBox* thumbs = w->lbThumbs();
    const QImage strip = thumbs->viewport()->grab().toImage();
    const int inSight = thumbs->viewport()->height();
    QVERIFY2(inSight < thumbs->RowHeight(), "the scroll bar takes the foot of the row");
    // The thumbnail's own height: the rows from the top that are not white.
    const QRect cell = thumbs->CellBounds(0, 0);
    int height = 0;
    while (height < inSight && !Near(strip.pixel(cell.left() + 20, cell.top() + height), Qt::white)) ++height;
    QVERIFY2(height > 10, qPrintable(QString::number(height)));
    QVERIFY(Near(strip.pixel(cell.left() + 20, cell.top() + 2), ground));
    QVERIFY2(Near(strip.pixel(cell.left() + 20, cell.top() + height - 2), foot), qPrintable(QString::number(height)));
    // Wide pictures are as wide as the cell, the others as high as the sight.
    if (size.width() >= size.height() * 100 / inSight)
      QVERIFY(Near(strip.pixel(cell.left() + 97, cell.top() + 2), ground));
    else
      QCOMPARE(height, inSight);
    testsupport::SaveScreen(w->ItemEditor_TabPanel(), "itemimages-thumbnail-" + QString(QTest::currentDataTag()).replace(' ', '-'));
  }

  // ---- opening stored copies ----------------------------------------------------------------

  void openingAStoredCopy_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("folder");     // stored folder name
    QTest::addColumn<QString>("file");       // stored file name
    QTest::addColumn<QString>("removed");    // what is taken away before opening: "", "top", "folder", "file"
    QTest::addColumn<QString>("message");    // %1 stands for the expected file's path; empty: opened
    QTest::newRow("document present") << "Document" << "Furniture" << "O'Brien receipt.pdf" << "" << "";
    QTest::newRow("kind in lower case") << "document" << "Furniture" << "manual.pdf" << "" << "";
    QTest::newRow("picture present") << "Image" << "Küche & Bad" << "vase 2.png" << "" << "";
    QTest::newRow("category folder removed") << "Document" << "Furniture" << "manual.pdf" << "folder"
                                             << "The Furniture folder does not exist";
    QTest::newRow("no Pictures folder") << "Image" << "Furniture" << "vase.png" << "top"
                                        << "The Pictures folder does not exist";
    QTest::newRow("file removed") << "Document" << "Furniture" << "manual.pdf" << "file"
                                  << "The file cannot be found in the expected location.\n\nExpected location: %1";
    QTest::newRow("folder name leading out") << "Document" << ".." << "vodu.kvd" << ""
                                             << "The .. folder does not exist";
    QTest::newRow("file name leading out") << "Document" << "Furniture" << "../../vodu.kvd" << ""
                                           << "The file or folder cannot be found in the expected location.\n\n"
                                              "Expected location: %1";
  }
  void openingAStoredCopy() {
    QFETCH(QString, kind);
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(QString, removed);
    QFETCH(QString, message);
    const bool document = kind.compare("Document", Qt::CaseInsensitive) == 0;
    const QString top = document ? "Documents" : "Pictures";
    QString id;
    if (document) {
      Exec("INSERT INTO Documents (ItemID, DocumentFileName, DocumentFolderName) VALUES ('1', ?, ?)", {file, folder});
      id = Scalar("SELECT max(ID) FROM Documents");
    } else {
      id = AddPicture("1", "Vase", "", file, Framed(40, 40, Qt::white), folder);
    }
    // Names that lead out of their folder get no copy: there is none to find.
    const bool leadsOut = folder == ".." || file.contains('/');
    QDir().mkpath(fx->Home.AppFolder() + "/" + top + "/Furniture");
    const QString path = leadsOut ? fx->Home.AppFolder() + "/" + top + "/" + folder + "/" + file : PutCopy(top, folder, file);
    if (removed == "file") QFile::remove(path);
    if (removed == "folder") QDir(fx->Home.AppFolder() + "/" + top + "/" + folder).removeRecursively();
    if (removed == "top") QDir(fx->Home.AppFolder() + "/" + top).removeRecursively();

    w->OpenFileInDefaultApp(kind, id);
    const QList<toolkit::DialogRecord> shown = fx->Dialogs.Shown();
    QCOMPARE(shown.size(), 1);
    if (message.isEmpty()) {
      QCOMPARE(shown[0].What, Kind::OpenDocument);
      QCOMPARE(QFileInfo(shown[0].Text).canonicalFilePath(), QFileInfo(path).canonicalFilePath());
    } else {
      QCOMPARE(shown[0].What, Kind::MessageBox);
      QCOMPARE(shown[0].Text, message.arg(path));
    }
  }

  // A category folder or a copy that is a link leading out of the
  // application folder is not opened.
  void linksLeadingOutAreNotOpened() {
    QTemporaryDir elsewhere;
    QFile secret(elsewhere.filePath("secret.pdf"));
    QVERIFY(secret.open(QIODevice::WriteOnly));
    secret.close();
    QDir().mkpath(fx->Home.AppFolder() + "/Documents/Real");
    QVERIFY(QFile::link(elsewhere.path(), fx->Home.AppFolder() + "/Documents/Linked"));
    QVERIFY(QFile::link(secret.fileName(), fx->Home.AppFolder() + "/Documents/Real/secret.pdf"));
    Exec("INSERT INTO Documents (ItemID, DocumentFileName, DocumentFolderName) VALUES ('1', 'secret.pdf', 'Linked')");
    Exec("INSERT INTO Documents (ItemID, DocumentFileName, DocumentFolderName) VALUES ('1', 'secret.pdf', 'Real')");
    const QStringList ids = testsupport::Column("SELECT ID FROM Documents ORDER BY ID");
    w->OpenFileInDefaultApp("Document", ids[0]);
    w->OpenFileInDefaultApp("Document", ids[1]);
    QCOMPARE(fx->Dialogs.MessageTexts(),
             (QStringList{"The Linked folder does not exist",
                          "The file or folder cannot be found in the expected location.\n\nExpected location: " +
                              fx->Home.AppFolder() + "/Documents/Real/secret.pdf"}));
    QCOMPARE(fx->Dialogs.Shown().size(), 2);
  }

  // Nothing shown, or an ID without a row: one message, nothing opened.
  void openingWithoutARow_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("where");
    QTest::newRow("empty picture ID") << "Image" << "" << "/Pictures";
    QTest::newRow("document gone") << "Document" << "42" << "/Documents";
    QTest::newRow("unknown kind") << "Receipt" << "1" << "";
  }
  void openingWithoutARow() {
    QFETCH(QString, kind);
    QFETCH(QString, id);
    QFETCH(QString, where);
    w->OpenFileInDefaultApp(kind, id);
    QCOMPARE(fx->Dialogs.MessageTexts(),
             QStringList{"The file or folder cannot be found in the expected location.\n\nExpected location: " +
                         fx->Home.AppFolder() + where});
    QCOMPARE(fx->Dialogs.Shown().size(), 1);
  }

  // Double-clicking the preview or the General tab's picture opens the copy
  // of the picture each shows.
  void doubleClickOpensThePicture() {
    AddChairAndStool();
    const QString vaseCopy = PutCopy("Pictures", "Furniture", "vase.png");
    const QString lampCopy = PutCopy("Pictures", "Furniture", "lamp.gif");
    Choose("Rocking chair \"Oma's\"");
    QTest::mouseDClick(w->cvDefaultImage(), Qt::LeftButton, {}, QPoint(20, 20));
    ShowImagesTab();
    ClickThumb(2);
    QTest::mouseDClick(w->cvImagePreview(), Qt::LeftButton, {}, QPoint(20, 20));
    const QList<toolkit::DialogRecord> shown = fx->Dialogs.Shown();
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0].What, Kind::OpenDocument);
    QCOMPARE(shown[0].Text, vaseCopy);
    QCOMPARE(shown[1].Text, lampCopy);
  }

  // ---- adding, saving and deleting ----------------------------------------------------------

  void Press(toolkit::Canvas* button) {
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5));
  }

  // The user picks `path` with the add button.
  void AddFile(const QString& path) {
    fx->Dialogs.AnswerPath(path);
    Press(w->cvAddImage());
  }

  void SaveForm() { QTest::mouseClick(w->pbSaveImage(), Qt::LeftButton); }

  QString Pictures(const QString& rest) const { return fx->Home.AppFolder() + "/Pictures/" + rest; }

  void newPictureSavedThenUpdated() {
    AddChairAndStool();
    Exec("DELETE FROM Images");
    Exec("UPDATE Items SET DefaultImageId = ''");
    Choose("Rocking chair \"Oma's\"");
    ShowImagesTab();
    QTemporaryDir outside;
    AddFile(PictureFile(outside, "vase.png", 694, 200));
    QCOMPARE(fx->Dialogs.Shown().last().What, Kind::OpenFile);
    QCOMPARE(fx->Dialogs.Shown().last().Buttons.value(0), toolkit::DialogFilter(PictureFileTypeFilter()));
    QCOMPARE(w->lblImageFileName()->Text(), QString("vase.png"));
    QCOMPARE(w->cvImagePreview()->Backdrop().size(), QSize(347, 100));
    QVERIFY(w->pbSaveImage()->isEnabled());
    TypeInto(w->tfImageName(), " Mom's vase ");
    w->taImageNotes()->SetText("Blue glaze – from Zoë");
    SaveForm();

    const QString id = Scalar("SELECT ID FROM Images");
    QCOMPARE(Scalar("SELECT count(*) FROM Images"), QString("1"));
    QCOMPARE(Scalar("SELECT ItemID || '|' || ImageName || '|' || ImageComments || '|' || ImageFolderName || '|' || "
                    "ImageFileName FROM Images"),
             ItemID("Rocking chair \"Oma's\"") + "|Mom's vase|Blue glaze – from Zoë|Furniture|vase.png");
    toolkit::RecordSet rs = mod_DB::qelmar->SQLSelect("SELECT ImageFile FROM Images");
    QCOMPARE(PictureFromData(rs.Field("ImageFile").BlobValue()).size(), QSize(347, 100));
    QVERIFY(QFileInfo(Pictures("Furniture/vase.png")).isFile());
    QCOMPARE(w->Pictures().CurrentImageID, id);
    QCOMPARE(w->lbThumbs()->ColumnCount(), 1);
    QCOMPARE(w->lbThumbs()->CellTag(0, 0).toString(), id);
    QVERIFY(fx->Dialogs.MessageTexts().isEmpty());

    // Saving again updates the same row.
    w->taImageNotes()->SetText("Chipped rim");
    SaveForm();
    QCOMPARE(Scalar("SELECT count(*) FROM Images"), QString("1"));
    QCOMPARE(Scalar("SELECT ImageName || '|' || ImageComments FROM Images"), QString("Mom's vase|Chipped rim"));
    // The name shows as stored when its thumbnail is clicked again.
    w->tfImageName()->SetText(QString());
    ClickThumb(0);
    QCOMPARE(w->tfImageName()->Text(), QString("Mom's vase"));
    QCOMPARE(QDir(Pictures("Furniture")).entryList(QDir::Files), QStringList{"vase.png"});
  }

  // A new picture saved with "Default image" ticked becomes the item's
  // default everywhere; deleting it after the confirmation clears that again.
  void defaultSavedThenDeleted() {
    AddChairAndStool();
    Choose("Bare stool");
    ShowImagesTab();
    QTemporaryDir outside;
    AddFile(PictureFile(outside, "stool.jpg", 300, 600, QColor(150, 200, 250)));
    w->chkDefaultImage()->SetValue(true);
    SaveForm();
    const QString id = Scalar("SELECT max(ID) FROM Images");
    const QString stool = ItemID("Bare stool");
    QCOMPARE(Scalar("SELECT DefaultImageId FROM Items WHERE ID = ?", {stool}), id);
    QCOMPARE(w->InventoryList_Listbox()->Cell(w->InventoryList_SelectedRow_Integer, 14), id);
    QCOMPARE(w->ItemEditor().DefaultImageID, id);
    QCOMPARE(w->cvDefaultImage()->Backdrop().size(), QSize(86, 171));
    QVERIFY(w->chkDefaultImage()->Value());

    fx->Dialogs.AnswerButton(toolkit::MessageDialog::Button::Action);
    Press(w->cvDeleteImage());
    const toolkit::DialogRecord asked = fx->Dialogs.Shown().last();
    QCOMPARE(asked.Title, QString("Confirm Delete"));
    QCOMPARE(asked.Text, QString("Are you sure you want to delete the selected image?"));
    QCOMPARE(Scalar("SELECT count(*) FROM Images WHERE ID = ?", {id}), QString("0"));
    QCOMPARE(Scalar("SELECT DefaultImageId FROM Items WHERE ID = ?", {stool}), QString());
    QCOMPARE(w->InventoryList_Listbox()->Cell(w->InventoryList_SelectedRow_Integer, 14), QString());
    QVERIFY(w->ItemEditor().DefaultImageID.isEmpty());
    QVERIFY(w->Pictures().CurrentImageID.isEmpty());
    QVERIFY(w->cvDefaultImage()->Backdrop().isNull());
    QVERIFY(w->cvImagePreview()->Backdrop().isNull());
    QCOMPARE(w->lbThumbs()->ColumnCount(), 0);
    QVERIFY(!w->pbSaveImage()->isEnabled());
    // The copy stays.
    QVERIFY(QFileInfo(Pictures("Furniture/stool.jpg")).isFile());
  }

  // Deleting another picture shows the default again, with Save disabled;
  // cancelling deletes nothing; unticking the default and saving keeps it.
  void deletingAnotherPictureShowsTheDefault() {
    AddChairAndStool();
    Choose("Rocking chair \"Oma's\"");
    ShowImagesTab();
    ClickThumb(1);
    w->chkDefaultImage()->SetValue(false);
    SaveForm();
    QCOMPARE(Scalar("SELECT DefaultImageId FROM Items WHERE ID = ?", {ItemID("Rocking chair \"Oma's\"")}), vase);
    ClickThumb(0);
    fx->Dialogs.AnswerButton(toolkit::MessageDialog::Button::Cancel);
    Press(w->cvDeleteImage());
    QCOMPARE(Scalar("SELECT count(*) FROM Images"), QString("3"));
    fx->Dialogs.AnswerButton(toolkit::MessageDialog::Button::Action);
    Press(w->cvDeleteImage());
    QCOMPARE(Scalar("SELECT count(*) FROM Images"), QString("2"));
    QCOMPARE(w->Pictures().CurrentImageID, vase);
    QCOMPARE(w->tfImageName()->Text(), QString("Mom's vase"));
    QVERIFY(w->chkDefaultImage()->Value());
    QVERIFY(!w->pbSaveImage()->isEnabled());
    QCOMPARE(w->lbThumbs()->ColumnCount(), 2);
    QCOMPARE(fx->Dialogs.MessageTexts(), (QStringList{"Are you sure you want to delete the selected image?",
                                                      "Are you sure you want to delete the selected image?"}));
  }

  // What Save and Delete say when there is nothing to act on, or when the
  // chosen file went away; nothing is stored in either case.
  void nothingToSaveOrDelete_data() {
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message");
    QTest::newRow("save on an empty form") << "empty" << "save" << "Nothing was selected to save.";
    QTest::newRow("delete on an empty form") << "empty" << "delete" << "Nothing was chosen to delete.";
    QTest::newRow("delete of a file not saved yet") << "chosen" << "delete" << "Nothing was chosen to delete.";
    QTest::newRow("save of a file moved away") << "moved" << "save"
                                               << "Could not locate file.  Image was not imported. not exist";
    QTest::newRow("save after moving to an item without pictures") << "other item" << "save"
                                                                    << "Nothing was selected to save.";
  }
  void nothingToSaveOrDelete() {
    QFETCH(QString, situation);
    QFETCH(QString, button);
    QFETCH(QString, message);
    AddChairAndStool();
    Choose(situation == "other item" ? "Rocking chair \"Oma's\"" : "Bare stool");
    if (situation == "other item") Choose("Bare stool");
    ShowImagesTab();
    QTemporaryDir outside;
    if (situation == "chosen" || situation == "moved") {
      const QString file = PictureFile(outside, "plate.png", 50, 50);
      AddFile(file);
      w->chkDefaultImage()->SetValue(true);
      if (situation == "moved") QFile::rename(file, outside.filePath("elsewhere.png"));
    }
    fx->Dialogs.Clear();
    if (button == "save") SaveForm();
    else Press(w->cvDeleteImage());
    QCOMPARE(fx->Dialogs.MessageTexts(), QStringList{message});
    QCOMPARE(Scalar("SELECT count(*) FROM Images"), QString("3"));
    QCOMPARE(Scalar("SELECT DefaultImageId FROM Items WHERE ID = ?", {ItemID("Bare stool")}), QString());
    QVERIFY(!QDir(Pictures("Furniture")).exists() || QDir(Pictures("Furniture")).isEmpty());
  }

  // A chosen file that does not open as a picture changes nothing and says so.
  void aFileThatIsNoPicture() {
    AddChairAndStool();
    Choose("Bare stool");
    ShowImagesTab();
    QTemporaryDir outside;
    QFile text(outside.filePath("notes.jpg"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("Mom's vase: bought 1987");
    text.close();
    AddFile(text.fileName());
    QCOMPARE(fx->Dialogs.MessageTexts(), QStringList{"\"notes.jpg\" could not be opened as a picture."});
    QCOMPARE(w->lblImageFileName()->Text(), QString());
    QVERIFY(w->Pictures().ChosenImagePath.isEmpty());
    QVERIFY(w->cvImagePreview()->Backdrop().isNull());
    // A cancelled dialog changes nothing and says nothing.
    fx->Dialogs.Clear();
    Press(w->cvAddImage());
    QCOMPARE(fx->Dialogs.MessageTexts(), QStringList());
  }

  // The copy keeps an existing file of the same name and takes a name of its
  // own, which the row records; a category that is no single folder name
  // still leads into a folder inside "Pictures".
  void copiesGoInsidePicturesUnderAFreeName_data() {
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("folder");
    QTest::newRow("plain") << "Furniture" << "Furniture";
    QTest::newRow("path separators") << "../Tools/Garden" << ".._Tools_Garden";
    QTest::newRow("parent") << ".." << "_..";
    QTest::newRow("blanks") << "   " << "_   ";
    QTest::newRow("beyond ASCII") << "Küche & Bad" << "Küche & Bad";
  }
  void copiesGoInsidePicturesUnderAFreeName() {
    QFETCH(QString, category);
    QFETCH(QString, folder);
    AddChairAndStool();
    Choose("Bare stool");
    ShowImagesTab();
    QDir().mkpath(Pictures(folder));
    QFile older(Pictures(folder + "/plate.png"));
    QVERIFY(older.open(QIODevice::WriteOnly));
    older.write("older file");
    older.close();
    w->cbx_ItemCategory()->SetText(category);
    QTemporaryDir outside;
    AddFile(PictureFile(outside, "plate.png", 60, 40));
    SaveForm();
    QCOMPARE(Scalar("SELECT ImageFolderName || '|' || ImageFileName FROM Images WHERE ID = ?", {w->Pictures().CurrentImageID}),
             folder + "|plate 2.png");
    QCOMPARE(w->lblImageFileName()->Text(), QString("plate 2.png"));
    QVERIFY(QFileInfo(Pictures(folder + "/plate 2.png")).isFile());
    QFile kept(Pictures(folder + "/plate.png"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("older file"));
    // Nothing was written beside the application folder.
    QCOMPARE(QDir(fx->Home.DataHome()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"com.korvanta.stashwise"});
    QVERIFY(fx->Dialogs.MessageTexts().isEmpty());
  }

  // A failed insert stores nothing and leaves no copy; a failed change of the
  // default keeps the saved picture but not the default.
  void failuresAreReportedAndRolledBack() {
    AddChairAndStool();
    Choose("Bare stool");
    ShowImagesTab();
    Exec("CREATE TRIGGER refuse BEFORE INSERT ON Images BEGIN SELECT RAISE(ABORT, 'no room'); END");
    QTemporaryDir outside;
    AddFile(PictureFile(outside, "plate.png", 60, 40));
    SaveForm();
    QCOMPARE(fx->Dialogs.MessageTexts(), QStringList{"Database Error: 19\nno room\n\n"});
    QCOMPARE(Scalar("SELECT count(*) FROM Images"), QString("3"));
    QVERIFY(!QFileInfo::exists(Pictures("Furniture/plate.png")));
    QVERIFY(w->Pictures().CurrentImageID.isEmpty());

    Exec("DROP TRIGGER refuse");
    Exec("CREATE TRIGGER keep BEFORE UPDATE OF DefaultImageId ON Items BEGIN SELECT RAISE(ABORT, 'locked'); END");
    fx->Dialogs.Clear();
    w->chkDefaultImage()->SetValue(true);
    SaveForm();
    QCOMPARE(fx->Dialogs.MessageTexts(), QStringList{"Database Error: 19\nlocked\n\n"});
    QCOMPARE(Scalar("SELECT count(*) FROM Images"), QString("4"));
    QCOMPARE(Scalar("SELECT DefaultImageId FROM Items WHERE ID = ?", {ItemID("Bare stool")}), QString());
    QVERIFY(w->ItemEditor().DefaultImageID.isEmpty());
    QVERIFY(w->cvDefaultImage()->Backdrop().isNull());
    QCOMPARE(w->InventoryList_Listbox()->Cell(w->InventoryList_SelectedRow_Integer, 14), QString());
    QCOMPARE(w->lbThumbs()->ColumnCount(), 1);
    QVERIFY(!mod_DB::qelmar->InTransaction());
  }

  // While the item in the editor is not (or no longer) stored, here one
  // deleted meanwhile, the add button opens no file dialog: the message sends
  // the user to a stored item's tab of this button.
  void addRefusedWithoutAStoredItem() {
    AddChairAndStool();
    Choose("Bare stool");
    ShowImagesTab();
    Exec("DELETE FROM Items WHERE ID = ?", {ItemID("Bare stool")});
    QTest::mousePress(w->cvAddImage(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(w->cvAddImage(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(fx->Dialogs.MessageTexts(),
             QStringList{"This picture belongs to no saved item, so it cannot be saved.\nChoose a saved item in the "
                         "inventory list and add the picture from its Images tab."});
    QCOMPARE(fx->Dialogs.Shown().size(), 1);
    toolkit::TabPanel* tabs = w->ItemEditor_TabPanel();
    QVERIFY(tabs->Page(tabs->Value())->isAncestorOf(w->cvAddImage()));
    QVERIFY(fx->Dialogs.MessageTexts().first().endsWith(" its " + tabs->Caption(tabs->Value()) + " tab."));
    QCOMPARE(Scalar("SELECT count(*) FROM Images"), QString("3"));
  }

  // The picture buttons show their dark picture while pressed and act on release.
  void buttonsPressAndHelpTags() {
    AddChairAndStool();
    Choose("Rocking chair \"Oma's\"");
    ShowImagesTab();
    QTest::mousePress(w->cvDeleteImage(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(w->cvDeleteImage()->Backdrop(), ProjectPictures::picDeleteDark());
    fx->Dialogs.AnswerButton(toolkit::MessageDialog::Button::Cancel);
    QTest::mouseRelease(w->cvDeleteImage(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(w->cvDeleteImage()->Backdrop(), ProjectPictures::picDeleteLite());
    QCOMPARE(fx->Dialogs.Shown().size(), 1);
    QTest::mousePress(w->cvAddImage(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(w->cvAddImage()->Backdrop(), ProjectPictures::picAddDark());
    QTest::mouseRelease(w->cvAddImage(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(w->cvAddImage()->Backdrop(), ProjectPictures::picAddLite());
    QCOMPARE(fx->Dialogs.Shown().last().What, Kind::OpenFile);

    gShowHelpTags = true;
    w->cvDeleteImage_MouseEnter(w->cvDeleteImage());
    QCOMPARE(w->cvDeleteImage()->toolTip(), QString("Delete image: vase.png"));
    w->lblImageFileName()->SetText("  ");
    w->cvDeleteImage_MouseEnter(w->cvDeleteImage());
    QCOMPARE(w->cvDeleteImage()->toolTip(), QString("Delete image"));
    w->cvAddImage_MouseEnter(w->cvAddImage());
    w->pbSaveImage_MouseEnter(w->pbSaveImage());
    w->chkDefaultImage_MouseEnter(w->chkDefaultImage());
    QCOMPARE(w->cvAddImage()->toolTip(), QString("Add image"));
    QCOMPARE(w->pbSaveImage()->toolTip(), QString("Save image."));
    QCOMPARE(w->chkDefaultImage()->toolTip(), QString("Display this image on the general info tab."));
    gShowHelpTags = false;
    w->chkDefaultImage_MouseEnter(w->chkDefaultImage());
    QCOMPARE(w->chkDefaultImage()->toolTip(), QString());
  }

  void helpTagsAndFocusColours() {
    gShowHelpTags = true;
    QTest::mouseMove(w->cvImagePreview());
    w->cvImagePreview_MouseEnter(w->cvImagePreview());
    QCOMPARE(w->cvImagePreview()->toolTip(), QString("Double-click image to view enlarged"));
    gShowHelpTags = false;
    w->cvImagePreview_MouseEnter(w->cvImagePreview());
    QCOMPARE(w->cvImagePreview()->toolTip(), QString());

    gFocusColor = QColor(150, 255, 150);
    ShowImagesTab();
    w->tfImageName()->setFocus();
    QTRY_COMPARE(w->tfImageName()->BackColor(), gFocusColor);
    w->taImageNotes()->setFocus();
    QTRY_COMPARE(w->taImageNotes()->BackColor(), gFocusColor);
    QCOMPARE(w->tfImageName()->BackColor(), QColor(Qt::white));
  }
};

QTEST_MAIN(TestItemImages)
#include "tst_itemimages.moc"
