// What is saved stays saved: an item chosen, changed in one field and saved
// keeps every other column exactly as it was stored, however often it is
// saved and chosen again; saving an item that was removed meanwhile updates
// nothing; Escape in the main window loses nothing.
#include <QtTest>

#include "ItemWindow.h"
#include "TestSupport.h"
#include "common/ccSaveClose.h"

using namespace itemtests;
using testsupport::AppFixture;

namespace {

const QStringList kColumns{"ItemName", "Manufacturer", "Model",    "SerialNo", "Merchant",  "PurchaseDate",
                           "Price",    "ReplacementValue", "ManufacturedDate", "Quantity", "Owner", "Category",
                           "Location", "Condition", "Status", "ItemComments", "DefaultImageID"};

// A stored value with its type, exactly: "real:0.005", "text: X1 ", "null:".
QString Typed(const toolkit::DatabaseField& f) {
  switch (f.ValueType()) {
  case toolkit::DatabaseField::Type::Null: return QStringLiteral("null:");
  case toolkit::DatabaseField::Type::Integer: return QStringLiteral("integer:") + f.StringValue();
  case toolkit::DatabaseField::Type::Real: return QStringLiteral("real:") + QString::number(f.DoubleValue(), 'g', 17);
  default: return QStringLiteral("text:") + f.StringValue();
  }
}

// Every column of the item, by name.
QMap<QString, QString> Stored(const QString& id) {
  toolkit::RecordSet rs =
      mod_DB::qelmar->SQLSelect(QStringLiteral("SELECT %1 FROM Items WHERE ID = ?").arg(kColumns.join(',')), {id});
  QMap<QString, QString> out;
  for (int i = 0; i < kColumns.size() && !rs.AtEOF(); ++i) out[kColumns[i]] = Typed(rs.IdxField(i + 1));
  return out;
}

// Inserts an item of the columns given, with their types as given.
QString Insert(const QVariantList& values) {
  QStringList marks;
  for (int i = 0; i < kColumns.size(); ++i) marks << QStringLiteral("?");
  Exec(QStringLiteral("INSERT INTO Items(%1) VALUES (%2)").arg(kColumns.join(','), marks.join(',')), values);
  return Scalar(QStringLiteral("SELECT MAX(ID) FROM Items"));
}

// Awkward values as they may stand in the database: typed values that no
// list holds, numbers with more decimals than the masks show, blanks around
// text, quotes, non-ASCII, a long digit string, NULL.
QString AddAwkwardItem() {
  return Insert({QStringLiteral(" Grandmother's \"clock\" «1890» "), QStringLiteral("Ærø Uhrenfabrik"),
                 QStringLiteral(" X1 "), QStringLiteral("12345678901234567890123456"), QStringLiteral("O'Brien & Sons"),
                 QStringLiteral("1/5/2024"), 0.005, 1234.567, QStringLiteral("circa 1890"), 1.5,
                 QStringLiteral("Grandma"), QStringLiteral("Furniture"), QStringLiteral("Kitchen"), QVariant(),
                 QStringLiteral("Retired"), QStringLiteral("Wound weekly.\nChimes — «loud»"), QStringLiteral("7")});
}

// An item as the General tab stores one with its amounts left empty.
QString AddPlainItem() {
  return Insert({QStringLiteral("Toaster"), QString(""), QString(""), QString(""), QString(""), QString(""), QString(""),
                 QString(""), QString(""), 3, QString(""), QStringLiteral("Appliances"), QStringLiteral("Kitchen"),
                 QString(""), QString(""), QString(""), QVariant()});
}

// Replaces a field's text as the user does: select all, type.
void Retype(QWidget* control, const QString& text) {
  control->setFocus();
  if (auto* box = qobject_cast<toolkit::ComboBox*>(control)) {
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), text);
  } else if (auto* area = qobject_cast<toolkit::TextArea*>(control)) {
    area->selectAll();
    QTest::keyClicks(area, text);
  } else if (auto* field = qobject_cast<toolkit::TextField*>(control)) {
    field->selectAll();
    QTest::keyClicks(field, text);
  }
}

} // namespace

class TestItemRoundTrip : public QObject {
  Q_OBJECT
  std::unique_ptr<AppFixture> fixture_;

  void PressSave(qelmar_Window* w) { QTest::mouseClick(w->ccSaveClose1()->pbSave(), Qt::LeftButton); }

  // Chooses the item's row in the inventory list.
  void Choose(qelmar_Window* w, const QString& id) {
    toolkit::ListBox* list = w->InventoryList_Listbox();
    ClickRow(list, RowWithText(list, id));
    QCOMPARE(w->ItemRecordID_String, id);
  }

