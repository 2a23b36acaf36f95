// The pages, copies and order chosen in the print dialog are what comes out: of a print queue, as
// CUPS puts out the job it is handed (ScriptedPlatform::printedPages), or in the file printed to.
#include "common/ui/report/ListReport.h"
#include "common/ui/report/Printout.h"
#include "tests/support/PdfMarks.h"
#include "tests/support/PrintSystemFaults.h"
#include "tests/support/ScriptedPlatform.h"
#include "tests/support/SharedMessages.h"

#include <QFile>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>

namespace {

const QString Title = QStringLiteral("Riepilogo proprietari animali");
// The columns of its lines: the owner, the telephone and the animals.
const LineColumns Columns{{QString(), QStringLiteral("Cliente"), 15, 80},
                          {QStringLiteral("  Tel. "), QStringLiteral("Telefono"), 11, 30},
                          {QStringLiteral("  Animali: "), QStringLiteral("Animali"), 0, 80}};

// A list of three pages, told apart by how much text each holds: 53 lines under the title, 56, and
// 20 over the closing band.
QStringList threePagesOfLines()
{
    QStringList lines;
    for (int i = 1; i <= 53 + 56 + 20; ++i)
        lines << QStringLiteral("ROSSI MARIO %1  Tel. 06 1234567  Animali: FIDO").arg(i, 3, 10, QLatin1Char('0'));
    return lines;
}

// The glyphs of each page of the list of `lines` printed whole, which tell its pages apart; none
// where they do not.
std::vector<int> glyphsOfEachPage(ScriptedPlatform &sp, const QStringList &lines)
{
    sp.printAnswers = {PrintAnswer()};
    PrintListReport({.title = Title, .lines = [&lines] { return lines; }, .columns = Columns}, nullptr);
    if (sp.jobs.empty())
        return {};
    std::vector<int> glyphs;
    for (const PdfPageMarks &page : ReadPdfMarks(sp.jobs.back().document))
        glyphs.push_back(page.glyphs);
    return std::set<int>(glyphs.begin(), glyphs.end()).size() == glyphs.size() ? glyphs : std::vector<int>();
}

// The window a print is asked in, never shown: as just after the print dialog has closed, before the
// window system puts it in front again, no window is in front.
struct PrintingWindow : QWidget {
    PrintingWindow() { setWindowTitle(QStringLiteral(" Riepilogo proprietari da ricontattare")); }
};

// The last line of the failure log.
QByteArray lastLogged(const ScriptedPlatform &sp) { return LoggedFailures(sp).trimmed().split('\n').last(); }

// The pages of `document`, each named by the page of the list it shows (0 for one it does not).
std::vector<int> pagesShown(const QByteArray &document, const std::vector<int> &glyphsOfPage)
{
    std::vector<int> pages;
    for (const PdfPageMarks &page : ReadPdfMarks(document)) {
        const auto found = std::find(glyphsOfPage.begin(), glyphsOfPage.end(), page.glyphs);
        pages.push_back(found == glyphsOfPage.end() ? 0 : int(found - glyphsOfPage.begin()) + 1);
    }
    return pages;
}

// The pages of the list that the print queue put out of the last job, in order.
std::vector<int> pagesPutOut(const ScriptedPlatform &sp, const std::vector<int> &glyphsOfPage)
{
    const std::vector<int> shown = pagesShown(sp.jobs.back().document, glyphsOfPage);
    std::vector<int> out;
    for (int page : sp.printedPages.back())
        out.push_back(shown.at(size_t(page - 1)));
    return out;
}

// `pages` in `copies` copies, each whole in turn when collated, each page in turn otherwise.
std::vector<int> copiesOf(const std::vector<int> &pages, int copies, bool collated)
{
    std::vector<int> out;
    for (int i = 0; i < copies * int(pages.size()); ++i)
        out.push_back(pages[size_t(collated ? i % int(pages.size()) : i / copies)]);
    return out;
}

struct Choice {
    std::string what;
    PrintAnswer answer;
    std::vector<int> out; // the pages of the list that come out, in order; none: the print fails
};

PrintAnswer withCopies(PrintAnswer answer, int copies, bool collated)
{
    answer.copies = copies;
    answer.collate = collated;
    return answer;
}

PrintAnswer reversed(PrintAnswer answer)
{
    answer.reverse = true;
    return answer;
}

PrintAnswer ofSet(PrintAnswer answer, const char *set)
{
    answer.pageSet = set;
    return answer;
}

PrintAnswer toFile(PrintAnswer answer, const QString &file)
{
    answer.file = file;
    return answer;
}

} // namespace

