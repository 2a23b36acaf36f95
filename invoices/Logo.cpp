/*
 * Dialog in which the user sets the logo printed on invoices. On each programmatic show it
 * recentres itself and loads the saved logo, falling back to the drawn default. Browsing for a
 * file, the eraser and the caduceus each replace the choice through setLogo. setLogo keeps the
 * full picture in logo_ and a fitted copy in the preview. Applica writes logo_ as a bitmap into
 * the program folder and closes only when the write succeeds. Annulla closes without writing, and
 * the window is reached through frmLogo and OpenLogoDialog.
 */
#include "invoices/Logo.h"
#include "common/ui/WindowHandle.h"
#include "common/Files.h"
#include "common/Guard.h"
#include "common/ui/PictureFiles.h"
#include "common/Platform.h"
#include "common/ui/Look.h"
#include "common/ui/Widgets.h"
#include "dialogs/DialogPictures.h"
#include "invoices/InvoiceLogo.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>

WindowHandle<TfrmLogo> frmLogo;

namespace {

// Matches the 297 x 184 pixels that the instruction asks for.
const QSize PreviewSize(297, 184);

const QString Title = QStringLiteral("Logo della Ditta emittente");
const QString Instruction =
    QStringLiteral("Caricare il logo della Ditta emittente come immagine Jpeg o Bitmap di 297 x 184 pixel.");
const QString LogoNotLoaded = QString::fromUtf8(
    "Attenzione: il file selezionato non contiene un'immagine leggibile in formato Jpeg o Bitmap.\n\r\n\r"
    "Il logo non è stato modificato.");
const QString LogoNotWritten =
    QString::fromUtf8("Attenzione: non è stato possibile salvare il logo nel file Logo.bmp.\n\r\n\r"
                      "Il logo salvato in precedenza non è stato modificato.");

// The heading: a small caduceus, the title and the instruction.
QPixmap Heading(QSize size)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The label is 62 pixels high, so here the icon is 52 × 52.
    const int icon = std::min(size.height(), 52);
    p.drawPixmap(0, 0, CaduceusPicture(QSize(icon, icon)));
    const QRectF text(icon + 8, 0, size.width() - icon - 8, size.height());
    QFont title = Look::Verdana();
    title.setPixelSize(14);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Look::Navy);
    QRectF used;
    // used receives the box the title took up, so the instruction starts 4 pixels below it however
    // the title wraps.
    p.drawText(text, Qt::AlignLeft | Qt::AlignTop, Title, &used);
    QFont body = Look::Verdana();
    body.setPixelSize(11);
    p.setFont(body);
    p.setPen(Qt::black);
    p.drawText(text.adjusted(0, used.height() + 4, 0, 0), Qt::TextWordWrap, Instruction);
    return pm;
}

// The picture as the preview shows it: a larger one shrunk to fit, keeping its proportions; a
// smaller one at its own size, centred.
QPixmap Preview(const QImage &picture)
{
    // Worked example: 594 × 368 becomes 297 × 184, 600 × 184 becomes about 297 × 91, and 100 × 100
    // keeps its size.
    const QImage fitted = picture.width() > PreviewSize.width() || picture.height() > PreviewSize.height()
                              ? picture.scaled(PreviewSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                              : picture;
    return QPixmap::fromImage(fitted);
}

} // namespace

