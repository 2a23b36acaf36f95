#include "common/ArchiveNumbers.h"
#include "common/Archive.h"
#include "common/Errors.h"
#include "common/Record.h"
#include "tests/common/FileSystemStandIns.h"
#include "tests/support/ArchiveReads.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ScriptedPlatform.h"

#include "tests/support/ReadOnlyFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// 7 + 11 = 18 bytes a record.
const RecordLayout &numberedLayout()
{
    static const RecordLayout layout{{"Num", 6}, {"Nome", 10}};
    return layout;
}
constexpr int RecordSize = 18;

QByteArray numbered(const QStringList &numbers)
{
    QByteArray bytes;
    for (const QString &n : numbers) {
        Record r(numberedLayout());
        r.setText("Num", n);
        r.setText("Nome", "Cliente " + n);
        bytes += r.bytes();
    }
    return bytes;
}

const QStringList FirstFive{"1", "2", "3", "4", "5"};

// The bytes of the change counter beside an archive; 0 while there is none.
qint64 counterBytes(const QString &archive) { return QFileInfo(archive + ".num").size(); }

// Brings `numbers` up to date with the archive as a command finds it, and returns the records read
// beside the counter.
qint64 refreshed(ArchiveNumbers &numbers, const QString &name)
{
    const qint64 before = ArchiveBytesRead();
    Archive a = OpenOrCreateArchive(name, RecordSize);
    numbers.look(a);
    const qint64 read = ArchiveBytesRead() - before - counterBytes(a.path());
    a.close();
    EXPECT_EQ(read % RecordSize, 0);
    return read / RecordSize;
}

// Another workstation's write over record `number` of an archive, through its own numbers.
bool writtenOver(const QString &archive, int number, const QString &num)
{
    ArchiveNumbers other(numberedLayout(), 0);
    Archive a = OpenOrCreateArchive(archive, RecordSize);
    return other.writeOver(a, number, numbered({num}));
}

} // namespace

// Texts a person reads as one number share a key; any other text keeps its own.
TEST(NumberKey, TextsThatReadAsOneNumberShareAKey)
{
    const struct {
        const char *text;
        int year; // of the archive; 0: its numbers carry none
        const char *key;
    } cases[] = {
        // A whole number by its value; any other text as it stands.
        {"250", 0, "250"},
        {"0250", 0, "250"},
        {"+250", 0, "250"},
        {"-0250", 0, "-250"},
        {"000", 0, "0"},
        {"-0", 0, "0"},
        {"+0", 0, "0"},
        {"0", 0, "0"},
        {"08", 0, "8"},
        {"2a", 0, "2a"},
        {"1 2", 0, "1 2"},
        {"+", 0, "+"},
        {"-", 0, "-"},
        {"", 0, ""},
        {"--1", 0, "--1"},
        {"1,0", 0, "1,0"},
        {"\xB2", 0, "\xB2"}, // a superscript two is no digit
        {"00000000000000000000000000042", 0, "42"},
        // Blanks at either end, the no-break space (\240) among them; inside, a no-break space stays.
        {"1\240", 0, "1"},
        {"\2401", 0, "1"},
        {" \240\t1 \240", 0, "1"},
        {"\2402a\240", 0, "2a"},
        {"1\2402", 0, "1\2402"},
        {"\240", 0, ""},
        // Each part between "/"s read the same way, without the blanks around it.
        {"12/2026", 0, "12/2026"},
        {"012/2026", 0, "12/2026"},
        {"12 / 2026", 0, "12/2026"},
        {"12\240/\2402026", 0, "12/2026"},
        {"A / b", 0, "A/b"},
        {"1/", 0, "1/"},
        {"/1", 0, "/1"},
        {"1//2", 0, "1//2"},
        // In the archive of 2026, a number followed by its year is the number alone.
        {"2", 2026, "2"},
        {"02", 2026, "2"},
        {"2/2026", 2026, "2"},
        {"02/2026", 2026, "2"},
        {"2 / 2026", 2026, "2"},
        {"2/26", 2026, "2"},
        {"\2402/2026\240", 2026, "2"},
        {"2/02026", 2026, "2"},
        // Another year, or no number before it, or more than one "/": read part by part.
        {"2/2025", 2026, "2/2025"},
        {"02 / 2025", 2026, "2/2025"},
        {"2/25", 2026, "2/25"},
        {"2/026", 2026, "2/26"},
        {"2/6", 2026, "2/6"},
        {"A/2026", 2026, "A/2026"},
        {"/2026", 2026, "/2026"},
        {"2026", 2026, "2026"},
        {"2/2026/2026", 2026, "2/2026/2026"},
        {"2/-2026", 2026, "2/-2026"},
        // The two-digit year keeps its leading zero.
        {"2/05", 2005, "2"},
        {"2/5", 2005, "2/5"},
        {"2/00", 2000, "2"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " in " << c.year);
        EXPECT_EQ(NumberKey(QByteArrayView(c.text), c.year ? std::optional<int>(c.year) : std::nullopt),
                  QByteArray(c.key));
    }
}

