#include "ModulEinstellungsarray.h"
#include "platform/core/AtomareDatei.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Programmordner.h"
#include "shared/ModulGrundbefehle.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <memory>

namespace ModulEinstellungsarray {
namespace {

// Layout: "QTEA", a 16-bit version, then one value record (little-endian): a 16-bit kind
// tag and the kind's data; an array carries its dimension count, per dimension the lower
// and the upper bound (32-bit each), then its elements with the first index varying fastest.
constexpr char kKennung[4] = {'Q', 'T', 'E', 'A'};
constexpr quint16 kVersion = 1;
constexpr quint16 kFeldTag = 0x200C;  // array of values of any kind
constexpr int kHoechsteTiefe = 16;
constexpr qint64 kHoechstGroesse = 256 * 1024 * 1024;

const QString kQuelleGet = QStringLiteral("GetEinstellungsarray");
const QString kQuelleSet = QStringLiteral("SetEinstellungsarray");

// "exisitiert" as the message always read: support notes and scripts match the text.
Laufzeitfehler NichtInitialisiert()
{
    return Laufzeitfehler(1,
                          QStringLiteral("Der Quintaro ist nicht initialisiert. Die Datei \"guidora.cfg\" exisitiert "
                                         "nicht. Starten Sie das Hilfsprogramm \"baseforge.exe\", um dieses Problem "
                                         "zu korrigieren."),
                          kQuelleGet);
}

Laufzeitfehler Beschaedigt(const QString& pfad, const QString& grund)
{
    return Laufzeitfehler(1,
                          QStringLiteral("Die Einstellungsdatei \"%1\" ist beschädigt und kann nicht gelesen werden "
                                         "(%2). Sie bleibt unverändert.")
                              .arg(pfad, grund),
                          kQuelleGet);
}

template <typename T>
void Anhaengen(QByteArray& out, T wert)
{
    char b[sizeof(T)];
    std::memcpy(b, &wert, sizeof(T));  // the build targets are little-endian
    out.append(b, sizeof(T));
}

void Kodieren(QByteArray& out, const Variant& v)
{
    switch (v.Typ()) {
    case VarTyp::Empty:
    case VarTyp::Null: Anhaengen<quint16>(out, static_cast<quint16>(v.Typ())); return;
    case VarTyp::Integer:
        Anhaengen<quint16>(out, 2);
        Anhaengen<qint16>(out, static_cast<qint16>(v.RohGanz()));
        return;
    case VarTyp::Long:
        Anhaengen<quint16>(out, 3);
        Anhaengen<qint32>(out, static_cast<qint32>(v.RohGanz()));
        return;
    case VarTyp::Single:
        Anhaengen<quint16>(out, 4);
        Anhaengen<float>(out, static_cast<float>(v.RohDouble()));
        return;
    case VarTyp::Double:
    case VarTyp::Date:
        Anhaengen<quint16>(out, static_cast<quint16>(v.Typ()));
        Anhaengen<double>(out, v.RohDouble());
        return;
    case VarTyp::String: {
        const QByteArray u = v.RohText().toUtf8();
        Anhaengen<quint16>(out, 8);
        Anhaengen<quint32>(out, static_cast<quint32>(u.size()));
        out += u;
        return;
    }
    case VarTyp::Boolean:
        Anhaengen<quint16>(out, 11);
        Anhaengen<qint16>(out, v.RohBool() ? -1 : 0);
        return;
    case VarTyp::Byte:
        Anhaengen<quint16>(out, 17);
        Anhaengen<quint8>(out, static_cast<quint8>(v.RohGanz()));
        return;
    case VarTyp::Array: {
        const int dim = v.Dimensionen();
        Anhaengen<quint16>(out, kFeldTag);
        Anhaengen<quint16>(out, static_cast<quint16>(dim));
        for (int d = 1; d <= dim; ++d) {
            Anhaengen<qint32>(out, v.LBound(d));
            Anhaengen<qint32>(out, v.UBound(d));
        }
        if (dim == 1) {
            for (int i = v.LBound(1); i <= v.UBound(1); ++i)
                Kodieren(out, v(i));
        } else {
            for (int j = v.LBound(2); j <= v.UBound(2); ++j)
                for (int i = v.LBound(1); i <= v.UBound(1); ++i)
                    Kodieren(out, v(i, j));
        }
        return;
    }
    case VarTyp::Currency: break;
    }
    throw Laufzeitfehler(Fehlernummer::TypenUnvertraeglich,
                         QStringLiteral("Ein Wert dieser Art kann nicht in der Einstellungsdatei gespeichert werden."),
                         kQuelleSet);
}

struct Dekodierer {
    explicit Dekodierer(const QByteArray& d) : daten(d) {}
    const QByteArray& daten;
    qsizetype pos = 0;
    QString grund;

