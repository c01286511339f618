#include "ModulKorrekturen.h"
#include "ModulFehlerbox.h"
#include "ModulRegistrierschluessel.h"
#include "platform/core/Programmordner.h"
#include "platform/core/Variant.h"
#include "shared/ModulEinstellungsarray.h"
#include "shared/ModulFinder.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/ModulJokerErsetzen.h"
#include "shared/ModulRegistrierung.h"
#include <QFile>
#include <QStringList>

using namespace ModulRegistrierung;
using ModulFehlerbox::Anweisung;
using ModulJokerErsetzen::JokerErsetzen;

namespace ModulKorrekturen {
namespace {

const QString CrLf = QStringLiteral("\r\n");

QString Text(const QString& schluessel, const QString& name, const QString& vorgabe = {})
{
    Variant wert = vorgabe;
    RegWertLesen(HKEY_LOCAL_MACHINE, schluessel, name, wert);
    return wert.ToString();
}

int Zahl(const QString& schluessel, const QString& name)
{
    Variant wert = Variant::Long(0);
    RegWertLesen(HKEY_LOCAL_MACHINE, schluessel, name, wert);
    return wert.ToLong();
}

void Schreiben(const QString& schluessel, const QString& name, const Variant& wert)
{
    Anweisung([&] {
        // The installer of an older version made the keys; a fresh one may lack them.
        if (!RegSchluesselVorhanden(HKEY_LOCAL_MACHINE, schluessel))
            RegSchluesselAnlegen(HKEY_LOCAL_MACHINE, schluessel, QStringLiteral("Anwendungsdaten"));
        if (!RegWertSchreiben(HKEY_LOCAL_MACHINE, schluessel, name, wert))
            throw Laufzeitfehler(Fehlernummer::ZugriffVerweigert,
                                 QStringLiteral("Der Registrierungswert \"%1\" kann nicht geschrieben werden.").arg(name),
                                 QStringLiteral("RegWertSchreiben"));
    });
}

QString Nr(const char* wort, int i)
{
    return QString::fromLatin1(wort) + QString::number(i);
}

}  // namespace

bool VorVersion500(const QString& version)
{
    return QString::compare(version, QStringLiteral("500"), Qt::CaseSensitive) < 0;
}

void SenderreihenfolgeKorrigieren()
{
    QString liste;
    Anweisung([&] { liste = Text(Schluessel::Gemeinsames, QStringLiteral("SenderSortierreihenfolge")); });
    Schreiben(Schluessel::Gemeinsames, QStringLiteral("SenderSortierreihenfolge"),
              JokerErsetzen(liste, QStringLiteral("RTL2"), QStringLiteral("RTL II")));
}

QString SciFiFindertext()
{
    return QStringList{QStringLiteral("Select * from TVDaten"), QStringLiteral("Where Datum >= Date()"),
                       QStringLiteral("and (Kategorietext like '*Science*fiction*'"),
                       QStringLiteral("     or Kategorietext = 'SF'"),
                       QStringLiteral("     or Genre like '*Science*fiction*')"), QStringLiteral("Order by Datum,Uhrzeit")}
               .join(CrLf)
           + CrLf;
}

QString FindertextKorrigieren(const QString& name, const QString& sql)
{
    QString text = JokerErsetzen(sql, QStringLiteral("*Thrill="), QStringLiteral("*Spannung="));
    text = JokerErsetzen(text, QStringLiteral("*Humor="), QStringLiteral("*Spaß="));
    for (const char* form : {",Sendersorter", ", Sendersorter", "Sendersorter,", "Sendersorter ,"})
        text = JokerErsetzen(text, QString::fromLatin1(form), QString());
    if (name == QStringLiteral("Sci-Fi-Finder") && !text.contains(QStringLiteral("Genre like"), Qt::CaseInsensitive))
        text = SciFiFindertext();
    return text;
}

void RegistryKorrigieren(const QString& version)
{
    Anweisung([&] {
        Variant verfahren;
        if (RegWertLesen(HKEY_LOCAL_MACHINE, Schluessel::Gemeinsames, QStringLiteral("DownloadVerfahren"), verfahren)) {
            const QString v = verfahren.ToString();
            if (v == QStringLiteral("msinet") || v == QStringLiteral("mswinsck"))
                Schreiben(Schluessel::Gemeinsames, QStringLiteral("DownloadVerfahren"), QStringLiteral("direkt"));
        }
    });
    Anweisung([&] {
        Variant art;
        // Older versions stored it as a number or as text; either "1" is corrected.
        double wert = 0;
        if (RegWertLesen(HKEY_LOCAL_MACHINE, Schluessel::FreshKick, QStringLiteral("EinwahlArt"), art)
            && (art.IstZahl() ? art.ToDouble() == 1 : Plattform::TextZuZahl(art.ToString().trimmed(), wert) && wert == 1))
            Schreiben(Schluessel::FreshKick, QStringLiteral("EinwahlArt"), Variant::Long(0));
    });
    const int anzahl = Zahl(Schluessel::Finder, QStringLiteral("Finder"));
    for (int i = 1; i <= anzahl; ++i) {
        const QString name = Text(Schluessel::Finder, Nr("Name", i));
        const QString sql = Text(Schluessel::Finder, Nr("SQLCode", i));
        Schreiben(Schluessel::Finder, Nr("SQLCode", i), FindertextKorrigieren(name, sql));
    }
    Variant alle(false);
    RegWertLesen(HKEY_LOCAL_MACHINE, Schluessel::FreshKick, QStringLiteral("DownloadAlleSendungen"), alle);
    if (VorVersion500(version) && !alle.ToBool()) {
        const std::pair<const char*, bool> werte[] = {
            {"DownloadAlleSendungen", false}, {"DownloadTopSendungen", false}, {"Download20152400", false},
            {"DownloadBew34", false},         {"DownloadBew2", false},         {"DownloadBew1", false},
            {"DownloadAlleFilme", true},      {"DownloadXLFilmBilder", true}};
        for (const auto& [name, wert] : werte)
            Schreiben(Schluessel::FreshKick, QString::fromLatin1(name), Variant(wert));
    }
    const QString inhalt = Text(Schluessel::Guidora, QStringLiteral("OutlookTerminInhalt"));
    if (!inhalt.isEmpty())
        Schreiben(Schluessel::Guidora, QStringLiteral("OutlookTerminInhalt"),
                  JokerErsetzen(inhalt, QStringLiteral("SV:[Showview]"), QStringLiteral("[Showview]")));
}

void FinderAnlegen(const QString& version)
{
    if (Zahl(Schluessel::Finder, QStringLiteral("Finder")) == 0) {
        const FinderListe finder = ModulFinder::StandardFinderAnlegen();
        if (!RegSchluesselVorhanden(HKEY_LOCAL_MACHINE, Schluessel::Finder))
            RegSchluesselAnlegen(HKEY_LOCAL_MACHINE, Schluessel::Finder, QStringLiteral("Anwendungsdaten"));
        Schreiben(Schluessel::Finder, QStringLiteral("Finder"), Variant::Long(finder.Count()));
        for (int i = 1; i <= finder.Count(); ++i) {
            Schreiben(Schluessel::Finder, Nr("Name", i), finder(i).Name);
            Schreiben(Schluessel::Finder, Nr("Beschreibung", i), finder(i).Beschreibung);
            Schreiben(Schluessel::Finder, Nr("SQLCode", i), finder(i).SQLCode);
        }
    }
    if (version != QStringLiteral("504"))
        return;
    FinderListe uebersicht;
    ModulFinder::Uebersicht1FinderAnlegen(uebersicht);
    ModulFinder::Uebersicht2FinderAnlegen(uebersicht);
    const int anzahl = Zahl(Schluessel::Finder, QStringLiteral("Finder"));
    for (int i = 1; i <= anzahl; ++i) {
        const QString name = Text(Schluessel::Finder, Nr("Name", i)).toLower();
        if (name == QStringLiteral("übersicht1-finder"))
            Schreiben(Schluessel::Finder, Nr("SQLCode", i), uebersicht(1).SQLCode);
        else if (name == QStringLiteral("übersicht2-finder"))
            Schreiben(Schluessel::Finder, Nr("SQLCode", i), uebersicht(2).SQLCode);
    }
}

void KonfigurationsdateienKorrigieren()
{
    QString konfig = Text(Schluessel::Gemeinsames, QStringLiteral("KonfigINFDatei"));
    if (konfig == QStringLiteral("normal.cfg"))
        konfig = QStringLiteral("velmora.cfg");
    Schreiben(Schluessel::Gemeinsames, QStringLiteral("KonfigINFDatei"), konfig);
    for (const QString& name : {QStringLiteral("GUIINFDatei"), QStringLiteral("ScrollINFDatei")})
        if (!Text(Schluessel::Gemeinsames, name).isEmpty())
            Schreiben(Schluessel::Gemeinsames, name, QString());
    const QString ordner = ModulGrundbefehle::BackslashAnhaengen(Plattform::Programmordner());
    for (const char* datei : {"normal.cfg", "normal.gui", "normal.sct", "velmora.sct", "velmora.gui"}) {
        const QString pfad = ordner + QString::fromLatin1(datei);
        if (ModulGrundbefehle::DateiVorhanden(pfad))
            QFile::remove(pfad);
    }
}

QString FindertextAnpassen(const QString& name, const QString& sql)
{
    if (!sql.contains(QStringLiteral("TVDaten"), Qt::CaseSensitive))
        return sql;
    QString text = sql;
    const qsizetype where = text.indexOf(QStringLiteral("Where "), 0, Qt::CaseSensitive);
    if (where >= 0)
        text = QStringLiteral("Select * from FinderBasis") + CrLf + text.mid(where);
    if (name == QStringLiteral("Übersicht1-Finder"))
        return ModulFinder::UebersichtSQL(1, false);
    if (name == QStringLiteral("Übersicht2-Finder"))
        return ModulFinder::UebersichtSQL(2, false);
    text = JokerErsetzen(text, QStringLiteral("TVDaten"), QStringLiteral("FinderBasis"));
    text = JokerErsetzen(text, QStringLiteral("Datum >= Date()"), QStringLiteral("Beginn>=Date()"));
    text = JokerErsetzen(text, QStringLiteral("Datum>=Date()"), QStringLiteral("Beginn>=Date()"));
    text = JokerErsetzen(text, QStringLiteral("Datum,Uhrzeit"), QStringLiteral("Beginn"));
    return text;
}

void RegistryFindertexteAnpassen()
{
    const int anzahl = Zahl(Schluessel::Finder, QStringLiteral("Finder"));
    for (int i = 1; i <= anzahl; ++i) {
        const QString name = Text(Schluessel::Finder, Nr("Name", i));
        const QString sql = Text(Schluessel::Finder, Nr("SQLCode", i));
        const QString neu = FindertextAnpassen(name, sql);
        if (neu != sql)
            Schreiben(Schluessel::Finder, Nr("SQLCode", i), neu);
    }
}

void UebersichtFinderAktualisieren()
{
    Anweisung([&] {
        Variant feld = ModulEinstellungsarray::GetEinstellungsarray();
        const Variant& zahl = feld(Slot::AnzahlFinder);
        const int n = zahl.IstEmpty() ? 0 : zahl.ToLong();
        Variant tabelle = feld(Slot::Finder);
        for (int i = 1; i <= n && tabelle.IstArray(); ++i) {
            const QString name = tabelle(1, i).ToString();
            const int nummer = name == QStringLiteral("Übersicht1-Finder") ? 1 : name == QStringLiteral("Übersicht2-Finder") ? 2 : 0;
            if (nummer != 0 && tabelle(3, i).ToString() == ModulFinder::UebersichtSQL(nummer, false)) {
                tabelle(3, i) = ModulFinder::UebersichtSQL(nummer, true);
                feld(Slot::Finder) = tabelle;
                ModulEinstellungsarray::SetEinstellungsarray(feld);
            }
        }
    });
}

}
