#pragma once
#include "common/ui/WindowHandle.h"
#include "dialogs/ReturnToLauncher.h"
#include "tests/support/CardControls.h"
#include "tests/support/ScriptedPlatform.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <memory>

// The fields Save requires on the cards whose record begins with the shared base, filled.
inline const std::map<QString, QString> RequiredFilled{
    {"Studio", "Studio Veterinario Aurora"},
    {"Num", "12"},
    {"Data", "09/12/2026"},
    {"Luogo", "Milano"},
    {"Veterinario", "Bruni"},
    {"Proprietario", "Rossi Mario"},
    {"CodFisc", "RSSMRA80A01F205X"},
    {"NomeAni", "Fido"},
    {"Razza", "Meticcio"},
};

// RequiredFilled with the fields of `more` added, or set to the values `more` gives.
inline std::map<QString, QString> RequiredFilledAnd(std::map<QString, QString> more)
{
    more.insert(RequiredFilled.begin(), RequiredFilled.end()); // keeps the keys `more` already has
    return more;
}

// A certificate card of class Card, the instance its global hands out, over its own program folder,
// with a stand-in launcher to return to; show() shows it as the menu does.
template <typename Card, WindowHandle<Card> &Global>
class CertificateCardFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterLauncher([this]() -> QWidget * { return &launcher; });
        card = std::make_unique<Card>();
        Global = card.get();
    }
    void TearDown() override
    {
        Global = nullptr;
        RegisterLauncher([]() -> QWidget * { return nullptr; });
    }
    void show()
    {
        card->show();
        ASSERT_TRUE(WaitActive(card.get()));
    }
    QLineEdit *e(const QString &field) const { return card->edit(field); }
    void fill(const std::map<QString, QString> &fields)
    {
        for (const auto &[field, value] : fields)
            e(field)->setText(value);
    }
    QString position() const { return card->lblPosizione->text(); }

    ScriptedPlatform sp;
    QWidget launcher;
    std::unique_ptr<Card> card;
};
