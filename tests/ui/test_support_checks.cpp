// The checks the tests share fail where their subject differs, naming what differs, and stay
// quiet where it agrees: a search window's criteria, an exported worksheet, a document's lines, a
// text's paragraphs, a line looked for in a list and the printing of a byte array.
#include "common/Record.h"
#include "common/ui/SearchWindow.h"
#include "tests/support/DocumentLines.h"
#include "tests/support/ExcelFiles.h"
#include "tests/support/ListClicks.h"
#include "tests/support/ScriptedPlatform.h"
#include "tests/support/SearchCriteria.h"
#include "tests/support/Worksheets.h"
#include "tests/ui/TenCriteria.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// The failures that `check` reports, caught so that they do not fail the running test.
QStringList failuresOf(const std::function<void()> &check)
{
    ::testing::TestPartResultArray results;
    {
        // INTERCEPT_ONLY_CURRENT_THREAD sends failures raised on this thread into `results` in
        // place of the running test, so a check that runs work on another thread would still fail
        // the test from there. The reporter is put back when the block closes, before the messages
        // are read.
        const ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        // An ASSERT inside `check` returns only from `check`, so failuresOf still collects what
        // came before it and returns normally.
        check();
    }
    QStringList messages;
    // The messages keep the order in which they were reported, which expectFailures relies on when
    // it pairs them with the expected texts by index.
    for (int i = 0; i < results.size(); ++i)
        messages << QString::fromStdString(results.GetTestPartResult(i).message());
    return messages;
}

// Checks that `failures` are one for each of `expected`, each holding its text.
void expectFailures(const QStringList &failures, const QStringList &expected)
{
    // ASSERT stops here on a count mismatch, so the loop below never indexes past `failures`; an
    // empty `expected` thus demands that the check report nothing, and the message shows every
    // failure, separated by "---".
    ASSERT_EQ(failures.size(), expected.size()) << failures.join(QStringLiteral("\n---\n")).toStdString();
    // Matching is by substring, so each expected text need hold only the telling part of its
    // failure, such as "paragraph 2 differs".
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(failures[i].contains(expected[i])) << failures[i].toStdString();
}

// A search window whose first two criteria have public members; `slip` points the second's edit
// member at the first's edit, as a member left under an old name would be.
class ProbeSearch : public SearchWindow {
public:
    // setup() is static so it can build the base's setup in the initializer list, before the
    // window itself exists.
    explicit ProbeSearch(bool slip = false) : SearchWindow(setup(), nullptr)
    {
        // Every failure about this window starts with this name, as the expected texts "frmProva,
        // criterion 2 ..." show.
        setObjectName(QStringLiteral("frmProva"));
        txtNome = criterion(0);
        effNome = highlight(0);
        // With `slip`, txtCitta and txtNome are the same edit, which the case "a member pointing
        // at another criterion's edit" expects to be reported as "txtCitta points at txtNome".
        txtCitta = criterion(slip ? 0 : 1);
        // The highlight keeps index 1 either way, so in the slip case only the edit member is
        // wrong.
        effCitta = highlight(1);
    }

    QLineEdit *txtNome = nullptr;
    QLineEdit *txtCitta = nullptr;
    HighlightRect *effNome = nullptr;
    HighlightRect *effCitta = nullptr;

private:
    static SearchWindowSetup setup()
    {
        SearchWindowSetup s;
        s.caption = QStringLiteral(" Trova prove");
        s.archiveFile = [] { return QStringLiteral("Prova.pro"); };
        s.layout = &TenFieldLayout();
        s.line = [](const Record &r) { return r.text("Nome"); };
        s.lineColumns = {{QString(), QStringLiteral("Nome"), 0, 30}};
        // The failure texts expect criterion 2 to be Citta, so the table in expectProbeCriteria
        // lists the fields in the window's order: Nome, Citta, Nota, then F4 to F10.
        s.criteria = TenFieldCriteria();
        return s;
    }
};

using P = ProbeSearch;

// Checks the probe's criteria against a table with rows `first` and `second` in front.
void expectProbeCriteria(const ProbeSearch &window, const CriterionRow<P> &first, const CriterionRow<P> &second)
{
    // Only the first two rows change between cases; the other eight give no members, only their
    // field and caption, and are the same in every case.
    const CriterionRow<P> table[] = {first,
                                     second,
                                     {"Nota", {}, {}, "Nota:"},
                                     {"F4", {}, {}, "F4:"},
                                     {"F5", {}, {}, "F5:"},
                                     {"F6", {}, {}, "F6:"},
                                     {"F7", {}, {}, "F7:"},
                                     {"F8", {}, {}, "F8:"},
                                     {"F9", {}, {}, "F9:"},
                                     {"F10", {}, {}, "F10:"}};
    ExpectSearchCriteria(window, table);
}

} // namespace

