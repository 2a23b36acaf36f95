/*
 * Tests the Excel HTML writer and the whole-file export built on it. The excelHtml helper runs
 * WriteExcelHtml with a callback that hands out one cell's bytes at a time and a sink that appends
 * each piece it receives. The writer's tests check the exact bytes of a whole sheet, how each cell
 * text is trimmed, escaped and re-encoded, and that a large sheet comes out in bounded pieces. The
 * export tests drive ExportWholeFile through ScriptedPlatform, which records each dialog and
 * document opening and answers yes/no questions from a list.
 */
#include "common/ExcelHtml.h"
#include "common/Errors.h"
#include "common/WholeFileExport.h"
#include "tests/support/ExcelFiles.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ScriptedPlatform.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// The fixed bytes after the last row; tests cut this many bytes off the end to isolate the data
// rows.
const QByteArray Tail = ExcelEpilogue;

// The whole file of rows of cell texts, as the export writes it.
QByteArray excelHtml(const ExcelSheet &sheet, const QList<QStringList> &rows)
{
    QByteArray file;
    // Held outside the callback, so the bytes the returned cell is built from stay alive after the
    // callback returns.
    QByteArray utf8;
    WriteExcelHtml(
        sheet, int(rows.size()),
        [&](int r, int c) {
            // A row shorter than the column list yields empty cells for the missing columns.
            utf8 = c < rows[r].size() ? rows[r][c].toUtf8() : QByteArray();
            return ExcelCell{utf8};
        },
        [&file](QByteArrayView piece) { file += piece; });
    return file;
}

TEST(ExcelHtml, WholeFileOfASheet)
{
    const ExcelSheet sheet{
        .name = QStringLiteral("Conti & fatture"),
        .columns = {{QStringLiteral("Cliente"), 250, false}, {QString::fromUtf8("Importo €"), 120, true}}};
    const QByteArray file =
        excelHtml(sheet, {{QStringLiteral("  Rossi  "), QStringLiteral("10,00")}, {QString(), QString()}});
    // The header row is bold and takes each column's name and width; the third column field, true
    // for the amount column, right-aligns that column's data cells.
    EXPECT_EQ(file, ExcelPrologue("Conti &amp; fatture") +
                        "<tr><td style=\"text-align: left; font-weight: bold;\" width=250>Cliente</td>"
                        "<td style=\"text-align: left; font-weight: bold;\" width=120>Importo \x80</td></tr>"
                        "<tr><td style=\"text-align: left;\" sdnum=\"1040;0;@\">Rossi</td>"
                        "<td style=\"text-align: right;\" sdnum=\"1040;0;@\">10,00</td></tr>"
                        "<tr><td style=\"text-align: left;\" sdnum=\"1040;0;@\"></td>"
                        "<td style=\"text-align: right;\" sdnum=\"1040;0;@\"></td></tr>" +
                        Tail);
}

TEST(ExcelHtml, EveryCellTextReachesTheFileAsItIs)
{
    const struct {
        const char *text; // UTF-8
        QByteArray cell;  // as written, Windows-1252
    } cases[] = {
        {"plain", "plain"},
        {" \t blanks around \r\n", "blanks around"},
        {"a < b & c > \"d\"", "a &lt; b &amp; c &gt; &quot;d&quot;"},
        {"riga 1\r\nriga 2\tfine", "riga 1&#13;&#10;riga 2&#9;fine"},
        {"Città però", "Citt\xe0 per\xf2"},
        {"\xc2\xa0"
         "spazio fisso",
         "\xa0spazio fisso"},
        {"1.250,00 € – “Bubi”", "1.250,00 \x80 \x96 \x93"
                                "Bubi\x94"},
        {"Ω e à", "? e \xe0"},
        {"cane \xf0\x9f\x90\x95!", "cane ?!"},
        {"\xc2\x81", "\x81"},
    };
    const ExcelSheet sheet{.name = QStringLiteral("Prova"), .columns = {{QStringLiteral("Testo"), 100, false}}};
    QList<QStringList> rows;
    QByteArray expected;
    for (const auto &c : cases) {
        rows.append(QStringList{QString::fromUtf8(c.text)});
        expected += QByteArray("<tr>") + ExcelLeftCell + c.cell + "</td></tr>";
    }
    const QByteArray file = excelHtml(sheet, rows);
    // The first "</tr>" ends the header row, so the body starts 5 bytes past it.
    const qsizetype body = file.indexOf("</tr>") + 5;
    EXPECT_EQ(file.mid(body, file.size() - body - Tail.size()), expected);
    // Line breaks inside cells become character references, so the file holds no raw CR or LF.
    EXPECT_FALSE(file.contains('\r') || file.contains('\n'));
}

