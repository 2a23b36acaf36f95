/*
 * Declares the death certificates' export window, a CertificateExportWindow that its source file
 * gives DeathCertificateType(), and its global handle.
 */
#pragma once
#include "common/ui/WindowHandle.h"
#include "certificates/CertificateExport.h"

// The death certificates' export window.
class TfrmExpCertificati_Decesso : public CertificateExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpCertificati_Decesso(QWidget *owner = nullptr);
};

extern WindowHandle<TfrmExpCertificati_Decesso> frmExpCertificati_Decesso;
