#include "guidora/print/FormDrucken.h"
#include "guidora/print/FormVorschau.h"
#include "guidora/print/ModulDrucken.h"

#include "controls/Steuerhilfen/Steuerhilfen.h"
#include "guidora/core/Browser.h"
#include "guidora/core/ModulMain.h"
#include "guidora/core/Sanduhr.h"
#include "guidora/pages/ModulErsatzbilder.h"
#include "guidora/search/Dialoghilfen.h"
#include "platform/core/DeutschesFormat.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Prompter.h"
#include "platform/core/Variant.h"
#include "shared/Einstellungen.h"
#include "shared/GemeinsamesModulSender.h"
#include "shared/ModulDatenbankzugriff.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#ifdef QUINTARO_MIT_WEBENGINE
#include <QPrintDialog>
#include <QPrinter>
#include <QWebEngineView>
#endif

namespace {

QPointer<FormDrucken> g_dialog;
FormDrucken::BrowserDrucker g_browserDrucker;

void StandardBrowserDrucken(Browser& browser)
{
#ifdef QUINTARO_MIT_WEBENGINE
    auto* ansicht = qobject_cast<QWebEngineView*>(browser.Widget());
    if (!ansicht)
        return;
    auto* drucker = new QPrinter(QPrinter::HighResolution);
    QPrintDialog dialog(drucker, ansicht);
    if (dialog.exec() != QDialog::Accepted) {
        delete drucker;
        return;
    }
    QObject::connect(ansicht, &QWebEngineView::printFinished, ansicht, [drucker](bool) { delete drucker; },
                     Qt::SingleShotConnection);
    ansicht->print(drucker);
#else
    (void)browser;
#endif
}

// A margin in its shortest form. The fields read a point as the decimal sign, so they show
// one too: a comma would turn 12.5 into 12 the next time the dialog closes.
QString ZahlText(float wert) { return QString::number(double(wert), 'g', 7); }

void Hintergrund(QWidget* w, const QColor& farbe)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, farbe);
    w->setPalette(p);
}

}

