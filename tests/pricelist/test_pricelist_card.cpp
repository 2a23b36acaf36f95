/*
 * Drives the price-list card TfrmServizi the way a user would and checks both the screen and the
 * raw archive bytes. The fixture builds and shows a new card for each test and waits until it is
 * active, because most checks depend on where the focus is. Archives are written directly as bytes
 * and read back through storedRecord, which slices fixed-size records (3136 bytes each, as the
 * size checks show). type() goes through key events, so each edit's key filters, its capacity and
 * its exit rule on losing focus all apply as they do for a user. Message and modal-window traffic
 * is observed through sp.
 */
#include "common/Record.h"
#include "common/ui/RecordCard.h"
#include "common/ui/Widgets.h"
#include "dialogs/AllegaCartella.h"
#include "pricelist/ExpServizi.h"
#include "pricelist/Giacenza.h"
#include "pricelist/PriceItemHandBack.h"
#include "pricelist/PriceListRecord.h"
#include "pricelist/Servizi.h"
#include "pricelist/Sottoscorta.h"
#include "pricelist/TrovaServizi.h"
#include "tests/support/CardControls.h"
#include "tests/support/CardTexts.h"
#include "tests/support/DesignArea.h"
#include "tests/support/FileBytes.h"
#include "tests/support/KeypadKeys.h"
#include "tests/support/MouseWaysIn.h"
#include "tests/support/ScriptedPlatform.h"
#include "tests/support/SharedMessages.h"
#include "tests/support/ShownHelp.h"
#include "tests/support/UnstorableText.h"

#include <QApplication>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The record starts with a price and zeroed number fields, and any entries in fields then
// overwrite those defaults. The std::map applies them in key order, and a field can appear only
// once.
Record article(const QString &description, const std::map<QString, QString> &fields = {})
{
    Record r(PriceListItemRecordLayout());
    r.setText("Descrizione", description);
    r.setText("Prezzo", "10,00");
    r.setText("Giacenza", "0");
    r.setText("Sottoscorta", "0");
    r.setText("Costo", "0,00");
    r.setText("Valore", "0,00");
    for (const auto &[field, value] : fields)
        r.setText(field, value);
    return r;
}

// Articles "Articolo 1" .. "Articolo n".
QByteArray articles(int n)
{
    std::vector<Record> records;
    for (int i = 1; i <= n; ++i)
        records.push_back(article(QStringLiteral("Articolo %1").arg(i)));
    return ArchiveBytes(records);
}

// number counts from 1. Record 3 of 3136 bytes starts at offset 2 * 3136 = 6272. If the archive is
// shorter, mid gives fewer bytes or none.
Record storedRecord(const QByteArray &archive, int number)
{
    const int size = PriceListItemRecordLayout().recordSize();
    return Record(PriceListItemRecordLayout(), archive.mid((number - 1) * size, size));
}

class PriceCard : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A new card for every test, so no test sees another test's screen state.
        card = std::make_unique<TfrmServizi>();
        card->show();
        // If the window never becomes active the test stops here, rather than failing later on
        // focus checks.
        ASSERT_TRUE(WaitActive(card.get()));
    }

    QString archive() const { return sp.file(PriceListArchiveName); }
    void writeArchive(const QByteArray &bytes) { writeBytes(archive(), bytes); }
    QByteArray stored() const { return readBytes(archive()); }

    // Replaces the text of an edit by typing, as the user would (the key filters apply).
    void type(QLineEdit *e, const QString &text)
    {
        // The edit takes the focus first. Moving it elsewhere later is then a real leaving that
        // runs the edit's exit rule.
        e->setFocus();
        e->selectAll();
        // Select-all plus Delete empties the edit by keys, so the following keyClicks pass through
        // the same filters as typing.
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
    }
    void click(ClickLabel *command) { QTest::mouseClick(command, Qt::LeftButton); }
    // Arrow commands are found by object name among the card's children.
    void click(const char *arrow) { click(Named<ClickLabel>(card.get(), arrow)); }
    // Fills the card as a user would, leaving the number edits through the focus.
    void fillNewCard()
    {
        type(card->txtDescrizione, "Antiparassitario spot-on");
        type(card->txtPrezzo, "12,5");
        type(card->txtGiacenza, "007");
        type(card->txtSottoscorta, "2");
        type(card->txtCosto, "2,5");
        card->txtDescrizione->setFocus();
    }

    ScriptedPlatform sp;
    std::unique_ptr<TfrmServizi> card;
};

