#include "listfetch/ModulDatenImport.h"

#include "listfetch/DatenfeldDatei.h"
#include "listfetch/FormZipsVerarbeiten.h"
#include "listfetch/ModulTextZeile2Collection.h"
#include "listfetch/ModulZustand.h"
#include "platform/core/Datum.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Programmordner.h"
#include "platform/dao/Dao.h"
#include "platform/jet/JetSql.h"
#include "shared/ModulDatenbankSchema.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/ModulStatus.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFuture>
#include <QFutureWatcher>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <deque>
#include <exception>
#include <limits>
#include <optional>
#include <vector>

namespace {

const QString Quelle = QStringLiteral("VelmoraQRTVDatenseiteInDatenbank");

// The merge's work tables: the remembered favourites and their partners, and the archive
// flags of a group's old rows deleted before its channels were loaded. The new rows go
// straight into the listings, above every number the table gave before.
const QStringList Arbeitstabellen = {QStringLiteral("SendungenFavorit"), QStringLiteral("SendungenPosAltPosNeu"),
                                     QStringLiteral("SendungenImArchiv")};

const QStringList DetailSpalten = {QStringLiteral("Pos"), QStringLiteral("Beschreibung"),
                                   QStringLiteral("Darsteller"), QStringLiteral("HTMLSeite")};

struct Abbruch {};

// Events are served now and then, not after every row: a pass through the event loop
// costs more than a row. A cancel raises Abbruch unless the work in hand is to finish.
class Nachgeben {
public:
    explicit Nachgeben(bool abbrechbar = true) : m_abbrechbar(abbrechbar) {}
    void operator()(bool sofort = false)
    {
        if (!sofort && m_Uhr.isValid() && m_Uhr.elapsed() < 50)
            return;
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
        m_Uhr.start();
        if (m_abbrechbar && ModulStatus::Abbrechen)
            throw Abbruch{};
    }

private:
    bool m_abbrechbar;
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

using namespace ModulDatenImport;
using ModulGrundbefehle::SQLText;

const int iPos = 0, iKennung = 1, iBeginn = 2, iEnde = 3, iKurz = 12, iKeywords = 24, iBild = 38, iHDTV = 42;

// One channel's archive unpacked, read and checked, its rows in the form the listings
// take. Made without the database, on any thread.
struct Kanal {
    std::vector<Variant> Zeilen;    // SpaltenSendungen() per row, Pos the row's number in its file
    std::vector<Variant> Details;   // DetailSpalten per row, Pos the number of its broadcast
    // The texts of both as UTF-8, at the same places; their Variants are left empty texts.
    // Made here on the worker, so that the merge side binds them as they stand.
    std::vector<QByteArray> ZeilenUtf8, DetailsUtf8;
    int HoechsteNr = 0;             // of the rows kept; 0 for none
    bool NurEigeneKennung = true;   // every row carries the channel's own key
    Collection<QString> Keywords;   // each once, in file order
    double Entpacken = 0, Lesen = 0;
    std::exception_ptr Fehler;      // raised where the channel is loaded
};

QString OrdnerIn(const QString& programmordner, const QString& unterordner)
{
    const QString programm = programmordner.isEmpty() ? Plattform::Programmordner() : programmordner;
    return ModulGrundbefehle::BackslashAnhaengen(programm) + unterordner;
}

void TexteAlsUtf8(std::vector<Variant>& werte, std::vector<QByteArray>& utf8)
{
    utf8.assign(werte.size(), QByteArray());
    for (size_t i = 0; i < werte.size(); ++i)
        if (werte[i].Typ() == VarTyp::String) {
            utf8[i] = werte[i].RohText().toUtf8();
            werte[i] = Variant(QString());
        }
}

// A row's number: beyond a Long's range the column refuses it rather than take another.
Variant Nummer(qint64 n)
{
    return n <= std::numeric_limits<int32_t>::max() ? Variant(int32_t(n)) : Variant(double(n));
}

// A value stored by the load: a text from its UTF-8 made on the worker.
void Setzen(Dao::Stapeleinfuegung::Wert& w, const std::vector<Variant>& werte, const std::vector<QByteArray>& utf8,
            size_t stelle)
{
    if (werte[stelle].Typ() == VarTyp::String)
        w.SetzenUtf8(utf8[stelle]);
    else
        w.Setzen(werte[stelle]);
}

// Unpacks into ordner (emptied first) and reads both files; they are removed again
// whatever way it ends. Rows of the channel's key before the start day are left out
// here, with their details, as the merge would delete them.
Kanal KanalLesen(const QString& zipDatei, double datumAb, const ImportSender& sender, const ImportEinstellungen& e,
                 const QString& ordner)
{
    Kanal k;
    DatenNrPruefen(sender);
    QElapsedTimer uhr;
    uhr.start();
    ArbeitsordnerLeeren(ordner);
    QuelldateienEntfernen quellen{ordner + sender.SenderDatenNr + QStringLiteral(".tv1"),
                                  ordner + sender.SenderDatenNr + QStringLiteral(".tv2")};
    {
        // A refused archive says which refusal it was, not that its files are damaged; files
        // that cannot be written (a full disk) are no refusal of the archive.
        Archiventpacker zips;
        if (!zips.Unzippen(zipDatei, ordner, e.Passwort))
            throw Laufzeitfehler(1, zips.NichtGeschrieben() ? zips.Fehlergrund()
                                                            : QStringLiteral("Das Archiv wurde abgewiesen: ") + zips.Fehlergrund(),
                                 Quelle);
    }
    k.Entpacken = uhr.nsecsElapsed() / 1e9;
    uhr.restart();

    // Both files are read and checked before the database is touched.
    const QString korrupt = QStringLiteral("Eine Quelldatei für ") + sender.Bezeichnung +
                            QStringLiteral(" ist korrupt und kann nicht ausgewertet werden.");
    DatenfeldDatei tv1;
    tv1.Lesen(quellen.tv1, korrupt, Quelle);
    DatenfeldDatei tv2;
    tv2.Lesen(quellen.tv2, QStringLiteral("Eine Quelldatei ist korrupt und kann nicht ausgewertet werden."), Quelle);

    const QStringList& spalten = SpaltenSendungen();
    const int nSpalten = int(spalten.size());
    // Field numbers once per file; the file's Pos numbers become 1..n in file order,
    // so that every new row is found again by its own number, not by its SendungID.
    std::vector<int> felder(nSpalten, 0);
    QHash<QString, int> laufnummer;
    if (tv1.Datensaetze() > 0) {
        for (int i = 0; i < nSpalten; ++i)
            if (i != iHDTV)
                felder[i] = tv1.Feldnummer(spalten[i]);
        for (int r = 1; r <= tv1.Datensaetze(); ++r) {
            const QString nr = Kennung(tv1.Zelle(felder[iPos], r));
            if (laufnummer.contains(nr))
                throw Laufzeitfehler(1, korrupt, Quelle);
            laufnummer.insert(nr, r);
        }
    }
    std::vector<int> detailFelder(4, 0);
    if (tv2.Datensaetze() > 0)
        for (int i = 0; i < 4; ++i)
            detailFelder[i] = tv2.Feldnummer(DetailSpalten[i]);

    const double ab = Plattform::NurTag(datumAb);
    std::vector<char> weg(size_t(tv1.Datensaetze()) + 1, 0);
    k.Zeilen.reserve(size_t(tv1.Datensaetze()) * size_t(nSpalten));
    for (int r = 1; r <= tv1.Datensaetze(); ++r) {
        const size_t anfang = k.Zeilen.size();
        for (int i = 0; i < nSpalten; ++i) {
            if (i == iHDTV) {
                k.Zeilen.emplace_back(IstHDTV(tv1.Zelle(felder[iKurz], r)));
                continue;
            }
            const Variant& zelle = tv1.Zelle(felder[i], r);
            if (i == iPos)
                k.Zeilen.emplace_back(int32_t(r));
            else if (i == iBeginn || i == iEnde)
                k.Zeilen.push_back(Variant::Datum(ZeitVerschieben(zelle.ToDatum(), e.ZeitZone)));
            else if (i == iBild && !e.FilmvorschauDownload)
                k.Zeilen.emplace_back(false);
            else
                k.Zeilen.push_back(zelle);
        }
        KeywordsSammeln(tv1.Zelle(felder[iKeywords], r).ToString(), k.Keywords);
        const Variant& kennung = k.Zeilen[anfang + iKennung];
        const bool eigen = kennung.Typ() == VarTyp::String && kennung.RohText() == sender.Key;
        k.NurEigeneKennung = k.NurEigeneKennung && eigen;
        // A key that reads the same to the collation is the channel's as well.
        const bool desSenders = eigen || (kennung.Typ() == VarTyp::String && Jet::Vergleichen(kennung.RohText(), sender.Key) == 0);
        if (desSenders && k.Zeilen[anfang + iBeginn].ToDatum() < ab) {
            weg[size_t(r)] = 1;
            k.Zeilen.resize(anfang);
        } else {
            k.HoechsteNr = r;
        }
    }
    TexteAlsUtf8(k.Zeilen, k.ZeilenUtf8);
    for (int r = 1; r <= tv2.Datensaetze(); ++r) {
        // Details of no broadcast of this file are dropped: their number would
        // name an unrelated broadcast.
        const int nr = laufnummer.value(Kennung(tv2.Zelle(detailFelder[0], r)), 0);
        if (nr == 0 || weg[size_t(nr)])
            continue;
        k.Details.emplace_back(int32_t(nr));
        for (int i = 1; i < 4; ++i)
            k.Details.push_back(tv2.Zelle(detailFelder[i], r));
    }
    TexteAlsUtf8(k.Details, k.DetailsUtf8);
    k.Lesen = uhr.nsecsElapsed() / 1e9;
    return k;
}

Kanal KanalVorbereiten(const QString& zipDatei, double datumAb, const ImportSender& sender,
                       const ImportEinstellungen& e, const QString& ordner)
{
    try {
        return KanalLesen(zipDatei, datumAb, sender, e, ordner);
    } catch (...) {
        Kanal k;
        k.Fehler = std::current_exception();
        return k;
    }
}

// Channels stored one after another under new numbers beside their old rows, each by one
// statement reading its rows from memory, then merged into the listings by one run of the
// merge statements: each statement covers the channels' keys at once.
// Channels join only where that gives what the statements give channel by channel.
class Gruppe {
public:
    Gruppe(Dao::Database& db, Nachgeben& nachgeben) : m_db(db), m_nachgeben(nachgeben) {}

