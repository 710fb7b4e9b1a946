// LabelTranslations: the texts the user reads, written over the layout's key
// captions and the menubar's key texts once, when the window opens.
#include "mainwindow/CaptionTable.h"
#include "mainwindow/qelmar_Menubar.h"
#include "mainwindow/qelmar_Window.h"

void qelmar_Window::LabelTranslations() {
  // The item editor, the menu items, the contacts page, then the label sets'
  // members 0 and 1 (the event loop runs once after each of those passes).
  // The item editor's page captions are its tab panel's own business.
  ApplyCaptionTable(this, qobject_cast<qelmar_Menubar*>(menuWidget()));
}
