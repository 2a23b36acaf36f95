/*
 * Drives the owner export window against an archive written byte by byte, then checks both its
 * grid and the spreadsheet file it writes. The owner helper builds one record through
 * OwnerRecordLayout, and appending records gives a multi-owner archive in the scripted platform's
 * folder. That archive must exist before open() creates and shows the window. exportNow scripts
 * the yes/no answers, clicks the export button and reads Proprietari.xls back, which ReadWorksheet
 * parses into titles and body rows counted from 1. The last test reaches the same window through
 * the owner card, whose modal call the platform hands to a callback.
 */
#include "common/Record.h"
#include "common/ui/Widgets.h"
#include "owners/Clienti.h"
#include "owners/ExpClienti.h"
#include "owners/OwnerRecord.h"
#include "tests/support/ExcelFiles.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ScriptedPlatform.h"
#include "tests/support/SharedMessages.h"
#include "tests/support/Worksheets.h"

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <memory>

namespace {

// Prefix of a body cell in the written file; following it with </td> matches only empty body
// cells.
const QByteArray BodyCell = ExcelLeftCell;
// The columns of the export's file: every owner field it writes, in the file's order.
constexpr int ExportedColumns = 25;

// Returns one owner's record bytes; fields not named keep what a fresh Record holds, and appending
// several results builds an archive of several owners.
QByteArray owner(const std::map<QString, QString> &fields)
{
    Record r(OwnerRecordLayout());
    for (const auto &[field, value] : fields)
        r.setText(field, value);
    return r.bytes();
}

class OwnerExport : public ::testing::Test {
protected:
    void open()
    {
        // Each call replaces any earlier window, so a test can reopen after rewriting the archive.
        window = std::make_unique<TfrmExpClienti>();
        window->show();
        ASSERT_TRUE(WaitActive(window.get()));
    }
    QString cell(int row, const char *column) const
    {
        // An unknown grid name yields a marker text that no expected value equals, so a misspelt
        // column fails the comparison instead of reading index -1.
        const int c = window->columnIndex(QString::fromLatin1(column));
        return c < 0 ? QStringLiteral("<no column>") : window->cell(row, c);
    }
    QByteArray exportNow()
    {
        // The export's yes/no questions take these answers in order; the card test sets the second
        // to true and then records one document call, while here it stays false.
        sp.yesNoAnswers = {true, false};
        QTest::mouseClick(window->cmdEsporta, Qt::LeftButton);
        // Every export writes the same path in the platform's folder, so a later export overwrites
        // an earlier one.
        return readBytes(sp.file("Proprietari.xls"));
    }

