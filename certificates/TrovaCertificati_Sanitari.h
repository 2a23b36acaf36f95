/*
 * Declares the health certificates' search window, which adds only a constructor to
 * CertificateSearchWindow, and the global handle defined in its source.
 */
#pragma once
#include "common/ui/WindowHandle.h"
#include "certificates/CertificateSearch.h"

// The health certificates' search over "Certificati_Sanitari.pro".
class TfrmTrovaCertificati_Sanitari : public CertificateSearchWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaCertificati_Sanitari(QWidget *parent = nullptr);
};

extern WindowHandle<TfrmTrovaCertificati_Sanitari> frmTrovaCertificati_Sanitari;
