#include "selfrenew/ModulSelfrenew.h"

#include "listfetch/ModulInfDateiInternet.h"
#include "listfetch/ModulInternet.h"
#include "listfetch/ModulSignatur.h"
#include "listfetch/ModulZustand.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Programmordner.h"
#include "platform/core/Prompter.h"
#include "platform/ipc/Prozesse.h"
#include "selfrenew/FormIUpdate.h"
#include "shared/GemeinsamesModul.h"
#include "shared/ModulEinstellungsarray.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/ModulInfDateiGrundbefehle.h"
#include "shared/ModulStatus.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace ModulSelfrenew {

Programmzustand Zustand;

namespace {

const QString kKopie = QStringLiteral("selfrenew_");
const QString kPraefix = QStringLiteral("update_");
const QString CrLf = QStringLiteral("\r\n");

std::function<bool(const QString&, const QStringList&)>& Starter()
{
    static std::function<bool(const QString&, const QStringList&)> f;
    return f;
}

std::function<QStringList(const QString&)>& Laufende()
{
    static std::function<QStringList(const QString&)> f;
    return f;
}

// The update failed (not stopped by the user or by its own file): the program ends with 1.
bool Fehlschlag = false;

QString Im(const QString& name) { return Zustand.Programmordner + name; }

bool Starten(const QString& programm, const QStringList& argumente)
{
    if (Starter())
        return Starter()(programm, argumente);
    return QProcess::startDetached(programm, argumente, QFileInfo(programm).absolutePath());
}

QStringList LaufendeProgramme(const QString& ordner)
{
    if (Laufende())
        return Laufende()(ordner);
    QStringList pfade;
    for (const Plattform::ProzessInfo& p : Plattform::LaufendeProzesse())
        pfade << QFileInfo(p.pfad).canonicalFilePath();
    return pfade;
}

// A program runs from this file (the file must exist to be in use).
bool InBenutzung(const QString& pfad, const QStringList& laufend)
{
    const QString echt = QFileInfo(pfad).canonicalFilePath();
    return !echt.isEmpty() && laufend.contains(echt);
}

// The starting process: a fresh copy of the program file, started with the same arguments.
void KopieStarten(const QStringList& argumente)
{
    const QString kopie = Im(kKopie);
    QFile::remove(Im(QStringLiteral("update001")));
    try {
        // A copy that still runs an update is never replaced under it.
        if (InBenutzung(kopie, LaufendeProgramme(Zustand.Programmordner)))
            throw Laufzeitfehler(Fehlernummer::ZugriffVerweigert);
        if (QFileInfo::exists(kopie) && !QFile::remove(kopie))
            throw Laufzeitfehler(Fehlernummer::ZugriffVerweigert);
        if (!QFile::copy(Im(QStringLiteral("selfrenew")), kopie))
            throw Laufzeitfehler(75);
        QFile::setPermissions(kopie, QFile::permissions(kopie) | QFileDevice::ExeOwner | QFileDevice::ReadOwner);
    } catch (const Laufzeitfehler& e) {
        Plattform::MsgBox(QStringLiteral("(") + QString::number(e.Nummer) + QStringLiteral(") ") + e.Beschreibung + CrLf +
                              QStringLiteral("Die nachfolgende Datei kann nicht erstellt werden. Bitte prüfen Sie, ob "
                                             "nicht bereits eine Datei existiert und diese geladen, oder mit einem "
                                             "Schreibschutz versehen ist. Starten Sie dann den Programmupdate-Vorgang "
                                             "noch einmal.") +
                              CrLf + CrLf + kopie,
                          Box::Critical | Box::OKOnly, QStringLiteral("Kopie kann nicht erstellt werden."));
        return;
    }
    Starten(kopie, argumente);
    QCoreApplication::processEvents();
}

// Asks for a setting; false when the answer is empty (the program then ends).
bool Fragen(QString& wert, const QString& titel, const QString& frage)
{
    wert = Plattform::InputBox(frage, titel, wert);
    return !wert.isEmpty();
}

// The last "wwwupdateprogramm" line of the configuration file.
QString Basisadresse(const QString& datei)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        throw Laufzeitfehler(Fehlernummer::DateiNichtGefunden, {}, QStringLiteral("EinstellungenLaden"));
    using namespace ModulInfDateiGrundbefehle;
    QString basis;
    for (const QString& roh : Plattform::AusCp1252(f.readAll()).split(QLatin1Char('\n'))) {
        QString zeile = roh;
        if (zeile.endsWith(u'\r'))
            zeile.chop(1);
        zeile = InfKommentarAbschneiden(zeile);
        if (GetInfSchluessel(zeile) == u"wwwupdateprogramm")
            basis = GetInfWert(zeile);
    }
    return basis;
}

