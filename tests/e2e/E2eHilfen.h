#pragma once
// The pieces the end-to-end tests share: the project's programs as processes, a demo set on
// the local listings server with a prepared program folder, and the database read directly.
#include "Listingsserver.h"
#include "TestHilfen.h"
#include "platform/jet/JetSql.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <sqlite3.h>

namespace E2e {

inline const QString Bin = QStringLiteral(QUINTARO_BIN_DIR);

struct Ergebnis {
    int code = -1;
    QString ausgabe;
};

// The public key of the demo's update key, as demogen gives it.
inline QString DemoUpdateschluessel()
{
    static const QString schluessel = [] {
        QProcess p;
        p.start(Bin + QStringLiteral("/demogen"), {QStringLiteral("--updateschluessel")});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }();
    return schluessel;
}

// The programs' environment: offscreen, the program folder, and trust in the demo's update
// key, as scripts/run gives it.
inline QProcessEnvironment Umgebung(const QString& programmordner)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QUINTARO_UPDATESCHLUESSEL"), DemoUpdateschluessel());
    if (!programmordner.isEmpty())
        env.insert(QStringLiteral("QUINTARO_PROGRAMMORDNER"), programmordner);
    return env;
}

// Runs a program (a name alone: one of build/bin/) to its end; code -1 when it crashed or ran out of time.
inline Ergebnis Starten(const QString& programm, const QStringList& argumente, const QString& programmordner = {},
                        int zeitMs = 40000)
{
    QProcess p;
    p.setProcessEnvironment(Umgebung(programmordner));
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programm.contains(u'/') ? programm : Bin + u'/' + programm, argumente);
    if (!p.waitForFinished(zeitMs)) {
        p.kill();
        p.waitForFinished();
        return {-1, QStringLiteral("Zeit überschritten: ") + QString::fromUtf8(p.readAll())};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAll())};
}

// A Jet statement through mdbtool, as any program of the family runs it.
inline Ergebnis JetAnweisung(const QString& mdb, const QString& sql) { return Starten(QStringLiteral("mdbtool"), {mdb, sql}); }

// A copy of a folder, hidden files included: a second program folder made as the first.
inline bool OrdnerKopieren(const QString& von, const QString& nach)
{
    QDirIterator it(von, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString quelle = it.next();
        const QString ziel = nach + u'/' + QDir(von).relativeFilePath(quelle);
        if (!QDir().mkpath(QFileInfo(ziel).path()) || !QFile::copy(quelle, ziel))
            return false;
    }
    return true;
}

// A maker's signing key in `ordner`: the private key's path and the public key's line that
// a run trusts; `oeffentlich` stays empty where updatesign failed (its words in `fehler`).
struct Macherschluessel {
    QString privat, oeffentlich, fehler;
};
inline Macherschluessel MacherschluesselMachen(const QString& ordner)
{
    Macherschluessel s;
    s.privat = ordner + QStringLiteral("/update.key");
    const QString pub = ordner + QStringLiteral("/update.pub");
    const Ergebnis erzeugt = Starten(QStringLiteral("updatesign"), {QStringLiteral("keygen"), s.privat, pub});
    QFile datei(pub);
    if (erzeugt.code != 0 || !datei.open(QIODevice::ReadOnly)) {
        s.fehler = erzeugt.ausgabe;
        return s;
    }
    s.oeffentlich = QString::fromLatin1(datei.readAll()).trimmed();
    return s;
}