    ScriptedPlatform sp;
    std::unique_ptr<TfrmExpClienti> window;
};

TEST_F(OwnerExport, EachColumnShowsItsOwnFieldAndHiddenFieldsStayOut)
{
    // Every field holds a text of its own, so a column reading the wrong field shows.
    std::map<QString, QString> fields;
    for (const QString &name : OwnerRecordLayout().names())
        fields[name] = name;
    // Provinces get short codes, so a comune column shows town, a space and province, as in
    // "ComuneNasc MI".
    fields["ProvNasc"] = "MI";
    fields["ProvRes"] = "PV";
    fields["Sesso"] = "F";
    // CapRes and Ricontatta get texts that the last check requires to be in no column.
    fields["CapRes"] = "27100";
    fields["PartitaIva"] = "PartitaIva";
    fields["Ricontatta"] = QString::fromUtf8("Sì");
    writeBytes(sp.file(OwnerArchiveName), owner(fields));
    open();

    // Each column by its grid name, with its title in the file and the text of its cell.
    const struct {
        const char *column;
        const char *title;
        const char *text;
    } expected[] = {
        {"colCliente", "Cognome e nome", "Cliente"},
        {"colDataNasc", "Data di nascita", "DataNasc"},
        {"colComuneNasc", "Comune di nascita", "ComuneNasc MI"},
        {"colRecapito", "Telefono preferenziale", "Recapito"},
        {"colIndirizzoRes", "Indirizzo di residenza", "IndirizzoRes"},
        {"colComuneRes", "Comune di residenza", "ComuneRes PV"},
        {"colEstremi", "Modalit\u00e0 di pagamento", "Estremi"},
        {"colTelCasa", "Tel. casa", "TelCasa"},
        {"colTelUff", "Tel. ufficio", "TelUff"},
        {"colTelCel", "Tel. cellulare", "TelCel"},
        {"colFax", "Fax", "Fax"},
        {"colEmail", "E-mail", "Email"},
        {"colCodFisc", "Codice fiscale", "CodFisc"},
        {"colPartitaIva", "Partita IVA", "PartitaIva"},
        {"colCarta", "Carta di credito n.", "Carta"},
        {"colScadeCarta", "Scadenza", "ScadeCarta"},
        {"colIban", "IBAN", "Iban"},
        {"colDocumento", "Estremi documento", "Documento"},
        {"colOccupazione", "Occupazione", "Occupazione"},
        {"colCivile", "Stato civile", "Civile"},
        {"colTitoli", "Titoli e qualifiche", "Titoli"},
        {"colCaniOra", "Animali posseduti attualmente", "CaniOra"},
        {"colCaniPrima", "Animali posseduti in passato", "CaniPrima"},
        {"colQuestioni", "Questioni in sospeso", "Questioni"},
        {"colNote", "Note", "Note"},
    };
    // The grid's columns are the number, then the exported ones in the file's order.
    static_assert(std::size(expected) == ExportedColumns);
    // One owner in the archive fills exactly one grid row, numbered from 1.
    ASSERT_EQ(window->rowCount(), 1);
    EXPECT_EQ(cell(0, "colNum"), "1");
    QStringList names, columns, titles;
    for (const ExportColumn &c : window->definition().columns)
        names << QString::fromLatin1(c.name);
    for (const auto &e : expected) {
        columns << QString::fromLatin1(e.column);
        titles << QString::fromUtf8(e.title);
    }
    ExpectSameNames(names, columns, QStringLiteral("the grid's columns"));

    const Worksheet sheet = ReadWorksheet(exportNow());
    ExpectSameNames(sheet.titles, titles, QStringLiteral("the file's columns"));
    ASSERT_EQ(sheet.bodyRows(), 1);
    for (const auto &e : expected) {
        EXPECT_EQ(cell(0, e.column), e.text) << "the grid's cell in " << e.column;
        EXPECT_EQ(sheet.text(1, QString::fromUtf8(e.title)), e.text) << "the file's cell under " << e.title;
    }
    // Joining the body row's cells lets one search cover every column for texts that must not be
    // exported.
    const QString file = sheet.rows[1].join(QString());
    for (const char *hidden : {"27100", "File01", "Desc03", "S\u00ec"})
        EXPECT_FALSE(file.contains(QString::fromUtf8(hidden))) << hidden << " is in no column";
}

TEST_F(OwnerExport, HeaderCellsCarryTheExportTitlesAndWidths)
{
    writeBytes(sp.file(OwnerArchiveName), owner({{"Cliente", "Rossi Mario"}}));
    open();
    const QByteArray file = exportNow();
    const QByteArray header = "<tr><td style=\"text-align: left; font-weight: bold;\" width=250>Cognome e nome</td>";
    // 13 is the length of "<table x:str>", so the header row must start right after that tag, with
    // the first title bold, left-aligned and 250 wide.
    EXPECT_EQ(file.mid(file.indexOf("<table x:str>") + 13, header.size()), header);
    const Worksheet sheet = ReadWorksheet(file);
    EXPECT_EQ(sheet.bodyRows(), 1);
    EXPECT_EQ(sheet.titles.size(), ExportedColumns);
    // Where the export's titles and widths differ from the grid's.
    EXPECT_TRUE(file.contains("width=200>Data di nascita</td>"));
    EXPECT_TRUE(file.contains("width=250>Comune di nascita</td>"));
    // \xe0 is a single byte here: the file holds this title one byte per character, not as UTF-8.
    EXPECT_TRUE(file.contains("width=250>Modalit\xe0 di pagamento</td>"));
    EXPECT_TRUE(file.contains("width=150>Scadenza</td>"));
    EXPECT_EQ(sheet.titles.last(), "Note") << "the last column";
}

TEST_F(OwnerExport, MissingProvincesLeaveABlankInTheGridButNotInTheFile)
{
    writeBytes(sp.file(OwnerArchiveName), owner({{"Cliente", "Verdi Anna"}, {"ComuneNasc", "Milano"}}));
    open();
    // The grid joins town and province with a space even when the province is empty; the file
    // writes the town alone.
    EXPECT_EQ(cell(0, "colComuneNasc"), "Milano ");
    EXPECT_EQ(cell(0, "colComuneRes"), " ");
    const Worksheet sheet = ReadWorksheet(exportNow());
    EXPECT_EQ(sheet.text(1, "Comune di nascita"), "Milano");
    EXPECT_EQ(sheet.text(1, "Comune di residenza"), "");
}

TEST_F(OwnerExport, RowsFollowTheArchive)
{
    const struct {
        int owners;
        int gridRows;
        int tableRows;
    } cases[] = {{0, 10, 11}, {3, 3, 4}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.owners);
        QByteArray archive;
        for (int i = 1; i <= c.owners; ++i)
            archive += owner({{"Cliente", QStringLiteral("Proprietario %1").arg(i)}});
        // Rewritten before each open, so the second case does not see the first case's owners.
        writeBytes(sp.file(OwnerArchiveName), archive);
        open();
        ASSERT_EQ(window->rowCount(), c.gridRows);
        for (int r = 0; r < c.gridRows; ++r) {
            EXPECT_EQ(cell(r, "colNum"), c.owners ? QString::number(r + 1) : QString());
            EXPECT_EQ(cell(r, "colCliente"), c.owners ? QStringLiteral("Proprietario %1").arg(r + 1) : QString());
        }
        const QByteArray file = exportNow();
        EXPECT_EQ(file.count("<tr>"), c.tableRows);
        // The whole table is written without line breaks.
        EXPECT_FALSE(file.contains('\r') || file.contains('\n'));
        const Worksheet sheet = ReadWorksheet(file);
        for (int r = 1; r <= sheet.bodyRows(); ++r) {
            EXPECT_EQ(sheet.rows[r].size(), ExportedColumns) << "the cells of row " << r;
            EXPECT_EQ(sheet.text(r, "Cognome e nome"), c.owners ? QStringLiteral("Proprietario %1").arg(r) : QString());
        }
        if (!c.owners) {
            // An empty archive gives 10 × 25 = 250 empty body cells.
            EXPECT_EQ(file.count(BodyCell + "</td>"), 10 * ExportedColumns) << "ten empty rows";
        }
    }
}

