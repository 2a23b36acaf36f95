/*
 * Drives the appointment card window (TfrmScadenzario) through its own controls against a
 * ScriptedPlatform, which gives each test a program folder and records messages, modal windows,
 * sounds and print dialogs. The fixture shows the card on a scripted today of 10/12/2026. Tests
 * open a year from the start panel, fill the card and click its commands, then check the texts,
 * the focus, the recorded calls and the bytes of the year's .sca archive, read back as fixed-size
 * records by position. Subclasses override prepare() to put an archive in the folder before the
 * window is created, so the reminder check made on showing reads it.
 */
#include "tests/support/CardControls.h"
#include "animals/AnimalHandBack.h"
#include "animals/AnimalRecord.h"
#include "appointments/AppointmentPrint.h"
#include "appointments/AppointmentRecord.h"
#include "appointments/Scadenzario.h"
#include "common/ui/RecordCard.h"
#include "common/ui/Widgets.h"
#include "common/ui/SearchWindow.h"
#include "shell/Avvio.h"
#include "shell/Startup.h"
#include "tests/support/CardTexts.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FocusAwayAndBack.h"
#include "tests/support/MouseWaysIn.h"
#include "tests/support/PrintedTexts.h"
#include "tests/support/ScriptedPlatform.h"
#include "tests/support/ShownHelp.h"
#include "tests/support/UnstorableText.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

// The whole warning the card gives when the year box does not hold four digits; it is compared as
// the only message recorded.
const QString YearWarning = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
// The message Save gives when it appends a new record; saving over the record on screen gives
// CardOverwritten instead.
const QString Saved = QString::fromUtf8("La scheda corrente è stata salvata in archivio.");

// Sets only the date, the days of notice and the animal's name; the reminder tests use it for
// imminent, distant and damaged entries. Every other field keeps what a fresh Record of the layout
// holds.
Record entry(const QString &data, const QString &avviso, const QString &nome = QStringLiteral("Fido"))
{
    Record r(AppointmentRecordLayout());
    r.setText("Data", data);
    r.setText("Avviso", avviso);
    r.setText("Nome", nome);
    return r;
}

// Record `number` counts from 1: it is the recordSize bytes starting at (number - 1) * recordSize.
// For a 1000-byte layout, record 2 is bytes 1000 to 1999. A number past the end gives mid's short
// or empty slice.
Record stored(const QString &path, int number)
{
    const QByteArray bytes = readBytes(path);
    const int size = AppointmentRecordLayout().recordSize();
    return Record(AppointmentRecordLayout(), bytes.mid((number - 1) * size, size));
}

// Counts whole records only, by integer division of the file size by the record size.
int storedCount(const QString &path) { return int(readBytes(path).size() / AppointmentRecordLayout().recordSize()); }

// The appointment card over its own program folder, on 10/12/2026 (the scripted today), shown as the
// launcher shows it.
class AppointmentCard : public ::testing::Test {
protected:
    // Today is fixed before prepare() and before the window exists, so the year box, the calendar
    // and the reminder check on showing all work from 10/12/2026.
    void SetUp() override
    {
        sp.todayValue = QDate(2026, 12, 10);
        prepare();
        card = std::make_unique<TfrmScadenzario>();
        // The global points at this card so that code reaching the card through it finds this
        // instance; TearDown clears it before the unique_ptr destroys the window.
        frmScadenzario = card.get();
        card->show();
        // The focus checks of the tests read the application's focus widget, so the card must be
        // the active window first.
        ASSERT_TRUE(WaitActive(card.get()));
    }
    // Cleared here because the card member is destroyed after TearDown, and the global must not
    // outlive it.
    void TearDown() override { frmScadenzario = nullptr; }
    // What a test puts in the program folder before the window is created and shown.
    virtual void prepare() {}

    // Goes through the start panel as a user would. The card checks the text itself, so a refused
    // year leaves the start panel shown.
    void openYear(const QString &year)
    {
        card->txtAnno->setText(year);
        QTest::mouseClick(card->btnApri, Qt::LeftButton);
    }
    // A card that passes every check of Save, in the year 2024.
    void fillValidCard(const QString &year = QStringLiteral("2024"))
    {
        // Opening the year comes first because the card's fields are on the panel that only a
        // valid year shows.
        openYear(year);
        fillValidFields();
    }
    // The fields of a card that passes every check of Save, on the year open.
    void fillValidFields()
    {
        // Each combo text is set as if typed and is exactly an item of its list-only box, so it
        // survives when the focus later leaves the box.
        card->txtGiorno->setEditText("09");
        card->txtMese->setEditText("Marzo");
        card->txtOreApp->setEditText("14");
        card->txtMinutiApp->setEditText("05");
        card->txtAvviso->setText("7");
        card->txtProprietario->setText("Rossi Mario");
        card->txtNome->setText("Fido");
        card->txtDettagli->setText("Richiamo vaccino");
    }
    // Commands are ClickLabel controls, so they are clicked with the mouse rather than triggered.
    void click(ClickLabel *command) { QTest::mouseClick(command, Qt::LeftButton); }
    // The .sca files of the program folder.
    QStringList archives() const { return QDir(sp.folder()).entryList({"*.sca"}, QDir::Files, QDir::Name); }

    // Declared before the card, so the card is destroyed first and the platform is still there
    // while the window goes away.
    ScriptedPlatform sp;
    std::unique_ptr<TfrmScadenzario> card;
};

