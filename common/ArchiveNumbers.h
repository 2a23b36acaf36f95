#pragma once
#include "common/Archive.h"
#include "common/Errors.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <optional>

class RecordLayout;

// The key under which a number (Windows-1252 bytes) is compared, so that two texts a person reads
// as the same number share it. Blanks at either end (IsBlankByte: code 32 or less, and the no-break
// space 0xA0) do not count; the text is read in parts between its "/"s, each without the blanks around it:
// a part that reads as a whole number (ReadWholeNumber) by its value ("0250" and "+250" as "250"),
// any other as it stands. With `year`, the year of an archive whose numbers may carry it, a whole
// number followed by "/" and that year ("2026", or "26" in two digits) is the number alone: in the
// archive of 2026, "2", "02", "2/2026", "2 / 2026" and "2/26" are one number, "2/2025" another.
QByteArray NumberKey(QByteArrayView text, std::optional<int> year = std::nullopt);

// The numbers that the records of one archive carry in one field, kept between commands, and the
// writes that keep them unique: no number (its key not empty) is stored twice by this program,
// whatever the workstations do, and a check reads only what changed since it last looked.
//
// Every look is taken under the archive's lock and rests on what the program itself writes down,
// never on a modification time or a clock:
// - beside the archive's real file (its path through no link, Archive::realPath) lies its change
//   counter, the same name plus ".num" ("2026.fat.num"): twenty digits, a 64-bit count. A look that finds none
//   makes one, where the folder can be written, with a value no workstation can have seen, under
//   the exclusive lock and never in place of one (a file system without hard links, FAT or exFAT
//   on a stick, included); so a numbered archive has it from its first record on, and every name
//   of one archive shares it;
// - a write in place that gives a record another number raises the counter under the exclusive
//   lock, before it writes the record; appends leave it alone. The counter is only ever replaced
//   whole (a new file beside it renamed over it, brought to the disk first), with the archive's
//   permission bits and group: whoever may write the archive may renumber. Anything but a file
//   or a link at its name (a folder, a FIFO, a device), or a folder that refuses the new file,
//   refuses the renumbering with a ChangeCounterError, writing nothing;
// - a look opens the counter and reads it, following no link and waiting on no FIFO, and reads
//   the file's size: counter unchanged and the same size, nothing more; counter unchanged and the
//   file grown, only the records added since, provided the last record read is unchanged; the
//   counter changed, missing or not a counter, the file shorter, another file or one with more
//   than one name (a hard link, which no counter can follow), the whole archive.
// It keeps how many records carry each number, as an archive written without this check may hold
// one number twice: a record renumbered frees its old number at once.
//
// What it does not cover: changes made by other programs, such as a restored copy or a file editor.
// Of those, it sees a shorter file or another file in the archive's place, and a grown file whose
// last record read was written over; a write in place of the same size is not seen until the whole
// archive is read again.
//
// Workstations must share the folder over a file system whose locks and file sizes are shared
// between machines: a Windows or Samba share, or NFS with locking. Over sshfs and similar mounts
// each machine keeps its own locks and caches the file's size, so Saves made at the same moment can
// write over each other.
class ArchiveNumbers {
public:
    // The numbers of `field` of records of `layout`, which lives as long, compared through
    // NumberKey with `year`: the year of the archive, where its numbers may carry it.
    ArchiveNumbers(const RecordLayout &layout, int field, std::optional<int> year = std::nullopt);
    std::optional<int> year() const { return year_; }

    // Each of these throws IoError, after which the next look reads the whole archive.

    // Brings the numbers up to date with `archive` under its shared lock, so that a write that
    // follows reads only what changed since. A look may write a file: where the archive has no
    // change counter, it makes one, and takes the exclusive lock instead while it does, since where
    // the file system gives no file a second name (FAT, exFAT on a stick) the new counter is put in
    // place by a rename once none is seen at its name, which is safe only while every other look is
    // kept out.
    void look(Archive &archive);
    // Appends `record` under the archive's exclusive lock, unless a record already carries its
    // number. Returns the new record's number, or 0 when refused and nothing was written. Where
    // `own`, a New of the same card told as failed, still stands exactly as it was written, that
    // record is written over instead, as writeOver() would (CardNew).
    int append(Archive &archive, const QByteArray &record, const std::optional<UnansweredNew> &own = std::nullopt);
    // Writes `record` over record `number` (1-based) under the exclusive lock, unless it gives that
    // record a number that another record carries. A number the record already carried is always
    // accepted, also one that another record carries too. Returns false when refused and nothing
    // was written; throws IoError when the archive holds no record `number`.
    bool writeOver(Archive &archive, int number, const QByteArray &record);
    // How many records carry `number`, compared through NumberKey, as last looked.
    int carriers(QByteArrayView number) const { return counts_.value(NumberKey(number, year_)); }

private:
    // Brings the numbers up to date with an archive under its lock, the exclusive one where `exclusive`.
    void refresh(Archive &locked, bool exclusive);
    // Reads the records from index `first` on; false when the record before them differs from the
    // last one read.
    bool readFrom(Archive &archive, int first);
    void forget();
    QByteArray keyOf(const QByteArray &record) const;
    bool taken(const QByteArray &record) const;
    // writeOver() under the exclusive lock, the numbers brought up to date.
    bool writeOverLocked(Archive &locked, int number, const QByteArray &record);
    // Takes in a record just written as number `number` (as the last one when it is), and the
    // archive as it stands after the write.
    void wrote(Archive &locked, int number, const QByteArray &record);

    const RecordLayout *layout_;
    int field_;
    std::optional<int> year_;
    bool looked_ = false; // what follows stands for the archive; false: read it whole
    QString path_;
    ArchiveStamp seen_;             // the file as last looked at
    QString counterFile_;           // its change counter's path then
    QByteArray counter_;            // the counter's value then; empty: none to use
    int count_ = 0;                 // records whose numbers are held
    QByteArray last_;               // the last of them, as read
    QHash<QByteArray, int> counts_; // records carrying each number key
};

// The change counter of a numbered archive could not be replaced: something other than a file stands
// at its name, or its folder refuses the new one. The archive itself may be fine.
class ChangeCounterError : public IoError {
public:
    ChangeCounterError(const QString &fileName, const std::string &what) : IoError(what), fileName_(fileName) {}
    // The counter's path.
    QString fileName() const { return fileName_; }

private:
    QString fileName_;
};
