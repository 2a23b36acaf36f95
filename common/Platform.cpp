#include "common/Platform.h"

#include "common/Log.h"
#include "common/WiringFault.h"

#include <QDateTime>
#include <QFile>
#include <QString>

#include <sys/stat.h>

namespace {
Platform *current = nullptr;

// The program folder's identity when the platform was installed.
struct {
    bool known = false;
    dev_t device = 0;
    ino_t inode = 0;
} startingFolder;

// The log's view of the installed platform.
class PlatformLogSite : public LogSite {
public:
    QDateTime now() override { return QDateTime(current->today(), current->timeOfDay()); }
    QString windowInFront() override { return current->windowInFront(); }
    QString folder() override { return current->programFolder(); }
    bool isStartingFolder(const struct stat &folder) override { return IsStartingProgramFolder(folder); }
} logSite;

} // namespace

Platform &CurrentPlatform()
{
    // A program that never installed its platform: say so in the log rather than crash on the first
    // dialog, date or file it asks for.
    if (!current)
        FailOnWiringFault(QStringLiteral("no platform installed"));
    return *current;
}

void InstallPlatform(Platform *p)
{
    current = p;
    struct stat st;
    startingFolder.known = p && ::stat(QFile::encodeName(p->programFolder()).constData(), &st) == 0;
    startingFolder.device = startingFolder.known ? st.st_dev : 0;
    startingFolder.inode = startingFolder.known ? st.st_ino : 0;
    InstallLogSite(p ? &logSite : nullptr);
}

bool IsStartingProgramFolder(const struct stat &folder)
{
    return startingFolder.known && folder.st_dev == startingFolder.device && folder.st_ino == startingFolder.inode;
}

bool PlatformInstalled() { return current != nullptr; }

void ShowNotice(NoticeKind kind, const QString &text) { CurrentPlatform().notice(kind, text); }
bool AskYesNo(const QString &text) { return CurrentPlatform().askYesNo(text); }
void ShowPlainBox(const QString &text) { CurrentPlatform().plainBox(text); }
void ShowErrorBox(const QString &text) { CurrentPlatform().errorBox(text); }
void ShowModal(QWidget *window) { CurrentPlatform().showModal(window); }
QDate Today() { return CurrentPlatform().today(); }
QTime TimeOfDay() { return CurrentPlatform().timeOfDay(); }
QString ProgramFolder() { return CurrentPlatform().programFolder(); }
QString ProgramFile(const QString &name) { return CurrentPlatform().programFolder() + name; }
