// The frame of the settings dialog: loading and opening, the page switch, the layout,
// OK, cancel, the reset to the defaults and closing.
#include "guidora/settings/FormEinstellungen.h"

#include "controls/Steuerhilfen/Steuerhilfen.h"
#include "guidora/core/Aufrufe.h"
#include "guidora/core/Hauptfenster.h"
#include "guidora/core/ModulKonfiguration.h"
#include "guidora/core/ModulMain.h"
#include "guidora/core/Sanduhr.h"
#include "guidora/search/Dialoghilfen.h"
#include "guidora/settings/FormEinstellungenIntern.h"
#include "guidora/settings/ModulEinstellungenExport.h"
#include "guidora/settings/ModulSpezialButtonEditor.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Prompter.h"
#include "recwright/script/FormAufzeichnungsskript.h"
#include "shared/Einstellungen.h"
#include "shared/FormSysFehler.h"
#include "shared/ModulDateiStarten.h"
#include "shared/ModulSteuertext.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>
#include <cmath>

using namespace EinstellungenIntern;

FormEinstellungen::Werkzeuge FormEinstellungen::werkzeuge;

const std::array<int, 12> FormEinstellungen::Seitennummern = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13};

namespace {

FormEinstellungen* g_instanz = nullptr;

QString Look()
{
    return Einstellungen.GUIName.toLower();
}

void Hintergrund(QWidget* w, const QColor& farbe)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, farbe);
    w->setPalette(p);
}

// A picture of the program folder's "gifs"; a missing file gives no picture.
QPixmap Bild(const QString& name)
{
    return QPixmap(ModulMain::ProgrammPath + QStringLiteral("gifs/") + name);
}

void Fehlerfenster(const QString& text, const Laufzeitfehler& e, const QString& ort)
{
    FormSysFehler::ShowFehler(text, e.Nummer, ort, e.Beschreibung, QString(), QStringLiteral("Fehler"), false, true, false);
}

}

// --- small widgets ---------------------------------------------------------------------

EinstellungenBanner::EinstellungenBanner(QWidget* eltern) : QWidget(eltern)
{
    setAutoFillBackground(true);
}

void EinstellungenBanner::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!Bild.isNull())
        p.drawPixmap(0, 0, Bild);
    if (!Kachel.isNull())
        for (int x : Kacheln)
            p.drawPixmap(x, 0, Kachel);
}

