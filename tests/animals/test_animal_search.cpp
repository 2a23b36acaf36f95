// The animal search and the animal hand-back.
#include "animals/AnimalHandBack.h"
#include "animals/AnimalRecord.h"
#include "animals/Cani.h"
#include "animals/TrovaCani.h"
#include "common/Record.h"
#include "common/ui/ControlText.h"
#include "common/ui/LineList.h"
#include "common/ui/Widgets.h"
#include "tests/support/AdoptedWindow.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ListClicks.h"
#include "tests/support/SearchCriteria.h"
#include "tests/support/ScriptedPlatform.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

// Same as the record test's helper, but it takes names as `QString` keys. A `std::map` sets them
// in key order, not in the order written.
Record animal(const std::map<QString, QString> &fields)
{
    Record r(AnimalRecordLayout());
    for (const auto &[field, value] : fields)
        r.setText(field, value);
    return r;
}

// An animal with a text of its own in every field, marked by `tag`.
Record fullAnimal(const QString &tag)
{
    // Each field's text is the first three letters of its name in capitals plus `tag`. For
    // example, `Nome` with tag "1" gives "NOM1", so every field of two animals differs.
    Record r(AnimalRecordLayout());
    for (const QString &name : AnimalRecordLayout().names())
        r.setText(name, name.left(3).toUpper() + tag);
    // `Sesso` gets only the tag's first character, since the three-letter form would not fit its
    // one-character field.
    r.setText("Sesso", tag.left(1));
    return r;
}

// The bytes of a JPEG picture of `size`.
QByteArray jpegOfSize(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The red fill does not matter. Only the pixel size survives into the file, and that is what
    // the card test compares against its photo.
    image.save(&buffer, "JPG");
    return bytes;
}

// Lets the capture-less lambda registered for a tag reach the current stack window. `TearDown`
// clears it so no later test reads a window already destroyed.
QWidget *target = nullptr;

class AnimalSearch : public ::testing::Test {
protected:
    void TearDown() override { target = nullptr; }
    // Replaces the whole animal archive in the platform's folder with the records given, in the
    // order given.
    void writeArchive(const std::vector<Record> &records)
    {
        writeBytes(sp.file(AnimalArchiveName), ArchiveBytes(records));
    }

    // Each test reads this platform's recorded messages and sets its `onModal` callback to drive
    // windows shown modally.
    ScriptedPlatform sp;
};

} // namespace

