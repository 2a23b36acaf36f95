// Preparing a page refuses fixed words that do not fit their box and texts that lie over each
// other; values may overflow their boxes. A list's printout refuses columns that its line cannot hold.
#include "common/WiringFault.h"
#include "common/report/PageCheck.h"
#include "common/report/ReportTemplate.h"
#include "common/report/ReportTextLayout.h"
#include "common/ui/report/ListReport.h"
#include "common/ui/report/ReportRenderer.h"
#include "tests/support/ScriptedPlatform.h"
#include "tests/support/WiringFaults.h"

#include <QPainter>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <QFontMetricsF>

#include <functional>
#include <optional>
#include <vector>

namespace {

// Prepares `report` with the wiring faults it reports added to `faults`; none is no failure here.
PreparedReport prepareNoting(const ReportTemplate &report, QStringList &faults)
{
    WiringFaultHandler previous = SetWiringFaultHandler([&faults](const QString &what) { faults << what; });
    PreparedReport prepared = report.prepare();
    SetWiringFaultHandler(std::move(previous));
    return prepared;
}

QStringList faultsOf(const ReportTemplate &report)
{
    QStringList faults;
    prepareNoting(report, faults);
    return faults;
}

// A page of no margins for the object under test.
struct TestPage : ReportTemplate {
    TestPage() : ReportTemplate(QStringLiteral("Prova")) { margins = QMarginsF(0, 0, 0, 0); }
};

ReportText &addText(ReportTemplate &page, const char *name, const QRectF &mm)
{
    return page.add<ReportText>(QString::fromLatin1(name), mm);
}

ReportText &addText(ReportBand &band, const char *name, const QRectF &mm)
{
    return band.add<ReportText>(QString::fromLatin1(name), mm);
}

// How a text is filled: its words all fixed, all a value, or a value with fixed words around it.
enum class Filled { Fixed, Value, Composed };

struct FitCase {
    const char *what;
    QRectF mm;
    bool wordWrap;
    ReportHAlign hAlign;
    Filled filled;
    const char *text;
    const char *words; // the fixed words of a composed text
    QString fault;     // a pattern of the fault reported; none: no fault
};

// A fault on Memo1 in Arial 10 pt bold, the family really drawn in where the system gave another:
// what is too large, then the box and the room inside its margins.
QString misfit(const char *what, const char *box)
{
    return QStringLiteral(
               R"(report "Prova": the fixed text of Memo1%1 in Arial 10 pt bold( \(drawn in [^)]+\))?, its box %2\))")
        .arg(QString::fromLatin1(what), QString::fromLatin1(box));
}

} // namespace

TEST(PageCheck, FixedWordsMustFitTheirBoxValuesMayOverflowIt)
{
    using enum Filled;
    constexpr auto Left = ReportHAlign::Left;
    const char *const vaccine = "Scadenza medicinale del vaccino antirabbico";
    const char *const sentence = "Il Veterinario certifica di aver vaccinato l'animale contro la rabbia.";
    const QString wide = misfit(R"( is \d+\.\d mm wide)", R"(40\.0 mm \(38\.9 mm inside its margins)");
    const QRectF line(10, 10, 40, 5), area(10, 10, 40, 20);
    const FitCase cases[] = {
        {"fixed words that fit", line, false, Left, Fixed, "Scadenza medicinale", "", {}},
        {"fixed words wider than the box", line, false, Left, Fixed, vaccine, "", wide},
        {"centred, the same", line, false, ReportHAlign::Center, Fixed, vaccine, "", wide},
        {"a value wider than the box", line, false, Left, Value, vaccine, "", {}},
        {"a long value in short fixed words", line, false, Left, Composed, "Dr. Bartolomeo Scaramucci", "Dr. ", {}},
        {"fixed words around a value, too wide alone", line, false, Left, Composed,
         "Vaccinazione eseguita in data 01/02/2026.", "Vaccinazione eseguita in data .", wide},
        {"wrapped words that fit the box's height", area, true, Left, Fixed, sentence, "", {}},
        {"wrapped words taller than the box", line, true, Left, Fixed, sentence, "",
         misfit(R"(, wrapped, is \d+\.\d mm high)", R"(5\.0 mm \(4\.7 mm inside its margins)")},
        {"a wrapped word wider than the box", QRectF(10, 10, 20, 20), true, Left, Fixed,
         "Precisazioni: antiparassitario", "",
         misfit(R"(, wrapped, is \d+\.\d mm wide)", R"(20\.0 mm \(18\.9 mm inside its margins)")},
        {"a wrapped value taller than the box", line, true, Left, Value, sentence, "", {}},
    };
    for (const FitCase &c : cases) {
        SCOPED_TRACE(c.what);
        TestPage page;
        ReportText &text = addText(page, "Memo1", c.mm);
        text.style.font = {QStringLiteral("Arial"), 10, true};
        text.style.wordWrap = c.wordWrap;
        text.style.hAlign = c.hAlign;
        const QString words = QString::fromUtf8(c.text);
        if (c.filled == Fixed)
            text.setText(words);
        else
            text.setValue(words, QString::fromUtf8(c.words));

        QStringList faults;
        const PreparedReport prepared = prepareNoting(page, faults);

        EXPECT_EQ(prepared.texts(QStringLiteral("Memo1")), QStringList{words}) << "the page is laid out all the same";
        if (c.fault.isEmpty()) {
            EXPECT_EQ(faults, QStringList());
            continue;
        }
        ASSERT_EQ(faults.size(), 1) << faults.join('\n').toStdString();
        EXPECT_TRUE(QRegularExpression(QRegularExpression::anchoredPattern(c.fault)).match(faults[0]).hasMatch())
            << faults[0].toStdString();
    }
}

