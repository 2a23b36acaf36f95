/*
 * A dialog that edits six free texts the invoice card keeps in hidden labels. OpenExtraInfo tags
 * the dialog with InvoiceTag and copies the card's labels, trimmed, into the six edits. Applica
 * first checks that the texts can be stored, then ExtraInfoHandBack copies them back, trimmed, and
 * the dialog is accepted; Annulla rejects and writes nothing. The ExtraTexts table of member
 * pointers pairs each edit with its label, so every copy in either direction walks the same list.
 */
#include "invoices/DatiVeicolo.h"
#include "common/ui/WindowHandle.h"
#include "common/Dates.h"
#include "common/Text.h"
#include "common/ui/CardPanel.h"
#include "common/ui/FieldTable.h"
#include "common/ui/Look.h"
#include "common/ui/StoredTexts.h"
#include "common/ui/Widgets.h"
#include "dialogs/SuitePictures.h"
#include "invoices/Fatture.h"
#include "invoices/InvoiceRecord.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

WindowHandle<TfrmDatiVeicolo> frmDatiVeicolo;

namespace {

const QString InvoiceTag = QStringLiteral("fatture");

// Each edit of the dialog and the card's hidden label it stands for, in the order of the record.
struct ExtraText {
    // A pointer to a member, applied with .* or ->* to whichever dialog or card instance is at
    // hand.
    QLineEdit *TfrmDatiVeicolo::*edit;
    QLabel *TfrmFatture::*label;
};
// Adding a text takes one row here, its edit in MakeFields and its label on the card; the loops in
// btnApplicaClick, ExtraInfoHandBack and OpenExtraInfo then pick it up.
const ExtraText ExtraTexts[] = {
    {&TfrmDatiVeicolo::txtVeicolo, &TfrmFatture::memVeicolo},
    {&TfrmDatiVeicolo::txtMarca, &TfrmFatture::memMarca},
    {&TfrmDatiVeicolo::txtColore, &TfrmFatture::memColore},
    {&TfrmDatiVeicolo::txtImmatricolazione, &TfrmFatture::memImmatricolazione},
    {&TfrmDatiVeicolo::txtAlimentazione, &TfrmFatture::memAlimentazione},
    {&TfrmDatiVeicolo::txtTarga, &TfrmFatture::memTarga},
};

// Rows are 41 pixels apart and each edit sits 18 below its row's caption: row 2 puts its edit at 2
// × 41 + 18 = 100 inside the panel.
const FieldGrid Grid{.rowPitch = 41, .captionTop = 0, .editTop = 18, .editHeight = 22, .editFont = Look::Verdana(9)};

} // namespace

TfrmDatiVeicolo::TfrmDatiVeicolo(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDatiVeicolo"));
    ApplyFormatSettings();
    setWindowTitle(QStringLiteral(" Altre informazioni"));
    MakeFixedWindow(this, 560, 334);
    SetGradientBackground(this, Look::Pale, Qt::white);

    imgFoto = MakeNamed<QLabel>(this, QStringLiteral("imgFoto"));
    imgFoto->setGeometry(10, 10, 160, 139);
    // Drawn at the first showing, when the label has its final size, so ApplicationPhoto gets 160
    // × 139.
    DrawOnFirstShow(this, [this] {
        imgFoto->setPixmap(SuitePictures::ApplicationPhoto(SuitePictures::Application::Invoices, imgFoto->size()));
    });
    lblIstruzioni = MakeNamed<QLabel>(
        this, QStringLiteral("lblIstruzioni"),
        QStringLiteral("Inserire i dati, fare clic su Applica e chiudi e poi sul pulsante Salva per salvare le "
                       "modifiche."));
    lblIstruzioni->setGeometry(186, 40, 364, 60);
    lblIstruzioni->setWordWrap(true);
    lblIstruzioni->setFont(Look::Verdana(10));

    // Two columns of three rows; Enter walks them in the order of the record.
    QFrame *panel = MakeRoundedPanel(this, QStringLiteral("shpDati"), Qt::white);
    // Three rows at a 41-pixel pitch plus 6: the panel is 129 pixels high.
    panel->setGeometry(10, 156, 540, 3 * Grid.rowPitch + 6);
    // The right column starts at 274 = 8 + 258 + 8, one gap after the left column's width.
    const int left = 8, right = 274, width = 258;
    MakeFields(Grid,
               {{panel,
                 {
                     {&txtVeicolo, "Veicolo", "Animale:", left, 0, width},
                     {&txtMarca, "Marca", "Sconti applicati:", right, 0, width},
                     {&txtColore, "Colore", "Totale terapia:", left, 1, width},
                     {&txtImmatricolazione, "Immatricolazione", "Rateazione:", right, 1, width},
                     {&txtAlimentazione, "Alimentazione", "Stato pagamenti:", left, 2, width},
                     {&txtTarga, "Targa", "Interessi di mora:", right, 2, width},
                 }}},
               &InvoiceRecordLayout());

    btnAnnulla = MakeNamed<QPushButton>(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    btnAnnulla->setGeometry(318, 292, 110, 32);
    btnApplica = MakeNamed<QPushButton>(this, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"));
    btnApplica->setGeometry(438, 292, 112, 32);
    MakeEnterButtons({btnAnnulla, btnApplica});

    // The hidden label holds the context tag; ExtraInfoHandBack writes to the card only when it
    // reads "fatture" after trimming.
    lblMemory = MakeNamed<QLabel>(this, QStringLiteral("lblMemory"));
    lblMemory->hide();

    connect(btnApplica, &QPushButton::clicked, this, &TfrmDatiVeicolo::btnApplicaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmDatiVeicolo::btnAnnullaClick);
}

void TfrmDatiVeicolo::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // A spontaneous show comes from the window system, such as a restore; only a showing the
    // program asks for centres the dialog and puts the focus on the first edit.
    if (e->spontaneous())
        return;
    CenterWindow(this, parentWidget());
    txtVeicolo->setFocus(Qt::OtherFocusReason);
}

void TfrmDatiVeicolo::btnApplicaClick()
{
    // The card will store these texts: one it could not keep as shown is corrected here.
    QList<QWidget *> edits;
    for (const ExtraText &t : ExtraTexts)
        edits.append(this->*t.edit);
    // If any text fails the check, the dialog stays open and nothing reaches the card.
    if (!TextsStorable(edits))
        return;
    // The texts are handed back before accept(), because the dialog is destroyed once it closes.
    ExtraInfoHandBack(*this);
    accept();
}

void TfrmDatiVeicolo::btnAnnullaClick() { reject(); }

void ExtraInfoHandBack(const TfrmDatiVeicolo &dialog)
{
    // With another tag, or with no card window, the card's labels are left untouched.
    if (TrimText(dialog.lblMemory->text()) != InvoiceTag || !frmFatture.exists())
        return;
    for (const ExtraText &t : ExtraTexts)
        (frmFatture.get()->*t.label)->setText(TrimText((dialog.*t.edit)->text()));
}

void OpenExtraInfo(TfrmFatture *card)
{
    // The card is captured by pointer; it owns the dialog, so it outlives it.
    OpenModal<TfrmDatiVeicolo>(card, [card](TfrmDatiVeicolo &dialog) {
        dialog.lblMemory->setText(InvoiceTag);
        for (const ExtraText &t : ExtraTexts)
            (dialog.*t.edit)->setText(TrimText((card->*t.label)->text()));
    });
}
