#include "platform/basilo/kes_property_pg.h"

#include "platform/mfc/data_exchange.h"

CKesPropertyPg::CKesPropertyPg(UINT nIDTemplate, UINT nIDCaption) : CPropertyPage(nIDTemplate, nIDCaption) {}

CKesPropertyPg::~CKesPropertyPg()
{
    if (m_hWnd != nullptr)
    {
        DestroyWindow();
    }
    mControls.clear();
}

void CKesPropertyPg::AdoptControl(CKesEdit* pControl)
{
    if (pControl != nullptr)
    {
        mControls.emplace_back(pControl);
    }
}

CKesEdit* CKesPropertyPg::FindControl(int id) const
{
    for (const auto& control : mControls)
    {
        if (static_cast<int>(control->GetControlId()) == id)
        {
            return control.get();
        }
    }
    return nullptr;
}

void CKesPropertyPg::UpdateDialog()
{
    for (const auto& control : mControls)
    {
        control->UpdateControl();
    }
}

void CKesPropertyPg::ReadData()
{
    for (const auto& control : mControls)
    {
        control->ReadControl();
    }
}

BOOL CKesPropertyPg::OnInitDialog()
{
    if (mControls.empty())
    {
        BuildObjects();
    }
    for (const auto& control : mControls)
    {
        if (control->m_hWnd == nullptr)
        {
            control->Bind();
        }
    }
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
