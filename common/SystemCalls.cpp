#include "common/SystemCalls.h"

#include "common/Errors.h"
#include "common/Text.h"

#include <QFile>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

void FailFileCall(const char *what, const QString &path, int error)
{
    throw IoError(std::string(what) + " " + path.toStdString() + ": " + std::strerror(error));
}

int OpenRetrying(const QString &path, int flags, mode_t mode, int folder)
{
    const QByteArray native = QFile::encodeName(path);
    int fd;
    do
        fd = folder < 0 ? ::open(native.constData(), O_CLOEXEC | flags, mode)
                        : ::openat(folder, native.constData(), O_CLOEXEC | flags, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

int CreateInItsFolder(const QString &path, int flags, const std::function<bool(const struct stat &)> &isItsFolder,
                      const char *which, bool orExisting, mode_t mode)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    const Descriptor folder(
        OpenRetrying(slash < 0 ? QStringLiteral(".") : path.left(slash + 1), O_RDONLY | O_DIRECTORY));
    struct stat st;
    if (!folder.valid() || ::fstat(folder.get(), &st) != 0)
        FailFileCall("cannot create", path);
    if (!isItsFolder(st))
        throw IoError("cannot create " + path.toStdString() + ": its folder is not " + which + " (a stick pulled?)");
    const QString name = path.mid(slash + 1);
    const int fd = OpenRetrying(name, flags | O_CREAT | O_EXCL, mode, folder.get());
    if (fd < 0 && errno == EEXIST && orExisting)
        return OpenRetrying(name, flags, mode, folder.get());
    return fd;
}

int LockRetrying(int fd, int operation)
{
    int done;
    do
        done = ::flock(fd, operation);
    while (done != 0 && errno == EINTR);
    return done;
}

qint64 ReadUpTo(int fd, char *buffer, qint64 wanted, off_t at, const QString &path)
{
    qint64 done = 0;
    while (done < wanted) {
        const ssize_t n = ::pread(fd, buffer + done, size_t(wanted - done), at + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            FailFileCall("cannot read", path);
        if (n == 0)
            break;
        done += n;
    }
    return done;
}

void WriteAll(int fd, QByteArrayView bytes, off_t at, const QString &path)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.data() + done, size_t(bytes.size() - done), at + done);
        if (n < 0 && errno == EINTR)
            continue;
        // A disk that takes nothing and says nothing is full.
        if (n <= 0)
            FailFileCall("cannot write", path, n < 0 ? errno : ENOSPC);
        done += n;
    }
}

namespace {

// Whether a sync's error says only that the file system has no sync at all for this file, rather
// than that the bytes may not be on the disk: every other error (EIO, ENOSPC, EDQUOT, EROFS of a
// file system that an error turned read-only ...) fails the write.
bool noSyncAtAll(int error) { return error == EINVAL || error == ENOTSUP || error == ENOSYS; }

} // namespace

void SyncData(int fd, const QString &path)
{
    if (::fdatasync(fd) != 0 && !noSyncAtAll(errno))
        FailFileCall("cannot write", path);
}

void SyncFolder(const QString &folder)
{
    // A folder that cannot be opened (EIO, gone, not readable) keeps its names wherever they are:
    // nothing says they are on the disk.
    const Descriptor fd(OpenRetrying(folder, O_RDONLY | O_DIRECTORY));
    if (!fd.valid() || (::fsync(fd.get()) != 0 && !noSyncAtAll(errno)))
        FailFileCall("cannot write", folder);
}

void SetPermissionBits(int fd, mode_t mode, const QString &path)
{
    if (::fchmod(fd, mode) != 0 && errno != ENOSYS && errno != EPERM && errno != EOPNOTSUPP)
        FailFileCall("cannot write", path);
}

void TakePermissionsOf(int fd, const struct stat &like, const QString &path)
{
    SetPermissionBits(fd, like.st_mode & 07777, path);
    [[maybe_unused]] const int shared = ::fchown(fd, uid_t(-1), like.st_gid);
}

namespace {

[[noreturn]] void refuseWrite(const QString &path, const QString &why)
{
    throw IoError("cannot write " + path.toStdString() + ": " + why.toStdString());
}

// What a file's status says it is, for a refusal.
QString kindOf(const struct stat &st)
{
    return S_ISDIR(st.st_mode)                          ? QStringLiteral("a folder")
           : S_ISFIFO(st.st_mode)                       ? QStringLiteral("a FIFO")
           : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? QStringLiteral("a device")
           : S_ISSOCK(st.st_mode)                       ? QStringLiteral("a socket")
                                                        : QStringLiteral("not a regular file");
}

// The extension of the last name of a path: what follows its last point; empty without one.
QString extensionOf(const QString &path)
{
    const QString name = path.mid(path.lastIndexOf(u'/') + 1);
    const qsizetype point = name.lastIndexOf(u'.');
    return point < 0 ? QString() : name.mid(point + 1);
}

// What the link `name` in `folder` names, as it is written.
QString linkText(int folder, const QByteArray &name)
{
    char named[PATH_MAX];
    const ssize_t n = ::readlinkat(folder, name.constData(), named, sizeof named - 1);
    return n > 0 ? QFile::decodeName(QByteArray(named, n)) : QStringLiteral("?");
}

} // namespace

