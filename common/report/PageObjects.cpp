/*
 * Builders turn a name, a millimetre box and a bit mask of PageStyle flags into PageObject rows.
 * AddPageObjects then creates the matching template object for each row in table order, copies the
 * row's style into it and resolves value references through the PageValues callbacks.
 * PrintedOnText builds the footer wording of the card printouts from today's date and the time of
 * day.
 */
#include "common/report/PageObjects.h"

#include "common/Dates.h"
#include "common/Platform.h"

PageObject PageText(const QString &name, const QRectF &mm, double points, int style, const QString &words,
                    std::optional<QColor> fill)
{
    // Designated initializers must follow the members' declared order in PageObject.
    PageObject o{.name = name, .kind = PageObject::Kind::Text, .mm = mm, .points = points};
    o.bold = style & PageStyle::Bold;
    o.italic = style & PageStyle::Italic;
    // Centre wins over Right when both are set, so Centre | Right gives Center. Without Middle the
    // text sits at the top.
    o.hAlign = (style & PageStyle::Centre)  ? ReportHAlign::Center
               : (style & PageStyle::Right) ? ReportHAlign::Right
                                            : ReportHAlign::Left;
    o.vAlign = (style & PageStyle::Middle) ? ReportVAlign::Center : ReportVAlign::Top;
    o.fill = fill;
    o.words = words;
    return o;
}

PageObject PageValue(const QString &name, const QRectF &mm, double points, int style, const QString &value)
{
    // Built with no fixed words, so once added only the resolved value is set and nothing of it is
    // measured.
    PageObject o = PageText(name, mm, points, style);
    o.value = value;
    return o;
}

PageObject PageBox(const QString &name, const QRectF &mm, std::optional<QColor> fill)
{
    return {.name = name, .kind = PageObject::Kind::Rectangle, .mm = mm, .fill = fill};
}

PageObject PageBand(const QString &name, const QRectF &mm, const QColor &fill)
{
    // An explicit empty frame overrides PageObject's default thin outline. PageBox keeps that
    // default.
    return {.name = name, .kind = PageObject::Kind::Rectangle, .mm = mm, .fill = fill, .frame = std::nullopt};
}

PageObject PageLine(const QString &name, const QRectF &mm)
{
    return {.name = name, .kind = PageObject::Kind::Line, .mm = mm};
}

PageObject PagePicture(const QString &name, const QRectF &mm, const QString &value, bool centred)
{
    return {.name = name, .kind = PageObject::Kind::Picture, .mm = mm, .value = value, .centred = centred};
}

void AddPageObjects(ReportTemplate &report, const std::vector<PageObject> &objects, const PageValues &values)
{
    for (const PageObject &o : objects) {
        switch (o.kind) {
        case PageObject::Kind::Text: {
            auto &text = report.add<ReportText>(o.name, o.mm);
            // Every text row is drawn in Arial. Only size, weight and slant come from the row.
            text.style.font.family = QStringLiteral("Arial");
            text.style.font.pointSize = o.points;
            text.style.font.bold = o.bold;
            text.style.font.italic = o.italic;
            text.style.hAlign = o.hAlign;
            text.style.vAlign = o.vAlign;
            text.style.wordWrap = o.wordWrap;
            text.style.color = o.color;
            text.style.fill = o.fill;
            text.liesOver = o.liesOver;
            // With no text resolver the value becomes an empty string. The row's words stay as the
            // fixed words that must fit.
            if (!o.value.isEmpty())
                text.setValue(values.text ? values.text(o.value) : QString(), o.words);
            else
                text.setText(o.words);
            break;
        }
        case PageObject::Kind::Rectangle: {
            auto &box = report.add<ReportRectangle>(o.name, o.mm);
            box.fill = o.fill;
            box.frame = o.frame;
            break;
        }
        case PageObject::Kind::Line:
            report.add<ReportLine>(o.name, o.mm);
            break;
        case PageObject::Kind::Picture: {
            auto &picture = report.add<ReportPicture>(o.name, o.mm);
            picture.centred = o.centred;
            // Without a reference or a resolver the picture stays a default QImage, which shows
            // nothing.
            if (!o.value.isEmpty() && values.picture)
                picture.picture = values.picture(o.value);
            break;
        }
        }
    }
}

QString PrintedOnText()
{
    return QStringLiteral("Stampa eseguita in data ") + FormatDate(Today()) + QStringLiteral(" alle ore ") +
           FormatTime(TimeOfDay());
}
