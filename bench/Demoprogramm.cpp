#include "bench/Demoprogramm.h"
#include "bench/Demotexte.h"

#include "platform/core/Datum.h"
#include "platform/core/DeutschesFormat.h"

#include <array>
#include <map>

using namespace Demotexte;

namespace {

enum Format {
    Spielfilm, Serie, Soap, Nachrichten, Magazin, Doku, Reportage, Talk, Show, Quiz, Gericht,
    Sport, Sportmagazin, Kinder, Musik, Shopping, Spezial
};

// Weights per part of the day: night, early, morning, noon, afternoon, early evening, prime time, late.
using Gewichte = std::array<int, 8>;
struct Anteil {
    Format format;
    Gewichte g;
};

const std::vector<Anteil>& Schema(Senderart art)
{
    using A = Senderart;
    static const std::map<A, std::vector<Anteil>> schemata = {
        {A::Oeffentlich,
         {{Spielfilm, {3, 0, 1, 1, 4, 0, 35, 20}}, {Serie, {2, 3, 8, 6, 12, 18, 25, 8}},
          {Magazin, {2, 30, 15, 15, 10, 12, 5, 10}}, {Doku, {6, 4, 15, 10, 15, 8, 20, 15}},
          {Reportage, {2, 2, 8, 5, 6, 8, 10, 10}}, {Talk, {3, 0, 8, 4, 4, 2, 0, 20}},
          {Show, {1, 0, 2, 2, 3, 5, 15, 6}}, {Quiz, {0, 0, 2, 2, 8, 10, 3, 1}},
          {Sport, {0, 0, 2, 2, 4, 2, 4, 2}}, {Kinder, {0, 12, 4, 1, 2, 0, 0, 0}}}},
        {A::Privat,
         {{Spielfilm, {10, 0, 2, 2, 4, 2, 40, 30}}, {Serie, {15, 5, 25, 20, 25, 20, 30, 20}},
          {Soap, {0, 0, 8, 8, 10, 20, 0, 0}}, {Magazin, {4, 25, 8, 10, 6, 12, 5, 8}},
          {Gericht, {0, 0, 15, 18, 25, 0, 0, 0}}, {Show, {2, 0, 4, 4, 5, 8, 20, 10}},
          {Quiz, {10, 2, 4, 4, 5, 8, 5, 5}}, {Reportage, {3, 0, 8, 6, 8, 10, 10, 10}},
          {Talk, {0, 0, 10, 10, 10, 0, 0, 5}}, {Kinder, {0, 15, 5, 0, 0, 0, 0, 0}},
          {Shopping, {8, 5, 0, 0, 0, 0, 0, 0}}}},
        {A::Nachrichten,
         {{Reportage, {10, 10, 10, 10, 10, 10, 10, 10}}, {Doku, {15, 5, 10, 10, 10, 10, 15, 15}},
          {Magazin, {5, 15, 10, 10, 10, 10, 10, 10}}, {Talk, {2, 5, 8, 8, 8, 8, 8, 8}},
          {Sportmagazin, {2, 5, 5, 5, 5, 5, 5, 5}}}},
        {A::Sport, {{Sport, {20, 30, 40, 40, 50, 50, 50, 40}}, {Sportmagazin, {20, 30, 20, 20, 15, 15, 15, 20}}}},
        {A::Kinder,
         {{Kinder, {20, 100, 100, 100, 100, 80, 20, 5}}, {Serie, {10, 0, 0, 0, 5, 20, 40, 40}},
          {Spielfilm, {10, 0, 2, 2, 5, 10, 40, 20}}, {Doku, {5, 0, 0, 5, 5, 5, 10, 10}}}},
        {A::Musik, {{Musik, {100, 100, 100, 100, 100, 100, 100, 100}}}},
        {A::Shopping, {{Shopping, {100, 100, 100, 100, 100, 100, 100, 100}}}},
        {A::Film,
         {{Spielfilm, {80, 60, 70, 70, 70, 70, 90, 80}}, {Serie, {10, 10, 10, 10, 10, 10, 0, 10}},
          {Doku, {5, 5, 5, 5, 5, 5, 0, 5}}}},
        {A::Serie, {{Serie, {80, 80, 80, 80, 80, 80, 70, 80}}, {Spielfilm, {10, 5, 5, 5, 5, 5, 30, 20}}}},
        {A::Doku, {{Doku, {80, 80, 80, 80, 80, 80, 80, 80}}, {Reportage, {20, 20, 20, 20, 20, 20, 20, 20}}}},
        {A::Regional,
         {{Magazin, {10, 30, 30, 30, 30, 30, 30, 30}}, {Talk, {0, 10, 10, 10, 10, 10, 10, 10}},
          {Musik, {10, 10, 10, 10, 10, 10, 10, 10}}, {Shopping, {30, 5, 5, 5, 5, 0, 0, 5}},
          {Reportage, {5, 10, 10, 10, 10, 10, 10, 10}}}},
        {A::Ausland,
         {{Serie, {10, 10, 20, 20, 20, 20, 20, 10}}, {Spielfilm, {10, 5, 10, 10, 10, 10, 40, 30}},
          {Show, {5, 5, 10, 10, 10, 10, 20, 10}}, {Doku, {10, 10, 10, 10, 10, 10, 10, 10}},
          {Musik, {10, 10, 10, 10, 10, 10, 10, 10}}, {Magazin, {5, 20, 10, 10, 10, 10, 5, 5}}}},
        {A::Spezial, {{Spezial, {100, 100, 100, 100, 100, 100, 100, 100}}}},
    };
    return schemata.at(art);
}

// Minutes since 05:00 of a clock time.
constexpr int Ab5(int stunde, int minute) { return ((stunde * 60 + minute) - 300 + 1440) % 1440; }

int Tageszeit(int ab5)
{
    const int stunde = ((ab5 + 300) % 1440) / 60;
    if (stunde < 5) return 0;
    if (stunde < 9) return 1;
    if (stunde < 12) return 2;
    if (stunde < 14) return 3;
    if (stunde < 18) return 4;
    if (stunde < 20) return 5;
    if (stunde < 22) return 6;
    return 7;
}

struct Fest {
    int ab5;
    int dauer;
    QString titel;
};

std::vector<Fest> FesteSendungen(Senderart art)
{
    switch (art) {
    case Senderart::Oeffentlich:
        return {{Ab5(12, 0), 15, "Nachrichten"}, {Ab5(17, 0), 15, "Nachrichten"}, {Ab5(20, 0), 15, "Nachrichten"},
                {Ab5(22, 15), 30, "Nachrichten am Abend"}};
    case Senderart::Privat:
        return {{Ab5(18, 45), 20, "Nachrichten und Wetter"}, {Ab5(0, 0), 30, "Nachtjournal"}};
    case Senderart::Nachrichten: {
        std::vector<Fest> f;
        for (int h = 0; h < 24; ++h)
            f.push_back({h * 60, 15, h == 7 || h == 12 || h == 17 ? "Börse und Nachrichten" : "Nachrichten"});
        return f;
    }
    case Senderart::Ausland: return {{Ab5(20, 0), 30, "Nachrichten"}};
    case Senderart::Regional:
        return {{Ab5(18, 0), 30, "Nachrichten aus der Region"}, {Ab5(21, 0), 15, "Nachrichten aus der Region"}};
    default: return {};
    }
}

std::vector<int> Anker(Senderart art)
{
    std::vector<int> a;
    for (const Fest& f : FesteSendungen(art)) {
        a.push_back(f.ab5);
        a.push_back(f.ab5 + f.dauer);
    }
    if (art == Senderart::Oeffentlich || art == Senderart::Privat || art == Senderart::Film ||
        art == Senderart::Serie || art == Senderart::Doku || art == Senderart::Kinder)
        a.push_back(Ab5(20, 15));
    if (art == Senderart::Oeffentlich)
        a.push_back(Ab5(9, 0));
    a.push_back(1440);
    std::sort(a.begin(), a.end());
    a.erase(std::unique(a.begin(), a.end()), a.end());
    return a;
}

int AufFuenf(int minuten) { return (minuten + 4) / 5 * 5; }

bool Weiblich(const QString& rolle)
{
    return rolle.endsWith(u"in") || rolle == u"Witwe" || rolle == u"junge Mutter";
}

// The rating categories as the listings carry them: "name=points" items separated by ";".
QString Bewertungstext(Zufall& z, const QString& genre)
{
    auto wert = [&](int basis) { return std::clamp(basis + z.Zwischen(-1, 1), 0, 3); };
    const bool spannend = genre == u"Krimi" || genre == u"Thriller" || genre == u"Actionfilm" || genre == u"Horror";
    return QStringLiteral("Humor=%1;Anspruch=%2;Action=%3;Spannung=%4;Erotik=%5")
        .arg(wert(genre == u"Komödie" ? 3 : 1))
        .arg(wert(genre == u"Drama" ? 3 : 1))
        .arg(wert(genre == u"Actionfilm" || genre == u"Western" ? 3 : 1))
        .arg(wert(spannend ? 3 : 1))
        .arg(wert(0));
}

QString Schlagworte(Zufall& z, QStringList worte)
{
    // Now and then the server's own marker, and a quoted entry holding a comma.
    if (z.Chance(2))
        worte.prepend("AA");
    if (z.Chance(3))
        worte << QStringLiteral("\"Spaß, Spiel\"");
    return worte.join(QStringLiteral(", "));
}

struct Serienkopf {
    int id;
    const Seriengenre* genre;
    QString titel, land, jahr, regie, darsteller;
    int folge;
};

// Everything a channel keeps while its days are planned.
struct Kanal {
    const DemoSender& s;
    Zufall z;
    std::vector<Serienkopf> serien;
    std::vector<DemoSendung> wiederholbar;
    std::map<QString, int> zaehler;  // episode numbers of shows
    std::map<QString, int> gezeigt;  // films shown: InhaltID → count
    int laufendeNr = 0;
};

}

