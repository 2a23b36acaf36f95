#pragma once
// What the benchmarks of commands share: the time the user waits, from a command's handler to its
// result painted on screen, each run paired with a reference measured in the same iteration, and
// the figures reported as medians with their spread.
#include "common/PrintSystem.h"
#include "common/ui/QtPlatform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>
#include <vector>

using BenchClock = std::chrono::steady_clock;

inline double SecondsSince(BenchClock::time_point start)
{
    return std::chrono::duration<double>(BenchClock::now() - start).count();
}

// The processor seconds the process has taken so far, every thread of it, user and system.
inline double ProcessCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The processor seconds the calling thread has taken so far, user and system, to the nanosecond
// (getrusage counts a thread's time by clock ticks, too coarse for a thread that mostly sleeps).
inline double ThreadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The Qt platform of the program with the program folder in a temporary folder, every question
// answered Yes and no document opened. A benchmark may watch the long work through `onBusy` and
// `onPaint`, called as it begins and each time the windows may repaint, and take the notices
// through `onNotice` in place of the message box.
class BenchPlatform : public QtPlatform {
public:
    bool askYesNo(const QString &) override { return true; }
    void notice(NoticeKind kind, const QString &text) override
    {
        if (onNotice) {
            onNotice(kind, text);
            return;
        }
        QtPlatform::notice(kind, text);
    }
    void openDocument(const QString &) override {}
    QString programFolder() override { return folder_.isEmpty() ? dir_.path() + '/' : folder_; }
    // Another program folder (ending with "/"); empty: the temporary one.
    void setProgramFolder(const QString &folder) { folder_ = folder; }
    void beginBusy() override
    {
        if (onBusy)
            onBusy();
        QtPlatform::beginBusy();
    }
    void paintWhileBusy() override
    {
        if (onPaint)
            onPaint();
        QtPlatform::paintWhileBusy();
    }
    // A modal window is shown and handed to `onModal`, which closes it; without one it is just shown.
    void showModal(QWidget *window) override
    {
        if (onModal) {
            onModal(window);
            return;
        }
        QtPlatform::showModal(window);
    }

    // The print dialog is answered by `onPrintDialog` (none: cancelled); the print system offers
    // one printer and takes every job, keeping its size: no benchmark reaches a real printer.
    bool printDialog(QPrinter &printer, int pageCount, QWidget *, QStringList &) override
    {
        return onPrintDialog && onPrintDialog(printer, pageCount);
    }
    QStringList printerNames() override { return {QStringLiteral("Stampante")}; }
    int submitPrintJob(const PrintJob &job) override
    {
        printedBytes = job.document.size();
        return ++printJobs;
    }

    std::function<void()> onBusy;
    std::function<void()> onPaint;
    std::function<bool(QPrinter &, int pageCount)> onPrintDialog;
    // Asked for off the window's thread.
    std::atomic<qint64> printedBytes = 0;
    std::atomic<int> printJobs = 0;
    std::function<void(NoticeKind, const QString &)> onNotice;
    std::function<void(QWidget *)> onModal;

private:
    QTemporaryDir dir_;
    QString folder_;
};

// The main of a benchmark that drives windows: the offscreen platform unless another is chosen,
// the application, the bench platform installed (`platform` set while the benchmarks run) and the
// busy cursor loaded, `prepare` (the archives written), the benchmarks, then `finish` while the
// application lives.
inline int RunWindowBenchmarks(int argc, char **argv, BenchPlatform *&platform, const std::function<void()> &prepare,
                               const std::function<void()> &finish = {})
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    BenchPlatform own;
    platform = &own;
    InstallPlatform(&own);
    // As the program's launcher does before any command.
    LoadWaitCursor();
    prepare();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (finish)
        finish();
    InstallPlatform(nullptr);
    platform = nullptr;
    return 0;
}

