// The signals by which the system asks a program to end: SIGTERM (a logout,
// a shutdown), SIGHUP (the terminal went away) and SIGINT (Ctrl+C). Their
// handler only notes the signal, by writing a byte into a socket pair; the
// event loop reads it there and runs the program's own way of quitting, so
// that every clean-up of a normal quit runs.
#pragma once

#include <functional>

namespace toolkit {

// From now on each of the three signals runs `quit` from the event loop of
// the application's thread (signals that come close together may run it
// once). A signal that the program was started to ignore (nohup) stays
// ignored. Call once, after the application object exists; later calls do
// nothing. `quit` is not entered again while it runs.
void QuitOnTerminationSignals(std::function<void()> quit);

// True once one of the signals has arrived, also before any event loop ran.
bool TerminationSignalReceived();

} // namespace toolkit
