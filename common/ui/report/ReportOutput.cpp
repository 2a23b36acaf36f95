#include "common/ui/report/ReportOutput.h"

#include "common/Errors.h"
#include "common/Files.h"
#include "common/ui/ProgramModule.h"
#include "common/ui/report/Printout.h"
#include "common/ui/report/ReportRenderer.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>

namespace {

// Draws the pages into a PDF document in memory.
QByteArray drawPdf(const PreparedReport &report)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(1200);
    writer.setTitle(report.pdfInfo.title);
    writer.setCreator(report.pdfInfo.creator);
    ApplyReportPage(report, writer);
    RenderReport(report, writer);
    return data;
}

// The rewrite of a drawn document by qpdf, with every stream it can decode left uncompressed and
// the Info dictionary set, in the module "tavoren_pdf" beside the program: loaded when the first PDF
// is written, so that qpdf and the libraries it brings stay out of start-up.
using PdfRewrite = void (*)(const QByteArray &drawn, const ReportPdfInfo &info, QByteArray &rewritten);

PdfRewrite pdfRewrite()
{
    return reinterpret_cast<PdfRewrite>(RequireProgramModuleEntry(QStringLiteral("tavoren_pdf"), "TavorenRewritePdf"));
}

// A prepared report as a printout named after the window that prints it: its pages, in their own
// orientation, on the paper chosen in the dialog, scaled down where that is smaller.
Printout reportPrintout(const PreparedReport &report, const QWidget *window)
{
    return {
        .title = PrintJobName(window, report.name),
        .pageCount = int(report.pages.size()),
        .orientation = report.orientation,
        .setUp = [&report](QPrinter &printer) { ApplyReportPage(report, printer); },
        .drawPage =
            [&report](QPainter &painter, const QPrinter &printer, int page) {
                RenderReportPageOnPaper(painter, report.pages[size_t(page - 1)], report.paperSize(),
                                        PaperOnPrinter(printer));
            },
    };
}

} // namespace

bool PrintReport(const PreparedReport &report, QWidget *parent)
{
    return PrintThroughDialog(reportPrintout(report, parent), parent);
}

bool PrintReport(const PreparedReport &report, QPrinter &printer, QWidget *parent)
{
    return PrintThroughDialog(reportPrintout(report, parent), printer, parent);
}

QByteArray ExportReportPdf(const PreparedReport &report)
{
    const PdfRewrite rewrite = pdfRewrite();
    try {
        QByteArray rewritten;
        rewrite(drawPdf(report), report.pdfInfo, rewritten);
        return rewritten;
    } catch (const std::logic_error &) {
        // The program's own fault: the guard reports it as a wiring fault (a WiringFault was
        // reported where it was found).
        throw;
    } catch (const std::exception &e) {
        throw IoError(std::string("cannot make the PDF document: ") + e.what());
    }
}

void ExportReportPdf(const PreparedReport &report, const QString &path)
{
    SaveFileWhole(path, ExportReportPdf(report));
}
