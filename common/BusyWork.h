#pragma once
#include <QtGlobal>

#include <atomic>
#include <exception>
#include <functional>
#include <thread>

class Platform;

// Long work on the window's thread (an archive scanned, a grid filled, an export written) gives a
// sign of life: from the start of the outermost BusyWork to its end the busy cursor shows and the
// user's clicks and keys are ignored, and while the work calls KeepPainting the windows repaint
// themselves at least every PaintIntervalMs. Without an installed platform it does nothing.
class BusyWork {
public:
    BusyWork();
    ~BusyWork();
    BusyWork(const BusyWork &) = delete;
    BusyWork &operator=(const BusyWork &) = delete;
};

// How long long work goes on at most before the windows may repaint: half of the 200 ms after
// which a still window looks hung, so that a pause between two calls of KeepPainting still fits.
inline constexpr qint64 PaintIntervalMs = 100;

// Called often during long work: lets the windows repaint when PaintIntervalMs have passed since
// they last could. Outside a BusyWork of its own thread it does nothing: work done on another
// thread for the window's thread never paints.
void KeepPainting();

// Called just before a step of long work that cannot call KeepPainting (a list of a million lines
// laid out whole): lets the windows repaint now unless they could within the last half interval, so
// that the step starts with them freshly painted. Outside a BusyWork of its own thread it does
// nothing.
void PaintBeforeLongStep();

// Work for the window's thread that runs on a thread of its own, strictly joined. It starts as the
// object is made, so that the window's thread may do something else meanwhile (show a window), and
// `wait` waits for its end; as it ends, the work wakes the window's thread. Where no thread is to be
// had, the work runs in `wait`, on the calling thread.
class BackgroundWork {
public:
    explicit BackgroundWork(std::function<void()> work);
    // Waits, without painting, for a work still running: nothing it uses goes before it.
    ~BackgroundWork();
    BackgroundWork(const BackgroundWork &) = delete;
    BackgroundWork &operator=(const BackgroundWork &) = delete;

    // Waits for the work to end and throws what it threw. Inside a BusyWork of the calling thread,
    // on a platform, the window's thread sleeps meanwhile in the platform's wait (waitWhileBusy),
    // whatever events are queued: the windows repaint as soon as they ask to, a window just shown
    // at once, and every PaintIntervalMs they have their chance to repaint as during any long work
    // (paintWhileBusy). Outside a BusyWork of its own thread, or without a platform, it only waits.
    void wait();

private:
    std::function<void()> work_; // run by `wait` where no thread was to be had
    Platform *platform_;         // woken as the work ends
    std::atomic<bool> over_ = false;
    std::exception_ptr failure_;
    std::thread thread_;
};

// Runs `work`, which may block for long on something outside the program (a disk, a print system),
// on a thread of its own while the window's thread waits for it painting (BackgroundWork). What
// `work` throws is thrown here.
void WorkWhilePainting(const std::function<void()> &work);
