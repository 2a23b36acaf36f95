#include "common/ArchiveNumbers.h"
#include "common/Archive.h"
#include "common/Record.h"
#include "tests/support/ArchiveReads.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ScriptedPlatform.h"

#include <QFile>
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

// Brings `numbers` up to date with the archive as a command finds it, and returns the records read.
qint64 refreshed(ArchiveNumbers &numbers, const QString &name)
{
    const qint64 before = ArchiveBytesRead();
    Archive a = OpenOrCreateArchive(name, RecordSize);
    a.readShared([&](Archive &shared) { numbers.refresh(shared); });
    a.close();
    const qint64 read = ArchiveBytesRead() - before;
    EXPECT_EQ(read % RecordSize, 0);
    return read / RecordSize;
}

// A modification time in whole seconds a little ahead of this machine's clock: a file server
// keeping whole seconds, whose tick was not over when the file was looked at.
qint64 recentWholeSecond() { return ::time(nullptr) + 5; }

} // namespace

TEST(NumberKey, WholeNumbersCompareByValueAnyOtherTextAsItStands)
{
    const struct {
        const char *text;
        const char *key;
    } cases[] = {
        {"250", "250"},
        {"0250", "250"},
        {"+250", "250"},
        {"-0250", "-250"},
        {"000", "0"},
        {"-0", "0"},
        {"+0", "0"},
        {"0", "0"},
        {"12/2026", "12/2026"},
        {"012/2026", "012/2026"},
        {"2a", "2a"},
        {"1 2", "1 2"},
        {"+", "+"},
        {"-", "-"},
        {"", ""},
        {"--1", "--1"},
        {"1,0", "1,0"},
        {"\xB2", "\xB2"}, // a superscript two is no digit
        {"00000000000000000000000000042", "42"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NumberKey(QByteArrayView(c.text)), QByteArray(c.key));
    }
}

