/*
 * Runs the appointments window, which stacks two panels in the same place and shows one at a time.
 * The start panel holds the year to open, the reminder of imminent entries and a calendar for the
 * day and month views; the other panel is a record card over one year's archive. Each real showing
 * returns to the start panel, fills in the current year and runs CheckReminder. Apri checks the
 * year, writes the archive path into the hidden lblFile, which the RecordCard reads on each
 * access, and switches to the card. Saving passes through saveChecks, which validates the fields,
 * rewrites the amount and composes the hidden date and time labels.
 */
#include "appointments/Scadenzario.h"
#include "common/ui/WindowHandle.h"

#include "animals/AnimalHandBack.h"
#include "animals/TrovaCani.h"
#include "appointments/AppointmentHandBack.h"
#include "appointments/AppointmentHelp.h"
#include "appointments/AppointmentPictures.h"
#include "appointments/AppointmentPrint.h"
#include "appointments/AppointmentRecord.h"
#include "appointments/Confermati.h"
#include "appointments/DaConfermare.h"
#include "appointments/ExpGiornaliere.h"
#include "appointments/ExpImminenti.h"
#include "appointments/ExpMensili.h"
#include "appointments/ExpScadenzario.h"
#include "appointments/NonConfermati.h"
#include "appointments/TrovaScadenzario.h"
#include "common/Dates.h"
#include "common/Guard.h"
#include "common/Platform.h"
#include "common/Text.h"
#include "common/ui/CardPanel.h"
#include "common/ui/CodeCombo.h"
#include "common/ui/CommandPictures.h"
#include "common/ui/CommandStrip.h"
#include "common/ui/ControlText.h"
#include "common/ui/EditRules.h"
#include "common/ui/FieldTable.h"
#include "common/ui/Look.h"
#include "common/ui/RecordCard.h"
#include "common/ui/RecordNavigator.h"
#include "common/ui/StatusLine.h"
#include "common/ui/Widgets.h"
#include "common/ui/PlacedLabel.h"
#include "dialogs/CodFisc.h"
#include "dialogs/Guida.h"
#include "dialogs/ReturnToLauncher.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>
#include <functional>

// The single window of this module, also returned to the animal search by the getter registered in
// RegisterTargets.
WindowHandle<TfrmScadenzario> frmScadenzario;

namespace {

// Both panels have the size of the cards' panel.
using namespace CardFrame;
// Short name for the left edge of the first field column in each section.
constexpr int L = FieldLeft;

// Field rows are 56 pixels apart, with the caption at 2 and the edit from 22 to 50. Four rows
// therefore need 4 * 56 + 4 = 228 pixels, the height given to the second and third sections.
const FieldGrid Grid{
    .rowPitch = 56, .captionTop = 2, .editTop = 22, .editHeight = 28, .editFont = Look::Verdana(12, true)};

// Zero-padded so every item has two digits: (1, 31) gives "01" to "31". That two-digit form is
// what saveChecks demands and what AppointmentSortKey relies on to order by text. The list is
// empty when from exceeds to.
QStringList twoDigitNumbers(int from, int to)
{
    QStringList list;
    for (int i = from; i <= to; ++i)
        list << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return list;
}

// The item lists are static so the pointers handed to MakeFields stay valid for the window's whole
// life. Each list is built on its first call.
const QStringList &dayItems()
{
    static const QStringList items = twoDigitNumbers(1, 31);
    return items;
}
const QStringList &monthItems()
{
    // Uses the display name of each month, in MonthNames order; MonthNumber later turns the chosen
    // name back into its number.
    static const QStringList items = [] {
        QStringList list;
        for (const MonthName &m : MonthNames())
            list << QString::fromLatin1(m.name);
        return list;
    }();
    return items;
}
const QStringList &hourItems()
{
    static const QStringList items = twoDigitNumbers(0, 23);
    return items;
}
const QStringList &minuteItems()
{
    static const QStringList items = twoDigitNumbers(0, 59);
    return items;
}

// Plain text keeps any markup in the text from being interpreted. The transparent background lets
// the panel's own background show behind the label.
QLabel *makeText(QWidget *parent, const QString &name, const QString &text, const QRect &place, const QFont &font,
                 const QColor &colour = Look::Navy)
{
    auto *l = MakeNamed<QLabel>(parent, name);
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->setFont(font);
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Look::Css(colour)));
    PlaceLabel(l, place);
    return l;
}

