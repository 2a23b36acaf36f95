/*
 * Binds a window's controls to the fields of a fixed-size record archive and carries out the
 * card's commands: New, Duplicate, Save and the four moves. The constructor matches each layout
 * field to exactly one control, either by a renamed control name or by a prefix plus the field
 * name, and finds the position label; any mismatch is a wiring fault. The position label holds the
 * shown record's 1-based number, or is empty for a card not yet stored; Save reads it to choose
 * between overwrite and append, and the moves read it to pick their target. The archive work runs
 * inside guarded, which shows the setup's failure notice. With numbering, ArchiveNumbers is
 * rebuilt whenever the setup's year changes and refuses a number that another record already
 * carries.
 */
#include "common/ui/RecordCard.h"

#include "common/Archive.h"
#include "common/ArchiveNumbers.h"
#include "common/Errors.h"
#include "common/Guard.h"
#include "common/WiringFault.h"
#include "common/IniFile.h"
#include "common/Messages.h"
#include "common/NumberText.h"
#include "common/Text.h"
#include "common/ui/ControlText.h"
#include "common/ui/EditRules.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <QHash>
#include <algorithm>
#include <span>
#include <limits>

namespace {

// Shared by First, Last, Next and Previous through emptyArchiveNotice.
const QString EmptyArchive = QString::fromUtf8("L'archivio non contiene nessuna scheda.");

// Check boxes and radio buttons are QAbstractButton; their field is stored as yes/no text rather
// than the control's text.
bool isFlag(const QWidget *w) { return qobject_cast<const QAbstractButton *>(w) != nullptr; }

// A control that holds a text value.
bool holdsText(const QWidget *w)
{
    // A label counts as a text holder, so a field can be shown without being editable.
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QTextEdit *>(w) ||
           qobject_cast<const QLabel *>(w);
}

struct Prefix {
    const char *text;
    bool flag; // the control is a check box or radio button
};
// A control named by one of these prefixes plus the field name holds that field: for field "Nome",
// "txtNome" or "chkNome". The "chk" and "rad" prefixes require a button; the others require a text
// control.
const Prefix Prefixes[] = {{"txt", false}, {"chk", true}, {"rad", true}, {"lbl", false}, {"mem", false}};

// Callers carry on as if this never returns; for example, the constructor calls found.front()
// right after the empty check.
[[noreturn]] void wiringFault(const QString &what) { FailOnWiringFault(QStringLiteral("RecordCard: ") + what); }

// The warning over a start number New cannot number from, naming the settings value and the cause.
QString startNumberMessage(const QString &section, const char *cause)
{
    return QString::fromUtf8("Attenzione: il numero iniziale della numerazione indicato nel file %1 (voce \"Inizio\" "
                             "della sezione \"%2\") %3.\n\r\n\rPer poter numerare la scheda è necessario "
                             "reimpostare il numero iniziale con l'apposita funzione di numerazione.")
        .arg(SettingsFileName, section, QString::fromUtf8(cause));
}

} // namespace

// With a blank start, numbering continues from the record count: 5 records give 6. Otherwise the
// start is added to the count: "100" with 5 records gives 105. The result is qint64, so an
// int-sized start plus the count cannot overflow.
qint64 NextDocumentNumber(const QString &start, int recordCount)
{
    if (TrimText(start).isEmpty())
        return 1 + qint64(recordCount);
    const std::optional<WholeNumberText> first = ReadWholeNumber(start);
    if (!first)
        throw ConversionError("the start number is not a whole number");
    // A whole number without a value, or one outside int, is reported as too large; text that is
    // not a whole number at all was already a ConversionError.
    if (!first->value || *first->value < std::numeric_limits<int>::min() ||
        *first->value > std::numeric_limits<int>::max())
        throw StartNumberTooLarge("the start number " + TrimText(start).toStdString() +
                                  " is outside the range of a whole number");
    return *first->value + recordCount;
}

