#include "platform/kesmv/mv_property_sheet.h"

#include "platform/kesmv/mv_object.h"

#include <map>

namespace
{
struct Registration
{
    CMvPropertySheet::PageFactory factory;
    bool afterColorPage = false;
};

std::map<const CRuntimeClass*, Registration>& Factories()
{
    static std::map<const CRuntimeClass*, Registration> factories;
    return factories;
}
} // namespace

void CMvPropertySheet::RegisterPages(const CRuntimeClass* cls, PageFactory factory, bool afterColorPage)
{
    Factories()[cls] = Registration{std::move(factory), afterColorPage};
}

CMvPropertySheet::CMvPropertySheet(const char* title, CWnd* pParent, CMvView* pView, CMvList* pList,
                                   CMvObject* pSelected)
    : CPropertySheet(title, pParent), mColorPage(pView, pList, pSelected)
{
    bool afterColorPage = false;
    if (pSelected)
    {
        auto found = Factories().find(pSelected->GetRuntimeClass());
        if (found != Factories().end() && found->second.factory)
        {
            mOwnPages = found->second.factory(pView, pList, pSelected);
            afterColorPage = found->second.afterColorPage;
        }
    }
    if (mOwnPages.empty() || afterColorPage)
    {
        AddPage(&mColorPage);
    }
    for (const auto& page : mOwnPages)
    {
        AddPage(page.get());
    }
}
