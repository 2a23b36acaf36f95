#pragma once
#include "common/NumberText.h"

#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QWidget;

// What typing may do to an edit. Text set by the program is never filtered or cut:
// the rules act only on what the user types, pastes or drops. Whatever the rules, a control
// character brought in that way (line break, tab) becomes a blank, a CR LF pair one blank.
struct EditRules {
    // What the edit holds: it decides the keys the edit takes and what a paste or drop does.
    enum class Kind {
        Text,   // any key; a paste loses the blanks that would stand at an end and is cut to the room left
        Digits, // a whole number: digit keys only
        Amount, // a number with decimals: digit and comma keys only; the keypad's decimal key types the comma
        // Codes: a paste loses the blanks of any kind, hyphens, dashes, points and slashes that
        // format it, and the invisible format characters a copy brings along; a control character
        // refuses it. An edit whose text may hold blanks or hyphens by right (a foreign postcode)
        // is a text edit.
        Code,             // any key (a CAP, a tax code typed freely, an IBAN)
        DigitCode,        // digit keys only (a VAT number, a card number)
        AlphanumericCode, // letter A-Z, a-z and digit keys only (a tax code)
    };
    // What the casing rule makes of the edit's whole text.
    enum class Case {
        None,
        Upper,     // a-z become A-Z
        UpperTrim, // trimmed and upper-cased
        Trim,      // trimmed
    };
    // When the casing rule runs; `AtEachKey | OnLeaving` runs it at both.
    enum When : unsigned {
        AtEachKey = 1,    // at every change the user makes: a key typed, a paste, a drop
        AtKeyRelease = 2, // at every key released in the edit, arrows included
        OnLeaving = 4,    // when the focus leaves the edit
    };
    struct Casing {
        Case what = Case::None;
        unsigned when = AtEachKey;
    };

    int maxLength = -1; // typing stops at this many characters (-1: no limit)
    Kind kind = Kind::Text;
    Casing casing = {};
    // An amount: what a comma without any digit is, as the field's exit rule reads it.
    LoneComma loneComma = LoneComma::NotANumber;
    // What leaving the edit for another control of its window makes of its text (a number in its
    // own written form); none when empty. A window losing activation leaves the text alone.
    std::function<QString(const QString &)> exitRule = {};
    // Called first at every key pressed in the edit, swallowed ones included, but Tab and Shift+Tab.
    std::function<void()> onKey = {};
};

// Installs the rules on an edit (a combo box's line edit too). Calling it again replaces them.
// The rules live in an event filter on the edit (and on its combo box, which takes the keys for
// its line edit), so they reach every edit that has them, whoever made it. What the user brings into the edit is taken
// where it enters, before the edit sees it: the keys typed, the paste keys, the context menu's paste, a drop, the
// middle button (the selection clipboard) and an input method's commit. It is checked and put at the selection or caret
// of that moment (a drop: where it falls; a commit: also over the range it replaces), or refused; nothing of an earlier
// change is kept. A paste that the program makes itself (QLineEdit::paste) is the program's text, as setText is. With
// any rules, a text the program sets shows from its first character (the program's text is told from the user's by
// the undo history, which setText clears), and a pasted or dropped text has its control characters blanked and the
// blanks that would stand at an end of the text trimmed: blanks of code 32 or less and every other Unicode blank (a
// no-break space, a thin space). Backspace, Delete, Left, Right, Enter, Tab and the paste keys pass every key filter;
// a key whose text would pass the length types what fits, never half of a character beyond the first plane. The
// casing rule at each key goes in with the key, paste or commit it cases, in the same undo step; run at a key's
// release, it replaces what it changes in place, as a change of the user's, so that undo still takes back the typing
// and the pastes before it.
// - A paste (the paste keys, the context menu, the middle button) or a drop is an undo step of its own, as QLineEdit's
//   own paste is: undo gives back the text as it stood before it, the typing before it included, and the typing after
//   it is a step of its own.
// - An input method's commit is typing: each of its characters is taken as its key, pressed and released, would be
//   (the key call runs for each), blanks included; control characters become blanks. One that the edit's keys
//   swallow, or that the length leaves out, is swallowed without a word, as a key is.
// - A number edit (Digits, Amount) takes a paste or drop whole or not at all: trimmed at its own
//   ends (Unicode blanks too), it is refused while it holds a character the edit does not accept,
//   while it is longer than the room left, or while the edit's whole text after it would not be a
//   number of the shared grammar (ParseNumberText, a lone comma as `loneComma` says), since
//   dropping or cutting characters, or an exit rule that replaces what it cannot read, would change
//   the value. A number edit whose whole text is a zero as the card writes it ("0", "0,00"), while
//   it is still the card's (no change of the user's since the program set it, or every one undone),
//   selects it whenever it takes the focus and at every press and double-click in it, a second click
//   included, so that the first key replaces it; a number dropped or pasted with the middle button
//   onto it replaces it too. A zero the user typed takes the caret where a click puts it.
// - A code edit takes a paste or drop without the blanks (a no-break or thin space too), hyphens,
//   dashes (U+2010 to U+2015, U+2212), points and slashes that format it, and without the invisible
//   format characters (soft hyphen U+00AD, zero-width U+200B to U+200D, word joiner U+2060,
//   byte-order mark U+FEFF, the direction marks U+200E, U+200F and U+061C, the embeddings and
//   overrides U+202A to U+202E, the isolates U+2066 to U+2069). It refuses it whole, naming the
//   character, while it holds a control character (DEL, the C1 controls U+0080 to U+009F) or then
//   a character the edit does not accept, and while it is longer than the room left: the length is
//   checked without what was dropped, and a code is never cut.
// A number or code paste is never cut: one that would pass the edit's own length
// (QLineEdit::maxLength, where the edit would cut it) is refused as too long. A refused paste
// leaves the edit as it was, its selection too, names the field and why in a warning and keeps the
// focus in the edit. A text edit's paste is cut to the room left.
void ApplyEditRules(QLineEdit *edit, const EditRules &rules);
// The same for an edit without rules of its own; one that has rules keeps them.
void ShowProgramTextFromStart(QLineEdit *edit);
// The rules installed on the edit; nullptr for an edit without any.
const EditRules *EditRulesOf(const QLineEdit *edit);
// Writes the edit's exit rule's text now, as though the edit had been left; false when its rules
// have no exit rule.
bool ApplyExitRule(QLineEdit *edit);

// The digit-only rule alone: `DigitOnlyKeyFilter`.
void DigitOnlyKeyFilter(QLineEdit *edit);
// Digits and the comma only: `AmountKeyFilter`.
void AmountKeyFilter(QLineEdit *edit, int maxLength = -1, LoneComma loneComma = LoneComma::NotANumber);

// Moving the mouse over `command` writes `hint` into the status text.
void HoverHint(QWidget *command, QLabel *status, const QString &hint);
// Moving the mouse over `background` empties the status text.
void ClearHintOver(QWidget *background, QLabel *status);
