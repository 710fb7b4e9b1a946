/*
 * Builds the calendar window from property lists, then fills and drives its 42 day buttons. Layout
 * applies fixed window settings, and CreateControls adds the controls in two steps, the first
 * holding 30 definitions. Event_Open resets currentSetting and calls setmeup, which each month or
 * year arrow also calls after changing currentSetting. setmeup hides every day button, shows one
 * per day of the month from its weekday column, and marks any button whose caption is today's day
 * number. A day button, Today or Close sets gCalendarDateChosen and closes the window; RunDialog
 * then returns currentSetting.
 */
#include "common/winPopupCal.h"

#include "common/MonthNames.h"
#include "common/PreferenceValues.h"
#include "toolkit/Dialogs.h"
#include "toolkit/EventLoop.h"

namespace {

using toolkit::ControlDef;
using toolkit::PropertyList;

// Six rows of seven cover any month: a 31-day month whose 1st is in column 6 ends at button 36, in
// the sixth row.
constexpr int kDayButtons = 42;
// The looks of BevelButton's Bevel setting.
constexpr int kSmallBevel = 0;
constexpr int kNoBevel = 4;

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);

// The minimum and maximum equal the size and Resizeable is off, so the window stays 220 x 225. It
// starts hidden.
PropertyList WindowSettings() {
  return {{"Width", 220},         {"Height", 225},          {"MinWidth", 220},       {"MinHeight", 225},
          {"MaxWidth", 220},      {"MaxHeight", 225},       {"Resizeable", false},   {"Frame", 1},
          {"Placement", 0},       {"CloseButton", false},   {"MinimizeButton", false}, {"MaximizeButton", false},
          {"FullScreenButton", false}, {"HasBackColor", true}, {"BackColor", kWhite}, {"Title", "Untitled"},
          {"MenuBarVisible", false}, {"Visible", false}};
}

// A panel with an empty parent sits on the window itself; RoundRectangle2, the weekday strip, is
// placed inside RoundRectangle1.
ControlDef Panel(const char* name, const char* parent, int left, int top, int width, int height, const QColor& fill) {
  return {QStringLiteral("RoundRectangle"),
          {{"Name", name},
           {"Index", toolkit::kNoControlSet},
           {"Left", left},
           {"Top", top},
           {"Width", width},
           {"Height", height},
           {"InitialParent", parent},
           {"FillColor", fill},
           {"BorderColor", kBlack},
           {"BorderWidth", 1},
           {"OvalWidth", 16},
           {"OvalHeight", 16},
           {"Visible", true}},
          {}};
}

// All seven letters share the name StaticText2 and differ by index, forming one control set
// addressed as StaticText2(0) to StaticText2(6).
ControlDef Weekday(int index, const char* letter, int left, int width) {
  return {QStringLiteral("Label"),
          {{"Name", "StaticText2"},
           {"Index", index},
           {"Left", left},
           {"Top", 34},
           {"Width", width},
           {"Height", 17},
           {"InitialParent", "RoundRectangle2"},
           {"Text", letter},
           {"TextFont", "System"},
           {"Bold", true},
           {"TextAlign", 1},
           {"TextColor", kBlack},
           {"Transparent", true},
           {"Selectable", false},
           {"Visible", true}},
          {}};
}

// The day buttons and the four arrows share these looks.
ControlDef Bevel(const char* name, int index, const char* parent, int left, int top, const QString& caption) {
  // Indexed day buttons are 27 wide, one more than their 26-pixel spacing, so neighbours overlap
  // by a pixel; the unindexed arrows are 25 wide.
  return {QStringLiteral("BevelButton"),
          {{"Name", name},
           {"Index", index},
           {"Left", left},
           {"Top", top},
           {"Width", index == toolkit::kNoControlSet ? 25 : 27},
           {"Height", 22},
           {"InitialParent", parent},
           {"Caption", caption},
           {"CaptionAlign", 0},
           {"TextFont", "System"},
           {"Bold", false},
           {"TextColor", kBlack},
           {"Bevel", kSmallBevel},
           {"HasBackColor", false},
           {"ButtonType", 0},
           {"HasMenu", 0},
           {"AcceptFocus", false},
           {"Visible", true}},
          {QStringLiteral("Action")}};
}

// Both push buttons sit on row 195, 71 wide, with Cancel on; Event_Open decides which one Escape
// presses.
ControlDef Push(const char* name, int left, int tabIndex, const char* caption) {
  return {QStringLiteral("PushButton"),
          {{"Name", name},
           {"Index", toolkit::kNoControlSet},
           {"Left", left},
           {"Top", 195},
           {"Width", 71},
           {"Height", 20},
           {"TabIndex", tabIndex},
           {"TabStop", true},
           {"Caption", caption},
           {"Default", false},
           {"Cancel", true},
           {"TextFont", "System"},
           {"Visible", true}},
          {QStringLiteral("Action")}};
}

