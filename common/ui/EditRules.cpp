#include "common/ui/EditRules.h"

#include "common/Messages.h"
#include "common/NumberText.h"
#include "common/Platform.h"
#include "common/Text.h"
#include "common/ui/StoredTexts.h"
#include "common/ui/Widgets.h"

#include <QComboBox>
#include <QDropEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

using Kind = EditRules::Kind;

// An edit that holds a number: its paste is taken whole or refused.
bool holdsNumber(Kind kind) { return kind == Kind::Digits || kind == Kind::Amount; }
// An edit that holds a code: its paste loses its formatting and is never cut.
bool holdsCode(Kind kind) { return kind == Kind::Code || kind == Kind::DigitCode || kind == Kind::AlphanumericCode; }
// An edit whose key filter swallows the keys of characters it does not take.
bool filtersKeys(Kind kind) { return kind != Kind::Text && kind != Kind::Code; }

// A zero as a card writes it in a number edit ("0", "0,00", "0,000"), which the first key replaces.
bool writtenZero(QStringView t)
{
    if (t == u"0")
        return true;
    if (t.size() < 3 || !t.startsWith(u"0,"))
        return false;
    return std::all_of(t.begin() + 2, t.end(), [](QChar c) { return c == u'0'; });
}

// The numeric keypad's decimal key, whatever the keyboard layout brings with it: a point (the
// Italian and US layouts), a comma, or a layout's own decimal separator.
bool keypadDecimal(const QKeyEvent &k)
{
    if (!(k.modifiers() & Qt::KeypadModifier))
        return false;
    const QString t = k.text();
    return k.key() == Qt::Key_Period || k.key() == Qt::Key_Comma || t == u"." || t == u"," || t == u"\u066b";
}

// A character that the edit's key filter lets in.
bool allowedChar(QChar c, Kind kind)
{
    const bool digit = c >= '0' && c <= '9';
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    switch (kind) {
    case Kind::Digits:
    case Kind::DigitCode:
        return digit;
    case Kind::Amount:
        return digit || c == ',';
    case Kind::AlphanumericCode:
        return digit || letter;
    case Kind::Text:
    case Kind::Code:
        break;
    }
    return true;
}

// The first character of `s` that the edit does not let in (a character beyond the first plane
// whole), or 0 when it takes every one.
char32_t firstRefusedChar(QStringView s, Kind kind)
{
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (allowedChar(s[i], kind))
            continue;
        if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate())
            return QChar::surrogateToUcs4(s[i], s[i + 1]);
        return s[i].unicode();
    }
    return 0;
}

// A blank at an end of a paste: a blank or control character (code 32 or less), or any other
// Unicode white space (the no-break spaces, the other space separators, the line and paragraph
// separators) that a text copied from a document or a web page brings along.
bool pastedBlank(QChar c) { return c.unicode() <= 32 || c.isSpace(); }

// A paste without the blanks at its ends.
QString withoutPastedBlanksAtEnds(const QString &s)
{
    qsizetype from = 0, to = s.size();
    while (from < to && pastedBlank(s[from]))
        ++from;
    while (to > from && pastedBlank(s[to - 1]))
        --to;
    return s.mid(from, to - from);
}

// A character that groups a code as it is written for people: a blank of any kind (a no-break
// space, a thin or figure space), a hyphen or a dash (U+2010 to U+2015, the minus sign U+2212), a
// point or a slash.
bool groupsCode(QChar c)
{
    const char16_t u = c.unicode();
    return pastedBlank(c) || u == u'-' || u == u'.' || u == u'/' || (u >= 0x2010 && u <= 0x2015) || u == 0x2212;
}

// A code as it is written for people ("RSS MRA 80A01-H501U", "4111 1111 1111 1111") without what
// groups it.
QString withoutCodeFormatting(QString s)
{
    s.removeIf(groupsCode);
    return s;
}

