/*
 * Prints once as designed to take each page's marks as the reference, then once for each entry of
 * Choices, answering the dialog through the ScriptedPlatform. Each job's pages, read back with
 * ReadPdfMarks, are held to the reference: the media option sent, the paper size in the printout's
 * own orientation, no mark off the paper, equal glyph and mark counts, a drawn size scaled by the
 * choice's factor, and an offset from the paper's centre scaled alike.
 */
#include "tests/support/PaperChoices.h"

#include "tests/support/PdfMarks.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

struct PaperChoice {
    const char *what;
    QPageSize::PageSizeId paper;
    bool turned;       // the orientation chosen is the other one than the printout's own
    const char *media; // the paper the print system is told
    // A5 is 148 x 210 mm against A4's 210 x 297. Shrinking by 148/210 fits both edges: 297 ×
    // 148/210 ≈ 209 mm. Letter is 215.9 x 279.4 mm, where the height is the tighter edge, so
    // 279.4/297. A3, Legal and A4 turned hold the page unshrunk, so 1.
    double scale;      // how far an A4 page shrinks to fit it in its own orientation
};

const PaperChoice Choices[] = {
    {"A4 turned", QPageSize::A4, true, "A4", 1},
    {"A5", QPageSize::A5, false, "A5", 148.0 / 210},
    {"A5 turned", QPageSize::A5, true, "A5", 148.0 / 210},
    {"Letter", QPageSize::Letter, false, "Letter", 279.4 / 297},
    {"Letter turned", QPageSize::Letter, true, "Letter", 279.4 / 297},
    {"A3", QPageSize::A3, false, "A3", 1},
    {"Legal", QPageSize::Legal, false, "Legal", 1},
    {"Legal turned", QPageSize::Legal, true, "Legal", 1},
};

// The pages of the job the print made, or none when it made no job.
std::vector<PdfPageMarks> printed(ScriptedPlatform &sp, const std::function<void()> &print, const PrintJob **job)
{
    // Counts only the jobs this print adds. A print that makes none or more than one fails here
    // and gives no pages, leaving *job untouched.
    const size_t before = sp.jobs.size();
    print();
    EXPECT_EQ(sp.jobs.size(), before + 1) << "one job";
    if (sp.jobs.size() != before + 1)
        return {};
    *job = &sp.jobs.back();
    return ReadPdfMarks(sp.jobs.back().document);
}

} // namespace

void ExpectWholeOnEveryPaper(ScriptedPlatform &sp, QPageLayout::Orientation own, const std::function<void()> &print)
{
    const PrintJob *job = nullptr;
    sp.printAnswers = {PrintAnswer()};
    const std::vector<PdfPageMarks> designed = printed(sp, print, &job);
    ASSERT_FALSE(designed.empty());
    for (const PdfPageMarks &page : designed) {
        ASSERT_FALSE(page.marks.empty());
        ASSERT_TRUE(page.offThePaper().empty()) << "as designed, on A4, the page is whole";
    }
    const QPageLayout::Orientation other =
        own == QPageLayout::Portrait ? QPageLayout::Landscape : QPageLayout::Portrait;

    for (const PaperChoice &choice : Choices) {
        SCOPED_TRACE(choice.what);
        job = nullptr;
        sp.printAnswers = {PrintAnswer::onPaper(choice.paper, choice.turned ? other : own)};
        const std::vector<PdfPageMarks> pages = printed(sp, print, &job);
        // A print that made no job has already failed inside printed, so there is nothing to
        // check.
        if (!job)
            continue;
        EXPECT_EQ(JobOption(*job, "media"), QByteArray(choice.media));
        ASSERT_EQ(pages.size(), designed.size());
        for (size_t p = 0; p < pages.size(); ++p) {
            SCOPED_TRACE(p + 1);
            const PdfPageMarks &page = pages[p];
            const QSizeF paper = QPageSize(choice.paper).size(QPageSize::Point);
            // The paper is expected in the printout's orientation even for a turned choice: Letter
            // under a landscape printout is 792 x 612 points.
            const QSizeF expected = own == QPageLayout::Landscape ? paper.transposed() : paper;
            EXPECT_NEAR(page.mediaBox.width(), expected.width(), 1) << "the printout's own orientation";
            EXPECT_NEAR(page.mediaBox.height(), expected.height(), 1);

            const std::vector<QRectF> off = page.offThePaper();
            // The message after the check is built only when it fails, so off.front() is read only
            // when off holds a mark.
            EXPECT_TRUE(off.empty()) << off.size() << " marks off the paper, the first at (" << off.front().left()
                                     << ", " << off.front().top() << ") of a paper of " << page.mediaBox.width()
                                     << " x " << page.mediaBox.height() << " points";
            EXPECT_EQ(page.glyphs, designed[p].glyphs) << "no text lost";
            EXPECT_EQ(page.marks.size(), designed[p].marks.size()) << "nothing lost";

            const QSizeF drawn = page.bounds().size(), whole = designed[p].bounds().size();
            EXPECT_NEAR(drawn.width(), whole.width() * choice.scale, 1) << "scaled only as far as the paper needs";
            EXPECT_NEAR(drawn.height(), whole.height() * choice.scale, 1);
            // The page is centred: what it draws lies as far from the paper's centre as on A4, scaled.
            const QPointF fromCentre = (designed[p].bounds().center() - designed[p].mediaBox.center()) * choice.scale;
            const QPointF centre = page.bounds().center() - page.mediaBox.center();
            EXPECT_NEAR(centre.x(), fromCentre.x(), 1) << "centred";
            EXPECT_NEAR(centre.y(), fromCentre.y(), 1);
        }
    }
}