  // The messages shown, but for the date warning that an unreadable stored
  // date brings at every save.
  QStringList Complaints() {
    QStringList out;
    for (const QString& text : fixture_->Dialogs.MessageTexts())
      if (!text.startsWith(QStringLiteral("That is not a valid date format."))) out << text;
    return out;
  }

private Q_SLOTS:
  void init() {
    fixture_ = std::make_unique<AppFixture>();
    QVERIFY(fixture_->StartCore());
  }
  void cleanup() {
    fixture_.reset();
  }

  // Choose the item, change one field (or none), save: that column holds the
  // new value and every other is as it was. Saving again, and choosing the
  // item again and saving, changes nothing more.
  void roundTrip_data() {
    QTest::addColumn<bool>("plain");     // the plain item rather than the awkward one
    QTest::addColumn<QString>("field");  // the control changed; none when empty
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("symbol");  // the currency symbol chosen once the item is shown; none when empty
    QTest::newRow("nothing changed") << false << "" << "" << "" << "" << "";
    QTest::newRow("name") << false << "tfItemName" << "  Lamp «neu» " << "ItemName" << "text:Lamp «neu»" << "";
    QTest::newRow("price") << false << "tfPrice" << "$2,500.5" << "Price" << "real:2500.5" << "";
    QTest::newRow("quantity") << false << "tfQuantity" << "1,000" << "Quantity" << "integer:1000" << "";
    QTest::newRow("value with more decimals") << false << "tfValue" << "0.125" << "ReplacementValue" << "real:0.125" << "";
    QTest::newRow("category in another case") << false << "cbx_ItemCategory" << " appliances " << "Category"
                                              << "text:Appliances" << "";
    QTest::newRow("owner") << false << "cbx_ItemOwner" << " Grandpa Joe " << "Owner" << "text:Grandpa Joe" << "";
    QTest::newRow("comments") << false << "taItemComments" << "Dented, «left side», Ærø" << "ItemComments"
                              << "text:Dented, «left side», Ærø" << "";
    QTest::newRow("empty amounts kept") << true << "tfModel" << "X2" << "Model" << "text:X2" << "";
    QTest::newRow("currency symbol changed after the item was chosen") << false << "" << "" << "" << "" << "£";
    QTest::newRow("place with blanks") << true << "cbx_ItemLocation" << " garage " << "Location" << "text:Garage" << "";
  }
  void roundTrip() {
    QFETCH(bool, plain);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, column);
    QFETCH(QString, stored);
    QFETCH(QString, symbol);
    const QString id = plain ? AddPlainItem() : AddAwkwardItem();
    const QString other = plain ? AddAwkwardItem() : AddPlainItem();
    qelmar_Window* w = OpenWindow();
    w->RefreshInventoryList(false);
    Choose(w, id);
    QMap<QString, QString> expected = Stored(id);
    if (!plain) QCOMPARE(w->cbx_ItemOwner()->Text(), QStringLiteral("Grandma"));

    if (!field.isEmpty()) {
      Retype(testsupport::Find<QWidget>(w, field), typed);
      expected[column] = stored;
    }
    if (!symbol.isEmpty()) {
      ChooseCurrencySymbol(symbol);
      // The amounts shown take the new symbol at once.
      QCOMPARE(w->tfPrice()->Text(), symbol + "0.005");
      QCOMPARE(w->tfValue()->Text(), symbol + "1,234.567");
    }
    PressSave(w);
    QCOMPARE(w->lblItemFeedback()->Text(), QStringLiteral("Item updated"));
    QCOMPARE(Stored(id), expected);

