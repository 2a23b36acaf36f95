/*
 * Declares the launcher window: its pictures as public member pointers that the constructor fills,
 * one slot per command, and the resize and close handlers.
 */
#pragma once
#include "common/ui/WindowHandle.h"
#include <QWidget>

class ClickLabel;
class QLabel;

// The launcher: a maximised window whose pictures open the applications, the about, logo and
// help windows, the maker's web site, and end the run.
class TfrmAvvio : public QWidget {
    Q_OBJECT
public:
    explicit TfrmAvvio(QWidget *parent = nullptr);

    // Parent of every picture; centerPanel moves it as a whole.
    QWidget *panContainer = nullptr;
    QWidget *shpSfondo = nullptr;
    QLabel *imgTitolo = nullptr;
    QLabel *imgSottotitolo = nullptr;
    ClickLabel *imgInfo = nullptr;
    ClickLabel *imgGuida = nullptr;
    // Each application's photograph and button run the same slot.
    ClickLabel *imgProprietari = nullptr;
    ClickLabel *btnProprietari = nullptr;
    ClickLabel *imgAnimali = nullptr;
    ClickLabel *btnAnimali = nullptr;
    ClickLabel *imgCertificati = nullptr;
    ClickLabel *btnCertificati = nullptr;
    ClickLabel *imgAppuntamenti = nullptr;
    ClickLabel *btnAppuntamenti = nullptr;
    ClickLabel *imgTariffario = nullptr;
    ClickLabel *btnTariffario = nullptr;
    ClickLabel *imgFatture = nullptr;
    ClickLabel *btnFatture = nullptr;
    ClickLabel *imgSito = nullptr;
    ClickLabel *imgCopyright = nullptr;
    ClickLabel *imgEsci = nullptr;

public slots:
    void imgProprietariClick();
    void imgAnimaliClick();
    void imgCertificatiClick();
    void imgAppuntamentiClick();
    void imgTariffarioClick();
    void imgFattureClick();
    void imgInfoClick();
    void imgCopyrightClick();
    void imgGuidaClick();
    void imgSitoClick();
    void imgEsciClick();

protected:
    // Calls centerPanel after the base handling, on every size change.
    void resizeEvent(QResizeEvent *e) override;
    void closeEvent(QCloseEvent *e) override; // FormClose

private:
    // For example, an 800-wide window gives (800 - 995) / 2 = -97, which is clamped to x 0.
    void centerPanel();
};

extern WindowHandle<TfrmAvvio> frmAvvio;
