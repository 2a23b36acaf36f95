#pragma once
// The ways a user's mouse goes into an edit before typing: a click at either end, a second click
// (on an edit that the first click has focused) at the left, in the middle or at the right, a
// double-click at either end (press, release, double-click, release, as the window system sends
// it), and a drag from the right end to the left one.
#include <QLineEdit>
#include <QTest>

#include <vector>

struct MouseWayIn {
    const char *name;
    void (*go)(QLineEdit *edit);
};

namespace mouse_ways_in {

inline QPoint left(const QLineEdit *e) { return {3, e->height() / 2}; }
inline QPoint middle(const QLineEdit *e) { return {e->width() / 2, e->height() / 2}; }
inline QPoint right(const QLineEdit *e) { return {e->width() - 3, e->height() / 2}; }

template <QPoint (*At)(const QLineEdit *)>
void click(QLineEdit *e)
{
    QTest::mouseClick(e, Qt::LeftButton, {}, At(e));
}
template <QPoint (*At)(const QLineEdit *)>
void secondClick(QLineEdit *e)
{
    QTest::mouseClick(e, Qt::LeftButton, {}, At(e));
    QTest::mouseClick(e, Qt::LeftButton, {}, At(e));
}
template <QPoint (*At)(const QLineEdit *)>
void doubleClick(QLineEdit *e)
{
    QTest::mouseClick(e, Qt::LeftButton, {}, At(e));
    QTest::mouseDClick(e, Qt::LeftButton, {}, At(e));
    QTest::mouseRelease(e, Qt::LeftButton, {}, At(e));
}
inline void dragToTheLeft(QLineEdit *e)
{
    QTest::mousePress(e, Qt::LeftButton, {}, right(e));
    QTest::mouseMove(e, middle(e));
    QTest::mouseMove(e, left(e));
    QTest::mouseRelease(e, Qt::LeftButton, {}, left(e));
}

} // namespace mouse_ways_in

inline const std::vector<MouseWayIn> &MouseWaysIn()
{
    using namespace mouse_ways_in;
    static const std::vector<MouseWayIn> ways{
        {"a click at the left", click<left>},
        {"a click at the right", click<right>},
        {"a second click at the left", secondClick<left>},
        {"a second click in the middle", secondClick<middle>},
        {"a second click at the right", secondClick<right>},
        {"a double-click at the left", doubleClick<left>},
        {"a double-click at the right", doubleClick<right>},
        {"a drag from the right end to the left", dragToTheLeft},
    };
    return ways;
}
