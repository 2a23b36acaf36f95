/*
 * Builds the Italian texts that warnings and error boxes show, each call returning a new QString.
 * Some texts are fixed; others insert a caption, a file name, a count or a character. Paragraphs
 * are separated by "\n\r\n\r", and ModuleFailureMessage relies on that separator to keep only the
 * first paragraph of another message. Characters are named through two local helpers:
 * namedCharacter gives the character with its code, and invisible decides when a paste warning
 * needs that code.
 */
#include "common/Messages.h"

#include "common/IniFile.h"
#include "common/Text.h"

QString ArchiveAccessMessage()
{
    // The first paragraph says what failed and the second gives advice, the part that
    // ModuleFailureMessage drops.
    return QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                          "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                          "installazione del programma.");
}

QString ChangeCounterFailureMessage(const QString &fileName)
{
    // fromUtf8 is used because the text holds non-ASCII letters (perché); the file name sits
    // between the two paragraphs' literals.
    return QString::fromUtf8("Attenzione: le modifiche alla scheda non sono state salvate perché il sistema non "
                             "permette di aggiornare il file ") +
           fileName +
           QString::fromUtf8(".\n\r\n\rAccertarsi di possedere i privilegi di scrittura nella cartella che lo "
                             "contiene e che al posto del file non ci sia una cartella o un altro tipo di elemento.");
}

QString PrintFailureMessage()
{
    return QStringLiteral("Attenzione: il sistema non permette di stampare il documento.\n\r\n\r"
                          "Accertarsi che la stampante sia collegata e disponibile.");
}

QString PreviewFailureMessage()
{
    return QStringLiteral("Attenzione: il sistema non permette di visualizzare l'anteprima di stampa.");
}

QString PageListMessage()
{
    return QStringLiteral("Attenzione: le pagine da stampare non sono indicate correttamente.\n\r\n\r"
                          "Separare i numeri delle pagine con una virgola e indicare gli intervalli con un "
                          "trattino (ad esempio 1-2,4).");
}

QString NoPageOfTheSetMessage(bool even)
{
    // `even` selects "pari" and otherwise "dispari", filling the single %1.
    return QStringLiteral("Attenzione: tra le pagine scelte non ci sono pagine %1 da stampare.")
        .arg(even ? QStringLiteral("pari") : QStringLiteral("dispari"));
}

QString PdfFailureMessage(const QString &fileName)
{
    return QStringLiteral("Attenzione: il sistema non permette di creare il file ") + fileName +
           QStringLiteral(".\n\r\n\rAccertarsi che il documento non sia già aperto.");
}

QString SettingsWriteFailureMessage()
{
    // SettingsFileName comes from IniFile.h, so the message names whatever file the settings use.
    return QStringLiteral("Attenzione: il sistema non permette di salvare le impostazioni nel file ") +
           SettingsFileName +
           QStringLiteral(".\n\r\n\rAccertarsi di possedere i privilegi di scrittura nella cartella di installazione "
                          "del programma.");
}

QString UnguardedFailureMessage(bool outOfMemory)
{
    // Both openings share this ending, so a memory shortage and any other failure differ only in
    // their first clause.
    const QString ending = QString::fromUtf8(" e il programma verrà chiuso.\n\r\n\r"
                                             "Le modifiche non salvate andranno perse.");
    return (outOfMemory ? QString::fromUtf8("Attenzione: la memoria disponibile non è sufficiente per proseguire")
                        : QString::fromUtf8("Attenzione: si è verificato un errore imprevisto")) +
           ending;
}

QString ModuleFailureMessage(const QString &message, const QString &moduleFile)
{
    const QString paragraphBreak = QStringLiteral("\n\r\n\r");
    // indexOf gives -1 when the message has no break, and QString::left with a negative count
    // returns the whole string, so a one-paragraph message such as PreviewFailureMessage is kept
    // entire before the module text.
    return message.left(message.indexOf(paragraphBreak)) + paragraphBreak + QStringLiteral("Il modulo del programma ") +
           moduleFile +
           QString::fromUtf8(" non può essere caricato: accertarsi che si trovi nella cartella di installazione del "
                             "programma.");
}

