// Files the user chose or dropped are taken only when they are regular files
// (or links to one): a named pipe, a folder, a socket, a device or a missing
// file is refused at once, with the message each place gives for a file it
// cannot read, and a pipe is never opened in a way that waits for a writer.
// The places: the Images tab's add button, the contact picture of the
// contacts pane and of a company's contacts window (chosen and dropped), and
// the Documents tab's import.
#include <QMimeData>
#include <QUrl>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

#include "ItemWindow.h"
#include "TestSupport.h"
#include "contacts/winEntityContactInfo.h"
#include "lists/winEntity.h"
#include "media/ChosenFiles.h"

using namespace itemtests;
using testsupport::AppFixture;

namespace {

// Watches a named pipe while a step runs. Should the step open the pipe and
// wait there for a writer, the watch opens it for writing after two seconds,
// so that the step goes on and the test fails instead of hanging.
class PipeWatch {
public:
  explicit PipeWatch(const QString& pipe) : path_(QFile::encodeName(pipe)), thread_([this] { Watch(); }) {}
  ~PipeWatch() { Stop(); }
  PipeWatch(const PipeWatch&) = delete;
  PipeWatch& operator=(const PipeWatch&) = delete;

  // Ends the watch; whether it had to open the pipe.
  bool Stop() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
    return rescued_;
  }

private:
  void Watch() {
    using namespace std::chrono_literals;
    std::unique_lock<std::mutex> lock(mutex_);
    if (wake_.wait_for(lock, 2s, [this] { return stop_; })) return;
    // Opening for writing without waiting fails while no one reads.
    while (!stop_) {
      const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) {
        rescued_ = true;
        ::close(fd);
        return;
      }
      wake_.wait_for(lock, 20ms, [this] { return stop_; });
    }
  }

  const QByteArray path_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  std::atomic<bool> rescued_{false};
  std::thread thread_;  // last: it starts once the rest is ready
};

// The things a user may choose or drop, made in `dir`; the path to give, and
// the pipe to watch (empty for none).
struct Chosen {
  QString path;
  QString pipe;
};

QString MakePicture(const QString& path) {
  QImage picture(60, 30, QImage::Format_RGB32);
  picture.fill(Qt::darkCyan);
  return picture.save(path, "PNG") ? path : QString();
}

// A socket bound at `path`; its descriptor, or -1.
int BindSocket(const QString& path) {
  const QByteArray native = QFile::encodeName(path);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (size_t(native.size()) >= sizeof address.sun_path) return -1;
  std::copy(native.cbegin(), native.cend(), address.sun_path);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

Chosen Make(const QString& kind, const QTemporaryDir& dir, int& socket) {
  const QString path = dir.filePath(QStringLiteral("chosen.png"));
  const QString pipe = dir.filePath(QStringLiteral("pipe.png"));
  if (kind == QLatin1String("picture")) return {MakePicture(path), {}};
  if (kind == QLatin1String("link to a picture")) {
    QFile::link(MakePicture(dir.filePath(QStringLiteral("target.png"))), path);
    return {path, {}};
  }
  if (kind == QLatin1String("pipe") || kind == QLatin1String("link to a pipe")) {
    if (::mkfifo(QFile::encodeName(pipe).constData(), 0600) != 0) return {};
    if (kind == QLatin1String("pipe")) return {pipe, pipe};
    QFile::link(pipe, path);
    return {path, pipe};
  }
  if (kind == QLatin1String("folder")) {
    QDir(dir.path()).mkdir(QStringLiteral("chosen.png"));
    return {path, {}};
  }
  if (kind == QLatin1String("socket")) {
    socket = BindSocket(path);
    return {socket < 0 ? QString() : path, {}};
  }
  if (kind == QLatin1String("device")) return {QStringLiteral("/dev/null"), {}};
  return {dir.filePath(QStringLiteral("gone.png")), {}};  // missing
}

const QStringList kRefused{"pipe", "link to a pipe", "folder", "socket", "device", "missing"};

QString NameOf(const QString& path) { return QFileInfo(path).fileName(); }

void Press(toolkit::Canvas* button) {
  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5));
}

// A drag of the file that enters the place and drops there.
void DropFile(QWidget* place, const QString& path) {
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(path)});
  const QPoint at(5, 5);
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(place, &enter);
  QVERIFY(enter.isAccepted());
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(place, &drop);
}

} // namespace

class TestChosenFiles : public QObject {
  Q_OBJECT
  std::unique_ptr<AppFixture> fixture_;
  std::unique_ptr<QTemporaryDir> outside_;  // where the user's own files lie
  int socket_ = -1;

private Q_SLOTS:
  void init() {
    fixture_ = std::make_unique<AppFixture>();
    QVERIFY(fixture_->StartCore());
    outside_ = std::make_unique<QTemporaryDir>();
  }
  void cleanup() {
    if (socket_ >= 0) ::close(socket_);
    socket_ = -1;
    outside_.reset();
    fixture_.reset();
  }

