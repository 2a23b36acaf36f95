/*
 * Drives the login window and the password change window through keys and clicks against a
 * password file in the fixture's folder, and checks the messages shown, the focus and the file's
 * bytes afterwards. `Login::login` reshows the login window, types and presses Enter; `plainBoxes`
 * collects the message texts and checks that each came as a plain box. `ChangePassword` builds on
 * it with helpers that open the change window from the login window, fill its three edits and
 * press OK. Each helper clears the recorded platform calls first, so the checks that follow see
 * only that step's calls.
 */
#include "ShellFixture.h"

#include "common/IniFile.h"
#include "common/Log.h"
#include "common/ui/Widgets.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/Crypt.h"
#include "shell/Password.h"
#include "tests/support/NotRegularFiles.h"
#include "tests/support/ReadOnlyFolder.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The exact message texts; they are compared whole, so any change of wording fails these tests.
const QString WrongPassword = QStringLiteral("Attenzione: password errata.");
const QString ReadError = QStringLiteral("Attenzione: si è verificato un errore durante la procedura di lettura della "
                                         "password. Si consiglia di reinstallare il software.");
const QString WrongOld = QStringLiteral("Attenzione: vecchia password errata.");
const QString NotConfirmed = QStringLiteral("Attenzione: la nuova password non è stata confermata correttamente. E' "
                                            "necessario reinserire entrambi i valori.");
const QString ChangeError = QStringLiteral("Attenzione: si è verificato un errore durante la procedura di modifica "
                                           "della password. Si consiglia di reinstallare il software.");
const QString ChangeDone = QStringLiteral("Modifica della password completata con successo.");
const QString TooLong = QStringLiteral("Attenzione: la nuova password non può superare i 255 caratteri.");
const QString BadChars = QStringLiteral("Attenzione: la nuova password contiene caratteri non ammessi.");

// Builds the bytes of a password file as the change window writes them: CR LF line ends, section
// Accesso, key Valore, and the scrambled value as Latin-1. The tests compare whole files byte for
// byte, so this layout must match the written one.
QByteArray PasswordFileFor(const QString &password)
{
    return "[Accesso]\r\nValore=" + ScramblePassword(password).toLatin1() + "\r\n";
}

} // namespace

class Login : public ShellWindows {
protected:
    // Shows the login window afresh and types the text followed by Enter.
    void login(const QString &typed)
    {
        // Hiding the launcher first lets a case that was accepted start again from the login
        // window.
        frmAvvio->hide();
        QApplication::processEvents(); // let the launcher give up the activation first
        frmPassword->show();
        // Clears text left over from the previous case, since the window is reused.
        frmPassword->txtPassword->clear();
        // The keys go to the active window, so typing waits until the login window has the
        // activation.
        ASSERT_TRUE(WaitActive(frmPassword.get()));
        // Cleared here so that only the calls made by this login are recorded.
        sp.clear();
        TypeText(frmPassword->txtPassword, typed);
        QTest::keyClick(frmPassword->txtPassword, Qt::Key_Return);
    }
    // Acceptance means the launcher is shown and the login window hidden; a refusal leaves both as
    // they were.
    bool accepted() const { return frmAvvio->isVisible() && !frmPassword->isVisible(); }
    // The texts of the messages shown; the password windows use only plain message boxes.
    QStringList plainBoxes() const
    {
        QStringList plain;
        for (const PlatformCall &c : sp.callsOf(QStringLiteral("plain")))
            plain << c.text;
        // Any message that went through another kind of box makes the two lists differ, and the
        // expectation fails.
        EXPECT_EQ(plain, sp.messages()) << "a password message in a box other than the plain one";
        return plain;
    }
};

