// The appointment views (imminent, day, month) and the year's export: which entries each shows,
// their chronological order, and the exported files' bytes.
#include "appointments/AppointmentViews.h"
#include "appointments/ExpGiornaliere.h"
#include "appointments/ExpImminenti.h"
#include "appointments/ExpMensili.h"
#include "appointments/ExpScadenzario.h"
#include "tests/appointments/AppointmentFixture.h"
#include "tests/support/ExcelFiles.h"
#include "tests/support/ExportCase.h"
#include "tests/support/ExportGrid.h"
#include "tests/support/SharedMessages.h"
#include "tests/support/Worksheets.h"
#include "common/ui/Widgets.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QTableView>
#include <QTest>
#include <iterator>
#include <map>
#include <span>

namespace {

// The grid's columns after "N.", with the fields they show and their header cells in the file; the
// year's export has all but the last, the computed code.
const ExportedColumn Columns[] = {
    {"colData", "Data", "Data scadenza", 150, true, "Data scadenza", 150},
    {"colOraApp", "Ora", "Ora appuntamento", 150, true, "Ora appuntamento", 150},
    {"colProprietario", "Proprietario", "Proprietario", 250, true, "Proprietario", 250},
    {"colCodFisc", "CodFisc", "Codice fiscale", 180, true, "Codice fiscale", 200},
    {"colRecapito", "Recapito", "Telefono preferenziale", 250, true, "Telefono preferenziale", 250},
    {"colNome", "Nome", "Nome animale", 250, true, "Nome animale", 250},
    {"colDataNasc", "DataNasc", "Data nascita", 180, true, "Data nascita", 200},
    {"colRazza", "Razza", "Razza", 250, true, "Razza", 250},
    {"colMantello", "Mantello", "Colore mantello", 250, true, "Colore mantello", 250},
    {"colMicrochip", "Microchip", "Codice microchip", 200, true, "Codice microchip", 250},
    {"colSegni", "Segni", "Segni particolari", 250, true, "Segni particolari", 300},
    {"colPersona", "Persona", "Persona da incontrare", 250, true, "Persona da incontrare", 250},
    {"colDettagli", "Dettagli", "Causale scadenza", 300, true, "Causale scadenza", 300},
    {"colOfficina", "Officina", "Modalit\xc3\xa0 di pagamento", 300, false, "Modalit\xc3\xa0 di pagamento", 300},
    {"colCosto", "Costo", "Importo in euro", 180, false, "Importo in euro", 200},
    {"colContatto", "Contatto", "Estremi ricevuta", 250, false, "Estremi ricevuta", 250},
    {"colDaConfermare", "DaConfermare", "Appuntamento da confermare", 200, false, "Appuntamento da confermare", 250},
    {"colEffettuata", "Effettuata", "Pagamento effettuato", 200, false, "Pagamento effettuato", 250},
    {"colNote", "Note", "Note", 300, true, "Note", 300},
    {"colCodice", nullptr, "Codice univoco", 150, false, "Codice univoco", 150},
};
// The grid shows all 20 entries of Columns, so ViewColumns is 20. YearColumns is 19 and drops only
// colCodice, because that entry is the last in the array.
constexpr int ViewColumns = int(std::size(Columns));
constexpr int YearColumns = ViewColumns - 1;

// The header cells come from the first `columns` entries only. So headerRow(YearColumns) leaves
// out the code header, just as the year's grid does.
QByteArray headerRow(int columns) { return ExcelHeaderRow(std::span<const ExportedColumn>(Columns, size_t(columns))); }

// The cells of an entry in the file over the first `columns` columns: the cell given in `own` for
// each column named there, the entry's field for the others.
QByteArrayList exportedCells(const Record &r, const std::map<QByteArray, QByteArray> &own = {},
                             int columns = YearColumns)
{
    // Each field is read as Latin-1 bytes. colCodice has no field, so it yields an empty cell
    // unless `own` supplies one, which is why the view tests pass the expected code explicitly.
    return RowCells(std::span<const ExportedColumn>(Columns, size_t(columns)), own,
                    [&r](const ExportedColumn &c) { return c.field ? r.text(c.field).toLatin1() : QByteArray(); });
}

// The "N." and the time of every row.
QStringList numbersAndTimes(const ExcelExportWindow &w)
{
    // Grid column 0 is "N." and colData is column 1, so column 2 is the time. A row reads, for
    // example, "2 09:15".
    QStringList rows;
    for (int r = 0; r < w.rowCount(); ++r)
        rows << w.cell(r, 0) + ' ' + w.cell(r, 2);
    return rows;
}

// The fixture supplies `card`, the parent of every window, and `sp`, which records messages, file
// paths, today's date and modal hooks for all tests below.
class AppointmentViews : public AppointmentWindows {
protected:
    // Every window is parented to the card and must become active before checks run. EXPECT_TRUE
    // lets the test go on if it does not. The unique_ptr destroys the window at the end of the
    // caller's scope.
    template <typename Window>
    std::unique_ptr<Window> open()
    {
        auto window = std::make_unique<Window>(card.get());
        window->show();
        EXPECT_TRUE(WaitActive(window.get()));
        return window;
    }
    // The file name comes from the window's own definition, so each view writes and compares its
    // own file.
    QByteArray exportNow(ExcelExportWindow &window) { return ExportNow(sp, window, window.definition().fileName); }
};

} // namespace

