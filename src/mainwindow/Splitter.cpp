// The splitter between the navigation list and the content panel, and the
// window's resize handling.
#include <QCursor>

#include "mainwindow/qelmar_Window.h"
#include "toolkit/Graphics.h"
#include "toolkit/ListBox.h"
#include "toolkit/Locks.h"

namespace {

constexpr int kSplitterWidth = 2;
constexpr int kSplitterTop = 1;
constexpr int kGrabOffset = 2;       // the pointer holds the splitter this far from its left edge
constexpr int kMinNavigationWidth = 200;
constexpr int kMinContentWidth = 675;
constexpr int kBoxMargin = 20;       // taken from half the tab panel's width
constexpr int kBoxGap = 17;          // between the insurance and appraisal boxes

void SetLeft(QWidget* w, int left) { toolkit::SetBounds(w, QRect(left, w->y(), w->width(), w->height())); }
void SetWidth(QWidget* w, int width) { toolkit::SetBounds(w, QRect(w->x(), w->y(), width, w->height())); }

} // namespace

void qelmar_Window::VerticalSplitter_Canvas_Open(toolkit::Canvas* control) {
  const toolkit::ListBox* nav = MainMenu_Listbox();
  if (!nav) return;
  toolkit::SetBounds(control, QRect(nav->width(), kSplitterTop, kSplitterWidth, Content()->height()));
}

void qelmar_Window::VerticalSplitter_Canvas_MouseEnter(toolkit::Canvas* control) {
  control->setCursor(Qt::SplitHCursor);
}

void qelmar_Window::VerticalSplitter_Canvas_MouseExit(toolkit::Canvas* control) {
  control->setCursor(Qt::ArrowCursor);
}

void qelmar_Window::VerticalSplitter_Canvas_Paint(toolkit::Canvas*, toolkit::Graphics* g, const QList<QRect>&) {
  g->SetForeColor(QColor(175, 175, 175));
  g->DrawLine(0, 0, 1, g->Height());
}

bool qelmar_Window::VerticalSplitter_Canvas_MouseDown(toolkit::Canvas*, int, int) { return true; }

void qelmar_Window::VerticalSplitter_Canvas_MouseDrag(toolkit::Canvas* control, int x, int) {
  toolkit::ListBox* nav = MainMenu_Listbox();
  toolkit::PagePanel* panel = MainPanel_PagePanel();
  if (!nav || !panel) return;
  int d = x - kGrabOffset;
  if (nav->width() + d < kMinNavigationWidth) d = kMinNavigationWidth - nav->width();
  // The content panel's limit wins when both cannot hold.
  if (panel->width() - d < kMinContentWidth) d = panel->width() - kMinContentWidth;
  if (d == 0) return;
  SetWidth(nav, nav->width() + d);
  // Its one column was made as wide as the list when it was filled: it keeps
  // filling the list, or a blank strip would open beside it.
  nav->SetColumnWidthExpression(0, QString::number(nav->width()));
  SetLeft(control, control->x() + d);
  toolkit::SetBounds(panel, QRect(panel->x() + d, panel->y(), panel->width() - d, panel->height()));
}

void qelmar_Window::Event_Resized() {
  toolkit::ListBox* nav = MainMenu_Listbox();
  if (nav) toolkit::SetBounds(nav, QRect(nav->x(), nav->y(), nav->width(), Content()->height()));

  const toolkit::TabPanel* tabs = ItemEditor_TabPanel();
  toolkit::GroupBox* insurance = gbInsurance();
  toolkit::GroupBox* appraisal = gbAppraisal();
  if (!tabs || !insurance || !appraisal) return;
  // The two boxes share the tab: each half of it less the margin, the
  // half-pixel dropped.
  const int w = int(tabs->width() / 2.0 - kBoxMargin);
  SetWidth(insurance, w);
  toolkit::SetBounds(appraisal, QRect(insurance->x() + insurance->width() + kBoxGap, appraisal->y(), w, appraisal->height()));
}