// A one-line field keeps one line: control characters (codes below 32: line breaks, tabs) become
// blanks, and a CR LF pair one blank.
QString blankControls(const QString &s)
{
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i].unicode() >= 32) {
            out += s[i];
            continue;
        }
        if (s[i] == u'\r' && i + 1 < s.size() && s[i + 1] == u'\n')
            ++i;
        out += u' ';
    }
    return out;
}

// Applies the rules to one edit: a key filter for the keys, and a check of every user edit
// (typing, paste, drop, undo) against the text before it.
class EditRuleFilter : public QObject {
public:
    EditRuleFilter(QLineEdit *edit, const EditRules &rules) : QObject(edit), edit(edit), rules(rules)
    {
        previous = edit->text();
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textChanged, this, [this](const QString &t) {
            // A typed change that onEdited has put right still reports the text as typed
            // afterwards: only the text the edit really holds counts.
            if (inEdit)
                return;
            const bool byUser = edited && t == *edited;
            if (byUser)
                edited.reset();
            if (t != this->edit->text())
                return;
            previous = t;
            // A text set by the program shows from its first character.
            if (!byUser)
                this->edit->setCursorPosition(0);
        });
        connect(edit, &QLineEdit::textEdited, this, [this](const QString &t) { onEdited(t); });
        // The edit signals its selection and caret after the text of a change: what was recorded
        // last is the selection a paste replaced or the caret it went in at, which tells what was
        // pasted and is put back if the paste is refused.
        const auto recordSelection = [this] {
            if (inEdit)
                return;
            selectionStart = this->edit->hasSelectedText() ? this->edit->selectionStart() : -1;
            selectionLength = int(this->edit->selectedText().size());
            caretBefore = this->edit->cursorPosition();
        };
        connect(edit, &QLineEdit::selectionChanged, this, recordSelection);
        connect(edit, &QLineEdit::cursorPositionChanged, this, recordSelection);
    }

    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::FocusIn || e->type() == QEvent::MouseButtonPress)
            if (selectWrittenZero(e))
                return true;
        if (e->type() == QEvent::KeyPress) {
            auto *k = static_cast<QKeyEvent *>(e);
            if (rules.onKey && k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab)
                rules.onKey();
            keyText = k->text();
        }
        // A drop puts its text where it falls, whatever the selection; only the drop that comes next
        // uses that place.
        if (e->type() == QEvent::KeyPress || e->type() == QEvent::MouseButtonPress || e->type() == QEvent::ContextMenu)
            dropAt.reset();
        if (e->type() == QEvent::Drop) {
            auto *drop = static_cast<QDropEvent *>(e);
            dropAt.reset();
            if (!drop->mimeData()->text().isNull() && !edit->isReadOnly())
                dropAt = edit->cursorPositionAt(drop->position().toPoint());
        }
        if (e->type() == QEvent::KeyPress && filtersKeys(rules.kind)) {
            auto *k = static_cast<QKeyEvent *>(e);
            // A paste is let through and filtered as a whole when the edit changes.
            if (k->matches(QKeySequence::Paste))
                return false;
            // In an edit that takes the comma, the keypad's decimal key types it.
            if (allowedChar(u',', rules.kind) && keypadDecimal(*k)) {
                keyText = QStringLiteral(",");
                edit->insert(keyText);
                return true;
            }
            int key = k->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab || key == Qt::Key_Backtab)
                return false;
            if (key == Qt::Key_Backspace || key == Qt::Key_Delete || key == Qt::Key_Left || key == Qt::Key_Right)
                return false;
            QString t = k->text();
            if (t.size() == 1 && allowedChar(t[0], rules.kind))
                return false;
            keyText = QString(); // every other key is swallowed, and inserts nothing
            return true;
        }
        if (e->type() == QEvent::KeyRelease && (rules.casing.when & EditRules::AtKeyRelease)) {
            const QString t = cased(edit->text());
            if (t != edit->text())
                setKeepingCursor(t);
        }
        if (e->type() == QEvent::FocusOut) {
            zeroClicked = false;
            if (LeavesWithinWindow(static_cast<QFocusEvent *>(e)))
                applyExitRule();
            if (rules.casing.when & EditRules::OnLeaving) {
                const QString t = cased(edit->text());
                if (t != edit->text())
                    edit->setText(t);
            }
        }
        return false;
    }

    const EditRules &installed() const { return rules; }

    // Writes what the exit rule makes of the text; false when the rules have none.
    bool applyExitRule()
    {
        if (!rules.exitRule)
            return false;
        const QString t = rules.exitRule(edit->text());
        if (t != edit->text())
            edit->setText(t);
        return true;
    }

