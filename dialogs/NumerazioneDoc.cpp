/*
 * Shows and stores the number from which a numbered card's automatic numbering starts. Each card
 * registers its tag in a process-wide TagTargets table. OpenNumberingDialog puts the tag into the
 * hidden lblMemory and sets the caption, and settingsSection later turns that tag back into a
 * settings section. On each show that is not spontaneous, the dialog reads the section's start
 * number into the edit, with 1 as the fallback. Leaving the edit makes a whole number of it, and
 * Applica writes and saves the file before accepting; a failed write keeps the dialog open.
 */
#include "dialogs/NumerazioneDoc.h"
#include "common/ui/WindowHandle.h"
#include "common/ui/Look.h"

#include "common/Messages.h"
#include "common/Guard.h"
#include "common/Dates.h"
#include "common/NumberText.h"
#include "common/ui/EditRules.h"
#include "common/IniFile.h"
#include "common/Platform.h"
#include "common/Text.h"
#include "common/ui/Widgets.h"
#include "dialogs/DialogPictures.h"
#include "dialogs/TagTargets.h"

#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include <exception>
#include <memory>
#include <optional>
#include <utility>

WindowHandle<TfrmNumerazioneDoc> frmNumerazioneDoc;

namespace {

// The key, inside each card's section, that holds the start number; only readSettings and
// writeSettings use it.
const QString StartKey = QStringLiteral("Inizio");

// The tags the certificate types registered, with their section and caption.
TagTargets<NumberingSection> &numberingSections()
{
    // A function-local static, so registrations made at start find the table already built.
    static TagTargets<NumberingSection> sections;
    return sections;
}

// Only the looked-up tag is trimmed here; RegisterNumberingSection stores the tag as it is passed.
NumberingSection numberingOf(const QString &tag) { return numberingSections().find(TrimText(tag)); }

using Look::Pale;

const QString Paragraph1 =
    QStringLiteral("Utilizzare la presente funzione se si vuole far partire la numerazione automatica dei documenti "
                   "da un numero superiore a 1.");
const QString Paragraph2 =
    QStringLiteral("Attenzione: per sfruttare la numerazione automatica bisogna premere il pulsante Nuovo prima di "
                   "compilare il documento.");

} // namespace

void RegisterNumberingSection(const QString &tag, NumberingSection numbering)
{
    numberingSections().set(tag, std::move(numbering));
}

QString NumberingStartByTag(const QString &tag) { return numberingOf(tag).section; }

