#pragma once
#include "shell/Startup.h"

#include <QWidget>
#include <vector>

// Every window of the start-up table that is a `W`, created (every window of the table is), in the
// order of the table: a check over them takes a window added to the table with no row of its own.
// The windows stay until DestroyStartupWindows.
template <class W>
std::vector<W *> StartupWindowsOf()
{
    CreateEveryStartupWindow();
    std::vector<W *> found;
    for (QWidget *window : ExistingStartupWindows())
        if (auto *w = qobject_cast<W *>(window))
            found.push_back(w);
    return found;
}
