/*
 * Declares the splash dialog, its public controls and its two click slots, and the global handle
 * frmSplash that the program shares.
 */
#pragma once
#include "common/ui/WindowHandle.h"
#include <QDialog>

class ClickLabel;
class QLabel;
class QPushButton;

// The window with the maker's logo and web link.
class TfrmSplash : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget *owner = nullptr);

    QLabel *imgLogo = nullptr;
    ClickLabel *imgWeb = nullptr;
    ClickLabel *lnkWeb = nullptr;
    QPushButton *btnChiudi = nullptr;

public slots:
    void lnkWebClick();
    void btnChiudiClick();
};

extern WindowHandle<TfrmSplash> frmSplash;
