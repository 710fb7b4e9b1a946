#include "toolkit/TerminationSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace toolkit {

namespace {

// [0] is read by the event loop, [1] written by the handler.
int gNotes[2] = {-1, -1};
volatile std::sig_atomic_t gReceived = 0;

// Runs in whatever thread the signal interrupts: only async-signal-safe calls.
void NoteSignal(int) {
  const int savedErrno = errno;
  gReceived = 1;
  const char note = 1;
  // The write end never blocks; a full buffer already holds unread notes.
  [[maybe_unused]] const ssize_t written = ::write(gNotes[1], &note, 1);
  errno = savedErrno;
}

} // namespace

void QuitOnTerminationSignals(std::function<void()> quit) {
  if (gNotes[0] >= 0 || !QCoreApplication::instance()) return;
  // Programs this one starts (a document's application) get neither end.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, gNotes) != 0) {
    gNotes[0] = gNotes[1] = -1;
    return;  // the signals keep their default action
  }
  auto* notifier = new QSocketNotifier(gNotes[0], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [quit = std::move(quit)] {
    char notes[64];
    while (::read(gNotes[0], notes, sizeof notes) > 0) {
    }
    static bool running = false;
    if (running) return;
    running = true;
    quit();
    running = false;
  });

  struct sigaction action = {};
  action.sa_handler = &NoteSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    struct sigaction before = {};
    if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    ::sigaction(signal, &action, nullptr);
  }
}

bool TerminationSignalReceived() { return gReceived != 0; }

} // namespace toolkit
