#include "shared/FormSysFehler.h"

#include "platform/core/Laufzeitfehler.h"
#include "platform/core/OhneBenutzer.h"
#include "shared/ModulFenstertitelHoehe.h"
#include "shared/Twips.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <limits>
#include <memory>

namespace {
constexpr int HoeheZu = 1500;   // caption bar plus this: only the part above the separator
constexpr int HoeheOffen = 4170;
constexpr int Breite = 5400;    // client area
const char* const TagOffen = "ausgeklappt";

QFont Verdana()
{
    QFont f("Verdana");
    f.setPointSizeF(8.25);
    return f;
}

// A white cross on a red disc.
QPixmap FehlerSymbol(int groesse)
{
    QPixmap bild(groesse, groesse);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x80, 0, 0), 1));
    p.setBrush(QColor(0xE0, 0x10, 0x10));
    p.drawEllipse(QRectF(0.5, 0.5, groesse - 1.0, groesse - 1.0));
    p.setPen(QPen(Qt::white, groesse / 8.0, Qt::SolidLine, Qt::RoundCap));
    const double a = groesse * 0.3, b = groesse * 0.7;
    p.drawLine(QPointF(a, a), QPointF(b, b));
    p.drawLine(QPointF(a, b), QPointF(b, a));
    return bild;
}

QFrame* Linie(QWidget* eltern, const QColor& farbe)
{
    auto* l = new QFrame(eltern);
    l->setFrameShape(QFrame::NoFrame);
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, farbe);
    l->setPalette(pal);
    return l;
}

bool IstKeineNummer(const Variant& n)
{
    if (n.IstEmpty() || n.IstNull())
        return true;
    if (n.IstText()) {
        double z = 0;
        if (!Plattform::TextZuZahl(n.RohText(), z))
            return n.RohText().trimmed().isEmpty();
        return z == 0;
    }
    if (n.IstZahl() || n.IstDatum())
        return n.ToDouble() == 0;
    return false;
}

Variant AlsVariant(long n)
{
    if (n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max())
        return Variant(static_cast<int32_t>(n));
    return Variant(static_cast<double>(n));
}
}

FormSysFehler& FormSysFehler::Instanz()
{
    static FormSysFehler* instanz = new FormSysFehler;
    return *instanz;
}

FormSysFehler::FormSysFehler()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName("FormSysFehler");
    const QFont schrift = Verdana();

    PictureAnimation = new QLabel(this);
    PictureAnimation->setGeometry(Twips::Rechteck(75, 135, 480, 480, this));
    PictureAnimation->setPixmap(FehlerSymbol(PictureAnimation->width()));

    LabelText = new QLabel(this);
    LabelText->setFont(schrift);
    LabelText->setWordWrap(true);
    LabelText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelText->setTextFormat(Qt::PlainText);

    cmdOK = new QPushButton("&Ok", this);
    cmdOK->setGeometry(Twips::Rechteck(4020, 135, 1350, 390, this));
    cmdOK->setDefault(true);
    cmdWiederholen = new QPushButton("W&iederholen", this);
    cmdWiederholen->setGeometry(Twips::Rechteck(4020, 540, 1350, 390, this));
    cmdDetails = new QPushButton("&Details ..", this);
    cmdDetails->setGeometry(Twips::Rechteck(4020, 945, 1350, 390, this));

    LinieDunkel = Linie(this, QColor(0x40, 0x40, 0x40));
    LinieHell = Linie(this, QColor(0xE0, 0xE0, 0xE0));

    LabelDetails = new QLabel("Details :", this);
    LabelDetails->setFont(schrift);

    TextDetails = new QPlainTextEdit(this);
    TextDetails->setFont(schrift);
    TextDetails->setReadOnly(true);
    TextDetails->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    setTabOrder(cmdOK, cmdWiederholen);
    setTabOrder(cmdWiederholen, cmdDetails);
    setTabOrder(cmdDetails, TextDetails);

    connect(cmdOK, &QPushButton::clicked, this, &FormSysFehler::cmdOK_Click);
    connect(cmdWiederholen, &QPushButton::clicked, this, &FormSysFehler::cmdWiederholen_Click);
    connect(cmdDetails, &QPushButton::clicked, this, &FormSysFehler::cmdDetails_Click);

    setFixedWidth(Twips::ZuPixel(Breite, this));
    Form_Load();
}