TEST_F(Login, StartsWithFocusInThePasswordAndOKDisabled)
{
    frmPassword->show();
    ASSERT_TRUE(WaitActive(frmPassword.get()));
    EXPECT_EQ(frmPassword->windowTitle(), QStringLiteral(" Tavoren - Accesso"));
    EXPECT_TRUE(frmPassword->txtPassword->hasFocus());
    EXPECT_TRUE(frmPassword->effPassword->isVisible());
    EXPECT_FALSE(frmPassword->cmdOK->isEnabled());
    EXPECT_EQ(frmPassword->txtPassword->echoMode(), QLineEdit::Password);
}

TEST_F(Login, ChecksTheTypedPasswordAgainstTheStoredOne)
{
    enum Outcome { Accepted, Refused, Unreadable };
    // The file that the fixture installs, which accepts the first-access password.
    const QByteArray installed = passwordFileBytes();
    const QString stored = ScramblePassword(QStringLiteral("ABC"));
    const struct {
        const char *what;
        QByteArray file; // empty: no password file
        QString typed;
        Outcome outcome;
    } cases[] = {
        {"first-access password in lower case", installed, "bromeliaspunto", Accepted},
        {"mixed case with blanks around", installed, "   BromeliaSpunto  ", Accepted},
        {"one letter short", installed, "bromeliaspunt", Refused},
        {"no password file", QByteArray(), "bromeliaspunto", Refused},
        {"empty stored value", "[Accesso]\r\nValore=\r\n", "x", Refused},
        {"key in another section", "[Altro]\r\nValore=" + stored.toLatin1() + "\r\n", "abc", Refused},
        {"odd last digit ignored", "[Accesso]\r\nValore=" + stored.toLatin1() + "7\r\n", "abc", Accepted},
        {"lower-case hex stored", "[Accesso]\r\nValore=" + stored.toLower().toLatin1() + "\r\n", "abc", Accepted},
        {"stored value not hex", "[Accesso]\r\nValore=ZZ\r\n", "zz", Unreadable},
        {"accented letter in the other case", PasswordFileFor(QStringLiteral("CAFé")), QStringLiteral("CAFÉ"), Refused},
        {"accented letter in the same case", PasswordFileFor(QStringLiteral("CAFé")), QStringLiteral("café"), Accepted},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Removed each time, so that a case without a file really starts without one.
        QFile::remove(passwordFile());
        if (!c.file.isEmpty())
            writePasswordFile(c.file);
        login(c.typed);
        // The cases show how the check works: the typed text is trimmed and upper-cased for a to z
        // only, so typed café gives CAFé and matches, while CAFÉ stays CAFÉ and does not match.
        // Hex digits are read in either case, a lone trailing digit is dropped, and non-hex text
        // is unreadable.
        switch (c.outcome) {
        case Accepted:
            EXPECT_TRUE(accepted());
            EXPECT_TRUE(plainBoxes().isEmpty());
            break;
        case Refused:
            EXPECT_FALSE(accepted());
            // A refusal empties the edit and puts the focus back in it, and that emptiness
            // disables OK again.
            EXPECT_EQ(plainBoxes(), QStringList{WrongPassword});
            EXPECT_TRUE(frmPassword->txtPassword->text().isEmpty());
            EXPECT_TRUE(frmPassword->txtPassword->hasFocus());
            EXPECT_FALSE(frmPassword->cmdOK->isEnabled());
            break;
        case Unreadable:
            EXPECT_FALSE(accepted());
            EXPECT_EQ(plainBoxes(), QStringList{ReadError});
            EXPECT_EQ(frmPassword->txtPassword->text(), c.typed); // the window stays as it was
            break;
        }
        // The label stays empty after every outcome.
        EXPECT_TRUE(frmPassword->lblMemory->text().isEmpty());
        EXPECT_EQ(passwordFileBytes(), c.file); // reading never writes
    }
}