// font() cannot be changed in place, so a copy is made bold or plain and set back whole.
void setBold(QWidget* w, bool bold) {
  QFont f = w->font();
  f.setBold(bold);
  w->setFont(f);
}

} // namespace

winPopupCal::winPopupCal() { Build(); }

void winPopupCal::Layout() { ApplyWindowSettings(WindowSettings()); }

void winPopupCal::CreateControls() {
  _CreateControls0();
  _CreateControls1();
}

void winPopupCal::_CreateControls0() {
  // These nine definitions (two panels and seven letters) leave the loop below to add day buttons
  // 0 to 20, three full weeks, to reach 30.
  QList<ControlDef> defs{
      Panel("RoundRectangle1", "", 15, 29, 191, 160, kWhite),
      Panel("RoundRectangle2", "RoundRectangle1", 21, 33, 181, 20, QColor(201, 215, 231)),
      Weekday(0, "S", 23, 18),
      Weekday(1, "M", 46, 25),
      Weekday(2, "T", 72, 25),
      Weekday(3, "W", 98, 25),
      Weekday(4, "T", 124, 25),
      Weekday(5, "F", 151, 25),
      Weekday(6, "S", 180, 18),
  };
  // The first day buttons, up to the step's 30 controls.
  for (int i = 0; defs.size() < 30; ++i)
    defs << Bevel("BevelButton3", i, "RoundRectangle1", 19 + 26 * (i % 7), 58 + 21 * (i / 7), QString());
  CreateControlsFrom(defs);
}

void winPopupCal::_CreateControls1() {
  QList<ControlDef> defs;
  // Buttons continue from 21, where the first step stopped, to 41. Button i sits in column i % 7
  // and row i / 7, so button 30 is at left 19 + 26 * 2 = 71, top 58 + 21 * 4 = 142.
  for (int i = 21; i < kDayButtons; ++i)
    defs << Bevel("BevelButton3", i, "RoundRectangle1", 19 + 26 * (i % 7), 58 + 21 * (i / 7), QString());
  // The arrows and the month title sit on the window, above the panels: << at 1, < at 27, the
  // title from 54 to 164, > at 168 and >> at 194.
  defs << Bevel("BevelButton1", toolkit::kNoControlSet, "", 27, 1, QStringLiteral("<"))
       << Bevel("BevelButton2", toolkit::kNoControlSet, "", 168, 1, QStringLiteral(">"))
       << ControlDef{QStringLiteral("Label"),
                     {{"Name", "StaticText1"},
                      {"Index", toolkit::kNoControlSet},
                      {"Left", 54},
                      {"Top", 2},
                      {"Width", 110},
                      {"Height", 22},
                      {"Text", "Untitled"},
                      {"TextFont", "System"},
                      {"Bold", true},
                      {"TextAlign", 1},
                      {"TextColor", QColor(0, 0, 160)},
                      {"Transparent", true},
                      {"Selectable", false},
                      {"Visible", true}},
                     {}}
       << Bevel("BevelButton4", toolkit::kNoControlSet, "", 1, 1, QStringLiteral("<<"))
       << Bevel("BevelButton5", toolkit::kNoControlSet, "", 194, 1, QStringLiteral(">>"))
       << Push("pbClose", 135, 0, "Close") << Push("pbToday", 15, 1, "Today");
  CreateControlsFrom(defs);
}

toolkit::RoundRectangle* winPopupCal::RoundRectangle1() const {
  return Control<toolkit::RoundRectangle>(QStringLiteral("RoundRectangle1"));
}
toolkit::RoundRectangle* winPopupCal::RoundRectangle2() const {
  return Control<toolkit::RoundRectangle>(QStringLiteral("RoundRectangle2"));
}
// Members of a control set are found by their shared name plus their index.
toolkit::Label* winPopupCal::StaticText2(int index) const {
  return Control<toolkit::Label>(QStringLiteral("StaticText2"), index);
}
toolkit::BevelButton* winPopupCal::BevelButton3(int index) const {
  return Control<toolkit::BevelButton>(QStringLiteral("BevelButton3"), index);
}
toolkit::BevelButton* winPopupCal::BevelButton1() const {
  return Control<toolkit::BevelButton>(QStringLiteral("BevelButton1"));
}
toolkit::BevelButton* winPopupCal::BevelButton2() const {
  return Control<toolkit::BevelButton>(QStringLiteral("BevelButton2"));
}
toolkit::Label* winPopupCal::StaticText1() const { return Control<toolkit::Label>(QStringLiteral("StaticText1")); }
toolkit::BevelButton* winPopupCal::BevelButton4() const {
  return Control<toolkit::BevelButton>(QStringLiteral("BevelButton4"));
}
toolkit::BevelButton* winPopupCal::BevelButton5() const {
  return Control<toolkit::BevelButton>(QStringLiteral("BevelButton5"));
}
toolkit::PushButton* winPopupCal::pbClose() const { return Control<toolkit::PushButton>(QStringLiteral("pbClose")); }
toolkit::PushButton* winPopupCal::pbToday() const { return Control<toolkit::PushButton>(QStringLiteral("pbToday")); }

