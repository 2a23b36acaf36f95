#pragma once
#include "common/ui/WindowHandle.h"
#include <QPixmap>
#include <QWidget>

#include <array>

class ClickLabel;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class RecordCard;
class RecordNavigator;
class StatusLine;

// The animal card: one animal of "Anagrafica_Animali.pro" at a time, with its photo in "Album",
// its document folder under "Cartelle_Abbinate", its attachments and its cost register.
class TfrmCani : public QWidget {
    Q_OBJECT
public:
    explicit TfrmCani(QWidget *parent = nullptr);
    // Registers the pickers that write into this window, reaching it through its global.
    static void RegisterTargets();

    // The head, always shown.
    QLineEdit *txtNome = nullptr;
    QLineEdit *txtSesso = nullptr;
    QLineEdit *txtDataNasc = nullptr;
    QLineEdit *txtGruppo = nullptr;
    QLineEdit *txtRazza = nullptr;
    // "Dati psicosomatici".
    QLineEdit *txtMantello = nullptr;
    QLineEdit *txtPelo = nullptr;
    QLineEdit *txtSegni = nullptr;
    QLineEdit *txtAltezza = nullptr;
    QLineEdit *txtLunghezza = nullptr;
    QLineEdit *txtTaglia = nullptr;
    QLineEdit *txtPeso = nullptr;
    QLineEdit *txtSterilizzato = nullptr;
    QLineEdit *txtLibretto = nullptr;
    QLineEdit *txtMedico = nullptr;
    QLineEdit *txtROI = nullptr;
    QLineEdit *txtMicrochip = nullptr;
    QLineEdit *txtDataApp = nullptr;
    QLineEdit *txtLocalizzazione = nullptr;
    QLineEdit *txtTatuaggio = nullptr;
    QLineEdit *txtPedigree = nullptr;
    QLineEdit *txtAggressivo = nullptr;
    QLineEdit *txtGuinzaglio = nullptr;
    QLineEdit *txtGiochi = nullptr;
    QLineEdit *txtNote = nullptr;
    // "Albero genealogico".
    QLineEdit *txtProprietario = nullptr;
    QLineEdit *txtRecapito = nullptr;
    QLineEdit *txtCodFisc = nullptr;
    QLineEdit *txtComuneRes = nullptr;
    QLineEdit *txtInizioProp = nullptr;
    QLineEdit *txtAllevatore = nullptr;
    QLineEdit *txtPassaggi = nullptr;
    QLineEdit *txtPadre = nullptr;
    QLineEdit *txtNonniPat = nullptr;
    QLineEdit *txtBisnonniPat = nullptr;
    QLineEdit *txtTrisnonniPat = nullptr;
    QLineEdit *txtMadre = nullptr;
    QLineEdit *txtNonniMat = nullptr;
    QLineEdit *txtBisnonniMat = nullptr;
    QLineEdit *txtTrisnonniMat = nullptr;
    QLineEdit *txtCampionatiIta = nullptr;
    QLineEdit *txtCampionatiInt = nullptr;
    QLineEdit *txtTitoli = nullptr;
    QLineEdit *txtAccompagnatori = nullptr;
    QLineEdit *txtIscrizioni = nullptr;
    // "Situazione sanitaria".
    QLineEdit *txtVaccinazioni = nullptr;
    QLineEdit *txtSverminazioni = nullptr;
    QLineEdit *txtTrattamenti = nullptr;
    QLineEdit *txtAccertamenti = nullptr;
    QLineEdit *txtMalattie = nullptr;
    QLineEdit *txtInterventi = nullptr;
    QLineEdit *txtProfilassi = nullptr;
    QLineEdit *txtDifetti = nullptr;
    QLineEdit *txtAlimentazione = nullptr;
    // Attachments, written by the attach-files dialog.
    std::array<QLabel *, 3> lblFile{}; // "lblFile01".."lblFile03"
    std::array<QLabel *, 3> lblDesc{}; // "lblDesc01".."lblDesc03"

