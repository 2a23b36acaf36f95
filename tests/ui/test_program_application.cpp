// The application object's last resort: a failure that an event handler lets out, outside any guard
// of its own, ends the run. The user reads the error box, the log has the cause, and then every event
// loop is left and the run returns its failure code, with nothing more of the windows' work done.
#include "common/ui/ProgramApplication.h"
#include "common/ui/QtPlatform.h"
#include "tests/support/NotRegularFiles.h"
#include "tests/support/ScriptedPlatform.h"
#include "tests/support/SharedMessages.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <optional>
#include <stdexcept>

namespace {

// Runs `handle` at each event of its own kind.
template <typename Base>
class Handling : public Base {
public:
    static inline const QEvent::Type Kind = QEvent::Type(QEvent::registerEventType());
    std::function<void()> handle;

    void post() { QCoreApplication::postEvent(this, new QEvent(Kind)); }

    bool event(QEvent *e) override
    {
        if (e->type() != Kind)
            return Base::event(e);
        handle();
        return true;
    }
};

// A window on screen, with a button the user may click; its own kind of event runs its handler.
// The failure leaves the handler of that event, never Qt's handling of a click, which would leave
// some of Qt's memory behind.
class Window : public Handling<QWidget> {
public:
    Window() : button(new QPushButton(QStringLiteral("Elimina"), this))
    {
        resize(200, 100);
        button->setGeometry(10, 10, 100, 30);
        QObject::connect(button, &QPushButton::clicked, this, [this] { ++clicks; });
        show();
    }

