// demoordner: makes a program folder ready for an update from the demo listings server.
// Creates what is missing (listings database, settings file, the channels of the demo
// channel list in table Sender), writes velmora.cfg pointing at the server and stores
// the archive password encrypted. Existing data stays; a second run changes nothing else.
// A nudgebell running from the folder is told to read its channels and velmora.cfg again.
#include "bench/Demodaten.h"
#include "listfetch/DatenfeldDatei.h"
#include "platform/core/Cp1252.h"
#include "platform/core/AtomareDatei.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Programmordner.h"
#include "platform/dao/Dao.h"
#include "shared/ModulArchivschluessel.h"
#include "shared/ModulDatenbankSchema.h"
#include "shared/ModulDatenbankzugriff.h"
#include "baseforge/ModulEinstellungenMigration.h"
#include "shared/ModulEinstellungsarray.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/ModulSteuertext.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTextStream>
#include <cstdlib>

namespace {

using ModulGrundbefehle::SQLText;

QString Text(const DatenfeldDatei& d, int r, const char* feld)
{
    const Variant& v = d.Wert(r, QString::fromLatin1(feld));
    return v.IstNull() || v.IstEmpty() ? QString() : v.ToString();
}

// The channels of the server's list that the table lacks, as favourites. Where no
// channel is a favourite yet (a table the set-up program made), the demo's channels
// become the favourites, in the server's order. demo receives the number of channels in
// the server's list.
int SenderErgaenzen(Dao::Database& db, const QString& senderliste, int& demo)
{
    DatenfeldDatei liste;
    liste.Lesen(senderliste, QStringLiteral("Die Senderliste der Demo ist beschädigt."), QStringLiteral("demoordner"));
    QSet<QString> vorhanden;
    Dao::Recordset rs = ModulDatenbankzugriff::RecordsetOeffnen(db, QStringLiteral("Select SenderKennung from Sender"),
                                                                Dao::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext())
        vorhanden.insert(rs.Fields(QStringLiteral("SenderKennung")).Value().ToString().toLower());
    ModulDatenbankzugriff::DBObjektSchliessen(rs);
    int neu = 0;
    demo = 0;
    for (int r = 1; r <= liste.Datensaetze(); ++r) {
        const QString kennung = Text(liste, r, "SenderKennung");
        if (!kennung.isEmpty())
            ++demo;
        if (kennung.isEmpty() || vorhanden.contains(kennung.toLower()))
            continue;
        const int sortNr = liste.Wert(r, QStringLiteral("SortNrVelmora")).ToInteger();
        ModulDatenbankzugriff::SQLAusfuehren(
            db, QStringLiteral("Insert Into Sender (SenderKennung, DatenNr, Zeichen, Webseite, GueltigAb, GueltigBis, "
                               "Bezeichnung, BezeichnungKurz, Gruppe, SortNr, SortNrVelmora, Favorit) "
                               "Values (%1, %2, %3, %4, %5, %6, %7, %8, %9, ")
                    .arg(SQLText(kennung), SQLText(Text(liste, r, "DatenNr")), SQLText(Text(liste, r, "Zeichen")),
                         SQLText(Text(liste, r, "Webseite")),
                         ModulGrundbefehle::SQLDatum(liste.Wert(r, QStringLiteral("GueltigAb")).ToDatum()),
                         ModulGrundbefehle::SQLDatum(liste.Wert(r, QStringLiteral("GueltigBis")).ToDatum()),
                         SQLText(Text(liste, r, "Bezeichnung")), SQLText(Text(liste, r, "BezeichnungKurz")),
                         SQLText(Text(liste, r, "Gruppe")))
                + QStringLiteral("%1, %1, True)").arg(sortNr));
        vorhanden.insert(kennung.toLower());
        ++neu;
    }
    Dao::Recordset fav = ModulDatenbankzugriff::RecordsetOeffnen(
        db, QStringLiteral("Select count(*) as n from Sender Where Favorit=True"), Dao::dbOpenSnapshot);
    const bool keine = fav.Fields(QStringLiteral("n")).Value().ToLong() == 0;
    ModulDatenbankzugriff::DBObjektSchliessen(fav);
    if (keine)
        for (int r = 1; r <= liste.Datensaetze(); ++r)
            ModulDatenbankzugriff::SQLAusfuehren(
                db, QStringLiteral("Update Sender Set Favorit=True, SortNr=%1 Where SenderKennung=%2")
                        .arg(r)
                        .arg(SQLText(Text(liste, r, "SenderKennung"))));
    return neu;
}

// The demo's velmora.cfg with its server address replaced by the running server's.
bool KonfigurationSchreiben(const QString& demo, const QString& url, const QString& ziel, QString* fehler)
{
    QFile f(QDir(demo).filePath(QStringLiteral("velmora.cfg")));
    if (!f.open(QIODevice::ReadOnly)) {
        *fehler = QStringLiteral("velmora.cfg der Demo fehlt in %1.").arg(demo);
        return false;
    }
    QString text = Plattform::AusCp1252(f.readAll());
    const QString marke = QStringLiteral("tvdatenseiteqrtv=");
    const qsizetype a = text.indexOf(marke);
    const qsizetype e = a < 0 ? -1 : text.indexOf(u'\r', a);
    QString alt = a < 0 ? QString() : text.mid(a + marke.size(), e - a - marke.size());
    if (!alt.endsWith(QStringLiteral("daten/"))) {
        *fehler = QStringLiteral("velmora.cfg der Demo nennt keine Datenseite.");
        return false;
    }
    alt.chop(6);
    text.replace(alt, url.endsWith(u'/') ? url : url + u'/');
    return Plattform::AtomarSchreiben(ziel, Plattform::ZuCp1252(text), fehler);
}

}

