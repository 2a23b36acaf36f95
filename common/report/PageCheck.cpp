/*
 * Checks a template's texts as its page is prepared and reports each finding through
 * ReportWiringFault without stopping the layout. Fit checks measure with ReportQFont and
 * QFontMetricsF inside the same area ReportTextArea gives, after converting millimetres to dots.
 * Those checks return early when there is no QGuiApplication, since fonts cannot be measured
 * without one. Overlap checks compare text boxes only within one container. On prepared pages they
 * compare the page objects' texts, the first pageItems items, against those the bands placed. A
 * liesOver mark on either text excuses a pair. Sizes in messages are converted back to millimetres
 * by mm().
 */
#include "common/report/PageCheck.h"

#include "common/Text.h"
#include "common/WiringFault.h"
#include "common/report/ReportTextLayout.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// Tolerance for rounding: boxes that merely touch, or words that fit exactly, are not reported.
constexpr double Epsilon = 1e-6;

// Dots back to millimetres with one decimal, as the fault messages show them.
QString mm(double dots) { return QString::number(dots / ReportDots::PerMm, 'f', 1) + QStringLiteral(" mm"); }

// "Arial 10 pt bold", with the family really used where the system gave another.
QString fontName(const ReportFont &f, const QFont &font)
{
    QString name = f.family + u' ' + QString::number(f.pointSize) + QStringLiteral(" pt");
    if (f.bold)
        name += QStringLiteral(" bold");
    if (f.italic)
        name += QStringLiteral(" italic");
    // QFontInfo gives the family the system actually matched. The comparison ignores case, so
    // "arial" against "Arial" adds no note.
    const QString drawn = QFontInfo(font).family();
    if (drawn.compare(f.family, Qt::CaseInsensitive) != 0)
        name += QStringLiteral(" (drawn in ") + drawn + u')';
    return name;
}

// Reports the fixed words of `text` that do not fit its box, measured as the renderer lays them out.
void checkFit(const QString &report, const ReportText &text)
{
    // Only fixed words are measured. A text set by setValue without words has none and is skipped.
    const QString &words = text.fixedWords();
    if (words.isEmpty())
        return;
    const QFont font = ReportQFont(text.style.font);
    const QFontMetricsF metrics(font);
    const QRectF box = ReportMmToDots(text.geometry);
    const QRectF area = ReportTextArea(box, text.style);
    // The words need `needed` across (`wide`) or down, the box gives `boxSize` and `room` inside its margins.
    const auto refuse = [&](bool wrapped, bool wide, double needed, double boxSize, double room) {
        ReportWiringFault(QStringLiteral("report \"%1\": the fixed text of %2%3 is %4 %5 in %6, its box %7 (%8 inside "
                                         "its margins)")
                              .arg(report, text.name(), wrapped ? QStringLiteral(", wrapped,") : QString(), mm(needed),
                                   wide ? QStringLiteral("wide") : QStringLiteral("high"),
                                   fontName(text.style.font, font), mm(boxSize), mm(room)));
    };
    // As the renderer decides whether a line is cut.
    if (!text.style.wordWrap) {
        // One line: the full advance must not pass the area's width, whatever the alignment, since
        // the renderer cuts at the right edge.
        const double width = metrics.horizontalAdvance(words);
        if (width > area.width())
            refuse(false, true, width, box.width(), area.width());
        return;
    }
    // The huge height leaves the wrap unbounded downwards. A resulting width above the area's
    // means a single word too long to break.
    const QRectF needed =
        metrics.boundingRect(QRectF(0, 0, area.width(), 1e9), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, words);
    if (needed.width() > area.width() + Epsilon)
        refuse(true, true, needed.width(), box.width(), area.width());
    else if (needed.height() > area.height() + Epsilon)
        refuse(true, false, needed.height(), box.height(), area.height());
}

bool isText(const ReportObject &object)
{
    // Texts and text blocks count. Rectangles, lines, pictures and paintings are never compared.
    return dynamic_cast<const ReportText *>(&object) || dynamic_cast<const ReportTextBlock *>(&object);
}

bool overlap(const QRectF &a, const QRectF &b)
{
    // Both sides of the intersection must exceed Epsilon. A box ending at 30 mm and one starting
    // at 30 mm share only an edge and do not overlap.
    const QRectF common = a.intersected(b);
    return common.width() > Epsilon && common.height() > Epsilon;
}

// Whether either of two text objects is marked as meant to lie over the other.
bool meant(const ReportObject *a, const ReportObject *b)
{
    const auto over = [](const ReportObject *text, const ReportObject *other) {
        auto *marked = dynamic_cast<const ReportText *>(text);
        // Only ReportText carries liesOver. An empty mark never matches, and a null other object,
        // as when a name lookup finds nothing, counts as not meant.
        return marked && other && !marked->liesOver.isEmpty() && marked->liesOver == other->name();
    };
    return over(a, b) || over(b, a);
}

QString overlapFault(const QString &report, const QString &a, const QString &b)
{
    return QStringLiteral("report \"%1\": %2 and %3 lie over each other").arg(report, a, b);
}