TEST_F(Login, OKNeedsANonBlankPassword)
{
    frmPassword->show();
    ASSERT_TRUE(WaitActive(frmPassword.get()));
    QLineEdit *edit = frmPassword->txtPassword;

    // Blanks alone leave OK disabled, and neither Return nor keypad Enter submits them: no
    // platform call at all and the window stays.
    QTest::keyClicks(edit, QStringLiteral("   "));
    EXPECT_FALSE(frmPassword->cmdOK->isEnabled());
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Enter);
    EXPECT_TRUE(sp.calls.empty());
    EXPECT_TRUE(frmPassword->isVisible());

    QTest::keyClick(edit, 'x');
    EXPECT_TRUE(frmPassword->cmdOK->isEnabled());
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_FALSE(frmPassword->cmdOK->isEnabled());

    // Text that does not come from the keyboard counts as well.
    edit->setText(QStringLiteral("\t bromeliaspunto "));
    EXPECT_TRUE(frmPassword->cmdOK->isEnabled());
    // The tab and the blanks around it are trimmed, so the click logs in.
    QTest::mouseClick(frmPassword->cmdOK, Qt::LeftButton);
    EXPECT_TRUE(frmAvvio->isVisible());
    EXPECT_FALSE(frmPassword->isVisible());
}

