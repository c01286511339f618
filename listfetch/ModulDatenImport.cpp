#include "listfetch/ModulDatenImport.h"

#include "listfetch/DatenfeldDatei.h"
#include "listfetch/FormZipsVerarbeiten.h"
#include "listfetch/ModulTextZeile2Collection.h"
#include "listfetch/ModulZustand.h"
#include "platform/core/Datum.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Programmordner.h"
#include "platform/dao/Dao.h"
#include "shared/ModulDatenbankSchema.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/ModulStatus.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace {

const QString Quelle = QStringLiteral("VelmoraQRTVDatenseiteInDatenbank");

const QStringList Arbeitstabellen = {QStringLiteral("SendungenNeu"), QStringLiteral("SendungenDetailsNeu"),
                                     QStringLiteral("SendungenFavorit"), QStringLiteral("SendungenPosMedPosNeu"),
                                     QStringLiteral("SendungenPosAltPosNeu")};

const QStringList DetailSpalten = {QStringLiteral("Pos"), QStringLiteral("Beschreibung"),
                                   QStringLiteral("Darsteller"), QStringLiteral("HTMLSeite")};

struct Abbruch {};

// Events are served now and then, not after every row: a pass through the event loop
// costs more than a row.
class Nachgeben {
public:
    void operator()(bool sofort = false)
    {
        if (!sofort && m_Uhr.isValid() && m_Uhr.elapsed() < 50)
            return;
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
        m_Uhr.start();
        if (ModulStatus::Abbrechen)
            throw Abbruch{};
    }

private:
    QElapsedTimer m_Uhr;
};

void Ausfuehren(Dao::Database& db, const QString& sql, bool fehlerIgnorieren = false)
{
    try {
        db.Execute(sql, Dao::dbFailOnError);
    } catch (const Laufzeitfehler&) {
        if (!fehlerIgnorieren)
            throw;
    }
}

void ArbeitstabellenLoeschen(Dao::Database& db)
{
    for (const QString& t : Arbeitstabellen)
        Ausfuehren(db, QStringLiteral("Drop table ") + t, true);
}

// The data number goes into file names; only plain names are taken.
void DatenNrPruefen(const ImportSender& s)
{
    static const QRegularExpression muster(QStringLiteral("^[A-Za-z0-9_-]{1,32}$"));
    if (!muster.match(s.SenderDatenNr).hasMatch())
        throw Laufzeitfehler(1, QStringLiteral("Die Datennummer des Senders ") + s.Bezeichnung +
                                    QStringLiteral(" ist ungültig."), Quelle);
}

void ArbeitsordnerLeeren(const QString& ordner)
{
    QDir().mkpath(ordner);
    QDir d(ordner);
    for (const QString& datei : d.entryList(QDir::Files | QDir::Hidden | QDir::System))
        QFile::remove(d.filePath(datei));
}

// Removes the two source files whatever way the import ends.
struct QuelldateienEntfernen {
    QString tv1, tv2;
    ~QuelldateienEntfernen()
    {
        QFile::remove(tv1);
        QFile::remove(tv2);
    }
};

QString Kennung(const Variant& pos)
{
    return QString::number(pos.ToLong());
}

// The counter of Sendungen beyond every number it ever gave: the new rows take the
// numbers above it, so no mark left on an old number points at a new broadcast.
qint64 ZaehlerReservieren(Dao::Database& db)
{
    Dao::Recordset rs = db.OpenRecordset(QStringLiteral("Sendungen"), Dao::dbOpenDynaset, Dao::dbAppendOnly);
    rs.AddNew();
    const qint64 n = rs.Fields(QStringLiteral("Pos")).Value().ToDouble();
    rs.CancelUpdate();
    rs.Close();
    return n;
}

} // namespace

