/*
 * Builds the invoices menu and, when it closes, sends the user on to the next window. Each command
 * writes a route tag into the hidden `lblMemory` and calls `close()`. `closeEvent` then reads that
 * tag and either shows the invoice card, opens the takings chart, or goes back to the launcher.
 * `showEvent` resets the tag to the start value and puts the current year in the year field, so a
 * close by the title bar or by Esci returns to the launcher. The year command fills `frmFatture`
 * with its archive file, year and caption before `closeEvent` shows it.
 */
#include "invoices/MenuFatture.h"
#include "common/ui/WindowHandle.h"

#include "common/Dates.h"
#include "common/Platform.h"
#include "common/Text.h"
#include "common/ui/CardPanel.h"
#include "common/ui/CommandPictures.h"
#include "common/ui/EditRules.h"
#include "common/ui/Look.h"
#include "common/ui/Widgets.h"
#include "common/ui/PlacedLabel.h"
#include "dialogs/Guida.h"
#include "dialogs/ReturnToLauncher.h"
#include "invoices/Fatture.h"
#include "invoices/InvoiceHelp.h"
#include "invoices/InvoiceOutputs.h"
#include "invoices/InvoiceRecord.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

// The shared handle through which other windows reach this menu.
WindowHandle<TfrmMenuFatture> frmMenuFatture;

namespace {

// The three route tags `lblMemory` can hold. `closeEvent` compares them with the trimmed label
// text, and any text other than the card or chart tag falls through to the launcher.
const QString StartTag = QStringLiteral("avvio");
const QString CardTag = QStringLiteral("fatture");
const QString ChartTag = QStringLiteral("statistiche_fat");

// Makes a named heading label in bold Verdana 12 and navy, placed by `PlaceLabel` in its parent's
// coordinates.
QLabel *heading(QWidget *parent, const char *name, const char *text, const QRect &place)
{
    auto *l = MakeNamed<QLabel>(parent, QString::fromLatin1(name));
    l->setText(QString::fromUtf8(text));
    l->setFont(Look::Verdana(12, true));
    l->setStyleSheet(QStringLiteral("color: %1;").arg(Look::Css(Look::Navy)));
    PlaceLabel(l, place);
    return l;
}

// Makes a named "Apri" button at a fixed rectangle of its parent.
QPushButton *openButton(QWidget *parent, const char *name, const QRect &place)
{
    auto *b = MakeNamed<QPushButton>(parent, QString::fromLatin1(name));
    b->setText(QStringLiteral("Apri"));
    b->setGeometry(place);
    return b;
}

} // namespace

// Builds the whole menu inside a 720 by 330 card panel, applies the year's edit rules, connects
// the four commands and opens maximised.
TfrmMenuFatture::TfrmMenuFatture(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMenuFatture"));
    setWindowTitle(QStringLiteral(" Tavoren - Emissione Fatture Proforma"));
    SetGradientBackground(this, Look::WindowTop, Qt::white);

    QFrame *panel = PlaceCardPanel(this, QSize(720, 330));
    auto *info = MakeNamed<QLabel>(panel, QStringLiteral("lblInformazioni"));
    info->setText(QString::fromUtf8("In questo ambiente è possibile emettere fatture proforma per i propri clienti e "
                                    "visualizzare grafici statistici degli incassi mensili."));
    info->setWordWrap(true);
    info->setFont(Look::Verdana(11));
    info->setGeometry(20, 16, 680, 48);

    // The archive block and the chart block, side by side.
    QFrame *archive = MakeRoundedPanel(panel, QStringLiteral("shpAnnoFatture"), Qt::white);
    archive->setGeometry(20, 80, 330, 170);
    heading(archive, "intAnnoFatture", "Archivio fatture proforma:", QRect(16, 12, 300, 24));
    heading(archive, "titAnnoFatture", "Anno:", QRect(16, 62, 70, 30));
    txtAnnoFatture = MakeNamed<QLineEdit>(archive, QStringLiteral("txtAnnoFatture"));
    txtAnnoFatture->setFont(Look::Verdana(14, true));
    txtAnnoFatture->setAlignment(Qt::AlignCenter);
    txtAnnoFatture->setGeometry(90, 58, 110, 36);
    btnApriFatture = openButton(archive, "btnApriFatture", QRect(90, 114, 110, 34));

    QFrame *chart = MakeRoundedPanel(panel, QStringLiteral("shpRiepStats"), Qt::white);
    chart->setGeometry(370, 80, 330, 170);
    heading(chart, "intAnnoRiepStats", "Grafici statistici incassi mensili:", QRect(16, 12, 300, 24));
    btnApriRiepStats = openButton(chart, "btnApriRiepStats", QRect(110, 114, 110, 34));

    imgGuida = MakeNamed<ClickLabel>(panel, QStringLiteral("imgGuida"));
    imgGuida->setGeometry(460, 268, 110, 40);
    DrawPictureOnFirstShow(imgGuida, [](QSize size) { return CommandPicture(QStringLiteral("Guida"), size); });
    imgEsci = MakeNamed<ClickLabel>(panel, QStringLiteral("imgEsci"));
    imgEsci->setGeometry(590, 268, 110, 40);
    DrawPictureOnFirstShow(imgEsci, [](QSize size) { return CommandPicture(QStringLiteral("Esci"), size); });

    // The route tag stays hidden and starts at the start tag, so closing before any command
    // returns to the launcher.
    lblMemory = MakeNamed<QLabel>(panel, QStringLiteral("lblMemory"));
    lblMemory->setText(StartTag);
    lblMemory->hide();

    // FormCreate: the year takes four digits typed; Enter goes to the archive's "Apri".
    ApplyFormatSettings();
    // Typing is limited to four digits; `btnApriFattureClick` still checks the text, because the
    // limit alone does not prove the result is a year.
    ApplyEditRules(txtAnnoFatture, {.maxLength = 4, .kind = EditRules::Kind::Digits});
    EnterMovesTo(txtAnnoFatture, btnApriFatture);
    // A focused button is pressed by Enter too, as on the other windows.
    MakeEnterButtons({btnApriFatture, btnApriRiepStats});

    connect(btnApriFatture, &QPushButton::clicked, this, &TfrmMenuFatture::btnApriFattureClick);
    connect(btnApriRiepStats, &QPushButton::clicked, this, &TfrmMenuFatture::btnApriRiepStatsClick);
    connect(imgGuida, &ClickLabel::clicked, this, &TfrmMenuFatture::imgGuidaClick);
    connect(imgEsci, &ClickLabel::clicked, this, &TfrmMenuFatture::imgEsciClick);
    setWindowState(Qt::WindowMaximized);
}

