/*
 * Tests the cost register of one animal, kept in a file of fixed-size records. First it checks the
 * record's layout, its list line, and the file name taken from an animal's position. Then the
 * `CostRegister` fixture drives the register window over a file in the scripted platform's folder.
 * It covers listing and totals, amount rounding, adding, modifying and saving, disk failures,
 * printing, opening from the card, and the entry panel's keys, paste, focus and colours.
 * `writeEntries` must come before `open`, since opening reads the file. Several tests `reset` and
 * reopen the window to see what was really stored.
 */
#include "animals/CostiCane.h"
#include "common/Archive.h"
#include "common/Text.h"
#include "common/report/ReportObjects.h"
#include "common/ui/LineList.h"
#include "common/ui/Look.h"
#include "common/ui/Widgets.h"
#include "common/ui/report/ListReport.h"
#include "tests/common/FileSystemStandIns.h"
#include "tests/support/CardControls.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FocusAwayAndBack.h"
#include "tests/support/MouseWaysIn.h"
#include "tests/support/ScriptedPlatform.h"
#include "tests/support/SharedMessages.h"
#include "tests/support/UnstorableText.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// The cost file of the animal at position 3, the name `CostFileName` gives for "3".
const QString CostFile = QStringLiteral("Costi_Animale_3.pro");
const QString Euro = QString::fromUtf8("€ ");

// Builds one cost record with the five texts given. Texts longer than a field are left to
// `setText`.
Record entry(const QString &date, const QString &reason, const QString &payer, const QString &payee,
             const QString &amount)
{
    Record r(AnimalCostRecordLayout());
    r.setText("Data", date);
    r.setText("Causale", reason);
    r.setText("Pagatore", payer);
    r.setText("Beneficiario", payee);
    r.setText("Importo", amount);
    return r;
}

std::vector<Record> readEntries(const QString &path)
{
    // Splits the file into 122-byte records. A trailing piece shorter than a record is dropped, so
    // 250 bytes give 2 entries and 6 bytes left over.
    const QByteArray bytes = readBytes(path);
    const int size = AnimalCostRecordLayout().recordSize();
    std::vector<Record> entries;
    for (int at = 0; at + size <= bytes.size(); at += size)
        entries.emplace_back(AnimalCostRecordLayout(), bytes.mid(at, size));
    return entries;
}

// The register of animal 3, "Fido" of breed "Beagle", over its own program folder.
class CostRegister : public ::testing::Test {
protected:
    void writeEntries(const std::vector<Record> &entries) { writeBytes(sp.file(CostFile), ArchiveBytes(entries)); }
    void open()
    {
        window = std::make_unique<TfrmCostiCane>();
        // The blanks around name and breed show that the title trims them into "Fido  -  Razza:
        // Beagle".
        window->setAnimal(QStringLiteral(" Fido "), QStringLiteral("Beagle "), CostFile);
        window->show();
        ASSERT_TRUE(WaitActive(window.get()));
    }
    void fill(const QStringList &texts)
    {
        // `texts` must hold five items, in the order date, reason, payer, payee, amount.
        QLineEdit *edits[] = {window->txtData, window->txtCausale, window->txtPagatore, window->txtBeneficiario,
                              window->txtImporto};
        for (int i = 0; i < 5; ++i)
            edits[i]->setText(texts[i]);
    }
    void select(int row) { window->lstRecords->selectRow(row); }

    ScriptedPlatform sp;
    std::unique_ptr<TfrmCostiCane> window;
};

} // namespace

TEST(CostRecord, LayoutAndListLine)
{
    const RecordLayout &layout = AnimalCostRecordLayout();
    EXPECT_EQ(layout.recordSize(), 122);
    EXPECT_EQ(layout.offset(layout.indexOf("Importo")), 106);

    const QString line = CostListLine(entry("01/02/2026", "Vaccino", "Rossi Mario", "Ambulatorio", " 12,50 "));
    // Payer and payee are padded to 26 (11 + 15) and the reason to 40 (7 + 33). The amount " 12,50
    // " is trimmed after the euro sign.
    EXPECT_EQ(line, "Data: 01/02/2026   Da: Rossi Mario" + QString(15, ' ') + "   A: Ambulatorio" + QString(15, ' ') +
                        "  Causale: Vaccino" + QString(33, ' ') + QString::fromUtf8("  Costo: € 12,50"));
    // A field full to its capacity is never cut.
    const QString longReason(40, 'x');
    // A 40-character reason is followed directly by "  Costo", so it lost no character.
    EXPECT_TRUE(CostListLine(entry("", longReason, "", "", "1,00")).contains(longReason + "  Costo"));
}

