// The second bare program of the start-up benchmark: the window of `bare_window` with one label
// painted, so that the fonts are loaded as in every window with text; linked to Qt Widgets alone.
#include "bench/StartupReady.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(480, 460);
    QLabel label(QStringLiteral("Password"), &window);
    label.move(20, 20);
    ShowUntilExposed(&window);
    SayReady();
    return 0;
}
