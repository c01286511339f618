#pragma once
// The container of the download server's table files (sender.lst, .tv1, .tv2): a
// 20-character header with the record count R and the field count F, then one
// variant array of F × (R + 1) cells whose record 0 holds the field names.
#include "platform/core/Variant.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

class DatenfeldDatei {
public:
    DatenfeldDatei() = default;
    // An empty table (R = 0) with these field names in record 0.
    explicit DatenfeldDatei(const QStringList& feldnamen);

    // --- Reading -------------------------------------------------------------
    // Reads the whole file. A missing, empty or damaged file (header not numeric,
    // array that does not cover the header's counts, a count or length that runs past
    // the end, an unknown cell type) raises Laufzeitfehler(1, fehlertext, quelle) and
    // leaves the object as it was.
    void Lesen(const QString& pfad, const QString& fehlertext, const QString& quelle);
    // The same without raising: false, with a German reason in grund.
    bool Lesen(const QString& pfad, QString* grund = nullptr);
    bool Dekodieren(const QByteArray& daten, QString* grund = nullptr);

    int Datensaetze() const { return m_R; }  // R: records 1..R hold values
    int Felder() const { return m_F; }       // F: fields 1..F

    // Cell (f, r), f = 1..F, r = 0..R; outside raises error 9.
    const Variant& Zelle(int f, int r) const;
    Variant& Zelle(int f, int r);

    // Field index from record 0, names compared without regard to case; built on the
    // first lookup, or again after record 0 changed. A name cell that holds null
    // raises error 94, a name twice error 457.
    void FeldindexAufbauen();
    bool FeldVorhanden(const QString& name) const;
    // The field's number; a name not in the index raises error 5 naming the field.
    int Feldnummer(const QString& name) const;
    // Cell of the named field in record r.
    const Variant& Wert(int r, const QString& name) const { return Zelle(Feldnummer(name), r); }

    // --- Writing -------------------------------------------------------------
    // Appends a record of empty cells; returns its number.
    int DatensatzAnfuegen();
    void Setzen(int r, const QString& name, const Variant& wert) { Zelle(Feldnummer(name), r) = wert; }

    // Which dimension entry comes first in the array; readers take either.
    enum class Folge { FelderZuerst, DatensaetzeZuerst };
    // Cells are written with their own type; a text of more than 65535 bytes raises
    // error 6, an array cell error 13.
    QByteArray Kodieren(Folge folge = Folge::FelderZuerst) const;
    // Written whole to a temporary file and renamed; false when it cannot be written.
    bool Speichern(const QString& pfad, Folge folge = Folge::FelderZuerst, QString* fehler = nullptr) const;

private:
    static QString Schluessel(const QString& name) { return name.toCaseFolded(); }

    int m_R = 0;
    int m_F = 0;
    std::vector<Variant> m_Zellen;  // (f, r) at r * F + f - 1
    mutable QHash<QString, int> m_Index;
    mutable bool m_IndexAufgebaut = false;
    void IndexAufbauen() const;
};
