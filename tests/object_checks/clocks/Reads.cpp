// Clock reads, some spelled so that a reading of the source text misses them; the check of the built
// objects names each by the symbol the object needs.
#include <QDate>
#include <QDeadlineTimer>
#include <QMutex>
#include <QTime>
#include <QTimer>
#include <QWaitCondition>

#include <sys/times.h>

#include <ctime>

int DayAskedOfAnObject() { return QDate().currentDate().day(); }

int HourAskedOfAnObject()
{
    const QTime t;
    return t.currentTime().hour();
}

qint64 DeadlineFromNow() { return QDeadlineTimer(5000).deadline(); }

long SecondsOfTheCLibrary() { return long(std::time({})); }

int TimeLeftOnATimer(const QTimer &timer) { return timer.remainingTime(); }

long TicksOfTheProcess()
{
    tms spent{};
    return long(::times(&spent));
}

// A wait of at most a time from now: the deadline is made in the library.
bool WaitedAtMost(QWaitCondition &condition, QMutex &mutex) { return condition.wait(&mutex, 100); }
