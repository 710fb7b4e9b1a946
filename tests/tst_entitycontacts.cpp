// The contacts of a company or place as a user meets them: the "Contact
// Information" window opened from the list editor, its layout and its one
// instance, the listing of the entity's contacts and the group box.
#include <QtTest>
#include <sqlite3.h>

#include "ItemWindow.h"
#include "TestSupport.h"
#include "common/ProjectPictures.h"
#include "common/mod_TranslateStrings.h"
#include "contacts/winEntityContactInfo.h"
#include "db/UserPrefs.h"
#include "lists/winEntity.h"
#include "media/PictureRoutines.h"
#include "toolkit/Graphics.h"

using namespace itemtests;
using testsupport::AppFixture;
using testsupport::Column;
using Button = toolkit::MessageDialog::Button;

namespace {

// A list entry with its address row; returns the address row's ID.
QString AddCompany(const QString& list, const QString& name) {
  // Inserts a list entry under the given list name, then an address row that points at it.
  // MAX(ID), read right after the insert, is taken as the new entry's ID.
  Exec(QStringLiteral("INSERT INTO ListItems(ListName, ListItem) VALUES (?, ?)"), {list, name});
  const QString id = Scalar(QStringLiteral("SELECT MAX(ID) FROM ListItems"));
  Exec(QStringLiteral("INSERT INTO EntityLocation(ListItemID, City) VALUES (?, 'Leeds')"), {id});
  return Scalar(QStringLiteral("SELECT ID FROM EntityLocation WHERE ListItemID = ?"), {id});
}

// A contact row; returns its ID.
QString AddContact(const QVariant& entity, const QString& first, const QString& last,
                   const QVariantMap& more = {}) {
  // The three fixed columns come first. Each extra column and its value are appended in the same
  // loop step, so names and values stay aligned whatever order the map yields. One placeholder per
  // value keeps every value bound instead of written into the SQL text. Passing an empty string or
  // a null QVariant as the entity stores a contact that belongs to no entity.
  QStringList names{"EntityLocationID", "FirstName", "LastName"};
  QVariantList values{entity, first, last};
  for (auto it = more.begin(); it != more.end(); ++it) {
    names << it.key();  // the tests' own fixed column names
    values << it.value();
  }
  QStringList marks;
  for (int i = 0; i < values.size(); ++i) marks << QStringLiteral("?");
  Exec(QStringLiteral("INSERT INTO Contacts(%1) VALUES (%2)").arg(names.join(','), marks.join(',')), values);
  return Scalar(QStringLiteral("SELECT MAX(ID) FROM Contacts"));
}

// Collects the first column's text of each row, as the user reads it.
QStringList Rows(toolkit::ListBox* list) {
  QStringList rows;
  for (int r = 0; r < list->ListCount(); ++r) rows << list->Cell(r, 0);
  return rows;
}

// Collects each row's tag as text; in the contact list these tags are the contact IDs.
QStringList Tags(toolkit::ListBox* list) {
  QStringList tags;
  for (int r = 0; r < list->ListCount(); ++r) tags << list->RowTag(r).toString();
  return tags;
}

QStringList Entries(toolkit::ComboBox* box) {
  QStringList out;
  for (int i = 0; i < box->ListCount(); ++i) out << box->List(i);
  return out;
}

// Maps the control's top-left corner into the window's content area, which is the coordinate
// system of the rectangles in controlsStandAsLaidOut_data.
QPoint InWindow(const winEntityContactInfo* w, const QWidget* control) {
  return control->mapTo(w->Content(), QPoint(0, 0));
}

int Count(const QString& sql, const QVariantList& values = {}) { return Scalar(sql, values).toInt(); }

// Only the ID is bound; the column name is written into the query text.
QString ContactColumn(const QString& id, const QString& column) {
  // The tests' own fixed column names.
  return Scalar(QStringLiteral("SELECT %1 FROM Contacts WHERE ID = ?").arg(column), {id});
}

// Press and release are sent as two separate events instead of one click, because the image
// buttons change their face between the two. The point (5, 5) lies inside a 22 by 20 button.
void Press(QWidget* imageButton) {
  QTest::mousePress(imageButton, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(imageButton, Qt::LeftButton, {}, QPoint(5, 5));
}

// A picture file of that size in `folder`, in one colour.
QString PictureFile(const QString& folder, const QString& name, QSize size, QColor colour = QColor(200, 40, 40)) {
  // QImage::save picks the file format from the name's suffix. A failed save returns an empty
  // path, and in these cases an empty answer path stands for a cancelled dialog.
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(colour);
  const QString path = folder + QLatin1Char('/') + name;
  if (!picture.save(path)) return QString();
  return path;
}

// The stored picture of the contact, decoded; null for none.
QImage StoredPicture(const QString& contactID) {
  // Reads through the program's own connection, so it sees what the window stored. A missing row
  // gives a null image.
  toolkit::RecordSet rs =
      mod_DB::qelmar->SQLSelect(QStringLiteral("SELECT ImageFile FROM ContactImages WHERE ContactID = ?"), {contactID});
  return rs.AtEOF() ? QImage() : QImage::fromData(rs.Field(QStringLiteral("ImageFile")).BlobValue());
}

// A statement of the given kind on the table fails from now on.
void MakeFail(const QString& when, const QString& table) {
  // The trigger aborts every statement of the given kind on the table with the message "refused",
  // which is how the error texts checked later end.
  Exec(QStringLiteral("CREATE TRIGGER refuse_%1_%2 BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'refused'); END")
           .arg(when, table));
}

// Points the index at a page past the end of the file, as damage would: a
// read through it fails ("database disk image is malformed"), while the
// table itself reads and writes.
void DamageIndex(const QString& index) {
  // Opens a second, direct connection to rewrite the index's root page in the schema table.
  // sqlite_master accepts that update only while writable_schema is on.
  const QByteArray path = QFile::encodeName(mod_DB::qelmar->DatabaseFile());
  sqlite3* db = nullptr;
  QCOMPARE(sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  const QByteArray sql = QStringLiteral("PRAGMA writable_schema = ON; UPDATE sqlite_master SET rootpage = 100000 "
                                        "WHERE name = '%1'; PRAGMA writable_schema = OFF;")
                             .arg(index)
                             .toUtf8();
  // The result is kept and checked only after sqlite3_close, so a failed update does not leave
  // this second handle open.
  const int done = sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
  // The schema's version moves on, so that the program's connection reads it again.
  sqlite3_stmt* version = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA schema_version", -1, &version, nullptr);
  sqlite3_step(version);
  // Writes back the current version plus one (for example, 7 becomes 8).
  const int next = sqlite3_column_int(version, 0) + 1;
  sqlite3_finalize(version);
  const int bumped = sqlite3_exec(db, QByteArray("PRAGMA schema_version = " + QByteArray::number(next)).constData(),
                                  nullptr, nullptr, nullptr);
  sqlite3_close(db);
  QCOMPARE(done, SQLITE_OK);
  QCOMPARE(bumped, SQLITE_OK);
}

}  // namespace

// Each case gets a new AppFixture in init. The helpers below reach the contacts window the way a
// user does, through the list editor and its Contacts button.
class TestEntityContacts : public QObject {
  Q_OBJECT
  std::unique_ptr<AppFixture> fixture_;

  // The list editor on the entry of `list` named `name`, as a user chooses it.
  winEntity* ChooseCompany(const QString& list, const QString& name) {
    // The editor becomes the active window before EditEntity, as when a user picks an entry.
    // Choosing the name "Parent", which no AddCompany creates, leaves the editor without a company
    // or place, and several cases rely on that.
    winEntity* e = GetListEditorInstance();
    e->activateWindow();
    QApplication::setActiveWindow(e);
    e->EditEntity(list, name, winEntity::EditMode_Entity, QStringLiteral("menu"));
    return e;
  }

  // The contacts window as the list editor's Contacts button opens it.
  winEntityContactInfo* OpenContacts(winEntity* e) {
    // Returns null when the Contacts button is hidden, so the caller's QVERIFY(w) fails instead of
    // clicking a hidden control. The window that opens is activated so that keys and focus reach
    // it.
    if (!e->bbContacts()->isVisible()) return nullptr;
    QTest::mouseClick(e->bbContacts(), Qt::LeftButton);
    winEntityContactInfo* w = OpenEntityContactInfoWindow();
    if (w) {
      w->activateWindow();
      QApplication::setActiveWindow(w);
    }
    return w;
  }

  // The contacts window of the merchant of that name.
  winEntityContactInfo* OpenOn(const QString& merchant = QStringLiteral("Acme")) {
    return OpenContacts(ChooseCompany(QStringLiteral("Merchant"), merchant));
  }

private Q_SLOTS:
  // StartCore must succeed before any window is opened; cleanup destroys the fixture after each
  // case.
  void init() {
    fixture_ = std::make_unique<AppFixture>();
    QVERIFY(fixture_->StartCore());
    OpenWindow();
  }
  void cleanup() { fixture_.reset(); }

  // ---- the window --------------------------------------------------------------------

  void controlsStandAsLaidOut_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("box");  // in window coordinates
    QTest::addColumn<bool>("shown");
    QTest::newRow("bar") << "ccSaveClose1" << "ccSaveClose" << QRect(302, 506, 212, 24) << true;
    QTest::newRow("department") << "tfDepartment" << "toolkit::TextField" << QRect(182, 167, 175, 22) << true;
    QTest::newRow("department label") << "lblDepartment" << "toolkit::Label" << QRect(182, 148, 175, 20) << true;
    QTest::newRow("title") << "tfTitle" << "toolkit::TextField" << QRect(182, 126, 175, 22) << true;
    QTest::newRow("title label") << "lblTitle" << "toolkit::Label" << QRect(182, 108, 175, 20) << true;
    QTest::newRow("first") << "tfFirstName" << "toolkit::TextField" << QRect(182, 44, 175, 22) << true;
    QTest::newRow("first label") << "lblFirstName" << "toolkit::Label" << QRect(182, 26, 190, 20) << true;
    QTest::newRow("email") << "tfEmail" << "toolkit::TextField" << QRect(182, 330, 332, 22) << true;
    QTest::newRow("email label") << "lblEmail" << "toolkit::Label" << QRect(182, 312, 241, 20) << true;
    QTest::newRow("cell") << "tfCell" << "toolkit::TextField" << QRect(182, 289, 100, 22) << true;
    QTest::newRow("cell label") << "lblCell" << "toolkit::Label" << QRect(182, 271, 140, 20) << true;
    QTest::newRow("fax") << "tfFax" << "toolkit::TextField" << QRect(182, 248, 100, 22) << true;
    QTest::newRow("extension") << "tfExtension" << "toolkit::TextField" << QRect(290, 208, 67, 22) << true;
    QTest::newRow("phone") << "tfPhone" << "toolkit::TextField" << QRect(182, 208, 100, 22) << true;
    QTest::newRow("phone label") << "lblPhone" << "toolkit::Label" << QRect(182, 190, 100, 20) << true;
    QTest::newRow("fax label") << "lblFax" << "toolkit::Label" << QRect(182, 230, 140, 20) << true;
    QTest::newRow("extension label") << "lblExtension" << "toolkit::Label" << QRect(290, 190, 74, 20) << true;
    QTest::newRow("comments") << "taComments" << "toolkit::TextArea" << QRect(20, 375, 494, 119) << true;
    QTest::newRow("comments label") << "lblComments" << "toolkit::Label" << QRect(20, 357, 140, 20) << true;
    QTest::newRow("last") << "tfLastName" << "toolkit::TextField" << QRect(182, 85, 175, 22) << true;
    QTest::newRow("last label") << "lblLastName" << "toolkit::Label" << QRect(182, 67, 190, 20) << true;
    QTest::newRow("primary") << "chkPrimaryContact" << "toolkit::CheckBox" << QRect(20, 506, 262, 20) << true;
    QTest::newRow("list") << "lbEntityContacts" << "toolkit::ListBox" << QRect(20, 32, 150, 238) << true;
    QTest::newRow("add") << "cvAddContact" << "toolkit::Canvas" << QRect(20, 273, 22, 20) << true;
    QTest::newRow("delete") << "cvDeleteContact" << "toolkit::Canvas" << QRect(41, 273, 22, 20) << false;
    QTest::newRow("delete picture") << "cvDeleteContactImage" << "toolkit::Canvas" << QRect(390, 209, 22, 20) << false;
    QTest::newRow("add picture") << "cvAddContactImage" << "toolkit::Canvas" << QRect(369, 209, 22, 20) << false;
    QTest::newRow("rectangle") << "Rectangle1" << "toolkit::Rectangle" << QRect(369, 32, 147, 174) << true;
    QTest::newRow("picture") << "cvContactImage" << "toolkit::Canvas" << QRect(369, 32, 147, 174) << true;
    QTest::newRow("group") << "cbx_ContactGroup" << "toolkit::ComboBox" << QRect(20, 331, 150, 20) << true;
    QTest::newRow("group label") << "lblContactGroup" << "toolkit::Label" << QRect(20, 312, 150, 20) << true;
    QTest::newRow("message") << "lblImageMessage" << "toolkit::Label" << QRect(369, 228, 145, 20) << true;
  }
  // Each row checks the control's class, its rectangle in content coordinates, its visibility and
  // that it is enabled. Every row also checks the total of 32 controls, so an added or removed
  // control fails as well. Labels are dark blue (0, 0, 160) except the group and picture-message
  // labels, which are black. The delete-contact button and both picture buttons start hidden.
  void controlsStandAsLaidOut() {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QRect, box);
    QFETCH(bool, shown);
    winEntityContactInfo* w = GetEntityContactInfoInstance();
    QWidget* control = w->FindControl(name);
    QVERIFY2(control, qPrintable(name));
    QCOMPARE(QString::fromLatin1(control->metaObject()->className()), kind);
    QCOMPARE(QRect(InWindow(w, control), control->size()), box);
    QCOMPARE(control->isVisible(), shown);
    QVERIFY(control->isEnabled());
    QCOMPARE(w->Controls().size(), 32);
    if (auto* label = qobject_cast<toolkit::Label*>(control)) {
      const bool black = name == QLatin1String("lblContactGroup") || name == QLatin1String("lblImageMessage");
      QCOMPARE(label->TextColor(), black ? QColor(0, 0, 0) : QColor(0, 0, 160));
    }
  }

