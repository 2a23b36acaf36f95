/*
 * Small widgets and event filters for the windows. ClickLabel turns mouse presses into signals,
 * and HighlightRect paints the focus rectangle behind an edit. Each filter object (FocusWatch,
 * EnterMover, EnterPresses, EnterMoves, StyledBackdrop, TitleOnlyDecorations, FirstShow) is
 * created with the watched widget as its parent and installs itself on it, so it is destroyed with
 * that widget. Most filters return false and let the event go on. EnterPresses and EnterMoves
 * consume the Enter key.
 */
#include "common/ui/Widgets.h"
#include "common/ui/Look.h"

#include <QDialog>
#include <QApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QLineEdit>
#include <QScreen>

#include <utility>

#ifdef TAVOREN_HAVE_XCB
#include <QGuiApplication>
#include <cstdlib>
#include <xcb/xcb.h>
#endif

ClickLabel::ClickLabel(QWidget *parent, const QString &name) : QLabel(parent)
{
    setObjectName(name);
    // Taking no focus keeps the focused edit focused while the label is clicked.
    setFocusPolicy(Qt::NoFocus);
    // Mouse tracking makes mouseMoveEvent, and so `hovered`, fire with no button held.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
}

void ClickLabel::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        emit pressed();
    QLabel::mousePressEvent(e);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *e)
{
    // `released` fires on every left release, even off the label, so a pressed look can always be
    // undone; `clicked` needs the release to land inside the label.
    if (e->button() == Qt::LeftButton) {
        emit released();
        if (rect().contains(e->position().toPoint()))
            emit clicked();
    }
    QLabel::mouseReleaseEvent(e);
}

void ClickLabel::mouseMoveEvent(QMouseEvent *e)
{
    emit hovered();
    QLabel::mouseMoveEvent(e);
}

HighlightRect::HighlightRect(QWidget *parent) : QWidget(parent)
{
    // The rectangle lies under the edit and is 4 pixels wider on each side; mouse events pass
    // through it to what is beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void HighlightRect::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The gradient runs from the highlight colour at the top to white at the bottom and fills the
    // whole widget; the inner fill then covers all but a 2-pixel border, so only that border shows
    // the gradient (a 100×30 rectangle keeps a plain 96×26 core at (2,2)).
    QLinearGradient frame(0, 0, 0, height());
    frame.setColorAt(0, Look::Highlight);
    frame.setColorAt(1, Qt::white);
    p.fillRect(rect(), frame);
    p.fillRect(rect().adjusted(2, 2, -2, -2), Look::Highlight);
}

namespace {

// Tells its function when the watched control gains (true) or loses (false) the focus.
class FocusWatch : public QObject {
public:
    FocusWatch(QWidget *control, std::function<void(bool)> changed) : QObject(control), changed(std::move(changed))
    {
        control->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::FocusIn)
            changed(true);
        else if (e->type() == QEvent::FocusOut)
            changed(false);
        // Returning false lets the control handle its own focus events as usual.
        return false;
    }

private:
    std::function<void(bool)> changed;
};

// The Enter chain gives the focus as Tab does: an edit reached by Enter has its text selected, so
// the first key replaces it.
void focusAsTab(QWidget *to) { to->setFocus(Qt::TabFocusReason); }

class EnterMover : public QObject {
public:
    EnterMover(QWidget *from, std::function<QWidget *()> next) : QObject(from), next(std::move(next))
    {
        from->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress) {
            // key() ignores modifiers, so Shift, Ctrl or Alt with Enter also move the focus.
            int key = static_cast<QKeyEvent *>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                if (QWidget *to = next())
                    focusAsTab(to);
        }
        // The key is not consumed, so the control still receives the Enter after the focus has
        // moved.
        return false;
    }

private:
    std::function<QWidget *()> next;
};

bool isEnter(QEvent *e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(e)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Enter on a focused button presses it.
class EnterPresses : public QObject {
public:
    explicit EnterPresses(QPushButton *button) : QObject(button), button(button) { button->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (!isEnter(e))
            return false;
        // The click is done here and the key is consumed, so the button's own key handling and the
        // dialog's default button never see it.
        button->click();
        return true;
    }

private:
    QPushButton *button;
};

// Enter in an edit moves the focus to a button; the key goes no further.
class EnterMoves : public QObject {
public:
    EnterMoves(QLineEdit *edit, QPushButton *button) : QObject(edit), button(button) { edit->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (!isEnter(e))
            return false;
        focusAsTab(button);
        return true;
    }

private:
    QPushButton *button;
};

} // namespace