// A group box whose fields stand on the card's grid below its title.
QWidget *groupArea(QWidget *section, const QString &name, const QString &title, const QRect &place)
{
    auto *group = MakeNamed<QGroupBox>(section, name);
    group->setTitle(title);
    group->setFont(Look::TahomaPixels(12, true));
    group->setStyleSheet(
        QStringLiteral("QGroupBox { color: %1; border: 1px solid %2; border-radius: 6px; margin-top: 8px; }"
                       "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 2px; }")
            .arg(Look::Css(Look::Navy), Look::Css(Look::Sky)));
    group->setGeometry(place);
    auto *area = MakeNamed<QWidget>(group, name + QStringLiteral("Campi"));
    // The inner area starts 14 pixels below the group's top so the first row's captions clear the
    // title. Fields are placed relative to this area, not to the group.
    area->setGeometry(0, 14, place.width(), place.height() - 14);
    return area;
}

// Resolved against the program folder by ProgramFile when the reminder plays it.
const QString NoticeSound = QStringLiteral("Avviso.mp3");

// The amount as it leaves its edit for another control: its stored form; what is not a number is "0,00".
QString amountLeft(const QString &typed) { return AppointmentAmountText(typed).value_or(QStringLiteral("0,00")); }

} // namespace

// Registers, under the tag "scadenzario", a getter for this window and the pairs of card edit and
// animal field that an import fills. cmdImportaClick opens the animal search with the same tag, so
// the two tags must stay equal. The getter runs at the time of use, so it returns whatever
// frmScadenzario holds then.
void TfrmScadenzario::RegisterTargets()
{
    RegisterAnimalTarget(QStringLiteral("scadenzario"), []() -> QWidget * { return frmScadenzario.get(); });
    RegisterAnimalFields(QStringLiteral("scadenzario"), {{"txtNome", "Nome"},
                                                         {"txtDataNasc", "DataNasc"},
                                                         {"txtRazza", "Razza"},
                                                         {"txtMantello", "Mantello"},
                                                         {"txtMicrochip", "Microchip"},
                                                         {"txtSegni", "Segni"},
                                                         {"txtProprietario", "Proprietario"},
                                                         {"txtRecapito", "Recapito"},
                                                         {"txtCodFisc", "CodFisc"}});
}

TfrmScadenzario::TfrmScadenzario(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmScadenzario"));
    setWindowTitle(QStringLiteral(" Tavoren - Scadenze e Appuntamenti"));
    ApplyFormatSettings();
    SetGradientBackground(this, Look::WindowTop, Qt::white);
    setMouseTracking(true);
    // Its start panel and its card, panAvvio and panContainer, stand on the card's panel.
    QFrame *panel = PlaceCardPanel(this, QSize(PanelWidth, PanelHeight), QStringLiteral("panScheda"));
    panAvvio = MakeNamed<QFrame>(panel, QStringLiteral("panAvvio"));
    panAvvio->setGeometry(0, 0, PanelWidth, PanelHeight);
    panContainer = MakeNamed<QFrame>(panel, QStringLiteral("panContainer"));
    panContainer->setGeometry(0, 0, PanelWidth, PanelHeight);
    buildStartPanel(panAvvio);
    buildCard(panContainer);
    // The card starts hidden, leaving the start panel in view; showEvent and closeEvent restore
    // this same state.
    panContainer->hide();
    // FormCreate runs after both builders because it sets widgets they create and builds the
    // RecordCard on panContainer.
    FormCreate();
    setWindowState(Qt::WindowMaximized);
}

