#include "controls/Datestrip/Datestrip.h"
#include "controls/Steuerhilfen/Steuerhilfen.h"
#include "controls/common/clsTrackMouse.h"
#include "platform/core/Datum.h"
#include "platform/core/DeutschesFormat.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/Uhr.h"
#include "platform/core/Variant.h"
#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace {

const char* const Zustaende[] = {"TagNormal", "TagGedrückt", "TagAusgegraut", "TagHeute",
                                 "TagHeuteGedrückt", "TagNormalMouseOver", "TagHeuteMouseOver"};
const char* const Kuerzel[] = {"MO", "DI", "MI", "DO", "FR", "SA", "SO"};

const QColor Grau(0xF1, 0xF1, 0xF1);
const QColor Hellblau(0xC6, 0xFF, 0xFF);
const QColor Abstandblau(0x00, 0x84, 0xC6);

QImage Flaeche(int b, int h, const QColor& farbe)
{
    QImage bild(b, h, QImage::Format_RGB32);
    bild.fill(farbe);
    return bild;
}

void Kanten(QImage& bild, bool links, bool rechts)
{
    QPainter p(&bild);
    p.setPen(Qt::black);
    p.drawLine(0, 0, bild.width() - 1, 0);
    p.drawLine(0, bild.height() - 1, bild.width() - 1, bild.height() - 1);
    if (links)
        p.drawLine(0, 0, 0, bild.height() - 1);
    if (rechts)
        p.drawLine(bild.width() - 1, 0, bild.width() - 1, bild.height() - 1);
}

QFont Beschriftungsfont(int punkte)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(punkte);
    f.setBold(true);
    return f;
}

QImage Tagbild(int position, const QColor& text, const QColor& grund)
{
    QImage bild = Flaeche(26, 22, grund);
    Kanten(bild, position == 1, position == 7);
    QPainter p(&bild);
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(7);
    f.setBold(true);
    p.setFont(f);
    p.setPen(text);
    p.drawText(QRect(0, 0, 26, 22), Qt::AlignCenter, QString::fromLatin1(Kuerzel[position - 1]));
    return bild;
}

// 16 x 22 with the triangle pointing to the outer side.
QImage Pfeilbild(bool zurueck, const QColor& grund)
{
    QImage bild = Flaeche(16, 22, grund);
    Kanten(bild, zurueck, !zurueck);
    for (int s = 0; s < 4; ++s) {
        const int x = zurueck ? 6 + s : 9 - s;
        for (int y = 10 - s; y <= 10 + s; ++y)
            bild.setPixel(x, y, qRgb(0, 0, 0));
    }
    return bild;
}

}

Datestrip::Datestrip(QWidget* eltern) : QWidget(eltern)
{
    m_tagesButtonLeiste = new QWidget(this);
    m_tagesButtonLeiste->setObjectName(QStringLiteral("TagesButtonLeiste"));
    m_tagesButtonLeiste->setAutoFillBackground(true);
    QPalette p = m_tagesButtonLeiste->palette();
    p.setColor(QPalette::Window, Qt::black);
    m_tagesButtonLeiste->setPalette(p);

    auto bild = [this](const char* name, bool hand) {
        auto* l = new QLabel(m_tagesButtonLeiste);
        l->setObjectName(QString::fromUtf8(name));
        if (hand)
            l->setCursor(Steuerhilfen::Zeigehand());
        l->installEventFilter(this);
        return l;
    };
    m_pictureWocheZurueck = bild("PictureWocheZurück", true);
    m_pictureWocheFeld = bild("PictureWocheFeld", false);
    m_pictureWocheFeld->setToolTip(QStringLiteral("Aktuelle Woche"));
    m_pictureWocheVor = bild("PictureWocheVor", true);
    for (int i = 0; i < 3; ++i)
        m_tagAbstand[i] = bild(QStringLiteral("TagAbstand%1").arg(i + 1).toUtf8().constData(), false);
    for (int i = 0; i < MaxTage; ++i)
        m_tagFeld[i] = bild(QStringLiteral("TagFeld%1").arg(i).toUtf8().constData(), true);
    StandardbilderAnlegen();
    // Sized as their pictures, drawn from the first Refresh on.
    m_pictureWocheZurueck->resize(m_pictureWocheZ1.size());
    m_pictureWocheFeld->resize(m_pictureWoche.size());
    m_pictureWocheVor->resize(m_pictureWocheV1.size());
    for (int i = 0; i < 3; ++i)
        m_tagAbstand[i]->resize(m_pictureTagAbstand[i].size());
    for (QLabel* feld : m_tagFeld)
        feld->resize(m_tageImageList.value(QStringLiteral("TagNormal1")).size());
    m_tagesButtonLeiste->move(0, 0);
}

