// A second process for the tests: changes the settings file or the registry store many
// times, each change a read-modify-write of its own.
//   schreib_helfer einstellung <program folder> <first index> <count> <prefix>
//   schreib_helfer registry <program folder> <key> <count> <prefix>
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Programmordner.h"
#include "shared/ModulEinstellungsarray.h"
#include "shared/ModulRegistrierung.h"
#include <QString>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 6)
        return 2;
    const QString modus = QString::fromLocal8Bit(argv[1]);
    Plattform::ProgrammordnerSetzen(QString::fromLocal8Bit(argv[2]));
    const QString ziel = QString::fromLocal8Bit(argv[3]);
    const int anzahl = QString::fromLocal8Bit(argv[4]).toInt();
    const QString praefix = QString::fromLocal8Bit(argv[5]);
    try {
        for (int i = 0; i < anzahl; ++i) {
            if (modus == QLatin1String("einstellung"))
                ModulEinstellungsarray::SetEinstellung(ziel.toInt() + i, Variant(praefix + QString::number(i)));
            else if (!ModulRegistrierung::RegWertSchreiben(HKEY_LOCAL_MACHINE, ziel, praefix + QString::number(i),
                                                           Variant(int32_t(i))))
                return 3;
        }
    } catch (const Laufzeitfehler& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
