#include "shared/ModulArchivschluessel.h"

#include "platform/core/AtomareDatei.h"
#include "platform/core/Programmordner.h"

#include <QDir>
#include <QFile>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <cerrno>
#include <sys/stat.h>

namespace ModulArchivschluessel {

namespace {

const QByteArray Kopf = QByteArrayLiteral("QAK1");
constexpr int IvLaenge = 12;
constexpr int TagLaenge = 16;

QByteArray& Testkennung()
{
    static QByteArray k;
    return k;
}

QByteArray Maschinenkennung()
{
    if (!Testkennung().isEmpty())
        return Testkennung();
    for (const char* pfad : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        QFile f(QString::fromLatin1(pfad));
        if (f.open(QIODevice::ReadOnly)) {
            const QByteArray id = f.readAll().trimmed();
            if (!id.isEmpty())
                return id;
        }
    }
    return {};
}

const QByteArray ZweckArchiv = QByteArrayLiteral("Quintaro Archivkennwort");

// The key: SHA-256 over the purpose text and the machine id.
QByteArray Schluessel(const QByteArray& kennung, const QByteArray& zweck = ZweckArchiv)
{
    const QByteArray eingabe = zweck + '\n' + kennung;
    QByteArray k(SHA256_DIGEST_LENGTH, '\0');
    SHA256(reinterpret_cast<const unsigned char*>(eingabe.constData()), size_t(eingabe.size()),
           reinterpret_cast<unsigned char*>(k.data()));
    return k;
}

struct Kontext {
    EVP_CIPHER_CTX* c = EVP_CIPHER_CTX_new();
    ~Kontext() { EVP_CIPHER_CTX_free(c); }
};

auto U(QByteArray& b) { return reinterpret_cast<unsigned char*>(b.data()); }
auto U(const QByteArray& b) { return reinterpret_cast<const unsigned char*>(b.constData()); }

std::optional<QByteArray> Verschluesseln(const QByteArray& klar, const QByteArray& key)
{
    QByteArray iv(IvLaenge, '\0');
    if (RAND_bytes(U(iv), IvLaenge) != 1)
        return std::nullopt;
    Kontext k;
    QByteArray aus(klar.size() + 16, '\0'), tag(TagLaenge, '\0');
    int n = 0, m = 0;
    if (!k.c || EVP_EncryptInit_ex(k.c, EVP_aes_256_gcm(), nullptr, U(key), U(iv)) != 1 ||
        EVP_EncryptUpdate(k.c, U(aus), &n, U(klar), int(klar.size())) != 1 || EVP_EncryptFinal_ex(k.c, U(aus) + n, &m) != 1 ||
        EVP_CIPHER_CTX_ctrl(k.c, EVP_CTRL_GCM_GET_TAG, TagLaenge, tag.data()) != 1)
        return std::nullopt;
    aus.truncate(n + m);
    return Kopf + iv + tag + aus;
}

std::optional<QByteArray> Entschluesseln(const QByteArray& daten, const QByteArray& key)
{
    if (!daten.startsWith(Kopf) || daten.size() < Kopf.size() + IvLaenge + TagLaenge)
        return std::nullopt;
    const QByteArray iv = daten.mid(Kopf.size(), IvLaenge);
    QByteArray tag = daten.mid(Kopf.size() + IvLaenge, TagLaenge);
    const QByteArray geheim = daten.mid(Kopf.size() + IvLaenge + TagLaenge);
    Kontext k;
    QByteArray klar(geheim.size() + 16, '\0');
    int n = 0, m = 0;
    if (!k.c || EVP_DecryptInit_ex(k.c, EVP_aes_256_gcm(), nullptr, U(key), U(iv)) != 1 ||
        EVP_DecryptUpdate(k.c, U(klar), &n, U(geheim), int(geheim.size())) != 1 ||
        EVP_CIPHER_CTX_ctrl(k.c, EVP_CTRL_GCM_SET_TAG, TagLaenge, tag.data()) != 1 ||
        EVP_DecryptFinal_ex(k.c, U(klar) + n, &m) != 1)
        return std::nullopt;
    klar.truncate(n + m);
    return klar;
}

}

void MaschinenkennungSetzen(const QByteArray& kennung) { Testkennung() = kennung; }

std::optional<QByteArray> GeheimnisVerschluesseln(const QString& klar, const QByteArray& zweck)
{
    const QByteArray kennung = Maschinenkennung();
    if (kennung.isEmpty() || zweck == ZweckArchiv)
        return std::nullopt;
    return Verschluesseln(klar.toUtf8(), Schluessel(kennung, zweck));
}

std::optional<QString> GeheimnisEntschluesseln(const QByteArray& geheim, const QByteArray& zweck)
{
    const QByteArray kennung = Maschinenkennung();
    if (kennung.isEmpty() || zweck == ZweckArchiv)
        return std::nullopt;
    const auto klar = Entschluesseln(geheim, Schluessel(kennung, zweck));
    if (!klar)
        return std::nullopt;
    return QString::fromUtf8(*klar);
}

QString Schluesseldatei(const QString& programmordner)
{
    const QString ordner = programmordner.isEmpty() ? Plattform::Programmordner() : programmordner;
    return QDir(ordner).filePath(QStringLiteral("registry/archiv.key"));
}

bool KennwortSpeichern(const QString& kennwort, const QString& programmordner, QString* fehler)
{
    auto scheitern = [&](const QString& text) {
        if (fehler)
            *fehler = text;
        return false;
    };
    const QByteArray kennung = Maschinenkennung();
    if (kennung.isEmpty())
        return scheitern(QStringLiteral("Die Kennung dieses Rechners (/etc/machine-id) fehlt."));
    const auto daten = Verschluesseln(kennwort.toUtf8(), Schluessel(kennung));
    if (!daten)
        return scheitern(QStringLiteral("Das Archivkennwort konnte nicht verschlüsselt werden."));
    const QString pfad = Schluesseldatei(programmordner);
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    // The temporary file of the atomic write is created under this mask, so the password
    // is never readable by others, not even for a moment.
    const mode_t alt = umask(077);
    QString meldung;
    const bool ok = Plattform::AtomarSchreiben(pfad, *daten, &meldung);
    umask(alt);
    if (!ok)
        return scheitern(meldung);
    QFile::setPermissions(pfad, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

std::optional<QString> KennwortLesen(const QString& programmordner, QString* grund)
{
    const QString pfad = Schluesseldatei(programmordner);
    auto ohne = [&](const QString& text) -> std::optional<QString> {
        if (grund)
            *grund = QStringLiteral("Das Archivkennwort in „%1“ ist nicht lesbar: %2").arg(pfad, text);
        return std::nullopt;
    };
    QFile f(pfad);
    errno = 0;
    if (!f.open(QIODevice::ReadOnly))
        return errno == ENOENT ? ohne(QStringLiteral("Die Datei fehlt.")) : ohne(Plattform::Dateifehlergrund(errno, f.errorString()));
    const QByteArray kennung = Maschinenkennung();
    if (kennung.isEmpty())
        return ohne(QStringLiteral("Die Kennung dieses Rechners (/etc/machine-id) fehlt."));
    const auto klar = Entschluesseln(f.read(4096), Schluessel(kennung));
    if (!klar)
        return ohne(QStringLiteral("Die Datei ist beschädigt oder stammt von einem anderen Rechner."));
    return QString::fromUtf8(*klar);
}

}