  // Only one window exists: asking again returns the same object. The window is modal, and its
  // content stays 534 by 550 even after resize(800, 800). The picture canvas sits inside the grey
  // rectangle, and the list has one column and no heading.
  void oneWindowAtItsSize() {
    winEntityContactInfo* w = GetEntityContactInfoInstance();
    QVERIFY(w->isVisible());
    QCOMPARE(GetEntityContactInfoInstance(), w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Contact Information"));
    QCOMPARE(w->Content()->size(), QSize(534, 550));
    QVERIFY(w->isModal());
    // The user cannot resize it.
    w->resize(800, 800);
    QCOMPARE(w->Content()->size(), QSize(534, 550));
    QCOMPARE(w->cvContactImage()->parentWidget(), w->Rectangle1());
    QCOMPARE(w->Rectangle1()->FillColor(), QColor(0xE9, 0xE9, 0xE9));
    QCOMPARE(w->lbEntityContacts()->ColumnCount(), 1);
    QVERIFY(!w->lbEntityContacts()->HasHeading());

    // Closed, it is gone: the next request builds a new, empty one.
    w->ContactID_String = QStringLiteral("12");
    // Close destroys the window instead of hiding it. OpenEntityContactInfoWindow then finds none,
    // and the next instance starts with no contact ID even though "12" was set before closing.
    QTest::mouseClick(w->ccSaveClose1()->pbClose(), Qt::LeftButton);
    QVERIFY(!OpenEntityContactInfoWindow());
    winEntityContactInfo* again = GetEntityContactInfoInstance();
    QVERIFY(again->ContactID_String.isEmpty());
    QVERIFY(!again->cvDeleteContact()->isVisible());
  }

  // Follows the focus chain from the first-name field fourteen times. It skips widgets that take
  // no Tab focus, are hidden, have no name or have a name starting with '_', and it skips the
  // save/close bar itself, so the bar's Save and Close buttons are counted on their own. After the
  // form and those buttons, the chain reaches the contact list.
  void tabVisitsTheFormInOrder() {
    winEntityContactInfo* w = GetEntityContactInfoInstance();
    QStringList order;
    QWidget* x = w->tfFirstName();
    for (int i = 0; i < 14; ++i) {
      order << x->objectName();
      do x = x->nextInFocusChain();
      while (!(x->focusPolicy() & Qt::TabFocus) || !x->isVisibleTo(w) || x->objectName().startsWith('_') ||
             x->objectName().isEmpty() || x->objectName() == QLatin1String("ccSaveClose1"));
    }
    QCOMPARE(order, (QStringList{"tfFirstName", "tfLastName", "tfTitle", "tfDepartment", "tfPhone", "tfExtension",
                                 "tfFax", "tfCell", "tfEmail", "taComments", "chkPrimaryContact", "pbSave",
                                 "pbClose", "lbEntityContacts"}));
  }

  // ---- opening and listing ---------------------------------------------------------------

  void opensWithCaptionsAndSave() {
    // Each label carries its caption and the picture message starts empty. Save takes its caption
    // from the translation table and is the default button, so Return in a field saves.
    winEntityContactInfo* w = GetEntityContactInfoInstance();
    const QList<QPair<QString, QString>> captions{
        {"lblFirstName", "First Name"}, {"lblLastName", "Last Name"}, {"lblTitle", "Title"},
        {"lblDepartment", "Department"}, {"lblPhone", "Phone"},       {"lblExtension", "Extension"},
        {"lblFax", "Fax"},              {"lblCell", "Cell"},          {"lblEmail", "Email"},
        {"lblComments", "Notes"},       {"lblContactGroup", "Group"}, {"lblImageMessage", ""}};
    for (const auto& [name, text] : captions) QCOMPARE(w->Control<toolkit::Label>(name)->Text(), text);
    QCOMPARE(w->chkPrimaryContact()->Caption(), QStringLiteral("Primary Contact"));
    QVERIFY(!w->chkPrimaryContact()->Value());
    QCOMPARE(w->ccSaveClose1()->pbClose()->Caption(), QStringLiteral("Close"));
    QCOMPARE(w->ccSaveClose1()->pbSave()->Caption(), mod_TranslateStrings::kSave());
    QVERIFY(w->ccSaveClose1()->pbSave()->isEnabled());
    QCOMPARE(w->DefaultButton(), w->ccSaveClose1()->pbSave());
    // The group box holds the contact groups as stored, none chosen.
    QCOMPARE(Entries(w->cbx_ContactGroup()), (QStringList{"Friends", "Family", "Business"}));
    // Index -1 and empty text mean no group is chosen when the window opens.
    QCOMPARE(w->cbx_ContactGroup()->ListIndex(), -1);
    QVERIFY(w->cbx_ContactGroup()->Text().isEmpty());
  }

  void listsTheChosenEntitysContacts() {
    // The quotes in "Acme \"Tools\"" exercise the lookup of an entity by name. Contacts match only
    // on the exact entity ID: a leading zero, a trailing blank, an empty string or NULL leaves a
    // contact out. Each row shows the first name, a blank, then the last name, so a missing part
    // leaves a leading or trailing blank, as in " Nakamura" and "Renée ". The row tags hold the
    // contact IDs in the order they were added.
    const QString acme = AddCompany(QStringLiteral("Merchant"), QStringLiteral("Acme \"Tools\""));
    const QString other = AddCompany(QStringLiteral("Merchant"), QStringLiteral("Brindle & Sons"));
    const QString a1 = AddContact(acme, QStringLiteral("Zoë"), QStringLiteral("O'Brien-Łukasiewicz"));
    AddContact(other, QStringLiteral("Not"), QStringLiteral("Listed"));
    const QString a2 = AddContact(acme, QString(), QStringLiteral("Nakamura"));
    AddContact(QStringLiteral("0") + acme, QStringLiteral("Leading"), QStringLiteral("Zero"));
    AddContact(acme + QStringLiteral(" "), QStringLiteral("Trailing"), QStringLiteral("Blank"));
    AddContact(QString(), QStringLiteral("Personal"), QStringLiteral("Friend"));
    AddContact(QVariant(), QStringLiteral("Another"), QStringLiteral("Friend"));
    const QString a3 = AddContact(acme, QStringLiteral("Renée"), QString());

    winEntity* e = ChooseCompany(QStringLiteral("Merchant"), QStringLiteral("Acme \"Tools\""));
    // The editor keeps the address-row ID of the chosen entity, and contacts are matched against
    // that value.
    QCOMPARE(e->EntityLocationID_String, acme);
    winEntityContactInfo* w = OpenContacts(e);
    QVERIFY(w);
    QCOMPARE(Rows(w->lbEntityContacts()),
             (QStringList{"Zoë O'Brien-Łukasiewicz", " Nakamura", "Renée "}));
    QCOMPARE(Tags(w->lbEntityContacts()), (QStringList{a1, a2, a3}));
    // Opening the window selects no row and sets no contact ID.
    QCOMPARE(w->lbEntityContacts()->ListIndex(), -1);
    QVERIFY(w->ContactID_String.isEmpty());

    // Asked for again while open: the same window, not listed afresh.
    AddContact(acme, QStringLiteral("Late"), QStringLiteral("Comer"));
    // A contact added while the window is open does not appear until the window is closed and
    // opened again; then the count becomes 4.
    QCOMPARE(GetEntityContactInfoInstance(), w);
    QCOMPARE(w->lbEntityContacts()->ListCount(), 3);
    // Closed and opened again: listed afresh.
    w->close();
    w = OpenContacts(e);
    QVERIFY(w);
    QCOMPARE(w->lbEntityContacts()->ListCount(), 4);

    // A refill takes the previous rows away.
    w->close();
    e = ChooseCompany(QStringLiteral("Merchant"), QStringLiteral("Brindle & Sons"));
    w = OpenContacts(e);
    QVERIFY(w);
    QCOMPARE(Rows(w->lbEntityContacts()), (QStringList{"Not Listed"}));
    // This row goes straight into the list box without touching the database, so only a refill
    // that clears the list first can remove it.
    w->lbEntityContacts()->AddRow({QStringLiteral("stale")});
    w->RefreshContactList();
    QCOMPARE(Rows(w->lbEntityContacts()), (QStringList{"Not Listed"}));
  }

  // Without a company or place chosen, the window lists nothing, not the
  // contacts that belong to no entity.
  void withoutAnEntityListsNothing_data() {
    QTest::addColumn<bool>("editorOpen");
    QTest::newRow("editor on a list") << true;
    QTest::newRow("no editor") << false;
  }
  // A contact with no entity is stored first, so any query that reached it would show up as a row.
  // When editorOpen is true, the editor points at "Parent", which no AddCompany created.
  void withoutAnEntityListsNothing() {
    QFETCH(bool, editorOpen);
    AddContact(QString(), QStringLiteral("Personal"), QStringLiteral("Friend"));
    if (editorOpen) ChooseCompany(QStringLiteral("Merchant"), QStringLiteral("Parent"));
    winEntityContactInfo* w = GetEntityContactInfoInstance();
    QCOMPARE(w->lbEntityContacts()->ListCount(), 0);
    // Asking for the entity never opens a list editor.
    QCOMPARE(OpenListEditorWindow() != nullptr, editorOpen);
  }

  // Renaming ListItems makes the group query fail. Afterwards the box has no entries, and exactly
  // one message appears, starting with "Database Error: " and ending with a blank line.
  void failingGroupQueryIsReported() {
    winEntityContactInfo* w = GetEntityContactInfoInstance();
    Exec(QStringLiteral("ALTER TABLE ListItems RENAME TO ListItemsGone"));
    w->cbx_ContactGroup()->SetText(QStringLiteral("typed"));
    w->LoadContactGroup_cbx();
    QCOMPARE(w->cbx_ContactGroup()->ListCount(), 0);
    const QStringList shown = fixture_->Dialogs.MessageTexts();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().startsWith(QStringLiteral("Database Error: ")), qPrintable(shown.first()));
    QVERIFY(shown.first().endsWith(QStringLiteral("\n\n")));
  }

