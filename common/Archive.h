#pragma once
#include <QByteArray>
#include <QString>

#include "common/Errors.h"
#include "common/SystemCalls.h"

#include <functional>
#include <optional>
#include <utility>
#include <sys/types.h>

// What the file system says of an open archive: which file it is, its size and how many names it has.
struct ArchiveStamp {
    dev_t device = 0;
    ino_t inode = 0;
    qint64 size = 0;
    nlink_t links = 0;
    bool sameFile(const ArchiveStamp &other) const { return device == other.device && inode == other.inode; }
};

// A New of this program's told as failed whose record may still stand: its number and its bytes.
struct UnansweredNew {
    int number = 0;
    QByteArray record;
};

// The disk refused the sync that stores a New, its journal's name already gone, and then what takes
// its record off again: the New is told as failed, and `left()` says where its record may stand.
class UnansweredNewError : public IoError {
public:
    UnansweredNewError(const std::string &what, UnansweredNew left) : IoError(what), left_(std::move(left)) {}
    const UnansweredNew &left() const { return left_; }

private:
    UnansweredNew left_;
};

// A file of fixed-size records laid back to back, open for one command.
// Every operation is checked; a failure throws IoError. The file is closed by close() or
// when the archive goes out of scope.
//
// A record written in place is, after a kill at any instant or a power cut, the whole old record or
// the whole new one, wherever the file lies: a write that spans pages may end between them when the
// process is killed, a FUSE driver (FAT, exFAT on a stick) splits it into several requests, and a
// disk keeps only whole sectors. So a write in place, under the exclusive lock, first writes its
// journal beside the archive's real file (realPath() plus ".tavoren-journal"): a mark, the record's
// offset and size, the old record, the new one and a SHA-256 check of all of it, made there afresh,
// brought to the disk with the name it has in the folder. Then the record is written and brought to
// the disk, and the journal's name taken off the disk: that, not the record's write, stores the
// edit. A failure on the way writes the old record back, so that an edit told as failed leaves the
// old record at once; where even that fails, the journal does it at the next lock. The archive
// itself keeps its format, which a program that knows nothing of journals reads as ever.
//
// A record appended is on the disk before append() returns, and after any stop (a kill, a power cut
// on a disk that keeps no order of its writes, as FAT and exFAT, a disk that fails) it is there
// whole or not at all. An append, under the exclusive lock, first writes a journal of its own at the
// same name: a mark, the archive's end before the record, the record itself and a check, brought to
// the disk with the names in the folder (the archive's own too, as it may have been made just
// now). Then the record is written and brought to the disk, and the journal's name taken off the
// disk, which stores the New, all before its number is given. A failure on the way takes the record
// off again.
//
// A journal found standing is a write never said to be stored, as every write holds the exclusive
// lock for as long as its journal stands; whoever finds it under a lock of the archive carries it
// out under the exclusive lock: the opening of an archive, the start of writeExclusive() and of
// readShared() (a reader that opened the archive before the cut). It is carried out by a write and
// a sync, never judged by what the file reads as, which after a failed sync may be what the disk
// never got: the old record written back where the record holds the old bytes, the new ones or a
// mix of both; the archive cut back to its end before the New where what lies past that end is what
// the New can have left (nothing, a part of its record, zeros). Anything else at that place (a
// record appended by another program or through another name of the file, a copy put in the
// archive's place) stays as it is, and so does the archive beside a journal that is not whole: the
// journal is dropped, writing nothing. Where no journal can be made (a folder that refuses new
// files, a journal that could not be removed), a write is refused and writes nothing. Until the next
// opening, a program that knows nothing of journals, or a read under no lock, may still meet the
// record as the cut write left it.
//
// Where the disk refuses the sync that stores a write, its journal's name already gone, and then
// refuses what undoes it, the program cannot know what the disk keeps. For a New, append() then
// throws UnansweredNewError, and only the card that tried the New may find its record again
// (CardNew); an edit may be found stored.
class Archive {
public:
    Archive(const Archive &) = delete;
    Archive &operator=(const Archive &) = delete;
    Archive(Archive &&other) noexcept = default;
    Archive &operator=(Archive &&other) noexcept = default;