// Only shows that the program asks for reset the window. Spontaneous shows, such as the window
// system restoring a minimised window, keep the typed year and the tag. A programmatic show in
// 2025 puts "2025" in the field, resets the tag and focuses the year.
void TfrmMenuFatture::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (e->spontaneous())
        return;
    txtAnnoFatture->setText(Today().toString(QStringLiteral("yyyy")));
    lblMemory->setText(StartTag);
    txtAnnoFatture->setFocus();
}

void TfrmMenuFatture::btnApriFattureClick()
{
    // Four ASCII digits exactly, however the text arrived: the year names a file.
    const QString year = txtAnnoFatture->text();
    // On a bad year the warning is shown, focus returns to the field and the method stops before
    // touching the tag, so the menu stays open.
    if (!IsFourDigitYearText(year)) {
        ShowNotice(NoticeKind::Warning,
                   QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
        txtAnnoFatture->setFocus();
        return;
    }
    // The invoice card is set up before it is shown: for "2024" its file is `ProgramFile("2024" +
    // InvoiceArchiveExtension)`, and the year and caption follow the same text.
    frmFatture->lblFile->setText(ProgramFile(year + InvoiceArchiveExtension));
    frmFatture->lblAnno->setText(year);
    frmFatture->setWindowTitle(QStringLiteral(" Tavoren - Archivio fatture proforma anno ") + year);
    // The tag is set just before `close()`, so `closeEvent` sees it and shows the card.
    lblMemory->setText(CardTag);
    close();
}

void TfrmMenuFatture::btnApriRiepStatsClick()
{
    // The chart tag makes `closeEvent` open the chart output instead of the card.
    lblMemory->setText(ChartTag);
    close();
}

void TfrmMenuFatture::imgGuidaClick()
{
    // Help paragraphs are joined with a blank CRLF line between each pair.
    ShowHelp(this, InvoiceHelpTitle(), InvoiceHelpParagraphs().join(QStringLiteral("\r\n\r\n")));
}

// Esci leaves the tag as `showEvent` set it, so `closeEvent` returns to the launcher.
void TfrmMenuFatture::imgEsciClick() { close(); }

// The close is always accepted. Only the card and chart routes hide this window and keep it for
// later, while every other tag hands the window to `ReturnToLauncher`.
void TfrmMenuFatture::closeEvent(QCloseEvent *e)
{
    e->accept();
    const QString tag = TrimText(lblMemory->text());
    if (tag == CardTag) {
        // The card is shown before the menu hides, so a window stays visible throughout.
        frmFatture->show();
        hide();
    } else if (tag == ChartTag) {
        // The chart output gets this menu as its owner before the menu hides.
        OpenInvoiceOutput(InvoiceOutputKind::Chart, this);
        hide();
    } else {
        ReturnToLauncher(this);
    }
}
