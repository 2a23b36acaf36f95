#pragma once
#include "common/CardNew.h"
#include "common/Errors.h"
#include "common/Platform.h"
#include "common/Record.h"
#include "common/ui/StoredTexts.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QLabel;
class QWidget;
class Archive;
class ArchiveNumbers;
class IniFile;

// A field Save refuses to leave empty, and the end of its warning
// "Attenzione: per salvare la scheda è necessario indicare " + phrase.
struct RequiredField {
    QWidget *field = nullptr;
    QString phrase;
};

// The notice in which each command shows the archive message when it fails.
struct CardFailureNotices {
    NoticeKind newCard = NoticeKind::Error;
    NoticeKind duplicate = NoticeKind::Error;
    NoticeKind save = NoticeKind::Error;
    NoticeKind first = NoticeKind::Error;
    NoticeKind previous = NoticeKind::Error;
    NoticeKind next = NoticeKind::Error;
    NoticeKind last = NoticeKind::Error;
};

// How New numbers a document: the start number "Inizio" of a settings section plus the records
// already in the archive (`NextDocumentNumber`). A start that is not a whole number, or is too
// large, is reported naming the settings value and the cause. Save keeps the numbers unique
// (ArchiveNumbers): under the archive's exclusive lock, a new record, or a record written over that
// it gives another number, with a number (not empty) that another record already carries, compared
// through NumberKey ("0250" when 250 is; "2/2026" when 2 is, in an archive of the year 2026), is
// refused with a warning naming it, nothing is written and the focus goes to `target`; a number
// the record already carried is always accepted. The card keeps the archive's numbers between commands, brought up to
// date where New or Duplicate open the archive, so that Save reads only what changed since.
struct DocumentNumbering {
    QString section{};         // section of "Tavoren.ini" holding "Inizio"
    QWidget *target = nullptr; // the control that receives the number
    // The number's text, given the settings file New read the start from; none: the number in decimal.
    std::function<QString(qint64, const IniFile &)> text{};
    // The year of the archive when a command runs, where its numbers may carry it after a "/"
    // (NumberKey); none, or a function that gives none: the numbers carry no year.
    std::function<std::optional<int>()> year{};
};

// What a card says of itself; the mechanics are the same in every card. Every member has a
// default, so a card names only what it needs, in this order.
//
// The order in which the commands run the hooks:
// - New: (with numbering: read "Inizio", count the archive) `clear`: every control emptied but
//   `keptByNew`, lblPosizione emptied, afterClear; (with numbering: the number into its target,
//   or the notice of a start that is not a number, which ends New here) afterNew; focus
//   `firstField`.
// - Duplicate: (refused on a card not yet saved) empty `resetOnDuplicate` and lblPosizione, open
//   the archive where `duplicateOpensArchive`, focus `firstField`, afterDuplicate, the notice.
// - Save: the `required` fields in order, the texts' capacity (`reveal`), beforeSave; then, guarded,
//   beforeWrite, the record written over its number or appended (a number taken ends Save here;
//   a New told as failed is found again by the card's next Save: CardNew); then, the record
//   stored, lblPosizione, afterSave(number), the notice.
// - First, Previous, Next, Last and `showRecord` (hand-backs): the fields into their controls,
//   lblPosizione, showOwn(record), afterShow(number).
// There is no Delete: a card that deletes records does it itself. A failure inside a guarded step
// stops the command there with the card's notice (`failures`): the archive access message, or for a
// change counter that could not be replaced, the message naming that file.
struct RecordCardSetup {
    std::function<QString()> archiveFile{};       // names the archive when a command runs (a name or a path)
    const RecordLayout *layout = nullptr;         // lives as long as the card
    QList<RequiredField> required{};              // checked in this order by Save
    QList<std::pair<QString, QString>> renamed{}; // (field, control) where the control is not prefix + field
    QList<QWidget *> keptByNew{};                 // bound controls New leaves as they are
    std::optional<DocumentNumbering> numbering{};
    QList<QWidget *> resetOnDuplicate{}; // emptied by Duplicate
    bool duplicateOpensArchive = false;  // Duplicate opens (and so creates) the archive
    QWidget *firstField = nullptr;       // focused by New and Duplicate
    RevealField reveal{};                // shows the page or section of a field Save names
    QString appendedMessage = QString::fromUtf8("La scheda corrente è stata inserita in archivio.");
    CardFailureNotices failures{};
    std::function<void()> afterClear{};            // the card's own part of clearing (a page, presets)
    std::function<void()> afterNew{};              // after New has cleared (and numbered) the card
    std::function<void()> afterDuplicate{};        // after Duplicate has detached the card, before its notice
    std::function<void(int)> afterShow{};          // after a record has been put on the card
    std::function<bool()> beforeSave{};            // own checks after the required fields; false stops
    std::function<void()> beforeWrite{};           // inside Save's guard, before the archive opens; may throw
    std::function<void(int)> afterSave{};          // after the record has been written
    std::function<void(const Record &)> showOwn{}; // reads a record just put on the card, before afterShow
};

