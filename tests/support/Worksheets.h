#pragma once
// Exported worksheets read back and compared by their columns' titles, so that a failure names the
// column and shows both cells; and lists of names compared so that a failure names what was added,
// left out or moved.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// An exported worksheet read back, decoded from Windows-1252: what stands before its first row and
// after its last, its header row's titles and every row's cells whole ("<td ...>text</td>").
struct Worksheet {
    QString before;
    QString after;
    // The header row's texts, a title repeated numbered from its second column on ("Città (2)").
    QStringList titles;
    // Every row's cells, header row first.
    QList<QStringList> rows;

    // The number of rows under the header.
    int bodyRows() const { return rows.isEmpty() ? 0 : int(rows.size()) - 1; }
    // The text of body row `row` (1 is the first under the header) in the column titled `title`,
    // as written (escaped); a failure naming the row or the column where there is none.
    QString text(int row, const QString &title) const;
};

Worksheet ReadWorksheet(const QByteArray &file);

// Compares a written worksheet with the expected one: what stands before and after the table, the
// columns by their titles (one added, left out or moved is named), each header cell and each body
// cell by its row and its column's title, showing both cells; and, where all of these agree, the
// bytes between them.
void ExpectSameWorksheet(const QByteArray &written, const QByteArray &expected);

// Compares two lists of names in order, failing with each name that `actual` adds or lacks, or,
// where both hold the same names, with both orders; `what` says what the names are.
void ExpectSameNames(const QStringList &actual, const QStringList &expected, const QString &what);