TfrmLogo::TfrmLogo(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLogo"));
    setWindowTitle(QStringLiteral(" Impostazione logo"));
    MakeFixedWindow(this, 337, 370);
    SetGradientBackground(this, Qt::white, Look::Pale);

    imgTitolo = MakeNamed<QLabel>(this, QStringLiteral("imgTitolo"));
    imgTitolo->setGeometry(20, 8, 297, 62);
    imgTitolo->setAccessibleDescription(Title + QStringLiteral("\n") + Instruction);

    // The preview on white inside a thin frame, so that a blank logo shows as blank.
    auto *frame = MakeNamed<QFrame>(this, QStringLiteral("shpLogo"));
    // The frame is one pixel larger than the preview on each side, so its border surrounds the
    // picture without covering it.
    frame->setGeometry(19, 77, PreviewSize.width() + 2, PreviewSize.height() + 2);
    frame->setStyleSheet(
        QStringLiteral("#shpLogo { background: white; border: 1px solid %1; }").arg(Look::Css(Look::Sky)));
    imgLogo = MakeNamed<QLabel>(this, QStringLiteral("imgLogo"));
    imgLogo->setGeometry(20, 78, PreviewSize.width(), PreviewSize.height());
    imgLogo->setAlignment(Qt::AlignCenter);
    // Hidden labels that receive the default logo and the blank logo at first show.
    imgTemp = MakeNamed<QLabel>(this, QStringLiteral("imgTemp"));
    imgTemp->hide();
    imgBianco = MakeNamed<QLabel>(this, QStringLiteral("imgBianco"));
    imgBianco->hide();

    btnSfoglia = MakeNamed<QPushButton>(this, QStringLiteral("btnSfoglia"), QStringLiteral("Sfoglia..."));
    btnSfoglia->setGeometry(20, 272, 110, 30);
    btnCancLogo = MakeNamed<ClickLabel>(this, QStringLiteral("btnCancLogo"));
    btnCancLogo->setGeometry(249, 272, 30, 30);
    btnCancLogo->setCursor(Qt::PointingHandCursor);
    imgEuro = MakeNamed<ClickLabel>(this, QStringLiteral("imgEuro"));
    imgEuro->setGeometry(287, 272, 30, 30);
    imgEuro->setCursor(Qt::PointingHandCursor);

    btnAnnulla = MakeNamed<QPushButton>(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    btnAnnulla->setGeometry(87, 324, 110, 34);
    btnApplica = MakeNamed<QPushButton>(this, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"));
    btnApplica->setGeometry(207, 324, 110, 34);
    MakeEnterButtons({btnSfoglia, btnAnnulla, btnApplica});

    // These pixmaps are drawn at first show, using the sizes the labels were given above.
    DrawOnFirstShow(this, [this] {
        imgTitolo->setPixmap(Heading(imgTitolo->size()));
        btnCancLogo->setPixmap(DialogPictures::Eraser(btnCancLogo->size()));
        imgEuro->setPixmap(CaduceusPicture(imgEuro->size()));
        imgTemp->setPixmap(QPixmap::fromImage(DefaultInvoiceLogo()));
        imgBianco->setPixmap(QPixmap::fromImage(BlankInvoiceLogo()));
    });

    connect(btnSfoglia, &QPushButton::clicked, this, &TfrmLogo::btnSfogliaClick);
    connect(btnCancLogo, &ClickLabel::clicked, this, &TfrmLogo::btnCancLogoClick);
    connect(imgEuro, &ClickLabel::clicked, this, &TfrmLogo::imgEuroClick);
    connect(btnApplica, &QPushButton::clicked, this, &TfrmLogo::btnApplicaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmLogo::btnAnnullaClick);
}

void TfrmLogo::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Only a show made by the program reloads the logo, so a choice not yet applied is dropped
    // when the dialog is shown again. A window-system show leaves it as it is.
    if (e->spontaneous())
        return;
    CenterWindow(this, parentWidget());
    setLogo(LoadInvoiceLogo());
}

void TfrmLogo::setLogo(const QImage &picture)
{
    // logo_ keeps the picture at its own size; only the preview is shrunk, so Applica saves the
    // original.
    logo_ = picture;
    imgLogo->setPixmap(Preview(picture));
}

void TfrmLogo::btnSfogliaClick()
{
    // Cancelled or unreadable: the preview keeps what it showed, so the user's logo is not
    // swapped for the default.
    const QImage picture =
        ChoosePicture(this, QStringLiteral("Selezionare il logo della Ditta in formato Jpeg o Bitmap."),
                      QStringLiteral("Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)"), LogoNotLoaded);
    if (picture.isNull())
        return;
    setLogo(picture);
}

// The 2 × 2 white picture becomes the logo that Applica would save.
void TfrmLogo::btnCancLogoClick() { setLogo(BlankInvoiceLogo()); }

void TfrmLogo::imgEuroClick() { setLogo(DefaultInvoiceLogo()); }

void TfrmLogo::btnApplicaClick()
{
    // Written whole or not at all; after a failure the dialog stays open with its picture.
    const bool written = RunGuarded(
        [&] {
            // The picture is always encoded as a bitmap, even when a JPEG was chosen.
            SaveFileWhole(ResolveInFolder(ProgramFolder(), QString::fromLatin1(InvoiceLogoFileName)),
                          EncodePicture(logo_, "bmp"));
        },
        [] { ShowNotice(NoticeKind::Error, LogoNotWritten); });
    if (written)
        accept();
}

// Closes without writing, so the file on disk is not changed.
void TfrmLogo::btnAnnullaClick() { reject(); }

void OpenLogoDialog(QWidget *card) { OpenModal<TfrmLogo>(card); }
