#include "common/ArchiveNumbers.h"

#include "common/ArchiveSearch.h"
#include "common/Errors.h"
#include "common/NumberText.h"
#include "common/Record.h"

#include <climits>

QByteArray NumberKey(QByteArrayView trimmed)
{
    const std::optional<WholeNumberText> whole = ReadWholeNumber(trimmed);
    if (!whole)
        return trimmed.toByteArray();
    const QByteArrayView digits = trimmed.sliced(whole->start, whole->length);
    return whole->negative ? '-' + digits.toByteArray() : digits.toByteArray();
}

ArchiveNumbers::ArchiveNumbers(const RecordLayout &layout, int field) : layout_(&layout), field_(field) {}

void ArchiveNumbers::forget()
{
    looked_ = false;
    count_ = 0;
    last_.clear();
    counts_.clear();
}

QByteArray ArchiveNumbers::keyOf(const QByteArray &record) const
{
    return NumberKey(Record(*layout_, record).trimmedBytes(field_));
}

bool ArchiveNumbers::taken(const QByteArray &record) const
{
    const Record r(*layout_, record);
    return !r.trimmedBytes(field_).isEmpty() && carriers(r.trimmedBytes(field_)) > 0;
}

bool ArchiveNumbers::readFrom(Archive &archive, int first)
{
    const int size = layout_->recordSize();
    bool unchanged = true;
    ScanRecords(
        archive, *layout_,
        [&](const Record &record, int number) {
            if (number == count_ && count_ > 0) {
                unchanged = unchanged && record.bytes() == last_;
                return;
            }
            ++counts_[NumberKey(record.trimmedBytes(field_))];
            count_ = number;
            last_ = QByteArray(record.bytes().constData(), size);
        },
        ScanBlockBytes, first);
    return unchanged;
}

void ArchiveNumbers::refresh(Archive &locked)
{
    const ArchiveStamp now = locked.stamp();
    const QByteArray counter = locked.changeCounter();
    const int count = int(qMin<qint64>(now.size / layout_->recordSize(), INT_MAX));
    const bool known = looked_ && path_ == locked.path() && seen_.sameFile(now) && counter == counter_ &&
                       now.size >= seen_.size && count >= count_;
    const bool grown = now.size > seen_.size;
    // Whatever fails from here leaves nothing to trust.
    looked_ = false;
    if (!known) {
        forget();
        readFrom(locked, 0);
    } else if (grown && !readFrom(locked, qMax(count_ - 1, 0))) {
        // The last record read was written over: by another program, as this one raises the
        // counter first.
        forget();
        readFrom(locked, 0);
    }
    path_ = locked.path();
    seen_ = now;
    counter_ = counter;
    looked_ = true;
}

void ArchiveNumbers::look(Archive &archive)
{
    archive.readShared([this](Archive &shared) { refresh(shared); });
}

void ArchiveNumbers::wrote(Archive &locked, int number, const QByteArray &record)
{
    if (number > count_) {
        ++counts_[keyOf(record)];
        count_ = number;
    }
    if (number == count_)
        last_ = record;
    seen_ = locked.stamp();
    looked_ = true;
}

int ArchiveNumbers::append(Archive &archive, const QByteArray &record)
{
    int number = 0;
    archive.writeExclusive([&](Archive &locked) {
        refresh(locked);
        if (taken(record))
            return;
        looked_ = false;
        number = locked.append(record);
        wrote(locked, number, record);
    });
    return number;
}

bool ArchiveNumbers::writeOver(Archive &archive, int number, const QByteArray &record)
{
    bool written = false;
    archive.writeExclusive([&](Archive &locked) {
        refresh(locked);
        if (number < 1 || number > count_)
            throw IoError("record number outside the archive " + locked.path().toStdString());
        locked.seek(number - 1);
        const QByteArray before = keyOf(locked.read());
        const QByteArray after = keyOf(record);
        const bool renumbered = after != before;
        if (renumbered && taken(record))
            return;
        looked_ = false;
        if (renumbered)
            counter_ = locked.raiseChangeCounter();
        locked.seek(number - 1);
        locked.write(record);
        if (renumbered) {
            if (--counts_[before] == 0)
                counts_.remove(before);
            ++counts_[after];
        }
        wrote(locked, number, record);
        written = true;
    });
    return written;
}