EinstellungenTooltipp::EinstellungenTooltipp(QWidget* eltern) : QWidget(eltern)
{
    setObjectName(QStringLiteral("FrameTooltipp"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, p.color(QPalette::ToolTipBase));
    p.setColor(QPalette::WindowText, p.color(QPalette::ToolTipText));
    setPalette(p);
    LabelTooltipp = new QLabel(this);
    LabelTooltipp->setObjectName(QStringLiteral("LabelTooltipp"));
    LabelTooltipp->setWordWrap(true);
    LabelTooltipp->setPalette(p);
}

void EinstellungenTooltipp::paintEvent(QPaintEvent*)
{
    // LineTooltipp1 along the right edge, LineTooltipp2 along the bottom.
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawLine(width() - 1, 0, width() - 1, height() - 1);
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
}

// --- loading and opening -------------------------------------------------------------------

FormEinstellungen::FormEinstellungen(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormEinstellungen"));
    setWindowTitle(QStringLiteral("Einstellungen"));
    setModal(false);
    setSizeGripEnabled(true);
    resize(P(11445, this), P(7095, this));

    PictureInfoBanner = new EinstellungenBanner(this);
    PictureInfoBanner->setObjectName(QStringLiteral("PictureInfoBanner"));
    G(PictureInfoBanner, 0, 0, 11445, 750);
    LabelBeschreibung = new QLabel(PictureInfoBanner);
    LabelBeschreibung->setObjectName(QStringLiteral("LabelBeschreibung"));
    LabelBeschreibung->setWordWrap(true);
    // The descriptions are written for this font: in the dialog's own font the longest
    // needs more lines than the banner has.
    QFont beschreibung(QStringLiteral("Verdana"));
    beschreibung.setPointSizeF(8.25);
    LabelBeschreibung->setFont(beschreibung);
    LabelBeschreibung->setGeometry(51, 0, 660, 20);
    LinieInfo = new QFrame(this);
    LinieInfo->setObjectName(QStringLiteral("LinieInfo"));
    LinieInfo->setFrameShape(QFrame::HLine);
    LinieInfo->setFrameShadow(QFrame::Plain);
    PictureTamselLinkerFuss = new QLabel(this);
    PictureTamselLinkerFuss->setObjectName(QStringLiteral("PictureTamselLinkerFuss"));
    PictureTamselLinkerFuss->setPixmap(Dialoghilfen::Fussbild());
    PictureTamselLinkerFuss->resize(13, 6);
    PictureTamselRechterFuss = new QLabel(this);
    PictureTamselRechterFuss->setObjectName(QStringLiteral("PictureTamselRechterFuss"));
    PictureTamselRechterFuss->setPixmap(Dialoghilfen::Fussbild());
    PictureTamselRechterFuss->resize(13, 6);

    FrameEinstellungsbereich = new QWidget(this);
    FrameEinstellungsbereich->setObjectName(QStringLiteral("FrameEinstellungsbereich"));
    Hintergrund(FrameEinstellungsbereich, QColor(161, 208, 247));
    G(FrameEinstellungsbereich, 0, 765, 2640, 5640);
    const struct {
        int nr;
        const char* name;
        const char* text;
        int oben;
    } optionen[] = {{1, "OptionOberfläche", "Programmoberfläche", 915},
                    {2, "OptionInternetVerbindung", "Internetverbindung", 1140},
                    {3, "OptionFreshKick", "TV-Update", 1365},
                    {4, "OptionDatenbestand", "Datenbestand", 1590},
                    {5, "OptionFavoritensender", "Senderauswahl", 60},
                    {6, "OptionImportExport", "Import+Export", 2955},
                    {7, "OptionOutlook", "Outlook-Termine", 2610},
                    {8, "OptionSpezialButtons", "Schaltflächen", 2160},
                    {9, "OptionErscheinungsbild", "Erscheinungsbild", 285},
                    {10, "OptionSendungsoptionen", "Sendungsoptionen", 1935},
                    {12, "OptionWeckora", "Erinnerungen", 2385},
                    {13, "OptionTVAufzeichnung", "TV-Aufzeichnung", 600}};
    for (const auto& o : optionen) {
        auto* r = new QRadioButton(QString::fromUtf8(o.text), FrameEinstellungsbereich);
        r->setObjectName(QString::fromUtf8(o.name));
        // The selector's buttons are set by ShowFrame alone, so that none may be chosen.
        r->setAutoExclusive(false);
        G(r, 90, o.oben, o.nr == 1 ? 2670 : 2595, 225);
        Optionen.insert(o.nr, r);
        const int nr = o.nr;
        connect(r, &QRadioButton::clicked, this, [this, nr] {
            if (!EreignisseUnterdrücken)
                ShowFrame(nr);
        });
    }

    SeitenAufbauen();

    FrameButtons = new QWidget(this);
    FrameButtons->setObjectName(QStringLiteral("FrameButtons"));
    G(FrameButtons, 0, 6405, 11445, 690);
    cmdOK = new QPushButton(QStringLiteral("&OK"), FrameButtons);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    G(cmdOK, 4162, 120, 1560, 450);
    cmdOK->setDefault(true);
    cmdAbbrechen = new QPushButton(QStringLiteral("&Abbrechen"), FrameButtons);
    cmdAbbrechen->setObjectName(QStringLiteral("cmdAbbrechen"));
    G(cmdAbbrechen, 5737, 120, 1560, 450);
    cmdAbbrechen->setAutoDefault(false);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdAbbrechen, &QPushButton::clicked, this, [this] { cmdAbbrechen_Click(); });

    FrameTooltipp = new EinstellungenTooltipp(this);
    LabelTooltipp = FrameTooltipp->LabelTooltipp;
    G(FrameTooltipp, 0, 0, 2970, 405);
    LabelTooltipp->setFixedWidth(P(2790, this));
    FrameTooltipp->hide();
    TimerToolTipp = new QTimer(this);
    TimerToolTipp->setObjectName(QStringLiteral("TimerToolTipp"));
    TimerToolTipp->setInterval(1000);
    connect(TimerToolTipp, &QTimer::timeout, this, [this] { TimerToolTipp_Timer(); });

    HandlerVerbinden();
    MausregelnSetzen();
    MausregelnVervollstaendigen();
    g_instanz = this;
    Form_Load();
}

