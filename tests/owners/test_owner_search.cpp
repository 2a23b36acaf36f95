// The owner search, the owner hand-back and the list of owners to recontact.
#include "common/ui/ControlText.h"
#include "tests/support/CardControls.h"
#include "common/ui/LineList.h"
#include "common/Record.h"
#include "common/Text.h"
#include "common/ui/Widgets.h"
#include "owners/Clienti.h"
#include "owners/OwnerHandBack.h"
#include "owners/OwnerRecord.h"
#include "owners/Ricontatta.h"
#include "owners/TrovaClienti.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ListClicks.h"
#include "tests/support/SearchCriteria.h"
#include "tests/support/ScriptedPlatform.h"
#include "tests/support/SharedMessages.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <memory>

namespace {

// The accented value is the only one that counts as yes; the unaccented "SI" is a different value
// in the tests below.
const QString Si = QString::fromUtf8("Sì");

Record owner(const std::map<QString, QString> &fields)
{
    // Ricontatta is set to "No" first, so only owners given a yes explicitly appear in the
    // recontact list. Fields passed in can still override it.
    Record r(OwnerRecordLayout());
    r.setText("Ricontatta", "No");
    for (const auto &[field, value] : fields)
        r.setText(field, value);
    return r;
}

// An owner with a text of its own in every field (the flag apart), marked by `tag`.
Record fullOwner(const QString &tag, const QString &flag = QStringLiteral("No"))
{
    Record r(OwnerRecordLayout());
    // Each field holds the first two letters of its name in capitals plus the tag; with tag "1",
    // Cliente holds "CL1". Fields whose names start with the same two letters hold the same text.
    for (const QString &name : OwnerRecordLayout().names())
        r.setText(name, name.left(2).toUpper() + tag);
    // Set last, so it replaces the text the loop gave it.
    r.setText("Ricontatta", flag);
    return r;
}

// The owner card as the hand-backs find it, over its own program folder.
class OwnerWindows : public ::testing::Test {
protected:
    // The hand-backs reach the owner card through the global frmClienti, so it is pointed at this
    // test's card. TearDown puts the previous value back.
    void SetUp() override
    {
        previous = frmClienti.get();
        card = std::make_unique<TfrmClienti>();
        frmClienti = card.get();
        card->show();
        ASSERT_TRUE(WaitActive(card.get()));
    }
    void TearDown() override { frmClienti = previous; }

    void writeArchive(const std::vector<Record> &records)
    {
        // Replaces the whole archive file with the records in order; record numbers start at 1.
        writeBytes(sp.file(OwnerArchiveName), ArchiveBytes(records));
    }
    // Every control of the card that shows a field, with the text or check state it holds.
    std::map<QString, QString> cardState() const
    {
        // Used before and after an action to show that nothing on the card changed.
        std::map<QString, QString> state;
        for (QWidget *w : card->findChildren<QWidget *>()) {
            // Skips windows the card owns, such as a search dialog parented to it.
            if (w->window() != card.get())
                continue; // the windows the card owns
            const QString name = w->objectName();
            if (auto *chk = qobject_cast<QCheckBox *>(w))
                state[name] = chk->isChecked() ? "checked" : "unchecked";
            else if ((name.startsWith("txt") || name.startsWith("lbl")) && !name.startsWith("qt_"))
                state[name] = ControlText(w);
        }
        return state;
    }
    // Checks that the card shows every field of `r` and its number.
    void expectCardShows(const Record &r, int number)
    {
        const RecordLayout &layout = OwnerRecordLayout();
        for (int i = 0; i < layout.fieldCount(); ++i) {
            // Each field of the layout is checked against the control named after it.
            const QString name = QLatin1String(layout.field(i).name);
            // The flag is shown by the check box, not by a text control.
            if (name == "Ricontatta")
                continue;
            // Fields whose names start with File or Desc are shown in lbl labels, every other
            // field in a txt control.
            QWidget *w =
                card->findChild<QWidget *>((name.startsWith("File") || name.startsWith("Desc") ? "lbl" : "txt") + name);
            ASSERT_NE(w, nullptr) << name.toStdString();
            EXPECT_EQ(ControlText(w), r.text(i)) << name.toStdString();
        }
        // The card shows the record's number in the archive.
        EXPECT_EQ(card->lblPosizione->text(), QString::number(number));
    }

    ScriptedPlatform sp;
    std::unique_ptr<TfrmClienti> card;
    TfrmClienti *previous = nullptr;
};

} // namespace

