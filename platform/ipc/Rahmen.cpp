#include "platform/ipc/Rahmen.h"

#include <QStringDecoder>
#include <QtEndian>

namespace Ipc {

namespace {
void U32Anhaengen(QByteArray& a, quint32 w)
{
    char b[4];
    qToBigEndian(w, b);
    a.append(b, 4);
}
}

QByteArray RahmenBauen(const QStringList& felder)
{
    if (felder.isEmpty() || felder.size() > MaxFelder)
        return {};
    QByteArray nutzlast;
    char n[2];
    qToBigEndian(quint16(felder.size()), n);
    nutzlast.append(n, 2);
    for (const QString& f : felder) {
        const QByteArray u = f.toUtf8();
        U32Anhaengen(nutzlast, quint32(u.size()));
        nutzlast.append(u);
        if (nutzlast.size() > MaxRahmen)
            return {};
    }
    QByteArray rahmen;
    U32Anhaengen(rahmen, quint32(nutzlast.size()));
    return rahmen + nutzlast;
}

bool NutzlastLesen(const QByteArray& nutzlast, QStringList& felder)
{
    felder.clear();
    if (nutzlast.size() < 2)
        return false;
    const auto* p = reinterpret_cast<const uchar*>(nutzlast.constData());
    const qsizetype ende = nutzlast.size();
    const int anzahl = qFromBigEndian<quint16>(p);
    if (anzahl < 1 || anzahl > MaxFelder)
        return false;
    qsizetype pos = 2;
    for (int i = 0; i < anzahl; ++i) {
        if (ende - pos < 4)
            return false;
        const quint32 laenge = qFromBigEndian<quint32>(p + pos);
        pos += 4;
        if (laenge > quint64(ende - pos))
            return false;
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = utf8.decode(QByteArrayView(nutzlast.constData() + pos, laenge));
        if (utf8.hasError())
            return false;
        felder << text;
        pos += laenge;
    }
    return pos == ende;
}

void RahmenLeser::Anhaengen(const QByteArray& daten)
{
    if (m_fehler)
        return;
    m_puffer.append(daten);
    // An announced length beyond the bound is refused before its bytes arrive.
    if (m_puffer.size() >= 4 && qFromBigEndian<quint32>(m_puffer.constData()) > MaxRahmen) {
        m_fehler = true;
        m_puffer.clear();
    }
}

RahmenLeser::Ergebnis RahmenLeser::Naechster(QStringList& felder)
{
    if (m_fehler)
        return Ergebnis::Fehler;
    if (m_puffer.size() < 4)
        return Ergebnis::Unvollstaendig;
    const quint32 laenge = qFromBigEndian<quint32>(m_puffer.constData());
    if (laenge > MaxRahmen || laenge < 2) {
        m_fehler = true;
        m_puffer.clear();
        return Ergebnis::Fehler;
    }
    if (m_puffer.size() < qsizetype(4 + laenge))
        return Ergebnis::Unvollstaendig;
    const QByteArray nutzlast = m_puffer.mid(4, laenge);
    m_puffer.remove(0, 4 + laenge);
    if (!NutzlastLesen(nutzlast, felder)) {
        m_fehler = true;
        m_puffer.clear();
        return Ergebnis::Fehler;
    }
    return Ergebnis::Fertig;
}

}
