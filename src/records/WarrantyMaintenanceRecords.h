// What the main window's warranty and maintenance lists and the record window
// share: the two kinds of record, opening, adding and deleting one.
#pragma once

#include <QString>

class QImage;
class QWidget;
class qelmar_Window;
namespace toolkit {
class Canvas;
class ListBox;
} // namespace toolkit

namespace WarrantyMaintenance {

// One kind of record: its table, the words that name it to the user, the
// record window's page for it, and the main window's list, delete button and
// reloader.
struct Kind {
  const char* Table;
  const char* Noun;
  int Page;
  toolkit::ListBox* (qelmar_Window::*List)() const;
  toolkit::Canvas* (qelmar_Window::*DeleteButton)() const;
  void (qelmar_Window::*Refresh)();
};

const Kind& Warranty();
const Kind& Maintenance();

// Asks to confirm, deletes the record of that ID, commits and reloads the
// main window's list of its kind; a database failure is shown and rolled
// back, and the list is left as it was.
void DeleteRecord(const Kind& kind, const QString& id);

// Opens the record selected in the kind's list in the record window (a new
// window shows itself; an open one stays where it is). No selected row, or a
// record gone meanwhile, copies nothing.
void OpenSelected(qelmar_Window& w, const Kind& kind);
// Starts an empty new record of the kind for the main window's current item
// in the record window, brought to the front; without a saved item it says
// so instead.
void AddRecord(qelmar_Window& w, const Kind& kind);
// Deletes the record selected in the kind's list ("Nothing was selected to
// delete." without one).
void DeleteSelected(qelmar_Window& w, const Kind& kind);

// An image button pressed: it shows `picture` and takes the press, so that
// the release comes back to it wherever it happens.
bool PressButton(toolkit::Canvas* button, const QImage& picture);

// The help tag a control takes when the pointer enters it: `text` while help
// tags are on, none otherwise.
void HelpTag(QWidget* control, const QString& text);

} // namespace WarrantyMaintenance