void TfrmScadenzario::buildStartPanel(QFrame *panel)
{
    const QFont info = Look::TahomaPixels(14, true);
    MakeDrawnPicture(panel, QStringLiteral("imgTitolo"), QRect(214, 14, 580, 58),
                     [](QSize size) { return AppointmentTitlePicture(size); });
    MakeDrawnPicture(panel, QStringLiteral("imgDecorazione01"), QRect(40, 10, 64, 64),
                     [](QSize size) { return AppointmentBellPicture(size); });
    MakeDrawnPicture(panel, QStringLiteral("imgDecorazione02"), QRect(PanelWidth - 104, 10, 64, 64),
                     [](QSize size) { return DecorationPicture(size); });

    // Left: the year box, the reminder and its OK command.
    QFrame *left = MakeRoundedPanel(panel, QStringLiteral("shpAnno"), Qt::white);
    left->setGeometry(40, 96, 440, 480);
    makeText(left, QStringLiteral("lblInfo05"),
             QStringLiteral("Accedi all'archivio annuale per inserire o modificare le scadenze."),
             QRect(20, 16, 400, 40), info)
        ->setWordWrap(true);
    makeText(left, QStringLiteral("lblApri"), QStringLiteral("Indicare l'anno solare e premere Apri."),
             QRect(20, 62, 400, 20), Look::TahomaPixels(13));
    txtAnno = MakeNamed<QLineEdit>(left, QStringLiteral("txtAnno"));
    txtAnno->setGeometry(20, 88, 120, 32);
    txtAnno->setFont(Look::Verdana(14, true));
    txtAnno->setAlignment(Qt::AlignCenter);
    // The edit rules limit typing to four digits, but btnApriClick checks the text again.
    ApplyEditRules(txtAnno, {.maxLength = 4, .kind = EditRules::Kind::Digits});
    txtAnno->setAccessibleName(QStringLiteral("Anno")); // its name in messages
    btnApri = MakeNamed<QPushButton>(left, QStringLiteral("btnApri"), QStringLiteral("Apri"));
    btnApri->setGeometry(152, 88, 110, 32);
    btnApri->setFont(Look::TahomaPixels(14, true));
    connect(btnApri, &QPushButton::clicked, this, &TfrmScadenzario::btnApriClick);

    makeText(left, QStringLiteral("lblInfo06"), QStringLiteral("Visualizza le scadenze imminenti."),
             QRect(20, 150, 400, 20), info);
    makeText(left, QStringLiteral("lblOK"), QStringLiteral("Premere OK per ottenere l'elenco delle scadenze."),
             QRect(20, 176, 400, 20), Look::TahomaPixels(13));
    btnOK = MakeNamed<QPushButton>(left, QStringLiteral("btnOK"), QStringLiteral("OK"));
    btnOK->setGeometry(20, 202, 110, 32);
    btnOK->setFont(Look::TahomaPixels(14, true));
    connect(btnOK, &QPushButton::clicked, this, &TfrmScadenzario::btnOKClick);
    MakeEnterButtons({btnApri, btnOK});
    EnterMovesTo(txtAnno, btnApri);

    // The reminder: exactly one of the two pictures is visible.
    const QRect reminder(20, 260, 400, 110);
    imgAssenti = MakeDrawnPicture(left, QStringLiteral("imgAssenti"), reminder, [](QSize size) {
        return AppointmentBandPicture(QStringLiteral("Non ci sono scadenze"), Look::Blue, size);
    });
    imgPresenti = MakeDrawnPicture(left, QStringLiteral("imgPresenti"), reminder, [](QSize size) {
        return AppointmentBandPicture(QStringLiteral("Ci sono scadenze"), Look::Crimson, size);
    });
    // imgPresenti starts hidden, so "Non ci sono scadenze" shows until CheckReminder decides
    // otherwise.
    imgPresenti->hide();

    // The start panel has its own Guida and Esci, wired to the same handlers as the card's command
    // column.
    imgGuida = MakeNamed<ClickLabel>(left, QStringLiteral("imgGuida"));
    imgGuida->setGeometry(20, 416, 190, 40);
    DrawPictureOnFirstShow(imgGuida, [](QSize size) { return CommandPicture(QStringLiteral("Guida"), size); });
    connect(imgGuida, &ClickLabel::clicked, this, &TfrmScadenzario::cmdGuidaClick);
    imgEsci = MakeNamed<ClickLabel>(left, QStringLiteral("imgEsci"));
    imgEsci->setGeometry(230, 416, 190, 40);
    DrawPictureOnFirstShow(imgEsci, [](QSize size) { return CommandPicture(QStringLiteral("Esci"), size); });
    connect(imgEsci, &ClickLabel::clicked, this, &TfrmScadenzario::cmdEsciClick);

    // Right: the calendar and the views of a day or a month.
    QFrame *right = MakeRoundedPanel(panel, QStringLiteral("shpCalendario"), Qt::white);
    right->setGeometry(500, 96, 468, 480);
    MakeDrawnPicture(right, QStringLiteral("icoIstruzioni"), QRect(16, 14, 436, 70), [](QSize size) {
        return AppointmentInstructionsPicture(
            QStringLiteral("Selezionare una data dal calendario e fare clic sui pulsanti in calce per visualizzare "
                           "le scadenze relative a un giorno o a un mese dell'anno."),
            size);
    });
    // FormCreate selects today; pick another date before pressing either view button to see a
    // different day or month.
    calAppuntamenti = MakeNamed<QCalendarWidget>(right, QStringLiteral("calAppuntamenti"));
    calAppuntamenti->setGeometry(16, 96, 436, 300);
    calAppuntamenti->setGridVisible(true);
    calAppuntamenti->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calAppuntamenti->setFont(Look::TahomaPixels(13));
    btnGiorno = MakeNamed<ClickLabel>(right, QStringLiteral("btnGiorno"));
    btnGiorno->setGeometry(16, 412, 212, 48);
    DrawPictureOnFirstShow(btnGiorno, [](QSize size) {
        return AppointmentBandPicture(QStringLiteral("SCADENZE DEL GIORNO"), Look::Teal, size);
    });
    connect(btnGiorno, &ClickLabel::clicked, this, &TfrmScadenzario::btnGiornoClick);
    btnMese = MakeNamed<ClickLabel>(right, QStringLiteral("btnMese"));
    btnMese->setGeometry(240, 412, 212, 48);
    DrawPictureOnFirstShow(btnMese, [](QSize size) {
        return AppointmentBandPicture(QStringLiteral("SCADENZE DEL MESE"), Look::Teal, size);
    });
    connect(btnMese, &ClickLabel::clicked, this, &TfrmScadenzario::btnMeseClick);

    // Holds the path of the open archive out of sight. It is empty until Apri succeeds and is read
    // by the RecordCard through archiveFile.
    lblFile = MakeNamed<QLabel>(panel, QStringLiteral("lblFile"));
    lblFile->setTextFormat(Qt::PlainText);
    lblFile->hide();
}