TEST_F(PriceCard, ShowAndNewPutTheDefaults)
{
    EXPECT_EQ(card->windowTitle(), " Tavoren - Tariffario Prodotti e Servizi");
    EXPECT_EQ(Named<QLabel>(card.get(), "panInfo")->text(), "Pronto per salvare una nuova scheda...");
    // The card is filled and given an attachment and a position, so New must clear every one of
    // them, not just the fields it touches.
    fillNewCard();
    card->lblFile[1]->setText("foto.jpg");
    card->lblPosizione->setText("3");
    click(card->cmdNuovo);
    for (QLineEdit *e : {card->txtPrezzo, card->txtCosto, card->txtValore})
        EXPECT_EQ(e->text(), "0,00") << e->objectName().toStdString();
    for (QLineEdit *e : {card->txtGiacenza, card->txtSottoscorta})
        EXPECT_EQ(e->text(), "0") << e->objectName().toStdString();
    for (QLineEdit *e : {card->txtDescrizione, card->txtTipologia, card->txtNote, card->txtOrdine})
        EXPECT_EQ(e->text(), "") << e->objectName().toStdString();
    EXPECT_EQ(card->lblFile[1]->text(), "");
    EXPECT_EQ(card->lblPosizione->text(), "");
    // New puts the focus on the description, the first field to fill.
    EXPECT_EQ(FocusedName(), "txtDescrizione");
    // Typing stops at the field's capacity.
    const struct {
        QLineEdit *edit;
        int capacity;
    } capacities[] = {
        {card->txtDescrizione, 55}, {card->txtPrezzo, 10}, {card->txtGiacenza, 15}, {card->txtCollocazione, 120}};
    // Typing capacity + 5 ones must leave exactly capacity characters. For example, 60 ones into
    // the description keep 55.
    for (const auto &c : capacities) {
        type(c.edit, QString(c.capacity + 5, '1'));
        EXPECT_EQ(c.edit->text().size(), c.capacity) << c.edit->objectName().toStdString();
    }
}

TEST_F(PriceCard, SaveNormalisesTheNumbersAndWorksTheValueOut)
{
    fillNewCard();
    // The value shown is deliberately wrong, so a saved "1,01" proves Save worked it out.
    card->txtValore->setText("999,00"); // whatever the value showed, Save works it out again
    type(card->txtCosto, "0,335");
    type(card->txtGiacenza, "3");
    // The price is still "12" in the edit when Save runs, so "12,00" afterwards means Save applies
    // the price's form itself.
    type(card->txtPrezzo, "12"); // saved without leaving the edit
    click(card->cmdSalva);
    EXPECT_EQ(sp.messages(), QStringList{CardInserted});
    EXPECT_EQ(card->lblPosizione->text(), "1");
    EXPECT_EQ(card->txtPrezzo->text(), "12,00");
    // 0,335 x 3 = 1,005, shown as 1,01. The cost itself is stored with its three decimals, as the
    // check on Costo shows.
    EXPECT_EQ(card->txtValore->text(), "1,01");

    const Record r = storedRecord(stored(), 1);
    // One record of 3136 bytes: the first Save appends.
    EXPECT_EQ(stored().size(), 3136);
    EXPECT_EQ(r.text("Descrizione"), "Antiparassitario spot-on");
    EXPECT_EQ(r.text("Prezzo"), "12,00");
    EXPECT_EQ(r.text("Giacenza"), "3");
    EXPECT_EQ(r.text("Sottoscorta"), "2");
    EXPECT_EQ(r.text("Costo"), "0,335");
    EXPECT_EQ(r.text("Valore"), "1,01");
}

