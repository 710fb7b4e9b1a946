#include "update/cAutoUpdate.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>

#include "common/ProgramIdentity.h"
#include "toolkit/Dialogs.h"
#include "toolkit/FolderItem.h"
#include "update/wAutoUpdate.h"

QString gUpdateServiceURL = QStringLiteral(STASHWISE_UPDATE_URL);

namespace {

const QString kTitle = QStringLiteral("Korvanta LLC Stashwise");

// The check that runs now; a check asked for meanwhile joins it.
std::weak_ptr<cAutoUpdate> gRunning;

bool Manual(const QString& mode) { return mode.compare(QLatin1String("ManualCheck"), Qt::CaseInsensitive) == 0; }

// Addresses the checker may fetch: the maker's server over HTTPS, and for a
// server on this machine plain HTTP too.
bool Allowed(const QUrl& url) {
  if (!url.isValid()) return false;
  if (url.scheme() == QLatin1String("https")) return !url.host().isEmpty();
  return url.scheme() == QLatin1String("http") && url.host() == QLatin1String("127.0.0.1");
}

const QString kAddressRefused = QStringLiteral("address refused (https only)");

// The bare file name in a name the document offers: no folders, never "." or
// "..".
QString BareFileName(const QString& name) {
  QString bare = name;
  bare.replace(QLatin1Char('\\'), QLatin1Char('/'));
  bare = bare.section(QLatin1Char('/'), -1).trimmed();
  return toolkit::IsSafeFileName(bare) ? bare : QString();
}

QString Seconds(int ms) { return QString::number(ms / 1000.0); }

int HttpStatus(QNetworkReply* reply) { return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }

// What went wrong on the way to the server, in a few words.
QString NetworkCause(QNetworkReply* reply) {
  switch (reply->error()) {
  case QNetworkReply::ConnectionRefusedError: return QStringLiteral("connection refused");
  case QNetworkReply::HostNotFoundError: return QStringLiteral("server not found");
  case QNetworkReply::RemoteHostClosedError: return QStringLiteral("the server closed the connection");
  case QNetworkReply::TimeoutError: return QStringLiteral("no answer in time");
  case QNetworkReply::TemporaryNetworkFailureError:
  case QNetworkReply::NetworkSessionFailedError:
  case QNetworkReply::UnknownNetworkError: return QStringLiteral("no network");
  case QNetworkReply::SslHandshakeFailedError: return QStringLiteral("no secure connection could be made");
  case QNetworkReply::TooManyRedirectsError: return QStringLiteral("too many redirects");
  case QNetworkReply::InsecureRedirectError: return QStringLiteral("redirect refused");
  case QNetworkReply::ProtocolUnknownError: return kAddressRefused;
  case QNetworkReply::ProxyConnectionRefusedError:
  case QNetworkReply::ProxyConnectionClosedError:
  case QNetworkReply::ProxyNotFoundError:
  case QNetworkReply::ProxyTimeoutError:
  case QNetworkReply::ProxyAuthenticationRequiredError:
  case QNetworkReply::UnknownProxyError: return QStringLiteral("the proxy could not be used");
  default: return QStringLiteral("the connection failed (") + reply->errorString() + QLatin1Char(')');
  }
}

// A text from the server, cut to a length a message can hold.
QString Shortened(const QString& text) {
  const QString t = text.trimmed();
  return t.size() > 40 ? t.left(40) + QChar(0x2026) : t;
}

} // namespace

cAutoUpdate::cAutoUpdate() : net_(new QNetworkAccessManager(this)) {
  watchdog_.setSingleShot(true);
}

cAutoUpdate::~cAutoUpdate() { CloseConnection(); }

bool cAutoUpdate::CheckRunning() { return !gRunning.expired(); }

QString cAutoUpdate::ParseKey(const QString& key, const QString& document) {
  const QString open = QLatin1Char('<') + key + QLatin1Char('>');
  const QString close = QStringLiteral("</") + key + QLatin1Char('>');
  // Positions count from 1, 0 for a tag that is not there.
  const qsizetype p = document.indexOf(open) + 1;
  const qsizetype q = document.indexOf(close) + 1;
  const qsizetype start = p + open.size();
  const qsizetype count = q - start;
  if (q == 0 || count <= 0) return QString();
  return document.mid(start - 1, count);
}

