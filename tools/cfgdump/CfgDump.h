#pragma once
// Readable dumps of a settings file and of a registry store.
#include "platform/core/Variant.h"
#include <QString>

namespace CfgDump {

// One value in words: "Text \"…\"", "Long 5", "Date 02.03.2014 20:15:00", arrays with their bounds.
QString WertText(const Variant& wert);
// Every slot with a meaning and every other index that holds something; arrays element by
// element. Raises the settings module's error when the file cannot be read.
QString Einstellungsdatei(const QString& pfad);
// Keys with their class, values with their type; typed texts also as what they mean.
// False with the reason in text when the store is damaged.
bool Registrierungsspeicher(const QString& pfad, QString& text);

}