TEST(ChosenPages, ThePagesCopiesAndOrderChosenAreWhatComesOutOfTheQueueOrTheFile)
{
    ScriptedPlatform sp;
    const QStringList lines = threePagesOfLines();
    const std::vector<int> glyphsOfPage = glyphsOfEachPage(sp, lines);
    ASSERT_EQ(glyphsOfPage.size(), 3u);

    std::vector<Choice> choices;
    const struct {
        const char *list;
        std::vector<int> pages;
    } lists[] = {{"1", {1}},      {"2", {2}},      {"3", {3}},        {"2-3", {2, 3}},
                 {"2,3", {2, 3}}, {"1,3", {1, 3}}, {"1-3", {1, 2, 3}}};
    for (const auto &l : lists)
        for (bool collated : {true, false}) {
            const std::string copies = collated ? ", 2 copies collated" : ", 2 copies not collated";
            choices.push_back({std::string("pages ") + l.list + copies,
                               withCopies(PrintAnswer::pages(l.list), 2, collated), copiesOf(l.pages, 2, collated)});
            std::vector<int> back(l.pages.rbegin(), l.pages.rend());
            choices.push_back({std::string("pages ") + l.list + " in reverse order" + copies,
                               reversed(withCopies(PrintAnswer::pages(l.list), 2, collated)),
                               copiesOf(back, 2, collated)});
        }
    const QString file = sp.file(QStringLiteral("stampa.pdf"));
    const std::vector<Choice> others = {
        {"every page", PrintAnswer(), {1, 2, 3}},
        {"every page in reverse order", reversed(PrintAnswer()), {3, 2, 1}},
        {"pages 2 to 3 in the range's boxes, 2 copies", PrintAnswer::printing(2, 2, 3), {2, 3, 2, 3}},
        {"pages 2 to 3 in the range's boxes in reverse order", reversed(PrintAnswer::printing(1, 2, 3)), {3, 2}},
        {"odd pages", ofSet(PrintAnswer(), "odd"), {1, 3}},
        {"even pages", ofSet(PrintAnswer(), "even"), {2}},
        {"odd pages of 2-3", ofSet(PrintAnswer::pages("2-3"), "odd"), {3}},
        {"even pages of 2-3", ofSet(PrintAnswer::pages("2-3"), "even"), {2}},
        {"odd pages of 2 to 3 in the range's boxes", ofSet(PrintAnswer::printing(1, 2, 3), "odd"), {3}},
        {"odd pages of 1,3 in reverse order", reversed(ofSet(PrintAnswer::pages("1,3"), "odd")), {3, 1}},
        {"even pages of 1,3: none", ofSet(PrintAnswer::pages("1,3"), "even"), {}},
        {"odd pages of 2: none", ofSet(PrintAnswer::pages("2"), "odd"), {}},
        {"a file, every page, 2 copies collated", toFile(withCopies(PrintAnswer(), 2, true), file), {1, 2, 3, 1, 2, 3}},
        {"a file, pages 2 to 3, 2 copies not collated",
         toFile(withCopies(PrintAnswer::printing(1, 2, 3), 2, false), file),
         {2, 2, 3, 3}},
        {"a file, every page in reverse order, 2 copies collated",
         toFile(reversed(withCopies(PrintAnswer(), 2, true)), file),
         {3, 2, 1, 3, 2, 1}},
        {"a file, pages 2 to 3 in reverse order, 2 copies not collated",
         toFile(reversed(withCopies(PrintAnswer::printing(1, 2, 3), 2, false)), file),
         {3, 3, 2, 2}},
        {"a file, pages 1,3 in reverse order", toFile(reversed(PrintAnswer::pages("1,3")), file), {3, 1}},
    };
    choices.insert(choices.end(), others.begin(), others.end());

    // Queues with an office's own defaults for a job that names none: two copies for a two-part
    // form, odd or even pages only, the last page first. What comes out is what was chosen all the same.
    const struct {
        const char *what;
        int copies;
        QByteArray pageSet, order;
    } queues[] = {
        {"a queue of two copies", 2, "all", "normal"},
        {"a queue of odd pages, the last first", 1, "odd", "reverse"},
        {"a queue of even pages", 1, "even", "normal"},
    };
    PrintingWindow window;
    for (const auto &queue : queues)
        for (const Choice &c : choices) {
            SCOPED_TRACE(std::string(queue.what) + ": " + c.what);
            sp.queueCopies = queue.copies;
            sp.queuePageSet = queue.pageSet;
            sp.queueOutputOrder = queue.order;
            sp.clear();
            QFile::remove(file);
            const size_t jobs = sp.jobs.size();
            sp.printAnswers = {c.answer};

            PrintListReport({.title = Title, .lines = [&lines] { return lines; }, .columns = Columns}, &window);

            std::vector<int> out;
            if (!c.answer.file.isEmpty()) {
                EXPECT_EQ(sp.jobs.size(), jobs) << "a file goes to no print system";
                QFile printed(file);
                if (printed.open(QIODevice::ReadOnly))
                    out = pagesShown(printed.readAll(), glyphsOfPage);
            } else if (sp.jobs.size() == jobs + 1) {
                out = pagesPutOut(sp, glyphsOfPage);
            }
            EXPECT_EQ(out, c.out);
            if (c.out.empty()) {
                // A choice that leaves no page is never counted as printed: the print fails, and says
                // that the odd or even pages left none of the list (written right), in a line that
                // names the window.
                EXPECT_EQ(sp.jobs.size(), jobs) << "no job";
                EXPECT_EQ(sp.callsOf("warning").size(), 1u);
                EXPECT_EQ(sp.messages(), QStringList{c.answer.pageSet == "even" ? SharedMessage::NoEvenPage
                                                                                : SharedMessage::NoOddPage});
                EXPECT_TRUE(lastLogged(sp).endsWith(
                    "  [Riepilogo proprietari da ricontattare]  no page of the document is left of those chosen, "
                    "of a document of 3"))
                    << lastLogged(sp).toStdString();
            } else {
                EXPECT_TRUE(sp.messages().isEmpty());
            }
        }
}

