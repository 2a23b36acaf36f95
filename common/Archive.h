#pragma once
#include <QByteArray>
#include <QString>

#include "common/SystemCalls.h"

#include <functional>
#include <optional>
#include <sys/types.h>

// What the file system says of an open archive: which file it is, its size and how many names it has.
struct ArchiveStamp {
    dev_t device = 0;
    ino_t inode = 0;
    qint64 size = 0;
    nlink_t links = 0;
    bool sameFile(const ArchiveStamp &other) const { return device == other.device && inode == other.inode; }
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
// the disk, and the journal removed: nothing is left beside the archive once a write has ended, and
// the archive itself keeps its format, which a program that knows nothing of journals reads as ever.
// A journal found standing is what a write that was cut short left, as every write holds the
// exclusive lock for as long as its journal stands; whoever finds it under a lock of the archive
// puts it right under the exclusive lock: the opening of an archive, the start of writeExclusive()
// and of readShared() (a reader that opened the archive before the cut). A whole journal whose
// record now holds the old bytes, the new ones or a mix of both is written again; any other
// journal (its check failing, as one cut while written; one of an earlier write that a power cut
// brought back; one beside a file put in the archive's place) is dropped, writing nothing. Opening
// asks only whether a journal stands: it reads nothing of the archive; a write in place reads only
// the record it replaces, and not even that where it was read under the same lock. Where no journal
// can be made (a folder that refuses new files, a journal that could not be removed), a write in
// place is refused and writes nothing. Until the next opening, a program that knows nothing of
// journals, or a read under no lock, may still meet the record as the cut write left it.
//
// A record appended is on the disk before append() returns, and after any stop (a kill, a power cut
// on a disk that keeps no order of its writes, as FAT and exFAT, a disk that fails) it is there
// whole or not at all. An append, under the exclusive lock, first writes a journal of its own at the
// same name: a mark, the archive's end before the record, the record's size and a check, brought to
// the disk with the names in the folder (the archive's own too, as it may have been made just
// now). Then the record is written and brought to the disk, and the journal's name taken off the
// disk: that, not the record's write, stores the New. An append journal found standing is a New
// never said to be stored: the archive goes back to its end before it, wherever the New was cut
// (nothing written, part of the record, zeros, the whole record). One that is not whole was cut
// before the record was written; one beside a file longer than that New could have made it is not
// of this archive: either is dropped, writing nothing. So a New cut short never leaves a record that
// a search would count or that would move the next number.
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
    // it, it throws IoError, the record taken off again; where even that fails, the next opening
    // takes it off, or this program's next append to the archive writes over it (leftRecord()).
    int append(const QByteArray &record);
    // Inside writeExclusive(): the number of a record that an append of this program failed on and
    // could not take off, still there as it left it; nothing where there is none. The next append
    // writes over it; a write in place over it makes it a record like any other.
    std::optional<int> leftRecord();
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
    // Removes the journal, failing where its name cannot go; dropJournal() where a journal left
    // standing is put right at the next lock.
    void removeJournal() const;
    void dropJournal() const;
    bool journalStands() const;
    // Takes a record appended at `at` off again after its append failed.
    void takeOff(off_t at, const QByteArray &record);
    void rememberLeft(int number, const QByteArray &record) const;
    void forgetLeft(int number) const;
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
