// The insurer and appraiser pop-ups of the insurance and appraisal boxes:
// each entry tagged with its ID, then the create row (untagged).
#include "common/mod_TranslateStrings.h"
#include "mainwindow/PopupFill.h"
#include "mainwindow/qelmar_Window.h"

namespace {

void loadCompanies(toolkit::ComboBox* box, const QString& listName) {
  PopupFill::Source s;
  s.Sql = QStringLiteral("SELECT ID, ListItem FROM ListItems WHERE ListName = ?");
  s.Values = {listName};
  s.TextColumn = QStringLiteral("ListItem");
  s.TagColumn = QStringLiteral("ID");
  s.LastRow = PopupFill::CreateRow(listName);
  PopupFill::Fill(box, s);
}

} // namespace

void qelmar_Window::LoadInsurer_PM() { loadCompanies(cbx_InsuranceCompany(), mod_TranslateStrings::kInsurer()); }

void qelmar_Window::LoadAppraiser_PM() { loadCompanies(cbx_AppraisalCompany(), mod_TranslateStrings::kAppraiser()); }
