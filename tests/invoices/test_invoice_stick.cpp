// The program folder on a USB stick that is pulled while the invoice card is open: the mount point
// then shows the empty folder beneath it, at the same path.
#include "InvoiceArchives.h"
#include "InvoiceFixture.h"

#include "tests/support/CardTexts.h"
#include "tests/support/FileBytes.h"
#include "tests/support/SharedMessages.h"

#include <QDir>
#include <QLineEdit>

namespace {

QByteArray invoices(const QStringList &numbers)
{
    QByteArray bytes;
    for (const QString &n : numbers)
        bytes += MakeInvoice({{"NumFatt", n}, {"Cliente", "Rossi Mario"}, {"Data", "01/12/2026"}}).bytes();
    return bytes;
}

} // namespace

// New and Save on a folder that is no longer the one the program started in create no archive
// there: the access failure is shown each time and nothing is written. Once the stick is back, its
// archive holds what it held, and New numbers on from it.
TEST_F(InvoiceWindows, ANewArchiveIsNeverMadeInAFolderPutInThePlaceOfTheProgramFolder)
{
    const QByteArray stored = invoices({"1", "2", "3"});
    writeBytes(archive(), stored);
    showCard();
    const QString folder = QDir::cleanPath(sp.folder());
    const QString away = folder + QStringLiteral("-staccata");
    ASSERT_TRUE(QDir().rename(folder, away)) << "the stick pulled";
    ASSERT_TRUE(QDir().mkdir(folder)) << "the mount point beneath it";

    sp.clear();
    click(card->cmdNuovo);
    EXPECT_EQ(sp.messages(), QStringList{SharedMessage::ArchiveAccess});
    EXPECT_EQ(card->txtNumFatt->text(), "") << "no number offered";
    card->txtCliente->setText("Bianchi Anna");
    card->txtNumFatt->setText("1");
    card->txtData->setText("10/12/2026");
    sp.clear();
    click(card->cmdSalva);
    EXPECT_EQ(sp.messages(), QStringList{SharedMessage::ArchiveAccess});
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{})
        << "nothing written in the folder beneath the stick";

    ASSERT_TRUE(QDir().rmdir(folder));
    ASSERT_TRUE(QDir().rename(away, folder)) << "the stick back";
    EXPECT_EQ(readBytes(archive()), stored);
    sp.clear();
    click(card->cmdNuovo);
    EXPECT_EQ(sp.messages(), QStringList{});
    EXPECT_EQ(card->txtNumFatt->text(), "4");
}
