#include "common/Errors.h"
#include "common/Guard.h"
#include "common/WiringFault.h"
#include "common/Log.h"
#include "common/Platform.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ScriptedPlatform.h"
#include "tests/support/WiringFaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// A guarded command that fails leaves one line in the program folder's log, with the time and the
// technical text; the user sees the command's own message only.
TEST(FailureLog, AFailedCommandLeavesOneLineWithTheTimeAndTheCause)
{
    ScriptedPlatform sp;
    sp.todayValue = QDate(2026, 3, 4);
    sp.timeValue = QTime(9, 5, 7);
    const bool ok = RunGuarded([] { throw IoError("open /srv/Tavoren/Proprietari.pro: Permission denied"); },
                               [] { ShowNotice(NoticeKind::Error, "non riuscito"); });
    EXPECT_FALSE(ok);
    EXPECT_EQ(sp.messages(), QStringList{"non riuscito"});
    EXPECT_EQ(readBytes(sp.file(LogFileName)),
              "2026-03-04 09:05:07  [-]  open /srv/Tavoren/Proprietari.pro: Permission denied\n");
    // A second failure appends; line breaks in a cause stay on its line.
    RunGuarded([] { throw ConversionError("riga 1\nriga 2"); }, nullptr);
    const QList<QByteArray> lines = readBytes(sp.file(LogFileName)).split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[1], "2026-03-04 09:05:07  [-]  riga 1 riga 2");
}

TEST(FailureLog, AFullLogStartsAnewKeepingThePreviousOne)
{
    ScriptedPlatform sp;
    const QByteArray old(LogFileLimit, 'x');
    writeBytes(sp.file(LogFileName), old);
    writeBytes(sp.file(PreviousLogFileName), "older");
    LogFailure("nuova");
    EXPECT_EQ(readBytes(sp.file(PreviousLogFileName)), old);
    EXPECT_TRUE(readBytes(sp.file(LogFileName)).endsWith("nuova\n"));
    EXPECT_LT(readBytes(sp.file(LogFileName)).size(), 100);
}

// A log that cannot be written changes nothing for the user: the command reports as it would.
TEST(FailureLog, ALogThatCannotBeWrittenIsSkipped)
{
    ScriptedPlatform sp;
    ASSERT_TRUE(QDir().mkpath(sp.file(LogFileName))); // a folder stands where the log would be
    const bool ok = RunGuarded([] { throw IoError("disk full"); }, [] { ShowNotice(NoticeKind::Error, "errore"); });
    EXPECT_FALSE(ok);
    EXPECT_EQ(sp.messages(), QStringList{"errore"});
    EXPECT_TRUE(QFileInfo(sp.file(LogFileName)).isDir());
}

// The log is appended only to a file of its own: a second name of an archive standing at its name,
// or a FIFO, is left as it was, never waited on, and the command reports as it would.
TEST(FailureLog, IsAppendedOnlyToAFileOfItsOwn)
{
    const struct {
        const char *what;
        std::function<bool(ScriptedPlatform &)> before;
    } rows[] = {
        {"a second name of an archive",
         [](ScriptedPlatform &sp) {
             return ::link(QFile::encodeName(sp.file("2026.fat")).constData(),
                           QFile::encodeName(sp.file(LogFileName)).constData()) == 0;
         }},
        {"a FIFO",
         [](ScriptedPlatform &sp) { return ::mkfifo(QFile::encodeName(sp.file(LogFileName)).constData(), 0666) == 0; }},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        ScriptedPlatform sp;
        writeBytes(sp.file("2026.fat"), "archivio");
        ASSERT_TRUE(row.before(sp));
        const bool ok = RunGuarded([] { throw IoError("disk full"); }, [] { ShowNotice(NoticeKind::Error, "errore"); });
        EXPECT_FALSE(ok);
        EXPECT_EQ(sp.messages(), QStringList{"errore"});
        EXPECT_EQ(readBytes(sp.file("2026.fat")), "archivio");
        EXPECT_EQ(QDir(sp.folder()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
                  (QStringList{"2026.fat", LogFileName}));
    }
}

// A wiring fault is logged once, where it is found: the guard that ends its command logs nothing
// more and shows the command's own message. A logic_error thrown by a library is one too.
TEST(FailureLog, AWiringFaultIsLoggedOnceWhereItIsFound)
{
    ScriptedPlatform sp;
    ExpectWiringFaults faults;
    EXPECT_FALSE(RunGuarded([] { FailOnWiringFault("no control for field Nome"); },
                            [] { ShowNotice(NoticeKind::Error, "non riuscito"); }));
    EXPECT_EQ(sp.messages(), QStringList{"non riuscito"});
    EXPECT_FALSE(RunGuarded([] { (void)std::vector<int>().at(1); }, nullptr));
    // Reported where nothing is thrown, the command goes on.
    bool finished = false;
    EXPECT_TRUE(RunGuarded(
        [&] {
            ReportWiringFault("no opener registered");
            finished = true;
        },
        nullptr));
    EXPECT_TRUE(finished);

    const QList<QByteArray> lines = readBytes(sp.file(LogFileName)).split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].endsWith("  wiring fault: no control for field Nome")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains("  wiring fault: vector::")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].endsWith("  wiring fault: no opener registered")) << lines[2].toStdString();
    EXPECT_EQ(faults.reported.size(), 3);
}

// The tests' build stops on a wiring fault: it fails the test that meets it, unless the test
// expects one, and a test that expects one fails without it.
TEST(FailureLog, AWiringFaultFailsTheTestThatDoesNotExpectIt)
{
    ScriptedPlatform sp;
    EXPECT_NONFATAL_FAILURE(ReportWiringFault("no control for field Nome"), "wiring fault: no control for field Nome");
    EXPECT_NONFATAL_FAILURE({ const ExpectWiringFaults none; }, "no wiring fault was reported");
}

// A program that never installed its platform says so, one wiring fault a use, and the use throws
// instead of crashing; the log line goes to standard error only, with no program folder to hold it.
TEST(PlatformSeam, WithoutAPlatformEachUseIsOneWiringFault)
{
    Platform *const installed = PlatformInstalled() ? &CurrentPlatform() : nullptr;
    InstallPlatform(nullptr);
    const struct {
        const char *what;
        std::function<void()> use;
    } cases[] = {
        {"CurrentPlatform", [] { (void)CurrentPlatform(); }},
        {"ProgramFolder", [] { (void)ProgramFolder(); }},
        {"Today", [] { (void)Today(); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ExpectWiringFaults faults;
        EXPECT_THROW(c.use(), WiringFault);
        EXPECT_EQ(faults.reported, QStringList{"no platform installed"});
    }
    InstallPlatform(installed);
}
