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
#include <QBoxLayout>
#include <QGridLayout>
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

// Where the printer of the classic banner picture begins: the description ends before it.
constexpr int BannerDruckerX = 440;

// The day list and the channel field stand indented under their option.
QHBoxLayout* Eingerueckt(QWidget* w)
{
    auto* zeile = new QHBoxLayout;
    zeile->setContentsMargins(18, 0, 0, 0);
    zeile->addWidget(w);
    return zeile;
}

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
    LabelBeschreibung->setGeometry(10, 4, BannerDruckerX - 6 - 10, 32);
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

    // The controls sit in layouts, so every caption gets the width its font needs.
    FrameSender = new QGroupBox(QStringLiteral("Sender"), this);
    OptionSenderAlleSender = new QRadioButton(QStringLiteral("Alle Favoritensender drucken"), FrameSender);
    OptionSenderBestimmte = new QRadioButton(QStringLiteral("Nur folgende Sender drucken :"), FrameSender);
    TextSenderBestimmte = new QLineEdit(FrameSender);
    OptionSenderAlleSender->setChecked(true);
    TextSenderBestimmte->setEnabled(false);
    auto* sender = new QVBoxLayout(FrameSender);
    sender->setSpacing(2);
    sender->addWidget(OptionSenderAlleSender);
    sender->addWidget(OptionSenderBestimmte);
    sender->addLayout(Eingerueckt(TextSenderBestimmte));

    FrameZeitraum = new QGroupBox(QStringLiteral("Zeitraum"), this);
    OptionZeitraumHeute = new QRadioButton(QStringLiteral("Nur heutige Programminformationen"), FrameZeitraum);
    OptionZeitraumAlle =
        new QRadioButton(QStringLiteral("Alle ab heute verfügbaren Programminformationen"), FrameZeitraum);
    OptionZeitraumBestimmte = new QRadioButton(QStringLiteral("Programminformationen für folgende Tage :"), FrameZeitraum);
    ListZeitraum = new QListWidget(FrameZeitraum);
    ListZeitraum->setFixedHeight(78);
    ListZeitraum->setSelectionMode(QAbstractItemView::MultiSelection);
    OptionZeitraumHeute->setChecked(true);
    ListZeitraum->setEnabled(false);
    auto* zeitraum = new QVBoxLayout(FrameZeitraum);
    zeitraum->setSpacing(2);
    for (QWidget* w : std::initializer_list<QWidget*>{OptionZeitraumHeute, OptionZeitraumAlle, OptionZeitraumBestimmte})
        zeitraum->addWidget(w);
    zeitraum->addLayout(Eingerueckt(ListZeitraum));

    FrameDruckoptionen = new QGroupBox(QStringLiteral("Druckoptionen"), this);
    auto* optionen = new QGridLayout(FrameDruckoptionen);
    optionen->setHorizontalSpacing(4);
    optionen->setVerticalSpacing(2);
    const int feldBreite = std::max(30, fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 10);
    const auto feld = [&](int zeile, int spalte) {
        auto* f = new QLineEdit(FrameDruckoptionen);
        f->setFixedWidth(feldBreite);
        optionen->addWidget(f, zeile, spalte);
        return f;
    };
    const auto label = [&](const QString& text, int zeile, int spalte, int spalten) {
        auto* l = new QLabel(text, FrameDruckoptionen);
        optionen->addWidget(l, zeile, spalte, 1, spalten);
        return l;
    };
    static const char* const boxen[] = {"Pro Seite", "Schrift in Größe ", "Druckränder (mm) :"};
    for (int i = 0; i < 3; ++i) {
        CheckImmerAn[i] = new QCheckBox(QString::fromUtf8(boxen[i]), FrameDruckoptionen);
        CheckImmerAn[i]->setChecked(true);
        optionen->addWidget(CheckImmerAn[i], i, 0);
        connect(CheckImmerAn[i], &QCheckBox::clicked, CheckImmerAn[i], [box = CheckImmerAn[i]] { box->setChecked(true); });
    }
    TextSpaltenProSeite = feld(0, 1);
    LabelImmerAn[0] = label(QStringLiteral("Sender (Spalten) anzeigen."), 0, 2, 7);
    TextSchriftgröße = feld(1, 1);
    LabelImmerAn[1] = label(QStringLiteral("im Ausdruck verwenden."), 1, 2, 7);
    TextRandOben = feld(2, 1);
    LabelImmerAn[2] = label(QStringLiteral("ob."), 2, 2, 1);
    TextRandUnten = feld(2, 3);
    LabelImmerAn[3] = label(QStringLiteral("un."), 2, 4, 1);
    TextRandLinks = feld(2, 5);
    LabelImmerAn[4] = label(QStringLiteral("li."), 2, 6, 1);
    TextRandRechts = feld(2, 7);
    LabelImmerAn[5] = label(QStringLiteral("re."), 2, 8, 1);
    CheckSchattierungVerwenden = new QCheckBox(QStringLiteral("Hintergrundschattierung verwenden"), FrameDruckoptionen);
    optionen->addWidget(CheckSchattierungVerwenden, 3, 0, 1, 9);
    optionen->setColumnStretch(9, 1);

    CheckDruckAktuelleSeite = new QCheckBox(QStringLiteral("Nur aktuelles Browserfenster drucken"), this);

    cmdDrucken = new QPushButton(QStringLiteral("&Drucken"), this);
    cmdDrucken->setDefault(true);
    cmdDrucken->setAutoDefault(true);
    cmdVorschau = new QPushButton(QStringLiteral("&Vorschau .."), this);
    cmdVorschau->setAutoDefault(false);
    cmdAbbrechen = new QPushButton(QStringLiteral("&Schließen"), this);
    cmdAbbrechen->setAutoDefault(false);

    // Below the banner: the frames and the check box on the left, the buttons to the right.
    auto* fenster = new QHBoxLayout(this);
    fenster->setContentsMargins(8, 48, 10, 8);
    fenster->setSpacing(12);
    auto* links = new QVBoxLayout;
    links->setSpacing(4);
    for (QWidget* w : std::initializer_list<QWidget*>{FrameSender, FrameZeitraum, FrameDruckoptionen, CheckDruckAktuelleSeite})
        links->addWidget(w);
    auto* knoepfe = new QVBoxLayout;
    knoepfe->setContentsMargins(0, 6, 0, 0);
    knoepfe->setSpacing(6);
    for (QPushButton* k : {cmdDrucken, cmdVorschau, cmdAbbrechen}) {
        k->setMinimumSize(110, 26);
        knoepfe->addWidget(k);
    }
    knoepfe->addStretch(1);
    fenster->addLayout(links);
    fenster->addLayout(knoepfe);

    connect(cmdDrucken, &QPushButton::clicked, this, &FormDrucken::cmdDrucken_Click);
    connect(cmdVorschau, &QPushButton::clicked, this, &FormDrucken::cmdVorschau_Click);
    connect(cmdAbbrechen, &QPushButton::clicked, this, &FormDrucken::cmdAbbrechen_Click);
    connect(CheckDruckAktuelleSeite, &QCheckBox::toggled, this, &FormDrucken::CheckDruckAktuelleSeite_Click);
    for (QRadioButton* o : {OptionSenderAlleSender, OptionSenderBestimmte})
        connect(o, &QRadioButton::toggled, this, &FormDrucken::OptionSender_Click);
    for (QRadioButton* o : {OptionZeitraumHeute, OptionZeitraumAlle, OptionZeitraumBestimmte})
        connect(o, &QRadioButton::toggled, this, &FormDrucken::OptionZeitraum_Click);

    // Fixed size: the least the layouts need, and not narrower than the design width.
    fenster->activate();
    setFixedSize(std::max(480, sizeHint().width()), sizeHint().height());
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
    // A long list shows its first channels, not its end.
    TextSenderBestimmte->setCursorPosition(0);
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
        // The frames begin below the feet, so that they stand on the line, not on "Sender".
        if (QLayout* l = layout()) {
            QMargins rand = l->contentsMargins();
            rand.setTop(std::max(rand.top(), PictureTamselLinkerFuss->geometry().bottom() + 1 + 4));
            l->setContentsMargins(rand);
            l->activate();
            setFixedSize(std::max(480, sizeHint().width()), sizeHint().height());
        }
        m_modern = true;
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
    // The classic picture's printer stands at the banner's right end; the modern banner
    // has none, its text may take the width.
    const int ende = m_modern ? width() - 10 : std::min(width() - 10, BannerDruckerX - 6);
    LabelBeschreibung->resize(std::max(0, ende - LabelBeschreibung->x()), LabelBeschreibung->height());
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