TEST_F(AppointmentCard, YearOpensOnlyAsFourAsciiDigits)
{
    // Texts that reach the box by pasting, dropping or code: the key filter never saw them.
    const QString refused[] = {"202", "20266", "../20", QString::fromUtf8("２０２６"), " 202", "20 4", ""};
    // The platform is cleared each round, so each refused text must produce exactly one warning of
    // its own.
    for (const QString &year : refused) {
        sp.clear();
        openYear(year);
        EXPECT_EQ(sp.messages(), QStringList{YearWarning}) << year.toStdString();
        EXPECT_TRUE(card->panAvvio->isVisible()) << year.toStdString();
        EXPECT_FALSE(card->panContainer->isVisible()) << year.toStdString();
        // A refused year hands the focus back to the year box, and no archive path is shown.
        EXPECT_EQ(FocusedName(), "txtAnno");
        EXPECT_EQ(card->lblFile->text(), "");
    }
    // Only the reminder's archive of the current year exists; nothing was made outside the folder.
    EXPECT_EQ(archives(), QStringList{"2026.sca"});
    // This is the path the text "../20" would give if joined to the folder; it must not exist.
    EXPECT_FALSE(QFile::exists(sp.folder() + "../20.sca"));

    sp.clear();
    // A valid year switches panels: no message, the file label shows the year's archive, the title
    // carries the year and the focus goes to the day box.
    openYear("2024");
    EXPECT_TRUE(sp.messages().isEmpty());
    EXPECT_EQ(card->lblFile->text(), sp.file("2024.sca"));
    EXPECT_EQ(card->lblAnno->text(), "2024");
    EXPECT_EQ(card->windowTitle(), " Tavoren - Scadenze e appuntamenti anno 2024");
    EXPECT_FALSE(card->panAvvio->isVisible());
    EXPECT_TRUE(card->panContainer->isVisible());
    EXPECT_EQ(FocusedName(), "txtGiorno");
    // The archive is created by the first command that opens it, not by "Apri".
    EXPECT_FALSE(QFile::exists(sp.file("2024.sca")));
}

TEST_F(AppointmentCard, YearBoxTakesDigitsAndEnterMovesToApri)
{
    card->txtAnno->clear();
    card->txtAnno->setFocus();
    // Only digits pass the key filter: "2a0,2-5x" keeps 2, 0, 2 and 5 and gives "2025".
    QTest::keyClicks(card->txtAnno, "2a0,2-5x");
    EXPECT_EQ(card->txtAnno->text(), "2025");
    // Return in the year box moves to Apri without opening; the second Return, on Apri, opens the
    // year.
    QTest::keyClick(card->txtAnno, Qt::Key_Return);
    EXPECT_EQ(FocusedName(), "btnApri");
    EXPECT_TRUE(card->panAvvio->isVisible());
    QTest::keyClick(card->btnApri, Qt::Key_Return);
    EXPECT_EQ(card->lblAnno->text(), "2025");
}

TEST_F(AppointmentCard, SaveChecksRunInOrderAndWriteNothingUntilAllPass)
{
    openYear("2024");
    const QString path = sp.file("2024.sca");
    using Fill = std::function<void(TfrmScadenzario &)>;
    // Each step adds one more valid value, so the next Save names the next field in the card's
    // order of checks: day, two-digit day, month, hour, minutes, two-digit hour, two-digit
    // minutes, days of notice, owner, animal and reason.
    const struct {
        Fill before;      // what is put on the card before this Save
        const char *text; // the end of the warning
        const char *focus;
    } steps[] = {
        {[](TfrmScadenzario &) {}, "il giorno della scadenza.", "txtGiorno"},
        {[](TfrmScadenzario &c) { c.txtGiorno->setEditText("5"); }, "il giorno della scadenza usando due cifre.",
         "txtGiorno"},
        {[](TfrmScadenzario &c) {
             // Day 31 is kept for the end of the test, where April makes 31/04 a date that does
             // not exist. The time boxes start at "00" on a new card, so they are emptied to let
             // the later steps reach the hour and minute warnings.
             c.txtGiorno->setEditText("31");
             c.txtOreApp->setEditText("");
             c.txtMinutiApp->setEditText("");
         },
         "il mese della scadenza.", "txtMese"},
        {[](TfrmScadenzario &c) { c.txtMese->setEditText("Aprile"); }, "l'ora dell'appuntamento.", "txtOreApp"},
        {[](TfrmScadenzario &c) { c.txtOreApp->setEditText("9"); }, "i minuti dell'ora dell'appuntamento.",
         "txtMinutiApp"},
        {[](TfrmScadenzario &c) { c.txtMinutiApp->setEditText("5"); }, "l'ora dell'appuntamento usando due cifre.",
         "txtOreApp"},
        {[](TfrmScadenzario &c) { c.txtOreApp->setEditText("09"); },
         "i minuti dell'ora dell'appuntamento usando due cifre.", "txtMinutiApp"},
        {[](TfrmScadenzario &c) { c.txtMinutiApp->setEditText("05"); }, "i giorni di preavviso.", "txtAvviso"},
        {[](TfrmScadenzario &c) { c.txtAvviso->setText("3"); }, "il nome del proprietario dell'animale.",
         "txtProprietario"},
        {[](TfrmScadenzario &c) { c.txtProprietario->setText("Rossi"); },
         "il nome dell'animale a cui la scadenza si riferisce.", "txtNome"},
        {[](TfrmScadenzario &c) { c.txtNome->setText("Fido"); }, "la causale della scadenza.", "txtDettagli"},
    };
    for (const auto &step : steps) {
        // Texts set by the program while the focus is elsewhere: a list-only box empties a text
        // outside its list when the focus leaves it.
        card->txtPersona->setFocus();
        // The focus is on another field when the step runs, so the texts set in the boxes are not
        // checked by the list-only filter before Save.
        step.before(*card);
        sp.clear();
        click(card->cmdSalva);
        // The warning is the shared CardRequired text followed by the end that names the field.
        EXPECT_EQ(sp.messages(), QStringList{CardRequired + QString::fromUtf8(step.text)});
        EXPECT_EQ(sp.callsOf("warning").size(), 1u);
        EXPECT_EQ(FocusedName(), step.focus) << step.text;
    }
    // No refused Save has created the archive.
    EXPECT_FALSE(QFile::exists(path));

    // A month outside the list, then a date that does not exist: the time is already rebuilt.
    card->txtDettagli->setText("Visita");
    // The month box never held the focus, so the text outside its list stays until Save refuses
    // it.
    card->txtMese->setEditText("Aprilex");
    sp.clear();
    click(card->cmdSalva);
    EXPECT_EQ(sp.messages(), QStringList{QString::fromUtf8("Attenzione: selezionare il mese dal menu a cascata.\n\r\n\r"
                                                           "Per poter salvare la scheda è necessario indicare una data "
                                                           "valida.")});
    EXPECT_EQ(FocusedName(), "txtMese");
    // The time label already shows 09:05 although Save stopped at the month, so the time is built
    // before the month is checked.
    EXPECT_EQ(card->lblOra->text(), "09:05");

    // Save takes " aprile ", with spaces and lower case, as April; the warning then names
    // 31/04/2024, a date that does not exist.
    card->txtMese->setEditText(" aprile ");
    sp.clear();
    click(card->cmdSalva);
    // A date that does not exist is reported by a plain message, not by a warning.
    ASSERT_EQ(sp.callsOf("plain").size(), 1u);
    EXPECT_EQ(sp.messages(), QStringList{QString::fromUtf8("Attenzione: la data 31/04/2024 non esiste.\n\r\n\r"
                                                           "Per poter salvare la scheda è necessario indicare una data "
                                                           "valida.")});
    EXPECT_EQ(FocusedName(), "txtGiorno");
    EXPECT_FALSE(QFile::exists(path));

    // 29 February exists in 2024: the record is appended with the date and time Save built.
    card->txtGiorno->setEditText("29");
    card->txtMese->setEditText("Febbraio");
    // The checked box makes the first flag "Sì" and leaves the second "No"; their bytes are
    // compared below.
    card->chkDaConfermare->setChecked(true);
    sp.clear();
    click(card->cmdSalva);
    EXPECT_EQ(sp.messages(), QStringList{Saved});
    // The first record saved in a year takes position 1.
    EXPECT_EQ(card->lblPosizione->text(), "1");
    ASSERT_EQ(storedCount(path), 1);
    const Record r = stored(path, 1);
    // Date, time, hour, minutes, year and month name are all stored as Save rebuilt them from the
    // boxes; the amount keeps the new card's "0,00".
    EXPECT_EQ(r.text("Data"), "29/02/2024");
    EXPECT_EQ(r.text("Ora"), "09:05");
    EXPECT_EQ(r.text("OreApp"), "09");
    EXPECT_EQ(r.text("MinutiApp"), "05");
    EXPECT_EQ(r.text("Anno"), "2024");
    EXPECT_EQ(r.text("Mese"), "Febbraio");
    EXPECT_EQ(r.text("Costo"), "0,00");
    const QByteArray bytes = readBytes(path);
    // Bytes at fixed offsets of the file are compared whole, so how the flags are stored is fixed
    // exactly, not only their text.
    EXPECT_EQ(bytes.mid(1442, 3), QByteArray("\x02\x53\xEC", 3)); // "Sì"
    EXPECT_EQ(bytes.mid(1445, 3), QByteArray("\x02\x4E\x6F", 3)); // "No"

    // Saving again overwrites the record on screen.
    sp.clear();
    // The card still shows position 1, so a second Save writes over that record and the count
    // stays 1.
    click(card->cmdSalva);
    EXPECT_EQ(sp.messages(), QStringList{CardOverwritten});
    EXPECT_EQ(storedCount(path), 1);
}

