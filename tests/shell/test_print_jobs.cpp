// The names the printouts of the start-up table's windows take in the print queue: each job is named
// after the window it belongs to, so that the practice can tell its jobs apart.
#include "ShellFixture.h"

#include "common/Text.h"
#include "common/ui/Widgets.h"
#include "common/ui/report/ReportPreview.h"

#include <QAction>
#include <QPushButton>

#include <map>
#include <set>

namespace {

// The windows that only print or preview for the card that opens them: their jobs carry the card's
// name, and they are driven from its commands.
const std::set<QString> PrintForTheirCard = {"frmStampaCane", "frmStampaServizi", "frmStampaFat", "frmAnteprimaFat"};

// Commands named as a print command is that make another document: an RTF document, a PDF file.
const std::set<std::pair<QString, QString>> NoPrint = {
    {"frmCani", "cmdAnteprima"}, {"frmCreaRTF", "btnStampa"}, {"frmCrea_PDF_Fat", "btnStampa"}};

const QStringList PrintCommands = {"btnStampa", "cmdStampa", "cmdAnteprima"};

void press(QWidget *command)
{
    if (auto *button = qobject_cast<QAbstractButton *>(command))
        button->click();
    else
        QTest::mouseClick(command, Qt::LeftButton);
}

} // namespace

TEST_F(ShellWindows, EveryPrintoutIsNamedAfterTheWindowItBelongsTo)
{
    // A preview prints; a print window opened by a card prints for it; anything else closes.
    sp.onModal = [](QWidget *w) {
        if (auto *preview = qobject_cast<ReportPreview *>(w))
            preview->actStampa->trigger();
        else if (PrintForTheirCard.count(w->objectName()))
            if (auto *stampa = w->findChild<QPushButton *>(QStringLiteral("btnStampa")))
                press(stampa);
    };
    std::map<QString, std::set<QString>> windowsByName;
    for (QWidget *window : StartupWindowsOf<QWidget>()) {
        if (PrintForTheirCard.count(window->objectName()))
            continue;
        for (const QString &name : PrintCommands) {
            auto *command = window->findChild<QWidget *>(name);
            if (!command || NoPrint.count({window->objectName(), name}))
                continue;
            SCOPED_TRACE((window->objectName() + '.' + name).toStdString());
            window->show();
            sp.jobs.clear();
            sp.inputAnswers = {QStringLiteral("1")};
            press(command);
            window->hide();

            ASSERT_EQ(sp.jobs.size(), 1u) << "one job: " << sp.messages().join(" | ").toStdString();
            EXPECT_EQ(sp.jobs[0].title, TrimText(window->windowTitle()));
            windowsByName[sp.jobs[0].title].insert(window->objectName());
        }
    }
    // The walk reached the cards, whose print windows print for them.
    for (const char *card : {"Tavoren - Anagrafica Animali", "Tavoren - Archivio Fatture Proforma"})
        EXPECT_EQ(windowsByName[card].size(), 1u) << card;
    for (const auto &[name, windows] : windowsByName)
        EXPECT_EQ(windows.size(), 1u) << "\"" << name.toStdString() << "\" names the jobs of "
                                      << QStringList(windows.begin(), windows.end()).join(", ").toStdString();
}
