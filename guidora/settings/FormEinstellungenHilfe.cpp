// The help balloon of the settings dialog: which control explains itself with which
// text, the show and hide procedures with their delay, and the mouse moves that drive them.
#include "guidora/settings/FormEinstellungen.h"

#include "guidora/core/ModulMain.h"
#include "guidora/settings/FormEinstellungenIntern.h"
#include "shared/ModulFenstertitelHoehe.h"
#include "shared/ModulMausCursorPosition.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>

using namespace EinstellungenIntern;

namespace {
// Stands for the application name in the texts; put in at the moment of the move.
const QString AN = QStringLiteral("\x01");

const QString TextZugriffskollision = QStringLiteral(
    "Wenn mehere Programmteile des Quintaros oder andere Quintaro im Netzwerk gleichzeitig Änderungen in der Datenbank "
    "vornehmen, kann es zu einer Zugriffskollision kommen. Der Zugriff wird dann, mit kleinen Pausen, mehrere Male "
    "wiederholt bevor eine Warnung ausgegeben wird.");
const QString TextCacheLoeschen = QStringLiteral("Löscht den angegebenen Datenbestand aus der Datenbank des ") + AN +
                                  QStringLiteral("s.");
}

QString FormEinstellungen::Hilfetext(const QString& name) const
{
    QString t = m_hilfetexte.value(name);
    return t.replace(AN, ModulMain::AppName());
}

void FormEinstellungen::Hilfe(QWidget* w, const QString& name)
{
    m_mausregeln.insert(w, {Maus::Zeigen, name});
}

void FormEinstellungen::Ausblenden(QWidget* w)
{
    m_mausregeln.insert(w, {Maus::Ausblenden, {}});
}

