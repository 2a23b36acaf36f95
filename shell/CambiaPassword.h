/*
 * Declares the password-change window: its widgets as public members, the OK, close and
 * field-check slots, and the show, close and key-filter handlers.
 */
#pragma once
#include "common/ui/WindowHandle.h"
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class HighlightRect;

// The password-change window, reached from the login window; it hides on close and returns there.
class TfrmCambiaPassword : public QWidget {
    Q_OBJECT
public:
    explicit TfrmCambiaPassword(QWidget *parent = nullptr);

    QLabel *imgLogo = nullptr;
    QLabel *lblRigo05 = nullptr;
    QLabel *lblRigo06 = nullptr;
    QLabel *lblRigo07 = nullptr;
    HighlightRect *effPasswordOld = nullptr;
    HighlightRect *effPasswordNew = nullptr;
    HighlightRect *effConferma = nullptr;
    QLineEdit *txtPasswordOld = nullptr;
    QLineEdit *txtPasswordNew = nullptr;
    QLineEdit *txtConferma = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdEsci = nullptr;
    // Hidden scratch label for the stored and scrambled passwords, emptied after each use.
    QLabel *lblMemory = nullptr;

public slots:
    void cmdOKClick();
    void cmdEsciClick();
    void txtPasswordChange();

protected:
    void showEvent(QShowEvent *e) override;   // FormShow
    void closeEvent(QCloseEvent *e) override; // FormClose
    // Watches the three password edits for key releases.
    bool eventFilter(QObject *watched, QEvent *e) override;
};

extern WindowHandle<TfrmCambiaPassword> frmCambiaPassword;
