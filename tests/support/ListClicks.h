#pragma once
// A double-click on one line of a list window's list, as the user gives it.
#include "common/ui/LineList.h"
#include "common/ui/ListWindow.h"

#include <QString>
#include <QTest>
#include <gtest/gtest.h>

inline void DoubleClickLine(ListWindow *window, int row)
{
    LineListView *list = window->lstRecords;
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(row, 0)).center());
}

// Double-clicks the line that reads `line`, wherever the list shows it (a sorted list may show a
// record anywhere). A list without that line fails the check with the line looked for and the lines
// there are, and nothing is clicked: `ASSERT_TRUE(DoubleClickListedLine(window, XListLine(record)))`.
::testing::AssertionResult DoubleClickListedLine(ListWindow *window, const QString &line);
