#include "app/shell/shell_helpers.h"

#include <string>

CString LastErrorText()
{
    CString text;
    text.Format("%lu", static_cast<unsigned long>(::GetLastError()));
    return text;
}

bool ShiftHeld()
{
    return (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
}

std::vector<CView*> ViewsOf(const CDocument* doc)
{
    std::vector<CView*> views;
    if (doc != nullptr)
    {
        for (POSITION pos = doc->GetFirstViewPosition(); pos;)
        {
            views.push_back(doc->GetNextView(pos));
        }
    }
    return views;
}

CString ModuleNotAvailableText(const char* menuText)
{
    CString name;
    for (const char* c = menuText ? menuText : ""; *c != '\0' && *c != '\t'; ++c)
    {
        if (*c != '&')
        {
            name += *c;
        }
    }
    name.Trim();
    return name + " ist in dieser Version nicht verf\xC3\xBC"
                  "gbar.";
}

void TellModuleNotAvailable(const char* menuText)
{
    AfxMessageBox(ModuleNotAvailableText(menuText), MB_OK | MB_ICONINFORMATION);
}

UINT_PTR ShellOpen(const CString& target)
{
    return reinterpret_cast<UINT_PTR>(::ShellExecuteA(nullptr, "open", target, nullptr, nullptr, SW_SHOWNORMAL));
}

bool Started(UINT_PTR result)
{
    return result > 30;
}
