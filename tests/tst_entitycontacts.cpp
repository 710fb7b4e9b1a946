// The contacts of a company or place as a user meets them: the "Contact
// Information" window opened from the list editor, its layout and its one
// instance, the listing of the entity's contacts and the group box.
#include <QtTest>

#include "ItemWindow.h"
#include "TestSupport.h"
#include "common/mod_TranslateStrings.h"
#include "contacts/winEntityContactInfo.h"
#include "db/UserPrefs.h"
#include "lists/winEntity.h"
#include "toolkit/Graphics.h"

using namespace itemtests;
using testsupport::AppFixture;
using testsupport::Column;
using Button = toolkit::MessageDialog::Button;

namespace {

// A list entry with its address row; returns the address row's ID.
QString AddCompany(const QString& list, const QString& name) {
  Exec(QStringLiteral("INSERT INTO ListItems(ListName, ListItem) VALUES (?, ?)"), {list, name});
  const QString id = Scalar(QStringLiteral("SELECT MAX(ID) FROM ListItems"));
  Exec(QStringLiteral("INSERT INTO EntityLocation(ListItemID, City) VALUES (?, 'Leeds')"), {id});
  return Scalar(QStringLiteral("SELECT ID FROM EntityLocation WHERE ListItemID = ?"), {id});
}

// A contact row; returns its ID.
QString AddContact(const QVariant& entity, const QString& first, const QString& last,
                   const QVariantMap& more = {}) {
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

QStringList Rows(toolkit::ListBox* list) {
  QStringList rows;
  for (int r = 0; r < list->ListCount(); ++r) rows << list->Cell(r, 0);
  return rows;
}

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

QPoint InWindow(const winEntityContactInfo* w, const QWidget* control) {
  return control->mapTo(w->Content(), QPoint(0, 0));
}

}  // namespace

class TestEntityContacts : public QObject {
  Q_OBJECT
  std::unique_ptr<AppFixture> fixture_;

  // The list editor on the entry of `list` named `name`, as a user chooses it.
  winEntity* ChooseCompany(const QString& list, const QString& name) {
    winEntity* e = GetListEditorInstance();
    e->activateWindow();
    QApplication::setActiveWindow(e);
    e->EditEntity(list, name, winEntity::EditMode_Entity, QStringLiteral("menu"));
    return e;
  }

  // The contacts window as the list editor's Contacts button opens it.
  winEntityContactInfo* OpenContacts(winEntity* e) {
    if (!e->bbContacts()->isVisible()) return nullptr;
    QTest::mouseClick(e->bbContacts(), Qt::LeftButton);
    winEntityContactInfo* w = OpenEntityContactInfoWindow();
    if (w) {
      w->activateWindow();
      QApplication::setActiveWindow(w);
    }
    return w;
  }

private Q_SLOTS:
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
    QTest::mouseClick(w->ccSaveClose1()->pbClose(), Qt::LeftButton);
    QVERIFY(!OpenEntityContactInfoWindow());
    winEntityContactInfo* again = GetEntityContactInfoInstance();
    QVERIFY(again->ContactID_String.isEmpty());
    QVERIFY(!again->cvDeleteContact()->isVisible());
  }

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
    QCOMPARE(w->cbx_ContactGroup()->ListIndex(), -1);
    QVERIFY(w->cbx_ContactGroup()->Text().isEmpty());
  }

  void listsTheChosenEntitysContacts() {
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
    QCOMPARE(e->EntityLocationID_String, acme);
    winEntityContactInfo* w = OpenContacts(e);
    QVERIFY(w);
    QCOMPARE(Rows(w->lbEntityContacts()),
             (QStringList{"Zoë O'Brien-Łukasiewicz", " Nakamura", "Renée "}));
    QCOMPARE(Tags(w->lbEntityContacts()), (QStringList{a1, a2, a3}));
    QCOMPARE(w->lbEntityContacts()->ListIndex(), -1);
    QVERIFY(w->ContactID_String.isEmpty());

    // Asked for again while open: the same window, not listed afresh.
    AddContact(acme, QStringLiteral("Late"), QStringLiteral("Comer"));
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
  void withoutAnEntityListsNothing() {
    QFETCH(bool, editorOpen);
    AddContact(QString(), QStringLiteral("Personal"), QStringLiteral("Friend"));
    if (editorOpen) ChooseCompany(QStringLiteral("Merchant"), QStringLiteral("Parent"));
    winEntityContactInfo* w = GetEntityContactInfoInstance();
    QCOMPARE(w->lbEntityContacts()->ListCount(), 0);
    // Asking for the entity never opens a list editor.
    QCOMPARE(OpenListEditorWindow() != nullptr, editorOpen);
  }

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
    const QString acme = AddCompany(QStringLiteral("Merchant"), QStringLiteral("Acme"));
    AddContact(acme, QStringLiteral("Ann"), QStringLiteral("Lee"));
    winEntityContactInfo* w = OpenContacts(ChooseCompany(QStringLiteral("Merchant"), QStringLiteral("Acme")));
    QVERIFY(w);
    Exec(QStringLiteral("ALTER TABLE Contacts RENAME TO ContactsGone"));
    w->RefreshContactList();
    QCOMPARE(Rows(w->lbEntityContacts()), (QStringList{"Ann Lee"}));
    QVERIFY(fixture_->Dialogs.MessageTexts().isEmpty());
  }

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
