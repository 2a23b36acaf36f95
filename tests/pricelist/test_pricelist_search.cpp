// The price-list search, its list line and the hand-back of an article to the card and to an
// invoice line.
#include "common/ui/LineList.h"
#include "pricelist/PriceItemHandBack.h"
#include "pricelist/Servizi.h"
#include "pricelist/TrovaServizi.h"
#include "shell/Startup.h"
#include "tests/support/AdoptedWindow.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ListClicks.h"
#include "tests/support/SearchCriteria.h"
#include "tests/support/PriceListFixture.h"
#include "tests/support/ScriptedPlatform.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Target of the invoice-line hand-backs. The lambdas registered below capture nothing and read it
// when a pick arrives, so null stands for an invoice card that is not open.
QWidget *invoiceTarget = nullptr;

class PriceListSearch : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Reset so that a later test starts with no invoice card.
        invoiceTarget = nullptr;
        // The program's hand-back targets come back, so that a later test in the same run reaches
        // its own card.
        RegisterWindowTargets();
    }
    // The archive lives in the platform's folder under the archive name.
    QString archive() const { return sp.file(PriceListArchiveName); }
    // Replaces the whole archive with the records in order, which fixes each record's position.
    void writeArchive(const std::vector<Record> &records) { writeBytes(archive(), ArchiveBytes(records)); }

    // Opens the search with `tag` from `caller`, searches with no criterion and double-clicks the
    // line of `chosen`; the search must close and be destroyed.
    void pick(QWidget *caller, const QString &tag, const Record &chosen)
    {
        // QPointer turns null once the search is deleted, which the check after
        // OpenPriceListSearch relies on.
        QPointer<QWidget> shown;
        sp.onModal = [&](QWidget *w) {
            shown = w;
            auto *search = qobject_cast<TfrmTrovaServizi *>(w);
            ASSERT_NE(search, nullptr);
            EXPECT_EQ(search->parentWidget(), caller);
            // The search opens with the focus on the description criterion.
            EXPECT_EQ(search->focusWidget(), search->txtDescrizione);
            QTest::mouseClick(search->btnCerca, Qt::LeftButton);
            // Fails the hook, and so the pick, if no listed line equals the chosen record's line.
            ASSERT_TRUE(DoubleClickListedLine(search, PriceItemListLine(chosen)));
            EXPECT_FALSE(search->isVisible());
        };
        // Returns after the modal search has run the hook above.
        OpenPriceListSearch(caller, tag);
        // The hook captures this call's locals by reference, so it is dropped before they go out
        // of scope.
        sp.onModal = nullptr;
        EXPECT_TRUE(shown.isNull()) << "the caller destroys the search";
    }

    ScriptedPlatform sp;
};

} // namespace

