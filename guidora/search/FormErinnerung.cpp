#include "guidora/search/FormErinnerung.h"

#include "guidora/pages/ModulBrowserSteuerzentrale.h"
#include "guidora/search/Dialoghilfen.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

const int kBreite = 420;
const int kLinks = 60;
const int kTextBreite = kBreite - kLinks - 12;

QLabel* Beschreibungslabel(QWidget* eltern)
{
    auto* l = new QLabel(eltern);
    l->setWordWrap(true);
    l->setFixedWidth(kTextBreite - 18);
    return l;
}

QString Zitat(const QString& s) { return u'"' + s + u'"'; }

}  // namespace

FormErinnerung::FormErinnerung(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormErinnerung"));
    setFixedSize(kBreite, 330);
    LabelBeschreibung = Dialoghilfen::BannerEinrichten(this, QString());
    LabelBeschreibung->parentWidget()->setFixedWidth(kBreite);
    PictureSymbol = new QLabel(this);
    PictureSymbol->setObjectName(QStringLiteral("PictureSymbol"));
    PictureSymbol->setGeometry(12, 62, 36, 36);

    QFont fett = font();
    fett.setBold(true);
    OptionEinzelerinnerung = new QRadioButton(this);
    OptionEinzelerinnerung->setFont(fett);
    LabelEinzelErinnerung = Beschreibungslabel(this);
    OptionDauererinnerung = new QRadioButton(this);
    OptionDauererinnerung->setFont(fett);
    LabelDauerErinnerung = Beschreibungslabel(this);
    CheckWiederholung = new QCheckBox(this);
    LabelWiederholung = new QLabel(this);
    CheckSenderEgal = new QCheckBox(this);
    LabelSenderEgal = new QLabel(this);
    for (QLabel* l : {LabelEinzelErinnerung, LabelDauerErinnerung, LabelWiederholung, LabelSenderEgal})
        l->installEventFilter(this);
    OptionEinzelerinnerung->setChecked(true);

    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOk"));
    ok->setDefault(true);
    ok->setGeometry(kBreite - 172, 292, 78, 28);
    auto* abbrechen = new QPushButton(QStringLiteral("&Abbrechen"), this);
    abbrechen->setObjectName(QStringLiteral("cmdAbbrechen"));
    abbrechen->setGeometry(kBreite - 90, 292, 78, 28);
    connect(ok, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(abbrechen, &QPushButton::clicked, this, [this] { cmdAbbrechen_Click(); });

    // Selecting an option by code runs its handler as a click would; selecting the one
    // already selected changes nothing.
    connect(OptionDauererinnerung, &QRadioButton::toggled, this, [this](bool an) {
        if (!an)
            return;
        CheckWiederholung->setChecked(!FilmKennzeichen);
        CheckSenderEgal->setChecked(true);
    });
    connect(OptionEinzelerinnerung, &QRadioButton::toggled, this, [this](bool an) {
        if (!an)
            return;
        CheckWiederholung->setChecked(false);
        CheckSenderEgal->setChecked(false);
    });
    // The recurring extras imply the recurring kind.
    for (QCheckBox* c : {CheckWiederholung, CheckSenderEgal})
        connect(c, &QCheckBox::toggled, this, [this](bool an) {
            if (an)
                OptionDauererinnerung->setChecked(true);
        });
    Anordnen();
}

void FormErinnerung::Fill(int16_t anzeigeModus, const QString& sendung, const QString& sender, int16_t vorgabeErinnerungstyp,
                          int16_t vorgabeMitWiederholung, int16_t vorgabeSenderEgal, bool film, const QString& senderBezeichnung)
{
    sendung_ = sendung;
    sender_ = sender;
    senderBezeichnung_ = senderBezeichnung;
    AnzeigeModus = anzeigeModus;
    const QString titel = Zitat(sendung);
    struct Texte {
        const char *titel, *frage, *einzel, *dauer, *wiederholung, *wiederholungRest, *senderEgal, *senderEgalRest;
    };
    static const Texte texte[] = {
        {"Favoritenliste", "Wie möchten Sie die Sendung auf der Favoritenliste vermerken ?", "Einzeleintrag", "Dauereintrag",
         "Auch mit Wiederholungen.", "", "Auch bei anderem Sender.", ""},
        {"Erinnerung", "Welche Form der Erinnerung möchten Sie verwenden ?", "Einzelerinnerung", "Dauererinnerung",
         "Auch bei Wiederholungen", "erinnern.", "Auch bei anderem Sender", "erinnern."},
        {"Aufzeichnung", "Welche Form der Aufzeichnung möchten Sie verwenden ?", "Einzelaufzeichnung", "Daueraufzeichnung",
         "Auch Wiederholungen aufzeichnen.", "", "Auch auf anderem Sender", "aufzeichnen."},
    };
    QString einzel, dauer;
    if (anzeigeModus >= 1 && anzeigeModus <= 3) {
        const Texte& t = texte[anzeigeModus - 1];
        setWindowTitle(QString::fromUtf8(t.titel));
        LabelBeschreibung->setText(QString::fromUtf8(t.frage));
        OptionEinzelerinnerung->setText(QString::fromUtf8(t.einzel));
        OptionDauererinnerung->setText(QString::fromUtf8(t.dauer));
        CheckWiederholung->setText(QString::fromUtf8(t.wiederholung));
        LabelWiederholung->setText(QString::fromUtf8(t.wiederholungRest));
        CheckSenderEgal->setText(QString::fromUtf8(t.senderEgal));
        LabelSenderEgal->setText(QString::fromUtf8(t.senderEgalRest));
        PictureSymbol->setPixmap(Dialoghilfen::Modussymbol(anzeigeModus));
    }
    switch (anzeigeModus) {
    case 1:
        einzel = QStringLiteral("Die Sendung ") + titel +
                 QStringLiteral(" wird regulär auf der Favoritenliste vermerkt. Der Eintrag wird automatisch entfernt, sobald "
                                "auch die Sendung aus der Datenbank entfernt wird.");
        dauer = QStringLiteral("Die Sendung ") + titel + QStringLiteral(" (und alle folgenden) werden dauerhaft auf der Favoritenliste vermerkt.");
        break;
    case 2:
        einzel = QStringLiteral("Sie werden einmalig, kurz vor Sendungsbeginn, an die Sendung ") + titel +
                 QStringLiteral(" erinnert. Der Termin wird dann regulär gelöscht.");
        dauer = QStringLiteral("Sie werden immer erinnert, wenn \r\n") + titel + QStringLiteral(" auf ") + senderBezeichnung +
                QStringLiteral(" gesendet wird. Der Termin bleibt dauerhaft im Weckora erhalten.");
        break;
    case 3:
        einzel = QStringLiteral("Die Sendung ") + titel + QStringLiteral(" wird einmalig zu diesem Sendetermin aufgezeichnet.");
        dauer = QStringLiteral("Die Sendung ") + titel + QStringLiteral(" auf ") + senderBezeichnung +
                QStringLiteral(" wird jedesmal aufgezeichnet wenn sie gesendet wird.");
        break;
    default:
        break;
    }
    LabelEinzelErinnerung->setText(einzel);
    LabelDauerErinnerung->setText(dauer);
    Anordnen();
    if (vorgabeErinnerungstyp == 1) {
        OptionEinzelerinnerung->setChecked(true);
    } else if (vorgabeErinnerungstyp == 2) {
        OptionDauererinnerung->setChecked(true);
        CheckWiederholung->setChecked(vorgabeMitWiederholung == 1);
        CheckSenderEgal->setChecked(vorgabeSenderEgal == 1);
    }
    // Last, so that the handlers above still saw the previous value.
    FilmKennzeichen = film;
}

// Stacks the options, texts and boxes below the single text, which grows with its text.
void FormErinnerung::Anordnen()
{
    int y = 62;
    auto setzen = [&](QWidget* w, int abstand, int links) {
        y += abstand;
        const int h = w->heightForWidth(w->width()) > 0 ? w->heightForWidth(w->width()) : w->sizeHint().height();
        w->setGeometry(links, y, w == OptionEinzelerinnerung || w == OptionDauererinnerung ? kTextBreite : w->width(), h);
        y += h;
    };
    for (QWidget* w : {static_cast<QWidget*>(CheckWiederholung), static_cast<QWidget*>(CheckSenderEgal),
                       static_cast<QWidget*>(LabelWiederholung), static_cast<QWidget*>(LabelSenderEgal)})
        w->setFixedWidth(kTextBreite - 18);
    setzen(OptionEinzelerinnerung, 0, kLinks);
    setzen(LabelEinzelErinnerung, 0, kLinks + 18);
    setzen(OptionDauererinnerung, 5, kLinks);
    setzen(LabelDauerErinnerung, 1, kLinks + 18);
    setzen(CheckWiederholung, 4, kLinks + 18);
    const bool mitRest = !LabelWiederholung->text().isEmpty();
    LabelWiederholung->setVisible(mitRest);
    if (mitRest)
        setzen(LabelWiederholung, 0, kLinks + 36);
    setzen(CheckSenderEgal, 2, kLinks + 18);
    setzen(LabelSenderEgal, 0, kLinks + 36);
}

void FormErinnerung::OptionDauererinnerung_Click() { OptionDauererinnerung->setChecked(true); }

void FormErinnerung::OptionEinzelerinnerung_Click() { OptionEinzelerinnerung->setChecked(true); }

void FormErinnerung::cmdOk_Click()
{
    Erinnerungstyp = OptionEinzelerinnerung->isChecked() ? 1 : OptionDauererinnerung->isChecked() ? 2 : 0;
    WiederholungErinnern = CheckWiederholung->isChecked();
    SenderIstEgal = CheckSenderEgal->isChecked();
    hide();
}

void FormErinnerung::cmdAbbrechen_Click()
{
    Erinnerungstyp = 0;
    hide();
}

void FormErinnerung::reject() { cmdAbbrechen_Click(); }

void FormErinnerung::closeEvent(QCloseEvent* e)
{
    // The close box counts as cancel; the program's own close is not intercepted.
    if (e->spontaneous()) {
        e->ignore();
        cmdAbbrechen_Click();
        return;
    }
    QDialog::closeEvent(e);
}

void FormErinnerung::showEvent(QShowEvent* e)
{
    // The caller shows the hourglass while it works.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    QDialog::showEvent(e);
}

bool FormErinnerung::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() != QEvent::MouseButtonRelease)
        return QDialog::eventFilter(o, e);
    if (o == LabelEinzelErinnerung) {
        OptionEinzelerinnerung->setChecked(true);
        OptionEinzelerinnerung->setFocus();
    } else if (o == LabelDauerErinnerung) {
        OptionDauererinnerung->setChecked(true);
        OptionDauererinnerung->setFocus();
    } else if (o == LabelWiederholung || o == LabelSenderEgal) {
        QCheckBox* box = o == LabelWiederholung ? CheckWiederholung : CheckSenderEgal;
        OptionDauererinnerung->setChecked(true);
        box->setFocus();
        box->setChecked(!box->isChecked());
    } else {
        return QDialog::eventFilter(o, e);
    }
    return true;
}

