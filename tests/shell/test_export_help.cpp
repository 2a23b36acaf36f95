// Every export window's help as its opener shows it: the window that the card or view opens, and the
// title and the paragraphs of the help it shows, word for word.
#include "ShellFixture.h"

#include "animals/Cani.h"
#include "appointments/Scadenzario.h"
#include "certificates/Autorizzazione_Eutanasia.h"
#include "certificates/Certificato_Decesso.h"
#include "certificates/Certificato_Malattia.h"
#include "certificates/Certificato_Sanitario.h"
#include "certificates/Certificato_Vaccinazione.h"
#include "certificates/Consenso_Intervento.h"
#include "certificates/Consenso_Privacy.h"
#include "common/Platform.h"
#include "common/ui/ExcelExport.h"
#include "common/ui/Widgets.h"
#include "dialogs/Guida.h"
#include "invoices/Fatture.h"
#include "invoices/InvoiceOutputs.h"
#include "owners/Clienti.h"
#include "pricelist/Servizi.h"
#include "tests/support/DocumentLines.h"
#include "tests/support/ShownHelp.h"

#include <QLabel>
#include <QPlainTextEdit>

#include <algorithm>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The closing paragraphs of the exports whose help speaks of the export command.
const char *const OursHow =
    "Dopo che si è aperta la finestra con la griglia dei dati, è sufficiente fare clic sull'icona di Excel: il file "
    "viene creato immediatamente e, rispondendo sì alla domanda che segue, può essere aperto subito.";
const char *const OursSave =
    "Una volta aperto, il file può essere salvato in qualsiasi cartella e con il nome che si preferisce, per "
    "conservarlo o elaborarlo a piacere.";

// The closing paragraphs of the exports whose help names the Esporta archivio button.
const char *const ButtonHow =
    "Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic sull'icona di Excel. Questa "
    "operazione crea in tempo reale un file in formato XLS contenente le schede in archivio, che potrà essere aperto "
    "immediatamente rispondendo affermativamente al messaggio di domanda che appare.";
const char *const ButtonSave =
    "A questo punto è sufficiente salvare il file sul proprio disco fisso assegnandogli un nome qualsiasi.";

// The help shared by the three chronological views of the appointments.
const std::vector<const char *> ViewsHelp = {
    "L'elenco delle scadenze imminenti si apre con il pulsante OK della pagina iniziale dell'applicazione Scadenze e "
    "Appuntamenti. Il pulsante è attivo soltanto quando nell'archivio dell'anno in corso ci sono scadenze imminenti, "
    "segnalate anche dall'immagine rossa \"Ci sono scadenze\" e da un avviso sonoro.",
    "Una scadenza compare fra quelle imminenti a partire dal numero di giorni di preavviso indicato nella sua scheda "
    "e fino al giorno stesso della scadenza. Per questo l'elenco può mostrare anche scadenze ancora lontane, se per "
    "esse è stato chiesto un preavviso lungo.",
    "Sotto il calendario della pagina iniziale si trovano due pulsanti: Scadenze del giorno mostra tutte le voci "
    "della data selezionata sul calendario, Scadenze del mese tutte quelle del mese a cui la data appartiene. Per "
    "cambiare giorno o mese basta selezionare un'altra data prima di premere il pulsante.",
    "In ogni elenco le voci sono ordinate per data e per ora, dalla più vicina alla più lontana, qualunque sia "
    "l'ordine in cui sono state registrate in archivio. La colonna N. indica la posizione di ciascuna voce "
    "nell'ordine di registrazione.",
    "L'elenco visualizzato può essere esportato in un foglio di lavoro di Microsoft Excel con l'apposita icona: il "
    "file viene scritto nella cartella del programma e può essere aperto subito rispondendo di sì alla domanda che "
    "segue.",
};

