#pragma once
// A small listings database in memory, made directly in SQLite, with the Jet
// functions registered; statements go through the translator.
#include "TestHilfen.h"
#include "platform/core/Datum.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Uhr.h"
#include "platform/jet/JetSql.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace JetTest {

inline QString D(int j, int m, int t, int h = 0, int n = 0, int s = 0)
{
    return QString::number(Plattform::DateSerial(j, m, t) + Plattform::TimeSerial(h, n, s), 'g', 17);
}
inline QString Z(int h, int n, int s = 0)
{
    return QString::number(Plattform::TimeSerial(h, n, s), 'g', 17);
}

class Datenbank : public ::testing::Test {
protected:
    sqlite3* db = nullptr;

    void SetUp() override
    {
        ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
        Jet::FunktionenRegistrieren(db);
        Plattform::UhrFestsetzen(Plattform::DateSerial(2014, 3, 2) + Plattform::TimeSerial(20, 30, 0));
        Roh("CREATE TABLE Sender (ID INTEGER PRIMARY KEY AUTOINCREMENT, SenderKennung VARCHAR(255) COLLATE JET,"
            " SortNr INTEGER, Favorit BIT, Bezeichnung VARCHAR(255) COLLATE JET, BezeichnungKurz VARCHAR(255) COLLATE JET,"
            " SortNrVelmora INTEGER, GueltigAb DATETIME, GueltigBis DATETIME)");
        Roh("CREATE TABLE Sendungen (Pos INTEGER PRIMARY KEY AUTOINCREMENT, SenderKennung VARCHAR(50) COLLATE JET,"
            " Beginn DATETIME, Ende DATETIME, Titel VARCHAR(255) COLLATE JET, SendungID VARCHAR(50) COLLATE JET,"
            " Dauer VARCHAR(50) COLLATE JET, Bewertung INTEGER, KzFilm BIT, KzInFavoritenliste BIT, KzImArchiv BIT,"
            " Keywords LONGTEXT COLLATE JET, Regie VARCHAR(255) COLLATE JET, KurzBeschreibung LONGTEXT COLLATE JET)");
        Roh("CREATE TABLE SendungenDetails (Pos INTEGER PRIMARY KEY, Darsteller LONGTEXT COLLATE JET,"
            " Beschreibung LONGTEXT COLLATE JET, HtmlSeite VARCHAR(255) COLLATE JET)");
        Roh("CREATE TABLE Markierungen (ID INTEGER PRIMARY KEY AUTOINCREMENT, User VARCHAR(255) COLLATE JET, Pos INTEGER,"
            " Sendung VARCHAR(255) COLLATE JET, SenderKennung VARCHAR(50) COLLATE JET, Datum DATETIME, Uhrzeit DATETIME,"
            " Dauer VARCHAR(50) COLLATE JET, Favorit BIT, Erinnerung BIT, Optionen VARCHAR(255) COLLATE JET,"
            " Aufzeichnung BIT)");
        Roh("CREATE TABLE Keywords (ID INTEGER PRIMARY KEY AUTOINCREMENT, Keyword VARCHAR(255) COLLATE JET)");
        Roh("INSERT INTO Sender (SenderKennung, SortNr, Favorit, Bezeichnung, SortNrVelmora) VALUES"
            " ('ARD', 1, -1, 'Das Erste', 10), ('ZDF', 2, -1, 'ZDF', 20), ('RTL', 0, 0, 'RTL', 30),"
            " ('SPIEGEL TV XXP DIGITAL', 0, 0, 'Spiegel TV XXP Digital', 1290)");
        struct S {
            int pos;
            const char* sender;
            int h1, n1, h2, n2;
            const char* titel;
            const char* id;
            const char* dauer;
            int bewertung, film, fav, archiv;
            const char* keywords;
            const char* regie;
        };
        const S sendungen[] = {
            {1, "ARD", 20, 0, 20, 15, "Tagesschau", "S1", "15", 0, 0, 0, 0, "'Nachrichten'", "''"},
            {2, "ARD", 20, 15, 21, 45, "Tatort: Die Spur", "S2", "90", 4, 0, -1, 0, "'Krimi,Reihe'", "'Meier'"},
            {3, "ZDF", 20, 15, 22, 0, "Ärger im Revier", "S3", "105", 3, -1, 0, -1, "'Komödie'", "'Müller'"},
            {4, "ZDF", 22, 0, 23, 40, "arger Zufall", "S4", "100", 0, -1, 0, 0, "'Krimi'", "NULL"},
            {5, "RTL", 21, 30, 23, 10, "Bach", "S5", "95", 6, -1, 0, 0, "'Musik,krimi'", "''"},
            {6, "ZDF", 21, 0, 21, 30, "Kurzfilm", "S6", "95", 0, -1, 0, 0, "NULL", "''"},
        };
        for (const S& s : sendungen)
            Roh(QStringLiteral("INSERT INTO Sendungen (Pos, SenderKennung, Beginn, Ende, Titel, SendungID, Dauer, Bewertung,"
                               " KzFilm, KzInFavoritenliste, KzImArchiv, Keywords, Regie) VALUES"
                               " (%1, '%2', %3, %4, '%5', '%6', '%7', %8, %9, %10, %11, %12, %13)")
                    .arg(s.pos)
                    .arg(QLatin1String(s.sender), D(2014, 3, 2, s.h1, s.n1), D(2014, 3, 2, s.h2, s.n2),
                         QString::fromUtf8(s.titel), QLatin1String(s.id), QLatin1String(s.dauer))
                    .arg(s.bewertung)
                    .arg(s.film)
                    .arg(s.fav)
                    .arg(s.archiv)
                    .arg(QString::fromUtf8(s.keywords), QString::fromUtf8(s.regie)));
        Roh("INSERT INTO SendungenDetails VALUES (1, 'Sprecher', 'Nachrichten', 'a.html'),"
            " (2, 'Kommissar', 'Krimi', 'b.html'), (3, 'Polizist', 'Komödie', 'c.html')");
        const QString mark = QStringLiteral("INSERT INTO Markierungen (User, Pos, Sendung, SenderKennung, Datum, Uhrzeit,"
                                            " Dauer, Favorit, Erinnerung, Optionen, Aufzeichnung) VALUES ");
        const QString serie = QStringLiteral("'Wiederkehrend=1 OhneWiederholung=1 SenderEgal=0'");
        Roh(mark + QStringLiteral("('PC1', 2, 'Tatort: Die Spur', 'ARD', %1, %2, '90', -1, 0, %3, 0)")
                       .arg(D(2014, 3, 2), Z(20, 15), serie));
        Roh(mark + QStringLiteral("('PC1', 99, 'Weg', 'ARD', %1, %2, '30', -1, 0, '', 0)").arg(D(2014, 3, 1), Z(10, 0)));
        Roh(mark + QStringLiteral("('PC1', 0, 'Tatort: Die Spur', 'ARD', %1, %2, '90', -1, 0, %3, 0)")
                       .arg(D(2014, 3, 2), Z(20, 15), serie));
    }

