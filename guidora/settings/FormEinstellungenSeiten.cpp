// The pages of the settings dialog: their controls at their design places, the
// connections of the controls to their handlers and what a mouse move over each does.
#include "guidora/settings/FormEinstellungen.h"
#include "guidora/settings/FormEinstellungenIntern.h"
#include "guidora/settings/ModulEinstellungsregeln.h"
#include "shared/ModulNetworkManager.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTreeWidget>

using namespace EinstellungenIntern;

namespace {

QLabel* Beschriftung(QWidget* seite, const QString& text, int l, int t, int b, bool fett = false)
{
    auto* l1 = new QLabel(text, seite);
    if (fett) {
        QFont f = l1->font();
        f.setBold(true);
        l1->setFont(f);
    }
    G(l1, l, t, b, 225);
    return l1;
}

QCheckBox* Haken(QWidget* seite, const QString& text, int l, int t, int b, const char* name)
{
    auto* c = new QCheckBox(text, seite);
    c->setObjectName(QString::fromUtf8(name));
    G(c, l, t, b, 240);
    return c;
}

QRadioButton* Option(QWidget* seite, const QString& text, int l, int t, int b, const char* name)
{
    auto* o = new QRadioButton(text, seite);
    o->setObjectName(QString::fromUtf8(name));
    G(o, l, t, b, 240);
    return o;
}

QComboBox* Liste(QWidget* seite, const QStringList& eintraege, bool editierbar, int l, int t, int b, const char* name)
{
    auto* c = new QComboBox(seite);
    c->setObjectName(QString::fromUtf8(name));
    c->setEditable(editierbar);
    c->addItems(eintraege);
    c->setInsertPolicy(QComboBox::NoInsert);
    G(c, l, t, b, 315);
    return c;
}

QLineEdit* Feld(QWidget* seite, const QString& text, int l, int t, int b, const char* name)
{
    auto* e = new QLineEdit(text, seite);
    e->setObjectName(QString::fromUtf8(name));
    G(e, l, t, b, 285);
    return e;
}

QPushButton* Knopf(QWidget* eltern, const QString& text, int l, int t, int b, int h, const char* name)
{
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(QString::fromUtf8(name));
    k->setAutoDefault(false);
    G(k, l, t, b, h);
    return k;
}

QStringList MinutenEintraege(const QString& nachsatz)
{
    QStringList l;
    for (int m : {0, 1, 2, 5, 10, 15, 30, 60})
        l << QString::number(m) + nachsatz;
    return l;
}

// A small picture for the delete command: a bin.
QPixmap Papierkorb()
{
    QPixmap bild(16, 16);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setPen(QColor(60, 60, 60));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(3, 4, 9, 11);
    p.drawLine(1, 3, 14, 3);
    p.drawRect(6, 1, 3, 2);
    for (int x : {5, 7, 9})
        p.drawLine(x + 1, 6, x + 1, 13);
    return bild;
}

}

void FormEinstellungen::SeitenAufbauen()
{
    const struct {
        int nr;
        QWidget** seite;
        const char* name;
    } seiten[] = {{1, &FrameOberfläche, "FrameOberfläche"},
                  {2, &FrameInternetVerbindung, "FrameInternetVerbindung"},
                  {3, &FrameFreshKick, "FrameFreshKick"},
                  {4, &FrameDatenbestand, "FrameDatenbestand"},
                  {5, &FrameFavoritensender, "FrameFavoritensender"},
                  {6, &FrameImportExport, "FrameImportExport"},
                  {7, &FrameOutlook, "FrameOutlook"},
                  {8, &FrameSpezialButtons, "FrameSpezialButtons"},
                  {9, &FrameErscheinungsbild, "FrameErscheinungsbild"},
                  {10, &FrameSendungsoptionen, "FrameSendungsoptionen"},
                  {12, &FrameWeckora, "FrameWeckora"},
                  {13, &FrameTVAufzeichnung, "FrameTVAufzeichnung"}};
    for (const auto& s : seiten) {
        auto* w = new QWidget(this);
        w->setObjectName(QString::fromUtf8(s.name));
        G(w, 2640, 765, 8805, 5640);
        w->hide();
        *s.seite = w;
        Seiten.insert(s.nr, w);
    }
    Seite1();
    Seite2();
    Seite3();
    Seite4();
    Seite5();
    Seite6();
    Seite7();
    Seite8();
    Seite9();
    Seite10();
    Seite12();
    Seite13();
}