void TfrmScadenzario::buildCard(QFrame *panel)
{
    // Three sections: date, time and notice; owner and animal; the entry itself.
    const QList<QFrame *> s = MakeCardSections(panel, QPoint(Margin, Margin), SectionWidth, SectionGap,
                                               {GlyphSection(SectionGlyph::Notes, 104),
                                                GlyphSection(SectionGlyph::Person, 4 * Grid.rowPitch + 4),
                                                GlyphSection(SectionGlyph::Payment, 4 * Grid.rowPitch + 4)});
    // The footer starts one margin below the last section's bottom edge.
    const int footTop = s.last()->geometry().bottom() + 1 + Margin;

    auto *status = new StatusLine(panel, QStringLiteral("Pronto per archiviare una nuova scheda..."));
    panInfo = status;
    // The footer runs under the sections, beside the command column.
    const int navigatorLeft = Margin + SectionWidth - RecordNavigator::Width;
    // The navigator ends at the sections' right edge, and the status line takes the width to its
    // left, less a 12-pixel gap.
    status->setGeometry(Margin, footTop, navigatorLeft - 12 - Margin, RecordNavigator::Arrow);
    navigator_ = new RecordNavigator(panel, QPoint(navigatorLeft, footTop), status);
    // lblPosizione is the navigator's position label, not a label of its own.
    lblPosizione = navigator_->position();

    // The date and time groups of the first section, and the days of notice beside them.
    QWidget *date =
        groupArea(s[0], QStringLiteral("grpData"), QStringLiteral(" Data scadenza: "), QRect(L, 8, 330, 88));
    QWidget *time =
        groupArea(s[0], QStringLiteral("grpOra"), QStringLiteral(" Ora appuntamento: "), QRect(L + 340, 8, 170, 88));
    QWidget *notice = MakeNamed<QWidget>(s[0], QStringLiteral("panAvviso"));
    notice->setGeometry(L + 522, 22, SectionWidth - L - 530, 74);

    // Shows the open year. Apri sets it, the card keeps it through New, and saveChecks takes the
    // date's year from it.
    lblAnno = makeText(date, QStringLiteral("lblAnno"), QStringLiteral("ANNO"), QRect(236, 10, 90, 44),
                       Look::VerdanaPixels(26, true), Look::Crimson);
    // lblData and lblOra are hidden and hold the date "dd/mm/yyyy" and the time "hh:mm" composed
    // by saveChecks; the card keeps both through New.
    lblData = MakeNamed<QLabel>(panel, QStringLiteral("lblData"));
    lblOra = MakeNamed<QLabel>(panel, QStringLiteral("lblOra"));
    for (QLabel *hidden : {lblData, lblOra}) {
        hidden->setTextFormat(Qt::PlainText);
        hidden->hide();
    }
    makeText(time, QStringLiteral("lblDuePunti"), QStringLiteral(":"), QRect(73, Grid.editTop, 12, Grid.editHeight),
             Look::VerdanaPixels(18, true));
    makeText(notice, QStringLiteral("lblGiorniPrima"), QStringLiteral("giorni prima della scadenza."),
             QRect(64, Grid.editTop - 6, 160, 40), Look::TahomaPixels(13, true))
        ->setWordWrap(true);

    const Qt::Alignment centred = Qt::AlignCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    using K = EditRules::Kind;
    // The tax code is kept upper-case and trimmed.
    const EditRules taxCode{.kind = K::Code, .casing = {EditRules::Case::UpperTrim}};
    // Field positions are relative to the area each group names: the date, time and notice areas
    // in the first section, and the section frames for the others. The second number of each entry
    // is its Grid row.
    MakeFields(
        Grid,
        {
            {date,
             {
                 {&txtGiorno, "Giorno", "Giorno:", 8, 0, 66, {}, &dayItems(), centred, 1, nullptr, true},
                 {&txtMese, "Mese", "Mese:", 82, 0, 146, {}, &monthItems(), centred, 1, nullptr, true},
             }},
            {time,
             {
                 {&txtOreApp, "OreApp", "Ore:", 8, 0, 62, {}, &hourItems(), centred, 1, nullptr, true},
                 {&txtMinutiApp, "MinutiApp", "Minuti:", 88, 0, 62, {}, &minuteItems(), centred, 1, nullptr, true},
             }},
            {notice,
             {
                 {&txtAvviso, "Avviso", "Avvisa n.", 0, 0, 56, {.kind = K::Digits}, nullptr, centred},
             }},
            {s[1],
             {
                 {&txtProprietario, "Proprietario", "Proprietario:", L, 0, 300},
                 {&txtCodFisc, "CodFisc", "Codice fiscale:", L + 308, 0, 200, taxCode},
                 {&txtRecapito, "Recapito", "Telefono preferenziale:", L + 548, 0, 204},
                 {&txtNome, "Nome", "Nome animale:", L, 1, 240},
                 {&txtDataNasc, "DataNasc", "Data nascita:", L + 248, 1, 180},
                 {&txtRazza, "Razza", "Razza:", L + 436, 1, 316},
                 {&txtMantello, "Mantello", "Colore mantello:", L, 2, 300},
                 {&txtMicrochip, "Microchip", "Codice microchip:", L + 308, 2, 444},
                 {&txtSegni, "Segni", "Segni particolari:", L, 3, 440},
                 {&txtPersona, "Persona", "Persona da incontrare:", L + 448, 3, 304},
             }},
            {s[2],
             {
                 {&txtDettagli, "Dettagli", "Causale scadenza:", L, 0, 752},
                 {&txtOfficina, "Officina", "Modalità di pagamento:", L, 1, 560},
                 {&txtCosto,
                  "Costo",
                  "Importo in euro:",
                  L + 568,
                  1,
                  184,
                  {.kind = K::Amount, .exitRule = amountLeft},
                  nullptr,
                  right},
                 {&txtContatto, "Contatto", "Estremi ricevuta:", L, 2, 300},
                 {&chkDaConfermare, "DaConfermare", "Appuntamento da confermare", L + 316, 2, 236},
                 {&chkEffettuata, "Effettuata", "Pagamento effettuato", L + 568, 2, 184},
                 {&txtNote, "Note", "Note:", L, 3, 752},
             }},
        },
        &AppointmentRecordLayout());
    // Only the two check boxes get a status-line hint here.
    status->hint(chkDaConfermare,
                 QString::fromUtf8("Spunta questa casella per annotare che l'appuntamento è in attesa di conferma."));
    status->hint(chkEffettuata,
                 QString::fromUtf8("Spunta questa casella per annotare che il pagamento è stata effettuato."));

    // The check button sits just right of txtCodFisc, which spans L + 308 to L + 508 on row 0; the
    // button starts at L + 512, level with the edit's top.
    MakePictureCommands(s[1],
                        {{&btnCodFisc, "btnCodFisc", "Controlla il codice fiscale.",
                          std::bind_front(&TfrmScadenzario::btnCodFiscClick, this),
                          [](QSize size) { return CheckPicture(size); }, QRect(L + 512, Grid.editTop, 28, 28)}},
                        status);

    // Binds a member handler to this window so each command below calls it without arguments.
    const auto run = [this](void (TfrmScadenzario::*handler)()) { return std::bind_front(handler, this); };
    // The command column takes the space right of the sections. It starts one margin past them,
    // and its width, PanelWidth - SectionWidth - 3 * Margin, leaves a margin on each side.
    MakeCommandColumn(
        panel,
        QRect(Margin + SectionWidth + Margin, Margin, PanelWidth - SectionWidth - 3 * Margin, PanelHeight - 2 * Margin),
        {
            {&cmdNuovo, "cmdNuovo", "Nuovo", "Prepara la schermata per la registrazione di una nuova scheda.",
             run(&TfrmScadenzario::cmdNuovoClick)},
            {&cmdDuplica, "cmdDuplica", "Duplica",
             "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti.",
             run(&TfrmScadenzario::cmdDuplicaClick)},
            {&cmdImporta, "cmdImporta", "Importa dati", "Importa i dati dall'archivio anagrafico degli animali.",
             run(&TfrmScadenzario::cmdImportaClick)},
            {&cmdSalva, "cmdSalva", "Salva", "Salva la scheda corrente in archivio.",
             run(&TfrmScadenzario::cmdSalvaClick)},
            {&cmdTrova, "cmdTrova", "Trova", "Trova una scheda in archivio.", run(&TfrmScadenzario::cmdTrovaClick)},
            {&cmdStampa, "cmdStampa", "Stampa", "Stampa la scheda corrente.", run(&TfrmScadenzario::cmdStampaClick)},
            {&cmdEsporta, "cmdEsporta", "Esporta archivio",
             "Esporta le schede in archivio in un file di Microsoft Excel.", run(&TfrmScadenzario::cmdEsportaClick)},
            {&cmdDaConfermare, "cmdDaConfermare", "Da confermare",
             "Visualizza l'elenco degli appuntamenti in attesa di conferma.",
             run(&TfrmScadenzario::cmdDaConfermareClick)},
            {&cmdDaEffettuare, "cmdDaEffettuare", "Da effettuare",
             "Visualizza il riepilogo dei pagamenti da effettuare, sia scaduti che non.",
             run(&TfrmScadenzario::cmdDaEffettuareClick)},
            {&cmdEffettuate, "cmdEffettuate", "Effettuati", "Visualizza il riepilogo storico dei pagamenti effettuati.",
             run(&TfrmScadenzario::cmdEffettuateClick)},
            {&cmdGuida, "cmdGuida", "Guida", "Visualizza la pagina della guida sensibile al contesto.",
             run(&TfrmScadenzario::cmdGuidaClick)},
            {&cmdEsci, "cmdEsci", "Esci", "Esci da questa schermata di lavoro.", run(&TfrmScadenzario::cmdEsciClick)},
        },
        status);

    status->clearOverBackground(this);
}

