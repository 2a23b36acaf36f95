#include "common/BusyWork.h"

#include "common/Platform.h"

namespace {

int depth = 0;
bool began = false; // whether the outermost work told the platform
qint64 lastPaint = 0;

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

void KeepPainting()
{
    if (depth == 0 || !began || !PlatformInstalled())
        return;
    const qint64 now = CurrentPlatform().clockMs();
    if (now - lastPaint < PaintIntervalMs)
        return;
    lastPaint = now;
    CurrentPlatform().paintWhileBusy();
}