    // The record number of the card.
    QLabel *lblPosizione = nullptr;
    // The photo (held at its own size, drawn scaled to the frame) and the placeholder picture.
    QLabel *imgFoto = nullptr;
    QLabel *imgBianco = nullptr;

    // The four sections, exactly one shown, and their buttons.
    QFrame *panPsicosomatica = nullptr;
    QFrame *panAlbero = nullptr;
    QFrame *panSanitaria = nullptr;
    QFrame *panDocumenti = nullptr;
    QPushButton *btnPsicosomatica = nullptr;
    QPushButton *btnAlbero = nullptr;
    QPushButton *btnSanitaria = nullptr;
    QPushButton *btnDocumenti = nullptr;
    QPushButton *btnCartella = nullptr;
    QPushButton *btnCosti = nullptr;

    // Commands.
    ClickLabel *cmdNuovo = nullptr;
    ClickLabel *cmdDuplica = nullptr;
    ClickLabel *cmdSalva = nullptr;
    ClickLabel *cmdTrova = nullptr;
    ClickLabel *cmdFile = nullptr;
    ClickLabel *cmdAnteprima = nullptr;
    ClickLabel *cmdStampa = nullptr;
    ClickLabel *cmdEsporta = nullptr;
    ClickLabel *cmdGuida = nullptr;
    ClickLabel *cmdEsci = nullptr;
    ClickLabel *btnCaricaFoto = nullptr;
    ClickLabel *btnSalvaFoto = nullptr;
    ClickLabel *btnCancFoto = nullptr;
    ClickLabel *btnZoomFoto = nullptr;
    ClickLabel *btnCodFisc = nullptr;
    ClickLabel *btnCarta = nullptr;

    // The record-card mechanics over "Anagrafica_Animali.pro".
    RecordCard *card = nullptr;

    // Where the picture on screen comes from; it decides whether Save writes the album file.
    enum class PhotoSource {
        Album,      // the album's own photo of this record, read as it is: never rewritten
        Unreadable, // the album holds a file for this record that could not be read: never replaced
        Changed,    // loaded or cleared by the user: written at the next Save
        Missing,    // no photo exists (a new card, or a record without a file): the placeholder is written
    };
    PhotoSource photoSource() const { return photoSource_; }

public slots:
    void cmdNuovoClick();
    void cmdDuplicaClick();
    void cmdSalvaClick();
    void cmdTrovaClick();
    void cmdFileClick();
    void cmdAnteprimaClick();
    void cmdStampaClick();
    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void btnPsicosomaticaClick();
    void btnAlberoClick();
    void btnSanitariaClick();
    void btnDocumentiClick();
    void btnCaricaFotoClick();
    void btnSalvaFotoClick();
    void btnCancFotoClick();
    void btnZoomFotoClick();
    void btnCodFiscClick();
    void btnCartaClick();
    void btnCartellaClick();
    void btnCostiClick();

    // Empties the card and shows section 1.
    void ClearAnimalCard();
    // The photo of the record on screen, or the placeholder (after navigation and the hand-back).
    void LoadAnimalPhoto();
    // Writes the picture on screen as the photo of the record on screen, when it is not already
    // the album's own.
    void SaveAnimalPhoto();

protected:
    void showEvent(QShowEvent *e) override;   // FormShow
    void closeEvent(QCloseEvent *e) override; // FormClose

private:
    void FormCreate();
    void buildLayout();
    QFrame *buildHead(QFrame *panel, StatusLine *status);
    void buildSections(QFrame *panel, StatusLine *status);
    void buildCommands(QFrame *panel, StatusLine *status);
    void showSection(QFrame *section);
    void showPlaceholder(PhotoSource source);
    // The number of the record on screen when it is a saved record; 0 otherwise.
    int savedNumber() const;

    RecordNavigator *navigator_ = nullptr;
    PhotoSource photoSource_ = PhotoSource::Missing;
};

extern WindowHandle<TfrmCani> frmCani;
