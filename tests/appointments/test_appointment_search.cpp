// The appointment search over the open year, its list line and the hand-back into the card.
#include "appointments/AppointmentHandBack.h"
#include "appointments/TrovaScadenzario.h"
#include "common/ui/LineList.h"
#include "tests/appointments/AppointmentFixture.h"
#include "tests/support/ListClicks.h"
#include "tests/support/SearchCriteria.h"
#include "tests/support/SharedMessages.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

using AppointmentSearch = AppointmentWindows;

// The ten criteria in the order of the Enter cycle; their highlights have no members.
using W = TfrmTrovaScadenzario;
// Each row gives an edit, a null highlight and its label's caption. ExpectSearchCriteria checks
// the window against the whole table, and the first test loops over it to search one field at a
// time.
const CriterionRow<W> Criteria[] = {
    {CRITERION_EDIT(W, Data), nullptr, "Data scadenza (gg/mm/aaaa):"},
    {CRITERION_EDIT(W, Ora), nullptr, "Ora appuntamento (hh:mm):"},
    {CRITERION_EDIT(W, Proprietario), nullptr, "Proprietario:"},
    {CRITERION_EDIT(W, CodFisc), nullptr, "Codice fiscale:"},
    {CRITERION_EDIT(W, Nome), nullptr, "Nome animale:"},
    {CRITERION_EDIT(W, Razza), nullptr, "Razza:"},
    {CRITERION_EDIT(W, Microchip), nullptr, "Codice microchip:"},
    {CRITERION_EDIT(W, Persona), nullptr, "Persona da incontrare:"},
    {CRITERION_EDIT(W, Dettagli), nullptr, "Causale scadenza:"},
    {CRITERION_EDIT(W, Note), nullptr, "Note:"},
};

// Opens a parentless search window and fills the criteria in the map's key order. It then clicks
// Cerca and returns the listed lines, copying the count label's text when count is given. The
// window is destroyed on return.
QStringList search(const std::map<QString, QString> &criteria, QString *count = nullptr)
{
    TfrmTrovaScadenzario window;
    window.show();
    for (const auto &[edit, text] : criteria)
        if (!SetCriterion(window, edit, text))
            return {}; // the failure names the edit
    QTest::mouseClick(window.btnCerca, Qt::LeftButton);
    if (count)
        *count = window.lblTrovate->text();
    return window.lstRecords->lines();
}

} // namespace

TEST_F(AppointmentSearch, EachCriterionSearchesItsField)
{
    TfrmTrovaScadenzario probe;
    // The window caption starts with a blank that the print title leaves out.
    EXPECT_EQ(probe.windowTitle(), " Trova scadenze e appuntamenti in archivio");
    EXPECT_EQ(probe.setup().printTitle, "Riepilogo scadenze e appuntamenti");
    EXPECT_EQ(probe.size(), QSize(862, 560));
    ExpectSearchCriteria(probe, Criteria);

    for (const auto &c : Criteria) {
        SCOPED_TRACE(c.field);
        // Only the entry holding the text in that field is found, in any letter case.
        Record holder = entry("03/03/2026", "10:00", "Trovata");
        holder.setText(c.field, "XEL 123");
        writeYear({entry("01/03/2026", "10:00", "Prima"), holder, entry("05/03/2026", "10:00", "Terza")});
        QString count;
        EXPECT_EQ(search({{QStringLiteral("txt") + QLatin1String(c.field), "el 1"}}, &count),
                  QStringList{AppointmentListLine(holder)});
        EXPECT_EQ(count, "Il presente elenco contiene 1 schede.");
    }
    EXPECT_TRUE(sp.messages().isEmpty());
}

