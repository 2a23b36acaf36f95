#pragma once
// Input as the window system hands it over: queued, and delivered only when the event loop next
// takes the window system's events, as a user's clicks and keys made during long work are.
#include <QPoint>
#include <QString>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

using QueuedDelivery = QWindowSystemInterface::AsynchronousDelivery;

// A press and a release of the left button at the centre of `w` (or at `at`, in its coordinates),
// with the window system's timestamps `pressedAt` and `releasedAt` where given (0: its own clock).
inline void QueueClick(QWidget *w, ulong pressedAt = 0, ulong releasedAt = 0, QPoint at = {})
{
    const QPoint local = at.isNull() ? w->rect().center() : at;
    QWindow *window = w->window()->windowHandle();
    const QPointF inWindow = w->mapTo(w->window(), local);
    const QPointF global = w->mapToGlobal(local);
    const auto send = [&](ulong timestamp, Qt::MouseButtons buttons, QEvent::Type type) {
        if (timestamp)
            QWindowSystemInterface::handleMouseEvent<QueuedDelivery>(window, timestamp, inWindow, global, buttons,
                                                                     Qt::LeftButton, type);
        else
            QWindowSystemInterface::handleMouseEvent<QueuedDelivery>(window, inWindow, global, buttons, Qt::LeftButton,
                                                                     type);
    };
    send(pressedAt, Qt::LeftButton, QEvent::MouseButtonPress);
    send(releasedAt, Qt::NoButton, QEvent::MouseButtonRelease);
}

// A key pressed and released in the window of `w`, which gives it to its focused control.
inline void QueueKey(QWidget *w, int key, const QString &text = {})
{
    QWindow *window = w->window()->windowHandle();
    QWindowSystemInterface::handleKeyEvent<QueuedDelivery>(window, QEvent::KeyPress, key, Qt::NoModifier, text);
    QWindowSystemInterface::handleKeyEvent<QueuedDelivery>(window, QEvent::KeyRelease, key, Qt::NoModifier, text);
}

// Letters typed, each a key pressed and released.
inline void QueueText(QWidget *w, const QString &letters)
{
    for (const QChar c : letters)
        QueueKey(w, Qt::Key_A + (c.toUpper().unicode() - 'A'), QString(c));
}

// The window system's close button of the window of `w`.
inline void QueueCloseRequest(QWidget *w)
{
    QWindowSystemInterface::handleCloseEvent<QueuedDelivery>(w->window()->windowHandle());
}
