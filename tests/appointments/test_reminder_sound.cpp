// The reminder's sound through the program's own platform, with a stand-in for the sound module's
// output: every showing with an imminent entry plays, a close stops it, and an output that waits on
// its audio server never holds up the window.
#include "appointments/AppointmentRecord.h"
#include "appointments/Scadenzario.h"
#include "common/Log.h"
#include "common/ui/QtPlatform.h"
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

    // When the server answers, the stops come through; the showing that a close overtook is not
    // played, and the log says why.
    output.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return output.events().size() >= 3; }, 20000));
    EXPECT_EQ(output.events(), QStringList({"play " + sound, "stop", "stop"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(sp.file(LogFileName)); }, 20000));
    const QList<QByteArray> lines = readBytes(sp.file(LogFileName)).split('\n');
    ASSERT_EQ(lines.size(), 2) << "one line, for the second showing";
    EXPECT_TRUE(
        lines[0].endsWith("warning sound " + sound.toUtf8() + " not played: stopped before the audio output answered"))
        << lines[0].toStdString();
}

} // namespace
