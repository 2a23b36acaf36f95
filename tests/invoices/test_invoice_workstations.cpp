// Two workstations sharing the program folder: two processes, each with its own invoice card over
// one archive, press New and Save at the same moment, round after round; and the other workstation,
// played by the test, changes the archive between two Saves of this one.
#include "InvoiceArchives.h"
#include "InvoiceFixture.h"

#include "common/Archive.h"
#include "common/ArchiveNumbers.h"
#include "common/Record.h"
#include "invoices/InvoiceRecord.h"
#include "tests/support/ArchiveReads.h"
#include "tests/support/CardTexts.h"
#include "tests/support/FileBytes.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QThread>

#include <functional>
#include <map>
#include <memory>
#include <set>

namespace {

constexpr int Rounds = 8;
constexpr int RenumberingRounds = 24; // a race that a missing lock loses only now and then
constexpr int RecordSize = 4926;
const char ArchiveVariable[] = "TAVOREN_SHARED_ARCHIVE";
const char NameVariable[] = "TAVOREN_WORKSTATION";
const char WorkstationTest[] = "InvoiceWorkstation.SavesANewInvoiceEachRound";
const char RenumberingTest[] = "InvoiceWorkstation.SavesANewInvoiceOrRenumbersTheFirstEachRound";

// Between the outcomes of two rounds: the messages hold line breaks of their own.
const QChar RoundSeparator(0x1e);

// Leaves a mark that this workstation has reached `step` and waits for the other's mark.
bool meet(const QString &folder, const QString &me, const QString &other, const QString &step)
{
    QFile mark(folder + step + QLatin1Char('-') + me);
    if (!mark.open(QIODevice::WriteOnly))
        return false;
    mark.close();
    const QDeadlineTimer deadline(60000);
    while (!QFile::exists(folder + step + QLatin1Char('-') + other)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(1);
    }
    return true;
}

// One of the two workstations that TwoWorkstations runs, each in a process of its own, as its
// environment names it.
class InvoiceWorkstation : public InvoiceWindows {
protected:
    // Whether this process is one of them; if so, its card is shown on the shared archive.
    bool startedAsWorkstation()
    {
        shared = qEnvironmentVariable(ArchiveVariable);
        me = qEnvironmentVariable(NameVariable);
        if (shared.isEmpty() || me.isEmpty())
            return false;
        folder = QFileInfo(shared).absolutePath() + QLatin1Char('/');
        // The workstations share the program folder, where the archive is made.
        sp.useFolder(folder);
        other = me == QLatin1String("A") ? QStringLiteral("B") : QStringLiteral("A");
        card->lblFile->setText(shared);
        card->lblAnno->setText(QStringLiteral("2026"));
        card->show();
        return WaitActive(card);
    }
    // Both workstations have reached `step`.
    bool met(const QString &step) { return meet(folder, me, other, step); }
    // Leaves the outcome of each round where TwoWorkstations reads it.
    void report(const QStringList &outcomes)
    {
        QFile out(folder + me + QStringLiteral(".txt"));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(outcomes.join(RoundSeparator).toUtf8());
    }

    QString shared, me, other, folder;
};
class OtherWorkstation : public InvoiceWindows {};

// The numbers of the invoices in an archive, in order.
QStringList storedNumbers(const QString &archive)
{
    return FieldOfEachRecord(archive, InvoiceRecordLayout(), "NumFatt");
}

QByteArray invoices(const QStringList &numbers)
{
    QByteArray bytes;
    for (const QString &n : numbers)
        bytes += MakeInvoice({{"NumFatt", n}, {"Cliente", QStringLiteral("Altra postazione")}}).bytes();
    return bytes;
}

} // namespace

// One workstation: run by TwoWorkstations below, in a process of its own; skipped otherwise.
TEST_F(InvoiceWorkstation, SavesANewInvoiceEachRound)
{
    if (!startedAsWorkstation())
        GTEST_SKIP() << "one of the two workstations of TwoWorkstations.NeverIssueOneInvoiceNumberTwice";
    QStringList outcomes;
    for (int round = 0; round < Rounds; ++round) {
        // Both count the records saved so far, so both are offered the same number.
        ASSERT_TRUE(met(QStringLiteral("nuovo%1").arg(round)));
        click(card->cmdNuovo);
        card->txtCliente->setText(QStringLiteral("Cliente ") + me);
        ASSERT_TRUE(met(QStringLiteral("salva%1").arg(round)));
        sp.clear();
        click(card->cmdSalva);
        outcomes << card->txtNumFatt->text() + QLatin1Char('\t') + sp.messages().join(QLatin1Char('|'));
    }
    report(outcomes);
}

