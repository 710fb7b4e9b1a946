/*
 * Routes each call that waits on the user either to a real Qt dialog or, when a Responder is
 * installed, to that responder as a DialogRecord whose DialogAnswer takes the place of the user's
 * choice. Every call except PopupMenu and OpenDocument first takes an ActivationReturn, which
 * lives until the call returns and reactivates the user's window if the dialog left none active.
 * The responder pointer is one global read by all calls, and the texts of message boxes shown by
 * Qt are forced to plain text.
 */
#include "toolkit/Dialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QUrl>

namespace toolkit {

namespace {
// Not owned; null means the real Qt dialogs run.
Responder* gResponder = nullptr;

// Note, and any value not listed, shows Qt's information icon.
QMessageBox::Icon qtIcon(MessageDialog::Icon icon) {
  switch (icon) {
  case MessageDialog::Icon::Caution: return QMessageBox::Warning;
  case MessageDialog::Icon::Stop: return QMessageBox::Critical;
  case MessageDialog::Icon::Question: return QMessageBox::Question;
  default: return QMessageBox::Information;
  }
}

// A dialog that waits on the user takes the activation from the window the
// user was in. Where nothing hands it back when the dialog ends (X without a
// window manager), that window stays inactive while the keys still reach its
// focus widget, which then never hears that it has the focus: a focus set
// during or after the dialog would go unseen. The window the user was in is
// activated again when the dialog leaves no window of the program active;
// its focus widget then receives its focus event. With no window active when
// the dialog opens (one dialog right after another), the dialog's parent
// window counts as the one the user was in.
class ActivationReturn {
public:
  // The active window wins over the parent; with neither, nothing is remembered and the destructor
  // does nothing.
  explicit ActivationReturn(QWidget* parent = nullptr)
      : window_(QApplication::activeWindow() ? QApplication::activeWindow() : parent ? parent->window() : nullptr) {}
  ~ActivationReturn() {
    // Only when the remembered window still exists (the QPointer clears itself if the window is
    // deleted) and is shown, and only if no window at all is active, so a dialog that handed the
    // activation back by itself is left alone.
    if (window_ && window_->isVisible() && !QApplication::activeWindow()) window_->activateWindow();
  }
  ActivationReturn(const ActivationReturn&) = delete;
  ActivationReturn& operator=(const ActivationReturn&) = delete;

private:
  QPointer<QWidget> window_;
};

// A message's texts are shown as written: text that looks like markup (a
// name from a server, a file name) is never rendered as rich text.
void ShowPlain(QMessageBox& box) {
  box.setTextFormat(Qt::PlainText);
  // The informative text has its own label inside QMessageBox, found by its object name; it exists
  // only once informative text was set, so this must run after setInformativeText.
  if (auto* informative = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
    informative->setTextFormat(Qt::PlainText);
}
} // namespace

// Only stores the pointer; each call reads it when it starts, so it takes effect from the next
// call.
void SetResponder(Responder* responder) { gResponder = responder; }
Responder* CurrentResponder() { return gResponder; }

// Any value other than Cancel and Alternate, that is Action, gives the action caption.
QString MessageDialog::CaptionOf(Button b) const {
  switch (b) {
  case Button::Cancel: return CancelCaption;
  case Button::Alternate: return AlternateCaption;
  default: return ActionCaption;
  }
}

MessageDialog::Button MessageDialog::ShowModal(QWidget* parent) const {
  // Declared first, so it is destroyed last, after the message box below is gone, and it covers
  // both branches.
  const ActivationReturn activation(parent);
  if (gResponder) {
    DialogRecord r;
    r.What = DialogRecord::Kind::MessageDialog;
    r.Title = Title;
    r.Text = Message;
    r.Explanation = Explanation;
    r.IconKind = IconKind;
    // The record lists captions in the order Action, Cancel, Alternate, leaving out buttons that
    // are not visible; the responder's Button is returned unchanged.
    r.Buttons << ActionCaption;
    if (CancelVisible) r.Buttons << CancelCaption;
    if (AlternateVisible) r.Buttons << AlternateCaption;
    return gResponder->Respond(r).Button;
  }
  // Without a parent the box belongs to the active window, so it is placed over it.
  QMessageBox box(qtIcon(IconKind), Title, Message, QMessageBox::NoButton, parent ? parent : QApplication::activeWindow());
  box.setInformativeText(Explanation);
  ShowPlain(box);
  QPushButton* action = box.addButton(ActionCaption, QMessageBox::AcceptRole);
  QPushButton* cancel = CancelVisible ? box.addButton(CancelCaption, QMessageBox::RejectRole) : nullptr;
  QPushButton* alternate = AlternateVisible ? box.addButton(AlternateCaption, QMessageBox::DestructiveRole) : nullptr;
  // Enter picks the action button; Escape picks cancel only when it is shown.
  box.setDefaultButton(action);
  if (cancel) box.setEscapeButton(cancel);
  box.exec();
  if (box.clickedButton() == cancel && cancel) return Button::Cancel;
  if (box.clickedButton() == alternate && alternate) return Button::Alternate;
  // A box closed with no clicked button counts as Cancel where there is one, otherwise as the
  // action.
  if (!box.clickedButton() && cancel) return Button::Cancel;
  return Button::Action;
}

void MsgBox(const QString& text, QWidget* parent) {
  const ActivationReturn activation(parent);
  if (gResponder) {
    DialogRecord r;
    r.What = DialogRecord::Kind::MessageBox;
    r.Text = text;
    // The responder's answer is not used: this box has only the one outcome.
    r.Buttons << QStringLiteral("OK");
    gResponder->Respond(r);
    return;
  }
  QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, parent ? parent : QApplication::activeWindow());
  ShowPlain(box);
  box.exec();
}

// Reached only with a responder installed. The title doubles as the prompt text, and a non-empty
// filter is the record's only button entry; an empty Path in the answer stands for a cancelled
// dialog.
static QString askPath(DialogRecord::Kind kind, const QString& title, const QString& filter) {
  DialogRecord r;
  r.What = kind;
  r.Title = title;
  r.Text = title;
  if (!filter.isEmpty()) r.Buttons << filter;
  return gResponder->Respond(r).Path;
}

QString GetOpenFile(const QString& title, const QString& filter, QWidget* parent) {
  const ActivationReturn activation(parent);
  if (gResponder) return askPath(DialogRecord::Kind::OpenFile, title, filter);
  return QFileDialog::getOpenFileName(parent, title, QString(), filter);
}

QString GetSaveFile(const QString& title, const QString& suggestedPath, const QString& filter, QWidget* parent) {
  const ActivationReturn activation(parent);
  // The suggested path goes only to the real dialog; the record does not carry it.
  if (gResponder) return askPath(DialogRecord::Kind::SaveFile, title, filter);
  return QFileDialog::getSaveFileName(parent, title, suggestedPath, filter);
}

QString SelectFolder(const QString& title, QWidget* parent) {
  const ActivationReturn activation(parent);
  if (gResponder) return askPath(DialogRecord::Kind::SelectFolder, title, QString());
  return QFileDialog::getExistingDirectory(parent, title);
}

QStringList GetOpenFiles(const QString& title, const QString& filter, const QString& actionCaption,
                         const QString& startFolder, QWidget* parent) {
  const ActivationReturn activation(parent);
  if (gResponder) {
    DialogRecord r;
    r.What = DialogRecord::Kind::OpenFile;
    r.Title = title;
    r.Text = title;
    // Both entries are recorded even when empty, filter first, so a responder finds the action
    // caption at index 1.
    r.Buttons << filter << actionCaption;
    const DialogAnswer a = gResponder->Respond(r);
    // Paths wins; a lone Path counts as one file, and an empty one as none.
    if (!a.Paths.isEmpty()) return a.Paths;
    return a.Path.isEmpty() ? QStringList() : QStringList{a.Path};
  }
  QFileDialog dialog(parent, title, startFolder, filter);
  dialog.setFileMode(QFileDialog::ExistingFiles);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  if (!actionCaption.isEmpty()) dialog.setLabelText(QFileDialog::Accept, actionCaption);
  // Rejected or closed: no files, whatever was selected.
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.selectedFiles();
}

int PopupMenu(const QStringList& items, const QPoint& globalPos, QWidget* parent) {
  if (gResponder) {
    DialogRecord r;
    r.What = DialogRecord::Kind::PopupMenu;
    r.Buttons = items;
    const int index = gResponder->Respond(r).MenuIndex;
    // An index outside the items, such as -1, counts as dismissed.
    return (index >= 0 && index < items.size()) ? index : -1;
  }
  QMenu menu(parent);
  QList<QAction*> actions;
  for (const QString& item : items) actions << menu.addAction(item);
  QAction* chosen = menu.exec(globalPos);
  // The chosen action's position in the order added is the item's index, so items with the same
  // text still give their own index.
  return chosen ? static_cast<int>(actions.indexOf(chosen)) : -1;
}

bool OpenDocument(const QString& path) {
  if (gResponder) {
    DialogRecord r;
    r.What = DialogRecord::Kind::OpenDocument;
    r.Text = path;
    // The responder's Accepted stands for whether the document could be opened.
    return gResponder->Respond(r).Accepted;
  }
  return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool PageSetupDialog(QPrinter& printer, QWidget* parent) {
  const ActivationReturn activation(parent);
  if (gResponder) {
    DialogRecord r;
    r.What = DialogRecord::Kind::PageSetup;
    // The printer is left untouched in this branch.
    return gResponder->Respond(r).Accepted;
  }
  QPageSetupDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

bool PrinterDialog(QPrinter& printer, QWidget* parent) {
  const ActivationReturn activation(parent);
  if (gResponder) {
    DialogRecord r;
    r.What = DialogRecord::Kind::Print;
    const DialogAnswer a = gResponder->Respond(r);
    // An accepted answer with a path turns the printer into a PDF writer for that file; without a
    // path the printer keeps its settings.
    if (a.Accepted && !a.Path.isEmpty()) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(a.Path);
    }
    return a.Accepted;
  }
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

void RunModal(QWidget* window) {
  if (!window) return;
  // Watches for the window being deleted while events run (a window that deletes itself on close),
  // after which it must not be touched.
  QPointer<QWidget> guard(window);
  // No parent here: only the window active at this moment is remembered.
  const ActivationReturn activation;
  // Set before showing, so the other windows are blocked from the first moment.
  window->setWindowModality(Qt::ApplicationModal);
  if (gResponder) {
    window->show();
    gResponder->DriveModal(window);
    // Closed only if the test left it open and it still exists.
    if (guard && guard->isVisible()) guard->close();
    return;
  }
  if (auto* dialog = qobject_cast<QDialog*>(window)) {
    // A QDialog runs its own event loop until it is done.
    dialog->exec();
    return;
  }
  QEventLoop loop;
  // The loop below sleeps in processEvents until an event arrives, and ends once the window is
  // hidden or deleted.
  window->show();
  while (guard && guard->isVisible()) loop.processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace toolkit