namespace ModulDatenImport {

const QStringList& SpaltenSendungen()
{
    static const QStringList s = QStringLiteral(
        "Pos,SenderKennung,Beginn,Ende,Titel,SendungID,InhaltID,Aktualisierung,Showview,ShowviewVPS,VPS,"
        "Kategorietext,Kurzbeschreibung,Bewertung,Bilddateiname,Dauer,Genre,Herstellungsjahr,Herstellungsland,"
        "Originaltitel,Regie,Bewertungen,Kurzkritik,FSK,Keywords,KzFilm,Kz16zu9,KzDolby,KzDolbyDigital,"
        "KzDolbySurround,KzLive,KzStereo,KzSchwarzweis,KzTelefon,KzUncoded,KzUntertitel,KzZweikanalton,"
        "KzAudiodescription,KzBilddateiHeruntergeladen,KzInFavoritenliste,KzImArchiv,KzWiederholung,KzHDTV")
                                      .split(u',');
    return s;
}

double ZeitVerschieben(double zeit, int zeitZone)
{
    const double d = Plattform::DatumAddieren(QStringLiteral("h"), zeitZone, zeit);
    return Plattform::DateSerial(Plattform::Jahr(d), Plattform::Monat(d), Plattform::Tag(d)) +
           Plattform::TimeSerial(Plattform::Stunde(d), Plattform::Minute(d), Plattform::Sekunde(d));
}

bool IstHDTV(const Variant& kurzbeschreibung)
{
    if (kurzbeschreibung.IstNull() || kurzbeschreibung.IstEmpty())
        return false;
    return kurzbeschreibung.ToString().left(4).compare(QLatin1String("hdtv"), Qt::CaseInsensitive) == 0;
}

void KeywordsSammeln(const QString& text, Collection<QString>& liste, const Collection<QString>* schonDa)
{
    QString t = text;
    const TextListe teile = ModulTextZeile2Collection::TextZeile2Collection(t, QStringLiteral(","), QString(),
                                                                             true, true, false);
    for (const QString& eintrag : teile) {
        if (eintrag.toUpper() == u"AA")
            continue;
        const QString schluessel = QStringLiteral("K") + eintrag.trimmed().toLower();
        if (liste.Enthaelt(schluessel) || (schonDa && schonDa->Enthaelt(schluessel)))
            continue;
        liste.Add(eintrag, schluessel);
    }
}

} // namespace ModulDatenImport

ImportEinstellungen ImportEinstellungen::AusZustand(const QString& passwort)
{
    ImportEinstellungen e;
    e.Passwort = passwort;
    e.ZeitZone = ModulZustand::Zustand.ZeitZone;
    e.FilmvorschauDownload = ModulZustand::Zustand.FilmvorschauDownload;
    e.Programmordner = ModulZustand::Zustand.ProgrammOrdner;
    return e;
}

