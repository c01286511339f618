#pragma once
// The channel rows the set-up writes into table Sender: the rows of a new table, the
// channels added by later versions, the logo names, groups and standard sort numbers.
#include <QString>
#include <vector>

namespace ModulSenderdaten {

struct Senderzeile {
    QString kennung;
    QString datenNr;
    int sortNr;            // creation rows: their place; added rows: 0
    double gueltigAb;      // date value
    QString bezeichnung;   // added rows: display name and short name
    QString bezeichnungKurz;
};

// The rows of a new table, in order.
const std::vector<Senderzeile>& Erstellungszeilen();
// The added channels of one stage: 1 April 2005; 2 Nick and Das Vierte; 3 April and June
// 2006; 4 August 2006.
const std::vector<Senderzeile>& Zusatzzeilen(int stufe);

// "velmora_sender32x32_" + logo word + ".gif".
QString Logodatei(const QString& kennung);
// The group of a channel ("" for none) and its standard sort number (0 for none).
QString Gruppe(const QString& kennung);
int StandardSortNr(const QString& kennung);
// Every channel with a group, in the order of assignment, and the same for sort numbers.
const std::vector<std::pair<QString, QString>>& Gruppen();
const std::vector<std::pair<int, QString>>& StandardSortNummern();

}