Datestrip::~Datestrip() = default;

void Datestrip::StandardbilderAnlegen()
{
    const QColor Rot(0xFF, 0, 0), Schwarz(0, 0, 0), Weiss(0xFF, 0xFF, 0xFF);
    const struct {
        QColor text, grund;
    } farben[] = {{Schwarz, Grau}, {Schwarz, Hellblau}, {QColor(0xBF, 0xBF, 0xBF), QColor(0x99, 0x99, 0x99)},
                  {Rot, Grau},     {Rot, Hellblau},     {Schwarz, Weiss},
                  {Rot, Weiss}};
    for (int z = 0; z < 7; ++z)
        for (int pos = 1; pos <= 7; ++pos)
            m_tageImageList.insert(QString::fromUtf8(Zustaende[z]) + QString::number(pos),
                                   Tagbild(pos, farben[z].text, farben[z].grund));
    m_pictureWocheZ1 = Pfeilbild(true, Grau);
    m_pictureWocheZ2 = Pfeilbild(true, Hellblau);
    m_pictureWocheZ3 = Pfeilbild(true, Weiss);
    m_pictureWocheV1 = Pfeilbild(false, Grau);
    m_pictureWocheV2 = Pfeilbild(false, Hellblau);
    m_pictureWocheV3 = Pfeilbild(false, Weiss);
    m_pictureWoche = Flaeche(108, 22, Grau);
    Kanten(m_pictureWoche, false, false);
    for (auto& a : m_pictureTagAbstand)
        a = Flaeche(5, 22, Abstandblau);
}

void Datestrip::Zeigen(QLabel* l, const QImage& bild)
{
    l->setPixmap(QPixmap::fromImage(bild));
    l->resize(bild.size());
}

void Datestrip::LoadPictureWoche(const QString& BildDatei) { m_pictureWoche = Steuerhilfen::BildLaden(BildDatei); }
void Datestrip::LoadPictureWocheZ1(const QString& BildDatei) { m_pictureWocheZ1 = Steuerhilfen::BildLaden(BildDatei); }
void Datestrip::LoadPictureWocheZ2(const QString& BildDatei) { m_pictureWocheZ2 = Steuerhilfen::BildLaden(BildDatei); }
void Datestrip::LoadPictureWocheZ3(const QString& BildDatei) { m_pictureWocheZ3 = Steuerhilfen::BildLaden(BildDatei); }
void Datestrip::LoadPictureWocheV1(const QString& BildDatei) { m_pictureWocheV1 = Steuerhilfen::BildLaden(BildDatei); }
void Datestrip::LoadPictureWocheV2(const QString& BildDatei) { m_pictureWocheV2 = Steuerhilfen::BildLaden(BildDatei); }
void Datestrip::LoadPictureWocheV3(const QString& BildDatei) { m_pictureWocheV3 = Steuerhilfen::BildLaden(BildDatei); }
void Datestrip::LoadPictureTagAbstand1(const QString& BildDatei) { m_pictureTagAbstand[0] = Steuerhilfen::BildLaden(BildDatei); }
void Datestrip::LoadPictureTagAbstand2(const QString& BildDatei) { m_pictureTagAbstand[1] = Steuerhilfen::BildLaden(BildDatei); }
void Datestrip::LoadPictureTagAbstand3(const QString& BildDatei) { m_pictureTagAbstand[2] = Steuerhilfen::BildLaden(BildDatei); }

void Datestrip::ReplaceImage(const QString& BildKey, const QString& BildDatei)
{
    if (!m_tageImageList.contains(BildKey))
        throw Laufzeitfehler(35601, QStringLiteral("Element nicht gefunden"), QStringLiteral("ImageList"));
    // Loaded before the old picture goes, so a bad file leaves the list whole.
    m_tageImageList[BildKey] = Steuerhilfen::BildLaden(BildDatei);
}

