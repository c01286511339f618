#pragma once
// mdbtool: runs Jet statements against a database file and shows its tables.
#include <QStringList>
#include <QTextStream>

namespace MdbTool {
// Runs the command line (without the program name); returns the exit code.
int Ausfuehren(const QStringList& argumente, QTextStream& aus, QTextStream& fehler);
}
