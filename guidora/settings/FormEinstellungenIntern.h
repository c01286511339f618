#pragma once
// Helpers the source files of the settings dialog share.
#include "shared/Twips.h"

#include <QString>
#include <QWidget>

namespace EinstellungenIntern {

inline const QString CrLf = QStringLiteral("\r\n");

// Places a control by its design position in twips.
inline void G(QWidget* w, int links, int oben, int breite, int hoehe)
{
    w->setGeometry(Twips::Rechteck(links, oben, breite, hoehe, w));
}

// Pixels of a length in twips.
inline int P(int twips, const QWidget* w = nullptr)
{
    return Twips::ZuPixel(twips, w);
}

// The section labels: the titles of a section's error message and the names of the
// sections a failed fill leaves alone.
namespace Abschnitt {
inline const QString Oberflaeche = QStringLiteral("Oberfläche");
inline const QString Internetverbindung = QStringLiteral("Internetverbindung");
inline const QString TVUpdate = QStringLiteral("TV-Update");
inline const QString Liveupdate = QStringLiteral("Liveupdate");
inline const QString Datenbestand = QStringLiteral("Datenbestand");
inline const QString Favoritensender = QStringLiteral("Favoritensender");
inline const QString Outlook = QStringLiteral("Outlook-Konfiguration");
inline const QString Skins = QStringLiteral("Skins");
inline const QString Skin = QStringLiteral("Skin");
inline const QString Sendungsoptionen = QStringLiteral("Sendungsoptionen");
inline const QString Weckora = QStringLiteral("Weckora");
inline const QString Spezialbuttons = QStringLiteral("Spezialbuttons");
inline const QString TVAufzeichnungen = QStringLiteral("TV-Aufzeichnungen");
inline const QString Reinitialisierung = QStringLiteral("Reinistialisierungschalter");
}

}
