// A clock read that the fixture's table allows, which the check passes; the table's other row names
// this object with a clock it does not read, which the check names as a row to take out.
#include <QElapsedTimer>

qint64 StartOfTheWork()
{
    QElapsedTimer timer;
    timer.start();
    return timer.msecsSinceReference();
}
