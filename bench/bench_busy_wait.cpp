// The window's thread waiting for work on another thread (WaitPainting, here through
// WorkWhilePainting inside a BusyWork, with a window on screen), as it waits for every list read and
// every print system's answer. The work is a read of 8 MB from a network folder on a 100 Mbit/s
// link: a megabyte at a time, each block taking a round trip of 0.5 ms and 80 ns a byte past its own
// time (as bench/slowread/SlowRead.cpp makes a read for the other benchmarks), about 0.7 s in all.
// - BM_WaitForSlowRead: the processor time of the wait, every thread of the process, beside the
//   same read made on the window's thread with nothing waiting for it, measured in the same
//   iteration (`cpu_ms`, `cpu_ref_ms`, `cpu_ratio`); the window does not ask to repaint.
// - BM_WaitForSlowReadSignOfLife: the same wait with the window asking to repaint at each chance the
//   wait gives it: how long it stays unpainted, and its processor time then.
#include "bench/ReadFile.h"
#include "bench/UserWait.h"
#include "common/BusyWork.h"

#include <QFile>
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

// The wait as a command makes it; its processor seconds, and its seconds in `wall`.
double waitForRead(double &wall)
{
    const double cpu = ProcessCpuSeconds();
    const auto start = BenchClock::now();
    {
        const BusyWork work;
        WorkWhilePainting(slowRead);
    }
    wall = SecondsSince(start);
    return ProcessCpuSeconds() - cpu;
}

void BM_WaitForSlowRead(benchmark::State &state)
{
    QWidget window;
    window.resize(640, 480);
    ShowAndSettle(&window);
    PairedRuns cpu;
    int turn = 0;
    for (auto _ : state) {
        double wall = 0;
        MeasurePair(
            cpu, turn++, [&] { return waitForRead(wall); },
            [] {
                const double before = ProcessCpuSeconds();
                slowRead();
                return ProcessCpuSeconds() - before;
            });
        state.SetIterationTime(wall);
    }
    ReportPairs(state, "cpu", cpu);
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
        double wall = 0;
        watch.start();
        cpu.push_back(waitForRead(wall));
        watch.stop();
        life.add(watch);
        state.SetIterationTime(wall);
    }
    life.report(state);
    state.counters["cpu_ms"] = Median(cpu) * 1e3;
}

} // namespace

BENCHMARK(BM_WaitForSlowRead)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(7);
BENCHMARK(BM_WaitForSlowReadSignOfLife)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(7);

int main(int argc, char **argv) { return RunWindowBenchmarks(argc, argv, benchPlatform, writeFile); }
