#pragma once
// The system calls on files, each with the rule the program keeps for it, written once: an open
// tried again when a signal cuts in, reads and writes that go on until every byte is done, the
// rule of a sync and the rule of a close, and the one way a file is opened to be read or kept.
// Archives, change counters, whole-file writes, the log and every read of a file go through these.
#include <QByteArrayView>
#include <QString>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <limits>
#include <sys/types.h>

struct stat;

// Throws IoError "<what> <path>: <the system's text for `error`>".
[[noreturn]] void FailFileCall(const char *what, const QString &path, int error = errno);

// Opens `path` with `flags` (O_CLOEXEC added; `mode` for a file it creates), again while a signal
// cuts in; a relative path in the open folder `folder` where one is given. Returns the descriptor,
// or -1 with errno set.
int OpenRetrying(const QString &path, int flags, mode_t mode = 0666, int folder = -1);

// Makes the file `path`, found missing, and opens it with `flags` (O_CREAT and O_EXCL added, `mode`
// for it), only in a folder whose status `isItsFolder` accepts, asked of the folder opened: a folder
// put in the place of the right one, as the empty mount point of a stick pulled under the program,
// gets no new file that the stick would hide once back, and IoError "cannot create <path>: its
// folder is not <which> (a stick pulled?)" is thrown. Where a file stands at the name by then
// (another workstation made it meanwhile), it is opened with `flags` where `orExisting`, and refused
// with EEXIST otherwise. Returns the descriptor, or -1 with errno set.
int CreateInItsFolder(const QString &path, int flags, const std::function<bool(const struct stat &)> &isItsFolder,
                      const char *which, bool orExisting = true, mode_t mode = 0666);

// Takes the advisory lock `operation` (flock: LOCK_EX, LOCK_SH) on `fd`, again while a signal cuts
// in. Returns 0, or -1 with errno set.
int LockRetrying(int fd, int operation);

// Reads up to `wanted` bytes at offset `at` (pread) in as few calls as the system allows; fewer
// only at the end of the file. Returns how many it read; throws IoError naming `path`.
qint64 ReadUpTo(int fd, char *buffer, qint64 wanted, off_t at, const QString &path);

// Writes every byte at offset `at` (pwrite), or throws IoError naming `path`: a disk that takes
// only part of them fails the write.
void WriteAll(int fd, QByteArrayView bytes, off_t at, const QString &path);

// Brings the file's bytes to the disk (fdatasync). Every error fails the write with IoError naming
// `path` (EIO, ENOSPC, EDQUOT, EROFS of a file system that a disk error turned read-only ...), but
// those that say the file system has no sync at all for the file (EINVAL, ENOTSUP, ENOSYS): the
// file is then taken as it is.
void SyncData(int fd, const QString &path);

// The same for the names that `folder` holds (fsync of the folder), so that a rename in it lasts.
// A folder that cannot be opened for it fails too.
void SyncFolder(const QString &folder);

// Gives the open file `fd` the permission bits `mode`. A file system that keeps no permission bits
// (FAT and exFAT on a USB stick, which refuse the call with ENOSYS, EPERM or EOPNOTSUPP) is taken
// as it is; any other refusal throws IoError naming `path`.
void SetPermissionBits(int fd, mode_t mode, const QString &path);

// Gives the open file `fd` the permission bits of the file whose status is `like`, by the rule of
// SetPermissionBits, and its group where the process may: whoever shares that file shares this one.
void TakePermissionsOf(int fd, const struct stat &like, const QString &path);

// What a write is, for FileToWrite.
enum class WriteKind {
    // A file the program writes wherever it is named: an output, the settings, the log.
    Output,
    // A copy into a folder of the program's (the attachments, the album), which holds only the copies
    // made there.
    SubfolderCopy,
};