namespace {

bool Importieren(Dao::Database& Datenbank, const QString& ZipDatei, double DatumAb, const ImportSender& objSender,
                 Collection<QString>& colAlleKeywords, const ImportEinstellungen& Einstellungen)
{
    using namespace ModulDatenImport;
    using namespace ModulGrundbefehle;
    DatenNrPruefen(objSender);
    Nachgeben nachgeben;
    QElapsedTimer uhr;
    uhr.start();
    auto messen = [&](double ImportZeiten::*feld) {
        if (Einstellungen.Zeiten)
            Einstellungen.Zeiten->*feld += uhr.nsecsElapsed() / 1e9;
        uhr.restart();
    };

    // Folders and unpacking.
    const QString programm = Einstellungen.Programmordner.isEmpty() ? Plattform::Programmordner()
                                                                    : Einstellungen.Programmordner;
    const QString ordner = BackslashAnhaengen(programm) + QStringLiteral("Temp/Download/");
    ArbeitsordnerLeeren(ordner);
    QuelldateienEntfernen quellen{ordner + objSender.SenderDatenNr + QStringLiteral(".tv1"),
                                  ordner + objSender.SenderDatenNr + QStringLiteral(".tv2")};
    {
        // A refused archive says which refusal it was, not that its files are damaged.
        FormZipsVerarbeiten zips;
        if (!zips.Unzippen(ZipDatei, ordner, Einstellungen.Passwort))
            throw Laufzeitfehler(1, QStringLiteral("Das Archiv wurde abgewiesen: ") + zips.Fehlergrund(), Quelle);
    }
    nachgeben(true);
    messen(&ImportZeiten::Entpacken);

    // Both files are read and checked before the database is touched.
    DatenfeldDatei tv1;
    tv1.Lesen(quellen.tv1,
              QStringLiteral("Eine Quelldatei für ") + objSender.Bezeichnung +
                  QStringLiteral(" ist korrupt und kann nicht ausgewertet werden."),
              Quelle);
    nachgeben();
    DatenfeldDatei tv2;
    tv2.Lesen(quellen.tv2, QStringLiteral("Eine Quelldatei ist korrupt und kann nicht ausgewertet werden."), Quelle);
    nachgeben();

    const QStringList& spalten = SpaltenSendungen();
    const int nSpalten = int(spalten.size());
    const int iPos = 0, iBeginn = 2, iEnde = 3, iKurz = 12, iKeywords = 24, iBild = 38, iHDTV = 42;

    // Field numbers once per file; the file's Pos numbers become 1..n in file order,
    // so that every new row is found again by its own number, not by its SendungID.
    std::vector<int> felder(nSpalten, 0);
    QHash<QString, int> laufnummer;
    if (tv1.Datensaetze() > 0) {
        for (int i = 0; i < nSpalten; ++i)
            if (i != iHDTV)
                felder[i] = tv1.Feldnummer(spalten[i]);
        for (int r = 1; r <= tv1.Datensaetze(); ++r) {
            const QString k = Kennung(tv1.Zelle(felder[iPos], r));
            if (laufnummer.contains(k))
                throw Laufzeitfehler(1, QStringLiteral("Eine Quelldatei für ") + objSender.Bezeichnung +
                                            QStringLiteral(" ist korrupt und kann nicht ausgewertet werden."),
                                     Quelle);
            laufnummer.insert(k, r);
        }
    }
    std::vector<int> detailFelder(4, 0);
    if (tv2.Datensaetze() > 0)
        for (int i = 0; i < 4; ++i)
            detailFelder[i] = tv2.Feldnummer(DetailSpalten[i]);

    messen(&ImportZeiten::Lesen);
    Collection<QString> neueKeywords;
    const QString D = SQLDatum(Plattform::NurTag(DatumAb));
    const QString K = SQLText(objSender.Key);

    // The work tables live for this one transaction: kept off the file, they cost the
    // commit and the next checkpoint no pages.
    Datenbank.TemporaereTabellen(Arbeitstabellen);
    Datenbank.BeginTrans();
    try {
        ArbeitstabellenLoeschen(Datenbank);
        Ausfuehren(Datenbank, QStringLiteral("Select * into SendungenNeu from Sendungen Where 1=2"));
        Ausfuehren(Datenbank, QStringLiteral("Select * into SendungenDetailsNeu from SendungenDetails Where 1=2"));
        nachgeben();

        {
            Dao::Recordset rs = Datenbank.OpenRecordset(QStringLiteral("SendungenNeu"), Dao::dbOpenDynaset,
                                                        Dao::dbAppendOnly);
            std::vector<Dao::Field> f;
            f.reserve(nSpalten);
            for (const QString& s : spalten)
                f.push_back(rs.Fields(s));
            for (int r = 1; r <= tv1.Datensaetze(); ++r) {
                rs.AddNew();
                for (int i = 0; i < nSpalten; ++i) {
                    if (i == iHDTV)
                        continue;
                    const Variant& zelle = tv1.Zelle(felder[i], r);
                    if (i == iPos)
                        f[i].SetValue(Variant(int32_t(r)));
                    else if (i == iBeginn || i == iEnde)
                        f[i].SetValue(Variant::Datum(ZeitVerschieben(zelle.ToDatum(), Einstellungen.ZeitZone)));
                    else if (i == iBild && !Einstellungen.FilmvorschauDownload)
                        f[i].SetValue(Variant(false));
                    else
                        f[i].SetValue(zelle);
                }
                f[iHDTV].SetValue(Variant(IstHDTV(tv1.Zelle(felder[iKurz], r))));
                KeywordsSammeln(tv1.Zelle(felder[iKeywords], r).ToString(), neueKeywords, &colAlleKeywords);
                rs.Update();
                nachgeben();
            }
            rs.Close();
        }
        nachgeben();

        {
            Dao::Recordset rs = Datenbank.OpenRecordset(QStringLiteral("SendungenDetailsNeu"), Dao::dbOpenDynaset,
                                                        Dao::dbAppendOnly);
            std::vector<Dao::Field> f;
            for (const QString& s : DetailSpalten)
                f.push_back(rs.Fields(s));
            for (int r = 1; r <= tv2.Datensaetze(); ++r) {
                // Details of no broadcast of this file are dropped: their number would
                // name an unrelated broadcast.
                const int nr = laufnummer.value(Kennung(tv2.Zelle(detailFelder[0], r)), 0);
                if (nr == 0)
                    continue;
                rs.AddNew();
                f[0].SetValue(Variant(int32_t(nr)));
                for (int i = 1; i < 4; ++i)
                    f[i].SetValue(tv2.Zelle(detailFelder[i], r));
                rs.Update();
                nachgeben();
            }
            rs.Close();
        }
        nachgeben();

        messen(&ImportZeiten::Laden);
        const QString L = spalten.mid(1).join(u',');
        const QString M = QStringLiteral("Beschreibung,Darsteller,HTMLSeite");
        const QString und = QStringLiteral("  and  ");

        Ausfuehren(Datenbank, QStringLiteral(" Delete SendungenDetailsNeu.* from SendungenDetailsNeu left join "
                                             "SendungenNeu on SendungenDetailsNeu.Pos=SendungenNeu.Pos Where "
                                             "SendungenNeu.Beginn<") + D + und + QStringLiteral("SendungenNeu.Senderkennung=") + K);
        Ausfuehren(Datenbank, QStringLiteral(" Delete from SendungenNeu Where Beginn<") + D + und +
                                  QStringLiteral("SendungenNeu.Senderkennung=") + K);
        nachgeben();
        Ausfuehren(Datenbank, QStringLiteral(" Update SendungenNeu inner join Sendungen on "
                                             "Sendungen.SendungID=SendungenNeu.SendungID Set SendungenNeu.KzImArchiv=true"
                                             " Where Sendungen.Beginn>=") + D + und +
                                  QStringLiteral("Sendungen.KzImArchiv=true") + und + QStringLiteral("Sendungen.SendungID<>''") +
                                  und + QStringLiteral("Sendungen.Senderkennung=") + K);
        nachgeben();
        // A marked row counts whatever its flag says: the flag is only the upkeep's copy of
        // the marks, and a mark left on an old number would lose its broadcast for good.
        Ausfuehren(Datenbank, QStringLiteral(" Select Pos as PosAlt,SendungID Into SendungenFavorit from Sendungen"
                                             " Where Sendungen.Beginn>=") + D + und +
                                  QStringLiteral("(Sendungen.KzInFavoritenliste=true or Sendungen.Pos in "
                                                 "(Select Pos from Markierungen))") + und +
                                  QStringLiteral("Sendungen.SendungID<>''") + und + QStringLiteral("Sendungen.Senderkennung=") + K);
        nachgeben();
        Ausfuehren(Datenbank, QStringLiteral(" Delete SendungenDetails.* from SendungenDetails inner join Sendungen on "
                                             "SendungenDetails.Pos=Sendungen.Pos Where Sendungen.Beginn>=") + D + und +
                                  QStringLiteral("Sendungen.Senderkennung=") + K);
        Ausfuehren(Datenbank, QStringLiteral(" Delete from Sendungen Where Beginn>=") + D + und +
                                  QStringLiteral("Sendungen.Senderkennung=") + K);
        nachgeben();

        // New rows take numbers above every number the table ever gave.
        const QString basis = QString::number(ZaehlerReservieren(Datenbank));
        Ausfuehren(Datenbank, QStringLiteral(" Insert into Sendungen(Pos,") + L + QStringLiteral(") Select Pos+") + basis +
                                  QStringLiteral(",") + L + QStringLiteral(" from SendungenNeu "));
        const long zeilen = Datenbank.RecordsAffected();
        nachgeben();
        Ausfuehren(Datenbank, QStringLiteral(" Select SendungenNeu.Pos+0 as PosMed, SendungenNeu.Pos+") + basis +
                                  QStringLiteral(" as PosNeu, SendungenNeu.SendungID as SendungID into "
                                                 "SendungenPosMedPosNeu from SendungenNeu"));
        nachgeben();
        Ausfuehren(Datenbank, QStringLiteral(" Update SendungenDetailsNeu inner join SendungenPosMedPosNeu on "
                                             "SendungenDetailsNeu.Pos=SendungenPosMedPosNeu.PosMed Set "
                                             "SendungenDetailsNeu.Pos=SendungenPosMedPosNeu.PosNeu"));
        nachgeben();
        Ausfuehren(Datenbank, QStringLiteral(" Delete from SendungenDetails Where Pos in (Select Pos from SendungenDetailsNeu)"));
        nachgeben();
        Ausfuehren(Datenbank, QStringLiteral(" Insert into SendungenDetails(Pos,") + M + QStringLiteral(") Select Pos,") + M +
                                  QStringLiteral(" from SendungenDetailsNeu "));
        nachgeben();
        // One partner per remembered row: the newest row with its SendungID.
        Ausfuehren(Datenbank, QStringLiteral(" Select SendungenFavorit.PosAlt+0 as PosAlt,SendungenFavorit.SendungID,"
                                             "Max(Sendungen.Pos)+0 as PosNeu Into SendungenPosAltPosNeu from SendungenFavorit"
                                             " inner join Sendungen on SendungenFavorit.SendungID=Sendungen.SendungID"
                                             " Group by SendungenFavorit.PosAlt,SendungenFavorit.SendungID"));
        nachgeben();
        Ausfuehren(Datenbank, QStringLiteral(" Update Markierungen inner join SendungenPosAltPosNeu on "
                                             "Markierungen.Pos=SendungenPosAltPosNeu.PosAlt Set "
                                             "Markierungen.Pos=SendungenPosAltPosNeu.PosNeu"));
        nachgeben();
        Ausfuehren(Datenbank, QStringLiteral(" Update Sendungen inner join SendungenFavorit on "
                                             "Sendungen.SendungID=SendungenFavorit.SendungID Set "
                                             "Sendungen.KzInFavoritenliste=true"));
        nachgeben();

        ArbeitstabellenLoeschen(Datenbank);
        Datenbank.CommitTrans();
        messen(&ImportZeiten::Mischen);
        if (Einstellungen.Zeiten)
            Einstellungen.Zeiten->Zeilen += zeilen;
    } catch (...) {
        Datenbank.Rollback();
        throw;
    }

    for (int i = 1; i <= neueKeywords.Count(); ++i)
        if (!colAlleKeywords.Enthaelt(neueKeywords.Schluessel(i)))
            colAlleKeywords.Add(neueKeywords.Item(i), neueKeywords.Schluessel(i));
    nachgeben(true);
    return true;
}

} // namespace

