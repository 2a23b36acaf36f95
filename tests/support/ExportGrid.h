#pragma once
// The grid of an export window checked against a test's table of columns.
#include "common/ui/ExcelExport.h"
#include "tests/support/Worksheets.h"

#include <QAbstractItemModel>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <gtest/gtest.h>
#include <string>

// Puts `text` into a cell as the grid's editor does when the user has typed it.
inline void TypeIntoCell(ExcelExportWindow &window, int row, int column, const QString &text)
{
    QAbstractItemModel *model = window.grdRecords->model();
    ASSERT_TRUE(model->setData(model->index(row, column), text, Qt::EditRole));
}

// The grid's columns after "N." are the first `count` of `columns`, in their order (one added, left
// out or moved is named), each with its header, width and editability; each row of the table has
// `column` (its name), `header`, `width` and `readOnly`.
template <typename Column>
void ExpectGridColumns(const ExcelExportWindow &window, const Column *columns, int count)
{
    QStringList names;
    for (const ExportColumn &c : window.definition().columns)
        names << QString::fromLatin1(c.name);
    QStringList expected;
    for (int i = 0; i < count; ++i)
        expected << QString::fromLatin1(columns[i].column);
    ExpectSameNames(names, expected, QStringLiteral("the grid's columns"));

    const QAbstractItemModel *model = window.grdRecords->model();
    for (int i = 0; i < count; ++i) {
        const Column &c = columns[i];
        const int at = window.columnIndex(QString::fromLatin1(c.column));
        if (at < 0)
            continue; // named above
        const std::string column = c.column;
        EXPECT_EQ(model->headerData(at, Qt::Horizontal).toString(), QString::fromUtf8(c.header))
            << "the header of " << column;
        EXPECT_EQ(window.grdRecords->columnWidth(at), c.width) << "the width of " << column;
        EXPECT_EQ(bool(model->flags(model->index(0, at)) & Qt::ItemIsEditable), !c.readOnly)
            << "whether " << column << " takes typing";
    }
}