    template <typename T>
    bool Lesen(T& wert)
    {
        if (daten.size() - pos < static_cast<qsizetype>(sizeof(T))) {
            grund = QStringLiteral("vorzeitiges Dateiende bei Byte %1").arg(pos);
            return false;
        }
        std::memcpy(&wert, daten.constData() + pos, sizeof(T));
        pos += sizeof(T);
        return true;
    }

    bool Wert(Variant& v, int tiefe)
    {
        const qsizetype anfang = pos;
        quint16 tag;
        if (!Lesen(tag))
            return false;
        switch (tag) {
        case 0: v = Variant(); return true;
        case 1: v = Variant::Null(); return true;
        case 2: {
            qint16 x;
            if (!Lesen(x))
                return false;
            v = Variant(static_cast<int16_t>(x));
            return true;
        }
        case 3: {
            qint32 x;
            if (!Lesen(x))
                return false;
            v = Variant(static_cast<int32_t>(x));
            return true;
        }
        case 4: {
            float x;
            if (!Lesen(x))
                return false;
            v = Variant::Single(x);
            return true;
        }
        case 5:
        case 7: {
            double x;
            if (!Lesen(x))
                return false;
            v = tag == 5 ? Variant(x) : Variant::Datum(x);
            return true;
        }
        case 8: {
            quint32 n;
            if (!Lesen(n))
                return false;
            if (n > static_cast<quint64>(daten.size() - pos)) {
                grund = QStringLiteral("Textlänge bei Byte %1 zu groß").arg(anfang);
                return false;
            }
            v = Variant(QString::fromUtf8(daten.constData() + pos, n));
            pos += n;
            return true;
        }
        case 11: {
            qint16 x;
            if (!Lesen(x))
                return false;
            v = Variant(x != 0);
            return true;
        }
        case 17: {
            quint8 x;
            if (!Lesen(x))
                return false;
            v = Variant::Byte(x);
            return true;
        }
        case kFeldTag: return Feld(v, tiefe, anfang);
        default: grund = QStringLiteral("unbekannte Werteart %1 bei Byte %2").arg(tag).arg(anfang); return false;
        }
    }

