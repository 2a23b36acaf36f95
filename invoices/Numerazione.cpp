/*
 * Adds to the shared document numbering dialog a checkbox for the year after the progressive
 * number, stored as a yes/no flag under its own key. The base dialog calls the three overrides.
 * `settingsSection` picks the section from the `lblMemory` tag, and the read and write methods
 * handle the base keys first, then the year key. `OpenInvoiceNumbering` sets the tag to "fatture"
 * before showing the dialog; with any other tag the section name is empty.
 */
#include "invoices/Numerazione.h"
#include "common/ui/WindowHandle.h"
#include "common/IniFile.h"
#include "common/Record.h"
#include "common/Text.h"
#include "common/ui/Widgets.h"

#include <QCheckBox>
#include <QPushButton>

WindowHandle<TfrmNumerazione> frmNumerazione;

namespace {

const QString InvoiceTag = QStringLiteral("fatture");
const QString InvoiceSection = QStringLiteral("Numerazione Fatture");
const QString YearKey = QStringLiteral("Indicazione Anno Solare");

} // namespace

// The dialog grows to 343 pixels high. The checkbox takes y 254, and both buttons keep their x but
// drop to y 298.
TfrmNumerazione::TfrmNumerazione(QWidget *parent) : TfrmNumerazioneDoc(parent)
{
    setObjectName(QStringLiteral("frmNumerazione"));
    // The box about the year sits under the number; the buttons move down to make room.
    setFixedSize(420, 343);
    chkTipo = MakeNamed<QCheckBox>(this, QStringLiteral("chkTipo"),
                                   QStringLiteral("Indica l'anno solare dopo il numero progressivo del documento"));
    chkTipo->setGeometry(10, 254, 406, 24);
    btnAnnulla->move(btnAnnulla->x(), 298);
    btnApplica->move(btnApplica->x(), 298);
}

QString TfrmNumerazione::settingsSection() const
{
    // The invoice section is chosen only when the trimmed tag equals "fatture"; otherwise an empty
    // name is returned.
    return TrimText(lblMemory->text()) == InvoiceTag ? InvoiceSection : QString();
}

void TfrmNumerazione::readSettings(const IniFile &settings, const QString &section)
{
    // The base keys are read first. The box is ticked only when the trimmed value equals
    // `YesNoFlag(true)`, so a missing key or any other value leaves it unticked.
    TfrmNumerazioneDoc::readSettings(settings, section);
    // Read trimmed, as New reads it, so blanks around the value don't untick the box.
    chkTipo->setChecked(TrimText(settings.readString(section, YearKey)) == YesNoFlag(true));
}

void TfrmNumerazione::writeSettings(IniFile &settings, const QString &section) const
{
    TfrmNumerazioneDoc::writeSettings(settings, section);
    // Writes the same `YesNoFlag` form that `readSettings` compares against, so a saved state
    // reads back unchanged.
    settings.writeString(section, YearKey, YesNoFlag(chkTipo->isChecked()));
}

void OpenInvoiceNumbering(QWidget *card)
{
    // The setup lambda runs before the dialog is shown, so the tag is already set when
    // `settingsSection` is first asked.
    OpenModal<TfrmNumerazione>(card, [](TfrmNumerazione &dialog) {
        dialog.lblMemory->setText(InvoiceTag);
        dialog.setWindowTitle(QStringLiteral(" Impostazione inizio numerazione fatture"));
    });
}
