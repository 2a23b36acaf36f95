/*
 * Shows a help topic with a title and read-only text, plus a link to the PDF guide. ShowHelp puts
 * title and text into a modal instance; the heading and PDF pictures are drawn on first show, once
 * the labels have their final sizes, and both the icon and the link text open Guida.pdf from the
 * program folder.
 */
#include "dialogs/Guida.h"
#include "common/ui/WindowHandle.h"
#include "common/ui/Look.h"

#include "common/OpenURL.h"
#include "common/Platform.h"
#include "common/ui/Widgets.h"
#include "common/ui/PlacedLabel.h"
#include "dialogs/SuitePictures.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include <memory>

WindowHandle<TfrmGuida> frmGuida;

TfrmGuida::TfrmGuida(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmGuida"));
    setWindowTitle(QStringLiteral(" Guida all'utilizzo del software"));
    MakeFixedWindow(this, 670, 572);
    SetGradientBackground(this, Qt::white, Look::HelpBottom);

    imgLogo = MakeNamed<QLabel>(this, QStringLiteral("imgLogo"));
    imgLogo->setGeometry(22, 10, 625, 70);

    lblTitolo = MakeNamed<QLabel>(this, QStringLiteral("lblTitolo"), QStringLiteral("Argomento della guida."));
    PlaceLabel(lblTitolo, QRect(22, 88, 625, 28));
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPixelSize(16);
    titleFont.setBold(true);
    lblTitolo->setFont(titleFont);
    QPalette titlePalette = lblTitolo->palette();
    titlePalette.setColor(QPalette::WindowText, Look::HelpTopic);
    lblTitolo->setPalette(titlePalette);

    txtGuida = MakeNamed<QPlainTextEdit>(this, QStringLiteral("txtGuida"));
    txtGuida->setGeometry(22, 122, 625, 350);
    txtGuida->setReadOnly(true);
    // Wrapping at the widget's width keeps long help paragraphs inside the visible area without
    // horizontal scrolling.
    txtGuida->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QFont textFont = Look::Verdana();
    textFont.setPixelSize(12);
    textFont.setBold(true);
    txtGuida->setFont(textFont);

    imgPDF = new ClickLabel(this, QStringLiteral("imgPDF"));
    imgPDF->setGeometry(22, 484, 36, 36);
    lnkWeb = new ClickLabel(this, QStringLiteral("lnkWeb"));
    lnkWeb->setText(QStringLiteral("Visualizza guida in formato PDF"));
    MakeTextLink(lnkWeb, {imgPDF});
    lnkWeb->adjustSize();
    // Centres the link vertically on y 502, the middle of the 36-pixel icon placed from 484 to
    // 520.
    lnkWeb->move(66, 502 - lnkWeb->height() / 2);

    btnChiudi = MakeNamed<QPushButton>(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
    btnChiudi->setGeometry(527, 524, 120, 34);

    connect(lnkWeb, &ClickLabel::clicked, this, &TfrmGuida::lnkWebClick);
    connect(imgPDF, &ClickLabel::clicked, this, &TfrmGuida::lnkWebClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmGuida::btnChiudiClick);

    // The pictures are painted at the labels' sizes, so they wait for the first show rather than
    // being drawn here.
    DrawOnFirstShow(this, [this] {
        imgLogo->setPixmap(SuitePictures::HelpHeading(imgLogo->size()));
        imgPDF->setPixmap(SuitePictures::PdfIcon(imgPDF->size()));
    });

    CenterWindow(this);
}

void TfrmGuida::lnkWebClick() { TMisc::Open("\"" + ProgramFolder() + "Guida.pdf\""); }

void TfrmGuida::btnChiudiClick() { close(); }

void ShowHelp(QWidget *owner, const QString &title, const QString &text)
{
    // The lambda fills the new dialog with the topic; title and text are taken by reference from
    // the caller.
    OpenModal<TfrmGuida>(owner, [&](TfrmGuida &help) {
        help.lblTitolo->setText(title);
        help.txtGuida->setPlainText(text);
    });
}
