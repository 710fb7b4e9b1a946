// The pages of the preferences window: the date input settings, the focus
// colour and the currency symbols. Each stores its changes at once; a table
// is rewritten as one transaction, so a failure leaves the old rows.
#include "prefs/winPreferences.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include "common/CaseFold.h"
#include "common/FieldChecks.h"
#include "common/Numbers.h"
#include "common/ProjectPictures.h"
#include "db/UserPrefs.h"
#include "db/mod_DB.h"
#include "mainwindow/qelmar_Window.h"
#include "records/winMaintenance.h"
#include "update/cAutoUpdate.h"
#include "toolkit/Dialogs.h"
#include "toolkit/EventLoop.h"
#include "toolkit/Graphics.h"

namespace {

// Runs one statement of a rewrite; false when it failed. The failure is then
// reported and everything since the last commit rolled back.
bool Write(const QString& sql, const QVariantList& values = {}) {
  auto& db = *mod_DB::qelmar;
  if (db.SQLExecute(sql, values) && !db.Error()) return true;
  mod_DB::ShowDatabaseError(true, QString());
  return false;
}

} // namespace

// --- date input settings --------------------------------------------------------------

namespace {
constexpr int kDateIDColumn = 0, kDateFieldColumn = 1, kDateInputColumn = 2;
} // namespace

void winPreferences::lbDateSettings_Open(ListBoxPopup* control) {
  control->SetHeading(kDateIDColumn, QStringLiteral("id"));
  control->SetHeading(kDateFieldColumn, QStringLiteral("Field"));
  control->SetHeading(kDateInputColumn, QStringLiteral("Input Type"));
  control->DeleteAllRows();
}

void winPreferences::RefreshDateSettingsList() {
  if (!mod_DB::qelmar) return;
  toolkit::RecordSet rs =
      mod_DB::qelmar->SQLSelect(QStringLiteral("Select ID, DateTextFieldName, DateInputType FROM DateSettings"));
  if (mod_DB::qelmar->Error()) return;  // the list keeps what it shows
  ListBoxPopup* list = lbDateSettings();
  list->DeleteAllRows();
  for (; !rs.AtEOF(); rs.MoveNext()) {
    const int row = list->AddRow({rs.Field(QStringLiteral("ID")).StringValue(),
                                  rs.Field(QStringLiteral("DateTextFieldName")).StringValue(),
                                  rs.Field(QStringLiteral("DateInputType")).StringValue()});
    list->SetCellType(row, kDateInputColumn, ListBoxPopup::kPopupCellType);
    list->SetCellTag(row, kDateInputColumn, arrInputType);
    toolkit::YieldToEventLoop();
  }
  rs.Close();
}

void winPreferences::lbDateSettings_MenuAction(ListBoxPopup* control, int row, int column, const QVariant& item) {
  if (!item.isValid()) return;  // the menu was dismissed
  control->SetCell(row, column, item.toString());
  control->InvalidateCell(row, column);
  SaveDateSettings(control);
}

void winPreferences::SaveDateSettings(toolkit::ListBox* list) {
  bool written = Write(QStringLiteral("Delete From DateSettings"));
  for (int i = 0; written && i < list->ListCount(); ++i) {
    written = Write(QStringLiteral("Insert Into DateSettings (DateTextFieldName,DateInputType) Values (?,?)"),
                    {list->Cell(i, kDateFieldColumn), list->Cell(i, kDateInputColumn)});
    toolkit::YieldToEventLoop();
  }
  if (written) written = mod_DB::CommitOrReport();
  // What the table holds now: the old rows when `written` is false.
  RefreshDateSettingsList();
  RefreshDateFieldSettings();
}

void winPreferences::RefreshDateFieldSettings() {
  toolkit::ListBox* list = lbDateSettings();
  for (int i = 0; i < list->ListCount(); ++i) {
    if (QString* global = DateInputGlobal(list->Cell(i, kDateFieldColumn))) *global = list->Cell(i, kDateInputColumn);
    toolkit::YieldToEventLoop();
  }
}

// --- focus colour -------------------------------------------------------------------------

