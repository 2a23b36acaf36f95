// The window's thread waiting for work on another thread (BackgroundWork, here through
// WorkWhilePainting inside a BusyWork), as it waits for every list read and every print system's
// answer. The work is a read of 8 MB from a network folder on a 100 Mbit/s link: a megabyte at a
// time, each block taking a round trip of 0.5 ms and 80 ns a byte past its own time (as
// bench/slowread/SlowRead.cpp makes a read for the other benchmarks), about 0.7 s in all.
// Each wait reports the processor time of the window's thread (`window_cpu_ms`) beside that of the
// same read made on the window's thread with nothing waiting for it, measured in the same iteration
// (`window_cpu_ref_ms`, `window_cpu_ratio`), and the processor time of every thread of the process
// beside the read's (`cpu_ms`, `cpu_ref_ms`, `cpu_ratio`).
// - BM_WaitForSlowRead: with a window on screen that does not ask to repaint.
// - BM_WaitForSlowReadSignOfLife: the same wait with the window asking to repaint at each chance the
//   wait gives it: how long it stays unpainted, and its processor time then.
// - BM_WaitForSlowReadInFreshWindow: the wait as a search makes it: from a click in a window just
//   shown modally, whose pictures were drawn at its first show (DrawOnFirstShow), so that the helper
//   that drew them is still queued for deletion until the window's loop ends; with its sign of life.
// - BM_WaitForPrintSystem: the print window's first print, the print system taking as long as the
//   read to say which printers it has (AvailablePrinters), from a click in the same fresh window:
//   the window thread's processor time per wait (`window_cpu_ms`) and the wait (`wait_ms`).
// Run it on one core too (`taskset -c 0`), where a window's thread that does not sleep slows the work
// it waits for.
#include "bench/ReadFile.h"
#include "bench/UserWait.h"
#include "common/BusyWork.h"
#include "common/PrintSystem.h"
#include "common/ui/Widgets.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

