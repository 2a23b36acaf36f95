#include "common/ui/QtPlatform.h"

#include "common/Errors.h"
#include "common/Messages.h"
#include "common/PrintSystem.h"
#include "common/SystemCalls.h"
#include "common/ui/ProgramModule.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCursor>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QInputDialog>
#include <QFontMetrics>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageRanges>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QRadioButton>
#include <QSocketNotifier>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <memory>
#include <sys/timerfd.h>

namespace {

QWidget *activeParent() { return QApplication::activeWindow(); }

// Quits a local event loop when the watched window is hidden or closed.
class ModalWatcher : public QObject {
public:
    ModalWatcher(QWidget *w, QEventLoop *loop) : loop(loop) { w->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Hide || e->type() == QEvent::Close)
            loop->quit();
        return false;
    }

private:
    QEventLoop *loop;
};

} // namespace

bool IsUserInput(const QEvent *e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    case QEvent::Close:
        // The window system's close button; a window the program closes itself still closes.
        return e->spontaneous();
    default:
        return false;
    }
}

bool InputHold::eventFilter(QObject *, QEvent *e) { return IsUserInput(e); }

// Lifts the busy state for as long as a dialog is open, and puts it back.
class QtPlatform::DialogDuringWork {
public:
    explicit DialogDuringWork(QtPlatform &p) : platform_(p), lifted_(p.busy_)
    {
        if (lifted_)
            platform_.holdInput(false);
    }
    ~DialogDuringWork()
    {
        if (lifted_)
            platform_.holdInput(true);
    }
    DialogDuringWork(const DialogDuringWork &) = delete;
    DialogDuringWork &operator=(const DialogDuringWork &) = delete;

private:
    QtPlatform &platform_;
    bool lifted_;
};

void LoadWaitCursor()
{
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    // Shown on a window that is made but never shown; the window system keeps the cursor for the
    // windows that show it later.
    QWindow window;
    window.create();
    window.setCursor(Qt::WaitCursor);
}

QtPlatform::QtPlatform(SoundOutputLoader loadSound) : sound_(std::make_unique<SoundPlayer>(std::move(loadSound))) {}

// Where the run did not end it (a test's platform), the sound ends while the platform is whole.
QtPlatform::~QtPlatform() { sound_->end(); }

void QtPlatform::holdInput(bool on)
{
    if (on) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        qApp->installEventFilter(&hold_);
    } else {
        qApp->removeEventFilter(&hold_);
        QApplication::restoreOverrideCursor();
    }
}

// Window-system events other than input (uncovered and resized windows) and the repaints the
// program asked for; no timer or socket runs, and input waits for the end of the work.
constexpr QEventLoop::ProcessEventsFlags PaintOnly =
    QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers;
// Every event but timers and sockets: what the window system queued, input included, and the
// events the program posted.
constexpr QEventLoop::ProcessEventsFlags AllButTimersAndSockets =
    QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers;

void QtPlatform::beginBusy()
{
    busy_ = true;
    holdInput(true);
}

void QtPlatform::endBusy()
{
    // The clicks, keys and close requests made during the work may still wait: in the window
    // system's queue, or in the event dispatcher, which keeps input back while the windows repaint
    // and may take it up only at a later wake-up or in a later pass. They are all taken now, while
    // the hold is on and drops them: ignored, never carried out on what the windows show next.
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    if (dispatcher) {
        dispatcher->wakeUp();
        // Until a pass finds nothing more; a user who keeps moving the mouse does not keep it going.
        for (int pass = 0; pass < MaxDrainPasses && dispatcher->processEvents(AllButTimersAndSockets); ++pass) {
        }
    }
    holdInput(false);
    busy_ = false;
}

