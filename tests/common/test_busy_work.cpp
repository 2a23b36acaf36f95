// The sign of life of long work: the busy cursor once per command, and repaints paced by the
// platform's clock (a scripted clock that moves on at each reading, not the time). The wait for
// work on another thread.
#include "common/ArchiveSearch.h"
#include "common/BusyWork.h"
#include "common/Errors.h"
#include "common/Record.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// The longest stretch of scripted time in which the windows could not repaint: from the start of
// the work to the first repaint, between two, and from the last to the end (`end`).
qint64 longestStill(const std::vector<qint64> &paints, qint64 start, qint64 end)
{
    qint64 longest = 0, last = start;
    for (qint64 at : paints) {
        longest = std::max(longest, at - last);
        last = at;
    }
    return std::max(longest, end - last);
}

} // namespace

TEST(BusyWork, TheOutermostWorkShowsTheBusyCursorOnce)
{
    ScriptedPlatform sp;
    {
        const BusyWork command;
        {
            const BusyWork scan;
            EXPECT_TRUE(sp.busy());
        }
        EXPECT_EQ(sp.busyLog, QStringList{"busy"});
        EXPECT_TRUE(sp.busy());
    }
    EXPECT_EQ(sp.busyLog, (QStringList{"busy", "idle"}));
    EXPECT_FALSE(sp.busy());

    // Outside long work nothing repaints and the clock is not even read.
    sp.clockStepMs = 1000;
    KeepPainting();
    EXPECT_TRUE(sp.paintTimes.empty());
    EXPECT_EQ(sp.clockValue, 0);
}

TEST(BusyWork, TheWindowsRepaintWhenTheIntervalHasPassed)
{
    ScriptedPlatform sp;
    sp.clockStepMs = 30;
    {
        const BusyWork work;
        for (int i = 0; i < 40; ++i)
            KeepPainting();
    }
    // Readings at 0 (the start), 30, 60 ... : a repaint at the first reading 100 ms after the last.
    EXPECT_EQ(sp.paintTimes, (std::vector<qint64>{120, 240, 360, 480, 600, 720, 840, 960, 1080, 1200}));
}

TEST(BusyWork, BeforeALongStepTheWindowsRepaintUnlessTheyJustCould)
{
    ScriptedPlatform sp;
    sp.clockStepMs = 10;
    PaintBeforeLongStep(); // outside long work: nothing
    EXPECT_TRUE(sp.paintTimes.empty());
    {
        const BusyWork work;   // reads 0
        PaintBeforeLongStep(); // 10: too soon after the start
        sp.clockValue = 50;
        PaintBeforeLongStep(); // 50: half an interval
        PaintBeforeLongStep(); // 60: just repainted
        for (int i = 0; i < 9; ++i)
            KeepPainting(); // 70 ... 150: the interval counts from the repaint at 50
    }
    EXPECT_EQ(sp.paintTimes, (std::vector<qint64>{50, 150}));
}

TEST(BusyWork, AScanRepaintsThroughoutAndEndsIdleAlsoOnFailure)
{
    ScriptedPlatform sp;
    const RecordLayout layout{{"Nome", 20}};
    std::vector<Record> records;
    for (int i = 0; i < 3000; ++i) {
        Record r(layout);
        r.setText("Nome", QString::number(i));
        records.push_back(r);
    }
    writeBytes(sp.file("Prova.dat"), ArchiveBytes(records));

    // A scripted millisecond per record, read in blocks of 100 records.
    sp.clockStepMs = 1;
    int seen = 0;
    ScanArchive(
        sp.file("Prova.dat"), layout, [&](const Record &, int) { ++seen; }, 100 * layout.recordSize());
    EXPECT_EQ(seen, 3000);
    EXPECT_EQ(sp.busyLog, (QStringList{"busy", "idle"}));
    EXPECT_GE(sp.paintTimes.size(), 25u);
    EXPECT_LE(longestStill(sp.paintTimes, 0, sp.clockValue), 200);

    // A failure in the middle still ends the work.
    sp.clear();
    EXPECT_THROW(ScanArchive(sp.file("Prova.dat"), layout,
                             [&](const Record &, int number) {
                                 if (number == 500)
                                     throw std::runtime_error("stop");
                             }),
                 std::runtime_error);
    EXPECT_EQ(sp.busyLog, (QStringList{"busy", "idle"}));
}

namespace {

// Waits until `reached` holds, or ten seconds have passed.
void waitUntil(const std::function<bool()> &reached)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!reached() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

} // namespace

// Inside long work the window's thread sleeps in the platform's wait until the work on another
// thread ends, with one chance to repaint for each interval the work goes on and none once it has
// ended. Here the intervals pass when the work says: it lets each pass and waits for its chance.
TEST(BackgroundWork, GivesTheWindowsAChanceEachIntervalAndEndsWithTheWork)
{
    ScriptedPlatform sp;
    sp.scriptedWaitIntervals = true;
    for (const int intervals : {0, 1, 3}) {
        SCOPED_TRACE(intervals);
        sp.clear();
        {
            const BusyWork work;
            WorkWhilePainting([&] {
                for (int passed = 1; passed <= intervals; ++passed) {
                    sp.passWaitInterval();
                    waitUntil([&] { return sp.paintCount >= passed; });
                }
            });
            EXPECT_EQ(sp.paintCount, intervals);
            EXPECT_TRUE(sp.busy());
        }
        EXPECT_EQ(sp.waitTimeouts, std::vector(size_t(intervals + 1), std::chrono::milliseconds(PaintIntervalMs)));
        EXPECT_EQ(sp.busyLog, (QStringList{"busy", "idle"}));
    }
}

// Outside long work of its own thread, or without a platform, a wait only waits and nothing
// repaints. In every case what the work throws reaches the waiter.
TEST(BackgroundWork, WithoutLongWorkOrAPlatformOnlyWaitsAndAFailureReachesTheWaiter)
{
    const struct {
        const char *what;
        bool platform;
        bool longWork;
    } cases[] = {
        {"long work without a platform", false, true},
        {"a platform outside long work", true, false},
        {"long work on a platform", true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<ScriptedPlatform> sp;
        if (c.platform)
            sp.emplace();
        std::optional<BusyWork> work;
        if (c.longWork)
            work.emplace();
        bool ran = false;
        WorkWhilePainting([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            ran = true;
        });
        EXPECT_TRUE(ran);
        if (sp && !c.longWork) {
            EXPECT_EQ(sp->paintCount, 0);
            EXPECT_TRUE(sp->waitTimeouts.empty()) << "no platform wait outside long work";
        }
        EXPECT_THROW(WorkWhilePainting([] { throw IoError("cannot read 2026.fat"); }), IoError);
        EXPECT_THROW(WorkWhilePainting([] { throw std::runtime_error("no answer"); }), std::runtime_error);
    }
}