namespace {

// A character as a message names it: itself in quotes and its code, so that a blank or a character
// the font cannot draw is still told apart ("\"Ż\" (U+017B)").
QString namedCharacter(char32_t character)
{
    // A single code point is converted; one beyond U+FFFF becomes a surrogate pair in the QString.
    const QString shown = QString::fromUcs4(&character, 1);
    // The code is hex zero-padded to at least four digits, with letters upper-cased: 0x17B gives
    // "017b", then "U+017B"; 0x1F600 keeps its five digits.
    const QString code =
        QStringLiteral("U+") + UpperText(QStringLiteral("%1").arg(uint(character), 4, 16, QLatin1Char('0')));
    // The multi-argument arg fills %1 and %2 in one pass, so a character such as '%' is not read
    // as a placeholder.
    return QStringLiteral("\"%1\" (%2)").arg(shown, code);
}

// A character that shows nothing a reader can tell apart: a blank or another space (the no-break
// space too), a control or format character, one that is unassigned or for private use.
bool invisible(char32_t character)
{
    // A category test rather than a list of code points, so every space, control, format,
    // surrogate, private-use or unassigned character counts, whatever its value.
    switch (QChar::category(character)) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
        return true;
    default:
        return false;
    }
}

} // namespace

QString UnstorableCharMessage(const QString &caption, char32_t character)
{
    // Passing both values to one arg call keeps a caption containing "%2" from being substituted
    // again.
    return QString::fromUtf8("Attenzione: il campo \"%1\" contiene il carattere %2, che non può essere "
                             "memorizzato.\n\r\n\rPer poter salvare è necessario sostituirlo o eliminarlo.")
        .arg(caption, namedCharacter(character));
}

QString NumberTooLongMessage(const QString &where, int capacity)
{
    // `where` is inserted as given, with quotes included by the caller; capacity then fills %2.
    return QString::fromUtf8("Attenzione: il numero indicato nel campo %1 supera i %2 caratteri che l'archivio può "
                             "contenere.\n\r\n\rPer poter salvare la scheda è necessario correggerlo.")
        .arg(where)
        .arg(capacity);
}

QString PasteRefusedCharMessage(const QString &caption, char32_t character)
{
    const QString shown = QString::fromUcs4(&character, 1);
    // A visible character is shown only in quotes; its code is added only when invisible says it
    // cannot be seen.
    return QString::fromUtf8("Attenzione: il testo incollato nel campo \"%1\" contiene il carattere %2, che il campo "
                             "non accetta.\n\r\n\rIl testo non è stato inserito e il campo è rimasto invariato.")
        .arg(caption, invisible(character) ? namedCharacter(character) : QStringLiteral("\"%1\"").arg(shown));
}

QString PasteTooLongMessage(const QString &caption, int capacity, PastedValue value)
{
    const bool code = value == PastedValue::Code;
    // %1 occurs twice and both are replaced; a capacity of 1 takes the singular "carattere", so 1
    // gives "1 carattere" and 0 gives "0 caratteri".
    return QString::fromUtf8("Attenzione: il %1 incollato nel campo \"%2\" è troppo lungo: il campo può contenere al "
                             "massimo %3 %4.\n\r\n\rIl %1 non è stato inserito e il campo è rimasto invariato.")
        .arg(code ? QStringLiteral("codice") : QStringLiteral("numero"), caption, QString::number(capacity),
             capacity == 1 ? QStringLiteral("carattere") : QStringLiteral("caratteri"));
}

QString PasteNotANumberMessage(const QString &caption)
{
    return QString::fromUtf8("Attenzione: il testo incollato nel campo \"%1\" non forma un numero che il campo possa "
                             "contenere.\n\r\n\rIl testo non è stato inserito e il campo è rimasto invariato.")
        .arg(caption);
}
