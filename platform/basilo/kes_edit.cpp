#include "platform/basilo/kes_edit.h"

#include "platform/basilo/kes_messages.h"

CKesEdit::CKesEdit(CBoundControlHost* pHost, UINT nID, const CEditColors* pColors, CEditMapColors* pMapColors)
    : mHost(pHost), mID(nID), mColors(pColors), mMapColors(pMapColors)
{
    if (mHost != nullptr)
    {
        mHost->AdoptControl(this);
    }
}

BOOL CKesEdit::Bind()
{
    CWnd* host = mHost != nullptr ? mHost->GetHostWnd() : nullptr;
    if (host == nullptr || !SubclassDlgItem(mID, host))
    {
        return FALSE;
    }
    SetReadOnly(mProtected);
    OnBound();
    return TRUE;
}

void CKesEdit::UpdateControl()
{
    mShownText = FormatValue();
    if (m_hWnd != nullptr)
    {
        SetWindowText(mShownText);
    }
}

BOOL CKesEdit::ReadControl()
{
    if (m_hWnd == nullptr || mProtected)
    {
        return FALSE;
    }
    CString text;
    GetWindowText(text);
    if (text == mShownText)
    {
        return FALSE; // untouched: the shown (rounded) text must not overwrite the exact value
    }
    bool changed = false;
    ParseValue(text, changed);
    UpdateControl();
    if (changed && mHost != nullptr && mHost->GetHostWnd() != nullptr)
    {
        mHost->GetHostWnd()->SendMessage(UM_VALUE_CHANGED, mID, 0);
    }
    return changed ? TRUE : FALSE;
}

void CKesEdit::SetProtection(BOOL bProtected)
{
    mProtected = bProtected;
    if (m_hWnd != nullptr)
    {
        SetReadOnly(bProtected);
    }
}

COLORREF CKesEdit::GetTextColor() const
{
    const COLORREF base = mColors != nullptr ? mColors->mText : 0;
    return mMapColors != nullptr && mHost != nullptr && mHost->UsesFzgColors() ? mMapColors->GetColor(0, base) : base;
}

COLORREF CKesEdit::GetBackgroundColor() const
{
    if (mProtected)
    {
        return mColors != nullptr ? mColors->mHintergrundGeschuetzt : 0x00E0E0E0;
    }
    const COLORREF base = mColors != nullptr ? mColors->mHintergrund : 0x00FFFFFF;
    return mMapColors != nullptr && mHost != nullptr && mHost->UsesFzgColors() ? mMapColors->GetColor(1, base) : base;
}

LRESULT CKesEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_KILLFOCUS)
    {
        ReadControl();
    }
    else if (message == WM_KEYDOWN && wParam == VK_RETURN)
    {
        ReadControl();
        return 0;
    }
    else if (message == WM_KEYDOWN && (wParam == VK_UP || wParam == VK_DOWN) && !mProtected)
    {
        ReadControl();
        if (StepValue(wParam == VK_UP ? 1 : -1))
        {
            UpdateControl();
            if (mHost != nullptr)
            {
                mHost->IncValue(static_cast<int>(mID));
            }
        }
        return 0;
    }
    return CEdit::WindowProc(message, wParam, lParam);
}

void CBoundControls::Adopt(CKesEdit* pControl)
{
    if (pControl != nullptr)
    {
        mControls.emplace_back(pControl);
    }
}

CKesEdit* CBoundControls::Find(int id) const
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

void CBoundControls::BindNew()
{
    for (const auto& control : mControls)
    {
        if (control->m_hWnd == nullptr)
        {
            control->Bind();
        }
    }
}

void CBoundControls::UpdateAll()
{
    for (const auto& control : mControls)
    {
        control->UpdateControl();
    }
}

void CBoundControls::ReadAll()
{
    for (const auto& control : mControls)
    {
        control->ReadControl();
    }
}
