#pragma once
#include <QStringList>

#include <functional>
#include <stdexcept>

// A wiring fault is a fault of the program's own making, never of the data or the machine: a field
// without a control, a name that no layout holds, a declaration that contradicts itself, a command
// whose opener was never registered. It is reported one way, by ReportWiringFault: one line in the
// log, then the wiring-fault handler, which stops a debug build and fails the running test in the
// tests' build. Where the code cannot go on after one (a constructor missing a control), it throws
// WiringFault (FailOnWiringFault): every guard knows it as reported already, logs nothing more and
// ends the command with the command's own failure message.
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

// Runs one command as a guarded block: any failure inside ends it, what was done before stays
// done, its technical text goes to the log (LogFailure) and `onFailure` reports it to the user
// (the command's own message). Returns false after a failure. A WiringFault was reported where it
// was found; any other std::logic_error is reported here as a wiring fault.
bool RunGuarded(const std::function<void()> &body, const std::function<void()> &onFailure);

// Logs a failure caught outside a guard, `context` in front: as a guard does, a WiringFault is not
// logged twice and any other std::logic_error is reported as a wiring fault.
void LogCaughtFailure(const QString &context, const std::exception &e);

// Runs one command as a guarded block whose failure shows `message`, the Italian text the caller
// composes, through `show` (a plain box, the error box ...). Where the failure is a module of the
// program that cannot be loaded, the message names that module instead of giving the command's own
// advice (ModuleFailureMessage). Returns false after a failure.
bool RunGuardedShowing(const std::function<void()> &body, const QString &message, void (*show)(const QString &));

// Runs a command that has no guard of its own: a failure ends it in the error box, which shows
// `message` as RunGuardedShowing does. Returns false after a failure.
bool RunReportingErrors(const std::function<void()> &body, const QString &message);
