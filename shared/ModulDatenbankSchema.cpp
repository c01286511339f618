#include "ModulDatenbankSchema.h"

#include <QStringList>
#include <iterator>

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

namespace {
// The columns of the text index: the first of Sendungen, the rest of SendungenDetails.
const char* const Textspalten[] = {"Titel", "Originaltitel", "Kategorietext", "Genre", "KurzBeschreibung", "Regie",
                                   "Darsteller", "Beschreibung"};
constexpr int AnzahlTextspalten = int(std::size(Textspalten));
constexpr int AusSendungen = 6;

// The table alias s or d the column i is read from.
QLatin1String Quelle(int i, const char* s, const char* d)
{
    return QLatin1String(i < AusSendungen ? s : d);
}

QString Spaltenliste(const char* vorsatz = "")
{
    QStringList l;
    for (const char* f : Textspalten)
        l << QLatin1String(vorsatz) + QLatin1String(f);
    return l.join(u',');
}

// The indexed values of a broadcast s and its details d; Null as empty.
QString Textwerte(const char* s, const char* d)
{
    QStringList l;
    for (int i = 0; i < AnzahlTextspalten; ++i)
        l << QStringLiteral("coalesce(%1.%2,'')").arg(Quelle(i, s, d), QLatin1String(Textspalten[i]));
    return l.join(u',');
}

QString EintragVon(const char* pos)
{
    return QStringLiteral("coalesce((SELECT Eintrag FROM SendungenSuchePos WHERE Pos=%1),-1)").arg(QLatin1String(pos));
}

QString Trigger(const char* name, const QString& ereignis, const QString& bedingung, const QString& rumpf)
{
    return QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1 AFTER %2%3 BEGIN %4 END;")
        .arg(QLatin1String(name), ereignis, bedingung.isEmpty() ? QString() : QStringLiteral(" WHEN ") + bedingung, rumpf);
}

// A change to a row's number or to the indexed columns [von, bis) of the table.
QString GeaendertIn(const char* tabelle, int von, int bis)
{
    QStringList l{QStringLiteral("Pos")};
    for (int i = von; i < bis; ++i)
        l << QLatin1String(Textspalten[i]);
    return QStringLiteral("UPDATE OF %1 ON %2").arg(l.join(u','), QLatin1String(tabelle));
}

const QString Geaendert = GeaendertIn("Sendungen", 0, AusSendungen);
const QString DetailsGeaendert = GeaendertIn("SendungenDetails", AusSendungen, AnzahlTextspalten);

// The triggers that keep the index in step with every writer, row by row.
const char* const Pflegetrigger[] = {"SendungenSucheNeu", "SendungenSucheWeg", "SendungenSucheGeaendert",
                                     "SendungenSucheDetailsNeu", "SendungenSucheDetailsGeaendert", "SendungenSucheDetailsWeg"};

QString PflegetriggerAnlegen()
{
    // A broadcast's text is one index row, found through SendungenSuchePos: the import gives
    // every broadcast a new number, and an unchanged text then keeps its row.
    const QString neu = QStringLiteral("INSERT OR REPLACE INTO SendungenSuchePos(Pos) VALUES(new.Pos);"
                                       "INSERT OR REPLACE INTO SendungenSuche(rowid,%1) SELECT p.Eintrag,%2 FROM SendungenSuchePos p"
                                       " LEFT JOIN SendungenDetails d ON d.Pos=p.Pos WHERE p.Pos=new.Pos;")
                            .arg(Spaltenliste(), Textwerte("new", "d"));
    const QString weg = QStringLiteral("DELETE FROM SendungenSuche WHERE rowid=%1; DELETE FROM SendungenSuchePos WHERE Pos=old.Pos;")
                            .arg(EintragVon("old.Pos"));
    auto details = [](const char* pos, const QString& werte) {
        return QStringLiteral("UPDATE SendungenSuche SET Darsteller=%1 WHERE rowid=%2;").arg(werte, EintragVon(pos));
    };
    const QString detailsNeu = details("new.Pos", QStringLiteral("coalesce(new.Darsteller,''),Beschreibung=coalesce(new.Beschreibung,'')"));
    const QString detailsWeg = details("old.Pos", QStringLiteral("'',Beschreibung=''"));
    return Trigger(Pflegetrigger[0], "INSERT ON Sendungen", {}, neu) + Trigger(Pflegetrigger[1], "DELETE ON Sendungen", {}, weg)
           + Trigger(Pflegetrigger[2], Geaendert, {}, weg + neu)
           + Trigger(Pflegetrigger[3], "INSERT ON SendungenDetails", {}, detailsNeu)
           + Trigger(Pflegetrigger[4], DetailsGeaendert, {}, detailsWeg + detailsNeu)
           + Trigger(Pflegetrigger[5], "DELETE ON SendungenDetails", {}, detailsWeg);
}

// While an import's transaction collects, these only note the touched numbers in
// SendungenSucheOffen; rows above the highest number before it are its new rows anyway.
const char* const Notiztrigger[] = {"SendungenSucheNeuNotieren", "SendungenSucheWegNotieren", "SendungenSucheGeaendertNotieren",
                                    "SendungenSucheDetailsNeuNotieren", "SendungenSucheDetailsGeaendertNotieren",
                                    "SendungenSucheDetailsWegNotieren"};

QString NotiztriggerAnlegen(qint64 hoechste)
{
    const QString alt = QStringLiteral("INSERT OR IGNORE INTO SendungenSucheOffen(Pos) VALUES(old.Pos);");
    const QString neu = QStringLiteral("INSERT OR IGNORE INTO SendungenSucheOffen(Pos) VALUES(new.Pos);");
    const QString weg = QStringLiteral("INSERT OR REPLACE INTO SendungenSucheOffen(Pos,SendungID) VALUES(old.Pos,old.SendungID);");
    const QString frueher = QStringLiteral("new.Pos<=%1").arg(hoechste);
    return Trigger(Notiztrigger[0], "INSERT ON Sendungen", frueher, neu) + Trigger(Notiztrigger[1], "DELETE ON Sendungen", {}, weg)
           + Trigger(Notiztrigger[2], Geaendert, {}, weg + neu)
           + Trigger(Notiztrigger[3], "INSERT ON SendungenDetails", frueher, neu)
           + Trigger(Notiztrigger[4], DetailsGeaendert, {}, alt + neu)
           + Trigger(Notiztrigger[5], "DELETE ON SendungenDetails", {}, alt);
}

// How many of the index's segments of a size wait before they are merged: many texts at once
// go in with the most (about a third less work; queries then read a few more segments), and
// every other writer keeps FTS5's default of 4.
QString Zusammenlegen(int segmente)
{
    return QStringLiteral("INSERT INTO SendungenSuche(SendungenSuche,rank) VALUES('automerge',%1);").arg(segmente);
}

template <size_t N>
QString TriggerEntfernen(const char* const (&namen)[N])
{
    QString s;
    for (const char* n : namen)
        s += QStringLiteral("DROP TRIGGER IF EXISTS %1;").arg(QLatin1String(n));
    return s;
}
}  // namespace

