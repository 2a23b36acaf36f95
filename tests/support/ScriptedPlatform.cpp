/*
 * Implements the test platform. Each user-facing call is appended to calls through record, then
 * answered from the front of the queue the test filled, or with a fixed default once that queue is
 * empty. An accepted print dialog answer is applied to the QPrinter and the print system options.
 * Each submitted job becomes the sheets a queue would put out. Waits during long work run on a
 * mutex and a condition variable, and the clock moves by a fixed step at each reading.
 */
#include "tests/support/ScriptedPlatform.h"

#include "common/Errors.h"
#include "common/ui/QtPlatform.h"
#include "tests/support/PdfFiles.h"

#include <QApplication>
#include <QDialog>
#include <QPageRanges>
#include <QTest>

#include <algorithm>
#include <climits>

ScriptedPlatform::ScriptedPlatform()
{
    folder_ = dir_.path() + '/';
    // The instance installs itself here and stays the platform for its whole life; the destructor
    // installs null again.
    InstallPlatform(this);
}

ScriptedPlatform::~ScriptedPlatform() { InstallPlatform(nullptr); }

std::vector<PlatformCall> ScriptedPlatform::callsOf(const QString &kind) const
{
    std::vector<PlatformCall> out;
    for (const auto &c : calls)
        if (c.kind == kind)
            out.push_back(c);
    return out;
}

std::vector<PlatformCall> ScriptedPlatform::messageCalls() const
{
    static const QStringList kinds{"warning", "error", "information", "question", "plain", "errorbox"};
    std::vector<PlatformCall> out;
    for (const auto &c : calls)
        if (kinds.contains(c.kind))
            out.push_back(c);
    return out;
}

QStringList ScriptedPlatform::messages() const
{
    QStringList out;
    for (const auto &c : messageCalls())
        out << c.text;
    return out;
}

void ScriptedPlatform::notice(NoticeKind kind, const QString &text)
{
    if (onNotice)
        onNotice(kind, text);
    // Any kind other than Warning or Error is recorded as "information", and onNotice sees the
    // notice before it is recorded.
    QString k = kind == NoticeKind::Warning ? "warning" : kind == NoticeKind::Error ? "error" : "information";
    record(k, text, {"OK", "Cancel"});
}

bool ScriptedPlatform::askYesNo(const QString &text)
{
    record("question", text, {"Yes", "No"});
    if (yesNoAnswers.empty())
        return true;
    bool a = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return a;
}

void ScriptedPlatform::plainBox(const QString &text) { record("plain", text, {"OK"}); }
void ScriptedPlatform::errorBox(const QString &text) { record("errorbox", text, {"OK"}); }

void ScriptedPlatform::showModal(QWidget *window)
{
    // The call is recorded before the window is shown, so an onCall that throws stops it before it
    // appears; onShown and then onModal run on the visible window.
    record("modal", QString::fromLatin1(window->metaObject()->className()));
    window->show();
    if (onShown)
        onShown(window);
    if (onModal)
        onModal(window);
    // A window that onModal left open is closed here, so showModal returns as a modal call would
    // once its window is gone.
    if (window->isVisible())
        window->close();
}

QString ScriptedPlatform::fileDialog(const char *kind, const QString &caption, const QString &filter)
{
    record(kind, caption);
    fileFilters << filter;
    if (fileNames.empty())
        return QString();
    QString f = fileNames.front();
    fileNames.pop_front();
    return f;
}

QString ScriptedPlatform::openFileName(QWidget *, const QString &caption, const QString &, const QString &filter)
{
    return fileDialog("open", caption, filter);
}

QString ScriptedPlatform::saveFileName(QWidget *, const QString &caption, const QString &, const QString &filter)
{
    return fileDialog("save", caption, filter);
}

bool ScriptedPlatform::inputBox(const QString &caption, const QString &, QString &value)
{
    record("input", caption);
    if (inputAnswers.empty())
        return false;
    value = inputAnswers.front();
    inputAnswers.pop_front();
    return true;
}