void FormEinstellungen::Seite1()
{
    QWidget* s = FrameOberfläche;
    LabelStartFenster = Beschriftung(s, QStringLiteral("Start-Fenster :"), 150, 180, 2500);
    ComboBootWindow = Liste(s, {QStringLiteral("0 - kein Fenster"), QStringLiteral("1 - Splashscreen")}, false, 2700, 150, 2200,
                            "ComboBootWindow");
    LabelProgrammstart = Beschriftung(s, QStringLiteral("Start-Modus :"), 150, 540, 2500);
    ComboProgrammstart = Liste(s,
                               {QStringLiteral("0 - Normale Ansicht"), QStringLiteral("1 - Neudaten-Suche"),
                                QStringLiteral("2 - Jetzt-Ansicht"), QStringLiteral("3 - Favoritenliste"),
                                QStringLiteral("4 - Übersichtsseite"), QStringLiteral("5 - Tabellarische Sicht")},
                               false, 2700, 510, 2700, "ComboProgrammstart");
    const QStringList zeiten = {QStringLiteral("0:00"),  QStringLiteral("5:00"),  QStringLiteral("8:00"),
                                QStringLiteral("10:00"), QStringLiteral("12:00"), QStringLiteral("14:00"),
                                QStringLiteral("15:00"), QStringLiteral("18:00"), QStringLiteral("20:00"),
                                QStringLiteral("20:15"), QStringLiteral("22:00")};
    LabelZeitdarstellung = Beschriftung(s, QStringLiteral("Zeitdarstellung :"), 150, 900, 2500);
    TextDarstellungsUhrzeit = Liste(s, zeiten, true, 2700, 870, 1000, "TextDarstellungsUhrzeit");
    TextDarstellungsUhrzeit->setEditText(QStringLiteral("5:00"));
    Beschriftung(s, QStringLiteral("bis"), 3780, 900, 400);
    TextDarstellungsEndzeit = Liste(s, zeiten, true, 4200, 870, 1000, "TextDarstellungsEndzeit");
    TextDarstellungsEndzeit->setEditText(QStringLiteral("5:00"));
    LabelTageInTagesleiste = Beschriftung(s, QStringLiteral("Anzahl Tage in Tagesleiste :"), 150, 1260, 2500);
    ComboTagesLeisteAnzeigeTage = Liste(s, {QStringLiteral("7"), QStringLiteral("14"), QStringLiteral("21")}, true, 2700,
                                        1230, 1000, "ComboTagesLeisteAnzeigeTage");
    ComboTagesLeisteAnzeigeTage->setEditText(QStringLiteral("7"));
    LabelZeitzone = Beschriftung(s, QStringLiteral("Zeitzonenkorrektur :"), 150, 1620, 2500);
    ComboZeitZone = Liste(s, ModulEinstellungsregeln::ZeitzonenEintraege(), false, 2700, 1590, 1300, "ComboZeitZone");
    Beschriftung(s, QStringLiteral("Maximale Suchergebnisse :"), 150, 1980, 2500);
    ComboMaximaleSuchergebnisse = Liste(s,
                                        {QStringLiteral("100"), QStringLiteral("300"), QStringLiteral("1000"),
                                         QStringLiteral("5000"), QStringLiteral("10000")},
                                        false, 2700, 1950, 1300, "ComboMaximaleSuchergebnisse");

    int y = 2460;
    const int zeile = 270;
    CheckStartMaximiert = Haken(s, QStringLiteral("Programmfenster maximiert starten"), 150, y, 3950, "CheckStartMaximiert");
    CheckEndeZeitAnzeigen =
        Haken(s, QStringLiteral("Endezeit von Sendungen mit anzeigen"), 150, y += zeile, 3950, "CheckEndeZeitAnzeigen");
    CheckHyperlinksUnterstreichen =
        Haken(s, QStringLiteral("Hyperlinks unterstreichen"), 150, y += zeile, 3950, "CheckHyperlinksUnterstreichen");
    CheckSuchbegriffeMarkieren =
        Haken(s, QStringLiteral("Suchbegriffe markieren"), 150, y += zeile, 3950, "CheckSuchbegriffeMarkieren");
    CheckIEKontextMenü =
        Haken(s, QStringLiteral("Internet Explorer-Kontextmenü anzeigen"), 150, y += zeile, 3950, "CheckIEKontextMenü");
    CheckSenderlogoAnzeigen =
        Haken(s, QStringLiteral("Logos der Sender anzeigen"), 150, y += zeile, 3950, "CheckSenderlogoAnzeigen");
    CheckAnzeigeAktualisieren =
        Haken(s, QStringLiteral("Ansicht nach 5 Minuten aktualisieren"), 150, y += zeile, 3950, "CheckAnzeigeAktualisieren");
    y = 2460;
    chkSendungsOptionenInKurzform = Haken(s, QStringLiteral("Sendungsoptionen in Kurzform darstellen"), 4150, y, 4600,
                                          "chkSendungsOptionenInKurzform");
    CheckShowViewCodesZeigen = Haken(s, QStringLiteral("Showview-Codes in Übersichten anzeigen"), 4150, y += zeile, 4600,
                                     "CheckShowViewCodesZeigen");
    CheckShowViewVPSCodesZeigen = Haken(s, QStringLiteral("VPS-Showview-Codes in Übersichten anzeigen"), 4150, y += zeile,
                                        4600, "CheckShowViewVPSCodesZeigen");
    CheckDatumstrennlinieAnzeigen = Haken(s, QStringLiteral("Gruppierung nach Datum in Übersichten"), 4150, y += zeile, 4600,
                                          "CheckDatumstrennlinieAnzeigen");
    chkSendungsOptionenMassenaktionen = Haken(s, QStringLiteral("Optionen für Massenaktionen anzeigen"), 4150, y += zeile,
                                              4300, "chkSendungsOptionenMassenaktionen");
    chkSendungsOptionenTabellarischeUebersicht =
        Haken(s, QStringLiteral("Optionen für tabellarische Übersicht anzeigen"), 4150, y += zeile, 4600,
              "chkSendungsOptionenTabellarischeUebersicht");
    chkTagesleisteMitHeuteBeginnen = Haken(s, QStringLiteral("Tagesleiste beginnt mit heutigem Tag"), 4150, y += zeile, 4600,
                                           "chkTagesleisteMitHeuteBeginnen");
}

