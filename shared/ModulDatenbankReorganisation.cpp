#include "ModulDatenbankReorganisation.h"
#include "ModulDatenbankzugriff.h"
#include "platform/core/Programmordner.h"
#include "platform/core/Prompter.h"
#include "platform/dao/Dao.h"
#include "platform/jet/JetSql.h"
#include "shared/ModulEinstellungsarray.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/ModulRegistrierung.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <memory>
#include <sqlite3.h>
#include <unistd.h>

namespace ModulDatenbankReorganisation {

namespace {

const QString QuelleEngine = QStringLiteral("DAO.DBEngine");

std::function<bool(const QString&, const QString&)> g_umbenenner;

bool Umbenennen(const QString& von, const QString& nach)
{
    if (g_umbenenner)
        return g_umbenenner(von, nach);
    return ::rename(QFile::encodeName(von).constData(), QFile::encodeName(nach).constData()) == 0;
}

// Makes what was written to the file (or the entries of a folder) durable.
void Sichern(const QString& pfad)
{
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A connection of its own that holds the file exclusively while it lives.
class Alleinzugriff {
public:
    explicit Alleinzugriff(const QString& pfad)
        : m_pfad(pfad)
    {
        // The connections this program keeps from closed databases would count as users.
        Dao::DBEngine::Idle();
        if (!QFileInfo(pfad).isFile())
            Fehler(Dao::Fehler::DateiNichtGefunden, QStringLiteral("Datei '%1' nicht gefunden.").arg(pfad));
        try {
            Nehmen();
        } catch (...) {
            // A refused lock is let go at once, so that a retry starts clean.
            Schliessen();
            throw;
        }
    }
    ~Alleinzugriff() { Schliessen(); }
    Alleinzugriff(const Alleinzugriff&) = delete;
    Alleinzugriff& operator=(const Alleinzugriff&) = delete;

    void Verdichten(const QString& kopie)
    {
        if (QFileInfo::exists(kopie))
            Fehler(Dao::Fehler::DatenbankVorhanden, QStringLiteral("Datenbank ist bereits vorhanden."));
        sqlite3_stmt* s = nullptr;
        int rc = sqlite3_prepare_v2(m_db, "VACUUM INTO ?1", -1, &s, nullptr);
        if (rc == SQLITE_OK) {
            const QByteArray ziel = QFile::encodeName(kopie);
            sqlite3_bind_text(s, 1, ziel.constData(), int(ziel.size()), SQLITE_TRANSIENT);
            rc = sqlite3_step(s);
        }
        sqlite3_finalize(s);
        if (rc != SQLITE_DONE) {
            QFile::remove(kopie);
            SqliteFehler(rc);
        }
        Sichern(kopie);
        // Out of WAL: no journal of the old file may stay beside the new one.
        Ausfuehren("PRAGMA journal_mode=DELETE");
    }

    void Schliessen()
    {
        if (m_db)
            sqlite3_close_v2(m_db);
        m_db = nullptr;
        m_besitz.reset();
    }

private:
    void Nehmen()
    {
        // An idle connection of another program takes no lock of SQLite's, but would go on
        // writing into the old file after the swap: every connection holds the side file.
        m_besitz = std::make_unique<Dao::Alleinbesitz>(m_pfad);
        if (!m_besitz->Erhalten())
            SqliteFehler(SQLITE_BUSY);
        const int rc = sqlite3_open_v2(QFile::encodeName(m_pfad).constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                                       nullptr);
        if (rc != SQLITE_OK)
            SqliteFehler(rc);
        sqlite3_extended_result_codes(m_db, 1);
        sqlite3_busy_timeout(m_db, 250);
        // Indexes in the Jet collation are rebuilt by the compaction.
        Jet::FunktionenRegistrieren(m_db);
        // The lock taken here is kept until the connection closes: no other program
        // reads or writes the file from now on, and one that has it open makes this fail.
        for (const char* sql : {"PRAGMA locking_mode=EXCLUSIVE", "BEGIN EXCLUSIVE", "SELECT count(*) FROM sqlite_master", "COMMIT"})
            Ausfuehren(sql);
    }

    [[noreturn]] void Fehler(long nummer, const QString& beschreibung) const
    {
        throw Laufzeitfehler(nummer, beschreibung, QuelleEngine);
    }

    [[noreturn]] void SqliteFehler(int rc) const
    {
        switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            Fehler(Dao::Fehler::DateiInBenutzung,
                   QStringLiteral("Datei '%1' konnte nicht verwendet werden; sie wird bereits verwendet.").arg(m_pfad));
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            Fehler(Dao::Fehler::UnbekanntesFormat, QStringLiteral("Nicht erkanntes Datenbankformat '%1'.").arg(m_pfad));
        default:
            if (Dao::Schreibfehlernummer(m_db, rc) == Dao::Fehler::DatentraegerVoll)
                Fehler(Dao::Fehler::DatentraegerVoll, QStringLiteral("Nicht genügend Speicherplatz auf dem Datenträger."));
            Fehler(3043, QStringLiteral("Datenträger- oder Netzwerkfehler.") + QLatin1Char(' ')
                             + QString::fromUtf8(m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc)));
        }
    }