// The check measures as the renderer draws: a right-aligned text that fits keeps its alignment,
// one that does not is drawn from the left and cut. Over a range of box widths, the check refuses
// the fixed words exactly where the renderer gives up the alignment.
TEST(PageCheck, RefusesFixedWordsExactlyWhereThePageCutsThem)
{
    const QString words = QStringLiteral("Firma del Veterinario");
    constexpr double Dpi = 600;
    const auto render = [&](double width, ReportHAlign align) {
        TestPage page;
        ReportText &text = addText(page, "Memo8", QRectF(10, 10, width, 5));
        text.style.font.pointSize = 9;
        text.style.hAlign = align;
        text.setValue(words);
        QImage image(qRound(60 / 25.4 * Dpi), qRound(5 / 25.4 * Dpi), QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(Dpi / 0.0254));
        image.setDotsPerMeterY(qRound(Dpi / 0.0254));
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(-10 / 25.4 * Dpi, -10 / 25.4 * Dpi);
        RenderReportPage(painter, page.prepare().pages.at(0));
        return image;
    };
    int refused = 0, kept = 0;
    for (double width = 28; width <= 38; width += 0.25) {
        SCOPED_TRACE(width);
        TestPage page;
        ReportText &text = addText(page, "Memo8", QRectF(10, 10, width, 5));
        text.style.font.pointSize = 9;
        text.style.hAlign = ReportHAlign::Right;
        text.setText(words);
        const bool refusedHere = !faultsOf(page).isEmpty();
        const bool drawnFromTheLeft = render(width, ReportHAlign::Right) == render(width, ReportHAlign::Left);
        EXPECT_EQ(refusedHere, drawnFromTheLeft);
        (refusedHere ? refused : kept)++;
    }
    EXPECT_GT(refused, 0) << "the range holds widths that cut the words";
    EXPECT_GT(kept, 0) << "the range holds widths that hold them";
}

struct OverlapCase {
    const char *what;
    std::function<void(ReportTemplate &)> build;
    QStringList faults;
};

TEST(PageCheck, TwoTextsThatLieOverEachOtherAreAWiringFaultUnlessOneIsMeantToLieOverTheOther)
{
    const QString crossing = QStringLiteral("report \"Prova\": Memo1 and Memo2 lie over each other");
    const OverlapCase cases[] = {
        {"two texts of the page whose boxes cross",
         [](ReportTemplate &p) {
             addText(p, "Memo1", {10, 10, 40, 5});
             addText(p, "Memo2", {45, 14.8, 40, 5});
         },
         {crossing}},
        {"texts edge to edge, one under the other and side by side",
         [](ReportTemplate &p) {
             addText(p, "Memo1", {10, 10, 40, 5});
             addText(p, "Memo2", {10, 15, 40, 5});
             addText(p, "Memo3", {50, 10, 40, 5});
         },
         {}},
        {"texts on a filled band and inside one frame, over a line and a picture, each in its own frame",
         [](ReportTemplate &p) {
             p.add<ReportRectangle>("Shape1", {10, 10, 100, 30}).fill = Qt::yellow;
             p.add<ReportLine>("Line1", {10, 20, 100, 0});
             p.add<ReportPicture>("imgLogo", {60, 10, 50, 30});
             addText(p, "Memo1", {12, 12, 40, 5}).style.frame = true;
             addText(p, "Memo2", {12, 18, 40, 5}).style.frame = true;
         },
         {}},
        {"a text marked as meant to lie over the other",
         [](ReportTemplate &p) {
             addText(p, "Memo1", {10, 10, 100, 20});
             addText(p, "Memo2", {20, 15, 40, 5}).liesOver = QStringLiteral("Memo1");
         },
         {}},
        {"a mark that names another text",
         [](ReportTemplate &p) {
             addText(p, "Memo1", {10, 10, 100, 20});
             addText(p, "Memo2", {20, 15, 40, 5}).liesOver = QStringLiteral("Memo3");
             addText(p, "Memo3", {10, 100, 40, 5});
         },
         {crossing}},
        {"a text and a text block of one band",
         [](ReportTemplate &p) {
             ReportBand &band = p.addBand(QStringLiteral("Dettaglio"), 30);
             addText(band, "Memo1", {0, 0, 100, 6});
             band.add<ReportTextBlock>(QStringLiteral("Memo2"), {0, 5, 100, 20});
         },
         {crossing}},
        {"texts at one place of two bands",
         [](ReportTemplate &p) {
             addText(p.addBand(QStringLiteral("Testata"), 10), "Memo1", {0, 0, 100, 6});
             addText(p.addBand(QStringLiteral("Dettaglio"), 10), "Memo2", {0, 0, 100, 6});
         },
         {}},
        {"a page text over the lines a band brings onto every page, named once",
         [](ReportTemplate &p) {
             addText(p, "Memo1", {0, 0, 100, 5});
             addText(p.addBand(QStringLiteral("Testata"), 10), "Memo3", {0, 5, 100, 5});
             auto &lines = p.addBand(QStringLiteral("Dettaglio"), 900, true)
                               .add<ReportTextBlock>(QStringLiteral("Memo2"), QRectF(0, 0, 100, 900));
             for (int i = 0; i < 300; ++i)
                 lines.addLine(QStringLiteral("riga %1").arg(i));
         },
         {crossing}},
    };
    for (const OverlapCase &c : cases) {
        SCOPED_TRACE(c.what);
        TestPage page;
        c.build(page);
        EXPECT_EQ(faultsOf(page), c.faults);
    }
}

