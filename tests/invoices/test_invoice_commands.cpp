// The invoice card's own commands: the tax-code and VAT-number checks of the issuer and of the
// customer, clearing the issuer block, exit, help and the hover hints.
#include "InvoiceFixture.h"

#include "common/Log.h"
#include "common/ui/ControlText.h"
#include "common/ui/StatusLine.h"
#include "dialogs/CodFisc.h"
#include "dialogs/PartitaIVA.h"
#include "invoices/InvoiceOutputs.h"
#include "tests/support/CardControls.h"
#include "tests/support/DesignArea.h"
#include "tests/support/DocumentLines.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ShownHelp.h"
#include "tests/support/WiringFaults.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>
#include <string>

namespace {

// Fixture for the card's own commands; each test begins with the card already on screen.
class InvoiceCommands : public InvoiceWindows {
protected:
    // The base setup runs first, so the card exists before showCard is called on it.
    void SetUp() override
    {
        InvoiceWindows::SetUp();
        showCard();
    }
    // Moves the mouse to `at` in `w` (by default its middle) and gives the status text then.
    QString hover(QWidget *w, std::optional<QPoint> at = std::nullopt)
    {
        // The mouse is moved on the card's window, so the point is first mapped from w into card
        // coordinates. w must lie inside the card. The status text is read right after the move,
        // with no wait.
        QTest::mouseMove(card->windowHandle(), w->mapTo(card, at.value_or(w->rect().center())));
        return card->panInfo->text();
    }
};

// What a check command showed: the dialog's class, its caption and the text in its edit.
struct ShownCheck {
    QString dialog;
    QString caption;
    QString text;
    // The dialog's parent widget, compared with the card to show that each check dialog is owned
    // by the card.
    QWidget *owner = nullptr;
};

TEST_F(InvoiceCommands, CheckCommandsOpenTheirDialogOnTheTrimmedFieldAndTakeNothingBack)
{
    ShownCheck shown;
    // Records what the dialog showed, then overwrites its edit. The last check in the loop then
    // proves that nothing typed in the dialog flows back to the card's field.
    sp.onModal = [&](QWidget *w) {
        shown.dialog = w->metaObject()->className();
        shown.caption = w->windowTitle();
        shown.owner = w->parentWidget();
        if (auto *cf = qobject_cast<TfrmCodFisc *>(w)) {
            shown.text = cf->txtCodFisc->text();
            cf->txtCodFisc->setText("CAMBIATO");
        } else if (auto *vat = qobject_cast<TfrmPartitaIva *>(w)) {
            shown.text = vat->txtPartitaIva->text();
            vat->txtPartitaIva->setText("00000000000");
        }
    };
    // Compared against the class name in shown.dialog, and against it again to pick the expected
    // caption.
    const char *const TaxCode = "TfrmCodFisc";
    const char *const Vat = "TfrmPartitaIva";
    // Pointers to members let one loop drive every field with its own button, for both the issuer
    // and the customer.
    const struct {
        ClickLabel *TfrmFatture::*button;
        QLineEdit *TfrmFatture::*field;
        const char *text;
        const char *dialog;
        const char *handed;
    } cases[] = {
        // A tax-code field: digits only go to the VAT-number check, anything else to the tax code.
        {&TfrmFatture::btnCodFiscCliente, &TfrmFatture::txtCodFiscCliente, "", TaxCode, ""},
        {&TfrmFatture::btnCodFiscCliente, &TfrmFatture::txtCodFiscCliente, "   ", TaxCode, ""},
        {&TfrmFatture::btnCodFiscCliente, &TfrmFatture::txtCodFiscCliente, " RSSMRA80A01H501U ", TaxCode,
         "RSSMRA80A01H501U"},
        {&TfrmFatture::btnCodFiscCliente, &TfrmFatture::txtCodFiscCliente, " 01234567890 ", Vat, "01234567890"},
        {&TfrmFatture::btnCodFiscCliente, &TfrmFatture::txtCodFiscCliente, "123", Vat, "123"},
        {&TfrmFatture::btnCodFiscCliente, &TfrmFatture::txtCodFiscCliente, "0123456789O", TaxCode, "0123456789O"},
        {&TfrmFatture::btnCodFiscCliente, &TfrmFatture::txtCodFiscCliente, "012 345", TaxCode, "012 345"},
        {&TfrmFatture::btnCodFiscDitta, &TfrmFatture::txtCodFiscDitta, "", TaxCode, ""},
        {&TfrmFatture::btnCodFiscDitta, &TfrmFatture::txtCodFiscDitta, "\t98765432109 ", Vat, "98765432109"},
        {&TfrmFatture::btnCodFiscDitta, &TfrmFatture::txtCodFiscDitta, "VRDLGU70B12F205Z", TaxCode, "VRDLGU70B12F205Z"},
        // A VAT-number field always goes to the VAT-number check.
        {&TfrmFatture::btnIvaCliente, &TfrmFatture::txtIvaCliente, "", Vat, ""},
        {&TfrmFatture::btnIvaCliente, &TfrmFatture::txtIvaCliente, "ABC", Vat, "ABC"},
        {&TfrmFatture::btnIvaDitta, &TfrmFatture::txtIvaDitta, " 01234567890  ", Vat, "01234567890"},
        {&TfrmFatture::btnIvaDitta, &TfrmFatture::txtIvaDitta, "RSSMRA80A01H501U", Vat, "RSSMRA80A01H501U"},
    };
    // Worked cases: " 01234567890 " is trimmed to eleven digits and goes to the VAT check.
    // "0123456789O" ends in a letter O and goes to the tax-code check. "012 345" keeps its inner
    // space after trimming, so it is not all digits and goes to the tax code. An empty field goes
    // to the tax code, while "123" goes to the VAT check whatever its length.
    for (const auto &c : cases) {
        QLineEdit *field = card->*c.field;
        SCOPED_TRACE(field->objectName().toStdString() + " \"" + c.text + "\"");
        // Reset before each click, so a click that opens no dialog fails on empty values instead
        // of passing on the previous case's record.
        shown = {};
        field->setText(QString::fromUtf8(c.text));
        click(card->*c.button);
        EXPECT_EQ(shown.dialog, c.dialog);
        // Both captions begin with a space, and the expected one follows the dialog that actually
        // opened.
        EXPECT_EQ(shown.caption, shown.dialog == TaxCode ? " Controllo codice fiscale" : " Controllo partita IVA");
        EXPECT_EQ(shown.text, c.handed);
        EXPECT_EQ(shown.owner, card);
        // The field keeps its untrimmed text. The command only trims what it hands over, and the
        // dialog's "CAMBIATO" or zeros never come back.
        EXPECT_EQ(field->text(), QString::fromUtf8(c.text));
    }
}

TEST_F(InvoiceCommands, ClearingTheIssuerEmptiesItsNineFieldsAsksNothingAndIsStoredOnlyAtClose)
{
    const QString section = "Ditta Emittente";
    // A stored issuer name gives the close something to overwrite, so storing an empty name is
    // observable.
    IniWriteString(settings(), section, "Nome", "Ambulatorio Verdi");
    // A byte snapshot proves that clearing the block writes nothing to the settings file until the
    // card closes.
    const QByteArray savedSettings = readBytes(settings());
    // The nine issuer controls that the clear command must empty, including the two free lines.
    const char *const issuer[] = {"txtDitta",    "txtViaDitta",     "txtCapDitta", "txtCittaDitta", "txtProvDitta",
                                  "txtIvaDitta", "txtCodFiscDitta", "txtLibero01", "txtLibero02"};
    // Controls outside the issuer block, which must keep their text through the clear.
    const char *const kept[] = {"txtPagamento", "txtBanca",   "txtIban",  "txtPercIva",
                                "txtCliente",   "txtNumFatt", "txtDesc01"};
    for (const char *name : issuer)
        SetControlText(Named<QWidget>(card, name), QStringLiteral("ditta %1").arg(name));
    // The province is a combo box, so its current text is set directly on top of the generic
    // setter.
    card->txtProvDitta->setCurrentText("MI");
    for (const char *name : kept)
        SetControlText(Named<QWidget>(card, name), QStringLiteral("resta %1").arg(name));
    // Focus starts away from the issuer block, so the move to txtDitta after the clear is visible.
    card->txtNote->setFocus();
    // Forgets the calls made during preparation, so only calls from the clear command are counted.
    sp.clear();

    click(card->btnCancDitta);
    for (const char *name : issuer)
        EXPECT_EQ(ControlText(Named<QWidget>(card, name)), "") << name;
    for (const char *name : kept)
        EXPECT_EQ(ControlText(Named<QWidget>(card, name)), QStringLiteral("resta %1").arg(name)) << name;
    EXPECT_EQ(FocusedName(), "txtDitta");
    // No dialog or question of any kind is raised by the clear.
    EXPECT_TRUE(sp.calls.empty());
    EXPECT_EQ(readBytes(settings()), savedSettings);

    // The close stores the empty issuer, and the next showing brings it back empty.
    click(card->cmdEsci);
    EXPECT_EQ(IniReadString(settings(), section, "Nome"), "");
    EXPECT_EQ(IniReadString(settings(), section, "Pagamento"), "resta txtPagamento");
    // Showing the card again reads the settings back, and the issuer fields stay empty.
    showCard();
    for (const char *name : issuer)
        EXPECT_EQ(ControlText(Named<QWidget>(card, name)), "") << name;
    EXPECT_EQ(card->txtBanca->text(), "resta txtBanca");
}

TEST_F(InvoiceCommands, ExitLeavesAnUnsavedInvoiceWithoutAQuestionForTheLauncher)
{
    // A customer, number and line are filled but never saved, so the exit has unsaved data to ask
    // about and still must not ask.
    card->txtCliente->setText("Rossi Mario");
    card->txtNumFatt->setText("7");
    card->txtDesc[0]->setText("Visita");
    sp.clear();
    click(card->cmdEsci);
    EXPECT_FALSE(card->isVisible());
    EXPECT_TRUE(launcher->isVisible());
    EXPECT_TRUE(sp.messages().isEmpty());
    EXPECT_TRUE(sp.callsOf("question").empty());
    // No archive file is created by leaving, so the unsaved invoice is dropped rather than
    // written.
    EXPECT_FALSE(QFile::exists(archive()));
}

// The invoices' help word for word: the eight paragraphs that the card and the menu show.
const char *const InvoiceHelpWords[] = {
    "Tavoren dispone di un ambiente di lavoro per la compilazione e la stampa (su carta o su file PDF) di fatture "
    "proforma. La compilazione dei documenti è facilitata dalla possibilità di importare i dati del cliente e le "
    "voci presenti nel tariffario dei prodotti e dei servizi. Si ricorda che le fatture proforma non hanno valore "
    "fiscale e che, all'atto del pagamento dei corrispettivi da parte del cliente, è necessario emettere una fattura "
    "elettronica.",
    "E' possibile utilizzare un logo personalizzato da far apparire nelle fatture proforma e si può stabilire da che "
    "numero far partire la numerazione automatica dei documenti. Il calcolo del totale e dell'ammontare dell'IVA in "
    "base all'aliquota specificata è un'operazione effettuata automaticamente dal programma. Se l'articolo o "
    "servizio da fatturare è esente da IVA, bisogna spuntare la relativa casella. Tutti gli importi sono calcolati "
    "in euro con supporto fino a quattro cifre dopo la virgola e arrotondamento del totale ai due centesimi.",
    "Le informazioni riguardanti il proprio studio veterinario sono salvate in automatico alla chiusura della "
    "schermata di lavoro.",
    "Per inserire un nuovo documento in archivio bisogna fare clic sul pulsante Nuovo, compilare i campi che "
    "interessano e premere Salva. Quando si preme il pulsante Nuovo, il software attribuisce al documento un numero "
    "che tiene conto di quante fatture proforma sono già presenti in archivio, partendo da 1 se l'archivio è vuoto. "
    "Se si vuole far partire la numerazione automatica dei documenti da un numero superiore, è necessario utilizzare "
    "l'apposita funzione accessibile tramite il pulsante dedicato. Per modificare un documento in archivio, bisogna "
    "visualizzarlo nella finestra di lavoro, apportare le modifiche e premere Salva.",
    "E' possibile numerare i documenti adottando la semplice numerazione progressiva annuale oppure indicando anche "
    "l'anno di emissione. Le fatture proforma emesse con Tavoren consentono di indicare sia la partita IVA sia il "
    "codice fiscale. La stampa delle fatture proforma riporta in calce l'annotazione che i dati del cliente saranno "
    "trattati esclusivamente per l'erogazione del servizio e non saranno forniti a terzi. Inoltre si ricorda che il "
    "documento emesso non ha valore fiscale.",
    "Il calcolo del totale del documento e dell'ammontare dell'IVA in base all'aliquota specificata è un'operazione "
    "effettuata automaticamente dal programma. Tutti gli importi sono calcolati in euro con supporto fino a quattro "
    "cifre dopo la virgola e arrotondamento del totale ai due centesimi. La casella IVA esente va spuntata quando si "
    "dovrà emettere una fattura per prestazioni non soggette a IVA ai sensi dell'art. 10 n. 18 del DPR 633/1972 e "
    "successive modifiche. Un apposito pulsante permette di visualizzare l'elenco di tutte le fatture proforma nelle "
    "quali è stata applicata l'IVA in base alle normative vigenti. E' anche possibile applicare una percentuale di "
    "sconto ad ogni articolo riportato nel documento.",
    "La funzione Trova permette di ottenere riepiloghi delle fatture proforma utilizzando più criteri di ricerca "
    "contemporaneamente. Ad esempio, è possibile ottenere il riepilogo delle fatture proforma emesse in un preciso "
    "giorno dell'anno, intestate a un determinato cliente o a più clienti che vivono in una stessa città, eccetera. "
    "L'applicazione consente anche di visualizzare e stampare il riepilogo mensile, trimestrale o annuale delle "
    "fatture proforma emesse.",
    "L'applicazione Statistiche fatturato consente di visualizzare e stampare grafici statistici sulle entrate "
    "mensili in base alle fatture proforma emesse nell'anno solare selezionato. L'utente può scegliere se "
    "visualizzare i dati sotto forma di grafico a torta oppure di grafico a barre tridimensionali. Il grafico mostra "
    "le entrate al lordo dell'IVA relative a ciascun mese dell'anno arrotondando i totali all'euro.",
};

TEST_F(InvoiceCommands, CardAndMenuHelpShowTheInvoicesTitleAndItsEightParagraphs)
{
    // The expected paragraphs, in order, taken from the table above.
    QStringList expected;
    for (const char *p : InvoiceHelpWords)
        expected << QString::fromUtf8(p);
    // The menu is shown and waited on until active, so its help command can be clicked like the
    // card's.
    menu->show();
    ASSERT_TRUE(WaitActive(menu));
    const struct {
        QWidget *window;
        ClickLabel *command;
    } helps[] = {{card, card->cmdGuida}, {menu, menu->imgGuida}};
    for (const auto &h : helps) {
        SCOPED_TRACE(h.command->objectName().toStdString());
        // Clicks the command and captures the help that was shown, through the same probe used by
        // the other tests.
        const ShownHelp help = ClickForHelp(sp, h.command);
        ASSERT_TRUE(help.shown);
        EXPECT_EQ(help.owner, h.window);
        EXPECT_EQ(help.title, "Applicazione Emissione fatture proforma.");
        // The paragraphs stand apart by one empty line each, with nothing before the first or after the last.
        ExpectSameParagraphs(help.paragraphs(), expected, "the invoices' help from " + h.command->objectName());
    }
}

TEST_F(InvoiceCommands, HoveringACommandShowsItsHintAndTheBackgroundClearsIt)
{
    // The card is shown through the design-area helper before any hovering, so mouse positions map
    // onto its laid-out controls.
    ShowInTheDesignArea(card);
    const struct {
        const char *control;
        const char *hint;
    } hints[] = {
        {"btnCancDitta", "Cancella i dati della Ditta emittente."},
        {"btnLogo", "Carica il logo della Ditta emittente."},
        {"btnCodFiscDitta", "Controlla il codice fiscale."},
        {"btnCodFiscCliente", "Controlla il codice fiscale."},
        {"btnIvaDitta", "Controlla il numero di partita IVA."},
        {"btnIvaCliente", "Controlla il numero di partita IVA."},
        {"cmdDatiComputer", "Apri la finestra per l'inserimento dei dati del veicolo."},
        {"chkSaldata", "Contrassegna come documento IVA esente."},
        {"cmdStampa", "Stampa la fattura proforma corrente."},
        {"cmdAnteprima", "Visualizza l'anteprima di stampa della fattura proforma corrente."},
        {"cmdPDF", "Esporta la fattura proforma corrente in formato PDF."},
        {"cmdTrova", "Trova una fattura proforma in archivio."},
        {"cmdSospese", "Visualizza il riepilogo delle prestazioni soggette a IVA."},
        {"cmdRiepMensile", "Visualizza il riepilogo mensile delle fatture proforma emesse."},
        {"cmdRiepTrimestrale", "Visualizza il riepilogo trimestrale delle fatture proforma emesse."},
        {"cmdRiepAnnuale", "Visualizza il riepilogo annuale delle fatture proforma emesse."},
        {"cmdEsporta", "Esporta le fatture proforma in archivio in un file di Microsoft Excel."},
        {"cmdNumerazione", "Imposta il numero iniziale per la numerazione delle fatture proforma."},
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
        {"impCliente", "Importa i dati del cliente dall'archivio anagrafico."},
        {"impOggi", "Inserisci la data corrente."},
        {"chkEs01", "Contrassegna come articolo esente da IVA."},
        {"impMag01", "Importa i dati dell'articolo dal Tariffario Prodotti e Servizi."},
    };
    // Before each control, hovering panDitta's corner must give an empty status. This proves that
    // each hint comes from its own control and is not left over from the previous one.
    for (const auto &h : hints) {
        QWidget *control = Named<QWidget>(card, h.control);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(hover(Named<QWidget>(card, "panDitta"), QPoint(3, 3)), "") << h.control;
        EXPECT_EQ(hover(control), QString::fromUtf8(h.hint)) << h.control;
    }

    // Every line's exemption box and article import, on every page, has the same hint.
    for (int line = 1; line <= InvoiceLineCount; ++line) {
        card->showPage((line - 1) / 5 + 1);
        const size_t i = size_t(line - 1);
        // The page's background, left of its heading.
        const QPoint background(150, 20);
        // The page background is hovered before each control, so each line's hint is shown fresh
        // rather than carried over from the line before.
        EXPECT_EQ(hover(card->grpPage[i / 5], background), "") << line;
        EXPECT_EQ(hover(card->chkEs[i]), "Contrassegna come articolo esente da IVA.") << line;
        EXPECT_EQ(hover(card->grpPage[i / 5], background), "") << line;
        EXPECT_EQ(hover(card->impMag[i]), "Importa i dati dell'articolo dal Tariffario Prodotti e Servizi.") << line;
    }

    // The card's panels and shapes go by their names, and each is background that clears a hint.
    card->showPage(1);
    // For each background, cmdSalva is hovered first to put a known hint up. The background must
    // then clear it to an empty status.
    for (const char *name :
         {"panContainer",   "panDitta",      "panCliente",   "panNumFattura",    "grpPage01",     "shpIndietro_A",
          "shpAvanti_A",    "titProdotti_A", "shpImporto01", "shpTotImponibile", "shpTotImposta", "shpTotIva",
          "shpTotEsente",   "shpTotFattura", "shpNuovo",     "Rectangle1",       "shpStampa",     "shpRecord",
          "shpNumerazione", "shpRiepiloghi", "shpEsci",      "shpInfo"}) {
        QWidget *background = Named<QWidget>(card, name);
        // A missing name fails here rather than hovering a null widget.
        ASSERT_NE(background, nullptr) << name;
        EXPECT_EQ(hover(Named<QWidget>(card, "cmdSalva")), "Salva o aggiorna la fattura proforma corrente.");
        EXPECT_EQ(hover(background, QPoint(3, 3)), "") << name;
    }
    // The status text stands on its strip.
    EXPECT_EQ(card->panInfo->parentWidget(), Named<QWidget>(card, "shpInfo"));
}

// A command whose output was never registered opens nothing, and says so in the log as a wiring
// fault instead of passing for done.
TEST_F(InvoiceCommands, AnOutputNeverRegisteredOpensNothingAndIsLoggedAsAWiringFault)
{
    // An empty opener is registered for the search output, so the search command has nothing to
    // open.
    RegisterInvoiceOutput(InvoiceOutputKind::Search, {});
    sp.clear();
    {
        // The fault expectation is scoped to the block, so only the click is allowed to log a
        // wiring fault.
        ExpectWiringFaults faults;
        click(card->cmdTrova);
    }
    // The outputs are registered again right after the click, so the checks below run with the
    // normal openers back in place.
    RegisterInvoiceOutputs();
    // The click made no recorded call of any kind, so no dialog or window was opened.
    EXPECT_TRUE(sp.calls.empty());
    const QList<QByteArray> lines = readBytes(sp.file(LogFileName)).split('\n');
    // Splitting on newlines leaves an empty piece after the final newline, so two pieces mean
    // exactly one log line.
    ASSERT_EQ(lines.size(), 2);
    // The search output is reported by its number, 0, together with the enum's name.
    EXPECT_TRUE(lines[0].endsWith("wiring fault: no opener registered for invoice output 0 (InvoiceOutputKind)"))
        << lines[0].toStdString();
}

} // namespace
