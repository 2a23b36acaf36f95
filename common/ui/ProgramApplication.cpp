#include "common/ui/ProgramApplication.h"

#include "common/Guard.h"
#include "common/Messages.h"
#include "common/Platform.h"

#include <QThread>

#include <exception>
#include <new>
#include <utility>

namespace {

// Whether the error box of an earlier failure is open: a failure met meanwhile (one that every
// repaint raises again) is logged only.
bool boxOpen = false;

UnguardedFailureWatch watch;

// Logs `failure`, an exception that the handler of an event of a `kind` left, and where `tell`, shows
// the user the error box. On the window's thread only.
void reportUnguarded(const std::exception_ptr &failure, const char *kind, bool tell)
{
    const QString context = QStringLiteral("an event of a %1: ").arg(QString::fromLatin1(kind));
    bool outOfMemory = false;
    QString what = context;
    try {
        std::rethrow_exception(failure);
    } catch (const std::bad_alloc &e) {
        outOfMemory = true;
        LogCaughtFailure(context, e);
        what += QString::fromLocal8Bit(e.what());
    } catch (const std::exception &e) {
        LogCaughtFailure(context, e);
        what += QString::fromLocal8Bit(e.what());
    }
    if (watch)
        watch(what);
    if (!tell || boxOpen)
        return;
    boxOpen = true;
    try {
        ShowErrorBox(UnguardedFailureMessage(outOfMemory));
    } catch (const std::exception &) {
        // Where not even the box can be shown, the log has the failure.
    }
    boxOpen = false;
}

} // namespace

UnguardedFailureWatch SetUnguardedFailureWatch(UnguardedFailureWatch installed)
{
    return std::exchange(watch, std::move(installed));
}

ProgramApplication::ProgramApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool ProgramApplication::notify(QObject *receiver, QEvent *event)
{
    const char *kind = receiver ? receiver->metaObject()->className() : "nothing";
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &) {
        const std::exception_ptr failure = std::current_exception();
        try {
            if (QThread::currentThread() == thread())
                reportUnguarded(failure, kind, true);
            else
                // The log names the window in front, which only the window's thread may ask; the
                // work of another thread (the sound) tells the user nothing.
                QMetaObject::invokeMethod(
                    this, [failure, kind] { reportUnguarded(failure, kind, false); }, Qt::QueuedConnection);
        } catch (const std::exception &) {
            // Memory too short even to report it: the work has ended all the same.
        }
    }
    return false;
}