void FormEinstellungen::Seite2()
{
    QWidget* s = FrameInternetVerbindung;
    Beschriftung(s, QStringLiteral("Internetverbindung :"), 150, 150, 6000, true);
    optEinwahlWindows =
        Option(s, QStringLiteral("Die Interneteinwahl Windows überlassen"), 300, 480, 6000, "optEinwahlWindows");
    optEinwahlSelbst = Option(s, QStringLiteral("Die Einwahl selbst festlegen :"), 300, 810, 4000, "optEinwahlSelbst");
    cmbDFUEVerbindung = Liste(s, {}, true, 600, 1140, 4000, "cmbDFUEVerbindung");
}

void FormEinstellungen::Seite3()
{
    QWidget* s = FrameFreshKick;
    Beschriftung(s, QStringLiteral("TV-Update :"), 150, 120, 4000, true);
    CheckTippsBeimDownload = Haken(s, QStringLiteral("&Tipps beim Download anzeigen"), 300, 390, 4000, "CheckTippsBeimDownload");
    CheckDatumZeitSynchronisieren = Haken(s, QStringLiteral("Systemzeit dieses PCs synchronisieren"), 300, 660, 4000,
                                          "CheckDatumZeitSynchronisieren");
    CheckDownloadOKBestätigung =
        Haken(s, QStringLiteral("nach Download Hinweis anzeigen"), 300, 930, 4000, "CheckDownloadOKBestätigung");
    CheckDownloadFilmbilder =
        Haken(s, QStringLiteral("Bilder zu den Sendungen herunterladen"), 4300, 390, 4450, "CheckDownloadFilmbilder");
    FrameDownloadFilmbilder = new QWidget(s);
    FrameDownloadFilmbilder->setObjectName(QStringLiteral("FrameDownloadFilmbilder"));
    G(FrameDownloadFilmbilder, 4500, 660, 4300, 780);
    OptionDownloadFilmbilderAlles = Option(FrameDownloadFilmbilder, QStringLiteral("Alle Bilder die verfügbar sind"), 0, 0,
                                           4200, "OptionDownloadFilmbilderAlles");
    OptionDownloadFilmbilderNurBeste = Option(FrameDownloadFilmbilder, QStringLiteral("Nur Bilder von Tagestipps und"), 0,
                                              270, 3900, "OptionDownloadFilmbilderNurBeste");
    OptionDownloadFilmbilderNurBesteLabel = Beschriftung(
        FrameDownloadFilmbilder, QStringLiteral("Sendungen mit rotem oder goldenen Tamsel"), 270, 510, 4000);
    OptionDownloadFilmbilderNurBesteLabel->setObjectName(QStringLiteral("OptionDownloadFilmbilderNurBesteLabel"));

    Beschriftung(s, QStringLiteral("Live-Update :"), 150, 1320, 4000, true);
    CheckLiveUpdateAktiv = Haken(s, QStringLiteral("Live-Update aktivieren"), 300, 1590, 4000, "CheckLiveUpdateAktiv");
    const QString optionen[4] = {QStringLiteral("Bei jeder Herstellung einer DFÜ-Internet-"),
                                 QStringLiteral("Einmal pro Tag, bei Herstellung einer"),
                                 QStringLiteral("Zu einem festgelegten Zeitpunkt eine"),
                                 QStringLiteral("Bei LAN-Internetverbindung, die immer")};
    const QString zweite[4] = {QStringLiteral("verbindung ein TV-Update durchführen"),
                               QStringLiteral("DFÜ-Internetverbindung, aktualisieren"),
                               QStringLiteral("Internetverbindung herstellen und die TV-Daten aktualisieren :"),
                               QStringLiteral("besteht, TV-Daten aktualisieren")};
    for (int i = 0; i < 4; ++i) {
        const int y = 1890 + i * 540;
        OptionLiveUpdateIntervall[size_t(i)] = Option(s, optionen[i], 450, y, 6000, "OptionLiveUpdateIntervall");
        LabelLiveUpdateIntervall[size_t(i)] = Beschriftung(s, zweite[i], 720, y + 240, 6000);
        LabelLiveUpdateIntervall[size_t(i)]->setObjectName(QStringLiteral("LabelLiveUpdateIntervall"));
    }
    LabelLiveUpdateNetworkManager =
        Beschriftung(s, QStringLiteral("Diese beiden Regeln brauchen den NetworkManager; er läuft auf diesem Rechner nicht."), 4800,
                     1890, 3900);
    LabelLiveUpdateNetworkManager->setObjectName(QStringLiteral("LabelLiveUpdateNetworkManager"));
    LabelLiveUpdateNetworkManager->setWordWrap(true);
    LabelLiveUpdateNetworkManager->setStyleSheet(QStringLiteral("color: #a00000;"));
    G(LabelLiveUpdateNetworkManager, 4800, 1890, 3900, 780);
    LabelLiveUpdateNetworkManager->setVisible(!ModulNetworkManager::Vorhanden());
    LabelLiveUpdateIntervallWochentag = Beschriftung(s, QStringLiteral("Wochentag :"), 720, 4140, 1100);
    const char* tage[7] = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    for (int i = 0; i < 7; ++i)
        CheckLiveUpdateWochentag[size_t(i)] =
            Haken(s, QString::fromUtf8(tage[i]), 1850 + i * 640, 4130, 620, "CheckLiveUpdateWochentag");
    LabelLiveUpdateIntervallStartzeit = Beschriftung(s, QStringLiteral("Startzeit :"), 720, 4500, 1100);
    TextLiveUpdateUhrzeit = Feld(s, QStringLiteral("23:59"), 1850, 4470, 700, "TextLiveUpdateUhrzeit");
    LabelLiveUpdateIntervallStartzeitUhr = Beschriftung(s, QStringLiteral("Uhr"), 2620, 4500, 500);
    CheckLiveUpdateShowFreshKick =
        Haken(s, QStringLiteral("Status während Live-Update anzeigen"), 300, 4920, 5000, "CheckLiveUpdateShowFreshKick");
}

