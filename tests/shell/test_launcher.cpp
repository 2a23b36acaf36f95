#include "GeneralHelpWords.h"
#include "ShellFixture.h"

#include "common/ui/Widgets.h"
#include "owners/Clienti.h"
#include "pricelist/Servizi.h"
#include "dialogs/AllegaCartella.h"
#include "invoices/Fatture.h"
#include "invoices/InvoiceOutputs.h"
#include "shell/Avvio.h"
#include "dialogs/Calendario.h"
#include "shell/CambiaPassword.h"
#include "dialogs/CodFisc.h"
#include "dialogs/Guida.h"
#include "shell/Info.h"
#include "common/Maker.h"
#include "dialogs/NumerazioneDoc.h"
#include "dialogs/PartitaIVA.h"
#include "shell/Password.h"
#include "shell/Splash.h"
#include "tests/support/DocumentLines.h"

#include <QLineEdit>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <vector>

// Qt's hook table: slot 3 is called with every QObject as it is constructed.
extern Q_CORE_EXPORT quintptr qtHookData[];

namespace {

// Qt calls the hook on whatever thread constructs a QObject: the threads of its painting pool make
// their event dispatchers as they start, while the windows are made. Only the window's thread
// records, into its own list.
thread_local std::vector<QObject *> *createdObjects = nullptr;
void (*previousAddHook)(QObject *) = nullptr;

void RecordCreated(QObject *o)
{
    if (createdObjects)
        createdObjects->push_back(o);
    if (previousAddHook)
        previousAddHook(o);
}

constexpr int AddQObjectHook = 3;

} // namespace

