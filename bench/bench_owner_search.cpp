// The owner search over 100,000 owners (370 MB): with no criterion and with two, from "Cerca" to the
// list painted in a fresh window (the first search and a later one), beside the 1 MB-block read of
// the same file with the same lines built and sorted in plain byte order, and beside the current
// reference (the read and a sort with the program's comparator), measured in the same iterations.
// Then the memory a listed line holds, find-next over the 100,000 lines, and the search over a
// million owners (3.7 GB): how soon the busy cursor shows and how long the window goes unpainted.
#include "bench/ReadFile.h"
#include "bench/SearchBench.h"
#include "common/ArchiveSearch.h"
#include "common/ui/LineList.h"
#include "owners/OwnerHandBack.h"
#include "owners/OwnerRecord.h"
#include "owners/TrovaClienti.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int OwnerCount = 100000;

BenchPlatform *benchPlatform = nullptr;

QString archivePath() { return benchPlatform->programFolder() + OwnerArchiveName; }

// Writes the owners' archive once: names, telephones, occupations, animals and notes drawn from
// small lists with a fixed seed, every other field filled too.
void writeArchive()
{
    static const QStringList surnames =
        QStringLiteral(
            "Rossi Russo Ferrari Esposito Bianchi Romano Colombo Ricci Marino Greco Bruno Gallo Conti De Luca "
            "Mancini Costa Giordano Rizzo Lombardi Moretti Barbieri Fontana Santoro Mariani Rinaldi Caruso "
            "Ferrara Galli Martini Leone Longo Gentile Martinelli Vitale Lombardo Serra Coppola De Santis "
            "D'Angelo Marchetti Parisi Villa Conte Ferraro Ferri Fabbri Bianco Marini Grasso Valentini")
            .split(' ');
    static const QStringList names =
        QStringLiteral(
            "Mario Luigi Giovanni Giuseppe Antonio Francesco Paolo Marco Andrea Luca Anna Maria Giulia Laura "
            "Francesca Sara Chiara Elena Paola Silvia Niccolò Lucrezia Agnese Bartolomeo Ludovica")
            .split(' ');
    static const QStringList jobs =
        QStringLiteral("Impiegato Insegnante Medico Avvocato Pensionato Commerciante Artigiano Studente Ingegnere "
                       "Infermiere Agricoltore Architetto Farmacista Operaio Casalinga")
            .split(' ');
    static const QStringList pets =
        QStringLiteral("Fido Birba Luna Rex Micia Argo Nuvola Pallino Zara Tobia Briciola Leo Milo Kira Athos")
            .split(' ');
    static const QStringList towns =
        QStringLiteral("Roma Milano Torino Napoli Bologna Firenze Genova Verona Padova Trieste Bari Parma Modena Lecce")
            .split(' ');
    static const QStringList notes = {QString(),
                                      QString(),
                                      QStringLiteral("Cliente storico"),
                                      QStringLiteral("Preferisce essere chiamato di sera"),
                                      QString::fromUtf8("Pagamento a fine mese, già concordato"),
                                      QStringLiteral("Due cani e un gatto in cura")};

    std::mt19937 random(20261210);
    auto pick = [&random](const QStringList &list) { return list[int(random() % list.size())]; };
    QFile file(archivePath());
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(archivePath()));
    const RecordLayout &layout = OwnerRecordLayout();
    for (int i = 0; i < OwnerCount; ++i) {
        Record r(layout);
        for (int f = 0; f < layout.fieldCount(); ++f)
            r.setText(f, QStringLiteral("%1 %2").arg(QLatin1String(layout.field(f).name)).arg(i));
        r.setText("Cliente", pick(surnames) + ' ' + pick(names));
        r.setText("Recapito", QStringLiteral("0%1 %2").arg(random() % 90 + 10).arg(random() % 9000000 + 1000000));
        r.setText("Occupazione", pick(jobs));
        QString animals = pick(pets);
        for (int n = int(random() % 3); n > 0; --n)
            animals += ", " + pick(pets);
        r.setText("CaniOra", animals);
        r.setText("ComuneRes", pick(towns));
        r.setText("Note", pick(notes));
        r.setText("Ricontatta", random() % 10 == 0 ? QString::fromUtf8("Sì") : QStringLiteral("No"));
        file.write(r.bytes());
    }
    if (!FlushToDisk(file))
        qFatal("cannot write %s", qPrintable(archivePath()));
}

// The owner's list line made the plain way, with the columns of the program's line.
const NativeListLine &nativeLine()
{
    static const NativeListLine line(OwnerRecordLayout(), {{"", "Cliente", 26},
                                                           {"  Tel. ", "Recapito", 15},
                                                           {"  ", "Occupazione", 25},
                                                           {"  Animali: ", "CaniOra", 30},
                                                           {"  ", "Note", 0}});
    return line;
}

ListReferences references(const std::function<bool(const Record &)> &listed)
{
    return MakeListReferences(archivePath, OwnerRecordLayout(), OwnerListLine, nativeLine(), OwnerCount, listed);
}

std::unique_ptr<SearchWindow> searchWindow(const QString &name, const QString &town)
{
    auto search = std::make_unique<TfrmTrovaClienti>();
    search->txtCliente->setText(name);
    search->txtComuneRes->setText(town);
    return search;
}

// Goals: the first search in a fresh window at most 2.5 times the byte-sort reference, later ones
// at most 2 times.
void BM_OwnerSearchNoCriterion(benchmark::State &state)
{
    RunSearchBenchmark(
        state, [] { return searchWindow({}, {}); }, references({}));
}

