#pragma once
// Helpers of the file tests: whole-file bytes in and out, a cap on the size of written files, and
// modification times set.
#include "common/Record.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <ctime>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// The bytes of an archive holding these records, in order.
inline QByteArray ArchiveBytes(const std::vector<Record> &records)
{
    QByteArray bytes;
    for (const Record &r : records)
        bytes += r.bytes();
    return bytes;
}

inline QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The text of one field of each whole record of an archive, in order.
inline QStringList FieldOfEachRecord(const QString &archive, const RecordLayout &layout, const char *field)
{
    const QByteArray bytes = readBytes(archive);
    QStringList texts;
    for (qsizetype at = 0; at + layout.recordSize() <= bytes.size(); at += layout.recordSize())
        texts << Record(layout, bytes.mid(at, layout.recordSize())).text(QString::fromLatin1(field));
    return texts;
}

// Limits the size of files the process may write, so that a write fails even for root. The signal
// such a write raises is ignored by the test program, as by the program itself: a process that
// did not ignore it would end here.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit lim = old_;
        lim.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lim);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old_); }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit old_{};
};

// Sets a file's modification time (seconds since the epoch and nanoseconds), as a file server
// would have stamped it.
inline void setModified(const QString &path, qint64 seconds, long nanoseconds)
{
    const timespec times[2] = {{0, UTIME_OMIT}, {time_t(seconds), nanoseconds}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0) << path.toStdString();
}

// Dates a file's last change an hour back, as when time has passed since the last write.
inline void setModifiedLongAgo(const QString &path) { setModified(path, ::time(nullptr) - 3600, 123456789); }

// A file's modification time as the file system keeps it, to be put back after a change (as
// "touch -r" and "cp -p" do).
inline timespec modifiedTime(const QString &path)
{
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st.st_mtim;
}
inline void setModified(const QString &path, const timespec &time) { setModified(path, time.tv_sec, time.tv_nsec); }
