// The contact form's pop-ups: the group box with the entries of the list
// "Contact Group", and the company box with the entries of every list of
// companies and places; neither has a create row.
#include "items/PopupFill.h"
#include "mainwindow/qelmar_Window.h"

void qelmar_Window::LoadContactGroup_cbx() {
  PopupFill::Source s;
  s.Sql = QStringLiteral("SELECT ID, ListItem FROM ListItems WHERE ListName = 'Contact Group'");
  s.TextColumn = QStringLiteral("ListItem");
  PopupFill::Fill(cbx_ContactGroup(), s);
}

void qelmar_Window::LoadCompany_CBX() {
  PopupFill::Source s;
  s.Sql = QStringLiteral(
      "SELECT ListItems.ID, ListItems.ListItem FROM ListItems JOIN Lists ON ListItems.ListName = Lists.ListName "
      "WHERE Lists.Entity = '1'");
  s.TextColumn = QStringLiteral("ListItem");
  s.TagColumn = QStringLiteral("ID");
  s.ReportFailure = false;  // the box is left empty without a word
  PopupFill::Fill(cbx_ContactCompany(), s);
}
