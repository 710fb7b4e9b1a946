/*
 * Shows a running update download as a bold title line, a progress bar, a size line and a Cancel
 * button. The window builds itself through toolkit::Window's Layout and CreateControls, is freed
 * when it closes, and holds the checker that feeds it through Associate. However it closes, the
 * checker's download is ended first. The two free functions hand out the one open window, one
 * creating it when none is open and the other not.
 */
#include "update/wAutoUpdate.h"

#include <QCloseEvent>

#include "update/cAutoUpdate.h"

namespace {


// Every control starts from the same base settings; the kind's own entries in `more` are appended
// after them.
toolkit::ControlDef Def(const char* kind, const char* name, int left, int top, int width, int height,
                            const toolkit::PropertyList& more, const QStringList& events = {}) {
  toolkit::PropertyList l{{"Name", name},         {"Index", toolkit::kNoControlSet},
                          {"Left", left},         {"Top", top},
                          {"Width", width},       {"Height", height},
                          {"LockLeft", false},    {"LockTop", false},
                          {"LockRight", false},   {"LockBottom", false},
                          {"Visible", true},      {"Enabled", true},
                          {"HelpTag", ""},        {"TextFont", "System"},
                          {"TextSize", 0},        {"Italic", false},
                          {"Underline", false}};
  l << more;
  return {QString::fromLatin1(kind), l, events};
}

} // namespace

wAutoUpdate::wAutoUpdate() {
  // Set before Build, so a closed window is freed; Instance then makes a new one, since a closed
  // window is never handed out again.
  setAttribute(Qt::WA_DeleteOnClose);
  // Runs Layout and CreateControls, then opens the window and shows it, because its settings say
  // Visible.
  Build();
}

wAutoUpdate::~wAutoUpdate() = default;

void wAutoUpdate::Layout() {
  ApplyWindowSettings({{"Width", 400},
                       {"Height", 121},
                       {"Resizeable", false},
                       {"Frame", 8},
                       {"Placement", 0},
                       {"CloseButton", true},
                       {"MinimizeButton", true},
                       {"MaximizeButton", false},
                       {"FullScreenButton", false},
                       {"Title", "Untitled"},
                       {"Visible", true}});
}

void wAutoUpdate::CreateControls() { _CreateControls0(); }

void wAutoUpdate::_CreateControls0() {
  const toolkit::PropertyList label{{"Text", ""},         {"TextColor", QColor(0, 0, 0)}, {"TextAlign", 0},
                                    {"Multiline", false}, {"Transparent", false},         {"Selectable", false}};
  toolkit::PropertyList title = label, progress = label;
  title << toolkit::Property{"Bold", true};
  // Appended after the base TextSize of 0, giving the size line its own size.
  progress << toolkit::Property{"Bold", false} << toolkit::Property{"TextSize", 10};
  CreateControlsFrom({
      Def("ProgressBar", "pbDownload", 20, 49, 360, 20, {{"Bold", false}, {"Maximum", 100}, {"Value", 0}}),
      Def("Label", "stTitle", 20, 17, 360, 20, title),
      Def("Label", "stProgress", 20, 70, 253, 20, progress),
      Def("PushButton", "btnCancel", 300, 81, 80, 20,
              {{"Bold", false}, {"Caption", "Cancel"}, {"Default", false}, {"Cancel", false}, {"TabIndex", 3},
               {"TabStop", true}},
              {"Action"}),
  });
}

TOOLKIT_CONTROL_ACCESSOR(wAutoUpdate, toolkit::ProgressBar, pbDownload)
TOOLKIT_CONTROL_ACCESSOR(wAutoUpdate, toolkit::Label, stTitle)
TOOLKIT_CONTROL_ACCESSOR(wAutoUpdate, toolkit::Label, stProgress)
TOOLKIT_CONTROL_ACCESSOR(wAutoUpdate, toolkit::PushButton, btnCancel)

void wAutoUpdate::Associate(std::shared_ptr<cAutoUpdate> checker) {
  // A download of an earlier checker ends with it.
  if (Updater && Updater != checker) Updater->CloseConnection();
  // Holding the shared pointer keeps the checker, and its download, alive while this window is
  // open.
  Updater = std::move(checker);
}

void wAutoUpdate::btnCancel_Action(toolkit::PushButton*) { close(); }

void wAutoUpdate::closeEvent(QCloseEvent* event) {
  // However the window closes, its download ends and leaves no file behind.
  if (Updater) Updater->CloseConnection();
  toolkit::Window::closeEvent(event);
}

wAutoUpdate* GetDownloadWindowInstance() { return toolkit::Window::Instance<wAutoUpdate>(); }

// Returns nullptr when no window is open, so the completion path can close the window without
// creating one.
wAutoUpdate* OpenDownloadWindow() { return toolkit::Window::OpenInstance<wAutoUpdate>(); }
