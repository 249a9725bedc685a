#include "platform/mfc/dialog_template.h"

#include "platform/mfc/controls.h"
#include "platform/mfc/wnd.h"

#include <map>

namespace
{
std::map<UINT, AfxDlgTemplate>& Templates()
{
    static std::map<UINT, AfxDlgTemplate> templates;
    return templates;
}
} // namespace

void AfxSetDialogTemplate(UINT nIDTemplate, AfxDlgTemplate dlgTemplate)
{
    Templates()[nIDTemplate] = std::move(dlgTemplate);
}

const AfxDlgTemplate* AfxFindDialogTemplate(UINT nIDTemplate)
{
    auto it = Templates().find(nIDTemplate);
    return it == Templates().end() ? nullptr : &it->second;
}

BOOL AfxCreateDlgItems(CWnd* pParent, const AfxDlgTemplate& dlgTemplate)
{
    AfxRegisterControlClasses();
    for (const AfxDlgItem& item : dlgTemplate.items)
    {
        HWND h = ::CreateWindowExA(0, item.strClass, item.strText, item.dwStyle | WS_CHILD | WS_VISIBLE, item.rect.left,
                                   item.rect.top, item.rect.Width(), item.rect.Height(), pParent->m_hWnd,
                                   reinterpret_cast<HMENU>(static_cast<UINT_PTR>(item.nID)), nullptr, nullptr);
        if (!h)
        {
            return FALSE;
        }
    }
    return TRUE;
}
