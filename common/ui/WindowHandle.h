#pragma once
#include <utility>

// The global through which the program reaches the single instance of a window class
// (`frmClienti`, `frmFatture`). The window is an ordinary object, created with its ordinary
// constructor the first time it is used, and kept, with its controls as they are, until the
// program ends (DestroyStartupWindows destroys every instance, in the reverse order of the
// start-up table).
template <class T>
class WindowHandle {
public:
    constexpr WindowHandle() = default;
    WindowHandle(const WindowHandle &) = delete;
    WindowHandle &operator=(const WindowHandle &) = delete;

    // The window, created on first use.
    T *get()
    {
        if (!window_)
            window_ = new T();
        return window_;
    }
    T *operator->() { return get(); }
    T &operator*() { return *get(); }

    // Whether the window has been created; never creates it.
    bool exists() const { return window_ != nullptr; }
    // Destroys the window, when there is one; the next use creates a new one.
    void destroy() { delete std::exchange(window_, nullptr); }
    // Adopts an instance created elsewhere (a test's own window), or forgets it (nullptr)
    // without destroying it.
    WindowHandle &operator=(T *window)
    {
        window_ = window;
        return *this;
    }

private:
    T *window_ = nullptr;
};
