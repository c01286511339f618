#include "bench/Demoimport.h"

#include "listfetch/DatenfeldDatei.h"
#include "listfetch/ModulDatenImport.h"
#include "platform/core/Datum.h"
#include "platform/core/Laufzeitfehler.h"
#include "shared/ModulGrundbefehle.h"

#include <QDir>

bool DemoEinlesen(Dao::Database& db, const DemoOptionen& o, const QString& programmordner, QString* fehler)
{
    try {
        DatenfeldDatei liste;
        liste.Lesen(o.Ausgabe + "/daten/sender.lst", "sender.lst", "Demo");
        auto wert = [&](int r, const char* feld) { return liste.Wert(r, QString::fromLatin1(feld)).ToString(); };
        for (int r = 1; r <= liste.Datensaetze(); ++r)
            db.Execute(QStringLiteral("Insert Into Sender (SenderKennung, DatenNr, Bezeichnung, BezeichnungKurz, Zeichen, Webseite,"
                                      " GueltigAb, GueltigBis, Favorit, SortNr) Values (%1, %2, %3, %4, %5, '', #1/1/2000#,"
                                      " #12/31/2999#, true, %6)")
                           .arg(ModulGrundbefehle::SQLText(wert(r, "SenderKennung")), ModulGrundbefehle::SQLText(wert(r, "DatenNr")),
                                ModulGrundbefehle::SQLText(wert(r, "Bezeichnung")), ModulGrundbefehle::SQLText(wert(r, "BezeichnungKurz")),
                                ModulGrundbefehle::SQLText(wert(r, "Zeichen")))
                           .arg(r));
        Collection<QString> keywords;
        ImportEinstellungen e;
        e.Passwort = o.Passwort.isEmpty() ? DemoPasswort() : o.Passwort;
        e.Programmordner = programmordner;
        Importstapel stapel(db, keywords, e);
        for (int r = 1; r <= liste.Datensaetze(); ++r) {
            const QString nr = wert(r, "DatenNr");
            const QStringList z = QDir(o.Ausgabe + "/daten/tv").entryList({nr + "_*.zip"});
            if (!z.isEmpty())
                stapel.Hinzufuegen(o.Ausgabe + "/daten/tv/" + z.first(), Plattform::AusQDate(o.Start),
                                   ImportSender{wert(r, "SenderKennung"), nr, wert(r, "Bezeichnung")}, false);
        }
        stapel.Ausfuehren();
        return true;
    } catch (const Laufzeitfehler& f) {
        if (fehler)
            *fehler = f.Beschreibung;
        return false;
    }
}
