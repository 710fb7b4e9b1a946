// The update checker: asks the maker's update service for its version
// document, compares the version it names with the running one, says what it
// found and, when the user asks, downloads the new version's file into a file
// the user picks, with the download window showing the progress. Nothing is
// unpacked, installed or run: at the end the folder holding the file opens.
//
// A check is made by a new checker, held in a shared pointer by its caller
// for the call:
//   std::make_shared<cAutoUpdate>()->CheckVersion("ManualCheck", window);
// A download that starts is held by the download window until it closes;
// closing that window ends the download.
#pragma once

#include <QFile>
#include <QObject>
#include <QPointer>
#include <QString>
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

  // Runs one whole check with its dialogs; returns when they are over. Only
  // one check runs at a time: a check asked for meanwhile does nothing.
  void CheckVersion(const QString& mode, QWidget* parent);
  // Starts downloading UpdateURL into `file` (its ".part" sibling until the
  // download has completed).
  void Update(const QString& file, QWidget* parent);
  // The value between "<key>" and "</key>" in `document`; empty when a tag is
  // missing or they stand the wrong way round.
  static QString ParseKey(const QString& key, const QString& document);
  // True when `offered` is a later version than `running`, compared part by
  // part as numbers ("1.10.0" is later than "1.9.0").
  static bool IsNewer(const QString& offered, const QString& running);
  // "12.34": bytes as megabytes to the hundredth, without trailing zeros.
  static QString Megabytes(qint64 bytes);
  // Ends a running download, removing what it wrote.
  void CloseConnection();

  // The download's events.
  void Event_ReceiveProgress(qint64 received, qint64 total);
  void Event_Error(int code);
  void Event_DownloadComplete();

  QString UpdateVersion;
  QString UpdateURL;
  QString UpdateName;
  QString UpdateDescription;
  QString SaveItem;  // the file chosen to receive the download
  QString Update_Filename;
  QString AppVersion_String;

  // How long the version request may take, in seconds.
  int TimeoutSeconds = 10;
  // The largest version document read, and the largest download written.
  static constexpr qint64 kMaxDocumentBytes = 64 * 1024;
  static constexpr qint64 kMaxDownloadBytes = qint64(4) * 1024 * 1024 * 1024;

private:
  // The body of the version document, or empty with *error set.
  QString FetchDocument(int* error);
  void Finished();
  void DiscardPart();

  QNetworkAccessManager* net_ = nullptr;
  QPointer<QNetworkReply> download_;
  QFile part_;
  bool failed_ = false;
};
