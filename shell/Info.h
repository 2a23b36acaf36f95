/*
 * Declares the about dialog: its logo, envelope and link labels, the close button, and the mail
 * and close slots.
 */
#pragma once
#include "common/ui/WindowHandle.h"
#include <QDialog>

class ClickLabel;
class QLabel;
class QPushButton;

// The about window, with the maker's e-mail link.
class TfrmInfo : public QDialog {
    Q_OBJECT
public:
    explicit TfrmInfo(QWidget *owner = nullptr);

    QLabel *imgLogo = nullptr;
    ClickLabel *imgEmail = nullptr;
    ClickLabel *lnkWeb = nullptr;
    QPushButton *btnChiudi = nullptr;

public slots:
    void lnkWebClick();
    void btnChiudiClick();
};

extern WindowHandle<TfrmInfo> frmInfo;