void FormEinstellungen::Seite4()
{
    QWidget* s = FrameDatenbestand;
    Beschriftung(s, QStringLiteral("Datenbestand & Zugriffssteuerung :"), 150, 120, 6000, true);
    CheckVersucheBeiZugriffskollision =
        Haken(s, QStringLiteral("Bei Datenzugriffskollision"), 300, 420, 2900, "CheckVersucheBeiZugriffskollision");
    TextVersucheBeiZugriffskollision = Feld(s, QStringLiteral("14"), 3230, 395, 520, "TextVersucheBeiZugriffskollision");
    LabelVersucheBeiZugriffskollision = Beschriftung(s, QStringLiteral("Versuche dann Warnung anzeigen"), 3830, 420, 3600);
    LabelVersucheBeiZugriffskollision->setObjectName(QStringLiteral("LabelVersucheBeiZugriffskollision"));
    cmdDatenbankKomprimieren =
        Knopf(s, QStringLiteral("       Daten ü&berprüfen und optimieren"), 300, 780, 3800, 400, "cmdDatenbankKomprimieren");

    Beschriftung(s, QStringLiteral("Datenbestand jetzt löschen :"), 150, 1380, 6000, true);
    CheckDatenLöschenArchiv =
        Haken(s, QStringLiteral("Alle archivierten Sendungen löschen"), 300, 1680, 6000, "CheckDatenLöschenArchiv");
    CheckDatenLöschenFavoritenliste = Haken(s, QStringLiteral("Favoritenliste und geplante Erinnerungen löschen"), 300, 1950,
                                            6000, "CheckDatenLöschenFavoritenliste");
    CheckDatenLöschenVergangenheit =
        Haken(s, QStringLiteral("Alle vergangenen TV-Daten löschen"), 300, 2220, 6000, "CheckDatenLöschenVergangenheit");
    CheckDatenLöschenZukunft =
        Haken(s, QStringLiteral("Alle heutigen TV-Daten und zukünftige löschen"), 300, 2490, 6000, "CheckDatenLöschenZukunft");
    CacheLöschen = Knopf(s, QStringLiteral("   Daten &löschen"), 300, 2850, 2500, 400, "CacheLöschen");
    PictureCacheLöschen = new QLabel(CacheLöschen);
    PictureCacheLöschen->setObjectName(QStringLiteral("PictureCacheLöschen"));
    PictureCacheLöschen->setPixmap(Papierkorb());
    PictureCacheLöschen->setGeometry(6, (CacheLöschen->height() - 16) / 2, 16, 16);

    CheckDatenAlterBegrenzen =
        Haken(s, QStringLiteral("TV-Daten die älter sind als "), 300, 3420, 2700, "CheckDatenAlterBegrenzen");
    TextMaximalesDatenAlter = Feld(s, QStringLiteral("14"), 3030, 3395, 520, "TextMaximalesDatenAlter");
    Beschriftung(s, QStringLiteral("Tage automatisch löschen"), 3630, 3420, 3000);

    Beschriftung(s, QStringLiteral("Datenbestand :"), 150, 3900, 6000, true);
    DatenLokal = Option(s, QStringLiteral("Daten lokal speichern"), 300, 4200, 4000, "DatenLokal");
    DatenImNetzwerk = Option(s, QStringLiteral("Daten im Netzwerk ablegen .."), 300, 4500, 3200, "DatenImNetzwerk");
    cmdSetzteNetzwerkPfade = Knopf(s, QStringLiteral("&festlegen .."), 3600, 4440, 1500, 360, "cmdSetzteNetzwerkPfade");
}

