#include "common/Archive.h"
#include "common/CardNew.h"
#include "common/ArchiveSearch.h"
#include "common/Errors.h"
#include "common/Files.h"
#include "common/ReadAheadScan.h"
#include "common/Record.h"
#include "tests/common/DiskHistory.h"
#include "tests/common/FileSystemStandIns.h"
#include "tests/common/KilledChild.h"
#include "tests/support/ArchiveReads.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ScriptedPlatform.h"
#include "tests/support/WiringFaults.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>
#include <atomic>
#include <chrono>
#include <exception>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <stdexcept>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// A small layout: 11 + 3 + 6 = 20 bytes a record.
const RecordLayout &petLayout()
{
    static const RecordLayout layout{{"Nome", 10}, {"Attivo", 2}, {"Note", 5}};
    return layout;
}

QByteArray petRecord(const QString &name, bool active, const QString &note)
{
    Record r(petLayout());
    r.setText("Nome", name);
    r.setText("Attivo", YesNoFlag(active));
    r.setText("Note", note);
    return r.bytes();
}

QByteArray fixtureBytes()
{
    return petRecord("Fido", true, "cane") + petRecord("Micia", false, "gatta") + petRecord("Nemo", true, "");
}

QByteArray field(const char *bytes, int size) { return QByteArray(bytes, size); }

} // namespace

TEST(ShortText, StoreTrimsConvertsCutsAndZeroesTheRest)
{
    struct Case {
        QString text;
        int capacity;
        QByteArray bytes;
    } cases[] = {
        {"  abc  ", 2,
         field("\x02"
               "ab",
               3)},
        {"\tab\r\n", 5,
         field("\x02"
               "ab\0\0\0",
               6)},
        {QStringLiteral(u"Societ\u00E0 \u20AC"), 10,
         field("\x09"
               "Societ\xE0 \x80\0",
               11)},
        {QStringLiteral(u"\u65E5x"), 3,
         field("\x02"
               "?x\0",
               4)},
        {"", 3, field("\0\0\0\0", 4)},
        {"abcdef", 0, field("\0", 1)},
    };
    for (const Case &c : cases) {
        QByteArray buf(c.capacity + 1, '\xAA'); // leftovers of an older, longer text
        StoreShortText(buf.data(), c.capacity, c.text);
        EXPECT_EQ(buf.toHex(' '), c.bytes.toHex(' ')) << c.text.toStdString();
    }
}

