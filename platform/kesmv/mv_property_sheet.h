// The property sheet of scene objects, shown for a list of objects with one of them selected first.
#pragma once

#include "platform/kesmv/mv_color_page.h"
#include "platform/mfc/property_sheet.h"

#include <functional>
#include <memory>
#include <vector>

// An object class whose objects bring pages of their own shows those when it is the object selected first: in place
// of the colour page (the movie root's settings page), or after it when the class registered them so (the traffic
// light of the path-time diagram).
class CMvPropertySheet : public CPropertySheet
{
public:
    using Pages = std::vector<std::unique_ptr<CPropertyPage>>;
    using PageFactory = std::function<Pages(CMvView* pView, CMvList* pList, CMvObject* pObj)>;

    CMvPropertySheet(const char* title, CWnd* pParent, CMvView* pView, CMvList* pList, CMvObject* pSelected);
    CMvColorPage& GetColorPage() { return mColorPage; }

    // The pages of objects of exactly class `cls` (a later call for the same class replaces the factory); with
    // `afterColorPage` they follow the colour page, else they replace it.
    static void RegisterPages(const CRuntimeClass* cls, PageFactory factory, bool afterColorPage = false);

private:
    CMvColorPage mColorPage;
    Pages mOwnPages;
};
