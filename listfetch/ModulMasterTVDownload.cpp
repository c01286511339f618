#include "listfetch/ModulMasterTVDownload.h"

#include "listfetch/DatenfeldDatei.h"
#include "listfetch/FormZipsVerarbeiten.h"
#include "listfetch/ModulDFUEConnect.h"
#include "listfetch/ModulBrowserkennung.h"
#include "listfetch/ModulFehler.h"
#include "listfetch/ModulInfDateiInternet.h"
#include "listfetch/ModulInternet.h"
#include "listfetch/ModulMain.h"
#include "listfetch/ModulSignatur.h"
#include "listfetch/ModulTVImport.h"
#include "listfetch/ModulZustand.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Datum.h"
#include "platform/core/DeutschesFormat.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Uhr.h"
#include "shared/FormStatus.h"
#include "shared/ModulInfDatei.h"
#include "shared/ModulInfDateiGrundbefehle.h"
#include "shared/ModulStatus.h"

#include <QAbstractEventDispatcher>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

namespace ModulMasterTVDownload {

using ModulZustand::ImProgrammordner;
using ModulZustand::ServiceLog;
using ModulZustand::Zustand;

namespace {

Importfunktion& Import()
{
    static Importfunktion f;
    return f;
}

QString& Passwort()
{
    static QString p;
    return p;
}

QString& OhnePasswortGrund()
{
    static QString g;
    return g;
}

const QString kCrLf = QStringLiteral("\r\n");

bool Abgebrochen() { return ModulStatus::Abbrechen; }

void Status(const QString& text)
{
    ModulStatus::StatusLabelSetzen(text);
    QCoreApplication::processEvents();
}

bool Laden(const QString& adresse, const QString& ziel, int32_t soll = 0, QString* speicherfehler = nullptr)
{
    QString url = adresse;
    return ModulInternet::DateiHerunterladen(url, ziel, Zustand.DownloadVerfahren, soll, QString(), Zustand.Browserkennung,
                                             speicherfehler);
}

QString MitSchraegstrich(QString adresse)
{
    if (!adresse.isEmpty() && !adresse.endsWith(u'/'))
        adresse += u'/';
    return adresse;
}

QStringList TextZeilen(const QString& datei)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return Plattform::AusCp1252(f.readAll()).split(QRegularExpression(QStringLiteral("\r\n|\n")));
}

// A file name from the server: a plain name, nothing that leaves its folder.
bool SichererName(const QString& name)
{
    static const QRegularExpression muster(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.\\-]*$"));
    return muster.match(name).hasMatch() && !name.contains(QStringLiteral(".."));
}

// A server path of the directory list ("tv/<name>.zip"): folders and names of that kind only.
bool SichererPfad(const QString& pfad)
{
    const QStringList teile = pfad.split(u'/');
    for (const QString& t : teile)
        if (!SichererName(t))
            return false;
    return !teile.isEmpty();
}

// A step that fails after the user pressed cancel ends the run as cancelled: the status
// link never goes from "-99" back to "-98".
void Fehlschlag(const QString& text)
{
    if (AbbruchPruefen())
        return;
    Zustand.LaufFehlgeschlagen = true;
    ModulFehler::FehlerAnzeigen(text);
    ModulStatus::StatusCodeSetzen(QStringLiteral("-98"));
}

// Which server was tried, so an installation without a listings source can be set up.
QString ServerHinweis(const QString& basis, const QString& datei)
{
    if (basis.isEmpty())
        return QStringLiteral("\r\nEs ist kein TV-Server eingestellt (tvdatenseiteqrtv in %1).")
            .arg(ImProgrammordner(QStringLiteral("velmora.cfg")));
    return QStringLiteral("\r\nAdresse: ") + basis + datei;
}

// A file that came but could not be stored names the disk, not the server; empty otherwise.
QString SpeicherHinweis(const QString& ziel, const QString& speicherfehler)
{
    return speicherfehler.isEmpty() ? QString() : QStringLiteral("\r\n") + ModulInternet::NichtGespeichert(ziel, speicherfehler);
}

// Why a file of the server did not come: the disk where what came could not be stored, else the server.
QString LadefehlerHinweis(const QString& basis, const QString& datei, const QString& ziel, const QString& speicherfehler)
{
    return speicherfehler.isEmpty() ? ServerHinweis(basis, datei) : SpeicherHinweis(ziel, speicherfehler);
}

std::vector<cSender> SenderlisteLesen(const QString& datei)
{
    DatenfeldDatei liste;
    const QString text = QStringLiteral("Die Datendatei der Senderinformationen ist beschädigt. Der TV-Update kann nicht fortgesetzt werden.");
    liste.Lesen(datei, text, QStringLiteral("MasterTVDownloadQRTV"));
    if (liste.Felder() == 0)
        throw Laufzeitfehler(1, text, QStringLiteral("MasterTVDownloadQRTV"));
    // Fields by number: 1 channel key, 2 data number, 3 name, 5 logo (the server's order).
    auto feld = [&](int f, int r) {
        return f <= liste.Felder() && !liste.Zelle(f, r).IstNull() ? liste.Zelle(f, r).ToString() : QString();
    };
    std::vector<cSender> sender;
    for (int r = 1; r <= liste.Datensaetze(); ++r)
        sender.push_back({feld(1, r), feld(2, r), feld(3, r), feld(5, r)});
    return sender;
}

// Renamed first, so that a file still held open elsewhere is at least out of the way.
void ArchivEntfernen(const QString& archiv)
{
    const QString beiseite = archiv + u'_';
    QFile::remove(beiseite);
    if (QFile::rename(archiv, beiseite))
        QFile::remove(beiseite);
    else
        QFile::remove(archiv);
}

// Unpacks the downloaded picture archives on a thread of its own, so that the run goes on
// meanwhile (the next downloads, the import's last merges and its text index). The run
// waits for it before it reports new data; a cancel leaves the archives not yet begun.
class Bildentpacker {
public:
    ~Bildentpacker() { Abwarten(); }

