#pragma once
// One HTTP(S) GET into a file, and the splitting of an address into host and path.
#include <QString>

namespace ModulInternetDirekt {

// Longest wait for the server to answer or send on; the whole transfer may take longer.
constexpr int WartezeitMs = 60000;

// Fetches URL into Zieldatei (deleted first). The request carries the user agent, the
// referrer (the address itself when Referrer is empty; the caller's variable gets it) and
// asks every cache to fetch anew; the system's proxy settings apply. A failed transfer or
// an answer that is not a success leaves an empty file; a picture address answered with
// an HTML page leaves no file at all. Returns 0, or the reason (errno) why what came
// could not be stored whole; the file is then removed.
int HttpDateiLaden(QString& URL, const QString& Zieldatei, QString& Referrer, const QString& Browserkennung);

// Puts "http://" in front of an address that names no scheme.
void SchemaErgaenzen(QString& URL);
// The host (with its port) and the path after the host's "/"; both empty when the address
// has no "/" after the host.
QString GetUrlServer(QString& URL);
QString GetUrlPfad(QString& URL);

}
