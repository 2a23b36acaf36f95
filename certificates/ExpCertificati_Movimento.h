#pragma once
#include "common/ui/WindowHandle.h"
#include "certificates/CertificateExport.h"

// The movement certificates' export window: "Certificati_Movimento.pro" in a grid, written to
// "Certificati_Movimento.xls".
class TfrmExpCertificati_Movimento : public CertificateExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpCertificati_Movimento(QWidget *owner = nullptr);
};

extern WindowHandle<TfrmExpCertificati_Movimento> frmExpCertificati_Movimento;
