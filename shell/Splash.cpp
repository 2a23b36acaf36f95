/*
 * Builds the fixed-size dialog that shows the maker's logo over a gradient background, a globe
 * icon and a web-address link that both open the maker's web address, and a close button. The logo
 * and globe pixmaps are made only on the first show, at the sizes their labels were given, and the
 * dialog is then centred over its parent. frmSplash is the handle through which the rest of the
 * program reaches the dialog.
 */
#include "shell/Splash.h"
#include "common/ui/WindowHandle.h"
#include "common/ui/Look.h"

#include "common/OpenURL.h"
#include "common/ui/Widgets.h"
#include "dialogs/SuitePictures.h"
#include "common/Maker.h"

#include <QPushButton>

WindowHandle<TfrmSplash> frmSplash;

TfrmSplash::TfrmSplash(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral(" Tavoren - ") + MakerName);
    MakeFixedWindow(this, 665, 470);
    SetGradientBackground(this, Look::SplashTop, Look::SplashBottom);

    imgLogo = MakeNamed<QLabel>(this, QStringLiteral("imgLogo"));
    imgLogo->setGeometry(20, 15, 625, 380);

    imgWeb = new ClickLabel(this, QStringLiteral("imgWeb"));
    imgWeb->setGeometry(20, 417, 36, 36);
    lnkWeb = new ClickLabel(this, QStringLiteral("lnkWeb"));
    lnkWeb->setText(MakerWebAddress);
    MakeTextLink(lnkWeb, {imgWeb});
    lnkWeb->adjustSize();
    // The link is centred vertically on y = 435, the middle of the 36-pixel globe placed at y =
    // 417 (417 + 18). This is why adjustSize must run first: the move needs the link's final
    // height.
    lnkWeb->move(64, 435 - lnkWeb->height() / 2);

    btnChiudi = MakeNamed<QPushButton>(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
    btnChiudi->setGeometry(525, 418, 120, 34);

    connect(lnkWeb, &ClickLabel::clicked, this, &TfrmSplash::lnkWebClick);
    connect(imgWeb, &ClickLabel::clicked, this, &TfrmSplash::lnkWebClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmSplash::btnChiudiClick);

    // Each pixmap is requested at its label's size (625×380 for the logo, 36×36 for the globe), so
    // the pictures fill their labels.
    DrawOnFirstShow(this, [this] {
        imgLogo->setPixmap(SuitePictures::MakerLogo(imgLogo->size()));
        imgWeb->setPixmap(SuitePictures::GlobeIcon(imgWeb->size()));
    });

    // Centring comes last, after the fixed size is set, so that it uses the dialog's final size.
    CenterWindow(this, parentWidget());
}

void TfrmSplash::lnkWebClick() { TMisc::Open(MakerWebAddress); }

void TfrmSplash::btnChiudiClick() { close(); }
