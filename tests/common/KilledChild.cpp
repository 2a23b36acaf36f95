#include "tests/common/KilledChild.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <cstdio>
#include <unistd.h>

void HaltUntilKilled()
{
    std::fputs(HaltedMark, stdout);
    std::fflush(stdout);
    for (;;)
        ::pause();
}

QByteArray KillWhenHalted(const char *test, std::initializer_list<std::pair<const char *, QString>> variables)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto &[name, value] : variables)
        env.insert(QString::fromLatin1(name), value);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=") + QString::fromLatin1(test)});
    QByteArray output;
    while (!output.contains(HaltedMark) && child.waitForReadyRead(30000))
        output += child.readAll();
    child.kill();
    child.waitForFinished(30000);
    return output;
}
