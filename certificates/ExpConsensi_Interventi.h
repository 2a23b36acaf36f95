#pragma once
#include "common/ui/WindowHandle.h"
#include "certificates/CertificateExport.h"

// The surgery consents' export window: "Consensi_Interventi.pro" in a grid, written to
// "Consensi_Interventi.xls".
class TfrmExpConsensi_Interventi : public CertificateExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpConsensi_Interventi(QWidget *owner = nullptr);
};

extern WindowHandle<TfrmExpConsensi_Interventi> frmExpConsensi_Interventi;
