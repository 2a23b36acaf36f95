// The first opening of the heaviest windows: from the first use of the window's global (the
// window created with its ordinary constructor) to the window painted on screen. Goal: under
// 100 ms each on this machine.
#include "UserWait.h"

#include "animals/Cani.h"
#include "certificates/Certificato_Sanitario.h"
#include "invoices/Fatture.h"
#include "shell/Startup.h"

#include <QWindow>

namespace {

BenchPlatform *benchPlatform = nullptr;

// Seconds from the global's first use to the window painted; the window is destroyed before and
// after, so that every run is a first opening.
template <auto &Global>
double FirstOpening()
{
    Global.destroy();
    QCoreApplication::processEvents();
    const auto start = BenchClock::now();
    QWidget *window = Global.get();
    PaintWatch watch(window);
    window->show();
    while (!window->windowHandle() || !window->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    watch.waitPainted();
    const double seconds = SecondsSince(start);
    Global.destroy();
    return seconds;
}

template <auto &Global>
void BM_FirstOpening(benchmark::State &state)
{
    std::vector<double> runs;
    for (auto _ : state) {
        const double seconds = FirstOpening<Global>();
        state.SetIterationTime(seconds);
        runs.push_back(seconds);
    }
    state.counters["first_ms"] = runs.front() * 1000;
    state.counters["median_ms"] = Median(runs) * 1000;
    state.counters["max_ms"] = *std::max_element(runs.begin(), runs.end()) * 1000;
}

} // namespace

BENCHMARK(BM_FirstOpening<frmFatture>)
    ->Name("FirstOpening/invoice_card")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15);
BENCHMARK(BM_FirstOpening<frmCani>)
    ->Name("FirstOpening/animal_card")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15);
BENCHMARK(BM_FirstOpening<frmCertificato_Sanitario>)
    ->Name("FirstOpening/health_certificate_card")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15);

int main(int argc, char **argv)
{
    return RunWindowBenchmarks(argc, argv, benchPlatform, [] { RegisterWindowTargets(); });
}
