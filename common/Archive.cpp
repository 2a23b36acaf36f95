#include "common/Archive.h"

#include "common/Errors.h"
#include "common/Files.h"
#include "common/WiringFault.h"
#include "common/Platform.h"
#include "common/SystemCalls.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Holds an advisory lock on the file: exclusive for one append, shared for a read that no append
// may cut through.
class FileLock {
public:
    FileLock(int fd, const QString &path, int operation = LOCK_EX) : fd_(fd)
    {
        if (LockRetrying(fd_, operation) != 0)
            FailFileCall("cannot lock", path);
    }
    ~FileLock() { ::flock(fd_, LOCK_UN); }
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

private:
    int fd_;
};

} // namespace

namespace {

// The journals beside the archive's real file (see Archive), under one name: a mark saying which,
// the offset and the size of the record, what the journal holds of it, and a check of all that.
// A write in place holds the old record and the new one; an append holds its record, its offset
// being the archive's end before it.
const QString JournalSuffix = QStringLiteral(".tavoren-journal");
const QByteArray InPlaceMark = QByteArrayLiteral("Tavoren record journal 2\n");
const QByteArray AppendMark = QByteArrayLiteral("Tavoren append journal 2\n");
// The journal of a write in place as earlier versions wrote it: standing, it wrote the new record
// again, as those versions could have answered the write before their journal went.
const QByteArray RollForwardMark = QByteArrayLiteral("Tavoren record journal 1\n");
constexpr qsizetype CheckBytes = 32;      // SHA-256
constexpr qint32 LargestRecord = 1 << 20; // larger than any layout's

QByteArray checkOf(QByteArrayView bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256); }

qsizetype headSize(const QByteArray &mark) { return mark.size() + 8 + 4; }

QByteArray journalBytes(const QByteArray &mark, qint64 at, qint32 size, QByteArrayView held = {})
{
    QByteArray bytes = mark;
    bytes.resize(headSize(mark));
    qToLittleEndian<qint64>(at, bytes.data() + mark.size());
    qToLittleEndian<qint32>(size, bytes.data() + mark.size() + 8);
    bytes += held;
    bytes += checkOf(bytes);
    return bytes;
}

// The offset and the size of a whole journal of the kind `mark` that holds `records` records of that
// size; nothing where it is not one (cut short, damaged, of the other kind, another file).
std::optional<std::pair<qint64, qint32>> journalHead(const QByteArray &bytes, const QByteArray &mark, int records)
{
    if (bytes.size() < headSize(mark) || !bytes.startsWith(mark))
        return std::nullopt;
    const qint64 at = qFromLittleEndian<qint64>(bytes.constData() + mark.size());
    const qint32 size = qFromLittleEndian<qint32>(bytes.constData() + mark.size() + 8);
    if (at < 0 || size <= 0 || size > LargestRecord ||
        bytes.size() != headSize(mark) + records * qsizetype(size) + CheckBytes)
        return std::nullopt;
    const QByteArrayView body(bytes.constData(), bytes.size() - CheckBytes);
    if (checkOf(body) != bytes.right(CheckBytes))
        return std::nullopt;
    return std::pair{at, size};
}

// What a whole journal of the kind `mark`, holding `records` records, says: where, and the records.
struct JournalEntry {
    qint64 at = 0;
    QByteArray first;  // a write in place: the old record; an append: its record
    QByteArray second; // a write in place: the new record
};

std::optional<JournalEntry> readJournal(const QByteArray &bytes, const QByteArray &mark, int records)
{
    const auto head = journalHead(bytes, mark, records);
    if (!head)
        return std::nullopt;
    const auto [at, size] = *head;
    const qsizetype from = headSize(mark);
    return JournalEntry{
        .at = at, .first = bytes.mid(from, size), .second = bytes.mid(from + size, records > 1 ? size : 0)};
}

// Whether every byte of `found` is the byte of `one` or of `other` at its place: what a write of
// one over the other leaves wherever it was cut, and with `other` of zeros, what an append of `one`
// leaves (a part of it, zeros where the size came before the bytes).
bool mixOf(QByteArrayView found, QByteArrayView one, QByteArrayView other)
{
    for (qsizetype i = 0; i < found.size(); ++i)
        if (found[i] != one[i] && found[i] != other[i])
            return false;
    return true;
}

} // namespace

Archive::Archive(Descriptor fd, int recordSize, const QString &path)
    : fd_(std::move(fd)), size_(recordSize), path_(path)
{
}

int Archive::count() const
{
    // Asked of the file each time: another workstation may have appended meanwhile.
    return int(qMin<qint64>(stamp().size / size_, INT_MAX));
}

