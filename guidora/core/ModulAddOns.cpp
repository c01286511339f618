#include "guidora/core/ModulAddOns.h"

#include "guidora/core/Hauptfenster.h"
#include "guidora/core/Menuefeld.h"
#include "guidora/core/ModulKonfiguration.h"
#include "guidora/core/ModulMain.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Prompter.h"
#include "platform/ipc/Prozesse.h"
#include "shared/ModulRegistrierung.h"
#include "shared/ModulSystem.h"
#include "shared/ModulTextZeile2CollectionArray.h"

#include <QAction>
#include <QApplication>
#include <QProcess>

namespace ModulAddOns {

using namespace ModulMain;

namespace {

const QString kCRLF = QStringLiteral("\r\n");

QString TextWert(const QString& schluessel, const char* name)
{
    Variant v{QString()};
    ModulRegistrierung::RegWertLesen(HKEY_LOCAL_MACHINE, schluessel, QString::fromUtf8(name), v);
    return v.IstText() ? v.ToString() : (v.IstZahl() ? v.ToString() : QString());
}

int32_t ZahlWert(const QString& schluessel, const char* name)
{
    Variant v{int32_t(0)};
    ModulRegistrierung::RegWertLesen(HKEY_LOCAL_MACHINE, schluessel, QString::fromUtf8(name), v);
    double d = 0;
    if (v.IstZahl())
        return v.ToLong();
    return Plattform::TextZuZahl(v.ToString(), d) ? static_cast<int32_t>(d) : 0;
}

// A name is used inside a registry key path; one that would reach another key is refused.
bool NameZulaessig(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1Char('/'));
}

TextListe NamenLesen()
{
    Variant liste{QString()};
    if (!ModulRegistrierung::RegWertLesen(HKEY_LOCAL_MACHINE, AddOnsSchluessel(), QStringLiteral("AddOns"), liste))
        return {};
    return ModulTextZeile2CollectionArray::TextZeile2Collection(liste.ToString(), QStringLiteral(","), QString(), true,
                                                                 true, false);
}

cAddOn AddOnLesen(const QString& name)
{
    const QString k = AddOnSchluessel(name);
    cAddOn a;
    a.AddOnName = TextWert(k, "AddOnName");
    a.EinbindungsModus = ZahlWert(k, "EinbindungsModus");
    a.ExeDateiname = TextWert(k, "ExeDateiname");
    a.ParameterFest = TextWert(k, "ParameterFest");
    a.ParameterZusatz = ZahlWert(k, "ParameterZusatz");
    a.KurzBeschreibung = TextWert(k, "KurzBeschreibung");
    a.LangBeschreibung = TextWert(k, "LangBeschreibung");
    a.SpezialButtonGrafikName = TextWert(k, "SpezialButtonGrafikName");
    a.SpezialButtonToolTiptext = TextWert(k, "SpezialButtonToolTiptext");
    a.Aktiv = true;
    if (a.AddOnName.toLower() == QStringLiteral("kastrel")) {
        a.KurzBeschreibung = QStringLiteral("An Kastrel übergeben");
        a.LangBeschreibung = QStringLiteral("Klicken Sie hier, um diese Sendung an das AddOn Velmora Kastrel zu übertragen. "
                                            "Mit diesem AddOn und einer \"Video für Windows\" oder WDM-kompatiblen TV-Karte, "
                                            "können Sie diese Sendung digital auf Ihre Festplatte aufzeichnen lassen.");
        a.SpezialButtonGrafikName = QStringLiteral("AddOn");
    }
    return a;
}

void MenuesFuellen(Hauptfenster& f)
{
    if (Menuefeld* menue = f.mnuAddOn()) {
        int n = 0;
        for (int i = 1; i <= colAddOns.Count(); ++i) {
            if (!colAddOns(i).SichtbarFuerMenue())
                continue;
            ++n;
            if (n > menue->UBound())
                menue->Load(n);
            menue->Item(n)->setText(colAddOns(i).KurzBeschreibung);
            menue->Item(n)->setVisible(true);
            menue->SetTag(n, QString::number(i));
        }
        if (QAction* gesamt = f.mnuAddOns())
            gesamt->setVisible(n != 0);
        if (n != 0)
            menue->Item(0)->setVisible(false);
    } else if (QAction* gesamt = f.mnuAddOns()) {
        gesamt->setVisible(false);
    }
    if (Menuefeld* popup = f.PopupBrowserSOAddon()) {
        int n = 0;
        for (int i = 1; i <= colAddOns.Count(); ++i) {
            if (!colAddOns(i).SichtbarFuerSendungsoptionen())
                continue;
            ++n;
            if (n > popup->UBound())
                popup->Load(n);
            popup->Item(n)->setText(colAddOns(i).KurzBeschreibung + QStringLiteral(".."));
            popup->SetTag(n, QString::number(i));
            popup->Item(n)->setVisible(true);
        }
    }
}

void ButtonsAnlegen()
{
    for (int i = 1; i <= colAddOns.Count(); ++i) {
        const cAddOn& a = colAddOns(i);
        if (!a.SichtbarFuerMenue())
            continue;
        cSpezialButton b;
        b.Programmfunktion = QStringLiteral("addon");
        b.ProgrammfunktionParameter = QString::number(i);
        b.Tooltiptext = a.SpezialButtonToolTiptext;
        b.Grafik = a.SpezialButtonGrafikName.toLower().trimmed();
        b.SystemButton = true;
        int vor = 0;
        for (int k = 1; k <= colSpezialButtons.Count(); ++k)
            if (!colSpezialButtons(k).SystemButton) {
                vor = k;
                break;
            }
        colSpezialButtons.Add(b, QString(), vor);
    }
}

}

