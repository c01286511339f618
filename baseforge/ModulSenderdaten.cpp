#include "ModulSenderdaten.h"
#include "platform/core/Datum.h"
#include <QHash>
#include <QStringList>

namespace ModulSenderdaten {
namespace {

using Plattform::DateSerial;

QStringList Teile(const char* liste)
{
    return QString::fromUtf8(liste).split(QLatin1Char(';'));
}

// "key:number;key:number…"
void Anhaengen(std::vector<Senderzeile>& zeilen, const char* liste, double ab, int ersteSortNr)
{
    int nr = ersteSortNr;
    for (const QString& t : Teile(liste)) {
        const qsizetype d = t.lastIndexOf(QLatin1Char(':'));
        const QString kennung = t.left(d);
        zeilen.push_back({kennung, t.mid(d + 1), ersteSortNr ? nr++ : 0, ab, kennung, kennung});
    }
}

const char* const ErsterBlock =
    "ARD:001;ZDF:002;RTL:004;SAT1:005;PRO7:006;RTL II:009;S RTL:179;Kabel:008;3SAT:118;VOX:011;WDR:028;NDR:019;"
    "RBB:027;MDR:032;H3:026;SWR:029;B3:018;Ki.Ka:063;Arte:010;B.TV:064;9Live:059;DSF:012;EURONEWS:013;"
    "EUROSPORT:107;NTV:007;N24:065;Phoenix:206;CNN:126;NBC:144;VIVA:121;VIVAPlus:181;MTV:109;MTV2:162;ONYX:205;"
    "Tele5:105;HH1:054;TV München:044;TV NRW:046;TV Berlin:038;FAB:041;XXP:554;Home Shopping Europe:189;QVC:136;"
    "ORF 1:014;ORF 2:015;SF 1:024;SF 2:039;Kanal D:566;TRT:040;DK1:091;DK2:092;NL1:088;NL2:089;NL3:090;TV5:133;"
    "BR Alpha:057;EinsFestival:512;EinsMuXx:513;EinsExtra:551;ZDFdoku:553;ZDF Theaterkanal:552;ATV+:031";
const char* const ZweiterBlock =
    "Premiere Start:563;Premiere 1:527;Premiere 2:538;Premiere 3:539;Premiere 4:557;Premiere 5:558;Premiere 6:559;"
    "Premiere 7:560;Premiere Nostalgie:561;Premiere Serie:562;Premiere Krimi:564;Premiere Austria:567;"
    "Discovery Channel:510;Disney Channel:511;Junior:518;Fox Kids:534;Planet:521;SCI FI:541;MGM:565;13th Street:501;"
    "Classica:508;Goldstar TV:516;Heimatkanal:517";
const char* const Sport = "Premiere Sport 1:522;Premiere Sport 2:523;Animal Planet:568;Hit24:569";

const char* const Stufe1 = "ZDFInfo:570;Spi.Ka TV:571;Discovery Geschichte:572";
const char* const Stufe3a =
    "RTL Shop:574;tv.gusto:575;AXN:576;Kinowelt TV:577;Silverline:578;Bibel-TV:579;BloombergTV:580;BBC:581;"
    "Playboy TV:582;Playhouse Disney:583;ESPN Classic Sport:584;NASN:585;K1010:586;Toon Disney:587;MTV Hits:588;"
    "History Channel:589;K-TV:590;VH1 Classic:591;MTV Dance:592;National Geographic:593;Extreme Sports Channel:594;"
    "Wetter Fernsehen:595;BBC Prime:596;tv.gusto premium:597;Motors TV:598;Bahn TV:599;Sailing Channel:600;"
    "Gute Laune TV:601;Trace.TV:602;Games TV:603;Wein TV:604;SPIEGEL TV XXP DIGITAL:605;"
    "E! Entertainment Television:606;Fashion TV:607;Toon Disney +1:608;TW1:609";
const char* const Stufe3b = "kabel eins classics:610;Sat.1 Comedy:611;Boomerang:612";
const char* const Stufe4 =
    "Premiere HD Film:613;Discovery HD:614;Premiere Philips HD Sport:615;Premiere Filmclassics:616;"
    "Premiere Filmfest:617;arena TV:618;GIGA TV:619;münchen 2:620";

const char* const Logoworte =
    "RTL II:rtl2;SWR:sw;EUROSPORT:euro;Phoenix:Phoenix;ONYX:onyxtv;HH1:HH1;TV München:tvm;TV Berlin:tvb;"
    "Home Shopping Europe:hse;ZDF Theaterkanal:zdftheater;ATV+:atvplus;Premiere 1:prem;Premiere 2:prem1;"
    "Premiere 3:prem2;Premiere 4:premx;Premiere 5:premx;Premiere 6:premx;Premiere 7:premx;SCI FI:premierescifi;"
    "13th Street:13thstr;Goldstar TV:goldstr;BBC:bbcworld;Playhouse Disney:playhouse;ESPN Classic Sport:espn;"
    "History Channel:historych;National Geographic:ngeographic;Extreme Sports Channel:xsports;"
    "Wetter Fernsehen:wettertv;tv.gusto premium:tvgusto;Sailing Channel:sailingch;"
    "SPIEGEL TV XXP DIGITAL:spiegelxxpdig;E! Entertainment Television:eentertv;kabel eins classics:k1classics;"
    "Premiere HD Film:premiere-hd-film;Discovery HD:discovery-hd;Premiere Philips HD Sport:premiere-philips-hd-sport;"
    "Premiere Filmclassics:premiere-filmclassics;Premiere Filmfest:premiere-filmfest;arena TV:arena-tv;GIGA TV:giga-tv";

const char* const GruppenText[][2] = {
    {"Hauptsender", "ARD;ZDF;RTL;SAT1;PRO7;RTL II;S RTL;Kabel;VOX;Arte;3SAT"},
    {"Regionalsender", "WDR;NDR;B3;RBB;MDR;H3;SWR;TV München;münchen 2;TV NRW;FAB;TV Berlin;HH1;B.TV"},
    {"Sparte/Spielfilm", "Das Vierte;Tele5"},
    {"Sparte/News", "Phoenix;NTV;N24;EURONEWS"},
    {"Sparte/Doku", "XXP;TERRA NOVA"},
    {"Sparte/Sport", "DSF;EUROSPORT"},
    {"Sparte/Kinder", "Ki.Ka;Nick"},
    {"Sparte/Musik", "MTV;MTV2;VIVA;VIVAPlus;ONYX"},
    {"Sparte/Shopping", "Home Shopping Europe;QVC;RTL Shop;9Live"},
    {"Digitalsender", "BR Alpha;EinsExtra;EinsMuXx;EinsFestival;ZDFInfo;ZDFdoku;ZDF Theaterkanal;Spi.Ka TV;GIGA TV;tv.gusto"},
    {"Premiere",
     "Premiere Start;Premiere Austria;Premiere 1;Premiere 2;Premiere 3;Premiere 4;Premiere 5;Premiere 6;Premiere 7;"
     "Disney Channel;Premiere Sport 1;Premiere Sport 2;Premiere Nostalgie;Premiere Krimi;13th Street;SCI FI;MGM;"
     "Premiere Serie;Discovery Channel;Discovery Geschichte;Junior;Fox Kids;Hit24;Classica;Animal Planet;"
     "FOCUS Gesundheit;Goldstar TV;Heimatkanal;Premiere HD Film;Discovery HD;Premiere Philips HD Sport;"
     "Premiere Filmclassics;Premiere Filmfest"},
    {"Arena", "arena TV"},
    {"Kabel Digital Home",
     "AXN;Kinowelt TV;Silverline;History Channel;National Geographic;SPIEGEL TV XXP DIGITAL;Planet;kabel eins classics;"
     "Sat.1 Comedy;Boomerang;Wetter Fernsehen;Bibel-TV;K-TV;E! Entertainment Television;BBC;BBC Prime;Fashion TV;"
     "Wein TV;Games TV;tv.gusto premium;Playhouse Disney;Toon Disney;Toon Disney +1;ESPN Classic Sport;Motors TV;"
     "Sailing Channel;NASN;Extreme Sports Channel;MTV Hits;MTV Dance;VH1 Classic;Trace.TV;Gute Laune TV;Playboy TV;"
     "BloombergTV;K1010;TW1;Bahn TV"},
    {"Auslandssender", "ORF 1;ORF 2;ATV+;SF 1;SF 2;TV5;CNN;TRT;Kanal D;NL1;NL2;NL3;DK1;DK2;NBC"},
};

// In steps of 10 from 10; "-" stands for a number not given out (850).
const char* const SortText =
    "ARD;ZDF;RTL;SAT1;PRO7;RTL II;S RTL;Kabel;3SAT;VOX;WDR;NDR;RBB;MDR;H3;SWR;B3;Ki.Ka;Arte;B.TV;9Live;DSF;EURONEWS;"
    "EUROSPORT;NTV;N24;Phoenix;CNN;NBC;VIVA;VIVAPlus;MTV;MTV2;ONYX;Tele5;HH1;TV München;TV NRW;TV Berlin;FAB;XXP;"
    "Home Shopping Europe;QVC;ORF 1;ORF 2;SF 1;SF 2;Kanal D;TRT;DK1;DK2;NL1;NL2;NL3;TV5;BR Alpha;EinsFestival;"
    "EinsMuXx;EinsExtra;ZDFdoku;ZDF Theaterkanal;Premiere Start;Premiere 1;Premiere 2;Premiere 3;Premiere 4;"
    "Premiere 5;Premiere 6;Premiere 7;Premiere Nostalgie;Premiere Serie;Premiere Krimi;Premiere Austria;"
    "Discovery Channel;Disney Channel;Junior;Fox Kids;Planet;SCI FI;MGM;13th Street;Classica;Goldstar TV;Heimatkanal;-;"
    "Premiere Sport 1;Premiere Sport 2;Animal Planet;Hit24;ATV+;TERRA NOVA;ZDFInfo;Spi.Ka TV;Discovery Geschichte;"
    "FOCUS Gesundheit;Nick;Das Vierte;RTL Shop;tv.gusto;AXN;Kinowelt TV;Silverline;Bibel-TV;BloombergTV;BBC;"
    "Playboy TV;Playhouse Disney;ESPN Classic Sport;NASN;K1010;Toon Disney;MTV Hits;History Channel;K-TV;"
    "VH1 Classic;MTV Dance;National Geographic;Extreme Sports Channel;Wetter Fernsehen;BBC Prime;tv.gusto premium;"
    "Motors TV;Bahn TV;Sailing Channel;Gute Laune TV;Trace.TV;Games TV;Wein TV;SPIEGEL TV XXP DIGITAL;"
    "E! Entertainment Television;Fashion TV;Toon Disney +1;TW1;kabel eins classics;Sat.1 Comedy;Boomerang;"
    "Premiere HD Film;Discovery HD;Premiere Philips HD Sport;Premiere Filmclassics;Premiere Filmfest;arena TV;GIGA TV;"
    "münchen 2;RTL Crime;RTL Living;RTL Passion;Entertainment Channel;Comedy Central";

QString Falten(const QString& s)
{
    return s.toCaseFolded();
}

}  // namespace

const std::vector<Senderzeile>& Erstellungszeilen()
{
    static const std::vector<Senderzeile> zeilen = [] {
        std::vector<Senderzeile> z;
        Anhaengen(z, ErsterBlock, DateSerial(2000, 1, 1), 1);
        Anhaengen(z, ZweiterBlock, DateSerial(2000, 1, 1), 100);
        Anhaengen(z, Sport, DateSerial(2000, 1, 1), 124);
        for (Senderzeile& s : z) {
            if (s.kennung == QStringLiteral("ATV+"))
                s.gueltigAb = DateSerial(2000, 4, 8);
            else if (s.kennung == QStringLiteral("Animal Planet"))
                s.gueltigAb = DateSerial(2000, 4, 1);
            else if (s.kennung == QStringLiteral("Hit24"))
                s.gueltigAb = DateSerial(2000, 4, 3);
        }
        return z;
    }();
    return zeilen;
}

const std::vector<Senderzeile>& Zusatzzeilen(int stufe)
{
    static const std::vector<std::vector<Senderzeile>> stufen = [] {
        std::vector<std::vector<Senderzeile>> s(5);
        Anhaengen(s[1], Stufe1, DateSerial(2005, 4, 1), 0);
        Anhaengen(s[2], "Nick:190", DateSerial(2005, 9, 16), 0);
        Anhaengen(s[2], "Das Vierte:067", DateSerial(2005, 9, 29), 0);
        Anhaengen(s[3], Stufe3a, DateSerial(2006, 4, 20), 0);
        Anhaengen(s[3], Stufe3b, DateSerial(2006, 6, 10), 0);
        Anhaengen(s[4], Stufe4, DateSerial(2006, 8, 5), 0);
        for (Senderzeile& z : s[3]) {
            if (z.kennung == QStringLiteral("SPIEGEL TV XXP DIGITAL"))
                z.bezeichnung = z.bezeichnungKurz = QStringLiteral("Spiegel TV XXP Digital");
            else if (z.kennung == QStringLiteral("kabel eins classics"))
                z.bezeichnungKurz = QStringLiteral("k1 classics");
        }
        return s;
    }();
    return stufen.at(stufe);
}

QString Logodatei(const QString& kennung)
{
    static const QHash<QString, QString> ausnahmen = [] {
        QHash<QString, QString> h;
        for (const QString& t : Teile(Logoworte)) {
            const qsizetype d = t.lastIndexOf(QLatin1Char(':'));
            h.insert(t.left(d), t.mid(d + 1));
        }
        return h;
    }();
    QString wort = ausnahmen.value(kennung);
    if (wort.isEmpty()) {
        wort = kennung.toLower();
        for (const char* weg : {" ", ".", "-", "+", "!"})
            wort.remove(QString::fromLatin1(weg));
        wort.replace(QStringLiteral("ü"), QStringLiteral("ue"));
    }
    return QStringLiteral("velmora_sender32x32_") + wort + QStringLiteral(".gif");
}

const std::vector<std::pair<QString, QString>>& Gruppen()
{
    static const std::vector<std::pair<QString, QString>> liste = [] {
        std::vector<std::pair<QString, QString>> l;
        for (const auto& g : GruppenText)
            for (const QString& k : Teile(g[1]))
                l.emplace_back(k, QString::fromUtf8(g[0]));
        return l;
    }();
    return liste;
}

const std::vector<std::pair<int, QString>>& StandardSortNummern()
{
    static const std::vector<std::pair<int, QString>> liste = [] {
        std::vector<std::pair<int, QString>> l;
        int nr = 10;
        for (const QString& k : Teile(SortText)) {
            if (k != QStringLiteral("-"))
                l.emplace_back(nr, k);
            nr += 10;
        }
        return l;
    }();
    return liste;
}

QString Gruppe(const QString& kennung)
{
    for (const auto& [k, g] : Gruppen())
        if (Falten(k) == Falten(kennung))
            return g;
    return {};
}

int StandardSortNr(const QString& kennung)
{
    for (const auto& [nr, k] : StandardSortNummern())
        if (Falten(k) == Falten(kennung))
            return nr;
    return 0;
}

}
