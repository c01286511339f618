// Pages on demo listings against the pages as they were written before their statements
// and records were made faster: byte for byte, the program folder's path aside.
#include "Seitenhilfen.h"
#include "bench/Demoimport.h"

#include "platform/core/Datum.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulAktuell.h"
#include "shared/GemeinsamesModulMarkierungspflege.h"
#include "shared/ModulGrundbefehle.h"

class Demoseiten : public Seitentest {
protected:
    void SetUp() override
    {
        // Now is the second day of the listings, 20:30.
        daten.UhrStellen(Plattform::AusQDate(QDate(2024, 3, 5)) + Plattform::TimeSerial(20, 30, 0));
        DemoOptionen o;
        o.Start = QDate(2024, 3, 4);
        o.Sender = 6;
        o.Tage = 3;
        o.Bilder = false;
        o.Ausgabe = Pfad(QStringLiteral("server"));
        QString fehler;
        ASSERT_TRUE(DemodatenErzeugen(o, &fehler)) << fehler.toStdString();
        ASSERT_TRUE(DemoEinlesen(daten.Db(), o, daten.Ordner(), &fehler)) << fehler.toStdString();
        SenderLaden();
        // A mark this evening and one tomorrow.
        for (int tag = 0; tag <= 1; ++tag)
            daten.MarkierungFuer(ErsteAb(daten.Um(21, 0, tag)));
        GemeinsamesModul::MarkierungenAktualisieren(true, false);
        GemeinsamesModul::AktuelleSendungenSetzen(Plattform::NurZeit(daten.Jetzt()), daten.Heute(), 1);
        rahmen.browserBreite = 934;
    }
    int32_t ErsteAb(double beginn)
    {
        Dao::Recordset rs = daten.Db().OpenRecordset(
            QStringLiteral("Select Top 1 Pos from Sendungen Where Beginn>=%1 Order by Beginn, Pos").arg(ModulGrundbefehle::SQLDatumUhrzeit(beginn)),
            Dao::dbOpenSnapshot);
        const int32_t pos = rs.Eof() ? 0 : rs.Fields(0).Value().ToLong();
        rs.Close();
        return pos;
    }
    // Each page written against its copy from before, named fall-page.
    void Vergleichen(const QString& fall, std::initializer_list<const char*> seiten)
    {
        ASSERT_TRUE(rahmen.fehlertexte.isEmpty()) << rahmen.fehlertexte.join(QLatin1Char('\n')).toStdString();
        for (const char* seite : seiten) {
            const QString name = fall + u'-' + QString::fromLatin1(seite);
            QFile f(QStringLiteral(QUINTARO_SOURCE_DIR "/tests/guidora/builders/Demoseiten/") + name);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
            const QString vorher = Plattform::AusCp1252(f.readAll());
            const QString jetzt = Seite(QString::fromLatin1(seite)).replace(daten.Ordner(), QStringLiteral("<ordner>"));
            EXPECT_TRUE(jetzt == vorher) << name.toStdString();
        }
    }
};

TEST_F(Demoseiten, StartPageToday)
{
    bauer.ShowUebersicht(daten.Heute(), true);
    Vergleichen(QStringLiteral("heute"), {"startseite.html", "startseite0.html", "startseite1.html"});
}

TEST_F(Demoseiten, StartPageTomorrow)
{
    bauer.ShowUebersicht(daten.Heute() + 1, true);
    Vergleichen(QStringLiteral("morgen"), {"startseite.html", "startseite0.html", "startseite1.html"});
}

// The searches the guide's callers make, through the text index both ways: driven by the
// index's rows, and read by start when the index finds many; with words of the channel's
// name, phrases, negated and short words, an added and an own condition.
TEST_F(Demoseiten, SearchPages)
{
    const QString alle = QStringLiteral("Sendung,Originaltitel,Kategorietext,Kurzbeschreibung,Beschreibung,Regie,Darsteller,Bezeichnung");
    const QString panel = QStringLiteral("Titel,Originaltitel,Kategorietext,Kurzbeschreibung,Regie,Darsteller,Bezeichnung");
    const struct {
        const char* fall;
        const char* text;
        const char* bedingung;
        const char* beschriftung;
        QString felder;
        int32_t grenze = 300;
    } faelle[] = {
        {"zwei", "Kommissar Alibi", "", "", alle},
        {"krimi", "Krimi", "", "", alle},
        {"viele", "die", "", "", alle, 40},
        {"kanal", "RTL Krimi", "", "", alle},
        {"phrase", "\"Mord\" -Tote in", "", "", alle},
        {"plus", "Krimi", "+Sendungen.Beginn>=#3/5/2024#", "", panel},
        {"titel", "Mord", "", "", QStringLiteral("Sendung,Regie")},
        {"eigene", "", "Sendungen.Genre='Krimi'", "Wiederholungen", QString()},
        {"keine", "Kommissar Quappendorf", "", "", alle},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        Einstellungen.MaximalAnzahlDatensätze = f.grenze;
        bauer.ShowSuche(QString::fromUtf8(f.text), QString::fromUtf8(f.bedingung), QString::fromUtf8(f.beschriftung), f.felder);
        Vergleichen(QString::fromLatin1(f.fall), {"suche.html"});
    }
}

TEST_F(Demoseiten, GridDayAndDetails)
{
    bauer.ShowTabelle(daten.Heute());
    Vergleichen(QStringLiteral("heute"), {"tabelle.html", "tabelle-b.html", "tabelle-d.html"});
    bauer.ShowAktuell(2, daten.Heute());
    Vergleichen(QStringLiteral("heute"), {"aktuell.html"});
    bauer.ShowSendungsDetails(ErsteAb(daten.Um(20, 15)), false);
    Vergleichen(QStringLiteral("heute"), {"sendung.html"});
}
