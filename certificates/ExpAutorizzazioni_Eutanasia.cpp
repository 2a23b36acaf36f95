/*
 * Defines the global handle and an export window built on EuthanasiaAuthorizationType(), which
 * holds its columns and its file and sheet names.
 */
#include "certificates/ExpAutorizzazioni_Eutanasia.h"

#include "certificates/Autorizzazione_Eutanasia.h"

WindowHandle<TfrmExpAutorizzazioni_Eutanasia> frmExpAutorizzazioni_Eutanasia;

TfrmExpAutorizzazioni_Eutanasia::TfrmExpAutorizzazioni_Eutanasia(QWidget *owner)
    : CertificateExportWindow(EuthanasiaAuthorizationType(), owner)
{
}