void FormEinstellungen::Seite5()
{
    QWidget* s = FrameFavoritensender;
    Beschriftung(s, QStringLiteral("Senderauswahl :"), 735, 420, 2760);
    const auto liste = [s](const char* name) {
        auto* l = new QTreeWidget(s);
        l->setObjectName(QString::fromUtf8(name));
        l->setRootIsDecorated(false);
        l->setSelectionBehavior(QAbstractItemView::SelectRows);
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        l->setUniformRowHeights(true);
        return l;
    };
    ListViewAlleSender = liste("ListViewAlleSender");
    ListViewAlleSender->setHeaderLabels({QStringLiteral("Bezeichnung")});
    ListViewAlleSender->header()->setSectionsClickable(true);
    G(ListViewAlleSender, 735, 705, 2760, 4500);
    ListViewAlleSender->setColumnWidth(0, P(2500, this));

    FrameFavoritenFavoritenbuttons = new QWidget(s);
    FrameFavoritenFavoritenbuttons->setObjectName(QStringLiteral("FrameFavoritenFavoritenbuttons"));
    G(FrameFavoritenFavoritenbuttons, 3510, 705, 405, 2760);
    cmdFavoritHinzu = Knopf(FrameFavoritenFavoritenbuttons, QStringLiteral(">"), 30, 0, 345, 405, "cmdFavoritHinzu");
    cmdFavoritEntfernen = Knopf(FrameFavoritenFavoritenbuttons, QStringLiteral("<"), 30, 480, 345, 405, "cmdFavoritEntfernen");
    cmdFavoritHinzuAlle = Knopf(FrameFavoritenFavoritenbuttons, QStringLiteral(">>"), 30, 1200, 345, 405, "cmdFavoritHinzuAlle");
    cmdFavoritEntfernenAlle =
        Knopf(FrameFavoritenFavoritenbuttons, QStringLiteral("<<"), 30, 1680, 345, 405, "cmdFavoritEntfernenAlle");

    ListViewFavoritenSender = liste("ListViewFavoritenSender");
    ListViewFavoritenSender->setHeaderLabels({QStringLiteral("Bezeichnung"), QStringLiteral("Nr"), QStringLiteral("KzSchützen")});
    G(ListViewFavoritenSender, 3915, 705, 2760, 4500);
    // Name and number both in view.
    ListViewFavoritenSender->setColumnWidth(0, P(1900, this));
    ListViewFavoritenSender->setColumnWidth(1, P(600, this));
    ListViewFavoritenSender->setColumnHidden(2, true);

    FrameFavoritenSenderbuttons = new QWidget(s);
    FrameFavoritenSenderbuttons->setObjectName(QStringLiteral("FrameFavoritenSenderbuttons"));
    G(FrameFavoritenSenderbuttons, 6675, 705, 1440, 4095);
    cmdFavoritNachOben = Knopf(FrameFavoritenSenderbuttons, QStringLiteral("Nach o&ben"), 90, 0, 1300, 405, "cmdFavoritNachOben");
    cmdFavoritNachUnten =
        Knopf(FrameFavoritenSenderbuttons, QStringLiteral("Nach &unten"), 90, 480, 1300, 405, "cmdFavoritNachUnten");
    cmdFavoritUmbenennen =
        Knopf(FrameFavoritenSenderbuttons, QStringLiteral("Umbenennen"), 90, 1200, 1300, 405, "cmdFavoritUmbenennen");
    cmdFavoritNummerieren =
        Knopf(FrameFavoritenSenderbuttons, QStringLiteral("Nummerieren"), 90, 1680, 1300, 405, "cmdFavoritNummerieren");

    popupFavoritHinzu = new QMenu(this);
    popupFavoritHinzu->setObjectName(QStringLiteral("popupFavoritHinzu"));
    popupFavoritHinzuFreeSender = popupFavoritHinzu->addAction(QStringLiteral("Alle Free-Sender"));
    popupFavoritHinzuAlleSender = popupFavoritHinzu->addAction(QStringLiteral("Alle Sender"));
    popupFavoritHinzu->addSeparator();
}

void FormEinstellungen::Seite6()
{
    QWidget* s = FrameImportExport;
    Beschriftung(s, QStringLiteral("Import / Export :"), 150, 150, 6000, true);
    cmdEinstellungenGrundstellen =
        Knopf(s, QStringLiteral("Standard wiederherstellen .."), 300, 480, 3600, 400, "cmdEinstellungenGrundstellen");
    cmdExport = Knopf(s, QStringLiteral("Einstellungen &exportieren >>"), 300, 1000, 3600, 400, "cmdExport");
    cmdImport = Knopf(s, QStringLiteral("Einstellungen &importieren <<"), 300, 1500, 3600, 400, "cmdImport");
}