bool TextindexVollstaendig(Database& db)
{
    for (const char* t : {"SendungenSuche", "SendungenSuchePos", "SendungenSucheOffen"})
        if (!TabelleDa(db, QLatin1String(t)))
            return false;
    auto anzahl = [&](const char* tabelle) {
        Recordset rs = db.OpenRecordset(QStringLiteral("Select Count(*) From %1").arg(QLatin1String(tabelle)), dbOpenSnapshot, dbForwardOnly);
        const long n = rs.Fields(0).Value().ToLong();
        rs.Close();
        return n;
    };
    try {
        const long n = anzahl("Sendungen");
        return anzahl("SendungenSuchePos") == n && anzahl("SendungenSuche") == n && anzahl("SendungenSucheOffen") == 0;
    } catch (const Laufzeitfehler&) {
        return false;
    }
}

void TextindexAnlegen(Database& db)
{
    if (TextindexVollstaendig(db))
        return;
    // Built anew from the rows: an index that lost rows (a repaired file) or an earlier form
    // (the channel name in the index, three joined columns) goes first.
    const char* const frueherSendertrigger[] = {"SendungenSucheSenderNeu", "SendungenSucheSenderWeg", "SendungenSucheSenderGeaendert"};
    QString skript = TriggerEntfernen(Pflegetrigger) + TriggerEntfernen(Notiztrigger) + TriggerEntfernen(frueherSendertrigger);
    skript += QStringLiteral("DROP TABLE IF EXISTS SendungenSuche; DROP TABLE IF EXISTS SendungenSuchePos;"
                             "DROP TABLE IF EXISTS SendungenSucheOffen;"
                             "CREATE VIRTUAL TABLE SendungenSuche USING fts5(%1, tokenize='trigram case_sensitive 0');"
                             "CREATE TABLE SendungenSuchePos(Eintrag INTEGER PRIMARY KEY, Pos INTEGER NOT NULL UNIQUE);"
                             "CREATE TABLE SendungenSucheOffen(Pos INTEGER PRIMARY KEY, SendungID TEXT);")
                  .arg(Spaltenliste());
    skript += PflegetriggerAnlegen();
    skript += QStringLiteral("INSERT INTO SendungenSuchePos(Eintrag,Pos) SELECT Pos,Pos FROM Sendungen;"
                             "%3INSERT INTO SendungenSuche(rowid,%1) SELECT s.Pos,%2 FROM Sendungen s LEFT JOIN SendungenDetails d ON d.Pos=s.Pos;%4")
                  .arg(Spaltenliste(), Textwerte("s", "d"), Zusammenlegen(16), Zusammenlegen(4));
    db.SqliteAusfuehren(skript);
}