namespace {

// One pass of repaints during long work, `flags` added to PaintOnly.
void paintPass(QEventLoop::ProcessEventsFlags flags)
{
    QCoreApplication::processEvents(PaintOnly | flags);
    // A repaint asked for while the pass took its events (a window deactivated, a queued signal
    // handled) is posted during the pass, which delivers each posted event once: left alone it
    // would wait for the next pass, a whole interval later. The layouts redone and the repaints
    // asked for are delivered now; nothing else is, and the input still waits to be dropped.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

// Wakes the window's thread from the event dispatcher's sleep once `timeout` has passed, without the
// program's timers, which wait for the end of the work: a timer of the system, watched as a socket.
// Where none is to be had, it never passes.
class WaitTimer {
public:
    explicit WaitTimer(std::chrono::milliseconds timeout)
        : fd_(::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC))
    {
        if (!fd_.valid())
            return;
        // A zero time would disarm the timer: a nanosecond passes at once.
        const auto ns = std::max<qint64>(std::chrono::nanoseconds(timeout).count(), 1);
        itimerspec when{};
        when.it_value.tv_sec = time_t(ns / 1000000000);
        when.it_value.tv_nsec = long(ns % 1000000000);
        if (::timerfd_settime(fd_.get(), 0, &when, nullptr) != 0)
            return;
        notifier_ = std::make_unique<QSocketNotifier>(fd_.get(), QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] {
            passed_ = true;
            notifier_->setEnabled(false);
        });
    }
    bool passed() const { return passed_; }

private:
    Descriptor fd_;
    std::unique_ptr<QSocketNotifier> notifier_; // goes before the descriptor it watches
    bool passed_ = false;
};

// What wakes a wait and what it takes: the window system's events other than input, the events
// the program posted, the wake-ups and the wait's own timer. Socket notifiers are not excluded, so
// that the timer wakes the wait with either of Qt's event dispatchers on this system: the usual
// one, over GLib, runs them whatever the flags say.
constexpr QEventLoop::ProcessEventsFlags WaitOnly = QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers;

} // namespace

void QtPlatform::paintWhileBusy() { paintPass({}); }

bool QtPlatform::waitWhileBusy(const std::function<bool()> &done, std::chrono::milliseconds timeout)
{
    const WaitTimer timer(timeout);
    // Each pass sleeps until the window system or the program posts an event, a wake-up comes or
    // the timer passes; input wakes it too, and waits in the window system's queue to be dropped at
    // the end. A pass only takes events, with no delivery of the posted ones filtered by type as
    // paintPass adds: that would pass over a deferred delete that only the end of a window's own
    // loop may deliver (a window just shown modally), tell the dispatcher that events still wait,
    // and the next pass would not sleep, nor any after it. A repaint asked for during a pass is
    // posted, and the next pass takes it at once.
    while (!done() && !timer.passed())
        QCoreApplication::processEvents(WaitOnly | QEventLoop::WaitForMoreEvents);
    return done();
}

void QtPlatform::wakeWhileBusy()
{
    if (QAbstractEventDispatcher *dispatcher = QCoreApplication::eventDispatcher())
        dispatcher->wakeUp();
}

qint64 QtPlatform::clockMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void QtPlatform::notice(NoticeKind kind, const QString &text)
{
    DialogDuringWork lifted(*this);
    QMessageBox::Icon icon = kind == NoticeKind::Warning ? QMessageBox::Warning
                             : kind == NoticeKind::Error ? QMessageBox::Critical
                                                         : QMessageBox::Information;
    QMessageBox box(icon, QString(), text, QMessageBox::Ok | QMessageBox::Cancel, activeParent());
    box.exec();
}

bool QtPlatform::askYesNo(const QString &text)
{
    DialogDuringWork lifted(*this);
    QMessageBox box(QMessageBox::Question, QString(), text, QMessageBox::Yes | QMessageBox::No, activeParent());
    // The box's Escape and close button answer No; a box that the end of the run closed has no
    // answer, and no answer is no Yes.
    return box.exec() == QMessageBox::Yes;
}

void QtPlatform::plainBox(const QString &text)
{
    DialogDuringWork lifted(*this);
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), text, QMessageBox::Ok, activeParent());
    box.exec();
}

void QtPlatform::errorBox(const QString &text)
{
    DialogDuringWork lifted(*this);
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), text, QMessageBox::Ok, activeParent());
    box.exec();
}