// The window becomes the QObject parent, so the card lives as long as the window does.
RecordCard::RecordCard(QWidget *window, RecordCardSetup setup)
    : QObject(window), window_(window), setup_(std::move(setup))
{
    if (!setup_.layout || !setup_.archiveFile)
        wiringFault(QStringLiteral("no layout or no archive"));
    if (setup_.numbering && !setup_.numbering->target)
        wiringFault(QStringLiteral("numbering without a target control"));

    // One pass over the window: every named control by its name.
    QHash<QString, QList<QWidget *>> byName;
    for (QWidget *w : window_->findChildren<QWidget *>())
        if (!w->objectName().isEmpty())
            byName[w->objectName()].append(w);

    const RecordLayout &layout = *setup_.layout;
    controls_.reserve(size_t(layout.fieldCount()));
    for (int i = 0; i < layout.fieldCount(); ++i) {
        const QString name = layout.name(i);
        QList<QWidget *> found;
        QString renamed;
        // If a field appears in the renamed list more than once, the last entry wins.
        for (const auto &[field, control] : setup_.renamed)
            if (field == name)
                renamed = control;
        if (!renamed.isEmpty()) {
            found = byName.value(renamed);
            for (QWidget *w : found)
                if (!holdsText(w) && !isFlag(w))
                    wiringFault(QStringLiteral("control %1 cannot hold field %2").arg(w->objectName(), name));
        }
        // A renamed field is matched only by its new name; the prefixes are skipped by handing the
        // loop an empty span.
        for (const Prefix &prefix : renamed.isEmpty() ? std::span<const Prefix>(Prefixes) : std::span<const Prefix>()) {
            for (QWidget *w : byName.value(QLatin1String(prefix.text) + name)) {
                if (prefix.flag ? !isFlag(w) : !holdsText(w))
                    wiringFault(QStringLiteral("control %1 cannot hold field %2").arg(w->objectName(), name));
                found.append(w);
            }
        }
        // Each field needs exactly one control, so controls_[i] is field i of the layout, which
        // showRecord and takeRecord rely on.
        if (found.isEmpty())
            wiringFault(QStringLiteral("no control for field ") + name);
        if (found.size() > 1)
            wiringFault(QStringLiteral("more than one control for field ") + name);
        controls_.push_back(found.front());
    }

    // Every value the card puts in an edit shows from its first character, whoever sets it.
    for (QLineEdit *edit : window_->findChildren<QLineEdit *>())
        ShowProgramTextFromStart(edit);
    if (setup_.numbering) {
        // The numbering target must be one of the field controls; its index is the field that
        // ArchiveNumbers checks.
        const auto target = std::find(controls_.begin(), controls_.end(), setup_.numbering->target);
        if (target == controls_.end())
            wiringFault(QStringLiteral("the numbering's target holds no field"));
        numberField_ = int(target - controls_.begin());
        numbers_ = std::make_unique<ArchiveNumbers>(layout, numberField_);
    }

    const QList<QWidget *> positions = byName.value(QStringLiteral("lblPosizione"));
    if (positions.size() != 1 || !qobject_cast<QLabel *>(positions.front()))
        wiringFault(QStringLiteral("no single label lblPosizione"));
    position_ = static_cast<QLabel *>(positions.front());
}

RecordCard::~RecordCard() = default;

// Goes through numbers() rather than numbers_, so a change of year rebuilds the numbers before
// they look at the archive.
Archive RecordCard::openArchiveForNewRecord()
{
    Archive a = OpenOrCreateArchive(archivePath(), layout().recordSize());
    if (numbers_)
        numbers().look(a);
    return a;
}

ArchiveNumbers &RecordCard::numbers()
{
    // Requires numbering to be set. With no year function the year is nullopt, so the numbers are
    // built once and kept.
    const std::function<std::optional<int>()> &year = setup_.numbering->year;
    const std::optional<int> now = year ? year() : std::nullopt;
    // For example, numbers built for year 2023 and asked for in 2024 are replaced by fresh ones
    // for 2024.
    if (now != numbers_->year())
        numbers_ = std::make_unique<ArchiveNumbers>(layout(), numberField_, now);
    return *numbers_;
}

// The ChangeCounterError is rethrown after its file name is noted, so RunGuarded still sees the
// failure. The returned bool is what Save uses as "written".
bool RecordCard::guarded(NoticeKind failure, const std::function<void()> &body)
{
    QString counter; // the change counter that failed, when it was that and not the archive
    return RunGuarded(
        [&] {
            try {
                body();
            } catch (const ChangeCounterError &e) {
                counter = e.fileName();
                throw;
            }
        },
        [&] {
            ShowNotice(failure, counter.isEmpty() ? ArchiveAccessMessage() : ChangeCounterFailureMessage(counter));
        });
}

void RecordCard::emptyArchiveNotice() const { ShowNotice(NoticeKind::Information, EmptyArchive); }

void RecordCard::focusFirstField()
{
    if (setup_.firstField)
        setup_.firstField->setFocus();
}

int RecordCard::currentNumber() const
{
    // An empty or non-numeric label throws, which the callers' guard turns into the failure
    // notice.
    const std::optional<int> n = ReadRecordNumber(position_->text());
    if (!n)
        throw ConversionError("record number is not a number");
    return *n;
}

void RecordCard::clear()
{
    // Drops whatever new_ holds, so a later Save starts its append afresh.
    new_.forget();
    for (QWidget *w : controls_) {
        const bool kept = setup_.keptByNew.contains(w);
        if (auto *c = qobject_cast<QComboBox *>(w)) {
            // Every list loses its selection; a kept combo edit keeps its text.
            const QString text = kept ? c->currentText() : QString();
            // Index -1 removes the selection; setCurrentText then puts the kept text back, and
            // leaves an empty text for combos that are not kept.
            c->setCurrentIndex(-1);
            c->setCurrentText(text);
        } else if (kept) {
            continue;
        } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            b->setChecked(false);
        } else {
            SetControlText(w, QString());
        }
    }
    position_->clear();
    if (setup_.afterClear)
        setup_.afterClear();
}

