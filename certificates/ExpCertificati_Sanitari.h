#pragma once
#include "common/ui/WindowHandle.h"
#include "certificates/CertificateExport.h"

// The health certificates' export window: "Certificati_Sanitari.pro" in a grid, written to
// "Certificati_Sanitari.xls".
class TfrmExpCertificati_Sanitari : public CertificateExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpCertificati_Sanitari(QWidget *owner = nullptr);
};

extern WindowHandle<TfrmExpCertificati_Sanitari> frmExpCertificati_Sanitari;
