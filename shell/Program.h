#pragma once
#include <functional>
#include <memory>

class Platform;
class QWidget;

// The program's run, as its main starts it and the start-up benchmark times it: the process
// settings that must come before the application object, the application object, Qt's own dialogs
// in Italian, the platform that `makePlatform` makes, installed, then the registrations and the
// login window, the main window (CreateStartupWindows). `run` shows the login window and runs the
// program (the event loop, ProgramApplication::exec, for the program itself); once it returns,
// every window is destroyed, the platform ends what it runs beside them (endRun) and is uninstalled,
// and the result is returned. A failure that the start or `run` lets out (memory short as the first
// windows are made) ends the run as one outside every guard does: logged once, the error box shown,
// and UnguardedFailureExitCode returned (EndRunByFailure, common/ui/ProgramApplication.h).
int RunProgram(int &argc, char **argv, const std::function<std::unique_ptr<Platform>()> &makePlatform,
               const std::function<int(QWidget &login)> &run);