// Watches a widget for paint events: whether it has painted since `arm`, and when each paint began.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget *widget) : widget_(widget) { widget_->installEventFilter(this); }
    ~PaintWatch() override
    {
        if (widget_)
            widget_->removeEventFilter(this);
    }
    PaintWatch(const PaintWatch &) = delete;
    PaintWatch &operator=(const PaintWatch &) = delete;

    void arm() { painted_ = false; }
    bool painted() const { return painted_; }
    // Runs the event loop until the widget has painted since `arm`, as the program's own loop
    // would; false when it has not within a minute.
    bool waitPainted()
    {
        const auto start = BenchClock::now();
        while (!painted_) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            if (SecondsSince(start) > 60)
                return false;
        }
        return true;
    }
    std::vector<BenchClock::time_point> paints;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) {
            painted_ = true;
            paints.push_back(BenchClock::now());
        }
        return false;
    }

private:
    QPointer<QWidget> widget_;
    bool painted_ = false;
};

// The sign of life of a window during one run of long work, from `start` (the click) to `stop`
// (the result painted). At each chance to repaint the whole window is asked to repaint from within
// that chance, as an event the chance takes asks (a window uncovered or deactivated meanwhile, a
// queued signal); `atChance` runs there too. It notes each paint of the window and when each
// repaint was asked for.
class SignOfLifeWatch {
public:
    SignOfLifeWatch(BenchPlatform &platform, QWidget *window, std::function<void()> atChance = {})
        : platform_(platform), window_(window), paints_(window)
    {
        platform_.onPaint = [this, atChance = std::move(atChance)] {
            ++chances;
            if (atChance)
                atChance();
            QMetaObject::invokeMethod(
                &context_,
                [this] {
                    if (!window_)
                        return;
                    asked_.push_back(BenchClock::now());
                    window_->update();
                },
                Qt::QueuedConnection);
        };
    }
    ~SignOfLifeWatch() { platform_.onPaint = {}; }
    SignOfLifeWatch(const SignOfLifeWatch &) = delete;
    SignOfLifeWatch &operator=(const SignOfLifeWatch &) = delete;

    void start() { from_ = BenchClock::now(); }
    void stop() { to_ = BenchClock::now(); }
    BenchClock::time_point started() const { return from_; }
    BenchClock::time_point stopped() const { return to_; }

    // The stretches, in milliseconds, in which the window did not paint: from the start to its
    // first paint, between two, and from the last to the stop.
    std::vector<double> unpaintedMs() const
    {
        std::vector<double> stretches;
        BenchClock::time_point last = from_;
        for (const auto &painted : paints_.paints)
            if (painted >= from_ && painted <= to_) {
                stretches.push_back(ms(painted - last));
                last = painted;
            }
        stretches.push_back(ms(to_ - last));
        return stretches;
    }
    // For each repaint asked for, the milliseconds until the window painted (until the stop where
    // it did not paint before).
    std::vector<double> repaintWaitsMs() const
    {
        std::vector<double> waits;
        for (const auto &asked : asked_) {
            const auto painted = std::lower_bound(paints_.paints.begin(), paints_.paints.end(), asked);
            waits.push_back(ms((painted == paints_.paints.end() ? to_ : std::min(*painted, to_)) - asked));
        }
        return waits;
    }

