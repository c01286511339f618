#include "CfgDump.h"
#include "platform/core/DeutschesFormat.h"
#include "platform/registry/Registrierungsspeicher.h"
#include "shared/Einstellungsslots.h"
#include "shared/ModulEinstellungsarray.h"
#include "shared/ModulGrundbefehle.h"

namespace CfgDump {
namespace {

QString Zitat(const QString& s)
{
    QString out = QStringLiteral("\"");
    for (QChar c : s) {
        switch (c.unicode()) {
        case '\\': out += QStringLiteral("\\\\"); break;
        case '"': out += QStringLiteral("\\\""); break;
        case '\r': out += QStringLiteral("\\r"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        case 0: out += QStringLiteral("\\0"); break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out + QLatin1Char('"');
}

QString Grenzen(const Variant& feld)
{
    QStringList teile;
    for (int d = 1; d <= feld.Dimensionen(); ++d)
        teile << QStringLiteral("%1 To %2").arg(feld.LBound(d)).arg(feld.UBound(d));
    return QStringLiteral("Array(%1)").arg(teile.join(QStringLiteral(", ")));
}

void FeldAusgeben(QString& out, const Variant& feld, const QString& einzug)
{
    auto element = [&](const QString& index, const Variant& v) {
        out += einzug + index + QStringLiteral(" = ") + WertText(v) + QLatin1Char('\n');
        if (v.IstArray())
            FeldAusgeben(out, v, einzug + QStringLiteral("    "));
    };
    if (feld.Dimensionen() == 1) {
        for (int i = feld.LBound(1); i <= feld.UBound(1); ++i)
            element(QStringLiteral("(%1)").arg(i), feld(i));
    } else {
        for (int j = feld.LBound(2); j <= feld.UBound(2); ++j)
            for (int i = feld.LBound(1); i <= feld.UBound(1); ++i)
                element(QStringLiteral("(%1, %2)").arg(i).arg(j), feld(i, j));
    }
}

QString TypName(Plattform::RegTyp t)
{
    using Plattform::RegTyp;
    switch (t) {
    case RegTyp::SZ: return QStringLiteral("REG_SZ");
    case RegTyp::ExpandSZ: return QStringLiteral("REG_EXPAND_SZ");
    case RegTyp::Binary: return QStringLiteral("REG_BINARY");
    case RegTyp::DWord: return QStringLiteral("REG_DWORD");
    case RegTyp::MultiSZ: return QStringLiteral("REG_MULTI_SZ");
    default: return QStringLiteral("Typ %1").arg(static_cast<uint32_t>(t));
    }
}

QString Daten(const Plattform::RegDaten& d)
{
    using Plattform::RegTyp;
    if (int32_t v; Plattform::RegDWordWert(d, v))
        return QString::number(v);
    if (d.typ == RegTyp::SZ || d.typ == RegTyp::ExpandSZ || d.typ == RegTyp::MultiSZ) {
        QByteArray b = d.bytes;
        if (d.typ == RegTyp::SZ && b.endsWith('\0'))
            b.chop(1);
        QString s = Zitat(QString::fromUtf8(b));
        if (d.typ == RegTyp::SZ) {
            const QString text = QString::fromUtf8(b);
            if (text.startsWith(QLatin1String("typboolean:")))
                s += text.mid(11, 4) == QLatin1String("true") ? QStringLiteral("  (Ja/Nein: Wahr)")
                                                               : QStringLiteral("  (Ja/Nein: Falsch)");
            else if (text.startsWith(QLatin1String("typdate:"))) {
                try {
                    s += QStringLiteral("  (Datum: %1)")
                             .arg(Plattform::AllgemeinesDatum(ModulGrundbefehle::TextZuDatum(text.mid(8))));
                } catch (...) {
                    s += QStringLiteral("  (Datum: nicht lesbar)");
                }
            }
        }
        return s;
    }
    return QString::fromLatin1(d.bytes.toHex(' '));
}

}  // namespace

QString WertText(const Variant& v)
{
    switch (v.Typ()) {
    case VarTyp::Empty: return QStringLiteral("Empty");
    case VarTyp::Null: return QStringLiteral("Null");
    case VarTyp::Integer: return QStringLiteral("Integer %1").arg(v.RohGanz());
    case VarTyp::Long: return QStringLiteral("Long %1").arg(v.RohGanz());
    case VarTyp::Byte: return QStringLiteral("Byte %1").arg(v.RohGanz());
    case VarTyp::Single: return QStringLiteral("Single %1").arg(v.ToString());
    case VarTyp::Double: return QStringLiteral("Double %1").arg(v.ToString());
    case VarTyp::Currency: return QStringLiteral("Currency %1").arg(v.ToString());
    case VarTyp::Date: return QStringLiteral("Date %1").arg(Plattform::AllgemeinesDatum(v.RohDouble()));
    case VarTyp::String: return QStringLiteral("Text ") + Zitat(v.RohText());
    case VarTyp::Boolean: return v.RohBool() ? QStringLiteral("Boolean Wahr") : QStringLiteral("Boolean Falsch");
    case VarTyp::Array: return Grenzen(v);
    }
    return {};
}

QString Einstellungsdatei(const QString& pfad)
{
    using namespace ModulEinstellungsarray;
    const Variant feld = EinstellungsarrayLesen(pfad);
    QString out = QStringLiteral("Einstellungsdatei %1\n").arg(pfad);
    for (int i = feld.LBound(1); i <= feld.UBound(1); ++i) {
        const Einstellungsslot* slot = SlotBeschreibung(i);
        const Variant& v = feld(i);
        if (!slot && v.IstEmpty())
            continue;
        QString name = QStringLiteral("(ohne Bedeutung)");
        if (slot)
            name = (*slot->name ? QString::fromUtf8(slot->name) : QStringLiteral("(%1)").arg(QString::fromUtf8(slot->beschreibung))) +
                   QStringLiteral(" [%1]").arg(SlotArtName(slot->art));
        out += QStringLiteral("%1 %2 = %3\n").arg(i, 3).arg(name, WertText(v));
        if (v.IstArray())
            FeldAusgeben(out, v, QStringLiteral("      "));
    }
    return out;
}

bool Registrierungsspeicher(const QString& pfad, QString& text)
{
    std::vector<Plattform::RegSchluesselEintrag> schluessel;
    QString fehler;
    if (!Plattform::RegSpeicherLesen(pfad, schluessel, &fehler)) {
        text = fehler;
        return false;
    }
    text = QStringLiteral("Registrierungsspeicher %1\n").arg(pfad);
    if (schluessel.empty())
        text += QStringLiteral("(leer)\n");
    for (const auto& k : schluessel) {
        text += QStringLiteral("[%1]  Klasse %2\n").arg(k.pfad, Zitat(k.klasse));
        for (const auto& w : k.werte)
            text += QStringLiteral("    %1 = %2 %3\n")
                        .arg(w.name.isEmpty() ? QStringLiteral("(Standard)") : w.name, TypName(w.daten.typ), Daten(w.daten));
    }
    return true;
}

}
