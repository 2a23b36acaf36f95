/*
 * Looks for the line among those the window's list shows and double-clicks its row through
 * DoubleClickLine. When the line is missing, builds a failure that names the window and the line
 * sought, then shows the lines there or says there are none.
 */
#include "tests/support/ListClicks.h"

namespace {

// The lines a failure shows; past this many, the rest are counted.
constexpr qsizetype LinesShown = 40;

} // namespace

::testing::AssertionResult DoubleClickListedLine(ListWindow *window, const QString &line)
{
    const QStringList lines = window->lstRecords->lines();
    // indexOf gives the first of equal lines, and -1 when none matches.
    const qsizetype row = lines.indexOf(line);
    if (row >= 0) {
        DoubleClickLine(window, int(row));
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << window->objectName().toStdString() << " lists no line\n  " << ::testing::PrintToString(line);
    if (lines.isEmpty())
        return failure << "\nbut none";
    failure << "\nbut these " << lines.size() << ":";
    for (qsizetype i = 0; i < lines.size() && i < LinesShown; ++i)
        failure << "\n  " << ::testing::PrintToString(lines[i]);
    // Past LinesShown only a count follows: with 45 lines, 40 are shown and then "and 5 more".
    if (lines.size() > LinesShown)
        failure << "\n  and " << lines.size() - LinesShown << " more";
    return failure;
}