TEST(OwnerListLine, ColumnsOfTheRecipe)
{
    const Record r = owner({{"Cliente", "Rossi Mario"},
                            {"Recapito", "06 1234567"},
                            {"Occupazione", "Impiegato"},
                            {"CaniOra", "Fido, Birba"},
                            {"Note", "  cliente storico  "},
                            {"Questioni", "richiamare"}});
    // The fixed columns: name padded to 26, then "  Tel. " and the telephone padded to 15, two
    // spaces and the occupation padded to 25, "  Animali: " and the animals padded to 30, then two
    // spaces, 118 characters in all. The last column is trimmed: the note in the owner list, the
    // pending questions in the recontact list.
    const QString fixed = "Rossi Mario" + QString(15, ' ') + "  Tel. 06 1234567" + QString(5, ' ') + "  Impiegato" +
                          QString(16, ' ') + "  Animali: Fido, Birba" + QString(19, ' ') + "  ";
    ASSERT_EQ(fixed.size(), 118);
    EXPECT_EQ(OwnerListLine(r), fixed + "cliente storico");
    EXPECT_EQ(RecontactListLine(r), fixed + "richiamare");

    const Record longName = owner({{"Cliente", "Bartolomei Carrettieri Giovanbattista"}});
    // A longer name is cut at 26 characters and followed directly by the two separating spaces.
    EXPECT_EQ(OwnerListLine(longName).left(28), "Bartolomei Carrettieri Gio  ");
}

TEST_F(OwnerWindows, TheTenCriteriaSearchTheirFields)
{
    using W = TfrmTrovaClienti;
    // Each row pairs a criterion's members on the search window with the caption it is expected to
    // show.
    const CriterionRow<W> criteria[] = {
        {CRITERION_MEMBERS(W, Cliente), "Cognome e nome:"},
        {CRITERION_MEMBERS(W, ComuneRes), "Comune di residenza:"},
        {CRITERION_MEMBERS(W, PartitaIva), "Partita IVA:"},
        {CRITERION_MEMBERS(W, CodFisc), "Codice fiscale:"},
        {CRITERION_MEMBERS(W, Documento), "Estremi documento:"},
        {CRITERION_MEMBERS(W, Occupazione), "Occupazione:"},
        {CRITERION_MEMBERS(W, CaniOra), "Animali posseduti attualmente:"},
        {CRITERION_MEMBERS(W, CaniPrima), "Animali posseduti in passato:"},
        {CRITERION_MEMBERS(W, Questioni), "Questioni in sospeso:"},
        {CRITERION_MEMBERS(W, Note), "Note:"},
    };
    ExpectSearchCriteria(W(), criteria);

    for (const auto &c : criteria) {
        SCOPED_TRACE(c.field);
        // Only the owner holding the text in that field is found.
        const Record holder = owner({{c.field, "NEL 123"}});
        // The holder sits between two owners so that a search matching everything would be caught.
        writeArchive({owner({{"Cliente", "Primo"}}), holder, owner({{"Cliente", "Terzo"}})});
        TfrmTrovaClienti search;
        search.show();
        // Criteria for which SetCriterion returns false are skipped.
        if (!SetCriterion(search, QStringLiteral("txt") + QLatin1String(c.field), "el 1"))
            continue;
        QTest::mouseClick(search.btnCerca, Qt::LeftButton);
        ASSERT_EQ(search.lstRecords->count(), 1);
        EXPECT_EQ(search.lstRecords->line(0), OwnerListLine(holder));
        // The count label follows the number of lines found.
        EXPECT_EQ(search.lblTrovate->text(), "Il presente riepilogo contiene 1 schede.");
    }
    EXPECT_TRUE(sp.calls.empty());
}