void TfrmScadenzario::FormCreate()
{
    // The calendar opens on today, and the time and amount start at their new-entry defaults, the
    // same ones afterClear restores.
    calAppuntamenti->setSelectedDate(Today());
    txtOreApp->setEditText(QStringLiteral("00"));
    txtMinutiApp->setEditText(QStringLiteral("00"));
    txtCosto->setText(QStringLiteral("0,00"));

    // archiveFile reads lblFile each time, so the path written later by Apri is the one used.
    // keptByNew keeps the year, date and time labels across New, and resetOnDuplicate lists the
    // day and month. beforeSave is saveChecks, which warns and returns false at the first failing
    // check.
    card = new RecordCard(panContainer,
                          {
                              .archiveFile = [this] { return TrimText(lblFile->text()); },
                              .layout = &AppointmentRecordLayout(),
                              .keptByNew = {lblAnno, lblData, lblOra},
                              .resetOnDuplicate = {txtGiorno, txtMese},
                              .duplicateOpensArchive = true,
                              .firstField = txtGiorno,
                              .appendedMessage = QString::fromUtf8("La scheda corrente è stata salvata in archivio."),
                              .afterClear =
                                  [this] {
                                      // Restores the defaults FormCreate set, so a new entry
                                      // starts at 00:00 with an amount of 0,00.
                                      txtOreApp->setEditText(QStringLiteral("00"));
                                      txtMinutiApp->setEditText(QStringLiteral("00"));
                                      txtCosto->setText(QStringLiteral("0,00"));
                                  },
                              .afterDuplicate =
                                  [this] {
                                      // A duplicate restarts at 00:00 and loses its combo
                                      // selections, as a save does.
                                      txtOreApp->setEditText(QStringLiteral("00"));
                                      txtMinutiApp->setEditText(QStringLiteral("00"));
                                      dropComboSelections();
                                  },
                              .beforeSave = [this] { return saveChecks(); },
                          });
    navigator_->attach(this);
}

