#include "listfetch/ModulInfDateiInternet.h"

#include "listfetch/ModulFehler.h"
#include "listfetch/ModulGZEntpacken.h"
#include "listfetch/ModulInternet.h"
#include "listfetch/ModulSignatur.h"
#include "listfetch/ModulTextZeile2Collection.h"
#include "listfetch/ModulZustand.h"
#include "platform/core/AtomareDatei.h"
#include "platform/core/Builddatum.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Datum.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Prompter.h"
#include "platform/dao/Dao.h"
#include "shared/FormSysFehler.h"
#include "shared/ModulDatenbankzugriff.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/ModulInfDateiGrundbefehle.h"
#include "shared/ModulJokerErsetzen.h"
#include "shared/ModulRegistrierung.h"
#include "shared/ModulStatus.h"
#include "shared/ModulSystem.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocument>
#include <QUrl>
#include <cctype>
#include <cerrno>
#include <cmath>

namespace ModulInfDateiInternet {

using ModulZustand::ImProgrammordner;
using ModulZustand::Zustand;

namespace {

const QString kPraefix = QStringLiteral("update_");
const QString kSig = QStringLiteral(".sig");
const QString kAlt = QStringLiteral(".alt");
const QString kStand = QStringLiteral(".ziel");
const QString kZweiUmbrueche = QStringLiteral("\r\n\r\n");

Sammlung& Daten()
{
    static Sammlung s;
    return s;
}

std::function<bool(const QStringList&)>& Starter()
{
    static std::function<bool(const QStringList&)> f;
    return f;
}
std::function<bool(const QString&)>& Oeffner()
{
    static std::function<bool(const QString&)> f;
    return f;
}
std::function<void(const QString&)>& Registrierer()
{
    static std::function<void(const QString&)> f;
    return f;
}
std::function<int(const QString&, const Laufzeitfehler&, const QString&)>& Fehleranzeige()
{
    static std::function<int(const QString&, const Laufzeitfehler&, const QString&)> f;
    return f;
}

bool& Abbrechen() { return ModulStatus::Abbrechen; }

bool& GescheitertFlag()
{
    static bool g = false;
    return g;
}

QStringList& VerworfenListe()
{
    static QStringList l;
    return l;
}
QStringList& OhneDatensatzListe()
{
    static QStringList l;
    return l;
}
QStringList& VeraltetListe()
{
    static QStringList l;
    return l;
}

// The day of the update.inf being read (its first valid "datum" line); 0 when it has none.
double& Infdatum()
{
    static double tag = 0;
    return tag;
}

// The record entries of the collected lines, list by list in their order, and of the
// files this run fetched.
struct Herkunft {
    QList<QByteArray> Registrieren, Show, SQL, Msgbox, Sender, Download;
    QStringList DownloadDateien;   // the files of Download's lines, as kept in the program folder
};
Herkunft& Zeilen()
{
    static Herkunft h;
    return h;
}

// The record of the lines that went through (ErledigtFuehren). An entry is "<SHA-256 of
// what the line says> <how many lines of its file said so up to it>".
struct Erledigt {
    QString datei;                // empty: no record is kept
    double datum = 0;             // the date of the file about to run
    double neuestes = 0;          // the newest date of the files that ran against the record
    QByteArray lauf;              // names the record's rows in the listings database
    QSet<QByteArray> eintraege;   // the entries noted in the file
};
const QByteArray kProtokollKopf = "Einstellungsupdate-Protokoll 2";
// The rows of the database's lines: the record's name and the entry.
const QString kProtokollTabelle = QStringLiteral("EinstellungsupdateErledigt");
Erledigt& Protokoll()
{
    static Erledigt e;
    return e;
}

// A step that could not be done stops the settings update and counts as its failure.
void Scheitern()
{
    Zustand.EinstellungsUpdateFehlgeschlagen = true;
    if (!Abbrechen())
        GescheitertFlag() = true;
    Abbrechen() = true;
}

QString OhneGz(const QString& name)
{
    return name.endsWith(QLatin1String(".gz"), Qt::CaseInsensitive) ? name.left(name.size() - 3) : name;
}

// The installed file a fetched "update_<name>" replaces: pictures go into "gifs/".
QString Zielpfad(const QDir& ordner, const QString& updateName)
{
    const QString zielname = OhneGz(updateName.mid(kPraefix.size()));
    return ordner.filePath(IstGrafikdatei(zielname) ? QStringLiteral("gifs/") + zielname : zielname);
}

// Size and hash of a file, "-" when there is none; empty when it cannot be read.
QByteArray Stand(const QString& pfad)
{
    const QFileInfo info(pfad);
    if (!info.exists() && !info.isSymLink())
        return "-";
    const QByteArray pruefsumme = Plattform::DateiPruefsumme(pfad);
    if (pruefsumme.isEmpty())
        return {};
    return QByteArray::number(info.size()) + ' ' + pruefsumme;
}

// The record beside a fetched file: line 1 the state of the installed file it was fetched
// against, line 2 (when update.inf pinned the file) its SHA-256.
QList<QByteArray> Datensatz(const QString& update)
{
    QFile f(update + kStand);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> zeilen = f.readAll().split('\n');
    for (QByteArray& z : zeilen)
        z = z.trimmed();
    return zeilen;
}

enum class Ziel { Unveraendert, Geaendert, OhneDatensatz };

// Whether the installed file is still the one the fetched file was fetched against.
Ziel Zielvergleich(const QString& update, const QString& ziel)
{
    const QList<QByteArray> satz = Datensatz(update);
    if (satz.isEmpty())
        return Ziel::OhneDatensatz;
    const QByteArray jetzt = Stand(ziel);
    return !jetzt.isEmpty() && satz[0] == jetzt ? Ziel::Unveraendert : Ziel::Geaendert;
}

QByteArray Pin(const QString& update)
{
    return ModulSignatur::PinLesen(QString::fromLatin1(Datensatz(update).value(1)));
}

// The day of the update.inf a fetched file came with, from its record; 0 when unknown.
double Lieferdatum(const QString& update)
{
    const QDate tag = QDate::fromString(QString::fromLatin1(Datensatz(update).value(2)), Qt::ISODate);
    return tag.isValid() ? Plattform::AusQDate(tag) : 0;
}

QString Tagtext(double tag) { return Plattform::ZuQDate(tag).toString(QStringLiteral("dd.MM.yyyy")); }

// Why a delivered program may not be installed or started, given the day of its update.inf:
// every file the maker ever signed stays valid, so one from a file older than this build
// (or of no date) could take an installation back to an older program. Empty when it may.
QString VeraltetGrund(double tag)
{
    const double build = Plattform::Builddatum();
    if (tag <= 0)
        return QStringLiteral("Sie ist ein Programm aus einer update.inf ohne gültiges Datum (datum=); ob diese älter "
                              "ist als die installierte Programmversion vom %1, ist nicht zu erkennen.")
            .arg(Tagtext(build));
    if (Plattform::NurTag(tag) < build)
        return QStringLiteral("Sie ist ein Programm aus einer update.inf vom %1, die älter ist als die installierte "
                              "Programmversion vom %2.")
            .arg(Tagtext(tag), Tagtext(build));
    return {};
}

const QString kOhnePin = QStringLiteral("Sie ist in update.inf nicht durch ihre Prüfsumme (nächstedateisha256) "
                                        "festgelegt.");

// Why a fetched file is not the one update.inf pinned; empty when it is. An unpinned file
// passes here: whether it needs a pin is the caller's question.
QString PinAbweichung(const QString& update, const QByteArray& pin)
{
    if (pin.isEmpty() || Plattform::DateiPruefsumme(update) == pin)
        return {};
    return QStringLiteral("Ihr Inhalt stimmt nicht mit der Prüfsumme (nächstedateisha256) aus update.inf überein.");
}

bool SchonErledigt(const QByteArray& eintrag)
{
    return !Protokoll().datei.isEmpty() && !eintrag.isEmpty() && Protokoll().eintraege.contains(eintrag);
}

// Writes the record; where it cannot be written, says so and fails the update.
bool ProtokollSchreiben()
{
    const Erledigt& e = Protokoll();
    QList<QByteArray> eintraege(e.eintraege.begin(), e.eintraege.end());
    std::sort(eintraege.begin(), eintraege.end());
    QByteArray text = kProtokollKopf + "\ndatum " + QByteArray::number(e.neuestes, 'g', 17) + "\nlauf " + e.lauf + '\n';
    for (const QByteArray& eintrag : eintraege)
        text += eintrag + '\n';
    QString fehler;
    if (Plattform::AtomarSchreiben(e.datei, text, &fehler))
        return true;
    while (fehler.endsWith(u'.'))
        fehler.chop(1);
    ModulFehler::FehlerAnzeigen(QStringLiteral("Welche Zeilen der Datei update.inf ausgeführt wurden, kann nicht in "
                                               "\"%1\" festgehalten werden: %2. Das Update wird abgebrochen.")
                                    .arg(e.datei, fehler));
    Scheitern();
    return false;
}

bool IstHex(const QByteArray& text, qsizetype laenge)
{
    if (text.size() != laenge)
        return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

double FuehrendeZahl(const QString& text);

// What each line does, as the record knows it: what it says (key and value; a download's
// with the pin and size that apply to it) and how many lines said so up to it. Empty for
// lines that do nothing of their own (date, pins, sizes, stop keys, comments).
QList<QByteArray> Vermerke(const QStringList& zeilen)
{
    using namespace ModulInfDateiGrundbefehle;
    static const QSet<QString> wirksam = {QStringLiteral("download"), QStringLiteral("start"),
                                          QStringLiteral("registrieren"), QStringLiteral("sender"),
                                          QStringLiteral("sql"), QStringLiteral("msgbox"), QStringLiteral("show")};
    QList<QByteArray> vermerke;
    QHash<QByteArray, int> gesehen;
    QByteArray pin, groesse;
    for (const QString& roh : zeilen) {
        const QString zeile = InfKommentarAbschneiden(roh);
        const QString schluessel = GetInfSchluessel(zeile);
        const QString wert = GetInfWert(zeile).trimmed();
        if (schluessel == u"nächstedateigröße" || schluessel == u"naechstedateigroesse")
            groesse = QByteArray::number(int32_t(std::clamp(FuehrendeZahl(wert), -1.0, 2147483647.0)));
        else if (schluessel == u"nächstedateisha256" || schluessel == u"naechstedateisha256")
            pin = ModulSignatur::PinLesen(wert);
        if (!wirksam.contains(schluessel)) {
            vermerke << QByteArray();
            continue;
        }
        QByteArray text = (schluessel + u'=' + wert).toUtf8();
        if (schluessel == u"download") {
            text += '\n' + pin + '\n' + groesse;
            pin.clear();
            groesse.clear();
        }
        const QByteArray kennung = QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex();
        vermerke << kennung + ' ' + QByteArray::number(++gesehen[kennung]);
    }
    return vermerke;
}

bool IstEintrag(const QByteArray& text)
{
    bool ok = false;
    return text.size() > 65 && text[64] == ' ' && IstHex(text.left(64), 64) && text.mid(65).toInt(&ok) > 0 && ok;
}

// The lines of the record file, trimmed; none when there is no such file.
QList<QByteArray> ProtokollZeilen(const QString& datei)
{
    QList<QByteArray> satz;
    QFile f(datei);
    if (f.open(QIODevice::ReadOnly))
        satz = f.readAll().split('\n');
    for (QByteArray& z : satz)
        z = z.trimmed();
    return satz;
}

// The newest date of a record of this program's kind (0 where it names none); false for
// anything else.
bool ProtokollDatum(const QList<QByteArray>& satz, double& neuestes)
{
    neuestes = 0;
    if (satz.value(0) != kProtokollKopf)
        return false;
    for (qsizetype i = 1; i < satz.size(); ++i)
        if (satz[i].startsWith("datum "))
            neuestes = satz[i].mid(6).toDouble();
    return true;
}

// The run a record file names; empty for a record of the earlier kind or another file.
QByteArray ProtokollLauf(const QList<QByteArray>& satz)
{
    double neuestes = 0;
    if (!ProtokollDatum(satz, neuestes))
        return {};
    QByteArray lauf;
    for (qsizetype i = 1; i < satz.size(); ++i)
        if (satz[i].startsWith("lauf ") && IstHex(satz[i].mid(5), 32))
            lauf = satz[i].mid(5);
    return lauf;
}

// The record of what went through, taken at the start of the first phase. It holds while
// its newest file's date is later than the settings' last update: a record the stored date
// covers is one of files that went through, and a new one is begun. False when no record
// can be kept: then no line of the file may run.
bool ProtokollLaden(const QString& infDatei, const QList<QByteArray>& vermerke)
{
    Erledigt& e = Protokoll();
    e.eintraege.clear();
    e.lauf.clear();
    e.neuestes = e.datum;
    if (e.datei.isEmpty())
        return true;
    const QList<QByteArray> satz = ProtokollZeilen(e.datei);
    double neuestes = 0;
    if (ProtokollDatum(satz, neuestes)) {
        const QByteArray lauf = ProtokollLauf(satz);
        QSet<QByteArray> eintraege;
        for (qsizetype i = 1; i < satz.size(); ++i)
            if (IstEintrag(satz[i]))
                eintraege.insert(satz[i]);
        if (!lauf.isEmpty() && std::isfinite(neuestes) && neuestes > Zustand.LetztesEinstellungsUpdate) {
            e.lauf = lauf;
            e.eintraege = eintraege;
            e.neuestes = std::max(neuestes, e.datum);
        }
    } else if (IstHex(satz.value(0), 64) && satz.value(0).toLower() == Plattform::DateiPruefsumme(infDatei)) {
        // The earlier kind of record: the numbers of this very file's lines.
        for (qsizetype i = 1; i < satz.size(); ++i) {
            bool ok = false;
            const int n = satz[i].toInt(&ok);
            if (ok && n > 0 && n <= vermerke.size() && !vermerke[n - 1].isEmpty())
                e.eintraege.insert(vermerke[n - 1]);
        }
    }
    if (e.lauf.isEmpty()) {
        quint32 zufall[4];
        QRandomGenerator::system()->fillRange(zufall);
        e.lauf = QByteArray(reinterpret_cast<const char*>(zufall), sizeof zufall).toHex();
    }
    return ProtokollSchreiben();
}

// Lines went through: with a record kept, they are noted there in one write so that a later
// run skips them. False when the note cannot be written: the update stops, since the lines
// would run again.
bool Erledigen(const QList<QByteArray>& eintraege)
{
    Erledigt& e = Protokoll();
    if (e.datei.isEmpty())
        return true;
    bool neu = false;
    for (const QByteArray& eintrag : eintraege)
        if (!eintrag.isEmpty() && !e.eintraege.contains(eintrag)) {
            e.eintraege.insert(eintrag);
            neu = true;
        }
    return !neu || ProtokollSchreiben();
}

bool Erledigen(const QByteArray& eintrag) { return Erledigen(QList<QByteArray>{eintrag}); }

// Longer lines are no command of the maker's: they are refused, not parsed.
constexpr int MaxZeilenlaenge = 8192;

void Ereignisse() { QCoreApplication::processEvents(); }

bool Starten(const QStringList& befehl)
{
    return Starter() ? Starter()(befehl) : ModulSystem::OhneWartenStarten(befehl);
}

int FehlerZeigen(const QString& text, const Laufzeitfehler& e, const QString& detail)
{
    if (Fehleranzeige())
        return Fehleranzeige()(text, e, detail);
    return FormSysFehler::ShowFehler(text, e, detail, QStringLiteral("Fehler"), true, false, false);
}

// Runs one entry of a step; on an error the error window decides: retry runs the entry
// again, anything else stops the update. False when the step has to end.
bool MitFehlerfenster(const QString& fehlertext, const std::function<void(QString& detail)>& eintrag)
{
    for (;;) {
        QString detail;
        try {
            eintrag(detail);
            return true;
        } catch (const Laufzeitfehler& e) {
            if (FehlerZeigen(fehlertext, e, detail) == FormSysFehler::Wiederholen)
                continue;
            Scheitern();
            return false;
        }
    }
}

// The leading number of a text as Val reads it; 0 when there is none.
double FuehrendeZahl(const QString& text)
{
    static const QRegularExpression zahl(QStringLiteral("^\\s*[+-]?(\\d+(\\.\\d*)?|\\.\\d+)"));
    const auto m = zahl.match(text);
    return m.hasMatch() ? m.captured(0).trimmed().toDouble() : 0.0;
}

bool IstJa(const QString& wert)
{
    return FuehrendeZahl(wert) == 1.0 || wert.trimmed().compare(u"ja", Qt::CaseInsensitive) == 0;
}

// The signature beside a file: "<file>.sig".
bool Signiert(const QString& datei, const QString& signatur, const QString& zielname)
{
    return ModulSignatur::DateiPruefen(datei, signatur, zielname);
}

void AusfuehrbarMachen(const QString& datei)
{
    QFile::setPermissions(datei, QFile::permissions(datei) | QFileDevice::ExeOwner | QFileDevice::ReadOwner);
}

// Download of one "download" line; false when the update has to stop.
bool Herunterladen(const QString& basis, const QString& wert, int32_t& sollgroesse, QByteArray& sollpin, int& geladen,
                   int anzahl, bool detail)
{
    int versuche = 0;
    const bool erlaubt = ErlaubterName(wert);
    const QString ziel = ImProgrammordner(kPraefix + wert);
    auto fortschritt = [&](const QString& text) {
        if (detail)
            ModulStatus::StatusAktualisieren(geladen, anzahl, text, QStringLiteral("Download von Programmdateien"), 0,
                                             100);
        else
            ModulStatus::StatusLabelSetzen(text);
        Ereignisse();
    };
    if (!erlaubt) {
        // Asking again would not change the name: the box says why, and the update stops.
        Plattform::MsgBox(QStringLiteral("Die Datei \"") + wert +
                              QStringLiteral("\" wird nicht heruntergeladen: Ihr Name ist kein einfacher Dateiname "
                                             "(er enthält \\, /, : oder ..). Das Update wird abgebrochen."),
                          Box::Exclamation | Box::OKOnly, QStringLiteral("Probleme beim Download"));
        Scheitern();
        sollgroesse = -1;
        sollpin.clear();
        return false;
    }
    for (;;) {
        bool erfolg = false;
        // Why the last attempt's file could not be stored (a full disk); empty for any other failure.
        QString speicherfehler;
        // Up to three attempts; after a Yes in the box one more (the counter goes on).
        do {
            ++versuche;
            fortschritt(QStringLiteral("Update %1/%2..").arg(geladen + 1).arg(anzahl));
            QString url = basis + wert;
            erfolg = ModulInternet::DateiHerunterladen(url, ziel, Zustand.DownloadVerfahren, sollgroesse,
                                                       QString(), QString(), &speicherfehler);
            if (erfolg) {
                ++geladen;
                if (detail)
                    fortschritt(QStringLiteral("Update %1/%2..").arg(geladen).arg(anzahl));
            }
        } while (!erfolg && versuche < 3);
        if (erfolg) {
            ZielstandFesthalten(ziel, sollpin, Infdatum());
            // The signature goes beside it; whether one is needed shows at the exchange.
            QFile::remove(ziel + kSig);
            QString sigUrl = basis + wert + kSig;
            ModulInternet::DateiHerunterladen(sigUrl, ziel + kSig, Zustand.DownloadVerfahren, -1, QString(), QString());
            break;
        }
        const QString text = QStringLiteral("Die Datei \"") + basis + wert +
                             QStringLiteral("\" kann nicht heruntergeladen werden. Prüfen Sie, ob eventuell andere "
                                            "Programme den Download verhindern. Geben Sie in diesem Fall den Download "
                                            "für die Datei frei.") +
                             kZweiUmbrueche +
                             (speicherfehler.isEmpty()
                                  ? QString()
                                  : ModulInternet::NichtGespeichert(ziel, speicherfehler) + kZweiUmbrueche) +
                             QStringLiteral("Möchten Sie noch einmal versuchen, diese Datei herunterzuladen ?");
        // No is the default, so that a run without a user ends instead of asking for ever.
        if (Plattform::MsgBox(text, Box::Exclamation | Box::YesNo | Box::DefaultButton2,
                              QStringLiteral("Probleme beim Download")) != Box::Yes) {
            Scheitern();
            break;
        }
    }
    sollgroesse = -1;
    sollpin.clear();
    return !Abbrechen();
}

// A "start" line: a file in the program folder, opened with its associated program; a
// program runs itself, a downloaded one only when it is the file update.inf pinned and
// carries a valid signature. What is refused is reported; other errors are ignored. True
// when the file was handed over.
bool ProgrammStarten(const QString& wert)
{
    const auto verweigert = [&](const QString& grund) {
        ModulZustand::ServiceLog(QStringLiteral("update.inf: start verweigert: ") + wert + QStringLiteral(": ") + grund);
        ModulFehler::FehlerAnzeigen(QStringLiteral("Die Datei \"") + wert +
                                    QStringLiteral("\" aus update.inf wird nicht gestartet: ") + grund);
        return false;
    };
    if (!ErlaubterName(wert))
        return verweigert(QStringLiteral("Ihr Name ist kein einfacher Dateiname."));
    const QString pfad = ImProgrammordner(wert);
    const QFileInfo info(pfad);
    if (!info.isFile())
        return false;
    if (info.isSymLink())
        return verweigert(QStringLiteral("Sie ist ein Verweis."));
    // A fetched file opens or runs only as update.inf pinned it.
    const bool geliefert = wert.startsWith(kPraefix, Qt::CaseInsensitive);
    if (geliefert) {
        const QByteArray pin = Pin(pfad);
        if (pin.isEmpty())
            return verweigert(kOhnePin);
        const QString abweichung = PinAbweichung(pfad, pin);
        if (!abweichung.isEmpty())
            return verweigert(abweichung);
    }
    if (!ModulSignatur::IstProgrammdatei(pfad)) {
        MitVerknuepfungOeffnen(pfad);
        return true;
    }
    if (geliefert) {
        if (!Signiert(pfad, pfad + kSig, wert.mid(kPraefix.size())))
            return verweigert(QStringLiteral("Sie trägt keine gültige Signatur."));
        const QString veraltet = VeraltetGrund(Lieferdatum(pfad));
        if (!veraltet.isEmpty())
            return verweigert(veraltet);
        AusfuehrbarMachen(pfad);
    }
    Starten({pfad});
    return true;
}

// Yes/No box of the exchange; true for Yes.
bool NochEinmal(const QString& text)
{
    return Plattform::MsgBox(text, Box::Critical | Box::YesNo, QStringLiteral("Komponente aktualisieren")) == Box::Yes;
}

QString DBPfad()
{
    const QString p = Zustand.DBDatei;
    return QFileInfo(p).isAbsolute() ? p : ImProgrammordner(p);
}

// The listings database for one step, through the access layer (lock collisions are
// retried there); errors come to this step's own error window. Closed when the step ends.
class Datenbank {
public:
    Datenbank() : m_db(ModulDatenbankzugriff::DatenbankOeffnen(DBPfad())) {}
    ~Datenbank()
    {
        try {
            ModulDatenbankzugriff::DBObjektSchliessen(m_db);
        } catch (const Laufzeitfehler&) {
        }
    }
    void Ausfuehren(const QString& sql, bool fehlerIgnorieren)
    {
        Leise leise;
        ModulDatenbankzugriff::SQLAusfuehren(m_db, sql, fehlerIgnorieren);
    }
    bool Vorhanden(const QString& sql)
    {
        Leise leise;
        Dao::Recordset rs = ModulDatenbankzugriff::RecordsetOeffnen(m_db, sql);
        const bool gefunden = !rs.IstNichts() && !rs.Eof();
        ModulDatenbankzugriff::DBObjektSchliessen(rs);
        return gefunden;
    }
    // Runs f in a transaction of its own: what f wrote holds only when all of it went through.
    void InTransaktion(const std::function<void()>& f)
    {
        {
            Leise leise;
            ModulDatenbankzugriff::TransaktionBeginnen(m_db);
        }
        try {
            f();
            m_db.CommitTrans();
        } catch (...) {
            try {
                if (m_db && m_db.TransaktionOffen())
                    m_db.Rollback();
            } catch (const Laufzeitfehler&) {
            }
            throw;
        }
    }
    // The record's table, made on first need. The rows of other runs stay: they may be another
    // folder's on the same database, and each folder drops its own when its record goes.
    void ProtokollVorbereiten(QString& detail)
    {
        bool da = true;
        try {
            m_db.TableDefs().Item(kProtokollTabelle);
        } catch (const Laufzeitfehler&) {
            da = false;
        }
        if (!da) {
            detail = QStringLiteral("Create Table ") + kProtokollTabelle +
                     QStringLiteral(" (Lauf Text(32), Eintrag Text(80), Constraint PrimaryKey Primary Key (Lauf, Eintrag))");
            Ausfuehren(detail, false);
        }
    }
    bool Vermerkt(const QByteArray& lauf, const QByteArray& eintrag, QString& detail)
    {
        detail = QStringLiteral("Select Lauf From ") + kProtokollTabelle + QStringLiteral(" Where Lauf='") +
                 QString::fromLatin1(lauf) + QStringLiteral("' And Eintrag='") + QString::fromLatin1(eintrag) + u'\'';
        return Vorhanden(detail);
    }
    void Vermerken(const QByteArray& lauf, const QByteArray& eintrag, QString& detail)
    {
        detail = QStringLiteral("Insert Into ") + kProtokollTabelle + QStringLiteral(" (Lauf, Eintrag) Values ('") +
                 QString::fromLatin1(lauf) + QStringLiteral("', '") + QString::fromLatin1(eintrag) +
                 QStringLiteral("')");
        Ausfuehren(detail, false);
    }

private:
    struct Leise {
        bool vorher = ModulDatenbankzugriff::FehlermeldungUnterdruecken;
        Leise() { ModulDatenbankzugriff::FehlermeldungUnterdruecken = true; }
        ~Leise() { ModulDatenbankzugriff::FehlermeldungUnterdruecken = vorher; }
    };
    Dao::Database m_db;
};

// The entries of a database step, each in a transaction of its own. With a record kept, the
// note that an entry went through is written in that transaction too, and an entry noted
// there already is not run again: a run ended at any moment leaves both or neither.
void DatenbankSchritt(const QStringList& eintraege, const QList<QByteArray>& vermerke, const QString& fehlertext,
                      const std::function<void(Datenbank&, const QString&, QString&)>& schritt)
{
    if (eintraege.isEmpty())
        return;
    const Erledigt& protokoll = Protokoll();
    const bool vermerken = !protokoll.datei.isEmpty() && !protokoll.lauf.isEmpty();
    std::unique_ptr<Datenbank> db;
    if (!MitFehlerfenster(fehlertext, [&](QString& detail) {
            detail = DBPfad();
            db = std::make_unique<Datenbank>();
            if (vermerken)
                db->ProtokollVorbereiten(detail);
        }))
        return;
    for (qsizetype i = 0; i < eintraege.size(); ++i) {
        const QByteArray vermerk = vermerken ? vermerke.value(i) : QByteArray();
        if (!MitFehlerfenster(fehlertext, [&](QString& detail) {
                db->InTransaktion([&] {
                    if (!vermerk.isEmpty() && db->Vermerkt(protokoll.lauf, vermerk, detail))
                        return;
                    schritt(*db, eintraege[i], detail);
                    if (!vermerk.isEmpty())
                        db->Vermerken(protokoll.lauf, vermerk, detail);
                });
            }))
            return;
        Ereignisse();
    }
}

// Drops the database's rows of one of this folder's records, and only those. Quietly, since
// the update itself is over: false when the database cannot be reached or is held, and the
// record file stays for the next run to try again.
bool ProtokollZeilenEntfernen(const QByteArray& lauf)
{
    if (lauf.isEmpty() || !QFileInfo(DBPfad()).isFile())
        return true;
    try {
        Dao::Database db = Dao::DBEngine().OpenDatabase(DBPfad());
        bool da = true;
        try {
            db.TableDefs().Item(kProtokollTabelle);
        } catch (const Laufzeitfehler&) {
            da = false;
        }
        if (da)
            db.Execute(QStringLiteral("Delete From ") + kProtokollTabelle + QStringLiteral(" Where Lauf='") +
                       QString::fromLatin1(lauf) + u'\'');
        db.Close();
        return true;
    } catch (const Laufzeitfehler&) {
        return false;
    }
}

}

const Sammlung& Gesammelt() { return Daten(); }

bool Gescheitert() { return GescheitertFlag(); }

const QStringList& Verworfen() { return VerworfenListe(); }

const QStringList& VerworfenOhneDatensatz() { return OhneDatensatzListe(); }

void ErledigtFuehren(const QString& Datei, double Datum)
{
    Protokoll() = Erledigt();
    Protokoll().datei = Datei;
    Protokoll().datum = Datum;
}

void AltesErledigtEntfernen(const QString& Datei)
{
    // Only a record of this program's kind whose newest file the stored date covers: one of a
    // newer file not yet through stays for the run that finishes it.
    const QList<QByteArray> satz = ProtokollZeilen(Datei);
    double neuestes = 0;
    if (ProtokollDatum(satz, neuestes) && neuestes > 0 && std::isfinite(neuestes)
        && neuestes <= Zustand.LetztesEinstellungsUpdate && ProtokollZeilenEntfernen(ProtokollLauf(satz)))
        QFile::remove(Datei);
}

void ErledigtEntfernen()
{
    // The database's rows go first: a run ended between the two leaves the file, whose stored
    // date the next run finds covered, and that run drops the rows.
    const Erledigt& e = Protokoll();
    if (!e.datei.isEmpty() && ProtokollZeilenEntfernen(e.lauf))
        QFile::remove(e.datei);
}

bool InfZeilenLesen(const QString& Datei, QStringList& Zeilen, QString* Grund)
{
    Zeilen.clear();
    const auto scheitern = [&](const QString& grund) {
        if (Grund)
            *Grund = grund;
        return false;
    };
    const QFileInfo info(Datei);
    if (!info.exists())
        return scheitern(QStringLiteral("Die Datei ist nicht vorhanden."));
    if (info.isDir())
        return scheitern(Plattform::Dateifehlergrund(EISDIR));
    QFile f(Datei);
    errno = 0;
    if (!f.open(QIODevice::ReadOnly))
        return scheitern(Plattform::Dateifehlergrund(errno, QStringLiteral("Sie kann nicht geöffnet werden.")));
    errno = 0;
    const QByteArray inhalt = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return scheitern(Plattform::Dateifehlergrund(errno, QStringLiteral("Sie kann nicht ganz gelesen werden.")));
    QString text = Plattform::AusCp1252(inhalt);
    // A file written on Linux ends its lines with a line feed alone; both kinds count.
    for (const QString& z : ModulTextZeile2Collection::TextZeile2Collection(text, QStringLiteral("\r\n"),
                                                                             QStringLiteral("\n"), true, true, false))
        Zeilen << z;
    return true;
}

const QStringList& Veraltet() { return VeraltetListe(); }

QString SignaturVerweigert(const QString& Datei, ModulSignatur::Steuerdatei Verwendung)
{
    const bool einstellungen = Verwendung == ModulSignatur::Steuerdatei::Einstellungsupdate;
    const QString datei = einstellungen ? QStringLiteral("Einstellungsdatei") : QStringLiteral("Steuerdatei");
    if (ModulSignatur::VertrauteSchluessel().isEmpty())
        return QStringLiteral("Es ist kein Update-Schlüssel installiert (%1/*.pub): Die %2 des Servers wird nicht "
                              "ausgeführt.")
            .arg(ModulSignatur::Schluesselordner, datei);
    if (!ModulSignatur::DateiPruefen(Datei, Datei + kSig, ModulSignatur::SignaturName(Verwendung)))
        return QStringLiteral("Die %1 des Servers trägt keine gültige Signatur und wird nicht ausgeführt.").arg(datei);
    return {};
}

void ZielstandFesthalten(const QString& UpdateDatei, const QByteArray& Pin, double Infdatum)
{
    const QFileInfo info(UpdateDatei);
    QFile f(UpdateDatei + kStand);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QByteArray satz = Stand(Zielpfad(info.dir(), info.fileName())) + '\n' + Pin + '\n';
    if (Infdatum > 0)
        satz += Plattform::ZuQDate(Infdatum).toString(Qt::ISODate).toLatin1() + '\n';
    f.write(satz);
}

bool ErlaubterName(const QString& Name)
{
    if (Name.trimmed().isEmpty() || Name.contains(QStringLiteral("..")))
        return false;
    for (QChar c : Name)
        if (c == u'\\' || c == u'/' || c == u':' || c.unicode() < 32)
            return false;
    return true;
}

QString SQLVerweigert(const QString& Sql)
{
    // Only the text outside literals and bracketed names counts.
    QString ausserhalb;
    QChar in;
    for (QChar c : Sql) {
        if (!in.isNull()) {
            if (c == in)
                in = QChar();
            ausserhalb += u' ';
            continue;
        }
        if (c == u'\'' || c == u'"')
            in = c;
        else if (c == u'[')
            in = u']';
        ausserhalb += (in.isNull() ? c : u' ');
    }
    if (!in.isNull())
        return QStringLiteral("Die Anweisung ist nicht abgeschlossen.");
    const qsizetype semikolon = ausserhalb.indexOf(u';');
    if (semikolon >= 0 && !ausserhalb.mid(semikolon + 1).trimmed().isEmpty())
        return QStringLiteral("Eine Zeile darf nur eine Anweisung enthalten.");
    static const QRegularExpression verboten(
        QStringLiteral("\\b(attach|detach|pragma|vacuum|load_extension|reindex|analyze|savepoint|release)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression transaktion(QStringLiteral("^\\s*(begin|commit|rollback|end)\\b"),
                                                QRegularExpression::CaseInsensitiveOption);
    // Jet's "IN '<file>'" and "IN [<connect>]" name another database; "IN (" is a list.
    static const QRegularExpression fremd(QStringLiteral("\\bin\\s*(['\"\\[]|$)"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QString ohneLiterale = [&] {
        // Literals blanked above; mark where one stood so "IN '…'" is seen.
        QString t;
        QChar offen;
        for (QChar c : Sql) {
            if (!offen.isNull()) {
                if (c == offen) {
                    offen = QChar();
                    t += u'\'';
                }
                continue;
            }
            if (c == u'\'' || c == u'"' || c == u'[') {
                offen = c == u'[' ? QChar(u']') : c;
                t += u'\'';
                continue;
            }
            t += c;
        }
        return t;
    }();
    if (verboten.match(ausserhalb).hasMatch() || transaktion.match(ausserhalb).hasMatch() ||
        fremd.match(ohneLiterale).hasMatch())
        return QStringLiteral("Die Anweisung greift auf eine andere Datenbank oder auf Einstellungen der "
                              "Datenbank zu und wird nicht ausgeführt.");
    return {};
}

bool IstGrafikdatei(const QString& Pfad)
{
    const QString name = ModulGrundbefehle::GetDateiname(Pfad).toLower();
    for (const char* e : {".jpg", ".gif", ".bmp", ".ico"})
        if (name.contains(QLatin1String(e)))
            return true;
    return false;
}

bool MitVerknuepfungOeffnen(const QString& Datei)
{
    if (Oeffner())
        return Oeffner()(Datei);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(Datei));
}

void StarterSetzen(std::function<bool(const QStringList&)> f) { Starter() = std::move(f); }
void OeffnerSetzen(std::function<bool(const QString&)> f) { Oeffner() = std::move(f); }
void RegistriererSetzen(std::function<void(const QString&)> f) { Registrierer() = std::move(f); }
void FehleranzeigeSetzen(std::function<int(const QString&, const Laufzeitfehler&, const QString&)> f)
{
    Fehleranzeige() = std::move(f);
}

void InfDateiInternetAuslesen(const QString& InfDateiname, QString& BasisURL, bool DetailStatus)
{
    BasisURL = ModulGrundbefehle::SlashAnhaengen(BasisURL);
    Daten() = Sammlung();
    Zeilen() = Herkunft();
    GescheitertFlag() = false;
    using namespace ModulInfDateiGrundbefehle;
    QStringList zeilen;
    QString grund;
    if (!InfZeilenLesen(InfDateiname, zeilen, &grund)) {
        ModulFehler::FehlerAnzeigen(QStringLiteral("Die Datei update.inf kann nicht gelesen werden: ") + grund +
                                    QStringLiteral(" Das Update wird abgebrochen."));
        Scheitern();
        return;
    }
    const QList<QByteArray> vermerke = Vermerke(zeilen);
    if (!ProtokollLaden(InfDateiname, vermerke))
        return;
    int32_t sollgroesse = -1;
    QByteArray sollpin;
    // The file's day goes with every file it fetches, wherever its "datum" line stands.
    Infdatum() = 0;
    for (const QString& roh : zeilen) {
        const QString zeile = InfKommentarAbschneiden(roh);
        double tag = 0;
        if (GetInfSchluessel(zeile) == u"datum" && Plattform::TextZuDatumLokal(GetInfWert(zeile), tag) && tag >= 1) {
            Infdatum() = Plattform::NurTag(tag);
            break;
        }
    }
    int anzahl = 0, geladen = 0;
    for (qsizetype i = 0; i < zeilen.size(); ++i)
        if (!SchonErledigt(vermerke[i]) && GetInfSchluessel(InfKommentarAbschneiden(zeilen[i])) == u"download")
            ++anzahl;
    int nummer = 0;
    for (const QString& roh : zeilen) {
        if (Abbrechen())
            break;
        ++nummer;
        if (roh.size() > MaxZeilenlaenge) {
            // Not a line of the maker's: the file is not applied, as after any refused line.
            ModulFehler::FehlerAnzeigen(QStringLiteral("Zeile %1 der Datei update.inf ist mit %2 Zeichen zu lang "
                                                       "(höchstens %3) und wird nicht ausgeführt. Das Update wird "
                                                       "abgebrochen.")
                                            .arg(nummer)
                                            .arg(roh.size())
                                            .arg(MaxZeilenlaenge));
            Scheitern();
            break;
        }
        const QString zeile = InfKommentarAbschneiden(roh);
        const QString schluessel = GetInfSchluessel(zeile);
        const QString wert = GetInfWert(zeile).trimmed();
        // A line that went through in an earlier run is not applied again.
        const QByteArray& vermerk = vermerke[nummer - 1];
        const bool erledigt = SchonErledigt(vermerk);
        Sammlung& s = Daten();
        Herkunft& h = Zeilen();
        const auto sammeln = [&](QStringList& liste, QList<QByteArray>& herkunft) {
            if (erledigt)
                return;
            liste << wert;
            herkunft << vermerk;
        };
        if (schluessel == u"nächstedateigröße" || schluessel == u"naechstedateigroesse")
            sollgroesse = int32_t(std::clamp(FuehrendeZahl(wert), -1.0, 2147483647.0));
        else if (schluessel == u"nächstedateisha256" || schluessel == u"naechstedateisha256") {
            sollpin = ModulSignatur::PinLesen(wert);
            if (sollpin.isEmpty()) {
                ModulFehler::FehlerAnzeigen(QStringLiteral("Zeile %1 der Datei update.inf: \"%2\" ist keine "
                                                           "SHA-256-Prüfsumme aus 64 Hexadezimalziffern. Das Update "
                                                           "wird abgebrochen.")
                                                .arg(nummer)
                                                .arg(wert));
                Scheitern();
            }
        } else if (schluessel == u"download") {
            if (erledigt) {
                sollgroesse = -1;
                sollpin.clear();
            } else if (Herunterladen(BasisURL, wert, sollgroesse, sollpin, geladen, anzahl, DetailStatus)) {
                h.Download << vermerk;
                h.DownloadDateien << kPraefix + wert;
            }
        } else if (schluessel == u"start") {
            if (!erledigt && ProgrammStarten(wert))
                Erledigen(vermerk);
        } else if (schluessel == u"vorgangabbrechen") {
            if (IstJa(wert))
                Abbrechen() = true;
        } else if (schluessel == u"vorgangabbrechendanach") {
            if (IstJa(wert))
                s.VorgangAbbrechenDanach = true;
        } else if (schluessel == u"registrieren")
            sammeln(s.Registrieren, h.Registrieren);
        else if (schluessel == u"sender")
            sammeln(s.Sender, h.Sender);
        else if (schluessel == u"sql")
            sammeln(s.SQL, h.SQL);
        else if (schluessel == u"msgbox")
            sammeln(s.Msgbox, h.Msgbox);
        else if (schluessel == u"show")
            sammeln(s.Show, h.Show);
        Ereignisse();
    }
}

void DateienAustauschen()
{
    const QDir ordner(Zustand.ProgrammOrdner);
    QStringList liste;
    for (const QString& n : ordner.entryList({kPraefix + QLatin1Char('*')}, QDir::Files | QDir::NoSymLinks | QDir::Hidden,
                                             QDir::Unsorted))
        if (!n.endsWith(kSig, Qt::CaseInsensitive) && !n.endsWith(kStand, Qt::CaseInsensitive) &&
            n.size() > kPraefix.size())
            liste << n;
    VerworfenListe().clear();
    OhneDatensatzListe().clear();
    VeraltetListe().clear();
    QStringList sicherungen, neu;
    for (const QString& name : liste) {
        if (Abbrechen())
            break;
        QString S = ordner.filePath(name);
        const QString signatur = S + kSig;
        const QString zielname = OhneGz(name.mid(kPraefix.size()));
        const QString T = Zielpfad(ordner, name);
        // A file kept from an earlier run whose target has changed since (a newer
        // installation) would put old content over new: it goes, and so does one whose
        // record of that target is missing.
        const Ziel vergleich = Zielvergleich(S, T);
        if (vergleich != Ziel::Unveraendert) {
            const bool ohneDatensatz = vergleich == Ziel::OhneDatensatz;
            for (const QString& weg : {S, signatur, S + kStand})
                QFile::remove(weg);
            VerworfenListe() << name;
            if (ohneDatensatz)
                OhneDatensatzListe() << name;
            ModulZustand::Log(QStringLiteral("update.inf: ") + name +
                              (ohneDatensatz
                                   ? QStringLiteral(" verworfen, da ihr Datensatz %1 fehlt, der festhält, welche Datei "
                                                    "sie ersetzen sollte.")
                                         .arg(name + kStand)
                                   : QStringLiteral(" verworfen, da sich die Datei, die sie ersetzen sollte, seit dem "
                                                    "Download geändert hat.")));
            continue;
        }
        // update.inf pins the content of every file it delivers: one without a pin, or another
        // file under its name (an older signed build, say), is refused before anything is
        // replaced.
        const QByteArray pin = Pin(S);
        const double lieferdatum = Lieferdatum(S);
        const auto verweigern = [&](const QString& grund) {
            Plattform::MsgBox(QStringLiteral("Die Datei ") + kZweiUmbrueche + T + kZweiUmbrueche + grund +
                                  QStringLiteral(" und wird nicht installiert.\r\nDer Updatevorgang wird abgebrochen."),
                              Box::Critical | Box::OKOnly, QStringLiteral("Komponente aktualisieren"));
            Scheitern();
        };
        if (pin.isEmpty()) {
            verweigern(QStringLiteral("ist in update.inf nicht durch ihre Prüfsumme (nächstedateisha256) festgelegt"));
            break;
        }
        if (!PinAbweichung(S, pin).isEmpty()) {
            verweigern(QStringLiteral("stimmt nicht mit ihrer Prüfsumme (nächstedateisha256) aus update.inf überein"));
            break;
        }
        if (IstGrafikdatei(zielname))
            ordner.mkpath(QStringLiteral("gifs"));
        // Backup of the installed file.
        bool gesichert = false;
        while (QFileInfo::exists(T) || QFileInfo(T).isSymLink()) {
            QFile::remove(T + kAlt);
            QFile f(T);
            if (f.rename(T + kAlt)) {
                sicherungen << T;
                gesichert = true;
                break;
            }
            if (!NochEinmal(QStringLiteral("Die Datei ") + kZweiUmbrueche + T + kZweiUmbrueche +
                            QStringLiteral("ist gerade in Benutzung und kann nicht ausgetauscht werden.\r\nMöchten den "
                                           "Austausch noch einmal versuchen ?") +
                            kZweiUmbrueche + f.errorString())) {
                Scheitern();
                break;
            }
        }
        if (Abbrechen())
            break;
        // Unpacking.
        if (name.endsWith(QLatin1String(".gz"), Qt::CaseInsensitive)) {
            try {
                ModulGZEntpacken::GZDateiDekomprimieren(S);
                const QString ohne = OhneGz(S);
                QFile::remove(ohne);
                if (!QFile::rename(S, ohne))
                    throw Laufzeitfehler(75, QStringLiteral("Die Datei kann nicht umbenannt werden."));
                S = ohne;
            } catch (const Laufzeitfehler& e) {
                Plattform::MsgBox(QStringLiteral("Die Datei ") + kZweiUmbrueche + T + kZweiUmbrueche +
                                      QStringLiteral("konnte nicht entpackt werden.\r\nDer Updatevorgang wird "
                                                     "abgebrochen.") +
                                      kZweiUmbrueche + e.Beschreibung,
                                  Box::Critical | Box::OKCancel, QStringLiteral("Komponente aktualisieren"));
                Scheitern();
                break;
            }
        }
        // Authenticity: code is installed only with a valid signature of a trusted key.
        const bool programm = ModulSignatur::IstProgrammdatei(S) ||
                              (gesichert && ModulSignatur::IstProgrammdatei(T + kAlt));
        if (programm && !Signiert(S, signatur, zielname)) {
            Plattform::MsgBox(QStringLiteral("Die Datei ") + kZweiUmbrueche + T + kZweiUmbrueche +
                                  QStringLiteral("trägt keine gültige Signatur und wird nicht installiert.\r\nDer "
                                                 "Updatevorgang wird abgebrochen."),
                              Box::Critical | Box::OKOnly, QStringLiteral("Komponente aktualisieren"));
            Scheitern();
            break;
        }
        const QString veraltet = programm ? VeraltetGrund(lieferdatum) : QString();
        if (!veraltet.isEmpty()) {
            const QString zeile = zielname + QStringLiteral(" nicht installiert: ") + veraltet;
            VeraltetListe() << zeile;
            ModulZustand::Log(QStringLiteral("update.inf: ") + zeile);
            Plattform::MsgBox(QStringLiteral("Die Datei ") + kZweiUmbrueche + T + kZweiUmbrueche +
                                  QStringLiteral("wird nicht installiert. ") + veraltet +
                                  QStringLiteral("\r\nDer Updatevorgang wird abgebrochen."),
                              Box::Critical | Box::OKOnly, QStringLiteral("Komponente aktualisieren"));
            Scheitern();
            break;
        }
        // Move into place.
        for (;;) {
            QFile f(S);
            if (f.rename(T)) {
                if (!gesichert)
                    neu << T;
                if (programm) {
                    if (gesichert)
                        QFile::setPermissions(T, QFile::permissions(T + kAlt));
                    else
                        AusfuehrbarMachen(T);
                }
                break;
            }
            if (!NochEinmal(QStringLiteral("Aus der Datei ") + kZweiUmbrueche + S + kZweiUmbrueche +
                            QStringLiteral("kann nicht die Datei") + kZweiUmbrueche + T + kZweiUmbrueche +
                            QStringLiteral("erstellt werden.\r\nMöchten den Austausch noch einmal versuchen ?") +
                            kZweiUmbrueche + f.errorString())) {
                Scheitern();
                break;
            }
        }
    }
    if (Abbrechen()) {
        // Back to the installation as it was: no update files, no added files, the old ones back.
        for (const QString& n : ordner.entryList({kPraefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden))
            QFile::remove(ordner.filePath(n));
        for (const QString& t : neu)
            QFile::remove(t);
        for (const QString& b : sicherungen) {
            QFile::remove(b);
            QFile::rename(b + kAlt, b);
        }
        return;
    }
    for (const QString& b : sicherungen)
        QFile::remove(b + kAlt);
    // What this run fetched is in place now: a later run of the same file fetches it no more.
    // A file dropped above is not, so its line stays to be fetched again.
    QList<QByteArray> eingesetzt;
    for (qsizetype i = 0; i < Zeilen().Download.size(); ++i)
        if (!VerworfenListe().contains(Zeilen().DownloadDateien.value(i)))
            eingesetzt << Zeilen().Download[i];
    Erledigen(eingesetzt);
    Zeilen().Download.clear();
    Zeilen().DownloadDateien.clear();
    for (const QString& n : ordner.entryList({kPraefix + QStringLiteral("*") + kSig, kPraefix + QStringLiteral("*") + kStand},
                                             QDir::Files | QDir::Hidden))
        QFile::remove(ordner.filePath(n));
}

void DateienRegistrieren()
{
    for (qsizetype i = 0; i < Daten().Registrieren.size(); ++i) {
        const QString& e = Daten().Registrieren[i];
        const bool weiter = MitFehlerfenster(
            QStringLiteral("Ein Fehler ist beim Registrieren von Dateien aufgetreten."), [&](QString& detail) {
                const QString pfad = ImProgrammordner(e);
                detail = QStringLiteral("regsvr32 \"") + pfad + QStringLiteral("\" /s");
                if (!ErlaubterName(e))
                    throw Laufzeitfehler(52, QStringLiteral("Dateiname oder -nummer falsch"));
                if (!QFileInfo(pfad).isFile())
                    throw Laufzeitfehler(53, QStringLiteral("Datei nicht gefunden"));
                if (Registrierer()) {
                    Registrierer()(pfad);
                    return;
                }
                // regsvr32's stand-in: the registration goes into the registry store, where a
                // refused write is an error of this step, not a silent success.
                const QString schluessel = QStringLiteral("Software\\Ornavel\\Quintaro\\Registrierungen");
                ModulRegistrierung::RegSchluesselAnlegen(HKEY_LOCAL_MACHINE, schluessel, QString());
                if (!ModulRegistrierung::RegWertSchreiben(HKEY_LOCAL_MACHINE, schluessel, e, pfad))
                    throw Laufzeitfehler(70, QStringLiteral("Die Registrierung von \"%1\" kann nicht gespeichert werden.")
                                                 .arg(e));
                ModulZustand::ServiceLog(QStringLiteral("Registriert: ") + pfad);
            });
        if (!weiter || !Erledigen(Zeilen().Registrieren.value(i)))
            return;
    }
}

void SenderAktualisieren()
{
    using ModulGrundbefehle::SQLDatum;
    using ModulGrundbefehle::SQLText;
    DatenbankSchritt(
        Daten().Sender, Zeilen().Sender,
        QStringLiteral("Ein Fehler ist beim Aktualisieren von Senderinformationen aufgetreten."),
        [](Datenbank& db, const QString& eintrag, QString& detail) {
            QString text = eintrag;
            const TextListe teile =
                ModulTextZeile2Collection::TextZeile2Collection(text, QStringLiteral(","), {}, true, true, false);
            auto feld = [&](int i) { return i <= teile.Count() ? teile(i).trimmed() : QString(); };
            const QString kennung = feld(1);
            const QString datenNr = feld(2), zeichen = feld(3), webseite = feld(4);
            const QString bezeichnung = teile.Count() >= 7 ? feld(7) : kennung;
            const QString kurz = teile.Count() >= 8 ? feld(8) : kennung;
            detail = QStringLiteral("Select ID from Sender Where SenderKennung=") + SQLText(kennung);
            const double ab = teile.Count() >= 5 ? ModulGrundbefehle::TextZuDatum(feld(5)) : Plattform::DateSerial(2000, 1, 1);
            const double bis =
                teile.Count() >= 6 ? ModulGrundbefehle::TextZuDatum(feld(6)) : Plattform::DateSerial(2099, 12, 31);
            if (!db.Vorhanden(detail)) {
                detail = QStringLiteral(" Insert into Sender (SenderKennung,DatenNr,Zeichen,Webseite,GueltigAb,"
                                        "GueltigBis,SortNr,Favorit,Bezeichnung,BezeichnungKurz) ") +
                         QStringLiteral(" Values(") + SQLText(kennung) + QStringLiteral(",'000','','',Date(),Date(),0,0,") +
                         SQLText(bezeichnung) + u',' + SQLText(kurz) + u')';
                db.Ausfuehren(detail, false);
            }
            // DatenNr takes no empty text: an empty one leaves the stored number (a new row's "000").
            detail = QStringLiteral(" Update Sender  Set SenderKennung=") + SQLText(kennung) +
                     (datenNr.isEmpty() ? QString() : QStringLiteral(",     DatenNr=") + SQLText(datenNr)) +
                     QStringLiteral(",     Zeichen=") +
                     SQLText(zeichen) + QStringLiteral(",     Webseite=") + SQLText(webseite) +
                     QStringLiteral(",     GueltigAb=") + SQLDatum(ab) + QStringLiteral(",     GueltigBis=") +
                     SQLDatum(bis) + QStringLiteral(",     Bezeichnung=") + SQLText(bezeichnung) +
                     QStringLiteral(",     BezeichnungKurz=") + SQLText(kurz) +
                     QStringLiteral(" Where SenderKennung=") + SQLText(kennung);
            db.Ausfuehren(detail, false);
        });
}

void SQLBefehleAusfuehren()
{
    DatenbankSchritt(Daten().SQL, Zeilen().SQL,
                     QStringLiteral("Ein Fehler ist beim Ausführen von Datenbankveränderungen aufgetreten."),
                     [](Datenbank& db, const QString& eintrag, QString& detail) {
                         const bool ignorieren = eintrag.contains(QStringLiteral("[KeinFehler]"), Qt::CaseInsensitive);
                         detail = ignorieren ? ModulJokerErsetzen::JokerErsetzen(eintrag, QStringLiteral("[KeinFehler]"), {})
                                             : eintrag;
                         const QString grund = SQLVerweigert(detail);
                         if (!grund.isEmpty())
                             throw Laufzeitfehler(3000, grund, QStringLiteral("SQLBefehleAusfuehren"));
                         db.Ausfuehren(detail, ignorieren);
                     });
}

void MeldungenAnzeigen()
{
    for (qsizetype i = 0; i < Daten().Msgbox.size(); ++i) {
        const QString& m = Daten().Msgbox[i];
        // Server text is shown as it stands, never as markup.
        const QString text = Qt::mightBeRichText(m) ? Qt::convertFromPlainText(m, Qt::WhiteSpaceNormal) : m;
        Plattform::MsgBox(text, Box::Information | Box::OKOnly, QStringLiteral("Update"));
        if (!Erledigen(Zeilen().Msgbox.value(i)))
            return;
        Ereignisse();
    }
}

void HinweisdateienAnzeigen()
{
    for (qsizetype i = 0; i < Daten().Show.size(); ++i) {
        const QString& e = Daten().Show[i];
        const bool weiter = MitFehlerfenster(
            QStringLiteral("Ein Fehler ist beim Anzeigen von Hinweisdateien aufgetreten."), [&](QString& detail) {
                const QString P = ImProgrammordner(e);
                detail = P;
                if (!ErlaubterName(e))
                    throw Laufzeitfehler(52, QStringLiteral("Dateiname oder -nummer falsch"));
                if (!QFileInfo(P).isFile())
                    throw Laufzeitfehler(53, QStringLiteral("Datei nicht gefunden"));
                // Programs run only through "start", with their signature checked.
                if (ModulSignatur::IstProgrammdatei(P))
                    throw Laufzeitfehler(75, QStringLiteral("Pfad/Datei-Zugriffsfehler"));
                const QString klein = e.toLower();
                if (klein.endsWith(QLatin1String(".htm")) || klein.endsWith(QLatin1String(".html"))) {
                    MitVerknuepfungOeffnen(P);
                    return;
                }
                const QString programm = ModulSystem::GetVerknuepftesProgramm(P);
                if (programm.isEmpty())
                    MitVerknuepfungOeffnen(P);
                else
                    Starten({programm, P});
            });
        if (!weiter || !Erledigen(Zeilen().Show.value(i)))
            return;
        Ereignisse();
    }
}

void VorgangAbbrechenDanachPruefen()
{
    if (Daten().VorgangAbbrechenDanach)
        Abbrechen() = true;
}

void SchritteAusfuehren()
{
    for (void (*schritt)() : {DateienAustauschen, DateienRegistrieren, SenderAktualisieren, SQLBefehleAusfuehren,
                              MeldungenAnzeigen, HinweisdateienAnzeigen, VorgangAbbrechenDanachPruefen}) {
        if (Abbrechen())
            return;
        schritt();
    }
}

}
