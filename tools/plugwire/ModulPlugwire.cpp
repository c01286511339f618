#include "tools/plugwire/ModulPlugwire.h"

#include "listfetch/ModulInfDateiInternet.h"
#include "platform/core/Programmordner.h"
#include "platform/core/Prompter.h"
#include "shared/ModulGrundbefehle.h"
#include "shared/ModulInfDatei.h"
#include "shared/ModulRegistrierung.h"
#include "shared/ModulTextZeile2CollectionArray.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QLocale>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <cmath>

namespace ModulPlugwire {

using namespace ModulRegistrierung;

namespace {

const QString kKlasse = QStringLiteral("Anwendungsdaten");
const QString kListe = QStringLiteral("AddOns");

QString Schluessel(const QString& name) { return AddOnOrdner + QStringLiteral("\\AddOn_") + name; }

int32_t Zahl(const QString& text)
{
    bool ok = false;
    const double z = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(z))
        return 0;
    return int32_t(std::nearbyint(std::clamp(z, -2147483648.0, 2147483647.0)));
}

QString ListeLesen()
{
    Variant v{QString()};
    RegWertLesen(HKEY_LOCAL_MACHINE, AddOnOrdner, kListe, v);
    return v.IstText() ? v.RohText() : QString();
}

bool Gelistet(const QString& liste, const QString& name)
{
    return (u',' + liste + u',').contains(u',' + name + u',', Qt::CaseInsensitive);
}

// The small status window of a run that is not silent.
class FormPlugWire : public QWidget {
public:
    explicit FormPlugWire(const QString& text)
    {
        setWindowTitle(QStringLiteral("Installation"));
        auto* layout = new QVBoxLayout(this);
        LabelStatus = new QLabel(text, this);
        layout->addWidget(LabelStatus);
        resize(320, 90);
    }
    QLabel* LabelStatus;
};

}

TextListe ListeAufteilen(const QString& Text, const QString& Trennzeichen, const QString& Trennzeichen2)
{
    TextListe liste;
    const QString text = Text.trimmed();
    if (text.isEmpty())
        return liste;
    auto naechsterTrenner = [&](qsizetype ab) {
        qsizetype t = text.indexOf(Trennzeichen, ab);
        if (!Trennzeichen2.isEmpty()) {
            const qsizetype t2 = text.indexOf(Trennzeichen2, ab);
            if (t2 >= 0 && (t < 0 || t2 < t))
                return std::pair{t2, Trennzeichen2.size()};
        }
        return std::pair{t, Trennzeichen.size()};
    };
    qsizetype pos = 0;
    for (;;) {
        qsizetype feldende = 0, weiter = 0;
        if (text[pos] == u'"') {
            // A quoted field ends with the next quote; the character after it, whatever it
            // is, counts as the separator. An unclosed quote runs to the end.
            const qsizetype zu = text.indexOf(u'"', pos + 1);
            feldende = zu < 0 ? text.size() : zu + 1;
            weiter = zu < 0 ? text.size() + 1 : zu + 2;
        } else {
            const auto [trenner, laenge] = naechsterTrenner(pos);
            feldende = trenner < 0 ? text.size() : trenner;
            weiter = trenner < 0 ? text.size() + 1 : trenner + laenge;
        }
        QString feld = text.mid(pos, feldende - pos).trimmed();
        if (feld.startsWith(u'\n'))
            feld.remove(0, 1);
        liste.Add(ModulTextZeile2CollectionArray::AnfuehrungszeichenEntfernen(feld));
        if (weiter > text.size())
            break;
        pos = weiter;
        if (pos == text.size()) {
            liste.Add(QString());  // a separator at the end leaves a last, empty field
            break;
        }
    }
    return liste;
}

QString UngueltigesZeichenImNamen(const QString& Name)
{
    const QString erlaubt = QStringLiteral("abcdefghijklmnopqrstuvwxyz01234567890_-öäüß");
    for (const QChar c : Name) {
        const QChar k = c.toLower();
        if (!erlaubt.contains(k))
            return QString(k);
    }
    return {};
}

