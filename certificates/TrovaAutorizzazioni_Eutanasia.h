/*
 * Declares the euthanasia authorisations' search window, which adds only a constructor to
 * CertificateSearchWindow, and the global handle through which it is reached.
 */
#pragma once
#include "common/ui/WindowHandle.h"
#include "certificates/CertificateSearch.h"

// The euthanasia authorisations' search over "Autorizzazioni_Eutanasia.pro".
class TfrmTrovaAutorizzazioni_Eutanasia : public CertificateSearchWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaAutorizzazioni_Eutanasia(QWidget *parent = nullptr);
};

extern WindowHandle<TfrmTrovaAutorizzazioni_Eutanasia> frmTrovaAutorizzazioni_Eutanasia;
