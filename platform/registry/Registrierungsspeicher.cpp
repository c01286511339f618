#include "Registrierungsspeicher.h"
#include "platform/core/AtomareDatei.h"
#include "platform/core/Programmordner.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <map>
#include <cerrno>

namespace Plattform {
namespace {

constexpr char kKopf[] = "Quintaro-Registrierung 1";
constexpr qsizetype kHoechstGroesse = 64 * 1024 * 1024;

thread_local QString t_fehler;

RegErgebnis Fehler(RegErgebnis e, const QString& text)
{
    t_fehler = text;
    return e;
}

// ---- Names and paths ----

// Sub-key levels in the order of the path; false when a level holds a control character.
bool Zerlegen(const QString& pfad, QStringList& teile)
{
    teile.clear();
    for (const QString& teil : pfad.split(QLatin1Char('\\'), Qt::SkipEmptyParts)) {
        for (QChar c : teil)
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                return false;
        teile << teil;
    }
    return true;
}

// Sort and lookup key: levels folded for case, the separator below every character so
// that a key's sub-keys follow it directly.
QString Ordnungsschluessel(const QStringList& teile)
{
    QString s;
    for (int i = 0; i < teile.size(); ++i) {
        if (i)
            s += QChar(1);
        s += teile[i].toCaseFolded();
    }
    return s;
}

bool GleicherName(const QString& a, const QString& b) { return a.toCaseFolded() == b.toCaseFolded(); }

// ---- Store text ----

int Utf8Laenge(const QByteArray& b, qsizetype i)
{
    const auto u = [&](qsizetype k) { return static_cast<unsigned char>(b[k]); };
    const unsigned char c = u(i);
    int n;
    unsigned char min2 = 0x80, max2 = 0xBF;
    if (c >= 0xC2 && c <= 0xDF)
        n = 2;
    else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0)
            min2 = 0xA0;
        if (c == 0xED)
            max2 = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0)
            min2 = 0x90;
        if (c == 0xF4)
            max2 = 0x8F;
    } else
        return 0;
    if (i + n > b.size())
        return 0;
    if (u(i + 1) < min2 || u(i + 1) > max2)
        return 0;
    for (int k = 2; k < n; ++k)
        if (u(i + k) < 0x80 || u(i + k) > 0xBF)
            return 0;
    return n;
}

// Bytes in double quotes: printable UTF-8 as it stands, everything else escaped.
QByteArray Zitieren(const QByteArray& b)
{
    QByteArray out;
    out.reserve(b.size() + 2);
    out += '"';
    for (qsizetype i = 0; i < b.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(b[i]);
        switch (c) {
        case '\\': out += "\\\\"; continue;
        case '"': out += "\\\""; continue;
        case 0: out += "\\0"; continue;
        case '\n': out += "\\n"; continue;
        case '\r': out += "\\r"; continue;
        case '\t': out += "\\t"; continue;
        default: break;
        }
        if (c < 0x20 || c == 0x7f) {
            out += QByteArray("\\x") + QByteArray::number(c, 16).rightJustified(2, '0').toUpper();
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (const int n = Utf8Laenge(b, i)) {
            out += b.mid(i, n);
            i += n - 1;
        } else {
            out += QByteArray("\\x") + QByteArray::number(c, 16).rightJustified(2, '0').toUpper();
        }
    }
    out += '"';
    return out;
}

QByteArray TypWort(const RegDaten& d)
{
    switch (d.typ) {
    case RegTyp::SZ: return "sz";
    case RegTyp::ExpandSZ: return "expand_sz";
    case RegTyp::MultiSZ: return "multi_sz";
    case RegTyp::DWord:
        if (d.bytes.size() == 4)
            return "dword";
        break;
    case RegTyp::Binary: return "binary";
    default: break;
    }
    return "hex(" + QByteArray::number(static_cast<uint32_t>(d.typ)) + ")";
}

QByteArray DatenText(const RegDaten& d)
{
    const QByteArray wort = TypWort(d);
    if (wort == "sz" || wort == "expand_sz" || wort == "multi_sz")
        return Zitieren(d.bytes);
    if (int32_t v; wort == "dword" && RegDWordWert(d, v))
        return QByteArray::number(static_cast<uint32_t>(v));
    QByteArray hex;
    for (qsizetype i = 0; i < d.bytes.size(); ++i) {
        if (i)
            hex += ' ';
        hex += QByteArray::number(static_cast<unsigned char>(d.bytes[i]), 16).rightJustified(2, '0');
    }
    return hex;
}

struct Leser {
    explicit Leser(const QByteArray& z) : zeile(z) {}
    const QByteArray& zeile;
    qsizetype pos = 0;
    QString grund;

    bool Ende() const { return pos >= zeile.size(); }
    void Leer()
    {
        while (pos < zeile.size() && (zeile[pos] == ' ' || zeile[pos] == '\t'))
            ++pos;
    }
    bool Zeichen(char c)
    {
        if (pos < zeile.size() && zeile[pos] == c) {
            ++pos;
            return true;
        }
        grund = QStringLiteral("„%1“ erwartet").arg(QLatin1Char(c));
        return false;
    }
    static int Hex(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }
    bool Zitat(QByteArray& out)
    {
        out.clear();
        if (!Zeichen('"'))
            return false;
        while (pos < zeile.size()) {
            const char c = zeile[pos++];
            if (c == '"')
                return true;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos >= zeile.size())
                break;
            const char e = zeile[pos++];
            switch (e) {
            case '\\': out += '\\'; break;
            case '"': out += '"'; break;
            case '0': out += '\0'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'x': {
                const int h = pos + 1 < zeile.size() ? Hex(zeile[pos]) : -1;
                const int l = pos + 1 < zeile.size() ? Hex(zeile[pos + 1]) : -1;
                if (h < 0 || l < 0) {
                    grund = QStringLiteral("ungültige Zeichenangabe \\x");
                    return false;
                }
                out += static_cast<char>(h * 16 + l);
                pos += 2;
                break;
            }
            default:
                grund = QStringLiteral("unbekannte Zeichenfolge \\%1").arg(QLatin1Char(e));
                return false;
            }
        }
        grund = QStringLiteral("Anführungszeichen nicht geschlossen");
        return false;
    }
};

