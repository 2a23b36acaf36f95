#pragma once
#include "certificates/CertificateType.h"
#include "common/ui/ExcelExport.h"

// The export window of a certificate type: every record of its archive in a grid, written to the
// type's Excel file in the program folder.
class CertificateExportWindow : public ExcelExportWindow {
    Q_OBJECT
public:
    CertificateExportWindow(const CertificateType &type, QWidget *owner);
};

// Opens the type's declared export window owned by `card`, modally, and destroys it when it closes;
// nothing where the type declares none.
void OpenCertificateExport(QWidget *card, const CertificateType &type);

// How a type's declaration names its export window class: makes one owned by `owner`.
template <typename Window>
CertificateExportWindow *ExportWindowOf(QWidget *owner)
{
    return new Window(owner);
}

// The export columns of a record that begins with the shared base, from the number to the
// distinguishing marks, the practice header left out: the number under its own title, read-only
// or not, and the place and the owner's sex only where the type exports them.
std::vector<ExportColumn> CertificateExportColumns(const char *numberTitle, bool numberReadOnly, bool placeAndOwnerSex);
