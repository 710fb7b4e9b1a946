// One line stays one line. Every control that edits a single line (a text
// field, an editable combo box, the editor of a list's cell, the Options
// window's currency table included) takes each line break, tab or NUL that is
// pasted or dropped into it as a blank, and the saved row holds the blanks;
// what the program loads from stored data is shown and saved back as it is
// stored, a tab included. A text area leaves a NUL out and keeps line breaks
// and tabs.
#include <QClipboard>
#include <QMimeData>
#include <QtTest>

#include "ItemWindow.h"
#include "TestSupport.h"
#include "common/ccSaveClose.h"
#include "prefs/winPreferences.h"

using namespace itemtests;
using testsupport::AppFixture;
using testsupport::Column;

namespace {

const QString kNul = QStringLiteral("a") + QChar(0) + QStringLiteral("b");

// The texts given to a one-line control; each comes out as "a b".
const QList<QPair<const char*, QString>> kBreakingTexts{
    {"line feed", QStringLiteral("a\nb")}, {"tab", QStringLiteral("a\tb")}, {"NUL", kNul}};

void Activate(QWidget* window) {
  window->show();
  window->activateWindow();
  QApplication::setActiveWindow(window);
}

// A drag that enters `target` and drops `data` there; whether it was taken.
bool DragAndDrop(QWidget* target, const QMimeData* data) {
  const QPoint at(5, 5);
  QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  QDragMoveEvent move(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &move);
  QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
  return drop.isAccepted();
}

// Puts `text` into a control the way a user does: pasted with Ctrl+V into
// `keys`, the widget that takes the control's keys (a combo box's own text
// field), or dropped onto `drops` (a text area's viewport).
void GiveText(QWidget* keys, QWidget* drops, const QString& way, const QString& text) {
  keys->setFocus();
  if (way == QLatin1String("paste")) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(keys, Qt::Key_V, Qt::ControlModifier);
  } else {
    QMimeData data;
    data.setText(text);
    QVERIFY(DragAndDrop(drops, &data));
  }
}

// Whether a text holds a character that breaks one line.
bool HoldsBreak(const QString& text) { return std::any_of(text.cbegin(), text.cend(), toolkit::OneLineText::Breaks); }

} // namespace

class TestOneLine : public QObject {
  Q_OBJECT
  std::unique_ptr<AppFixture> fixture_;

  void PressSave(qelmar_Window* w) { QTest::mouseClick(w->ccSaveClose1()->pbSave(), Qt::LeftButton); }

  winPreferences* Options() {
    winPreferences* prefs = GetPreferencesWindowInstance();
    Activate(prefs);
    prefs->bbCurrencySymbol()->click();
    return prefs;
  }

private Q_SLOTS:
  void init() {
    fixture_ = std::make_unique<AppFixture>();
    QVERIFY(fixture_->StartCore());
  }
  void cleanup() {
    QGuiApplication::clipboard()->clear();
    fixture_.reset();
  }

  // ---- what the user puts in ------------------------------------------------------------------

