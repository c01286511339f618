#include "ModulBefehlsteile.h"

#include "ModulHTMLFragmente.h"
#include "guidora/core/Browser.h"
#include "guidora/core/ModulMain.h"
#include "platform/core/Prompter.h"
#include "platform/dao/Dao.h"
#include "shared/ModulGrundbefehle.h"

#include <QStringList>
#include <QUrl>

namespace ModulBefehlsteile {

std::vector<Befehl> Befehle(const QString& url)
{
    const qsizetype frage = url.indexOf(u'?');
    const QString text = frage < 0 ? url : url.mid(frage + 1);
    std::vector<Befehl> liste;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar zeichen = text[i];
        if (zeichen != u'[' && zeichen != u'\'')
            break;
        // A bracket command ends at its first "]", a quoted one at its closing quote; the
        // page encodes both in every argument.
        const qsizetype ende = text.indexOf(zeichen == u'[' ? u']' : u'\'', i + 1);
        const qsizetype weiter = ende < 0 ? text.size() : ende + 1;
        liste.push_back({text.mid(i, weiter - i), frage >= 0});
        i = weiter;
    }
    return liste;
}

const Befehl* Finden(const std::vector<Befehl>& befehle, const char* schluessel)
{
    for (const Befehl& b : befehle)
        if (b.text.startsWith(QLatin1String(schluessel), Qt::CaseInsensitive))
            return &b;
    return nullptr;
}

QString Argument(const Befehl& befehl, const QString& roh)
{
    return befehl.kodiert ? QUrl::fromPercentEncoding(roh.toUtf8()) : roh;
}

bool EinArgument(const Befehl& befehl, QString& argument)
{
    const QString& t = befehl.text;
    const qsizetype c = t.indexOf(u':');
    const qsizetype e = t.indexOf(u']');
    if (c < 0 || e < 0 || e < c)
        return false;
    argument = Argument(befehl, t.mid(c + 1, e - c - 1));
    return true;
}

bool ZweiArgumente(const Befehl& befehl, QString& erstes, QString& zweites)
{
    const QString& t = befehl.text;
    const qsizetype c = t.indexOf(u':');
    const qsizetype s = t.indexOf(u';');
    if (c < 0 || s < 0 || s < c)
        return false;
    const qsizetype e = t.indexOf(u']');
    erstes = Argument(befehl, t.mid(c + 1, s - c - 1));
    zweites = e > s ? Argument(befehl, t.mid(s + 1, e - s - 1)) : QString();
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