bool DatenLesen(Leser& l, RegDaten& d)
{
    const qsizetype doppelpunkt = l.zeile.indexOf(':', l.pos);
    if (doppelpunkt < 0) {
        l.grund = QStringLiteral("Typangabe fehlt");
        return false;
    }
    const QByteArray wort = l.zeile.mid(l.pos, doppelpunkt - l.pos).trimmed();
    l.pos = doppelpunkt + 1;
    l.Leer();
    d.bytes.clear();
    if (wort == "sz" || wort == "expand_sz" || wort == "multi_sz") {
        d.typ = wort == "sz" ? RegTyp::SZ : wort == "expand_sz" ? RegTyp::ExpandSZ : RegTyp::MultiSZ;
        if (!l.Zitat(d.bytes))
            return false;
    } else if (wort == "dword") {
        const QByteArray zahl = l.zeile.mid(l.pos).trimmed();
        bool ok = false;
        const qulonglong v = zahl.toULongLong(&ok, 10);
        if (!ok || v > 0xFFFFFFFFull || zahl.startsWith('+') || zahl.startsWith('-')) {
            l.grund = QStringLiteral("ungültige Zahl „%1“").arg(QString::fromUtf8(zahl));
            return false;
        }
        d = RegDWordDaten(static_cast<int32_t>(static_cast<uint32_t>(v)));
        l.pos = l.zeile.size();
    } else {
        if (wort == "binary")
            d.typ = RegTyp::Binary;
        else if (wort.startsWith("hex(") && wort.endsWith(')')) {
            bool ok = false;
            const uint v = wort.mid(4, wort.size() - 5).toUInt(&ok);
            if (!ok) {
                l.grund = QStringLiteral("ungültiger Typ „%1“").arg(QString::fromUtf8(wort));
                return false;
            }
            d.typ = static_cast<RegTyp>(v);
        } else {
            l.grund = QStringLiteral("unbekannter Typ „%1“").arg(QString::fromUtf8(wort));
            return false;
        }
        int halb = -1;
        for (; l.pos < l.zeile.size(); ++l.pos) {
            const char c = l.zeile[l.pos];
            if (c == ' ' || c == '\t') {
                if (halb >= 0)
                    break;
                continue;
            }
            const int h = Leser::Hex(c);
            if (h < 0)
                break;
            if (halb < 0)
                halb = h;
            else {
                d.bytes += static_cast<char>(halb * 16 + h);
                halb = -1;
            }
        }
        if (halb >= 0 || l.pos < l.zeile.size()) {
            l.grund = QStringLiteral("ungültige Hexadezimaldaten");
            return false;
        }
    }
    l.Leer();
    if (!l.Ende()) {
        l.grund = QStringLiteral("Zeichen hinter dem Wert");
        return false;
    }
    return true;
}

