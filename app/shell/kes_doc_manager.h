// The program's document manager: its file dialog lists the templates' file types (in practice the ".kes" type of
// the movie template) and starts in the configured output folder.
#pragma once

#include "platform/mfc/doc_manager.h"

class CKesDocManager : public CDocManager
{
    DECLARE_DYNAMIC(CKesDocManager)
public:
    // The framework's text for "all files".
    static constexpr int kMaxFileName = 1024;

    BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                          CDocTemplate* pTemplate) override;
    // Removes the template from the list and deletes it; TRUE when it was in the list.
    virtual BOOL RemoveDocTemplate(CDocTemplate* pTemplate);

    // The dialog's filter ("name", NUL, "*.ext", NUL, ...) and the default extension and the number of filters;
    // exposed for tests.
    static std::vector<char> BuildFilter(const CDocManager& manager, CDocTemplate* pTemplate, CString& defaultExt,
                                         int& filterCount);
};