int Datestrip::Kalenderwoche(double datum)
{
    const double tag = Plattform::NurTag(datum);
    const double sonntag = tag - (Plattform::Wochentag(tag, 1) - 1);
    const int jahr = Plattform::Jahr(sonntag + 3);
    const double vierter = Plattform::DateSerial(jahr, 1, 4);
    const double ersterSonntag = vierter - (Plattform::Wochentag(vierter, 1) - 1);
    return int((sonntag - ersterSonntag) / 7) + 1;
}

void Datestrip::Refresh()
{
    QString schritt;
    try {
        TagesLeisteAufbauen(schritt);
    } catch (const Laufzeitfehler& e) {
        const QString text = e.Beschreibung.isEmpty() ? Laufzeitfehler::StandardBeschreibung(e.Nummer) : e.Beschreibung;
        throw Laufzeitfehler(e.Nummer, text + QStringLiteral(" (") + schritt + QStringLiteral(")"), e.Quelle);
    }
}

void Datestrip::TagesLeisteAufbauen(QString& schritt)
{
    using namespace Plattform;
    schritt = QStringLiteral("WocheAnzeigen");
    m_wochenBild = m_pictureWoche.convertToFormat(QImage::Format_RGB32);
    Zeigen(m_pictureWocheVor, m_pictureWocheV1);
    Zeigen(m_pictureWocheZurueck, m_pictureWocheZ1);
    m_schriftgroesse = 8;
    for (int i = 0; i < 3; ++i)
        Zeigen(m_tagAbstand[i], m_pictureTagAbstand[i]);

    schritt = QStringLiteral("WochenBeschriftungNurKW");
    QString teilA, teilB;
    if (WochenBeschriftungNurKW) {
        teilA = QStringLiteral("WOCHE");
        teilB = QString::number(Kalenderwoche(ErsterTagInTagesLeiste));
    } else {
        double montag = ErsterTagInTagesLeiste;
        while (Wochentag(montag, 1) != 2)
            montag -= 1;
        teilB = FormatDatum(montag, QStringLiteral("dd.mm.")) + QStringLiteral(" - ")
                + FormatDatum(montag + TagesLeisteAnzahlTage - 1, QStringLiteral("dd.mm.yyyy"));
    }

    schritt = QStringLiteral("WochenBeschriftungZweizeilig(1)");
    const int innenB = m_wochenBild.width(), innenH = m_wochenBild.height();
    {
        const QFontMetricsF m(Beschriftungsfont(8), &m_wochenBild);
        const QString probe = WochenBeschriftungZweizeilig ? teilA : teilB;
        if (m.horizontalAdvance(probe) > innenB)
            m_schriftgroesse = 6;
    }
    const QFont font = Beschriftungsfont(m_schriftgroesse);
    const QFontMetricsF m(font, &m_wochenBild);

    schritt = QStringLiteral("WochenBeschriftungZweizeilig(2)");
    const double T = std::round(m.height());
    if (WochenBeschriftungZweizeilig) {
        m_zeile1Y = int(RundeGerade((innenH - 2 * T) / 2));
        m_zeile2Y = int(RundeGerade(m_zeile1Y + T));
    } else {
        m_zeile1Y = int(RundeGerade((innenH - T) / 2));
        m_zeile2Y = 0;
    }
    if (WochenBeschriftungPosY != -1)
        m_zeile1Y = WochenBeschriftungPosY;

    schritt = QStringLiteral("WochenBeschriftungZweizeilig(3)");
    {
        QPainter p(&m_wochenBild);
        p.setFont(font);
        p.setPen(Steuerhilfen::Farbe(WochenBeschriftungFarbe));
        auto zentriert = [&](const QString& text, int zeile) {
            const double x = (innenB - m.horizontalAdvance(text)) / 2;
            p.drawText(QPointF(x, zeile + m.ascent()), text);
        };
        if (WochenBeschriftungZweizeilig) {
            m_zeile1 = teilA;
            m_zeile2 = teilB;
            zentriert(teilA, m_zeile1Y);
            zentriert(teilB, m_zeile2Y);
        } else {
            m_zeile1 = teilA + QLatin1Char(' ') + teilB;
            m_zeile2.clear();
            zentriert(m_zeile1, m_zeile1Y);
        }
    }
    Zeigen(m_pictureWocheFeld, m_wochenBild);

    schritt = QStringLiteral("Tage eintragen");
    for (int i = 0; i < TagesLeisteAnzahlTage; ++i) {
        if (i >= MaxTage)
            throw Laufzeitfehler(340, QStringLiteral("Steuerelementfeld-Element %1 existiert nicht").arg(i),
                                 QStringLiteral("Datestrip"));
        const double d = ErsterTagInTagesLeiste + i;
        m_tagFeldDatum[i] = FormatDatum(d, QStringLiteral("dd.mm.yyyy"));
        QString tipp = FormatDatum(d, QStringLiteral("dddd")) + QLatin1Char(' ') + FormatDatum(d, QStringLiteral("dd.mm."));
        if (d == Heute())
            tipp += QStringLiteral(" [heute] ");
        m_tagFeld[i]->setToolTip(tipp);
        TagFeldZeichnen(i, -1);
    }

    schritt = QStringLiteral("Buttons aneinander");
    int x = m_pictureWocheZurueck->width();
    m_pictureWocheZurueck->move(0, 0);
    m_pictureWocheFeld->move(x, 0);
    x += m_pictureWocheFeld->width();
    m_pictureWocheVor->move(x, 0);
    x += m_pictureWocheVor->width();
    m_tagAbstand[0]->move(x, 0);
    x += m_tagAbstand[0]->width();
    for (int i = 0; i < MaxTage; ++i) {
        m_tagFeld[i]->move(x, 0);
        x += m_tagFeld[i]->width();
        if (i == 6 || i == 13) {
            QLabel* abstand = m_tagAbstand[i == 6 ? 1 : 2];
            abstand->move(x, 0);
            x += abstand->width();
        }
    }

    schritt = QStringLiteral("Leiste aufbauen");
    int breite = m_tagesButtonLeiste->width();
    if (TagesLeisteAnzahlTage >= 1) {
        const QLabel* letztes = m_tagFeld[std::min<int>(TagesLeisteAnzahlTage, MaxTage) - 1];
        breite = letztes->x() + letztes->width();
    }

    schritt = QStringLiteral("HoechstesElement");
    int hoehe = 1;
    for (const QLabel* l : {m_pictureWocheZurueck, m_pictureWocheFeld, m_tagAbstand[0], m_tagFeld[1]})
        hoehe = std::max(hoehe, l->height());
    m_tagesButtonLeiste->setGeometry(0, 0, breite, hoehe);
    resize(breite, hoehe);
}