    void TearDown() override
    {
        sqlite3_close(db);
        Plattform::UhrSetzen({});
        Jet::AnzeigeDatumSetzen(-1);
    }

    void Roh(const QString& sql)
    {
        char* fehler = nullptr;
        const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &fehler);
        ASSERT_EQ(rc, SQLITE_OK) << (fehler ? fehler : "") << "\n" << sql.toStdString();
    }

    // Runs a Jet statement; returns SQLite's message, empty on success.
    QString Jet(const QString& jet)
    {
        const QString sql = Jet::Uebersetzen(jet);
        char* fehler = nullptr;
        const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &fehler);
        QString m = rc == SQLITE_OK ? QString() : QString::fromUtf8(fehler ? fehler : "?") + QStringLiteral(" in: ") + sql;
        sqlite3_free(fehler);
        return m;
    }

    static QString Wert(sqlite3_stmt* st, int i)
    {
        switch (sqlite3_column_type(st, i)) {
        case SQLITE_NULL:
            return QStringLiteral("NULL");
        case SQLITE_INTEGER:
            return QString::number(sqlite3_column_int64(st, i));
        case SQLITE_FLOAT:
            return QString::number(sqlite3_column_double(st, i), 'g', 15);
        default:
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)));
        }
    }

    // The rows of a Jet query, columns joined by "|"; only the first `spalten` columns when given.
    QStringList Zeilen(const QString& jet, int spalten = -1)
    {
        const QString sql = Jet::Uebersetzen(jet);
        sqlite3_stmt* st = nullptr;
        const QByteArray u = sql.toUtf8();
        if (sqlite3_prepare_v2(db, u.constData(), u.size(), &st, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sqlite3_errmsg(db) << "\n" << sql.toStdString();
            return {QStringLiteral("<Fehler>")};
        }
        QStringList zeilen;
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            QStringList z;
            const int n = spalten < 0 ? sqlite3_column_count(st) : spalten;
            for (int i = 0; i < n; ++i)
                z << Wert(st, i);
            zeilen << z.join(QLatin1Char('|'));
        }
        if (rc != SQLITE_DONE) {
            ADD_FAILURE() << sqlite3_errmsg(db) << "\n" << sql.toStdString();
            zeilen << QStringLiteral("<Fehler>");
        }
        sqlite3_finalize(st);
        return zeilen;
    }

    // The value of one Jet expression.
    QString Ausdruck(const QString& ausdruck)
    {
        const QStringList z = Zeilen(QStringLiteral("Select ") + ausdruck);
        return z.isEmpty() ? QStringLiteral("<leer>") : z.front();
    }
};

}