void FormSysFehler::Form_Load()
{
    m_ergebnis = KeineAntwort;
    m_tag.clear();
    m_steht = false;
    cmdDetails->setText("&Details ..");
    cmdWiederholen->setVisible(true);
    cmdDetails->move(cmdDetails->x(), Twips::ZuPixel(945, this));
    LabelText->clear();
    TextDetails->clear();
    setWindowTitle({});
    TextAnordnen();
    HoeheSetzen(HoeheZu);
}

void FormSysFehler::TextAnordnen()
{
    // A text longer than its label pushes the separator, the details and the window's
    // foot down by what it needs, in whole pixels.
    const int bedarf = LabelText->heightForWidth(Twips::Rechteck(720, 135, 3195, 1200, this).width());
    m_mehr = 0;
    while (Twips::Rechteck(720, 135, 3195, 1200 + m_mehr, this).height() < bedarf)
        m_mehr += 15;
    LabelText->setGeometry(Twips::Rechteck(720, 135, 3195, 1200 + m_mehr, this));
    LinieDunkel->setGeometry(Twips::Rechteck(15, 1470 + m_mehr, 5370 - 15, 15, this));
    LinieHell->setGeometry(Twips::Rechteck(0, 1485 + m_mehr, 5400, 15, this));
    LabelDetails->setGeometry(Twips::Rechteck(30, 1545 + m_mehr, 5340, 225, this));
    TextDetails->setGeometry(Twips::Rechteck(0, 1815 + m_mehr, 5400, 2310, this));
}

void FormSysFehler::HoeheSetzen(int twips)
{
    ModulFenstertitelHoehe::FensterhoeheSetzen(
        this, ModulFenstertitelHoehe::GetFensterTitelHoeheInTwips(this) + twips + m_mehr);
}

void FormSysFehler::cmdOK_Click()
{
    m_ergebnis = Ok;
    done(Ok);
}

void FormSysFehler::cmdWiederholen_Click()
{
    m_ergebnis = Wiederholen;
    done(Wiederholen);
}

void FormSysFehler::reject()
{
    cmdOK_Click();
}

void FormSysFehler::cmdDetails_Click()
{
    if (!m_tag.isEmpty()) {
        m_tag.clear();
        cmdDetails->setText("&Details ..");
        HoeheSetzen(HoeheZu);
    } else {
        m_tag = TagOffen;
        cmdDetails->setText("&Details <<");
        HoeheSetzen(HoeheOffen);
    }
}

QString FormSysFehler::DetailsBilden(const Variant& ErrNumber, const QString& ErrSource,
                                     const QString& ErrDescription, const QString& DetailText)
{
    QString text;
    if (!IstKeineNummer(ErrNumber))
        text = "(" + ErrNumber.Text() + ") " + ErrDescription.trimmed() + "\r\n" + "Fehlerort: " +
               ErrSource.trimmed() + "\r\n\r\n";
    if (!DetailText.isEmpty())
        text += DetailText.trimmed();
    return text;
}

int FormSysFehler::Anzeigen(const QString& Fehlertext, const Variant& ErrNumber, const QString& ErrSource,
                            const QString& ErrDescription, const QString& DetailText,
                            const QString& FensterCaption, bool ButtonWiederholen, bool DetailsAufklappen,
                            bool NurAnzeigenUndStehenLassen)
{
    // A window left standing from an earlier call starts afresh, so its open details or
    // its old answer do not carry over.
    if (m_steht || isVisible()) {
        hide();
        Form_Load();
    }
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();

    const QRect wiederholen = Twips::Rechteck(4020, 540, 1350, 390, this);
    cmdWiederholen->setVisible(ButtonWiederholen);
    cmdDetails->move(cmdDetails->x(), ButtonWiederholen ? wiederholen.bottom() + 1 : wiederholen.top());

    setWindowTitle(FensterCaption.trimmed());
    LabelText->setText(Fehlertext.trimmed());
    TextAnordnen();
    HoeheSetzen(m_tag.isEmpty() ? HoeheZu : HoeheOffen);
    TextDetails->setPlainText(DetailsBilden(ErrNumber, ErrSource, ErrDescription, DetailText));

    m_ergebnis = KeineAntwort;
    if (DetailsAufklappen)
        cmdDetails_Click();
    ModulFenstertitelHoehe::AufBildschirmZentrieren(this);
    cmdOK->setFocus();

    if (NurAnzeigenUndStehenLassen) {
        m_steht = true;
        setModal(false);
        show();
        return m_ergebnis;
    }
    m_wartet = true;
    exec();
    m_wartet = false;
    const int ergebnis = m_ergebnis;
    hide();
    Form_Load();
    return ergebnis;
}

