#pragma once
#include <QStringList>

#include <functional>
#include <stdexcept>

// A wiring fault is a fault of the program's own making, never of the data or the machine: a field
// without a control, a name that no layout holds, a declaration that contradicts itself, a command
// whose opener was never registered. It is reported one way, by ReportWiringFault: one line in the
// log, then the wiring-fault handler, which stops a debug build and fails the running test in the
// tests' build. Where the code cannot go on after one (a constructor missing a control), it throws
// WiringFault (FailOnWiringFault): every guard (common/Guard.h) knows it as reported already, logs
// nothing more and ends the command with the command's own failure message.
void ReportWiringFault(const QString &what);

// Thrown after a wiring fault has been reported, by FailOnWiringFault only.
class WiringFault : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Reports a wiring fault and throws WiringFault.
[[noreturn]] void FailOnWiringFault(const QString &what);

// What ReportWiringFault does after logging. Without a handler a debug build stops and any other
// build goes on; the tests install one that fails the running test. Returns the previous handler.
using WiringFaultHandler = std::function<void(const QString &what)>;
WiringFaultHandler SetWiringFaultHandler(WiringFaultHandler handler);

// The wiring faults found by work that runs on another thread for the window's thread: they are
// reported on the window's thread, as the log, the handler and what they reach belong to it.
class HeldWiringFaults {
public:
    // Runs `work` on the calling thread with every wiring fault reported there kept here instead
    // (nothing logged, no handler called); what `work` throws is thrown on.
    void hold(const std::function<void()> &work);
    // Reports what was kept (ReportWiringFault), on the calling thread, and forgets it.
    void report();

private:
    QStringList held_;
};
