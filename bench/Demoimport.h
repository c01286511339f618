#pragma once
// Demo listings into a listings database, as an update leaves them: the channels of
// sender.lst (all of them favourites, in the list's order) and their archives imported
// in groups.
#include "bench/Demodaten.h"
#include "platform/dao/Dao.h"

// o is the options the listings were made with; programmordner holds the import's work
// files. False, with the message in fehler, when a channel cannot be stored.
bool DemoEinlesen(Dao::Database& db, const DemoOptionen& o, const QString& programmordner, QString* fehler = nullptr);
