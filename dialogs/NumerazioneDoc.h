#pragma once
#include "common/ui/WindowHandle.h"
#include <QDialog>
#include <QString>

class HighlightRect;
class IniFile;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The document numbering dialog: the number from which one numbered card's automatic numbering
// starts (each certificate type's), kept in "Tavoren.ini" under the section that the tag names.
class TfrmNumerazioneDoc : public QDialog {
    Q_OBJECT
public:
    explicit TfrmNumerazioneDoc(QWidget *parent = nullptr);

    QLabel *imgLogo = nullptr;
    QLabel *icoIstruzioni = nullptr;
    QLabel *icoMano = nullptr;
    QGroupBox *grpNumerazione = nullptr;
    HighlightRect *effInizio = nullptr;
    QLineEdit *txtInizio = nullptr;
    QPushButton *btnAnnulla = nullptr;
    QPushButton *btnApplica = nullptr;
    QLabel *lblMemory = nullptr;

public slots:
    void txtInizioExit();
    void btnApplicaClick();
    void btnAnnullaClick();

protected:
    void showEvent(QShowEvent *e) override; // FormShow
    bool eventFilter(QObject *watched, QEvent *e) override;

    // The settings section that the tag selects, or the empty text when it selects none.
    virtual QString settingsSection() const;
    // Fill the controls from the section, and write them into it (saved afterwards as one file).
    virtual void readSettings(const IniFile &settings, const QString &section);
    virtual void writeSettings(IniFile &settings, const QString &section) const;
};

extern WindowHandle<TfrmNumerazioneDoc> frmNumerazioneDoc;

// What a numbered card's tag selects in the numbering dialog: the settings section whose
// "Inizio" starts the card's numbering, and the dialog's caption.
struct NumberingSection {
    QString section;
    QString caption;
};
// Each numbered card registers its tag with its section and caption at start (a certificate card
// from its type); registering a tag again replaces them.
void RegisterNumberingSection(const QString &tag, NumberingSection numbering);

// The settings section registered for a tag (the tag is trimmed first), or the empty text when
// none is.
QString NumberingStartByTag(const QString &tag);

// How a numbered card opens the numbering dialog: owned by the card, with the card's tag and
// the caption registered with it, shown modally and destroyed when it closes.
void OpenNumberingDialog(QWidget *card, const QString &tag);
