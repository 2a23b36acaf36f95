/*
 * Declares the sickness certificates' search window, which adds only a constructor to
 * CertificateSearchWindow, and the global handle defined in its source.
 */
#pragma once
#include "common/ui/WindowHandle.h"
#include "certificates/CertificateSearch.h"

// The sickness certificates' search over "Certificati_Malattia.pro".
class TfrmTrovaCertificati_Malattia : public CertificateSearchWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaCertificati_Malattia(QWidget *parent = nullptr);
};

extern WindowHandle<TfrmTrovaCertificati_Malattia> frmTrovaCertificati_Malattia;