int FormSysFehler::ShowFehler(const QString& Fehlertext, const Variant& ErrNumber, const QString& ErrSource,
                              const QString& ErrDescription, const QString& DetailText,
                              const QString& FensterCaption, bool ButtonWiederholen, bool DetailsAufklappen,
                              bool NurAnzeigenUndStehenLassen)
{
    if (Plattform::OhneBenutzer()) {
        // Nobody can answer: the error goes to the log and counts as answered with OK,
        // the choice that stops (Retry would repeat the failure for ever).
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        const QString details = DetailsBilden(ErrNumber, ErrSource, ErrDescription, DetailText);
        Plattform::OhneBenutzerProtokollieren(FensterCaption,
                                              Fehlertext.trimmed() + (details.isEmpty() ? QString() : QStringLiteral(" ") + details),
                                              QStringLiteral("OK"));
        return NurAnzeigenUndStehenLassen ? KeineAntwort : Ok;
    }
    FormSysFehler* fenster = &Instanz();
    if (fenster->m_wartet) {
        // The shared window waits for an answer further up (an error raised while it is
        // open): this error gets a window of its own rather than disturbing that wait.
        if (NurAnzeigenUndStehenLassen) {
            auto* eigenes = new FormSysFehler;
            connect(eigenes, &QDialog::finished, eigenes, &QObject::deleteLater);
            return eigenes->Anzeigen(Fehlertext, ErrNumber, ErrSource, ErrDescription, DetailText,
                                     FensterCaption, ButtonWiederholen, DetailsAufklappen, true);
        }
        std::unique_ptr<FormSysFehler> eigenes(new FormSysFehler);
        return eigenes->Anzeigen(Fehlertext, ErrNumber, ErrSource, ErrDescription, DetailText, FensterCaption,
                                 ButtonWiederholen, DetailsAufklappen, false);
    }
    return fenster->Anzeigen(Fehlertext, ErrNumber, ErrSource, ErrDescription, DetailText, FensterCaption,
                             ButtonWiederholen, DetailsAufklappen, NurAnzeigenUndStehenLassen);
}

int FormSysFehler::ShowFehler(const QString& Fehlertext, long ErrNumber, const QString& ErrSource,
                              const QString& ErrDescription, const QString& DetailText,
                              const QString& FensterCaption, bool ButtonWiederholen, bool DetailsAufklappen,
                              bool NurAnzeigenUndStehenLassen)
{
    return ShowFehler(Fehlertext, AlsVariant(ErrNumber), ErrSource, ErrDescription, DetailText, FensterCaption,
                      ButtonWiederholen, DetailsAufklappen, NurAnzeigenUndStehenLassen);
}

int FormSysFehler::ShowFehler(const QString& Fehlertext, const Laufzeitfehler& fehler, const QString& DetailText,
                              const QString& FensterCaption, bool ButtonWiederholen, bool DetailsAufklappen,
                              bool NurAnzeigenUndStehenLassen)
{
    return ShowFehler(Fehlertext, AlsVariant(fehler.Nummer), fehler.Fehlerort(), fehler.Beschreibung, DetailText,
                      FensterCaption, ButtonWiederholen, DetailsAufklappen, NurAnzeigenUndStehenLassen);
}

void FormSysFehler::Entladen()
{
    FormSysFehler& f = Instanz();
    if (f.m_wartet) {
        f.done(f.m_ergebnis);
        return;
    }
    f.hide();
    f.Form_Load();
}