namespace {
// The highest number before the notes began (row 0 of SendungenSucheOffen); -1 without notes.
qint64 NotiertAb(Database& db)
{
    Recordset rs = db.OpenRecordset(QStringLiteral("Select SendungID From SendungenSucheOffen Where Pos=0"), dbOpenSnapshot, dbForwardOnly);
    const qint64 ab = rs.Eof() ? -1 : rs.Fields(0).Value().ToString().toLongLong();
    rs.Close();
    return ab;
}
}  // namespace

bool TextindexSammeln(Database& db)
{
    if (!TabelleDa(db, QStringLiteral("SendungenSucheOffen")))
        return false;
    // Notes an earlier transaction left (the import's groups before, or a run ended before its
    // upkeep) stay with their number and triggers; the upkeep takes them all at once.
    qint64 hoechste = NotiertAb(db);
    if (hoechste < 0) {
        Recordset rs = db.OpenRecordset(QStringLiteral("Select Max(Pos) From Sendungen"), dbOpenSnapshot, dbForwardOnly);
        hoechste = rs.Fields(0).Value().IstNull() ? 0 : qint64(rs.Fields(0).Value().ToDouble());
        rs.Close();
    }
    Recordset rs = db.OpenRecordset(QStringLiteral("Select Top 1 Eintrag From SendungenSuchePos"), dbOpenSnapshot, dbForwardOnly);
    const bool leer = rs.Eof();
    rs.Close();
    // An empty index over a table that held no row: the upkeep indexes every row above 0,
    // which is every row, so notes would change nothing and only cost each row a trigger.
    const bool ohneNotizen = leer && hoechste == 0;
    // While row 0 is there (also when a commit came without the upkeep), the search does not
    // trust the index.
    db.SqliteAusfuehren(QStringLiteral("INSERT OR IGNORE INTO SendungenSucheOffen(Pos,SendungID) VALUES(0,'%1');").arg(hoechste)
                        + TriggerEntfernen(Pflegetrigger)
                        + (ohneNotizen ? TriggerEntfernen(Notiztrigger) : NotiztriggerAnlegen(hoechste)));
    return leer;
}

