/*
 * Draws prepared report pages on any paint device. Item geometry in millimetres becomes dots
 * (ReportDots), and the painter is scaled from dots to device pixels by the device's logical
 * resolution. RenderReportPage passes each item of a page to its drawing helper in list order, so
 * later items cover earlier ones. DrawPageOnPaper shrinks and centres a page on paper of another
 * size, DrawPages drives a paged device page by page and turns its refusals into IoError, and
 * RenderReport picks a page range for DrawPages. ApplyReportPage must set up the device's page
 * before any of these draw on it.
 */
#include "common/ui/report/ReportRenderer.h"

#include "common/BusyWork.h"
#include "common/Errors.h"
#include "common/report/ReportTextLayout.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <string>

namespace {

using ReportDots::ThinLine;

QRectF toDots(const QRectF &mm) { return ReportMmToDots(mm); }

QPointF toDots(const QPointF &mm) { return mm * ReportDots::PerMm; }

// Square caps and mitre joins keep the corners of frames and the ends of lines square.
QPen outlinePen(const QColor &color, double width)
{
    return QPen(QBrush(color), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

QPen thinPen() { return outlinePen(Qt::black, ThinLine); }

void drawText(QPainter &p, const PreparedText &t)
{
    const QRectF box = toDots(t.rect);
    const ReportTextStyle &s = t.style;
    if (s.fill)
        p.fillRect(box, *s.fill);
    if (!t.text.isEmpty()) {
        const QFont font = ReportQFont(s.font);
        // Font, pen and clip are scoped to the text; the frame is drawn after restore, so the clip
        // does not cut it.
        p.save();
        p.setClipRect(box, Qt::IntersectClip);
        p.setFont(font);
        p.setPen(s.color);
        const QRectF inner = ReportTextArea(box, s);
        // Any vertical alignment other than Top centres the text.
        int flags = s.vAlign == ReportVAlign::Top ? Qt::AlignTop : Qt::AlignVCenter;
        Qt::Alignment h = s.hAlign == ReportHAlign::Center  ? Qt::AlignHCenter
                          : s.hAlign == ReportHAlign::Right ? Qt::AlignRight
                                                            : Qt::AlignLeft;
        if (s.wordWrap) {
            flags |= Qt::TextWordWrap;
        } else {
            flags |= Qt::TextSingleLine;
            // A text wider than its box starts at the left and is cut at the right edge.
            if (QFontMetricsF(font).horizontalAdvance(t.text) > inner.width())
                h = Qt::AlignLeft;
        }
        p.drawText(inner, flags | int(h), t.text);
        p.restore();
    }
    if (s.frame) {
        p.setPen(thinPen());
        p.setBrush(Qt::NoBrush);
        p.drawRect(box);
    }
}

void drawRectangle(QPainter &p, const PreparedRectangle &r)
{
    const QRectF box = toDots(r.rect);
    if (r.fill)
        p.fillRect(box, *r.fill);
    if (r.frame) {
        // The frame width is in millimetres, so 0.5 gives 0.5 × PerMm dots; a width of zero or
        // less falls back to ThinLine.
        p.setPen(outlinePen(r.frame->color, r.frame->width > 0 ? r.frame->width * ReportDots::PerMm : ThinLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(box);
    }
}

void drawLine(QPainter &p, const PreparedLine &l)
{
    p.setPen(thinPen());
    p.drawLine(toDots(l.from), toDots(l.to));
}

void drawPicture(QPainter &p, const PreparedPicture &pic)
{
    if (pic.picture.isNull())
        return;
    const QRectF box = toDots(pic.rect);
    // The image keeps its proportions inside the box: a 200×100 image in a 50×50 box becomes
    // 50×25, placed at the box's top left unless centred.
    const QSizeF size = QSizeF(pic.picture.size()).scaled(box.size(), Qt::KeepAspectRatio);
    QRectF target(box.topLeft(), size);
    if (pic.centred)
        target.moveCenter(box.center());
    p.drawImage(target, pic.picture);
}

// Hands a painting its box in the device's pixels: the layout scale (device pixels per dot) is
// undone around the routine, so its fonts and pens measure as on any other device.
void drawPainting(QPainter &p, const PreparedPainting &item, qreal scaleX, qreal scaleY)
{
    if (!item.paint)
        return;
    const QRectF dots = toDots(item.rect);
    // This takes the dot box into device pixels: with scaleX 2, a box at x 10 dots starts at x 20.
    const QRectF box(dots.x() * scaleX, dots.y() * scaleY, dots.width() * scaleX, dots.height() * scaleY);
    p.save();
    p.scale(1 / scaleX, 1 / scaleY);
    p.setClipRect(box, Qt::IntersectClip);
    item.paint(p, box);
    p.restore();
}

} // namespace

void RenderReportPage(QPainter &painter, const PreparedPage &page)
{
    painter.save();
    const QPaintDevice *device = painter.device();
    // Device pixels per dot: where the device's resolution is twice ReportDots::PerInch, each dot
    // covers two pixels.
    const qreal scaleX = device->logicalDpiX() / ReportDots::PerInch,
                scaleY = device->logicalDpiY() / ReportDots::PerInch;
    painter.scale(scaleX, scaleY);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const PreparedItem &item : page.items) {
        if (auto *t = std::get_if<PreparedText>(&item))
            drawText(painter, *t);
        else if (auto *r = std::get_if<PreparedRectangle>(&item))
            drawRectangle(painter, *r);
        else if (auto *l = std::get_if<PreparedLine>(&item))
            drawLine(painter, *l);
        else if (auto *pic = std::get_if<PreparedPicture>(&item))
            drawPicture(painter, *pic);
        else if (auto *painting = std::get_if<PreparedPainting>(&item))
            drawPainting(painter, *painting, scaleX, scaleY);
    }
    painter.restore();
}

void DrawPageOnPaper(QPainter &painter, const QSizeF &pageMm, const QRectF &paper,
                     const std::function<void(QPainter &painter)> &draw)
{
    // The page is never enlarged: a 210×297 mm page on 200×287 mm paper gives min(1, 0.952, 0.966)
    // = 0.952.
    const qreal scale = std::min({1.0, paper.width() / pageMm.width(), paper.height() / pageMm.height()});
    // The page's corner on the paper, in millimetres, then in the device's pixels.
    const QPointF corner = paper.center() - QPointF(pageMm.width(), pageMm.height()) * scale / 2;
    const QPaintDevice *device = painter.device();
    painter.save();
    // The corner in millimetres becomes pixels at 25.4 mm per inch; the scale is applied after
    // this, about the page's corner.
    painter.translate(corner.x() * device->logicalDpiX() / 25.4, corner.y() * device->logicalDpiY() / 25.4);
    painter.scale(scale, scale);
    draw(painter);
    painter.restore();
}

void RenderReportPageOnPaper(QPainter &painter, const PreparedPage &page, const QSizeF &pageMm, const QRectF &paper)
{
    DrawPageOnPaper(painter, pageMm, paper, [&page](QPainter &onPage) { RenderReportPage(onPage, page); });
}

void ApplyReportPage(const PreparedReport &report, QPagedPaintDevice &device)
{
    device.setPageLayout(report.pageLayout());
    // A printer then draws from the paper's corner, so the painter's origin is where
    // RenderReportPage expects it.
    if (auto *printer = dynamic_cast<QPrinter *>(&device))
        printer->setFullPage(true);
}

void DrawPages(QPagedPaintDevice &device, const QString &name, int count,
               const std::function<void(QPainter &painter, int index)> &drawPage)
{
    // With no page, no document is begun on the device at all.
    if (count <= 0)
        return;
    QPainter painter;
    // The technical text for the log; the message a user reads is the caller's.
    const std::string what = "report \"" + name.toStdString() + "\"";
    if (!painter.begin(&device))
        throw IoError("cannot begin painting " + what + ": the printer or output file is not available");
    for (int i = 0; i < count; ++i) {
        if (i > 0 && !device.newPage())
            throw IoError("cannot start page " + std::to_string(i + 1) + " of " + what);
        drawPage(painter, i);
        // A long printout is long work: the windows repaint meanwhile.
        KeepPainting();
    }
    // Closing the document writes what its pages share (the fonts, the place of every page) in
    // one step.
    PaintBeforeLongStep();
    if (!painter.end())
        throw IoError("cannot finish painting " + what);
}

void RenderReport(const PreparedReport &report, QPagedPaintDevice &device, int fromPage, int toPage)
{
    const int count = int(report.pages.size());
    const int first = qMax(1, fromPage);
    // fromPage 0 becomes 1, toPage 0 becomes the last page, and a toPage past the end is cut:
    // asking for 1 to 10 on a 4-page report draws 4 pages. A first page past the last gives a
    // count of zero or less and draws nothing.
    const int last = toPage <= 0 ? count : qMin(toPage, count);
    DrawPages(device, report.name, last - first + 1, [&](QPainter &painter, int index) {
        RenderReportPage(painter, report.pages[size_t(first - 1 + index)]);
    });
}
