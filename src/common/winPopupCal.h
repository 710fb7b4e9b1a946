// The pop-up calendar: one month at a time as six weeks of day buttons,
// Sunday first, with month and year arrows, "Today" and "Close".
//
// A new calendar is made for each use; it lays out the current month at once.
// The caller may place it (move to screen coordinates), then RunDialog shows
// it modally and returns its date once it has closed. Whether that date was
// chosen is in gCalendarDateChosen: True after a day button or "Today", False
// after "Close" (and after Escape, which presses "Close").
#pragma once

#include "toolkit/Controls.h"
#include "toolkit/DateValue.h"
#include "toolkit/Window.h"

// True at program start; set by every calendar as it closes, never reset when
// one opens.
inline bool gCalendarDateChosen = true;

class winPopupCal : public toolkit::Window {
  Q_OBJECT
public:
  winPopupCal();

  void Layout() override;
  void CreateControls() override;
  void _CreateControls0();
  void _CreateControls1();

  toolkit::RoundRectangle* RoundRectangle1() const;
  toolkit::RoundRectangle* RoundRectangle2() const;
  toolkit::Label* StaticText2(int index) const;
  toolkit::BevelButton* BevelButton3(int index) const;
  toolkit::BevelButton* BevelButton1() const;
  toolkit::BevelButton* BevelButton2() const;
  toolkit::Label* StaticText1() const;
  toolkit::BevelButton* BevelButton4() const;
  toolkit::BevelButton* BevelButton5() const;
  toolkit::PushButton* pbClose() const;
  toolkit::PushButton* pbToday() const;

  void Event_Open() override;

  // Shows the calendar modally; when it has closed, returns its date: the day
  // chosen, or the month shown with the day that navigation left.
  toolkit::DateValue RunDialog();

public Q_SLOTS:
  void BevelButton3_Action(toolkit::BevelButton* control);
  void BevelButton1_Action(toolkit::BevelButton* control);
  void BevelButton2_Action(toolkit::BevelButton* control);
  void BevelButton4_Action(toolkit::BevelButton* control);
  void BevelButton5_Action(toolkit::BevelButton* control);
  void pbClose_Action(toolkit::PushButton* control);
  void pbToday_Action(toolkit::PushButton* control);

protected:
  // Lays out the month of currentSetting.
  void setmeup();
  // The name of month 1 to 12 in the user's language.
  QString NameOf(int month) const;
  // Month and year steps; a day the new month lacks carries into the next.
  void moveaheadonemonth();
  void movebackonemonth();
  void movebackoneyear();
  void moveaheadoneyear();

  toolkit::DateValue currentSetting;
};