bool ScriptedPlatform::printDialog(QPrinter &printer, int pageCount, QWidget *, QStringList &systemOptions)
{
    record("print", QString());
    // With no answer queued, the default answer is an acceptance that changes nothing except
    // setting the page order to FirstPageFirst.
    PrintAnswer answer;
    if (!printAnswers.empty()) {
        answer = printAnswers.front();
        printAnswers.pop_front();
    }
    // The dialog changes the printer only when the user accepts it.
    if (answer.accepted) {
        if (answer.copies > 0)
            printer.setCopyCount(answer.copies);
        if (answer.collate)
            printer.setCollateCopies(*answer.collate);
        if (answer.fromPage > 0) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(answer.fromPage, answer.toPage);
        }
        if (!answer.pageList.isEmpty()) {
            const QPageRanges ranges = QPageRanges::fromString(answer.pageList);
            printer.setPrintRange(QPrinter::PageRange);
            printer.setPageRanges(ranges);
            systemOptions << QStringLiteral("page-ranges") << ranges.toString();
        }
        if (!answer.pageSet.isEmpty()) {
            // Qt's dialog swaps odd and even for a range that starts on an even page, as for a
            // program that hands the print system only that range.
            QString set = QString::fromLatin1(answer.pageSet);
            // For example, the set "odd" with pages 2 to 5 becomes "even", while with pages 3 to 5
            // it stays "odd". The check reads the printer after the range steps above, so their
            // order matters.
            if (printer.printRange() == QPrinter::PageRange && printer.fromPage() % 2 == 0)
                set = set == QStringLiteral("odd") ? QStringLiteral("even") : QStringLiteral("odd");
            systemOptions << QStringLiteral("page-set") << set;
        }
        systemOptions << answer.moreSystemOptions;
        printer.setPageOrder(answer.reverse ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
        // Printing to a file drops every print system option gathered so far, moreSystemOptions
        // included, so this step must come after them.
        if (!answer.file.isEmpty()) {
            printer.setOutputFileName(answer.file);
            systemOptions.clear();
        }
        if (answer.paper.isValid()) {
            printer.setPageSize(answer.paper);
            printer.setPageOrientation(answer.orientation);
        }
    }
    // One entry is added for every dialog, cancelled ones included, read from the printer after
    // the answer was applied.
    printers.push_back({answer.accepted, printer.copyCount(), printer.pageLayout().orientation(), printer.printRange(),
                        printer.fromPage(), printer.toPage(), pageCount, printer.docName()});
    return answer.accepted;
}

namespace {

// The pages a list of the print system's ("1-3,5", "7-" to the end) names, as the scheduler reads
// it: rising and apart. Throws IoError, as the scheduler refuses the job, for one it cannot read.
std::vector<std::pair<int, int>> pageList(const QByteArray &list)
{
    std::vector<std::pair<int, int>> ranges;
    // Each comma-separated item is "n", "n-m" or "n-" (which runs to INT_MAX). For example,
    // "1-3,5" gives (1,3) and (5,5), while "3-2", "0", "1-2-3" and "1-3,2" (which does not rise
    // past 3) all throw.
    for (const QByteArray &item : list.split(',')) {
        const QList<QByteArray> ends = item.split('-');
        bool firstRead = false, lastRead = ends.size() == 2 && ends[1].isEmpty();
        const int first = ends[0].toInt(&firstRead);
        const int last = ends.size() == 1 ? first : lastRead ? INT_MAX : ends[1].toInt(&lastRead);
        if (ends.size() > 2 || !firstRead || (ends.size() == 2 && !lastRead) || first < 1 || last < first ||
            (!ranges.empty() && first <= ranges.back().second))
            throw IoError("the print system did not take the job: Bad page-ranges values " + list.toStdString());
        ranges.emplace_back(first, last);
    }
    return ranges;
}

// What the queue of `sp` puts out of `job`, as ScriptedPlatform::printedPages says.
std::vector<int> printedPagesOf(const PrintJob &job, const ScriptedPlatform &sp)
{
    const auto jobOption = [&job](const char *name) { return JobOption(job, name).value_or(QByteArray()); };
    const int count = ReadPdfPages(job.document).count;
    const QByteArray list = jobOption("page-ranges");
    // A job without a page-ranges option takes every page of its document, from 1 to the count
    // read from the PDF.
    const std::vector<std::pair<int, int>> ranges = list.isNull() ? std::vector{std::pair{1, count}} : pageList(list);
    const QByteArray set = JobOption(job, "page-set").value_or(sp.queuePageSet).toLower();
    std::vector<int> pages;
    for (int page = 1; page <= count; ++page) {
        const bool listed =
            std::any_of(ranges.begin(), ranges.end(), [page](auto r) { return r.first <= page && page <= r.second; });
        if (listed && !(set == "odd" && page % 2 == 0) && !(set == "even" && page % 2 == 1))
            pages.push_back(page);
    }
    if (JobOption(job, "outputorder").value_or(sp.queueOutputOrder).toLower() == "reverse")
        std::reverse(pages.begin(), pages.end());
    const std::optional<QByteArray> asked = JobOption(job, "copies");
    // qMax turns a copies value of 0, or one that toInt cannot read, into a single copy.
    const int copies = qMax(1, asked ? asked->toInt() : sp.queueCopies);
    const bool collated = jobOption("Collate").toLower() == "true";
    std::vector<int> sheets;
    // Example: pages 1,2,3 with 2 copies give 1,2,3,1,2,3 when collated (i modulo the page count)
    // and 1,1,2,2,3,3 otherwise (i divided by copies). When no page is kept, no sheet is made.
    for (int i = 0; i < copies * int(pages.size()); ++i)
        sheets.push_back(pages[size_t(collated ? i % int(pages.size()) : i / copies)]);
    return sheets;
}

} // namespace