namespace {

// The six choices by the index of their radio button: the colour stored, the
// example's text, and the swatch's fill (Blue's swatch is a shade apart).
struct FocusChoice {
  QColor Stored;
  const char* Example;
  QColor Swatch;
};

const FocusChoice kFocusChoices[] = {
    {QColor(255, 255, 255), "None  (default)", QColor(255, 255, 255)},
    {QColor(200, 255, 200), "Green", QColor(200, 255, 200)},
    {QColor(185, 220, 255), "Blue", QColor(185, 200, 255)},
    {QColor(255, 255, 175), "Yellow", QColor(255, 255, 175)},
    {QColor(255, 137, 255), "Pink", QColor(255, 137, 255)},
    {QColor(255, 200, 145), "Orange", QColor(255, 200, 145)},
};

// The text form UserPrefs keeps, as seeded: "&h" and RRGGBB.
QString FocusColorText(const QColor& c) {
  return QStringLiteral("&h") + QString::asprintf("%02X%02X%02X", c.red(), c.green(), c.blue());
}

// A raised square: light top and left edges, grey right and bottom edges,
// the fill inside.
void PaintSwatch(toolkit::Canvas* canvas, toolkit::Graphics* g, const QColor& fill) {
  const int w = canvas->width(), h = canvas->height();
  g->SetForeColor(QColor(255, 255, 255));
  g->DrawLine(1, 1, w, 1);
  g->DrawLine(1, h - 1, 1, 1);
  g->SetForeColor(QColor(140, 140, 140));
  g->DrawLine(w - 1, 2, w - 1, h);
  g->DrawLine(1, h - 1, w, h - 1);
  g->SetForeColor(fill);
  g->FillRect(2, 2, w - 3, h - 3);
}

} // namespace

void winPreferences::bbEditFocusColor_Action(toolkit::BevelButton*) {
  ppPreferences()->SetValue(preferencepages::kFocusColor);
  for (int i = 0; i < int(std::size(kFocusChoices)); ++i) {
    if (kFocusChoices[i].Stored.rgb() == gFocusColor.rgb()) {
      // Showing the colour in effect stores nothing.
      const QSignalBlocker quiet(rbFocusColor(i));
      rbFocusColor(i)->SetValue(true);
      break;
    }
  }
  efExample()->SetBackColor(gFocusColor);
}

void winPreferences::rbFocusColor_Action(toolkit::RadioButton* control) {
  const int index = control->property("index").toInt();
  if (index < 0 || index >= int(std::size(kFocusChoices))) return;
  // The colour holds from now on, also when it cannot be stored.
  gFocusColor = kFocusChoices[index].Stored;
  efExample()->SetText(QString::fromLatin1(kFocusChoices[index].Example));
  efExample()->SetBackColor(gFocusColor);
  if (!Write(QStringLiteral("Update UserPrefs Set FocusColor = ?"), {FocusColorText(gFocusColor)}) ||
      !mod_DB::CommitOrReport())
    return;  // said once; the colour holds for this run all the same
}

void winPreferences::cvNone_Paint(toolkit::Canvas* c, toolkit::Graphics* g, const QList<QRect>&) {
  PaintSwatch(c, g, kFocusChoices[0].Swatch);
}
void winPreferences::cvGreen_Paint(toolkit::Canvas* c, toolkit::Graphics* g, const QList<QRect>&) {
  PaintSwatch(c, g, kFocusChoices[1].Swatch);
}
void winPreferences::cvBlue_Paint(toolkit::Canvas* c, toolkit::Graphics* g, const QList<QRect>&) {
  PaintSwatch(c, g, kFocusChoices[2].Swatch);
}
void winPreferences::cvYellow_Paint(toolkit::Canvas* c, toolkit::Graphics* g, const QList<QRect>&) {
  PaintSwatch(c, g, kFocusChoices[3].Swatch);
}
void winPreferences::cvPink_Paint(toolkit::Canvas* c, toolkit::Graphics* g, const QList<QRect>&) {
  PaintSwatch(c, g, kFocusChoices[4].Swatch);
}
void winPreferences::cvOrange_Paint(toolkit::Canvas* c, toolkit::Graphics* g, const QList<QRect>&) {
  PaintSwatch(c, g, kFocusChoices[5].Swatch);
}

// --- updates and help tags ------------------------------------------------------------------

namespace {

// Writes one on/off preference of the UserPrefs row at once. A failed write
// or commit is said once (`failure` and the database's message) and rolled
// back; the preference in memory follows the box either way.
void StoreSwitch(const QString& sql, bool on, const QString& failure) {
  if (!mod_DB::qelmar) return;
  toolkit::SQLiteDatabase& db = *mod_DB::qelmar;
  if (db.SQLExecute(sql, {on ? QStringLiteral("True") : QStringLiteral("False")}) && db.Commit()) return;
  toolkit::MsgBox(failure + QLatin1Char('\n') + db.ErrorMessage());
  db.Rollback();
}

} // namespace

