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
    std::optional<FileLock> lock;
    if (!exclusive_)
        lock.emplace(fd_.get(), path_);
    // The true end, measured under the lock: a partial tail is written over.
    const qint64 index = qint64(count());
    if (index >= INT_MAX)
        throw IoError("archive full: " + path_.toStdString());
    const off_t at = off_t(index) * size_;
    WriteAll(fd_.get(), record, at, path_);
    // On the disk before its number is given, with the file's new size; the first record also
    // with the archive's name in its folder, as the file may have been made just now. Where the
    // disk cannot keep it, the record is taken off again and the append fails: one tried again
    // stores it once.
    try {
        SyncData(fd_.get(), path_);
        if (index == 0)
            syncFolder();
    } catch (const IoError &) {
        [[maybe_unused]] const int undone = ::ftruncate(fd_.get(), at);
        throw;
    }
    pos_ = int(index) + 1;
    return pos_;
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

namespace {

// The journal of a write in place: what precedes its check, the check, and the name beside the
// archive's real file (see Archive).
const QByteArray JournalMark = QByteArrayLiteral("Tavoren record journal 1\n");
const QString JournalSuffix = QStringLiteral(".tavoren-journal");
const qsizetype JournalHead = JournalMark.size() + 8 + 4; // the mark, the offset, the size
constexpr qsizetype CheckBytes = 32;                      // SHA-256
constexpr qint32 LargestRecord = 1 << 20;                 // larger than any layout's

QByteArray checkOf(QByteArrayView bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256); }

QByteArray journalBytes(qint64 at, const QByteArray &old, const QByteArray &record)
{
    QByteArray bytes = JournalMark;
    bytes.resize(JournalHead);
    qToLittleEndian<qint64>(at, bytes.data() + JournalMark.size());
    qToLittleEndian<qint32>(qint32(record.size()), bytes.data() + JournalMark.size() + 8);
    bytes += old;
    bytes += record;
    bytes += checkOf(bytes);
    return bytes;
}

// What a whole journal says; nothing where it is not one (cut short, damaged, another file).
struct JournalEntry {
    qint64 at = 0;
    QByteArray old;
    QByteArray record;
};

std::optional<JournalEntry> readJournal(const QByteArray &bytes)
{
    if (bytes.size() < JournalHead || !bytes.startsWith(JournalMark))
        return std::nullopt;
    const qint64 at = qFromLittleEndian<qint64>(bytes.constData() + JournalMark.size());
    const qint32 size = qFromLittleEndian<qint32>(bytes.constData() + JournalMark.size() + 8);
    if (at < 0 || size <= 0 || size > LargestRecord || bytes.size() != JournalHead + 2 * qsizetype(size) + CheckBytes)
        return std::nullopt;
    const QByteArrayView body(bytes.constData(), bytes.size() - CheckBytes);
    if (checkOf(body) != bytes.right(CheckBytes))
        return std::nullopt;
    return JournalEntry{.at = at, .old = bytes.mid(JournalHead, size), .record = bytes.mid(JournalHead + size, size)};
}

// Whether every byte of `found` is the byte of `old` or of `record` at its place: what a write of
// `record` over `old` leaves wherever it was cut.
bool mixOf(const QByteArray &found, const QByteArray &old, const QByteArray &record)
{
    for (qsizetype i = 0; i < found.size(); ++i)
        if (found[i] != old[i] && found[i] != record[i])
            return false;
    return true;
}

} // namespace

void Archive::syncFolder() const
{
    // The journal's folder is the real file's; a file with no name has no folder to sync.
    if (!journal_.isEmpty())
        SyncFolder(FolderOf(journal_));
}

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
    QByteArray bytes(JournalHead + 2 * qsizetype(LargestRecord) + CheckBytes + 1, Qt::Uninitialized);
    bytes.truncate(ReadUpTo(journal.fd.get(), bytes.data(), bytes.size(), 0, journal_));
    if (const std::optional<JournalEntry> entry = readJournal(bytes)) {
        QByteArray found(entry->record.size(), Qt::Uninitialized);
        const qint64 n = ReadUpTo(fd_.get(), found.data(), found.size(), off_t(entry->at), path_);
        if (n == found.size() && found != entry->record && mixOf(found, entry->old, entry->record)) {
            WriteAll(fd_.get(), entry->record, off_t(entry->at), path_);
            SyncData(fd_.get(), path_);
        }
    }
    // Where it cannot go, the next lock of the archive tries again; a write in place refuses meanwhile.
    ::unlink(QFile::encodeName(journal_).constData());
}

void Archive::writeJournal(qint64 at, const QByteArray &old, const QByteArray &record) const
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
        WriteAll(journal.get(), journalBytes(at, old, record), 0, journal_);
        SyncData(journal.get(), journal_);
        journal.close(journal_);
        syncFolder();
    } catch (const IoError &) {
        ::unlink(QFile::encodeName(journal_).constData()); // the record is not written: the old one stands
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
        writeJournal(at, old, record);
        // Once the journal is on the disk, a failure from here leaves it to the next lock, which
        // writes the record again.
        WriteAll(fd_.get(), record, off_t(at), path_);
        SyncData(fd_.get(), path_);
        ::unlink(QFile::encodeName(journal_).constData());
    }
    ++pos_;
}

void Archive::close()
{
    if (fd_.valid())
        fd_.close(path_);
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
