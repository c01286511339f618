#include "Testserver.h"
#include "VollerDatentraeger.h"
#include "listfetch/ModulFehler.h"
#include "listfetch/ModulInfDateiInternet.h"
#include "listfetch/ModulMain.h"
#include "listfetch/ModulMasterTVDownload.h"
#include "listfetch/ModulSignatur.h"
#include "listfetch/ModulTextZeile2Collection.h"
#include "listfetch/ModulZustand.h"
#include "platform/core/Datum.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Programmordner.h"
#include "platform/core/Prompter.h"
#include "platform/dao/Dao.h"
#include "shared/FormSysFehler.h"
#include "shared/ModulDatenbankSchema.h"
#include "platform/core/AtomareDatei.h"
#include "platform/core/Builddatum.h"
#include "shared/ModulInfDatei.h"
#include "shared/ModulRegistrierung.h"
#include "shared/ModulStatus.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QPushButton>
#include <QTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <zlib.h>

using ModulZustand::Zustand;
namespace Inf = ModulInfDateiInternet;

namespace {

QByteArray Gzip(const QByteArray& roh)
{
    z_stream z{};
    deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY);
    QByteArray aus(int(deflateBound(&z, uLong(roh.size()))) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(roh.constData()));
    z.avail_in = uInt(roh.size());
    z.next_out = reinterpret_cast<Bytef*>(aus.data());
    z.avail_out = uInt(aus.size());
    deflate(&z, Z_FINISH);
    aus.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return aus;
}

const QByteArray kProgramm = QByteArray("\x7f" "ELF\x02\x01\x01", 7) + QByteArray(64, 'p');

struct Fehler {
    QString text, detail, beschreibung;
};

