/*
 * Shows one button per certificate type, taken in order from the Buttons table, with two painted
 * pictures and Guida and Esci buttons. A press stores the type's menu tag in the hidden lblMemory
 * label and closes the window. closeEvent then passes that label's text to CertificateMenuRoute: a
 * tag with a card shows the card and hides the menu, and anything else returns to the launcher.
 * showEvent puts the launcher route back on each non-spontaneous show, so Esci, the window's own
 * close button or an earlier choice never carries over into the next visit.
 */
#include "certificates/MenuCertificati.h"
#include "common/ui/WindowHandle.h"

#include "certificates/Autorizzazione_Eutanasia.h"
#include "certificates/CertificateHelp.h"
#include "certificates/CertificatePictures.h"
#include "certificates/CertificateType.h"
#include "certificates/Certificato_Decesso.h"
#include "certificates/Certificato_Malattia.h"
#include "certificates/Certificato_Sanitario.h"
#include "certificates/Certificato_Vaccinazione.h"
#include "certificates/Consenso_Intervento.h"
#include "certificates/Consenso_Privacy.h"
#include "common/Dates.h"
#include "common/Text.h"
#include "common/ui/CardPanel.h"
#include "common/ui/CommandPictures.h"
#include "common/ui/Look.h"
#include "common/ui/Widgets.h"
#include "common/ui/PlacedLabel.h"
#include "dialogs/Guida.h"
#include "dialogs/ReturnToLauncher.h"

#include <QCloseEvent>
#include <QFrame>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>

WindowHandle<TfrmMenuCertificati> frmMenuCertificati;

namespace {

// The default route held in lblMemory. closeEvent goes back to the launcher only because
// CertificateMenuRoute finds no card for it; a type whose menuTag equalled this word would open
// that card instead.
const QString Launcher = QStringLiteral("avvio");

// The buttons in their order on the screen, one per certificate type, with the type of the card each
// shows (created on first use): the type's menu tag is the route the button writes.
struct MenuButton {
    // A pointer to a member: the constructor stores each created button through it
    // (this->*b.button), so the matching public field ends up pointing at that row's button.
    QPushButton *TfrmMenuCertificati::*button;
    // Also gives the name of the row's background frame: "sfo" plus this name without its first
    // three characters, so "btnCertificato_Sanitario" gives "sfoCertificato_Sanitario".
    const char *name;
    const char *caption;
    const CertificateType &(*type)();
    // Called only from CertificateMenuRoute, that is, when the menu closes with this row's route
    // and not when the menu is built.
    QWidget *(*card)();
};

// The last entry pairs the btnConsenso_Privacy button and the frmConsenso_Privacy card with
// MovementCertificateType, whose menuTag is "consenso_privacy", and gives it the caption
// "Certificato movimento".
const MenuButton Buttons[] = {
    {&TfrmMenuCertificati::btnCertificato_Sanitario, "btnCertificato_Sanitario", "Certificato sanitario",
     HealthCertificateType, [] { return static_cast<QWidget *>(frmCertificato_Sanitario.get()); }},
    {&TfrmMenuCertificati::btnCertificato_Vaccinazione, "btnCertificato_Vaccinazione", "Certificato vaccinazione",
     VaccinationCertificateType, [] { return static_cast<QWidget *>(frmCertificato_Vaccinazione.get()); }},
    {&TfrmMenuCertificati::btnCertificato_Malattia, "btnCertificato_Malattia", "Certificato malattia",
     SicknessCertificateType, [] { return static_cast<QWidget *>(frmCertificato_Malattia.get()); }},
    {&TfrmMenuCertificati::btnCertificato_Decesso, "btnCertificato_Decesso", "Certificato decesso",
     DeathCertificateType, [] { return static_cast<QWidget *>(frmCertificato_Decesso.get()); }},
    {&TfrmMenuCertificati::btnAutorizzazione_Eutanasia, "btnAutorizzazione_Eutanasia", "Autorizzazione eutanasia",
     EuthanasiaAuthorizationType, [] { return static_cast<QWidget *>(frmAutorizzazione_Eutanasia.get()); }},
    {&TfrmMenuCertificati::btnConsenso_Intervento, "btnConsenso_Intervento", "Consenso intervento", SurgeryConsentType,
     [] { return static_cast<QWidget *>(frmConsenso_Intervento.get()); }},
    {&TfrmMenuCertificati::btnConsenso_Privacy, "btnConsenso_Privacy", "Certificato movimento", MovementCertificateType,
     [] { return static_cast<QWidget *>(frmConsenso_Privacy.get()); }},
};

// Puts two square emblems at the ends of the strip, each as tall as the strip, and centres the
// heading between them at half that height. For the 700 x 64 strip the emblems sit at x 0 and 636,
// the text box runs from 64 to 636, and the font is 32 px.
QPixmap headingPicture(QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const int h = size.height();
    // The words between two emblems.
    p.drawPixmap(0, 0, EmblemPicture(QSize(h, h)));
    p.drawPixmap(size.width() - h, 0, EmblemPicture(QSize(h, h)));
    QFont f = Look::Verdana(-1, true);
    f.setPixelSize(h / 2);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(h, 0, size.width() - 2 * h, h), Qt::AlignCenter, QStringLiteral("CERTIFICATI E CONSENSI"));
    return pixmap;
}