namespace {

// Runs `test` in two processes, workstations A and B over `shared`, and waits for both to finish.
void runWorkstations(const ScriptedPlatform &sp, const QString &shared, const char *test)
{
    std::map<QString, std::unique_ptr<QProcess>> stations;
    for (const char *name : {"A", "B"}) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(ArchiveVariable), shared);
        env.insert(QString::fromLatin1(NameVariable), QString::fromLatin1(name));
        process->setProcessEnvironment(env);
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--gtest_filter=") + QString::fromLatin1(test)});
        stations[QString::fromLatin1(name)] = std::move(process);
    }
    for (auto &[name, process] : stations) {
        ASSERT_TRUE(process->waitForFinished(100000)) << name.toStdString();
        const QByteArray output = process->readAll();
        ASSERT_EQ(process->exitStatus(), QProcess::NormalExit) << output.toStdString();
        ASSERT_EQ(process->exitCode(), 0) << output.toStdString();
        ASSERT_TRUE(QFile::exists(sp.file(name + ".txt"))) << output.toStdString();
    }
}

// The outcome of each round on one workstation, as its child process wrote it.
QStringList roundsOf(const ScriptedPlatform &sp, const QString &name)
{
    return QString::fromUtf8(readBytes(sp.file(name + ".txt"))).split(RoundSeparator);
}

} // namespace

TEST(TwoWorkstations, NeverIssueOneInvoiceNumberTwice)
{
    ScriptedPlatform sp;
    const QString shared = sp.file(QStringLiteral("2026.fat"));
    runWorkstations(sp, shared, WorkstationTest);
    if (HasFatalFailure())
        return;

    // One invoice a round, numbered 1 to 8 with no gap and no number twice.
    const QByteArray bytes = readBytes(shared);
    ASSERT_EQ(bytes.size(), Rounds * RecordSize);
    for (int k = 1; k <= Rounds; ++k)
        EXPECT_EQ(Record(InvoiceRecordLayout(), bytes.mid((k - 1) * RecordSize, RecordSize)).text("NumFatt"),
                  QString::number(k));

    // Each round, one workstation saved and the other was told, naming the number, and kept its card.
    const QStringList a = roundsOf(sp, "A");
    const QStringList b = roundsOf(sp, "B");
    ASSERT_EQ(a.size(), Rounds);
    ASSERT_EQ(b.size(), Rounds);
    for (int round = 0; round < Rounds; ++round) {
        const QString number = QString::number(round + 1);
        const QString saved = number + '\t' + CardInserted;
        const QString refused = number + '\t' + NumberTakenMessage(number);
        EXPECT_TRUE((a[round] == saved && b[round] == refused) || (a[round] == refused && b[round] == saved))
            << round << ": " << a[round].toStdString() << " / " << b[round].toStdString();
    }
}

// One workstation: run by TwoWorkstations below, in a process of its own; skipped otherwise. Each
// round, at the same moment, A saves a new invoice and B gives invoice 1 the same number.
TEST_F(InvoiceWorkstation, SavesANewInvoiceOrRenumbersTheFirstEachRound)
{
    if (!startedAsWorkstation())
        GTEST_SKIP() << "one of the two workstations of TwoWorkstations.ARenumberingAndANewInvoiceNeverShareANumber";
    const bool renumbers = me == QLatin1String("B");
    QStringList outcomes;
    for (int round = 0; round < RenumberingRounds; ++round) {
        ASSERT_TRUE(met(QStringLiteral("pronto%1").arg(round)));
        if (renumbers) {
            card->cmdPrimoClick();
            ASSERT_EQ(card->lblPosizione->text(), "1");
        } else {
            click(card->cmdNuovo);
            card->txtCliente->setText(QStringLiteral("Cliente ") + me);
        }
        card->txtNumFatt->setText(QString::number(100 + round));
        ASSERT_TRUE(met(QStringLiteral("salva%1").arg(round)));
        sp.clear();
        click(card->cmdSalva);
        outcomes << sp.messages().join(QLatin1Char('|'));
    }
    report(outcomes);
}

