/*
 * Tests how AddPageObjects turns a table of page objects into prepared report items, with values
 * and pictures looked up through the PageValues callbacks. samplePage supplies the table and
 * prepare places it on a report whose margins shift every object. The helpers text and items then
 * pick the prepared results back out of the first page, by name or by item type. The tests check
 * which references are resolved and how styles, boxes and lines are carried over, and that a
 * repeated object name is reported once per name while every object is still laid out.
 */
#include "common/report/PageObjects.h"
#include "tests/support/WiringFaults.h"

#include <gtest/gtest.h>

namespace {

using namespace PageStyle;

const PreparedText &text(const PreparedReport &report, const char *name)
{
    const PreparedText *t = report.findText(QString::fromLatin1(name));
    // A missing name fails the test here and falls back to an empty static text, so the caller's
    // later checks run on defaults instead of dereferencing null.
    EXPECT_NE(t, nullptr) << name;
    static const PreparedText none;
    return t ? *t : none;
}

template <typename Item>
std::vector<Item> items(const PreparedReport &report)
{
    std::vector<Item> found;
    // Only the first page is scanned; pages.at(0) throws if preparing produced no page.
    for (const PreparedItem &item : report.pages.at(0).items)
        if (auto *i = std::get_if<Item>(&item))
            found.push_back(*i);
    return found;
}

// A small page: fixed words, two value references, a text with neither, boxes with and without
// an outline, a line and a picture.
std::vector<PageObject> samplePage()
{
    // Rectangles are in millimetres from the page margins, so prepare's margins of 10 left and 5
    // top move txtNome's (1, 12) to (11, 17).
    std::vector<PageObject> page{
        PageBand("shpTitolo", QRectF(1, 1, 100, 10), Qt::yellow),
        PageText("titTitolo", QRectF(1, 1, 100, 10), 12, Bold | Centre | Middle, QString::fromUtf8("Città {txtNome}")),
        PageValue("txtNome", QRectF(1, 12, 50, 5), 8, Right, "txtNome"),
        PageValue("txtCalce", QRectF(1, 20, 50, 5), 7, Italic, "footer"),
        PageText("txtVuoto", QRectF(1, 30, 50, 5), 9, Plain),
        PageBox("shpRiga", QRectF(1, 40, 50, 5), Qt::gray),
        PageLine("linSepara", QRectF(1, 50, 100, 0)),
        PagePicture("imgLogo", QRectF(1, 60, 40, 30), "logo", true),
    };
    return page;
}

PreparedReport prepare(const PageValues &values)
{
    ReportTemplate report(QStringLiteral("Prova"));
    report.margins = QMarginsF(10, 5, 10, 5);
    AddPageObjects(report, samplePage(), values);
    return report.prepare();
}

} // namespace

TEST(PageObjects, ResolverGivesTheValuesAndWordsPrintAsTheyStand)
{
    QStringList asked;
    QImage logo(4, 3, QImage::Format_RGB32);
    logo.fill(Qt::red);
    // The text resolver records each reference it is asked for and answers "<reference>"; the
    // picture resolver knows only "logo" and returns a null image for anything else.
    const PreparedReport report = prepare({
        .text =
            [&asked](const QString &reference) {
                asked << reference;
                return QStringLiteral("<%1>").arg(reference);
            },
        .picture = [&logo](const QString &reference) { return reference == "logo" ? logo : QImage(); },
    });
    // Asked once each, in table order; fixed words are never resolved, braces and all.
    EXPECT_EQ(asked, QStringList({"txtNome", "footer"}));
    // The braces in fixed words are printed as they stand, so "{txtNome}" is not filled in here.
    EXPECT_EQ(text(report, "titTitolo").text, QString::fromUtf8("Città {txtNome}"));
    EXPECT_EQ(text(report, "txtNome").text, "<txtNome>");
    EXPECT_EQ(text(report, "txtCalce").text, "<footer>");
    // A PageText given no words prints as an empty text, not as a reference.
    EXPECT_EQ(text(report, "txtVuoto").text, "");

    const auto pictures = items<PreparedPicture>(report);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].picture, logo);
    // Centred comes from the last argument of PagePicture; the rect (1, 60) becomes (11, 65)
    // through the margins.
    EXPECT_TRUE(pictures[0].centred);
    EXPECT_EQ(pictures[0].rect, QRectF(11, 65, 40, 30));
}