// The four windows share one layout and differ only in caption, file, sheet name and column count.
// The year's export leaves out the computed code column.
TEST_F(AppointmentViews, FourGridsWithTheirColumnsFilesAndSheets)
{
    const struct {
        std::function<ExcelExportWindow *(QWidget *)> make;
        const char *caption;
        const char *file;
        const char *sheet;
        int columns;
    } windows[] = {
        {[](QWidget *c) -> ExcelExportWindow * { return new TfrmExpImminenti(c); }, " Scadenze imminenti",
         "Scadenze_Imminenti.xls", "Scadenze imminenti", ViewColumns},
        {[](QWidget *c) -> ExcelExportWindow * { return new TfrmExpGiornaliere(c); }, " Scadenze del giorno",
         "Scadenze_Giornaliere.xls", "Scadenze del giorno", ViewColumns},
        {[](QWidget *c) -> ExcelExportWindow * { return new TfrmExpMensili(c); }, " Scadenze del mese",
         "Scadenze_Mensili.xls", "Scadenze del mese", ViewColumns},
        {[](QWidget *c) -> ExcelExportWindow * { return new TfrmExpScadenzario(c); },
         " Esporta archivio Scadenzario pagamenti", "Scadenze_e_Appuntamenti.xls", "Scadenze e appuntamenti",
         YearColumns},
    };
    for (const auto &w : windows) {
        SCOPED_TRACE(w.caption);
        // Each window is owned only for one iteration, so it is destroyed before the next one is
        // built on the same card.
        const std::unique_ptr<ExcelExportWindow> window(w.make(card.get()));
        window->show();
        EXPECT_EQ(window->windowTitle(), w.caption);
        EXPECT_EQ(window->size(), QSize(862, 560));
        EXPECT_EQ(window->panInfo->text(), "Esportazione archivio in Microsoft Excel.");
        EXPECT_EQ(window->grdRecords->model()->headerData(0, Qt::Horizontal).toString(), "N.");
        ExpectGridColumns(*window, Columns, w.columns);
        // An empty archive keeps the ten empty design rows, and so does the file.
        EXPECT_EQ(window->rowCount(), 10);
        // The expected file holds `w.columns` empty body rows matching the ten design rows, with
        // no code column for the year's export.
        ExpectSameWorksheet(exportNow(*window),
                            ExcelPrologue(w.sheet) + headerRow(w.columns) + EmptyExportRows(w.columns) + ExcelEpilogue);
        sp.clear();
    }
}