  // ---- the shared check ----------------------------------------------------------------------

  // Only a regular file, or a link to one, is opened, read as a picture or
  // copied; nothing else is opened at all, and a pipe holds nothing up.
  void onlyRegularFilesAreOpened_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("picture") << "picture";
    QTest::newRow("link to a picture") << "link to a picture";
    for (const QString& kind : kRefused) QTest::newRow(qPrintable(kind)) << kind;
  }
  void onlyRegularFilesAreOpened() {
    QFETCH(QString, kind);
    const Chosen chosen = Make(kind, *outside_, socket_);
    QVERIFY(!chosen.path.isEmpty());
    const bool taken = !kRefused.contains(kind);
    const QString copy = outside_->filePath(QStringLiteral("copy.png"));
    PipeWatch watch(chosen.pipe.isEmpty() ? outside_->filePath(QStringLiteral("no pipe")) : chosen.pipe);
    QCOMPARE(chosenfiles::IsRegularFile(chosen.path), taken);
    QFile file;
    QCOMPARE(chosenfiles::OpenRegularFile(chosen.path, file), taken);
    QCOMPARE(file.isOpen(), taken);
    const QImage picture = chosenfiles::PictureInFile(chosen.path);
    QCOMPARE(picture.isNull(), !taken);
    if (taken) QCOMPARE(picture.size(), QSize(60, 30));
    QCOMPARE(chosenfiles::CopyRegularFile(chosen.path, copy), taken);
    QVERIFY2(!watch.Stop(), "a pipe was opened and waited on");
    QCOMPARE(QFileInfo(copy).isFile(), taken);
    if (taken) QCOMPARE(QImage(copy).size(), QSize(60, 30));
    // Nothing but the copy is left in the folder.
    QStringList left = QDir(outside_->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QVERIFY2(!left.join(',').contains(QLatin1String(".copying")), qPrintable(left.join(',')));
  }

  // A copy never replaces a file of its name.
  void copyNeverOverwrites() {
    const QString source = MakePicture(outside_->filePath(QStringLiteral("new.png")));
    const QString taken = outside_->filePath(QStringLiteral("taken.png"));
    QFile old(taken);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    QVERIFY(!chosenfiles::CopyRegularFile(source, taken));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old"));
    QCOMPARE(QDir(outside_->path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
  }

  // ---- each place -----------------------------------------------------------------------------

  // Each place that takes a chosen or dropped file, given each kind of thing
  // that is no regular file: the message it gives for a file it cannot read,
  // at once, and nothing taken. A picture and a link to one are taken.
  void eachPlaceRefusesAtOnce_data() {
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("kind");
    for (const char* place : {"item picture", "contacts pane picture chosen", "contacts pane picture dropped",
                              "company contact picture chosen", "company contact picture dropped",
                              "document import"}) {
      QTest::addRow("%s, picture", place) << place << "picture";
      QTest::addRow("%s, link to a picture", place) << place << "link to a picture";
      for (const QString& kind : kRefused)
        QTest::addRow("%s, %s", place, qPrintable(kind)) << place << kind;
    }
  }
  void eachPlaceRefusesAtOnce() {
    QFETCH(QString, place);
    QFETCH(QString, kind);
    const bool taken = !kRefused.contains(kind);
    Exec(QStringLiteral("INSERT INTO ListItems(ListName, ListItem) VALUES ('Merchant', 'Acme')"));
    Exec(QStringLiteral("INSERT INTO EntityLocation(ListItemID, City) VALUES ((SELECT MAX(ID) FROM ListItems), "
                        "'Leeds')"));
    Exec(QStringLiteral("INSERT INTO Contacts(EntityLocationID, FirstName, LastName) VALUES "
                        "((SELECT MAX(ID) FROM EntityLocation), 'Ann', 'Lee')"));
    AddItem(QStringLiteral("Lamp"), {{"Category", "Lighting"}, {"Location", "Den"}});
    qelmar_Window* w = OpenWindow();
    const Chosen chosen = Make(kind, *outside_, socket_);
    QVERIFY(!chosen.path.isEmpty());
    const QString name = NameOf(chosen.path);

    // What the place shows once it took the file.
    std::function<bool()> shows;
    std::function<void()> step;
    QStringList said{QStringLiteral("\"") + name + QStringLiteral("\" could not be opened as a picture.")};
    if (place == QLatin1String("item picture") || place == QLatin1String("document import")) {
      w->RefreshInventoryList(false);
      ClickRow(w->InventoryList_Listbox(), 0);
      if (place == QLatin1String("item picture")) {
        w->ItemEditor_TabPanel()->SetValue(3);
        step = [&] {
          fixture_->Dialogs.AnswerPath(chosen.path);
          Press(w->cvAddImage());
        };
        shows = [w] { return !w->cvImagePreview()->Backdrop().isNull(); };
      } else {
        w->ItemEditor_TabPanel()->SetValue(4);
        step = [&] {
          fixture_->Dialogs.AnswerPaths({chosen.path});
          Press(w->cvAddDocuments());
        };
        shows = [] { return testsupport::Column(QStringLiteral("SELECT COUNT(*) FROM Documents")).value(0) == "1"; };
        said = {QStringLiteral("No document was imported.\n\nThese files were not imported:\n") + name};
        if (kind == QLatin1String("missing")) said.prepend(QStringLiteral("SourceDocument_FolderItem does not exist"));
      }
    } else if (place.startsWith(QLatin1String("contacts pane"))) {
      w->SwitchContentMode(QStringLiteral("Contacts"));
      ClickRow(w->lbContacts(), 0);
      toolkit::Canvas* canvas = w->cvContactImage();
      if (place.endsWith(QLatin1String("dropped"))) {
        step = [&, canvas] { DropFile(canvas, chosen.path); };
      } else {
        step = [&] {
          fixture_->Dialogs.AnswerPath(chosen.path);
          Press(w->cvAddContactImage());
        };
      }
      shows = [canvas] { return !canvas->Backdrop().isNull(); };
    } else {
      winEntity* e = GetListEditorInstance();
      e->EditEntity(QStringLiteral("Merchant"), QStringLiteral("Acme"), winEntity::EditMode_Entity,
                    QStringLiteral("menu"));
      QTest::mouseClick(e->bbContacts(), Qt::LeftButton);
      winEntityContactInfo* c = OpenEntityContactInfoWindow();
      QVERIFY(c);
      ClickRow(c->lbEntityContacts(), 0, 0);
      toolkit::Canvas* canvas = c->cvContactImage();
      if (place.endsWith(QLatin1String("dropped"))) {
        step = [&, canvas] { DropFile(canvas, chosen.path); };
      } else {
        c->cvAddContactImage()->setVisible(true);
        step = [&, c] {
          fixture_->Dialogs.AnswerPath(chosen.path);
          Press(c->cvAddContactImage());
        };
      }
      shows = [canvas] { return !canvas->Backdrop().isNull(); };
    }
    QVERIFY(!shows());
    fixture_->Dialogs.Clear();

    PipeWatch watch(chosen.pipe.isEmpty() ? outside_->filePath(QStringLiteral("no pipe")) : chosen.pipe);
    step();
    QVERIFY2(!watch.Stop(), "the place opened the pipe and waited on it");
    if (taken) {
      QVERIFY(shows());
      if (place == QLatin1String("document import"))
        QCOMPARE(fixture_->Dialogs.MessageTexts(), QStringList{"Document imported successfully."});
      else QCOMPARE(fixture_->Dialogs.MessageTexts(), QStringList());
    } else {
      QVERIFY(!shows());
      QCOMPARE(fixture_->Dialogs.MessageTexts(), said);
    }
  }

  // A picture chosen in the Images tab and swapped for a pipe before Save:
  // the save refuses the copy at once, and stores nothing.
  void pipeSwappedInBeforeTheSave() {
    AddItem(QStringLiteral("Lamp"), {{"Category", "Lighting"}, {"Location", "Den"}});
    qelmar_Window* w = OpenWindow();
    w->RefreshInventoryList(false);
    ClickRow(w->InventoryList_Listbox(), 0);
    w->ItemEditor_TabPanel()->SetValue(3);
    const QString path = MakePicture(outside_->filePath(QStringLiteral("vase.png")));
    fixture_->Dialogs.AnswerPath(path);
    Press(w->cvAddImage());
    QVERIFY(w->pbSaveImage()->isEnabled());
    QVERIFY(QFile::remove(path));
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    PipeWatch watch(path);
    QTest::mouseClick(w->pbSaveImage(), Qt::LeftButton);
    QVERIFY2(!watch.Stop(), "the save opened the pipe and waited on it");
    QCOMPARE(fixture_->Dialogs.MessageTexts(),
             QStringList{"Could not copy \"vase.png\" into the Pictures folder.  Image was not imported."});
    QCOMPARE(testsupport::Column(QStringLiteral("SELECT COUNT(*) FROM Images")), QStringList{"0"});
    QCOMPARE(QDir(fixture_->Home.AppFolder() + QStringLiteral("/Pictures/Lighting"))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
  }
};

QTEST_MAIN(TestChosenFiles)
#include "tst_chosenfiles.moc"
