/*
 * Checks the invoice year menu: typing and Enter in the year box, which year texts the Apri button
 * accepts, what the card then shows, and how leaving hands control back to the launcher. Each test
 * starts with the fixture's menu shown and active. It then acts on the menu's widgets and reads
 * the card, the launcher, and the scripted platform's recorded messages and folder.
 */
#include "InvoiceFixture.h"

#include "common/Dates.h"
#include "tests/support/CardControls.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// The one warning a rejected year must raise, compared with the platform's recorded messages.
const QString FourDigits = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");

class InvoiceMenu : public InvoiceWindows {
protected:
    // Key clicks and focus checks need the menu to be the active window, so SetUp waits for it and
    // aborts the test if it never activates.
    void SetUp() override
    {
        InvoiceWindows::SetUp();
        menu->show();
        ASSERT_TRUE(WaitActive(menu));
    }
};

TEST_F(InvoiceMenu, ShowingPutsTheCurrentYearInTheBoxWithTheFocus)
{
    EXPECT_EQ(menu->txtAnnoFatture->text(), "2026");
    EXPECT_EQ(menu->lblMemory->text(), "avvio");
    EXPECT_EQ(FocusedName(), "txtAnnoFatture");
    // Letters and blanks are swallowed; Enter only moves to "Apri".
    menu->txtAnnoFatture->clear();
    // Of "20a2 4-5" only the digits 2, 0, 2 and 4 are kept; the final 5 is refused because the box
    // already holds four digits.
    QTest::keyClicks(menu->txtAnnoFatture, "20a2 4-5");
    EXPECT_EQ(menu->txtAnnoFatture->text(), "2024");
    QTest::keyClick(menu->txtAnnoFatture, Qt::Key_Return);
    EXPECT_EQ(FocusedName(), "btnApriFatture");
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(card->isVisible());
    // A second Enter presses the focused "Apri": the keyboard alone opens the year.
    QTest::keyClick(menu->btnApriFatture, Qt::Key_Return);
    EXPECT_EQ(card->lblAnno->text(), "2024");
    EXPECT_TRUE(card->isVisible());
}

TEST_F(InvoiceMenu, OnlyFourAsciiDigitsOpenTheCardOnThatYearsArchive)
{
    // Acceptance is on form, not range: "0000" passes, while blanks at either end, separators,
    // path pieces and non-ASCII digits all fail.
    const struct {
        QString year;
        bool accepted;
    } cases[] = {
        {"2024", true},
        {"0000", true},
        {"", false},
        {"202", false},
        {"20245", false},
        {" 2024", false},
        {"202 ", false},
        {"../2", false},
        {"20/4", false},
        {QString::fromUtf8("２０２４"), false}, // full-width digits
        {QString::fromUtf8("٢٠٢٤"), false},     // Arabic-Indic digits
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.year.toStdString());
        EXPECT_EQ(IsFourDigitYearText(c.year), c.accepted);
        // Sentinel texts and a hidden card let a rejected year show that nothing on the card was
        // touched.
        card->lblFile->setText("prima");
        card->lblAnno->setText("prima");
        card->hide();
        menu->show();
        // Focus starts on the button so a rejection can be seen to send it back to the year box.
        menu->btnApriFatture->setFocus();
        sp.clear();
        menu->txtAnnoFatture->setText(c.year); // as a paste or a program would put it there
        QTest::mouseClick(menu->btnApriFatture, Qt::LeftButton);
        if (c.accepted) {
            EXPECT_TRUE(sp.messages().isEmpty());
            // The archive path is the platform folder, then the year text, then ".fat".
            EXPECT_EQ(card->lblFile->text(), sp.folder() + c.year + ".fat");
            EXPECT_EQ(card->lblAnno->text(), c.year);
            EXPECT_EQ(card->windowTitle(), " Tavoren - Archivio fatture proforma anno " + c.year);
            EXPECT_TRUE(card->isVisible());
            EXPECT_FALSE(menu->isVisible());
            EXPECT_FALSE(QFile::exists(card->lblFile->text())) << "the menu creates no archive";
        } else {
            EXPECT_EQ(sp.messages(), QStringList{FourDigits});
            EXPECT_EQ(card->lblFile->text(), "prima");
            EXPECT_EQ(card->lblAnno->text(), "prima");
            EXPECT_TRUE(menu->isVisible());
            EXPECT_FALSE(card->isVisible());
            EXPECT_EQ(menu->focusWidget(), menu->txtAnnoFatture);
        }
    }
}

TEST_F(InvoiceMenu, LeavingShowsTheLauncherAndNextShowingStartsAfresh)
{
    // A year left in the box must not survive: the next show resets it to the current year.
    menu->txtAnnoFatture->setText("1999");
    QTest::mouseClick(menu->imgEsci, Qt::LeftButton);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_TRUE(launcher->isVisible());
    EXPECT_FALSE(card->isVisible());

    menu->show();
    EXPECT_EQ(menu->txtAnnoFatture->text(), "2026");
    menu->close(); // the close box
    EXPECT_TRUE(launcher->isVisible());
}

} // namespace
