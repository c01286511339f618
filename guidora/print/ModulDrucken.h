#pragma once
// Printing the listings: which channels and days a printout covers, how its pages are
// numbered, and the layout of one page as print commands on one or more sheets, replayed
// on the printer (one print document per page) or on the preview's page picture.
#include "guidora/print/cPrintBefehl.h"
#include "shared/Collection.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

class Druckziel;
class Laufzeitfehler;
class QListWidget;
class QPrinter;

namespace ModulDrucken {

// The selection: channel keys in page order, and days (at 00:00) in page order.
extern TextListe colDruckSender;
extern QList<double> colDruckTage;

// All favourites, or the non-empty items of the comma list.
void DruckSenderFestlegen(bool AlleSender, const QString& SenderListe);
// Today; every day from today to the newest broadcast; or the selected rows of the list
// ("dd.mm.yyyy <weekday>").
void DruckTageFestlegen(bool Heute, bool Alle, const QListWidget* ListZeitraum);
// Pages of the selection: channel groups per day times days. Raises error 5 when the
// columns per page are fewer than 1.
int32_t DruckSeitenAnzahl();

// What a page shows: its day and its channel keys.
struct Seitenbelegung {
    int32_t TagNr = 0;   // 1-based in colDruckTage
    double Tag = 0;
    QStringList Sender;
};
Seitenbelegung SeiteBelegen(int32_t Seite);

// The seven time sections of a page's day (start and end inclusive).
struct Zeitabschnitt {
    double Beginn = 0;
    double Ende = 0;
    float Oben = 0;
    float Unten = 0;
};
QList<Zeitabschnitt> ZeitabschnitteBilden(double Tag, double Startzeit);

// The commands of a page's sheets, measured on the target (not yet replayed). Entries that
// do not fit above the bottom margin continue on a further sheet, which repeats the band,
// the day row and the channel heads (the highlights stand on the first sheet only); a page
// is cut after 20 sheets, and the last one then says so below its table.
// Raises error 1 (source "Drucken") for a selected key that names no channel.
using Druckblaetter = std::vector<PrintBefehlListe>;
Druckblaetter DruckblaetterAufbauen(int32_t Seite, Druckziel& ziel);
// The first sheet's commands (all of the page where it fits one sheet).
PrintBefehlListe DruckseiteAufbauen(int32_t Seite, Druckziel& ziel);

// Builds the page and replays it: on the preview picture when one is given (cleared
// first; a page of several sheets shows them one below the other, Blattabstand pixels of
// grey between), otherwise on the printer as a print document of its own.
void DruckseiteErstellen(int32_t Seite, QImage* Vorschau);
constexpr int Blattabstand = 10;

// A white A4 page picture at the screen's resolution.
QImage LeereVorschauseite();

// Where printed pages go: the source makes one printer per print document. Default: the
// system's default printer; none set up raises error 482.
using Druckerquelle = std::function<std::unique_ptr<QPrinter>()>;
void DruckerquelleSetzen(Druckerquelle quelle);
std::unique_ptr<QPrinter> NeuerDrucker();

}

namespace ModulDrucken {
// How the print windows report a failed print or page: the error window (tests record).
using Fehleranzeige = std::function<void(const Laufzeitfehler&)>;
void FehleranzeigeSetzen(Fehleranzeige anzeige);
void FehlerAnzeigen(const Laufzeitfehler& fehler);
}
