#include "ModulBefehlsteile.h"

#include "ModulHTMLFragmente.h"
#include "guidora/core/Browser.h"
#include "guidora/core/ModulMain.h"
#include "platform/core/Prompter.h"
#include "platform/dao/Dao.h"
#include "shared/ModulGrundbefehle.h"

#include <QStringList>

namespace ModulBefehlsteile {

QString Befehlstext(const QString& url, const QString& schluessel)
{
    const qsizetype p = url.indexOf(schluessel, 0, Qt::CaseInsensitive);
    return p < 0 ? QString() : url.mid(p);
}

bool EinArgument(const QString& befehl, QString& argument)
{
    const qsizetype c = befehl.indexOf(u':');
    const qsizetype e = befehl.indexOf(u']');
    if (c < 0 || e < 0 || e < c)
        return false;
    argument = befehl.mid(c + 1, e - c - 1);
    return true;
}

bool ZweiArgumente(const QString& befehl, QString& erstes, QString& zweites)
{
    const qsizetype c = befehl.indexOf(u':');
    const qsizetype s = befehl.indexOf(u';');
    if (c < 0 || s < 0 || s < c)
        return false;
    const qsizetype e = befehl.indexOf(u']');
    erstes = befehl.mid(c + 1, s - c - 1);
    zweites = e > s ? befehl.mid(s + 1, e - s - 1) : QString();
    return true;
}

int32_t FuehrendeZahl(const QString& text)
{
    qint64 wert = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            break;
        wert = wert * 10 + (c.unicode() - '0');
        if (wert > 2147483647)
            return 0;
    }
    return static_cast<int32_t>(wert);
}

std::vector<int32_t> SeitenPositionen(Browser* browser)
{
    if (!browser)
        return {};
    const QString seite = ModulHTMLFragmente::GetSeitenname(browser->LocationURL());
    if (seite.isEmpty())
        return {};
    return ModulHTMLFragmente::GetSendungPositionenDerSeite(ModulMain::ProgrammPath + seite);
}

QString InBedingung(const std::vector<int32_t>& positionen)
{
    QStringList teile;
    for (const int32_t p : positionen)
        teile << QString::number(p);
    return QStringLiteral("in(") + teile.join(u',') + u')';
}

QString Anzahlwort(std::size_t n, const QString& einzahl, const QString& mehrzahl)
{
    return QString::number(n) + (n == 1 ? einzahl : mehrzahl);
}

bool Frage(const QString& text, const QString& titel)
{
    return Plattform::MsgBox(text, Box::YesNo | Box::Question, titel) == Box::Yes;
}

QString Spaltentext(const Dao::Recordset& rs, const QString& feld)
{
    return ModulGrundbefehle::NullErsetzen(rs.Fields(feld).Value(), Variant(QString())).ToString();
}

}
