// The program's platform during long work: the busy cursor, the user's clicks, keys and close
// requests held off, the windows still painting with no timer running, and a dialog shown
// meanwhile taking its input as usual. Its print dialog, told the document's pages, and its print
// system without the module that speaks to it.
#include "common/BusyWork.h"
#include "common/Guard.h"
#include "common/Log.h"
#include "common/Messages.h"
#include "common/report/ReportTemplate.h"
#include "common/ui/ProgramModule.h"
#include "common/ui/QtPlatform.h"
#include "common/ui/Widgets.h"
#include "common/ui/report/ReportOutput.h"
#include "tests/support/FileBytes.h"
#include "tests/support/NotRegularFiles.h"
#include "tests/support/ScriptedPlatform.h"
#include "tests/support/SharedMessages.h"
#include "tests/ui/WindowSystemInput.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

namespace {

// Counts the paint events of the widgets it watches.
class PaintCount : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// The Qt platform with a steady clock that the test moves on.
class ClockedQtPlatform : public QtPlatform {
public:
    qint64 clockMs() override { return clock; }
    qint64 clock = 0;
};

// A window with a button and an edit, on the Qt platform for the length of a test.
class QtPlatformDuringWork : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallPlatform(&qt);
        auto *layout = new QVBoxLayout(&window);
        button = new QPushButton(QStringLiteral("Cerca"), &window);
        edit = new QLineEdit(&window);
        layout->addWidget(button);
        layout->addWidget(edit);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        window.installEventFilter(&painted);
        edit->installEventFilter(&painted);
        window.show();
        ASSERT_TRUE(WaitActive(&window));
        edit->setFocus();
    }
    void TearDown() override { InstallPlatform(nullptr); }

    // What the user does: a click on the button, "abc" typed, the window's close button.
    void userActs()
    {
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::keyClicks(edit, QStringLiteral("abc"));
        QCloseEvent close;
        QSpontaneKeyEvent::setSpontaneous(&close);
        QApplication::sendEvent(&window, &close);
    }

    ScriptedPlatform folder; // a program folder of its own; the Qt platform replaces it
    ClockedQtPlatform qt;
    QWidget window;
    QPushButton *button = nullptr;
    QLineEdit *edit = nullptr;
    PaintCount painted;
    int clicks = 0;
};

} // namespace

