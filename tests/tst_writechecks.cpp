// Every write is checked and every failure said once: the column widths the
// lists write back and the preferences, when their commit fails, are reported
// once and leave their tables as they were; the routines that store a
// picture or a document for the item in the editor refuse while no stored
// item is open, whichever way they are called.
#include <QtTest>

#include "ItemWindow.h"
#include "TestSupport.h"
#include "common/ListBoxPopup.h"
#include "db/UserPrefs.h"
#include "media/PicturesState.h"
#include "prefs/winPreferences.h"

using namespace itemtests;
using testsupport::AppFixture;
using testsupport::Column;
using testsupport::ReaderHoldingTheFile;

namespace {

void Leave(QWidget* list) {
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(list, &leave);
}

// What each refusal says: the tab the thing is added from.
const QString kNoStoredItemForPicture = QStringLiteral(
    "This picture belongs to no saved item, so it cannot be saved.\nChoose a saved item in the inventory list and "
    "add the picture from its Images tab.");
const QString kNoStoredItemForDocument = QStringLiteral(
    "This document belongs to no saved item, so it cannot be imported.\nChoose a saved item in the inventory list "
    "and import the document from its Documents tab.");

} // namespace

class TestWriteChecks : public QObject {
  Q_OBJECT
  std::unique_ptr<AppFixture> fixture_;

  winPreferences* Preferences() {
    winPreferences* prefs = GetPreferencesWindowInstance();
    prefs->activateWindow();
    return prefs;
  }

private Q_SLOTS:
  void init() {
    fixture_ = std::make_unique<AppFixture>();
    QVERIFY(fixture_->StartCore());
  }
  void cleanup() { fixture_.reset(); }

