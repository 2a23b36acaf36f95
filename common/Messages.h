#pragma once
#include <QString>

// The one message every card and search shows when an archive fails.
QString ArchiveAccessMessage();
// What a card shows when a renumbering could not replace the archive's change counter, the file
// `fileName` (its path): the archive itself may be fine.
QString ChangeCounterFailureMessage(const QString &fileName);

// What the error box says when a command without a guard of its own fails.
QString PrintFailureMessage();
QString PreviewFailureMessage();
// What the print dialog says, staying open, when its list of pages names no page to print.
QString PageListMessage();
// What a print says when a choice of pages, well written and of pages the document has, leaves none
// once only the even (`even`) or the odd pages of it are taken.
QString NoPageOfTheSetMessage(bool even);
QString PdfFailureMessage(const QString &fileName);
QString SettingsWriteFailureMessage();
// What the error box says when a failure that no guard of its own covers ends the run: memory ran
// short (`outOfMemory`), or anything else went wrong. It says that the program closes and that what
// was not saved is lost.
QString UnguardedFailureMessage(bool outOfMemory);
// A command's failure message `message` when the cause is a module of the program, the file
// `moduleFile` beside it, that cannot be loaded: what failed, then that module in place of the
// command's own advice, which would point elsewhere.
QString ModuleFailureMessage(const QString &message, const QString &moduleFile);

// The warning of a command that would store a text holding a character Windows-1252 cannot
// hold: it names the field by its caption and the character, with its code (it may not show).
QString UnstorableCharMessage(const QString &caption, char32_t character);
// The warning of a Save whose number, in the form the card shows, is longer than its field:
// `where` names the field (its caption in quotes, and its line where it has one).
QString NumberTooLongMessage(const QString &where, int capacity);
// The warning of a paste refused whole, because the edit does not accept one of its characters:
// it names the field by its caption and the first such character, itself in quotes, and its code
// as well where the character cannot be seen (a blank, a no-break space, a control character).
QString PasteRefusedCharMessage(const QString &caption, char32_t character);
// What a refused paste was meant to be: a number, or a code.
enum class PastedValue { Number, Code };
// The warning of a number or code paste refused whole, because the edit has no room for all of it:
// a number or a code cut to the room left would be another one.
QString PasteTooLongMessage(const QString &caption, int capacity, PastedValue value = PastedValue::Number);
// The warning of a number paste refused whole, because the edit's text with it would not be a
// number that the field keeps ("12,5,0").
QString PasteNotANumberMessage(const QString &caption);
