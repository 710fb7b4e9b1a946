// Pasting and dropping as a user does it. Every text area of the program takes
// text only, as plain text: with nothing on the clipboard (as after a login,
// or after the program that owned it has quit) or data that is not text, a
// paste changes nothing and the program runs on. A drag or a drop that brings
// nothing is refused. A one-line field takes each line break, tab or other
// control character it is given as a blank, and a category's folder name
// holds none.
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QtTest>

#include "ItemWindow.h"
#include "TestSupport.h"
#include "contacts/winEntityContactInfo.h"
#include "lists/winEntity.h"
#include "mainwindow/qelmar_Menubar.h"
#include "media/StoredFiles.h"
#include "prefs/winPreferences.h"
#include "records/winMaintenance.h"
#include "reports/winExportData.h"
#include "reports/winPrint.h"
#include "toolkit/ListBox.h"
#include "update/winAbout.h"

using namespace itemtests;
using testsupport::AppFixture;
using testsupport::Column;

namespace {

const QString kOld = QStringLiteral("Old notes");

// Puts on the clipboard what a case names.
void PutOnClipboard(const QString& what) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (what == QLatin1String("cleared")) {
    clipboard->clear();
    return;
  }
  auto* data = new QMimeData;
  if (what == QLatin1String("picture")) {
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    data->setImageData(picture);
  } else if (what == QLatin1String("bytes")) {
    data->setData(QStringLiteral("application/octet-stream"), QByteArray("\x00\x01\x02", 3));
  } else if (what == QLatin1String("empty text")) {
    data->setText(QString());
  } else if (what == QLatin1String("text")) {
    data->setText(QStringLiteral("Brass hinge"));
  } else if (what == QLatin1String("formatted text")) {
    data->setHtml(QStringLiteral("<b>Brass</b> hinge"));
    data->setText(QStringLiteral("Brass hinge"));
  } else if (what == QLatin1String("markdown first")) {
    data->setData(QStringLiteral("text/markdown"), QByteArray("**Brass** hinge"));
    data->setText(QStringLiteral("Brass hinge"));
  }
  // "nothing": data of no format, which is what the clipboard of an X
  // display gives while nobody owns it.
  clipboard->setMimeData(data);
}

bool AnyBold(const QTextDocument* doc) {
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().fontWeight() > QFont::Normal) return true;
  return false;
}

void Activate(QWidget* window) {
  window->show();
  window->activateWindow();
  QApplication::setActiveWindow(window);
}

// Brings a control into view as a user gets to it: its window shown and
// active, and each page that holds it (a tab, the contacts part of the main
// window) chosen.
void Reveal(QWidget* control) {
  QWidget* window = control->window();
  Activate(window);
  for (QWidget* w = control; w && w != window; w = w->parentWidget()) {
    const QVariant page = w->property("_page");
    if (page.isValid() && w->parentWidget()) w->parentWidget()->setProperty("Value", page);
  }
}

// Every window of the program that the tests can open without a user.
QList<QWidget*> Windows() {
  return {GetMainWindowInstance(),       GetMaintenanceWindowInstance(), GetEntityContactInfoInstance(),
          GetListEditorInstance(),       GetPreferencesWindowInstance(), GetAboutWindowInstance(),
          GetExportWindowInstance(),     GetReportWindowInstance()};
}

// Every multi-line text control the user can type into, in every window.
QList<QAbstractScrollArea*> EditableTextAreas() {
  QList<QAbstractScrollArea*> out;
  for (QWidget* window : Windows()) {
    for (QTextEdit* area : window->findChildren<QTextEdit*>())
      if (!area->isReadOnly()) out << area;
    for (QPlainTextEdit* area : window->findChildren<QPlainTextEdit*>())
      if (!area->isReadOnly()) out << area;
  }
  return out;
}

QString TextOf(QAbstractScrollArea* area) {
  if (auto* edit = qobject_cast<QTextEdit*>(area)) return edit->toPlainText();
  return static_cast<QPlainTextEdit*>(area)->toPlainText();
}

void Fill(QAbstractScrollArea* area, const QString& text) {
  if (auto* edit = qobject_cast<QTextEdit*>(area)) {
    edit->setPlainText(text);
    edit->moveCursor(QTextCursor::End);
  } else {
    auto* plain = static_cast<QPlainTextEdit*>(area);
    plain->setPlainText(text);
    plain->moveCursor(QTextCursor::End);
  }
}

const QTextDocument* DocumentOf(QAbstractScrollArea* area) {
  if (auto* edit = qobject_cast<QTextEdit*>(area)) return edit->document();
  return static_cast<QPlainTextEdit*>(area)->document();
}

