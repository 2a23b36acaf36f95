// A failure outside every guard and outside the delivery of any event ends the program's run as any
// failure outside every guard does: one line in the log, the error box, and exit code 1, never a
// stop by a signal with nothing said. The run is the real one, started as a child process
// (tests/failing_run/FailingRun.cpp).
#include "tests/support/NotRegularFiles.h"
#include "tests/support/SharedMessages.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(RunEnd, AFailureThatLeavesTheLoopOrComesBeforeItIsLoggedShownAndEndsWithCode1)
{
    const struct {
        const char *where;
        const char *what;
        const char *logged;
    } cases[] = {
        {"click", "memory short in Qt's handling of a click, which Qt lets out of its loop",
         "  the event loop: unexpected failure: std::bad_alloc"},
        {"start", "memory short at the start, before the loop", "  the start: unexpected failure: std::bad_alloc"},
    };
    QString box = SharedMessage::OutOfMemory;
    box.replace(u'\n', QStringLiteral("\\n")).replace(u'\r', QStringLiteral("\\r"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        QProcess run;
        run.start(QStringLiteral(TAVOREN_FAILING_RUN), {QString::fromLatin1(c.where), folder.path() + u'/'});
        ASSERT_TRUE(run.waitForFinished(60000));
        const QString out = QString::fromUtf8(run.readAllStandardOutput());
        const QString err = QString::fromUtf8(run.readAllStandardError());
        EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << err.toStdString();
        EXPECT_EQ(run.exitCode(), 1) << err.toStdString();
        EXPECT_EQ(out.split(u'\n', Qt::SkipEmptyParts).filter(QStringLiteral("errorbox ")),
                  QStringList{QStringLiteral("errorbox ") + box});
        const QStringList logged = LogLinesIn(folder.path() + u'/');
        ASSERT_EQ(logged.size(), 1) << logged.join(u'\n').toStdString() << "\n" << err.toStdString();
        EXPECT_TRUE(logged[0].endsWith(QString::fromLatin1(c.logged))) << logged[0].toStdString();
    }
}
