// The About window: the product, its version, the maker's notice and a
// message, beside a colour band with the maker's logo. A double-click on the
// band tells which database schema this build works with.
#pragma once

#include "toolkit/Controls.h"
#include "toolkit/Window.h"

class winAbout : public toolkit::Window {
  Q_OBJECT
public:
  winAbout();
  ~winAbout() override;

  void Layout() override;
  void CreateControls() override;
  void _CreateControls0();

  toolkit::Canvas* Canvas1() const;
  toolkit::Canvas* Canvas4() const;
  toolkit::Label* lblSoftware() const;
  toolkit::Canvas* Canvas3() const;
  toolkit::Label* lblVersion() const;
  toolkit::Label* lblMessage() const;
  toolkit::PushButton* pbClose() const;
  toolkit::Label* lblCopyRight() const;

  void Event_Open() override;

public Q_SLOTS:
  void Canvas1_DoubleClick(toolkit::Canvas* control, int x, int y);
  void Canvas1_Paint(toolkit::Canvas* control, toolkit::Graphics* g, const QList<QRect>& areas);
  void Canvas3_Paint(toolkit::Canvas* control, toolkit::Graphics* g, const QList<QRect>& areas);
  void pbClose_Action(toolkit::PushButton* control);
};

// The open About window, or a new one, shown.
winAbout* GetAboutWindowInstance();
