/*
 * Tests the INI settings reader and writer, both through an IniFile object and through the
 * one-call IniReadString and IniWriteString helpers. Each test runs inside a ScriptedPlatform,
 * whose folder is where bare names such as "Tavoren.ini" are found and which p.file() and
 * p.folder() point into. The tests check that section and key names match without regard to case,
 * that values are trimmed, and that lines a write does not touch keep their bytes. They also check
 * that files are stored as Windows-1252 with CRLF, and that a file that failed to read, or a save
 * that failed, leaves the old file as it was.
 */
#include "common/Errors.h"
#include "common/Files.h"
#include "common/IniFile.h"
#include "tests/support/FileBytes.h"
#include "tests/support/NotRegularFiles.h"
#include "tests/support/ScriptedPlatform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Holds a comment, an indented comment shaped like a key, a line with no '=', a blank line, a
// bracketed name padded with spaces and a value with trailing blanks and a tab; the tests read
// this value as "10" under "stampa".
const QByteArray Settings = "; Impostazioni dello studio\r\n"
                            "[Generale]\r\n"
                            "Nome=Clinica Bassi\r\n"
                            "  ; Nome=commento\r\n"
                            "riga senza uguale\r\n"
                            "\r\n"
                            "[ Stampa ]\r\n"
                            "margine =  10 \t\r\n"
                            "\r\n";

} // namespace

TEST(IniFile, ReadsNamesWithoutRegardToCaseAndTrimsValues)
{
    ScriptedPlatform p;
    writeBytes(p.file("Tavoren.ini"), Settings);
    const IniFile ini("Tavoren.ini");
    EXPECT_EQ(ini.readString("GENERALE", "nome"), "Clinica Bassi");
    EXPECT_EQ(ini.readString("stampa", "Margine"), "10");
    // Keys are looked up only within their own section, so "Nome" under Stampa reads empty even
    // though Generale holds it.
    EXPECT_EQ(ini.readString("Stampa", "Nome"), "");
    EXPECT_EQ(ini.readString("Manca", "Nome"), "");
    EXPECT_EQ(ini.bytes(), Settings);
}

TEST(IniFile, WritingKeepsEveryOtherLineByteForByte)
{
    ScriptedPlatform p;
    writeBytes(p.file("Tavoren.ini"), Settings);
    IniFile ini("Tavoren.ini");
    // Existing keys keep the name as the file spells it, with the spaces before '=' dropped
    // ("margine=12"). A new key goes after the section's last non-blank line, before the blank
    // line. A new section is added at the end under the name given.
    ini.writeString("generale", "NOME", "Studio Verdi");
    ini.writeString("Generale", "Telefono", "0577 123");
    ini.writeString("Stampa", "Margine", "12");
    ini.writeString("Logo", "File", "logo.bmp");
    ini.save();
    EXPECT_EQ(readBytes(p.file("Tavoren.ini")), QByteArray("; Impostazioni dello studio\r\n"
                                                           "[Generale]\r\n"
                                                           "Nome=Studio Verdi\r\n"
                                                           "  ; Nome=commento\r\n"
                                                           "riga senza uguale\r\n"
                                                           "Telefono=0577 123\r\n"
                                                           "\r\n"
                                                           "[ Stampa ]\r\n"
                                                           "margine=12\r\n"
                                                           "\r\n"
                                                           "[Logo]\r\n"
                                                           "File=logo.bmp\r\n"));
}

