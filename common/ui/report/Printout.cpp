#include "common/ui/report/Printout.h"

#include "common/BusyWork.h"
#include "common/Errors.h"
#include "common/Files.h"
#include "common/Log.h"
#include "common/Messages.h"
#include "common/Platform.h"
#include "common/PrintSystem.h"
#include "common/Text.h"
#include "common/ui/report/ReportRenderer.h"

#include <QDir>
#include <QPageRanges>
#include <QPrinter>
#include <QTemporaryFile>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// The mark of a window that prints for the window that opened it.
constexpr char PrintsForOpener[] = "tavorenPrintsForItsOpener";

// Throws IoError with `why`.
[[noreturn]] void refuse(const QString &why) { throw IoError(why.toStdString()); }

// A choice of pages that the document cannot give: pages it does not have, a list that cannot be
// read, no page at all. `told` is what the user reads.
class PagesNotGiven : public IoError {
public:
    PagesNotGiven(const QString &why, const QString &told) : IoError(why.toStdString()), told(told) {}
    QString told;
};

// Pages that the list chosen cannot name: told as the print dialog tells such a list.
[[noreturn]] void refusePages(const QString &why) { throw PagesNotGiven(why, PageListMessage()); }

// The print system's options for what the program makes itself: the pages picked (a list of
// pages, odd or even pages, their order) and the copies. The program draws the pages and copies
// they ask for, and never hands them on: the print system would pick again from the pages already
// picked, and make copies of the copies.
bool madeHere(const QString &name)
{
    for (const char *option : {"page-ranges", "page-set", "outputorder", "copies", "Collate"})
        if (name.compare(QLatin1String(option), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The value, trimmed and in small letters, of the print system's option `name` among `options`
// (name and value in turn); none where it is not among them.
std::optional<QString> optionValue(const QStringList &options, const char *name)
{
    for (qsizetype i = 0; i + 1 < options.size(); i += 2)
        if (options[i].compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return options[i + 1].trimmed().toLower();
    return std::nullopt;
}

// The pages chosen in the dialog of a document of `pageCount` pages, in the order each copy gives
// them: those of its range or list of pages (the list given to the print system, which the printer
// holds too, or the printer's range), of them the odd or even ones, the last first where the
// reverse order was chosen. Throws PagesNotGiven for pages the document cannot give (pages it does
// not have, a list that cannot be read, no page at all), IoError for any other choice it cannot
// honour.
std::vector<int> chosenPages(const QPrinter &printer, const QStringList &systemOptions, int pageCount)
{
    std::vector<bool> chosen(size_t(qMax(0, pageCount)) + 1, false); // by page number
    const auto choose = [&](int first, int last, const QString &named) {
        if (first < 1 || first > last || last > pageCount)
            refusePages(QStringLiteral("pages %1 were chosen of a document of %2").arg(named).arg(pageCount));
        std::fill(chosen.begin() + first, chosen.begin() + last + 1, true);
    };
    if (const std::optional<QString> list = optionValue(systemOptions, "page-ranges")) {
        // As the print system reads it: "1-3,5", and "7-" to the last page.
        for (const QString &item : list->split(u',')) {
            const QStringList ends = item.split(u'-');
            bool firstRead = false, lastRead = true;
            const int first = ends[0].trimmed().toInt(&firstRead);
            int last = first;
            if (ends.size() == 2 && !ends[1].trimmed().isEmpty())
                last = ends[1].trimmed().toInt(&lastRead);
            else if (ends.size() == 2)
                last = pageCount;
            if (ends.size() > 2 || !firstRead || !lastRead)
                refusePages(QStringLiteral("the list of pages \"%1\" chosen cannot be read").arg(*list));
            choose(first, last, *list);
        }
    } else if (printer.printRange() == QPrinter::PageRange && !printer.pageRanges().isEmpty()) {
        const QPageRanges ranges = printer.pageRanges();
        for (const QPageRanges::Range &range : ranges.toRangeList())
            choose(range.from, range.to, ranges.toString());
    } else if (printer.printRange() == QPrinter::Selection || printer.printRange() == QPrinter::CurrentPage) {
        refuse(QStringLiteral("the selection or the current page was chosen, which a printout does not have"));
    } else {
        std::fill(chosen.begin() + 1, chosen.end(), true);
    }

    std::optional<bool> oddOnly; // the odd or the even pages only
    if (const std::optional<QString> set = optionValue(systemOptions, "page-set");
        set && *set != QLatin1String("all")) {
        if (*set != QLatin1String("odd") && *set != QLatin1String("even"))
            refuse(QStringLiteral("the pages \"%1\" were chosen, neither the odd nor the even ones").arg(*set));
        // Qt's dialog swaps odd and even for a range that starts on an even page, as for a program
        // that hands the print system that range alone: here each page keeps its own number.
        bool odd = *set == QLatin1String("odd");
        if (printer.printRange() == QPrinter::PageRange && printer.fromPage() % 2 == 0)
            odd = !odd;
        for (int page = 1; page <= pageCount; ++page)
            if ((page % 2 == 1) != odd)
                chosen[size_t(page)] = false;
        oddOnly = odd;
    }

    std::vector<int> pages;
    for (int page = 1; page <= pageCount; ++page)
        if (chosen[size_t(page)])
            pages.push_back(page);
    if (pages.empty()) {
        // A list well written, of pages the document has, that the odd or even pages empty: that
        // choice is what the user is told of, not the list.
        const QString why =
            QStringLiteral("no page of the document is left of those chosen, of a document of %1").arg(pageCount);
        throw PagesNotGiven(why, oddOnly ? NoPageOfTheSetMessage(!*oddOnly) : PageListMessage());
    }
    const std::optional<QString> order = optionValue(systemOptions, "outputorder");
    if (order && *order != QLatin1String("normal") && *order != QLatin1String("reverse"))
        refuse(QStringLiteral("the order \"%1\" was chosen, neither the normal nor the reverse one").arg(*order));
    if (printer.pageOrder() == QPrinter::LastPageFirst || (order && *order == QLatin1String("reverse")))
        std::reverse(pages.begin(), pages.end());
    return pages;
}

// The print system's options for what was chosen in the dialog, as Qt's own printing gives them:
// the paper, the sides, landscape, and the print system's own options chosen in the dialog, `own`,
// but those for what the program makes itself. The pages, their order and the copies are in the
// document, and the print system is told so: one copy, uncollated, every page, in their order, so
// that a queue's own defaults (two copies for a two-part form, odd pages only, the last page first)
// pick, turn and repeat nothing of it again.
QList<std::pair<QByteArray, QByteArray>> jobOptions(const QPrinter &printer, const QStringList &own)
{
    QList<std::pair<QByteArray, QByteArray>> options;
    const auto add = [&options](const QByteArray &name, const QByteArray &value) { options.emplace_back(name, value); };
    add("copies", "1");
    add("Collate", "False");
    add("page-set", "all");
    add("outputorder", "normal");
    const QPageLayout layout = printer.pageLayout();
    add("media", layout.pageSize().key().toUtf8());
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
    for (qsizetype i = 0; i + 1 < own.size(); i += 2)
        if (!madeHere(own[i]))
            add(own[i].toUtf8(), own[i + 1].toUtf8());
    return options;
}

// The pages `pages`, in their order, in the copies chosen (PagesOfCopies), drawn into a PDF
// document by `printer` itself, turned to a file of its own with every setting chosen in the dialog
// kept (paper, colour, resolution, sides): the document that Qt's own printing would hand to the
// print system.
QByteArray drawnDocument(const Printout &printout, QPrinter &printer, const std::vector<int> &pages)
{
    const std::vector<int> sheets =
        PagesOfCopies(pages, printer.copyCount(), printer.collateCopies(), printer.duplex() != QPrinter::DuplexNone);
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/tavoren-XXXXXX.pdf"));
    if (!file.open())
        throw IoError("cannot make a file to print through in " + QDir::tempPath().toStdString() + ": " +
                      file.errorString().toStdString());
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file.fileName());
    DrawPages(printer, printout.title, int(sheets.size()), [&](QPainter &painter, int index) {
        if (sheets[size_t(index)] > 0)
            printout.drawPage(painter, printer, sheets[size_t(index)]);
    });
    // Read back while the windows paint: a long list in copies makes tens of megabytes, which a
    // busy disk may take a second to give.
    const QString name = file.fileName();
    std::optional<QByteArray> document;
    WorkWhilePainting([&document, &name] { document = ReadFileIfThere(name); });
    if (!document || document->isEmpty())
        throw IoError("cannot read the document to print from " + name.toStdString() + ": it is empty or gone");
    return *document;
}

bool printThrough(const Printout &printout, QPrinter &printer, QWidget *parent)
{
    if (printout.setUp)
        printout.setUp(printer);
    printer.setPageOrientation(printout.orientation);
    printer.setDocName(printout.title);
    QStringList systemOptions;
    if (!CurrentPlatform().printDialog(printer, printout.pageCount, parent, systemOptions))
        return false;
    // The paper chosen stays; the orientation is the printout's own, whatever the dialog chose.
    printer.setPageOrientation(printout.orientation);
    // Read before the printer is turned to the document's file, which keeps only Qt's own settings.
    const QString file = printer.outputFileName(); // a print to a file the user named
    std::vector<int> pages;
    try {
        pages = chosenPages(printer, systemOptions, printout.pageCount);
    } catch (const PagesNotGiven &e) {
        // Told as the dialog tells a list of pages that names none, or, where the odd or even pages
        // left none of a list well written, of that choice. The window the print was asked in is
        // named: the dialog has just closed, and the window system may not have put that window in
        // front again yet.
        const QString what = QString::fromStdString(e.what());
        if (parent)
            LogFailureAt(parent->window()->windowTitle(), what);
        else
            LogFailure(what);
        ShowNotice(NoticeKind::Warning, e.told);
        throw ToldFailure(e.what());
    }
    PrintJob job{
        .printer = printer.printerName(),
        .title = printout.title,
        .document = {},
        .options = jobOptions(printer, systemOptions),
    };
    const BusyWork busy;
    job.document = drawnDocument(printout, printer, pages);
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

std::vector<int> PagesOfCopies(const std::vector<int> &pages, int copies, bool collated, bool bothSides)
{
    copies = qMax(1, copies);
    collated = collated || copies == 1;
    std::vector<int> document;
    for (int copy = 0; copy < (collated ? copies : 1); ++copy) {
        for (int page : pages)
            document.insert(document.end(), size_t(collated ? 1 : copies), page);
        if (collated && bothSides && copy + 1 < copies && pages.size() % 2 == 1)
            document.push_back(0);
    }
    return document;
}

QRectF PaperOnPrinter(const QPrinter &printer)
{
    const QPageLayout layout = printer.pageLayout();
    const QPointF origin = printer.fullPage() ? QPointF() : layout.paintRect(QPageLayout::Millimeter).topLeft();
    return QRectF(-origin, layout.fullRect(QPageLayout::Millimeter).size());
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