// The print system's options that pick pages or make copies are the program's to honour, whoever
// gives them; the others reach the print system as chosen. One that cannot be honoured prints
// nothing and says so.
TEST(ChosenPages, OptionsThatPickPagesAreHonouredHereAndNeverHandedOn)
{
    ScriptedPlatform sp;
    const QStringList lines = threePagesOfLines();
    const std::vector<int> glyphsOfPage = glyphsOfEachPage(sp, lines);
    ASSERT_EQ(glyphsOfPage.size(), 3u);

    const QStringList others{"number-up", "1", "job-priority", "50", "job-sheets", "none,none"};
    const struct {
        const char *what;
        QStringList options;
        std::vector<int> out;
        const char *logged;    // for a choice that cannot be honoured
        bool pageList = false; // told as the dialog tells a list of pages, else as a failed print
    } cases[] = {
        {"the reverse order", {"outputorder", "reverse"}, {3, 2, 1}, nullptr},
        {"the normal order", {"OutputOrder", "normal"}, {1, 2, 3}, nullptr},
        {"a list to the last page", {"page-ranges", "2-"}, {2, 3}, nullptr},
        {"every page of the set", {"page-set", "all"}, {1, 2, 3}, nullptr},
        {"copies of the print system's", {"copies", "3", "collate", "True"}, {1, 2, 3}, nullptr},
        {"a list past the last page", {"page-ranges", "2-5"}, {}, "pages 2-5 were chosen of a document of 3", true},
        {"a list that cannot be read",
         {"page-ranges", "2-x"},
         {},
         "the list of pages \"2-x\" chosen cannot be read",
         true},
        {"a set neither odd nor even", {"page-set", "first"}, {}, "neither the odd nor the even ones"},
        {"an order neither normal nor reverse", {"outputorder", "sideways"}, {}, "neither the normal nor the reverse"},
    };
    PrintingWindow window;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        sp.clear();
        const size_t jobs = sp.jobs.size();
        PrintAnswer answer;
        answer.moreSystemOptions = others + c.options;
        sp.printAnswers = {answer};

        PrintListReport({.title = Title, .lines = [&lines] { return lines; }, .columns = Columns}, &window);

        if (c.logged) {
            EXPECT_EQ(sp.jobs.size(), jobs) << "nothing printed";
            EXPECT_EQ(sp.messages(), QStringList{c.pageList ? SharedMessage::PageList : SharedMessage::PrintFailure});
            EXPECT_TRUE(lastLogged(sp).contains(c.logged)) << lastLogged(sp).toStdString();
            if (c.pageList) {
                EXPECT_TRUE(lastLogged(sp).contains("  [Riepilogo proprietari da ricontattare]  "));
            }
            continue;
        }
        ASSERT_EQ(sp.jobs.size(), jobs + 1);
        const PrintJob &job = sp.jobs.back();
        EXPECT_EQ(pagesPutOut(sp, glyphsOfPage), c.out);
        EXPECT_EQ(JobOption(job, "page-ranges"), std::nullopt);
        // One copy, uncollated, every page in their order, each said once: the pages, their order and
        // the copies are in the document.
        for (const auto &[name, value] : {std::pair{"copies", "1"}, std::pair{"collate", "false"},
                                          std::pair{"page-set", "all"}, std::pair{"outputorder", "normal"}}) {
            QList<QByteArray> given;
            for (const auto &[key, told] : job.options)
                if (key.compare(name, Qt::CaseInsensitive) == 0)
                    given << told.toLower();
            EXPECT_EQ(given, QList<QByteArray>{value}) << name;
        }
        EXPECT_EQ(JobOption(job, "number-up"), "1");
        EXPECT_EQ(JobOption(job, "job-priority"), "50");
        EXPECT_EQ(JobOption(job, "job-sheets"), "none,none");
    }
}

