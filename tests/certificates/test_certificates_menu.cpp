/*
 * Checks the certificates menu reached from the launcher: its buttons, one per type of the
 * start-up table as listed in Rows, stand in screen and tab order without overlapping, each shows
 * its card, and closing a card or the menu leads back to the launcher. A reopened card comes back
 * blank but keeps its stored header, and the help reads word for word the same from the menu and
 * from every card. The fixture rebuilds the start-up windows and shows the launcher for each test,
 * so a test calls openMenu before clicking any menu button.
 */
#include "certificates/Autorizzazione_Eutanasia.h"
#include "certificates/CertificateHelp.h"
#include "certificates/CertificateRecord.h"
#include "certificates/Certificato_Decesso.h"
#include "certificates/Certificato_Malattia.h"
#include "certificates/Certificato_Sanitario.h"
#include "certificates/Certificato_Vaccinazione.h"
#include "certificates/Consenso_Intervento.h"
#include "certificates/Consenso_Privacy.h"
#include "certificates/MenuCertificati.h"
#include "common/IniFile.h"
#include "common/ui/Widgets.h"
#include "dialogs/Guida.h"
#include "shell/Avvio.h"
#include "shell/Startup.h"
#include "tests/support/DocumentLines.h"
#include "tests/support/ScriptedPlatform.h"
#include "tests/support/StartupCertificates.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

// The windows of a run, with the launcher showing.
class CertificatesMenu : public ::testing::Test {
protected:
    // Each test gets freshly created windows, so a card filled or a route chosen in one test
    // cannot reach the next; TearDown destroys them again.
    void SetUp() override
    {
        CreateStartupWindows();
        frmAvvio->show();
    }
    void TearDown() override { DestroyStartupWindows(); }

    // Clicking the launcher's certificates picture must swap the launcher for the menu. Its
    // ASSERTs end only this helper, not the calling test.
    void openMenu()
    {
        QTest::mouseClick(frmAvvio->imgCertificati, Qt::LeftButton);
        ASSERT_TRUE(frmMenuCertificati->isVisible());
        ASSERT_FALSE(frmAvvio->isVisible());
    }

    // Constructed with each fixture before SetUp runs and destroyed after TearDown, so it spans
    // the whole life of the test's windows.
    ScriptedPlatform sp;
};

// The menu's count of buttons "btn..." (each on its frame): a table of its buttons holds each.
int MenuButtonCount(const TfrmMenuCertificati *menu)
{
    // findChildren searches the whole tree, so buttons placed on their frames are found; each name
    // starting with "btn" adds its bool, 1 or 0, to the count.
    int count = 0;
    for (const QPushButton *button : menu->findChildren<QPushButton *>())
        count += button->objectName().startsWith("btn");
    return count;
}

// A button of the menu: its caption, the frame it stands on and the card it shows, created on first
// use. Every type of the start-up table has one (EveryTypeOfTheStartupTableHasItsButton).
struct MenuRow {
    // Pointer to the menu's member, compared with the child found by name to prove that the member
    // is that very button.
    QPushButton *TfrmMenuCertificati::*button;
    const char *name;
    const char *caption;
    const char *frame;
    // Called when needed rather than stored as a pointer, since each test creates its windows
    // anew.
    CertificateCard *(*card)();
};

// Reads the global at call time, so Rows, built once, yields the card of the current test's
// start-up windows.
template <auto &Global>
CertificateCard *instance()
{
    return Global.get();
}

