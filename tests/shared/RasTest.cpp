#include "TestHilfen.h"
#include "IpcHilfen.h"
#include "platform/core/Laufzeitfehler.h"
#include "shared/ModulRAS_GLB.h"
#include "shared/RASEngine.h"
#include "shared/ModulNetworkManager.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <gtest/gtest.h>

using namespace ModulRAS_GLB;
using Plattform::RasCode::Verbunden;

namespace {

constexpr long Basis = -2147221504;

// A phone book in memory that records what it is asked.
class FakeRasApi : public Plattform::RasApi {
public:
    struct Eintrag {
        QString name, nummer, benutzer, kennwort;
    };
    QList<Eintrag> eintraege;
    QList<Plattform::RasVerbindungsdaten> verbindungen;
    int waehlFehler = 0;
    int enumFehler = 0;
    int aufzaehlungen = 0;
    QList<Plattform::RasWaehlparameter> gewaehlt;
    QList<qint32> aufgelegt;
    qint32 naechstes = 100;
    QList<qint32> verschwunden;

    int EnumEntries(QStringList& namen) override
    {
        ++aufzaehlungen;
        if (enumFehler)
            return enumFehler;
        namen.clear();
        for (const Eintrag& e : eintraege)
            namen << e.name;
        return 0;
    }
    int EnumConnections(QList<Plattform::RasVerbindungsdaten>& v) override
    {
        v = verbindungen;
        return 0;
    }
    int Dial(const Plattform::RasWaehlparameter& p, qint32& handle) override
    {
        gewaehlt << p;
        handle = naechstes++;
        if (waehlFehler)
            return waehlFehler;
        verbindungen.append({handle, p.EntryName});
        return 0;
    }
    int HangUp(qint32 handle) override
    {
        aufgelegt << handle;
        verbindungen.removeIf([&](const auto& v) { return v.hRasConn == handle; });
        return 0;
    }
    int GetConnectStatus(qint32 handle, Plattform::RasStatus& s) override
    {
        for (const auto& v : verbindungen) {
            if (v.hRasConn == handle && !verschwunden.contains(handle)) {
                s = {Verbunden, QStringLiteral("modem"), QStringLiteral("ttyUSB0")};
                return 0;
            }
        }
        return Plattform::RasCode::UngueltigesHandle;
    }
    int GetProjectionInfo(qint32, Plattform::RasProjektion art, Plattform::RasProjektionsdaten& d) override
    {
        if (art != Plattform::RasProjektion::Ip)
            return Plattform::RasCode::ProtokollNichtKonfiguriert;
        d.Text = QStringLiteral("10.64.0.2");
        return 0;
    }
    Eintrag* Finden(const QString& name)
    {
        for (Eintrag& e : eintraege)
            if (e.name == name)
                return &e;
        return nullptr;
    }
    int GetEntryDialParams(Plattform::RasWaehlparameter& p, bool& k) override
    {
        Eintrag* e = Finden(p.EntryName);
        if (!e)
            return Plattform::RasCode::EintragNichtGefunden;
        p.PhoneNumber = e->nummer;
        p.UserName = e->benutzer;
        k = !e->kennwort.isEmpty();
        p.Password = e->kennwort;
        return 0;
    }
    int SetEntryDialParams(const Plattform::RasWaehlparameter& p, bool) override
    {
        Eintrag* e = Finden(p.EntryName);
        if (!e)
            return Plattform::RasCode::EintragNichtGefunden;
        e->nummer = p.PhoneNumber;
        e->benutzer = p.UserName;
        e->kennwort = p.Password;
        return 0;
    }
    int CreatePhonebookEntry() override { return Plattform::RasCode::NichtUnterstuetzt; }
    int EditPhonebookEntry(const QString&) override { return 0; }
};

class RasTest : public ::testing::Test {
protected:
    std::shared_ptr<FakeRasApi> api = std::make_shared<FakeRasApi>();
    void SetUp() override
    {
        api->eintraege = {{QStringLiteral("T-Online"), QStringLiteral("0191011"), QStringLiteral("anonymer"), QString()},
                          {QStringLiteral("Mobil"), QStringLiteral("*99#"), QStringLiteral("web"), QStringLiteral("geheim")}};
        ApiSetzen(api);
    }
    void TearDown() override { ApiSetzen(nullptr); }
};

TEST_F(RasTest, EintraegeInTelefonbuchreihenfolgeUndJedesCountLiestNeu)
{
    RASEngine engine;
    EXPECT_EQ(engine.OSType(), 2);
    EXPECT_EQ(engine.PhoneEntries()->Count(), 2);
    EXPECT_EQ(engine.PhoneEntries(1)->EntryName(), QStringLiteral("Mobil"));
    EXPECT_EQ(engine.PhoneEntries(1)->Index(), 1);
    EXPECT_EQ(engine.PhoneEntries(0)->PhoneNumber(), QStringLiteral("0191011"));
    EXPECT_EQ(FehlerVon([&] { engine.PhoneEntries(2); }).Nummer, 9);

    api->eintraege.append({QStringLiteral("Neu"), {}, {}, {}});
    EXPECT_EQ(engine.PhoneEntries()->Count(), 3);

    // An emptied phone book leaves no entries behind.
    api->eintraege.clear();
    EXPECT_EQ(engine.PhoneEntries()->Count(), 0);
    EXPECT_EQ(FehlerVon([&] { engine.PhoneEntries(0); }).Nummer, 9);
}

TEST_F(RasTest, DFUEVerbindungenEinlesenFuelltOderLeertDieListe)
{
    QComboBox box;
    box.addItem(QStringLiteral("alt"));
    DFUEVerbindungenEinlesen(&box);
    ASSERT_EQ(box.count(), 2);
    EXPECT_EQ(box.itemText(0), QStringLiteral("T-Online"));

    QListWidget liste;
    liste.addItem(QStringLiteral("alt"));
    api->enumFehler = 651;
    DFUEVerbindungenEinlesen(&liste);
    EXPECT_EQ(liste.count(), 0);
}

TEST_F(RasTest, OhneGespeichertesKennwortWirdMitLeeremGewaehlt)
{
    RASEngine engine;
    auto ohne = engine.PhoneEntries(0);
    EXPECT_EQ(ohne->Password(), QStringLiteral("Password Not Available"));
    const auto verbindung = ohne->DialEntry(false);
    ASSERT_TRUE(verbindung);
    EXPECT_EQ(api->gewaehlt.last().Password, QString());
    EXPECT_EQ(api->gewaehlt.last().UserName, QStringLiteral("anonymer"));

    // A held password is used for the dial but never handed out.
    auto mit = engine.PhoneEntries(1);
    EXPECT_EQ(mit->Password(), QStringLiteral("********"));
    mit->DialEntry(false);
    EXPECT_EQ(api->gewaehlt.last().Password, QStringLiteral("geheim"));

    // Writing a password to an entry without one keeps it for the next dial.
    ohne->SetPassword(QStringLiteral("neu"));
    EXPECT_EQ(api->eintraege[0].kennwort, QStringLiteral("neu"));
    ohne->DialEntry(true);
    EXPECT_EQ(api->gewaehlt.last().Password, QStringLiteral("neu"));
}

TEST_F(RasTest, ErfolgreicheWahlLiefertIhreVerbindungAuchNebenAnderen)
{
    api->verbindungen = {{7, QStringLiteral("VPN Büro")}};
    RASEngine engine;
    const auto v = engine.PhoneEntries(1)->DialEntry(false);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->EntryName(), QStringLiteral("Mobil"));
    EXPECT_EQ(v->hRasConn(), api->gewaehlt.size() + 99);
    EXPECT_EQ(v->State(), Verbunden);
    EXPECT_EQ(v->DeviceName(), QStringLiteral("ttyUSB0"));
    EXPECT_EQ(v->IPAddress(), QStringLiteral("10.64.0.2"));
    EXPECT_EQ(v->IPXAddress(), QStringLiteral("Not Available"));
    EXPECT_EQ(v->WorkstationName(), QStringLiteral("Not Available"));
    EXPECT_EQ(v->LANA(), 0);
    EXPECT_EQ(engine.Connections()->Count(), 2);

