/*
 * Declares the euthanasia authorisations' export window, a CertificateExportWindow that its source
 * file gives EuthanasiaAuthorizationType(), and the global handle used to reach it.
 */
#pragma once
#include "common/ui/WindowHandle.h"
#include "certificates/CertificateExport.h"

// The euthanasia authorisations' export window.
class TfrmExpAutorizzazioni_Eutanasia : public CertificateExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpAutorizzazioni_Eutanasia(QWidget *owner = nullptr);
};

extern WindowHandle<TfrmExpAutorizzazioni_Eutanasia> frmExpAutorizzazioni_Eutanasia;