TEST(CostRecord, FileNameOnlyForASavedRecord)
{
    struct Case {
        const char *position;
        int count;
        std::optional<QString> file;
    };
    // The position is trimmed and must be a whole number from 1 to `count`: " 1 " of 1 gives file
    // 1. "6" of 5, "0", "-1", blanks, "2a", and any position when `count` is 0 give no name.
    const Case cases[] = {
        {"3", 5, QStringLiteral("Costi_Animale_3.pro")},
        {" 1 ", 1, QStringLiteral("Costi_Animale_1.pro")},
        {"5", 5, QStringLiteral("Costi_Animale_5.pro")},
        {"6", 5, std::nullopt},
        {"0", 5, std::nullopt},
        {"", 5, std::nullopt},
        {"   ", 5, std::nullopt},
        {"-1", 5, std::nullopt},
        {"1", 0, std::nullopt},
        {"2a", 5, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CostFileName(c.position, c.count), c.file) << c.position << " of " << c.count;
}

TEST_F(CostRegister, MissingFileIsCreatedEmpty)
{
    open();
    EXPECT_TRUE(QFile::exists(sp.file(CostFile)));
    EXPECT_EQ(window->lstRecords->count(), 0);
    // An empty register still shows a total, with the euro sign and two decimals.
    EXPECT_EQ(window->lblTotale->text(), Euro + "0,00");
    EXPECT_EQ(window->lblTitolo->text(), "Fido  -  Razza: Beagle");
    EXPECT_EQ(window->lblFile->text(), sp.file(CostFile));
    EXPECT_EQ(FocusedName(), "txtTrova");
    EXPECT_TRUE(window->panContainer->isVisible());
    // Opening shows the list panel and keeps the entry panel hidden until Add or Modify.
    EXPECT_FALSE(window->panCosti->isVisible());
}

TEST_F(CostRegister, ListsFileOrderAndSumsExactly)
{
    writeEntries({entry("02/01/2026", "Visita", "Rossi", "Ambulatorio", "10,10"),
                  entry("03/01/2026", "Senza importo", "Rossi", "Ambulatorio", "  "),
                  entry("01/01/2026", "Esami", "Bianchi", "Laboratorio", "20,20"),
                  entry("04/01/2026", "Farmaci", "Rossi", "Farmacia", "0,1")});
    open();
    const QStringList lines = window->lstRecords->lines();
    // Dates 02, 01, 04 stay in that order, so the list follows file order, not dates.
    ASSERT_EQ(lines.size(), 3); // the entry without an amount is not listed
    EXPECT_TRUE(lines[0].contains("Visita"));
    EXPECT_TRUE(lines[1].contains("Esami"));
    EXPECT_TRUE(lines[2].contains("Farmaci"));
    // 10,10 + 20,20 + 0,1 = 30,40. The blank amount adds nothing.
    EXPECT_EQ(window->lblTotale->text(), Euro + "30,40");
}

TEST_F(CostRegister, TotalIsTheExactSumOfEveryListedAmountRoundedOnce)
{
    const struct {
        std::vector<const char *> amounts;
        const char *total;
    } cases[] = {
        {{"10,10", "20,20"}, "30,30"},
        {{"1E3", "12,5"}, "1012,50"},
        // Each read at four decimals first, three times 0,0050 would give 0,02.
        {{"0,00499", "0,00499", "0,00499"}, "0,01"},
        {{"0,005"}, "0,01"},
        // Past fifteen significant digits the total is not cut.
        {{"999999999999999", "0,01"}, "999999999999999,01"},
        {{"-5", "2,5"}, "-2,50"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.total);
        std::vector<Record> entries;
        for (const char *amount : c.amounts)
            entries.push_back(entry("02/01/2026", "Visita", "Rossi", "Ambulatorio", amount));
        writeEntries(entries);
        // Clears the messages of the previous case, so only this opening's warnings are counted.
        sp.clear();
        open();
        EXPECT_EQ(window->lstRecords->count(), int(c.amounts.size()));
        EXPECT_EQ(window->lblTotale->text(), Euro + c.total);
        EXPECT_TRUE(sp.messages().isEmpty());
        // Destroys the window, so the next case's `open` reads its new file.
        window.reset();
    }
}

// An amount that cannot be summed is listed, so that it can be corrected, and named: the total is
// not worked out without it, and the printout leaves its figure out.
TEST_F(CostRegister, AnAmountThatCannotBeSummedIsNamedAndLeavesTheTotalUncomputed)
{
    // Every warning ends with this same text after the entry is named.
    const QString correction = QString::fromUtf8(
        ", perciò il totale dei costi non è stato calcolato.\n\r\n\rPer correggere l'importo è sufficiente "
        "selezionare la voce nell'elenco, premere il pulsante Modifica costo, indicare l'importo e premere Salva.");
    const struct {
        const char *what;
        std::vector<Record> entries;
        QString message;
    } cases[] = {
        {"no number",
         {entry("01/01/2026", "Visita", "Rossi", "Ambulatorio", "1E3"),
          entry("03/01/2026", "Errato", "Rossi", "Ambulatorio", "abc"),
          entry("04/01/2026", "Esami", "Rossi", "Laboratorio", "12,5"),
          entry("05/01/2026", "Farmaci", "Rossi", "Farmacia", "1.000")},
         QString::fromUtf8("Attenzione: la voce del 03/01/2026 con causale \"Errato\" non contiene un importo valido") +
             correction},
        {"a number too large to sum, in an entry stored without date or reason",
         {entry("01/01/2026", "Visita", "Rossi", "Ambulatorio", "5"), entry("", "", "Rossi", "Ambulatorio", "1E40")},
         QString::fromUtf8("Attenzione: l'importo della voce senza data rende la somma dei costi troppo grande") +
             correction},
        // Each amount can be summed; the second takes the sum to 10^30, past what can be held. An entry
        // with no number after it is not named: the first that could not be summed is.
        {"a sum too large to hold",
         {entry("01/01/2026", "Visita", "Rossi", "Ambulatorio", "6E29"),
          entry("02/01/2026", "Esami", "Rossi", "Laboratorio", "4E29"),
          entry("03/01/2026", "Errato", "Rossi", "Ambulatorio", "abc")},
         QString::fromUtf8("Attenzione: l'importo della voce del 02/01/2026 con causale \"Esami\" rende la somma dei "
                           "costi troppo grande") +
             correction},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        writeEntries(c.entries);
        sp.clear();
        open();
        // Opening gives exactly one warning, however many amounts are bad.
        ASSERT_EQ(sp.calls.size(), 1u);
        EXPECT_EQ(sp.calls[0].kind, "warning");
        EXPECT_EQ(sp.calls[0].text, c.message);
        // Every entry is listed, the bad ones included, so they can be selected and corrected.
        EXPECT_EQ(window->lstRecords->count(), int(c.entries.size()));
        // The uncomputed total shows "0,00" without the euro sign.
        EXPECT_EQ(window->lblTotale->text(), "0,00");
        EXPECT_EQ(FocusedName(), "txtTrova");
        // The printout ends with the dashes and the total's caption but no figure.
        EXPECT_EQ(window->printLines(), window->lstRecords->lines() + QStringList({QString(26, '-'), "TOTALE COSTI:"}));
        window.reset();
    }
}

TEST_F(CostRegister, AmountIsRoundedOnceToTwoDecimalsOnLeavingTheEditAndOnSave)
{
    open();
    QTest::mouseClick(window->btnAggiungi, Qt::LeftButton);
    const std::pair<const char *, const char *> cases[] = {
        {"0,00499", "0,00"}, {"0,005", "0,01"}, {"2,674995", "2,67"}, {"1E3", "1000,00"},
        {"12,5", "12,50"},   {"7", "7,00"},     {"3,456", "3,46"},    {",", "0,00"},
        {"abc", "0,00"},     {"1,2,3", "0,00"}, {"  ", "0,00"},       {"999999999999,99", "999999999999,99"},
    };
    for (const auto &[typed, stored] : cases) {
        SCOPED_TRACE(typed);
        fill({"05/01/2026", "Vaccino", "Rossi", "Ambulatorio", ""});
        window->txtImporto->setFocus();
        window->txtImporto->setText(typed);
        window->txtData->setFocus();
        EXPECT_EQ(window->txtImporto->text(), stored);
        // A blank amount is not saved. Save asks for it instead.
        if (TrimText(QString::fromUtf8(typed)).isEmpty())
            continue; // Save asks for the amount instead
        // Saved as typed, without leaving the edit: stored in the same form.
        window->txtImporto->setText(typed);
        sp.clear();
        QTest::mouseClick(window->btnSalva, Qt::LeftButton);
        // Each Save gives one information message.
        EXPECT_EQ(sp.callsOf("information").size(), 1u);
        EXPECT_EQ(window->txtImporto->text(), stored);
        const std::vector<Record> entries = readEntries(sp.file(CostFile));
        // The entry from the first Save is overwritten by each later one, so the file always holds
        // a single entry.
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].text("Importo"), stored);
    }
}