namespace {

// How many characters the line of the list printout holds in its font.
int lineCharacters()
{
    ListReportTemplate list;
    const auto &block = list.find<ReportTextBlock>(QStringLiteral("txtRiepilogo"));
    const QRectF area = ReportTextArea(ReportMmToDots(block.geometry), block.style);
    return int(area.width() / QFontMetricsF(ReportQFont(block.style.font)).horizontalAdvance(u'W'));
}

// A fault on the column `field` of the list "Elenco prove": what is wrong, then the line and its font.
QString columnFault(const char *field, const QString &what)
{
    return QStringLiteral(
               R"(report "Elenco prove": column "%1" %2, on a line of \d+\.\d mm in Courier New 8 pt( \(drawn in [^)]+\))?)")
        .arg(QString::fromLatin1(field), what);
}

} // namespace

// A list's printout is checked with the columns of its lines, every field as wide as its column: a
// heading that ends past the line's end, and a last column left less room than it needs (its field
// whole, or LastColumnRoom characters of it), are each one wiring fault naming the list and the
// column; a column cut by the line's end names the next with a heading, or the last; lines that name
// no columns, which nothing would measure, are a wiring fault.
TEST(PageCheck, AListsColumnsMustKeepToItsLine)
{
    ScriptedPlatform sp;
    const int n = lineCharacters();
    const QString headingPast = columnFault("Note", R"(has its heading "Note:" end at \d+\.\d mm)");
    const auto pushedOff = [](const char *field, int room, int needed) {
        return columnFault(field,
                           QStringLiteral(R"(is pushed off the page: it starts at \d+\.\d mm with room for %1 of )"
                                          R"(the %2 characters it needs)")
                               .arg(room)
                               .arg(needed));
    };
    const struct {
        const char *what;
        LineColumns columns;
        QStringList faults; // patterns
    } cases[] = {
        {"columns that keep to the line, the last with room to spare",
         {{"", "Cliente", 26, 80}, {"  Tel. ", "Recapito", 15, 30}, {"  Note: ", "Note", 0, 200}},
         {}},
        {"a heading past the line's end", {{"", "Cliente", n - 4, 200}, {"  Note: ", "Note", 0, 200}}, {headingPast}},
        {"a last column left ten characters",
         {{"", "Cliente", n - 12, 200}, {"  ", "Note", 0, 200}},
         {pushedOff("Note", 10, LastColumnRoom)}},
        {"a short field that the line's end leaves whole",
         {{"", "Cliente", n - 14, 200}, {QString::fromUtf8("  € "), "Importo", 0, 10}},
         {}},
        {"a short field that the line's end cuts",
         {{"", "Cliente", n - 14, 200}, {QString::fromUtf8("  € "), "Importo", 0, 11}},
         {pushedOff("Importo", 10, 11)}},
        {"a column cut by the line's end, the next with a heading",
         {{"", "Cliente", n + 5, 200}, {"  Tel. ", "Recapito", 15, 30}, {"  ", "Note", 0, 200}},
         {columnFault("Recapito", R"(has its heading "Tel\." end at \d+\.\d mm)")}},
        {"a column cut by the line's end, the last after it with none",
         {{"", "Cliente", n + 5, 200}, {"  ", "Note", 0, 200}},
         {pushedOff("Note", 0, LastColumnRoom)}},
        {"lines of no columns", {}, {R"(report "Elenco prove": its lines name no columns to measure)"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QStringList reported;
        {
            std::optional<ExpectWiringFaults> faults;
            if (!c.faults.isEmpty())
                faults.emplace();
            ListReportTemplate().fill(QStringLiteral("Elenco prove"), {QStringLiteral("Riga")}, c.columns);
            if (faults)
                reported = faults->reported;
        }
        ASSERT_EQ(reported.size(), c.faults.size()) << reported.join('\n').toStdString();
        for (qsizetype i = 0; i < reported.size(); ++i)
            EXPECT_TRUE(
                QRegularExpression(QRegularExpression::anchoredPattern(c.faults[i])).match(reported[i]).hasMatch())
                << reported[i].toStdString();
    }
}