TEST_F(PriceCard, StockIsBroughtToAWholeNumberAndANegativeStockStays)
{
    fillNewCard();
    click(card->cmdSalva);
    // "007" becomes 7 on Save, and the value follows as 7 x 2,50 = 17,50.
    EXPECT_EQ(card->txtGiacenza->text(), "7");
    EXPECT_EQ(card->txtValore->text(), "17,50");
    // Only the stock dialog can bring a negative stock; it must survive any number of saves.
    card->txtGiacenza->setText("-3");
    card->txtSottoscorta->setText("");
    for (int i = 0; i < 3; ++i)
        click(card->cmdSalva);
    const Record r = storedRecord(stored(), 1);
    EXPECT_EQ(r.text("Giacenza"), "-3");
    EXPECT_EQ(r.text("Sottoscorta"), "0");
    // A negative stock still gives a value: -3 x 2,50 = -7,50. The blank minimum is stored as 0.
    EXPECT_EQ(r.text("Valore"), "-7,50");
    EXPECT_EQ(stored().size(), 3136);
}

TEST_F(PriceCard, SaveRefusesWhatItCannotStore)
{
    // The value is worked out, not typed: the warning names what it comes from.
    const QString ValueTooLong = QString::fromUtf8(
        "Attenzione: il valore ottenuto moltiplicando il \"Costo\" per la \"Giacenza\" supera i 15 caratteri che "
        "l'archivio può contenere nel campo \"Valore (costo x giacenza)\".\n\r\n\rPer poter salvare la scheda è "
        "necessario correggere il costo o la giacenza.");
    // A stored article is loaded so that each refused Save is compared with an existing record
    // that must stay byte for byte.
    writeArchive(articles(1));
    click("cmdPrimo");
    // Every case runs with stock 12, which the value case multiplies and the check below expects
    // unchanged.
    card->txtGiacenza->setText("12");
    const struct {
        QLineEdit *edit;
        const char *text;
        QString warning;
    } cases[] = {
        {card->txtDescrizione, "   ",
         "Attenzione: per salvare la scheda è necessario indicare una descrizione del prodotto o servizio."},
        {card->txtPrezzo, " ",
         "Attenzione: per salvare la scheda è necessario indicare l'importo del prodotto o servizio."},
        {card->txtPrezzo, "1,2,3",
         "Attenzione: il campo \"Importo\" non contiene un importo valido. Correggere il valore prima di salvare la "
         "scheda."},
        {card->txtCosto, ",",
         "Attenzione: il campo \"Costo\" non contiene un importo valido. Correggere il valore prima di salvare la "
         "scheda."},
        {card->txtPrezzo, "12345678,5", // "12345678,50" is one character more than the price holds
         SharedMessage::NumberTooLong("\"Importo\"", 10)},
        {card->txtGiacenza, "1000000000000000000000", SharedMessage::NumberTooLong("\"Giacenza\"", 15)},
        {card->txtCosto, "99999999999,99", ValueTooLong}, // the value, 12 times that, does not fit
    };
    const QByteArray before = stored();
    for (const auto &c : cases) {
        sp.clear();
        const QString kept = c.edit->text();
        // The text is set, the focus moves, and the text is set again. Any exit rule run on the
        // way is undone, and Save meets the raw text. Save is called directly so no click changes
        // the focus.
        c.edit->setText(QString::fromUtf8(c.text));
        card->txtNote->setFocus();
        c.edit->setText(QString::fromUtf8(c.text)); // as typed, without leaving the edit
        card->cmdSalva->setFocus();
        card->cmdSalvaClick();
        // Each refusal gives exactly one warning, writes nothing and leaves the stock as it was.
        // The edit's text is then restored for the next case.
        EXPECT_EQ(sp.messages(), QStringList{c.warning}) << c.text;
        EXPECT_EQ(sp.callsOf("warning").size(), 1u) << c.text;
        EXPECT_EQ(stored(), before) << c.text;
        EXPECT_EQ(card->txtGiacenza->text(), c.edit == card->txtGiacenza ? QString::fromUtf8(c.text) : "12")
            << "the stock is untouched: " << c.text;
        c.edit->setText(kept);
    }
    // A value that does not fit puts the focus on the cost it comes from; the value keeps its text.
    const QString value = card->txtValore->text();
    // The oversized value case is repeated to check where the focus lands.
    card->txtCosto->setText("99999999999,99");
    card->cmdSalvaClick();
    EXPECT_EQ(FocusedName(), "txtCosto");
    EXPECT_EQ(card->txtValore->text(), value);
    card->txtCosto->setText("0,00");

    // The bad price is named, focused and left as typed.
    sp.clear();
    // An invalid price is refused before the value is worked out, since the value keeps its
    // earlier 0,00.
    card->txtPrezzo->setText("1,2,3");
    card->cmdSalvaClick();
    EXPECT_EQ(FocusedName(), "txtPrezzo");
    EXPECT_EQ(card->txtPrezzo->text(), "1,2,3");
    EXPECT_EQ(card->txtValore->text(), "0,00");

    // A stock that is no number (only a damaged record can bring one) fails like the archive would.
    sp.clear();
    card->txtPrezzo->setText("10,00");
    // A minimum stock that is no number fails with the archive-access warning, writes nothing, and
    // keeps its text for the user to see.
    card->txtSottoscorta->setText("tre");
    card->cmdSalvaClick();
    EXPECT_EQ(sp.messages(), QStringList{SharedMessage::ArchiveAccess});
    EXPECT_EQ(sp.callsOf("warning").size(), 1u);
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(card->txtSottoscorta->text(), "tre");
}