bool VelmoraQRTVDatenseiteInDatenbank(Dao::Database& Datenbank, const QString& ZipDatei, double DatumAb,
                                      const ImportSender& objSender, Collection<QString>& colAlleKeywords,
                                      const ImportEinstellungen& Einstellungen)
{
    try {
        return Importieren(Datenbank, ZipDatei, DatumAb, objSender, colAlleKeywords, Einstellungen);
    } catch (const Abbruch&) {
        return false;
    }
}

Importstapel::Importstapel(Dao::Database& Datenbank, Collection<QString>& colAlleKeywords,
                           const ImportEinstellungen& Einstellungen, int Groesse)
    : m_db(Datenbank), m_keywords(colAlleKeywords), m_e(Einstellungen), m_groesse(std::max(1, Groesse))
{
    const QString programm = m_e.Programmordner.isEmpty() ? Plattform::Programmordner() : m_e.Programmordner;
    m_ordner = ModulGrundbefehle::BackslashAnhaengen(programm) + QStringLiteral("Temp/Importstapel/");
    // What an ended run left waiting is not imported now.
    ArbeitsordnerLeeren(m_ordner);
}

void Importstapel::Entfernen(const std::vector<Eintrag>& eintraege)
{
    for (const Eintrag& w : eintraege)
        if (w.Eigen)
            QFile::remove(w.Zip);
}

