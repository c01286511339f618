#include "guidora/settings/ModulDatenLoeschen.h"

#include "guidora/settings/ModulEinstellungsregeln.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Prompter.h"
#include "shared/GemeinsamesModulMarkierungen.h"
#include "shared/ModulDatenbankzugriff.h"
#include "shared/ModulGrundbefehle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ModulDatenLoeschen {

namespace {

struct Abgebrochen {};

void Melden(const Rueckmeldung& r, int prozent, const QString& text)
{
    if (r.Fortschritt)
        r.Fortschritt(prozent, text);
}

bool Abbrechen(const Rueckmeldung& r)
{
    return r.Abbruch && r.Abbruch();
}

// A picture name of the listings names a file in the picture folder and nothing else.
QString Bildpfad(const QDir& ordner, const QString& name)
{
    const QString datei = QFileInfo(name.trimmed().replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    if (datei.isEmpty() || datei == QLatin1String(".") || datei == QLatin1String(".."))
        return {};
    return ordner.filePath(datei);
}

}

void InEinerTransaktion(Dao::Database& db, const std::function<void()>& arbeit)
{
    const auto zurueck = [&db] {
        try {
            db.Rollback();
        } catch (const Laufzeitfehler&) {
            // Nothing was committed; the transaction is gone either way.
        }
    };
    while (true) {
        db.BeginTrans();
        try {
            arbeit();
            db.CommitTrans();
            return;
        } catch (const Laufzeitfehler& e) {
            zurueck();
            if (!ModulDatenbankzugriff::IstZugriffskollision(e.Nummer))
                throw;
            const int antwort = Plattform::MsgBox(
                QStringLiteral("Die TV-Datenbank wird gerade von einem anderen Programmteil verwendet. Es wurde nichts "
                               "geändert.\r\n\r\nMöchten Sie den Vorgang wiederholen?"),
                Box::RetryCancel | Box::Exclamation, ModulDatenbankzugriff::GetProgrammTitel());
            if (antwort != Box::Retry)
                throw;
        } catch (...) {
            zurueck();
            throw;
        }
    }
}

Ergebnis Loeschen(const QString& dbDatei, const QString& bilderOrdner, const Auswahl& a, const Rueckmeldung& r)
{
    Ergebnis erg;
    const QString w = ModulEinstellungsregeln::LoeschBedingung(a.Zukunft, a.Vergangenheit, a.Archiv);
    const bool alleBilder = a.Zukunft && a.Vergangenheit && a.Archiv;
    QStringList bilder;
    Melden(r, 20, QStringLiteral("Ermittle Daten.."));
    Dao::Database db;
    try {
        db = ModulDatenbankzugriff::DatenbankOeffnen(dbDatei);
        InEinerTransaktion(db, [&] {
            bilder.clear();
            if (!w.isEmpty()) {
                Melden(r, 20, QStringLiteral("Lösche Daten.."));
                if (!alleBilder) {
                    Dao::Recordset rs = db.OpenRecordset(QStringLiteral(" Select Bilddateiname") + QStringLiteral(" from Sendungen") +
                                                             QStringLiteral(" Where ") + w + QStringLiteral(" and ") +
                                                             QStringLiteral(" KzBilddateiHeruntergeladen=true") +
                                                             QStringLiteral(" Group by Bilddateiname"),
                                                         Dao::dbOpenSnapshot);
                    while (!rs.Eof()) {
                        const Variant v = rs.Fields(QStringLiteral("Bilddateiname")).Value();
                        if (!v.IstNull() && !v.ToString().trimmed().isEmpty())
                            bilder << v.ToString().trimmed();
                        rs.MoveNext();
                    }
                    rs.Close();
                }
                if (Abbrechen(r))
                    throw Abgebrochen{};
                Melden(r, 50, QStringLiteral("Lösche Daten.."));
                db.Execute(QStringLiteral(" Delete SendungenDetails.*") +
                               QStringLiteral(" from SendungenDetails left join Sendungen on SendungenDetails.Pos = Sendungen.Pos") +
                               QStringLiteral(" Where ") + w,
                           Dao::dbFailOnError);
                if (Abbrechen(r))
                    throw Abgebrochen{};
                Melden(r, 50, QStringLiteral("Lösche Daten.."));
                db.Execute(QStringLiteral("Delete from Sendungen Where ") + w, Dao::dbFailOnError);
                db.Execute(QStringLiteral("Update Sendungen right join Markierungen on Sendungen.Pos=Markierungen.Pos Set "
                                          "Markierungen.Pos=0 Where Sendungen.Pos Is Null"),
                           Dao::dbFailOnError);
                if (a.Zukunft && a.Vergangenheit)
                    db.Execute(QStringLiteral("Delete * from Keywords"), Dao::dbFailOnError);
            }
            if (a.Favoritenliste) {
                Melden(r, 90, QStringLiteral("Lösche Favoritenliste.."));
                db.Execute(QStringLiteral("Delete from Markierungen Where User=") +
                               ModulGrundbefehle::SQLText(GemeinsamesModul::GetBenutzername()),
                           Dao::dbFailOnError);
            }
            if (Abbrechen(r))
                throw Abgebrochen{};
        });
        ModulDatenbankzugriff::DBObjektSchliessen(db);
    } catch (const Abgebrochen&) {
        ModulDatenbankzugriff::DBObjektSchliessen(db);
        erg.Abgebrochen = true;
        return erg;
    } catch (const Laufzeitfehler& e) {
        ModulDatenbankzugriff::DBObjektSchliessen(db);
        erg.Fehler = QStringLiteral("Die Daten konnten nicht gelöscht werden; der Datenbestand ist unverändert.\r\n\r\n(") +
                     QString::number(e.Nummer) + QStringLiteral(") ") + e.Beschreibung;
        return erg;
    }
    erg.Ok = true;

    // The pictures follow the rows: a picture left over costs only space.
    const QDir ordner(bilderOrdner);
    const bool ordnerOk = !bilderOrdner.trimmed().isEmpty() && ordner.exists() && !ordner.isRoot();
    if (!w.isEmpty() && ordnerOk) {
        if (alleBilder) {
            for (const QFileInfo& f : ordner.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
                if (QFile::remove(f.absoluteFilePath()))
                    ++erg.BilderGeloescht;
            }
        } else {
            for (int i = 0; i < bilder.size(); ++i) {
                if (Abbrechen(r))
                    break;
                Melden(r, 50 + 30 * (i + 1) / int(bilder.size()), QStringLiteral("Lösche Bilddateien.."));
                const QString pfad = Bildpfad(ordner, bilder[i]);
                if (!pfad.isEmpty() && QFileInfo(pfad).isFile() && QFile::remove(pfad))
                    ++erg.BilderGeloescht;
            }
        }
    }
    return erg;
}

}
