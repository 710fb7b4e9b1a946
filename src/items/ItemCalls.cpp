#include "items/ItemCalls.h"

#include "mainwindow/qelmar_Window.h"

namespace ItemCalls {

Routine ClearImagePage;
Routine ClearDocumentsList;
Routine GetDefaultImage;
std::function<void(qelmar_Window&, toolkit::ListBox*, const QString&)> LoadItemThumbnails;
Routine GetDocuments;
Routine LoadDocumentType_Array;
std::function<void(qelmar_Window&, const QString&, const QString&)> OpenFileInDefaultApp;

// The wiring: the panes not written yet stay empty; each comment names the
// call that replaces it.
void Reset() {
  ClearImagePage = nullptr;          // w.ClearImagePage()
  ClearDocumentsList = nullptr;      // w.ClearDocumentsList()
  GetDefaultImage = nullptr;         // w.GetDefaultImage()
  LoadItemThumbnails = nullptr;      // w.LoadItemThumbnails(thumbs, itemID)
  GetDocuments = nullptr;            // w.GetDocuments()
  LoadDocumentType_Array = nullptr;  // w.LoadDocumentType_Array()
  OpenFileInDefaultApp = nullptr;    // w.OpenFileInDefaultApp(kind, id)
}

namespace {
const bool wired = (Reset(), true);
} // namespace

} // namespace ItemCalls