// "N." follows the order of the saved file, while rows follow time. The afternoon entry is saved
// first, so it is 1 but shown second: "2 09:15" then "1 16:30". The code is month, day, hour and
// minute, as in 05120915.
TEST_F(AppointmentViews, TheDayViewListsItsDayInTimeOrderAndExportsIt)
{
    // Saved 16:30 first, then 09:15; other days and months around them.
    Record afternoon = entry("12/05/2026", "16:30", "Visita", {{"Proprietario", "Rossi & figli"}, {"Costo", "30,00"}});
    afternoon.setText("Effettuata", Si);
    const Record morning = entry("12/05/2026", "09:15", "Vaccino", {{"Nome", "Fido"}, {"Note", "  a digiuno  "}});
    writeYear({entry("11/05/2026", "08:00", "Ieri"), afternoon, entry("12/06/2026", "09:00", "Un mese dopo"), morning,
               entry("02/12/2026", "09:00", "Dicembre")});
    card->calAppuntamenti->setSelectedDate(QDate(2026, 5, 12));

    const auto view = open<TfrmExpGiornaliere>();
    EXPECT_EQ(numbersAndTimes(*view), (QStringList{"2 09:15", "1 16:30"}));
    EXPECT_EQ(view->cell(0, view->columnIndex("colCodice")), "05120915");
    EXPECT_EQ(view->cell(1, view->columnIndex("colCodice")), "05121630");
    // Note text is shown with its surrounding spaces trimmed.
    EXPECT_EQ(view->cell(0, view->columnIndex("colNote")), "a digiuno");

    // In the file the "&" of the owner is escaped as "&amp;". The two `own` maps give the exact
    // bytes expected where the file differs from the field's text.
    const QByteArrayList first = exportedCells(morning, {{"colCodice", "05120915"}}, ViewColumns);
    const QByteArrayList second = exportedCells(
        afternoon, {{"colProprietario", "Rossi &amp; figli"}, {"colEffettuata", "S\xec"}, {"colCodice", "05121630"}},
        ViewColumns);
    ExpectSameWorksheet(exportNow(*view), ExcelPrologue("Scadenze del giorno") + headerRow(ViewColumns) +
                                              ExcelBodyRow(first) + ExcelBodyRow(second) + ExcelEpilogue);
    EXPECT_EQ(sp.callsOf("question").size(), 2u);

    // The 1st of a month lists only its own date; a day of a year never opened creates its
    // archive, empty, and keeps the design rows.
    card->calAppuntamenti->setSelectedDate(QDate(2026, 12, 1));
    // The archive holds a December entry dated the 2nd. The 1st still shows zero rows, not the ten
    // design rows, which are kept only when the archive is empty.
    const auto none = open<TfrmExpGiornaliere>();
    EXPECT_EQ(none->rowCount(), 0) << "entries exist, none of that day";
    ExpectSameWorksheet(exportNow(*none),
                        ExcelPrologue("Scadenze del giorno") + headerRow(ViewColumns) + ExcelEpilogue);
    // Opening a year with no archive creates an empty 2031.sca, and the grid then shows the ten
    // design rows.
    card->calAppuntamenti->setSelectedDate(QDate(2031, 2, 3));
    EXPECT_EQ(open<TfrmExpGiornaliere>()->rowCount(), 10);
    EXPECT_TRUE(QFile::exists(sp.file("2031.sca")));
    EXPECT_EQ(readBytes(sp.file("2031.sca")), QByteArray());
}

// An entry with a notice of N days is listed from N days before its date up to its date. The
// 21-day notice on 20 March starts on 27 February, since 2026 is not a leap year. The 5-day notice
// starts on 10 March, and the 0-day notice shows only on 12 March. "N." counts the listed entries
// in file order, skipping damaged ones.
TEST_F(AppointmentViews, TheImminentViewFollowsEachEntrysNoticeAndSkipsDamagedOnes)
{
    // Entries of today's year, read whatever today is; damaged dates and notices among them.
    const Record march15 = entry("15/03/2026", "10:00", "Cinque giorni", {{"Avviso", "5"}});
    const Record march12 = entry("12/03/2026", "08:30", "Senza preavviso", {{"Avviso", "0"}});
    const Record march20 = entry("20/03/2026", "11:00", "Tre settimane", {{"Avviso", "21"}});
    writeYear({march15, entry("31/02/2026", "09:00", "Data inesistente", {{"Avviso", "400"}}),
               entry("10/03/2026", "09:00", "Preavviso illeggibile", {{"Avviso", "x"}}), march12,
               entry("", "09:00", "Senza data", {{"Avviso", "9"}}), march20});
    const struct {
        QDate today;
        QStringList rows; // "N." and time, in time order
    } cases[] = {
        {QDate(2026, 2, 26), {}},
        {QDate(2026, 2, 27), {"1 11:00"}},
        {QDate(2026, 3, 9), {"1 11:00"}},
        {QDate(2026, 3, 10), {"1 10:00", "2 11:00"}},
        {QDate(2026, 3, 12), {"2 08:30", "1 10:00", "3 11:00"}},
        {QDate(2026, 3, 15), {"1 10:00", "2 11:00"}},
        {QDate(2026, 3, 16), {"1 11:00"}},
        {QDate(2026, 3, 21), {}},
    };
    // Each case changes only today's date. The archive is reread on each open, and on 21 March
    // every entry has passed.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        sp.todayValue = c.today;
        EXPECT_EQ(numbersAndTimes(*open<TfrmExpImminenti>()), c.rows);
    }
    // Damaged dates, unreadable notices and an empty date are skipped without any message.
    EXPECT_TRUE(sp.messages().isEmpty());

    // The archive of another year is never read: in 2027 the view reads 2027.sca.
    sp.todayValue = QDate(2027, 3, 12);
    EXPECT_EQ(open<TfrmExpImminenti>()->rowCount(), 10);
    EXPECT_TRUE(QFile::exists(sp.file("2027.sca")));
}