TEST(ExcelHtml, LargeSheetComesInPiecesOfAboutAMegabyte)
{
    const ExcelSheet sheet{.name = QStringLiteral("Grande"),
                           .columns = {{QStringLiteral("A"), 100, false}, {QStringLiteral("B"), 100, true}}};
    QList<QStringList> rows;
    // 30000 rows make several megabytes of output, enough for more than two pieces.
    for (int i = 0; i < 30000; ++i)
        rows.append({QStringLiteral("Proprietario n. %1 & figli").arg(i), QString::fromUtf8("%1,00 €").arg(i)});
    std::vector<qsizetype> pieces;
    QByteArray joined;
    QByteArray utf8;
    WriteExcelHtml(
        sheet, int(rows.size()),
        [&](int r, int c) {
            utf8 = rows[r][c].toUtf8();
            return ExcelCell{utf8};
        },
        [&](QByteArrayView piece) {
            pieces.push_back(piece.size());
            joined += piece;
        });
    // Splitting into pieces must not change a byte of the one-shot output.
    EXPECT_EQ(joined, excelHtml(sheet, rows));
    ASSERT_GT(pieces.size(), 2u);
    // The last piece may be of any size; each earlier one stays under 1 MiB plus 1000 bytes of
    // slack.
    for (size_t i = 0; i + 1 < pieces.size(); ++i)
        EXPECT_LT(pieces[i], (1 << 20) + 1000) << i;
}

// ExportWholeFile with a document whose making fails part way, and without a first question.
TEST(WholeFileExport, FailureLeavesTheEarlierFileAndNoTemporaryFile)
{
    ScriptedPlatform sp;
    writeBytes(sp.file("Prova.xls"), "vecchio");
    const auto result = ExportWholeFile({
        .fileName = QStringLiteral("Prova.xls"),
        .write =
            [](const ByteSink &sink) {
                // 2 MiB reaches the sink before the throw, so the failure comes after bytes have
                // been written.
                sink(QByteArray(2 << 20, 'x'));
                throw IoError("the grid went away");
            },
        .confirm = {},
        .done = QStringLiteral("Fatto. Aprire?"),
        .failure = QStringLiteral("Non riuscito."),
        .showFailure = ShowErrorBox,
    });
    EXPECT_EQ(result, WholeFileExportResult::Failed);
    // Only the error box is shown: no confirmation was asked and no done question follows a
    // failure.
    ASSERT_EQ(sp.calls.size(), 1u);
    EXPECT_EQ(sp.calls[0].kind, "errorbox");
    EXPECT_EQ(sp.calls[0].text, "Non riuscito.");
    EXPECT_EQ(readBytes(sp.file("Prova.xls")), "vecchio");
    // No temporary file is left; the failure is traced in the log.
    EXPECT_EQ(QDir(sp.folder()).entryList(QDir::Files | QDir::Hidden), (QStringList{"Prova.xls", "Tavoren.log"}));
}

TEST(WholeFileExport, WithoutAFirstQuestionOnlyTheOpeningIsAsked)
{
    ScriptedPlatform sp;
    // The single yes answers the done question, which opens the exported document.
    sp.yesNoAnswers = {true};
    const auto result = ExportWholeFile({
        .fileName = QStringLiteral("Prova.xls"),
        .write =
            [](const ByteSink &sink) {
                sink("uno ");
                sink("due");
            },
        .confirm = {},
        .done = QStringLiteral("Fatto. Aprire?"),
        .failure = QStringLiteral("Non riuscito."),
    });
    EXPECT_EQ(result, WholeFileExportResult::Opened);
    EXPECT_EQ(sp.messages(), QStringList{"Fatto. Aprire?"});
    EXPECT_EQ(readBytes(sp.file("Prova.xls")), "uno due");
    ASSERT_EQ(sp.callsOf("document").size(), 1u);
    // The document is opened by its full path inside quotes.
    EXPECT_EQ(sp.callsOf("document")[0].text, '"' + sp.folder() + "Prova.xls\"");
}

} // namespace