Auftrag KommandozeileAuswerten(const QString& Kommandozeile, const QString& EigenerOrdner)
{
    Auftrag a;
    QString felder = Kommandozeile;
    if (Kommandozeile.left(2).toLower() == u"-s") {
        a.leise = true;
        felder = Kommandozeile.mid(2).trimmed();
    }
    const TextListe teile = ListeAufteilen(felder, QStringLiteral(","));
    const int n = teile.Count();
    auto feld = [&](int i) { return i <= n ? teile(i) : QString(); };
    if (n == 0)
        return a;
    AddOn& o = a.addOn;
    o.AddOnName = feld(1).trimmed();
    if (n <= 2) {
        a.aktion = Aktion::Entfernen;
        return a;
    }
    a.aktion = Aktion::Registrieren;
    o.KurzBeschreibung = feld(2).trimmed();
    o.ExeDateiname = feld(3).trimmed();
    if (!o.ExeDateiname.contains(u'\\') && !o.ExeDateiname.contains(u'/'))
        o.ExeDateiname = ModulGrundbefehle::BackslashAnhaengen(EigenerOrdner) + o.ExeDateiname;
    o.SpezialButtonToolTiptext = o.KurzBeschreibung;
    if (n >= 4) {
        o.EinbindungsModus = Zahl(feld(4));
        o.ParameterFest = feld(5);
        o.ParameterZusatz = Zahl(feld(6));
        o.LangBeschreibung = feld(7);
        o.SpezialButtonGrafikName = feld(8).isEmpty() ? QStringLiteral("AddOn") : feld(8);
        o.SpezialButtonToolTiptext = feld(9).isEmpty() ? o.KurzBeschreibung : feld(9);
    }
    return a;
}

bool Registrieren(const AddOn& a)
{
    const QString k = Schluessel(a.AddOnName);
    if (!RegSchluesselVorhanden(HKEY_LOCAL_MACHINE, k))
        RegSchluesselAnlegen(HKEY_LOCAL_MACHINE, k, kKlasse);
    bool ok = true;
    auto schreiben = [&](const char* name, const Variant& wert) {
        ok = RegWertSchreiben(HKEY_LOCAL_MACHINE, k, QString::fromLatin1(name), wert) && ok;
    };
    schreiben("AddOnName", Variant(a.AddOnName));
    schreiben("EinbindungsModus", Variant(a.EinbindungsModus));
    schreiben("ExeDateiname", Variant(a.ExeDateiname));
    schreiben("ParameterFest", Variant(a.ParameterFest));
    schreiben("ParameterZusatz", Variant(a.ParameterZusatz));
    schreiben("KurzBeschreibung", Variant(a.KurzBeschreibung));
    schreiben("LangBeschreibung", Variant(a.LangBeschreibung));
    schreiben("SpezialButtonGrafikName", Variant(a.SpezialButtonGrafikName));
    schreiben("SpezialButtonToolTiptext", Variant(a.SpezialButtonToolTiptext));
    QString liste = ListeLesen();
    if (!Gelistet(liste, a.AddOnName)) {
        if (!liste.isEmpty() && !liste.endsWith(u','))
            liste += u',';
        liste += a.AddOnName;
        ok = RegWertSchreiben(HKEY_LOCAL_MACHINE, AddOnOrdner, kListe, Variant(liste)) && ok;
    }
    return ok;
}

bool Entfernen(const QString& Name)
{
    bool ok = true;
    const QString k = Schluessel(Name);
    if (RegSchluesselVorhanden(HKEY_LOCAL_MACHINE, k))
        ok = RegSchluesselLoeschen(HKEY_LOCAL_MACHINE, k);
    const QString liste = ListeLesen();
    if (!Gelistet(liste, Name))
        return ok;
    TextListe teile = ListeAufteilen(liste, QStringLiteral(","));
    QStringList rest;
    bool entfernt = false;
    for (int i = 1; i <= teile.Count(); ++i) {
        if (!entfernt && teile(i).trimmed().toLower() == Name.trimmed().toLower()) {
            entfernt = true;
            continue;
        }
        rest << teile(i);
    }
    return RegWertSchreiben(HKEY_LOCAL_MACHINE, AddOnOrdner, kListe, Variant(rest.join(u','))) && ok;
}

