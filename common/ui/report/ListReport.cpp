/*
 * Builds the landscape list printout and prints it. The constructor lays out three bands: a title
 * banner, a master block holding the lines, and a dated closing banner. fill puts a request's
 * values into them, sizes the block to the line count and prepares the pages. PrintListReport
 * prepares the report under BusyWork, hands it to PrintReport, and reports any failure with the
 * print failure message.
 */
#include "common/Messages.h"
#include "common/ui/Look.h"
#include "common/Guard.h"
#include "common/ui/report/ListReport.h"

#include "common/BusyWork.h"
#include "common/Dates.h"
#include "common/Platform.h"
#include "common/report/PageCheck.h"
#include "common/ui/report/ReportOutput.h"

#include <exception>

namespace {

using Look::SlateGrey;

// Shared by the title (9 pt) and closing (8 pt) banners: white Verdana text on slate grey,
// centred.
ReportTextStyle bannerStyle(double pointSize)
{
    ReportTextStyle style;
    style.font = {Look::Verdana().family(), pointSize, true};
    style.color = Qt::white;
    style.fill = SlateGrey;
    style.hAlign = ReportHAlign::Center;
    return style;
}

} // namespace

ListReportTemplate::ListReportTemplate() : ReportTemplate(QStringLiteral("Riepilogo dati"))
{
    orientation = QPageLayout::Landscape;
    margins = QMarginsF(10, 10, 10, 10);

    auto &title =
        addBand(QStringLiteral("ReportTitle"), 8).add<ReportText>(QStringLiteral("txtTitolo"), QRectF(2, 1, 273, 5));
    title.setText(QStringLiteral("Riepilogo"));
    title.style = bannerStyle(9);

    auto &block = addBand(QStringLiteral("MasterData"), 28, true)
                      .add<ReportTextBlock>(QStringLiteral("txtRiepilogo"), QRectF(3, 0, 273, 27));
    block.style.font = {QStringLiteral("Courier New"), 8};
    block.style.color = Qt::black;
    // The pitch comes from the same LineHeightUnits that fill multiplies, so the drawn lines and
    // the block's computed height agree.
    block.linePitch = ReportUnitsToMm(LineHeightUnits);

    auto &closing =
        addBand(QStringLiteral("Footer"), 8).add<ReportText>(QStringLiteral("txtPagina"), QRectF(3, 2, 272, 5));
    closing.style = bannerStyle(8);
}

PreparedReport ListReportTemplate::fill(const QString &title, const QStringList &lines, const PrintedColumns &columns)
{
    // The title may name a record (the animal whose costs are listed).
    find<ReportText>(QStringLiteral("txtTitolo")).setValue(title);
    auto &block = find<ReportTextBlock>(QStringLiteral("txtRiepilogo"));
    block.setLines(lines);
    CheckListColumns(title, block, columns.list());
    // For example, 100 lines make a block 1282.2 units high and a band of 1292.2.
    block.setHeightUnits(double(lines.size()) * LineHeightUnits);
    find<ReportBand>(QStringLiteral("MasterData")).setHeightUnits(block.heightUnits() + 10);
    // The date is written in here: the page model prints its texts literally.
    find<ReportText>(QStringLiteral("txtPagina"))
        .setText(QStringLiteral("Stampa eseguita in data ") + FormatDate(Today()));
    return prepare();
}

void PrintListReport(const ListPrintout &printout, QWidget *parent)
{
    RunReportingErrors(
        [&] {
            // Preparing inside its own scope ends BusyWork before PrintReport opens the print
            // dialog.
            const PreparedReport report = [&] {
                const BusyWork busy;
                return ListReportTemplate().fill(printout.title, printout.lines(), printout.columns);
            }();
            PrintReport(report, parent);
        },
        PrintFailureMessage());
}
