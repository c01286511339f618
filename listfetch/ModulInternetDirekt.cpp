#include "listfetch/ModulInternetDirekt.h"

#include "platform/core/AtomareDatei.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace ModulInternetDirekt {
namespace {

// Position just after the scheme's "//" and the host's end; -1 when either is missing.
bool Teilen(QString& URL, qsizetype& hostAnfang, qsizetype& hostEnde, bool* tls = nullptr)
{
    SchemaErgaenzen(URL);
    const QString klein = URL.toLower();
    qsizetype a = klein.indexOf(u"https://");
    qsizetype laenge = 8;
    const qsizetype h = klein.indexOf(u"http://");
    if (a < 0 || (h >= 0 && h < a)) {
        a = h;
        laenge = 7;
    }
    if (a < 0)
        return false;
    const qsizetype b = URL.indexOf(u'/', a + laenge);
    if (b < 0)
        return false;
    hostAnfang = a + laenge;
    hostEnde = b;
    if (tls)
        *tls = laenge == 8;
    return true;
}

bool IstBildadresse(const QString& URL)
{
    const QString klein = URL.toLower();
    return klein.endsWith(u".jpg") || klein.endsWith(u".gif") || klein.endsWith(u".jpeg");
}

// 0, or the reason of the step that failed: every write is checked, so that a full disk
// leaves no cut file that passes for what the server sent.
int Schreiben(const QString& datei, const QByteArray& inhalt)
{
    const QByteArray name = QFile::encodeName(datei);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno;
    int grund = Plattform::AllesSchreiben(fd, inhalt);
    if (::close(fd) != 0 && !grund)
        grund = errno;
    if (grund)
        ::unlink(name.constData());
    return grund;
}

}

void SchemaErgaenzen(QString& URL)
{
    const QString klein = URL.toLower();
    if (!klein.contains(u"http://") && !klein.contains(u"https://"))
        URL.prepend(QStringLiteral("http://"));
}

QString GetUrlServer(QString& URL)
{
    qsizetype a = 0, b = 0;
    return Teilen(URL, a, b) ? URL.mid(a, b - a) : QString();
}

QString GetUrlPfad(QString& URL)
{
    qsizetype a = 0, b = 0;
    return Teilen(URL, a, b) ? URL.mid(b + 1) : QString();
}

int HttpDateiLaden(QString& URL, const QString& Zieldatei, QString& Referrer, const QString& Browserkennung)
{
    if (QFile::exists(Zieldatei))
        QFile::remove(Zieldatei);
    if (Referrer.isEmpty())
        Referrer = URL;
    const bool bild = IstBildadresse(URL);

    QByteArray koerper;
    qsizetype a = 0, b = 0;
    bool tls = false;
    const bool geteilt = Teilen(URL, a, b, &tls);
    const QString host = geteilt ? URL.mid(a, b - a) : QString();
    const QUrl adresse((tls ? QStringLiteral("https://") : QStringLiteral("http://")) + host + u'/' + URL.mid(b + 1), QUrl::TolerantMode);
    bool erfolg = false;
    if (!host.isEmpty() && adresse.isValid()) {
        static const bool proxyEingerichtet = [] {
            QNetworkProxyFactory::setUseSystemConfiguration(true);
            return true;
        }();
        (void)proxyEingerichtet;
        QNetworkAccessManager netz;
        QNetworkRequest anfrage(adresse);
        anfrage.setRawHeader("User-Agent", Browserkennung.toLatin1());
        anfrage.setRawHeader("Referer", Referrer.toUtf8());
        anfrage.setRawHeader("Cache-Control", "no-cache");
        anfrage.setRawHeader("Pragma", "no-cache");
        anfrage.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        anfrage.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        anfrage.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        anfrage.setTransferTimeout(WartezeitMs);
        QNetworkReply* antwort = netz.get(anfrage);
        QEventLoop schleife;
        QObject::connect(antwort, &QNetworkReply::readyRead, &schleife, [&] { koerper += antwort->readAll(); });
        QObject::connect(antwort, &QNetworkReply::finished, &schleife, &QEventLoop::quit);
        if (!antwort->isFinished())
            schleife.exec();
        koerper += antwort->readAll();
        const int status = antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        erfolg = antwort->error() == QNetworkReply::NoError && status >= 200 && status < 300;
        delete antwort;
    }
    if (!erfolg)
        koerper.clear();
    if (bild && koerper.toUpper().contains("<HTML>"))
        return 0;
    return Schreiben(Zieldatei, koerper);
}

}