FormEinstellungen::~FormEinstellungen()
{
    if (g_instanz == this)
        g_instanz = nullptr;
}

FormEinstellungen& FormEinstellungen::Instanz()
{
    if (!g_instanz)
        new FormEinstellungen;
    return *g_instanz;
}

bool FormEinstellungen::Geladen()
{
    return g_instanz != nullptr;
}

void FormEinstellungen::Zeigen(int FrameIndex)
{
    Sanduhr::Ein();
    FormEinstellungen& f = Instanz();
    // Every opener shows the stored settings again; only the reminder program's control line
    // (the one opener of page 12) keeps the edits of a dialog that is open.
    if (!(FrameIndex == 12 && f.isVisible()))
        f.Ausfüllen();
    if (FrameIndex > 0)
        f.ShowFrame(FrameIndex);
    f.show();
    f.raise();
    f.activateWindow();
    Sanduhr::Aus();
}

void FormEinstellungen::Form_Load()
{
    Hintergrund(this, Steuerhilfen::Farbe(ModulMain::FormHintergrundfarbe));
    PictureTamselLinkerFuss->move(11, 46);
    PictureTamselRechterFuss->move(26, 46);
    PictureTamselLinkerFuss->raise();
    PictureTamselRechterFuss->raise();
    const QString look = Look();
    if (look == QLatin1String("quintaro4")) {
        PictureInfoBanner->Bild = Bild(QStringLiteral("velmora4_topgrafik-client.gif"));
        PictureInfoBanner->Kachel = QPixmap();
        PictureInfoBanner->resize(PictureInfoBanner->width(), 50);
        PictureTamselLinkerFuss->hide();
        PictureTamselRechterFuss->hide();
        LabelBeschreibung->setGeometry(51, LabelBeschreibung->y(), 660, LabelBeschreibung->height());
    } else if (look == QLatin1String("quintaro5")) {
        PictureInfoBanner->Bild = Bild(QStringLiteral("velmora5_topgrafik-client.jpg"));
        PictureInfoBanner->Kachel = Bild(QStringLiteral("velmora5_topgrafik-client-repeat.jpg"));
        PictureInfoBanner->resize(PictureInfoBanner->width(), 46);
        PictureTamselLinkerFuss->show();
        PictureTamselRechterFuss->show();
        LabelBeschreibung->setGeometry(51, LabelBeschreibung->y(), 665, LabelBeschreibung->height());
        LinieInfo->hide();
        FrameEinstellungsbereich->move(0, 46);
        Hintergrund(FrameEinstellungsbereich, QColor(202, 212, 224));
    }
    NeustartNötig = false;
    if (Hauptfenster* h = FormOberfläche(); h && h->Fenster())
        setWindowIcon(h->Fenster()->windowIcon());
    Hintergrund(PictureInfoBanner, QColor(0, 132, 198));
    QPalette weiss = LabelBeschreibung->palette();
    weiss.setColor(QPalette::WindowText, QColor(255, 255, 255));
    LabelBeschreibung->setPalette(weiss);
    const QColor seitenfarbe = palette().color(QPalette::Base);
    const QColor auswahlfarbe = FrameEinstellungsbereich->palette().color(QPalette::Window);
    for (int nr : Seitennummern) {
        Hintergrund(Seiten[nr], seitenfarbe);
        Hintergrund(Optionen[nr], auswahlfarbe);
    }
    PictureButtons->move(0, 0);
    SpezialButtonListeAufbauen(0);
    m_geladen = true;
    ShowFrame(5);
    Form_Resize();
}