    void Uebernehmen(const QString& archiv, const QString& name, const QString& ordner)
    {
        {
            const std::lock_guard<std::mutex> sperre(m_mutex);
            m_liste.push_back({archiv, name, ordner, Archivpasswort()});
            m_fertig = false;
        }
        m_signal.notify_all();
        if (!m_arbeiter.joinable())
            m_arbeiter = std::thread([this] { Arbeiten(); });
    }

    // Waits until every archive handed over is unpacked and removed, the status window's
    // cancel button still answering; then logs the archives that could not be unpacked.
    void Abwarten()
    {
        if (!m_arbeiter.joinable())
            return;
        std::unique_lock<std::mutex> sperre(m_mutex);
        m_ende = true;
        m_signal.notify_all();
        while (!m_fertig) {
            m_signal.wait_for(sperre, std::chrono::milliseconds(50));
            if (ModulStatus::Abbrechen)
                m_abbrechen = true;
            sperre.unlock();
            if (QCoreApplication::instance())
                QCoreApplication::processEvents();
            sperre.lock();
        }
        sperre.unlock();
        m_arbeiter.join();
        m_ende = m_abbrechen = false;
        for (const QString& name : std::exchange(m_fehler, {}))
            ServiceLog(QStringLiteral("MasterTVDownload: Bildarchiv nicht entpackt: ") + name);
    }

private:
    struct Auftrag {
        QString archiv, name, ordner, passwort;
    };

    void Arbeiten()
    {
        std::unique_lock<std::mutex> sperre(m_mutex);
        for (;;) {
            m_signal.wait(sperre, [this] { return !m_liste.empty() || m_ende; });
            if (m_liste.empty())
                break;
            const Auftrag a = std::move(m_liste.front());
            m_liste.pop_front();
            const bool abbrechen = m_abbrechen;
            sperre.unlock();
            bool entpackt = abbrechen;
            if (!abbrechen) {
                try {
                    Archiventpacker zips;
                    entpackt = zips.Unzippen(a.archiv, a.ordner, a.passwort);
                } catch (...) {
                    entpackt = false;
                }
            }
            ArchivEntfernen(a.archiv);
            sperre.lock();
            if (!entpackt)
                m_fehler << a.name;
        }
        m_fertig = true;
        m_signal.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_signal;
    std::deque<Auftrag> m_liste;
    QStringList m_fehler;
    bool m_ende = false, m_fertig = false, m_abbrechen = false;
    std::thread m_arbeiter;
};

Bildentpacker& Bilder()
{
    static Bildentpacker entpacker;
    return entpacker;
}

// Fetches and tests the next channels' archives on a thread of its own while the run imports
// the earlier ones, so an import group never waits for the server's answers. It keeps at most
// a few archives ahead of the one in use and never two of one file name at once; the run
// takes the results in the channels' order. Ended early (a cancel, an error), it waits for the
// download under way and removes every archive fetched but not taken.
class Vorauslader {
public:
    struct Auftrag {
        QString adresse, ziel;
        int32_t soll = 0;
    };

    Vorauslader(std::vector<Auftrag> auftraege, int vorsprung)
        : m_auftraege(std::move(auftraege)), m_geladen(m_auftraege.size(), false), m_gruende(m_auftraege.size()),
          m_fehler(m_auftraege.size()),
          m_vorsprung(vorsprung), m_verfahren(Zustand.DownloadVerfahren), m_kennung(Zustand.Browserkennung),
          m_hauptschleife(QCoreApplication::instance()
                              ? QAbstractEventDispatcher::instance(QCoreApplication::instance()->thread())
                              : nullptr)
    {
        if (!m_auftraege.empty())
            m_arbeiter = std::thread([this] { Arbeiten(); });
    }
    ~Vorauslader() { Beenden(); }
    Vorauslader(const Vorauslader&) = delete;
    Vorauslader& operator=(const Vorauslader&) = delete;