QPixmap documentsPicture(QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal h = size.height();
    // Three sheets fanned out, the front one with a seal and lines of text.
    for (int i = 2; i >= 0; --i) {
        // Each sheet rotates about the picture's centre. save and restore make every pass start
        // from the untransformed painter; without them the rotations would add up.
        p.save();
        p.translate(w / 2, h / 2);
        p.rotate(-8.0 * i);
        // The sheet is 60% of the picture's width and 80% of its height, centred on the origin
        // that was moved to the middle.
        const QRectF sheet(-w * 0.3, -h * 0.4, w * 0.6, h * 0.8);
        p.setPen(QPen(Look::Navy, 2));
        p.setBrush(i == 0 ? QColor(Qt::white) : Look::Mist);
        p.drawRoundedRect(sheet, 6, 6);
        if (i == 0) {
            p.setPen(QPen(Look::Steel, 3));
            for (int line = 0; line < 7; ++line) {
                // Seven rules run from 12% to 60% of the sheet's height, 8% apart, each inset 16
                // px from both sides.
                const qreal y = sheet.top() + sheet.height() * (0.12 + 0.08 * line);
                p.drawLine(QPointF(sheet.left() + 16, y), QPointF(sheet.right() - 16, y));
            }
            // A square seal whose side is 34% of the sheet's width, set in 8% of that width from
            // the right and bottom edges (0.42 - 0.34). For the 380 x 400 picture the sheet is 228
            // px wide, so the seal is int(77.52) = 77 px.
            p.drawPixmap(QRectF(sheet.right() - sheet.width() * 0.42, sheet.bottom() - sheet.width() * 0.42,
                                sheet.width() * 0.34, sheet.width() * 0.34)
                             .toRect(),
                         EmblemPicture(QSize(int(sheet.width() * 0.34), int(sheet.width() * 0.34))));
        }
        p.restore();
    }
    return pixmap;
}

} // namespace

// Compares the trimmed route with each table entry's menuTag in table order, and the first match
// wins. A route that matches no tag gives nullptr, which the caller reads as "go back to the
// launcher".
QWidget *CertificateMenuRoute(const QString &route)
{
    const QString r = TrimText(route);
    for (const MenuButton &b : Buttons)
        if (r == b.type().menuTag)
            return b.card ? b.card() : nullptr;
    return nullptr;
}