void FormEinstellungen::MausregelnSetzen()
{
    QMap<QString, QString>& t = m_hilfetexte;
    t[QStringLiteral("CheckAnzeigeAktualisieren")] = QStringLiteral(
        "Ist diese Option aktiviert, wird die angezeigte Seite nach 5 Minuten Inaktivität neu aufgebaut, um sie mit aktuellen "
        "Inhalten darstellen zu können. (aktuelle Sendungen, ect.)");
    t[QStringLiteral("CheckDatumstrennlinieAnzeigen")] = QStringLiteral(
        "Ist diese Option aktiviert, werden die angezeigten Sendungen auf den Übersichtseiten nach Datum optisch "
        "zusammengefasst.");
    t[QStringLiteral("CheckEndeZeitAnzeigen")] =
        QStringLiteral("Ist diese Option aktiviert, werden zusätzlich die Ende-Zeiten der Sendungen mit angezeigt.");
    t[QStringLiteral("CheckHyperlinksUnterstreichen")] =
        QStringLiteral("Ist diese Option aktiviert, werden Hyperlinks generell unterstrichen dargestellt.");
    t[QStringLiteral("CheckIEKontextMenü")] = QStringLiteral(
        "Ist diese Option aktiviert, wird beim Rechtsklick auf einen Sendungstitel das Kontextmenü des Microsoft Internet "
        "Explorers angezeigt.");
    t[QStringLiteral("CheckSenderlogoAnzeigen")] = QStringLiteral(
        "Ist diese Option aktiviert, werden die Logos der Sender in der Senderleiste angezeigt. Diese Einstellung steht nicht "
        "zur Verfügung, wenn das gewählte Erscheinungsbild die Anzeige von Senderlogos nicht unterstützt.");
    t[QStringLiteral("CheckShowViewCodesZeigen")] = QStringLiteral(
        "Ist diese Option aktiviert, werden Ihnen in allen Übersichtsseiten (Suchergebnis, laufende Sendungen, ect.) die "
        "Showviewcodes der Sendungen mit angezeigt. Dies erleichtert die Programmierung eines Videorecorders.");
    t[QStringLiteral("CheckStartMaximiert")] =
        QStringLiteral("Ist diese Option aktiviert, startet der ") + AN + QStringLiteral(" das Hauptfenster immer maximiert.");
    t[QStringLiteral("CheckSuchbegriffeMarkieren")] = QStringLiteral(
        "Ist diese Option aktiviert, werden in der Ergebnisansicht einer Suchfunktion alle Begriffe markiert, aufgrund deren "
        "diese Sendungen gefunden wurden.");
    t[QStringLiteral("chkSendungsOptionenInKurzform")] = QStringLiteral(
        "Ist diese Option aktiviert, werden die Sendungsoptionen auf den Detailseiten einer Sendung, nur noch in Kurzform "
        "dargestellt. Sind Ihnen alle Sendungsoptionen vertraut, können Sie diese Einstellung aktivieren. (Nur "
        "Classic-Ansicht)");
    t[QStringLiteral("chkSendungsOptionenMassenaktionen")] = QStringLiteral(
        "Ist diese Option aktiviert, werden Sendungsoptionen angezeigt, über die Sie Aktionen für mehrere Sendungen ausführen "
        "können. Zum Beispiel, an alle, über eine Suchfunktion gefundene Sendungen erinnert zu werden.");
    t[QStringLiteral("chkSendungsOptionenTabellarischeUebersicht")] = QStringLiteral(
        "Ist diese Option aktiviert, werden Sendungsoptionen angezeigt, über die Sie zwischen der tabellarischen Ansicht und "
        "der Einzelansicht wechseln können. (Nur Classic-Ansicht)");
    t[QStringLiteral("chkTagesleisteMitHeuteBeginnen")] = QStringLiteral(
        "Ist diese Option aktiviert, beginnt die Tagesleiste am rechten Bildschirmrand immer mit dem heutigen Tag, anstatt "
        "mit Montag der aktuellen Woche. (Nur Quintaro5-Ansicht)");
    t[QStringLiteral("LabelProgrammstart")] = QStringLiteral(
        "Sie können hier festlegen, welchen Bereich Ihnen der Quintaro, direkt nach dem Programmstart, anzeigen soll.");
    t[QStringLiteral("LabelStartFenster")] = QStringLiteral("Bestimmen Sie hier, ob während des Ladevorgangs des ") + AN +
                                             QStringLiteral(" der Splashscreen angezeigt werden soll.");
    t[QStringLiteral("LabelTageInTagesleiste")] = QStringLiteral(
        "Sie können hier festlegen, wieviele Tage Ihnen in der Tagesleiste angezeigt werden sollen. Sie können diese "
        "Einstellung nicht ändern, wenn das ausgewählte Erscheinungsbild dies nicht zulässt.");
    t[QStringLiteral("LabelZeitdarstellung")] = QStringLiteral(
        "Bestimmen Sie hier, von wann bis wann Ihnen ein regulärer Tag dargestellt werden soll. Beispielsweise, wenn Sie das "
        "Tagesprogramm eines Senders abrufen.");
    t[QStringLiteral("LabelZeitzone")] = QStringLiteral(
        "Alle Zeitangaben zu den Sendungen sind der Zeitzone \"GMT+1\" zugewiesen. Wenn Sie in einer anderen Zeitzone leben, "
        "können Sie diese Einstellung hier anpassen.");
    t[QStringLiteral("optEinwahlSelbst")] = QStringLiteral(
        "Wählen Sie diese Option, wenn Sie über einen speziellen DFÜ-Netzwerkeintrag, die Internetverbindung herstellen "
        "möchten.");
    t[QStringLiteral("optEinwahlWindows")] = QStringLiteral(
        "Die Einwahl in das Internet wird Microsoft Windows überlassen. Wählen Sie diese Option, wenn Sie das "
        "Windows-Wählprogramm verwenden möchten, über einen anderen Computer oder einen Router Zugang zum Internet bekommen.");
    t[QStringLiteral("CheckDatumZeitSynchronisieren")] = QStringLiteral(
        "Ist diese Option aktiviert, wird die Systemuhr Ihres PCs bei jedem TV-Update mit der Systemzeit des Velmora "
        "Internet-Servers synchronisiert.");
    t[QStringLiteral("CheckDownloadOKBestätigung")] = QStringLiteral(
        "Ist diese Option aktiviert, wird ein Hinweisfenster angezeigt, sobald der TV-Update abgeschlossen ist.");
    t[QStringLiteral("CheckTippsBeimDownload")] =
        QStringLiteral("Ist diese Option aktiviert, werden während des TV-Update Tipps zur Bedienung des ") + AN +
        QStringLiteral("s angezeigt.");
    t[QStringLiteral("CheckDownloadFilmbilder")] = QStringLiteral(
        "Ist diese Option aktiviert, werden beim TV-Update zusätzlich Bilder zu den Sendungen heruntergeladen, sofern "
        "vorhanden. Ein Deaktivieren dieser Einstellung, kann das TV-Update deutlich verkürzen.");
    t[QStringLiteral("CheckLiveUpdateAktiv")] = QStringLiteral(
        "Das Live-Update kann die TV-Daten im Hintergrund aktualisieren, während Sie Ihre E-Mails prüfen oder im Internet "
        "surfen. Während dieses Vorgangs beginnt das Tamsel-Symbol in der Taskleiste zu blinken und hört auf, sobald alle "
        "neuen TV-Daten heruntergeladen sind, oder die Internetverbindung getrennt wurde.");
    t[QStringLiteral("CheckLiveUpdateShowFreshKick")] = QStringLiteral(
        "Während des Live-Update kann das reguläre TV-Update-Statusfenster angezeigt werden. Sie bekommen so die Möglichkeit "
        "die Prozedur des Live-Updates zu verfolgen oder auch abzubrechen.");
    t[QStringLiteral("OptionLiveUpdateIntervall0")] = QStringLiteral(
        "Das Live-Update versucht immer dann neue TV-Daten herunterzuladen, wenn Ihr Computer einige Zeit online ist.");
    t[QStringLiteral("OptionLiveUpdateIntervall1")] = QStringLiteral(
        "Das Live-Update versucht einmal am Tag, wenn eine Internetverbindung hergestellt wird, neue TV-Daten "
        "herunterzuladen.");
    t[QStringLiteral("OptionLiveUpdateIntervall2")] =
        QStringLiteral("Das Live-Update versucht zu einem festgelegten Zeitpunkt neue TV-Daten herunterzuladen.");
    t[QStringLiteral("OptionLiveUpdateIntervall3")] = QStringLiteral(
        "Das Live-Update versucht etwa alle 12 Stunden, über die LAN-Verbindung, neue TV-Daten herunterzuladen.");
    t[QStringLiteral("DatenLokal")] =
        QStringLiteral("Die TV-Daten werden lokal im Programmverzeichnis des ") + AN + QStringLiteral("s gespeichert.");
    t[QStringLiteral("DatenImNetzwerk")] = QStringLiteral(
        "Die TV-Daten an einer von Ihnen angegebenen Stelle im lokalen Netzwerk abgelegt. Diese Option ist für Anwender "
        "interessant, die sich einen Datenbestand untereinander teilen.");
    t[QStringLiteral("CheckDatenAlterBegrenzen")] =
        QStringLiteral("TV-Daten die veraltet sind, werden über diese Option automatisch gelöscht.");
    t[QStringLiteral("CheckVersucheBeiZugriffskollision")] = TextZugriffskollision;
    t[QStringLiteral("cmdDatenbankKomprimieren")] = QStringLiteral(
        "Über diese Funktion wird die Datenbankdatei \"tvdaten.mdb\" überprüft und, falls nötig, repariert. Danach wird die "
        "Datenbank optimiert und verkleinert.");
    t[QStringLiteral("CacheLöschen")] = TextCacheLoeschen;
    t[QStringLiteral("cmdFavoritHinzu")] = QStringLiteral("Fügt den ausgewählten Sender hinzu.");
    t[QStringLiteral("cmdFavoritHinzuAlle")] = QStringLiteral("Fügt mehrere Sender hinzu.");
    t[QStringLiteral("cmdFavoritEntfernen")] = QStringLiteral("Entfernt den ausgewählten Sender.");
    t[QStringLiteral("cmdFavoritEntfernenAlle")] = QStringLiteral("Entfernt alle Sender.");
    t[QStringLiteral("cmdFavoritNachOben")] =
        QStringLiteral("Verschiebt den ausgewählten Sender, in der Senderreihenfolge, nach oben.");
    t[QStringLiteral("cmdFavoritNachUnten")] =
        QStringLiteral("Verschiebt den ausgewählten Sender, in der Senderreihenfolge, nach unten.");
    t[QStringLiteral("cmdFavoritNummerieren")] = QStringLiteral(
        "Über diese Funktion werden alle Sender auf der Senderleiste nummeriert oder die Nummerierung wird entfernt. Sie "
        "können die Senderleiste dadurch an der Senderreihenfolge und den Programmplatznummern Ihres TV-Gerätes anpassen.");
    t[QStringLiteral("cmdFavoritUmbenennen")] =
        QStringLiteral("Klicken Sie hier, um den ausgewählten Sender zu Nummerieren oder in der Bezeichnung zu ändern.");
    t[QStringLiteral("CheckTermineInsVCSFormat")] = QStringLiteral(
        "Erstellte Termine werden nicht nach Microsoft Outlook übergeben, sondern als Datei erstellt und dann an die mit "
        "VCS-Dateien verknüpfte Kalenderverwaltung übergeben.");
    t[QStringLiteral("CheckSendungsoption1")] = QStringLiteral(
        "Zeigt die Sendungsoption \"Wiederholung suchen\" an, über die Sie Wiederholungen der ausgewählten Sendung anzeigen "
        "lassen können.");
    t[QStringLiteral("CheckSendungsoption2")] = QStringLiteral(
        "Zeigt die Sendungsoption \"An Sendetermin erinnern\" an, über die Sie sich an die ausgewählte Sendung erinnern "
        "lassen können.");
    t[QStringLiteral("CheckSendungsoption3")] = QStringLiteral(
        "Zeigt die Sendungsoption \"Nach Outlook übertragen\" an, über die Sie ausgewählte Sendungen nach Microsoft Outlook "
        "übertragen können.");
    t[QStringLiteral("CheckSendungsoption4")] = QStringLiteral(
        "Zeigt die Sendungsoption \"Zur Favoritenliste hinzufügen\" an, über die Sie ausgewählte Sendungen auf Ihrer "
        "individuelle Favoritenliste eintragen können.");
    t[QStringLiteral("CheckSendungsoption5")] = QStringLiteral(
        "Zeigt die Sendungsoption \"Sendung weiterempfehlen\" an, über die Sie ausgewählte Sendungen per E-Mail versenden "
        "können.");
    t[QStringLiteral("CheckSendungsoption6")] = QStringLiteral(
        "Zeigt die Sendungsoption \"Sendung archivieren\" an, über die Sie ausgewählte Sendungen dauerhaft archivieren "
        "können.");
    t[QStringLiteral("CheckSendungsoption7")] = QStringLiteral(
        "Zeigt die Sendungsoption \"Sendung digital aufzeichnen\" an, über die Sie Sendungen an ein ausgewähltes "
        "Aufzeichnungprogramm übergeben können.");
    t[QStringLiteral("CheckSendungsoption8")] = QStringLiteral(
        "Zeigt die Sendungsoption \"Sendungsoptionen verwalten\" an, über die Sie diesen Einstellungsbereich direkt "
        "erreichen können.");
    t[QStringLiteral("OptionSendungsoptionenAusführlich")] = QStringLiteral(
        "Sendungsoptionen werden ausführlich erläutert. Sind Ihnen alle Sendungsoptionen bekannt, können Sie auf die "
        "Kurzform-Anzeige wechseln.");
    t[QStringLiteral("OptionSendungsoptionenKurz")] =
        QStringLiteral("Sendungsoptionen werden nicht erläutert und nur in Kurzform dargestellt.");
    t[QStringLiteral("LabelErinnerungsvorlauf")] = QStringLiteral(
        "Bestimmen Sie hier, wieviele Minuten Sie vor Beginn einer Sendung an diese erinnert werden möchten. Diese "
        "Einstellung wird als Voreinstellung für alle neuen Termine verwendet.");
    t[QStringLiteral("LabelWaveDateiBeiErinnerung")] = QStringLiteral(
        "Wahlweise können Sie, bei dem Erscheinen einer Hinweismeldung, eine beliebige Audiodatei abspielen lassen. Haben Sie "
        "keine Audiodatei angegeben, oder wenn Ihr System nicht in der Lage ist Audiodateien wiederzugeben, wird das "
        "Windows-Standardsignal stattdessen ausgelöst.");
    t[QStringLiteral("OptionErinnerungstyp0")] =
        QStringLiteral("Ist diese Einstellung aktiviert, fragt Sie der ") + AN +
        QStringLiteral(" bei der Erstellung eines Termin, ob eine Einzelerinnerung oder eine Dauererinnerung angelegt werden "
                       "soll.");
    t[QStringLiteral("OptionErinnerungstyp1")] = QStringLiteral(
        "Ist diese Einstellung aktiviert, wird beim Anlegen eines neuen Termins, oder eines Eintrags in der Favoritenliste, "
        "immer ein Einzeltermin erstellt.");
    t[QStringLiteral("OptionErinnerungstyp2")] = QStringLiteral(
        "Ist diese Einstellung aktiviert, wird beim Anlegen eines neuen Termins, oder eines Eintrags in der Favoritenliste, "
        "immer ein Dauertermin erstellt.");
    t[QStringLiteral("CheckDauererinnerungenAlleZeigen")] = QStringLiteral(
        "Ist diese Einstellung aktiviert, werden die einzelnen Termin einer Dauererinnerung auf der Favoritenliste angezeigt. "
        "Ist sie deaktiviert wird nur der jeweils erste Termin dargestellt.");
    t[QStringLiteral("CheckFavoritenlisteSofortBereinigen")] = QStringLiteral(
        "Ist diese Einstellung aktiviert, werden Einzeleinträge auf der Favoritenliste sofort entfernt, wenn die dazugehörige "
        "Sendung gesendet wurde. Ist die Einstellung nicht aktiviert, bleibt der Eintrag bestehen und wird erst gelöscht, "
        "wenn die dazugehörigen regulär TV-Daten gelöscht wurden.");
    t[QStringLiteral("CheckDoppelPunktimTitelRegelAnwenden")] = QStringLiteral(
        "Sendungen wie z.B. \"Tatort: Der Tote im Wald\", werden nur bis zum Doppelpunkt oder Schrägstrich ausgewertet, um "
        "diese Sendungen besser in einem Dauereintrag zusammenfassen zu können.");
    t[QStringLiteral("CheckWeckoraMitDoppelklickZumQuintaro")] = QStringLiteral(
        "Ist diese Einstellung aktiviert, wird direkt der Velmora Quintaro geladen, wenn Sie auf das Tamsel-Symbol des "
        "Weckoras doppelklicken. Sie erreichen das Fenster des Weckoras dann nur über den Menüpunkt \"Wiederherstellen\" des "
        "Popupmenüs.");
    t[QStringLiteral("CheckWeckoraTerminePassivAnzeigen")] = QStringLiteral(
        "Ist diese Einstellung aktiviert, öffnet sich das Erinnerungsfenster nur im Hintergrund und unterbricht nicht die "
        "aktuell laufende Anwendung. Das akustische Signal ertönt trotzdem.");
    t[QStringLiteral("CheckWeckoraTagesTippAnzeigen")] = QStringLiteral(
        "Im Popupmenü des Weckoras wird Ihnen immer der aktuelle Tagestipp angezeigt. Möchten Sie dies nicht, können Sie "
        "diese Anzeige hier deaktivieren.");
    t[QStringLiteral("CheckWeckoraBalkenAnzeigen")] = QStringLiteral(
        "Ist diese Option aktiviert, werden im Kontextmenü des Weckoras die laufenden Sendungen mit einem grafischen Balken "
        "hinterlegt, durch den Sie sehen können, wielang eine Sendung bereits läuft.");
    t[QStringLiteral("CheckWeckoraStartMitSystemstart")] = QStringLiteral(
        "Wird der Weckora von Ihnen verwendet, wird er beim Systemstart über die \"Run\"- Einträge in der "
        "Windows-Registrierung geladen. Deaktivieren Sie diese Option, müssen Sie (z.B. mit einer Verknüpfung in der "
        "Autostart-Gruppe) selbst dafür sorgen, dass der Weckora wieder geladen wird und Sie an TV-Termine erinnern kann.");

    // Controls that show a text by their own name.
    const QList<QWidget*> eigene = {
        CheckAnzeigeAktualisieren, CheckDatumstrennlinieAnzeigen, CheckEndeZeitAnzeigen, CheckHyperlinksUnterstreichen,
        CheckIEKontextMenü, CheckSenderlogoAnzeigen, CheckShowViewCodesZeigen, CheckStartMaximiert, CheckSuchbegriffeMarkieren,
        chkSendungsOptionenInKurzform, chkSendungsOptionenMassenaktionen, chkSendungsOptionenTabellarischeUebersicht,
        chkTagesleisteMitHeuteBeginnen, LabelProgrammstart, LabelStartFenster, LabelTageInTagesleiste, LabelZeitdarstellung,
        LabelZeitzone, optEinwahlSelbst, optEinwahlWindows, CheckDatumZeitSynchronisieren, CheckDownloadOKBestätigung,
        CheckTippsBeimDownload, CheckDownloadFilmbilder, CheckLiveUpdateAktiv, CheckLiveUpdateShowFreshKick, DatenLokal,
        DatenImNetzwerk, CheckDatenAlterBegrenzen, CheckVersucheBeiZugriffskollision, cmdDatenbankKomprimieren, CacheLöschen,
        cmdFavoritHinzu, cmdFavoritHinzuAlle, cmdFavoritEntfernen, cmdFavoritEntfernenAlle, cmdFavoritNachOben,
        cmdFavoritNachUnten, cmdFavoritNummerieren, cmdFavoritUmbenennen, CheckTermineInsVCSFormat,
        OptionSendungsoptionenAusführlich, OptionSendungsoptionenKurz, LabelErinnerungsvorlauf, LabelWaveDateiBeiErinnerung,
        OptionErinnerungstyp0, OptionErinnerungstyp1, OptionErinnerungstyp2, CheckDauererinnerungenAlleZeigen,
        CheckFavoritenlisteSofortBereinigen, CheckDoppelPunktimTitelRegelAnwenden, CheckWeckoraMitDoppelklickZumQuintaro,
        CheckWeckoraTerminePassivAnzeigen, CheckWeckoraTagesTippAnzeigen, CheckWeckoraBalkenAnzeigen,
        CheckWeckoraStartMitSystemstart};
    for (QWidget* w : eigene)
        Hilfe(w, w->objectName());
    for (int i = 0; i < 4; ++i)
        Hilfe(OptionLiveUpdateIntervall[size_t(i)], QStringLiteral("OptionLiveUpdateIntervall%1").arg(i));
    for (int i = 1; i <= 8; ++i)
        Hilfe(CheckSendungsoption[size_t(i)], QStringLiteral("CheckSendungsoption%1").arg(i));
    // Controls that show the text of their neighbour.
    Hilfe(LabelVersucheBeiZugriffskollision, QStringLiteral("CheckVersucheBeiZugriffskollision"));
    Hilfe(TextVersucheBeiZugriffskollision, QStringLiteral("CheckVersucheBeiZugriffskollision"));
    Hilfe(PictureCacheLöschen, QStringLiteral("CacheLöschen"));
    Hilfe(TextMaximalesDatenAlter, QStringLiteral("CheckDatenAlterBegrenzen"));
    Hilfe(TextWeckoraEigeneWave, QStringLiteral("LabelWaveDateiBeiErinnerung"));

    for (int nr : Seitennummern)
        if (nr != 13)
            Ausblenden(Seiten[nr]);
    for (QWidget* w : {FrameEinstellungsbereich, FrameButtons, static_cast<QWidget*>(PictureInfoBanner),
                       static_cast<QWidget*>(LabelBeschreibung), static_cast<QWidget*>(LabelTooltipp),
                       FrameFavoritenSenderbuttons, static_cast<QWidget*>(ListViewAlleSender),
                       static_cast<QWidget*>(ListViewFavoritenSender), static_cast<QWidget*>(cmdOK),
                       static_cast<QWidget*>(cmdAbbrechen)})
        Ausblenden(w);
}

