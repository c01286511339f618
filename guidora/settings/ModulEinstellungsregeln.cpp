#include "guidora/settings/ModulEinstellungsregeln.h"

#include "platform/core/Datum.h"
#include "platform/core/Variant.h"
#include "shared/ModulGrundbefehle.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ModulEinstellungsregeln {

namespace {
double Gerundet(const QString& text)
{
    return Plattform::RundeGerade(Plattform::Val(text));
}
}

int32_t FuehrendeZahlLong(const QString& text)
{
    const double d = Gerundet(text);
    return int32_t(std::clamp(d, double(std::numeric_limits<int32_t>::min()), double(std::numeric_limits<int32_t>::max())));
}

int16_t FuehrendeZahlInteger(const QString& text)
{
    const double d = Gerundet(text);
    return int16_t(std::clamp(d, -32768.0, 32767.0));
}

QString ZeitText(double zeit)
{
    const double bruch = zeit - std::floor(zeit);
    int minuten = int(std::lround(bruch * 24 * 60)) % (24 * 60);
    return QStringLiteral("%1:%2").arg(minuten / 60, 2, 10, QLatin1Char('0')).arg(minuten % 60, 2, 10, QLatin1Char('0'));
}

double ZeitAusText(const QString& text, double fallback)
{
    if (!ModulGrundbefehle::IstDatum(text))
        return fallback;
    return ModulGrundbefehle::TextZuDatum(text);
}

int16_t TagesLeisteTage(const QString& text, int16_t bisher)
{
    double wert = bisher;
    double gelesen = 0;
    if (Plattform::TextZuZahl(text, gelesen))
        wert = std::clamp(Plattform::RundeGerade(gelesen), -32768.0, 32767.0);
    if (wert >= 22)
        wert = 21;
    if (wert < 1)
        wert = 1;
    return int16_t(wert);
}

QString TagesLeisteTextBegrenzen(const QString& text)
{
    QString t = text;
    if (Plattform::Val(t) > 21)
        t = QStringLiteral("21");
    if (Plattform::Val(t) < 1)
        t = QStringLiteral("1");
    return t;
}

int32_t Zugriffsversuche(bool angehakt, const QString& text)
{
    if (!angehakt)
        return -1;
    const int32_t n = FuehrendeZahlInteger(text);
    if (n < 1)
        return 1;
    if (n >= 99)
        return 99;
    return n;
}

QString LiveUpdateStartZeiten(const std::array<bool, 7>& tage, const QString& uhrzeit)
{
    QString s;
    for (bool t : tage)
        s += t ? QLatin1Char('1') : QLatin1Char('0');
    if (ModulGrundbefehle::IstDatum(uhrzeit))
        s += ZeitText(ModulGrundbefehle::TextZuDatum(uhrzeit));
    else
        s += QStringLiteral("00:00");
    return s;
}

std::array<bool, 7> LiveUpdateTage(const QString& startZeiten)
{
    std::array<bool, 7> tage{};
    for (int i = 0; i < 7; ++i)
        tage[size_t(i)] = startZeiten.mid(i, 1) == QLatin1String("1");
    return tage;
}

QString LiveUpdateUhrzeit(const QString& startZeiten)
{
    return startZeiten.mid(7);
}

bool LiveUpdateUhrzeitGueltig(const QString& text)
{
    return !text.contains(QLatin1Char('.')) && ModulGrundbefehle::IstDatum(text);
}

QString WaveAnzeige(const QString& gespeichert, const QString& programmPath)
{
    using namespace ModulGrundbefehle;
    if (BackslashAnhaengen(GetPfad(gespeichert)) == BackslashAnhaengen(programmPath))
        return GetDateiname(gespeichert);
    return gespeichert;
}

QString WaveSpeichern(const QString& text, const QString& programmPath)
{
    const QString t = text.trimmed();
    if (!t.isEmpty() && ModulGrundbefehle::GetPfad(t).trimmed().isEmpty())
        return programmPath + t;
    return t;
}

QString OhneEndtrenner(const QString& text)
{
    if (text.isEmpty())
        return text;
    return ModulGrundbefehle::BackslashAnhaengen(text).chopped(1);
}

QString SenderUpdateSQL(int sortNr, const QString& key, bool favorit, const QString& bezeichnung,
                        const QString& bezeichnungKurz, int16_t kzSchuetzen)
{
    using ModulGrundbefehle::SQLText;
    // A channel that is no favourite loses its name protection in the table.
    return QStringLiteral(" Update Sender ") + QStringLiteral(" Set SortNr=") + QString::number(sortNr) + QLatin1Char(',') +
           QStringLiteral("     Favorit=") + (favorit ? QStringLiteral("-1") : QStringLiteral("0")) + QLatin1Char(',') +
           QStringLiteral("     Bezeichnung=") + SQLText(bezeichnung) + QLatin1Char(',') +
           QStringLiteral("     BezeichnungKurz=") + SQLText(bezeichnungKurz) + QLatin1Char(',') +
           (favorit ? QStringLiteral("     KzBezeichnungSchützen=") + QString::number(kzSchuetzen)
                    : QStringLiteral("     KzBezeichnungSchützen=0")) +
           QStringLiteral(" Where SenderKennung=") + SQLText(key);
}

QString NummerUndName(const QString& nummer, const QString& name)
{
    return (nummer + QLatin1Char(' ') + name).trimmed();
}

bool InKommaliste(const QString& key, const QString& liste)
{
    return (QLatin1Char(',') + liste + QLatin1Char(',')).contains(QLatin1Char(',') + key + QLatin1Char(','), Qt::CaseInsensitive);
}

QString LoeschBedingung(bool zukunft, bool vergangenheit, bool archiv)
{
    QStringList teile;
    if (zukunft)
        teile << QStringLiteral("(Sendungen.Beginn>=date() and Sendungen.KzImArchiv=false)");
    if (vergangenheit)
        teile << QStringLiteral("(Sendungen.Beginn<date() and Sendungen.KzImArchiv=false)");
    if (archiv)
        teile << QStringLiteral("Sendungen.KzImArchiv=true");
    if (teile.isEmpty())
        return {};
    return QLatin1Char('(') + teile.join(QStringLiteral(" or ")) + QStringLiteral(") ");
}

QStringList ZeitzonenEintraege()
{
    QStringList l;
    for (int i = -12; i <= 12; ++i)
        l << (i < 0 ? QStringLiteral("GMT-%1").arg(-i) : QStringLiteral("GMT+%1").arg(i));
    return l;
}

}