TEST_F(CostRegister, AddAppendsAndASecondSaveOverwrites)
{
    writeEntries({entry("02/01/2026", "Visita", "Rossi", "Ambulatorio", "10,10")});
    open();
    QTest::mouseClick(window->btnAggiungi, Qt::LeftButton);
    EXPECT_TRUE(window->panCosti->isVisible());
    EXPECT_FALSE(window->panContainer->isVisible());
    // A new entry starts with the amount "0,00" and the focus on the date.
    EXPECT_EQ(window->txtImporto->text(), "0,00");
    EXPECT_EQ(FocusedName(), "txtData");

    // Required fields in order: the first empty one warns and takes the focus.
    QTest::mouseClick(window->btnSalva, Qt::LeftButton);
    ASSERT_EQ(sp.calls.size(), 1u);
    EXPECT_EQ(sp.calls[0].kind, "warning");
    EXPECT_EQ(
        sp.calls[0].text,
        QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare la data del costo sostenuto."));
    EXPECT_EQ(FocusedName(), "txtData");
    fill({"05/01/2026", "Vaccino", "Rossi", "Ambulatorio", " "});
    sp.clear();
    QTest::mouseClick(window->btnSalva, Qt::LeftButton);
    // A blank amount counts as missing even though the other four fields are filled.
    EXPECT_EQ(sp.messages(), QStringList{QString::fromUtf8(
                                 "Attenzione: per salvare la scheda è necessario indicare l'importo pagato.")});
    EXPECT_EQ(FocusedName(), "txtImporto");
    // The refused Saves wrote nothing, so the file still holds only the first entry.
    EXPECT_EQ(readEntries(sp.file(CostFile)).size(), 1u);

    // Typed amount: only digits and the comma get in; leaving the edit gives the amount form.
    window->txtImporto->clear();
    QTest::keyClicks(window->txtImporto, "1a2.,5x");
    // The letters and the point are refused key by key, so "1a2.,5x" leaves "12,5".
    EXPECT_EQ(window->txtImporto->text(), "12,5");
    window->txtData->setFocus();
    EXPECT_EQ(window->txtImporto->text(), "12,50");

    sp.clear();
    QTest::mouseClick(window->btnSalva, Qt::LeftButton);
    EXPECT_EQ(sp.messages(), QStringList{QString::fromUtf8("La scheda corrente è stata inserita in archivio.")});
    // The new entry is the file's second record, and its position is shown.
    EXPECT_EQ(window->lblPosizione->text(), "2");
    EXPECT_TRUE(window->panCosti->isVisible());

    window->txtCausale->setText("Vaccino trivalente");
    window->txtImporto->setText("13,456"); // set without leaving the edit: stored in its amount form all the same
    sp.clear();
    QTest::mouseClick(window->btnSalva, Qt::LeftButton);
    EXPECT_EQ(sp.messages(),
              QStringList{"Le modifiche apportate alla scheda corrente sono state salvate in archivio."});
    const std::vector<Record> stored = readEntries(sp.file(CostFile));
    // The second Save overwrote entry 2 instead of appending a third.
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[1].text("Causale"), "Vaccino trivalente");
    // "13,456" is rounded on Save to "13,46" without leaving the edit.
    EXPECT_EQ(stored[1].text("Importo"), "13,46");
    EXPECT_EQ(stored[0].text("Causale"), "Visita");
}

