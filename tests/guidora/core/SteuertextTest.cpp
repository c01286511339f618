#include "KernTesthilfe.h"

#include "guidora/core/Aufrufe.h"
#include "guidora/core/ModulSteuertextAuswerten.h"
#include "guidora/core/Sanduhr.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/ipc/LokalerKanal.h"
#include "shared/ModulSteuertext.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <atomic>
#include <optional>
#include <thread>
#include <vector>

#include <QApplication>

using namespace ModulMain;
using ModulSteuertextAuswerten::SteuertextAuswerten;

namespace {
class SteuertextTest : public KernTest {
protected:
    void SetUp() override
    {
        KernTest::SetUp();
        f = &Fenster();
        AnzeigeDatum = daten.Heute();
        Aufrufe::BrowserNavigationSteuern = [this](Browser*, const QString& url, bool&) { befehle << url; };
    }
    void TearDown() override
    {
        Aufrufe::BrowserNavigationSteuern = nullptr;
        KernTest::TearDown();
    }
    FakeHauptfenster* f = nullptr;
    QStringList befehle;
};
}

TEST_F(SteuertextTest, SeiteNeuZeigenNachSeiteUndModus)
{
    struct Fall {
        const char* seite;
        int16_t modus;
        const char* aufruf;  // nullptr: no page
    };
    const Fall faelle[] = {
        {"file:///p/tabelle.html", 0, "ShowTabelle"},
        {"file:///p/TAGESTIPPS.html#oben", 1, "ShowTagestipps"},
        {"file:///p/startseite.html", 2, "ShowUebersicht(false)"},
        {"file:///p/bereich.html", 0, "ShowBereich"},
        {"file:///p/sendung.html?'Sendungsoptionen:4'", 0, "ShowUebersicht(false)"},
        {"file:///p/aktuell.html", 1, "ShowAktuell(3)"},
        {"", 2, "ShowTabelle"},
        {"", 7, nullptr},
    };
    GewählteSenderNr = 3;
    for (const Fall& fall : faelle) {
        f->aufrufe.clear();
        f->browser.url = QString::fromUtf8(fall.seite);
        SeitenModus = fall.modus;
        SteuertextAuswerten(QStringLiteral(" FreshKickEnde "));
        QStringList erwartet;
        if (fall.aufruf)
            erwartet << QString::fromUtf8(fall.aufruf);
        erwartet << QStringLiteral("OberflächeOrdnen");
        EXPECT_EQ(f->aufrufe, erwartet) << fall.seite;
    }
    // After a navigation since the last update the page stays.
    f->aufrufe.clear();
    SeitenwechselSeitUpdate = true;
    SteuertextAuswerten(QStringLiteral("freshkickende"));
    EXPECT_TRUE(f->aufrufe.isEmpty());
}

TEST_F(SteuertextTest, WoerterOhneWirkungUndUnbekannteZeilen)
{
    for (const char* zeile : {"einstellungenreinit", "GUIReinit", "gibtsnicht", "", " opensendungdbpos=5",
                              "xaddtermindbpos=5"}) {
        SteuertextAuswerten(QString::fromUtf8(zeile));
        EXPECT_TRUE(f->aufrufe.isEmpty()) << zeile;
    }
    EXPECT_TRUE(befehle.isEmpty());
}

