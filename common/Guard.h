#pragma once
#include <QString>

#include <exception>
#include <functional>

// Runs one command as a guarded block: any failure inside ends it, what was done before stays
// done, its technical text goes to the log (LogFailure) and `onFailure` reports it to the user
// (the command's own message). Returns false after a failure. A WiringFault (common/WiringFault.h)
// was reported where it was found; any other std::logic_error is reported here as a wiring fault.
// A ToldFailure (common/Errors.h) was logged and shown where it was met: nothing more is.
bool RunGuarded(const std::function<void()> &body, const std::function<void()> &onFailure);

// Logs a failure caught outside a guard, `context` in front: as a guard does, a WiringFault or a
// ToldFailure is not logged twice and any other std::logic_error is reported as a wiring fault.
void LogCaughtFailure(const QString &context, const std::exception &e);

// Runs one command as a guarded block whose failure shows `message`, the Italian text the caller
// composes, through `show` (a plain box, the error box ...). Where the failure is a module of the
// program that cannot be loaded, the message names that module instead of giving the command's own
// advice (ModuleFailureMessage). Returns false after a failure.
bool RunGuardedShowing(const std::function<void()> &body, const QString &message, void (*show)(const QString &));

// Runs a command that has no guard of its own: a failure ends it in the error box, which shows
// `message` as RunGuardedShowing does. Returns false after a failure.
bool RunReportingErrors(const std::function<void()> &body, const QString &message);