std::optional<QByteArray> JobOption(const PrintJob &job, const QByteArray &name)
{
    for (const auto &[key, value] : job.options)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return std::nullopt;
}

QStringList ScriptedPlatform::printerNames()
{
    // The query is counted before the fault check, so a query that throws is counted too.
    ++printerQueries;
    if (!printSystemFault.isEmpty())
        throw IoError("the print system cannot be reached: " + printSystemFault.toStdString());
    return printersOffered;
}

int ScriptedPlatform::submitPrintJob(const PrintJob &job)
{
    if (!printSystemFault.isEmpty())
        throw IoError("the print system did not take the job: " + printSystemFault.toStdString());
    if (!jobRefusal.isEmpty())
        throw IoError("the print system did not take the job: " + jobRefusal.toStdString());
    // The sheets are worked out before the job is stored, so a page list that throws leaves jobs
    // and printedPages unchanged and index-aligned. The returned number is the job's 1-based place
    // in jobs.
    std::vector<int> pages = printedPagesOf(job, *this);
    jobs.push_back(job);
    printedPages.push_back(std::move(pages));
    return int(jobs.size());
}

void ScriptedPlatform::openDocument(const QString &target) { record("document", target); }
void ScriptedPlatform::playSound(const QString &file, const QString &) { record("sound", file); }
void ScriptedPlatform::stopSound() { record("stopsound", QString()); }
QString ScriptedPlatform::windowInFront() { return FocusWindowCaption(); }
void ScriptedPlatform::quit() { record("quit", QString()); }

void ScriptedPlatform::record(const QString &kind, const QString &text, const QStringList &buttons)
{
    // The call is stored before onCall sees it, so it stays in calls even if onCall throws.
    calls.push_back({kind, text, buttons, busy_});
    if (onCall)
        onCall(calls.back());
}

void ScriptedPlatform::beginBusy()
{
    busy_ = true;
    busyLog << QStringLiteral("busy");
}

void ScriptedPlatform::endBusy()
{
    busy_ = false;
    busyLog << QStringLiteral("idle");
}

void ScriptedPlatform::paintWhileBusy()
{
    // This stores the clock reading taken before the repaint rather than taking a new one, so the
    // clock does not move here.
    paintTimes.push_back(lastReading_);
    ++paintCount;
}

bool ScriptedPlatform::waitWhileBusy(const std::function<bool()> &done, std::chrono::milliseconds timeout)
{
    std::unique_lock lock(waitMutex_);
    waitTimeouts.push_back(timeout);
    // Without scripted intervals this is a plain timed wait: wait_for with a predicate returns the
    // value of done() when it ends, which is false on a timeout with the work not done.
    if (!scriptedWaitIntervals)
        return woken_.wait_for(lock, timeout, done);
    woken_.wait(lock, [&] { return done() || intervalsPassed_ > 0; });
    // Done takes precedence over a passed interval, which then stays for the next wait; otherwise
    // one interval is used up and the wait reports a timeout.
    if (done())
        return true;
    --intervalsPassed_;
    return false;
}

void ScriptedPlatform::passWaitInterval()
{
    {
        const std::lock_guard lock(waitMutex_);
        ++intervalsPassed_;
    }
    woken_.notify_all();
}

void ScriptedPlatform::wakeWhileBusy()
{
    // Taken between the waiter's look at its condition and its sleep, never inside them.
    {
        // Holding the lock even briefly means every waiter has either not yet checked done() or is
        // already asleep, so the notify below cannot fall into that gap and be lost until the
        // timeout.
        const std::lock_guard lock(waitMutex_);
    }
    woken_.notify_all();
}

qint64 ScriptedPlatform::clockMs()
{
    // Example: clockValue 100 with clockStepMs 10 gives readings of 100, 110 and 120; with a step
    // of 0 the clock stands still.
    lastReading_ = clockValue;
    clockValue += clockStepMs;
    return lastReading_;
}

bool WaitActive(QWidget *w)
{
    w->activateWindow();
    return QTest::qWaitForWindowActive(w, 2000);
}