void QtPlatform::showModal(QWidget *window)
{
    DialogDuringWork lifted(*this);
    if (auto *dialog = qobject_cast<QDialog *>(window)) {
        dialog->exec();
        return;
    }
    QEventLoop loop;
    ModalWatcher watcher(window, &loop);
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    loop.exec();
}

QString QtPlatform::openFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter)
{
    DialogDuringWork lifted(*this);
    QFileDialog dialog(parent, caption, folder);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(filter);
    // "*.*" means every file on Windows; here it would hide the names without a dot. The filter
    // keeps its text while the list matches every name.
    const auto matchEveryName = [&dialog](const QString &selected) {
        if (!selected.contains(QStringLiteral("*.*")))
            return;
        if (auto *files = dialog.findChild<QFileSystemModel *>())
            files->setNameFilters({QStringLiteral("*")});
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, matchEveryName);
    matchEveryName(dialog.selectedNameFilter());
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

QString QtPlatform::saveFileName(QWidget *parent, const QString &caption, const QString &proposed,
                                 const QString &filter)
{
    DialogDuringWork lifted(*this);
    return QFileDialog::getSaveFileName(parent, caption, proposed, filter);
}

int CaptionWidth(const QString &caption)
{
    // Title bars letter the caption in bold; the icon and three buttons take about 120 pixels.
    QFont title = QApplication::font();
    title.setBold(true);
    return QFontMetrics(title).horizontalAdvance(caption) + 120;
}

QInputDialog *MakeInputBox(QWidget *parent, const QString &caption, const QString &prompt, const QString &value)
{
    auto *box = new QInputDialog(parent);
    box->setWindowTitle(caption);
    box->setLabelText(prompt);
    box->setTextValue(value);
    // The dialog's layout sets its least size from its controls: the edit carries the width.
    const QMargins margins = box->layout() ? box->layout()->contentsMargins() : QMargins();
    if (auto *edit = box->findChild<QLineEdit *>())
        edit->setMinimumWidth(CaptionWidth(caption) - margins.left() - margins.right());
    return box;
}

bool QtPlatform::inputBox(const QString &caption, const QString &prompt, QString &value)
{
    DialogDuringWork lifted(*this);
    std::unique_ptr<QInputDialog> box(MakeInputBox(activeParent(), caption, prompt, value));
    if (box->exec() != QDialog::Accepted)
        return false;
    value = box->textValue();
    return true;
}

QValidator::State PageListValidator::validate(QString &input, int &) const
{
    State state = Acceptable;
    for (const QString &item : input.split(u',')) {
        const QStringList ends = item.split(u'-');
        if (ends.size() > 2)
            return Invalid;
        for (const QString &end : ends) {
            const QString number = end.trimmed();
            if (number.isEmpty()) {
                state = Intermediate;
                continue;
            }
            bool ok = false;
            const int page = number.toInt(&ok);
            if (!ok || page > pageCount_)
                return Invalid;
            if (page < 1)
                state = Intermediate;
        }
    }
    return state;
}

namespace {

// Qt's print dialog, kept open with a warning while its list of pages, in use, names no page of the
// document (left empty, or half typed: "2-"): Qt would hand the print system a range of no pages,
// which it refuses as though the printer were at fault.
class PageCheckingPrintDialog : public QPrintDialog {
public:
    PageCheckingPrintDialog(QPrinter *printer, QWidget *parent, Platform &platform, int pageCount)
        : QPrintDialog(printer, parent), platform_(platform), pageCount_(pageCount)
    {
    }

    void accept() override
    {
        auto *chosen = findChild<QRadioButton *>(QStringLiteral("pagesRadioButton"));
        auto *list = findChild<QLineEdit *>(QStringLiteral("pagesLineEdit"));
        if (chosen && list && chosen->isEnabled() && chosen->isChecked() && !namesPages(list->text())) {
            platform_.notice(NoticeKind::Warning, PageListMessage());
            list->setFocus(Qt::OtherFocusReason);
            list->selectAll();
            return;
        }
        QPrintDialog::accept();
    }

private:
    // Read as Qt reads it for the print system.
    bool namesPages(const QString &text) const
    {
        const QPageRanges pages = QPageRanges::fromString(text);
        return !pages.isEmpty() && pages.firstPage() >= 1 && pages.lastPage() <= pageCount_;
    }

    Platform &platform_;
    int pageCount_;
};

} // namespace

bool QtPlatform::printDialog(QPrinter &printer, int pageCount, QWidget *parent, QStringList &systemOptions)
{
    DialogDuringWork lifted(*this);
    const int last = qMax(1, pageCount);
    PageCheckingPrintDialog dialog(&printer, parent, *this, last);
    // Only the document's pages can be chosen: in the range's two boxes, and in the list of pages.
    dialog.setMinMax(1, last);
    dialog.setFromTo(1, last);
    if (auto *pages = dialog.findChild<QLineEdit *>(QStringLiteral("pagesLineEdit")))
        pages->setValidator(new PageListValidator(last, pages));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Qt's dialog leaves the print system's options with the printer's print system support, under
    // its key (a printer that prints to a file has none).
    constexpr auto PrintSystemOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);
    systemOptions = printer.printEngine()->property(PrintSystemOptionsKey).toStringList();
    return true;
}

