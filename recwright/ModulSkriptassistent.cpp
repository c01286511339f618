#include "recwright/ModulSkriptassistent.h"

#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Programmordner.h"
#include "platform/core/Variant.h"
#include "recwright/script/ModulAufzeichnungsskript.h"
#include "recwright/script/ModulStummschaltung.h"
#include "shared/Einstellungsslots.h"
#include "shared/ModulEinstellungsarray.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/ModulProzessliste.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace ModulSkriptassistent {

namespace S = ModulAufzeichnungsskript;

QList<Skripteintrag> SkripteAuflisten()
{
    QDir ordner(Plattform::Programmordner());
    QList<Skripteintrag> liste;
    for (const QFileInfo& f : ordner.entryInfoList(QDir::Files | QDir::Readable)) {
        if (f.suffix().compare(QStringLiteral("qrx"), Qt::CaseInsensitive) != 0)
            continue;
        Skripteintrag e;
        e.Datei = f.fileName();
        try {
            e.Beschreibung = S::SkriptWertLesen(e.Datei, QStringLiteral("Beschreibung"));
        } catch (const Laufzeitfehler&) {
        }
        liste << e;
    }
    std::sort(liste.begin(), liste.end(), [](const Skripteintrag& a, const Skripteintrag& b) {
        return a.Datei.compare(b.Datei, Qt::CaseInsensitive) < 0;
    });
    return liste;
}

Auswahl AuswahlLesen()
{
    Auswahl a;
    try {
        if (!ModulEinstellungsarray::EinstellungsdateiVorhanden())
            return a;
        const Variant feld = ModulEinstellungsarray::GetEinstellungsarray();
        const auto text = [&](int i) { return feld(i).IstEmpty() || feld(i).IstNull() ? QString() : feld(i).ToString(); };
        a.Skript = ModulGrundbefehle::GetDateiname(text(Slot::SkriptDateiname).trimmed());
        a.Anwendungsordner = text(Slot::TVAnwendungPfadProgramm);
        if (!feld(Slot::TVAnwendungPCMute).IstEmpty() && !feld(Slot::TVAnwendungPCMute).IstNull())
            a.Stummschalten = feld(Slot::TVAnwendungPCMute).ToBool();
    } catch (const Laufzeitfehler&) {
        // A damaged file offers the defaults; saving reports the file's state.
    }
    return a;
}

QString AuswahlPruefen(const Auswahl& a)
{
    if (a.Skript.trimmed().isEmpty())
        return QStringLiteral("Bitte wählen Sie ein Aufzeichnungsskript aus.");
    try {
        S::SkriptDateiLesen(S::SkriptPfad(a.Skript));
    } catch (const Laufzeitfehler& e) {
        return e.Beschreibung;
    }
    if (!a.Anwendungsordner.trimmed().isEmpty() && !QFileInfo(a.Anwendungsordner.trimmed()).isDir())
        return QStringLiteral("Der Ordner \"") + a.Anwendungsordner.trimmed() +
               QStringLiteral("\" der TV-Anwendung existiert nicht. Bitte wählen Sie einen vorhandenen Ordner.");
    return {};
}

void AuswahlSpeichern(const Auswahl& a)
{
    // One index at a time: each change re-reads the file under its lock, so what the
    // other programs wrote meanwhile stays.
    ModulEinstellungsarray::SetEinstellung(Slot::SkriptDateiname, Variant(ModulGrundbefehle::GetDateiname(a.Skript.trimmed())));
    ModulEinstellungsarray::SetEinstellung(Slot::TVAnwendungPfadProgramm, Variant(a.Anwendungsordner.trimmed()));
    ModulEinstellungsarray::SetEinstellung(Slot::TVAnwendungPCMute, Variant(a.Stummschalten));
}

QString OrdnerDerLaufendenAnwendung(const QString& programmdatei)
{
    if (programmdatei.trimmed().isEmpty())
        return {};
    const Prozessliste liste = ModulProzessliste::GetProzessliste();
    const QString text = liste.Item(ModulProzessliste::Schluessel(ModulGrundbefehle::GetDateiname(programmdatei.trimmed())));
    const qsizetype trenner = text.lastIndexOf(QLatin1Char('|'));
    if (trenner <= 0)
        return {};
    return QFileInfo(text.left(trenner)).absolutePath();
}

cTestaufnahme::~cTestaufnahme()
{
    if (!m_laeuft)
        return;
    try {
        Beenden();
    } catch (const Laufzeitfehler&) {
    }
}

void cTestaufnahme::Starten(const Auswahl& a, const QString& kanal)
{
    if (m_laeuft)
        return;
    const QString pfad = S::SkriptPfad(a.Skript);
    S::SkriptDateiLesen(pfad);  // a malformed script is reported before anything is started
    S::SkriptDateiname = a.Skript;
    S::TVAnwendungPfadProgramm = a.Anwendungsordner.trimmed();
    S::TVAnwendungUmschalten = true;
    S::AufnahmeKanal = kanal.trimmed();
    S::AufnahmeTitel = QStringLiteral("Testaufnahme");
    if (!S::SkriptEinladen())
        throw Laufzeitfehler(5, QStringLiteral("Das Aufzeichnungsskript \"%1\" kann nicht geladen werden.").arg(a.Skript),
                             QStringLiteral("Testaufnahme"));
    m_stumm = a.Stummschalten;
    if (m_stumm)
        ModulStummschaltung::PCStummSchalten();
    try {
        if (!S::TVAnwendungLaeuft())
            S::AnwendungStartenAusfuehren();
        if (!S::TVAnwendungLaeuft())
            throw Laufzeitfehler(5,
                                 QStringLiteral("Die TV-Anwendung \"%1\" läuft nicht. Prüfen Sie den Ordner der Anwendung "
                                                "und die Befehle zum Starten im Skript.")
                                     .arg(S::GeladenesSkript().TVAnwendungDatei),
                                 QStringLiteral("Testaufnahme"));
        if (!S::AufnahmeKanal.isEmpty())
            S::KanalWechselnAusfuehren();
        S::AufnahmeStartenAusfuehren();
    } catch (...) {
        if (m_stumm)
            ModulStummschaltung::PCStummschaltungZuruecksetzen();
        throw;
    }
    m_laeuft = true;
}

void cTestaufnahme::Beenden()
{
    if (!m_laeuft)
        return;
    m_laeuft = false;
    // The mute goes back even when a list fails.
    struct Zurueck {
        bool stumm;
        ~Zurueck()
        {
            if (stumm)
                ModulStummschaltung::PCStummschaltungZuruecksetzen();
        }
    } zurueck{m_stumm};
    if (S::TVAnwendungLaeuft())
        S::AufnahmeBeendenAusfuehren();
    if (S::TVAnwendungLaeuft())
        S::AnwendungBeendenAusfuehren();
}

}
