#pragma once
// The small always-on-top box in the bottom right corner that shows which script command
// runs, with the last twenty in its popup menu.
#include <QFrame>
#include <QStringList>

class QLabel;
class QMenu;

class FormAufzeichnungsskript : public QFrame {
    Q_OBJECT
public:
    // Created by the first report; gone again after "Schließen".
    static FormAufzeichnungsskript& Instanz();
    static bool Geladen();
    static void Entladen();

    void ShowDebugInfo(const QString& Aktionstext);
    void ShowDebugInfoAddOk();
    // The history lines, oldest first ("01: …").
    QStringList Verlauf() const { return m_verlauf; }
    QString AktuelleAktion() const;

    QLabel* PictureInfoSymbol;
    QLabel* LabelAktuelleAktion;
    QMenu* mnuPopupVerlauf;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    FormAufzeichnungsskript();
    void VerlaufZeigen(const QPoint& wo);
    int m_aktionsNummer = 0;
    QStringList m_verlauf;
};
