#include "guidora/mainwindow/ModulFensterregeln.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Datum.h"
#include "shared/ModulJokerErsetzen.h"
#include <QFile>
#include <QLocale>
#include <cmath>

namespace ModulFensterregeln {

Tastenwirkung TasteAuswerten(int KeyCode, int Shift)
{
    Tastenwirkung w;
    if (Shift == 2 && KeyCode == 83) {
        w.Aktion = Tastenaktion::Suchergebnis;
        return w;
    }
    if ((Shift == 2 || Shift == 3) && KeyCode >= 48 && KeyCode <= 57) {
        w.Aktion = Tastenaktion::Favorit;
        w.FavoritNr = KeyCode == 48 ? 10 : KeyCode - 48;
        w.Verbraucht = true;
        return w;
    }
    const auto auftrag = [&](const char* wort) {
        w.Aktion = Tastenaktion::Auftrag;
        w.Auftrag = QString::fromLatin1(wort);
        w.Verbraucht = true;
        return w;
    };
    if (Shift == 3 && KeyCode == 117)
        return auftrag("show2015");
    if (Shift == 2 && KeyCode == 117)
        return auftrag("vorschaueinaus");
    if (Shift == 3 && KeyCode == 119)
        return auftrag("menuesenderliste");
    if (KeyCode == 27)
        w.Aktion = Tastenaktion::Esc;
    return w;
}

QString ZurueckSchluessel(const QString& seitenname, bool zurueckMoeglich)
{
    const QString seite = seitenname.toLower();
    if (seite.left(10) == QLatin1String("startseite") || !zurueckMoeglich)
        return {};
    if (seite == QLatin1String("blank.html") || seite == QLatin1String("bereich.html")
        || seite == QLatin1String("primetime.html") || seite == QLatin1String("aktuell.html")
        || seite.startsWith(QLatin1String("tabelle")))
        return QStringLiteral("übersicht");
    return QStringLiteral("links");
}

QString TagesbildSchluessel(double tag, double gewaehlt, bool gewaehltenZeigen, double von, double bis)
{
    static const char* const kuerzel[7] = {"mo", "di", "mi", "do", "fr", "sa", "so"};
    QString zustand = QStringLiteral("2");
    if (von <= tag && tag <= bis)
        zustand = gewaehltenZeigen && tag == gewaehlt ? QStringLiteral("1") : QStringLiteral("0");
    return QString::fromLatin1(kuerzel[Plattform::Wochentag(tag, 2) - 1]) + zustand;
}

QString TagesTooltip(double tag, double heute)
{
    QString text = Plattform::ZuQDate(tag).toString(QStringLiteral("dd.MM.yyyy"));
    if (Plattform::NurTag(tag) == Plattform::NurTag(heute))
        text += QStringLiteral(" (heute)");
    return text;
}

double ErsterTagFuerHeute(bool mitHeuteBeginnen, double jetzt, double startzeit)
{
    const double heute = Plattform::NurTag(jetzt);
    if (!mitHeuteBeginnen) {
        const int wt = Plattform::Wochentag(heute, 2);  // Monday 1
        return heute - (wt - 1);
    }
    return Plattform::NurZeit(jetzt) < Plattform::NurZeit(startzeit) ? heute - 1 : heute;
}

bool ZeitfensterVonBefehl(const QString& befehl, Zeitfenster& f)
{
    struct Eintrag {
        const char* wort;
        int vh, vm, vs, bh, bm, bs, tag;
    };
    static const Eintrag tabelle[] = {
        {"primetime0500", 5, 0, 0, 9, 59, 59, 0},    {"primetime1000", 10, 0, 0, 13, 59, 59, 0},
        {"primetime1400", 14, 0, 0, 17, 59, 59, 0},  {"primetime1800", 18, 0, 0, 20, 12, 59, 0},
        {"primetime2015", 20, 13, 0, 21, 59, 59, 0}, {"primetime2200", 22, 0, 0, 23, 59, 59, 0},
        {"primetime2400", 0, 0, 0, 4, 59, 59, 1},
    };
    const QString wort = befehl.toLower();
    for (const auto& e : tabelle) {
        if (wort == QLatin1String(e.wort)) {
            f.Von = Plattform::TimeSerial(e.vh, e.vm, e.vs);
            f.Bis = Plattform::TimeSerial(e.bh, e.bm, e.bs);
            f.TagVersatz = e.tag;
            return true;
        }
    }
    return false;
}

namespace {
// The first n lines of a page file (Windows-1252, CR LF or LF).
QStringList Kopfzeilen(const QString& pfad, int n, bool& vorhanden)
{
    QStringList zeilen;
    QFile datei(pfad);
    vorhanden = datei.open(QIODevice::ReadOnly);
    while (vorhanden && zeilen.size() < n && !datei.atEnd()) {
        QByteArray zeile = datei.readLine();
        while (zeile.endsWith('\n') || zeile.endsWith('\r'))
            zeile.chop(1);
        zeilen << Plattform::AusCp1252(zeile);
    }
    return zeilen;
}
}

Seitenkopf SeitenkopfLesen(const QString& pfad)
{
    Seitenkopf kopf;
    const QStringList zeilen = Kopfzeilen(pfad, 3, kopf.Vorhanden);
    if (zeilen.size() >= 2)
        kopf.Titel = zeilen[1];
    if (zeilen.size() >= 3)
        kopf.Farbzeile = zeilen[2];
    return kopf;
}

QString SeitenzeileLesen(const QString& pfad, int n)
{
    bool vorhanden = false;
    const QStringList zeilen = Kopfzeilen(pfad, n, vorhanden);
    return zeilen.size() >= n ? zeilen[n - 1] : QString();
}

bool FarbzeileLesen(const QString& zeile, int32_t& farbe)
{
    bool ok = false;
    const double wert = QLocale::c().toDouble(zeile.trimmed(), &ok);
    if (!ok || wert < -2147483648.0 || wert > 2147483647.0)
        return false;
    farbe = static_cast<int32_t>(std::nearbyint(wert));
    return true;
}

QString ElementlisteUmschalten(const QString& liste, const QString& wort, bool vorhanden)
{
    if (!vorhanden)
        return liste.isEmpty() ? wort : liste + QLatin1Char(',') + wort;
    return ModulJokerErsetzen::JokerErsetzen(QLatin1Char(',') + liste + QLatin1Char(','),
                                             QLatin1Char(',') + wort + QLatin1Char(','), QStringLiteral(","));
}

bool ElementOffen(const QString& offenListe, const QString& name)
{
    return (QLatin1Char(',') + offenListe + QLatin1Char(',')).contains(QLatin1Char(',') + name + QLatin1Char(','), Qt::CaseInsensitive);
}

QString TitelSenderteil(const QString& titel)
{
    const int strich = titel.indexOf(QLatin1Char('|'));
    return strich < 0 ? QString() : titel.left(strich).trimmed();
}

QString AddonNummer(int tag)
{
    return QStringLiteral("%1").arg(tag, 3, 10, QLatin1Char('0'));
}

}