QString AddOnsSchluessel()
{
    return ModulKonfiguration::RegistrierSchluessel(QStringLiteral("Guidora"));
}

QString AddOnSchluessel(const QString& name)
{
    return QStringLiteral("software\\Ornavel\\Guidora\\Guidora\\AddOn_") + name;
}

void AddOnsEinlesen()
{
    colAddOns.Clear();
    for (const QString& name : NamenLesen())
        if (NameZulaessig(name))
            colAddOns.Add(AddOnLesen(name));
    if (Hauptfenster* f = FormOberfläche())
        MenuesFuellen(*f);
    ButtonsAnlegen();
}

void AddOnEntfernen(const QString& name)
{
    if (!NameZulaessig(name))
        return;
    const QString k = AddOnSchluessel(name);
    if (ModulRegistrierung::RegSchluesselVorhanden(HKEY_LOCAL_MACHINE, k))
        ModulRegistrierung::RegSchluesselLoeschen(HKEY_LOCAL_MACHINE, k);
    Variant liste{QString()};
    ModulRegistrierung::RegWertLesen(HKEY_LOCAL_MACHINE, AddOnsSchluessel(), QStringLiteral("AddOns"), liste);
    const QString text = liste.ToString();
    if (!(QStringLiteral(",") + text + QStringLiteral(",")).contains(QStringLiteral(",") + name + QStringLiteral(","),
                                                                        Qt::CaseInsensitive))
        return;
    TextListe namen = ModulTextZeile2CollectionArray::TextZeile2Collection(text, QStringLiteral(","), QString(), true, true,
                                                                           false);
    for (int i = 1; i <= namen.Count(); ++i)
        if (namen(i).trimmed().toLower() == name.trimmed().toLower()) {
            namen.Remove(i);
            break;
        }
    QStringList rest;
    for (const QString& n : namen)
        rest << n;
    ModulRegistrierung::RegWertSchreiben(HKEY_LOCAL_MACHINE, AddOnsSchluessel(), QStringLiteral("AddOns"),
                                         rest.join(QLatin1Char(',')));
}

QStringList AddOnBefehl(const QString& ExeDateiname, const QString& ParameterFest)
{
    QString programm = ExeDateiname;
    if (!programm.contains(QLatin1Char('\\')) && !programm.contains(QLatin1Char('/')))
        programm = ProgrammPath + programm;
    QStringList befehl{programm};
    if (!ParameterFest.isEmpty())
        befehl << QProcess::splitCommand(ParameterFest);
    return befehl;
}

void AddOnAusMenueStarten(int16_t Index)
{
    if (Index <= 0 || Index > colAddOns.Count())
        return;
    ModulKonfiguration::KonfigurationSpeichernGemeldet(QStringLiteral("AddOnAusMenueStarten"));
    const cAddOn& a = colAddOns(Index);
    const QStringList befehl = AddOnBefehl(a.ExeDateiname, a.ParameterFest);
    try {
        AddOnStarten(befehl.first(), befehl.mid(1), a.AddOnName);
    } catch (...) {
    }
}

void AddOnStarten(const QString& programm, const QStringList& argumente, const QString& AddOnName)
{
    QString fehler;
    const QString datei = Plattform::ProgrammFinden(programm);
    if (datei.isEmpty())
        fehler = Laufzeitfehler::StandardBeschreibung(Fehlernummer::DateiNichtGefunden);
    else if (!ModulSystem::OhneWartenStarten(QStringList{datei} + argumente))
        fehler = Laufzeitfehler::StandardBeschreibung(Fehlernummer::ZugriffVerweigert);
    QApplication::processEvents();
    if (fehler.isEmpty())
        return;
    const QString befehlszeile = (QStringList{programm} + argumente).join(QLatin1Char(' '));
    const QString text = fehler + QStringLiteral(":") + kCRLF + kCRLF + befehlszeile + kCRLF + kCRLF +
                         QStringLiteral("Möchten Sie das AddOn entfernen ?");
    if (Plattform::MsgBox(text, Box::YesNo | Box::DefaultButton2 | Box::Critical, QStringLiteral("Ausführungsfehler")) !=
        Box::Yes)
        return;
    AddOnEntfernen(AddOnName);
    Plattform::MsgBox(QStringLiteral("Diese Änderung wird mit dem nächsten Programmstart wirksam."), Box::Information,
                      QStringLiteral("Zusatz entfernen"));
}

}
