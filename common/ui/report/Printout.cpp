#include "common/ui/report/Printout.h"

#include "common/BusyWork.h"
#include "common/Errors.h"
#include "common/Files.h"
#include "common/Platform.h"
#include "common/PrintSystem.h"
#include "common/Text.h"
#include "common/ui/report/ReportRenderer.h"

#include <QDir>
#include <QPrintEngine>
#include <QPrinter>
#include <QTemporaryFile>
#include <QWidget>

namespace {

// The mark of a window that prints for the window that opened it.
constexpr char PrintsForOpener[] = "tavorenPrintsForItsOpener";

// Where Qt's print dialog keeps the print system's own options chosen in its job options and
// advanced tabs (odd or even pages, pages per sheet, a page list, the printer's own settings), name
// and value in turn: the key of Qt's support for the print system.
constexpr auto PrintSystemOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// The first and last page chosen in the dialog.
struct PageSpan {
    int first = 1;
    int last = 1;
};

// Throws IoError for a range that is not all in the document: the dialog is told the pages, so only
// a caller's printer can hold one.
PageSpan chosenPages(const QPrinter &printer, int pageCount)
{
    if (printer.printRange() != QPrinter::PageRange || printer.fromPage() <= 0)
        return {1, pageCount};
    const PageSpan span{printer.fromPage(), printer.toPage() <= 0 ? pageCount : printer.toPage()};
    if (span.first > span.last || span.last > pageCount)
        throw IoError("pages " + std::to_string(span.first) + " to " + std::to_string(span.last) +
                      " were chosen of a document of " + std::to_string(pageCount));
    return span;
}

// The print system's options for what was chosen in the dialog, as Qt's own printing gives them:
// the paper, the copies the print system makes and their collation, the sides, landscape, and the
// dialog's own options of the print system.
QList<std::pair<QByteArray, QByteArray>> jobOptions(const QPrinter &printer, bool drawsCopies)
{
    QList<std::pair<QByteArray, QByteArray>> options;
    const auto add = [&options](const QByteArray &name, const QByteArray &value) { options.emplace_back(name, value); };
    const QPageLayout layout = printer.pageLayout();
    add("media", layout.pageSize().key().toUtf8());
    const int copies = drawsCopies ? 1 : printer.copyCount();
    if (copies > 1) {
        add("copies", QByteArray::number(copies));
        if (printer.collateCopies())
            add("Collate", "True");
    }
    const bool portrait = layout.orientation() == QPageLayout::Portrait;
    switch (printer.duplex()) {
    case QPrinter::DuplexNone:
        add("sides", "one-sided");
        break;
    case QPrinter::DuplexAuto:
        add("sides", portrait ? "two-sided-long-edge" : "two-sided-short-edge");
        break;
    case QPrinter::DuplexLongSide:
        add("sides", "two-sided-long-edge");
        break;
    case QPrinter::DuplexShortSide:
        add("sides", "two-sided-short-edge");
        break;
    }
    if (!portrait)
        add("landscape", "");
    const QStringList own = printer.printEngine()->property(PrintSystemOptionsKey).toStringList();
    for (qsizetype i = 0; i + 1 < own.size(); i += 2)
        add(own[i].toUtf8(), own[i + 1].toUtf8());
    return options;
}

// The pages `span`, `copies` times over (each copy whole in turn where the copies are collated, each
// page `copies` times otherwise), drawn into a PDF document by `printer` itself, turned to a file of
// its own with every setting chosen in the dialog kept (paper, colour, resolution): the document that
// Qt's own printing would hand to the print system.
QByteArray drawnDocument(const Printout &printout, QPrinter &printer, PageSpan span, int copies)
{
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/tavoren-XXXXXX.pdf"));
    if (!file.open())
        throw IoError("cannot make a file to print through in " + QDir::tempPath().toStdString() + ": " +
                      file.errorString().toStdString());
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file.fileName());
    const int perCopy = span.last - span.first + 1;
    const bool collated = copies == 1 || printer.collateCopies();
    DrawPages(printer, printout.title, perCopy * copies, [&](QPainter &painter, int index) {
        printout.drawPage(painter, printer, span.first + (collated ? index % perCopy : index / copies));
    });
    const std::optional<QByteArray> document = ReadFileIfThere(file.fileName());
    if (!document || document->isEmpty())
        throw IoError("cannot read the document to print from " + file.fileName().toStdString() +
                      ": it is empty or gone");
    return *document;
}

bool printThrough(const Printout &printout, QPrinter &printer, QWidget *parent)
{
    if (printout.setUp)
        printout.setUp(printer);
    printer.setPageOrientation(printout.orientation);
    printer.setDocName(printout.title);
    if (!CurrentPlatform().printDialog(printer, printout.pageCount, parent))
        return false;
    // The paper chosen stays; the orientation is the printout's own, whatever the dialog chose.
    printer.setPageOrientation(printout.orientation);
    // Read before the printer is turned to the document's file, which keeps only Qt's own settings.
    const QString file = printer.outputFileName(); // a print to a file the user named
    const PageSpan span = chosenPages(printer, printout.pageCount);
    // A file has no print system to make the copies chosen: they are drawn into it.
    const bool drawsCopies = printout.drawsCopies || !file.isEmpty();
    const int copiesDrawn = drawsCopies ? qMax(1, printer.copyCount()) : 1;
    PrintJob job{
        .printer = printer.printerName(),
        .title = printout.title,
        .document = {},
        .options = jobOptions(printer, drawsCopies),
    };
    const BusyWork busy;
    job.document = drawnDocument(printout, printer, span, copiesDrawn);
    if (!file.isEmpty())
        SaveFileWhole(file, job.document);
    else
        HandOverPrintJob(job);
    return true;
}

} // namespace

void PrintsForItsOpener(QWidget *window) { window->setProperty(PrintsForOpener, true); }

QString PrintJobName(const QWidget *window, const QString &fallback)
{
    const QWidget *owner = window ? window->window() : nullptr;
    while (owner && owner->property(PrintsForOpener).toBool() && owner->parentWidget())
        owner = owner->parentWidget()->window();
    const QString title = owner ? TrimText(owner->windowTitle()) : QString();
    return title.isEmpty() ? fallback : title;
}

bool PrintThroughDialog(const Printout &printout, QWidget *parent)
{
    // Asked before the printer is made, which asks the print system again on the window's thread.
    AvailablePrinters();
    QPrinter printer(QPrinter::HighResolution);
    return printThrough(printout, printer, parent);
}

bool PrintThroughDialog(const Printout &printout, QPrinter &printer, QWidget *parent)
{
    AvailablePrinters();
    return printThrough(printout, printer, parent);
}
