#pragma once
#include "common/ui/WindowHandle.h"
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class HighlightRect;

// The password file in the program folder (INI format despite its name).
inline const QString PasswordFileName = QStringLiteral("unins000.dll");

// The password in force: the stored value unscrambled and trimmed (empty when the file or key is
// missing). Throws ConversionError when the stored value is not hexadecimal, IoError when a file
// stands at the name that cannot be read (a FIFO, a folder, a device, no permission).
QString ReadStoredPassword();

// The login window: the main window and the only one shown at start.
class TfrmPassword : public QWidget {
    Q_OBJECT
public:
    explicit TfrmPassword(QWidget *parent = nullptr);

    QLabel *imgLogo = nullptr;
    QLabel *lblRigo05 = nullptr;
    HighlightRect *effPassword = nullptr;
    QLineEdit *txtPassword = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdEsci = nullptr;
    QPushButton *btnCambiaPassword = nullptr;
    QLabel *lblMemory = nullptr;

public slots:
    void cmdOKClick();
    void cmdEsciClick();
    void btnCambiaPasswordClick();
    void txtPasswordChange();

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
};

extern WindowHandle<TfrmPassword> frmPassword;