// --- pages ------------------------------------------------------------------------

QString FormEinstellungen::Seitenbeschreibung(int FrameIndex, const QString& look)
{
    const bool modern = look.toLower() == QLatin1String("quintaro5");
    switch (FrameIndex) {
    case 1:
        return QStringLiteral("Legen Sie hier allgemeine Einstellungen zur Programmoberfläche fest.");
    case 2:
        return QStringLiteral("Bestimmen Sie hier, wie der Velmora Quintaro das Internet erreichen kann.");
    case 3:
        return QStringLiteral("Legen Sie hier fest, welche und wieviele Informationen Sie beim Herunterladen der TV-Daten "
                              "erhalten wollen.");
    case 4:
        return QStringLiteral("Der Velmora Quintaro kann heruntergeladene Daten auf der Festplatte, oder im lokalen Netzwerk, "
                              "für andere Quintaro ablegen.");
    case 5:
        return QStringLiteral("Legen Sie hier fest, welche Sender Sie im Velmora Quintaro angezeigt bekommen möchten, und "
                              "welche nicht.");
    case 6:
        return QStringLiteral("Hier können Sie die meisten Einstellungen des Velmora Quintaros in eine Datei exportieren und "
                              "zu einem späteren Zeitpunkt in diesen oder einen anderen Quintaro wieder importieren.");
    case 7:
        return QStringLiteral("Hier können Sie das Aussehen der Termine bestimmen, die der Velmora Quintaro in Ihrem "
                              "persönlichen Terminkalender anlegt, wenn Sie die Sendungsoption \"Nach Outlook übertragen\" "
                              "anwählen.");
    case 8:
        return modern ? QStringLiteral("Legen Sie hier fest, welche Schaltflächen Ihnen im Bereich \"Extras\" in der "
                                       "Navigationsleiste angezeit werden und welche Funktionen diese ausführen sollen.")
                      : QStringLiteral("Legen Sie hier fest, welche Schaltflächen am unteren Fensterrand erscheinen und "
                                       "welche Funktionen diese ausführen sollen.");
    case 9:
        return QStringLiteral("In diesem Bereich können Sie bestimmen, in welchem Erscheinungsbild Ihnen der Velmora "
                              "Quintaro angezeigt werden soll.");
    case 10:
        return modern ? QStringLiteral("Bestimmen Sie hier, welche Optionen Ihnen zu einer Sendung angezeigt werden und zur "
                                       "Verfügung stehen sollen.")
                      : QStringLiteral("Bestimmen Sie hier, welche Sendungsoptionen Ihnen auf der Detailseite einer Sendung "
                                       "zur Verfügung stehen sollen.");
    case 12:
        return QStringLiteral("Hier können Sie alle Einstellungen zu Erinnerungen festlegen.");
    case 13:
        return QStringLiteral("Hier können Sie festlegen, über welche TV-Applikation Sendungen im TV aufgezeichnet werden "
                              "sollen und weitere Einstellungen hierzu vornehmen. Für diese Funktion benötigen Sie eine "
                              "TV-Karte. Die Software dieser Karte wird dann vom ") +
               ModulMain::AppName() + QStringLiteral(" gestartet und verwendet, sobald eine aufzuzeichnende Sendung beginnt.");
    default:
        return {};
    }
}

void FormEinstellungen::ShowFrame(int FrameIndex)
{
    EreignisseUnterdrücken = true;
    for (int nr : Seitennummern)
        Seiten[nr]->setVisible(nr == FrameIndex);
    for (int nr : Seitennummern)
        Optionen[nr]->setChecked(nr == FrameIndex);
    EreignisseUnterdrücken = false;
    const QString look = Look();
    if ((look == QLatin1String("quintaro4") || look == QLatin1String("quintaro5")) && Seiten.contains(FrameIndex))
        LabelBeschreibung->setText(Seitenbeschreibung(FrameIndex, look));
    BeschreibungZentrieren();
    if (FrameIndex == 8) {
        // The list takes the frame's present width before it is built.
        PictureButtons->resize(PictureRahmenButtons->width(), PictureButtons->height());
        VScroll->setGeometry(std::max(0, PictureRahmenButtons->width() - VScroll->width()), 0, VScroll->width(),
                             PictureRahmenButtons->height());
        SpezialButtonListeAufbauen(0);
    }
}

