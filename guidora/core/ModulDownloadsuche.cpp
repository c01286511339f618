#include "guidora/core/ModulDownloadsuche.h"

#include "shared/ModulJokerErsetzen.h"

namespace ModulDownloadsuche {

QString AlleSuchfelder()
{
    return QStringLiteral("Sendung,Originaltitel,Kategorietext,Kurzbeschreibung,Beschreibung,Regie,Darsteller,Bezeichnung");
}

namespace {
QString Codiert(const QString& felder)
{
    static const char* const kCodes[][2] = {
        {",Titel,", "1"},         {",Sendung,", "1"}, {",Originaltitel,", "2"}, {",Kategorietext,", "3"},
        {",Kurzbeschreibung,", "4"}, {",Beschreibung,", "5"}, {",Regie,", "6"},  {",Darsteller,", "7"},
    };
    QString t = QStringLiteral(",") + felder + QStringLiteral(",");
    for (const auto& c : kCodes)
        t = ModulJokerErsetzen::JokerErsetzen(t, QString::fromUtf8(c[0]), QString::fromUtf8(c[1]));
    return t;
}
}

bool SuchfelderGleich(const QString& Felder1, const QString& Felder2)
{
    return Codiert(Felder1) == Codiert(Felder2);
}

}
