/*
 * Reads an exported worksheet back from its Windows-1252 bytes and compares it with an expected
 * one. ReadWorksheet splits the decoded text on "<tr>"/"</tr>" and "<td"/"</td>" into the text
 * before the table, whole cells row by row, and the text after it. It then takes column titles
 * from the first row, so that Worksheet::text and ExpectSameWorksheet find cells by title rather
 * than by position. Mismatches are reported through ADD_FAILURE or EXPECT_EQ, so one comparison
 * reports every difference it finds.
 */
#include "tests/support/Worksheets.h"

#include "common/Cp1252.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// The text of a whole cell, between its opening tag and "</td>".
QString cellText(const QString &cell)
{
    // A cell with no '>' gives -1 + 1 = 0, so its text is taken from the start.
    const qsizetype open = cell.indexOf(u'>') + 1;
    return cell.mid(open, cell.lastIndexOf(QLatin1String("</td>")) - open);
}

// The titles of a header row's cells, a repeated one numbered from its second column on.
QStringList titlesOf(const QStringList &header)
{
    QStringList titles;
    std::map<QString, int> seen;
    for (const QString &cell : header) {
        const QString title = cellText(cell);
        // Counts each title as it is met: two cells "Città" become "Città" and "Città (2)".
        const int n = ++seen[title];
        titles << (n == 1 ? title : QStringLiteral("%1 (%2)").arg(title).arg(n));
    }
    return titles;
}

std::string quoted(const QString &s) { return '"' + s.toStdString() + '"'; }

} // namespace

QString Worksheet::text(int row, const QString &title) const
{
    const qsizetype column = titles.indexOf(title);
    if (column < 0) {
        ADD_FAILURE() << "the worksheet has no column " << quoted(title);
        return QStringLiteral("<no column %1>").arg(title);
    }
    // Row 0 is the header, so it is rejected like a missing row. A body row with fewer cells than
    // the header is also rejected.
    if (row < 1 || row >= rows.size() || column >= rows[row].size()) {
        ADD_FAILURE() << "the worksheet has no row " << row << " in column " << quoted(title);
        return QStringLiteral("<no row %1>").arg(row);
    }
    return cellText(rows[row][column]);
}

Worksheet ReadWorksheet(const QByteArray &file)
{
    // The whole file is decoded before searching, so every index below counts characters, not
    // bytes.
    const QString s = FromCp1252(file);
    Worksheet sheet;
    qsizetype at = s.indexOf(QLatin1String("<tr>"));
    if (at < 0) {
        sheet.before = s;
        return sheet;
    }
    sheet.before = s.left(at);
    qsizetype end = at;
    // The loop goes on only while the next "<tr>" starts exactly where the last "</tr>" ended.
    // Text between two rows, even a newline, ends the table and is kept in `after`. A "<tr>" with
    // no "</tr>" is also left in `after`.
    while (at >= 0 && at == end) {
        const qsizetype close = s.indexOf(QLatin1String("</tr>"), at);
        if (close < 0)
            break;
        const QString tr = s.mid(at + 4, close - at - 4);
        QStringList cells;
        for (qsizetype td = tr.indexOf(QLatin1String("<td")); td >= 0;) {
            const qsizetype next = tr.indexOf(QLatin1String("</td>"), td);
            // A cell with no closing "</td>" runs to the end of its row.
            const qsizetype stop = next < 0 ? tr.size() : next + 5;
            cells << tr.mid(td, stop - td);
            td = tr.indexOf(QLatin1String("<td"), stop);
        }
        sheet.rows << cells;
        // The 5 steps past "</tr>", which sets where the next row must begin.
        end = close + 5;
        at = s.indexOf(QLatin1String("<tr>"), end);
    }
    sheet.after = s.mid(end);
    if (!sheet.rows.isEmpty())
        sheet.titles = titlesOf(sheet.rows.first());
    return sheet;
}

void ExpectSameNames(const QStringList &actual, const QStringList &expected, const QString &what)
{
    bool sameNames = true;
    for (qsizetype i = 0; i < actual.size(); ++i) {
        if (!expected.contains(actual[i])) {
            sameNames = false;
            // The name before an unexpected one locates it in `actual`.
            ADD_FAILURE() << what.toStdString() << ": " << quoted(actual[i]) << " is there and not expected"
                          << (i > 0 ? " (after " + quoted(actual[i - 1]) + ")" : std::string(" (first)"));
        }
    }
    for (const QString &name : expected) {
        if (!actual.contains(name)) {
            sameNames = false;
            ADD_FAILURE() << what.toStdString() << ": " << quoted(name) << " is expected and not there";
        }
    }
    // Order is checked only when both lists hold the same names, so a moved name is not also
    // reported as added or missing.
    if (sameNames) {
        EXPECT_EQ(actual, expected) << what.toStdString() << " in another order";
    }
}

void ExpectSameWorksheet(const QByteArray &written, const QByteArray &expected)
{
    const Worksheet file = ReadWorksheet(written);
    const Worksheet want = ReadWorksheet(expected);
    EXPECT_EQ(file.before, want.before) << "the worksheet's opening, up to its first row";
    // Only emptiness is compared here, so that the title comparison can run. Row counts are
    // compared by bodyRows below.
    if (file.rows.isEmpty() != want.rows.isEmpty()) {
        ADD_FAILURE() << "the worksheet has " << file.rows.size() << " rows, expected " << want.rows.size();
        return;
    }
    ExpectSameNames(file.titles, want.titles, QStringLiteral("the worksheet's columns"));
    EXPECT_EQ(file.bodyRows(), want.bodyRows()) << "the rows under the worksheet's header";
    for (qsizetype row = 0; row < file.rows.size() && row < want.rows.size(); ++row) {
        for (qsizetype column = 0; column < want.titles.size(); ++column) {
            // Cells are paired through the expected column's title, so a moved column still
            // compares the matching cells.
            const qsizetype at = file.titles.indexOf(want.titles[column]);
            if (at < 0)
                continue; // named above
            const QString missing = QStringLiteral("<no cell>");
            const QString &got = at < file.rows[row].size() ? file.rows[row][at] : missing;
            const QString &wanted = column < want.rows[row].size() ? want.rows[row][column] : missing;
            EXPECT_EQ(got, wanted) << (row == 0 ? std::string("header") : "row " + std::to_string(row)) << ", column "
                                   << quoted(want.titles[column]);
        }
    }
    EXPECT_EQ(file.after, want.after) << "what follows the worksheet's last row";
    // What the reading passes over: the bytes between the cells and the rows.
    if (file.before == want.before && file.rows == want.rows && file.after == want.after && written != expected) {
        qsizetype at = 0;
        while (at < written.size() && at < expected.size() && written[at] == expected[at])
            ++at;
        ADD_FAILURE() << "the worksheet differs between its cells from byte " << at << ": written "
                      << quoted(FromCp1252(written.mid(at, 60))) << ", expected "
                      << quoted(FromCp1252(expected.mid(at, 60)));
    }
}
