#include "common/Log.h"

#include "common/Errors.h"
#include "common/SystemCalls.h"

#include <QFile>

#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

const QString LogFileName = QStringLiteral("Tavoren.log");
const QString PreviousLogFileName = QStringLiteral("Tavoren.1.log");

namespace {

LogSite *site = nullptr;

// A window's caption as the place of a failure; "-" for none.
QString placeOf(const QString &caption)
{
    const QString title = caption.trimmed();
    return title.isEmpty() ? QStringLiteral("-") : title;
}

// The log, opened to append: only a regular file with one name, reached through no link but one
// to a regular ".log" file (FileToWrite). Another name of the same file could be an archive's or
// the password file's; a FIFO is never waited on. Throws IoError saying what stands there.
Descriptor openLog(const QString &path)
{
    // A new log only in the program folder the run started in, as a new archive.
    FileToRead file = OpenRegularFile(
        FileToWrite(path), {.access = O_WRONLY,
                            .flags = O_APPEND | O_NOFOLLOW,
                            .createIn = [](const struct stat &folder) { return site->isStartingFolder(folder); },
                            .createdOnlyIn = "the program folder the program started in"});
    if (!file.fd.valid())
        throw IoError("cannot write " + path.toStdString() + ": " + file.cause.toStdString());
    struct stat st;
    if (::fstat(file.fd.get(), &st) != 0)
        FailFileCall("cannot write", path);
    if (st.st_nlink != 1)
        throw IoError("cannot write " + path.toStdString() + ": the file has " + std::to_string(st.st_nlink) +
                      " names, and another may be an archive's");
    return std::move(file.fd);
}

void appendToFile(const QByteArray &line)
{
    if (!site)
        return;
    const QString path = site->folder() + LogFileName;
    try {
        Descriptor fd = openLog(path);
        struct stat st;
        if (::fstat(fd.get(), &st) == 0 && st.st_size >= LogFileLimit) {
            fd = Descriptor();
            const QByteArray previous = QFile::encodeName(site->folder() + PreviousLogFileName);
            ::unlink(previous.constData());
            ::rename(QFile::encodeName(path).constData(), previous.constData());
            fd = openLog(path);
        }
        // Appended in one call, so that lines of two workstations never interleave.
        const ssize_t n = ::write(fd.get(), line.constData(), size_t(line.size()));
        if (n != line.size())
            FailFileCall("cannot write", path, n < 0 ? errno : ENOSPC);
    } catch (const IoError &e) {
        // Told where the line itself went: a log that cannot be written never fails a command.
        std::fprintf(stderr, "%s: the line above is not in the log\n", e.what());
    }
}

} // namespace

void InstallLogSite(LogSite *installed) { site = installed; }

void LogFailure(const QString &what)
{
    // The caption of the window the user is working in.
    LogFailureAt(site ? site->windowInFront() : QString(), what);
}

void LogFailureAt(const QString &place, const QString &what)
{
    const QString when = site ? site->now().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) : QStringLiteral("-");
    QString text = what;
    text.replace(u'\r', u' ').replace(u'\n', u' ');
    const QByteArray line =
        (when + QStringLiteral("  [") + placeOf(place) + QStringLiteral("]  ") + text + u'\n').toUtf8();
    std::fputs(line.constData(), stderr);
    appendToFile(line);
}
