#include "guidora/core/ModulSteuerelemente.h"

#include "guidora/core/Hauptfenster.h"
#include "guidora/core/Menuefeld.h"
#include "guidora/core/ModulMain.h"
#include "shared/ModulGrundbefehle.h"

#include <QAction>
#include <QWidget>

namespace ModulSteuerelemente {

using namespace ModulMain;

const char* const TVAnwendungDateien[2] = {"C:\\Programme\\WinTV\\wintv.exe", "C:\\Programme\\WinTV\\wintv32.exe"};

void SteuerelementeAnpassen()
{
    if (Hauptfenster* f = FormOberfläche())
        if (QWidget* w = f->Fenster()) {
            // A folder without the configuration file (a fresh installation) keeps the name.
            const QString name = AppName();
            w->setWindowTitle(name.isEmpty() ? QStringLiteral("Velmora Quintaro") : name);
        }
    FinderMenueAufbauen();
}

void FinderMenueAufbauen()
{
    Hauptfenster* f = FormOberfläche();
    if (!f)
        return;
    if (QAction* trenner = f->TrennleisteFinderliste())
        trenner->setVisible(colFinder.Count() >= 1);
    Menuefeld* menue = f->MenueFinder();
    if (!menue)
        return;
    for (int i = 1; i <= colFinder.Count(); ++i) {
        if (menue->UBound() < i)
            menue->Load(i);
        const cFinder& finder = colFinder(i);
        QAction* a = menue->Item(i);
        a->setText(finder.Name);
        menue->SetTag(i, finder.SQLCode);
        const QString name = finder.Name.toLower();
        a->setVisible(name != QStringLiteral("übersicht1-finder") && name != QStringLiteral("übersicht2-finder"));
    }
    for (int i = colFinder.Count() + 1; i <= menue->UBound(); ++i)
        menue->Item(i)->setVisible(false);
}

void TVAnwendungButtonAnlegen()
{
    QString pfad;
    for (const char* datei : TVAnwendungDateien)
        if (ModulGrundbefehle::DateiVorhanden(QString::fromUtf8(datei)))
            pfad = QString::fromUtf8(datei);
    if (pfad.isEmpty())
        return;
    cSpezialButton b;
    b.Grafik = QStringLiteral("tv");
    b.Programmfunktion = pfad;
    b.SystemButton = true;
    b.Tooltiptext = QStringLiteral("TV anzeigen");
    int vor = 0;
    for (int i = 1; i <= colSpezialButtons.Count(); ++i)
        if (colSpezialButtons(i).SystemButton) {
            vor = i;
            break;
        }
    colSpezialButtons.Add(b, QString(), vor);
}

bool GrosseSchriftAktiv(Hauptfenster* fenster)
{
    QWidget* label = fenster ? fenster->LabelDPIMessung() : nullptr;
    return label && label->height() >= 16;
}

}
