/*
 * Drives the logo, invoice-numbering and additional-information dialogs from the invoice card
 * through the scripted platform, and checks what each leaves in the fixture folder, the settings
 * file or the card. Each fixture shows the card in SetUp. Its withDialog clicks the card's command
 * and passes the modal dialog to a lambda through DriveDialog, which hooks the platform's onModal
 * callback for one call only. File choices and yes/no answers are set on sp before a dialog opens;
 * messages() and callsOf() are read back afterwards. Files are judged by their bytes or decoded
 * pixels once the dialog has closed, so each test sees the end result.
 */
#include "InvoiceFixture.h"

#include "common/Log.h"
#include "common/ui/PictureFiles.h"
#include "common/ui/Widgets.h"
#include "invoices/DatiVeicolo.h"
#include "invoices/InvoiceLogo.h"
#include "invoices/Logo.h"
#include "invoices/Numerazione.h"
#include "tests/support/FileBytes.h"
#include "tests/support/NotRegularFiles.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/SharedMessages.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <memory>

namespace {

// Opens a dialog with `open` and lets `drive` work it while it is shown, once the application
// sees it as the active window (the platform reports it active a moment before the focus moves in).
template <typename Dialog>
void DriveDialog(ScriptedPlatform &sp, const std::function<void()> &open, const std::function<void(Dialog &)> &drive)
{
    // Records that the hook ran at all; if the dialog never opened modally, drive would never run
    // and every expectation inside it would pass unseen.
    bool shown = false;
    // ASSERT macros inside this lambda return only from the lambda, so a failed check skips drive
    // but still fails the test.
    sp.onModal = [&](QWidget *w) {
        auto *dialog = qobject_cast<Dialog *>(w);
        ASSERT_NE(dialog, nullptr);
        shown = true;
        // If either wait fails, the hook returns without driving, and the failed assertion reports
        // it even though shown is already true.
        ASSERT_TRUE(WaitActive(dialog));
        ASSERT_TRUE(QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }, 2000));
        drive(*dialog);
    };
    open();
    // The hook captures shown and drive by reference, and both die when this function returns, so
    // it must not outlive the call or fire on a later modal window.
    sp.onModal = nullptr;
    EXPECT_TRUE(shown);
}

// ---------------------------------------------------------------------------------------------
// Logo

const QString LogoNotLoaded = QString::fromUtf8(
    "Attenzione: il file selezionato non contiene un'immagine leggibile in formato Jpeg o Bitmap.\n\r\n\r"
    "Il logo non è stato modificato.");
// Compared exactly with the text the platform recorded, including the "\n\r\n\r" separators.
const QString LogoNotWritten =
    QString::fromUtf8("Attenzione: non è stato possibile salvare il logo nel file Logo.bmp.\n\r\n\r"
                      "Il logo salvato in precedenza non è stato modificato.");

