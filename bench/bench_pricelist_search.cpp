// The price-list search and the low-stock list over 100,000 articles (314 MB) unless told otherwise.
// - The search with no criterion and with two, from "Cerca" to the list painted in a fresh window
//   (the first search and a later one), beside the byte-sort reference (a 1 MB-block read of the
//   same file with the same lines built and sorted in plain byte order) and the current one (the
//   read and a sort with the program's comparator), measured in the same iterations.
// - The low-stock list as the user waits for it: from the click on "Sottoscorta" in the price-list
//   card (its handler) to the list window shown with its list painted, the window made, filled and
//   painted on the way. Each iteration is a fresh process (this benchmark runs itself in that
//   role), so that its first opening pays what a first opening in the program pays; later openings
//   follow in the same process. Every opening is set beside a 1 MB-block read of the same file
//   measured just before or after it, and the processor time the opening took (every thread of the
//   process) is reported beside its wait. Goal: at most 1.5 times the read, first and later openings.
// TAVOREN_BENCH_ARTICLES sets another number of articles. For a network folder, run the benchmark
// with LD_PRELOAD naming the slow_read library built beside it and TAVOREN_SLOW_READ_FILE naming
// the price list it writes (bench/slowread/SlowRead.cpp).
#include "bench/SearchBench.h"
#include "pricelist/PriceItemHandBack.h"
#include "pricelist/PriceListRecord.h"
#include "pricelist/Servizi.h"
#include "pricelist/Sottoscorta.h"
#include "pricelist/TrovaServizi.h"

#include <QFile>
#include <QLineEdit>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <utility>

extern char **environ;

namespace {

// The articles of the price list: TAVOREN_BENCH_ARTICLES, or 100,000.
int articleCount()
{
    static const int count = qEnvironmentVariableIsSet("TAVOREN_BENCH_ARTICLES")
                                 ? qEnvironmentVariableIntValue("TAVOREN_BENCH_ARTICLES")
                                 : 100000;
    return count;
}

BenchPlatform *benchPlatform = nullptr;

QString archivePath() { return benchPlatform->programFolder() + PriceListArchiveName; }

// Writes the price list once: descriptions, types, prices, stock and minimum stock drawn from
// small lists with a fixed seed (about one article in six low on stock), every other field
// filled too.
void writeArchive()
{
    static const QStringList products =
        QStringLiteral(
            "Vaccino Visita Antiparassitario Collirio Crocchette Shampoo Guinzaglio Collare Vermifugo Pomata "
            "Sverminazione Microchip Ecografia Radiografia Tosatura Bagno Sterilizzazione Pipetta Integratore")
            .split(' ');
    static const QStringList types =
        QStringLiteral("Farmaco Prestazione Alimento Accessorio Igiene Diagnostica Chirurgia").split(' ');
    std::mt19937 random(20261211);
    auto pick = [&random](const QStringList &list) { return list[int(random() % list.size())]; };
    QFile file(archivePath());
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(archivePath()));
    const RecordLayout &layout = PriceListItemRecordLayout();
    for (int i = 0; i < articleCount(); ++i) {
        Record r(layout);
        for (int f = 0; f < layout.fieldCount(); ++f)
            r.setText(f, QStringLiteral("%1 %2").arg(QLatin1String(layout.field(f).name)).arg(i));
        r.setText("Descrizione", QStringLiteral("%1 %2 %3").arg(pick(products), pick(types)).arg(i));
        r.setText("Tipologia", pick(types));
        r.setText("Prezzo", QStringLiteral("%1,%2").arg(random() % 500).arg(random() % 100, 2, 10, QLatin1Char('0')));
        r.setText("Giacenza", QString::number(random() % 100));
        r.setText("Sottoscorta", QString::number(random() % 30));
        r.setText("Costo", QStringLiteral("%1,%2").arg(random() % 200).arg(random() % 100, 2, 10, QLatin1Char('0')));
        file.write(r.bytes());
    }
    if (!FlushToDisk(file))
        qFatal("cannot write %s", qPrintable(archivePath()));
}

