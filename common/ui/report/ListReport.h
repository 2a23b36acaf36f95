#pragma once
#include "common/LineColumn.h"
#include "common/report/ReportTemplate.h"

#include <QStringList>

#include <functional>
#include <utility>

class QWidget;

// The columns a list printout's lines are made of, which its page check measures. It has no default:
// a ListPrintout or a fill that names none does not compile, and an empty list is a wiring fault
// (CheckListColumns).
class PrintedColumns {
public:
    PrintedColumns(LineColumns columns) : columns_(std::move(columns)) {} // taken as it is given
    PrintedColumns() = delete;                                            // a printout names its columns

    const LineColumns &list() const { return columns_; }

private:
    LineColumns columns_;
};

// The landscape A4 printout of a list ("Riepilogo dati"): the title band, every line of the list
// in one text block that continues over as many pages as it needs, and a closing band with the
// date of printing after the last line.
class ListReportTemplate : public ReportTemplate {
public:
    static constexpr double LineHeightUnits = 12.822;

    ListReportTemplate();

    // Sets the title and the lines (unchanged, in list order): the block is lines x 12.822 units
    // high and its band 10 units more; the closing band reads "Stampa eseguita in data " and
    // today's date. Then prepares the pages, checking the columns the lines are made of
    // (CheckListColumns, reported under the title).
    PreparedReport fill(const QString &title, const QStringList &lines, const PrintedColumns &columns);
};

// What the "Stampa" command of a list prints: the printout's title, its lines, taken as the
// printout is prepared, and the columns they are made of.
struct ListPrintout {
    QString title;
    std::function<QStringList()> lines;
    PrintedColumns columns;
};

// The "Stampa" command of the lists: the printout after the print dialog. Taking the lines and
// laying out their pages is long work (BusyWork), which ends as the dialog opens. It has no guard of
// its own: a failure ends in the error box.
void PrintListReport(const ListPrintout &printout, QWidget *parent);
