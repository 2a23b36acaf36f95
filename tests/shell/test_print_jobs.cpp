// The printouts of the start-up table's windows, found by what their commands do, whatever their
// names: every way in to a command of every window (a button or picture clicked, an action of a menu
// or a key triggered, a key shortcut pressed) is run, and those that bring up the print dialog, by
// themselves, through a preview or through a window that prints for them, print. Each job is named
// after the window it belongs to, so that the practice can tell its jobs apart; a printout whose
// archive cannot be read says so with the archive's message, never with the print failure box.
#include "ShellFixture.h"
#include "WindowControls.h"

#include "common/PrintSystem.h"
#include "common/Text.h"
#include "common/ui/report/Printout.h"
#include "common/ui/report/ReportPreview.h"
#include "tests/support/SharedMessages.h"

#include <QAction>
#include <QCalendarWidget>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// Whether `window` only prints or previews for the window that opened it: its jobs are named after
// that window, not after itself (PrintJobName).
bool PrintsForTheWindowThatOpenedIt(const QWidget *window)
{
    return window->parentWidget() && PrintJobName(window, QString()) != TrimText(window->windowTitle());
}

// A way to a printout: a way in of a start-up window and, where it opens a window that prints for it
// (a print window), the way in of that window; each by its place in WaysInOf.
struct PrintPath {
    QWidget *window;
    int way;
    int then = -1;
};

// What a run of a path showed.
struct Outcome {
    bool printDialog = false;
    std::vector<PrintJob> jobs;
    std::vector<PlatformCall> shown; // every message and box
    QString printWindow;             // the window opened that prints for it, if any
    QStringList printWindowWaysIn;
};

// What a run showed, "kind: text" each.
std::string Shown(const Outcome &r)
{
    QStringList shown;
    for (const PlatformCall &call : r.shown)
        shown << call.kind + QStringLiteral(": ") + call.text;
    return shown.join(QStringLiteral(" | ")).toStdString();
}

// A printout found, with what its run showed.
struct Found {
    PrintPath path;
    QString name; // "frmCani.cmdStampa > frmStampaCane.btnStampa", "frmClienti.Ctrl+P"
    Outcome outcome;
};

// The program folder taken away and an empty folder put at its path, as a USB stick pulled under
// the program leaves its mount point: no archive opens there and none is made.
class PulledFolder {
public:
    explicit PulledFolder(const QString &folder)
        : folder_(QDir::cleanPath(folder)), away_(folder_ + QStringLiteral("-staccata"))
    {
        EXPECT_TRUE(QDir().rename(folder_, away_) && QDir().mkdir(folder_)) << folder_.toStdString();
    }
    ~PulledFolder()
    {
        QDir(folder_).removeRecursively();
        QDir().rename(away_, folder_);
    }
    PulledFolder(const PulledFolder &) = delete;
    PulledFolder &operator=(const PulledFolder &) = delete;

private:
    QString folder_;
    QString away_;
};

QString NameOf(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

class PrintWalk : public ShellWindows {
protected:
    // Runs the path's way in on its window shown, every question answered yes and the copies asked
    // "1": a preview prints, a window that prints for it runs its way in `then` (none: it closes), any
    // other window closes. With `pulled`, the program folder is gone meanwhile.
    Outcome run(const PrintPath &path, bool pulled = false)
    {
        Outcome r;
        path.window->show();
        sp.clear();
        sp.jobs.clear();
        sp.inputAnswers = {QStringLiteral("1")};
        const size_t dialogs = sp.printers.size();
        sp.onModal = [&](QWidget *w) {
            if (auto *preview = qobject_cast<ReportPreview *>(w)) {
                preview->actStampa->trigger();
            } else if (PrintsForTheWindowThatOpenedIt(w)) {
                const QList<QObject *> ways = WaysInOf(w);
                r.printWindow = NameOf(w);
                for (const QObject *way : ways)
                    r.printWindowWaysIn << NameOfWayIn(way);
                if (path.then >= 0 && path.then < ways.size())
                    RunWayIn(ways[path.then]);
            }
        };
        {
            std::optional<PulledFolder> away;
            if (pulled)
                away.emplace(sp.folder());
            RunWayIn(WaysInOf(path.window).at(path.way));
        }
        sp.onModal = nullptr;
        path.window->hide();
        r.printDialog = sp.printers.size() > dialogs;
        r.jobs = sp.jobs;
        r.shown = sp.messageCalls();
        return r;
    }

    // Every printout of the start-up windows. A window that prints for the window that opens it is
    // walked through the way in that opens it, never alone.
    std::vector<Found> printouts()
    {
        std::vector<Found> found;
        std::vector<Found> throughPrintWindows;
        std::set<QString> printWindows;
        for (QWidget *window : StartupWindowsOf<QWidget>()) {
            const QList<QObject *> ways = WaysInOf(window);
            for (int i = 0; i < ways.size(); ++i) {
                const QString name = NameOf(window) + '.' + NameOfWayIn(ways[i]);
                const Outcome r = run({window, i});
                if (r.printDialog)
                    found.push_back({{window, i}, name, r});
                if (r.printWindow.isEmpty())
                    continue;
                printWindows.insert(r.printWindow);
                for (int j = 0; j < r.printWindowWaysIn.size(); ++j)
                    throughPrintWindows.push_back(
                        {{window, i, j}, name + " > " + r.printWindow + '.' + r.printWindowWaysIn[j], {}});
            }
        }
        std::erase_if(found, [&](const Found &f) { return printWindows.count(NameOf(f.path.window)); });
        for (Found &f : throughPrintWindows) {
            f.outcome = run(f.path);
            if (f.outcome.printDialog)
                found.push_back(f);
        }
        return found;
    }
};

} // namespace