// A solid, single-colour RGB32 picture, used as a known logo or chosen file whose pixels can be
// checked later.
QImage Swatch(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Whether two pictures hold the same pixels, whatever their formats.
bool SamePixels(const QImage &a, const QImage &b)
{
    // Both sides are converted to one format first, so a picture read back from a BMP or JPEG file
    // compares by its pixels alone.
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// Whether a colour is within a JPEG's rounding of another.
bool Near(QColor a, QColor b)
{
    // Each channel may differ by at most 11, because a solid colour saved as JPEG can come back a
    // few steps off; for example, 255,0,0 read as 250,3,4 still passes.
    return std::abs(a.red() - b.red()) < 12 && std::abs(a.green() - b.green()) < 12 &&
           std::abs(a.blue() - b.blue()) < 12;
}

class LogoDialog : public InvoiceWindows {
protected:
    void SetUp() override
    {
        InvoiceWindows::SetUp();
        showCard();
    }
    // The file the dialog reads when it opens and writes on Apply.
    QString logoFile() const { return sp.file(QStringLiteral("Logo.bmp")); }
    // Opens the dialog with the card's command and lets `drive` work it while it is shown.
    void withDialog(const std::function<void(TfrmLogo &)> &drive)
    {
        // Clicking btnLogo shows the dialog modally, and that is what fires the onModal hook.
        DriveDialog<TfrmLogo>(
            sp, [&] { click(card->btnLogo); }, drive);
    }
    // A picture file of the fixture folder.
    QString pictureFile(const QString &name, const QImage &picture, const char *format)
    {
        // EXPECT rather than ASSERT: a failed save lets the test go on and fail later on the
        // file's contents.
        const QString path = sp.file(name);
        EXPECT_TRUE(picture.save(path, format));
        return path;
    }
};

TEST_F(LogoDialog, FirstUseShowsTheDefaultAndApplyWritesItAsBitmap)
{
    withDialog([&](TfrmLogo &dialog) {
        EXPECT_EQ(dialog.windowTitle(), " Impostazione logo");
        EXPECT_EQ(dialog.parentWidget(), card);
        // With no Logo.bmp in the folder, the dialog starts from the default picture.
        EXPECT_TRUE(SamePixels(dialog.logo(), DefaultInvoiceLogo()));
        EXPECT_EQ(dialog.imgLogo->pixmap().size(), QSize(297, 184));
        dialog.btnApplica->click();
        EXPECT_FALSE(dialog.isVisible());
    });
    // "BM" is the bitmap file signature, so the logo is stored as BMP whatever format it came
    // from.
    EXPECT_TRUE(readBytes(logoFile()).startsWith("BM"));
    EXPECT_TRUE(SamePixels(ReadPicture(logoFile()), DefaultInvoiceLogo()));
    EXPECT_TRUE(sp.messages().isEmpty());
}

TEST_F(LogoDialog, ChosenJpegIsStoredAsBitmapAtItsOwnSize)
{
    // A picture larger than the preview is shrunk there, keeping its proportions, and stored whole.
    const QString jpeg = pictureFile(QStringLiteral("Studio.jpg"), Swatch(QSize(600, 400), Qt::red), "JPG");
    // fileNames scripts what the open-file dialog returns on the next browse.
    sp.fileNames = {jpeg};
    withDialog([&](TfrmLogo &dialog) {
        QTest::mouseClick(dialog.btnSfoglia, Qt::LeftButton);
        EXPECT_EQ(dialog.logo().size(), QSize(600, 400));
        // Worked example: 600×400 scaled to fit 184 pixels high keeps its 3:2 ratio, so the width
        // is 184×1.5 = 276, which is inside the 297 of the default preview.
        EXPECT_EQ(dialog.imgLogo->pixmap().size(), QSize(276, 184));
        dialog.btnApplica->click();
    });
    // The browse asks for one file, with this title and a single filter string covering both
    // formats.
    ASSERT_EQ(sp.callsOf("open").size(), 1u);
    EXPECT_EQ(sp.callsOf("open")[0].text, "Selezionare il logo della Ditta in formato Jpeg o Bitmap.");
    EXPECT_EQ(sp.fileFilters, QStringList{"Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)"});
    EXPECT_TRUE(readBytes(logoFile()).startsWith("BM"));
    const QImage stored = ReadPicture(logoFile());
    EXPECT_EQ(stored.size(), QSize(600, 400));
    // The centre pixel is compared loosely, because the picture passed through JPEG before being
    // stored as BMP.
    EXPECT_TRUE(Near(stored.pixelColor(300, 200), Qt::red));
}

TEST_F(LogoDialog, EraseThenApplyStoresTwoByTwoWhite)
{
    // A 30×20 green logo is put in place so the dialog opens on a known picture that is not the
    // default.
    pictureFile(QStringLiteral("Logo.bmp"), Swatch(QSize(30, 20), Qt::green), "BMP");
    withDialog([&](TfrmLogo &dialog) {
        EXPECT_EQ(dialog.logo().size(), QSize(30, 20));
        // btnCancLogo blanks the preview, and Apply then writes the blank 2×2 picture.
        QTest::mouseClick(dialog.btnCancLogo, Qt::LeftButton);
        dialog.btnApplica->click();
    });
    const QImage stored = ReadPicture(logoFile());
    ASSERT_EQ(stored.size(), QSize(2, 2));
    EXPECT_TRUE(SamePixels(stored, BlankInvoiceLogo()));
    // The invoices then print the blank picture.
    EXPECT_TRUE(SamePixels(LoadInvoiceLogo(), BlankInvoiceLogo()));
}

TEST_F(LogoDialog, EraseDefaultAndCancelLeaveTheFileAsItWas)
{
    pictureFile(QStringLiteral("Logo.bmp"), Swatch(QSize(30, 20), Qt::green), "BMP");
    const QByteArray before = readBytes(logoFile());
    withDialog([&](TfrmLogo &dialog) {
        QTest::mouseClick(dialog.btnCancLogo, Qt::LeftButton);
        EXPECT_TRUE(SamePixels(dialog.logo(), BlankInvoiceLogo()));
        // Clicking imgEuro brings back the default picture in place of the blank one.
        QTest::mouseClick(dialog.imgEuro, Qt::LeftButton);
        EXPECT_TRUE(SamePixels(dialog.logo(), DefaultInvoiceLogo()));
        dialog.btnAnnulla->click();
        EXPECT_FALSE(dialog.isVisible());
    });
    // Cancel writes nothing: the file is byte for byte as before, despite two changes to the
    // preview.
    EXPECT_EQ(readBytes(logoFile()), before);
}

TEST_F(LogoDialog, AChoiceThatIsNoPictureKeepsThePreviousPictureAndSaysSo)
{
    pictureFile(QStringLiteral("Logo.bmp"), Swatch(QSize(30, 20), Qt::green), "BMP");
    writeBytes(sp.file(QStringLiteral("Appunti.jpg")), "non sono una fotografia");
    // An empty chosen name stands for a cancelled picker and warns of nothing. A file holding
    // plain text and a missing file each give exactly one warning.
    const struct {
        const char *what;
        QString chosen;
        bool warned;
    } cases[] = {
        {"cancelled", QString(), false},
        {"not a picture", sp.file(QStringLiteral("Appunti.jpg")), true},
        {"vanished", sp.file(QStringLiteral("Sparito.jpg")), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Resets the recorded messages and calls, so each case counts only its own.
        sp.clear();
        sp.fileNames = {c.chosen};
        withDialog([&](TfrmLogo &dialog) {
            QTest::mouseClick(dialog.btnSfoglia, Qt::LeftButton);
            EXPECT_EQ(sp.messages(), c.warned ? QStringList{LogoNotLoaded} : QStringList{});
            EXPECT_EQ(sp.callsOf("warning").size(), c.warned ? 1u : 0u);
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_TRUE(SamePixels(dialog.logo(), Swatch(QSize(30, 20), Qt::green)));
            // Applying after a refused choice writes the old green picture again, which proves the
            // choice never replaced it.
            dialog.btnApplica->click();
        });
        EXPECT_TRUE(SamePixels(ReadPicture(logoFile()), Swatch(QSize(30, 20), Qt::green)));
    }
}

// A FIFO, a folder or a device at "Logo.bmp" is a logo that cannot be loaded: the dialog shows the
// default picture at once; one chosen with the browse command is refused with the dialog's warning,
// the preview keeping its picture. Each leaves its cause in the log and stays as it was.
TEST_F(LogoDialog, ALogoOrAChoiceThatIsNoRegularFileIsNotWaitedOn)
{
    const QString chosen = sp.file(QStringLiteral("Scelto.jpg"));
    for (const NotRegularCase &c : NotRegularCases) {
        SCOPED_TRACE(c.what);
        // The log is removed so that each kind counts only its own lines.
        QFile::remove(sp.file(LogFileName));
        // The same kind of non-regular entry is placed at both the logo path and the chosen path.
        ASSERT_TRUE(PutNotRegular(c.kind, logoFile()));
        ASSERT_TRUE(PutNotRegular(c.kind, chosen));
        sp.clear();
        sp.fileNames = {chosen};
        {
            // The watches live only for the dialog's run; afterwards released() reports whether
            // each path was waited on.
            const FifoWatch logoWatch(logoFile());
            const FifoWatch choiceWatch(chosen);
            withDialog([&](TfrmLogo &dialog) {
                EXPECT_TRUE(SamePixels(dialog.logo(), DefaultInvoiceLogo()));
                QTest::mouseClick(dialog.btnSfoglia, Qt::LeftButton);
                EXPECT_EQ(sp.messages(), QStringList{LogoNotLoaded});
                EXPECT_TRUE(SamePixels(dialog.logo(), DefaultInvoiceLogo()));
                dialog.btnAnnulla->click();
            });
            EXPECT_FALSE(logoWatch.released()) << "the dialog waited on the FIFO as it opened";
            EXPECT_FALSE(choiceWatch.released()) << "the browse command waited on the FIFO";
        }
        const QStringList lines = LogLinesIn(sp.folder());
        // Exactly one cause line per path: one from opening the dialog, one from the browse.
        EXPECT_EQ(lines.filter(NotRegularCause(logoFile())).size(), 1) << lines.join('\n').toStdString();
        EXPECT_EQ(lines.filter(NotRegularCause(chosen)).size(), 1) << lines.join('\n').toStdString();
        // The special entry is still there as it was; neither opening nor Cancel replaced it.
        EXPECT_TRUE(StandsAt(c.kind, logoFile()));
        // Removed at the end of each pass so the next kind can be put at the same paths.
        ASSERT_TRUE(RemoveNotRegular(logoFile()));
        ASSERT_TRUE(RemoveNotRegular(chosen));
    }
}

// A logo, or a picture chosen, larger than any picture file is one that cannot be read, however
// large: the dialog shows the default picture at once, the browse command warns and keeps the
// preview's picture, and each logs the cause ("too large"). A file of the largest size is a picture
// like any other.
TEST_F(LogoDialog, ALogoOrAChoiceLargerThanAnyPictureFileIsRefusedAtOnce)
{
    // The two pictures differ in size, so the preview's size shows which one was loaded.
    const QImage stored = Swatch(QSize(30, 20), Qt::green);
    const QImage picked = Swatch(QSize(40, 10), Qt::red);
    const QString chosen = sp.file(QStringLiteral("Scelto.jpg"));
    const struct {
        const char *what;
        qint64 size;
        bool taken;
    } rows[] = {
        {"the largest picture file", LargestPictureFile(), true},
        {"one byte over", LargestPictureFile() + 1, false},
        {"4 GiB", qint64(4) << 30, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        QFile::remove(sp.file(LogFileName));
        // Both files are built from an encoded picture at the row's size, so only the size differs
        // between rows.
        ASSERT_TRUE(PutLargeFile(logoFile(), row.size, EncodePicture(stored, "bmp")));
        ASSERT_TRUE(PutLargeFile(chosen, row.size, EncodePicture(picked, "jpg")));
        sp.clear();
        sp.fileNames = {chosen};
        withDialog([&](TfrmLogo &dialog) {
            EXPECT_TRUE(SamePixels(dialog.logo(), row.taken ? stored : DefaultInvoiceLogo()));
            QTest::mouseClick(dialog.btnSfoglia, Qt::LeftButton);
            EXPECT_EQ(sp.messages(), row.taken ? QStringList() : QStringList{LogoNotLoaded});
            // When the row is taken, the browse swaps in the 40×10 picture; otherwise the default
            // picture stays.
            EXPECT_EQ(dialog.logo().size(), row.taken ? picked.size() : DefaultInvoiceLogo().size());
            dialog.btnAnnulla->click();
        });
        const QStringList lines = LogLinesIn(sp.folder());
        // Taken rows log nothing; refused rows log one "too large" line per path.
        const int logged = row.taken ? 0 : 1;
        EXPECT_EQ(lines.filter(TooLargeCause(logoFile())).size(), logged) << lines.join('\n').toStdString();
        EXPECT_EQ(lines.filter(TooLargeCause(chosen)).size(), logged) << lines.join('\n').toStdString();
        // Opening and cancelling neither rewrote nor truncated the stored file.
        EXPECT_EQ(QFileInfo(logoFile()).size(), row.size);
    }
    // Removed after the loop because files of up to 4 GiB would otherwise stay in the folder.
    QFile::remove(logoFile());
    QFile::remove(chosen);
}

TEST_F(LogoDialog, AFailedWriteShowsTheErrorAndTheDialogStaysOpen)
{
    pictureFile(QStringLiteral("Logo.bmp"), Swatch(QSize(30, 20), Qt::green), "BMP");
    const QByteArray before = readBytes(logoFile());
    // The folder stays unwritable while this object lives; holding it in a unique_ptr lets the
    // test end that partway through the dialog with reset.
    auto readOnly = std::make_unique<ReadOnlyFolder>(sp.folder());
    // Skipped where the folder cannot be made read-only.
    if (!readOnly->ok())
        GTEST_SKIP() << "no read-only folder here";
    withDialog([&](TfrmLogo &dialog) {
        QTest::mouseClick(dialog.btnCancLogo, Qt::LeftButton);
        dialog.btnApplica->click();
        EXPECT_EQ(sp.messages(), QStringList{LogoNotWritten});
        // A single error-type message box, not a warning.
        EXPECT_EQ(sp.callsOf("error").size(), 1u);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(readBytes(logoFile()), before);
        // Makes the folder writable again while the dialog is still open, so the next Apply can
        // succeed.
        readOnly.reset();
        // Once the folder takes files again, the same picture is written.
        sp.clear();
        dialog.btnApplica->click();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_TRUE(sp.messages().isEmpty());
    });
    // The blank picture chosen before the failed write is the one finally stored.
    EXPECT_TRUE(SamePixels(ReadPicture(logoFile()), BlankInvoiceLogo()));
}

// ---------------------------------------------------------------------------------------------
// Invoice numbering

class InvoiceNumbering : public InvoiceWindows {
protected:
    void SetUp() override
    {
        InvoiceWindows::SetUp();
        showCard();
    }
    void withDialog(const std::function<void(TfrmNumerazione &)> &drive)
    {
        // cmdNumerazione on the card opens the dialog modally.
        DriveDialog<TfrmNumerazione>(
            sp, [&] { click(card->cmdNumerazione); }, drive);
    }
    // Both read the "Numerazione Fatture" section of the settings file, to check what Apply wrote.
    QString year() const { return IniReadString(settings(), "Numerazione Fatture", "Indicazione Anno Solare"); }
    QString start() const { return IniReadString(settings(), "Numerazione Fatture", "Inizio"); }
};

TEST_F(InvoiceNumbering, NoSettingsShowOneAndApplyCreatesTheSection)
{
    withDialog([&](TfrmNumerazione &dialog) {
        EXPECT_EQ(dialog.windowTitle(), " Impostazione inizio numerazione fatture");
        // The tag "fatture" is the one for which Apply writes; a later test shows that another tag
        // writes nothing.
        EXPECT_EQ(dialog.lblMemory->text(), "fatture");
        EXPECT_EQ(dialog.txtInizio->text(), "1");
        EXPECT_FALSE(dialog.chkTipo->isChecked());
        EXPECT_EQ(QApplication::focusWidget(), dialog.txtInizio);
        dialog.btnApplica->click();
        EXPECT_FALSE(dialog.isVisible());
    });
    // Exact bytes: the section is created with CRLF line ends, Inizio=1 and the year key set to
    // No.
    EXPECT_EQ(readBytes(settings()), "[Numerazione Fatture]\r\nInizio=1\r\nIndicazione Anno Solare=No\r\n");
}

TEST_F(InvoiceNumbering, YearSettingIsReadTrimmedAndWrittenBackAsYesOrNo)
{
    // Only the stored form of Sì ticks the box, blanks and tabs around it included. Lower case,
    // plain "Si", the other variant, "No" and an empty value leave it unticked.
    const struct {
        QByteArray stored; // the value in the file, Windows-1252
        bool ticked;
    } cases[] = {
        {"S\xec", true},  {"  S\xec\t", true}, {"s\xec", false}, {"Si", false},
        {"S\xcc", false}, {"No", false},       {"", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        // Each case rewrites the whole file, so nothing from an earlier Apply carries over.
        writeBytes(settings(), "[Numerazione Fatture]\r\nInizio=7\r\nIndicazione Anno Solare=" + c.stored + "\r\n");
        withDialog([&](TfrmNumerazione &dialog) {
            EXPECT_EQ(dialog.txtInizio->text(), "7");
            EXPECT_EQ(dialog.chkTipo->isChecked(), c.ticked);
            dialog.btnApplica->click();
        });
        EXPECT_EQ(start(), "7");
        // Whatever form was read, Apply writes back exactly Sì or No.
        EXPECT_EQ(year(), c.ticked ? QString::fromUtf8("Sì") : QStringLiteral("No"));
    }
}

TEST_F(InvoiceNumbering, AppliedSettingsNumberTheNextNewInvoice)
{
    withDialog([&](TfrmNumerazione &dialog) {
        dialog.txtInizio->selectAll();
        // Only the digits of "0a0-4,2." get in, giving "0042"; leaving the edit then drops the
        // leading zeros to give "42".
        QTest::keyClicks(dialog.txtInizio, "0a0-4,2.");
        EXPECT_EQ(dialog.txtInizio->text(), "0042");
        // Clicking the box both ticks it and takes the focus away, which is what sets off the
        // normalisation.
        QTest::mouseClick(dialog.chkTipo, Qt::LeftButton);
        EXPECT_EQ(dialog.txtInizio->text(), "42"); // normalised on leaving
        QTest::mouseClick(dialog.btnApplica, Qt::LeftButton);
    });
    EXPECT_EQ(start(), "42");
    EXPECT_EQ(year(), QString::fromUtf8("Sì"));
    // New numbers the invoice from the stored start, and because the year box was ticked it
    // appends a slash and the year.
    click(card->cmdNuovo);
    EXPECT_EQ(card->txtNumFatt->text(), "42/2026");
}

TEST_F(InvoiceNumbering, CancelAndOtherTagsWriteNothing)
{
    const QByteArray stored = "[Numerazione Fatture]\r\nInizio=5\r\nIndicazione Anno Solare=No\r\n";
    writeBytes(settings(), stored);
    withDialog([&](TfrmNumerazione &dialog) {
        dialog.txtInizio->setText(QStringLiteral("300"));
        dialog.chkTipo->setChecked(true);
        dialog.btnAnnulla->click();
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(readBytes(settings()), stored);

    // Built directly rather than through the card's command, and given a tag other than "fatture".
    TfrmNumerazione dialog(card);
    dialog.lblMemory->setText(QStringLiteral("consenso_intervento"));
    dialog.show();
    // Shown without a modal loop, so no hook runs and the test waits for the dialog itself.
    ASSERT_TRUE(WaitActive(&dialog));
    // With this tag the dialog shows 1, not the stored 5, and Apply below leaves the file byte for
    // byte the same.
    EXPECT_EQ(dialog.txtInizio->text(), "1");
    dialog.chkTipo->setChecked(true);
    dialog.btnApplica->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(readBytes(settings()), stored);
}

// ---------------------------------------------------------------------------------------------
// Additional information

class ExtraInfo : public InvoiceWindows {
protected:
    void SetUp() override
    {
        InvoiceWindows::SetUp();
        showCard();
        // The six card labels, matched by position to the six edits returned by edits().
        labels = {card->memVeicolo,          card->memMarca,         card->memColore,
                  card->memImmatricolazione, card->memAlimentazione, card->memTarga};
    }
    // The order must match labels: edit i is written to label i.
    static std::array<QLineEdit *, 6> edits(TfrmDatiVeicolo &d)
    {
        return {d.txtVeicolo, d.txtMarca, d.txtColore, d.txtImmatricolazione, d.txtAlimentazione, d.txtTarga};
    }
    void withDialog(const std::function<void(TfrmDatiVeicolo &)> &drive)
    {
        DriveDialog<TfrmDatiVeicolo>(
            sp, [&] { QTest::mouseClick(card->cmdDatiComputer, Qt::LeftButton); }, drive);
    }
    QStringList labelTexts() const
    {
        QStringList texts;
        for (QLabel *l : labels)
            texts << l->text();
        return texts;
    }
    // Filled in SetUp once the card is shown.
    std::array<QLabel *, 6> labels{};
};

TEST_F(ExtraInfo, TextsGoBothWaysTrimmed)
{
    // Stored texts carry blanks and tabs; the dialog shows them trimmed, and Apply writes the
    // typed texts back trimmed too.
    const QStringList stored{" Fido ", "10%", "", "  tre rate", "saldato ", "\t2%"};
    for (int i = 0; i < 6; ++i)
        labels[i]->setText(stored[i]);
    const QStringList typed{"  Micio", "", "120,50 ", " due rate ", "", "nessuno"};
    withDialog([&](TfrmDatiVeicolo &dialog) {
        EXPECT_EQ(dialog.windowTitle(), " Altre informazioni");
        EXPECT_EQ(dialog.lblMemory->text(), "fatture");
        EXPECT_EQ(QApplication::focusWidget(), dialog.txtVeicolo);
        const QStringList shown{"Fido", "10%", "", "tre rate", "saldato", "2%"};
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(edits(dialog)[i]->text(), shown[i]) << i;
            edits(dialog)[i]->setText(typed[i]);
        }
        dialog.btnApplica->click();
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(labelTexts(), (QStringList{"Micio", "", "120,50", "due rate", "", "nessuno"}));
    // The totals take no part: an amount typed as text is only text.
    EXPECT_TRUE(card->txtTotFattura->text().isEmpty());
}

TEST_F(ExtraInfo, CancelLeavesTheCardAsItWas)
{
    for (QLabel *l : labels)
        l->setText(QStringLiteral("prima"));
    withDialog([&](TfrmDatiVeicolo &dialog) {
        for (QLineEdit *e : edits(dialog))
            e->setText(QStringLiteral("dopo"));
        dialog.btnAnnulla->click();
    });
    EXPECT_EQ(labelTexts(), QStringList(6, QStringLiteral("prima")));
    // Applying and then pressing New discards the texts.
    withDialog([&](TfrmDatiVeicolo &dialog) {
        dialog.txtTarga->setText(QStringLiteral("5%"));
        dialog.btnApplica->click();
    });
    EXPECT_EQ(card->memTarga->text(), "5%");
    // After an Apply, pressing New still empties all six labels.
    click(card->cmdNuovo);
    EXPECT_EQ(labelTexts(), QStringList(6, QString()));
}

// The card stores these texts: one it could not keep as shown is named here, the dialog stays open
// and the card is left as it was.
TEST_F(ExtraInfo, ApplyRefusesALetterTheCardCouldNotStore)
{
    for (QLabel *l : labels)
        l->setText(QStringLiteral("prima"));
    withDialog([&](TfrmDatiVeicolo &dialog) {
        dialog.txtVeicolo->setText("Fido");
        // Of these characters only the last is named in the refusal, so the others can be stored.
        dialog.txtColore->setText(QString::fromUtf8("120 \u20ac \u2013 \U0001F436"));
        sp.clear();
        dialog.btnApplica->click();
        EXPECT_TRUE(dialog.isVisible());
        // The message names the field's caption, the character and its code point.
        EXPECT_EQ(sp.messages(), QStringList{SharedMessage::UnstorableChar(
                                     "Totale terapia", QString::fromUtf8("\U0001F436"), "U+1F436")});
        // Focus goes back to the edit holding the refused character.
        EXPECT_EQ(QApplication::focusWidget(), dialog.txtColore);
        dialog.btnAnnulla->click();
    });
    EXPECT_EQ(labelTexts(), QStringList(6, QStringLiteral("prima")));
}

TEST_F(ExtraInfo, EnterWalksTheSixEditsAndEachTakesFiftyCharacters)
{
    withDialog([&](TfrmDatiVeicolo &dialog) {
        const auto chain = edits(dialog);
        for (int i = 0; i < 6; ++i) {
            QWidget *edit = chain[i];
            ASSERT_EQ(QApplication::focusWidget(), edit) << i;
            // Each edit has a highlight named "eff" plus its name without the "txt" prefix
            // (txtMarca gives effMarca); it is visible while the edit has the focus.
            EXPECT_TRUE(dialog.findChild<QWidget *>("eff" + edit->objectName().mid(3))->isVisible());
            // Typing 51 characters keeps 50, which is each edit's limit.
            QTest::keyClicks(edit, QString(51, QLatin1Char('x')));
            EXPECT_EQ(chain[i]->text(), QString(50, QLatin1Char('x')));
            QTest::keyClick(edit, Qt::Key_Return);
            EXPECT_FALSE(dialog.findChild<QWidget *>("eff" + edit->objectName().mid(3))->isVisible());
        }
        // Enter in the last edit wraps round to the first.
        EXPECT_EQ(QApplication::focusWidget(), dialog.txtVeicolo);
        EXPECT_TRUE(dialog.isVisible()) << "Enter presses no button";
        dialog.btnApplica->click();
    });
    EXPECT_EQ(labelTexts(), QStringList(6, QString(50, QLatin1Char('x'))));
}

TEST_F(ExtraInfo, OnlyTheInvoiceTagWritesBack)
{
    // ExtraInfoHandBack is called directly, without showing the dialog.
    TfrmDatiVeicolo dialog(card);
    // The tag with blanks around it still counts as "fatture", so the text is written.
    dialog.lblMemory->setText(QStringLiteral("  fatture "));
    dialog.txtMarca->setText(QStringLiteral("sconto"));
    ExtraInfoHandBack(dialog);
    EXPECT_EQ(card->memMarca->text(), "sconto");
    dialog.lblMemory->setText(QStringLiteral("servizi"));
    dialog.txtMarca->setText(QStringLiteral("altro"));
    // With the tag "servizi" nothing is written, and the card keeps "sconto".
    ExtraInfoHandBack(dialog);
    EXPECT_EQ(card->memMarca->text(), "sconto");
}

} // namespace
