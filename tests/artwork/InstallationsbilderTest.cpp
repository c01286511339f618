// Every picture the pages and main windows of both looks name is one the build installs,
// at its listed size, and a program folder holding the installed pictures gets no
// stand-in drawn.
#include "Bilderliste.h"
#include "guidora/builders/Seitenhilfen.h"
#include "guidora/classic/Klassikhilfen.h"

#include "guidora/classic/FormOberfläche4.h"
#include "guidora/core/Hauptfenster.h"
#include "guidora/core/ModulSpezialButtons.h"
#include "guidora/mainwindow/FormOberfläche5.h"
#include "platform/core/Datum.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulAktuell.h"
#include "guidora/core/cSuchbegriff.h"
#include "shared/ModulGrundbefehle.h"

#include <QDirIterator>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <functional>

namespace {

// The names that are not installed, or not at their listed size, one per line.
QStringList Maengel(const QSet<QString>& namen)
{
    const auto liste = Bilderliste();
    QStringList maengel;
    for (const QString& name : namen) {
        const auto it = liste.find(name);
        const QSize groesse = QImageReader(Installiert + name).size();
        if (it == liste.end() || !groesse.isValid())
            maengel << name + QStringLiteral(" fehlt");
        else if (groesse != it->second)
            maengel << QStringLiteral("%1 ist %2x%3 statt %4x%5")
                           .arg(name)
                           .arg(groesse.width())
                           .arg(groesse.height())
                           .arg(it->second.width())
                           .arg(it->second.height());
    }
    maengel.sort();
    return maengel;
}

// A program folder with the installed pictures, as an installation has it.
void BilderEinrichten(const QString& ordner)
{
    QDir(ordner).mkpath(QStringLiteral("gifs"));
    for (const QString& datei : QDir(Installiert).entryList(QDir::Files))
        QFile::copy(Installiert + datei, ordner + QStringLiteral("/gifs/") + datei);
}

// The files in the folder's "gifs" that the build did not install: stand-ins drawn there.
QStringList Dazugekommen(const QString& ordner, const QStringList& erlaubt)
{
    QStringList neu;
    for (const QString& datei : QDir(ordner + QStringLiteral("/gifs")).entryList(QDir::Files))
        if (!QFile::exists(Installiert + datei) && !erlaubt.contains(datei))
            neu << datei;
    return neu;
}

// Names a list of faults, so that a failure says what is missing.
void KeineMaengel(const QStringList& maengel, const char* was)
{
    EXPECT_TRUE(maengel.isEmpty()) << was << ":\n  " << maengel.join(QStringLiteral("\n  ")).toStdString();
}

QStringList ErsatzbilderIn(const QString& ordner)
{
    return QDir(ordner + QStringLiteral("/Temp/ersatzbilder")).entryList(QDir::Files);
}

// The pictures of the program's "gifs" folder that the written pages refer to.
void SeitenbilderSammeln(const QString& ordner, QSet<QString>& namen)
{
    static const QRegularExpression bezug(QStringLiteral("(?:src|background)\\s*=\\s*['\"]?([^'\" >]+)|url\\(([^)]+)\\)"),
                                          QRegularExpression::CaseInsensitiveOption);
    QDirIterator it(ordner, {QStringLiteral("*.html"), QStringLiteral("*.htm")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = Plattform::AusCp1252(f.readAll());
        for (auto m = bezug.globalMatch(text); m.hasNext();) {
            const auto treffer = m.next();
            QString pfad = treffer.captured(1).isEmpty() ? treffer.captured(2) : treffer.captured(1);
            pfad.replace(QLatin1Char('\\'), QLatin1Char('/'));
            const qsizetype i = pfad.lastIndexOf(QLatin1String("gifs/"), -1, Qt::CaseInsensitive);
            if (i >= 0 && (i == 0 || pfad.at(i - 1) == QLatin1Char('/')))
                namen.insert(pfad.mid(i + 5));
        }
    }
}

// The eighteen picture sets, one special button each.
void AlleSpezialButtons()
{
    ModulMain::colSpezialButtons.Clear();
    for (const char* satz : {"addon", "archiv", "camcorder", "downloadsuche", "downloadzeichen", "drucken", "einstellung", "erinnerung",
                             "jetzt", "leer", "liste", "mobil", "punkt", "suchen", "tabelle", "tipps", "tv", "video"}) {
        cSpezialButton b;
        b.Programmfunktion = QStringLiteral("tagestipps");
        b.ProgrammfunktionParameter = QString::fromLatin1(satz);
        b.Tooltiptext = QString::fromLatin1(satz);
        b.Grafik = QString::fromLatin1(satz);
        ModulMain::colSpezialButtons.Add(b, b.Schluessel());
    }
}

// Listings that bring every symbol onto the pages: now is Sunday 2 March 2014, 20:30.
class Installationsbilder : public Seitentestbasis {
protected:
    void SetUp() override
    {
        ProgrammstandLeeren();
        KlassikProgrammstandLeeren();
        ModulMain::ProgrammPath = daten.Ordner() + QLatin1Char('/');
        ModulMain::TempPath = ModulMain::ProgrammPath + QStringLiteral("Temp/");
        BilderEinrichten(daten.Ordner());
        Einstellungssatz& e = Einstellungen;
        e.DatumstrennlinieAnzeigen = true;
        e.SendungsOptionenInKurzForm = false;
        e.SkriptDateiname = QStringLiteral("aufnahme.vbs");
        for (bool* b : {&e.ShowSOMehrfachOptionen, &e.ShowSOTabellarischeUebersicht, &e.ShowSOWiederholung, &e.ShowSOErinnern,
                        &e.ShowSOOutlook, &e.ShowSOFavoritenliste, &e.ShowSOEmpfehlung, &e.ShowSOArchivieren, &e.ShowSOAufzeichnen,
                        &e.ShowSOSendungoptionen, &e.DauererinnerungenAlleZeigen})
            *b = true;
        for (auto [key, fav, nr] : {std::tuple{"ard", true, 1}, std::tuple{"zdf", true, 2}, std::tuple{"arte", false, 3}}) {
            Testdaten::Sender s;
            s.key = QString::fromLatin1(key);
            s.favorit = fav;
            s.sortNr = nr;
            s.bezeichnung = QString::fromLatin1(key).toUpper() + QStringLiteral(" Fernsehen");
            // Channel logos come with the listings, as a download brings them.
            s.zeichen = Variant(QStringLiteral("velmora_sender32x32_%1.gif").arg(s.key));
            logos << s.zeichen.ToString() << QStringLiteral("velmora_sender32x32_%1_gr.gif").arg(s.key);
            daten.SenderAnlegen(s);
        }
        for (const QString& logo : logos)
            QFile::copy(Installiert + QStringLiteral("velmora_sender32x32_unbekannt.gif"), daten.Ordner() + QStringLiteral("/gifs/") + logo);
        GemeinsamesModul::FillAlleSenderUndFavoritenSender();

        const Testdaten::Spalten alles = {
            {"KzFilm", Variant(true)},          {"KzHDTV", Variant(true)},          {"Kz16zu9", Variant(true)},
            {"KzDolby", Variant(true)},         {"KzDolbyDigital", Variant(true)},  {"KzDolbySurround", Variant(true)},
            {"KzLive", Variant(true)},          {"KzStereo", Variant(true)},        {"KzSchwarzweis", Variant(true)},
            {"KzTelefon", Variant(true)},       {"KzUncoded", Variant(true)},       {"KzUntertitel", Variant(true)},
            {"KzZweikanalton", Variant(true)},  {"KzAudiodescription", Variant(true)}, {"Aktualisierung", Variant(int32_t(2))},
            {"Bewertung", Variant(int32_t(4))}, {"Kurzkritik", Variant(QStringLiteral("Spannend"))},
            {"Bewertungen", Variant(QStringLiteral("Action=3;Humor=0;Spannung=2;Anspruch=1"))},
            {"Genre", Variant(QStringLiteral("Krimi"))}, {"Keywords", Variant(QStringLiteral("Krimi"))}};
        tatort = Sendung("ard", 20, 15, 90, "Tatort", alles);
        daten.DetailsAnlegen(tatort, QStringLiteral("Ein Fall, der sich lange hinzieht und dessen Beschreibung deshalb gekürzt wird. ")
                                         .repeated(8),
                             QStringLiteral("Axel Prahl (Thiel)"));
        const int32_t spaeter = Sendung("ard", 22, 0, 60, "Tatort", {{"KzFilm", Variant(true)}, {"Bewertung", Variant(int32_t(5))}});
        const int32_t parallel = Sendung("zdf", 21, 0, 60, "Krimi", {{"Bewertung", Variant(int32_t(1))}});
        const int32_t vorbei = Sendung("zdf", 18, 0, 60, "Vorbei", {{"Bewertung", Variant(int32_t(2))}});
        Sendung("ard", 20, 15, 90, "Tatort", {{"Bewertung", Variant(int32_t(3))}}, 1);
        Sendung("arte", 10, 0, 30, "Archiviert", {{"KzImArchiv", Variant(true)}, {"Bewertung", Variant(int32_t(3))}}, -1);
        daten.MarkierungFuer(tatort, QStringLiteral("Wiederkehrend=1"), true, true);
        daten.MarkierungFuer(parallel, QStringLiteral("Wiederkehrend=0"), false, true);
        daten.MarkierungFuer(spaeter);
        daten.MarkierungFuer(vorbei, QStringLiteral("Wiederkehrend=1"));
        cSuchbegriff begriff;
        begriff.Suchtext = QStringLiteral("Tatort");
        begriff.Suchfelder = QStringLiteral("Titel");
        begriff.Anzeigen = true;
        ModulMain::colSuchbegriffe.Add(begriff);
        GemeinsamesModul::AktuelleSendungenSetzen(Plattform::NurZeit(daten.Jetzt()), daten.Heute(), 1);
    }
    void TearDown() override
    {
        ProgrammstandLeeren();
        KlassikProgrammstandLeeren();
        ModulMain::colSpezialButtons.Clear();
        ModulMain::colSpezialButtonGrafiken.Clear();
        ModulMain::ProgrammPath.clear();
    }

    int32_t Sendung(const char* sender, int h, int m, int dauer, const char* titel, Testdaten::Spalten mehr = {}, int tage = 0)
    {
        const double b = daten.Um(h, m, tage);
        return daten.SendungAnlegen(QString::fromLatin1(sender), b, b + dauer / 1440.0, QString::fromUtf8(titel), mehr);
    }

    int32_t tatort = 0;
    QStringList logos;
};

// The pages both looks build, each followed by a look at the pictures it names.
template <class Bauer>
void GemeinsameSeiten(Bauer& bauer, double heute, int32_t pos, const std::function<void(const std::function<void()>&)>& bauen)
{
    bauen([&] { bauer.ShowAktuell(1, heute); });
    bauen([&] { bauer.ShowTabelle(heute); });
    bauen([&] { bauer.ShowSendungsDetails(pos, false); });
    for (int16_t modus : {1, 2, 3})
        bauen([&] { bauer.ShowPrimetime(heute + Plattform::TimeSerial(20, 15, 0), modus); });
    bauen([&] { bauer.ShowFavoriten(); });
    bauen([&] { bauer.ShowSuche(QStringLiteral("Tatort")); });
    bauen([&] { bauer.ShowArchiv(); });
    bauen([&] { bauer.ShowTagestipps(heute); });
    bauen([&] { bauer.ShowBereich(Plattform::TimeSerial(18, 0, 0), Plattform::TimeSerial(23, 0, 0), heute); });
    bauen([&] { bauer.ShowDownloadsuche(); });
    TextListe kategorie;
    kategorie.Add(QStringLiteral("Krimi"));
    bauen([&] { bauer.ShowFilter(kategorie); });
    bauen([&] { bauer.ShowFinder(QStringLiteral("Finder"), QString(), QStringLiteral("Select * from Sendungen Where Titel='Tatort'")); });
}

TEST_F(Installationsbilder, JedeSeiteBeiderOberflaechenFindetIhreBilder)
{
    QSet<QString> namen;
    const QString ordner = daten.Ordner();
    const auto bauen = [&](const std::function<void()>& seite) {
        seite();
        SeitenbilderSammeln(ordner, namen);
    };
    const double heute = daten.Heute();
    {
        TestRahmen rahmen;
        cSeitenbauer5 bauer{rahmen};
        bauen([&] { bauer.ShowUebersicht(heute, true); });
        bauen([&] { bauer.ShowVorschauseite(tatort); });
        GemeinsameSeiten(bauer, heute, tatort, bauen);
        EXPECT_EQ(rahmen.fehlertexte, QStringList());
    }
    const qsizetype modern = namen.size();
    {
        Klassikrahmen rahmen;
        cSeitenbauer4 bauer{rahmen};
        GemeinsameSeiten(bauer, heute, tatort, bauen);
        EXPECT_EQ(rahmen.fehlertexte, QStringList());
    }
    // The fixture reaches the pages' symbols of both looks.
    EXPECT_GT(modern, 30);
    EXPECT_GT(namen.size(), modern);
    for (const char* name : {"velmora5_symbol-hdtv.gif", "velmora_symbol-hdtv.gif", "velmora_fav_aufzeichnen2.gif",
                             "velmora_symbol-recyclegrau.gif", "velmora_symbol-bewpunkte3.gif", "velmora4_so-archiv.gif"})
        EXPECT_TRUE(namen.contains(QLatin1String(name))) << name;
    for (const QString& logo : logos)
        namen.remove(logo);
    KeineMaengel(Maengel(namen), "nicht installiert oder nicht in der Größe der Liste");
    KeineMaengel(Dazugekommen(ordner, logos), "als Ersatzbild gezeichnet");
}

TEST_F(Installationsbilder, HauptfensterBeiderOberflaechenZeichnenKeinErsatzbild)
{
    ModulMain::GewähltesDatum = daten.Heute();
    ModulMain::ErsterTagDerTagesleiste = ModulGrundbefehle::GetWochenanfang(daten.Heute());
    ModulMain::DatenbestandVon = daten.Heute() - 1;
    ModulMain::DatenbestandBis = daten.Heute() + 6;
    AlleSpezialButtons();
    const auto fensterBauen = [](const QString& ordner) {
        ModulMain::ProgrammPath = ordner + QLatin1Char('/');
        ModulMain::TempPath = ModulMain::ProgrammPath + QStringLiteral("Temp/");
        {
            ModulSpezialButtons::SpezialButtonGrafikenSetzen5();
            auto fenster = FormOberfläche5Erzeugen();
            fenster->PanelStripAktualisieren();
            fenster->TagesLeisteAktualisieren();
            fenster->OberflächeOrdnen();
        }
        Einstellungen.GUIName = QStringLiteral("quintaro4");
        ModulSpezialButtons::SpezialButtonGrafikenSetzen4();
        auto f = std::make_unique<FormOberfläche4>();
        FormOberfläche4* fenster = f.get();
        FormOberflächeSetzen(std::move(f));
        fenster->FavoritenLeisteAktualisieren();
        fenster->PrimeTimeLeisteAktualisieren();
        fenster->TagesLeisteAktualisieren();
        fenster->SpezialButtonsDarstellen();
        fenster->OberflächeOrdnen();
        FormOberflächeSetzen(nullptr);
        Einstellungen.GUIName = QStringLiteral("quintaro5");
    };
    // Without pictures every name the windows load gets its stand-in, which names it.
    QTemporaryDir leer;
    ASSERT_TRUE(leer.isValid());
    fensterBauen(leer.path());
    QSet<QString> namen;
    for (const QString& ersatz : ErsatzbilderIn(leer.path()))
        namen.insert(ersatz.chopped(4));
    for (const char* name : {"velmora5_topbanner.jpg", "velmora5_spezial-video4.gif", "velmora4_topbanner.gif"})
        EXPECT_TRUE(namen.contains(QLatin1String(name))) << name;
    KeineMaengel(Maengel(namen), "nicht installiert oder nicht in der Größe der Liste");

    fensterBauen(daten.Ordner());
    KeineMaengel(ErsatzbilderIn(daten.Ordner()), "als Ersatzbild gezeichnet");
    KeineMaengel(Dazugekommen(daten.Ordner(), logos), "als Ersatzbild gezeichnet");
}

// Pictures named outright in the programs' sources, dialogs included; channel logos other
// than the unknown channel's come with the listings.
TEST(Quelltextbilder, JedesBildImQuelltextIstInstalliert)
{
    static const QRegularExpression name(QStringLiteral("(velmora[0-9]?_[A-Za-z0-9_.-]+\\.(?:gif|jpg|bmp)|nudgebell-[a-z0-9]+\\.png)"));
    QSet<QString> namen;
    for (const char* teil : {"guidora", "shared", "controls", "nudgebell", "recwright", "listfetch", "baseforge", "selfrenew", "tools"}) {
        QDirIterator it(QStringLiteral(QUINTARO_SOURCE_DIR "/") + QLatin1String(teil), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(f.readAll());
            for (auto m = name.globalMatch(text); m.hasNext();) {
                const QString n = m.next().captured(1);
                if (!n.startsWith(QLatin1String("velmora_sender32x32_")) || n == QLatin1String("velmora_sender32x32_unbekannt.gif"))
                    namen.insert(n);
            }
        }
    }
    EXPECT_GT(namen.size(), 100);
    KeineMaengel(Maengel(namen), "nicht installiert oder nicht in der Größe der Liste");
}

}