TEST_F(AppointmentSearch, CriteriaTogetherAndNoneAtAll)
{
    const Record may12a = entry("12/05/2026", "09:00", "Vaccino", {{"Proprietario", "Rossi Mario"}, {"Nome", "Fido"}});
    const Record may12b =
        entry("12/05/2026", "11:30", "Controllo", {{"Proprietario", "Bianchi Ugo"}, {"Nome", "Fido"}});
    const Record june =
        entry("01/06/2026", "09:00", "Antiparassitario", {{"Proprietario", "Rossi Mario"}, {"Nome", "Argo"}});
    const Record mayRossi = entry("20/05/2026", "16:00", "Richiamo", {{"Proprietario", "ROSSI Lia"}, {"Nome", "fido"}});
    writeYear({may12a, may12b, june, mayRossi});

    QString count;
    // The list is sorted: the reason comes first in the line.
    EXPECT_EQ(search({{"txtData", "12/05"}}), (QStringList{AppointmentListLine(may12b), AppointmentListLine(may12a)}));
    // Both criteria must hold: Rossi Mario with Fido and ROSSI Lia with fido match, while june has
    // Argo and may12b has Bianchi. Richiamo sorts before Vaccino.
    EXPECT_EQ(search({{"txtProprietario", "rossi"}, {"txtNome", "FIDO"}}, &count),
              (QStringList{AppointmentListLine(mayRossi), AppointmentListLine(may12a)}));
    EXPECT_EQ(count, "Il presente elenco contiene 2 schede.");
    // A criterion is searched as typed, blanks included.
    EXPECT_EQ(search({{"txtProprietario", " rossi"}}), QStringList());
    EXPECT_EQ(search({{"txtNome", "   "}}, &count).size(), 4) << "a blank criterion is no criterion";
    EXPECT_EQ(search({}, &count).size(), 4);
    EXPECT_EQ(count, "Il presente elenco contiene 4 schede.");
}

TEST_F(AppointmentSearch, TheLineCutsAndPadsItsColumns)
{
    const QString euro = QString::fromUtf8("  \xe2\x82\xac ");
    const struct {
        QString reason, owner, animal, cost, line;
    } cases[] = {
        {"Vaccino", "Rossi", "Fido", "25,00",
         "Vaccino" + QString(23, ' ') + "  Data: 12/05/2026  Ora: 09:05  Prop. Rossi" + QString(21, ' ') +
             "  Animale: Fido" + QString(22, ' ') + euro + "25,00"},
        {QString(29, 'r') + "XYZ", QString(25, 'p') + "QR", QString(26, 'a') + "B", "1.234.567,8900",
         QString(29, 'r') + "X  Data: 12/05/2026  Ora: 09:05  Prop. " + QString(25, 'p') +
             "Q  Animale: " + QString(26, 'a') + euro + "1.234.567,8900"},
        {"", "", "", "",
         QString(30, ' ') + "  Data: 12/05/2026  Ora: 09:05  Prop. " + QString(26, ' ') +
             "  Animale: " + QString(26, ' ') + euro},
    };
    // The reason is cut or padded to 30, the owner after Prop. to 26 and the animal after Animale:
    // to 26, and the cost here stays whole. In the second case, 32 reason letters keep 29 r and an
    // X, and 27 owner letters keep 25 p and a Q.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.reason.toStdString());
        const Record r =
            entry("12/05/2026", "09:05", c.reason, {{"Proprietario", c.owner}, {"Nome", c.animal}, {"Costo", c.cost}});
        EXPECT_EQ(AppointmentListLine(r), c.line);
        // In each case the separator starts at 131: 30, + 8 for the Data label + 10, + 7 for the
        // Ora label + 5, + 8 for Prop. + 26, + 11 for Animale + 26.
        EXPECT_EQ(AppointmentListLine(r).indexOf(euro), 131);
    }
}

