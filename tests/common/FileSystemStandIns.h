#pragma once
// The file-system calls of the core's test program, and of the card tests that look at what a Save
// leaves on the disk, each the system's own unless a test sets a stand-in, so that the disk behaves
// as another would: a slow or failing disk, or the FAT and exFAT of a USB stick through their FUSE
// drivers, which keep no permission bits, give no file a second name and rename only by replacing.
// Set and cleared only while no file is being written.
#include <QString>

#include <atomic>
#include <cerrno>
#include <functional>
#include <sys/types.h>
#include <vector>

// The disk's durability sync (fdatasync, fsync); the syncs made, of either kind.
extern std::function<int(int)> syncStandIn;
extern std::atomic<int> syncs;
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
// The two changes of the folder `name`: the folder renamed to `movedTo`; the link at the name, to
// `linked`, switched to `switchedTo`.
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