    // Waits for archive nummer (the earlier ones are done with), the status window's cancel
    // button still answering; false when cancel was pressed meanwhile. Whether it was loaded
    // as the download says, and when its test found it unusable or what came could not be
    // stored, why; an error of its download is raised here, at its turn.
    bool Abholen(size_t nummer, bool& geladen, QString& unbrauchbar)
    {
        std::unique_lock<std::mutex> sperre(m_mutex);
        m_frei = nummer;
        m_signal.notify_all();
        while (m_geholt <= nummer) {
            if (ModulStatus::Abbrechen)
                return false;
            Warten(sperre);
        }
        if (ModulStatus::Abbrechen)
            return false;
        m_genommen = nummer + 1;
        if (m_fehler[nummer])
            std::rethrow_exception(std::exchange(m_fehler[nummer], nullptr));
        geladen = m_geladen[nummer];
        unbrauchbar = std::move(m_gruende[nummer]);
        return true;
    }

    void Beenden()
    {
        if (!m_arbeiter.joinable())
            return;
        std::unique_lock<std::mutex> sperre(m_mutex);
        m_ende = true;
        m_signal.notify_all();
        while (!m_fertig)
            Warten(sperre);
        sperre.unlock();
        m_arbeiter.join();
        for (size_t i = m_genommen; i < m_geholt; ++i)
            QFile::remove(m_auftraege[i].ziel);
    }

private:
    // The main thread's events go on meanwhile (the cancel button); the download thread
    // wakes it when a result is there.
    void Warten(std::unique_lock<std::mutex>& sperre)
    {
        if (!m_hauptschleife) {
            m_signal.wait_for(sperre, std::chrono::milliseconds(50));
            return;
        }
        sperre.unlock();
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        sperre.lock();
    }

    bool Belegt(size_t nummer) const
    {
        for (size_t i = m_frei; i < nummer; ++i)
            if (m_auftraege[i].ziel == m_auftraege[nummer].ziel)
                return true;
        return false;
    }

    void Arbeiten()
    {
        std::unique_lock<std::mutex> sperre(m_mutex);
        while (m_geholt < m_auftraege.size()) {
            m_signal.wait(sperre, [this] {
                return m_ende || (m_geholt <= m_frei + m_vorsprung && !Belegt(m_geholt));
            });
            if (m_ende)
                break;
            const size_t nummer = m_geholt;
            const Auftrag a = m_auftraege[nummer];
            sperre.unlock();
            bool geladen = false;
            QString grund;
            std::exception_ptr fehler;
            try {
                QString url = a.adresse;
                QString speicherfehler;
                geladen = ModulInternet::DateiHerunterladen(url, a.ziel, m_verfahren, a.soll, QString(), m_kennung,
                                                            &speicherfehler);
                // The test before use, here: an unusable archive gets its reason, a good one none.
                if (geladen)
                    DownloadDateiPruefen(a.ziel, &grund);
                else if (!speicherfehler.isEmpty())
                    grund = ModulInternet::NichtGespeichert(a.ziel, speicherfehler);
            } catch (...) {
                fehler = std::current_exception();
            }
            sperre.lock();
            m_geladen[nummer] = geladen;
            m_gruende[nummer] = std::move(grund);
            m_fehler[nummer] = fehler;
            ++m_geholt;
            Wecken();
            // After an error nothing more is fetched, as the run ends at its turn.
            if (fehler)
                break;
        }
        m_fertig = true;
        Wecken();
    }

    void Wecken()
    {
        m_signal.notify_all();
        if (m_hauptschleife)
            m_hauptschleife->wakeUp();
    }