TEST(IniFile, StoresWindows1252WithCrLf)
{
    ScriptedPlatform p;
    // The file is found as "tavoren.INI" whatever case the call uses, and it keeps that name.
    // Every line ending becomes CRLF and a final one is added. In Windows-1252, à is stored as
    // 0xE0 and € as 0x80, while 日 has no code there and becomes '?', which is also what reads
    // back.
    writeBytes(p.file("tavoren.INI"), "[Studio]\nNome=x\n[Altro]\nk=v"); // LF and no final line break
    IniWriteString("Tavoren.ini", "Studio", "Nome", QStringLiteral(u"Societ\u00E0 \u20AC \u65E5"));
    EXPECT_EQ(readBytes(p.file("tavoren.INI")), QByteArray("[Studio]\r\nNome=Societ\xE0 \x80 ?\r\n[Altro]\r\nk=v\r\n"));
    EXPECT_EQ(IniReadString("TAVOREN.ini", "studio", "nome"), QStringLiteral(u"Societ\u00E0 \u20AC ?"));
    EXPECT_EQ(QDir(p.folder()).entryList(QDir::Files), QStringList({"tavoren.INI"}));
}

TEST(IniFile, LineBreaksInAValueCannotAddLines)
{
    ScriptedPlatform p;
    // Each CR and each LF in a value becomes one space, so "\r\n" turns into two spaces and the
    // "[Password]" text never starts a section.
    IniWriteString("Tavoren.ini", "Studio", "Nome", "Bassi\r\n[Password]\r\nChiave=1");
    EXPECT_EQ(readBytes(p.file("Tavoren.ini")), QByteArray("[Studio]\r\nNome=Bassi  [Password]  Chiave=1\r\n"));
    EXPECT_EQ(IniReadString("Tavoren.ini", "Password", "Chiave"), "");
}

TEST(IniFile, MissingFileReadsEmptyAndIsNotCreatedByReading)
{
    ScriptedPlatform p;
    const IniFile ini("Manca.ini");
    EXPECT_EQ(ini.readString("Generale", "Nome"), "");
    EXPECT_TRUE(ini.bytes().isEmpty());
    // A path inside a folder that does not exist also reads as empty rather than throwing.
    EXPECT_EQ(IniReadString(p.folder() + "Cartella/Manca.ini", "A", "B"), "");
    EXPECT_FALSE(QFile::exists(p.file("Manca.ini")));
}

TEST(IniFile, FailedSaveThrowsAndLeavesTheOldFileWhole)
{
    ScriptedPlatform p;
    // A folder standing at the target name and a target inside a missing folder both make the
    // write throw IoError; the folder is left in place.
    ASSERT_TRUE(QDir(p.folder()).mkdir("Cartella.ini"));
    for (const QString &target : {p.folder() + "Manca/Tavoren.ini", p.file("Cartella.ini")})
        EXPECT_THROW(IniWriteString(target, "A", "B", "c"), IoError) << target.toStdString();
    EXPECT_TRUE(QFileInfo(p.file("Cartella.ini")).isDir());

    // A disk that refuses the bytes midway.
    writeBytes(p.file("Tavoren.ini"), Settings);
    {
        // While the limit is in scope, writes past 200 bytes fail, and the 500-character value
        // pushes the file beyond that.
        const FileSizeLimit limit(200);
        EXPECT_THROW(IniWriteString("Tavoren.ini", "Generale", "Nome", QString(500, u'x')), IoError);
    }
    EXPECT_EQ(readBytes(p.file("Tavoren.ini")), Settings);
    EXPECT_EQ(QDir(p.folder()).entryList(QDir::Files), QStringList({"Tavoren.ini"})); // no temporary left
}

TEST(IniFile, AFileThatCouldNotBeReadIsNotReplaced)
{
    ScriptedPlatform p;
    writeBytes(p.file("unins000.dll"), Settings);
    // Root reads everything, so the read is done as another user who may not enter the folder.
    const bool root = geteuid() == 0;
    // As root, the effective user is switched before the read and switched back at once; otherwise
    // the file's mode is set to 0. Either way, the constructor's read fails.
    if (root)
        ASSERT_EQ(seteuid(65534), 0);
    else
        ASSERT_EQ(chmod(QFile::encodeName(p.file("unins000.dll")).constData(), 0), 0);
    IniFile ini(p.file("unins000.dll"));
    if (root) {
        ASSERT_EQ(seteuid(0), 0);
    }
    EXPECT_EQ(ini.readString("Generale", "Nome"), "");
    ini.writeString("Generale", "Nome", "x");
    // Because the load failed, the save must throw instead of writing a file that holds only the
    // new key.
    EXPECT_THROW(ini.save(), IoError);
    if (!root)
        chmod(QFile::encodeName(p.file("unins000.dll")).constData(), 0600);
    EXPECT_EQ(readBytes(p.file("unins000.dll")), Settings);
}