    void Ausfuehren(const char* sql)
    {
        const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
            SqliteFehler(rc);
        }
    }

    QString m_pfad;
    std::unique_ptr<Dao::Alleinbesitz> m_besitz;
    sqlite3* m_db = nullptr;
};

void KopieEntfernen(const QString& kopie)
{
    if (QFileInfo::exists(kopie) && !QFile::remove(kopie))
        throw Laufzeitfehler(75, Laufzeitfehler::StandardBeschreibung(75), Plattform::ProgrammDateiname());
}

void EngineBereitstellen()
{
    if (!ModulDatenbankzugriff::DatenbankEngine)
        ModulDatenbankzugriff::DatenbankEngine = ModulDatenbankzugriff::SafeCreateDBObject();
}

// The engine's repair in place; a file it cannot fix is left to the compaction's error.
void Reparieren(const QString& pfad)
{
    try {
        ModulDatenbankzugriff::DatenbankEngine->RepairDatabase(pfad);
    } catch (const Laufzeitfehler&) {
    }
}

// Runs a step; a failure shows the reorganisation box: Retry runs the step again,
// Cancel raises the error with the program's file name as source. With
// umbenennenDurchlassen a failed swap passes to the caller as it is.
void MitRueckfrage(const std::function<void()>& schritt, bool umbenennenDurchlassen)
{
    while (true) {
        long nummer = 0;
        QString beschreibung;
        try {
            schritt();
            return;
        } catch (const UmbenennenFehlgeschlagen& e) {
            if (umbenennenDurchlassen)
                throw;
            nummer = e.Nummer;
            beschreibung = e.Beschreibung;
        } catch (const Laufzeitfehler& e) {
            nummer = e.Nummer;
            beschreibung = e.Beschreibung;
        }
        const int antwort = Plattform::MsgBox(Reorganisationsfehlertext(nummer, beschreibung),
                                              Box::RetryCancel | Box::Exclamation,
                                              ModulDatenbankzugriff::GetProgrammTitel());
        if (antwort != Box::Retry)
            throw Laufzeitfehler(nummer, beschreibung, Plattform::ProgrammDateiname());
    }
}

QString KopieVon(const QString& pfad) { return pfad + QStringLiteral(".cmp"); }

}  // namespace

QString Reorganisationsfehlertext(long nummer, const QString& beschreibung)
{
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("Die TV-Datenbank kann nicht reorganisiert werden. Möglicherweise verhindert eine andere "
                          "Funktion gerade die Datenfreigabe, aufgrund eines längeres Zugriffs. Bitte warten Sie einen "
                          "Augenblick und wiederholen Sie dann den Vorgang.")
        + crlf + QStringLiteral("Der genaue Fehler lautet:") + crlf + crlf + QLatin1Char('(') + QString::number(nummer)
        + QStringLiteral(") ") + beschreibung;
}