    // Same start day, rows of its own key only, and a key that no channel loaded shares
    // (under the database's collation); a channel alone takes anything.
    bool Passt(const Kanal& k, const ImportSender& s, double datumAb) const
    {
        if (m_kennungen.empty())
            return true;
        if (!m_eigeneKennungen || !k.NurEigeneKennung || Plattform::NurTag(datumAb) != m_ab)
            return false;
        for (const QString& vorhanden : m_kennungen)
            if (Jet::Vergleichen(vorhanden, s.Key) == 0)
                return false;
        return true;
    }

    // Makes the statements that store the channels' rows, inside the caller's transaction.
    void Anlegen()
    {
        m_db.TemporaereTabellen(Arbeitstabellen);
        ArbeitstabellenLoeschen(m_db);
        m_zeilen = std::make_unique<Dao::Stapeleinfuegung>(m_db, QStringLiteral("Sendungen"), SpaltenSendungen());
        m_details = std::make_unique<Dao::Stapeleinfuegung>(m_db, QStringLiteral("SendungenDetails"), DetailSpalten);
    }

    // Before the first channel is loaded: what the merge needs of the old rows from the start
    // day of the keys given (the archive flags, the favourite and marked rows) is noted and
    // those rows are deleted, so that the new rows take their pages. The group must then be
    // loaded with exactly these keys; should it not be, the caller rolls back. Nothing is done
    // (false) where no old row is there or a favourite's SendungID also lies in an old row of
    // another of these keys.
    bool VorabLoeschen(const QStringList& kennungen, double datumAb)
    {
        QStringList k;
        for (const QString& kennung : kennungen)
            k << SQLText(kennung);
        const QString D = ModulGrundbefehle::SQLDatum(Plattform::NurTag(datumAb));
        const QString K = QStringLiteral(" In (") + k.join(u',') + u')';
        const QString und = QStringLiteral("  and  ");
        if (!Gefunden(QStringLiteral("Select Top 1 Sendungen.Pos from Sendungen Where Sendungen.Beginn>=") + D + und +
                      QStringLiteral("Sendungen.Senderkennung") + K))
            return false;
        Ausfuehren(m_db, QStringLiteral(" Select Pos as PosAlt,SendungID,SenderKennung Into SendungenFavorit from Sendungen"
                                        " Where Sendungen.Pos in (Select Pos from Sendungen as Fav Where "
                                        "Fav.KzInFavoritenliste=true Union Select Pos from Markierungen)") + und +
                             QStringLiteral("Sendungen.Beginn+0>=") + D + und + QStringLiteral("Sendungen.SendungID<>''") + und +
                             QStringLiteral("Sendungen.Senderkennung") + K);
        const bool favoriten = m_db.RecordsAffected() > 0;
        if (kennungen.size() > 1 && favoriten &&
            Gefunden(QStringLiteral("Select Top 1 SendungenFavorit.PosAlt from SendungenFavorit Where Exists (Select "
                                    "Sendungen.Pos from Sendungen Where SendungenFavorit.SendungID=Sendungen.SendungID and "
                                    "Sendungen.Senderkennung<>SendungenFavorit.Senderkennung and Sendungen.Beginn>=") +
                     D + QStringLiteral(" and Sendungen.Senderkennung") + K + QStringLiteral(")"))) {
            ArbeitstabellenLoeschen(m_db);
            return false;
        }
        m_nachgeben();
        Ausfuehren(m_db, QStringLiteral(" Select SendungID,SenderKennung Into SendungenImArchiv from Sendungen Where Sendungen.Beginn>=") +
                             D + und + QStringLiteral("Sendungen.KzImArchiv=true") + und + QStringLiteral("Sendungen.SendungID<>''") +
                             und + QStringLiteral("Sendungen.Senderkennung") + K);
        m_nachgeben();
        Ausfuehren(m_db, QStringLiteral(" Delete SendungenDetails.* from SendungenDetails inner join Sendungen on "
                                        "SendungenDetails.Pos=Sendungen.Pos Where Sendungen.Beginn>=") + D + und +
                             QStringLiteral("Sendungen.Senderkennung") + K);
        Ausfuehren(m_db, QStringLiteral(" Delete from Sendungen Where Beginn>=") + D + und + QStringLiteral("Sendungen.Senderkennung") + K);
        m_nachgeben();
        m_vorab = true;
        m_vorabFavoriten = favoriten;
        return true;
    }