FormDrucken::FormDrucken(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormDrucken"));
    setWindowTitle(QStringLiteral("Drucken"));
    setModal(false);

    PictureInfoBanner = new QLabel(this);
    PictureInfoBanner->setAutoFillBackground(true);
    PictureInfoBanner->setGeometry(0, 0, 480, 40);
    // The window's own banner picture; the modern look puts its own in place.
    PictureInfoBanner->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PictureInfoBanner->setPixmap(QPixmap(ModulMain::ProgrammPath + QStringLiteral("gifs/velmora4_topgrafik-drucken.gif")));
    LabelBeschreibung = new QLabel(
        QStringLiteral("In diesem Bereich können Sie die TV-Programminformationen ausdrucken."), PictureInfoBanner);
    LabelBeschreibung->setGeometry(10, 4, 460, 32);
    LabelBeschreibung->setWordWrap(true);
    LinieInfo = new QFrame(this);
    LinieInfo->setFrameShape(QFrame::HLine);
    LinieInfo->setGeometry(0, 40, 480, 2);
    PictureInfoBannerRepeat = new QLabel(this);
    PictureInfoBannerRepeat->hide();
    PictureTamselLinkerFuss = new QLabel(this);
    PictureTamselRechterFuss = new QLabel(this);
    for (QLabel* fuss : {PictureTamselLinkerFuss, PictureTamselRechterFuss}) {
        fuss->setPixmap(Dialoghilfen::Fussbild());
        fuss->resize(fuss->pixmap().size());
        fuss->hide();
    }

    FrameSender = new QGroupBox(QStringLiteral("Sender"), this);
    FrameSender->setGeometry(8, 48, 340, 82);
    OptionSenderAlleSender = new QRadioButton(QStringLiteral("Alle Favoritensender drucken"), FrameSender);
    OptionSenderAlleSender->setGeometry(10, 18, 320, 18);
    OptionSenderBestimmte = new QRadioButton(QStringLiteral("Nur folgende Sender drucken :"), FrameSender);
    OptionSenderBestimmte->setGeometry(10, 36, 320, 18);
    TextSenderBestimmte = new QLineEdit(FrameSender);
    TextSenderBestimmte->setGeometry(28, 56, 302, 20);
    OptionSenderAlleSender->setChecked(true);
    TextSenderBestimmte->setEnabled(false);

    FrameZeitraum = new QGroupBox(QStringLiteral("Zeitraum"), this);
    FrameZeitraum->setGeometry(8, 134, 340, 160);
    OptionZeitraumHeute = new QRadioButton(QStringLiteral("Nur heutige Programminformationen"), FrameZeitraum);
    OptionZeitraumHeute->setGeometry(10, 18, 320, 18);
    OptionZeitraumAlle =
        new QRadioButton(QStringLiteral("Alle ab heute verfügbaren Programminformationen"), FrameZeitraum);
    OptionZeitraumAlle->setGeometry(10, 36, 320, 18);
    OptionZeitraumBestimmte = new QRadioButton(QStringLiteral("Programminformationen für folgende Tage :"), FrameZeitraum);
    OptionZeitraumBestimmte->setGeometry(10, 54, 320, 18);
    ListZeitraum = new QListWidget(FrameZeitraum);
    ListZeitraum->setGeometry(28, 74, 302, 78);
    ListZeitraum->setSelectionMode(QAbstractItemView::MultiSelection);
    OptionZeitraumHeute->setChecked(true);
    ListZeitraum->setEnabled(false);

    FrameDruckoptionen = new QGroupBox(QStringLiteral("Druckoptionen"), this);
    FrameDruckoptionen->setGeometry(8, 298, 340, 108);
    const auto feld = [this](int x, int y, int b) {
        auto* f = new QLineEdit(FrameDruckoptionen);
        f->setGeometry(x, y, b, 20);
        return f;
    };
    const auto label = [this](const QString& text, int x, int y, int b) {
        auto* l = new QLabel(text, FrameDruckoptionen);
        l->setGeometry(x, y + 2, b, 16);
        return l;
    };
    static const char* const boxen[] = {"Pro Seite", "Schrift in Größe ", "Druckränder (mm) :"};
    for (int i = 0; i < 3; ++i) {
        CheckImmerAn[i] = new QCheckBox(QString::fromUtf8(boxen[i]), FrameDruckoptionen);
        CheckImmerAn[i]->setGeometry(10, 18 + 22 * i, 130, 20);
        CheckImmerAn[i]->setChecked(true);
        connect(CheckImmerAn[i], &QCheckBox::clicked, CheckImmerAn[i], [box = CheckImmerAn[i]] { box->setChecked(true); });
    }
    TextSpaltenProSeite = feld(140, 18, 30);
    LabelImmerAn[0] = label(QStringLiteral("Sender (Spalten) anzeigen."), 176, 18, 160);
    TextSchriftgröße = feld(140, 40, 30);
    LabelImmerAn[1] = label(QStringLiteral("im Ausdruck verwenden."), 176, 40, 160);
    TextRandOben = feld(140, 62, 30);
    LabelImmerAn[2] = label(QStringLiteral("ob."), 172, 62, 20);
    TextRandUnten = feld(192, 62, 30);
    LabelImmerAn[3] = label(QStringLiteral("un."), 224, 62, 20);
    TextRandLinks = feld(244, 62, 30);
    LabelImmerAn[4] = label(QStringLiteral("li."), 276, 62, 16);
    TextRandRechts = feld(292, 62, 30);
    LabelImmerAn[5] = label(QStringLiteral("re."), 324, 62, 16);
    CheckSchattierungVerwenden = new QCheckBox(QStringLiteral("Hintergrundschattierung verwenden"), FrameDruckoptionen);
    CheckSchattierungVerwenden->setGeometry(10, 84, 320, 20);

    CheckDruckAktuelleSeite = new QCheckBox(QStringLiteral("Nur aktuelles Browserfenster drucken"), this);
    CheckDruckAktuelleSeite->setGeometry(8, 412, 340, 20);

    cmdDrucken = new QPushButton(QStringLiteral("&Drucken"), this);
    cmdDrucken->setGeometry(360, 54, 110, 26);
    cmdDrucken->setDefault(true);
    cmdDrucken->setAutoDefault(true);
    cmdVorschau = new QPushButton(QStringLiteral("&Vorschau .."), this);
    cmdVorschau->setGeometry(360, 86, 110, 26);
    cmdVorschau->setAutoDefault(false);
    cmdAbbrechen = new QPushButton(QStringLiteral("&Schließen"), this);
    cmdAbbrechen->setGeometry(360, 118, 110, 26);
    cmdAbbrechen->setAutoDefault(false);

    connect(cmdDrucken, &QPushButton::clicked, this, &FormDrucken::cmdDrucken_Click);
    connect(cmdVorschau, &QPushButton::clicked, this, &FormDrucken::cmdVorschau_Click);
    connect(cmdAbbrechen, &QPushButton::clicked, this, &FormDrucken::cmdAbbrechen_Click);
    connect(CheckDruckAktuelleSeite, &QCheckBox::toggled, this, &FormDrucken::CheckDruckAktuelleSeite_Click);
    for (QRadioButton* o : {OptionSenderAlleSender, OptionSenderBestimmte})
        connect(o, &QRadioButton::toggled, this, &FormDrucken::OptionSender_Click);
    for (QRadioButton* o : {OptionZeitraumHeute, OptionZeitraumAlle, OptionZeitraumBestimmte})
        connect(o, &QRadioButton::toggled, this, &FormDrucken::OptionZeitraum_Click);

    setFixedSize(480, 440);
    Form_Load();
}

