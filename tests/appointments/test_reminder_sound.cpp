// The reminder's sound through the program's own platform, with a stand-in for the sound module's
// output: every showing with an imminent entry plays, a close stops it, and an output that waits on
// its audio server never holds up the window.
#include "appointments/AppointmentRecord.h"
#include "appointments/Scadenzario.h"
#include "common/Log.h"
#include "common/ui/QtPlatform.h"
#include "common/ui/SoundOutput.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ScriptedPlatform.h"
#include "tests/support/ScriptedSound.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The Qt platform over a test's program folder and date.
class FolderQtPlatform : public QtPlatform {
public:
    FolderQtPlatform(ScriptedPlatform &folder, SoundOutputLoader loadSound)
        : QtPlatform(std::move(loadSound)), folder_(folder)
    {
    }
    QString programFolder() override { return folder_.folder(); }
    QDate today() override { return folder_.todayValue; }
    QTime timeOfDay() override { return folder_.timeValue; }

private:
    ScriptedPlatform &folder_;
};

// The appointment window on 10/12/2026, with one entry imminent that day.
class ReminderSound : public ::testing::Test {
protected:
    void SetUp() override
    {
        Record imminent(AppointmentRecordLayout());
        imminent.setText("Data", "11/12/2026");
        imminent.setText("Avviso", "5");
        writeBytes(sp.file("2026.sca"), ArchiveBytes({imminent}));
        writeBytes(sound, "ID3");
        InstallPlatform(&qt);
        card = std::make_unique<TfrmScadenzario>();
        frmScadenzario = card.get();
    }
    void TearDown() override
    {
        frmScadenzario = nullptr;
        card.reset();
        // What the sound's end logs goes to the test's folder.
        InstallPlatform(&sp);
    }
    void showCard()
    {
        card->show();
        ASSERT_TRUE(WaitActive(card.get()));
        EXPECT_TRUE(card->imgPresenti->isVisible());
    }

    ScriptedPlatform sp;
    ScriptedSound output;
    FolderQtPlatform qt{sp, output.loader()};
    const QString sound = sp.file("Avviso.mp3");
    std::unique_ptr<TfrmScadenzario> card;
};

TEST_F(ReminderSound, EveryShowingPlaysTheSoundAfreshAndEveryCloseStopsIt)
{
    for (int showing = 1; showing <= 3; ++showing) {
        showCard();
        ASSERT_TRUE(output.waitForPlays(showing));
        card->close();
        ASSERT_TRUE(QTest::qWaitFor([&] { return output.events().endsWith("stop"); }, 20000));
    }
    EXPECT_EQ(output.events(),
              QStringList({"play " + sound, "stop", "play " + sound, "stop", "play " + sound, "stop"}));
    EXPECT_EQ(output.loads(), 1) << "the module is loaded once for the run";
    EXPECT_FALSE(QFile::exists(sp.file(LogFileName)));
}

// An audio server that never answers holds the output at the start of the sound: the window takes
// the user's keys and clicks, closes and shows again all the same, and no sound starts after the
// close that followed it.
TEST_F(ReminderSound, AnOutputThatNeverAnswersHoldsUpNeitherTheWindowNorItsClose)
{
    output.hold();
    showCard();
    ASSERT_TRUE(output.waitForPlays(1));

    card->txtAnno->clear();
    QTest::keyClicks(card->txtAnno, "2025");
    QTest::mouseClick(card->btnApri, Qt::LeftButton);
    EXPECT_EQ(card->lblAnno->text(), "2025");
    card->close();
    EXPECT_FALSE(card->isVisible());
    showCard();
    card->close();
    EXPECT_EQ(output.events(), QStringList{"play " + sound}) << "the output is still held";

    // Neither showing played: each close gave its sound up, and the log said so at once.
    const QByteArray given =
        "warning sound " + sound.toUtf8() + " not played: stopped before the audio output answered";
    QList<QByteArray> lines = readBytes(sp.file(LogFileName)).split('\n');
    ASSERT_EQ(lines.size(), 3) << "one line for each showing";
    EXPECT_TRUE(lines[0].endsWith(given)) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith(given)) << lines[1].toStdString();

    // When the server answers, the stops come through; the showing that a close overtook is not
    // played, and nothing more is logged for either.
    output.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return output.events().size() >= 3; }, 20000));
    EXPECT_EQ(output.events(), QStringList({"play " + sound, "stop", "stop"}));
    QTest::qWait(50);
    EXPECT_EQ(readBytes(sp.file(LogFileName)).split('\n').size(), 3);
}

// A sound not played leaves its line when it is given up, naming the window that showed the
// reminder, whatever window is in front by then: at the close, for an output that had not answered;
// as the output fails, for one that answers with a fault once another window has come in front.
TEST_F(ReminderSound, ASoundNotPlayedIsLoggedWhenGivenUpNamingTheReminderWindow)
{
    const struct {
        const char *what;
        QStringList faults;     // what the output reports once it answers
        bool closeBeforeAnswer; // the window closes while the output is held
        QString cause;
    } cases[] = {
        {"closed before the server answered", {}, true, StoppedBeforeTheOutputAnswered()},
        {"the player fails later",
         {QStringLiteral("Could not open audio device for playback.")},
         false,
         QStringLiteral("Could not open audio device for playback.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(sp.file(LogFileName));
        output.reportFaults(c.faults);
        const int played = int(output.events().count(QStringLiteral("play ") + sound));
        output.hold();
        showCard();
        ASSERT_TRUE(output.waitForPlays(played + 1));
        QWidget front;
        front.setWindowTitle(QStringLiteral("Tavoren - Menu"));
        front.show();
        ASSERT_TRUE(WaitActive(&front));
        if (c.closeBeforeAnswer) {
            card->close();
            EXPECT_TRUE(QFile::exists(sp.file(LogFileName))) << "written at the close";
        }
        output.release();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(sp.file(LogFileName)); }, 20000));
        const QList<QByteArray> lines = readBytes(sp.file(LogFileName)).split('\n');
        ASSERT_EQ(lines.size(), 2) << "one line";
        EXPECT_TRUE(lines[0].endsWith("  [Tavoren - Scadenze e Appuntamenti]  warning sound " + sound.toUtf8() +
                                      " not played: " + c.cause.toUtf8()))
            << lines[0].toStdString();
        card->close();
    }
}

// At the end of the run, with the platform still installed, a sound that has not played is given
// up and the player that still waits on its server says so: both lines reach the log.
TEST_F(ReminderSound, TheEndOfTheRunLogsWhatTheSoundLeaves)
{
    output.hold();
    showCard();
    ASSERT_TRUE(output.waitForPlays(1));
    qt.endRun();
    const QList<QByteArray> lines = readBytes(sp.file(LogFileName)).split('\n');
    ASSERT_EQ(lines.size(), 3) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines[0].endsWith("  [Tavoren - Scadenze e Appuntamenti]  warning sound " + sound.toUtf8() +
                                  " not played: stopped before the audio output answered"))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith("the warning sound's player was still waiting on the audio output at the end of "
                                  "the run"))
        << lines[1].toStdString();
    EXPECT_TRUE(SoundThreadLeftWaiting());
    output.release();
    EXPECT_TRUE(output.waitForEnd());
}

} // namespace
