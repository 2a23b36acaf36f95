#include "common/BusyWork.h"

#include "common/Platform.h"

#include <chrono>
#include <system_error>
#include <utility>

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

BackgroundWork::BackgroundWork(std::function<void()> work)
    : work_(std::move(work)), platform_(PlatformInstalled() ? &CurrentPlatform() : nullptr)
{
    try {
        thread_ = std::thread([this] {
            try {
                work_();
            } catch (...) {
                failure_ = std::current_exception();
            }
            over_ = true;
            if (platform_)
                platform_->wakeWhileBusy();
        });
    } catch (const std::system_error &) {
        // No thread to be had: the work runs in wait().
    }
}

BackgroundWork::~BackgroundWork()
{
    if (thread_.joinable())
        thread_.join();
}

void BackgroundWork::wait()
{
    if (!thread_.joinable()) {
        if (const std::function<void()> work = std::exchange(work_, nullptr))
            work();
        return;
    }
    // Outside long work of this thread nothing paints: the work is just waited for.
    if (depth > 0 && began && platform_) {
        // Counted from the windows' last chance before the wait, so that none waits longer for one.
        KeepPainting();
        // Woken by the work's end, by what the windows ask for, and at each interval for the
        // windows' chance to repaint.
        while (!platform_->waitWhileBusy([this] { return over_.load(); }, std::chrono::milliseconds(PaintIntervalMs)))
            paintAfter(0);
    }
    thread_.join();
    work_ = nullptr;
    if (failure_)
        std::rethrow_exception(failure_);
}

void WorkWhilePainting(const std::function<void()> &work)
{
    BackgroundWork background(work);
    background.wait();
}
