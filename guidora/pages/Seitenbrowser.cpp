#include "guidora/pages/Seitenbrowser.h"
#include "guidora/pages/FormNeuesFenster.h"
#include "guidora/pages/ModulBrowserSteuerzentrale.h"
#include "guidora/pages/Suchleiste.h"
#include "platform/core/Schriften.h"
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QWebEngineHistory>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

namespace {
const QString StatusMarke = QStringLiteral("\u0001quintaro-status:");

// The pages' scripts were written for a browser with a writable status line and a
// selection object on the document; both are supplied here.
QString Anpassungsskript()
{
    return QStringLiteral(
        "(function(){var m='\\u0001quintaro-status:',w='';"
        "try{Object.defineProperty(window,'status',{configurable:true,get:function(){return w;},"
        "set:function(v){w=String(v);console.info(m+w);}});}catch(e){}"
        "try{if(!document.selection){document.selection={createRange:function(){"
        "return {text:String(window.getSelection())};}};}}catch(e){}})();");
}

bool IstBefehlsziel(const QUrl& ziel)
{
    const QString text = Seitenbrowser::Klartext(ziel);
    return QFileInfo(ziel.path()).fileName().compare(QLatin1String("sendung.html"), Qt::CaseInsensitive) == 0
        || text.contains(QLatin1Char('[')) || text.contains(QLatin1String("Sendungsoptionen:"), Qt::CaseInsensitive)
        || text.contains(QLatin1String("Sendungsvorschau:"), Qt::CaseInsensitive);
}
}

Browserseite::Browserseite(Seitenbrowser* browser) : QWebEnginePage(browser), m_browser(browser)
{
    QWebEngineScript skript;
    skript.setName(QStringLiteral("quintaro-anpassung"));
    skript.setInjectionPoint(QWebEngineScript::DocumentCreation);
    skript.setWorldId(QWebEngineScript::MainWorld);
    skript.setRunsOnSubFrames(true);
    skript.setSourceCode(Anpassungsskript());
    scripts().insert(skript);
    // Text the pages set in no font, or in a generic sans-serif, matches the family their
    // Verdana is drawn in.
    settings()->setFontFamily(QWebEngineSettings::StandardFont, Plattform::Seitenschrift());
    settings()->setFontFamily(QWebEngineSettings::SansSerifFont, Plattform::Seitenschrift());
    connect(this, &QWebEnginePage::linkHovered, this, [this](const QString& link) {
        if (m_browser->StatusTextChange && Seitenbrowser::IstEigeneSeite(url(), m_browser->m_ordner))
            m_browser->StatusTextChange(link.isEmpty() ? QString() : Seitenbrowser::Linktext(QUrl(link)));
    });
}

bool Browserseite::acceptNavigationRequest(const QUrl& ziel, NavigationType typ, bool)
{
    return m_browser->NavigationAnfragen(ziel, typ);
}

void Browserseite::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& meldung, int, const QString&)
{
    if (!meldung.startsWith(StatusMarke) || !Seitenbrowser::IstEigeneSeite(url(), m_browser->m_ordner))
        return;
    if (m_browser->StatusTextChange)
        m_browser->StatusTextChange(meldung.mid(StatusMarke.size()));
}

QWebEnginePage* Browserseite::createWindow(WebWindowType)
{
    // A page never opens windows of its own; the program shows broadcasts itself.
    if (m_browser->NeuesFenster)
        m_browser->NeuesFenster();
    return nullptr;
}

Seitenbrowser::Seitenbrowser(QWidget* eltern, const QString& name, const QString& programmordner)
    : QWebEngineView(eltern), m_ordner(QDir::cleanPath(programmordner))
{
    setObjectName(name);
    setPage(new Browserseite(this));
    Suchleiste::Von(this);
    connect(this, &QWebEngineView::loadStarted, this, [this] { m_bereit = 1; });
    connect(this, &QWebEngineView::loadFinished, this, [this](bool ok) {
        m_bereit = 4;
        if (ok)
            emit NavigateComplete(LocationURL());
        emit DownloadComplete();
    });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* jetzt) {
        if (jetzt && (jetzt == this || isAncestorOf(jetzt) || jetzt == focusProxy()) && FokusErhalten)
            FokusErhalten();
    });
}

Seitenbrowser* Seitenbrowser::FuerNeuesFenster(QWidget* eltern, FormNeuesFenster* fenster, const QString& programmordner)
{
    auto* b = new Seitenbrowser(eltern, QStringLiteral("WebBrowserNeuesFenster"), programmordner);
    b->VorNavigation = [fenster](const QString& befehl) { return fenster->BrowserVorNavigation(befehl); };
    b->StatusTextChange = [fenster](const QString& text) { fenster->BrowserStatusText(text); };
    b->NeuesFenster = [fenster] { return fenster->BrowserNeuesFenster(); };
    b->FokusErhalten = [fenster] { fenster->BrowserFokus(); };
    QObject::connect(b, &Seitenbrowser::NavigateComplete, fenster, [fenster, b](const QString& url) {
        fenster->BrowserZurueckMoeglich(b->history()->canGoBack());
        fenster->BrowserNavigationFertig(url);
    });
    return b;
}