    engine.Connections()->RemoveConnection(v->Index());
    EXPECT_EQ(api->aufgelegt, QList<qint32>{v->hRasConn()});
    EXPECT_EQ(engine.Connections()->Count(), 1);
    EXPECT_EQ(FehlerVon([&] { engine.Connections()->RemoveConnection(1); }).Nummer, 9);
}

TEST_F(RasTest, AbgelehnteWahlLegtAufUndMeldetDenCode)
{
    api->waehlFehler = Plattform::RasCode::AnmeldungAbgelehnt;
    RASEngine engine;
    const Laufzeitfehler e = FehlerVon([&] { engine.PhoneEntries(1)->DialEntry(false); });
    EXPECT_EQ(e.Nummer, Basis + 691);
    EXPECT_EQ(e.Quelle, QStringLiteral("RAS Failure"));
    EXPECT_EQ(e.Beschreibung, QStringLiteral("Connections AddConnection Failed"));
    EXPECT_EQ(api->aufgelegt, QList<qint32>{100});
    EXPECT_EQ(engine.RASError()->ErrorNumber(), 691);
    EXPECT_EQ(engine.RASError()->Description(),
              QStringLiteral("Access was denied because the username and/or password was invalid on the domain."));
}

TEST_F(RasTest, GeschuetzteEigenschaftenNurBeimEinlesen)
{
    api->verbindungen = {{7, QStringLiteral("VPN")}};
    RASEngine engine;
    const auto v = engine.Connections(0);
    const Laufzeitfehler e = FehlerVon([&] { v->SetEntryName(QStringLiteral("x")); });
    EXPECT_EQ(e.Nummer, Basis + 1111);
    EXPECT_EQ(e.Beschreibung, QStringLiteral("Property Not Updateable"));
    EXPECT_EQ(engine.RASError()->ErrorNumber(), 1111);
    EXPECT_EQ(FehlerVon([&] { engine.PhoneEntries(0)->SetIndex(5); }).Nummer, Basis + 1111);
    EXPECT_EQ(FehlerVon([&] { v->SethRasConn(1); }).Nummer, Basis + 1111);
    // The dial parameters may be written.
    engine.PhoneEntries(0)->SetPhoneNumber(QStringLiteral("0800"));
    EXPECT_EQ(api->eintraege[0].nummer, QStringLiteral("0800"));
}

