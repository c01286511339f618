#pragma once
// The database of one page build: opened at the start, closed at the end, released on
// every way out.
#include "platform/dao/Dao.h"
#include <QString>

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