void VerdichtenUndErsetzen(const QString& pfad, const QString& kopie)
{
    const QString datei = QFileInfo(pfad).absoluteFilePath();
    const QString ziel = QFileInfo(kopie).absoluteFilePath();
    Alleinzugriff halt(datei);
    halt.Verdichten(ziel);
    // The old file stays reachable under a second name until the copy has taken its
    // place; the rename itself is atomic, so the path always holds a whole database.
    const QString sicherung = datei + QStringLiteral(".bak");
    QFile::remove(sicherung);
    if (::link(QFile::encodeName(datei).constData(), QFile::encodeName(sicherung).constData()) != 0
        && !QFile::copy(datei, sicherung)) {
        QFile::remove(ziel);
        throw Laufzeitfehler(3026, QStringLiteral("Nicht genügend Speicherplatz auf dem Datenträger."), QuelleEngine);
    }
    if (!Umbenennen(ziel, datei)) {
        QFile::remove(ziel);
        QFile::remove(sicherung);
        throw UmbenennenFehlgeschlagen(75, Laufzeitfehler::StandardBeschreibung(75), Plattform::ProgrammDateiname());
    }
    Sichern(QFileInfo(datei).absolutePath());
    halt.Schliessen();
    QFile::remove(sicherung);
}

QString FindDatenbankdatei()
{
    QString pfad;
    try {
        pfad = ModulEinstellungsarray::GetEinstellung(1).ToString();
    } catch (const Laufzeitfehler&) {
        pfad.clear();
    }
    if (pfad.isEmpty()) {
        Variant wert;
        if (ModulRegistrierung::RegWertLesen(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Ornavel\\Guidora\\Gemeinsames"),
                                             QStringLiteral("DBDatei"), wert)) {
            try {
                pfad = wert.ToString();
            } catch (const Laufzeitfehler&) {
                pfad.clear();
            }
        }
    }
    if (pfad.isEmpty()) {
        const QString standard = QDir(Plattform::Programmordner()).filePath(QStringLiteral("tvdaten.mdb"));
        if (ModulGrundbefehle::DateiVorhanden(standard))
            pfad = standard;
    }
    if (pfad.isEmpty())
        throw Laufzeitfehler(1, QStringLiteral("Datenbankdatei kann nicht gefunden werden."),
                             QStringLiteral("FindDatenbankdatei"));
    return pfad;
}

Variant DatenbankReorganisieren(const QString& pfad)
{
    if (!QFileInfo(pfad).isFile())
        return {};
    const QString kopie = KopieVon(pfad);
    MitRueckfrage([&] { KopieEntfernen(kopie); }, false);
    MitRueckfrage(EngineBereitstellen, false);
    Reparieren(pfad);
    MitRueckfrage([&] { VerdichtenUndErsetzen(pfad, kopie); }, false);
    return {};
}

void UmbenennerSetzen(std::function<bool(const QString&, const QString&)> umbenenner)
{
    g_umbenenner = std::move(umbenenner);
}

}

namespace ModulDatenbankzugriff {

Variant DatenbankReparieren(const QString& pfad)
{
    ModulDatenbankReorganisation::MitRueckfrage(
        [&] {
            if (!QFileInfo(pfad).isFile())
                return;
            const QString kopie = ModulDatenbankReorganisation::KopieVon(pfad);
            ModulDatenbankReorganisation::KopieEntfernen(kopie);
            ModulDatenbankReorganisation::EngineBereitstellen();
            ModulDatenbankReorganisation::Reparieren(pfad);
            ModulDatenbankReorganisation::VerdichtenUndErsetzen(pfad, kopie);
        },
        true);
    return {};
}

}
