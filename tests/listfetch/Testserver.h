#pragma once
// A small HTTP server on 127.0.0.1 for the download tests: answers each path from a table
// and keeps every request it received. Runs on the test's own event loop.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>

class Testserver : public QObject {
public:
    struct Antwort {
        int status = 200;
        QByteArray koerper;
    };
    struct Anfrage {
        QByteArray zeile;                      // "GET /pfad HTTP/1.1"
        QHash<QByteArray, QByteArray> kopf;  // lower-case names
    };

    Testserver()
    {
        server.listen(QHostAddress::LocalHost, 0);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server.nextPendingConnection()) {
                auto* puffer = new QByteArray;
                connect(s, &QTcpSocket::readyRead, s, [this, s, puffer] {
                    *puffer += s->readAll();
                    const qsizetype ende = puffer->indexOf("\r\n\r\n");
                    if (ende < 0)
                        return;
                    Anfrage a;
                    const QList<QByteArray> zeilen = puffer->left(ende).split('\n');
                    a.zeile = zeilen.value(0).trimmed();
                    for (qsizetype i = 1; i < zeilen.size(); ++i) {
                        const qsizetype d = zeilen[i].indexOf(':');
                        if (d > 0)
                            a.kopf.insert(zeilen[i].left(d).trimmed().toLower(), zeilen[i].mid(d + 1).trimmed());
                    }
                    anfragen << a;
                    puffer->clear();
                    const QByteArray pfad = a.zeile.split(' ').value(1);
                    const Antwort w = antworten.value(pfad, Antwort{404, "<html><body>404 Not Found</body></html>"});
                    s->write("HTTP/1.1 " + QByteArray::number(w.status) + " X\r\nContent-Length: " +
                             QByteArray::number(w.koerper.size()) + "\r\nConnection: close\r\n\r\n" + w.koerper);
                    s->disconnectFromHost();
                });
                connect(s, &QTcpSocket::disconnected, s, [s, puffer] {
                    delete puffer;
                    s->deleteLater();
                });
            }
        });
    }

    QString Adresse(const QString& pfad) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server.serverPort()).arg(pfad);
    }

    QTcpServer server;
    QHash<QByteArray, Antwort> antworten;
    QList<Anfrage> anfragen;
};
