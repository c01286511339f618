#pragma once
// Horizontal day selector: back arrow, week label, forward arrow and up to 21 day
// fields in groups of seven, separated by spacers. The host sets the properties and
// calls Refresh; the arrows move the strip by a week on their own.
#include <QHash>
#include <QImage>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class clsTrackMouse;

class Datestrip : public QWidget {
    Q_OBJECT
public:
    explicit Datestrip(QWidget* eltern = nullptr);
    ~Datestrip() override;

    static constexpr int MaxTage = 21;

    // Plain stored values; they show at the next Refresh. Dates are date-time values.
    bool WochenBeschriftungZweizeilig = false;
    bool WochenBeschriftungNurKW = false;
    double DatenVerfügbarBisDatum = 0;
    double DatenVerfügbarVonDatum = 0;
    int16_t TagesLeisteAnzahlTage = 0;
    double ErsterTagInTagesLeiste = 0;
    double GewählterTag = 0;
    int32_t WochenBeschriftungFarbe = 0;  // platform colour value (red + 256 x green + 65536 x blue)
    int32_t WochenBeschriftungPosY = -1;

    // Rebuilds the strip; an error is raised again with the step's name appended.
    void Refresh();
    // Replaces one of the 49 day pictures ("TagNormal1" … "TagHeuteMouseOver7").
    void ReplaceImage(const QString& BildKey, const QString& BildDatei);
    void LoadPictureWoche(const QString& BildDatei);
    void LoadPictureWocheZ1(const QString& BildDatei);
    void LoadPictureWocheZ2(const QString& BildDatei);
    void LoadPictureWocheV1(const QString& BildDatei);
    void LoadPictureWocheV2(const QString& BildDatei);
    void LoadPictureTagAbstand1(const QString& BildDatei);
    void LoadPictureTagAbstand2(const QString& BildDatei);
    void LoadPictureTagAbstand3(const QString& BildDatei);
    void SubclassingEin();
    void SubclassingAus();
    void LoadPictureWocheZ3(const QString& BildDatei);
    void LoadPictureWocheV3(const QString& BildDatei);

    // What the strip shows (for hosts and tests).
    QString TagFeldDatum(int i) const;     // the date text stored in day field i
    QString TagFeldTooltip(int i) const;
    QString TagFeldBildKey(int i) const;   // the day picture key field i shows
    QRect TagFeldRechteck(int i) const;
    QImage WochenBild() const;             // the week label as drawn
    // The week label's texts and rows as the last Refresh drew them.
    QString WochenZeile1() const { return m_zeile1; }
    QString WochenZeile2() const { return m_zeile2; }
    int WochenZeile1Y() const { return m_zeile1Y; }
    int WochenZeile2Y() const { return m_zeile2Y; }
    int WochenSchriftgroesse() const { return m_schriftgroesse; }

    // The week number of a day, weeks beginning on Sunday, week 1 the first with at
    // least four days in the new year.
    static int Kalenderwoche(double datum);

signals:
    // Index 0..20; Button left 1, right 2, middle 4.
    void TagFeldClick(int16_t Index, int16_t Button);
    // Shift: Shift 1, Ctrl 2, Alt 4.
    void WocheFeldMouseUp(int16_t Button, int16_t Shift);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void TagesLeisteAufbauen(QString& schritt);
    void Ereignis(const std::function<void()>& f);
    void TagFeldZeichnen(int i, int maus);
    void PfeilGedrueckt(bool vor, int16_t taste, int16_t shift);
    void PfeilLosgelassen(bool vor);
    void Zeigen(QLabel* l, const QImage& bild);
    void StandardbilderAnlegen();

    QWidget* m_tagesButtonLeiste = nullptr;
    QLabel* m_pictureWocheZurueck = nullptr;
    QLabel* m_pictureWocheFeld = nullptr;
    QLabel* m_pictureWocheVor = nullptr;
    std::array<QLabel*, 3> m_tagAbstand{};
    std::array<QLabel*, MaxTage> m_tagFeld{};
    std::array<QString, MaxTage> m_tagFeldDatum;
    std::array<QString, MaxTage> m_tagFeldKey;
    QImage m_pictureWoche, m_wochenBild;
    QImage m_pictureWocheZ1, m_pictureWocheZ2, m_pictureWocheZ3;
    QImage m_pictureWocheV1, m_pictureWocheV2, m_pictureWocheV3;
    std::array<QImage, 3> m_pictureTagAbstand;
    QHash<QString, QImage> m_tageImageList;
    bool m_mausGedrueckt = false;
    QString m_zeile1, m_zeile2;
    int m_zeile1Y = 0, m_zeile2Y = 0, m_schriftgroesse = 8;
    std::vector<std::unique_ptr<clsTrackMouse>> m_tracker;
};
