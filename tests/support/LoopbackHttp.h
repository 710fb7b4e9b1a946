// A small HTTP server on 127.0.0.1 for tests of the program's requests. Each
// path answers with a status and a body, optionally after a delay, in chunks
// with pauses between them, or never.
#pragma once

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <functional>

namespace testsupport {

class LoopbackHttp : public QObject {
public:
  struct Answer {
    int Status = 200;
    QByteArray Body;
    int DelayMs = 0;       // before the headers
    bool Never = false;    // the headers never come
    int ChunkBytes = 0;    // > 0: the body in chunks of this size...
    int ChunkPauseMs = 0;  // ...with this pause between them
    QByteArray Headers = {};  // more header lines, each ending in "\r\n"
  };

  LoopbackHttp() {
    server_.listen(QHostAddress::LocalHost);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* s = server_.nextPendingConnection()) {
        connect(s, &QTcpSocket::readyRead, this, [this, s] { Read(s); });
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
      }
    });
  }

  void Set(const QString& path, const Answer& answer) { answers_[path] = answer; }
  QString Url(const QString& path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
  }
  // The paths asked for, in order.
  const QStringList& Requests() const { return requests_; }
  // Called as each request arrives, before it is answered.
  std::function<void(const QString& path)> OnRequest;

private:
  void Read(QTcpSocket* s) {
    QByteArray& in = pending_[s];
    in += s->readAll();
    if (in.indexOf("\r\n\r\n") < 0) return;
    const QList<QByteArray> first = in.left(in.indexOf("\r\n")).split(' ');
    const QString path = first.size() > 1 ? QString::fromLatin1(first[1]) : QString();
    pending_.remove(s);
    requests_ << path;
    if (OnRequest) OnRequest(path);
    const Answer a = answers_.value(path, Answer{404, "not here"});
    if (a.Never) return;
    QPointer<QTcpSocket> socket(s);
    QTimer::singleShot(a.DelayMs, this, [this, socket, a] {
      if (!socket) return;
      socket->write(QStringLiteral("HTTP/1.1 %1 X\r\nContent-Length: %2\r\nConnection: close\r\n")
                        .arg(a.Status)
                        .arg(a.Body.size())
                        .toLatin1() +
                    a.Headers + "\r\n");
      WriteFrom(socket, a, 0);
    });
  }
  void WriteFrom(QPointer<QTcpSocket> socket, const Answer& a, qsizetype at) {
    if (!socket) return;
    const qsizetype n = a.ChunkBytes > 0 ? a.ChunkBytes : a.Body.size();
    socket->write(a.Body.mid(at, n));
    if (at + n >= a.Body.size()) {
      socket->disconnectFromHost();
      return;
    }
    QTimer::singleShot(a.ChunkPauseMs, this, [this, socket, a, at, n] { WriteFrom(socket, a, at + n); });
  }

  QTcpServer server_;
  QHash<QString, Answer> answers_;
  QHash<QTcpSocket*, QByteArray> pending_;
  QStringList requests_;
};

} // namespace testsupport