  // A failing contact query says nothing and keeps the rows it had.
  void failingContactQueryKeepsTheRows() {
    // Unlike the failing group query, a failing contact query shows no message, and the row loaded
    // earlier stays in the list.
    const QString acme = AddCompany(QStringLiteral("Merchant"), QStringLiteral("Acme"));
    AddContact(acme, QStringLiteral("Ann"), QStringLiteral("Lee"));
    winEntityContactInfo* w = OpenOn();
    QVERIFY(w);
    Exec(QStringLiteral("ALTER TABLE Contacts RENAME TO ContactsGone"));
    w->RefreshContactList();
    QCOMPARE(Rows(w->lbEntityContacts()), (QStringList{"Ann Lee"}));
    QVERIFY(fixture_->Dialogs.MessageTexts().isEmpty());
  }

  // ---- saving ------------------------------------------------------------------------------------

  void savingANewContactThenUpdatingIt() {
    const QString acme = AddCompany(QStringLiteral("Merchant"), QStringLiteral("Acme"));
    winEntityContactInfo* w = OpenOn();
    QVERIFY(w);
    w->tfFirstName()->SetText(QStringLiteral("  Zoë "));  // typing knows ASCII keys only
    TypeInto(w->tfLastName(), QStringLiteral("O'Brien"));
    TypeInto(w->tfTitle(), QStringLiteral("Head \"Buyer\""));
    TypeInto(w->tfDepartment(), QStringLiteral("Purchasing"));
    TypeInto(w->tfPhone(), QStringLiteral("555-0100"));
    TypeInto(w->tfExtension(), QStringLiteral("12"));
    TypeInto(w->tfFax(), QStringLiteral("555-0101"));
    TypeInto(w->tfCell(), QStringLiteral("555-0102"));
    TypeInto(w->tfEmail(), QStringLiteral("zoe@acme.example"));
    TypeInto(w->taComments(), QStringLiteral("Calls back; ' -- "));
    // The expected stored values show trimming on save: "  Zoë " is stored as "Zoë", and the notes
    // lose their trailing blank while the apostrophe and the dashes stay. An unticked box is
    // stored as the text "False", and no group is stored as "".
    QTest::mouseClick(w->ccSaveClose1()->pbSave(), Qt::LeftButton);

    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM Contacts")), 1);
    const QString id = Scalar(QStringLiteral("SELECT ID FROM Contacts"));
    QCOMPARE(w->ContactID_String, id);
    const QList<QPair<QString, QString>> stored{
        {"EntityLocationID", acme},     {"FirstName", "Zoë"},          {"LastName", "O'Brien"},
        {"Title", "Head \"Buyer\""},    {"Department", "Purchasing"},  {"Phone_Work", "555-0100"},
        {"Extension", "12"},            {"Fax_Work", "555-0101"},      {"Cell_Work", "555-0102"},
        {"Email_Work", "zoe@acme.example"}, {"Notes_Work", "Calls back; ' --"}, {"PrimaryContact", "False"},
        {"GroupName", ""}};
    for (const auto& [column, value] : stored) QCOMPARE(ContactColumn(id, column), value);
    // The form keeps what was typed; the list shows the contact, none chosen.
    QCOMPARE(w->tfFirstName()->Text(), QStringLiteral("  Zoë "));
    QCOMPARE(Rows(w->lbEntityContacts()), (QStringList{"Zoë O'Brien"}));
    QCOMPARE(w->lbEntityContacts()->ListIndex(), -1);
    // After the first save the form has an ID, so the add-picture button shows. Delete-contact
    // stays hidden because no list row is chosen.
    QVERIFY(w->cvAddContactImage()->isVisible());
    QVERIFY(!w->cvDeleteContact()->isVisible());

    // Saved again, the same row changes; the entity stays.
    w->tfLastName()->SetText(QStringLiteral("O'Brien-Hart"));
    QTest::keyClick(w->tfLastName(), Qt::Key_Return);  // Save is the default button
    // Saving through the default button updates the row named by ContactID_String instead of
    // inserting a new one. The count stays at 1, the entity is unchanged, and no dialog appears at
    // any point.
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM Contacts")), 1);
    QCOMPARE(ContactColumn(id, QStringLiteral("LastName")), QStringLiteral("O'Brien-Hart"));
    QCOMPARE(ContactColumn(id, QStringLiteral("EntityLocationID")), acme);
    QVERIFY(fixture_->Dialogs.Shown().isEmpty());
  }