namespace {

BenchPlatform *benchPlatform = nullptr;

constexpr int FileMegabytes = 8;
constexpr std::chrono::microseconds RoundTrip(500);
constexpr std::chrono::nanoseconds PerByte(80);

QString filePath() { return benchPlatform->programFolder() + QStringLiteral("Lenta.bin"); }

void writeFile()
{
    QFile file(filePath());
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write the file to read");
    const QByteArray megabyte(1 << 20, 'x');
    for (int i = 0; i < FileMegabytes; ++i)
        file.write(megabyte);
    if (!FlushToDisk(file))
        qFatal("cannot write the file to read");
}

// Reads the file a megabyte at a time, each block as slowly as over the network link.
void slowRead()
{
    const int fd = ::open(QFile::encodeName(filePath()).constData(), O_RDONLY);
    if (fd < 0)
        qFatal("cannot read the file");
    std::vector<char> buffer(ReferenceBlockBytes);
    ssize_t n = 0;
    while ((n = ::read(fd, buffer.data(), buffer.size())) > 0)
        std::this_thread::sleep_for(RoundTrip + PerByte * n);
    ::close(fd);
}

// The processor seconds of a run, of the window's thread and of the whole process, and its seconds.
struct CpuUse {
    double window = 0;
    double process = 0;
    double wall = 0;
};

CpuUse measured(const std::function<void()> &run)
{
    const double thread = ThreadCpuSeconds();
    const double process = ProcessCpuSeconds();
    const auto start = BenchClock::now();
    run();
    return {ThreadCpuSeconds() - thread, ProcessCpuSeconds() - process, SecondsSince(start)};
}

// The wait as a command makes it.
void waitForRead()
{
    const BusyWork work;
    WorkWhilePainting(slowRead);
}

// The same read with nothing waiting for it.
CpuUse plainRead() { return measured(slowRead); }

// Runs `command` as a click's handler in a window just shown modally through the platform, as a
// search window or the print window is shown: a picture drawn at its first show, whose helper is
// then queued for deletion until the window's loop ends. The window closes after the command.
void inFreshWindow(const std::function<void(QWidget &)> &command)
{
    QDialog window;
    window.resize(640, 480);
    auto *picture = new QLabel(&window);
    picture->resize(320, 240);
    DrawOnFirstShow(&window, [picture] {
        QPixmap drawn(picture->size());
        drawn.fill(Qt::darkCyan);
        picture->setPixmap(drawn);
    });
    QMetaObject::invokeMethod(
        &window,
        [&] {
            command(window);
            window.accept();
        },
        Qt::QueuedConnection);
    CurrentPlatform().showModal(&window);
}

// Pairs of a wait and the plain read, measured in the same iteration.
struct WaitRuns {
    PairedRuns window, process;
    int turn = 0;
    // Measures `wait` and the plain read; returns the wait's seconds.
    double add(const std::function<CpuUse()> &wait)
    {
        CpuUse program, reference;
        MeasurePair(
            window, turn++,
            [&] {
                program = wait();
                return program.window;
            },
            [&] {
                reference = plainRead();
                return reference.window;
            });
        process.add(program.process, reference.process);
        return program.wall;
    }
    void report(benchmark::State &state) const
    {
        ReportPairs(state, "window_cpu", window);
        ReportPairs(state, "cpu", process);
    }
};

void BM_WaitForSlowRead(benchmark::State &state)
{
    QWidget window;
    window.resize(640, 480);
    ShowAndSettle(&window);
    WaitRuns runs;
    for (auto _ : state)
        state.SetIterationTime(runs.add([] { return measured(waitForRead); }));
    runs.report(state);
}

void BM_WaitForSlowReadSignOfLife(benchmark::State &state)
{
    QWidget window;
    window.resize(640, 480);
    ShowAndSettle(&window);
    SignOfLifeRuns life;
    std::vector<double> cpu;
    for (auto _ : state) {
        SignOfLifeWatch watch(*benchPlatform, &window);
        watch.start();
        const CpuUse use = measured(waitForRead);
        watch.stop();
        life.add(watch);
        cpu.push_back(use.process);
        state.SetIterationTime(use.wall);
    }
    life.report(state);
    state.counters["cpu_ms"] = Median(cpu) * 1e3;
}

void BM_WaitForSlowReadInFreshWindow(benchmark::State &state)
{
    WaitRuns runs;
    SignOfLifeRuns life;
    for (auto _ : state) {
        const double wall = runs.add([&] {
            CpuUse use;
            inFreshWindow([&](QWidget &window) {
                SignOfLifeWatch watch(*benchPlatform, &window);
                watch.start();
                use = measured(waitForRead);
                watch.stop();
                life.add(watch);
            });
            return use;
        });
        state.SetIterationTime(wall);
    }
    runs.report(state);
    life.report(state);
}

// The print system, slow to answer: it says which printers it has after as long as the read takes.
class SlowPrintSystem : public BenchPlatform {
public:
    QStringList printerNames() override
    {
        slowRead();
        return {QStringLiteral("Ufficio")};
    }
};

void BM_WaitForPrintSystem(benchmark::State &state)
{
    SlowPrintSystem printSystem;
    InstallPlatform(&printSystem);
    std::vector<double> window, wall;
    for (auto _ : state) {
        CpuUse use;
        inFreshWindow([&](QWidget &) { use = measured([] { AvailablePrinters(); }); });
        window.push_back(use.window);
        wall.push_back(use.wall);
        state.SetIterationTime(use.wall);
    }
    InstallPlatform(benchPlatform);
    state.counters["window_cpu_ms"] = Median(window) * 1e3;
    state.counters["wait_ms"] = Median(wall) * 1e3;
}

} // namespace

BENCHMARK(BM_WaitForSlowRead)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(7);
BENCHMARK(BM_WaitForSlowReadSignOfLife)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(7);
BENCHMARK(BM_WaitForSlowReadInFreshWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(7);
BENCHMARK(BM_WaitForPrintSystem)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(7);

int main(int argc, char **argv) { return RunWindowBenchmarks(argc, argv, benchPlatform, writeFile); }
