#pragma once
// A test's own window made the instance that its global hands out (to the pickers, the menus),
// until the end of the scope.
#include "common/ui/WindowHandle.h"

template <class T>
class AdoptedWindow {
public:
    AdoptedWindow(WindowHandle<T> &global, T *window) : global_(global) { global_ = window; }
    ~AdoptedWindow() { global_ = nullptr; }
    AdoptedWindow(const AdoptedWindow &) = delete;
    AdoptedWindow &operator=(const AdoptedWindow &) = delete;

private:
    WindowHandle<T> &global_;
};