int FormEinstellungen::AktuelleSeite() const
{
    for (int nr : Seitennummern)
        if (Seiten[nr]->isVisibleTo(this))
            return nr;
    return 0;
}

void FormEinstellungen::BeschreibungZentrieren()
{
    const int hoehe = LabelBeschreibung->heightForWidth(LabelBeschreibung->width());
    LabelBeschreibung->resize(LabelBeschreibung->width(), std::max(hoehe, 0));
    LabelBeschreibung->move(LabelBeschreibung->x(), std::max(0, (PictureInfoBanner->height() - LabelBeschreibung->height()) / 2));
}

// --- layout --------------------------------------------------------------------------

void FormEinstellungen::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    if (m_geladen)
        Form_Resize();
}

void FormEinstellungen::Form_Resize()
{
    const auto nn = [](int v) { return std::max(0, v); };
    const int breite = width();
    const int hoehe = height();
    EinstellungenBanner* b = PictureInfoBanner;
    b->move(0, 0);
    if (b->width() < breite) {
        if (Look() == QLatin1String("quintaro5")) {
            if (b->Tag.isEmpty())
                b->Tag = QString::number(b->width());
            const int start = b->Tag.toInt();
            const int kachel = b->Kachel.isNull() ? 0 : b->Kachel.width();
            b->resize(breite, b->height());
            b->Kacheln.clear();
            // A missing tile picture has no width: nothing to tile.
            if (kachel > 0) {
                const int n = int(std::nearbyint(double(b->width() - start) / kachel));
                for (int i = 0; i <= n; ++i)
                    b->Kacheln << start + i * kachel;
            }
            b->update();
        }
        b->resize(breite, b->height());
    }
    LinieInfo->setGeometry(0, b->height() + P(1, this), breite, 1);
    LabelBeschreibung->move(LabelBeschreibung->x(), nn((b->height() - LabelBeschreibung->height()) / 2));

    QWidget* wahl = FrameEinstellungsbereich;
    wahl->resize(wahl->width(), nn(hoehe - (FrameButtons->height() + wahl->y())));
    const QRect seite(wahl->x() + wahl->width(), wahl->y(), nn(breite - (wahl->x() + wahl->width())), wahl->height());
    FrameOberfläche->setGeometry(seite);
    FrameButtons->setGeometry(0, wahl->y() + wahl->height(), breite, FrameButtons->height());
    cmdOK->move(nn(breite / 2 - cmdOK->width()), cmdOK->y());
    cmdAbbrechen->move(breite / 2 + 1, cmdAbbrechen->y());
    for (int nr : Seitennummern)
        if (nr != 1)
            Seiten[nr]->setGeometry(seite);

    // Page 5: both lists fill the page's height.
    QWidget* p5 = FrameFavoritensender;
    ListViewAlleSender->resize(ListViewAlleSender->width(), nn(p5->height() - ListViewAlleSender->y() - 10));
    ListViewFavoritenSender->move(FrameFavoritenFavoritenbuttons->x() + FrameFavoritenFavoritenbuttons->width(),
                                  ListViewFavoritenSender->y());
    ListViewFavoritenSender->resize(ListViewFavoritenSender->width(), ListViewAlleSender->height());
    FrameFavoritenSenderbuttons->move(ListViewFavoritenSender->x() + ListViewFavoritenSender->width(),
                                      FrameFavoritenSenderbuttons->y());

    // Page 7: the two templates take the page's width.
    TextBetreff->resize(nn(FrameOutlook->width() - TextBetreff->x() - 10), TextBetreff->height());
    TextInhalt->resize(nn(FrameOutlook->width() - TextInhalt->x() - 10), TextInhalt->height());

    // Page 8: the button column at the right edge, the list in the rest.
    QWidget* p8 = FrameSpezialButtons;
    FrameSpezialButtonButtons->move(nn(p8->width() - FrameSpezialButtonButtons->width()), FrameSpezialButtonButtons->y());
    PictureRahmenButtons->resize(nn(FrameSpezialButtonButtons->x() - PictureRahmenButtons->x()),
                                 nn(p8->height() - PictureRahmenButtons->y() - 10));
    PictureButtons->resize(PictureRahmenButtons->width(), PictureButtons->height());
    VScroll->setGeometry(nn(PictureRahmenButtons->width() - VScroll->width()), 0, VScroll->width(),
                         PictureRahmenButtons->height());
    // A hidden list is built when its page is shown; every rebuild loads the pictures.
    if (AktuelleSeite() == 8)
        SpezialButtonListeAufbauen(0);

    // Page 9: the looks list fills the page.
    ListViewGUIs->resize(nn(FrameErscheinungsbild->width() - ListViewGUIs->x() - 5),
                         nn(FrameErscheinungsbild->height() - ListViewGUIs->y() - 5));
}

