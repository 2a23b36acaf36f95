/*
 * Builds the about dialog: a heading picture, an envelope icon and a label showing the maker's
 * e-mail address. Clicking either the icon or the label opens a prepared mail message. The two
 * pictures are drawn on first show, at their labels' sizes.
 */
#include "shell/Info.h"
#include "common/ui/WindowHandle.h"

#include "common/OpenURL.h"
#include "common/ui/Widgets.h"
#include "dialogs/SuitePictures.h"
#include "common/Maker.h"

#include <QPushButton>

WindowHandle<TfrmInfo> frmInfo;

TfrmInfo::TfrmInfo(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(QStringLiteral(" Informazioni su Tavoren"));
    MakeFixedWindow(this, 520, 300);
    SetGradientBackground(this, Qt::black, Qt::white);

    imgLogo = MakeNamed<QLabel>(this, QStringLiteral("imgLogo"));
    imgLogo->setGeometry(20, 20, 480, 110);

    imgEmail = new ClickLabel(this, QStringLiteral("imgEmail"));
    imgEmail->setGeometry(120, 176, 40, 30);
    lnkWeb = new ClickLabel(this, QStringLiteral("lnkWeb"));
    lnkWeb->setText(MakerEmail);
    MakeTextLink(lnkWeb, {imgEmail});
    lnkWeb->adjustSize();
    // Sized to its text, then centred on y 191, the envelope's middle (176 + 30 / 2).
    lnkWeb->move(170, 191 - lnkWeb->height() / 2);

    btnChiudi = MakeNamed<QPushButton>(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
    btnChiudi->setGeometry(380, 248, 120, 34);

    connect(lnkWeb, &ClickLabel::clicked, this, &TfrmInfo::lnkWebClick);
    connect(imgEmail, &ClickLabel::clicked, this, &TfrmInfo::lnkWebClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmInfo::btnChiudiClick);

    DrawOnFirstShow(this, [this] {
        imgLogo->setPixmap(SuitePictures::InfoHeading(imgLogo->size()));
        imgEmail->setPixmap(SuitePictures::EnvelopeIcon(imgEmail->size()));
    });

    CenterWindow(this);
}

// The whole mailto address is wrapped in double quotes before it is passed to TMisc::Open.
void TfrmInfo::lnkWebClick()
{
    // Subject and body go as they are, blanks included.
    TMisc::Open("\"mailto:" + MakerEmail +
                "?subject=Software Tavoren&body=Salve, desidererei avere le seguenti informazioni sul software in "
                "oggetto:\"");
}

void TfrmInfo::btnChiudiClick() { close(); }
