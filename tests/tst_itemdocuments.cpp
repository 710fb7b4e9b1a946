// The Documents tab as a user meets it: importing chosen files as documents
// of the item, choosing each one's type in its pop-up cell, opening,
// deleting references (and files when the preference says so), the list's
// stripes and its column widths kept.
#include <QtTest>

#include "ItemWindow.h"
#include "TestSupport.h"
#include "common/ListBoxPopup.h"
#include "common/ProjectPictures.h"
#include "db/UserPrefs.h"
#include "toolkit/DateValue.h"
#include "toolkit/EventLoop.h"

using namespace itemtests;
using testsupport::AppFixture;
using Kind = toolkit::DialogRecord::Kind;
using Button = toolkit::MessageDialog::Button;

namespace {

QString ItemID(const QString& name) { return Scalar("SELECT ID FROM Items WHERE ItemName = ?", {name}); }

bool Near(QRgb a, QColor b) {
  const QColor c(a);
  return qAbs(c.red() - b.red()) < 12 && qAbs(c.green() - b.green()) < 12 && qAbs(c.blue() - b.blue()) < 12;
}

} // namespace

class TestItemDocuments : public QObject {
  Q_OBJECT
  std::unique_ptr<AppFixture> fx;
  qelmar_Window* w = nullptr;
  QTemporaryDir outside;  // where the user's own files lie

  QString UserFile(const QString& name, const QByteArray& content = "content") {
    QFile f(outside.filePath(name));
    f.open(QIODevice::WriteOnly);
    f.write(content);
    return f.fileName();
  }

  QString Stored(const QString& rest) const { return fx->Home.AppFolder() + "/Documents/" + rest; }

  void Choose(const QString& itemName) {
    w->RefreshInventoryList(false);
    ClickRow(w->InventoryList_Listbox(), RowWithText(w->InventoryList_Listbox(), itemName, 1));
    w->ItemEditor_TabPanel()->SetValue(4);
    QApplication::processEvents();
  }

  void Press(toolkit::Canvas* button) {
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5));
  }

  // The user imports these files with the add button.
  void Import(const QStringList& paths) {
    fx->Dialogs.AnswerPaths(paths);
    Press(w->cvAddDocuments());
  }

  QStringList Rows() const {
    QStringList out;
    ListBoxPopup* list = w->lbDocuments();
    for (int r = 0; r < list->ListCount(); ++r) {
      QStringList cells;
      for (int c = 0; c < 5; ++c) cells << list->Cell(r, c);
      out << cells.join('|');
    }
    return out;
  }

  void ClickCell(int row, int column, Qt::KeyboardModifiers mods = {}) {
    ListBoxPopup* list = w->lbDocuments();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, mods, list->CellBounds(row, column).center());
  }

