#pragma once
// One window of the owner-drawn what-is-on menu: its entries, the painting surface with the
// daily-tip panel on the main menu, the highlight tracking, the submenu delay, the closing
// timer and the context menu.
#include "nudgebell/cMenuePunkt.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QString>
#include <cstdint>

class QAction;
class QMenu;
class QTimer;

// The painting surface: keeps what was drawn, so a window can be painted before it shows.
class MenueFlaeche : public QLabel {
    Q_OBJECT
public:
    explicit MenueFlaeche(QWidget* eltern);
    QImage Bild;
    void Zeigen();   // hands the drawing to the label

signals:
    void MausBewegt(int y);
    void MausLos(Qt::MouseButton knopf, int y, QPoint global);

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

class FormOrnavelMenue : public QFrame {
    Q_OBJECT
public:
    static constexpr int Zeilenhoehe = 17;
    static constexpr int Trennerhoehe = 11;
    static constexpr int Rahmen = 3;

    explicit FormOrnavelMenue(QWidget* eltern = nullptr);
    ~FormOrnavelMenue() override;

    // Model.
    MenuePunktListe MenuePunkte;
    int32_t EinblendungsCounter = 0;
    int32_t SenderSpaltenbreite = 70;
    bool TagesTippAnzeigen = false;
    QString TagesTippTitel;
    QString TagesTippGenre;
    QString TagesTippSender;
    QString TagesTippUhrzeit;
    QString TagesTippBilddatei;
    int32_t TagesTippPos = 0;

    void PaintMenue(float MausX, float MausY);
    void PaintMenueItem(cMenuePunkt& MenueItemX, int32_t& StartPosY, bool IsSelected);
    void ActivateParent(FormOrnavelMenue* kind);

    // Index of the entry under the mouse (0: none), for the context items.
    int32_t AktuellerPunkt() const { return m_aktuellerPunkt; }
    void AktuellerPunktSetzen(int32_t i) { m_aktuellerPunkt = i; }
    int32_t LetzterPunkt() const { return m_letzterPunkt; }
    // The first entry hit by a line of the painting surface; 0 when none.
    int32_t Treffer(int y) const;

    // Handlers (public so the interaction can be driven without a mouse).
    void PicPaint_MouseMove(int y);
    void PicPaint_MouseUp(Qt::MouseButton knopf, int y, QPoint global = {});
    void PictureTagestipp_MouseMove();
    void PictureTagestipp_MouseUp(Qt::MouseButton knopf);
    void TimerEinblendung_Timer();
    void TimerUnload_Timer();
    void Form_Activate();
    void MenueMenue_Click();        // the context menu is about to open
    void MenueAnzeigen_Click();
    void MenueErinnern_Click();
    void MenueImTVZeigen_Click();

    MenueFlaeche* PicPaint;
    QLabel* PictureTagestipp;
    QTimer* TimerEinblendung;
    QTimer* TimerUnload;
    QMenu* MenueMenue;
    QAction* MenueAnzeigen;
    QAction* Trennleiste1;
    QAction* MenueImTVZeigen;
    QAction* Trennleiste2;
    QAction* MenueErinnern;

    // Interval 0 stops a timer, as the platform's timers do.
    static void IntervallSetzen(QTimer* t, int ms);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void EintragAusfuehren(cMenuePunkt& p);
    void NormalZeichnen(int32_t i);
    void HervorZeichnen(int32_t i);
    QImage m_tippBild;   // the panel's background picture
    int32_t m_aktuellerPunkt = 0;
    int32_t m_letzterPunkt = 0;
    int32_t m_einblendungsPunkt = 0;
    int m_y = 0;         // current y of the text output
};
