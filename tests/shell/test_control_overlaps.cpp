// No control of a window lies over another shown with it: a field added where a card has no room
// covers part of another, a command added to a panel covers a caption, a picture or a line the
// panel shows at times (a search's wait line), and takes the clicks meant for it or hides it; no
// other check sees it.
#include "ShellFixture.h"
#include "WindowControls.h"

#include "animals/Cani.h"
#include "appointments/Scadenzario.h"
#include "common/ui/CardPanel.h"
#include "common/ui/SearchWindow.h"
#include "common/ui/Widgets.h"

#include <QAbstractScrollArea>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <functional>
#include <vector>

namespace {

// Where a control shows something, in the window's frame: an input control or a command, its
// whole place; a label, where it draws its text (a caption placed wider than its words covers
// nothing past them) or its picture. Frames, panels, highlights and backgrounds show nothing of
// their own: they lie behind what they hold, and are no control to lie over.
QRect ShownPlace(const QWidget *w, const QWidget *window)
{
    const QPoint origin = w->mapTo(window, QPoint(0, 0));
    if (IsInputControl(w))
        return QRect(origin, w->size());
    if (const auto *label = qobject_cast<const QLabel *>(w)) {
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
    }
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

// Each pair of controls of `window` there together that overlap, "a / b", in the window's order:
// a command and any control that shows something, or two input controls. Two labels, or a label
// and a picture (a caption on its picture), are decoration laid over each other by design.
QStringList OverlappingControls(QWidget *window)
{
    struct Placed {
        const QWidget *control;
        QString name;
        QRect rect;
    };
    std::vector<Placed> placed;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!WithItsPanel(w, window) || IsPartOfAControl(w, window))
            continue;
        const QRect shown = ShownPlace(w, window);
        if (shown.isEmpty())
            continue;
        placed.push_back(
            {w, w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName(),
             shown});
    }
    QStringList overlaps;
    for (size_t i = 0; i < placed.size(); ++i)
        for (size_t j = i + 1; j < placed.size(); ++j) {
            const QWidget *a = placed[i].control;
            const QWidget *b = placed[j].control;
            const bool counted = IsCommand(a) || IsCommand(b) || (IsInputControl(a) && IsInputControl(b));
            if (counted && placed[i].rect.intersects(placed[j].rect))
                overlaps.append(placed[i].name + QStringLiteral(" / ") + placed[j].name);
        }
    return overlaps;
}

// A panel that holds controls: a frame that is no label and no scrolled view.
bool IsPanel(const QObject *o)
{
    return qobject_cast<const QFrame *>(o) && !qobject_cast<const QLabel *>(o) &&
           !qobject_cast<const QAbstractScrollArea *>(o);
}

// Runs `look` on the window as it opens, then on each of its pages hidden as it opens (a search's
// results, the invoice card's pages of lines): a hidden panel with a place of its own on a panel
// shown, shown in place of the shown panels it lies over, as the window turns its pages. Pages
// laid over each other are never shown together, and never compared.
void ForEachPage(QWidget *window, const std::function<void(const QString &page)> &look)
{
    look(QString());
    for (QFrame *page : window->findChildren<QFrame *>()) {
        if (!IsPanel(page) || page->children().isEmpty() || !page->isHidden() || !WithItsPanel(page, window) ||
            IsPartOfAControl(page, window))
            continue;
        QList<QWidget *> covered;
        for (QObject *o : page->parentWidget()->children()) {
            auto *other = qobject_cast<QWidget *>(o);
            if (IsPanel(other) && other != page && !other->isHidden() &&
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

// What a command may lie over and what it may not, the command at (10, 10) on a shown panel.
TEST(OverlappingControls, ACommandIsNamedWithWhatShowsUnderItAndNotWithDecoration)
{
    struct Under {
        const char *what;
        std::function<void(QWidget *panel)> make;
        QStringList named;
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
        c.make(panel);
        MakeNamed<ClickLabel>(panel, "cmdNuovo")->setGeometry(10, 10, 30, 20);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_EQ(OverlappingControls(&window), c.named);
    }
}

} // namespace
