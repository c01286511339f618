#include "listfetch/FormZipsVerarbeiten.h"

#include "platform/core/Laufzeitfehler.h"

FormZipsVerarbeiten::FormZipsVerarbeiten(QWidget* parent)
    : QWidget(parent), m_cUZ(std::make_unique<cZipEntpacken>()), m_cZ(std::make_unique<cZipErstellen>())
{
    setWindowTitle(QStringLiteral("Zips verarbeiten"));
    m_cUZ->Ereignis.PasswordRequest = [this](QString& p, bool& c) { m_cUZ_PasswordRequest(p, c); };
    m_cUZ->Ereignis.OverwritePrompt = [this](const QString& f, int32_t& r) { m_cUZ_OverwritePrompt(f, r); };
    m_cZ->Ereignis.PasswordRequest = [this](QString& p, int32_t l, bool b, bool& c) { m_cZ_PasswordRequest(p, l, b, c); };
    m_cZ->Ereignis.CommentRequest = [this](QString& k, bool& c) { m_cZ_CommentRequest(k, c); };
    m_cZ->Ereignis.Progress = [this](int32_t n, const QString& m) { m_cZ_Progress(n, m); };
}

FormZipsVerarbeiten::~FormZipsVerarbeiten()
{
    PasswortSetzen({});
}

void FormZipsVerarbeiten::PasswortSetzen(const QString& passwort)
{
    m_Passwort.fill(u' ');
    m_Passwort = passwort;
}

bool FormZipsVerarbeiten::ZipTesten(const QString& strZipDateiname, const QString& strPasswort)
{
    PasswortSetzen(strPasswort);
    Archiventpacker entpacker;
    return entpacker.Testen(strZipDateiname, strPasswort);
}

bool FormZipsVerarbeiten::Unzippen(const QString& strZipDateiname, const QString& strZielOrdner,
                                   const QString& strPasswort)
{
    Archiventpacker entpacker;
    const bool gut = entpacker.Unzippen(strZipDateiname, strZielOrdner, strPasswort);
    m_Fehlergrund = entpacker.Fehlergrund();
    return gut;
}

void FormZipsVerarbeiten::Zippen(const QString& strZipDateiname, const QStringList& colDateinamen,
                                 const QString& strPasswort)
{
    PasswortSetzen(strPasswort);
    m_cZ->Encrypt(!strPasswort.isEmpty());
    m_cZ->AddComment(false);
    m_cZ->ZipFile(strZipDateiname);
    m_cZ->StoreFolderNames(false);
    m_cZ->RecurseSubDirs(false);
    m_cZ->ClearFileSpecs();
    for (const QString& datei : colDateinamen)
        m_cZ->AddFileSpec(datei);
    m_cZ->Zip();
    if (!m_cZ->Success())
        throw Laufzeitfehler(1, QStringLiteral("Zippen der Dateien fehlgeschlagen."), QStringLiteral("Zippen"));
}

void FormZipsVerarbeiten::m_cUZ_PasswordRequest(QString& sPassword, bool&)
{
    sPassword = m_Passwort + QChar(0);
}

void FormZipsVerarbeiten::m_cUZ_OverwritePrompt(const QString&, int32_t& eResponse)
{
    eResponse = Plattform::IDM_REPLACE::ALL;
}

void FormZipsVerarbeiten::m_cZ_PasswordRequest(QString& sPassword, int32_t, bool, bool&)
{
    sPassword = m_Passwort;
}

void FormZipsVerarbeiten::m_cZ_CommentRequest(QString& sComment, bool&)
{
    sComment.clear();
}

void FormZipsVerarbeiten::m_cZ_Progress(int32_t, const QString&) {}

Archiventpacker::Archiventpacker()
{
    m_cUZ.Ereignis.PasswordRequest = [this](QString& p, bool&) { p = m_Passwort + QChar(0); };
    m_cUZ.Ereignis.OverwritePrompt = [](const QString&, int32_t& r) { r = Plattform::IDM_REPLACE::ALL; };
    m_cUZ.Ereignis.Progress = [this](int32_t, const QString& sMsg) {
        const QString text = sMsg.trimmed();
        if (!text.isEmpty() && !text.startsWith(QLatin1String("entpackt:")) && !text.startsWith(QLatin1String("geprüft:")))
            m_LetzteMeldung = text;
    };
}

Archiventpacker::~Archiventpacker()
{
    PasswortSetzen({});
}

void Archiventpacker::PasswortSetzen(const QString& passwort)
{
    m_Passwort.fill(u' ');
    m_Passwort = passwort;
}

bool Archiventpacker::Testen(const QString& strZipDateiname, const QString& strPasswort)
{
    PasswortSetzen(strPasswort);
    m_cUZ.ZipFile(strZipDateiname);
    m_cUZ.Directory();
    if (m_cUZ.FileCount() < 1)
        return false;
    // The listing alone decrypts nothing; the first file is decrypted and checked so that a
    // wrong password fails the test.
    for (int32_t i = 2; i <= m_cUZ.FileCount(); ++i)
        m_cUZ.FileSelected(i, false);
    m_cUZ.TestZip(true);
    const bool ok = m_cUZ.Unzip();
    m_cUZ.TestZip(false);
    for (int32_t i = 2; i <= m_cUZ.FileCount(); ++i)
        m_cUZ.FileSelected(i, true);
    return ok;
}

bool Archiventpacker::Unzippen(const QString& strZipDateiname, const QString& strZielOrdner, const QString& strPasswort)
{
    PasswortSetzen(strPasswort);
    m_Fehlergrund.clear();
    m_LetzteMeldung.clear();
    m_cUZ.ZipFile(strZipDateiname);
    m_cUZ.UnzipFolder(strZielOrdner);
    m_cUZ.Directory();
    m_cUZ.PromptToOverwrite(false);
    m_cUZ.UseFolderNames(true);
    if (m_cUZ.Unzip())
        return true;
    namespace E = Plattform::UnzipErgebnis;
    const int32_t code = m_cUZ.Ergebnis();
    QString grund;
    if (code == E::FalschesPasswort || (code == E::Warnung && m_LetzteMeldung.contains(QLatin1String("Passwort"))))
        grund = QStringLiteral("Das Kennwort des Archivs ist falsch.");
    else if (code == E::Formatfehler && m_LetzteMeldung.startsWith(QLatin1String("Archiv abgewiesen")))
        grund = QStringLiteral("Das Archiv enthält einen unzulässigen Eintrag und wird nicht entpackt.");
    else if (code == E::Formatfehler || code == E::Fehler || code == E::KeinArchiv)
        grund = QStringLiteral("Die Archivdatei ist beschädigt oder kein Zip-Archiv.");
    else if (code == E::Platte)
        grund = QStringLiteral("Die entpackten Dateien können nicht geschrieben werden.");
    else if (code == E::NichtUnterstuetzt)
        grund = QStringLiteral("Das Archiv ist mit einem nicht unterstützten Verfahren gepackt.");
    else
        grund = QStringLiteral("Das Archiv kann nicht entpackt werden (Fehler %1).").arg(code);
    if (!m_LetzteMeldung.isEmpty())
        grund += QStringLiteral(" (") + m_LetzteMeldung + u')';
    m_Fehlergrund = grund;
    return false;
}

