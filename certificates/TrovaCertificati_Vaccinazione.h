/*
 * Declares a search window with only a constructor: its search behaviour comes from
 * CertificateSearchWindow, which the constructor ties to vaccination certificates, plus a global
 * handle.
 */
#pragma once
#include "common/ui/WindowHandle.h"
#include "certificates/CertificateSearch.h"

// The vaccination certificates' search over "Certificati_Vaccinazione.pro".
class TfrmTrovaCertificati_Vaccinazione : public CertificateSearchWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaCertificati_Vaccinazione(QWidget *parent = nullptr);
};

extern WindowHandle<TfrmTrovaCertificati_Vaccinazione> frmTrovaCertificati_Vaccinazione;
