#pragma once
#include "common/ui/WindowHandle.h"
#include <QWidget>

#include <array>

class ClickLabel;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class TakingsChart;

// The chart of a year's takings, month by month, as three-dimensional bars or a pie. It asks for
// its own year and reads that year's archive in the program folder; closing it returns to the
// launcher.
class TfrmStatistiche : public QWidget {
    Q_OBJECT
public:
    explicit TfrmStatistiche(QWidget *parent = nullptr);

    // The year panel.
    QFrame *panAvvio = nullptr;
    QLineEdit *txtAnno = nullptr;
    QLabel *lblApri = nullptr;
    QPushButton *btnApri = nullptr;
    ClickLabel *imgGuida = nullptr;
    ClickLabel *imgEsci = nullptr;
    QLabel *lblFile = nullptr;          // hidden: the archive of the last "Apri"
    std::array<QLabel *, 12> memMesi{}; // hidden: memGennaio .. memDicembre, the month values
    // The chart panel.
    QFrame *panContainer = nullptr;
    QLabel *lblTitolo = nullptr;
    QLabel *lblRigo04 = nullptr;
    QLabel *lblRigo05 = nullptr;
    TakingsChart *ChartStats = nullptr;
    QPushButton *btnTorta = nullptr;
    QPushButton *btnBarre = nullptr;
    QPushButton *btnStampa = nullptr;
    QPushButton *btnEsci = nullptr;
    ClickLabel *cmdGuida = nullptr;
    QLabel *panInfo = nullptr;

public slots:
    void btnApriClick();
    void btnBarreClick();
    void btnTortaClick();
    void btnStampaClick();
    void btnEsciClick() { close(); }
    void imgEsciClick() { close(); }
    void imgGuidaClick();

protected:
    void showEvent(QShowEvent *e) override;   // FormShow
    void closeEvent(QCloseEvent *e) override; // FormClose
};

extern WindowHandle<TfrmStatistiche> frmStatistiche;

// The copies typed in the copies box: a number of digits only, anything else (blank, a letter, a
// leading blank) one copy.
int ChartCopiesAnswer(const QString &answer);
