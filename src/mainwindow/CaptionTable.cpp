/*
 * Builds, once, a table of rows that says which window control, label-set member or menubar entry
 * gets which text, and in which property. Rows() builds the list the first time it is called and
 * keeps it in a function-local static. ApplyCaptionTable walks the rows in order. It finds menu
 * rows through the menubar's Item lookup and all other rows with findChildren by object name,
 * keeping only widgets with a matching "index" property for set members. WriteCaption writes a
 * declared Qt property named Text or Caption if the object has one, and otherwise uses the setter
 * of a known Qt widget kind.
 */
#include "mainwindow/CaptionTable.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QWidget>

#include "common/mod_TranslateStrings.h"
#include "mainwindow/qelmar_Menubar.h"
#include "mainwindow/qelmar_Window.h"
#include "toolkit/EventLoop.h"

namespace captions {

namespace {

namespace ts = mod_TranslateStrings;

// Each factory sets Index to -1 and fills exactly one text source; the other stays null, which
// Row::Text relies on to pick between them.
Row Label(const char* name, QString (*text)(const QString&)) {
  return {Place::Control, name, -1, Property::Text, text, nullptr};
}
Row Label(const char* name, const char* fixed) { return {Place::Control, name, -1, Property::Text, nullptr, fixed}; }
Row Captioned(const char* name, QString (*text)(const QString&)) {
  return {Place::Control, name, -1, Property::Caption, text, nullptr};
}
Row Captioned(const char* name, const char* fixed) {
  return {Place::Control, name, -1, Property::Caption, nullptr, fixed};
}
// Menu rows are resolved through the menubar by name, never among the window's child widgets.
Row Menu(const char* name, QString (*text)(const QString&)) {
  return {Place::MenuItem, name, -1, Property::Text, text, nullptr};
}
Row Menu(const char* name, const char* fixed) { return {Place::MenuItem, name, -1, Property::Text, nullptr, fixed}; }

// One label set: BuildRows turns each entry into two SetMember rows, with index 0 and index 1,
// that share the same text source.
struct SetText {
  const char* Name;
  QString (*Translated)(const QString&);
  const char* Fixed;
};

// Order matters: ApplyCaptionTable ends a pass where the set index changes between neighbours, so
// all index-0 set rows must be contiguous and followed directly by all index-1 rows.
QList<Row> BuildRows() {
  QList<Row> rows = {
      // Item editor.
      Label("stItemName", ts::kItemName),
      Label("stBrand", ts::kBrandManufacturer),
      Label("stModel", ts::kModel),
      Label("stSerialNumber", ts::kSerialNumber),
      Label("stMerchant", ts::kMerchant),
      Label("stMfgDate", ts::kManufactureDate),
      Label("stPurchaseDate", ts::kPurchaseDate),
      Label("stCategory", ts::kCategory),
      Label("stLocation", ts::kLocation),
      Label("stCondition", ts::kCondition),
      Label("stStatus", ts::kStatus),
      Label("stOwner", ts::kOwner),
      Label("stPrice", ts::kPrice),
      Label("stQuantity", ts::kQuantity),
      Label("stComments", ts::kComments),
      Captioned("gbWarranties", ts::kWarranty),
      Captioned("gbMaintenance", ts::kMaintenance),
      Label("lblTotalMaintenanceCosts", "Total maintenance costs"),
      Captioned("gbInsurance", ts::kInsurance),
      Label("lblInsurer", ts::kInsurer),
      Label("lblPolicyNumber", "Policy number"),
      Label("lblCoverage", "Coverage"),
      Label("lblInsuranceEffectDate", "Effective date"),
      Label("lblInsuranceExpDate", "Expiration date"),
      Label("lblPolicyNotes", ts::kNotes),
      Captioned("pbSaveInsurance", ts::kSave),
      Label("lblAppraiser", ts::kAppraiser),
      Label("lblAppraisalDate", "Appraisal date"),
      Label("lblAppraisedValue", "Appraised Value"),
      Label("lblAppraisalNotes", ts::kNotes),
      Captioned("pbSaveAppraisal", ts::kSave),
      Captioned("gbAppraisal", ts::kAppraisal),
      Captioned("chkDefaultImage", "Default image"),
      Captioned("pbSaveImage", ts::kSave),
      Label("lblImageNotes", ts::kNotes),

      // Menu items.
      Menu("FileNew", ts::kNew),
      Menu("NewItem", "Item"),
      Menu("NewContact", "Contact"),
      Menu("ToolskEstatePlanning", ts::kEstatePlanning),
      Menu("ToolskDonations", "Donations"),
      Menu("ToolskListEditor", "List Editor"),
      Menu("kListEditorkLocation", ts::kLocation),
      Menu("kListEditorkCategory", ts::kCategory),
      Menu("klistEditorkCondition", ts::kCondition),
      Menu("kListEditorkStatus", ts::kStatus),
      Menu("kListEditorkOwner", ts::kOwner),
      Menu("kListEditorkMerchant", ts::kMerchant),
      Menu("kListEditorkManufacturer", ts::kManufacturer),
      Menu("kListEditorkInsurer", ts::kInsurer),
      Menu("kListEditorkAppraiser", ts::kAppraiser),
      Menu("kListEditorkServiceLocation", "Service Location"),
      Menu("kListEditorkMaintenanceType", "Maintenance Type"),
      Menu("kListEditorkWarrantyCompany", "Warranty Company"),
      Menu("kListEditorkWarrantyType", "Warranty Type"),
      Menu("ToolsOptions", "Options"),
      Menu("HelpkAbout", "About"),
      Menu("kReportsMenu", "Reports"),
      Menu("kReportskLocation", ts::kLocation),
      Menu("kReportskCategory", ts::kCategory),
      Menu("kReportskCondition", ts::kCondition),
      Menu("kReportskStatus", ts::kStatus),
      Menu("kReportskOwner", ts::kOwner),
      Menu("kReportskMerchant", ts::kMerchant),
      Menu("kReportskManufacturer", ts::kManufacturer),
      Menu("kReportskInsurer", ts::kInsurer),
      Menu("kReportskAppraiser", ts::kAppraiser),
      Menu("kReportsKServiceLocation", "Service Location"),

      // Contacts page.
      Label("lblFirstName", "First Name"),
      Label("lblLastName", "Last Name"),
      Label("lblDepartment", "Department"),
      Label("lblTitle", "Title"),
      Label("lblBirthDate", "Birthdate"),
      Label("lblContactGroup", "Contact Group"),
      Label("lblCompany", "Company"),
      Label("lblcPhone_1", "Phone 1"),
      Label("lblcPhone_2", "Phone 2"),
      Label("lblcEmail", "Email"),
      Label("lblcFax", "Fax"),
      Captioned("gbCompInfo", "Company Information"),
      Label("lblOwnerList", "Add this person to the owner list"),
      Label("lblcWebsite", "Website"),
  };

  // The label control sets of the contacts page: both members get the same
  // text, every member 0 first, then every member 1.
  static const SetText sets[] = {
      {"lblAddress1", nullptr, "Address 1"},
      {"lblAddress2", nullptr, "Address 2"},
      {"lblCity", nullptr, "City"},
      {"lblState", nullptr, "State / Province"},
      {"lblPostalCode", nullptr, "Zip Code"},
      {"lblPhone", nullptr, "Phone"},
      {"lblExtension", nullptr, "Extension"},
      {"lblFax", nullptr, "Fax"},
      {"lblCell", nullptr, "Cell"},
      {"lblEmail", nullptr, "Email"},
      {"lblNotes", ts::kNotes, nullptr},
  };
  // The index loop is outside the set loop, giving 11 rows for index 0 and then 11 for index 1;
  // nesting the loops the other way would alternate indexes, and every set row would then end a
  // pass.
  for (int index = 0; index <= 1; ++index)
    for (const SetText& s : sets) rows.append({Place::SetMember, s.Name, index, Property::Text, s.Translated, s.Fixed});
  return rows;
}

// The window's controls named `name`; for a set member only the one whose
// "index" is `index`.
QList<QWidget*> ControlsNamed(QWidget* window, const QString& name, int index) {
  QList<QWidget*> found;
  // findChildren searches recursively by object name, so several controls sharing a name all
  // receive the text.
  const auto all = window->findChildren<QWidget*>(name);
  for (QWidget* w : all) {
    // Index -1 marks a row that is not a set member, so every widget with that name is kept.
    if (index >= 0) {
      const QVariant v = w->property("index");
      // A widget without an "index" property, or with another value, is dropped.
      if (!v.isValid() || v.toInt() != index) continue;
    }
    found << w;
  }
  return found;
}

} // namespace

// Translated takes priority and is called with an empty language string; otherwise Fixed is
// decoded as UTF-8.
QString Row::Text() const {
  if (Translated) return Translated(QString());
  return QString::fromUtf8(Fixed);
}

const QList<Row>& Rows() {
  // Initialised on the first call, which C++ makes thread-safe; later calls return the same list
  // without rebuilding it.
  static const QList<Row> rows = BuildRows();
  return rows;
}

bool WriteCaption(QObject* target, Property which, const QString& text) {
  // A null target, such as a menu name the menubar does not resolve, writes nothing and reports
  // false.
  if (!target) return false;
  const char* property = which == Property::Text ? "Text" : "Caption";
  // The toolkit's controls carry Text / Caption as Qt properties; a property
  // of that name that is only dynamic would be written without effect.
  if (target->metaObject()->indexOfProperty(property) >= 0) return target->setProperty(property, text);
  // Type fallbacks, where the first match wins. The Property argument is ignored from here on, so
  // a Caption row on a QLabel still sets its text.
  if (auto* action = qobject_cast<QAction*>(target)) {
    action->setText(text);
    return true;
  }
  // A QMenu has no text of its own, so its title is what the menubar shows.
  if (auto* menu = qobject_cast<QMenu*>(target)) {
    menu->setTitle(text);
    return true;
  }
  if (auto* label = qobject_cast<QLabel*>(target)) {
    label->setText(text);
    return true;
  }
  if (auto* button = qobject_cast<QAbstractButton*>(target)) {
    button->setText(text);
    return true;
  }
  if (auto* box = qobject_cast<QGroupBox*>(target)) {
    box->setTitle(text);
    return true;
  }
  // Any other object gets nothing; ApplyCaptionTable ignores this result, so such rows pass
  // silently.
  return false;
}

} // namespace captions