HighlightRect *AttachFieldHighlight(QWidget *edit, const QString &name)
{
    // The rectangle is a sibling of the edit, which stackUnder needs; its geometry is copied once
    // and does not follow later moves of the edit.
    auto *rect = new HighlightRect(edit->parentWidget());
    rect->setObjectName(name);
    rect->setGeometry(edit->geometry().adjusted(-4, -4, 4, 4));
    rect->stackUnder(edit);
    rect->hide();
    new FocusWatch(edit, [rect](bool focused) { rect->setVisible(focused); });
    // FocusWatch reports only changes made after it is installed, so a focus the edit already
    // holds is shown here.
    if (edit->hasFocus())
        rect->show();
    return rect;
}

void AttachBackgroundHighlight(QWidget *edit, const QColor &rest)
{
    const auto colour = [edit, rest](bool focused) {
        // The whole style sheet of the edit is replaced at each change, so any other style sheet
        // on it is lost.
        edit->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid %2;")
                                .arg(Look::Css(focused ? Look::FocusYellow : rest), Look::Css(Look::SkyBlue)));
    };
    new FocusWatch(edit, colour);
    colour(edit->hasFocus());
}

void EnterFocusChain(const QList<QWidget *> &chain)
{
    // The modulo wraps the last field to the first: with three fields the third leads to the
    // first; a single field leads to itself.
    for (int i = 0; i < chain.size(); ++i)
        new EnterMover(chain[i], [to = chain[(i + 1) % chain.size()]] { return to; });
}

void EnterFocusPath(const QList<QWidget *> &path)
{
    // A path of n fields binds n−1 movers; an empty path or one of a single field binds none.
    for (int i = 0; i + 1 < path.size(); ++i)
        new EnterMover(path[i], [to = path[i + 1]] { return to; });
}

void EnterMovesFocus(QWidget *from, std::function<QWidget *()> next) { new EnterMover(from, std::move(next)); }

void SetPaletteColour(QWidget *w, QPalette::ColorRole role, const QColor &colour)
{
    QPalette pal = w->palette();
    // Setting the role through setPalette marks it as set on the widget, so it outranks what the
    // parent passes down.
    pal.setColor(role, colour);
    w->setPalette(pal);
}

namespace {

// Keeps the backdrop as large as its host.
class StyledBackdrop : public QFrame {
public:
    StyledBackdrop(QWidget *host, const QString &declarations) : QFrame(host)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setStyleSheet(declarations);
        setGeometry(host->rect());
        // Lowered below its siblings, the backdrop is painted first and sits under every control
        // of the host.
        lower();
        host->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *e) override
    {
        // The backdrop filters its host, which is its parent, and resizes itself with every resize
        // of the host.
        if (e->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return false;
    }
};

} // namespace

void TakeApplicationLook(QWidget *w)
{
    QPalette palette = QApplication::palette(w);
    // A full resolve mask marks every role as set on `w`, so the window's palette no longer passes
    // its roles down; the font mask does the same for every font property.
    palette.setResolveMask(~QPalette::ResolveMask(0));
    w->setPalette(palette);
    QFont font = QApplication::font(w);
    font.setResolveMask(QFont::AllPropertiesResolved);
    w->setFont(font);
}

void PaintStyledBackground(QWidget *host, const QString &declarations)
{
    TakeApplicationLook(host);
    new StyledBackdrop(host, declarations);
}

void RemoveStyledBackground(QWidget *host)
{
    // Every StyledBackdrop child of the host is deleted, however many PaintStyledBackground made.
    for (QObject *child : host->children())
        if (auto *backdrop = dynamic_cast<StyledBackdrop *>(child))
            delete backdrop;
}

void SetGradientBackground(QWidget *w, const QColor &top, const QColor &bottom)
{
    QLinearGradient g(0, 0, 0, 1);
    // In object mode the coordinates 0 to 1 span the widget's own height, so the gradient fits any
    // size.
    g.setCoordinateMode(QGradient::ObjectMode);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    QPalette pal = w->palette();
    pal.setBrush(QPalette::Window, QBrush(g));
    w->setPalette(pal);
    // Without auto-fill the window brush of the palette is not painted.
    w->setAutoFillBackground(true);
}

namespace {

void SetLinkColour(ClickLabel *link, const QColor &c) { SetPaletteColour(link, QPalette::WindowText, c); }

} // namespace

void MakeTextLink(ClickLabel *link, const QList<ClickLabel *> &icons)
{
    QFont f = Look::TahomaPixels(14);
    f.setUnderline(true);
    link->setFont(f);
    SetLinkColour(link, Look::LinkBlue);
    QList<ClickLabel *> all = icons;
    // The link is added to its own icons, so pressing the text changes the colour just as pressing
    // an icon does.
    all.prepend(link);
    for (ClickLabel *part : all) {
        QObject::connect(part, &ClickLabel::pressed, link, [link] { SetLinkColour(link, Look::LinkPressed); });
        QObject::connect(part, &ClickLabel::released, link, [link] { SetLinkColour(link, Look::LinkBlue); });
        // Clicked restores the colour as well, so the link is dark blue again when its command
        // runs.
        QObject::connect(part, &ClickLabel::clicked, link, [link] { SetLinkColour(link, Look::LinkBlue); });
    }
}

