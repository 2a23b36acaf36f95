/*
 * Replaces the process's file-system calls (the syncs, opens, unlink, pwrite, the renames, fchmod,
 * the links, ftruncate, close, fstat) with definitions that first look at a global function or
 * error value and otherwise hand the call to the C library's own, found through dlsym with
 * RTLD_NEXT. Tests set those globals around a write, directly or through ChangeDuringWrite,
 * StickFileSystem and FailingArchive, and clear them after. The make, link and rename functions
 * run once: runOnce empties each before running it. FailingArchive's functions share, through
 * shared pointers, the archive descriptor whose sync answered and whether the journal's name has
 * gone, so that later closes and fstat calls fail for that descriptor only.
 */
#include "tests/common/FileSystemStandIns.h"

#include "common/Archive.h"
#include "common/Files.h"
#include "tests/support/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <memory>
#include <unistd.h>
#include <utility>

// Answers both fdatasync and fsync when set; syncs counts every call to either, refused or not,
// since countedSync adds before asking it.
std::function<int(int)> syncStandIn;
std::atomic<int> syncs = 0;
std::function<int(int, off_t)> truncateStandIn;
std::function<int(int)> closeStandIn;
std::function<int(int, struct stat *)> fstatStandIn;
std::function<void()> renameStandIn;
std::function<void()> makeStandIn;
std::function<void()> linkStandIn;
std::function<ssize_t(const PositionedWrite &, int, const void *, size_t, off_t)> pwriteStandIn;
std::function<int(const char *)> folderOpenStandIn;
std::function<void(int)> fileMadeSeen;
std::function<void(const char *)> nameRemovedSeen;
std::atomic<int> unnamedFilesRefused = 0;
std::atomic<int> permissionBitsRefused = 0;
std::atomic<int> linksRefused = 0;
std::atomic<int> noReplaceRefused = 0;

// The EOPNOTSUPP rows refuse O_TMPFILE opens, so their moment falls on the open of a named file
// beside the target; openOrRefuse checks that refusal before running makeStandIn, which is then
// still set for the named file.
const WriteMoment WriteMoments[5] = {
    {"before the file is made", &makeStandIn, 0},
    {"before the file is made, without unnamed files", &makeStandIn, EOPNOTSUPP},
    {"before the file is linked in", &linkStandIn, 0},
    {"before the rename", &renameStandIn, 0},
    {"before the rename, without unnamed files", &renameStandIn, EOPNOTSUPP},
};

// The lambda holds `change` and `changed` by reference, so it is valid only during this call;
// where the write never reaches the moment, the slot is emptied afterwards and false is returned.
bool ChangeDuringWrite(const WriteMoment &moment, const std::function<void()> &change,
                       const std::function<void()> &write)
{
    bool changed = false;
    *moment.before = [&] {
        change();
        changed = true;
    };
    unnamedFilesRefused = moment.unnamedRefused;
    write();
    unnamedFilesRefused = 0;
    *moment.before = nullptr;
    return changed;
}

// Every prepare first runs clear, and goes on only where each removal in it succeeded; the folder
// `linked` keeps its place and is only emptied of files, so a link to it can be made again.
std::vector<FolderNameChange> FolderNameChanges(const QString &name, const QString &movedTo, const QString &linked,
                                                const QString &switchedTo)
{
    // The folder under another spelling of its name, in small letters, which the program takes for it.
    const QString spelled = FolderOf(name) + name.mid(FolderOf(name).size()).toLower();
    // Whatever an earlier change left goes first: the link, never what it leads to, or the folder.
    const auto clear = [=] {
        // A link is removed as a file, so the folder it leads to is not emptied through it.
        const bool cleared = QFileInfo(name).isSymLink() ? QFile::remove(name) : QDir(name).removeRecursively();
        for (const QString &file : QDir(linked).entryList(QDir::Files | QDir::Hidden | QDir::System))
            QFile::remove(QDir(linked).filePath(file));
        return cleared && QDir(movedTo).removeRecursively() && QDir(spelled).removeRecursively();
    };
    // For the switched link, the write opened `linked` through the link, so that is where its
    // files are found once the link leads to `switchedTo`.
    return {
        {"the folder renamed", movedTo, [=] { return clear() && QDir().mkdir(name); },
         [=] { return QFile::rename(name, movedTo); }},
        {"a folder of the name as the program asks for it made beside one of another spelling", spelled,
         [=] { return clear() && QDir().mkdir(spelled); }, [=] { return QDir().mkdir(name); }},
        {"its link switched", linked, [=] { return clear() && QFile::link(linked, name); },
         [=] { return QFile::remove(name) && QFile::link(switchedTo, name); }},
    };
}