TEST(ShortText, LoadReadsOnlyTheStoredLengthWithinTheField)
{
    struct Case {
        QByteArray field; // the field followed by a byte of the next field
        int capacity;
        QString text;
    } cases[] = {
        {field("\x02"
               "abXYZ"
               "!",
               7),
         5, "ab"}, // bytes after L ignored
        {field("\xFF"
               "abcde"
               "!",
               7),
         5, "abcde"}, // length over capacity clamped
        {field("\x06"
               "abcde"
               "!",
               7),
         5, "abcde"},
        {field("\x05"
               " ab \t"
               "!",
               7),
         5, "ab"}, // trimmed
        {field("\x03"
               "\x80\xE0\x9D"
               "!",
               5),
         3, QStringLiteral(u"\u20AC\u00E0\u009D")},
        {field("\x00"
               "abcde"
               "!",
               7),
         5, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LoadShortText(c.field.constData(), c.capacity), c.text) << c.field.toHex(' ').toStdString();
}

TEST(ShortText, YesNoFlagBytesAndLoading)
{
    Record r(petLayout());
    r.setText("Attivo", YesNoFlag(true));
    EXPECT_EQ(r.bytes().mid(petLayout().offset(1), 3), field("\x02\x53\xEC", 3));
    r.setText("Attivo", YesNoFlag(false));
    EXPECT_EQ(r.bytes().mid(petLayout().offset(1), 3), field("\x02\x4E\x6F", 3));

    EXPECT_TRUE(LoadYesNoFlag(QStringLiteral(u" S\u00EC "), false));
    EXPECT_FALSE(LoadYesNoFlag("No", true));
    for (const QString &other : {QString("si"), QString("SI"), QString("Si"), QString(), QString("NO")}) {
        EXPECT_TRUE(LoadYesNoFlag(other, true)) << other.toStdString();
        EXPECT_FALSE(LoadYesNoFlag(other, false)) << other.toStdString();
    }
}

TEST(ShortText, RecordFieldsByNameAndLayoutSize)
{
    EXPECT_EQ(petLayout().recordSize(), 20);
    EXPECT_EQ(petLayout().offset(2), 14);
    Record r(petLayout(), petRecord("Fido", true, "cane"));
    EXPECT_EQ(r.text("Nome"), "Fido");
    EXPECT_EQ(r.text(2), "cane");
    // A name or size that the layout does not have is a fault of the program.
    ExpectWiringFaults faults;
    EXPECT_THROW(r.text("nome"), WiringFault);
    EXPECT_THROW(r.setText("Razza", "x"), WiringFault);
    EXPECT_THROW(r.text(3), WiringFault);
    EXPECT_THROW(Record(petLayout(), QByteArray(19, '\0')), WiringFault);
    EXPECT_EQ(faults.reported, (QStringList{"no field named nome", "no field named Razza", "field index 3 out of range",
                                            "record bytes do not match the layout"}));
}

TEST(Archive, ReadsTheFixtureWithPositions)
{
    ScriptedPlatform p;
    writeBytes(p.file("Animali.pro"), fixtureBytes());
    Archive a = OpenOrCreateArchive("Animali.pro", 20);
    EXPECT_EQ(a.count(), 3);
    EXPECT_EQ(a.position(), 0);
    QStringList names;
    while (a.position() < a.count())
        names << Record(petLayout(), a.read()).text("Nome");
    EXPECT_EQ(names, QStringList({"Fido", "Micia", "Nemo"}));
    EXPECT_EQ(a.position(), 3);
    a.seek(1);
    EXPECT_EQ(Record(petLayout(), a.read()).text("Note"), "gatta");
    EXPECT_EQ(a.position(), 2);
    a.close();
    EXPECT_EQ(readBytes(p.file("Animali.pro")), fixtureBytes()); // opening never truncates
}

TEST(Archive, MissingFileIsCreatedEmpty)
{
    ScriptedPlatform p;
    {
        Archive a = OpenOrCreateArchive("Nuovo.pro", 20);
        EXPECT_EQ(a.count(), 0);
        EXPECT_THROW(a.read(), IoError);
    }
    ASSERT_TRUE(QFile::exists(p.file("Nuovo.pro")));
    EXPECT_EQ(QFile(p.file("Nuovo.pro")).size(), 0);
}

TEST(Archive, ExistingNameInOtherLetterCaseIsUsed)
{
    ScriptedPlatform p;
    writeBytes(p.file("proprietari.PRO"), fixtureBytes());
    {
        Archive a = OpenOrCreateArchive("Proprietari.pro", 20);
        EXPECT_EQ(a.count(), 3);
        a.seek(3);
        a.write(petRecord("Rex", false, "x"));
    }
    {
        Archive a = OpenOrCreateArchive(p.folder() + "PROPRIETARI.pro", 20);
        EXPECT_EQ(a.count(), 4);
        EXPECT_EQ(a.path(), p.file("proprietari.PRO"));
    }
    EXPECT_EQ(QDir(p.folder()).entryList(QDir::Files), QStringList({"proprietari.PRO"}));
}

TEST(Archive, AppendWritesOverAPartialTail)
{
    ScriptedPlatform p;
    writeBytes(p.file("Animali.pro"), fixtureBytes() + QByteArray(10, 'z'));
    Archive a = OpenOrCreateArchive("Animali.pro", 20);
    EXPECT_EQ(a.count(), 3);
    EXPECT_EQ(a.append(petRecord("Rex", false, "")), 4);
    EXPECT_EQ(a.position(), 4);
    a.close();
    EXPECT_EQ(readBytes(p.file("Animali.pro")), fixtureBytes() + petRecord("Rex", false, ""));
}

// The archive holds the records as ever, and nothing is left beside it, on a stick's file system too.
TEST(Archive, WriteOverwritesInsideAndAppendsAtTheEnd)
{
    for (bool stick : {false, true}) {
        SCOPED_TRACE(stick ? "a stick" : "a disk");
        std::optional<StickFileSystem> stickCalls;
        if (stick)
            stickCalls.emplace();
        ScriptedPlatform p;
        writeBytes(p.file("Animali.pro"), fixtureBytes());
        Archive a = OpenOrCreateArchive("Animali.pro", 20);
        a.seek(1);
        a.write(petRecord("Micio", true, "nero"));
        EXPECT_EQ(a.position(), 2);
        EXPECT_EQ(a.count(), 3);
        a.seek(3);
        a.write(petRecord("Rex", false, ""));
        EXPECT_EQ(a.position(), 4);
        a.close();
        EXPECT_EQ(readBytes(p.file("Animali.pro")), petRecord("Fido", true, "cane") + petRecord("Micio", true, "nero") +
                                                        petRecord("Nemo", true, "") + petRecord("Rex", false, ""));
        EXPECT_EQ(QDir(p.folder()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"Animali.pro"});
    }
}

TEST(Archive, TwoOpenArchivesAppendWithoutOverwriting)
{
    ScriptedPlatform p;
    writeBytes(p.file("Animali.pro"), fixtureBytes());
    Archive first = OpenOrCreateArchive("Animali.pro", 20);
    Archive second = OpenOrCreateArchive("Animali.pro", 20);
    EXPECT_EQ(first.count(), 3);
    EXPECT_EQ(second.append(petRecord("Rex", false, "")), 4);
    EXPECT_EQ(first.count(), 4); // measured anew, not remembered
    EXPECT_EQ(first.append(petRecord("Bobi", true, "")), 5);
    first.seek(3);
    EXPECT_EQ(Record(petLayout(), first.read()).text("Nome"), "Rex");
}

TEST(Archive, AccessOutsideTheRecordsFailsAndWritesNothing)
{
    ScriptedPlatform p;
    writeBytes(p.file("Animali.pro"), fixtureBytes());
    const std::function<void(Archive &)> actions[] = {
        [](Archive &a) { a.seek(-1); },
        [](Archive &a) { a.seek(4); },
        [](Archive &a) {
            a.seek(3);
            a.read();
        },
    };
    for (const auto &action : actions) {
        Archive a = OpenOrCreateArchive("Animali.pro", 20);
        EXPECT_THROW(action(a), IoError);
        EXPECT_EQ(a.count(), 3);
    }
    EXPECT_EQ(readBytes(p.file("Animali.pro")), fixtureBytes());

    Archive a = OpenOrCreateArchive("Animali.pro", 20);
    ExpectWiringFaults faults;
    EXPECT_THROW(a.write(QByteArray(21, 'x')), WiringFault);
    EXPECT_THROW(a.append(QByteArray(19, 'x')), WiringFault);
    EXPECT_EQ(faults.reported, (QStringList{"record size 21 does not match the archive's 20",
                                            "record size 19 does not match the archive's 20"}));
    EXPECT_EQ(a.count(), 3);
}

// Each fails with the access failure, its cause named, creating nothing; a FIFO is not waited on.
TEST(Archive, PlacesThatCannotHoldAnArchiveFail)
{
    ScriptedPlatform p;
    writeBytes(p.file("file.txt"), "x");
    ASSERT_TRUE(QDir(p.folder()).mkdir("Cartella.pro"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(p.file("Coda.pro")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/null", p.file("Nulla.pro")));
    const struct {
        QString name;
        const char *cause;
    } cases[] = {{"Manca/Animali.pro", "No such file or directory"},
                 {"file.txt/Animali.pro", "Not a directory"},
                 {"Cartella.pro", "Is a directory"},
                 {"Coda.pro", "not a regular file"},
                 {"Nulla.pro", "not a regular file"},
                 {p.folder() + "Manca/Animali.pro", "No such file or directory"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        try {
            OpenOrCreateArchive(c.name, 20);
            ADD_FAILURE() << "opened";
        } catch (const IoError &e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).endsWith(QStringLiteral(": ") + c.cause)) << e.what();
        }
    }
    EXPECT_FALSE(QFile::exists(p.file("Manca")));
}

TEST(Archive, ARefusedWriteFailsAndTheShortTailIsReplacedLater)
{
    ScriptedPlatform p;
    writeBytes(p.file("Animali.pro"), fixtureBytes());
    Archive a = OpenOrCreateArchive("Animali.pro", 20);
    {
        const FileSizeLimit limit(fixtureBytes().size() + 5);
        EXPECT_THROW(a.append(petRecord("Rex", false, "")), IoError);
    }
    EXPECT_EQ(a.count(), 3);
    EXPECT_EQ(a.append(petRecord("Rex", false, "")), 4);
    a.close();
    EXPECT_EQ(readBytes(p.file("Animali.pro")), fixtureBytes() + petRecord("Rex", false, ""));
}

namespace {

// An archive of `count` pet records, each named after its 1-based number, and a partial tail.
QByteArray numberedArchive(int count, int tail)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(count) * 20 + tail);
    for (int i = 1; i <= count; ++i)
        bytes += petRecord(QStringLiteral("N%1").arg(i), i % 2 == 0, "");
    return bytes + QByteArray(tail, '\x07');
}

// Whether the records of a numbered archive came whole and in order: record k k-th, with number k.
struct OrderCheck {
    int seen = 0;
    bool inOrder = true;
    void visit(const Record &r, int number)
    {
        ++seen;
        inOrder = inOrder && number == seen && r.text(0) == QStringLiteral("N%1").arg(number) &&
                  r.text(1) == YesNoFlag(number % 2 == 0);
    }
    std::function<void(const Record &, int)> visitor()
    {
        return [this](const Record &r, int number) { visit(r, number); };
    }
};

// Scans the archive and checks that record k came k-th with number k and its own bytes.
void expectWholeScan(const QString &name, int count, int blockBytes)
{
    OrderCheck check;
    ScanArchive(name, petLayout(), check.visitor(), blockBytes);
    EXPECT_EQ(check.seen, count);
    EXPECT_TRUE(check.inOrder);
}

} // namespace

TEST(ArchiveScan, BlocksHandOutEveryWholeRecordOnceAndInOrder)
{
    ScriptedPlatform p;
    // Past two blocks of a megabyte, which hold no whole number of 20-byte records, and a tail.
    const int many = ScanBlockBytes / 20 * 2 + 1234;
    const QByteArray big = numberedArchive(many, 13);
    writeBytes(p.file("Grande.pro"), big);
    expectWholeScan("Grande.pro", many, ScanBlockBytes);
    EXPECT_EQ(readBytes(p.file("Grande.pro")), big) << "a scan never writes";

    // Blocks of one record, of three, of a size that is no multiple of the record, smaller than
    // one record, and larger than the file.
    writeBytes(p.file("Piccolo.pro"), numberedArchive(10, 19));
    for (int block : {20, 60, 70, 7, 4096}) {
        SCOPED_TRACE(block);
        expectWholeScan("Piccolo.pro", 10, block);
    }
    writeBytes(p.file("Vuoto.pro"), QByteArray(19, 'x'));
    expectWholeScan("Vuoto.pro", 0, ScanBlockBytes);
}

TEST(ArchiveScan, AFileThatGetsShorterOrCannotBeOpenedFails)
{
    ScriptedPlatform p;
    writeBytes(p.file("Animali.pro"), numberedArchive(10, 0));
    int seen = 0;
    EXPECT_THROW(ScanArchive(
                     "Animali.pro", petLayout(),
                     [&](const Record &, int number) {
                         seen = number;
                         // Another workstation's copy leaves four records and half a fifth.
                         if (number == 1)
                             writeBytes(p.file("Animali.pro"), numberedArchive(4, 10));
                     },
                     60),
                 IoError);
    EXPECT_EQ(seen, 3) << "the first block was handed out whole";

    ASSERT_TRUE(QDir(p.folder()).mkdir("Cartella.pro"));
    EXPECT_THROW(ScanArchive("Cartella.pro", petLayout(), [](const Record &, int) {}), IoError);
}

TEST(Archive, ReadRecordsStopsAtTheLastWholeRecord)
{
    ScriptedPlatform p;
    writeBytes(p.file("Animali.pro"), fixtureBytes() + QByteArray(7, 'x'));
    Archive a = OpenOrCreateArchive("Animali.pro", 20);
    QByteArray buffer(5 * 20, '\0');
    a.seek(1);
    EXPECT_EQ(a.readRecords(buffer.data(), 5), 2);
    EXPECT_EQ(a.position(), 3);
    EXPECT_EQ(buffer.left(40), fixtureBytes().mid(20));
    EXPECT_EQ(a.readRecords(buffer.data(), 5), 0) << "the partial tail is not a record";
    EXPECT_EQ(a.position(), 3);
}

namespace {

// What a scan in the background did: the records it visited in order, on which thread, whether
// `meanwhile` ran on the caller's thread while the scan was still going, and the failure that
// ended it early.
struct BackgroundRun : OrderCheck {
    bool visitedOffTheCaller = true;
    bool meanwhileOnTheCaller = false;
    std::exception_ptr failure;
};

// Scans the archive at `name` in the background, `visit` seeing each record after the order check.
BackgroundRun backgroundScan(
    const QString &name, const std::function<void(int number)> &visit = [](int) {})
{
    BackgroundRun run;
    const std::thread::id caller = std::this_thread::get_id();
    try {
        ScanInBackground(
            name, petLayout(),
            [&](const Record &r, int number) {
                run.visit(r, number);
                run.visitedOffTheCaller = run.visitedOffTheCaller && std::this_thread::get_id() != caller;
                visit(number);
            },
            [&] { run.meanwhileOnTheCaller = std::this_thread::get_id() == caller; });
    } catch (...) {
        run.failure = std::current_exception();
    }
    return run;
}

// Whole blocks of records.
int recordsPerBlock() { return ScanBlockBytes / petLayout().recordSize(); }

} // namespace

TEST(ReadAheadScan, VisitsEveryWholeRecordOnceInOrder)
{
    ScriptedPlatform p;
    // Two blocks of a megabyte and a tail; then blocks of one record, of three, of a size that is
    // no multiple of the record, smaller than one record (each more blocks than are read ahead),
    // and larger than the file; and an archive of no whole record.
    const struct {
        int count;
        int blockBytes;
    } cases[] = {{recordsPerBlock() * 2 + 1234, ScanBlockBytes},
                 {10, 20},
                 {10, 60},
                 {10, 70},
                 {10, 7},
                 {10, 4096},
                 {0, ScanBlockBytes}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " records, blocks of " << c.blockBytes << " bytes");
        const QByteArray bytes = numberedArchive(c.count, 13);
        writeBytes(p.file("Animali.pro"), bytes);
        const Archive archive = OpenOrCreateArchive("Animali.pro", 20);
        OrderCheck check;
        ScanReadingAhead(archive, petLayout(), check.visitor(), c.blockBytes);
        EXPECT_EQ(check.seen, c.count);
        EXPECT_TRUE(check.inOrder);
        EXPECT_EQ(readBytes(p.file("Animali.pro")), bytes) << "a scan never writes";
    }
}

