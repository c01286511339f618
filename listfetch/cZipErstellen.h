#pragma once
// The zip object: options, a list of file specifications, archive creation and
// deletion of entries.
#include "platform/core/Variant.h"
#include "platform/zip/ZipBibliothek.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class cZipErstellen {
public:
    cZipErstellen();

    // Events, raised during Zip and Delete on the calling thread.
    struct Ereignisse {
        std::function<void(const QString& sMsg, bool& bCancel)> Cancel;
        std::function<void(QString& sPassword, int32_t lMaxPasswordLength, bool bConfirm, bool& bCancel)> PasswordRequest;
        std::function<void(QString& sComment, bool& bCancel)> CommentRequest;
        std::function<void(int32_t lCount, const QString& sMsg)> Progress;
    };
    Ereignisse Ereignis;

    QString ZipFile() const { return m_ZipFile; }
    void ZipFile(const QString& sFilename) { m_ZipFile = sFilename; }
    // Folder that relative specifications start from; the process's current folder is left alone.
    QString BasePath() const { return m_ZPOPT.szRootDir; }
    void BasePath(const QString& sBasePath) { m_ZPOPT.szRootDir = sBasePath; }

    bool Encrypt() const { return m_ZPOPT.fEncrypt != 0; }
    void Encrypt(bool bState) { m_ZPOPT.fEncrypt = bState ? 1 : 0; }
    bool AddComment() const { return m_ZPOPT.fComment != 0; }
    void AddComment(bool bState) { m_ZPOPT.fComment = bState ? 1 : 0; }
    bool IncludeSystemAndHiddenFiles() const { return m_ZPOPT.fSystem != 0; }
    void IncludeSystemAndHiddenFiles(bool bState) { m_ZPOPT.fSystem = bState ? 1 : 0; }
    bool StoreVolumeLabel() const { return m_ZPOPT.fVolume != 0; }
    void StoreVolumeLabel(bool bState) { m_ZPOPT.fVolume = bState ? 1 : 0; }
    bool StoreDirectories() const { return m_ZPOPT.fNoDirEntries == 0; }
    void StoreDirectories(bool bState) { m_ZPOPT.fNoDirEntries = bState ? 0 : 1; }
    bool StoreFolderNames() const { return m_ZPOPT.fJunkDir == 0; }
    void StoreFolderNames(bool bState) { m_ZPOPT.fJunkDir = bState ? 0 : 1; }
    bool RecurseSubDirs() const { return m_ZPOPT.fRecurse != 0; }
    void RecurseSubDirs(bool bState) { m_ZPOPT.fRecurse = bState ? 2 : 0; }
    bool UpdateOnlyIfNewer() const { return m_ZPOPT.fUpdate != 0; }
    void UpdateOnlyIfNewer(bool bState) { m_ZPOPT.fUpdate = bState ? 1 : 0; }
    bool FreshenFiles() const { return m_ZPOPT.fFreshen != 0; }
    void FreshenFiles(bool bState) { m_ZPOPT.fFreshen = bState ? 1 : 0; }
    bool ConvertCRLFToLF() const { return m_ZPOPT.fCRLF_LF != 0; }
    void ConvertCRLFToLF(bool bState) { m_ZPOPT.fCRLF_LF = bState ? 1 : 0; }
    bool ConvertLFToCRLF() const { return m_ZPOPT.fLF_CRLF != 0; }
    void ConvertLFToCRLF(bool bState) { m_ZPOPT.fLF_CRLF = bState ? 1 : 0; }
    bool AllowAppend() const { return m_ZPOPT.fGrow == 1; }
    void AllowAppend(bool bState) { m_ZPOPT.fGrow = bState ? 1 : 0; }
    // 0 verbose, 1 quiet, 2 normal; other values change nothing.
    int32_t MessageLevel() const;
    void MessageLevel(int32_t eLevel);

    void ClearFileSpecs() { m_Specs.clear(); }
    int32_t AddFileSpec(const QString& sSpec);
    int32_t FileSpecCount() const { return int32_t(m_Specs.size()); }
    // Raises error 9 outside 1..FileSpecCount.
    Variant FileSpec(int32_t nIndex) const;

    // Creates or changes the archive from the specifications.
    void Zip();
    bool Success() const { return m_Ergebnis == 0; }
    int32_t Ergebnis() const { return m_Ergebnis; }
    // Deletes the entries named by the specifications; Success still reports the last Zip.
    void Delete();

    const Plattform::ZPOPT& Optionen() const { return m_ZPOPT; }

private:
    QString m_ZipFile;
    QStringList m_Specs;
    Plattform::ZPOPT m_ZPOPT;
    int32_t m_Ergebnis = 0;
};
