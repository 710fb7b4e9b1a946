// What the insurance box and the appraisal box share: each keeps one record
// of the item in the editor, names its company (an insurer or an appraiser)
// by the text of a combo box fed from a list, and saves, reloads and deletes
// that record the same way.
#pragma once

#include <QString>
#include <QVariantList>
#include <functional>

class qelmar_Window;
namespace toolkit {
class ComboBox;
class ListBox;
class TextField;
} // namespace toolkit

namespace companypane {

// One box: its company list and combo box, the window's methods that refill
// the combo box, load and empty the box, the window field that holds the
// shown record's ID, and its texts.
struct Pane {
  QString ListName;                                  // the company list ("Insurer", "Appraiser")
  toolkit::ComboBox* Company = nullptr;              // the company's combo box
  void (qelmar_Window::*LoadCompanies)() = nullptr;  // refills Company
  void (qelmar_Window::*LoadRecord)(toolkit::ListBox*, int) = nullptr;
  void (qelmar_Window::*Clear)() = nullptr;
  QString* RecordID = nullptr;  // the shown row's ID; empty: the next save inserts
  QString Kind;                 // "insurance information", "appraisal information"
  QString SaveFailed;           // shown after the database error of a failed save
  QString DeleteFailed;         // shown after the database error of a failed delete
};

// The two boxes of the main window (records/InsurancePane.cpp,
// records/AppraisalPane.cpp).
Pane InsurancePane(qelmar_Window& w);
Pane AppraisalPane(qelmar_Window& w);

// The statements of a save: the update takes the values and then the
// record's ID, the insert the item's ID and then the values. The values are
// read from the box when the record is written, after the company has joined
// its list.
struct Statements {
  QString Update;
  QString Insert;
  std::function<QVariantList()> Values;
};

// The checks before a save: an item must be stored (a record of no item is
// refused with a message), and the company must be given ("Missing
// Information" otherwise). False when the save must not go on.
bool ReadyToSave(qelmar_Window& w, const Pane& pane);

// Stores the box as one transaction: a company not yet in its list joins it
// (the combo box is refilled and shows it chosen), then the record is updated
// or inserted. Every statement is checked: the first failure is reported, all
// of it rolled back, and SaveFailed shown. After the commit a new record's ID
// is kept, so a second save updates it; while the inventory list is filtered
// the item's row is chosen again and the box reloaded.
void Store(qelmar_Window& w, const Pane& pane, const Statements& statements);

// The delete button: "There's nothing to delete." without a company;
// otherwise, once confirmed, runs `deleteSql` with the item's ID (every record
// of the item), commits, empties the box, refills the combo box and gives it
// the focus. A failure is reported, rolled back, and DeleteFailed shown.
void Delete(qelmar_Window& w, const Pane& pane, const QString& deleteSql);

// The combo box's create row: taken away again, and the list editor opened on
// the company list with no entry chosen.
void CreateRowChosen(const Pane& pane);

// The company-info button: opens the named company's entry, with its
// address, in the list editor; nothing while the name is blank.
void ShowCompanyInfo(const Pane& pane);

// Shows a stored company: its row chosen in the combo box (letter case
// ignored); a name the list lacks is still shown, with no row chosen.
void ShowCompany(qelmar_Window& w, const Pane& pane, const QString& company);

// The shown form of a stored amount: the currency symbol and the number by
// `numberMask` ("###,##0.00"). Decimals the stored text has beyond the mask's
// two are kept, so that saving the shown amount stores the same number.
QString ShowStoredAmount(const QString& stored, const QString& numberMask);

} // namespace companypane