void BM_OwnerSearchTwoCriteria(benchmark::State &state)
{
    const int name = OwnerRecordLayout().indexOf(QStringLiteral("Cliente"));
    const int town = OwnerRecordLayout().indexOf(QStringLiteral("ComuneRes"));
    const CriteriaMatcher matcher({{QStringLiteral("ross"), name}, {QStringLiteral("ROMA"), town}});
    RunSearchBenchmark(
        state, [] { return searchWindow(QStringLiteral("ross"), QStringLiteral("ROMA")); },
        references([matcher](const Record &r) { return matcher.matches(r); }));
}

// The disk's share alone: the 1 MB-block read of the file, a part of both references.
void BM_BlockRead(benchmark::State &state)
{
    for (auto _ : state) {
        const auto start = BenchClock::now();
        benchmark::DoNotOptimize(BlockReadFile(archivePath()));
        state.SetIterationTime(SecondsSince(start));
    }
}

void BM_OwnerSearchMemory(benchmark::State &state)
{
    RunListMemoryBenchmark(state, [] { return searchWindow({}, {}); });
}

// Find-next over 100,000 lines: a text that only the last line holds, and one that none does.
void runFindNext(benchmark::State &state, bool found)
{
    TfrmTrovaClienti search;
    search.show();
    search.btnCercaClick();
    const QStringList &lines = search.lstRecords->lines();
    const QString text = found ? lines.last().left(20) : QStringLiteral("nessuno ha questo testo");
    search.txtTrova->setText(text);
    int selected = -1;
    for (auto _ : state) {
        state.PauseTiming();
        search.lstRecords->selectRow(0);
        search.btnTrovaClick(); // a new text: from the top
        search.lstRecords->selectRow(0);
        state.ResumeTiming();
        search.btnTrovaClick(); // the same text: a walk from the first line on
        selected = search.lstRecords->selectedRow();
    }
    state.counters["lines"] = double(lines.size());
    state.counters["selected"] = selected;
}

void BM_FindNextToTheLastLine(benchmark::State &state) { runFindNext(state, true); }
void BM_FindNextFoundNowhere(benchmark::State &state) { runFindNext(state, false); }

// A folder holding an archive of a million owners: the 100,000 written ten times over.
QString millionFolder()
{
    static QTemporaryDir dir;
    static bool written = false;
    if (!written) {
        QFile from(archivePath());
        if (!from.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(archivePath()));
        const QByteArray hundredThousand = from.readAll();
        QFile to(dir.filePath(OwnerArchiveName));
        if (!to.open(QIODevice::WriteOnly))
            qFatal("cannot write the million owners");
        for (int i = 0; i < 10; ++i)
            if (to.write(hundredThousand) != hundredThousand.size())
                qFatal("cannot write the million owners");
        if (!FlushToDisk(to))
            qFatal("cannot write the million owners");
        written = true;
    }
    return dir.path() + '/';
}

// The search with no criterion over a million owners, from "Cerca" to the list painted. Goals: the
// busy cursor within 100 ms of the click (`busy_ms`, the worst run), and the window repainted at
// least every 200 ms until the list is shown (`longest_unpainted_ms`: the longest stretch from the
// click to a repaint, between two, or from the last to the list painted; `median_unpainted_ms`).
// At each chance to repaint the whole window asks to be repainted, as a window uncovered or
// deactivated meanwhile would; `longest_repaint_wait_ms` is the longest wait from such a request to
// the window painted. `wait_cursor` is 1 when the busy cursor showed at every chance.
void BM_MillionOwnersSignOfLife(benchmark::State &state)
{
    benchPlatform->setProgramFolder(millionFolder());
    double worstBusy = 0, lines = 0;
    bool waitCursor = true;
    SignOfLifeRuns signs;
    for (auto _ : state) {
        std::unique_ptr<SearchWindow> window = searchWindow({}, {});
        ShowAndSettle(window.get());
        SignOfLifeWatch watch(*benchPlatform, window.get(), [&] {
            const QCursor *cursor = QApplication::overrideCursor();
            waitCursor = waitCursor && cursor && cursor->shape() == Qt::WaitCursor;
        });
        BenchClock::time_point busyAt{};
        benchPlatform->onBusy = [&] {
            if (busyAt == BenchClock::time_point{})
                busyAt = BenchClock::now();
        };
        watch.start();
        window->btnCercaClick();
        FinishPainting(window->lstRecords->viewport());
        watch.stop();
        benchPlatform->onBusy = {};

        worstBusy = std::max(worstBusy, std::chrono::duration<double, std::milli>(busyAt - watch.started()).count());
        signs.add(watch);
        state.SetIterationTime(std::chrono::duration<double>(watch.stopped() - watch.started()).count());
        lines = window->lstRecords->count();
        window.reset();
        QCoreApplication::processEvents();
    }
    benchPlatform->setProgramFolder({});
    state.counters["lines"] = lines;
    state.counters["busy_ms"] = worstBusy;
    signs.report(state);
    state.counters["wait_cursor"] = waitCursor ? 1 : 0;
}

void BM_MillionOwnersMemory(benchmark::State &state)
{
    benchPlatform->setProgramFolder(millionFolder());
    RunListMemoryBenchmark(state, [] { return searchWindow({}, {}); });
    benchPlatform->setProgramFolder({});
}

} // namespace

BENCHMARK(BM_OwnerSearchNoCriterion)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_OwnerSearchTwoCriteria)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_BlockRead)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_OwnerSearchMemory)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FindNextToTheLastLine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindNextFoundNowhere)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MillionOwnersSignOfLife)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_MillionOwnersMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char **argv) { return RunWindowBenchmarks(argc, argv, benchPlatform, writeArchive); }
