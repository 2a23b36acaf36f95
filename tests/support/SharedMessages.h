#pragma once
// The messages that several windows share, word for word: the one place the tests write them.
// tests/common/test_messages.cpp holds the program's own builders to these words, so a test that
// expects one of them compares against this table and never against the builder it checks.
#include <QString>

namespace SharedMessage {

inline const QString ArchiveAccess = QString::fromUtf8(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");

// A renumbering whose change counter, `fileName` (its path), could not be replaced.
inline QString ChangeCounterFailure(const QString &fileName)
{
    return QString::fromUtf8("Attenzione: le modifiche alla scheda non sono state salvate perché il sistema non "
                             "permette di aggiornare il file ") +
           fileName +
           QString::fromUtf8(".\n\r\n\rAccertarsi di possedere i privilegi di scrittura nella cartella che lo "
                             "contiene e che al posto del file non ci sia una cartella o un altro tipo di elemento.");
}

inline const QString PrintFailure =
    QString::fromUtf8("Attenzione: il sistema non permette di stampare il documento.\n\r\n\r"
                      "Accertarsi che la stampante sia collegata e disponibile.");

inline const QString PreviewFailure =
    QString::fromUtf8("Attenzione: il sistema non permette di visualizzare l'anteprima di stampa.");

// The print dialog's list of pages that names no page to print.
inline const QString PageList =
    QString::fromUtf8("Attenzione: le pagine da stampare non sono indicate correttamente.\n\r\n\r"
                      "Separare i numeri delle pagine con una virgola e indicare gli intervalli con un trattino "
                      "(ad esempio 1-2,4).");

inline const QString SettingsWriteFailure = QString::fromUtf8(
    "Attenzione: il sistema non permette di salvare le impostazioni nel file Tavoren.ini.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");

// A choice of pages well written that the even or the odd pages leave empty.
inline const QString NoEvenPage =
    QString::fromUtf8("Attenzione: tra le pagine scelte non ci sono pagine pari da stampare.");
inline const QString NoOddPage =
    QString::fromUtf8("Attenzione: tra le pagine scelte non ci sono pagine dispari da stampare.");

// The box before the end of a run that a failure outside every guard ends, by memory running short
// or by another fault.
inline const QString OutOfMemory =
    QString::fromUtf8("Attenzione: la memoria disponibile non è sufficiente per proseguire e il programma verrà "
                      "chiuso.\n\r\n\rLe modifiche non salvate andranno perse.");
inline const QString UnexpectedFailure =
    QString::fromUtf8("Attenzione: si è verificato un errore imprevisto e il programma verrà chiuso.\n\r\n\r"
                      "Le modifiche non salvate andranno perse.");

// An export to a word-processor document that could not be written.
inline const QString DocumentExportFailure =
    QString::fromUtf8("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                      "Accertarsi che il documento non sia già aperto.");

// An export to Excel that could not be written.
inline const QString ExcelExportFailure =
    QString::fromUtf8("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                      "Accertarsi che il file di Excel non sia già aperto.");

inline QString PdfFailure(const QString &fileName)
{
    return QString::fromUtf8("Attenzione: il sistema non permette di creare il file ") + fileName +
           QString::fromUtf8(".\n\r\n\rAccertarsi che il documento non sia già aperto.");
}

// A command's failure caused by a module of the program that cannot be loaded: `failed`, the
// command's own first sentence, then the module's file in place of the command's advice.
inline QString ModuleFailure(const QString &failed, const QString &moduleFile)
{
    return failed + QString::fromUtf8("\n\r\n\rIl modulo del programma ") + moduleFile +
           QString::fromUtf8(" non può essere caricato: accertarsi che si trovi nella cartella di installazione del "
                             "programma.");
}

// `shown` is the character itself, `code` its code as "U+0141".
inline QString UnstorableChar(const QString &caption, const QString &shown, const QString &code)
{
    return QString::fromUtf8("Attenzione: il campo \"") + caption + QString::fromUtf8("\" contiene il carattere \"") +
           shown + QString::fromUtf8("\" (") + code +
           QString::fromUtf8("), che non può essere memorizzato.\n\r\n\r"
                             "Per poter salvare è necessario sostituirlo o eliminarlo.");
}

// `where` names the field as the message does: its caption in quotes, and its line where it has one.
inline QString NumberTooLong(const QString &where, int capacity)
{
    return QString::fromUtf8("Attenzione: il numero indicato nel campo ") + where + QString::fromUtf8(" supera i ") +
           QString::number(capacity) +
           QString::fromUtf8(" caratteri che l'archivio può contenere.\n\r\n\r"
                             "Per poter salvare la scheda è necessario correggerlo.");
}

// A paste refused whole: `shown` is the character itself, `code` its code as "U+0020", given
// only for a character that cannot be seen.
inline QString PasteRefusedChar(const QString &caption, const QString &shown, const QString &code = QString())
{
    return QString::fromUtf8("Attenzione: il testo incollato nel campo \"") + caption +
           QString::fromUtf8("\" contiene il carattere \"") + shown + QString::fromUtf8("\"") +
           (code.isEmpty() ? QString() : QString::fromUtf8(" (") + code + QString::fromUtf8(")")) +
           QString::fromUtf8(", che il campo non accetta.\n\r\n\r"
                             "Il testo non è stato inserito e il campo è rimasto invariato.");
}

// A number paste refused whole, longer than the edit has room for.
inline QString PasteTooLong(const QString &caption, const QString &capacity)
{
    return QString::fromUtf8("Attenzione: il numero incollato nel campo \"") + caption +
           QString::fromUtf8("\" è troppo lungo: il campo può contenere al massimo ") + capacity +
           QString::fromUtf8(".\n\r\n\rIl numero non è stato inserito e il campo è rimasto invariato.");
}

// A code paste refused whole, longer than the edit has room for once its formatting is gone.
inline QString CodeTooLong(const QString &caption, const QString &capacity)
{
    return QString::fromUtf8("Attenzione: il codice incollato nel campo \"") + caption +
           QString::fromUtf8("\" è troppo lungo: il campo può contenere al massimo ") + capacity +
           QString::fromUtf8(".\n\r\n\rIl codice non è stato inserito e il campo è rimasto invariato.");
}

// A number paste refused whole: the edit's text with it would not be a number the field keeps.
inline QString PasteNotANumber(const QString &caption)
{
    return QString::fromUtf8("Attenzione: il testo incollato nel campo \"") + caption +
           QString::fromUtf8("\" non forma un numero che il campo possa contenere.\n\r\n\r"
                             "Il testo non è stato inserito e il campo è rimasto invariato.");
}

} // namespace SharedMessage