QMenu* ContextMenuOf(QAbstractScrollArea* area) {
  if (auto* edit = qobject_cast<QTextEdit*>(area)) return edit->createStandardContextMenu();
  return static_cast<QPlainTextEdit*>(area)->createStandardContextMenu();
}

// A drag that enters `target` and drops `data` there; whether each was taken.
struct DragResult {
  bool entered = false;
  bool dropped = false;
};
DragResult DragAndDrop(QWidget* target, const QMimeData* data) {
  const QPoint at(5, 5);
  QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  QDragMoveEvent move(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &move);
  QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
  return {enter.isAccepted(), drop.isAccepted()};
}

}  // namespace

class TestPaste : public QObject {
  Q_OBJECT
  std::unique_ptr<AppFixture> fixture_;

private Q_SLOTS:
  void init() {
    fixture_ = std::make_unique<AppFixture>();
    QVERIFY(fixture_->StartCore());
  }
  void cleanup() {
    QGuiApplication::clipboard()->clear();
    fixture_.reset();
  }

  // ---- text areas --------------------------------------------------------------------------

  // Each way of pasting into each text area of every window, with each kind
  // of clipboard content: nothing, data that is not text, and text. (The
  // offscreen platform has no selection, so a middle click pastes nothing
  // here; it takes the same way in as a paste.)
  void pasteIntoEveryTextArea_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("inserted");  // "" when nothing may be
    const QList<QPair<QString, QString>> contents{
        {"cleared", ""},
        {"nothing", ""},
        {"picture", ""},
        {"bytes", ""},
        {"empty text", ""},
        {"text", "Brass hinge"},
        {"formatted text", "Brass hinge"},
        {"markdown first", "Brass hinge"},
    };
    for (const char* way : {"Ctrl+V", "Shift+Insert", "Edit menu", "context menu"})
      for (const auto& [clipboard, inserted] : contents)
        QTest::addRow("%s, %s", qPrintable(clipboard), way) << clipboard << QString::fromLatin1(way) << inserted;
  }
  void pasteIntoEveryTextArea() {
    QFETCH(QString, clipboard);
    QFETCH(QString, way);
    QFETCH(QString, inserted);
    // A contact and an item chosen, so that their tabs may be shown.
    Exec(QStringLiteral("INSERT INTO Contacts (ID, FirstName, LastName) VALUES (1, 'Ann', 'Lee')"));
    AddItem(QStringLiteral("Hinge box"));
    qelmar_Window* w = OpenWindow();
    w->SwitchContentMode(QStringLiteral("Contacts"));
    ClickRow(w->lbContacts(), 0);
    w->SwitchContentMode(QStringLiteral("Inventory"));
    ClickRow(w->InventoryList_Listbox(), 0);
    QVERIFY(!w->ContactID_String.isEmpty());
    QVERIFY(!w->ItemRecordID_String.isEmpty());
    const QList<QAbstractScrollArea*> areas = EditableTextAreas();
    QStringList names;
    for (QAbstractScrollArea* area : areas) names << area->objectName();
    for (const char* name : {"taItemComments", "taInsPolicyNotes", "taImageNotes", "taAppraisalNotes", "taPersonalNotes",
                             "taWorkNotes", "taMaintenanceNotes", "taWarrantyNotes", "taComments"})
      QVERIFY2(names.contains(QLatin1String(name)), name);

    for (QAbstractScrollArea* area : areas) {
      const QString name = area->window()->objectName() + QLatin1Char('.') + area->objectName();
      Reveal(area);
      QVERIFY2(area->isVisible() && area->isEnabled(), qPrintable(name));
      Fill(area, kOld);
      PutOnClipboard(clipboard);
      area->setFocus();
      QVERIFY2(area->hasFocus(), qPrintable(name));
      if (way == QLatin1String("Ctrl+V")) {
        QTest::keyClick(area, Qt::Key_V, Qt::ControlModifier);
      } else if (way == QLatin1String("Shift+Insert")) {
        QTest::keyClick(area, Qt::Key_Insert, Qt::ShiftModifier);
      } else if (way == QLatin1String("Edit menu")) {
        QAction* paste = GetMenubarInstance()->Item(QStringLiteral("EditPaste"));
        QVERIFY(paste);
        paste->trigger();
      } else {
        // The context menu offers Paste only when there is text to paste.
        const std::unique_ptr<QMenu> menu(ContextMenuOf(area));
        QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
        QVERIFY2(paste, qPrintable(name));
        QVERIFY2(paste->isEnabled() == !inserted.isEmpty(), qPrintable(name));
        if (paste->isEnabled()) paste->trigger();
      }
      const QString text = TextOf(area);
      QVERIFY2(text == kOld + inserted, qPrintable(name + QStringLiteral(": ") + text));
      QVERIFY2(!AnyBold(DocumentOf(area)), qPrintable(name));
    }
  }

  // ---- drops -----------------------------------------------------------------------------------

  // A drag that brings no data, or data of no format, is refused by every
  // control that takes drops, and nothing reaches the window; text is taken.
  void dropOfNothingIsRefused_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("data");  // "none": no data at all
    QTest::addColumn<bool>("taken");
    for (const char* target : {"text area", "one-line field", "list", "picture place"}) {
      QTest::addRow("%s, no data", target) << target << "none" << false;
      QTest::addRow("%s, nothing", target) << target << "nothing" << false;
      QTest::addRow("%s, text", target) << target << "text" << true;
    }
  }
  void dropOfNothingIsRefused() {
    QFETCH(QString, target);
    QFETCH(QString, data);
    QFETCH(bool, taken);
    QWidget window;
    window.resize(300, 200);
    QWidget* control = nullptr;
    QWidget* receiver = nullptr;  // what the drag events reach
    std::function<QString()> text;
    int drops = 0;
    if (target == QLatin1String("text area")) {
      auto* area = new toolkit::TextArea(&window);
      control = area;
      receiver = area->viewport();
      text = [area] { return area->Text(); };
    } else if (target == QLatin1String("one-line field")) {
      auto* field = new toolkit::TextField(&window);
      control = receiver = field;
      text = [field] { return field->Text(); };
    } else if (target == QLatin1String("list")) {
      auto* list = new toolkit::ListBox(&window);
      list->setAcceptDrops(true);
      connect(list, &toolkit::ListBox::DropObject, list, [&drops] { ++drops; });
      control = list;
      receiver = list->viewport();
    } else {
      auto* canvas = new toolkit::Canvas(&window);
      canvas->AcceptFileDrop();
      connect(canvas, &toolkit::Canvas::DropObject, canvas, [&drops] { ++drops; });
      control = receiver = canvas;
    }
    control->setGeometry(10, 10, 200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QMimeData nothing, words;
    words.setText(QStringLiteral("Brass hinge"));
    const QMimeData* dragged = data == QLatin1String("none") ? nullptr : data == QLatin1String("nothing") ? &nothing : &words;
    const DragResult result = DragAndDrop(receiver, dragged);
    QCOMPARE(result.entered, taken);
    QCOMPARE(result.dropped, taken);
    if (text) QCOMPARE(text(), taken ? QStringLiteral("Brass hinge") : QString());
    else QCOMPARE(drops, taken ? 1 : 0);
  }

  // ---- one-line fields --------------------------------------------------------------------------

  // Whatever way it comes in, a line break, tab or other control character
  // given to a one-line field becomes a blank, one for each, and the cursor
  // stands after what came in.
  void oneLineFieldTakesControlsAsBlanks_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("shown");
    const struct {
      const char* name;
      QString given, shown;
    } texts[]{
        {"line feed", "a\nb", "a b"},
        {"tab", "a\tb", "a b"},
        {"CR LF", "a\r\nb", "a  b"},
        {"CR", "a\rb", "a b"},
        {"line and paragraph separators", QStringLiteral("a\u2028b\u2029c"), "a b c"},
        {"other controls", QStringLiteral("a\x01\x1b\x7f\u0085b"), "a    b"},
        {"line break at the end", "Garden tools\n", "Garden tools "},
        {"one line", "Garden tools", "Garden tools"},
    };
    for (const char* way : {"Ctrl+V", "drop", "input method"})
      for (const auto& t : texts) QTest::addRow("%s, %s", way, t.name) << QString::fromLatin1(way) << t.given << t.shown;
  }
  void oneLineFieldTakesControlsAsBlanks() {
    QFETCH(QString, given);
    QFETCH(QString, shown);
    QFETCH(QString, way);
    QWidget window;
    auto* field = new toolkit::TextField(&window);
    field->setGeometry(10, 10, 200, 22);
    Activate(&window);
    field->setFocus();
    QStringList changes;
    connect(field, &toolkit::TextField::TextChange, field, [&] { changes << field->Text(); });
    if (way == QLatin1String("Ctrl+V")) {
      QGuiApplication::clipboard()->setText(given);
      QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    } else if (way == QLatin1String("drop")) {
      QMimeData data;
      data.setText(given);
      QVERIFY(DragAndDrop(field, &data).dropped);
    } else {
      QInputMethodEvent commit;
      commit.setCommitString(given);
      QApplication::sendEvent(field, &commit);
    }
    QCOMPARE(field->Text(), shown);
    QCOMPARE(field->cursorPosition(), shown.size());
    // Handlers never see the text with its control characters.
    for (const QString& seen : changes) QCOMPARE(seen, shown);
  }

  // Text the program puts in is shown as it is stored; once the user types,
  // the field is one line.
  void programTextIsKept() {
    toolkit::TextField field;
    field.SetText(QStringLiteral("a\tb"));
    QCOMPARE(field.Text(), QStringLiteral("a\tb"));
    field.setCursorPosition(3);
    QTest::keyClicks(&field, QStringLiteral("c"));
    QCOMPARE(field.Text(), QStringLiteral("a bc"));
  }

  // A category name pasted with a tab and a line break into the list editor
  // is saved with blanks, and so are its folders named.
  void pastedCategoryNameIsOneLine() {
    OpenWindow();
    winEntity* e = GetListEditorInstance();
    Activate(e);
    e->EditEntity(QStringLiteral("Category"), QStringLiteral("Parent"), 2, QStringLiteral("menu"));
    QGuiApplication::clipboard()->setText(QStringLiteral("Garden\ttools\n"));
    e->tfEntityName()->setFocus();
    QTest::keyClick(e->tfEntityName(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(e->tfEntityName()->Text(), QStringLiteral("Garden tools "));
    e->SaveRecord();
    QVERIFY(fixture_->Dialogs.Shown().isEmpty());
    QCOMPARE(Column(QStringLiteral("SELECT ListItem FROM ListItems WHERE ListName = 'Category'")).last(),
             QStringLiteral("Garden tools"));
    const QString app = fixture_->Home.AppFolder();
    QVERIFY(QDir(app + QStringLiteral("/Pictures/Garden tools")).exists());
    QVERIFY(QDir(app + QStringLiteral("/Documents/Garden tools")).exists());
  }

  // ---- category folders -------------------------------------------------------------------------

  // A category whose name holds control characters (stored before one-line
  // fields kept them out, or put there by another program) files its copies
  // in a folder whose name holds none.
  void categoryFolderHoldsNoControlCharacter_data() {
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("folder");
    QTest::newRow("tab") << "Garden\ttools" << "Garden_tools";
    QTest::newRow("line feed") << "Garden\ntools" << "Garden_tools";
    QTest::newRow("CR LF") << "Garden\r\ntools" << "Garden__tools";
    QTest::newRow("NUL") << (QStringLiteral("a") + QChar(0) + QStringLiteral("b")) << "a_b";
    QTest::newRow("DEL and C1") << QStringLiteral("a\x7f\u0085b") << "a__b";
    QTest::newRow("escape") << QStringLiteral("\x1b[1mBold") << "_[1mBold";
    QTest::newRow("slash") << "Tools/Garden" << "Tools_Garden";
    QTest::newRow("plain") << "Garden tools" << "Garden tools";
  }
  void categoryFolderHoldsNoControlCharacter() {
    QFETCH(QString, category);
    QFETCH(QString, folder);
    QCOMPARE(storedfiles::FolderNameFor(category), folder);

    // A saved category makes its two folders under that name.
    OpenWindow();
    winEntity* e = GetListEditorInstance();
    e->EditEntity(QStringLiteral("Category"), QStringLiteral("Parent"), 2, QStringLiteral("menu"));
    e->tfEntityName()->SetText(category);
    e->SaveRecord();
    QVERIFY(fixture_->Dialogs.Shown().isEmpty());
    for (const QString& top : {storedfiles::kPictures, storedfiles::kDocuments}) {
      QStringList made = QDir(fixture_->Home.AppFolder() + QLatin1Char('/') + top)
                             .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
      made.removeAll(QStringLiteral("Contacts"));
      QCOMPARE(made, QStringList{folder});
    }
  }

  // A long name full of tabs is cut as any long name is, and keeps none.
  void longCategoryFolderHoldsNoControlCharacter() {
    const QString category = QStringLiteral("Garden\ttools\n").repeated(40);
    const QString folder = storedfiles::FolderNameFor(category);
    QVERIFY(folder.toUtf8().size() <= 255);
    for (QChar c : folder) QVERIFY(c.category() != QChar::Other_Control);
    QVERIFY(folder.startsWith(QStringLiteral("Garden_tools_Garden_tools_")));
  }
};

QTEST_MAIN(TestPaste)
#include "tst_paste.moc"