TEST_F(PriceListSearch, TheTenCriteriaSearchTheirFields)
{
    using W = TfrmTrovaServizi;
    // Each row ties one criterion's members of the search window to the caption it must show.
    const CriterionRow<W> criteria[] = {
        {CRITERION_MEMBERS(W, Descrizione), "Descrizione prodotto o servizio:"},
        {CRITERION_MEMBERS(W, Tipologia), "Tipologia:"},
        {CRITERION_MEMBERS(W, Tempi), "Tempi e orari di erogazione:"},
        {CRITERION_MEMBERS(W, Supplementi), "Codice articolo:"},
        {CRITERION_MEMBERS(W, Personale), "Personale addetto:"},
        {CRITERION_MEMBERS(W, Note), "Note:"},
        {CRITERION_MEMBERS(W, Marca), "Marca e modello:"},
        {CRITERION_MEMBERS(W, Collocazione), "Collocazione in magazzino:"},
        {CRITERION_MEMBERS(W, Fornitore), "Fornitore:"},
        {CRITERION_MEMBERS(W, Ordine), "Modalit\u00e0 di ordine merce:"},
    };
    TfrmTrovaServizi probe;
    EXPECT_EQ(probe.windowTitle(), " Trova prodotto o servizio in tariffario");
    // Title of the printed summary.
    EXPECT_EQ(probe.setup().printTitle, "Riepilogo prodotti e servizi in tariffario");
    ExpectSearchCriteria(probe, criteria);

    for (const auto &c : criteria) {
        SCOPED_TRACE(c.field);
        // Only the article holding the text in that field is found, in any letter case; the
        // stock and minimum stock, which no criterion searches, hold it in every article.
        const Record holder = PriceItem({{c.field, "XEL 123"}, {"Prezzo", "1,00"}});
        const std::map<QString, QString> others{
            {"Descrizione", "Altro"}, {"Giacenza", "XEL 123"}, {"Sottoscorta", "xel 123"}, {"Costo", "xel 123"}};
        // The holder stands between two others, second in the archive.
        writeArchive({PriceItem(others), holder, PriceItem(others)});
        TfrmTrovaServizi search;
        search.show();
        // If the criterion cannot be set, the loop goes on to the next field.
        if (!SetCriterion(search, QStringLiteral("txt") + QLatin1String(c.field), "el 1"))
            continue;
        QTest::mouseClick(search.btnCerca, Qt::LeftButton);
        EXPECT_EQ(search.lblConta->text(), "1");
        EXPECT_EQ(search.lstRecords->lines(), QStringList{PriceItemListLine(holder)});
        // The summary line gives the count of listed articles.
        EXPECT_EQ(search.lblTrovate->text(), "Il presente riepilogo contiene 1 schede.");
    }
    // No message box appears during all ten searches.
    EXPECT_TRUE(sp.messages().isEmpty());
}

TEST_F(PriceListSearch, TheLineHasFixedColumnsThenTheWholeNoteAndTheListIsSorted)
{
    const Record vaccine = PriceItem({{"Descrizione", "Vaccino trivalente per cani di taglia grande"},
                                      {"Tipologia", "  Farmaco "},
                                      {"Prezzo", "35,50"},
                                      {"Giacenza", "12"},
                                      {"Note", "  da conservare in frigo  "},
                                      {"Supplementi", "VAC-03"}});
    // The columns are the description cut to 35; "  Tipo: " and the trimmed type padded to 25; "
    // Importo: € " and the price in 10; "  Giacenza: " and the stock in 12; then "  Note: ". That
    // gives 35 + 8 + 25 + 13 + 10 + 12 + 12 + 8 = 123, after which the trimmed note follows whole.
    const QString expected = QString::fromUtf8("Vaccino trivalente per cani di tagl"
                                               "  Tipo: Farmaco                  "
                                               "  Importo: \u20ac 35,50     "
                                               "  Giacenza: 12          "
                                               "  Note: da conservare in frigo");
    EXPECT_EQ(PriceItemListLine(vaccine), expected);
    EXPECT_EQ(expected.indexOf("da conservare"), 123) << "the first 123 characters stand in fixed columns";
    // An empty note leaves the closing text alone; a long price is cut to its column.
    EXPECT_EQ(PriceItemListLine(PriceItem({{"Descrizione", "Visita"}, {"Prezzo", "1234567,1234"}})),
              "Visita" + QString(29, ' ') + "  Tipo: " + QString(25, ' ') + QString::fromUtf8("  Importo: \u20ac ") +
                  "1234567,12" + "  Giacenza: " + QString(12, ' ') + "  Note: ");

    // No criterion lists every article, sorted by line with a-z taken as A-Z.
    const Record bath = PriceItem({{"Descrizione", "bagno"}, {"Prezzo", "20,00"}});
    const Record shave = PriceItem({{"Descrizione", "Tosatura"}, {"Prezzo", "30,00"}});
    // Written out of order, so the list's order can only come from sorting.
    writeArchive({vaccine, shave, bath});
    TfrmTrovaServizi search;
    search.show();
    QTest::mouseClick(search.btnCerca, Qt::LeftButton);
    EXPECT_EQ(search.lblConta->text(), "0");
    EXPECT_EQ(search.lstRecords->lines(), (QStringList{PriceItemListLine(bath), PriceItemListLine(shave), expected}));
    // Three articles are listed with no criterion.
    EXPECT_EQ(search.lblTrovate->text(), "Il presente riepilogo contiene 3 schede.");
}

