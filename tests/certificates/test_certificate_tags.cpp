// Every certificate card of the start-up table answers the owner, animal, date and numbering windows
// under its own tags, reached through its global as the pickers reach it.
#include "animals/AnimalHandBack.h"
#include "animals/AnimalRecord.h"
#include "animals/TrovaCani.h"
#include "certificates/CertificateCard.h"
#include "common/ui/Widgets.h"
#include "dialogs/Calendario.h"
#include "dialogs/NumerazioneDoc.h"
#include "dialogs/ReturnToLauncher.h"
#include "owners/OwnerHandBack.h"
#include "owners/OwnerRecord.h"
#include "owners/TrovaClienti.h"
#include "shell/Startup.h"
#include "tests/support/ScriptedPlatform.h"
#include "tests/support/StartupCertificates.h"
#include "tests/support/StartupWindows.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// The edits of `type` that an import fills from `record`, with the text each must show: those whose
// declared owner or animal field (`from`) the record holds a text in.
std::map<QString, QString> filledEdits(const CertificateType &type, const Record &record,
                                       const char *CertificateEdit::*from)
{
    // Keyed by the edit's object name, as expectEdits looks edits up; a second edit with the same
    // name overwrites the first entry.
    std::map<QString, QString> filled;
    // Walks every edit of every band; edit.*from reads fromOwner or fromAnimal, and a null field
    // means the import leaves that edit alone. With the test's owner, an edit whose owner field is
    // "Cliente" must show "Bianchi Anna", while an edit whose field is empty in the record is left
    // out.
    for (const CertificateBand &band : type.bands)
        for (const CertificateEdit &edit : band.edits)
            if (const char *field = edit.*from; field && !record.text(QLatin1String(field)).isEmpty())
                filled[CertificateEditName(edit)] = record.text(QLatin1String(field));
    return filled;
}

void expectEdits(const CertificateCard &card, const std::map<QString, QString> &texts)
{
    // An empty map fails, so a type whose import fills nothing cannot pass without checking a
    // single edit. These ASSERTs return only from this helper, not from the calling test.
    ASSERT_FALSE(texts.empty()) << "the import fills no edit";
    for (const auto &[name, text] : texts) {
        auto *edit = card.findChild<QLineEdit *>(name);
        ASSERT_NE(edit, nullptr) << name.toStdString();
        EXPECT_EQ(edit->text(), text) << name.toStdString();
    }
}

} // namespace

TEST(CertificateTags, OwnerAnimalDateAndNumberingReachTheCardOfTheirTag)
{
    // Its onModal handler receives each modal window the card opens, so the searches, the calendar
    // and the numbering window never wait for a user.
    ScriptedPlatform sp;
    QWidget launcher;
    // The launcher lives on this stack frame, so the registration is reset at the end and no later
    // test reaches it.
    RegisterLauncher([&]() -> QWidget * { return &launcher; });
    Record owner(OwnerRecordLayout());
    owner.setText("Cliente", "Bianchi Anna");
    owner.setText("CodFisc", "BNCNNA70B41F205Y");
    Record animal(AnimalRecordLayout());
    animal.setText("Nome", "Luna");
    animal.setText("Gruppo", "Gatto");

    const std::vector<CertificateCard *> cards = StartupWindowsOf<CertificateCard>();
    ASSERT_FALSE(cards.empty());
    for (CertificateCard *card : cards) {
        const CertificateType &type = card->type();
        const QString tag = type.contextTag;
        SCOPED_TRACE(CertificateTypeName(type));
        card->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(card));

        // The handler checks that the window opened is the owner search and carries the card's
        // tag, then hands the record back under that same tag, as a picker does.
        sp.onModal = [&](QWidget *w) {
            auto *search = qobject_cast<TfrmTrovaClienti *>(w);
            ASSERT_NE(search, nullptr);
            EXPECT_EQ(search->contextTag(), tag);
            OwnerHandBack(search->contextTag(), owner, 1);
        };
        QTest::mouseClick(card->impProprietario, Qt::LeftButton);
        // The expected edits come from the type's own declared fields, so the same check holds for
        // every card of the table.
        expectEdits(*card, filledEdits(type, owner, &CertificateEdit::fromOwner));

        sp.onModal = [&](QWidget *w) {
            auto *search = qobject_cast<TfrmTrovaCani *>(w);
            ASSERT_NE(search, nullptr);
            EXPECT_EQ(search->contextTag(), tag);
            AnimalHandBack(search->contextTag(), animal, 1);
        };
        QTest::mouseClick(card->impNomeAni, Qt::LeftButton);
        expectEdits(*card, filledEdits(type, animal, &CertificateEdit::fromAnimal));

        sp.onModal = [&](QWidget *w) {
            auto *picker = qobject_cast<TfrmCalendario *>(w);
            ASSERT_NE(picker, nullptr);
            // The calendar remembers the tag plus "_data"; the selected 5 January 2027 must come
            // back in the edit as "05/01/2027", day first.
            EXPECT_EQ(picker->lblMemory->text(), tag + "_data");
            picker->calAppuntamenti->setSelectedDate(QDate(2027, 1, 5));
            QTest::mouseClick(picker->btnImportaData, Qt::LeftButton);
        };
        // The calendar opens from a key typed into the focused "Data" edit, not from a button.
        card->edit("Data")->setFocus();
        QTest::keyClick(card->edit("Data"), Qt::Key_X);
        EXPECT_EQ(card->edit("Data")->text(), "05/01/2027");

        sp.onModal = [&](QWidget *w) {
            auto *numbering = qobject_cast<TfrmNumerazioneDoc *>(w);
            ASSERT_NE(numbering, nullptr);
            EXPECT_EQ(numbering->lblMemory->text(), tag);
            EXPECT_EQ(numbering->windowTitle(), type.numberingCaption);
        };
        // Recorded calls are cleared so that the count below covers only the numbering click,
        // which must open exactly one modal window.
        sp.clear();
        QTest::mouseClick(card->cmdNumerazione, Qt::LeftButton);
        EXPECT_EQ(sp.callsOf("modal").size(), 1u);
        // The handlers capture this iteration's type and tag by reference; clearing onModal keeps
        // them from running after the loop moves on.
        sp.onModal = nullptr;
        card->hide();
    }
    DestroyStartupWindows();
    RegisterLauncher([]() -> QWidget * { return nullptr; });
}
