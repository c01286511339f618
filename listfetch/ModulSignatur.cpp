#include "listfetch/ModulSignatur.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <memory>
#include <openssl/evp.h>

namespace ModulSignatur {

namespace {

constexpr qsizetype Schluessellaenge = 32, Signaturlaenge = 64;

std::optional<QList<QByteArray>>& Testschluessel()
{
    static std::optional<QList<QByteArray>> s;
    return s;
}

struct PkeyLoeschen {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct CtxLoeschen {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
using Pkey = std::unique_ptr<EVP_PKEY, PkeyLoeschen>;
using Ctx = std::unique_ptr<EVP_MD_CTX, CtxLoeschen>;

const unsigned char* Bytes(const QByteArray& b) { return reinterpret_cast<const unsigned char*>(b.constData()); }

}

bool IstProgrammdatei(const QString& pfad)
{
    const QString name = QFileInfo(pfad).fileName().toLower();
    if (name.endsWith(QLatin1String(".so")) || name.contains(QLatin1String(".so.")))
        return true;
    QFile f(pfad);
    if (f.permissions() & (QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther))
        return true;
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray anfang = f.read(4);
    return anfang == "\x7f" "ELF" || anfang.startsWith("#!");
}

namespace {

QList<QByteArray> Ordnerschluessel()
{
    QList<QByteArray> schluessel;
    const QDir ordner(Schluesselordner);
    for (const QString& name : ordner.entryList({QStringLiteral("*.pub")}, QDir::Files, QDir::Name)) {
        const QByteArray k = Base64Lesen(ordner.filePath(name));
        if (k.size() == Schluessellaenge)
            schluessel << k;
    }
    return schluessel;
}

QList<QByteArray> Umgebungsschluesselliste()
{
    QList<QByteArray> schluessel;
    const QByteArray umgebung = qgetenv(Umgebungsschluessel).replace(',', ' ');
    for (const QByteArray& text : umgebung.simplified().split(' ')) {
        const auto k = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
        if (k && k.decoded.size() == Schluessellaenge)
            schluessel << k.decoded;
    }
    return schluessel;
}

QStringList& Umgebungsnotiz()
{
    static QStringList namen;
    return namen;
}

}

QList<QByteArray> VertrauteSchluessel()
{
    if (Testschluessel())
        return *Testschluessel();
    return Ordnerschluessel() + Umgebungsschluesselliste();
}

void VertrauteSchluesselSetzen(std::optional<QList<QByteArray>> schluessel) { Testschluessel() = std::move(schluessel); }

QByteArray Nachricht(const QString& zielname, const QByteArray& inhalt)
{
    return QByteArrayLiteral("Quintaro-Update\n") + zielname.toUtf8() + '\n' + inhalt;
}

QString SignaturName(Steuerdatei verwendung)
{
    return verwendung == Steuerdatei::Einstellungsupdate ? QStringLiteral("einstellungen/update.inf")
                                                         : QStringLiteral("programm/update.inf");
}

bool DateiPruefen(const QString& Datei, const QString& Signaturdatei, const QString& Zielname)
{
    const QByteArray signatur = Base64Lesen(Signaturdatei);
    if (signatur.size() != Signaturlaenge)
        return false;
    QFile f(Datei);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray nachricht = Nachricht(Zielname, f.readAll());
    const auto einer = [&](const QList<QByteArray>& schluessel) {
        for (const QByteArray& k : schluessel)
            if (Pruefen(k, nachricht, signatur))
                return true;
        return false;
    };
    if (Testschluessel())
        return einer(*Testschluessel());
    if (einer(Ordnerschluessel()))
        return true;
    if (!einer(Umgebungsschluesselliste()))
        return false;
    if (!Umgebungsnotiz().contains(Zielname))
        Umgebungsnotiz() << Zielname;
    return true;
}

void UmgebungsschluesselNotizLeeren() { Umgebungsnotiz().clear(); }

QString UmgebungsschluesselHinweis()
{
    if (Umgebungsnotiz().isEmpty())
        return {};
    return QStringLiteral("Achtung: Ein Update-Schlüssel aus der Umgebungsvariablen %1 wurde verwendet für: %2. Er ist "
                          "kein installierter Schlüssel (%3/*.pub); eine echte Installation darf ihm nicht vertrauen.")
        .arg(QString::fromLatin1(Umgebungsschluessel), Umgebungsnotiz().join(QStringLiteral(", ")), Schluesselordner);
}

QByteArray Pruefsumme(const QByteArray& inhalt)
{
    return QCryptographicHash::hash(inhalt, QCryptographicHash::Sha256).toHex();
}

QString PinZeile(const QByteArray& inhalt)
{
    return QStringLiteral("naechstedateisha256=") + QString::fromLatin1(Pruefsumme(inhalt));
}

QByteArray PinLesen(const QString& text)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{64}$"));
    const QString t = text.trimmed();
    return hex.match(t).hasMatch() ? t.toLower().toLatin1() : QByteArray();
}

bool SchluesselpaarErzeugen(QByteArray& privat, QByteArray& oeffentlich)
{
    EVP_PKEY* roh = nullptr;
    std::unique_ptr<EVP_PKEY_CTX, void (*)(EVP_PKEY_CTX*)> ctx(EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr),
                                                                 EVP_PKEY_CTX_free);
    if (!ctx || EVP_PKEY_keygen_init(ctx.get()) != 1 || EVP_PKEY_keygen(ctx.get(), &roh) != 1)
        return false;
    Pkey k(roh);
    size_t lp = Schluessellaenge, lo = Schluessellaenge;
    privat.resize(Schluessellaenge);
    oeffentlich.resize(Schluessellaenge);
    return EVP_PKEY_get_raw_private_key(k.get(), reinterpret_cast<unsigned char*>(privat.data()), &lp) == 1 &&
           EVP_PKEY_get_raw_public_key(k.get(), reinterpret_cast<unsigned char*>(oeffentlich.data()), &lo) == 1 &&
           lp == size_t(Schluessellaenge) && lo == size_t(Schluessellaenge);
}

QByteArray OeffentlicherSchluessel(const QByteArray& privat)
{
    if (privat.size() != Schluessellaenge)
        return {};
    Pkey k(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, Bytes(privat), size_t(privat.size())));
    QByteArray oeffentlich(Schluessellaenge, '\0');
    size_t laenge = Schluessellaenge;
    if (!k || EVP_PKEY_get_raw_public_key(k.get(), reinterpret_cast<unsigned char*>(oeffentlich.data()), &laenge) != 1 ||
        laenge != size_t(Schluessellaenge))
        return {};
    return oeffentlich;
}

