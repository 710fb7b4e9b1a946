// The shared picture routines: the picture file types and their filter text,
// fitting a picture into a box, stored picture data decoded and encoded, and
// the one stored picture of a contact, replaced in one transaction.
#include <QtTest>

#include "TestSupport.h"
#include "db/mod_DB.h"
#include "media/PictureRoutines.h"
#include "toolkit/Controls.h"
#include "toolkit/FileType.h"

using testsupport::AppFixture;

namespace {

// A picture of that size, left half red, right half blue.
QImage TwoColours(int w, int h) {
  // The image is RGB32, so it has no alpha. Columns from w / 2 onward turn blue, so on odd widths
  // blue gets the extra column: at w = 5, columns 2 to 4 are blue. At w = 1 the whole picture is
  // blue.
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::red);
  for (int y = 0; y < h; ++y)
    for (int x = w / 2; x < w; ++x) image.setPixel(x, y, qRgb(0, 0, 255));
  return image;
}

// Counts this contact's rows by the length of the returned ID column. A save that replaced its
// picture should leave exactly one row.
int RowsOf(const QString& contactID) {
  return testsupport::Column(QStringLiteral("Select ID From ContactImages Where ContactID = ?"), {contactID}).size();
}

// Decodes the first returned row with PictureFromData. It gives an empty QSize when the contact
// has no row, so tests check what is stored rather than what a canvas shows.
QSize StoredSize(const QString& contactID) {
  toolkit::RecordSet rs =
      mod_DB::qelmar->SQLSelect(QStringLiteral("Select ImageFile From ContactImages Where ContactID = ?"), {contactID});
  return rs.AtEOF() ? QSize() : PictureFromData(rs.Field(QStringLiteral("ImageFile")).BlobValue()).size();
}

// Runs raw SQL (a drop or a trigger) and commits it. A failure reports the database's own error
// message.
void Exec(const QString& sql) {
  QVERIFY2(mod_DB::qelmar->SQLExecute(sql), qPrintable(mod_DB::qelmar->ErrorMessage()));
  QVERIFY(mod_DB::qelmar->Commit());
}

} // namespace

// Each test gets a freshly started AppFixture and a new canvas. No database rows or dialogs carry
// over from one test to the next.
class TestPictureRoutines : public QObject {
  Q_OBJECT

  std::unique_ptr<AppFixture> fx;
  // Recreated in init at 147 x 174. That size is the box loaded pictures are fitted into.
  std::unique_ptr<toolkit::Canvas> canvas;

  // A contact picture canvas showing a w x h picture.
  toolkit::Canvas* CanvasShowing(int w, int h) {
    // Replaces the backdrop and returns the canvas, so a call can be passed straight to
    // SaveContactImage.
    canvas->SetBackdrop(TwoColours(w, h));
    return canvas.get();
  }

private Q_SLOTS:
  // Registers the picture file types once for the whole run, before any test looks them up by
  // name.
  void initTestCase() { InitPictureFileTypes(); }

  // StartCore must succeed before any database call below. gCurrentPicture is cleared so a picture
  // loaded by one test cannot appear in the next.
  void init() {
    fx = std::make_unique<AppFixture>();
    QVERIFY(fx->StartCore());
    canvas = std::make_unique<toolkit::Canvas>();
    canvas->resize(147, 174);
    gCurrentPicture = QImage();
  }
  void cleanup() {
    canvas.reset();
    fx.reset();
  }

  // ---- file types -------------------------------------------------------------

