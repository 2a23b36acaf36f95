#pragma once
#include <QApplication>

#include <cstdlib>
#include <exception>
#include <functional>

// What the run returns when a failure outside every guard ended it.
inline constexpr int UnguardedFailureExitCode = EXIT_FAILURE;

// The program's application object. A failure that leaves a window's work outside any guard of its
// own (an exception thrown out of an event handler or a slot, as std::bad_alloc where memory runs
// short) ends the run, since Qt supports no other recovery from an exception that went through its
// event handling: it is caught where the event was delivered, its technical text goes to the log,
// the user reads the error box (UnguardedFailureMessage), and then every event loop is left, nested
// ones included, and `exec` returns UnguardedFailureExitCode. From the box on, the failures met (one
// that every repaint raises again) are no more logged, and while the loops are left no input, timer
// or queued call reaches a window, and a question the end closes answers No. One met on another
// thread (the sound's) is reported on the window's thread in the same way. A failure inside a
// guarded command never gets here: its guard shows the command's own message, and the program goes
// on.
class ProgramApplication : public QApplication {
public:
    ProgramApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // Runs the event loop until the run ends, as QApplication::exec does, and returns its code, or
    // UnguardedFailureExitCode where such a failure ended it, whatever was asked after it (a quit).
    // Where one came before the loop (as the first window was shown), it returns at once. A failure
    // that Qt lets out of the loop itself (one in its own handling of the user's input, before that
    // is an event for a window) ends the run the same way (EndRunByFailure).
    static int exec();
};

// Ends the run for `failure`, met outside the delivery of any event: one that left the event loop,
// or came before it (the start, as the first windows are made). Its technical text goes to the log
// once, with `context` (where it was met, "the start: ") before it, and the error box
// (UnguardedFailureMessage) shows where one can still be shown (an application object, a platform
// installed); returns UnguardedFailureExitCode, the run's result. One met after a failure already
// ended the run is neither logged nor shown again.
int EndRunByFailure(const std::exception_ptr &failure, const QString &context);

// Told of each failure the application object caught, with its technical text, once it is logged
// (or, met after the first, passed over): the tests fail the running test on one they did not
// provoke. Returns the watch it replaces.
using UnguardedFailureWatch = std::function<void(const QString &what)>;
UnguardedFailureWatch SetUnguardedFailureWatch(UnguardedFailureWatch watch);
