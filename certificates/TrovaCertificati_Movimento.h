/*
 * Declares the movement certificates' search window, which adds only a constructor to
 * CertificateSearchWindow, and the global handle defined in its source.
 */
#pragma once
#include "common/ui/WindowHandle.h"
#include "certificates/CertificateSearch.h"

// The movement certificates' search over "Certificati_Movimento.pro".
class TfrmTrovaCertificati_Movimento : public CertificateSearchWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaCertificati_Movimento(QWidget *parent = nullptr);
};

extern WindowHandle<TfrmTrovaCertificati_Movimento> frmTrovaCertificati_Movimento;
