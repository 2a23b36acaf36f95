#include "common/ui/QtPlatform.h"
#include "shell/Program.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    return RunProgram(
        argc, argv, [] { return std::make_unique<QtPlatform>(); },
        [](QWidget &login) {
            login.show();
            return QApplication::exec();
        });
}