TfrmMenuCertificati::TfrmMenuCertificati(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMenuCertificati"));
    setWindowTitle(QStringLiteral(" Tavoren - Certificati e Consensi"));
    SetGradientBackground(this, QColor(0x42, 0x7a, 0xa8), Qt::white);
    ApplyFormatSettings();

    // Every later geometry is in the coordinates of this fixed 1008 x 680 panel. The Esci button's
    // x position is derived from the 1008 width.
    QFrame *panel = PlaceCardPanel(this, QSize(1008, 680));
    RemoveStyledBackground(panel);
    icoTitolo = MakeDrawnPicture(panel, QStringLiteral("icoTitolo"), QRect(154, 16, 700, 64),
                                 [](QSize size) { return headingPicture(size); });
    lblIstruzioni = MakeNamed<QLabel>(panel, QStringLiteral("lblIstruzioni"));
    lblIstruzioni->setText(QStringLiteral("Premi il pulsante relativo al modello da compilare."));
    lblIstruzioni->setFont(Look::Verdana(12, true));
    lblIstruzioni->setStyleSheet(QStringLiteral("color: %1;").arg(Look::Css(Look::Navy)));
    lblIstruzioni->setAlignment(Qt::AlignCenter);
    PlaceLabel(lblIstruzioni, QRect(154, 92, 700, 28));
    icoCertificati = MakeDrawnPicture(panel, QStringLiteral("icoCertificati"), QRect(90, 150, 380, 400),
                                      [](QSize size) { return documentsPicture(size); });

    // Row r is at y = 146 + 62r and is 52 px tall, leaving 10 px between rows. The seventh row
    // ends at 146 + 6 * 62 + 52 = 570, above the command buttons at 610.
    constexpr int ButtonLeft = 560;
    constexpr int ButtonTop = 146;
    constexpr int Pitch = 62;
    QWidget *previous = nullptr;
    int row = 0;
    for (const MenuButton &b : Buttons) {
        const QString name = QString::fromLatin1(b.name);
        QFrame *back = MakeNamed<QFrame>(panel, QStringLiteral("sfo") + name.mid(3));
        back->setStyleSheet(QStringLiteral("background: #ffebcd; border-radius: 6px;"));
        back->setGeometry(ButtonLeft, ButtonTop + row * Pitch, 340, 52);
        QPushButton *button = MakeNamed<QPushButton>(back, name);
        button->setText(QString::fromUtf8(b.caption));
        button->setFont(Look::Verdana(11, true));
        button->setCursor(Qt::PointingHandCursor);
        button->setGeometry(10, 8, 320, 36);
        // Fills the public btn... field named by the row, so the header's fields point at the real
        // buttons.
        this->*b.button = button;
        // The tag is copied into the lambda when the button is made. A click only records the
        // route and closes; the card is opened by closeEvent.
        connect(button, &QPushButton::clicked, this, [this, tag = b.type().menuTag] { choose(tag); });
        // Tab order follows the table, top to bottom.
        if (previous)
            QWidget::setTabOrder(previous, button);
        previous = button;
        ++row;
    }

    imgGuida = MakeNamed<ClickLabel>(panel, QStringLiteral("imgGuida"));
    imgGuida->setGeometry(24, 610, 120, 44);
    imgEsci = MakeNamed<ClickLabel>(panel, QStringLiteral("imgEsci"));
    // x = 1008 - 24 - 120 = 864, which mirrors the 24 px left margin of Guida on the right.
    imgEsci->setGeometry(1008 - 24 - 120, 610, 120, 44);
    for (ClickLabel *c : {imgGuida, imgEsci})
        c->setCursor(Qt::PointingHandCursor);
    // The command pictures are painted on the first show, at the labels' sizes set just above.
    DrawOnFirstShow(this, [this] {
        imgGuida->setPixmap(CommandPicture(QStringLiteral("Guida"), imgGuida->size()));
        imgEsci->setPixmap(CommandPicture(QStringLiteral("Esci"), imgEsci->size()));
    });
    connect(imgGuida, &ClickLabel::clicked, this, &TfrmMenuCertificati::imgGuidaClick);
    connect(imgEsci, &ClickLabel::clicked, this, &TfrmMenuCertificati::imgEsciClick);

    // A hidden label that carries the route from choose to closeEvent. It starts as the launcher
    // route.
    lblMemory = MakeNamed<QLabel>(panel, QStringLiteral("lblMemory"));
    lblMemory->setText(Launcher);
    lblMemory->hide();

    setWindowState(Qt::WindowMaximized);
}

void TfrmMenuCertificati::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // Spontaneous show events come from the window system, such as a restore after minimising;
    // those keep a route already set. Every show made by the application resets the route, so a
    // card chosen on an earlier visit is not opened again.
    if (!e->spontaneous())
        lblMemory->setText(Launcher);
}

void TfrmMenuCertificati::choose(const QString &tag)
{
    // The route must be set before close, because close runs closeEvent, which reads it.
    lblMemory->setText(tag);
    close();
}

void TfrmMenuCertificati::imgEsciClick() { close(); }

void TfrmMenuCertificati::imgGuidaClick() { ShowHelp(this, CertificateHelpTitle(), CertificateHelpText()); }

void TfrmMenuCertificati::closeEvent(QCloseEvent *e)
{
    // Closing is never refused; only the destination depends on the route.
    e->accept();
    // A non-null card means a button was pressed in this visit. The launcher route, or any text
    // with no card, falls through to ReturnToLauncher.
    if (QWidget *card = CertificateMenuRoute(lblMemory->text())) {
        card->show();
        hide();
    } else {
        ReturnToLauncher(this);
    }
}
