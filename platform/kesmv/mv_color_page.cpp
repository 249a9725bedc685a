#include "platform/kesmv/mv_color_page.h"

#include "platform/kesmv/mv_list.h"
#include "platform/kesmv/mv_view.h"
#include "platform/mfc/data_exchange.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/file_dialog.h"

BEGIN_MESSAGE_MAP(CMvColorPage, CPropertyPage)
ON_CBN_SELCHANGE(CMvColorPage::IDC_OBJECT, &CMvColorPage::OnObjectChanged)
ON_BN_CLICKED(CMvColorPage::IDC_FG_COLOR, &CMvColorPage::OnFgColor)
ON_BN_CLICKED(CMvColorPage::IDC_BG_COLOR, &CMvColorPage::OnBgColor)
END_MESSAGE_MAP()

namespace
{
// The page's controls; registered once, before the first page is created.
void RegisterTemplate()
{
    static const bool registered = []
    {
        AfxDlgTemplate page;
        page.strCaption = "Farben";
        page.dwStyle = WS_CHILD;
        page.rect = CRect(0, 0, 240, 90);
        page.items = {
            {CMvColorPage::IDC_OBJECT, WC_COMBOBOX, CBS_DROPDOWNLIST | WS_TABSTOP, "", CRect(10, 10, 230, 30)},
            {CMvColorPage::IDC_FG_COLOR, WC_BUTTON, BS_PUSHBUTTON | WS_TABSTOP, "Linienfarbe...",
             CRect(10, 45, 115, 65)},
            {CMvColorPage::IDC_BG_COLOR, WC_BUTTON, BS_PUSHBUTTON | WS_TABSTOP, "Fuellfarbe...",
             CRect(125, 45, 230, 65)},
        };
        AfxSetDialogTemplate(CMvColorPage::IDD, page);
        return true;
    }();
    (void)registered;
}
} // namespace

CMvColorPage::CMvColorPage(CMvView* pView, CMvList* pList, CMvObject* pSelected)
    : CPropertyPage((RegisterTemplate(), IDD)), mView(pView)
{
    for (int i = 0; pList && i < pList->GetCount(); ++i)
    {
        CMvObject* o = pList->GetAt(i);
        if (o->HasWorkMode(CMvObject::WorkModeNotInLists))
        {
            continue;
        }
        if (o == pSelected)
        {
            mCurrent = static_cast<int>(mObjects.size());
        }
        mObjects.push_back(o);
        mColors.push_back(Colors{o->GetPaintAttr().GetFgRGBColor(), o->GetPaintAttr().GetBgRGBColor()});
    }
}

void CMvColorPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_OBJECT, mObjectCombo);
}

BOOL CMvColorPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    mObjectCombo.ResetContent();
    for (const CMvObject* o : mObjects)
    {
        mObjectCombo.AddString(o->GetName());
    }
    mObjectCombo.SetCurSel(mObjects.empty() ? -1 : mCurrent);
    return TRUE;
}

void CMvColorPage::OnObjectChanged()
{
    const int sel = mObjectCombo.GetCurSel();
    if (sel >= 0 && sel < static_cast<int>(mObjects.size()))
    {
        mCurrent = sel;
    }
}

void CMvColorPage::OnFgColor()
{
    PickColor(true);
}

void CMvColorPage::OnBgColor()
{
    PickColor(false);
}

void CMvColorPage::PickColor(bool foreground)
{
    if (mObjects.empty())
    {
        return;
    }
    Colors& c = mColors[static_cast<size_t>(mCurrent)];
    CColorDialog picker(foreground ? c.fg : c.bg, 0, this);
    if (picker.DoModal() != IDOK)
    {
        return;
    }
    (foreground ? c.fg : c.bg) = picker.GetColor();
    SetModified();
}

BOOL CMvColorPage::OnApply()
{
    for (size_t i = 0; i < mObjects.size(); ++i)
    {
        CMvObject* o = mObjects[i];
        CMvPaintAttr attr = o->GetPaintAttr();
        if (attr.GetFgRGBColor() == mColors[i].fg && attr.GetBgRGBColor() == mColors[i].bg)
        {
            continue;
        }
        attr.SetFgRGBColor(mColors[i].fg);
        attr.SetBgRGBColor(mColors[i].bg);
        if (!mView || !mView->ChangeAttributes(o, attr))
        {
            o->SetPaintAttr(attr);
        }
    }
    return CPropertyPage::OnApply();
}