    const std::vector<Auftrag> m_auftraege;
    std::vector<bool> m_geladen;
    std::vector<QString> m_gruende;
    std::vector<std::exception_ptr> m_fehler;
    const size_t m_vorsprung;
    const QString m_verfahren, m_kennung;
    QAbstractEventDispatcher* const m_hauptschleife;
    std::mutex m_mutex;
    std::condition_variable m_signal;
    size_t m_geholt = 0;    // results there, in order
    size_t m_frei = 0;      // the archives before this one are done with
    size_t m_genommen = 0;  // the results taken
    bool m_ende = false, m_fertig = false;
    std::thread m_arbeiter;
};

// The picture archives go whole into the picture folder; a failed one costs only its pictures.
void BilderHerunterladen(const QString& basis, const std::vector<Archiveintrag>& archive)
{
    if (archive.empty())
        return;
    const QString ordner = Bilderordner();
    QDir().mkpath(ordner);
    int nummer = 0;
    for (const Archiveintrag& a : archive) {
        if (AbbruchPruefen())
            return;
        ++nummer;
        ModulStatus::StatusAktualisieren(nummer, int32_t(archive.size()), QStringLiteral("Bilder werden geladen.."),
                                         QStringLiteral("Download Status"), 0, 100);
        const QString ziel = ImProgrammordner(QStringLiteral("Temp/") + QFileInfo(a.Datei).fileName());
        if (Laden(basis + a.Datei, ziel, a.Groesse) && !DownloadDateiPruefen(ziel)) {
            Bilder().Uebernehmen(ziel, a.Datei, ordner);
        } else {
            ServiceLog(QStringLiteral("MasterTVDownload: Bildarchiv nicht geladen: ") + a.Datei);
            ArchivEntfernen(ziel);
        }
    }
}

void LogosHerunterladen(const QString& basis, const std::vector<cSender>& sender)
{
    const QString ordner = ImProgrammordner(QStringLiteral("gifs"));
    QDir().mkpath(ordner);
    for (const cSender& s : sender) {
        if (Abgebrochen())
            return;
        if (s.Zeichen.isEmpty() || !SichererName(s.Zeichen))
            continue;
        const QString ziel = QDir(ordner).filePath(s.Zeichen);
        if (!QFileInfo::exists(ziel))
            Laden(basis + QStringLiteral("logos/") + s.Zeichen, ziel);
    }
}

}

void ImportSetzen(Importfunktion import) { Import() = std::move(import); }

void BilderAbwarten() { Bilder().Abwarten(); }

QString Archivpasswort() { return Passwort(); }

void ArchivpasswortSetzen(const QString& passwort, const QString& ohneGrund)
{
    Passwort() = passwort;
    OhnePasswortGrund() = passwort.isEmpty() ? ohneGrund : QString();
}

bool AbbruchPruefen()
{
    if (!ModulStatus::Abbrechen)
        return false;
    if (Zustand.AbbrechenBeendetProgramm)
        ModulStatus::ProgrammBeenden();
    return true;
}

bool DownloadDateiPruefen(const QString& Datei, QString* grund)
{
    auto unbrauchbar = [&](const QString& text) {
        if (grund)
            *grund = text;
        return true;
    };
    QFile f(Datei);
    if (!f.open(QIODevice::ReadOnly))
        return unbrauchbar(QStringLiteral("Die geladene Datei kann nicht gelesen werden: ") + f.errorString());
    const QByteArray inhalt = f.readAll();
    f.close();
    if (inhalt.startsWith("PK")) {
        // Without a window, so that the download thread may test what it fetched ahead.
        Archiventpacker zips;
        if (zips.Testen(Datei, Archivpasswort()))
            return false;
        if (Archivpasswort().isEmpty() && !OhnePasswortGrund().isEmpty())
            return unbrauchbar(QStringLiteral("Das Archiv kann ohne Archivkennwort nicht geprüft werden. ") +
                               OhnePasswortGrund());
        return unbrauchbar(QStringLiteral("Das Archiv ist beschädigt, oder das Archivkennwort passt nicht."));
    }
    const QString text = Plattform::AusCp1252(inhalt).toLower();
    for (const char* marke : {"file not found", "error 404", "error: ...", "internal server error", "404 not found", "<!doctype html"})
        if (text.contains(QLatin1String(marke)))
            return unbrauchbar(QStringLiteral("Der Server lieferte eine Fehlerseite statt der Datei."));
    return false;
}

double DatenStarttag(const QString& Datei)
{
    const QString zeile = TextZeilen(Datei).value(0).trimmed();
    static const QRegularExpression acht(QStringLiteral("^(\\d{4})(\\d{2})(\\d{2})$"));
    const auto m = acht.match(zeile);
    if (!m.hasMatch())
        return 0;
    const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    return d.isValid() ? Plattform::AusQDate(d) : 0;
}

std::vector<Archiveintrag> VerzeichnisLesen(const QString& Datei, const QString& Art)
{
    std::vector<Archiveintrag> liste;
    for (const QString& zeile : TextZeilen(Datei)) {
        const QStringList f = zeile.split(u';');
        if (f.size() < 4 || f[0].trimmed().compare(Art, Qt::CaseInsensitive) != 0)
            continue;
        bool ok = false;
        const int32_t groesse = f[2].trimmed().toInt(&ok);
        if (!ok || !SichererPfad(f[1].trimmed()))
            continue;
        liste.push_back({f[0].trimmed(), f[1].trimmed(), groesse, f[3].trimmed()});
    }
    return liste;
}

QString Bilderordner()
{
    QString ordner = Zustand.ProgrammHyperlinksPath.trimmed();
    if (ordner.isEmpty())
        ordner = QStringLiteral("Hyperlinks/");
    if (QDir::isRelativePath(ordner))
        ordner = ImProgrammordner(ordner);
    return QDir::cleanPath(ordner);
}

void EinstellungsUpdateDurchfuehren()
{
    const QString inf = ImProgrammordner(QStringLiteral("update.inf"));
    const QString sig = inf + QStringLiteral(".sig");
    const QString erledigt = inf + QStringLiteral(".erledigt");
    QFile::remove(inf);
    QFile::remove(sig);
    // A record left by a run that ended after it stored its file's date goes, whatever the
    // server offers now.
    ModulInfDateiInternet::AltesErledigtEntfernen(erledigt);
    const QString basis = MitSchraegstrich(ModulInfDatei::Konfiguration.wwwupdateeinstellungen);
    if (basis.isEmpty())
        return;
    Status(QStringLiteral("Einstellungen werden aktualisiert.."));
    const QString adresse = basis + ModulZustand::Versionsnummer + QStringLiteral("/update.inf");
    // A file that came but could not be stored whole (a full disk) is named as such, not
    // taken for one the server sent without a valid signature.
    QString speicherfehler;
    const auto nichtGespeichert = [&](const QString& datei) {
        QFile::remove(inf);
        QFile::remove(sig);
        Zustand.EinstellungsUpdateFehlgeschlagen = true;
        const QString text = QStringLiteral("Die Datei „%1“ des Einstellungsupdates kann nicht gespeichert werden: %2 "
                                            "Die Einstellungsdatei wird nicht ausgeführt.")
                                 .arg(datei, speicherfehler);
        ModulZustand::Log(QStringLiteral("Einstellungsupdate nicht ausgeführt: ") + text);
        ModulFehler::FehlerAnzeigen(text);
    };
    if (!Laden(adresse, inf, 0, &speicherfehler)) {
        if (!speicherfehler.isEmpty())
            nichtGespeichert(inf);
        return;
    }
    // The file is code from the network: without its signature not one line of it runs,
    // and its date is not taken, so that a signed file later still comes.
    if (!Laden(adresse + QStringLiteral(".sig"), sig, 0, &speicherfehler) && !speicherfehler.isEmpty()) {
        nichtGespeichert(sig);
        return;
    }
    const QString verweigert =
        ModulInfDateiInternet::SignaturVerweigert(inf, ModulSignatur::Steuerdatei::Einstellungsupdate);
    if (!verweigert.isEmpty()) {
        QFile::remove(inf);
        QFile::remove(sig);
        Zustand.EinstellungsUpdateFehlgeschlagen = true;
        ModulZustand::Log(QStringLiteral("Einstellungsupdate verweigert: ") + verweigert);
        ModulFehler::FehlerAnzeigen(verweigert);
        return;
    }
    // The date is read from the lines as the commands are, so the two never disagree.
    QStringList zeilen;
    QString grund;
    if (!ModulInfDateiInternet::InfZeilenLesen(inf, zeilen, &grund)) {
        QFile::remove(inf);
        QFile::remove(sig);
        Zustand.EinstellungsUpdateFehlgeschlagen = true;
        const QString text = QStringLiteral("Die Einstellungsdatei update.inf kann nicht gelesen werden: ") + grund +
                             QStringLiteral(" Sie wird nicht ausgeführt.");
        ModulZustand::Log(QStringLiteral("Einstellungsupdate verweigert: ") + text);
        ModulFehler::FehlerAnzeigen(text);
        return;
    }
    double datum = 0;
    for (const QString& roh : zeilen) {
        const QString zeile = ModulInfDateiGrundbefehle::InfKommentarAbschneiden(roh);
        if (ModulInfDateiGrundbefehle::GetInfSchluessel(zeile) != u"datum")
            continue;
        double d = 0;
        if (Plattform::TextZuDatumLokal(ModulInfDateiGrundbefehle::GetInfWert(zeile), d)) {
            datum = d;
            break;
        }
    }
    // Only a file newer than the last one processed runs: an older one replayed is ignored.
    if (datum <= Plattform::DateSerial(2010, 4, 14) || datum <= Zustand.LetztesEinstellungsUpdate)
        return;
    QString ordner = basis + ModulZustand::Versionsnummer + u'/';
    // A run after a failed or stopped one applies only the lines that did not go through.
    ModulInfDateiInternet::ErledigtFuehren(erledigt, datum);
    struct Ende {
        ~Ende() { ModulInfDateiInternet::ErledigtFuehren({}, 0); }
    } ende;
    if (!Abgebrochen())
        ModulInfDateiInternet::InfDateiInternetAuslesen(inf, ordner, true);
    ModulInfDateiInternet::SchritteAusfuehren();
    if (!Abgebrochen()) {
        Zustand.LetztesEinstellungsUpdate = datum;
        Zustand.EinstellungenAktualisiert = true;
        // The date that marks the file as done goes into the settings at once, not at the
        // run's end, and the record goes only after it: a run ended in between applies
        // nothing again. Where it cannot be stored yet, the record stays, and the end of the
        // run tries again and reports it.
        try {
            ModulZustand::EinstellungsUpdateSpeichern();
            ModulInfDateiInternet::ErledigtEntfernen();
        } catch (const Laufzeitfehler& f) {
            ModulZustand::Log(QStringLiteral("Das Datum des Einstellungsupdates ist noch nicht gespeichert: ") +
                              f.Beschreibung);
        }
    } else if (ModulInfDateiInternet::Gescheitert()) {
        // A failed step stopped the settings update only: the listings still come. The file
        // counts as not processed, so it runs again next time.
        ModulStatus::Abbrechen = false;
    }
}

// Whatever goes wrong in the settings update is reported and the data download goes on;
// the file counts as processed only after it went through, so it comes again next time.
void EinstellungsUpdateAusfuehren()
{
    QString grund;
    try {
        EinstellungsUpdateDurchfuehren();
        return;
    } catch (const Laufzeitfehler& f) {
        grund = QStringLiteral("(%1) %2").arg(f.Nummer).arg(f.Beschreibung);
    } catch (const std::exception& f) {
        grund = QString::fromLocal8Bit(f.what());
    }
    Zustand.EinstellungsUpdateFehlgeschlagen = true;
    ServiceLog(QStringLiteral("Einstellungsupdate fehlgeschlagen: ") + grund);
    ModulFehler::FehlerAnzeigen(QStringLiteral("Die Einstellungen konnten nicht aktualisiert werden: ") + grund);
}

void TVDatenHerunterladen(double Starttag, const std::vector<cSender>& Sender)
{
    const QString basis = MitSchraegstrich(ModulInfDatei::Konfiguration.tvdatenseiteqrtv);
    const QString verzeichnis = ImProgrammordner(QStringLiteral("dirinfo.lst"));
    Status(QStringLiteral("Verzeichnis der TV-Daten wird geladen.."));
    QString speicherfehler;
    if (!Laden(basis + QStringLiteral("dirinfo.lst"), verzeichnis, 0, &speicherfehler) || DownloadDateiPruefen(verzeichnis)) {
        Fehlschlag(QStringLiteral("Das Verzeichnis der TV-Daten konnte nicht geladen werden.") +
                   LadefehlerHinweis(basis, QStringLiteral("dirinfo.lst"), verzeichnis, speicherfehler));
        return;
    }
    const std::vector<Archiveintrag> archive = VerzeichnisLesen(verzeichnis);
    QDir().mkpath(ImProgrammordner(QStringLiteral("Temp")));
    struct Kanal {
        int nummer;
        const Archiveintrag* archiv;
        const cSender* sender;
    };
    std::vector<Kanal> kanaele;
    std::vector<Vorauslader::Auftrag> auftraege;
    int nummer = 0;
    for (const Archiveintrag& a : archive) {
        ++nummer;
        const cSender* sender = nullptr;
        for (const cSender& s : Sender)
            if (s.DatenNr == a.DatenNr)
                sender = &s;
        if (!sender)
            continue;
        kanaele.push_back({nummer, &a, sender});
        auftraege.push_back(
            {basis + a.Datei, ImProgrammordner(QStringLiteral("Temp/") + QFileInfo(a.Datei).fileName()), a.Groesse});
    }
    if (!archive.empty() && AbbruchPruefen())
        return;
    {
        // One import group ahead: the next group's archives arrive while this one merges.
        Vorauslader lader(auftraege, 8);
        for (size_t i = 0; i < kanaele.size(); ++i) {
            const Kanal& k = kanaele[i];
            bool geladen = false;
            QString grund;
            if (ModulStatus::Abbrechen) {
                lader.Beenden();
                AbbruchPruefen();
                return;
            }
            ModulStatus::StatusAktualisieren(k.nummer, int32_t(archive.size()),
                                             QStringLiteral("TV-Daten für %1 werden geladen..").arg(k.sender->Bezeichnung),
                                             QStringLiteral("Download Status"), 0, 100);
            if (!lader.Abholen(i, geladen, grund)) {
                lader.Beenden();
                AbbruchPruefen();
                return;
            }
            const QString& ziel = auftraege[i].ziel;
            if (!geladen && grund.isEmpty())
                grund = QStringLiteral("Der Download ist fehlgeschlagen.") + ServerHinweis(basis, k.archiv->Datei);
            if (!grund.isEmpty()) {
                ++Zustand.FehlgeschlageneSender;
                ModulFehler::FehlerAnzeigen(QStringLiteral("Die TV-Daten für %1 konnten nicht geladen werden.\r\n%2")
                                                .arg(k.sender->Bezeichnung, grund));
                QFile::remove(ziel);
                continue;
            }
            if (Import())
                Import()(ziel, Starttag, *k.sender);
            else
                ServiceLog(QStringLiteral("MasterTVDownload: kein Import für ") + ziel);
            ArchivEntfernen(ziel);
        }
    }
    if (Zustand.FilmvorschauDownload)
        BilderHerunterladen(basis, VerzeichnisLesen(verzeichnis, QStringLiteral("BILD")));
}

void MasterTVDownloadQRTV()
{
    // Whatever way the run ends, the pictures handed over are unpacked before it reports.
    struct Bilderwarten {
        ~Bilderwarten() { ModulMasterTVDownload::BilderAbwarten(); }
    } bilderwarten;
    ModulFehler::FehlerLoeschen();
    ModulStatus::StatusfensterAnzeigen(Zustand.TippsBeimDownload ? 2 : 0);
    const QString basis = MitSchraegstrich(ModulInfDatei::Konfiguration.tvdatenseiteqrtv);

    Status(QStringLiteral("Datenindex wird geladen.."));
    const QString index = ImProgrammordner(QStringLiteral("datainfo.txt"));
    QString speicherfehler;
    if (!Laden(basis + QStringLiteral("datainfo.txt"), index, 0, &speicherfehler) || DownloadDateiPruefen(index)) {
        Fehlschlag(QStringLiteral("Der Datenindex des TV-Servers konnte nicht geladen werden.") +
                   LadefehlerHinweis(basis, QStringLiteral("datainfo.txt"), index, speicherfehler));
        return;
    }
    const double starttag = DatenStarttag(index);
    if (starttag == 0) {
        Fehlschlag(QStringLiteral("Der Datenindex des TV-Servers ist unbrauchbar."));
        return;
    }
    if (AbbruchPruefen())
        return;

    if (!ModulInfDatei::Konfiguration.wwwdatumzeitsynchronisation.isEmpty()) {
        QString url = ModulInfDatei::Konfiguration.wwwdatumzeitsynchronisation;
        const double server = ModulInternet::GetServerDatum(url, Zustand.DownloadVerfahren, Zustand.Browserkennung,
                                                            ImProgrammordner(QStringLiteral("download.html")));
        ServiceLog(QStringLiteral("MasterTVDownload: Serverzeit ") + Plattform::AllgemeinesDatum(server));
    }

    EinstellungsUpdateAusfuehren();
    if (AbbruchPruefen())
        return;
    // Where this system has dial-up networking, a scheduled update needs a dial-up line;
    // elsewhere the machine counts as connected.
    if (Zustand.LiveUpdate && ModulDFUEConnect::DFUEVerfuegbar() && ModulDFUEConnect::GetAktiveDFUEVerbindung().isEmpty()) {
        ModulStatus::Abbrechen = true;
        return;
    }

    if (!Zustand.Counterflag) {
        if (!Zustand.KeinInstallCount && !ModulInfDatei::Konfiguration.wwwcounterinstall.isEmpty()) {
            Laden(ModulInfDatei::Konfiguration.wwwcounterinstall, ImProgrammordner(QStringLiteral("counter.tmp")));
            QFile::remove(ImProgrammordner(QStringLiteral("counter.tmp")));
            Zustand.Counterflag = true;
            try {
                ModulZustand::EinstellungenSpeichern();
            } catch (const Laufzeitfehler&) {
            }
        }
        if (Zustand.KeinInstallCount)
            Zustand.Counterflag = true;
    }

    Status(QStringLiteral("Senderliste wird geladen.."));
    const QString lst = ImProgrammordner(QStringLiteral("sender.lst"));
    if (!Laden(basis + QStringLiteral("sender.lst"), lst, 0, &speicherfehler) || DownloadDateiPruefen(lst)) {
        Fehlschlag(QStringLiteral("Die Senderliste des TV-Servers konnte nicht geladen werden.") +
                   SpeicherHinweis(lst, speicherfehler));
        return;
    }
    const std::vector<cSender> sender = SenderlisteLesen(lst);
    LogosHerunterladen(basis, sender);
    if (AbbruchPruefen())
        return;

    if (Import()) {
        TVDatenHerunterladen(starttag, sender);
    } else {
        // The channels to fetch are the user's, from the channel table; sender.lst only
        // brought their logos.
        ModulTVImport::Datenbankimport lauf(Zustand.DBDatei, ImportEinstellungen::AusZustand(Archivpasswort()));
        Import() = [&lauf](const QString& archiv, double tag, const cSender& s) { lauf.Importieren(archiv, tag, s); };
        struct Zuruecksetzen {
            ~Zuruecksetzen() { Import() = {}; }
        } zuruecksetzen;
        TVDatenHerunterladen(starttag, lauf.Sender());
        lauf.Abschliessen();
        Zustand.FehlgeschlageneSender += lauf.Fehlgeschlagen();
        ServiceLog(QStringLiteral("MasterTVDownload: %1 Sender übernommen, %2 fehlgeschlagen")
                       .arg(lauf.Importiert())
                       .arg(lauf.Fehlgeschlagen()));
    }
    BilderAbwarten();
    if (Abgebrochen())
        return;
    Zustand.LetztesFreshKick = Plattform::Jetzt();
    ModulMain::SteuertextAnGuidoraSenden(QStringLiteral("FreshKickNeueDaten"));
    ModulMain::SteuertextAnGuidoraSenden(QString::fromUtf8("DownloadSucheAusführen"));
}

void MasterTVDownload(bool& Zeigen)
{
    ServiceLog(QStringLiteral("MasterTVDownload: Start"));
    ModulSignatur::UmgebungsschluesselNotizLeeren();
    if (ModulOfflineModus::IstOfflineModus())
        ModulOfflineModus::SetOfflineModus(false);
    QCheckBox* trennen = FormStatus::Instanz().CheckOfflinegehen;
    trennen->setTristate(true);
    trennen->setCheckState(Qt::Unchecked);
    if (Zustand.EinwahlArt == 2) {
        ServiceLog(QStringLiteral("MasterTVDownload: Verbindung wird gewählt"));
        ModulDFUEConnectPlus::DFUEVerbindungWaehlen(Zustand.EinwahlDFUEVerbindung);
        // the line dialled here is hung up by its name afterwards
        trennen->setCheckState(Qt::PartiallyChecked);
    } else {
        const QString aktiv = ModulDFUEConnect::GetAktiveDFUEVerbindung();
        ServiceLog(QStringLiteral("MasterTVDownload: aktive Verbindung '") + aktiv + u'\'');
        trennen->setEnabled(!aktiv.isEmpty());
    }

    try {
        MasterTVDownloadQRTV();
    } catch (const Laufzeitfehler& f) {
        ServiceLog(QStringLiteral("MasterTVDownload: Fehler ") + QString::number(f.Nummer) + u' ' + f.Beschreibung);
        Zustand.LaufFehlgeschlagen = true;
        ModulFehler::FehlerAnzeigen(f.Beschreibung);
        ModulStatus::StatusCodeSetzen(QStringLiteral("-98"));
    }
    ModulStatus::StatusAktualisieren(-1, 0, QString(), QString(), 0, 0);

    bool aufgelegt = false;
    if (trennen->checkState() == Qt::Checked) {
        ModulDFUEConnect::DFUEVerbindungTrennen();
        aufgelegt = true;
    } else if (trennen->checkState() == Qt::PartiallyChecked) {
        ModulDFUEConnectPlus::DFUEVerbindungAuflegen(Zustand.EinwahlDFUEVerbindung);
        aufgelegt = true;
    }
    QString schluss;
    if (ModulStatus::Abbrechen)
        schluss = QStringLiteral("Download abgebrochen.");
    else if (Zustand.LaufFehlgeschlagen)
        schluss = QStringLiteral("Download fehlgeschlagen.");
    else if (!aufgelegt && !ModulDFUEConnect::GetAktiveDFUEVerbindung().isEmpty())
        schluss = QStringLiteral("Sie können jetzt offline gehen.");
    else
        schluss = QStringLiteral("Download beendet.");
    // A run with failures does not end on a bare success line.
    if (Zustand.FehlgeschlageneSender == 1)
        schluss += kCrLf + QStringLiteral("1 Sender wurde nicht aktualisiert.");
    else if (Zustand.FehlgeschlageneSender > 1)
        schluss += kCrLf + QStringLiteral("%1 Sender wurden nicht aktualisiert.").arg(Zustand.FehlgeschlageneSender);
    if (Zustand.EinstellungsUpdateFehlgeschlagen)
        schluss += kCrLf + QStringLiteral("Die Einstellungen wurden nicht aktualisiert.");
    // A key from the environment (the demo's is public) let files through: said, not hidden.
    const QString umgebung = ModulSignatur::UmgebungsschluesselHinweis();
    if (!umgebung.isEmpty()) {
        ModulZustand::Log(umgebung);
        schluss += kCrLf + umgebung;
    }
    ModulFehler::FehlerAnhaengen(kCrLf + schluss);
    ServiceLog(QStringLiteral("MasterTVDownload: ") + schluss);

    if (Zustand.EinstellungenAktualisiert && !ModulStatus::Abbrechen && Zeigen)
        ModulMain::SteuertextAnGuidoraSenden(QStringLiteral("EinstellungenReinit"));
}

}