TEST(ReadAheadScan, FailuresStopTheHelpersAndAreThrownOn)
{
    ScriptedPlatform p;
    writeBytes(p.file("Animali.pro"), numberedArchive(20, 0));
    const Archive shrinking = OpenOrCreateArchive("Animali.pro", 20);
    int seen = 0;
    // Another workstation leaves four records and half a fifth while the first is visited; those
    // four are visited, whether read before or after.
    EXPECT_THROW(ScanReadingAhead(
                     shrinking, petLayout(),
                     [&](const Record &, int number) {
                         seen = number;
                         if (number == 1)
                             QFile::resize(p.file("Animali.pro"), 4 * 20 + 10);
                     },
                     20),
                 IoError);
    EXPECT_EQ(seen, 4);

    writeBytes(p.file("Animali.pro"), numberedArchive(1000, 0));
    const Archive archive = OpenOrCreateArchive("Animali.pro", 20);
    const qint64 before = ArchiveBytesRead();
    EXPECT_THROW(ScanReadingAhead(
                     archive, petLayout(),
                     [](const Record &, int number) {
                         if (number == 3)
                             throw std::runtime_error("the third record");
                     },
                     20),
                 std::runtime_error);
    // The reading goes no further than the few blocks read ahead of the visits, each read twice at
    // the most (by the helper and, when it was slow, by the scanning thread), and stops with the scan.
    const qint64 read = ArchiveBytesRead() - before;
    EXPECT_LE(read, 2 * (3 + 3) * 20);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(ArchiveBytesRead() - before, read) << "no helper goes on after the scan";
}

