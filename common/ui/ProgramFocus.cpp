#include "common/ui/ProgramFocus.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

#include <utility>

namespace {

// The line edit that a focus given to `w` lands in: the edit itself, or an editable combo box's.
QLineEdit *editOf(QWidget *w)
{
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        return edit;
    if (auto *box = qobject_cast<QComboBox *>(w))
        return box->lineEdit();
    return nullptr;
}

// Watches every focus change of the application. For each window it keeps the control that the
// window's next activation gives the focus back to, which keeps its caret and selection.
class ProgramFocusSelection : public QObject {
public:
    explicit ProgramFocusSelection(QApplication *app) : QObject(app) { app->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (!watched->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(watched);
        switch (e->type()) {
        case QEvent::Show:
            // Shown by the program, the window opens afresh; restored from minimised, it does not.
            if (w->isWindow() && !e->spontaneous())
                takeKept(w);
            break;
        case QEvent::FocusOut:
            // The window loses the focus to another one (a dialog, a message, another program).
            if (static_cast<QFocusEvent *>(e)->reason() == Qt::ActiveWindowFocusReason)
                keepFor(w->window()) = w;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress:
            // A click or a key that reaches a window before it is active (a click that activates
            // it, a key typed ahead while it opens) acts in the control the window will focus: the
            // window's activation then leaves the caret and the text as the user left them.
            if (e->spontaneous() && !w->isActiveWindow())
                keepFor(w->window()) = w->window()->focusWidget();
            break;
        case QEvent::FocusIn:
            focusIn(w, static_cast<QFocusEvent *>(e)->reason());
            break;
        default:
            break;
        }
        return false;
    }

private:
    void focusIn(QWidget *w, Qt::FocusReason reason)
    {
        const QPointer<QWidget> givenBack = takeKept(w->window());
        switch (reason) {
        case Qt::TabFocusReason:      // the edit selects by itself
        case Qt::BacktabFocusReason:  // the same
        case Qt::ShortcutFocusReason: // the same
        case Qt::MouseFocusReason:    // the click puts the caret
        case Qt::PopupFocusReason:    // back from a menu or a list over the window
            return;
        default:
            break;
        }
        if (givenBack == w)
            return;
        // Selected from the end back to the start, so that the edit still shows the text from its
        // first character, as the program set it.
        if (QLineEdit *edit = editOf(w))
            edit->setSelection(int(edit->text().size()), -int(edit->text().size()));
    }

    // The control kept to give back in `window`, if any, which is given back only once.
    QPointer<QWidget> takeKept(const QWidget *window)
    {
        const auto it = kept_.find(window);
        return it == kept_.end() ? nullptr : std::exchange(*it, nullptr);
    }
    // The slot for the control to give back in `window`, made on first use and let go with the window.
    QPointer<QWidget> &keepFor(QWidget *window)
    {
        auto it = kept_.find(window);
        if (it == kept_.end()) {
            connect(window, &QObject::destroyed, this, [this](QObject *gone) { kept_.remove(gone); });
            it = kept_.insert(window, nullptr);
        }
        return *it;
    }

    QHash<const QObject *, QPointer<QWidget>> kept_;
};

} // namespace

void SelectTextOnProgramFocus()
{
    static QPointer<QObject> installed; // goes with its application
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (app && !installed)
        installed = new ProgramFocusSelection(app);
}