QList<quint64> cAutoUpdate::ReadVersion(const QString& version) {
  QList<quint64> numbers;
  for (const QString& part : version.trimmed().split(QLatin1Char('.'))) {
    bool ok = !part.isEmpty() &&
              std::all_of(part.begin(), part.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    const quint64 n = ok ? part.toULongLong(&ok) : 0;  // too many digits: not ok
    if (!ok) return {};
    numbers << n;
  }
  return numbers;
}

bool cAutoUpdate::IsNewer(const QString& offered, const QString& running) {
  const QList<quint64> a = ReadVersion(offered), b = ReadVersion(running);
  if (a.isEmpty() || b.isEmpty()) return false;
  for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
    const quint64 x = i < a.size() ? a[i] : 0, y = i < b.size() ? b[i] : 0;
    if (x != y) return x > y;
  }
  return false;
}

QString cAutoUpdate::Megabytes(qint64 bytes) {
  const double hundredths = std::round(double(bytes) / 1048576.0 * 100.0);
  return QString::number(hundredths / 100.0, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

// ---- transfers -------------------------------------------------------------------

QNetworkReply* cAutoUpdate::Get(const QUrl& url) {
  stopped_.clear();
  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
  request.setMaximumRedirectsAllowed(kMaxRedirects);
  QNetworkReply* reply = net_->get(request);
  // Each hop is held to the rule on its own, against the address first asked
  // for: a chain of redirects stays on that host.
  connect(reply, &QNetworkReply::redirected, this, [this, reply, url](const QUrl& to) {
    const QString refusal = RedirectRefusal(url, to);
    if (refusal.isEmpty()) Q_EMIT reply->redirectAllowed();
    else Stop(reply, refusal);
  });
  return reply;
}

QString cAutoUpdate::RedirectRefusal(const QUrl& from, const QUrl& to) {
  if (to.host().compare(from.host(), Qt::CaseInsensitive) != 0) return QStringLiteral("redirect to another host refused");
  if (!Allowed(to)) return QStringLiteral("redirect to a non-https address refused");
  return QString();
}

void cAutoUpdate::Watch(QNetworkReply* reply, int ms, bool whileDataComes) {
  watchdog_.disconnect(this);
  const QString cause = whileDataComes ? QStringLiteral("no data for ") + Seconds(ms) + QStringLiteral(" seconds")
                                       : QStringLiteral("no answer within ") + Seconds(ms) + QStringLiteral(" seconds");
  const QPointer<QNetworkReply> watched(reply);
  connect(&watchdog_, &QTimer::timeout, this, [this, watched, cause] {
    if (watched) Stop(watched, cause);
  });
  // A download may take as long as it needs while data keeps coming; the
  // version document must come whole in time.
  if (whileDataComes) connect(reply, &QNetworkReply::readyRead, &watchdog_, [this] { watchdog_.start(); });
  watchdog_.start(ms);
}

void cAutoUpdate::Stop(QNetworkReply* reply, const QString& cause) {
  if (stopped_.isEmpty()) stopped_ = cause;
  reply->abort();
}

QString cAutoUpdate::FailureOf(QNetworkReply* reply) const {
  if (!stopped_.isEmpty()) return stopped_;
  const int status = HttpStatus(reply);
  if (status != 0 && (status < 200 || status > 399)) return QStringLiteral("HTTP status ") + QString::number(status);
  if (reply->error() != QNetworkReply::NoError) return NetworkCause(reply);
  if (status < 200 || status > 299) return QStringLiteral("HTTP status ") + QString::number(status);
  return QString();
}

// ---- the check -------------------------------------------------------------------

void cAutoUpdate::CheckVersion(const QString& mode, QWidget* parentWindow) {
  if (const std::shared_ptr<cAutoUpdate> running = gRunning.lock()) {
    if (Manual(mode)) {
      running->mode_ = mode;
      if (parentWindow) running->AskedBy(parentWindow);
    }
    connect(running.get(), &cAutoUpdate::CheckEnded, this, &cAutoUpdate::CheckEnded);
    return;
  }
  self_ = shared_from_this();
  gRunning = self_;
  mode_ = mode;
  AskedBy(parentWindow);

  AppVersion_String =
      QStringLiteral("%1.%2.%3").arg(ProgramMajorVersion()).arg(ProgramMinorVersion()).arg(ProgramBugVersion());
  const QUrl url(gUpdateServiceURL);
  if (!Allowed(url)) {
    // Said from the event loop, as every other outcome is.
    QTimer::singleShot(0, this, [this] { CheckFailed(kAddressRefused, true); });
    return;
  }
  QNetworkReply* reply = request_ = Get(url);
  connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 received, qint64) {
    if (received > kMaxDocumentBytes)
      Stop(reply, QStringLiteral("document larger than %1 KB").arg(kMaxDocumentBytes / 1024));
  });
  // The outcome is handled from the event loop, outside the reply's signal.
  connect(reply, &QNetworkReply::finished, this, [this, reply] { DocumentArrived(reply); }, Qt::QueuedConnection);
  Watch(reply, RequestTimeoutMs, false);
}

