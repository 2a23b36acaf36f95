// No control of a window lies over another shown with it: a field added where a card has no room
// covers part of another, a command added to a panel covers a caption, a picture, a list, a table or
// a line the panel shows at times (a search's wait line), or lies under a panel made after it, and
// takes the clicks meant for it or hides it; no other check sees it. Every widget that is no panel
// is a control, whatever its kind.
#include "ShellFixture.h"
#include "WindowControls.h"

#include "animals/Cani.h"
#include "appointments/Scadenzario.h"
#include "common/ui/CardPanel.h"
#include "common/ui/SearchWindow.h"
#include "common/ui/Widgets.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTableWidget>

#include <functional>
#include <vector>

namespace {

// Where a control shows something, in the window's frame: a label, where it draws its text (a
// caption placed wider than its words covers nothing past them) or its picture; any other control
// (an edit, a command, a list, a table, a calendar, a tab bar, a slider, a chart), its whole place.
// Panels show nothing of their own: they lie behind what they hold.
QRect ShownPlace(const QWidget *w, const QWidget *window)
{
    const QPoint origin = w->mapTo(window, QPoint(0, 0));
    if (IsPanel(w))
        return {};
    const auto *label = qobject_cast<const QLabel *>(w);
    if (!label || IsCommand(w))
        return QRect(origin, w->size());
    if (!label->text().isEmpty()) {
        const QRect room = label->contentsRect().marginsRemoved(
            QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
        const int wrap = label->wordWrap() ? int(Qt::TextWordWrap) : 0;
        return QFontMetrics(label->font())
            .boundingRect(room, int(label->alignment()) | wrap, label->text())
            .translated(origin);
    }
    if (!label->pixmap().isNull())
        return QRect(origin, w->size());
    return {};
}

// Whether a control is there with the panel that holds it: shown, or hidden with a place of its
// own, as a line the window shows at times (a search's wait line, shown while "Cerca" is held
// down). A control never placed is a value the window keeps out of sight (lblMemory) and is never
// seen. A control on a panel not shown is on another page.
bool WithItsPanel(const QWidget *w, const QWidget *window)
{
    const QWidget *panel = w->parentWidget();
    if (w->window() != window || (panel != window && !panel->isVisibleTo(window)))
        return false;
    return !w->isHidden() || w->testAttribute(Qt::WA_Resized);
}

// Whether `a` is drawn over `b`: below the nearest widget that holds both, what holds `a` comes after
// what holds `b` (a widget stacks what it holds in their order, the last made on top).
bool DrawnOver(const QWidget *a, const QWidget *b)
{
    QList<const QWidget *> underB;
    for (const QWidget *y = b; y; y = y->parentWidget())
        underB << y;
    for (const QWidget *x = a; x->parentWidget(); x = x->parentWidget()) {
        const qsizetype at = underB.indexOf(x->parentWidget());
        if (at <= 0)
            continue;
        const QWidget *y = underB[at - 1];
        const QObjectList &order = x->parentWidget()->children();
        return x != y && order.indexOf(x) > order.indexOf(y);
    }
    return false;
}

// Each pair of controls of `window` there together that overlap, "a / b", in the window's order: a
// command and any control that shows something, or two controls that are no labels; and a panel
// shown over a control it does not hold (a panel made after a command, on top of it). Two labels,
// or a label and a picture (a caption on its picture), are decoration laid over each other by design.
QStringList OverlappingControls(QWidget *window)
{
    struct Placed {
        const QWidget *control;
        QString name;
        QRect rect;
        bool panel;
    };
    const auto isLabel = [](const QWidget *w) { return qobject_cast<const QLabel *>(w) && !IsCommand(w); };
    std::vector<Placed> placed;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!WithItsPanel(w, window) || IsPartOfAControl(w, window))
            continue;
        const bool panel = IsPanel(w);
        const QRect shown = !panel          ? ShownPlace(w, window)
                            : w->isHidden() ? QRect()
                                            : QRect(w->mapTo(window, QPoint(0, 0)), w->size());
        if (shown.isEmpty())
            continue;
        placed.push_back(
            {w, w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName(), shown,
             panel});
    }
    QStringList overlaps;
    for (size_t i = 0; i < placed.size(); ++i)
        for (size_t j = i + 1; j < placed.size(); ++j) {
            const Placed &a = placed[i], &b = placed[j];
            if ((a.panel && b.panel) || !a.rect.intersects(b.rect))
                continue;
            bool counted = false;
            if (a.panel || b.panel) {
                const Placed &panel = a.panel ? a : b, &control = a.panel ? b : a;
                counted = !isLabel(control.control) && DrawnOver(panel.control, control.control);
            } else {
                counted = IsCommand(a.control) || IsCommand(b.control) || (!isLabel(a.control) && !isLabel(b.control));
            }
            if (counted)
                overlaps.append(a.name + QStringLiteral(" / ") + b.name);
        }
    return overlaps;
}

