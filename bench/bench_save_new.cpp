// The Save of a new record among 50,000: a new invoice in a year of 50,000 invoices (246 MB) and a
// new health certificate among 50,000 (117 MB), each timed from the click on Save to its notice and
// reporting the bytes Save read (the archive and its change counter), beside a 1 MB-block read of
// the same file measured in the same iteration. Each run presses New at once after the previous
// Save's notice and fills the card, untimed; then, as the argument says, another workstation
// changes nothing (0), appends one record (1) or gives a record another number in place (2) before
// this one's Save; or (3) the card shows the last record instead, with one field changed, and Save
// writes it in place. The first run is reported apart (`save_first_ms`, `read_first_B`).
// Goals: under 100 ms; Save reads nothing of the archive when nothing changed, the new record and
// the last one it knew when another workstation appended one, the whole archive (rare) after a
// renumbering; a record written in place, the record it replaces.
#include "bench/ReadFile.h"
#include "bench/UserWait.h"
#include "certificates/CertificateRecord.h"
#include "certificates/Certificato_Sanitario.h"
#include "common/Archive.h"
#include "common/ArchiveNumbers.h"
#include "invoices/Fatture.h"
#include "invoices/InvoiceRecord.h"
#include "shell/Startup.h"
#include "tests/support/ArchiveReads.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>

namespace {

constexpr int RecordCount = 50000;
const QString Inserted = QString::fromUtf8("La scheda corrente è stata inserita in archivio.");
const QString Overwritten =
    QString::fromUtf8("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");

BenchPlatform *benchPlatform = nullptr;

QString invoiceArchive() { return ProgramFile(QString::number(Today().year()) + QStringLiteral(".fat")); }
QString certificateArchive() { return ProgramFile(HealthCertificateArchiveName); }

// Writes `count` records numbered 1, 2, 3 ... in `numberField`, every other field filled. The first
// New's look puts the change counter beside them, as beside every numbered archive.
void writeArchive(const QString &path, const RecordLayout &layout, const char *numberField)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    Record r(layout);
    for (int f = 0; f < layout.fieldCount(); ++f)
        r.setText(f, QStringLiteral("Testo del campo %1").arg(f).left(layout.capacity(f)));
    // In blocks of a few MB: a network folder pays a round trip for each write.
    QByteArray block;
    for (int i = 0; i < RecordCount; ++i) {
        r.setText(numberField, QString::number(i + 1));
        block += r.bytes();
        if (block.size() >= (4 << 20) || i + 1 == RecordCount) {
            if (file.write(block) != block.size())
                qFatal("cannot write %s", qPrintable(path));
            block.clear();
        }
    }
    if (!FlushToDisk(file))
        qFatal("cannot write %s", qPrintable(path));
}

// One card as a benchmark drives it: New with the card filled, and Save.
struct SaveDrive {
    QWidget *window;
    std::function<void()> fillNew;
    // Shows the last record and changes one of its fields, to the text given.
    std::function<void(const QString &)> editLast;
    std::function<void()> save;
    QString archive;
    const RecordLayout *layout;
    const char *numberField;
    std::optional<int> year{}; // of the archive, where its numbers carry it
};

// What another workstation does between this one's New and Save; or, with Edited, this one edits
// the last record instead of a new one.
enum class Meanwhile { Nothing, Appended, Renumbered, Edited };

// The other workstation, with numbers of its own, appends a copy of record 1 or gives record 1
// another number: each time a number nobody carries.
void otherWorkstation(Meanwhile what, const SaveDrive &card, ArchiveNumbers &numbers, int turn)
{
    if (what == Meanwhile::Nothing || what == Meanwhile::Edited)
        return;
    Archive a = OpenOrCreateArchive(card.archive, card.layout->recordSize());
    a.seek(0);
    Record r(*card.layout, a.read());
    const bool appended = what == Meanwhile::Appended;
    r.setText(card.numberField, QString::number((appended ? 800000 : 900000) + turn));
    const bool written = appended ? numbers.append(a, r.bytes()) != 0 : numbers.writeOver(a, 1, r.bytes());
    if (!written)
        qFatal("the other workstation's number was taken");
    a.close();
}