QString Verwendung()
{
    QString text = QStringLiteral("Nicht genügend Parameter übergeben.\r\n\r\n"
                                  "Um mit dieser Datei ein AddOn einrichten zu lassen, geben Sie bitte mindestens\r\n"
                                  "Name, Kurzbeschreibung und Dateiname der Exe an. Zum Beispiel:\r\n\r\n"
                                  "plugwire.exe \"Etikettor\",\"Videoetiketten drucken\",\"C:\\Etikettor.exe\" \r\n\r\n"
                                  "Eine vollständige Liste alle möglichen Optionen finden Sie im FAQ-Bereich unter \r\n");
    const QString seiten = ModulInfDatei::Konfiguration.wwwonlinefaq.isEmpty() ? ModulInfDatei::Konfiguration.wwwhomepage
                                                                                : ModulInfDatei::Konfiguration.wwwonlinefaq;
    return text + seiten;
}

bool VersionZuAlt(const QString& Version)
{
    return !Version.isEmpty() &&
           (Version.startsWith(u'3') || QStringLiteral(";400;410;420;").contains(u';' + Version + u';'));
}

bool Ausfuehren(const QString& Kommandozeile)
{
    const QString ordner = Plattform::Programmordner();
    try {
        ModulInfDatei::InfDateiAuslesen(ModulGrundbefehle::BackslashAnhaengen(ordner) + QStringLiteral("velmora.cfg"));
    } catch (const Laufzeitfehler&) {
        // only the web addresses of the messages come from there
    }
    Variant version{QString()};
    RegWertLesen(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Ornavel\\Guidora\\Gemeinsames"), QStringLiteral("Version"),
                 version);
    if (VersionZuAlt(version.IstText() ? version.RohText() : version.ToString())) {
        if (Plattform::MsgBox(QStringLiteral("Der Velmora Quintaro (4.3 oder höher) ist nicht installiert, oder wurde noch "
                                             "nie gestartet.\r\nMöchten Sie den Velmora Quintaro jetzt herunterladen ?"),
                              Box::YesNo | Box::Question) == Box::Yes &&
            !ModulInfDatei::Konfiguration.wwwhomepage.isEmpty())
            ModulInfDateiInternet::MitVerknuepfungOeffnen(ModulInfDatei::Konfiguration.wwwhomepage);
        return false;
    }
    Auftrag a = KommandozeileAuswerten(Kommandozeile, ordner);
    if (a.aktion == Aktion::Keine) {
        Plattform::MsgBox(Verwendung(), Box::Information | Box::OKOnly, QStringLiteral("PlugWire"));
        return false;
    }
    const QString zeichen = UngueltigesZeichenImNamen(a.addOn.AddOnName);
    if (!zeichen.isEmpty()) {
        Plattform::MsgBox(QStringLiteral("Das Zeichen (") + zeichen + QStringLiteral(") ist im AddOn-Namen nicht erlaubt."),
                          Box::Critical | Box::OKOnly, QStringLiteral("PlugWire.exe"));
        return false;
    }
    const bool registrieren = a.aktion == Aktion::Registrieren;
    std::unique_ptr<FormPlugWire> form;
    if (!a.leise) {
        form = std::make_unique<FormPlugWire>(registrieren ? QStringLiteral("Das Zusatzprogramm wird installiert ..")
                                                           : QStringLiteral("Das Zusatzprogramm wird entfernt .."));
        form->show();
        form->repaint();
    }
    const bool ok = registrieren ? Registrieren(a.addOn) : Entfernen(a.addOn.AddOnName);
    QCoreApplication::processEvents();
    if (!ok)
        Plattform::MsgBox(QStringLiteral("Die Einträge des Zusatzprogramms konnten nicht vollständig gespeichert werden.") +
                              QStringLiteral("\r\n") + Plattform::RegLetzterFehler(),
                          Box::Critical | Box::OKOnly, QStringLiteral("PlugWire.exe"));
    if (form) {
        QEventLoop schleife;
        QTimer::singleShot(1000, &schleife, &QEventLoop::quit);
        schleife.exec();
    }
    return ok;
}

}