void FormEinstellungen::Seite7()
{
    QWidget* s = FrameOutlook;
    Beschriftung(s, QStringLiteral("Outlook-Termine :"), 150, 150, 6000, true);
    Beschriftung(s, QStringLiteral("Betreff"), 150, 885, 700);
    TextBetreff = new QLineEdit(s);
    TextBetreff->setObjectName(QStringLiteral("TextBetreff"));
    G(TextBetreff, 900, 840, 7700, 315);
    Beschriftung(s, QStringLiteral("Inhalt"), 150, 1185, 700);
    TextInhalt = new QPlainTextEdit(s);
    TextInhalt->setObjectName(QStringLiteral("TextInhalt"));
    TextInhalt->setTabChangesFocus(true);
    G(TextInhalt, 900, 1140, 7700, 1920);
    cmdOutlookFeldliste = Knopf(s, QStringLiteral("&Platzhalter einfügen .."), 900, 3150, 2700, 400, "cmdOutlookFeldliste");
    cmdOutlookFeldliste->setEnabled(false);
    // Pressing it must leave the template field its selection, which the placeholder replaces.
    cmdOutlookFeldliste->setFocusPolicy(Qt::NoFocus);
    Beschriftung(s, QStringLiteral("Status"), 150, 3720, 700);
    ComboStatus = Liste(s,
                        {QStringLiteral("0 - Frei"), QStringLiteral("1 - Mit Vorbehalt"), QStringLiteral("2 - Gebucht"),
                         QStringLiteral("3 - Abwesend")},
                        false, 900, 3690, 2700, "ComboStatus");
    ComboPrivat = Liste(s, {QStringLiteral("0 - Kein Privat-Status"), QStringLiteral("1 - Privat-Status")}, false, 900, 4080,
                        2700, "ComboPrivat");
    ComboReminder = Liste(s, {QStringLiteral("0 - ohne Erinnerung"), QStringLiteral("1 - mit Erinnerung")}, false, 900, 4470,
                          2700, "ComboReminder");
    CheckTermineInsVCSFormat =
        Haken(s, QStringLiteral("Termine im VCS-Format erstellen"), 900, 4920, 5000, "CheckTermineInsVCSFormat");
    // No calendar automation here: without the VCS choice the file goes to the desktop's calendar.
    auto* kalender = Beschriftung(s,
                                  QStringLiteral("Ohne VCS-Format wird der Termin als Datei an die Kalenderanwendung "
                                                 "übergeben, die Ihr Desktop für Kalenderdaten eingerichtet hat."),
                                  900, 5280, 7700);
    kalender->setWordWrap(true);
    kalender->setObjectName(QStringLiteral("LabelKalenderanwendung"));
    G(kalender, 900, 5280, 7700, 450);

    popupOutlookFeldliste = new QMenu(this);
    popupOutlookFeldliste->setObjectName(QStringLiteral("popupOutlookFeldliste"));
    const struct {
        const char* name;
        const char* text;
        const char* feld;
    } felder[] = {{"popupOutlookFeldTitel", "Titel der Sendung", "[Titel]"},
                  {"popupOutlookFeldOriginaltitel", "Originaltitel der Sendung", "[Originaltitel]"},
                  {"popupOutlookFeldSender", "Name des Senders", "[Sender]"},
                  {"popupOutlookFeldDatum", "Datum der Sendung", "[Datum]"},
                  {"popupOutlookFeldUhrzeit", "Uhrzeit der Sendung", "[Uhrzeit]"},
                  {"popupOutlookFeldShowview", "ShowView-Kennzahl", "[Showview]"},
                  {"popupOutlookFeldRegie", "Regisseur der Sendung", "[Regie]"},
                  {"popupOutlookFeldDarsteller", "Liste der Darsteller", "[Darsteller]"},
                  {"popupOutlookFeldLand", "Herstellungsland", "[Land]"},
                  {"popupOutlookFeldJahr", "Herstellungsjahr", "[Jahr]"},
                  {"popupOutlookFeldKurzbeschreibung", "Kurzbeschreibung", "[Kurzbeschreibung]"},
                  {"popupOutlookFeldLangbeschreibung", "Langbeschreibung", "[Langbeschreibung]"},
                  {"popupOutlookFeldHyperlink", "Webadresse der Sendungsdetails", "[Hyperlink]"}};
    for (const auto& f : felder) {
        QAction* a = popupOutlookFeldliste->addAction(QString::fromUtf8(f.text));
        a->setObjectName(QString::fromUtf8(f.name));
        const QString feld = QString::fromUtf8(f.feld);
        connect(a, &QAction::triggered, this, [this, feld] { OutlookFeldEinfügen(feld); });
    }
}

void FormEinstellungen::Seite8()
{
    QWidget* s = FrameSpezialButtons;
    PictureRahmenButtons = new QWidget(s);
    PictureRahmenButtons->setObjectName(QStringLiteral("PictureRahmenButtons"));
    PictureRahmenButtons->setAutoFillBackground(true);
    QPalette weiss = PictureRahmenButtons->palette();
    weiss.setColor(QPalette::Window, Qt::white);
    PictureRahmenButtons->setPalette(weiss);
    G(PictureRahmenButtons, 750, 675, 2190, 3345);
    PictureButtons = new EinstellungenButtonliste(PictureRahmenButtons);
    PictureButtons->setObjectName(QStringLiteral("PictureButtons"));
    PictureButtons->setPalette(weiss);
    G(PictureButtons, 0, 0, 2145, 2940);
    VScroll = new QScrollBar(Qt::Vertical, PictureRahmenButtons);
    VScroll->setObjectName(QStringLiteral("VScroll"));
    G(VScroll, 1920, 0, 240, 3315);
    VScroll->hide();
    // Element 1 of both arrays exists from the start; more are made as copies of it.
    auto* bild = new QLabel(PictureButtons);
    bild->setObjectName(QStringLiteral("PictureSpezialButton"));
    bild->setAutoFillBackground(true);
    QPalette dunkel = bild->palette();
    dunkel.setColor(QPalette::Window, QColor(0x40, 0x40, 0x40));
    bild->setPalette(dunkel);
    bild->setGeometry(5, 6, 30, 28);
    bild->setAlignment(Qt::AlignCenter);
    bild->hide();
    PictureSpezialButton << bild;
    auto* text = new QLabel(QStringLiteral("Label"), PictureButtons);
    text->setObjectName(QStringLiteral("LabelSpezialButton"));
    text->setWordWrap(true);
    text->setAutoFillBackground(true);
    text->setGeometry(35, 6, 92, 13);
    text->hide();
    LabelSpezialButton << text;

    FrameSpezialButtonButtons = new QWidget(s);
    FrameSpezialButtonButtons->setObjectName(QStringLiteral("FrameSpezialButtonButtons"));
    G(FrameSpezialButtonButtons, 3045, 675, 1620, 2580);
    CommandNeu = Knopf(FrameSpezialButtonButtons, QStringLiteral("Hin&zufügen"), 105, 0, 1410, 435, "CommandNeu");
    CommandEdit = Knopf(FrameSpezialButtonButtons, QStringLiteral("&Editieren"), 105, 405, 1410, 435, "CommandEdit");
    CommandLöschen = Knopf(FrameSpezialButtonButtons, QStringLiteral("Ent&fernen"), 105, 825, 1410, 435, "CommandLöschen");
}

