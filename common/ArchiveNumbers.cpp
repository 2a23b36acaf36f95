#include "common/ArchiveNumbers.h"

#include "common/ArchiveSearch.h"
#include "common/Errors.h"
#include "common/Files.h"
#include "common/NumberText.h"
#include "common/Record.h"
#include "common/Text.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

// A number or a part of it without the blanks at its ends: the no-break space too, which a number
// copied from a web page or a document brings along.
QByteArrayView withoutBlanks(QByteArrayView text)
{
    while (!text.isEmpty() && IsBlankByte(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && IsBlankByte(text.back()))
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

namespace {

// The change counter: twenty digits, any 64-bit count.
const QString CounterSuffix = QStringLiteral(".num");
constexpr int CounterDigits = 20;

QByteArray counterText(quint64 count) { return QByteArray::number(count).rightJustified(CounterDigits, '0'); }

// A value that no workstation can have seen: where a counter starts, or starts again after it was
// lost.
QByteArray freshCounter() { return counterText(QRandomGenerator::system()->generate64()); }

// The value of the counter at `path`, read only from a regular file holding exactly a counter's
// form, twenty digits that make a 64-bit count: no link is followed and no FIFO waited on. Empty when
// there is none to use (a larger value is none: this program never writes one, and could not count
// on from it); `missing` says whether nothing at all stands at its name.
QByteArray readCounter(const QString &path, bool &missing)
{
    const FileToRead file = OpenToRead(path, O_NOFOLLOW);
    missing = file.error == ENOENT;
    if (!file.fd.valid())
        return {};
    QByteArray content(CounterDigits + 1, Qt::Uninitialized);
    try {
        content.truncate(ReadUpTo(file.fd.get(), content.data(), content.size(), 0, path));
    } catch (const IoError &) {
        return {};
    }
    bool count = false;
    content.toULongLong(&count);
    const bool counter = count && content.size() == CounterDigits &&
                         std::all_of(content.begin(), content.end(), [](char c) { return c >= '0' && c <= '9'; });
    return counter ? content : QByteArray();
}

// A new counter at `path` holding `value`, with the permission bits and group of the archive it
// lies beside, brought to the disk, for `put` to give it its name.
void writeCounter(const QString &path, const QByteArray &value, const std::function<void(FileBeside &)> &put)
{
    struct stat archive;
    if (::stat(QFile::encodeName(path.chopped(CounterSuffix.size())).constData(), &archive) != 0)
        FailFileCall("cannot write", path);
    FileBeside counter(path, &archive);
    counter.write(value);
    counter.sync();
    put(counter);
}

// Makes the counter that a look found missing, unless another workstation just did, and reads what
// then stands at its name. `exclusive`: the look holds the archive's exclusive lock, which keeps
// every other maker of the counter out. Where the folder refuses it, the look goes on without one.
QByteArray makeCounter(const QString &path, bool exclusive)
{
    try {
        writeCounter(path, freshCounter(), [exclusive](FileBeside &counter) { counter.takeFreeName(exclusive); });
    } catch (const IoError &) {
        return {};
    }
    bool missing = false;
    return readCounter(path, missing);
}

// Replaces the counter with one holding `value`, under the archive's exclusive lock, and brings the
// rename to the disk, before the record it announces. Only a file or a link is replaced: anything
// else refuses, as a failure does, with a ChangeCounterError.
void replaceCounter(const QString &path, const QByteArray &value)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
        const char *found = S_ISDIR(st.st_mode)                          ? "a folder"
                            : S_ISFIFO(st.st_mode)                       ? "a FIFO"
                            : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? "a device"
                                                                         : "neither a file nor a link";
        throw ChangeCounterError(path, "cannot replace " + path.toStdString() + ": it is " + found);
    }
    try {
        writeCounter(path, value, [](FileBeside &counter) { counter.replace(); });
        SyncFolder(FolderOf(path));
    } catch (const IoError &e) {
        throw ChangeCounterError(path, e.what());
    }
}

} // namespace

