// The texts the main window writes over its laid-out captions and over the
// menubar's key texts when it opens: which control (or control-set member, or
// menu item) gets which text, in which property.
#pragma once

#include <QList>
#include <QString>

class QObject;
class QWidget;
class qelmar_Menubar;

namespace captions {

// Which text property a row writes: labels and menu items take Text; group
// boxes, push buttons and check boxes take Caption.
enum class Property { Text, Caption };

// Where a row's object is.
enum class Place {
  Control,    // a control of the window, by name
  SetMember,  // a member of a label control set, by name and index
  MenuItem,   // an entry of the menubar, by name
};

struct Row {
  Place Where;
  const char* Name;
  int Index;  // set member index; -1 otherwise
  Property Writes;
  // The text: a translatable string, or a fixed English text.
  QString (*Translated)(const QString& language);
  const char* Fixed;

  QString Text() const;
};

// Every row in the order the window applies them: the item editor, the menu
// items, the contacts page, then the label sets' members 0 and then 1.
const QList<Row>& Rows();

// Writes `text` into `target`'s Text or Caption property. A control without
// such a Qt property falls back to the plain Qt setter of its kind (label and
// button text, group box title). Returns false when nothing could be written.
bool WriteCaption(QObject* target, Property which, const QString& text);

} // namespace captions

// Writes every row's text: window controls are found by name (and by their
// "index" property for set members) within `window`, menu items by name on
// `menubar`. A row whose object is missing is skipped; either argument may be
// null. After each pass over the label sets the event loop runs once.
void ApplyCaptionTable(QWidget* window, qelmar_Menubar* menubar);