// The search is run with no criterion, so every owner is listed.
TEST_F(OwnerWindows, LongNamesAreCutInTheListButSearchedWhole)
{
    // Written as Bartolomei, Zeta, alfa and listed as alfa, Bartolomei, Zeta, so the list is
    // sorted by name ignoring case.
    writeArchive({owner({{"Cliente", "Bartolomei Carrettieri Giovanbattista"}}), owner({{"Cliente", "Zeta"}}),
                  owner({{"Cliente", "alfa"}})});
    TfrmTrovaClienti search;
    search.show();
    QTest::mouseClick(search.btnCerca, Qt::LeftButton);
    EXPECT_EQ(search.lstRecords->count(), 3);
    EXPECT_TRUE(search.lstRecords->line(0).startsWith("alfa "));
    EXPECT_TRUE(search.lstRecords->line(1).startsWith("Bartolomei Carrettieri Gio  Tel."));
    EXPECT_TRUE(search.lstRecords->line(2).startsWith("Zeta "));

    TfrmTrovaClienti again;
    again.show();
    // "BATTISTA" lies beyond the 26 listed characters, so the search matches the whole stored
    // name, ignoring case.
    again.txtCliente->setText("BATTISTA");
    QTest::mouseClick(again.btnCerca, Qt::LeftButton);
    ASSERT_EQ(again.lstRecords->count(), 1);
    EXPECT_TRUE(again.lstRecords->line(0).startsWith("Bartolomei"));
}

TEST_F(OwnerWindows, TrovaOnTheCardLoadsTheOwnerOfTheClickedLine)
{
    // Owners 1 and 3 share their line (name, telephone, occupation, animals, note) and their town,
    // and differ elsewhere: each line loads its own owner, so a later Save overwrites the right one.
    Record first = fullOwner("1", Si);
    Record third = fullOwner("3", "No");
    // After this copy both owners give the same list line, so the line alone cannot say which
    // owner it stands for.
    for (const char *shared : {"Cliente", "Recapito", "Occupazione", "CaniOra", "Note", "ComuneRes"})
        third.setText(shared, first.text(shared));
    // The owner numbered n sits at index n - 1.
    const std::vector<Record> owners{first, fullOwner("2"), third};
    writeArchive(owners);

    // Shared with the callback, which double-clicks this row.
    int row = 0;
    // Run after the list is filled and before the double-click, when set.
    std::function<void(TfrmTrovaClienti *)> meanwhile; // what another workstation does after the list
    // Becomes null once the card destroys the search window.
    QPointer<QWidget> shown;
    sp.onModal = [&](QWidget *w) {
        shown = w;
        auto *search = qobject_cast<TfrmTrovaClienti *>(w);
        ASSERT_NE(search, nullptr);
        EXPECT_EQ(search->parentWidget(), card.get());
        EXPECT_EQ(search->lblMemory->text(), "clienti");
        EXPECT_EQ(search->windowTitle(), " Trova proprietari in archivio");
        ASSERT_NE(search->focusWidget(), nullptr);
        EXPECT_EQ(search->focusWidget(), search->txtCliente);
        // "cl" matches CL1, CL2 and CL3, so all three owners are listed; the two identical CL1
        // lines sort ahead of CL2's.
        search->txtCliente->setText("cl");
        QTest::mouseClick(search->btnCerca, Qt::LeftButton);
        ASSERT_EQ(search->lstRecords->count(), 3);
        ASSERT_EQ(search->lstRecords->line(0), OwnerListLine(first));
        ASSERT_EQ(search->lstRecords->line(1), OwnerListLine(first));
        if (meanwhile)
            meanwhile(search);
        DoubleClickLine(search, row);
        EXPECT_FALSE(search->isVisible());
    };

    QStringList loaded;
    for (row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        // The box is set one way before loading the row-0 owner and the other way before row 1;
        // what counts is that it ends up matching the loaded owner's flag.
        card->chkRicontatta->setChecked(row == 0);
        QTest::mouseClick(card->cmdTrova, Qt::LeftButton);
        EXPECT_TRUE(shown.isNull()) << "the card destroys the search";
        loaded << card->lblPosizione->text();
        const int number = card->lblPosizione->text().toInt();
        ASSERT_TRUE(number == 1 || number == 3);
        expectCardShows(owners[size_t(number - 1)], number);
        EXPECT_EQ(card->chkRicontatta->isChecked(), number == 1);
    }
    loaded.sort();
    // Both numbers must appear, so the two identical lines loaded different owners.
    EXPECT_EQ(loaded, (QStringList{"1", "3"})) << "each line loads its own owner";
    EXPECT_EQ(sp.callsOf("modal").size(), 2u);
    EXPECT_TRUE(sp.messages().isEmpty());

    // Another workstation renames the owner behind the clicked line before the double-click:
    // nothing is written into the card.
    row = 0;
    card->txtCliente->setText("sulla scheda");
    const auto before = cardState();
    meanwhile = [&](TfrmTrovaClienti *search) {
        Record renamed = owners[size_t(search->lstRecords->recordNumber(0) - 1)];
        renamed.setText("Cliente", "Rinominato");
        std::vector<Record> changed = owners;
        changed[size_t(search->lstRecords->recordNumber(0) - 1)] = renamed;
        writeArchive(changed);
    };
    QTest::mouseClick(card->cmdTrova, Qt::LeftButton);
    // The card keeps its unsaved text and every other control state.
    EXPECT_EQ(cardState(), before);
    EXPECT_TRUE(sp.messages().isEmpty());
}