// ---- The store in memory ----

class Speicher {
public:
    std::map<QString, RegSchluesselEintrag> schluessel;  // by Ordnungsschluessel

    static QString Pfad(const QStringList& teile) { return teile.join(QLatin1Char('\\')); }

    RegSchluesselEintrag* Finden(const QStringList& teile)
    {
        const auto it = schluessel.find(Ordnungsschluessel(teile));
        return it == schluessel.end() ? nullptr : &it->second;
    }

    // Creates the key and its parents; true when the key itself was new.
    bool Anlegen(const QStringList& teile, const QString& klasse)
    {
        bool neu = false;
        QStringList bisher;
        for (const QString& teil : teile) {
            bisher << teil;
            const QString k = Ordnungsschluessel(bisher);
            auto it = schluessel.find(k);
            if (it == schluessel.end()) {
                // The parent keeps its own spelling of the upper levels.
                QString pfad = teil;
                if (bisher.size() > 1)
                    pfad = schluessel[Ordnungsschluessel(bisher.mid(0, bisher.size() - 1))].pfad + '\\' + teil;
                schluessel[k] = RegSchluesselEintrag{pfad, klasse, {}};
                neu = true;
            } else {
                neu = false;
            }
        }
        return neu;
    }

    QStringList Kinder(const QStringList& teile) const
    {
        QStringList namen;
        const QString basis = teile.isEmpty() ? QString() : Ordnungsschluessel(teile) + QChar(1);
        for (auto it = schluessel.lower_bound(basis); it != schluessel.end(); ++it) {
            if (!it->first.startsWith(basis))
                break;
            const QString rest = it->first.mid(basis.size());
            if (!rest.contains(QChar(1)))
                namen << it->second.pfad.section(QLatin1Char('\\'), -1);
        }
        return namen;
    }

    bool Lesen(const QByteArray& text, QString& fehler)
    {
        schluessel.clear();
        if (text.isEmpty())
            return true;
        const QList<QByteArray> zeilen = text.split('\n');
        RegSchluesselEintrag* aktuell = nullptr;
        QSet<QString> gesehen;  // keys with a section line of their own
        for (qsizetype nr = 0; nr < zeilen.size(); ++nr) {
            QByteArray zeile = zeilen[nr];
            if (zeile.endsWith('\r'))
                zeile.chop(1);
            auto schlecht = [&](const QString& grund) {
                fehler = QStringLiteral("Zeile %1: %2").arg(nr + 1).arg(grund);
                return false;
            };
            if (nr == 0) {
                if (zeile != kKopf)
                    return schlecht(QStringLiteral("die Kennung „%1“ fehlt").arg(QLatin1String(kKopf)));
                continue;
            }
            const QByteArray t = zeile.trimmed();
            if (t.isEmpty() || t.startsWith(';'))
                continue;
            if (t.startsWith('[')) {
                if (!t.endsWith(']'))
                    return schlecht(QStringLiteral("„]“ fehlt"));
                QStringList teile;
                const QString pfad = QString::fromUtf8(t.mid(1, t.size() - 2));
                if (!Zerlegen(pfad, teile) || teile.isEmpty())
                    return schlecht(QStringLiteral("ungültiger Schlüssel"));
                if (gesehen.contains(Ordnungsschluessel(teile)))
                    return schlecht(QStringLiteral("Schlüssel doppelt"));
                gesehen.insert(Ordnungsschluessel(teile));
                Anlegen(teile, QString());
                aktuell = Finden(teile);
                aktuell->pfad = Pfad(teile);  // the spelling of the section line
                continue;
            }
            if (!aktuell)
                return schlecht(QStringLiteral("Wert vor dem ersten Schlüssel"));
            Leser l(t);
            if (t.startsWith("Klasse")) {
                l.pos = 6;
                l.Leer();
                QByteArray klasse;
                if (!l.Zeichen('=') || (l.Leer(), !l.Zitat(klasse)))
                    return schlecht(l.grund);
                l.Leer();
                if (!l.Ende())
                    return schlecht(QStringLiteral("Zeichen hinter der Klasse"));
                aktuell->klasse = QString::fromUtf8(klasse);
                continue;
            }
            QByteArray name;
            RegWertEintrag w;
            if (!l.Zitat(name))
                return schlecht(l.grund);
            l.Leer();
            if (!l.Zeichen('='))
                return schlecht(l.grund);
            l.Leer();
            if (!DatenLesen(l, w.daten))
                return schlecht(l.grund);
            w.name = QString::fromUtf8(name);
            for (const RegWertEintrag& v : aktuell->werte)
                if (GleicherName(v.name, w.name))
                    return schlecht(QStringLiteral("Wert „%1“ doppelt").arg(w.name));
            aktuell->werte.push_back(std::move(w));
        }
        return true;
    }

