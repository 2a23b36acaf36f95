// A list's printout as the user waits for it: the list of owners to recontact with every owner
// flagged, one case per number of lines (the case's argument), the window shown with its lines:
// - BM_PrepareListPrint: from "Stampa" to the print dialog, the printout's pages laid out;
// - BM_PrintList: from "Stampa" to the print system's answer, the dialog accepted as it stands, the
//   pages drawn into the document and the job handed over;
// - BM_DrawListJob: from the dialog accepted with the copies of the case's second argument,
//   collated, to the print system's answer: the job drawn, the document closed, read back and
//   handed over.
// Counters: `us_per_line`, the median time of a run over its lines; `pages`; the sign of life
// (`SignOfLifeRuns`): `longest_unpainted_ms`, the longest stretch from the run's start (the click,
// or the dialog's close) to a repaint, between two, or from the last to the end, with the window asking to be repainted
// at each chance as a window uncovered meanwhile would. Goals: `us_per_line` at 100,000 lines within 2.5 times that at
// 10,000, and never 200 ms without a repaint.
#include "bench/ReadFile.h"
#include "bench/UserWait.h"
#include "common/ui/LineList.h"
#include "owners/OwnerRecord.h"
#include "owners/Ricontatta.h"

#include <QFile>
#include <QMap>
#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

BenchPlatform *benchPlatform = nullptr;

// A program folder holding an archive of `count` owners, every one flagged to recontact, written once.
QString folderOf(int count)
{
    static QMap<int, std::shared_ptr<QTemporaryDir>> folders;
    if (auto found = folders.find(count); found != folders.end())
        return found.value()->path() + '/';
    auto dir = std::make_shared<QTemporaryDir>();
    static const QStringList surnames =
        QStringLiteral("Rossi Russo Ferrari Esposito Bianchi Romano Colombo Ricci Marino Greco Bruno Gallo Conti")
            .split(' ');
    static const QStringList jobs =
        QStringLiteral("Impiegato Insegnante Medico Avvocato Pensionato Commerciante Artigiano Studente").split(' ');
    static const QStringList questions = {QStringLiteral("Richiamo vaccinale"),
                                          QStringLiteral("Controllo dopo l'intervento, portare le analisi del sangue"),
                                          QString::fromUtf8("Chiedere se il cane mangia di più")};
    std::mt19937 random(20261210);
    auto pick = [&random](const QStringList &list) { return list[int(random() % list.size())]; };
    QFile file(dir->filePath(OwnerArchiveName));
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(file.fileName()));
    const RecordLayout &layout = OwnerRecordLayout();
    for (int i = 0; i < count; ++i) {
        Record r(layout);
        r.setText("Cliente", pick(surnames) + QStringLiteral(" Cliente %1").arg(i));
        r.setText("Recapito", QStringLiteral("0%1 %2").arg(random() % 90 + 10).arg(random() % 9000000 + 1000000));
        r.setText("Occupazione", pick(jobs));
        r.setText("CaniOra", QStringLiteral("Fido, Birba"));
        r.setText("Questioni", pick(questions));
        r.setText("Ricontatta", YesNoFlag(true));
        file.write(r.bytes());
    }
    if (!FlushToDisk(file))
        qFatal("cannot write %s", qPrintable(file.fileName()));
    folders.insert(count, dir);
    return dir->path() + '/';
}

// What a run of "Stampa" times: up to the print dialog, cancelled as it opens; the whole print, the
// dialog accepted as it stands; or the job alone, from the dialog accepted with the case's second
// argument of copies, collated.
enum class Timed { UpToTheDialog, WholePrint, TheJob };

// "Stampa" on the list of owners to recontact with `state.range(0)` lines, timed as `timed` says.
void runListPrint(benchmark::State &state, Timed timed)
{
    const int count = int(state.range(0));
    const bool print = timed != Timed::UpToTheDialog;
    const int copies = timed == Timed::TheJob ? int(state.range(1)) : 1;
    benchPlatform->setProgramFolder(folderOf(count));
    TfrmRicontatta window;
    ShowAndSettle(&window);
    if (window.lstRecords->count() != count) {
        state.SkipWithError("the list does not hold every owner");
        benchPlatform->setProgramFolder({});
        return;
    }
    std::vector<double> seconds;
    SignOfLifeRuns signs;
    int pages = 0;
    for (auto _ : state) {
        const int jobs = benchPlatform->printJobs;
        SignOfLifeWatch watch(*benchPlatform, &window);
        benchPlatform->onPrintDialog = [&](QPrinter &printer, int pageCount) {
            pages = pageCount;
            if (!print)
                watch.stop();
            if (timed == Timed::TheJob) {
                printer.setCopyCount(copies);
                printer.setCollateCopies(true);
                watch.start();
            }
            return print;
        };
        if (timed != Timed::TheJob)
            watch.start();
        window.btnStampaClick();
        if (print)
            watch.stop();
        benchPlatform->onPrintDialog = {};
        if (print && benchPlatform->printJobs != jobs + 1)
            state.SkipWithError("no job was taken");
        signs.add(watch);
        seconds.push_back(std::chrono::duration<double>(watch.stopped() - watch.started()).count());
        state.SetIterationTime(seconds.back());
        QCoreApplication::processEvents();
    }
    benchPlatform->setProgramFolder({});
    state.counters["lines"] = count;
    state.counters["pages"] = pages;
    state.counters["us_per_line"] = Median(seconds) * 1e6 / count;
    if (print)
        state.counters["document_MB"] = double(benchPlatform->printedBytes) / (1 << 20);
    if (timed == Timed::TheJob)
        state.counters["copies"] = copies;
    signs.report(state);
}

void BM_PrepareListPrint(benchmark::State &state) { runListPrint(state, Timed::UpToTheDialog); }

void BM_PrintList(benchmark::State &state) { runListPrint(state, Timed::WholePrint); }

void BM_DrawListJob(benchmark::State &state) { runListPrint(state, Timed::TheJob); }

// The cases of the first two: 10,000 to 100,000 lines.
void lineCounts(benchmark::internal::Benchmark *b)
{
    b->Arg(10000)->Arg(30000)->Arg(100000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_PrepareListPrint)->Apply(lineCounts);
BENCHMARK(BM_PrintList)->Apply(lineCounts);
BENCHMARK(BM_DrawListJob)
    ->Args({100000, 1})
    ->Args({100000, 3})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunWindowBenchmarks(argc, argv, benchPlatform, [] {});
}
