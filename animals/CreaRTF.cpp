/*
 * Builds an RTF document from the animal card's named edits and writes it as one file, behind a
 * dialog that acts only when its hidden tag label holds the context tag. AnimalRtfText writes a
 * fixed header and a centred bold title underlined with 48 underscores, then one label-and-value
 * paragraph for each entry of Fields, in table order. WriteAnimalRtf converts that text to
 * Windows-1252 and passes it to ExportWholeFile, together with its confirmation and success
 * prompts. OpenAnimalRtf sets the window's source card and tag before the modal showing, and
 * btnStampaClick checks the tag, exports from source() and closes.
 */
#include "animals/CreaRTF.h"
#include "common/ui/WindowHandle.h"

#include "animals/AnimalPictures.h"
#include "common/Cp1252.h"
#include "common/Dates.h"
#include "common/Platform.h"
#include "common/Rtf.h"
#include "common/Text.h"
#include "common/ui/ActionPanel.h"
#include "common/ui/ControlText.h"
#include "common/ui/Widgets.h"

#include <QLabel>

WindowHandle<TfrmCreaRTF> frmCreaRTF;

namespace {

// The size given to ActionDialog in the constructor.
constexpr int WindowWidth = 377;
constexpr int WindowHeight = 292;

// OpenAnimalRtf writes this tag into lblMemory, and btnStampaClick requires it there, compared
// after trimming.
const QString ContextTag = QStringLiteral("cani");

// The card's edits in the order they are written, with the label written before each value.
struct DocumentField {
    const char *edit;
    const char *label;
};

// The document follows this order exactly. Each edit name must match a control's object name on
// the card, and the last entry is the one that gets the trailing bold switch.
const DocumentField Fields[] = {
    {"txtNome", "Nome:"},
    {"txtSesso", "Sesso:"},
    {"txtDataNasc", "Data nascita:"},
    {"txtGruppo", "Specie:"},
    {"txtRazza", "Razza:"},
    {"txtMantello", "Colore mantello:"},
    {"txtPelo", "Tipologia pelo:"},
    {"txtSegni", "Segni particolari:"},
    {"txtAltezza", "Altezza:"},
    {"txtLunghezza", "Lunghezza:"},
    {"txtTaglia", "Taglia:"},
    {"txtPeso", "Peso:"},
    {"txtSterilizzato", "Sterilizzato:"},
    {"txtLibretto", "Libretto sanitario:"},
    {"txtMedico", "Medico veterinario:"},
    {"txtROI", "Numero ROI:"},
    {"txtMicrochip", "Codice microchip:"},
    {"txtDataApp", "Data applicazione:"},
    {"txtLocalizzazione", "Localizzazione microchip:"},
    {"txtTatuaggio", "Tatuaggio:"},
    {"txtPedigree", "Pedigree:"},
    {"txtAggressivo", "Comportamento verso persone o altri animali:"},
    {"txtGuinzaglio", "Comportamento al guinzaglio:"},
    {"txtGiochi", "Giochi preferiti:"},
    {"txtProprietario", "Proprietario attuale:"},
    {"txtRecapito", "Telefono preferenziale:"},
    {"txtCodFisc", "Codice fiscale:"},
    {"txtComuneRes", "Comune di residenza:"},
    {"txtInizioProp", "Data inizio possesso:"},
    {"txtAllevatore", "Allevatore:"},
    {"txtPassaggi", "Passaggi di possesso:"},
    {"txtPadre", "Padre:"},
    {"txtNonniPat", "Nonni paterni:"},
    {"txtBisnonniPat", "Bisnonni paterni:"},
    {"txtTrisnonniPat", "Trisnonni paterni:"},
    {"txtMadre", "Madre:"},
    {"txtNonniMat", "Nonni materni:"},
    {"txtBisnonniMat", "Bisnonni materni:"},
    {"txtTrisnonniMat", "Trisnonni materni:"},
    {"txtCampionatiIta", "Campionati italiani:"},
    {"txtCampionatiInt", "Campionati internazionali:"},
    {"txtTitoli", "Titoli e brevetti vari:"},
    {"txtAccompagnatori", "Accompagnatori:"},
    {"txtIscrizioni", "Iscrizioni a club:"},
    {"txtVaccinazioni", "Vaccinazioni:"},
    {"txtSverminazioni", "Sverminazioni:"},
    {"txtTrattamenti", "Trattamenti antiparassitari:"},
    {"txtAccertamenti", "Accertamenti diagnostici:"},
    {"txtMalattie", "Malattie pregresse:"},
    {"txtInterventi", "Interventi chirurgici:"},
    {"txtProfilassi", "Profilassi in corso:"},
    {"txtDifetti", "Difetti fisici:"},
    {"txtAlimentazione", "Alimentazione:"},
    {"txtNote", "Note:"},
};

} // namespace