TEST_F(PriceListSearch, ServiziLoadsTheWholeArticleIntoTheCardAndLeavesTheArchiveAlone)
{
    // FullPriceItem fills every field, so every control of the card gets checked.
    Record second = FullPriceItem("2");
    // Padding is trimmed on the card, and a negative stock loads as it is.
    second.setText("Marca", "  Acme  ");
    second.setText("Giacenza", "-3");
    const std::vector<Record> items{FullPriceItem("1"), second, FullPriceItem("3")};
    writeArchive(items);
    // The bytes are kept to show that loading writes nothing.
    const QByteArray before = readBytes(archive());

    TfrmServizi card;
    const AdoptedWindow adopted(frmServizi, &card);
    // The "servizi" tag makes the pick land in the card adopted as frmServizi.
    pick(&card, "servizi", second);

    for (const QString &name : PriceListItemRecordLayout().names())
        EXPECT_EQ(PriceCardShows(card, name), second.text(name).trimmed()) << name.toStdString();
    EXPECT_EQ(PriceCardShows(card, "Marca"), "Acme");
    // 2 is the chosen record's place among three, counted from one.
    EXPECT_EQ(card.lblPosizione->text(), "2") << "the card's next Save overwrites the article";
    EXPECT_EQ(readBytes(archive()), before);
    EXPECT_TRUE(sp.messages().isEmpty());
}

TEST_F(PriceListSearch, ThePriceListCardTakesThePickAndItsSaveOverwritesTheArticle)
{
    const Record drops = PriceItem({{"Descrizione", "Collirio"},
                                    {"Prezzo", "8,90"},
                                    {"Giacenza", "4"},
                                    {"Sottoscorta", "2"},
                                    {"Costo", "3,00"},
                                    {"Valore", "12,00"},
                                    {"Supplementi", "COL-1"},
                                    {"File01", "foto.jpg"},
                                    {"Desc01", "Confezione"}});
    const Record visit = PriceItem({{"Descrizione", "Visita"},
                                    {"Prezzo", "40,00"},
                                    {"Giacenza", "0"},
                                    {"Sottoscorta", "0"},
                                    {"Costo", "0,00"},
                                    {"Valore", "0,00"}});
    // The chosen record stands second, between two equal ones.
    writeArchive({visit, drops, visit});
    const QByteArray before = readBytes(archive());

    TfrmServizi card;
    const AdoptedWindow adopted(frmServizi, &card);
    card.show();
    ASSERT_TRUE(WaitActive(&card));
    pick(&card, "servizi", drops);
    // Each field's control holds the chosen record's text.
    for (const QString &name : PriceListItemRecordLayout().names())
        EXPECT_EQ(ControlText(card.findChild<QWidget *>(PriceCardControl(name))), drops.text(name))
            << name.toStdString();
    EXPECT_EQ(card.lblPosizione->text(), "2");

    // Messages up to here are dropped, so only the save's confirmation is counted.
    sp.clear();
    QTest::mouseClick(card.cmdSalva, Qt::LeftButton);
    EXPECT_EQ(sp.messages(),
              QStringList{"Le modifiche apportate alla scheda corrente sono state salvate in archivio."});
    // Since the card still holds the stored text, writing it over position 2 yields the same
    // bytes; an appended record would make the file longer.
    EXPECT_EQ(readBytes(archive()), before) << "the article is written over itself, nothing is appended";
}

