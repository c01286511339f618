#include "bench/Demotexte.h"

#include <QRegularExpression>

Zufall::Zufall(uint64_t saat) : m_zustand(saat) {}

uint64_t Zufall::Mischen(uint64_t saat, uint64_t a, uint64_t b)
{
    Zufall z(saat ^ (a * 0x9E3779B97F4A7C15ull) ^ (b * 0xC2B2AE3D27D4EB4Full));
    z.Roh();
    return z.Roh();
}

// splitmix64: small, fast and the same everywhere.
uint64_t Zufall::Roh()
{
    uint64_t x = (m_zustand += 0x9E3779B97F4A7C15ull);
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

int Zufall::Zahl(int n) { return n <= 1 ? 0 : int(Roh() % uint64_t(n)); }
int Zufall::Zwischen(int von, int bis) { return von + Zahl(bis - von + 1); }
bool Zufall::Chance(int prozent) { return Zahl(100) < prozent; }
const QString& Zufall::Wahl(const QStringList& liste) { return liste[Zahl(int(liste.size()))]; }

int Zufall::Gewichtet(const std::vector<int>& gewichte)
{
    int summe = 0;
    for (int g : gewichte)
        summe += g;
    int wurf = Zahl(summe);
    for (size_t i = 0; i < gewichte.size(); ++i) {
        if (wurf < gewichte[i])
            return int(i);
        wurf -= gewichte[i];
    }
    return 0;
}

namespace Demotexte {

namespace {

const QStringList kVornamenW = {
    "Anna", "Julia", "Katharina", "Sabine", "Monika", "Petra", "Claudia", "Lena", "Sophie", "Marie",
    "Hannah", "Laura", "Sandra", "Nicole", "Stefanie", "Birgit", "Ursula", "Elke", "Heike", "Jana",
    "Miriam", "Franziska", "Charlotte", "Greta", "Ilse", "Renate", "Johanna", "Carla", "Nina", "Vera"};
const QStringList kVornamenM = {
    "Thomas", "Michael", "Andreas", "Stefan", "Markus", "Jan", "Tobias", "Felix", "Lukas", "Jonas",
    "Peter", "Klaus", "Jürgen", "Uwe", "Frank", "Matthias", "Christian", "Florian", "Sebastian", "Max",
    "Paul", "Hans", "Wolfgang", "Dieter", "Karl", "Oliver", "Benedikt", "Moritz", "Henrik", "Ralf"};
const QStringList kNachnamen = {
    "Müller", "Schmidt", "Schneider", "Fischer", "Weber", "Meyer", "Wagner", "Becker", "Schulz", "Hoffmann",
    "Koch", "Richter", "Klein", "Wolf", "Schröder", "Neumann", "Schwarz", "Zimmermann", "Braun", "Krüger",
    "Hartmann", "Lange", "Werner", "Krause", "Lehmann", "Köhler", "Maier", "Herrmann", "König", "Walter",
    "Huber", "Kaiser", "Fuchs", "Peters", "Scholz", "Möller", "Weiß", "Jung", "Hahn", "Vogel",
    "Keller", "Günther", "Berger", "Winkler", "Roth", "Beck", "Lorenz", "Baumann", "Franke", "Albrecht",
    "Ludwig", "Böhm", "Winter", "Kraus", "Schumacher", "Krämer", "Vogt", "Stein", "Jäger", "Sommer",
    "Seidel", "Brandt", "Haas", "Graf", "Dietrich", "Ziegler", "Kühn", "Pohl", "Engel", "Bergmann"};
const QStringList kEnVornamenW = {"Sarah", "Emily", "Jennifer", "Jessica", "Laura", "Rachel", "Susan", "Kate",
                                  "Linda", "Grace", "Olivia", "Megan"};
const QStringList kEnVornamenM = {"John", "Michael", "David", "Robert", "James", "Kevin", "Mark", "Daniel",
                                  "Tom", "Steve", "Peter", "Henry", "Nathan"};
const QStringList kEnNachnamen = {"Miller", "Johnson", "Carter", "Walker", "Harris", "Cooper", "Bennett",
                                  "Hayes", "Brooks", "Foster", "Morgan", "Reed", "Turner", "Parker",
                                  "Collins", "Stewart", "Murphy", "Price", "Ward", "Barnes", "Porter", "Quinn"};
const QStringList kSeen = {"Bodensee", "Chiemsee", "Tegernsee", "Ammersee", "Starnberger See", "Königssee",
                           "Titisee", "Schluchsee", "Steinhuder Meer", "Wannsee"};
const QStringList kOrte = {
    "Hamburg", "Kiel", "Lübeck", "Münster", "Görlitz", "Dresden", "Leipzig",
    "Freiburg", "Konstanz", "Passau", "Regensburg", "Bamberg", "Trier", "Koblenz", "Rostock", "Stralsund",
    "Heidelberg", "Tübingen", "Garmisch", "Berchtesgaden", "Husum", "Flensburg", "Cuxhaven", "Weimar",
    "Erfurt", "Quedlinburg", "Würzburg", "Nürnberg", "Augsburg", "Ulm", "Aachen", "Kassel", "Göttingen"};
const QStringList kInseln = {"Rügen", "Sylt", "Usedom", "Föhr", "Amrum", "Norderney", "Juist", "Borkum",
                             "Fehmarn", "Hiddensee", "Mallorca", "Kreta"};
const QStringList kStaedte = {"Berlin", "Hamburg", "München", "Köln", "Frankfurt", "Stuttgart", "Düsseldorf",
                              "Leipzig", "Dresden", "Hannover", "Bremen", "Nürnberg", "Wien", "Zürich"};
const QStringList kLandschaften = {"Alpen", "Nordsee", "Ostsee", "Schwarzwald", "Eifel", "Harz", "Spreewald",
                                   "Allgäu", "Erzgebirge", "Rhön", "Mecklenburgische Seenplatte",
                                   "Sächsische Schweiz", "Mosel", "Elbe", "Lüneburger Heide", "Oberpfalz"};
const QStringList kLaender = {"Island", "Norwegen", "Kanada", "Alaska", "Patagonien", "Namibia", "Madagaskar",
                              "Borneo", "Neuseeland", "Sibirien", "Marokko", "Peru", "Vietnam", "Schottland",
                              "Lappland", "Costa Rica", "Tansania", "Japan", "Australien", "Grönland"};
const QStringList kTiere = {"Wölfe", "Luchse", "Biber", "Seeadler", "Elche", "Eisbären", "Orcas", "Gorillas",
                            "Elefanten", "Pinguine", "Schneeleoparden", "Wildpferde", "Kraniche", "Fischotter",
                            "Braunbären", "Delfine", "Wale", "Füchse", "Uhus", "Wildkatzen"};
const QStringList kVereine = {"FC Hafenstadt", "SV Bergheim 04", "Borussia Talbach", "TSV Eichenau",
                              "Eintracht Lindental", "Union Seefeld", "Fortuna Mühlbach", "SC Nordhafen",
                              "VfB Wiesengrund", "Rot-Weiß Altstadt", "SpVgg Kronach-Au", "Alemannia Steinfurt"};
const QStringList kThemen = {
    "Sparen beim Heizen", "Neue Regeln für Mieter", "Gesunde Ernährung im Winter", "Streit am Gartenzaun",
    "Elektroautos im Alltagstest", "Urlaub an der Ostsee", "Rückenschmerzen – was wirklich hilft",
    "Betrug am Telefon", "Regionale Küche", "Ehrenamt im Dorf", "Pflege zu Hause", "Der Wolf ist zurück",
    "Teure Handyverträge", "Schimmel in der Wohnung", "Wandern im Herbst", "Bahnfahren mit Kindern",
    "Die Rente mit 70?", "Bienen in der Stadt", "Sicher im Netz", "Schnäppchen oder Falle?"};
const QStringList kBerufe = {"Schauspielerin", "Bergführer", "Köchin", "Bürgermeister", "Ärztin", "Musiker",
                             "Autorin", "Landwirt", "Pilotin", "Handwerksmeister", "Kabarettist", "Hebamme"};
const QStringList kKomponisten = {"Beethoven", "Mozart", "Brahms", "Schubert", "Bach", "Haydn", "Dvořák",
                                  "Tschaikowsky", "Mendelssohn Bartholdy", "Schumann", "Bruckner", "Vivaldi"};

const QString& Pool(const QString& name, Zufall& z)
{
    static const QString leer;
    if (name == u"Ort") return z.Wahl(kOrte);
    if (name == u"Insel") return z.Wahl(kInseln);
    if (name == u"See") return z.Wahl(kSeen);
    if (name == u"Stadt") return z.Wahl(kStaedte);
    if (name == u"Landschaft") return z.Wahl(kLandschaften);
    if (name == u"Land") return z.Wahl(kLaender);
    if (name == u"Tiere") return z.Wahl(kTiere);
    if (name == u"VornameW") return z.Wahl(kVornamenW);
    if (name == u"VornameM") return z.Wahl(kVornamenM);
    if (name == u"Vorname") return z.Chance(50) ? z.Wahl(kVornamenW) : z.Wahl(kVornamenM);
    if (name == u"Nachname") return z.Wahl(kNachnamen);
    if (name == u"EnName") return z.Wahl(kEnNachnamen);
    if (name == u"Verein") return z.Wahl(kVereine);
    if (name == u"Thema") return z.Wahl(kThemen);
    if (name == u"Beruf") return z.Wahl(kBerufe);
    if (name == u"Komponist") return z.Wahl(kKomponisten);
    return leer;
}

}

QString Fuellen(const QString& vorlage, Zufall& z)
{
    static const QRegularExpression platzhalter(QStringLiteral(R"(\{(\w+)\})"));
    QString ergebnis;
    qsizetype pos = 0;
    auto it = platzhalter.globalMatch(vorlage);
    while (it.hasNext()) {
        const auto m = it.next();
        ergebnis += vorlage.mid(pos, m.capturedStart() - pos);
        const QString name = m.captured(1);
        const QString& wort = Pool(name, z);
        ergebnis += name == u"Zahl" ? QString::number(z.Zwischen(2, 48)) : wort.isEmpty() ? m.captured(0) : wort;
        pos = m.capturedEnd();
    }
    return ergebnis + vorlage.mid(pos);
}

QString Person(Zufall& z, bool englisch) { return Person(z, englisch, z.Chance(50)); }

QString Person(Zufall& z, bool englisch, bool weiblich)
{
    if (englisch)
        return z.Wahl(weiblich ? kEnVornamenW : kEnVornamenM) + u' ' + z.Wahl(kEnNachnamen);
    return z.Wahl(weiblich ? kVornamenW : kVornamenM) + u' ' + z.Wahl(kNachnamen);
}

QString Geschlecht(QString text, bool weiblich)
{
    static const std::pair<const char*, const char*> woerter[] = {
        {"{seines}", "ihres"}, {"{seiner}", "ihrer"}, {"{seine}", "ihre"}, {"{sein}", "ihr"}, {"{er}", "sie"}};
    for (const auto& [token, frau] : woerter) {
        QString mann = QString::fromLatin1(token).mid(1);
        mann.chop(1);
        text.replace(QString::fromLatin1(token), weiblich ? QString::fromLatin1(frau) : mann);
    }
    return text;
}

QString Besetzung(Zufall& z, int n, bool englisch)
{
    QStringList leute;
    for (int i = 0; i < n; ++i) {
        const bool frau = z.Chance(50);
        const QString rolle = (frau ? z.Wahl(kVornamenW) : z.Wahl(kVornamenM)) +
                              (z.Chance(60) ? u' ' + z.Wahl(kNachnamen) : QString());
        const QString name = Person(z, englisch, frau);
        leute << QStringLiteral("%1 (%2)").arg(name, rolle);
    }
    return leute.join(QStringLiteral(", "));
}

const std::vector<Filmgenre>& Filmgenres()
{
    static const std::vector<Filmgenre> genres = {
        {"Krimi", {"Krimi", "Spannung"},
         {"Tod am {See}", "Mord in {Ort}", "Die Tote von {Ort}", "Schatten über {Ort}", "Der Fall {Nachname}",
          "Tödliche Stille", "Das Schweigen der Zeugen", "Ein Mord zu viel", "Spurlos in {Ort}",
          "Kommissar {Nachname} und das falsche Alibi", "Die Spur führt nach {Ort}"},
         {"Silent Witness", "Deadly Secrets", "Hidden Motive", "Cold Trail", "The Quiet Town", "Dead Reckoning"},
         {"Kommissarin", "Kommissar", "Hauptkommissar", "Ermittlerin", "Privatdetektiv"},
         {"ermittelt im Mord an einem angesehenen Apotheker aus {Ort}.",
          "stößt bei einem Routinefall auf ein lange gehütetes Familiengeheimnis.",
          "muss den Tod einer jungen Lehrerin aufklären, die am Ufer gefunden wurde.",
          "sucht einen verschwundenen Bankangestellten und gerät selbst in Gefahr.",
          "bekommt es mit einer Serie von Einbrüchen zu tun, die bald tödlich endet."},
         {"Die Spur führt zu einem alten Bauernhof am Stadtrand.", "Doch alle Verdächtigen haben ein Alibi.",
          "Erst ein anonymer Hinweis bringt die Ermittlungen wieder in Gang.",
          "Dabei kommt ein alter Bekannter aus {Ort} ins Spiel.", "Als ein zweites Opfer gefunden wird, drängt die Zeit.",
          "Die Kollegen von der Spurensicherung finden einen entscheidenden Hinweis."},
         {"Spannender Krimi mit Lokalkolorit.", "Solide Ermittlerkost.", "Düster, dicht und gut gespielt."},
         22, 12, 16, 85, 100, 1975, 2025},
        {"Thriller", {"Thriller", "Spannung"},
         {"Im Netz der Lügen", "Die letzte Nacht", "Gefährliche Nähe", "{Zahl} Stunden Angst", "Der Verrat",
          "Blinde Wut", "Flucht durch die Nacht", "Das Komplott", "Im Visier", "Der Fremde im Haus"},
         {"The Last Night", "Deadly Secrets", "Blind Rage", "The Betrayal", "Night Run", "Close Danger"},
         {"Journalistin", "Anwalt", "Ex-Polizist", "Ärztin", "Geschäftsmann"},
         {"gerät in ein Netz aus Lügen und Erpressung.", "wird Zeuge eines Mordes und muss untertauchen.",
          "erhält mysteriöse Drohbriefe und traut bald niemandem mehr.",
          "deckt eine Verschwörung in höchsten Kreisen auf."},
         {"Ein Wettlauf gegen die Zeit beginnt.", "Nichts ist, wie es scheint.",
          "Bald wird klar, dass der Täter aus dem engsten Umfeld stammt.", "Die Polizei glaubt kein Wort."},
         {"Nervenkitzel bis zur letzten Minute.", "Packend inszeniert.", "Routinierter Thriller."},
         14, 12, 18, 90, 120, 1985, 2025},
        {"Komödie", {"Komödie", "Humor"},
         {"Ein Schwiegersohn zum Verlieben", "Hilfe, die Familie kommt!", "Urlaub mit Hindernissen",
          "Zwei Herzen und ein Hund", "Alles auf Anfang", "Das Chaos-Wochenende", "Ein Pferd für {VornameW}",
          "Opa ist der Beste", "Küss mich, Chef!", "Die Hochzeitscrasher von {Ort}"},
         {"Meet the Family", "Holiday Madness", "Crazy Weekend", "The Wedding Plan", "Two Hearts and a Dog"},
         {"Lehrerin", "Werbetexter", "Hotelbesitzerin", "Familienvater", "Friseurin"},
         {"will nur ein ruhiges Wochenende – doch dann steht die ganze Verwandtschaft vor der Tür.",
          "erbt überraschend ein heruntergekommenes Hotel in {Ort}.",
          "verwechselt auf einer Hochzeit die Braut mit der Trauzeugin.",
          "muss für einen Monat mit dem verhassten Nachbarn zusammenwohnen."},
         {"Das Chaos nimmt seinen Lauf.", "Bald weiß keiner mehr, wer hier wen belügt.",
          "Zum Glück hat Oma einen Plan.", "Am Ende kommt alles ganz anders."},
         {"Leichte Unterhaltung mit Herz.", "Charmant, aber vorhersehbar.", "Turbulenter Spaß für die Familie."},
         18, 0, 12, 85, 105, 1960, 2025},
        {"Drama", {"Drama"},
         {"Der lange Weg nach {Ort}", "Jahre der Hoffnung", "Das Erbe der {Nachname}s", "Zeit der Entscheidung",
          "Gegen den Strom", "Nur ein Sommer", "Das Versprechen", "Wege des Herzens"},
         {"The Long Way Home", "Years of Hope", "Crossroads", "The Promise", "Against the Current"},
         {"Bäuerin", "Musiker", "Witwe", "junger Arzt", "Fabrikantin"},
         {"kämpft nach einem Schicksalsschlag um {seine} Existenz.", "kehrt nach Jahren in {sein} Heimatdorf zurück.",
          "muss sich zwischen Familie und Karriere entscheiden.", "stellt sich den Schatten der Vergangenheit."},
         {"Alte Wunden brechen auf.", "Ein Brief aus {Ort} verändert alles.",
          "Nur die Tochter hält noch zu ihr.", "Die Dorfgemeinschaft ist gespalten."},
         {"Bewegendes Drama mit großartigen Darstellern.", "Leise und eindringlich.", "Ein Film, der lange nachwirkt."},
         14, 6, 12, 90, 125, 1955, 2025},
        {"Liebesfilm", {"Liebe", "Romantik"},
         {"Ein Sommer auf {Insel}", "Liebe findet ihren Weg", "Herzklopfen in {Ort}", "Rosen für {VornameW}",
          "Wiedersehen in {Ort}", "Verliebt in {Land}"},
         {"Summer Love", "Falling for You", "Second Chance", "Roses for Anna"},
         {"Tierärztin", "Architektin", "Buchhändlerin", "Segellehrerin"},
         {"verliebt sich ausgerechnet in den Mann, der ihren Hof kaufen will.",
          "trifft in {Ort} ihre Jugendliebe wieder.", "findet auf einer Reise nach {Land} das große Glück."},
         {"Doch die Familie ist dagegen.", "Ein Missverständnis droht alles zu zerstören.",
          "Der Sommer scheint endlos."},
         {"Romantisch und landschaftlich schön.", "Herzschmerz mit Postkartenbildern."},
         10, 0, 6, 85, 95, 1960, 2025},
        {"Western", {"Western", "Abenteuer"},
         {"Der Sheriff von Silver Creek", "Rache am Red River", "Das Gold der Prärie", "Der letzte Ritt",
          "Zwölf Uhr in Dry Gulch", "Die Ballade von Jack {EnName}"},
         {"Sheriff of Silver Creek", "Red River Revenge", "Prairie Gold", "The Last Ride", "Noon at Dry Gulch"},
         {"Revolverheld", "Sheriff", "Farmerin", "Kopfgeldjäger"},
         {"will den Tod {seines} Bruders rächen.", "verteidigt eine kleine Stadt gegen eine Bande von Viehdieben.",
          "führt einen Siedlertreck durch feindliches Gebiet."},
         {"Am Ende kommt es zum Duell.", "Die Bürger der Stadt lassen ihn im Stich."},
         {"Klassischer Western mit Staub und Schweiß.", "Schnörkellos und spannend."},
         6, 12, 16, 85, 110, 1950, 1995},
        {"Science-Fiction", {"Science-Fiction", "Zukunft"},
         {"Planet der Stürme", "Signal aus dem All", "Die fünfte Dimension", "Station Omega",
          "Jenseits der Sterne", "Das Orion-Projekt"},
         {"Storm Planet", "Signal", "Station Omega", "Beyond the Stars", "The Orion Project"},
         {"Astronautin", "Wissenschaftler", "Pilot", "Ingenieurin"},
         {"empfängt ein rätselhaftes Signal aus den Tiefen des Alls.",
          "strandet mit {seiner} Crew auf einem unbekannten Planeten.", "entdeckt, dass die Zeit rückwärts läuft."},
         {"Die Vorräte werden knapp.", "An Bord ist nicht jeder, der er zu sein scheint."},
         {"Effektvolles Weltraumabenteuer.", "Klug erdachte Science-Fiction."},
         7, 12, 16, 95, 130, 1970, 2025},
        {"Abenteuer", {"Abenteuer"},
         {"Das Gold von {Land}", "Die Schatzinsel der Piraten", "Expedition ins Ungewisse", "Im Tal der Könige",
          "Der Schatz im Bergsee"},
         {"Pirate Island", "Into the Unknown", "Valley of Kings", "The Lake Treasure"},
         {"Archäologin", "Abenteurer", "Kapitän", "Forscher"},
         {"macht sich auf die Suche nach einem legendären Schatz.", "wagt eine Expedition nach {Land}."},
         {"Unterwegs lauern Gefahren an jeder Ecke.", "Ein Rivale ist ihnen dicht auf den Fersen."},
         {"Abenteuer für die ganze Familie.", "Spannend und humorvoll."},
         7, 6, 12, 90, 120, 1955, 2025},
        {"Horror", {"Horror", "Grusel"},
         {"Das Haus am {See}", "Die Nacht der Krähen", "Der Fluch von Schloss {Nachname}stein", "Dunkle Wasser"},
         {"House on the Moor", "Night of the Crows", "Dark Waters"},
         {"Studentin", "Schriftsteller", "junge Mutter"},
         {"zieht in ein altes Haus, in dem seltsame Dinge geschehen.", "verbringt eine Nacht in einem verlassenen Schloss."},
         {"Nachts hört {er} Schritte auf dem Dachboden.", "Die Dorfbewohner schweigen."},
         {"Gruselig, aber nicht für schwache Nerven.", "Atmosphärischer Schocker."},
         4, 16, 18, 85, 100, 1970, 2025},
        {"Actionfilm", {"Action", "Spannung"},
         {"Operation Nachtfalke", "Der letzte Auftrag", "Tödliches Spiel", "Codename Falke", "Einsatz in {Land}",
          "Showdown in Chicago"},
         {"Operation Nighthawk", "The Last Mission", "Deadly Game", "Codename Falcon", "Showdown in Chicago"},
         {"Elitepolizist", "Agentin", "Ex-Soldat", "Personenschützer"},
         {"soll einen Kronzeugen sicher durch die Stadt bringen.", "jagt ein internationales Verbrechersyndikat.",
          "wird in eine tödliche Falle gelockt."},
         {"Explosionen, Verfolgungsjagden und ein großes Finale.", "Die Zeit läuft ab."},
         {"Rasante Action ohne Atempause.", "Viel Krawall, wenig Tiefgang."},
         10, 16, 18, 90, 115, 1985, 2025},
        {"Heimatfilm", {"Heimat", "Liebe"},
         {"Die Försterliesl vom Alpsee", "Sommer im Zillertal", "Das Mädchen vom Bergbauernhof",
          "Glocken der Heimat", "Der Wildschütz vom Wendelstein"},
         {},
         {"Försterin", "Sennerin", "Jungbäuerin", "Lehrerin"},
         {"verliebt sich in den Sohn des reichen Nachbarn.", "soll den Hof der Familie verkaufen."},
         {"Beim Almfest kommt es zum Streit.", "Doch der Wilderer treibt weiter sein Unwesen."},
         {"Heile Welt vor Bergkulisse.", "Nostalgischer Heimatfilm."},
         5, 0, 6, 85, 95, 1950, 1968},
        {"Familienfilm", {"Familie", "Kinder"},
         {"Ferien auf dem Ponyhof", "Die Abenteuer von {VornameW} und {VornameM}", "Ein Weihnachtswunder",
          "Der verzauberte Wald"},
         {"Pony Farm Holidays", "A Christmas Miracle", "The Enchanted Forest"},
         {"zehnjährige", "kleine", "mutige"},
         {"Lena erlebt in den Ferien das Abenteuer ihres Lebens.", "Max rettet mit seinen Freunden den Zoo."},
         {"Dabei hilft ihnen ein sprechender Rabe.", "Die Erwachsenen merken zum Glück nichts."},
         {"Warmherziger Spaß für Kinder.", "Ideal für den Familiennachmittag."},
         6, 0, 6, 80, 95, 1980, 2025},
    };
    return genres;
}

const std::vector<Seriengenre>& Seriengenres()
{
    static const std::vector<Seriengenre> genres = {
        {"Krimiserie", {"Krimi", "Serie"},
         {"Hafenwache Kiel", "Die Spurensucher", "Revier Südstadt", "Kommissarin {Nachname}", "Ermittler am Rhein",
          "Die Inselkommissarin", "Mordkommission Elbe", "Streife Nord"},
         false, 45,
         {"Ein Toter im Hafenbecken gibt dem Team Rätsel auf.", "Eine Juwelierin wird in ihrem Laden überfallen.",
          "Ein Unfall entpuppt sich als geplanter Mord.", "Die Ermittler stoßen auf einen alten Fall."}},
        {"Arztserie", {"Arzt", "Serie"},
         {"Praxis Dr. {Nachname}", "Klinik am Seeufer", "Landarzt in {Ort}", "Notaufnahme West"},
         false, 45,
         {"Eine Patientin verschweigt ihre wahren Beschwerden.", "Ein Notfall stellt das Team vor eine schwere Entscheidung.",
          "Der Chefarzt gerät unter Druck."}},
        {"Familienserie", {"Familie", "Serie"},
         {"Die {Nachname}s", "Hotel Bergblick", "Das Haus am Deich", "Forsthaus Lindenhof"},
         false, 50,
         {"Zum Geburtstag der Großmutter reist die ganze Familie an.", "Das Hotel steht vor der Pleite.",
          "Ein Fremder bringt das Leben im Dorf durcheinander."}},
        {"Sitcom", {"Comedy", "Serie"},
         {"Drei unter einem Dach", "Nachbarn wie wir", "Das Büro von nebenan", "Verrückt nach Mom", "Alle lieben Larry"},
         true, 25,
         {"Larry will seiner Frau zum Hochzeitstag eine Überraschung bereiten.", "Die WG streitet um den Abwasch.",
          "Im Büro wird eine neue Chefin erwartet."}},
        {"Anwaltsserie", {"Justiz", "Serie"},
         {"Kanzlei {Nachname} & Partner", "Im Zweifel für den Angeklagten", "Die Verteidigerin"},
         false, 45,
         {"Ein Mandant behauptet, unschuldig zu sein.", "Ein Erbstreit eskaliert vor Gericht."}},
        {"Actionserie", {"Action", "Serie"},
         {"Einsatzkommando Pacific", "Highway Patrol 7", "Die Autobahnstreife", "Strike Unit"},
         true, 45,
         {"Eine Geiselnahme hält die Stadt in Atem.", "Ein Schmugglerring nutzt den Highway."}},
        {"Mysteryserie", {"Mystery", "Serie"},
         {"Akte Nebel", "Die Grenzgänger", "Stadt der Schatten"},
         true, 45,
         {"In einer Kleinstadt verschwinden nachts die Lichter.", "Ein Zeuge erinnert sich an Dinge, die nie geschahen."}},
        {"Soap", {"Soap", "Serie"},
         {"Rosenhof-Allee", "Herzschlag Berlin", "Sturm über dem Gut", "Lindenweg 12"},
         false, 25,
         {"Sabine erfährt von Thomas' Geheimnis.", "Im Café kommt es zum Eklat.", "Eine Hochzeit wird geplant."}},
        {"Zeichentrickserie", {"Zeichentrick", "Kinder"},
         {"Kapitän Knut", "Die Waldwichtel", "Robo-Rudi"}, true, 25,
         {"Die Freunde retten ein Vogelnest."}},
    };
    return genres;
}

const QStringList& Folgentitel()
{
    static const QStringList titel = {
        "Die falsche Spur", "Alte Freunde", "Der letzte Zeuge", "Abschied", "Neue Wege", "Ein Tag wie jeder andere",
        "Unter Druck", "Das Geständnis", "Zweite Chance", "Gefährliche Liebschaft", "Die Erbschaft",
        "Überraschungsgast", "Schicksalsschlag", "Verloren", "Tag der Wahrheit", "Auf Messers Schneide",
        "Der Neue", "Familienbande", "Nachtschicht", "Sturmwarnung", "Heimkehr", "Späte Rache", "Vertrauen"};
    return titel;
}

const QStringList& Zeichentrick()
{
    static const QStringList titel = {
        "Die kleine Raupe Lotte", "Kapitän Knut und die Piraten", "Die Waldwichtel", "Robo-Rudi",
        "Bärenstarke Freunde", "Die Sternenfee", "Ritter Rost und Drache Dax", "Lilli Löwenzahn",
        "Die Mäuse vom Bauernhof", "Ozean-Abenteuer", "Tim und der Zauberstift", "Die Hühnerbande"};
    return titel;
}

const QStringList& Kinderhandlung()
{
    static const QStringList saetze = {
        "Heute wollen die Freunde ein Baumhaus bauen.", "Ein Sturm zieht auf, und alle müssen zusammenhalten.",
        "Auf dem Jahrmarkt geht etwas verloren.", "Ein neues Kind kommt in die Klasse.",
        "Die Schatzkarte führt an einen geheimnisvollen Ort.", "Im Wald ist ein kleiner Igel verschwunden."};
    return saetze;
}

const QStringList& Dokutitel()
{
    // "Genre|Titel"
    static const QStringList titel = {
        "Natur|Wildes {Land}", "Natur|Das Leben der {Tiere}", "Natur|Die {Landschaft} – Natur pur",
        "Reise|Expedition {Land}", "Natur|Geheimnisvolle {Landschaft}", "Geschichte|Mythos Atlantis",
        "Geschichte|Die großen Bauwerke der Antike", "Reise|Unterwegs in {Land}", "Reise|Abenteuer {Landschaft}",
        "Technik|Die Geschichte der Eisenbahn", "Wissenschaft|Wunder des Weltalls", "Geschichte|Die Römer am Rhein",
        "Natur|Im Reich der {Tiere}", "Reise|Städte am Fluss: {Ort}", "Geschichte|Die Kelten",
        "Wissenschaft|Gletscher in Gefahr", "Technik|Megastädte: {Stadt}", "Technik|Handwerk mit Tradition",
        "Geschichte|Die Hanse", "Reise|Leben am Limit: {Land}"};
    return titel;
}

const QStringList& Dokusaetze()
{
    static const QStringList saetze = {
        "Der Film begleitet Forscher bei ihrer Arbeit unter extremen Bedingungen.",
        "Spektakuläre Aufnahmen zeigen eine Welt, die nur wenige Menschen je gesehen haben.",
        "Historiker erklären, wie die Menschen damals lebten.",
        "Experten erklären die Zusammenhänge mit aufwendigen Computeranimationen.",
        "Ein Jahr lang war das Kamerateam unterwegs.", "Die Dokumentation zeigt, wie sich die Region verändert.",
        "Zeitzeugen erinnern sich.", "Dabei kommen erstaunliche Erkenntnisse ans Licht."};
    return saetze;
}

const QStringList& Sportarten()
{
    static const QStringList arten = {"Fußball", "Handball", "Eishockey", "Basketball", "Tennis", "Biathlon",
                                      "Skispringen", "Radsport", "Leichtathletik", "Motorsport", "Boxen",
                                      "Golf", "Snooker", "Darts", "Volleyball", "Reiten"};
    return arten;
}

const QStringList& Kurzkritiken()
{
    static const QStringList k = {"Sehenswert.", "Unterhaltsam.", "Gut gemacht.", "Für Fans.", "Ein Klassiker."};
    return k;
}

const QStringList& Laender()
{
    static const QStringList l = {"D", "D", "D", "USA", "USA", "USA", "GB", "F", "I", "A", "CH", "DK", "S",
                                  "USA/D", "F/D", "E", "CDN", "AUS"};
    return l;
}

const QStringList& Tipps()
{
    static const QStringList t = {
        "Mit einem Klick auf eine Sendung sehen Sie alle Einzelheiten.",
        "Markieren Sie Ihre Lieblingssendungen, und Sie werden rechtzeitig erinnert.",
        "Die Tagestipps zeigen die Höhepunkte des Tages.",
        "Über die Suche finden Sie Sendungen nach Titel, Darstellern oder Stichworten.",
        "Die Senderauswahl legt fest, welche Sender in der Übersicht erscheinen.#Sie finden sie in den Einstellungen."};
    return t;
}

}