ArchiveStamp Archive::stamp() const
{
    struct stat st;
    if (::fstat(fd_.get(), &st) != 0)
        FailFileCall("cannot measure", path_);
    return {.device = st.st_dev, .inode = st.st_ino, .size = qint64(st.st_size), .links = st.st_nlink};
}

QString Archive::realPath() const
{
    // Asked of the open file in one call, walking no folder.
    char target[PATH_MAX];
    const QByteArray entry = "/proc/self/fd/" + QByteArray::number(fd_.get());
    const ssize_t n = ::readlink(entry.constData(), target, sizeof target);
    if (n <= 0 || n >= ssize_t(sizeof target) || target[0] != '/')
        return QFileInfo(path_).canonicalFilePath(); // without /proc
    const QByteArray path(target, n);
    // The system marks a file that lost its last name so; a file may also be named so.
    struct stat named;
    if (path.endsWith(" (deleted)") &&
        (::stat(path.constData(), &named) != 0 || !stamp().sameFile({named.st_dev, named.st_ino})))
        return {};
    return QFile::decodeName(path);
}

void Archive::seek(int index)
{
    if (index < 0 || index > count())
        throw IoError("record " + std::to_string(index + 1) + " out of range in " + path_.toStdString());
    pos_ = index;
}

QByteArray Archive::read()
{
    // Past the end pread comes back short, so the file need not be measured first.
    QByteArray record(size_, Qt::Uninitialized);
    if (ReadUpTo(fd_.get(), record.data(), size_, off_t(pos_) * size_, path_) < size_)
        throw IoError("read past the end of " + path_.toStdString());
    if (exclusive_) {
        // Nobody else writes it until the lock is let go: a write in place that follows takes it
        // as the old record without reading it again.
        heldIndex_ = pos_;
        held_ = record;
    }
    ++pos_;
    return record;
}

int Archive::readRecords(char *buffer, int maxRecords)
{
    const int whole = readRecordsAt(pos_, buffer, maxRecords);
    pos_ += whole;
    return whole;
}

int Archive::readRecordsAt(int index, char *buffer, int maxRecords) const
{
    if (maxRecords <= 0)
        return 0;
    const qint64 done = ReadUpTo(fd_.get(), buffer, qint64(maxRecords) * size_, off_t(index) * size_, path_);
    return int(done / size_);
}

namespace {

void checkSize(const QByteArray &record, int size)
{
    if (record.size() != size)
        FailOnWiringFault(
            QStringLiteral("record size %1 does not match the archive's %2").arg(record.size()).arg(size));
}

} // namespace

void Archive::write(const QByteArray &record)
{
    checkSize(record, size_);
    if (!exclusive_) {
        writeExclusive([&record](Archive &locked) { locked.write(record); });
        return;
    }
    if (pos_ >= count())
        append(record);
    else
        writeInPlace(record);
}

int Archive::append(const QByteArray &record)
{
    checkSize(record, size_);
    if (!exclusive_) {
        int number = 0;
        writeExclusive([&](Archive &locked) { number = locked.append(record); });
        return number;
    }
    // The true end, measured under the lock: a partial tail is written over.
    const qint64 index = qint64(count());
    if (index >= INT_MAX)
        throw IoError("archive full: " + path_.toStdString());
    const off_t at = off_t(index) * size_;
    // First the journal, on the disk with its name, saying where the archive ended and what the New
    // writes: whoever finds it standing takes that New off again. Then the record, brought to the
    // disk; the journal's name taken off the disk is what makes the New stored, all before its
    // number is given. A failure on the way takes the record off again, so that the New is stored
    // whole or not at all, and one tried again is stored once.
    writeJournal(journalBytes(AppendMark, at, size_, record));
    bool journalGone = false;
    try {
        WriteAll(fd_.get(), record, at, path_);
        SyncData(fd_.get(), path_);
        removeJournal();
        journalGone = true;
        syncFolder();
    } catch (const IoError &e) {
        // Where the journal still stands, the next lock of the archive, whoever takes it, takes the
        // record off; where its name has gone, only this New may find the record again.
        if (!takeOff(at, record) && journalGone)
            throw UnansweredNewError(e.what(), {.number = int(index) + 1, .record = record});
        throw;
    }
    pos_ = int(index) + 1;
    return pos_;
}

bool Archive::holds(const UnansweredNew &left)
{
    if (!exclusive_)
        FailOnWiringFault(QStringLiteral("holds() outside writeExclusive()"));
    if (left.number < 1 || left.number > count() || left.record.size() != size_)
        return false;
    seek(left.number - 1);
    return read() == left.record;
}