    PressSave(w);
    QCOMPARE(Stored(id), expected);
    Choose(w, other);
    Choose(w, id);
    if (!plain) QCOMPARE(w->cbx_ItemOwner()->Text(), column == "Owner" ? QStringLiteral("Grandpa Joe") : "Grandma");
    PressSave(w);
    QCOMPARE(w->lblItemFeedback()->Text(), QStringLiteral("Item updated"));
    QCOMPARE(Stored(id), expected);
    QCOMPARE(Complaints(), QStringList());
  }

  // The fields show stored numbers without rounding them: whole quantities
  // and cent amounts as their masks show them, other values with all their
  // digits.
  void storedNumbersShown() {
    const QString id = AddAwkwardItem();
    qelmar_Window* w = OpenWindow();
    // The list's price column is rounded after a filtered load; the fields
    // are not.
    w->ParentListItem_String = QStringLiteral(" Location");
    w->ChildListItem_String = QStringLiteral("Kitchen");
    w->RefreshInventoryList(true);
    Choose(w, id);
    QCOMPARE(w->tfPrice()->Text(), QStringLiteral("$0.005"));
    QCOMPARE(w->tfValue()->Text(), QStringLiteral("$1,234.567"));
    QCOMPARE(w->tfQuantity()->Text(), QStringLiteral("1.5"));
    QCOMPARE(w->tfModel()->Text(), QStringLiteral(" X1 "));
    QCOMPARE(w->cbx_ItemStatus()->Text(), QStringLiteral("Retired"));
    QCOMPARE(w->cbx_ItemStatus()->ListIndex(), -1);
    testsupport::SaveScreen(w, QStringLiteral("items-stored-values"));
  }

  // Saving a chosen item puts each of its pick-list values into its list
  // once, trimmed, unless the list holds it already in some letter case;
  // the item keeps its stored values and the box shows what it showed. The
  // owner joins no list.
  void loadedValuesJoinTheirLists_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("listed");  // the list's entry before the save, if any
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("entries");  // the list's entries like the value after the save
    QTest::newRow("manufacturer") << "Manufacturer" << "cbx_ItemManufacturer" << "" << "Tyrell"
                                  << QStringList{"Tyrell"};
    QTest::newRow("merchant with blanks") << "Merchant" << "cbx_ItemMerchant" << "" << " Main Street Store "
                                          << QStringList{"Main Street Store"};
    QTest::newRow("condition in another case") << "Condition" << "cbx_ItemCondition" << "Mint" << "mint"
                                               << QStringList{"Mint"};
    QTest::newRow("status listed") << "Status" << "cbx_ItemStatus" << "On loan" << "On loan"
                                   << QStringList{"On loan"};
    QTest::newRow("location") << "Location" << "cbx_ItemLocation" << "" << "Attic «Nord»"
                              << QStringList{"Attic «Nord»"};
    QTest::newRow("category with a quote") << "Category" << "cbx_ItemCategory" << "" << "Mom's things"
                                           << QStringList{"Mom's things"};
    QTest::newRow("empty condition") << "Condition" << "cbx_ItemCondition" << "" << "" << QStringList{};
    QTest::newRow("owner") << "Owner" << "cbx_ItemOwner" << "" << "Grandma" << QStringList{};
  }
  void loadedValuesJoinTheirLists() {
    QFETCH(QString, column);
    QFETCH(QString, field);
    QFETCH(QString, listed);
    QFETCH(QString, stored);
    QFETCH(QStringList, entries);
    if (!listed.isEmpty())
      Exec(QStringLiteral("INSERT INTO ListItems (ListName, ListItem) VALUES (?, ?)"), {column, listed});
    const QString id = AddPlainItem();
    Exec(QStringLiteral("UPDATE Items SET %1 = ? WHERE ID = ?").arg(column), {stored, id});
    const QMap<QString, QString> before = Stored(id);
    qelmar_Window* w = OpenWindow();
    w->LoadCondition_PM();
    w->LoadStatus_PM();
    w->RefreshInventoryList(false);
    Choose(w, id);
    auto* box = testsupport::Find<toolkit::ComboBox>(w, field);
    const QString shown = box->Text();
    QCOMPARE(shown.trimmed().toLower(), stored.trimmed().toLower());
    const QString like = QStringLiteral("SELECT ListItem FROM ListItems WHERE lower(trim(ListItem)) = lower(trim(?)) "
                                        "AND ListItem <> ''");

    for (int save = 0; save < 2; ++save) {
      PressSave(w);
      QCOMPARE(w->lblItemFeedback()->Text(), QStringLiteral("Item updated"));
      QCOMPARE(testsupport::Column(like, {stored}), entries);
      QCOMPARE(Stored(id), before);
      QCOMPARE(box->Text(), shown);
    }
    // The box's pop-up offers the new entry.
    QStringList rows;
    for (int r = 0; r < box->ListCount(); ++r) rows << box->List(r);
    for (const QString& entry : entries) QVERIFY2(rows.contains(entry), qPrintable(rows.join('|')));
    QCOMPARE(Complaints(), QStringList());
  }

  // A long value loaded into a field shows its start, where the cursor
  // stands, whichever field holds it; the whole value is there.
  void longValuesShowTheirStart_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("field");
    QTest::newRow("name") << "ItemName" << "tfItemName";
    QTest::newRow("model") << "Model" << "tfModel";
    QTest::newRow("serial number") << "SerialNo" << "tfSerialNo";
    QTest::newRow("date") << "PurchaseDate" << "tfPurchaseDate";
    QTest::newRow("manufacturer, not listed") << "Manufacturer" << "cbx_ItemManufacturer";
    QTest::newRow("category, listed") << "Category" << "cbx_ItemCategory";
  }
  void longValuesShowTheirStart() {
    QFETCH(QString, column);
    QFETCH(QString, field);
    const QString text = QStringLiteral("Start of a very long value that runs well past the end of its field, "
                                        "with more words after it");
    if (column == QStringLiteral("Category"))
      Exec(QStringLiteral("INSERT INTO ListItems (ListName, ListItem) VALUES ('Category', ?)"), {text});
    const QString id = AddPlainItem();
    Exec(QStringLiteral("UPDATE Items SET %1 = ? WHERE ID = ?").arg(column), {text, id});
    qelmar_Window* w = OpenWindow();
    w->LoadItemCategory_PM();
    w->RefreshInventoryList(false);
    Choose(w, id);
    QWidget* control = testsupport::Find<QWidget>(w, field);
    auto* box = qobject_cast<toolkit::ComboBox*>(control);
    QLineEdit* line = box ? box->lineEdit() : qobject_cast<QLineEdit*>(control);
    QVERIFY(line);
    QCOMPARE(line->text(), text);
    QVERIFY2(line->fontMetrics().horizontalAdvance(text) > line->width(), "the value is longer than its field");
    QCOMPARE(line->cursorPosition(), 0);
    const QRect cursor = line->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    QVERIFY2(cursor.left() < 10, qPrintable(QString::number(cursor.left())));
    testsupport::SaveScreen(w->ItemEditor_TabPanel(),
                            QStringLiteral("items-long-value-") + QString::fromLatin1(QTest::currentDataTag())
                                                                     .replace(QRegularExpression("[^a-z]+"), "-"));
  }

  // An entry renamed while the item is shown (the list editor renames it in
  // the items, reloads the lists and has the boxes follow the item's row
  // again): the save keeps the new name.
  void renamedEntryFollowed() {
    const QString id = AddPlainItem();
    qelmar_Window* w = OpenWindow();
    w->RefreshInventoryList(false);
    Choose(w, id);
    Exec(QStringLiteral("UPDATE ListItems SET ListItem = 'Cuisine' WHERE ListName = 'Location' AND ListItem = 'Kitchen'"));
    Exec(QStringLiteral("UPDATE Items SET Location = 'Cuisine' WHERE Location = 'Kitchen'"));
    w->LoadLocation_PM();
    w->RefreshInventoryList(false);
    w->RefreshPopupMenus(w->InventoryList_Listbox(), w->InventoryList_SelectedRow_Integer);
    QCOMPARE(w->cbx_ItemLocation()->Text(), QStringLiteral("Cuisine"));
    Retype(w->tfModel(), QStringLiteral("T2"));
    PressSave(w);
    QCOMPARE(Scalar(QStringLiteral("SELECT Location || '|' || Model FROM Items WHERE ID = ?"), {id}),
             QStringLiteral("Cuisine|T2"));
  }

  // An item removed since it was chosen is not reported as updated, and no
  // row takes its place.
  void savingARemovedItem() {
    const QString id = AddPlainItem();
    qelmar_Window* w = OpenWindow();
    w->RefreshInventoryList(false);
    Choose(w, id);
    Exec(QStringLiteral("DELETE FROM Items WHERE ID = ?"), {id});
    Retype(w->tfItemName(), QStringLiteral("Kettle"));
    PressSave(w);
    QCOMPARE(fixture_->Dialogs.MessageTexts(),
             QStringList{"Could not update item information.\nThe item no longer exists, so nothing was updated."});
    QVERIFY(w->lblItemFeedback()->Text().isEmpty());
    QCOMPARE(Scalar(QStringLiteral("SELECT COUNT(*) FROM Items")), QStringLiteral("0"));
    QVERIFY(!mod_DB::qelmar->InTransaction());
    QCOMPARE(w->tfItemName()->Text(), QStringLiteral("Kettle"));
  }

  // Escape in any field of the main window leaves the window open and the
  // typed text in place; the General tab's Close button still closes it.
  void escapeLosesNothing_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("contacts");
    QTest::newRow("item name") << "tfItemName" << false;
    QTest::newRow("price") << "tfPrice" << false;
    QTest::newRow("location box") << "cbx_ItemLocation" << false;
    QTest::newRow("comments") << "taItemComments" << false;
    QTest::newRow("contact's first name") << "tfFirstName" << true;
  }
  void escapeLosesNothing() {
    QFETCH(QString, field);
    QFETCH(bool, contacts);
    qelmar_Window* w = OpenWindow();
    if (contacts) w->SwitchContentMode(QStringLiteral("Contacts"));
    QWidget* control = testsupport::Find<QWidget>(w, field);
    Retype(control, QStringLiteral("12"));
    auto* box = qobject_cast<toolkit::ComboBox*>(control);
    QWidget* keyTarget = box ? box->lineEdit() : control;
    QTest::keyClick(keyTarget, Qt::Key_Escape);
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(w->isVisible());
    QCOMPARE(GetMainWindowInstance(), w);
    QCOMPARE(control->property("Text").toString(), QStringLiteral("12"));
    if (!contacts) {
      QTest::mouseClick(w->ccSaveClose1()->pbClose(), Qt::LeftButton);
      QVERIFY(!w->isVisible());
    }
  }
};

QTEST_MAIN(TestItemRoundTrip)
#include "tst_itemroundtrip.moc"
