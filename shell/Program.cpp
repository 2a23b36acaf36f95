#include "shell/Program.h"

#include "common/Files.h"
#include "common/Platform.h"
#include "common/ui/ProgramApplication.h"
#include "shell/Password.h"
#include "shell/Startup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int RunProgram(int &argc, char **argv, const std::function<std::unique_ptr<Platform>()> &makePlatform,
               const std::function<int(QWidget &login)> &run)
{
    // A write past the file-size limit fails and its command reports it; the program goes on.
    IgnoreFileSizeLimitSignal();
    // Draw in software, so that no graphics hardware is needed; must precede the application object.
    QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
    // A failure that leaves a window's work unguarded ends the run, after its error box.
    ProgramApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavoren"));
    // The run ends only by the rules of the login window and the launcher.
    QApplication::setQuitOnLastWindowClosed(false);

    // Qt's own dialogs speak Italian.
    QTranslator qtbase;
    if (qtbase.load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtbase);

    std::unique_ptr<Platform> platform;
    int rc = 0;
    try {
        platform = makePlatform();
        InstallPlatform(platform.get());
        CreateStartupWindows();
        rc = run(*frmPassword);
    } catch (...) {
        // A failure of the start (memory short as the first windows are made) or of the run that
        // no guard and no event's delivery caught: logged, shown where a box can be, the run ended.
        rc = EndRunByFailure(std::current_exception(), QStringLiteral("the start: "));
    }
    DestroyStartupWindows();
    // The log keeps its place until what the platform's end writes has reached it.
    if (platform)
        platform->endRun();
    InstallPlatform(nullptr);
    return rc;
}
