#pragma once
// The ways the focus goes from an edit and comes back to it while the user stays in it: another
// window active for a while (a message, another program) before the next key, and the edit's own
// context menu, whose paste is chosen. Neither is a leaving of the edit for another control of its
// window, so what the edit holds is still as typed when the text comes in at its caret.
#include "tests/support/ScriptedPlatform.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

// The edit's context menu, asked for as a right click asks for it, and its command `command` (Qt's
// own text, translated as the menu shows it) chosen.
inline void ContextMenuCommand(QLineEdit &edit, const char *command)
{
    const QPoint at = edit.rect().center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, edit.mapToGlobal(at));
    QApplication::sendEvent(&edit, &request);
    const std::unique_ptr<QMenu> menu(edit.findChild<QMenu *>());
    ASSERT_NE(menu, nullptr) << "no context menu";
    const QString shown = QCoreApplication::translate("QLineEdit", command);
    for (QAction *action : menu->actions())
        if (action->text().startsWith(shown)) {
            action->trigger();
            return;
        }
    ADD_FAILURE() << "no " << command << " in the context menu";
}

struct FocusAwayAndBack {
    const char *name;
    void (*bring)(QLineEdit *edit, const QString &text); // `text` comes in once the focus is back
};

namespace focus_away_and_back {

inline void anotherWindow(QLineEdit *edit, const QString &text)
{
    QWidget *window = edit->window();
    QWidget other;
    other.setGeometry(window->geometry().right() + 20, window->y(), 100, 50);
    other.show();
    ASSERT_TRUE(WaitActive(&other));
    other.hide();
    ASSERT_TRUE(WaitActive(window));
    QTest::keyClicks(edit, text);
}

inline void menuPaste(QLineEdit *edit, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    ContextMenuCommand(*edit, "&Paste");
}

} // namespace focus_away_and_back

inline const std::vector<FocusAwayAndBack> &FocusAwayAndBackWays()
{
    using namespace focus_away_and_back;
    static const std::vector<FocusAwayAndBack> ways{
        {"another window active meanwhile, then typing", anotherWindow},
        {"the edit's context menu, pasting", menuPaste},
    };
    return ways;
}

// For each way: `edit` emptied and focused, `typed` typed into it, then `brought` in once the focus is
// back. The edit then holds both as typed, one after the other, and `leave` (the user leaving it for
// another control) makes `left` of them.
inline void ExpectTypingKeptWhileTheFocusIsAway(QLineEdit *edit, const QString &typed, const QString &brought,
                                                const std::function<void()> &leave, const QString &left)
{
    for (const FocusAwayAndBack &way : FocusAwayAndBackWays()) {
        SCOPED_TRACE(way.name);
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, typed);
        way.bring(edit, brought);
        EXPECT_EQ(edit->text(), typed + brought);
        leave();
        EXPECT_EQ(edit->text(), left);
    }
}