// The copies are drawn into the document; printed on both sides, a collated copy of an odd number
// of pages ends on a blank page, so that the next copy starts on a sheet of its own. (The print
// stand-in of the tests has no sides to choose: Qt's PDF printer keeps none.)
TEST(ChosenPages, CollatedCopiesPrintedOnBothSidesEachStartOnASheetOfTheirOwn)
{
    const struct {
        std::vector<int> pages;
        int copies;
        bool collated, bothSides;
        std::vector<int> document; // 0 for a blank page
    } cases[] = {
        {{1, 2, 3}, 2, true, true, {1, 2, 3, 0, 1, 2, 3}},
        {{2}, 3, true, true, {2, 0, 2, 0, 2}},
        {{2, 3}, 2, true, true, {2, 3, 2, 3}},
        {{3, 1}, 2, true, false, {3, 1, 3, 1}},
        {{1, 2, 3}, 2, true, false, {1, 2, 3, 1, 2, 3}},
        {{1, 2, 3}, 2, false, true, {1, 1, 2, 2, 3, 3}},
        {{1, 2, 3}, 1, false, true, {1, 2, 3}},
        {{3, 2, 1}, 0, true, true, {3, 2, 1}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.pages) + " x" + std::to_string(c.copies) +
                     (c.collated ? " collated" : "") + (c.bothSides ? " both sides" : ""));
        EXPECT_EQ(PagesOfCopies(c.pages, c.copies, c.collated, c.bothSides), c.document);
    }
}
