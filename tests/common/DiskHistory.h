#pragma once
// The disk as a power cut leaves it. While a DiskHistory lives, what is done to the files of one
// folder is recorded through the file-system stand-ins, step by step: the writes at an offset
// (pwrite), the cuts of a file to a size (ftruncate), the syncs of a file or of the folder
// (fdatasync, fsync), the files made (open, openat) and the names removed (unlink). The folder can
// then be rebuilt as a power cut after any step would leave it, on a disk that keeps the order of
// what it is given or on one that keeps none. The syncs are recorded, not made: the test's own disk
// is never the one asked. A sync may be refused, as a failing disk does: what it was to bring to the
// disk may then never come there, whatever later syncs answer, as Linux marks it clean although the
// file reads as written. A name given by a rename or a link and a file with no name are not
// followed; an archive and its journal are made by an open, written at offsets, cut and removed by
// unlink.
#include <QByteArray>
#include <QString>

#include <functional>
#include <map>
#include <mutex>
#include <sys/types.h>
#include <vector>

// How a disk keeps what it was given when the power goes.
enum class DiskOrder {
    // In the order given, as a journaling file system: everything done up to some moment between
    // the last sync and the cut.
    Kept,
    // In no order, as FAT and exFAT: of each file, every write since its last sync kept whole, in
    // part (its first or its last sectors), as only the size it gave the file (zeros in place of
    // its bytes), or not at all; and every name made or removed since the folder's last sync kept
    // or not.
    None,
};

// The files of the folder, by name, as a power cut left them.
using FolderState = std::map<QString, QByteArray>;

class DiskHistory {
public:
    // Starts recording in `folder`; the files there now are on the disk as they are.
    explicit DiskHistory(const QString &folder);
    // Stops recording.
    ~DiskHistory();
    DiskHistory(const DiskHistory &) = delete;
    DiskHistory &operator=(const DiskHistory &) = delete;

    // The steps recorded so far.
    int steps() const;
    // Every state, each once, in which a power cut after the first `done` steps may leave the folder.
    std::vector<FolderState> cutAfter(int done, DiskOrder order) const;
    // Every state, each once, in which a power cut now may leave the folder, on either kind of disk.
    std::vector<FolderState> cutNow() const;

    // Where set, handed each sync of a file or of the folder, and each cut of a file, before it is
    // made: an error refuses it (the file not cut, the sync recorded as failed); 0 lets it through.
    std::function<int(int fd)> syncError;
    std::function<int(int fd)> truncateError;

private:
    struct Step {
        enum Kind { Write, Truncate, SyncFile, FailedSync, SyncFolder, Make, Remove } kind;
        int file = -1; // the file written, cut, synced, made or whose name is removed; -1: the folder
        QString name;  // made, removed
        qint64 at = 0; // written; the size cut to
        QByteArray bytes;
    };
    void record(Step step);
    void wrote(int fd, QByteArray bytes, off_t at);
    void synced(int fd, bool failed);
    void truncated(int fd, off_t size);
    void made(int fd);
    void removed(const char *path);
    // The file open at `fd` where it is one this history follows; -1 otherwise.
    int fileAt(int fd) const;
    // The names of the files after the first `done` steps.
    std::map<QString, int> namesAfter(int done) const;
    // The folders that the names of a disk that keeps no order may give `files` after `done` steps.
    std::vector<FolderState> namings(int done, const std::vector<QByteArray> &files) const;
    // Whether the write or cut at step `i` is on the disk whatever the cut after `done` steps: a sync
    // of its file made after it, with no failed one between.
    bool durable(int i, int done) const;

    QString folder_; // its real path, ending with "/"
    dev_t device_ = 0;
    ino_t folderInode_ = 0;
    std::vector<QByteArray> initial_; // each file's bytes as the recording began (a file made: none)
    std::map<QString, int> initialNames_;
    std::map<ino_t, int> files_;   // the files followed, by their inode now
    std::map<QString, int> names_; // their names now
    std::vector<Step> steps_;
    mutable std::mutex mutex_;
};

// How many of `states` do not hold the file `name` with exactly `bytes`.
int StatesWithout(const std::vector<FolderState> &states, const QString &name, const QByteArray &bytes);

// Puts the files of `state` in the folder `folder`, in place of every file there.
void PutFolderState(const QString &folder, const FolderState &state);
