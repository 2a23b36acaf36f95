#pragma once
#include "common/Platform.h"
#include "common/ui/SoundPlayer.h"

#include <QObject>
#include <QValidator>

class QEvent;

// Whether `e` is the user's input: a click, a key, the wheel, a drag, an input method's text, or
// the window system's request to close a window.
bool IsUserInput(const QEvent *e);

// Holds off the user's input (IsUserInput) while long work runs on the window's thread.
class InputHold : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *e) override;
};

class QInputDialog;
class QWidget;

// The input box of the running program: the prompt, the edit with `value`, OK and Annulla, wide
// enough for a window manager to show its whole caption in the title bar.
QInputDialog *MakeInputBox(QWidget *parent, const QString &caption, const QString &prompt, const QString &value);
// The width a dialog needs for its caption to stand whole in a title bar, beside the window's icon
// and its buttons.
int CaptionWidth(const QString &caption);

// What a list of pages typed in the print dialog may hold ("1-3,5"): pages of a document of
// `pageCount` pages only. A number past the last page cannot be typed; one still being typed, or a
// list that ends in "-" or ",", is allowed while it is typed: the dialog refuses, with a warning,
// to be accepted with a list that names no page.
class PageListValidator : public QValidator {
public:
    PageListValidator(int pageCount, QObject *parent) : QValidator(parent), pageCount_(pageCount) {}
    State validate(QString &input, int &position) const override;

private:
    int pageCount_;
};

// Loads the busy cursor, once: the window system reads its pictures from the cursor theme the first
// time a window shows it, which would otherwise add to the first long work.
void LoadWaitCursor();

// The caption of the window that has the focus; empty when none.
QString FocusWindowCaption();

// The warning sound's output from the sound module beside the program, "tavoren_sound.so".
std::unique_ptr<SoundOutput> LoadSoundModule(QString &why);

// The platform of the running program: Qt's message boxes, dialogs and desktop services.
class QtPlatform : public Platform {
public:
    // `loadSound` makes the warning sound's output at its first sound, on the sound's own thread.
    explicit QtPlatform(SoundOutputLoader loadSound = LoadSoundModule);
    ~QtPlatform() override;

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
    QStringList printerNames() override;
    int submitPrintJob(const PrintJob &job) override;
    void openDocument(const QString &target) override;
    void playSound(const QString &file, const QString &window) override;
    void stopSound() override;
    void beginBusy() override;
    void endBusy() override;
    void paintWhileBusy() override;
    bool waitWhileBusy(const std::function<bool()> &done, std::chrono::milliseconds timeout) override;
    void wakeWhileBusy() override;
    QDate today() override;
    QTime timeOfDay() override;
    qint64 clockMs() override;
    QString programFolder() override;
    QString windowInFront() override;
    void quit() override;
    void endRun() override;

private:
    // A dialog shown during long work lifts the busy state while it is open.
    class DialogDuringWork;
    void holdInput(bool on);

    // The most passes of the event loop that the end of long work takes to drop the input that
    // came meanwhile.
    static constexpr int MaxDrainPasses = 16;

    InputHold hold_;
    bool busy_ = false;
    std::unique_ptr<SoundPlayer> sound_;
};
