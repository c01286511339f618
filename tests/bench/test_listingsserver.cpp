#include "ZipTesthilfen.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <gtest/gtest.h>

#include <csignal>

namespace {

const QString kSkript = QStringLiteral(QUINTARO_SOURCE_DIR "/scripts/listings-server");

bool Python() { return !QStandardPaths::findExecutable("python3").isEmpty(); }

QByteArray Holen(const QUrl& url)
{
    QTcpSocket s;
    s.connectToHost(url.host(), quint16(url.port()));
    // Bounds only: under a heavy load the server's answer can take many seconds.
    if (!s.waitForConnected(30000))
        return {};
    s.write("GET " + url.path(QUrl::FullyEncoded).toLatin1() + " HTTP/1.0\r\nHost: x\r\n\r\n");
    while (s.state() == QAbstractSocket::ConnectedState && s.waitForReadyRead(30000)) {
    }
    return s.readAll();
}

bool Beendet(qint64 pid, int sekunden)
{
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < sekunden * 1000) {
        if (::kill(pid_t(pid), 0) != 0)
            return true;
        QThread::msleep(100);
    }
    return false;
}

TEST(ListingsServer, ServesTheFolderOnLoopbackOnly)
{
    if (!Python())
        GTEST_SKIP() << "python3 missing";
    QTemporaryDir tmp;
    ZipTest::Schreiben(tmp.filePath("daten/datainfo.txt"), "20261214\r\n");
    ZipTest::Schreiben(tmp.filePath("geheim.txt"), "x");
    QProcess server;
    server.start(kSkript, {"--ordner", tmp.filePath("daten"), "--port", "0", "--dauer", "60"});
    // The address line is the server's sign of life; it may arrive in pieces.
    while (!server.canReadLine() && server.waitForReadyRead(60000)) {
    }
    ASSERT_TRUE(server.canReadLine()) << server.readAllStandardError().toStdString();
    const QUrl basis(QString::fromUtf8(server.readLine()).trimmed());
    EXPECT_EQ(basis.host(), "127.0.0.1");
    const QByteArray antwort = Holen(basis.resolved(QUrl("datainfo.txt")));
    EXPECT_TRUE(antwort.startsWith("HTTP/1.0 200")) << antwort.constData();
    EXPECT_TRUE(antwort.endsWith("\r\n\r\n20261214\r\n"));
    EXPECT_TRUE(Holen(basis.resolved(QUrl("/"))).startsWith("HTTP/1.0 404")) << "no folder listings";
    EXPECT_FALSE(Holen(basis.resolved(QUrl("/../geheim.txt"))).contains("\r\n\r\nx"));
    server.terminate();
    EXPECT_TRUE(server.waitForFinished(30000));
}

TEST(ListingsServer, StopsByItself)
{
    if (!Python())
        GTEST_SKIP() << "python3 missing";
    QTemporaryDir tmp;
    // After its time limit.
    QProcess server;
    server.start(kSkript, {"--ordner", tmp.path(), "--port", "0", "--dauer", "1"});
    EXPECT_TRUE(server.waitForFinished(60000));
    EXPECT_EQ(server.exitCode(), 0);

    // When the process that started it ends.
    QProcess huelle;
    huelle.start("sh", {"-c", QString("'%1' --ordner '%2' --port 0 --dauer 600 --url-datei '%2/url' >/dev/null 2>&1 & echo $!; "
                                      "while [ ! -s '%2/url' ]; do sleep 0.1; done")
                                  .arg(kSkript, tmp.path())});
    ASSERT_TRUE(huelle.waitForFinished(60000));
    const qint64 pid = huelle.readAllStandardOutput().trimmed().toLongLong();
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(Beendet(pid, 60));
    if (::kill(pid_t(pid), 0) == 0)
        ::kill(pid_t(pid), SIGTERM);
}

}
