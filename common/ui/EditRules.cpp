#include "common/ui/EditRules.h"

#include "common/Messages.h"
#include "common/NumberText.h"
#include "common/Platform.h"
#include "common/Text.h"
#include "common/ui/StoredTexts.h"
#include "common/ui/Widgets.h"

#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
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

// Whether the edit's key filter lets a key bringing `t` type it.
bool keyLetIn(QStringView t, Kind kind) { return !filtersKeys(kind) || (t.size() == 1 && allowedChar(t[0], kind)); }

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

// A paste without the blanks at its ends.
QString withoutPastedBlanksAtEnds(const QString &s)
{
    qsizetype from = 0, to = s.size();
    while (from < to && IsBlank(s[from]))
        ++from;
    while (to > from && IsBlank(s[to - 1]))
        --to;
    return s.mid(from, to - from);
}

// A character that groups a code as it is written for people: a blank of any kind (a no-break
// space, a thin or figure space), a hyphen or a dash (U+2010 to U+2015, the minus sign U+2212), a
// point or a slash.
bool groupsCode(QChar c)
{
    const char16_t u = c.unicode();
    return IsBlank(c) || u == u'-' || u == u'.' || u == u'/' || (u >= 0x2010 && u <= 0x2015) || u == 0x2212;
}

// An invisible format character that a text copied from a web page or a document may bring inside
// a code: the soft hyphen, the zero-width space, non-joiner and joiner, the word joiner, the
// byte-order mark (a zero-width no-break space), and the marks that set the direction of the text
// (left-to-right and right-to-left marks U+200E and U+200F, the Arabic letter mark U+061C, the
// embeddings, overrides and isolates U+202A to U+202E and U+2066 to U+2069).
bool invisibleFormat(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x00ad || (u >= 0x200b && u <= 0x200f) || u == 0x2060 || u == 0xfeff || u == 0x061c ||
           (u >= 0x202a && u <= 0x202e) || (u >= 0x2066 && u <= 0x2069);
}

// A code as it is written for people ("RSS MRA 80A01-H501U", "4111 1111 1111 1111") without what
// groups it, and without the invisible characters a copy brings along.
QString withoutCodeFormatting(QString s)
{
    s.removeIf([](QChar c) { return groupsCode(c) || invisibleFormat(c); });
    return s;
}

// A control character that no code holds and that a paste does not turn into a blank: DEL and the
// C1 controls (U+0080 to U+009F), which a code page would store as letters of its own.
bool codeControl(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x7f || (u >= 0x80 && u <= 0x9f);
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

// The numeric keypad's decimal key, whatever the keyboard layout brings with it: a point (the
// Italian and US layouts), a comma, or a layout's own decimal separator.
bool keypadDecimal(const QKeyEvent &k)
{
    if (!(k.modifiers() & Qt::KeypadModifier))
        return false;
    const QString t = k.text();
    return k.key() == Qt::Key_Period || k.key() == Qt::Key_Comma || t == u"." || t == u"," || t == u"\u066b";
}

// A key that only modifies the others (Shift, Ctrl, Alt, AltGr, Meta).
bool modifierKey(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_AltGr ||
           key == Qt::Key_Meta;
}

// A key whose text QLineEdit types: a printable text, without Ctrl (Ctrl with Alt is AltGr).
bool typesText(const QKeyEvent &k)
{
    const QString t = k.text();
    const Qt::KeyboardModifiers m = k.modifiers() & ~Qt::KeypadModifier;
    return !t.isEmpty() && t[0].unicode() >= 32 && t[0].unicode() != 0x7f && m != Qt::ControlModifier &&
           m != (Qt::ShiftModifier | Qt::ControlModifier);
}

// What a change puts in the edit: `inserted` between the `head` and the `tail` of the text it keeps.
struct Insertion {
    QString head;
    QString inserted;
    QString tail;

    qsizetype kept() const { return head.size() + tail.size(); }
    QString whole() const { return head + inserted + tail; }
};

// The change that turns `from` into `to`: what differs between the text they begin with and the text
// they end with.
Insertion differing(const QString &from, const QString &to)
{
    const qsizetype shorter = qMin(from.size(), to.size());
    qsizetype head = 0;
    while (head < shorter && from[head] == to[head])
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head && from[from.size() - 1 - tail] == to[to.size() - 1 - tail])
        ++tail;
    return {to.left(head), to.mid(head, to.size() - head - tail), to.right(tail)};
}