TEST_F(SteuertextTest, SendungOeffnen)
{
    daten.SenderAnlegen(QStringLiteral("ARD"), true, 1);
    daten.SenderAnlegen(QStringLiteral("ZDF"), true, 2);
    GemeinsamesModul::FillAlleSenderUndFavoritenSender();
    const int32_t pos = daten.SendungAnlegen(QStringLiteral("ZDF"), daten.Um(20, 15), daten.Um(21, 45), QStringLiteral("Krimi"));

    SteuertextAuswerten(QStringLiteral("OpenSendungDBPos=") + QString::number(pos));
    EXPECT_EQ(GewählteSenderNr, 2);
    EXPECT_EQ(AnsichtSenderNr, 2);
    EXPECT_EQ(f->aufrufe, (QStringList{QStringLiteral("SenderButtonDruecken(2)"),
                                       QStringLiteral("ShowSendungsDetails(%1)").arg(pos)}));
    EXPECT_EQ(f->detailTitel, QStringLiteral("Krimi"));

    // The grid keeps its channel buttons; a broadcast that is gone only restores the window.
    f->aufrufe.clear();
    f->browser.url = QStringLiteral("file:///p/tabelle.html");
    SteuertextAuswerten(QStringLiteral("opensendungdbpos=") + QString::number(pos));
    EXPECT_EQ(f->aufrufe, QStringList{QStringLiteral("ShowSendungsDetails(%1)").arg(pos)});
    f->aufrufe.clear();
    f->fenster.setWindowState(Qt::WindowMinimized);
    SteuertextAuswerten(QStringLiteral("opensendungdbpos=999999"));
    EXPECT_TRUE(f->aufrufe.isEmpty());
    EXPECT_FALSE(f->fenster.windowState() & Qt::WindowMinimized);

    EXPECT_THROW(SteuertextAuswerten(QStringLiteral("opensendungdbpos=abc")), Laufzeitfehler);
    EXPECT_THROW(SteuertextAuswerten(QStringLiteral("opensendungdbpos=")), Laufzeitfehler);
}

TEST_F(SteuertextTest, TerminHinzufuegenNimmtNurEinePosition)
{
    SteuertextAuswerten(QStringLiteral("AddTerminDBPos= 42 "));
    EXPECT_EQ(befehle, QStringList{QStringLiteral("[Weckora:42;ZurFavoritenliste]")});

    befehle.clear();
    f->fenster.setWindowState(Qt::WindowMinimized);
    SteuertextAuswerten(QStringLiteral("addtermindbpos="));
    EXPECT_TRUE(befehle.isEmpty());
    EXPECT_FALSE(f->fenster.windowState() & Qt::WindowMinimized);

    // Further commands cannot ride along.
    EXPECT_THROW(SteuertextAuswerten(QStringLiteral("addtermindbpos=1;][GotoBildergalerie:x][Addon001:5]")), Laufzeitfehler);
    EXPECT_TRUE(befehle.isEmpty());
}

