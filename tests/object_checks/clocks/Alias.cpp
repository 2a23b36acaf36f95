// Today's date asked through another name of its class.
#include <QDate>

using Day = QDate;

int MonthOfAnAlias() { return Day::currentDate().month(); }
