/*
 * Writes fixed sample rows into the main database. Each public adder first makes sure the list
 * entries exist, then inserts items through one shared sixteen-column statement. It ends with
 * Finish, which commits when every step succeeded and rolls back otherwise. Generated items take
 * each value from a xorshift generator with a fixed seed; showcase items come from a fixed table,
 * and their remaining columns are derived from the row's position.
 */
#include "SampleData.h"

#include <QDate>
#include <QVariantList>

#include "common/mod_TranslateStrings.h"
#include "db/mod_DB.h"

namespace sampledata {

namespace {

// A small fixed generator: the same sequence on every machine.
class Sequence {
public:
  // In xorshift a zero state stays zero forever, so a seed of 0 is turned into 1.
  explicit Sequence(quint32 seed) : state_(seed ? seed : 1u) {}
  // Three xor-shifts (13, 17, 5): from a state of 1, the first step gives 8193, the second leaves
  // it at 8193, and the third returns 270369.
  quint32 Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  // Returns Next() modulo n, so Below(12) lies in 0..11; for n of 0 or less it returns 0 without
  // advancing the sequence.
  int Below(int n) { return n > 0 ? int(Next() % quint32(n)) : 0; }
  template <typename List>
  const auto& Pick(const List& list) {
    return list[Below(int(list.size()))];
  }

private:
  quint32 state_;
};

const QStringList kStatuses{QStringLiteral("In use"), QStringLiteral("Out for repair"), QStringLiteral("In storage")};
const QStringList kConditions{QStringLiteral("New"), QStringLiteral("Used"), QStringLiteral("Reconditioned")};
// The empty last owner gives some items no owner.
const QStringList kOwners{QStringLiteral("Aino Mäkelä"), QStringLiteral("José O'Brien"), QStringLiteral("Household"),
                          QString()};
const QStringList kThings{QStringLiteral("Espresso machine"), QStringLiteral("Reading lamp"), QStringLiteral("Armchair"),
                          QStringLiteral("Cast-iron skillet"), QStringLiteral("Television"), QStringLiteral("Bookcase"),
                          QStringLiteral("Bicycle"), QStringLiteral("Garden hose"), QStringLiteral("Camera"),
                          QStringLiteral("Wool rug"), QStringLiteral("Stand mixer"), QStringLiteral("Desk")};
// One adjective holds double quotes, so generated names test quoting.
const QStringList kAdjectives{QStringLiteral("old"), QStringLiteral("blue"), QStringLiteral("grandmother's"),
                              QStringLiteral("spare"), QStringLiteral("small"), QStringLiteral("\"good\"")};

bool Run(const QString& sql, const QVariantList& values) { return mod_DB::qelmar->SQLExecute(sql, values); }

// Adds the entries a list does not hold yet (the seeded ones are there).
bool AddEntries(const QString& listName, const QStringList& entries) {
  // Each entry is looked up first, so seeded entries and those added by an earlier call are not
  // inserted twice.
  for (const QString& entry : entries) {
    const toolkit::RecordSet held = mod_DB::qelmar->SQLSelect(
        QStringLiteral("Select ID From ListItems Where ListName = ? And ListItem = ?"), {listName, entry});
    // This is checked before RecordCount so that a failed lookup is not taken for a missing entry.
    if (mod_DB::qelmar->Error()) return false;
    if (held.RecordCount() > 0) continue;
    if (!Run(QStringLiteral("Insert Into ListItems (ListName, ListItem) Values (?, ?)"), {listName, entry})) return false;
  }
  return true;
}

bool AddAllEntries() {
  namespace T = mod_TranslateStrings;
  // The && chain stops at the first list that fails; whatever was already inserted stays
  // uncommitted until the caller's Finish rolls it back.
  return AddEntries(T::kCategory(), Categories()) && AddEntries(T::kLocation(), Locations()) &&
         AddEntries(T::kManufacturer(), Manufacturers()) && AddEntries(T::kMerchant(), Merchants());
}

// Sixteen columns and sixteen placeholders; both value lists below must give their values in
// exactly this order.
const QString kInsertItem = QStringLiteral(
    "Insert Into Items(ItemName, Manufacturer, Model, SerialNo, Merchant, PurchaseDate, Price, ReplacementValue, "
    "ManufacturedDate, Quantity, Owner, Category, Location, Condition, Status, ItemComments) "
    "Values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

// Returns the commit's own result; after a failure it rolls back and reports false whatever the
// rollback does.
bool Finish(bool ok) {
  if (ok) return mod_DB::qelmar->Commit();
  mod_DB::qelmar->Rollback();
  return false;
}

} // namespace

QStringList Categories() {
  // These names are both added to ListItems and picked for the items, so every item's category
  // matches an existing entry; the comma, apostrophe and ampersand test quoting.
  return {QStringLiteral("Appliances"),
          QStringLiteral("Electronics"),
          QStringLiteral("Furniture"),
          QStringLiteral("Pots, Pans"),
          QStringLiteral("Kids' Toys"),
          QStringLiteral("Bücher & Zeitschriften"),
          QStringLiteral("Tools"),
          QStringLiteral("Garden"),
          QStringLiteral("Sports & Outdoors"),
          QStringLiteral("Jewellery")};
}

QStringList Locations() {
  return {QStringLiteral("Kitchen"),        QStringLiteral("Living Room"), QStringLiteral("Dining Room"),
          QStringLiteral("Family Room"),    QStringLiteral("Master Bedroom"), QStringLiteral("Basement"),
          QStringLiteral("Attic"),          QStringLiteral("Garage"),      QStringLiteral("Children's Room"),
          QStringLiteral("Säilytyskomero")};
}

QStringList Manufacturers() {
  return {QStringLiteral("Nordvik & Söhne"), QStringLiteral("Acme Household"), QStringLiteral("O'Leary Brothers"),
          QStringLiteral("Kōgyō Works"), QStringLiteral("Brightline")};
}

QStringList Merchants() {
  return {QStringLiteral("Corner Hardware"), QStringLiteral("Mégastore Lyon"), QStringLiteral("Bob's Bargains"),
          QStringLiteral("Online")};
}

bool AddGeneratedItems(int count) {
  // With no open database, nothing is written and false is returned.
  if (!mod_DB::qelmar) return false;
  // If adding the entries fails, ok is false, the loop never runs, and Finish rolls back.
  bool ok = AddAllEntries();
  const QStringList categories = Categories(), locations = Locations();
  const QStringList makers = Manufacturers(), merchants = Merchants();
  // The fixed seed makes every run draw the same sequence.
  Sequence seq(20240611u);
  for (int i = 1; ok && i <= count; ++i) {
    // The two-argument arg fills %1 and %2, and the later .arg(i) fills %3, giving names shaped
    // like "spare Camera no. 12".
    const QString name =
        QStringLiteral("%1 %2 no. %3").arg(seq.Pick(kAdjectives), seq.Pick(kThings)).arg(i);
    // A whole number of cents below 500000 gives 0.00 to 4999.99 as text; for example, 123456
    // becomes "1234.56".
    const QString price = QString::number(seq.Below(500000) / 100.0, 'f', 2);
    // Years run from 1990 to 2024, and days only go up to 28, so every month, February included,
    // yields a valid date.
    const QString date = QDate(1990 + seq.Below(35), 1 + seq.Below(12), 1 + seq.Below(28)).toString(Qt::ISODate);
    // The elements of a braced list are evaluated left to right, so the draws below happen in the
    // written order. Price and date are each used twice: price for purchase and replacement value,
    // date for purchase and manufacture date. The serial is a 32-bit draw written as eight hex
    // digits, so 270369 gives SN00042021.
    const QVariantList values{name,
                              seq.Pick(makers),
                              QStringLiteral("M-%1").arg(seq.Below(10000)),
                              QStringLiteral("SN%1").arg(seq.Next(), 8, 16, QLatin1Char('0')),
                              seq.Pick(merchants),
                              date,
                              price,
                              price,
                              date,
                              QString::number(1 + seq.Below(4)),
                              seq.Pick(kOwners),
                              seq.Pick(categories),
                              seq.Pick(locations),
                              seq.Pick(kConditions),
                              seq.Pick(kStatuses),
                              i % 7 == 0 ? QStringLiteral("Bought on sale; keep the receipt.") : QString()};
    // A failed insert ends the loop at that row.
    ok = Run(kInsertItem, values);
  }
  return Finish(ok);
}

bool AddShowcaseItems() {
  if (!mod_DB::qelmar) return false;
  bool ok = AddAllEntries();
  struct Item {
    const char* name;
    const char* maker;
    const char* category;
    const char* location;
    const char* price;
    const char* status;
  };
  // Thirty items; an empty price is written as NULL, while an empty maker is written as empty
  // text.
  static const Item kItems[] = {
      {"Espresso machine \"Classica\" with steam wand", "Nordvik & Söhne", "Appliances", "Kitchen", "649.00", "In use"},
      {"Cast-iron skillet, 28 cm", "O'Leary Brothers", "Pots, Pans", "Kitchen", "45.5", "In use"},
      {"Copper saucepan set (5 pieces)", "Nordvik & Söhne", "Pots, Pans", "Kitchen", "1234.5", "In storage"},
      {"Grandmother's oak dining table, extendable to twelve seats", "", "Furniture", "Dining Room", "3200", "In use"},
      {"Television 55\" OLED", "Brightline", "Electronics", "Living Room", "1899.99", "In use"},
      {"Lego® castle — Kids' favourite", "Acme Household", "Kids' Toys", "Children's Room", "129.95", "In use"},
      {"Encyclopædia Britannica, 1911 edition (29 volumes)", "", "Bücher & Zeitschriften", "Attic", "", "In storage"},
      {"Cordless drill 18 V", "Kōgyō Works", "Tools", "Garage", "189", "Out for repair"},
      {"Lawn mower", "Acme Household", "Garden", "Garage", "420.00", "In use"},
      {"Road bicycle ‘Stelvio’", "Brightline", "Sports & Outdoors", "Basement", "2450", "In use"},
      {"Wedding ring (18 ct gold)", "", "Jewellery", "Master Bedroom", "980", "In use"},
      {"Reading lamp", "Acme Household", "Furniture", "Family Room", "39.9", "In use"},
      {"Stand mixer, pistachio green", "Nordvik & Söhne", "Appliances", "Kitchen", "529", "In use"},
      {"Wok, carbon steel", "Kōgyō Works", "Pots, Pans", "Kitchen", "35", "In use"},
      {"Säilytyslaatikot (3 kpl)", "", "Furniture", "Säilytyskomero", "60", "In storage"},
      {"Record player & 200 LPs", "Brightline", "Electronics", "Living Room", "1500", "In use"},
      {"Camping tent for four", "Acme Household", "Sports & Outdoors", "Basement", "310.00", "In storage"},
      {"Garden hose 25 m", "Acme Household", "Garden", "Garage", "24.99", "In use"},
      {"Laptop 14\" (work)", "Brightline", "Electronics", "Family Room", "1349", "In use"},
      {"Kids' bunk bed", "Nordvik & Söhne", "Furniture", "Children's Room", "499", "In use"},
      {"Pearl necklace", "", "Jewellery", "Master Bedroom", "750", "In use"},
      {"Dutch oven 5.5 l", "O'Leary Brothers", "Pots, Pans", "Kitchen", "259", "In use"},
      {"Chainsaw", "Kōgyō Works", "Tools", "Garage", "0", "Out for repair"},
      {"Wool rug \"Tabriz\", 2 × 3 m", "", "Furniture", "Living Room", "2100", "In use"},
      {"Board games shelf", "", "Kids' Toys", "Family Room", "85", "In use"},
      {"Espresso cups (6)", "Nordvik & Söhne", "Appliances", "Kitchen", "48", "In use"},
      {"Snow blower", "Acme Household", "Garden", "Garage", "890", "In storage"},
      {"Bücherregal aus Kirschholz", "Nordvik & Söhne", "Furniture", "Attic", "399", "In use"},
      {"Digital camera with two lenses", "Brightline", "Electronics", "Master Bedroom", "1125.40", "In use"},
      {"Pressure cooker", "O'Leary Brothers", "Pots, Pans", "Kitchen", "99.95", "In use"},
  };
  // n counts rows from 1 and derives the columns the table leaves out. For n = 1 it gives model
  // "Mk 1", serial "SN-1037", merchant index 1, date 2011-02-02, owner index 1 and condition
  // "Used".
  int n = 0;
  for (const Item& it : kItems) {
    ++n;
    const QString price = QString::fromUtf8(it.price);
    // An empty price becomes a null QVariant, so both price columns store NULL rather than empty
    // text; the manufacture date and the comments are left as empty strings.
    const QVariantList values{QString::fromUtf8(it.name),
                              QString::fromUtf8(it.maker),
                              QStringLiteral("Mk %1").arg(n),
                              QStringLiteral("SN-%1").arg(1000 + 37 * n),
                              Merchants()[n % Merchants().size()],
                              QDate(2010 + n % 14, 1 + n % 12, 1 + n % 28).toString(Qt::ISODate),
                              price.isEmpty() ? QVariant() : QVariant(price),
                              price.isEmpty() ? QVariant() : QVariant(price),
                              QString(),
                              QStringLiteral("1"),
                              kOwners[n % kOwners.size()],
                              QString::fromUtf8(it.category),
                              QString::fromUtf8(it.location),
                              kConditions[n % kConditions.size()],
                              QString::fromUtf8(it.status),
                              QString()};
    // Once ok is false, including after a failure in the entries, Run is not called and the loop
    // stops.
    if (!(ok = ok && Run(kInsertItem, values))) break;
  }
  return Finish(ok);
}

} // namespace sampledata
