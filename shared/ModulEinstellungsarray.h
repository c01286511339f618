#pragma once
// The settings file guidora.cfg in the program folder: one array of 599 values (indices
// 1 to 599), read whole, changed by index and written whole. The file starts with a
// version mark; it is written to a temporary file and renamed over the old one under an
// exclusive lock, and a single change re-reads the file under that lock, so two programs
// changing different indices both keep their change.
#include "platform/core/Variant.h"
#include "shared/Einstellungsslots.h"
#include <QList>
#include <QPair>
#include <QString>

namespace ModulEinstellungsarray {

constexpr int ErsterIndex = 1;
constexpr int LetzterIndex = 599;

QString EinstellungsdateiPfad();
// True when the file exists and is longer than 10 bytes, or when a folder takes its place
// (reading then fails as for a damaged file); never fails.
bool EinstellungsdateiVorhanden();
// Raises error 1 (source "GetEinstellungsarray") when the file is missing, 10 bytes or
// shorter, or damaged.
Variant GetEinstellungsarray();
// Raises error 5 for anything but an array 1..599 and error 70 when the file cannot be
// written; the old file then stays as it was.
void SetEinstellungsarray(const Variant& feld);
// Index outside 1..599: error 9, the file unchanged.
void SetEinstellung(int32_t index, const Variant& wert);
// Several indices in one read-modify-write under the lock: the file never holds some of
// them changed and others not. Any index outside 1..599: error 9, the file unchanged.
void SetEinstellungen(const QList<QPair<int32_t, Variant>>& werte);
Variant GetEinstellung(int32_t index);

// An array 1..599 with every element empty.
Variant NeuesEinstellungsarray();

// The same for a settings file at any path (the dump tool, tests).
Variant EinstellungsarrayLesen(const QString& pfad);
void EinstellungsarraySchreiben(const QString& pfad, const Variant& feld);

}
