// The one seam for everything that waits on the user. In the program each call
// shows Qt's real dialog; a test installs a Responder that records what was
// shown and answers from a script, so nothing blocks.
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

class QWidget;

namespace toolkit {

// A message dialog: title, message, explanation, icon and up to three buttons.
struct MessageDialog {
  enum class Icon { Note, Caution, Stop, Question };
  enum class Button { Action, Cancel, Alternate };

  QString Title;
  QString Message;
  QString Explanation;
  Icon IconKind = Icon::Note;
  QString ActionCaption = QStringLiteral("OK");
  QString CancelCaption = QStringLiteral("Cancel");
  QString AlternateCaption;
  bool CancelVisible = false;
  bool AlternateVisible = false;

  // Runs the dialog modally and returns the button that closed it.
  Button ShowModal(QWidget* parent = nullptr) const;
  // The caption of a returned button.
  QString CaptionOf(Button b) const;
};

// Answers to what a dialog asks; a test's responder fills the fields it needs.
struct DialogAnswer {
  MessageDialog::Button Button = MessageDialog::Button::Action;
  QString Path;           // file and folder dialogs: empty means cancelled
  QStringList Paths;      // the several-files dialog (Path alone counts as one file)
  int MenuIndex = -1;     // pop-up menus: -1 means dismissed
  bool Accepted = true;   // page setup, print and modal windows
};

// Everything a dialog shows, as a test sees it.
struct DialogRecord {
  enum class Kind { MessageBox, MessageDialog, OpenFile, SaveFile, SelectFolder, PopupMenu, PageSetup, Print, OpenDocument, ModalWindow };
  Kind What = Kind::MessageBox;
  QString Title;
  QString Text;         // message box text, dialog message, file dialog prompt, opened path
  QString Explanation;
  QStringList Buttons;  // dialog button captions, menu items, file filters
  MessageDialog::Icon IconKind = MessageDialog::Icon::Note;
};

class Responder {
public:
  virtual ~Responder() = default;
  virtual DialogAnswer Respond(const DialogRecord& shown) = 0;
  // A modal window of the program is shown without blocking and handed here:
  // the test drives its controls, and the window is closed afterwards if the
  // test left it open.
  virtual void DriveModal(QWidget* window) = 0;
};

// Installs a responder (nullptr restores the real dialogs). Not owned.
void SetResponder(Responder* responder);
Responder* CurrentResponder();

// A simple message box with one OK button and no title.
void MsgBox(const QString& text, QWidget* parent = nullptr);

// File and folder dialogs; each returns an empty path when cancelled.
QString GetOpenFile(const QString& title, const QString& filter, QWidget* parent = nullptr);
QString GetSaveFile(const QString& title, const QString& suggestedPath, const QString& filter,
                    QWidget* parent = nullptr);
QString SelectFolder(const QString& title, QWidget* parent = nullptr);
// An open dialog for several files, with a title, the caption of its action
// button, a filter (empty: any file) and a starting folder (empty: the
// dialog's own); returns the chosen files in order, none when cancelled.
QStringList GetOpenFiles(const QString& title, const QString& filter, const QString& actionCaption,
                         const QString& startFolder, QWidget* parent = nullptr);

// A pop-up menu at a global position; returns the index of the chosen item or
// -1 when it was dismissed.
int PopupMenu(const QStringList& items, const QPoint& globalPos, QWidget* parent = nullptr);

// Opens a file in its default application; false when nothing could open it.
bool OpenDocument(const QString& path);

// Runs one of the program's windows modally: returns when it is hidden or gone.
void RunModal(QWidget* window);

} // namespace toolkit