const NativeListLine &nativeLine()
{
    static const NativeListLine line(PriceListItemRecordLayout(), {{"", "Descrizione", 35},
                                                                   {"  Tipo: ", "Tipologia", 25},
                                                                   {"  Importo: \u20ac ", "Prezzo", 10},
                                                                   {"  Giacenza: ", "Giacenza", 12},
                                                                   {"  Note: ", "Note", 0}});
    return line;
}

void runSearch(benchmark::State &state, const QString &description, const QString &type)
{
    const RecordLayout &layout = PriceListItemRecordLayout();
    const CriteriaMatcher matcher({{description, layout.indexOf(QStringLiteral("Descrizione"))},
                                   {type, layout.indexOf(QStringLiteral("Tipologia"))}});
    RunSearchBenchmark(
        state,
        [&] {
            auto search = std::make_unique<TfrmTrovaServizi>();
            search->txtDescrizione->setText(description);
            search->txtTipologia->setText(type);
            return std::unique_ptr<SearchWindow>(std::move(search));
        },
        MakeListReferences(archivePath, layout, PriceItemListLine, nativeLine(), articleCount(),
                           [matcher](const Record &r) { return matcher.matches(r); }));
}

void BM_PriceListSearchNoCriterion(benchmark::State &state) { runSearch(state, QString(), QString()); }
void BM_PriceListSearchTwoCriteria(benchmark::State &state)
{
    runSearch(state, QStringLiteral("vacc"), QStringLiteral("FARMACO"));
}

// The low-stock list in a fresh process: the flag, the program folder holding the price list, the
// number of openings and the turn of the first (which of each pair goes first, see MeasurePair, so
// that the first openings of the processes take turns too); the child writes one line per opening on descriptor
// ChildOutFd: the seconds the user waited, those of the block read beside it, the lines listed, and
// the processor seconds of the opening.
const char *const LowStockChildFlag = "--low-stock-child";
constexpr int ChildOutFd = 3;
constexpr int OpeningsPerProcess = 7;
std::string selfPath;

// The child: the price-list card made and on screen, then "Sottoscorta" clicked `openings` times,
// each from the handler to the list window on screen with its list painted; the window is closed
// after each timing, as the user closes it.
int RunLowStockChild(int argc, char **argv)
{
    if (argc < 5)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const int openings = std::atoi(argv[3]);
    const int firstTurn = std::atoi(argv[4]);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    BenchPlatform platform;
    platform.setProgramFolder(folder);
    InstallPlatform(&platform);
    LoadWaitCursor();
    const QString path = folder + PriceListArchiveName;
    std::ostringstream out;
    int lines = -1;
    {
        TfrmServizi card;
        ShowAndSettle(&card);
        PairedRuns runs;
        double cpu = 0;
        for (int turn = firstTurn; turn < firstTurn + openings; ++turn) {
            MeasurePair(
                runs, turn,
                [&] {
                    double seconds = 0;
                    lines = -1;
                    const double cpuBefore = ProcessCpuSeconds();
                    const auto start = BenchClock::now();
                    platform.onModal = [&](QWidget *window) {
                        auto *list = qobject_cast<TfrmSottoscorta *>(window);
                        if (!list)
                            qFatal("the click opened no low-stock list");
                        list->show();
                        FinishPainting(list->lstRecords->viewport());
                        seconds = SecondsSince(start);
                        lines = list->lstRecords->count();
                        list->close();
                    };
                    card.cmdSottoscortaClick();
                    cpu = ProcessCpuSeconds() - cpuBefore;
                    platform.onModal = nullptr;
                    QCoreApplication::processEvents();
                    if (lines <= 0)
                        qFatal("the low-stock list showed no line");
                    return seconds;
                },
                [&] {
                    const auto start = BenchClock::now();
                    benchmark::DoNotOptimize(BlockReadFile(path));
                    return SecondsSince(start);
                });
            out << runs.program.back() << ' ' << runs.reference.back() << ' ' << lines << ' ' << cpu << '\n';
        }
    }
    InstallPlatform(nullptr);
    const std::string text = out.str();
    return ::write(ChildOutFd, text.data(), text.size()) == ssize_t(text.size()) ? 0 : 1;
}

