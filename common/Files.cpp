#include "common/Files.h"

#include "common/BusyWork.h"
#include "common/Errors.h"
#include "common/Platform.h"
#include "common/SystemCalls.h"
#include "common/Text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

QString FolderOf(const QString &path) { return path.left(path.lastIndexOf(u'/') + 1); }

QString ResolveInFolder(const QString &folder, const QString &name)
{
    const QString base = folder.isEmpty() || folder.endsWith(u'/') ? folder : folder + u'/';
    const QString exact = base + name;
    if (name.isEmpty() || QFileInfo(exact).exists())
        return exact;
    // The smallest matching name wins, so the choice does not depend on directory order.
    QString found;
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString &entry : entries)
        if (SameText(entry, name) && (found.isEmpty() || entry < found))
            found = entry;
    return found.isEmpty() ? exact : base + found;
}

QString ResolveProgramPath(const QString &fileName)
{
    const QString path = QDir::isRelativePath(fileName) ? ProgramFolder() + fileName : fileName;
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0)
        return ResolveInFolder(QString(), path);
    return ResolveInFolder(path.left(slash + 1), path.mid(slash + 1));
}

namespace {

// The last name of `path` as the system takes it, for a call relative to its open folder.
QByteArray lastName(const QString &path) { return QFile::encodeName(path.mid(FolderOf(path).size())); }

const QByteArray LeftoverMark = QByteArrayLiteral(".tavoren-");
const QByteArray LeftoverEnd = QByteArrayLiteral(".tmp");
constexpr int LeftoverLetters = 12;

// A name of its own for a file being written beside the file named `name`.
QByteArray leftoverName(const QByteArray &name)
{
    constexpr quint64 Names = 4738381338321616896ull; // 36 to the 12th
    const QByteArray letters =
        QByteArray::number(QRandomGenerator::global()->generate64() % Names, 36).rightJustified(LeftoverLetters, '0');
    return name + LeftoverMark + letters + LeftoverEnd;
}

// Whether `entry` is a name that leftoverName gives for `name`, and so a file of this program's.
bool isLeftoverOf(const QByteArray &name, const QByteArray &entry)
{
    if (entry.size() != name.size() + LeftoverMark.size() + LeftoverLetters + LeftoverEnd.size() ||
        !entry.startsWith(name + LeftoverMark) || !entry.endsWith(LeftoverEnd))
        return false;
    const QByteArray letters = entry.mid(name.size() + LeftoverMark.size(), LeftoverLetters);
    return std::all_of(letters.begin(), letters.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); });
}

// Takes the advisory lock that tells a file being written from one left behind. A file system
// that keeps no locks leaves its files to their writers: no later write removes them.
void lockAsWritten(int fd) { LockRetrying(fd, LOCK_EX); }

// Links the open file `fd` in under `name` in the open folder `folder`. Through its entry in /proc,
// as linking a descriptor itself (AT_EMPTY_PATH) takes a capability; without /proc, that way all
// the same.
int linkOpenFile(int fd, int folder, const QByteArray &name)
{
    const QByteArray entry = "/proc/self/fd/" + QByteArray::number(fd);
    if (::linkat(AT_FDCWD, entry.constData(), folder, name.constData(), AT_SYMLINK_FOLLOW) == 0)
        return 0;
    if (errno != ENOENT || ::access("/proc/self/fd", X_OK) == 0)
        return -1;
    return ::linkat(fd, "", folder, name.constData(), AT_EMPTY_PATH);
}

// How a file took a free name: linked there too, renamed there, or not at all, a name standing there.
enum class FreeName { Linked, Renamed, Standing };

// Whether an error of link() says that the file system links no file a second name (FAT, exFAT).
bool linksNoFile(int error) { return error == EPERM || error == ENOSYS || error == EOPNOTSUPP; }

