#include "IpcHilfen.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/ipc/Dde.h"
#include "platform/ipc/LokalerKanal.h"
#include "platform/ipc/Open.h"
#include "platform/core/Programmordner.h"
#include "platform/ipc/Prozesse.h"
#include "shared/ModulSteuertext.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

QString DiesesProgramm()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

// This test program hosts a class Open; a helper process sends to it.
class SteuertextTest : public ::testing::Test {
protected:
    QString progId = IpcTest::EinzigerName(QStringLiteral("Probe")) + QStringLiteral(".Open");
    QStringList empfangen;
    bool werfen = false;
    Ipc::OpenServer server{progId, [this](const QString& text) {
                               empfangen << text;
                               if (werfen)
                                   throw Laufzeitfehler(13);
                           }};

    void TearDown() override { Ipc::PeerUidLeserSetzen({}); }

    // Runs the helper's sender; its printed result.
    QString Senden(const QString& programmdatei, const QString& ziel, const QString& text)
    {
        IpcTest::Helfer h;
        EXPECT_TRUE(h.Starten(QStringLiteral(IPC_HELFER), {QStringLiteral("senden"), programmdatei, ziel, text}));
        EXPECT_TRUE(h.WartenAufEnde());
        return h.zeilen.value(0);
    }
};

TEST_F(SteuertextTest, ZeileKommtVonEinemAnderenProzessGenauEinmalAn)
{
    ASSERT_TRUE(server.Aktiv());
    EXPECT_EQ(Senden(DiesesProgramm() + QStringLiteral(".exe"), progId.toUpper(), QStringLiteral("OpenSendungDBPos=4711")),
              QStringLiteral("true"));
    EXPECT_EQ(empfangen, QStringList{QStringLiteral("OpenSendungDBPos=4711")});
}

TEST_F(SteuertextTest, NichtLaufendesZielWirdNichtAngesprochen)
{
    EXPECT_EQ(Senden(IpcTest::EinzigerName(QStringLiteral("nudgebell")), progId, QStringLiteral("TerminUpdate")),
              QStringLiteral("false"));
    EXPECT_FALSE(ModulSteuertext::SteuertextSenden(IpcTest::EinzigerName(QStringLiteral("guidora")) + ".exe", progId,
                                                   QStringLiteral("x")));
    // Running, but serving no such class.
    EXPECT_EQ(Senden(DiesesProgramm(), IpcTest::EinzigerName(QStringLiteral("Fehlt")) + QStringLiteral(".Open"),
                     QStringLiteral("x")),
              QStringLiteral("false"));
    EXPECT_TRUE(empfangen.isEmpty());
}

TEST_F(SteuertextTest, ZeileEinesAnderenBenutzersWirdNichtAngenommen)
{
    const unsigned fremd = unsigned(geteuid()) + 1;
    Ipc::PeerUidLeserSetzen([fremd](qintptr) { return std::optional<unsigned>(fremd); });
    EXPECT_EQ(Senden(DiesesProgramm(), progId, QStringLiteral("neustarten")), QStringLiteral("false"));
    EXPECT_TRUE(empfangen.isEmpty());
}

TEST_F(SteuertextTest, FehlerDesEmpfaengersIstFalse)
{
    werfen = true;
    EXPECT_EQ(Senden(DiesesProgramm(), progId, QStringLiteral("opensendungdbpos=abc")), QStringLiteral("false"));
    EXPECT_EQ(empfangen.size(), 1);
}

TEST_F(SteuertextTest, EinProgrammKannSichSelbstSenden)
{
    EXPECT_TRUE(ModulSteuertext::SteuertextSenden(DiesesProgramm(), progId, QStringLiteral("Aktivieren")));
    EXPECT_EQ(empfangen, QStringList{QStringLiteral("Aktivieren")});
    werfen = true;
    EXPECT_FALSE(Ipc::DoThis(progId, QStringLiteral("x")));
}