void TfrmScadenzario::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // Restoring a minimised window is not a new showing.
    if (e->spontaneous())
        return;
    // A real showing resets the title, which Apri changed to name the year, and returns to the
    // start panel.
    setWindowTitle(QStringLiteral(" Tavoren - Scadenze e Appuntamenti"));
    panContainer->hide();
    panAvvio->show();
    // Zero-padded to four digits, so the year offered by default passes the four-digit check in
    // btnApriClick.
    txtAnno->setText(QStringLiteral("%1").arg(Today().year(), 4, 10, QLatin1Char('0')));
    txtAnno->setFocus();
    // The reminder runs on every real showing, so returning to this window re-reads today's
    // archive.
    CheckReminder();
}

void TfrmScadenzario::closeEvent(QCloseEvent *e)
{
    // Closing is always accepted; the panels are reset so the hidden window holds the start panel.
    e->accept();
    panContainer->hide();
    panAvvio->show();
    // The sound is stopped only when CheckReminder has played it at least once.
    if (soundLoaded_)
        CurrentPlatform().stopSound();
    ReturnToLauncher(this);
}

// Counts the imminent entries in the archive of today's year, whatever year txtAnno holds. With at
// least one, it shows the red picture, enables OK and plays the notice sound; otherwise it shows
// the blue picture and disables OK.
void TfrmScadenzario::CheckReminder()
{
    // A failure to open or read the archive leaves the pictures and OK as they were, silently; a
    // record whose date or days of notice do not convert is skipped, never hiding the others.
    ImminentCount count;
    const QDate today = Today();
    // RunGuarded's failure handler does nothing, and the early return skips every change.
    // CountImminent creates the archive empty when it is missing, so a new year reports no
    // entries.
    if (!RunGuarded([&] { count = CountImminent(AppointmentArchivePath(ProgramFolder(), today), today); }, [] {}))
        return;
    const bool imminent = count.imminent > 0;
    imgAssenti->setVisible(!imminent);
    imgPresenti->setVisible(imminent);
    btnOK->setEnabled(imminent);
    if (imminent) {
        // soundLoaded_ records that a sound was started so closeEvent can stop it; it stays set
        // for later closings.
        CurrentPlatform().playSound(ProgramFile(NoticeSound), windowTitle());
        soundLoaded_ = true;
    }
}

