#include "common/IniFile.h"
#include "common/Log.h"
#include "common/Record.h"
#include "common/ui/Widgets.h"
#include "dialogs/ReturnToLauncher.h"
#include "invoice_reports/InvoiceReports.h"
#include "invoices/Fatture.h"
#include "invoices/InvoiceRecord.h"
#include "owners/ExpClienti.h"
#include "owners/OwnerRecord.h"
#include "shell/Password.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ScriptedPlatform.h"
#include "tests/support/SharedMessages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

QByteArray records(const RecordLayout &layout, const char *field, const QStringList &texts)
{
    QByteArray bytes;
    for (const QString &text : texts) {
        Record r(layout);
        r.setText(field, text);
        bytes += r.bytes();
    }
    return bytes;
}

// The owners' export, with Yes to "export now?" and No to "open the file?".
void exportOwners(ScriptedPlatform &sp)
{
    TfrmExpClienti window;
    window.show();
    ASSERT_TRUE(WaitActive(&window));
    sp.yesNoAnswers = {true, false};
    QTest::mouseClick(window.cmdEsporta, Qt::LeftButton);
}

// The invoice card shown on the archive of 2026 and closed, which writes the issuer's settings.
void closeInvoiceCard(ScriptedPlatform &sp)
{
    const auto launcher = std::make_unique<QWidget>();
    RegisterLauncher([&] { return launcher.get(); });
    RegisterInvoiceOutputs();
    frmFatture = new TfrmFatture();
    frmFatture->lblFile->setText(sp.file("2026.fat"));
    frmFatture->lblAnno->setText(QStringLiteral("2026"));
    frmFatture->show();
    EXPECT_TRUE(WaitActive(frmFatture.get()));
    frmFatture->txtDitta->setText(QStringLiteral("Ambulatorio Neri"));
    QTest::mouseClick(frmFatture->cmdEsci, Qt::LeftButton);
    frmFatture.destroy();
    RegisterLauncher([] { return nullptr; });
}

// What the program writes, as a window writes it.
struct Writer {
    const char *what;
    QString name;                                // the name it writes
    QString extension;                           // its kind
    std::function<void(ScriptedPlatform &)> run; // the window's command that writes it
    QString refusal;                             // the command's message when the write is refused
    QByteArray written;                          // found in the file once written
};

// What a link at the name leads to.
struct Linked {
    const char *what;
    QString target;     // in the program folder
    bool followed;      // written through the link; otherwise nothing is written
    bool exists = true; // false: the link leads to no file
};

} // namespace

// Whatever a link at the name of an export, the settings or the log leads to, only a regular file
// of the same kind is written through it: an archive, a change counter, the password file or a name
// with no file behind it refuses the write with the command's own message and the link named in the
// log, and what the link leads to stays as it was.
TEST(WritesThroughLinks, OnlyAFileOfTheSameKindIsWrittenThroughALink)
{
    const Writer writers[] = {
        {"the owners' export", "Proprietari.xls", "xls", exportOwners, SharedMessage::ExcelExportFailure,
         "Rossi Mario"},
        {"the settings written as the invoice card closes", SettingsFileName, "ini", closeInvoiceCard,
         SharedMessage::SettingsWriteFailure, "Ambulatorio Neri"},
        // A folder standing where the export goes makes the export fail, and the failure is logged.
        {"the log of a failed export", LogFileName, "log",
         [](ScriptedPlatform &sp) {
             ASSERT_TRUE(QDir(sp.folder()).mkdir("Proprietari.xls"));
             exportOwners(sp);
         },
         QString(), "Proprietari.xls: Is a directory"},
    };
    const Linked links[] = {
        {"an archive", "2026.fat", false},
        {"a change counter", "2026.fat.num", false},
        {"the password file", PasswordFileName, false},
        {"another file of its kind", "Altro.", true},
        {"no file", "Manca.", false, false},
    };
    for (const Writer &writer : writers) {
        for (const Linked &link : links) {
            SCOPED_TRACE(std::string(writer.what) + " through a link to " + link.what);
            ScriptedPlatform sp;
            writeBytes(sp.file(OwnerArchiveName), records(OwnerRecordLayout(), "Cliente", {"Rossi Mario"}));
            writeBytes(sp.file("2026.fat"), records(InvoiceRecordLayout(), "NumFatt", {"1", "2", "3"}));
            writeBytes(sp.file("2026.fat.num"), "00000000000000004242");
            writeBytes(sp.file(PasswordFileName), "[Accesso]\r\nValore=0A1B2C\r\n");
            const QString target = sp.file(link.target.endsWith(u'.') ? link.target + writer.extension : link.target);
            if (link.exists && !QFileInfo::exists(target))
                writeBytes(target, "un altro file del suo tipo\r\n");
            const QByteArray before = readBytes(target);
            ASSERT_TRUE(QFile::link(target, sp.file(writer.name)));
            // The log names what it refused; where the log itself is the link, there is no log to name it.
            const bool logged = writer.name != LogFileName;

            writer.run(sp);

            EXPECT_EQ(QFileInfo(sp.file(writer.name)).symLinkTarget(), target) << "the link stays as it was";
            EXPECT_EQ(QFileInfo::exists(target), link.exists);
            const QByteArray after = readBytes(target);
            const QString lastMessage = sp.messages().isEmpty() ? QString() : sp.messages().last();
            if (link.followed) {
                EXPECT_TRUE(after.contains(writer.written)) << after.toStdString();
                EXPECT_NE(lastMessage, writer.refusal);
            } else {
                EXPECT_EQ(after, before) << "nothing written";
                if (!writer.refusal.isEmpty()) {
                    EXPECT_EQ(lastMessage, writer.refusal);
                }
            }
            if (logged && !link.followed) {
                EXPECT_TRUE(readBytes(sp.file(LogFileName))
                                .contains(QFile::encodeName("cannot write " + sp.file(writer.name) + ": it is a link")))
                    << readBytes(sp.file(LogFileName)).toStdString();
            }
            const QStringList left =
                QDir(sp.folder()).entryList({"*.tavoren-*"}, QDir::AllEntries | QDir::Hidden | QDir::System);
            EXPECT_TRUE(left.isEmpty()) << left.join(' ').toStdString();
        }
    }
}