// A start number that is a whole number too large (either way) for the numbering.
class StartNumberTooLarge : public ConversionError {
public:
    using ConversionError::ConversionError;
};

// The start number read from the settings ("" counts as 1) plus the records in the archive.
// Throws ConversionError when the start is not a whole number, StartNumberTooLarge when it lies
// outside the range of a 32-bit integer.
qint64 NextDocumentNumber(const QString &start, int recordCount);

// The mechanics every record card shares: one record of one archive on screen in named controls
// (field F lives in exactly one of txtF, chkF, radF, lblF, memF), the record number in
// lblPosizione, and the commands New, Duplicate, Save, First, Previous, Next and Last with their
// notices. A wiring fault (a field without a control, a field with two, a control that holds no
// value, no lblPosizione) fails the card's construction, reported by FailOnWiringFault naming it.
class RecordCard : public QObject {
    Q_OBJECT
public:
    RecordCard(QWidget *window, RecordCardSetup setup);
    ~RecordCard() override;

    // --- commands ---
    void New();
    void Duplicate();
    void Save();
    void First();
    void Previous();
    void Next();
    void Last();

    // --- record and controls ---
    // Empties every bound control but those New keeps, and lblPosizione; then afterClear.
    void clear();
    void showRecord(const Record &record, int number);
    Record takeRecord() const;

    const RecordLayout &layout() const { return *setup_.layout; }
    QLabel *position() const { return position_; }
    QWidget *control(int field) const { return controls_[size_t(field)]; }
    // The field a control holds, or -1 when it holds none.
    int fieldOf(const QWidget *control) const;

private:
    QString archivePath() const { return setup_.archiveFile(); }
    // Opens the archive for a record about to be made (New, Duplicate) and, with numbering, brings
    // the numbers it holds up to date, so that the Save that follows reads only what changed since.
    // Browsing leaves them alone: a look at a record never pays for a read of the whole archive.
    Archive openArchiveForNewRecord();
    bool guarded(NoticeKind failure, const std::function<void()> &body);
    void emptyArchiveNotice() const;
    // The record number in lblPosizione; throws ConversionError when it is not a number.
    int currentNumber() const;
    // Reads record `number` (1-based) and shows it; throws when it is outside the archive.
    void showRecordNumber(Archive &archive, int number);
    void focusFirstField();
    // The warning over a number that another record carries; nothing was written.
    void refuseTakenNumber(const Record &record);
    // The numbers of the archive, compared with the archive's year as the command finds it: another
    // year's archive starts them afresh.
    ArchiveNumbers &numbers();

    QWidget *window_ = nullptr;
    RecordCardSetup setup_;
    std::vector<QWidget *> controls_;
    QLabel *position_ = nullptr;
    int numberField_ = -1;                    // the field of the numbering's target
    std::unique_ptr<ArchiveNumbers> numbers_; // the numbers in the archive, with numbering
    CardNew new_;                             // the New on the card, across its Saves
};
