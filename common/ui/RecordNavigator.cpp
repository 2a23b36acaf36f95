/*
 * Builds a card's record navigator row from a given top left corner: four picture arrows made
 * through MakePictureCommands, and the record number label lblPosizione between the second and
 * third, each cell separated by Gap.
 */
#include "common/ui/RecordNavigator.h"

#include "common/ui/CommandPictures.h"
#include "common/ui/CommandStrip.h"
#include "common/ui/Look.h"
#include "common/ui/Widgets.h"

#include <QLabel>

RecordNavigator::RecordNavigator(QWidget *parent, QPoint at, StatusLine *status, const NavigatorHints &hints)
    : QObject(parent)
{
    // Each arrow's painter keeps its direction and draws ArrowPicture at whatever size it is asked
    // for.
    const auto arrow = [](int direction) { return [direction](QSize size) { return ArrowPicture(direction, size); }; };
    const QSize side(Arrow, Arrow);
    const int y = at.y();
    int x = at.x();
    const QRect first(QPoint(x, y), side);
    // Each `x +=` moves past the previous cell and its gap. With `at` at x=0, the cells start at
    // 0, 46, 92, 188 and 234, and the row ends at 274, which is Width.
    const QRect previous(QPoint(x += Arrow + Gap, y), side);
    const QRect number(QPoint(x += Arrow + Gap, y), QSize(NumberWidth, Arrow));
    const QRect next(QPoint(x += NumberWidth + Gap, y), side);
    const QRect last(QPoint(x + Arrow + Gap, y), side);
    // Fills arrows_ in the order attach connects them: first, previous, next, last.
    const QList<ClickLabel *> made =
        MakePictureCommands(parent,
                            {
                                {&arrows_[0], "cmdPrimo", hints.first, nullptr, arrow(ArrowFirst), first},
                                {&arrows_[1], "cmdIndietro", hints.previous, nullptr, arrow(ArrowPrevious), previous},
                                {&arrows_[2], "cmdAvanti", hints.next, nullptr, arrow(ArrowNext), next},
                                {&arrows_[3], "cmdUltimo", hints.last, nullptr, arrow(ArrowLast), last},
                            },
                            status);
    position_ = MakeNamed<QLabel>(parent, QStringLiteral("lblPosizione"));
    // Plain text, so the record number is shown as written.
    position_->setTextFormat(Qt::PlainText);
    position_->setGeometry(number);
    position_->setAlignment(Qt::AlignCenter);
    position_->setMouseTracking(true);
    position_->setFont(Look::VerdanaPixels(15, true));
    position_->setStyleSheet(
        QStringLiteral("QLabel { background: white; color: %1; border: 1px solid %2; border-radius: 6px; }")
            .arg(Look::Css(Look::Navy), Look::Css(Look::Sky)));
}