TEST_F(QtPlatformDuringWork, InputIsIgnoredWhileTheWindowsStillPaint)
{
    QTimer timer;
    timer.setSingleShot(true);
    int fired = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++fired; });
    {
        const BusyWork work;
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        userActs();
        EXPECT_EQ(clicks, 0);
        EXPECT_EQ(edit->text(), QString());
        EXPECT_TRUE(window.isVisible());

        timer.start(0);
        const int before = painted.paints;
        window.update();
        CurrentPlatform().paintWhileBusy();
        EXPECT_GT(painted.paints, before);
        EXPECT_EQ(fired, 0) << "no timer runs while the windows repaint";
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(clicks, 0) << "the input of the work is dropped, not put off";
    EXPECT_EQ(edit->text(), QString());

    // Once the work is over, everything goes through again.
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::keyClicks(edit, QStringLiteral("abc"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(edit->text(), "abc");
    QTest::qWait(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(QtPlatformDuringWork, ARepaintAskedForWhileTheWindowsRepaintLandsInTheSameRepaint)
{
    // What the windows' repaint takes may itself ask for a repaint: the window system's news that
    // the window lost the keyboard, a queued signal. The repaint comes within the same call of
    // KeepPainting, not one interval later; the input taken meanwhile is still dropped.
    struct Case {
        const char *name;
        std::function<void(QWidget *, int)> ask; // the window, and the pass
    };
    const Case cases[] = {
        {"a queued signal",
         [](QWidget *w, int) {
             QMetaObject::invokeMethod(
                 w, [w] { w->update(); }, Qt::QueuedConnection);
         }},
        {"the window deactivated, then activated again",
         [](QWidget *w, int pass) {
             QWindowSystemInterface::handleWindowActivated<QueuedDelivery>(pass == 0 ? nullptr : w->windowHandle());
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        window.activateWindow();
        ASSERT_TRUE(WaitActive(&window));
        QCoreApplication::processEvents();
        {
            const BusyWork work;
            // Twice: a second request while the first is pending must not wait either.
            for (int pass = 0; pass < 2; ++pass) {
                const int before = painted.paints;
                c.ask(&window, pass);
                QueueClick(button);
                QueueText(edit, QStringLiteral("x"));
                qt.clock += PaintIntervalMs;
                KeepPainting();
                EXPECT_GT(painted.paints, before) << "pass " << pass;
            }
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(clicks, 0);
        EXPECT_EQ(edit->text(), QString());
    }
}

TEST_F(QtPlatformDuringWork, InputWaitingInTheWindowSystemWhenTheWorkEndsIsDropped)
{
    // The clicks, keys and close requests of the work still wait in the window system's queue when
    // it ends, whether or not the windows repainted meanwhile (a repaint takes no input).
    for (const bool repainted : {false, true}) {
        SCOPED_TRACE(repainted ? "repainted during the work" : "no repaint during the work");
        {
            const BusyWork work;
            QueueClick(button);
            QueueText(edit, QStringLiteral("abc"));
            QueueCloseRequest(&window);
            if (repainted)
                CurrentPlatform().paintWhileBusy();
        }
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(clicks, 0);
        EXPECT_EQ(edit->text(), QString());
        EXPECT_TRUE(window.isVisible());
    }

    // Input that comes after the work goes through.
    QueueText(edit, QStringLiteral("abc"));
    QueueClick(button);
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(edit->text(), "abc");
}

TEST_F(QtPlatformDuringWork, AWaitForWorkOnAnotherThreadPaintsAsTheWindowsAskAndTakesNoInput)
{
    // The chances that long work gives every interval do nothing here: what paints is the wait.
    class WaitOnly : public ClockedQtPlatform {
    public:
        void paintWhileBusy() override {}
    } waitOnly;
    InstallPlatform(&waitOnly);
    // Tells the working thread that the window has painted.
    class PaintSeen : public QObject {
    public:
        std::atomic<bool> seen = false;

    protected:
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint)
                seen = true;
            return false;
        }
    } paint;
    window.installEventFilter(&paint);
    {
        const BusyWork work;
        QueueClick(button);
        QueueText(edit, QStringLiteral("abc"));
        // The work asks the window to repaint, as a queued signal would, and ends once it has (or
        // ten seconds have passed).
        WorkWhilePainting([&] {
            QMetaObject::invokeMethod(
                &window, [this] { window.update(); }, Qt::QueuedConnection);
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!paint.seen && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
        EXPECT_TRUE(paint.seen);
    }
    window.removeEventFilter(&paint);
    InstallPlatform(&qt);
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, 0) << "the input of the wait is dropped";
    EXPECT_EQ(edit->text(), QString());
}

// A wait made from a window just shown modally, whose pictures were drawn at its first show, as a
// search or the print window makes one: the helper that drew them stays queued for deletion until
// the window's own loop ends. The window's thread still sleeps between what wakes it (the chance of
// each interval, the end of the work) rather than passing through the event dispatcher again and
// again: counted by the dispatcher's going to sleep, never timed.
TEST_F(QtPlatformDuringWork, AWaitSleepsWhateverEventsAreQueuedAndGivesAChanceEachInterval)
{
    class CountingChances : public ClockedQtPlatform {
    public:
        void paintWhileBusy() override
        {
            ++chances;
            ClockedQtPlatform::paintWhileBusy();
        }
        std::atomic<int> chances = 0;
    } counting;
    InstallPlatform(&counting);
    QDialog shown;
    auto *picture = new QLabel(&shown);
    DrawOnFirstShow(&shown, [picture] { picture->setText(QStringLiteral("disegno")); });
    int sleeps = 0;
    int chances = 0;
    QMetaObject::invokeMethod(
        &shown,
        [&] {
            {
                const BusyWork work;
                const QMetaObject::Connection counted = QObject::connect(
                    QCoreApplication::eventDispatcher(), &QAbstractEventDispatcher::aboutToBlock, [&] { ++sleeps; });
                // The work ends once the windows have had three chances (or ten seconds have passed).
                WorkWhilePainting([&] {
                    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
                    while (counting.chances < 3 && std::chrono::steady_clock::now() < until)
                        std::this_thread::sleep_for(std::chrono::milliseconds(1));
                });
                QObject::disconnect(counted);
                chances = counting.chances;
            }
            shown.accept();
        },
        Qt::QueuedConnection);
    CurrentPlatform().showModal(&shown);
    InstallPlatform(&qt);
    EXPECT_GE(chances, 3) << "a chance to repaint each interval";
    EXPECT_LT(sleeps, 50) << "the wait went to sleep " << sleeps << " times";
}

TEST_F(QtPlatformDuringWork, ADialogDuringTheWorkTakesItsInputWithTheNormalCursor)
{
    const BusyWork work;
    bool normalCursor = false;
    int dialogClicks = 0;
    QDialog dialog;
    auto *ok = new QPushButton(QStringLiteral("OK"), &dialog);
    QObject::connect(ok, &QPushButton::clicked, [&] {
        ++dialogClicks;
        dialog.accept();
    });
    QTimer::singleShot(0, &dialog, [&] {
        normalCursor = QApplication::overrideCursor() == nullptr;
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    CurrentPlatform().showModal(&dialog);
    EXPECT_TRUE(normalCursor);
    EXPECT_EQ(dialogClicks, 1);
    // Back in the work, the cursor is busy and input held off again.
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 0);
}

namespace {

// Qt's print dialog on the screen, or nullptr.
QPrintDialog *shownPrintDialog()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<QPrintDialog *>(w); found && found->isVisible())
            return found;
    return nullptr;
}

} // namespace

TEST(QtPrintDialog, OffersOnlyTheDocumentsPages)
{
    ScriptedPlatform folder;
    QtPlatform qt;
    InstallPlatform(&qt);
    QPrinter printer(QPrinter::HighResolution);
    struct Seen {
        int fromMax = 0, toMax = 0, toValue = 0;
        QStringList typed; // what the list of pages holds after each typing
    } seen;
    QTimer::singleShot(0, [&] {
        QPrintDialog *dialog = shownPrintDialog();
        if (!dialog)
            return;
        if (auto *from = dialog->findChild<QSpinBox *>(QStringLiteral("from")))
            seen.fromMax = from->maximum();
        if (auto *to = dialog->findChild<QSpinBox *>(QStringLiteral("to"))) {
            seen.toMax = to->maximum();
            seen.toValue = to->value();
        }
        auto *pages = dialog->findChild<QRadioButton *>(QStringLiteral("pagesRadioButton"));
        auto *list = dialog->findChild<QLineEdit *>(QStringLiteral("pagesLineEdit"));
        if (pages && list) {
            pages->setChecked(true);
            for (const char *typing : {"4", "2-3", ",5", "1"}) {
                QTest::keyClicks(list, QString::fromLatin1(typing));
                seen.typed << list->text();
            }
        }
        dialog->reject();
    });

    QStringList options;
    EXPECT_FALSE(qt.printDialog(printer, 3, nullptr, options));

    EXPECT_EQ(seen.fromMax, 3);
    EXPECT_EQ(seen.toMax, 3);
    EXPECT_EQ(seen.toValue, 3) << "the range offered is the whole document";
    EXPECT_EQ(seen.typed, (QStringList{"", "2-3", "2-3,", "2-3,1"})) << "a page past the last cannot be typed";
}

namespace {

// The program's platform with its notices recorded instead of shown.
class QtPlatformRecordingNotices : public QtPlatform {
public:
    void notice(NoticeKind, const QString &text) override { notices << text; }
    QStringList notices;
};

} // namespace

// A list of pages that names no page of the document (left empty, half typed) is refused in the
// dialog, with a warning, and the dialog stays open with the list selected for typing again; a list
// that names pages is taken.
TEST(QtPrintDialog, AListOfPagesThatNamesNoPageKeepsTheDialogOpen)
{
    const struct {
        const char *typed;
        bool taken;
    } cases[] = {{"", false},    {"2-", false}, {"2-3,", false}, {"0", false},
                 {"3-2", false}, {"2", true},   {"2-3", true},   {"2-3,1", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        ScriptedPlatform folder;
        QtPlatformRecordingNotices qt;
        InstallPlatform(&qt);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFileName(folder.file(QStringLiteral("stampa.pdf")));
        struct Seen {
            bool driven = false, openAfterOk = false, listSelected = false;
        } seen;
        QTimer::singleShot(0, [&] {
            QPrintDialog *dialog = shownPrintDialog();
            if (!dialog)
                return;
            auto *pages = dialog->findChild<QRadioButton *>(QStringLiteral("pagesRadioButton"));
            auto *list = dialog->findChild<QLineEdit *>(QStringLiteral("pagesLineEdit"));
            auto *buttons = dialog->findChild<QDialogButtonBox *>();
            if (!pages || !list || !buttons || !buttons->button(QDialogButtonBox::Ok)) {
                dialog->reject();
                return;
            }
            seen.driven = true;
            // The list is in use as when a printer of the print system is chosen; the machine
            // running the tests may have none, which leaves only the print to a file.
            pages->setEnabled(true);
            list->setEnabled(true);
            QTest::mouseClick(pages, Qt::LeftButton);
            list->clear();
            QTest::keyClicks(list, QString::fromLatin1(c.typed));
            QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
            seen.openAfterOk = dialog->isVisible();
            seen.listSelected = list->hasSelectedText() && list->selectedText() == list->text();
            if (dialog->isVisible())
                dialog->reject();
        });

        QStringList options;
        const bool accepted = qt.printDialog(printer, 3, nullptr, options);

        InstallPlatform(&folder);
        ASSERT_TRUE(seen.driven);
        EXPECT_EQ(accepted, c.taken);
        EXPECT_EQ(seen.openAfterOk, !c.taken);
        EXPECT_EQ(qt.notices, c.taken ? QStringList() : QStringList{SharedMessage::PageList});
        if (!c.taken && std::strlen(c.typed) > 0) {
            EXPECT_TRUE(seen.listSelected) << "the list is selected for typing again";
        }
    }
}

namespace {

// The program's platform in a test's program folder, its error box recorded instead of shown.
class QtPlatformRecordingErrors : public QtPlatform {
public:
    explicit QtPlatformRecordingErrors(QString folder) : folder_(std::move(folder)) {}
    QString programFolder() override { return folder_; }
    void errorBox(const QString &text) override { errors << text; }
    bool printDialog(QPrinter &, int, QWidget *, QStringList &) override
    {
        ++printDialogs;
        return false;
    }
    QStringList errors;
    int printDialogs = 0;

private:
    QString folder_;
};

} // namespace

TEST(QtPrintSystem, WithoutItsModuleAPrintFailsNamingTheModule)
{
    // The tests run from a folder without the print module: the program's platform cannot load it.
    ASSERT_FALSE(QFile::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/tavoren_print.so")));
    ScriptedPlatform folder;
    QtPlatformRecordingErrors qt(folder.folder());
    InstallPlatform(&qt);
    ReportTemplate page(QStringLiteral("Scheda informativa"));
    const PreparedReport report = page.prepare();

    EXPECT_FALSE(RunReportingErrors([&] { PrintReport(report, nullptr); }, PrintFailureMessage()));

    EXPECT_EQ(qt.printDialogs, 0);
    EXPECT_EQ(qt.errors, QStringList{SharedMessage::ModuleFailure(
                             "Attenzione: il sistema non permette di stampare il documento.", "tavoren_print.so")});
    QFile log(folder.file(QStringLiteral("Tavoren.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("cannot load the module tavoren_print.so: "));
    InstallPlatform(&folder);
}

// A FIFO, a folder or a device at a module's name beside the program is a module that cannot be
// loaded: the loader refuses it at once, saying why, and never waits on it. (A name of this test's
// own, so that no other test meets what it puts beside the program.)
TEST(ProgramModule, AModuleThatIsNoRegularFileIsRefusedWithoutWaiting)
{
    const QString name = QStringLiteral("tavoren_check_%1").arg(QCoreApplication::applicationPid());
    const QString file = QCoreApplication::applicationDirPath() + u'/' + name + QStringLiteral(".so");
    for (const NotRegularCase &c : NotRegularCases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(PutNotRegular(c.kind, file));
        QString why;
        {
            const FifoWatch watch(file);
            EXPECT_EQ(ProgramModuleEntry(name, "TavorenEntry", &why), nullptr);
            EXPECT_FALSE(watch.released()) << "the loader waited on the FIFO";
        }
        EXPECT_EQ(why, file + QStringLiteral(": not a regular file"));
        ASSERT_TRUE(RemoveNotRegular(file));
    }
}

// A line of the log names the window the user works in, as the program's platform finds it: the
// caption of the window with the focus.
TEST(QtPlatformLog, ALineNamesTheWindowInFront)
{
    ScriptedPlatform folder;
    QtPlatformRecordingErrors qt(folder.folder());
    InstallPlatform(&qt);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Scheda cliente"));
    window.show();
    ASSERT_TRUE(WaitActive(&window));
    EXPECT_EQ(qt.windowInFront(), "Scheda cliente");
    LogFailure(QStringLiteral("cannot read 2026.fat"));
    InstallPlatform(nullptr);
    EXPECT_TRUE(readBytes(folder.file(LogFileName)).endsWith("  [Scheda cliente]  cannot read 2026.fat\n"));
}
