#include "platform/basilo/kes_property_pg.h"

#include "platform/mfc/data_exchange.h"

CKesPropertyPg::CKesPropertyPg(UINT nIDTemplate, UINT nIDCaption) : CPropertyPage(nIDTemplate, nIDCaption) {}

CKesPropertyPg::~CKesPropertyPg()
{
    if (m_hWnd != nullptr)
    {
        DestroyWindow();
    }
    mControls.Clear();
}

void CKesPropertyPg::AdoptControl(CKesEdit* pControl)
{
    mControls.Adopt(pControl);
}

CKesEdit* CKesPropertyPg::FindControl(int id) const
{
    return mControls.Find(id);
}

void CKesPropertyPg::UpdateDialog()
{
    mControls.UpdateAll();
}

void CKesPropertyPg::ReadData()
{
    mControls.ReadAll();
}

BOOL CKesPropertyPg::OnInitDialog()
{
    if (mControls.IsEmpty())
    {
        BuildObjects();
    }
    mControls.BindNew();
    return CPropertyPage::OnInitDialog();
}

void CKesPropertyPg::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    if (pDX->m_bSaveAndValidate)
    {
        ReadData();
    }
    else
    {
        UpdateDialog();
    }
}