void FormEinstellungen::Seite9()
{
    QWidget* s = FrameErscheinungsbild;
    Beschriftung(s, QStringLiteral("Erscheinungsbild :"), 750, 150, 3000, true);
    Beschriftung(s, QStringLiteral("Aktuelles Erscheinungsbild :"), 750, 480, 2700);
    LabelAktuellesErscheinungsbild = Beschriftung(s, QString(), 3500, 480, 5000, true);
    LabelAktuellesErscheinungsbild->setObjectName(QStringLiteral("LabelAktuellesErscheinungsbild"));
    ListViewGUIs = new QListWidget(s);
    ListViewGUIs->setObjectName(QStringLiteral("ListViewGUIs"));
    ListViewGUIs->setViewMode(QListView::IconMode);
    ListViewGUIs->setIconSize(QSize(160, 120));
    ListViewGUIs->setMovement(QListView::Static);
    ListViewGUIs->setResizeMode(QListView::Adjust);
    ListViewGUIs->setSpacing(8);
    G(ListViewGUIs, 750, 855, 7900, 4600);
}

void FormEinstellungen::Seite10()
{
    QWidget* s = FrameSendungsoptionen;
    Beschriftung(s, QStringLiteral("Sendungsoptionen :"), 150, 120, 6000, true);
    const char* texte[9] = {nullptr,
                            "Wiederholung suchen",
                            "An Sendetermin erinnern",
                            "Nach Outlook übertragen",
                            "Zur Favoritenliste hinzufügen",
                            "Sendung weiterempfehlen",
                            "Sendung archivieren",
                            "Sendung digital aufzeichnen",
                            "Sendungsoptionen verwalten"};
    for (int i = 1; i <= 8; ++i)
        CheckSendungsoption[size_t(i)] = Haken(s, QString::fromUtf8(texte[i]), 300, 150 + i * 300, 6000, "CheckSendungsoption");
    Beschriftung(s, QStringLiteral("Darstellung :"), 150, 2950, 6000, true);
    OptionSendungsoptionenKurz =
        Option(s, QStringLiteral("Sendungsoptionen nur in Kurzform"), 300, 3250, 6000, "OptionSendungsoptionenKurz");
    OptionSendungsoptionenAusführlich = Option(s, QStringLiteral("Sendungsoptionen ausführlich erläutern"), 300, 3550, 6000,
                                               "OptionSendungsoptionenAusführlich");
    OptionSendungsoptionenAusführlich->setChecked(true);
}

void FormEinstellungen::Seite12()
{
    QWidget* s = FrameWeckora;
    Beschriftung(s, QStringLiteral("Erinnerungen :"), 150, 100, 6000, true);
    LabelErinnerungsvorlauf = Beschriftung(s, QStringLiteral("Standardvorlauf für Erinnerungen :"), 300, 420, 3400);
    LabelErinnerungsvorlauf->setObjectName(QStringLiteral("LabelErinnerungsvorlauf"));
    ComboStandardTerminVorlauf =
        Liste(s, MinutenEintraege(QStringLiteral(" min")), true, 3750, 390, 1300, "ComboStandardTerminVorlauf");
    ComboStandardTerminVorlauf->setEditText(QStringLiteral("5 min"));
    LabelWaveDateiBeiErinnerung =
        Beschriftung(s, QStringLiteral("Folgende Wave-Datei bei Erinnerung abspielen :"), 300, 800, 6000);
    LabelWaveDateiBeiErinnerung->setObjectName(QStringLiteral("LabelWaveDateiBeiErinnerung"));
    TextWeckoraEigeneWave = Feld(s, QString(), 300, 1060, 5300, "TextWeckoraEigeneWave");
    cmdWeckoraEigeneWaveDurchsuchen = Knopf(s, QStringLiteral(".."), 5650, 1050, 420, 300, "cmdWeckoraEigeneWaveDurchsuchen");

    LabelWeitereErinnerungseinstellungen = Beschriftung(s, QStringLiteral("Einzel- oder Dauererinnerung :"), 300, 1470, 6000);
    LabelWeitereErinnerungseinstellungen->setObjectName(QStringLiteral("LabelWeitereErinnerungseinstellungen"));
    int y = 1710;
    const int zeile = 240;
    OptionErinnerungstyp0 =
        Option(s, QStringLiteral("Bei Erstellung eines Termins nachfragen"), 450, y, 7800, "OptionErinnerungstyp0");
    OptionErinnerungstyp1 = Option(s, QStringLiteral("Immer Einzelerinnerung"), 450, y += zeile, 7800, "OptionErinnerungstyp1");
    OptionErinnerungstyp2 = Option(s, QStringLiteral("Immer Dauererinnerung"), 450, y += zeile, 7800, "OptionErinnerungstyp2");
    CheckDauererinnerungenAlleZeigen = Haken(s, QStringLiteral("Alle Termine von Dauererinnerungen anzeigen"), 450, y += zeile,
                                             7800, "CheckDauererinnerungenAlleZeigen");
    CheckDoppelPunktimTitelRegelAnwenden =
        Haken(s, QStringLiteral("Sendungstitel nur bis zum \":\" oder \"/\" verwenden"), 450, y += zeile, 7800,
              "CheckDoppelPunktimTitelRegelAnwenden");
    Beschriftung(s, QStringLiteral("Favoritenliste :"), 300, y += zeile + 60, 6000);
    CheckFavoritenlisteSofortBereinigen = Haken(s, QStringLiteral("Vergangene Einträge sofort entfernen"), 450, y += zeile,
                                                7800, "CheckFavoritenlisteSofortBereinigen");
    Beschriftung(s, QStringLiteral("Taskleisten-Symbol (Weckora) :"), 300, y += zeile + 60, 6000);
    CheckWeckoraMitDoppelklickZumQuintaro = Haken(s, QStringLiteral("Mit Doppelklick zum Quintaro (Systray-Symbol)"), 450,
                                                  y += zeile, 7800, "CheckWeckoraMitDoppelklickZumQuintaro");
    CheckWeckoraTagesTippAnzeigen =
        Haken(s, QStringLiteral("Tagestipp in Kontextmenü anzeigen"), 450, y += zeile, 7800, "CheckWeckoraTagesTippAnzeigen");
    CheckWeckoraTerminePassivAnzeigen = Haken(s, QStringLiteral("Erinnerungsfenster nur passiv öffnen (ohne Focus)"), 450,
                                              y += zeile, 7800, "CheckWeckoraTerminePassivAnzeigen");
    CheckWeckoraStartMitSystemstart =
        Haken(s, QStringLiteral("Erinnerungsmodul mit Windows starten"), 450, y += zeile, 7800, "CheckWeckoraStartMitSystemstart");
    CheckWeckoraBalkenAnzeigen = Haken(s, QStringLiteral("Statusbalken aktueller Sendungen darstellen"), 450, y += zeile, 7800,
                                       "CheckWeckoraBalkenAnzeigen");
}

