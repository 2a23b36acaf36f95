/*
 * Defines the appointment archive's fixed record layout, its per-year file naming and the month
 * name table. It also reads an appointment's due date and notice days to decide whether the
 * appointment is imminent. ReadAppointmentNotice parses the date straight from the record bytes
 * when they have the saved "dd/mm/yyyy" form, and otherwise falls back to ParseDateText.
 * CountImminent scans an archive with it and tallies all records, the unreadable ones and the
 * imminent ones.
 */
#include "appointments/AppointmentRecord.h"

#include "common/ArchiveSearch.h"
#include "common/Dates.h"
#include "common/NumberText.h"
#include "common/Text.h"

#include <QDir>

#include <algorithm>
#include <utility>

const RecordLayout &AppointmentRecordLayout()
{
    // The field order and widths fix where each of the 25 fields lies in a record's bytes.
    // Reordering or resizing them would misread archives already written.
    static const RecordLayout layout{
        {"Giorno", 2},     {"Mese", 10},     {"Anno", 4},      {"Data", 10},         {"OreApp", 2},
        {"MinutiApp", 2},  {"Ora", 5},       {"Avviso", 3},    {"Proprietario", 50}, {"CodFisc", 16},
        {"Recapito", 50},  {"Nome", 50},     {"DataNasc", 50}, {"Razza", 50},        {"Mantello", 50},
        {"Microchip", 50}, {"Segni", 250},   {"Persona", 50},  {"Dettagli", 250},    {"Officina", 150},
        {"Costo", 15},     {"Contatto", 50}, {"Note", 250},    {"DaConfermare", 2},  {"Effettuata", 2},
    };
    return layout;
}

QString AppointmentArchiveName(const QString &year)
{
    // Only a four-digit year gives a name, for example "2024" plus the extension. Anything else
    // gives an empty name.
    return IsFourDigitYearText(year) ? year + AppointmentArchiveExtension : QString();
}

QString AppointmentArchivePath(const QString &folder, const QString &year)
{
    const QString name = AppointmentArchiveName(year);
    // An empty name gives an empty path, never the bare folder.
    return name.isEmpty() ? QString() : QDir(folder).filePath(name);
}

QString AppointmentArchivePath(const QString &folder, const QDate &date)
{
    // The year is zero-padded to four digits, so year 987 becomes "0987" before the check.
    return AppointmentArchivePath(folder, QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0')));
}

const std::array<MonthName, 12> &MonthNames()
{
    static const std::array<MonthName, 12> names{{
        {"Gennaio", "gennaio", "01"},
        {"Febbraio", "febbraio", "02"},
        {"Marzo", "marzo", "03"},
        {"Aprile", "aprile", "04"},
        {"Maggio", "maggio", "05"},
        {"Giugno", "giugno", "06"},
        {"Luglio", "luglio", "07"},
        {"Agosto", "agosto", "08"},
        {"Settembre", "settembre", "09"},
        {"Ottobre", "ottobre", "10"},
        {"Novembre", "novembre", "11"},
        {"Dicembre", "dicembre", "12"},
    }};
    return names;
}

QString MonthNumber(const QString &monthText)
{
    // Matching is on the trimmed, lower-cased text: " Marzo " gives "03", and an unknown month
    // gives empty.
    const QString lower = LowerText(TrimText(monthText));
    for (const MonthName &m : MonthNames())
        if (lower == QLatin1String(m.lower))
            return QString::fromLatin1(m.number);
    return {};
}

namespace {

struct NoticeFields {
    int data;
    int avviso;
};

const NoticeFields &noticeFields()
{
    // The two field indices are looked up once, on first use, and then shared by every record
    // read.
    static const NoticeFields f{AppointmentRecordLayout().indexOf("Data"), AppointmentRecordLayout().indexOf("Avviso")};
    return f;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
int digitsValue(QByteArrayView b, qsizetype from, qsizetype count)
{
    int n = 0;
    // The caller has already checked that every byte in the range is a digit.
    for (qsizetype i = from; i < from + count; ++i)
        n = n * 10 + (b[i] - '0');
    return n;
}

// The date as Save writes it, "dd/mm/yyyy", read straight from the bytes: the reminder reads every
// record of the year at each showing. Empty when the bytes have another form.
std::optional<std::optional<QDate>> savedFormDate(QByteArrayView b)
{
    // The outer empty means the bytes are not in the saved form, and the caller then tries
    // ParseDateText. An inner empty means the form is right but the date does not exist, such as
    // "31/02/2024" or year 0000.
    if (b.size() != 10 || b[2] != '/' || b[5] != '/')
        return std::nullopt;
    for (qsizetype i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (!isDigit(b[i]))
            return std::nullopt;
    const int day = digitsValue(b, 0, 2), month = digitsValue(b, 3, 2), year = digitsValue(b, 6, 4);
    if (year < 1 || !QDate::isValid(year, month, day))
        return std::optional<QDate>();
    return std::optional<QDate>(QDate(year, month, day));
}

} // namespace

std::optional<AppointmentNotice> ReadAppointmentNotice(const Record &appointment)
{
    const NoticeFields &f = noticeFields();
    const RecordLayout &layout = appointment.layout();
    const char *bytes = appointment.bytes().constData();

    std::optional<QDate> date;
    // An inner empty date is kept as it is, with no fallback parse, so "31/02/2024" makes the
    // record unreadable.
    if (const auto saved = savedFormDate(TrimmedFieldBytes(bytes + layout.offset(f.data), layout.capacity(f.data)))) {
        date = *saved;
    } else {
        const QString data = appointment.text(f.data);
        // The year must be written in full: a short or missing year would depend on today.
        if (TrimText(data.section(u'/', 2, 2)).size() != 4)
            return std::nullopt;
        date = ParseDateText(data, 2000);
    }
    if (!date)
        return std::nullopt;

    // The days before: a whole number, an optional sign then digits, read straight from the bytes.
    const std::optional<WholeNumberText> days =
        ReadWholeNumber(TrimmedFieldBytes(bytes + layout.offset(f.avviso), layout.capacity(f.avviso)));
    // The record is rejected when the notice days are unreadable, carry no value, or do not fit in
    // an int.
    if (!days || !days->value || !std::in_range<int>(*days->value))
        return std::nullopt;
    return AppointmentNotice{*date, int(*days->value)};
}

bool IsImminent(const AppointmentNotice &notice, const QDate &today)
{
    // The window includes both ends: a date of 10 March with 3 days before is imminent from 7 to
    // 10 March. A negative count puts the start after the date, so the record is never imminent.
    return notice.date.addDays(-qint64(notice.daysBefore)) <= today && today <= notice.date;
}

bool IsImminent(const Record &appointment, const QDate &today)
{
    const std::optional<AppointmentNotice> notice = ReadAppointmentNotice(appointment);
    return notice && IsImminent(*notice, today);
}

ImminentCount CountImminent(const QString &archive, const QDate &today)
{
    ImminentCount count;
    // Every record whose notice cannot be read counts as damaged, including one with blank notice
    // days.
    ScanArchive(archive, AppointmentRecordLayout(), [&](const Record &r, int) {
        ++count.records;
        const std::optional<AppointmentNotice> notice = ReadAppointmentNotice(r);
        if (!notice)
            ++count.damaged;
        else if (IsImminent(*notice, today))
            ++count.imminent;
    });
    return count;
}

std::optional<QString> AppointmentAmountText(const QString &text) { return AmountFormText(text, Decimal::Places); }