namespace {

// RTLD_NEXT finds the definition that comes after this program's in the lookup order, the C
// library's, so the definitions below never call themselves.
template <typename Call>
Call systemCall(const char *name)
{
    return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name));
}

// `name` chooses fsync or fdatasync for the call that is let through.
int countedSync(int fd, const char *name)
{
    ++syncs;
    if (syncStandIn)
        return syncStandIn(fd);
    return systemCall<int (*)(int)>(name)(fd);
}

// As the system calls fail: -1 with errno set.
int refused(int error)
{
    errno = error;
    return -1;
}

// Runs `standIn`, if set, once: it is cleared first, so that what it does never runs it again.
void runOnce(std::function<void()> &standIn)
{
    if (const std::function<void()> run = std::exchange(standIn, nullptr))
        run();
}

// Whether `path` names a file written beside its target, by the name of its own it takes
// ("<target>.tavoren-<letters>.tmp"), not an archive's journal.
bool writtenBeside(const char *path)
{
    const size_t length = std::strlen(path);
    return std::strstr(path, ".tavoren-") != nullptr && length > 4 && std::strcmp(path + length - 4, ".tmp") == 0;
}

// Whether an open with `flags` may create a file, and so is handed its mode.
bool createsFile(int flags) { return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE; }

// The open of `path` in the open folder `folder`, by the system's openat unless refused; a file it
// made is told to fileMadeSeen.
int openOrRefuse(int folder, const char *path, int flags, mode_t mode)
{
    // Only folder opens are handed to folderOpenStandIn; an O_TMPFILE open, which carries
    // O_DIRECTORY too, is not.
    if ((flags & O_TMPFILE) != O_TMPFILE && (flags & O_DIRECTORY) && folderOpenStandIn)
        if (const int error = folderOpenStandIn(path))
            return refused(error);
    // This refusal comes before makeStandIn runs, so that function stays set for the open of the
    // named file that follows.
    if ((flags & O_TMPFILE) == O_TMPFILE && unnamedFilesRefused != 0)
        return refused(unnamedFilesRefused);
    // Run before the system's open, so the change is made before the file exists.
    if ((flags & O_TMPFILE) == O_TMPFILE || ((flags & O_EXCL) && writtenBeside(path)))
        runOnce(makeStandIn);
    struct stat st;
    // A file counts as made where O_EXCL guarantees it or where fstatat found nothing at the path
    // just before; the check runs only while fileMadeSeen is set.
    const bool makes = (flags & O_CREAT) && fileMadeSeen && ((flags & O_EXCL) || ::fstatat(folder, path, &st, 0) != 0);
    const int fd = systemCall<int (*)(int, const char *, int, ...)>("openat")(folder, path, flags, mode);
    if (fd >= 0 && makes)
        fileMadeSeen(fd);
    return fd;
}

} // namespace

// Every sync of this program, its own and any library's, comes here.
extern "C" int fdatasync(int fd) { return countedSync(fd, "fdatasync"); }
extern "C" int fsync(int fd) { return countedSync(fd, "fsync"); }

// Every open of this program comes here, in a folder or not; the mode comes only with an open that
// may create a file.
extern "C" int openat(int folder, const char *path, int flags, ...)
{
    // The mode is read only where the flags say a third argument was passed; being promoted
    // through the variable arguments, it is read as int.
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = createsFile(flags) ? mode_t(va_arg(rest, int)) : 0;
    va_end(rest);
    return openOrRefuse(folder, path, flags, mode);
}
extern "C" int open(const char *path, int flags, ...)
{
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = createsFile(flags) ? mode_t(va_arg(rest, int)) : 0;
    va_end(rest);
    return openOrRefuse(AT_FDCWD, path, flags, mode);
}
// The 64-bit names share these definitions, so a caller built for large files meets the same
// functions.
extern "C" int open64(const char *path, int flags, ...) __attribute__((alias("open")));
extern "C" int openat64(int folder, const char *path, int flags, ...) __attribute__((alias("openat")));

extern "C" int unlink(const char *path)
{
    // Told only of a removal that succeeded, with the path as the caller gave it.
    const int done = systemCall<int (*)(const char *)>("unlink")(path);
    if (done == 0 && nameRemovedSeen)
        nameRemovedSeen(path);
    return done;
}

