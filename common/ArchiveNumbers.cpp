#include "common/ArchiveNumbers.h"

#include "common/ArchiveSearch.h"
#include "common/Errors.h"
#include "common/NumberText.h"
#include "common/Record.h"

#include <climits>

namespace {

// A blank at an end of a number or of a part of it: what the text rules trim (code 32 or less) and
// the no-break space, which a number copied from a web page or a document brings along.
bool isNumberBlank(char c) { return uchar(c) <= 32 || uchar(c) == 0xA0; }

QByteArrayView withoutBlanks(QByteArrayView text)
{
    while (!text.isEmpty() && isNumberBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isNumberBlank(text.back()))
        text.chop(1);
    return text;
}

// Appends the key of one part (without blanks at its ends): a whole number by its value, any other
// text as it stands.
void appendPartKey(QByteArray &key, QByteArrayView part)
{
    const std::optional<WholeNumberText> whole = ReadWholeNumber(part);
    if (!whole) {
        key += part;
        return;
    }
    if (whole->negative)
        key += '-';
    key += part.sliced(whole->start, whole->length);
}

// Whether a part (without blanks at its ends) is `year` in four digits, or in its last two.
bool isYear(QByteArrayView part, int year)
{
    const std::optional<WholeNumberText> whole = ReadWholeNumber(part);
    if (!whole || whole->negative || !whole->value)
        return false;
    if (*whole->value == year)
        return true;
    return part.size() == 2 && '0' <= part[0] && part[0] <= '9' && *whole->value == year % 100;
}

} // namespace

QByteArray NumberKey(QByteArrayView text, std::optional<int> year)
{
    text = withoutBlanks(text);
    const qsizetype slash = text.indexOf('/');
    QByteArray key;
    if (year && slash >= 0 && text.indexOf('/', slash + 1) < 0) {
        const QByteArrayView number = withoutBlanks(text.first(slash));
        if (ReadWholeNumber(number) && isYear(withoutBlanks(text.sliced(slash + 1)), *year)) {
            appendPartKey(key, number);
            return key;
        }
    }
    key.reserve(text.size());
    for (qsizetype from = 0;;) {
        const qsizetype end = text.indexOf('/', from);
        appendPartKey(key, withoutBlanks(text.sliced(from, (end < 0 ? text.size() : end) - from)));
        if (end < 0)
            return key;
        key += '/';
        from = end + 1;
    }
}

ArchiveNumbers::ArchiveNumbers(const RecordLayout &layout, int field, std::optional<int> year)
    : layout_(&layout), field_(field), year_(year)
{
}

void ArchiveNumbers::forget()
{
    looked_ = false;
    count_ = 0;
    last_.clear();
    counts_.clear();
}

QByteArray ArchiveNumbers::keyOf(const QByteArray &record) const
{
    return NumberKey(Record(*layout_, record).trimmedBytes(field_), year_);
}

bool ArchiveNumbers::taken(const QByteArray &record) const
{
    const QByteArray key = keyOf(record);
    return !key.isEmpty() && counts_.value(key) > 0;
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
            ++counts_[NumberKey(record.trimmedBytes(field_), year_)];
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