// Where a caret at `caret` in `t` stands once the casing rule has made `cased` of it: blanks
// trimmed at the front move it back with the text.
int caretAfterCasing(const QString &t, const QString &cased, int caret)
{
    int removedFront = 0;
    if (cased.size() < t.size())
        while (removedFront < t.size() && t[removedFront].unicode() <= 32)
            ++removedFront;
    return qBound(0, caret - removedFront, int(cased.size()));
}

// `inserted` in place of the edit's selection, or at its caret.
Insertion atSelection(const QLineEdit *edit, const QString &inserted)
{
    const QString t = edit->text();
    const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const int end = edit->hasSelectedText() ? edit->selectionEnd() : start;
    return {t.left(start), inserted, t.mid(end)};
}

// What an input method's commit does, as QLineEdit reads it: the selection goes, then the
// replacement range, counted from the caret, gives way to the committed text.
Insertion atCommit(const QLineEdit *edit, const QInputMethodEvent &e)
{
    QString t = edit->text();
    int caret = edit->cursorPosition();
    if (edit->hasSelectedText()) {
        caret = edit->selectionStart();
        t.remove(caret, edit->selectionEnd() - caret);
    }
    const int from = std::clamp(caret + e.replacementStart(), 0, int(t.size()));
    t.remove(from, std::clamp(e.replacementLength(), 0, int(t.size()) - from));
    return {t.left(from), e.commitString(), t.mid(from)};
}