void RecordCard::showRecord(const Record &record, int number)
{
    new_.forget();
    for (int i = 0; i < layout().fieldCount(); ++i) {
        QWidget *w = controls_[size_t(i)];
        QString value = record.text(i);
        // The button's current state is passed as the fallback when the stored text is not a
        // recognised yes/no.
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            b->setChecked(LoadYesNoFlag(value, b->isChecked()));
        else
            SetControlText(w, value);
    }
    position_->setText(QString::number(number));
    if (setup_.showOwn)
        setup_.showOwn(record);
    if (setup_.afterShow)
        setup_.afterShow(number);
}

Record RecordCard::takeRecord() const
{
    Record r(layout());
    for (int i = 0; i < layout().fieldCount(); ++i) {
        QWidget *w = controls_[size_t(i)];
        if (isFlag(w))
            r.setText(i, YesNoFlag(static_cast<QAbstractButton *>(w)->isChecked()));
        else
            r.setText(i, ControlText(w));
    }
    return r;
}

void RecordCard::showRecordNumber(Archive &archive, int number)
{
    // Numbers are 1-based on the card and 0-based in the archive: record 1 is read at seek(0).
    if (number < 1 || number > archive.count())
        throw IoError("record number outside the archive");
    archive.seek(number - 1);
    Record r(layout(), archive.read());
    showRecord(r, number);
}

int RecordCard::fieldOf(const QWidget *control) const
{
    const auto it = std::find(controls_.begin(), controls_.end(), control);
    // Returns -1 for a control that holds no field.
    return it == controls_.end() ? -1 : int(it - controls_.begin());
}

void RecordCard::New()
{
    // Without numbering nothing is read, so nothing can fail and no guard is needed.
    if (!setup_.numbering) {
        clear();
        if (setup_.afterNew)
            setup_.afterNew();
        focusFirstField();
        return;
    }
    // Read, count, clear, number: a start that is not a number leaves the card cleared but unnumbered.
    guarded(setup_.failures.newCard, [&] {
        const DocumentNumbering &numbering = *setup_.numbering;
        // The start and the count are read before clear(), so a failing read leaves the card as it
        // was.
        const IniFile settings(ProgramFile(SettingsFileName));
        const QString start = settings.readString(numbering.section, QStringLiteral("Inizio"));
        Archive a = openArchiveForNewRecord();
        const int count = a.count();
        // Closed before the card is touched; only the count is needed afterwards.
        a.close();
        clear();
        qint64 n = 0;
        try {
            n = NextDocumentNumber(start, count);
        } catch (const StartNumberTooLarge &) {
            ShowNotice(setup_.failures.newCard, startNumberMessage(numbering.section, "è un numero troppo grande"));
            return;
        } catch (const ConversionError &) {
            ShowNotice(setup_.failures.newCard, startNumberMessage(numbering.section, "non è un numero intero"));
            return;
        }
        // The setup's text function can format the number using the settings; without one the
        // plain number is shown.
        SetControlText(numbering.target, numbering.text ? numbering.text(n, settings) : QString::number(n));
        if (setup_.afterNew)
            setup_.afterNew();
        focusFirstField();
    });
}