bool Seitenbrowser::IstEigeneSeite(const QUrl& url, const QString& programmordner)
{
    if (url.isEmpty() || url.toString() == QLatin1String("about:blank"))
        return true;  // nothing shown yet: the program's own first navigation
    if (!url.isLocalFile() || programmordner.isEmpty())
        return false;
    const QString pfad = QDir::cleanPath(url.toLocalFile());
    const QString ordner = QDir::cleanPath(programmordner);
    return pfad.startsWith(ordner + QLatin1Char('/'));
}

Seitenbrowser::Entscheid Seitenbrowser::NavigationPruefen(const QUrl& quelle, const QUrl& ziel,
                                                          QWebEnginePage::NavigationType typ, const QString& programmordner)
{
    if (!IstEigeneSeite(quelle, programmordner)) {
        // A page from elsewhere may follow plain web links, nothing more.
        const QString schema = ziel.scheme().toLower();
        return schema == QLatin1String("http") || schema == QLatin1String("https") ? Entscheid::Laden : Entscheid::Abgelehnt;
    }
    if (typ == QWebEnginePage::NavigationTypeLinkClicked || typ == QWebEnginePage::NavigationTypeTyped)
        return Entscheid::Befehl;
    // Scripted, redirected or reloaded navigations never run commands.
    return IstBefehlsziel(ziel) ? Entscheid::Abgelehnt : Entscheid::Laden;
}

namespace {
// The address up to its query; then the query and the fragment, each in its form.
QString Adresstext(const QUrl& url, const QString& abfrage, QUrl::ComponentFormattingOptions form)
{
    if (url.isEmpty())
        return {};
    QString text = url.scheme() + QLatin1Char(':');
    if (!url.authority().isEmpty() || url.isLocalFile())
        text += QStringLiteral("//") + url.authority(QUrl::PrettyDecoded);
    text += url.path(QUrl::FullyDecoded);
    if (url.hasQuery())
        text += QLatin1Char('?') + abfrage;
    if (url.hasFragment())
        text += QLatin1Char('#') + url.fragment(form);
    return text;
}
}  // namespace

QString Seitenbrowser::Klartext(const QUrl& url)
{
    return Adresstext(url, url.query(QUrl::FullyDecoded), QUrl::FullyDecoded);
}

QString Seitenbrowser::Linktext(const QUrl& url)
{
    return Adresstext(url, ModulBrowserSteuerzentrale::Befehlsabfrage(url), QUrl::FullyEncoded);
}

QString Seitenbrowser::Befehlstext(const QUrl& url)
{
    if (!url.isLocalFile())
        return Klartext(url);
    QString text = url.toLocalFile();
    if (url.hasQuery())
        text += QLatin1Char('?') + ModulBrowserSteuerzentrale::Befehlsabfrage(url);
    if (url.hasFragment())
        text += QLatin1Char('#') + url.fragment(QUrl::FullyEncoded);
    return text;
}

bool Seitenbrowser::NavigationAnfragen(const QUrl& ziel, QWebEnginePage::NavigationType typ)
{
    switch (NavigationPruefen(url(), ziel, typ, m_ordner)) {
    case Entscheid::Abgelehnt: return false;
    case Entscheid::Laden: return true;
    case Entscheid::Befehl: break;
    }
    return !(VorNavigation && VorNavigation(Befehlstext(ziel)));
}

QString Seitenbrowser::LocationURL() const
{
    return Klartext(url());
}

void Seitenbrowser::Navigate(const QString& ziel)
{
    QUrl u;
    if (ziel.contains(QLatin1String("://")) || ziel.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive)) {
        u = QUrl(ziel);
    } else {
        // A file path, perhaps with a query ("sendung.html?[…]").
        const int frage = ziel.indexOf(QLatin1Char('?'));
        QString pfad = frage < 0 ? ziel : ziel.left(frage);
        if (QFileInfo(pfad).isRelative())
            pfad = m_ordner + QLatin1Char('/') + pfad;
        u = QUrl::fromLocalFile(pfad);
        if (frage >= 0)
            u.setQuery(ziel.mid(frage + 1), QUrl::DecodedMode);
    }
    // The page checks the navigation like any other (the program's own counts as typed).
    m_bereit = 1;
    page()->load(u);
}

int Seitenbrowser::HistoryLength() const
{
    return history()->count();
}

void Seitenbrowser::HistoryGo(int schritte)
{
    QWebEngineHistory* verlauf = history();
    const int ziel = verlauf->currentItemIndex() + schritte;
    if (ziel >= 0 && ziel < verlauf->count())
        verlauf->goToItem(verlauf->itemAt(ziel));
}

bool Seitenbrowser::BeiLadeende(QObject* kontext, std::function<void()> f)
{
    // Connected after the constructor's own handler, so the ready state is already 4.
    connect(this, &QWebEngineView::loadFinished, kontext, [f = std::move(f)](bool) { f(); });
    return true;
}

void Seitenbrowser::SkriptAusfuehren(const QString& skript, std::function<void()> f)
{
    page()->runJavaScript(skript, [f = std::move(f)](const QVariant&) { f(); });
}

#include "moc_Seitenbrowser.cpp"
