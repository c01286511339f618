#include "ModulBlankseiten.h"

#include "guidora/core/Aufrufe.h"
#include "guidora/core/Hauptfenster.h"
#include "guidora/core/ModulMain.h"
#include "guidora/core/Sanduhr.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Datum.h"
#include "platform/core/Laufzeitfehler.h"
#include "shared/Einstellungen.h"

#include <QDir>
#include <QFile>
#include <QImage>

namespace ModulBlankseiten {
namespace {

int g_zaehler = 0;
std::function<bool(const QString&, const QString&, int32_t, bool)> g_skalierer;

bool Skalieren(const QString& quelle, const QString& ziel, int32_t groesse, bool nachHoehe)
{
    if (g_skalierer)
        return g_skalierer(quelle, ziel, groesse, nachHoehe);
    QImage bild(quelle);
    if (bild.isNull() || groesse < 1)
        return false;
    const QImage klein = nachHoehe ? bild.scaledToHeight(groesse, Qt::SmoothTransformation)
                                   : bild.scaledToWidth(groesse, Qt::SmoothTransformation);
    QDir().mkpath(QFileInfo(ziel).absolutePath());
    return klein.save(ziel, "BMP");
}

void Schreiben(const QString& name, const QStringList& zeilen)
{
    QFile f(ModulMain::ProgrammPath + name);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Laufzeitfehler(75, f.errorString() + QStringLiteral(": ") + f.fileName());
    QString text;
    for (const QString& z : zeilen)
        text += z + QStringLiteral("\r\n");
    if (f.write(Plattform::ZuCp1252(text)) < 0)
        throw Laufzeitfehler(75, f.errorString() + QStringLiteral(": ") + f.fileName());
}

}  // namespace

void SkaliererSetzen(std::function<bool(const QString&, const QString&, int32_t, bool)> skalierer)
{
    g_skalierer = std::move(skalierer);
}

void BildzaehlerZuruecksetzen() { g_zaehler = 0; }

void BlankHTMLerstellen()
{
    QStringList blank{QStringLiteral("<META http-equiv=\"content-type\" content=\"text/html; charset=iso-8859-1\"> "),
                      QStringLiteral("<html>"), QStringLiteral("<HEAD>"),
                      QStringLiteral("<TITLE>Das aktuelle Fernsehprogramm</TITLE>"), QStringLiteral("<STYLE type=\"text/css\">"),
                      QStringLiteral("<!--")};
    if (!Einstellungen.HyperlinksUnterstreichen)
        blank << QStringLiteral("a.no_underline {text-decoration: none;}");
    blank << QStringLiteral("BODY {}") << QStringLiteral("//-->") << QStringLiteral("</STYLE>") << QStringLiteral("</HEAD>");
    const QString look = Einstellungen.GUIName.toLower();
    if (look == u"quintaro4")
        blank << QStringLiteral("<body BGCOLOR='#FFFEFF' TEXT='#000000'>");
    else if (look == u"quintaro5")
        blank << QStringLiteral("<body style=\"background-image: url(gifs/velmora5_background-offset.jpg);background-attachment:fixed;\" "
                                "bgcolor=#FFFEFF text=#000000>");
    blank << QStringLiteral("</body>") << QStringLiteral("</html>");
    Schreiben(QStringLiteral("blank.html"), blank);
    for (const char* name : {"aktuell.html", "bereich.html", "downloadsuche.html", "favoriten.html", "finder.html",
                             "primetime.html", "sendung.html", "suche.html", "tabelle.html", "tagestipps.html",
                             "vorschau.html", "startseite.html"})
        Schreiben(QLatin1String(name), {QStringLiteral("<html>"), QStringLiteral("</html>")});
}

QString BildVerkleinern(const QString& quelle, int32_t breite, int32_t hoehe)
{
    const QString ziel = ModulMain::TempPath + QStringLiteral("bild%1.bmp").arg(g_zaehler + 1, 2, 10, QLatin1Char('0'));
    const bool nachHoehe = hoehe >= 1;
    if (!Skalieren(quelle, ziel, nachHoehe ? hoehe : breite, nachHoehe))
        return {};  // no path to an older picture of that name
    g_zaehler = (g_zaehler + 1) % 100;
    return ziel;
}

void TempBilderLoeschen()
{
    QDir ordner(ModulMain::TempPath);
    for (const QString& name : ordner.entryList({QStringLiteral("bild*.bmp")}, QDir::Files))
        QFile::remove(ordner.filePath(name));
}

}

namespace ModulDarstellung {

void AnsichtDarstellen()
{
    using namespace ModulMain;
    Hauptfenster* f = FormOberfläche();
    if (!f)
        return;
    const QString look = Einstellungen.GUIName.toLower();
    if (look == u"quintaro5") {
        f->SeiteDarstellen();
        return;
    }
    if (look != u"quintaro4")
        return;
    switch (AnsichtsModus) {
    case 0:
        if (AnsichtSenderNr > 0)
            f->ShowAktuell(AnsichtSenderNr, AnzeigeDatum);
        break;
    case 1:
        Sanduhr::Ein();
        f->ShowTabelle(AnzeigeDatum);
        if (!AbbruchAngefordert)
            Sanduhr::Aus();
        break;
    case 2:
        f->ShowTagestipps(AnzeigeDatum);
        break;
    case 3: {
        struct Fenster {
            int h, m, bisH, bisM, bisS;
            bool folgetag;
        };
        static const Fenster tabelle[] = {{5, 0, 9, 59, 59, false},   {10, 0, 13, 59, 59, false},
                                          {14, 0, 17, 59, 59, false}, {18, 0, 20, 14, 59, false},
                                          {20, 15, 21, 59, 59, false}, {22, 0, 23, 59, 59, false},
                                          {0, 0, 4, 59, 59, true}};
        for (const Fenster& z : tabelle) {
            if (std::abs(ZeitfensterUhrzeit - Plattform::TimeSerial(z.h, z.m, 0)) > 1e-7)
                continue;
            ZeitfensterVon = Plattform::TimeSerial(z.h, z.m, 0);
            ZeitfensterBis = Plattform::TimeSerial(z.bisH, z.bisM, z.bisS);
            f->ShowBereich(ZeitfensterVon, ZeitfensterBis, AnzeigeDatum + (z.folgetag ? 1 : 0));
            break;
        }
        break;
    }
    default:
        break;
    }
}

}
