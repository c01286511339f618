#pragma once
// The page builders of the classic look. The classic main window owns one and calls these
// members under the names of the main-window interface; each writes its page files into
// the program folder and shows the page through the window's frame.
#include "shared/Collection.h"
#include <QString>
#include <cstdint>

class Seitenrahmen4;

class cSeitenbauer4 {
public:
    explicit cSeitenbauer4(Seitenrahmen4& rahmen) : m_r(rahmen) {}

    // "aktuell.html": one channel's day (SenderNr: position in the all-channels list).
    void ShowAktuell(int16_t SenderNr, double Datum);
    // "suche.html"; true when something was listed.
    bool ShowSuche(const QString& Suchtext, const QString& EigeneWhereBedingung = {},
                   const QString& EigenerBeschriftungstext = {},
                   const QString& Suchfelder = QStringLiteral("Sendung,Originaltitel,Kategorietext,Kurzbeschreibung,Beschreibung,Regie,Darsteller,Bezeichnung"));
    // "primetime.html": modes 1 running, 2 from the moment on, 3 after it.
    void ShowPrimetime(double DatumUhrzeit, int16_t Modus);
    // "downloadsuche.html": runs every new-data search term.
    void ShowDownloadsuche();
    // "tagestipps.html".
    void ShowTagestipps(double Datum);
    // "bereich.html": broadcasts of the day that begin within the window.
    void ShowBereich(double UhrzeitVon, double UhrzeitBis, double Datum);

    // "tabelle.html" with its frames: the grid of the day.
    void ShowTabelle(double AnzeigeDatum);
    // The details page (by default "sendung.html").
    void ShowSendungsDetails(int32_t pos, bool NavigationUnterdrücken, const TextListe* BegriffeZuMarkieren = nullptr,
                             const QString& Dateiname = QStringLiteral("sendung.html"),
                             const QString& TiteltextBeiNeuemFenster = {}, bool NeuesFensterErzwingen = false);
    // "favoriten.html".
    void ShowFavoriten();
    // "archiv.html".
    void ShowArchiv();
    // "filter.html"; true when something was found.
    bool ShowFilter(const TextListe& colKeywords);
    // "finder.html"; false when a placeholder was not answered or the build failed.
    bool ShowFinder(const QString& Findername, const QString& FinderBeschreibung, const QString& FinderSQLCode);
    // The page colour of a day.
    QString GetHTMLTagesfarbe(double Datum) const;

private:
    Seitenrahmen4& m_r;
};