    // Whether the group's old rows were deleted before its channels were loaded.
    bool Vorab() const { return m_vorab; }

    // The channel's rows stored at the group's next numbers above the counter (the old rows
    // stay until the merge), in a savepoint of its own: a channel that fails leaves the
    // others loaded. Raises what failed, or Abbruch.
    void Laden(const Kanal& k, const ImportSender& s, double datumAb)
    {
        if (k.Fehler)
            std::rethrow_exception(k.Fehler);
        const int nSpalten = int(SpaltenSendungen().size());
        m_db.BeginTrans();
        try {
            if (m_kennungen.empty()) {
                // New rows take numbers above every number the table ever gave; the
                // first channel's savepoint takes the number, so a failing one gives it back.
                m_basis = ZaehlerReservieren(m_db);
                // Details under a number no row ever had would stand in a new row's way.
                Ausfuehren(m_db, QStringLiteral("Delete from SendungenDetails Where Pos>") + QString::number(m_basis));
            }
            const long zeilen = long(k.Zeilen.size() / size_t(nSpalten));
            m_zeilen->Einfuegen(zeilen, [&](long z, int i, Dao::Stapeleinfuegung::Wert& w) {
                const size_t stelle = size_t(z) * size_t(nSpalten) + size_t(i);
                if (i == iPos)
                    w.Setzen(Nummer(m_basis + m_versatz + k.Zeilen[stelle].ToLong()));
                else
                    Setzen(w, k.Zeilen, k.ZeilenUtf8, stelle);
            });
            m_nachgeben();
            m_details->Einfuegen(long(k.Details.size() / 4), [&](long d, int i, Dao::Stapeleinfuegung::Wert& w) {
                const size_t stelle = size_t(d) * 4 + size_t(i);
                if (i == 0)
                    w.Setzen(Nummer(m_basis + m_versatz + k.Details[stelle].ToLong()));
                else
                    Setzen(w, k.Details, k.DetailsUtf8, stelle);
            });
            m_nachgeben();
            m_db.CommitTrans();
            m_zeilenGeladen += long(zeilen);
        } catch (...) {
            m_db.Rollback();
            throw;
        }
        if (m_kennungen.empty()) {
            m_ab = Plattform::NurTag(datumAb);
            m_eigeneKennungen = k.NurEigeneKennung;
        }
        m_kennungen.push_back(s.Key);
        // Numbers as channel by channel: each channel's counter lies one above the
        // previous channel's highest row, or above its counter when it stored none.
        if (k.HoechsteNr > 0)
            m_hoechsterEingefuegt = m_versatz + k.HoechsteNr;
        m_versatz += k.HoechsteNr + 1;
    }