TEST_F(AppointmentSearch, TheClickedLineLoadsItsEntryIntoTheCard)
{
    // Entries 1 and 3 have equal lines and differ elsewhere: each line loads its own entry.
    Record first = fullEntry("1");
    first.setText("DaConfermare", Si);
    first.setText("Effettuata", "No");
    Record third = fullEntry("3");
    third.setText("DaConfermare", "No");
    third.setText("Effettuata", Si);
    for (const char *shared : {"Dettagli", "Data", "Ora", "Proprietario", "Nome", "Costo"})
        third.setText(shared, first.text(shared));
    const std::vector<Record> entries{first, fullEntry("2"), third};
    writeYear(entries);

    // Equal lines leave their order after sorting open. So each row records whichever entry it
    // loads, and the end checks that the two rows loaded 1 and 3 between them.
    QStringList loaded;
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        const std::map<QString, QString> before = cardState();
        QPointer<QWidget> opened;
        sp.onModal = [&](QWidget *w) {
            opened = w;
            auto *search = qobject_cast<TfrmTrovaScadenzario *>(w);
            ASSERT_NE(search, nullptr);
            EXPECT_EQ(search->parentWidget(), card.get());
            // Opened from the card, the search carries the card's tag in lblMemory, which the
            // hand-back checks before writing.
            EXPECT_EQ(search->lblMemory->text(), "Scadenzario");
            ASSERT_TRUE(WaitActive(search));
            EXPECT_EQ(search->focusWidget(), search->txtData);
            search->txtDettagli->setText("dett");
            QTest::mouseClick(search->btnCerca, Qt::LeftButton);
            ASSERT_EQ(search->lstRecords->count(), 3);
            DoubleClickLine(search, row);
            EXPECT_FALSE(search->isVisible());
        };
        QTest::mouseClick(card->cmdTrova, Qt::LeftButton);
        EXPECT_TRUE(opened.isNull()) << "the search is destroyed when it closes";

        // Posizione shows the entry's 1-based place in the file, which picks the expected record
        // here.
        const int number = shown("Posizione").toInt();
        ASSERT_TRUE(number == 1 || number == 3);
        loaded << QString::number(number);
        const Record &r = entries[size_t(number - 1)];
        for (const QString &field : AppointmentRecordLayout().names()) {
            // The two flags are not shown as text; they set the check boxes tested below.
            if (field != "DaConfermare" && field != "Effettuata") {
                EXPECT_EQ(shown(field), r.text(field)) << field.toStdString();
            }
        }
        EXPECT_EQ(card->chkDaConfermare->isChecked(), number == 1);
        EXPECT_EQ(card->chkEffettuata->isChecked(), number == 3);
        // Nothing else of the card changes.
        std::map<QString, QString> after = cardState();
        EXPECT_EQ(after["caption"], before.at("caption"));
        EXPECT_EQ(after["lblFile"], before.at("lblFile"));
    }
    loaded.sort();
    EXPECT_EQ(loaded, (QStringList{"1", "3"}));
    EXPECT_TRUE(sp.messages().isEmpty());
}

// Only Scadenzario in that exact letter case, once blanks around it are dropped, lets a
// double-click write into the card.
TEST_F(AppointmentSearch, OnlyTheCardsTagWritesAndFlagsKeepOddValues)
{
    Record odd = entry("12/05/2026", "09:05", "Vaccino");
    odd.setText("DaConfermare", "Si");
    odd.setText("Effettuata", "");
    writeYear({odd});
    card->chkDaConfermare->setChecked(true);
    const std::map<QString, QString> before = cardState();

    // Another tag, or closing with "Chiudi", leaves the card as it was.
    for (const QString tag : {"scadenzario", "Scadenzari", ""}) {
        TfrmTrovaScadenzario search(card.get());
        search.lblMemory->setText(tag);
        search.show();
        QTest::mouseClick(search.btnCerca, Qt::LeftButton);
        DoubleClickLine(&search, 0);
        EXPECT_FALSE(search.isVisible());
        EXPECT_EQ(cardState(), before) << tag.toStdString();
    }
    {
        TfrmTrovaScadenzario search(card.get());
        search.lblMemory->setText("Scadenzario");
        search.show();
        QTest::mouseClick(search.btnAnnulla, Qt::LeftButton);
        EXPECT_FALSE(search.isVisible());
        EXPECT_EQ(cardState(), before);
    }

    // The card's tag, with blanks around it: the entry is loaded, but "Si" and an empty flag
    // leave the check boxes as they were.
    TfrmTrovaScadenzario search(card.get());
    // The blanks around the tag are dropped before the comparison.
    search.lblMemory->setText(" Scadenzario ");
    search.show();
    QTest::mouseClick(search.btnCerca, Qt::LeftButton);
    DoubleClickLine(&search, 0);
    EXPECT_EQ(shown("Dettagli"), "Vaccino");
    EXPECT_EQ(shown("Posizione"), "1");
    // The literal Si is not the Si constant that the other tests use to check a box.
    EXPECT_TRUE(card->chkDaConfermare->isChecked());
    EXPECT_FALSE(card->chkEffettuata->isChecked());

    // No card: nothing is written anywhere, and the window still closes.
    frmScadenzario = nullptr;
    // Calls the hand-back directly with frmScadenzario null. The card object still exists, so its
    // Dettagli still shows the earlier entry.
    AppointmentHandBack("Scadenzario", fullEntry("x"), 1);
    EXPECT_EQ(shown("Dettagli"), "Vaccino");
    EXPECT_TRUE(sp.messages().isEmpty());
}