Demoplaner::Demoplaner(uint64_t saat) : m_Saat(saat)
{
    Zufall z(Zufall::Mischen(saat, 0xF1F1));
    const auto& genres = Filmgenres();
    std::vector<int> gewichte;
    for (const Filmgenre& g : genres)
        gewichte.push_back(g.gewicht);
    for (int i = 0; i < 600; ++i) {
        const Filmgenre& g = genres[size_t(z.Gewichtet(gewichte))];
        DemoSendung f;
        f.InhaltID = QStringLiteral("F%1").arg(i + 1, 5, 10, QLatin1Char('0'));
        f.Titel = Fuellen(z.Wahl(g.titel), z);
        QString land = g.genre == u"Heimatfilm" ? (z.Chance(70) ? "D" : "A")
                       : g.genre == u"Western"  ? (z.Chance(80) ? "USA" : "I")
                                                : z.Wahl(Laender());
        const bool englisch = land.startsWith(u"USA") || land == u"GB" || land == u"CDN" || land == u"AUS";
        if (englisch && !g.englisch.isEmpty())
            f.Originaltitel = z.Wahl(g.englisch);
        const int jahr = z.Zwischen(g.jahrMin, g.jahrMax);
        f.Herstellungsjahr = QString::number(jahr);
        f.Herstellungsland = land;
        static const int fsk[] = {0, 6, 12, 16, 18};
        std::vector<int> erlaubt;
        for (int k : fsk)
            if (k >= g.fskMin && k <= g.fskMax)
                erlaubt.push_back(k);
        f.FSK = erlaubt[size_t(z.Zahl(int(erlaubt.size())))];
        f.Dauer = AufFuenf(z.Zwischen(g.dauerMin, g.dauerMax));
        f.Regie = Person(z, englisch);
        f.Darsteller = Besetzung(z, z.Zwischen(3, 6), englisch);
        if (g.genre == u"Familienfilm") {
            f.Kurzbeschreibung = Fuellen(z.Wahl(g.handlung), z);
        } else {
            const QString rolle = z.Wahl(g.rollen);
            f.Kurzbeschreibung = rolle + u' ' + Person(z, englisch, Weiblich(rolle)) + u' ' + Fuellen(z.Wahl(g.handlung), z);
        }
        QString mehr = Fuellen(z.Wahl(g.mehr), z);
        QString nochMehr = Fuellen(z.Wahl(g.mehr), z);
        while (nochMehr == mehr && g.mehr.size() > 1)
            nochMehr = Fuellen(z.Wahl(g.mehr), z);
        const bool frau = Weiblich(f.Kurzbeschreibung.section(u' ', 0, 0));
        f.Kurzbeschreibung = Geschlecht(f.Kurzbeschreibung, frau);
        f.Kurzbeschreibung[0] = f.Kurzbeschreibung[0].toUpper();
        f.Beschreibung = f.Kurzbeschreibung + u' ' + Geschlecht(mehr + u' ' + nochMehr, frau) +
                         QStringLiteral(" Ein Film von %1.").arg(f.Regie);
        f.Kurzkritik = z.Wahl(g.kritik);
        f.Bewertung = 1 + z.Gewichtet({10, 25, 35, 20, 10});
        f.Bewertungen = Bewertungstext(z, g.genre);
        f.Kategorietext = QStringLiteral("Spielfilm");
        f.Genre = g.genre;
        f.Keywords = Schlagworte(z, g.keywords);
        f.KzFilm = true;
        f.KzSchwarzweis = jahr < 1962 && z.Chance(90);
        f.KzStereo = jahr >= 1965;
        if (jahr >= 1990) {
            const int ton = z.Gewichtet({40, 30, 20, 10});
            f.KzDolbyDigital = ton == 0;
            f.KzDolbySurround = ton == 1;
            f.KzDolby = ton == 2;
        }
        f.Kz16zu9 = jahr >= 1995 && z.Chance(70);
        if (z.Chance(60))
            f.Bilddateiname = f.InhaltID.toLower() + QStringLiteral(".jpg");
        m_Filme.push_back(f);
    }
}