Importstapel::~Importstapel()
{
    Entfernen(m_warten);
}

void Importstapel::Melden(const ImportSender& s, const QString& fehler)
{
    ++m_fehlgeschlagen;
    if (Fehlschlag)
        Fehlschlag(s, fehler);
}

void Importstapel::Hinzufuegen(const QString& ZipDatei, double DatumAb, const ImportSender& Sender, bool ArchivUebernehmen)
{
    QString zip = ZipDatei;
    if (ArchivUebernehmen) {
        zip = m_ordner + QString::number(++m_laufnummer) + QStringLiteral(".zip");
        QFile::remove(zip);
        if (!QFile::rename(ZipDatei, zip) && !(QFile::copy(ZipDatei, zip) && QFile::remove(ZipDatei))) {
            QFile::remove(zip);
            Melden(Sender, QStringLiteral("Das Archiv kann nicht zwischengespeichert werden."));
            return;
        }
    }
    m_warten.push_back({zip, DatumAb, Sender, ArchivUebernehmen});
    if (int(m_warten.size()) >= m_groesse)
        Ausfuehren();
}

void Importstapel::Ausfuehren()
{
    if (m_warten.empty())
        return;
    std::vector<Eintrag> gruppe;
    gruppe.swap(m_warten);
    struct Aufraeumen {
        const std::vector<Eintrag>& g;
        ~Aufraeumen() { Entfernen(g); }
    } aufraeumen{gruppe};

    // Keywords count only for channels whose rows reached the file.
    const Collection<QString> keywordsVorher = m_keywords;
    std::vector<const Eintrag*> gut;
    QElapsedTimer uhr;
    m_db.BeginTrans();
    try {
        ModulDatenbankSchema::TextindexSammeln(m_db);
        for (const Eintrag& w : gruppe) {
            if (ModulStatus::Abbrechen)
                break;
            try {
                if (VelmoraQRTVDatenseiteInDatenbank(m_db, w.Zip, w.DatumAb, w.Sender, m_keywords, m_e))
                    gut.push_back(&w);
            } catch (const Laufzeitfehler& f) {
                Melden(w.Sender, f.Beschreibung);
            }
        }
        uhr.start();
        ModulDatenbankSchema::TextindexNachfuehren(m_db);
        m_db.CommitTrans();
    } catch (const Laufzeitfehler& f) {
        try {
            m_db.Rollback();
        } catch (const Laufzeitfehler&) {
        }
        m_keywords = keywordsVorher;
        for (const Eintrag* w : gut)
            Melden(w->Sender, f.Beschreibung);
        return;
    }
    if (m_e.Zeiten && uhr.isValid())
        m_e.Zeiten->Mischen += uhr.nsecsElapsed() / 1e9;
    m_importiert += int(gut.size());
}
