#include "platform/mfc/dialog_template.h"

#include "platform/mfc/controls.h"
#include "platform/mfc/gdi_object.h"
#include "platform/mfc/wnd.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace
{
std::map<UINT, AfxDlgTemplate>& Templates()
{
    static std::map<UINT, AfxDlgTemplate> templates;
    return templates;
}

std::map<std::pair<std::string, int>, std::unique_ptr<CFont>>& TemplateFonts()
{
    static std::map<std::pair<std::string, int>, std::unique_ptr<CFont>> fonts;
    return fonts;
}
} // namespace

CFont* AfxGetDlgTemplateFont(LPCTSTR lpszFaceName, int nPointSize)
{
    std::unique_ptr<CFont>& font = TemplateFonts()[{lpszFaceName ? lpszFaceName : "", nPointSize}];
    if (!font)
    {
        font = std::make_unique<CFont>();
        font->CreatePointFont(nPointSize * 10, lpszFaceName);
    }
    return font.get();
}

CFont* AfxFindDlgTemplateFont(HFONT hFont)
{
    for (const auto& entry : TemplateFonts())
    {
        if (hFont && entry.second->GetSafeHandle() == hFont)
        {
            return entry.second.get();
        }
    }
    return nullptr;
}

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
    CFont* font = dlgTemplate.strFontName.IsEmpty()
                      ? nullptr
                      : AfxGetDlgTemplateFont(dlgTemplate.strFontName, dlgTemplate.nPointSize);
    if (font)
    {
        pParent->SetFont(font, FALSE);
    }
    for (const AfxDlgItem& item : dlgTemplate.items)
    {
        HWND h = ::CreateWindowExA(0, item.strClass, item.strText, item.dwStyle | WS_CHILD | WS_VISIBLE, item.rect.left,
                                   item.rect.top, item.rect.Width(), item.rect.Height(), pParent->m_hWnd,
                                   reinterpret_cast<HMENU>(static_cast<UINT_PTR>(item.nID)), nullptr, nullptr);
        if (!h)
        {
            return FALSE;
        }
        if (font)
        {
            ::SendMessageA(h, WM_SETFONT, reinterpret_cast<WPARAM>(font->GetSafeHandle()), FALSE);
        }
    }
    return TRUE;
}
