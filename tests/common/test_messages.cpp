/*
 * Checks that each message builder in the program returns, for sample arguments, exactly the text
 * held in the tests' shared message table. Each row builds one message, takes the expected text
 * from the table, and all rows are compared in one loop at the end. The rows also cover builder
 * variants chosen by an argument: even or odd pages, memory or another fault, the singular "1
 * carattere" against the plural, and characters beyond the first plane. Any change to a message's
 * wording must be made both in its builder and in the table, or this test fails.
 */
#include "common/Messages.h"
#include "common/Rtf.h"
#include "tests/support/SharedMessages.h"

#include <gtest/gtest.h>

// Every shared message the program builds reads word for word as the table the tests hold: a slip
// in one of them fails here, and the window tests that expect it compare against the same table.
TEST(SharedMessages, ReadWordForWord)
{
    // Both strings of every row are computed when the array is initialised, so every builder runs
    // before the first comparison; a builder that throws ends the test before any row is checked.
    const struct {
        // The label printed beside a failing comparison, naming the builder and, after a comma,
        // the variant the row tries, such as "NoPageOfTheSetMessage, odd", so that rows of the
        // same builder can be told apart.
        const char *builder;
        // The text the program's own builder returns for this row's arguments; for
        // ModuleFailureMessage the inner argument is itself a built message, so a slip in that
        // message shows up in more than one row.
        QString built;
        // The table's text for the same arguments. For the character rows it also takes the code
        // point, written as "U+" with at least four hex digits in capitals: U+0020 for a blank,
        // U+1F436 for a character beyond the first plane.
        QString expected;
    } cases[] = {
        {"ArchiveAccessMessage", ArchiveAccessMessage(), SharedMessage::ArchiveAccess},
        {"ChangeCounterFailureMessage", ChangeCounterFailureMessage("/srv/Tavoren/2026.fat.num"),
         SharedMessage::ChangeCounterFailure("/srv/Tavoren/2026.fat.num")},
        {"PrintFailureMessage", PrintFailureMessage(), SharedMessage::PrintFailure},
        {"PreviewFailureMessage", PreviewFailureMessage(), SharedMessage::PreviewFailure},
        {"PageListMessage", PageListMessage(), SharedMessage::PageList},
        {"NoPageOfTheSetMessage, even", NoPageOfTheSetMessage(true), SharedMessage::NoEvenPage},
        {"NoPageOfTheSetMessage, odd", NoPageOfTheSetMessage(false), SharedMessage::NoOddPage},
        {"SettingsWriteFailureMessage", SettingsWriteFailureMessage(), SharedMessage::SettingsWriteFailure},
        {"UnguardedFailureMessage, memory", UnguardedFailureMessage(true), SharedMessage::OutOfMemory},
        {"UnguardedFailureMessage, another fault", UnguardedFailureMessage(false), SharedMessage::UnexpectedFailure},
        {"RtfExportMessage", RtfExportMessage(), SharedMessage::DocumentExportFailure},
        {"PdfFailureMessage", PdfFailureMessage("Fattura.pdf"), SharedMessage::PdfFailure("Fattura.pdf")},
        {"PdfFailureMessage, a name with spaces", PdfFailureMessage("Listino prezzi.pdf"),
         SharedMessage::PdfFailure("Listino prezzi.pdf")},
        // A module that cannot be loaded takes the place of the advice; a message without one gains it.
        {"ModuleFailureMessage, the PDF module",
         ModuleFailureMessage(PdfFailureMessage("Fattura.pdf"), "tavoren_pdf.so"),
         SharedMessage::ModuleFailure("Attenzione: il sistema non permette di creare il file Fattura.pdf.",
                                      "tavoren_pdf.so")},
        {"ModuleFailureMessage, the print module", ModuleFailureMessage(PrintFailureMessage(), "tavoren_print.so"),
         SharedMessage::ModuleFailure("Attenzione: il sistema non permette di stampare il documento.",
                                      "tavoren_print.so")},
        {"ModuleFailureMessage, a message without advice",
         ModuleFailureMessage(PreviewFailureMessage(), "tavoren_print.so"),
         SharedMessage::ModuleFailure(SharedMessage::PreviewFailure, "tavoren_print.so")},
        {"UnstorableCharMessage", UnstorableCharMessage("Razza", U'\u017b'),
         SharedMessage::UnstorableChar("Razza", QString::fromUtf8("\u017b"), "U+017B")},
        {"UnstorableCharMessage, a code in capitals", UnstorableCharMessage("Num", U'\u03a9'),
         SharedMessage::UnstorableChar("Num", QString::fromUtf8("\u03a9"), "U+03A9")},
        {"UnstorableCharMessage, beyond the first plane", UnstorableCharMessage("Note", U'\U0001F436'),
         SharedMessage::UnstorableChar("Note", QString::fromUtf8("\U0001F436"), "U+1F436")},
        {"NumberTooLongMessage", NumberTooLongMessage("\"Importo\"", 10),
         SharedMessage::NumberTooLong("\"Importo\"", 10)},
        {"NumberTooLongMessage, a field with its line", NumberTooLongMessage("\"Prezzo\" della riga 3", 15),
         SharedMessage::NumberTooLong("\"Prezzo\" della riga 3", 15)},
        // A character that shows is named by itself; one that does not, by its code as well.
        {"PasteRefusedCharMessage", PasteRefusedCharMessage("Prezzo della riga 1", U'.'),
         SharedMessage::PasteRefusedChar("Prezzo della riga 1", ".")},
        {"PasteRefusedCharMessage, a blank", PasteRefusedCharMessage("Importo", U' '),
         SharedMessage::PasteRefusedChar("Importo", " ", "U+0020")},
        {"PasteRefusedCharMessage, a no-break space", PasteRefusedCharMessage("Importo", U'\u00a0'),
         SharedMessage::PasteRefusedChar("Importo", QString::fromUtf8("\u00a0"), "U+00A0")},
        {"PasteRefusedCharMessage, a zero-width space", PasteRefusedCharMessage("Importo", U'\u200b'),
         SharedMessage::PasteRefusedChar("Importo", QString::fromUtf8("\u200b"), "U+200B")},
        {"PasteRefusedCharMessage, a control character", PasteRefusedCharMessage("Importo", U'\u0085'),
         SharedMessage::PasteRefusedChar("Importo", QString::fromUtf8("\u0085"), "U+0085")},
        {"PasteRefusedCharMessage, beyond the first plane", PasteRefusedCharMessage("IVA", U'\U0001F4B6'),
         SharedMessage::PasteRefusedChar("IVA", QString::fromUtf8("\U0001F4B6"))},
        {"PasteTooLongMessage", PasteTooLongMessage("Inizio", 5), SharedMessage::PasteTooLong("Inizio", "5 caratteri")},
        {"PasteTooLongMessage, room for one", PasteTooLongMessage("Quant.", 1),
         SharedMessage::PasteTooLong("Quant.", "1 carattere")},
        {"PasteTooLongMessage, a code", PasteTooLongMessage("Partita IVA", 11, PastedValue::Code),
         SharedMessage::CodeTooLong("Partita IVA", "11 caratteri")},
        {"PasteNotANumberMessage", PasteNotANumberMessage("Prezzo della riga 1"),
         SharedMessage::PasteNotANumber("Prezzo della riga 1")},
    };
    // EXPECT_EQ records a mismatch and goes on, so one run reports every row that differs rather
    // than only the first; the builder label streamed after it tells which row failed.
    for (const auto &c : cases)
        EXPECT_EQ(c.built, c.expected) << c.builder;
}