// Start-up creates the login window, the main window, and nothing else; every other window is
// created hidden on first use, and the end of the run destroys every window that exists, last in
// the table first.
TEST(Startup, CreatesTheLoginWindowFirstAndEveryOtherOnFirstUse)
{
    ScriptedPlatform sp;
    std::vector<QObject *> created;
    createdObjects = &created;
    previousAddHook = reinterpret_cast<void (*)(QObject *)>(qtHookData[AddQObjectHook]);
    qtHookData[AddQObjectHook] = reinterpret_cast<quintptr>(&RecordCreated);
    CreateStartupWindows();
    const std::vector<QWidget *> atStart = ExistingStartupWindows();
    CreateEveryStartupWindow();
    qtHookData[AddQObjectHook] = reinterpret_cast<quintptr>(previousAddHook);
    createdObjects = nullptr;

    ASSERT_EQ(atStart.size(), 1u);
    EXPECT_EQ(atStart.front(), frmPassword.get());
    EXPECT_TRUE(frmPassword.exists());

    // Every window of the table, each created once, in the order of the table, hidden.
    const std::vector<QWidget *> windows = ExistingStartupWindows();
    EXPECT_EQ(windows.size(), 77u);
    std::vector<QWidget *> order;
    for (QObject *o : created)
        if (std::find(windows.begin(), windows.end(), o) != windows.end())
            order.push_back(static_cast<QWidget *>(o));
    EXPECT_EQ(order, windows);
    for (QWidget *w : windows) {
        EXPECT_TRUE(w->isWindow()) << w->metaObject()->className();
        EXPECT_FALSE(w->isVisible()) << w->metaObject()->className();
    }
    EXPECT_TRUE(frmAvvio->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(frmClienti.get(), frmClienti.get()) << "a window is created once";

    // Destroyed last first; afterwards none exists, and a use creates a new one.
    std::vector<QWidget *> destroyed;
    for (QWidget *w : windows)
        QObject::connect(w, &QObject::destroyed, [&destroyed, w] { destroyed.push_back(w); });
    DestroyStartupWindows();
    EXPECT_EQ(destroyed, std::vector<QWidget *>(windows.rbegin(), windows.rend()));
    EXPECT_TRUE(ExistingStartupWindows().empty());
    EXPECT_FALSE(frmPassword.exists());
    EXPECT_FALSE(frmFatture.exists());
}

// Start-up registers an opener for every invoice output, so that no command of the invoice card
// or menu is left doing nothing.
TEST(Startup, RegistersEveryInvoiceOutput)
{
    ScriptedPlatform sp;
    for (int kind = 0; kind < int(InvoiceOutputKind::Count); ++kind)
        RegisterInvoiceOutput(InvoiceOutputKind(kind), {});
    CreateStartupWindows();
    for (int kind = 0; kind < int(InvoiceOutputKind::Count); ++kind)
        EXPECT_TRUE(InvoiceOutputRegistered(InvoiceOutputKind(kind))) << kind;
    DestroyStartupWindows();
}

class Launcher : public ShellWindows {
protected:
    void SetUp() override
    {
        ShellWindows::SetUp();
        frmAvvio->show();
    }
    // Clicks the picture and returns the window that it showed modally (destroyed since).
    QString clickAndCatchModal(ClickLabel *picture, const std::function<void(QWidget *)> &drive = {})
    {
        sp.clear();
        QPointer<QWidget> shown;
        sp.onModal = [&](QWidget *w) {
            shown = w;
            EXPECT_EQ(w->parentWidget(), frmAvvio.get());
            EXPECT_TRUE(w->isWindow());
            if (drive)
                drive(w);
        };
        QTest::mouseClick(picture, Qt::LeftButton);
        sp.onModal = nullptr;
        EXPECT_TRUE(shown.isNull()) << "the creator destroys the window";
        EXPECT_TRUE(frmAvvio->isVisible());
        auto modal = sp.callsOf("modal");
        return modal.size() == 1 ? modal[0].text : QString();
    }
};

TEST_F(Launcher, InformationPicturesOpenTheirWindows)
{
    EXPECT_EQ(frmAvvio->windowTitle(), QStringLiteral(" Tavoren"));
    EXPECT_EQ(
        clickAndCatchModal(frmAvvio->imgInfo,
                           [](QWidget *w) { EXPECT_EQ(w->windowTitle(), QStringLiteral(" Informazioni su Tavoren")); }),
        QStringLiteral("TfrmInfo"));
    EXPECT_EQ(clickAndCatchModal(frmAvvio->imgCopyright,
                                 [](QWidget *w) { EXPECT_EQ(w->windowTitle(), QStringLiteral(" Tavoren - Orsanti")); }),
              QStringLiteral("TfrmSplash"));

    sp.clear();
    QTest::mouseClick(frmAvvio->imgSito, Qt::LeftButton);
    ASSERT_EQ(sp.calls.size(), 1u);
    EXPECT_EQ(sp.calls[0].kind, QStringLiteral("document"));
    EXPECT_EQ(sp.calls[0].text, MakerWebAddress);
}

TEST_F(Launcher, GeneralHelpShowsItsTitleAndText)
{
    QString title, text;
    QSize client;
    EXPECT_EQ(clickAndCatchModal(frmAvvio->imgGuida,
                                 [&](QWidget *w) {
                                     auto *help = qobject_cast<TfrmGuida *>(w);
                                     ASSERT_NE(help, nullptr);
                                     title = help->lblTitolo->text();
                                     text = help->txtGuida->toPlainText();
                                     client = help->size();
                                     EXPECT_TRUE(help->txtGuida->isReadOnly());
                                 }),
              QStringLiteral("TfrmGuida"));
    EXPECT_EQ(title, QStringLiteral("Uno sguardo a Tavoren."));
    // The text from its first paragraph, the paragraphs standing apart by one empty line.
    ExpectSameParagraphs(text.split(QStringLiteral("\n\n")), GeneralHelpExpected(), "the general help's window");
    EXPECT_EQ(client, QSize(670, 572));
}

TEST_F(Launcher, PriceListCommandShowsTheCardAndClosingItComesBack)
{
    QTest::mouseClick(frmAvvio->imgTariffario, Qt::LeftButton);
    EXPECT_TRUE(frmServizi->isVisible());
    EXPECT_FALSE(frmAvvio->isVisible());
    frmServizi->txtDescrizione->setText("non salvata");
    frmServizi->close();
    EXPECT_TRUE(frmAvvio->isVisible());
    EXPECT_FALSE(frmServizi->isVisible());
    // Shown again, the card is blank: unsaved input is gone.
    QTest::mouseClick(frmAvvio->btnTariffario, Qt::LeftButton);
    EXPECT_TRUE(frmServizi->isVisible());
    EXPECT_EQ(frmServizi->txtDescrizione->text(), "");
    EXPECT_EQ(frmServizi->txtPrezzo->text(), "0,00");
    frmServizi->close();
}

TEST_F(Launcher, ExitAndClosingEndTheRun)
{
    QTest::mouseClick(frmAvvio->imgEsci, Qt::LeftButton);
    EXPECT_EQ(sp.callsOf("quit").size(), 1u);
    sp.clear();
    frmAvvio->close();
    EXPECT_EQ(sp.callsOf("quit").size(), 1u);
}

TEST_F(Launcher, PanelStaysCentredInTheClientArea)
{
    frmAvvio->setWindowState(Qt::WindowNoState);
    frmAvvio->resize(1200, 900);
    QApplication::processEvents();
    EXPECT_EQ(frmAvvio->panContainer->geometry(), QRect((1200 - 995) / 2, (900 - 692) / 2, 995, 692));
    frmAvvio->resize(1016, 713);
    QApplication::processEvents();
    EXPECT_EQ(frmAvvio->panContainer->pos(), QPoint(10, 10));
    // The twins of each application stand one under the other, the button picture under the photo.
    EXPECT_EQ(frmAvvio->imgFatture->size(), QSize(226, 196));
    EXPECT_EQ(frmAvvio->btnFatture->size(), QSize(308, 38));
    EXPECT_EQ(frmAvvio->imgFatture->geometry().center().x(), frmAvvio->btnFatture->geometry().center().x());
    EXPECT_LT(frmAvvio->imgFatture->geometry().bottom(), frmAvvio->btnFatture->geometry().top());
    for (QLabel *picture : frmAvvio->panContainer->findChildren<QLabel *>())
        EXPECT_FALSE(picture->pixmap().isNull()) << picture->objectName().toStdString();
}

// The links of the three information windows and the commands behind them.
class InfoWindows : public ShellWindows {
protected:
    std::vector<PlatformCall> documentsOpenedBy(const QList<ClickLabel *> &pictures)
    {
        sp.clear();
        for (ClickLabel *p : pictures)
            QTest::mouseClick(p, Qt::LeftButton);
        return sp.callsOf("document");
    }
};

TEST_F(InfoWindows, AboutLinkWritesAnEmailToTheMaker)
{
    TfrmInfo info;
    const QString mail = "\"mailto:" + MakerEmail +
                         "?subject=Software Tavoren&body=Salve, desidererei avere le seguenti informazioni sul "
                         "software in oggetto:\"";
    auto docs = documentsOpenedBy({info.lnkWeb, info.imgEmail});
    ASSERT_EQ(docs.size(), 2u);
    EXPECT_EQ(docs[0].text, mail);
    EXPECT_EQ(docs[1].text, mail);
    EXPECT_EQ(info.lnkWeb->text(), MakerEmail);
}

TEST_F(InfoWindows, SplashLinkOpensTheMakersSite)
{
    TfrmSplash splash(frmAvvio.get());
    auto docs = documentsOpenedBy({splash.lnkWeb, splash.imgWeb});
    ASSERT_EQ(docs.size(), 2u);
    EXPECT_EQ(docs[0].text, MakerWebAddress);
    EXPECT_EQ(docs[1].text, MakerWebAddress);
    EXPECT_EQ(splash.imgLogo->size(), QSize(625, 380));
}

TEST_F(InfoWindows, HelpLinkOpensTheQuotedGuide)
{
    sp.onModal = [&](QWidget *w) {
        auto *help = qobject_cast<TfrmGuida *>(w);
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->lblTitolo->text(), QStringLiteral("Titolo."));
        EXPECT_EQ(help->txtGuida->toPlainText(), QStringLiteral("Uno.\n\nDue."));
        auto docs = documentsOpenedBy({help->lnkWeb, help->imgPDF});
        ASSERT_EQ(docs.size(), 2u);
        EXPECT_EQ(docs[0].text, "\"" + sp.folder() + "Guida.pdf\"");
        EXPECT_EQ(docs[1].text, docs[0].text);
        QTest::mouseClick(help->btnChiudi, Qt::LeftButton);
        EXPECT_FALSE(help->isVisible());
    };
    ShowHelp(frmAvvio.get(), QStringLiteral("Titolo."), QStringLiteral("Uno.\r\n\r\nDue."));
}