// The month is matched on the record's month text regardless of letter case and surrounding
// spaces. A March date whose year text is 2025 is left out. The listed rows are late=1, lower=2
// and upper=3 in file order, then sorted by day and time.
TEST_F(AppointmentViews, TheMonthViewListsItsMonthOfItsYear)
{
    const Record late = entry("31/03/2026", "18:00", "Fine mese");
    Record lower = entry("02/03/2026", "09:00", "Minuscolo");
    lower.setText("Mese", "marzo");
    Record upper = entry("02/03/2026", "08:00", "Maiuscolo");
    upper.setText("Mese", "  MARZO ");
    Record otherYear = entry("05/03/2026", "09:00", "Anno diverso");
    otherYear.setText("Anno", "2025");
    writeYear({late, entry("01/04/2026", "09:00", "Aprile"), lower, otherYear, upper,
               entry("28/02/2026", "09:00", "Febbraio")});
    card->calAppuntamenti->setSelectedDate(QDate(2026, 3, 17));
    EXPECT_EQ(numbersAndTimes(*open<TfrmExpMensili>()), (QStringList{"3 08:00", "2 09:00", "1 18:00"}));
    card->calAppuntamenti->setSelectedDate(QDate(2026, 1, 17));
    // January has no entries, but the archive is not empty, so no design rows appear.
    EXPECT_EQ(open<TfrmExpMensili>()->rowCount(), 0);
}

// The sort compares the reason without regard to case, so "beta" lands before "Due". "N." and the
// date travel with their rows, showing that whole rows move.
TEST_F(AppointmentViews, TheSortMovesWholeRowsAndIgnoresLetterCase)
{
    writeYear({entry("01/01/2026", "09:00", "Uno"), entry("02/01/2026", "09:00", "Due"),
               entry("03/01/2026", "09:00", "Tre"), entry("04/01/2026", "09:00", "Quattro")});
    const auto grid = open<TfrmExpScadenzario>();
    const int reason = grid->columnIndex("colDettagli");
    TypeIntoCell(*grid, 0, reason, "beta");
    TypeIntoCell(*grid, 3, reason, "Alfa");
    grid->SortGridByColumn(reason);
    QStringList rows;
    for (int r = 0; r < grid->rowCount(); ++r)
        rows << grid->cell(r, 0) + ' ' + grid->cell(r, 1) + ' ' + grid->cell(r, reason);
    EXPECT_EQ(rows, (QStringList{"4 04/01/2026 Alfa", "1 01/01/2026 beta", "2 02/01/2026 Due", "3 03/01/2026 Tre"}));

    // The key orders month, day, hour and minute.
    EXPECT_EQ(AppointmentSortKey(entry("09/03/2026", "14:05", "x")), "03091405");
    EXPECT_LT(AppointmentSortKey(entry("31/01/2026", "23:59", "x")),
              AppointmentSortKey(entry("01/02/2026", "00:00", "x")));
}