void Datestrip::TagFeldZeichnen(int i, int maus)
{
    const double d = ErsterTagInTagesLeiste + i;
    const double heute = Plattform::Heute();
    QString zustand;
    if (d < DatenVerfügbarVonDatum || d > DatenVerfügbarBisDatum)
        zustand = QStringLiteral("TagAusgegraut");
    else if (d == heute)
        zustand = d == GewählterTag ? QStringLiteral("TagHeuteGedrückt")
                  : maus == i      ? QStringLiteral("TagHeuteMouseOver")
                                   : QStringLiteral("TagHeute");
    else
        zustand = d == GewählterTag ? QStringLiteral("TagGedrückt")
                  : maus == i      ? QStringLiteral("TagNormalMouseOver")
                                   : QStringLiteral("TagNormal");
    const QString key = zustand + QString::number(i % 7 + 1);
    const auto it = m_tageImageList.constFind(key);
    if (it == m_tageImageList.constEnd())
        throw Laufzeitfehler(35601, QStringLiteral("Element nicht gefunden"), QStringLiteral("ImageList"));
    m_tagFeldKey[i] = key;
    Zeigen(m_tagFeld[i], *it);
}

QString Datestrip::TagFeldDatum(int i) const { return m_tagFeldDatum.at(i); }
QString Datestrip::TagFeldTooltip(int i) const { return m_tagFeld.at(i)->toolTip(); }
QString Datestrip::TagFeldBildKey(int i) const { return m_tagFeldKey.at(i); }
QRect Datestrip::TagFeldRechteck(int i) const { return m_tagFeld.at(i)->geometry(); }
QImage Datestrip::WochenBild() const { return m_wochenBild; }

