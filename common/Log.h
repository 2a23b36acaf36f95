#pragma once
#include <QDateTime>
#include <QString>

struct stat;

// The program's trace of failures, for whoever looks after the practice's computers: one line per
// failure with the time, the place (the window in front) and the technical text (the file, the
// call, the system's error), written to standard error and to "Tavoren.log" in the program folder,
// so that the trace travels with the backup. Past a size the file starts anew, the previous one
// kept as "Tavoren.1.log". A trace that cannot be written is skipped: logging never fails a command.
extern const QString LogFileName;
extern const QString PreviousLogFileName;
constexpr qint64 LogFileLimit = 512 * 1024;

void LogFailure(const QString &what);
// The same for a failure found after the window that met it has moved on (a sound given up once
// its window has closed): `place` is the caption of that window, whichever is in front now.
void LogFailureAt(const QString &place, const QString &what);

// What the log takes from the program it runs in: InstallPlatform (common/Platform.h) installs the
// platform's, so that the log itself knows no platform.
class LogSite {
public:
    virtual ~LogSite() = default;
    // The date and time a line carries.
    virtual QDateTime now() = 0;
    // The caption of the window the user is working in, the place of a failure; empty when none.
    virtual QString windowInFront() = 0;
    // The folder that holds the log, ending with "/".
    virtual QString folder() = 0;
    // Whether `folder` is that folder as the run found it, the only place where a new log is made.
    virtual bool isStartingFolder(const struct stat &folder) = 0;
};

// The site of the lines logged from now on. Without one (nullptr), a line goes to standard error
// only, with "-" for its time and its place.
void InstallLogSite(LogSite *site);