// Applies the rules to one edit in an event filter, which every edit with rules has (a combo
// box's line edit too): the keys are filtered as they are pressed, and what comes in from outside
// is taken where it enters.
class EditRuleFilter : public QObject {
public:
    EditRuleFilter(QLineEdit *edit, const EditRules &rules, bool ownRules) : QObject(edit), edit(edit), rules(rules)
    {
        edit->installEventFilter(this);
        // A combo box takes the keys, the input method's text and the menu key for its line edit
        // and hands them to the edit past the edit's event filters: they are taken at the box.
        if (auto *box = qobject_cast<QComboBox *>(edit->parentWidget()); ownRules && box && box->lineEdit() == edit)
            box->installEventFilter(this);
        // A change of the user's is signalled as edited (and as changed); a text the program sets,
        // only as changed.
        connect(edit, &QLineEdit::textEdited, this, [this](const QString &t) {
            if (this->rules.casing.when & EditRules::AtEachKey)
                caseUserText(t);
        });
        connect(edit, &QLineEdit::textChanged, this, [this](const QString &t) {
            // A text the program sets clears the edit's undo history (QLineEdit::setText says so);
            // a change of the user's can be undone, or redone once undone. A change that the casing
            // rule has already set anew, and told of, is no longer the edit's text. So which of the
            // two signals comes first does not matter.
            if (inEdit || t != this->edit->text() || this->edit->isUndoAvailable() || this->edit->isRedoAvailable())
                return;
            // A text set by the program shows from its first character.
            this->edit->setCursorPosition(0);
        });
    }

    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (watched != edit) {
            switch (e->type()) {
            case QEvent::KeyPress:
                return keyPressed(*static_cast<QKeyEvent *>(e));
            case QEvent::InputMethod:
                return committed(*static_cast<QInputMethodEvent *>(e));
            case QEvent::ContextMenu:
                return showContextMenu(static_cast<QWidget *>(watched), *static_cast<QContextMenuEvent *>(e));
            default:
                return false;
            }
        }
        switch (e->type()) {
        case QEvent::FocusIn:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            return selectWrittenZero(e);
        case QEvent::KeyPress:
            return keyPressed(*static_cast<QKeyEvent *>(e));
        case QEvent::KeyRelease:
            // Cased in place, as a change of the user's, the caret where it was: undo still takes
            // back the keys and the pastes before it. The keys of an undo or redo case nothing, or
            // what they gave back would be cased again at once.
            if ((rules.casing.when & EditRules::AtKeyRelease) && !undoneByKey) {
                const QString t = edit->text();
                const int caret = edit->cursorPosition();
                putCased({t.left(caret), {}, t.mid(caret)}, EditRules::AtKeyRelease);
            }
            return false;
        case QEvent::FocusOut:
            zeroPressed = false;
            if (LeavesWithinWindow(static_cast<QFocusEvent *>(e)))
                applyExitRule();
            if (rules.casing.when & EditRules::OnLeaving) {
                const QString t = cased(edit->text());
                if (t != edit->text())
                    edit->setText(t);
            }
            return false;
        case QEvent::ContextMenu:
            return showContextMenu(edit, *static_cast<QContextMenuEvent *>(e));
        case QEvent::Drop:
            return dropped(*static_cast<QDropEvent *>(e));
        case QEvent::MouseButtonRelease:
            return selectWrittenZero(e) || middleButtonPaste(*static_cast<QMouseEvent *>(e));
        case QEvent::InputMethod:
            return committed(*static_cast<QInputMethodEvent *>(e));
        default:
            return false;
        }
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
    // A number edit holding a zero the card wrote selects it whole as it takes the focus, and at every
    // press and double-click of the left button in it, wherever it falls and whether or not the edit
    // already had the focus, so that the first key replaces it. That press goes no further, nor do the
    // moves made while it is held and its release: the edit would put the caret in the zero, drag the
    // selection down to some of it, or hand the selection to the selection clipboard. Returns whether
    // the event is done with.
    bool selectWrittenZero(QEvent *e)
    {
        if (e->type() == QEvent::FocusIn) {
            if (holdsWrittenZero())
                edit->selectAll();
            return false;
        }
        const auto &mouse = *static_cast<QMouseEvent *>(e);
        if (e->type() == QEvent::MouseMove)
            return zeroPressed && (mouse.buttons() & Qt::LeftButton);
        if (mouse.button() != Qt::LeftButton)
            return false;
        if (e->type() == QEvent::MouseButtonRelease)
            return std::exchange(zeroPressed, false);
        zeroPressed = holdsWrittenZero();
        if (zeroPressed)
            edit->selectAll();
        return zeroPressed;
    }

    // A number edit whose whole text is a zero as the card writes it, still the card's: a text the
    // program sets clears the undo history, which a change of the user's starts (a zero undone back
    // to the card's has none left to undo).
    bool holdsWrittenZero() const
    {
        return holdsNumber(rules.kind) && writtenZero(edit->text()) && !edit->isUndoAvailable();
    }

    // A key: the paste keys paste, a key that types is let through while its text fits, and a
    // filtered edit swallows every key of a character it does not take. Returns whether the key is
    // done with.
    bool keyPressed(const QKeyEvent &k)
    {
        if (rules.onKey && k.key() != Qt::Key_Tab && k.key() != Qt::Key_Backtab)
            rules.onKey();
        if (!modifierKey(k.key()))
            undoneByKey = k.matches(QKeySequence::Undo) || k.matches(QKeySequence::Redo);
        if (k.matches(QKeySequence::Paste)) {
            if (edit->isReadOnly())
                return false;
            // The key's release would case the text: the paste is cased with it, in its undo step.
            takeFromOutside(atSelection(edit, QGuiApplication::clipboard()->text()),
                            EditRules::AtEachKey | EditRules::AtKeyRelease);
            return true;
        }
        // In an edit that takes the comma, the keypad's decimal key types it.
        if (filtersKeys(rules.kind) && allowedChar(u',', rules.kind) && keypadDecimal(k)) {
            const Insertion at = atSelection(edit, QStringLiteral(","));
            if (!withinRoom(at).isEmpty())
                put(at);
            return true;
        }
        if (filtersKeys(rules.kind)) {
            switch (k.key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
            case Qt::Key_Backspace:
            case Qt::Key_Delete:
            case Qt::Key_Left:
            case Qt::Key_Right:
                return false;
            default:
                break;
            }
            if (!keyLetIn(k.text(), rules.kind))
                return true;
        }
        if (!typesText(k) || edit->isReadOnly())
            return false;
        // The edit types the key itself when all of its text fits and the casing rule leaves the text
        // as it is; otherwise what fits goes in, cased with it. A rule run at the key's release is run
        // with the key already, in its undo step, as the key's release would run it.
        const unsigned when = EditRules::AtEachKey | EditRules::AtKeyRelease;
        Insertion at = atSelection(edit, k.text());
        at.inserted = withinRoom(at);
        if (at.inserted == k.text() && !recased(at.whole(), when))
            return false;
        if (!at.inserted.isEmpty())
            putCased(at, when);
        return true;
    }

