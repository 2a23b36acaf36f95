/*
 * Drives the invoice search window and the list of invoices subject to VAT against archives
 * written byte by byte, and checks the fixed-column line each invoice becomes. The fixture shows
 * the invoice card first, so windows opened from it can be checked for their parent. A
 * double-click in these windows can load an invoice back into the card. Each test writes the
 * archive, opens a window, clicks through it, and then reads the list, the count label and the
 * messages the shared dialogs recorded in `sp`. The tests also cover archives that are missing,
 * torn or cannot be opened.
 */
#include "invoice_reports/InvoiceLists.h"
#include "invoice_reports/Sospese.h"
#include "invoice_reports/TrovaFatture.h"
#include "common/ui/LineList.h"
#include "tests/invoices/InvoiceArchives.h"
#include "tests/invoices/InvoiceFixture.h"
#include "tests/support/ListClicks.h"
#include "tests/support/SearchCriteria.h"
#include "tests/support/SharedMessages.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPointer>

namespace {

// The list line puts a single euro sign before the total, with no blank joined to it.
const QString Euro = QString::fromUtf8("€");

class InvoiceLists : public InvoiceWindows {
protected:
    void SetUp() override
    {
        InvoiceWindows::SetUp();
        showCard();
    }
    // Replaces the whole archive file, in the given order, so a record's position in the vector is
    // its position in the file.
    void writeArchive(const std::vector<Record> &records) { writeBytes(archive(), ArchiveBytes(records)); }
    // Clicks the card's command, runs `drive` on the window it opens, and checks it is gone afterwards.
    template <typename Window>
    void openAndDrive(ClickLabel *command, const std::function<void(Window *)> &drive)
    {
        QPointer<QWidget> shown;
        // The window is modal, so it is checked and driven from inside the hook while the click is
        // still running; `shown` outlives the call so its deletion can be seen afterwards.
        sp.onModal = [&](QWidget *w) {
            shown = w;
            auto *window = qobject_cast<Window *>(w);
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(window->parentWidget(), card);
            drive(window);
        };
        QTest::mouseClick(command, Qt::LeftButton);
        EXPECT_TRUE(shown.isNull()) << "the card destroys the window";
        // Cleared so a later modal window in the same test is not driven by this lambda, whose
        // captures have gone out of scope.
        sp.onModal = nullptr;
    }
};

TEST(InvoiceListLine, FixedColumnsThenTheTotal)
{
    const Record r = MakeInvoice({{"NumFatt", "12/2024"},
                                  {"Data", "05/03/2024"},
                                  {"Cliente", "Rossi Mario"},
                                  {"CodFiscCliente", "RSSMRA80A01H501U"},
                                  {"Riferimenti", "Visita"},
                                  {"TotFattura", "46,87"}});
    const QString line = InvoiceListLine(r);
    // Number and date are padded to 34 characters and followed by two blanks, so the customer
    // starts at 36 and is padded to 35. "  C.F. " and the 16-character code then reach 94, "  Rif.
    // " and the 35-character reference reach 136, and "  Tot. € " reaches 145.
    EXPECT_EQ(line, "Fatt. n. 12/2024 del 05/03/2024     Rossi Mario" + QString(24, ' ') + "  C.F. RSSMRA80A01H501U" +
                        "  Rif. Visita" + QString(29, ' ') + "  Tot. " + Euro + " 46,87");
    EXPECT_EQ(line.indexOf("46,87"), 145) << "the total starts at character 146";

    // An empty number leaves the blank of " del " first; a long customer is cut to 35; an empty
    // total ends the line with "  Tot. € ".
    const Record bare = MakeInvoice({{"Data", "01/01/2024"}, {"Cliente", QString(40, 'X')}});
    const QString bareLine = InvoiceListLine(bare);
    // "Fatt. n.  del 01/01/2024" is 24 characters; 10 blanks bring the header to 34, like the full
    // line.
    EXPECT_TRUE(
        bareLine.startsWith("Fatt. n.  del 01/01/2024" + QString(10, ' ') + "  " + QString(35, 'X') + "  C.F. "));
    EXPECT_TRUE(bareLine.endsWith("  Tot. " + Euro + " "));
    // With an empty total the line stops right after the euro sign and its blank, which is the 145
    // characters that come before the total.
    EXPECT_EQ(bareLine.size(), 145);

    // Stored characters outside ASCII take one place each, as typed.
    const Record accented = MakeInvoice({{"NumFatt", "3"},
                                         {"Data", "02/02/2024"},
                                         {"Cliente", QString::fromUtf8("Società Cinofila «Bau»")},
                                         {"Riferimenti", QString::fromUtf8("Acconto € 50 – saldo")},
                                         {"TotFattura", "7,5"}});
    const QString accentedLine = InvoiceListLine(accented);
    // The customer column starts at 36 and the reference column at 101, the same as in a pure
    // ASCII line, so the accented letters, guillemets, euro sign and dash each count as one
    // character.
    EXPECT_EQ(accentedLine.mid(36, 35), QString::fromUtf8("Società Cinofila «Bau»").leftJustified(35));
    EXPECT_EQ(accentedLine.mid(101, 35), QString::fromUtf8("Acconto € 50 – saldo").leftJustified(35));
    EXPECT_EQ(accentedLine.indexOf("7,5"), 145);
}

TEST_F(InvoiceLists, EachCriterionSearchesItsOwnField)
{
    using W = TfrmTrovaFatture;
    const CriterionRow<W> criteria[] = {
        {CRITERION_MEMBERS(W, NumFatt), "Fattura n."},
        {CRITERION_MEMBERS(W, Data), "Data emissione (gg/mm/aaaa):"},
        {CRITERION_MEMBERS(W, Cliente), "Cognome e nome o ragione sociale cliente:"},
        {CRITERION_MEMBERS(W, ViaCliente), "Via e numero civico:"},
        {CRITERION_MEMBERS(W, CittaCliente), "Citt\u00e0:"},
        {CRITERION_MEMBERS(W, Pagamento), "Pagamento:"},
        {CRITERION_MEMBERS(W, IvaCliente), "Partita IVA:"},
        {CRITERION_MEMBERS(W, CodFiscCliente), "Codice fiscale:"},
        {CRITERION_MEMBERS(W, Riferimenti), "Riferimenti:"},
        {CRITERION_MEMBERS(W, Note), "Note:"},
    };
    // Checks that each criterion row in the window has the expected label; the loop below then
    // shows that each edit filters on its own field.
    ExpectSearchCriteria(W(), criteria);

    for (const auto &c : criteria) {
        SCOPED_TRACE(c.field);
        // Only the invoice holding the text in that field is found.
        const Record holder = MakeInvoice({{"NumFatt", "2"}, {c.field, "XYZ 12"}});
        writeArchive({MakeInvoice({{"NumFatt", "1"}}), holder, MakeInvoice({{"NumFatt", "3"}})});
        TfrmTrovaFatture search;
        search.show();
        // When the criterion can't be set, the case is skipped instead of searching with no
        // criterion.
        if (!SetCriterion(search, QStringLiteral("txt") + QLatin1String(c.field), "yz 1"))
            continue;
        QTest::mouseClick(search.btnCerca, Qt::LeftButton);
        ASSERT_EQ(search.lstRecords->count(), 1);
        // The found line must match what the list line builder gives for the record, and the
        // record number 2 is the holder's 1-based place in the file.
        EXPECT_EQ(search.lstRecords->line(0), InvoiceListLine(holder));
        EXPECT_EQ(search.lstRecords->recordNumber(0), 2);
        EXPECT_EQ(search.lblTrovate->text(), "Il presente elenco contiene 1 schede.");
    }
    // No shared dialog was shown for any of the ten searches.
    EXPECT_TRUE(sp.calls.empty());
}

TEST_F(InvoiceLists, SearchKeepsFileOrderFoldsOnlyPlainLettersAndCountsBlanks)
{
    writeArchive({DatedInvoice("3", "05/03/2026", "Studio ROSSI", "1", "0", "0", "1"),
                  DatedInvoice("1", "10/04/2026", "Bianchi Anna", "1", "0", "0", "1"),
                  DatedInvoice("2", "11/03/2026", "Rossi Mario", "1", "0", "0", "1"),
                  MakeInvoice({{"NumFatt", "4"}, {"CittaCliente", QString::fromUtf8("città")}})});
    struct Case {
        const char *edit;
        QString text;
        QStringList numbers; // the invoices listed, in list order
    };
    // The file order is 3, 1, 2, 4, so a list in file order differs from one sorted by number.
    // "ross" matches "Studio ROSSI" and "Rossi Mario", which shows plain letters are matched
    // regardless of case.
    const Case cases[] = {
        {"txtNumFatt", "", {"3", "1", "2", "4"}}, // no criteria: every invoice, in file order
        {"txtData", "/03/", {"3", "2"}},
        {"txtCliente", "ross", {"3", "2"}},
        {"txtCliente", "rossi ", {"2"}},                     // the trailing blank counts
        {"txtCittaCliente", QString::fromUtf8("CITTÀ"), {}}, // accented letters are not folded
        {"txtCittaCliente", QString::fromUtf8("CITTà"), {"4"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        TfrmTrovaFatture search;
        search.show();
        if (!SetCriterion(search, c.edit, c.text))
            continue;
        QTest::mouseClick(search.btnCerca, Qt::LeftButton);
        QStringList numbers;
        for (const QString &line : search.lstRecords->lines())
            numbers << line.mid(9, 1);
        EXPECT_EQ(numbers, c.numbers);
        EXPECT_EQ(search.lblTrovate->text(),
                  QStringLiteral("Il presente elenco contiene %1 schede.").arg(c.numbers.size()));
    }
}

TEST_F(InvoiceLists, MissingTornAndUnreadableArchives)
{
    // A missing archive is created empty.
    QFile::remove(archive());
    TfrmTrovaFatture empty;
    empty.show();
    QTest::mouseClick(empty.btnCerca, Qt::LeftButton);
    EXPECT_EQ(empty.lblTrovate->text(), "Il presente elenco contiene 0 schede.");
    EXPECT_TRUE(empty.panContainer->isVisible());
    EXPECT_TRUE(QFile::exists(archive()));
    QTest::mouseClick(empty.btnTrova, Qt::LeftButton);
    // The find button on an empty list reports that there is nothing to search, instead of
    // searching.
    EXPECT_EQ(sp.messages(), QStringList{"Ricerca non applicabile: la lista non contiene nessuna voce."});
    sp.clear();

    // A torn last record is no invoice: the whole ones are listed and the file is left as it was.
    const QByteArray torn = ArchiveBytes({DatedInvoice("1", "01/03/2026", "A", "1", "0", "0", "1"),
                                          DatedInvoice("2", "02/03/2026", "B", "1", "0", "0", "1")}) +
                            QByteArray(300, 'x');
    writeBytes(archive(), torn);
    TfrmTrovaFatture search;
    search.show();
    QTest::mouseClick(search.btnCerca, Qt::LeftButton);
    EXPECT_EQ(search.lblTrovate->text(), "Il presente elenco contiene 2 schede.");
    // Reading must not truncate or pad the file to drop the torn tail.
    EXPECT_EQ(readBytes(archive()), torn);

    // An archive that cannot be opened: the archive message, and the criteria stay in view.
    QFile::remove(archive());
    // A folder put where the archive file should be makes the file impossible to open as a file.
    ASSERT_TRUE(QDir(sp.folder()).mkdir(QFileInfo(archive()).fileName()));
    TfrmTrovaFatture failing;
    failing.show();
    QTest::mouseClick(failing.btnCerca, Qt::LeftButton);
    EXPECT_EQ(sp.messages(), QStringList{SharedMessage::ArchiveAccess});
    EXPECT_TRUE(failing.panAvvio->isVisible());
    // On failure the criteria panel stays shown and the results panel stays hidden.
    EXPECT_FALSE(failing.panContainer->isVisible());
}

TEST_F(InvoiceLists, DoubleClickLoadsTheInvoiceIntoTheCardOnlyUnderTheCardsTag)
{
    writeArchive({DatedInvoice("1", "01/03/2026", "Rossi Mario", "10,00", "2,20", "0,00", "12,20"),
                  DatedInvoice("2", "02/03/2026", "Verdi Luca", "20,00", "4,40", "0,00", "24,40")});
    card->txtCliente->setText("sulla scheda");
    openAndDrive<TfrmTrovaFatture>(card->cmdTrova, [](TfrmTrovaFatture *search) {
        // The tag label holds "fatture" when the search is opened from the invoice card, and only
        // under this tag does the double-click load the chosen invoice.
        EXPECT_EQ(search->lblMemory->text(), "fatture");
        EXPECT_EQ(search->windowTitle(), " Trova fatture in archivio");
        search->txtCliente->setText("verdi");
        QTest::mouseClick(search->btnCerca, Qt::LeftButton);
        ASSERT_EQ(search->lstRecords->count(), 1);
        DoubleClickLine(search, 0);
        EXPECT_FALSE(search->isVisible());
    });
    EXPECT_EQ(card->txtNumFatt->text(), "2");
    EXPECT_EQ(card->txtCliente->text(), "Verdi Luca");
    EXPECT_EQ(card->txtTotFattura->text(), "24,40");
    // The position label shows the record's 1-based place in the archive; Verdi's invoice is the
    // second record.
    EXPECT_EQ(card->lblPosizione->text(), "2");

    // Under any other tag the double-click loads nothing and closes the search.
    card->txtCliente->setText("sulla scheda");
    // This window is built directly with the card as parent and no modal hook, so it is driven
    // here and its tag is changed by hand.
    TfrmTrovaFatture other(card);
    other.lblMemory->setText("clienti");
    other.show();
    QTest::mouseClick(other.btnCerca, Qt::LeftButton);
    DoubleClickLine(&other, 0);
    EXPECT_FALSE(other.isVisible());
    // The card keeps the text typed before, which shows nothing was loaded.
    EXPECT_EQ(card->txtCliente->text(), "sulla scheda");
    EXPECT_TRUE(sp.messages().isEmpty());
}

TEST_F(InvoiceLists, VatListShowsTheInvoicesSavedWithTheBoxClearAndLoadsOne)
{
    const Record exemptLines = [] {
        Record r = DatedInvoice("5", "05/03/2026", "Esenti", "0,00", "0,00", "9,00", "9,00");
        for (int i = 1; i <= InvoiceLineCount; ++i)
            r.setText(InvoiceLineField("Es", i), QString::fromUtf8("Sì"));
        return r;
    }();
    std::vector<Record> records;
    // Only the first of these Saldata values is listed below, so the lowercase and uppercase
    // variants and the empty value are not taken as a cleared box.
    const QString flags[] = {"No", QString::fromUtf8("Sì"), "", "no", "NO"};
    for (int i = 0; i < 5; ++i) {
        Record r = DatedInvoice(QString::number(i + 1), "01/03/2026", "Cliente", "1", "0", "0", "1");
        r.setText("Saldata", flags[i]);
        records.push_back(r);
    }
    records.push_back(exemptLines);
    writeArchive(records);

    openAndDrive<TfrmSospese>(card->cmdSospese, [&](TfrmSospese *list) {
        EXPECT_EQ(list->windowTitle(), " Riepilogo fatture per prestazioni soggette a IVA");
        // The record with every line marked exempt is still listed, so its exempt line flags do
        // not keep it out.
        ASSERT_EQ(list->lstRecords->lines(), (QStringList{InvoiceListLine(records[0]), InvoiceListLine(exemptLines)}));
        EXPECT_EQ(list->focusWidget(), list->txtTrova);
        DoubleClickLine(list, 1);
    });
    EXPECT_EQ(card->txtNumFatt->text(), "5");
    // The exempt-lines record was appended sixth, so the card's position reads 6.
    EXPECT_EQ(card->lblPosizione->text(), "6");
    EXPECT_TRUE(sp.messages().isEmpty());
}

TEST_F(InvoiceLists, VatListOnAnEmptyOrUnreadableArchiveListsNothing)
{
    QFile::remove(archive());
    {
        TfrmSospese list;
        list.show();
        EXPECT_EQ(list.lstRecords->count(), 0);
        EXPECT_TRUE(QFile::exists(archive()));
        // A missing archive is created silently; the list stays empty and no message is shown.
        EXPECT_TRUE(sp.messages().isEmpty());
    }
    QFile::remove(archive());
    ASSERT_TRUE(QDir(sp.folder()).mkdir(QFileInfo(archive()).fileName()));
    TfrmSospese list;
    list.show();
    EXPECT_EQ(list.lstRecords->count(), 0);
    // Unlike the search window, this list shows the archive message as soon as it is shown,
    // because it reads when it opens, not on a button click.
    EXPECT_EQ(sp.messages(), QStringList{SharedMessage::ArchiveAccess});
}

} // namespace