TEST(ScanInBackground, VisitsEveryWholeRecordOnceInOrderOffTheCallersThread)
{
    ScriptedPlatform p;
    // Two blocks and a tail, a few records, and an archive of no whole record.
    for (const int count : {recordsPerBlock() * 2 + 1234, 10, 0}) {
        SCOPED_TRACE(testing::Message() << count << " records");
        const QByteArray bytes = numberedArchive(count, 13);
        writeBytes(p.file("Animali.pro"), bytes);
        const BackgroundRun run = backgroundScan("Animali.pro");
        EXPECT_FALSE(run.failure);
        EXPECT_EQ(run.seen, count);
        EXPECT_TRUE(run.inOrder);
        EXPECT_TRUE(run.visitedOffTheCaller);
        EXPECT_TRUE(run.meanwhileOnTheCaller);
        EXPECT_EQ(readBytes(p.file("Animali.pro")), bytes) << "a scan never writes";
    }
    EXPECT_EQ(p.busyLog, QStringList({"busy", "idle", "busy", "idle", "busy", "idle"}));
}

TEST(ScanInBackground, FailuresEndTheScanAndAreThrownOnTheCallersThread)
{
    ScriptedPlatform p;
    const int perBlock = recordsPerBlock();
    writeBytes(p.file("Animali.pro"), numberedArchive(perBlock * 3, 0));
    // Another workstation leaves a block and half a record while the first record is visited: the
    // block read before is visited whole.
    BackgroundRun run = backgroundScan("Animali.pro", [&](int number) {
        if (number == 1)
            QFile::resize(p.file("Animali.pro"), qint64(perBlock) * 20 + 10);
    });
    ASSERT_TRUE(run.failure);
    EXPECT_THROW(std::rethrow_exception(run.failure), IoError);
    EXPECT_EQ(run.seen, perBlock);
    EXPECT_TRUE(run.inOrder);

    // A visit that fails stops the reading at its block.
    writeBytes(p.file("Animali.pro"), numberedArchive(perBlock * 3, 0));
    const qint64 before = ArchiveBytesRead();
    run = backgroundScan("Animali.pro", [](int number) {
        if (number == 3)
            throw std::runtime_error("the third record");
    });
    ASSERT_TRUE(run.failure);
    EXPECT_THROW(std::rethrow_exception(run.failure), std::runtime_error);
    EXPECT_EQ(run.seen, 3);
    EXPECT_EQ(ArchiveBytesRead() - before, qint64(perBlock) * 20);

    // An archive that cannot be opened still lets the caller's work run.
    ASSERT_TRUE(QDir(p.folder()).mkdir("Cartella.pro"));
    run = backgroundScan("Cartella.pro");
    ASSERT_TRUE(run.failure);
    EXPECT_THROW(std::rethrow_exception(run.failure), IoError);
    EXPECT_TRUE(run.meanwhileOnTheCaller);
    EXPECT_EQ(run.seen, 0);
    EXPECT_TRUE(p.calls.empty());
}

TEST(ScanInBackground, AWiringFaultOnTheScanningThreadIsReportedOnTheCallersThread)
{
    ScriptedPlatform p;
    writeBytes(p.file("Animali.pro"), numberedArchive(recordsPerBlock() + 5, 0));
    const std::thread::id caller = std::this_thread::get_id();
    ExpectWiringFaults faults;
    int seen = 0;
    EXPECT_THROW(ScanInBackground("Animali.pro", petLayout(),
                                  [&](const Record &r, int number) {
                                      seen = number;
                                      if (number == 2)
                                          r.text("Cognome");
                                  }),
                 WiringFault);
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(faults.reported.size(), 1);
    EXPECT_EQ(faults.reportedOn, std::vector<std::thread::id>{caller});
}

