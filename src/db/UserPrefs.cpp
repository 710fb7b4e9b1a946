/*
 * Moves preference values between the main database's UserPrefs and DateSettings tables and the
 * preference globals. LoadUserPrefs reads one UserPrefs row and copies each non-NULL column
 * through small readers for booleans, colour text and plain text. LoadDateSettings walks the
 * DateSettings rows and routes each value through DateInputGlobal. WriteColumnWidths goes the
 * other way for one list, picking its UPDATE statement by the address of the global it is handed.
 * Colours travel as text through ColorFromPrefText and ColorToPrefText.
 */
#include "db/UserPrefs.h"

#include <QRegularExpression>

#include "db/mod_DB.h"
#include "toolkit/Dialogs.h"
#include "toolkit/EventLoop.h"

QColor ColorFromPrefText(const QString& text, bool* ok) {
  // Group 1 is the letter, group 2 the optional two leading digits, group 3 the six colour digits;
  // "&h1200FF80" gives "h", "12" and "00FF80".
  static const QRegularExpression form(QStringLiteral("^&([cChH])((?:[0-9A-Fa-f]{2})?)([0-9A-Fa-f]{6})$"));
  const QRegularExpressionMatch m = form.match(text.trimmed());
  // The eight-digit form is only ever written with &h.
  const bool valid = m.hasMatch() && (m.captured(2).isEmpty() || m.captured(1).compare(QLatin1String("h"), Qt::CaseInsensitive) == 0);
  // ok may be null; the validity is still decided and used below.
  if (ok) *ok = valid;
  if (!valid) return QColor(0, 0, 0);
  // Six hexadecimal digits always fit in a uint; "00FF80" gives 0x00FF80, so red 0, green 255,
  // blue 128.
  const uint rgb = m.captured(3).toUInt(nullptr, 16);
  return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>(rgb & 0xFF));
}

QString ColorToPrefText(const QColor& color) {
  // Packs the three 8-bit components; red 1, green 2, blue 3 gives 0x010203.
  const uint rgb = (static_cast<uint>(color.red()) << 16) | (static_cast<uint>(color.green()) << 8) |
                   static_cast<uint>(color.blue());
  // Pads to six digits and upper-cases them, so 0x010203 becomes "&h00010203", the eight-digit
  // form that is read back only because it uses h.
  return QStringLiteral("&h00") + QStringLiteral("%1").arg(rgb, 6, 16, QLatin1Char('0')).toUpper();
}

void WriteColumnWidths(const QString& widths, QString& held) {
  // Each width global paired with the statement that stores it; the lookup below compares
  // addresses, so a `held` outside this table writes nothing and keeps its value.
  static const struct {
    QString* Global;
    const char* Statement;
  } kColumns[] = {
      {&gInventoryListColumnWidths, "UPDATE UserPrefs SET InventoryListColumnWidths = ?"},
      {&gWarrantyListColumnWidths, "UPDATE UserPrefs SET WarrantyListColumnWidths = ?"},
      {&gMaintenanceListColumnWidths, "UPDATE UserPrefs SET MaintenanceListColumnWidths = ?"},
      {&gDocumentsListColumnWidths, "UPDATE UserPrefs SET DocumentsListColumnWidths = ?"},
      {&gContactListColumnWidths, "UPDATE UserPrefs SET ContactListColumnWidths = ?"},
  };
  // "0" is never stored, and widths equal to the held ones in any letter case cause no write.
  if (widths == QLatin1String("0") || widths.compare(held, Qt::CaseInsensitive) == 0) return;
  for (const auto& column : kColumns) {
    if (column.Global != &held) continue;
    // The one UserPrefs row; a failure is reported once for these widths.
    if (mod_DB::qelmar) mod_DB::ExecuteAndCommit(QString::fromLatin1(column.Statement), {widths});
    // The global takes the widths even when there is no connection or the write failed.
    held = widths;
    return;
  }
}

