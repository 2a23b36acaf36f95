/*
 * Checks the fixed-size byte records that certificates are stored in, and the table of certificate
 * types built on them. The layout tests pin each field's offset and capacity. Every field takes
 * one length byte plus its capacity, so each offset is a running sum. The record tests write texts
 * through setText and read the raw bytes back to check trimming, cutting and encoding. A seven-row
 * table then checks each type's context tag, archive, record size, numbering and edit declarations
 * against the layouts. The last test checks the warning phrases that carry the document's article.
 */
#include "certificates/Autorizzazione_Eutanasia.h"
#include "certificates/CertificateRecord.h"
#include "certificates/CertificateType.h"
#include "certificates/Certificato_Decesso.h"
#include "certificates/Certificato_Malattia.h"
#include "certificates/Certificato_Sanitario.h"
#include "certificates/Certificato_Vaccinazione.h"
#include "certificates/Consenso_Intervento.h"
#include "certificates/Consenso_Privacy.h"
#include "dialogs/NumerazioneDoc.h"
#include "tests/support/ScriptedPlatform.h"
#include "tests/support/StartupCertificates.h"

#include <gtest/gtest.h>

namespace {

TEST(CertificateRecord, BaseFieldsAtTheirOffsets)
{
    // Studio fills bytes 0 to 250: a length byte, then 250 characters. So each offset is the
    // previous offset plus its capacity plus one, and Segni at 2083 ends the record at 2083 + 251
    // = 2334.
    const RecordLayout &layout = CertificateBaseLayout();
    EXPECT_EQ(layout.recordSize(), 2334);
    ASSERT_EQ(layout.fieldCount(), 29);
    // The health certificate uses the base layout object itself, not a separate layout with equal
    // fields.
    EXPECT_EQ(&HealthCertificateLayout(), &layout);
    // Around the short fields, where a wrong capacity shifts everything after it.
    const struct {
        const char *field;
        int offset;
        int capacity;
    } cases[] = {
        {"Studio", 0, 250},       {"IntRigo04", 753, 250},   {"Num", 1004, 30},          {"Data", 1035, 10},
        {"Luogo", 1046, 50},      {"Veterinario", 1097, 50}, {"Sesso", 1199, 1},         {"DataNasc", 1201, 30},
        {"CodFisc", 1232, 16},    {"ComuneNasc", 1249, 50},  {"IndirizzoRes", 1300, 50}, {"CapRes", 1351, 5},
        {"ComuneRes", 1357, 50},  {"ProvRes", 1408, 2},      {"Recapito", 1411, 50},     {"NomeAni", 1462, 50},
        {"SessoAni", 1513, 1},    {"DataNascAni", 1515, 10}, {"Specie", 1526, 50},       {"Microchip", 1781, 50},
        {"Tatuaggio", 1832, 250}, {"Segni", 2083, 250},
    };
    for (const auto &c : cases) {
        const int i = layout.indexOf(QString::fromLatin1(c.field));
        // The ASSERT ends the test before offset and capacity are asked about a name the layout
        // does not have.
        ASSERT_GE(i, 0) << c.field;
        EXPECT_EQ(layout.offset(i), c.offset) << c.field;
        EXPECT_EQ(layout.capacity(i), c.capacity) << c.field;
    }
}

TEST(CertificateRecord, ConsentIsTheBaseFollowedByProcedureAndTreatments)
{
    const RecordLayout &layout = SurgeryConsentLayout();
    EXPECT_EQ(layout.recordSize(), 2836);
    ASSERT_EQ(layout.fieldCount(), 31);
    // The first 29 names match the base in order, so a consent record starts with a whole base
    // record and its two extra fields come after byte 2334.
    EXPECT_EQ(layout.names().mid(0, 29), CertificateBaseLayout().names());
    EXPECT_EQ(layout.offset(layout.indexOf("Intervento")), 2334);
    // Intervento at 2334 with capacity 250 takes 251 bytes, which puts Trattamenti at 2585 and the
    // end of the record at 2585 + 251 = 2836.
    EXPECT_EQ(layout.offset(layout.indexOf("Trattamenti")), 2585);
    EXPECT_EQ(layout.capacity(layout.indexOf("Trattamenti")), 250);

    Record r(layout);
    r.setText("Razza", "Setter");
    r.setText("Trattamenti", QString(300, QLatin1Char('x')));
    const QByteArray &b = r.bytes();
    // Razza follows Specie (1526 + 51 = 1577); its bytes are the length 6 and then the six
    // letters.
    EXPECT_EQ(b.mid(1577, 7), QByteArray("\x06Setter"));
    // The 300-character text is cut to the capacity, so the length byte holds 250.
    EXPECT_EQ(quint8(b[2585]), 250);
    EXPECT_EQ(b.size(), 2836);
}

TEST(CertificateRecord, FieldsAreStoredTrimmedCutAndInWindows1252)
{
    Record r(HealthCertificateLayout());
    r.setText("ProvRes", YesNoFlag(true));
    r.setText("CapRes", "  20121999 ");
    r.setText("Segni", "  macchia bianca  sul petto ");
    const QByteArray &b = r.bytes();
    // ProvRes has capacity 2: a length byte of 2, then the flag's text as two Windows-1252 bytes,
    // one byte per character.
    EXPECT_EQ(b.mid(1408, 3), QByteArray::fromHex("0253EC"));
    // The blanks are trimmed first, then the 8 digits are cut to CapRes's 5. The literal is split
    // in two because a \x escape would otherwise swallow the hex digits that follow it.
    EXPECT_EQ(b.mid(1351, 6), QByteArray("\x05"
                                         "20121"));
    // Only the outer blanks go; the double blank inside the text is kept.
    EXPECT_EQ(r.text("Segni"), "macchia bianca  sul petto");
}

// Each type of the start-up table: its tags, its archive and record size, its numbering, and the
// fields held by controls of its own rather than by edits.
struct TypeCase {
    // The type's accessor; each row holds the function, and the tests call it when they need the
    // type.
    const CertificateType &(*type)();
    const char *tag;
    const char *archive;
    int size;
    const char *section;
    const char *caption;
    const char *dateTag;
    // Record fields that no edit declares; each is removed once from the expected edit list.
    QStringList notEdits;
};

const TypeCase Types[] = {
    {HealthCertificateType,
     "certificato_sanitario",
     "Certificati_Sanitari.pro",
     2334,
     "Numerazione Certificati Sanitari",
     " Numerazione certificati sanitari",
     "certificato_sanitario_data",
     {}},
    {VaccinationCertificateType,
     "certificato_vaccinazione",
     "Certificati_Vaccinazione.pro",
     2458,
     "Numerazione Certificati Vaccinazione",
     " Numerazione certificati vaccinazione",
     "certificato_vaccinazione_data",
     {}},
    {MovementCertificateType,
     "certificato_movimento",
     "Certificati_Movimento.pro",
     1512,
     "Numerazione Certificati Movimento",
     " Numerazione certificati movimento",
     "certificato_movimento_data",
     {}},
    {SicknessCertificateType,
     "certificato_malattia",
     "Certificati_Malattia.pro",
     6099,
     "Numerazione Certificati Malattia",
     " Numerazione certificati malattia",
     "certificato_malattia_data",
     {}},
    {DeathCertificateType,
     "certificato_decesso",
     "Certificati_Decesso.pro",
     2602,
     "Numerazione Certificati Decesso",
     " Numerazione certificati decesso",
     "certificato_decesso_data",
     {"Morte", "Eutanasia"}},
    {EuthanasiaAuthorizationType,
     "autorizzazione_eutanasia",
     "Autorizzazioni_Eutanasia.pro",
     2585,
     "Numerazione Autorizzazioni Eutanasia",
     " Numerazione autorizzazioni eutanasia",
     "autorizzazione_eutanasia_data",
     {}},
    {SurgeryConsentType,
     "consenso_intervento",
     "Consensi_Interventi.pro",
     2836,
     "Numerazione Consensi Interventi",
     " Numerazione consensi interventi",
     "consenso_intervento_data",
     {}},
};

TEST(CertificateType, EveryTypeOfTheStartupTableHasItsRow)
{
    ScriptedPlatform sp;
    // The helper receives the table, a getter from a row to its type, and the table's name for its
    // failure messages.
    ExpectARowForEveryStartupType(
        Types, [](const TypeCase &c) -> const CertificateType & { return c.type(); }, "Types");
}

TEST(CertificateType, EachTypeWithItsArchiveAndNumbering)
{
    for (const TypeCase &c : Types) {
        const CertificateType &t = c.type();
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(t.contextTag, c.tag);
        EXPECT_EQ(t.archiveName, c.archive);
        EXPECT_EQ(t.layout->recordSize(), c.size);
        EXPECT_EQ(t.numberingSection, c.section);
        EXPECT_EQ(t.numberingCaption, c.caption);
        // What the program's start registered for the tag is what the type declares.
        EXPECT_EQ(NumberingStartByTag(t.contextTag), c.section);
    }
}

TEST(CertificateType, DeclarationsCoverEveryFieldOnce)
{
    for (const TypeCase &c : Types) {
        const CertificateType &t = c.type();
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(t.dateTag(), c.dateTag);
        // Every field of the record has exactly one edit, in record order, which is also the Enter chain.
        QStringList fields;
        QStringList edits;
        for (const CertificateBand &band : t.bands)
            for (const CertificateEdit &e : band.edits) {
                fields << QString::fromLatin1(e.field);
                edits << CertificateEditName(e);
            }
        // The expected list starts from the layout's names in record order. Bands that declare the
        // same set of fields in a different order therefore fail.
        QStringList expected = t.layout->names();
        for (const QString &f : c.notEdits)
            expected.removeOne(f);
        EXPECT_EQ(fields, expected);
        // The owner's street, where the record has one, keeps its edit's odd name.
        if (t.layout->indexOf("IndirizzoRes") >= 0) {
            EXPECT_TRUE(edits.contains("txtindirizzoRes"));
            // The capitalised form must be absent, so an edit renamed to match its field fails
            // here.
            EXPECT_FALSE(edits.contains("txtIndirizzoRes"));
        }
    }
}

TEST(CertificateType, WarningsNameTheDocumentWithItsArticle)
{
    // "del" and "il" before a consonant, elided before a vowel.
    const struct {
        const char *document;
        const char *number;
        const char *date;
    } cases[] = {
        {"certificato", "il numero progressivo del certificato.", "Per poter salvare il certificato è"},
        {"autorizzazione", "il numero progressivo dell'autorizzazione.", "Per poter salvare l'autorizzazione è"},
        {"consenso all'intervento chirurgico", "il numero progressivo del consenso all'intervento chirurgico.",
         "Per poter salvare il consenso all'intervento chirurgico è"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.document);
        // Index 1 of the required phrases is the one about the number; the date phrase comes from
        // a separate message.
        const QList<RequiredPhrase> required = PracticeRequired(QString::fromUtf8(c.document));
        EXPECT_EQ(required[1].phrase, QString::fromUtf8(c.number));
        EXPECT_TRUE(InvalidDateMessage(QString::fromUtf8(c.document)).contains(QString::fromUtf8(c.date)));
    }
    // The authorization type's own list holds, at index 2, the issue-date phrase with the elided
    // article.
    EXPECT_EQ(EuthanasiaAuthorizationType().required[2].phrase, "la data di emissione dell'autorizzazione.");
}

} // namespace
