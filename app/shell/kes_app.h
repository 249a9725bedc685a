// The one application object: single instance with hand-over of a file name to the running instance, settings
// take-over from the previous version, logging, the language library, the seven document templates on CKesDoc,
// the main frame, crash-backup recovery or the first document, and at the end the settings written back and the
// backups removed.
#pragma once

#include "app/ids/kes_ids.h"
#include "app/shell/backup_files.h"
#include "platform/mfc/afx.h"

#include <memory>

class CKesApp : public CWinApp
{
public:
    // The document templates in the order they are registered.
    enum TemplateIndex
    {
        TemplateMovie,
        TemplateKolli,
        Template3D,
        TemplateInsBel,
        TemplateSimuDia,
        TemplateWZDia,
        TemplateAgi,
        TemplateCount,
    };
    static constexpr UINT kTemplateIds[TemplateCount] = {IDR_MOVIE,
                                                         IDR_KOLLISION,
                                                         IDR_3D,
                                                         IDR_INSASSENBELASTUNG,
                                                         IDR_SIMULATIONSDIAGRAMME,
                                                         IDR_WEG_ZEIT_DIAGRAMM,
                                                         IDR_PHOTOGRAMMETRIE};
    static constexpr const char* kTitle = "Kestrova Version 23.0";
    static constexpr int kVersion = 23;
    static constexpr const char* kMutexName = "Kestro";
    static constexpr const char* kMainWindowClass = "KestrovaMain";
    // The maker's registry key.
    static constexpr const char* kRegistryKey = "Kestro";
    static constexpr ULONGLONG kMaxLogSize = 4000000;
    static constexpr DWORD kInstanceWaitMs = 100;

    CKesApp();
    ~CKesApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;
    virtual BOOL LoadLanguageResource(const CString& language);
    void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT) override;
    void HtmlHelp(DWORD_PTR dwData, UINT nCmd = 0x000F) override;
    virtual void AddDocTemplate(CDocTemplate* pTemplate);
    // A document opened from one of the crash backups gets no file of its own (saving asks for a name), and a
    // backup is never listed as a recent file: the next exit deletes the backups.
    CDocument* OpenDocumentFile(LPCTSTR lpszFileName) override;
    void AddToRecentFileList(LPCTSTR lpszPathName) override;

    void CreateDocTemplates();
    void RemoveDocTemplates();
    CDocTemplate* GetTemplate(TemplateIndex index) const { return m_pTemplates[index]; }

    BOOL CheckLogFileSize();
    BOOL ArchiveLogFile(const CString& path);
    static CString GetLogArchiveName();

    // Crash backups (all documents of the movie template).
    static CString GetBackupFileName(int n) { return CBackupFiles::GetBackupFileName(n); }
    static BOOL BackupFileExists(int n) { return CBackupFiles::BackupFileExists(n); }
    void BackupDocuments2();
    void ArchiveBackupFiles();
    void DeleteBackupFiles2();

    // Commands of the application.
    void OnFileNew();
    void OnFileOpen();
    void OnFileSaveAs();
    void OnFilePrintSetup();
    void OnOpenNewTemplate();
    void OnOpenWindrose();
    void OnHelpUsing();
    void OnCreateBackup();
    void OnOpenBackup();
    void OnHelpIndex();

    BOOL IsImmediateExit() const { return m_bImmediateExit; }
    const CString& GetLoadedLanguage() const { return m_strLoadedLanguage; }

protected:
    DECLARE_MESSAGE_MAP()

    // The backups' file operations; tests may replace them.
    std::unique_ptr<CBackupFiles> m_pBackups;

private:
    BOOL HandOverToRunningInstance();
    void TakeOverPreviousSettings();
    BOOL LoadLanguageWithFallback();
    BOOL RegisterMainWindowClass();
    void OpenFirstDocument(const CString& commandLineFile);
    void EmptyPictureFolder();
    void FreeLanguageLibrary();

    BOOL m_bImmediateExit = FALSE;
    // Set once start-up has offered the backups found (and archived them) or this run has written its own: only then
    // may the exit delete them. A start that fails before the offer leaves a crashed run's backups for the next one.
    bool m_bBackupsTakenOver = false;
    CDocTemplate* m_pTemplates[TemplateCount] = {};
    CString m_strTitle = kTitle;
    int m_nVersion = kVersion;
    CMutex m_Mutex;
    ULONG_PTR m_gdiplusToken = 0;
    void* m_hLanguageLibrary = nullptr;
    CString m_strLoadedLanguage;
    // The current folder when the start began, against which a relative file name of the command line is read.
    CString m_strStartFolder;
};