    std::vector<RegSchluesselEintrag> Liste() const
    {
        std::vector<RegSchluesselEintrag> l;
        for (const auto& [k, v] : schluessel)
            l.push_back(v);
        return l;
    }
};

QString WurzelName(RegWurzel w) { return w == RegWurzel::LocalMachine ? QStringLiteral("HKEY_LOCAL_MACHINE") : QStringLiteral("HKEY_CURRENT_USER"); }

RegErgebnis Laden(RegWurzel w, Speicher& s)
{
    const QString pfad = RegSpeicherPfad(w);
    std::vector<RegSchluesselEintrag> liste;
    QString fehler;
    if (!RegSpeicherLesen(pfad, liste, &fehler))
        return Fehler(RegErgebnis::Defekt, fehler);
    s.schluessel.clear();
    for (auto& e : liste) {
        QStringList teile;
        Zerlegen(e.pfad, teile);
        s.schluessel[Ordnungsschluessel(teile)] = std::move(e);
    }
    return RegErgebnis::Ok;
}

// Why the store's folder cannot take the store: something that is no folder in its
// place or on its way there, else the system's reason.
QString OrdnerGrund(const QString& ordner, int nummer)
{
    for (QFileInfo teil(ordner); !teil.isRoot(); teil = QFileInfo(teil.absolutePath())) {
        if (teil.exists() || teil.isSymLink()) {
            if (!teil.isDir())
                return QStringLiteral("„%1“ ist kein Ordner.").arg(teil.absoluteFilePath());
            break;
        }
    }
    return Dateifehlergrund(nummer);
}

// Read-modify-write under the store's lock. aenderung returns Ok with geaendert set
// when the store must be written.
template <typename F>
RegErgebnis Aendern(RegWurzel w, F aenderung)
{
    const QString pfad = RegSpeicherPfad(w);
    const QString ordner = QFileInfo(pfad).absolutePath();
    const QString verweigert = QStringLiteral("Der Registrierungsspeicher „%1“ kann nicht geschrieben werden.").arg(pfad);
    if (SchreibenVerweigert(pfad))
        return Fehler(RegErgebnis::Verweigert, verweigert);
    errno = 0;
    if (!QDir().mkpath(ordner))
        return Fehler(RegErgebnis::Verweigert, verweigert + ' ' + OrdnerGrund(ordner, errno));
    errno = 0;
    DateiSperre sperre(pfad);
    if (!sperre.Gesperrt())
        return Fehler(RegErgebnis::Verweigert, verweigert + ' ' + OrdnerGrund(ordner, errno));
    Speicher s;
    if (const RegErgebnis e = Laden(w, s); e != RegErgebnis::Ok)
        return e;
    bool geaendert = false;
    if (const RegErgebnis e = aenderung(s, geaendert); e != RegErgebnis::Ok)
        return e;
    if (geaendert) {
        QString fehler;
        if (!AtomarSchreiben(pfad, RegSpeicherText(s.Liste(), WurzelName(w)), &fehler))
            return Fehler(RegErgebnis::Verweigert, verweigert + ' ' + fehler);
    }
    t_fehler.clear();
    return RegErgebnis::Ok;
}

template <typename F>
RegErgebnis Lesen(RegWurzel w, const QString& schluessel, F lesen)
{
    QStringList teile;
    if (!Zerlegen(schluessel, teile))
        return Fehler(RegErgebnis::UngueltigerName, QStringLiteral("Ungültiger Schlüsselname „%1“.").arg(schluessel));
    Speicher s;
    if (const RegErgebnis e = Laden(w, s); e != RegErgebnis::Ok)
        return e;
    RegSchluesselEintrag wurzel;
    RegSchluesselEintrag* k = teile.isEmpty() ? &wurzel : s.Finden(teile);
    if (!k)
        return Fehler(RegErgebnis::NichtGefunden, QStringLiteral("Der Schlüssel „%1“ existiert nicht.").arg(schluessel));
    const RegErgebnis e = lesen(s, teile, *k);
    if (e == RegErgebnis::Ok)
        t_fehler.clear();
    return e;
}

