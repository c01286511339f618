#include "tools/lowrights/ModulLowrights.h"

#include "platform/core/Cp1252.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Programmordner.h"
#include "platform/core/Prompter.h"
#include "shared/ModulArchivschluessel.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/ModulRegistrierung.h"
#include "tools/lowrights/FormOberfläche.h"

#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <pwd.h>
#include <unistd.h>

namespace ModulLowrights {

using namespace ModulRegistrierung;

namespace {

const QString kMarke = QStringLiteral("5E2A9");
// Digit i becomes kErsatz[i]; kRauschen are the noise letters. Both sets are disjoint
// from each other and from A to F.
const QString kErsatz = QStringLiteral("GHIJKLMNOP");
const QString kRauschen = QStringLiteral("QRSTUVWXYZ");
const QString kGeheim = QStringLiteral("geheim:");

std::function<bool(Konto&)>& Dialog()
{
    static std::function<bool(Konto&)> f;
    return f;
}
std::function<int(const Konto&, const QString&)>& Starter()
{
    static std::function<int(const Konto&, const QString&)> f;
    return f;
}

[[noreturn]] void NichtDecodierbar()
{
    throw Laufzeitfehler(1, QStringLiteral("Daten können nicht decodiert werden."));
}

QString Hex2(int wert) { return QStringLiteral("%1").arg(wert, 2, 16, QLatin1Char('0')).toUpper(); }

// The key is this machine's and this user's.
QByteArray Zweck()
{
    return QByteArrayLiteral("Quintaro Kontokennwort ") + QByteArray::number(getuid());
}

QString Lesen(const QString& name, const QString& vorgabe)
{
    Variant v{vorgabe};
    RegWertLesen(HKEY_CURRENT_USER, Startschluessel, name, v);
    return v.IstText() ? v.RohText() : v.ToString();
}

int Starten(const Konto& k, const QString& ordner)
{
    const passwd* eigenes = getpwuid(geteuid());
    const QString ich = eigenes ? QString::fromLocal8Bit(eigenes->pw_name) : QString();
    const QByteArray name = k.Benutzername.trimmed().toLocal8Bit();
    if (name.isEmpty() || !getpwnam(name.constData())) {
        Plattform::MsgBox(QStringLiteral("Das Benutzerkonto \"%1\" gibt es auf diesem Rechner nicht.").arg(k.Benutzername),
                          Box::Exclamation | Box::OKOnly, QStringLiteral("Eingeschränktes Benutzerkonto"));
        return 1317;
    }
    QString programm = k.Programm;
    QStringList argumente;
    if (QString::fromLocal8Bit(name) != ich) {
        const QString runuser = QStandardPaths::findExecutable(QStringLiteral("runuser"));
        // Only an administrator may start a program for another account without a terminal;
        // the stored password is never handed to another program.
        if (geteuid() != 0 || runuser.isEmpty()) {
            Plattform::MsgBox(QStringLiteral("Der Start unter dem Benutzerkonto \"%1\" ist nicht möglich: Auf diesem System "
                                             "kann nur ein Administrator Programme unter einem anderen Benutzerkonto "
                                             "starten.")
                                  .arg(k.Benutzername),
                              Box::Exclamation | Box::OKOnly, QStringLiteral("Eingeschränktes Benutzerkonto"));
            return 5;
        }
        argumente = {QStringLiteral("-u"), QString::fromLocal8Bit(name), QStringLiteral("--"), programm};
        programm = runuser;
    }
    if (!QFileInfo(k.Programm).isFile())
        return 2;
    return QProcess::startDetached(programm, argumente, ordner) ? 0 : 1;
}

}

void DialogSetzen(std::function<bool(Konto&)> f) { Dialog() = std::move(f); }
void StarterSetzen(std::function<int(const Konto&, const QString&)> f) { Starter() = std::move(f); }

QString DatenCodieren(const Datenfeld& Daten)
{
    const int lb = Daten.Untergrenze, ub = Daten.Obergrenze();
    bool gueltig = lb >= 0 && lb <= 255 && ub <= 255 && ub >= 0;
    for (const QString& e : Daten.Elemente)
        gueltig = gueltig && e.size() < 256;
    if (!gueltig)
        throw Laufzeitfehler(1, QStringLiteral("Daten können nicht codiert werden."));
    QString klar = kMarke + Hex2(lb) + Hex2(ub);
    for (const QString& e : Daten.Elemente) {
        klar += Hex2(int(e.size()));
        for (const char c : Plattform::ZuCp1252(e))
            klar += Hex2(static_cast<unsigned char>(c));
    }
    QString ergebnis;
    auto* zufall = QRandomGenerator::global();
    for (const QChar c : klar) {
        if (zufall->bounded(2))
            ergebnis += kRauschen[zufall->bounded(int(kRauschen.size()))];
        ergebnis += c.isDigit() ? kErsatz[c.digitValue()] : c;
    }
    return ergebnis.toLower();
}

Datenfeld DatenDecodieren(const QString& Text)
{
    QString klar;
    for (const QChar roh : Text.toUpper()) {
        if (kRauschen.contains(roh))
            continue;
        const qsizetype ziffer = kErsatz.indexOf(roh);
        klar += ziffer >= 0 ? QChar(u'0' + char16_t(ziffer)) : roh;
    }
    if (!klar.startsWith(kMarke))
        NichtDecodierbar();
    qsizetype pos = kMarke.size();
    auto hex = [&]() {
        if (pos + 2 > klar.size())
            NichtDecodierbar();
        bool ok = false;
        const int wert = klar.mid(pos, 2).toInt(&ok, 16);
        if (!ok)
            NichtDecodierbar();
        pos += 2;
        return wert;
    };
    Datenfeld d;
    d.Untergrenze = hex();
    const int ub = hex();
    if (ub < d.Untergrenze)
        NichtDecodierbar();
    for (int i = d.Untergrenze; i <= ub; ++i) {
        const int laenge = hex();
        QByteArray bytes;
        for (int j = 0; j < laenge; ++j)
            bytes += char(hex());
        d.Elemente << Plattform::AusCp1252(bytes);
    }
    return d;
}

QString PasswortSpeicherform(const QString& Passwort)
{
    if (Passwort.isEmpty())
        return {};
    const auto geheim = ModulArchivschluessel::GeheimnisVerschluesseln(Passwort, Zweck());
    if (!geheim)
        throw Laufzeitfehler(1, QStringLiteral("Das Kennwort kann auf diesem Rechner nicht verschlüsselt gespeichert werden "
                                               "(die Rechnerkennung /etc/machine-id fehlt)."));
    return kGeheim + QString::fromLatin1(geheim->toBase64());
}

QString PasswortAusSpeicherform(const QString& Gespeichert)
{
    if (Gespeichert.isEmpty())
        return {};
    if (!Gespeichert.startsWith(kGeheim))
        return DatenDecodieren(Gespeichert).Elemente.value(0);
    const auto klar = ModulArchivschluessel::GeheimnisEntschluesseln(
        QByteArray::fromBase64(Gespeichert.mid(kGeheim.size()).toLatin1()), Zweck());
    if (!klar)
        NichtDecodierbar();
    return *klar;
}

int AlsBenutzerStarten(const Konto& Konto, const QString& Arbeitsordner)
{
    return Starter() ? Starter()(Konto, Arbeitsordner) : Starten(Konto, Arbeitsordner);
}

void Main()
{
    Konto k;
    k.Programm = ModulGrundbefehle::BackslashAnhaengen(Plattform::Programmordner()) + QStringLiteral("launchgate");
    k.Benutzername = Lesen(QStringLiteral("Username"), k.Benutzername);
    const QString gespeichert = Lesen(QStringLiteral("Passwort"), {});
    k.Domaene = Lesen(QStringLiteral("Domäne"), {});
    k.Autologin = Lesen(QStringLiteral("Autologin"), QStringLiteral("0")).trimmed().toInt() != 0;
    k.Passwort = PasswortAusSpeicherform(gespeichert);
    if (!k.Autologin) {
        const bool bestaetigt = Dialog() ? Dialog()(k) : FormOberfläche::Abfragen(k);
        if (!bestaetigt)
            return;
    }
    const QString klasse = QStringLiteral("Anwendungsdaten");
    for (const char* s : {"Software\\Ornavel", "Software\\Ornavel\\Quintaro", "Software\\Ornavel\\Quintaro\\Start"})
        RegSchluesselAnlegen(HKEY_CURRENT_USER, QString::fromLatin1(s), klasse);
    RegWertSchreiben(HKEY_CURRENT_USER, Startschluessel, QStringLiteral("Username"), Variant(k.Benutzername));
    RegWertSchreiben(HKEY_CURRENT_USER, Startschluessel, QStringLiteral("Passwort"), Variant(PasswortSpeicherform(k.Passwort)));
    RegWertSchreiben(HKEY_CURRENT_USER, Startschluessel, QStringLiteral("Domäne"), Variant(k.Domaene));
    RegWertSchreiben(HKEY_CURRENT_USER, Startschluessel, QStringLiteral("Autologin"),
                     Variant(k.Autologin ? QStringLiteral("1") : QStringLiteral("0")));
    const int code = AlsBenutzerStarten(k, ModulGrundbefehle::GetPfad(k.Programm));
    if (code == 0)
        return;
    RegWertSchreiben(HKEY_CURRENT_USER, Startschluessel, QStringLiteral("Autologin"), Variant(QStringLiteral("0")));
    throw Laufzeitfehler(code, QStringLiteral("Fehler beim Starten"));
}

}