FormDrucken& FormDrucken::Instanz()
{
    if (!g_dialog)
        g_dialog = new FormDrucken;
    return *g_dialog;
}

void FormDrucken::Entladen()
{
    delete g_dialog.data();
    g_dialog = nullptr;
}

void FormDrucken::BrowserDruckerSetzen(BrowserDrucker drucker) { g_browserDrucker = std::move(drucker); }

void FormDrucken::Form_Load()
{
    DruckoptionenAnzeigen();
    if (Einstellungen.DruckSenderBestimmte.isEmpty()) {
        QStringList keys;
        for (const auto& s : GemeinsamesModul::colFavoritenSender)
            keys << s->Key;
        TextSenderBestimmte->setText(keys.join(QStringLiteral(", ")));
    }
    const QColor dialogfarbe = Steuerhilfen::Farbe(ModulMain::DialogHintergrundFarbe);
    QList<QWidget*> flaechen = {this, FrameSender, FrameZeitraum, FrameDruckoptionen, OptionSenderAlleSender, OptionSenderBestimmte,
                                OptionZeitraumHeute, OptionZeitraumAlle, OptionZeitraumBestimmte, CheckSchattierungVerwenden,
                                CheckDruckAktuelleSeite};
    for (QCheckBox* c : CheckImmerAn)
        flaechen << c;
    for (QWidget* w : flaechen)
        Hintergrund(w, dialogfarbe);
    if (Einstellungen.GUIName.compare(QStringLiteral("quintaro5"), Qt::CaseInsensitive) == 0) {
        const int links[] = {11, 26};
        QLabel* fuesse[] = {PictureTamselLinkerFuss, PictureTamselRechterFuss};
        for (int i = 0; i < 2; ++i) {
            fuesse[i]->move(links[i], 46);
            fuesse[i]->raise();
            fuesse[i]->show();
        }
        m_bannerbild = QPixmap::fromImage(ModulErsatzbilder::Bild(ModulMain::ProgrammPath, QStringLiteral("velmora5_topgrafik-client.jpg")));
        PictureInfoBannerRepeat->setPixmap(
            QPixmap::fromImage(ModulErsatzbilder::Bild(ModulMain::ProgrammPath, QStringLiteral("velmora5_topgrafik-client-repeat.jpg"))));
        // The banner takes its picture's width; the tile fills the rest.
        PictureInfoBanner->setGeometry(0, 0, m_bannerbild.isNull() ? PictureInfoBanner->width() : m_bannerbild.width(), 46);
        PictureInfoBanner->setPixmap(m_bannerbild);
        PictureInfoBanner->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Beside the mascot, not over it.
        LabelBeschreibung->setGeometry(51, 7, 420, 32);
        LinieInfo->move(0, 46);
    }
    Hintergrund(PictureInfoBanner, QColor(0, 132, 198));
    QPalette weiss = LabelBeschreibung->palette();
    weiss.setColor(QPalette::WindowText, Qt::white);
    LabelBeschreibung->setPalette(weiss);
    Form_Resize();
}