TEST_F(OwnerWindows, AStoredFlagOtherThanSiOrNoKeepsTheCheckBox)
{
    struct Case {
        QString stored;
        bool before;
        bool after;
    };
    // Only the accented yes checks the box and only "No" clears it; any other value, empty
    // included, leaves it as it was.
    for (const Case &c : {Case{Si, false, true}, Case{"No", true, false}, Case{"SI", true, true},
                          Case{"SI", false, false}, Case{"", true, true}}) {
        SCOPED_TRACE(c.stored.toStdString() + (c.before ? " checked" : " unchecked"));
        card->chkRicontatta->setChecked(c.before);
        Record r = owner({{"Cliente", "Rossi"}});
        r.setText("Ricontatta", c.stored);
        // The "clienti" tag writes into the card that frmClienti points to, and the number into
        // its position label.
        OwnerHandBack("clienti", r, 7);
        EXPECT_EQ(card->chkRicontatta->isChecked(), c.after);
        EXPECT_EQ(card->txtCliente->text(), "Rossi");
        EXPECT_EQ(card->lblPosizione->text(), "7");
    }
}

namespace {

// The registered callbacks are lambdas without captures, so the target has to be reached through
// this global; clearing it later acts out a target window that does not exist.
QWidget *fakeTarget = nullptr;

} // namespace

TEST_F(OwnerWindows, EachTagWritesItsOwnControlsAndNothingElse)
{
    // A stand-in for the cards that take an owner: every control any tag writes, and one none writes.
    QWidget target;
    const QStringList edits{"txtProprietario", "txtSesso",          "txtDataNasc",   "txtCodFisc",    "txtComuneNasc",
                            "txtindirizzoRes", "txtCapRes",         "txtComuneRes",  "txtProvRes",    "txtRecapito",
                            "txtCliente",      "txtCodFiscCliente", "txtIvaCliente", "txtViaCliente", "txtCapCliente",
                            "txtCittaCliente", "txtRiferimento"};
    for (const QString &name : edits)
        MakeNamed<QLineEdit>(&target, name)->setText("prima");
    // Written through its edit text, so the combo must be editable.
    auto *province = MakeNamed<QComboBox>(&target, "txtProvCliente");
    province->setEditable(true);
    province->addItems({"MI", "RM"});
    province->setEditText("prima");

    // The name is padded on purpose; every tag that writes it must trim it.
    const Record r = owner({{"Cliente", " Rossi Mario "},
                            {"Sesso", "M"},
                            {"DataNasc", "01/02/1970"},
                            {"CodFisc", "RSSMRA70B01H501U"},
                            {"ComuneNasc", "Roma"},
                            {"IndirizzoRes", "Via Appia 1"},
                            {"CapRes", "00100"},
                            {"ComuneRes", "Roma"},
                            {"ProvRes", "RM"},
                            {"Recapito", "06 1234567"},
                            {"PartitaIva", "01234567890"}});
    const std::map<QString, QString> certificate{{"txtProprietario", "Rossi Mario"},
                                                 {"txtSesso", "M"},
                                                 {"txtDataNasc", "01/02/1970"},
                                                 {"txtCodFisc", "RSSMRA70B01H501U"},
                                                 {"txtComuneNasc", "Roma"},
                                                 {"txtindirizzoRes", "Via Appia 1"},
                                                 {"txtCapRes", "00100"},
                                                 {"txtComuneRes", "Roma"},
                                                 {"txtProvRes", "RM"},
                                                 {"txtRecapito", "06 1234567"}};
    struct Case {
        QString tag;
        std::map<QString, QString> written;
    };
    // The padded "  fatture  " is registered trimmed but handed back padded and still writes the
    // invoice fields, so tags are trimmed on both sides. "Fatture" writes nothing, so matching is
    // case-sensitive; consenso_privacy is registered yet writes nothing.
    const Case cases[] = {
        {"cani",
         {{"txtProprietario", "Rossi Mario"},
          {"txtRecapito", "06 1234567"},
          {"txtCodFisc", "RSSMRA70B01H501U"},
          {"txtComuneRes", "Roma"}}},
        {"  fatture  ",
         {{"txtCliente", "Rossi Mario"},
          {"txtCodFiscCliente", "RSSMRA70B01H501U"},
          {"txtIvaCliente", "01234567890"},
          {"txtViaCliente", "Via Appia 1"},
          {"txtCapCliente", "00100"},
          {"txtCittaCliente", "Roma"},
          {"txtProvCliente", "RM"}}},
        {"certificato_sanitario", certificate},
        {"certificato_vaccinazione", certificate},
        {"certificato_malattia", certificate},
        {"certificato_decesso", certificate},
        {"autorizzazione_eutanasia", certificate},
        {"consenso_intervento", certificate},
        {"certificato_movimento", {{"txtProprietario", "Rossi Mario"}}},
        {"consenso_privacy", {}},
        {"Fatture", {}},
    };
    fakeTarget = &target;
    for (const Case &c : cases)
        RegisterOwnerTarget(TrimText(c.tag), [] { return fakeTarget; });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tag.toStdString());
        // Every control is reset before each case, so a value left by the previous case cannot
        // pass as written.
        for (QLineEdit *e : target.findChildren<QLineEdit *>())
            e->setText("prima");
        province->setEditText("prima");
        OwnerHandBack(c.tag, r, 5);
        for (QWidget *w : target.findChildren<QWidget *>()) {
            // Only named direct children are checked; the combo's own inner edit is a child of the
            // combo and is skipped.
            if (w->objectName().isEmpty() || w->parentWidget() != &target)
                continue;
            const auto it = c.written.find(w->objectName());
            // A control the tag does not write must still read "prima".
            EXPECT_EQ(ControlText(w), it == c.written.end() ? QString("prima") : it->second)
                << w->objectName().toStdString();
        }
    }
    // A tag whose window does not exist writes nothing and does not fail.
    fakeTarget = nullptr;
    OwnerHandBack("fatture", r, 5);
    EXPECT_TRUE(sp.calls.empty());
}