// The pairs of text objects of one container whose boxes overlap.
void checkOverlaps(const QString &report, const std::vector<std::unique_ptr<ReportObject>> &objects)
{
    std::vector<const ReportObject *> texts;
    for (const auto &object : objects)
        if (isText(*object))
            texts.push_back(object.get());
    // Each unordered pair is compared once: n texts give n(n-1)/2 comparisons.
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j)
            if (overlap(texts[i]->geometry, texts[j]->geometry) && !meant(texts[i], texts[j]))
                ReportWiringFault(overlapFault(report, texts[i]->name(), texts[j]->name()));
}

} // namespace

void CheckListColumns(const QString &report, const ReportTextBlock &block, const LineColumns &columns)
{
    // Reported before the application check, so lines naming no columns are a fault even without
    // fonts.
    if (columns.empty()) {
        ReportWiringFault(QStringLiteral("report \"%1\": its lines name no columns to measure").arg(report));
        return;
    }
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    const QFont font = ReportQFont(block.style.font);
    const QFontMetricsF metrics(font);
    const double room = ReportTextArea(ReportMmToDots(block.geometry), block.style).width();
    const auto refuse = [&](const LineColumn &column, const QString &what) {
        ReportWiringFault(QStringLiteral("report \"%1\": column \"%2\" %3, on a line of %4 in %5")
                              .arg(report, column.field, what, mm(room), fontName(block.style.font, font)));
    };
    // A column of width n adds n 'W' characters, taken as the widest letter, so the line is
    // measured at its widest.
    QString line; // as far as the column looked at, every field as wide as its column
    for (const LineColumn &column : columns) {
        const QStringView words = TrimmedView(column.heading);
        if (!words.isEmpty()) {
            // Where the heading's words end: the line so far and the heading without its blanks after them.
            QString shown = line + column.heading;
            // Drops the heading's trailing blanks. For "Nome  ", 6 long, with the words "Nome" at
            // offset 0, it chops 6 - 0 - 4 = 2, so the measured line ends at the "e".
            shown.chop(column.heading.size() - (words.data() - column.heading.data()) - words.size());
            const double headingEnd = metrics.horizontalAdvance(shown);
            // At the first heading that ends past the line's end, the check stops, and later
            // columns are not looked at.
            if (headingEnd > room + Epsilon) {
                refuse(column, QStringLiteral("has its heading \"%1\" end at %2").arg(words, mm(headingEnd)));
                return;
            }
        }
        line += column.heading;
        if (column.width > 0) {
            line += QString(column.width, u'W');
            continue;
        }
        // The field whole: what its line leaves it.
        const double start = metrics.horizontalAdvance(line);
        // Capacity 40 needs only LastColumnRoom (15); capacity 8 needs 8.
        const int needed = std::min(column.capacity, LastColumnRoom);
        // Counts the whole 'W' widths left on the line. Epsilon lets 14.9999999 count as 15, and a
        // line already past its end gives 0 rather than a negative count.
        const int left = std::max(0, int(std::floor((room - start) / metrics.horizontalAdvance(u'W') + Epsilon)));
        if (left < needed)
            refuse(column, QStringLiteral("is pushed off the page: it starts at %1 with room for %2 of the %3 "
                                          "characters it needs")
                               .arg(mm(start))
                               .arg(left)
                               .arg(needed));
        return;
    }
}

void CheckFixedWords(const QString &report, const std::vector<std::unique_ptr<ReportObject>> &objects,
                     const std::vector<std::unique_ptr<ReportBand>> &bands)
{
    // Fonts are there only with a QGuiApplication; without one no page is drawn either.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    // Only ReportText objects are measured here; a text block's lines are values and are skipped.
    const auto checkAll = [&report](const std::vector<std::unique_ptr<ReportObject>> &container) {
        for (const auto &object : container)
            if (auto *text = dynamic_cast<const ReportText *>(object.get()))
                checkFit(report, *text);
    };
    checkAll(objects);
    for (const auto &band : bands)
        checkAll(band->objects());
}

void CheckTextOverlaps(const QString &report, const std::vector<std::unique_ptr<ReportObject>> &objects,
                       const std::vector<std::unique_ptr<ReportBand>> &bands)
{
    // The page's objects are compared among themselves and each band's among its own, never across
    // containers.
    checkOverlaps(report, objects);
    for (const auto &band : bands)
        checkOverlaps(report, band->objects());
}

void CheckPageTextsOverBands(const QString &report, const std::vector<PreparedPage> &pages, size_t pageItems,
                             const std::function<const ReportObject *(const QString &name)> &object)
{
    // Keyed by the message, so a pair that collides on many pages is reported once.
    QSet<QString> reported;
    for (const PreparedPage &page : pages) {
        // Clamped so that a page with fewer items than pageItems is not read past its end.
        const size_t split = std::min(pageItems, page.items.size());
        for (size_t i = 0; i < split; ++i) {
            auto *fixed = std::get_if<PreparedText>(&page.items[i]);
            if (!fixed)
                continue;
            for (size_t j = split; j < page.items.size(); ++j) {
                auto *placed = std::get_if<PreparedText>(&page.items[j]);
                // Non-text items, pairs that do not overlap and pairs marked by liesOver are
                // skipped. Marks are looked up on the template's objects by name.
                if (!placed || !overlap(fixed->rect, placed->rect) || meant(object(fixed->name), object(placed->name)))
                    continue;
                const QString fault = overlapFault(report, fixed->name, placed->name);
                if (!reported.contains(fault)) {
                    reported.insert(fault);
                    ReportWiringFault(fault);
                }
            }
        }
    }
}