extern "C" ssize_t pwrite(int fd, const void *bytes, size_t count, off_t at)
{
    using Write = ssize_t (*)(int, const void *, size_t, off_t);
    // Looked up once, on the first write.
    static const auto system = systemCall<Write>("pwrite");
    if (pwriteStandIn)
        return pwriteStandIn(system, fd, bytes, count, at);
    return system(fd, bytes, count, at);
}

extern "C" int rename(const char *from, const char *to)
{
    // Only a rename from a file written beside its target uses up renameStandIn, in each of the
    // three rename calls.
    if (writtenBeside(from))
        runOnce(renameStandIn);
    return systemCall<int (*)(const char *, const char *)>("rename")(from, to);
}

extern "C" int renameat(int fromFolder, const char *from, int toFolder, const char *to)
{
    if (writtenBeside(from))
        runOnce(renameStandIn);
    return systemCall<int (*)(int, const char *, int, const char *)>("renameat")(fromFolder, from, toFolder, to);
}

extern "C" int renameat2(int fromFolder, const char *from, int toFolder, const char *to, unsigned int flags)
{
    if (writtenBeside(from))
        runOnce(renameStandIn);
    // renameStandIn has run and been cleared already when this refusal answers.
    if ((flags & RENAME_NOREPLACE) && noReplaceRefused != 0)
        return refused(noReplaceRefused);
    return systemCall<int (*)(int, const char *, int, const char *, unsigned int)>("renameat2")(fromFolder, from,
                                                                                                toFolder, to, flags);
}

extern "C" int fchmod(int fd, mode_t mode)
{
    if (permissionBitsRefused != 0)
        return refused(permissionBitsRefused);
    return systemCall<int (*)(int, mode_t)>("fchmod")(fd, mode);
}

extern "C" int link(const char *from, const char *to)
{
    // Run even where the link is then refused, so a refused link still uses up the moment.
    runOnce(linkStandIn);
    if (linksRefused != 0)
        return refused(linksRefused);
    return systemCall<int (*)(const char *, const char *)>("link")(from, to);
}

extern "C" int linkat(int fromFolder, const char *from, int toFolder, const char *to, int flags)
{
    runOnce(linkStandIn);
    if (linksRefused != 0)
        return refused(linksRefused);
    return systemCall<int (*)(int, const char *, int, const char *, int)>("linkat")(fromFolder, from, toFolder, to,
                                                                                    flags);
}

extern "C" int ftruncate(int fd, off_t size)
{
    // The set function answers for the cut entirely; one that lets it through calls
    // SystemTruncate, since ftruncate would come back here.
    if (truncateStandIn)
        return truncateStandIn(fd, size);
    return systemCall<int (*)(int, off_t)>("ftruncate")(fd, size);
}
extern "C" int ftruncate64(int fd, off_t size) __attribute__((alias("ftruncate")));

extern "C" int close(int fd)
{
    if (closeStandIn)
        return closeStandIn(fd);
    return systemCall<int (*)(int)>("close")(fd);
}

extern "C" int fstat(int fd, struct stat *st)
{
    if (fstatStandIn)
        return fstatStandIn(fd, st);
    return systemCall<int (*)(int, struct stat *)>("fstat")(fd, st);
}
extern "C" int fstat64(int fd, struct stat64 *st)
{
    // The same function answers both fstat and fstat64.
    if (fstatStandIn)
        return fstatStandIn(fd, reinterpret_cast<struct stat *>(st));
    return systemCall<int (*)(int, struct stat64 *)>("fstat64")(fd, st);
}

int SystemTruncate(int fd, off_t size) { return systemCall<int (*)(int, off_t)>("ftruncate")(fd, size); }

// The link under /proc/self/fd names the file; readlink does not end it with a zero, so its length
// builds the array. Linux adds " (deleted)" to a file whose name was removed, which then no longer
// ends with its name.
QByteArray PathOfOpenFile(int fd)
{
    char path[PATH_MAX];
    const ssize_t n = ::readlink(("/proc/self/fd/" + QByteArray::number(fd)).constData(), path, sizeof path);
    return n > 0 ? QByteArray(path, n) : QByteArray();
}

namespace {

// Whether the open file `fd` has the last name `name`.
bool named(int fd, const QByteArray &name) { return PathOfOpenFile(fd).endsWith("/" + name); }

} // namespace

