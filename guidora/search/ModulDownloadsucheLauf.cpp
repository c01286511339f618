#include "guidora/search/ModulDownloadsucheLauf.h"

#include "guidora/core/Hauptfenster.h"
#include "guidora/core/ModulDownloadsuche.h"
#include "guidora/core/ModulMain.h"
#include "guidora/core/Sanduhr.h"
#include "guidora/pages/ModulSuchausdruck.h"
#include "platform/core/Uhr.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulMarkierungen.h"
#include "shared/ModulDatenbankzugriff.h"
#include "shared/ModulGrundbefehle.h"

#include <QTreeWidget>
#include <cmath>

namespace ModulDownloadsuche {

void DownloadsucheAnzeigen()
{
    Sanduhr::Ein();
    if (Hauptfenster* f = FormOberfläche())
        f->ShowDownloadsuche();
    Sanduhr::Aus();
}

QString SuchfelderAnzeige(const QString& felder)
{
    return SuchfelderGleich(felder, AlleSuchfelder()) ? QStringLiteral("(alle)") : felder;
}

void SuchbegriffeAusListeLesen(QTreeWidget* liste)
{
    SuchbegriffListe neu;
    for (int i = 0; i < liste->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* z = liste->topLevelItem(i);
        cSuchbegriff b;
        b.Suchtext = z->text(0);
        b.Suchfelder = z->text(1) == QStringLiteral("(alle)") ? AlleSuchfelder() : z->text(1);
        b.Anzeigen = z->text(2).toInt() != 0;
        b.Favoritenliste = z->text(3).toInt() != 0;
        b.Erinnerung = z->text(4).toInt() != 0;
        b.Aufzeichnung = z->text(5).toInt() != 0;
        neu.Add(b);
    }
    ModulMain::colSuchbegriffe = neu;
}

void ListeAusSuchbegriffenFuellen(QTreeWidget* liste)
{
    liste->clear();
    const auto eins = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
    for (int i = 1; i <= ModulMain::colSuchbegriffe.Count(); ++i) {
        const cSuchbegriff& b = ModulMain::colSuchbegriffe(i);
        auto* z = new QTreeWidgetItem(liste);
        z->setText(0, b.Suchtext);
        z->setText(1, SuchfelderAnzeige(b.Suchfelder));
        z->setText(2, eins(b.Anzeigen));
        z->setText(3, eins(b.Favoritenliste));
        z->setText(4, eins(b.Erinnerung));
        z->setText(5, eins(b.Aufzeichnung));
    }
}

double TVTagBeginn()
{
    const double jetzt = Plattform::Jetzt();
    double tag = std::floor(jetzt);
    if (jetzt - tag < Einstellungen.DarstellungsStartzeit)
        tag -= 1;
    return tag;
}

QString TrefferSQL(const cSuchbegriff& begriff, double ab)
{
    const bool details = begriff.Suchfelder.contains(QStringLiteral("Beschreibung"), Qt::CaseInsensitive) ||
                         begriff.Suchfelder.contains(QStringLiteral("Darsteller"), Qt::CaseInsensitive);
    QString bedingung = ModulSuchausdruck::SuchausdruckZuSQL(begriff.Suchtext, begriff.Suchfelder);
    if (bedingung.isEmpty())
        bedingung = QStringLiteral("1=2");
    QString von = QStringLiteral("(Sendungen Inner Join Sender on Sendungen.SenderKennung=Sender.SenderKennung)");
    if (details)
        von = QStringLiteral("(") + von + QStringLiteral(" Left Join SendungenDetails on Sendungen.Pos=SendungenDetails.Pos)");
    return QStringLiteral("Select Sendungen.Pos from ") + von + QStringLiteral(" Where Sender.Favorit=true and Sendungen.Beginn>=") +
           ModulGrundbefehle::SQLDatum(ab) + QStringLiteral(" and (") + bedingung +
           QStringLiteral(") Order by Sendungen.Beginn, Sender.SortNr;");
}

QList<Suchergebnis> DownloadsucheAusfuehren(const std::function<void(int, int)>& fortschritt, QString* Fehlerbegriff)
{
    QList<Suchergebnis> ergebnis;
    const double ab = TVTagBeginn();
    const int n = ModulMain::colSuchbegriffe.Count();
    Dao::Database db = ModulDatenbankzugriff::DatenbankOeffnen(Einstellungen.DBDatei);
    for (int i = 1; i <= n; ++i) {
        const cSuchbegriff b = ModulMain::colSuchbegriffe(i);
        if (!b.Anzeigen && !b.Favoritenliste)
            continue;
        if (fortschritt)
            fortschritt(i, n);
        try {
            Suchergebnis e{b, {}};
            Dao::Recordset rs = ModulDatenbankzugriff::RecordsetOeffnen(db, TrefferSQL(b, ab), 4, 256);
            while (!rs.Eof()) {
                e.Pos.append(rs.Fields(0).Value().ToLong());
                rs.MoveNext();
            }
            ModulDatenbankzugriff::DBObjektSchliessen(rs);
            if (b.Favoritenliste) {
                for (int32_t pos : e.Pos) {
                    Dao::Recordset m = ModulDatenbankzugriff::RecordsetOeffnen(
                        db, QStringLiteral("Select Pos from Markierungen Where Pos=") + QString::number(pos), 4, 256);
                    const bool markiert = !m.Eof();
                    ModulDatenbankzugriff::DBObjektSchliessen(m);
                    if (markiert)
                        continue;
                    int16_t erinnerung = b.Erinnerung ? 1 : 0;
                    int16_t aufzeichnung = b.Aufzeichnung ? 1 : 0;
                    GemeinsamesModul::MarkierungSetzen(QStringLiteral("=") + QString::number(pos), false, false, false,
                                                       erinnerung, aufzeichnung);
                }
            }
            if (b.Anzeigen)
                ergebnis.append(e);
        } catch (...) {
            if (Fehlerbegriff)
                *Fehlerbegriff = b.Suchtext;
            throw;
        }
    }
    return ergebnis;
}

}
