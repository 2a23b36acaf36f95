#include "common/ui/ProgramApplication.h"

#include "common/Guard.h"
#include "common/Messages.h"
#include "common/Platform.h"
#include "common/ui/QtPlatform.h"

#include <QThread>

#include <atomic>
#include <exception>
#include <new>
#include <utility>

namespace {

// Whether the error box of a failure is open. On the window's thread only.
bool boxOpen = false;
// Whether ProgramApplication::exec runs the event loop.
std::atomic<bool> looping = false;
// Whether a failure has ended the run: the loops are being left, or, before the loop, it is left as
// soon as it starts.
std::atomic<bool> ended = false;

UnguardedFailureWatch watch;

// Ends the run: every event loop is left, the nested ones of a dialog or of long work as well, or,
// before the loop, the loop is left as soon as it starts. On the window's thread only.
void endRunByFailure()
{
    ended = true;
    if (looping)
        QCoreApplication::exit(UnguardedFailureExitCode);
}

// What carries a window's work on: the user's input, a timer, a call queued for later, and a quit,
// which would close the windows first. A window's close is let through: Qt delivers the close that
// the program asks for as the window system's own, and the program's ends rely on it.
bool carriesWork(const QEvent *e)
{
    switch (e->type()) {
    case QEvent::Timer:
    case QEvent::MetaCall:
    case QEvent::Quit:
        return true;
    case QEvent::Close:
        return false;
    default:
        return IsUserInput(e);
    }
}

// Reports `failure`, an exception that the handler of an event of a `kind` left, and ends the run:
// the log, the error box, then every event loop left. A failure met while the box is open or once
// the run has ended (one that every repaint raises again) was told with the first: it is passed
// over. On the window's thread only.
void reportUnguarded(const std::exception_ptr &failure, const char *kind)
{
    const QString context = QStringLiteral("an event of a %1: ").arg(QString::fromLatin1(kind));
    const bool passedOver = boxOpen || ended;
    bool outOfMemory = false;
    QString what = context;
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &e) {
        outOfMemory = dynamic_cast<const std::bad_alloc *>(&e) != nullptr;
        if (!passedOver)
            LogCaughtFailure(context, e);
        what += QString::fromLocal8Bit(e.what());
    }
    if (watch)
        watch(what);
    if (passedOver)
        return;
    boxOpen = true;
    try {
        ShowErrorBox(UnguardedFailureMessage(outOfMemory));
    } catch (const std::exception &) {
        // Where not even the box can be shown, the log has the failure.
    }
    boxOpen = false;
    endRunByFailure();
}

} // namespace

UnguardedFailureWatch SetUnguardedFailureWatch(UnguardedFailureWatch installed)
{
    return std::exchange(watch, std::move(installed));
}

ProgramApplication::ProgramApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool ProgramApplication::notify(QObject *receiver, QEvent *event)
{
    // What comes after the box while the loops are left (a click that waited behind the box, a
    // timer due in the same pass) does nothing more.
    if (ended && looping && carriesWork(event))
        return false;
    const char *kind = receiver ? receiver->metaObject()->className() : "nothing";
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &) {
        const std::exception_ptr failure = std::current_exception();
        try {
            if (QThread::currentThread() == thread())
                reportUnguarded(failure, kind);
            else
                // The log names the window in front and the box is a window: both belong to the
                // window's thread.
                QMetaObject::invokeMethod(
                    this, [failure, kind] { reportUnguarded(failure, kind); }, Qt::QueuedConnection);
        } catch (const std::exception &) {
            // Memory too short even to report it: on the window's thread the run ends all the same.
            if (QThread::currentThread() == thread())
                endRunByFailure();
        }
    }
    return false;
}

int ProgramApplication::exec()
{
    if (ended.exchange(false))
        return UnguardedFailureExitCode;
    looping = true;
    const int code = QApplication::exec();
    looping = false;
    return ended.exchange(false) ? UnguardedFailureExitCode : code;
}
