#include "common/Files.h"
#include "common/ui/ProgramApplication.h"
#include "common/ui/ProgramFocus.h"
#include "shell/Startup.h"
#include "tests/support/WiringFaults.h"

#include <QApplication>
#include <gtest/gtest.h>

// Every test program runs a QApplication on the offscreen platform.
int main(int argc, char **argv)
{
    // As in the program: a write past the file-size limit fails instead of ending the process.
    IgnoreFileSizeLimitSignal();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // As in the program: a failure that leaves a window's work unguarded is logged and shown, and ends
    // the loop of ProgramApplication::exec, which only the tests of the application object run.
    ProgramApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // As in the program: an edit given the focus by the program has its text selected, as by Tab.
    SelectTextOnProgramFocus();
    // A wiring fault fails the test that meets it, in every build: the program's own stop on one is
    // compiled out of the builds with NDEBUG.
    ExpectNoWiringFaults();
    // A failure that an event handler lets out fails the test that meets it, unless the test
    // provokes it and watches for it itself.
    SetUnguardedFailureWatch([](const QString &what) {
        ADD_FAILURE() << "a failure left a window's work outside any guard: " << what.toStdString();
    });
    // The pickers reach every window through its global, as in the program; a test that makes its
    // own window sets the global to it.
    RegisterWindowTargets();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