TEST_F(Login, KeypadEnterLogsInToo)
{
    frmPassword->show();
    ASSERT_TRUE(WaitActive(frmPassword.get()));
    QTest::keyClicks(frmPassword->txtPassword, QStringLiteral("bromeliaspunto"));
    // Enter from the keypad arrives with KeypadModifier and must be accepted as Return is.
    QTest::keyClick(frmPassword->txtPassword, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(frmAvvio->isVisible());
}

TEST_F(Login, ExitAndClosingEndTheRun)
{
    frmPassword->show();
    // Esci hides the window and asks once to quit; closing the window asks once again, counted
    // separately after the clear.
    QTest::mouseClick(frmPassword->cmdEsci, Qt::LeftButton);
    EXPECT_FALSE(frmPassword->isVisible());
    EXPECT_EQ(sp.callsOf("quit").size(), 1u);

    sp.clear();
    frmPassword->show();
    frmPassword->close();
    EXPECT_EQ(sp.callsOf("quit").size(), 1u);
}

class ChangePassword : public Login {
protected:
    void openChange()
    {
        frmPassword->show();
        ASSERT_TRUE(WaitActive(frmPassword.get()));
        // The change window opens from the login window only, and the helper waits until it is
        // active before clearing the calls.
        QTest::mouseClick(frmPassword->btnCambiaPassword, Qt::LeftButton);
        ASSERT_TRUE(WaitActive(frmCambiaPassword.get()));
        sp.clear();
    }
    void fill(const QString &oldPassword, const QString &newPassword, const QString &confirm)
    {
        TypeText(frmCambiaPassword->txtPasswordOld, oldPassword);
        TypeText(frmCambiaPassword->txtPasswordNew, newPassword);
        TypeText(frmCambiaPassword->txtConferma, confirm);
    }
    void change(const QString &oldPassword, const QString &newPassword, const QString &confirm)
    {
        openChange();
        fill(oldPassword, newPassword, confirm);
        // Asserted so that the click below is not silently ignored by a disabled button.
        ASSERT_TRUE(frmCambiaPassword->cmdOK->isEnabled());
        QTest::mouseClick(frmCambiaPassword->cmdOK, Qt::LeftButton);
    }
    // The new password edits were emptied and the focus put in the first of them.
    void expectNewRefused(const QString &message)
    {
        EXPECT_EQ(plainBoxes(), QStringList{message});
        EXPECT_TRUE(frmCambiaPassword->isVisible());
        EXPECT_TRUE(frmCambiaPassword->txtPasswordNew->text().isEmpty());
        EXPECT_TRUE(frmCambiaPassword->txtConferma->text().isEmpty());
        // Only the new password edits are emptied; the old password is kept for the next try.
        EXPECT_FALSE(frmCambiaPassword->txtPasswordOld->text().isEmpty());
        EXPECT_TRUE(frmCambiaPassword->txtPasswordNew->hasFocus());
    }
};

TEST_F(ChangePassword, OpensEmptyFromTheLoginWindow)
{
    frmPassword->show();
    ASSERT_TRUE(WaitActive(frmPassword.get()));
    // Text typed at the login is dropped when the change window returns to it, as the checks on
    // the return show.
    QTest::keyClicks(frmPassword->txtPassword, QStringLiteral("abc"));
    QTest::mouseClick(frmPassword->btnCambiaPassword, Qt::LeftButton);
    ASSERT_TRUE(WaitActive(frmCambiaPassword.get()));
    EXPECT_FALSE(frmPassword->isVisible());
    EXPECT_EQ(frmCambiaPassword->windowTitle(), QStringLiteral(" Cambia password"));
    EXPECT_TRUE(frmCambiaPassword->txtPasswordOld->hasFocus());
    EXPECT_FALSE(frmCambiaPassword->cmdOK->isEnabled());

    // Texts left from an earlier visit are gone when it shows again.
    fill("a", "b", "c");
    frmCambiaPassword->close();
    EXPECT_TRUE(frmPassword->isVisible());
    EXPECT_TRUE(frmPassword->txtPassword->text().isEmpty());
    ASSERT_TRUE(WaitActive(frmPassword.get()));
    EXPECT_TRUE(frmPassword->txtPassword->hasFocus());
    QTest::mouseClick(frmPassword->btnCambiaPassword, Qt::LeftButton);
    EXPECT_TRUE(frmCambiaPassword->txtPasswordOld->text().isEmpty());
    EXPECT_TRUE(frmCambiaPassword->txtPasswordNew->text().isEmpty());
    EXPECT_TRUE(frmCambiaPassword->txtConferma->text().isEmpty());
    // Neither opening, closing nor reopening shows any message.
    EXPECT_TRUE(sp.calls.empty());
}

TEST_F(ChangePassword, OKNeedsAllThreeNonBlank)
{
    openChange();
    const struct {
        const char *oldPassword, *newPassword, *confirm;
        bool enabled;
    } cases[] = {
        {"a", "b", "c", true},  {" a ", " b", "c ", true}, {"", "b", "c", false},
        {"a", " ", "c", false}, {"a", "b", "   ", false},
    };
    for (const auto &c : cases) {
        frmCambiaPassword->txtPasswordOld->clear();
        frmCambiaPassword->txtPasswordNew->clear();
        frmCambiaPassword->txtConferma->clear();
        fill(c.oldPassword, c.newPassword, c.confirm);
        EXPECT_EQ(frmCambiaPassword->cmdOK->isEnabled(), c.enabled)
            << c.oldPassword << "|" << c.newPassword << "|" << c.confirm;
    }
}

TEST_F(ChangePassword, EnterMovesAroundTheThreeEditsAndNeverRunsOK)
{
    openChange();
    fill("bromeliaspunto", "nuova", "nuova");
    // Old appears twice so that the last Enter checks the wrap from the confirmation back to the
    // old password.
    QLineEdit *chain[] = {frmCambiaPassword->txtPasswordOld, frmCambiaPassword->txtPasswordNew,
                          frmCambiaPassword->txtConferma, frmCambiaPassword->txtPasswordOld};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(chain[i]->hasFocus()) << i;
        QTest::keyClick(chain[i], Qt::Key_Return);
        EXPECT_TRUE(chain[i + 1]->hasFocus()) << i;
    }
    // Enter never submits: no message appears and the file still holds the installed password,
    // stored upper-cased.
    EXPECT_TRUE(sp.calls.empty());
    EXPECT_EQ(passwordFileBytes(), PasswordFileFor(QStringLiteral("BROMELIASPUNTO")));
}

