#include "app/shell/kes_doc_manager.h"

#include "platform/basilo/kes_cfg.h"
#include "platform/mfc/afx_ids.h"
#include "platform/mfc/doc_template.h"
#include "platform/mfc/file_dialog.h"

IMPLEMENT_DYNAMIC(CKesDocManager, CDocManager)

namespace
{
void Append(std::vector<char>& filter, const CString& text)
{
    filter.insert(filter.end(), text.GetString(), text.GetString() + text.GetLength());
    filter.push_back('\0');
}

bool AppendTemplate(std::vector<char>& filter, CDocTemplate* pTemplate, CString& defaultExt, int& filterCount)
{
    CString name;
    CString ext;
    if (!pTemplate || !pTemplate->GetDocString(name, CDocTemplate::filterName) || name.IsEmpty() ||
        !pTemplate->GetDocString(ext, CDocTemplate::filterExt) || ext.IsEmpty())
    {
        return false;
    }
    Append(filter, name);
    Append(filter, "*" + ext);
    if (filterCount == 0)
    {
        defaultExt = ext.Left(1) == "." ? ext.Mid(1) : ext;
    }
    ++filterCount;
    return true;
}
} // namespace

std::vector<char> CKesDocManager::BuildFilter(const CDocManager& manager, CDocTemplate* pTemplate, CString& defaultExt,
                                              int& filterCount)
{
    std::vector<char> filter;
    filterCount = 0;
    defaultExt.Empty();
    if (pTemplate)
    {
        AppendTemplate(filter, pTemplate, defaultExt, filterCount);
    }
    else
    {
        for (POSITION pos = manager.GetFirstDocTemplatePosition(); pos;)
        {
            AppendTemplate(filter, manager.GetNextDocTemplate(pos), defaultExt, filterCount);
        }
    }
    CString all;
    if (!all.LoadString(AFX_IDS_ALLFILTER))
    {
        all = "Alle Dateien (*.*)";
    }
    Append(filter, all);
    Append(filter, "*.*");
    ++filterCount;
    return filter;
}

BOOL CKesDocManager::DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                      CDocTemplate* pTemplate)
{
    CFileDialog dialog(bOpenFileDialog, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | lFlags);
    CString title;
    title.LoadString(nIDSTitle);
    dialog.m_ofn.lpstrTitle = title;
    CString defaultExt;
    int filterCount = 0;
    dialog.m_ofn.lpstrFilter = BuildFilter(*this, pTemplate, defaultExt, filterCount);
    dialog.m_ofn.lpstrDefExt = defaultExt;
    dialog.m_ofn.nFilterIndex = 1;
    dialog.m_ofn.nMaxFile = kMaxFileName;
    dialog.m_ofn.lpstrFile = fileName;
    dialog.m_ofn.lpstrInitialDir = KesCfg.mPfadAusgabe;
    if (dialog.DoModal() != IDOK)
    {
        return FALSE;
    }
    fileName = dialog.GetPathName();
    return TRUE;
}

BOOL CKesDocManager::RemoveDocTemplate(CDocTemplate* pTemplate)
{
    POSITION pos = m_templateList.Find(pTemplate);
    if (!pos)
    {
        return FALSE;
    }
    m_templateList.RemoveAt(pos);
    delete pTemplate;
    return TRUE;
}
