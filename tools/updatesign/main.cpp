// Keys and signatures for the files an update installs.
//   updatesign keygen <private key file> <public key file>
//   updatesign sign <private key file> <file> [<installed name>]   writes <file>.sig
//   updatesign verify <public key file> <file> [<installed name>]  checks <file>.sig
//   updatesign sign-inf <private key file> <update.inf> einstellungen|programm
//   updatesign verify-inf <public key file> <update.inf> einstellungen|programm
//   updatesign pin <file>                                           prints its update.inf pin line
// The installed name defaults to the file's name; sign a packed "x.gz" as the unpacked x.
// An update.inf is signed for its use, the settings update or the program update, so that
// it cannot be served for the other one. The pin line goes before the file's "download"
// line in update.inf; it names the file as served (a packed "x.gz" as packed).
#include "listfetch/ModulSignatur.h"
#include "platform/core/AtomareDatei.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>

namespace {

int Fehler(const char* text)
{
    std::fprintf(stderr, "updatesign: %s\n", text);
    return 1;
}

int Aufruf()
{
    std::fputs("Aufruf:\n"
               "  updatesign keygen <privater Schlüssel> <öffentlicher Schlüssel>\n"
               "  updatesign sign <privater Schlüssel> <Datei> [<installierter Name>]\n"
               "  updatesign verify <öffentlicher Schlüssel> <Datei> [<installierter Name>]\n"
               "  updatesign sign-inf <privater Schlüssel> <update.inf> einstellungen|programm\n"
               "  updatesign verify-inf <öffentlicher Schlüssel> <update.inf> einstellungen|programm\n"
               "  updatesign pin <Datei>\n",
               stderr);
    return 2;
}

}

int main(int argc, char** argv)
{
    Plattform::SchreibgrenzeAlsFehler();
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments().mid(1);
    if (a.size() == 3 && a[0] == u"keygen") {
        QByteArray privat, oeffentlich;
        if (!ModulSignatur::SchluesselpaarErzeugen(privat, oeffentlich))
            return Fehler("Das Schlüsselpaar konnte nicht erzeugt werden.");
        if (!ModulSignatur::Base64Schreiben(a[1], privat, true) || !ModulSignatur::Base64Schreiben(a[2], oeffentlich))
            return Fehler("Die Schlüsseldateien können nicht geschrieben werden.");
        return 0;
    }
    if (a.size() == 2 && a[0] == u"pin") {
        QFile f(a[1]);
        const QByteArray inhalt = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        if (!f.isOpen() || f.error() != QFileDevice::NoError) {
            std::fprintf(stderr, "updatesign: Die Datei %s kann nicht gelesen werden: %s\n", qPrintable(a[1]),
                         qPrintable(f.errorString()));
            return 1;
        }
        std::puts(qPrintable(ModulSignatur::PinZeile(inhalt)));
        return 0;
    }
    const bool inf = a.size() == 4 && (a[0] == u"sign-inf" || a[0] == u"verify-inf");
    if (inf && a[3] != u"einstellungen" && a[3] != u"programm")
        return Aufruf();
    if (inf || ((a.size() == 3 || a.size() == 4) && (a[0] == u"sign" || a[0] == u"verify"))) {
        const QString name = inf ? ModulSignatur::SignaturName(a[3] == u"einstellungen"
                                                                   ? ModulSignatur::Steuerdatei::Einstellungsupdate
                                                                   : ModulSignatur::Steuerdatei::Programmupdate)
                                 : a.size() == 4 ? a[3] : QFileInfo(a[2]).fileName();
        const QByteArray schluessel = ModulSignatur::Base64Lesen(a[1]);
        if (schluessel.size() != 32)
            return Fehler("Die Schlüsseldatei enthält keinen gültigen Schlüssel (eine Zeile Base64, 32 Byte).");
        if (a[0].startsWith(u"verify")) {
            ModulSignatur::VertrauteSchluesselSetzen(QList<QByteArray>{schluessel});
            const bool gut = ModulSignatur::DateiPruefen(a[2], a[2] + QStringLiteral(".sig"), name);
            std::puts(gut ? "gültig" : "UNGÜLTIG");
            return gut ? 0 : 1;
        }
        QFile f(a[2]);
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "updatesign: Die Datei %s kann nicht gelesen werden: %s\n", qPrintable(a[2]),
                         qPrintable(f.errorString()));
            return 1;
        }
        const QByteArray signatur = ModulSignatur::Signieren(schluessel, ModulSignatur::Nachricht(name, f.readAll()));
        if (signatur.isEmpty() || !ModulSignatur::Base64Schreiben(a[2] + QStringLiteral(".sig"), signatur))
            return Fehler("Die Signatur konnte nicht erzeugt oder geschrieben werden.");
        return 0;
    }
    return Aufruf();
}