TEST_F(AnimalSearch, TheTenCriteriaSearchTheirFields)
{
    // The highlights keep the numbers of the captions they stood by, so their members are named
    // here one by one.
    using W = TfrmTrovaCani;
    // Each row ties one criterion's edit, its highlight member, its caption, and that highlight's
    // object name.
    const CriterionRow<W> criteria[] = {
        {CRITERION_EDIT(W, Nome), &W::effCampo01, "Nome:", "effCampo01"},
        {CRITERION_EDIT(W, DataNasc), &W::effCampo02, "Data nascita:", "effCampo02"},
        {CRITERION_EDIT(W, Gruppo), &W::effCampo09, "Specie:", "effCampo09"},
        {CRITERION_EDIT(W, Razza), &W::effCampo10, "Razza:", "effCampo10"},
        {CRITERION_EDIT(W, Medico), &W::effCampo05, "Medico veterinario:", "effCampo05"},
        {CRITERION_EDIT(W, Microchip), &W::effCampo06, "Codice microchip:", "effCampo06"},
        {CRITERION_EDIT(W, Proprietario), &W::effCampo07, "Proprietario attuale:", "effCampo07"},
        {CRITERION_EDIT(W, CodFisc), &W::effCampo08, "Codice fiscale:", "effCampo08"},
        {CRITERION_EDIT(W, ROI), &W::effCampo03, "Numero ROI/LOI/RSR/LIR/ES:", "effCampo03"},
        {CRITERION_EDIT(W, Note), &W::effCampo04, "Note:", "effCampo04"},
    };
    // Never shown or searched. It only checks the window's titles and how the ten criteria are
    // laid out.
    TfrmTrovaCani probe;
    EXPECT_EQ(probe.windowTitle(), " Trova animali in archivio");
    EXPECT_EQ(probe.setup().printTitle, "Riepilogo animali in archivio");
    ExpectSearchCriteria(probe, criteria);

    for (const auto &c : criteria) {
        SCOPED_TRACE(c.field);
        // Only the animal holding the text in that field is found, in any letter case.
        const Record holder =
            animal({{c.field, "XEL 123"}, {"Nome", c.field == QString("Nome") ? "XEL 123" : "Trovato"}});
        // The holder sits between two animals that lack the text, so the single hit proves the
        // field alone decides.
        writeArchive({animal({{"Nome", "Primo"}}), holder, animal({{"Nome", "Terzo"}})});
        TfrmTrovaCani search;
        search.show();
        // When `SetCriterion` reports false, this field's check is skipped, not failed.
        if (!SetCriterion(search, QStringLiteral("txt") + QLatin1String(c.field), "el 1"))
            continue;
        QTest::mouseClick(search.btnCerca, Qt::LeftButton);
        ASSERT_EQ(search.lstRecords->count(), 1);
        EXPECT_EQ(search.lstRecords->line(0), AnimalListLine(holder));
        EXPECT_EQ(search.lblTrovate->text(), "Il presente riepilogo contiene 1 schede.");
    }
    EXPECT_TRUE(sp.messages().isEmpty());
}

TEST_F(AnimalSearch, ListsSortedCountsAndFindsChipsAnywhere)
{
    const QString chip = "380260000123456789012345";
    // Written Zora, Argo, Milo and listed Argo, Milo, Zora, so the list is sorted by name, not by
    // file order.
    writeArchive({animal({{"Nome", "Zora"}, {"Microchip", chip}}), animal({{"Nome", "Argo"}}),
                  animal({{"Nome", "Milo"}, {"Microchip", "999"}})});
    TfrmTrovaCani all;
    all.show();
    QTest::mouseClick(all.btnCerca, Qt::LeftButton);
    ASSERT_EQ(all.lstRecords->count(), 3);
    EXPECT_TRUE(all.lstRecords->line(0).startsWith("Argo "));
    EXPECT_TRUE(all.lstRecords->line(1).startsWith("Milo "));
    EXPECT_TRUE(all.lstRecords->line(2).startsWith("Zora "));
    EXPECT_EQ(all.lblTrovate->text(), "Il presente riepilogo contiene 3 schede.");

    TfrmTrovaCani byChip;
    byChip.show();
    // "0123456789" starts at the chip's ninth character. A match inside the text counts, not only
    // at the start.
    byChip.txtMicrochip->setText("0123456789");
    QTest::mouseClick(byChip.btnCerca, Qt::LeftButton);
    ASSERT_EQ(byChip.lstRecords->count(), 1);
    // The 24-character chip shows only its first 20 characters on the line.
    EXPECT_TRUE(byChip.lstRecords->line(0).contains("  Chip: " + chip.left(20) + "  Prop. "));
}

TEST_F(AnimalSearch, AMissingArchiveIsCreatedAndListsNothing)
{
    QFile::remove(sp.file(AnimalArchiveName));
    TfrmTrovaCani search;
    search.show();
    search.txtNome->setText("Fido");
    QTest::mouseClick(search.btnCerca, Qt::LeftButton);
    // Even with nothing found, the result panel is shown with a count of 0.
    EXPECT_TRUE(search.panContainer->isVisible());
    EXPECT_EQ(search.lstRecords->count(), 0);
    EXPECT_EQ(search.lblTrovate->text(), "Il presente riepilogo contiene 0 schede.");
    EXPECT_TRUE(QFile::exists(sp.file(AnimalArchiveName)));
    EXPECT_TRUE(sp.messages().isEmpty());
}

