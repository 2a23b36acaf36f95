/*
 * Builds the password-change window: three masked fields for the old, new and confirming password,
 * with OK enabled only while all three hold more than blanks. OK reads the stored password and
 * checks the old entry against it. It then checks that the new pair matches and fits the stored
 * form, scrambles the new value and writes it to the password file. Each show empties the fields,
 * and closing hands back to the login window. The hidden lblMemory briefly holds the stored or
 * scrambled value and is cleared after each use, on failure too.
 */
#include "shell/CambiaPassword.h"

#include "common/Guard.h"
#include "common/ui/WindowHandle.h"
#include "common/ui/CardPanel.h"
#include "common/ui/Look.h"

#include "common/IniFile.h"
#include "common/Platform.h"
#include "common/Text.h"
#include "common/ui/Widgets.h"
#include "common/ui/PlacedLabel.h"
#include "dialogs/SuitePictures.h"
#include "shell/Crypt.h"
#include "shell/Password.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <climits>

WindowHandle<TfrmCambiaPassword> frmCambiaPassword;

namespace {

// The stored form keeps 8 bits per character and counts characters in 8 bits.
constexpr int MaxPasswordLength = 255;

} // namespace

TfrmCambiaPassword::TfrmCambiaPassword(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCambiaPassword"));
    setWindowTitle(QStringLiteral(" Cambia password"));
    MakeFixedWindow(this, 480, 470);
    SetGradientBackground(this, Look::LoginTop, Qt::white);

    imgLogo = MakeNamed<QLabel>(this, QStringLiteral("imgLogo"));
    imgLogo->setGeometry(20, 15, 440, 140);
    DrawPictureOnFirstShow(imgLogo, SuitePictures::ChangeHeading);

    QFont labelFont = font();
    labelFont.setPixelSize(14);
    labelFont.setBold(true);
    QFont editFont = Look::Verdana();
    editFont.setPixelSize(14);
    editFont.setBold(true);

    const struct {
        QLabel *&label;
        QString labelName, caption;
        QLineEdit *&edit;
        QString editName;
        HighlightRect *&rect;
        QString rectName;
    } rows[] = {
        {lblRigo05, "lblRigo05", "Vecchia password:", txtPasswordOld, "txtPasswordOld", effPasswordOld,
         "effPasswordOld"},
        {lblRigo06, "lblRigo06", "Nuova password:", txtPasswordNew, "txtPasswordNew", effPasswordNew, "effPasswordNew"},
        {lblRigo07, "lblRigo07", "Conferma nuova password:", txtConferma, "txtConferma", effConferma, "effConferma"},
    };
    // Rows start at y 168, 242 and 316, with each edit 26 below its label; the last edit ends at
    // 376, above the buttons at 400.
    int y = 168;
    for (const auto &row : rows) {
        row.label = MakeNamed<QLabel>(this, row.labelName, row.caption);
        PlaceLabel(row.label, QRect(40, y, 400, 22));
        row.label->setFont(labelFont);
        row.edit = MakeNamed<QLineEdit>(this, row.editName);
        row.edit->setGeometry(40, y + 26, 400, 34);
        row.edit->setEchoMode(QLineEdit::Password);
        // Lifts QLineEdit's default limit of 32767 characters; the length is checked at OK
        // instead.
        row.edit->setMaxLength(INT_MAX);
        row.edit->setFont(editFont);
        row.rect = AttachFieldHighlight(row.edit, row.rectName);
        row.edit->installEventFilter(this);
        // Both textChanged and the key-release filter re-check OK, so clears made in code, as in
        // showEvent or a refusal, also update it.
        connect(row.edit, &QLineEdit::textChanged, this, &TfrmCambiaPassword::txtPasswordChange);
        y += 74;
    }
    EnterFocusChain({txtPasswordOld, txtPasswordNew, txtConferma});

    cmdOK = MakeNamed<QPushButton>(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    cmdOK->setGeometry(40, 400, 190, 36);
    cmdOK->setEnabled(false);
    cmdEsci = MakeNamed<QPushButton>(this, QStringLiteral("cmdEsci"), QStringLiteral("Chiudi"));
    cmdEsci->setGeometry(250, 400, 190, 36);

    lblMemory = MakeNamed<QLabel>(this, QStringLiteral("lblMemory"));
    lblMemory->hide();

    connect(cmdOK, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdOKClick);
    connect(cmdEsci, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdEsciClick);

    CenterWindow(this);
}

// The window is reused, so each show starts empty, with focus on the old password.
void TfrmCambiaPassword::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    txtPasswordOld->clear();
    txtPasswordNew->clear();
    txtConferma->clear();
    lblMemory->clear();
    txtPasswordOld->setFocus(Qt::OtherFocusReason);
}

