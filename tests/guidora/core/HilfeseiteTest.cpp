#include "shared/Hilfeseite.h"
#include "platform/core/Programmordner.h"
#include "shared/FormSysFehler.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Answers every error window as it comes up and keeps its text and its details.
struct Fehlerfaenger {
    QStringList texte;
    QStringList details;
    QTimer takt;
    Fehlerfaenger()
    {
        takt.setInterval(5);
        QObject::connect(&takt, &QTimer::timeout, [this] {
            FormSysFehler& f = FormSysFehler::Instanz();
            if (f.isVisible()) {
                texte << f.LabelText->text();
                details << f.TextDetails->toPlainText();
                f.cmdOK_Click();
            }
        });
        takt.start();
    }
    ~Fehlerfaenger() { FormSysFehler::Entladen(); }
};

class Hilfeseite : public ::testing::Test {
protected:
    void SetUp() override { Plattform::ProgrammordnerSetzen(ordner.path()); }
    void TearDown() override
    {
        ::Hilfeseite::OeffnerSetzen({});
        Plattform::ProgrammordnerSetzen({});
    }
    void Seite()
    {
        QFile f(ordner.filePath("guidorahelp.html"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<html></html>");
    }
    QTemporaryDir ordner;
};
}

TEST_F(Hilfeseite, FehlendeSeiteWirdGenannt)
{
    QStringList gegeben;
    ::Hilfeseite::OeffnerSetzen([&](const QString& d, ::Hilfeseite::Fertig) { gegeben << d; });
    Fehlerfaenger f;
    ::Hilfeseite::Oeffnen();
    EXPECT_TRUE(gegeben.isEmpty());
    ASSERT_EQ(f.texte.size(), 1);
    EXPECT_TRUE(f.texte[0].contains("\"" + ordner.filePath("guidorahelp.html") + "\" ist nicht vorhanden")) << f.texte[0].toStdString();
    EXPECT_TRUE(f.details[0].startsWith("Hilfeseite: " + ordner.filePath("guidorahelp.html"))) << f.details[0].toStdString();
}

TEST_F(Hilfeseite, VorhandeneSeiteGehtAnDenDesktop)
{
    Seite();
    for (const bool geht : {true, false}) {
        QStringList gegeben;
        ::Hilfeseite::OeffnerSetzen([&](const QString& d, ::Hilfeseite::Fertig fertig) {
            gegeben << d;
            fertig(geht, QStringLiteral("kaputt"));
        });
        Fehlerfaenger f;
        ::Hilfeseite::Oeffnen();
        EXPECT_EQ(gegeben, QStringList{ordner.filePath("guidorahelp.html")});
        EXPECT_EQ(f.texte.size(), geht ? 0 : 1);
        if (!geht) {
            EXPECT_EQ(f.texte[0], "Die Hilfeseite \"" + ordner.filePath("guidorahelp.html") +
                                      "\" kann nicht geöffnet werden.\r\n\r\nkaputt");
            // Its details say where the page is and how a browser comes.
            EXPECT_TRUE(f.details[0].startsWith("Hilfeseite: " + ordner.filePath("guidorahelp.html"))) << f.details[0].toStdString();
            EXPECT_TRUE(f.details[0].contains("sudo apt install firefox-esr")) << f.details[0].toStdString();
        }
    }
}

// The desktop's handler is xdg-open from the PATH: its arguments, its failure, its absence.
TEST_F(Hilfeseite, UeberXdgOpen)
{
    Seite();
    QTemporaryDir pfad;
    const QByteArray alterPfad = qgetenv("PATH");
    qputenv("PATH", pfad.path().toUtf8());
    const QString protokoll = pfad.filePath("aufruf");
    const struct {
        const char* skript;  // nullptr: no xdg-open at all
        const char* meldung;
    } faelle[] = {
        {"printf '%s' \"$1\" > '{p}.neu'; /bin/mv '{p}.neu' '{p}'; exit 0", nullptr},
        {"printf '%s' \"$1\" > '{p}.neu'; /bin/mv '{p}.neu' '{p}'; exit 4", "\"xdg-open\" meldet den Fehler 4"},
        // Ended from outside while this program runs: a failure.
        {"printf '%s' \"$1\" > '{p}.neu'; /bin/mv '{p}.neu' '{p}'; kill -KILL $$", "\"xdg-open\" wurde abgebrochen."},
        {nullptr, "\"xdg-open\", das Dateien mit dem Standardprogramm des Desktops öffnet, ist nicht installiert."},
    };
    for (const auto& fall : faelle) {
        QFile::remove(protokoll);
        QFile::remove(pfad.filePath("xdg-open"));
        if (fall.skript) {
            QFile s(pfad.filePath("xdg-open"));
            ASSERT_TRUE(s.open(QIODevice::WriteOnly));
            s.write("#!/bin/sh\n" + QByteArray(fall.skript).replace("{p}", protokoll.toUtf8()) + "\n");
            s.close();
            s.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        Fehlerfaenger f;
        ::Hilfeseite::Oeffnen();
        // The answer comes from the process; wait for its file, then for the message.
        QDeadlineTimer frist(60000);
        while (!frist.hasExpired() && ((fall.skript && !QFile::exists(protokoll)) || (fall.meldung && f.texte.isEmpty()))) {
            QCoreApplication::processEvents();
            QThread::msleep(5);
        }
        if (fall.skript) {
            QFile p(protokoll);
            ASSERT_TRUE(p.open(QIODevice::ReadOnly));
            EXPECT_EQ(QString::fromUtf8(p.readAll()), ordner.filePath("guidorahelp.html"));
        }
        if (fall.meldung) {
            ASSERT_EQ(f.texte.size(), 1);
            EXPECT_TRUE(f.texte[0].contains(QString::fromUtf8(fall.meldung))) << f.texte[0].toStdString();
        } else {
            // A handler that succeeded says nothing, also once it has answered (its process
            // is gone then).
            QDeadlineTimer ende(60000);
            while (!ende.hasExpired() && !qApp->findChildren<QProcess*>().isEmpty()) {
                QCoreApplication::processEvents();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                QThread::msleep(5);
            }
            EXPECT_TRUE(qApp->findChildren<QProcess*>().isEmpty());
            EXPECT_TRUE(f.texte.isEmpty());
        }
    }
    qputenv("PATH", alterPfad);
}