ModulBrowserSteuerzentrale::ErinnerungsAuswahl FormErinnerung::Abfragen(const ModulBrowserSteuerzentrale::ErinnerungsVorgabe& v,
                                                                        int16_t automatisch)
{
    FormErinnerung f;
    f.Fill(v.AnzeigeModus, v.Sendung, v.Sender, v.VorgabeErinnerungstyp, v.VorgabeMitWiederholung ? 1 : 0,
           v.VorgabeSenderEgal ? 1 : 0, v.Film, v.SenderBezeichnung);
    if (automatisch == 1 || automatisch == 2) {
        if (automatisch == 1)
            f.OptionEinzelerinnerung_Click();
        else
            f.OptionDauererinnerung_Click();
        f.cmdOk_Click();
    } else {
        f.Erinnerungstyp = 0;
        f.show();
        f.raise();
        if (!Dialoghilfen::DialogAbwarten(&f, 50))
            f.Erinnerungstyp = 0;
    }
    ModulBrowserSteuerzentrale::ErinnerungsAuswahl a;
    a.Erinnerungstyp = f.Erinnerungstyp;
    if (a.Erinnerungstyp != 0) {
        a.WiederholungErinnern = f.WiederholungErinnern;
        a.SenderIstEgal = f.SenderIstEgal;
    }
    return a;
}

void FormErinnerung::Anmelden()
{
    ModulBrowserSteuerzentrale::Dialogdienste.Erinnerung = &FormErinnerung::Abfragen;
}

namespace {
// The program links this library whole. The hook is set once the application object
// exists: at static initialisation the dispatcher's table may not be constructed yet.
void Anmeldung() { FormErinnerung::Anmelden(); }
Q_COREAPP_STARTUP_FUNCTION(Anmeldung)
}