class UpdateInf : public ::testing::Test {
protected:
    void SetUp() override
    {
        Plattform::ProgrammordnerSetzen(tmp.path());
        Zustand.Zuruecksetzen();
        Zustand.ProgrammOrdner = tmp.path() + "/";
        Zustand.DBDatei = "tvdaten.mdb";
        ModulStatus::Abbrechen = false;
        prompter = std::make_shared<SkriptPrompter>();
        Plattform::PrompterSetzen(prompter);
        // Programs come from update.inf files of this day or later.
        Plattform::BuilddatumSetzen(Plattform::DateSerial(2024, 1, 1));
        ASSERT_TRUE(ModulSignatur::SchluesselpaarErzeugen(privat, oeffentlich));
        ModulSignatur::VertrauteSchluesselSetzen(QList<QByteArray>{oeffentlich});
        Inf::StarterSetzen([this](const QStringList& b) {
            gestartet << b.join(' ');
            return true;
        });
        Inf::OeffnerSetzen([this](const QString& d) {
            geoeffnet << d;
            return true;
        });
        Inf::RegistriererSetzen([this](const QString& d) { registriert << d; });
        Inf::FehleranzeigeSetzen([this](const QString& t, const Laufzeitfehler& e, const QString& d) {
            fehler.push_back({t, d, e.Beschreibung});
            return antwortFehler;
        });
        Dao::Database db = Dao::DBEngine().CreateDatabase(P("tvdaten.mdb"));
        ModulDatenbankSchema::SchemaAnlegen(db);
        db.Execute("Insert Into Sender (SenderKennung,DatenNr,Zeichen,Webseite,GueltigAb,GueltigBis,SortNr,Favorit,"
                   "Bezeichnung,BezeichnungKurz) Values ('ARD','1','a.gif','',#1/1/2000#,#12/31/2099#,5,-1,'ARD','ARD')");
        db.Close();
    }
    void TearDown() override
    {
        Inf::StarterSetzen({});
        Inf::OeffnerSetzen({});
        Inf::RegistriererSetzen({});
        Inf::FehleranzeigeSetzen({});
        ModulSignatur::VertrauteSchluesselSetzen(std::nullopt);
        Plattform::BuilddatumSetzen(std::nullopt);
        Plattform::PrompterSetzen(nullptr);
        Plattform::ProgrammordnerSetzen({});
        ModulInfDatei::Konfiguration.Zuruecksetzen();
        ModulStatus::Abbrechen = false;
    }
    QString P(const QString& n) const { return tmp.filePath(n); }
    void Schreiben(const QString& n, const QByteArray& d) const
    {
        QFile f(P(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(d);
    }
    QByteArray Lesen(const QString& n) const
    {
        QFile f(P(n));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
    }
    // A file on the server with its signature for the installed name.
    void Signiert(const QByteArray& pfad, const QByteArray& inhalt, const QString& installiert,
                  const QByteArray& gesendet = {})
    {
        server.antworten[pfad] = {200, gesendet.isEmpty() ? inhalt : gesendet};
        server.antworten[pfad + ".sig"] = {
            200, ModulSignatur::Signieren(privat, ModulSignatur::Nachricht(installiert, inhalt)).toBase64()};
    }
    // The settings update's command file on the server, signed for its use by default.
    void InfAnbieten(const QByteArray& inf, const QByteArray& signiert = {},
                     ModulSignatur::Steuerdatei verwendung = ModulSignatur::Steuerdatei::Einstellungsupdate,
                     const QByteArray& schluessel = {})
    {
        server.antworten["/530/update.inf"] = {200, inf};
        const QByteArray nachricht = ModulSignatur::Nachricht(ModulSignatur::SignaturName(verwendung),
                                                              signiert.isEmpty() ? inf : signiert);
        server.antworten["/530/update.inf.sig"] = {
            200, ModulSignatur::Signieren(schluessel.isEmpty() ? privat : schluessel, nachricht).toBase64()};
    }
    // Every file below the program folder with its content, the log aside (it is meant to grow).
    QMap<QString, QByteArray> Ordnerinhalt() const
    {
        QMap<QString, QByteArray> inhalt;
        QDirIterator it(tmp.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString pfad = it.next();
            const QString name = QDir(tmp.path()).relativeFilePath(pfad);
            if (name != "freshkick.log")
                inhalt[name] = Lesen(name);
        }
        return inhalt;
    }
    // Both phases on one update.inf text, as the settings update runs them.
    void Lauf(const QByteArray& inf)
    {
        Schreiben("update.inf", inf);
        QString basis = server.Adresse("/530");
        Inf::InfDateiInternetAuslesen(P("update.inf"), basis, true);
        EXPECT_EQ(basis, server.Adresse("/530/"));
        Inf::SchritteAusfuehren();
    }
    int Anfragen(const QByteArray& pfad) const
    {
        int n = 0;
        for (const auto& a : server.anfragen)
            n += a.zeile.split(' ').value(1) == pfad;
        return n;
    }
    QStringList Spalte(const QString& sql)
    {
        Dao::Database db = Dao::DBEngine().OpenDatabase(P("tvdaten.mdb"));
        Dao::Recordset rs = db.OpenRecordset(sql);
        QStringList r;
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList zeile;
            for (int i = 0; i < rs.Fields().Count(); ++i)
                zeile << rs.Fields(i).Value().ToString();
            r << zeile.join('|');
        }
        rs.Close();
        db.Close();
        return r;
    }
    // The pin line of update.inf for a file delivered with this content.
    static QByteArray Pin(const QByteArray& inhalt) { return ModulSignatur::PinZeile(inhalt).toLatin1() + "\r\n"; }
    QStringList UpdateDateien() const { return QDir(tmp.path()).entryList({"update_*", "*.alt"}, QDir::Files); }

    QTemporaryDir tmp;
    Testserver server;
    std::shared_ptr<SkriptPrompter> prompter;
    QByteArray privat, oeffentlich;
    QStringList gestartet, geoeffnet, registriert;
    std::vector<Fehler> fehler;
    int antwortFehler = 1;
};

TEST(Textzerlegung, FelderMitUndOhneAnfuehrungszeichen)
{
    struct Fall {
        const char* text;
        QStringList felder;
    } const faelle[] = {
        {"\"x,y\",z", {"x,y", "z"}},
        {"a,b,", {"a", "b", ""}},
        {"", {""}},
        {"\"x\"junk,z", {"x", "z"}},
        {"\"abc,d", {"\"abc,d"}},
        {"a, \"b", {"a", "\"b"}},
    };
    for (const Fall& f : faelle) {
        QString text = QString::fromUtf8(f.text);
        QStringList ist;
        for (const QString& t : ModulTextZeile2Collection::TextZeile2Collection(text, ",", {}, true, true, false))
            ist << t;
        EXPECT_EQ(ist, f.felder) << f.text;
    }
}

TEST_F(UpdateInf, ReadsKeysValuesCommentsAndLineEnds)
{
    const QByteArray inf = "datum=01.05.2024\r\n"
                           "' a comment line\r\n"
                           "SQL = \"Update Sender Set Webseite='x' Where SenderKennung='ARD'\"  ' quoted, apostrophes kept\r\n"
                           "sql=Update Sender Set Webseite='y' ' unquoted: cut at the first apostrophe\r\n"
                           "unbekannt=egal\r\n"
                           "ohne Gleichheitszeichen\r\n"
                           "msgbox=\"Es gibt's neu\"\r\n"
                           "Sender = ZDF,2\r\n"
                           "show=hinweis.txt\r\n"
                           "registrieren=plugin.so\r\n"
                           "vorgangabbrechendanach= JA \r\n";
    {
        Schreiben("update.inf", inf);
        QString basis = "http://127.0.0.1:1/x";
        Inf::InfDateiInternetAuslesen(P("update.inf"), basis, false);
        const auto& s = Inf::Gesammelt();
        EXPECT_EQ(s.SQL, QStringList({"Update Sender Set Webseite='x' Where SenderKennung='ARD'", "Update Sender Set Webseite="}));
        EXPECT_EQ(s.Msgbox, QStringList{"Es gibt's neu"});
        EXPECT_EQ(s.Sender, QStringList{"ZDF,2"});
        EXPECT_EQ(s.Show, QStringList{"hinweis.txt"});
        EXPECT_EQ(s.Registrieren, QStringList{"plugin.so"});
        EXPECT_TRUE(s.VorgangAbbrechenDanach);
        EXPECT_FALSE(ModulStatus::Abbrechen);
    }
    // A line feed alone ends a line as CR LF does (a file written on Linux), in any mix; a
    // quoted value keeps the line breaks inside it as they stand.
    const Inf::Sammlung crlf = Inf::Gesammelt();
    QByteArray gemischt = inf;
    gemischt.replace("' a comment line\r\n", "' a comment line\n").replace("plugin.so\r\n", "plugin.so\n");
    for (const QByteArray& text : {QByteArray(inf).replace("\r\n", "\n"), gemischt}) {
        Schreiben("update.inf", text);
        QString basis = "http://127.0.0.1:1/x";
        Inf::InfDateiInternetAuslesen(P("update.inf"), basis, false);
        const auto& s = Inf::Gesammelt();
        EXPECT_EQ(s.SQL, crlf.SQL);
        EXPECT_EQ(s.Msgbox, crlf.Msgbox);
        EXPECT_EQ(s.Sender, crlf.Sender);
        EXPECT_EQ(s.Show, crlf.Show);
        EXPECT_EQ(s.Registrieren, crlf.Registrieren);
        EXPECT_TRUE(s.VorgangAbbrechenDanach);
    }
    for (const char* umbruch : {"\r\n", "\n"}) {
        SCOPED_TRACE(umbruch == QByteArray("\n") ? "LF" : "CR LF");
        const QByteArray u(umbruch);
        Schreiben("update.inf", "\"msgbox=Zeile 1\r\nZeile 2\nmsgbox=innen\"" + u + "msgbox=danach" + u);
        QString basis = "http://127.0.0.1:1/x";
        Inf::InfDateiInternetAuslesen(P("update.inf"), basis, false);
        EXPECT_EQ(Inf::Gesammelt().Msgbox, (QStringList{"Zeile 1\r\nZeile 2\nmsgbox=innen", "danach"}));
    }
}

// A file that cannot be read runs nothing and fails the update, with the reason.
TEST_F(UpdateInf, AFileThatCannotBeReadIsRefused)
{
    ModulFehler::FehlerfensterVerstecken = true;
    struct Fall {
        const char* name;
        std::function<void()> anlegen;
        const char* grund;
    } const faelle[] = {
        {"missing", [&] { QFile::remove(P("update.inf")); }, "Die Datei ist nicht vorhanden."},
        {"a folder", [&] { QDir().mkpath(P("update.inf")); }, "An dieser Stelle liegt ein Ordner."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ModulStatus::Abbrechen = false;
        ModulFehler::FehlerLoeschen();
        f.anlegen();
        QStringList zeilen{"alt"};
        QString grund;
        EXPECT_FALSE(Inf::InfZeilenLesen(P("update.inf"), zeilen, &grund));
        EXPECT_TRUE(zeilen.isEmpty());
        EXPECT_EQ(grund, QString::fromUtf8(f.grund));
        QString basis = "http://127.0.0.1:1/x";
        Inf::InfDateiInternetAuslesen(P("update.inf"), basis, false);
        EXPECT_TRUE(ModulStatus::Abbrechen);
        EXPECT_TRUE(Inf::Gescheitert());
        EXPECT_EQ(ModulFehler::FehlerText(), "Die Datei update.inf kann nicht gelesen werden: " +
                                                 QString::fromUtf8(f.grund) + " Das Update wird abgebrochen.");
    }
    ModulFehler::FehlerLoeschen();
}

TEST_F(UpdateInf, NamesAndStatementsThatAreRefused)
{
    for (const char* n : {"../x", "a/b", "a\\b", "c:x", "", "..", "/etc/passwd"})
        EXPECT_FALSE(Inf::ErlaubterName(n)) << n;
    for (const char* n : {"tool", "logo.gif", "update_x.txt.gz", "a b.txt"})
        EXPECT_TRUE(Inf::ErlaubterName(n)) << n;
    for (const char* s : {"ATTACH DATABASE 'x.db' AS x", "pragma journal_mode=off", "Vacuum", "detach x",
                          "Insert Into Sender (SenderKennung) IN 'c:\\fremd.mdb' Values ('x')",
                          "Select * Into Kopie In [;DATABASE=x.mdb] From Sender", "begin", "COMMIT",
                          "Delete From Sender; Delete From Sendungen", "Select load_extension('x')"})
        EXPECT_FALSE(Inf::SQLVerweigert(s).isEmpty()) << s;
    for (const char* s : {"Update Sender Set Bezeichnung='pragma; attach' Where ID In (1,2)",
                          "Delete From Keywords Where Keyword In ('a','b');", "Insert Into Keywords (Keyword) Values ('begin')"})
        EXPECT_TRUE(Inf::SQLVerweigert(s).isEmpty()) << s;
}

TEST_F(UpdateInf, NextFileSizeAppliesOnceAndRefusedNamesAreNeverFetched)
{
    server.antworten["/530/a.txt"] = {200, "0123456789"};
    server.antworten["/530/b.txt"] = {200, "0123456789"};
    server.antworten["/530/c.txt"] = {200, "abc"};
    server.antworten["/530/d.txt"] = {200, "abc"};
    prompter->antworten = {Box::Yes, Box::No, Box::Yes, Box::No};
    Schreiben("update.inf", "download=a.txt\r\nnächstedateigröße=10 Bytes\r\ndownload=b.txt\r\ndownload=c.txt\r\n"
                            "naechstedateigroesse=99\r\ndownload=d.txt\r\ndownload=../geheim\r\n");
    QString basis = server.Adresse("/530/");
    Inf::InfDateiInternetAuslesen(P("update.inf"), basis, true);
    EXPECT_EQ(Lesen("update_a.txt"), "0123456789");
    EXPECT_EQ(Lesen("update_b.txt"), "0123456789");
    EXPECT_EQ(Lesen("update_c.txt"), "abc") << "the size was for b.txt only";
    EXPECT_EQ(Anfragen("/530/d.txt"), 4) << "three attempts, one more after Yes";
    EXPECT_TRUE(ModulStatus::Abbrechen) << "No stops the update";
    ASSERT_EQ(prompter->gezeigt.size(), 2u);
    EXPECT_EQ(prompter->gezeigt[0].titel, "Probleme beim Download");
    EXPECT_TRUE(prompter->gezeigt[0].text.startsWith("Die Datei \"" + basis + "d.txt\" kann nicht heruntergeladen"));

    ModulStatus::Abbrechen = false;
    prompter->gezeigt.clear();
    // A refused name says so and why, asks nothing, and stops; the next line is not read.
    Schreiben("update.inf", "download=../geheim\r\ndownload=sub/x\r\n");
    Inf::InfDateiInternetAuslesen(P("update.inf"), basis, true);
    ASSERT_EQ(prompter->gezeigt.size(), 1u);
    EXPECT_EQ(prompter->gezeigt[0].stil & 0xf, Box::OKOnly);
    EXPECT_TRUE(prompter->gezeigt[0].text.startsWith("Die Datei \"../geheim\" wird nicht heruntergeladen: Ihr Name ist "
                                                     "kein einfacher Dateiname"))
        << prompter->gezeigt[0].text.toStdString();
    EXPECT_FALSE(prompter->gezeigt[0].text.contains("andere Programme"));
    EXPECT_TRUE(ModulStatus::Abbrechen);
    EXPECT_TRUE(ModulZustand::Zustand.EinstellungsUpdateFehlgeschlagen);
    ModulZustand::Zustand.EinstellungsUpdateFehlgeschlagen = false;
    for (const auto& a : server.anfragen)
        EXPECT_FALSE(a.zeile.contains("geheim") || a.zeile.contains("sub")) << a.zeile.constData();
}

// A download line whose file came but could not be stored (here a file-size limit, as a full
// disk) names the disk in the box, after the box's own words and before its question; one
// that fails for the network reads as before. Both ask after three attempts, No stops.
TEST_F(UpdateInf, AFileThatCannotBeStoredNamesTheDiskInTheBox)
{
    server.antworten["/530/gross.dat"] = {200, QByteArray(96 * 1024, 'g')};
    const QString basis = server.Adresse("/530/");
    const struct {
        const char* name;
        QByteArray datei;
        rlim_t grenze;  // 0: none
        QString absatz;  // between the box's own words and its question
    } faelle[] = {
        {"the network", "fehlt.dat", 0, {}},
        {"a file-size limit", "gross.dat", 64 * 1024,
         "Die Datei „" + P("update_gross.dat") +
             "“ kann nicht gespeichert werden: Die Datei wäre größer, als für dieses Programm erlaubt ist.\r\n\r\n"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ModulStatus::Abbrechen = false;
        prompter->gezeigt.clear();
        prompter->antworten = {Box::No};
        Schreiben("update.inf", "download=" + f.datei + "\r\n");
        {
            std::optional<Schreibgrenze> grenze;
            if (f.grenze) {
                ASSERT_TRUE(grenze.emplace(f.grenze).Gesetzt());
            }
            QString b = basis;
            Inf::InfDateiInternetAuslesen(P("update.inf"), b, true);
        }
        ASSERT_EQ(prompter->gezeigt.size(), 1u);
        EXPECT_EQ(prompter->gezeigt[0].titel, "Probleme beim Download");
        EXPECT_EQ(prompter->gezeigt[0].text,
                  "Die Datei \"" + basis + QString::fromLatin1(f.datei) +
                      "\" kann nicht heruntergeladen werden. Prüfen Sie, ob eventuell andere Programme den Download "
                      "verhindern. Geben Sie in diesem Fall den Download für die Datei frei.\r\n\r\n" +
                      f.absatz + "Möchten Sie noch einmal versuchen, diese Datei herunterzuladen ?");
        EXPECT_EQ(Anfragen("/530/" + f.datei), 3);
        EXPECT_TRUE(ModulStatus::Abbrechen);
        EXPECT_TRUE(UpdateDateien().isEmpty()) << UpdateDateien().join(' ').toStdString();
    }
    ModulZustand::Zustand.EinstellungsUpdateFehlgeschlagen = false;
}

TEST_F(UpdateInf, ExchangeKeepsBackupsUntilDoneAndPlacesPicturesAndUnpacks)
{
    Schreiben("alt.txt", "alt");
    Schreiben("gifs_placeholder", "");
    server.antworten["/530/alt.txt"] = {200, "neu"};
    server.antworten["/530/logo.gif"] = {200, "GIF89a"};
    server.antworten["/530/x.jpg.txt"] = {200, "bild"};
    const QByteArray gepackt = Gzip("entpackt");
    server.antworten["/530/hinweis.txt.gz"] = {200, gepackt};
    Lauf("datum=01.05.2024\r\n" + Pin("neu") + "download=alt.txt\r\n" + Pin("GIF89a") + "download=logo.gif\r\n" +
         Pin("bild") + "download=x.jpg.txt\r\n" + Pin(gepackt) + "download=hinweis.txt.gz\r\n");
    EXPECT_FALSE(ModulStatus::Abbrechen);
    EXPECT_EQ(Lesen("alt.txt"), "neu");
    EXPECT_EQ(Lesen("gifs/logo.gif"), "GIF89a");
    EXPECT_EQ(Lesen("gifs/x.jpg.txt"), "bild") << "a picture by \".jpg\" anywhere in the name";
    EXPECT_EQ(Lesen("hinweis.txt"), "entpackt");
    EXPECT_TRUE(UpdateDateien().isEmpty()) << UpdateDateien().join(',').toStdString();
}

TEST_F(UpdateInf, UnsignedProgramRollsTheWholeExchangeBack)
{
    Schreiben("alt.txt", "alt");
    server.antworten["/530/alt.txt"] = {200, "neu"};
    server.antworten["/530/dazu.txt"] = {200, "dazu"};
    server.antworten["/530/tool"] = {200, kProgramm};
    Lauf("datum=01.05.2024\r\n" + Pin("neu") + "download=alt.txt\r\n" + Pin("dazu") + "download=dazu.txt\r\n" +
         Pin(kProgramm) + "download=tool\r\nsql=Delete From Sender\r\n");
    EXPECT_TRUE(ModulStatus::Abbrechen);
    EXPECT_EQ(Lesen("alt.txt"), "alt") << "the replaced file is back";
    EXPECT_FALSE(QFile::exists(P("dazu.txt"))) << "an added file is removed again";
    EXPECT_FALSE(QFile::exists(P("tool")));
    EXPECT_TRUE(UpdateDateien().isEmpty()) << UpdateDateien().join(',').toStdString();
    EXPECT_EQ(Spalte("Select SenderKennung From Sender"), QStringList{"ARD"}) << "no later step ran";
    ASSERT_FALSE(prompter->gezeigt.empty());
    EXPECT_TRUE(prompter->gezeigt.back().text.contains("keine gültige Signatur"));
}

TEST_F(UpdateInf, SignedProgramsInstallAndStartOthersDoNot)
{
    struct Fall {
        const char* name;
        QString signiertAls;  // empty: no signature at all
        bool installiert;
    } faelle[] = {
        {"tool", "tool", true},
        {"ohne", "", false},
        {"falsch", "anderer", false},  // signed for another name
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ModulStatus::Abbrechen = false;
        gestartet.clear();
        server.antworten.clear();
        const QByteArray pfad = QByteArray("/530/") + f.name;
        if (f.signiertAls.isEmpty())
            server.antworten[pfad] = {200, kProgramm};
        else
            Signiert(pfad, kProgramm, f.signiertAls);
        Lauf("datum=01.05.2024\r\n" + Pin(kProgramm) + "download=" + f.name + "\r\nstart=update_" + f.name +
             "\r\nstart=../../bin/sh\r\n");
        EXPECT_EQ(gestartet, f.installiert ? QStringList{P(QString("update_") + f.name)} : QStringList{});
        EXPECT_EQ(QFile::exists(P(f.name)), f.installiert);
        EXPECT_EQ(ModulStatus::Abbrechen, !f.installiert);
        if (f.installiert) {
            EXPECT_TRUE(QFile::permissions(P(f.name)) & QFileDevice::ExeOwner);
        }
        EXPECT_TRUE(UpdateDateien().isEmpty());
    }
    // A packed program is signed as it is installed, unpacked.
    ModulStatus::Abbrechen = false;
    Signiert("/530/paket.gz", kProgramm, "paket", Gzip(kProgramm));
    Lauf("datum=01.05.2024\r\n" + Pin(Gzip(kProgramm)) + "download=paket.gz\r\nstart=paket\r\n");
    EXPECT_FALSE(ModulStatus::Abbrechen);
    EXPECT_EQ(Lesen("paket"), kProgramm);
}

// "start" opens any file of the program folder with its program; what is refused is said.
TEST_F(UpdateInf, StartOpensDocumentsAndReportsRefusals)
{
    ModulFehler::FehlerfensterVerstecken = true;
    Schreiben("liesmich.txt", "text");
    Schreiben("update_werkzeug", kProgramm);
    Inf::ZielstandFesthalten(P("update_werkzeug"), ModulSignatur::Pruefsumme(kProgramm));
    struct Fall {
        const char* zeile;
        QStringList geoeffnet;
        const char* meldung;   // the start of the result window's text; empty: none
    } const faelle[] = {
        {"start=liesmich.txt", {P("liesmich.txt")}, ""},
        {"start=fehlt.txt", {}, ""},
        {"start=../../etc/passwd", {}, "Die Datei \"../../etc/passwd\" aus update.inf wird nicht gestartet: Ihr Name"},
        {"start=update_werkzeug", {}, "Die Datei \"update_werkzeug\" aus update.inf wird nicht gestartet: Sie trägt keine "
                                      "gültige Signatur."},
    };
    for (const Fall& f : faelle) {
        geoeffnet.clear();
        gestartet.clear();
        ModulFehler::FehlerLoeschen();
        Schreiben("update.inf", QByteArray(f.zeile) + "\r\n");
        QString basis = server.Adresse("/530");
        Inf::InfDateiInternetAuslesen(P("update.inf"), basis, true);
        EXPECT_EQ(geoeffnet, f.geoeffnet) << f.zeile;
        EXPECT_TRUE(gestartet.isEmpty()) << f.zeile;
        if (*f.meldung)
            EXPECT_TRUE(ModulFehler::FehlerText().startsWith(QString::fromUtf8(f.meldung)))
                << ModulFehler::FehlerText().toStdString();
        else
            EXPECT_TRUE(ModulFehler::FehlerText().isEmpty()) << ModulFehler::FehlerText().toStdString();
        EXPECT_FALSE(ModulStatus::Abbrechen) << "a refused start stops nothing";
    }
    ModulFehler::FehlerLoeschen();
}

TEST_F(UpdateInf, ChannelsAreInsertedAndUpdated)
{
    Lauf("sender=NEU\r\n"
         "sender=ARD, 11 ,ard.gif,www.ard.de,01.02.2020,31.12.2030,\"Das Erste, HD\",ARD HD,zuviel\r\n");
    EXPECT_TRUE(fehler.empty()) << (fehler.empty() ? "" : fehler[0].beschreibung.toStdString());
    EXPECT_EQ(Spalte("Select SenderKennung,DatenNr,Zeichen,Webseite,Format(GueltigAb,'yyyy-mm-dd'),"
                     "Format(GueltigBis,'yyyy-mm-dd'),Bezeichnung,BezeichnungKurz,SortNr From Sender Order By SenderKennung"),
              QStringList({"ARD|11|ard.gif|www.ard.de|2020-02-01|2030-12-31|Das Erste, HD|ARD HD|5",
                           "NEU|000|||2000-01-01|2099-12-31|NEU|NEU|0"}));
}

TEST_F(UpdateInf, StatementsRunAndMarkedFailuresAreIgnored)
{
    Lauf("sql=\"Insert Into Keywords (Keyword) Values ('eins')\"\r\n"
         "sql=Insert Into Gibtsnicht (x) Values (1) [keinfehler]\r\n"
         "sql=\"Insert Into Keywords (Keyword) Values ('zwei')\"\r\n"
         "sql=PRAGMA journal_mode=OFF [KeinFehler]\r\n"
         "sql=\"Insert Into Keywords (Keyword) Values ('drei')\"\r\n");
    EXPECT_EQ(Spalte("Select Keyword From Keywords Order By Keyword"), QStringList({"eins", "zwei"}));
    ASSERT_EQ(fehler.size(), 1u) << "the refused statement goes to the error window; OK stops";
    EXPECT_EQ(fehler[0].text, "Ein Fehler ist beim Ausführen von Datenbankveränderungen aufgetreten.");
    EXPECT_EQ(fehler[0].detail, "PRAGMA journal_mode=OFF ");
    EXPECT_TRUE(ModulStatus::Abbrechen);

    // A failing statement without the marker: retry runs it again, then OK stops.
    ModulStatus::Abbrechen = false;
    fehler.clear();
    int antworten = 0;
    Inf::FehleranzeigeSetzen([&](const QString& t, const Laufzeitfehler&, const QString& d) {
        fehler.push_back({t, d, {}});
        return ++antworten == 1 ? 2 : 1;
    });
    Lauf("sql=Insert Into Gibtsnicht (x) Values (1)\r\nmsgbox=nie\r\n");
    EXPECT_EQ(fehler.size(), 2u);
    EXPECT_TRUE(ModulStatus::Abbrechen);
    EXPECT_TRUE(prompter->gezeigt.empty()) << "no later step after a stop";
}

// Lines from the server that would exhaust the parser are refused, reported and never crash
// the run: an over-long line stops the file with a message before any of it is applied, a
// statement nested too deep is the step's syntax error.
TEST_F(UpdateInf, OverlongAndTooDeeplyNestedLinesAreRefusedAndReported)
{
    ModulFehler::FehlerfensterVerstecken = true;
    ModulZustand::Zustand.EinstellungsUpdateFehlgeschlagen = false;
    const QByteArray lang = "sql=Insert Into Keywords (Keyword) Values (" + QByteArray(20000, '(') + "'x'" +
                            QByteArray(20000, ')') + ")\r\n";
    Lauf("sql=\"Insert Into Keywords (Keyword) Values ('davor')\"\r\n" + lang +
         "sql=\"Insert Into Keywords (Keyword) Values ('danach')\"\r\n");
    EXPECT_TRUE(Spalte("Select Keyword From Keywords").isEmpty());
    EXPECT_TRUE(ModulFehler::FehlerText().startsWith("Zeile 2 der Datei update.inf ist mit 400") &&
                ModulFehler::FehlerText().contains("Zeichen zu lang"))
        << ModulFehler::FehlerText().toStdString();
    EXPECT_TRUE(ModulZustand::Zustand.EinstellungsUpdateFehlgeschlagen);
    EXPECT_TRUE(Inf::Gescheitert());
    EXPECT_TRUE(fehler.empty());
    EXPECT_TRUE(ModulStatus::Abbrechen);
    ModulStatus::Abbrechen = false;

    Lauf("sql=Insert Into Keywords (Keyword) Values (" + QByteArray(3000, '(') + "1" + QByteArray(3000, ')') + ")\r\n");
    ASSERT_EQ(fehler.size(), 1u);
    EXPECT_EQ(fehler[0].text, "Ein Fehler ist beim Ausführen von Datenbankveränderungen aufgetreten.");
    EXPECT_TRUE(fehler[0].beschreibung.contains("zu tief verschachtelt")) << fehler[0].beschreibung.toStdString();
    EXPECT_TRUE(ModulStatus::Abbrechen);
    ModulZustand::Zustand.EinstellungsUpdateFehlgeschlagen = false;
    ModulFehler::FehlerLoeschen();
}

// A hidden run has nobody to answer the error window: the refused statement is in the
// log, the update stops as after OK, and nothing waits.
TEST_F(UpdateInf, RefusedStatementInAHiddenRunIsLoggedAndStops)
{
    Inf::FehleranzeigeSetzen({});
    ModulMain::KommandozeileAuswerten("/hidden");
    bool gewartet = false;
    QTimer wache;
    wache.setSingleShot(true);
    QObject::connect(&wache, &QTimer::timeout, [&] {
        gewartet = true;
        FormSysFehler::Instanz().cmdOK->click();
    });
    wache.start(3000);
    Lauf("sql=PRAGMA journal_mode=OFF\r\nsql=\"Insert Into Keywords (Keyword) Values ('danach')\"\r\n");
    wache.stop();
    ModulMain::KommandozeileAuswerten("");
    EXPECT_FALSE(gewartet);
    EXPECT_TRUE(ModulStatus::Abbrechen);
    EXPECT_TRUE(Spalte("Select Keyword From Keywords").isEmpty());
    const QString log = QString::fromUtf8(Lesen("freshkick.log"));
    EXPECT_TRUE(log.contains("Fehler: Ein Fehler ist beim Ausführen von Datenbankveränderungen aufgetreten.")) << log.toStdString();
    EXPECT_TRUE(log.contains("PRAGMA journal_mode=OFF [ohne Benutzer: OK]")) << log.toStdString();
}

TEST_F(UpdateInf, StopKeys)
{
    server.antworten["/530/a.txt"] = {200, "a"};
    server.antworten["/530/b.txt"] = {200, "b"};
    Lauf(Pin("a") + "download=a.txt\r\nvorgangabbrechen = ja\r\ndownload=b.txt\r\nsql=Delete From Sender\r\n");
    EXPECT_TRUE(ModulStatus::Abbrechen);
    EXPECT_EQ(Anfragen("/530/b.txt"), 0) << "reading stops at once";
    EXPECT_EQ(Spalte("Select SenderKennung From Sender"), QStringList{"ARD"});

    ModulStatus::Abbrechen = false;
    Schreiben("hinweis.HTML", "<html></html>");
    Lauf("vorgangabbrechen=nein\r\nvorgangabbrechendanach=1\r\nmsgbox=\"<b>fett</b> & gut\"\r\nshow=hinweis.HTML\r\n");
    EXPECT_TRUE(fehler.empty());
    EXPECT_EQ(geoeffnet, QStringList{P("hinweis.HTML")}) << "the last step ran";
    EXPECT_TRUE(ModulStatus::Abbrechen) << "then the run stops";
    ASSERT_EQ(prompter->gezeigt.size(), 1u);
    EXPECT_EQ(prompter->gezeigt[0].titel, "Update");
    EXPECT_TRUE(prompter->gezeigt[0].text.contains("&lt;b&gt;fett&lt;/b&gt; &amp; gut")) << "shown as plain text";
}

TEST_F(UpdateInf, NotesPagesOpenOnlyInsideTheProgramFolder)
{
    Schreiben("hinweis.HTML", "<html></html>");
    Schreiben("plugin.so", kProgramm);
    Lauf("show=hinweis.HTML\r\nregistrieren=plugin.so\r\nshow=../../etc/passwd\r\nshow=nie.txt\r\n");
    EXPECT_EQ(geoeffnet, QStringList{P("hinweis.HTML")});
    EXPECT_EQ(registriert, QStringList{P("plugin.so")});
    ASSERT_EQ(fehler.size(), 1u);
    EXPECT_EQ(fehler[0].text, "Ein Fehler ist beim Anzeigen von Hinweisdateien aufgetreten.");
    EXPECT_TRUE(ModulStatus::Abbrechen);
}

// Without a registration hook the registration goes into the registry store; a store that
// refuses the write is the step's error, never a silent success.
TEST_F(UpdateInf, RegistrationIsRecordedOrReported)
{
    Inf::RegistriererSetzen({});
    Schreiben("plugin.so", kProgramm);
    Lauf("registrieren=plugin.so\r\n");
    EXPECT_TRUE(fehler.empty());
    Variant wert;
    ASSERT_TRUE(ModulRegistrierung::RegWertLesen(HKEY_LOCAL_MACHINE, "Software\\Ornavel\\Quintaro\\Registrierungen",
                                                 "plugin.so", wert));
    EXPECT_EQ(wert.ToString(), P("plugin.so"));

    Plattform::SchreibschutzSimulieren(P("registry"));
    Lauf("registrieren=plugin.so\r\nregistrieren=fehlt.so\r\n");
    Plattform::SchreibschutzSimulieren({});
    ASSERT_EQ(fehler.size(), 1u);
    EXPECT_EQ(fehler[0].text, "Ein Fehler ist beim Registrieren von Dateien aufgetreten.");
    EXPECT_EQ(fehler[0].detail, "regsvr32 \"" + P("plugin.so") + "\" /s");
    EXPECT_TRUE(fehler[0].beschreibung.contains("kann nicht gespeichert werden"));
    EXPECT_TRUE(ModulStatus::Abbrechen);
}

// The settings update runs a file only when it is newer than the last one processed.
TEST_F(UpdateInf, OnlyANewerFileRunsAndItsDateIsKept)
{
    ModulInfDatei::Konfiguration.wwwupdateeinstellungen = server.Adresse("/");
    Zustand.LetztesEinstellungsUpdate = Plattform::DateSerial(2024, 5, 2);
    struct Fall {
        const char* datum;
        bool laeuft;
    } faelle[] = {{"01.05.2024", false}, {"02.05.2024", false}, {"03.05.2024", true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datum);
        InfAnbieten(QByteArray("datum=") + f.datum + "\r\nsql=\"Update Sender Set Webseite='" + f.datum + "'\"\r\n");
        ModulMasterTVDownload::EinstellungsUpdateAusfuehren();
        EXPECT_EQ(Spalte("Select Webseite From Sender"), QStringList{f.laeuft ? f.datum : ""});
        EXPECT_EQ(Zustand.EinstellungenAktualisiert, f.laeuft);
    }
    EXPECT_EQ(Zustand.LetztesEinstellungsUpdate, Plattform::DateSerial(2024, 5, 3));
}

// A run ended after it stored its file's date but before it removed the record of what went
// through: the next run finds the file done and takes the record away, its rows in the
// database with it, but not the rows of another folder's record on the same database; a
// record of a newer file, not yet through, stays for the run that finishes it, and nothing
// runs again.
TEST_F(UpdateInf, ARecordOfAFileThatWentThroughGoesWithTheNextRun)
{
    ModulInfDatei::Konfiguration.wwwupdateeinstellungen = server.Adresse("/");
    const double gespeichert = Plattform::DateSerial(2024, 5, 3);
    const auto zeilenLegen = [&] {
        Dao::Database db = Dao::DBEngine().OpenDatabase(P("tvdaten.mdb"));
        db.SqliteAusfuehren("CREATE TABLE IF NOT EXISTS EinstellungsupdateErledigt (Lauf TEXT, Eintrag TEXT, "
                            "PRIMARY KEY (Lauf, Eintrag))");
        db.SqliteAusfuehren("DELETE FROM EinstellungsupdateErledigt");
        db.SqliteAusfuehren("INSERT INTO EinstellungsupdateErledigt VALUES ('0123456789abcdef0123456789abcdef', 'eigen'), "
                            "('fedcba9876543210fedcba9876543210', 'anderer Ordner')");
        db.Close();
    };
    const auto zeilen = [&] { return Spalte("Select Eintrag From EinstellungsupdateErledigt Order By Eintrag").join(", "); };
    struct Fall {
        const char* name;
        double neuestes;
        bool bleibt;
    } const faelle[] = {
        {"the file went through", gespeichert, false},
        {"an older record", Plattform::DateSerial(2024, 4, 1), false},
        {"a newer file not yet through", Plattform::DateSerial(2024, 5, 4), true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Zustand.LetztesEinstellungsUpdate = gespeichert;
        Schreiben("update.inf.erledigt", "Einstellungsupdate-Protokoll 2\ndatum " + QByteArray::number(f.neuestes, 'g', 17)
                                             + "\nlauf 0123456789abcdef0123456789abcdef\n");
        zeilenLegen();
        InfAnbieten("datum=03.05.2024\r\nsql=\"Update Sender Set Webseite='x'\"\r\n");
        ModulMasterTVDownload::EinstellungsUpdateAusfuehren();
        EXPECT_EQ(Spalte("Select Webseite From Sender"), QStringList{""});
        EXPECT_EQ(QFile::exists(P("update.inf.erledigt")), f.bleibt);
        EXPECT_EQ(zeilen(), f.bleibt ? "anderer Ordner, eigen" : "anderer Ordner");
        EXPECT_EQ(Zustand.LetztesEinstellungsUpdate, gespeichert);
    }
    // Nor does it wait for the server to offer a file again.
    Schreiben("update.inf.erledigt", "Einstellungsupdate-Protokoll 2\ndatum " + QByteArray::number(gespeichert, 'g', 17)
                                         + "\nlauf 0123456789abcdef0123456789abcdef\n");
    server.antworten["/530/update.inf"] = {404, "nicht da"};
    ModulMasterTVDownload::EinstellungsUpdateAusfuehren();
    EXPECT_FALSE(QFile::exists(P("update.inf.erledigt"))) << "without a file on the server";
    // A file of the user's beside it, not a record of this program's, is left alone.
    Schreiben("update.inf.erledigt", "meine Notizen\ndatum 1\n");
    InfAnbieten("datum=03.05.2024\r\n");
    ModulMasterTVDownload::EinstellungsUpdateAusfuehren();
    EXPECT_EQ(Lesen("update.inf.erledigt"), QByteArray("meine Notizen\ndatum 1\n"));
}

// The date and the commands are read from the same lines: a signed file with line feeds
// alone runs and its date is taken; a "datum" inside a quoted value is no date line.
TEST_F(UpdateInf, TheDateAndTheCommandsAreReadFromTheSameLines)
{
    ModulInfDatei::Konfiguration.wwwupdateeinstellungen = server.Adresse("/");
    const double zuletzt = Plattform::DateSerial(2024, 5, 2);
    struct Fall {
        const char* name;
        QByteArray inf;
        double datum;  // taken; 0: the file does not run
    } const faelle[] = {
        {"CR LF", "datum=03.05.2024\r\nsql=\"Update Sender Set Webseite='x'\"\r\n", Plattform::DateSerial(2024, 5, 3)},
        {"LF", "datum=04.05.2024\nsql=\"Update Sender Set Webseite='x'\"\n", Plattform::DateSerial(2024, 5, 4)},
        {"mixed", "' Kopf\ndatum=05.05.2024\r\nsql=\"Update Sender Set Webseite='x'\"\n", Plattform::DateSerial(2024, 5, 5)},
        {"date inside a quoted value", "\"msgbox=Neu\ndatum=06.05.2024\"\nsql=\"Update Sender Set Webseite='x'\"\n", 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        {
            Dao::Database db = Dao::DBEngine().OpenDatabase(P("tvdaten.mdb"));
            db.Execute("Update Sender Set Webseite=''");
            db.Close();
        }
        // Each case on a folder of its own, the date set back with no record of an earlier run.
        QFile::remove(P("update.inf.erledigt"));
        Zustand.LetztesEinstellungsUpdate = zuletzt;
        Zustand.EinstellungenAktualisiert = false;
        InfAnbieten(f.inf);
        ModulMasterTVDownload::EinstellungsUpdateAusfuehren();
        EXPECT_FALSE(Zustand.EinstellungsUpdateFehlgeschlagen);
        EXPECT_EQ(Spalte("Select Webseite From Sender"), QStringList{f.datum != 0 ? "x" : ""});
        EXPECT_EQ(Zustand.EinstellungenAktualisiert, f.datum != 0);
        EXPECT_EQ(Zustand.LetztesEinstellungsUpdate, f.datum != 0 ? f.datum : zuletzt);
    }
}

// A statement and the note that it went through are one transaction: where the note cannot
// be written, the statement is undone too and the update fails.
TEST_F(UpdateInf, AStatementHoldsOnlyWithTheNoteThatItWentThrough)
{
    {
        Dao::Database db = Dao::DBEngine().OpenDatabase(P("tvdaten.mdb"));
        db.SqliteAusfuehren("CREATE TABLE EinstellungsupdateErledigt (Lauf TEXT, Eintrag TEXT, Pflicht TEXT NOT NULL)");
        db.Close();
    }
    Inf::ErledigtFuehren(P("update.inf.erledigt"), Plattform::DateSerial(2024, 5, 3));
    Lauf("sql=\"Insert Into Keywords (Keyword) Values ('x')\"\r\nmsgbox=danach\r\n");
    Inf::ErledigtFuehren({}, 0);
    EXPECT_TRUE(Spalte("Select Keyword From Keywords").isEmpty());
    EXPECT_TRUE(Inf::Gescheitert());
    EXPECT_TRUE(prompter->gezeigt.empty()) << "nothing after the failed step";
    ASSERT_EQ(fehler.size(), 1u);
    EXPECT_EQ(fehler[0].text, "Ein Fehler ist beim Ausführen von Datenbankveränderungen aufgetreten.");
    EXPECT_TRUE(fehler[0].detail.startsWith("Insert Into EinstellungsupdateErledigt")) << fehler[0].detail.toStdString();
}

// update.inf is code from the network: one without a valid signature for the settings
// update runs none of its lines, changes no file and leaves its date untaken; signed, it runs.
TEST_F(UpdateInf, OnlyAValidlySignedFileRunsAtAll)
{
    ModulFehler::FehlerfensterVerstecken = true;
    ModulInfDatei::Konfiguration.wwwupdateeinstellungen = server.Adresse("/");
    const double zuletzt = Plattform::DateSerial(2024, 5, 2);
    Schreiben("liesmich.txt", "text");
    server.antworten["/530/neu.txt"] = {200, "neu"};
    const QByteArray inf = "datum=03.05.2024\r\nsql=\"Update Sender Set Webseite='x'\"\r\nsender=NEU\r\n" + Pin("neu") +
                           "download=neu.txt\r\nstart=liesmich.txt\r\nmsgbox=hallo\r\n";
    QByteArray fremd, fremdOeffentlich;
    ASSERT_TRUE(ModulSignatur::SchluesselpaarErzeugen(fremd, fremdOeffentlich));
    const QString ungueltig = "Die Einstellungsdatei des Servers trägt keine gültige Signatur und wird nicht ausgeführt.";
    const QString ohneSchluessel = "Es ist kein Update-Schlüssel installiert (/etc/quintaro/updatekeys/*.pub): Die "
                                   "Einstellungsdatei des Servers wird nicht ausgeführt.";
    struct Fall {
        const char* name;
        std::function<void()> anbieten;
        bool schluessel;  // a trusted key is installed
        QString meldung;  // empty: the file runs
    } const faelle[] = {
        {"unsigned", [&] { server.antworten["/530/update.inf"] = {200, inf}; }, true, ungueltig},
        {"another key", [&] { InfAnbieten(inf, {}, ModulSignatur::Steuerdatei::Einstellungsupdate, fremd); }, true,
         ungueltig},
        {"signed for the program update", [&] { InfAnbieten(inf, {}, ModulSignatur::Steuerdatei::Programmupdate); },
         true, ungueltig},
        {"truncated", [&] { InfAnbieten(inf.left(40), inf); }, true, ungueltig},
        {"no trusted key", [&] { InfAnbieten(inf); }, false, ohneSchluessel},
        {"signed", [&] { InfAnbieten(inf); }, true, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        server.antworten.clear();
        server.antworten["/530/neu.txt"] = {200, "neu"};
        server.anfragen.clear();
        geoeffnet.clear();
        prompter->gezeigt.clear();
        f.anbieten();
        ModulSignatur::VertrauteSchluesselSetzen(f.schluessel ? QList<QByteArray>{oeffentlich} : QList<QByteArray>{});
        Zustand.LetztesEinstellungsUpdate = zuletzt;
        Zustand.EinstellungsUpdateFehlgeschlagen = false;
        ModulFehler::FehlerLoeschen();
        const auto vorher = Ordnerinhalt();
        ModulMasterTVDownload::EinstellungsUpdateAusfuehren();
        const bool laeuft = f.meldung.isEmpty();
        EXPECT_FALSE(ModulStatus::Abbrechen) << "the listings download goes on";
        EXPECT_EQ(Zustand.EinstellungsUpdateFehlgeschlagen, !laeuft);
        EXPECT_EQ(Zustand.EinstellungenAktualisiert, laeuft);
        EXPECT_EQ(Zustand.LetztesEinstellungsUpdate, laeuft ? Plattform::DateSerial(2024, 5, 3) : zuletzt);
        EXPECT_EQ(ModulFehler::FehlerText(), f.meldung);
        EXPECT_EQ(Anfragen("/530/neu.txt"), laeuft ? 1 : 0);
        EXPECT_EQ(geoeffnet.size(), laeuft ? 1 : 0);
        EXPECT_EQ(prompter->gezeigt.size(), laeuft ? 1u : 0u);
        if (!laeuft) {
            EXPECT_EQ(Ordnerinhalt(), vorher) << "database, settings and program folder as they were";
            EXPECT_TRUE(QString::fromUtf8(Lesen("freshkick.log")).contains(f.meldung));
        } else {
            EXPECT_EQ(Spalte("Select Webseite From Sender Where SenderKennung='ARD'"), QStringList{"x"});
            EXPECT_EQ(Lesen("neu.txt"), "neu");
        }
    }
}

// A step that fails stops the settings update only: the run is not cancelled, so the
// listings still come, and the file is not taken as processed.
TEST_F(UpdateInf, AFailedStepStopsOnlyTheSettingsUpdate)
{
    ModulFehler::FehlerfensterVerstecken = true;
    ModulInfDatei::Konfiguration.wwwupdateeinstellungen = server.Adresse("/");
    Zustand.LetztesEinstellungsUpdate = Plattform::DateSerial(2024, 5, 2);
    for (const QByteArray& zeile : {QByteArray("sql=ATTACH DATABASE 'x.db' AS x"), QByteArray("download=../geheim"),
                                   QByteArray("download=werkzeug")}) {
        SCOPED_TRACE(zeile.constData());
        server.antworten["/530/werkzeug"] = {200, kProgramm};  // no signature of its own
        Zustand.EinstellungsUpdateFehlgeschlagen = false;
        InfAnbieten("datum=03.05.2024\r\n" + zeile + "\r\nsql=\"Update Sender Set Webseite='x'\"\r\n");
        ModulMasterTVDownload::EinstellungsUpdateAusfuehren();
        EXPECT_FALSE(ModulStatus::Abbrechen);
        EXPECT_TRUE(Zustand.EinstellungsUpdateFehlgeschlagen);
        EXPECT_FALSE(Zustand.EinstellungenAktualisiert);
        EXPECT_EQ(Zustand.LetztesEinstellungsUpdate, Plattform::DateSerial(2024, 5, 2));
        EXPECT_EQ(Spalte("Select Webseite From Sender"), QStringList{""});
    }
    // The user's own cancel during the settings update still ends the run.
    InfAnbieten("datum=03.05.2024\r\nvorgangabbrechen=ja\r\n");
    ModulMasterTVDownload::EinstellungsUpdateAusfuehren();
    EXPECT_TRUE(ModulStatus::Abbrechen);
}

// A fetched file kept from a cancelled run is installed only over the file it was fetched
// against; after that file changed (a newer installation), it is dropped with a log line.
TEST_F(UpdateInf, AKeptFileIsInstalledOnlyOverTheFileItWasFetchedAgainst)
{
    const char* geaendert = "update_hinweis.txt verworfen, da sich die Datei, die sie ersetzen sollte, seit dem "
                            "Download geändert hat.";
    struct Fall {
        const char* name;
        std::function<void()> danach;  // what happens to the installed file after the fetch
        bool installiert;
        const char* log;  // the log line of a dropped file
    } const faelle[] = {
        {"unchanged", [] {}, true, ""},
        {"replaced by a newer one", [&] { Schreiben("hinweis.txt", "neuer installiert"); }, false, geaendert},
        {"removed", [&] { QFile::remove(P("hinweis.txt")); }, false, geaendert},
        {"without a record", [&] { QFile::remove(P("update_hinweis.txt.ziel")); }, false,
         "update_hinweis.txt verworfen, da ihr Datensatz update_hinweis.txt.ziel fehlt, der festhält, welche Datei sie "
         "ersetzen sollte."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ModulStatus::Abbrechen = false;
        Schreiben("hinweis.txt", "alt");
        server.antworten["/530/hinweis.txt"] = {200, "vom Server"};
        // The fetch, then a cancel before the exchange.
        Schreiben("update.inf", Pin("vom Server") + "download=hinweis.txt\r\nvorgangabbrechen=ja\r\n");
        QString basis = server.Adresse("/530/");
        Inf::InfDateiInternetAuslesen(P("update.inf"), basis, true);
        ASSERT_TRUE(QFile::exists(P("update_hinweis.txt")));
        f.danach();
        const QByteArray stand = Lesen("hinweis.txt");
        ModulStatus::Abbrechen = false;
        Inf::DateienAustauschen();
        EXPECT_FALSE(ModulStatus::Abbrechen);
        EXPECT_EQ(Lesen("hinweis.txt"), f.installiert ? QByteArray("vom Server") : stand);
        EXPECT_EQ(Inf::Verworfen(), f.installiert ? QStringList{} : QStringList{"update_hinweis.txt"});
        EXPECT_TRUE(UpdateDateien().isEmpty()) << UpdateDateien().join(',').toStdString();
        if (!f.installiert) {
            EXPECT_TRUE(QString::fromUtf8(Lesen("freshkick.log")).contains(QString::fromUtf8(f.log)))
                << Lesen("freshkick.log").constData();
        }
        QFile::remove(P("freshkick.log"));
    }
}

// A run keeps a record of the lines that went through; where it cannot be written, no line
// may run, since a later run would apply it again.
TEST_F(UpdateInf, NoLineRunsWhereTheRecordOfWhatWentThroughCannotBeKept)
{
    ModulFehler::FehlerfensterVerstecken = true;
    ModulFehler::FehlerLoeschen();
    Schreiben("liesmich.txt", "text");
    Inf::ErledigtFuehren(P("update.inf.erledigt"), Plattform::DateSerial(2024, 5, 3));
    Plattform::SchreibschutzSimulieren(tmp.path());
    Lauf("start=liesmich.txt\r\nsql=\"Insert Into Keywords (Keyword) Values ('x')\"\r\n");
    Plattform::SchreibschutzSimulieren({});
    Inf::ErledigtFuehren({}, 0);
    EXPECT_TRUE(geoeffnet.isEmpty());
    EXPECT_TRUE(Spalte("Select Keyword From Keywords").isEmpty());
    EXPECT_TRUE(ModulStatus::Abbrechen);
    EXPECT_TRUE(Inf::Gescheitert());
    EXPECT_TRUE(ModulFehler::FehlerText().startsWith("Welche Zeilen der Datei update.inf ausgeführt wurden, kann nicht in \"" +
                                                     P("update.inf.erledigt") + "\" festgehalten werden: "))
        << ModulFehler::FehlerText().toStdString();
    ModulFehler::FehlerLoeschen();
}

// update.inf pins what it delivers by content: another file served under a pinned name (an
// older signed build) is refused and the exchange rolled back, as is any file without a
// pin, program or not; the pin holds for the next "download" only.
TEST_F(UpdateInf, DeliveredFilesArePinnedByTheirContent)
{
    ModulFehler::FehlerfensterVerstecken = true;
    const QByteArray neu = kProgramm + "neu", aelter = kProgramm + "aelter";
    const QByteArray vorne = "datum=01.05.2024\r\n" + Pin("neu") + "download=alt.txt\r\n",
                     starten = "start=update_tool\r\n";
    const char* abweichend = "stimmt nicht mit ihrer Prüfsumme (nächstedateisha256) aus update.inf überein";
    const char* ohne = "ist in update.inf nicht durch ihre Prüfsumme (nächstedateisha256) festgelegt";
    struct Fall {
        const char* name;
        QByteArray inf;
        const char* datei;    // the pinned file, served signed for its name
        QByteArray gesendet;
        bool installiert;
        const char* meldung;  // in the exchange's box; empty: none
    } const faelle[] = {
        {"pinned", vorne + Pin(neu) + "download=tool\r\n" + starten, "tool", neu, true, ""},
        {"older signed build", vorne + Pin(neu) + "download=tool\r\n" + starten, "tool", aelter, false, abweichend},
        {"program without a pin", vorne + "download=tool\r\n" + starten, "tool", neu, false, ohne},
        {"pin of the line before", Pin(neu) + vorne + "download=tool\r\n" + starten, "tool", neu, false, ohne},
        {"other spelling", vorne + "n\xe4" "chstedateisha256= " + ModulSignatur::Pruefsumme(neu).toUpper() +
                               "\r\ndownload=tool\r\n" + starten,
         "tool", neu, true, ""},
        {"other notes page", vorne + Pin("erwartet") + "download=hinweis.txt\r\n", "hinweis.txt", "anders", false,
         abweichend},
        {"notes page without a pin", vorne + "download=hinweis.txt\r\n", "hinweis.txt", "anders", false, ohne},
        {"server addresses without a pin", vorne + "download=velmora.cfg\r\n", "velmora.cfg",
         "tvdatenseiteqrtv=http://127.0.0.1:9/boese/\r\n", false, ohne},
        {"notes page without a pin, started", vorne + "download=hinweis.txt\r\nstart=update_hinweis.txt\r\n",
         "hinweis.txt", "anders", false, ohne},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ModulStatus::Abbrechen = false;
        gestartet.clear();
        prompter->gezeigt.clear();
        Schreiben("alt.txt", "alt");
        Schreiben("tool", kProgramm);
        QFile::setPermissions(P("tool"), QFile::permissions(P("tool")) | QFileDevice::ExeOwner);
        QFile::remove(P("hinweis.txt"));
        Schreiben("velmora.cfg", "tvdatenseiteqrtv=http://listen.invalid/\r\n");
        geoeffnet.clear();
        server.antworten.clear();
        server.antworten["/530/alt.txt"] = {200, "neu"};
        Signiert(QByteArray("/530/") + f.datei, f.gesendet, QString::fromUtf8(f.datei));
        const QByteArray vorher = Lesen(f.datei);
        Lauf(f.inf);
        EXPECT_EQ(ModulStatus::Abbrechen, !f.installiert);
        EXPECT_EQ(Inf::Gescheitert(), !f.installiert);
        EXPECT_EQ(Lesen(f.datei), f.installiert ? f.gesendet : vorher);
        EXPECT_EQ(Lesen("alt.txt"), f.installiert ? "neu" : "alt") << "a refusal rolls the exchange back";
        EXPECT_TRUE(UpdateDateien().isEmpty()) << UpdateDateien().join(',').toStdString();
        const bool gestartetErwartet = f.installiert && QByteArray(f.datei) == "tool";
        EXPECT_EQ(gestartet, gestartetErwartet ? QStringList{P("update_tool")} : QStringList{})
            << "a fetched program starts only as pinned";
        EXPECT_TRUE(geoeffnet.isEmpty()) << "a fetched file opens only as pinned";
        if (*f.meldung) {
            ASSERT_FALSE(prompter->gezeigt.empty());
            EXPECT_TRUE(prompter->gezeigt.back().text.contains(QString::fromUtf8(f.meldung)))
                << prompter->gezeigt.back().text.toStdString();
        }
    }
    // A pin that is no SHA-256 stops the file where it stands.
    ModulStatus::Abbrechen = false;
    ModulFehler::FehlerfensterVerstecken = true;
    server.anfragen.clear();
    Lauf("naechstedateisha256=abc123\r\ndownload=tool\r\n");
    EXPECT_TRUE(ModulStatus::Abbrechen);
    EXPECT_TRUE(Inf::Gescheitert());
    EXPECT_TRUE(ModulFehler::FehlerText().startsWith("Zeile 1 der Datei update.inf: \"abc123\" ist keine SHA-256"))
        << ModulFehler::FehlerText().toStdString();
    EXPECT_EQ(Anfragen("/530/tool"), 0);
    ModulFehler::FehlerLoeschen();
}


// Every file the maker ever signed stays valid: a program comes only with an update.inf
// dated on the build's day or later, so an older signed one with its own pins cannot take
// the folder back to an older program, neither at once nor through a file kept from its run.
TEST_F(UpdateInf, AProgramFromAnUpdateInfOlderThanTheBuildIsNotInstalled)
{
    ModulFehler::FehlerfensterVerstecken = true;
    Plattform::BuilddatumSetzen(Plattform::DateSerial(2026, 12, 21));
    const QByteArray aelter = kProgramm + "aus dem Vorjahr";
    const QString alt = "Sie ist ein Programm aus einer update.inf vom 20.12.2026, die älter ist als die installierte "
                        "Programmversion vom 21.12.2026.";
    const QString ohneDatum = "Sie ist ein Programm aus einer update.inf ohne gültiges Datum (datum=); ob diese älter ist "
                              "als die installierte Programmversion vom 21.12.2026, ist nicht zu erkennen.";
    struct Fall {
        const char* name;
        QByteArray vorne, hinten;  // the lines around the downloads
        const char* datei;
        QByteArray gesendet;
        bool starten;      // a "start=update_<file>" line follows
        QString grund;     // empty: installed
    } const faelle[] = {
        {"older", "datum=20.12.2026\r\n", {}, "tool", aelter, true, alt},
        {"no date", {}, {}, "tool", aelter, true, ohneDatum},
        {"no valid date", "datum=irgendwann\r\n", {}, "tool", aelter, true, ohneDatum},
        {"older, a data file over a program", "datum=20.12.2026\r\n", {}, "tool", "kein Programm\r\n", false, alt},
        {"the build's day", "datum=21.12.2026\r\n", {}, "tool", aelter, true, {}},
        {"later, dated below its downloads", {}, "datum=22.12.2026\r\n", "tool", aelter, true, {}},
        {"older, a notes page", "datum=20.12.2026\r\n", {}, "hinweis.txt", "Hinweis", false, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ModulStatus::Abbrechen = false;
        ModulFehler::FehlerLoeschen();
        gestartet.clear();
        prompter->gezeigt.clear();
        QFile::remove(P("freshkick.log"));
        Schreiben("alt.txt", "alt");
        Schreiben("tool", kProgramm);
        QFile::setPermissions(P("tool"), QFile::permissions(P("tool")) | QFileDevice::ExeOwner);
        QFile::remove(P("hinweis.txt"));
        server.antworten.clear();
        server.antworten["/530/alt.txt"] = {200, "neu"};
        Signiert(QByteArray("/530/") + f.datei, f.gesendet, QString::fromUtf8(f.datei));
        const QByteArray vorher = Lesen(f.datei);
        Lauf(f.vorne + Pin("neu") + "download=alt.txt\r\n" + Pin(f.gesendet) + "download=" + f.datei + "\r\n" +
             (f.starten ? "start=update_" + QByteArray(f.datei) + "\r\n" : QByteArray()) + f.hinten);
        const bool installiert = f.grund.isEmpty();
        EXPECT_EQ(Lesen(f.datei), installiert ? f.gesendet : vorher);
        EXPECT_EQ(Lesen("alt.txt"), installiert ? "neu" : "alt") << "a refusal rolls the exchange back";
        EXPECT_EQ(ModulStatus::Abbrechen, !installiert);
        EXPECT_EQ(Inf::Gescheitert(), !installiert);
        EXPECT_TRUE(UpdateDateien().isEmpty()) << UpdateDateien().join(',').toStdString();
        EXPECT_EQ(gestartet, installiert && f.starten ? QStringList{P("update_tool")} : QStringList{});
        if (installiert) {
            EXPECT_TRUE(Inf::Veraltet().isEmpty());
            continue;
        }
        const QString zeile = QString::fromUtf8(f.datei) + " nicht installiert: " + f.grund;
        EXPECT_EQ(Inf::Veraltet(), QStringList{zeile});
        EXPECT_TRUE(QString::fromUtf8(Lesen("freshkick.log")).contains("update.inf: " + zeile))
            << Lesen("freshkick.log").constData();
        ASSERT_FALSE(prompter->gezeigt.empty());
        EXPECT_TRUE(prompter->gezeigt.back().text.contains("wird nicht installiert. " + f.grund))
            << prompter->gezeigt.back().text.toStdString();
        if (f.starten) {
            EXPECT_TRUE(ModulFehler::FehlerText().contains("\"update_tool\" aus update.inf wird nicht gestartet: " +
                                                           f.grund))
                << ModulFehler::FehlerText().toStdString();
        }
    }

    // A program fetched for the older file and kept from its stopped run stays of that
    // file's day when a newer file's run comes to install it.
    ModulStatus::Abbrechen = false;
    Schreiben("update.inf", "datum=20.12.2026\r\n" + Pin(aelter) + "download=tool\r\nvorgangabbrechen=ja\r\n");
    Signiert("/530/tool", aelter, "tool");
    QString basis = server.Adresse("/530/");
    Inf::InfDateiInternetAuslesen(P("update.inf"), basis, true);
    ASSERT_TRUE(QFile::exists(P("update_tool")));
    ModulStatus::Abbrechen = false;
    Lauf("datum=22.12.2026\r\nmsgbox=neuer\r\n");
    EXPECT_EQ(Lesen("tool"), kProgramm);
    EXPECT_TRUE(ModulStatus::Abbrechen);
    EXPECT_EQ(Inf::Veraltet(), QStringList{"tool nicht installiert: " + alt});
    EXPECT_TRUE(UpdateDateien().isEmpty()) << UpdateDateien().join(',').toStdString();
    ModulFehler::FehlerLoeschen();
}

}