    // The edit's context menu, asked for at `asked` (the edit or its combo box), whose paste goes
    // through the rules.
    bool showContextMenu(const QWidget *asked, const QContextMenuEvent &e)
    {
        if (asked->contextMenuPolicy() != Qt::DefaultContextMenu)
            return false;
        QMenu *menu = edit->createStandardContextMenu();
        if (!menu)
            return false;
        for (QAction *action : menu->actions())
            if (disconnect(action, nullptr, edit, SLOT(paste())) ||
                disconnect(action, &QAction::triggered, edit, &QLineEdit::paste))
                connect(action, &QAction::triggered, this,
                        [this] { takeFromOutside(atSelection(edit, QGuiApplication::clipboard()->text())); });
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(e.globalPos());
        return true;
    }

    // A drop puts its text where it falls, whatever the selection.
    bool dropped(QDropEvent &e)
    {
        const QString text = e.mimeData()->text();
        if (text.isNull() || edit->isReadOnly())
            return false;
        e.acceptProposedAction();
        const int at = edit->cursorPositionAt(e.position().toPoint());
        const QString t = edit->text();
        // A number put on a zero the card wrote replaces it, as the first key does.
        takeFromOutside(holdsWrittenZero() ? Insertion{{}, text, {}} : Insertion{t.left(at), text, t.mid(at)});
        // The caret shown while dragging goes, as the edit's own drop takes it away.
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(edit, &leave);
        return true;
    }

    // The middle button pastes the selection clipboard where its press put the caret.
    bool middleButtonPaste(const QMouseEvent &e)
    {
        if (e.button() != Qt::MiddleButton || edit->isReadOnly() || !QGuiApplication::clipboard()->supportsSelection())
            return false;
        if (holdsWrittenZero())
            edit->selectAll();
        else
            edit->deselect();
        takeFromOutside(atSelection(edit, QGuiApplication::clipboard()->text(QClipboard::Selection)));
        return true;
    }

    // An input method's commit is typed; the text it is still composing is left to the edit, after
    // the commit.
    bool committed(QInputMethodEvent &e)
    {
        if (edit->isReadOnly() || (e.commitString().isEmpty() && e.replacementLength() == 0))
            return false;
        const Insertion at = atCommit(edit, e);
        // The text being composed goes before the commit is put in, and comes back after it.
        QInputMethodEvent composedAway;
        QCoreApplication::sendEvent(edit, &composedAway);
        typeCommitted(at);
        if (!e.preeditString().isEmpty()) {
            QList<QInputMethodEvent::Attribute> attributes = e.attributes();
            attributes.removeIf(
                [](const QInputMethodEvent::Attribute &a) { return a.type == QInputMethodEvent::Selection; });
            QInputMethodEvent composing(e.preeditString(), attributes);
            QCoreApplication::sendEvent(edit, &composing);
        }
        e.accept();
        return true;
    }

