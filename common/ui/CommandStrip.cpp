/*
 * Builds clickable picture commands and lays them out as strips and as a record card's command
 * column. MakeCommandStrip places one tile per command along a row or column and hands the placed
 * list to MakePictureCommands, which creates the labels and wires each one's handler, hover hint
 * and window member. MakeCommandColumn puts a vertical strip inside a rounded panel, checks that
 * the panel is tall enough, and centres the decoration in the space left below the tiles.
 */
#include "common/ui/CommandStrip.h"

#include "common/WiringFault.h"
#include "common/ui/CardPanel.h"
#include "common/ui/CommandPictures.h"
#include "common/ui/Look.h"
#include "common/ui/StatusLine.h"
#include "common/ui/Widgets.h"

#include <QFrame>

#include <algorithm>

QList<ClickLabel *> MakePictureCommands(QWidget *parent, const QList<PictureCommand> &commands, StatusLine *status)
{
    // The labels come back in the same order as `commands`, one per entry, so callers may index
    // them alongside their own list.
    QList<ClickLabel *> made;
    for (const PictureCommand &c : commands) {
        auto *label = new ClickLabel(parent, QString::fromLatin1(c.name));
        label->setGeometry(c.place);
        if (c.picture)
            DrawPictureOnFirstShow(label, c.picture);
        if (c.run)
            QObject::connect(label, &ClickLabel::clicked, label, c.run);
        if (status)
            status->hint(label, QString::fromUtf8(c.hint));
        if (c.control)
            *c.control = label;
        made << label;
    }
    return made;
}

QList<ClickLabel *> MakeCommandStrip(QWidget *parent, const CommandStripSetup &setup,
                                     const QList<StripCommand> &commands, StatusLine *status)
{
    QList<PictureCommand> placed;
    QPoint at = setup.origin;
    // Each tile stands one `pitch` further than the last; a column with origin (8, 8) and pitch 43
    // puts its tiles at y = 8, 51, 94 and so on.
    const QPoint step = setup.orientation == Qt::Vertical ? QPoint(0, setup.pitch) : QPoint(setup.pitch, 0);
    for (const StripCommand &c : commands) {
        const QString word = QString::fromUtf8(c.word);
        placed << PictureCommand{c.control,
                                 c.name,
                                 c.hint,
                                 c.run,
                                 [word](QSize size) { return CommandPicture(word, size); },
                                 QRect(at, setup.tile)};
        at += step;
    }
    const QList<ClickLabel *> made = MakePictureCommands(parent, placed, status);
    // A tile's word, for whoever reads the window other than by looking at it.
    for (int i = 0; i < made.size(); ++i)
        made[i]->setAccessibleName(QString::fromUtf8(commands[i].word));
    return made;
}

QList<ClickLabel *> MakeCommandColumn(QWidget *panel, const QRect &place, const QList<StripCommand> &commands,
                                      StatusLine *status)
{
    QFrame *column = MakeRoundedPanel(panel, QStringLiteral("shpComandi"), Look::Pale);
    column->setGeometry(place);
    const QList<ClickLabel *> made = MakeCommandStrip(
        column,
        {.orientation = Qt::Vertical, .origin = QPoint(8, 8), .tile = QSize(column->width() - 16, 38), .pitch = 43},
        commands, status);
    const int height = place.height();
    // The first pixel row under the last tile: with 3 commands the last tile starts at 94, is 38
    // high and ends at 131, so `below` is 132 and the column needs 140.
    const int below = made.isEmpty() ? 0 : made.last()->geometry().bottom() + 1;
    // The column's height is the card's to give (its sections set it): tiles past it would be cut
    // off where nobody can click them.
    if (below + 8 > height)
        ReportWiringFault(QStringLiteral("command column \"shpComandi\" of \"%1\": %2 commands need %3 pixels, "
                                         "the column is %4 high")
                              .arg(panel->window()->objectName())
                              .arg(commands.size())
                              .arg(below + 8)
                              .arg(height));
    // The decoration is a square that fits both the width inside the 8-pixel margins and the
    // height left under the tiles; for a 120 x 300 column with below = 132, side = min(104, 152) =
    // 104, placed at (8, 164).
    const int side = std::min(column->width() - 16, height - below - 16);
    MakeDrawnPicture(column, QStringLiteral("imgDecorazione"),
                     QRect((column->width() - side) / 2, below + (height - below - side) / 2, side, side),
                     [](QSize size) { return DecorationPicture(size); });
    return made;
}
