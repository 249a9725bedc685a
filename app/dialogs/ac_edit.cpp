#include "app/dialogs/ac_edit.h"

#include "platform/basilo/kes_messages.h"

#include <algorithm>
#include <cstring>

BEGIN_MESSAGE_MAP(CACEdit, CWnd)
ON_CONTROL_REFLECT(EN_KILLFOCUS, &CACEdit::OnKillFocusReflect)
ON_CONTROL_REFLECT(CBN_KILLFOCUS, &CACEdit::OnKillFocusReflect)
ON_CONTROL_REFLECT(CBN_DROPDOWN, &CACEdit::OnKillFocusReflect)
ON_CONTROL_REFLECT(EN_CHANGE, &CACEdit::OnChange)
ON_CONTROL_REFLECT(CBN_EDITCHANGE, &CACEdit::OnChange)
ON_WM_KEYDOWN()
ON_MESSAGE(UM_AC_UPDATE, &CACEdit::OnSuggestionTaken)
END_MESSAGE_MAP()

CACEdit::~CACEdit()
{
    if (m_hWnd)
    {
        UnsubclassWindow();
    }
}

void CACEdit::Init()
{
    CRect rect;
    GetWindowRect(&rect);
    const CString className = AfxRegisterWndClass(CS_SAVEBITS | CS_CLASSDC | CS_HREDRAW | CS_VREDRAW);
    mList.CreateEx(WS_EX_TOOLWINDOW, className, nullptr, WS_POPUP | WS_CLIPSIBLINGS | WS_BORDER | WS_THICKFRAME,
                   CRect(rect.left, rect.top + 20, rect.left + 200, rect.top + 200), GetParent(), CACListWnd::kListId);
    char name[33] = {};
    ::GetClassNameA(m_hWnd, name, 32);
    if (std::strcmp(name, "Edit") == 0)
    {
        mKind = KindEdit;
    }
    else if (std::strcmp(name, "ComboBox") == 0)
    {
        mKind = KindComboBox;
        mInnerEdit = GetWindow(GW_CHILD);
    }
    if (mKind != KindUnknown)
    {
        mList.Init(this);
    }
}

void CACEdit::SetMode(int mode)
{
    if (mKind == KindUnknown)
    {
        Init();
    }
    mMode = mode == 16 ? 17 : mode;
    if (mode & 0x10)
    {
        mSeparators = "\\";
    }
    if (mode & AC_MODE_SUBSTRING)
    {
        mList.mListFlags |= AC_MODE_SUBSTRING;
    }
}

void CACEdit::AddString(const char* text)
{
    if (mKind != KindUnknown)
    {
        mList.SearchList().Add(text);
    }
}

void CACEdit::RemoveAll()
{
    if (mKind != KindUnknown)
    {
        mList.RemoveAll();
    }
}

void CACEdit::TellParent(WPARAM what)
{
    if (CWnd* parent = GetParent())
    {
        parent->SendMessage(UM_AC_UPDATE, what, static_cast<LPARAM>(GetDlgCtrlID()));
    }
}

void CACEdit::OnChange()
{
    if (mKind == KindUnknown)
    {
        return;
    }
    GetWindowText(mText);
    if ((mMode & AC_MODE_WHOLE_TEXT) && !mBusy)
    {
        mList.FilterAndShow(-1, mText, false);
    }
    TellParent(kAcTextChanged);
}

void CACEdit::OnKillFocusReflect()
{
    mList.Hide();
}

BOOL CACEdit::HandleKey(UINT key, bool take)
{
    if (key == VK_ESCAPE || key == VK_RETURN)
    {
        mList.Hide();
        return TRUE;
    }
    const UINT navigation[] = {VK_PRIOR, VK_NEXT, VK_END, VK_HOME, VK_UP, VK_DOWN};
    if (std::find(std::begin(navigation), std::end(navigation), key) == std::end(navigation) ||
        !mList.IsWindowVisible() || !(mMode & AC_MODE_WHOLE_TEXT))
    {
        return FALSE;
    }
    ++mBusy;
    const CString text = take ? mList.GetSelectedString() : mList.Navigate(key);
    mList.SelectItem(-1);
    SetWindowText(text);
    CWnd* edit = mKind == KindComboBox && mInnerEdit ? mInnerEdit : this;
    edit->SendMessage(EM_SETSEL, static_cast<WPARAM>(text.GetLength()), text.GetLength());
    edit->SendMessage(EM_SETMODIFY, TRUE, 0);
    TellParent(kAcSuggestionTaken);
    --mBusy;
    return TRUE;
}

void CACEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!HandleKey(nChar, false))
    {
        CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
    }
}

BOOL CACEdit::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && mList.IsWindowVisible())
    {
        const UINT key = static_cast<UINT>(pMsg->wParam);
        const bool comboKey = mKind == KindComboBox && (key == VK_UP || key == VK_DOWN);
        if ((key == VK_ESCAPE || key == VK_RETURN || comboKey) && HandleKey(key, false))
        {
            return TRUE;
        }
    }
    return CWnd::PreTranslateMessage(pMsg);
}

LRESULT CACEdit::OnSuggestionTaken(WPARAM wParam, LPARAM)
{
    if (wParam == kAcSuggestionTaken)
    {
        HandleKey(VK_DOWN, true);
    }
    return 0;
}
