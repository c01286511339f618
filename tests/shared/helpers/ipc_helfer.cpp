// Test helper. With IPC_HELFER_PROTOKOLL set it writes its folder, arguments and show
// command there and ends. Otherwise by its first argument:
//   schlafen                          runs until it is ended
//   exit <n>                          ends with code n
//   senden <programmdatei> <progid> <text>   prints "true" or "false"
//   anguidora <programmdatei> <text>  the same to the guidora of its program folder
//   quelle <app> <topic>              DDE source; stdin lines "<item>=<value>" set values
//   ziel <app> <topic>                takes pokes and prints "<item>=<text>" lines
//   kreuz <progid> <ziel> <text|-> ok|scheitern|zurueck   serves <progid> (printing "lief <line>";
//                                     raising for "scheitern"; for "zurueck" sending "Rueckfrage"
//                                     to <ziel> and printing "rueckfrage <outcome>"); at the stdin
//                                     line "los" sends <text> to <ziel> and prints
//                                     "ergebnis <outcome> <error>"
//   ping <name> <progid> <ziel> <bis> <protokoll> [scheitert:<line>|endet:<line>]
//                                     serves <progid>; its handler answers "ping:<k>" below
//                                     <bis> with "ping:<k+1>" to <ziel>. Appends to <protokoll>,
//                                     one write a line: "<name> lief|fertig <line>", "<name>
//                                     sofort <line> <outcome>" (what the send returned) and
//                                     "<name> ergebnis <line> <outcome> <error>" (its result).
//                                     At the stdin line "los" sends "ping:1". scheitert: that
//                                     line's handler raises; endet: the program ends at its end
//   roh <progid> <text>               at the stdin line "los" sends <text> by hand and prints
//                                     every frame that comes, up to the result
// The servers print "bereit" once they listen and end when stdin closes.
#include "platform/core/Laufzeitfehler.h"
#include "platform/ipc/Dde.h"
#include "platform/ipc/Prozesse.h"
#include "shared/ModulSteuertext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QThread>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {
void Ausgeben(const QString& zeile)
{
    std::fputs((zeile + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}

// Calls zeile for each stdin line and quits at its end.
void StdinLesen(QCoreApplication& app, std::function<void(const QString&)> zeile)
{
    auto* melder = new QSocketNotifier(0, QSocketNotifier::Read, &app);
    auto* rest = new QByteArray;
    QObject::connect(melder, &QSocketNotifier::activated, &app, [=, &app] {
        char puffer[4096];
        const ssize_t n = ::read(0, puffer, sizeof puffer);
        if (n <= 0) {
            melder->setEnabled(false);
            app.quit();
            return;
        }
        rest->append(puffer, int(n));
        qsizetype ende;
        while ((ende = rest->indexOf('\n')) >= 0) {
            zeile(QString::fromUtf8(rest->left(ende)));
            rest->remove(0, ende + 1);
        }
    });
}
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);

    const QString protokoll = qEnvironmentVariable("IPC_HELFER_PROTOKOLL");
    if (!protokoll.isEmpty()) {
        QFile f(protokoll);
        if (!f.open(QIODevice::WriteOnly))
            return 2;
        f.write((QDir::currentPath() + QLatin1Char('\n') + args.join(QLatin1Char('\x1f')) + QLatin1Char('\n')
                 + QString::number(Plattform::StartAnzeige()) + QLatin1Char('\n'))
                    .toUtf8());
        return 0;
    }

    const QString modus = args.value(0);
    if (modus == QLatin1String("schlafen")) {
        for (;;)
            QThread::sleep(1);
    }
    if (modus == QLatin1String("exit"))
        return args.value(1).toInt();
    if (modus == QLatin1String("senden") && args.size() == 4) {
        const bool ok = ModulSteuertext::SteuertextSenden(args[1], args[2], args[3]);
        Ausgeben(ok ? QStringLiteral("true") : QStringLiteral("false"));
        return ok ? 0 : 1;
    }
    if (modus == QLatin1String("anguidora") && args.size() == 3) {
        const bool ok = ModulSteuertext::SteuertextSenden(args[1], ModulSteuertext::GuidoraDienst(), args[2]);
        Ausgeben(ok ? QStringLiteral("true") : QStringLiteral("false"));
        return ok ? 0 : 1;
    }
    if (modus == QLatin1String("quelle") && args.size() == 3) {
        Ipc::DdeQuelle quelle(args[1], args[2], {QStringLiteral("StatusLabel"), QStringLiteral("StatusCode")});
        if (!quelle.Aktiv())
            return 3;
        StdinLesen(app, [&quelle](const QString& zeile) {
            const qsizetype gleich = zeile.indexOf(QLatin1Char('='));
            if (gleich > 0)
                quelle.WertSetzen(zeile.left(gleich), zeile.mid(gleich + 1));
            Ausgeben(QStringLiteral("gesetzt"));
        });
        Ausgeben(QStringLiteral("bereit"));
        return app.exec();
    }
    if (modus == QLatin1String("ziel") && args.size() == 3) {
        Ipc::DdeZiel ziel(args[1], args[2], [](const QString& item, const QString& text) {
            if (item.compare(QLatin1String("TextDDE"), Qt::CaseInsensitive) != 0)
                return false;
            Ausgeben(item + QLatin1Char('=') + QString(text).replace(QLatin1String("\r\n"), QLatin1String("|")));
            return true;
        });
        if (!ziel.Aktiv())
            return 3;
        StdinLesen(app, [](const QString&) {});
        Ausgeben(QStringLiteral("bereit"));
        return app.exec();
    }
    if (modus == QLatin1String("kreuz") && args.size() == 5) {
        const char* const namen[] = {"Ausgefuehrt", "Fehler", "NichtZugestellt", "Eingereiht"};
        const QString art = args[4];
        const QString ziel = args[2];
        Ipc::OpenServer server(args[1], [&](const QString& zeile) {
            Ausgeben(QStringLiteral("lief ") + zeile);
            if (art == QLatin1String("scheitern"))
                throw Laufzeitfehler(13, QStringLiteral("abgelehnt: ") + zeile);
            // A handler that sends a line back to the sender waiting for it, as the guide's
            // "AddTerminDBPos=" tells nudgebell "TerminUpdate".
            if (art == QLatin1String("zurueck"))
                Ausgeben(QStringLiteral("rueckfrage ") +
                         QLatin1String(namen[int(Ipc::DoThisZustellen(ziel, QStringLiteral("Rueckfrage")))]));
        });
        if (!server.Aktiv())
            return 3;
        Ausgeben(QStringLiteral("bereit"));
        // Nothing is served before the send: a line of the peer waits for this program's own wait.
        QByteArray los;
        char c = 0;
        while (::read(0, &c, 1) == 1 && c != '\n')
            los += c;
        if (los != "los")
            return 4;
        if (args[3] != QLatin1String("-")) {
            QString fehler;
            const Ipc::Zustellung z =
                Ipc::DoThisZustellen(ziel, args[3], [&fehler](Ipc::Zustellung, const QString& f) { fehler = f; });
            Ausgeben(QStringLiteral("ergebnis %1 %2").arg(QLatin1String(namen[int(z)]), fehler));
        }
        StdinLesen(app, [](const QString&) {});
        return app.exec();
    }
    if (modus == QLatin1String("ping") && (args.size() == 6 || args.size() == 7)) {
        const char* const namen[] = {"Ausgefuehrt", "Fehler", "NichtZugestellt", "Eingereiht"};
        const QString name = args[1];
        const QString ziel = args[3];
        const int bis = args[4].toInt();
        const QString besonders = args.value(6);
        const int protokoll = ::open(QFile::encodeName(args[5]).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
        if (protokoll < 0)
            return 2;
        // One write a line: both programs append to the one file in the order things happened.
        const auto notieren = [&](const QString& was) {
            const QByteArray zeile = (name + QLatin1Char(' ') + was + QLatin1Char('\n')).toUtf8();
            return ::write(protokoll, zeile.constData(), size_t(zeile.size())) == zeile.size();
        };
        const auto senden = [&](const QString& zeile) {
            const Ipc::Zustellung z = Ipc::DoThisZustellen(ziel, zeile, [=](Ipc::Zustellung e, const QString& f) {
                notieren(QStringLiteral("ergebnis %1 %2 %3").arg(zeile, QLatin1String(namen[int(e)]), f).trimmed());
            });
            notieren(QStringLiteral("sofort %1 %2").arg(zeile, QLatin1String(namen[int(z)])));
        };
        Ipc::OpenServer server(args[2], [&](const QString& zeile) {
            notieren(QStringLiteral("lief ") + zeile);
            const int k = zeile.startsWith(QLatin1String("ping:")) ? zeile.mid(5).toInt() : 0;
            if (k > 0 && k < bis)
                senden(QStringLiteral("ping:%1").arg(k + 1));
            notieren(QStringLiteral("fertig ") + zeile);
            if (besonders == QStringLiteral("endet:") + zeile)
                ::_exit(0);
            if (besonders == QStringLiteral("scheitert:") + zeile)
                throw Laufzeitfehler(13, QStringLiteral("abgelehnt: ") + zeile);
        });
        if (!server.Aktiv())
            return 3;
        StdinLesen(app, [&](const QString& zeile) {
            if (zeile == QLatin1String("los"))
                senden(QStringLiteral("ping:1"));
        });
        Ausgeben(QStringLiteral("bereit"));
        return app.exec();
    }
    if (modus == QLatin1String("roh") && args.size() == 3) {
        StdinLesen(app, [&](const QString& zeile) {
            if (zeile != QLatin1String("los"))
                return;
            Ipc::KanalKlient k;
            if (!k.Verbinden(args[1]) || !k.Senden({QStringLiteral("DoThis"), args[2]})) {
                Ausgeben(QStringLiteral("-"));
                return;
            }
            for (;;) {
                const auto rahmen = k.Empfangen(30000);
                Ausgeben(rahmen ? rahmen->join(QLatin1Char(' ')) : QStringLiteral("-"));
                if (!rahmen || (rahmen->value(0) != QLatin1String("Empfangen") && rahmen->value(0) != QLatin1String("Eingereiht")))
                    return;
            }
        });
        Ausgeben(QStringLiteral("bereit"));
        return app.exec();
    }
    return 64;
}