TEST_F(ChangePassword, WrongOldPasswordIsRefused)
{
    const QByteArray before = passwordFileBytes();
    // A wrong old password empties only its own edit, moves the focus there and leaves the file
    // unchanged.
    change("bromelia", "nuova", "nuova");
    EXPECT_EQ(plainBoxes(), QStringList{WrongOld});
    EXPECT_TRUE(frmCambiaPassword->isVisible());
    EXPECT_TRUE(frmCambiaPassword->txtPasswordOld->text().isEmpty());
    EXPECT_TRUE(frmCambiaPassword->txtPasswordOld->hasFocus());
    EXPECT_EQ(passwordFileBytes(), before);

    // Without a password file no old password is right.
    QFile::remove(passwordFile());
    frmCambiaPassword->close();
    change("bromeliaspunto", "nuova", "nuova");
    EXPECT_EQ(plainBoxes(), QStringList{WrongOld});
    // The failed change does not create a password file either.
    EXPECT_FALSE(QFile::exists(passwordFile()));
}

TEST_F(ChangePassword, ConfirmationMustMatchExactly)
{
    const QByteArray before = passwordFileBytes();
    // The confirmation is compared case-sensitively before any upper-casing: nuova against NUOVA
    // is refused although both would be stored the same.
    change("bromeliaspunto", "nuova", "NUOVA");
    expectNewRefused(NotConfirmed);
    EXPECT_EQ(passwordFileBytes(), before);
}

TEST_F(ChangePassword, NewPasswordIsStoredUpperCasedAndTrimmedKeepingTheRestOfTheFile)
{
    // A comment line, a Valore key in another section and a key after the stored one check that
    // the change rewrites the Accesso value alone.
    writePasswordFile("; installato\r\n[Altro]\r\nValore=1\r\n[Accesso]\r\nValore=" +
                      ScramblePassword(QStringLiteral("BROMELIASPUNTO")).toLatin1() + "\r\nNota=x\r\n");
    // The old password matches after trimming and upper-casing; the new one, trimmed to Gatto99,
    // equals the confirmation and is stored as GATTO99.
    change(" BromeliaSpunto", "  Gatto99 ", "Gatto99");
    EXPECT_EQ(plainBoxes(), QStringList{ChangeDone});
    EXPECT_EQ(passwordFileBytes(), "; installato\r\n[Altro]\r\nValore=1\r\n[Accesso]\r\nValore=" +
                                       ScramblePassword(QStringLiteral("GATTO99")).toLatin1() + "\r\nNota=x\r\n");

    // Back at the login window with an empty password; the old password no longer opens.
    EXPECT_FALSE(frmCambiaPassword->isVisible());
    EXPECT_TRUE(frmPassword->isVisible());
    EXPECT_TRUE(frmPassword->txtPassword->text().isEmpty());
    // The old password is now refused, and the new one opens even when typed in lower case.
    login("bromeliaspunto");
    EXPECT_EQ(plainBoxes(), QStringList{WrongPassword});
    login("gatto99");
    EXPECT_TRUE(accepted());
}

TEST_F(ChangePassword, SamePasswordAgainSucceeds)
{
    change("bromeliaspunto", "bromeliaspunto", "bromeliaspunto");
    EXPECT_EQ(plainBoxes(), QStringList{ChangeDone});
    EXPECT_EQ(passwordFileBytes(), PasswordFileFor(QStringLiteral("BROMELIASPUNTO")));
}

TEST_F(ChangePassword, AccentedLettersKeepTheirCase)
{
    // Only a to z are upper-cased, so perché is stored as PERCHé: PERCHÉ then fails, while Perché
    // gives PERCHé and opens.
    change("bromeliaspunto", QStringLiteral("perché"), QStringLiteral("perché"));
    EXPECT_EQ(plainBoxes(), QStringList{ChangeDone});
    EXPECT_EQ(passwordFileBytes(), PasswordFileFor(QStringLiteral("PERCHé")));
    login(QStringLiteral("PERCHÉ"));
    EXPECT_FALSE(accepted());
    login(QStringLiteral("Perché"));
    EXPECT_TRUE(accepted());
}

