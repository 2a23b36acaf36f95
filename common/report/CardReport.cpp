/*
 * Builds the one-page record-card printout. The constructor turns a table of page objects into
 * template objects once: the logo, an orange title band, 24 teal caption bands each beside a value
 * text, two separators and an orange footer. The logo is drawn in code by CardLogoPicture. fill
 * then finds those objects again by the names that captionName and valueName produce, sets the
 * title, lines and footer, and prepares the page. The names used when building and when filling
 * must therefore match.
 */
#include "common/report/CardReport.h"

#include "common/WiringFault.h"
#include "common/report/PageObjects.h"
#include "common/report/PrintPalette.h"

#include <QPainter>
#include <QPainterPath>

namespace {

using namespace PageStyle;

// A text in white on a band of `fill`.
PageObject onBand(PageObject text, const QColor &fill)
{
    // Colour and fill are set on the row; AddPageObjects later copies them into the text's style.
    text.color = Qt::white;
    text.fill = fill;
    return text;
}

// The title, the lines of caption and value with their placeholder words, and the footer.
std::vector<PageObject> cardObjects()
{
    std::vector<PageObject> page{
        PagePicture(QStringLiteral("imgLogo"), QRectF(3, 3, 17, 13), QStringLiteral("imgLogo")),
        onBand(PageText(QStringLiteral("txtTitolo"), QRectF(23, 3, 165, 9), 16, Centre | Middle,
                        QStringLiteral("Titolo Scheda")),
               PrintPalette::DarkOrange),
        PageLine(QStringLiteral("linSepara01"), QRectF(23, 16, 165, 0)),
    };
    for (int i = 1; i <= CardReportTemplate::LineCount; ++i) {
        const double top = 24 + 10 * (i - 1);
        // The placeholder goes in as fixed words through setText, so it is what the template shows
        // until fill replaces it.
        const QString placeholder = QStringLiteral("Campo %1").arg(i);
        page.push_back(
            onBand(PageText(CardReportTemplate::captionName(i), QRectF(3, top, 52, 6), 9, Middle, placeholder),
                   PrintPalette::Teal));
        // The value box starts at 60 mm, 5 mm right of the caption band's end at 55 mm, and has no
        // fill.
        page.push_back(PageText(CardReportTemplate::valueName(i), QRectF(60, top, 128, 6), 10, Middle, placeholder));
    }
    page.push_back(PageLine(QStringLiteral("linSepara02"), QRectF(3, 265, 185, 0)));
    page.push_back(onBand(PageText(QStringLiteral("txtCalce"), QRectF(3, 269, 185, 6), 10, Centre | Middle,
                                   QStringLiteral("Termine scheda")),
                          PrintPalette::DarkOrange));
    return page;
}

} // namespace

// The image's pixel size matches the 17 x 13 mm box of imgLogo at 20 pixels a millimetre. The back
// is painted first, then the sheet, then the front over the lower part of the sheet.
QImage CardLogoPicture()
{
    // 17 x 13 mm at 20 pixels a millimetre.
    QImage image(340, 260, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Round caps and joins keep the thick outline's corners smooth; the same pen is set again for
    // the front because the sheet changes it.
    p.setPen(QPen(PrintPalette::FolderEdge, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

    // The back with its tab.
    QPainterPath back;
    back.moveTo(20, 60);
    back.lineTo(20, 36);
    back.quadTo(20, 24, 32, 24);
    back.lineTo(118, 24);
    back.quadTo(128, 24, 136, 34);
    back.lineTo(148, 48);
    back.lineTo(306, 48);
    back.quadTo(318, 48, 318, 60);
    back.lineTo(318, 230);
    back.lineTo(20, 230);
    back.closeSubpath();
    p.setBrush(PrintPalette::FolderBack);
    p.drawPath(back);

    // A sheet of paper showing from inside.
    p.setPen(QPen(PrintPalette::SheetEdge, 4));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(44, 66, 250, 90));

    // The front, slanted open.
    QPainterPath front;
    front.moveTo(20, 236);
    front.lineTo(50, 100);
    front.quadTo(53, 88, 66, 88);
    front.lineTo(326, 88);
    front.quadTo(338, 88, 335, 100);
    front.lineTo(318, 236);
    front.closeSubpath();
    // The gradient runs straight down from the front's top edge at 88 to its bottom at 236,
    // lighter at the top.
    QLinearGradient shade(0, 88, 0, 236);
    shade.setColorAt(0, PrintPalette::FolderFrontTop);
    shade.setColorAt(1, PrintPalette::FolderFrontBottom);
    p.setPen(QPen(PrintPalette::FolderEdge, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(shade);
    p.drawPath(front);
    return image;
}

CardReportTemplate::CardReportTemplate(const QString &author, const QString &creator)
    : ReportTemplate(QStringLiteral("Scheda informativa"))
{
    orientation = QPageLayout::Portrait;
    margins = QMarginsF(10, 10, 10, 10);
    pdfInfo = {QStringLiteral("Scheda informativa"), QStringLiteral("Scheda informativa"), author, creator};

    // The resolver ignores the reference and always returns the logo; the table's one picture is
    // imgLogo. No text resolver is given because the table holds no value references for texts.
    AddPageObjects(*this, cardObjects(), {.picture = [](const QString &) { return CardLogoPicture(); }});
}

PreparedReport CardReportTemplate::fill(const QString &title, const QList<CardLine> &lines)
{
    // Checked before any object changes. For example, 25 lines against a LineCount of 24 would
    // have no object for the 25th, and the fault names the title and both counts.
    if (lines.size() > LineCount)
        FailOnWiringFault(QStringLiteral("card printout \"%1\": %2 lines, the page holds %3")
                              .arg(title)
                              .arg(lines.size())
                              .arg(LineCount));
    orientation = QPageLayout::Portrait;
    find<ReportText>(QStringLiteral("txtTitolo")).setText(title);
    for (int i = 1; i <= LineCount; ++i) {
        // Lines the card does not give become an empty CardLine, so a reused template keeps
        // nothing from the previous card.
        const CardLine line = i <= lines.size() ? lines[i - 1] : CardLine{};
        find<ReportText>(captionName(i)).setText(line.caption);
        // The value is set with no fixed words, so it is never measured and may overflow its box.
        // The caption, set as fixed words, must fit its 52 mm band.
        find<ReportText>(valueName(i)).setValue(line.value);
    }
    find<ReportText>(QStringLiteral("txtCalce")).setText(PrintedOnText());
    return prepare();
}

// Zero-padded to two digits: i = 3 gives "titCampo03", i = 24 gives "titCampo24".
QString CardReportTemplate::captionName(int i) { return QStringLiteral("titCampo%1").arg(i, 2, 10, QLatin1Char('0')); }

QString CardReportTemplate::valueName(int i) { return QStringLiteral("txtCampo%1").arg(i, 2, 10, QLatin1Char('0')); }
