#pragma once
#include "certificates/CertificateType.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class ClickLabel;
class QFrame;
class QLabel;
class QLineEdit;
class RecordCard;
class RecordNavigator;
class SettingsBinding;
class StatusLine;

// The record card of a certificate type: one certificate of the type's archive in its edits, the
// practice header kept in "Intestazione Studio", New numbering from the type's start number, the
// date picker on the date edit, the owner and animal imports, the numbering dialog, the tax-code
// check, help and hints. Everything that differs between types comes from the declaration; a type
// without an edit of "Num" or of "Data" is a wiring fault when its card is built.
class CertificateCard : public QWidget {
    Q_OBJECT
public:
    explicit CertificateCard(const CertificateType &type, QWidget *parent = nullptr);
    ~CertificateCard() override;
    // Registers the pickers that write into the card of `type` (date, owner, animal and its own
    // search), reaching it through `card`, which creates it on first use.
    static void RegisterTargets(const CertificateType &type, std::function<CertificateCard *()> card);

    const CertificateType &type() const { return type_; }
    // The edit of a record field ("Data": txtData), or nullptr.
    QLineEdit *edit(const QString &field) const;

    RecordCard *card = nullptr;
    StatusLine *panInfo = nullptr;
    QLabel *lblPosizione = nullptr;
    ClickLabel *cmdNuovo = nullptr;
    ClickLabel *cmdDuplica = nullptr;
    ClickLabel *cmdSalva = nullptr;
    ClickLabel *cmdTrova = nullptr;
    ClickLabel *cmdAnteprima = nullptr;
    ClickLabel *cmdStampa = nullptr;
    ClickLabel *cmdEsporta = nullptr;
    ClickLabel *cmdNumerazione = nullptr;
    ClickLabel *cmdGuida = nullptr;
    ClickLabel *cmdEsci = nullptr;
    ClickLabel *impProprietario = nullptr;
    ClickLabel *impNomeAni = nullptr;
    ClickLabel *btnCodFisc = nullptr;

public slots:
    void cmdNuovoClick();
    void cmdDuplicaClick();
    void cmdSalvaClick();
    void cmdTrovaClick();
    void cmdAnteprimaClick();
    void cmdStampaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdEsportaClick();
    void cmdNumerazioneClick();
    void cmdGuidaClick();
    void cmdEsciClick();
    void impProprietarioClick();
    void impNomeAniClick();
    void btnCodFiscClick();

    // `ClearCertificateCard`: empties every edit but the issuer's data and the record number,
    // puts the type's presets and focuses its first field.
    void ClearCertificateCard();

protected:
    void showEvent(QShowEvent *e) override;   // FormShow
    void closeEvent(QCloseEvent *e) override; // FormClose
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void buildLayout();
    // The record commands, the record arrows, then the archive commands.
    void placeCommandBar(QFrame *bar);
    // The picture command at the right of an edit that has one (import or check); none for others.
    void placeEditCommand(QWidget *band, const CertificateEdit &edit);
    void FormCreate();
    void today(const char *field);

    const CertificateType &type_;
    std::vector<QLineEdit *> edits_; // one per field of the layout, in layout order
    QHash<QString, QLineEdit *> byField_;
    RecordNavigator *navigator_ = nullptr;
    std::unique_ptr<SettingsBinding> header_;
};
