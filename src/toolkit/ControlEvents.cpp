/*
 * Answers whether dragged or clipboard data holds any text, finds the event signals that Raise
 * calls, maps key presses to the text KeyDown handlers see, and raises Open on a control once.
 * FindSignal keeps one process-wide cache, so each class is searched only the first time it raises
 * a given event with a given argument count.
 */
#include "toolkit/ControlEvents.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHash>
#include <QMimeData>

namespace toolkit {

bool HoldsData(const QMimeData* data) { return data && !data->formats().isEmpty(); }

bool HoldsText(const QMimeData* data) { return HoldsData(data) && data->hasText() && !data->text().isEmpty(); }

bool ClipboardHoldsText() {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  return clipboard && HoldsText(clipboard->mimeData());
}

namespace detail {

// The key joins the meta-object's address in hex, the name and the count, as in
// "address:MouseDown:3". A miss is cached as -1 too, so a class that lacks the event is scanned
// only once.
QMetaMethod FindSignal(const QMetaObject* mo, const char* name, int argc) {
  // Looked up once per class, event and argument count.
  static QHash<QByteArray, int> cache;
  QByteArray key = QByteArray::number(reinterpret_cast<quintptr>(mo), 16);
  key += ':';
  key += name;
  key += ':';
  key += QByteArray::number(argc);
  auto it = cache.constFind(key);
  int index = -1;
  if (it != cache.constEnd()) {
    index = *it;
  } else {
    for (int i = 0; i < mo->methodCount(); ++i) {
      const QMetaMethod m = mo->method(i);
      if (m.methodType() == QMetaMethod::Signal && m.parameterCount() == argc && m.name() == name) {
        index = i;
        break;
      }
    }
    cache.insert(key, index);
  }
  // Only the index is cached, and the method is fetched again from it on each call.
  return index < 0 ? QMetaMethod() : mo->method(index);
}

QString KeyText(const QKeyEvent* e) {
  switch (e->key()) {
  case Qt::Key_Return: return QStringLiteral("\r");
  case Qt::Key_Enter: return QString(QChar(3));
  case Qt::Key_Tab: return QStringLiteral("\t");
  case Qt::Key_Backspace: return QString(QChar(8));
  case Qt::Key_Escape: return QString(QChar(27));
  case Qt::Key_Delete: return QString(QChar(127));
  case Qt::Key_Left: return QString(QChar(28));
  case Qt::Key_Right: return QString(QChar(29));
  case Qt::Key_Up: return QString(QChar(30));
  case Qt::Key_Down: return QString(QChar(31));
  case Qt::Key_Home: return QString(QChar(1));
  case Qt::Key_End: return QString(QChar(4));
  case Qt::Key_PageUp: return QString(QChar(11));
  case Qt::Key_PageDown: return QString(QChar(12));
  // Every other key gives Qt's own text, which is empty for keys such as Shift.
  default: return e->text();
  }
}

} // namespace detail

void ControlCore::RaiseOpen() {
  // The flag is set before DoOpen, so an Open handler that opens the control again returns at once
  // instead of recursing.
  if (opened_) return;
  opened_ = true;
  DoOpen();
}

} // namespace toolkit
