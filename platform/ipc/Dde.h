#pragma once
// DDE between the programs, on the local channels of LokalerKanal.h: a source that
// publishes items of one topic to automatically linked readers (the update status
// "TVStatus"), and a topic that takes pokes (an add-on's "FormDDE" with "TextDDE").
// Application, topic and item names are compared without regard to case.
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QLocalSocket;

namespace Ipc {

class KanalServer;
class KanalKlient;

// The source side: a program's topic with its items. Readers only read.
class DdeQuelle : public QObject {
    Q_OBJECT
public:
    DdeQuelle(const QString& anwendung, const QString& thema, const QStringList& items, QObject* parent = nullptr);
    ~DdeQuelle() override;

    bool Aktiv() const;
    // Passes a changed value to every reader linked to the item; an unknown item is added.
    void WertSetzen(const QString& item, const QString& wert);
    QString Wert(const QString& item) const;
    bool HatItem(const QString& item) const;

    static DdeQuelle* ImProzess(const QString& anwendung, const QString& thema);

signals:
    void WertGeaendert(const QString& item, const QString& wert);

private:
    void Empfangen(QLocalSocket* peer, const QStringList& nachricht);

    QString m_schluessel;
    QHash<QString, QString> m_werte;  // by lower-case item
    QHash<QLocalSocket*, QString> m_links;
    KanalServer* m_kanal = nullptr;
};

// The reading end of an automatic link, as a linked text box: LinkTopic "<application>|<topic>".
class DdeLink : public QObject {
    Q_OBJECT
public:
    explicit DdeLink(QObject* parent = nullptr);
    ~DdeLink() override;

    // Opens the link and takes the item's current value; false when no source answers.
    bool Verknuepfen(const QString& linkTopic, const QString& linkItem);
    void Trennen();
    // 1 while the link stands, 0 when there is none or the source has gone.
    int LinkMode() const { return m_modus; }
    QString Text() const { return m_text; }

signals:
    void Change();     // the text changed
    void LinkClose();  // the source ended the link

private:
    void Uebernehmen(const QString& wert);
    void Lesen();
    void Geschlossen();

    int m_modus = 0;
    QString m_text;
    QString m_item;
    std::unique_ptr<KanalKlient> m_klient;
    QMetaObject::Connection m_direkt, m_direktEnde;
};

// A topic that takes pokes; the handler answers whether it took the text.
class DdeZiel : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<bool(const QString& item, const QString& text)>;
    DdeZiel(const QString& anwendung, const QString& thema, Handler poke, QObject* parent = nullptr);
    ~DdeZiel() override;

    bool Aktiv() const;
    bool Poke(const QString& item, const QString& text);

    static DdeZiel* ImProzess(const QString& anwendung, const QString& thema);

private:
    void Empfangen(QLocalSocket* peer, const QStringList& nachricht);

    QString m_schluessel;
    Handler m_handler;
    KanalServer* m_kanal = nullptr;
};

// Pokes a text to an item of LinkTopic "<application>|<topic>"; true when the receiver took it.
// Never raises.
bool DdePoke(const QString& linkTopic, const QString& linkItem, const QString& text);

}
