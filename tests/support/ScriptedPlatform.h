#pragma once
#include "common/Platform.h"
#include "common/PrintSystem.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QStringList>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <optional>
#include <functional>
#include <mutex>
#include <vector>

// One call that went through the platform, as a test sees it.
struct PlatformCall {
    QString kind; // "warning", "error", "information", "question", "plain", "errorbox", "modal", "open",
                  // "save", "input", "print", "document", "sound", "stopsound", "quit"
    QString text; // message text, document target, window class name or dialog caption
    QStringList buttons;
    bool whileBusy = false; // made during long work (between beginBusy and endBusy)
};

// One answer of the print dialog: cancelled, or accepted with what the user set in it.
struct PrintAnswer {
    PrintAnswer(bool accepted = true) : accepted(accepted) {}
    // Accepted with this number of copies and, when fromPage is above 0, that page range.
    static PrintAnswer printing(int copies, int fromPage = 0, int toPage = 0)
    {
        PrintAnswer a;
        a.copies = copies;
        a.fromPage = fromPage;
        a.toPage = toPage;
        return a;
    }
    // Accepted with this paper and orientation chosen in the dialog's properties.
    static PrintAnswer onPaper(QPageSize::PageSizeId paper, QPageLayout::Orientation orientation)
    {
        PrintAnswer a;
        a.paper = QPageSize(paper);
        a.orientation = orientation;
        return a;
    }
    // Accepted with this list of pages typed in "Pagine" ("2-3,5").
    static PrintAnswer pages(const QString &list, int copies = 0)
    {
        PrintAnswer a;
        a.pageList = list;
        a.copies = copies;
        return a;
    }
    bool accepted = true;
    int copies = 0;   // 0: as the printer was
    int fromPage = 0; // 0: every page
    int toPage = 0;
    // With a valid paper, the paper and orientation chosen; otherwise the printer's stay.
    QPageSize paper;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    // Kept as Qt's dialog keeps them: a list of pages (the printer's page range, and the print
    // system's option "page-ranges"); odd or even pages, "odd" or "even" (the print system's
    // "page-set"); "Ordine inverso" (the printer's page order); copies collated or not (unset: as
    // the printer was); a file to print to ("Stampa su file"), which keeps no print system option.
    QString pageList;
    QByteArray pageSet;
    bool reverse = false;
    std::optional<bool> collate;
    QString file;
    // More of the print system's options chosen (pages per sheet, the printer's own settings),
    // name and value in turn, after those above.
    QStringList moreSystemOptions;
};

// What the printer said once the print dialog closed.
struct PrinterAfterDialog {
    bool accepted = false;
    int copies = 1;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QPrinter::PrintRange range = QPrinter::AllPages;
    int fromPage = 0;
    int toPage = 0;
    int pageCount = 0; // the pages the dialog was told the document has
    QString docName;   // the document's name the printer carried into the dialog
};

// A platform that records every call and answers as the test chose. Each instance works in its
// own temporary program folder and installs itself for its lifetime.
class ScriptedPlatform : public Platform {
public:
    ScriptedPlatform();
    ~ScriptedPlatform() override;

    // --- what the test sets ---
    std::deque<bool> yesNoAnswers;        // next answers of askYesNo (Yes when empty)
    std::deque<QString> fileNames;        // next answers of the file dialogs (empty: cancelled)
    std::deque<QString> inputAnswers;     // next answers of the input box (none: cancelled)
    std::deque<PrintAnswer> printAnswers; // next answers of the print dialog (accepted when empty)
    // The print system, which is no call the user sees: the printers it offers; when set, the
    // reason it cannot be reached and the reason it refuses a job.
    QStringList printersOffered{QStringLiteral("Stampante")};
    QString printSystemFault;
    QString jobRefusal;
    // The copies the print queue makes of a job that names none: its own default, as an office
    // sets it for a two-part form ("lpadmin -p Ufficio -o copies-default=2").
    int queueCopies = 1;
    // The queue's own pages and order for a job that names none: odd or even pages only
    // ("lpadmin -p Ufficio -o page-set-default=odd"), the last page first
    // ("-o outputorder-default=reverse").
    QByteArray queuePageSet = "all";
    QByteArray queueOutputOrder = "normal";
    // Looks at every call as it is recorded, before it is answered; it may throw, as a call that
    // fails would (std::bad_alloc: the memory ran short).
    std::function<void(const PlatformCall &)> onCall;
    // Drives a modal window; the window is closed afterwards if still open.
    std::function<void(QWidget *)> onModal;
    // Looks at every modal window as it is shown, before onModal drives it.
    std::function<void(QWidget *)> onShown;
    // Looks at every notice as it is shown.
    std::function<void(NoticeKind, const QString &)> onNotice;
    QDate todayValue = QDate(2026, 12, 10);
    QTime timeValue = QTime(10, 30, 15);
    // The steady clock: each reading gives clockValue and then moves it on by clockStepMs.
    qint64 clockValue = 0;
    qint64 clockStepMs = 0;

