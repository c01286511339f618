#include "ModulDatenbankSchema.h"

#include "platform/jet/JetSql.h"

#include <QFile>
#include <QStringList>
#include <sqlite3.h>

namespace ModulDatenbankSchema {

namespace {
using namespace Dao;

struct Spalte {
    const char* name;
    int typ;
    int groesse;
};

void Feld(TableDef& td, const QString& name, int typ, int groesse, bool pflicht, bool leerErlaubt)
{
    Field f = td.CreateField(name, typ, groesse);
    f.SetRequired(pflicht);
    f.SetAllowZeroLength(leerErlaubt);
    td.Fields().Append(f);
}

void Zaehler(TableDef& td, const QString& name, bool pflicht)
{
    Field f = td.CreateField(name, dbLong);
    f.SetRequired(pflicht);
    f.SetAttributes(f.Attributes() | dbAutoIncrField);
    td.Fields().Append(f);
}

void Index(TableDef& td, const QString& name, const QString& feld, bool primaer)
{
    Dao::Index ix = td.CreateIndex(name);
    ix.SetPrimary(primaer);
    ix.SetRequired(primaer);
    ix.Fields().Append(ix.CreateField(feld));
    td.Indexes().Append(ix);
}

bool TabelleDa(Database& db, const QString& name)
{
    try {
        db.TableDefs().Item(name);
        return true;
    } catch (const Laufzeitfehler&) {
        return false;
    }
}

bool SpalteDa(Database& db, const QString& tabelle, const QString& spalte)
{
    const Fields f = db.TableDefs().Item(tabelle).Fields();
    for (int i = 0; i < f.Count(); ++i)
        if (f.Item(i).Name() == spalte)
            return true;
    return false;
}

bool AbfrageDa(Database& db, const QString& name)
{
    try {
        db.QueryDefs().Item(name);
        return true;
    } catch (const Laufzeitfehler&) {
        return false;
    }
}

// The later columns, added by statement as the upgrade adds them.
struct SpaeteSpalte {
    const char* tabelle;
    const char* spalte;
    const char* typwort;
};
const SpaeteSpalte SpaeteSpalten[] = {
    {"Sender", "Bezeichnung", "text(255)"},
    {"Sender", "BezeichnungKurz", "text(255)"},
    {"Markierungen", "Aufzeichnung", "YesNo"},
    {"Sender", "Gruppe", "text(255)"},
    {"Sender", "KzBezeichnungSchützen", "int"},
    {"Sender", "SortNrVelmora", "int"},
    {"Markierungen", "InhaltID", "Varchar(50)"},
    {"Markierungen", "SendungID", "Varchar(50)"},
    {"Markierungen", "Aktualisierung", "int"},
    {"Markierungen", "KzAusblenden", "int"},
    {"Sendungen", "KzHDTV", "bit"},
};
}

QString SQLFavoritensender()
{
    return QStringLiteral("SELECT Sender.SenderKennung, Sender.SortNr AS SenderSortierung FROM Sender WHERE Sender.Favorit=True;");
}

QString SQLFinderBasis()
{
    return QStringLiteral(
        " SELECT Sendungen.*, SendungenDetails.Darsteller, SendungenDetails.Beschreibung, SendungenDetails.HtmlSeite, "
        "Sender.SortNr, Sender.Favorit, Sender.SortNr as SenderSortNr, Sender.Favorit as SenderFavorit, Sender.Bezeichnung "
        "AS SenderBezeichnung, Sender.BezeichnungKurz AS SenderKurzBezeichnung,"
        " DateSerial(Year(Sendungen.Beginn),Month(Sendungen.Beginn),Day(Sendungen.Beginn)) as Datum,"
        "TimeSerial(Hour(Sendungen.Beginn),Minute(Sendungen.Beginn),0) as Uhrzeit,Sendungen.Titel AS Sendung,"
        "Sendungen.Showview AS Kennziffer,"
        " SendungenDetails.HtmlSeite AS HyperLinkZielseite,Sendungen.Bewertung AS Interessant,Sendungen.KzFilm AS Film, "
        "Sendungen.Kz16zu9 AS F16zu9, Sendungen.KzDolbySurround AS dolbysuround, Sendungen.KzLive AS live,"
        " Sendungen.KzStereo AS stereo, Sendungen.KzSchwarzweis AS schwarzweis, Sendungen.KzTelefon AS telefon, "
        "Sendungen.KzUncoded AS uncoded, Sendungen.KzUntertitel AS untertitel, Sendungen.KzZweikanalton AS "
        "zweikanalton,Sendungen.KzBilddateiHeruntergeladen AS BilddateiHeruntergeladen,Sendungen.KzInFavoritenliste AS "
        "InFavoritenliste,Sendungen.KzAudiodescription AS Audiodescription,Sendungen.KzDolbyDigital AS DolbyDigital, "
        "Sendungen.KzDolby AS Dolby, Sendungen.KzImArchiv AS ImArchiv,Sendungen.KzWiederholung AS Wiederholung"
        " FROM (Sendungen LEFT JOIN SendungenDetails ON Sendungen.Pos = SendungenDetails.Pos) LEFT JOIN Sender ON "
        "Sendungen.SenderKennung = Sender.SenderKennung"
        " WHERE Sender.Favorit=True;");
}

QString SQLTVDaten()
{
    // expression, name; the date and time of day come from Beginn
    static const char* const spalten[][2] = {
        {"Sendungen.SenderKennung", "SenderKennung"},
        {nullptr, "Uhrzeit"},
        {"Sendungen.Titel", "Sendung"},
        {"Sendungen.Showview", "Kennziffer"},
        {"Sendungen.KurzBeschreibung", "KurzBeschreibung"},
        {"SendungenDetails.HtmlSeite", "HyperLinkZielseite"},
        {"Sendungen.Bewertung", "Interessant"},
        {"Sendungen.KzFilm", "Film"},
        {"Sendungen.Kz16zu9", "F16zu9"},
        {"Sendungen.KzDolbySurround", "dolbysuround"},
        {"Sendungen.KzLive", "live"},
        {"Sendungen.KzStereo", "stereo"},
        {"Sendungen.KzSchwarzweis", "schwarzweis"},
        {"Sendungen.KzTelefon", "telefon"},
        {"Sendungen.KzUncoded", "uncoded"},
        {"Sendungen.KzUntertitel", "untertitel"},
        {"Sendungen.KzZweikanalton", "zweikanalton"},
        {"Sendungen.Kategorietext", "Kategorietext"},
        {"Sendungen.SendungID", "SendungID"},
        {"Sendungen.Bilddateiname", "Bilddateiname"},
        {"Sendungen.Dauer", "Dauer"},
        {"Sendungen.Genre", "Genre"},
        {"Sendungen.Herstellungsjahr", "Herstellungsjahr"},
        {"Sendungen.Herstellungsland", "Herstellungsland"},
        {"Sendungen.Originaltitel", "Originaltitel"},
        {"Sendungen.Regie", "Regie"},
        {"SendungenDetails.Darsteller", "Darsteller"},
        {"Sendungen.Bewertungen", "Bewertungen"},
        {"SendungenDetails.Beschreibung", "Beschreibung"},
        {"Sendungen.KzBilddateiHeruntergeladen", "BilddateiHeruntergeladen"},
        {"Sendungen.KzInFavoritenliste", "InFavoritenliste"},
        {"Sendungen.Kurzkritik", "Kurzkritik"},
        {"Sendungen.KzAudiodescription", "Audiodescription"},
        {"Sendungen.FSK", "FSK"},
        {"Sendungen.VPS", "VPS"},
        {"Sendungen.Aktualisierung", "Aktualisierung"},
        {"Sendungen.ShowviewVPS", "ShowviewVPS"},
        {"Sendungen.Keywords", "Keywords"},
        {"Sendungen.KzDolbyDigital", "DolbyDigital"},
        {"Sendungen.KzDolby", "Dolby"},
        {"Sendungen.KzImArchiv", "ImArchiv"},
        {"Sendungen.Beginn", "Beginn"},
        {"Sendungen.Ende", "Ende"},
        {"Sendungen.InhaltID", "InhaltID"},
        {"Sendungen.KzWiederholung", "Wiederholung"},
    };
    QString sql = QStringLiteral(" SELECT Sendungen.Pos as Pos,"
                                 " DateSerial(Year(Sendungen.Beginn),Month(Sendungen.Beginn),Day(Sendungen.Beginn)) as Datum,");
    const int anzahl = int(sizeof spalten / sizeof spalten[0]);
    for (int i = 0; i < anzahl; ++i) {
        const QString trenner = i + 1 < anzahl ? QStringLiteral(",") : QString();
        if (!spalten[i][0])
            sql += QStringLiteral(" TimeSerial(Hour(Sendungen.Beginn),Minute(Sendungen.Beginn),0) as Uhrzeit,");
        else
            sql += QStringLiteral(" %1 as %2%3").arg(QLatin1String(spalten[i][0]), QLatin1String(spalten[i][1]), trenner);
    }
    return sql + QStringLiteral(" FROM Sendungen LEFT JOIN SendungenDetails ON Sendungen.Pos = SendungenDetails.Pos;");
}

void InformationenAnlegen(Database& db)
{
    TableDef td = db.CreateTableDef(QStringLiteral("Informationen"));
    Feld(td, QStringLiteral("Name"), dbText, 50, false, false);
    Feld(td, QStringLiteral("Wert"), dbText, 255, false, false);
    db.TableDefs().Append(td);
    db.Execute(QStringLiteral("Insert Into Informationen (Name,Wert) Values ('VersionAnz','5.x')"), dbFailOnError);
    db.Execute(QStringLiteral("Insert Into Informationen (Name,Wert) Values ('Version','5')"), dbFailOnError);
}

void MarkierungenAnlegen(Database& db)
{
    TableDef td = db.CreateTableDef(QStringLiteral("Markierungen"));
    Zaehler(td, QStringLiteral("ID"), true);
    static const Spalte spalten[] = {
        {"User", dbText, 255},   {"Pos", dbLong, 0},       {"Sendung", dbText, 255},  {"SenderKennung", dbText, 50},
        {"Datum", dbDate, 0},    {"Uhrzeit", dbDate, 0},   {"Dauer", dbText, 50},     {"Favorit", dbBoolean, 0},
        {"Erinnerung", dbBoolean, 0}, {"Optionen", dbText, 255},
    };
    for (const Spalte& s : spalten)
        Feld(td, QString::fromUtf8(s.name), s.typ, s.groesse, true, true);
    Index(td, QStringLiteral("PrimaryKey"), QStringLiteral("ID"), true);
    db.TableDefs().Append(td);
}

void KeywordsAnlegen(Database& db)
{
    TableDef td = db.CreateTableDef(QStringLiteral("Keywords"));
    Zaehler(td, QStringLiteral("ID"), true);
    Feld(td, QStringLiteral("Keyword"), dbText, 255, true, true);
    Index(td, QStringLiteral("PrimaryKey"), QStringLiteral("ID"), true);
    db.TableDefs().Append(td);
}

void SenderAnlegen(Database& db)
{
    TableDef td = db.CreateTableDef(QStringLiteral("Sender"));
    Zaehler(td, QStringLiteral("ID"), true);
    static const Spalte spalten[] = {
        {"SenderKennung", dbText, 255}, {"DatenNr", dbText, 255}, {"Zeichen", dbText, 255}, {"Webseite", dbText, 255},
        {"GueltigAb", dbDate, 0},       {"GueltigBis", dbDate, 0}, {"SortNr", dbLong, 0},    {"Favorit", dbBoolean, 0},
    };
    for (const Spalte& s : spalten)
        Feld(td, QString::fromUtf8(s.name), s.typ, s.groesse, true, QLatin1String(s.name) != QLatin1String("DatenNr"));
    Index(td, QStringLiteral("PrimaryKey"), QStringLiteral("ID"), true);
    db.TableDefs().Append(td);
}

void SendungenAnlegen(Database& db)
{
    TableDef td = db.CreateTableDef(QStringLiteral("Sendungen"));
    static const Spalte spalten[] = {
        {"Pos", dbLong, 0},
        {"SenderKennung", dbText, 50},
        {"Beginn", dbDate, 0},
        {"Ende", dbDate, 0},
        {"Titel", dbText, 255},
        {"SendungID", dbText, 50},
        {"InhaltID", dbText, 50},
        {"Aktualisierung", dbLong, 0},
        {"Showview", dbText, 50},
        {"ShowviewVPS", dbText, 255},
        {"VPS", dbText, 255},
        {"Kategorietext", dbText, 50},
        {"KurzBeschreibung", dbMemo, 0},
        {"Bewertung", dbLong, 0},
        {"Bilddateiname", dbText, 50},
        {"Dauer", dbText, 50},
        {"Genre", dbText, 50},
        {"Herstellungsjahr", dbText, 50},
        {"Herstellungsland", dbText, 50},
        {"Originaltitel", dbText, 255},
        {"Regie", dbText, 255},
        {"Bewertungen", dbMemo, 0},
        {"Kurzkritik", dbText, 255},
        {"FSK", dbLong, 0},
        {"Keywords", dbMemo, 0},
        {"KzFilm", dbBoolean, 0},
        {"Kz16zu9", dbBoolean, 0},
        {"KzDolby", dbBoolean, 0},
        {"KzDolbyDigital", dbBoolean, 0},
        {"KzDolbySurround", dbBoolean, 0},
        {"KzLive", dbBoolean, 0},
        {"KzStereo", dbBoolean, 0},
        {"KzSchwarzweis", dbBoolean, 0},
        {"KzTelefon", dbBoolean, 0},
        {"KzUncoded", dbBoolean, 0},
        {"KzUntertitel", dbBoolean, 0},
        {"KzZweikanalton", dbBoolean, 0},
        {"KzAudiodescription", dbBoolean, 0},
        {"KzBilddateiHeruntergeladen", dbBoolean, 0},
        {"KzInFavoritenliste", dbBoolean, 0},
        {"KzImArchiv", dbBoolean, 0},
        {"KzWiederholung", dbBoolean, 0},
    };
    for (const Spalte& s : spalten)
        Feld(td, QString::fromUtf8(s.name), s.typ, s.groesse, false, true);
    Field pos = td.Fields().Item(QStringLiteral("Pos"));
    pos.SetAttributes(pos.Attributes() | dbAutoIncrField);
    Index(td, QStringLiteral("PrimaryKey"), QStringLiteral("Pos"), true);
    static const char* const indexe[][2] = {
        {"IdxInFav", "KzInFavoritenliste"}, {"IdxImArchiv", "KzImArchiv"}, {"IdxSenderKennung", "SenderKennung"},
        {"IdxSendungID", "SendungID"},      {"IdxBeginn", "Beginn"},       {"IdxEnde", "Ende"},
        {"IdxSendung", "Titel"},            {"IdxInhaltID", "InhaltID"},   {"IdxWiederholung", "KzWiederholung"},
    };
    for (const auto& ix : indexe)
        Index(td, QLatin1String(ix[0]), QLatin1String(ix[1]), false);
    db.TableDefs().Append(td);
}

void SendungenDetailsAnlegen(Database& db)
{
    TableDef td = db.CreateTableDef(QStringLiteral("SendungenDetails"));
    Feld(td, QStringLiteral("Pos"), dbLong, 0, false, true);
    Feld(td, QStringLiteral("Darsteller"), dbMemo, 0, false, true);
    Feld(td, QStringLiteral("Beschreibung"), dbMemo, 0, false, true);
    Feld(td, QStringLiteral("HtmlSeite"), dbText, 255, false, true);
    Index(td, QStringLiteral("PrimaryKey"), QStringLiteral("Pos"), true);
    db.TableDefs().Append(td);
}

void SpaltenErgaenzen(Database& db)
{
    for (const SpaeteSpalte& s : SpaeteSpalten) {
        const QString tabelle = QString::fromUtf8(s.tabelle), spalte = QString::fromUtf8(s.spalte);
        if (TabelleDa(db, tabelle) && !SpalteDa(db, tabelle, spalte))
            db.Execute(QStringLiteral("alter table %1 add column %2 %3 NULL;").arg(tabelle, spalte, QLatin1String(s.typwort)),
                       dbFailOnError);
    }
}

void AbfrageAnlegen(Database& db, const QString& name)
{
    if (AbfrageDa(db, name))
        return;
    if (name.compare(QLatin1String("Favoritensender"), Qt::CaseInsensitive) == 0)
        db.CreateQueryDef(QStringLiteral("Favoritensender"), SQLFavoritensender());
    else if (name.compare(QLatin1String("FinderBasis"), Qt::CaseInsensitive) == 0)
        db.CreateQueryDef(QStringLiteral("FinderBasis"), SQLFinderBasis());
    else if (name.compare(QLatin1String("TVDaten"), Qt::CaseInsensitive) == 0)
        db.CreateQueryDef(QStringLiteral("TVDaten"), SQLTVDaten());
    else
        throw Laufzeitfehler(Fehler::NichtInAuflistung, QStringLiteral("Unbekannte gespeicherte Abfrage '%1'.").arg(name),
                             QStringLiteral("AbfrageAnlegen"));
}

void SchemaAnlegen(Database& db)
{
    struct Tabelle {
        const char* name;
        void (*anlegen)(Database&);
    };
    static const Tabelle tabellen[] = {
        {"Informationen", InformationenAnlegen}, {"Markierungen", MarkierungenAnlegen}, {"Keywords", KeywordsAnlegen},
        {"Sender", SenderAnlegen},               {"Sendungen", SendungenAnlegen},       {"SendungenDetails", SendungenDetailsAnlegen},
    };
    for (const Tabelle& t : tabellen)
        if (!TabelleDa(db, QLatin1String(t.name)))
            t.anlegen(db);
    SpaltenErgaenzen(db);
    for (const char* q : {"Favoritensender", "TVDaten", "FinderBasis"})
        AbfrageAnlegen(db, QLatin1String(q));
}

void LeereDatenbankErzeugen(const QString& pfad)
{
    Database db = DBEngine().CreateDatabase(pfad);
    db.BeginTrans();
    try {
        SchemaAnlegen(db);
        db.CommitTrans();
    } catch (...) {
        db.Rollback();
        db.Close();
        DBEngine().DatenbankLoeschen(pfad);
        throw;
    }
    db.Close();
}

namespace {
// Jet SQL has no words for virtual tables and triggers: they go in through a connection
// of their own, in one transaction.
void SqliteSkript(const QString& pfad, const QString& skript)
{
    sqlite3* roh = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(pfad).constData(), &roh, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(roh, 5000);
        Jet::FunktionenRegistrieren(roh);
        rc = sqlite3_exec(roh, (QStringLiteral("BEGIN IMMEDIATE;") + skript + QStringLiteral("COMMIT;")).toUtf8().constData(),
                          nullptr, nullptr, nullptr);
    }
    const QString meldung = roh ? QString::fromUtf8(sqlite3_errmsg(roh)) : QString();
    if (rc != SQLITE_OK && roh)
        sqlite3_exec(roh, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(roh);
    if (rc != SQLITE_OK)
        throw Laufzeitfehler(3000, QStringLiteral("Der Suchindex konnte nicht angelegt werden: %1").arg(meldung),
                             QStringLiteral("SuchindizesAnlegen"));
}
}  // namespace

void SuchindizesAnlegen(Database& db)
{
    auto index = [&](const QString& tabelle, const QString& name, const QString& felder) {
        try {
            db.TableDefs().Item(tabelle).Indexes().Item(name);
        } catch (const Laufzeitfehler&) {
            db.Execute(QStringLiteral("Create Index %1 On %2 (%3)").arg(name, tabelle, felder), dbFailOnError);
        }
    };
    index(QStringLiteral("Sendungen"), QStringLiteral("IdxSenderBeginn"), QStringLiteral("SenderKennung, Beginn"));
    // The text index looks up the channel's name for every broadcast it takes in.
    index(QStringLiteral("Sender"), QStringLiteral("IdxKennung"), QStringLiteral("SenderKennung"));
}

void TextindexAnlegen(Database& db)
{
    if (TabelleDa(db, QStringLiteral("SendungenSuche")))
        return;
    // Null columns as empty, joined by blanks: a word without a blank then lies within one column.
    auto kopf = [](const char* z) {
        QStringList teile;
        for (const char* f : {"Titel", "Originaltitel", "Kategorietext", "Genre", "KurzBeschreibung", "Regie"})
            teile << QStringLiteral("coalesce(%1.%2,'')").arg(QLatin1String(z), QLatin1String(f));
        return teile.join(QLatin1String("||' '||"));
    };
    auto details = [](const char* z) {
        return QStringLiteral("coalesce(%1.Darsteller,'')||' '||coalesce(%1.Beschreibung,'')").arg(QLatin1String(z));
    };
    // Every channel row the listings join would meet.
    auto sender = [](const QString& kennung) {
        return QStringLiteral("(SELECT group_concat(coalesce(b.Bezeichnung,''),' ') FROM Sender b WHERE b.SenderKennung=%1)").arg(kennung);
    };
    const QString einfuegen = QStringLiteral("INSERT INTO SendungenSuche(rowid,Kopf,Details,Sender) VALUES(new.Pos,%1,"
                                             "(SELECT %2 FROM SendungenDetails d WHERE d.Pos=new.Pos),%3);")
                                  .arg(kopf("new"), details("d"), sender(QStringLiteral("new.SenderKennung")));
    // Details deleted on their own leave their text in the index: the search's condition still decides, and the
    // import deletes them just before their broadcast, whose delete takes the whole index row.
    const QString detailsNeu = QStringLiteral("UPDATE SendungenSuche SET Details=%1 WHERE rowid=new.Pos;").arg(details("new"));
    const QString zeileWeg = QStringLiteral("DELETE FROM SendungenSuche WHERE rowid=old.Pos;");
    auto senderNeu = [&](const char* z) {
        return QStringLiteral("UPDATE SendungenSuche SET Sender=%1 WHERE rowid IN (SELECT Pos FROM Sendungen WHERE SenderKennung=%2.SenderKennung);")
            .arg(sender(QStringLiteral("(SELECT s.SenderKennung FROM Sendungen s WHERE s.Pos=SendungenSuche.rowid)")), QLatin1String(z));
    };
    SqliteSkript(db.Name(),
                 QStringLiteral("CREATE VIRTUAL TABLE SendungenSuche USING fts5(Kopf, Details, Sender, tokenize='trigram case_sensitive 0');"
                                "CREATE TRIGGER SendungenSucheNeu AFTER INSERT ON Sendungen BEGIN %1 END;"
                                "CREATE TRIGGER SendungenSucheWeg AFTER DELETE ON Sendungen BEGIN %2 END;"
                                "CREATE TRIGGER SendungenSucheGeaendert AFTER UPDATE OF Pos,SenderKennung,Titel,Originaltitel,"
                                "Kategorietext,Genre,KurzBeschreibung,Regie ON Sendungen BEGIN %2 %1 END;"
                                "CREATE TRIGGER SendungenSucheDetailsNeu AFTER INSERT ON SendungenDetails BEGIN %3 END;"
                                "CREATE TRIGGER SendungenSucheDetailsGeaendert AFTER UPDATE OF Pos,Darsteller,Beschreibung"
                                " ON SendungenDetails BEGIN %3 END;"
                                "CREATE TRIGGER SendungenSucheSenderNeu AFTER INSERT ON Sender BEGIN %4 END;"
                                "CREATE TRIGGER SendungenSucheSenderWeg AFTER DELETE ON Sender BEGIN %5 END;"
                                "CREATE TRIGGER SendungenSucheSenderGeaendert AFTER UPDATE OF SenderKennung,Bezeichnung ON Sender"
                                " BEGIN %5 %4 END;")
                     .arg(einfuegen, zeileWeg, detailsNeu, senderNeu("new"), senderNeu("old"))
                     + QStringLiteral("INSERT INTO SendungenSuche(rowid,Kopf,Details,Sender) SELECT s.Pos,%1,%2,%3 FROM Sendungen s"
                                      " LEFT JOIN SendungenDetails d ON d.Pos=s.Pos;")
                           .arg(kopf("s"), details("d"), sender(QStringLiteral("s.SenderKennung"))));
}

}