private:
    // A number edit that takes the focus with a zero the card wrote selects it whole, so that the
    // first key replaces it; a click that gives the focus would put the caret in it, so its press
    // selects the zero instead. Returns whether the event is done with.
    bool selectWrittenZero(QEvent *e)
    {
        const bool zero = holdsNumber(rules.kind) && writtenZero(edit->text());
        if (e->type() == QEvent::FocusIn) {
            zeroClicked = zero && static_cast<QFocusEvent *>(e)->reason() == Qt::MouseFocusReason;
            if (zero)
                edit->selectAll();
            return false;
        }
        const bool clicked = std::exchange(zeroClicked, false);
        if (!clicked || !zero || static_cast<QMouseEvent *>(e)->button() != Qt::LeftButton)
            return false;
        edit->selectAll();
        return true;
    }

    QString cased(const QString &t) const
    {
        switch (rules.casing.what) {
        case EditRules::Case::Upper:
            return UpperText(t);
        case EditRules::Case::UpperTrim:
            return UpperText(TrimText(t));
        case EditRules::Case::Trim:
            return TrimText(t);
        case EditRules::Case::None:
            break;
        }
        return t;
    }

    void setKeepingCursor(const QString &t)
    {
        int pos = edit->cursorPosition();
        edit->setText(t);
        edit->setCursorPosition(qMin(pos, int(t.size())));
    }

    // What a user edit did to the text before it: `removed` characters from `start` on gave way to
    // `inserted`, as the edit received it.
    struct Change {
        qsizetype start = 0;
        qsizetype removed = 0;
        QString inserted;
    };

    // The change that turned the text before it into `t`. A key, a paste or a drop replaces the
    // selection the edit had (inserts at its caret, or where the drop fell) with what it brings: read
    // from that place, what was pasted is known exactly, whatever characters stand around it. A
    // change of another shape (a deletion, an undo) is read as the least that differs.
    Change changeTo(const QString &t) const
    {
        const qsizetype start = dropAt ? *dropAt : selectionStart >= 0 ? selectionStart : caretBefore;
        const qsizetype removed = !dropAt && selectionStart >= 0 ? selectionLength : 0;
        const qsizetype length = t.size() - (previous.size() - removed);
        const QStringView before(previous), after(t);
        if (start >= 0 && start + removed <= before.size() && length >= 0 && after.left(start) == before.left(start) &&
            after.mid(start + length) == before.mid(start + removed))
            return {start, removed, t.mid(start, length)};
        qsizetype front = 0;
        while (front < t.size() && front < previous.size() && t[front] == previous[front])
            ++front;
        qsizetype back = 0;
        while (back < t.size() - front && back < previous.size() - front &&
               t[t.size() - 1 - back] == previous[previous.size() - 1 - back])
            ++back;
        return {front, previous.size() - front - back, t.mid(front, t.size() - front - back)};
    }

    // Every user edit: a key typed, a number or code pasted or dropped, a text pasted or dropped.
    void onEdited(const QString &typed)
    {
        edited = typed;
        const int cursor = edit->cursorPosition();
        const Change change = changeTo(typed);
        dropAt.reset();
        // One key typed inserts its own text; anything else (a paste, a drop) is taken as a whole.
        const bool keyed = !change.inserted.isEmpty() && change.inserted == keyText;
        keyText = QString();
        std::optional<QString> inserted;
        if (keyed)
            inserted = fromKey(change, typed);
        else if (holdsNumber(rules.kind) || holdsCode(rules.kind))
            inserted = fromNumberOrCodePaste(change, typed);
        else
            inserted = fromTextPaste(change, typed);
        if (inserted)
            put(change, *inserted, typed, cursor);
    }

    // A key's text, without what the key filter does not let in, cut to the room left.
    QString fromKey(const Change &change, const QString &typed) const
    {
        QString inserted = blankControls(change.inserted);
        if (filtersKeys(rules.kind))
            inserted.removeIf([this](QChar c) { return !allowedChar(c, rules.kind); });
        return withinRoom(inserted, change, typed);
    }

    // A number or a code pasted or dropped, as it is: it never holds a blank, so the paste's own ends
    // are trimmed, a code loses its formatting, and it is then taken whole or refused whole, never cut.
    std::optional<QString> fromNumberOrCodePaste(const Change &change, const QString &typed)
    {
        QString inserted = withoutPastedBlanksAtEnds(blankControls(change.inserted));
        const bool code = holdsCode(rules.kind);
        if (code)
            inserted = withoutCodeFormatting(inserted);
        if (const char32_t refused = firstRefusedChar(inserted, rules.kind)) {
            refusePaste(PasteRefusedCharMessage(FieldCaption(edit), refused));
            return std::nullopt;
        }
        // A number or a code cut to the room left would be another one. (A text the program set past
        // the limit may still be edited without growing.) The edit itself stops a paste at its own
        // length: a text that reaches it may have lost the paste's end.
        const qsizetype kept = previous.size() - change.removed;
        const bool cutByEdit = typed.size() >= edit->maxLength();
        if (cutByEdit ||
            (rules.maxLength >= 0 && kept + inserted.size() > qMax(qsizetype(rules.maxLength), previous.size()))) {
            refusePaste(PasteTooLongMessage(FieldCaption(edit),
                                            rules.maxLength >= 0 ? rules.maxLength : edit->maxLength(),
                                            code ? PastedValue::Code : PastedValue::Number));
            return std::nullopt;
        }
        // A number the field's exit rule cannot read would be replaced on leaving ("12,5,0").
        if (!code && !inserted.isEmpty() &&
            !ParseNumberText(spliced(change, inserted), Decimal::Places, rules.loneComma)) {
            refusePaste(PasteNotANumberMessage(FieldCaption(edit)));
            return std::nullopt;
        }
        return inserted;
    }

    // A text pasted or dropped: the value is stored trimmed, so the pasted blanks that would stand
    // at an end of the text go first; what is left is cut to the room left.
    QString fromTextPaste(const Change &change, const QString &typed) const
    {
        QString inserted = blankControls(change.inserted);
        if (TrimmedView(QStringView(previous).left(change.start)).isEmpty())
            while (!inserted.isEmpty() && pastedBlank(inserted.front()))
                inserted.remove(0, 1);
        if (TrimmedView(QStringView(previous).mid(change.start + change.removed)).isEmpty())
            while (!inserted.isEmpty() && pastedBlank(inserted.back()))
                inserted.chop(1);
        return withinRoom(inserted, change, typed);
    }

    // What fits of `inserted` beside the text the change kept, while the change lengthens the text.
    QString withinRoom(const QString &inserted, const Change &change, const QString &typed) const
    {
        const qsizetype kept = previous.size() - change.removed;
        if (rules.maxLength >= 0 && kept + inserted.size() > rules.maxLength && typed.size() > previous.size())
            return inserted.left(qMax(qsizetype(0), rules.maxLength - kept));
        return inserted;
    }

    // The text before the change with `inserted` in the change's place.
    QString spliced(const Change &change, const QString &inserted) const
    {
        return previous.left(change.start) + inserted + previous.mid(change.start + change.removed);
    }

    // Puts the change with `inserted` into the edit where it differs from what the edit holds,
    // cased as the rules say, the caret after what was inserted.
    void put(const Change &change, const QString &inserted, const QString &typed, int cursor)
    {
        const QString fitted = spliced(change, inserted);
        const int caret = fitted != typed ? int(change.start + inserted.size()) : cursor;
        const QString result = rules.casing.when & EditRules::AtEachKey ? cased(fitted) : fitted;
        previous = result;
        if (result == typed)
            return;
        // Blanks trimmed at the front move the caret back with the text.
        int removedFront = 0;
        if (result.size() < fitted.size())
            while (removedFront < fitted.size() && fitted[removedFront].unicode() <= 32)
                ++removedFront;
        putUserText(result);
        edit->setCursorPosition(qBound(0, caret - removedFront, int(result.size())));
    }

    // Puts back the text as it was before a paste or drop, with its selection or caret, and says
    // why; the focus stays in the edit.
    void refusePaste(const QString &message)
    {
        const int start = selectionStart, length = selectionLength, caret = caretBefore;
        putUserText(previous);
        if (start >= 0 && start + length <= previous.size())
            edit->setSelection(start, length);
        else
            edit->setCursorPosition(qBound(0, caret, int(previous.size())));
        ShowNotice(NoticeKind::Warning, message);
        FocusField(edit);
    }

    // Sets the text that a user edit has been turned into, without taking it for the program's.
    void putUserText(const QString &t)
    {
        inEdit = true;
        edit->setText(t);
        inEdit = false;
    }

    QLineEdit *edit;
    EditRules rules;
    QString previous;
    std::optional<QString> edited; // the text of the last user edit, until its change signal
    QString keyText;               // the text of the last key pressed, until the edit it makes
    std::optional<int> dropAt;     // where the drop under way puts its text
    bool inEdit = false;
    bool zeroClicked = false; // the focus came with a click on a written zero, whose press is to come
    // The selection (start -1: none) and caret before the change under way.
    int selectionStart = -1;
    int selectionLength = 0;
    int caretBefore = 0;
};

