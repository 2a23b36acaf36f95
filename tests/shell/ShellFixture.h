#pragma once
#include "animals/Cani.h"
#include "shell/Startup.h"
#include "tests/support/DesignArea.h"
#include "tests/support/ScriptedPlatform.h"
#include "tests/support/StartupWindows.h"
#include "tests/support/WholeTexts.h"

#include <QFile>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// The start-up windows over a scripted platform whose program folder holds the installed
// password file. Every window that a check opens modally shows each of its labels whole.
class ShellWindows : public ::testing::Test {
protected:
    ScriptedPlatform sp;

    void SetUp() override
    {
        sp.onShown = [](QWidget *window) {
            EXPECT_EQ(CutLabels(window).join(QLatin1Char('\n')).toStdString(), "")
                << window->objectName().toStdString() << " as it opens";
        };
        ASSERT_TRUE(QFile::copy(QStringLiteral(TAVOREN_SOURCE_DIR "/assets/unins000.dll"), passwordFile()));
        QFile::setPermissions(passwordFile(), QFile::ReadOwner | QFile::WriteOwner);
        CreateStartupWindows();
    }
    void TearDown() override { DestroyStartupWindows(); }

    QString passwordFile() const { return sp.file(QStringLiteral("unins000.dll")); }

    // Shows the window at the design area's size, then runs `prepare` (a section or a panel to
    // bring forward), and lets it lay itself out.
    void showInTheDesignArea(QWidget *window, const std::function<void()> &prepare = {})
    {
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        ShowInTheDesignArea(window);
        if (prepare)
            prepare();
        QCoreApplication::processEvents();
    }

    void writePasswordFile(const QByteArray &bytes)
    {
        QFile f(passwordFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QByteArray passwordFileBytes() const
    {
        QFile f(passwordFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Makes a window of class W for the test, kept until its end; the main windows are start-up's.
    template <class W>
    std::function<QWidget *()> own()
    {
        return [this] {
            made.emplace_back(new W());
            return made.back().get();
        };
    }
    std::vector<std::unique_ptr<QWidget>> made;
};

// What brings each of the animal card's sections forward, one section shown at a time.
inline std::vector<std::function<void()>> AnimalCardSections(TfrmCani *animals)
{
    return {[animals] { animals->btnPsicosomaticaClick(); }, [animals] { animals->btnAlberoClick(); },
            [animals] { animals->btnSanitariaClick(); }, [animals] { animals->btnDocumentiClick(); }};
}

// Types a text as the user would; characters outside ASCII go as key events with their text.
inline void TypeText(QWidget *w, const QString &text)
{
    for (QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(w, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}