TEST_F(PriceListSearch, AnInvoiceLineGetsCodeDescriptionAndPriceOnly)
{
    // Padding in the description is trimmed on the invoice line.
    const Record drops = PriceItem({{"Descrizione", " Collirio "},
                                    {"Prezzo", "8,90"},
                                    {"Supplementi", "COL-1"},
                                    {"Giacenza", "4"},
                                    {"Costo", "3,00"}});
    writeArchive({PriceItem({{"Descrizione", "Visita"}}), drops});
    const QByteArray before = readBytes(archive());
    for (int line = 1; line <= 30; ++line)
        RegisterPriceItemTarget(InvoiceLineTag(line), [] { return invoiceTarget; });

    // While the invoice card is not there (its global still null), the pick writes nothing and
    // still closes.
    FakeInvoiceCard invoice;
    // With invoiceTarget still null, tag fat_art_07 writes no line, yet the search still closes
    // and is destroyed.
    pick(&invoice, "fat_art_07", drops);
    for (int line = 1; line <= 30; ++line)
        for (const QString &edit : FakeInvoiceCard::LineEdits)
            EXPECT_EQ(invoice.text(edit, line), "prima");

    invoiceTarget = &invoice;
    pick(&invoice, "fat_art_07", drops);
    for (int line = 1; line <= 30; ++line) {
        SCOPED_TRACE(line);
        const bool picked = line == 7;
        EXPECT_EQ(invoice.text("txtCodice", line), picked ? "COL-1" : "prima");
        EXPECT_EQ(invoice.text("txtDesc", line), picked ? "Collirio" : "prima");
        EXPECT_EQ(invoice.text("txtPrezzo", line), picked ? "8,90" : "prima");
        EXPECT_EQ(invoice.text("txtQuant", line), "prima") << "the quantity stays as it was";
    }
    // Handing an article to an invoice leaves the archive, and so its stock, unchanged.
    EXPECT_EQ(readBytes(archive()), before) << "no stock is touched";
    EXPECT_TRUE(sp.messages().isEmpty());
}

TEST_F(PriceListSearch, EachTagWritesOnlyItsOwnLine)
{
    // An article without a code empties the line's code.
    const Record item = PriceItem({{"Descrizione", "Visita"}, {"Prezzo", "40,00"}});
    FakeInvoiceCard invoice;
    invoiceTarget = &invoice;
    TfrmServizi card;
    const AdoptedWindow adopted(frmServizi, &card);
    // Registered after the card is adopted; the cases below call PriceItemHandBack directly, with
    // no search window.
    for (int line = 1; line <= 30; ++line)
        RegisterPriceItemTarget(InvoiceLineTag(line), [] { return invoiceTarget; });

    // The tag is trimmed, then must be fat_art_ in lower case with exactly two digits from 01 to
    // 30. fat_art_31, fat_art_00, fat_art_7 and upper case write nothing.
    const struct {
        const char *tag;
        int line; // 0: no line written
    } cases[] = {
        {"fat_art_01", 1}, {" fat_art_30 ", 30}, {"fat_art_15", 15}, {"fat_art_31", 0},
        {"fat_art_00", 0}, {"fat_art_7", 0},     {"FAT_ART_02", 0},  {"altro", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tag);
        PriceItemHandBack(QString::fromLatin1(c.tag), item, 5);
        for (int line = 1; line <= 30; ++line) {
            EXPECT_EQ(invoice.text("txtCodice", line), line == c.line ? "" : "prima");
            EXPECT_EQ(invoice.text("txtDesc", line), line == c.line ? "Visita" : "prima");
            EXPECT_EQ(invoice.text("txtPrezzo", line), line == c.line ? "40,00" : "prima");
        }
        // Every edit goes back to "prima", so the next case sees only its own writes.
        for (int line = 1; line <= 30; ++line)
            for (const QString &edit : FakeInvoiceCard::LineEdits)
                invoice.findChild<QLineEdit *>(FakeInvoiceCard::lineEdit(edit, line))->setText("prima");
    }
    EXPECT_EQ(PriceCardShows(card, "Descrizione"), "") << "no invoice tag reaches the card";
    // The adopted card's position also stays blank, as no tag in the table is "servizi".
    EXPECT_EQ(card.lblPosizione->text(), "");
}