    // --- what the test reads ---
    std::vector<PlatformCall> calls;
    std::vector<PrinterAfterDialog> printers; // one per print dialog, in order
    std::vector<PrintJob> jobs;               // the jobs the print system took, in order
    // For each job taken, what a print queue of CUPS puts out, one page a sheet: the pages of the
    // job's document (1-based) in the order they come out. Its list of pages ("page-ranges") and odd
    // or even pages ("page-set", queuePageSet where the job names none) pick from the document's
    // pages by their numbers, "outputorder" "reverse" (queueOutputOrder where the job names none)
    // turns their order, "copies" (queueCopies where the job names none) repeats them,
    // each copy whole in turn with "Collate" "True" and each page in turn otherwise. A list naming no page of the
    // document puts out nothing (the queue stops on its filter's error); a list that cannot be read is refused.
    std::vector<std::vector<int>> printedPages;
    int printerQueries = 0;  // how often it was asked for its printers
    QStringList fileFilters; // the filter of each file dialog, in order
    // The sign of life of long work: "busy" and "idle" as it begins and ends, in order, and the
    // clock's last reading at each repaint it allowed, and how many it allowed, where the thread
    // of work the window's thread waits for can read it.
    QStringList busyLog;
    std::vector<qint64> paintTimes;
    std::atomic<int> paintCount = 0;
    // The waits for work on another thread: the timeout each was given, in order. With
    // scriptedWaitIntervals set, a wait's timeout passes only when the test (on any thread) calls
    // passWaitInterval, never by the time.
    std::vector<std::chrono::milliseconds> waitTimeouts;
    bool scriptedWaitIntervals = false;
    void passWaitInterval();
    bool busy() const { return busy_; }
    QString folder() const { return folder_; }
    // Makes `folder` (ending with "/") the program folder from now on, as if the program had
    // started there: a workstation sharing another's folder.
    void useFolder(const QString &folder)
    {
        folder_ = folder;
        InstallPlatform(this);
    }
    QString file(const QString &name) const { return folder_ + name; }
    // Calls of one kind, the message calls (every box and question), and their texts.
    std::vector<PlatformCall> callsOf(const QString &kind) const;
    std::vector<PlatformCall> messageCalls() const;
    QStringList messages() const;
    void clear()
    {
        calls.clear();
        fileFilters.clear();
        busyLog.clear();
        paintTimes.clear();
        paintCount = 0;
        waitTimeouts.clear();
    }

    void notice(NoticeKind kind, const QString &text) override;
    bool askYesNo(const QString &text) override;
    void plainBox(const QString &text) override;
    void errorBox(const QString &text) override;
    void showModal(QWidget *window) override;
    QString openFileName(QWidget *parent, const QString &caption, const QString &folder,
                         const QString &filter) override;
    QString saveFileName(QWidget *parent, const QString &caption, const QString &proposed,
                         const QString &filter) override;
    bool inputBox(const QString &caption, const QString &prompt, QString &value) override;
    bool printDialog(QPrinter &printer, int pageCount, QWidget *parent, QStringList &systemOptions) override;
    // Both are called on a thread of their own.
    QStringList printerNames() override;
    int submitPrintJob(const PrintJob &job) override;
    void openDocument(const QString &target) override;
    void playSound(const QString &file, const QString &window) override;
    void stopSound() override;
    void beginBusy() override;
    void endBusy() override;
    void paintWhileBusy() override;
    // Sleeps until woken or the timeout has passed (with scriptedWaitIntervals, until the test
    // passes an interval); no event is taken meanwhile.
    bool waitWhileBusy(const std::function<bool()> &done, std::chrono::milliseconds timeout) override;
    void wakeWhileBusy() override;
    QDate today() override { return todayValue; }
    QTime timeOfDay() override { return timeValue; }
    qint64 clockMs() override;
    QString programFolder() override { return folder_; }
    // The test's windows are real: the one with the focus, as the program's platform says.
    QString windowInFront() override;
    void quit() override;
    void endRun() override {}

private:
    // One file dialog: records the call and its filter, and gives the next scripted name.
    QString fileDialog(const char *kind, const QString &caption, const QString &filter);
    // Records one call, with whether long work is running.
    void record(const QString &kind, const QString &text, const QStringList &buttons = {});
    QTemporaryDir dir_;
    QString folder_;
    Platform *previous_ = nullptr;
    bool busy_ = false;
    qint64 lastReading_ = 0;
    std::mutex waitMutex_;
    std::condition_variable woken_;
    int intervalsPassed_ = 0; // given by passWaitInterval, not yet taken by a wait
};

// Waits until the window is active (offscreen windows activate asynchronously).
bool WaitActive(QWidget *w);

// The value of the print system's option `name` of `job` (its name read as the print system reads
// it, in any case); none where the job has none.
std::optional<QByteArray> JobOption(const PrintJob &job, const QByteArray &name);