class HintFilter : public QObject {
public:
    HintFilter(QWidget *w, QLabel *status, const QString &hint) : QObject(w), status(status), hint(hint)
    {
        w->setMouseTracking(true);
        // A command's moves must not reach the background behind it, which would clear its hint.
        if (!hint.isEmpty())
            w->setAttribute(Qt::WA_NoMousePropagation);
        w->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *e) override
    {
        // The background clears on a real move only: a window that appears under a still mouse
        // keeps its status text.
        const bool moved = e->type() == QEvent::MouseMove || (e->type() == QEvent::Enter && !hint.isEmpty());
        if (moved && status)
            status->setText(hint);
        return false;
    }

private:
    QPointer<QLabel> status;
    QString hint;
};

// The rules installed on the edit, if any.
EditRuleFilter *ruleFilterOf(const QLineEdit *edit)
{
    for (QObject *child : edit->children())
        if (auto *filter = dynamic_cast<EditRuleFilter *>(child))
            return filter;
    return nullptr;
}

} // namespace

void ApplyEditRules(QLineEdit *edit, const EditRules &rules)
{
    delete ruleFilterOf(edit);
    new EditRuleFilter(edit, rules);
}

void ShowProgramTextFromStart(QLineEdit *edit)
{
    if (!ruleFilterOf(edit))
        new EditRuleFilter(edit, {});
}

const EditRules *EditRulesOf(const QLineEdit *edit)
{
    const EditRuleFilter *filter = ruleFilterOf(edit);
    return filter ? &filter->installed() : nullptr;
}

bool ApplyExitRule(QLineEdit *edit)
{
    EditRuleFilter *filter = ruleFilterOf(edit);
    return filter && filter->applyExitRule();
}

void DigitOnlyKeyFilter(QLineEdit *edit) { ApplyEditRules(edit, {.kind = Kind::Digits}); }

void AmountKeyFilter(QLineEdit *edit, int maxLength, LoneComma loneComma)
{
    ApplyEditRules(edit, {.maxLength = maxLength, .kind = Kind::Amount, .loneComma = loneComma});
}

void HoverHint(QWidget *command, QLabel *status, const QString &hint) { new HintFilter(command, status, hint); }

void ClearHintOver(QWidget *background, QLabel *status) { new HintFilter(background, status, QString()); }