TEST_F(AppointmentCard, TwentyNinthFebruaryOfACommonYearIsRefused)
{
    // 2023 is a common year, so 29/02/2023 is refused. The date label still shows the date that
    // was built, and no archive is written.
    fillValidCard("2023");
    card->txtGiorno->setEditText("29");
    card->txtMese->setEditText("Febbraio");
    sp.clear();
    click(card->cmdSalva);
    EXPECT_EQ(sp.callsOf("plain").size(), 1u);
    EXPECT_TRUE(sp.messages().front().startsWith("Attenzione: la data 29/02/2023 non esiste."));
    EXPECT_EQ(card->lblData->text(), "29/02/2023");
    EXPECT_FALSE(QFile::exists(sp.file("2023.sca")));
}

TEST_F(AppointmentCard, AmountIsBroughtToItsFormAtSaveAndOnLeavingTheEdit)
{
    // Worked forms: "0,123456" is rounded to four decimals, giving "0,1235"; "12,345" keeps its
    // three decimals; "007" loses its leading zeros and becomes "7,00"; "1E3" is read with an
    // exponent as 1000; a missing whole part or missing decimals become 0 and ",00".
    const struct {
        const char *typed;
        const char *stored;
    } amounts[] = {
        {"12", "12,00"}, {"12,5", "12,50"}, {"0,123456", "0,1235"}, {"12,345", "12,345"}, {"007", "7,00"},
        {",5", "0,50"},  {"", "0,00"},      {"1E3", "1000,00"},     {"3,", "3,00"},
    };
    fillValidCard();
    const QString path = sp.file("2024.sca");
    // The card stays on position 1, so each Save writes over record 1, which is then read back.
    for (const auto &a : amounts) {
        // Set as the picture command finds it: the edit never lost the focus.
        card->txtCosto->setText(a.typed);
        sp.clear();
        click(card->cmdSalva);
        // The edit is rewritten to the stored form, so the card and the archive agree.
        EXPECT_EQ(card->txtCosto->text(), a.stored) << a.typed;
        EXPECT_EQ(stored(path, 1).text("Costo"), a.stored) << a.typed;
    }

    // A text that is not an amount refuses Save with a warning on the amount.
    for (const char *bad : {"1,2,3", ",", "abc"}) {
        card->txtCosto->setText(bad);
        sp.clear();
        click(card->cmdSalva);
        ASSERT_EQ(sp.callsOf("warning").size(), 1u) << bad;
        EXPECT_TRUE(sp.messages().front().contains("importo")) << bad;
        EXPECT_EQ(FocusedName(), "txtCosto");
        // "3,00" is the last amount stored by the table; a refused Save leaves it as it was.
        EXPECT_EQ(stored(path, 1).text("Costo"), "3,00");
    }

    // Leaving the edit: typed keys pass only as digits and the comma, then the amount form.
    card->txtCosto->clear();
    card->txtCosto->setFocus();
    // Typed keys pass only as digits and the comma: "1x2,5-" gives "12,5".
    QTest::keyClicks(card->txtCosto, "1x2,5-");
    EXPECT_EQ(card->txtCosto->text(), "12,5");
    // Leaving with Tab brings "12,5" to "12,50".
    QTest::keyClick(card->txtCosto, Qt::Key_Tab);
    EXPECT_EQ(card->txtCosto->text(), "12,50");
    card->txtCosto->setFocus();
    // A text with no amount in it becomes "0,00" when the edit loses the focus, while Save refuses
    // the same kind of text with a warning.
    card->txtCosto->setText(",,");
    card->txtContatto->setFocus();
    EXPECT_EQ(card->txtCosto->text(), "0,00");
}

