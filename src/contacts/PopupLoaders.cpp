// The contact form's group box: the entries of the list "Contact Group",
// without a create row.
#include "mainwindow/PopupFill.h"
#include "mainwindow/qelmar_Window.h"

void qelmar_Window::LoadContactGroup_cbx() {
  PopupFill::Source s;
  s.Sql = QStringLiteral("SELECT ID, ListItem FROM ListItems WHERE ListName = 'Contact Group'");
  s.TextColumn = QStringLiteral("ListItem");
  PopupFill::Fill(cbx_ContactGroup(), s);
}
