#pragma once
// The archive password of an installation, kept out of the registry store: the file
// registry/archiv.key in the program folder, readable by its owner only, holds it
// encrypted (AES-256-GCM) under a key derived from this machine's id. Copying the file
// to another machine makes it useless; the password never appears in the clear on disk.
#include <QString>
#include <optional>

namespace ModulArchivschluessel {

// registry/archiv.key below the given folder (empty: the program folder).
QString Schluesseldatei(const QString& programmordner = {});

// Writes the file (mode 0600, replaced atomically); false with a German text in fehler.
bool KennwortSpeichern(const QString& kennwort, const QString& programmordner = {}, QString* fehler = nullptr);

// The stored password; nothing when the file is missing, damaged or from another machine,
// and then why in grund.
std::optional<QString> KennwortLesen(const QString& programmordner = {}, QString* grund = nullptr);

// The same protection for another secret of this installation, kept by its caller: the
// bytes to store and back. Each purpose text gives its own key (the archive's own purpose
// is refused); nothing when the machine id is missing or the bytes are not such a secret.
std::optional<QByteArray> GeheimnisVerschluesseln(const QString& klar, const QByteArray& zweck);
std::optional<QString> GeheimnisEntschluesseln(const QByteArray& geheim, const QByteArray& zweck);

// For tests: the machine id used instead of /etc/machine-id (empty: the real one).
void MaschinenkennungSetzen(const QByteArray& kennung);

}