TEST_F(RasTest, StatusEinerVerschwundenenVerbindung)
{
    api->verbindungen = {{7, QStringLiteral("VPN")}};
    api->verschwunden = {7};
    RASEngine engine;
    const auto v = engine.Connections(0);
    EXPECT_EQ(v->DeviceType(), QStringLiteral("Not Available"));
    EXPECT_EQ(v->DeviceName(), QStringLiteral("Not Available"));
    EXPECT_EQ(v->State(), 0);
    EXPECT_EQ(v->EntryName(), QStringLiteral("VPN"));
}

TEST_F(RasTest, FehlertexteUndVersion)
{
    RASEngine engine;
    struct Fall {
        qint32 nummer;
        QString text;
    } faelle[] = {
        {120, QStringLiteral("Function Is Not Supported On This Version of Windows.")},
        {5, QStringLiteral("Unexpected Error. See WIN32 SDK More Information On This Error Number!!!")},
        {623, QStringLiteral("The system could not find the phone book entry for this connection.")},
        {799, QStringLiteral("Call To RasGetErrorString Failed. Error Retrieving The Error String!!!")},
    };
    for (const Fall& f : faelle) {
        Gemeinsam().FehlerNummer = f.nummer;
        EXPECT_EQ(engine.RASError()->fcnRASErrorString(), f.text) << f.nummer;
    }
    engine.RASError()->Clear();
    EXPECT_EQ(engine.RASError()->ErrorNumber(), 0);
    EXPECT_EQ(engine.RASError()->Description(), QString());

    EXPECT_FLOAT_EQ(RASEngine::OSVersionBerechnen(5, 1), 5.1f);
    EXPECT_FLOAT_EQ(RASEngine::OSVersionBerechnen(4, 90), 4.9f);
    EXPECT_FLOAT_EQ(RASEngine::OSVersionBerechnen(4, 10), 4.1f);
    EXPECT_FLOAT_EQ(RASEngine::OSVersionBerechnen(6, 0), 6.0f);
    EXPECT_EQ(TrimNullChar(QStringLiteral("ab") + QChar(0) + QStringLiteral("c")), QStringLiteral("ab"));
    EXPECT_EQ(TrimNullChar(QStringLiteral("abc")), QStringLiteral("abc"));
}

