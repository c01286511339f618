#include "ModulSchema.h"
#include "FormStatus.h"
#include "ModulFehlerbox.h"
#include "ModulKorrekturen.h"
#include "ModulMarkierungenMigration.h"
#include "ModulRegistrierschluessel.h"
#include "ModulSender.h"
#include "listfetch/ModulTextZeile2Collection.h"
#include "shared/ModulDatenbankReorganisation.h"
#include "shared/ModulDatenbankSchema.h"
#include "shared/ModulDatenbankzugriff.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/ModulRegistrierung.h"
#include <QStringList>

using namespace ModulGrundbefehle;
using ModulFehlerbox::Anweisung;
using ModulFehlerbox::OhneFehlerbox;

namespace ModulSchema {
namespace {

// Sender got its rows in this run (a new table, or one the installation left empty).
bool senderNeu = false;

bool SpalteDa(const Dao::TableDef& td, const QString& spalte)
{
    const Dao::Fields f = td.Fields();
    for (int i = 0; i < f.Count(); ++i)
        if (f.Item(i).Name().compare(spalte, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

Dao::TableDef Tabelle(Dao::Database& db, const QString& name)
{
    Dao::TableDef td;
    Anweisung([&] { td = db.TableDefs().Item(name); });
    return td;
}

void Anhaengen(Dao::TableDef& td, const Dao::Field& f)
{
    Anweisung([&] { td.Fields().Append(f); });
}

void Loeschen(Dao::TableDef& td, const QString& spalte)
{
    if (SpalteDa(td, spalte))
        Anweisung([&] { td.Fields().Delete(spalte); });
}

QString Fuellwert(int typ)
{
    return typ == Dao::dbText || typ == Dao::dbMemo ? QStringLiteral("''")
           : typ == Dao::dbBoolean                  ? QStringLiteral("false")
                                                    : QStringLiteral("0");
}

void Fuellen(Dao::Database& db, const QString& tabelle, const QString& spalte, const QString& wert)
{
    Sql(db, QStringLiteral("Update %1 Set %2=%3 where %2 is null").arg(tabelle, spalte, wert));
}

// First stage of the old single table: the columns later versions added.
void AlteTabelleErsteStufe(Dao::Database& db)
{
    Dao::TableDef td = Tabelle(db, QStringLiteral("tvdaten"));
    if (td.IstNichts())
        return;
    Loeschen(td, QStringLiteral("HyperLinkDoppel"));
    Loeschen(td, QStringLiteral("HyperLink"));
    struct Spalte {
        const char* name;
        int typ;
        int groesse;
    };
    const Spalte spalten[] = {
        {"Bilddateiname", Dao::dbText, 50},  {"BilddateiHeruntergeladen", Dao::dbBoolean, -1},
        {"Dauer", Dao::dbText, 50},          {"Genre", Dao::dbText, 50},
        {"Herstellungsjahr", Dao::dbText, 50}, {"Herstellungsland", Dao::dbText, 50},
        {"Originaltitel", Dao::dbText, 255}, {"Regie", Dao::dbText, 255},
        {"Darsteller", Dao::dbMemo, -1},     {"Bewertungen", Dao::dbMemo, -1},
        {"Beschreibung", Dao::dbMemo, -1},   {"InFavoritenliste", Dao::dbBoolean, -1},
        {"Kurzkritik", Dao::dbText, 255},    {"Audiodescription", Dao::dbBoolean, -1},
        {"FSK", Dao::dbInteger, -1},         {"VPS", Dao::dbText, -1},
        {"Aktualisierung", Dao::dbInteger, -1}, {"ShowviewVPS", Dao::dbText, 50},
        {"Keywords", Dao::dbMemo, -1},       {"DolbyDigital", Dao::dbBoolean, -1},
        {"Dolby", Dao::dbBoolean, -1},       {"ImArchiv", Dao::dbBoolean, -1},
    };
    bool immer = false;  // from Audiodescription on the fill runs on every run
    for (const Spalte& s : spalten) {
        const QString name = QString::fromLatin1(s.name);
        if (name == QStringLiteral("Audiodescription")) {
            bool schmal = false;
            Anweisung([&] { schmal = td.Fields().Item(QStringLiteral("Kurzkritik")).Size() == 50; });
            if (schmal) {
                Loeschen(td, QStringLiteral("Temp1"));
                Anhaengen(td, FeldErzeugen(QStringLiteral("Temp1"), Dao::dbText, 255));
                Sql(db, QStringLiteral("Update tvdaten Set Temp1=Kurzkritik"));
                Loeschen(td, QStringLiteral("Kurzkritik"));
                Anhaengen(td, FeldErzeugen(QStringLiteral("Kurzkritik"), Dao::dbText, 255));
                Sql(db, QStringLiteral("Update tvdaten Set Kurzkritik=Temp1"));
                Loeschen(td, QStringLiteral("Temp1"));
            }
            immer = true;
        }
        if (name == QStringLiteral("ShowviewVPS"))
            Loeschen(td, QStringLiteral("SenderSorter"));
        bool neu = false;
        if (!SpalteDa(td, name)) {
            Anhaengen(td, FeldErzeugen(name, s.typ, s.groesse));
            neu = true;
        }
        if ((neu || immer) && SpalteDa(td, name))
            Fuellen(db, QStringLiteral("tvdaten"), name, Fuellwert(s.typ));
    }
}

void AlteFavoritensender(Dao::Database& db, const QString& reihenfolge)
{
    Dao::TableDef td = Tabelle(db, QStringLiteral("FavoritenSender"));
    if (td.IstNichts())
        return;
    if (!SpalteDa(td, QStringLiteral("SenderSortierung")))
        Anhaengen(td, FeldErzeugen(QStringLiteral("SenderSortierung"), Dao::dbInteger));
    if (!SpalteDa(td, QStringLiteral("SenderSortierung")))
        return;
    Sql(db, QStringLiteral("Update FavoritenSender Set SenderSortierung=999 where SenderSortierung is null"));
    QString text = reihenfolge;
    const TextListe schluessel = ModulTextZeile2Collection::TextZeile2Collection(text, QStringLiteral(";"), {}, true, true, false);
    for (int i = 1; i <= schluessel.Count(); ++i)
        Sql(db, QStringLiteral("Update FavoritenSender Set SenderSortierung=") + QString::number(i) +
                    QStringLiteral(" where SenderKennung =") + SQLText(schluessel(i)));
}

// Creates a table with the engine's own routine when it is missing; true when it did.
bool TabelleAnlegen(Dao::Database& db, const QString& name, void (*anlegen)(Dao::Database&))
{
    if (TabelleVorhanden(db, name))
        return false;
    return Anweisung([&] { anlegen(db); });
}

void IndexAnlegen(Dao::Database& db, const QString& name, const QString& feld)
{
    OhneFehlerbox([&] {
        Dao::TableDef td = db.TableDefs().Item(QStringLiteral("tvdaten"));
        Dao::Index ix = td.CreateIndex(name);
        ix.SetPrimary(false);
        ix.SetRequired(false);
        ix.Fields().Append(ix.CreateField(feld));
        td.Indexes().Append(ix);
    });
}

// Second stage of the old table: start and end as date-times, identifiers, repeats.
void AlteTabelleZweiteStufe(Dao::Database& db)
{
    IndexAnlegen(db, QStringLiteral("IdxInFav"), QStringLiteral("InFavoritenliste"));
    IndexAnlegen(db, QStringLiteral("IdxImArchiv"), QStringLiteral("ImArchiv"));
    IndexAnlegen(db, QStringLiteral("IdxSendungID"), QStringLiteral("SendungID"));
    const QString t = QStringLiteral("tvdaten");
    if (!FeldVorhanden(db, t, QStringLiteral("Beginn"))) {
        Sql(db, QStringLiteral("ALTER TABLE tvdaten ADD COLUMN Beginn DateTime NULL"));
        NeuOeffnen(db);
    }
    if (FeldVorhanden(db, t, QStringLiteral("Beginn")))
        Sql(db, QStringLiteral("Update tvdaten Set Beginn=Datum+Uhrzeit where Beginn is null"));
    if (!FeldVorhanden(db, t, QStringLiteral("Ende"))) {
        Sql(db, QStringLiteral("ALTER TABLE tvdaten ADD COLUMN Ende DateTime NULL"));
        NeuOeffnen(db);
    }
    if (FeldVorhanden(db, t, QStringLiteral("Ende")))
        Sql(db, QStringLiteral("Update tvdaten Set Ende=DateAdd('n',Val(Dauer),Datum+Uhrzeit) where Ende is null"));
    IndexAnlegen(db, QStringLiteral("IdxBeginn"), QStringLiteral("Beginn"));
    IndexAnlegen(db, QStringLiteral("IdxEnde"), QStringLiteral("Ende"));
    IndexAnlegen(db, QStringLiteral("IdxSendung"), QStringLiteral("Sendung"));
    if (!FeldVorhanden(db, t, QStringLiteral("InhaltID")))
        Sql(db, QStringLiteral("ALTER TABLE Tvdaten ADD COLUMN InhaltID VARCHAR(50) NULL"));
    if (FeldVorhanden(db, t, QStringLiteral("InhaltID")))
        Sql(db, QStringLiteral("Update tvdaten Set InhaltID=SendungID where InhaltID is null"));
    IndexAnlegen(db, QStringLiteral("IdxInhaltID"), QStringLiteral("InhaltID"));
    if (!FeldVorhanden(db, t, QStringLiteral("Wiederholung")))
        Sql(db, QStringLiteral("ALTER TABLE TVDaten ADD COLUMN Wiederholung YesNo NULL"));
    if (FeldVorhanden(db, t, QStringLiteral("Wiederholung")))
        Sql(db, QStringLiteral("Update TVDaten Set Wiederholung=0 Where Wiederholung is null"));
    IndexAnlegen(db, QStringLiteral("IdxWiederholung"), QStringLiteral("Wiederholung"));
}

void Umwandeln(Dao::Database& db)
{
    if (!Anweisung([&] { ModulDatenbankSchema::SendungenAnlegen(db); }))
        return;
    NeuOeffnen(db);
    if (!TabelleVorhanden(db, QStringLiteral("SendungenDetails"))) {
        Anweisung([&] { ModulDatenbankSchema::SendungenDetailsAnlegen(db); });
        NeuOeffnen(db);
    }
    Sql(db, QStringLiteral(
                "Insert into Sendungen(Pos,SenderKennung,Beginn,Ende,Titel,SendungID,InhaltID,Aktualisierung,Showview,"
                "ShowviewVPS,VPS,Kategorietext,KurzBeschreibung,Bewertung,Bilddateiname,Dauer,Genre,Herstellungsjahr,"
                "Herstellungsland,Originaltitel,Regie,Bewertungen,Kurzkritik,FSK,Keywords,KzFilm,Kz16zu9,KzDolby,"
                "KzDolbyDigital,KzDolbySurround,KzLive,KzStereo,KzSchwarzweis,KzTelefon,KzUncoded,KzUntertitel,"
                "KzZweikanalton,KzAudiodescription,KzBilddateiHeruntergeladen,KzInFavoritenliste,KzImArchiv,KzWiederholung)"
                "Select Pos,SenderKennung,Beginn,Ende,Sendung,SendungID,InhaltID,Aktualisierung,Kennziffer,ShowviewVPS,VPS,"
                "Kategorietext,KurzBeschreibung,Interessant,Bilddateiname,Dauer,Genre,Herstellungsjahr,Herstellungsland,"
                "Originaltitel,Regie,Bewertungen,Kurzkritik,FSK,Keywords,Film,F16zu9,Dolby,DolbyDigital,DolbySuround,Live,"
                "Stereo,Schwarzweis,Telefon,Uncoded,Untertitel,Zweikanalton,Audiodescription,BilddateiHeruntergeladen,"
                "InFavoritenliste,ImArchiv,Wiederholung from TVDaten"));
    Sql(db, QStringLiteral("Insert into SendungenDetails(Pos,Darsteller,Beschreibung,HtmlSeite)"
                           "Select Pos,Darsteller,Beschreibung,HyperLinkZielseite from TVDaten"));
    Sql(db, QStringLiteral("Drop Table TVDaten"));
    NeuOeffnen(db);
    if (!AbfrageVorhanden(db, QStringLiteral("TVDaten")))
        Anweisung([&] { ModulDatenbankSchema::AbfrageAnlegen(db, QStringLiteral("TVDaten")); });
}

// A column of Sender added now (or a table that got its rows now): true when its fill runs.
bool SenderSpalte(Dao::Database& db, const QString& spalte, const QString& typwort, int groesse)
{
    if (!FeldVorhanden(db, QStringLiteral("Sender"), spalte)) {
        SpalteHinzufuegen(db, QStringLiteral("Sender"), spalte, typwort, groesse);
        return FeldVorhanden(db, QStringLiteral("Sender"), spalte);
    }
    return senderNeu;
}

}  // namespace

Dao::Field FeldErzeugen(const QString& name, int typ, int groesse, const QString& gueltigkeitstext, bool leerErlaubt)
{
    Dao::Field f = Dao::Field::Create();
    OhneFehlerbox([&] { f.SetName(name); });
    OhneFehlerbox([&] { f.SetType(typ); });
    if (groesse >= 0)
        OhneFehlerbox([&] { f.SetSize(groesse); });
    OhneFehlerbox([&] { f.SetValidationText(gueltigkeitstext); });
    OhneFehlerbox([&] { f.SetAllowZeroLength(leerErlaubt); });
    return f;
}

void SpalteHinzufuegen(Dao::Database& db, const QString& tabelle, const QString& spalte, const QString& typwort, int groesse)
{
    Sql(db, QStringLiteral("alter table ") + tabelle + QStringLiteral(" add column ") + spalte + " " + typwort +
                (groesse == -1 ? QString() : "(" + QString::number(groesse) + ")") + QStringLiteral(" NULL;"));
}

bool FeldVorhanden(Dao::Database& db, const QString& tabelle, const QString& spalte)
{
    bool da = false;
    Anweisung([&] { da = SpalteDa(db.TableDefs().Item(tabelle), spalte); });
    return da;
}

bool TabelleVorhanden(Dao::Database& db, const QString& tabelle)
{
    try {
        return !db.TableDefs().Item(tabelle).IstNichts();
    } catch (...) {
        return false;
    }
}

bool AbfrageVorhanden(Dao::Database& db, const QString& name)
{
    try {
        return !db.QueryDefs().Item(name).IstNichts();
    } catch (...) {
        return false;
    }
}

bool Oeffnen(Dao::Database& db)
{
    Anweisung([&] { db = ModulDatenbankzugriff::DatenbankOeffnen(ModulDatenbankReorganisation::FindDatenbankdatei()); });
    return !db.IstNichts();
}

void Schliessen(Dao::Database& db)
{
    if (!db.IstNichts())
        Anweisung([&] { ModulDatenbankzugriff::DBObjektSchliessen(db); });
}

void NeuOeffnen(Dao::Database& db)
{
    Schliessen(db);
    if (!Oeffnen(db))
        throw ModulFehlerbox::Abbruch();
}

bool Sql(Dao::Database& db, const QString& sql)
{
    return Anweisung([&] { ModulDatenbankzugriff::SQLAusfuehren(db, sql); });
}

void DatenbankAnpassen()
{
    Dao::Database db;
    if (!Oeffnen(db))
        return;
    Variant reihenfolge = QString();
    ModulRegistrierung::RegWertLesen(HKEY_LOCAL_MACHINE, Schluessel::Gemeinsames, QStringLiteral("SenderSortierreihenfolge"),
                                     reihenfolge);
    if (TabelleVorhanden(db, QStringLiteral("tvdaten")))
        AlteTabelleErsteStufe(db);
    if (TabelleVorhanden(db, QStringLiteral("FavoritenSender")))
        AlteFavoritensender(db, reihenfolge.ToString());
    TabelleAnlegen(db, QStringLiteral("Informationen"), ModulDatenbankSchema::InformationenAnlegen);
    if (TabelleAnlegen(db, QStringLiteral("Markierungen"), ModulDatenbankSchema::MarkierungenAnlegen)) {
        ModulMarkierungenMigration::AlteFavoritenUebernehmen(db);
        ModulMarkierungenMigration::ErinnerungenUebernehmen(db);
    }
    TabelleAnlegen(db, QStringLiteral("Keywords"), ModulDatenbankSchema::KeywordsAnlegen);
    senderNeu = TabelleAnlegen(db, QStringLiteral("Sender"), ModulDatenbankSchema::SenderAnlegen);
    if (!senderNeu && TabelleVorhanden(db, QStringLiteral("Sender"))) {
        // A database the installation left without channels gets the rows of a new table.
        Anweisung([&] {
            Dao::Recordset rs = ModulDatenbankzugriff::RecordsetOeffnen(db, QStringLiteral("Select count(*) from Sender"));
            senderNeu = !rs.Eof() && rs.Fields(0).Value().ToLong() == 0;
            ModulDatenbankzugriff::DBObjektSchliessen(rs);
        });
    }
    if (senderNeu)
        ModulSender::SenderErstellen(db);
    if (SenderSpalte(db, QStringLiteral("Bezeichnung"), QStringLiteral("text"), 255))
        Sql(db, QStringLiteral("Update Sender Set Bezeichnung=SenderKennung Where Bezeichnung is Null"));
    if (SenderSpalte(db, QStringLiteral("BezeichnungKurz"), QStringLiteral("text"), 255))
        Sql(db, QStringLiteral("Update Sender Set BezeichnungKurz=Bezeichnung Where BezeichnungKurz is Null"));
    ModulSender::LogosKorrigieren(db);
    ModulSender::SenderHinzufuegen(db, 1);
    if (!AbfrageVorhanden(db, QStringLiteral("Favoritensender")))
        Anweisung([&] { ModulDatenbankSchema::AbfrageAnlegen(db, QStringLiteral("Favoritensender")); });
    if (TabelleVorhanden(db, QStringLiteral("tvdaten")))
        AlteTabelleZweiteStufe(db);
    ModulMarkierungenMigration::AufzeichnungErgaenzen(db);
    ModulSender::GueltigkeitKorrigieren(db);
    ModulSender::SenderHinzufuegen(db, 2);
    ModulSender::SenderHinzufuegen(db, 3);
    if (!TabelleVorhanden(db, QStringLiteral("Sendungen")))
        Umwandeln(db);
    if (!AbfrageVorhanden(db, QStringLiteral("FinderBasis")))
        Anweisung([&] { ModulDatenbankSchema::AbfrageAnlegen(db, QStringLiteral("FinderBasis")); });
    Schliessen(db);
    ModulKorrekturen::RegistryFindertexteAnpassen();
}

void DatenbankErgaenzen(Dao::Database& db)
{
    ModulSender::SenderHinzufuegen(db, 4);
    if (SenderSpalte(db, QStringLiteral("Gruppe"), QStringLiteral("text"), 255)) {
        Sql(db, QStringLiteral("Update Sender Set Gruppe='' Where Gruppe is Null"));
        ModulSender::GruppenSetzen(db);
    }
    KeywordsFuellen(db);
    if (SenderSpalte(db, QStringLiteral("KzBezeichnungSchützen"), QStringLiteral("int"), -1))
        Sql(db, QStringLiteral("Update Sender Set KzBezeichnungSchützen=0 Where KzBezeichnungSchützen is Null"));
    if (SenderSpalte(db, QStringLiteral("SortNrVelmora"), QStringLiteral("int"), -1)) {
        Sql(db, QStringLiteral("Update Sender Set SortNrVelmora=0 Where SortNrVelmora is Null"));
        ModulSender::StandardSortNrSetzen(db);
    }
    ModulMarkierungenMigration::KennungenErgaenzen(db);
    if (!TabelleVorhanden(db, QStringLiteral("Sendungen")) || !TabelleVorhanden(db, QStringLiteral("SendungenDetails")))
        return;
    Anweisung([&] { ModulDatenbankSchema::SuchindizesAnlegen(db); });
    if (!ModulDatenbankSchema::TextindexVollstaendig(db)) {
        // Some seconds on a big database.
        const bool status = Baseforge::StatusfensterGeladen();
        const QString vorher = Baseforge::StatusZeile();
        if (status)
            Baseforge::StatusZeileSetzen(QStringLiteral("Suchindex wird angelegt.."));
        Anweisung([&] { ModulDatenbankSchema::TextindexAnlegen(db); });
        if (status)
            Baseforge::StatusZeileSetzen(vorher);
    }
}

void KeywordsFuellen(Dao::Database& db)
{
    bool leer = false;
    Anweisung([&] {
        Dao::Recordset rs = ModulDatenbankzugriff::RecordsetOeffnen(db, QStringLiteral("Select count(*) from Keywords"));
        leer = !rs.Eof() && rs.Fields(0).Value().ToLong() == 0;
        ModulDatenbankzugriff::DBObjektSchliessen(rs);
    });
    if (!leer)
        return;
    TextListe stichworte;
    Anweisung([&] {
        stichworte.Clear();
        Dao::Recordset rs = ModulDatenbankzugriff::RecordsetOeffnen(db, QStringLiteral("Select Keywords from Sendungen"));
        for (; !rs.Eof(); rs.MoveNext()) {
            QString text = NullErsetzen(rs.Fields(0).Value(), QString()).ToString();
            for (const QString& stueck : ModulTextZeile2Collection::TextZeile2Collection(text, QStringLiteral(","), {}, true, true, false)) {
                const QString schluessel = QStringLiteral("K") + stueck.trimmed().toLower();
                if (!stichworte.Enthaelt(schluessel))
                    stichworte.Add(stueck, schluessel);
            }
        }
        ModulDatenbankzugriff::DBObjektSchliessen(rs);
    });
    for (const QString& stueck : stichworte)
        if (stueck.size() > 2)
            Sql(db, QStringLiteral("Insert Into Keywords (Keyword) Values(") + SQLText(stueck) + ")");
}

void KzHDTVAnlegen(Dao::Database& db)
{
    if (FeldVorhanden(db, QStringLiteral("Sendungen"), QStringLiteral("KzHDTV")))
        return;
    SpalteHinzufuegen(db, QStringLiteral("Sendungen"), QStringLiteral("KzHDTV"), QStringLiteral("bit"), -1);
    Sql(db, QStringLiteral("Update Sendungen Set KzHDTV=false"));
    Sql(db, QStringLiteral("Update Sendungen Set KzHDTV=true Where KurzBeschreibung like 'HDTV*'"));
}

}
