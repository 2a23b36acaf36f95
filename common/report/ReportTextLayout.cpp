/*
 * Converts millimetre boxes and report fonts to the fixed dot grid, and trims a text box to the
 * area its text is laid out in.
 */
#include "common/report/ReportTextLayout.h"

QRectF ReportMmToDots(const QRectF &mm)
{
    using ReportDots::PerMm;
    return QRectF(mm.x() * PerMm, mm.y() * PerMm, mm.width() * PerMm, mm.height() * PerMm);
}

QFont ReportQFont(const ReportFont &f)
{
    QFont font(f.family);
    // Points are 1/72 inch, so 10 pt becomes qRound(166.67) = 167 dots; never below 1.
    font.setPixelSize(qMax(1, qRound(f.pointSize * ReportDots::PerInch / 72)));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QRectF ReportTextArea(const QRectF &boxDots, const ReportTextStyle &style)
{
    const bool top = style.vAlign == ReportVAlign::Top;
    return boxDots.adjusted(ReportDots::GapX, top ? ReportDots::GapY : 0, -ReportDots::GapX, 0);
}