// A line that waits behind a running handler counts as taken; what the caller does for a line
// not taken runs once it turns out not to be (its handler raised, or it never ran). A line
// answered at once says so by the return value alone.
TEST(SteuertextSenden, EineWartendeZeileZaehltAlsGenommenBisIhrErgebnisAnderesSagt)
{
    enum class Danach { Laeuft, Scheitert, NieGelaufen };
    const struct {
        const char* name;
        bool wartet;  // sent from a handler of the receiving server
        Danach danach;
        bool genommen;
        QStringList beimAblehnen;  // the lines run when the refusal came; {"-"}: none came
    } faelle[] = {
        {"waits, then runs", true, Danach::Laeuft, true, {QStringLiteral("-")}},
        {"waits, then its handler raises", true, Danach::Scheitert, true, {QStringLiteral("vorne"), QStringLiteral("zeile")}},
        {"waits, and its server ends first", true, Danach::NieGelaufen, true, {QStringLiteral("vorne")}},
        {"at once, and its handler raises", false, Danach::Scheitert, false, {QStringLiteral("-")}},
        {"at once, and runs", false, Danach::Laeuft, true, {QStringLiteral("-")}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QString progId = IpcTest::EinzigerName(QStringLiteral("Warte")) + QStringLiteral(".Open");
        QStringList lauf, beimAblehnen{QStringLiteral("-")};
        int abgelehnt = 0;
        std::optional<bool> genommen;
        const auto senden = [&] {
            genommen = ModulSteuertext::SteuertextSenden(DiesesProgramm(), progId, QStringLiteral("zeile"), [&] {
                ++abgelehnt;
                beimAblehnen = lauf;
            });
        };
        std::unique_ptr<Ipc::OpenServer> server;
        server = std::make_unique<Ipc::OpenServer>(progId, [&](const QString& zeile) {
            lauf << zeile;
            if (zeile == QLatin1String("vorne")) {
                senden();
                if (fall.danach == Danach::NieGelaufen)
                    server.reset();
            } else if (fall.danach == Danach::Scheitert) {
                throw Laufzeitfehler(13);
            }
        });
        ASSERT_TRUE(server->Aktiv());
        if (fall.wartet)
            Ipc::DoThisZustellen(progId, QStringLiteral("vorne"));
        else
            senden();
        EXPECT_EQ(genommen, fall.genommen);
        EXPECT_EQ(abgelehnt, fall.beimAblehnen == QStringList{QStringLiteral("-")} ? 0 : 1);
        EXPECT_EQ(beimAblehnen, fall.beimAblehnen) << "refused only once it had run";
    }
}

TEST(GuidoraDienst, DieProgrammeJedesOrdnersErreichenIhrenEigenenGuidora)
{
    QTemporaryDir a, b;
    QStringList inA, inB;
    auto dienstVon = [](const QString& ordner) {
        Plattform::ProgrammordnerSetzen(ordner);
        const QString dienst = ModulSteuertext::GuidoraDienst();
        Plattform::ProgrammordnerSetzen({});
        return dienst;
    };
    auto serverA = std::make_unique<Ipc::OpenServer>(dienstVon(a.path()), [&](const QString& t) { inA << t; });
    Ipc::OpenServer serverB(dienstVon(b.path()), [&](const QString& t) { inB << t; });
    ASSERT_TRUE(serverA->Aktiv());
    ASSERT_TRUE(serverB.Aktiv()) << "a guidora of another folder does not keep this one's channel";
    // A sender started in a folder, as that folder's listfetch or nudgebell.
    auto senden = [](const QString& ordner, const QString& text) {
        IpcTest::Helfer h;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QUINTARO_PROGRAMMORDNER"), ordner);
        h.prozess->setProcessEnvironment(env);
        EXPECT_TRUE(h.Starten(QStringLiteral(IPC_HELFER), {QStringLiteral("anguidora"), DiesesProgramm(), text}));
        EXPECT_TRUE(h.WartenAufEnde());
        return h.zeilen.value(0);
    };
    EXPECT_EQ(senden(b.path(), QStringLiteral("OpenSendungDBPos=2")), QStringLiteral("true"));
    EXPECT_EQ(senden(a.path(), QStringLiteral("OpenSendungDBPos=1")), QStringLiteral("true"));
    EXPECT_EQ(inA, QStringList{QStringLiteral("OpenSendungDBPos=1")});
    EXPECT_EQ(inB, QStringList{QStringLiteral("OpenSendungDBPos=2")});
    // Once A's guide has ended, B's still hears its own folder, and A's lines reach nobody.
    serverA.reset();
    EXPECT_EQ(senden(b.path(), QStringLiteral("FreshKickEnde")), QStringLiteral("true"));
    EXPECT_EQ(senden(a.path(), QStringLiteral("FreshKickEnde")), QStringLiteral("false"));
    EXPECT_EQ(inB, (QStringList{QStringLiteral("OpenSendungDBPos=2"), QStringLiteral("FreshKickEnde")}));
}

// A tool that changed a folder tells that folder's nudgebell: the user's one "Nudgebell.Open"
// is served here, and whose it is, is the file the running nudgebell came from.
TEST(NudgebellDesOrdners, NurEinNudgebellAusDemOrdnerBekommtDieZeile)
{
    QTemporaryDir a, b;
    QStringList empfangen;
    Ipc::OpenServer glocke(QStringLiteral("Nudgebell.Open"), [&](const QString& t) { empfangen << t; });
    ASSERT_TRUE(glocke.Aktiv());
    ASSERT_TRUE(QFile::link(b.path(), a.filePath(QStringLiteral("verweis"))));
    std::vector<std::unique_ptr<IpcTest::Helfer>> laufend;
    const auto starten = [&](const QString& ordner, const QString& name) {
        laufend.push_back(std::make_unique<IpcTest::Helfer>());
        EXPECT_TRUE(laufend.back()->Starten(IpcTest::HelferKopieren(ordner, name), {QStringLiteral("schlafen")}));
    };
    const struct {
        const char* name;
        std::function<void()> vorher;
        QString ordner;
        bool zugestellt;
    } faelle[] = {
        {"none runs", [] {}, a.path(), false},
        {"a similar name in the folder", [&] { starten(a.path(), QStringLiteral("nudgebell2")); }, a.path(), false},
        {"nudgebell of another folder", [&] { starten(b.path(), QStringLiteral("nudgebell")); }, a.path(), false},
        {"a folder that is not there", [] {}, a.filePath(QStringLiteral("fehlt")), false},
        {"its own folder", [] {}, b.path(), true},
        {"its own folder, written with a slash", [] {}, b.path() + u'/', true},
        {"its own folder, through a link", [] {}, a.filePath(QStringLiteral("verweis")), true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        f.vorher();
        empfangen.clear();
        EXPECT_EQ(ModulSteuertext::NudgebellDesOrdnersAuffrischen(f.ordner), f.zugestellt);
        EXPECT_EQ(empfangen, f.zugestellt ? QStringList{QStringLiteral("refreshkonfig")} : QStringList{});
    }
}

// Two programs, each serving its control lines, send to each other at the same moment, as the
// guide its "TerminUpdate" and nudgebell its "Aktivieren": each answers the other while it waits.
// Or the receiver's handler sends back to the sender that waits for it.
TEST(Steuerzeilen, ZweiProgrammeDieEinanderZugleichSendenBedienenEinanderImWarten)
{
    struct Fall {
        const char* name;
        const char* handlerA;
        const char* handlerB;
        const char* zeileB;  // "-": B sends nothing of its own
        QStringList zeilenA, zeilenB;  // what each printed, in order
    };
    const QString lauf = QStringLiteral("lief ");
    const Fall faelle[] = {
        {"both take the line", "ok", "ok", "Aktivieren",
         {lauf + QStringLiteral("Aktivieren"), QStringLiteral("ergebnis Ausgefuehrt ")},
         {lauf + QStringLiteral("TerminUpdate"), QStringLiteral("ergebnis Ausgefuehrt ")}},
        // Only a result that came back names the error; a wait that ran out would say Ausgefuehrt.
        {"both handlers raise", "scheitern", "scheitern", "Aktivieren",
         {lauf + QStringLiteral("Aktivieren"), QStringLiteral("ergebnis Fehler abgelehnt: TerminUpdate")},
         {lauf + QStringLiteral("TerminUpdate"), QStringLiteral("ergebnis Fehler abgelehnt: Aktivieren")}},
        {"the receiver's handler sends back to the waiting sender", "ok", "zurueck", "-",
         {lauf + QStringLiteral("Rueckfrage"), QStringLiteral("ergebnis Ausgefuehrt ")},
         {lauf + QStringLiteral("TerminUpdate"), QStringLiteral("rueckfrage Ausgefuehrt")}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QString a = IpcTest::EinzigerName(QStringLiteral("KreuzA")) + QStringLiteral(".Open");
        const QString b = IpcTest::EinzigerName(QStringLiteral("KreuzB")) + QStringLiteral(".Open");
        IpcTest::Helfer ha, hb;
        ASSERT_TRUE(ha.Starten(QStringLiteral(IPC_HELFER), {QStringLiteral("kreuz"), a, b, QStringLiteral("TerminUpdate"),
                                                           QString::fromLatin1(fall.handlerA)}));
        ASSERT_TRUE(hb.Starten(QStringLiteral(IPC_HELFER), {QStringLiteral("kreuz"), b, a, QString::fromLatin1(fall.zeileB),
                                                           QString::fromLatin1(fall.handlerB)}));
        ASSERT_TRUE(ha.WartenAufZeile(QStringLiteral("bereit")));
        ASSERT_TRUE(hb.WartenAufZeile(QStringLiteral("bereit")));
        ha.Schreiben(QStringLiteral("los"));
        hb.Schreiben(QStringLiteral("los"));
        // Each has printed "bereit" and its two lines.
        EXPECT_TRUE(IpcTest::WartenBis([&] { return ha.zeilen.size() >= 3 && hb.zeilen.size() >= 3; }));
        ha.prozess->closeWriteChannel();
        hb.prozess->closeWriteChannel();
        EXPECT_TRUE(ha.WartenAufEnde());
        EXPECT_TRUE(hb.WartenAufEnde());
        // Each line ran once; which of a program's two lines came first is the scheduler's.
        const auto sortiert = [](QStringList l) {
            l.sort();
            return l;
        };
        EXPECT_EQ(sortiert(ha.zeilen.mid(1)), sortiert(fall.zeilenA));
        EXPECT_EQ(sortiert(hb.zeilen.mid(1)), sortiert(fall.zeilenB));
    }
}

// The lines the ping programs appended to their common protocol, in the order written.
QStringList Protokoll(const QString& datei)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Each handler answers the other program while that one is still inside its handler for the
// line before, ten levels deep: A's ping:1 to B, B's ping:2 back, A's ping:3 to B (which is
// still inside ping:1 and waits for A's ping:2), and so on. A line that has to wait there is
// said to wait at once, and every result comes once the line has run.
TEST(Steuerzeilen, ZehnStufenHinUndHerMeldenDieWartendeZeileSofortUndIhrErgebnisNachDemLauf)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString protokoll = ordner.filePath(QStringLiteral("protokoll"));
    const QString a = IpcTest::EinzigerName(QStringLiteral("PingA")) + QStringLiteral(".Open");
    const QString b = IpcTest::EinzigerName(QStringLiteral("PingB")) + QStringLiteral(".Open");
    IpcTest::Helfer ha, hb;
    ASSERT_TRUE(ha.Starten(QStringLiteral(IPC_HELFER), {QStringLiteral("ping"), QStringLiteral("A"), a, b, QStringLiteral("10"), protokoll}));
    ASSERT_TRUE(hb.Starten(QStringLiteral(IPC_HELFER), {QStringLiteral("ping"), QStringLiteral("B"), b, a, QStringLiteral("10"), protokoll}));
    ASSERT_TRUE(ha.WartenAufZeile(QStringLiteral("bereit")));
    ASSERT_TRUE(hb.WartenAufZeile(QStringLiteral("bereit")));
    ha.Schreiben(QStringLiteral("los"));
    // Ten results: one for each line, whenever it came.
    EXPECT_TRUE(IpcTest::WartenBis(
        [&] { return Protokoll(protokoll).filter(QRegularExpression(QStringLiteral("^. ergebnis "))).size() >= 10; }, 60000));
    ha.prozess->closeWriteChannel();
    hb.prozess->closeWriteChannel();
    EXPECT_TRUE(ha.WartenAufEnde());
    EXPECT_TRUE(hb.WartenAufEnde());

    const QStringList p = Protokoll(protokoll);
    SCOPED_TRACE(p.join(QLatin1Char('\n')).toStdString());
    QStringList gelaufen, erwartet;
    for (const QString& zeile : p)
        if (zeile.section(QLatin1Char(' '), 1, 1) == QLatin1String("lief"))
            gelaufen << zeile.section(QLatin1Char(' '), 2);
    for (int k = 1; k <= 10; ++k)
        erwartet << QStringLiteral("ping:%1").arg(k);
    EXPECT_EQ(gelaufen, erwartet) << "every line ran once, in order";
    for (int k = 1; k <= 10; ++k) {
        const QString zeile = QStringLiteral("ping:%1").arg(k);
        SCOPED_TRACE(zeile.toStdString());
        // A sends the odd lines, B the even ones.
        const QString sender = k % 2 ? QStringLiteral("A") : QStringLiteral("B");
        const QString empfaenger = k % 2 ? QStringLiteral("B") : QStringLiteral("A");
        // From ping:3 on, A's lines reach B inside its handler that waits for A.
        const QString sofort = k % 2 && k > 1 ? QStringLiteral("Eingereiht") : QStringLiteral("Ausgefuehrt");
        EXPECT_EQ(p.filter(QRegularExpression(QStringLiteral("^%1 sofort %2 ").arg(sender, zeile))),
                  QStringList{QStringLiteral("%1 sofort %2 %3").arg(sender, zeile, sofort)});
        const qsizetype fertig = p.indexOf(QStringLiteral("%1 fertig %2").arg(empfaenger, zeile));
        const qsizetype ergebnis = p.indexOf(QStringLiteral("%1 ergebnis %2 Ausgefuehrt").arg(sender, zeile));
        EXPECT_GE(fertig, 0);
        EXPECT_GT(ergebnis, fertig) << "a result reported before the line had run";
        EXPECT_EQ(p.filter(QRegularExpression(QStringLiteral("^%1 ergebnis %2 ").arg(sender, zeile))).size(), 1);
    }
}

// Only the peer this program's handler waits for is told at once: a third program's line that
// comes meanwhile keeps its receipt and gets its real result once it has run.
TEST(Steuerzeilen, EineDritteZeileWaehrendDesWartensBehaeltQuittungUndErgebnis)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString protokoll = ordner.filePath(QStringLiteral("protokoll"));
    const QString a = IpcTest::EinzigerName(QStringLiteral("DrittA")) + QStringLiteral(".Open");
    const QString b = IpcTest::EinzigerName(QStringLiteral("DrittB")) + QStringLiteral(".Open");
    IpcTest::Helfer hb, dritter;
    // B answers ping:1 with ping:2 to this program; the third program's line raises there.
    ASSERT_TRUE(hb.Starten(QStringLiteral(IPC_HELFER), {QStringLiteral("ping"), QStringLiteral("B"), b, a, QStringLiteral("2"),
                                                       protokoll, QStringLiteral("scheitert:dritte")}));
    ASSERT_TRUE(dritter.Starten(QStringLiteral(IPC_HELFER), {QStringLiteral("roh"), b, QStringLiteral("dritte")}));
    ASSERT_TRUE(hb.WartenAufZeile(QStringLiteral("bereit")));
    ASSERT_TRUE(dritter.WartenAufZeile(QStringLiteral("bereit")));
    // This program is A: while B's handler waits for A's answer to ping:2, the third line goes.
    bool quittiert = false;
    Ipc::OpenServer server(a, [&](const QString&) {
        dritter.Schreiben(QStringLiteral("los"));
        quittiert = dritter.WartenAufZeile(QStringLiteral("Empfangen"));
    });
    ASSERT_TRUE(server.Aktiv());
    EXPECT_EQ(Ipc::DoThisZustellen(b, QStringLiteral("ping:1")), Ipc::Zustellung::Ausgefuehrt);
    EXPECT_TRUE(quittiert);
    EXPECT_TRUE(IpcTest::WartenBis([&] { return dritter.zeilen.size() >= 3; }));
    EXPECT_EQ(dritter.zeilen, (QStringList{QStringLiteral("bereit"), QStringLiteral("Empfangen"),
                                           QStringLiteral("Fehler abgelehnt: dritte")}));
    const QStringList p = Protokoll(protokoll);
    EXPECT_GT(p.indexOf(QStringLiteral("B lief dritte")), p.indexOf(QStringLiteral("B fertig ping:1")))
        << "one line at a time";
    hb.prozess->closeWriteChannel();
    dritter.prozess->closeWriteChannel();
    EXPECT_TRUE(hb.WartenAufEnde());
    EXPECT_TRUE(dritter.WartenAufEnde());
}

// The line that waits in the peer gets its result from there, an error too; when the peer
// ends before it ran, it is not delivered.
TEST(Steuerzeilen, DieWartendeZeileBeimPartnerBringtIhrErgebnisOderNichtZugestellt)
{
    struct Fall {
        const char* name;
        const char* besonders;  // what B does
        Ipc::Zustellung ergebnis;
        QString fehler;
        bool gelaufen;
    };
    const Fall faelle[] = {
        {"it runs", "-", Ipc::Zustellung::Ausgefuehrt, {}, true},
        {"its handler raises", "scheitert:ping:3", Ipc::Zustellung::Fehler, QStringLiteral("abgelehnt: ping:3"), true},
        {"the peer ends before it", "endet:ping:1", Ipc::Zustellung::NichtZugestellt, {}, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        QTemporaryDir ordner;
        ASSERT_TRUE(ordner.isValid());
        const QString protokoll = ordner.filePath(QStringLiteral("protokoll"));
        const QString a = IpcTest::EinzigerName(QStringLiteral("SpaetA")) + QStringLiteral(".Open");
        const QString b = IpcTest::EinzigerName(QStringLiteral("SpaetB")) + QStringLiteral(".Open");
        IpcTest::Helfer hb;
        ASSERT_TRUE(hb.Starten(QStringLiteral(IPC_HELFER), {QStringLiteral("ping"), QStringLiteral("B"), b, a, QStringLiteral("2"),
                                                           protokoll, QString::fromLatin1(fall.besonders)}));
        ASSERT_TRUE(hb.WartenAufZeile(QStringLiteral("bereit")));
        // This program is A; its handler for B's ping:2 sends ping:3 back.
        std::optional<Ipc::Zustellung> sofort, ergebnis;
        QString fehler;
        QStringList bisDahin;  // the protocol when the result came
        Ipc::OpenServer server(a, [&](const QString&) {
            sofort = Ipc::DoThisZustellen(b, QStringLiteral("ping:3"), [&](Ipc::Zustellung z, const QString& f) {
                ergebnis = z;
                fehler = f;
                bisDahin = Protokoll(protokoll);
            });
        });
        ASSERT_TRUE(server.Aktiv());
        Ipc::DoThisZustellen(b, QStringLiteral("ping:1"));
        EXPECT_EQ(sofort, Ipc::Zustellung::Eingereiht);
        EXPECT_TRUE(IpcTest::WartenBis([&] { return ergebnis.has_value(); }));
        EXPECT_EQ(ergebnis, fall.ergebnis);
        EXPECT_EQ(fehler, fall.fehler);
        EXPECT_EQ(bisDahin.contains(QStringLiteral("B fertig ping:3")), fall.gelaufen);
        hb.prozess->closeWriteChannel();
        EXPECT_TRUE(hb.WartenAufEnde());
        EXPECT_EQ(Protokoll(protokoll).contains(QStringLiteral("B lief ping:3")), fall.gelaufen);
    }
}

TEST(DdeStatus, LeserFolgtDerQuelleDurchEineFolgeVonAenderungen)
{
    const QString anwendung = IpcTest::EinzigerName(QStringLiteral("listfetch"));
    IpcTest::Helfer quelle;
    ASSERT_TRUE(quelle.Starten(QStringLiteral(IPC_HELFER), {QStringLiteral("quelle"), anwendung, QStringLiteral("TVStatus")}));
    ASSERT_TRUE(quelle.WartenAufZeile(QStringLiteral("bereit")));
    quelle.Schreiben(QStringLiteral("StatusCode=0"));
    ASSERT_TRUE(quelle.WartenAufZeile(QStringLiteral("gesetzt")));

    Ipc::DdeLink code, label;
    QStringList codes, texte;
    QObject::connect(&code, &Ipc::DdeLink::Change, [&] { codes << code.Text(); });
    QObject::connect(&label, &Ipc::DdeLink::Change, [&] { texte << label.Text(); });
    int geschlossen = 0;
    QObject::connect(&code, &Ipc::DdeLink::LinkClose, [&] { ++geschlossen; });
    ASSERT_TRUE(code.Verknuepfen(anwendung.toUpper() + QStringLiteral("|tvstatus"), QStringLiteral("statuscode")));
    ASSERT_TRUE(label.Verknuepfen(anwendung + QStringLiteral("|TVStatus"), QStringLiteral("StatusLabel")));
    EXPECT_EQ(code.LinkMode(), 1);
    EXPECT_EQ(codes, QStringList{QStringLiteral("0")});  // the current value on connect

    for (const char* zeile : {"StatusLabel=Lade Senderliste", "StatusLabel=Importiere Daten für ARD",
                              "StatusLabel=Importiere Daten für ARD", "StatusLabel=Moment..", "StatusCode=-99"})
        quelle.Schreiben(QString::fromUtf8(zeile));
    ASSERT_TRUE(IpcTest::WartenBis([&] { return codes.size() == 2; }));
    EXPECT_EQ(codes, (QStringList{QStringLiteral("0"), QStringLiteral("-99")}));
    EXPECT_EQ(texte, (QStringList{QStringLiteral("Lade Senderliste"), QStringLiteral("Importiere Daten für ARD"),
                                  QStringLiteral("Moment..")}));

    // The source takes no pokes.
    EXPECT_FALSE(Ipc::DdePoke(anwendung + QStringLiteral("|TVStatus"), QStringLiteral("StatusCode"), QStringLiteral("0")));

    // The update program ends: the link falls back to 0.
    quelle.prozess->closeWriteChannel();
    ASSERT_TRUE(quelle.WartenAufEnde());
    ASSERT_TRUE(IpcTest::WartenBis([&] { return code.LinkMode() == 0; }));
    EXPECT_EQ(geschlossen, 1);
    EXPECT_EQ(code.Text(), QStringLiteral("-99"));
}

TEST(DdeStatus, OhneQuelleOderMitUnbekanntemItemKeinLink)
{
    const QString anwendung = IpcTest::EinzigerName(QStringLiteral("listfetch"));
    Ipc::DdeLink link;
    EXPECT_FALSE(link.Verknuepfen(anwendung + QStringLiteral("|TVStatus"), QStringLiteral("StatusCode")));
    EXPECT_EQ(link.LinkMode(), 0);

    IpcTest::Helfer quelle;
    ASSERT_TRUE(quelle.Starten(QStringLiteral(IPC_HELFER), {QStringLiteral("quelle"), anwendung, QStringLiteral("TVStatus")}));
    ASSERT_TRUE(quelle.WartenAufZeile(QStringLiteral("bereit")));
    EXPECT_FALSE(link.Verknuepfen(anwendung + QStringLiteral("|TVStatus"), QStringLiteral("Fortschritt")));
    EXPECT_FALSE(link.Verknuepfen(anwendung, QStringLiteral("StatusCode")));
    EXPECT_TRUE(link.Verknuepfen(anwendung + QStringLiteral("|TVStatus"), QStringLiteral("StatusCode")));
}

TEST(DdePoke, TextErreichtDasLaufendeAddOn)
{
    const QString addOn = IpcTest::EinzigerName(QStringLiteral("AddOn"));
    EXPECT_FALSE(ModulSteuertext::SteuerTextAnAddOn(addOn, QStringLiteral("Pos=1")));

    IpcTest::Helfer ziel;
    ASSERT_TRUE(ziel.Starten(QStringLiteral(IPC_HELFER), {QStringLiteral("ziel"), addOn, QStringLiteral("FormDDE")}));
    ASSERT_TRUE(ziel.WartenAufZeile(QStringLiteral("bereit")));
    EXPECT_TRUE(ModulSteuertext::SteuerTextAnAddOn(addOn.toLower(), QStringLiteral("Pos=5\r\nSender=\"ARD\"\r\n")));
    ASSERT_TRUE(ziel.WartenAufZeile(QStringLiteral("TextDDE=Pos=5|Sender=\"ARD\"|")));
    // An item the add-on does not take.
    EXPECT_FALSE(Ipc::DdePoke(addOn + QStringLiteral("|FormDDE"), QStringLiteral("Anderes"), QStringLiteral("x")));
}

}