// On a failing disk the register says what the file holds: a new entry told failed is not there once
// the file is opened again, or is found again by the register's next Save, which stores it once; an
// entry told stored, its failure coming once the record was on the disk, is there.
TEST_F(CostRegister, ANewEntryIsStoredAsTheRegisterSaysOnAFailingDisk)
{
    const QByteArray before = ArchiveBytes({entry("02/01/2026", "Visita", "Rossi", "Ambulatorio", "10,10")});
    const int recordSize = AnimalCostRecordLayout().recordSize();
    // Each row pairs a disk fault with whether the record reached the disk before the failure.
    for (const NewFaultRow &row : NewFaultRows) {
        SCOPED_TRACE(row.what);
        writeBytes(sp.file(CostFile), before);
        open();
        QTest::mouseClick(window->btnAggiungi, Qt::LeftButton);
        fill({"05/01/2026", "Vaccino", "Rossi", "Ambulatorio", "12,50"});
        sp.clear();
        {
            // The fault lasts only for this block, so the second Save below runs on a working
            // disk.
            const FailingArchive disk(CostFile, row.fault);
            QTest::mouseClick(window->btnSalva, Qt::LeftButton);
        }
        EXPECT_EQ(sp.messages(),
                  QStringList{row.stored ? QString::fromUtf8("La scheda corrente è stata inserita in archivio.")
                                         : SharedMessage::ArchiveAccess});
        // The position is shown only when the entry was reported stored.
        EXPECT_EQ(window->lblPosizione->text(), row.stored ? "2" : "");
        ExpectNewAsTheCardSaid(sp.file(CostFile), recordSize, before, row);

        sp.clear();
        QTest::mouseClick(window->btnSalva, Qt::LeftButton);
        // The second Save overwrites the entry reported stored, or inserts the entry reported
        // failed. Either way the file ends with two entries.
        EXPECT_EQ(sp.messages(),
                  QStringList{row.stored
                                  ? QStringLiteral(
                                        "Le modifiche apportate alla scheda corrente sono state salvate in archivio.")
                                  : QString::fromUtf8("La scheda corrente è stata inserita in archivio.")});
        const std::vector<Record> stored = readEntries(sp.file(CostFile));
        ASSERT_EQ(stored.size(), 2u);
        EXPECT_EQ(stored[1].text("Causale"), "Vaccino");
        EXPECT_EQ(window->lblPosizione->text(), "2");
    }
}

