#include "update/cAutoUpdate.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTimer>
#include <cmath>
#include <limits>

#include "common/ProgramIdentity.h"
#include "toolkit/Dialogs.h"
#include "toolkit/FolderItem.h"
#include "update/wAutoUpdate.h"

QString gUpdateServiceURL = QStringLiteral(STASHWISE_UPDATE_URL);

namespace {

const QString kTitle = QStringLiteral("Korvanta LLC Stashwise");

// A check is running; a second one asked for meanwhile does nothing.
bool gChecking = false;

// Addresses the checker may fetch: the maker's server over HTTPS, and for a
// server on this machine plain HTTP too.
bool Allowed(const QUrl& url) {
  if (!url.isValid()) return false;
  if (url.scheme() == QLatin1String("https")) return !url.host().isEmpty();
  return url.scheme() == QLatin1String("http") && url.host() == QLatin1String("127.0.0.1");
}

// The bare file name in a name the document offers: no folders, never "." or
// "..".
QString BareFileName(const QString& name) {
  QString bare = name;
  bare.replace(QLatin1Char('\\'), QLatin1Char('/'));
  bare = bare.section(QLatin1Char('/'), -1).trimmed();
  return toolkit::IsSafeFileName(bare) ? bare : QString();
}

void Say(const QString& message, const QString& explanation, QWidget* parent) {
  toolkit::MessageDialog d;
  d.Title = kTitle;
  d.Message = message;
  d.Explanation = explanation;
  d.ShowModal(parent);
}

} // namespace

cAutoUpdate::cAutoUpdate() : net_(new QNetworkAccessManager(this)) {}

cAutoUpdate::~cAutoUpdate() { CloseConnection(); }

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

bool cAutoUpdate::IsNewer(const QString& offered, const QString& running) {
  const QStringList a = offered.trimmed().split(QLatin1Char('.'));
  const QStringList b = running.trimmed().split(QLatin1Char('.'));
  for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
    const QString x = i < a.size() ? a[i].trimmed() : QStringLiteral("0");
    const QString y = i < b.size() ? b[i].trimmed() : QStringLiteral("0");
    bool xNumber = false, yNumber = false;
    const qulonglong xn = x.toULongLong(&xNumber), yn = y.toULongLong(&yNumber);
    const int order = (xNumber && yNumber) ? (xn < yn ? -1 : xn > yn ? 1 : 0)
                                           : x.compare(y, Qt::CaseInsensitive);
    if (order != 0) return order > 0;
  }
  return false;
}

