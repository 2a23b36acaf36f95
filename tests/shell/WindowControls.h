#pragma once
// The controls of a window as the shell's checks tell them apart: what the user types into, ticks or
// clicks, and of those what runs a command.
#include "common/ui/Widgets.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>

// What the user types into, ticks or clicks: edits, code boxes, date edits, text areas, check
// boxes and buttons, and the command tiles and pictures that run a command.
inline bool IsInputControl(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QPlainTextEdit *>(w) ||
           qobject_cast<const QTextEdit *>(w) || qobject_cast<const QAbstractButton *>(w) ||
           qobject_cast<const ClickLabel *>(w);
}

// The parts of a composite control (a code box's edit, a calendar's buttons) are that control's.
inline bool IsPartOfAControl(const QWidget *w, const QWidget *window)
{
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (IsInputControl(p) || qobject_cast<const QCalendarWidget *>(p) ||
            qobject_cast<const QAbstractItemView *>(p) || qobject_cast<const QTabBar *>(p))
            return true;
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

// Clicks a command, shown or on a panel not shown yet.
inline void Press(QWidget *command)
{
    if (auto *button = qobject_cast<QAbstractButton *>(command))
        button->click();
    else
        QTest::mouseClick(command, Qt::LeftButton);
}