void Datestrip::SubclassingEin()
{
    m_tracker.clear();
    auto neu = [this](QWidget* w, auto over, auto out) {
        auto t = std::make_unique<clsTrackMouse>();
        connect(t.get(), &clsTrackMouse::MouseOver, this, over);
        connect(t.get(), &clsTrackMouse::MouseOut, this, out);
        m_tracker.push_back(std::move(t));
        m_tracker.back()->setTrackObject(w);
    };
    neu(m_pictureWocheZurueck,
        [this] { if (!m_mausGedrueckt) Zeigen(m_pictureWocheZurueck, m_pictureWocheZ3); },
        [this] { Zeigen(m_pictureWocheZurueck, m_pictureWocheZ1); });
    neu(m_pictureWocheVor,
        [this] { if (!m_mausGedrueckt) Zeigen(m_pictureWocheVor, m_pictureWocheV3); },
        [this] { Zeigen(m_pictureWocheVor, m_pictureWocheV1); });
    for (int i = 0; i < MaxTage; ++i)
        neu(m_tagFeld[i], [this, i] { Ereignis([&] { TagFeldZeichnen(i, i); }); },
            [this, i] { Ereignis([&] { TagFeldZeichnen(i, -1); }); });
}

void Datestrip::SubclassingAus()
{
    if (m_tracker.empty())
        throw Laufzeitfehler(Fehlernummer::ObjektNichtFestgelegt, {}, QStringLiteral("Datestrip"));
    m_tracker.clear();
}

void Datestrip::Ereignis(const std::function<void()>& f)
{
    // A failure inside an input handler has no caller to go to.
    try {
        f();
    } catch (const Laufzeitfehler& e) {
        qWarning("Datestrip: %s", e.what());
    }
}

void Datestrip::PfeilGedrueckt(bool vor, int16_t taste, int16_t shift)
{
    if (taste == 1) {
        m_mausGedrueckt = true;
        Zeigen(vor ? m_pictureWocheVor : m_pictureWocheZurueck, vor ? m_pictureWocheV2 : m_pictureWocheZ2);
    } else {
        m_mausGedrueckt = false;
        emit WocheFeldMouseUp(taste, shift);
    }
}

void Datestrip::PfeilLosgelassen(bool vor)
{
    m_mausGedrueckt = false;
    ErsterTagInTagesLeiste += vor ? 7 : -7;
    Ereignis([this] { Refresh(); });
    Zeigen(vor ? m_pictureWocheVor : m_pictureWocheZurueck, vor ? m_pictureWocheV1 : m_pictureWocheZ1);
}

bool Datestrip::eventFilter(QObject* o, QEvent* e)
{
    const bool druck = e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick;
    const bool los = e->type() == QEvent::MouseButtonRelease;
    if (!druck && !los)
        return QWidget::eventFilter(o, e);
    auto* m = static_cast<QMouseEvent*>(e);
    const int16_t taste = Steuerhilfen::TastenCode(m->button());
    const int16_t shift = Steuerhilfen::UmschaltCode(m->modifiers());
    if (o == m_pictureWocheVor || o == m_pictureWocheZurueck) {
        const bool vor = o == m_pictureWocheVor;
        if (druck)
            PfeilGedrueckt(vor, taste, shift);
        else
            PfeilLosgelassen(vor);
        return true;
    }
    if (o == m_pictureWocheFeld) {
        m_mausGedrueckt = druck;
        if (los)
            emit WocheFeldMouseUp(taste, shift);
        return true;
    }
    for (int i = 0; i < MaxTage; ++i) {
        if (o != m_tagFeld[i])
            continue;
        if (druck) {
            double d = 0;
            if (!Plattform::TextZuDatumLokal(m_tagFeldDatum[i], d))
                d = 0;
            GewählterTag = d;
            emit TagFeldClick(int16_t(i), taste);
        } else {
            m_mausGedrueckt = false;
            emit WocheFeldMouseUp(taste, shift);
        }
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void Datestrip::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    m_tagesButtonLeiste->move(0, 0);
}
