#include "common/BusyWork.h"

#include "common/Platform.h"

#include <atomic>
#include <chrono>
#include <exception>
#include <future>
#include <system_error>
#include <thread>

namespace {

// Per thread: only the window's thread tells the platform of its work and paints; on a thread that
// works for it in the background, KeepPainting does nothing.
thread_local int depth = 0;
thread_local bool began = false; // whether the outermost work told the platform
thread_local qint64 lastPaint = 0;

} // namespace

BusyWork::BusyWork()
{
    if (depth++ > 0)
        return;
    began = PlatformInstalled();
    if (began) {
        CurrentPlatform().beginBusy();
        lastPaint = CurrentPlatform().clockMs();
    }
}

BusyWork::~BusyWork()
{
    // The work still counts as running while the platform ends it: what the events taken at its
    // end may start is part of it, not a work of its own that would lift the hold.
    if (depth == 1 && began && PlatformInstalled())
        CurrentPlatform().endBusy();
    --depth;
}

namespace {

// Lets the windows repaint when `interval` milliseconds have passed since they last could.
void paintAfter(qint64 interval)
{
    if (depth == 0 || !began || !PlatformInstalled())
        return;
    const qint64 now = CurrentPlatform().clockMs();
    if (now - lastPaint < interval)
        return;
    lastPaint = now;
    CurrentPlatform().paintWhileBusy();
}

} // namespace

void KeepPainting() { paintAfter(PaintIntervalMs); }

void PaintBeforeLongStep() { paintAfter(PaintIntervalMs / 2); }

void WaitPainting(const std::function<bool(std::chrono::milliseconds)> &ended)
{
    constexpr std::chrono::milliseconds interval(PaintIntervalMs);
    // Outside long work of this thread nothing paints: the work is just waited for.
    if (depth == 0 || !began || !PlatformInstalled()) {
        while (!ended(interval)) {
        }
        return;
    }
    Platform &platform = CurrentPlatform();
    // Counted from the windows' last chance before the wait, so that none waits longer for one.
    KeepPainting();
    // A watch on a thread of its own wakes this one when the work ends and whenever an interval
    // passes, for the windows' chance to repaint; in between, this one sleeps in the platform's
    // wait, woken only by what the windows ask for.
    std::atomic<bool> over = false, due = false;
    std::exception_ptr failure;
    std::jthread watch;
    try {
        watch = std::jthread([&] {
            try {
                while (!ended(interval)) {
                    due = true;
                    platform.wakeWhileBusy();
                }
            } catch (...) {
                failure = std::current_exception();
            }
            over = true;
            platform.wakeWhileBusy();
        });
    } catch (const std::system_error &) {
        // No thread to be had: this one watches.
        while (!ended(interval))
            paintAfter(0);
        return;
    }
    while (!over) {
        platform.waitWhileBusy([&] { return over || due; });
        if (due.exchange(false) && !over)
            paintAfter(0);
    }
    watch.join();
    if (failure)
        std::rethrow_exception(failure);
}

void WorkWhilePainting(const std::function<void()> &work)
{
    std::future<void> done;
    try {
        done = std::async(std::launch::async, work);
    } catch (const std::system_error &) {
        work();
        return;
    }
    WaitPainting([&done](std::chrono::milliseconds step) { return done.wait_for(step) == std::future_status::ready; });
    done.get();
}