void cAutoUpdate::AskedBy(QWidget* window) {
  disconnect(parentGone_);
  parent_ = window;
  // A check whose window has gone (the program is ending, or the user closed
  // the window that asked) ends without a word.
  if (window)
    parentGone_ = connect(window, &QObject::destroyed, this, [this] {
      abandoned_ = true;
      if (request_) request_->abort();
    });
}

void cAutoUpdate::DocumentArrived(QNetworkReply* reply) {
  watchdog_.stop();
  reply->deleteLater();
  if (abandoned_) {
    EndCheck();
    return;
  }
  const QString failure = FailureOf(reply);
  if (!failure.isEmpty()) {
    // A server that sent its headers has answered; one that did not may be
    // out of reach.
    CheckFailed(failure, HttpStatus(reply) != 0);
    return;
  }
  const QString document = QString::fromUtf8(reply->read(kMaxDocumentBytes));
  UpdateVersion = ParseKey(QStringLiteral("version"), document);
  if (UpdateVersion.isEmpty()) {
    CheckFailed(QStringLiteral("no version in the answer"), true);
    return;
  }
  if (ReadVersion(UpdateVersion).isEmpty()) {
    CheckFailed(QStringLiteral("the version \"") + Shortened(UpdateVersion) + QStringLiteral("\" cannot be read"), true);
    return;
  }
  UpdateName = ParseKey(QStringLiteral("name"), document);
  UpdateDescription = ParseKey(QStringLiteral("description"), document);

  if (IsNewer(UpdateVersion, AppVersion_String)) {
    Offer(document);
  } else if (Manual(mode_)) {
    toolkit::MessageDialog d;
    d.Title = kTitle;
    d.Message = QStringLiteral("Your software is up to date.");
    d.Explanation = QStringLiteral("Your version of Stashwise is ") + AppVersion_String + QLatin1Char('\n');
    d.ShowModal(parent_);
  }
  EndCheck();
}

void cAutoUpdate::CheckFailed(const QString& cause, bool answered) {
  if (abandoned_) {
    EndCheck();
    return;
  }
  toolkit::MessageDialog d;
  d.Title = kTitle;
  d.IconKind = toolkit::MessageDialog::Icon::Caution;
  d.Message = answered ? QStringLiteral("Could not check for updates.") : QStringLiteral("Could not connect to Korvanta LLC.");
  d.Explanation = QStringLiteral("Reason: ") + cause + QStringLiteral(".\n\n") +
                  (answered ? QStringLiteral("Try again later.")
                            : QStringLiteral("Check your Internet connection or try again later."));
  d.ShowModal(parent_);
  EndCheck();
}

void cAutoUpdate::Offer(const QString& document) {
  UpdateURL = ParseKey(QStringLiteral("mac_url"), document).trimmed();
  Update_Filename = BareFileName(ParseKey(QStringLiteral("mac_application_filename"), document));
  toolkit::MessageDialog offer;
  offer.Title = kTitle;
  offer.Message = QStringLiteral("A new version is available for download!");
  offer.Explanation = UpdateName + QStringLiteral("\nVersion: ") + UpdateVersion + QStringLiteral("\n\n") + UpdateDescription;
  offer.ActionCaption = QStringLiteral("Download Now");
  offer.CancelCaption = QStringLiteral("Cancel");
  offer.CancelVisible = true;
  if (offer.ShowModal(parent_) != toolkit::MessageDialog::Button::Action) return;
  const QString suggested = toolkit::SpecialFolder::Desktop().NativePath() + QLatin1Char('/') + Update_Filename;
  SaveItem = toolkit::GetSaveFile(QStringLiteral("Select the Save Location"), suggested, QString(), parent_);
  if (!SaveItem.isEmpty()) Update(SaveItem, parent_);
}

void cAutoUpdate::EndCheck() {
  disconnect(parentGone_);
  gRunning.reset();
  // The checker lets go of itself once this call is over; a download it
  // started is held by the download window.
  QTimer::singleShot(0, QCoreApplication::instance(), [held = std::move(self_)] {});
  Q_EMIT CheckEnded();
}

// ---- the download ------------------------------------------------------------------