// Gives the file named `from` the name `to`, both in the open folder `folder`, unless a name stands
// there: by a link where the file system makes one, else by a rename that refuses to replace, else,
// where the caller keeps every other writer of `to` out (`noOtherWriter`), by a rename once no name
// is seen there. Throws IoError naming `target` when none of them can be done.
FreeName putInFreeName(int folder, const QByteArray &from, const QByteArray &to, bool noOtherWriter,
                       const QString &target)
{
    if (::linkat(folder, from.constData(), folder, to.constData(), 0) == 0)
        return FreeName::Linked;
    if (errno == EEXIST)
        return FreeName::Standing;
    if (!linksNoFile(errno))
        FailFileCall("cannot write", target);
    if (::renameat2(folder, from.constData(), folder, to.constData(), RENAME_NOREPLACE) == 0)
        return FreeName::Renamed;
    if (errno == EEXIST)
        return FreeName::Standing;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        FailFileCall("cannot write", target);
    if (!noOtherWriter)
        throw IoError("cannot write " + target.toStdString() +
                      ": the file system neither links files nor renames without replacing");
    struct stat st;
    if (::fstatat(folder, to.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
        return FreeName::Standing;
    if (errno != ENOENT || ::renameat(folder, from.constData(), folder, to.constData()) != 0)
        FailFileCall("cannot write", target);
    return FreeName::Renamed;
}

// Opens the folder of the file `path` once, for the writes of that file to work in; throws IoError
// naming `path` when it cannot be opened.
Descriptor openFolderOf(const QString &path)
{
    const QString folder = FolderOf(path);
    Descriptor fd(OpenRetrying(folder.isEmpty() ? QStringLiteral(".") : folder, O_PATH | O_DIRECTORY));
    if (!fd.valid())
        FailFileCall("cannot write", path);
    return fd;
}

// Another descriptor of the open file `fd`; throws IoError naming `path` when none is to be had.
Descriptor duplicate(int fd, const QString &path)
{
    Descriptor copy(::fcntl(fd, F_DUPFD_CLOEXEC, 0));
    if (!copy.valid())
        FailFileCall("cannot write", path);
    return copy;
}

bool sameEntry(const struct stat &a, const struct stat &b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether the folder whose status is `folder` is one where the program keeps its files: the program
// folder, or the real folder of a regular file that a link in the program folder leads to.
bool keepsProgramFiles(const struct stat &folder)
{
    if (!PlatformInstalled())
        return false;
    const QString program = ProgramFolder();
    struct stat st;
    if (::stat(QFile::encodeName(program).constData(), &st) == 0 && sameEntry(st, folder))
        return true;
    const QFileInfoList entries = QDir(program).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    return std::any_of(entries.begin(), entries.end(), [&](const QFileInfo &entry) {
        const QString real = entry.isSymLink() ? entry.canonicalFilePath() : QString();
        return !real.isEmpty() && ::stat(QFile::encodeName(QFileInfo(real).path()).constData(), &st) == 0 &&
               sameEntry(st, folder);
    });
}

// Refuses a copy into a folder of the program's, `path`, whose open folder `folder` is one where the
// program keeps its files.
void refuseProgramFilesFolder(int folder, const QString &path)
{
    struct stat st;
    if (::fstat(folder, &st) != 0)
        FailFileCall("cannot write", path);
    if (!keepsProgramFiles(st))
        return;
    // Named as the system knows the open folder, where it can say.
    const QFileInfo opened(QStringLiteral("/proc/self/fd/%1").arg(folder));
    const QString real = opened.isSymLink() ? opened.symLinkTarget() : QFileInfo(FolderOf(path)).canonicalFilePath();
    throw IoError("cannot write " + path.toStdString() + ": its folder is " + real.toStdString() +
                  ", where the program keeps its own files");
}

// The folder that the folder of `path` names, its last name found as ResolveInFolder finds it.
QString folderNamed(const QString &path)
{
    QString folder = FolderOf(path);
    folder.chop(1);
    return ResolveInFolder(FolderOf(folder), folder.mid(FolderOf(folder).size()));
}

// The file that `path` names, its folder's last name and then its own found as ResolveInFolder
// finds them.
QString fileNamed(const QString &path) { return ResolveInFolder(folderNamed(path), path.mid(FolderOf(path).size())); }

// Whether the name of the folder that `target` holds open, as the program asks for it, still leads
// to that folder, found afresh as the program finds it (ResolveInFolder): the folder renamed, its
// link switched, or a second spelling made beside it parts the two.
bool folderStillNamed(const WriteTarget &target)
{
    const QString named = folderNamed(target.asked);
    struct stat atName, opened;
    return ::stat(QFile::encodeName(named).constData(), &atName) == 0 && ::fstat(target.folder.get(), &opened) == 0 &&
           sameEntry(atName, opened);
}

[[noreturn]] void failFolderNotNamed(const WriteTarget &target)
{
    throw IoError("cannot write " + target.path.toStdString() + ": its folder is no longer at " +
                  FolderOf(target.path).toStdString() + " (moved, or its link changed, during the write)");
}

} // namespace

WriteTarget OpenWriteTarget(const QString &path, WriteKind kind)
{
    WriteTarget target;
    target.kind = kind;
    target.asked = path;
    target.path = kind == WriteKind::SubfolderCopy ? fileNamed(path) : FileToWrite(path);
    target.folder = openFolderOf(target.path);
    if (kind == WriteKind::SubfolderCopy) {
        FileToWrite(target.path, kind, target.folder.get());
        refuseProgramFilesFolder(target.folder.get(), target.path);
    }
    const QByteArray name = lastName(target.path);
    target.exists = ::fstatat(target.folder.get(), name.constData(), &target.existing, 0) == 0;
    if (target.exists && ::faccessat(target.folder.get(), name.constData(), W_OK, 0) != 0)
        FailFileCall("cannot write", target.path);
    return target;
}

bool TargetStillNamed(const WriteTarget &target)
{
    if (!folderStillNamed(target))
        return false;
    if (!target.exists)
        return true;
    struct stat there;
    return ::fstatat(target.folder.get(), lastName(fileNamed(target.asked)).constData(), &there, AT_SYMLINK_NOFOLLOW) ==
               0 &&
           sameEntry(there, target.existing);
}

FileBeside::FileBeside(const QString &target, const struct stat *like) : FileBeside(openFolderOf(target), target, like)
{
}

FileBeside::FileBeside(const WriteTarget &target)
    : FileBeside(duplicate(target.folder.get(), target.path), target.path, target.exists ? &target.existing : nullptr)
{
}

FileBeside::FileBeside(Descriptor folder, const QString &target, const struct stat *like)
    : target_(target), name_(lastName(target)), folder_(std::move(folder))
{
    // Room that killed writes left taken goes first: on a nearly full stick the file would not fit.
    removeLeftovers();
    const mode_t mode = like ? 0600 : 0666; // set afterwards, whatever the umask, when given
    fd_ = Descriptor(OpenRetrying(QStringLiteral("."), O_TMPFILE | O_WRONLY, mode, folder_.get()));
    // Refused where the file system has no unnamed files, or the system does not know them.
    if (!fd_.valid() && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        FailFileCall("cannot write", target_);
    for (int attempt = 0; !fd_.valid(); ++attempt) {
        const QByteArray name = leftoverName(name_);
        fd_ = Descriptor(OpenRetrying(QFile::decodeName(name), O_WRONLY | O_CREAT | O_EXCL, mode, folder_.get()));
        if (!fd_.valid() && (errno != EEXIST || attempt == 100))
            FailFileCall("cannot write", target_);
        if (!fd_.valid())
            continue;
        lockAsWritten(fd_.get());
        // Another write of the target took it for a leftover before it was locked: another name.
        struct stat st;
        if (::fstat(fd_.get(), &st) == 0 && st.st_nlink == 0)
            fd_ = Descriptor();
        else
            named_ = name;
    }
    if (named_.isEmpty())
        lockAsWritten(fd_.get()); // for the moment it has a name
    if (like) {
        try {
            TakePermissionsOf(fd_.get(), *like, target_);
        } catch (const IoError &) {
            if (!named_.isEmpty())
                ::unlinkat(folder_.get(), named_.constData(), 0); // no destructor runs after a constructor throws
            throw;
        }
    }
}

FileBeside::~FileBeside()
{
    fd_ = Descriptor();
    if (!named_.isEmpty())
        ::unlinkat(folder_.get(), named_.constData(), 0);
}

void FileBeside::write(QByteArrayView bytes)
{
    WriteAll(fd_.get(), bytes, written_, target_);
    written_ += bytes.size();
}

void FileBeside::sync() { SyncData(fd_.get(), target_); }

struct stat FileBeside::status() const
{
    struct stat st;
    if (::fstat(fd_.get(), &st) != 0)
        FailFileCall("cannot write", target_);
    return st;
}

void FileBeside::nameItself()
{
    for (int attempt = 0; named_.isEmpty(); ++attempt) {
        const QByteArray name = leftoverName(name_);
        if (linkOpenFile(fd_.get(), folder_.get(), name) == 0)
            named_ = name;
        else if (errno != EEXIST || attempt == 100)
            FailFileCall("cannot write", target_);
    }
}

void FileBeside::replace()
{
    nameItself();
    {
        // The lock held on until the rename, so that no other write takes the file for a leftover.
        const Descriptor held = duplicate(fd_.get(), target_);
        fd_.close(target_);
        if (::renameat(folder_.get(), named_.constData(), folder_.get(), name_.constData()) != 0)
            FailFileCall("cannot write", target_);
        named_.clear();
    }
    removeLeftovers();
}

bool FileBeside::takeFreeName(bool noOtherWriter)
{
    bool taken = false;
    if (named_.isEmpty()) {
        taken = linkOpenFile(fd_.get(), folder_.get(), name_) == 0;
        if (!taken && errno != EEXIST)
            FailFileCall("cannot write", target_);
        fd_.close(target_);
    } else {
        const Descriptor held = duplicate(fd_.get(), target_);
        fd_.close(target_);
        const FreeName put = putInFreeName(folder_.get(), named_, name_, noOtherWriter, target_);
        taken = put != FreeName::Standing;
        if (put == FreeName::Renamed)
            named_.clear();
        else
            ::unlinkat(folder_.get(), std::exchange(named_, QByteArray()).constData(), 0);
    }
    if (taken)
        removeLeftovers();
    return taken;
}

void FileBeside::removeLeftovers() const
{
    // Listed through a descriptor of its own, of the same open folder.
    DIR *dir = nullptr;
    Descriptor listing(OpenRetrying(QStringLiteral("."), O_RDONLY | O_DIRECTORY, 0, folder_.get()));
    if (!listing.valid() || !(dir = ::fdopendir(listing.get())))
        return;
    listing.release(); // closed with the listing
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray found(entry->d_name);
        if (!isLeftoverOf(name_, found))
            continue;
        const Descriptor file(
            OpenRetrying(QFile::decodeName(found), O_RDONLY | O_NOFOLLOW | O_NONBLOCK, 0, folder_.get()));
        struct stat opened, named;
        // Only a file nobody writes any more, and the very one opened.
        if (file.valid() && ::fstat(file.get(), &opened) == 0 && S_ISREG(opened.st_mode) &&
            ::flock(file.get(), LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(folder_.get(), found.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 && sameEntry(named, opened))
            ::unlinkat(folder_.get(), found.constData(), 0);
    }
    ::closedir(dir);
}

namespace {

// Brings the file's bytes to the disk, with its one sync, and puts it in place, which a slow disk
// may take a second or more over: while the windows paint. Throws IoError when the file is not in
// place. A copy into a folder of the program's is put in place only where the folder's name leads,
// and checked again once there (OpenWriteTarget).
void commitWhilePainting(FileBeside &file, const WriteTarget &target)
{
    WorkWhilePainting([&] {
        file.sync();
        const bool named = target.kind == WriteKind::SubfolderCopy;
        if (named && !folderStillNamed(target))
            failFolderNotNamed(target); // the file is dropped, nothing replaced
        const struct stat made = file.status();
        file.replace();
        if (!named || folderStillNamed(target))
            return;
        // Changed as the file took its name: a name that nothing stood at, still the file just made,
        // is given up again.
        const QByteArray name = lastName(target.path);
        struct stat there;
        if (!target.exists && ::fstatat(target.folder.get(), name.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0 &&
            sameEntry(there, made))
            ::unlinkat(target.folder.get(), name.constData(), 0);
        failFolderNotNamed(target);
    });
}

} // namespace

void SaveFileWhole(const QString &path, const QByteArray &data, WriteKind kind)
{
    SaveFileStreamed(
        path, [&data](const ByteSink &sink) { sink(data); }, kind);
}

void SaveFileStreamed(const QString &path, const DocumentWriter &write, WriteKind kind)
{
    const WriteTarget target = OpenWriteTarget(ResolveProgramPath(path), kind);
    FileBeside file(target);
    // The pieces handed over are large, so writing each straight to the file costs no extra calls.
    write([&file](QByteArrayView piece) {
        file.write(piece);
        KeepPainting();
    });
    commitWhilePainting(file, target);
}

std::optional<QByteArray> ReadFileIfThere(const QString &path, qint64 largest)
{
    const FileToRead file = OpenToRead(path, 0, largest);
    if (file.missing())
        return std::nullopt;
    if (!file.fd.valid())
        FailToRead(path, file);
    return ReadToEnd(file.fd.get(), path, largest);
}

QString CannotReadText(const QString &path, const FileToRead &refused)
{
    return QStringLiteral("cannot read %1: %2").arg(path, refused.cause);
}

void FailToRead(const QString &path, const FileToRead &refused)
{
    throw IoError(CannotReadText(path, refused).toStdString());
}

namespace {

// The source of a copy, opened by OpenToRead; throws IoError when it cannot be read.
FileToRead openSource(const QString &source)
{
    FileToRead in = OpenToRead(source);
    if (!in.fd.valid())
        FailToRead(source, in);
    return in;
}

// Copies the open source `in` block by block into a file beside `destination`, put in place whole.
void copyInto(const QString &source, const FileToRead &in, const WriteTarget &destination)
{
    constexpr qint64 BlockSize = 1 << 20;
    // A large file takes seconds: the window shows the busy cursor and keeps painting meanwhile.
    const BusyWork work;
    FileBeside out(destination);
    QByteArray block(BlockSize, Qt::Uninitialized);
    for (off_t at = 0;;) {
        const qint64 n = ReadUpTo(in.fd.get(), block.data(), BlockSize, at, source);
        if (n == 0)
            break;
        out.write(QByteArrayView(block.constData(), n));
        at += off_t(n);
        KeepPainting();
    }
    commitWhilePainting(out, destination);
}

} // namespace

void CopyFileWhole(const QString &source, const QString &destination, WriteKind kind)
{
    const FileToRead in = openSource(source);
    copyInto(source, in, OpenWriteTarget(destination, kind));
}

void CopyFileWhole(const QString &source, const WriteTarget &destination)
{
    copyInto(source, openSource(source), destination);
}

void IgnoreFileSizeLimitSignal() { std::signal(SIGXFSZ, SIG_IGN); }