TEST_F(ChangePassword, LongestPasswordThatCanBeStoredWorks)
{
    // Exactly 255 characters is the longest password accepted, and it opens afterwards.
    const QString longest(255, QChar('k'));
    change("bromeliaspunto", longest, longest);
    EXPECT_EQ(plainBoxes(), QStringList{ChangeDone});
    login(longest);
    EXPECT_TRUE(accepted());
}

TEST_F(ChangePassword, PasswordsTheStoredFormCannotHoldAreRefused)
{
    const QByteArray before = passwordFileBytes();
    const QString tooLong(256, QChar('k'));
    change("bromeliaspunto", tooLong, tooLong);
    expectNewRefused(TooLong);
    EXPECT_EQ(passwordFileBytes(), before);

    // Trimming comes first: blanks around a 255-character password do not count.
    sp.clear();
    // After the refusal the old edit still holds the first-access password, so an empty string is
    // typed into it; the 255 characters padded with blanks pass because trimming runs before the
    // length check.
    fill("", "  " + tooLong.left(255) + "  ", tooLong.left(255));
    QTest::mouseClick(frmCambiaPassword->cmdOK, Qt::LeftButton);
    EXPECT_EQ(plainBoxes(), QStringList{ChangeDone});

    // Characters outside Latin-1 are refused, as the stored form is written as Latin-1.
    const QString polish = QStringLiteral("łódź"); // ł and ź lie above U+00FF
    // The old password is now the 255-character one set just above; after the refusal it still
    // opens.
    change(tooLong.left(255), polish, polish);
    expectNewRefused(BadChars);
    login(tooLong.left(255));
    EXPECT_TRUE(accepted());
}

TEST_F(ChangePassword, UnreadableStoredValueGivesTheChangeError)
{
    writePasswordFile("[Accesso]\r\nValore=ZZ\r\n");
    // A stored value that is not hex stops the change with the change error, keeping the texts and
    // leaving the file byte for byte.
    change("zz", "nuova", "nuova");
    EXPECT_EQ(plainBoxes(), QStringList{ChangeError});
    EXPECT_TRUE(frmCambiaPassword->isVisible());
    EXPECT_EQ(frmCambiaPassword->txtPasswordOld->text(), QStringLiteral("zz"));
    EXPECT_EQ(passwordFileBytes(), QByteArray("[Accesso]\r\nValore=ZZ\r\n"));
}

// A FIFO, a folder or a device at the password file's name is a password file that cannot be read:
// the login and the password change each show their error, without waiting on what stands there,
// leave it as it is, and log the cause.
TEST_F(ChangePassword, APasswordFileThatIsNoRegularFileGivesTheReadingErrors)
{
    for (const NotRegularCase &c : NotRegularCases) {
        SCOPED_TRACE(c.what);
        // The log is removed for each case, so the count below covers this case alone.
        QFile::remove(sp.file(LogFileName));
        // The regular password file must be gone before something else is put at its name.
        ASSERT_TRUE(QFile::remove(passwordFile()));
        ASSERT_TRUE(PutNotRegular(c.kind, passwordFile()));
        {
            // Each watch lives only around one call, so its check covers that call alone.
            const FifoWatch watch(passwordFile());
            login("bromeliaspunto");
            EXPECT_FALSE(watch.released()) << "the login waited on the FIFO";
        }
        EXPECT_FALSE(accepted());
        EXPECT_EQ(plainBoxes(), QStringList{ReadError});
        // A reading error leaves the typed text in place, unlike a refusal.
        EXPECT_EQ(frmPassword->txtPassword->text(), QStringLiteral("bromeliaspunto"));
        {
            const FifoWatch watch(passwordFile());
            change("bromeliaspunto", "nuova", "nuova");
            EXPECT_FALSE(watch.released()) << "the password change waited on the FIFO";
        }
        EXPECT_EQ(plainBoxes(), QStringList{ChangeError});
        EXPECT_TRUE(frmCambiaPassword->isVisible());
        frmCambiaPassword->close();

        const QStringList lines = LogLinesIn(sp.folder());
        // Two cause lines: one from the login and one from the change.
        EXPECT_EQ(lines.filter(NotRegularCause(passwordFile())).size(), 2) << lines.join('\n').toStdString();
        EXPECT_TRUE(StandsAt(c.kind, passwordFile())) << "what stood at the name is left as it was";
        // Restores a regular password file for the next case.
        ASSERT_TRUE(RemoveNotRegular(passwordFile()));
        writePasswordFile(PasswordFileFor(QStringLiteral("BROMELIASPUNTO")));
    }
}

