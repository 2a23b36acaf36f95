/*
 * Builds the pieces of a card window. PlaceCardPanel nests the fixed-size panel in a grid inside a
 * resizable scroll area, so the panel stays centred when there is room and scrolls when there is
 * not; it also keeps the focused field in view. Pictures are handed over as PictureMaker functions
 * and drawn only when their window is first shown, at the label's size. MakeCardSections stacks
 * rounded white sections with numbered names, and MakeCaption places a navy plain-text caption.
 */
#include "common/ui/CardPanel.h"

#include "common/ui/CommandPictures.h"
#include "common/ui/Look.h"
#include "common/ui/PlacedLabel.h"
#include "common/ui/Widgets.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>

#include <algorithm>

QFrame *MakeRoundedPanel(QWidget *parent, const QString &name, const QColor &fill, int radius)
{
    auto *f = MakeNamed<QFrame>(parent, name);
    // The second arg() fills %3 with the radius after the first has filled %1 and %2 with the fill
    // and border colours.
    PaintStyledBackground(f, QStringLiteral("background: %1; border: 1px solid %2; border-radius: %3px;")
                                 .arg(Look::Css(fill), Look::Css(Look::Sky))
                                 .arg(radius));
    // Mouse tracking delivers moves with no button pressed, so hovering over the panel is seen.
    f->setMouseTracking(true);
    return f;
}

void PrepareCardWindow(QWidget *window, const QString &name, const QString &caption)
{
    window->setObjectName(name);
    window->setWindowTitle(caption);
    SetGradientBackground(window, Look::WindowTop, Qt::white);
    window->setMouseTracking(true);
    window->setWindowState(Qt::WindowMaximized);
}

QFrame *PlaceCardPanel(QWidget *window, QSize size, const QString &name)
{
    // The window's own background shows through the scroll area.
    auto *scroll = MakeNamed<QScrollArea>(window, QStringLiteral("scrScheda"));
    scroll->setFrameShape(QFrame::NoFrame);
    // A click on a picture command must leave the focus in the field: nothing around it takes it.
    scroll->setFocusPolicy(Qt::NoFocus);
    // The host is stretched to the viewport, so the centred grid centres the panel when the window
    // is larger. When it is smaller, the panel's fixed size becomes the host's minimum and scroll
    // bars appear.
    scroll->setWidgetResizable(true);
    TakeApplicationLook(scroll);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->viewport()->setMouseTracking(true);
    auto *host = new QWidget;
    host->setObjectName(QStringLiteral("hostScheda"));
    host->setMouseTracking(true);
    auto *grid = new QGridLayout(host);
    grid->setContentsMargins(0, 0, 0, 0);
    scroll->setWidget(host);
    host->setAutoFillBackground(false); // setWidget turns it on; the window shows through

    QFrame *panel = MakeRoundedPanel(host, name, Look::CardPanel, 10);
    panel->setFixedSize(size);
    grid->addWidget(panel, 0, 0, Qt::AlignCenter);

    // On a small screen the field that takes the focus (Enter, Tab, a click) is scrolled into view.
    QObject::connect(qApp, &QApplication::focusChanged, scroll, [scroll, host](QWidget *, QWidget *now) {
        // The handler ignores focus leaving the application (null) and focus moving to widgets
        // outside this card.
        if (!now || !host->isAncestorOf(now))
            return;
        const QRect r(now->mapTo(host, QPoint(0, 0)), now->size());
        // The field is mapped into host coordinates. Asking for its centre with margins of half
        // its size plus 8 shows the whole field with 8 pixels around it.
        scroll->ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + 8, r.height() / 2 + 8);
    });

    auto *outer = new QGridLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll, 0, 0);
    return panel;
}

void DrawPictureOnFirstShow(QLabel *target, PictureMaker draw)
{
    // The maker is moved into the callback and called with the label's size at the moment it is
    // drawn.
    DrawOnFirstShow(target, [target, draw = std::move(draw)] { target->setPixmap(draw(target->size())); });
}

QLabel *MakeDrawnPicture(QWidget *parent, const QString &name, const QRect &place, PictureMaker draw)
{
    auto *l = MakeNamed<QLabel>(parent, name);
    l->setGeometry(place);
    l->setMouseTracking(true);
    DrawPictureOnFirstShow(l, std::move(draw));
    return l;
}

QList<QFrame *> MakeCardSections(QWidget *panel, QPoint topLeft, int width, int gap, const QList<CardSection> &sections)
{
    QList<QFrame *> made;
    int top = topLeft.y();
    for (const CardSection &section : sections) {
        // Sections are numbered from 1 as two digits, giving "01", "02" and so on.
        const QString n = QStringLiteral("%1").arg(made.size() + 1, 2, 10, QLatin1Char('0'));
        const int h = section.height;
        QFrame *frame = MakeRoundedPanel(panel, QStringLiteral("shpSezione") + n, Qt::white);
        frame->setGeometry(topLeft.x(), top, width, h);
        // A 40-high section gets a 24-pixel picture at left 8 + 16 = 24 and top 8, centred in the
        // 72-wide strip.
        const int side = std::min(56, h - 16);
        MakeDrawnPicture(frame, QStringLiteral("imgSezione") + n,
                         QRect(8 + (56 - side) / 2, (h - side) / 2, side, side), section.picture);
        made.append(frame);
        // The next section starts below this one plus the gap.
        top += h + gap;
    }
    return made;
}

QLabel *MakeCaption(QWidget *parent, const QString &name, const QString &text, const QRect &place)
{
    auto *l = MakeNamed<QLabel>(parent, name, text);
    l->setTextFormat(Qt::PlainText);
    l->setFont(Look::TahomaPixels(12));
    l->setStyleSheet(QStringLiteral("color: %1;").arg(Look::Css(Look::Navy)));
    PlaceLabel(l, place);
    return l;
}

CardSection GlyphSection(SectionGlyph glyph, int height)
{
    // The glyph is captured by value, so the maker can still draw it after the caller's variable
    // is gone.
    return {height, [glyph](QSize size) { return SectionPicture(glyph, size); }};
}
