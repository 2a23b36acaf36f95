// The clinical certificate cards answer the owner, animal, date and numbering windows under their own tags.
#include "tests/support/QStringPrinter.h"
#include "animals/AnimalHandBack.h"
#include "animals/AnimalRecord.h"
#include "animals/TrovaCani.h"
#include "certificates/Autorizzazione_Eutanasia.h"
#include "certificates/Certificato_Decesso.h"
#include "certificates/Certificato_Malattia.h"
#include "common/ui/Widgets.h"
#include "dialogs/Calendario.h"
#include "dialogs/NumerazioneDoc.h"
#include "dialogs/ReturnToLauncher.h"
#include "owners/OwnerHandBack.h"
#include "owners/OwnerRecord.h"
#include "owners/TrovaClienti.h"
#include "tests/support/ScriptedPlatform.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A card reached through its global, as the pickers reach it.
struct TagCase {
    // Returns the card its global holds at the moment of the call; the loop calls it once per row,
    // after the previous row's card was destroyed.
    CertificateCard *(*card)();
    void (*destroy)();
    const char *tag;
    const char *numberingCaption;
};

// Wraps the get() of a card global in a plain function, so rows that name different globals still
// share one pointer type in TagCase.
template <auto &Global>
CertificateCard *instance()
{
    return Global.get();
}
// Wraps the global's destroy() the same way, so each row can remove its card before the next row
// builds its own.
template <auto &Global>
void destroyed()
{
    Global.destroy();
}

} // namespace

TEST(ClinicalCards, OwnerAnimalDateAndNumberingReachTheCardOfTheirTag)
{
    // Each row pairs a card with the tag that its search, calendar and numbering windows must
    // carry, and with the numbering window's caption, which begins with a space.
    const TagCase cases[] = {
        {instance<frmCertificato_Malattia>, destroyed<frmCertificato_Malattia>, "certificato_malattia",
         " Numerazione certificati malattia"},
        {instance<frmCertificato_Decesso>, destroyed<frmCertificato_Decesso>, "certificato_decesso",
         " Numerazione certificati decesso"},
        {instance<frmAutorizzazione_Eutanasia>, destroyed<frmAutorizzazione_Eutanasia>, "autorizzazione_eutanasia",
         " Numerazione autorizzazioni eutanasia"},
    };
    // The scripted platform passes every window shown modally to onModal, and its call list is
    // what callsOf("modal") counts.
    ScriptedPlatform sp;
    QWidget launcher;
    // Launcher lookups reach this stack widget until the registration is set back to a
    // null-returning one after the loop.
    RegisterLauncher([&]() -> QWidget * { return &launcher; });
    Record owner(OwnerRecordLayout());
    owner.setText("Cliente", "Bianchi Anna");
    owner.setText("CodFisc", "BNCNNA70B41F205Y");
    Record animal(AnimalRecordLayout());
    animal.setText("Nome", "Luna");
    animal.setText("Gruppo", "Gatto");
    // All three cards reuse the same owner and animal records; each card is shown, driven through
    // the four windows, then destroyed.
    for (const TagCase &c : cases) {
        SCOPED_TRACE(c.tag);
        CertificateCard *card = c.card();
        card->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(card));

        // The owner is handed back under the search's own tag, so the record reaches the card
        // whose tag the search carries; a wrong tag would leave the card's edits empty.
        sp.onModal = [&](QWidget *w) {
            auto *search = qobject_cast<TfrmTrovaClienti *>(w);
            ASSERT_NE(search, nullptr);
            EXPECT_EQ(search->contextTag(), c.tag);
            OwnerHandBack(search->contextTag(), owner, 1);
        };
        QTest::mouseClick(card->impProprietario, Qt::LeftButton);
        EXPECT_EQ(card->edit("Proprietario")->text(), "Bianchi Anna");
        EXPECT_EQ(card->edit("CodFisc")->text(), "BNCNNA70B41F205Y");

        // The animal hand-back uses the row's tag directly, so these checks show which card
        // answers that tag.
        sp.onModal = [&](QWidget *w) {
            auto *search = qobject_cast<TfrmTrovaCani *>(w);
            ASSERT_NE(search, nullptr);
            AnimalHandBack(QString::fromLatin1(c.tag), animal, 1);
        };
        QTest::mouseClick(card->impNomeAni, Qt::LeftButton);
        EXPECT_EQ(card->edit("NomeAni")->text(), "Luna");
        EXPECT_EQ(card->edit("Specie")->text(), "Gatto");

        sp.onModal = [&](QWidget *w) {
            auto *picker = qobject_cast<TfrmCalendario *>(w);
            ASSERT_NE(picker, nullptr);
            // The calendar's memory label is the card's tag followed by "_data", for example
            // "certificato_decesso_data".
            EXPECT_EQ(picker->lblMemory->text(), QString::fromLatin1(c.tag) + "_data");
            picker->calAppuntamenti->setSelectedDate(QDate(2027, 1, 5));
            QTest::mouseClick(picker->btnImportaData, Qt::LeftButton);
        };
        // A key typed into the focused date edit opens the calendar instead of entering the
        // letter, and the chosen 5 January 2027 comes back as "05/01/2027".
        card->edit("Data")->setFocus();
        QTest::keyClick(card->edit("Data"), Qt::Key_X);
        EXPECT_EQ(card->edit("Data")->text(), "05/01/2027");

        sp.onModal = [&](QWidget *w) {
            auto *numbering = qobject_cast<TfrmNumerazioneDoc *>(w);
            ASSERT_NE(numbering, nullptr);
            EXPECT_EQ(numbering->lblMemory->text(), c.tag);
            EXPECT_EQ(numbering->windowTitle(), c.numberingCaption);
        };
        // The calls are cleared just before the click, so a count of 1 means the numbering button
        // opened exactly one modal window.
        sp.clear();
        QTest::mouseClick(card->cmdNumerazione, Qt::LeftButton);
        EXPECT_EQ(sp.callsOf("modal").size(), 1u);
        // The handler is removed before the card is destroyed, so no later modal window runs a
        // lambda that holds this row by reference.
        sp.onModal = nullptr;
        c.destroy();
    }
    RegisterLauncher([]() -> QWidget * { return nullptr; });
}
