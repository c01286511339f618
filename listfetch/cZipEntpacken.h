#pragma once
// The unzip object: options, the archive's file list, listing and extraction.
#include "platform/zip/UnzipBibliothek.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class cZipEntpacken {
public:
    // Events, raised during Directory and Unzip on the calling thread.
    struct Ereignisse {
        std::function<void(const QString& sMsg, bool& bCancel)> Cancel;
        std::function<void(const QString& sFile, int32_t& eResponse)> OverwritePrompt;
        std::function<void(QString& sPassword, bool& bCancel)> PasswordRequest;
        std::function<void(int32_t lCount, const QString& sMsg)> Progress;
    };
    Ereignisse Ereignis;

    // Options (true is stored as 1; any value but 0 reads back true).
    bool ExtractOnlyNewer() const { return m_DCL.ExtractOnlyNewer != 0; }
    void ExtractOnlyNewer(bool bState) { m_DCL.ExtractOnlyNewer = bState ? 1 : 0; }
    bool SpaceToUnderScore() const { return m_DCL.SpaceToUnderscore != 0; }
    void SpaceToUnderScore(bool bState) { m_DCL.SpaceToUnderscore = bState ? 1 : 0; }
    bool PromptToOverwrite() const { return m_DCL.PromptToOverwrite != 0; }
    void PromptToOverwrite(bool bState) { m_DCL.PromptToOverwrite = bState ? 1 : 0; }
    bool TestZip() const { return m_DCL.ntflag != 0; }
    void TestZip(bool bState) { m_DCL.ntflag = bState ? 1 : 0; }
    bool UseFolderNames() const { return m_DCL.ndflag != 0; }
    void UseFolderNames(bool bState) { m_DCL.ndflag = bState ? 1 : 0; }
    bool OverwriteExisting() const { return m_DCL.noflag != 0; }
    void OverwriteExisting(bool bState) { m_DCL.noflag = bState ? 1 : 0; }
    bool ConvertCRToCRLF() const { return m_DCL.naflag != 0; }
    void ConvertCRToCRLF(bool bState) { m_DCL.naflag = bState ? 1 : 0; }
    bool CaseSensitiveFileNames() const { return m_DCL.C_flag != 0; }
    void CaseSensitiveFileNames(bool bState) { m_DCL.C_flag = bState ? 1 : 0; }
    int32_t MessageLevel() const { return m_DCL.fQuiet; }
    void MessageLevel(int32_t eLevel) { m_DCL.fQuiet = eLevel; }

    QString ZipFile() const { return m_ZipFile; }
    // Setting the archive empties the file list.
    void ZipFile(const QString& sFile);
    QString UnzipFolder() const { return m_UnzipFolder; }
    void UnzipFolder(const QString& sFolder) { m_UnzipFolder = sFolder; }

    // The file list, numbered from 1; an index outside 1..FileCount raises error 9.
    int32_t FileCount() const { return int32_t(m_Dateien.size()); }
    QString FileName(int32_t lIndex) const { return m_Dateien[Index(lIndex)].Name; }
    QString FileDirectory(int32_t lIndex) const { return m_Dateien[Index(lIndex)].Ordner; }
    int32_t FileSize(int32_t lIndex) const { return m_Dateien[Index(lIndex)].Groesse; }
    int32_t FilePackedSize(int32_t lIndex) const { return m_Dateien[Index(lIndex)].Gepackt; }
    int32_t FileCompressionRatio(int32_t lIndex) const { return m_Dateien[Index(lIndex)].Faktor; }
    double FileDate(int32_t lIndex) const { return m_Dateien[Index(lIndex)].Datum; }
    int32_t FileCRC(int32_t lIndex) const { return m_Dateien[Index(lIndex)].CRC; }
    QString FileCompressionMethod(int32_t lIndex) const { return m_Dateien[Index(lIndex)].Methode; }
    bool FileEncrypted(int32_t lIndex) const { return m_Dateien[Index(lIndex)].Verschluesselt; }
    bool FileSelected(int32_t lIndex) const { return m_Dateien[Index(lIndex)].Ausgewaehlt; }
    void FileSelected(int32_t lIndex, bool bState) { m_Dateien[Index(lIndex)].Ausgewaehlt = bState; }

    // Lists the archive into the file list (appending); the library's result code, 0 for success.
    int32_t Directory();
    // Extracts the selected entries (all of them when all are selected) into UnzipFolder.
    // True when the library reports success.
    bool Unzip();
    // The library's result code of the last Directory or Unzip (Plattform::UnzipErgebnis).
    int32_t Ergebnis() const { return m_Ergebnis; }
    void GetVersion(int32_t& lMajor, int32_t& lMinor, int32_t& lRevision, double& dDate, QString& sExtraInfo);

    // For the listing report of the module.
    struct DateiEintrag {
        QString Name;
        QString Ordner;
        int32_t Groesse = 0;
        int32_t Gepackt = 0;
        int32_t Faktor = 0;
        double Datum = 0;
        int32_t CRC = 0;
        QString Methode;
        bool Verschluesselt = false;
        bool Ausgewaehlt = true;
    };
    void DateiHinzufuegen(const DateiEintrag& eintrag) { m_Dateien.push_back(eintrag); }

private:
    size_t Index(int32_t lIndex) const;  // raises error 9 outside 1..FileCount

    QString m_ZipFile;
    QString m_UnzipFolder;
    std::vector<DateiEintrag> m_Dateien;
    Plattform::DCL m_DCL;
    int32_t m_Ergebnis = 0;
};
