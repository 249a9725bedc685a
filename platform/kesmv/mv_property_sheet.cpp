#include "platform/kesmv/mv_property_sheet.h"

#include "platform/kesmv/mv_object.h"

#include <map>

namespace
{
std::map<const CRuntimeClass*, CMvPropertySheet::PageFactory>& Factories()
{
    static std::map<const CRuntimeClass*, CMvPropertySheet::PageFactory> factories;
    return factories;
}
} // namespace

void CMvPropertySheet::RegisterPages(const CRuntimeClass* cls, PageFactory factory)
{
    Factories()[cls] = std::move(factory);
}

CMvPropertySheet::CMvPropertySheet(const char* title, CWnd* pParent, CMvView* pView, CMvList* pList,
                                   CMvObject* pSelected)
    : CPropertySheet(title, pParent), mColorPage(pView, pList, pSelected)
{
    if (pSelected)
    {
        auto found = Factories().find(pSelected->GetRuntimeClass());
        if (found != Factories().end() && found->second)
        {
            mOwnPages = found->second(pView, pList, pSelected);
        }
    }
    for (const auto& page : mOwnPages)
    {
        AddPage(page.get());
    }
    if (mOwnPages.empty())
    {
        AddPage(&mColorPage);
    }
}
