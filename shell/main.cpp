#include "common/ui/ProgramApplication.h"
#include "common/ui/QtPlatform.h"
#include "common/ui/SoundPlayer.h"
#include "shell/Program.h"

#include <QWidget>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    int rc = 0;
    try {
        rc = RunProgram(
            argc, argv, [] { return std::make_unique<QtPlatform>(); },
            [](QWidget &login) {
                login.show();
                return ProgramApplication::exec();
            });
    } catch (...) {
        // Before the application object or after it: no box can be shown, the log line goes to
        // standard error.
        rc = EndRunByFailure(std::current_exception(), QStringLiteral("the start: "));
    }
    // A sound thread left waiting on an audio server that does not answer holds up the audio
    // library's own end, which the exit runs, until the server's timeout. Everything of the program
    // has ended and its log is written: the process ends without the libraries' ends.
    if (SoundThreadLeftWaiting()) {
        std::fflush(nullptr);
        std::_Exit(rc);
    }
    return rc;
}
