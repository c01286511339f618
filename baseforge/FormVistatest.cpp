#include "FormVistatest.h"
#include "platform/core/Laufzeitfehler.h"
#include "platform/core/OhneBenutzer.h"
#include "platform/core/Programmordner.h"
#include "shared/Bannerbild.h"
#include "shared/ModulGrundbefehle.h"
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QUrl>
#include <QVBoxLayout>

namespace ModulOrdnerEigenschaften {
void ShowProps(const QString& ordner, long)
{
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(ordner)))
        throw Laufzeitfehler(1, QStringLiteral("Der Ordner kann nicht geöffnet werden."), QStringLiteral("ShowProps"));
}
}

namespace Baseforge {
namespace {
std::function<bool(const QString&)> ordnertest;
std::function<void(const QString&)> oeffner;
std::function<void(FormVistatest&)> beobachter;

QString Schrift(const QString& text, const QString& farbe = {})
{
    return QStringLiteral("<span style=\"font-family:Verdana;%1\">%2</span>")
        .arg(farbe.isEmpty() ? QString() : QStringLiteral("color:") + farbe, text.toHtmlEscaped());
}
}  // namespace

void OrdnertestSetzen(std::function<bool(const QString&)> test)
{
    ordnertest = std::move(test);
}
void OrdnerOeffnerSetzen(std::function<void(const QString&)> o)
{
    oeffner = std::move(o);
}
void WarteschleifeBeobachten(std::function<void(FormVistatest&)> b)
{
    beobachter = std::move(b);
}

QString Hinweistext(const QString& programmordner, const QString& benutzer)
{
    return QStringLiteral("Der Velmora Quintaro hat erkannt, dass kein Schreibzugriff auf den eigenen Programmordner \"")
           + QDir::toNativeSeparators(programmordner)
           + QStringLiteral("\" besteht. Dies ist erforderlich, um TV-Daten herunterzuladen und eigene "
                            "Programmkomponenten zu aktualisieren. Bitte geben Sie Ihrem eigenen Benutzerkonto (")
           + benutzer.trimmed()
           + QStringLiteral(") im folgenden Ordnerfenster Schreibrechte auf diesen Ordner, oder starten Sie den Quintaro "
                            "über \"launchgate\", das eine beschreibbare Kopie für Ihr Benutzerkonto anlegt.");
}

FormVistatest::FormVistatest(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Velmora Quintaro"));
    const QString ordner = ModulGrundbefehle::BackslashAnhaengen(Plattform::Programmordner());
    PictureInfoBanner = new QLabel(this);
    PictureInfoBanner->setFixedHeight(46);
    PictureInfoBanner->setAutoFillBackground(true);
    PictureInfoBanner->setStyleSheet(QStringLiteral("background-color: rgb(0,132,198);"));
    PictureInfoBanner->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_bannerbild = QPixmap(ordner + QStringLiteral("gifs/velmora5_topgrafik-client.jpg"));
    PictureInfoBanner->setPixmap(m_bannerbild);
    PictureInfoBannerRepeat = new QLabel(this);
    PictureInfoBannerRepeat->setPixmap(QPixmap(ordner + QStringLiteral("gifs/velmora5_topgrafik-client-repeat.jpg")));
    PictureInfoBannerRepeat->hide();
    PictureInfoBanner->installEventFilter(this);
    LabelBeschreibung = new QLabel(PictureInfoBanner);
    LabelBeschreibung->setText(Schrift(QStringLiteral("Ihre Autorisation ist zum Fortsetzen erforderlich."), QStringLiteral("white")));
    LabelBeschreibung->move(12, 14);
    LabelHinweis = new QLabel(this);
    LabelHinweis->setFont(QFont(QStringLiteral("Verdana")));
    LabelHinweis->setTextFormat(Qt::PlainText);
    LabelHinweis->setWordWrap(true);
    LabelHinweis->setMinimumWidth(420);
    cmdOk = new QPushButton(QStringLiteral("&OK"), this);
    cmdAbbrechen = new QPushButton(QStringLiteral("&Abbrechen"), this);
    connect(cmdOk, &QPushButton::clicked, this, &FormVistatest::cmdOk_Click);
    connect(cmdAbbrechen, &QPushButton::clicked, this, &FormVistatest::cmdAbbrechen_Click);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(cmdOk);
    knoepfe->addWidget(cmdAbbrechen);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 12);
    layout->addWidget(PictureInfoBanner);
    auto* mitte = new QVBoxLayout;
    mitte->setContentsMargins(12, 8, 12, 0);
    mitte->addWidget(LabelHinweis);
    mitte->addLayout(knoepfe);
    layout->addLayout(mitte);
    // In front of the banner and the text, as the banner's mascot stands on them.
    PictureTamselLinkerFuss = new QLabel(this);
    PictureTamselLinkerFuss->setPixmap(QPixmap(ordner + QStringLiteral("gifs/velmora5_tamsel-linkerfuss.gif")));
    PictureTamselRechterFuss = new QLabel(this);
    PictureTamselRechterFuss->setPixmap(QPixmap(ordner + QStringLiteral("gifs/velmora5_tamsel-rechterfuss.gif")));
    PictureTamselLinkerFuss->move(11, 46);
    PictureTamselRechterFuss->move(26, 46);
    for (QLabel* fuss : {PictureTamselLinkerFuss, PictureTamselRechterFuss}) {
        fuss->resize(fuss->pixmap().size());
        fuss->raise();
    }
}