int main(int argc, char** argv)
{
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Bereitet einen Programmordner für die Demo-Listings vor."));
    p.addHelpOption();
    const QCommandLineOption ordner("programmordner", "Programmordner.", "ordner");
    const QCommandLineOption demo("demo", "Ordner der Demo-Listings (von demogen).", "ordner");
    const QCommandLineOption url("url", "Basisadresse des laufenden Servers.", "adresse");
    const QCommandLineOption passwortDatei("passwort-datei", "Archivpasswort aus der ersten Zeile dieser Datei (UTF-8); "
                                                             "Vorgabe: das der Demo.", "datei");
    p.addOptions({ordner, demo, url, passwortDatei});
    p.process(app);
    QTextStream err(stderr);
    if (!p.isSet(ordner) || !p.isSet(demo) || !p.isSet(url)) {
        err << "demoordner: --programmordner, --demo und --url sind nötig.\n";
        return 2;
    }
    const QString programmordner = QDir(p.value(ordner)).absolutePath();
    QDir().mkpath(programmordner);
    Plattform::ProgrammordnerSetzen(programmordner);
    QString passwort = DemoPasswort();
    if (p.isSet(passwortDatei)) {
        QFile f(p.value(passwortDatei));
        if (!f.open(QIODevice::ReadOnly)) {
            err << "demoordner: Passwortdatei nicht lesbar.\n";
            return 2;
        }
        passwort = QString::fromUtf8(f.readLine()).remove(u'\r').remove(u'\n');
    }
    // Once the folder may have changed, also on a failure: its bell built its menu from the
    // channels and read the product's name at its start.
    bool angefasst = false;
    const auto glockeAuffrischen = [&] {
        if (angefasst)
            ModulSteuertext::NudgebellDesOrdnersAuffrischen(programmordner);
    };
    try {
        const QString mdb = QDir(programmordner).filePath(QStringLiteral("tvdaten.mdb"));
        if (!QFileInfo::exists(mdb))
            ModulDatenbankSchema::LeereDatenbankErzeugen(mdb);
        if (!ModulEinstellungsarray::EinstellungsdateiVorhanden()) {
            // A new folder starts from the set-up program's initial values.
            ModulEinstellungenMigration::EinstellungenMigrieren();
            Variant e = ModulEinstellungsarray::GetEinstellungsarray();
            e(1) = Variant(mdb);
            e(81) = Variant(true);   // pictures of the listings
            e(84) = Variant(false);  // no tips in the status window
            ModulEinstellungsarray::SetEinstellungsarray(e);
        } else if (ModulEinstellungsarray::GetEinstellung(1).ToString().isEmpty()) {
            ModulEinstellungsarray::SetEinstellung(1, Variant(mdb));
        }
        Dao::Database db = ModulDatenbankzugriff::DatenbankOeffnen(mdb);
        angefasst = true;
        int senderDerDemo = 0;
        const int neu = SenderErgaenzen(db, QDir(p.value(demo)).filePath(QStringLiteral("daten/sender.lst")), senderDerDemo);
        ModulDatenbankzugriff::DBObjektSchliessen(db);
        QString fehler;
        if (!KonfigurationSchreiben(p.value(demo), p.value(url), QDir(programmordner).filePath(QStringLiteral("velmora.cfg")),
                                    &fehler) ||
            !ModulArchivschluessel::KennwortSpeichern(passwort, programmordner, &fehler)) {
            err << "demoordner: " << fehler << "\n";
            glockeAuffrischen();
            return 1;
        }
        // A folder that has every channel already (the set-up program's table) is no failure.
        if (neu == 0 && senderDerDemo > 0)
            QTextStream(stdout) << "Programmordner " << programmordner << ": alle " << senderDerDemo
                                << " Sender der Demo sind schon eingetragen\n";
        else
            QTextStream(stdout) << "Programmordner " << programmordner << ": " << neu << " Sender ergänzt\n";
    } catch (const Laufzeitfehler& f) {
        err << "demoordner: " << f.Beschreibung << "\n";
        glockeAuffrischen();
        return 1;
    }
    glockeAuffrischen();
    return 0;
}