    // Runs the merge statements for the channels loaded and drops the work tables; the rows
    // stored, or nothing when a favourite's SendungID also lies in a row of another channel
    // of the group (its marks would then follow other rows than channel by channel). Raises
    // what failed; the caller rolls back.
    std::optional<long> Mischen()
    {
        m_zeilen.reset();
        m_details.reset();
        QStringList k;
        for (const QString& kennung : m_kennungen)
            k << SQLText(kennung);
        const QString D = ModulGrundbefehle::SQLDatum(m_ab);
        const QString K = QStringLiteral(" In (") + k.join(u',') + u')';
        const QString und = QStringLiteral("  and  ");
        const bool mehrere = m_kennungen.size() > 1;
        // The group's new rows lie above its base, the old ones below; "+0" keeps the plans
        // on the channels' index rather than on a range of numbers.
        const QString B = QString::number(m_basis);
        const QString alt = QStringLiteral("Sendungen.Pos+0<=") + B;

        // Without an old row of the group's keys from the start day there is nothing to carry
        // over or delete (every first update).
        const bool alteZeilen =
            m_vorab || Gefunden(QStringLiteral("Select Top 1 Sendungen.Pos from Sendungen Where Sendungen.Beginn>=") + D + und +
                                alt + und + QStringLiteral("Sendungen.Senderkennung") + K);
        bool favoriten = false;
        if (m_vorab) {
            // The old rows are gone; their archive flags were noted before. The listings' columns
            // stand first, so their collation decides as it did over the old rows.
            Ausfuehren(m_db, QStringLiteral(" Update Sendungen Set KzImArchiv=true Where Pos>") + B +
                                 QStringLiteral(" and SendungID In (Select Alt.SendungID from SendungenImArchiv as Alt)") +
                                 (mehrere ? und + QStringLiteral("Exists (Select Alt.SendungID from SendungenImArchiv as Alt Where "
                                                                 "Sendungen.SendungID=Alt.SendungID and "
                                                                 "Sendungen.Senderkennung=Alt.Senderkennung)")
                                          : QString()));
            m_nachgeben();
            favoriten = m_vorabFavoriten;
            if (mehrere && favoriten && FavoritAuchAnderswo(D, K, B, false))
                return std::nullopt;
        } else if (alteZeilen) {
            Ausfuehren(m_db, QStringLiteral(" Update Sendungen Set KzImArchiv=true Where Pos>") + B +
                                 QStringLiteral(" and SendungID In (Select Alt.SendungID from Sendungen as Alt Where Alt.Pos+0<=") + B +
                                 und + QStringLiteral("Alt.Beginn>=") + D + und + QStringLiteral("Alt.KzImArchiv=true") + und +
                                 QStringLiteral("Alt.SendungID<>''") + und + QStringLiteral("Alt.Senderkennung") + K + u')' +
                                 (mehrere ? und + QStringLiteral("Exists (Select Alt.Pos from Sendungen as Alt Where "
                                                                 "Alt.SendungID=Sendungen.SendungID and "
                                                                 "Alt.Senderkennung=Sendungen.Senderkennung and Alt.Pos+0<=") +
                                                B + und + QStringLiteral("Alt.Beginn>=") + D + und +
                                                QStringLiteral("Alt.KzImArchiv=true)")
                                          : QString()));
            m_nachgeben();
            // A marked row counts whatever its flag says: the flag is only the upkeep's copy of
            // the marks, and a mark left on an old number would lose its broadcast for good.
            // The flagged and marked rows are far fewer than the group's: they are looked up
            // by number ("+0" keeps the plan off the channels' index).
            Ausfuehren(m_db, QStringLiteral(" Select Pos as PosAlt,SendungID,SenderKennung Into SendungenFavorit from Sendungen"
                                            " Where Sendungen.Pos in (Select Pos from Sendungen as Fav Where "
                                            "Fav.KzInFavoritenliste=true Union Select Pos from Markierungen)") + und +
                                 QStringLiteral("Sendungen.Beginn+0>=") + D + und + alt + und +
                                 QStringLiteral("Sendungen.SendungID<>''") + und + QStringLiteral("Sendungen.Senderkennung") + K);
            // Without a remembered row the statements that move marks and flags change nothing.
            favoriten = m_db.RecordsAffected() > 0;
            if (mehrere && favoriten && FavoritAuchAnderswo(D, K, B))
                return std::nullopt;
            m_nachgeben();
            Ausfuehren(m_db, QStringLiteral(" Delete SendungenDetails.* from SendungenDetails inner join Sendungen on "
                                            "SendungenDetails.Pos=Sendungen.Pos Where Sendungen.Beginn>=") + D + und + alt + und +
                                 QStringLiteral("Sendungen.Senderkennung") + K);
            Ausfuehren(m_db, QStringLiteral(" Delete from Sendungen Where Beginn>=") + D + und + alt + und +
                                 QStringLiteral("Sendungen.Senderkennung") + K);
            m_nachgeben();
        }

        // The counter ends where the last channel alone would have left it: past its
        // own number when it stored no row.
        if (mehrere)
            for (qint64 n = m_basis + m_hoechsterEingefuegt; n < m_basis + m_versatz - 1;)
                n = ZaehlerReservieren(m_db);
        const long zeilen = m_zeilenGeladen;
        m_nachgeben();
        if (favoriten) {
            // One partner per remembered row: the newest row with its SendungID.
            Ausfuehren(m_db, QStringLiteral(" Select SendungenFavorit.PosAlt+0 as PosAlt,SendungenFavorit.SendungID,"
                                            "Max(Sendungen.Pos)+0 as PosNeu Into SendungenPosAltPosNeu from SendungenFavorit"
                                            " inner join Sendungen on SendungenFavorit.SendungID=Sendungen.SendungID"
                                            " Group by SendungenFavorit.PosAlt,SendungenFavorit.SendungID"));
            m_nachgeben();
            Ausfuehren(m_db, QStringLiteral(" Update Markierungen inner join SendungenPosAltPosNeu on "
                                            "Markierungen.Pos=SendungenPosAltPosNeu.PosAlt Set "
                                            "Markierungen.Pos=SendungenPosAltPosNeu.PosNeu"));
            m_nachgeben();
            Ausfuehren(m_db, QStringLiteral(" Update Sendungen inner join SendungenFavorit on "
                                            "Sendungen.SendungID=SendungenFavorit.SendungID Set "
                                            "Sendungen.KzInFavoritenliste=true"));
            m_nachgeben();
        }
        if (alteZeilen)
            ArbeitstabellenLoeschen(m_db);
        return zeilen;
    }

private:
    // Whether a favourite's SendungID lies in an old row from the start day or a new row of
    // another channel of the group.
    bool FavoritAuchAnderswo(const QString& D, const QString& K, const QString& B, bool auchAlte = true)
    {
        // Both are asked for each favourite by its SendungID: the group's rows from the start
        // day are many more than its favourites.
        const QString alt = QStringLiteral("Select Top 1 SendungenFavorit.PosAlt from SendungenFavorit Where Exists (Select "
                                           "Sendungen.Pos from Sendungen Where SendungenFavorit.SendungID=Sendungen.SendungID and "
                                           "Sendungen.Senderkennung<>SendungenFavorit.Senderkennung and Sendungen.Beginn>=") +
                            D + QStringLiteral(" and Sendungen.Pos+0<=") + B + QStringLiteral(" and Sendungen.Senderkennung") +
                            K + QStringLiteral(")");
        const QString neu = QStringLiteral("Select Top 1 SendungenFavorit.PosAlt from SendungenFavorit inner join Sendungen on "
                                           "SendungenFavorit.SendungID=Sendungen.SendungID Where Sendungen.Pos+0>") + B +
                            QStringLiteral(" and Sendungen.Senderkennung<>SendungenFavorit.Senderkennung");
        return (auchAlte && Gefunden(alt)) || Gefunden(neu);
    }