TEST_F(PriceCard, SaveRefusesALetterTheArchiveCannotHold)
{
    fillNewCard();
    // The helper puts into the storage-location field a text the archive cannot hold, and checks
    // that Save refuses it.
    ExpectUnstorableRefused(sp, card->txtCollocazione, "Collocazione in magazzino", archive(),
                            [&] { click(card->cmdSalva); });
}

TEST_F(PriceCard, LeavingANumberEditBringsItToItsForm)
{
    const struct {
        QLineEdit *edit;
        const char *typed;
        const char *shown;
    } cases[] = {
        {card->txtPrezzo, "12", "12,00"},  {card->txtPrezzo, "3,14159", "3,1416"}, {card->txtCosto, "", "0,00"},
        {card->txtCosto, "1,2,3", "0,00"}, {card->txtValore, ",5", "0,50"},        {card->txtGiacenza, "007", "7"},
        {card->txtSottoscorta, "", "0"},
    };
    for (const auto &c : cases) {
        type(c.edit, QString::fromUtf8(c.typed));
        // Focusing the note is the leaving that triggers the exit rule of the edit just typed
        // into.
        card->txtNote->setFocus();
        EXPECT_EQ(c.edit->text(), QString::fromUtf8(c.shown)) << c.edit->objectName().toStdString() << " " << c.typed;
    }
    // A message box or another window taking the focus is no leaving of the edit: the text stays as typed.
    type(card->txtPrezzo, "1,2,3");
    // A focus-out with ActiveWindowFocusReason stands for a message box or another window taking
    // the focus. The invalid text must survive it unchanged.
    QFocusEvent windowLeft(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(card->txtPrezzo, &windowLeft);
    EXPECT_EQ(card->txtPrezzo->text(), "1,2,3");
    // The quantity edits take digits only.
    type(card->txtGiacenza, "-1,5a2");
    EXPECT_EQ(card->txtGiacenza->text(), "152");
}

// A zero the card put in a number edit is replaced by what the user types, whichever way the edit is
// reached: the Enter chain from the description, or the mouse (a click, a second click or a
// double-click anywhere in the edit, a drag over it). Any other text keeps the caret where the
// click put it.
TEST_F(PriceCard, AZeroTheCardPutIsReplacedByWhatIsTyped)
{
    const struct {
        QLineEdit *edit;
        const char *field;
        const char *shown;
    } fields[] = {
        {card->txtPrezzo, "Prezzo", "35,00"},
        {card->txtCosto, "Costo", "35,00"},
        {card->txtGiacenza, "Giacenza", "35"},
        {card->txtSottoscorta, "Sottoscorta", "35"},
    };
    // Presses Return from whatever has the focus until the target edit does. It stops after 20
    // presses, so a broken Enter chain fails the assertion instead of looping.
    const auto byEnter = [](QLineEdit *edit) {
        for (int i = 0; i < 20 && QApplication::focusWidget() != edit; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), edit);
    };
    std::vector<std::pair<std::string, std::function<void(QLineEdit *)>>> ways{{"Enter", byEnter}};
    for (const MouseWayIn &way : MouseWaysIn())
        ways.emplace_back(way.name, way.go);
    // Each field-and-way pair saves a new article, so saved is also the archive number of the
    // latest record.
    int saved = 0;
    for (const auto &f : fields)
        for (const auto &[way, go] : ways) {
            SCOPED_TRACE(std::string(f.field) + " reached by " + way);
            // New fills the number edits with zeros, and the description is filled so that Save
            // will accept the card.
            click(card->cmdNuovo);
            QTest::mouseClick(card->txtDescrizione, Qt::LeftButton);
            QTest::keyClicks(card->txtDescrizione, "Vaccino");
            go(f.edit);
            ASSERT_EQ(QApplication::focusWidget(), f.edit);
            // If the zero were kept, "35" would be added to it and the stored text would differ
            // from the expected one.
            QTest::keyClicks(f.edit, "35");
            QTest::mouseClick(card->txtDescrizione, Qt::LeftButton);
            EXPECT_EQ(f.edit->text(), f.shown);
            sp.clear();
            click(card->cmdSalva);
            EXPECT_EQ(sp.messages(), QStringList{CardInserted});
            EXPECT_EQ(storedRecord(stored(), ++saved).text(f.field), f.shown);
        }

    // A figure of the user's own is edited where the click puts the caret.
    for (const int x : {8, card->txtPrezzo->width() - 3}) {
        card->txtPrezzo->setText("12,50");
        const QPoint at(x, card->txtPrezzo->height() / 2);
        const int caret = card->txtPrezzo->cursorPositionAt(at);
        QTest::mouseClick(card->txtPrezzo, Qt::LeftButton, {}, at);
        EXPECT_FALSE(card->txtPrezzo->hasSelectedText());
        EXPECT_EQ(card->txtPrezzo->cursorPosition(), caret);
        QTest::keyClicks(card->txtPrezzo, "5");
        // The typed 5 goes in at the caret. A caret after "12" turns "12,50" into "125,50".
        EXPECT_EQ(card->txtPrezzo->text(), QString("12,50").insert(caret, '5'));
        QTest::mouseClick(card->txtDescrizione, Qt::LeftButton);
    }
}

