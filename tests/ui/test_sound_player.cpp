// The warning sound's player: what it refuses before the output, the one line each sound that
// cannot play leaves in the log, and its end while the output still waits on the audio server.
#include "common/Log.h"
#include "common/ui/SoundPlayer.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ScriptedPlatform.h"
#include "tests/support/ScriptedSound.h"

#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <sys/stat.h>

namespace {

// The lines of the program folder's log.
QStringList logLines(const ScriptedPlatform &sp)
{
    return QString::fromUtf8(readBytes(sp.file(LogFileName))).split('\n', Qt::SkipEmptyParts);
}

struct UnplayableCase {
    const char *name;
    // Puts what the case needs at `file` and into the output.
    std::function<void(const QString &file, ScriptedSound &sound)> prepare;
    QString cause;
    bool reachesTheOutput;
};

TEST(SoundPlayer, ASoundThatCannotPlayLeavesOneLineWithItsCauseAndNoMessage)
{
    const auto sound = [](const QString &file, ScriptedSound &) { writeBytes(file, "ID3"); };
    const std::vector<UnplayableCase> cases = {
        {"missing file", [](const QString &, ScriptedSound &) {}, "No such file or directory", false},
        // A FIFO would block whoever opens it for reading until a writer comes.
        {"FIFO at the name",
         [](const QString &file, ScriptedSound &) { ASSERT_EQ(::mkfifo(QFile::encodeName(file), 0644), 0); },
         "not a regular file", false},
        {"folder at the name", [](const QString &file, ScriptedSound &) { ASSERT_TRUE(QDir().mkdir(file)); },
         "not a regular file", false},
        {"module that does not load",
         [&](const QString &file, ScriptedSound &s) {
             sound(file, s);
             s.failLoading("cannot load the sound module: tavoren_sound.so: cannot open shared object file");
         },
         "cannot load the sound module: tavoren_sound.so: cannot open shared object file", false},
        {"player that fails twice",
         [&](const QString &file, ScriptedSound &s) {
             sound(file, s);
             s.reportFaults({"Could not open audio device for playback.", "Internal data stream error."});
         },
         "Could not open audio device for playback.", true},
    };
    for (const UnplayableCase &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPlatform sp;
        ScriptedSound output;
        const QString file = sp.file("Avviso.mp3");
        c.prepare(file, output);
        {
            SoundPlayer player(output.loader());
            player.play(file, QStringLiteral("Tavoren - Scadenze e Appuntamenti"));
            ASSERT_TRUE(QTest::qWaitFor([&] { return !logLines(sp).isEmpty(); }, 20000));
        } // the player's end writes whatever was still on its way to the log
        const QStringList lines = logLines(sp);
        ASSERT_EQ(lines.size(), 1) << lines.join(QChar(10)).toStdString();
        EXPECT_TRUE(
            lines[0].endsWith(QStringLiteral("  [Tavoren - Scadenze e Appuntamenti]  warning sound %1 not played: %2")
                                  .arg(file, c.cause)))
            << lines[0].toStdString();
        EXPECT_EQ(output.events().contains("play " + file), c.reachesTheOutput)
            << output.events().join(", ").toStdString();
        EXPECT_TRUE(sp.messages().isEmpty());
    }
}

// An output that never comes back from the audio server must not hold up the end of the run; it is
// left to finish by itself, and says so in the log, as the sound it never played does.
TEST(SoundPlayer, ItsEndDoesNotWaitForAnOutputThatNeverAnswers)
{
    ScriptedPlatform sp;
    ScriptedSound output;
    writeBytes(sp.file("Avviso.mp3"), "ID3");
    output.hold();
    {
        SoundPlayer player(output.loader());
        player.play(sp.file("Avviso.mp3"), QStringLiteral("Tavoren - Scadenze e Appuntamenti"));
        ASSERT_TRUE(output.waitForPlays(1));
    }
    EXPECT_EQ(output.events(), QStringList{"play " + sp.file("Avviso.mp3")}) << "still held at its start";
    // The sound, given up, and the player that still waits, each say so.
    const QStringList lines = logLines(sp);
    ASSERT_EQ(lines.size(), 2) << lines.join(QChar(10)).toStdString();
    EXPECT_TRUE(lines[0].endsWith("warning sound " + sp.file("Avviso.mp3") +
                                  " not played: stopped before the audio output answered"))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains("still waiting on the audio output")) << lines[1].toStdString();

    // Once the server answers, the thread lets its output go and ends.
    output.release();
    EXPECT_TRUE(output.waitForEnd());
}

} // namespace
