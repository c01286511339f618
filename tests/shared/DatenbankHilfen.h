#pragma once
// Helpers of the database-layer tests: a program folder with a small database, a prompter
// that can act while a box is open, recorded waits, and a second program on the file.
#include "TestHilfen.h"
#include "TestOrdner.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Programmordner.h"
#include "platform/core/Prompter.h"
#include "platform/core/Uhr.h"
#include "platform/dao/Dao.h"
#include "shared/ModulDatenbankReorganisation.h"
#include "shared/ModulDatenbankzugriff.h"
#include "shared/ModulEinstellungsarray.h"
#include <QFile>
#include <QProcess>
#include <sys/stat.h>
#include <functional>
#include <memory>
#include <vector>

// Answers from the queue, and Cancel once it is empty (a test never loops on Retry);
// beiBox runs with the number of the box (from 1) before it answers.
class HandelnderPrompter : public SkriptPrompter {
public:
    std::function<void(int nummer)> beiBox;
    int Nachricht(const QString& text, int stil, const QString& titel) override
    {
        if (antworten.empty())
            antworten.push_back(Box::Cancel);
        const int antwort = SkriptPrompter::Nachricht(text, stil, titel);
        if (beiBox)
            beiBox(int(gezeigt.size()));
        return antwort;
    }
};

// Another program holding the database file (tests/shared/helpers/db_sperre.cpp).
class ZweitesProgramm {
public:
    // art: "offen", "schreiben" or "allein".
    bool Halten(const QString& art, const QString& pfad)
    {
        m_p.start(QStringLiteral(DB_SPERRE), {art, pfad});
        return Warten("bereit");
    }
    bool Freigeben()
    {
        if (m_p.state() != QProcess::Running)
            return false;
        m_p.write("\n");
        m_p.waitForBytesWritten(5000);
        const bool frei = Warten("frei");
        m_p.waitForFinished(5000);
        return frei;
    }
    ~ZweitesProgramm()
    {
        if (m_p.state() == QProcess::Running) {
            m_p.closeWriteChannel();
            if (!m_p.waitForFinished(5000))
                m_p.kill();
        }
    }

private:
    bool Warten(const char* wort)
    {
        while (!m_gelesen.contains(wort)) {
            if (!m_p.waitForReadyRead(10000))
                return false;
            m_gelesen += m_p.readAllStandardOutput();
        }
        return true;
    }
    QProcess m_p;
    QByteArray m_gelesen;
};

// The file's inode: a file that took another's place has a new one.
inline ino_t Inode(const QString& pfad)
{
    struct stat st {};
    return ::stat(QFile::encodeName(pfad).constData(), &st) == 0 ? st.st_ino : 0;
}

// A program folder with tvdaten.mdb (table Liste: ID, Name) and the layer's waits,
// random numbers and boxes under the test's control.
class MitDatenbank : public MitProgrammordner {
protected:
    void SetUp() override
    {
        MitProgrammordner::SetUp();
        Plattform::ProgrammDateinameSetzen(QStringLiteral("guidora"));
        Dao::DBEngine::WartezeitFestlegen(20);
        pfad = Pfad(QStringLiteral("tvdaten.mdb"));
        {
            Dao::Database d = Dao::DBEngine().CreateDatabase(pfad);
            d.Execute(QStringLiteral("CREATE TABLE Liste (ID COUNTER CONSTRAINT PrimaryKey PRIMARY KEY, Name TEXT(10))"));
            d.Execute(QStringLiteral("INSERT INTO Liste (Name) VALUES ('eins')"));
            d.Close();
        }
        Dao::DBEngine::Idle();
        prompter = std::make_shared<HandelnderPrompter>();
        Plattform::PrompterSetzen(prompter);
        ModulDatenbankzugriff::SchlaeferSetzen([this](int ms) { wartezeiten.push_back(ms); });
        // Alternately the lowest and the highest number.
        ModulDatenbankzugriff::ZufallsquelleSetzen([this](int grenze) { return (zufallszuege++ % 2) ? grenze - 1 : 0; });
    }
    void TearDown() override
    {
        ModulDatenbankzugriff::SchlaeferSetzen({});
        ModulDatenbankzugriff::ZufallsquelleSetzen({});
        ModulDatenbankzugriff::ReparaturSetzen({});
        ModulDatenbankReorganisation::UmbenennerSetzen({});
        ModulDatenbankzugriff::FehlermeldungUnterdruecken = false;
        ModulDatenbankzugriff::MaxZugriffsversuche = 10;
        Plattform::PrompterSetzen(nullptr);
        Plattform::UhrSetzen({});
        Plattform::ProgrammDateinameSetzen({});
        Dao::DBEngine::WartezeitFestlegen(250);
        Dao::DBEngine::JournalmodusFestlegen(Dao::Journalmodus::Automatisch);
        Dao::DBEngine::Idle();
        MitProgrammordner::TearDown();
    }

    static void Zugriffsversuche(const Variant& wert)
    {
        Variant feld = ModulEinstellungsarray::NeuesEinstellungsarray();
        feld(127) = wert;
        ModulEinstellungsarray::SetEinstellungsarray(feld);
    }

    // The rows of Liste as "ID:Name" texts, read with a connection of its own.
    QStringList Zeilen() const
    {
        QStringList zeilen;
        Dao::Database d = Dao::DBEngine().OpenDatabase(pfad);
        for (Dao::Recordset rs = d.OpenRecordset(QStringLiteral("Select * from Liste order by ID"), Dao::dbOpenSnapshot);
             !rs.Eof(); rs.MoveNext())
            zeilen << rs.Fields(0).Value().ToString() + QLatin1Char(':') + rs.Fields(1).Value().ToString();
        d.Close();
        return zeilen;
    }

    QStringList Protokollzeilen() const
    {
        const QByteArray inhalt = Lesen(Pfad(QStringLiteral("vaultkeeper.log")));
        QStringList zeilen = QString::fromUtf8(inhalt).split(QStringLiteral("\r\n"));
        if (!zeilen.isEmpty() && zeilen.last().isEmpty())
            zeilen.removeLast();
        return zeilen;
    }

    QString pfad;
    std::shared_ptr<HandelnderPrompter> prompter;
    std::vector<int> wartezeiten;
    int zufallszuege = 0;
};