namespace {

// Cuts the archive `fd` back to `at` where what lies past it is what an append of `record` there
// can have left, and brings the cut to the disk; false where anything else lies there.
bool cutBack(int fd, qint64 size, off_t at, const QByteArray &record, const QString &path)
{
    if (size < at || size > at + record.size())
        return false;
    QByteArray found(size - at, Qt::Uninitialized);
    if (ReadUpTo(fd, found.data(), found.size(), at, path) != found.size() ||
        !mixOf(found, record, QByteArray(record.size(), '\0')))
        return false;
    if (::ftruncate(fd, at) != 0)
        FailFileCall("cannot write", path);
    SyncData(fd, path);
    return true;
}

// Writes `put` at `at` where the record there is what a write of `one` over `other`, or of `other`
// over `one`, can have left (the bytes of either, a mix of both), and brings it to the disk; anything
// else there stays as it is.
void putOverMix(int fd, off_t at, const QByteArray &put, const QByteArray &one, const QByteArray &other,
                const QString &path)
{
    QByteArray found(one.size(), Qt::Uninitialized);
    if (ReadUpTo(fd, found.data(), found.size(), at, path) == found.size() && mixOf(found, one, other)) {
        WriteAll(fd, put, at, path);
        SyncData(fd, path);
    }
}

} // namespace

bool Archive::takeOff(off_t at, const QByteArray &record)
{
    try {
        // Only what this append left: where the journal went to another workstation's opening (locks
        // not shared), a record written there since is that workstation's.
        if (!cutBack(fd_.get(), stamp().size, at, record, path_)) {
            QByteArray found(size_, Qt::Uninitialized);
            if (ReadUpTo(fd_.get(), found.data(), size_, at, path_) == size_ && found == record)
                return false; // still there, with more after it
        }
    } catch (const IoError &) {
        return false;
    }
    // Nothing of this New left: a journal that stays (its name could not go) is dropped.
    dropJournal();
    return true;
}

void Archive::writeExclusive(const std::function<void(Archive &)> &work)
{
    if (exclusive_)
        FailOnWiringFault(QStringLiteral("writeExclusive() inside writeExclusive()"));
    const FileLock lock(fd_.get(), path_);
    exclusive_ = true;
    const auto letGo = [this] {
        exclusive_ = false;
        heldIndex_ = -1;
        held_.clear();
    };
    try {
        putRightCutWrite();
        work(*this);
    } catch (...) {
        letGo();
        throw;
    }
    letGo();
}

void Archive::readShared(const std::function<void(Archive &)> &read)
{
    // Under the exclusive lock already: taking the shared one would give that up.
    if (exclusive_) {
        read(*this);
        return;
    }
    {
        const FileLock lock(fd_.get(), path_, LOCK_SH);
        if (!journalStands()) {
            read(*this);
            return;
        }
    }
    // A write in place was cut short, here or on another workstation, after this archive was opened.
    writeExclusive(read);
}

void Archive::syncFolder() const { SyncFolder(FolderOf(journal_)); }

void Archive::removeJournal() const
{
    // Gone already, it was taken by an opening that did not wait for this lock: the write it
    // stood for is undone, not stored.
    if (::unlink(QFile::encodeName(journal_).constData()) != 0)
        FailFileCall("cannot remove", journal_);
}

void Archive::dropJournal() const { ::unlink(QFile::encodeName(journal_).constData()); }

bool Archive::journalStands() const
{
    struct stat st;
    return !journal_.isEmpty() && ::lstat(QFile::encodeName(journal_).constData(), &st) == 0;
}

void Archive::putRightCutWrite()
{
    if (journal_.isEmpty())
        return;
    // Following no link; anything but a regular file is no journal of ours, and is left alone.
    const FileToRead journal = OpenToRead(journal_, O_NOFOLLOW);
    if (!journal.fd.valid())
        return;
    // At most one byte past the largest journal: a longer file is none.
    QByteArray bytes(headSize(InPlaceMark) + 2 * qsizetype(LargestRecord) + CheckBytes + 1, Qt::Uninitialized);
    bytes.truncate(ReadUpTo(journal.fd.get(), bytes.data(), bytes.size(), 0, journal_));
    // Carried out by a write and a sync whatever the file reads as: after a failed sync it may read
    // as the disk never had it. Failing, it throws, and the journal stays for the next lock.
    std::optional<JournalEntry> entry = readJournal(bytes, InPlaceMark, 2);
    const bool rollForward = !entry;
    if (!entry)
        entry = readJournal(bytes, RollForwardMark, 2);
    if (entry) {
        // Only over the record as its own write can have left it.
        putOverMix(fd_.get(), off_t(entry->at), rollForward ? entry->second : entry->first, entry->first, entry->second,
                   path_);
    } else if (const auto append = readJournal(bytes, AppendMark, 1)) {
        cutBack(fd_.get(), stamp().size, off_t(append->at), append->first, path_);
    }
    // Where it cannot go, the next lock of the archive does it again; a write refuses meanwhile.
    dropJournal();
}