// A password file larger than any password file, the right password in it, gives both reading
// errors at once, as a file that cannot be read: the login and the change each log the cause ("too
// large") and leave the file as it is.
TEST_F(ChangePassword, APasswordFileTooLargeToBeOneGivesTheReadingErrorsAtOnce)
{
    const QByteArray stored = PasswordFileFor(QStringLiteral("BROMELIASPUNTO"));
    // One byte over the limit, and 4 GiB, that is 4 shifted left by 30.
    for (const qint64 size : {LargestIniFile + 1, qint64(4) << 30}) {
        SCOPED_TRACE(size);
        QFile::remove(sp.file(LogFileName));
        // The right password file forms the head of the large file, so a refusal cannot come from
        // the contents.
        ASSERT_TRUE(PutLargeFile(passwordFile(), size, stored));
        login("bromeliaspunto");
        EXPECT_FALSE(accepted());
        EXPECT_EQ(plainBoxes(), QStringList{ReadError});
        change("bromeliaspunto", "nuova", "nuova");
        EXPECT_EQ(plainBoxes(), QStringList{ChangeError});
        EXPECT_TRUE(frmCambiaPassword->isVisible());
        frmCambiaPassword->close();

        const QStringList lines = LogLinesIn(sp.folder());
        EXPECT_EQ(lines.filter(TooLargeCause(passwordFile())).size(), 2) << lines.join('\n').toStdString();
        // Neither call changed the file's size or its head.
        EXPECT_EQ(QFileInfo(passwordFile()).size(), size);
        EXPECT_EQ(FileHead(passwordFile(), stored.size()), stored);
    }
    // The large file is removed so that it does not stay in the fixture's folder.
    QFile::remove(passwordFile());
}

TEST_F(ChangePassword, FailedWriteKeepsTheOldPasswordAndTheTexts)
{
    const QByteArray before = passwordFileBytes();
    {
        // The folder is read-only only for the change; the scope ends before the checks and the
        // login.
        ReadOnlyFolder readOnly(sp.folder());
        // Skips the test rather than failing it where the folder cannot be made read-only.
        if (!readOnly.ok())
            GTEST_SKIP() << "this file system cannot make a folder read-only";
        change("bromeliaspunto", "nuova", "nuova");
    }
    // A failed write shows the change error and keeps all three texts, so the user can try again.
    EXPECT_EQ(plainBoxes(), QStringList{ChangeError});
    EXPECT_TRUE(frmCambiaPassword->isVisible());
    EXPECT_EQ(frmCambiaPassword->txtPasswordOld->text(), QStringLiteral("bromeliaspunto"));
    EXPECT_EQ(frmCambiaPassword->txtPasswordNew->text(), QStringLiteral("nuova"));
    EXPECT_EQ(frmCambiaPassword->txtConferma->text(), QStringLiteral("nuova"));
    EXPECT_TRUE(frmCambiaPassword->lblMemory->text().isEmpty());
    EXPECT_EQ(passwordFileBytes(), before);

    frmCambiaPassword->close();
    // The old password still opens, since nothing was written.
    login("bromeliaspunto");
    EXPECT_TRUE(accepted());
}
