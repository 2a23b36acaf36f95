// The core on its own: linked whole into a program with Qt Core alone, so that any use of a GUI
// module (or of a layer above the core) fails the link, and run without a platform, the log taking
// what it needs from a site of the test's own.
#include "common/Log.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// The shared objects mapped into this process.
QByteArray mappedFiles()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

// A site in a temporary folder, at a fixed time, naming `window` as the window in front; the folder
// is the one the run started in unless told otherwise.
class FixedSite : public LogSite {
public:
    QDateTime now() override { return QDateTime(QDate(2026, 3, 4), QTime(9, 5, 7)); }
    QString windowInFront() override { return window; }
    QString folder() override { return dir.path() + '/'; }
    bool isStartingFolder(const struct stat &) override { return starting; }

    QTemporaryDir dir;
    QString window;
    bool starting = true;
};

QByteArray logOf(FixedSite &site)
{
    QFile log(site.folder() + LogFileName);
    return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
}

} // namespace

TEST(CoreAlone, LoadsNoGuiModule)
{
    const QByteArray maps = mappedFiles();
    ASSERT_TRUE(maps.contains("libQt6Core")) << "the process's mapped files are read";
    for (const char *module : {"libQt6Gui", "libQt6Widgets", "libQt6PrintSupport", "libQt6Multimedia"})
        EXPECT_FALSE(maps.contains(module)) << module;
}

// Each line takes its time, its place and its folder from the site installed; a site whose window
// in front has no caption gives "-", and a new log is made only in the folder the run started in.
TEST(CoreAlone, TheLogTakesWhatItNeedsFromItsSite)
{
    const struct {
        const char *what;
        QString window;
        bool starting;
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {"a window in front",
         QStringLiteral("Scheda cliente"),
         true,
         {},
         "2026-03-04 09:05:07  [Scheda cliente]  cannot read 2026.fat\n"},
        {"no caption", QStringLiteral("  "), true, {}, "2026-03-04 09:05:07  [-]  cannot read 2026.fat\n"},
        {"another folder at the program folder's path, no log there", {}, false, {}, {}},
        {"another folder at the program folder's path, a log there",
         {},
         false,
         "older\n",
         "older\n2026-03-04 09:05:07  [-]  cannot read 2026.fat\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        FixedSite site;
        site.window = c.window;
        site.starting = c.starting;
        if (!c.before.isEmpty()) {
            QFile log(site.folder() + LogFileName);
            ASSERT_TRUE(log.open(QIODevice::WriteOnly));
            log.write(c.before);
        }
        InstallLogSite(&site);
        LogFailure(QStringLiteral("cannot read 2026.fat"));
        InstallLogSite(nullptr);
        EXPECT_EQ(logOf(site), c.after);
        EXPECT_EQ(QFile::exists(site.folder() + LogFileName), !c.after.isEmpty());
    }

    // Without a site the line goes to standard error only.
    FixedSite unused;
    LogFailure(QStringLiteral("cannot read 2026.fat"));
    EXPECT_TRUE(QDir(unused.folder()).isEmpty());
}