RegWertEintrag* WertFinden(RegSchluesselEintrag& k, const QString& name)
{
    for (RegWertEintrag& w : k.werte)
        if (GleicherName(w.name, name))
            return &w;
    return nullptr;
}

RegErgebnis KeinWert(const QString& schluessel, const QString& name)
{
    return Fehler(RegErgebnis::NichtGefunden,
                  QStringLiteral("Der Wert „%1“ im Schlüssel „%2“ existiert nicht.").arg(name, schluessel));
}

}  // namespace

RegDaten RegDWordDaten(int32_t wert)
{
    RegDaten d{RegTyp::DWord, {}};
    for (int k = 0; k < 4; ++k)
        d.bytes += static_cast<char>((static_cast<uint32_t>(wert) >> (8 * k)) & 0xFF);
    return d;
}

bool RegDWordWert(const RegDaten& daten, int32_t& wert)
{
    if (daten.typ != RegTyp::DWord || daten.bytes.size() != 4)
        return false;
    uint32_t v = 0;
    for (int k = 3; k >= 0; --k)
        v = (v << 8) | static_cast<unsigned char>(daten.bytes[k]);
    wert = static_cast<int32_t>(v);
    return true;
}

QString RegSpeicherPfad(RegWurzel wurzel)
{
    if (wurzel == RegWurzel::LocalMachine)
        return Programmordner() + QStringLiteral("/registry/HKEY_LOCAL_MACHINE.reg");
    QString basis = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
    if (basis.isEmpty())
        basis = QDir::homePath() + QStringLiteral("/.config");
    return QDir::cleanPath(basis) + QStringLiteral("/ornavel/registry/HKEY_CURRENT_USER.reg");
}

QString RegLetzterFehler() { return t_fehler; }

bool RegSpeicherLesen(const QString& datei, std::vector<RegSchluesselEintrag>& liste, QString* fehler)
{
    liste.clear();
    QFile f(datei);
    if (!f.exists())
        return true;
    auto schlecht = [&](const QString& grund) {
        if (fehler)
            *fehler = QStringLiteral("Der Registrierungsspeicher „%1“ ist beschädigt (%2). Er wird nicht verändert.")
                          .arg(datei, grund);
        return false;
    };
    if (!f.open(QIODevice::ReadOnly))
        return schlecht(f.errorString());
    if (f.size() > kHoechstGroesse)
        return schlecht(QStringLiteral("zu groß"));
    const QByteArray text = f.readAll();
    Speicher s;
    QString grund;
    if (!s.Lesen(text, grund))
        return schlecht(grund);
    liste = s.Liste();
    return true;
}

QByteArray RegSpeicherText(const std::vector<RegSchluesselEintrag>& liste, const QString& titel)
{
    QByteArray out = kKopf;
    out += "\n; " + titel.toUtf8() + "\n";
    for (const RegSchluesselEintrag& k : liste) {
        out += "\n[" + k.pfad.toUtf8() + "]\n";
        out += "Klasse=" + Zitieren(k.klasse.toUtf8()) + "\n";
        for (const RegWertEintrag& w : k.werte)
            out += Zitieren(w.name.toUtf8()) + "=" + TypWort(w.daten) + ":" + DatenText(w.daten) + "\n";
    }
    return out;
}

bool RegSchluesselExistiert(RegWurzel wurzel, const QString& schluessel)
{
    return Lesen(wurzel, schluessel, [](Speicher&, const QStringList&, RegSchluesselEintrag&) {
               return RegErgebnis::Ok;
           }) == RegErgebnis::Ok;
}

RegErgebnis RegSchluesselErstellen(RegWurzel wurzel, const QString& schluessel, const QString& klasse, bool* neu)
{
    if (neu)
        *neu = false;
    QStringList teile;
    if (!Zerlegen(schluessel, teile) || teile.isEmpty())
        return Fehler(RegErgebnis::UngueltigerName, QStringLiteral("Ungültiger Schlüsselname „%1“.").arg(schluessel));
    return Aendern(wurzel, [&](Speicher& s, bool& geaendert) {
        if (s.Finden(teile))
            return RegErgebnis::Ok;
        s.Anlegen(teile, klasse);
        geaendert = true;
        if (neu)
            *neu = true;
        return RegErgebnis::Ok;
    });
}