void FormDrucken::resizeEvent(QResizeEvent* ereignis)
{
    QDialog::resizeEvent(ereignis);
    Form_Resize();
}

void FormDrucken::Form_Resize()
{
    PictureInfoBanner->move(0, 0);
    if (PictureInfoBanner->width() < width()) {
        const QPixmap kachel = PictureInfoBannerRepeat->pixmap();
        if (!m_bannerbild.isNull() && !kachel.isNull())
            PictureInfoBanner->setPixmap(Dialoghilfen::BreitesBannerbild(m_bannerbild, kachel, width(), PictureInfoBanner->height()));
        PictureInfoBanner->resize(width(), PictureInfoBanner->height());
    }
    LinieInfo->setGeometry(0, LinieInfo->y(), width(), LinieInfo->height());
}

void FormDrucken::SetModus(int32_t KomplexOderSimple)
{
    const bool seite = KomplexOderSimple == 2;
    if (seite != CheckDruckAktuelleSeite->isChecked())
        CheckDruckAktuelleSeite->setChecked(seite);
}

void FormDrucken::CheckDruckAktuelleSeite_Click()
{
    // Disabled widgets show their texts in the grey of disabled text.
    const bool an = !CheckDruckAktuelleSeite->isChecked();
    cmdVorschau->setEnabled(an);
    FrameSender->setEnabled(an);
    FrameZeitraum->setEnabled(an);
    FrameDruckoptionen->setEnabled(an);
}

void FormDrucken::OptionSender_Click() { TextSenderBestimmte->setEnabled(OptionSenderBestimmte->isChecked()); }

void FormDrucken::OptionZeitraum_Click()
{
    const bool tage = OptionZeitraumBestimmte->isChecked();
    ListZeitraum->setEnabled(tage);
    if (tage && ListZeitraum->count() == 0) {
        try {
            ZeitraumListeFuellen();
        } catch (const Laufzeitfehler& f) {
            ModulDrucken::FehlerAnzeigen(f);
        }
    }
}

void FormDrucken::ZeitraumListeFuellen()
{
    // The days are collected as day numbers and formatted here, so the weekday names are
    // German whatever the database's functions know.
    Dao::Database db = ModulDatenbankzugriff::DatenbankOeffnen(Einstellungen.DBDatei);
    Dao::Recordset rs = ModulDatenbankzugriff::RecordsetOeffnen(
        db, QStringLiteral("Select distinct Int(Beginn) as Tag from Sendungen;"), Dao::dbOpenSnapshot,
        Dao::dbForwardOnly);
    ListZeitraum->clear();
    while (!rs.Eof()) {
        const Variant tag = rs.Fields(QStringLiteral("Tag")).Value();
        if (!tag.IstNull())
            ListZeitraum->addItem(Plattform::FormatDatum(tag.ToDouble(), QStringLiteral("dd\\.mm\\.yyyy dddd")));
        rs.MoveNext();
    }
    ModulDatenbankzugriff::DBObjektSchliessen(rs);
    ModulDatenbankzugriff::DBObjektSchliessen(db);
}

double FormDrucken::Zahlenwert(const QString& text)
{
    return Plattform::Val(text);
}

void FormDrucken::DruckoptionenAnzeigen()
{
    const Einstellungssatz& e = Einstellungen;
    TextSenderBestimmte->setText(e.DruckSenderBestimmte);
    TextSchriftgröße->setText(QString::number(e.DruckSchriftgröße));
    TextSpaltenProSeite->setText(QString::number(e.DruckSpaltenProSeite));
    CheckSchattierungVerwenden->setChecked(e.DruckColorSchattierung);
    TextRandOben->setText(ZahlText(e.DruckRandOben));
    TextRandUnten->setText(ZahlText(e.DruckRandUnten));
    TextRandLinks->setText(ZahlText(e.DruckRandLinks));
    TextRandRechts->setText(ZahlText(e.DruckRandRechts));
}