// Opens the year typed in txtAnno. For example, "2024" leads to the archive "2024.sca" in the
// program folder, shown in lblAnno and in the title, followed by a cleared card.
void TfrmScadenzario::btnApriClick()
{
    // Only a year of four ASCII digits names an archive, however the text got into the box.
    const QString year = txtAnno->text();
    if (!IsFourDigitYearText(year)) {
        ShowNotice(NoticeKind::Warning,
                   QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
        txtAnno->setFocus();
        return;
    }
    // The path goes into lblFile, where the card's archiveFile picks it up on its next access.
    lblFile->setText(AppointmentArchivePath(ProgramFolder(), year));
    lblAnno->setText(year);
    setWindowTitle(QStringLiteral(" Tavoren - Scadenze e appuntamenti anno ") + year);
    panAvvio->hide();
    panContainer->show();
    // The card is emptied through New so no entry of a previously opened year stays on screen.
    ClearAppointmentCard();
}

void TfrmScadenzario::ClearAppointmentCard() { card->New(); }

// Runs before saving and after a duplicate, on the four combo boxes of date and time.
void TfrmScadenzario::dropComboSelections()
{
    for (QComboBox *box : {txtGiorno, txtMese, txtOreApp, txtMinutiApp})
        DropComboSelection(box);
}

// Validates the card in a fixed order and stops at the first failure, with a warning and focus on
// the field. On success it has also rewritten the amount and filled lblData and lblOra.
bool TfrmScadenzario::saveChecks()
{
    const auto trimmed = [](const QWidget *w) { return TrimText(ControlText(w)); };
    const QString day = trimmed(txtGiorno), hour = trimmed(txtOreApp), minutes = trimmed(txtMinutiApp);
    const QString opening = QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare ");
    // Every test is evaluated when the table is built, but only the first failing one is reported.
    // The empty tests come before the two-digit tests, so an empty day is reported as missing
    // rather than short; a day of "5" fails the second entry.
    const struct {
        bool fails;
        QWidget *field;
        const char *phrase;
    } checks[] = {
        {day.isEmpty(), txtGiorno, "il giorno della scadenza."},
        {day.size() < 2, txtGiorno, "il giorno della scadenza usando due cifre."},
        {trimmed(txtMese).isEmpty(), txtMese, "il mese della scadenza."},
        {hour.isEmpty(), txtOreApp, "l'ora dell'appuntamento."},
        {minutes.isEmpty(), txtMinutiApp, "i minuti dell'ora dell'appuntamento."},
        {hour.size() < 2, txtOreApp, "l'ora dell'appuntamento usando due cifre."},
        {minutes.size() < 2, txtMinutiApp, "i minuti dell'ora dell'appuntamento usando due cifre."},
        {trimmed(txtAvviso).isEmpty(), txtAvviso, "i giorni di preavviso."},
        {trimmed(txtProprietario).isEmpty(), txtProprietario, "il nome del proprietario dell'animale."},
        {trimmed(txtNome).isEmpty(), txtNome, "il nome dell'animale a cui la scadenza si riferisce."},
        {trimmed(txtDettagli).isEmpty(), txtDettagli, "la causale della scadenza."},
    };
    for (const auto &check : checks) {
        if (check.fails) {
            ShowNotice(NoticeKind::Warning, opening + QString::fromUtf8(check.phrase));
            check.field->setFocus();
            return false;
        }
    }

    // The amount is stored in its amount form, also when Save runs with the text as typed.
    const std::optional<QString> amount = AppointmentAmountText(txtCosto->text());
    // A text that is not a number stops the save here, before the capacity check.
    if (!amount) {
        ShowNotice(NoticeKind::Warning,
                   QString::fromUtf8("Attenzione: l'importo in euro indicato non è un numero valido.\n\r\n\r"
                                     "Per poter salvare la scheda è necessario indicare un importo valido."));
        txtCosto->setFocus();
        return false;
    }
    // The normalised text replaces what was typed, so "0,123456" becomes "0,1235". Its length is
    // then checked against the capacity of the Costo field.
    txtCosto->setText(*amount);
    const RecordLayout &layout = AppointmentRecordLayout();
    if (!NumberFitsField(txtCosto, *amount, QStringLiteral("\"Importo in euro\""),
                         layout.capacity(layout.indexOf(QStringLiteral("Costo")))))
        return false;

    // The time is composed as "hh:mm" from the trimmed hour and minutes, both already checked to
    // have at least two characters.
    lblOra->setText(hour + ":" + minutes);
    // The month combo can hold typed text. MonthNumber gives "04" for "Aprile" whatever its case
    // and spacing, and nothing for a text that is not a month name.
    const QString month = MonthNumber(txtMese->currentText());
    if (month.isEmpty()) {
        ShowNotice(NoticeKind::Warning,
                   QStringLiteral("Attenzione: selezionare il mese dal menu a cascata.\n\r\n\r"
                                  "Per poter salvare la scheda è necessario indicare una data valida."));
        txtMese->setFocus();
        return false;
    }
    // The date takes its year from lblAnno, so an entry saved here always falls in the year of its
    // archive. Day "31", month "04" and year "2024" give "31/04/2024", which the next check
    // rejects.
    lblData->setText(day + "/" + month + "/" + TrimText(lblAnno->text()));
    if (!IsValidDateText(lblData->text())) {
        ShowPlainBox(QStringLiteral("Attenzione: la data ") + TrimText(lblData->text()) +
                     QStringLiteral(" non esiste.") + QStringLiteral("\n\r\n\r") +
                     QStringLiteral("Per poter salvare la scheda è necessario indicare una data valida."));
        txtGiorno->setFocus();
        return false;
    }
    return true;
}

void TfrmScadenzario::cmdSalvaClick()
{
    // Combo selections are dropped first, and an empty amount becomes "0,00" so Save starts from
    // the stored form. card->Save then reaches saveChecks through beforeSave.
    dropComboSelections();
    if (TrimText(txtCosto->text()).isEmpty())
        txtCosto->setText(QStringLiteral("0,00"));
    card->Save();
}

void TfrmScadenzario::cmdNuovoClick() { ClearAppointmentCard(); }
void TfrmScadenzario::cmdDuplicaClick() { card->Duplicate(); }
void TfrmScadenzario::cmdPrimoClick() { card->First(); }
void TfrmScadenzario::cmdIndietroClick() { card->Previous(); }
void TfrmScadenzario::cmdAvantiClick() { card->Next(); }
void TfrmScadenzario::cmdUltimoClick() { card->Last(); }

// The tag must match the one registered in RegisterTargets for the import to find this window and
// its fields.
void TfrmScadenzario::cmdImportaClick() { OpenAnimalSearch(this, QStringLiteral("scadenzario")); }

void TfrmScadenzario::cmdStampaClick() { PrintAppointmentCard(*this); }

void TfrmScadenzario::cmdGuidaClick()
{
    // The paragraphs are joined with blank lines, as the views do with theirs.
    ShowHelp(this, AppointmentHelpTitle(), AppointmentHelpParagraphs().join(QStringLiteral("\r\n\r\n")));
}

void TfrmScadenzario::cmdEsciClick() { close(); }

// The check receives the tax code as currently typed, not as last saved.
void TfrmScadenzario::btnCodFiscClick() { OpenTaxCodeCheck(this, txtCodFisc->text()); }

void TfrmScadenzario::cmdTrovaClick() { OpenAppointmentSearch(this, AppointmentCardTag); }
// Each of these windows opens modally over this one.
void TfrmScadenzario::cmdEsportaClick() { OpenModal<TfrmExpScadenzario>(this); }
void TfrmScadenzario::cmdDaConfermareClick() { OpenModal<TfrmDaConfermare>(this); }
void TfrmScadenzario::cmdDaEffettuareClick() { OpenModal<TfrmConfermati>(this); }
void TfrmScadenzario::cmdEffettuateClick() { OpenModal<TfrmNonConfermati>(this); }

// The views read the calendar's date and the current year themselves.
void TfrmScadenzario::btnOKClick() { OpenModal<TfrmExpImminenti>(this); }
void TfrmScadenzario::btnGiornoClick() { OpenModal<TfrmExpGiornaliere>(this); }
void TfrmScadenzario::btnMeseClick() { OpenModal<TfrmExpMensili>(this); }
