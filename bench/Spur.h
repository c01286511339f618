#pragma once
// The statements a page issues, as the access layer traces them in service mode, and the
// same statements run raw in SQLite: translated once and prepared once, as the engine keeps
// its statements.
#include "platform/core/Programmordner.h"
#include "platform/dao/Leseweg.h"
#include "platform/jet/JetSql.h"

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>
#include <vector>

// The statements the access layer traced since the log was last removed.
inline QStringList Mitgeschrieben(const QString& log)
{
    // A statement's own line breaks continue its entry.
    static const QRegularExpression anfang(QStringLiteral("^[^|]{0,40}\\| (?:[^|]*\\| )?SQL:"));
    QFile f(log);
    QStringList sql;
    bool imEintrag = false;
    if (f.open(QIODevice::ReadOnly))
        for (const QString& zeile : QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"))) {
            const QRegularExpressionMatch m = anfang.match(zeile);
            if (m.hasMatch()) {
                sql << zeile.mid(m.capturedLength());
                imEintrag = true;
            } else if (imEintrag && !zeile.isEmpty()) {
                sql.last() += QStringLiteral("\r\n") + zeile;
            }
        }
    f.remove();
    return sql;
}

// What one call issues: the call runs once in service mode, its statements are taken from
// the log.
template <class F> QStringList Aufzeichnen(const QString& log, F&& aufruf)
{
    Mitgeschrieben(log);
    Plattform::ServiceModusSetzen(true);
    aufruf();
    Plattform::ServiceModusSetzen(false);
    return Mitgeschrieben(log);
}

// The plan SQLite takes for a Jet statement, a line a step.
inline QStringList Plan(sqlite3* roh, const QString& jetSql)
{
    const QByteArray plan = (QStringLiteral("EXPLAIN QUERY PLAN ") + Jet::Uebersetzen(jetSql)).toUtf8();
    QStringList schritte;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(roh, plan.constData(), int(plan.size()), &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW)
            schritte << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 3)));
    sqlite3_finalize(st);
    return schritte;
}

// The listings read as the guide reads them: without the memory mapping, through its bound
// of the page cache. Before the program's first connection.
inline void WieGuideLesen()
{
    Dao::OhneSpeicherabbildung();
    Dao::SeitencacheBegrenzen(Dao::GuideSeitencacheKB);
}

// A raw read-only connection to the listings with the guide's page cache and no mapping,
// without SQLite's own locking per call (as the engine opens its connections) and with the
// engine's functions.
inline sqlite3* RohWieGuide(const QString& pfad)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(pfad).constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(pfad), sqlite3_errmsg(db));
        std::exit(1);
    }
    Jet::FunktionenRegistrieren(db);
    const QByteArray pragma = "PRAGMA mmap_size=0; PRAGMA cache_size=-" + QByteArray::number(Dao::GuideSeitencacheKB);
    sqlite3_exec(db, pragma.constData(), nullptr, nullptr, nullptr);
    return db;
}

// Each run steps through every row of every statement and reads the columns the page uses
// of its own query, the last (all when none are named): texts as QString, or as SQLite's
// UTF-8 bytes alone (the least a page writing those bytes must read).
class Roh {
public:
    // uebersetzen: the statements are the access layer's, else SQLite's own.
    Roh(sqlite3* db, const QStringList& sql, const QStringList& spalten, bool uebersetzen = true)
    {
        for (const QString& s : sql) {
            const QByteArray t = (uebersetzen ? Jet::Uebersetzen(s) : s).toUtf8();
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v3(db, t.constData(), int(t.size()), SQLITE_PREPARE_PERSISTENT, &st, nullptr) != SQLITE_OK) {
                std::fprintf(stderr, "%s\n%s\n", sqlite3_errmsg(db), t.constData());
                std::exit(1);
            }
            // The page's own query is the last; the lookups before it are read whole.
            const bool letzte = &s == &sql.last();
            std::vector<int> nummern;
            for (int i = 0; i < sqlite3_column_count(st); ++i)
                if (!letzte || spalten.isEmpty() || spalten.contains(QString::fromUtf8(sqlite3_column_name(st, i)), Qt::CaseInsensitive))
                    nummern.push_back(i);
            if (letzte && !spalten.isEmpty() && int(nummern.size()) != spalten.size()) {
                std::fprintf(stderr, "not every column of the page in\n%s\n", t.constData());
                std::exit(1);
            }
            m_s.push_back({st, std::move(nummern)});
        }
    }
    Roh(const Roh&) = delete;
    Roh& operator=(const Roh&) = delete;
    ~Roh()
    {
        for (const Anweisung& a : m_s)
            sqlite3_finalize(a.s);
    }
    // The rows of all statements.
    long Lauf(bool alsBytes = false) const
    {
        long zeilen = 0;
        for (const Anweisung& a : m_s) {
            m_letzte = 0;
            while (sqlite3_step(a.s) == SQLITE_ROW) {
                for (const int i : a.spalten) {
                    // One column call, then the value's own: the cheapest way to a column.
                    sqlite3_value* v = sqlite3_column_value(a.s, i);
                    if (sqlite3_value_type(v) != SQLITE_TEXT)
                        (void)sqlite3_value_double(v);
                    else if (alsBytes)
                        m_bytes += *sqlite3_value_text(v) + sqlite3_value_bytes(v);
                    else
                        (void)QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
                }
                ++zeilen;
                ++m_letzte;
            }
            sqlite3_reset(a.s);
        }
        return zeilen;
    }
    // The rows of the last statement of the last run: the page's own query.
    long Letzte() const { return m_letzte; }
    // The columns read of the page's own query.
    int Spalten() const { return m_s.empty() ? 0 : int(m_s.back().spalten.size()); }

private:
    struct Anweisung {
        sqlite3_stmt* s;
        std::vector<int> spalten;
    };
    std::vector<Anweisung> m_s;
    mutable long m_letzte = 0;
    mutable unsigned m_bytes = 0;   // each text's first byte and length, so that the reads stay
};