  // A company keeps one primary contact.
  void onePrimaryContactPerEntity() {
    const QString acme = AddCompany(QStringLiteral("Merchant"), QStringLiteral("Acme"));
    const QString other = AddCompany(QStringLiteral("Merchant"), QStringLiteral("Other"));
    const QString elsewhere = AddContact(other, QStringLiteral("Else"), QStringLiteral("Where"),
                                         {{"PrimaryContact", "True"}});
    winEntityContactInfo* w = OpenOn();
    QVERIFY(w);
    // saveNew presses Add to clear the form and the contact ID, so each call inserts a new row,
    // and it returns the ID that the save assigned.
    const auto saveNew = [w](const QString& first, bool primary) {
      Press(w->cvAddContact());
      TypeInto(w->tfFirstName(), first);
      w->chkPrimaryContact()->SetValue(primary);
      QTest::mouseClick(w->ccSaveClose1()->pbSave(), Qt::LeftButton);
      return w->ContactID_String;
    };
    // The primary mark is the text 'True'. The query lists every primary contact of Acme, so
    // equality with a one-element list proves there is exactly one.
    const QString primaryOf = QStringLiteral("SELECT ID FROM Contacts WHERE EntityLocationID = ? AND PrimaryContact = 'True'");
    const QString first = saveNew(QStringLiteral("First"), true);
    QCOMPARE(Column(primaryOf, {acme}), QStringList{first});
    // Marking Second as primary unmarks First in the same save.
    const QString second = saveNew(QStringLiteral("Second"), true);
    QCOMPARE(Column(primaryOf, {acme}), QStringList{second});
    QCOMPARE(ContactColumn(first, QStringLiteral("PrimaryContact")), QStringLiteral("False"));
    // An unmarked contact unmarks nobody; the marked one saved again neither.
    saveNew(QStringLiteral("Third"), false);
    QCOMPARE(Column(primaryOf, {acme}), QStringList{second});
    // Second has no last name, so its row reads "Second " with a trailing blank. Choosing it loads
    // its box ticked, and saving it again must not unmark it.
    ClickRow(w->lbEntityContacts(), RowWithText(w->lbEntityContacts(), QStringLiteral("Second ")), 0);
    QVERIFY(w->chkPrimaryContact()->Value());
    QTest::mouseClick(w->ccSaveClose1()->pbSave(), Qt::LeftButton);
    QCOMPARE(Column(primaryOf, {acme}), QStringList{second});
    // Another company's primary contact is its own.
    QCOMPARE(ContactColumn(elsewhere, QStringLiteral("PrimaryContact")), QStringLiteral("True"));
    QVERIFY(fixture_->Dialogs.Shown().isEmpty());
  }