TEST(SupportChecks, SearchCriteriaNameTheCriterionAndWhatDiffers)
{
    ScriptedPlatform sp;
    const CriterionRow<P> nome{CRITERION_MEMBERS(P, Nome), "Nome:"};
    const CriterionRow<P> citta{CRITERION_MEMBERS(P, Citta), "Citta:"};
    // Each case builds its window with `slip`, puts `first` and `second` at the head of the table
    // and lists the failures it expects, in order; an empty list means the check must pass.
    // Swapping Nome and Citta yields four failures, the Enter cycle and the highlight for each
    // criterion.
    const struct {
        const char *what;
        bool slip;
        CriterionRow<P> first;
        CriterionRow<P> second;
        QStringList failures;
    } cases[] = {
        {"as the window is", false, nome, citta, {}},
        {"the old caption over a criterion",
         false,
         nome,
         {CRITERION_MEMBERS(P, Citta), "Via:"},
         {"frmProva, criterion 2 (field Citta): the caption lblCampo02 above txtCitta"}},
        {"a member pointing at another criterion's edit",
         true,
         nome,
         citta,
         {"frmProva, criterion 2 (field Citta): the member txtCitta points at txtNome"}},
        {"a criterion the window lacks",
         false,
         nome,
         {"Via", {}, {}, "Via:"},
         {"frmProva, criterion 2 (field Via): no edit named txtVia (the Enter cycle has txtCitta there)"}},
        {"two criteria in each other's place",
         false,
         citta,
         nome,
         {"criterion 1 (field Citta): the Enter cycle has txtNome in place of txtCitta",
          "criterion 1 (field Citta): the criterion is highlighted by effNome in place of effCitta",
          "criterion 2 (field Nome): the Enter cycle has txtCitta in place of txtNome",
          "criterion 2 (field Nome): the criterion is highlighted by effCitta in place of effNome"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The window is built anew for each case because `slip` changes its members in the
        // constructor.
        const ProbeSearch window(c.slip);
        expectFailures(failuresOf([&] { expectProbeCriteria(window, c.first, c.second); }), c.failures);
    }
    // SetCriterion returns false for an edit name that no criterion has, and also reports a
    // failure naming the window.
    expectFailures(failuresOf([] { EXPECT_FALSE(SetCriterion(ProbeSearch(), "txtVia", "x")); }),
                   {"frmProva: no criterion edit named txtVia"});
}

TEST(SupportChecks, WorksheetsCompareByColumnTitle)
{
    struct Column {
        const char *title;
        int width;
    };
    // A worksheet of these columns and rows, each row's cells in the columns' order.
    const auto sheet = [](const std::vector<Column> &columns, const std::vector<QByteArrayList> &rows) {
        // A sheet is the prologue holding its name, one header row of titled cells with widths,
        // one body row per row and the epilogue, so each case differs from `expected` in one place
        // only.
        QByteArray file = ExcelPrologue("Prove") + "<tr>";
        for (const Column &c : columns)
            file += ExcelHeaderCell(c.title, c.width);
        file += "</tr>";
        for (const QByteArrayList &row : rows)
            file += ExcelBodyRow(row);
        return file + ExcelEpilogue;
    };
    // Three columns and two body rows; Fido's Città and Note are empty, and a case fills one of
    // them in to show a cell difference.
    const QByteArray expected =
        sheet({{"Nome", 250}, {"Citt\u00e0", 250}, {"Note", 300}}, {{"Rex", "Roma", "x"}, {"Fido", "", ""}});
    const struct {
        const char *what;
        QByteArray written;
        QStringList failures;
    } cases[] = {
        {"the same", expected, {}},
        {"a column added",
         sheet({{"Nome", 250}, {"Peso", 100}, {"Citt\u00e0", 250}, {"Note", 300}},
               {{"Rex", "12", "Roma", "x"}, {"Fido", "", "", ""}}),
         {"the worksheet's columns: \"Peso\" is there and not expected (after \"Nome\")"}},
        {"a column left out",
         sheet({{"Nome", 250}, {"Citt\u00e0", 250}}, {{"Rex", "Roma"}, {"Fido", ""}}),
         {"the worksheet's columns: \"Note\" is expected and not there"}},
        {"two columns in each other's place",
         sheet({{"Citt\u00e0", 250}, {"Nome", 250}, {"Note", 300}}, {{"Roma", "Rex", "x"}, {"", "Fido", ""}}),
         {"the worksheet's columns in another order"}},
        {"a cell",
         sheet({{"Nome", 250}, {"Citt\u00e0", 250}, {"Note", 300}}, {{"Rex", "Roma", "x"}, {"Fido", "Lodi", ""}}),
         {"row 2, column \"Citt\u00e0\""}},
        {"a header's width",
         sheet({{"Nome", 250}, {"Citt\u00e0", 250}, {"Note", 350}}, {{"Rex", "Roma", "x"}, {"Fido", "", ""}}),
         {"header, column \"Note\""}},
        {"a row left out",
         sheet({{"Nome", 250}, {"Citt\u00e0", 250}, {"Note", 300}}, {{"Rex", "Roma", "x"}}),
         {"the rows under the worksheet's header"}},
        {"the sheet's name",
         ExcelPrologue("Altre") + expected.mid(ExcelPrologue("Prove").size()),
         {"the worksheet's opening"}},
        {"a blank between two cells",
         QByteArray(expected).replace("</td><td", "</td> <td"),
         {"the worksheet differs between its cells from byte"}},
        {"no file", QByteArray(), {"the worksheet's opening", "the worksheet has 0 rows, expected 3"}},
    };
    // With no file both the opening and the row count fail; the 3 expected rows are the header row
    // plus the two body rows.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        expectFailures(failuresOf([&] { ExpectSameWorksheet(c.written, expected); }), c.failures);
    }

    // Body rows are numbered from 1, so row 2 is Fido's, and a cell is looked up by its column's
    // title rather than its position.
    const Worksheet read = ReadWorksheet(expected);
    EXPECT_EQ(read.titles, (QStringList{"Nome", QString::fromUtf8("Citt\u00e0"), "Note"}));
    EXPECT_EQ(read.text(2, "Nome"), "Fido");
    // Asking for a title the sheet lacks reports a failure in place of returning a cell.
    expectFailures(failuresOf([&] { read.text(1, "Peso"); }), {"the worksheet has no column \"Peso\""});
    // The second of two equal titles gets " (2)", so each cell stays reachable by title.
    EXPECT_EQ(ReadWorksheet(sheet({{"Citt\u00e0", 250}, {"Citt\u00e0", 250}}, {})).titles,
              (QStringList{QString::fromUtf8("Citt\u00e0"), QString::fromUtf8("Citt\u00e0 (2)")}))
        << "a repeated title is numbered";
}

TEST(SupportChecks, DocumentsCompareLineByLine)
{
    const QStringList expected{"uno", "due", "tre"};
    const struct {
        const char *what;
        QStringList written;
        QStringList failures;
    } cases[] = {
        {"the same", expected, {}},
        {"a line", {"uno", "DUE", "tre"}, {"scheda, line 2 differs (3 lines written, 3 expected)"}},
        {"two lines added", {"uno", "mezzo", "mezzo", "due", "tre"}, {"scheda, line 2 to 3"}},
        {"a line left out", {"uno", "tre"}, {"scheda, line 2\n  \"due\"\nis missing"}},
        {"many lines after the end",
         {"uno", "due", "tre", "4", "5", "6", "7", "8", "9", "10", "11", "12"},
         {"scheda, line 4 differs (12 lines written, 3 expected)"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        expectFailures(failuresOf([&] { ExpectSameLines(c.written, expected, "scheda"); }), c.failures);
    }

    // A paragraph mark ends a line; "\pard" and an escaped backslash before "par" do not.
    EXPECT_EQ(RtfLines("{\\rtf1\\pard A\\par B\\\\par C\\par }"),
              (QStringList{"{\\rtf1\\pard A\\par ", "B\\\\par C\\par ", "}"}));
}

TEST(SupportChecks, ParagraphsThatDifferAreNamedOneByOne)
{
    const QStringList expected{"Uno sguardo.", "Il pulsante Nuovo crea una scheda vuota.", "Fine."};
    const struct {
        const char *what;
        QStringList shown;
        QStringList failures;
    } cases[] = {
        {"the same", expected, {}},
        {"a word",
         {"Uno sguardo.", "Il pulsante Nuova crea una scheda vuota.", "Fine."},
         {"la guida, paragraph 2 differs (3 paragraphs shown, 3 expected)\n"
          "  shown:    \"Il pulsante Nuova crea una scheda vuota.\"\n"
          "  expected: \"Il pulsante Nuovo crea una scheda vuota.\"\n"
          "  from character 17, shown \"a crea una scheda vuota.\" where \"o crea una scheda vuota.\" is expected"}},
        {"two paragraphs", {"Uno sguardo.", "Altro.", "Fine!"}, {"paragraph 2 differs", "paragraph 3 differs"}},
        {"a paragraph left out", {"Uno sguardo.", "Fine."}, {"la guida, paragraph 2\n  \"Il pulsante"}},
    };
    // In the word case "Il pulsante Nuov" is 16 characters, so the texts part at character 17,
    // counted from 1, where "a" stands in place of "o".
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        expectFailures(failuresOf([&] { ExpectSameParagraphs(c.shown, expected, "la guida"); }), c.failures);
    }

    // Past ten, the paragraphs that differ are counted.
    QStringList many, others;
    // Each of the 12 paragraphs differs, since `others` holds -1 to -12 where `many` holds 1 to
    // 12.
    for (int i = 1; i <= 12; ++i) {
        many << QString::number(i);
        others << QString::number(-i);
    }
    const QStringList failures = failuresOf([&] { ExpectSameParagraphs(others, many, "la guida"); });
    // Eleven failures: the first ten paragraphs named one by one, then one line counting the
    // remaining 12 − 10 = 2.
    ASSERT_EQ(failures.size(), 11);
    EXPECT_TRUE(failures[9].contains("paragraph 10 differs"));
    EXPECT_TRUE(failures[10].contains("la guida: 2 paragraphs more differ")) << failures[10].toStdString();
}

TEST(SupportChecks, ALineLookedForInAListIsNamedWithTheLinesThere)
{
    ScriptedPlatform sp;
    ProbeSearch window;
    // Each call replaces the whole list with `count` lines "Rex 1" to "Rex <count>", each keyed by
    // its number.
    const auto show = [&](int count) {
        ListLines lines;
        for (int i = 1; i <= count; ++i)
            lines.append(QStringLiteral("Rex %1").arg(i), i);
        window.lstRecords->setLines(std::move(lines));
    };
    const auto failure = [&](const QString &line) {
        // DoubleClickListedLine returns its outcome rather than reporting it, so its message is
        // read here without failuresOf.
        const ::testing::AssertionResult found = DoubleClickListedLine(&window, line);
        EXPECT_FALSE(found);
        return QString::fromUtf8(found.message());
    };
    // Before any lines are set the list is empty, and the message ends with "but none".
    EXPECT_EQ(failure("Fido"), "frmProva lists no line\n  \"Fido\"\nbut none");
    show(2);
    EXPECT_EQ(failure("Rex 3"), "frmProva lists no line\n  \"Rex 3\"\nbut these 2:\n  \"Rex 1\"\n  \"Rex 2\"");
    // With 45 lines the message shows the first 40 and counts the others: 45 − 40 = 5 more.
    show(45);
    const QString long45 = failure("Fido");
    EXPECT_TRUE(long45.startsWith("frmProva lists no line\n  \"Fido\"\nbut these 45:\n  \"Rex 1\"\n"));
    EXPECT_TRUE(long45.endsWith("\n  \"Rex 40\"\n  and 5 more")) << long45.toStdString();
}

TEST(SupportChecks, AByteArrayPrintsAsOneEscapedText)
{
    // The length 8 is given explicitly: a, quote, backslash, CR, LF, 0xE0, blank and z. Quote,
    // backslash, CR and LF come out escaped, 0xE0 as \xe0, and the byte count follows the text.
    EXPECT_EQ(::testing::PrintToString(QByteArray("a\"\\\r\n\xe0 z", 8)), "\"a\\\"\\\\\\r\\n\\xe0 z\" (8 bytes)");
}

// A C string compared with a QString or a QByteArray, on either side, a literal or not, shows in the
// failure as its text, never as its address.
TEST(SupportChecks, ACStringBesideAQStringOrAByteArrayPrintsAsText)
{
    // A pointer rather than an array, so gtest would be free to print its address where a literal
    // would show its text.
    const char *const name = "Rosi";
    const struct {
        const char *what;
        std::function<void()> compare;
        const char *shown;
    } cases[] = {
        {"a QString and a C string", [&] { EXPECT_EQ(QStringLiteral("Rossi"), name); }, "Which is: \"Rosi\""},
        {"a C string and a QString", [&] { EXPECT_EQ(name, QStringLiteral("Rossi")); }, "Which is: \"Rosi\""},
        {"a QString and a literal",
         [] {
             // The two adjacent literals join into one array, "Rosi", at compile time.
             EXPECT_EQ(QStringLiteral("Rossi"), "Ro"
                                                "si");
         },
         "Which is: \"Rosi\""},
        {"a QByteArray and a C string", [&] { EXPECT_EQ(QByteArray("Rossi"), name); }, "Which is: \"Rosi\""},
        {"a QString and a UTF-16 literal",
         [] {
             // The joined literal takes the u prefix of its first part, so it is UTF-16 and shows
             // in the failure with that prefix.
             EXPECT_EQ(QStringLiteral("Rossi"), u"Ro"
                                                "si");
         },
         "Which is: u\"Rosi\""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList failures = failuresOf(c.compare);
        // Each comparison differs by one letter, so each must fail exactly once.
        ASSERT_EQ(failures.size(), 1);
        EXPECT_TRUE(failures[0].contains(QLatin1String(c.shown))) << failures[0].toStdString();
        // "Which is: 0x" is how a printed address would begin, so it must appear in no failure.
        EXPECT_FALSE(failures[0].contains(QLatin1String("Which is: 0x"))) << failures[0].toStdString();
    }
}
