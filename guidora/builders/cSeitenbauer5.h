#pragma once
// The page builders of the modern look. The modern main window owns one and calls these
// members under the names of the main-window interface; each writes its page files into
// the program folder and shows the page through the window's Seitenrahmen.
#include "shared/Collection.h"
#include <QString>
#include <QStringList>
#include <cstdint>

class Seitenrahmen;

class cSeitenbauer5 {
public:
    explicit cSeitenbauer5(Seitenrahmen& rahmen) : m_r(rahmen) {}

    // "aktuell.html": one favourite channel's day (SenderNr: position in the all-channels list).
    void ShowAktuell(int16_t SenderNr, double Datum);
    // "tabelle.html" with "tabelle-b.html" and "tabelle-d.html": the grid of the day.
    void ShowTabelle(double AnzeigeDatum);
    // "startseite.html" with "startseite0.html" and "startseite1.html".
    void ShowUebersicht(double Datum, bool VorschauAuchSetzen = false);
    // "vorschau.html" in the preview pane.
    void ShowVorschauseite(int32_t SendungPos);
    // The details page (by default "sendung.html").
    void ShowSendungsDetails(int32_t pos, bool NavigationUnterdrücken, const TextListe* BegriffeZuMarkieren = nullptr,
                             const QString& Dateiname = QStringLiteral("sendung.html"),
                             const QString& TiteltextBeiNeuemFenster = {}, bool NeuesFensterErzwingen = false);
    // The same with the words as a plain list (nullptr: none).
    void ShowSendungsDetails(int32_t pos, bool NavigationUnterdrücken, const QStringList* BegriffeZuMarkieren, const QString& Dateiname,
                             const QString& TiteltextBeiNeuemFenster, bool NeuesFensterErzwingen);
    // "primetime.html": modes 1 running, 2 from the moment on, 3 after it.
    void ShowPrimetime(double DatumUhrzeit, int16_t Modus);
    // "favoriten.html".
    void ShowFavoriten();
    // "suche.html"; true when something was listed.
    bool ShowSuche(const QString& Suchtext, const QString& EigeneWhereBedingung = {},
                   const QString& EigenerBeschriftungstext = {},
                   const QString& Suchfelder = QStringLiteral("Sendung,Originaltitel,Kategorietext,Kurzbeschreibung,Beschreibung,Regie,Darsteller,Bezeichnung"));
    // "archiv.html".
    void ShowArchiv();
    // "tagestipps.html".
    void ShowTagestipps(double Datum);
    // "bereich.html": broadcasts of the day that begin within the window.
    void ShowBereich(double UhrzeitVon, double UhrzeitBis, double Datum);
    // "downloadsuche.html": runs every new-data search term.
    void ShowDownloadsuche();
    // "filter.html"; true when something was found.
    bool ShowFilter(const TextListe& colKeywords);
    bool ShowFilter(const QStringList& colKeywords);
    // "finder.html"; false when a placeholder was not answered or the build failed.
    bool ShowFinder(const QString& Findername, const QString& FinderBeschreibung, const QString& FinderSQLCode);

private:
    Seitenrahmen& m_r;
};
