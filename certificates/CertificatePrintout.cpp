/*
 * Builds the one-page certificate printouts. The PrintText, PrintValue and PrintBand builders turn
 * an object name, a box in millimetres and words into PageObjects, and CertificatePageFrame
 * supplies the header and rules the types share. PrepareCertificate feeds the type's object table
 * into a ReportTemplate through a PageValues pair. References holding braces are composed from the
 * card's edits, found by object name; other references go to the type's printValue. The emblem
 * reference resolves to the one drawn image and other pictures go to the type's printPicture.
 * Print and Preview run that preparation inside RunReportingErrors, each with its own failure
 * message.
 */
#include "certificates/CertificatePrintout.h"

#include "common/Guard.h"
#include "common/WiringFault.h"
#include "common/Messages.h"
#include "common/Text.h"
#include "common/report/ReportTemplate.h"
#include "common/ui/ControlText.h"
#include "common/ui/report/ReportOutput.h"
#include "common/ui/report/ReportPreview.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include <cmath>

namespace {

// The reference of the emblem in the shared page frame.
constexpr QLatin1StringView Emblem("emblema");

// The object's name is also its reference: headerText("txtStudio", ...) prints the composed value
// "{txtStudio}", centred both ways in its box.
PageObject headerText(const char *name, QRectF mm, double points, int style)
{
    return PageValue(QString::fromLatin1(name), mm, points, style | PageStyle::Centre | PageStyle::Middle,
                     QStringLiteral("{%1}").arg(QLatin1String(name)));
}

// One of the snakes of the caduceus: a wave round the staff from its tail to its head.
QPainterPath snake(double centre, double top, double bottom, double amplitude, double phase)
{
    // Walks 121 points from the tail at `bottom` up to the head at `top`, so the path can be
    // stroked and never filled.
    QPainterPath path;
    constexpr int Steps = 120;
    for (int i = 0; i <= Steps; ++i) {
        const double y = bottom - (bottom - top) * i / Steps;
        // Narrow at the tail, wide near the head, which ends beside the top of the staff.
        const double width = amplitude * (0.35 + 0.65 * i / Steps);
        // The sine covers 4.5π over the whole height, which is two and a quarter waves. A phase of
        // π gives the mirror snake, crossing the first on the staff.
        const double x = centre + width * std::sin(phase + 4.5 * M_PI * i / Steps);
        if (i == 0)
            path.moveTo(x, y);
        else
            path.lineTo(x, y);
    }
    return path;
}

// A wing spreading from the top of the staff; `side` is -1 for the left, 1 for the right.
QPainterPath wing(double centre, double base, int side)
{
    // Every x offset is multiplied by `side`, so one outline serves both wings. The tip lies 128
    // units out, between 40 and 52 above `base`.
    QPainterPath path;
    path.moveTo(centre + side * 8, base);
    path.cubicTo(centre + side * 40, base - 44, centre + side * 92, base - 52, centre + side * 128, base - 40);
    path.cubicTo(centre + side * 104, base - 30, centre + side * 110, base - 20, centre + side * 96, base - 14);
    path.cubicTo(centre + side * 86, base - 8, centre + side * 90, base, centre + side * 74, base + 4);
    path.cubicTo(centre + side * 60, base + 8, centre + side * 60, base + 14, centre + side * 44, base + 16);
    path.cubicTo(centre + side * 30, base + 18, centre + side * 18, base + 12, centre + side * 8, base + 8);
    path.closeSubpath();
    return path;
}

// The emblem: a black caduceus over a light-blue cross.
QImage drawEmblem()
{
    // The image is filled white, so the emblem prints on an opaque white square rather than a
    // transparent one.
    QImage image(320, 324, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // The light-blue cross with rounded ends.
    const QColor blue(120, 180, 230);
    p.setPen(QPen(QColor(70, 130, 190), 4));
    p.setBrush(blue);
    QPainterPath cross;
    // Under the default odd-even rule the square where the bars overlap would be a hole. Winding
    // fill plus simplified() merges the bars into one outline, so the pen strokes no inner edges.
    cross.setFillRule(Qt::WindingFill);
    cross.addRoundedRect(QRectF(112, 12, 96, 300), 10, 10);
    cross.addRoundedRect(QRectF(10, 114, 300, 96), 10, 10);
    p.drawPath(cross.simplified());

    // The caduceus: a staff with a knob, two wings and two snakes.
    const double centre = 160;
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // The staff runs from y 58 to 308. The knob's circle (radius 14 about y 50) covers 36 to 64,
    // hiding the staff's top.
    p.drawRoundedRect(QRectF(centre - 6, 58, 12, 250), 5, 5);
    p.drawEllipse(QPointF(centre, 50), 14, 14);
    p.drawPath(wing(centre, 74, -1));
    p.drawPath(wing(centre, 74, 1));

    // Round caps and joins keep the 120-segment polylines looking like smooth bodies at a width of
    // 9.
    QPen body(Qt::black, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setBrush(Qt::NoBrush);
    p.setPen(body);
    p.drawPath(snake(centre, 112, 296, 34, 0));
    p.drawPath(snake(centre, 112, 296, 34, M_PI));
    // The heads, facing each other under the wings.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // The heads sit at y 104, just above the snakes' tops at 112, on the same ±30 offsets the
    // curves reach near their heads.
    p.drawEllipse(QPointF(centre - 30, 104), 12, 8);
    p.drawEllipse(QPointF(centre + 30, 104), 12, 8);
    return image;
}

} // namespace

PageObject PrintText(const char *name, QRectF mm, double points, int style, const char *words)
{
    const QString text = QString::fromUtf8(words);
    // Words that name an edit are composed when the page is prepared; the others print as they
    // stand. Around the edits' values, the words alone must fit the box.
    if (text.contains(QLatin1Char('{'))) {
        // The composed object keeps the reference for printing. Its words are the text with every
        // reference emptied, so "Dr. {txtVeterinario}" yields "Dr. ", the fixed part that must fit
        // the box.
        PageObject composed = PrintValue(name, mm, points, style, text);
        composed.words = ComposeCertificateText(text, [](const QString &) { return QString(); });
        return composed;
    }
    return PageText(QString::fromLatin1(name), mm, points, style | PageStyle::Middle, text);
}

PageObject PrintValue(const char *name, QRectF mm, double points, int style, const QString &reference)
{
    return PageValue(QString::fromLatin1(name), mm, points, style | PageStyle::Middle, reference);
}

PageObject PrintBand(const char *name, QRectF mm, const QColor &fill)
{
    PageObject band = PageBand(QString::fromLatin1(name), mm, fill);
    // The outline uses the fill colour, so the band shows no border of another colour.
    band.frame = ReportPen{fill};
    return band;
}

const std::vector<PageObject> &CertificatePageFrame()
{
    // Built on the first call and returned by reference afterwards. Callers must copy it before
    // adding their own objects.
    static const std::vector<PageObject> frame = {
        headerText("txtStudio", QRectF(35.2, 10.0, 164.6, 5.6), 14, PageStyle::Bold),
        PagePicture(QStringLiteral("imgLogo"), QRectF(10.2, 10.2, 20.0, 18.2), QString(Emblem)),
        headerText("txtIntRigo02", QRectF(35.2, 15.8, 164.6, 4.2), 9, PageStyle::Plain),
        headerText("txtIntRigo03", QRectF(35.2, 20.0, 164.6, 4.2), 9, PageStyle::Plain),
        headerText("txtIntRigo04", QRectF(35.2, 24.6, 164.6, 4.2), 9, PageStyle::Plain),
        PageLine(QStringLiteral("Line3"), QRectF(QPointF(10.2, 29.6), QPointF(199.8, 29.6))),
        PageLine(QStringLiteral("Line1"), QRectF(QPointF(10.0, 30.0), QPointF(10.0, 287.0))),
        PageLine(QStringLiteral("Line4"), QRectF(QPointF(200.0, 30.0), QPointF(200.0, 287.0))),
        PageLine(QStringLiteral("Line2"), QRectF(QPointF(10.0, 287.0), QPointF(200.0, 287.0))),
    };
    return frame;
}

QImage CertificateEmblemPicture()
{
    // Drawn once; the page shares the one image.
    static const QImage emblem = drawEmblem();
    // A copy of the static image is returned. The static is built once on first use, whether by
    // EmblemPicture or by a printout.
    return emblem;
}

QString ComposeCertificateText(const QString &text, const std::function<QString(const QString &)> &editText)
{
    QString out;
    qsizetype at = 0;
    // Scans left to right. For "a{x}b" the output is "a", then editText("x"), then "b". A "{" with
    // no later "}" ends the scan and copies the rest unchanged. A lone "}" is copied as is.
    // "{a{b}" asks for the edit "a{b", and "{}" asks editText for an empty name.
    while (at < text.size()) {
        const qsizetype open = text.indexOf(QLatin1Char('{'), at);
        const qsizetype close = open < 0 ? -1 : text.indexOf(QLatin1Char('}'), open);
        if (close < 0) {
            out += QStringView(text).mid(at);
            break;
        }
        out += QStringView(text).mid(at, open - at);
        out += editText(text.mid(open + 1, close - open - 1));
        // Resuming after the closing brace means inserted values are never rescanned.
        at = close + 1;
    }
    return out;
}

PreparedReport PrepareCertificate(const QWidget *card, const CertificateType &type)
{
    ReportTemplate report(type.printName);
    report.orientation = QPageLayout::Portrait;
    report.margins = QMarginsF(0, 0, 0, 0);
    report.pdfInfo.title = type.printName;
    const auto editText = [card](const QString &edit) {
        // findChild searches all descendants of the card by object name, so an edit nested inside
        // group boxes is still found.
        const QWidget *control = card->findChild<const QWidget *>(edit);
        if (!control)
            FailOnWiringFault(QStringLiteral("the certificate card has no edit ") + edit);
        // Values are trimmed of surrounding whitespace before they are composed into the printed
        // text.
        return TrimText(ControlText(control));
    };
    // The lambdas capture locals by reference. That works because AddPageObjects and prepare both
    // run before this function returns.
    const PageValues values{
        .text =
            [&](const QString &reference) {
                if (reference.contains(QLatin1Char('{')))
                    return ComposeCertificateText(reference, editText);
                // A type without printValue prints an empty string for every plain reference.
                return type.printValue ? type.printValue(card, reference) : QString();
            },
        .picture =
            [&](const QString &reference) {
                // The emblem is matched first, so a type's printPicture never receives that
                // reference. A type without printPicture yields null images.
                if (reference == Emblem)
                    return CertificateEmblemPicture();
                return type.printPicture ? type.printPicture(reference) : QImage();
            },
    };
    AddPageObjects(report, type.printout, values);
    return report.prepare();
}

void PrintCertificate(QWidget *card, const CertificateType &type)
{
    // Any failure in preparing or printing is handed to RunReportingErrors together with the print
    // failure message.
    RunReportingErrors([card, &type] { PrintReport(PrepareCertificate(card, type), card); }, PrintFailureMessage());
}

void PreviewCertificate(QWidget *card, const CertificateType &type)
{
    // Same as printing, but the prepared page goes to the preview, and failures carry the preview
    // message.
    RunReportingErrors([card, &type] { PreviewReport(PrepareCertificate(card, type), card); }, PreviewFailureMessage());
}
