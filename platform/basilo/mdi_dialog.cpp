#include "platform/basilo/mdi_dialog.h"

#include "platform/basilo/kes_messages.h"

#include <algorithm>

namespace
{
std::vector<CMDIDialog*>& Registry()
{
    static std::vector<CMDIDialog*> dialogs;
    return dialogs;
}
} // namespace

CMDIDialog::CMDIDialog(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent), mTemplateId(nIDTemplate)
{
    Registry().push_back(this);
}

CMDIDialog::~CMDIDialog()
{
    auto& dialogs = Registry();
    dialogs.erase(std::remove(dialogs.begin(), dialogs.end(), this), dialogs.end());
    if (m_hWnd != nullptr)
    {
        mModeless = false; // being deleted already: PostNcDestroy must not delete again
        DestroyWindow();
    }
    mControls.Clear();
}

const std::vector<CMDIDialog*>& CMDIDialog::LiveDialogs()
{
    return Registry();
}

CMDIDialog* CMDIDialog::FindMDIDialogByDlgId(const CKesData* pData, UINT nDlgId)
{
    for (CMDIDialog* dialog : Registry())
    {
        if (dialog->mTemplateId == nDlgId && (pData == nullptr || dialog->mKesData == pData) &&
            dialog->m_hWnd != nullptr)
        {
            return dialog;
        }
    }
    return nullptr;
}

CMDIRechDialog* CMDIRechDialog::FindMDIRechDialogByDlgId(const CKesData* pData, int nDlgId)
{
    for (CMDIDialog* dialog : LiveDialogs())
    {
        auto* mask = dynamic_cast<CMDIRechDialog*>(dialog);
        if (mask != nullptr && static_cast<int>(mask->GetDialogId()) == nDlgId &&
            (pData == nullptr || mask->GetKesData() == pData) && mask->m_hWnd != nullptr)
        {
            return mask;
        }
    }
    return nullptr;
}

void CMDIRechDialog::DestroyAllOf(const CKesData* pData)
{
    // Destroying a modeless mask deletes it and changes the registry: collect first.
    std::vector<CMDIRechDialog*> masks;
    for (CMDIDialog* dialog : LiveDialogs())
    {
        auto* mask = dynamic_cast<CMDIRechDialog*>(dialog);
        if (mask != nullptr && pData != nullptr && mask->GetKesData() == pData && mask->m_hWnd != nullptr)
        {
            masks.push_back(mask);
        }
    }
    for (CMDIRechDialog* mask : masks)
    {
        const auto& live = LiveDialogs();
        if (std::find(live.begin(), live.end(), mask) != live.end() && mask->m_hWnd != nullptr)
        {
            mask->DestroyWindow();
        }
    }
}

void CMDIDialog::AdoptControl(CKesEdit* pControl)
{
    mControls.Adopt(pControl);
}

CKesEdit* CMDIDialog::FindControl(int id) const
{
    return mControls.Find(id);
}

BOOL CMDIDialog::DoModeless(CWnd* pParent)
{
    mModeless = true;
    if (!Create(mTemplateId, pParent))
    {
        mModeless = false;
        return FALSE;
    }
    ShowWindow(SW_SHOW);
    return TRUE;
}

BOOL CMDIDialog::OnInitDialog()
{
    mShutDown = false;
    // A dialog shown a second time (DoModal again) keeps the edit objects it built the first time.
    if (mControls.IsEmpty())
    {
        BuildObjects();
    }
    mControls.BindNew();
    CDialog::OnInitDialog();
    SetupWindow();
    UpdateDialog();
    return TRUE;
}

void CMDIDialog::UpdateDialog()
{
    mControls.UpdateAll();
}

void CMDIDialog::Update(int id)
{
    if (CKesEdit* control = FindControl(id))
    {
        control->UpdateControl();
    }
}

void CMDIDialog::ReadData()
{
    mControls.ReadAll();
}

void CMDIDialog::SetText(int id, const char* text)
{
    SetDlgItemText(id, text != nullptr ? text : "");
}

void CMDIDialog::GetText(int id, CString& text) const
{
    text.Empty();
    GetDlgItemText(id, text);
}

void CMDIDialog::Enable(int id, BOOL on)
{
    if (CWnd* item = GetDlgItem(id))
    {
        item->EnableWindow(on);
    }
}

void CMDIDialog::ChangeProtection(int id, BOOL on)
{
    if (CKesEdit* control = FindControl(id))
    {
        control->SetProtection(on);
    }
}

void CMDIDialog::OnOK()
{
    ReadData();
    if (mModeless)
    {
        DestroyWindow();
        return;
    }
    CDialog::OnOK();
}

void CMDIDialog::OnCancel()
{
    if (mModeless)
    {
        DestroyWindow();
        return;
    }
    CDialog::OnCancel();
}

BOOL CMDIDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // Runs once however the window goes (OK, cancel, the document closing it, its parent going).
    if (message == WM_DESTROY && !mShutDown)
    {
        mShutDown = true;
        ShutDownWindow();
    }
    // A dialog's own handlers come first; these are the defaults.
    if (CDialog::OnWndMsg(message, wParam, lParam, pResult))
    {
        return TRUE;
    }
    switch (message)
    {
    case UM_UPDATE_DIALOG:
        UpdateDialog();
        break;
    case UM_READ_DIALOG:
        if (wParam != 0)
        {
            if (CKesEdit* control = FindControl(static_cast<int>(wParam)))
            {
                control->ReadControl();
            }
        }
        else
        {
            ReadData();
        }
        break;
    default:
        return FALSE;
    }
    if (pResult != nullptr)
    {
        *pResult = 0;
    }
    return TRUE;
}

void CMDIDialog::PostNcDestroy()
{
    if (mModeless)
    {
        delete this;
    }
}
