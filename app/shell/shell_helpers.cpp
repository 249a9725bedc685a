#include "app/shell/shell_helpers.h"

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
