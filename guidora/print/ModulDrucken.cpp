#include "guidora/print/ModulDrucken.h"
#include "guidora/print/Druckziel.h"

#include "guidora/core/ModulMain.h"
#include "guidora/core/ModulNachschlagen.h"
#include "guidora/core/ModulTextfunktionen.h"
#include "platform/core/Datum.h"
#include "platform/core/DeutschesFormat.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Uhr.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulMarkierungspflege.h"
#include "shared/GemeinsamesModulSender.h"
#include "shared/ModulDatenbankzugriff.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/ModulTextZeile2CollectionArray.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QListWidget>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <algorithm>

namespace ModulDrucken {

TextListe colDruckSender;
QList<double> colDruckTage;

namespace {

using ModulTextfunktionen::TextUmbrechen;
Druckerquelle g_druckerquelle;

constexpr int32_t Schwarz = 0;
constexpr int32_t Weiss = RGBWert(255, 255, 255);
constexpr int32_t Bandblau = RGBWert(46, 159, 251);
constexpr int32_t Grau = RGBWert(235, 235, 235);

QString Uhrzeit(double wert) { return Plattform::FormatDatum(wert, QStringLiteral("hh\\:nn")); }
QString TagesText(double tag) { return Plattform::FormatDatum(tag, QStringLiteral("dddd dd\\.mm\\.yyyy")); }
float NichtNegativ(double wert) { return wert < 0 ? 0.0f : float(wert); }

int32_t SpaltenProSeite()
{
    const int32_t s = Einstellungen.DruckSpaltenProSeite;
    if (s < 1)
        throw Laufzeitfehler(Fehlernummer::UngueltigerAufruf,
                             QStringLiteral("Pro Seite muss mindestens ein Sender (eine Spalte) gedruckt werden."),
                             QStringLiteral("Drucken"));
    return s;
}

QString Bildpfad(const QString& datei) { return ModulMain::ProgrammPath + QStringLiteral("gifs/") + datei; }


// The broadcasts of a channel in a time span, in the given order.
template <typename Je>
void SendungenLesen(Dao::Database& db, const QString& key, double von, double bis, const QString& ordnung, Je je)
{
    using namespace ModulGrundbefehle;
    const QString sql = QStringLiteral(" Select * from Sendungen") + QStringLiteral(" Where SenderKennung=") +
                        SQLText(key) + QStringLiteral(" and Beginn>=") + SQLDatumUhrzeit(von) +
                        QStringLiteral(" and Beginn<=") + SQLDatumUhrzeit(bis) + ordnung;
    Dao::Recordset rs = ModulDatenbankzugriff::RecordsetOeffnen(db, sql, Dao::dbOpenSnapshot, Dao::dbForwardOnly);
    while (!rs.Eof()) {
        if (!je(rs))
            break;
        rs.MoveNext();
    }
    ModulDatenbankzugriff::DBObjektSchliessen(rs);
}

// Width over height of a picture file; 0 when it cannot be read.
double Proportion(const QString& datei)
{
    QImageReader leser(datei);
    leser.setDecideFormatFromContent(true);
    const QSize groesse = leser.size();
    if (!groesse.isValid() || groesse.height() <= 0)
        return 0;
    return double(groesse.width()) / groesse.height();
}

// Closes the database however the page build ends.
struct DatenbankSchliessen {
    Dao::Database& db;
    ~DatenbankSchliessen()
    {
        try {
            ModulDatenbankzugriff::DBObjektSchliessen(db);
        } catch (...) {
        }
    }
};

}

void DruckSenderFestlegen(bool AlleSender, const QString& SenderListe)
{
    colDruckSender.Clear();
    if (AlleSender) {
        for (const auto& sender : GemeinsamesModul::colFavoritenSender)
            colDruckSender.Add(sender->Key);
        return;
    }
    const TextListe teile =
        ModulTextZeile2CollectionArray::TextZeile2Collection(SenderListe, QStringLiteral(","), {}, true, true, false);
    for (const QString& teil : teile)
        if (!ModulTextZeile2CollectionArray::LeerzeichenTrimmen(teil).isEmpty())
            colDruckSender.Add(teil);
}

void DruckTageFestlegen(bool Heute, bool Alle, const QListWidget* ListZeitraum)
{
    colDruckTage.clear();
    const double heute = Plattform::NurTag(Plattform::Jetzt());
    if (Heute)
        colDruckTage.append(heute);
    if (Alle) {
        Dao::Database db = ModulDatenbankzugriff::DatenbankOeffnen(Einstellungen.DBDatei);
        Dao::Recordset rs = ModulDatenbankzugriff::RecordsetOeffnen(
            db, QStringLiteral("Select Max(Beginn) as MaxBeginn from Sendungen;"));
        Variant max;
        if (!rs.Eof())
            max = rs.Fields(QStringLiteral("MaxBeginn")).Value();
        ModulDatenbankzugriff::DBObjektSchliessen(rs);
        ModulDatenbankzugriff::DBObjektSchliessen(db);
        if (!max.IstNull() && !max.IstEmpty()) {
            const double letzter = Plattform::NurTag(max.ToDouble());
            const qint64 tage = Plattform::DatumDifferenz(QStringLiteral("d"), heute, letzter);
            for (qint64 i = 0; i <= tage; ++i)
                colDruckTage.append(heute + double(i));
        }
    }
    if (!Heute && !Alle && ListZeitraum) {
        for (int i = 0; i < ListZeitraum->count(); ++i)
            if (ListZeitraum->item(i)->isSelected())
                colDruckTage.append(ModulGrundbefehle::TextZuDatum(ListZeitraum->item(i)->text().left(10)));
    }
}

int32_t DruckSeitenAnzahl()
{
    const int32_t n = colDruckSender.Count();
    const int32_t s = SpaltenProSeite();
    const int32_t gruppen = n / s + (n % s >= 1 ? 1 : 0);
    return gruppen * int32_t(colDruckTage.size());
}

Seitenbelegung SeiteBelegen(int32_t Seite)
{
    const int32_t n = colDruckSender.Count();
    const int32_t s = SpaltenProSeite();
    const int32_t gruppen = n / s + (n % s >= 1 ? 1 : 0);
    if (gruppen < 1 || Seite < 1 || Seite > gruppen * colDruckTage.size())
        throw Laufzeitfehler(Fehlernummer::IndexAusserhalb, {}, QStringLiteral("Drucken"));
    Seitenbelegung b;
    b.TagNr = (Seite - 1) / gruppen + 1;
    b.Tag = colDruckTage.at(b.TagNr - 1);
    const int32_t g = (Seite - 1) % gruppen + 1;
    for (int32_t i = (g - 1) * s + 1; i <= std::min(g * s, n); ++i)
        b.Sender.append(colDruckSender.Item(i));
    return b;
}

QList<Zeitabschnitt> ZeitabschnitteBilden(double Tag, double Startzeit)
{
    struct Eintrag {
        int stunde, bisStunde;
    };
    static const Eintrag tabelle[] = {{5, 9}, {10, 13}, {14, 17}, {18, 19}, {20, 21}, {22, 23}, {0, 4}};
    const int startStunde = Plattform::Stunde(Startzeit);
    const bool nachMitternacht = Startzeit > 0;
    int versatz = 0;
    QList<Zeitabschnitt> abschnitte;
    for (int h = 0; h < 24; ++h) {
        const int stunde = (startStunde + h) % 24;
        for (const Eintrag& e : tabelle) {
            if (e.stunde != stunde)
                continue;
            if (stunde == 0 && h >= 1 && nachMitternacht)
                versatz = 1;
            Zeitabschnitt a;
            a.Beginn = Tag + versatz + Plattform::TimeSerial(e.stunde, 0, 0);
            a.Ende = Tag + versatz + Plattform::TimeSerial(e.bisStunde, 59, 59);
            abschnitte.append(a);
        }
    }
    return abschnitte;
}

namespace {

// One broadcast of a section as the page lists it.
struct Eintrag {
    bool fett = false;
    QString zeit;
    QStringList symbole;   // the pictures drawn, at most two
    TextListe zeilen;      // the title's lines
    float hoehe = 0;
};

// The part of a section on one sheet: for every channel the entries [von, bis).
struct Abschnittsteil {
    int s = 0;   // 1-based
    float oben = 0, unten = 0;
    std::vector<std::pair<int, int>> spalten;
};

// Beyond this a page's entries are cut, so that absurd font sizes cannot fill the memory
// with sheets; the last sheet then says so below its table, in a size of its own.
constexpr int HoechstensBlaetter = 20;
constexpr int HinweisGroesse = 8;
constexpr float Toleranz = 1e-3f;

QString Schnitthinweis()
{
    return QStringLiteral("Die Seite geht hier weiter, wird aber nach %1 Blättern abgeschnitten: Die übrigen "
                          "Sendungen sind nicht gedruckt. Mit einer kleineren Schriftgröße passen mehr auf ein Blatt.")
        .arg(HoechstensBlaetter);
}

}

Druckblaetter DruckblaetterAufbauen(int32_t Seite, Druckziel& ziel)
{
    const Einstellungssatz& e = Einstellungen;
    const auto breite = [&ziel](const QString& t) { return ziel.TextWidth(t); };

    // 1. Every selected key must name a channel.
    for (const QString& key : colDruckSender)
        if (ModulNachschlagen::SenderIndexErmitteln(key) == 0)
            throw Laufzeitfehler(1,
                                 QStringLiteral("Der Sender \"") + key +
                                     QStringLiteral("\" ist nicht (mehr) in den Daten vorhanden."),
                                 QStringLiteral("Drucken"));

    // 2. and 3.
    const Seitenbelegung belegung = SeiteBelegen(Seite);
    const double D = belegung.Tag;
    const int n = int(belegung.Sender.size());
    const QList<Zeitabschnitt> abschnitte = ZeitabschnitteBilden(D, e.DarstellungsStartzeit);
    QList<std::shared_ptr<cSender>> sender;
    for (const QString& key : belegung.Sender)
        sender.append(GemeinsamesModul::colAlleSender.Item(ModulNachschlagen::SenderIndexErmitteln(key)));

    // 4. Measures on the target.
    ziel.SetFontName(QStringLiteral("Arial"));
    ziel.SetFontName(QStringLiteral("Verdana"));
    ziel.SetFontSize(14);
    ziel.SetFontBold(true);
    const float stundenBreite = float(ziel.TextWidth(QStringLiteral(" 00 ")));
    ziel.SetFontSize(e.DruckSchriftgröße);
    ziel.SetFontBold(false);
    const int32_t spalten = SpaltenProSeite();
    const float spaltenbreite =
        NichtNegativ(ziel.ScaleWidth() - e.DruckRandLinks - e.DruckRandRechts - stundenBreite) / float(spalten);
    const float zeitBreite = float(ziel.TextWidth(QStringLiteral("23:59 ")));
    const float zeile = float(ziel.TextHeight(QStringLiteral("Wg")));
    const float kopfHoehe = zeile + 2;
    const float xL = e.DruckRandLinks + stundenBreite;
    const float tagOben = e.DruckRandOben + 12;
    const float kopfOben = tagOben + kopfHoehe;
    const float tippOben = kopfOben + kopfHoehe;
    const float fuss = float(ziel.ScaleHeight()) - e.DruckRandUnten;
    const int32_t schattierung = e.DruckColorSchattierung ? Grau : Weiss;
    const auto X1 = [&](int k) { return xL + spaltenbreite * float(k - 1); };
    const auto X2 = [&](int k) { return xL + spaltenbreite * float(k); };

    Dao::Database db = ModulDatenbankzugriff::DatenbankOeffnen(e.DBDatei);
    DatenbankSchliessen schliessen{db};

    // 5. Evening highlights: the best rated, the earliest among equals.
    for (const auto& s : sender) {
        bool gefunden = false;
        SendungenLesen(db, s->Key, D + Plattform::TimeSerial(20, 15, 0), D + 1 + Plattform::TimeSerial(5, 0, 0),
                       QStringLiteral(" Order by Bewertung desc, Beginn asc;"), [&](Dao::Recordset& rs) {
                           s->SendungTemp->LeseVonDatensatz1(rs);
                           gefunden = true;
                           return false;
                       });
        if (!gefunden)
            s->SendungTemp->Pos = 0;
    }

    // 6. and 7. on every sheet: the fonts, the header band and the channel heads.
    PrintBefehlListe kopf;
    kopf.push_back(BefehlFontName(QStringLiteral("Arial")));
    kopf.push_back(BefehlFontName(QStringLiteral("Verdana")));
    kopf.push_back(BefehlFontSize(e.DruckSchriftgröße));
    if (e.DruckLogo) {
        float w = spaltenbreite * float(n);
        if (w < 101)
            w = spaltenbreite * float(spalten);
        const float oben = e.DruckRandOben;
        kopf.push_back(BefehlLinie(xL, oben, xL + w, oben + 10, Bandblau, true, true, -1));
        kopf.push_back(BefehlBild(Bildpfad(QStringLiteral("velmora4_printlogo.jpg")), xL, oben, xL + 48.2f,
                                  oben + 10, Bandblau, 0));
        static const char* const wochentage[] = {"so", "mo", "di", "mi", "do", "fr", "sa"};
        const QString symbol = QStringLiteral("velmora4_symbol-%1.gif")
                                   .arg(QLatin1String(wochentage[Plattform::Wochentag(D) - 1]));
        kopf.push_back(BefehlBild(Bildpfad(symbol), xL + w - 15.3f, oben, xL + w, oben + 10, Bandblau, 0));
        kopf.push_back(BefehlLinie(xL, oben, xL + w, oben + 10, Schwarz, true, false, 0));
        const QString t = TagesText(D);
        ziel.SetFontSize(9);
        ziel.SetFontBold(true);
        const float x = std::max(xL + (w - float(ziel.TextWidth(t))) / 2, xL + 48.2f + 1);
        const float y = oben + (10 - float(ziel.TextHeight(t))) / 2;
        kopf.push_back(BefehlCurrentX(x));
        kopf.push_back(BefehlCurrentY(y));
        kopf.push_back(BefehlFontSize(9));
        kopf.push_back(BefehlFontBold(true));
        kopf.push_back(BefehlText(t, false, Weiss));
        kopf.push_back(BefehlFontBold(false));
    }
    ziel.SetFontSize(e.DruckSchriftgröße);
    ziel.SetFontBold(true);
    kopf.push_back(BefehlFontSize(e.DruckSchriftgröße));
    kopf.push_back(BefehlFontBold(true));
    for (int k = 1; k <= n; ++k) {
        const float x1 = X1(k), x2 = X2(k);
        kopf.push_back(BefehlLinie(x1, kopfOben, x2, kopfOben + kopfHoehe, schattierung, true, true, -1));
        kopf.push_back(BefehlLinie(x1, kopfOben, x1, kopfOben + kopfHoehe, Schwarz, true, false, -1));
        kopf.push_back(BefehlLinie(x2, kopfOben, x2, kopfOben + kopfHoehe, Schwarz, true, false, -1));
        const auto& s = sender.at(k - 1);
        QString text = s->Bezeichnung;
        if (s->SendungTemp->Pos != 0)
            text += QStringLiteral(" | ") + Uhrzeit(s->SendungTemp->Uhrzeit());
        const TextListe zeilen = TextUmbrechen(text, breite, NichtNegativ(x2 - x1));
        if (zeilen.IstLeer())
            continue;
        const QString erste = zeilen.Item(1);
        kopf.push_back(BefehlCurrentX(x1 + ((x2 - x1) - float(ziel.TextWidth(erste))) / 2));
        kopf.push_back(BefehlCurrentY(kopfOben + 1));
        kopf.push_back(BefehlText(erste, false, Schwarz));
    }
    ziel.SetFontBold(false);
    kopf.push_back(BefehlFontSize(e.DruckSchriftgröße));
    kopf.push_back(BefehlFontBold(false));

    // 8. Highlight area, on the first sheet only: picture and title of each highlight.
    Druckblaetter blaetter(1, kopf);
    float listeOben = tippOben;
    const QString standardbild = Bildpfad(QStringLiteral("velmora4_defaultbild.jpg"));
    for (int k = 1; k <= n; ++k) {
        const cSendung& tipp = *sender.at(k - 1)->SendungTemp();
        if (tipp.Pos == 0)
            continue;
        QString datei = !tipp.Bilddateiname.isEmpty() && tipp.KzBilddateiHeruntergeladen
                            ? tipp.Bildpfad(e.ProgrammHyperlinksPath)
                            : standardbild;
        double p = Proportion(datei);
        if (p <= 0)
            p = Proportion(standardbild);
        if (p <= 0)
            p = 4.0 / 3;   // neither picture readable: a common photo shape
        const float a = spaltenbreite - 2;
        float bildBreite, bildHoehe;
        if (a / p <= 20) {
            bildBreite = a;
            bildHoehe = float(a / p);
        } else {
            bildBreite = float(20 * p);
            bildHoehe = 20;
        }
        const float px1 = X1(k) + (spaltenbreite - bildBreite) / 2, px2 = px1 + bildBreite;
        const float py1 = tippOben + 1, py2 = py1 + bildHoehe;
        blaetter[0].push_back(BefehlBild(datei, px1, py1, px2, py2, schattierung, 0));
        const QString text =
            ModulTextZeile2CollectionArray::LeerzeichenTrimmen(tipp.Titel + QStringLiteral(" | ") + tipp.Genre);
        float y = py2 + 1;
        for (const QString& z : TextUmbrechen(text, breite, NichtNegativ(spaltenbreite - 2))) {
            blaetter[0].push_back(BefehlCurrentY(y));
            blaetter[0].push_back(BefehlCurrentX(px1 + ((px2 - px1) - float(ziel.TextWidth(z))) / 2));
            blaetter[0].push_back(BefehlText(z, false, Schwarz));
            y += zeile;
        }
        y += 1;
        if (y > listeOben)
            listeOben = y;
    }
    for (int k = 1; k <= n; ++k) {
        blaetter[0].push_back(BefehlLinie(X1(k), tippOben, X2(k), listeOben, schattierung, true, true, -1));
        blaetter[0].push_back(BefehlLinie(X1(k), tippOben, X1(k), listeOben, Schwarz, true, false, -1));
        blaetter[0].push_back(BefehlLinie(X2(k), tippOben, X2(k), listeOben, Schwarz, true, false, -1));
    }

    // 9. The entries of the time sections: time, icons and title lines.
    const QString favoriten = QStringLiteral(";") + GemeinsamesModul::FavoritenPosListe + QStringLiteral(";");
    std::vector<std::vector<std::vector<Eintrag>>> eintraege(abschnitte.size(), std::vector<std::vector<Eintrag>>(n));
    for (int s = 1; s <= abschnitte.size(); ++s) {
        const Zeitabschnitt& abschnitt = abschnitte.at(s - 1);
        for (int k = 1; k <= n; ++k)
            SendungenLesen(db, sender.at(k - 1)->Key, abschnitt.Beginn, abschnitt.Ende,
                           QStringLiteral(" Order by SenderKennung asc, Beginn asc;"), [&](Dao::Recordset& rs) {
                               cSendung sendung;
                               sendung.LeseVonDatensatz1(rs);
                               Eintrag eintrag;
                               eintrag.fett = sendung.KzFilm;
                               ziel.SetFontBold(sendung.KzFilm);
                               eintrag.zeit = Uhrzeit(sendung.Uhrzeit());
                               QStringList symbole;
                               if (favoriten.contains(QStringLiteral(";%1;").arg(sendung.Pos)))
                                   symbole << QStringLiteral("velmora_symbol-markierung.gif");
                               if (sendung.Bewertung >= 1 && sendung.Bewertung <= 5)
                                   symbole << QStringLiteral("velmora_symbol-bew%1.gif").arg(sendung.Bewertung);
                               if (sendung.KzFilm)
                                   symbole << QStringLiteral("velmora_symbol-film.gif");
                               for (int i = 0; i < std::min<int>(2, int(symbole.size())); ++i)
                                   eintrag.symbole << Bildpfad(symbole.at(i));
                               eintrag.zeilen =
                                   TextUmbrechen(ModulTextZeile2CollectionArray::LeerzeichenTrimmen(sendung.Titel),
                                                 breite, NichtNegativ(spaltenbreite - zeitBreite - 2));
                               if (!symbole.isEmpty() && eintrag.zeilen.Count() == 1)
                                   eintrag.zeilen.Add(QString());
                               eintrag.hoehe = zeile * float(eintrag.zeilen.Count());
                               // The icons stand below the time: the entry ends below them.
                               if (!eintrag.symbole.isEmpty())
                                   eintrag.hoehe = std::max(eintrag.hoehe, zeile + 2.4f);
                               eintraege[s - 1][k - 1].push_back(std::move(eintrag));
                               return true;
                           });
    }
    ziel.SetFontBold(false);

    // The sections on the sheets, one below the other, each as high as its longest column
    // plus 4. Where a section does not fit the rest of a sheet, its entries that fit stay
    // and the others continue on the next sheet, under the section's hour again.
    const auto spaltenHoehe = [&](int s, int k, int von, int bis) {
        float h = 0;
        for (int i = von; i < bis; ++i)
            h += eintraege[s - 1][k - 1][i].hoehe;
        return h;
    };
    std::vector<std::vector<Abschnittsteil>> teile;
    bool abgeschnitten = false;
    // letzterFuss: the foot of the last sheet there may be.
    const auto aufteilen = [&](float letzterFuss) {
        teile.assign(1, {});
        abgeschnitten = false;
        float oben = listeOben;
        for (int s = 1; s <= abschnitte.size() && !abgeschnitten; ++s) {
            std::vector<int> ab(n, 0);
            for (;;) {
                float rest = 0;
                for (int k = 1; k <= n; ++k)
                    rest = std::max(rest, spaltenHoehe(s, k, ab[k - 1], int(eintraege[s - 1][k - 1].size())));
                const bool blattLeer = teile.back().empty();
                const float unten = int(teile.size()) >= HoechstensBlaetter ? letzterFuss : fuss;
                Abschnittsteil teil;
                teil.s = s;
                teil.oben = oben;
                if (oben + rest + 4 <= unten + Toleranz) {
                    for (int k = 1; k <= n; ++k)
                        teil.spalten.emplace_back(ab[k - 1], int(eintraege[s - 1][k - 1].size()));
                    teil.unten = oben + rest + 4;
                    teile.back().push_back(teil);
                    oben = teil.unten;
                    break;
                }
                const auto neuesBlatt = [&] {
                    if (int(teile.size()) >= HoechstensBlaetter) {
                        abgeschnitten = true;
                        return false;
                    }
                    teile.emplace_back();
                    oben = tippOben;
                    return true;
                };
                // What fits here, column by column.
                float hoechste = 0;
                bool etwas = false;
                for (int k = 1; k <= n; ++k) {
                    const auto& liste = eintraege[s - 1][k - 1];
                    int bis = ab[k - 1];
                    float h = 0;
                    while (bis < int(liste.size()) && oben + h + liste[bis].hoehe + 4 <= unten + Toleranz)
                        h += liste[bis++].hoehe;
                    etwas = etwas || bis > ab[k - 1];
                    hoechste = std::max(hoechste, h);
                    teil.spalten.emplace_back(ab[k - 1], bis);
                }
                if (!etwas) {
                    if (!blattLeer || oben > tippOben + Toleranz) {
                        if (!neuesBlatt())
                            break;
                        continue;
                    }
                    // Not one entry fits an empty sheet: the first of each column is cut at the foot.
                    for (int k = 1; k <= n; ++k)
                        if (ab[k - 1] < int(eintraege[s - 1][k - 1].size()))
                            teil.spalten[k - 1].second = ab[k - 1] + 1;
                    hoechste = unten - oben - 4;
                }
                teil.unten = std::max(oben, std::min(oben + hoechste + 4, unten));
                teile.back().push_back(teil);
                for (int k = 1; k <= n; ++k)
                    ab[k - 1] = teil.spalten[k - 1].second;
                if (!neuesBlatt())
                    break;
            }
        }
    };
    aufteilen(fuss);
    // A cut page is laid out again with the room for its notice kept free on the last sheet.
    TextListe hinweis;
    float hinweisZeile = 0;
    if (abgeschnitten) {
        ziel.SetFontSize(HinweisGroesse);
        ziel.SetFontBold(true);
        hinweis = TextUmbrechen(Schnitthinweis(), breite,
                                NichtNegativ(ziel.ScaleWidth() - e.DruckRandLinks - e.DruckRandRechts));
        hinweisZeile = float(ziel.TextHeight(QStringLiteral("Wg")));
        ziel.SetFontSize(e.DruckSchriftgröße);
        ziel.SetFontBold(false);
        aufteilen(fuss - 1 - hinweisZeile * float(hinweis.Count()));
    }
    while (int(blaetter.size()) < int(teile.size()))
        blaetter.push_back(kopf);

    // The day row names the day in the longest form that fits it.
    QString tageszeile;
    {
        ziel.SetFontSize(e.DruckSchriftgröße);
        ziel.SetFontBold(true);
        const float raum = NichtNegativ(spaltenbreite * float(n) - 2);
        for (const char* muster : {"dddd dd\\.mm\\.yyyy", "ddd dd\\.mm\\.yyyy", "dd\\.mm\\.yyyy", "dd\\.mm\\."}) {
            const QString t = Plattform::FormatDatum(D, QLatin1String(muster));
            if (float(ziel.TextWidth(t)) <= raum + Toleranz) {
                tageszeile = t;
                break;
            }
        }
        if (tageszeile.isEmpty()) {
            const TextListe stuecke = TextUmbrechen(Plattform::FormatDatum(D, QStringLiteral("dd\\.mm\\.")), breite, raum);
            if (!stuecke.IstLeer())
                tageszeile = stuecke.Item(1);
        }
        ziel.SetFontBold(false);
    }

    for (std::size_t b = 0; b < teile.size(); ++b) {
        PrintBefehlListe& befehle = blaetter[b];
        // The entries; nothing is drawn below its section's room.
        for (const Abschnittsteil& teil : teile[b]) {
            const int32_t hintergrund = teil.s % 2 == 0 ? schattierung : Weiss;
            const float grenze = teil.unten - 4 + Toleranz;
            for (int k = 1; k <= n; ++k) {
                const float x1 = X1(k);
                float y = teil.oben;
                const auto& liste = eintraege[teil.s - 1][k - 1];
                for (int i = teil.spalten[k - 1].first; i < teil.spalten[k - 1].second; ++i) {
                    const Eintrag& eintrag = liste[i];
                    befehle.push_back(BefehlFontBold(eintrag.fett));
                    if (y + zeile <= grenze) {
                        befehle.push_back(BefehlCurrentY(y));
                        befehle.push_back(BefehlCurrentX(x1 + 1));
                        befehle.push_back(BefehlText(eintrag.zeit, false, Schwarz));
                    }
                    for (int j = 0; j < eintrag.symbole.size(); ++j) {
                        const float ix = x1 + 1 + 2.8f * float(j);
                        if (y + zeile + 2.4f <= grenze)
                            befehle.push_back(BefehlBild(eintrag.symbole.at(j), ix, y + zeile, ix + 2.8f,
                                                         y + zeile + 2.4f, hintergrund, 0));
                    }
                    float zy = y;
                    for (const QString& z : eintrag.zeilen) {
                        if (zy + zeile <= grenze) {
                            befehle.push_back(BefehlCurrentY(zy));
                            befehle.push_back(BefehlCurrentX(x1 + 1 + zeitBreite));
                            befehle.push_back(BefehlText(z, false, Schwarz));
                        }
                        zy += zeile;
                    }
                    y += eintrag.hoehe;
                }
            }
        }

        // 10. Day row.
        befehle.push_back(
            BefehlLinie(xL, tagOben, xL + spaltenbreite * float(n), tagOben + kopfHoehe, schattierung, true, true, -1));
        befehle.push_back(
            BefehlLinie(xL, tagOben, xL + spaltenbreite * float(n), tagOben + kopfHoehe, Schwarz, true, false, -1));
        befehle.push_back(BefehlFontSize(e.DruckSchriftgröße));
        befehle.push_back(BefehlFontBold(true));
        befehle.push_back(BefehlCurrentX(xL + 1));
        befehle.push_back(BefehlCurrentY(tagOben + 1));
        befehle.push_back(BefehlText(tageszeile, false, Schwarz));

        // 11. Hour labels.
        ziel.SetFontSize(14);
        ziel.SetFontBold(true);
        for (const Abschnittsteil& a : teile[b]) {
            const float links = e.DruckRandLinks, rechts = e.DruckRandLinks + stundenBreite;
            if (a.s % 2 == 0)
                befehle.push_back(BefehlLinie(links, a.oben, rechts, a.unten, schattierung, true, true, -1));
            befehle.push_back(BefehlLinie(links, a.oben, rechts, a.unten, Schwarz, true, false, -1));
            const QString label = QString::number(Plattform::Stunde(abschnitte.at(a.s - 1).Beginn));
            befehle.push_back(BefehlFontSize(14));
            befehle.push_back(BefehlFontBold(true));
            befehle.push_back(BefehlCurrentX(links + (stundenBreite - float(ziel.TextWidth(label))) / 2));
            befehle.push_back(BefehlCurrentY(a.oben + ((a.unten - a.oben) - float(ziel.TextHeight(label))) / 2));
            befehle.push_back(BefehlText(label, false, Schwarz));
        }
        ziel.SetFontSize(e.DruckSchriftgröße);
        ziel.SetFontBold(false);
        befehle.push_back(BefehlFontSize(e.DruckSchriftgröße));
        befehle.push_back(BefehlFontBold(false));

        // 12. Section frames.
        for (int k = 1; k <= n; ++k)
            for (const Abschnittsteil& a : teile[b]) {
                if (a.s % 2 == 0)
                    befehle.push_back(BefehlLinie(X1(k), a.oben, X2(k), a.unten, schattierung, true, true, -1));
                befehle.push_back(BefehlLinie(X1(k), a.oben, X2(k), a.unten, Schwarz, true, false, -1));
            }
    }

    // The notice below the last sheet's table.
    if (abgeschnitten) {
        PrintBefehlListe& befehle = blaetter.back();
        float y = (teile.back().empty() ? tippOben : teile.back().back().unten) + 1;
        befehle.push_back(BefehlFontSize(HinweisGroesse));
        befehle.push_back(BefehlFontBold(true));
        for (const QString& z : hinweis) {
            befehle.push_back(BefehlCurrentX(e.DruckRandLinks));
            befehle.push_back(BefehlCurrentY(y));
            befehle.push_back(BefehlText(z, false, Schwarz));
            y += hinweisZeile;
        }
        befehle.push_back(BefehlFontSize(e.DruckSchriftgröße));
        befehle.push_back(BefehlFontBold(false));
    }
    return blaetter;
}

PrintBefehlListe DruckseiteAufbauen(int32_t Seite, Druckziel& ziel) { return DruckblaetterAufbauen(Seite, ziel).front(); }

QImage LeereVorschauseite()
{
    double dpi = 96;
    if (const QScreen* schirm = QGuiApplication::primaryScreen())
        dpi = schirm->logicalDotsPerInch();
    QImage seite(int(std::lround(210 * dpi / 25.4)), int(std::lround(297 * dpi / 25.4)), QImage::Format_RGB32);
    seite.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    seite.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    seite.fill(Qt::white);
    return seite;
}

void DruckerquelleSetzen(Druckerquelle quelle) { g_druckerquelle = std::move(quelle); }

std::unique_ptr<QPrinter> NeuerDrucker()
{
    if (g_druckerquelle)
        return g_druckerquelle();
    const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
    if (standard.isNull())
        throw Laufzeitfehler(482, QStringLiteral("Es ist kein Standarddrucker eingerichtet."), QStringLiteral("Drucken"));
    auto drucker = std::make_unique<QPrinter>(standard, QPrinter::HighResolution);
    return drucker;
}

void DruckseiteErstellen(int32_t Seite, QImage* Vorschau)
{
    const Einstellungssatz& e = Einstellungen;
    const auto abspielen = [&e](PrintBefehlListe& befehle, Druckziel& ziel) {
        BefehleAbspielen(befehle, ziel, e.DruckRandLinks, e.DruckRandRechts, e.DruckRandOben, e.DruckRandUnten);
    };
    if (Vorschau) {
        Vorschau->fill(Qt::white);
        // One A4 sheet as wide as the picture, at its resolution.
        QImage blatt(Vorschau->width(), int(std::lround(Vorschau->width() * 297.0 / 210.0)), Vorschau->format());
        blatt.setDotsPerMeterX(Vorschau->dotsPerMeterX());
        blatt.setDotsPerMeterY(Vorschau->dotsPerMeterY());
        blatt.fill(Qt::white);
        Druckblaetter blaetter;
        {
            QPainter maler(&blatt);
            MalerDruckziel ziel(maler, blatt);
            blaetter = DruckblaetterAufbauen(Seite, ziel);
        }
        std::vector<QImage> bilder;
        for (PrintBefehlListe& befehle : blaetter) {
            blatt.fill(Qt::white);
            QPainter maler(&blatt);
            maler.setRenderHint(QPainter::Antialiasing);
            maler.setRenderHint(QPainter::TextAntialiasing);
            MalerDruckziel ziel(maler, blatt);
            abspielen(befehle, ziel);
            maler.end();
            bilder.push_back(blatt.copy());
        }
        if (bilder.size() == 1) {
            *Vorschau = bilder.front();
            return;
        }
        const int hoehe = blatt.height();
        QImage gesamt(blatt.width(), int(bilder.size()) * (hoehe + Blattabstand) - Blattabstand, blatt.format());
        gesamt.setDotsPerMeterX(blatt.dotsPerMeterX());
        gesamt.setDotsPerMeterY(blatt.dotsPerMeterY());
        gesamt.fill(QColor(128, 128, 128));
        QPainter maler(&gesamt);
        for (std::size_t i = 0; i < bilder.size(); ++i) {
            const int y = int(i) * (hoehe + Blattabstand);
            maler.drawImage(0, y, bilder[i]);
            // The sheet's edges at the grey, as the preview's frame draws the outer ones.
            maler.setPen(Qt::black);
            if (i > 0)
                maler.drawLine(0, y - 1, gesamt.width() - 1, y - 1);
            if (i + 1 < bilder.size())
                maler.drawLine(0, y + hoehe, gesamt.width() - 1, y + hoehe);
        }
        maler.end();
        *Vorschau = gesamt;
        return;
    }
    std::unique_ptr<QPrinter> drucker = NeuerDrucker();
    drucker->setFullPage(true);
    QPainter maler;
    MalerDruckziel ziel(maler, *drucker);
    // The page is laid out before the print document starts, so a failing page prints nothing.
    Druckblaetter blaetter = DruckblaetterAufbauen(Seite, ziel);
    if (!maler.begin(drucker.get()))
        throw Laufzeitfehler(482, QStringLiteral("Der Drucker kann nicht angesprochen werden."), QStringLiteral("Drucken"));
    for (std::size_t i = 0; i < blaetter.size(); ++i) {
        if (i > 0 && !drucker->newPage()) {
            maler.end();
            throw Laufzeitfehler(482, QStringLiteral("Der Drucker kann nicht angesprochen werden."),
                                 QStringLiteral("Drucken"));
        }
        abspielen(blaetter[i], ziel);
    }
    maler.end();
}

}

#include "shared/FormSysFehler.h"

namespace ModulDrucken {

namespace {
Fehleranzeige g_fehleranzeige;
}

void FehleranzeigeSetzen(Fehleranzeige anzeige) { g_fehleranzeige = std::move(anzeige); }

void FehlerAnzeigen(const Laufzeitfehler& f)
{
    if (g_fehleranzeige) {
        g_fehleranzeige(f);
        return;
    }
    FormSysFehler::ShowFehler(f.Beschreibung, f, QString(), QStringLiteral("Fehler"), false, false, false);
}

}