TfrmNumerazioneDoc::TfrmNumerazioneDoc(QWidget *parent) : QDialog(parent)
{
    // FormCreate.
    setObjectName(QStringLiteral("frmNumerazioneDoc"));
    ApplyFormatSettings();
    setWindowTitle(QStringLiteral(" Numerazione"));
    MakeFixedWindow(this, 420, 307);
    SetGradientBackground(this, Pale, Qt::white);

    // The two bands: instructions above, the number below.
    auto *upper = new QFrame(this);
    // The two bands cover the top 250 pixels, split at 140; the buttons at 262 sit on the dialog's
    // own gradient below them.
    upper->setGeometry(0, 0, 420, 140);
    SetGradientBackground(upper, Qt::white, Pale);
    auto *lower = new QFrame(this);
    lower->setGeometry(0, 140, 420, 110);
    SetGradientBackground(lower, Pale, Qt::white);

    imgLogo = MakeNamed<QLabel>(this, QStringLiteral("imgLogo"));
    imgLogo->setGeometry(10, 22, 72, 84);
    icoIstruzioni = MakeNamed<QLabel>(this, QStringLiteral("icoIstruzioni"));
    icoIstruzioni->setGeometry(92, 10, 318, 122);
    // The instructions reach the screen only as a drawn picture, so the same two paragraphs are
    // also given as the accessible description.
    icoIstruzioni->setAccessibleDescription(Paragraph1 + QStringLiteral("\n") + Paragraph2);
    icoMano = MakeNamed<QLabel>(this, QStringLiteral("icoMano"));
    icoMano->setGeometry(14, 160, 68, 68);
    // The pictures are sized from their labels, so they are drawn on the first show rather than
    // here.
    DrawOnFirstShow(this, [this] {
        imgLogo->setPixmap(DialogPictures::Documents(imgLogo->size()));
        icoIstruzioni->setPixmap(DialogPictures::NumberingInstructions(icoIstruzioni->size(), Paragraph1, Paragraph2));
        icoMano->setPixmap(DialogPictures::PointingHand(icoMano->size()));
    });

    grpNumerazione =
        MakeNamed<QGroupBox>(this, QStringLiteral("grpNumerazione"), QStringLiteral(" Inizia numerazione da: "));
    grpNumerazione->setGeometry(92, 148, 318, 94);
    txtInizio = MakeNamed<QLineEdit>(grpNumerazione, QStringLiteral("txtInizio"), QStringLiteral("1"));
    txtInizio->setGeometry(104, 36, 110, 34);
    txtInizio->setFont(Look::Verdana(12, true));
    txtInizio->setAlignment(Qt::AlignCenter);
    txtInizio->setAccessibleName(QStringLiteral("Inizia numerazione da")); // its name in messages
    effInizio = AttachFieldHighlight(txtInizio, QStringLiteral("effInizio"));
    ApplyEditRules(txtInizio, {.maxLength = 5, .kind = EditRules::Kind::Digits});
    // The filter is what lets eventFilter see txtInizio lose the focus, and that is the only thing
    // that calls txtInizioExit.
    txtInizio->installEventFilter(this);

    btnAnnulla = MakeNamed<QPushButton>(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    btnAnnulla->setGeometry(176, 262, 110, 34);
    btnApplica = MakeNamed<QPushButton>(this, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"));
    btnApplica->setGeometry(296, 262, 114, 34);
    // Enter only moves the focus to "Applica e chiudi"; the dialog presses no button for it.
    EnterMovesTo(txtInizio, btnApplica);

    // Never shown: it only carries the tag that OpenNumberingDialog sets, and settingsSection
    // reads the tag back from it.
    lblMemory = MakeNamed<QLabel>(this, QStringLiteral("lblMemory"));
    lblMemory->hide();

    connect(btnApplica, &QPushButton::clicked, this, &TfrmNumerazioneDoc::btnApplicaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmNumerazioneDoc::btnAnnullaClick);
}

void TfrmNumerazioneDoc::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Shows that come from the window system, such as a restore after minimising, are skipped, so
    // they do not overwrite what the user typed with the stored value.
    if (e->spontaneous())
        return;
    CenterWindow(this, parentWidget());
    const QString section = settingsSection();
    // A tag with no registered section reads nothing, and the edit keeps its last text.
    if (!section.isEmpty())
        readSettings(IniFile(ProgramFile(SettingsFileName)), section);
    // An empty stored value, or an edit left empty, falls back to 1.
    if (TrimText(txtInizio->text()).isEmpty())
        txtInizio->setText(QStringLiteral("1"));
    txtInizio->setFocus(Qt::OtherFocusReason);
}

bool TfrmNumerazioneDoc::eventFilter(QObject *watched, QEvent *e)
{
    // Leaving the edit for another control makes a whole number of it; another window or the edit's
    // menu taking the focus leaves it as typed.
    if (watched == txtInizio && e->type() == QEvent::FocusOut && LeavesWithinWindow(static_cast<QFocusEvent *>(e)))
        txtInizioExit();
    return QDialog::eventFilter(watched, e);
}

void TfrmNumerazioneDoc::txtInizioExit()
{
    // A whole number, rounded once; anything that is no number starts the numbering at 1.
    const QString text = TrimText(txtInizio->text());
    // Empty text skips parsing and becomes 1, like any unparsable text.
    const std::optional<Decimal> value = text.isEmpty() ? std::nullopt : ParseNumberText(text, 0);
    const QString normalised = value ? value->toFixedText(0) : QStringLiteral("1");
    // The edit is rewritten only when the normal form differs, so an already normal value keeps
    // its cursor.
    if (normalised != txtInizio->text())
        txtInizio->setText(normalised);
}

void TfrmNumerazioneDoc::btnApplicaClick()
{
    const QString section = settingsSection();
    // Without a section nothing is saved, yet the dialog still accepts.
    if (!section.isEmpty()) {
        // No guard of its own: a failed write reaches the error box and the dialog stays.
        if (!RunReportingErrors(
                [&] {
                    // Unlike the read in showEvent, the file is opened with UnreadableIni::Throws;
                    // any throw is reported with SettingsWriteFailureMessage, and the function
                    // returns before accept().
                    IniFile settings(ProgramFile(SettingsFileName), UnreadableIni::Throws);
                    writeSettings(settings, section);
                    settings.save();
                },
                SettingsWriteFailureMessage()))
            return;
    }
    accept();
}

// The tag is looked up on every call, so a section registered after the dialog opened is still
// found.
QString TfrmNumerazioneDoc::settingsSection() const { return NumberingStartByTag(lblMemory->text()); }

void TfrmNumerazioneDoc::readSettings(const IniFile &settings, const QString &section)
{
    txtInizio->setText(settings.readString(section, StartKey));
}

void TfrmNumerazioneDoc::writeSettings(IniFile &settings, const QString &section) const
{
    // The trimmed text is stored as it stands; it has been made a whole number only if
    // txtInizioExit ran, that is, if the focus left the edit for another control of the window.
    settings.writeString(section, StartKey, TrimText(txtInizio->text()));
}

// Closes without writing anything.
void TfrmNumerazioneDoc::btnAnnullaClick() { close(); }

void OpenNumberingDialog(QWidget *card, const QString &tag)
{
    // The setup lambda fills lblMemory before the dialog is shown, so showEvent's call to
    // settingsSection already finds the tag.
    OpenModal<TfrmNumerazioneDoc>(card, [&](TfrmNumerazioneDoc &dialog) {
        dialog.lblMemory->setText(tag);
        // An empty registered caption keeps the default title " Numerazione".
        if (const QString caption = numberingOf(tag).caption; !caption.isEmpty())
            dialog.setWindowTitle(caption);
    });
}