TEST_F(OwnerWindows, AnUnknownTagClosesTheSearchAndWritesNothing)
{
    writeArchive({fullOwner("1")});
    card->txtCliente->setText("sulla scheda");
    const auto before = cardState();
    // Parented to the card, as it is when the card opens it.
    TfrmTrovaClienti search(card.get());
    // A tag that writes nothing to any control.
    search.lblMemory->setText("consenso_privacy");
    search.show();
    QTest::mouseClick(search.btnCerca, Qt::LeftButton);
    DoubleClickLine(&search, 0);
    EXPECT_FALSE(search.isVisible());
    EXPECT_EQ(cardState(), before);
    EXPECT_TRUE(sp.calls.empty());
}

TEST_F(OwnerWindows, EmptyAndDamagedArchivesAreReadAndNeverWritten)
{
    // There is no archive file yet: the search finds nothing, shows the results panel and raises
    // no error.
    TfrmTrovaClienti empty;
    empty.show();
    QTest::mouseClick(empty.btnCerca, Qt::LeftButton);
    EXPECT_EQ(empty.lblTrovate->text(), "Il presente riepilogo contiene 0 schede.");
    EXPECT_TRUE(empty.panContainer->isVisible());

    // Two whole owners and the broken tail of a third: the two are listed, the file stays as it was.
    const QByteArray damaged = ArchiveBytes({fullOwner("1"), fullOwner("2")}) + QByteArray(100, '\x07');
    writeBytes(sp.file(OwnerArchiveName), damaged);
    TfrmTrovaClienti search;
    search.show();
    QTest::mouseClick(search.btnCerca, Qt::LeftButton);
    EXPECT_EQ(search.lblTrovate->text(), "Il presente riepilogo contiene 2 schede.");
    // Selecting and opening a line must not write the damaged file back.
    search.lstRecords->selectRow(1);
    search.lstRecordsDblClick();
    EXPECT_EQ(readBytes(sp.file(OwnerArchiveName)), damaged);

    // An archive that cannot be opened: the plain box, and the search stays on its criteria.
    QFile::remove(sp.file(OwnerArchiveName));
    // A folder with the archive's name makes opening it as a file fail.
    ASSERT_TRUE(QDir(sp.folder()).mkdir(OwnerArchiveName));
    TfrmTrovaClienti failing;
    failing.show();
    failing.txtNote->setText("x");
    QTest::mouseClick(failing.btnCerca, Qt::LeftButton);
    // Exactly one plain box with the shared archive-access text.
    ASSERT_EQ(sp.calls.size(), 1u);
    EXPECT_EQ(sp.calls[0].kind, "plain");
    EXPECT_EQ(sp.calls[0].text, SharedMessage::ArchiveAccess);
    // The search stays on its criteria panel with the typed criterion kept.
    EXPECT_TRUE(failing.panAvvio->isVisible());
    EXPECT_EQ(failing.txtNote->text(), "x");
}