void FormDrucken::DruckoptionenUebernehmen()
{
    Einstellungssatz& e = Einstellungen;
    const auto ganz = [](const QString& t) {
        const double w = Plattform::RundeGerade(Zahlenwert(t));
        return int32_t(std::clamp(w, -2147483648.0, 2147483647.0));
    };
    e.DruckSenderBestimmte = TextSenderBestimmte->text();
    e.DruckSchriftgröße = ganz(TextSchriftgröße->text());
    e.DruckSpaltenProSeite = ganz(TextSpaltenProSeite->text());
    e.DruckColorSchattierung = CheckSchattierungVerwenden->isChecked();
    e.DruckRandOben = float(Zahlenwert(TextRandOben->text()));
    e.DruckRandUnten = float(Zahlenwert(TextRandUnten->text()));
    e.DruckRandLinks = float(Zahlenwert(TextRandLinks->text()));
    e.DruckRandRechts = float(Zahlenwert(TextRandRechts->text()));
}

void FormDrucken::SenderFestlegen(const QString& liste)
{
    if (OptionSenderAlleSender->isChecked())
        ModulDrucken::DruckSenderFestlegen(true, QString());
    else
        ModulDrucken::DruckSenderFestlegen(false, liste);
}

void FormDrucken::TageFestlegen()
{
    if (OptionZeitraumHeute->isChecked())
        ModulDrucken::DruckTageFestlegen(true, false, nullptr);
    else if (OptionZeitraumAlle->isChecked())
        ModulDrucken::DruckTageFestlegen(false, true, nullptr);
    else
        ModulDrucken::DruckTageFestlegen(false, false, ListZeitraum);
}

void FormDrucken::cmdDrucken_Click()
{
    if (CheckDruckAktuelleSeite->isChecked()) {
        Browser* browser = ModulMain::AktuellerWebBrowser;
        if (!browser)
            return;
        cmdAbbrechen_Click();
        try {
            (g_browserDrucker ? g_browserDrucker : StandardBrowserDrucken)(*browser);
        } catch (...) {
        }
        return;
    }
    Sanduhr::Ein();
    try {
        DruckoptionenUebernehmen();
        SenderFestlegen(Einstellungen.DruckSenderBestimmte);
        TageFestlegen();
        if (!ModulDrucken::colDruckTage.isEmpty()) {
            const int32_t seiten = ModulDrucken::DruckSeitenAnzahl();
            for (int32_t seite = 1; seite <= seiten; ++seite)
                ModulDrucken::DruckseiteErstellen(seite, nullptr);
        } else {
            Sanduhr::Aus();
            Plattform::MsgBox(QStringLiteral("Es ist kein Druck-Zeitraum angegeben.") + QStringLiteral("\r\n") +
                                  QStringLiteral("Bitte bestimmen Sie, für welche Tage Sie die Daten drucken möchten."),
                              Box::Exclamation, QStringLiteral("Drucken"));
        }
        Sanduhr::Aus();
    } catch (const Laufzeitfehler& f) {
        Sanduhr::Aus();
        ModulDrucken::FehlerAnzeigen(f);
    }
}

void FormDrucken::cmdVorschau_Click()
{
    try {
        DruckoptionenUebernehmen();
        SenderFestlegen(TextSenderBestimmte->text());
        TageFestlegen();
    } catch (const Laufzeitfehler& f) {
        ModulDrucken::FehlerAnzeigen(f);
        return;
    }
    if (!ModulDrucken::colDruckTage.isEmpty()) {
        FormVorschau::Instanz(true)->Anzeigen(1);
        return;
    }
    Plattform::MsgBox(QStringLiteral("Es ist kein Druck-Zeitraum angegeben. Bitte bestimmen Sie zunächst, für welche "
                                     "Tage Sie die Daten drucken möchten."),
                      Box::Exclamation, QStringLiteral("Drucken"));
}

void FormDrucken::cmdAbbrechen_Click()
{
    DruckoptionenUebernehmen();
    hide();
}

void FormDrucken::reject() { cmdAbbrechen_Click(); }

void FormDrucken::closeEvent(QCloseEvent* ereignis)
{
    if (ereignis->spontaneous()) {
        ereignis->ignore();
        cmdAbbrechen_Click();
        return;
    }
    QDialog::closeEvent(ereignis);
}
