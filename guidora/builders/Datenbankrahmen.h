#pragma once
// The database of one page build: opened at the start, closed at the end, released on
// every way out.
#include "platform/dao/Dao.h"
#include <QString>
#include <memory>

class Datenbankrahmen {
public:
    Datenbankrahmen();
    ~Datenbankrahmen();
    Datenbankrahmen(const Datenbankrahmen&) = delete;
    Datenbankrahmen& operator=(const Datenbankrahmen&) = delete;

    // A forward-only snapshot of the query.
    Dao::Recordset Abfrage(const QString& sql);
    // The rows of the query one by one, for loops over many rows that only read.
    Dao::Zeilenleser Zeilen(const QString& sql);
    Dao::Database& Db() { return m_db; }
    void Schliessen();

private:
    Dao::Database m_db;
};

// What Suchen finds of a reader's columns, found again only when the statement's columns
// are others than last time: a page reads the same statement build after build.
template <class T, T (*Suchen)(const Dao::Zeilenleser&)> const T& SpaltenJeKopf(const Dao::Zeilenleser& zeilen)
{
    thread_local std::shared_ptr<const void> kopf;
    thread_local T s;
    const std::shared_ptr<const void> jetzt = zeilen.Spaltenkopf();
    if (!jetzt || jetzt != kopf) {
        s = Suchen(zeilen);
        kopf = jetzt;
    }
    return s;
}
