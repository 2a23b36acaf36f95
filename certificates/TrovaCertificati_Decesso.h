/*
 * Declares the death certificates' search window, which adds only a constructor to
 * CertificateSearchWindow, and the global handle defined in its source.
 */
#pragma once
#include "common/ui/WindowHandle.h"
#include "certificates/CertificateSearch.h"

// The death certificates' search over "Certificati_Decesso.pro".
class TfrmTrovaCertificati_Decesso : public CertificateSearchWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaCertificati_Decesso(QWidget *parent = nullptr);
};

extern WindowHandle<TfrmTrovaCertificati_Decesso> frmTrovaCertificati_Decesso;