// Runs `look` on the window as it opens, then on each of its pages hidden as it opens (a search's
// results, the invoice card's pages of lines): a hidden panel with a place of its own on a panel
// shown, shown in place of the shown panels it lies over, as the window turns its pages. Pages
// laid over each other are never shown together, and never compared.
void ForEachPage(QWidget *window, const std::function<void(const QString &page)> &look)
{
    look(QString());
    for (QWidget *page : window->findChildren<QWidget *>()) {
        if (!IsPanel(page) || page->children().isEmpty() || !page->isHidden() || !WithItsPanel(page, window) ||
            IsPartOfAControl(page, window))
            continue;
        QList<QWidget *> covered;
        for (QObject *o : page->parentWidget()->children()) {
            auto *other = qobject_cast<QWidget *>(o);
            if (other && IsPanel(other) && other != page && !other->isHidden() &&
                other->geometry().intersects(page->geometry())) {
                other->hide();
                covered << other;
            }
        }
        page->show();
        QCoreApplication::processEvents();
        look(page->objectName());
        page->hide();
        for (QWidget *other : covered)
            other->show();
    }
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

// Every window of the start-up table, a window added later included, as it opens and on each of
// its pages.
TEST_F(ControlOverlaps, NoControlOfAStartupWindowLiesOverAnother)
{
    for (QWidget *window : StartupWindowsOf<QWidget>()) {
        SCOPED_TRACE(window->objectName().toStdString());
        showInTheDesignArea(window);
        ForEachPage(window, [window](const QString &page) {
            EXPECT_EQ(OverlappingControls(window).join('\n').toStdString(), "")
                << (page.isEmpty() ? std::string("as it opens") : "on its page " + page.toStdString());
        });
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

// A command added to a search window's panel over the line it shows while "Cerca" is held down, or
// over the count of its results, is named with that line.
TEST_F(ControlOverlaps, ACommandAddedToASearchWindowIsNamedWithTheLineItCovers)
{
    SearchWindow *search = StartupWindowsOf<SearchWindow>().front();
    showInTheDesignArea(search);
    auto *added = MakeNamed<QPushButton>(search->panAvvio, QStringLiteral("btnAzzera"), QStringLiteral("Azzera"));
    added->setGeometry(search->lblAttendere->geometry().center().x() - 60, 472, 120, 40);
    added->show();
    EXPECT_EQ(OverlappingControls(search), QStringList{"lblAttendere / btnAzzera"});

    added->setParent(search->panContainer);
    added->setGeometry(QRect(search->lblTrovate->geometry().topLeft(), QSize(120, search->lblTrovate->height())));
    added->show();
    QStringList named;
    ForEachPage(search, [&](const QString &page) {
        for (const QString &pair : OverlappingControls(search))
            named << page + QStringLiteral(": ") + pair;
    });
    EXPECT_EQ(named, QStringList{"panContainer: lblTrovate / btnAzzera"});
    delete added;
}

// A control of the given kind over the place of the command that the next test puts at (10, 10).
template <typename Control>
Control *MadeOver(QWidget *panel, const char *name)
{
    auto *made = MakeNamed<Control>(panel, QString::fromLatin1(name));
    made->setGeometry(0, 0, 200, 120);
    return made;
}

// What a command may lie over and what it may not, the command at (10, 10) on a shown panel, made
// after what each case makes there but a panel made after it.
TEST(OverlappingControls, ACommandIsNamedWithWhatShowsUnderItAndNotWithDecoration)
{
    struct Under {
        const char *what;
        std::function<void(QWidget *panel)> make;
        QStringList named;
        bool madeAfterTheCommand = false;
    };
    const auto label = [](QWidget *panel, const char *name, const char *text, const QRect &place) {
        auto *made = MakeNamed<QLabel>(panel, QString::fromLatin1(name), QString::fromLatin1(text));
        made->setGeometry(place);
        return made;
    };
    const std::vector<Under> cases{
        {"an edit",
         [](QWidget *panel) { MakeNamed<QLineEdit>(panel, "txtNote")->setGeometry(0, 10, 100, 22); },
         {"txtNote / cmdNuovo"}},
        {"a caption's words",
         [&](QWidget *panel) { label(panel, "titNote", "Note:", QRect(10, 10, 300, 18)); },
         {"titNote / cmdNuovo"}},
        {"a caption placed wider than its words, past them",
         [&](QWidget *panel) {
             label(panel, "titNote", "Note:", QRect(10, 10, 300, 18))->setAlignment(Qt::AlignRight);
         },
         {}},
        {"a line shown at times",
         [&](QWidget *panel) { label(panel, "lblAttendere", "Attendere...", QRect(10, 10, 300, 18))->hide(); },
         {"lblAttendere / cmdNuovo"}},
        {"a value kept out of sight, never placed",
         [](QWidget *panel) { MakeNamed<QLabel>(panel, "lblMemory", "clienti")->hide(); },
         {}},
        {"a picture",
         [](QWidget *panel) {
             QPixmap picture(40, 40);
             picture.fill(Qt::blue);
             auto *image = MakeNamed<QLabel>(panel, "imgFoto");
             image->setGeometry(0, 0, 40, 40);
             image->setPixmap(picture);
         },
         {"imgFoto / cmdNuovo"}},
        {"a rounded panel behind it",
         [](QWidget *panel) { MakeRoundedPanel(panel, "shpComandi", Qt::white)->setGeometry(0, 0, 200, 100); },
         {}},
        {"the highlight of an edit beside it",
         [](QWidget *panel) {
             auto *edit = MakeNamed<QLineEdit>(panel, "txtNote");
             edit->setGeometry(42, 10, 100, 22);
             AttachFieldHighlight(edit, "effNote")->show();
         },
         {}},
        {"a list of results",
         [](QWidget *panel) { MadeOver<QListWidget>(panel, "lstRisultati")->addItem("Rossi"); },
         {"lstRisultati / cmdNuovo"}},
        {"a table", [](QWidget *panel) { MadeOver<QTableWidget>(panel, "grdRecords"); }, {"grdRecords / cmdNuovo"}},
        {"a calendar",
         [](QWidget *panel) { MadeOver<QCalendarWidget>(panel, "calAppuntamenti"); },
         {"calAppuntamenti / cmdNuovo"}},
        {"a tab bar",
         [](QWidget *panel) {
             auto *tabs = MadeOver<QTabBar>(panel, "tabPagine");
             tabs->addTab("Dati");
             tabs->addTab("Note");
         },
         {"tabPagine / cmdNuovo"}},
        {"a slider", [](QWidget *panel) { MadeOver<QSlider>(panel, "sldZoom"); }, {"sldZoom / cmdNuovo"}},
        {"a progress bar",
         [](QWidget *panel) { MadeOver<QProgressBar>(panel, "prgLettura"); },
         {"prgLettura / cmdNuovo"}},
        {"a panel made after it, on top of it",
         [](QWidget *panel) { MadeOver<QFrame>(panel, "panNote"); },
         {"cmdNuovo / panNote"},
         true},
        {"a plain widget made after it, holding an edit beside it",
         [](QWidget *panel) {
             auto *holder = MadeOver<QWidget>(panel, "panRighe");
             MakeNamed<QLineEdit>(holder, "txtRiga")->setGeometry(50, 10, 100, 22);
         },
         {"cmdNuovo / panRighe"},
         true},
        {"a page not shown",
         [](QWidget *panel) {
             auto *page = MakeNamed<QFrame>(panel, "panRisultati");
             page->setGeometry(0, 0, 300, 100);
             MakeNamed<QLineEdit>(page, "txtTrova")->setGeometry(10, 10, 100, 22);
             page->hide();
         },
         {}},
    };
    for (const Under &c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        window.resize(400, 200);
        auto *panel = MakeNamed<QFrame>(&window, "panAvvio");
        panel->setGeometry(0, 0, 400, 200);
        if (!c.madeAfterTheCommand)
            c.make(panel);
        MakeNamed<ClickLabel>(panel, "cmdNuovo")->setGeometry(10, 10, 30, 20);
        if (c.madeAfterTheCommand)
            c.make(panel);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_EQ(OverlappingControls(&window), c.named);
    }
}

} // namespace
