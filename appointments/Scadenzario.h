#pragma once
#include "common/ui/WindowHandle.h"
#include <QWidget>

class ClickLabel;
class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class RecordCard;
class RecordNavigator;

// The deadlines and appointments of one calendar year, one entry at a time, in the year's archive
// "YYYY.sca". The start panel, shown at every showing of the window, opens a year, reminds of the
// imminent entries of the current year and opens the views of a day or a month.
class TfrmScadenzario : public QWidget {
    Q_OBJECT
public:
    explicit TfrmScadenzario(QWidget *parent = nullptr);
    // Registers the pickers that write into this window, reaching it through its global.
    static void RegisterTargets();

    // --- start panel ---
    QFrame *panAvvio = nullptr;
    QLineEdit *txtAnno = nullptr;
    QPushButton *btnApri = nullptr;
    QPushButton *btnOK = nullptr;
    ClickLabel *btnGiorno = nullptr;
    ClickLabel *btnMese = nullptr;
    QCalendarWidget *calAppuntamenti = nullptr;
    QLabel *imgPresenti = nullptr;
    QLabel *imgAssenti = nullptr;
    ClickLabel *imgGuida = nullptr;
    ClickLabel *imgEsci = nullptr;
    // The full path of the archive of the open year.
    QLabel *lblFile = nullptr;

    // --- card ---
    QFrame *panContainer = nullptr;
    QComboBox *txtGiorno = nullptr;
    QComboBox *txtMese = nullptr;
    QLabel *lblAnno = nullptr;
    QLabel *lblData = nullptr;
    QComboBox *txtOreApp = nullptr;
    QComboBox *txtMinutiApp = nullptr;
    QLabel *lblOra = nullptr;
    QLineEdit *txtAvviso = nullptr;
    QLineEdit *txtProprietario = nullptr;
    QLineEdit *txtCodFisc = nullptr;
    QLineEdit *txtRecapito = nullptr;
    QLineEdit *txtNome = nullptr;
    QLineEdit *txtDataNasc = nullptr;
    QLineEdit *txtRazza = nullptr;
    QLineEdit *txtMantello = nullptr;
    QLineEdit *txtMicrochip = nullptr;
    QLineEdit *txtSegni = nullptr;
    QLineEdit *txtPersona = nullptr;
    QLineEdit *txtDettagli = nullptr;
    QLineEdit *txtOfficina = nullptr;
    QLineEdit *txtCosto = nullptr;
    QLineEdit *txtContatto = nullptr;
    QLineEdit *txtNote = nullptr;
    QCheckBox *chkDaConfermare = nullptr;
    QCheckBox *chkEffettuata = nullptr;
    QLabel *lblPosizione = nullptr;
    QLabel *panInfo = nullptr;

    ClickLabel *cmdNuovo = nullptr;
    ClickLabel *cmdDuplica = nullptr;
    ClickLabel *cmdImporta = nullptr;
    ClickLabel *cmdSalva = nullptr;
    ClickLabel *cmdTrova = nullptr;
    ClickLabel *cmdStampa = nullptr;
    ClickLabel *cmdEsporta = nullptr;
    ClickLabel *cmdDaConfermare = nullptr;
    ClickLabel *cmdDaEffettuare = nullptr;
    ClickLabel *cmdEffettuate = nullptr;
    ClickLabel *cmdGuida = nullptr;
    ClickLabel *cmdEsci = nullptr;
    ClickLabel *btnCodFisc = nullptr;

    RecordCard *card = nullptr;

    // `ClearAppointmentCard`: the new card of the open year.
    void ClearAppointmentCard();

public slots:
    void btnApriClick();
    void btnOKClick();
    void btnGiornoClick();
    void btnMeseClick();
    void cmdNuovoClick();
    void cmdDuplicaClick();
    void cmdImportaClick();
    void cmdSalvaClick();
    void cmdTrovaClick();
    void cmdStampaClick();
    void cmdEsportaClick();
    void cmdDaConfermareClick();
    void cmdDaEffettuareClick();
    void cmdEffettuateClick();
    void cmdGuidaClick();
    void cmdEsciClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void btnCodFiscClick();

protected:
    void showEvent(QShowEvent *e) override;   // FormShow
    void closeEvent(QCloseEvent *e) override; // FormClose

private:
    void FormCreate();
    void buildStartPanel(QFrame *panel);
    void buildCard(QFrame *panel);
    // The reminder of the current year's imminent entries: pictures, OK command and sound.
    void CheckReminder();
    // Save's checks of the card, in order; false when one failed (its warning shown).
    bool saveChecks();
    void dropComboSelections();

    RecordNavigator *navigator_ = nullptr;
    bool soundLoaded_ = false;
};

extern WindowHandle<TfrmScadenzario> frmScadenzario;
