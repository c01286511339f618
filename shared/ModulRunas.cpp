#include "ModulRunas.h"
#include "platform/core/AtomareDatei.h"
#include "platform/core/Programmordner.h"
#include "platform/registry/Registrierungsspeicher.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/ModulRegistrierung.h"
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <unistd.h>

namespace ModulRunas {

namespace {

// A write below ordner was refused for this account (or the refusal is simulated), as
// opposed to a folder that is something else or a disk that is full.
bool RechteFehlen(const QString& ordner, const QString& ziel)
{
    if (Plattform::SchreibenVerweigert(ziel))
        return true;
    const QFileInfo info(ordner);
    if (info.exists() && !info.isDir())
        return false;
    const QString vorhanden = info.exists() ? ordner : info.absolutePath();
    if (::access(QFile::encodeName(vorhanden).constData(), W_OK | X_OK) == 0)
        return false;
    return errno == EACCES || errno == EPERM || errno == EROFS;
}

}

bool SchreibrechteTesten(QString* grund)
{
    using namespace ModulRegistrierung;
    auto gescheitert = [&](const QString& ordner, const QString& ziel, const QString& text) {
        if (grund)
            *grund = RechteFehlen(ordner, ziel) ? QString() : text;
        return true;
    };
    const QString programmordner = ModulGrundbefehle::BackslashAnhaengen(Plattform::Programmordner());
    try {
        const QString schluessel = QStringLiteral("Software\\Ornavel\\Guidora\\Gemeinsames");
        const QString wert = QStringLiteral("Zugriffok");
        const QString speicher = Plattform::RegSpeicherPfad(Plattform::RegWurzel::LocalMachine);
        const QString speicherordner = QFileInfo(speicher).absolutePath();
        if (!RegSchluesselVorhanden(HKEY_LOCAL_MACHINE, schluessel))
            RegSchluesselAnlegen(HKEY_LOCAL_MACHINE, schluessel, QStringLiteral("Anwendungsdaten"));
        if (!RegWertSchreiben(HKEY_LOCAL_MACHINE, schluessel, wert, Variant(QStringLiteral("123"))))
            return gescheitert(speicherordner, speicher, Plattform::RegLetzterFehler());
        Variant gelesen{QString()};
        RegWertLesen(HKEY_LOCAL_MACHINE, schluessel, wert, gelesen, false);
        const QString lesefehler = Plattform::RegLetzterFehler();
        RegWertLoeschen(HKEY_LOCAL_MACHINE, schluessel, wert);
        if (!gelesen.IstText() || gelesen.RohText() != QLatin1String("123"))
            return gescheitert(speicherordner, speicher, lesefehler);

        const QString pfad = programmordner + QStringLiteral("temp.dat.exe");
        if (Plattform::SchreibenVerweigert(pfad))
            return gescheitert(programmordner, pfad, {});
        QFile datei(pfad);
        errno = 0;
        if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return gescheitert(programmordner, pfad,
                               QStringLiteral("Die Datei „%1“ kann nicht angelegt werden: %2")
                                   .arg(pfad, Plattform::Dateifehlergrund(errno, datei.errorString())));
        errno = 0;
        const bool geschrieben = datei.write("---\r\n") == 5 && datei.flush();
        const int schreibfehler = errno;
        datei.close();
        if (!datei.remove() || !geschrieben)
            return gescheitert(programmordner, pfad,
                               QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden: %2")
                                   .arg(pfad, Plattform::Dateifehlergrund(schreibfehler, datei.errorString())));
        return false;
    } catch (...) {
        return gescheitert(programmordner, programmordner, {});
    }
}

}