void TfrmCambiaPassword::closeEvent(QCloseEvent *e)
{
    // The window is only hidden; the login window comes back with an empty password.
    e->accept();
    if (frmPassword.exists()) {
        frmPassword->lblMemory->clear();
        frmPassword->txtPassword->clear();
        frmPassword->show();
        frmPassword->txtPassword->setFocus(Qt::OtherFocusReason);
    }
}

bool TfrmCambiaPassword::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() == QEvent::KeyRelease &&
        (watched == txtPasswordOld || watched == txtPasswordNew || watched == txtConferma))
        txtPasswordChange();
    // The event is passed on, so the edit still handles the key.
    return QWidget::eventFilter(watched, e);
}

void TfrmCambiaPassword::txtPasswordChange()
{
    // Blanks alone count as empty: a field holding only spaces keeps OK disabled.
    cmdOK->setEnabled(!TrimText(txtPasswordOld->text()).isEmpty() && !TrimText(txtPasswordNew->text()).isEmpty() &&
                      !TrimText(txtConferma->text()).isEmpty());
}

void TfrmCambiaPassword::cmdOKClick()
{
    // A refusal of the new value keeps the old entry and clears only the new pair.
    auto refuseNew = [this](const QString &message) {
        ShowPlainBox(message);
        txtPasswordNew->clear();
        txtConferma->clear();
        txtPasswordNew->setFocus(Qt::OtherFocusReason);
    };
    try {
        lblMemory->setText(ReadStoredPassword());
        // The old entry is uppercased and trimmed before comparing; the stored value comes back
        // already trimmed.
        bool oldMatches = TrimText(UpperText(txtPasswordOld->text())) == lblMemory->text();
        lblMemory->clear();
        if (!oldMatches) {
            ShowPlainBox(QStringLiteral("Attenzione: vecchia password errata."));
            txtPasswordOld->clear();
            txtPasswordOld->setFocus(Qt::OtherFocusReason);
            return;
        }
        // Compared before uppercasing, so "abc" and "ABC" do not confirm each other although both
        // would store the same value.
        if (TrimText(txtPasswordNew->text()) != TrimText(txtConferma->text())) {
            refuseNew(QStringLiteral("Attenzione: la nuova password non è stata confermata correttamente. E' "
                                     "necessario reinserire entrambi i valori."));
            return;
        }
        // A password that the stored form cannot hold could never be matched again.
        const QString fresh = TrimText(UpperText(txtPasswordNew->text()));
        if (fresh.size() > MaxPasswordLength) {
            refuseNew(QStringLiteral("Attenzione: la nuova password non può superare i 255 caratteri."));
            return;
        }
        // Checked on the uppercased value: a Latin-1 letter such as è (0xE8) passes, while €
        // (U+20AC) is refused.
        if (std::any_of(fresh.begin(), fresh.end(), [](QChar c) { return c.unicode() > 0xFF; })) {
            refuseNew(QStringLiteral("Attenzione: la nuova password contiene caratteri non ammessi."));
            return;
        }
        // Written as the scrambled, trimmed text under section Accesso, key Valore, of the
        // password file.
        lblMemory->setText(TrimText(ScramblePassword(fresh)));
        IniWriteString(ProgramFile(PasswordFileName), QStringLiteral("Accesso"), QStringLiteral("Valore"),
                       lblMemory->text());
        lblMemory->clear();
    } catch (const std::exception &e) {
        LogCaughtFailure(QStringLiteral("changing the password: "), e);
        lblMemory->clear();
        ShowPlainBox(QStringLiteral("Attenzione: si è verificato un errore durante la procedura di modifica della "
                                    "password. Si consiglia di reinstallare il software."));
        return;
    }
    ShowPlainBox(QStringLiteral("Modifica della password completata con successo."));
    // Closing runs closeEvent, which brings back the login window.
    close();
}

void TfrmCambiaPassword::cmdEsciClick() { close(); }