TEST_F(AppointmentSearch, MissingEmptyDamagedAndUnreadableArchives)
{
    // A missing archive is created empty and nothing is found.
    QString count;
    EXPECT_TRUE(search({}, &count).isEmpty());
    EXPECT_EQ(count, "Il presente elenco contiene 0 schede.");
    EXPECT_TRUE(QFile::exists(sp.file("2026.sca")));
    {
        TfrmTrovaScadenzario empty;
        empty.show();
        QTest::mouseClick(empty.btnCerca, Qt::LeftButton);
        // Trova on an empty list gives the plain notice instead of searching.
        QTest::mouseClick(empty.btnTrova, Qt::LeftButton);
        EXPECT_EQ(sp.messages(), QStringList{"Ricerca non applicabile: la lista non contiene nessuna voce."});
    }
    sp.clear();

    // A record with stored lengths past its fields' capacities and a broken tail among good ones:
    // every whole record is listed and the file is never written.
    Record damaged = entry("12/05/2026", "09:05", "Danneggiata");
    QByteArray bytes = damaged.bytes();
    // A length past its capacity does not stop the record being listed. The 700-byte tail is
    // shorter than one 1448-byte record, so it is not read as an entry.
    bytes[3] = char(0xff);  // Mese: length 255 in a field of 10
    bytes[19] = char(0x40); // Data: length 64 in a field of 10
    const QByteArray file = ArchiveBytes({entry("10/05/2026", "09:00", "Buona")}) + bytes +
                            ArchiveBytes({entry("11/05/2026", "09:00", "Altra")}) + QByteArray(700, 'x');
    writeBytes(sp.file("2026.sca"), file);
    const QStringList lines = search({}, &count);
    EXPECT_EQ(count, "Il presente elenco contiene 3 schede.");
    ASSERT_EQ(lines.size(), 3);
    // Sorting by reason orders Altra, Buona, Danneggiata, so the damaged record is last.
    EXPECT_TRUE(lines[0].startsWith("Altra"));
    EXPECT_TRUE(lines[2].startsWith("Danneggiata"));
    // The file is byte for byte as written: listing neither repairs nor trims it.
    EXPECT_EQ(readBytes(sp.file("2026.sca")), file);
    EXPECT_TRUE(sp.messages().isEmpty());

    // An archive that cannot be opened: the archive message in a plain box, and the search stays
    // on its criteria.
    QFile::remove(sp.file("2026.sca"));
    // A directory under the archive's name makes the open fail while the name still exists.
    ASSERT_TRUE(QDir(sp.folder()).mkdir("2026.sca"));
    TfrmTrovaScadenzario failing;
    failing.show();
    failing.txtNote->setText("x");
    QTest::mouseClick(failing.btnCerca, Qt::LeftButton);
    ASSERT_EQ(sp.calls.size(), 1u);
    EXPECT_EQ(sp.calls[0].kind, "plain");
    EXPECT_EQ(sp.calls[0].text, SharedMessage::ArchiveAccess);
    EXPECT_TRUE(failing.panAvvio->isVisible());
}
