// No two input controls of a window lie one over the other: a field added where a card has no room
// covers part of another, which takes the clicks meant for it, and no other check sees it.
#include "ShellFixture.h"

#include "animals/Cani.h"
#include "appointments/Scadenzario.h"
#include "common/ui/Widgets.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextEdit>

#include <functional>
#include <vector>

namespace {

// What the user types into, ticks or clicks: edits, code boxes, date edits, text areas, check
// boxes and buttons, and the command tiles and pictures that run a command.
bool IsInputControl(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QPlainTextEdit *>(w) ||
           qobject_cast<const QTextEdit *>(w) || qobject_cast<const QAbstractButton *>(w) ||
           qobject_cast<const ClickLabel *>(w);
}

// The parts of a composite control (a code box's edit, a calendar's buttons) are that control's.
bool IsPartOfAControl(const QWidget *w, const QWidget *window)
{
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (IsInputControl(p) || qobject_cast<const QCalendarWidget *>(p) ||
            qobject_cast<const QAbstractItemView *>(p) || qobject_cast<const QTabBar *>(p))
            return true;
    return false;
}

// Each pair of visible input controls of `window` that overlap, "a / b", in the window's order.
QStringList OverlappingControls(QWidget *window)
{
    struct Placed {
        QString name;
        QRect rect;
    };
    std::vector<Placed> placed;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible() || !IsInputControl(w) || IsPartOfAControl(w, window))
            continue;
        placed.push_back(
            {w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName(),
             QRect(w->mapTo(window, QPoint(0, 0)), w->size())});
    }
    QStringList overlaps;
    for (size_t i = 0; i < placed.size(); ++i)
        for (size_t j = i + 1; j < placed.size(); ++j)
            if (placed[i].rect.intersects(placed[j].rect))
                overlaps.append(placed[i].name + QStringLiteral(" / ") + placed[j].name);
    return overlaps;
}

class ControlOverlaps : public ShellWindows {
protected:
    // The overlaps on the window shown at the design area's size, after `prepare` (a section to
    // bring forward).
    std::string overlapsOn(QWidget *window, const std::function<void()> &prepare = {})
    {
        showInTheDesignArea(window, prepare);
        return OverlappingControls(window).join('\n').toStdString();
    }
};

// Every window of the start-up table, a window added later included, as it opens.
TEST_F(ControlOverlaps, NoTwoInputControlsOfAStartupWindowOverlap)
{
    for (QWidget *window : StartupWindowsOf<QWidget>()) {
        SCOPED_TRACE(window->objectName().toStdString());
        EXPECT_EQ(overlapsOn(window), "");
        window->hide();
    }
}

// The animal card's sections, shown one at a time.
TEST_F(ControlOverlaps, NorOnTheAnimalCardsSections)
{
    TfrmCani *animals = frmCani.get();
    for (const auto &section : AnimalCardSections(animals))
        EXPECT_EQ(overlapsOn(animals, section), "");
}

// The appointment card past its start panel, open on a year.
TEST_F(ControlOverlaps, NorOnTheAppointmentCardOpenOnAYear)
{
    TfrmScadenzario *appointments = frmScadenzario.get();
    EXPECT_EQ(overlapsOn(appointments,
                         [appointments] {
                             appointments->txtAnno->setText("2026");
                             appointments->btnApriClick();
                         }),
              "");
    EXPECT_TRUE(appointments->panContainer->isVisible());
}

// The check itself: two edits one over the other are found, side by side they are not.
TEST(OverlappingControls, FindsTwoEditsOneOverTheOtherAndNotSideBySide)
{
    QWidget window;
    auto *first = MakeNamed<QLineEdit>(&window, QStringLiteral("txtPrimo"));
    first->setGeometry(10, 10, 100, 22);
    auto *second = MakeNamed<QLineEdit>(&window, QStringLiteral("txtSecondo"));
    second->setGeometry(110, 10, 100, 22);
    auto *box = MakeNamed<QComboBox>(&window, QStringLiteral("txtProv"));
    box->setEditable(true);
    box->setGeometry(10, 40, 60, 22);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(OverlappingControls(&window), QStringList());
    second->move(100, 20);
    EXPECT_EQ(OverlappingControls(&window), QStringList{"txtPrimo / txtSecondo"});
}

} // namespace