// After Nuovo, the zero the card puts in "Importo in euro" is replaced by what is typed after the mouse
// goes into it, wherever and however often it clicks.
TEST_F(AppointmentCard, AClickedZeroAmountIsReplacedByWhatIsTyped)
{
    // A first record is saved so that each Nuovo below starts a further record; `saved` tracks the
    // position of the next one.
    fillValidCard();
    card->txtCosto->setText("5,00");
    click(card->cmdSalva);
    int saved = 1;
    // Each way of moving the mouse into the edit is tried on a fresh card that shows the zero.
    for (const MouseWayIn &way : MouseWaysIn()) {
        SCOPED_TRACE(way.name);
        click(card->cmdNuovo);
        fillValidFields();
        QLineEdit *amount = card->txtCosto;
        ASSERT_EQ(amount->text(), "0,00");
        way.go(amount);
        QTest::keyClicks(amount, "35");
        QTest::keyClick(amount, Qt::Key_Tab);
        // What is typed replaces the zero, so "35" ends as "35,00".
        EXPECT_EQ(amount->text(), "35,00");
        sp.clear();
        click(card->cmdSalva);
        EXPECT_EQ(sp.messages(), QStringList{Saved});
        // Each round appends, so its record sits at the next position.
        EXPECT_EQ(stored(sp.file("2024.sca"), ++saved).text("Costo"), "35,00");
    }
}

// An amount being typed stays as typed while the focus is away (another window, the edit's menu):
// what comes after it goes where the caret was, and leaving the edit brings the whole to its form.
TEST_F(AppointmentCard, AnAmountBeingTypedStaysAsTypedWhileTheFocusIsAway)
{
    fillValidCard();
    // The helper is given the edit, the text typed before the focus goes away ("3"), the text
    // typed after it comes back ("5"), how to leave the edit, and the form expected at the end
    // ("35,00").
    ExpectTypingKeptWhileTheFocusIsAway(
        card->txtCosto, "3", "5", [&] { QTest::keyClick(card->txtCosto, Qt::Key_Tab); }, "35,00");
}

// The amount is stored as the card shows it, or Save refuses it; so is every text.
TEST_F(AppointmentCard, SaveRefusesAnAmountLongerThanItsFieldAndALetterTheArchiveCannotHold)
{
    fillValidCard();
    const QString path = sp.file("2024.sca");
    // The field holds 15 characters of the stored form: "999999999999999" becomes 18 characters
    // with ",00", and "1234567890123,5" becomes 16 with ",50"; both are refused before anything is
    // written.
    for (const char *typed : {"999999999999999", "1234567890123,5"}) {
        card->txtCosto->setText(typed);
        sp.clear();
        click(card->cmdSalva);
        EXPECT_EQ(sp.messages(), QStringList{SharedMessage::NumberTooLong("\"Importo in euro\"", 15)}) << typed;
        EXPECT_EQ(FocusedName(), "txtCosto");
        EXPECT_FALSE(QFile::exists(path)) << typed;
    }
    // The longest amount that fits is stored as shown.
    card->txtCosto->setText("123456789012,5");
    click(card->cmdSalva);
    EXPECT_EQ(card->txtCosto->text(), "123456789012,50");
    EXPECT_EQ(stored(path, 1).text("Costo"), "123456789012,50");

    // The same check for a text field: a letter the archive cannot hold in Note refuses Save.
    ExpectUnstorableRefused(sp, card->txtNote, "Note", path, [&] { click(card->cmdSalva); });
}

TEST_F(AppointmentCard, DuplicateKeepsAllButTheDateAndTime)
{
    fillValidCard();
    sp.clear();
    // Duplicate on a card that was never saved only gives the CardDuplicateNew message.
    click(card->cmdDuplica);
    EXPECT_EQ(sp.messages(), QStringList{CardDuplicateNew});

    card->chkDaConfermare->setChecked(true);
    card->chkEffettuata->setChecked(true);
    card->txtCosto->setText("40,00");
    card->txtNote->setText("portare il libretto");
    click(card->cmdSalva);
    ASSERT_EQ(card->lblPosizione->text(), "1");
    sp.clear();
    // On a saved card, Duplicate clears the position, so the next Save appends a copy instead of
    // overwriting.
    click(card->cmdDuplica);
    EXPECT_EQ(sp.messages(), QStringList{CardDuplicated});
    EXPECT_EQ(card->lblPosizione->text(), "");
    EXPECT_EQ(card->txtGiorno->currentText(), "");
    EXPECT_EQ(card->txtMese->currentText(), "");
    // The hour and minute boxes show "00" yet have no selected item, like the empty day and month
    // boxes.
    EXPECT_EQ(card->txtOreApp->currentText(), "00");
    EXPECT_EQ(card->txtMinutiApp->currentText(), "00");
    for (QComboBox *box : {card->txtGiorno, card->txtMese, card->txtOreApp, card->txtMinutiApp})
        EXPECT_EQ(box->currentIndex(), -1) << box->objectName().toStdString();
    EXPECT_EQ(FocusedName(), "txtGiorno");
    // Every field other than the date and time, the flags included, is kept from the saved card.
    EXPECT_EQ(card->txtAvviso->text(), "7");
    EXPECT_EQ(card->txtProprietario->text(), "Rossi Mario");
    EXPECT_EQ(card->txtDettagli->text(), "Richiamo vaccino");
    EXPECT_EQ(card->txtCosto->text(), "40,00");
    EXPECT_EQ(card->txtNote->text(), "portare il libretto");
    EXPECT_TRUE(card->chkDaConfermare->isChecked());
    EXPECT_TRUE(card->chkEffettuata->isChecked());

    card->txtGiorno->setEditText("16");
    card->txtMese->setEditText("Marzo");
    sp.clear();
    click(card->cmdSalva);
    EXPECT_EQ(sp.messages(), QStringList{Saved});
    EXPECT_EQ(card->lblPosizione->text(), "2");
    const Record copy = stored(sp.file("2024.sca"), 2);
    EXPECT_EQ(copy.text("Data"), "16/03/2024");
    // The copy's time is "00:00", built from the "00" the hour and minute boxes show.
    EXPECT_EQ(copy.text("Ora"), "00:00");
    EXPECT_EQ(copy.text("Note"), "portare il libretto");
    EXPECT_EQ(copy.text("Effettuata"), QString::fromUtf8("Sì"));
}

