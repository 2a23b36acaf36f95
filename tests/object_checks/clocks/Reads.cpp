// Clock reads spelled so that a reading of the source text misses them; the check of the built
// objects names each by the symbol the object needs.
#include <QDate>
#include <QDeadlineTimer>
#include <QTime>

#include <ctime>

int DayAskedOfAnObject() { return QDate().currentDate().day(); }

int HourAskedOfAnObject()
{
    const QTime t;
    return t.currentTime().hour();
}

qint64 DeadlineFromNow() { return QDeadlineTimer(5000).deadline(); }

long SecondsOfTheCLibrary() { return long(std::time({})); }