// The register stores what it shows: an amount whose form outgrows its field, or a letter the
// code page cannot hold, refuses the Save.
TEST_F(CostRegister, SaveRefusesWhatItCouldNotStoreAsShown)
{
    writeEntries({entry("02/01/2026", "Visita", "Rossi", "Ambulatorio", "10,10")});
    const QByteArray before = readBytes(sp.file(CostFile));
    open();
    QTest::mouseClick(window->btnAggiungi, Qt::LeftButton);
    // With two decimals, "1234567890123,5" becomes 16 characters and "999999999999999" becomes 18.
    // Both exceed the field's 15, so the Save is refused.
    for (const char *typed : {"1234567890123,5", "999999999999999"}) {
        fill({"05/01/2026", "Vaccino", "Rossi", "Ambulatorio", typed});
        sp.clear();
        QTest::mouseClick(window->btnSalva, Qt::LeftButton);
        EXPECT_EQ(sp.messages(), QStringList{SharedMessage::NumberTooLong("\"Importo\"", 15)}) << typed;
        EXPECT_EQ(FocusedName(), "txtImporto");
        // The refused Save leaves the file byte for byte as it was.
        EXPECT_EQ(readBytes(sp.file(CostFile)), before);
    }
    // "12" fits, so only the payee's text is left to be refused.
    fill({"05/01/2026", "Vaccino", "Rossi", "Ambulatorio", "12"});
    ExpectUnstorableRefused(sp, window->txtBeneficiario, "Beneficiario", sp.file(CostFile),
                            [&] { QTest::mouseClick(window->btnSalva, Qt::LeftButton); });
}

TEST_F(CostRegister, ModifyLoadsTheEntryOfTheSelectedLineAndOverwritesIt)
{
    // Entries 1 and 3 have equal lines: each line loads its own entry, so Save overwrites the right one.
    const Record twin = entry("02/01/2026", "Visita", "Rossi", "Ambulatorio", "10,10");
    writeEntries({twin, entry("03/01/2026", "Esami", "Rossi", "Laboratorio", "5,00"), twin});
    open();

    QTest::mouseClick(window->btnModifica, Qt::LeftButton);
    // With no line selected, Modify only warns and the list panel stays shown.
    EXPECT_EQ(sp.callsOf("warning").size(), 1u);
    EXPECT_TRUE(window->panContainer->isVisible());

    select(2);
    sp.clear();
    QTest::mouseClick(window->btnModifica, Qt::LeftButton);
    EXPECT_TRUE(sp.calls.empty());
    // Row 2 loads entry 3, though its line equals entry 1's.
    EXPECT_EQ(window->lblPosizione->text(), "3");
    window.reset();
    open();

    select(0);
    QTest::mouseClick(window->btnModifica, Qt::LeftButton);
    EXPECT_TRUE(sp.calls.empty());
    EXPECT_TRUE(window->panCosti->isVisible());
    EXPECT_EQ(window->lblPosizione->text(), "1");
    EXPECT_EQ(window->txtCausale->text(), "Visita");
    EXPECT_EQ(window->txtImporto->text(), "10,10");
    EXPECT_EQ(FocusedName(), "txtData");

    window->txtImporto->setText("11");
    QTest::mouseClick(window->btnSalva, Qt::LeftButton);
    const std::vector<Record> stored = readEntries(sp.file(CostFile));
    ASSERT_EQ(stored.size(), 3u);
    // Only entry 1 changed. Entry 3, with the same line, keeps 10,10.
    EXPECT_EQ(stored[0].text("Importo"), "11,00");
    EXPECT_EQ(stored[2].text("Importo"), "10,10");

    // Reopened, the list keeps file order.
    window.reset();
    open();
    const QStringList lines = window->lstRecords->lines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].endsWith(QString::fromUtf8("€ 11,00")));
    EXPECT_TRUE(lines[1].contains("Esami"));
    // 11,00 + 5,00 + 10,10 = 26,10.
    EXPECT_EQ(window->lblTotale->text(), Euro + "26,10");
}

