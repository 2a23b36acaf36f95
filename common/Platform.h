#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

#include <chrono>
#include <functional>

class QPrinter;
class QWidget;
struct stat;
struct PrintJob;

enum class NoticeKind { Warning, Error, Information };

// Everything that blocks, leaves the process or reads the outside world goes through here.
// The program installs the Qt implementation; tests install a scripted one.
class Platform {
public:
    virtual ~Platform() = default;

    // Message box with OK and Cancel whose answer is ignored.
    virtual void notice(NoticeKind kind, const QString &text) = 0;
    // Yes/No confirmation; true when the answer is Yes (a box that the end of the run closed, with no
    // answer, gives false).
    virtual bool askYesNo(const QString &text) = 0;
    // Message box with the text and an OK button only.
    virtual void plainBox(const QString &text) = 0;
    // The framework's own error box, for failures of commands that have no guard of their own.
    virtual void errorBox(const QString &text) = 0;

    // Shows a window modally and returns when it has closed.
    virtual void showModal(QWidget *window) = 0;
    // File dialogs: the chosen path, or empty when cancelled.
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &folder,
                                 const QString &filter) = 0;
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &proposed,
                                 const QString &filter) = 0;
    // Input box: false when cancelled; value holds the default on entry and the answer on exit.
    virtual bool inputBox(const QString &caption, const QString &prompt, QString &value) = 0;
    // The print dialog for a document of `pageCount` pages, which are all it lets the user choose
    // from: false when cancelled. What was chosen is in `printer` and, for the print system's own
    // options chosen there (a list of pages, odd or even pages, the printer's settings), in
    // `systemOptions`, name and value in turn; a print to a file has none.
    virtual bool printDialog(QPrinter &printer, int pageCount, QWidget *parent, QStringList &systemOptions) = 0;
    // The print system, which may take long to answer or not answer at all: both are called on a
    // thread of their own while the windows paint (common/PrintSystem.h), never on the window's.
    // The names of the printers it offers; throws IoError with its reason when it cannot be reached.
    virtual QStringList printerNames() = 0;
    // Hands it a job; returns the job's number once it has taken the job, and throws IoError with
    // its reason when it refuses the job or cannot be reached.
    virtual int submitPrintJob(const PrintJob &job) = 0;

    // Opens a document, folder, web or mailto address with the desktop's program; reports nothing.
    virtual void openDocument(const QString &target) = 0;
    // The warning sound, played for the window whose caption is `window`: the line that a sound not
    // played leaves in the log names that window. A stop, or the next sound, ends it.
    virtual void playSound(const QString &file, const QString &window) = 0;
    virtual void stopSound() = 0;

    // Long work on the window's thread: from beginBusy to endBusy the busy cursor shows and the
    // user's clicks and keys are ignored; paintWhileBusy lets the windows repaint meanwhile, the
    // repaints asked for while it runs included.
    virtual void beginBusy() = 0;
    virtual void endBusy() = 0;
    virtual void paintWhileBusy() = 0;
    // The window's thread waiting, during long work, for work on another thread (BackgroundWork):
    // waitWhileBusy sleeps until `done` holds, looked at again after each wakeWhileBusy, or until
    // `timeout` has passed, and says whether `done` holds; the windows repaint meanwhile as soon as
    // they ask to (a window shown or uncovered, a repaint asked for). wakeWhileBusy may be called
    // from any thread.
    virtual bool waitWhileBusy(const std::function<bool()> &done, std::chrono::milliseconds timeout) = 0;
    virtual void wakeWhileBusy() = 0;

    virtual QDate today() = 0;
    virtual QTime timeOfDay() = 0;
    // A steady clock in milliseconds, which paces long work.
    virtual qint64 clockMs() = 0;
    // The folder of the program, ending with "/".
    virtual QString programFolder() = 0;
    // The caption of the window the user is working in (the one with the focus); empty when none.
    virtual QString windowInFront() = 0;
    // Ends the run.
    virtual void quit() = 0;
    // At the end of the run, while the platform is still installed: what it runs beside the windows
    // (the warning sound) ends, so that what that logs reaches the log.
    virtual void endRun() = 0;
};

// The installed platform (the caller keeps ownership). Installing one also gives the log
// (common/Log.h) its time, its window in front and its folder.
Platform &CurrentPlatform();
void InstallPlatform(Platform *p);
// Whether a platform is installed (a tool or a test of the core may run without one).
bool PlatformInstalled();

// Whether the folder whose status is `folder` is the program folder that the run started in: the
// folder of the installed platform, with the device and inode it had when the platform was
// installed. A stick pulled under the program, or another folder put at the same path, is not.
bool IsStartingProgramFolder(const struct stat &folder);

// Shorthands used by the windows.
void ShowNotice(NoticeKind kind, const QString &text);
bool AskYesNo(const QString &text);
void ShowPlainBox(const QString &text);
void ShowErrorBox(const QString &text);
void ShowModal(QWidget *window);
QDate Today();
QTime TimeOfDay();
QString ProgramFolder();
// Program folder + name.
QString ProgramFile(const QString &name);
