#pragma once
#include <QtGlobal>

#include <chrono>
#include <functional>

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

// Waits on the window's thread, inside a BusyWork, for work that runs on another thread: `ended`
// waits at most the time it is given and says whether that work has ended; it is called on a
// thread of its own, which wakes the window's thread as the work ends, and what it throws is thrown
// here. Meanwhile the window's thread sleeps in the platform's wait (waitWhileBusy), where the
// windows repaint as soon as they ask to, a window just shown at once, and every PaintIntervalMs
// the windows have their chance to repaint as during any long work (paintWhileBusy). Outside a
// BusyWork of its own thread, or without a platform, it only waits.
void WaitPainting(const std::function<bool(std::chrono::milliseconds)> &ended);

// Runs `work`, which may block for long on something outside the program (a disk, a print system),
// on a thread of its own, strictly joined, while the window's thread waits for it painting
// (WaitPainting); on the calling thread where no thread is to be had. What `work` throws is thrown
// here.
void WorkWhilePainting(const std::function<void()> &work);
