// The program's run, failing where no guard and no event's delivery covers it, started as a child
// process by the tests of the run's end (tests/shell/test_run_end.cpp). The real start and event
// loop run on the scripted platform, whose error box writes its text to standard output.
//
//   failing_run click <folder>   memory runs short in Qt's own handling of a click, before the click
//                                is an event for a window: Qt lets the failure out of its loop
//   failing_run start <folder>   memory runs short at the start, as the login window is shown
//
// <folder> is the program folder, ending with "/", where the log is written.
#include "common/ui/ProgramApplication.h"
#include "shell/Program.h"
#include "tests/support/ScriptedPlatform.h"

#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>
#include <qpa/qwindowsysteminterface_p.h>

#include <cstdio>
#include <memory>
#include <new>

namespace {

// Qt's handling of the window system's input: memory runs short as it takes a click, before the
// click is delivered to any window.
class ShortOfMemoryAtAClick : public QWindowSystemEventHandler {
public:
    bool sendEvent(QWindowSystemInterfacePrivate::WindowSystemEvent *event) override
    {
        if (event->type == QWindowSystemInterfacePrivate::Mouse)
            throw std::bad_alloc();
        return QWindowSystemEventHandler::sendEvent(event);
    }
};

// The box's text on one line of standard output, its line ends written out.
void tellBox(const QString &text)
{
    QString line = text;
    line.replace(u'\n', QStringLiteral("\\n")).replace(u'\r', QStringLiteral("\\r"));
    std::printf("errorbox %s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    const QByteArray where = argv[1];
    const QString folder = QString::fromLocal8Bit(argv[2]);
    ShortOfMemoryAtAClick shortOfMemory;
    return RunProgram(
        argc, argv,
        [&folder] {
            auto platform = std::make_unique<ScriptedPlatform>();
            platform->useFolder(folder);
            platform->onCall = [](const PlatformCall &call) {
                if (call.kind != QLatin1String("errorbox"))
                    return;
                // A box runs a loop of its own: after the failure, one still runs.
                QEventLoop loop;
                QTimer::singleShot(10, &loop, &QEventLoop::quit);
                loop.exec();
                tellBox(call.text);
            };
            return platform;
        },
        [&](QWidget &login) {
            login.show();
            if (where == "start")
                throw std::bad_alloc();
            QWindowSystemInterfacePrivate::installWindowSystemEventHandler(&shortOfMemory);
            QWindow *window = login.windowHandle();
            const QPointF at(login.rect().center());
            QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
                window, at, login.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
            const int rc = ProgramApplication::exec();
            QWindowSystemInterfacePrivate::removeWindowSystemEventhandler(&shortOfMemory);
            return rc;
        });
}
