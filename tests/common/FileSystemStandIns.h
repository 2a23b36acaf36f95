#pragma once
// The file-system calls of the core's test program, and of the card tests that look at what a Save
// leaves on the disk, each the system's own unless a test sets a stand-in, so that the disk behaves
// as another would: a slow or failing disk, or the FAT and exFAT of a USB stick through their FUSE
// drivers, which keep no permission bits, give no file a second name and rename only by replacing.
// Set and cleared only while no file is being written.
#include <QByteArray>
#include <QString>

#include <atomic>
#include <cerrno>
#include <functional>
#include <sys/types.h>
#include <vector>

struct stat;

// The disk's durability sync (fdatasync, fsync); the syncs made, of either kind.
extern std::function<int(int)> syncStandIn;
extern std::atomic<int> syncs;
// The calls that end a file's use or measure it: the cut of a file to a size (ftruncate), the close
// of a descriptor, the status of an open file (fstat). Each, where set, is handed the descriptor
// and answers for the system: the system's own call, a refusal with its error set, or -1 with errno.
extern std::function<int(int fd, off_t size)> truncateStandIn;
extern std::function<int(int fd)> closeStandIn;
extern std::function<int(int fd, struct stat *st)> fstatStandIn;
// Each runs once, cleared as it runs: before the next making of a file to be written beside its
// target (an unnamed file, or one of a name of its own), before the next link of a file, and before
// the next rename of a file written beside its target.
extern std::function<void()> makeStandIn;
extern std::function<void()> linkStandIn;
extern std::function<void()> renameStandIn;
// The write at an offset (pwrite): handed the system's own call, it may write only some of the bytes,
// as a disk, a FUSE driver or a killed process does, or stop there.
using PositionedWrite = std::function<ssize_t(int fd, const void *bytes, size_t count, off_t at)>;
extern std::function<ssize_t(const PositionedWrite &system, int fd, const void *bytes, size_t count, off_t at)>
    pwriteStandIn;
// Where set, handed the path of each open of a folder (O_DIRECTORY): an error refuses it, 0 lets
// it through.
extern std::function<int(const char *path)> folderOpenStandIn;
// Told of each file an open made (open, openat with O_CREAT where nothing stood), handed its
// descriptor, and of each name that unlink removed, handed the path as it was given.
extern std::function<void(int fd)> fileMadeSeen;
extern std::function<void(const char *path)> nameRemovedSeen;

// A moment of a write beside its target at which a test changes what stands around it: the stand-in
// that runs just before it, and the error with which unnamed files are refused (0: none).
struct WriteMoment {
    const char *what;
    std::function<void()> *before;
    int unnamedRefused;
};
// Every such moment: before the file is made, before it is linked in, before the rename; with unnamed
// files and without, where the moment comes either way.
extern const WriteMoment WriteMoments[5];
// Runs `write` with `change` made at `moment`. Returns whether the change was made.
bool ChangeDuringWrite(const WriteMoment &moment, const std::function<void()> &change,
                       const std::function<void()> &write);

// A change to the name of a folder of the program's (the attachments, the album) made during a write
// into it: after it, the name no longer leads to the folder the write opened.
struct FolderNameChange {
    const char *what;
    QString opened;                // the folder the write opens, where it is after the change
    std::function<bool()> prepare; // puts that folder at the name afresh, empty of files
    std::function<bool()> change;
};
// The three changes of the folder `name` (as the program asks for it): the folder renamed to
// `movedTo`; a folder made at `name` beside the one the program found under another spelling (in
// small letters); the link at the name, to `linked`, switched to `switchedTo`.
std::vector<FolderNameChange> FolderNameChanges(const QString &name, const QString &movedTo, const QString &linked,
                                                const QString &switchedTo);

// The error with which each call is refused; 0: the system's own call.
extern std::atomic<int> unnamedFilesRefused;   // open with O_TMPFILE
extern std::atomic<int> permissionBitsRefused; // fchmod
extern std::atomic<int> linksRefused;          // link, linkat
extern std::atomic<int> noReplaceRefused;      // renameat2 with RENAME_NOREPLACE

// The calls of a FAT or exFAT stick through its FUSE driver, while it lives.
class StickFileSystem {
public:
    StickFileSystem()
    {
        unnamedFilesRefused = EOPNOTSUPP;
        permissionBitsRefused = ENOSYS;
        linksRefused = ENOSYS;
        noReplaceRefused = EINVAL;
    }
    ~StickFileSystem()
    {
        unnamedFilesRefused = 0;
        permissionBitsRefused = 0;
        linksRefused = 0;
        noReplaceRefused = 0;
    }
    StickFileSystem(const StickFileSystem &) = delete;
    StickFileSystem &operator=(const StickFileSystem &) = delete;
};

// The system's own cut of a file to a size, for a stand-in that lets it through.
int SystemTruncate(int fd, off_t size);

// The path of the open file `fd`, as the system knows it; empty where it cannot say.
QByteArray PathOfOpenFile(int fd);

// What a failing disk does to a New's archive, from the record's sync on.
enum class NewFault {
    SyncReadOnly,            // the record's sync answered EROFS: ext4 turned read-only by a disk error
    TakeOffRefused,          // the record's sync answered EIO, and so did the cut that takes the record off
    CloseFails,              // the archive's close answered EIO once the record was synced (a stick pulled)
    StampFails,              // the archive could not be measured once the record was synced (a stick pulled)
    CommitAndTakeOffRefused, // the sync of the journal's going answered EIO, and so did the cut that
                             // takes the record off: the record stands with no journal
};

// While it lives, the files named `name` (an archive's last name) fail as `fault` says; every other
// sync is taken as made, every other call is the system's own.
class FailingArchive {
public:
    FailingArchive(const QString &name, NewFault fault);
    ~FailingArchive();
    FailingArchive(const FailingArchive &) = delete;
    FailingArchive &operator=(const FailingArchive &) = delete;
};

// Each fault as a card test meets it: whether the card then says the New was stored, whether its
// record is in the file right after, until the next opening, and whether it is there after it
// (only where the disk refused both what stores the New and what takes it off: the card's next
// Save takes it as its own).
struct NewFaultRow {
    const char *what;
    NewFault fault;
    bool stored;
    bool leftThen;
    bool leftAfter;
};
extern const NewFaultRow NewFaultRows[5];

// Checks the archive at `path`, of records of `recordSize`, right after a New over `before` that met
// `row`, and again after its next opening: the record there then only where the card said it was
// stored or the row leaves it, nothing beside the archive.
void ExpectNewAsTheCardSaid(const QString &path, int recordSize, const QByteArray &before, const NewFaultRow &row);