    int chances = 0;

private:
    static double ms(BenchClock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

    BenchPlatform &platform_;
    QPointer<QWidget> window_;
    PaintWatch paints_;
    QObject context_; // the requests still queued go with the watch
    BenchClock::time_point from_{}, to_{};
    std::vector<BenchClock::time_point> asked_;
};

// Shows a window and lets it come on screen and paint, outside any timing.
inline void ShowAndSettle(QWidget *window)
{
    PaintWatch watch(window);
    window->show();
    while (!window->windowHandle() || !window->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    watch.waitPainted();
    QCoreApplication::processEvents();
}

// Lets the program's event loop take what a command left behind (posted events, timers due, the
// repaints it asked for) with the window on screen, as the program's own loop would after the
// handler; where that did not paint `result`, the widget that shows the command's result, it is
// painted then, so that a timing ends with the result painted at least once after the command.
inline void FinishPainting(QWidget *result)
{
    if (QWindow *w = result->window()->windowHandle())
        while (!w->isExposed())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    PaintWatch watch(result);
    // Twice: what the first pass does (a view's delayed layout) may ask for a repaint of its own.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    if (!watch.painted())
        result->repaint();
}

// Seconds from `command` to `result` painted.
inline double SecondsToPainted(QWidget *result, const std::function<void()> &command)
{
    const auto start = BenchClock::now();
    command();
    FinishPainting(result);
    return SecondsSince(start);
}

// Runs of the program, each beside the reference measured in the same iteration.
struct PairedRuns {
    std::vector<double> program;
    std::vector<double> reference;
    void add(double p, double r)
    {
        program.push_back(p);
        reference.push_back(r);
    }
    bool empty() const { return program.empty(); }
};

inline double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Counters `<name>_ms` and `<name>_ref_ms` (medians), and `<name>_ratio` with `_min` and `_max`:
// the median and the spread of each run over its own reference.
inline void ReportPairs(benchmark::State &state, const std::string &name, const PairedRuns &runs)
{
    if (runs.empty())
        return;
    std::vector<double> ratios;
    for (size_t i = 0; i < runs.program.size(); ++i)
        ratios.push_back(runs.program[i] / runs.reference[i]);
    state.counters[name + "_ms"] = Median(runs.program) * 1e3;
    state.counters[name + "_ref_ms"] = Median(runs.reference) * 1e3;
    state.counters[name + "_ratio"] = Median(ratios);
    state.counters[name + "_ratio_min"] = *std::min_element(ratios.begin(), ratios.end());
    state.counters[name + "_ratio_max"] = *std::max_element(ratios.begin(), ratios.end());
}

// The sign of life over the runs of a benchmark: `longest_unpainted_ms` and `median_unpainted_ms`
// (the stretches in which the window did not paint), `longest_repaint_wait_ms` and
// `median_repaint_wait_ms` (from a repaint asked for to the window painted), and `paint_chances`,
// the chances to repaint per run.
struct SignOfLifeRuns {
    std::vector<double> unpainted;
    std::vector<double> waits;
    double chances = 0;
    int runs = 0;
    void add(const SignOfLifeWatch &watch)
    {
        const std::vector<double> stretches = watch.unpaintedMs();
        unpainted.insert(unpainted.end(), stretches.begin(), stretches.end());
        const std::vector<double> repaints = watch.repaintWaitsMs();
        waits.insert(waits.end(), repaints.begin(), repaints.end());
        chances += watch.chances;
        ++runs;
    }
    void report(benchmark::State &state) const
    {
        if (runs == 0)
            return;
        state.counters["longest_unpainted_ms"] = *std::max_element(unpainted.begin(), unpainted.end());
        state.counters["median_unpainted_ms"] = Median(unpainted);
        state.counters["longest_repaint_wait_ms"] = waits.empty() ? 0 : *std::max_element(waits.begin(), waits.end());
        state.counters["median_repaint_wait_ms"] = Median(waits);
        state.counters["paint_chances"] = chances / runs;
    }
};

// Measures a run of the program and its reference in the same iteration, the reference first on
// even turns and second on odd ones, so that neither always finds the caches as the other left
// them. `program` returns its own seconds.
inline void MeasurePair(PairedRuns &runs, int turn, const std::function<double()> &program,
                        const std::function<double()> &reference)
{
    double r = 0, p = 0;
    if (turn % 2 == 0) {
        r = reference();
        p = program();
    } else {
        p = program();
        r = reference();
    }
    runs.add(p, r);
}

// A field of /proc/self/status in kB; -1 when absent.
inline long StatusKb(const char *key)
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word)
        if (word == key) {
            long kb = 0;
            status >> kb;
            return kb;
        }
    return -1;
}

// The path of the running benchmark, for one that starts itself in another role; empty when the
// system does not say.
inline std::string OwnExecutablePath()
{
    char resolved[4096];
    const ssize_t n = readlink("/proc/self/exe", resolved, sizeof resolved - 1);
    return n > 0 ? std::string(resolved, size_t(n)) : std::string();
}

// Sets the peak resident size back to the present one.
inline void ResetPeakRss()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
}
