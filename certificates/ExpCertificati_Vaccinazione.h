#pragma once
#include "common/ui/WindowHandle.h"
#include "certificates/CertificateExport.h"

// The vaccination certificates' export window: "Certificati_Vaccinazione.pro" in a grid, written to
// "Certificati_Vaccinazione.xls".
class TfrmExpCertificati_Vaccinazione : public CertificateExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpCertificati_Vaccinazione(QWidget *owner = nullptr);
};

extern WindowHandle<TfrmExpCertificati_Vaccinazione> frmExpCertificati_Vaccinazione;