QString FileToWrite(const QString &path, WriteKind kind, int folder)
{
    const QByteArray native = QFile::encodeName(path);
    // The name as it is looked at: the last name in the open folder, where one is given.
    const QByteArray name = folder < 0 ? native : QFile::encodeName(path.mid(path.lastIndexOf(u'/') + 1));
    const int in = folder < 0 ? AT_FDCWD : folder;
    struct stat st;
    const bool standing = ::fstatat(in, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    if (kind == WriteKind::SubfolderCopy && standing && S_ISLNK(st.st_mode))
        refuseWrite(path, QStringLiteral("it is a link to %1, not a copy of its folder's own").arg(linkText(in, name)));
    // Nothing there, or a name the write itself will fail on with the system's own error.
    if (!standing || S_ISREG(st.st_mode))
        return path;
    if (S_ISDIR(st.st_mode))
        FailFileCall("cannot write", path, EISDIR);
    if (!S_ISLNK(st.st_mode))
        refuseWrite(path, QStringLiteral("it is ") + kindOf(st));
    char resolved[PATH_MAX];
    if (!::realpath(native.constData(), resolved))
        refuseWrite(path, QStringLiteral("it is a link to %1, which leads to no file").arg(linkText(in, name)));
    const QString target = QFile::decodeName(resolved);
    if (::stat(resolved, &st) != 0 || !S_ISREG(st.st_mode))
        refuseWrite(path, QStringLiteral("it is a link to %1, which is not a regular file").arg(target));
    if (!SameText(extensionOf(target), extensionOf(path)))
        refuseWrite(path, QStringLiteral("it is a link to %1, a file of another kind").arg(target));
    return target;
}

void CloseChecked(int fd, const QString &path)
{
    if (::close(fd) != 0 && errno != EINTR)
        FailFileCall("cannot close", path);
}

Descriptor::~Descriptor()
{
    if (fd_ >= 0)
        ::close(fd_);
}

Descriptor &Descriptor::operator=(Descriptor &&other) noexcept
{
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = other.release();
    }
    return *this;
}

int Descriptor::release() { return std::exchange(fd_, -1); }

void Descriptor::close(const QString &path) { CloseChecked(release(), path); }

namespace {

const QString NotRegularCause = QStringLiteral("not a regular file");
const QString TooLargeCause = QStringLiteral("too large");

// A file that OpenRegularFile refuses: `error` the system's error, or 0 with `cause`.
FileToRead refusedToRead(int error, const QString &cause = NotRegularCause)
{
    FileToRead file;
    file.error = error;
    file.cause = error ? QString::fromLocal8Bit(std::strerror(error)) : cause;
    return file;
}

// Whether the status `st` is of a file that OpenRegularFile opens for `how`; the refusal where not.
std::optional<FileToRead> refusal(const struct stat &st, const RegularFileOpen &how)
{
    if (S_ISDIR(st.st_mode) && how.access != O_RDONLY)
        return refusedToRead(EISDIR);
    if (!S_ISREG(st.st_mode))
        return refusedToRead(0);
    if (st.st_size > how.largest)
        return refusedToRead(0, TooLargeCause);
    return std::nullopt;
}

} // namespace

FileToRead OpenRegularFile(const QString &path, const RegularFileOpen &how)
{
    const QByteArray native = QFile::encodeName(path);
    const int flags = how.access | how.flags | O_NONBLOCK | O_NOCTTY;
    struct stat st;
    const int looked = (how.flags & O_NOFOLLOW) ? ::lstat(native.constData(), &st) : ::stat(native.constData(), &st);
    int fd = -1;
    if (looked == 0) {
        if (std::optional<FileToRead> refused = refusal(st, how))
            return std::move(*refused);
        fd = OpenRetrying(path, flags);
    }
    if (fd < 0 && errno == ENOENT && how.createIn)
        fd = CreateInItsFolder(path, flags, how.createIn, how.createdOnlyIn);
    FileToRead file;
    file.fd = Descriptor(fd);
    if (fd < 0 || ::fstat(fd, &st) != 0)
        return refusedToRead(errno);
    if (std::optional<FileToRead> refused = refusal(st, how))
        return std::move(*refused);
    const int status = ::fcntl(fd, F_GETFL);
    if (status == -1 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0)
        return refusedToRead(errno);
    return file;
}

FileToRead OpenToRead(const QString &path, int flags, qint64 largest)
{
    return OpenRegularFile(path, {.flags = flags, .largest = largest});
}

QByteArray ReadToEnd(int fd, const QString &path, qint64 largest)
{
    // The file's size is known; one byte more finds its end in the same call.
    struct stat st;
    const qint64 size = ::fstat(fd, &st) == 0 ? qint64(st.st_size) : 0;
    const auto tooLarge = [&path] {
        throw IoError("cannot read " + path.toStdString() + ": " + TooLargeCause.toStdString());
    };
    if (size > largest)
        tooLarge();
    constexpr qint64 BlockSize = 1 << 20;
    QByteArray content;
    qint64 done = 0;
    for (qint64 wanted = std::max<qint64>(size + 1, 4096);; wanted = BlockSize) {
        // Never more than one byte past the largest file, which says that the file is larger.
        if (largest - done < wanted)
            wanted = largest - done + 1;
        content.resize(done + wanted);
        const qint64 n = ReadUpTo(fd, content.data() + done, wanted, off_t(done), path);
        done += n;
        if (done > largest)
            tooLarge();
        if (n < wanted)
            break;
    }
    content.truncate(done);
    return content;
}
