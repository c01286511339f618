#pragma once
// The open-file and save-file dialogs. Filters are written "description|pattern|…", several
// patterns of one description separated by ";"; an empty filter offers all files.
#include <QString>
#include <QStringList>

class cDialogBox {
public:
    // The chosen path, or an empty text when the user cancels. File and folder must exist.
    QString OpenFile(const QString& Filter = {}, const QString& StartOrdner = {});
    // The chosen path, or an empty text; an existing file is taken without asking.
    QString SaveFile(const QString& Dateiname = {}, const QString& Filter = {}, const QString& StartOrdner = {});
    void Sogehts() {}

    // The filter text as Qt name filters ("description (patterns)"). "*.*" matches every
    // file, and a program name ending in ".exe" also matches the name without it.
    static QStringList FilterListe(const QString& Filter);
    // The dialog behind both methods; an empty start folder is the current folder, and
    // the owner is the program's active window when there is one.
    static QString Zeigen(bool speichern, const QString& Dateiname, const QString& Filter,
                          const QString& StartOrdner);
};