TEST(PageObjects, WithoutAResolverReferencesStayEmpty)
{
    // With no callbacks in PageValues, each value reference prints empty and each picture is a
    // null image, while fixed words print unchanged.
    const PreparedReport report = prepare({});
    EXPECT_EQ(text(report, "txtNome").text, "");
    EXPECT_EQ(text(report, "txtCalce").text, "");
    EXPECT_EQ(text(report, "titTitolo").text, QString::fromUtf8("Città {txtNome}"));
    const auto pictures = items<PreparedPicture>(report);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_TRUE(pictures[0].picture.isNull());
}

TEST(PageObjects, StylesBoxesAndLinesComeFromTheTable)
{
    const PreparedReport report = prepare({});
    // Bold | Centre | Middle sets bold and both alignments; the family Arial, no wrap, black and
    // no fill are what the table gives when a flag is unset.
    const ReportTextStyle title = text(report, "titTitolo").style;
    EXPECT_EQ(title.font.family, "Arial");
    EXPECT_EQ(title.font.pointSize, 12);
    EXPECT_TRUE(title.font.bold);
    EXPECT_FALSE(title.font.italic);
    EXPECT_EQ(title.hAlign, ReportHAlign::Center);
    EXPECT_EQ(title.vAlign, ReportVAlign::Center);
    EXPECT_FALSE(title.wordWrap);
    EXPECT_EQ(title.color, QColor(Qt::black));
    EXPECT_FALSE(title.fill);

    const ReportTextStyle value = text(report, "txtNome").style;
    EXPECT_EQ(value.hAlign, ReportHAlign::Right);
    // Right alone leaves the vertical alignment at Top.
    EXPECT_EQ(value.vAlign, ReportVAlign::Top);
    EXPECT_FALSE(value.font.bold);
    EXPECT_TRUE(text(report, "txtCalce").style.font.italic);
    EXPECT_EQ(text(report, "txtNome").rect, QRectF(11, 17, 50, 5));

    // In table order: the band without an outline, then the box with the thin black one.
    const auto boxes = items<PreparedRectangle>(report);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].fill, QColor(Qt::yellow));
    EXPECT_FALSE(boxes[0].frame);
    EXPECT_EQ(boxes[1].fill, QColor(Qt::gray));
    ASSERT_TRUE(boxes[1].frame);
    EXPECT_EQ(boxes[1].frame->color, QColor(Qt::black));
    EXPECT_EQ(boxes[1].frame->width, 0);

    const auto lines = items<PreparedLine>(report);
    ASSERT_EQ(lines.size(), 1u);
    // A line of height 0 gives two points on one y: (1, 50) shifted by the margins becomes (11,
    // 55) to (111, 55).
    EXPECT_EQ(lines[0].from, QPointF(11, 55));
    EXPECT_EQ(lines[0].to, QPointF(111, 55));
}

// A type's own object named like one of a shared helper's: the page would hold both, while a
// lookup by name, a value filled by name or a test reaches one only. Each name is reported once,
// a band's objects included; the page is laid out all the same.
TEST(PageObjects, TwoObjectsOfOneNameOnAPageAreAWiringFault)
{
    ReportTemplate report(QStringLiteral("Certificato"));
    std::vector<PageObject> page = samplePage();
    page.push_back(PageText("Memo40", QRectF(1, 100, 50, 5), 9, Plain, "CAP:"));
    page.push_back(PageText("Memo40", QRectF(1, 110, 50, 5), 9, Plain, "CAP / Zip Code:"));
    page.push_back(PageText("Memo40", QRectF(1, 120, 50, 5), 9, Plain, "Zip:"));
    AddPageObjects(report, page);
    // The band's txtNome repeats samplePage's page-level txtNome, so a name is a duplicate across
    // a band and the page.
    report.addBand(QStringLiteral("Dettaglio"), 10).add<ReportText>(QStringLiteral("txtNome"), QRectF(110, 1, 50, 5));

    // The fault collector must exist before prepare is called, because the faults are reported
    // during preparation.
    ExpectWiringFaults faults;
    const PreparedReport prepared = report.prepare();
    EXPECT_EQ(faults.reported, (QStringList{"report \"Certificato\": two objects named Memo40",
                                            "report \"Certificato\": two objects named txtNome"}));
    // All three Memo40 texts are still prepared, in table order, even though the name was
    // reported.
    EXPECT_EQ(prepared.texts("Memo40"), (QStringList{"CAP:", "CAP / Zip Code:", "Zip:"}));
}