// The invoice card's export, on the archive of the year the menu opened.
void openInvoiceExport()
{
    // The invoice card's lblFile is set to the program file for 2026 before the output opens, so
    // the export opens on that year's archive rather than on whatever the card last showed.
    frmFatture->lblFile->setText(ProgramFile(QStringLiteral("2026.fat")));
    // This is the invoice case's opener. It stands in place of a card command, as the other rows'
    // lambdas do.
    OpenInvoiceOutput(InvoiceOutputKind::Export, frmFatture.get());
}

// There is one row per export window. The title and paragraphs are what its help must show, word
// for word. Rows may share paragraph pointers: the three chronological views share the title and
// ViewsHelp.
struct ExportHelpCase {
    // This class name is compared twice: with the text of the first modal call the command makes,
    // and with the class name of each export window in the start-up table. A row whose name
    // matches neither fails both tests.
    const char *window; // the export window's class
    // This is a plain function pointer, so only capture-free lambdas or free functions such as
    // openInvoiceExport fit here.
    void (*open)();     // what the card's or view's command runs
    const char *title;
    std::vector<const char *> paragraphs;
};

// GoogleTest prints the parameter with this overload, so a failing instance names its window class
// instead of dumping the struct's bytes.
void PrintTo(const ExportHelpCase &c, std::ostream *os) { *os << c.window; }