// The file that a write of `path` may reach: the name itself where a regular file stands there or
// nothing does. A symbolic link at the name is followed, through every link, only to a regular file
// of the same kind as the name, the same extension (A-Z case aside). Anything else throws IoError
// "cannot write <path>: ..." saying what stands there, so that nothing is written: a folder, a FIFO,
// a device, or a link to a file of another kind (an archive, a change counter, the password file),
// to something that is not a regular file, or to nothing.
//
// A copy into a folder of the program's follows no link at its name; where its folder really is,
// OpenWriteTarget judges (common/Files.h). `folder`, where given, is the open folder of `path`: the
// last name of `path` is looked at in it.
QString FileToWrite(const QString &path, WriteKind kind = WriteKind::Output, int folder = -1);

// Closes `fd`, once and never again. A failure throws IoError naming `path`, but for a signal that
// cut in (EINTR): the system has closed the descriptor all the same and still holds the bytes
// written, so it counts as closed.
void CloseChecked(int fd, const QString &path);

// A descriptor closed when it goes out of scope, unless release() or close() took it first.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor();
    Descriptor(Descriptor &&other) noexcept : fd_(other.release()) {}
    Descriptor &operator=(Descriptor &&other) noexcept;
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Hands the descriptor over, no longer closed here.
    int release();
    // Closes it by the rule of CloseChecked.
    void close(const QString &path);

private:
    int fd_;
};

// The size of a file that no reader limits.
constexpr qint64 AnySize = std::numeric_limits<qint64>::max();

// A file opened by OpenRegularFile or OpenToRead: its descriptor where it is a regular file that
// could be opened, otherwise nothing and the cause for the log.
struct FileToRead {
    Descriptor fd;
    int error = 0; // the system's error where the open or the look failed; 0 for a file refused by its kind or size
    QString cause; // the system's text, "not a regular file" or "too large"
    // Whether nothing stands at the name (or one of its folders is a file).
    bool missing() const { return error == ENOENT || error == ENOTDIR; }
};

// How OpenRegularFile opens a file.
struct RegularFileOpen {
    // O_RDONLY, O_RDWR or O_WRONLY.
    int access = O_RDONLY;
    // Added to the open: O_NOFOLLOW where no link may be followed (the name is then looked at as it
    // stands), O_APPEND.
    int flags = 0;
    // A larger file is refused with the cause "too large".
    qint64 largest = AnySize;
    // Where given, a missing file is made empty, only in a folder whose status this accepts
    // (CreateInItsFolder, which names the folder `createdOnlyIn` where it refuses one).
    std::function<bool(const struct stat &)> createIn{};
    const char *createdOnlyIn = "";
};

// Opens `path`, again while a signal cuts in, in the one way the program opens the files it reads
// and keeps (the archives, the log): so that the open cannot block, and only where a regular file
// stands at the name. The kind is looked at first, so that a FIFO, a device or a folder is never
// opened at all; the open itself does not wait either (O_NONBLOCK, with O_NOCTTY and O_CLOEXEC),
// should a FIFO or a device come in between, and the open file's kind and size are looked at again.
// A FIFO would hold the opener until something opened its other end, a device could give bytes
// without end. Anything but a regular file is refused with the cause "not a regular file" (a folder
// opened to write with the system's own EISDIR, as an open of it would fail), a file larger than
// `largest` with "too large". The file's reads and writes are then told that they may wait, as any
// file's: nothing to a regular file on a local disk, but a file system that heeds it (a network or
// user-space one) never ends a read early with nothing to read yet.
FileToRead OpenRegularFile(const QString &path, const RegularFileOpen &how);

// Opens `path` for reading by the rule of OpenRegularFile. `flags` adds O_NOFOLLOW where no link
// may be followed; `largest` is the largest file that the reader takes.
FileToRead OpenToRead(const QString &path, int flags = 0, qint64 largest = AnySize);

// Reads the open file `fd` from its start to its end, in large blocks. A file found larger than
// `largest` (one that grew since it was opened) throws IoError "cannot read <path>: too large"
// without reading past it; any failure throws IoError naming `path`.
QByteArray ReadToEnd(int fd, const QString &path, qint64 largest = AnySize);
