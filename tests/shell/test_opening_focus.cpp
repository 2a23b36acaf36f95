// A window opens with the text of its focused edit selected, as Tab would leave it, so that what is
// typed first replaces it.
#include "ShellFixture.h"

#include "appointments/Scadenzario.h"
#include "common/ui/Widgets.h"
#include "invoices/Fatture.h"
#include "invoices/MenuFatture.h"
#include "shell/Avvio.h"
#include "tests/support/CardControls.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <functional>

namespace {

// The edit that has the focus in `window`: a line edit, or an editable box's; nullptr for another control.
QLineEdit *focusedEdit(const QWidget *window)
{
    QWidget *focused = QApplication::focusWidget();
    if (!focused || focused->window() != window)
        return nullptr;
    if (auto *box = qobject_cast<QComboBox *>(focused))
        return box->lineEdit();
    return qobject_cast<QLineEdit *>(focused);
}

class OpeningFocus : public ShellWindows {
protected:
    // Shows the window as it opens and waits until it is active; its focused edit, if any.
    QLineEdit *open(QWidget *window)
    {
        window->show();
        EXPECT_TRUE(WaitActive(window));
        return focusedEdit(window);
    }
    // Hides the window while another one is active, as the launcher is, and opens it again.
    QLineEdit *reopen(QWidget *window, const std::function<void()> &whileHidden)
    {
        window->hide();
        whileHidden();
        QWidget elsewhere;
        elsewhere.show();
        EXPECT_TRUE(WaitActive(&elsewhere));
        elsewhere.hide();
        return open(window);
    }
};

// Every window of the start-up table: the edit that has the focus as it opens has its whole text
// selected. A window whose edit opens empty opens again with a text the program put there while it
// was hidden.
TEST_F(OpeningFocus, EveryStartupWindowOpensWithItsFocusedEditsTextSelected)
{
    for (QWidget *window : StartupWindowsOf<QWidget>()) {
        SCOPED_TRACE(window->objectName().toStdString());
        QLineEdit *edit = open(window);
        if (edit && edit->text().isEmpty())
            edit = reopen(window, [edit] { edit->setText(QStringLiteral("12")); });
        if (edit && !edit->text().isEmpty()) {
            EXPECT_EQ(edit->selectedText(), edit->text()) << edit->objectName().toStdString();
        }
        window->hide();
    }
}

// The year boxes of the invoices' menu and of the appointments' start panel, reached from the
// launcher, at the first opening and at the next: the year typed replaces the one proposed, and
// Enter, Enter opens that year's archive.
TEST_F(OpeningFocus, AYearTypedIntoTheBoxThatOpensAndEnterEnterOpenThatYear)
{
    const struct {
        const char *command; // of the launcher
        std::function<QWidget *()> window;
        std::function<QWidget *()> opened; // the window that shows the archive
        std::function<QString()> year, file;
        const char *archive;
    } cases[] = {
        {"imgFatture", [] { return frmMenuFatture.get(); }, [] { return frmFatture.get(); },
         [] { return frmFatture->lblAnno->text(); }, [] { return frmFatture->lblFile->text(); }, "2025.fat"},
        {"imgAppuntamenti", [] { return frmScadenzario.get(); }, [] { return frmScadenzario.get(); },
         [] { return frmScadenzario->panContainer->isVisible() ? frmScadenzario->lblAnno->text() : QString(); },
         [] { return frmScadenzario->lblFile->text(); }, "2025.sca"},
    };
    frmAvvio->show();
    for (const auto &c : cases)
        for (const char *opening : {"first opening", "next opening"}) {
            SCOPED_TRACE(std::string(c.command) + ", " + opening);
            QTest::mouseClick(frmAvvio->findChild<ClickLabel *>(QString::fromLatin1(c.command)), Qt::LeftButton);
            QWidget *window = c.window();
            ASSERT_TRUE(window->isVisible());
            ASSERT_TRUE(WaitActive(window));
            ASSERT_NE(focusedEdit(window), nullptr);
            EXPECT_EQ(focusedEdit(window)->text(), "2026");
            QTest::keyClicks(QApplication::focusWidget(), "2025");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_TRUE(c.opened()->isVisible());
            EXPECT_EQ(c.year(), "2025");
            EXPECT_EQ(c.file(), sp.file(QString::fromLatin1(c.archive)));
            EXPECT_TRUE(sp.messages().isEmpty()) << sp.messages().join('\n').toStdString();
            c.opened()->close();
            ASSERT_TRUE(frmAvvio->isVisible());
        }
}

} // namespace