  // Unmarking the previous primary contact and storing the new one succeed
  // or fail together.
  void failedSaveKeepsThePreviousPrimary_data() {
    // Each row uses a trigger to make one statement on Contacts fail: either the insert of the new
    // contact or the update that unmarks the old primary.
    QTest::addColumn<QString>("failing");
    QTest::newRow("contact's insert") << "INSERT";
    QTest::newRow("unmarking") << "UPDATE";
  }
  // Whichever statement fails, Old stays primary and no new row appears, so both writes are undone
  // together. The single message starts with "Database Error: 19" and ends with the trigger's
  // text, no transaction is left open, and the form still holds the typed contact as a new one.
  void failedSaveKeepsThePreviousPrimary() {
    QFETCH(QString, failing);
    const QString acme = AddCompany(QStringLiteral("Merchant"), QStringLiteral("Acme"));
    const QString old = AddContact(acme, QStringLiteral("Old"), QStringLiteral("Primary"), {{"PrimaryContact", "True"}});
    winEntityContactInfo* w = OpenOn();
    QVERIFY(w);
    MakeFail(failing, QStringLiteral("Contacts"));
    TypeInto(w->tfFirstName(), QStringLiteral("New"));
    w->chkPrimaryContact()->SetValue(true);
    QTest::mouseClick(w->ccSaveClose1()->pbSave(), Qt::LeftButton);
    QCOMPARE(ContactColumn(old, QStringLiteral("PrimaryContact")), QStringLiteral("True"));
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM Contacts")), 1);
    const QStringList shown = fixture_->Dialogs.MessageTexts();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().startsWith(QStringLiteral("Database Error: 19\n")), qPrintable(shown.first()));
    QVERIFY(shown.first().endsWith(QStringLiteral("refused\n\n")));
    // The form is still a new contact, as typed.
    QVERIFY(w->ContactID_String.isEmpty());
    QCOMPARE(w->tfFirstName()->Text(), QStringLiteral("New"));
    QVERIFY(!mod_DB::qelmar->InTransaction());
  }

  // A contact deleted since it was chosen is not reported as saved, and no
  // row takes its place.
  void savingAContactDeletedMeanwhile() {
    // Ann is chosen and then deleted outside the window. Save must report that nothing was updated
    // instead of inserting a fresh row, and the typed title stays in the form.
    const QString acme = AddCompany(QStringLiteral("Merchant"), QStringLiteral("Acme"));
    const QString ann = AddContact(acme, QStringLiteral("Ann"), QStringLiteral("Lee"));
    winEntityContactInfo* w = OpenOn();
    QVERIFY(w);
    ClickRow(w->lbEntityContacts(), RowWithText(w->lbEntityContacts(), QStringLiteral("Ann Lee")), 0);
    QCOMPARE(w->ContactID_String, ann);
    Exec(QStringLiteral("DELETE FROM Contacts WHERE ID = ?"), {ann});
    w->tfTitle()->SetText(QStringLiteral("Buyer"));
    QTest::mouseClick(w->ccSaveClose1()->pbSave(), Qt::LeftButton);
    QCOMPARE(fixture_->Dialogs.MessageTexts(),
             QStringList{"Could not update contact information.\nThe contact no longer exists, so nothing was updated."});
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM Contacts")), 0);
    QVERIFY(!mod_DB::qelmar->InTransaction());
    QCOMPARE(w->tfTitle()->Text(), QStringLiteral("Buyer"));
  }

  // When the entity's primary contact cannot be looked up, marking another
  // one primary stops there: the entity never gets two.
  void failedPrimaryLookupStopsTheSave() {
    // Ann, who is not primary, is chosen and then marked primary while Old holds the mark.
    const QString acme = AddCompany(QStringLiteral("Merchant"), QStringLiteral("Acme"));
    const QString old = AddContact(acme, QStringLiteral("Old"), QStringLiteral("Primary"), {{"PrimaryContact", "True"}});
    const QString ann = AddContact(acme, QStringLiteral("Ann"), QStringLiteral("Lee"), {{"PrimaryContact", "False"}});
    winEntityContactInfo* w = OpenOn();
    QVERIFY(w);
    ClickRow(w->lbEntityContacts(), RowWithText(w->lbEntityContacts(), QStringLiteral("Ann Lee")), 0);
    QCOMPARE(w->ContactID_String, ann);
    // The lookup by entity reads through an index whose pages are damaged;
    // the contact's own row, updated by its ID, stays writable.
    Exec(QStringLiteral("CREATE INDEX ContactsByEntity ON Contacts(EntityLocationID)"));
    DamageIndex(QStringLiteral("ContactsByEntity"));
    // The failed lookup ends the save with one message starting "Database Error: 11". Neither row
    // changes, and no transaction is left open.
    w->chkPrimaryContact()->SetValue(true);
    QTest::mouseClick(w->ccSaveClose1()->pbSave(), Qt::LeftButton);
    const QStringList shown = fixture_->Dialogs.MessageTexts();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().startsWith(QStringLiteral("Database Error: 11\n")), qPrintable(shown.first()));
    QCOMPARE(ContactColumn(old, QStringLiteral("PrimaryContact")), QStringLiteral("True"));
    QCOMPARE(ContactColumn(ann, QStringLiteral("PrimaryContact")), QStringLiteral("False"));
    QVERIFY(!mod_DB::qelmar->InTransaction());
  }

  // A typed group joins the list "Contact Group" once; the contact stores it.
  void groupsJoinTheirListOnce_data() {
    // The typed group is trimmed before it is stored and before it is compared with the list. The
    // comparison respects letter case, so "business" is added beside "Business". Blanks only store
    // an empty group and add nothing to the list. New groups come last when the list is ordered by
    // ID.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("groups");  // the list afterwards
    QTest::newRow("new") << "Suppliers" << "Suppliers" << QStringList{"Friends", "Family", "Business", "Suppliers"};
    QTest::newRow("existing with blanks") << "  Business " << "Business" << QStringList{"Friends", "Family", "Business"};
    QTest::newRow("other letter case") << "business" << "business"
                                       << QStringList{"Friends", "Family", "Business", "business"};
    QTest::newRow("with a quote") << "O'Neil & Co" << "O'Neil & Co"
                                  << QStringList{"Friends", "Family", "Business", "O'Neil & Co"};
    QTest::newRow("blanks only") << "   " << "" << QStringList{"Friends", "Family", "Business"};
  }
  void groupsJoinTheirListOnce() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QStringList, groups);
    AddCompany(QStringLiteral("Merchant"), QStringLiteral("Acme"));
    winEntityContactInfo* w = OpenOn();
    QVERIFY(w);
    TypeInto(w->tfFirstName(), QStringLiteral("Ann"));
    // Set, not typed: typing into the box completes a known group's name.
    w->cbx_ContactGroup()->SetText(typed);
    QTest::mouseClick(w->ccSaveClose1()->pbSave(), Qt::LeftButton);
    QTest::mouseClick(w->ccSaveClose1()->pbSave(), Qt::LeftButton);  // twice: added once
    // Ordering by ID lists the stored groups first, followed by any group added by the save.
    const QString groupList = QStringLiteral("SELECT ListItem FROM ListItems WHERE ListName = 'Contact Group' ORDER BY ID");
    QCOMPARE(Column(groupList), groups);
    // The second save updated the row from the first save, so there is one contact, and its stored
    // group is the trimmed text.
    QCOMPARE(ContactColumn(w->ContactID_String, QStringLiteral("GroupName")), stored);
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM Contacts")), 1);
  }

  // A missing first name stops the save before anything is written, including the typed group, and
  // the missing-fields explanation ends with that field's bulleted name. After that, with the
  // editor on "Parent", which was never added, Save refuses with its own message and stores
  // nothing.
  void savingNeedsAFirstNameAndAnEntity() {
    AddCompany(QStringLiteral("Merchant"), QStringLiteral("Acme"));
    winEntityContactInfo* w = OpenOn();
    QVERIFY(w);
    TypeInto(w->tfLastName(), QStringLiteral("Nameless"));
    TypeInto(w->cbx_ContactGroup(), QStringLiteral("Suppliers"));
    QTest::mouseClick(w->ccSaveClose1()->pbSave(), Qt::LeftButton);
    QCOMPARE(fixture_->Dialogs.Shown().size(), 1);
    const toolkit::DialogRecord missing = fixture_->Dialogs.Shown().first();
    QCOMPARE(missing.Title, QStringLiteral("Missing Information"));
    QVERIFY(missing.Explanation.endsWith(QStringLiteral("\n     - First name")));
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM Contacts")), 0);
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM ListItems WHERE ListItem = 'Suppliers'")), 0);
    w->close();

    // With no company or place chosen, nothing is saved.
    fixture_->Dialogs.Clear();
    ChooseCompany(QStringLiteral("Merchant"), QStringLiteral("Parent"));
    w = GetEntityContactInfoInstance();
    TypeInto(w->tfFirstName(), QStringLiteral("Orphan"));
    QTest::mouseClick(w->ccSaveClose1()->pbSave(), Qt::LeftButton);
    QCOMPARE(fixture_->Dialogs.MessageTexts(),
             QStringList{QStringLiteral("Please choose a company or place in the List Editor first.")});
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM Contacts")), 0);
  }

  // ---- the form -------------------------------------------------------------------------------

  void choosingAContactFillsTheForm() {
    // Zoë's group is stored in lower case as "business".
    const QString acme = AddCompany(QStringLiteral("Merchant"), QStringLiteral("Acme"));
    const QString zoe = AddContact(acme, QStringLiteral("Zoë"), QStringLiteral("O'Brien"),
                                   {{"Title", "Buyer"}, {"Department", "Stores"}, {"Phone_Work", "1"},
                                    {"Extension", "2"}, {"Fax_Work", "3"}, {"Cell_Work", "4"},
                                    {"Email_Work", "z@x"}, {"Notes_Work", "Line one\nLine two"},
                                    {"PrimaryContact", "True"}, {"GroupName", "business"}});
    AddContact(acme, QStringLiteral("Bo"), QStringLiteral("Berg"), {{"GroupName", "Suppliers"}});
    AddContact(acme, QStringLiteral("Cy"), QStringLiteral("Cole"), {{"GroupName", "Business "}});
    winEntityContactInfo* w = OpenOn();
    QVERIFY(w);
    w->lblImageMessage()->SetText(QStringLiteral("image saved"));
    // Row 0 is Zoë, the first contact added. Choosing a row loads every field, the primary box and
    // the group, and shows the delete-contact and add-picture buttons. Delete-picture stays hidden
    // because Zoë has no stored picture, and choosing a row does not clear the picture message.
    ClickRow(w->lbEntityContacts(), 0, 0);
    QCOMPARE(w->ContactID_String, zoe);
    const QList<QPair<QWidget*, QString>> shown{
        {w->tfFirstName(), "Zoë"}, {w->tfLastName(), "O'Brien"}, {w->tfTitle(), "Buyer"},
        {w->tfDepartment(), "Stores"}, {w->tfPhone(), "1"}, {w->tfExtension(), "2"}, {w->tfFax(), "3"},
        {w->tfCell(), "4"}, {w->tfEmail(), "z@x"}};
    for (const auto& [field, text] : shown) QCOMPARE(static_cast<toolkit::TextField*>(field)->Text(), text);
    QCOMPARE(w->taComments()->Text(), QStringLiteral("Line one\nLine two"));
    QVERIFY(w->chkPrimaryContact()->Value());
    // The group found ignoring letter case.
    QCOMPARE(w->cbx_ContactGroup()->ListIndex(), 2);
    QVERIFY(w->cvDeleteContact()->isVisible());
    QVERIFY(w->cvAddContactImage()->isVisible());
    QVERIFY(!w->cvDeleteContactImage()->isVisible());
    QCOMPARE(w->lblImageMessage()->Text(), QStringLiteral("image saved"));

    // A group the box does not offer still shows, and is kept by a save.
    ClickRow(w->lbEntityContacts(), 1, 0);
    // The index stays -1 while the text is still shown, and the save writes "Suppliers" back
    // instead of an empty group.
    QCOMPARE(w->cbx_ContactGroup()->ListIndex(), -1);
    QCOMPARE(w->cbx_ContactGroup()->Text(), QStringLiteral("Suppliers"));
    QVERIFY(!w->chkPrimaryContact()->Value());
    const QString bo = w->ContactID_String;
    QTest::mouseClick(w->ccSaveClose1()->pbSave(), Qt::LeftButton);
    QCOMPARE(ContactColumn(bo, QStringLiteral("GroupName")), QStringLiteral("Suppliers"));
    // A trailing blank is no match.
    ClickRow(w->lbEntityContacts(), 2, 0);
    QCOMPARE(w->cbx_ContactGroup()->ListIndex(), -1);
    // Clearing the selection changes nothing in the form.
    w->lbEntityContacts()->SetListIndex(-1);
    QCOMPARE(w->tfFirstName()->Text(), QStringLiteral("Cy"));
  }

  // A contact that cannot be read leaves no ID behind: Save can then not
  // write the form over that contact's row.
  void unreadableContactLeavesNoID_data() {
    QTest::addColumn<bool>("queryFails");
    QTest::newRow("contact gone") << false;
    QTest::newRow("query fails") << true;
  }
  void unreadableContactLeavesNoID() {
    // Row 0 (Ann) is chosen first, so a contact ID is set. Then Bo's row is deleted or the table
    // renamed before row 1 is chosen. Either way the ID and the form end up empty and
    // delete-contact hides, and only the failing query shows a message. Ann's row must still read
    // "Ann" afterwards, which shows that nothing was written over it.
    QFETCH(bool, queryFails);
    const QString acme = AddCompany(QStringLiteral("Merchant"), QStringLiteral("Acme"));
    AddContact(acme, QStringLiteral("Ann"), QStringLiteral("Lee"));
    const QString gone = AddContact(acme, QStringLiteral("Bo"), QStringLiteral("Berg"));
    winEntityContactInfo* w = OpenOn();
    QVERIFY(w);
    ClickRow(w->lbEntityContacts(), 0, 0);
    if (queryFails) Exec(QStringLiteral("ALTER TABLE Contacts RENAME TO ContactsAway"));
    else Exec(QStringLiteral("DELETE FROM Contacts WHERE ID = ?"), {gone});
    ClickRow(w->lbEntityContacts(), 1, 0);
    QVERIFY(w->ContactID_String.isEmpty());
    QVERIFY(w->tfFirstName()->Text().isEmpty());
    QVERIFY(!w->cvDeleteContact()->isVisible());
    QCOMPARE(fixture_->Dialogs.MessageTexts().size(), queryFails ? 1 : 0);
    if (queryFails) Exec(QStringLiteral("ALTER TABLE ContactsAway RENAME TO Contacts"));
    QCOMPARE(ContactColumn(Scalar(QStringLiteral("SELECT MIN(ID) FROM Contacts")), QStringLiteral("FirstName")),
             QStringLiteral("Ann"));
  }

  // Each field takes gFocusColor when it gains focus and turns white again when focus moves to the
  // list. The window must be active for these focus changes to take effect.
  void fieldsTakeTheFocusColour() {
    gFocusColor = QColor(0xC0, 0xFF, 0xC0);
    winEntityContactInfo* w = GetEntityContactInfoInstance();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    const QList<QWidget*> fields{w->tfFirstName(), w->tfLastName(), w->tfTitle(), w->tfDepartment(), w->tfPhone(),
                                 w->tfExtension(), w->tfFax(), w->tfCell(), w->tfEmail(), w->taComments()};
    for (QWidget* field : fields) {
      field->setFocus();
      QCOMPARE(field->property("BackColor").value<QColor>(), gFocusColor);
      w->lbEntityContacts()->setFocus();
      QCOMPARE(field->property("BackColor").value<QColor>(), QColor(255, 255, 255));
    }
    // The help tag of the check box follows the preference at each entry.
    gShowHelpTags = true;
    w->chkPrimaryContact_MouseEnter(w->chkPrimaryContact());
    QCOMPARE(w->chkPrimaryContact()->toolTip(), QStringLiteral("Make this the primary contact."));
    gShowHelpTags = false;
    w->chkPrimaryContact_MouseEnter(w->chkPrimaryContact());
    QVERIFY(w->chkPrimaryContact()->toolTip().isEmpty());
  }

  void rowsAreStriped() {
    const QString acme = AddCompany(QStringLiteral("Merchant"), QStringLiteral("Acme"));
    for (const char* name : {"Ann", "Bo", "Cy"}) AddContact(acme, QString::fromLatin1(name), QStringLiteral("X"));
    gListboxRowColor = QColor(0xED, 0xF3, 0xFE);
    winEntityContactInfo* w = OpenOn();
    QVERIFY(w);
    toolkit::ListBox* list = w->lbEntityContacts();
    // Grabs the list's viewport and samples the middle of each row a few pixels from the right
    // edge, clear of any text. Even rows use gListboxRowColor, including the empty rows below the
    // contacts, and odd rows are white. With a row height of 20, the samples fall at y = 10, 30,
    // 50, 70 and 90.
    const QImage shot = list->viewport()->grab().toImage();
    const int h = list->RowHeight();
    // Rows 0 to 2, and the empty rows 3 and 4 below them, near the right edge.
    for (int row = 0; row < 5; ++row)
      QCOMPARE(QColor(shot.pixel(list->viewport()->width() - 4, row * h + h / 2)).rgb(),
               (row % 2 == 0 ? gListboxRowColor : QColor(255, 255, 255)).rgb());
  }

  // ---- adding and deleting contacts ---------------------------------------------------------------

  // Each image button's help tag follows the preference at each entry.
  void imageButtonsHelpTags_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("tag");
    QTest::newRow("add") << "cvAddContact" << "Add new contact.";
    QTest::newRow("delete") << "cvDeleteContact" << "Delete contact information.";
    QTest::newRow("add picture") << "cvAddContactImage" << "Add contact image.";
    QTest::newRow("delete picture") << "cvDeleteContactImage" << "Delete contact image.";
  }
  // gShowHelpTags is read at each MouseEnter: while it is set the canvas gets its tag, and once it
  // is cleared the tooltip empties. Each button has its backdrop before any mouse entry.
  void imageButtonsHelpTags() {
    QFETCH(QString, button);
    QFETCH(QString, tag);
    winEntityContactInfo* w = GetEntityContactInfoInstance();
    auto* canvas = w->Control<toolkit::Canvas>(button);
    QVERIFY(!canvas->Backdrop().isNull());  // its light face from the start
    gShowHelpTags = true;
    Q_EMIT canvas->MouseEnter();
    QCOMPARE(canvas->toolTip(), tag);
    gShowHelpTags = false;
    Q_EMIT canvas->MouseEnter();
    QVERIFY(canvas->toolTip().isEmpty());
  }

  void addContactEmptiesTheForm() {
    const QString acme = AddCompany(QStringLiteral("Merchant"), QStringLiteral("Acme"));
    AddContact(acme, QStringLiteral("Ann"), QStringLiteral("Lee"), {{"GroupName", "Family"}, {"PrimaryContact", "True"}});
    winEntityContactInfo* w = OpenOn();
    QVERIFY(w);
    ClickRow(w->lbEntityContacts(), 0, 0);
    // The press shows the dark face and the release the light one. Afterwards the contact ID, the
    // fields, the group text and the primary box are empty, focus is on the first name, and
    // delete-contact and add-picture are hidden. The list keeps row 0 selected, nothing is
    // written, and the group box keeps its three entries.
    QTest::mousePress(w->cvAddContact(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(w->cvAddContact()->Backdrop(), ProjectPictures::picAddDark());
    QTest::mouseRelease(w->cvAddContact(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(w->cvAddContact()->Backdrop(), ProjectPictures::picAddLite());
    QVERIFY(w->ContactID_String.isEmpty());
    QVERIFY(w->tfFirstName()->Text().isEmpty());
    QVERIFY(w->cbx_ContactGroup()->Text().isEmpty());
    QVERIFY(!w->chkPrimaryContact()->Value());
    QVERIFY(w->tfFirstName()->hasFocus());
    QVERIFY(!w->cvDeleteContact()->isVisible());
    QVERIFY(!w->cvAddContactImage()->isVisible());
    QCOMPARE(w->lbEntityContacts()->ListIndex(), 0);
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM Contacts")), 1);
    QCOMPARE(w->cbx_ContactGroup()->ListCount(), 3);
  }

  // In "none chosen" the list selection is cleared after choosing, so a contact ID is still set,
  // yet Delete asks for a row. In "failing" a trigger aborts the delete, and the message reports
  // its code and text.
  void deleteContact_data() {
    QTest::addColumn<bool>("choose");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("deleted") << true << true << false << "" << true;
    QTest::newRow("none chosen") << false << true << false << "Please select contact from the list." << false;
    QTest::newRow("declined") << true << false << false << "" << false;
    QTest::newRow("failing") << true << true << true
                             << "qelmar.ErrorCode = 19\nqelmar.ErrorMessage = refused\nCould not delete record."
                             << false;
  }
  void deleteContact() {
    QFETCH(bool, choose);
    QFETCH(bool, confirm);
    QFETCH(bool, fails);
    QFETCH(QString, message);
    QFETCH(bool, deleted);
    const QString acme = AddCompany(QStringLiteral("Merchant"), QStringLiteral("Acme"));
    const QString ann = AddContact(acme, QStringLiteral("Ann"), QStringLiteral("Lee"));
    AddContact(acme, QStringLiteral("Bo"), QStringLiteral("Berg"));
    Exec(QStringLiteral("INSERT INTO ContactImages(ContactID, ImageFile) VALUES (?, ?)"), {ann, QByteArray("jpeg")});
    winEntityContactInfo* w = OpenOn();
    QVERIFY(w);
    ClickRow(w->lbEntityContacts(), 0, 0);
    if (!choose) w->lbEntityContacts()->SetListIndex(-1);
    if (fails) MakeFail(QStringLiteral("DELETE"), QStringLiteral("Contacts"));
    fixture_->Dialogs.AnswerButton(confirm ? Button::Action : Button::Cancel);
    Press(w->cvDeleteContact());
    QCOMPARE(w->cvDeleteContact()->Backdrop(), ProjectPictures::picDeleteLite());
    const QStringList texts = fixture_->Dialogs.MessageTexts();
    // The confirmation appears only when a row is chosen. The last message equals the row's
    // message exactly when one is expected; in the other rows the last text is something else,
    // such as the confirmation.
    QCOMPARE(texts.contains(QStringLiteral("Are you sure you want to delete the selected contact?")), choose);
    QCOMPARE(texts.last() == message, !message.isEmpty());
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM Contacts WHERE ID = ?"), {ann}), deleted ? 0 : 1);
    // Deleting a contact also removes its stored picture; every other outcome keeps both rows.
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM ContactImages WHERE ContactID = ?"), {ann}), deleted ? 0 : 1);
    QCOMPARE(Rows(w->lbEntityContacts()), (deleted ? QStringList{"Bo Berg"} : QStringList{"Ann Lee", "Bo Berg"}));
    // After a delete the list refills without Ann, the form and the ID are empty, add-picture
    // hides and no row is selected. Delete-contact stays visible in every row.
    QCOMPARE(w->ContactID_String.isEmpty(), deleted);
    QCOMPARE(w->tfFirstName()->Text().isEmpty(), deleted);
    QCOMPARE(w->cvAddContactImage()->isVisible(), !deleted);
    QVERIFY(w->cvDeleteContact()->isVisible());
    if (deleted) QCOMPARE(w->lbEntityContacts()->ListIndex(), -1);
    QVERIFY(!mod_DB::qelmar->InTransaction());
  }

  // ---- pictures ----------------------------------------------------------------------------------

  void addingAPictureStoresItFitted_data() {
    QTest::addColumn<QSize>("file");
    QTest::addColumn<QSize>("shown");
    QTest::newRow("wide") << QSize(294, 174) << QSize(147, 87);
    QTest::newRow("small") << QSize(49, 58) << QSize(147, 174);
    QTest::newRow("small and wide") << QSize(98, 58) << QSize(147, 87);
  }
  // Pictures are scaled with their proportions kept to fit the 147 by 174 box, and small ones are
  // enlarged. 294 by 174 halves to 147 by 87; 49 by 58 triples to 147 by 174; 98 by 58 grows by
  // 1.5 to 147 by 87, because the width reaches 147 first. The stored picture has the fitted size
  // too.
  void addingAPictureStoresItFitted() {
    QFETCH(QSize, file);
    QFETCH(QSize, shown);
    const QString acme = AddCompany(QStringLiteral("Merchant"), QStringLiteral("Acme"));
    const QString ann = AddContact(acme, QStringLiteral("Ann"), QStringLiteral("Lee"));
    winEntityContactInfo* w = OpenOn();
    QVERIFY(w);
    ClickRow(w->lbEntityContacts(), 0, 0);
    // The file dialog is answered with the path of a picture written just before.
    fixture_->Dialogs.AnswerPath(PictureFile(fixture_->Home.Path(), QStringLiteral("pic.png"), file));
    Press(w->cvAddContactImage());
    QCOMPARE(w->cvAddContactImage()->Backdrop(), ProjectPictures::picAddLite());
    QCOMPARE(w->cvContactImage()->Backdrop().size(), shown);
    QCOMPARE(StoredPicture(ann).size(), shown);
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM ContactImages WHERE ContactID = ?"), {ann}), 1);
    QCOMPARE(w->lblImageMessage()->Text(), QStringLiteral("image saved"));
    QVERIFY(!w->cvDeleteContactImage()->isVisible());
    // The message stays when another contact is chosen; the picture goes.
    AddContact(acme, QStringLiteral("Bo"), QStringLiteral("Berg"));
    // Bo, who has no picture, is added and the list refreshed. Choosing Bo empties the canvas, and
    // choosing Ann again reloads her stored picture at the fitted size.
    w->RefreshContactList();
    ClickRow(w->lbEntityContacts(), 1, 0);
    QVERIFY(w->cvContactImage()->Backdrop().isNull());
    QCOMPARE(w->lblImageMessage()->Text(), QStringLiteral("image saved"));
    ClickRow(w->lbEntityContacts(), 0, 0);
    QCOMPARE(w->cvContactImage()->Backdrop().size(), shown);
  }

  // In a cancelled dialog, a vanished file and a text file with a picture suffix, the canvas and
  // the message stay as they were. In a new contact (Add pressed, no ID) and in a failed store,
  // the new picture shows and the message is cleared.
  void addingAPictureThatCannotBeStored_data() {
    QTest::addColumn<QString>("file");     // "" cancels the dialog
    QTest::addColumn<bool>("stored");      // the contact is stored
    QTest::addColumn<bool>("insertFails");
    QTest::addColumn<QString>("message");  // afterwards
    QTest::addColumn<bool>("shownNew");    // the canvas shows the new picture
    QTest::newRow("cancelled") << "" << true << false << "earlier" << false;
    QTest::newRow("vanished file") << "gone.png" << true << false << "earlier" << false;
    QTest::newRow("not a picture") << "notes.png" << true << false << "earlier" << false;
    QTest::newRow("new contact") << "pic.png" << false << false << "" << true;
    QTest::newRow("store fails") << "pic.png" << true << true << "" << true;
  }
  void addingAPictureThatCannotBeStored() {
    QFETCH(QString, file);
    QFETCH(bool, stored);
    QFETCH(bool, insertFails);
    QFETCH(QString, message);
    QFETCH(bool, shownNew);
    const QString acme = AddCompany(QStringLiteral("Merchant"), QStringLiteral("Acme"));
    const QString ann = AddContact(acme, QStringLiteral("Ann"), QStringLiteral("Lee"));
    const QString home = fixture_->Home.Path();
    // A 40 by 40 picture is stored first, so storage that did not change still shows that size and
    // a single row.
    QImage old(40, 40, QImage::Format_RGB32);
    old.fill(Qt::blue);
    Exec(QStringLiteral("INSERT INTO ContactImages(ContactID, ImageFile) VALUES (?, ?)"), {ann, PictureToJPEG(old)});
    PictureFile(home, QStringLiteral("pic.png"), QSize(294, 174));
    QFile notes(home + QStringLiteral("/notes.png"));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("plain words, no picture");
    notes.close();

    winEntityContactInfo* w = OpenOn();
    QVERIFY(w);
    ClickRow(w->lbEntityContacts(), 0, 0);
    // Pressing Add leaves the form without a contact ID; that is the "new contact" row.
    if (!stored) Press(w->cvAddContact());
    const QImage before = w->cvContactImage()->Backdrop();
    w->lblImageMessage()->SetText(QStringLiteral("earlier"));
    if (insertFails) MakeFail(QStringLiteral("INSERT"), QStringLiteral("ContactImages"));
    fixture_->Dialogs.AnswerPath(file.isEmpty() ? QString() : home + QLatin1Char('/') + file);
    // Pressing Add hides the add-picture button, so it is made visible by hand so that the press
    // reaches it in every row.
    w->cvAddContactImage()->setVisible(true);
    Press(w->cvAddContactImage());
    QCOMPARE(w->lblImageMessage()->Text(), message);
    // A 294 by 174 file fits as 147 by 87, so that size marks the new picture on the canvas.
    QCOMPARE(w->cvContactImage()->Backdrop().size() == QSize(147, 87), shownNew);
    if (!shownNew) QCOMPARE(w->cvContactImage()->Backdrop(), before);
    // The stored picture stays as it was.
    QCOMPARE(StoredPicture(ann).size(), QSize(40, 40));
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM ContactImages")), 1);
    QVERIFY(!mod_DB::qelmar->InTransaction());
  }

  void deletingThePicture_data() {
    QTest::addColumn<bool>("confirm");
    QTest::newRow("confirmed") << true;
    QTest::newRow("declined") << false;
  }
  void deletingThePicture() {
    QFETCH(bool, confirm);
    const QString acme = AddCompany(QStringLiteral("Merchant"), QStringLiteral("Acme"));
    const QString ann = AddContact(acme, QStringLiteral("Ann"), QStringLiteral("Lee"));
    winEntityContactInfo* w = OpenOn();
    QVERIFY(w);
    ClickRow(w->lbEntityContacts(), 0, 0);
    fixture_->Dialogs.AnswerPath(PictureFile(fixture_->Home.Path(), QStringLiteral("pic.png"), QSize(294, 174)));
    Press(w->cvAddContactImage());
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM ContactImages")), 1);
    // Adding a picture leaves delete-picture hidden, so it is shown by hand before it is pressed.
    w->cvDeleteContactImage()->setVisible(true);
    fixture_->Dialogs.AnswerButton(confirm ? Button::Action : Button::Cancel);
    // When confirmed, the stored row goes, the canvas empties and the button hides; when declined,
    // all three stay. Either way the "image saved" message from the add remains.
    Press(w->cvDeleteContactImage());
    QVERIFY(fixture_->Dialogs.MessageTexts().contains(QStringLiteral("Are you sure you want to delete the selected picture?")));
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM ContactImages WHERE ContactID = ?"), {ann}), confirm ? 0 : 1);
    QCOMPARE(w->cvContactImage()->Backdrop().isNull(), confirm);
    QCOMPARE(w->cvDeleteContactImage()->isVisible(), !confirm);
    QCOMPARE(w->lblImageMessage()->Text(), QStringLiteral("image saved"));
  }

  // A drop shows a picture without storing it.
  void droppingAPicture_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<QSize>("shown");  // empty: nothing shown
    QTest::newRow("picture file") << "file" << QSize(147, 87);
    QTest::newRow("picture") << "picture" << QSize(294, 174);
    QTest::newRow("file that is no picture") << "text" << QSize();
  }
  // A dropped file is read and fitted (294 by 174 becomes 147 by 87), while dropped image data is
  // shown at its own size. A file that is no picture shows nothing, and the empty backdrop reports
  // a size of 0 by 0. Delete-picture shows only when something is shown, nothing is stored, and
  // the message stays empty.
  void droppingAPicture() {
    QFETCH(QString, what);
    QFETCH(QSize, shown);
    const QString acme = AddCompany(QStringLiteral("Merchant"), QStringLiteral("Acme"));
    const QString ann = AddContact(acme, QStringLiteral("Ann"), QStringLiteral("Lee"));
    winEntityContactInfo* w = OpenOn();
    QVERIFY(w);
    ClickRow(w->lbEntityContacts(), 0, 0);
    const QString path = PictureFile(fixture_->Home.Path(), QStringLiteral("drop.png"), QSize(294, 174));
    QMimeData data;
    if (what == QLatin1String("file")) {
      data.setUrls({QUrl::fromLocalFile(path)});
    } else if (what == QLatin1String("picture")) {
      data.setImageData(QImage(path));
    } else {
      QFile text(fixture_->Home.Path() + QStringLiteral("/notes.txt"));
      QVERIFY(text.open(QIODevice::WriteOnly));
      text.write("no picture here");
      text.close();
      data.setUrls({QUrl::fromLocalFile(text.fileName())});
    }
    toolkit::Canvas* canvas = w->cvContactImage();
    QVERIFY(canvas->acceptDrops());
    // The canvas raises its drop event as a drop ends on it.
    Q_EMIT canvas->DropObject(&data, int(Qt::CopyAction));
    QCOMPARE(canvas->Backdrop().size(), shown.isValid() ? shown : QSize(0, 0));
    QCOMPARE(w->cvDeleteContactImage()->isVisible(), shown.isValid());
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM ContactImages")), 0);
    QVERIFY(w->lblImageMessage()->Text().isEmpty());
    // Chosen again, the contact shows what is stored: nothing.
    ClickRow(w->lbEntityContacts(), 0, 0);
    // Clearing the selection between the two clicks makes the last click a change of row, so the
    // contact is read again from what is stored.
    w->lbEntityContacts()->SetListIndex(-1);
    ClickRow(w->lbEntityContacts(), 0, 0);
    QVERIFY(canvas->Backdrop().isNull());
    QCOMPARE(w->ContactID_String, ann);
  }

  // Row 1 is Zoë, the second contact added. Her stored picture is 294 by 348, which halves to fill
  // the 147 by 174 box exactly.
  void pictureOfAChosenContact() {
    const QString acme = AddCompany(QStringLiteral("Merchant"), QStringLiteral("Brindle & Söhne \"Hardware\""));
    AddContact(acme, QStringLiteral("Bartholomew"), QStringLiteral("Featherstonehaugh"));
    const QString zoe = AddContact(acme, QStringLiteral("Zoë"), QStringLiteral("O'Brien-Łukasiewicz"),
                                   {{"Title", "Head of \"Special\" Purchases"}, {"Department", "Einkauf & Logistik"},
                                    {"Phone_Work", "+41 44 555 01 00"}, {"Extension", "1234"},
                                    {"Fax_Work", "+41 44 555 01 01"}, {"Cell_Work", "+41 79 555 02 02"},
                                    {"Email_Work", "zoe.obrien-lukasiewicz@brindle-soehne.example"},
                                    {"Notes_Work", "Prefers calls before noon; speaks Deutsch, Français and Polski."},
                                    {"PrimaryContact", "True"}, {"GroupName", "Business"}});
    AddContact(acme, QStringLiteral("Renée"), QStringLiteral("\"Ren\" Dubois"));
    QImage face(294, 348, QImage::Format_RGB32);
    face.fill(QColor(70, 130, 180));
    {
      QPainter p(&face);
      p.setBrush(QColor(250, 220, 180));
      p.drawEllipse(QRect(77, 60, 140, 170));
    }
    Exec(QStringLiteral("INSERT INTO ContactImages(ContactID, ImageFile) VALUES (?, ?)"), {zoe, PictureToJPEG(face)});
    gListboxRowColor = QColor(0xED, 0xF3, 0xFE);
    winEntityContactInfo* w =
        OpenContacts(ChooseCompany(QStringLiteral("Merchant"), QStringLiteral("Brindle & Söhne \"Hardware\"")));
    QVERIFY(w);
    ClickRow(w->lbEntityContacts(), 1, 0);
    QCOMPARE(w->ContactID_String, zoe);
    w->lblImageMessage()->SetText(QStringLiteral("image saved"));
    QCOMPARE(w->cvContactImage()->Backdrop().size(), QSize(147, 174));
    const QImage shot = testsupport::SaveScreen(w, "entitycontacts-contact");
    // The picture fills the grey box.
    const QPoint centre = InWindow(w, w->cvContactImage()) + QPoint(20, 10);
    QVERIFY(qAbs(QColor(shot.pixel(centre)).blue() - 180) < 20);
  }

  // Checks only that three contacts are listed and that a screenshot is produced.
  void pictureOfThreeContacts() {
    const QString acme = AddCompany(QStringLiteral("Merchant"), QStringLiteral("Acme \"Tools\""));
    AddContact(acme, QStringLiteral("Zoë"), QStringLiteral("O'Brien-Łukasiewicz"));
    AddContact(acme, QStringLiteral("Bartholomew"), QStringLiteral("Featherstonehaugh"));
    AddContact(acme, QStringLiteral("Renée"), QStringLiteral("\"Ren\" Dubois"));
    gListboxRowColor = QColor(0xED, 0xF3, 0xFE);
    winEntityContactInfo* w = OpenContacts(ChooseCompany(QStringLiteral("Merchant"), QStringLiteral("Acme \"Tools\"")));
    QVERIFY(w);
    QCOMPARE(w->lbEntityContacts()->ListCount(), 3);
    const QImage shot = testsupport::SaveScreen(w, "entitycontacts-list");
    QVERIFY(!shot.isNull());
  }
};

QTEST_MAIN(TestEntityContacts)
#include "tst_entitycontacts.moc"
