/*
 * Shows one pixmap maximised, scaled to fit a centred panel; a click on the panel or the photo
 * accepts the dialog. setPicture stores the picture, fitToScreen sizes the panel from the screen
 * at each non-spontaneous show, and placePhoto re-centres and rescales at both of those and at
 * every resize.
 */
#include "animals/Zoom.h"
#include "common/ui/WindowHandle.h"

#include "animals/AnimalPictures.h"
#include "common/Dates.h"
#include "common/ui/Look.h"
#include "common/ui/Widgets.h"

#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>

WindowHandle<TfrmZoom> frmZoom;

TfrmZoom::TfrmZoom(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmZoom"));
    setWindowTitle(QStringLiteral(" Fai clic sulla foto per chiudere questa finestra"));
    ApplyFormatSettings();
    // A window of its own, so that it can open maximised.
    setWindowFlags(Qt::Window);
    setWindowState(Qt::WindowMaximized);
    SetGradientBackground(this, Look::WindowTop, Qt::white);

    panContainer = new ClickLabel(this, QStringLiteral("panContainer"));
    imgFoto = new ClickLabel(panContainer, QStringLiteral("imgFoto"));
    imgFoto->setAlignment(Qt::AlignCenter);
    connect(panContainer, &ClickLabel::clicked, this, &QDialog::accept);
    connect(imgFoto, &ClickLabel::clicked, this, &QDialog::accept);
}

QSize TfrmZoom::PhotoArea(QSize screen) { return QSize(screen.width() - 60, screen.height() - 90); }

void TfrmZoom::setPicture(const QPixmap &picture)
{
    picture_ = picture;
    placePhoto();
}

void TfrmZoom::fitToScreen(QSize screen)
{
    // PhotoArea gives zero or negative sizes on a screen under 60x90; expandedTo keeps the area at
    // least 1x1. On a 1920x1080 screen the area is 1860x990.
    const QSize area = PhotoArea(screen).expandedTo(QSize(1, 1));
    panContainer->resize(area);
    // The photo fills the whole panel, so the scaled picture can use all of the area.
    imgFoto->setGeometry(QRect(QPoint(0, 0), area));
    placePhoto();
}

void TfrmZoom::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // A spontaneous show, such as a restore by the window system, keeps the current sizes.
    if (e->spontaneous())
        return;
    if (const QScreen *s = screen())
        fitToScreen(s->size());
}

void TfrmZoom::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    placePhoto();
}

void TfrmZoom::placePhoto()
{
    QRect r(QPoint(0, 0), panContainer->size());
    // The panel is centred on the dialog's own rectangle. When the panel is larger than the
    // window, its top-left corner goes negative.
    r.moveCenter(rect().center());
    panContainer->move(r.topLeft());
    if (picture_.isNull())
        imgFoto->clear();
    else
        imgFoto->setPixmap(picture_.scaled(imgFoto->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void OpenPhotoZoom(QWidget *card)
{
    const QPixmap picture = AnimalPictures::CardPhoto(card);
    // The picture is taken from the card before the window is built.
    OpenModal<TfrmZoom>(card, [&picture](TfrmZoom &w) { w.setPicture(picture); });
}