TEST_F(RasTest, FehlendeEintragsdatenBrechenDasEinlesenAb)
{
    // An entry the phone book cannot describe.
    class Kaputt : public FakeRasApi {
        int GetEntryDialParams(Plattform::RasWaehlparameter&, bool&) override { return 651; }
    };
    auto kaputt = std::make_shared<Kaputt>();
    kaputt->eintraege = api->eintraege;
    ApiSetzen(kaputt);
    const Laufzeitfehler e = FehlerVon([] { RASEngine engine; });
    EXPECT_EQ(e.Nummer, Basis + 651);
    EXPECT_EQ(e.Beschreibung, QStringLiteral("EntryName Set Failed"));
    EXPECT_FALSE(Gemeinsam().FuellFlag);
    // The engine was not created: none of its shared objects stays behind.
    EXPECT_FALSE(Gemeinsam().Telefonbuch);
    EXPECT_FALSE(Gemeinsam().Verbindungen);
    EXPECT_FALSE(Gemeinsam().Fehler);
}

// ---- The nmcli stand-in, with a script in nmcli's place on PATH.

const char* const kFakeNmcli = R"SH(#!/bin/bash
# Answers like nmcli from files in its own folder.
d="$(dirname "$0")"
printf '%s\n' "$*" >> "$d/aufrufe"
case "$*" in
  "-t -f NAME,UUID,TYPE connection show")
    cat "$d/profile" ;;
  "-t -f NAME,UUID,TYPE,DEVICE connection show --active")
    while IFS= read -r u; do grep -F ":$u:" "$d/profile" | sed 's/$/:ppp0/'; done < "$d/aktiv" ;;
  "--wait 90 connection up uuid "*)
    u="$6"
    if [ "$7" = passwd-file ]; then cat "$8" > "$d/kennwort"; fi
    if [ -e "$d/ablehnen" ]; then echo "Error: Connection activation failed: secrets were required" >&2; exit 4; fi
    echo "$u" >> "$d/aktiv" ;;
  "connection down uuid "*)
    grep -qx "$4" "$d/aktiv" || exit 10
    grep -vx "$4" "$d/aktiv" > "$d/aktiv.neu"; mv "$d/aktiv.neu" "$d/aktiv" ;;
  "-t -f GENERAL.STATE,GENERAL.DEVICES connection show uuid "*)
    grep -qx "$7" "$d/aktiv" && printf 'GENERAL.STATE:activated\nGENERAL.DEVICES:ppp0\n' ;;
  "-t -f IP4.ADDRESS connection show uuid "*)
    grep -qx "$7" "$d/aktiv" && printf 'IP4.ADDRESS[1]:10.64.1.2/32\n' ;;
  "-t -f gsm.number,gsm.username connection show uuid "*)
    printf 'gsm.number:*99#\ngsm.username:web\n' ;;
  "-t -f vpn.user-name connection show uuid "*)
    printf 'vpn.user-name:anna\n' ;;
  *) echo "Error: unexpected $*" >&2; exit 2 ;;
esac
)SH";

class NmcliTest : public ::testing::Test {
protected:
    QTemporaryDir ordner;
    QByteArray alterPfad = qgetenv("PATH");