void winPopupCal::Event_Open() {
  // Both push buttons are cancel buttons; Escape presses the one marked last,
  // and it should close without choosing: that is "Close".
  pbClose()->SetCancel(true);
  // setmeup reads the month and year of this default DateValue for the first layout.
  currentSetting = toolkit::DateValue();
  setmeup();
}

toolkit::DateValue winPopupCal::RunDialog() {
  // currentSetting is read after RunModal returns, so it holds the day set by a day button, or the
  // month and year the arrows left.
  toolkit::RunModal(this);
  return currentSetting;
}

QString winPopupCal::NameOf(int month) const {
  QStringList names;
  // value() gives an empty string for an index the list lacks, so such a month shows no name in
  // the title.
  MonthNames::GetMonthNames(names);
  return names.value(month);
}

void winPopupCal::setmeup() {
  // The title reads as the month's name, a space and the year number.
  StaticText1()->SetText(NameOf(currentSetting.Month()) + QLatin1Char(' ') + QString::number(currentSetting.Year()));
  // Only today's day number is kept; it is later compared with button captions.
  const QString todayNumber = QString::number(toolkit::Today().day());

  // day starts at the 1st of the shown month and moves one day forward per button shown.
  toolkit::DateValue day(QDate(currentSetting.Year(), currentSetting.Month(), 1));
  RoundRectangle2()->SetFillColor(gFocusColor);

  // Captions stay: a hidden button keeps the number it showed before.
  for (int i = 0; i < kDayButtons; ++i) {
    // Each button goes back to flat, plain, no back colour, hidden and disabled, so no button or
    // mark from the previous layout remains.
    toolkit::BevelButton* b = BevelButton3(i);
    b->SetBevel(kNoBevel);
    setBold(b, false);
    b->SetBackColor(kWhite);
    b->SetHasBackColor(false);
    b->setVisible(false);
    b->setEnabled(false);
    toolkit::YieldToEventLoop();
  }

  // DayOfWeek() - 1 puts the 1st in its weekday column; a first that falls on DayOfWeek 4 starts
  // at button 3, and a 30-day month then fills buttons 3 to 32. The loop stops once day passes
  // into the next month, or at button 42.
  for (int i = day.DayOfWeek() - 1; day.Month() == currentSetting.Month() && i < kDayButtons; ++i) {
    toolkit::BevelButton* b = BevelButton3(i);
    b->SetCaption(QString::number(day.Day()));
    b->setVisible(true);
    b->setEnabled(true);
    day.AddDays(1);
    toolkit::YieldToEventLoop();
  }

  // Today's day number is marked in whatever month is shown.
  for (int i = 0; i < kDayButtons; ++i) {
    toolkit::BevelButton* b = BevelButton3(i);
    // The match is by caption text, so on day 5 of any month the button showing "5" gets the
    // bevel, bold type and focus colour.
    if (b->Caption() == todayNumber) {
      b->SetBevel(kSmallBevel);
      setBold(b, true);
      b->SetHasBackColor(true);
      b->SetBackColor(gFocusColor);
    }
    toolkit::YieldToEventLoop();
  }
}

void winPopupCal::moveaheadonemonth() {
  // The arrows only change currentSetting's month or year, then lay out the whole grid again.
  currentSetting.SetMonth(currentSetting.Month() + 1);
  setmeup();
}

void winPopupCal::movebackonemonth() {
  currentSetting.SetMonth(currentSetting.Month() - 1);
  setmeup();
}

void winPopupCal::movebackoneyear() {
  currentSetting.SetYear(currentSetting.Year() - 1);
  setmeup();
}

void winPopupCal::moveaheadoneyear() {
  currentSetting.SetYear(currentSetting.Year() + 1);
  setmeup();
}

void winPopupCal::BevelButton3_Action(toolkit::BevelButton* control) {
  gCalendarDateChosen = true;
  // The caption is the day number, so toInt gives the day; the month and year stay the ones shown.
  currentSetting.SetDay(control->Caption().toInt());
  close();
}

void winPopupCal::BevelButton1_Action(toolkit::BevelButton*) { movebackonemonth(); }

void winPopupCal::BevelButton2_Action(toolkit::BevelButton*) { moveaheadonemonth(); }

void winPopupCal::BevelButton4_Action(toolkit::BevelButton*) { movebackoneyear(); }

void winPopupCal::BevelButton5_Action(toolkit::BevelButton*) { moveaheadoneyear(); }

void winPopupCal::pbClose_Action(toolkit::PushButton*) {
  // Close only clears the flag; currentSetting keeps what navigation left, and callers tell the
  // cases apart by gCalendarDateChosen.
  gCalendarDateChosen = false;
  close();
}

void winPopupCal::pbToday_Action(toolkit::PushButton*) {
  gCalendarDateChosen = true;
  close();
}