TEST_F(CostRegister, ModifyOfALineGoneAppendsANewEntry)
{
    writeEntries({entry("02/01/2026", "Visita", "Rossi", "Ambulatorio", "10,10")});
    open();
    // Another workstation changes the entry after the list was read.
    writeEntries({entry("02/01/2026", "Visita", "Rossi", "Ambulatorio", "99,00")});
    select(0);
    QTest::mouseClick(window->btnModifica, Qt::LeftButton);
    EXPECT_TRUE(window->panCosti->isVisible());
    // With the listed entry no longer found, the panel opens as a new entry with no position and
    // the amount "0,00".
    EXPECT_EQ(window->lblPosizione->text(), "");
    EXPECT_EQ(window->txtImporto->text(), "0,00");
}

TEST_F(CostRegister, EmptyListMessages)
{
    open();
    QTest::mouseClick(window->btnModifica, Qt::LeftButton);
    QTest::mouseClick(window->btnTrova, Qt::LeftButton);
    ASSERT_EQ(sp.calls.size(), 2u);
    // The two commands use different message kinds: information for Modify, plain for Find.
    EXPECT_EQ(sp.calls[0].kind, "information");
    EXPECT_EQ(sp.calls[0].text, "Modifica non applicabile: la lista non contiene nessuna voce.");
    EXPECT_EQ(sp.calls[1].kind, "plain");
    EXPECT_EQ(sp.calls[1].text, "Ricerca non applicabile: la lista non contiene nessuna voce.");
}

TEST_F(CostRegister, PrintoutLinesAndTotal)
{
    writeEntries({entry("02/01/2026", "Visita", "Rossi", "Ambulatorio", "10,10"),
                  entry("04/01/2026", "Esami", "Rossi", "Laboratorio", "20,20")});
    open();
    const QStringList listed = window->lstRecords->lines();
    ListReportTemplate report;
    report.fill(window->printTitle(), window->printLines(), window->printedColumns());
    EXPECT_EQ(report.find<ReportText>("txtTitolo").text(), "Riepilogo costi sostenuti per Fido  -  Razza: Beagle");
    const auto &block = report.find<ReportTextBlock>("txtRiepilogo");
    const QStringList expected =
        listed + QStringList{QString(26, '-'), QString::fromUtf8("TOTALE COSTI:      € 30,30")};
    EXPECT_EQ(block.lines(), expected);
    // Two entries, the dashes and the total make four lines of the report's line height.
    EXPECT_NEAR(block.heightUnits(), 4 * ListReportTemplate::LineHeightUnits, 0.01);

    // The command goes through the print dialog (cancelled here).
    sp.printAnswers = {PrintAnswer(false)};
    QTest::mouseClick(window->btnStampa, Qt::LeftButton);
    EXPECT_EQ(sp.callsOf("print").size(), 1u);
}

TEST_F(CostRegister, EmptyPrintoutEndsWithTheTotal)
{
    open();
    // With no entry, the printout is just the dashes and a zero total.
    EXPECT_EQ(window->printLines(), (QStringList{QString(26, '-'), QString::fromUtf8("TOTALE COSTI:      € 0,00")}));
}

