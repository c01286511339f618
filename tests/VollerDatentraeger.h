#pragma once
// Two ways to make the programs' writes fail as on a full disk: a file-size limit (ulimit -f)
// on the test process, without a mount or root, and a small tmpfs of its own (root only).
#include "platform/core/AtomareDatei.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>

// While it lives, a write past the limit fails with EFBIG and takes the failure path; SIGXFSZ
// is ignored, as every program of ours does at its start.
class Schreibgrenze {
public:
    explicit Schreibgrenze(rlim_t bytes)
    {
        Plattform::SchreibgrenzeAlsFehler();
        m_gesetzt = ::getrlimit(RLIMIT_FSIZE, &m_alt) == 0;
        rlimit grenze = m_alt;
        grenze.rlim_cur = bytes;
        m_gesetzt = m_gesetzt && ::setrlimit(RLIMIT_FSIZE, &grenze) == 0;
    }
    ~Schreibgrenze()
    {
        if (m_gesetzt)
            ::setrlimit(RLIMIT_FSIZE, &m_alt);
    }
    Schreibgrenze(const Schreibgrenze&) = delete;
    Schreibgrenze& operator=(const Schreibgrenze&) = delete;

    bool Gesetzt() const { return m_gesetzt; }

private:
    rlimit m_alt{};
    bool m_gesetzt = false;
};

// A small tmpfs of its own, unmounted again whatever the test does.
struct KleinesDateisystem {
    QTemporaryDir ort;
    bool eingehaengt = false;
    explicit KleinesDateisystem(qint64 kilobyte)
    {
        const QByteArray optionen = "size=" + QByteArray::number(kilobyte) + "k";
        eingehaengt = ort.isValid() && ::mount("tmpfs", QFile::encodeName(ort.path()).constData(), "tmpfs", 0,
                                               optionen.constData()) == 0;
    }
    // Sizes it anew so that just this much stays free beside what it holds now: a folder
    // copied in takes whole pages per file, more than its files' sizes add up to.
    bool FreiLassen(qint64 kilobyte)
    {
        const QByteArray pfad = QFile::encodeName(ort.path());
        struct statvfs s {};
        if (!eingehaengt || ::statvfs(pfad.constData(), &s) != 0)
            return false;
        const qint64 belegt = qint64(s.f_blocks - s.f_bfree) * qint64(s.f_frsize) / 1024;
        const QByteArray optionen = "size=" + QByteArray::number(belegt + kilobyte) + "k";
        return ::mount("tmpfs", pfad.constData(), "tmpfs", MS_REMOUNT, optionen.constData()) == 0;
    }
    ~KleinesDateisystem()
    {
        if (eingehaengt && ::umount(QFile::encodeName(ort.path()).constData()) != 0)
            ::umount2(QFile::encodeName(ort.path()).constData(), MNT_DETACH);
    }
    KleinesDateisystem(const KleinesDateisystem&) = delete;
    KleinesDateisystem& operator=(const KleinesDateisystem&) = delete;
};
