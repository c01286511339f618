#include "listfetch/cZipEntpacken.h"
#include "listfetch/ModulZipEntpacken.h"

#include "platform/core/Laufzeitfehler.h"

void cZipEntpacken::ZipFile(const QString& sFile)
{
    m_ZipFile = sFile;
    m_Dateien.clear();
}

size_t cZipEntpacken::Index(int32_t lIndex) const
{
    if (lIndex < 1 || lIndex > FileCount())
        throw Laufzeitfehler(Fehlernummer::IndexAusserhalb,
                             Laufzeitfehler::StandardBeschreibung(Fehlernummer::IndexAusserhalb), "cZipEntpacken");
    return size_t(lIndex - 1);
}

int32_t cZipEntpacken::Directory()
{
    m_DCL.lpszZipFN = m_ZipFile;
    m_DCL.lpszExtractDir = QString(QChar(0));
    m_DCL.nvflag = 1;
    m_Ergebnis = ModulZipEntpacken::VBUnzip(*this, m_DCL, 0, {}, 0, {});
    return m_Ergebnis;
}

bool cZipEntpacken::Unzip()
{
    if (m_ZipFile.isEmpty()) {
        m_Ergebnis = Plattform::UnzipErgebnis::KeinArchiv;
        return false;
    }
    QStringList namen;
    for (const DateiEintrag& d : m_Dateien) {
        if (!d.Ausgewaehlt)
            continue;
        QString name = d.Ordner.isEmpty() || d.Ordner == QString(QChar(0)) ? d.Name : d.Ordner + u'/' + d.Name;
        namen << name.replace(u'\\', u'/');
    }
    if (namen.size() == FileCount())
        namen.clear();
    m_DCL.lpszZipFN = m_ZipFile;
    m_DCL.nvflag = 0;
    m_DCL.lpszExtractDir = m_UnzipFolder;
    m_Ergebnis = ModulZipEntpacken::VBUnzip(*this, m_DCL, int32_t(namen.size()), namen, 0, {});
    return m_Ergebnis == 0;
}

void cZipEntpacken::GetVersion(int32_t& lMajor, int32_t& lMinor, int32_t& lRevision, double& dDate,
                               QString& sExtraInfo)
{
    Plattform::UzpVer2 version;
    version.betalevel = QString(9, u' ') + QChar(0);
    version.date = QString(19, u' ') + QChar(0);
    version.zlib_version = QString(9, u' ') + QChar(0);
    Plattform::UzpVersion2(version);
    sExtraInfo = version.betalevel;
    const qsizetype null = sExtraInfo.indexOf(QChar(0));
    if (null > 0)
        sExtraInfo.truncate(null);
    lMajor = version.windll.major;
    lMinor = version.windll.minor;
    lRevision = version.windll.patchlevel;
    dDate = 0;
}
