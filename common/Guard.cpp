#include "common/Guard.h"

#include "common/Errors.h"
#include "common/Log.h"
#include "common/Messages.h"
#include "common/Platform.h"

#include <QString>

#include <exception>
#include <stdexcept>
#include <utility>

namespace {

WiringFaultHandler &wiringFaultHandler()
{
    static WiringFaultHandler handler;
    return handler;
}

// Where the wiring faults found on this thread are kept; none: they are reported.
thread_local QStringList *heldFaults = nullptr;

} // namespace

WiringFaultHandler SetWiringFaultHandler(WiringFaultHandler handler)
{
    return std::exchange(wiringFaultHandler(), std::move(handler));
}

void ReportWiringFault(const QString &what)
{
    if (heldFaults) {
        heldFaults->append(what);
        return;
    }
    LogFailure(QStringLiteral("wiring fault: ") + what);
    if (const WiringFaultHandler &handler = wiringFaultHandler()) {
        handler(what);
        return;
    }
#ifndef NDEBUG
    // A fault of the program's own making: a debug build stops here, where it shows.
    qFatal("wiring fault: %s", qUtf8Printable(what));
#endif
}

void HeldWiringFaults::hold(const std::function<void()> &work)
{
    struct Holding {
        QStringList *previous;
        explicit Holding(QStringList *held) : previous(std::exchange(heldFaults, held)) {}
        ~Holding() { heldFaults = previous; }
    } holding(&held_);
    work();
}

void HeldWiringFaults::report()
{
    for (const QString &what : std::exchange(held_, {}))
        ReportWiringFault(what);
}

void FailOnWiringFault(const QString &what)
{
    ReportWiringFault(what);
    throw WiringFault(what.toStdString());
}

void LogCaughtFailure(const QString &context, const std::exception &e)
{
    const QString what = QString::fromStdString(e.what());
    if (dynamic_cast<const WiringFault *>(&e))
        return; // reported where it was found
    if (dynamic_cast<const std::logic_error *>(&e))
        ReportWiringFault(context + what);
    else if (dynamic_cast<const TavorenError *>(&e))
        LogFailure(context + what);
    else
        LogFailure(context + QStringLiteral("unexpected failure: ") + what);
}

bool RunGuarded(const std::function<void()> &body, const std::function<void()> &onFailure)
{
    try {
        body();
        return true;
    } catch (const std::exception &e) {
        LogCaughtFailure(QString(), e);
    }
    if (onFailure)
        onFailure();
    return false;
}

bool RunGuardedShowing(const std::function<void()> &body, const QString &message, void (*show)(const QString &))
{
    QString shown = message;
    return RunGuarded(
        [&] {
            try {
                body();
            } catch (const ModuleLoadError &e) {
                shown = ModuleFailureMessage(message, QString::fromStdString(e.moduleFile()));
                throw;
            }
        },
        [&] { show(shown); });
}

bool RunReportingErrors(const std::function<void()> &body, const QString &message)
{
    return RunGuardedShowing(body, message, ShowErrorBox);
}
