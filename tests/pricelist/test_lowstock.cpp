// The low-stock list: which articles it shows, and the double-click that loads one into the card.
#include "common/ArchiveSearch.h"
#include "tests/support/ListOrder.h"
#include "common/ui/LineList.h"
#include "pricelist/PriceItemHandBack.h"
#include "pricelist/Servizi.h"
#include "pricelist/Sottoscorta.h"
#include "tests/support/AdoptedWindow.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ListClicks.h"
#include "tests/support/PriceListFixture.h"
#include "tests/support/ScriptedPlatform.h"

#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Each test gets its own ScriptedPlatform, since gtest builds a new fixture per test; archive() is
// the path that sp gives the price-list archive, so every test reads and writes its own copy.
class LowStock : public ::testing::Test {
protected:
    QString archive() const { return sp.file(PriceListArchiveName); }

    ScriptedPlatform sp;
};

} // namespace

TEST_F(LowStock, ListsEachArticleAtOrBelowItsMinimumAndSkipsThoseThatAreNotNumbers)
{
    // One row per article. The list must show the article only when both stock and minimum read as
    // numbers and the stock is not above the minimum. For example, "9" against "10" is listed
    // because 9 <= 10, even though the text "9" sorts after "10". " 2,5 " against "2,50" is listed
    // because the spaces and the trailing zero do not change the number.
    const struct {
        const char *description;
        const char *stock;
        const char *minimum;
        bool listed;
    } cases[] = {
        {"Pari", "5", "5", true},
        {"Zero e zero", "0", "0", true},
        {"Negativa", "-3", "0", true},
        {"Nove su dieci", "9", "10", true}, // numbers, not texts, are compared
        {"Dieci su nove", "10", "9", false},
        {"Decimale sopra", "2,5", "2", false},
        {"Decimale sotto", "2,5", "3", true},
        {"Decimale pari", " 2,5 ", "2,50", true},
        {"Zeri davanti", "007", "7", true},
        {"Giacenza testo", "abc", "5", false}, // not a number: skipped, and the list goes on
        {"Giacenza vuota", "", "5", false},
        {"Minimo vuoto", "3", "", false},
        {"Virgole", "1,2,3", "9", false},
        {"Esponente", "1E1", "2E1", true}, // 10 and 20
        {"Esponente sopra", "3E1", "2E1", false},
        {"Spazi non separabili", "\u00a0", "5", false},
        {"Dopo le altre", "1", "4", true},
    };
    // items keeps the file order; expected collects, in table order, only the lines the list must
    // show.
    std::vector<Record> items;
    QStringList expected;
    // The file order is the reverse of the table, so that the list's own order shows.
    for (auto it = std::rbegin(cases); it != std::rend(cases); ++it) {
        // Every article gets the same price, so only stock and minimum decide whether it is
        // listed.
        Record r = PriceItem({{"Descrizione", it->description},
                              {"Giacenza", it->stock},
                              {"Sottoscorta", it->minimum},
                              {"Prezzo", "1,00"}});
        items.push_back(r);
        if (it->listed)
            expected << PriceItemListLine(r);
    }
    // The expected lines are put in the list's own order. Because the file holds the table
    // reversed, a list that kept file order would fail the comparison below.
    SortListLines(expected);
    // The whole archive is written before the window exists, so the list reads it when shown.
    writeBytes(archive(), ArchiveBytes(items));

    TfrmSottoscorta list;
    list.show();
    // The whole list is compared, so a missing, extra or misplaced line fails. The texts that are
    // not numbers ("abc", "", "1,2,3", the non-breaking space) must be left out without stopping
    // the rest.
    EXPECT_EQ(list.lstRecords->lines(), expected);
    // Skipping an unreadable stock or minimum raises no message.
    EXPECT_TRUE(sp.messages().isEmpty());
}