RegErgebnis RegSchluesselEntfernen(RegWurzel wurzel, const QString& schluessel)
{
    QStringList teile;
    if (!Zerlegen(schluessel, teile) || teile.isEmpty())
        return Fehler(RegErgebnis::UngueltigerName, QStringLiteral("Ungültiger Schlüsselname „%1“.").arg(schluessel));
    return Aendern(wurzel, [&](Speicher& s, bool& geaendert) {
        if (!s.Finden(teile))
            return Fehler(RegErgebnis::NichtGefunden, QStringLiteral("Der Schlüssel „%1“ existiert nicht.").arg(schluessel));
        if (!s.Kinder(teile).isEmpty())
            return Fehler(RegErgebnis::HatUnterschluessel,
                          QStringLiteral("Der Schlüssel „%1“ hat Unterschlüssel.").arg(schluessel));
        s.schluessel.erase(Ordnungsschluessel(teile));
        geaendert = true;
        return RegErgebnis::Ok;
    });
}

RegErgebnis RegKlasseLesen(RegWurzel wurzel, const QString& schluessel, QString& klasse)
{
    return Lesen(wurzel, schluessel, [&](Speicher&, const QStringList&, RegSchluesselEintrag& k) {
        klasse = k.klasse;
        return RegErgebnis::Ok;
    });
}

RegErgebnis RegUnterschluesselAuflisten(RegWurzel wurzel, const QString& schluessel, QStringList& namen)
{
    return Lesen(wurzel, schluessel, [&](Speicher& s, const QStringList& teile, RegSchluesselEintrag&) {
        namen = s.Kinder(teile);
        return RegErgebnis::Ok;
    });
}

RegErgebnis RegWerteAuflisten(RegWurzel wurzel, const QString& schluessel, QStringList& namen)
{
    return Lesen(wurzel, schluessel, [&](Speicher&, const QStringList&, RegSchluesselEintrag& k) {
        namen.clear();
        for (const RegWertEintrag& w : k.werte)
            namen << w.name;
        return RegErgebnis::Ok;
    });
}

RegErgebnis RegWertSetzen(RegWurzel wurzel, const QString& schluessel, const QString& name, const RegDaten& daten)
{
    QStringList teile;
    if (!Zerlegen(schluessel, teile) || teile.isEmpty())
        return Fehler(RegErgebnis::UngueltigerName, QStringLiteral("Ungültiger Schlüsselname „%1“.").arg(schluessel));
    return Aendern(wurzel, [&](Speicher& s, bool& geaendert) {
        RegSchluesselEintrag* k = s.Finden(teile);
        if (!k)
            return Fehler(RegErgebnis::NichtGefunden, QStringLiteral("Der Schlüssel „%1“ existiert nicht.").arg(schluessel));
        if (RegWertEintrag* w = WertFinden(*k, name))
            w->daten = daten;
        else
            k->werte.push_back(RegWertEintrag{name, daten});
        geaendert = true;
        return RegErgebnis::Ok;
    });
}

RegErgebnis RegWertAbfragen(RegWurzel wurzel, const QString& schluessel, const QString& name, RegDaten& daten)
{
    return Lesen(wurzel, schluessel, [&](Speicher&, const QStringList&, RegSchluesselEintrag& k) {
        const RegWertEintrag* w = WertFinden(k, name);
        if (!w)
            return KeinWert(schluessel, name);
        daten = w->daten;
        return RegErgebnis::Ok;
    });
}

RegErgebnis RegWertEntfernen(RegWurzel wurzel, const QString& schluessel, const QString& name)
{
    QStringList teile;
    if (!Zerlegen(schluessel, teile) || teile.isEmpty())
        return Fehler(RegErgebnis::UngueltigerName, QStringLiteral("Ungültiger Schlüsselname „%1“.").arg(schluessel));
    return Aendern(wurzel, [&](Speicher& s, bool& geaendert) {
        RegSchluesselEintrag* k = s.Finden(teile);
        if (!k)
            return Fehler(RegErgebnis::NichtGefunden, QStringLiteral("Der Schlüssel „%1“ existiert nicht.").arg(schluessel));
        for (auto it = k->werte.begin(); it != k->werte.end(); ++it)
            if (GleicherName(it->name, name)) {
                k->werte.erase(it);
                geaendert = true;
                return RegErgebnis::Ok;
            }
        return KeinWert(schluessel, name);
    });
}

}