// What the run fetched, dropped as the exchange step does when it is cancelled.
void AbgeholtesEntfernen()
{
    const QDir ordner(Zustand.Programmordner);
    for (const QString& n : ordner.entryList({kPraefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System))
        QFile::remove(ordner.filePath(n));
}

// The installed files the fetched ones replace.
QStringList Ziele()
{
    const QDir ordner(Zustand.Programmordner);
    QStringList ziele;
    for (const QString& n : ordner.entryList({kPraefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden)) {
        if (n.endsWith(QLatin1String(".sig"), Qt::CaseInsensitive) || n.endsWith(QLatin1String(".ziel"), Qt::CaseInsensitive))
            continue;
        QString ziel = n.mid(kPraefix.size());
        if (ziel.endsWith(QLatin1String(".gz"), Qt::CaseInsensitive))
            ziel.chop(3);
        ziele << (ModulInfDateiInternet::IstGrafikdatei(ziel) ? QStringLiteral("gifs/") + ziel : ziel);
    }
    return ziele;
}

// Program files are replaced only while nothing runs from them; the user may end the
// program and try again, or stop the update.
bool ZieleFrei()
{
    for (;;) {
        const QStringList laufend = LaufendeProgramme(Zustand.Programmordner);
        QString belegt;
        for (const QString& z : Ziele())
            if (InBenutzung(Im(z), laufend)) {
                belegt = Im(z);
                break;
            }
        if (belegt.isEmpty())
            return true;
        if (Plattform::MsgBox(QStringLiteral("Die Datei ") + CrLf + CrLf + belegt + CrLf + CrLf +
                                  QStringLiteral("ist gerade in Benutzung und kann nicht ausgetauscht werden.") + CrLf +
                                  QStringLiteral("Beenden Sie das Programm. Möchten den Austausch noch einmal versuchen ?"),
                              Box::Critical | Box::YesNo, QStringLiteral("Komponente aktualisieren")) != Box::Yes) {
            AbgeholtesEntfernen();
            return false;
        }
    }
}

}

void StarterSetzen(std::function<bool(const QString&, const QStringList&)> f) { Starter() = std::move(f); }
void LaufendeProgrammeSetzen(std::function<QStringList(const QString&)> f) { Laufende() = std::move(f); }

bool EinstellungenLaden()
{
    Programmzustand& z = Zustand;
    z.Downloadverfahren.clear();
    z.Version.clear();
    z.Konfigurationsdatei.clear();
    z.Basisadresse.clear();
    const Variant feld = ModulEinstellungsarray::GetEinstellungsarray();
    z.DBDatei = feld(1).ToString();
    z.Downloadverfahren = feld(3).ToString();
    z.Version = feld(4).ToString();
    z.Konfigurationsdatei = QStringLiteral("velmora.cfg");
    if (z.Downloadverfahren == u"mswinsck" || z.Downloadverfahren == u"msinet")
        z.Downloadverfahren = QStringLiteral("direkt");
    const bool service = z.Kommandozeile.contains(QLatin1String("/service"), Qt::CaseInsensitive);
    if ((service || z.Downloadverfahren.isEmpty()) &&
        !Fragen(z.Downloadverfahren, QStringLiteral("Downloadverfahren"),
                QStringLiteral("Welches Downloadverfahren möchten Sie für den Download verwenden ?")))
        return false;
    if ((service || z.Version.isEmpty()) &&
        !Fragen(z.Version, QStringLiteral("aktuelle Version des Guidoras"),
                QStringLiteral("Welche Versionsnummer besitzt der Guidora ?")))
        return false;
    if (service && !Fragen(z.Konfigurationsdatei, QStringLiteral("Konfigurationsdatei"),
                           QStringLiteral("Wie heißt die Steuerdatei für die Konfiguration des Guidoras ?")))
        return false;
    const QString datei = QFileInfo(z.Konfigurationsdatei).isAbsolute() ? z.Konfigurationsdatei : Im(z.Konfigurationsdatei);
    z.Basisadresse = ModulGrundbefehle::SlashAnhaengen(Basisadresse(datei));
    return true;
}

void UpdateDurchfuehren(FormIUpdate& form)
{
    namespace Inf = ModulInfDateiInternet;
    bool& Abbruch = ModulStatus::Abbrechen;
    Fehlschlag = false;
    // The processor works in the listings update's state.
    ModulZustand::Zustand.ProgrammOrdner = Zustand.Programmordner;
    ModulZustand::Zustand.DownloadVerfahren = Zustand.Downloadverfahren;
    ModulZustand::Zustand.DBDatei = Zustand.DBDatei;

    ModulSignatur::UmgebungsschluesselNotizLeeren();
    // A key from the environment (the demo's is public) that let files through is said in the log.
    const auto umgebungMelden = [&] {
        const QString hinweis = ModulSignatur::UmgebungsschluesselHinweis();
        if (!hinweis.isEmpty())
            form.Protokoll(hinweis);
    };
    form.Protokoll(QStringLiteral("Aktuelle Version: ") + Zustand.Version);
    form.Protokoll(QStringLiteral("Verbinde zur Homepage ..."));
    const QString inf = Im(QStringLiteral("update.inf"));
    const QString sig = inf + QStringLiteral(".sig");
    QFile::remove(inf);
    QFile::remove(sig);
    QString adresse = Zustand.Basisadresse + Zustand.Version + QStringLiteral("/update.inf");
    // A file that came but could not be stored whole (a full disk) is named as such, not
    // taken for one the server sent without a valid signature.
    QString speicherfehler;
    const auto nichtGespeichert = [&](const QString& datei) {
        QFile::remove(inf);
        QFile::remove(sig);
        const QString text = QStringLiteral("Die Datei „%1“ des Updates kann nicht gespeichert werden: %2").arg(datei, speicherfehler);
        form.Protokoll(text);
        form.Protokoll(QStringLiteral("Update abgebrochen !"));
        form.Protokoll(QString());
        Plattform::MsgBox(text, Box::Critical | Box::OKOnly, QStringLiteral("Internet-Update"));
        Fehlschlag = true;
        form.LaufBeendet();
    };
    ModulInternet::DateiHerunterladen(adresse, inf, Zustand.Downloadverfahren, 0, QString(), QString(), &speicherfehler);
    if (!speicherfehler.isEmpty()) {
        nichtGespeichert(inf);
        return;
    }
    bool gueltig = false;
    {
        QFile f(inf);
        gueltig = f.open(QIODevice::ReadOnly);
    }
    if (gueltig && ModulInternet::SeiteVollstaendig(inf))
        gueltig = false;
    if (!gueltig) {
        form.Protokoll(QStringLiteral("Steuerdatei kann nicht geladen werden..."));
        Fehlschlag = true;
        form.LaufBeendet();
        return;
    }
    // The command file is code from the network: without its signature none of it runs.
    QString sigAdresse = adresse + QStringLiteral(".sig");
    ModulInternet::DateiHerunterladen(sigAdresse, sig, Zustand.Downloadverfahren, 0, QString(), QString(), &speicherfehler);
    if (!speicherfehler.isEmpty()) {
        nichtGespeichert(sig);
        return;
    }
    const QString verweigert = Inf::SignaturVerweigert(inf, ModulSignatur::Steuerdatei::Programmupdate);
    if (!verweigert.isEmpty()) {
        QFile::remove(inf);
        QFile::remove(sig);
        form.Protokoll(verweigert);
        form.Protokoll(QStringLiteral("Update abgebrochen !"));
        form.Protokoll(QString());
        Plattform::MsgBox(verweigert, Box::Critical | Box::OKOnly, QStringLiteral("Internet-Update"));
        Fehlschlag = true;
        form.LaufBeendet();
        return;
    }
    form.Protokoll(QStringLiteral("Steuerdatei wird gelesen ..."));
    ModulStatus::StatusfensterAnzeigen(1);
    form.Protokoll(QStringLiteral("Download wird gestartet ..."));
    QString basis = Zustand.Basisadresse + Zustand.Version + u'/';
    Inf::InfDateiInternetAuslesen(inf, basis, true);
    ModulStatus::StatusAktualisieren(-1, 0, {}, {}, 0, 0);
    // Files fetched before a cancel stay; the next run's exchange installs them, program
    // files only with a valid signature, as its own.
    if (Abbruch) {
        umgebungMelden();
        Fehlschlag = Inf::Gescheitert();
        form.LaufBeendet();
        return;
    }
    const struct {
        const char* zeile;
        void (*schritt)();
    } schritte[] = {
        {"Dateien werden ausgetauscht ...", Inf::DateienAustauschen},
        {"Systemdateien werden registriert ...", Inf::DateienRegistrieren},
        {"Sender werden aktualisiert ...", Inf::SenderAktualisieren},
        {"Datenbank wird aktualisiert ...", Inf::SQLBefehleAusfuehren},
        {"Hinweise werden angezeigt ...", Inf::MeldungenAnzeigen},
        {"Hinweise werden angezeigt ...", Inf::HinweisdateienAnzeigen},
    };
    for (const auto& s : schritte) {
        if (Abbruch)
            continue;
        form.Protokoll(QString::fromUtf8(s.zeile));
        if (s.schritt == Inf::DateienAustauschen && !ZieleFrei()) {
            Abbruch = true;
            continue;
        }
        s.schritt();
        if (s.schritt != Inf::DateienAustauschen)
            continue;
        for (const QString& name : Inf::Verworfen())
            form.Protokoll(Inf::VerworfenOhneDatensatz().contains(name)
                               ? name + QStringLiteral(" verworfen: ihr Datensatz %1.ziel fehlt, der festhält, welche "
                                                       "Datei sie ersetzen sollte.")
                                            .arg(name)
                               : name + QStringLiteral(" verworfen: die Datei, die sie ersetzen sollte, hat sich seit "
                                                       "dem Download geändert."));
        // A program refused for the age of its update.inf.
        for (const QString& zeile : Inf::Veraltet())
            form.Protokoll(zeile);
    }
    Inf::VorgangAbbrechenDanachPruefen();
    umgebungMelden();
    Fehlschlag = Inf::Gescheitert();
    if (Abbruch) {
        form.Protokoll(QStringLiteral("Update abgebrochen !"));
        form.Protokoll(QString());
    } else {
        form.Protokoll(QStringLiteral("Update abgeschlossen."));
        form.Protokoll(QStringLiteral("Sie können jetzt offline gehen."));
    }
    form.LaufBeendet();
}

int Rueckgabewert() { return Fehlschlag ? 1 : 0; }

bool Main(const QStringList& Argumente)
{
    Zustand = Programmzustand();
    Fehlschlag = false;
    Zustand.Programmordner = ModulGrundbefehle::BackslashAnhaengen(Plattform::Programmordner());
    QDir::setCurrent(Zustand.Programmordner);
    Zustand.Kommandozeile = Argumente.join(u' ');
    // No trace of its own; a cancel never ends the program inside a step.
    GemeinsamesModul::LogZeilenAbschalten(true);
    ModulStatus::AbbrechenBeendetProgramm = false;
    ModulStatus::Abbrechen = false;

    if (Plattform::ProgrammDateiname().trimmed().toLower() == u"selfrenew") {
        KopieStarten(Argumente);
        return false;
    }
    try {
        if (!EinstellungenLaden())
            return false;
    } catch (const Laufzeitfehler& e) {
        Plattform::MsgBox(e.Beschreibung, Box::Critical | Box::OKOnly, QStringLiteral("Internet-Update"));
        Fehlschlag = true;
        return false;
    }
    auto* form = new FormIUpdate;
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
    QCoreApplication::processEvents();
    try {
        UpdateDurchfuehren(*form);
    } catch (const Laufzeitfehler& e) {
        // An error no step handles stops the update.
        ModulStatus::Abbrechen = true;
        Fehlschlag = true;
        ModulStatus::StatusAktualisieren(-1, 0, {}, {}, 0, 0);
        Plattform::MsgBox(QStringLiteral("(") + QString::number(e.Nummer) + QStringLiteral(") ") + e.Beschreibung,
                          Box::Critical | Box::OKOnly, QStringLiteral("Internet-Update"));
        form->Protokoll(QStringLiteral("Update abgebrochen !"));
        form->Protokoll(QString());
        form->LaufBeendet();
    }
    return true;
}

}