TEST_F(LowStock, DoubleClickLoadsTheArticleIntoTheCard)
{
    // In file order (plenty, low, the third, alsoLow), low sits at 1 <= 3 and alsoLow at 0 <= 0,
    // so they are records 2 and 4. plenty, at 50 over 3, stays out.
    Record low = FullPriceItem("2");
    low.setText("Giacenza", "1");
    low.setText("Sottoscorta", "3");
    Record alsoLow = FullPriceItem("4");
    alsoLow.setText("Giacenza", "0");
    alsoLow.setText("Sottoscorta", "0");
    Record plenty = FullPriceItem("1");
    plenty.setText("Giacenza", "50");
    plenty.setText("Sottoscorta", "3");
    writeBytes(archive(), ArchiveBytes({plenty, low, FullPriceItem("3"), alsoLow}));
    // The archive is kept before the list opens, so the check at the end proves that picking an
    // article only reads it.
    const QByteArray before = readBytes(archive());

    TfrmServizi card;
    // frmServizi points at the card for as long as adopted lives.
    const AdoptedWindow adopted(frmServizi, &card);
    // A QPointer turns null when its widget is destroyed. It lets the check after the modal run
    // see that the list window was deleted, not just hidden.
    QPointer<QWidget> shown;
    // The checks run inside the modal hook because the list exists only during OpenLowStockList.
    // An ASSERT here ends only this lambda, not the test.
    sp.onModal = [&](QWidget *w) {
        shown = w;
        auto *list = qobject_cast<TfrmSottoscorta *>(w);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->parentWidget(), &card);
        EXPECT_EQ(list->windowTitle(), " Materiali in esaurimento");
        EXPECT_EQ(list->size(), QSize(862, 560));
        ASSERT_NE(list->focusWidget(), nullptr);
        EXPECT_EQ(list->focusWidget()->objectName(), "txtTrova");
        // Only the two low articles are listed, low first, so index 1 below is alsoLow.
        EXPECT_EQ(list->lstRecords->lines(), (QStringList{PriceItemListLine(low), PriceItemListLine(alsoLow)}));
        // The second line is alsoLow, archive record 4, which matches the position "4" checked on
        // the card.
        DoubleClickLine(list, 1);
        EXPECT_FALSE(list->isVisible());
    };
    OpenLowStockList(&card);

    EXPECT_TRUE(shown.isNull()) << "the card destroys the list";
    // Every field of the layout is compared, so the card must show the whole picked record, not
    // just the columns of the list.
    for (const QString &name : PriceListItemRecordLayout().names())
        EXPECT_EQ(PriceCardShows(card, name), alsoLow.text(name)) << name.toStdString();
    EXPECT_EQ(card.lblPosizione->text(), "4");
    EXPECT_EQ(readBytes(archive()), before);
    EXPECT_TRUE(sp.messages().isEmpty());
}

TEST_F(LowStock, NothingLowGivesAnEmptyListThatTrovaReports)
{
    // A missing archive is created empty; an archive with no low article lists nothing either.
    for (bool missing : {true, false}) {
        // The first pass runs with no archive file. The second writes one article whose stock, 8,
        // is above its minimum, 2.
        SCOPED_TRACE(missing);
        if (!missing)
            writeBytes(archive(),
                       ArchiveBytes({PriceItem({{"Descrizione", "Molti"}, {"Giacenza", "8"}, {"Sottoscorta", "2"}})}));
        // sp.clear() drops the calls of the first pass, so the count below covers only the current
        // one.
        sp.clear();
        TfrmSottoscorta list;
        list.show();
        EXPECT_TRUE(QFile::exists(archive()));
        EXPECT_EQ(list.lstRecords->count(), 0);
        // Trova on an empty list must report it with exactly one plain message.
        QTest::mouseClick(list.btnTrova, Qt::LeftButton);
        ASSERT_EQ(sp.calls.size(), 1u);
        EXPECT_EQ(sp.calls[0].kind, "plain");
        EXPECT_EQ(sp.calls[0].text, "Ricerca non applicabile: la lista non contiene nessuna voce.");
    }
    // setup() is read from a list that is never shown, so these print settings do not depend on
    // loading the archive.
    TfrmSottoscorta list;
    EXPECT_EQ(list.setup().printTitle, "Materiali in esaurimento");
    EXPECT_EQ(list.setup().itemWidth, 1400);
}