    // A commit is the keys it stands for, each pressed and released: what the edit's keys type goes
    // in as they would type it, what fits and cased, and what they swallow is swallowed without a
    // word; the key call runs for each. The range the commit replaces goes with the first character
    // taken, or alone for a commit of nothing.
    void typeCommitted(const Insertion &at)
    {
        const QString keys = blankControls(at.inserted);
        if (keys.isEmpty()) {
            putCased({at.head, {}, at.tail}, EditRules::AtEachKey);
            return;
        }
        bool replaced = false;
        for (qsizetype i = 0; i < keys.size();) {
            const qsizetype n =
                keys[i].isHighSurrogate() && i + 1 < keys.size() && keys[i + 1].isLowSurrogate() ? 2 : 1;
            const QString key = keys.mid(i, n);
            i += n;
            if (rules.onKey)
                rules.onKey();
            if (key[0].unicode() == 0x7f || !keyLetIn(key, rules.kind))
                continue;
            Insertion typed = replaced ? atSelection(edit, key) : Insertion{at.head, key, at.tail};
            typed.inserted = withinRoom(typed);
            if (typed.inserted.isEmpty())
                continue;
            putCased(typed, EditRules::AtEachKey | EditRules::AtKeyRelease);
            replaced = true;
        }
    }

    // What comes in from outside: a number or a code is taken whole or refused, a text is cleaned
    // and cut to the room left. It is an undo step of its own, as the edit's own paste is, with what
    // the casing rule, run at `when`, makes of it.
    void takeFromOutside(Insertion at, unsigned when = EditRules::AtEachKey)
    {
        const std::optional<QString> inserted =
            holdsNumber(rules.kind) || holdsCode(rules.kind) ? numberOrCode(at) : std::optional(textPaste(at));
        if (!inserted)
            return;
        at.inserted = *inserted;
        if (at.inserted.isEmpty() && at.kept() == edit->text().size())
            return;
        endUndoStep();
        putCased(at, when);
        endUndoStep();
    }

    // A number or a code pasted or dropped, as it is: it never holds a blank, so its own ends are
    // trimmed, a code loses its formatting, and it is then taken whole or refused whole, never cut.
    std::optional<QString> numberOrCode(const Insertion &at)
    {
        QString inserted = blankControls(at.inserted);
        const bool code = holdsCode(rules.kind);
        // A code refuses a control character, whatever its place, before anything is dropped.
        if (const auto control = std::find_if(inserted.cbegin(), inserted.cend(), codeControl);
            code && control != inserted.cend()) {
            refuse(PasteRefusedCharMessage(FieldCaption(edit), control->unicode()));
            return std::nullopt;
        }
        inserted = withoutPastedBlanksAtEnds(inserted);
        if (code)
            inserted = withoutCodeFormatting(inserted);
        if (const char32_t refused = firstRefusedChar(inserted, rules.kind)) {
            refuse(PasteRefusedCharMessage(FieldCaption(edit), refused));
            return std::nullopt;
        }
        // A number or a code cut to the room left would be another one. (A text the program set past
        // the limit may still be edited without growing.)
        const qsizetype length = at.kept() + inserted.size();
        if (length > edit->maxLength() ||
            (rules.maxLength >= 0 && length > qMax(qsizetype(rules.maxLength), edit->text().size()))) {
            refuse(PasteTooLongMessage(FieldCaption(edit), rules.maxLength >= 0 ? rules.maxLength : edit->maxLength(),
                                       code ? PastedValue::Code : PastedValue::Number));
            return std::nullopt;
        }
        // A number the field's exit rule cannot read would be replaced on leaving ("12,5,0").
        if (!code && !inserted.isEmpty() &&
            !ParseNumberText(at.head + inserted + at.tail, Decimal::Places, rules.loneComma)) {
            refuse(PasteNotANumberMessage(FieldCaption(edit)));
            return std::nullopt;
        }
        return inserted;
    }

    // A text pasted or dropped: the value is stored trimmed, so the pasted blanks that would stand
    // at an end of the text go first; what is left is cut to the room left.
    QString textPaste(Insertion at) const
    {
        QString &inserted = at.inserted;
        inserted = blankControls(inserted);
        if (TrimmedView(at.head).isEmpty())
            while (!inserted.isEmpty() && IsBlank(inserted.front()))
                inserted.remove(0, 1);
        if (TrimmedView(at.tail).isEmpty())
            while (!inserted.isEmpty() && IsBlank(inserted.back()))
                inserted.chop(1);
        return withinRoom(at);
    }