  // Each kind of one-line control in the window that holds it, with a line
  // feed, a tab or a NUL pasted or dropped into it: the control shows a blank
  // in its place and the saved row holds it. No list entry gets the
  // character either.
  void breaksBecomeBlanksInTheSavedRow_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("saved");  // select of the saved value
    const struct {
      const char* control;
      const char* saved;
    } controls[]{
        {"tfItemName", "SELECT ItemName FROM Items"},
        {"cbx_ItemCategory", "SELECT Category FROM Items"},
        {"cbx_ItemLocation", "SELECT Location FROM Items"},
        {"cbx_ItemMerchant", "SELECT Merchant FROM Items"},
        {"cbx_ItemManufacturer", "SELECT Manufacturer FROM Items"},
        {"cbx_ItemOwner", "SELECT Owner FROM Items"},
        {"cbx_ContactCompany", "SELECT ListItem FROM ListItems WHERE ListName = 'MISC'"},
        {"cbx_ContactGroup", "SELECT GroupName FROM Contacts"},
        {"currency sign cell", "SELECT CurrencyString FROM CurrencySymbol WHERE ID > 2"},
        {"currency symbol cell", "SELECT CurrencySymbol FROM CurrencySymbol WHERE ID > 2"},
    };
    for (const auto& c : controls)
      for (const char* way : {"paste", "drop"})
        for (const auto& [name, text] : kBreakingTexts)
          QTest::addRow("%s, %s, %s", c.control, way, name) << c.control << way << text << c.saved;
  }
  void breaksBecomeBlanksInTheSavedRow() {
    QFETCH(QString, control);
    QFETCH(QString, way);
    QFETCH(QString, given);
    QFETCH(QString, saved);
    const QString blanked = QStringLiteral("a b");
    QWidget* shown = nullptr;  // the window, pictured once saved

    if (control.contains(QLatin1String("cell"))) {
      // The Options window's currency table: a new row's sign and symbol.
      winPreferences* w = Options();
      toolkit::ListBox* list = w->lbCurrencySymbol();
      QTest::mouseClick(w->cvAddRow(), Qt::LeftButton, {}, QPoint(5, 5));
      const int row = list->ListCount() - 1;
      const int givenColumn = control.startsWith(QLatin1String("currency sign")) ? 1 : 2;
      for (int column : {1, 2}) {
        list->EditCell(row, column);
        QLineEdit* editor = list->ActiveEditor();
        QVERIFY(editor);
        if (column == givenColumn) GiveText(editor, editor, way, given);
        else QTest::keyClicks(editor, column == 1 ? QStringLiteral("KRW") : QStringLiteral("W"));
        if (column == givenColumn) QCOMPARE(editor->text(), blanked);
        QTest::keyClick(editor, Qt::Key_Return);
      }
      QCOMPARE(list->Cell(row, givenColumn), blanked);
      w->pbSaveCurrencySymbol()->click();
      shown = w;
    } else if (control.startsWith(QLatin1String("cbx_Contact"))) {
      // A new contact of the contacts pane; its Work page (the company)
      // opens once the contact is saved.
      qelmar_Window* w = OpenWindow();
      w->SwitchContentMode(QStringLiteral("Contacts"));
      w->AddNewContact();
      TypeInto(w->tfFirstName(), QStringLiteral("Ann"));
      if (control == QLatin1String("cbx_ContactCompany")) {
        QTest::mouseClick(w->ccSaveCloseContacts()->pbSave(), Qt::LeftButton);
        w->tpContacts()->SetValue(1);
      }
      auto* box = testsupport::Find<toolkit::ComboBox>(w, control);
      QVERIFY(box && box->isVisible());
      GiveText(box->lineEdit(), box->lineEdit(), way, given);
      QCOMPARE(box->Text(), blanked);
      QTest::mouseClick(w->ccSaveCloseContacts()->pbSave(), Qt::LeftButton);
      shown = w;
    } else {
      // A new item of the item editor: the mandatory fields typed, the one
      // under test given the text.
      qelmar_Window* w = OpenWindow();
      const QList<QPair<QString, QString>> typed{{"tfItemName", "Lamp"},
                                                 {"tfQuantity", "1"},
                                                 {"cbx_ItemCategory", "Lighting"},
                                                 {"cbx_ItemLocation", "Den"}};
      for (const auto& [name, text] : typed) {
        if (name == control) continue;
        if (auto* box = testsupport::Find<toolkit::ComboBox>(w, name)) TypeInto(box, text);
        else TypeInto(testsupport::Find<QWidget>(w, name), text);
      }
      QWidget* target = testsupport::Find<QWidget>(w, control);
      QVERIFY(target && target->isVisible());
      auto* box = qobject_cast<toolkit::ComboBox*>(target);
      QWidget* editor = box ? box->lineEdit() : target;
      GiveText(editor, editor, way, given);
      QCOMPARE(target->property("Text").toString(), blanked);
      PressSave(w);
      shown = w;
    }
    if (way == QLatin1String("paste") && given == QLatin1String("a\tb"))
      testsupport::SaveScreen(shown, QStringLiteral("oneline-") + QString(control).replace(' ', '-'));
    QCOMPARE(fixture_->Dialogs.MessageTexts(), QStringList());
    QCOMPARE(Column(saved), QStringList{blanked});
    for (const QString& entry : Column(QStringLiteral("SELECT ListItem FROM ListItems")))
      QVERIFY2(!HoldsBreak(entry), qPrintable(entry));
  }

  // A symbol that a pasted line break leaves as blanks only is refused by
  // Save (which Return in the cell presses) and by its check box: the row is
  // kept out of the table and the currency symbol stays as it was.
  void pastedLineBreakIsNoCurrencySymbol() {
    winPreferences* w = Options();
    toolkit::ListBox* list = w->lbCurrencySymbol();
    QTest::mouseClick(w->cvAddRow(), Qt::LeftButton, {}, QPoint(5, 5));
    list->EditCell(2, 1);
    QTest::keyClicks(list->ActiveEditor(), QStringLiteral("EUR"));
    list->EditCell(2, 2);
    GiveText(list->ActiveEditor(), list->ActiveEditor(), QStringLiteral("paste"), QStringLiteral("\n"));
    QTest::keyClick(list->ActiveEditor(), Qt::Key_Return);
    QCOMPARE(list->Cell(2, 2), QStringLiteral(" "));
    const QRect box = list->CellBounds(2, 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(box.left() + 10, box.center().y()));
    const QString refusal = QStringLiteral("\" \" cannot be the currency symbol: it is made only of blanks. A currency "
                                           "symbol needs a letter or a currency sign, such as \"kr.\" or \"$\".");
    QCOMPARE(fixture_->Dialogs.MessageTexts(), (QStringList{refusal, refusal}));
    QCOMPARE(Column(QStringLiteral("SELECT COUNT(*) FROM CurrencySymbol")), QStringList{"2"});
    QCOMPARE(Column(QStringLiteral("SELECT CurrencySymbol FROM UserPrefs")), QStringList{"$"});
    QVERIFY(!list->CellCheck(2, 0));
  }

  // ---- what the program puts in ---------------------------------------------------------------

  // A stored value with a tab (older data, or another program's) is shown as
  // stored in each combo box, whether the program sets it as text, chooses
  // its list row, or the list is filled again under it; saved unchanged, the
  // row keeps its tab and no list entry is added. Typed over, it is one line.
  void storedTabIsKept_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("list");  // the list entry that holds the value; none when empty
    QTest::newRow("category in its list") << "cbx_ItemCategory" << "Category" << "Category";
    QTest::newRow("category not listed") << "cbx_ItemCategory" << "Category" << "";
    QTest::newRow("location in its list") << "cbx_ItemLocation" << "Location" << "Location";
    QTest::newRow("merchant in its list") << "cbx_ItemMerchant" << "Merchant" << "Merchant";
    QTest::newRow("manufacturer not listed") << "cbx_ItemManufacturer" << "Manufacturer" << "";
    QTest::newRow("owner not listed") << "cbx_ItemOwner" << "Owner" << "";
  }
  void storedTabIsKept() {
    QFETCH(QString, box);
    QFETCH(QString, column);
    QFETCH(QString, list);
    const QString stored = QStringLiteral("Tools\tGarden");
    if (!list.isEmpty())
      Exec(QStringLiteral("INSERT INTO ListItems(ListName, ListItem) VALUES (?, ?)"), {list, stored});
    QVariantMap columns{{"Quantity", 1}, {"Category", "Lighting"}, {"Location", "Den"}};
    columns[column] = stored;
    AddItem(QStringLiteral("Lamp"), columns);
    const QString listed = QStringLiteral("SELECT ListItem FROM ListItems WHERE ListName = ? ORDER BY ID");
    const QStringList entries = Column(listed, {list});
    qelmar_Window* w = OpenWindow();
    w->RefreshInventoryList(false);
    ClickRow(w->InventoryList_Listbox(), 0);
    auto* shown = testsupport::Find<toolkit::ComboBox>(w, box);
    QVERIFY(shown);
    QCOMPARE(shown->Text(), stored);
    if (!list.isEmpty()) {
      // Chosen in the list by the user (the arrow keys), or by the program.
      const int row = shown->findText(stored);
      QVERIFY(row >= 0);
      shown->SetListIndex(-1);
      shown->SetText(QString());
      shown->setFocus();
      for (int i = 0; i <= row; ++i) QTest::keyClick(shown, Qt::Key_Down);
      QCOMPARE(shown->ListIndex(), row);
      QCOMPARE(shown->Text(), stored);
      shown->SetListIndex(row);
      QCOMPARE(shown->Text(), stored);
    }
    // The list filled again under the shown value.
    shown->AddRow(QStringLiteral("Zeta"));
    shown->RemoveRow(shown->ListCount() - 1);
    QCOMPARE(shown->Text(), stored);

    const QStringList before = StoredRows(QStringLiteral("Items"));
    PressSave(w);
    QCOMPARE(fixture_->Dialogs.MessageTexts(), QStringList());
    QCOMPARE(StoredRows(QStringLiteral("Items")), before);
    // A listed value adds no entry; one not listed joins its list as stored.
    if (!list.isEmpty()) QCOMPARE(Column(listed, {list}), entries);
    QVERIFY(!Column(QStringLiteral("SELECT ListItem FROM ListItems")).contains(QStringLiteral("Tools Garden")));

    // Typed at its end, the text is the user's and becomes one line.
    shown->setFocus();
    shown->lineEdit()->end(false);
    QTest::keyClicks(shown->lineEdit(), QStringLiteral("s"));
    QCOMPARE(shown->Text(), QStringLiteral("Tools Gardens"));
  }

  // Each kind of one-line control shows text the program gives it as it is,
  // a tab included, however it is given; a character then typed makes the
  // text the user's, and one line.
  void programTextIsKept_data() {
    QTest::addColumn<QString>("how");
    for (const char* how : {"text field", "combo box text", "combo box row", "combo box list filled again",
                            "combo box list emptied", "cell editor"})
      QTest::newRow(how) << how;
  }
  void programTextIsKept() {
    QFETCH(QString, how);
    const QString stored = QStringLiteral("a\tb");
    QWidget window;
    window.resize(300, 200);
    QLineEdit* editor = nullptr;
    std::function<QString()> text;
    if (how == QLatin1String("text field")) {
      auto* field = new toolkit::TextField(&window);
      field->SetText(stored);
      editor = field;
      text = [field] { return field->Text(); };
    } else if (how.startsWith(QLatin1String("combo box"))) {
      auto* box = new toolkit::ComboBox(&window);
      box->AddRow(QStringLiteral("z"));
      if (how.endsWith(QLatin1String("row"))) {
        box->AddRow(stored);
        box->SetListIndex(1);
      } else {
        box->SetText(stored);
      }
      if (how.endsWith(QLatin1String("again"))) {
        box->InsertRow(0, QStringLiteral("y"));
        box->RemoveRow(0);
      } else if (how.endsWith(QLatin1String("emptied"))) {
        box->DeleteAllRows();
      }
      editor = box->lineEdit();
      text = [box] { return box->Text(); };
    } else {
      auto* list = new toolkit::ListBox(&window);
      list->setGeometry(0, 0, 300, 200);
      list->SetColumnCount(1);
      list->AddRow({stored});
      list->SetCellType(0, 0, toolkit::ListBox::TypeEditable);
      list->EditCell(0, 0);
      editor = list->ActiveEditor();
      QVERIFY(editor);
      text = [list, editor] { return list->ActiveEditor() ? editor->text() : list->Cell(0, 0); };
    }
    Activate(&window);
    QCOMPARE(text(), stored);
    editor->setFocus();
    editor->end(false);
    QTest::keyClicks(editor, QStringLiteral("c"));
    QCOMPARE(text(), QStringLiteral("a bc"));
  }

  // A list cell committed unchanged keeps the text the program gave it.
  void cellCommittedUnchangedKeepsItsText() {
    QWidget window;
    auto* list = new toolkit::ListBox(&window);
    list->setGeometry(0, 0, 300, 200);
    list->SetColumnCount(1);
    list->AddRow({QStringLiteral("E\tU\tR")});
    list->SetCellType(0, 0, toolkit::ListBox::TypeEditable);
    Activate(&window);
    int actions = 0;
    connect(list, &toolkit::ListBox::CellAction, list, [&actions] { ++actions; });
    list->EditCell(0, 0);
    QVERIFY(list->ActiveEditor());
    QTest::keyClick(list->ActiveEditor(), Qt::Key_Return);
    QCOMPARE(actions, 1);
    QCOMPARE(list->Cell(0, 0), QStringLiteral("E\tU\tR"));
  }

  // ---- text areas -----------------------------------------------------------------------------

  // A NUL pasted, dropped or composed into the item's comments is left out;
  // tabs and line breaks stay, and are saved.
  void textAreaLeavesOutNul_data() {
    QTest::addColumn<QString>("way");
    for (const char* way : {"paste", "drop", "input method", "key"}) QTest::newRow(way) << way;
  }
  void textAreaLeavesOutNul() {
    QFETCH(QString, way);
    const QString given = QStringLiteral("one\ttwo") + QChar(0) + QStringLiteral("\nthree") + QChar(0);
    const QString kept = QStringLiteral("one\ttwo\nthree");
    AddItem(QStringLiteral("Lamp"), {{"Quantity", 1}, {"Category", "Lighting"}, {"Location", "Den"}});
    qelmar_Window* w = OpenWindow();
    w->RefreshInventoryList(false);
    ClickRow(w->InventoryList_Listbox(), 0);
    toolkit::TextArea* area = w->taItemComments();
    QVERIFY(area->isVisible());
    area->setFocus();
    if (way == QLatin1String("input method")) {
      QInputMethodEvent commit;
      commit.setCommitString(given);
      QApplication::sendEvent(area, &commit);
    } else if (way == QLatin1String("key")) {
      // A key whose text holds a NUL after a printable character.
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, given);
      QApplication::sendEvent(area, &press);
    } else {
      GiveText(area, area->viewport(), way, given);
    }
    QCOMPARE(area->Text(), kept);
    PressSave(w);
    QCOMPARE(fixture_->Dialogs.MessageTexts(), QStringList());
    QCOMPARE(Column(QStringLiteral("SELECT ItemComments FROM Items")), QStringList{kept});
  }
};

QTEST_MAIN(TestOneLine)
#include "tst_oneline.moc"