// In the amounts the keypad's decimal key types the comma; the main keyboard's point is swallowed, so
// "1.250" typed there is 1250, as an Italian user means it.
TEST_F(PriceCard, TheKeypadsDecimalKeyTypesTheCommaInTheAmounts)
{
    const struct {
        QLineEdit *edit;
        const char *keypad;
        const char *typed;
        const char *shown;
    } cases[] = {
        {card->txtPrezzo, "35.50", "", "35,50"},   {card->txtCosto, "2.5", "", "2,50"},
        {card->txtPrezzo, "", "1.250", "1250,00"}, {card->txtCosto, "", "2.5", "25,00"},
        {card->txtGiacenza, "1.5", "", "15"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.edit->objectName().toStdString() + " <- " + c.keypad + c.typed);
        // New resets the card, so each case starts from the zero that New puts in the edit.
        click(card->cmdNuovo);
        QTest::mouseClick(c.edit, Qt::LeftButton);
        KeypadClicks(c.edit, c.keypad);
        QTest::keyClicks(c.edit, c.typed);
        QTest::mouseClick(card->txtDescrizione, Qt::LeftButton);
        EXPECT_EQ(c.edit->text(), c.shown);
    }
}

TEST_F(PriceCard, ValueCommand)
{
    const struct {
        const char *cost;
        const char *stock;
        const char *value;
        const char *costAfter;
        const char *stockAfter;
    } cases[] = {
        {"2,50", "3", "7,50", "2,50", "3"},
        {"1,005", "1", "1,01", "1,005", "1"},
        {"", "", "0,00", "0,00", "0"},
        {"1,2,3", "4", "0,00", "0,00", "4"}, // a cost that is no number counts as 0, the stock stays
    };
    for (const auto &c : cases) {
        card->txtCosto->setText(QString::fromUtf8(c.cost));
        card->txtGiacenza->setText(QString::fromUtf8(c.stock));
        // The value is emptied first, so each check proves the command wrote it.
        card->txtValore->setText("");
        card->btnValoreClick();
        EXPECT_EQ(card->txtValore->text(), c.value) << c.cost << " x " << c.stock;
        EXPECT_EQ(card->txtCosto->text(), c.costAfter);
        EXPECT_EQ(card->txtGiacenza->text(), c.stockAfter);
    }
    // Clicked after typing a cost: leaving the cost brings it to its form first.
    type(card->txtCosto, "2,5");
    // Typing the stock leaves the cost, which becomes 2,50. The click then computes 2,50 x 4 =
    // 10,00.
    type(card->txtGiacenza, "4");
    QTest::mouseClick(card->btnValore, Qt::LeftButton);
    EXPECT_EQ(card->txtCosto->text(), "2,50");
    EXPECT_EQ(card->txtValore->text(), "10,00");
}

