#include "shared/ModulDateiStarten.h"

#include "platform/core/Laufzeitfehler.h"
#include "platform/ipc/Prozesse.h"

#include <QFileInfo>

namespace ModulDateiStarten {

namespace {
// The text before the last "\" or "/"; empty when there is neither.
QString GetStartordner(const QString& pfad)
{
    for (qsizetype i = pfad.size() - 1; i >= 0; --i) {
        if (pfad[i] == QLatin1Char('\\') || pfad[i] == QLatin1Char('/'))
            return pfad.left(i);
    }
    return {};
}
}

int Anzeigebefehl(int fensterstil)
{
    switch (fensterstil) {
    case 0: return 0;
    case 2: return 2;
    case 3: return 3;
    case 4: return 4;
    case 6: return 7;
    default: return 1;
    }
}

QString Fehlertext(int shellErgebnis)
{
    switch (shellErgebnis) {
    case 2: return QStringLiteral("File not found");
    case 3: return QStringLiteral("Path not found");
    case 5: return QStringLiteral("Access denied");
    case 8: return QStringLiteral("Out of memory");
    case 11: return QStringLiteral("Invalid EXE file or error in EXE image");
    case 26: return QStringLiteral("A sharing violation occurred");
    case 27: return QStringLiteral("Incomplete or invalid file association");
    case 28: return QStringLiteral("DDE Time out");
    case 29: return QStringLiteral("DDE transaction failed");
    case 30: return QStringLiteral("DDE busy");
    case 31: return QStringLiteral("No association for file extension");
    case 32: return QStringLiteral("DLL not found");
    default: return QStringLiteral("Unknown error");
    }
}

void DateiStarten(const QString& datei, const QString& parameter, int fensterstil, qint64* begleitet)
{
    QString dateiText = datei;
    QString parameterText = parameter;
    // "<program> /m" with no parameters of its own; a whole text that names a file stays whole.
    const qsizetype schalter = dateiText.indexOf(QStringLiteral(" /"));
    if (schalter >= 0 && parameterText.trimmed().isEmpty() && !QFileInfo::exists(dateiText)) {
        parameterText = dateiText.mid(schalter + 1);
        dateiText = dateiText.left(schalter).trimmed();
    }
    const int ergebnis = Plattform::ShellAusfuehren(dateiText, parameterText, GetStartordner(dateiText),
                                                    Anzeigebefehl(fensterstil), begleitet);
    if (ergebnis <= 32)
        throw Laufzeitfehler(1, Fehlertext(ergebnis) + QStringLiteral("\r\n") + dateiText);
}

}
