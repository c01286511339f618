#include "guidora/classic/ModulTabellendaten.h"

#include "guidora/builders/Datenbankrahmen.h"
#include "guidora/classic/ModulSeitenrahmen4.h"
#include "platform/core/Datum.h"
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
    QStringList schluessel;
    for (const auto& s : sender)
        schluessel << ModulGrundbefehle::SQLText(s->Key);
    return QStringLiteral(" Select * from Sendungen") + QStringLiteral(" Where SenderKennung ") + QStringLiteral("in(")
           + schluessel.join(QLatin1Char(',')) + QStringLiteral(")") + QStringLiteral(" and Beginn>=")
           + ModulGrundbefehle::SQLDatumUhrzeit(von) + QStringLiteral(" and Beginn<=") + ModulGrundbefehle::SQLDatumUhrzeit(bis)
           + QStringLiteral(" Order by SenderKennung asc, Beginn asc;");
}

Tageseinteilung SendungenEinordnen(double anzeigeDatum)
{
    using GemeinsamesModul::colFavoritenSender;
    for (const auto& sender : colFavoritenSender) {
        sender->SendungTemp.Set(std::make_shared<cSendung>());
        for (int k = 1; k <= 7; ++k)
            sender->colPrimetime(k).Clear();
    }

    const Tageseinteilung t = Einteilen(anzeigeDatum, Einstellungen.DarstellungsStartzeit, Einstellungen.DarstellungsEndzeit);
    Datenbankrahmen db;
    Dao::Zeilenleser zeilen = db.Zeilen(Abfrage(colFavoritenSender, t.Von, t.Bis));
    // The columns the grid shows; what runs now also gets the few more the other pages
    // have always found in it.
    const SendungsZeilen gezeigt(zeilen, {QStringLiteral("Pos"), QStringLiteral("Beginn"), QStringLiteral("SenderKennung"),
                                          QStringLiteral("Titel"), QStringLiteral("Bewertung"), QStringLiteral("KzFilm"),
                                          QStringLiteral("Genre"), QStringLiteral("Bilddateiname"),
                                          QStringLiteral("KzBilddateiHeruntergeladen"), QStringLiteral("Dauer")});
    const SendungsZeilen laufend(zeilen, {QStringLiteral("Showview"), QStringLiteral("Originaltitel"), QStringLiteral("Bewertungen"),
                                          QStringLiteral("SendungID"), QStringLiteral("KzInFavoritenliste")});

    const double tag = Plattform::NurTag(anzeigeDatum);
    const long long abendVon = Sekunden(tag + Plattform::TimeSerial(20, 15, 0));
    const long long abendBis = Sekunden(tag + 1 + Plattform::TimeSerial(5, 0, 0));
    const long long jetzt = Sekunden(Plattform::Jetzt());

    QString letzterKey;
    std::shared_ptr<cSender> kanal;
    for (; !zeilen.Eof(); zeilen.MoveNext()) {
        auto s = std::make_shared<cSendung>();
        s->LeseVonZeile(gezeigt);

        if (!kanal || s->SenderKennung != letzterKey) {
            kanal = colFavoritenSender(s->SenderKennung);
            letzterKey = s->SenderKennung;
        }

        const long long beginn = Sekunden(s->Datum() + s->Uhrzeit());
        for (int k = 1; k <= 7; ++k)
            if (Sekunden(t.Abschnitt[k].Beginn) <= beginn && Sekunden(t.Abschnitt[k].Ende) >= beginn) {
                kanal->colPrimetime(k).Add(s);
                break;
            }

        if (beginn >= abendVon && beginn < abendBis) {
            const cSendung& tipp = *kanal->SendungTemp();
            // A later broadcast wins only with a strictly higher rating; a 5 counts as 3.
            const int bewertung = s->Bewertung == 5 ? 3 : s->Bewertung;
            if (tipp.Pos == 0 || bewertung > tipp.Bewertung)
                kanal->SendungTemp.Set(s);
        }

        if (beginn <= jetzt && beginn + std::llround(Plattform::Val(s->Dauer) * 60.0) > jetzt) {
            s->LeseVonZeile(laufend);
            kanal->SendungAktuell.Set(s);
        }
    }
    zeilen.Close();
    db.Schliessen();
    return t;
}

}  // namespace ModulTabellendaten