// The order of these rows is the order in which the menu must show its buttons and tab through
// them.
const MenuRow Rows[] = {
    {&TfrmMenuCertificati::btnCertificato_Sanitario, "btnCertificato_Sanitario", "Certificato sanitario",
     "sfoCertificato_Sanitario", instance<frmCertificato_Sanitario>},
    {&TfrmMenuCertificati::btnCertificato_Vaccinazione, "btnCertificato_Vaccinazione", "Certificato vaccinazione",
     "sfoCertificato_Vaccinazione", instance<frmCertificato_Vaccinazione>},
    {&TfrmMenuCertificati::btnCertificato_Malattia, "btnCertificato_Malattia", "Certificato malattia",
     "sfoCertificato_Malattia", instance<frmCertificato_Malattia>},
    {&TfrmMenuCertificati::btnCertificato_Decesso, "btnCertificato_Decesso", "Certificato decesso",
     "sfoCertificato_Decesso", instance<frmCertificato_Decesso>},
    {&TfrmMenuCertificati::btnAutorizzazione_Eutanasia, "btnAutorizzazione_Eutanasia", "Autorizzazione eutanasia",
     "sfoAutorizzazione_Eutanasia", instance<frmAutorizzazione_Eutanasia>},
    {&TfrmMenuCertificati::btnConsenso_Intervento, "btnConsenso_Intervento", "Consenso intervento",
     "sfoConsenso_Intervento", instance<frmConsenso_Intervento>},
    {&TfrmMenuCertificati::btnConsenso_Privacy, "btnConsenso_Privacy", "Certificato movimento", "sfoConsenso_Privacy",
     instance<frmConsenso_Privacy>},
};

TEST_F(CertificatesMenu, EveryTypeOfTheStartupTableHasItsButton)
{
    // Every start-up type must map, through its card's type, to a row of Rows.
    ExpectARowForEveryStartupType(
        Rows, [](const MenuRow &r) -> const CertificateType & { return r.card()->type(); }, "Rows");
    // Equal counts catch a "btn" button of the menu that no row describes.
    EXPECT_EQ(MenuButtonCount(frmMenuCertificati.get()), int(std::size(Rows))) << "a button of the menu has no row";
}