QByteArray Signieren(const QByteArray& privat, const QByteArray& nachricht)
{
    if (privat.size() != Schluessellaenge)
        return {};
    Pkey k(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, Bytes(privat), size_t(privat.size())));
    Ctx ctx(EVP_MD_CTX_new());
    if (!k || !ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, k.get()) != 1)
        return {};
    QByteArray signatur(Signaturlaenge, '\0');
    size_t laenge = size_t(signatur.size());
    if (EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(signatur.data()), &laenge, Bytes(nachricht),
                       size_t(nachricht.size())) != 1 ||
        laenge != size_t(Signaturlaenge))
        return {};
    return signatur;
}

bool Pruefen(const QByteArray& oeffentlich, const QByteArray& nachricht, const QByteArray& signatur)
{
    if (oeffentlich.size() != Schluessellaenge || signatur.size() != Signaturlaenge)
        return false;
    Pkey k(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, Bytes(oeffentlich), size_t(oeffentlich.size())));
    Ctx ctx(EVP_MD_CTX_new());
    if (!k || !ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, k.get()) != 1)
        return false;
    return EVP_DigestVerify(ctx.get(), Bytes(signatur), size_t(signatur.size()), Bytes(nachricht),
                            size_t(nachricht.size())) == 1;
}

QByteArray Base64Lesen(const QString& datei)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly) || f.size() > 4096)
        return {};
    const auto r = QByteArray::fromBase64Encoding(f.readAll().trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    return r ? r.decoded : QByteArray();
}

bool Base64Schreiben(const QString& datei, const QByteArray& daten, bool privat)
{
    QFile f(datei);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    if (privat)
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return f.write(daten.toBase64() + '\n') > 0;
}

}