namespace {

// The module beside the program that speaks to the print system, loaded at the first print.
const QString PrintModule = QStringLiteral("tavoren_print");

} // namespace

QStringList QtPlatform::printerNames()
{
    using ListPrinters = bool (*)(QStringList & names, QString & reason);
    const auto list = reinterpret_cast<ListPrinters>(RequireProgramModuleEntry(PrintModule, "TavorenListPrinters"));
    QStringList names;
    QString reason;
    if (!list(names, reason))
        throw IoError("the print system cannot be reached: " + reason.toStdString());
    return names;
}

int QtPlatform::submitPrintJob(const PrintJob &job)
{
    using SubmitJob = int (*)(const PrintJob &job, QString &reason);
    const auto submit = reinterpret_cast<SubmitJob>(RequireProgramModuleEntry(PrintModule, "TavorenSubmitPrintJob"));
    QString reason;
    const int number = submit(job, reason);
    if (number <= 0)
        throw IoError("the print system did not take the job \"" + job.title.toStdString() + "\" for the printer \"" +
                      job.printer.toStdString() + "\": " + reason.toStdString());
    return number;
}

void QtPlatform::openDocument(const QString &target)
{
    QString t = target;
    if (t.size() >= 2 && t.startsWith('"') && t.endsWith('"'))
        t = t.mid(1, t.size() - 2);
    QUrl url;
    if (t.startsWith("mailto:", Qt::CaseInsensitive) || t.contains("://"))
        url = QUrl(t, QUrl::TolerantMode);
    else
        url = QUrl::fromLocalFile(t);
    QDesktopServices::openUrl(url);
}

std::unique_ptr<SoundOutput> LoadSoundModule(QString &why)
{
    const auto make = reinterpret_cast<MakeSoundOutputEntry>(
        ProgramModuleEntry(QStringLiteral("tavoren_sound"), "TavorenMakeSoundOutput", &why));
    if (!make) {
        why = QStringLiteral("cannot load the sound module: ") + why;
        return nullptr;
    }
    return std::unique_ptr<SoundOutput>(make());
}

void QtPlatform::playSound(const QString &file, const QString &window) { sound_->play(file, window); }

void QtPlatform::stopSound() { sound_->stop(); }

QDate QtPlatform::today() { return QDate::currentDate(); }
QTime QtPlatform::timeOfDay() { return QTime::currentTime(); }

QString QtPlatform::programFolder()
{
    QString dir = QCoreApplication::applicationDirPath();
    return dir.endsWith('/') ? dir : dir + '/';
}

QString FocusWindowCaption()
{
    const QWindow *window = QGuiApplication::focusWindow();
    return window ? window->title() : QString();
}

QString QtPlatform::windowInFront() { return FocusWindowCaption(); }

void QtPlatform::quit() { QCoreApplication::quit(); }

void QtPlatform::endRun() { sound_->end(); }