namespace {

// Records of 3000 bytes: the second spans the first page boundary of the file, at 4096.
constexpr int LongRecord = 3000;
const QByteArray OldRecord = QByteArray("vecchio ").repeated(LongRecord / 8);
const QByteArray NewRecord = QByteArray("nuovo!! ").repeated(LongRecord / 8);
const QByteArray FirstRecord(LongRecord, '1');
const QByteArray ThirdRecord(LongRecord, '3');
QByteArray longArchive(const QByteArray &second) { return FirstRecord + second + ThirdRecord; }

const char JournalSuffix[] = ".tavoren-journal";
const char KilledArchiveVariable[] = "TAVOREN_KILLED_ARCHIVE";
const char KilledStageVariable[] = "TAVOREN_KILLED_STAGE";

// Runs the write of KilledWriteInPlace.WritesUntilKilled over record 2 of `archive`, halting at
// `stage`, kills it there and returns whether it halted and was killed.
bool killedWriting(const QString &archive, const char *stage)
{
    const KilledChild child =
        KillWhenHalted("KilledWriteInPlace.WritesUntilKilled",
                       {{KilledArchiveVariable, archive}, {KilledStageVariable, QString::fromLatin1(stage)}});
    EXPECT_TRUE(child.halted) << child.output.toStdString();
    EXPECT_TRUE(child.killed);
    return child.halted && child.killed;
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// An archive and the journal standing beside it, and what the next opening leaves of the archive.
struct JournalCase {
    const char *what;
    QByteArray stored;
    QByteArray journal;
    QByteArray after;
};

QByteArray damagedCopy(QByteArray journal)
{
    journal[journal.size() / 2] = char(journal[journal.size() / 2] ^ 1);
    return journal;
}

// Opens `archive`, of records of `recordSize`, as each case leaves it and its journal, and checks
// that the archive is then as the case says, with nothing beside it.
void expectTheNextOpenerLeaves(const QString &archive, int recordSize, const std::vector<JournalCase> &cases)
{
    for (const JournalCase &c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(archive, c.stored);
        writeBytes(archive + JournalSuffix, c.journal);
        OpenOrCreateArchive(archive, recordSize).close();
        EXPECT_TRUE(readBytes(archive) == c.after);
        EXPECT_EQ(filesIn(QFileInfo(archive).path()), QStringList{QFileInfo(archive).fileName()});
    }
}

} // namespace

// The write in place that Archive.AKillAtAnyStageOfAWriteInPlaceLeavesAWholeRecord kills: run in a
// process of its own, as its environment says; skipped otherwise. It writes record 2 anew and halts
// at the stage the environment names: its journal half written ("journal"), the journal's sync, the
// folder's sync, the record written up to the page boundary it spans ("page"), the archive's sync.
TEST(KilledWriteInPlace, WritesUntilKilled)
{
    const QString archive = qEnvironmentVariable(KilledArchiveVariable);
    if (archive.isEmpty())
        GTEST_SKIP() << "the child of Archive.AKillAtAnyStageOfAWriteInPlaceLeavesAWholeRecord";
    const QByteArray stage = qgetenv(KilledStageVariable);
    const off_t page = ::sysconf(_SC_PAGESIZE);
    pwriteStandIn = [&](const PositionedWrite &system, int fd, const void *bytes, size_t count, off_t at) {
        const bool journal = PathOfOpenFile(fd).endsWith(JournalSuffix);
        if (journal && stage == "journal") {
            system(fd, bytes, count / 2, at);
            HaltUntilKilled();
        }
        const size_t toBoundary = size_t(page - at % page);
        if (!journal && stage == "page" && toBoundary < count) {
            system(fd, bytes, toBoundary, at);
            HaltUntilKilled();
        }
        return system(fd, bytes, count, at);
    };
    syncStandIn = [&](int fd) {
        struct stat st;
        const bool folder = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
        const QByteArray kind = folder ? "folder" : PathOfOpenFile(fd).endsWith(JournalSuffix) ? "journal" : "archive";
        if (stage == kind + " sync")
            HaltUntilKilled();
        return 0;
    };
    Archive a = OpenOrCreateArchive(archive, LongRecord);
    a.seek(1);
    a.write(NewRecord);
    ADD_FAILURE() << "the write ended without being killed";
}

// A write in place killed at any stage was never answered: it leaves, for whoever opens the archive
// next and for a reader that had it open already, the whole old record, and nothing beside it. Cut
// at the page boundary that the record spans, the file itself holds half of each until then.
TEST(Archive, AKillAtAnyStageOfAWriteInPlaceLeavesAWholeRecord)
{
    const struct {
        const char *what;
        const char *stage;
        QByteArray whole; // the record 2 found afterwards
        bool torn;        // the file holds a mix of both until the archive is opened again
    } rows[] = {
        {"killed while writing the journal", "journal", OldRecord, false},
        {"killed in the journal's sync", "journal sync", OldRecord, false},
        {"killed in the folder's sync", "folder sync", OldRecord, false},
        {"the record written up to a page boundary, then killed", "page", OldRecord, true},
        {"killed in the archive's sync", "archive sync", OldRecord, false},
    };
    for (const auto &row : rows) {
        for (bool openBefore : {false, true}) {
            SCOPED_TRACE(testing::Message() << row.what << (openBefore ? ", read by a reader that had it open" : ""));
            QTemporaryDir dir;
            const QString archive = dir.filePath("Referti.pro");
            writeBytes(archive, longArchive(OldRecord));
            std::optional<Archive> reader;
            if (openBefore)
                reader.emplace(OpenOrCreateArchive(archive, LongRecord));
            if (!killedWriting(archive, row.stage))
                continue;
            const QByteArray left = readBytes(archive).mid(LongRecord, LongRecord);
            EXPECT_EQ(row.torn, left != OldRecord && left != NewRecord);

            QByteArray seen;
            const auto readSecond = [&seen](Archive &a) {
                a.seek(1);
                seen = a.read();
            };
            if (reader) {
                reader->readShared(readSecond);
            } else {
                Archive next = OpenOrCreateArchive(archive, LongRecord);
                readSecond(next);
            }
            EXPECT_TRUE(seen == row.whole) << seen.left(40).toStdString();
            EXPECT_TRUE(readBytes(archive) == longArchive(row.whole));
            EXPECT_EQ(filesIn(dir.path()), QStringList{"Referti.pro"});
        }
    }
}

// A whole journal as an earlier version of the program wrote it: its mark, where the record goes,
// the record's size, what the journal holds of it, and the check.
QByteArray earlierJournal(const QByteArray &mark, qint64 at, qint32 size, const QByteArray &held)
{
    QByteArray bytes = mark;
    bytes.resize(bytes.size() + 12);
    qToLittleEndian<qint64>(at, bytes.data() + bytes.size() - 12);
    qToLittleEndian<qint32>(size, bytes.data() + bytes.size() - 4);
    bytes += held;
    return bytes + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// A whole journal of a write in place, as an earlier version of the program wrote it: that version
// wrote the new record again where it found one standing.
QByteArray rollForwardJournal(qint64 at, const QByteArray &old, const QByteArray &record)
{
    return earlierJournal("Tavoren record journal 1\n", at, qint32(record.size()), old + record);
}

// The next opener writes the old record of a whole journal back, and brings it to the disk, where
// the record holds the old bytes, the new ones or a mix of both: the write was never answered. Any
// other journal it drops, writing nothing.
TEST(Archive, TheNextOpenerWritesBackTheOldRecordOnlyWhereTheJournalsOwnWriteLeftIt)
{
    QTemporaryDir dir;
    const QString archive = dir.filePath("Referti.pro");
    const QString journal = archive + JournalSuffix;
    writeBytes(archive, longArchive(OldRecord));
    ASSERT_TRUE(killedWriting(archive, "archive sync"));
    const QByteArray whole = readBytes(journal);
    ASSERT_FALSE(whole.isEmpty()) << "a kill in the archive's sync leaves the journal";
    const QByteArray other(LongRecord, 'x');
    int syncsOfTheArchive = 0;
    syncStandIn = [&](int fd) {
        syncsOfTheArchive += PathOfOpenFile(fd).endsWith("Referti.pro") ? 1 : 0;
        return 0;
    };
    expectTheNextOpenerLeaves(
        archive, LongRecord,
        {
            {"the record not yet written", longArchive(OldRecord), whole, longArchive(OldRecord)},
            {"the record half written", longArchive(NewRecord.left(1096) + OldRecord.mid(1096)), whole,
             longArchive(OldRecord)},
            {"the record written whole", longArchive(NewRecord), whole, longArchive(OldRecord)},
            {"the journal damaged", longArchive(NewRecord), damagedCopy(whole), longArchive(NewRecord)},
            {"the journal cut short", longArchive(NewRecord), whole.chopped(1), longArchive(NewRecord)},
            {"a journal of an earlier write that a power cut brought back, the record written anew since",
             longArchive(other), whole, longArchive(other)},
            {"another, shorter file put in the archive's place", FirstRecord, whole, FirstRecord},
            {"a journal of an earlier version, the record half written",
             longArchive(NewRecord.left(1096) + OldRecord.mid(1096)),
             rollForwardJournal(LongRecord, OldRecord, NewRecord), longArchive(NewRecord)},
        });
    syncStandIn = {};
    // Written and synced whatever the file read as: the three journals of this write and the earlier version's.
    EXPECT_EQ(syncsOfTheArchive, 4);
}

// An edit told as failed leaves the old record at once, and at every later opening: its write is
// undone by writing the old record back, or, where even that cannot reach the disk, by its journal
// at the next lock. Tried again on a disk that works, it is stored.
TEST(Archive, AnEditToldAsFailedLeavesTheOldRecord)
{
    enum Refused { ArchiveSyncs, FirstArchiveSync, SyncOfTheJournalsGoing };
    const struct {
        const char *what;
        Refused refused;
        bool journalLeft;
    } cases[] = {
        {"every sync of the archive answers EROFS", ArchiveSyncs, true},
        {"the record's sync answers EIO, the writing back goes through", FirstArchiveSync, false},
        {"the sync of the journal's going answers EIO", SyncOfTheJournalsGoing, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString archive = dir.filePath("Referti.pro");
        writeBytes(archive, longArchive(OldRecord));
        int archiveSyncs = 0;
        bool journalGone = false;
        nameRemovedSeen = [&](const char *path) { journalGone |= QByteArray(path).endsWith(JournalSuffix); };
        syncStandIn = [&](int fd) {
            struct stat st;
            int error = 0;
            if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode))
                error = c.refused == SyncOfTheJournalsGoing && journalGone ? EIO : 0;
            else if (PathOfOpenFile(fd).endsWith("/Referti.pro") && ++archiveSyncs > 0)
                error = c.refused == ArchiveSyncs                            ? EROFS
                        : c.refused == FirstArchiveSync && archiveSyncs == 1 ? EIO
                                                                             : 0;
            errno = error;
            return error == 0 ? 0 : -1;
        };
        Archive a = OpenOrCreateArchive(archive, LongRecord);
        a.seek(1);
        EXPECT_THROW(a.write(NewRecord), IoError);
        a.close();
        syncStandIn = {};
        nameRemovedSeen = {};
        EXPECT_TRUE(readBytes(archive) == longArchive(OldRecord)) << "the old record at once";
        EXPECT_EQ(QFile::exists(archive + JournalSuffix), c.journalLeft);
        OpenOrCreateArchive(archive, LongRecord).close();
        EXPECT_TRUE(readBytes(archive) == longArchive(OldRecord)) << "the old record at the next opening";
        EXPECT_EQ(filesIn(dir.path()), QStringList{"Referti.pro"});

        Archive again = OpenOrCreateArchive(archive, LongRecord);
        again.seek(1);
        again.write(NewRecord);
        again.close();
        EXPECT_TRUE(readBytes(archive) == longArchive(NewRecord));
    }
}

namespace {

// What a failing disk does to a command: the syncs of the archive answer EIO (all of them, or the
// first only), the cut that takes a New off as well. A command it meets is told as failed.
enum class DiskFault { None, ArchiveSyncsFail, FirstArchiveSyncFails, ArchiveSyncsAndCutFail };

// A command on the archive, as a card gives it: a New of `bytes`, a Save of `bytes` over the record
// at `index` (0-based), or an opening that writes nothing of its own.
struct ArchiveCommand {
    QByteArray bytes;
    int index = -1; // -1: a New; Opening: an opening
    DiskFault fault = DiskFault::None;
};
constexpr int Opening = -2;

// When a command began and when it was answered, in steps of the disk's history.
struct CommandSteps {
    int began = 0;
    int answered = 0;
};

// The records that whoever opens the archive at `path` next reads, none where no archive stands.
std::vector<QByteArray> recordsForTheNextOpener(const QString &path)
{
    std::vector<QByteArray> records;
    if (!QFile::exists(path))
        return records;
    Archive a = OpenOrCreateArchive(path, LongRecord);
    while (a.position() < a.count())
        records.push_back(a.read());
    return records;
}

// What a power cut after the first `done` steps may leave of the commands: why `found`, the records
// the next opener reads, cannot be, or nothing where it can. Each record whose New or Save was
// answered is there whole, as answered or as the command then under way wrote it; a command told as
// failed left nothing. A New not yet answered is not there, or is whole, on either kind of disk:
// never zeros, never part written.
std::string whyNot(const std::vector<QByteArray> &found, std::vector<QByteArray> answered,
                   const std::vector<ArchiveCommand> &commands, const std::vector<CommandSteps> &steps, int done)
{
    std::optional<ArchiveCommand> underWay;
    for (size_t c = 0; c < commands.size() && steps[c].began <= done; ++c) {
        if (commands[c].index == Opening)
            continue;
        const int index = commands[c].index < 0 ? int(answered.size()) : commands[c].index;
        if (steps[c].answered > done) {
            underWay = ArchiveCommand{commands[c].bytes, index};
            break;
        }
        if (commands[c].fault != DiskFault::None)
            continue;
        if (commands[c].index < 0)
            answered.push_back(commands[c].bytes);
        else
            answered[size_t(index)] = commands[c].bytes;
    }
    const bool newUnderWay = underWay && underWay->index == int(answered.size());
    if (found.size() < answered.size())
        return "an answered New is lost: " + std::to_string(found.size()) + " records of " +
               std::to_string(answered.size());
    if (found.size() > answered.size() + (newUnderWay ? 1 : 0))
        return std::to_string(found.size()) + " records, more than were written";
    for (size_t r = 0; r < answered.size(); ++r)
        if (found[r] != answered[r] && !(underWay && underWay->index == int(r) && found[r] == underWay->bytes))
            return "record " + std::to_string(r + 1) +
                   " is neither the answered one nor the one under way: " + found[r].left(16).toHex(' ').toStdString();
    if (found.size() > answered.size() && found.back() != underWay->bytes)
        return "the New under way is not whole: " + found.back().left(16).toHex(' ').toStdString();
    return {};
}

// Runs the commands of each case on an archive of two records (or none, where the first New makes
// it), with the faults they meet, and checks whyNot() of every state a power cut after any step
// leaves, on a disk that keeps the order of what it is given and on one that keeps none.
struct PowerCutCase {
    const char *what;
    bool archiveStands;
    std::vector<ArchiveCommand> commands;
};

void expectEveryCutKeepsTheAnswers(const std::vector<PowerCutCase> &cases)
{
    for (const PowerCutCase &c : cases) {
        ScriptedPlatform p; // a missing archive is made only in the program folder
        const std::vector<QByteArray> before =
            c.archiveStands ? std::vector<QByteArray>{FirstRecord, ThirdRecord} : std::vector<QByteArray>{};
        if (c.archiveStands)
            writeBytes(p.file("Referti.pro"), FirstRecord + ThirdRecord);
        DiskHistory history(p.folder());
        std::vector<CommandSteps> steps;
        for (const ArchiveCommand &command : c.commands) {
            const int began = history.steps();
            int archiveSyncs = 0;
            history.syncError = [&](int fd) {
                if (command.fault == DiskFault::None || !PathOfOpenFile(fd).endsWith("/Referti.pro"))
                    return 0;
                return command.fault != DiskFault::FirstArchiveSyncFails || ++archiveSyncs == 1 ? EIO : 0;
            };
            history.truncateError = [&](int) { return command.fault == DiskFault::ArchiveSyncsAndCutFail ? EIO : 0; };
            const auto run = [&] {
                Archive a = OpenOrCreateArchive("Referti.pro", LongRecord);
                if (command.index == -1) {
                    a.append(command.bytes);
                } else if (command.index >= 0) {
                    a.seek(command.index);
                    a.write(command.bytes);
                }
                a.close();
            };
            if (command.fault == DiskFault::None)
                run();
            else
                EXPECT_THROW(run(), IoError) << c.what;
            history.syncError = {};
            history.truncateError = {};
            steps.push_back({began, history.steps()});
        }
        QTemporaryDir next;
        for (const DiskOrder order : {DiskOrder::Kept, DiskOrder::None}) {
            SCOPED_TRACE(testing::Message() << c.what << (order == DiskOrder::Kept ? ", order kept" : ", no order"));
            int states = 0;
            int wrong = 0;
            std::string first;
            for (int done = 0; done <= history.steps(); ++done) {
                for (const FolderState &state : history.cutAfter(done, order)) {
                    ++states;
                    PutFolderState(next.path(), state);
                    const QString archive = next.filePath("Referti.pro");
                    std::string why = whyNot(recordsForTheNextOpener(archive), before, c.commands, steps, done);
                    if (why.empty() && QFile::exists(archive) && filesIn(next.path()) != QStringList{"Referti.pro"})
                        why = "a journal is left beside the archive";
                    if (!why.empty() && wrong++ == 0)
                        first = "cut after step " + std::to_string(done) + ": " + why;
                }
            }
            EXPECT_EQ(wrong, 0) << "of " << states << " states; the first " << first;
        }
    }
}

} // namespace

// A record appended is on the disk before append() returns, with the file's size and, for the first
// record of an archive just made, the archive's name in its folder; a Save of it then goes through
// its journal. A power cut after any step, on a disk that keeps the order of what it is given and
// on one that keeps none (FAT, exFAT), leaves to the next opener every record whose New or Save was
// answered, whole, every record the old one or the new one, and a New not yet answered whole or
// not at all.
TEST(Archive, APowerCutAfterAnyStepKeepsEveryAnsweredNewAndSave)
{
    const QByteArray edited = QByteArray("modific ").repeated(LongRecord / 8);
    const QByteArray second = QByteArray("secondo ").repeated(LongRecord / 8);
    expectEveryCutKeepsTheAnswers({
        {"a New", true, {{NewRecord}}},
        {"a New, then a Save of it", true, {{NewRecord}, {edited, 2}}},
        {"two News", true, {{NewRecord}, {second}}},
        {"a New in an archive made for it", false, {{NewRecord}}},
        {"a New in an archive made for it, then a Save of it", false, {{NewRecord}, {edited, 0}}},
    });
}

// On a disk that fails, a command told as failed left nothing for whoever opens the archive after
// any later power cut: its journal is carried out by a write and a sync, although after the failed
// sync the file reads as written while the disk may hold any part of it.
TEST(Archive, APowerCutAfterADiskFailureFindsWhatTheFailureSaid)
{
    using enum DiskFault;
    const QByteArray edited = QByteArray("modific ").repeated(LongRecord / 8);
    const QByteArray second = QByteArray("secondo ").repeated(LongRecord / 8);
    expectEveryCutKeepsTheAnswers({
        {"a Save whose syncs of the archive fail, the next opening, a New",
         true,
         {{edited, 1, ArchiveSyncsFail}, {{}, Opening}, {second}}},
        {"a Save whose first sync of the archive fails, a New", true, {{edited, 1, FirstArchiveSyncFails}, {second}}},
        {"a New whose syncs of the archive fail, a New", true, {{NewRecord, -1, ArchiveSyncsFail}, {second}}},
        {"a New whose syncs of the archive and cut fail, the next opening, a New",
         true,
         {{NewRecord, -1, ArchiveSyncsAndCutFail}, {{}, Opening}, {second}}},
    });
}

namespace {

// The New that the failing appends below store: a fourth pet.
const QByteArray Rex = petRecord("Rex", false, "");

// What the opening of `path` leaves: its bytes, and the files of its folder.
std::pair<QByteArray, QStringList> opened(const QString &path)
{
    OpenOrCreateArchive(path, 20).close();
    return {readBytes(path), filesIn(FolderOf(path))};
}

// The New tried again by the card that tried it, on a disk that works again: stored once, as the
// next record, or as the record the failed try left where it stands.
void expectTriedAgainOnce(const QString &path, const QByteArray &before, CardNew &card)
{
    Archive again = OpenOrCreateArchive(path, 20);
    EXPECT_EQ(card.save(again, Rex), before.size() / 20 + 1);
    again.close();
    EXPECT_EQ(readBytes(path), before + Rex);
    EXPECT_EQ(filesIn(FolderOf(path)), QStringList{QFileInfo(path).fileName()});
}

} // namespace

// A New that the disk cannot keep fails, whatever the sync answers (EIO, EROFS of a file system that
// a disk error turned read-only): its record is taken off again, or, where even the cut that takes
// it off is refused, by the journal at the next opening. A failure once the journal's name has gone
// and the record cannot be taken off leaves the record where only the card that tried the New finds
// it again: any other New is stored after it. Either way the New tried again is stored once.
TEST(Archive, AnAppendTheDiskCannotKeepFailsAndIsStoredOnceWhenTriedAgain)
{
    // Which sync of the New is refused: the archive's, the journal's, or the n-th of the folder
    // (the first with the journal's name, the second once the journal's name has gone).
    enum Sync { ArchiveSync, JournalSync, FirstFolderSync, SecondFolderSync };
    const struct {
        const char *what;
        QByteArray before;
        Sync refused;
        int error;
        bool takeOffRefused;
        bool leftThen;    // the record is in the file right after the failure
        bool journalLeft; // the journal beside it, where the archive's syncs fail, the taking off's too
    } cases[] = {
        {"the record's sync answered EIO", fixtureBytes(), ArchiveSync, EIO, false, false, true},
        {"the record's sync answered EROFS", fixtureBytes(), ArchiveSync, EROFS, false, false, true},
        {"the first record's sync answered EROFS", {}, ArchiveSync, EROFS, false, false, true},
        {"the journal's sync answered EROFS", fixtureBytes(), JournalSync, EROFS, false, false, false},
        {"the sync of the journal's name refused", fixtureBytes(), FirstFolderSync, EIO, false, false, false},
        {"the sync of the folder of the first record refused", {}, FirstFolderSync, EIO, false, false, false},
        {"the sync of the journal's going refused", fixtureBytes(), SecondFolderSync, EROFS, false, false, false},
        {"the record's sync refused, then the taking off", fixtureBytes(), ArchiveSync, EIO, true, true, true},
        {"the first record's sync refused, then the taking off", {}, ArchiveSync, EIO, true, true, true},
        {"the journal's going refused, then the taking off", fixtureBytes(), SecondFolderSync, EIO, true, true, false},
    };
    for (const auto &c : cases) {
        for (const bool anotherNewFirst : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.what << (anotherNewFirst ? ", another New stored first" : ""));
            ScriptedPlatform p;
            const QString path = p.file("Animali.pro");
            writeBytes(path, c.before);
            Archive a = OpenOrCreateArchive("Animali.pro", 20);
            int folderSyncs = 0;
            syncStandIn = [&](int fd) {
                struct stat st;
                const bool folder = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
                const Sync sync = folder ? (++folderSyncs == 1 ? FirstFolderSync : SecondFolderSync)
                                  : PathOfOpenFile(fd).endsWith(JournalSuffix) ? JournalSync
                                                                               : ArchiveSync;
                if (sync != c.refused)
                    return 0;
                errno = c.error;
                return -1;
            };
            if (c.takeOffRefused)
                truncateStandIn = [](int, off_t) {
                    errno = EIO;
                    return -1;
                };
            CardNew card;
            EXPECT_THROW(card.save(a, Rex), IoError);
            syncStandIn = {};
            truncateStandIn = {};
            a.close();
            EXPECT_EQ(readBytes(path), c.leftThen ? c.before + Rex : c.before);
            EXPECT_EQ(QFile::exists(path + JournalSuffix), c.journalLeft);
            if (c.journalLeft) { // the next opening takes the archive back to where the New began
                EXPECT_EQ(opened(path), std::pair(c.before, QStringList{"Animali.pro"}));
            }
            QByteArray before = readBytes(path);
            if (anotherNewFirst) {
                // No New of another card writes over what the failed one left, nor over anything.
                const QByteArray other = petRecord("Briciola", true, "");
                Archive b = OpenOrCreateArchive(path, 20);
                EXPECT_EQ(b.append(other), before.size() / 20 + 1);
                b.close();
                EXPECT_EQ(readBytes(path), before + other);
                before += other;
            }
            if (c.leftThen && !c.journalLeft) { // the card finds its own record again
                EXPECT_EQ(readBytes(path).mid(c.before.size(), 20), Rex);
                Archive again = OpenOrCreateArchive(path, 20);
                EXPECT_EQ(card.save(again, Rex), c.before.size() / 20 + 1);
                again.close();
                EXPECT_EQ(readBytes(path), before);
            } else {
                expectTriedAgainOnce(path, before, card);
            }
        }
    }
}