TEST_F(OwnerExport, UnreadableArchiveKeepsTheEarlierFileAndReportsNoSuccess)
{
    writeBytes(sp.file(OwnerArchiveName), owner({{"Cliente", "Rossi Mario"}}));
    open();
    const QByteArray earlier = exportNow();
    ASSERT_TRUE(earlier.contains("Rossi Mario"));
    // The window is destroyed before its archive is swapped for a folder.
    window.reset();

    // The archive cannot be opened now: a folder stands in its place.
    ASSERT_TRUE(QFile::remove(sp.file(OwnerArchiveName)));
    ASSERT_TRUE(QDir().mkdir(sp.file(OwnerArchiveName)));
    sp.clear();
    open();
    // Opening reports the archive failure once, as one plain message.
    EXPECT_EQ(sp.messages(), QStringList{SharedMessage::ArchiveAccess});
    EXPECT_EQ(sp.callsOf("plain").size(), 1u);

    sp.clear();
    // With the archive unreadable, exporting leaves the earlier file byte for byte, repeats the
    // same message, asks no question and opens no document.
    EXPECT_EQ(exportNow(), earlier);
    EXPECT_EQ(sp.messages(), QStringList{SharedMessage::ArchiveAccess});
    EXPECT_TRUE(sp.callsOf("question").empty());
    EXPECT_TRUE(sp.callsOf("document").empty());
}

TEST(OwnerCardExport, OpensTheExportOwnedByTheCardAndDestroysItAfter)
{
    ScriptedPlatform sp;
    writeBytes(sp.file(OwnerArchiveName), owner({{"Cliente", "Neri Luca"}, {"Note", "peso < 5 kg"}}));
    TfrmClienti card;
    card.show();
    ASSERT_TRUE(WaitActive(&card));
    QPointer<QWidget> shown;
    // Runs while the card's export window is modal: checks how the card built it, then exports
    // with both answers yes.
    sp.onModal = [&](QWidget *w) {
        shown = w;
        auto *exp = qobject_cast<TfrmExpClienti *>(w);
        ASSERT_NE(exp, nullptr);
        EXPECT_EQ(exp->parentWidget(), &card);
        EXPECT_EQ(exp->windowTitle(), " Esporta archivio proprietari in Microsoft Excel");
        EXPECT_EQ(exp->size(), QSize(862, 560));
        sp.yesNoAnswers = {true, true};
        QTest::mouseClick(exp->cmdEsporta, Qt::LeftButton);
    };
    QTest::mouseClick(card.cmdEsporta, Qt::LeftButton);
    EXPECT_EQ(sp.callsOf("modal").size(), 1u);
    // The QPointer being null after the modal call returned shows the card deleted the export
    // window.
    EXPECT_TRUE(shown.isNull());
    const QByteArray file = readBytes(sp.file("Proprietari.xls"));
    EXPECT_TRUE(file.contains(BodyCell + "Neri Luca</td>"));
    // A "<" in a field is written escaped as &lt;.
    EXPECT_TRUE(file.contains(BodyCell + "peso &lt; 5 kg</td>"));
    ASSERT_EQ(sp.callsOf("document").size(), 1u);
    // The document call opens the exported file by its full path in double quotes.
    EXPECT_EQ(sp.callsOf("document")[0].text, '"' + sp.folder() + "Proprietari.xls\"");
}

} // namespace