TEST_F(CostRegister, ArchiveFailureWarnsAndKeepsTheEdits)
{
    // A folder where the cost file should be: the file can be neither read nor written.
    ASSERT_TRUE(QDir(sp.folder()).mkdir(CostFile));
    // The unreadable file lists nothing and shows a zero total without any message.
    open();
    EXPECT_EQ(window->lstRecords->count(), 0);
    EXPECT_EQ(window->lblTotale->text(), Euro + "0,00");
    EXPECT_TRUE(sp.calls.empty());

    QTest::mouseClick(window->btnAggiungi, Qt::LeftButton);
    fill({"05/01/2026", "Vaccino", "Rossi", "Ambulatorio", "12,50"});
    QTest::mouseClick(window->btnSalva, Qt::LeftButton);
    ASSERT_EQ(sp.calls.size(), 1u);
    EXPECT_EQ(sp.calls[0].kind, "warning");
    EXPECT_EQ(sp.calls[0].text, SharedMessage::ArchiveAccess);
    // After the failed Save, the typed texts stay in the panel and no position is shown.
    EXPECT_EQ(window->txtCausale->text(), "Vaccino");
    EXPECT_EQ(window->lblPosizione->text(), "");
}

TEST_F(CostRegister, OpenedByTheCardOnlyForASavedAnimal)
{
    QWidget card;
    // Positions 0 and 5 of 4 are refused with a warning each, with no window shown and no file
    // created.
    EXPECT_FALSE(OpenAnimalCosts(&card, "0", 4, "Fido", "Beagle"));
    EXPECT_FALSE(OpenAnimalCosts(&card, "5", 4, "Fido", "Beagle"));
    EXPECT_EQ(sp.callsOf("warning").size(), 2u);
    EXPECT_TRUE(sp.callsOf("modal").empty());
    EXPECT_FALSE(QFile::exists(sp.file("Costi_Animale_0.pro")));
    EXPECT_FALSE(QFile::exists(sp.file("Costi_Animale_5.pro")));

    QString title;
    sp.onModal = [&](QWidget *w) {
        auto *costs = qobject_cast<TfrmCostiCane *>(w);
        ASSERT_NE(costs, nullptr);
        EXPECT_EQ(w->parentWidget(), &card);
        title = costs->lblTitolo->text();
    };
    // " 3 " of 4 is accepted once trimmed. The window is shown modally with the card as its
    // parent, and the cost file is created.
    EXPECT_TRUE(OpenAnimalCosts(&card, " 3 ", 4, "Fido", "Beagle"));
    EXPECT_EQ(title, "Fido  -  Razza: Beagle");
    EXPECT_TRUE(QFile::exists(sp.file(CostFile)));
}

TEST_F(CostRegister, EntryPanelEnterChainAndDateCommand)
{
    open();
    QTest::mouseClick(window->btnAggiungi, Qt::LeftButton);
    QStringList visited;
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        visited << FocusedName();
    }
    // Return moves through the five edits and wraps from the amount back to the date.
    EXPECT_EQ(visited, (QStringList{"txtCausale", "txtPagatore", "txtBeneficiario", "txtImporto", "txtData"}));
    // The date command fills the date edit and leaves the focus there.
    QTest::mouseClick(window->impData, Qt::LeftButton);
    EXPECT_EQ(window->txtData->text(), "10/12/2026");
    EXPECT_EQ(FocusedName(), "txtData");
}

// The zero the entry puts in the amount is replaced by what is typed after the mouse goes into it,
// wherever and however often it clicks, and the amount typed is the one stored.
TEST_F(CostRegister, AClickedZeroAmountIsReplacedByWhatIsTyped)
{
    open();
    size_t saved = 0;
    // Each way gets a fresh Add, so every pass inserts one more entry, counted by `saved`.
    for (const MouseWayIn &way : MouseWaysIn()) {
        SCOPED_TRACE(way.name);
        QTest::mouseClick(window->btnAggiungi, Qt::LeftButton);
        fill({"05/01/2026", "Vaccino", "Rossi", "Ambulatorio", "0,00"});
        QLineEdit *amount = window->txtImporto;
        way.go(amount);
        QTest::keyClicks(amount, "35");
        QTest::mouseClick(window->txtCausale, Qt::LeftButton);
        // "35" replaced the "0,00" preset by Add instead of joining it.
        EXPECT_EQ(amount->text(), "35,00");
        sp.clear();
        QTest::mouseClick(window->btnSalva, Qt::LeftButton);
        EXPECT_EQ(sp.messages(), QStringList{QString::fromUtf8("La scheda corrente è stata inserita in archivio.")});
        const std::vector<Record> entries = readEntries(sp.file(CostFile));
        ASSERT_EQ(entries.size(), ++saved);
        EXPECT_EQ(entries.back().text("Importo"), "35,00");
    }
}