bool FormVistatest::eventFilter(QObject* o, QEvent* e)
{
    // The tile repeats beyond the banner picture across the dialog's width.
    const QPixmap kachel = PictureInfoBannerRepeat->pixmap();
    if (o == PictureInfoBanner && e->type() == QEvent::Resize && !m_bannerbild.isNull() && !kachel.isNull() &&
        PictureInfoBanner->width() > m_bannerbild.width())
        PictureInfoBanner->setPixmap(
            Bannerbild::Verbreitert(m_bannerbild, kachel, PictureInfoBanner->width(), PictureInfoBanner->height()));
    return QDialog::eventFilter(o, e);
}

void FormVistatest::cmdOk_Click()
{
    if (OrdnerTag.isEmpty())
        return;
    try {
        if (oeffner)
            oeffner(OrdnerTag);
        else
            ModulOrdnerEigenschaften::ShowProps(OrdnerTag, 0);
    } catch (const Laufzeitfehler&) {
        LabelHinweis->setText(LabelHinweis->text() + QStringLiteral("\n\nDer Ordner konnte nicht geöffnet werden: ")
                              + QDir::toNativeSeparators(OrdnerTag));
    }
    QApplication::processEvents();
}

void FormVistatest::cmdAbbrechen_Click()
{
    hide();
}

void FormVistatest::closeEvent(QCloseEvent* e)
{
    // The user's close button only hides the dialog and the test loop decides what
    // follows; a close for any other reason (the program, the session) goes ahead.
    if (!e->spontaneous()) {
        QDialog::closeEvent(e);
        return;
    }
    e->ignore();
    hide();
}

bool OrdnerBeschreibbar(const QString& ordner)
{
    const QString pfad = ModulGrundbefehle::BackslashAnhaengen(ordner) + QStringLiteral("vistatest.exe");
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    bool ok = datei.write("Dies ist ein Test.\r\n") > 0;
    ok = datei.flush() && ok;
    datei.close();
    return QFile::remove(pfad) && ok;
}

bool OrdnerzugriffPruefen()
{
    const QString ordner = Plattform::Programmordner();
    FormVistatest dialog;
    for (;;) {
        const bool bestanden = ordnertest ? ordnertest(ordner) : OrdnerBeschreibbar(ordner);
        if (bestanden)
            return true;
        if (!dialog.isVisible()) {
            const QString hinweis = Hinweistext(ordner, QString::fromLocal8Bit(qgetenv("USER")));
            if (Plattform::OhneBenutzer()) {
                // Nobody can make the folder writable now: the run ends as after a cancel.
                Plattform::OhneBenutzerProtokollieren(dialog.windowTitle(), hinweis, QStringLiteral("Abbrechen"));
                return false;
            }
            dialog.LabelHinweis->setText(hinweis);
            dialog.OrdnerTag = ordner;
            dialog.show();
        }
        QApplication::processEvents();
        for (int i = 0; i < 10 && dialog.isVisible(); ++i) {
            QThread::msleep(100);
            QApplication::processEvents();
        }
        if (beobachter)
            beobachter(dialog);
        if (!dialog.isVisible())
            return false;
    }
}

}
