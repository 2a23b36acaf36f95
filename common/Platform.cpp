#include "common/Platform.h"

#include "common/Guard.h"

#include <QString>

namespace {
Platform *current = nullptr;
}

Platform &CurrentPlatform()
{
    // A program that never installed its platform: say so in the log rather than crash on the first
    // dialog, date or file it asks for.
    if (!current)
        FailOnWiringFault(QStringLiteral("no platform installed"));
    return *current;
}

void InstallPlatform(Platform *p) { current = p; }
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