void ApplyCaptionTable(QWidget* window, qelmar_Menubar* menubar) {
  using captions::Place;
  const QList<captions::Row>& rows = captions::Rows();
  for (qsizetype i = 0; i < rows.size(); ++i) {
    const captions::Row& row = rows[i];
    // Row names are plain ASCII object names, so Latin-1 decoding keeps them unchanged.
    const QString name = QString::fromLatin1(row.Name);
    // Menu rows are skipped entirely when no menubar was given; other rows need a window.
    if (row.Where == Place::MenuItem) {
      if (menubar) captions::WriteCaption(menubar->Item(name), row.Writes, row.Text());
    } else if (window) {
      // The text is computed once per row and shared by every control found under that name.
      const QString text = row.Text();
      for (QWidget* control : captions::ControlsNamed(window, name, row.Index))
        captions::WriteCaption(control, row.Writes, text);
    }
    // A pass over the label sets ends where the member index changes.
    const bool endOfPass = row.Where == Place::SetMember &&
                           (i + 1 == rows.size() || rows[i + 1].Index != row.Index);
    // Control and menu rows never end a pass. With 11 sets, the row at i where index 0 meets index
    // 1 yields once, and the last row (i + 1 == size) yields again, so the event loop runs exactly
    // twice.
    if (endOfPass) toolkit::YieldToEventLoop();
  }
}

// LabelTranslations: the texts the user reads, written over the layout's key
// captions and the menubar's key texts once, when the window opens.
void qelmar_Window::LabelTranslations() {
  // The item editor, the menu items, the contacts page, then the label sets'
  // members 0 and 1 (the event loop runs once after each of those passes).
  // The item editor's page captions are its tab panel's own business.
  ApplyCaptionTable(this, qobject_cast<qelmar_Menubar*>(menuWidget()));
}
