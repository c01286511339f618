#include "guidora/search/Suchdialoge.h"

#include "guidora/core/Aufrufe.h"
#include "guidora/pages/ModulBrowserSteuerzentrale.h"
#include "guidora/search/Dialoghilfen.h"
#include "guidora/search/FormDownloadSuche.h"
#include "guidora/search/FormFavoritenlisteHinzu.h"
#include "guidora/search/FormFiltersuche.h"
#include "guidora/search/FormFinderDefinieren.h"
#include "guidora/search/FormSuchen.h"
#include "guidora/search/ModulDownloadsucheLauf.h"

#include <QCheckBox>

namespace Suchdialoge {

void SucheZeigen()
{
    FormSuchen::Instanz().FillAndShow();
}

void FiltersucheZeigen()
{
    FormFiltersuche& f = FormFiltersuche::Instanz();
    f.show();
    f.raise();
}

void DownloadsucheDialogZeigen()
{
    FormDownloadSuche& f = FormDownloadSuche::Instanz();
    f.show();
    f.raise();
}

void DownloadsucheAnzeigen()
{
    ModulDownloadsuche::DownloadsucheAnzeigen();
}

void FinderDefinierenZeigen()
{
    FormFinderDefinieren& f = FormFinderDefinieren::Instanz();
    f.SetFinderInListview();
    f.show();
    f.raise();
}

ModulBrowserSteuerzentrale::SuchEintragAuswahl FavoritenlisteHinzuAbfragen()
{
    ModulBrowserSteuerzentrale::SuchEintragAuswahl wahl;
    FormFavoritenlisteHinzu& f = FormFavoritenlisteHinzu::Instanz();
    f.Auswahlabgebrochen = true;
    f.FillAndShow(QString());
    if (!Dialoghilfen::DialogAbwarten(&f, 10) || f.Auswahlabgebrochen)
        return wahl;
    wahl.Auswahlabgebrochen = false;
    wahl.Titel = f.GewählteTitel();
    wahl.Wiederholungen = f.CheckWiederholungen->isChecked();
    wahl.Erinnern = f.CheckErinnern->isChecked();
    wahl.Aufzeichnen = f.CheckAufzeichnen->isChecked();
    return wahl;
}

}