namespace {

// A NULL column is never written by the program; it leaves its global alone.
void readBoolean(const toolkit::RecordSet& rs, const char* column, bool& target) {
  const toolkit::DatabaseField f = rs.Field(QLatin1String(column));
  // Any text other than "True", in any letter case, reads as false.
  if (!f.IsNull()) target = f.StringValue().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

void readColor(const toolkit::RecordSet& rs, const char* column, QColor& target) {
  const toolkit::DatabaseField f = rs.Field(QLatin1String(column));
  // Text that is no valid colour reads as black, since the ok flag is not asked for.
  if (!f.IsNull()) target = ColorFromPrefText(f.StringValue());
}

void readText(const toolkit::RecordSet& rs, const char* column, QString& target) {
  const toolkit::DatabaseField f = rs.Field(QLatin1String(column));
  if (!f.IsNull()) target = f.StringValue();
}

} // namespace

void LoadUserPrefs() {
  auto& db = mod_DB::qelmar;
  if (!db) return;
  toolkit::RecordSet rs = db->SQLSelect(QStringLiteral(
      "Select ShowHelpTags, ShowToolbar, DeleteDocumentFile, FocusColor, LeftMenuSolid_Color, ToolbarTopCap_Color, "
      "ToolbarStart_Color, ToolbarEnd_Color, ToolbarBottomCap_Color, ToolbarFont_Color, ListboxRow_Color, "
      "AutoUpdateCheck, InventoryListColumnWidths, WarrantyListColumnWidths, MaintenanceListColumnWidths, "
      "DocumentsListColumnWidths, ContactListColumnWidths, CurrencySymbol From UserPrefs"));
  // The error is taken right after the select, before any field is read, and shown only after the
  // record set is closed.
  const int errorCode = db->ErrorCode();
  const QString errorMessage = db->ErrorMessage();
  // An empty table leaves every global as it was.
  if (!rs.AtEOF()) {
    readBoolean(rs, "ShowHelpTags", gShowHelpTags);
    readBoolean(rs, "DeleteDocumentFile", gDeleteDocumentFile);
    readColor(rs, "focuscolor", gFocusColor);
    readColor(rs, "LeftMenuSolid_Color", gLeftMenuSolidColor);
    readColor(rs, "ToolbarTopCap_Color", gToolbarTopCapColor);
    readColor(rs, "ToolbarStart_Color", gToolbarStartColor);
    readColor(rs, "ToolbarEnd_Color", gToolbarEndColor);
    readColor(rs, "ToolbarFont_Color", gToolbarFontColor);
    readColor(rs, "ListboxRow_Color", gListboxRowColor);
    readBoolean(rs, "AutoUpdateCheck", gAutoUpdateCheck);
    readText(rs, "InventoryListColumnWidths", gInventoryListColumnWidths);
    readText(rs, "WarrantyListColumnWidths", gWarrantyListColumnWidths);
    readText(rs, "MaintenanceListColumnWidths", gMaintenanceListColumnWidths);
    readText(rs, "DocumentsListColumnWidths", gDocumentsListColumnWidths);
    readText(rs, "ContactListColumnWidths", gContactListColumnWidths);
    readText(rs, "CurrencySymbol", gCurrencySymbol);
  }
  rs.Close();
  if (errorCode != 0) toolkit::MsgBox(errorMessage);
}

QString* DateInputGlobal(const QString& fieldName) {
  struct Setting {
    const char* name;
    QString* global;
  };
  static const Setting settings[] = {
      {"Manufactured Date", &gDateInputManufacturedDate},
      {"Purchase Date", &gDateInputPurchaseDate},
      {"Maintenance Date", &gDateInputMaintenanceDate},
      {"Appraisal Date", &gDateInputAppraisalDate},
      {"Insurance Policy Effective Date", &gDateInputInsEffectiveDate},
      {"Insurance Policy Expiration Date", &gDateInputInsExpirationDate},
      {"Birthdate", &gDateInputBirthdate},
  };
  // Linear, case-insensitive search; a name with no entry, such as "Warranty Expiration Date",
  // gets nullptr.
  for (const Setting& s : settings)
    if (fieldName.compare(QLatin1String(s.name), Qt::CaseInsensitive) == 0) return s.global;
  return nullptr;
}

void LoadDateSettings() {
  auto& db = mod_DB::qelmar;
  if (!db) return;
  toolkit::RecordSet rs = db->SQLSelect(QStringLiteral("Select ID, DateTextFieldName, DateInputType FROM DateSettings"));
  // A failed select leaves all date globals unchanged.
  if (db->Error()) return;
  while (!rs.AtEOF()) {
    // Rows whose name has no global are skipped; when two rows share a name, the later one wins.
    if (QString* global = DateInputGlobal(rs.Field(QStringLiteral("DateTextFieldName")).StringValue()))
      *global = rs.Field(QStringLiteral("DateInputType")).StringValue();
    rs.MoveNext();
    toolkit::YieldToEventLoop();
  }
  rs.Close();
}