TEST_F(SteuertextTest, AktivierenMaximiertEinMinimiertesFenster)
{
    f->fenster.show();
    f->fenster.setWindowState(Qt::WindowMinimized);
    SteuertextAuswerten(QStringLiteral("Aktivieren"));
    EXPECT_TRUE(f->fenster.windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(f->fenster.isVisible());
}

TEST_F(SteuertextTest, FavoritenlisteUndDownloadsuche)
{
    SteuertextAuswerten(QStringLiteral("ShowFavoritenliste"));
    EXPECT_EQ(f->aufrufe, QStringList{QStringLiteral("MenueFavoritenliste_Click")});
    EXPECT_EQ(f->browser.neuGeladen, 1);

    f->aufrufe.clear();
    SteuertextAuswerten(QStringLiteral("DownloadSucheAusführen"));
    EXPECT_TRUE(f->aufrufe.isEmpty());  // no term, no search
    colSuchbegriffe.Add(cSuchbegriff{});
    SteuertextAuswerten(QStringLiteral("DownloadSucheAusführen"));
    EXPECT_EQ(f->aufrufe, QStringList{QStringLiteral("ShowDownloadsuche")});
}

namespace {
// A main window whose favourites list lets events run, the first time until every sender
// holds its receipt; it notes when the list opens and when it is done.
class WartendesFenster : public FakeHauptfenster {
public:
    explicit WartendesFenster(const std::atomic<int>& quittiert, int sender) : m_quittiert(quittiert), m_sender(sender) {}
    void MenueFavoritenliste_Click() override
    {
        aufrufe << QStringLiteral("auf");
        QDeadlineTimer frist(m_erstes ? 20000 : 0);
        m_erstes = false;
        while (m_quittiert < m_sender && !frist.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::processEvents();
        aufrufe << QStringLiteral("zu");
    }

private:
    const std::atomic<int>& m_quittiert;
    const int m_sender;
    bool m_erstes = true;
};
}

TEST_F(KernTest, DerSteuerzeilenServerFuehrtZeilenMehrererSenderNacheinanderAus)
{
    constexpr int kSender = 4;
    std::atomic<int> quittiert{0};
    auto fenster = std::make_unique<WartendesFenster>(quittiert, kSender);
    WartendesFenster* f = fenster.get();
    FormOberflächeSetzen(std::move(fenster));
    ASSERT_TRUE(ModulMain::EinzigeInstanzSichern());

    struct Antwort {
        std::optional<QStringList> quittung, ergebnis;
    };
    std::vector<Antwort> antworten(kSender);
    std::vector<std::thread> sender;
    for (int i = 0; i < kSender; ++i)
        sender.emplace_back([&, i] {
            Ipc::KanalKlient k;
            if (k.Verbinden(ModulSteuertext::GuidoraDienst()) && k.Senden({QStringLiteral("DoThis"), QStringLiteral("ShowFavoritenliste")}))
                antworten[size_t(i)].quittung = k.Empfangen(20000);
            ++quittiert;
            antworten[size_t(i)].ergebnis = k.Empfangen(20000);
        });
    std::atomic<bool> fertig{false};
    std::thread wache([&] {
        for (auto& s : sender)
            s.join();
        fertig = true;
    });
    QDeadlineTimer frist(60000);
    while (!fertig && !frist.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    wache.join();

    QStringList erwartet;
    for (int i = 0; i < kSender; ++i)
        erwartet << QStringLiteral("auf") << QStringLiteral("zu");
    EXPECT_EQ(f->aufrufe, erwartet) << "a line ran inside another one";
    for (const Antwort& a : antworten) {
        EXPECT_EQ(a.quittung, QStringList{QStringLiteral("Empfangen")});
        EXPECT_EQ(a.ergebnis, QStringList{QStringLiteral("Ok")});
    }
}

// A line whose work fails leaves the default pointer behind it; the error still goes on to
// the sender.
TEST_F(SteuertextTest, EinFehlerLaesstDenMauszeigerNichtAufWarten)
{
    daten.SenderAnlegen(QStringLiteral("ARD"), true, 1);
    const int32_t pos = daten.SendungAnlegen(QStringLiteral("ARD"), daten.Um(20, 15), daten.Um(21, 45), QStringLiteral("Krimi"));
    GemeinsamesModul::FillAlleSenderUndFavoritenSender();
    struct Fall {
        const char* zeile;
        const char* weg;  // the table dropped before the line (they stay dropped); none for null
    };
    const Fall faelle[] = {
        {"DownloadSucheAusführen", nullptr},
        {"OpenSendungDBPos=%1", "Sendungen"},
        {"OberflächeAktualisieren", nullptr},
        {"FreshKickNeueDaten", "Sender"},
    };
    colSuchbegriffe.Add(cSuchbegriff{});
    Aufrufe::DownloadsucheAnzeigen = [] { throw Laufzeitfehler(5, QStringLiteral("Suche gescheitert"), QStringLiteral("Test")); };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.zeile);
        if (fall.weg)
            daten.Ausfuehren(QStringLiteral("Drop Table ") + QString::fromLatin1(fall.weg));
        const QString zeile = QString::fromUtf8(fall.zeile);
        EXPECT_ANY_THROW(SteuertextAuswerten(zeile.contains(u'%') ? zeile.arg(pos) : zeile));
        EXPECT_FALSE(Sanduhr::IstEin());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    Aufrufe::DownloadsucheAnzeigen = nullptr;
}