TEST(ArchiveNumbers, ReadOnlyWhatChangedSinceTheyLastLooked)
{
    // The archive "Fatture.pro" holds numbers 1 to 5 when the numbers first look at it, after
    // `before`; then `meanwhile` happens and they look again at `second`. No modification time
    // counts: the archive's time is put back after each change.
    struct Case {
        const char *what;
        std::function<void(ScriptedPlatform &)> meanwhile;
        qint64 recordsRead; // at the second look
        QStringList known;
        QStringList unknown;
        std::function<void(ScriptedPlatform &)> before = [](ScriptedPlatform &) {};
        QString second = QStringLiteral("Fatture.pro");
    };
    const auto fatture = [](ScriptedPlatform &p) { return p.file("Fatture.pro"); };
    const auto nothing = [](ScriptedPlatform &) {};
    const auto append = [fatture](ScriptedPlatform &p, const QStringList &numbers) {
        Archive a = OpenOrCreateArchive(fatture(p), RecordSize);
        for (const QString &n : numbers)
            a.append(numbered({n}));
        a.close();
    };
    // Another program writing record `index` in place, raising no counter.
    const auto rewrite = [fatture](ScriptedPlatform &p, int index, const QString &number) {
        Archive a = OpenOrCreateArchive(fatture(p), RecordSize);
        a.seek(index);
        a.write(numbered({number}));
        a.close();
    };
    const auto renumber = [fatture](ScriptedPlatform &p, int number, const QString &num) {
        ASSERT_TRUE(writtenOver(fatture(p), number, num));
    };
    const Case cases[] = {
        {"unchanged", nothing, 0, FirstFive, {"6"}},
        {"unchanged, its time the whole second just begun",
         nothing,
         0,
         FirstFive,
         {},
         [fatture](ScriptedPlatform &p) { setModified(fatture(p), ::time(nullptr), 0); }},
        {"grown by two records",
         [&](ScriptedPlatform &p) {
             append(p, {"6", "7"});
         },
         3,
         FirstFive + QStringList{"6", "7"},
         {"8"}},
        {"grown by half a record",
         [&](ScriptedPlatform &p) {
             QFile f(fatture(p));
             ASSERT_TRUE(f.open(QIODevice::Append));
             f.write(QByteArray(9, 'x'));
         },
         1,
         FirstFive,
         {}},
        {"a record renumbered by another workstation",
         [&](ScriptedPlatform &p) { renumber(p, 2, "9"); },
         5,
         {"1", "9", "3", "4", "5"},
         {"2"}},
        {"a record renumbered and one appended by other workstations",
         [&](ScriptedPlatform &p) {
             renumber(p, 2, "9");
             append(p, {"2"});
         },
         6,
         {"1", "9", "3", "4", "5", "2"},
         {"6"}},
        {"a record written over by another workstation, its number kept",
         [&](ScriptedPlatform &p) { renumber(p, 2, "02"); },
         0,
         FirstFive,
         {}},
        {"a record renumbered again after the counter was first raised",
         [&](ScriptedPlatform &p) { renumber(p, 3, "8"); },
         5,
         {"9", "8"},
         {"2", "3"},
         [&](ScriptedPlatform &p) { renumber(p, 2, "9"); }},
        {"the counter removed",
         [](ScriptedPlatform &p) { ASSERT_TRUE(QFile::remove(p.file("Fatture.pro.num"))); },
         5,
         {"9"},
         {"2"},
         [&](ScriptedPlatform &p) { renumber(p, 2, "9"); }},
        {"replaced by a shorter file",
         [&](ScriptedPlatform &p) {
             writeBytes(fatture(p), numbered({"1", "2", "8"}));
         },
         3,
         {"1", "2", "8"},
         {"3", "4", "5"}},
        {"replaced by another, longer file",
         [&](ScriptedPlatform &p) {
             writeBytes(p.file("Copia.pro"), numbered({"11", "12", "13", "14", "15", "16"}));
             ASSERT_TRUE(QFile::remove(fatture(p)));
             ASSERT_TRUE(QFile::rename(p.file("Copia.pro"), fatture(p)));
         },
         6,
         {"11", "16"},
         {"1", "5"}},
        {"written over whole with more records, in the same file",
         [&](ScriptedPlatform &p) {
             writeBytes(fatture(p), numbered({"21", "22", "23", "24", "25", "26", "27"}));
         },
         3 + 7,
         {"21", "27"},
         {"1", "5"}},
        {"grown, its last record written over by another program",
         [&](ScriptedPlatform &p) {
             rewrite(p, 4, "50");
             append(p, {"6"});
         },
         2 + 6,
         {"50", "6"},
         {"5"}},
        {"another archive",
         [](ScriptedPlatform &p) { writeBytes(p.file("Altro.pro"), numbered({"31"})); },
         1,
         {"31"},
         {"1"},
         [](ScriptedPlatform &) {},
         QStringLiteral("Altro.pro")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedPlatform p;
        writeBytes(p.file("Fatture.pro"), numbered(FirstFive));
        setModifiedLongAgo(p.file("Fatture.pro"));
        c.before(p);
        const timespec stamped = modifiedTime(p.file("Fatture.pro"));
        ArchiveNumbers numbers(numberedLayout(), 0);
        EXPECT_EQ(refreshed(numbers, "Fatture.pro"), 5) << "read whole the first time";
        c.meanwhile(p);
        if (QFileInfo::exists(p.file("Fatture.pro")))
            setModified(p.file("Fatture.pro"), stamped);
        EXPECT_EQ(refreshed(numbers, c.second), c.recordsRead);
        for (const QString &n : c.known)
            EXPECT_GT(numbers.carriers(n.toLatin1()), 0) << n.toStdString();
        for (const QString &n : c.unknown)
            EXPECT_EQ(numbers.carriers(n.toLatin1()), 0) << n.toStdString();
    }
}

TEST(ArchiveNumbers, AnEmptyOrMissingArchiveHoldsNoNumberUntilRecordsCome)
{
    ScriptedPlatform p;
    ArchiveNumbers numbers(numberedLayout(), 0);
    EXPECT_EQ(refreshed(numbers, "Nuovo.pro"), 0);
    EXPECT_EQ(numbers.carriers("1"), 0);
    writeBytes(p.file("Nuovo.pro"), numbered({"1", "02"}));
    EXPECT_EQ(refreshed(numbers, "Nuovo.pro"), 2);
    EXPECT_EQ(numbers.carriers("1"), 1);
    EXPECT_EQ(numbers.carriers("2"), 1) << "02 and 2 are one number";
    EXPECT_EQ(numbers.carriers("002"), 1);
}

TEST(ArchiveNumbers, OwnWritesKeepEachNumberOnceAndNeedNoReadAfterwards)
{
    // An archive written before the check: number 7 twice.
    ScriptedPlatform p;
    writeBytes(p.file("Fatture.pro"), numbered({"1", "7", "3", "7"}));
    ArchiveNumbers numbers(numberedLayout(), 0);
    EXPECT_EQ(refreshed(numbers, "Fatture.pro"), 4);
    EXPECT_EQ(numbers.carriers("7"), 2);
    Archive a = OpenOrCreateArchive("Fatture.pro", RecordSize);
    const auto stored = [&] { return readBytes(p.file("Fatture.pro")); };

    const QByteArray counted = readBytes(p.file("Fatture.pro.num"));
    EXPECT_EQ(counted.size(), 20) << "made at the first look";
    EXPECT_EQ(numbers.append(a, numbered({"07"})), 0);
    EXPECT_EQ(numbers.append(a, numbered({"5"})), 5);
    EXPECT_FALSE(numbers.writeOver(a, 2, numbered({"5"})));
    EXPECT_FALSE(numbers.writeOver(a, 2, numbered({"1"})));
    EXPECT_EQ(stored(), numbered({"1", "7", "3", "7", "5"})) << "nothing written when refused";
    EXPECT_TRUE(numbers.writeOver(a, 2, numbered({"7"}))) << "its own number, though another carries it";
    EXPECT_EQ(readBytes(p.file("Fatture.pro.num")), counted) << "no number changed";
    // The counter read, and the record it replaces once, for its number and for the write alike.
    const qint64 before = ArchiveBytesRead();
    EXPECT_TRUE(numbers.writeOver(a, 2, numbered({"8"})));
    EXPECT_EQ(ArchiveBytesRead() - before, counted.size() + RecordSize);
    EXPECT_EQ(readBytes(p.file("Fatture.pro.num")).toULongLong(), counted.toULongLong() + 1) << "raised";
    EXPECT_EQ(numbers.carriers("7"), 1);
    EXPECT_EQ(numbers.carriers("8"), 1);
    EXPECT_TRUE(numbers.writeOver(a, 4, numbered({"2"}))) << "7 is free again";
    EXPECT_EQ(numbers.carriers("7"), 0);
    EXPECT_TRUE(numbers.writeOver(a, 5, numbered({"6"}))) << "the last record";
    EXPECT_EQ(numbers.append(a, numbered({"7"})), 6);
    EXPECT_EQ(stored(), numbered({"1", "8", "3", "2", "6", "7"}));
    EXPECT_THROW(numbers.writeOver(a, 7, numbered({"9"})), IoError);
    EXPECT_EQ(stored().size(), 6 * RecordSize);
    a.close();

    // Its own writes, renumberings included, are taken in as they are made: the next look reads
    // nothing, and after another workstation's append only that record and the last one known.
    EXPECT_EQ(refreshed(numbers, "Fatture.pro"), 0);
    ASSERT_TRUE(writtenOver(p.file("Fatture.pro"), 1, "1"));
    {
        Archive other = OpenOrCreateArchive("Fatture.pro", RecordSize);
        other.append(numbered({"9"}));
    }
    EXPECT_EQ(refreshed(numbers, "Fatture.pro"), 2);
    EXPECT_EQ(numbers.carriers("9"), 1);
}

TEST(ArchiveNumbers, AYearsNumbersCompareWithAndWithoutTheYear)
{
    // The archive of 2026 holds 1/2026 and 2, and twins written before the check: 3 and 03/26.
    ScriptedPlatform p;
    writeBytes(p.file("2026.fat"), numbered({"1/2026", "2", "3", "03/26"}));
    ArchiveNumbers numbers(numberedLayout(), 0, 2026);
    EXPECT_EQ(refreshed(numbers, "2026.fat"), 4);
    EXPECT_EQ(numbers.carriers("1"), 1);
    EXPECT_EQ(numbers.carriers("2/26"), 1);
    EXPECT_EQ(numbers.carriers("3"), 2);
    EXPECT_EQ(numbers.carriers("1/2025"), 0);
    Archive a = OpenOrCreateArchive("2026.fat", RecordSize);
    const auto stored = [&] { return readBytes(p.file("2026.fat")); };
    const QByteArray counterAtStart = readBytes(p.file("2026.fat.num"));

    const QString nbsp(QChar(0xA0));
    for (const QString &taken : QStringList{"1", "01/26", nbsp + "1", "2/2026", "2 / 26", "3"})
        EXPECT_EQ(numbers.append(a, numbered({taken})), 0) << taken.toStdString();
    EXPECT_FALSE(numbers.writeOver(a, 2, numbered({"1/26"})));
    EXPECT_EQ(stored(), numbered({"1/2026", "2", "3", "03/26"})) << "nothing written when refused";
    EXPECT_TRUE(numbers.writeOver(a, 4, numbered({"3"}))) << "its own number, though another carries it";
    EXPECT_TRUE(numbers.writeOver(a, 1, numbered({"1"}))) << "its own number, written without the year";
    EXPECT_EQ(readBytes(p.file("2026.fat.num")), counterAtStart) << "no number changed";
    EXPECT_EQ(numbers.append(a, numbered({"1/2025"})), 5) << "another year's number 1 is another number";
    // A number of blanks alone is no number: never checked, as an empty one.
    EXPECT_EQ(numbers.append(a, numbered({nbsp})), 6);
    EXPECT_EQ(numbers.append(a, numbered({nbsp})), 7);
    a.close();
}

namespace {

// A path in the program folder as the system knows it, through no link.
QString realFile(const ScriptedPlatform &p, const QString &name)
{
    return QFileInfo(p.folder()).canonicalFilePath() + u'/' + name;
}

struct stat statusOf(const QString &path)
{
    struct stat st {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st;
}

// The change counter's value, read as a number; nullopt when its file holds no counter.
std::optional<quint64> counterValue(const QString &path)
{
    const QByteArray bytes = readBytes(path);
    bool ok = false;
    const quint64 value = bytes.toULongLong(&ok);
    return ok && bytes.size() == 20 ? std::optional<quint64>(value) : std::nullopt;
}

} // namespace

TEST(ArchiveNumbers, TheChangeCounterCountsOnAndStartsAnewWhereItWasLost)
{
    // An archive whose name differs in letter case from the one asked for: its counter takes the
    // archive's own name.
    ScriptedPlatform p;
    writeBytes(p.file("fatture.PRO"), numbered(FirstFive));
    const QString counter = p.file("fatture.PRO.num");
    ArchiveNumbers numbers(numberedLayout(), 0);
    refreshed(numbers, "Fatture.pro");
    const std::optional<quint64> first = counterValue(counter);
    ASSERT_TRUE(first) << "made by the first look";
    ASSERT_TRUE(writtenOver(p.file("Fatture.pro"), 1, "11"));
    EXPECT_EQ(counterValue(counter), *first + 1);
    ASSERT_TRUE(writtenOver(p.file("Fatture.pro"), 1, "12"));
    EXPECT_EQ(counterValue(counter), *first + 2);
    EXPECT_EQ(QDir(p.folder()).entryList(QDir::Files, QDir::Name), (QStringList{"fatture.PRO", "fatture.PRO.num"}));

    // A counter lost or spoilt starts anew: never at a value it held, nor at the next one.
    QSet<quint64> seen{*first, *first + 1, *first + 2};
    const struct {
        const char *what;
        QByteArray found; // what the counter's file holds; null: no file
    } spoilt[] = {
        {"removed", QByteArray()},
        {"not a number", "x"},
        {"a digit short", "0000000000000000001"},
        {"a line break more", "00000000000000000001\n"},
        {"empty", ""},
        // Twenty digits past the largest 64-bit count, which no workstation writes: two in a row
        // never start the same count.
        {"one past the largest count", "18446744073709551616"},
        {"twenty nines", "99999999999999999999"},
    };
    int renumbering = 12;
    for (const auto &c : spoilt) {
        SCOPED_TRACE(c.what);
        const std::optional<quint64> before = counterValue(counter);
        ASSERT_TRUE(before);
        if (c.found.isNull())
            ASSERT_TRUE(QFile::remove(counter));
        else
            writeBytes(counter, c.found);
        ASSERT_TRUE(writtenOver(p.file("Fatture.pro"), 1, QString::number(++renumbering)));
        const std::optional<quint64> raised = counterValue(counter);
        ASSERT_TRUE(raised);
        EXPECT_FALSE(seen.contains(*raised));
        EXPECT_NE(*raised, *before + 1);
        seen.insert(*raised);
    }
}

// Whatever stands at the change counter's name, and however the workstations reach the archive, no
// archive byte changes but the record written, no number is stored twice, and a renumbering that
// cannot replace the counter is refused, writing nothing and naming the counter. Workstation A looks
// at "2026.fat"; B gives record 2 number 9; then A saves 9 (refused, as B took it) and 2 (inserted,
// as B freed it). Where B was refused, A's 9 is inserted and 2 refused.
TEST(ArchiveNumbers, TheChangeCounterIsOnlyEverReplacedWholeBesideTheArchivesRealFile)
{
    const struct Row {
        const char *what;
        // Done before the workstations begin; false when it cannot be done here.
        std::function<bool(ScriptedPlatform &)> before = [](ScriptedPlatform &) { return true; };
        bool refused = false; // B's renumbering refused, naming the counter
        QString nameA = QStringLiteral("2026.fat");
        QString nameB = QStringLiteral("2026.fat");
        // Between B's renumbering and A's Saves.
        std::function<void(ScriptedPlatform &)> meanwhile = [](ScriptedPlatform &) {};
        QStringList kept{}; // other names that stand in the folder at the end
        mode_t umask = 022;
    } rows[] = {
        {.what = "a symbolic link to the same archive",
         .before = [](ScriptedPlatform &p) { return QFile::link(p.file("2026.fat"), p.file("2026.fat.num")); }},
        {.what = "a symbolic link to another archive",
         .before = [](ScriptedPlatform &p) { return QFile::link(p.file("2025.fat"), p.file("2026.fat.num")); }},
        {.what = "a hard link to the archive",
         .before =
             [](ScriptedPlatform &p) {
                 return ::link(QFile::encodeName(p.file("2026.fat")).constData(),
                               QFile::encodeName(p.file("2026.fat.num")).constData()) == 0;
             }},
        {.what = "a directory",
         .before = [](ScriptedPlatform &p) { return QDir(p.folder()).mkdir("2026.fat.num"); },
         .refused = true},
        {.what = "a FIFO",
         .before =
             [](ScriptedPlatform &p) {
                 return ::mkfifo(QFile::encodeName(p.file("2026.fat.num")).constData(), 0666) == 0;
             },
         .refused = true},
        {.what = "a device",
         .before =
             [](ScriptedPlatform &p) {
                 return ::mknod(QFile::encodeName(p.file("2026.fat.num")).constData(), S_IFCHR | 0666, makedev(1, 3)) ==
                        0;
             },
         .refused = true},
        {.what = "the archive reached under two names by two handles",
         .before = [](ScriptedPlatform &p) { return QFile::link(p.file("2026.fat"), p.file("Fatture.fat")); },
         .nameA = "Fatture.fat",
         .kept = {"Fatture.fat"}},
        {.what = "the program folder reached through a link to it by one handle",
         .before = [](ScriptedPlatform &p) { return QFile::link(p.folder(), p.file("Rete")); },
         .nameB = "Rete/2026.fat",
         .kept = {"Rete"}},
        {.what = "the counter deleted after a renumbering",
         .meanwhile = [](ScriptedPlatform &p) { ASSERT_TRUE(QFile::remove(p.file("2026.fat.num"))); }},
        {.what = "a group-writable archive, renumbered under a umask that keeps others out",
         .before =
             [](ScriptedPlatform &p) {
                 const QByteArray archive = QFile::encodeName(p.file("2026.fat"));
                 // Root gives it a group of its own, as a practice's shared folder has.
                 if (::geteuid() == 0 && ::chown(archive.constData(), uid_t(-1), ::getegid() + 4242) != 0)
                     return false;
                 return ::chmod(archive.constData(), 0664) == 0;
             },
         .umask = 077},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        ScriptedPlatform p;
        const QByteArray earlier = numbered({"1", "2"});
        writeBytes(p.file("2025.fat"), earlier);
        writeBytes(p.file("2026.fat"), numbered({"1", "2", "3"}));
        if (!row.before(p)) {
            ADD_FAILURE() << "cannot be set up here";
            continue;
        }
        const mode_t umask = ::umask(row.umask);
        const QString counter = realFile(p, "2026.fat.num");
        ArchiveNumbers a(numberedLayout(), 0), b(numberedLayout(), 0);
        const auto open = [](const QString &name) { return OpenOrCreateArchive(name, RecordSize); };

        // A looks, which makes the counter where none stands.
        {
            Archive archive = open(row.nameA);
            a.look(archive);
        }
        // B renumbers record 2 as 9.
        QString refusal;
        bool renumbered = false;
        try {
            Archive archive = open(row.nameB);
            renumbered = b.writeOver(archive, 2, numbered({"9"}));
            archive.close();
        } catch (const ChangeCounterError &e) {
            refusal = e.fileName();
            EXPECT_TRUE(QString::fromStdString(e.what()).contains(counter)) << e.what();
        }
        EXPECT_EQ(renumbered, !row.refused);
        EXPECT_EQ(refusal, row.refused ? counter : QString());
        EXPECT_EQ(readBytes(p.file("2026.fat")), numbered({"1", row.refused ? "2" : "9", "3"}))
            << "no byte changed but the record written";
        row.meanwhile(p);
        // A saves 9 and 2.
        {
            Archive archive = open(row.nameA);
            EXPECT_EQ(a.append(archive, numbered({"9"})), row.refused ? 4 : 0);
            EXPECT_EQ(a.append(archive, numbered({"2"})), row.refused ? 0 : 4);
        }
        ::umask(umask);

        const QStringList stored = FieldOfEachRecord(p.file("2026.fat"), numberedLayout(), "Num");
        EXPECT_EQ(stored, (row.refused ? QStringList{"1", "2", "3", "9"} : QStringList{"1", "9", "3", "2"}));
        EXPECT_EQ(QSet<QString>(stored.begin(), stored.end()).size(), stored.size()) << "a number stored twice";
        EXPECT_EQ(readBytes(p.file("2025.fat")), earlier) << "another archive never changes";
        const struct stat archive = statusOf(p.file("2026.fat"));
        EXPECT_EQ(archive.st_nlink, 1u);
        const struct stat found = statusOf(counter);
        if (row.refused) {
            EXPECT_FALSE(S_ISREG(found.st_mode)) << "what stood at the counter's name stays";
        } else {
            // One counter, a file of its own beside the archive's real file, with its permission
            // bits and group.
            EXPECT_TRUE(S_ISREG(found.st_mode));
            EXPECT_TRUE(counterValue(counter));
            EXPECT_EQ(found.st_mode & 07777, archive.st_mode & 07777);
            EXPECT_EQ(found.st_gid, archive.st_gid);
        }
        QStringList names = row.kept + QStringList{"2025.fat", "2026.fat", "2026.fat.num"};
        names.sort();
        EXPECT_EQ(QDir(p.folder())
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
                  names)
            << "no other counter, nothing left behind";
    }
}

// Where the folder cannot be written, a look goes on without a counter, reading the whole archive
// each time, and a renumbering is refused, naming the counter; a write in place keeping its number
// and a New are refused too, as their journal cannot be made beside the archive, and write nothing.
TEST(ArchiveNumbers, AFolderThatCannotBeWrittenLeavesTheLooksWithoutACounter)
{
    ScriptedPlatform p;
    writeBytes(p.file("2026.fat"), numbered({"1", "2", "3"}));
    const ReadOnlyFolder readOnly(p.folder());
    if (!readOnly.ok())
        GTEST_SKIP() << "no way to make a folder read-only here";
    ArchiveNumbers numbers(numberedLayout(), 0);
    EXPECT_EQ(refreshed(numbers, "2026.fat"), 3);
    EXPECT_EQ(refreshed(numbers, "2026.fat"), 3) << "no counter to tell that nothing changed";
    Archive a = OpenOrCreateArchive("2026.fat", RecordSize);
    try {
        numbers.writeOver(a, 2, numbered({"9"}));
        ADD_FAILURE() << "renumbered without a counter";
    } catch (const ChangeCounterError &e) {
        EXPECT_EQ(e.fileName(), realFile(p, "2026.fat.num"));
    }
    EXPECT_THROW(numbers.writeOver(a, 2, numbered({"02"})), IoError);
    // A New needs its journal, as a write in place does.
    EXPECT_THROW(numbers.append(a, numbered({"4"})), IoError);
    EXPECT_EQ(numbers.append(a, numbered({"3"})), 0);
    a.close();
    EXPECT_EQ(FieldOfEachRecord(p.file("2026.fat"), numberedLayout(), "Num"), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(QDir(p.folder()).entryList(QDir::Files), QStringList{"2026.fat"});
    EXPECT_FALSE(QFileInfo::exists(p.file("2026.fat.num")));
}

// On a stick's FAT or exFAT, which gives no file a second name and keeps no permission bits, the
// first look makes the change counter all the same, so that the next look reads nothing, and
// another workstation's renumbering raises it.
TEST(ArchiveNumbers, OnAStickTheFirstLookMakesTheCounterAndARenumberingRaisesIt)
{
    const struct {
        const char *what;
        int noReplace; // the error refusing a rename that does not replace; 0: done
    } rows[] = {
        {"a FUSE driver, which renames only by replacing", EINVAL},
        {"a driver that renames without replacing", 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        ScriptedPlatform p;
        writeBytes(p.file("2026.fat"), numbered(FirstFive));
        const StickFileSystem stick;
        noReplaceRefused = row.noReplace;
        ArchiveNumbers numbers(numberedLayout(), 0);
        EXPECT_EQ(refreshed(numbers, "2026.fat"), 5);
        const std::optional<quint64> made = counterValue(p.file("2026.fat.num"));
        ASSERT_TRUE(made) << "made at the first look";
        EXPECT_EQ(refreshed(numbers, "2026.fat"), 0) << "the counter says that nothing changed";
        ASSERT_TRUE(writtenOver(p.file("2026.fat"), 2, "9"));
        EXPECT_EQ(counterValue(p.file("2026.fat.num")), *made + 1);
        EXPECT_EQ(refreshed(numbers, "2026.fat"), 5);
        EXPECT_EQ(numbers.carriers("9"), 1);
        EXPECT_EQ(numbers.carriers("2"), 0);
        EXPECT_EQ(QDir(p.folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                  (QStringList{"2026.fat", "2026.fat.num"}));
    }
}
