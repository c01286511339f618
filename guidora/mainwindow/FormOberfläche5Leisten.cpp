// Top banner, day bar, title line and preview title.
#include "controls/GlossKnob/GlossKnob.h"
#include "guidora/pages/Bildfeld.h"
#include "guidora/mainwindow/FormOberfläche5.h"
#include "guidora/mainwindow/ModulFensterregeln.h"
#include "guidora/pages/ModulTagesfarben.h"
#include "guidora/pages/Seitenbrowser.h"
#include "platform/core/Datum.h"
#include "platform/core/Uhr.h"
#include "shared/GemeinsamesModulSender.h"
#include "shared/ModulGrundbefehle.h"
#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QThread>

using Anbindung::E;
using Anbindung::Z;

namespace {
struct Bannerknopf {
    const char* key;
    const char* tooltip;
    const char* bild;
};
const Bannerknopf Bannerknoepfe[9] = {
    {"links", "zurück", "links"},          {"hoch", "vorheriger Tag", "hoch"},
    {"runter", "nächster Tag", "runter"},   {"heute", "Übersicht heute", "star"},
    {"tabelle", "Tabelle zeigen", "tabelle"}, {"2015", "Sendungen 20:15", "2015"},
    {"2200", "Sendungen 22:00", "2200"},    {"favoriten", "Favoritenliste", "heute"},
    {"download", "TV-Update ausführen", "download"},
};
}

void FormOberfläche5::BannerAufbauen()
{
    for (int i = 0; i < 9; ++i) {
        auto* k = new GlossKnob(PictureTopbanner2);
        k->setObjectName(QStringLiteral("BannerButton"));
        const QString bild = QString::fromLatin1(Bannerknoepfe[i].bild);
        if (i == 0) {
            const QString inaktiv = Gif(QStringLiteral("velmora5_topgrafik-button1-links.gif"));
            k->LoadPictureNormal(inaktiv);
            k->LoadPictureMouseDown(inaktiv);
            k->LoadPictureMouseOver(inaktiv);
        } else {
            k->LoadPictureNormal(Gif(QStringLiteral("velmora5_topgrafik-button0-%1.gif").arg(bild)));
            k->LoadPictureMouseDown(Gif(QStringLiteral("velmora5_topgrafik-button1-%1.gif").arg(bild)));
            k->LoadPictureMouseOver(Gif(QStringLiteral("velmora5_topgrafik-button2-%1.gif").arg(bild)));
        }
        k->move(0, (PictureTopbanner2->height() - k->height()) / 2);
        k->SetTooltipptext(QString::fromUtf8(Bannerknoepfe[i].tooltip));
        connect(k, &GlossKnob::Click, this, [this, i] { BannerButton_Click(i); });
        k->show();
        BannerButton << k;
        BannerButtonTag << QString::fromUtf8(Bannerknoepfe[i].key);
    }
}

void FormOberfläche5::ZurückButtonSetzen(const QString& url)
{
    GlossKnob* k = BannerButton.value(0);
    if (!k)
        return;
    BannerButtonTag[0] = ModulFensterregeln::ZurueckSchluessel(Anbindung::GetSeitenname(url), ZurückMöglich);
    if (BannerButtonTag[0].isEmpty()) {
        const QString inaktiv = Gif(QStringLiteral("velmora5_topgrafik-button1-links.gif"));
        k->LoadPictureNormal(inaktiv);
        k->LoadPictureMouseDown(inaktiv);
        k->LoadPictureMouseOver(inaktiv);
    } else {
        k->LoadPictureNormal(Gif(QStringLiteral("velmora5_topgrafik-button0-links.gif")));
        k->LoadPictureMouseDown(Gif(QStringLiteral("velmora5_topgrafik-button1-links.gif")));
        k->LoadPictureMouseOver(Gif(QStringLiteral("velmora5_topgrafik-button2-links.gif")));
    }
}