private Q_SLOTS:
  void init() {
    fx = std::make_unique<AppFixture>();
    QVERIFY(fx->StartCore());
    toolkit::SetToday(QDate(2024, 3, 9));
    AddItem("Dishwasher \"Ünal's\"", {{"Category", "Appliances"}, {"Location", "Kitchen"}});
    AddItem("Toaster", {{"Category", "Appliances"}});
    w = OpenWindow();
    w->resize(1200, 800);
    Choose("Dishwasher \"Ünal's\"");
  }
  void cleanup() {
    fx.reset();
    w = nullptr;
  }

  void importingTwoFiles() {
    Import({UserFile("O'Brien receipt.pdf"), UserFile("Manual – Bedienungsanleitung.pdf")});
    const toolkit::DialogRecord dialog = fx->Dialogs.Shown().first();
    QCOMPARE(dialog.What, Kind::OpenFile);
    QCOMPARE(dialog.Title, QString("Select files to Import.."));
    QCOMPARE(dialog.Buttons, (QStringList{"", "Select"}));
    QCOMPARE(fx->Dialogs.MessageTexts(), QStringList{"2 documents imported successfully."});
    const QString item = ItemID("Dishwasher \"Ünal's\"");
    const QString today = toolkit::ShortDateText(QDate(2024, 3, 9));
    QCOMPARE(testsupport::Column("SELECT ItemID || '|' || ifnull(DocumentType, 'NULL') || '|' || DocumentFileName || '|' "
                                 "|| DocumentFolderName || '|' || UploadDate FROM Documents ORDER BY ID"),
             (QStringList{item + "|NULL|O'Brien receipt.pdf|Appliances|" + today,
                          item + "|NULL|Manual – Bedienungsanleitung.pdf|Appliances|" + today}));
    QVERIFY(QFileInfo(Stored("Appliances/O'Brien receipt.pdf")).isFile());
    QVERIFY(QFileInfo(Stored("Appliances/Manual – Bedienungsanleitung.pdf")).isFile());
    // The list is reloaded: two rows with empty pop-up type cells offering the types.
    QCOMPARE(Rows(), (QStringList{item + "||O'Brien receipt.pdf|Appliances|" + today,
                                  item + "||Manual – Bedienungsanleitung.pdf|Appliances|" + today}));
    QCOMPARE(w->lbDocuments()->CellType(0, 1), int(ListBoxPopup::kPopupCellType));
    QCOMPARE(ListBoxPopup::MenuChoices(w->lbDocuments()->CellTag(0, 1)), (QStringList{"Manual", "Policy", "Receipt"}));
  }

  void importMessages_data() {
    QTest::addColumn<QStringList>("files");  // "-" marks a file that is gone before the import
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("one file") << QStringList{"warranty.pdf"} << QStringList{"Document imported successfully."};
    QTest::newRow("one of two gone")
        << QStringList{"warranty.pdf", "-gone.pdf"}
        << QStringList{"SourceDocument_FolderItem does not exist",
                       "Document imported successfully.\n\nThese files were not imported:\ngone.pdf"};
    QTest::newRow("cancelled") << QStringList{} << QStringList{};
  }
  void importMessages() {
    QFETCH(QStringList, files);
    QStringList paths;
    for (const QString& f : files) {
      paths << (f.startsWith('-') ? outside.filePath(f.mid(1)) : UserFile(f));
    }
    Import(paths);
    QTEST(fx->Dialogs.MessageTexts(), "messages");
    QCOMPARE(Scalar("SELECT count(*) FROM Documents").toInt(), files.filter(QRegularExpression("^[^-]")).size());
    // The category folder is made before the dialog opens, also when it is cancelled.
    QVERIFY(QFileInfo(Stored("Appliances")).isDir());
  }

  // While the item in the editor is not (or no longer) stored, here one
  // deleted meanwhile, the add button opens no file dialog: the message sends
  // the user to a stored item's tab of this button.
  void importRefusedWithoutAStoredItem() {
    Exec("DELETE FROM Items WHERE ID = ?", {ItemID("Dishwasher \"Ünal's\"")});
    Import({UserFile("receipt.pdf")});
    QCOMPARE(fx->Dialogs.MessageTexts(),
             QStringList{"This document belongs to no saved item, so it cannot be imported.\nChoose a saved item in "
                         "the inventory list and import the document from its Documents tab."});
    QCOMPARE(fx->Dialogs.Shown().size(), 1);
    toolkit::TabPanel* tabs = w->ItemEditor_TabPanel();
    QVERIFY(tabs->Page(tabs->Value())->isAncestorOf(w->cvAddDocuments()));
    QVERIFY(fx->Dialogs.MessageTexts().first().endsWith(" its " + tabs->Caption(tabs->Value()) + " tab."));
    QCOMPARE(Scalar("SELECT count(*) FROM Documents"), QString("0"));
  }

  // A failed insert is reported, leaves no copy, and the closing message
  // counts only what was stored.
  void aFailedInsertIsNamed() {
    Exec("CREATE TRIGGER refuse BEFORE INSERT ON Documents WHEN NEW.DocumentFileName LIKE 'bad%' "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    Import({UserFile("bad scan.pdf"), UserFile("good.pdf"), UserFile("fine.pdf")});
    QCOMPARE(fx->Dialogs.MessageTexts(),
             (QStringList{"Database Error: 19\nrefused\n\n",
                          "2 documents imported successfully.\n\nThese files were not imported:\nbad scan.pdf"}));
    QVERIFY(!QFileInfo::exists(Stored("Appliances/bad scan.pdf")));
    QCOMPARE(w->lbDocuments()->ListCount(), 2);
  }

  // A name already in the folder is kept; the new copy takes a free name,
  // which its row records.
  void aTakenNameGetsAFreeOne() {
    QDir().mkpath(Stored("Appliances"));
    QFile older(Stored("Appliances/manual.pdf"));
    QVERIFY(older.open(QIODevice::WriteOnly));
    older.write("older");
    older.close();
    Import({UserFile("manual.pdf", "newer")});
    QCOMPARE(Scalar("SELECT DocumentFileName FROM Documents"), QString("manual 2.pdf"));
    QFile kept(Stored("Appliances/manual.pdf"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("older"));
  }

  // The type chosen in a row's pop-up is stored for that document alone;
  // dismissing the pop-up changes nothing.
  void choosingAType() {
    Import({UserFile("a.pdf"), UserFile("b.pdf")});
    fx->Dialogs.AnswerMenu(1);
    ClickCell(1, 1);
    QCOMPARE(w->lbDocuments()->Cell(1, 1), QString("Policy"));
    QCOMPARE(testsupport::Column("SELECT ifnull(DocumentType, 'NULL') FROM Documents ORDER BY ID"),
             (QStringList{"NULL", "Policy"}));
    ClickCell(1, 1);  // dismissed
    QCOMPARE(w->lbDocuments()->Cell(1, 1), QString("Policy"));
    w->GetDocuments();
    QCOMPARE(w->lbDocuments()->Cell(1, 1), QString("Policy"));
    QCOMPARE(w->lbDocuments()->Cell(0, 1), QString());
  }

  // A type added to the list later is offered by the rows already listed.
  void typesReloadedIntoListedRows() {
    Import({UserFile("a.pdf")});
    Exec("INSERT INTO ListItems (ListName, ListItem) VALUES ('Document Type', 'Gebrauchsanweisung')");
    w->LoadDocumentType_Array();
    QCOMPARE(ListBoxPopup::MenuChoices(w->lbDocuments()->CellTag(0, 1)),
             (QStringList{"Manual", "Policy", "Receipt", "Gebrauchsanweisung"}));
    fx->Dialogs.AnswerMenu(3);
    ClickCell(0, 1);
    QCOMPARE(Scalar("SELECT DocumentType FROM Documents"), QString("Gebrauchsanweisung"));
  }

  // Two of five rows selected: exactly those references go, and with the
  // preference on their files too, unless another row still names the file.
  void deletingSelectedDocuments_data() {
    QTest::addColumn<bool>("deleteFiles");
    QTest::newRow("references only") << false;
    QTest::newRow("with their files") << true;
  }
  void deletingSelectedDocuments() {
    QFETCH(bool, deleteFiles);
    gDeleteDocumentFile = deleteFiles;
    Import({UserFile("1.pdf"), UserFile("2.pdf"), UserFile("3.pdf"), UserFile("4.pdf"), UserFile("5.pdf")});
    // Another item's row shares 4.pdf.
    Exec("INSERT INTO Documents (ItemID, DocumentFileName, DocumentFolderName) VALUES ('99', '4.pdf', 'Appliances')");
    ClickCell(1, 2);
    ClickCell(3, 2, Qt::ControlModifier);
    QVERIFY(w->cvDeleteDocument()->isVisible());
    fx->Dialogs.Clear();
    fx->Dialogs.AnswerButton(Button::Action);
    Press(w->cvDeleteDocument());
    QCOMPARE(fx->Dialogs.MessageTexts(), QStringList{"Are you sure you want to delete the selected document(s)?"});
    QCOMPARE(testsupport::Column("SELECT DocumentFileName FROM Documents WHERE ItemID <> '99' ORDER BY ID"),
             (QStringList{"1.pdf", "3.pdf", "5.pdf"}));
    QCOMPARE(w->lbDocuments()->ListCount(), 3);
    QCOMPARE(QFileInfo::exists(Stored("Appliances/2.pdf")), !deleteFiles);
    QVERIFY(QFileInfo::exists(Stored("Appliances/4.pdf")));  // still named by the other row
    QVERIFY(QFileInfo::exists(Stored("Appliances/1.pdf")));
    QVERIFY(w->cvDeleteDocument()->isVisible());
  }

  void deleteAskedFirst_data() {
    QTest::addColumn<bool>("selectRow");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QStringList>("messages");
    const QString ask = "Are you sure you want to delete the selected document(s)?";
    QTest::newRow("cancelled") << true << false << QStringList{ask};
    QTest::newRow("nothing selected") << false << true << QStringList{ask, "Nothing was selected to delete."};
  }
  void deleteAskedFirst() {
    QFETCH(bool, selectRow);
    QFETCH(bool, confirm);
    Import({UserFile("a.pdf")});
    ClickCell(0, 2);
    if (!selectRow) w->lbDocuments()->SetListIndex(-1);
    fx->Dialogs.Clear();
    fx->Dialogs.AnswerButton(confirm ? Button::Action : Button::Cancel);
    Press(w->cvDeleteDocument());
    QTEST(fx->Dialogs.MessageTexts(), "messages");
    QCOMPARE(Scalar("SELECT count(*) FROM Documents"), QString("1"));
    QCOMPARE(w->cvDeleteDocument()->Backdrop(), ProjectPictures::picDeleteLite());
  }

  void selectionAndDoubleClick() {
    Import({UserFile("O'Brien receipt.pdf")});
    QVERIFY(!w->cvDeleteDocument()->isVisible());
    ClickCell(0, 2);
    const QString id = Scalar("SELECT ID FROM Documents");
    QCOMPARE(w->DocumentID_String, id);
    QVERIFY(w->cvDeleteDocument()->isVisible());
    gShowHelpTags = true;
    w->cvDeleteDocument_MouseEnter(w->cvDeleteDocument());
    QCOMPARE(w->cvDeleteDocument()->toolTip(), QString("Delete document: O'Brien receipt.pdf"));
    fx->Dialogs.Clear();
    QTest::mouseDClick(w->lbDocuments()->viewport(), Qt::LeftButton, {}, w->lbDocuments()->CellBounds(0, 2).center());
    QCOMPARE(fx->Dialogs.Shown().size(), 1);
    QCOMPARE(fx->Dialogs.Shown()[0].What, Kind::OpenDocument);
    QCOMPARE(fx->Dialogs.Shown()[0].Text, Stored("Appliances/O'Brien receipt.pdf"));
    // Another item empties the list, the selection and the delete button.
    Choose("Toaster");
    QCOMPARE(w->lbDocuments()->ListCount(), 0);
    QVERIFY(w->DocumentID_String.isEmpty());
    QVERIFY(!w->cvDeleteDocument()->isVisible());
    w->cvDeleteDocument_MouseEnter(w->cvDeleteDocument());
    QCOMPARE(w->cvDeleteDocument()->toolTip(), QString("Delete document"));
  }

  // Leaving the list writes its widths only after they changed.
  void columnWidthsKept() {
    Exec("CREATE TABLE WidthLog (Widths varchar)");
    Exec("CREATE TRIGGER logged AFTER UPDATE ON UserPrefs BEGIN INSERT INTO WidthLog VALUES "
         "(NEW.DocumentsListColumnWidths); END");
    ListBoxPopup* list = w->lbDocuments();
    QCOMPARE(list->ColumnWidths(), QString("0,125,200,200"));
    w->lbDocuments_MouseExit(list);
    QCOMPARE(Scalar("SELECT count(*) FROM WidthLog"), QString("0"));
    list->SetColumnWidths("0,140,200,200");  // as a drag of the second column's edge leaves it
    w->lbDocuments_MouseExit(list);
    QCOMPARE(testsupport::Column("SELECT Widths FROM WidthLog"), QStringList{"0,140,200,200"});
    QCOMPARE(gDocumentsListColumnWidths, QString("0,140,200,200"));
    w->lbDocuments_MouseExit(list);
    QCOMPARE(Scalar("SELECT count(*) FROM WidthLog"), QString("1"));
  }

  // Rows striped from the row colour, their type cells with pop-up marks,
  // text readable.
  void listLooksRight() {
    Import({UserFile("O'Brien receipt – Küche.pdf"), UserFile("Owner's manual.pdf"), UserFile("Policy 2024.pdf")});
    fx->Dialogs.AnswerMenu(2);
    ClickCell(0, 1);
    fx->Dialogs.AnswerMenu(0);
    ClickCell(1, 1);
    w->lbDocuments()->SetListIndex(-1);
    QApplication::processEvents();
    const QImage tab = testsupport::SaveScreen(w->ItemEditor_TabPanel()->Page(4), "itemdocuments-list");
    QVERIFY(!tab.isNull());
    const QImage list = w->lbDocuments()->viewport()->grab().toImage();
    const QRect first = w->lbDocuments()->CellBounds(0, 2), second = w->lbDocuments()->CellBounds(1, 2);
    QVERIFY(Near(list.pixel(first.right() - 3, first.center().y()), gListboxRowColor));
    QVERIFY(Near(list.pixel(second.right() - 3, second.center().y()), Qt::white));
    // The file name's text is drawn in a dark colour, not in the stripe's.
    int dark = 0;
    for (int x = first.left(); x < first.left() + 60; ++x)
      for (int y = first.top(); y <= first.bottom(); ++y)
        if (QColor(list.pixel(x, y)).lightness() < 100) ++dark;
    QVERIFY(dark > 10);
  }
};

QTEST_MAIN(TestItemDocuments)
#include "tst_itemdocuments.moc"
