#include "shared/cDialogBox.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

namespace {
const char* const AlleDateien = "Alle Dateien (*.*)|*.*";

QString Muster(const QString& windowsMuster)
{
    QStringList muster;
    for (QString m : windowsMuster.split(';', Qt::SkipEmptyParts)) {
        m = m.trimmed();
        if (m.isEmpty())
            continue;
        if (m == "*.*") {
            muster << "*";
            continue;
        }
        muster << m;
        if (m.endsWith(".exe", Qt::CaseInsensitive) && m.size() > 4)
            muster << m.chopped(4);
    }
    return muster.join(' ');
}
}

QStringList cDialogBox::FilterListe(const QString& Filter)
{
    QString text = Filter.isEmpty() ? QString(AlleDateien) : Filter;
    if (!text.endsWith('|'))
        text += '|';
    const QStringList teile = text.split('|');
    QStringList liste;
    for (int i = 0; i + 1 < teile.size(); i += 2) {
        const QString muster = Muster(teile.at(i + 1));
        if (muster.isEmpty())
            break;  // a description without pattern ends the list
        liste << teile.at(i) + " (" + muster + ")";
    }
    if (liste.isEmpty())
        liste << FilterListe(AlleDateien);
    return liste;
}

QString cDialogBox::Zeigen(bool speichern, const QString& Dateiname, const QString& Filter,
                           const QString& StartOrdner)
{
    QFileDialog dialog(QApplication::activeWindow(), QString(),
                       StartOrdner.isEmpty() ? QDir::currentPath() : StartOrdner);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    const QStringList filter = FilterListe(Filter);
    dialog.setNameFilters(filter);
    dialog.selectNameFilter(filter.first());
    if (speichern) {
        // Neither the folder is checked nor an existing file questioned: the caller decides.
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (!Dateiname.isEmpty())
        dialog.selectFile(Dateiname);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

QString cDialogBox::OpenFile(const QString& Filter, const QString& StartOrdner)
{
    return Zeigen(false, {}, Filter, StartOrdner);
}

QString cDialogBox::SaveFile(const QString& Dateiname, const QString& Filter, const QString& StartOrdner)
{
    return Zeigen(true, Dateiname, Filter, StartOrdner);
}
