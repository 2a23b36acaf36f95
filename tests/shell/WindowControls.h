#pragma once
// The controls of a window as the shell's checks tell them apart: the panels that hold them, the
// controls, of those what runs a command, and every way in to a command (a button or picture, an
// action of a menu or a key, a key shortcut).
#include "common/ui/Widgets.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGroupBox>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

// What holds controls and shows nothing of its own but a background: a frame (not a label, a list, a
// table or a text area), a plain widget, a group box, what holds a tab widget's pages or a dialog's
// buttons, a field's highlight. Every other widget is a control.
inline bool IsPanel(const QWidget *w)
{
    if (qobject_cast<const QLabel *>(w))
        return false;
    if (qobject_cast<const QAbstractScrollArea *>(w))
        return qobject_cast<const QScrollArea *>(w) != nullptr;
    return qobject_cast<const QFrame *>(w) || qobject_cast<const QGroupBox *>(w) ||
           qobject_cast<const QTabWidget *>(w) || qobject_cast<const QDialogButtonBox *>(w) ||
           qobject_cast<const HighlightRect *>(w) || w->metaObject() == &QWidget::staticMetaObject;
}

// The parts of a control (a code box's edit, a calendar's buttons, a list's rows, a scroll area's
// bars) are that control's: a widget inside anything but a panel, or beside a scroll area's view.
inline bool IsPartOfAControl(const QWidget *w, const QWidget *window)
{
    for (const QWidget *p = w; p && p != window; p = p->parentWidget()) {
        if (p != w && !IsPanel(p))
            return true;
        const auto *area = qobject_cast<const QAbstractScrollArea *>(p->parentWidget());
        if (area && p != area->viewport())
            return true;
    }
    return false;
}

// What runs a command when clicked: a button or a picture command. A check box or a radio button
// chooses; it runs nothing.
inline bool IsCommand(const QWidget *w)
{
    return (qobject_cast<const QAbstractButton *>(w) && !qobject_cast<const QCheckBox *>(w) &&
            !qobject_cast<const QRadioButton *>(w)) ||
           qobject_cast<const ClickLabel *>(w);
}

// Every command of `window`, on every panel, shown or not, in the window's order.
inline QList<QWidget *> CommandsOf(const QWidget *window)
{
    QList<QWidget *> commands;
    for (QWidget *w : window->findChildren<QWidget *>())
        if (w->window() == window && IsCommand(w) && !IsPartOfAControl(w, window))
            commands << w;
    return commands;
}

// Whether an action or a shortcut held by `holder` (the widget it was added to or belongs to) is one
// of `window`'s own: held, through the menus it is on, by the window, a panel, a command (a button's
// menu), a menu bar or a tool bar; not by a control (an edit's clear action, a calendar's month menu).
inline bool HeldByTheWindow(const QWidget *holder, const QWidget *window)
{
    while (qobject_cast<const QMenu *>(holder) && holder->parentWidget())
        holder = holder->parentWidget();
    if (!holder || holder->window() != window)
        return false;
    return holder == window || ((IsPanel(holder) || IsCommand(holder) || qobject_cast<const QMenuBar *>(holder) ||
                                 qobject_cast<const QToolBar *>(holder)) &&
                                !IsPartOfAControl(holder, window));
}

// Every way the user runs a command of `window`: its commands, then every action (an item of a
// menu, a key given to the window) and every key shortcut it holds.
inline QList<QObject *> WaysInOf(const QWidget *window)
{
    QList<QObject *> ways;
    for (QWidget *command : CommandsOf(window))
        ways << command;
    const auto holderOf = [](const QObject *o) {
        while (o && !o->isWidgetType())
            o = o->parent();
        return static_cast<const QWidget *>(o);
    };
    QList<QAction *> actions;
    const auto take = [&](QAction *action, const QWidget *holder) {
        if (!action->isSeparator() && !action->menu() && !actions.contains(action) && HeldByTheWindow(holder, window))
            actions << action;
    };
    for (QAction *action : window->findChildren<QAction *>())
        take(action, holderOf(action->parent()));
    for (QAction *action : window->actions())
        take(action, window);
    for (const QWidget *w : window->findChildren<QWidget *>())
        for (QAction *action : w->actions())
            take(action, w);
    for (QAction *action : actions)
        ways << action;
    for (QShortcut *shortcut : window->findChildren<QShortcut *>())
        if (HeldByTheWindow(holderOf(shortcut->parent()), window))
            ways << shortcut;
    return ways;
}

// Clicks a command, shown or on a panel not shown yet.
inline void Press(QWidget *command)
{
    if (auto *button = qobject_cast<QAbstractButton *>(command))
        button->click();
    else
        QTest::mouseClick(command, Qt::LeftButton);
}

// Runs a way in as the user does: clicks a command, triggers an action, activates a shortcut as its
// key does.
inline void RunWayIn(QObject *way)
{
    if (auto *action = qobject_cast<QAction *>(way)) {
        action->trigger();
    } else if (auto *shortcut = qobject_cast<QShortcut *>(way)) {
        if (shortcut->isEnabled())
            emit shortcut->activated();
    } else {
        Press(static_cast<QWidget *>(way));
    }
}

// A way in by name: a command's or an action's own name, else an action's words or its key, a
// shortcut's key ("Ctrl+P").
inline QString NameOfWayIn(const QObject *way)
{
    if (!way->objectName().isEmpty())
        return way->objectName();
    if (auto *action = qobject_cast<const QAction *>(way))
        return action->shortcut().isEmpty() ? action->text().remove(QLatin1Char('&')) : action->shortcut().toString();
    if (auto *shortcut = qobject_cast<const QShortcut *>(way))
        return shortcut->key().toString();
    return QString::fromLatin1(way->metaObject()->className());
}