void FormEinstellungen::MausregelnVervollstaendigen()
{
    // Every other control does nothing on a move, so the move must not reach its page
    // (which would hide the balloon). Page 13 and the controls without a rule keep it.
    const QList<QWidget*> seiten = Seiten.values();
    for (QWidget* w : findChildren<QWidget*>()) {
        if (!m_mausregeln.contains(w)) {
            QWidget* eltern = w->parentWidget();
            const bool aufSeite = eltern && m_mausregeln.contains(eltern) && m_mausregeln[eltern].art == Maus::Ausblenden;
            if (aufSeite || eltern == FrameTVAufzeichnung || seiten.contains(eltern))
                m_mausregeln.insert(w, {Maus::Nichts, {}});
        }
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    m_mausregeln.insert(FrameTVAufzeichnung, {Maus::Nichts, {}});
}

void FormEinstellungen::MausBewegt(QWidget* steuerelement)
{
    // The control that decides is the nearest one with a rule (a combo box's edit field
    // counts as the combo box).
    for (QWidget* w = steuerelement; w && w != this; w = w->parentWidget()) {
        const auto it = m_mausregeln.constFind(w);
        if (it == m_mausregeln.constEnd())
            continue;
        if (it->art == Maus::Zeigen)
            TooltippAnzeigen(Hilfetext(it->name));
        else if (it->art == Maus::Ausblenden)
            TooltippAusblenden();
        return;
    }
}

void FormEinstellungen::TooltippAnzeigen(const QString& Text)
{
    if (LabelTooltipp->text() == Text)
        return;
    LabelTooltipp->move(2, 2);
    LabelTooltipp->setText(Text);
    LabelTooltipp->resize(LabelTooltipp->width(), LabelTooltipp->heightForWidth(LabelTooltipp->width()));
    FrameTooltipp->raise();
    BalloneinPlatzieren(true);
    FrameTooltipp->update();
    TimerToolTipp->start();
}

void FormEinstellungen::BalloneinPlatzieren(bool groesseAuchSetzen)
{
    int x = 0, y = 0;
    if (werkzeuge.Mausposition) {
        werkzeuge.Mausposition(x, y);
    } else {
        int32_t mx = 0, my = 0;
        ModulMausCursorPosition::GetMausCursorPosition(mx, my);
        x = mx;
        y = my;
    }
    // The client area's origin as the window reports it: left edge plus half the frame,
    // top edge plus the caption.
    const QRect aussen = frameGeometry();
    const int titel = P(ModulFenstertitelHoehe::GetFensterTitelHoeheInTwips(this, Skalierung::Twips), this);
    int links = (x + 5) - (aussen.x() + (aussen.width() - width()) / 2);
    int oben = (y + 22) - (aussen.y() + titel);
    if (groesseAuchSetzen)
        FrameTooltipp->resize(LabelTooltipp->width() + 5, LabelTooltipp->height() + 7);
    if (links + FrameTooltipp->width() > width())
        links = width() - FrameTooltipp->width();
    if (oben + FrameTooltipp->height() > height())
        oben = height() - FrameTooltipp->height();
    FrameTooltipp->move(links, oben);
}

void FormEinstellungen::TimerToolTipp_Timer()
{
    if (!FrameTooltipp->isVisible())
        BalloneinPlatzieren(false);
    FrameTooltipp->raise();
    FrameTooltipp->show();
    TimerToolTipp->stop();
}

void FormEinstellungen::TooltippAusblenden()
{
    TimerToolTipp->stop();
    FrameTooltipp->hide();
    LabelTooltipp->setText(QString());
}