void runSaves(benchmark::State &state, const SaveDrive &card)
{
    ShowAndSettle(card.window);
    QString notice;
    BenchClock::time_point noticed;
    benchPlatform->onNotice = [&](NoticeKind, const QString &text) {
        noticed = BenchClock::now();
        notice = text;
    };
    PairedRuns runs;
    std::vector<double> bytes;
    const auto meanwhile = Meanwhile(state.range(0));
    ArchiveNumbers other(*card.layout, card.layout->indexOf(QString::fromLatin1(card.numberField)), card.year);
    int turn = 0;
    const bool edited = meanwhile == Meanwhile::Edited;
    if (edited) {
        // The last record, the one edited, is one this card saved: the fixture's fields are no
        // amounts that an invoice's Save could total.
        card.fillNew();
        card.save();
        QCoreApplication::processEvents();
    }
    for (auto _ : state) {
        if (edited)
            card.editLast(QStringLiteral("Modifica %1").arg(turn));
        else
            card.fillNew();
        QCoreApplication::processEvents();
        otherWorkstation(meanwhile, card, other, turn);
        notice.clear();
        qint64 read = 0;
        MeasurePair(
            runs, turn++,
            [&] {
                const qint64 before = ArchiveBytesRead();
                const auto start = BenchClock::now();
                card.save();
                read = ArchiveBytesRead() - before;
                return std::chrono::duration<double>(noticed - start).count();
            },
            [&] {
                const auto start = BenchClock::now();
                benchmark::DoNotOptimize(BlockReadFile(card.archive));
                return SecondsSince(start);
            });
        if (notice != (edited ? Overwritten : Inserted)) {
            const std::string message = ("Save did not store the record: " + notice).toStdString();
            state.SkipWithError(message.c_str());
            break;
        }
        state.SetIterationTime(runs.program.back());
        bytes.push_back(double(read));
        FinishPainting(card.window);
    }
    benchPlatform->onNotice = nullptr;
    if (runs.empty() || bytes.empty())
        return;
    ReportPairs(state, "save", runs);
    state.counters["save_first_ms"] = runs.program.front() * 1e3;
    state.counters["save_min_ms"] = *std::min_element(runs.program.begin(), runs.program.end()) * 1e3;
    state.counters["save_max_ms"] = *std::max_element(runs.program.begin(), runs.program.end()) * 1e3;
    state.counters["read_first_B"] = bytes.front();
    state.counters["read_B"] = Median(bytes);
    state.counters["read_min_B"] = *std::min_element(bytes.begin(), bytes.end());
    state.counters["read_max_B"] = *std::max_element(bytes.begin(), bytes.end());
}

void BM_SaveNewInvoice(benchmark::State &state)
{
    TfrmFatture *card = frmFatture.get();
    card->lblFile->setText(invoiceArchive());
    card->lblAnno->setText(QString::number(Today().year()));
    runSaves(state, {.window = card,
                     .fillNew =
                         [card] {
                             card->cmdNuovoClick();
                             card->txtCliente->setText(QStringLiteral("Rossi Mario"));
                             for (size_t i = 0; i < 3; ++i) {
                                 card->txtQuant[i]->setText(QStringLiteral("1"));
                                 card->txtDesc[i]->setText(QStringLiteral("Prestazione %1").arg(i + 1));
                                 card->txtPrezzo[i]->setText(QStringLiteral("%1,50").arg(20 + i));
                             }
                         },
                     .editLast =
                         [card](const QString &text) {
                             card->cmdUltimoClick();
                             card->txtCliente->setText(text);
                         },
                     .save = [card] { card->cmdSalvaClick(); },
                     .archive = invoiceArchive(),
                     .layout = &InvoiceRecordLayout(),
                     .numberField = "NumFatt",
                     .year = Today().year()});
}

void BM_SaveNewCertificate(benchmark::State &state)
{
    TfrmCertificato_Sanitario *card = frmCertificato_Sanitario.get();
    runSaves(state,
             {.window = card,
              .fillNew =
                  [card] {
                      card->cmdNuovoClick();
                      const std::pair<const char *, const char *> fields[] = {{"Studio", "Studio Veterinario Aurora"},
                                                                              {"Luogo", "Milano"},
                                                                              {"Veterinario", "Bruni"},
                                                                              {"Proprietario", "Rossi Mario"},
                                                                              {"CodFisc", "RSSMRA80A01F205X"},
                                                                              {"NomeAni", "Fido"},
                                                                              {"Razza", "Meticcio"}};
                      for (const auto &[field, value] : fields)
                          card->edit(QString::fromLatin1(field))->setText(QString::fromLatin1(value));
                  },
              .editLast =
                  [card](const QString &text) {
                      card->cmdUltimoClick();
                      card->edit(QStringLiteral("Proprietario"))->setText(text);
                  },
              .save = [card] { card->cmdSalvaClick(); },
              .archive = certificateArchive(),
              .layout = &HealthCertificateLayout(),
              .numberField = "Num"});
}

// Nothing else changed; another workstation appended a record; another renumbered one in place; the
// last record edited and saved in place.
void saveCases(benchmark::internal::Benchmark *b)
{
    b->Arg(0)->Arg(1)->Arg(2)->Arg(3)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
}

} // namespace

BENCHMARK(BM_SaveNewInvoice)->Apply(saveCases);
BENCHMARK(BM_SaveNewCertificate)->Apply(saveCases);

int main(int argc, char **argv)
{
    return RunWindowBenchmarks(argc, argv, benchPlatform, [] {
        RegisterWindowTargets();
        writeArchive(invoiceArchive(), InvoiceRecordLayout(), "NumFatt");
        writeArchive(certificateArchive(), HealthCertificateLayout(), "Num");
    });
}