// The database file read with SQLite itself (with the Jet collation and functions), past the
// programs' own access layer and its lock.
class Datei {
public:
    explicit Datei(const QString& pfad)
    {
        if (sqlite3_open_v2(QFile::encodeName(pfad).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            sqlite3_close(m_db);
            m_db = nullptr;
        } else {
            sqlite3_busy_timeout(m_db, 10000);
            Jet::FunktionenRegistrieren(m_db);  // the schema's collation
        }
    }
    ~Datei() { sqlite3_close(m_db); }
    Datei(const Datei&) = delete;
    Datei& operator=(const Datei&) = delete;

    bool Offen() const { return m_db != nullptr; }
    // Rows with their columns between tabs; one row "FEHLER: …" when the statement fails.
    QStringList Zeilen(const char* sql) const
    {
        QStringList zeilen;
        sqlite3_stmt* st = nullptr;
        if (!m_db || sqlite3_prepare_v2(m_db, sql, -1, &st, nullptr) != SQLITE_OK)
            return {QStringLiteral("FEHLER: ") + QString::fromUtf8(m_db ? sqlite3_errmsg(m_db) : "nicht offen")};
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            QStringList spalten;
            for (int i = 0; i < sqlite3_column_count(st); ++i)
                spalten << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)));
            zeilen << spalten.join(u'\t');
        }
        if (rc != SQLITE_DONE)
            zeilen = {QStringLiteral("FEHLER: ") + QString::fromUtf8(sqlite3_errmsg(m_db))};
        sqlite3_finalize(st);
        return zeilen;
    }
    QString Wert(const char* sql) const
    {
        const QStringList z = Zeilen(sql);
        return z.isEmpty() ? QString() : z.first();
    }

private:
    sqlite3* m_db = nullptr;
};

// Each channel's broadcasts without their numbers, and the range of their numbers: after an
// import that went through, a channel's numbers are all above those it had before.
struct Stand {
    QHash<QString, QStringList> inhalt;
    QHash<QString, std::pair<qint64, qint64>> nummern;
};

inline Stand StandLesen(const Datei& db)
{
    Stand s;
    for (const QString& z : db.Zeilen("Select SenderKennung, Beginn, Titel, SendungID, Dauer From Sendungen "
                                      "Order by SenderKennung, Beginn, SendungID"))
        s.inhalt[z.section(u'\t', 0, 0)] << z.section(u'\t', 1);
    for (const QString& z : db.Zeilen("Select SenderKennung, Min(Pos), Max(Pos) From Sendungen Group by SenderKennung")) {
        const QStringList t = z.split(u'\t');
        if (t.size() == 3)
            s.nummern[t[0]] = {t[1].toLongLong(), t[2].toLongLong()};
    }
    return s;
}

// Demo listings on the local server and a program folder prepared for them.
class Demoumgebung {
public:
    QTemporaryDir tmp;
    QString demo = tmp.filePath(QStringLiteral("demo"));
    QString programmordner = tmp.filePath(QStringLiteral("programm"));
    QString mdb = programmordner + QStringLiteral("/tvdaten.mdb");
    std::unique_ptr<Listingsserver> server;

    Ergebnis Demo(const QStringList& argumente, const QString& url = {})
    {
        QStringList a{QStringLiteral("-o"), demo};
        if (!url.isEmpty())
            a << QStringLiteral("--url") << url;
        return Starten(QStringLiteral("demogen"), a + argumente);
    }
    // Demo set, server and program folder; an empty text when all is ready, else what failed.
    QString Vorbereiten(const QStringList& demoArgumente)
    {
        if (!tmp.isValid())
            return QStringLiteral("kein temporärer Ordner");
        const Ergebnis erzeugt = Demo(demoArgumente);
        if (erzeugt.code != 0)
            return erzeugt.ausgabe;
        server = std::make_unique<Listingsserver>(demo);
        if (server->Adresse().isEmpty())
            return QStringLiteral("der Server startete nicht");
        const Ergebnis vorbereitet =
            Starten(QStringLiteral("demoordner"), {QStringLiteral("--programmordner"), programmordner, QStringLiteral("--demo"),
                                                   demo, QStringLiteral("--url"), server->Adresse()});
        return vorbereitet.code == 0 ? QString() : vorbereitet.ausgabe;
    }
    Ergebnis Aktualisieren() { return Starten(QStringLiteral("listfetch"), {QStringLiteral("/hidden")}, programmordner, 120000); }
};

}
