/*
 * Runs one test of this same program in a child process: the child prints a mark and pauses for
 * good, and the parent, reading its merged output, kills it once the mark appears.
 */
#include "tests/common/KilledChild.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <cstdio>
#include <unistd.h>

namespace {

// Starts with a line break, so it is found even after output left on a line.
const char HaltedMark[] = "\nhalted\n";

} // namespace

void HaltUntilKilled()
{
    std::fputs(HaltedMark, stdout);
    std::fflush(stdout);
    for (;;)
        ::pause();
}

KilledChild KillWhenHalted(const char *test, std::initializer_list<std::pair<const char *, QString>> variables)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto &[name, value] : variables)
        env.insert(QString::fromLatin1(name), value);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=") + QString::fromLatin1(test)});
    KilledChild ended;
    while (!ended.output.contains(HaltedMark) && child.waitForReadyRead(30000))
        ended.output += child.readAll();
    ended.halted = ended.output.contains(HaltedMark);
    child.kill();
    // A child that ended on its own, or not within 30 seconds, is not counted as killed.
    ended.killed = child.waitForFinished(30000) && child.exitStatus() == QProcess::CrashExit;
    return ended;
}
