#include "common/ui/ProgramApplication.h"

#include "common/Guard.h"
#include "common/Log.h"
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

// The context of a failure in the log: where it was met.
QString eventContext(const char *kind) { return QStringLiteral("an event of a %1: ").arg(QString::fromLatin1(kind)); }

// Whether the error box can be shown: the application object is there, this is its thread, and a
// platform is installed to show it.
bool boxCanBeShown()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread() &&
           PlatformInstalled();
}

// Reports `failure`, an exception met at `context` (the handler of an event, the event loop, the
// start), and ends the run: the log, the error box where one can be shown, then every event loop
// left. A failure met while the box is open or once the run has ended (one that every repaint
// raises again) was told with the first: it is passed over.
void reportUnguarded(const std::exception_ptr &failure, const QString &context)
{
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
    } catch (...) {
        what += QStringLiteral("an exception of no known kind");
        if (!passedOver)
            LogFailure(what);
    }
    if (watch)
        watch(what);
    if (passedOver)
        return;
    if (boxCanBeShown()) {
        boxOpen = true;
        try {
            ShowErrorBox(UnguardedFailureMessage(outOfMemory));
        } catch (...) {
            // Where not even the box can be shown, the log has the failure.
        }
        boxOpen = false;
    }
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
                reportUnguarded(failure, eventContext(kind));
            else
                // The log names the window in front and the box is a window: both belong to the
                // window's thread.
                QMetaObject::invokeMethod(
                    this, [failure, kind] { reportUnguarded(failure, eventContext(kind)); }, Qt::QueuedConnection);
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
    int code = 0;
    try {
        code = QApplication::exec();
    } catch (...) {
        // A failure in Qt's own work between events (its handling of a click before the click is an
        // event for a window), which Qt lets out of the loop: the loop is left already.
        looping = false;
        return EndRunByFailure(std::current_exception(), QStringLiteral("the event loop: "));
    }
    looping = false;
    return ended.exchange(false) ? UnguardedFailureExitCode : code;
}

int EndRunByFailure(const std::exception_ptr &failure, const QString &context)
{
    try {
        reportUnguarded(failure, context);
    } catch (...) {
        // Memory too short even to report it: the run ends all the same.
    }
    ended = false;
    return UnguardedFailureExitCode;
}
