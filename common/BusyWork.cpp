#include "common/BusyWork.h"

#include "common/Platform.h"

#include <chrono>
#include <future>
#include <system_error>

namespace {

// Per thread: only the window's thread tells the platform of its work and paints; on a thread that
// works for it in the background, KeepPainting does nothing.
thread_local int depth = 0;
thread_local bool began = false; // whether the outermost work told the platform
thread_local qint64 lastPaint = 0;

// How long the window's thread waits for work on another thread before it lets the windows paint.
constexpr std::chrono::milliseconds WaitStep(1);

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
    while (!ended(WaitStep))
        if (depth > 0 && began && PlatformInstalled())
            CurrentPlatform().paintWhileBusy();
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