    void Datei(const QString& name, const QByteArray& inhalt)
    {
        QFile f(ordner.path() + QLatin1Char('/') + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    QByteArray Lesen(const QString& name)
    {
        QFile f(ordner.path() + QLatin1Char('/') + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void SetUp() override
    {
        Datei(QStringLiteral("nmcli"), kFakeNmcli);
        QFile::setPermissions(ordner.path() + QStringLiteral("/nmcli"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        Datei(QStringLiteral("profile"), "Kabel:1111:802-3-ethernet\n"
                                         "Mobil\\: Telekom:2222:gsm\n"
                                         "Heimnetz:3333:802-11-wireless\n"
                                         "VPN Büro:4444:vpn\n");
        Datei(QStringLiteral("aktiv"), "1111\n");
        qputenv("PATH", (ordner.path() + QStringLiteral(":/usr/bin:/bin")).toLocal8Bit());
        ApiSetzen(nullptr);
    }
    void TearDown() override { qputenv("PATH", alterPfad); }
};

TEST_F(NmcliTest, WaehlverbindungenSindDieEintraege)
{
    RASEngine engine;
    ASSERT_EQ(engine.PhoneEntries()->Count(), 2);
    EXPECT_EQ(engine.PhoneEntries(0)->EntryName(), QStringLiteral("Mobil: Telekom"));
    EXPECT_EQ(engine.PhoneEntries(0)->PhoneNumber(), QStringLiteral("*99#"));
    EXPECT_EQ(engine.PhoneEntries(0)->UserName(), QStringLiteral("web"));
    EXPECT_EQ(engine.PhoneEntries(1)->EntryName(), QStringLiteral("VPN Büro"));
    EXPECT_EQ(engine.PhoneEntries(1)->UserName(), QStringLiteral("anna"));
    // The active wired connection is no dial-up connection.
    EXPECT_EQ(engine.Connections()->Count(), 0);
}

TEST_F(NmcliTest, WaehlenUndAuflegenOhneKennwortAufDerBefehlszeile)
{
    RASEngine engine;
    auto eintrag = engine.PhoneEntries(0);
    eintrag->SetPassword(QStringLiteral("s3cr3t"));
    const auto v = eintrag->DialEntry(false);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->EntryName(), QStringLiteral("Mobil: Telekom"));
    EXPECT_EQ(v->State(), Verbunden);
    EXPECT_EQ(v->DeviceName(), QStringLiteral("ppp0"));
    EXPECT_EQ(v->DeviceType(), QStringLiteral("modem"));
    EXPECT_EQ(v->IPAddress(), QStringLiteral("10.64.1.2"));
    EXPECT_EQ(Lesen(QStringLiteral("kennwort")), QByteArray("gsm.password:s3cr3t\n"));
    EXPECT_FALSE(Lesen(QStringLiteral("aufrufe")).contains("s3cr3t"));
    EXPECT_EQ(engine.Connections()->Count(), 1);

    engine.Connections()->RemoveConnection(0);
    EXPECT_EQ(engine.Connections()->Count(), 0);
    EXPECT_EQ(Lesen(QStringLiteral("aktiv")), QByteArray("1111\n"));
}

TEST_F(NmcliTest, AbgelehnteAnmeldung)
{
    Datei(QStringLiteral("ablehnen"), "");
    RASEngine engine;
    try {
        engine.PhoneEntries(1)->DialEntry(false);
        FAIL() << "kein Fehler";
    } catch (const Laufzeitfehler& e) {
        EXPECT_EQ(e.Nummer, Basis + 691);
    }
    EXPECT_EQ(engine.RASError()->ErrorNumber(), 691);
}

TEST_F(NmcliTest, OhneNmcliKeineEintraege)
{
    QTemporaryDir leer;
    qputenv("PATH", leer.path().toLocal8Bit());
    RASEngine engine;
    EXPECT_EQ(engine.PhoneEntries()->Count(), 0);
    EXPECT_EQ(engine.Connections()->Count(), 0);
    QComboBox box;
    DFUEVerbindungenEinlesen(&box);
    EXPECT_EQ(box.count(), 0);
}

// Which active NetworkManager connections count as dial-up: the ppp kinds and mobile
// broadband, a connection marked metered, or the one chosen in the settings.
TEST(NetworkManager, WaehlverbindungenNachArtMarkeUndWahl)
{
    using ModulNetworkManager::IstWaehlverbindung;
    struct {
        const char* typ;
        uint32_t metered;
        const char* name;
        const char* gewaehlt;
        bool waehl;
    } const faelle[] = {
        {"gsm", 0, "Handy", "", true},
        {"cdma", 0, "Stick", "", true},
        {"pppoe", 2, "DSL", "", true},
        {"bluetooth", 0, "Telefon", "", true},
        {"802-3-ethernet", 0, "Kabel", "", false},
        {"802-11-wireless", ModulNetworkManager::MeteredJa, "Hotspot", "", true},
        {"802-11-wireless", 3, "Hotspot", "", false},  // only guessed metered
        {"802-3-ethernet", 0, "Tethering", "tethering", true},
        {"vpn", 0, "Firma", "Andere", false},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(IstWaehlverbindung(QString::fromLatin1(f.typ), f.metered, QString::fromLatin1(f.name), QString::fromLatin1(f.gewaehlt)),
                  f.waehl)
            << f.typ << " " << f.name;
    // Without NetworkManager on the bus the watcher is idle and reports no connection.
    ModulNetworkManager::Waechter w(QStringLiteral("Handy"));
    if (!ModulNetworkManager::Vorhanden()) {
        EXPECT_FALSE(w.Aktiv());
        EXPECT_EQ(w.AktiveWaehlverbindung(), QString());
    }
}

}
