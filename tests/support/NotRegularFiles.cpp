/*
 * Makes and checks the odd things the tests put where the program reads a file, using POSIX calls
 * beside Qt's. FifoWatch runs a thread only over a FIFO. After its patience, that thread keeps
 * opening the FIFO's writing end so a reader blocked in its open goes on. The thread and the
 * destructor share stop_ under mutex_, and the destructor sets it and wakes stopped_ so the thread
 * ends after at most one wait.
 */
#include "tests/support/NotRegularFiles.h"

#include "common/Log.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool PutNotRegular(NotRegular kind, const QString &path)
{
    switch (kind) {
    case NotRegular::Fifo:
        return ::mkfifo(QFile::encodeName(path).constData(), 0666) == 0;
    case NotRegular::Folder:
        return QDir().mkdir(path);
    case NotRegular::Device:
        // The device is a symbolic link, which is why StandsAt uses lstat, so the link itself is
        // seen rather than /dev/null.
        return QFile::link(QStringLiteral("/dev/null"), path);
    }
    return false;
}

bool StandsAt(NotRegular kind, const QString &path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    switch (kind) {
    case NotRegular::Fifo:
        return S_ISFIFO(st.st_mode);
    case NotRegular::Folder:
        return S_ISDIR(st.st_mode);
    case NotRegular::Device:
        return S_ISLNK(st.st_mode) && QFile::symLinkTarget(path) == QStringLiteral("/dev/null");
    }
    return false;
}

bool RemoveNotRegular(const QString &path) { return QDir().rmdir(path) || QFile::remove(path); }

QString NotRegularCause(const QString &path) { return QStringLiteral("cannot read %1: not a regular file").arg(path); }

bool PutLargeFile(const QString &path, qint64 size, const QByteArray &head)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(head) == head.size() &&
           file.resize(size);
}

QString TooLargeCause(const QString &path) { return QStringLiteral("cannot read %1: too large").arg(path); }

QByteArray FileHead(const QString &path, qint64 bytes)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(bytes) : QByteArray();
}

QStringList LogLinesIn(const QString &folder)
{
    QFile log(folder + LogFileName);
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

FifoWatch::FifoWatch(const QString &path, std::chrono::milliseconds patience)
    : path_(QFile::encodeName(path)), patience_(patience)
{
    struct stat st;
    // Only a FIFO starts a thread; elsewhere thread_ stays empty and the destructor's joinable
    // check skips the join.
    if (::lstat(path_.constData(), &st) == 0 && S_ISFIFO(st.st_mode))
        thread_ = std::thread([this] { watch(); });
}

FifoWatch::~FifoWatch()
{
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    stopped_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void FifoWatch::watch()
{
    std::unique_lock lock(mutex_);
    // True when stop_ was set before the patience ran out: the step ended with no stuck reader, so
    // nothing is opened and released_ stays false.
    if (stopped_.wait_for(lock, patience_, [this] { return stop_; }))
        return;
    // From now on every reader that waits is let go: opening the other end without waiting works
    // only while a reader has the FIFO open.
    while (!stop_) {
        lock.unlock();
        // O_NONBLOCK makes the open fail at once while no reader has the FIFO open, instead of
        // blocking this thread. The lock is dropped around it so the destructor can set stop_
        // meanwhile.
        const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            released_ = true;
            ::close(fd);
        }
        lock.lock();
        // Tries again every 20 ms, so a reader that opens later is let go too; a stop wakes the
        // wait early.
        stopped_.wait_for(lock, std::chrono::milliseconds(20), [this] { return stop_; });
    }
}
