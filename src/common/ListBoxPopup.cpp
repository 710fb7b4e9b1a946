#include "common/ListBoxPopup.h"

#include <QMetaType>

#include "common/ProjectPictures.h"
#include "toolkit/ControlHost.h"
#include "toolkit/Dialogs.h"
#include "toolkit/EventLoop.h"
#include "toolkit/Graphics.h"

namespace {
// The arrow's place: flush with the cell's right edge by the width of
// picWinCombo. When that picture is missing but picMacCombo is there, the
// arrow's own width places it, so it still lies inside the cell.
int arrowPlaceWidth(const QImage& mac, const QImage& win) {
  if (!win.isNull()) return win.width();
  return mac.isNull() ? 0 : mac.width();
}
} // namespace

QString ListBoxPopup::Kind() {
  static const QString kind = [] {
    const QString name = QStringLiteral("ListBoxPopup");
    toolkit::RegisterControlKind(name, [](QWidget* parent) -> QWidget* { return new ListBoxPopup(parent); });
    return name;
  }();
  return kind;
}

QStringList ListBoxPopup::MenuChoices(const QVariant& tag) {
  const int type = tag.metaType().id();
  if (type == QMetaType::QStringList) return tag.toStringList();
  if (type == QMetaType::QVariantList) {
    QStringList out;
    for (const QVariant& v : tag.toList()) out << v.toString();
    return out;
  }
  return QStringList();
}

bool ListBoxPopup::isPopupCell(int row, int column) const {
  return row >= 0 && row < ListCount() && CellType(row, column) == kPopupCellType;
}

bool ListBoxPopup::Event_CellBackgroundPaint(toolkit::Graphics& g, int row, int column) {
  // The host paints first; when it painted the whole cell, nothing more is drawn.
  if (toolkit::ListBox::Event_CellBackgroundPaint(g, row, column)) return true;
  if (myRowHeight_ == 0) myRowHeight_ = g.Height();
  if (!isPopupCell(row, column)) return false;
  const QImage mac = ProjectPictures::picMacCombo();
  const QImage win = ProjectPictures::picWinCombo();
  g.DrawPicture(mac, g.Width() - arrowPlaceWidth(mac, win), 0);
  return true;
}

bool ListBoxPopup::Event_CellTextPaint(toolkit::Graphics& g, int row, int column, int x, int y) {
  // Text paint stays with this class: the host never sees it.
  if (!isPopupCell(row, column)) return false;
  if (myRowHeight_ == 0) myRowHeight_ = g.Height();
  const int room = g.Width() - ProjectPictures::picMacCombo().width() - x;
  if (room > 0) g.DrawString(Cell(row, column), x, y, room, true);
  return true;
}

bool ListBoxPopup::Event_CellClick(int row, int column, int x, int y) {
  if (CellType(row, column) == kPopupCellType) {
    ShowMenu(row, column);
    return true;
  }
  return toolkit::ListBox::Event_CellClick(row, column, x, y);
}

int ListBoxPopup::GetCellX(int column) {
  int x = 0;
  for (int i = 0; i < column; ++i) {
    x += ColumnWidth(i);
    toolkit::YieldToEventLoop();
  }
  return x;
}

int ListBoxPopup::GetCellY(int row) {
  const qint64 y = qint64(myRowHeight_) * (qint64(row) - ScrollPosition() + 1);
  return qint32(quint32(quint64(y)));
}

void ListBoxPopup::ShowMenu(int row, int column) {
  // The list's own top-left corner (its border included) on the screen.
  lastMenuPos_ = mapToGlobal(QPoint(GetCellX(column), GetCellY(row)));
  QStringList items;
  for (const QString& choice : MenuChoices(CellTag(row, column))) {
    items << choice;
    toolkit::YieldToEventLoop();
  }
  // A menu without choices has nothing to pick: it closes as dismissed.
  const int chosen = items.isEmpty() ? -1 : toolkit::PopupMenu(items, lastMenuPos_, this);
  Q_EMIT MenuAction(row, column, chosen >= 0 && chosen < items.size() ? QVariant(items[chosen]) : QVariant());
}