// The next opener takes the archive back to its end before a New whose journal stands where what lies
// past that end is what that New can have left (nothing, a part of its record, zeros), and brings
// the cut to the disk whatever the file reads as. Anything else there stays whole: a copy one record
// longer restored beside the journal, a record appended by a program that knows no journal, an
// answered New made through another name of the archive; so does the archive beside a journal that
// is not whole, or one an earlier version wrote, which says only where the archive ended.
TEST(Archive, TheNextOpenerTakesOffOnlyWhatANewThatWasNeverStoredLeft)
{
    ScriptedPlatform p;
    const QString path = p.file("Animali.pro");
    const QString journal = path + JournalSuffix;
    writeBytes(path, fixtureBytes());
    // The journal as it stands while the record is brought to the disk.
    QByteArray whole;
    syncStandIn = [&](int fd) {
        if (PathOfOpenFile(fd).endsWith("Animali.pro"))
            whole = readBytes(journal);
        return 0;
    };
    OpenOrCreateArchive("Animali.pro", 20).append(Rex);
    syncStandIn = {};
    ASSERT_FALSE(whole.isEmpty());
    const QByteArray before = fixtureBytes();
    const QByteArray other = petRecord("Briciola", true, "");
    // An earlier version's journal of the same New: a mark, where the archive ended, the record's size.
    const QByteArray sizeOnly = earlierJournal("Tavoren append journal 1\n", before.size(), 20, {});
    int syncsOfTheArchive = 0;
    syncStandIn = [&](int fd) {
        syncsOfTheArchive += PathOfOpenFile(fd).endsWith("Animali.pro") ? 1 : 0;
        return 0;
    };
    expectTheNextOpenerLeaves(
        path, 20,
        {
            {"nothing written yet", before, whole, before},
            {"part of the record written", before + Rex.left(7), whole, before},
            {"zeros in place of the record", before + QByteArray(20, '\0'), whole, before},
            {"part of the record, then zeros", before + Rex.left(7) + QByteArray(13, '\0'), whole, before},
            {"the whole record, not yet stored", before + Rex, whole, before},
            {"the journal damaged", before + Rex, damagedCopy(whole), before + Rex},
            {"the journal cut short", before + Rex, whole.chopped(1), before + Rex},
            {"a copy one record longer restored beside the journal", before + other, whole, before + other},
            {"a record appended by a program that knows no journal", before + Rex.left(4) + other.mid(4), whole,
             before + Rex.left(4) + other.mid(4)},
            {"a longer file in the archive's place", before + Rex + Rex, whole, before + Rex + Rex},
            {"a shorter file in the archive's place", before.left(20), whole, before.left(20)},
            {"an earlier version's journal, which says nothing of the record", before + Rex, sizeOnly, before + Rex},
        });
    syncStandIn = {};
    // Cut and synced whatever the file read as: the five rows whose New it takes off.
    EXPECT_EQ(syncsOfTheArchive, 5);

    // The archive's second name in another folder: an answered New made through it is kept when the
    // archive is next opened through the first, beside the journal a failed New left there.
    QTemporaryDir elsewhere;
    const QString second = elsewhere.filePath("Animali.pro");
    writeBytes(path, before);
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(second).constData()), 0);
    writeBytes(journal, whole);
    Archive throughSecond = OpenOrCreateArchive(second, 20);
    EXPECT_EQ(throughSecond.append(other), 4);
    throughSecond.close();
    EXPECT_EQ(opened(path), std::pair(before + other, QStringList{"Animali.pro"}));
}