// --- OK, cancel, reset, closing ------------------------------------------------------

void FormEinstellungen::cmdOK_Click()
{
    Sanduhr::Ein();
    // A page that cannot be read back leaves the record whole and the dialog open.
    if (!Auslesen()) {
        Sanduhr::Aus();
        return;
    }
    // The other settings reach the file with the next save of the configuration (at the latest
    // at the program's end); the reminder program reads only these two groups.
    if (ErinnerungseinstellungenGeändert || FavoritenGeändert) {
        try {
            KonfigurationSchreiben();
        } catch (const Laufzeitfehler& e) {
            Fehlerfenster(QStringLiteral("Die Einstellungen konnten nicht gespeichert werden."), e,
                          QStringLiteral("FormEinstellungen.cmdOK_Click"));
        }
        const auto starten = [] {
            if (!Einstellungen.Liveupdate)
                return;
            QString parameter = QStringLiteral("/m");
            if (ModulMain::KommandozeileEnthaelt(QStringLiteral("/differentuser")))
                parameter += QStringLiteral(" /differentuser");
            try {
                ProgrammStarten(ModulMain::ProgrammPath + QStringLiteral("nudgebell.exe"), parameter);
            } catch (const Laufzeitfehler& e) {
                Fehlerfenster(QStringLiteral("Das Erinnerungsprogramm kann nicht gestartet werden."), e,
                              QStringLiteral("FormEinstellungen.cmdOK_Click"));
            }
            QCoreApplication::processEvents();
        };
        // A line that waits in the reminder program and is not taken there after all starts it then.
        const bool zugestellt = werkzeuge.NudgebellSenden
                                    ? werkzeuge.NudgebellSenden(QStringLiteral("refreshkonfig"))
                                    : ModulSteuertext::SteuertextAnNudgebellSenden(QStringLiteral("refreshkonfig"), starten);
        if (!zugestellt)
            starten();
    }
    Hauptfenster* haupt = FormOberfläche();
    bool panelAuffrischen = false;
    if (FavoritenGeändert) {
        if (haupt)
            haupt->FavoritenLeisteAktualisieren();
        panelAuffrischen = true;
    }
    if (SpezialButtonsGeändert) {
        if (haupt)
            haupt->SpezialButtonsDarstellen();
        panelAuffrischen = true;
    }
    if (panelAuffrischen && haupt)
        haupt->PanelStripAktualisieren();
    hide();
    FavoritenGeändert = false;
    SpezialButtonsGeändert = false;
    if (!NeustartNötig) {
        ModulMain::ProgrammBeschäftigt = true;
        try {
            Aufrufe::Rufen(Aufrufe::AnsichtDarstellen);
            if (haupt)
                haupt->OberflächeOrdnen();
        } catch (const Laufzeitfehler& e) {
            // The settings are saved; the window shows them at its next refresh.
            Fehlerfenster(QStringLiteral("Die Ansicht konnte nicht neu aufgebaut werden."), e,
                          QStringLiteral("FormEinstellungen.cmdOK_Click"));
        }
        if (haupt) {
            try {
                haupt->ShowVorschauseite(0);
                haupt->TagesLeisteAktualisieren();
            } catch (const std::exception&) {
                // The preview and the day bar follow at their next refresh.
            }
        }
        ModulMain::ProgrammBeschäftigt = false;
        if (haupt && Look() == QLatin1String("quintaro5"))
            haupt->WebbrowserZeigen();
    } else {
        Neustarten();
    }
    // The test of a TV application may have opened the script's status window.
    FormAufzeichnungsskript::Entladen();
    Sanduhr::Aus();
}