// Each entry becomes one instance of ShowsItsTitleAndParagraphsWordForWord through ValuesIn. The
// whole array is also searched by EveryExportWindowOfTheStartupTableHasItsHelpCase, so a row for
// each start-up export window must stay here.
const ExportHelpCase ExportHelpCases[] = {
    {"TfrmExpClienti",
     [] { frmClienti->cmdEsportaClick(); },
     "Esportazione archivio proprietari in Microsoft Excel.",
     {"Il comando di esportazione trasferisce i dati anagrafici di tutti i proprietari registrati in archivio in "
      "un foglio di lavoro di Microsoft Excel, che può essere aperto con qualsiasi programma in grado di leggere "
      "i file in formato XLS.",
      OursHow, OursSave}},
    {"TfrmExpCani",
     [] { frmCani->cmdEsportaClick(); },
     "Esportazione archivio anagrafico animali in Microsoft Excel.",
     {"Il comando di esportazione trasferisce i dati anagrafici di tutti gli animali registrati in archivio in "
      "un foglio di lavoro di Microsoft Excel, che può essere aperto con qualsiasi programma in grado di leggere "
      "i file in formato XLS.",
      OursHow, OursSave}},
    {"TfrmExpScadenzario",
     [] { frmScadenzario->cmdEsportaClick(); },
     "Esportazione archivio Scadenze e appuntamenti in Microsoft Excel.",
     {"Il comando di esportazione trasferisce tutte le scadenze e gli appuntamenti di un anno solare in un "
      "foglio di lavoro di Microsoft Excel, che può essere aperto con qualsiasi programma in grado di leggere i "
      "file in formato XLS.",
      OursHow, OursSave}},
    {"TfrmExpImminenti", [] { frmScadenzario->btnOKClick(); }, "Visualizzazione scadenze e appuntamenti.", ViewsHelp},
    {"TfrmExpGiornaliere", [] { frmScadenzario->btnGiornoClick(); }, "Visualizzazione scadenze e appuntamenti.",
     ViewsHelp},
    {"TfrmExpMensili", [] { frmScadenzario->btnMeseClick(); }, "Visualizzazione scadenze e appuntamenti.", ViewsHelp},
    {"TfrmExpCertificati_Sanitari",
     [] { frmCertificato_Sanitario->cmdEsportaClick(); },
     "Esportazione archivio certificati sanitari in Microsoft Excel.",
     {"Il comando di esportazione trasferisce i dati dei certificati sanitari registrati in archivio in un "
      "foglio di lavoro di Microsoft Excel, che può essere aperto con qualsiasi programma in grado di leggere i "
      "file in formato XLS.",
      OursHow, OursSave}},
    {"TfrmExpCertificati_Vaccinazione",
     [] { frmCertificato_Vaccinazione->cmdEsportaClick(); },
     "Esportazione archivio certificati di vaccinazione in Microsoft Excel.",
     {"Il comando di esportazione trasferisce i dati dei certificati di vaccinazione registrati in archivio in "
      "un foglio di lavoro di Microsoft Excel, che può essere aperto con qualsiasi programma in grado di leggere "
      "i file in formato XLS.",
      OursHow, OursSave}},
    {"TfrmExpCertificati_Movimento",
     [] { frmConsenso_Privacy->cmdEsportaClick(); },
     "Esportazione archivio certificati di movimento in Microsoft Excel.",
     {"Il comando di esportazione trasferisce i dati dei certificati di movimento registrati in archivio in un "
      "foglio di lavoro di Microsoft Excel, che può essere aperto con qualsiasi programma in grado di leggere i "
      "file in formato XLS.",
      OursHow, OursSave}},
    {"TfrmExpCertificati_Malattia",
     [] { frmCertificato_Malattia->cmdEsportaClick(); },
     "Esportazione archivio certificati di malattia in Microsoft Excel.",
     {"Il comando di esportazione trasferisce i dati dei certificati di malattia registrati in archivio in un "
      "foglio di lavoro di Microsoft Excel, che può essere aperto con qualsiasi programma in grado di leggere i "
      "file in formato XLS.",
      OursHow, OursSave}},
    {"TfrmExpCertificati_Decesso",
     [] { frmCertificato_Decesso->cmdEsportaClick(); },
     "Esportazione archivio certificati di decesso in Microsoft Excel.",
     {"Il comando di esportazione trasferisce i dati dei certificati di decesso registrati in archivio in un "
      "foglio di lavoro di Microsoft Excel, che può essere aperto con qualsiasi programma in grado di leggere i "
      "file in formato XLS.",
      OursHow, OursSave}},
    {"TfrmExpAutorizzazioni_Eutanasia",
     [] { frmAutorizzazione_Eutanasia->cmdEsportaClick(); },
     "Esportazione archivio autorizzazioni all'eutanasia in Microsoft Excel.",
     {"Il comando di esportazione trasferisce i dati delle autorizzazioni all'eutanasia registrate in archivio "
      "in un foglio di lavoro di Microsoft Excel, che può essere aperto con qualsiasi programma in grado di "
      "leggere i file in formato XLS.",
      OursHow, OursSave}},
    {"TfrmExpConsensi_Interventi",
     [] { frmConsenso_Intervento->cmdEsportaClick(); },
     "Esportazione archivio consensi a interventi chirurgici in Microsoft Excel.",
     {"Il pulsante Esporta archivio consente di esportare i dati dei consensi a interventi chirurgici in un "
      "foglio di lavoro di Microsoft Excel, che potrà essere aperto con qualsiasi software in grado di gestire i "
      "file in formato XLS (ad esempio, con Open Office, Libre Office o Microsoft Office).",
      ButtonHow, ButtonSave}},
    {"TfrmExpServizi",
     [] { frmServizi->cmdEsportaClick(); },
     "Esportazione tariffario prodotti e servizi in Microsoft Excel.",
     {"Il pulsante Esporta archivio consente di esportare il tariffario dei prodotti e servizi in un foglio di "
      "lavoro di Microsoft Excel, che potrà essere aperto con qualsiasi software in grado di gestire i file in "
      "formato XLS (ad esempio, con Open Office, Libre Office o Microsoft Office).",
      ButtonHow, ButtonSave}},
    {"TfrmExpFatture",
     openInvoiceExport,
     "Esportazione archivio fatture proforma in Microsoft Excel.",
     {"Il pulsante Esporta archivio consente di esportare tutte le fatture proforma emesse in un anno solare in "
      "un foglio di lavoro di Microsoft Excel, che potrà essere aperto con qualsiasi software in grado di "
      "gestire i file in formato XLS (ad esempio, con Open Office, Libre Office o Microsoft Office).",
      ButtonHow, ButtonSave}},
};

