#include "ModulDatenbankzugriff.h"
#include "platform/core/AtomareDatei.h"
#include "platform/core/Datum.h"
#include "platform/core/DeutschesFormat.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Programmordner.h"
#include "platform/core/Prompter.h"
#include "platform/core/Uhr.h"
#include "shared/Einstellungen.h"
#include "shared/FormSysFehler.h"
#include "shared/GemeinsamesModul.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/ModulEinstellungsarray.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QThread>
#include <cmath>
#include <system_error>
#include <fcntl.h>
#include <unistd.h>

namespace ModulDatenbankzugriff {

std::optional<Dao::DBEngine> DatenbankEngine;
int32_t MaxZugriffsversuche = 10;
bool FehlermeldungUnterdruecken = false;

namespace {

const QString CrLf = QStringLiteral("\r\n");
constexpr int IndexZugriffsversuche = 127;   // VersucheBeiZugriffskollision
constexpr qint64 ProtokollGrenze = 1048576;
constexpr int Grundwartezeit = 3000;
constexpr int Zufallswartezeit = 1000;

std::function<void(int)> g_schlaefer;
std::function<int(int)> g_zufall;
std::function<void(const QString&)> g_reparatur;

const QString& Kollisionstext()
{
    static const QString text =
        QStringLiteral("Eine andere Funktion verhindert gerade die Datenfreigabe aufgrund eines längeres Zugriffs.") + CrLf
        + QStringLiteral("Bitte warten Sie einen Augenblick und klicken Sie dann auf [Wiederholen].");
    return text;
}

QString Fehlerteil(long nummer, const QString& beschreibung)
{
    return CrLf + QStringLiteral("Der genaue Fehler lautet:") + CrLf + CrLf + QLatin1Char('(') + QString::number(nummer)
        + QStringLiteral(") ") + beschreibung;
}

[[noreturn]] void Ausloesen(long nummer, const QString& beschreibung)
{
    throw Laufzeitfehler(nummer, beschreibung, Plattform::ProgrammDateiname());
}

// Whole seconds boundaries crossed between two date-time values.
int64_t Sekundengrenzen(double von, double bis)
{
    const auto sekunde = [](double datum) {
        const qint64 ms = std::llround(datum * 86400000.0);
        return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
    };
    return sekunde(bis) - sekunde(von);
}

// One attempt's failure, or number 0.
struct Ergebnis {
    long nummer = 0;
    QString beschreibung;
    bool Fehlgeschlagen() const { return nummer != 0; }
};

template <typename F>
Ergebnis Versuchen(F&& f)
{
    try {
        f();
    } catch (const Laufzeitfehler& e) {
        return {e.Nummer != 0 ? e.Nummer : 1, e.Beschreibung};
    }
    return {};
}

// Slow and failed calls go to the access log.
void Protokollieren(double start, const Ergebnis& e, const QString& sql)
{
    const double ende = Plattform::Jetzt();
    const int64_t sekunden = Sekundengrenzen(start, ende);
    if (e.Fehlgeschlagen() || sekunden >= 2)
        DBZugriffProtokollieren(ZugriffsprotokollZeile(ende, e.nummer, sekunden, sql));
}

void SqlSpur(const QString& sql)
{
    if (Plattform::ServiceModus())
        GemeinsamesModul::LogZeileSchreiben(QStringLiteral("freshkick.log"), QStringLiteral("SQL:") + sql);
}

void MaxZugriffsversucheLaden()
{
    int32_t n = 0;
    try {
        n = ModulEinstellungsarray::GetEinstellung(IndexZugriffsversuche).ToLong();
    } catch (const Laufzeitfehler&) {
        n = 0;
    }
    MaxZugriffsversuche = n == 0 ? 10 : n;
}

void ZufallsWarten()
{
    const int zufall = g_zufall ? g_zufall(Zufallswartezeit)
                                : int(QRandomGenerator::global()->bounded(Zufallswartezeit));
    const int ms = Grundwartezeit + zufall;
    if (g_schlaefer)
        g_schlaefer(ms);
    else
        QThread::msleep(static_cast<unsigned long>(ms));
}

// Counts a collision; true while automatic retries are left (after the wait).
bool AutomatischWiederholen(int& versuche)
{
    if (versuche == 0)
        MaxZugriffsversucheLaden();
    ++versuche;
    if (versuche > MaxZugriffsversuche)
        return false;
    ZufallsWarten();
    return true;
}

int OffeneRecordsets(const Dao::Database& db)
{
    try {
        return db.IstNichts() ? -1 : db.Recordsets().Count();
    } catch (const Laufzeitfehler&) {
        return -1;
    }
}

// Closes a database with no open recordsets after a failed attempt, releasing this
// program's own locks before the retry. Returns true when it was closed.
bool SchliessenWennFrei(Dao::Database& db)
{
    // Closing would roll an open transaction back and run the retry outside it.
    if (OffeneRecordsets(db) != 0 || (db && db.TransaktionOffen()))
        return false;
    try {
        db.Close();
    } catch (const Laufzeitfehler&) {
    }
    return true;
}

// The hourglass while the repair runs.
class Wartezeiger {
public:
    Wartezeiger()
        : m_an(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
    {
        if (m_an)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~Wartezeiger()
    {
        if (m_an)
            QGuiApplication::restoreOverrideCursor();
    }
    Wartezeiger(const Wartezeiger&) = delete;
    Wartezeiger& operator=(const Wartezeiger&) = delete;

private:
    bool m_an;
};

Dao::Recordset Oeffnen(Dao::Database& db, const QString& sql, int16_t typ, int16_t optionen)
{
    if (typ == 0 && optionen == 0)
        return db.OpenRecordset(sql);
    if (typ == 0)
        return {};
    if (optionen == 0)
        return db.OpenRecordset(sql, typ);
    return db.OpenRecordset(sql, typ, optionen);
}

enum class Art { Abfrage, Anweisung };

// The boxes after a failed attempt whose automatic retries are used up. Returns the
// answer: Retry, or anything else to give up.
int Rueckfrage(Art art, const Ergebnis& e, const QString& pfad)
{
    const int stil = Box::RetryCancel | Box::Exclamation;
    if (IstZugriffskollision(e.nummer))
        return Plattform::MsgBox(Kollisionstext(), stil | Box::SetForeground,
                                 art == Art::Abfrage ? QStringLiteral("Datenzugriffskollision") : GetProgrammTitel());
    if (FehlermeldungUnterdruecken)
        return Box::Cancel;
    const int antwort = Plattform::MsgBox(
        QStringLiteral("Es kann nicht auf die TV-Datenbank zugegriffen werden.") + Fehlerteil(e.nummer, e.beschreibung),
        stil, GetProgrammTitel());
    if (antwort != Box::Cancel || art != Art::Abfrage)
        return antwort;
    const int reparieren = Plattform::MsgBox(QStringLiteral("Die Datenbank scheint defekt zu sein.") + CrLf
                                                 + QStringLiteral("Möchten Sie versuchen sie zu reparieren?"),
                                             Box::YesNo | Box::Exclamation, GetProgrammTitel());
    if (reparieren != Box::Yes)
        return antwort;
    Wartezeiger zeiger;
    if (g_reparatur)
        g_reparatur(pfad);
    else
        DatenbankReparieren(pfad);
    return Box::Retry;
}

// The retry loop of queries and statements around one attempt.
template <typename Versuch>
void Wiederholend(Art art, Dao::Database& db, const QString& sql, Versuch&& versuch)
{
    int versuche = 0;
    while (true) {
        const double start = Plattform::Jetzt();
        if (art == Art::Anweisung && !DatenbankEngine)
            DatenbankEngine = SafeCreateDBObject();
        const QString pfad = art == Art::Abfrage ? db.Name() : QString();
        Ergebnis e = Versuchen([&] {
            SqlSpur(sql);
            versuch();
        });
        Protokollieren(start, e, sql);
        if (!e.Fehlgeschlagen())
            return;
        const QString name = db.IstNichts() ? pfad : db.Name();
        const bool geschlossen = SchliessenWennFrei(db);
        if (IstZugriffskollision(e.nummer) && AutomatischWiederholen(versuche)) {
            if (geschlossen)
                db = DatenbankOeffnen(name);
            continue;
        }
        const int antwort = Rueckfrage(art, e, name);
        if (geschlossen)
            db = DatenbankOeffnen(name);
        if (antwort != Box::Retry)
            Ausloesen(e.nummer, e.beschreibung);
    }
}

void SpaltenPruefen(Dao::Database& db, const QString& tabelle, int soll)
{
    const int anzahl = db.TableDefs().Item(tabelle).Fields().Count();
    const QString name = QLatin1Char('"') + tabelle + QLatin1Char('"');
    if (anzahl < soll)
        throw Laufzeitfehler(1,
                             QStringLiteral("Die Datenbankdatei hat ein älteres Format als dieser Quintaro. Die Tabelle ")
                                 + name + QStringLiteral(" hat nur ") + QString::number(anzahl) + QStringLiteral(" Spalten."),
                             QStringLiteral("DatenbankTesten"));
    if (anzahl > soll)
        throw Laufzeitfehler(1,
                             QStringLiteral("Die Datenbankdatei hat ein neueres Format als dieser Quintaro. Die Tabelle ")
                                 + name + QStringLiteral(" hat ") + QString::number(anzahl) + QStringLiteral(" Spalten."),
                             QStringLiteral("DatenbankTesten"));
}

}  // namespace

Dao::DBEngine SafeCreateDBObject()
{
    // The engine is part of the program; nothing has to be installed for it.
    return Dao::DBEngine();
}

Dao::Database DatenbankOeffnen(const QString& pfad)
{
    while (true) {
        Dao::Database db;
        const Ergebnis e = Versuchen([&] {
            if (!DatenbankEngine)
                DatenbankEngine = SafeCreateDBObject();
            db = DatenbankEngine->OpenDatabase(pfad);
        });
        if (!e.Fehlgeschlagen())
            return db;
        const int antwort = Plattform::MsgBox(
            QStringLiteral("Die Datenbankdatei kann nicht geöffnet werden.") + Fehlerteil(e.nummer, e.beschreibung),
            Box::RetryCancel | Box::Exclamation, GetProgrammTitel());
        if (antwort != Box::Retry)
            Ausloesen(e.nummer, e.beschreibung);
    }
}

Dao::Recordset RecordsetOeffnen(Dao::Database& db, const QString& sql, int16_t typ, int16_t optionen)
{
    Dao::Recordset rs;
    Wiederholend(Art::Abfrage, db, sql, [&] { rs = Oeffnen(db, sql, typ, optionen); });
    return rs;
}

void SqlSpurSchreiben(const QString& sql) { SqlSpur(sql); }

Dao::Zeilenleser ZeilenleserOeffnen(Dao::Database& db, const QString& sql)
{
    Dao::Zeilenleser z;
    Wiederholend(Art::Abfrage, db, sql, [&] { z = Dao::Zeilenleser(db, sql); });
    return z;
}

void SQLAusfuehren(Dao::Database& db, const QString& sql, bool FehlerIgnorieren)
{
    Wiederholend(Art::Anweisung, db, sql, [&] {
        try {
            db.Execute(sql, Dao::dbFailOnError);
        } catch (const Laufzeitfehler&) {
            if (!FehlerIgnorieren)
                throw;
        }
    });
}

void TransaktionBeginnen(Dao::Database& db)
{
    Wiederholend(Art::Anweisung, db, QStringLiteral("BEGIN TRANSACTION"), [&] { db.BeginTrans(); });
}

void RecordsetAktualisieren(Dao::Recordset& rs)
{
    int versuche = 0;
    while (true) {
        const Ergebnis e = Versuchen([&] { rs.Update(); });
        if (!e.Fehlgeschlagen())
            return;
        // Every failure is retried without a message first, whatever its number.
        if (AutomatischWiederholen(versuche))
            continue;
        const int antwort = Plattform::MsgBox(
            QStringLiteral("Ein Update kann nicht durchgeführt werden. Möglicherweise verhindert eine andere Funktion "
                           "gerade die Datenfreigabe.")
                + Fehlerteil(e.nummer, e.beschreibung),
            Box::RetryCancel | Box::Exclamation, GetProgrammTitel());
        if (antwort != Box::Retry)
            Ausloesen(e.nummer, e.beschreibung);
    }
}

QString ZugriffsprotokollZeile(double zeitpunkt, long fehlernummer, int64_t sekunden, const QString& sql)
{
    const QString status = fehlernummer == 0 ? QStringLiteral("Ok") : QStringLiteral("Fehler") + QString::number(fehlernummer);
    return Plattform::AllgemeinesDatum(zeitpunkt) + QStringLiteral(": ") + status + QStringLiteral(": ")
        + QString::number(sekunden) + QStringLiteral("s: ") + sql.trimmed();
}

void DBZugriffProtokollieren(const QString& zeile)
{
    try {
        const QString pfad = QDir(Plattform::Programmordner()).filePath(QStringLiteral("vaultkeeper.log"));
        if (Plattform::SchreibenVerweigert(pfad))
            return;
        QString text = zeile;
        text.replace(CrLf, QStringLiteral(" "));
        // A lone line break would split the entry too.
        text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        const QByteArray daten = (text.trimmed() + CrLf).toUtf8();
        // Several programs log into the file: the size check and the append go together.
        Plattform::DateiSperre sperre(pfad);
        const QFileInfo info(pfad);
        if (info.exists() && info.size() > ProtokollGrenze)
            QFile::remove(pfad);
        const int fd = ::open(QFile::encodeName(pfad).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0)
            return;
        [[maybe_unused]] const ssize_t n = ::write(fd, daten.constData(), static_cast<size_t>(daten.size()));
        ::close(fd);
    } catch (...) {
    }
}

void DBObjektSchliessen(Dao::Database& db)
{
    if (db.IstNichts())
        return;
    Dao::Database d = std::move(db);
    db = Dao::Database();
    d.Close();
}

void DBObjektSchliessen(Dao::Recordset& rs)
{
    if (rs.IstNichts())
        return;
    Dao::Recordset r = std::move(rs);
    rs = Dao::Recordset();
    r.Close();
}

bool IstZugriffskollision(long nummer)
{
    static const QString liste = QStringLiteral(",3186,3187,3188,3260,3261,3167,3050,");
    return liste.contains(QLatin1Char(',') + QString::number(nummer) + QLatin1Char(','));
}

QString GetProgrammTitel()
{
    const QString datei = Plattform::ProgrammDateiname();
    const QString klein = datei.toLower();
    if (klein == QLatin1String("guidora"))
        return QStringLiteral("Velmora Quintaro");
    if (klein == QLatin1String("freshkick") || klein == QLatin1String("listfetch"))
        return QStringLiteral("TV-Update");
    if (klein == QLatin1String("nudgebell"))
        return QStringLiteral("Weckora");
    if (klein == QLatin1String("baseforge"))
        return QStringLiteral("Datenbank-Anpassung");
    if (klein == QLatin1String("mendwell"))
        return QStringLiteral("Datenbank-Komprimierung");
    return datei.toUpper();
}

bool DatenbankTesten()
{
    try {
        Dao::Database db = DatenbankOeffnen(Einstellungen.DBDatei);
        SpaltenPruefen(db, QStringLiteral("Sendungen"), 43);
        SpaltenPruefen(db, QStringLiteral("Sender"), 14);
        DBObjektSchliessen(db);
        return true;
    } catch (const Laufzeitfehler& e) {
        // The set-up program's repair may come next: no kept connection of this program
        // may hold the file then.
        Dao::DBEngine::Idle();
        FormSysFehler::ShowFehler(QStringLiteral("Auf die Datenbankdatei kann nicht zugegriffen werden."), e, QString(),
                                  QStringLiteral("Fehler"), false, false, false);
        return false;
    }
}

std::future<void> DatenbankVorbereiten(const QString& pfad)
{
    try {
        return std::async(std::launch::async, [pfad] {
            try {
                // Two connections: the start page holds one while it asks for the next
                // broadcasts on another.
                Dao::Database db = Dao::DBEngine().OpenDatabase(pfad);
                Dao::Database zweite = Dao::DBEngine().OpenDatabase(pfad);
                db.TableDefs().Item(QStringLiteral("Sendungen")).Fields().Count();
                db.TableDefs().Item(QStringLiteral("Sender")).Fields().Count();
                // The pages the start reads first: what runs now, each channel's next
                // starts and the rows of today and tomorrow. The kept connections hold them
                // in their caches for the main thread.
                const double jetzt = Plattform::Jetzt();
                const double heute = Plattform::NurTag(jetzt);
                const QString jetztSql = ModulGrundbefehle::SQLDatumUhrzeit(jetzt);
                const QString favoriten =
                    QStringLiteral("Select Count(*) as n from Sendungen Where SenderKennung in (Select SenderKennung From"
                                   " Sender Where Favorit=true) and ");
                const QStringList vorab = {
                    favoriten + QStringLiteral("Beginn<=%1 and Ende>%1").arg(jetztSql),
                    favoriten + QStringLiteral("Beginn>%1 and Beginn<=%2").arg(jetztSql, ModulGrundbefehle::SQLDatumUhrzeit(heute + 2)),
                    QStringLiteral("Select Count(*) as n from Sendungen Where Beginn>=%1 and Beginn<%2 and Ende>Beginn")
                        .arg(ModulGrundbefehle::SQLDatumUhrzeit(heute), ModulGrundbefehle::SQLDatumUhrzeit(heute + 2))};
                for (Dao::Database* d : {&db, &zweite})
                    for (const QString& sql : vorab) {
                        Dao::Recordset rs = d->OpenRecordset(sql, Dao::dbOpenSnapshot, Dao::dbForwardOnly);
                        rs.Close();
                    }
                zweite.Close();
                db.Close();
            } catch (...) {
            }
        });
    } catch (const std::system_error&) {
        return {};  // no thread to spare: the open happens where it is needed
    }
}

void SchlaeferSetzen(std::function<void(int)> schlaefer) { g_schlaefer = std::move(schlaefer); }
void ZufallsquelleSetzen(std::function<int(int)> zufall) { g_zufall = std::move(zufall); }
void ReparaturSetzen(std::function<void(const QString&)> reparatur) { g_reparatur = std::move(reparatur); }

}