    // A click that waits in the queue, as one the user made while the failing work ran.
    void queueClick()
    {
        const QPointF at(button->rect().center());
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(
                button,
                new QMouseEvent(type, at, button->mapToGlobal(at), Qt::LeftButton,
                                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
    }

    QPushButton *button;
    int clicks = 0;
};

// A run of the program's event loop whose failures the test provokes: the error box through the
// scripted platform, and the failures the application object was told of, in place of the test
// main's watch, which fails the test on one.
class ProgramRun : public ::testing::Test {
protected:
    ProgramRun() : previous_(SetUnguardedFailureWatch([this](const QString &what) { watched.append(what); })) {}
    ~ProgramRun() override { SetUnguardedFailureWatch(previous_); }

    QStringList loggedWith(const QString &text) const { return LogLinesIn(sp.folder()).filter(text); }

    ScriptedPlatform sp;
    QStringList watched;

private:
    UnguardedFailureWatch previous_;
};

} // namespace

TEST_F(ProgramRun, AFailureAnEventHandlerLetsOutEndsTheRunAfterTheErrorBoxAndTheLog)
{
    struct Case {
        const char *what;
        std::function<void()> fail;
        QString message;
        QString logged;
    } cases[] = {
        {"memory running short", [] { throw std::bad_alloc(); }, SharedMessage::OutOfMemory, "std::bad_alloc"},
        {"another fault", [] { throw std::runtime_error("vector::reserve"); }, SharedMessage::UnexpectedFailure,
         "vector::reserve"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        sp.clear();
        watched.clear();
        Window window;
        window.handle = c.fail;
        // Behind the failing event, in the same pass of the loop: a queued call and a click.
        bool queuedCallRan = false;
        window.post();
        QMetaObject::invokeMethod(
            &window, [&queuedCallRan] { queuedCallRan = true; }, Qt::QueuedConnection);
        window.queueClick();

        EXPECT_EQ(ProgramApplication::exec(), UnguardedFailureExitCode);
        EXPECT_EQ(sp.messages(), QStringList{c.message});
        EXPECT_EQ(sp.callsOf("errorbox").size(), 1u);
        EXPECT_EQ(loggedWith(c.logged).size(), 1) << LogLinesIn(sp.folder()).join('\n').toStdString();
        EXPECT_EQ(watched.size(), 1);
        // Nothing of the window's work after the box.
        EXPECT_FALSE(queuedCallRan);
        EXPECT_EQ(window.clicks, 0);
    }
    // The next run goes as ever, up to its own end.
    QObject context;
    QTimer::singleShot(0, &context, [] { QCoreApplication::exit(7); });
    EXPECT_EQ(ProgramApplication::exec(), 7);
}

TEST_F(ProgramRun, AFailureRaisedAgainWhileItsBoxIsOpenIsToldOnceAndTheRunEnds)
{
    // A failure every time, as a repaint that fails: the box's own loop meets it again.
    Window window;
    window.handle = [] { throw std::runtime_error("repaint"); };
    sp.onCall = [&window](const PlatformCall &call) {
        if (call.kind != QLatin1String("errorbox"))
            return;
        window.post();
        window.post();
        QCoreApplication::sendPostedEvents(&window, Window::Kind);
    };
    window.post();

    EXPECT_EQ(ProgramApplication::exec(), UnguardedFailureExitCode);
    EXPECT_EQ(sp.callsOf("errorbox").size(), 1u);
    EXPECT_EQ(loggedWith(QStringLiteral("repaint")).size(), 1);
    // The tests still hear of each.
    EXPECT_EQ(watched.size(), 3);
}

TEST_F(ProgramRun, AFailureInADialogsLoopEndsTheWholeRunAndItsQuestionAnswersNo)
{
    // The question is Qt's own box, with its own loop; the error box is the scripted one.
    QtPlatform screen;
    Window window;
    window.handle = [] { throw std::bad_alloc(); };
    Handling<QObject> command;
    std::optional<bool> answer;
    command.handle = [&] {
        window.post();
        answer = screen.askYesNo(QStringLiteral("Eliminare la scheda?"));
        // What fails again afterwards is not told again, and a quit asked (the launcher's exit) does
        // not make the run a good one.
        QEvent again(Window::Kind);
        QCoreApplication::sendEvent(&window, &again);
        QCoreApplication::quit();
    };
    command.post();

    EXPECT_EQ(ProgramApplication::exec(), UnguardedFailureExitCode);
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(*answer);
    EXPECT_EQ(sp.messages(), QStringList{SharedMessage::OutOfMemory});
    EXPECT_EQ(loggedWith(QStringLiteral("std::bad_alloc")).size(), 1);
}

TEST_F(ProgramRun, AFailureOnAnotherThreadIsReportedOnTheWindowsThreadAndEndsTheRun)
{
    QThread sound;
    Handling<QObject> worker;
    worker.handle = [] { throw std::bad_alloc(); };
    worker.moveToThread(&sound);
    sound.start();
    worker.post();

    EXPECT_EQ(ProgramApplication::exec(), UnguardedFailureExitCode);
    sound.quit();
    sound.wait();
    EXPECT_EQ(sp.messages(), QStringList{SharedMessage::OutOfMemory});
    EXPECT_EQ(loggedWith(QStringLiteral("std::bad_alloc")).size(), 1);
}

TEST_F(ProgramRun, AFailureBeforeTheLoopEndsTheRunAsItStarts)
{
    // As while the first window is shown, before the loop runs.
    Window window;
    window.handle = [] { throw std::runtime_error("show"); };
    QEvent failing(Window::Kind);
    EXPECT_FALSE(QCoreApplication::sendEvent(&window, &failing));
    EXPECT_EQ(sp.messages(), QStringList{SharedMessage::UnexpectedFailure});

    // An event of no window's work, which the end would not hold back.
    Handling<QObject> first;
    bool looped = false;
    first.handle = [&looped] {
        looped = true;
        QCoreApplication::exit(0);
    };
    first.post();
    EXPECT_EQ(ProgramApplication::exec(), UnguardedFailureExitCode);
    EXPECT_FALSE(looped);
    EXPECT_EQ(loggedWith(QStringLiteral("show")).size(), 1);
}
