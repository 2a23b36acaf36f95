#include "common/ui/report/ReportOutput.h"

#include "common/Errors.h"
#include "common/Files.h"
#include "common/Platform.h"
#include "common/ui/ProgramModule.h"
#include "common/ui/report/ReportPreview.h"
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

} // namespace

bool PrintReport(const PreparedReport &report, QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    return PrintReport(report, printer, parent);
}

bool PrintReport(const PreparedReport &report, QPrinter &printer, QWidget *parent)
{
    ApplyReportPage(report, printer);
    if (!CurrentPlatform().printDialog(printer, parent))
        return false;
    int from = 1;
    int to = 0;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = printer.fromPage();
        to = printer.toPage();
    }
    RenderReport(report, printer, from, to);
    return true;
}

void PreviewReport(const PreparedReport &report, QWidget *parent)
{
    ReportPreview window(report, parent);
    ShowModal(&window);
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