namespace {

// Asks an X11 window manager for a border and a title bar without buttons. For a window with a
// title and no buttons Qt sets only the functions of the Motif hints; window managers that draw
// their buttons from the decorations need those too. The hints are written when the window is
// shown, before it is mapped, after Qt has written its own.
class TitleOnlyDecorations : public QObject {
public:
    explicit TitleOnlyDecorations(QWidget *w) : QObject(w) { w->installEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() == QEvent::Show)
            write(static_cast<QWidget *>(watched));
        return false;
    }

private:
    static void write(QWidget *w)
    {
#ifdef TAVOREN_HAVE_XCB
        // Outside X11, or before the window has a native handle, nothing is written.
        if (QGuiApplication::platformName() != QLatin1String("xcb") || !w->windowHandle())
            return;
        auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
        if (!connection)
            return;
        static const QByteArray name("_MOTIF_WM_HINTS");
        // The reply is heap-allocated and freed below; a null reply means the atom could not be
        // interned.
        xcb_intern_atom_reply_t *atom =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, name.size(), name.constData()), nullptr);
        if (!atom)
            return;
        enum : uint32_t{HintFunctions = 1, HintDecorations = 2};
        enum : uint32_t{FunctionMove = 4};
        enum : uint32_t{DecorationBorder = 2, DecorationTitle = 8};
        // The five 32-bit fields are flags, functions, decorations, input mode and status; the
        // flags mark the function and decoration fields as valid, allowing only moving and drawing
        // a border and a title.
        const uint32_t hints[5] = {HintFunctions | HintDecorations, FunctionMove, DecorationBorder | DecorationTitle, 0,
                                   0};
        // REPLACE drops what Qt wrote; the property's type is the hints atom itself, in 32-bit
        // format with 5 items.
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(w->winId()), atom->atom, atom->atom, 32, 5,
                            hints);
        free(atom);
#else
        Q_UNUSED(w);
#endif
    }
};

} // namespace

void MakeFixedWindow(QWidget *w, int width, int height)
{
    Qt::WindowFlags kind = qobject_cast<QDialog *>(w) ? Qt::Dialog : Qt::Window;
    // CustomizeWindowHint with only the title hint asks for a title bar without minimise, maximise
    // or close buttons.
    w->setWindowFlags(kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    w->setFixedSize(width, height);
    new TitleOnlyDecorations(w);
}

void CenterWindow(QWidget *w, QWidget *over)
{
    QRect area;
    // A visible `over` centres on its frame; otherwise the screen of `over` or of `w` is used, and
    // with no screen the window is not moved.
    if (over && over->isVisible())
        area = over->frameGeometry();
    else if (QScreen *s = (over ? over->screen() : w->screen()))
        area = s->availableGeometry();
    else
        return;
    // The client size is centred, not the frame, so the frame's title bar shifts the window down a
    // little.
    QRect r(QPoint(0, 0), w->size());
    r.moveCenter(area.center());
    w->move(r.topLeft());
}

namespace {

// A child of the widget it draws for, so that it goes with that widget: it watches the widget's own
// first show and its window's, whichever comes first.
class FirstShow : public QObject {
public:
    FirstShow(QWidget *widget, std::function<void()> draw) : QObject(widget), draw(std::move(draw))
    {
        widget->installEventFilter(this);
        // The window is watched too, so whichever is shown first triggers the drawing.
        if (QWidget *window = widget->window(); window != widget)
            window->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Show && draw) {
            // `draw` is cleared before it runs, so a Show caused by the drawing or any later Show
            // never runs it again; the watcher then removes itself.
            auto run = std::move(draw);
            draw = nullptr;
            run();
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> draw;
};

} // namespace

void DrawOnFirstShow(QWidget *widget, std::function<void()> draw) { new FirstShow(widget, std::move(draw)); }

void MakeEnterButtons(const QList<QPushButton *> &buttons)
{
    for (QPushButton *b : buttons) {
        // Without auto-default a focused button is not pressed by the dialog on Enter, so only
        // EnterPresses presses it.
        b->setAutoDefault(false);
        b->setDefault(false);
        new EnterPresses(b);
    }
}

void EnterMovesTo(QLineEdit *edit, QPushButton *button) { new EnterMoves(edit, button); }

bool LeavesWithinWindow(const QFocusEvent *e)
{
    // A focus lost because the window was deactivated or a popup opened does not count as leaving
    // the field.
    return e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
}