    // What fits of what is inserted beside the text kept, while the change lengthens the text; a
    // character beyond the first plane that would not fit whole stays out.
    QString withinRoom(const Insertion &at) const
    {
        const qsizetype length = at.kept() + at.inserted.size();
        if (rules.maxLength < 0 || length <= rules.maxLength || length <= edit->text().size())
            return at.inserted;
        qsizetype room = qMax(qsizetype(0), rules.maxLength - at.kept());
        if (room > 0 && at.inserted[room - 1].isHighSurrogate() && at.inserted[room].isLowSurrogate())
            --room;
        return at.inserted.left(room);
    }

    // Whether the casing rule, run at `when`, changes the text.
    bool recased(const QString &t, unsigned when) const { return (rules.casing.when & when) && cased(t) != t; }

    // Puts what is inserted as the user's change, with what the casing rule, run at `when`, makes of
    // the whole text: only the characters that change are replaced, in one insertion, so that the edit's
    // undo takes back the change and its casing at once. The caret goes after what is inserted, and a
    // change takes the selection away even where its casing leaves the text as it was (a letter typed
    // over the same letter selected), so the next key goes after it.
    void putCased(Insertion at, unsigned when)
    {
        const QString whole = at.whole();
        const bool changes = !at.inserted.isEmpty() || at.kept() != edit->text().size();
        int caret = int(at.head.size() + at.inserted.size());
        if (recased(whole, when)) {
            const QString result = cased(whole);
            caret = caretAfterCasing(whole, result, caret);
            at = differing(edit->text(), result);
        }
        if (!at.inserted.isEmpty() || at.kept() != edit->text().size())
            put(at);
        if (edit->cursorPosition() != caret || (changes && edit->hasSelectedText()))
            edit->setCursorPosition(caret);
    }

    // Ends the undo step under way, so that the next change is a step of its own. The edit begins
    // a new step where its caret moves, or where it is cleared: an empty edit is cleared, which
    // changes nothing; any other has its caret moved away and back.
    void endUndoStep()
    {
        if (edit->text().isEmpty()) {
            edit->clear();
            return;
        }
        const int caret = edit->cursorPosition();
        edit->setCursorPosition(caret == 0 ? 1 : 0);
        edit->setCursorPosition(caret);
    }

    // Puts what is inserted in place of what it replaces, as the user's change (the edit's undo
    // keeps it), the caret after it.
    void put(const Insertion &at)
    {
        const QString t = edit->text();
        const qsizetype replaced = t.size() - at.kept();
        if (replaced >= 0 && t.startsWith(at.head) && t.endsWith(at.tail)) {
            edit->setSelection(int(at.head.size()), int(replaced));
            edit->insert(at.inserted);
            return;
        }
        putUserText(at.whole());
        edit->setCursorPosition(int(at.head.size() + at.inserted.size()));
    }

    // Leaves the edit as it was, its selection too, and says why; the focus stays in the edit.
    void refuse(const QString &message)
    {
        ShowNotice(NoticeKind::Warning, message);
        FocusField(edit);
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

    // The casing rule on a change the edit made itself (a deletion, a cut, an undo).
    void caseUserText(const QString &t)
    {
        const QString result = cased(t);
        if (result == t)
            return;
        const int caret = caretAfterCasing(t, result, edit->cursorPosition());
        putUserText(result);
        edit->setCursorPosition(caret);
    }

    // Sets the text that a user change has been turned into, without taking it for the program's.
    void putUserText(const QString &t)
    {
        inEdit = true;
        edit->setText(t);
        inEdit = false;
    }

    QLineEdit *edit;
    EditRules rules;
    bool inEdit = false; // the text is being set to what a user change has been turned into
    // The left button was pressed on a written zero and its press taken: its moves and release are too.
    bool zeroPressed = false;
    // The last key pressed, modifiers aside, undid or redid a change: its releases case nothing.
    bool undoneByKey = false;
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
    new EditRuleFilter(edit, rules, true);
}

void ShowProgramTextFromStart(QLineEdit *edit)
{
    if (!ruleFilterOf(edit))
        new EditRuleFilter(edit, {}, false);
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
