// Property page of scene objects: picks an object of the sheet's list and its outline and fill
// colours. Changes are kept on the page and written into the objects only when applied.
#pragma once

#include "platform/mfc/controls.h"
#include "platform/mfc/property_page.h"

#include <vector>

class CMvList;
class CMvObject;
class CMvView;

class CMvColorPage : public CPropertyPage
{
public:
    enum : UINT
    {
        IDD = 32100,
        IDC_OBJECT = 32101,
        IDC_FG_COLOR = 32102,
        IDC_BG_COLOR = 32103,
    };

    // Objects of the list marked WorkModeNotInLists are left out. The view, when given, is told of
    // every changed object (its attribute event).
    CMvColorPage(CMvView* pView, CMvList* pList, CMvObject* pSelected);

    // The objects the page offers, in list order.
    const std::vector<CMvObject*>& GetObjects() const { return mObjects; }
    int GetCurrent() const { return mCurrent; }

    BOOL OnInitDialog() override;
    BOOL OnApply() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    void OnObjectChanged();
    void OnFgColor();
    void OnBgColor();
    DECLARE_MESSAGE_MAP()

private:
    struct Colors
    {
        COLORREF fg;
        COLORREF bg;
    };
    void PickColor(bool foreground);

    CMvView* mView;
    std::vector<CMvObject*> mObjects;
    std::vector<Colors> mColors;
    int mCurrent = 0;
    CComboBox mObjectCombo;
};