TEST_F(AppointmentCard, NewKeepsTheYearAndResetsTheCard)
{
    fillValidCard();
    card->txtCosto->setText("5,00");
    card->chkEffettuata->setChecked(true);
    click(card->cmdSalva);
    // Nuovo clears the boxes but keeps the year, and the date and time labels still show the last
    // ones built (09/03/2024 and 14:05).
    click(card->cmdNuovo);
    EXPECT_EQ(card->lblAnno->text(), "2024");
    EXPECT_EQ(card->lblData->text(), "09/03/2024");
    EXPECT_EQ(card->lblOra->text(), "14:05");
    EXPECT_EQ(card->txtGiorno->currentText(), "");
    EXPECT_EQ(card->txtOreApp->currentText(), "00");
    // The amount returns to "0,00" and the flags are cleared.
    EXPECT_EQ(card->txtCosto->text(), "0,00");
    EXPECT_EQ(card->txtProprietario->text(), "");
    EXPECT_FALSE(card->chkEffettuata->isChecked());
    EXPECT_EQ(card->lblPosizione->text(), "");
    EXPECT_EQ(FocusedName(), "txtGiorno");
}

TEST_F(AppointmentCard, AnimalImportFillsItsEditsAndKeepsThePosition)
{
    fillValidCard();
    click(card->cmdSalva);
    ASSERT_EQ(card->lblPosizione->text(), "1");

    // The command opens the animal search with the lower-case tag.
    QString tag;
    // The hook runs when a modal window opens; it keeps the memory label of the search window,
    // which is the tag that says where the found animal goes.
    sp.onModal = [&](QWidget *w) {
        if (auto *search = qobject_cast<SearchWindow *>(w))
            tag = search->lblMemory->text();
    };
    sp.clear();
    click(card->cmdImporta);
    ASSERT_EQ(sp.callsOf("modal").size(), 1u);
    // The modal call records the name of the window it opened.
    EXPECT_EQ(sp.callsOf("modal").front().text, "TfrmTrovaCani");
    EXPECT_EQ(tag, "scadenzario");

    Record animal(AnimalRecordLayout());
    const struct {
        const char *field;
        const char *value;
        QLineEdit *TfrmScadenzario::*edit;
    } fields[] = {
        {"Nome", "Birba", &TfrmScadenzario::txtNome},
        {"DataNasc", "03/04/2020", &TfrmScadenzario::txtDataNasc},
        {"Razza", "Meticcio", &TfrmScadenzario::txtRazza},
        {"Mantello", "Fulvo", &TfrmScadenzario::txtMantello},
        {"Microchip", "380260000999888", &TfrmScadenzario::txtMicrochip},
        {"Segni", "Orecchio destro macchiato", &TfrmScadenzario::txtSegni},
        {"Proprietario", "Bianchi Anna", &TfrmScadenzario::txtProprietario},
        {"Recapito", "333 1234567", &TfrmScadenzario::txtRecapito},
        {"CodFisc", "BNCNNA80A41H501X", &TfrmScadenzario::txtCodFisc},
    };
    for (const auto &f : fields)
        animal.setText(f.field, f.value);
    animal.setText("Note", "non importata");
    // The hand-back is called directly with the card's tag, as if an animal had been chosen in the
    // search.
    AnimalHandBack("scadenzario", animal, 12);
    // Each animal field lands in its edit, reached through the member pointer of the table.
    for (const auto &f : fields)
        EXPECT_EQ(((*card).*(f.edit))->text(), f.value) << f.field;
    // The animal's Note is not carried over, and the appointment's own reason stays.
    EXPECT_EQ(card->txtNote->text(), "");
    EXPECT_EQ(card->txtDettagli->text(), "Richiamo vaccino");
    // The position is kept, so the Save below writes over record 1 rather than appending.
    EXPECT_EQ(card->lblPosizione->text(), "1");

    sp.clear();
    click(card->cmdSalva);
    EXPECT_EQ(sp.messages(), QStringList{CardOverwritten});
    EXPECT_EQ(storedCount(sp.file("2024.sca")), 1);
    EXPECT_EQ(stored(sp.file("2024.sca"), 1).text("Nome"), "Birba");
}

