#pragma once
// The grammar of one key=value line, shared by velmora.cfg, update.inf, the recording
// scripts and the settings import: the line ends before its first apostrophe outside
// double quotes; the key is the text before the first "=", without surrounding blanks and
// tabs, in lower case; the value is the text after it, without surrounding blanks and tabs
// and without one pair of surrounding double quotes.
#include <QString>

namespace ModulInfDateiGrundbefehle {

QString InfKommentarAbschneiden(const QString& zeile);
QString GetInfSchluessel(const QString& zeile);
QString GetInfWert(const QString& zeile);

}