    bool Feld(Variant& v, int tiefe, qsizetype anfang)
    {
        if (tiefe >= kHoechsteTiefe) {
            grund = QStringLiteral("zu tief geschachtelt");
            return false;
        }
        quint16 dim;
        if (!Lesen(dim))
            return false;
        if (dim != 1 && dim != 2) {
            grund = QStringLiteral("Feld mit %1 Dimensionen bei Byte %2").arg(dim).arg(anfang);
            return false;
        }
        qint32 lb[2] = {0, 0}, ub[2] = {0, 0};
        qint64 anzahl = 1;
        for (int d = 0; d < dim; ++d) {
            if (!Lesen(lb[d]) || !Lesen(ub[d]))
                return false;
            const qint64 n = static_cast<qint64>(ub[d]) - lb[d] + 1;
            if (n < 0) {
                grund = QStringLiteral("ungültige Feldgrenzen bei Byte %1").arg(anfang);
                return false;
            }
            // Each dimension on its own too: an empty other one would hide any size.
            if (n > (daten.size() - pos) / 2) {
                grund = QStringLiteral("Feldgröße bei Byte %1 zu groß").arg(anfang);
                return false;
            }
            anzahl *= n;
        }
        // Every element takes at least its 2-byte tag.
        if (anzahl > (daten.size() - pos) / 2) {
            grund = QStringLiteral("Feldgröße bei Byte %1 zu groß").arg(anfang);
            return false;
        }
        if (dim == 1) {
            v = Variant::Array1(lb[0], ub[0]);
            for (qint64 i = lb[0]; i <= ub[0]; ++i)  // 64 bits: an upper bound of 2^31-1 ends the loop
                if (!Wert(v(int(i)), tiefe + 1))
                    return false;
        } else {
            v = Variant::Array2(lb[0], ub[0], lb[1], ub[1]);
            for (qint64 j = lb[1]; j <= ub[1]; ++j)
                for (qint64 i = lb[0]; i <= ub[0]; ++i)
                    if (!Wert(v(int(i), int(j)), tiefe + 1))
                        return false;
        }
        return true;
    }
};

bool IstEinstellungsarray(const Variant& v)
{
    return v.IstArray() && v.Dimensionen() == 1 && v.LBound(1) == ErsterIndex && v.UBound(1) == LetzterIndex;
}

QByteArray Datensatz(const Variant& feld)
{
    if (!IstEinstellungsarray(feld))
        throw Laufzeitfehler(Fehlernummer::UngueltigerAufruf,
                             QStringLiteral("Das Einstellungsarray muss die Indizes 1 bis 599 haben."), kQuelleSet);
    QByteArray out(kKennung, sizeof kKennung);
    Anhaengen<quint16>(out, kVersion);
    Kodieren(out, feld);
    return out;
}

void Schreiben(const QString& pfad, const QByteArray& inhalt)
{
    QString fehler;
    if (!Plattform::AtomarSchreiben(pfad, inhalt, &fehler))
        throw Laufzeitfehler(Fehlernummer::ZugriffVerweigert,
                             QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden. %2").arg(pfad, fehler),
                             kQuelleSet);
}

// The exclusive lock of the file; a folder that cannot be written refuses before the lock file is made.
struct Sperre {
    explicit Sperre(const QString& pfad) : pfad(pfad)
    {
        if (Plattform::SchreibenVerweigert(pfad) || !(sperre = std::make_unique<Plattform::DateiSperre>(pfad))->Gesperrt())
            throw Laufzeitfehler(Fehlernummer::ZugriffVerweigert,
                                 QStringLiteral("Zugriff verweigert: Die Datei „%1“ kann nicht geschrieben werden.")
                                     .arg(pfad),
                                 kQuelleSet);
    }
    QString pfad;
    std::unique_ptr<Plattform::DateiSperre> sperre;
};

void IndexPruefen(int32_t index)
{
    if (index < ErsterIndex || index > LetzterIndex)
        throw Laufzeitfehler(Fehlernummer::IndexAusserhalb);
}

// Index 1, the database file, and index 6, the pictures folder. Inside the program folder
// they are stored relative to it, so that a copied or moved installation uses its own
// database and pictures and never writes into the old ones.
constexpr int32_t kDatenbank = 1;
constexpr int32_t kBilderordner = 6;

bool ZiehtMit(int32_t index) { return index == kDatenbank || index == kBilderordner; }

QString Programmordner() { return QDir::cleanPath(QDir(Plattform::Programmordner()).absolutePath()); }

// A folder's path keeps its closing separator.
QString WieGegeben(const QString& gegeben, const QString& pfad)
{
    return gegeben.endsWith(u'/') && !pfad.endsWith(u'/') ? pfad + u'/' : pfad;
}

Variant PfadSpeichern(const Variant& wert)
{
    if (!wert.IstText() || wert.ToString().isEmpty() || QDir::isRelativePath(wert.ToString()))
        return wert;
    const QString pfad = QDir::cleanPath(wert.ToString());
    const QString ordner = Programmordner() + u'/';
    return pfad.startsWith(ordner) ? Variant(WieGegeben(wert.ToString(), pfad.mid(ordner.size()))) : wert;
}

Variant PfadLesen(const Variant& wert)
{
    if (!wert.IstText() || wert.ToString().isEmpty())
        return wert;
    const QDir programm(Programmordner());
    const QString pfad = wert.ToString();
    if (QDir::isRelativePath(pfad))
        return Variant(WieGegeben(pfad, QDir::cleanPath(programm.filePath(pfad))));
    // Written before paths were stored relative: a path into another installation's folder
    // (one with its own settings file, or one that is gone) means this folder's file or
    // folder of that name, when there is one. A path elsewhere (a network share) stays as it is.
    const QFileInfo info(QDir::cleanPath(pfad));
    const QString hier = programm.filePath(info.fileName());
    if (QDir::cleanPath(info.absolutePath()) != programm.path() && QFileInfo::exists(hier)
        && (!info.exists() || QFileInfo::exists(info.dir().filePath(QStringLiteral("guidora.cfg")))))
        return Variant(WieGegeben(pfad, hier));
    return wert;
}

Variant Gelesen(Variant feld)
{
    for (int32_t index : {kDatenbank, kBilderordner})
        feld(index) = PfadLesen(feld(index));
    return feld;
}

Variant Gespeichert(Variant feld)
{
    if (IstEinstellungsarray(feld))
        for (int32_t index : {kDatenbank, kBilderordner})
            feld(index) = PfadSpeichern(feld(index));
    return feld;
}

}  // namespace

QString EinstellungsdateiPfad()
{
    return ModulGrundbefehle::BackslashAnhaengen(Plattform::Programmordner()) + QStringLiteral("guidora.cfg");
}

bool EinstellungsdateiVorhanden()
{
    const QString pfad = EinstellungsdateiPfad();
    const QFileInfo info(pfad);
    // A folder in the file's place is no missing file: it is read, and fails as damaged.
    if (info.exists() && !info.isFile())
        return true;
    if (!ModulGrundbefehle::DateiVorhanden(pfad))
        return false;
    return info.size() > 10;
}

Variant EinstellungsarrayLesen(const QString& pfad)
{
    if (const QFileInfo info(pfad); info.exists() && !info.isFile())
        throw Beschaedigt(pfad, info.isDir() ? QStringLiteral("an ihrer Stelle liegt ein Ordner")
                                             : QStringLiteral("keine gewöhnliche Datei"));
    QFile datei(pfad);
    if (!datei.exists() || datei.size() <= 10)
        throw NichtInitialisiert();
    if (!datei.open(QIODevice::ReadOnly))
        throw Beschaedigt(pfad, datei.errorString());
    if (datei.size() > kHoechstGroesse)
        throw Beschaedigt(pfad, QStringLiteral("zu groß"));
    const QByteArray daten = datei.readAll();
    if (!daten.startsWith(QByteArray(kKennung, sizeof kKennung)))
        throw Beschaedigt(pfad, QStringLiteral("keine Einstellungsdatei dieses Programms"));
    Dekodierer d(daten);
    d.pos = sizeof kKennung;
    quint16 version = 0;
    d.Lesen(version);
    if (version != kVersion)
        throw Beschaedigt(pfad, QStringLiteral("unbekannte Version %1").arg(version));
    Variant feld;
    if (!d.Wert(feld, 0))
        throw Beschaedigt(pfad, d.grund);
    if (!IstEinstellungsarray(feld))
        throw Beschaedigt(pfad, QStringLiteral("kein Array mit den Indizes 1 bis 599"));
    return feld;
}

void EinstellungsarraySchreiben(const QString& pfad, const Variant& feld)
{
    const QByteArray inhalt = Datensatz(feld);
    Sperre sperre(pfad);
    Schreiben(pfad, inhalt);
}

Variant GetEinstellungsarray() { return Gelesen(EinstellungsarrayLesen(EinstellungsdateiPfad())); }

void SetEinstellungsarray(const Variant& feld) { EinstellungsarraySchreiben(EinstellungsdateiPfad(), Gespeichert(feld)); }

void SetEinstellung(int32_t index, const Variant& wert)
{
    SetEinstellungen({{index, wert}});
}

void SetEinstellungen(const QList<QPair<int32_t, Variant>>& werte)
{
    const QString pfad = EinstellungsdateiPfad();
    if (!EinstellungsdateiVorhanden())
        throw NichtInitialisiert();
    Sperre sperre(pfad);
    Variant feld = EinstellungsarrayLesen(pfad);
    for (const auto& [index, wert] : werte) {
        IndexPruefen(index);
        feld(index) = ZiehtMit(index) ? PfadSpeichern(wert) : wert;
    }
    Schreiben(pfad, Datensatz(feld));
}

Variant GetEinstellung(int32_t index)
{
    const Variant feld = GetEinstellungsarray();
    IndexPruefen(index);
    return feld(index);
}

Variant NeuesEinstellungsarray() { return Variant::Array1(ErsterIndex, LetzterIndex); }

}
