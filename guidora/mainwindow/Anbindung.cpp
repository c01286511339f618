// Stand-ins for the parts of the program that are not linked into this library yet.
// Each answers as the program does without that part: no page, no dialog.
#include "guidora/mainwindow/Anbindung.h"
#include "guidora/mainwindow/ModulFensterregeln.h"
#include "guidora/mainwindow/PanelStripAnbindung.h"
#include "guidora/mainwindow/Seitenbrowser.h"
#include "guidora/mainwindow/Seitenleiste.h"
#include "platform/core/Datum.h"
#include "platform/core/Programmordner.h"
#include "platform/core/Uhr.h"
#include "shared/GemeinsamesModulSender.h"
#include <QApplication>
#include <QDesktopServices>
#include <QThread>
#include <QUrl>

namespace Anbindung {

Anwendungszustand& Z()
{
    static Anwendungszustand z = [] {
        Anwendungszustand a;
        a.ProgrammPath = Plattform::Programmordner() + QLatin1Char('/');
        a.GewähltesDatum = Plattform::Heute();
        a.DatenVerfügbarVon = a.DatenVerfügbarBis = Plattform::DateSerial(1976, 8, 3);
        a.ErsterTagDerTagesleiste = ModulFensterregeln::ErsterTagFuerHeute(true, Plattform::Jetzt(), 5.0 / 24);
        a.ServiceModusAktiv = Plattform::ServiceModus();
        return a;
    }();
    return z;
}

Fenstereinstellungen& E()
{
    static Fenstereinstellungen e;
    return e;
}

void KonfigurationSpeichern() {}
void ProgrammBeenden()
{
    QApplication::quit();
}
void ProgrammNeuStarten() {}
void ProgrammUpdateStarten() {}
void AktuelleSendungenPruefen()
{
    if (++Z().AktuelleSendungenZaehler >= 30) {
        Z().AktuelleSendungenZaehler = 0;
        AktuelleSendungenSetzen(Plattform::NurZeit(Plattform::Jetzt()), Plattform::Heute(), 1);
    }
}
void AktuelleSendungenSetzen(double, double, int) {}
void FavoritenSenderNeuAufbauen()
{
    auto& fav = GemeinsamesModul::colFavoritenSender;
    fav.Clear();
    for (const auto& s : GemeinsamesModul::colAlleSender)
        if (s->Favorit)
            fav.Add(s, s->Key);
}
bool SenderlisteNummeriert()
{
    return false;
}
int FinderIndexErmitteln(const QString&)
{
    return 0;
}
bool FinderHolen(int, Finder&)
{
    return false;
}
void AddOnAusMenueStarten(int16_t) {}
QString HexZuText(const QString& hex)
{
    QString text;
    for (int i = 0; i + 1 < hex.size(); i += 2)
        text += QChar(hex.mid(i, 2).toInt(nullptr, 16));
    return text;
}
void WartenBisBrowserBereit(Seitenbrowser* browser)
{
    if (!browser || browser->ReadyState() == 4)
        return;
    browser->Tag = QStringLiteral("busy");
    for (int i = 0; i < 11 && browser->ReadyState() != 4; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(50);
    }
    browser->Tag.clear();
}
void InfoZeigen() {}
QList<Spezialbutton> Spezialbuttons()
{
    // The nine standard buttons with the modern look's pictures.
    struct Standard {
        const char *befehl, *text, *bild;
    };
    static const Standard standard[] = {
        {"download", "TV-Daten aktualisieren", "velmora5_spezial-download4.gif"},
        {"favoritenliste", "Favoritenliste anzeigen", "velmora5_spezial-liste4.gif"},
        {"suchen", "Suche über alles", "velmora5_spezial-suchen4.gif"},
        {"downloadsuche", "Neudaten-Suche", "velmora5_spezial-suchens4.gif"},
        {"tagestipps", "Tagestipps zeigen", "velmora5_spezial-tipps4.gif"},
        {"drucken", "Ansicht ausdrucken", "velmora5_spezial-drucken4.gif"},
        {"erinnerung", "Weckora starten", "velmora5_spezial-erinnern4.gif"},
        {"archiv", "Archiv anzeigen", "velmora5_spezial-archiv4.gif"},
        {"einstellungen", "Konfiguration anzeigen", "velmora5_spezial-konfig4.gif"},
    };
    QList<Spezialbutton> liste;
    for (const auto& s : standard)
        liste << Spezialbutton{QString::fromUtf8(s.text), QString::fromLatin1(s.bild), QString::fromLatin1(s.befehl), QString()};
    return liste;
}

bool BrowserNavigationSteuern(Seitenbrowser*, const QString& url)
{
    // Without the dispatcher every command link is swallowed, plain pages load.
    return url.contains(QLatin1Char('[')) || url.contains(QLatin1String("Sendungsoptionen:"), Qt::CaseInsensitive)
        || url.contains(QLatin1String("Sendungsvorschau:"), Qt::CaseInsensitive);
}
void StatusTextAuswerten(FormOberfläche5*, Seitenbrowser*, const QString& text)
{
    if (!text.isEmpty())
        Z().AktuellerStatusLink = text;
}
bool NeuesFensterAbfangen(Seitenbrowser*)
{
    return false;
}
QString GetSeitenname(const QString& url)
{
    const int i = std::max(url.lastIndexOf(QLatin1Char('/')), url.lastIndexOf(QLatin1Char('\\')));
    QString name = url.mid(i + 1).toLower();
    const int raute = name.indexOf(QLatin1Char('#'));
    return raute < 0 ? name : name.left(raute);
}
int32_t GetSendungsoptionenPos(const QString& link, QString*, QString*)
{
    const int i = link.indexOf(QLatin1String("'Sendungsoptionen:"), 0, Qt::CaseInsensitive);
    if (i < 0)
        return -1;
    const int c = link.indexOf(QLatin1Char(':'), i);
    int ende = link.indexOf(QLatin1Char('\''), c + 1);
    const int s = link.indexOf(QLatin1Char(';'), c + 1);
    if (s >= 0 && (ende < 0 || s < ende))
        ende = s;
    return link.mid(c + 1, ende < 0 ? -1 : ende - c - 1).toInt();
}
QString GetEmpfehlungsMailto(const QString&, const QString&)
{
    return QStringLiteral("mailto:");
}
bool URLImStandardbrowserOeffnen(const QString& url)
{
    return !url.isEmpty() && QDesktopServices::openUrl(QUrl::fromUserInput(url));
}
QString Konfigurationswert(const QString&)
{
    return {};
}

Seitenbauer SeitenbauerFuer(FormOberfläche5*)
{
    return {};
}

std::unique_ptr<Seitenleiste> PanelErzeugen()
{
    return std::make_unique<PanelStripAnbindung>();
}

void EinstellungenZeigen(int) {}
void SucheZeigen() {}
void FiltersucheZeigen() {}
void DownloadsucheDialogZeigen() {}
void DownloadsucheAnzeigen() {}
void FinderDefinierenZeigen() {}
void DruckenZeigen(int) {}

}
