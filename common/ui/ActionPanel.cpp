/*
 * Builds the fixed command dialog in one of its two faces. Each constructor first calls setUp for
 * the name, caption, size and print ownership, then lays out its face and calls makeButtons, which
 * creates btnAnnulla and btnStampa and wires their clicks. "Annulla" rejects the dialog, while
 * btnStampaClick is pure virtual, so a derived class supplies the command. On each show the
 * application asks for, showEvent centres the dialog on its parent and gives "Annulla" the focus.
 */
#include "common/ui/ActionPanel.h"
#include "common/ui/WindowHandle.h"

#include "common/ui/Look.h"
#include "common/ui/Widgets.h"
#include "common/ui/report/Printout.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace {

constexpr int Margin = 8;
constexpr int Inner = 12;
constexpr int PictureSide = 56;
constexpr int ButtonWidth = 120;
constexpr int ButtonHeight = 30;

QLabel *makeText(QWidget *parent, const QString &name, const QString &text, const QRect &place, const QFont &font,
                 const QColor &colour)
{
    auto *l = MakeNamed<QLabel>(parent, name, text);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setFont(font);
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Look::Css(colour)));
    l->setGeometry(place);
    return l;
}

} // namespace

ActionDialog::ActionDialog(QWidget *parent, const QString &name, const QString &caption, QSize clientSize,
                           const ActionPanelSetup &setup)
    : QDialog(parent)
{
    setUp(name, caption, clientSize);
    PaintStyledBackground(this, QStringLiteral("background: %1;").arg(Look::Css(Look::CardPanel)));

    // The panel leaves Margin on both sides; a 400-wide client gives a 384-wide panel.
    const int panelWidth = clientSize.width() - 2 * Margin;
    // The buttons sit Margin above the client's bottom edge. With a client 300 high they start at
    // 262. The panel then runs from 8 to 254, which leaves the same Margin above the buttons.
    const int buttonsTop = clientSize.height() - Margin - ButtonHeight;
    QFrame *panel = MakeRoundedPanel(this, QStringLiteral("panBianco"), Qt::white);
    panel->setGeometry(Margin, Margin, panelWidth, buttonsTop - 2 * Margin);

    // The texts start right of the picture column, with Inner on both sides of the picture: 12 +
    // 56 + 12 = 80.
    const int textLeft = Inner + PictureSide + Inner;
    const int textWidth = panelWidth - textLeft - Inner;
    MakeDrawnPicture(panel, QStringLiteral("imgTitolo"), QRect(Inner, Inner, PictureSide, PictureSide),
                     setup.headingPicture);
    makeText(panel, QStringLiteral("lblTitolo"), setup.heading, QRect(textLeft, Inner, textWidth, 22),
             Look::VerdanaPixels(15, true), Look::Navy);
    QLabel *explanation = makeText(panel, QStringLiteral("lblSpiegazione"), setup.explanation,
                                   QRect(textLeft, Inner + 26, textWidth, 64), Look::TahomaPixels(12), Qt::black);

    // QRect::bottom() is top + height - 1, so the explanation (38 + 64) gives bottom() 101, and
    // the line begins 8 pixels below its edge, at 110.
    const int lineTop = explanation->geometry().bottom() + 1 + 8;
    auto *line = MakeNamed<QFrame>(panel, QStringLiteral("shpLinea"));
    line->setGeometry(Inner, lineTop, panelWidth - 2 * Inner, 2);
    line->setStyleSheet(QStringLiteral("background: %1; border: none;").arg(Look::Css(Look::Blue)));

    // The action row starts 12 pixels below the 2-pixel line: 110 + 2 + 12 = 124.
    const int actionTop = lineTop + 2 + 12;
    MakeDrawnPicture(panel, QStringLiteral("imgAzione"), QRect(Inner, actionTop, PictureSide, PictureSide),
                     setup.actionPicture);
    // The action text fills the panel down to Inner above its bottom edge.
    makeText(panel, QStringLiteral("lblAzione"), setup.actionText,
             QRect(textLeft, actionTop, textWidth, panel->height() - actionTop - Inner), Look::TahomaPixels(12),
             Qt::black);

    const QRect actionPlace(clientSize.width() - Margin - ButtonWidth, buttonsTop, ButtonWidth, ButtonHeight);
    // The command button sits at the client's right margin, and "Annulla" sits 8 pixels to its
    // left.
    makeButtons(setup.actionButton, actionPlace.translated(-8 - ButtonWidth, 0), actionPlace);
}

ActionDialog::ActionDialog(QWidget *parent, const QString &name, const QString &caption, QSize clientSize,
                           const ActionPictureSetup &setup)
    : QDialog(parent)
{
    setUp(name, caption, clientSize);
    // This face takes every place from the caller's setup instead of deriving it from the
    // constants above.
    SetGradientBackground(this, setup.top, Qt::white);

    auto *ground = MakeNamed<QFrame>(this, QStringLiteral("shpSfondo"));
    ground->setGeometry(setup.ground);
    ground->setStyleSheet(QStringLiteral("background: white; border: 1px solid white;"));
    QLabel *picture = MakeDrawnPicture(this, QStringLiteral("imgLogo02"), setup.picture, setup.draw);
    picture->setAccessibleDescription(setup.words);

    makeButtons(setup.actionButton, setup.cancelPlace, setup.actionPlace);
    // This loop needs makeButtons to have run first, because both pointers stay null until then.
    for (QPushButton *b : {btnAnnulla, btnStampa}) {
        b->setFont(Look::Verdana(9));
        b->setCursor(Qt::PointingHandCursor);
    }
}

void ActionDialog::setUp(const QString &name, const QString &caption, QSize clientSize)
{
    setObjectName(name);
    setWindowTitle(caption);
    MakeFixedWindow(this, clientSize.width(), clientSize.height());
    // What it prints belongs to the card that opened it.
    PrintsForItsOpener(this);
}

void ActionDialog::makeButtons(const QString &action, const QRect &cancelPlace, const QRect &actionPlace)
{
    btnStampa = MakeNamed<QPushButton>(this, QStringLiteral("btnStampa"), action);
    btnStampa->setGeometry(actionPlace);
    btnAnnulla = MakeNamed<QPushButton>(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    btnAnnulla->setGeometry(cancelPlace);
    // "Annulla" goes first in the tab order, which showEvent relies on when it gives that button
    // the focus.
    MakeEnterButtons({btnAnnulla, btnStampa});
    setTabOrder(btnAnnulla, btnStampa);
    connect(btnAnnulla, &QPushButton::clicked, this, &ActionDialog::btnAnnullaClick);
    connect(btnStampa, &QPushButton::clicked, this, &ActionDialog::btnStampaClick);
}

void ActionDialog::btnAnnullaClick() { reject(); }

void ActionDialog::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, such as a restore from minimised. Only
    // a show the application asks for recentres the dialog and resets the focus, so a restored
    // dialog stays where the user left it.
    if (!e->spontaneous()) {
        CenterWindow(this, parentWidget());
        // "Annulla" is first in the tab order, so it holds the focus when the window opens.
        btnAnnulla->setFocus(Qt::TabFocusReason);
    }
}