void winPreferences::chkUpdates_Action(toolkit::CheckBox* box) {
  // Opening the window sets the box from the preference: nothing to store.
  if (box->Value() == gAutoUpdateCheck) return;
  StoreSwitch(QStringLiteral("Update UserPrefs Set AutoUpdateCheck = ?"), box->Value(), QStringLiteral("Crap!"));
  gAutoUpdateCheck = box->Value();
}

void winPreferences::pbCheckForUpdates_Action(toolkit::PushButton*) {
  std::make_shared<cAutoUpdate>()->CheckVersion(QStringLiteral("ManualCheck"), GetPreferencesWindowInstance());
}

void winPreferences::chkHelpTags_Action(toolkit::CheckBox* box) {
  if (box->Value() == gShowHelpTags) return;
  StoreSwitch(QStringLiteral("Update UserPrefs Set ShowHelpTags = ?"), box->Value(),
              QStringLiteral("Could not save HelpTag settings to database."));
  gShowHelpTags = box->Value();
  // The toolbar's help tags switch at once; other controls take theirs when
  // the pointer next enters them.
  GetMainWindowInstance()->ApplyToolbarHelpTags();
}

// --- currency symbols -------------------------------------------------------------------------

namespace {

constexpr int kCheckColumn = 0, kSignColumn = 1, kSymbolColumn = 2;

// The currency symbol in effect from now on: the amounts the open windows
// show take it at once.
void UseCurrencySymbol(const QString& symbol) {
  const QString old = gCurrencySymbol;
  gCurrencySymbol = symbol;
  if (old == symbol) return;
  if (qelmar_Window* main = toolkit::Window::OpenInstance<qelmar_Window>()) main->ShowAmountsAgain(old);
  if (winMaintenance* record = toolkit::Window::OpenInstance<winMaintenance>())
    ShowAmountAgain(record->tfMaintenanceCost(), old);
}

// A row added in this window whose symbol cannot be the currency symbol
// (Numbers::CurrencySymbolRefusal): the refusal is said, the row selected, and
// true returned. Rows loaded from the table are taken as they were stored; an
// incomplete row is the other checks' business.
bool RefusedNewSymbol(toolkit::ListBox* list, int row) {
  if (list->CellType(row, kSymbolColumn) != toolkit::ListBox::TypeEditable) return false;
  const QString refusal = Numbers::CurrencySymbolRefusal(list->Cell(row, kSymbolColumn));
  if (refusal.isEmpty()) return false;
  toolkit::MsgBox(refusal);
  list->SetListIndex(row);
  return true;
}

// Makes `symbol` the currency symbol, stored first; false, after reporting
// it, when it could not be stored (nothing changes then).
bool StoreCurrencySymbol(const QString& symbol) {
  if (!Write(QStringLiteral("UPDATE UserPrefs SET CurrencySymbol = ?"), {symbol}) || !mod_DB::CommitOrReport())
    return false;
  UseCurrencySymbol(symbol);
  return true;
}

} // namespace

void winPreferences::lbCurrencySymbol_Open(toolkit::ListBox* control) {
  control->SetColumnType(kCheckColumn, toolkit::ListBox::TypeCheckbox);
  control->SetColumnAlignment(kSignColumn, toolkit::ListBox::AlignCenter);
  control->SetColumnAlignment(kSymbolColumn, toolkit::ListBox::AlignCenter);
}

void winPreferences::RefreshCurrencySymbolList() {
  toolkit::ListBox* list = lbCurrencySymbol();
  if (mod_DB::qelmar) {
    toolkit::RecordSet rs =
        mod_DB::qelmar->SQLSelect(QStringLiteral("Select ID, CurrencyString, CurrencySymbol FROM CurrencySymbol"));
    if (!mod_DB::qelmar->Error()) {
      list->DeleteAllRows();
      for (; !rs.AtEOF(); rs.MoveNext()) {
        list->AddRow({QString(), rs.Field(QStringLiteral("CurrencyString")).StringValue(),
                      rs.Field(QStringLiteral("CurrencySymbol")).StringValue()});
        toolkit::YieldToEventLoop();
      }
      rs.Close();
    }
  }
  // The first row of the currency symbol is checked.
  for (int i = 0; i < list->ListCount(); ++i) {
    if (EqualsIgnoringCase(list->Cell(i, kSymbolColumn), gCurrencySymbol)) {
      list->SetCellCheck(i, kCheckColumn, true);
      break;
    }
    toolkit::YieldToEventLoop();
  }
}