TEST_F(OwnerWindows, RecontactListShowsTheFlaggedOwnersAndLoadsTheOneListed)
{
    // Owner 4 is not flagged but has the recontact line of owner 1, later in the file: the line
    // stands for owner 1, who is loaded.
    Record first = fullOwner("1", Si);
    Record fourth = fullOwner("4", "No");
    // Owner 4 shares every column of the recontact line with owner 1; only the note, which the
    // line does not show, tells them apart once one is loaded.
    for (const char *shared : {"Cliente", "Recapito", "Occupazione", "CaniOra", "Questioni"})
        fourth.setText(shared, first.text(shared));
    first.setText("Note", "nota diversa");
    Record flaggedB = owner({{"Cliente", "bianchi"}, {"Questioni", "pagamento"}});
    flaggedB.setText("Ricontatta", Si);
    // Neri is stored with the unaccented "SI" and must not be listed; Verdi keeps the default
    // "No".
    writeArchive(
        {first, owner({{"Cliente", "Verdi"}}), flaggedB, fourth, owner({{"Cliente", "Neri"}, {"Ricontatta", "SI"}})});

    QPointer<QWidget> shown;
    sp.onModal = [&](QWidget *w) {
        shown = w;
        auto *list = qobject_cast<TfrmRicontatta *>(w);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->parentWidget(), card.get());
        EXPECT_EQ(list->windowTitle(), " Riepilogo proprietari da ricontattare");
        // The window opens at 862 by 560.
        EXPECT_EQ(list->size(), QSize(862, 560));
        EXPECT_TRUE(list->panContainer->isVisible());
        EXPECT_EQ(list->findChild<QLabel *>("lblTrovate"), nullptr);
        EXPECT_EQ(list->lblRigo03->text(), "Per richiamare i dati di una scheda, selezionarla con un doppio clic.");
        ASSERT_NE(list->focusWidget(), nullptr);
        EXPECT_EQ(list->focusWidget()->objectName(), "txtTrova");
        // "bianchi" comes before "CL1" because the list is sorted ignoring case. Only the two
        // owners stored with the accented yes are listed, and owner 4's identical line is not
        // repeated.
        EXPECT_EQ(list->lstRecords->lines(), (QStringList{RecontactListLine(flaggedB), RecontactListLine(first)}));
        // Nothing is selected when the list opens.
        EXPECT_EQ(list->lstRecords->selectedRow(), -1);
        // Row 1 is owner 1's line.
        DoubleClickLine(list, 1);
    };
    QTest::mouseClick(card->cmdRicontatta, Qt::LeftButton);

    EXPECT_TRUE(shown.isNull());
    EXPECT_TRUE(sp.messages().isEmpty());
    // Owner 1's own note is shown, not owner 4's.
    expectCardShows(first, 1);
    EXPECT_TRUE(card->chkRicontatta->isChecked());
}

TEST_F(OwnerWindows, RecontactListOnAnEmptyOrUnreadableArchive)
{
    {
        TfrmRicontatta list(card.get());
        list.show();
        // With no archive file the list opens empty.
        EXPECT_EQ(list.lstRecords->count(), 0);
        // Searching inside an empty list gives its own plain message.
        QTest::mouseClick(list.btnTrova, Qt::LeftButton);
        ASSERT_EQ(sp.calls.size(), 1u);
        EXPECT_EQ(sp.calls[0].kind, "plain");
        EXPECT_EQ(sp.calls[0].text, "Ricerca non applicabile: la lista non contiene nessuna voce.");
    }
    sp.clear();
    QFile::remove(sp.file(OwnerArchiveName));
    // The archive cannot be opened at all from here on.
    ASSERT_TRUE(QDir(sp.folder()).mkdir(OwnerArchiveName));
    TfrmRicontatta list(card.get());
    list.show();
    EXPECT_EQ(list.lstRecords->count(), 0);
    // The list opens empty again, this time without any box about the failed read.
    EXPECT_TRUE(sp.calls.empty()) << "filling the list says nothing of a failure";
}