namespace {

DemoSendung Grundsendung(const QString& titel, const QString& kategorie, const QString& genre, int dauer)
{
    DemoSendung s;
    s.Titel = titel;
    s.Kategorietext = kategorie;
    s.Genre = genre;
    s.Dauer = dauer;
    s.KzStereo = true;
    return s;
}

int Dauerwahl(Zufall& z, std::initializer_list<int> dauern, int luecke)
{
    std::vector<int> passend;
    for (int d : dauern)
        if (d <= luecke)
            passend.push_back(d);
    return passend.empty() ? luecke : passend[size_t(z.Zahl(int(passend.size())))];
}

// A show name that stays the same at the same hour every day.
const QString& Stabil(Kanal& k, const QStringList& namen, int ab5, int salz)
{
    const uint64_t h = Zufall::Mischen(uint64_t(k.s.DatenNr.toInt()), uint64_t(ab5 / 60), uint64_t(salz));
    return namen[int(h % uint64_t(namen.size()))];
}

int NaechsteFolge(Kanal& k, const QString& name)
{
    auto it = k.zaehler.find(name);
    if (it == k.zaehler.end())
        it = k.zaehler.emplace(name, k.z.Zwischen(1, 400)).first;
    return it->second++;
}

DemoSendung Seriensendung(Kanal& k, int ab5, int luecke, Format format)
{
    std::vector<const Serienkopf*> passend;
    for (const Serienkopf& s : k.serien)
        if ((format == Soap) == (s.genre->genre == u"Soap") && s.genre->dauer <= luecke)
            passend.push_back(&s);
    if (passend.empty())
        return {};
    const uint64_t h = Zufall::Mischen(uint64_t(k.s.DatenNr.toInt()), uint64_t(ab5 / 30), 77);
    const Serienkopf& s = *passend[size_t(h % passend.size())];
    const int nr = NaechsteFolge(k, s.titel);
    Zufall& z = k.z;
    DemoSendung e = Grundsendung(s.titel, QStringLiteral("Serie"), s.genre->genre, s.genre->dauer);
    e.InhaltID = QStringLiteral("E%1%2").arg(s.id, 3, 10, QLatin1Char('0')).arg(nr, 4, 10, QLatin1Char('0'));
    const QString folge = Folgentitel()[int(Zufall::Mischen(uint64_t(s.id), uint64_t(nr)) % uint64_t(Folgentitel().size()))];
    e.Kurzbeschreibung = folge + QStringLiteral(": ") + z.Wahl(s.genre->handlung);
    e.Beschreibung = e.Kurzbeschreibung + u' ' + z.Wahl(s.genre->handlung) + QStringLiteral(" (Folge %1)").arg(nr);
    e.Herstellungsjahr = s.jahr;
    e.Herstellungsland = s.land;
    e.Regie = s.regie;
    e.Darsteller = s.darsteller;
    e.FSK = s.genre->genre == u"Zeichentrickserie" || s.genre->genre == u"Familienserie" ? 0 : (z.Chance(50) ? 6 : 12);
    e.Bewertung = z.Zwischen(0, 3);
    e.Keywords = Schlagworte(z, s.genre->keywords);
    e.Kz16zu9 = s.jahr.toInt() >= 2000;
    if (z.Chance(15))
        e.Bilddateiname = e.InhaltID.toLower() + QStringLiteral(".jpg");
    return e;
}

DemoSendung Dokusendung(Kanal& k, int luecke)
{
    Zufall& z = k.z;
    const QString eintrag = z.Wahl(Dokutitel());
    const QString genre = eintrag.section(u'|', 0, 0);
    const QString titel = Fuellen(eintrag.section(u'|', 1), z);
    DemoSendung d = Grundsendung(titel, QStringLiteral("Dokumentation"), genre, Dauerwahl(z, {30, 45, 45, 60, 90}, luecke));
    d.InhaltID = QStringLiteral("D%1%2").arg(k.s.DatenNr).arg(++k.laufendeNr, 5, 10, QLatin1Char('0'));
    d.Kurzbeschreibung = z.Wahl(Dokusaetze());
    d.Beschreibung = d.Kurzbeschreibung + u' ' + z.Wahl(Dokusaetze()) + u' ' + z.Wahl(Dokusaetze());
    d.Herstellungsjahr = QString::number(z.Zwischen(2000, 2025));
    d.Herstellungsland = z.Wahl(QStringList{"D", "D", "GB", "USA", "F", "A"});
    d.Regie = Person(z);
    d.Keywords = Schlagworte(z, {"Dokumentation", genre});
    d.Kz16zu9 = z.Chance(60);
    if (z.Chance(25))
        d.Bilddateiname = d.InhaltID.toLower() + QStringLiteral(".jpg");
    return d;
}

QString Wochentagname(double tag) { return Plattform::FormatDatum(tag, QStringLiteral("dddd")); }

DemoSendung Erzeugen(Kanal& k, Format f, int ab5, int luecke, double tag, const std::vector<DemoSendung>& filme)
{
    Zufall& z = k.z;
    const int zeit = Tageszeit(ab5);
    const int uhr = (ab5 + 300) % 1440;
    switch (f) {
    case Spielfilm: {
        const bool nachts = uhr >= 22 * 60 || uhr < 6 * 60;
        const bool spaet = uhr >= 23 * 60 || uhr < 6 * 60;
        const bool kinder = k.s.Art == Senderart::Kinder;
        for (int versuch = 0; versuch < 12; ++versuch) {
            const DemoSendung& film = filme[size_t(z.Zahl(int(filme.size())))];
            if (film.Dauer > luecke || (film.FSK == 16 && !nachts) || (film.FSK == 18 && !spaet))
                continue;
            if (kinder && (film.FSK > 6 || (film.Genre != u"Familienfilm" && film.Genre != u"Komödie" &&
                                            film.Genre != u"Abenteuer")))
                continue;
            DemoSendung s = film;
            s.KzWiederholung = k.gezeigt[film.InhaltID]++ > 0;
            return s;
        }
        return {};
    }
    case Serie:
    case Soap: return Seriensendung(k, ab5, luecke, f);
    case Nachrichten: {
        DemoSendung s = Grundsendung(QStringLiteral("Nachrichten"), "Nachrichten", "Nachrichten", Dauerwahl(z, {10, 15, 30}, luecke));
        s.Kurzbeschreibung = QStringLiteral("Aktuelle Nachrichten aus Deutschland und der Welt.");
        s.KzLive = true;
        return s;
    }
    case Magazin: {
        static const QStringList frueh = {"Morgenmagazin", "Guten Morgen", "Frühstücksfernsehen"};
        static const QStringList tags = {"Blickpunkt Gesundheit", "Auto & Verkehr", "Markt im Fokus",
                                         "Unterwegs in Deutschland", "Ratgeber Haus und Garten", "Kultur am Abend",
                                         "Land und Leute", "Wissen kompakt", "Tiere suchen ein Zuhause",
                                         "Einfach lecker", "Mittagsmagazin", "Verbraucher aktuell"};
        const QString titel = Stabil(k, zeit == 1 ? frueh : tags, ab5, 11);
        DemoSendung s = Grundsendung(titel, "Magazin", titel == u"Einfach lecker" ? "Kochen" : "Magazin",
                                     Dauerwahl(z, zeit == 1 ? std::initializer_list<int>{60, 90, 120} : std::initializer_list<int>{30, 45, 60}, luecke));
        s.Kurzbeschreibung = QStringLiteral("Themen: %1, %2, %3.").arg(Fuellen("{Thema}", z), Fuellen("{Thema}", z), Fuellen("{Thema}", z));
        s.Beschreibung = QStringLiteral("Moderation: %1. ").arg(Person(z)) + s.Kurzbeschreibung;
        s.InhaltID = QStringLiteral("M%1%2").arg(k.s.DatenNr).arg(++k.laufendeNr, 5, 10, QLatin1Char('0'));
        s.KzLive = zeit == 1;
        return s;
    }
    case Doku: return Dokusendung(k, luecke);
    case Reportage: {
        static const QStringList titel = {"Die Reportage: {Thema}", "Hautnah: Leben in {Ort}", "Einsatz für die Retter",
                                          "24 Stunden {Stadt}", "Die Trucker", "Mein neues Leben in {Land}",
                                          "Die Baustelle", "Der Zoo von {Ort}"};
        DemoSendung s = Grundsendung(Fuellen(z.Wahl(titel), z), "Reportage", "Reportage", Dauerwahl(z, {30, 45, 60}, luecke));
        s.Kurzbeschreibung = QStringLiteral("Das Kamerateam begleitet %1 durch den Alltag.").arg(Person(z));
        s.Beschreibung = s.Kurzbeschreibung + u' ' + z.Wahl(Dokusaetze());
        s.InhaltID = QStringLiteral("R%1%2").arg(k.s.DatenNr).arg(++k.laufendeNr, 5, 10, QLatin1Char('0'));
        if (z.Chance(15))
            s.Bilddateiname = s.InhaltID.toLower() + QStringLiteral(".jpg");
        return s;
    }
    case Talk: {
        static const QStringList abends = {"Talk am Abend", "Gespräch am Kamin", "Menschen im Gespräch", "Nachtgespräch"};
        static const QStringList tags = {"{VornameW} – Die Talkshow", "Nachmittagstalk", "Zur Sache!"};
        const QString titel = Fuellen(Stabil(k, zeit >= 6 ? abends : tags, ab5, 13), z);
        DemoSendung s = Grundsendung(titel, "Talk", "Talkshow", Dauerwahl(z, {60, 75, 90}, luecke));
        s.Kurzbeschreibung = QStringLiteral("Zu Gast: %1 (%2) und %3 (%4).")
                                 .arg(Person(z), Fuellen("{Beruf}", z), Person(z), Fuellen("{Beruf}", z));
        s.InhaltID = QStringLiteral("T%1%2").arg(k.s.DatenNr).arg(++k.laufendeNr, 5, 10, QLatin1Char('0'));
        s.KzLive = z.Chance(20);
        return s;
    }
    case Show: {
        static const QStringList titel = {"Die große Samstagabend-Show", "Volksmusik-Festival", "Das große Tanzfest",
                                          "Comedy-Nacht", "Lachen mit {VornameM}", "Die Spielshow",
                                          "Die Hitparade der Herzen"};
        DemoSendung s = Grundsendung(Fuellen(z.Wahl(titel), z), "Show", "Unterhaltung",
                                     Dauerwahl(z, zeit == 6 ? std::initializer_list<int>{90, 105, 120} : std::initializer_list<int>{45, 60}, luecke));
        s.Kurzbeschreibung = QStringLiteral("Mit %1 und vielen Gästen. Live aus %2.").arg(Person(z), Fuellen("{Stadt}", z));
        s.InhaltID = QStringLiteral("U%1%2").arg(k.s.DatenNr).arg(++k.laufendeNr, 5, 10, QLatin1Char('0'));
        s.KzLive = z.Chance(40);
        if (z.Chance(20))
            s.Bilddateiname = s.InhaltID.toLower() + QStringLiteral(".jpg");
        return s;
    }
    case Quiz: {
        const bool anruf = zeit == 0 || (k.s.Art == Senderart::Privat && zeit == 7);
        DemoSendung s = Grundsendung(anruf ? QStringLiteral("Quiz-Nacht") : Stabil(k, {"Quizrunde", "Rätselstunde", "Wer hat recht?"}, ab5, 17),
                                     "Show", "Quiz", Dauerwahl(z, anruf ? std::initializer_list<int>{60, 120} : std::initializer_list<int>{30, 45, 60}, luecke));
        s.Kurzbeschreibung = anruf ? QStringLiteral("Rufen Sie an und gewinnen Sie!")
                                   : QStringLiteral("Drei Kandidaten spielen um den Wochensieg.");
        s.KzTelefon = anruf;
        s.KzLive = anruf;
        return s;
    }
    case Gericht: {
        const QString titel = Fuellen(Stabil(k, {"Richterin {Nachname}", "Das Familiengericht", "Streit vor Gericht"}, ab5, 19), z);
        DemoSendung s = Grundsendung(titel, "Show", "Gerichtsshow", Dauerwahl(z, {30, 60}, luecke));
        s.Kurzbeschreibung = QStringLiteral("Verhandelt wird der Fall %1: %2.")
                                 .arg(Person(z), z.Wahl(QStringList{"Betrug beim Autokauf", "Streit ums Erbe",
                                                                    "Ärger mit dem Vermieter", "Der verschwundene Hund"}));
        s.Keywords = QStringLiteral("Gerichtsshow");
        s.InhaltID = QStringLiteral("G%1%2").arg(k.s.DatenNr).arg(++k.laufendeNr, 5, 10, QLatin1Char('0'));
        return s;
    }
    case Sport: {
        QString sport = z.Wahl(Sportarten());
        if (k.s.Kennung == u"Sailing Channel")
            sport = QStringLiteral("Segeln");
        else if (k.s.Kennung == u"Motors TV")
            sport = QStringLiteral("Motorsport");
        QString titel, kurz;
        if (sport == u"Fußball" || sport == u"Handball" || sport == u"Eishockey" || sport == u"Basketball" ||
            sport == u"Volleyball") {
            titel = sport + QStringLiteral(": 1. Liga");
            kurz = QStringLiteral("%1 – %2, %3. Spieltag.").arg(Fuellen("{Verein}", z), Fuellen("{Verein}", z)).arg(z.Zwischen(1, 34));
        } else {
            titel = QStringLiteral("%1: %2 in %3").arg(sport, z.Wahl(QStringList{"Weltcup", "Turnier", "Meisterschaft", "Grand Prix"}),
                                                   Fuellen("{Ort}", z));
            kurz = z.Wahl(QStringList{"Die Entscheidung.", "Die Vorrunde.", "Das Finale.", "Zusammenfassung des Tages."});
        }
        DemoSendung s = Grundsendung(titel, "Sport", sport, Dauerwahl(z, {60, 90, 120, 150}, luecke));
        s.KzLive = z.Chance(60);
        s.Kurzbeschreibung = kurz + (s.KzLive ? QStringLiteral(" Live.") : QString());
        s.Beschreibung = s.Kurzbeschreibung + QStringLiteral(" Kommentar: %1.").arg(Person(z));
        s.Keywords = QStringLiteral("Sport, ") + sport;
        s.Kz16zu9 = true;
        return s;
    }
    case Sportmagazin: {
        DemoSendung s = Grundsendung(Stabil(k, {"Sport aktuell", "Das Sportmagazin", "Sport am Abend", "Torjäger"}, ab5, 23),
                                     "Sport", "Sportmagazin", Dauerwahl(z, {30, 60}, luecke));
        s.Kurzbeschreibung = QStringLiteral("Berichte, Ergebnisse und Interviews.");
        return s;
    }
    case Kinder: {
        if (z.Chance(10)) {
            DemoSendung s = Grundsendung(QStringLiteral("Kinder-Nachrichten"), "Kinder", "Nachrichten", Dauerwahl(z, {10}, luecke));
            s.Kurzbeschreibung = QStringLiteral("Nachrichten für Kinder erklärt.");
            return s;
        }
        const QString titel = Stabil(k, Zeichentrick(), ab5 + z.Zahl(2) * 30, 29);
        const int nr = NaechsteFolge(k, titel);
        DemoSendung s = Grundsendung(titel, "Kinder", "Zeichentrick", Dauerwahl(z, {10, 15, 25}, luecke));
        s.Kurzbeschreibung = z.Wahl(Kinderhandlung());
        s.Beschreibung = s.Kurzbeschreibung + QStringLiteral(" (Folge %1)").arg(nr);
        s.InhaltID = QStringLiteral("K%1%2").arg(qHash(titel) % 1000, 3, 10, QLatin1Char('0')).arg(nr, 4, 10, QLatin1Char('0'));
        s.Keywords = QStringLiteral("Kinder, Zeichentrick");
        return s;
    }
    case Musik: {
        if (k.s.Kennung == u"Classica") {
            DemoSendung s = Grundsendung(QStringLiteral("Konzert: ") + Fuellen("{Komponist}", z), "Musik", "Klassik",
                                         Dauerwahl(z, {60, 90, 120}, luecke));
            s.Kurzbeschreibung = QStringLiteral("Es spielt das Rundfunk-Sinfonieorchester unter der Leitung von %1.").arg(Person(z));
            return s;
        }
        static const QStringList pop = {"Hits am Morgen", "Top 20 der Woche", "Clipmix", "Rock am Abend", "Dance Floor",
                                        "Videoclips nonstop", "Classics", "Love Songs"};
        static const QStringList schlager = {"Schlagerparade", "Oldies", "Volksmusik nonstop", "Schlager am Nachmittag"};
        const bool volks = k.s.Kennung == u"Goldstar TV" || k.s.Kennung == u"Gute Laune TV";
        DemoSendung s = Grundsendung(Stabil(k, volks ? schlager : pop, ab5, 31), "Musik", volks ? "Schlager" : "Pop",
                                     Dauerwahl(z, {30, 60, 120}, luecke));
        s.Kurzbeschreibung = QStringLiteral("Die besten Videoclips, präsentiert von %1.").arg(Person(z));
        return s;
    }
    case Shopping: {
        static const QStringList titel = {"Schmuckstunde", "Küche & Haushalt", "Mode-Highlights", "Technik live",
                                          "Beauty-Stunde", "Gartenzeit", "Heimwerker-Tipps", "Uhren-Special"};
        DemoSendung s = Grundsendung(Stabil(k, titel, ab5, 37), "Shopping", "Verkaufssendung", Dauerwahl(z, {60, 120}, luecke));
        s.Kurzbeschreibung = QStringLiteral("Ausgewählte Angebote, live präsentiert. Bestellen Sie telefonisch.");
        s.KzTelefon = true;
        s.KzLive = true;
        return s;
    }
    case Spezial: {
        struct Art {
            const char16_t* kennung;
            QStringList titel;
            const char* genre;
        };
        static const std::vector<Art> arten = {
            {u"Wetter Fernsehen", {"Das Wetter – {Landschaft}", "Wetter aktuell", "Das Reisewetter"}, "Wetter"},
            {u"Bibel-TV", {"Gottesdienst aus {Ort}", "Bibelstunde", "Andacht", "Lobpreis"}, "Religion"},
            {u"K-TV", {"Heilige Messe aus {Ort}", "Rosenkranz", "Glaubensgespräch"}, "Religion"},
            {u"Bahn TV", {"Bahn-Magazin", "Führerstandsmitfahrt: {Ort} – {Ort}", "Bahnhöfe in Deutschland"}, "Verkehr"},
            {u"Wein TV", {"Weinreise: {Landschaft}", "Winzer im Porträt", "Weinprobe"}, "Genuss"},
            {u"tv.gusto", {"Kochen mit {VornameW}", "Backstube", "Küchen der Welt: {Land}"}, "Kochen"},
            {u"tv.gusto premium", {"Kochen mit {VornameM}", "Sterneküche", "Grillzeit"}, "Kochen"},
            {u"Games TV", {"Games-Magazin", "Spiele im Test", "Zock-Abend"}, "Computerspiele"},
            {u"GIGA TV", {"Games-Magazin", "Netzgeflüster", "Spiele im Test"}, "Computerspiele"},
            {u"Fashion TV", {"Fashion Week {Stadt}", "Models", "Designer im Porträt"}, "Mode"},
            {u"Playboy TV", {"Erotik-Magazin", "Nachtclub"}, "Erotik"},
            {u"TW1", {"Wetterpanorama", "Urlaubsziel {Ort}", "Bergwelten"}, "Tourismus"},
        };
        const Art* art = nullptr;
        for (const Art& a : arten)
            if (k.s.Kennung == QString::fromUtf16(a.kennung))
                art = &a;
        if (!art)
            return Erzeugen(k, Magazin, ab5, luecke, tag, filme);
        DemoSendung s = Grundsendung(Fuellen(Stabil(k, art->titel, ab5, 41), z), "Magazin", art->genre,
                                     Dauerwahl(z, {15, 30, 60}, luecke));
        s.Kurzbeschreibung = QStringLiteral("Sendung vom %1.").arg(Wochentagname(tag));
        if (art->genre == QLatin1String("Erotik"))
            s.FSK = 18;
        return s;
    }
    }
    return {};
}

// A short piece that fills a gap of 5 or 10 minutes before a fixed time.
DemoSendung Lueckenfueller(Kanal& k, int luecke)
{
    switch (k.s.Art) {
    case Senderart::Musik: return Grundsendung(QStringLiteral("Clips"), "Musik", "Pop", luecke);
    case Senderart::Shopping: return Grundsendung(QStringLiteral("Angebot der Stunde"), "Shopping", "Verkaufssendung", luecke);
    case Senderart::Kinder: return Grundsendung(QStringLiteral("Gute-Nacht-Geschichte"), "Kinder", "Geschichte", luecke);
    default:
        return k.z.Chance(50) ? Grundsendung(QStringLiteral("Wetter"), "Nachrichten", "Wetter", luecke)
                              : Grundsendung(QStringLiteral("Programmhinweise"), "Information", "Information", luecke);
    }
}

std::vector<Serienkopf> Serienauswahl(Zufall& z, const DemoSender& s)
{
    std::vector<Serienkopf> serien;
    const auto& genres = Seriengenres();
    auto genre = [&](const char* name) {
        return &*std::find_if(genres.begin(), genres.end(), [&](const Seriengenre& g) { return g.genre == QLatin1String(name); });
    };
    const int anzahl = s.Art == Senderart::Serie ? 10 : 6;
    for (int i = 0; i < anzahl; ++i) {
        const Seriengenre* g = &genres[size_t(z.Zahl(int(genres.size())))];
        if (s.Art == Senderart::Kinder && g->genre != u"Zeichentrickserie" && g->genre != u"Familienserie")
            g = genre("Zeichentrickserie");
        if (s.Art != Senderart::Kinder && g->genre == u"Zeichentrickserie")
            g = genre("Familienserie");
        if (i == 0 && s.Art == Senderart::Privat)
            g = genre("Soap");  // every private channel has a soap
        Serienkopf k;
        k.genre = g;
        k.id = int(Zufall::Mischen(uint64_t(s.DatenNr.toInt()), uint64_t(i)) % 900) + 100;
        k.titel = Fuellen(z.Wahl(g->titel), z);
        k.land = g->ausland ? z.Wahl(QStringList{"USA", "USA", "GB", "CDN"}) : z.Wahl(QStringList{"D", "D", "A", "CH"});
        k.jahr = QString::number(z.Zwischen(1995, 2025));
        const bool englisch = g->ausland;
        k.regie = Person(z, englisch);
        k.darsteller = Besetzung(z, z.Zwischen(3, 5), englisch);
        k.folge = z.Zwischen(1, 200);
        serien.push_back(k);
    }
    return serien;
}

}

