#pragma once
#include "common/ui/WindowHandle.h"
#include <QString>
#include <QWidget>

#include <array>

class ClickLabel;
class QFrame;
class QLabel;
class QPushButton;

// The certificates menu: one button per kind of document; pressing one closes the menu and shows
// that kind's card. Leaving without a choice returns to the launcher.
class TfrmMenuCertificati : public QWidget {
    Q_OBJECT
public:
    explicit TfrmMenuCertificati(QWidget *parent = nullptr);

    QLabel *icoTitolo = nullptr;
    QLabel *lblIstruzioni = nullptr;
    QLabel *icoCertificati = nullptr;
    QPushButton *btnCertificato_Sanitario = nullptr;
    QPushButton *btnCertificato_Vaccinazione = nullptr;
    QPushButton *btnCertificato_Malattia = nullptr;
    QPushButton *btnCertificato_Decesso = nullptr;
    QPushButton *btnAutorizzazione_Eutanasia = nullptr;
    QPushButton *btnConsenso_Intervento = nullptr;
    QPushButton *btnConsenso_Privacy = nullptr;
    ClickLabel *imgGuida = nullptr;
    ClickLabel *imgEsci = nullptr;
    QLabel *lblMemory = nullptr; // the route of the next close: "avvio" or the tag of the chosen card

public slots:
    void imgGuidaClick();
    void imgEsciClick();

protected:
    void showEvent(QShowEvent *e) override;   // FormShow
    void closeEvent(QCloseEvent *e) override; // FormClose: MenuCloseRouting

private:
    void choose(const QString &tag);
};

extern WindowHandle<TfrmMenuCertificati> frmMenuCertificati;

// `MenuCloseRouting`: the window that a route (trimmed) shows when the menu closes: the card of a
// tag (created on first use), or nullptr for "avvio" and for anything else (the launcher).
QWidget *CertificateMenuRoute(const QString &route);
