/*
 * Declares only a constructor: searching comes from CertificateSearchWindow, bound to surgery
 * consents by that constructor; a global handle is declared beside it.
 */
#pragma once
#include "common/ui/WindowHandle.h"
#include "certificates/CertificateSearch.h"

// The surgery consents' search over "Consensi_Interventi.pro".
class TfrmTrovaConsensi_Interventi : public CertificateSearchWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaConsensi_Interventi(QWidget *parent = nullptr);
};

extern WindowHandle<TfrmTrovaConsensi_Interventi> frmTrovaConsensi_Interventi;
