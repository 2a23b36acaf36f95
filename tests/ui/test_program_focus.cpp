// The focus the program gives selects an edit's text as Tab does; a focus given back, and a click,
// leave the caret and the selection where they were.
#include "tests/support/ScriptedPlatform.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

// A window with two edits and an editable box, the first edit focused as the window opens; and
// another window, which takes the focus from it.
struct Windows {
    QWidget window;
    QLineEdit *first = new QLineEdit(QStringLiteral("Rossi Mario"), &window);
    QLineEdit *second = new QLineEdit(QStringLiteral("Via Roma 1"), &window);
    QComboBox *box = new QComboBox(&window);
    QWidget other;

    Windows()
    {
        first->setGeometry(10, 10, 200, 24);
        second->setGeometry(10, 40, 200, 24);
        box->setEditable(true);
        box->addItems({QStringLiteral("MI"), QStringLiteral("RM")});
        box->setGeometry(10, 70, 80, 24);
        window.setGeometry(100, 100, 240, 110);
        other.setGeometry(400, 100, 100, 50);
    }
    // Another window is active while `meanwhile` runs, then closes; the window is active again.
    void awayWhile(const std::function<void()> &meanwhile = {})
    {
        other.show();
        ASSERT_TRUE(WaitActive(&other));
        if (meanwhile)
            meanwhile();
        other.hide();
        ASSERT_TRUE(WaitActive(&window));
    }
};

// What an edit shows of its caret and selection.
struct Caret {
    int position;
    QString selected;
    bool operator==(const Caret &) const = default;
};
Caret caretOf(const QLineEdit *edit) { return {edit->cursorPosition(), edit->selectedText()}; }
void PrintTo(const Caret &c, std::ostream *os) { *os << c.position << " [" << c.selected.toStdString() << "]"; }

QPoint nearTheMiddle(const QLineEdit *edit) { return {edit->width() / 3, edit->height() / 2}; }

} // namespace

// A window opening, shown for the first time or again after it was hidden, and a command moving the
// focus (while its window is active, or while another window is), select the edit's whole text.
TEST(ProgramFocus, TheFocusTheProgramGivesSelectsTheWholeText)
{
    Windows w;
    w.window.show();
    ASSERT_TRUE(WaitActive(&w.window));
    ASSERT_EQ(QApplication::focusWidget(), w.first);
    EXPECT_EQ(w.first->selectedText(), "Rossi Mario") << "the window opening";
    EXPECT_EQ(w.first->cursorPosition(), 0) << "the text shown from its first character";

    w.second->setFocus();
    EXPECT_EQ(w.second->selectedText(), "Via Roma 1") << "a command moving the focus";
    w.box->setFocus();
    EXPECT_EQ(w.box->lineEdit()->selectedText(), "MI") << "into an editable box";

    w.first->setFocus();
    w.first->setCursorPosition(2);
    // Hidden while another window comes, as the launcher does, then shown again.
    w.window.hide();
    w.other.show();
    ASSERT_TRUE(WaitActive(&w.other));
    w.other.hide();
    w.window.show();
    ASSERT_TRUE(WaitActive(&w.window));
    ASSERT_EQ(QApplication::focusWidget(), w.first);
    EXPECT_EQ(w.first->selectedText(), "Rossi Mario") << "the window shown again";

    w.first->setCursorPosition(2);
    w.awayWhile([&] { w.second->setFocus(); });
    ASSERT_EQ(QApplication::focusWidget(), w.second);
    EXPECT_EQ(w.second->selectedText(), "Via Roma 1") << "a command moving the focus while another window is active";
}

// The focus coming back to the edit that had it (another window closed, the window activated again)
// keeps its caret or selection, and so does a click, in the active window or in another one.
TEST(ProgramFocus, AFocusGivenBackOrAClickKeepsTheCaret)
{
    Windows w;
    w.window.show();
    ASSERT_TRUE(WaitActive(&w.window));

    const struct {
        const char *name;
        int start, length;
    } placed[] = {{"a caret", 2, 0}, {"a selection", 1, 3}};
    for (const auto &p : placed) {
        SCOPED_TRACE(p.name);
        w.second->setFocus();
        w.first->setFocus();
        w.first->setSelection(p.start, p.length);
        const Caret before = caretOf(w.first);
        w.awayWhile();
        ASSERT_EQ(QApplication::focusWidget(), w.first);
        EXPECT_EQ(caretOf(w.first), before);
    }

    const int caret = w.second->cursorPositionAt(nearTheMiddle(w.second));
    w.first->setFocus();
    QTest::mouseClick(w.second, Qt::LeftButton, {}, nearTheMiddle(w.second));
    EXPECT_EQ(caretOf(w.second), (Caret{caret, {}})) << "a click";

    w.first->setFocus();
    w.awayWhile([&] { QTest::mouseClick(w.second, Qt::LeftButton, {}, nearTheMiddle(w.second)); });
    ASSERT_EQ(QApplication::focusWidget(), w.second);
    EXPECT_EQ(caretOf(w.second), (Caret{caret, {}})) << "a click into the window while another was active";
}

// Keys typed ahead while a window opens, before it is active, reach the edit the window focuses and
// stay there: the window's activation selects nothing that the next key would replace.
TEST(ProgramFocus, KeysTypedAsAWindowOpensAreKept)
{
    Windows w;
    w.first->clear();
    w.first->setFocus();
    w.window.show();
    ASSERT_FALSE(w.window.isActiveWindow());
    QTest::keyClicks(w.first, "Ro");
    ASSERT_TRUE(WaitActive(&w.window));
    QTest::keyClicks(w.first, "ssi");
    EXPECT_EQ(w.first->text(), "Rossi");
}