  void fileTypes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("extensions");
    QTest::addColumn<QString>("macType");
    QTest::addColumn<QString>("macCreator");
    QTest::newRow("JPEG") << "JPEG" << ".jfif;.jpe;.jpeg;.jpg" << "JPEG" << "prvw";
    QTest::newRow("PNG") << "PNG" << ".png" << "PNG" << "ogle";
    QTest::newRow("PICT") << "PICT" << ".pict;.pic;.pct" << "PICT" << "ttxt";
    QTest::newRow("TIFF") << "TIFF" << ".jfx;.tif;.tiff" << "TIFF" << "????";
    QTest::newRow("GIF") << "GIF" << ".gif" << "GIFf" << "prvw";
    // The catch-all type has no Mac type or creator. Its ".*" extension is what later lets the
    // filter admit any file name.
    QTest::newRow("All") << "All" << ".*" << "" << "";
  }
  void fileTypes() {
    QFETCH(QString, name);
    // Looks each type up by its name; a name never registered would give null and fail here.
    const toolkit::FileType* type = toolkit::RegisteredFileType(name);
    QVERIFY(type);
    QCOMPARE(type->Name, name);
    QTEST(type->Extensions, "extensions");
    QTEST(type->MacType, "macType");
    QTEST(type->MacCreator, "macCreator");
  }

  void filterTextNamesTheSixTypes() {
    // Each type name is followed by a semicolon, in the order the types are registered.
    QCOMPARE(PictureFileTypeFilter(), QString("JPEG;PNG;PICT;TIFF;GIF;All;"));
    // The first entry joins every name with ", " and lists all their extensions as wildcards, with
    // ".*" turned into "*". One entry per type follows, each separated by ";;".
    QCOMPARE(toolkit::DialogFilter(PictureFileTypeFilter()),
             QString("JPEG, PNG, PICT, TIFF, GIF, All (*.jfif *.jpe *.jpeg *.jpg *.png *.pict *.pic *.pct *.jfx "
                     "*.tif *.tiff *.gif *);;JPEG (*.jfif *.jpe *.jpeg *.jpg);;PNG (*.png);;PICT (*.pict *.pic *.pct);;"
                     "TIFF (*.jfx *.tif *.tiff);;GIF (*.gif);;All (*)"));
    // An unknown name is dropped. A single known type yields only its own entry, without the
    // combined first one.
    QCOMPARE(toolkit::DialogFilter("PNG;Unknown;"), QString("PNG (*.png)"));
  }

  void filterAdmitsAnyFileThroughAll_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("picture, upper case") << "HOLIDAY.JPG";
    QTest::newRow("document") << "receipt.pdf";
    QTest::newRow("no extension") << "README";
  }
  void filterAdmitsAnyFileThroughAll() {
    QFETCH(QString, file);
    // "*" from All admits upper-case extensions, documents and names without an extension. The
    // second check shows that without All a PDF is refused.
    QVERIFY(toolkit::FilterAccepts(PictureFileTypeFilter(), file));
    QVERIFY(!toolkit::FilterAccepts("JPEG;PNG;", "receipt.pdf"));
  }

  // ---- scaling -------------------------------------------------------------------

  void scaleToFit_data() {
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QSize>("fitted");
    // 50 x 25 into 100 x 100 scales by 2, giving 100 x 50, so small pictures are enlarged too.
    QTest::newRow("small picture enlarged") << QSize(50, 25) << QSize(100, 100) << QSize(100, 50);
    // Width allows 347 / 694 = 0.5 and height allows 223 / 200 ≈ 1.1. The smaller factor wins,
    // giving 347 x 100.
    QTest::newRow("wide picture into the preview") << QSize(694, 200) << QSize(347, 223) << QSize(347, 100);
    // Height allows 100 / 1200 = 1/12, which takes width 300 down to 25.
    QTest::newRow("tall picture into a thumbnail") << QSize(300, 1200) << QSize(100, 100) << QSize(25, 100);
    QTest::newRow("exact fit") << QSize(279, 171) << QSize(279, 171) << QSize(279, 171);
    // The factor is 100 / 7, so width 3 becomes 42.86. That rounds up to 43 rather than truncating
    // to 42.
    QTest::newRow("thirds meet the box exactly") << QSize(3, 7) << QSize(100, 100) << QSize(43, 100);
    // A height of 1 x 0.1 = 0.1 would vanish, but it is kept at one pixel.
    QTest::newRow("a sliver keeps one pixel") << QSize(1000, 1) << QSize(100, 100) << QSize(100, 1);
  }
  void scaleToFit() {
    QFETCH(QSize, picture);
    QFETCH(QSize, box);
    const QImage fitted = ScalePictureToFit(TwoColours(picture.width(), picture.height()), box.width(), box.height());
    QTEST(fitted.size(), "fitted");
    // The whole picture is stretched over the result: red on the left, blue on the right.
    if (fitted.width() >= 4) {
      QCOMPARE(QColor(fitted.pixel(0, fitted.height() / 2)).red() > 200, true);
      QCOMPARE(QColor(fitted.pixel(fitted.width() - 1, fitted.height() / 2)).blue() > 200, true);
    }
  }

  void scaleOfNothingIsNothing() {
    QVERIFY(ScalePictureToFit(QImage(), 100, 100).isNull());
    // A zero box width yields a null picture, the same as an empty source.
    QVERIFY(ScalePictureToFit(TwoColours(10, 10), 0, 100).isNull());
  }

  // ---- stored data ----------------------------------------------------------------

  void jpegRoundTrip() {
    // The picture is fully transparent, which JPEG cannot store.
    QImage withAlpha(40, 20, QImage::Format_ARGB32);
    withAlpha.fill(Qt::transparent);
    const QByteArray jpeg = PictureToJPEG(withAlpha);
    QVERIFY(jpeg.startsWith("\xFF\xD8"));  // a JPEG stream
    const QImage back = PictureFromData(jpeg);
    // Encoding and decoding keep the 40 x 20 size.
    QCOMPARE(back.size(), QSize(40, 20));
    // Transparent parts come back white, not black.
    QVERIFY(QColor(back.pixel(5, 5)).lightness() > 240);
  }

  void dataThatIsNoPicture_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text") << QByteArray("Mom's vase, not a picture");
    // The first ten bytes of a valid JPEG: the header is there but the data is cut off.
    QTest::newRow("cut-off JPEG") << PictureToJPEG(TwoColours(30, 30)).left(10);
  }
  void dataThatIsNoPicture() {
    QFETCH(QByteArray, data);
    QVERIFY(PictureFromData(data).isNull());
    // Decoding failures are silent; no dialog is shown.
    QVERIFY(fx->Dialogs.Shown().isEmpty());
  }

  // ---- contact pictures ----------------------------------------------------------------

  void savingTwiceKeepsOneRow() {
    // The second save replaces the first. The stored size is the backdrop's own size, 60 x 174,
    // not the 147 x 174 canvas.
    QVERIFY(SaveContactImage("7", CanvasShowing(147, 90)));
    QVERIFY(SaveContactImage("7", CanvasShowing(60, 174)));
    QCOMPARE(RowsOf("7"), 1);
    QCOMPARE(StoredSize("7"), QSize(60, 174));
    // No transaction is left open after a successful save.
    QVERIFY(!mod_DB::qelmar->InTransaction());
    QVERIFY(fx->Dialogs.Shown().isEmpty());
  }

  void savingWithoutContactOrPictureWritesNothing() {
    // An empty contact ID is refused, and so is a canvas with a null backdrop. The count, read
    // back as text, shows neither wrote a row.
    QVERIFY(!SaveContactImage("", CanvasShowing(147, 90)));
    canvas->SetBackdrop(QImage());
    QVERIFY(!SaveContactImage("7", canvas.get()));
    QCOMPARE(testsupport::Column("Select count(*) From ContactImages"), QStringList{"0"});
    QVERIFY(fx->Dialogs.Shown().isEmpty());
  }

  void loadingShowsTheFirstStoredPictureFitted() {
    // Two rows written by other means: the first returned is shown; the next
    // save leaves one.
    for (const QSize& s : {QSize(200, 100), QSize(50, 50)}) {
      toolkit::DatabaseRecord r;
      r.Column("ContactID", "12");
      r.BlobColumn("ImageFile", PictureToJPEG(TwoColours(s.width(), s.height())));
      // Rows are inserted directly, so the contact ends up with two pictures, something
      // SaveContactImage itself would not leave.
      QVERIFY(mod_DB::qelmar->InsertRecord("ContactImages", r));
    }
    QVERIFY(mod_DB::qelmar->Commit());
    LoadContactImage("12", canvas.get());
    // gCurrentPicture keeps the first row's picture unscaled.
    QCOMPARE(gCurrentPicture.size(), QSize(200, 100));
    // 200 x 100 into 147 x 174: the factor is min(0.735, 1.74) = 0.735, so the height is 73.5,
    // shown as 74.
    QCOMPARE(canvas->Backdrop().size(), QSize(147, 74));
    // Saving removes both earlier rows and leaves only the new one.
    QVERIFY(SaveContactImage("12", canvas.get()));
    QCOMPARE(RowsOf("12"), 1);
  }

  void loadingKeepsTheCanvasWithoutAStoredPicture_data() {
    QTest::addColumn<QByteArray>("stored");  // empty: no row at all
    QTest::newRow("no row") << QByteArray();
    QTest::newRow("data that does not decode") << QByteArray("garbage");
  }
  void loadingKeepsTheCanvasWithoutAStoredPicture() {
    QFETCH(QByteArray, stored);
    // For the "no row" case nothing is inserted; the data is only written when there is some.
    if (!stored.isEmpty()) {
      toolkit::DatabaseRecord r;
      r.Column("ContactID", "3");
      r.BlobColumn("ImageFile", stored);
      QVERIFY(mod_DB::qelmar->InsertRecord("ContactImages", r));
      QVERIFY(mod_DB::qelmar->Commit());
    }
    CanvasShowing(30, 40);
    LoadContactImage("3", canvas.get());
    // Neither a missing row nor undecodable data replaces the 30 x 40 backdrop, and neither shows
    // a dialog.
    QCOMPARE(canvas->Backdrop().size(), QSize(30, 40));
    QVERIFY(fx->Dialogs.Shown().isEmpty());
  }

  void failedQueryIsReported() {
    // Dropping the table makes the load's query fail. The canvas stays as it was, and one message
    // reports the code and text.
    Exec("Drop Table ContactImages");
    CanvasShowing(30, 40);
    LoadContactImage("3", canvas.get());
    QCOMPARE(canvas->Backdrop().size(), QSize(30, 40));
    QCOMPARE(fx->Dialogs.MessageTexts(),
             QStringList{"Database Error: 1\nno such table: ContactImages\n\n"});
  }

  void failedInsertKeepsTheOldPicture() {
    QVERIFY(SaveContactImage("5", CanvasShowing(100, 50)));
    // The trigger aborts every insert into ContactImages.
    Exec("Create Trigger refuse Before Insert On ContactImages Begin Select Raise(Abort, 'disk says no'); End");
    // The save deletes and inserts in one transaction. When the insert is refused, the delete is
    // undone, so the 100 x 50 row survives and no transaction stays open.
    QVERIFY(!SaveContactImage("5", CanvasShowing(40, 40)));
    QCOMPARE(fx->Dialogs.MessageTexts(), QStringList{"Database Error: 19\ndisk says no\n\n"});
    QCOMPARE(RowsOf("5"), 1);
    QCOMPARE(StoredSize("5"), QSize(100, 50));
    QVERIFY(!mod_DB::qelmar->InTransaction());
  }

  void failedDeleteIsReportedInThreeLines() {
    QVERIFY(SaveContactImage("5", CanvasShowing(100, 50)));
    Exec("Create Trigger keep Before Delete On ContactImages Begin Select Raise(Abort, 'kept'); End");
    // With deletes refused, both DeleteContactImage and a later save fail at the delete step. Each
    // reports the same three-line text, a different format from the insert failure.
    QVERIFY(!DeleteContactImage("5"));
    QVERIFY(!SaveContactImage("5", CanvasShowing(40, 40)));
    const QString report = "qelmar.ErrorCode = 19\nqelmar.ErrorMessage = kept\nCould not delete picture.";
    QCOMPARE(fx->Dialogs.MessageTexts(), (QStringList{report, report}));
    QCOMPARE(StoredSize("5"), QSize(100, 50));
    QVERIFY(!mod_DB::qelmar->InTransaction());
  }

  void deletingRemovesEveryRowOfTheContactOnly() {
    QVERIFY(SaveContactImage("5", CanvasShowing(10, 10)));
    QVERIFY(SaveContactImage("6", CanvasShowing(10, 10)));
    // Only contact 5's rows go; contact 6's picture is untouched.
    QVERIFY(DeleteContactImage("5"));
    QCOMPARE(RowsOf("5"), 0);
    QCOMPARE(RowsOf("6"), 1);
  }
};

QTEST_MAIN(TestPictureRoutines)
#include "tst_pictureroutines.moc"