  // A write whose commit fails: one report, naming the database's reason;
  // the table as it was; no transaction left open; and nothing shown as if
  // it had been stored.
  void failedCommitSaidOnce_data() {
    QTest::addColumn<QString>("write");
    QTest::addColumn<QString>("table");
    QTest::newRow("inventory list widths") << "InventoryList_Listbox" << "UserPrefs";
    QTest::newRow("warranty list widths") << "lbWarranties" << "UserPrefs";
    QTest::newRow("maintenance list widths") << "lbMaintenance" << "UserPrefs";
    QTest::newRow("documents list widths") << "lbDocuments" << "UserPrefs";
    QTest::newRow("contacts list widths") << "lbContacts" << "UserPrefs";
    QTest::newRow("date input setting") << "lbDateSettings" << "DateSettings";
    QTest::newRow("focus colour") << "rbFocusColor" << "UserPrefs";
    QTest::newRow("currency symbol ticked") << "lbCurrencySymbol" << "UserPrefs";
    QTest::newRow("currency list saved") << "pbSaveCurrencySymbol" << "CurrencySymbol";
    QTest::newRow("automatic update check") << "chkUpdates" << "UserPrefs";
    QTest::newRow("help tags") << "chkHelpTags" << "UserPrefs";
  }
  void failedCommitSaidOnce() {
    QFETCH(QString, write);
    QFETCH(QString, table);
    qelmar_Window* w = OpenWindow();
    const QStringList before = StoredRows(table);
    const QStringList currencies = StoredRows(QStringLiteral("CurrencySymbol"));
    // The preferences' rows name controls of the preferences window.
    winPreferences* prefs = testsupport::Find<toolkit::ListBox>(w, write) ? nullptr : Preferences();

    ReaderHoldingTheFile reader(mod_DB::qelmar->DatabaseFile());
    QVERIFY(reader.Holding());
    if (!prefs) {
      auto* list = testsupport::Find<toolkit::ListBox>(w, write);
      QVERIFY(list);
      list->SetColumnWidths(QStringLiteral("0,77,66,55"));  // as a drag of a column's edge leaves them
      Leave(list);
      // Said once: leaving the list again does not write the same widths again.
      Leave(list);
    } else if (write == QLatin1String("lbDateSettings")) {
      ListBoxPopup* list = prefs->lbDateSettings();
      fixture_->Dialogs.AnswerMenu(0);  // "Manual"
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->CellBounds(0, 2).center());
      // The list shows what is stored, not the choice that was not.
      QCOMPARE(list->Cell(0, 2), QStringLiteral("PopUp Calendar"));
      QCOMPARE(gDateInputManufacturedDate, QStringLiteral("PopUp Calendar"));
    } else if (write == QLatin1String("rbFocusColor")) {
      prefs->bbEditFocusColor()->click();
      prefs->rbFocusColor(3)->click();
    } else if (write == QLatin1String("lbCurrencySymbol")) {
      prefs->bbCurrencySymbol()->click();
      toolkit::ListBox* list = prefs->lbCurrencySymbol();
      const QRect box = list->CellBounds(1, 0);
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(box.left() + 10, box.center().y()));
      QVERIFY(!list->CellCheck(1, 0));
      QVERIFY(list->CellCheck(0, 0));
      QCOMPARE(gCurrencySymbol, QStringLiteral("$"));
    } else if (write == QLatin1String("pbSaveCurrencySymbol")) {
      prefs->bbCurrencySymbol()->click();
      toolkit::ListBox* list = prefs->lbCurrencySymbol();
      QTest::mouseClick(prefs->cvAddRow(), Qt::LeftButton, {}, QPoint(5, 5));
      list->SetCell(2, 1, QStringLiteral("EUR"));
      list->SetCell(2, 2, QStringLiteral("€"));
      list->SetCellCheck(0, 0, false);
      list->SetCellCheck(2, 0, true);
      prefs->pbSaveCurrencySymbol()->click();
      QCOMPARE(gCurrencySymbol, QStringLiteral("$"));
    } else {
      (write == QLatin1String("chkUpdates") ? prefs->bbUpdates() : prefs->bbHelpTags())->click();
      auto* box = testsupport::Find<toolkit::CheckBox>(prefs, write);
      QVERIFY(box);
      box->click();
    }

    const QStringList said = fixture_->Dialogs.MessageTexts();
    QCOMPARE(said.size(), 1);
    QVERIFY2(said.first().contains(QStringLiteral("database is locked")), qPrintable(said.first()));
    QVERIFY(!mod_DB::qelmar->InTransaction());
    QCOMPARE(StoredRows(table), before);
    QCOMPARE(StoredRows(QStringLiteral("CurrencySymbol")), currencies);
  }

  // The routines that store a document, a picture or the default picture of
  // the item in the editor, called while no stored item is open (a new item
  // started with Add, or nothing chosen since the start): the message naming
  // the tab to add it from, no dialog before it, and no row or file written.
  void refusedWithoutAStoredItem_data() {
    QTest::addColumn<QString>("routine");
    QTest::addColumn<bool>("afterAdd");
    for (const char* routine : {"import a document", "add a picture", "set default"}) {
      QTest::newRow(qPrintable(QStringLiteral("%1, after Add").arg(QLatin1String(routine)))) << routine << true;
      QTest::newRow(qPrintable(QStringLiteral("%1, at start-up").arg(QLatin1String(routine)))) << routine << false;
    }
  }
  void refusedWithoutAStoredItem() {
    QFETCH(QString, routine);
    QFETCH(bool, afterAdd);
    // Another item with a picture that is its default.
    AddItem(QStringLiteral("Lamp"), {{"Category", "Furniture"}, {"Location", "Kitchen"}});
    const QString lamp = Scalar(QStringLiteral("SELECT ID FROM Items"));
    Exec(QStringLiteral("INSERT INTO Images(ItemID, ImageName, ImageFileName, ImageFolderName) VALUES (?, 'Lamp', "
                        "'lamp.png', 'Furniture')"),
         {lamp});
    const QString picture = Scalar(QStringLiteral("SELECT ID FROM Images"));
    Exec(QStringLiteral("UPDATE Items SET DefaultImageID = ?"), {picture});
    QTemporaryDir outside;
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    const QString file = outside.filePath(QStringLiteral("receipt.png"));
    QVERIFY(image.save(file));

    qelmar_Window* w = OpenWindow();
    if (afterAdd) {
      w->RefreshInventoryList(false);
      ClickRow(w->InventoryList_Listbox(), 0);
      QCOMPARE(w->ItemRecordID_String, lamp);
      w->AddItem_ToolButton->trigger();
      TypeInto(w->tfItemName(), QStringLiteral("Kettle"));
    }
    QVERIFY(w->ItemRecordID_String.isEmpty());
    const QStringList images = StoredRows(QStringLiteral("Images"));
    const QStringList items = StoredRows(QStringLiteral("Items"));
    const QString appFolder = fixture_->Home.AppFolder();
    const auto files = [&] {
      QStringList out;
      QDirIterator it(appFolder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
      while (it.hasNext()) out << it.next();
      out.sort();
      return out;
    };
    const QStringList filesBefore = files();
    fixture_->Dialogs.AnswerPaths({file});  // should a file dialog open, the file is chosen

    if (routine == QLatin1String("import a document")) {
      w->ImportDocuments();
    } else if (routine == QLatin1String("add a picture")) {
      w->Pictures().ChosenImagePath = file;
      w->Pictures().CurrentImageID.clear();
      w->AddImage();
      w->SaveImage();
    } else {
      w->Pictures().CurrentImageID = picture;
      w->chkDefaultImage()->SetValue(true);
      w->SaveImage();
    }

    const QStringList said = fixture_->Dialogs.MessageTexts();
    QVERIFY(!said.isEmpty());
    const QString refusal =
        routine == QLatin1String("import a document") ? kNoStoredItemForDocument : kNoStoredItemForPicture;
    for (const QString& text : said) QCOMPARE(text, refusal);
    QCOMPARE(fixture_->Dialogs.Shown().size(), said.size());  // no file dialog
    QCOMPARE(Scalar(QStringLiteral("SELECT COUNT(*) FROM Documents")), QStringLiteral("0"));
    QCOMPARE(StoredRows(QStringLiteral("Images")), images);
    QCOMPARE(StoredRows(QStringLiteral("Items")), items);
    QCOMPARE(files(), filesBefore);
    QVERIFY(!mod_DB::qelmar->InTransaction());
  }
};

QTEST_MAIN(TestWriteChecks)
#include "tst_writechecks.moc"