std::vector<DemoSendung> Demoplaner::Planen(const DemoSender& sender, double ersterTag, int tage) const
{
    Kanal k{sender, Zufall(Zufall::Mischen(m_Saat, uint64_t(sender.DatenNr.toInt()))), {}, {}, {}, {}, 0};
    k.serien = Serienauswahl(k.z, sender);
    const std::vector<Fest> feste = FesteSendungen(sender.Art);
    const std::vector<int> anker = Anker(sender.Art);
    const auto& schema = Schema(sender.Art);
    const bool oeffentlich = sender.Art == Senderart::Oeffentlich;

    std::vector<DemoSendung> plan;
    for (int tag = 0; tag < tage; ++tag) {
        const double tag0 = ersterTag + tag;
        const double ab = tag0 + 5.0 / 24.0;
        int t = 0;
        bool tippVergeben = false;
        while (t < 1440) {
            const int naechster = *std::upper_bound(anker.begin(), anker.end(), t);
            const int luecke = naechster - t;
            const int zeit = Tageszeit(t);
            DemoSendung s;
            const auto fest = std::find_if(feste.begin(), feste.end(), [&](const Fest& f) { return f.ab5 == t; });
            if (fest != feste.end()) {
                s = Grundsendung(fest->titel, "Nachrichten", "Nachrichten", fest->dauer);
                s.Kurzbeschreibung = fest->titel.startsWith(u"Börse")
                                         ? QStringLiteral("Die Lage an den Märkten und die Nachrichten des Tages.")
                                         : QStringLiteral("Aktuelle Nachrichten aus Deutschland und der Welt. Anschließend: Das Wetter.");
                s.KzLive = true;
            } else if (luecke < 15) {
                s = Lueckenfueller(k, luecke);
            } else {
                // At night (and on public channels in the morning) earlier broadcasts come again.
                if ((zeit == 0 || (oeffentlich && zeit == 2)) && !k.wiederholbar.empty() && k.z.Chance(60)) {
                    for (int versuch = 0; versuch < 8 && s.Dauer == 0; ++versuch) {
                        const DemoSendung& alt = k.wiederholbar[size_t(k.z.Zahl(int(k.wiederholbar.size())))];
                        if (alt.Dauer <= luecke && alt.Beginn < ab - 0.5) {
                            s = alt;
                            s.KzWiederholung = true;
                        }
                    }
                }
                std::vector<int> gewichte;
                for (const Anteil& a : schema)
                    gewichte.push_back(a.g[size_t(zeit)]);
                for (int versuch = 0; versuch < 8 && s.Dauer == 0; ++versuch) {
                    const Format f = schema[size_t(k.z.Gewichtet(gewichte))].format;
                    DemoSendung neu = Erzeugen(k, f, t, luecke, tag0, m_Filme);
                    if (neu.Dauer > 0 && neu.Dauer <= luecke)
                        s = neu;
                }
                if (s.Dauer == 0) {
                    const Format ersatz = sender.Art == Senderart::Musik      ? Musik
                                          : sender.Art == Senderart::Shopping ? Shopping
                                          : sender.Art == Senderart::Sport    ? Sportmagazin
                                          : sender.Art == Senderart::Kinder   ? Kinder
                                                                              : Doku;
                    s = Erzeugen(k, ersatz, t, luecke, tag0, m_Filme);
                    s.Dauer = luecke;
                }
            }
            if (s.Dauer > luecke || s.Dauer <= 0)
                s.Dauer = luecke;

            s.SenderKennung = sender.Kennung;
            s.Beginn = tag0 + Plattform::TimeSerial(0, t + 300, 0);
            s.Ende = tag0 + Plattform::TimeSerial(0, t + 300 + s.Dauer, 0);
            s.SendungID = sender.DatenNr + Plattform::FormatDatum(s.Beginn, QStringLiteral("yyyymmddhhnn"));
            if (s.InhaltID.isEmpty())
                s.InhaltID = QStringLiteral("N") + s.SendungID;
            s.KzUncoded = !sender.Bezahlsender;
            if (oeffentlich) {
                s.VPS = Plattform::FormatDatum(s.Beginn, QStringLiteral("hh:nn"));
                s.KzUntertitel = (s.KzFilm || s.Kategorietext == u"Serie") && k.z.Chance(25);
                s.KzAudiodescription = s.KzFilm && k.z.Chance(15);
            }
            s.KzZweikanalton = s.KzFilm && (sender.Kennung == u"Arte" || sender.Art == Senderart::Ausland) && k.z.Chance(40);
            if (sender.Art != Senderart::Shopping && sender.Art != Senderart::Musik && k.z.Chance(70)) {
                s.Showview = QString::number(100000 + k.z.Zahl(899999999));
                if (!s.VPS.isEmpty())
                    s.ShowviewVPS = s.Showview;
            }
            if (sender.HD) {
                s.Kurzbeschreibung = QStringLiteral("HDTV: ") + s.Kurzbeschreibung;
                s.Kz16zu9 = true;
            }
            if (s.Beschreibung.isEmpty() && !s.Kurzbeschreibung.isEmpty())
                s.Beschreibung = s.Kurzbeschreibung;
            s.KzBilddateiHeruntergeladen = !s.Bilddateiname.isEmpty();
            if (!tippVergeben && s.KzFilm && t == Ab5(20, 15)) {
                tippVergeben = true;
                if (k.z.Chance(30))
                    s.Bewertung = 6;
            }
            if (!s.KzWiederholung && (s.KzFilm || s.Kategorietext == u"Dokumentation" || s.Kategorietext == u"Serie" ||
                                      s.Kategorietext == u"Talk" || s.Kategorietext == u"Reportage"))
                k.wiederholbar.push_back(s);
            plan.push_back(s);
            t += s.Dauer;
        }
    }
    return plan;
}