TEST_F(PriceCard, NavigationOverASmallArchive)
{
    // Empty archive: First, Previous and Last leave the card; Next empties the number.
    fillNewCard();
    // On an empty archive every arrow gives the empty-archive message and keeps the typed card on
    // screen. The position is cleared first, so Next starts from no number.
    for (const char *arrow : {"cmdPrimo", "cmdIndietro", "cmdUltimo", "cmdAvanti"}) {
        sp.clear();
        card->lblPosizione->setText("");
        click(arrow);
        EXPECT_EQ(sp.messages(), QStringList{CardEmptyArchive}) << arrow;
        EXPECT_EQ(card->txtDescrizione->text(), "Antiparassitario spot-on") << arrow;
    }
    EXPECT_TRUE(QFile::exists(archive())) << "navigation creates a missing archive";

    // Record 2 holds a cost and a value that the exit rule would change, plus an attachment in the
    // second slot. This shows that loading bypasses the rules.
    std::vector<Record> records{article("Articolo 1"),
                                article("Articolo 2", {{"Costo", "1,2,3"}, {"Valore", "5"}, {"File02", "a.pdf"}}),
                                article("Articolo 3")};
    writeArchive(ArchiveBytes(records));
    sp.clear();
    const struct {
        const char *from;
        const char *arrow;
        const char *to;
    } moves[] = {
        {"", "cmdIndietro", "1"},  {"", "cmdAvanti", "1"},  {"", "cmdUltimo", "3"},    {"2", "cmdPrimo", "1"},
        {"1", "cmdIndietro", "1"}, {"3", "cmdAvanti", "3"}, {"3", "cmdIndietro", "2"}, {"1", "cmdAvanti", "2"},
    };
    for (const auto &m : moves) {
        card->lblPosizione->setText(m.from);
        card->txtDescrizione->setText("sullo schermo");
        click(m.arrow);
        EXPECT_EQ(card->lblPosizione->text(), m.to) << m.from << " " << m.arrow;
        const bool stays = QLatin1String(m.from) == QLatin1String(m.to);
        EXPECT_EQ(card->txtDescrizione->text(), stays ? QString("sullo schermo") : QString("Articolo ") + m.to)
            << m.from << " " << m.arrow;
    }
    EXPECT_TRUE(sp.messages().isEmpty());
    // A record is shown exactly as stored: no exit rule, no value worked out.
    card->lblPosizione->setText("1");
    click("cmdAvanti");
    EXPECT_EQ(card->txtCosto->text(), "1,2,3");
    EXPECT_EQ(card->txtValore->text(), "5");
    // File02 shows in lblFile[1], so lblFile counts slots from 0.
    EXPECT_EQ(card->lblFile[1]->text(), "a.pdf");
}

TEST_F(PriceCard, DuplicateDropsTheAttachmentsAndSaveAppendsACopy)
{
    // With no record loaded, Duplicate only reports that the card is new.
    click(card->cmdDuplica);
    EXPECT_EQ(sp.messages(), QStringList{CardDuplicateNew});

    std::vector<Record> records{
        article("Articolo 1"),
        article("Visita", {{"Prezzo", "35,00"}, {"File01", "listino.pdf"}, {"Desc01", "Listino"}})};
    writeArchive(ArchiveBytes(records));
    click("cmdUltimo");
    sp.clear();
    // The focus is moved away first, so the check below shows Duplicate itself moves it to the
    // description.
    card->txtNote->setFocus();
    click(card->cmdDuplica);
    EXPECT_EQ(sp.messages(), QStringList{CardDuplicated});
    EXPECT_EQ(FocusedName(), "txtDescrizione");
    // The copy has no position, so the next Save appends it rather than overwriting the original.
    EXPECT_EQ(card->lblPosizione->text(), "");
    EXPECT_EQ(card->lblFile[0]->text(), "");
    EXPECT_EQ(card->lblDesc[0]->text(), "");
    EXPECT_EQ(card->txtPrezzo->text(), "35,00");

    click(card->cmdSalva);
    EXPECT_EQ(card->lblPosizione->text(), "3");
    const QByteArray after = stored();
    // The first two records are compared with the bytes written, so the original keeps its
    // listino.pdf while the copy, record 3, drops it.
    EXPECT_EQ(after.left(2 * 3136), ArchiveBytes(records)) << "the duplicated record keeps its attachments";
    const Record copy = storedRecord(after, 3);
    EXPECT_EQ(copy.text("Descrizione"), "Visita");
    EXPECT_EQ(copy.text("File01"), "");
    EXPECT_EQ(copy.text("Desc01"), "");
}