    // Whether the query gives a row.
    bool Gefunden(const QString& sql)
    {
        Dao::Recordset rs = m_db.OpenRecordset(sql, Dao::dbOpenSnapshot, Dao::dbForwardOnly);
        const bool gefunden = !rs.Eof();
        rs.Close();
        return gefunden;
    }

    Dao::Database& m_db;
    Nachgeben& m_nachgeben;
    std::unique_ptr<Dao::Stapeleinfuegung> m_zeilen, m_details;
    QStringList m_kennungen;
    double m_ab = 0;
    bool m_eigeneKennungen = true;
    qint64 m_basis = 0;              // the number reserved before the group's rows
    int m_versatz = 0;
    int m_hoechsterEingefuegt = 0;   // of the rows loaded, from the group's base
    long m_zeilenGeladen = 0;
    bool m_vorab = false;            // the old rows deleted before the first channel
    bool m_vorabFavoriten = false;   // and favourite or marked rows among them noted
};

// Adds the keywords of a channel that reached the file.
void KeywordsUebernehmen(const Collection<QString>& neu, Collection<QString>& alle)
{
    for (int i = 1; i <= neu.Count(); ++i)
        if (!alle.Enthaelt(neu.Schluessel(i)))
            alle.Add(neu.Item(i), neu.Schluessel(i));
}

bool Importieren(Dao::Database& Datenbank, const QString& ZipDatei, double DatumAb, const ImportSender& objSender,
                 Collection<QString>& colAlleKeywords, const ImportEinstellungen& Einstellungen)
{
    Nachgeben nachgeben;
    QElapsedTimer uhr;
    uhr.start();
    const Kanal k = KanalLesen(ZipDatei, DatumAb, objSender, Einstellungen,
                               OrdnerIn(Einstellungen.Programmordner, QStringLiteral("Temp/Download/")));
    if (Einstellungen.Zeiten) {
        Einstellungen.Zeiten->Entpacken += k.Entpacken;
        Einstellungen.Zeiten->Lesen += k.Lesen;
    }
    nachgeben(true);
    uhr.restart();

    Datenbank.BeginTrans();
    try {
        Gruppe g(Datenbank, nachgeben);
        g.Anlegen();
        g.Laden(k, objSender, DatumAb);
        if (Einstellungen.Zeiten)
            Einstellungen.Zeiten->Laden += uhr.nsecsElapsed() / 1e9;
        uhr.restart();
        const long zeilen = *g.Mischen();
        Datenbank.CommitTrans();
        if (Einstellungen.Zeiten) {
            Einstellungen.Zeiten->Mischen += uhr.nsecsElapsed() / 1e9;
            Einstellungen.Zeiten->Zeilen += zeilen;
        }
    } catch (...) {
        Datenbank.Rollback();
        throw;
    }
    KeywordsUebernehmen(k.Keywords, colAlleKeywords);
    nachgeben(true);
    return true;
}

// Waits for a channel read on a worker, serving events meanwhile.
Kanal Abwarten(QFuture<Kanal>& f)
{
    if (!f.isFinished() && QCoreApplication::instance()) {
        QFutureWatcher<Kanal> w;
        QEventLoop schleife;
        QObject::connect(&w, &QFutureWatcher<Kanal>::finished, &schleife, &QEventLoop::quit);
        w.setFuture(f);
        if (!f.isFinished())
            schleife.exec();
    }
    return f.takeResult();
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

// Channels are read on workers ahead of the merge, at most Voraus at a time, each into
// a folder of its own.
struct Importstapel::Vorbereitung {
    static constexpr int Voraus = 3;
    QThreadPool Arbeiter;
    int Unverbraucht = 0;
    int Naechster = 0;
    QFuture<Kanal> Gelesen[Voraus];
};

Importstapel::Importstapel(Dao::Database& Datenbank, Collection<QString>& colAlleKeywords,
                           const ImportEinstellungen& Einstellungen, int Groesse)
    : m_db(Datenbank), m_keywords(colAlleKeywords), m_e(Einstellungen), m_groesse(std::max(1, Groesse)),
      m_vorbereitung(std::make_unique<Vorbereitung>())
{
    m_vorbereitung->Arbeiter.setMaxThreadCount(std::max(1, m_e.Leser));
    m_ordner = OrdnerIn(m_e.Programmordner, QStringLiteral("Temp/Importstapel/"));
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
    m_vorbereitung->Arbeiter.waitForDone();
    try {
        TextindexNachfuehren();
    } catch (...) {
    }
    Entfernen(m_warten);
    for (int i = 1; i <= Vorbereitung::Voraus; ++i)
        QDir().rmdir(OrdnerIn(m_e.Programmordner, QStringLiteral("Temp/Download/%1").arg(i)));
}

void Importstapel::Melden(const ImportSender& s, const QString& fehler)
{
    ++m_fehlgeschlagen;
    if (Fehlschlag)
        Fehlschlag(s, fehler);
}

void Importstapel::Vorlesen(std::vector<Eintrag>& eintraege)
{
    Vorbereitung& v = *m_vorbereitung;
    for (Eintrag& w : eintraege) {
        if (v.Unverbraucht >= Vorbereitung::Voraus)
            return;
        if (w.Platz != 0)
            continue;
        // The folder of a channel consumed before: at most Voraus are unconsumed.
        w.Platz = v.Naechster % Vorbereitung::Voraus + 1;
        ++v.Naechster;
        ++v.Unverbraucht;
        const QString ordner = OrdnerIn(m_e.Programmordner, QStringLiteral("Temp/Download/%1/").arg(w.Platz));
        v.Gelesen[w.Platz - 1] = QtConcurrent::run(&v.Arbeiter, KanalVorbereiten, w.Zip, w.DatumAb, w.Sender, m_e, ordner);
    }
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
    Vorlesen(m_warten);
    if (int(m_warten.size()) >= m_groesse)
        Einspielen();
}

void Importstapel::Ausfuehren()
{
    Einspielen();
    TextindexNachfuehren();
}

void Importstapel::TextindexNachfuehren()
{
    if (!m_textindexOffen)
        return;
    // In a transaction of its own: the groups' rows are kept whatever becomes of it. Should it
    // fail, the notes stay, the search does not use the index, and the next import or the
    // upgrade brings it up to date.
    QElapsedTimer uhr;
    uhr.start();
    try {
        m_db.BeginTrans();
        try {
            ModulDatenbankSchema::TextindexNachfuehren(m_db);
            m_db.CommitTrans();
            m_textindexOffen = false;
            if (m_e.Zeiten)
                m_e.Zeiten->Textindex += uhr.nsecsElapsed() / 1e9;
        } catch (...) {
            m_db.Rollback();
            throw;
        }
    } catch (const Laufzeitfehler&) {
    }
}

void Importstapel::Einspielen()
{
    if (m_warten.empty())
        return;
    std::vector<Eintrag> gruppe;
    gruppe.swap(m_warten);
    Vorbereitung& v = *m_vorbereitung;
    struct Aufraeumen {
        std::vector<Eintrag>& g;
        Vorbereitung& v;
        ~Aufraeumen()
        {
            // Workers may still read what a cancel or an error left.
            for (Eintrag& w : g)
                if (w.Platz > 0) {
                    v.Gelesen[w.Platz - 1].waitForFinished();
                    v.Gelesen[w.Platz - 1] = {};
                    w.Platz = -1;
                    --v.Unverbraucht;
                }
            Entfernen(g);
        }
    } aufraeumen{gruppe, v};

    ImportZeiten* zeiten = m_e.Zeiten;
    QElapsedTimer uhr;
    uhr.start();
    auto messen = [&](double ImportZeiten::*feld) {
        if (zeiten)
            zeiten->*feld += uhr.nsecsElapsed() / 1e9;
        uhr.restart();
    };
    // The next channel read, taken from its worker.
    auto nehmen = [&](Eintrag& w) {
        messen(&ImportZeiten::Laden);
        Vorlesen(gruppe);
        Kanal k = Abwarten(v.Gelesen[w.Platz - 1]);
        v.Gelesen[w.Platz - 1] = {};
        w.Platz = -1;
        --v.Unverbraucht;
        Vorlesen(gruppe);
        if (zeiten) {
            zeiten->Entpacken += k.Entpacken;
            zeiten->Lesen += k.Lesen;
        }
        messen(&ImportZeiten::Warten);
        return k;
    };

    // Keywords count only for channels whose rows reached the file.
    const Collection<QString> keywordsVorher = m_keywords;
    std::vector<const Eintrag*> gut;
    // Read and not yet loaded, by their place in the group: the one that did not fit the
    // group before, or those a group loaded with its old rows deleted ahead took back.
    std::deque<std::pair<size_t, Kanal>> bereit;
    size_t i = 0;
    size_t zwingend = 0;   // channels loaded again before a cancel counts
    bool ohneVorab = false;
    bool abgebrochen = false;
    auto naechsteStellen = [&] {
        std::vector<size_t> n;
        for (const auto& b : bereit)
            n.push_back(b.first);
        for (size_t j = i; j < gruppe.size(); ++j)
            n.push_back(j);
        return n;
    };
    m_db.BeginTrans();
    try {
        // Each group brings the text index up to date before its commit, so the search keeps
        // it meanwhile; a first fill waits for the last group and goes in at once.
        const bool textindexWartet = ModulDatenbankSchema::TextindexSammeln(m_db);
        m_textindexOffen = m_textindexOffen || textindexWartet;
        while (!abgebrochen && (!bereit.empty() || i < gruppe.size())) {
            // The channels that fit together are loaded, each in a savepoint of its own,
            // and merged at once.
            Nachgeben nachgeben(false);
            Gruppe g(m_db, nachgeben);
            std::vector<std::pair<const Eintrag*, Collection<QString>>> geladen;
            // Where the group's entries promise a group (one start day, keys apart), its old
            // rows go before its first channel is loaded, so the new rows take their pages
            // and the merge waits for no reading meanwhile. Should a channel then not fit or
            // fail, or a cancel come, the group is rolled back and done again as below, the
            // channels it had loaded first, whatever a cancel says.
            std::vector<size_t> vorhersage;
            std::vector<std::pair<size_t, Kanal>> genommen;
            bool verfehlt = false;
            m_db.BeginTrans();
            std::optional<long> zeilen;
            try {
                g.Anlegen();
                if (!ohneVorab && zwingend == 0 && !ModulStatus::Abbrechen) {
                    QStringList kennungen;
                    const std::vector<size_t> stellen = naechsteStellen();
                    const double tag = Plattform::NurTag(gruppe[stellen.front()].DatumAb);
                    for (size_t j : stellen) {
                        const Eintrag& w = gruppe[j];
                        if (Plattform::NurTag(w.DatumAb) != tag ||
                            std::any_of(kennungen.begin(), kennungen.end(),
                                        [&](const QString& k) { return Jet::Vergleichen(k, w.Sender.Key) == 0; }))
                            break;
                        vorhersage.push_back(j);
                        kennungen << w.Sender.Key;
                    }
                    try {
                        if (!g.VorabLoeschen(kennungen, gruppe[vorhersage.front()].DatumAb))
                            vorhersage.clear();
                    } catch (const Laufzeitfehler&) {
                        // Done again as below, where the merge meets the same failure.
                        verfehlt = true;
                    }
                }
                ohneVorab = false;
                while (!verfehlt && (!bereit.empty() || i < gruppe.size())) {
                    nachgeben(true);
                    if (zwingend == 0 && ModulStatus::Abbrechen) {
                        verfehlt = g.Vorab();
                        abgebrochen = !verfehlt;
                        break;
                    }
                    if (bereit.empty()) {
                        bereit.emplace_back(i, nehmen(gruppe[i]));
                        ++i;
                    }
                    Kanal& k = bereit.front().second;
                    const Eintrag& w = gruppe[bereit.front().first];
                    if (g.Vorab()) {
                        if (bereit.front().first != vorhersage[genommen.size()] || k.Fehler || !k.NurEigeneKennung ||
                            !g.Passt(k, w.Sender, w.DatumAb)) {
                            verfehlt = true;
                            break;
                        }
                        try {
                            g.Laden(k, w.Sender, w.DatumAb);
                        } catch (const Laufzeitfehler&) {
                            verfehlt = true;
                            break;
                        }
                        genommen.push_back(std::move(bereit.front()));
                        bereit.pop_front();
                        if (genommen.size() == vorhersage.size())
                            break;
                        continue;
                    }
                    if (!k.Fehler && !g.Passt(k, w.Sender, w.DatumAb))
                        break;
                    try {
                        g.Laden(k, w.Sender, w.DatumAb);
                        geladen.emplace_back(&w, std::move(k.Keywords));
                    } catch (const Laufzeitfehler& f) {
                        Melden(w.Sender, f.Beschreibung);
                    }
                    if (zwingend > 0)
                        --zwingend;
                    // Its some thousand values are freed on a worker, not between two loads.
                    v.Arbeiter.start([weg = std::move(k)] {});
                    bereit.pop_front();
                }
                messen(&ImportZeiten::Laden);
            } catch (...) {
                m_db.Rollback();
                throw;
            }
            if (verfehlt) {
                m_db.Rollback();
                zwingend = genommen.size();
                for (auto it = genommen.rbegin(); it != genommen.rend(); ++it)
                    bereit.push_front(std::move(*it));
                ohneVorab = true;
                if (zeiten)
                    ++zeiten->Verfehlt;
                continue;
            }
            for (auto& [j, k] : genommen) {
                geladen.emplace_back(&gruppe[j], std::move(k.Keywords));
                v.Arbeiter.start([weg = std::move(k)] {});
            }
            genommen.clear();
            try {
                zeilen = geladen.empty() ? 0 : g.Mischen();
            } catch (const Laufzeitfehler&) {
            }
            if (zeilen) {
                try {
                    m_db.CommitTrans();
                } catch (...) {
                    m_db.Rollback();
                    throw;
                }
                for (auto& [w, keywords] : geladen) {
                    gut.push_back(w);
                    KeywordsUebernehmen(keywords, m_keywords);
                }
                if (zeiten)
                    zeiten->Zeilen += *zeilen;
                messen(&ImportZeiten::Mischen);
                continue;
            }
            // Channel by channel: a failing one is rolled back alone, and each gets what
            // the merge statements give it alone.
            m_db.Rollback();
            for (auto& [w, keywords] : geladen) {
                if (ModulStatus::Abbrechen) {
                    abgebrochen = true;
                    break;
                }
                try {
                    if (VelmoraQRTVDatenseiteInDatenbank(m_db, w->Zip, w->DatumAb, w->Sender, m_keywords, m_e)) {
                        gut.push_back(w);
                        if (zeiten)
                            ++zeiten->Einzeln;
                    }
                } catch (const Laufzeitfehler& f) {
                    Melden(w->Sender, f.Beschreibung);
                }
            }
            uhr.restart();
        }
        if (!textindexWartet) {
            ModulDatenbankSchema::TextindexNachfuehren(m_db);
            messen(&ImportZeiten::Textindex);
        }
        m_db.CommitTrans();
        messen(&ImportZeiten::Mischen);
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
    m_importiert += int(gut.size());
}