// ShellWindows provides the shared start-up windows, the sp recorder and StartupWindowsOf. The
// parameter interface adds GetParam for the current case.
class ExportHelp : public ShellWindows, public ::testing::WithParamInterface<ExportHelpCase> {};

TEST_P(ExportHelp, ShowsItsTitleAndParagraphsWordForWord)
{
    const ExportHelpCase &c = GetParam();
    QWidget *exportWindow = nullptr;
    ShownHelp help;
    // The command opens the export window; its help command opens the help window over it.
    sp.onModal = [&](QWidget *w) {
        if (auto *e = qobject_cast<ExcelExportWindow *>(w)) {
            exportWindow = e;
            // A failing fatal assertion here returns only from the lambda. The click is then
            // skipped, help.shown stays false, and ASSERT_TRUE(help.shown) below fails as well.
            ASSERT_TRUE(WaitActive(e));
            QTest::mouseClick(e->cmdGuida, Qt::LeftButton);
        } else if (auto *g = qobject_cast<TfrmGuida *>(w)) {
            help.shown = true;
            // The parent is recorded so the test can tell the help opened from the export window
            // apart from a help opened from the card behind it.
            help.owner = g->parentWidget();
            help.title = g->lblTitolo->text();
            help.text = g->txtGuida->toPlainText();
        }
    };
    // The checks below read exportWindow and help after this call returns. They therefore rely on
    // both modal windows having been handled during it.
    c.open();
    // The handler captures locals by reference. Clearing it keeps a later modal window, in this
    // test or the next, from writing into a frame that is gone.
    sp.onModal = nullptr;

    ASSERT_NE(exportWindow, nullptr);
    // The front call is the export window's. The help window is a later modal call, so its class
    // never lands here.
    EXPECT_EQ(sp.callsOf("modal").front().text, c.window);
    ASSERT_TRUE(help.shown);
    // This fails when the help is owned by the card or the main window instead of the export
    // window.
    EXPECT_EQ(help.owner, exportWindow);
    EXPECT_EQ(help.title, QString::fromUtf8(c.title));
    QStringList expected;
    for (const char *p : c.paragraphs)
        expected << QString::fromUtf8(p);
    // The recorded text, split into paragraphs by ShownHelp, is compared with the row's list. The
    // label names the export window's class, so a mismatch says whose help differs.
    ExpectSameParagraphs(help.paragraphs(), expected, QStringLiteral("the help of ") + c.window);
}

// Each instance is named after its window's class, for example
// EveryExport/ExportHelp.ShowsItsTitleAndParagraphsWordForWord/TfrmExpFatture. This works because
// every class name here is made only of letters, digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(EveryExport, ExportHelp, ::testing::ValuesIn(ExportHelpCases),
                         [](const auto &info) { return std::string(info.param.window); });

// Every export window of the start-up table has its case above: a window added later, a new
// certificate type's export among them, fails here until its row says what its help shows.
TEST_F(ShellWindows, EveryExportWindowOfTheStartupTableHasItsHelpCase)
{
    // The assertion below keeps the test from passing with nothing checked if the start-up table
    // held no export window at all.
    const std::vector<ExcelExportWindow *> windows = StartupWindowsOf<ExcelExportWindow>();
    ASSERT_FALSE(windows.empty());
    for (ExcelExportWindow *w : windows) {
        const std::string name = w->metaObject()->className();
        // Comparing the row's const char* with a std::string compares contents, not pointers, so
        // each row matches by its class name's text.
        EXPECT_TRUE(std::any_of(std::begin(ExportHelpCases), std::end(ExportHelpCases),
                                [&](const ExportHelpCase &c) { return c.window == name; }))
            << name << " has no case";
    }
}

} // namespace
