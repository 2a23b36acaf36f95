#pragma once
// One export window run as a test case: opened over the test's own program folder, exported with
// Yes to "export now?" and No to "open the file?", and the rows an archive without records gives.
#include "common/ui/ExcelExport.h"
#include "common/ui/Widgets.h"
#include "tests/support/ExcelFiles.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ScriptedPlatform.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QTest>
#include <algorithm>
#include <iterator>
#include <map>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

// A column of an export window after "N.": its name, the record field it shows, its grid header,
// width and editability, and the header cell it becomes in the file.
struct ExportedColumn {
    const char *column;
    const char *field;
    const char *header;
    int width;
    bool readOnly;
    const char *exportTitle;
    int exportWidth;
};

// Clicks Export on `window`, answering Yes to write and No to open, and gives the bytes of `file` in
// the program folder.
inline QByteArray ExportNow(ScriptedPlatform &sp, ExcelExportWindow &window, const QString &file)
{
    sp.yesNoAnswers = {true, false};
    QTest::mouseClick(window.cmdEsporta, Qt::LeftButton);
    return readBytes(sp.file(file));
}

// A body row's cells over `columns`, in their order: the cell given in `cells` for each column named
// there ("colNome"), `otherwise(column)` for the others. A name in `cells` that no column has fails
// the test, naming it.
template <typename Columns, typename Otherwise>
QByteArrayList RowCells(const Columns &columns, const std::map<QByteArray, QByteArray> &cells, Otherwise otherwise)
{
    QByteArrayList row;
    for (const auto &c : columns)
        row << (cells.count(c.column) ? cells.at(c.column) : QByteArray(otherwise(c)));
    for (const auto &[name, cell] : cells)
        if (std::none_of(std::begin(columns), std::end(columns), [&](const auto &c) { return name == c.column; }))
            ADD_FAILURE() << "no column " << name.toStdString() << " for the cell " << cell.toStdString();
    return row;
}

// The same with an empty cell for the columns not named in `cells`.
template <typename Columns>
QByteArrayList RowCells(const Columns &columns, const std::map<QByteArray, QByteArray> &cells)
{
    return RowCells(columns, cells, [](const auto &) { return QByteArray(); });
}

// The ten empty rows of `columns` cells that an archive without records shows, as exported.
inline QByteArray EmptyExportRows(int columns)
{
    QByteArray rows;
    for (int r = 0; r < 10; ++r)
        rows += ExcelBodyRow(QByteArrayList(columns));
    return rows;
}

// A test of the export window Window: open(arguments) builds and shows it, exportNow(file) exports it.
template <typename Window>
class ExportCaseTest : public ::testing::Test {
protected:
    template <typename... Args>
    void open(Args &&...args)
    {
        window = std::make_unique<Window>(std::forward<Args>(args)...);
        window->show();
        ASSERT_TRUE(WaitActive(window.get()));
    }
    QByteArray exportNow(const QString &file) { return ExportNow(sp, *window, file); }

    ScriptedPlatform sp;
    std::unique_ptr<Window> window;
};
