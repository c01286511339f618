#include "ModulUpdate.h"
#include "FormStatus.h"
#include "FormVistatest.h"
#include "ModulEinstellungenMigration.h"
#include "ModulFehlerbox.h"
#include "ModulKorrekturen.h"
#include "ModulMarkierungenMigration.h"
#include "ModulRegistrierschluessel.h"
#include "ModulSchema.h"
#include "platform/core/DeutschesFormat.h"
#include "platform/core/Programmordner.h"
#include "platform/core/Prompter.h"
#include "platform/ipc/LokalerKanal.h"
#include "shared/ModulBetriebssystem.h"
#include "shared/ModulDatenbankReorganisation.h"
#include "shared/ModulDatenbankzugriff.h"
#include "shared/ModulEinstellungsarray.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/ModulRegistrierung.h"
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QWidget>
#include <dlfcn.h>
#include <QStandardPaths>

using namespace ModulFehlerbox;
using ModulSchema::Sql;

namespace ModulUpdate {

Laufzustand Lauf;

namespace {

const QString CrLf = QStringLiteral("\r\n");

const Komponente KomponentenListe[] = {
    {"comctl32.ocx", "ComctlLib.Steuerelemente", Anbieter::Widgetbibliothek},
    {"mscomctl.ocx", "MSComctlLib.Steuerelemente", Anbieter::Widgetbibliothek},
    {"resizer.ocx", "ImageResizer.Resizer", Anbieter::Guidora},
    {"datestrip.ocx", "ControlDatestrip.Datestrip", Anbieter::Guidora},
    {"sidebar.ocx", "ControlSidebar.Sidebar", Anbieter::Guidora},
    {"glossknob.ocx", "ControlGlossKnob.GlossKnob", Anbieter::Guidora},
    {"panelstrip.ocx", "PanelStripControl.PanelStrip", Anbieter::Guidora},
};

QString RegText(const QString& name)
{
    Variant wert = QString();
    ModulRegistrierung::RegWertLesen(HKEY_LOCAL_MACHINE, Schluessel::Gemeinsames, name, wert);
    return wert.ToString();
}

void Datenvolumen(bool ersteReparatur)
{
    Dao::Database db;
    if (!ModulSchema::Oeffnen(db))
        return;
    const QString sql = ModulSchema::TabelleVorhanden(db, QStringLiteral("Sendungen"))
                            ? QStringLiteral("Select count(*) from Sendungen")
                            : QStringLiteral("Select count(*) from TVDaten");
    qint64 anzahl = 0;
    Anweisung([&] {
        Dao::Recordset rs = ModulDatenbankzugriff::RecordsetOeffnen(db, sql);
        if (!rs.Eof())
            anzahl = rs.Fields(0).Value().ToDouble();
        ModulDatenbankzugriff::DBObjektSchliessen(rs);
    });
    ModulSchema::Schliessen(db);
    Lauf.Schwelle = Schwellenwert(anzahl);
    if (!ersteReparatur && Lauf.Schwelle != 0)
        Plattform::MsgBox(Schwellenmeldung(Lauf.Schwelle), Box::Information, QStringLiteral("Aktualisierung"));
}

void SenderkennungKorrigieren()
{
    ModulKorrekturen::SenderreihenfolgeKorrigieren();
    Dao::Database db;
    if (!ModulSchema::Oeffnen(db))
        return;
    if (ModulSchema::TabelleVorhanden(db, QStringLiteral("Favoritensender"))) {
        bool gefunden = false;
        Anweisung([&] {
            Dao::Recordset rs = ModulDatenbankzugriff::RecordsetOeffnen(
                db, QStringLiteral("Select * from Favoritensender Where Senderkennung='RTL2'"));
            gefunden = !rs.Eof();
            ModulDatenbankzugriff::DBObjektSchliessen(rs);
        });
        if (gefunden) {
            Baseforge::StatusZeileSetzen(QStringLiteral("Datenbankinhalte werden geändert.."));
            Sql(db, QStringLiteral("Update Favoritensender Set Senderkennung='RTL II' Where Senderkennung='RTL2'"));
            if (ModulSchema::TabelleVorhanden(db, QStringLiteral("TVDaten")))
                Sql(db, QStringLiteral("Update TVDaten Set Senderkennung='RTL II' Where Senderkennung='RTL2'"));
        }
    }
    ModulSchema::Schliessen(db);
}

void Reorganisieren()
{
    QString pfad;
    if (!Anweisung([&] { pfad = ModulDatenbankReorganisation::FindDatenbankdatei(); }))
        return;
    Anweisung([&] { ModulDatenbankReorganisation::DatenbankReorganisieren(pfad); });
}

// Two runs would race through the same migration: one per program folder at a time. The lock
// lies in the user's own socket folder, which no other account can make first; empty, with
// the reason in grund, where there is none.
QString Sperrdatei(const QString& ordner, QString* grund = nullptr)
{
    const QString basis = Ipc::Kanalordner(grund);
    if (basis.isEmpty())
        return QString();
    const QByteArray kennung = QCryptographicHash::hash(QDir(ordner).absolutePath().toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return basis + QStringLiteral("/baseforge-") + QString::fromLatin1(kennung) + QStringLiteral(".lock");
}

int Lauf_(bool ersteReparatur)
{
    // 4
    Baseforge::Statusfenster().show();
    Baseforge::Statusfenster().raise();
    Baseforge::Statusfenster().activateWindow();
    Baseforge::StatusNeuZeichnen();
    // 5
    const QString system = ModulBetriebssystem::GetBetriebssystemName().left(13).toLower();
    if (system == QStringLiteral("windows vista") || system.startsWith(QStringLiteral("linux"))) {
        if (!Baseforge::OrdnerzugriffPruefen())
            return 1;
    }
    // 6
    if (ersteReparatur) {
        Baseforge::StatusZeileSetzen(QStringLiteral("Datenbank wird überprüft.."));
        Reorganisieren();
    }
    // 7 – 9
    Baseforge::StatusZeileSetzen(QStringLiteral("Datenvolumen wird ermittelt.."));
    Datenvolumen(ersteReparatur);
    Baseforge::StatusZeileSetzen(QStringLiteral("Daten korrigieren.."));
    SenderkennungKorrigieren();
    Baseforge::StatusZeileSetzen(QStringLiteral("Einstellungen werden korrigiert.."));
    ModulKorrekturen::RegistryKorrigieren(Lauf.Version);
    // 10 – 12
    OhneFehlerbox([&] { QDir().mkpath(Lauf.Programmordner + QStringLiteral("Temp")); });
    Baseforge::StatusZeileSetzen(QStringLiteral("Finder werden erstellt.."));
    ModulKorrekturen::FinderAnlegen(Lauf.Version);
    ModulKorrekturen::KonfigurationsdateienKorrigieren();
    // 13 – 17
    Baseforge::StatusZeileSetzen(QStringLiteral("Datenbank wird angepasst.."));
    ModulSchema::DatenbankAnpassen();
    if (!ModulEinstellungsarray::EinstellungsdateiVorhanden())
        ModulEinstellungenMigration::EinstellungenMigrieren();
    Dao::Database db;
    if (ModulSchema::Oeffnen(db)) {
        ModulSchema::DatenbankErgaenzen(db);
        ModulKorrekturen::UebersichtFinderAktualisieren();
        ModulSchema::KzHDTVAnlegen(db);
        ModulSchema::Schliessen(db);
    } else {
        ModulKorrekturen::UebersichtFinderAktualisieren();
    }
    // 18
    Baseforge::StatusZeileSetzen(QStringLiteral("Komponenten werden registriert."));
    Lauf.Registrierfehler = KomponentenRegistrieren();
    // 19
    if (!Lauf.Version.isEmpty()) {
        Baseforge::StatusZeileSetzen(QStringLiteral("Informationen werden aktualisiert.."));
        Dao::Database info;
        if (ModulSchema::Oeffnen(info)) {
            Sql(info, QStringLiteral("Update Informationen Set Wert='5.x' Where Name='VersionAnz'"));
            Sql(info, QStringLiteral("Update Informationen Set Wert='5' Where Name='Version'"));
            ModulSchema::Schliessen(info);
        }
    }
    // 20, 21
    Baseforge::StatusZeileSetzen(QStringLiteral("Datenbank wird reorganisiert.."));
    Reorganisieren();
    Baseforge::StatusZeileSetzen(QStringLiteral("Fertig."));
    return 0;
}

}  // namespace

bool ErsteReparaturVerlangt(const QString& befehlszeile)
{
    return befehlszeile.contains(QStringLiteral("/firstrepair"), Qt::CaseInsensitive);
}

int Schwellenwert(qint64 anzahl)
{
    int schwelle = 0;
    for (int s : {50000, 100000, 200000, 500000, 1000000})
        if (anzahl > s)
            schwelle = s;
    return schwelle;
}

QString Schwellenmeldung(int schwelle)
{
    return QStringLiteral("In Ihrer Datenbankdatei befinden sich mehr als ") +
           Plattform::FormatZahl(schwelle, QStringLiteral("#,##0")) + QStringLiteral(" Datensätze.") + CrLf +
           QStringLiteral("Dieser Aktualisierungsvorgang kann deshalb mehrere Minuten in Anspruch nehmen.") + CrLf +
           QStringLiteral("Haben Sie bitte etwas Geduld.");
}

const Komponente* Komponenten(int& anzahl)
{
    anzahl = int(std::size(KomponentenListe));
    return KomponentenListe;
}

QString Anbieterdatei(Anbieter anbieter)
{
    if (anbieter == Anbieter::Widgetbibliothek) {
        Dl_info info{};
        if (dladdr(static_cast<const void*>(&QWidget::staticMetaObject), &info) == 0 || !info.dli_fname)
            return {};
        const QFileInfo datei(QFile::decodeName(info.dli_fname));
        return datei.isFile() ? datei.canonicalFilePath() : QString();
    }
    const QString programm = QDir(Plattform::Programmordner()).filePath(QStringLiteral("guidora"));
    return QFileInfo(programm).isFile() ? programm : QString();
}

QStringList KomponentenRegistrieren()
{
    QStringList fehler;
    for (const Komponente& k : KomponentenListe) {
        const QString pfad = Anbieterdatei(k.anbieter);
        bool ok = !pfad.isEmpty();
        if (ok) {
            const QString schluessel = QStringLiteral("Software\\Classes\\") + QString::fromLatin1(k.progId);
            ModulRegistrierung::RegSchluesselAnlegen(HKEY_LOCAL_MACHINE, schluessel, QString());
            ok = ModulRegistrierung::RegWertSchreiben(HKEY_LOCAL_MACHINE, schluessel, QStringLiteral("Pfad"),
                                                      QDir::toNativeSeparators(pfad));
        }
        if (!ok)
            fehler << QString::fromLatin1(k.datei);
    }
    return fehler;
}

int Main(const QStringList& argumente)
{
    // 1, 2
    Lauf = Laufzustand();
    Lauf.Befehlszeile = argumente.mid(1).join(QLatin1Char(' '));
    // The access layer keeps its own collision and repair boxes; its repair offer runs
    // the reorganisation.
    ModulDatenbankzugriff::ReparaturSetzen([](const QString& pfad) { ModulDatenbankReorganisation::DatenbankReorganisieren(pfad); });
    Plattform::ServiceModusSetzen(false);
    NachDerWahlSetzen([] { Baseforge::StatusNeuZeichnen(); });
    Lauf.Computername = ModulMarkierungenMigration::Benutzername();
    Lauf.Programmordner = ModulGrundbefehle::BackslashAnhaengen(Plattform::Programmordner());
    QDir::setCurrent(Lauf.Programmordner);

    QString grund;
    const QString sperrpfad = Sperrdatei(Lauf.Programmordner, &grund);
    if (sperrpfad.isEmpty()) {
        Plattform::MsgBox(grund + QStringLiteral(" BaseForge kann nicht sicher allein laufen. Der Vorgang wird abgebrochen."),
                          Box::Critical, QStringLiteral("BaseForge"));
        return 1;
    }
    QLockFile sperre(sperrpfad);
    sperre.setStaleLockTime(0);
    if (!sperre.tryLock(0)) {
        // Only a lock another run holds means one runs; a lock file that cannot be made is said as such.
        if (sperre.error() != QLockFile::LockFailedError) {
            Plattform::MsgBox(QStringLiteral("Die Sperrdatei \"%1\" kann nicht angelegt werden, so dass BaseForge nicht "
                                             "sicher allein laufen kann. Der Vorgang wird abgebrochen.")
                                  .arg(sperrpfad),
                              Box::Critical, QStringLiteral("BaseForge"));
            return 1;
        }
        Plattform::MsgBox(QStringLiteral("BaseForge läuft bereits. Bitte warten Sie, bis die laufende Aktualisierung beendet ist."),
                          Box::Exclamation, QStringLiteral("BaseForge"));
        return 2;
    }
    // 3
    Lauf.VersionAnz = RegText(QStringLiteral("VersionAnz"));
    Lauf.Version = RegText(QStringLiteral("Version"));

    int ergebnis;
    try {
        ergebnis = Lauf_(ErsteReparaturVerlangt(Lauf.Befehlszeile));
    } catch (const Abbruch&) {
        ergebnis = 1;
    }
    Baseforge::StatusfensterEntladen();
    NachDerWahlSetzen({});
    return ergebnis;
}

}