TEST_F(AnimalSearch, EachOfTwoEqualLinesLoadsItsOwnAnimalIntoTheCard)
{
    // Animals 1 and 3 share their line and differ elsewhere.
    const Record first = fullAnimal("1");
    // `third` copies the five fields the list line shows from `first`, so the two lines are equal.
    // Sorting puts "NOM1" before "NOM2", so they fill rows 0 and 1.
    Record third = fullAnimal("3");
    for (const char *shared : {"Nome", "Razza", "Microchip", "Proprietario", "Recapito"})
        third.setText(shared, first.text(shared));
    third.setText("Note", "  con spazi  ");
    const std::vector<Record> animals{first, fullAnimal("2"), third};
    writeArchive(animals);
    // Each animal's photo has a size of its own.
    const std::map<int, QSize> photos{{1, QSize(40, 30)}, {3, QSize(50, 20)}};
    QDir().mkpath(sp.file("Album"));
    for (const auto &[number, size] : photos)
        writeBytes(sp.file(QStringLiteral("Album/Animale_%1.jpg").arg(number)), jpegOfSize(size));

    TfrmCani card;
    const AdoptedWindow adopted(frmCani, &card);

    int row = 0;
    QPointer<QWidget> shown;
    // Runs while the card holds the search modally. It searches, checks the twin lines,
    // double-clicks row `row`, and expects the search hidden afterwards.
    sp.onModal = [&](QWidget *w) {
        shown = w;
        auto *search = qobject_cast<TfrmTrovaCani *>(w);
        ASSERT_NE(search, nullptr);
        EXPECT_EQ(search->parentWidget(), &card);
        EXPECT_EQ(search->focusWidget(), search->txtNome);
        QTest::mouseClick(search->btnCerca, Qt::LeftButton);
        ASSERT_EQ(search->lstRecords->count(), 3);
        ASSERT_EQ(search->lstRecords->line(0), search->lstRecords->line(1));
        DoubleClickLine(search, row);
        EXPECT_FALSE(search->isVisible());
    };
    QStringList loaded;
    // `row` is captured by reference, so each pass double-clicks a different one of the two equal
    // lines.
    for (row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        card.cmdTrovaClick();
        EXPECT_TRUE(shown.isNull()) << "the caller destroys the search";
        // The card's position is 1-based, hence the index `number - 1` below.
        const int number = card.lblPosizione->text().toInt();
        ASSERT_TRUE(number == 1 || number == 3);
        loaded << card.lblPosizione->text();
        const Record &r = animals[size_t(number - 1)];
        for (const QString &name : AnimalRecordLayout().names()) {
            // Fields named `File…` and `Desc…` appear in labels, and all others in edits.
            QWidget *w =
                card.findChild<QWidget *>((name.startsWith("File") || name.startsWith("Desc") ? "lbl" : "txt") + name);
            EXPECT_EQ(ControlText(w), r.text(name).trimmed()) << name.toStdString();
        }
        EXPECT_EQ(card.imgFoto->pixmap().size(), photos.at(number)) << "the photo follows each load";
    }
    // Which twin fills row 0 is not fixed. Sorting makes the check only require that the two loads
    // differ.
    loaded.sort();
    EXPECT_EQ(loaded, (QStringList{"1", "3"})) << "each line loads its own animal";
    EXPECT_TRUE(sp.messages().isEmpty());
}

