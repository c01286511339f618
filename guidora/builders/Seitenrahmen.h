#pragma once
// What the page builders of the modern look touch of their main window: the page and
// preview browsers, the title labels, the bars, the side panel's view list, the day bar
// and the few pieces of program state the pages read or set. The main window derives
// from this class and mirrors each change on its controls; the base keeps the values,
// so that what a builder reads back is what it set (and tests can run without a window).
#include <QString>
#include <cstdint>
#include <exception>
#include <vector>

class Laufzeitfehler;

// A stored search as the pages run it.
struct FinderDaten {
    QString Name;
    QString Beschreibung;
    QString SQLCode;
};

// A new-data search term.
struct SuchbegriffDaten {
    QString Suchtext;
    QString Suchfelder;
    bool Anzeigen = false;
    bool Favoritenliste = false;
    bool Erinnerung = false;
    bool Aufzeichnung = false;
};

// An add-on as the broadcast options box offers it.
struct AddOnDaten {
    bool SichtbarFuerSendungsoptionen = false;
    QString KurzBeschreibung;
};

class Seitenrahmen {
public:
    virtual ~Seitenrahmen();

    // Main browser `WebBrowser`.
    virtual void BrowserVerbergen();
    virtual void BrowserZeigen();
    bool BrowserSichtbar() const { return m_browserSichtbar; }
    // Width in pixels.
    virtual int BrowserBreite() const;
    // Navigates the main browser to the file and waits until it is ready.
    virtual void BrowserNavigieren(const QString& pfad);
    // SeiteAnzeigen without the bar reset: the main browser, or the secondary window
    // when neuesFenster is set.
    virtual void SeiteAnzeigen(const QString& pfad, const QString& titelNeuesFenster, bool neuesFenster);
    // The page refresh counter of the periodic refresh.
    virtual void SeiteRefreshZaehlerNull();

    // StandardFrameTiteltext1 (copied into StandardFrameTiteltext2).
    virtual void TiteltextSetzen(const QString& text);
    virtual QString Titeltext() const;
    // StandardFrameLeisteOben and StandardFrameLeisteRechts; red in the low byte.
    virtual void LeistenfarbeSetzen(int32_t farbe);
    virtual int32_t Leistenfarbe() const;
    // PanelStrip1.ClickOptionsItem("ansicht", index).
    virtual void AnsichtMarkieren(int16_t index);
    virtual void TagesLeisteAktualisieren(bool gewaehltenTagZeigen);
    // StandardFrameWebbrowserVorschau.
    virtual bool VorschauSichtbar() const;
    virtual void VorschauSichtbarSetzen(bool sichtbar);
    // Refresh of StandardFrame, then the window's resize handler.
    virtual void RahmenNeuOrdnen();
    // StandardFrame visible when hidden.
    virtual void StandardFrameZeigen();
    // Large-font mode of the window.
    virtual bool GrosseSchriftAktiv() const;
    // The window caption (the new-data search shows its progress there).
    virtual void FenstertitelSetzen(const QString& text);
    virtual QString Anwendungsname() const;
    // The term editor of the new-data search: loaded, and its caption.
    virtual bool DownloadSucheFormGeladen() const;
    virtual void DownloadSucheTitelSetzen(const QString& text);

    // Preview pane: the browser, the pane's Tag, the title bar's colour.
    virtual void VorschauNavigieren(const QString& pfad);
    virtual void VorschauTagSetzen(const QString& tag);
    virtual void VorschauTitelfarbeSetzen(int32_t farbe);

    // Weekday colours of a date (grey outside the stored listings).
    virtual int32_t GetRGBTagesfarbe(double datum) const;
    virtual QString GetHTMLTagesfarbe(double datum) const;

    // The error window with the message and the caught error.
    virtual void FehlerAnzeigen(const QString& text, const Laufzeitfehler& fehler);

    // Program state (by default the main program's own).
    virtual void LetzteAnsichtSetzen(int16_t ansicht);
    virtual double GewaehltesDatum() const;
    // Finders by name (trimmed, without regard to case); false when there is none.
    virtual bool FinderSuchen(const QString& name, FinderDaten& finder) const;
    // Adds a finder to the program's finder list.
    virtual void FinderHinzufuegen(const FinderDaten& finder);
    // The program's new-data search terms and add-ons, in their order.
    virtual std::vector<SuchbegriffDaten> Suchbegriffe() const;
    virtual std::vector<AddOnDaten> AddOns() const;

    // What the base keeps.
    QString Fenstertitel() const { return m_fenstertitel; }
    QString DownloadSucheTitel() const { return m_downloadSucheTitel; }
    QString VorschauTag() const { return m_vorschauTag; }
    int32_t VorschauTitelfarbe() const { return m_vorschauTitelfarbe; }
    int16_t MarkierteAnsicht() const { return m_ansicht; }
    QString ZuletztNavigiert() const { return m_navigiert; }
    QString VorschauNavigiert() const { return m_vorschauNavigiert; }

    // Settable for tests and for windows that keep these values here.
    int browserBreite = 934;
    bool grosseSchrift = false;

private:
    bool m_browserSichtbar = true;
    bool m_vorschauSichtbar = false;
    QString m_titel;
    int32_t m_farbe = 0;
    int16_t m_ansicht = 0;
    QString m_fenstertitel;
    QString m_downloadSucheTitel;
    QString m_vorschauTag;
    int32_t m_vorschauTitelfarbe = 0;
    QString m_navigiert;
    QString m_vorschauNavigiert;
};

// RGB value with red in the low byte.
constexpr int32_t RGBFarbe(int rot, int gruen, int blau) { return rot + 256 * gruen + 65536 * blau; }
// The fixed bar colour of the search-kind pages, favourites and archive.
constexpr int32_t SuchseitenFarbe = RGBFarbe(38, 82, 157);

// Shows the main browser again when a build ends by an error after hiding it, so the
// previous page does not stay covered by an empty pane.
class BrowserWache {
public:
    explicit BrowserWache(Seitenrahmen& r) : m_r(r), m_ausnahmen(std::uncaught_exceptions()) {}
    ~BrowserWache()
    {
        if (std::uncaught_exceptions() > m_ausnahmen && !m_r.BrowserSichtbar())
            m_r.BrowserZeigen();
    }
    BrowserWache(const BrowserWache&) = delete;
    BrowserWache& operator=(const BrowserWache&) = delete;

private:
    Seitenrahmen& m_r;
    int m_ausnahmen;
};