// The year's export keeps file order rather than time order: the 08:00 entry saved third stays
// last. The "<" and ">" in the note are escaped in the file.
TEST_F(AppointmentViews, TheYearsExportWritesEveryRecordInFileOrder)
{
    Record full = fullEntry("1");
    full.setText("DaConfermare", Si);
    full.setText("Note", QString::fromUtf8("Prezzo in \xe2\x82\xac <scontato>"));
    const Record second = entry("12/05/2026", "09:15", "Vaccino");
    const Record third = entry("01/01/2026", "08:00", "Primo dell'anno");
    writeYear({full, second, third});
    const auto grid = open<TfrmExpScadenzario>();
    EXPECT_EQ(numbersAndTimes(*grid), (QStringList{"1 " + full.text("Ora"), "2 09:15", "3 08:00"}));

    const QByteArrayList cells =
        exportedCells(full, {{"colDaConfermare", "S\xec"}, {"colNote", "Prezzo in \x80 &lt;scontato&gt;"}});
    ExpectSameWorksheet(exportNow(*grid), ExcelPrologue("Scadenze e appuntamenti") + headerRow(YearColumns) +
                                              ExcelBodyRow(cells) + ExcelBodyRow(exportedCells(second)) +
                                              ExcelBodyRow(exportedCells(third)) + ExcelEpilogue);

    // A folder in place of the archive: the archive message, and no file is written.
    sp.clear();
    QFile::remove(sp.file("Scadenze_e_Appuntamenti.xls"));
    QFile::remove(sp.file("2026.sca"));
    // A folder named like the archive makes the archive unreadable. Opening the view must report
    // exactly the archive access message.
    ASSERT_TRUE(QDir(sp.folder()).mkdir("2026.sca"));
    const auto failing = open<TfrmExpScadenzario>();
    EXPECT_EQ(sp.messages(), QStringList{SharedMessage::ArchiveAccess});
    exportNow(*failing);
    EXPECT_FALSE(QFile::exists(sp.file("Scadenze_e_Appuntamenti.xls")));
}

// The entries are written after the card exists, so the card is shown again before the OK command
// is checked.
TEST_F(AppointmentViews, TheCardsCommandsOpenTheViewsOnTheCalendarsDate)
{
    // An entry of today (10/12/2026) makes the start panel's OK command available.
    writeYear({entry("10/12/2026", "10:00", "Oggi"), entry("03/12/2026", "09:00", "Inizio mese")});
    card->hide();
    card->show();
    ASSERT_TRUE(card->btnOK->isEnabled());
    card->calAppuntamenti->setSelectedDate(QDate(2026, 12, 3));

    // On 3 December, OK lists only today's entry and the day view only the 3rd's entry. The month
    // view lists both, numbered in file order and sorted by day: "2 09:00" before "1 10:00".
    const struct {
        QWidget *command;
        const char *window;
        QStringList rows;
    } commands[] = {
        {card->btnOK, "TfrmExpImminenti", {"1 10:00"}},
        {card->btnGiorno, "TfrmExpGiornaliere", {"1 09:00"}},
        {card->btnMese, "TfrmExpMensili", {"2 09:00", "1 10:00"}},
    };
    for (const auto &c : commands) {
        SCOPED_TRACE(c.window);
        bool opened = false;
        // The views open modally, so the checks run inside this hook while the window is up.
        // `opened` proves the hook ran. An ASSERT here leaves only the lambda.
        sp.onModal = [&](QWidget *w) {
            opened = true;
            auto *view = qobject_cast<ExcelExportWindow *>(w);
            ASSERT_NE(view, nullptr);
            EXPECT_STREQ(view->metaObject()->className(), c.window);
            EXPECT_EQ(view->parentWidget(), card.get());
            EXPECT_EQ(numbersAndTimes(*view), c.rows);
        };
        QTest::mouseClick(c.command, Qt::LeftButton);
        EXPECT_TRUE(opened);
    }

    // The year's export from the record panel, on the year open there.
    card->txtAnno->setText("2026");
    QTest::mouseClick(card->btnApri, Qt::LeftButton);
    bool opened = false;
    sp.onModal = [&](QWidget *w) {
        opened = true;
        auto *view = qobject_cast<TfrmExpScadenzario *>(w);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(numbersAndTimes(*view), (QStringList{"1 10:00", "2 09:00"}));
    };
    QTest::mouseClick(card->cmdEsporta, Qt::LeftButton);
    EXPECT_TRUE(opened);
}
