#include "bench/Demosender.h"

#include "platform/core/Datum.h"

#include <QDate>
#include <QHash>
#include <algorithm>

namespace {

struct Zeile {
    const char16_t* kennung;
    const char* datenNr;
    int sortNr;
    const char16_t* gruppe;
    const char* gueltigAb;
    const char* logowort;  // nullptr: from the key
};

// Rows of the channel table in the order they are inserted.
const Zeile kZeilen[] = {
    {u"ARD", "001", 10, u"Hauptsender", "2000-01-01", nullptr},
    {u"ZDF", "002", 20, u"Hauptsender", "2000-01-01", nullptr},
    {u"RTL", "004", 30, u"Hauptsender", "2000-01-01", nullptr},
    {u"SAT1", "005", 40, u"Hauptsender", "2000-01-01", nullptr},
    {u"PRO7", "006", 50, u"Hauptsender", "2000-01-01", nullptr},
    {u"RTL II", "009", 60, u"Hauptsender", "2000-01-01", "rtl2"},
    {u"S RTL", "179", 70, u"Hauptsender", "2000-01-01", nullptr},
    {u"Kabel", "008", 80, u"Hauptsender", "2000-01-01", nullptr},
    {u"3SAT", "118", 90, u"Hauptsender", "2000-01-01", nullptr},
    {u"VOX", "011", 100, u"Hauptsender", "2000-01-01", nullptr},
    {u"WDR", "028", 110, u"Regionalsender", "2000-01-01", nullptr},
    {u"NDR", "019", 120, u"Regionalsender", "2000-01-01", nullptr},
    {u"RBB", "027", 130, u"Regionalsender", "2000-01-01", nullptr},
    {u"MDR", "032", 140, u"Regionalsender", "2000-01-01", nullptr},
    {u"H3", "026", 150, u"Regionalsender", "2000-01-01", nullptr},
    {u"SWR", "029", 160, u"Regionalsender", "2000-01-01", "sw"},
    {u"B3", "018", 170, u"Regionalsender", "2000-01-01", nullptr},
    {u"Ki.Ka", "063", 180, u"Sparte/Kinder", "2000-01-01", nullptr},
    {u"Arte", "010", 190, u"Hauptsender", "2000-01-01", nullptr},
    {u"B.TV", "064", 200, u"Regionalsender", "2000-01-01", nullptr},
    {u"9Live", "059", 210, u"Sparte/Shopping", "2000-01-01", nullptr},
    {u"DSF", "012", 220, u"Sparte/Sport", "2000-01-01", nullptr},
    {u"EURONEWS", "013", 230, u"Sparte/News", "2000-01-01", nullptr},
    {u"EUROSPORT", "107", 240, u"Sparte/Sport", "2000-01-01", "euro"},
    {u"NTV", "007", 250, u"Sparte/News", "2000-01-01", nullptr},
    {u"N24", "065", 260, u"Sparte/News", "2000-01-01", nullptr},
    {u"Phoenix", "206", 270, u"Sparte/News", "2000-01-01", "Phoenix"},
    {u"CNN", "126", 280, u"Auslandssender", "2000-01-01", nullptr},
    {u"NBC", "144", 290, u"Auslandssender", "2000-01-01", nullptr},
    {u"VIVA", "121", 300, u"Sparte/Musik", "2000-01-01", nullptr},
    {u"VIVAPlus", "181", 310, u"Sparte/Musik", "2000-01-01", nullptr},
    {u"MTV", "109", 320, u"Sparte/Musik", "2000-01-01", nullptr},
    {u"MTV2", "162", 330, u"Sparte/Musik", "2000-01-01", nullptr},
    {u"ONYX", "205", 340, u"Sparte/Musik", "2000-01-01", "onyxtv"},
    {u"Tele5", "105", 350, u"Sparte/Spielfilm", "2000-01-01", nullptr},
    {u"HH1", "054", 360, u"Regionalsender", "2000-01-01", "HH1"},
    {u"TV München", "044", 370, u"Regionalsender", "2000-01-01", "tvm"},
    {u"TV NRW", "046", 380, u"Regionalsender", "2000-01-01", nullptr},
    {u"TV Berlin", "038", 390, u"Regionalsender", "2000-01-01", "tvb"},
    {u"FAB", "041", 400, u"Regionalsender", "2000-01-01", nullptr},
    {u"XXP", "554", 410, u"Sparte/Doku", "2000-01-01", nullptr},
    {u"Home Shopping Europe", "189", 420, u"Sparte/Shopping", "2000-01-01", "hse"},
    {u"QVC", "136", 430, u"Sparte/Shopping", "2000-01-01", nullptr},
    {u"ORF 1", "014", 440, u"Auslandssender", "2000-01-01", nullptr},
    {u"ORF 2", "015", 450, u"Auslandssender", "2000-01-01", nullptr},
    {u"SF 1", "024", 460, u"Auslandssender", "2000-01-01", nullptr},
    {u"SF 2", "039", 470, u"Auslandssender", "2000-01-01", nullptr},
    {u"Kanal D", "566", 480, u"Auslandssender", "2000-01-01", nullptr},
    {u"TRT", "040", 490, u"Auslandssender", "2000-01-01", nullptr},
    {u"DK1", "091", 500, u"Auslandssender", "2000-01-01", nullptr},
    {u"DK2", "092", 510, u"Auslandssender", "2000-01-01", nullptr},
    {u"NL1", "088", 520, u"Auslandssender", "2000-01-01", nullptr},
    {u"NL2", "089", 530, u"Auslandssender", "2000-01-01", nullptr},
    {u"NL3", "090", 540, u"Auslandssender", "2000-01-01", nullptr},
    {u"TV5", "133", 550, u"Auslandssender", "2000-01-01", nullptr},
    {u"BR Alpha", "057", 560, u"Digitalsender", "2000-01-01", nullptr},
    {u"EinsFestival", "512", 570, u"Digitalsender", "2000-01-01", nullptr},
    {u"EinsMuXx", "513", 580, u"Digitalsender", "2000-01-01", nullptr},
    {u"EinsExtra", "551", 590, u"Digitalsender", "2000-01-01", nullptr},
    {u"ZDFdoku", "553", 600, u"Digitalsender", "2000-01-01", nullptr},
    {u"ZDF Theaterkanal", "552", 610, u"Digitalsender", "2000-01-01", "zdftheater"},
    {u"ATV+", "031", 900, u"Auslandssender", "2000-04-08", "atvplus"},
    {u"Premiere Start", "563", 620, u"Premiere", "2000-01-01", nullptr},
    {u"Premiere 1", "527", 630, u"Premiere", "2000-01-01", "prem"},
    {u"Premiere 2", "538", 640, u"Premiere", "2000-01-01", "prem1"},
    {u"Premiere 3", "539", 650, u"Premiere", "2000-01-01", "prem2"},
    {u"Premiere 4", "557", 660, u"Premiere", "2000-01-01", "premx"},
    {u"Premiere 5", "558", 670, u"Premiere", "2000-01-01", "premx"},
    {u"Premiere 6", "559", 680, u"Premiere", "2000-01-01", "premx"},
    {u"Premiere 7", "560", 690, u"Premiere", "2000-01-01", "premx"},
    {u"Premiere Nostalgie", "561", 700, u"Premiere", "2000-01-01", nullptr},
    {u"Premiere Serie", "562", 710, u"Premiere", "2000-01-01", nullptr},
    {u"Premiere Krimi", "564", 720, u"Premiere", "2000-01-01", nullptr},
    {u"Premiere Austria", "567", 730, u"Premiere", "2000-01-01", nullptr},
    {u"Discovery Channel", "510", 740, u"Premiere", "2000-01-01", nullptr},
    {u"Disney Channel", "511", 750, u"Premiere", "2000-01-01", nullptr},
    {u"Junior", "518", 760, u"Premiere", "2000-01-01", nullptr},
    {u"Fox Kids", "534", 770, u"Premiere", "2000-01-01", nullptr},
    {u"Planet", "521", 780, u"Kabel Digital Home", "2000-01-01", nullptr},
    {u"SCI FI", "541", 790, u"Premiere", "2000-01-01", "premierescifi"},
    {u"MGM", "565", 800, u"Premiere", "2000-01-01", nullptr},
    {u"13th Street", "501", 810, u"Premiere", "2000-01-01", "13thstr"},
    {u"Classica", "508", 820, u"Premiere", "2000-01-01", nullptr},
    {u"Goldstar TV", "516", 830, u"Premiere", "2000-01-01", "goldstr"},
    {u"Heimatkanal", "517", 840, u"Premiere", "2000-01-01", nullptr},
    {u"Premiere Sport 1", "522", 860, u"Premiere", "2000-01-01", nullptr},
    {u"Premiere Sport 2", "523", 870, u"Premiere", "2000-01-01", nullptr},
    {u"Animal Planet", "568", 880, u"Premiere", "2000-04-01", nullptr},
    {u"Hit24", "569", 890, u"Premiere", "2000-04-03", nullptr},
    {u"ZDFInfo", "570", 920, u"Digitalsender", "2005-04-01", nullptr},
    {u"Spi.Ka TV", "571", 930, u"Digitalsender", "2005-04-01", nullptr},
    {u"Discovery Geschichte", "572", 940, u"Premiere", "2005-04-01", nullptr},
    {u"Nick", "190", 960, u"Sparte/Kinder", "2005-09-16", nullptr},
    {u"Das Vierte", "067", 970, u"Sparte/Spielfilm", "2005-09-29", nullptr},
    {u"RTL Shop", "574", 980, u"Sparte/Shopping", "2006-04-20", nullptr},
    {u"tv.gusto", "575", 990, u"Digitalsender", "2006-04-20", nullptr},
    {u"AXN", "576", 1000, u"Kabel Digital Home", "2006-04-20", nullptr},
    {u"Kinowelt TV", "577", 1010, u"Kabel Digital Home", "2006-04-20", nullptr},
    {u"Silverline", "578", 1020, u"Kabel Digital Home", "2006-04-20", nullptr},
    {u"Bibel-TV", "579", 1030, u"Kabel Digital Home", "2006-04-20", nullptr},
    {u"BloombergTV", "580", 1040, u"Kabel Digital Home", "2006-04-20", nullptr},
    {u"BBC", "581", 1050, u"Kabel Digital Home", "2006-04-20", "bbcworld"},
    {u"Playboy TV", "582", 1060, u"Kabel Digital Home", "2006-04-20", nullptr},
    {u"Playhouse Disney", "583", 1070, u"Kabel Digital Home", "2006-04-20", "playhouse"},
    {u"ESPN Classic Sport", "584", 1080, u"Kabel Digital Home", "2006-04-20", "espn"},
    {u"NASN", "585", 1090, u"Kabel Digital Home", "2006-04-20", nullptr},
    {u"K1010", "586", 1100, u"Kabel Digital Home", "2006-04-20", nullptr},
    {u"Toon Disney", "587", 1110, u"Kabel Digital Home", "2006-04-20", nullptr},
    {u"MTV Hits", "588", 1120, u"Kabel Digital Home", "2006-04-20", nullptr},
    {u"History Channel", "589", 1130, u"Kabel Digital Home", "2006-04-20", "historych"},
    {u"K-TV", "590", 1140, u"Kabel Digital Home", "2006-04-20", nullptr},
    {u"VH1 Classic", "591", 1150, u"Kabel Digital Home", "2006-04-20", nullptr},
    {u"MTV Dance", "592", 1160, u"Kabel Digital Home", "2006-04-20", nullptr},
    {u"National Geographic", "593", 1170, u"Kabel Digital Home", "2006-04-20", "ngeographic"},
    {u"Extreme Sports Channel", "594", 1180, u"Kabel Digital Home", "2006-04-20", "xsports"},
    {u"Wetter Fernsehen", "595", 1190, u"Kabel Digital Home", "2006-04-20", "wettertv"},
    {u"BBC Prime", "596", 1200, u"Kabel Digital Home", "2006-04-20", nullptr},
    {u"tv.gusto premium", "597", 1210, u"Kabel Digital Home", "2006-04-20", "tvgusto"},
    {u"Motors TV", "598", 1220, u"Kabel Digital Home", "2006-04-20", nullptr},
    {u"Bahn TV", "599", 1230, u"Kabel Digital Home", "2006-04-20", nullptr},
    {u"Sailing Channel", "600", 1240, u"Kabel Digital Home", "2006-04-20", "sailingch"},
    {u"Gute Laune TV", "601", 1250, u"Kabel Digital Home", "2006-04-20", nullptr},
    {u"Trace.TV", "602", 1260, u"Kabel Digital Home", "2006-04-20", nullptr},
    {u"Games TV", "603", 1270, u"Kabel Digital Home", "2006-04-20", nullptr},
    {u"Wein TV", "604", 1280, u"Kabel Digital Home", "2006-04-20", nullptr},
    {u"SPIEGEL TV XXP DIGITAL", "605", 1290, u"Kabel Digital Home", "2006-04-20", "spiegelxxpdig"},
    {u"E! Entertainment Television", "606", 1300, u"Kabel Digital Home", "2006-04-20", "eentertv"},
    {u"Fashion TV", "607", 1310, u"Kabel Digital Home", "2006-04-20", nullptr},
    {u"Toon Disney +1", "608", 1320, u"Kabel Digital Home", "2006-04-20", nullptr},
    {u"TW1", "609", 1330, u"Kabel Digital Home", "2006-04-20", nullptr},
    {u"kabel eins classics", "610", 1340, u"Kabel Digital Home", "2006-06-10", "k1classics"},
    {u"Sat.1 Comedy", "611", 1350, u"Kabel Digital Home", "2006-06-10", nullptr},
    {u"Boomerang", "612", 1360, u"Kabel Digital Home", "2006-06-10", nullptr},
    {u"Premiere HD Film", "613", 1370, u"Premiere", "2006-08-05", "premiere-hd-film"},
    {u"Discovery HD", "614", 1380, u"Premiere", "2006-08-05", "discovery-hd"},
    {u"Premiere Philips HD Sport", "615", 1390, u"Premiere", "2006-08-05", "premiere-philips-hd-sport"},
    {u"Premiere Filmclassics", "616", 1400, u"Premiere", "2006-08-05", "premiere-filmclassics"},
    {u"Premiere Filmfest", "617", 1410, u"Premiere", "2006-08-05", "premiere-filmfest"},
    {u"arena TV", "618", 1420, u"Arena", "2006-08-05", "arena-tv"},
    {u"GIGA TV", "619", 1430, u"Digitalsender", "2006-08-05", "giga-tv"},
    {u"münchen 2", "620", 1440, u"Regionalsender", "2006-08-05", nullptr},
};

QString Logowort(const QString& kennung)
{
    QString w = kennung.toLower();
    for (const QChar c : {u' ', u'.', u'-', u'+', u'!'})
        w.remove(c);
    return w.replace(QStringLiteral("ü"), QStringLiteral("ue"));
}

Senderart ArtNachGruppe(const QString& gruppe)
{
    static const QHash<QString, Senderart> arten = {
        {u"Hauptsender"_qs, Senderart::Privat},        {u"Regionalsender"_qs, Senderart::Regional},
        {u"Sparte/Spielfilm"_qs, Senderart::Film},     {u"Sparte/News"_qs, Senderart::Nachrichten},
        {u"Sparte/Doku"_qs, Senderart::Doku},          {u"Sparte/Sport"_qs, Senderart::Sport},
        {u"Sparte/Kinder"_qs, Senderart::Kinder},      {u"Sparte/Musik"_qs, Senderart::Musik},
        {u"Sparte/Shopping"_qs, Senderart::Shopping},  {u"Digitalsender"_qs, Senderart::Oeffentlich},
        {u"Premiere"_qs, Senderart::Film},             {u"Arena"_qs, Senderart::Sport},
        {u"Kabel Digital Home"_qs, Senderart::Spezial}, {u"Auslandssender"_qs, Senderart::Ausland},
    };
    return arten.value(gruppe, Senderart::Privat);
}

const QHash<QString, Senderart>& Sonderarten()
{
    using A = Senderart;
    static const QHash<QString, Senderart> arten = {
        {u"ARD"_qs, A::Oeffentlich}, {u"ZDF"_qs, A::Oeffentlich}, {u"3SAT"_qs, A::Oeffentlich},
        {u"Arte"_qs, A::Oeffentlich}, {u"S RTL"_qs, A::Kinder}, {u"WDR"_qs, A::Oeffentlich},
        {u"NDR"_qs, A::Oeffentlich}, {u"B3"_qs, A::Oeffentlich}, {u"RBB"_qs, A::Oeffentlich},
        {u"MDR"_qs, A::Oeffentlich}, {u"H3"_qs, A::Oeffentlich}, {u"SWR"_qs, A::Oeffentlich},
        {u"ZDFdoku"_qs, A::Doku}, {u"EinsExtra"_qs, A::Nachrichten}, {u"Spi.Ka TV"_qs, A::Kinder},
        {u"GIGA TV"_qs, A::Spezial}, {u"tv.gusto"_qs, A::Spezial}, {u"Premiere Sport 1"_qs, A::Sport},
        {u"Premiere Sport 2"_qs, A::Sport}, {u"Premiere Philips HD Sport"_qs, A::Sport},
        {u"Disney Channel"_qs, A::Kinder}, {u"Junior"_qs, A::Kinder}, {u"Fox Kids"_qs, A::Kinder},
        {u"Discovery Channel"_qs, A::Doku}, {u"Discovery Geschichte"_qs, A::Doku}, {u"Animal Planet"_qs, A::Doku},
        {u"Discovery HD"_qs, A::Doku}, {u"Premiere Serie"_qs, A::Serie}, {u"13th Street"_qs, A::Serie},
        {u"SCI FI"_qs, A::Serie}, {u"Hit24"_qs, A::Serie}, {u"Classica"_qs, A::Musik}, {u"Goldstar TV"_qs, A::Musik},
        {u"AXN"_qs, A::Serie}, {u"Kinowelt TV"_qs, A::Film}, {u"Silverline"_qs, A::Film},
        {u"kabel eins classics"_qs, A::Film}, {u"History Channel"_qs, A::Doku}, {u"National Geographic"_qs, A::Doku},
        {u"SPIEGEL TV XXP DIGITAL"_qs, A::Doku}, {u"Planet"_qs, A::Doku}, {u"Sat.1 Comedy"_qs, A::Serie},
        {u"Boomerang"_qs, A::Kinder}, {u"Playhouse Disney"_qs, A::Kinder}, {u"Toon Disney"_qs, A::Kinder},
        {u"Toon Disney +1"_qs, A::Kinder}, {u"E! Entertainment Television"_qs, A::Serie}, {u"BBC Prime"_qs, A::Serie},
        {u"BBC"_qs, A::Nachrichten}, {u"BloombergTV"_qs, A::Nachrichten}, {u"ESPN Classic Sport"_qs, A::Sport},
        {u"Motors TV"_qs, A::Sport}, {u"Sailing Channel"_qs, A::Sport}, {u"NASN"_qs, A::Sport},
        {u"Extreme Sports Channel"_qs, A::Sport}, {u"MTV Hits"_qs, A::Musik}, {u"MTV Dance"_qs, A::Musik},
        {u"VH1 Classic"_qs, A::Musik}, {u"Trace.TV"_qs, A::Musik}, {u"Gute Laune TV"_qs, A::Musik},
        {u"K1010"_qs, A::Shopping}, {u"ORF 1"_qs, A::Privat}, {u"ORF 2"_qs, A::Oeffentlich},
        {u"ATV+"_qs, A::Privat}, {u"SF 1"_qs, A::Oeffentlich}, {u"SF 2"_qs, A::Oeffentlich},
        {u"CNN"_qs, A::Nachrichten}, {u"NBC"_qs, A::Nachrichten}, {u"Phoenix"_qs, A::Nachrichten},
        {u"RTL Shop"_qs, A::Shopping}, {u"Nick"_qs, A::Kinder}, {u"Das Vierte"_qs, A::Film},
        {u"ZDFInfo"_qs, A::Doku},
    };
    return arten;
}

double Datum(const char* iso)
{
    return Plattform::AusQDate(QDate::fromString(QString::fromLatin1(iso), Qt::ISODate));
}

std::vector<DemoSender> Aufbauen()
{
    std::vector<DemoSender> liste;
    for (const Zeile& z : kZeilen) {
        DemoSender s;
        s.Kennung = QString::fromUtf16(z.kennung);
        s.DatenNr = QString::fromLatin1(z.datenNr);
        s.Bezeichnung = s.BezeichnungKurz = s.Kennung;
        if (s.Kennung == u"SPIEGEL TV XXP DIGITAL")
            s.Bezeichnung = s.BezeichnungKurz = QStringLiteral("Spiegel TV XXP Digital");
        if (s.Kennung == u"kabel eins classics")
            s.BezeichnungKurz = QStringLiteral("k1 classics");
        s.Zeichen = QStringLiteral("velmora_sender32x32_%1.gif")
                        .arg(z.logowort ? QString::fromLatin1(z.logowort) : Logowort(s.Kennung));
        // Logo corrections of the table.
        if (s.Kennung == u"DK1" || s.Kennung == u"DK2" || s.Kennung == u"Planet")
            s.Zeichen.clear();
        if (s.Kennung.startsWith(u"Premiere ") && s.Kennung.size() == 10 && s.Kennung[9] >= u'1' && s.Kennung[9] <= u'7')
            s.Zeichen = QStringLiteral("velmora_sender32x32_premiere%1.gif").arg(s.Kennung[9]);
        s.Gruppe = QString::fromUtf16(z.gruppe);
        s.SortNrVelmora = z.sortNr;
        s.GueltigAb = Datum(z.gueltigAb);
        s.GueltigBis = s.Kennung == u"MTV2" ? Plattform::DateSerial(2005, 9, 16) : Plattform::DateSerial(2999, 12, 31);
        s.Art = Sonderarten().value(s.Kennung, ArtNachGruppe(s.Gruppe));
        s.Bezahlsender = s.Gruppe == u"Premiere" || s.Gruppe == u"Arena" || s.Gruppe == u"Kabel Digital Home";
        s.HD = s.Kennung.contains(u" HD");
        liste.push_back(s);
    }
    // Local channels beyond the table, so that the benchmarks reach 200 channels.
    for (int i = 1; i <= 60; ++i) {
        DemoSender s;
        s.Kennung = s.Bezeichnung = s.BezeichnungKurz = QStringLiteral("Lokal %1").arg(i);
        s.DatenNr = QString::number(700 + i);
        s.Zeichen = QStringLiteral("velmora_sender32x32_%1.gif").arg(Logowort(s.Kennung));
        s.Gruppe = QStringLiteral("Regionalsender");
        s.SortNrVelmora = 2000 + 10 * i;
        s.GueltigAb = Datum("2000-01-01");
        s.GueltigBis = Plattform::DateSerial(2999, 12, 31);
        s.Art = Senderart::Regional;
        liste.push_back(s);
    }
    std::stable_sort(liste.begin(), liste.end(),
                     [](const DemoSender& a, const DemoSender& b) { return a.SortNrVelmora < b.SortNrVelmora; });
    return liste;
}

}

const std::vector<DemoSender>& DemoSenderliste()
{
    static const std::vector<DemoSender> liste = Aufbauen();
    return liste;
}