TEST_F(PrintWalk, EveryPrintoutIsNamedAfterTheWindowItBelongsTo)
{
    std::map<QString, std::set<QString>> windowsByName;
    std::set<QString> throughPrintWindows;
    for (const Found &f : printouts()) {
        SCOPED_TRACE(f.name.toStdString());
        ASSERT_EQ(f.outcome.jobs.size(), 1u) << "one job: " << Shown(f.outcome);
        EXPECT_EQ(f.outcome.jobs[0].title, TrimText(f.path.window->windowTitle()));
        windowsByName[f.outcome.jobs[0].title].insert(NameOf(f.path.window));
        if (f.path.then >= 0)
            throughPrintWindows.insert(NameOf(f.path.window));
    }
    // The walk reached the cards whose print windows print for them.
    for (const char *card : {"frmCani", "frmFatture"})
        EXPECT_TRUE(throughPrintWindows.count(QLatin1String(card))) << card;
    for (const auto &[name, windows] : windowsByName)
        EXPECT_EQ(windows.size(), 1u) << "\"" << name.toStdString() << "\" names the jobs of "
                                      << QStringList(windows.begin(), windows.end()).join(", ").toStdString();
}

// Run again with the program folder gone, every printout either prints what it holds without its
// archive or shows the archive's message: a printout of a selection reads its archive under the
// guard of that message before it prints, never inside the print, whose failure is the print
// failure box.
TEST_F(PrintWalk, APrintoutWhoseArchiveCannotBeReadShowsTheArchivesMessage)
{
    for (const Found &f : printouts()) {
        SCOPED_TRACE(f.name.toStdString());
        const Outcome r = run(f.path, true);
        const bool printed = r.jobs.size() == 1;
        const bool toldTheArchive = std::any_of(r.shown.begin(), r.shown.end(), [](const PlatformCall &call) {
            return call.text == SharedMessage::ArchiveAccess;
        });
        const bool errorBox = std::any_of(r.shown.begin(), r.shown.end(),
                                          [](const PlatformCall &call) { return call.kind == "errorbox"; });
        EXPECT_TRUE((printed || toldTheArchive) && !errorBox)
            << "its archive unreadable, it " << (printed ? "printed and showed: " : "showed: ") << Shown(r);
    }
}

// The walk's ways in to a window's commands: its buttons and pictures, the items of its menus (a menu
// bar's, a popup's) and the keys given to it (an action, a shortcut), in that order; never a control's
// own (an edit's clear action, a calendar's month menu).
TEST(WaysIn, AreAWindowsCommandsActionsAndShortcutsButNoControlsOwn)
{
    QWidget window;
    MakeNamed<QPushButton>(&window, QStringLiteral("btnStampa"), QStringLiteral("Stampa"));
    (new QMenuBar(&window))->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("Stampa &elenco"));
    auto *menu = new QMenu(&window);
    menu->addAction(QStringLiteral("&Esporta"));
    menu->addSeparator();
    auto *print = new QAction(QStringLiteral("Stampa"), &window);
    print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    window.addAction(print);
    new QShortcut(QKeySequence(Qt::Key_F5), &window);
    MakeNamed<QLineEdit>(&window, QStringLiteral("txtNote"))->setClearButtonEnabled(true);
    MakeNamed<QCalendarWidget>(&window, QStringLiteral("calGiorno"));
    QStringList named;
    for (const QObject *way : WaysInOf(&window))
        named << NameOfWayIn(way);
    EXPECT_EQ(named, (QStringList{"btnStampa", "Stampa elenco", "Esporta", "Ctrl+P", "F5"}));
}