TEST_F(InfoWindows, LinkTurnsOrangeWhileHeldDownOnItOrItsIcon)
{
    TfrmInfo info;
    const QColor darkBlue(0, 0, 139), orange(255, 165, 0);
    auto colour = [&] { return info.lnkWeb->palette().color(QPalette::WindowText); };
    EXPECT_EQ(colour(), darkBlue);
    EXPECT_TRUE(info.lnkWeb->font().underline());
    for (ClickLabel *part : {info.lnkWeb, info.imgEmail}) {
        QTest::mousePress(part, Qt::LeftButton);
        EXPECT_EQ(colour(), orange) << part->objectName().toStdString();
        QTest::mouseRelease(part, Qt::LeftButton);
        EXPECT_EQ(colour(), darkBlue) << part->objectName().toStdString();
    }
}

TEST_F(InfoWindows, ChiudiClosesEachWindow)
{
    TfrmInfo info;
    TfrmSplash splash;
    TfrmGuida help;
    for (QDialog *w : std::initializer_list<QDialog *>{&info, &splash, &help}) {
        w->show();
        EXPECT_FALSE(w->findChild<QLabel *>(QStringLiteral("imgLogo"))->pixmap().isNull());
        QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("btnChiudi")), Qt::LeftButton);
        EXPECT_FALSE(w->isVisible()) << w->metaObject()->className();
    }
    EXPECT_TRUE(sp.calls.empty());
}

// Every fixed window of the shell and the shared dialogs, with its frame, fits the client area that a
// 1024 x 768 screen gives a maximised window, as the launcher's panel does.
TEST_F(ShellWindows, FixedWindowsFitASmallScreen)
{
    const QSize smallScreenClient(1016, 713);
    const QWidget *fixed[] = {frmPassword.get(),      frmCambiaPassword.get(), frmGuida.get(),
                              frmInfo.get(),          frmSplash.get(),         frmCodFisc.get(),
                              frmPartitaIva.get(),    frmAllegaCartella.get(), frmCalendario.get(),
                              frmNumerazioneDoc.get()};
    for (const QWidget *w : fixed) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_EQ(w->minimumSize(), w->maximumSize()) << "a fixed window";
        EXPECT_LE(w->width(), smallScreenClient.width());
        EXPECT_LE(w->height(), smallScreenClient.height());
    }
    EXPECT_LE(frmAvvio->panContainer->width(), smallScreenClient.width());
    EXPECT_LE(frmAvvio->panContainer->height(), smallScreenClient.height());
}