TEST_F(AppointmentCard, ListOnlyCombosTakeNoTypingAndDropTextsOutsideTheirList)
{
    openYear("2024");
    QComboBox *day = card->txtGiorno;
    day->setFocus();
    // A list-only box takes no typed keys, digits included.
    QTest::keyClicks(day, "1a2");
    EXPECT_EQ(day->currentText(), "");
    // The day list starts at "01", so index 4 is "05".
    day->setCurrentIndex(4);
    EXPECT_EQ(day->currentText(), "05");
    // Left and then Backspace remove the selected text; the box is left empty rather than holding
    // part of an item.
    QTest::keyClick(day, Qt::Key_Left);
    QTest::keyClick(day, Qt::Key_Backspace);
    EXPECT_EQ(day->currentText(), "");

    // On leaving, a text not exactly in the list (letter case included) is emptied.
    const struct {
        QComboBox *TfrmScadenzario::*box;
        const char *text;
        const char *left;
    } cases[] = {
        {&TfrmScadenzario::txtGiorno, "32", ""},    {&TfrmScadenzario::txtGiorno, "07", "07"},
        {&TfrmScadenzario::txtMese, "gennaio", ""}, {&TfrmScadenzario::txtMese, "Gennaio", "Gennaio"},
        {&TfrmScadenzario::txtOreApp, "24", ""},    {&TfrmScadenzario::txtOreApp, "23", "23"},
        {&TfrmScadenzario::txtMinutiApp, "60", ""}, {&TfrmScadenzario::txtMese, " Marzo ", " Marzo "},
    };
    // Each text is set while its box holds the focus, and the focus then moves to another field,
    // which is when the box checks it.
    for (const auto &c : cases) {
        QComboBox *box = (*card).*(c.box);
        box->setFocus();
        box->setEditText(c.text);
        card->txtAvviso->setFocus();
        EXPECT_EQ(box->currentText(), c.left) << box->objectName().toStdString() << " " << c.text;
    }
}

