#include "common/WiringFault.h"

#include "common/Log.h"

#include <QString>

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
