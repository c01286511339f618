#pragma once
// The hidden window through which the update program tests, extracts and creates
// zip archives. Callers make one, call one operation and drop it.
#include "listfetch/cZipEntpacken.h"
#include "listfetch/cZipErstellen.h"

#include <QStringList>
#include <QWidget>
#include <memory>

// Extraction of one archive without a window, so that it may run on any thread.
class Archiventpacker {
public:
    Archiventpacker();
    ~Archiventpacker();
    Archiventpacker(const Archiventpacker&) = delete;
    Archiventpacker& operator=(const Archiventpacker&) = delete;
    // As FormZipsVerarbeiten::ZipTesten.
    bool Testen(const QString& strZipDateiname, const QString& strPasswort = {});
    // As FormZipsVerarbeiten::Unzippen.
    bool Unzippen(const QString& strZipDateiname, const QString& strZielOrdner, const QString& strPasswort = {});
    QString Fehlergrund() const { return m_Fehlergrund; }
    // After a failed Unzippen: the archive was good, but what it holds could not be written.
    bool NichtGeschrieben() const { return m_cUZ.Ergebnis() == Plattform::UnzipErgebnis::Platte; }

private:
    void PasswortSetzen(const QString& passwort);

    QString m_Passwort;  // never logged or shown
    QString m_Fehlergrund;
    QString m_LetzteMeldung;   // the library's last message that was not a success line
    cZipEntpacken m_cUZ;
};

class FormZipsVerarbeiten : public QWidget {
    Q_OBJECT
public:
    explicit FormZipsVerarbeiten(QWidget* parent = nullptr);
    ~FormZipsVerarbeiten() override;

    // True when the file is an archive with at least one file whose first file
    // decrypts with the password and passes its CRC check.
    bool ZipTesten(const QString& strZipDateiname, const QString& strPasswort = {});
    // Extracts every entry into the folder, keeping the stored folder names, without
    // asking. True on success; a wrong password, a damaged or refused archive or a
    // full disk give false.
    bool Unzippen(const QString& strZipDateiname, const QString& strZielOrdner, const QString& strPasswort = {});
    // After a failed Unzippen: which refusal it was and why, in German; empty after success.
    QString Fehlergrund() const { return m_Fehlergrund; }
    // Creates the archive from the files (stored without their folders), encrypted
    // when a password is given. Raises error 1 "Zippen der Dateien fehlgeschlagen."
    // when the library fails.
    void Zippen(const QString& strZipDateiname, const QStringList& colDateinamen, const QString& strPasswort = {});

private:
    void m_cUZ_PasswordRequest(QString& sPassword, bool& bCancel);
    void m_cUZ_OverwritePrompt(const QString& sFile, int32_t& eResponse);
    void m_cZ_PasswordRequest(QString& sPassword, int32_t lMaxPasswordLength, bool bConfirm, bool& bCancel);
    void m_cZ_CommentRequest(QString& sComment, bool& bCancel);
    void m_cZ_Progress(int32_t lCount, const QString& sMsg);
    void PasswortSetzen(const QString& passwort);

    QString m_Passwort;  // never logged or shown
    QString m_Fehlergrund;
    std::unique_ptr<cZipEntpacken> m_cUZ;
    std::unique_ptr<cZipErstellen> m_cZ;
};
