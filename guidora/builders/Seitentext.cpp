#include "guidora/builders/Seitentext.h"

#include "guidora/pages/ModulHTML.h"
#include "guidora/pages/ModulHTMLFragmente.h"
#include "guidora/pages/ModulSuchausdruck.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Programmordner.h"

#include <QDir>
#include <QImage>

namespace Seitentext {

QString HTMLText(const QString& text) { return ModulHTML::HTMLText(text); }

QString HTMLTextMitFormat(const QString& text) { return ModulHTML::HTMLTextMitFormat(text); }

QString LeerzeichenZuNbsp(const QString& text)
{
    QString aus;
    for (int i = 0; i < text.size() && i < 6; ++i)
        aus += text[i] == QLatin1Char(' ') ? QStringLiteral("&nbsp;") : QString(text[i]);
    aus += text.mid(6);
    if (aus.size() >= 2 && aus[aus.size() - 2] == QLatin1Char(' '))
        aus = aus.left(aus.size() - 2) + QStringLiteral("&nbsp;") + aus.right(1);
    return aus;
}

QString SendungKurztextHTML(const QString& g, const QString& k, bool f, const QString& o, bool w)
{
    return ModulHTMLFragmente::SendungKurztextHTML(g, k, f, o, w);
}

QString SuchbegriffeHervorheben(const QString& text, const TextListe* woerter)
{
    return ModulHTMLFragmente::SuchbegriffeHervorheben(text, woerter);
}

QString TextZuHex(const QString& text)
{
    QString aus;
    for (const char b : Plattform::ZuCp1252(text))
        aus += QStringLiteral("%1").arg(static_cast<unsigned char>(b), 2, 16, QLatin1Char('0')).toUpper();
    return aus;
}

QString GetEmpfehlungsMailto(const QString& titel, const QString& sendungID)
{
    return ModulHTMLFragmente::GetEmpfehlungsMailto(titel, sendungID);
}

QString SuchausdruckZuSQL(const QString& ausdruck, const QString& felder)
{
    // No word matches nothing.
    const QString bedingung = ModulSuchausdruck::SuchausdruckZuSQL(ausdruck, felder);
    return bedingung.trimmed().isEmpty() ? QStringLiteral("1=2") : bedingung;
}

QString BildVerkleinern(const QString& quelle, int breite, int hoehe)
{
    static int zaehler = 0;
    QImage bild(quelle);
    if (bild.isNull())
        return quelle;
    const QImage klein = hoehe < 1 ? bild.scaledToWidth(qMax(1, breite), Qt::SmoothTransformation)
                                   : bild.scaledToHeight(hoehe, Qt::SmoothTransformation);
    QDir temp(Plattform::Programmordner());
    temp.mkpath(QStringLiteral("Temp"));
    zaehler = zaehler % 99 + 1;
    const QString ziel = temp.filePath(QStringLiteral("Temp/bild%1.bmp").arg(zaehler, 2, 10, QLatin1Char('0')));
    return klein.save(ziel, "BMP") ? ziel : quelle;
}

}  // namespace Seitentext
