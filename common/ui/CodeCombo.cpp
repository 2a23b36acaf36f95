/*
 * Sets up editable QComboBoxes as one of two kinds of field. A code combo's typing is upper-cased
 * and trimmed by its edit rules, and its text is tidied again when the focus leaves. A list-only
 * combo swallows typed characters and, on leaving, clears any text that is not exactly one of its
 * items. Each kind gets an event-filter object parented to the box, so the filter is deleted with
 * it. Both kinds drop the list selection on entry and put the caret at the end.
 */
#include "common/ui/CodeCombo.h"

#include "common/ui/EditRules.h"
#include "common/Text.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// A combo box the user enters: no list selection, the caret after the text, ready for typing.
void EnterComboForTyping(QComboBox *box)
{
    // Leaves the text as it was but unselects the list item, so the next keys edit the text and do
    // not step through the list.
    DropComboSelection(box);
    if (box->lineEdit())
        box->lineEdit()->end(false);
}

class CodeComboFocus : public QObject {
public:
    // Parenting to the box ties this filter's lifetime to the box and makes it a direct child for
    // KeepCodeComboTextOnExit to find.
    explicit CodeComboFocus(QComboBox *box) : QObject(box), box(box)
    {
        // KeepCodeComboTextOnExit looks the filter up by this exact name, so the two must stay the
        // same.
        setObjectName(QStringLiteral("CodeComboFocus"));
        box->installEventFilter(this);
    }

    // When false, leaving the box keeps its text exactly as typed; entering still drops the
    // selection.
    bool tidyOnExit = true;

    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::FocusIn) {
            EnterComboForTyping(box);
        } else if (e->type() == QEvent::FocusOut && tidyOnExit) {
            // For example " ab12 " becomes "AB12"; text that is already tidy is compared first and
            // left untouched.
            const QString text = UpperText(TrimText(box->currentText()));
            if (text != box->currentText())
                box->setEditText(text);
        }
        // Never consumes an event, so the box still does its own focus handling after this.
        return false;
    }

private:
    QComboBox *box;
};

// The keys and focus rules of a combo box that takes list values only.
class ListOnlyRules : public QObject {
public:
    explicit ListOnlyRules(QComboBox *box) : QObject(box), box(box)
    {
        box->installEventFilter(this);
        // Key presses are filtered whether they reach the box or its line edit.
        box->lineEdit()->installEventFilter(this);
        // With no drop and no context menu, there is no paste or drop route that would bypass
        // filterKey.
        box->lineEdit()->setAcceptDrops(false);
        box->lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
    }

    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (watched == box && e->type() == QEvent::FocusIn) {
            EnterComboForTyping(box);
        } else if (watched == box && e->type() == QEvent::FocusOut) {
            const QString text = TrimText(box->currentText());
            // Exact, case-sensitive match: with an item "Roma", leaving "roma" or "Rom" clears the
            // text, while an empty text is kept.
            if (!text.isEmpty() && box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
                box->setEditText(QString());
        } else if (e->type() == QEvent::KeyPress) {
            // Returning true swallows the key, so letters and digits never reach the edit.
            return filterKey(static_cast<QKeyEvent *>(e));
        }
        return false;
    }

private:
    bool filterKey(QKeyEvent *k)
    {
        // Navigation, Enter, Tab, Escape and F4 pass through. Backspace and Delete clear
        // everything at once, because a partly deleted item is never a list value. Every other key
        // is dropped.
        switch (k->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Escape:
        case Qt::Key_F4:
            return false;
        case Qt::Key_Down:
        case Qt::Key_Up:
            // Alt+Down and Alt+Up open and close the list; the plain arrows would step through it.
            return !(k->modifiers() & Qt::AltModifier);
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
            box->setEditText(QString());
            return true;
        default:
            return true;
        }
    }

    QComboBox *box;
};

} // namespace

void MakeListOnlyCombo(QComboBox *box, const QStringList &items, int maxLength)
{
    box->setEditable(true);
    // NoInsert stops Enter from adding typed text as a new item. With index -1 the box starts
    // empty rather than on the first item.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    box->addItems(items);
    box->setMaxVisibleItems(16);
    box->setCurrentIndex(-1);
    // A negative maxLength leaves the line edit's own default limit in place.
    if (maxLength >= 0)
        box->lineEdit()->setMaxLength(maxLength);
    new ListOnlyRules(box);
}

void MakeCodeCombo(QComboBox *box, const QStringList &codes, int maxLength)
{
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr); // the list only offers values: typing is never completed
    box->addItems(codes);
    box->setMaxVisibleItems(16);
    box->setCurrentIndex(-1);
    EditRules rules;
    rules.maxLength = maxLength;
    rules.casing = {EditRules::Case::UpperTrim};
    ApplyEditRules(box->lineEdit(), rules);
    new CodeComboFocus(box);
}

void KeepCodeComboTextOnExit(QComboBox *box)
{
    // Only direct children are searched. On a box never passed to MakeCodeCombo, no filter is
    // found, the cast yields null, and nothing changes.
    QObject *rules = box->findChild<QObject *>(QStringLiteral("CodeComboFocus"), Qt::FindDirectChildrenOnly);
    if (auto *focus = dynamic_cast<CodeComboFocus *>(rules))
        focus->tidyOnExit = false;
}

void DropComboSelection(QComboBox *box)
{
    // setCurrentIndex(-1) clears an editable combo's text, so the text and the caret position are
    // saved first and put back afterwards.
    const QString text = box->currentText();
    const int caret = box->lineEdit() ? box->lineEdit()->cursorPosition() : 0;
    box->setCurrentIndex(-1);
    box->setEditText(text);
    if (box->lineEdit())
        box->lineEdit()->setCursorPosition(caret);
}