// Every button of the menu, a type's button added later included, in its place and tab order.
TEST_F(CertificatesMenu, EveryButtonInScreenAndTabOrder)
{
    openMenu();
    TfrmMenuCertificati *menu = frmMenuCertificati.get();
    ASSERT_TRUE(WaitActive(menu));
    EXPECT_EQ(menu->windowTitle(), " Tavoren - Certificati e Consensi");
    EXPECT_TRUE(menu->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(menu->lblIstruzioni->text(), "Premi il pulsante relativo al modello da compilare.");
    // From the second row on, Tab from the previous button must reach this one, and this one must
    // stand lower. mapTo with the origin gives each button's top-left corner in menu coordinates,
    // so the offsets of their frames count.
    QWidget *previous = nullptr;
    for (const MenuRow &r : Rows) {
        SCOPED_TRACE(r.name);
        auto *button = menu->findChild<QPushButton *>(r.name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button, menu->*r.button);
        EXPECT_EQ(button->text(), QString::fromUtf8(r.caption));
        EXPECT_EQ(button->parentWidget()->objectName(), r.frame);
        if (previous) {
            previous->setFocus();
            QTest::keyClick(previous, Qt::Key_Tab);
            EXPECT_EQ(menu->focusWidget(), button);
            EXPECT_GT(button->mapTo(menu, QPoint()).y(), previous->mapTo(menu, QPoint()).y());
        }
        previous = button;
    }
}

// The buttons stand at fixed places above "Guida" and "Esci": none may cover another or either
// picture, however many the menu holds.
TEST_F(CertificatesMenu, NoButtonCoversAnotherOrTheGuideAndExitPictures)
{
    openMenu();
    TfrmMenuCertificati *menu = frmMenuCertificati.get();
    QList<QWidget *> placed;
    // The frames, not the buttons, are compared, since each button stands on its own frame. The
    // pictures are added only after the check, so a menu with no buttons still fails the ASSERT.
    for (QPushButton *button : menu->findChildren<QPushButton *>())
        if (button->objectName().startsWith("btn"))
            placed << button->parentWidget(); // the button's coloured frame
    ASSERT_FALSE(placed.isEmpty());
    placed << menu->imgGuida << menu->imgEsci;
    // Each pair is checked once: if the menu holds the seven buttons of Rows, their frames and the
    // two pictures make nine widgets and 36 pairs. A shared parent is required so that the
    // geometries share one coordinate system.
    for (int i = 0; i < placed.size(); ++i)
        for (int j = i + 1; j < placed.size(); ++j) {
            SCOPED_TRACE(placed[i]->objectName().toStdString() + " / " + placed[j]->objectName().toStdString());
            EXPECT_EQ(placed[i]->parentWidget(), placed[j]->parentWidget());
            EXPECT_FALSE(placed[i]->geometry().intersects(placed[j]->geometry()));
        }
}

TEST_F(CertificatesMenu, RoutesOfTheCloseAreResetAtEveryShow)
{
    // The card of the route is shown; "avvio" leads back to the launcher.
    for (const MenuRow &r : Rows) {
        // The button and the card are read before openMenu; the fixture has already created both.
        QPushButton *button = frmMenuCertificati.get()->*r.button;
        QWidget *shown = r.card();
        SCOPED_TRACE(r.name);
        openMenu();
        // Each show resets the route to "avvio", whatever the last choice was.
        EXPECT_EQ(frmMenuCertificati->lblMemory->text(), "avvio");
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_FALSE(frmMenuCertificati->isVisible());
        EXPECT_TRUE(shown->isVisible());
        EXPECT_FALSE(frmAvvio->isVisible());
        // Closing the card returns to the launcher, not to the menu.
        shown->close();
        EXPECT_TRUE(frmAvvio->isVisible());
        EXPECT_FALSE(frmMenuCertificati->isVisible());
        // A choice made last time does not survive: closing without one goes back to the launcher.
        openMenu();
        // Closing the menu itself, with no button chosen, must not reopen the card shown in the
        // previous round.
        frmMenuCertificati->close();
        EXPECT_TRUE(frmAvvio->isVisible());
        EXPECT_FALSE(frmCertificato_Sanitario->isVisible());
        openMenu();
        // The exit picture takes the same way back as closing the window.
        QTest::mouseClick(frmMenuCertificati->imgEsci, Qt::LeftButton);
        EXPECT_TRUE(frmAvvio->isVisible());
        EXPECT_FALSE(frmMenuCertificati->isVisible());
    }
    // Routes are looked up by tag: the padded " certificato_sanitario " still resolves, and a tag
    // that no card answers to gives nullptr.
    EXPECT_EQ(CertificateMenuRoute(" certificato_sanitario "), frmCertificato_Sanitario.get());
    EXPECT_EQ(CertificateMenuRoute("consenso_intervento"), frmConsenso_Intervento.get());
    EXPECT_EQ(CertificateMenuRoute("certificato_vaccinazione"), frmCertificato_Vaccinazione.get());
    EXPECT_EQ(CertificateMenuRoute("consenso_privacy"), frmConsenso_Privacy.get());
    EXPECT_EQ(CertificateMenuRoute("certificato_movimento"), nullptr) << "the movement card's menu tag differs";
    // Nothing in all the rounds may raise a message.
    EXPECT_TRUE(sp.messages().isEmpty());
}

TEST_F(CertificatesMenu, TheCardOpensBlankWithTheStoredHeaderHoweverItWasLeft)
{
    // The header is written to the settings file before the card first shows, and the card must
    // show it.
    IniWriteString(sp.file(SettingsFileName), PracticeHeaderSection, "Denominazione", "Studio Aurora");
    openMenu();
    QTest::mouseClick(frmMenuCertificati->btnCertificato_Sanitario, Qt::LeftButton);
    TfrmCertificato_Sanitario *card = frmCertificato_Sanitario.get();
    EXPECT_EQ(card->edit("Studio")->text(), "Studio Aurora");
    // A new record is started and filled; leaving with cmdEsci keeps the changed "Studio" as the
    // stored header, while the owner, the number and the position are not kept.
    QTest::mouseClick(card->cmdNuovo, Qt::LeftButton);
    card->edit("Proprietario")->setText("Verdi");
    card->edit("Studio")->setText("Studio Borealis");
    QTest::mouseClick(card->cmdEsci, Qt::LeftButton);

    openMenu();
    QTest::mouseClick(frmMenuCertificati->btnCertificato_Sanitario, Qt::LeftButton);
    // On the second show the header is the one stored at exit, "Studio Borealis", not the one
    // written first.
    EXPECT_EQ(card->edit("Studio")->text(), "Studio Borealis");
    EXPECT_EQ(card->edit("Proprietario")->text(), "");
    EXPECT_EQ(card->edit("Num")->text(), "");
    EXPECT_EQ(card->lblPosizione->text(), "");
}

// The paragraphs of the certificates' help, word for word, in their order.
const char *const HelpParagraphs[] = {
    "L'applicazione Certificati e Consensi semplifica la compilazione e stampa di certificati e "
    "autorizzazioni che l'ambulatorio veterinario rilascia ai proprietari degli animali per gli "
    "usi consentiti dalla Legge. Il medico veterinario può quindi usare questo ambiente per "
    "redigere e archiviare i vari modelli utilizzati nel lavoro di gestione, prevenzione e cura "
    "degli animali da compagnia.",
    "Il Certificato sanitario per animale da compagnia (Health Certificate for Pet Animal) è un "
    "documento bilingue redatto in italiano e inglese con cui il veterinario certifica che "
    "l'animale non presenta segni clinici di malattie infettive e diffusive proprie della specie "
    "e/o trasmissibili agli uomini.",
    "Il Certificato di vaccinazione antirabbica attesta che l'animale è stato vaccinato contro la "
    "rabbia e fornisce gli estremi del vaccino utilizzato, indicando la denominazione del "
    "medicinale, la serie e il numero e la data di scadenza.",
    "Il Certificato di malattia per animale da compagnia viene solitamente richiesto dal "
    "proprietario dello stesso animale per ottenere un permesso retribuito dal lavoro in caso di "
    "malattia del proprio animale domestico che ha bisogno di cure specifiche e non rimandabili. "
    "In tale documento il veterinario descrive nel dettaglio la visita clinica e la diagnosi che "
    "ha effettuato.",
    "Il Certificato di decesso per animale da compagnia serve al proprietario per certificare "
    "ufficialmente il decesso dell'animale come previsto dalla Legge. Il medico veterinario deve "
    "indicare se l'animale è stato sottoposto a eutanasia per grave malattia oppure è deceduto "
    "per cause diverse dall'eutanasia.",
    "L'Autorizzazione all'eutanasia è a firma del proprietario dell'animale, il quale dichiara "
    "che, pur essendo stato informato sulle eventuali procedure diagnostiche e sulle ulteriori "
    "possibilità di sostegno terapeutico e/o chirurgico, considerate le gravi condizioni di "
    "salute e lo stato di grave sofferenza in cui versa il proprio animale, autorizza il medico "
    "veterinario a sottoporre l'animale a eutanasia preceduta da anestesia generale. In aggiunta, "
    "è dovere del proprietario indicare come intende procedere per ottemperare allo smaltimento "
    "della salma dell'animale.",
    "Il Consenso informato all'anestesia e all'intervento chirurgico è la dichiarazione con cui "
    "il proprietario autorizza il medico veterinario a eseguire l'intervento chirurgico in "
    "anestesia generale sul proprio animale dopo aver effettuato tutti gli esami diagnostici "
    "ritenuti necessari.",
    "Il Certificato sanitario per il movimento non commerciale da Paesi Terzi verso l'Italia di "
    "animali da compagnia (Health Certificate for Non-commercial Movement from Third Countries to "
    "Italy of Pet Animals) serve ad autorizzare il transito di animali negli Stati membri della "
    "Comunità Europea. Il documento, redatto in italiano e inglese, certifica la buona salute "
    "dell'animale e la sua idoneità a sopportare il trasporto fino alla destinazione finale.",
    "Per inserire una scheda in archivio, bisogna fare clic sul pulsante Nuovo, compilare i campi "
    "di testo che interessano e premere il pulsante Salva. Per modificare una scheda esistente, "
    "bisogna visualizzarla nella schermata di lavoro usando le frecce di scorrimento dei record o "
    "la funzione di ricerca, apportare le modifiche desiderate e premere Salva.",
    "Quando si preme il pulsante Nuovo, il software attribuisce al certificato un numero che "
    "tiene conto di quanti documenti sono già presenti in archivio, partendo da 1 se l'archivio è "
    "vuoto. Se si vuole far partire la numerazione automatica dei certificati da un numero "
    "superiore, è necessario utilizzare l'apposita funzione accessibile tramite il pulsante "
    "contraddistinto dalla scritta \"N.\".",
    "I campi di testo relativi alle informazioni sull'animale e sul proprietario possono essere "
    "compilati velocemente importando i dati dai relativi archivi anagrafici. A tal fine, bisogna "
    "servirsi dei pulsanti contraddistinti dall'icona di una freccia verde.",
    "Il pulsante Duplica è utile se si ha bisogno di registrare due o più schede con dati molto "
    "simili perché riferite, ad esempio, allo stesso certificato rilasciato a favore del medesimo "
    "animale in tempi diversi. Per duplicare la scheda di un certificato, basta visualizzare "
    "quella già registrata in archivio, fare clic sul pulsante Duplica, inserire i nuovi dati e "
    "premere Salva.",
    "I dati relativi al proprio studio veterinario, al nome del medico veterinario e al luogo di "
    "emissione del certificato sono salvati in automatico quando si esce dalla schermata di "
    "lavoro, per cui non sarà necessario reinserirli quando si dovrà redigere un nuovo documento.",
    "Per trovare le schede dei certificati in archivio è possibile utilizzare uno o più filtri di "
    "ricerca contemporaneamente. Ad esempio, si può ottenere l'elenco di tutti i certificati "
    "riferiti a un certo animale o proprietario, oppure di quelli emessi in una data specifica.",
    "La scheda di ogni certificato può essere visualizzata in anteprima o stampata direttamente "
    "su carta, mentre l'intero archivio può essere esportato in un file di Microsoft Excel.",
};

// Builds the expected list from the table, in its order.
QStringList helpParagraphs() { return QStringList(std::begin(HelpParagraphs), std::end(HelpParagraphs)); }

TEST(CertificateHelp, ParagraphsWordForWord)
{
    EXPECT_EQ(CertificateHelpTitle(), "Applicazione Certificati e Consensi.");
    const QStringList paragraphs = CertificateHelpParagraphs();
    // Paragraph by paragraph, so that one that differs, or is added or left out on either side, is named.
    ExpectSameParagraphs(paragraphs, helpParagraphs(), "the certificates' help");
    // One empty line (CR LF CR LF) between paragraphs, nothing before the first or after the last.
    EXPECT_EQ(CertificateHelpText(), paragraphs.join("\r\n\r\n"));
    // The numbering paragraph names its command in straight quotes, wherever it stands.
    const auto numbering = std::find_if(paragraphs.begin(), paragraphs.end(), [](const QString &p) {
        // Matched by its opening words rather than by position, so the check holds wherever the
        // paragraph stands.
        return p.startsWith("Quando si preme il pulsante Nuovo");
    });
    // A missing paragraph fails here, before the iterator is dereferenced.
    ASSERT_NE(numbering, paragraphs.end());
    EXPECT_TRUE(numbering->endsWith("\"N.\"."));
}

// The menu and every card show the same title and the same text in the help window.
TEST_F(CertificatesMenu, TheMenuAndEveryCardShowTheSameHelp)
{
    QStringList shown;
    // Runs for each help window opened. The window's text is split on "\n\n", whereas
    // CertificateHelpText joins with CR LF pairs, and each text is kept for the comparison at the
    // end.
    sp.onModal = [&](QWidget *w) {
        auto *help = qobject_cast<TfrmGuida *>(w);
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->lblTitolo->text(), "Applicazione Certificati e Consensi.");
        // The paragraphs, one empty line apart.
        ExpectSameParagraphs(help->txtGuida->toPlainText().split("\n\n"), helpParagraphs(),
                             "the certificates' help window");
        shown.append(help->txtGuida->toPlainText());
    };
    openMenu();
    QTest::mouseClick(frmMenuCertificati->imgGuida, Qt::LeftButton);
    EXPECT_TRUE(frmMenuCertificati->isVisible()) << "help leaves the menu open";

    for (const MenuRow &r : Rows) {
        SCOPED_TRACE(r.name);
        CertificateCard *card = r.card();
        openMenu();
        // Each card is reached through its own menu button, as a user would reach it, before its
        // help button is clicked.
        QTest::mouseClick(frmMenuCertificati.get()->*r.button, Qt::LeftButton);
        ASSERT_TRUE(card->isVisible());
        QTest::mouseClick(card->cmdGuida, Qt::LeftButton);
        // Closing the card hands control back to the launcher, so the next round reopens the menu.
        card->close();
    }
    // One text from the menu plus one per row: with seven rows, eight texts.
    ASSERT_EQ(shown.size(), qsizetype(1 + std::size(Rows))) << "the menu's help, then each card's";
    // Every text must equal the menu's, which was collected first.
    for (const QString &text : shown)
        EXPECT_EQ(text, shown.first());
}

} // namespace
