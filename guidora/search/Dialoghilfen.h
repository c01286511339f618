#pragma once
// What the search dialogs share: the blue banner with the description, the help page,
// and the wait for a dialog shown without blocking.
#include <QPixmap>
#include <QString>

class QLabel;
class QToolButton;
class QWidget;

namespace Dialoghilfen {

// A banner strip across the top of the dialog (46 pixels in the modern look) holding
// the description in white, as wide as the banner; returns the description label.
// Height in pixels. The dialog takes the main window's icon; the modern look repeats
// the banner's tile across the width and shows the mascot's feet below it, the
// classic look draws the line LinieInfo along its bottom edge.
QLabel* BannerEinrichten(QWidget* dialog, const QString& beschreibung, int hoehe = 48);
// The modern look's banner picture widened to breite: the tile repeats beyond the
// picture on the banner's blue. The tile must not be null.
QPixmap BreitesBannerbild(const QPixmap& bild, const QPixmap& kachel, int breite, int hoehe);

// The dialogs' own pictures: the mascot's foot, the picture beside "Jetzt suchen", the
// page wizard's picture, and the reminder dialog's symbol of a mode (1 favourites list,
// 2 reminder, 3 recording; null for another number).
QPixmap Fussbild();
QPixmap JetztSuchenBild();
QPixmap Wizardbild();
QPixmap Modussymbol(int modus);
// A flat button showing the "Jetzt suchen" picture, named PictureJetztSuchen.
QToolButton* JetztSuchenKnopf(QWidget* eltern);
// Opens "guidorahelp.html" of the program folder, or says why it cannot.
void HilfeOeffnen();
// Lets events run, sleeping ms per pass, until the dialog hides itself or the program's
// cancel flag is set. True when it ended by hiding. In a run without a user the dialog
// is hidden at once and the answer is false (cancelled).
bool DialogAbwarten(QWidget* dialog, int ms);

}
