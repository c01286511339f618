#pragma once
// The socket files of a runtime folder, as the programs leave them or not.
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// The names of the socket files in the folder.
inline QStringList Sockets(const QString& ordner)
{
    QStringList gefunden;
    for (const QString& name : QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        struct stat st {};
        if (::lstat(QFile::encodeName(ordner + u'/' + name).constData(), &st) == 0 && S_ISSOCK(st.st_mode))
            gefunden << name;
    }
    return gefunden;
}

// A socket file that nobody listens on any more, as a killed program leaves it.
inline bool VerlassenerSocket(const QString& pfad)
{
    const QByteArray datei = QFile::encodeName(pfad);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un a {};
    a.sun_family = AF_UNIX;
    std::memcpy(a.sun_path, datei.constData(), size_t(datei.size()));
    const bool ok = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(fd, 1) == 0;
    ::close(fd);
    return ok;
}