bool winPreferences::lbCurrencySymbol_CellClick(toolkit::ListBox* control, int row, int column, int, int) {
  if (column != kCheckColumn || row < 0 || row >= control->ListCount()) return false;
  chkd = true;
  const bool checking = !control->CellCheck(row, kCheckColumn);
  if (checking) {
    const bool noSign = control->Cell(row, kSignColumn).isEmpty();
    const bool noSymbol = control->Cell(row, kSymbolColumn).isEmpty();
    QString refusal;
    if (noSign && noSymbol) refusal = QStringLiteral("Please enter a sign and symbol");
    else if (noSign) refusal = QStringLiteral("No sign was entered in column one");
    else if (noSymbol) refusal = QStringLiteral("No symbol was entered in column two");
    // A symbol that amounts would not be told apart from never becomes the
    // currency symbol, whichever row holds it.
    else refusal = Numbers::CurrencySymbolRefusal(control->Cell(row, kSymbolColumn));
    if (!refusal.isEmpty()) {
      toolkit::MsgBox(refusal);
      chkd = false;
    }
  }
  // A refused check, or a symbol that cannot be stored, leaves the boxes as
  // they are.
  if (!chkd || !StoreCurrencySymbol(control->Cell(row, kSymbolColumn))) return true;
  if (checking) {
    for (int i = 0; i < control->ListCount(); ++i) {
      control->SetCellCheck(i, kCheckColumn, false);
      toolkit::YieldToEventLoop();
    }
  }
  return false;  // the click toggles the box
}

bool winPreferences::cvAddRow_MouseDown(toolkit::Canvas* control, int, int) {
  control->SetBackdrop(ProjectPictures::picAddDark());
  return true;
}

void winPreferences::cvAddRow_MouseEnter(toolkit::Canvas* control) {
  control->setToolTip(gShowHelpTags ? QStringLiteral("Add new row") : QString());
}

void winPreferences::cvAddRow_MouseUp(toolkit::Canvas* control, int, int) {
  control->SetBackdrop(ProjectPictures::picAddLite());
  toolkit::ListBox* list = lbCurrencySymbol();
  // The button takes no focus: a cell still being typed into is ended here,
  // as Return ends it, so that the row is tested as typed.
  if (QLineEdit* editor = list->ActiveEditor()) Q_EMIT editor->editingFinished();
  const int last = list->ListCount() - 1;
  // An empty list takes its first row.
  if (last >= 0 && (list->Cell(last, kSignColumn).isEmpty() || list->Cell(last, kSymbolColumn).isEmpty())) {
    toolkit::MsgBox(QStringLiteral("You must fill in the blank row before you can add another row"));
    return;
  }
  if (last >= 0 && RefusedNewSymbol(list, last)) return;
  const int row = list->AddRow({QString(), QString(), QString()});
  list->SetCellType(row, kSignColumn, toolkit::ListBox::TypeEditable);
  list->SetCellType(row, kSymbolColumn, toolkit::ListBox::TypeEditable);
}

void winPreferences::pbSaveCurrencySymbol_Action(toolkit::PushButton*) { SaveCurrencySettings(lbCurrencySymbol()); }

void winPreferences::SaveCurrencySettings(toolkit::ListBox* list) {
  // Nothing is written while a new row's symbol is refused.
  for (int i = 0; i < list->ListCount(); ++i)
    if (!list->Cell(i, kSignColumn).isEmpty() && !list->Cell(i, kSymbolColumn).isEmpty() && RefusedNewSymbol(list, i))
      return;
  bool written = Write(QStringLiteral("Delete From CurrencySymbol"));
  for (int i = 0; written && i < list->ListCount(); ++i) {
    const QString sign = list->Cell(i, kSignColumn), symbol = list->Cell(i, kSymbolColumn);
    if (!sign.isEmpty() && !symbol.isEmpty())
      written = Write(QStringLiteral("Insert Into CurrencySymbol (CurrencyString, CurrencySymbol) Values (?,?)"),
                      {sign, symbol});
    toolkit::YieldToEventLoop();
  }
  // A checked row's symbol is the currency symbol (the last one, should
  // several be checked).
  QString chosen;
  bool anyChecked = false;
  for (int i = 0; written && i < list->ListCount(); ++i) {
    if (list->CellCheck(i, kCheckColumn)) {
      chosen = list->Cell(i, kSymbolColumn);
      anyChecked = true;
      written = Write(QStringLiteral("UPDATE UserPrefs SET CurrencySymbol = ?"), {chosen});
    }
    toolkit::YieldToEventLoop();
  }
  if (written && mod_DB::CommitOrReport() && anyChecked) UseCurrencySymbol(chosen);
}