TEST_F(AppointmentCard, EnterWalksTheCardFieldsInACycle)
{
    openYear("2024");
    const QStringList chain{"txtGiorno",       "txtMese",     "txtOreApp",    "txtMinutiApp", "txtAvviso",
                            "txtProprietario", "txtCodFisc",  "txtRecapito",  "txtNome",      "txtDataNasc",
                            "txtRazza",        "txtMantello", "txtMicrochip", "txtSegni",     "txtPersona",
                            "txtDettagli",     "txtOfficina", "txtCosto",     "txtContatto",  "txtNote"};
    card->txtGiorno->setFocus();
    // The chain has 20 fields; after the last one Return comes back to the first, which the check
    // after the loop shows.
    for (int i = 0; i < chain.size(); ++i) {
        ASSERT_EQ(FocusedName(), chain[i]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    EXPECT_EQ(FocusedName(), "txtGiorno");
}

TEST_F(AppointmentCard, PrintoutTakesTheCardOnScreen)
{
    // The printout's captions in their order, the page's last four lines left blank; each value is
    // found by its caption.
    const QStringList captions{"Data scadenza:",
                               "Ora appuntamento:",
                               "Giorni preavviso:",
                               "Proprietario:",
                               "Codice fiscale:",
                               "Telefono preferenziale:",
                               "Nome animale:",
                               "Data nascita:",
                               "Razza:",
                               "Colore mantello:",
                               "Codice microchip:",
                               "Segni particolari:",
                               "Persona da incontrare:",
                               "Causale scadenza:",
                               "Modalità di pagamento:",
                               "Importo in euro:",
                               "Estremi ricevuta:",
                               "Note:",
                               "Appuntamento da confermare:",
                               "Pagamento effettuato:",
                               " ",
                               " ",
                               " ",
                               " "};
    // Builds the report without printing it; the captions are kept in order and the values by
    // caption. The four " " captions share one key, so only the value of the last one is kept.
    const auto printed = [&] {
        const PreparedReport report = PrepareAppointmentCard(*card);
        EXPECT_EQ(report.orientation, QPageLayout::Portrait);
        QStringList shown;
        std::map<QString, QString> values;
        for (const CardLine &line : PrintedCardLines(report)) {
            shown << line.caption;
            values[line.caption] = line.value;
        }
        EXPECT_EQ(shown, captions);
        return values;
    };

    openYear("2024");
    std::map<QString, QString> values = printed();
    // A new card: blank day and month around the year, midnight, the flags as "No".
    EXPECT_EQ(values["Data scadenza:"], "  2024");
    EXPECT_EQ(values["Ora appuntamento:"], "00:00");
    EXPECT_EQ(values["Importo in euro:"], "0,00");
    EXPECT_EQ(values["Pagamento effettuato:"], "No");
    EXPECT_EQ(values[" "], " ");

    fillValidCard();
    // The payment text is printed trimmed: "  Bonifico  " appears as "Bonifico".
    card->txtOfficina->setText("  Bonifico  ");
    card->chkEffettuata->setChecked(true);
    values = printed();
    EXPECT_EQ(values["Data scadenza:"], "09 Marzo 2024");
    EXPECT_EQ(values["Ora appuntamento:"], "14:05");
    EXPECT_EQ(values["Giorni preavviso:"], "7");
    EXPECT_EQ(values["Modalità di pagamento:"], "Bonifico");
    EXPECT_EQ(values["Pagamento effettuato:"], "Sì");

    // The print dialog comes first; cancelling it prints nothing and reports nothing.
    sp.printAnswers.push_back(PrintAnswer(false));
    sp.clear();
    click(card->cmdStampa);
    EXPECT_EQ(sp.callsOf("print").size(), 1u);
    EXPECT_TRUE(sp.messages().isEmpty());
    EXPECT_FALSE(QFile::exists(sp.file("2024.sca")));
}

TEST_F(AppointmentCard, ClosingShowsTheStartPanelAgain)
{
    openYear("2024");
    // Closing and showing the card again resets it: start panel, year box back on the current
    // year, plain title and calendar on today.
    card->close();
    EXPECT_FALSE(card->isVisible());
    card->show();
    EXPECT_TRUE(card->panAvvio->isVisible());
    EXPECT_FALSE(card->panContainer->isVisible());
    EXPECT_EQ(card->txtAnno->text(), "2026");
    EXPECT_EQ(card->windowTitle(), " Tavoren - Scadenze e Appuntamenti");
    EXPECT_EQ(card->calAppuntamenti->selectedDate(), QDate(2026, 12, 10));
}

TEST_F(AppointmentCard, HelpOfTheStartPanelAndOfTheCardIsOneTopicOfNineParagraphs)
{
    const ShownHelp fromStart = ClickForHelp(sp, card->imgGuida);
    openYear("2024");
    const ShownHelp fromCard = ClickForHelp(sp, card->cmdGuida);
    // Both help buttons must show the same text, owned by the card, with nine paragraphs that are
    // not blank.
    for (const ShownHelp &help : {fromStart, fromCard}) {
        ASSERT_TRUE(help.shown);
        EXPECT_EQ(help.owner, card.get());
        EXPECT_EQ(help.title, "Applicazione Scadenze e Appuntamenti.");
        const QStringList paragraphs = help.paragraphs();
        ASSERT_EQ(paragraphs.size(), 9) << help.text.toStdString();
        for (const QString &p : paragraphs)
            EXPECT_FALSE(p.trimmed().isEmpty());
    }
    EXPECT_EQ(fromStart.text, fromCard.text);
}

TEST_F(AppointmentCard, CommandsOpenTheirWindowsOnTheOpenYearAndTheCalendarDate)
{
    // The views of the start panel: the month view reads the archive of the calendar's year.
    card->calAppuntamenti->setSelectedDate(QDate(2025, 3, 9));
    const struct {
        ClickLabel *TfrmScadenzario::*command;
        const char *window;
    } views[] = {
        {&TfrmScadenzario::btnGiorno, "TfrmExpGiornaliere"},
        {&TfrmScadenzario::btnMese, "TfrmExpMensili"},
    };
    for (const auto &v : views) {
        sp.clear();
        click((*card).*(v.command));
        ASSERT_EQ(sp.callsOf("modal").size(), 1u);
        EXPECT_EQ(sp.callsOf("modal").front().text, v.window);
    }
    // Opening the month view created the 2025 archive; the calendar keeps its date.
    EXPECT_TRUE(QFile::exists(sp.file("2025.sca")));
    EXPECT_EQ(card->calAppuntamenti->selectedDate(), QDate(2025, 3, 9));

    // OK is enabled only with imminent entries; then it opens the imminent view.
    card->btnOK->setEnabled(true);
    sp.clear();
    QTest::mouseClick(card->btnOK, Qt::LeftButton);
    ASSERT_EQ(sp.callsOf("modal").size(), 1u);
    EXPECT_EQ(sp.callsOf("modal").front().text, "TfrmExpImminenti");

    // The card's own commands work on the year it opened.
    openYear("2024");
    const struct {
        ClickLabel *TfrmScadenzario::*command;
        const char *window;
    } commands[] = {
        {&TfrmScadenzario::cmdTrova, "TfrmTrovaScadenzario"},  {&TfrmScadenzario::cmdDaConfermare, "TfrmDaConfermare"},
        {&TfrmScadenzario::cmdDaEffettuare, "TfrmConfermati"}, {&TfrmScadenzario::cmdEffettuate, "TfrmNonConfermati"},
        {&TfrmScadenzario::cmdEsporta, "TfrmExpScadenzario"},
    };
    for (const auto &c : commands) {
        sp.clear();
        click((*card).*(c.command));
        ASSERT_EQ(sp.callsOf("modal").size(), 1u) << c.window;
        EXPECT_EQ(sp.callsOf("modal").front().text, c.window);
    }
    // The 2024 archive exists now: it was created by a command that opened it, not by Apri.
    EXPECT_TRUE(QFile::exists(sp.file("2024.sca")));
}

// The launcher's design area: a maximised window on a 1024 x 768 screen under a title bar. Both
// panels fit it without scrolling, and no control of the card lies under another one.
TEST_F(AppointmentCard, BothPanelsFitTheDesignAreaWithNothingCovered)
{
    // The window is taken out of any maximised state and given the fixed size of the design area
    // described above.
    card->setWindowState(Qt::WindowNoState);
    card->resize(1016, 713);
    QCoreApplication::processEvents();
    // Each widget's rectangle in the card's own coordinates, so widgets with different parents can
    // be compared.
    const auto placed = [&](QWidget *w) { return QRect(w->mapTo(card.get(), QPoint(0, 0)), w->size()); };
    for (bool cardShown : {false, true}) {
        if (cardShown)
            openYear("2024");
        QCoreApplication::processEvents();
        QList<QWidget *> controls;
        // The scroll area and its host cover the whole card, so they are left out along with
        // hidden and unnamed widgets.
        for (QWidget *w : card->findChildren<QWidget *>()) {
            if (!w->isVisible() || w->objectName().isEmpty() || w->objectName() == "scrScheda" ||
                w->objectName() == "hostScheda")
                continue;
            EXPECT_TRUE(card->rect().contains(placed(w))) << w->objectName().toStdString();
            const QString n = w->objectName();
            // Only controls are compared; a widget whose parent has the same object name is left
            // out so that the pair is not counted twice.
            if ((n.startsWith("cmd") || n.startsWith("btn") || n.startsWith("txt") || n.startsWith("chk") ||
                 n.startsWith("shp") || n.startsWith("img") || n == "lblPosizione" || n == "panInfo") &&
                w->parentWidget()->objectName() != w->objectName())
                controls << w;
        }
        for (int i = 0; i < controls.size(); ++i)
            for (int j = i + 1; j < controls.size(); ++j) {
                // A container always covers its own children, so only pairs that are not nested
                // must not overlap.
                if (controls[i]->isAncestorOf(controls[j]) || controls[j]->isAncestorOf(controls[i]))
                    continue;
                EXPECT_FALSE(placed(controls[i]).intersects(placed(controls[j])))
                    << controls[i]->objectName().toStdString() << " " << controls[j]->objectName().toStdString();
            }
        auto *scroll = card->findChild<QScrollArea *>("scrScheda");
        ASSERT_NE(scroll, nullptr);
        // With both panels fitting the size, the scroll area shows neither scroll bar.
        EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    }
}

// The reminder reads the archive of the current year, whatever year the card opens.
class AppointmentReminder : public AppointmentCard {
protected:
    void prepare() override
    {
        // The third argument of `entry` fills Nome. Around the scripted today, 10/12/2026, only
        // the 11/12 entry with 5 days of notice is imminent; the others are distant, already past,
        // or have days of notice or a date that cannot be read.
        writeBytes(sp.file("2026.sca"), ArchiveBytes({
                                            entry("15/12/2026", "3", "Lontano"),     // not yet
                                            entry("12/12/2026", "", "Senza avviso"), // damaged
                                            entry("11/12/2026", "5", "Imminente"),
                                            entry("31/11/2026", "30", "Data errata"), // damaged
                                            entry("01/12/2026", "2", "Passato"),
                                        }));
    }
};

TEST_F(AppointmentReminder, DamagedRecordsDoNotHideTheImminentOneAndTheSoundPlaysOnce)
{
    // Showing found the imminent entry: the present image, OK enabled, and the sound file from the
    // program folder played exactly once.
    EXPECT_TRUE(card->imgPresenti->isVisible());
    EXPECT_FALSE(card->imgAssenti->isVisible());
    EXPECT_TRUE(card->btnOK->isEnabled());
    ASSERT_EQ(sp.callsOf("sound").size(), 1u);
    EXPECT_EQ(sp.callsOf("sound").front().text, sp.file("Avviso.mp3"));
    EXPECT_TRUE(sp.callsOf("stopsound").empty());

    // Opening a year, saving or closing does not check again; closing stops the sound.
    sp.clear();
    // Closing stops the sound and does not play it again.
    card->close();
    EXPECT_EQ(sp.callsOf("stopsound").size(), 1u);
    EXPECT_TRUE(sp.callsOf("sound").empty());

    // The next showing checks again: with only damaged and distant entries left, nothing is imminent.
    writeBytes(sp.file("2026.sca"),
               ArchiveBytes({entry("15/12/2026", "3"), entry("12/12/2026", "x"), entry("aa/12/2026", "9")}));
    sp.clear();
    // Showing again runs the check again, now against the rewritten archive.
    card->show();
    EXPECT_FALSE(card->imgPresenti->isVisible());
    EXPECT_TRUE(card->imgAssenti->isVisible());
    EXPECT_FALSE(card->btnOK->isEnabled());
    EXPECT_TRUE(sp.callsOf("sound").empty());
    EXPECT_TRUE(sp.messages().isEmpty());
}

class UnreadableReminder : public AppointmentCard {
protected:
    // The current year's archive is a folder: it cannot be opened.
    void prepare() override { QDir(sp.folder()).mkdir("2026.sca"); }
};

TEST_F(UnreadableReminder, KeepsTheFirstStateSilently)
{
    // The archive cannot be read, so the state the card had before any check is kept: no-entries
    // image shown and OK still enabled, unlike the empty archive below.
    EXPECT_TRUE(card->imgAssenti->isVisible());
    EXPECT_FALSE(card->imgPresenti->isVisible());
    EXPECT_TRUE(card->btnOK->isEnabled());
    // The failure is reported to no one: either no platform call at all or no message among them.
    EXPECT_TRUE(sp.calls.empty() || sp.messages().isEmpty());
    EXPECT_TRUE(sp.callsOf("sound").empty());
}

TEST_F(AppointmentCard, MissingArchiveOfTheYearIsCreatedEmptyAndOKDisabled)
{
    // Showing created the current year's archive empty, so nothing is imminent and OK is disabled.
    EXPECT_TRUE(QFile::exists(sp.file("2026.sca")));
    EXPECT_EQ(readBytes(sp.file("2026.sca")).size(), 0);
    EXPECT_TRUE(card->imgAssenti->isVisible());
    EXPECT_FALSE(card->imgPresenti->isVisible());
    EXPECT_FALSE(card->btnOK->isEnabled());
    EXPECT_TRUE(sp.callsOf("sound").empty());
}

TEST(AppointmentCardLauncher, LauncherShowsTheStartPanelAndClosingReturnsToIt)
{
    ScriptedPlatform sp;
    // One entry two days after today with 4 days of notice, so the launcher's check finds it
    // imminent.
    writeBytes(sp.file("2026.sca"), ArchiveBytes({entry("12/12/2026", "4")}));
    // Creates the launcher's windows, which set the frmAvvio and frmScadenzario globals used
    // below; DestroyStartupWindows at the end removes them.
    CreateStartupWindows();
    frmAvvio->show();
    // The launcher's image opens the card on its start panel and hides the launcher.
    QTest::mouseClick(frmAvvio->imgAppuntamenti, Qt::LeftButton);
    ASSERT_TRUE(frmScadenzario->isVisible());
    EXPECT_FALSE(frmAvvio->isVisible());
    EXPECT_TRUE(frmScadenzario->panAvvio->isVisible());
    EXPECT_TRUE(frmScadenzario->imgPresenti->isVisible());
    EXPECT_EQ(sp.callsOf("sound").size(), 1u);

    // The exit image closes the card, shows the launcher again and stops the sound.
    QTest::mouseClick(frmScadenzario->imgEsci, Qt::LeftButton);
    EXPECT_FALSE(frmScadenzario->isVisible());
    EXPECT_TRUE(frmAvvio->isVisible());
    EXPECT_EQ(sp.callsOf("stopsound").size(), 1u);

    // Each showing checks and plays again.
    QTest::mouseClick(frmAvvio->btnAppuntamenti, Qt::LeftButton);
    // The platform is never cleared, so the count of 2 is the first play plus a second one from
    // showing the card again through the other launcher button.
    EXPECT_EQ(sp.callsOf("sound").size(), 2u);
    DestroyStartupWindows();
}

} // namespace