void ArchiveNumbers::refresh(Archive &locked, bool exclusive)
{
    const ArchiveStamp now = locked.stamp();
    const QString real = locked.realPath();
    const QString counterFile = real.isEmpty() ? QString() : real + CounterSuffix;
    bool missing = false;
    QByteArray counter = counterFile.isEmpty() ? QByteArray() : readCounter(counterFile, missing);
    if (missing)
        counter = makeCounter(counterFile, exclusive);
    // What was read last still stands for the archive where all of these hold:
    // - the file last looked at, reached by the same name;
    const bool sameFile = looked_ && path_ == locked.path() && seen_.sameFile(now);
    // - a file with one name, so that every workstation raises the one counter beside it (a hard
    //   link would have one of its own);
    const bool oneName = now.links < 2;
    // - its counter found and unchanged: no record renumbered since. A counter starts at a value no
    //   workstation has seen, so a counter holding the value last read is this archive's, wherever
    //   its folder has moved;
    const bool counterUnchanged = !counter.isEmpty() && counter == counter_;
    // - no shorter: records only appended. The records read were all in the file then, under the
    //   lock, so it still holds them all.
    const bool notShorter = now.size >= seen_.size;
    const bool known = sameFile && oneName && counterUnchanged && notShorter;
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
    counterFile_ = counterFile;
    counter_ = counter;
    looked_ = true;
}

void ArchiveNumbers::look(Archive &archive)
{
    // A look that will make the counter keeps the other looks out while it does (see the
    // declaration): on FAT and exFAT through their FUSE drivers, which rename only by replacing.
    const QString real = archive.realPath();
    struct stat st;
    if (!real.isEmpty() && ::lstat(QFile::encodeName(real + CounterSuffix).constData(), &st) != 0 && errno == ENOENT)
        archive.writeExclusive([this](Archive &locked) { refresh(locked, true); });
    else
        archive.readShared([this](Archive &shared) { refresh(shared, false); });
}

void ArchiveNumbers::wrote(Archive &locked, int number, const QByteArray &record)
{
    if (number > count_) {
        ++counts_[keyOf(record)];
        count_ = number;
    }
    if (number == count_)
        last_ = record;
    // The record is on the disk already: a file that can no longer be measured (a stick pulled
    // just now) fails nothing of it, and the next look reads the whole archive.
    try {
        seen_ = locked.stamp();
    } catch (const IoError &) {
        forget();
        return;
    }
    looked_ = true;
}

int ArchiveNumbers::append(Archive &archive, const QByteArray &record, const std::optional<UnansweredNew> &own)
{
    int number = 0;
    archive.writeExclusive([&](Archive &locked) {
        refresh(locked, true);
        // The card's own New, told as failed and still standing, carrying the number it was given
        // then: written over as that record, its own number no bar.
        if (own && locked.holds(*own)) {
            number = writeOverLocked(locked, own->number, record) ? own->number : 0;
            return;
        }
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
        refresh(locked, true);
        written = writeOverLocked(locked, number, record);
    });
    return written;
}

bool ArchiveNumbers::writeOverLocked(Archive &locked, int number, const QByteArray &record)
{
    if (number < 1 || number > count_)
        throw IoError("record number outside the archive " + locked.path().toStdString());
    locked.seek(number - 1);
    const QByteArray before = keyOf(locked.read());
    const QByteArray after = keyOf(record);
    const bool renumbered = after != before;
    if (renumbered && taken(record))
        return false;
    looked_ = false;
    if (renumbered) {
        if (counterFile_.isEmpty())
            throw ChangeCounterError(locked.path() + CounterSuffix, "cannot replace the change counter of " +
                                                                        locked.path().toStdString() +
                                                                        ": the archive has no name any more");
        // Counted on from the value just read under this lock; started anew where there was none.
        const QByteArray raised = counter_.isEmpty() ? freshCounter() : counterText(counter_.toULongLong() + 1);
        replaceCounter(counterFile_, raised);
        counter_ = raised;
    }
    locked.seek(number - 1);
    locked.write(record);
    if (renumbered) {
        if (--counts_[before] == 0)
            counts_.remove(before);
        ++counts_[after];
    }
    wrote(locked, number, record);
    return true;
}
