#pragma once
// Pictures read on a worker before they are needed: the window's first browser sets the
// web engine up on the main thread meanwhile.
#include <QImage>
#include <QString>
#include <QStringList>

namespace Plattform {

// Starts reading the files, one worker for the list.
void BilderVorlesen(const QStringList& dateien);
// The picture read ahead for datei, waited for where the worker is still at it; each is
// taken once. A null image when none was read ahead or the file could not be read then.
QImage VorgelesenesBild(const QString& datei);

}