QString AnimalRtfFileName() { return QStringLiteral("Scheda_Animale.rtf"); }

QString AnimalRtfText(const QWidget *card)
{
    RtfWriter rtf;
    // The header declares code page 1252, which matches the ToCp1252 conversion in WriteAnimalRtf.
    // Changing one without the other would misencode accented values. Both fonts f0 and f1 are
    // Verdana.
    rtf.fixed(
        R"rtf({\rtf1\ansi\ansicpg1252\deff0\deflang1040{\fonttbl{\f0\fnil\fcharset0 Verdana;}{\f1\fnil Verdana;}})rtf");
    rtf.fixed(R"rtf({\colortbl ;\red0\green0\blue0;})rtf");
    // RTF sizes are in half points: \fs24 makes the bold centred title 12 pt, and \fs16 then drops
    // to 8 pt in font f1.
    rtf.fixed(R"rtf(\viewkind4\uc1\pard\qc\cf1\b\f0\fs24 SCHEDA ANAGRAFICA ANIMALE\f1\fs16)rtf");
    // A 12 pt rule of 48 underscores under the title, followed by an empty paragraph.
    rtf.paragraph(R"rtf(\fs24 )rtf").repeat(u'_', 48);
    rtf.paragraph();

    // With the 54 entries, last is 53, and only that index gets the extra \b after its value.
    const qsizetype last = std::size(Fields) - 1;
    for (qsizetype i = 0; i <= last; ++i) {
        const DocumentField &f = Fields[i];
        // The first paragraph also starts the left-aligned body at 10 points.
        rtf.fixed(i == 0 ? R"rtf(\par \pard\f0\fs20 )rtf" : R"rtf(\par \b )rtf");
        rtf.fixed(f.label);
        // \b0 ends the bold label; the separating space is written in f1, then the value returns
        // to f0.
        rtf.fixed(R"rtf(\b0\f1  \f0 )rtf");
        rtf.value(NamedControlText(card, QString::fromLatin1(f.edit)));
        if (i == last)
            rtf.fixed(R"rtf(\b)rtf");
        rtf.paragraph();
    }
    // The closing brace ends the group that the header opened with {\rtf1.
    rtf.paragraph(R"rtf(})rtf");
    return rtf.text();
}

// The card is read only when ExportWholeFile calls the lambda, not when this function is entered,
// so the card must outlive the call.
WholeFileExportResult WriteAnimalRtf(const QWidget *card)
{
    return ExportWholeFile(
        AnimalRtfFileName(), [card] { return ToCp1252(AnimalRtfText(card)); },
        QString::fromUtf8("Questa procedura esporterà la scheda corrente in un documento in formato RTF.\r\n\r\n"
                          "Si conferma la creazione del file?"),
        QString::fromUtf8("Il file RTF è stato creato con successo.\r\n\r\nSi vuole aprire il documento?"),
        RtfExportMessage());
}

TfrmCreaRTF::TfrmCreaRTF(QWidget *parent)
    : ActionDialog(
          parent, QStringLiteral("frmCreaRTF"), QStringLiteral(" Esporta scheda corrente in RTF"),
          QSize(WindowWidth, WindowHeight),
          {
              .headingPicture = &AnimalPictures::RtfHeading,
              .heading = QStringLiteral("Esporta scheda in formato RTF"),
              .explanation = QString::fromUtf8("Fare clic sul pulsante in calce per esportare la scheda in un "
                                               "documento RTF."),
              .actionPicture = &AnimalPictures::EditDocument,
              .actionText = QString::fromUtf8("Il testo del documento potrà quindi essere personalizzato prima di "
                                              "procedere alla stampa su carta."),
              .actionButton = QStringLiteral("Esporta e stampa"),
          })
{
    // The hidden label carries the context tag from OpenAnimalRtf to btnStampaClick. Plain text
    // keeps the tag literal, so the comparison sees exactly what was set.
    lblMemory = MakeNamed<QLabel>(this, QStringLiteral("lblMemory"));
    lblMemory->setTextFormat(Qt::PlainText);
    lblMemory->hide();
}

void TfrmCreaRTF::btnStampaClick()
{
    // Any other tag: the command does nothing and the window stays open.
    if (TrimText(lblMemory->text()) != ContextTag)
        return;
    WriteAnimalRtf(source());
    // The window closes whatever the user answered and whether or not the writing failed.
    accept();
}

void OpenAnimalRtf(QWidget *card)
{
    // The source and the tag are set before the window is shown; without the tag, the export
    // button does nothing.
    OpenModal<TfrmCreaRTF>(card, [card](TfrmCreaRTF &w) {
        w.setSource(card);
        w.lblMemory->setText(ContextTag);
    });
}