void cAutoUpdate::Update(const QString& file, QWidget*) {
  wAutoUpdate* window = GetDownloadWindowInstance();
  window->Associate(shared_from_this());
  window->stTitle()->SetText(UpdateName);

  CloseConnection();
  const QUrl url(UpdateURL);
  if (!Allowed(url)) {
    Event_Error(kAddressRefused);
    return;
  }
  part_.setFileName(file + QStringLiteral(".part"));
  if (!part_.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    Event_Error(QStringLiteral("the file could not be written"));
    return;
  }
  download_ = Get(url);
  connect(download_, &QNetworkReply::readyRead, this, &cAutoUpdate::DownloadData);
  connect(download_, &QNetworkReply::finished, this, &cAutoUpdate::Finished);
  // However the program ends, a download cut short leaves nothing behind.
  connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &cAutoUpdate::CloseConnection,
          Qt::UniqueConnection);
  Watch(download_, StallTimeoutMs, true);
}

void cAutoUpdate::DownloadData() {
  QNetworkReply* reply = download_;
  if (!reply || !stopped_.isEmpty()) return;
  const int status = HttpStatus(reply);
  // Before the server's answer, and in a redirect's own body, there is
  // nothing to keep.
  if (status == 0 || status / 100 == 3) return;
  if (status / 100 != 2) {
    // An error page is not the file; a reply that already ended with its
    // error needs no stopping.
    if (reply->error() == QNetworkReply::NoError) Stop(reply, QStringLiteral("HTTP status ") + QString::number(status));
    return;
  }
  const QByteArray data = reply->readAll();
  if (part_.size() + data.size() > kMaxDownloadBytes) {
    Stop(reply, QStringLiteral("the file is larger than %1 GB").arg(kMaxDownloadBytes >> 30));
  } else if (part_.write(data) != data.size()) {
    Stop(reply, QStringLiteral("the file could not be written"));
  } else if (!data.isEmpty()) {
    // What has been kept so far, out of what the server said it would send.
    bool known = false;
    const qint64 total = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    Event_ReceiveProgress(part_.size(), known ? total : -1);
  }
}

void cAutoUpdate::Finished() {
  QNetworkReply* reply = download_;
  if (!reply) return;
  DownloadData();  // whatever came with the end
  download_ = nullptr;
  watchdog_.stop();
  reply->deleteLater();
  QString failure = FailureOf(reply);
  // Only a whole download takes the chosen name.
  part_.close();
  if (failure.isEmpty()) {
    if (QFile::exists(SaveItem)) QFile::remove(SaveItem);
    if (!QFile::rename(part_.fileName(), SaveItem)) failure = QStringLiteral("the file could not be written");
  }
  if (!failure.isEmpty()) {
    DiscardPart();
    Event_Error(failure);
    return;
  }
  Event_DownloadComplete();
}

void cAutoUpdate::DiscardPart() {
  if (part_.fileName().isEmpty()) return;
  part_.close();
  part_.remove();
}

void cAutoUpdate::CloseConnection() {
  watchdog_.stop();
  if (download_) {
    QNetworkReply* reply = download_;
    download_ = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
    DiscardPart();
  }
}

void cAutoUpdate::Event_ReceiveProgress(qint64 received, qint64 total) {
  wAutoUpdate* window = GetDownloadWindowInstance();
  // The bar counts in whole numbers: large sizes are shown in coarser steps.
  qint64 step = 1;
  while (std::max(total, received) / step > std::numeric_limits<int>::max()) step *= 1024;
  window->pbDownload()->SetMaximum(total > 0 ? int(total / step) : 0);
  window->pbDownload()->SetValue(int(received / step));
  window->stProgress()->SetText(total > 0 ? Megabytes(received) + QStringLiteral(" MB of ") + Megabytes(total) +
                                                QStringLiteral(" MB")
                                          : Megabytes(received) + QStringLiteral(" MB"));
}

void cAutoUpdate::Event_Error(const QString& cause) {
  wAutoUpdate* window = GetDownloadWindowInstance();
  window->stTitle()->SetText(QStringLiteral("Download failed: ") + cause);
  // Nothing was kept: the bar and the text start again from nothing.
  window->pbDownload()->SetMaximum(100);
  window->pbDownload()->SetValue(0);
  window->stProgress()->SetText(QString());
}

void cAutoUpdate::Event_DownloadComplete() {
  const QString folder = QFileInfo(SaveItem).absolutePath();
  if (wAutoUpdate* window = OpenDownloadWindow()) window->close();
  toolkit::OpenDocument(folder);
}
