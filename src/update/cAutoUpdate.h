// The update checker: asks the maker's update service for its version
// document, compares the version it names with the running one, says what it
// found and, when the user asks, downloads the new version's file into a file
// the user picks, with the download window showing the progress. Nothing is
// unpacked, installed or run: at the end the folder holding the file opens.
//
// A check is made by a new checker, held in a shared pointer by its caller
// for the call:
//   std::make_shared<cAutoUpdate>()->CheckVersion("ManualCheck", window);
// The call returns at once; the checker holds itself until the check has
// said what it found. A download that starts is held by the download window
// until it closes; closing that window ends the download.
//
// Every address fetched, and every address a server redirects to, is held to
// one rule: https, or plain http to 127.0.0.1; a redirect must also stay on
// the host it came from. Every text from the server is shown as plain text.
#pragma once

#include <QFile>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QWidget;

// The address of the version document; a build setting on the maker's
// server. Tests point it at a server of their own.
extern QString gUpdateServiceURL;

class cAutoUpdate : public QObject, public std::enable_shared_from_this<cAutoUpdate> {
  Q_OBJECT
public:
  cAutoUpdate();
  ~cAutoUpdate() override;

  // Starts one whole check and returns at once: the program goes on while
  // the answer is awaited, and what the check found is said when it comes
  // (CheckEnded follows its last dialog). A check asked for while one runs
  // joins it; a manual one makes it say its result even when the running
  // version is current.
  void CheckVersion(const QString& mode, QWidget* parent);
  // True from the start of a check until it has said what it found.
  static bool CheckRunning();
  // Starts downloading UpdateURL into `file` (its ".part" sibling until the
  // download has completed).
  void Update(const QString& file, QWidget* parent);
  // The value between "<key>" and "</key>" in `document`; empty when a tag is
  // missing or they stand the wrong way round.
  static QString ParseKey(const QString& key, const QString& document);
  // The numbers of a version such as "1.10.0": parts of digits only, each
  // fitting 64 bits, blanks around the whole ignored. Empty when the text is
  // not such a version.
  static QList<quint64> ReadVersion(const QString& version);
  // True when `offered` is a later version than `running`, compared part by
  // part as numbers ("1.10.0" is later than "1.9.0"); false when either
  // cannot be read.
  static bool IsNewer(const QString& offered, const QString& running);
  // Why a redirect, met on the way to `from`, to `to` is not followed: it
  // leaves `from`'s host, or `to` is no address the checker may fetch. Empty
  // when it may be followed.
  static QString RedirectRefusal(const QUrl& from, const QUrl& to);
  // "12.34": bytes as megabytes to the hundredth, without trailing zeros.
  static QString Megabytes(qint64 bytes);
  // Ends a running download, removing what it wrote.
  void CloseConnection();

  // The download's events. A failed download shows its cause in the title
  // line, with the progress emptied.
  void Event_ReceiveProgress(qint64 received, qint64 total);
  void Event_Error(const QString& cause);
  void Event_DownloadComplete();

  QString UpdateVersion;
  QString UpdateURL;
  QString UpdateName;
  QString UpdateDescription;
  QString SaveItem;  // the file chosen to receive the download
  QString Update_Filename;
  QString AppVersion_String;

  // How long the version document may take to come, and how long a download
  // may go without receiving anything.
  static constexpr int kRequestTimeoutSeconds = 10;
  static constexpr int kStallTimeoutSeconds = 30;
  // The same in milliseconds, as the checker uses them; tests shorten them.
  static inline int RequestTimeoutMs = kRequestTimeoutSeconds * 1000;
  static inline int StallTimeoutMs = kStallTimeoutSeconds * 1000;
  // The largest version document read, and the largest download written.
  static constexpr qint64 kMaxDocumentBytes = 64 * 1024;
  static constexpr qint64 kMaxDownloadBytes = qint64(4) * 1024 * 1024 * 1024;
  static constexpr int kMaxRedirects = 5;

Q_SIGNALS:
  // The check has said what it found and its dialogs are closed (a download
  // it started may still run). A checker whose check joined a running one
  // reports that one's end.
  void CheckEnded();

private:
  // A GET whose redirects are held to the address rule; a refused redirect
  // ends it with its cause.
  QNetworkReply* Get(const QUrl& url);
  // Stops `reply` when it has not ended within `ms`, or, whileDataComes,
  // when `ms` pass without data; the cause says which.
  void Watch(QNetworkReply* reply, int ms, bool whileDataComes);
  void Stop(QNetworkReply* reply, const QString& cause);
  // Why `reply` failed, in a few plain words; empty when it brought what was
  // asked for.
  QString FailureOf(QNetworkReply* reply) const;
  void AskedBy(QWidget* window);
  void DocumentArrived(QNetworkReply* reply);
  void CheckFailed(const QString& cause, bool answered);
  void Offer(const QString& document);
  void EndCheck();
  void DownloadData();
  void Finished();
  void DiscardPart();

  QNetworkAccessManager* net_ = nullptr;
  QPointer<QNetworkReply> request_;  // the version document's
  QPointer<QNetworkReply> download_;
  QTimer watchdog_;
  // Why the checker stopped the transfer in flight; empty when it did not.
  QString stopped_;
  QString mode_;
  // The window that asked for the check: its dialogs' parent.
  QPointer<QWidget> parent_;
  QMetaObject::Connection parentGone_;
  bool abandoned_ = false;
  // Holds the checker while its check runs.
  std::shared_ptr<cAutoUpdate> self_;
  QFile part_;
};