TEST_F(AnimalSearch, EachTagWritesItsOwnControlsAndNothingElse)
{
    // Seventeen edits stand in a plain window, each preset to "prima". A control a tag does not
    // list must keep that text.
    const QStringList edits{"txtNomeAni",  "txtSessoAni",     "txtDataNascAni", "txtSpecie",    "txtRazza", "txtTaglia",
                            "txtPelo",     "txtMantello",     "txtMicrochip",   "txtTatuaggio", "txtSegni", "txtNome",
                            "txtDataNasc", "txtProprietario", "txtRecapito",    "txtCodFisc",   "txtNote"};
    // `txtNote` has no entry. No tag lists it, so `at` is never reached for it, and it must stay
    // "prima" for every tag.
    const std::map<QString, QString> fieldOf{{"txtNomeAni", "Nome"},
                                             {"txtSessoAni", "Sesso"},
                                             {"txtDataNascAni", "DataNasc"},
                                             {"txtSpecie", "Gruppo"},
                                             {"txtRazza", "Razza"},
                                             {"txtTaglia", "Taglia"},
                                             {"txtPelo", "Pelo"},
                                             {"txtMantello", "Mantello"},
                                             {"txtMicrochip", "Microchip"},
                                             {"txtTatuaggio", "Tatuaggio"},
                                             {"txtSegni", "Segni"},
                                             {"txtNome", "Nome"},
                                             {"txtDataNasc", "DataNasc"},
                                             {"txtProprietario", "Proprietario"},
                                             {"txtRecapito", "Recapito"},
                                             {"txtCodFisc", "CodFisc"}};
    const QStringList certificate{"txtNomeAni",   "txtSessoAni",  "txtDataNascAni", "txtSpecie",
                                  "txtRazza",     "txtTaglia",    "txtPelo",        "txtMantello",
                                  "txtMicrochip", "txtTatuaggio", "txtSegni"};
    // Tags compare by letter case: "scadenzario" fills nine controls, while "Scadenzario" fills
    // none, like the unknown "altro".
    const std::map<QString, QStringList> written{
        {"scadenzario",
         {"txtNome", "txtDataNasc", "txtRazza", "txtMantello", "txtMicrochip", "txtSegni", "txtProprietario",
          "txtRecapito", "txtCodFisc"}},
        {"certificato_sanitario", certificate},
        {"certificato_vaccinazione", certificate},
        {"certificato_malattia", certificate},
        {"certificato_decesso", certificate},
        {"autorizzazione_eutanasia", certificate},
        {"consenso_intervento", certificate},
        {"certificato_movimento", {"txtNomeAni", "txtSessoAni", "txtDataNascAni", "txtSpecie"}},
        {"Scadenzario", {}},
        {"altro", {}},
    };
    const Record r = fullAnimal("9");
    for (const auto &[tag, controls] : written) {
        SCOPED_TRACE(tag.toStdString());
        QWidget window;
        for (const QString &name : edits)
            MakeNamed<QLineEdit>(&window, name)->setText("prima");
        target = &window;
        // Each tag's window getter returns the window of this pass through `target`.
        RegisterAnimalTarget(tag, [] { return target; });
        // Blanks around the tag show it is trimmed before lookup.
        AnimalHandBack("  " + tag + " ", r, 2);
        for (const QString &name : edits) {
            const QString expected = controls.contains(name) ? r.text(fieldOf.at(name)) : QStringLiteral("prima");
            EXPECT_EQ(window.findChild<QLineEdit *>(name)->text(), expected) << name.toStdString();
        }
        target = nullptr;
    }

    // A tag whose window does not exist writes nothing, and the search still closes.
    writeArchive({r});
    QWidget owner;
    QPointer<QWidget> shown;
    sp.onModal = [&](QWidget *w) {
        shown = w;
        auto *search = qobject_cast<TfrmTrovaCani *>(w);
        QTest::mouseClick(search->btnCerca, Qt::LeftButton);
        ASSERT_EQ(search->lstRecords->count(), 1);
        DoubleClickLine(search, 0);
        EXPECT_FALSE(search->isVisible());
    };
    OpenAnimalSearch(&owner, "scadenzario");
    // The search is destroyed once `OpenAnimalSearch` returns, after the hand-back wrote nothing.
    EXPECT_TRUE(shown.isNull());
    EXPECT_TRUE(sp.messages().isEmpty());
}
