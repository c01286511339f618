#pragma once
// Archive fixtures for the zip tests: files on disk, archives made by the zip tool,
// and archives with any entry names made directly with libzip.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <sys/stat.h>
#include <zip.h>
#include <map>
#include <utility>
#include <vector>

namespace ZipTest {

inline void Schreiben(const QString& pfad, const QByteArray& inhalt)
{
    QDir().mkpath(QFileInfo(pfad).path());
    QFile f(pfad);
    if (f.open(QIODevice::WriteOnly))
        f.write(inhalt);
}

inline QByteArray Lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool ZipWerkzeugDa() { return !QStandardPaths::findExecutable("zip").isEmpty(); }

// Runs the zip tool in ordner; true when it succeeded.
inline bool ZipWerkzeug(const QString& ordner, const QStringList& argumente)
{
    QProcess p;
    p.setWorkingDirectory(ordner);
    p.start("zip", argumente);
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

struct Eintrag {
    QByteArray name;
    QByteArray inhalt;
    bool verweis = false;  // stored as a link whose target is inhalt
};

// Writes an archive holding exactly these entries (names unchecked), encrypted when passwort is not empty.
inline bool Archiv(const QString& pfad, const std::vector<Eintrag>& eintraege, const QByteArray& passwort = {})
{
    int fehler = 0;
    zip_t* za = zip_open(QFile::encodeName(pfad).constData(), ZIP_CREATE | ZIP_TRUNCATE, &fehler);
    if (!za)
        return false;
    for (const Eintrag& e : eintraege) {
        zip_int64_t i;
        if (e.name.endsWith('/')) {
            i = zip_dir_add(za, e.name.constData(), ZIP_FL_ENC_RAW);
        } else {
            void* kopie = malloc(size_t(e.inhalt.size()) + 1);
            memcpy(kopie, e.inhalt.constData(), size_t(e.inhalt.size()));
            zip_source_t* q = zip_source_buffer(za, kopie, zip_uint64_t(e.inhalt.size()), 1);
            i = zip_file_add(za, e.name.constData(), q, ZIP_FL_ENC_RAW);
            if (i >= 0 && !passwort.isEmpty())
                zip_file_set_encryption(za, zip_uint64_t(i), ZIP_EM_TRAD_PKWARE, passwort.constData());
        }
        if (i < 0) {
            zip_discard(za);
            return false;
        }
        if (e.verweis)
            zip_file_set_external_attributes(za, zip_uint64_t(i), 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777) << 16);
    }
    return zip_close(za) == 0;
}

// Every file below ordner, relative, sorted.
inline QStringList Dateien(const QString& ordner)
{
    QStringList ergebnis;
    QDir d(ordner);
    for (const QFileInfo& i : d.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        if (i.isDir() && !i.isSymLink()) {
            for (const QString& unten : Dateien(i.filePath()))
                ergebnis << i.fileName() + "/" + unten;
        } else {
            ergebnis << i.fileName();
        }
    }
    ergebnis.sort();
    return ergebnis;
}

// What tells a file written again from one left alone: its inode and its change time.
inline std::pair<ino_t, int64_t> Spur(const QString& pfad)
{
    struct stat st{};
    if (::stat(QFile::encodeName(pfad).constData(), &st) != 0)
        return {0, 0};
    return {st.st_ino, int64_t(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec};
}

inline std::map<QString, std::pair<ino_t, int64_t>> Spuren(const QString& ordner)
{
    std::map<QString, std::pair<ino_t, int64_t>> spuren;
    for (const QString& name : Dateien(ordner))
        spuren[name] = Spur(ordner + "/" + name);
    return spuren;
}

}