// An amount being typed stays as typed while the focus is away (another window, the edit's menu):
// what comes after it goes where the caret was, and leaving the edit brings the whole to its form.
TEST_F(CostRegister, AnAmountBeingTypedStaysAsTypedWhileTheFocusIsAway)
{
    open();
    QTest::mouseClick(window->btnAggiungi, Qt::LeftButton);
    ExpectTypingKeptWhileTheFocusIsAway(
        window->txtImporto, "3", "5", [&] { QTest::mouseClick(window->txtCausale, Qt::LeftButton); }, "35,00");
}

TEST_F(CostRegister, SaveOverAnEntryGoneFromTheFileWritesNothing)
{
    writeEntries({entry("02/01/2026", "Visita", "Rossi", "Ambulatorio", "10,10"),
                  entry("03/01/2026", "Esami", "Rossi", "Laboratorio", "5,00")});
    open();
    select(1);
    QTest::mouseClick(window->btnModifica, Qt::LeftButton);
    // Entry 2 is loaded and will be overwritten in place.
    ASSERT_EQ(window->lblPosizione->text(), "2");
    // The file lost its second entry since (restored from an older copy).
    writeEntries({entry("02/01/2026", "Visita", "Rossi", "Ambulatorio", "10,10")});
    const QByteArray before = readBytes(sp.file(CostFile));
    sp.clear();
    QTest::mouseClick(window->btnSalva, Qt::LeftButton);
    // The entry to overwrite is missing, so Save warns and the file stays byte for byte as it was.
    EXPECT_EQ(sp.messages(), QStringList{SharedMessage::ArchiveAccess});
    EXPECT_EQ(readBytes(sp.file(CostFile)), before);
}

// A pasted amount is taken whole or refused whole, naming the field: the words and the point around
// a figure are never dropped from it silently.
TEST_F(CostRegister, APastedAmountIsTakenWholeOrRefusedNamingTheField)
{
    open();
    QTest::mouseClick(window->btnAggiungi, Qt::LeftButton);
    window->txtImporto->clear();
    window->txtImporto->setFocus();
    sp.clear();
    QApplication::clipboard()->setText(QStringLiteral("EUR 1.234,5 circa"));
    QTest::keyClick(window->txtImporto, Qt::Key_V, Qt::ControlModifier);
    // The paste is refused whole at the first character not allowed, the "E", so the edit stays
    // empty and that character is named.
    EXPECT_EQ(window->txtImporto->text(), "");
    EXPECT_EQ(sp.messages(), QStringList{SharedMessage::PasteRefusedChar("Importo", "E")});
    EXPECT_EQ(FocusedName(), "txtImporto");
    sp.clear();
    QApplication::clipboard()->setText(QStringLiteral(" 1234,5 "));
    QTest::keyClick(window->txtImporto, Qt::Key_V, Qt::ControlModifier);
    // Blanks around a valid figure are dropped and the rest is taken.
    EXPECT_EQ(window->txtImporto->text(), "1234,5");
    EXPECT_TRUE(sp.messages().isEmpty());
}

namespace {

// The entry's edits colour their own background as the animal card's do: AliceBlue at rest, yellow
// with the focus, inside a SkyBlue frame; no yellow rectangle stands behind them.
TEST_F(CostRegister, TheEntryEditsRestInAliceBlueAndTurnYellowWithTheFocus)
{
    open();
    QTest::mouseClick(window->btnAggiungi, Qt::LeftButton);
    // The fill is sampled 4 pixels in from the right edge at mid-height, and the frame at the left
    // edge.
    const auto fill = [](QLineEdit *e) { return e->grab().toImage().pixelColor(e->width() - 4, e->height() / 2); };
    const auto frame = [](QLineEdit *e) { return e->grab().toImage().pixelColor(0, e->height() / 2); };
    ASSERT_EQ(FocusedName(), "txtData");
    // Only the edit with the focus is yellow; the other four rest in AliceBlue.
    EXPECT_EQ(fill(window->txtData), Look::FocusYellow);
    for (QLineEdit *e : {window->txtCausale, window->txtPagatore, window->txtBeneficiario, window->txtImporto})
        EXPECT_EQ(fill(e), Look::AliceBlue) << e->objectName().toStdString();
    QTest::keyClick(window->txtData, Qt::Key_Return);
    EXPECT_EQ(fill(window->txtData), Look::AliceBlue);
    EXPECT_EQ(fill(window->txtCausale), Look::FocusYellow);
    for (QLineEdit *e : {window->txtData, window->txtCausale, window->txtImporto})
        EXPECT_EQ(frame(e), Look::SkyBlue) << e->objectName().toStdString();
    // The yellow comes from each edit's own background, not from a rectangle placed behind it.
    EXPECT_EQ(window->findChild<HighlightRect *>(), nullptr);
}

} // namespace