void FormEinstellungen::Seite13()
{
    QWidget* s = FrameTVAufzeichnung;
    Beschriftung(s, QStringLiteral("TV-Aufzeichnung :"), 150, 120, 6000, true);
    CheckTVAufzeichnungAktivieren = Haken(s, QStringLiteral("Folgende TV-Applikation zur Aufzeichnung verwenden :"), 300, 420,
                                          6500, "CheckTVAufzeichnungAktivieren");
    TextTVApplikation = new QLabel(s);
    TextTVApplikation->setObjectName(QStringLiteral("TextTVApplikation"));
    TextTVApplikation->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    TextTVApplikation->setAutoFillBackground(true);
    G(TextTVApplikation, 600, 720, 4800, 315);
    cmdTVApplikationHinzu = Knopf(s, QStringLiteral("Suchen / Testen .."), 5500, 700, 2000, 360, "cmdTVApplikationHinzu");
    Beschriftung(s, QStringLiteral("Programmordner der TV-Applikation :"), 600, 1200, 5000);
    TextTVApplikationPfad = Feld(s, QString(), 600, 1470, 4800, "TextTVApplikationPfad");
    cmdTVAppPfadSuchen = Knopf(s, QStringLiteral(".."), 5500, 1460, 420, 300, "cmdTVAppPfadSuchen");
    Beschriftung(s, QStringLiteral("Aufnahmevorlauf und Nachlaufzeit für Aufzeichnungen :"), 600, 1950, 6500);
    ComboTVAufzeichnungVorlauf = Liste(s, MinutenEintraege(QStringLiteral(" min eher beginnen")), true, 600, 2220, 2800,
                                       "ComboTVAufzeichnungVorlauf");
    ComboTVAufzeichnungVorlauf->setEditText(QStringLiteral("5 min eher beginnen"));
    ComboTVAufzeichnungNachlauf = Liste(s, MinutenEintraege(QStringLiteral(" min später beenden")), true, 3550, 2220, 2800,
                                        "ComboTVAufzeichnungNachlauf");
    ComboTVAufzeichnungNachlauf->setEditText(QStringLiteral("5 min später beenden"));
    Beschriftung(s, QStringLiteral("Weitere Optionen :"), 600, 2700, 6000);
    int y = 2970;
    CheckTVAufzeichnungStumm = Haken(s, QStringLiteral("Während der Aufzeichnung PC stumm schalten (mute)"), 750, y, 7000,
                                     "CheckTVAufzeichnungStumm");
    CheckTVAufzeichnungHinweis = Haken(s, QStringLiteral("Kurz vor der Aufzeichnung ein Hinweisfenster anzeigen"), 750, y += 270,
                                       7000, "CheckTVAufzeichnungHinweis");
    CheckTVAufzeichnungUmschalten = Haken(s, QStringLiteral("Programmplatz-/Kanalwechsel-Funktionalität nutzen"), 750,
                                          y += 270, 7000, "CheckTVAufzeichnungUmschalten");
    CheckTVAufzeichnungDebugInfo = Haken(s, QStringLiteral("Debug-Infomationen während der Fernsteuerung anzeigen"), 750,
                                         y += 270, 7000, "CheckTVAufzeichnungDebugInfo");
    CheckTVAufzeichnungenVerbinden = Haken(s, QStringLiteral("Angrenzende TV-Aufzeichnungen verbinden, falls gleicher Sender"),
                                           750, y += 270, 7000, "CheckTVAufzeichnungenVerbinden");
}
