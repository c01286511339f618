#include "tools/wipeconf/ModulWipeconf.h"

#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Programmordner.h"
#include "platform/core/Prompter.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/ModulRegistrierung.h"

#include <QFile>

namespace ModulWipeconf {

bool Bestaetigt(const QStringList& Argumente)
{
    for (const QString& a : Argumente) {
        const QString t = a.trimmed();
        if (t.compare(u"/ja", Qt::CaseInsensitive) == 0 || t.compare(u"/yes", Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QStringList Schluessel()
{
    const QString g = QStringLiteral("Software\\Ornavel\\Guidora");
    return {g + QStringLiteral("\\Gemeinsames"),
            g + QStringLiteral("\\Guidora\\DownloadSuchtexte"),
            g + QStringLiteral("\\Guidora\\Fensterpositionen"),
            g + QStringLiteral("\\Guidora\\Finder"),
            g + QStringLiteral("\\Guidora\\Suchtexte"),
            g + QStringLiteral("\\Guidora\\Tagesleiste"),
            g + QStringLiteral("\\Guidora\\WeitereSchaltflächen"),
            g + QStringLiteral("\\Guidora"),
            g + QStringLiteral("\\Nudgebell\\Termine"),
            g + QStringLiteral("\\Nudgebell"),
            g + QStringLiteral("\\FreshKick"),
            g};
}

void EinstellungenEntfernen()
{
    using namespace ModulRegistrierung;
    for (const QString& s : Schluessel())
        RegSchluesselLoeschen(HKEY_LOCAL_MACHINE, s);
    const QString run = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run");
    RegWertLoeschen(HKEY_LOCAL_MACHINE, run, QStringLiteral("Nudgebell"));
    RegWertLoeschen(HKEY_CURRENT_USER, run, QStringLiteral("Nudgebell"));
    const QString cfg = ModulGrundbefehle::BackslashAnhaengen(Plattform::Programmordner()) + QStringLiteral("guidora.cfg");
    QFile datei(cfg);
    if (datei.exists() && !datei.remove())
        throw Laufzeitfehler(Fehlernummer::ZugriffVerweigert, Laufzeitfehler::StandardBeschreibung(70) +
                                                                  QStringLiteral(": ") + cfg);
}

void Main(const QStringList& Argumente)
{
    bool loeschen = Bestaetigt(Argumente);
    if (!loeschen && Argumente.join(QString()).trimmed().isEmpty())
        loeschen = Plattform::MsgBox(QStringLiteral("Dieses Programm entfernt alle gespeicherten Einstellungen\r\n"
                                                    "des Velmora Quintaros und stellt diesen damit auf den\r\n"
                                                    "Ausgangszustand zurück.\r\n\r\n"
                                                    "Möchten Sie wirklich alle Einträge entfernen ?"),
                                     Box::YesNo | Box::Exclamation, QStringLiteral("Standard wiederherstellen")) == Box::Yes;
    if (loeschen)
        EinstellungenEntfernen();
}

}
