#pragma once
// The fonts the windows and pages ask for (Verdana, Tahoma, Arial) are not on a Linux
// desktop; "fonts.conf" of the program folder maps them onto installed sans-serif
// families on top of the system's configuration.
#include <QString>

namespace Plattform {
// Called before the application object exists: points fontconfig at the program folder's
// "fonts.conf" (else the one beside the program file) unless the user chose a
// configuration of their own. False when neither file exists.
bool SchriftenVorbereiten();
// The configuration file SchriftenVorbereiten would use; empty when there is none.
QString Schriftkonfiguration();
// The sans-serif family the pages' fonts are mapped to; the browser's standard font.
QString Seitenschrift();
}