void FormEinstellungen::KonfigurationSchreiben()
{
    if (werkzeuge.KonfigurationSpeichern)
        werkzeuge.KonfigurationSpeichern();
    else
        ModulKonfiguration::KonfigurationSpeichern();
}

void FormEinstellungen::ProgrammStarten(const QString& datei, const QString& parameter)
{
    if (werkzeuge.DateiStarten)
        werkzeuge.DateiStarten(datei, parameter, 1);
    else
        ModulDateiStarten::DateiStarten(datei, parameter, 1);
}

void FormEinstellungen::Neustarten()
{
    try {
        if (werkzeuge.Neustart)
            werkzeuge.Neustart();
        else
            ModulMain::ProgrammNeuStarten();
    } catch (const Laufzeitfehler& e) {
        Fehlerfenster(QStringLiteral("Das Programm konnte nicht neu gestartet werden. Die Einstellungen sind gespeichert und "
                                     "werden beim nächsten Start wirksam."),
                      e, QStringLiteral("FormEinstellungen.Neustarten"));
    }
}

void FormEinstellungen::cmdAbbrechen_Click()
{
    hide();
}

void FormEinstellungen::reject()
{
    cmdAbbrechen_Click();
}

void FormEinstellungen::cmdEinstellungenGrundstellen_Click()
{
    const int antwort = Plattform::MsgBox(
        QStringLiteral("Diese Funktion setzt die Einstellungen des Quintaros auf die Werkeinstellungen zurück.") + CrLf +
            QStringLiteral("Möchten Sie wirklich alle Einstellungen auf \"Standard\" zurücksetzen?"),
        Box::YesNo | Box::Exclamation, QStringLiteral("Einstellungen wiederherstellen"));
    if (antwort != Box::Yes)
        return;
    ModulKonfiguration::Voreinstellungen();
    cmdAbbrechen_Click();
    Einstellungen.NochUnbenutzt = false;
    Neustarten();
}

void FormEinstellungen::cmdExport_Click()
{
    if (werkzeuge.Exportieren) {
        werkzeuge.Exportieren(this);
        return;
    }
    ModulEinstellungenExport::Exportieren([this] { Auslesen(); });
}

void FormEinstellungen::cmdImport_Click()
{
    const bool eingelesen = werkzeuge.Importieren
                                ? werkzeuge.Importieren(this)
                                : ModulEinstellungenExport::Importieren() ==
                                      ModulEinstellungenExport::Importergebnis::Eingelesen;
    if (!eingelesen)
        return;
    // The restart saves the imported settings and shows them everywhere.
    hide();
    Neustarten();
}

void FormEinstellungen::closeEvent(QCloseEvent* e)
{
    if (ModulMain::ProgrammBeschäftigt && !ModulMain::AbbruchAngefordert) {
        e->ignore();
        return;
    }
    e->accept();
    TooltippAusblenden();
    // Closing unloads: the next opener loads the dialog anew.
    if (g_instanz == this)
        g_instanz = nullptr;
    deleteLater();
}

// --- the hook the rest of the program opens the dialog through ----------------------------

namespace {
void Eintragen()
{
    Aufrufe::EinstellungenZeigen = [](int FrameIndex) { FormEinstellungen::Zeigen(FrameIndex); };
}
}
Q_COREAPP_STARTUP_FUNCTION(Eintragen)