TEST_F(PriceCard, FindLowStockAndExportOpenTheirWindowsOwnedByTheCard)
{
    QStringList opened;
    // Each window opened by a card command must be parented to the card. The hook closes it so the
    // next command can run. The search window is told "servizi" through lblMemory.
    sp.onModal = [&](QWidget *w) {
        EXPECT_EQ(w->parentWidget(), card.get());
        if (auto *search = qobject_cast<TfrmTrovaServizi *>(w))
            opened << "search:" + search->lblMemory->text();
        else if (qobject_cast<TfrmSottoscorta *>(w))
            opened << "low stock";
        else if (qobject_cast<TfrmExpServizi *>(w))
            opened << "export";
        w->close();
    };
    click(card->cmdTrova);
    click(card->cmdSottoscorta);
    click(card->cmdEsporta);
    EXPECT_EQ(opened, (QStringList{"search:servizi", "low stock", "export"}));
}

TEST_F(PriceCard, APickedArticleIsOnScreenAndSaveOverwritesIt)
{
    std::vector<Record> records{
        article("Articolo 1"),
        article("Articolo 2", {{"Giacenza", "5"}, {"Costo", "2,00"}, {"Valore", "10,00"}, {"File01", "a.pdf"}}),
        article("Articolo 3")};
    writeArchive(ArchiveBytes(records));
    // frmServizi is set only around the hand-back and reset afterwards, so later code finds no
    // leftover card.
    frmServizi = card.get();
    // Passing number 2 puts the card on record 2, so the following Save overwrites that slot
    // instead of appending.
    PriceItemHandBack("servizi", records[1], 2);
    frmServizi = nullptr;
    EXPECT_EQ(card->lblPosizione->text(), "2");
    EXPECT_EQ(card->txtDescrizione->text(), "Articolo 2");
    EXPECT_EQ(card->lblFile[0]->text(), "a.pdf");

    type(card->txtGiacenza, "6");
    click(card->cmdSalva);
    EXPECT_EQ(sp.messages(), QStringList{CardOverwritten});
    const QByteArray after = stored();
    ASSERT_EQ(after.size(), 3 * 3136);
    const Record saved = storedRecord(after, 2);
    EXPECT_EQ(saved.text("Giacenza"), "6");
    // Save works the value out again: 6 x 2,00 = 12,00. The attachment is kept, and records 1 and
    // 3 stay byte for byte.
    EXPECT_EQ(saved.text("Valore"), "12,00");
    EXPECT_EQ(saved.text("File01"), "a.pdf");
    EXPECT_EQ(storedRecord(after, 1).bytes(), records[0].bytes());
    EXPECT_EQ(storedRecord(after, 3).bytes(), records[2].bytes());
}

