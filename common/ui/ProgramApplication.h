#pragma once
#include <QApplication>

#include <functional>

// The program's application object. A failure that leaves a window's work outside any guard of its
// own (an exception thrown out of an event handler or a slot, as std::bad_alloc where memory runs
// short) ends that work and never the program: it is caught where the event was delivered, its
// technical text goes to the log, and the user reads the error box (UnguardedFailureMessage), one at
// a time. One met on another thread (the sound's) is logged on the window's thread, with no box.
// A failure inside a guarded command never gets here: its guard shows the command's own message.
class ProgramApplication : public QApplication {
public:
    ProgramApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};

// Told of each failure the application object caught, once it is logged, with its technical text:
// the tests fail the running test on one they did not provoke. Returns the watch it replaces.
using UnguardedFailureWatch = std::function<void(const QString &what)>;
UnguardedFailureWatch SetUnguardedFailureWatch(UnguardedFailureWatch watch);