// The openings of one child process, the processor seconds of each, and the lines its list showed.
struct ChildOpenings {
    PairedRuns runs;
    std::vector<double> cpu;
    int lines = 0;
};

// Runs the child over the program folder and returns its openings (none: it failed).
ChildOpenings SpawnLowStockChild(const QString &folder, int firstTurn)
{
    std::string args[] = {selfPath, LowStockChildFlag, QFile::encodeName(folder).toStdString(),
                          std::to_string(OpeningsPerProcess), std::to_string(firstTurn)};
    char *argv[] = {args[0].data(), args[1].data(), args[2].data(), args[3].data(), args[4].data(), nullptr};
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], ChildOutFd);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, selfPath.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    std::string text;
    char buffer[4096];
    ssize_t n = 0;
    while (spawned == 0 && (n = read(pipeFds[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, size_t(n));
    close(pipeFds[0]);
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    ChildOpenings child;
    std::istringstream in(text);
    double program = 0, reference = 0, cpu = 0;
    while (in >> program >> reference >> child.lines >> cpu) {
        child.runs.add(program, reference);
        child.cpu.push_back(cpu);
    }
    return child;
}

// The low-stock list from the click, one fresh process an iteration: `first_...` the first opening
// of each process, `later_...` the median of each process's later openings, each over the block
// read measured beside it (medians over the processes, with the spread of the ratios); `..._cpu_ms`
// the processor time of an opening and `..._cores` that time over the wait (medians).
void BM_LowStockList(benchmark::State &state)
{
    PairedRuns first, later, firstCpu, laterCpu;
    int lines = 0, process = 0;
    for (auto _ : state) {
        const ChildOpenings child = SpawnLowStockChild(benchPlatform->programFolder(), process++);
        const PairedRuns &runs = child.runs;
        lines = child.lines;
        if (runs.program.size() != size_t(OpeningsPerProcess)) {
            state.SkipWithError("the child process failed");
            return;
        }
        first.add(runs.program[0], runs.reference[0]);
        const std::vector<double> laterProgram(runs.program.begin() + 1, runs.program.end());
        const std::vector<double> laterReference(runs.reference.begin() + 1, runs.reference.end());
        later.add(Median(laterProgram), Median(laterReference));
        // The processor time against the wait, as a pair: its ratio is the cores the opening took.
        firstCpu.add(child.cpu[0], runs.program[0]);
        const std::vector<double> laterCpuSeconds(child.cpu.begin() + 1, child.cpu.end());
        laterCpu.add(Median(laterCpuSeconds), Median(laterProgram));
        state.SetIterationTime(runs.program[0]);
    }
    ReportPairs(state, "first", first);
    ReportPairs(state, "later", later);
    for (const auto &[name, runs] : {std::pair{"first", &firstCpu}, std::pair{"later", &laterCpu}}) {
        state.counters[std::string(name) + "_cpu_ms"] = Median(runs->program) * 1e3;
        std::vector<double> cores;
        for (size_t i = 0; i < runs->program.size(); ++i)
            cores.push_back(runs->program[i] / runs->reference[i]);
        state.counters[std::string(name) + "_cores"] = Median(cores);
    }
    state.counters["lines"] = lines;
}

} // namespace

BENCHMARK(BM_PriceListSearchNoCriterion)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_PriceListSearchTwoCriteria)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_LowStockList)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(7);

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], LowStockChildFlag) == 0) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return RunLowStockChild(argc, argv);
    }
    selfPath = OwnExecutablePath();
    if (selfPath.empty())
        return 1;
    return RunWindowBenchmarks(argc, argv, benchPlatform, writeArchive);
}