// A FIFO, a folder or a device at a settings file's name reads as an empty file at once, leaves its
// cause in the log, and is never replaced by a write.
TEST(IniFile, AFileThatIsNoRegularFileReadsEmptyAndIsNotReplaced)
{
    for (const NotRegularCase &c : NotRegularCases) {
        SCOPED_TRACE(c.what);
        ScriptedPlatform p;
        const QString path = p.file("Tavoren.ini");
        ASSERT_TRUE(PutNotRegular(c.kind, path));
        const FifoWatch watch(path);
        EXPECT_EQ(IniReadString("Tavoren.ini", "Generale", "Nome"), "");
        EXPECT_THROW(IniWriteString("Tavoren.ini", "Generale", "Nome", "x"), IoError);
        EXPECT_FALSE(watch.released()) << "a read waited on the FIFO";
        // Exactly one log line for the path, although both a read and a write reached it.
        EXPECT_EQ(LogLinesIn(p.folder()).filter(NotRegularCause(path)).size(), 1);
        EXPECT_TRUE(StandsAt(c.kind, path));
    }
}

// A settings file larger than any such file reads as empty at once, leaves its cause ("too large")
// in the log and is never replaced; one of the largest size is read as it is.
TEST(IniFile, AFileTooLargeToBeOneReadsEmptyAndIsNotReplaced)
{
    const struct {
        const char *what;
        qint64 size;
        bool read;
    } rows[] = {
        {"the largest", LargestIniFile, true},
        {"one byte over", LargestIniFile + 1, false},
        {"4 GiB", qint64(4) << 30, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        ScriptedPlatform p;
        const QString path = p.file("Tavoren.ini");
        // The file gets Settings as its first bytes and is filled out to the row's size.
        ASSERT_TRUE(PutLargeFile(path, row.size, Settings));
        EXPECT_EQ(IniReadString("Tavoren.ini", "Generale", "Nome"), row.read ? "Clinica Bassi" : "");
        if (row.read) {
            EXPECT_TRUE(LogLinesIn(p.folder()).isEmpty());
            continue;
        }
        try {
            IniWriteString("Tavoren.ini", "Generale", "Nome", "x");
            ADD_FAILURE() << "written";
        } catch (const IoError &e) {
            // The error carries the same cause text that the log receives.
            EXPECT_EQ(QString::fromUtf8(e.what()), TooLargeCause(path));
        }
        EXPECT_EQ(LogLinesIn(p.folder()).filter(TooLargeCause(path)).size(), 1);
        EXPECT_EQ(QFileInfo(path).size(), row.size);
        EXPECT_EQ(FileHead(path, Settings.size()), Settings) << "left as it was";
    }
}

TEST(SaveFileWhole, ReplacesTheFileOfAnyLetterCase)
{
    ScriptedPlatform p;
    writeBytes(p.file("ELENCO.txt"), "vecchio");
    // The existing "ELENCO.txt" is replaced under its own name, and no second file is created for
    // the other spelling.
    SaveFileWhole("Elenco.TXT", "nuovo\r\n");
    EXPECT_EQ(readBytes(p.file("ELENCO.txt")), "nuovo\r\n");
    EXPECT_EQ(QDir(p.folder()).entryList(QDir::Files), QStringList({"ELENCO.txt"}));
}