// A renumbering in place and a new invoice, saved at the same moment with the same number: the
// archive's lock lets one of them check and write before the other checks.
TEST(TwoWorkstations, ARenumberingAndANewInvoiceNeverShareANumber)
{
    ScriptedPlatform sp;
    const QString shared = sp.file(QStringLiteral("2026.fat"));
    writeBytes(shared, MakeInvoice({{"NumFatt", "1"}, {"Data", "02/01/2026"}, {"Cliente", "Rossi"}}).bytes() +
                           invoices({"2", "3"}));
    runWorkstations(sp, shared, RenumberingTest);
    if (HasFatalFailure())
        return;

    const QStringList stored = storedNumbers(shared);
    EXPECT_EQ(QSet<QString>(stored.begin(), stored.end()).size(), stored.size()) << stored.join(' ').toStdString();
    const QStringList a = roundsOf(sp, "A");
    const QStringList b = roundsOf(sp, "B");
    ASSERT_EQ(a.size(), RenumberingRounds);
    ASSERT_EQ(b.size(), RenumberingRounds);
    int appended = 0;
    for (int round = 0; round < RenumberingRounds; ++round) {
        const QString taken = NumberTakenMessage(QString::number(100 + round));
        const bool aSaved = a[round] == CardInserted, bSaved = b[round] == CardOverwritten;
        EXPECT_TRUE((aSaved && b[round] == taken) || (bSaved && a[round] == taken))
            << round << ": " << a[round].toStdString() << " / " << b[round].toStdString();
        appended += aSaved ? 1 : 0;
    }
    EXPECT_EQ(stored.size(), 3 + appended);
}

// This workstation saves invoice 4, then numbers the next one 5 (or the user types another number);
// the other workstation changes the archive before this one saves it. This Save reads what changed
// under the append lock: never a number twice, never a number refused that no invoice carries.
TEST_F(OtherWorkstation, ChangesTheArchiveBetweenTwoSavesOfThisOne)
{
    const struct {
        const char *what;
        const char *number; // on the card when Save is clicked
        std::function<void(const QString &)> meanwhile;
        bool refused;
        qint64 recordsRead; // by the second Save
        QStringList stored; // the archive afterwards
    } cases[] = {
        {"appends invoice 5",
         "5",
         [](const QString &archive) {
             Archive a = OpenOrCreateArchive(archive, RecordSize);
             a.append(invoices({"5"}));
             a.close();
         },
         true,
         2,
         {"1", "2", "3", "4", "5"}},
        {"renumbers invoice 2 as 5, then puts the archive's time back",
         "5",
         [](const QString &archive) {
             const timespec before = modifiedTime(archive);
             ArchiveNumbers other(InvoiceRecordLayout(), InvoiceRecordLayout().indexOf("NumFatt"));
             Archive a = OpenOrCreateArchive(archive, RecordSize);
             ASSERT_TRUE(other.writeOver(a, 2, invoices({"5"})));
             a.close();
             setModified(archive, before);
         },
         true,
         4,
         {"1", "5", "3", "4"}},
        {"puts back a shorter copy that holds a number 5",
         "5",
         [](const QString &archive) {
             writeBytes(archive, invoices({"1", "2", "5"}));
         },
         true,
         3,
         {"1", "2", "5"}},
        {"puts back a shorter copy without invoice 4, typed on the card",
         "4",
         [](const QString &archive) {
             writeBytes(archive, invoices({"1", "2", "3"}));
         },
         false,
         3,
         {"1", "2", "3", "4"}},
    };
    int round = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case on an archive of its own, which the card has never read.
        const QString shared = sp.file(QStringLiteral("Caso%1.fat").arg(++round));
        writeBytes(shared, invoices({"1", "2", "3"}));
        showCard();
        card->lblFile->setText(shared);
        click(card->cmdNuovo);
        card->txtCliente->setText(QStringLiteral("Cliente"));
        click(card->cmdSalva);
        ASSERT_EQ(card->lblPosizione->text(), "4");

        click(card->cmdNuovo);
        ASSERT_EQ(card->txtNumFatt->text(), "5");
        card->txtCliente->setText(QStringLiteral("Cliente"));
        card->txtNumFatt->setText(QString::fromLatin1(c.number));
        c.meanwhile(shared);
        sp.clear();
        const qint64 before = ArchiveBytesRead();
        click(card->cmdSalva);
        EXPECT_EQ((ArchiveBytesRead() - before) / RecordSize, c.recordsRead);
        EXPECT_EQ(sp.messages(), QStringList{c.refused ? NumberTakenMessage(c.number) : CardInserted});
        EXPECT_EQ(storedNumbers(shared), c.stored);
        EXPECT_EQ(card->lblPosizione->text(), c.refused ? "" : QString::number(c.stored.size()));
    }
}
