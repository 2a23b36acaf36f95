#pragma once
#include "common/Archive.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QSet>
#include <QString>
#include <optional>

class RecordLayout;

// The key under which a number is compared: a text (trimmed) that reads as a whole number, an
// optional sign and then digits, by its value ("0250" and "+250" as "250"); any other text as it
// stands.
QByteArray NumberKey(QByteArrayView trimmed);

// The numbers that the records of one archive carry in one field, kept between commands so that a
// check of a new number reads only what changed in the file since it last looked. Brought up to
// date from an open archive, under a lock that keeps appends out, it reads:
// - nothing while the file is the one it read, with the same size and the same modification time,
//   provided that time was already settled when it looked (older than the file system's
//   resolution: a write within the same tick would leave it unchanged);
// - only the records added since, when the file has grown and the last record it read is unchanged;
// - the whole file otherwise: another archive, another file in its place, a shorter file, a
//   changed modification time, or one too recent to tell.
// Writes in place that come together with a growth are not seen until the whole file is read again.
class ArchiveNumbers {
public:
    // The numbers of `field` (its trimmed bytes) of records of `layout`, which lives as long.
    ArchiveNumbers(const RecordLayout &layout, int field);

    // Brings the numbers up to date with `archive`; throws IoError, after which the next refresh
    // reads the whole file.
    void refresh(Archive &archive);
    // Whether a record read carries `number` (trimmed), compared through NumberKey.
    bool contains(QByteArrayView number) const { return numbers_.contains(NumberKey(number)); }

private:
    // Reads the records from index `first` on; false when the record before them differs from the
    // last one read.
    bool readFrom(Archive &archive, int first);
    void forget();

    const RecordLayout *layout_;
    int field_;
    QString path_;
    std::optional<ArchiveStamp> seen_; // the file as it stood when last read; none: read it whole
    bool settled_ = false;             // its modification time was settled then
    int count_ = 0;                    // records whose numbers are held
    QByteArray last_;                  // the last of them, as read
    QSet<QByteArray> numbers_;
};