void RecordCard::Duplicate()
{
    guarded(setup_.failures.duplicate, [&] {
        // Only a card that is shown from the archive can be duplicated; an empty position means it
        // was never stored.
        if (TrimText(position_->text()).isEmpty()) {
            ShowNotice(NoticeKind::Warning,
                       QString::fromUtf8("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo "
                                         "che questa è stata inserita in archivio."));
            return;
        }
        for (QWidget *w : setup_.resetOnDuplicate)
            SetControlText(w, QString());
        // With an empty position, the next Save appends the copy instead of overwriting the
        // original.
        position_->clear();
        if (setup_.duplicateOpensArchive) {
            Archive a = openArchiveForNewRecord();
            focusFirstField();
            a.close();
        } else {
            focusFirstField();
        }
        if (setup_.afterDuplicate)
            setup_.afterDuplicate();
        ShowNotice(NoticeKind::Information,
                   QString::fromUtf8("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                                     "Al termine premere Salva per inserire la scheda in archivio."));
    });
}

void RecordCard::refuseTakenNumber(const Record &record)
{
    ShowNotice(NoticeKind::Warning,
               QString::fromUtf8("Attenzione: il numero %1 è già stato assegnato a un'altra scheda "
                                 "in archivio.\n\r\n\rPer poter salvare la scheda è necessario "
                                 "indicare un numero diverso.")
                   .arg(record.text(numberField_)));
    // Sends the user to the number field so they can change the taken number.
    setup_.numbering->target->setFocus();
}

void RecordCard::Save()
{
    // The checks run in order, cheapest and user-facing first: required fields, storable texts,
    // then beforeSave; only after all of them is the archive opened.
    for (const RequiredField &req : setup_.required) {
        // A field of blanks only, no-break spaces included, says nothing.
        if (IsBlankText(ControlText(req.field))) {
            ShowNotice(NoticeKind::Warning,
                       QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare ") + req.phrase);
            req.field->setFocus();
            return;
        }
    }
    // Nothing is written that the archive would keep otherwise than the card shows it.
    if (!TextsStorable(QList<QWidget *>(controls_.begin(), controls_.end()), setup_.reveal))
        return;
    if (setup_.beforeSave && !setup_.beforeSave())
        return;
    int number = 0;
    bool edited = false;
    const bool written = guarded(setup_.failures.save, [&] {
        if (setup_.beforeWrite)
            setup_.beforeWrite();
        Archive a = OpenOrCreateArchive(archivePath(), layout().recordSize());
        Record r = takeRecord();
        // A non-empty position means the shown record is overwritten in place; an empty one means
        // the record is appended.
        if (!TrimText(position_->text()).isEmpty()) {
            int k = currentNumber();
            // A record that does not exist (another workstation replaced the file) is never written.
            if (k < 1 || k > a.count())
                throw IoError("record number outside the archive");
            // With numbering, under the archive's lock: a number another record carries is refused.
            if (!numbers_) {
                a.seek(k - 1);
                a.write(r.bytes());
            } else if (!numbers().writeOver(a, k, r.bytes())) {
                a.close();
                refuseTakenNumber(r);
                return;
            }
            number = k;
            edited = true;
        } else {
            // Returns 0 when the number is taken; otherwise it returns the new record's 1-based
            // number.
            number = new_.save(a, r.bytes(), numbers_ ? &numbers() : nullptr);
            if (number == 0) {
                a.close();
                refuseTakenNumber(r);
                return;
            }
        }
        a.close();
    });
    // Once the record is stored nothing tells the Save as failed: its number and notice come after
    // the write's guard.
    if (!written || number == 0)
        return;
    position_->setText(QString::number(number));
    if (setup_.afterSave)
        setup_.afterSave(number);
    ShowNotice(NoticeKind::Information,
               edited ? QString::fromUtf8("Le modifiche apportate alla scheda corrente sono state salvate in archivio.")
                      : setup_.appendedMessage);
}

void RecordCard::First()
{
    guarded(setup_.failures.first, [&] {
        Archive a = OpenOrCreateArchive(archivePath(), layout().recordSize());
        // An empty archive shows the notice instead of throwing from showRecordNumber.
        if (a.count() == 0) {
            a.close();
            emptyArchiveNotice();
            return;
        }
        showRecordNumber(a, 1);
        a.close();
    });
}

void RecordCard::Last()
{
    guarded(setup_.failures.last, [&] {
        Archive a = OpenOrCreateArchive(archivePath(), layout().recordSize());
        int count = a.count();
        if (count == 0) {
            a.close();
            emptyArchiveNotice();
            return;
        }
        // The last record is the one whose number equals the count.
        showRecordNumber(a, count);
        a.close();
    });
}

void RecordCard::Next()
{
    guarded(setup_.failures.next, [&] {
        Archive a = OpenOrCreateArchive(archivePath(), layout().recordSize());
        // A new card counts as standing before record 1; its label stays empty until a record is
        // shown, so a failed read leaves it a new card that Save can still append.
        const int k = TrimText(position_->text()).isEmpty() ? 0 : currentNumber();
        int count = a.count();
        if (count == 0) {
            // Clears any position left over from a record that is no longer in the archive.
            position_->clear();
            a.close();
            emptyArchiveNotice();
            return;
        }
        // On the last record (k equal to count), Next does nothing and stays where it is.
        if (k < count)
            showRecordNumber(a, k + 1);
        a.close();
    });
}

void RecordCard::Previous()
{
    guarded(setup_.failures.previous, [&] {
        Archive a = OpenOrCreateArchive(archivePath(), layout().recordSize());
        QString pos = TrimText(position_->text());
        // Already on the first record: returns without reading the archive, and without the
        // empty-archive notice.
        if (pos == QLatin1String("1")) {
            a.close();
            return;
        }
        if (a.count() == 0) {
            a.close();
            emptyArchiveNotice();
            return;
        }
        // A new card counts as standing before record 1, so Previous shows record 1.
        if (pos.isEmpty())
            showRecordNumber(a, 1);
        else
            showRecordNumber(a, currentNumber() - 1);
        a.close();
    });
}
