#include "common/ArchiveNumbers.h"
#include "common/Archive.h"
#include "common/Errors.h"
#include "common/Record.h"
#include "tests/support/ArchiveReads.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ScriptedPlatform.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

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

    EXPECT_EQ(numbers.append(a, numbered({"07"})), 0);
    EXPECT_EQ(numbers.append(a, numbered({"5"})), 5);
    EXPECT_FALSE(numbers.writeOver(a, 2, numbered({"5"})));
    EXPECT_FALSE(numbers.writeOver(a, 2, numbered({"1"})));
    EXPECT_EQ(stored(), numbered({"1", "7", "3", "7", "5"})) << "nothing written when refused";
    EXPECT_TRUE(numbers.writeOver(a, 2, numbered({"7"}))) << "its own number, though another carries it";
    EXPECT_FALSE(QFileInfo::exists(p.file("Fatture.pro.num"))) << "no number changed";
    EXPECT_TRUE(numbers.writeOver(a, 2, numbered({"8"})));
    EXPECT_TRUE(QFileInfo::exists(p.file("Fatture.pro.num")));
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

    const QString nbsp(QChar(0xA0));
    for (const QString &taken : QStringList{"1", "01/26", nbsp + "1", "2/2026", "2 / 26", "3"})
        EXPECT_EQ(numbers.append(a, numbered({taken})), 0) << taken.toStdString();
    EXPECT_FALSE(numbers.writeOver(a, 2, numbered({"1/26"})));
    EXPECT_EQ(stored(), numbered({"1/2026", "2", "3", "03/26"})) << "nothing written when refused";
    EXPECT_TRUE(numbers.writeOver(a, 4, numbered({"3"}))) << "its own number, though another carries it";
    EXPECT_TRUE(numbers.writeOver(a, 1, numbered({"1"}))) << "its own number, written without the year";
    EXPECT_FALSE(QFileInfo::exists(p.file("2026.fat.num"))) << "no number changed";
    EXPECT_EQ(numbers.append(a, numbered({"1/2025"})), 5) << "another year's number 1 is another number";
    // A number of blanks alone is no number: never checked, as an empty one.
    EXPECT_EQ(numbers.append(a, numbered({nbsp})), 6);
    EXPECT_EQ(numbers.append(a, numbered({nbsp})), 7);
    a.close();
}