QString cAutoUpdate::Megabytes(qint64 bytes) {
  const double hundredths = std::round(double(bytes) / 1048576.0 * 100.0);
  return QString::number(hundredths / 100.0, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

QString cAutoUpdate::FetchDocument(int* error) {
  *error = 0;
  const QUrl url(gUpdateServiceURL);
  if (!Allowed(url)) {
    *error = QNetworkReply::ProtocolUnknownError;
    return QString();
  }
  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  QNetworkReply* reply = net_->get(request);
  bool timedOut = false, tooLarge = false;
  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  connect(&timer, &QTimer::timeout, reply, [&] {
    timedOut = true;
    reply->abort();
  });
  connect(reply, &QNetworkReply::downloadProgress, reply, [&](qint64 received, qint64) {
    if (received > kMaxDocumentBytes) {
      tooLarge = true;
      reply->abort();
    }
  });
  connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  timer.start(TimeoutSeconds * 1000);
  // The event loop keeps running while the request waits: windows and menus
  // stay live.
  if (!reply->isFinished()) loop.exec();
  timer.stop();
  QString body;
  if (timedOut) *error = QNetworkReply::TimeoutError;
  else if (!tooLarge && reply->error() != QNetworkReply::NoError) *error = reply->error();
  else if (!tooLarge) body = QString::fromUtf8(reply->read(kMaxDocumentBytes));
  reply->deleteLater();
  return body;
}

void cAutoUpdate::CheckVersion(const QString& mode, QWidget* parentWindow) {
  if (gChecking) return;
  gChecking = true;
  const struct Done {
    ~Done() { gChecking = false; }
  } done;
  // The parent may close while the request waits; the dialogs then go without.
  const QPointer<QWidget> parent(parentWindow);

  AppVersion_String =
      QStringLiteral("%1.%2.%3").arg(ProgramMajorVersion()).arg(ProgramMinorVersion()).arg(ProgramBugVersion());
  int error = 0;
  const QString document = FetchDocument(&error);
  if (error != 0) toolkit::MsgBox(QString::number(error), parent);

  UpdateVersion = ParseKey(QStringLiteral("version"), document);
  if (UpdateVersion.isEmpty()) {
    Say(QStringLiteral("Could not connect to Korvanta LLC.\n\nCheck your Internet connection or \ntry again later.\n") +
            QString::number(error),
        QString(), parent);
    return;
  }
  UpdateName = ParseKey(QStringLiteral("name"), document);
  UpdateDescription = ParseKey(QStringLiteral("description"), document);

  if (IsNewer(UpdateVersion, AppVersion_String)) {
    UpdateURL = ParseKey(QStringLiteral("mac_url"), document).trimmed();
    Update_Filename = BareFileName(ParseKey(QStringLiteral("mac_application_filename"), document));
    toolkit::MessageDialog offer;
    offer.Title = kTitle;
    offer.Message = QStringLiteral("A new version is available for download!");
    offer.Explanation = UpdateName + QStringLiteral("\nVersion: ") + UpdateVersion + QStringLiteral("\n\n") + UpdateDescription;
    offer.ActionCaption = QStringLiteral("Download Now");
    offer.CancelCaption = QStringLiteral("Cancel");
    offer.CancelVisible = true;
    if (offer.ShowModal(parent) != toolkit::MessageDialog::Button::Action) return;
    const QString suggested = toolkit::SpecialFolder::Desktop().NativePath() + QLatin1Char('/') + Update_Filename;
    SaveItem = toolkit::GetSaveFile(QStringLiteral("Select the Save Location"), suggested, QString(), parent);
    if (!SaveItem.isEmpty()) Update(SaveItem, parent);
  } else if (mode.compare(QLatin1String("ManualCheck"), Qt::CaseInsensitive) == 0) {
    Say(QStringLiteral("Your software is up to date."),
        QStringLiteral("Your version of Stashwise is ") + AppVersion_String + QLatin1Char('\n'), parent);
  }
}

void cAutoUpdate::Update(const QString& file, QWidget*) {
  wAutoUpdate* window = GetDownloadWindowInstance();
  window->Associate(shared_from_this());
  window->stTitle()->SetText(UpdateName);

  CloseConnection();
  failed_ = false;
  const QUrl url(UpdateURL);
  if (!Allowed(url)) {
    Event_Error(QNetworkReply::ProtocolUnknownError);
    return;
  }
  part_.setFileName(file + QStringLiteral(".part"));
  if (!part_.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    Event_Error(QNetworkReply::UnknownContentError);
    return;
  }
  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  download_ = net_->get(request);
  connect(download_, &QNetworkReply::readyRead, this, [this] {
    if (!download_ || failed_) return;
    const QByteArray data = download_->readAll();
    if (part_.size() + data.size() > kMaxDownloadBytes || part_.write(data) != data.size()) {
      failed_ = true;
      download_->abort();
    }
  });
  connect(download_, &QNetworkReply::downloadProgress, this, &cAutoUpdate::Event_ReceiveProgress);
  connect(download_, &QNetworkReply::finished, this, &cAutoUpdate::Finished);
}

void cAutoUpdate::Finished() {
  QNetworkReply* reply = download_;
  if (!reply) return;
  download_ = nullptr;
  reply->deleteLater();
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (!failed_ && reply->error() == QNetworkReply::NoError) {
    const QByteArray rest = reply->readAll();
    failed_ = part_.write(rest) != rest.size();
  }
  if (failed_ || reply->error() != QNetworkReply::NoError || (status != 0 && (status < 200 || status > 299))) {
    DiscardPart();
    Event_Error(status >= 400 ? status : failed_ ? int(QNetworkReply::UnknownContentError) : int(reply->error()));
    return;
  }
  // Only a whole download takes the chosen name.
  part_.close();
  if (QFile::exists(SaveItem)) QFile::remove(SaveItem);
  if (!QFile::rename(part_.fileName(), SaveItem)) {
    DiscardPart();
    Event_Error(QNetworkReply::UnknownContentError);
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

void cAutoUpdate::Event_Error(int code) {
  GetDownloadWindowInstance()->stTitle()->SetText(QStringLiteral("Error ") + QString::number(code) +
                                                 QStringLiteral(": There was an error, call Quillon."));
}

void cAutoUpdate::Event_DownloadComplete() {
  const QString folder = QFileInfo(SaveItem).absolutePath();
  if (wAutoUpdate* window = OpenDownloadWindow()) window->close();
  toolkit::OpenDocument(folder);
}
