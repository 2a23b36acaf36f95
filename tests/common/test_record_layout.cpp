/*
 * Tests RecordLayout, a fixed-width record described as an ordered table of named fields, each
 * taking its capacity plus one byte. Offsets follow from that table. appendColumns adds a block of
 * columns repeated over numbered lines and stores them column by column. Record reads and writes
 * text through a layout and cuts values to the field's capacity. Names that are repeated,
 * capacities or line counts that are out of range, and repeated literals throw WiringFault after
 * reporting the mistake.
 */
#include "common/Record.h"
#include "tests/support/WiringFaults.h"

#include <QString>
#include <gtest/gtest.h>
#include <functional>

namespace {

// The yearly invoice record: 28 header fields, seven columns of 30 lines stored column by column,
// 8 closing fields.
RecordLayout invoiceLayout()
{
    RecordLayout layout{{"NumFatt", 30},       {"Data", 20},
                        {"Ditta", 50},         {"ViaDitta", 50},
                        {"CapDitta", 12},      {"CittaDitta", 50},
                        {"ProvDitta", 2},      {"IvaDitta", 30},
                        {"CodFiscDitta", 30},  {"Libero01", 50},
                        {"Libero02", 50},      {"Cliente", 50},
                        {"ViaCliente", 50},    {"CapCliente", 12},
                        {"CittaCliente", 50},  {"ProvCliente", 2},
                        {"IvaCliente", 30},    {"CodFiscCliente", 30},
                        {"Riferimenti", 50},   {"Pagamento", 50},
                        {"Banca", 50},         {"Iban", 50},
                        {"Veicolo", 50},       {"Marca", 50},
                        {"Colore", 50},        {"Immatricolazione", 50},
                        {"Alimentazione", 50}, {"Targa", 50}};
    // Each column becomes 30 fields named with a two-digit line number, Quant01 to Quant30, and
    // all of one column come before the next.
    layout.appendColumns(
        {{"Quant", 6}, {"Codice", 20}, {"Desc", 55}, {"Prezzo", 10}, {"PercSconto", 6}, {"Importo", 10}, {"Es", 2}},
        30);
    layout.append({{"TotImponibile", 10},
                   {"PercIva", 10},
                   {"TotImposta", 10},
                   {"TotIva", 10},
                   {"TotEsente", 10},
                   {"TotFattura", 10},
                   {"Note", 250},
                   {"Saldata", 2}});
    return layout;
}

} // namespace

TEST(RecordLayout, LiteralTableGivesOffsetsAndSize)
{
    const RecordLayout layout{{"Nome", 10}, {"Attivo", 2}, {"Note", 5}};
    EXPECT_EQ(layout.fieldCount(), 3);
    // Each field takes its capacity plus one byte: 10, 2 and 5 give 11 + 3 + 6, so Attivo starts
    // at 11 and Note at 14.
    EXPECT_EQ(layout.recordSize(), 11 + 3 + 6);
    EXPECT_EQ(layout.offset(1), 11);
    EXPECT_EQ(layout.offset(2), 14);
    EXPECT_STREQ(layout.field(1).name, "Attivo");
    EXPECT_EQ(layout.field(2).capacity, 5);
    EXPECT_EQ(layout.indexOf("Note"), 2);
    // Lookup by name is case-sensitive.
    EXPECT_EQ(layout.indexOf("note"), -1);
    EXPECT_EQ(layout.names(), QStringList({"Nome", "Attivo", "Note"}));
}

TEST(RecordLayout, ColumnsAreStoredColumnByColumnAsTheInvoiceRecord)
{
    const RecordLayout layout = invoiceLayout();
    // 28 header fields, 7 × 30 column fields and 8 closing fields make 246; the offsets below
    // follow the same capacity-plus-one rule, e.g. Quant30 = 1126 + 29 × 7 = 1329, and Codice01 =
    // 1329 + 7 = 1336.
    EXPECT_EQ(layout.fieldCount(), 246);
    EXPECT_EQ(layout.recordSize(), 4926);
    const struct {
        const char *field;
        int offset;
        int capacity;
    } cases[] = {
        {"NumFatt", 0, 30},     {"Targa", 1075, 50},       {"Quant01", 1126, 6},        {"Quant30", 1329, 6},
        {"Codice01", 1336, 20}, {"Codice30", 1945, 20},    {"Desc01", 1966, 55},        {"Desc30", 3590, 55},
        {"Prezzo01", 3646, 10}, {"PercSconto01", 3976, 6}, {"Importo30", 4505, 10},     {"Es01", 4516, 2},
        {"Es12", 4549, 2},      {"Es30", 4603, 2},         {"TotImponibile", 4606, 10}, {"Note", 4672, 250},
        {"Saldata", 4923, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        const int i = layout.indexOf(c.field);
        ASSERT_GE(i, 0);
        EXPECT_EQ(layout.offset(i), c.offset);
        EXPECT_EQ(layout.capacity(i), c.capacity);
    }
    // The element after Quant30 is Codice01, not Quant31 nor Codice by line.
    EXPECT_EQ(layout.name(layout.indexOf("Quant30") + 1), "Codice01");
    EXPECT_EQ(layout.indexOf("Quant31"), -1);
}

TEST(RecordLayout, OwnsGeneratedNamesAfterTheirSourceIsGone)
{
    RecordLayout copy;
    {
        RecordLayout layout;
        for (int i = 1; i <= 3; ++i)
            layout.append(QStringLiteral("Campo") + QString::number(i), 4);
        // The copy outlives the layout whose names were built from temporary QStrings, so field
        // names must be held by the layout itself for field(2).name to stay readable.
        copy = layout;
    }
    EXPECT_STREQ(copy.field(2).name, "Campo3");
    Record r(copy);
    // Campo2 holds 4 characters, so "abcdef" is stored as "abcd"; index 1 is Campo2.
    r.setText("Campo2", "abcdef");
    EXPECT_EQ(r.text(1), "abcd");
}

TEST(RecordLayout, RefusesWiringMistakes)
{
    RecordLayout layout{{"Nome", 10}};
    const struct {
        const char *what;
        std::function<void()> mistake;
        const char *reported;
    } cases[] = {
        {"a repeated name", [&] { layout.append("Nome", 5); }, "field name empty or repeated: Nome"},
        {"a capacity past 255", [&] { layout.append("Lunga", 256); }, "field capacity out of range: Lunga"},
        {"a negative capacity", [&] { layout.append("Negativa", -1); }, "field capacity out of range: Negativa"},
        {"no lines",
         [&] {
             layout.appendColumns({{"Riga", 5}}, 0);
         },
         "line count 0 out of range"},
        {"a hundred lines",
         [&] {
             layout.appendColumns({{"Riga", 5}}, 100);
         },
         "line count 100 out of range"},
        {"a repeated column",
         [&] {
             // The first line's name of the second column, Nome01, repeats that of the first
             // column, and it is the generated name that is reported.
             layout.appendColumns({{"Nome", 5}, {"Nome", 5}}, 2);
         },
         "field name empty or repeated: Nome01"},
        {"a repeated literal",
         [] {
             // The literal constructor checks for repeats too and throws from construction.
             RecordLayout{{"A", 1}, {"A", 1}};
         },
         "field name empty or repeated: A"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A new collector for each case keeps the faults of one case apart from those of another.
        ExpectWiringFaults faults;
        EXPECT_THROW(c.mistake(), WiringFault);
        EXPECT_EQ(faults.reported, QStringList{c.reported});
    }
}