    // Number of whole records (a partial tail is not counted).
    int count() const;
    // Sets the position before record index + 1 (0-based index, 0..count()).
    void seek(int index);
    // Reads the record at the position; the position moves one record on.
    QByteArray read();
    // Reads up to `maxRecords` whole records from the position into `buffer` (room for as many)
    // in as few read calls as the system allows, and returns how many whole records it read:
    // fewer only at the end of the file, where a partial tail is not a record. The position
    // moves on by that number.
    int readRecords(char *buffer, int maxRecords);
    // The same from before record `index` + 1 (0-based), leaving the position as it is: several
    // threads may read one archive at once this way.
    int readRecordsAt(int index, char *buffer, int maxRecords) const;
    // Writes the record at the position: over the record there, through its journal, or, at the
    // end, appended at the true end of the file; under the exclusive lock either way. The position
    // moves one record on.
    void write(const QByteArray &record);
    // Appends at the true end of the file under the exclusive lock and brings the record to the disk
    // (the first record with the archive's name in its folder) before it returns the new record's
    // number: whole or not at all, whatever stops it (see the class). Where the disk cannot keep
    // it, it throws IoError, the record taken off again or left to its journal, or UnansweredNewError
    // where it may stand with no journal.
    int append(const QByteArray &record);
    // Inside writeExclusive(): whether record `left.number` is there and holds exactly `left.record`.
    bool holds(const UnansweredNew &left);
    // Runs `work` under an exclusive advisory lock, a write cut short put right first: no other
    // workstation appends, writes under this lock or reads under the shared one meanwhile. Inside
    // it, append() and write() take no lock of their own.
    void writeExclusive(const std::function<void(Archive &)> &work);
    // Runs `read` under a shared advisory lock: no append or other write under the exclusive lock
    // can begin or be half done meanwhile, other readers go on. Where a write was cut short, it is
    // put right and `read` runs under the exclusive lock instead.
    void readShared(const std::function<void(Archive &)> &read);
    // The file's identity and size, asked of the open file each time.
    ArchiveStamp stamp() const;
    // The path of the open file itself, through no link, as the system knows it: every name of one
    // archive that is a link has the same. Empty when the file has no name any more.
    QString realPath() const;
    // Records before the position: after reading or writing record k it is k.
    int position() const { return pos_; }
    int recordSize() const { return size_; }
    QString path() const { return path_; }
    void close();

private:
    friend Archive OpenOrCreateArchive(const QString &fileName, int recordSize);
    Archive(Descriptor fd, int recordSize, const QString &path);
    void writeInPlace(const QByteArray &record);
    // Writes `bytes` as the journal beside the archive's real file, brought to the disk with its name.
    void writeJournal(const QByteArray &bytes) const;
    // Removes the journal's name, failing where it cannot go or is gone already (taken by another
    // workstation); the folder's sync that follows stores the write. dropJournal() where a journal
    // left standing is carried out at the next lock.
    void removeJournal() const;
    void dropJournal() const;
    bool journalStands() const;
    // Takes a record appended at `at` off again after its append failed; false where it may stand.
    bool takeOff(off_t at, const QByteArray &record);
    // Writes `old` back over what a write in place of `record` at `at` left, after it failed.
    void writeBack(qint64 at, const QByteArray &old, const QByteArray &record);
    // Brings the names in the folder of the archive's real file to the disk.
    void syncFolder() const;
    void putRightCutWrite();

    Descriptor fd_;
    int size_ = 0;
    int pos_ = 0;
    bool exclusive_ = false; // inside writeExclusive()
    QString path_;
    QString journal_;    // the journal's path beside the real file; empty when the file has no name
    int heldIndex_ = -1; // the record last read under this exclusive lock, or -1
    QByteArray held_;    // its bytes, the old record of a write in place that follows
};

// Opens an archive for reading and writing, positioned before record 1. A relative name lies in
// the program folder; an existing file whose name differs only in letter case is used. A missing
// file is created empty, only in the program folder the run started in (IsStartingProgramFolder):
// elsewhere, as on a stick pulled under the program, it throws IoError. An existing one is never
// truncated. The open cannot block, and anything but a regular file (a FIFO, a device, a folder)
// throws IoError. A write in place that was cut short is put right before it returns.
Archive OpenOrCreateArchive(const QString &fileName, int recordSize);
