// The Save of a new record among 50,000: a new invoice in a year of 50,000 invoices (246 MB) and a
// new health certificate among 50,000 (117 MB), each timed from the click on Save to its notice and
// reporting the bytes Save read from the archive, beside a 1 MB-block read of the same file measured
// in the same iteration. Each run first waits as the user would after the previous Save's notice
// (the argument, in ms), then presses New and fills the card, untimed. The first run is reported
// apart (`save_first_ms`, `read_first_kB`). Goals: under 100 ms; under 1 MB read when nothing else
// changed the archive since the last Save.
// The card trusts an archive it finds unchanged only when its modification time was older than the
// time stamps' resolution when the card looked (100 ms where they have fractions of a second): New
// pressed at once after a Save (argument 0) sees the Save's own time, too recent, and the next Save
// reads the archive whole.
#include "bench/ReadFile.h"
#include "bench/UserWait.h"
#include "certificates/CertificateRecord.h"
#include "certificates/Certificato_Sanitario.h"
#include "common/Archive.h"
#include "invoices/Fatture.h"
#include "invoices/InvoiceRecord.h"
#include "shell/Startup.h"
#include "tests/support/ArchiveReads.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QThread>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

constexpr int RecordCount = 50000;
const QString Inserted = QString::fromUtf8("La scheda corrente è stata inserita in archivio.");

BenchPlatform *benchPlatform = nullptr;

QString invoiceArchive() { return ProgramFile(QString::number(Today().year()) + QStringLiteral(".fat")); }
QString certificateArchive() { return ProgramFile(HealthCertificateArchiveName); }

// Writes `count` records numbered 1, 2, 3 ... in `numberField`, every other field filled.
void writeArchive(const QString &path, const RecordLayout &layout, const char *numberField)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    Record r(layout);
    for (int f = 0; f < layout.fieldCount(); ++f)
        r.setText(f, QStringLiteral("Testo del campo %1").arg(f).left(layout.capacity(f)));
    for (int i = 0; i < RecordCount; ++i) {
        r.setText(numberField, QString::number(i + 1));
        file.write(r.bytes());
    }
    if (!FlushToDisk(file))
        qFatal("cannot write %s", qPrintable(path));
}

// Lets the program's loop run for `ms`, as it does while the user reads a notice and moves on.
void userPause(int ms)
{
    const auto start = BenchClock::now();
    while (SecondsSince(start) * 1000 < ms) {
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
}

// One card as a benchmark drives it: New with the card filled, and Save.
struct SaveDrive {
    QWidget *window;
    std::function<void()> fillNew;
    std::function<void()> save;
    QString archive;
};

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
    std::vector<double> kilobytes;
    int turn = 0;
    for (auto _ : state) {
        userPause(int(state.range(0)));
        card.fillNew();
        QCoreApplication::processEvents();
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
        if (notice != Inserted) {
            const std::string message = ("Save did not insert the record: " + notice).toStdString();
            state.SkipWithError(message.c_str());
            break;
        }
        state.SetIterationTime(runs.program.back());
        kilobytes.push_back(double(read) / 1024);
        FinishPainting(card.window);
    }
    benchPlatform->onNotice = nullptr;
    if (runs.empty())
        return;
    ReportPairs(state, "save", runs);
    state.counters["save_first_ms"] = runs.program.front() * 1e3;
    state.counters["save_min_ms"] = *std::min_element(runs.program.begin(), runs.program.end()) * 1e3;
    state.counters["save_max_ms"] = *std::max_element(runs.program.begin(), runs.program.end()) * 1e3;
    state.counters["read_first_kB"] = kilobytes.front();
    state.counters["read_kB"] = Median(kilobytes);
    state.counters["read_max_kB"] = *std::max_element(kilobytes.begin(), kilobytes.end());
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
                     .save = [card] { card->cmdSalvaClick(); },
                     .archive = invoiceArchive()});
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
              .save = [card] { card->cmdSalvaClick(); },
              .archive = certificateArchive()});
}

} // namespace

// A user who reads the notice and then presses New; one who presses New at once after Save.
BENCHMARK(BM_SaveNewInvoice)->Arg(500)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_SaveNewCertificate)->Arg(500)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

int main(int argc, char **argv)
{
    return RunWindowBenchmarks(argc, argv, benchPlatform, [] {
        RegisterWindowTargets();
        writeArchive(invoiceArchive(), InvoiceRecordLayout(), "NumFatt");
        writeArchive(certificateArchive(), HealthCertificateLayout(), "Num");
    });
}
