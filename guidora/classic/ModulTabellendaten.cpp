#include "guidora/classic/ModulTabellendaten.h"

#include "guidora/builders/Datenbankrahmen.h"
#include "guidora/builders/ModulSeitenrahmen.h"
#include "guidora/builders/Seitenbytes.h"
#include "guidora/classic/ModulSeitenrahmen4.h"
#include "platform/core/Datum.h"
#include "platform/core/DeutschesFormat.h"
#include "platform/core/Uhr.h"
#include "platform/core/Variant.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulSender.h"
#include "shared/ModulGrundbefehle.h"

#include <QStringList>
#include <cmath>

namespace ModulTabellendaten {

namespace {

// The fixed sections by their first hour, with the end of each.
struct Abschnittsart {
    int stunde;
    int endeStunde;
};
constexpr std::array<Abschnittsart, 7> Arten{{{5, 9}, {10, 13}, {14, 17}, {18, 19}, {20, 21}, {22, 23}, {0, 4}}};

// Date values compared to the second, so that a sum of day and time equals the same
// moment read from the database.
long long Sekunden(double datum) { return std::llround(datum * 86400.0); }

}  // namespace

int Tagesspanne(double startzeit, double endzeit) { return ModulSeitenrahmen4::Anzeigestunden(startzeit, endzeit); }

Tageseinteilung Einteilen(double anzeigeDatum, double startzeit, double endzeit)
{
    const double tag = Plattform::NurTag(anzeigeDatum);
    const double start = Plattform::NurZeit(startzeit);
    const double ende = Plattform::NurZeit(endzeit);
    const double sekunde = Plattform::TimeSerial(0, 0, 1);
    Tageseinteilung t;
    t.Spanne = Tagesspanne(start, ende);

    int zeile = 1, stundenVersatz = 0, tagVersatz = 0;
    const int ersteStunde = Plattform::Stunde(start);
    while (zeile <= 7) {
        const int stunde = (ersteStunde + stundenVersatz) % 24;
        for (const Abschnittsart& a : Arten) {
            if (a.stunde != stunde)
                continue;
            if (stunde == 0 && stundenVersatz >= 1 && Sekunden(start) > 0)
                ++tagVersatz;
            const double basis = tag + tagVersatz;
            t.Abschnitt[zeile].Beginn = basis + Plattform::TimeSerial(a.stunde, 0, 0);
            t.Abschnitt[zeile].Ende = basis + Plattform::TimeSerial(a.endeStunde, 59, 59);
            ++zeile;
            break;
        }
        ++stundenVersatz;
    }

    // Only a window longer than a day stretches the first section back to its start; a
    // shorter one starts with the first whole section.
    if (t.Spanne > 24) {
        t.Abschnitt[1].Beginn = Plattform::NurTag(t.Abschnitt[1].Beginn) + start;
        const double danach = t.Abschnitt[7].Ende + sekunde;
        if (Sekunden(Plattform::NurZeit(danach)) < Sekunden(ende))
            t.Abschnitt[7].Ende = Plattform::NurTag(danach) + ende - sekunde;
    }

    t.Von = tag + start;
    t.Bis = t.Von + t.Spanne / 24.0 - sekunde;
    return t;
}

QString Abfrage(const SenderListe& sender, double von, double bis)
{
    return QStringLiteral(" Select * from Sendungen") + QStringLiteral(" Where SenderKennung ") + QStringLiteral("in(")
           + GemeinsamesModul::Kennungsliste(sender) + QStringLiteral(")") + QStringLiteral(" and Beginn>=")
           + ModulGrundbefehle::SQLDatumUhrzeit(von) + QStringLiteral(" and Beginn<=") + ModulGrundbefehle::SQLDatumUhrzeit(bis)
           + QStringLiteral(" Order by SenderKennung asc, Beginn asc;");
}

Tagesraster SendungenEinordnen(double anzeigeDatum)
{
    using GemeinsamesModul::colFavoritenSender;
    const int n = colFavoritenSender.Count();
    Rasterzeilen::Abendwahl abendwahl;

    Tagesraster r;
    r.Einteilung = Einteilen(anzeigeDatum, Einstellungen.DarstellungsStartzeit, Einstellungen.DarstellungsEndzeit);
    const Tageseinteilung& t = r.Einteilung;
    std::array<long long, 8> abschnittVon{}, abschnittBis{};
    for (int k = 1; k <= 7; ++k) {
        abschnittVon[std::size_t(k)] = Sekunden(t.Abschnitt[k].Beginn);
        abschnittBis[std::size_t(k)] = Sekunden(t.Abschnitt[k].Ende);
    }
    Datenbankrahmen db;
    Dao::Zeilenleser zeilen = db.Zeilen(Abfrage(colFavoritenSender, t.Von, t.Bis));
    // The columns the grid shows; what runs now also gets the few more the other pages
    // have always found in it.
    const QStringList gezeigtSpalten = {QStringLiteral("Pos"), QStringLiteral("Beginn"), QStringLiteral("SenderKennung"),
                                        QStringLiteral("Titel"), QStringLiteral("Bewertung"), QStringLiteral("KzFilm"),
                                        QStringLiteral("Genre"), QStringLiteral("Bilddateiname"),
                                        QStringLiteral("KzBilddateiHeruntergeladen"), QStringLiteral("Dauer")};
    const SendungsZeilen gezeigt(zeilen, gezeigtSpalten);
    const QStringList weitere = {QStringLiteral("Showview"), QStringLiteral("Originaltitel"), QStringLiteral("Bewertungen"),
                                 QStringLiteral("SendungID"), QStringLiteral("KzInFavoritenliste")};
    const SendungsZeilen laufend(zeilen, weitere);
    const SendungsZeilen beide(zeilen, gezeigtSpalten + weitere);
    const int fDauer = zeilen.Feldnummer(QStringLiteral("Dauer"));
    Rasterzeilen::Rasterleser leser(zeilen, gezeigt);

    const double tag = Plattform::NurTag(anzeigeDatum);
    const long long abendVon = Sekunden(tag + Plattform::TimeSerial(20, 15, 0));
    const long long abendBis = Sekunden(tag + 1 + Plattform::TimeSerial(5, 0, 0));
    const long long jetzt = Sekunden(Plattform::Jetzt());

    // The rows' place (channel and section) in the order read; filed by place after.
    static qsizetype texteZuletzt = 0;
    r.Texte.reserve(texteZuletzt + texteZuletzt / 8);
    Seitenbytes texte(r.Texte);
    std::vector<int> platz;
    r.Anfang.assign(std::size_t(n + 1) * 8 + 1, 0);
    // Whether a channel's evening highlight has been read as running now as well.
    std::vector<bool> tippLaufend(std::size_t(n + 1), false);
    // The rating of each channel's highlight so far.
    std::vector<int16_t> tippBewertung(std::size_t(n + 1), 0);
    cSender* kanal = nullptr;
    int c = 0;
    for (; !zeilen.Eof(); zeilen.MoveNext()) {
        Rasterzeilen::Rasterzeile z{};
        const double wert = leser.Lesen(z);
        // As the record's Datum() + Uhrzeit().
        const Rasterzeilen::Zeitpunkt zeitpunkt = Rasterzeilen::Zerlegen(wert);
        const double uhrzeit = double(zeitpunkt.sek) / 86400;
        const long long beginn = Sekunden(double(zeitpunkt.tag) + uhrzeit);

        if (leser.KanalGewechselt()) {
            c = leser.Kanal();
            kanal = colFavoritenSender(c).get();
        }

        for (int k = 1; k <= 7; ++k)
            if (abschnittVon[std::size_t(k)] <= beginn && abschnittBis[std::size_t(k)] >= beginn) {
                z.nummer = int32_t(texte.Stelle());
                texte.Zahl(z.Pos);
                z.zeit = int32_t(texte.Stelle());
                Rasterzeilen::StundeMinuteAnhaengen(texte, zeitpunkt.sek);
                z.titel = int32_t(texte.Stelle());
                leser.TitelAnhaengen(texte);
                z.kritik = z.ende = int32_t(texte.Stelle());
                r.Zeilen.push_back(z);
                const int stelle = c * 8 + k;
                platz.push_back(stelle);
                ++r.Anfang[std::size_t(stelle) + 1];
                break;
            }

        std::shared_ptr<cSendung> s;
        if (beginn >= abendVon && beginn < abendBis) {
            // A later broadcast wins only with a strictly higher rating; a 5 counts as 3.
            const int bewertung = z.Bewertung == 5 ? 3 : z.Bewertung;
            if (abendwahl.Pos(c) == 0 || bewertung > tippBewertung[std::size_t(c)]) {
                // The same columns read into a record nobody else holds, which never got
                // those of a running one, give the same record as a new one.
                if (!tippLaufend[std::size_t(c)] && abendwahl.ImPlatz(c, gezeigt))
                    s = kanal->SendungTemp();
                else {
                    s = std::make_shared<cSendung>();
                    s->LeseVonZeile(gezeigt);
                    abendwahl.Setzen(c, s);
                }
                tippBewertung[std::size_t(c)] = s->Bewertung;
                tippLaufend[std::size_t(c)] = false;
            }
        }

        if (beginn <= jetzt && beginn + std::llround(Rasterzeilen::Minuten(zeilen, fDauer, Plattform::Val) * 60.0) > jetzt) {
            if (s) {
                tippLaufend[std::size_t(c)] = true;
                s->LeseVonZeile(laufend);
            } else {
                // The record of the last build takes the row where nothing else holds it.
                s = SendungVonZeile(beide, kanal->SendungAktuell.Inhalt());
            }
            kanal->SendungAktuell.Set(s);
        }
    }
    abendwahl.Fertig();
    texte.Fertig();
    texteZuletzt = r.Texte.size();
    zeilen.Close();
    db.Schliessen();

    for (std::size_t i = 1; i < r.Anfang.size(); ++i)
        r.Anfang[i] += r.Anfang[i - 1];
    r.Folge.resize(platz.size());
    std::vector<int> naechste(r.Anfang.begin(), r.Anfang.end() - 1);
    for (std::size_t i = 0; i < platz.size(); ++i)
        r.Folge[std::size_t(naechste[std::size_t(platz[i])]++)] = int(i);
    return r;
}

}  // namespace ModulTabellendaten