void FormOberfläche5::BannerButton_Click(int index)
{
    if (index < 0 || index >= BannerButtonTag.size())
        return;
    const QString key = BannerButtonTag[index].trimmed().toLower();
    const auto mitSanduhr = [](const std::function<void()>& f) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        f();
        QApplication::restoreOverrideCursor();
    };
    if (key == QLatin1String("heute")) {
        mitSanduhr([this] {
            Z().GewähltesDatum = Plattform::Heute();
            TagesLeisteAktualisieren(true);
            ShowUebersicht(Plattform::Heute(), false);
        });
    } else if (key == u"übersicht") {
        Hauptbrowser->Navigate(Z().ProgrammPath + QStringLiteral("startseite.html"));
    } else if (key == QLatin1String("hoch") || key == QLatin1String("runter")) {
        mitSanduhr([this, key] {
            Z().GewähltesDatum += key == QLatin1String("hoch") ? -1 : 1;
            SeiteDarstellen();
        });
    } else if (key == QLatin1String("links")) {
        if (Hauptbrowser->ReadyState() == 1)
            Hauptbrowser->stop();
        else
            Hauptbrowser->back();
        ZurückButtonSetzen(Hauptbrowser->LocationURL());
    } else if (key == QLatin1String("download")) {
        Aktion(QStringLiteral("MenueUpdate"))->trigger();
    } else if (key == QLatin1String("favoriten")) {
        Aktion(QStringLiteral("MenueFavoritenliste"))->trigger();
    } else if (key == QLatin1String("2015")) {
        Aktion(QStringLiteral("MenueSendungen2015"))->trigger();
    } else if (key == QLatin1String("2200")) {
        Aktion(QStringLiteral("MenueSendungen2200"))->trigger();
    } else if (key == QLatin1String("tabelle")) {
        Aktion(QStringLiteral("MenueTabellarischeAnsicht"))->trigger();
    }
}

// ---- day bar

void FormOberfläche5::Tagesbild(Bildfeld* feld, const QString& schluessel)
{
    static QHash<QString, QPixmap> bilder;
    auto it = bilder.find(schluessel);
    if (it == bilder.end())
        it = bilder.insert(schluessel, QPixmap(Gif(QStringLiteral("velmora5_tag-%1.gif").arg(schluessel))));
    feld->BildSetzen(*it);
}

void FormOberfläche5::TagesLeisteAktualisieren(bool GewähltenTagZeigen)
{
    StandardFrameLeisteTagWocheVor->Tag = QStringLiteral("0");
    bool heuteSichtbar = false;
    const double heute = Plattform::Heute();
    const int tage = E().TagesLeisteAnzeigeTage;
    const int rechtsUnten = StandardFrameLeisteRechts->y() + StandardFrameLeisteRechts->height();
    for (int i = 0; i < tage; ++i) {
        const double tag = Plattform::NurTag(Z().ErsterTagDerTagesleiste) + i;
        if (i >= StandardFrameLeisteTag.size()) {
            auto* f = new Bildfeld(StandardFrame, QStringLiteral("StandardFrameLeisteTag"));
            f->resize(StandardFrameLeisteTag.first()->size());
            f->MausHoch = [this, i](int b, int, int, int) { StandardFrameLeisteTag_MouseUp(i, b); };
            StandardFrameLeisteTag << f;
            StandardFrameLeisteTagHeute->raise();
        }
        Bildfeld* f = StandardFrameLeisteTag[i];
        if (i > 0) {
            Bildfeld* vor = StandardFrameLeisteTag[i - 1];
            f->move(StandardFrameLeisteTag.first()->x(), vor->y() + vor->height());
        }
        Tagesbild(f, ModulFensterregeln::TagesbildSchluessel(tag, Plattform::NurTag(Z().GewähltesDatum), GewähltenTagZeigen,
                                                              Z().DatenVerfügbarVon, Z().DatenVerfügbarBis));
        f->setToolTip(ModulFensterregeln::TagesTooltip(tag, heute));
        f->Tag = ModulGrundbefehle::DatumZuZeitstempel(tag);
        const bool passt = f->y() + f->height() < rechtsUnten;
        f->setVisible(passt);
        if (passt)
            StandardFrameLeisteTagWocheVor->Tag = QString::number(i);
        f->update();
        if (tag == heute) {
            StandardFrameLeisteTagHeute->move(StandardFrameLeisteTagHeute->x(), f->y() + 19);
            StandardFrameLeisteTagHeute->HintergrundSetzen(GewähltenTagZeigen && heute == Plattform::NurTag(Z().GewähltesDatum)
                                                               ? QColor(255, 255, 255)
                                                               : QColor(190, 190, 190));
            StandardFrameLeisteTagHeute->Tag = QString::number(i);
            heuteSichtbar = Z().DatenVerfügbarVon <= heute && heute <= Z().DatenVerfügbarBis;
        }
    }
    for (int i = tage; i < StandardFrameLeisteTag.size(); ++i)
        StandardFrameLeisteTag[i]->hide();
    StandardFrameLeisteTagHeute->setVisible(heuteSichtbar);
    StandardFrameLeisteTagHeute->raise();
    Aktion(QStringLiteral("PopupTagesLeiste7Tage"))->setChecked(tage == 7);
    Aktion(QStringLiteral("PopupTagesLeiste14Tage"))->setChecked(tage == 14);
    Aktion(QStringLiteral("PopupTagesLeiste21Tage"))->setChecked(tage == 21);
    Bildfeld* f0 = StandardFrameLeisteTag.first();
    StandardFrameLeisteTagWocheZurück->move(f0->x() + 1, std::max(0, f0->y() - StandardFrameLeisteTagWocheZurück->height()));
    StandardFrameLeisteTagWocheVor->show();
    const int k = StandardFrameLeisteTagWocheVor->Tag.toInt();
    if (k <= 0 || tage <= 0)
        return;
    Bildfeld* letzter = StandardFrameLeisteTag[k];
    StandardFrameLeisteTagWocheVor->move(StandardFrameLeisteTag[tage - 1]->x() + 1, std::max(0, letzter->y() + letzter->height()));
}