TEST_F(PriceCard, StockButtonsOpenTheDialogAndOnlyApplyWritesTheStock)
{
    // A blank stock and a non-zero value show that the dialog never reads or changes the value.
    card->txtGiacenza->setText("");
    card->txtValore->setText("4,00");
    QStringList seen;
    sp.onModal = [&](QWidget *w) {
        auto *d = qobject_cast<TfrmGiacenza *>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->parentWidget(), card.get());
        seen << d->lblAggiunta->text() << d->txtGiacenza->text() << d->txtAggiunta->text() << d->txtTotale->text();
        d->txtAggiunta->setText("5");
        // The dialog's label decides the button. For "sottrarre" it applies the 5 with
        // btnAggiorna; otherwise it closes with btnChiudi, writing no stock.
        QTest::mouseClick(d->lblAggiunta->text().contains("sottrarre") ? d->btnAggiorna : d->btnChiudi, Qt::LeftButton);
    };
    QTest::mouseClick(card->btnAggiungi, Qt::LeftButton);
    EXPECT_EQ(seen, (QStringList{QString::fromUtf8("Quantità da aggiungere:"), "0", "0", "0"}));
    EXPECT_EQ(card->txtGiacenza->text(), "0") << "a blank stock shows 0, and Annulla writes nothing";

    seen.clear();
    // The spaces around 2 do not stop the dialog reading it: it starts at 2, and subtracting 5
    // gives -3.
    card->txtGiacenza->setText(" 2 ");
    QTest::mouseClick(card->btnSottrai, Qt::LeftButton);
    EXPECT_EQ(seen, (QStringList{QString::fromUtf8("Quantità da sottrarre:"), "2", "0", "2"}));
    EXPECT_EQ(card->txtGiacenza->text(), "-3");
    EXPECT_EQ(card->txtValore->text(), "4,00") << "the value waits for Save or the value command";
    // The stock dialog only changes the screen; no archive file is even created.
    EXPECT_FALSE(QFile::exists(archive())) << "the stock reaches the archive only with Save";
}

TEST_F(PriceCard, AttachFilesUsesTheServiziTag)
{
    // The spaces around the file name show that the dialog receives it trimmed and the card gets
    // it back trimmed.
    card->lblFile[0]->setText(" listino.pdf ");
    card->lblDesc[0]->setText("Listino");
    sp.onModal = [&](QWidget *w) {
        auto *d = qobject_cast<TfrmAllegaCartella *>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->lblMemory->text(), "servizi");
        EXPECT_EQ(d->txtFile01->text(), "listino.pdf");
        EXPECT_EQ(d->txtDesc01->text(), "Listino");
        d->txtDesc02->setText(" Scheda tecnica ");
        d->txtFile02->setText("scheda.pdf");
        // frmServizi is set only while Apply runs, the way the attach dialog hands the slots back
        // to the card.
        frmServizi = card.get();
        QTest::mouseClick(d->btnApplica, Qt::LeftButton);
        frmServizi = nullptr;
    };
    click(card->cmdFile);
    EXPECT_EQ(card->lblFile[1]->text(), "scheda.pdf");
    EXPECT_EQ(card->lblDesc[1]->text(), "Scheda tecnica");
    EXPECT_EQ(card->lblFile[0]->text(), "listino.pdf");
}

TEST_F(PriceCard, HelpAndHints)
{
    // The help must be owned by the card and have five paragraphs. The fourth ends with the
    // sentence about the letter "S".
    const ShownHelp help = ClickForHelp(sp, card->cmdGuida);
    EXPECT_EQ(help.owner, card.get());
    EXPECT_EQ(help.title, "Applicazione Tariffario Prodotti e Servizi.");
    ASSERT_EQ(help.paragraphs().size(), 5) << help.text.toStdString();
    EXPECT_TRUE(help.paragraphs()[3].endsWith("con la lettera \"S\"."));

    ShowInTheDesignArea(card.get());
    QLabel *status = Named<QLabel>(card.get(), "panInfo");
    const struct {
        QWidget *control;
        const char *hint;
    } hints[] = {
        {card->cmdSottoscorta, "Visualizza l'elenco dei prodotti in esaurimento."},
        {card->btnAggiungi, "Aggiorna la giacenza aggiungendo una certa quantità."},
        {card->btnValore, "Calcola il valore totale della merce in magazzino moltiplicando il costo per la giacenza."},
        {card->cmdEsci, "Esci da questa schermata di lavoro."},
    };
    // The mouse is moved to (5, 5) inside each control, mapped to card coordinates, and the
    // panInfo status label must show that control's hint.
    for (const auto &h : hints) {
        QTest::mouseMove(card->windowHandle(), h.control->mapTo(card.get(), QPoint(5, 5)));
        EXPECT_EQ(status->text(), QString::fromUtf8(h.hint)) << h.control->objectName().toStdString();
    }
}

TEST_F(PriceCard, EveryControlIsWithinTheDesignAreaWithoutScrolling) { ExpectWithinTheDesignArea(card.get()); }

} // namespace
