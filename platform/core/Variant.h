#pragma once
// A value of any kind: empty, null, 16/32-bit integers, floating point, yes/no,
// date (days since 30 December 1899, time as the fraction), text, and arrays of
// one or two dimensions with their own bounds. Arrays copy on assignment.
#include <QString>
#include <QMetaType>
#include <cstdint>
#include <memory>
#include <vector>

enum class VarTyp : int {
    Empty = 0,
    Null = 1,
    Integer = 2,   // 16-bit
    Long = 3,      // 32-bit
    Single = 4,
    Double = 5,
    Currency = 6,
    Date = 7,
    String = 8,
    Boolean = 11,
    Byte = 17,
    Array = 0x2000,
};

class Variant {
public:
    Variant() = default;  // Empty
    Variant(bool b);
    Variant(int16_t i);
    Variant(int32_t l);
    Variant(double d);
    Variant(const QString& s);
    Variant(const char* s);
    Variant(const Variant& o);
    Variant(Variant&& o) noexcept;
    Variant& operator=(const Variant& o);
    Variant& operator=(Variant&& o) noexcept;
    ~Variant();

    static Variant Null();
    static Variant Integer(int i);      // raises overflow outside -32768..32767
    static Variant Long(qint64 l);      // raises overflow outside 32-bit
    static Variant Single(float f);
    static Variant Byte(int b);
    static Variant Datum(double tage);  // a date value
    // Arrays: element kind Variant; bounds inclusive; elements start Empty.
    static Variant Array1(int lb, int ub);
    static Variant Array2(int lb1, int ub1, int lb2, int ub2);

    VarTyp Typ() const { return m_typ; }
    bool IstEmpty() const { return m_typ == VarTyp::Empty; }
    bool IstNull() const { return m_typ == VarTyp::Null; }
    bool IstArray() const { return m_typ == VarTyp::Array; }
    bool IstText() const { return m_typ == VarTyp::String; }
    bool IstDatum() const { return m_typ == VarTyp::Date; }
    bool IstZahl() const;  // a numeric kind (integers, floating point, currency, byte, yes/no)

    // Conversions with the run-time errors of the platform: overflow (6),
    // type mismatch (13), invalid use of null (94). Texts are read in the German
    // form first (decimal comma), then in the plain form.
    QString ToString() const;   // empty and null-safe text: Empty gives "", Null raises 94
    int16_t ToInteger() const;  // halves rounded to even
    int32_t ToLong() const;     // halves rounded to even
    double ToDouble() const;
    bool ToBool() const;
    double ToDatum() const;     // texts through the German date reading

    // The value as a text the way the platform prints it: dates in the general
    // German form, yes/no as "Wahr"/"Falsch", decimal comma.
    QString Text() const { return ToString(); }

    // Arrays
    int Dimensionen() const;
    int LBound(int dim = 1) const;
    int UBound(int dim = 1) const;
    Variant& operator()(int i);
    const Variant& operator()(int i) const;
    Variant& operator()(int i, int j);
    const Variant& operator()(int i, int j) const;
    // Keeps the elements that stay within the new upper bound (last dimension).
    void ReDimPreserve(int ub);

    // Same kind and same value, arrays element by element.
    bool Gleich(const Variant& o) const;
    bool operator==(const Variant& o) const { return Gleich(o); }

    // Raw access for serialisers.
    bool RohBool() const { return m_b; }
    qint64 RohGanz() const { return m_i; }
    double RohDouble() const { return m_d; }
    const QString& RohText() const { return m_s; }

private:
    struct Feld {
        std::vector<std::pair<int, int>> grenzen;  // per dimension: lower, upper
        std::vector<Variant> werte;                // first index varies fastest
    };
    int Index(int i) const;
    int Index(int i, int j) const;

    VarTyp m_typ = VarTyp::Empty;
    bool m_b = false;
    qint64 m_i = 0;
    double m_d = 0;
    QString m_s;
    std::unique_ptr<Feld> m_feld;
};

Q_DECLARE_METATYPE(Variant)

namespace Plattform {
// Rounds halves to the even neighbour, as whole-number conversions do.
double RundeGerade(double x);
// The leading-number rule: blanks, tabs and line feeds are skipped, reading stops at
// the first character that cannot continue a decimal number; "&H"/"&O" prefixes read
// hex and octal; a text without a number gives 0.
double Val(const QString& text);
// Reads a number in the German form (decimal comma, dot grouping), then the plain form.
// Returns false when the text is no number.
bool TextZuZahl(const QString& text, double& ergebnis);
// A number as the platform prints it in German: decimal comma, up to 15 significant digits.
QString ZahlZuText(double d);
}