void FormOberfläche5::StandardFrameLeisteTag_MouseUp(int Index, int Button)
{
    if (Button == 1) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        Z().GewähltesDatum = ModulGrundbefehle::TextZuDatum(StandardFrameLeisteTag.value(Index, StandardFrameLeisteTag.first())->Tag);
        NachSeiteNeuBauen(Hauptseitenname(), false);
        QApplication::restoreOverrideCursor();
    } else if (Button == 2) {
        PopupTagesLeiste->popup(QCursor::pos());
    }
}

void FormOberfläche5::Wochenblättern(int richtung)
{
    for (int schritt = 0; schritt < 7; ++schritt) {
        Z().ErsterTagDerTagesleiste += richtung;
        TagesLeisteAktualisieren(true);
        StandardFrame->repaint();
        QThread::msleep(20);
    }
}

void FormOberfläche5::TagesLeisteTageSetzen(int16_t tage)
{
    E().TagesLeisteAnzeigeTage = tage;
    TagesLeisteAktualisieren(true);
    OberflächeOrdnen();
}

void FormOberfläche5::TagesLeisteHeute()
{
    Z().ErsterTagDerTagesleiste = ModulFensterregeln::ErsterTagFuerHeute(E().TagesleisteMitHeuteBeginnen, Plattform::Jetzt(),
                                                                        E().DarstellungsStartzeit);
    Z().GewähltesDatum = Plattform::Heute();
    TagesLeisteAktualisieren(true);
    SeiteDarstellen();
}

// ---- title line

int FormOberfläche5::TitelSenderUnterZeiger(int x) const
{
    const QString teil = ModulFensterregeln::TitelSenderteil(StandardFrameTiteltext1->text());
    if (teil.isEmpty() && !StandardFrameTiteltext1->text().contains(QLatin1Char('|')))
        return 0;
    if (x > QFontMetrics(StandardFrameTiteltext1->font()).horizontalAdvance(teil))
        return 0;
    const QString gesucht = teil.toLower();
    const auto& alle = GemeinsamesModul::colAlleSender;
    for (int i = 1; i <= alle.Count(); ++i)
        if (alle(i)->Bezeichnung.toLower() == gesucht && !alle(i)->SenderWebseite.isEmpty())
            return i;
    return 0;
}

void FormOberfläche5::StandardFrameTiteltext1_MouseUp(int x)
{
    const int i = TitelSenderUnterZeiger(x);
    if (i > 0)
        Anbindung::BrowserNavigationSteuern(Hauptbrowser, QStringLiteral("sendung.html?[GotoSenderWebseite:%1]").arg(i));
}

void FormOberfläche5::WebBrowserVorschauTitel_DblClick()
{
    const int pos = StandardFrameWebbrowserVorschau->Tag.toInt();
    if (pos > 0)
        ShowSendungsDetails(pos, false, nullptr, QStringLiteral("sendung.html"), QStringLiteral(".."), false);
}
