#include "common/Archive.h"

#include "common/Errors.h"
#include "common/Files.h"
#include "common/WiringFault.h"
#include "common/Platform.h"
#include "common/SystemCalls.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Holds an advisory lock on the file: exclusive for one append, shared for a read that no append
// may cut through.
class FileLock {
public:
    FileLock(int fd, const QString &path, int operation = LOCK_EX) : fd_(fd)
    {
        if (LockRetrying(fd_, operation) != 0)
            FailFileCall("cannot lock", path);
    }
    ~FileLock() { ::flock(fd_, LOCK_UN); }
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

private:
    int fd_;
};

} // namespace

Archive::Archive(Descriptor fd, int recordSize, const QString &path)
    : fd_(std::move(fd)), size_(recordSize), path_(path)
{
}

int Archive::count() const
{
    // Asked of the file each time: another workstation may have appended meanwhile.
    return int(qMin<qint64>(stamp().size / size_, INT_MAX));
}

ArchiveStamp Archive::stamp() const
{
    struct stat st;
    if (::fstat(fd_.get(), &st) != 0)
        FailFileCall("cannot measure", path_);
    return {.device = st.st_dev, .inode = st.st_ino, .size = qint64(st.st_size), .links = st.st_nlink};
}

QString Archive::realPath() const
{
    // Asked of the open file in one call, walking no folder.
    char target[PATH_MAX];
    const QByteArray entry = "/proc/self/fd/" + QByteArray::number(fd_.get());
    const ssize_t n = ::readlink(entry.constData(), target, sizeof target);
    if (n <= 0 || n >= ssize_t(sizeof target) || target[0] != '/')
        return QFileInfo(path_).canonicalFilePath(); // without /proc
    const QByteArray path(target, n);
    // The system marks a file that lost its last name so; a file may also be named so.
    struct stat named;
    if (path.endsWith(" (deleted)") &&
        (::stat(path.constData(), &named) != 0 || !stamp().sameFile({named.st_dev, named.st_ino})))
        return {};
    return QFile::decodeName(path);
}

void Archive::seek(int index)
{
    if (index < 0 || index > count())
        throw IoError("record " + std::to_string(index + 1) + " out of range in " + path_.toStdString());
    pos_ = index;
}

QByteArray Archive::read()
{
    // Past the end pread comes back short, so the file need not be measured first.
    QByteArray record(size_, Qt::Uninitialized);
    if (ReadUpTo(fd_.get(), record.data(), size_, off_t(pos_) * size_, path_) < size_)
        throw IoError("read past the end of " + path_.toStdString());
    ++pos_;
    return record;
}

int Archive::readRecords(char *buffer, int maxRecords)
{
    const int whole = readRecordsAt(pos_, buffer, maxRecords);
    pos_ += whole;
    return whole;
}

int Archive::readRecordsAt(int index, char *buffer, int maxRecords) const
{
    if (maxRecords <= 0)
        return 0;
    const qint64 done = ReadUpTo(fd_.get(), buffer, qint64(maxRecords) * size_, off_t(index) * size_, path_);
    return int(done / size_);
}

namespace {

void checkSize(const QByteArray &record, int size)
{
    if (record.size() != size)
        FailOnWiringFault(
            QStringLiteral("record size %1 does not match the archive's %2").arg(record.size()).arg(size));
}

} // namespace

void Archive::write(const QByteArray &record)
{
    checkSize(record, size_);
    if (pos_ >= count()) {
        append(record);
        return;
    }
    WriteAll(fd_.get(), record, off_t(pos_) * size_, path_);
    ++pos_;
}

int Archive::append(const QByteArray &record)
{
    checkSize(record, size_);
    std::optional<FileLock> lock;
    if (!exclusive_)
        lock.emplace(fd_.get(), path_);
    // The true end, measured under the lock: a partial tail is written over.
    const qint64 index = qint64(count());
    if (index >= INT_MAX)
        throw IoError("archive full: " + path_.toStdString());
    WriteAll(fd_.get(), record, off_t(index) * size_, path_);
    pos_ = int(index) + 1;
    return pos_;
}

void Archive::writeExclusive(const std::function<void(Archive &)> &work)
{
    if (exclusive_)
        FailOnWiringFault(QStringLiteral("writeExclusive() inside writeExclusive()"));
    const FileLock lock(fd_.get(), path_);
    exclusive_ = true;
    try {
        work(*this);
    } catch (...) {
        exclusive_ = false;
        throw;
    }
    exclusive_ = false;
}

void Archive::readShared(const std::function<void(Archive &)> &read)
{
    // Under the exclusive lock already: taking the shared one would give that up.
    if (exclusive_) {
        read(*this);
        return;
    }
    const FileLock lock(fd_.get(), path_, LOCK_SH);
    read(*this);
}

void Archive::close()
{
    if (fd_.valid())
        fd_.close(path_);
}

namespace {

// Opens the archive `path`, found missing, creating it empty unless another workstation just did
// (never truncating), and only in the program folder the run started in: a folder on a stick pulled
// under the program, or another folder put in its place, gets no empty archive, which would take
// numbers again and hide the records written there once the stick is back. Throws IoError there.
Descriptor createArchive(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    const Descriptor folder(
        OpenRetrying(slash < 0 ? QStringLiteral(".") : path.left(slash + 1), O_RDONLY | O_DIRECTORY));
    struct stat st;
    if (!folder.valid() || ::fstat(folder.get(), &st) != 0)
        FailFileCall("cannot open", path);
    if (!IsStartingProgramFolder(st))
        throw IoError("cannot create " + path.toStdString() +
                      ": its folder is not the program folder the program started in (a stick pulled?)");
    const QString name = path.mid(slash + 1);
    Descriptor fd(OpenRetrying(name, O_RDWR | O_CREAT | O_EXCL, 0666, folder.get()));
    if (!fd.valid() && errno == EEXIST)
        fd = Descriptor(OpenRetrying(name, O_RDWR, 0666, folder.get()));
    return fd;
}

} // namespace

Archive OpenOrCreateArchive(const QString &fileName, int recordSize)
{
    if (recordSize <= 0)
        FailOnWiringFault(QStringLiteral("record size %1 of %2 is not positive").arg(recordSize).arg(fileName));
    const QString path = ResolveProgramPath(fileName);
    Descriptor fd(OpenRetrying(path, O_RDWR));
    if (!fd.valid() && errno == ENOENT)
        fd = createArchive(path);
    if (!fd.valid())
        FailFileCall("cannot open", path);
    struct stat st;
    const int err = ::fstat(fd.get(), &st) != 0 ? errno : S_ISREG(st.st_mode) ? 0 : EINVAL;
    if (err != 0)
        FailFileCall("cannot open", path, err);
    return Archive(std::move(fd), recordSize, path);
}
