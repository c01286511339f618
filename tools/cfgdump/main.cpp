// cfgdump: shows a settings file and registry stores in readable form.
//   cfgdump                     guidora.cfg and both registry stores of the program folder
//   cfgdump <file>…             each file (".reg": a registry store, else a settings file)
//   cfgdump -o <folder> …       another program folder
#include "CfgDump.h"
#include "platform/core/AtomareDatei.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Programmordner.h"
#include "platform/registry/Registrierungsspeicher.h"
#include "shared/ModulEinstellungsarray.h"
#include <QFile>
#include <QStringList>
#include <cstdio>

namespace {

void Drucken(FILE* f, const QString& text) { std::fputs(text.toUtf8().constData(), f); }

bool Ausgeben(const QString& datei)
{
    if (datei.endsWith(QLatin1String(".reg"), Qt::CaseInsensitive)) {
        QString text;
        const bool ok = CfgDump::Registrierungsspeicher(datei, text);
        Drucken(ok ? stdout : stderr, text + QLatin1Char('\n'));
        return ok;
    }
    try {
        Drucken(stdout, CfgDump::Einstellungsdatei(datei) + QLatin1Char('\n'));
        return true;
    } catch (const Laufzeitfehler& e) {
        Drucken(stderr, QStringLiteral("%1: (%2) %3\n").arg(datei).arg(e.Nummer).arg(e.Beschreibung));
        return false;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    Plattform::SchreibgrenzeAlsFehler();
    QStringList dateien;
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if ((a == QLatin1String("-o") || a == QLatin1String("--programmordner")) && i + 1 < argc)
            Plattform::ProgrammordnerSetzen(QString::fromLocal8Bit(argv[++i]));
        else if (a == QLatin1String("-h") || a == QLatin1String("--help")) {
            Drucken(stdout, QStringLiteral("Aufruf: cfgdump [-o Programmordner] [guidora.cfg | Speicher.reg …]\n"));
            return 0;
        } else
            dateien << a;
    }
    if (dateien.isEmpty()) {
        dateien << ModulEinstellungsarray::EinstellungsdateiPfad();
        for (HKEY w : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER})
            if (QFile::exists(Plattform::RegSpeicherPfad(w)))
                dateien << Plattform::RegSpeicherPfad(w);
    }
    bool ok = true;
    for (const QString& d : dateien)
        ok = Ausgeben(d) && ok;
    return ok ? 0 : 1;
}
