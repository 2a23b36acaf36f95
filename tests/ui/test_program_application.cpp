// The application object's last resort: a failure that an event handler lets out, outside any guard
// of its own, ends that handler's work and never the program. The user reads the error box, the log
// has the cause, and the events after it are handled as ever.
#include "common/ui/ProgramApplication.h"
#include "tests/support/NotRegularFiles.h"
#include "tests/support/ScriptedPlatform.h"
#include "tests/support/SharedMessages.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>

namespace {

// An object whose handler of its own kind of event runs `handle`.
class Handler : public QObject {
public:
    static inline const QEvent::Type Kind = QEvent::Type(QEvent::registerEventType());
    std::function<void()> handle;
    int handled = 0;

    bool event(QEvent *e) override
    {
        if (e->type() != Kind)
            return QObject::event(e);
        handle();
        ++handled;
        return true;
    }
};

} // namespace

TEST(ProgramApplication, AFailureAnEventHandlerLetsOutEndsItsWorkAloneWithTheErrorBoxAndTheLog)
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
        ScriptedPlatform sp;
        QStringList watched;
        const UnguardedFailureWatch previous =
            SetUnguardedFailureWatch([&watched](const QString &what) { watched.append(what); });
        Handler handler;
        handler.handle = c.fail;
        // Sent, and posted as the window system's events are.
        QEvent sent(Handler::Kind);
        EXPECT_FALSE(QCoreApplication::sendEvent(&handler, &sent));
        QCoreApplication::postEvent(&handler, new QEvent(Handler::Kind));
        QCoreApplication::sendPostedEvents(&handler, Handler::Kind);
        SetUnguardedFailureWatch(previous);

        EXPECT_EQ(sp.messages(), QStringList(2, c.message));
        EXPECT_EQ(sp.callsOf("errorbox").size(), 2u);
        EXPECT_EQ(watched.size(), 2);
        EXPECT_EQ(LogLinesIn(sp.folder()).filter(c.logged).size(), 2)
            << LogLinesIn(sp.folder()).join('\n').toStdString();
        // The next event is handled as ever.
        handler.handle = [] {};
        QEvent next(Handler::Kind);
        EXPECT_TRUE(QCoreApplication::sendEvent(&handler, &next));
        EXPECT_EQ(handler.handled, 1);
    }
}
