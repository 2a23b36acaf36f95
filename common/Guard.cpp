/*
 * Runs a command body under a catch that sorts each std::exception by type: a WiringFault or
 * ToldFailure goes unlogged, any other std::logic_error is reported as a wiring fault, and the
 * rest are logged. After a failure that was not a ToldFailure, the caller's onFailure runs.
 * RunGuardedShowing builds that callback to show a message, naming the module instead when a
 * ModuleLoadError passes through, and RunReportingErrors fixes the display to the error box.
 */
#include "common/Guard.h"

#include "common/Errors.h"
#include "common/Log.h"
#include "common/Messages.h"
#include "common/Platform.h"
#include "common/WiringFault.h"

#include <QString>

#include <exception>
#include <stdexcept>

void LogCaughtFailure(const QString &context, const std::exception &e)
{
    const QString what = QString::fromStdString(e.what());
    if (dynamic_cast<const WiringFault *>(&e) || dynamic_cast<const ToldFailure *>(&e))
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
    } catch (const ToldFailure &) {
        return false;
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
                // Rethrown so the outer guard still logs it and then shows the updated text.
                throw;
            }
        },
        [&] { show(shown); });
}

bool RunReportingErrors(const std::function<void()> &body, const QString &message)
{
    return RunGuardedShowing(body, message, ShowErrorBox);
}