void TextindexNachfuehren(Database& db)
{
    if (!TabelleDa(db, QStringLiteral("SendungenSucheOffen")))
        return;
    const QString zeilenweise = TriggerEntfernen(Notiztrigger) + PflegetriggerAnlegen();
    const qint64 hoechste = NotiertAb(db);
    if (hoechste < 0) {
        db.SqliteAusfuehren(QStringLiteral("DELETE FROM SendungenSucheOffen;") + zeilenweise);
        return;
    }
    if (hoechste == 0) {
        Recordset rs = db.OpenRecordset(QStringLiteral("Select Top 1 Eintrag From SendungenSuchePos"), dbOpenSnapshot, dbForwardOnly);
        const bool leer = rs.Eof();
        rs.Close();
        // Notes begun over an empty table, and no text indexed: every row is new, none has an
        // index row to keep, so the rows go in as below without the matching.
        if (leer) {
            db.SqliteAusfuehren(
                QStringLiteral("INSERT INTO SendungenSuchePos(Eintrag,Pos) SELECT coalesce((SELECT rowid FROM SendungenSuche ORDER BY"
                               " rowid DESC LIMIT 1),0)+row_number() OVER (ORDER BY Pos),Pos FROM Sendungen;"
                               "%3INSERT INTO SendungenSuche(rowid,%1) SELECT p.Eintrag,%2 FROM SendungenSuchePos p JOIN Sendungen s"
                               " ON s.Pos=p.Pos LEFT JOIN SendungenDetails d ON d.Pos=p.Pos;%4"
                               "DELETE FROM SendungenSucheOffen;")
                    .arg(Spaltenliste(), Textwerte("s", "d"), Zusammenlegen(16), Zusammenlegen(4))
                + zeilenweise);
            return;
        }
    }
    // The new rows and the touched numbers' rows now, their index rows before. A row whose
    // text is unchanged takes the index row of its former number (or of the same broadcast
    // under its old number); only new texts are indexed, and texts no row keeps are removed.
    // The stored texts are compared in the index's own content table: a lookup through the
    // index itself per row costs several times as much.
    QStringList gleich;
    for (int i = 0; i < AnzahlTextspalten; ++i)
        gleich << QStringLiteral("f.c%1=coalesce(%2.%3,'') COLLATE BINARY").arg(i).arg(Quelle(i, "s", "d"), QLatin1String(Textspalten[i]));
    const QString gleicherText = gleich.join(QLatin1String(" AND "));
    const QString zeile = QStringLiteral(" FROM temp.TextindexNeu n JOIN Sendungen s ON s.Pos=n.Pos LEFT JOIN SendungenDetails d ON d.Pos=n.Pos");
    db.SqliteAusfuehren(
        QStringLiteral(
            "CREATE TEMP TABLE IF NOT EXISTS TextindexAlt(Pos INTEGER PRIMARY KEY, SendungID TEXT, Eintrag INTEGER);"
            "CREATE INDEX IF NOT EXISTS temp.TextindexAltKennung ON TextindexAlt(SendungID);"
            "CREATE TEMP TABLE IF NOT EXISTS TextindexNeu(Pos INTEGER PRIMARY KEY);"
            "CREATE TEMP TABLE IF NOT EXISTS TextindexBasis(Basis INTEGER);"
            "DELETE FROM temp.TextindexAlt; DELETE FROM temp.TextindexNeu; DELETE FROM temp.TextindexBasis;"
            "INSERT INTO temp.TextindexAlt SELECT o.Pos,o.SendungID,p.Eintrag FROM SendungenSucheOffen o"
            " JOIN SendungenSuchePos p ON p.Pos=o.Pos WHERE o.Pos<>0;"
            "DELETE FROM SendungenSuchePos WHERE Pos IN (SELECT Pos FROM temp.TextindexAlt);"
            "INSERT INTO temp.TextindexNeu SELECT Pos FROM Sendungen WHERE Pos>%5;"
            "INSERT OR IGNORE INTO temp.TextindexNeu SELECT o.Pos FROM SendungenSucheOffen o JOIN Sendungen s ON s.Pos=o.Pos"
            " WHERE o.Pos<>0;"
            // An index row serves one broadcast: a second taker is ignored and indexed anew.
            "INSERT OR IGNORE INTO SendungenSuchePos(Eintrag,Pos) SELECT a.Eintrag,n.Pos%1"
            " JOIN temp.TextindexAlt a ON a.Pos=n.Pos JOIN SendungenSuche_content f ON f.id=a.Eintrag WHERE %2;"
            "INSERT OR IGNORE INTO SendungenSuchePos(Eintrag,Pos) SELECT a.Eintrag,n.Pos%1"
            " JOIN temp.TextindexAlt a ON a.SendungID=s.SendungID JOIN SendungenSuche_content f ON f.id=a.Eintrag"
            " WHERE s.SendungID<>'' AND %2;"
            "INSERT INTO temp.TextindexBasis SELECT max(coalesce((SELECT max(Eintrag) FROM SendungenSuchePos),0),"
            " coalesce((SELECT rowid FROM SendungenSuche ORDER BY rowid DESC LIMIT 1),0));"
            "INSERT INTO SendungenSuchePos(Eintrag,Pos) SELECT (SELECT Basis FROM temp.TextindexBasis)+row_number() OVER (ORDER BY n.Pos),"
            " n.Pos FROM temp.TextindexNeu n WHERE NOT EXISTS (SELECT 1 FROM SendungenSuchePos p WHERE p.Pos=n.Pos);"
            "%6INSERT INTO SendungenSuche(rowid,%3) SELECT p.Eintrag,%4 FROM SendungenSuchePos p JOIN Sendungen s ON s.Pos=p.Pos"
            " LEFT JOIN SendungenDetails d ON d.Pos=p.Pos WHERE p.Eintrag>(SELECT Basis FROM temp.TextindexBasis);"
            "DELETE FROM SendungenSuche WHERE rowid IN (SELECT a.Eintrag FROM temp.TextindexAlt a"
            " WHERE NOT EXISTS (SELECT 1 FROM SendungenSuchePos p WHERE p.Eintrag=a.Eintrag));%7"
            "DELETE FROM SendungenSucheOffen;"
            "DELETE FROM temp.TextindexAlt; DELETE FROM temp.TextindexNeu;")
            .arg(zeile, gleicherText, Spaltenliste(), Textwerte("s", "d"))
            .arg(hoechste)
            .arg(Zusammenlegen(16), Zusammenlegen(4))
        + zeilenweise);
}

}