void Archive::writeJournal(const QByteArray &bytes) const
{
    if (journal_.isEmpty())
        throw IoError("cannot write " + path_.toStdString() + ": the file has no name any more");
    struct stat archive;
    if (::fstat(fd_.get(), &archive) != 0)
        FailFileCall("cannot write", path_);
    // Only beside the archive's file itself: not beneath a stick pulled under the program. A journal
    // standing there already is one that could not be put right: nothing is written.
    Descriptor journal(CreateInItsFolder(
        journal_, O_WRONLY | O_NOFOLLOW | O_NONBLOCK,
        [&archive](const struct stat &folder) { return folder.st_dev == archive.st_dev; },
        "the folder of the archive's file", false, 0600));
    if (!journal.valid())
        FailFileCall("cannot write", journal_);
    try {
        TakePermissionsOf(journal.get(), archive, journal_);
        WriteAll(journal.get(), bytes, 0, journal_);
        SyncData(journal.get(), journal_);
        journal.close(journal_);
        syncFolder();
    } catch (const IoError &) {
        dropJournal(); // the record is not written: the old one stands
        throw;
    }
}

void Archive::writeInPlace(const QByteArray &record)
{
    const qint64 at = qint64(pos_) * size_;
    QByteArray old = heldIndex_ == pos_ ? held_ : QByteArray(size_, Qt::Uninitialized);
    if (heldIndex_ != pos_ && ReadUpTo(fd_.get(), old.data(), size_, off_t(at), path_) < size_)
        throw IoError("read past the end of " + path_.toStdString());
    heldIndex_ = -1;
    held_.clear();
    if (old != record) {
        // The journal's name taken off the disk stores the edit; until then a failure, here or at
        // the next lock, writes the old record back.
        writeJournal(journalBytes(InPlaceMark, at, size_, old + record));
        try {
            WriteAll(fd_.get(), record, off_t(at), path_);
            SyncData(fd_.get(), path_);
            removeJournal();
            syncFolder();
        } catch (const IoError &) {
            writeBack(at, old, record);
            throw;
        }
    }
    ++pos_;
}

void Archive::writeBack(qint64 at, const QByteArray &old, const QByteArray &record)
{
    try {
        // Only over what this write left: where its journal went to another workstation's opening
        // (locks not shared), that workstation may have written the record since.
        putOverMix(fd_.get(), off_t(at), old, old, record, path_);
    } catch (const IoError &) {
        return; // the journal, where it still stands, writes the old record back at the next lock
    }
    dropJournal();
}

void Archive::close()
{
    // Every record written was brought to the disk before its write returned: what a close may
    // still report (a stick pulled, a network folder gone) says nothing more of them, and fails
    // nothing.
    if (fd_.valid())
        ::close(fd_.release());
}

Archive OpenOrCreateArchive(const QString &fileName, int recordSize)
{
    if (recordSize <= 0)
        FailOnWiringFault(QStringLiteral("record size %1 of %2 is not positive").arg(recordSize).arg(fileName));
    const QString path = ResolveProgramPath(fileName);
    // A missing archive is made empty, never truncating one that another workstation just made, and
    // only in the program folder the run started in: a folder on a stick pulled under the program,
    // or another folder put in its place, gets no empty archive, which would take numbers again and
    // hide the records written there once the stick is back. A FIFO or a device at the name is no
    // archive, and is never waited on: the log says so.
    FileToRead file = OpenRegularFile(path, {.access = O_RDWR,
                                             .createIn = IsStartingProgramFolder,
                                             .createdOnlyIn = "the program folder the program started in"});
    if (!file.fd.valid())
        throw IoError("cannot open " + path.toStdString() + ": " + file.cause.toStdString());
    Archive archive(std::move(file.fd), recordSize, path);
    const QString real = archive.realPath();
    archive.journal_ = real.isEmpty() ? QString() : real + JournalSuffix;
    if (archive.journalStands())
        archive.writeExclusive([](Archive &) {});
    return archive;
}
