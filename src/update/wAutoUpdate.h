// The update download window: the release's name (or the download's error)
// in bold, a progress bar, the megabytes received, and Cancel. It holds the
// checker whose download it shows; closing the window in any way ends that
// download.
#pragma once

#include <memory>

#include "toolkit/Controls.h"
#include "toolkit/Window.h"

class cAutoUpdate;

class wAutoUpdate : public toolkit::Window {
  Q_OBJECT
public:
  wAutoUpdate();
  ~wAutoUpdate() override;

  void Layout() override;
  void CreateControls() override;
  void _CreateControls0();

  toolkit::ProgressBar* pbDownload() const;
  toolkit::Label* stTitle() const;
  toolkit::Label* stProgress() const;
  toolkit::PushButton* btnCancel() const;

  // Makes the window belong to `checker` (a checker there before is let go).
  void Associate(std::shared_ptr<cAutoUpdate> checker);
  std::shared_ptr<cAutoUpdate> Updater;

public Q_SLOTS:
  void btnCancel_Action(toolkit::PushButton* control);

protected:
  void closeEvent(QCloseEvent* event) override;
};

// The open download window, or a new one, shown.
wAutoUpdate* GetDownloadWindowInstance();
// The open download window, or nullptr.
wAutoUpdate* OpenDownloadWindow();