TEST(ArchiveNumbers, ReadOnlyWhatChangedSinceTheyLastLooked)
{
    // The archive "Fatture.pro" holds numbers 1 to 5 when the numbers first look at it, with the
    // modification time `firstTime`; then `meanwhile` happens and they look again at `second`.
    struct Case {
        const char *what;
        std::function<void(const QString &)> firstTime;
        std::function<void(ScriptedPlatform &)> meanwhile;
        qint64 recordsRead; // at the second look
        QStringList known;
        QStringList unknown;
        QString second = QStringLiteral("Fatture.pro");
    };
    const auto longAgo = [](const QString &path) { setModifiedLongAgo(path); };
    const auto longAgoWholeSecond = [](const QString &path) { setModified(path, ::time(nullptr) - 3600, 0); };
    const auto recent = [](const QString &path) { setModified(path, recentWholeSecond(), 0); };
    const auto recentFine = [](const QString &path) { setModified(path, ::time(nullptr) + 1, 500000000); };
    const auto fatture = [](ScriptedPlatform &p) { return p.file("Fatture.pro"); };
    // Writes record `index` in place, as another workstation saving it.
    const auto rewrite = [fatture](ScriptedPlatform &p, int index, const QString &number) {
        Archive a = OpenOrCreateArchive(fatture(p), RecordSize);
        a.seek(index);
        a.write(numbered({number}));
        a.close();
    };
    const auto append = [fatture](ScriptedPlatform &p, const QStringList &numbers) {
        Archive a = OpenOrCreateArchive(fatture(p), RecordSize);
        for (const QString &n : numbers)
            a.append(numbered({n}));
        a.close();
    };
    const Case cases[] = {
        {"unchanged", longAgo, [](ScriptedPlatform &) {}, 0, FirstFive, {"6"}},
        {"unchanged, stamped in whole seconds", longAgoWholeSecond, [](ScriptedPlatform &) {}, 0, FirstFive, {}},
        {"unchanged, but stamped within the last tick of a file system keeping whole seconds",
         recent,
         [](ScriptedPlatform &) {},
         5,
         FirstFive,
         {}},
        {"unchanged, but stamped within the last tick of a fine file system",
         recentFine,
         [](ScriptedPlatform &) {},
         5,
         FirstFive,
         {}},
        {"grown by two records",
         longAgo,
         [&](ScriptedPlatform &p) {
             append(p, {"6", "7"});
         },
         3,
         FirstFive + QStringList{"6", "7"},
         {"8"}},
        {"grown by half a record",
         longAgo,
         [&](ScriptedPlatform &p) {
             QFile f(fatture(p));
             ASSERT_TRUE(f.open(QIODevice::Append));
             f.write(QByteArray(9, 'x'));
         },
         1,
         FirstFive,
         {}},
        {"a record written over in place: the modification time tells",
         longAgo,
         [&](ScriptedPlatform &p) { rewrite(p, 1, "9"); },
         5,
         {"1", "9", "3", "4", "5"},
         {"2"}},
        {"a record written over in place within the tick the numbers saw",
         recent,
         [&](ScriptedPlatform &p) {
             const qint64 tick = recentWholeSecond();
             rewrite(p, 1, "9");
             setModified(fatture(p), tick, 0);
         },
         5,
         {"9"},
         {"2"}},
        {"replaced by a shorter file",
         longAgo,
         [&](ScriptedPlatform &p) {
             writeBytes(fatture(p), numbered({"1", "2", "8"}));
         },
         3,
         {"1", "2", "8"},
         {"3", "4", "5"}},
        {"replaced by another, longer file",
         longAgo,
         [&](ScriptedPlatform &p) {
             writeBytes(p.file("Copia.pro"), numbered({"11", "12", "13", "14", "15", "16"}));
             ASSERT_TRUE(QFile::remove(fatture(p)));
             ASSERT_TRUE(QFile::rename(p.file("Copia.pro"), fatture(p)));
         },
         6,
         {"11", "16"},
         {"1", "5"}},
        {"written over whole with more records, in the same file",
         longAgo,
         [&](ScriptedPlatform &p) {
             writeBytes(fatture(p), numbered({"21", "22", "23", "24", "25", "26", "27"}));
         },
         3 + 7,
         {"21", "27"},
         {"1", "5"}},
        {"grown, its last record written over",
         longAgo,
         [&](ScriptedPlatform &p) {
             rewrite(p, 4, "50");
             append(p, {"6"});
         },
         2 + 6,
         {"50", "6"},
         {"5"}},
        {"another archive",
         longAgo,
         [](ScriptedPlatform &p) { writeBytes(p.file("Altro.pro"), numbered({"31"})); },
         1,
         {"31"},
         {"1"},
         QStringLiteral("Altro.pro")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedPlatform p;
        writeBytes(p.file("Fatture.pro"), numbered(FirstFive));
        c.firstTime(p.file("Fatture.pro"));
        ArchiveNumbers numbers(numberedLayout(), 0);
        EXPECT_EQ(refreshed(numbers, "Fatture.pro"), 5) << "read whole the first time";
        c.meanwhile(p);
        EXPECT_EQ(refreshed(numbers, c.second), c.recordsRead);
        for (const QString &n : c.known)
            EXPECT_TRUE(numbers.contains(n.toLatin1())) << n.toStdString();
        for (const QString &n : c.unknown)
            EXPECT_FALSE(numbers.contains(n.toLatin1())) << n.toStdString();
    }
}

TEST(ArchiveNumbers, AnEmptyOrMissingArchiveHoldsNoNumberUntilRecordsCome)
{
    ScriptedPlatform p;
    ArchiveNumbers numbers(numberedLayout(), 0);
    EXPECT_EQ(refreshed(numbers, "Nuovo.pro"), 0);
    EXPECT_FALSE(numbers.contains("1"));
    writeBytes(p.file("Nuovo.pro"), numbered({"1", "02"}));
    EXPECT_EQ(refreshed(numbers, "Nuovo.pro"), 2);
    EXPECT_TRUE(numbers.contains("1"));
    EXPECT_TRUE(numbers.contains("2")) << "02 and 2 are one number";
    EXPECT_TRUE(numbers.contains("002"));
}
