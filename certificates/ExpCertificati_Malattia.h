/*
 * Declares the sickness certificates' export window, a CertificateExportWindow that its source
 * file gives SicknessCertificateType(), and its global handle.
 */
#pragma once
#include "common/ui/WindowHandle.h"
#include "certificates/CertificateExport.h"

// The sickness certificates' export window.
class TfrmExpCertificati_Malattia : public CertificateExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpCertificati_Malattia(QWidget *owner = nullptr);
};

extern WindowHandle<TfrmExpCertificati_Malattia> frmExpCertificati_Malattia;