// A New is stored only once its journal's going is on the disk: a journal found gone already (taken
// by an opening on a mount whose locks are not shared) and a folder that cannot be opened for the
// sync of its going fail the New, and leave nothing of it; tried again it is stored once.
TEST(Archive, ANewWhoseCommitTheDiskCannotConfirmFails)
{
    const struct {
        const char *what;
        bool journalTaken;  // another opening took the journal and the record during the record's sync
        bool folderRefused; // the folder's open answers EIO once the journal's name has gone
    } cases[] = {
        {"the journal taken by another opening", true, false},
        {"the folder not opened for the sync of the journal's going", false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedPlatform p;
        const QString path = p.file("Animali.pro");
        writeBytes(path, fixtureBytes());
        bool journalGone = false;
        syncStandIn = [&](int fd) {
            if (c.journalTaken && PathOfOpenFile(fd).endsWith("Animali.pro")) {
                QFile::remove(path + JournalSuffix);
                SystemTruncate(fd, fixtureBytes().size());
            }
            return 0;
        };
        nameRemovedSeen = [&](const char *removed) { journalGone |= QByteArray(removed).endsWith(JournalSuffix); };
        folderOpenStandIn = [&](const char *) { return c.folderRefused && journalGone ? EIO : 0; };
        CardNew card;
        Archive a = OpenOrCreateArchive("Animali.pro", 20);
        EXPECT_THROW(card.save(a, Rex), IoError);
        a.close();
        syncStandIn = {};
        nameRemovedSeen = {};
        folderOpenStandIn = {};
        EXPECT_EQ(readBytes(path), fixtureBytes());
        EXPECT_EQ(opened(path), std::pair(fixtureBytes(), QStringList{"Animali.pro"}));
        expectTriedAgainOnce(path, fixtureBytes(), card);
    }
}