// The shared state outlives this constructor, held by the copies of the lambdas in the global
// functions until they are cleared.
FailingArchive::FailingArchive(const QString &name, NewFault fault)
{
    const QByteArray file = QFile::encodeName(name);
    // The archive's descriptor once its record was synced, until it is closed.
    const auto synced = std::make_shared<std::atomic<int>>(-1);
    // Whether the archive's journal has lost its name since.
    const auto journalGone = std::make_shared<std::atomic<bool>>(false);
    // Once the journal's name is gone, every folder's sync answers EIO; this comes before the name
    // test, which a folder never passes, and asks the system's fstat directly.
    syncStandIn = [=](int fd) {
        struct stat st;
        if (fault == NewFault::CommitAndTakeOffRefused && *journalGone &&
            systemCall<int (*)(int, struct stat *)>("fstat")(fd, &st) == 0 && S_ISDIR(st.st_mode))
            return refused(EIO);
        // Syncs of any other file answer 0 without reaching the system.
        if (!named(fd, file))
            return 0;
        if (fault == NewFault::SyncReadOnly)
            return refused(EROFS);
        if (fault == NewFault::TakeOffRefused)
            return refused(EIO);
        *synced = fd;
        return 0;
    };
    if (fault == NewFault::CommitAndTakeOffRefused)
        nameRemovedSeen = [=](const char *path) {
            // Matched on the path as unlink got it: a slash, the archive's name, then the
            // journal's suffix.
            if (QByteArray(path).endsWith("/" + file + ".tavoren-journal"))
                *journalGone = true;
        };
    if (fault == NewFault::TakeOffRefused || fault == NewFault::CommitAndTakeOffRefused)
        truncateStandIn = [=](int fd, off_t size) { return named(fd, file) ? refused(EIO) : SystemTruncate(fd, size); };
    closeStandIn = [=](int fd) {
        // compare_exchange_strong clears the recorded descriptor only when it is the one closed,
        // so a number the system hands out again later is not taken for the archive; the system's
        // close runs either way, so the descriptor is freed even where EIO is answered.
        int expected = fd;
        const bool archive = synced->compare_exchange_strong(expected, -1);
        const int done = systemCall<int (*)(int)>("close")(fd);
        return archive && fault == NewFault::CloseFails ? refused(EIO) : done;
    };
    if (fault == NewFault::StampFails)
        fstatStandIn = [=](int fd, struct stat *st) {
            // Only the synced descriptor, until its close, fails to be measured.
            return fd == *synced ? refused(EIO) : systemCall<int (*)(int, struct stat *)>("fstat")(fd, st);
        };
}

// Clears every function the constructor may set, whichever ones the fault set.
FailingArchive::~FailingArchive()
{
    syncStandIn = {};
    truncateStandIn = {};
    closeStandIn = {};
    fstatStandIn = {};
    nameRemovedSeen = {};
}

// Both take-off rows leave the record right after the failure; only the one whose journal's going
// was refused keeps it after the next opening, and the two failing after the sync are told stored.
const NewFaultRow NewFaultRows[5] = {
    {"the record's sync answered EROFS", NewFault::SyncReadOnly, false, false, false},
    {"the record's sync and its taking off answered EIO", NewFault::TakeOffRefused, false, true, false},
    {"the journal's going and the taking off answered EIO", NewFault::CommitAndTakeOffRefused, false, true, true},
    {"the close failed once the record was synced", NewFault::CloseFails, true, true, true},
    {"the archive no longer measured once the record was synced", NewFault::StampFails, true, true, true},
};

// Example: 60 bytes before, in records of 20, make 3 records; a row with leftThen wants 80 bytes
// at once, and leftAfter chooses between 60 and 80 once an opening has been closed, the first 60
// bytes unchanged either way.
void ExpectNewAsTheCardSaid(const QString &path, int recordSize, const QByteArray &before, const NewFaultRow &row)
{
    const qsizetype records = before.size() / recordSize;
    EXPECT_EQ(readBytes(path).size(), (records + (row.leftThen ? 1 : 0)) * recordSize);
    OpenOrCreateArchive(path, recordSize).close();
    const QByteArray opened = readBytes(path);
    EXPECT_EQ(opened.size(), (records + (row.leftAfter ? 1 : 0)) * recordSize);
    EXPECT_TRUE(opened.startsWith(before));
    EXPECT_FALSE(QFile::exists(path + ".tavoren-journal"));
}
