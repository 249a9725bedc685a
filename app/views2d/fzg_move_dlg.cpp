#include "app/views2d/fzg_move_dlg.h"

#include "app/dialogs/dialog_layout.h"
#include "app/views2d/movie_dialog_ids.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/kesmv/fahrlinie.h"
#include "platform/kesmv/mv_view.h"
#include "platform/mfc/data_exchange.h"

#include <algorithm>

namespace
{
// The plus and minus keys of the main keyboard.
constexpr WPARAM kOemPlus = 0xBB;
constexpr WPARAM kOemMinus = 0xBD;
constexpr double kCmProM = 100.0;
// Messages of the scene library that follow a moved vehicle; the receiving windows decide what they do.
constexpr UINT kFolgeNachrichten[] = {UM_LIB_581, UM_LIB_582, UM_LIB_583};

int KeyValue(WPARAM key)
{
    if (key == VK_ADD || key == kOemPlus)
    {
        return 1;
    }
    if (key == VK_SUBTRACT || key == kOemMinus)
    {
        return -1;
    }
    return 0;
}
} // namespace

void RegisterFzgMoveTemplate()
{
    CDlgLayout d("Fahrzeug %i auf der Fahrlinie verschieben", 520, 110);
    d.Control(IDC_FM_LINKS, "Button", WS_TABSTOP | BS_AUTORADIOBUTTON | BS_PUSHLIKE | BS_FLAT | WS_GROUP, "<", 12, 16,
              30, 26);
    d.Control(IDC_FM_SLIDER, TRACKBAR_CLASS, WS_TABSTOP, "", 48, 16, 424, 26);
    d.Control(IDC_FM_RECHTS, "Button", WS_TABSTOP | BS_AUTORADIOBUTTON | BS_PUSHLIKE | BS_FLAT, ">", 478, 16, 30, 26);
    d.Button(IDOK, 12, 70, 150, "&OK");
    d.Button(IDCANCEL, 185, 70, 150, "&Abbrechen");
    d.Button(9, 358, 70, 150, "&Hilfe");
    d.Register(IDD_FZG_MOVE);
}

BEGIN_MESSAGE_MAP(CFzgMoveDlg, CMDIDialog)
ON_WM_HSCROLL()
ON_BN_CLICKED(IDC_FM_LINKS, &CFzgMoveDlg::OnLeft)
ON_BN_CLICKED(IDC_FM_RECHTS, &CFzgMoveDlg::OnRight)
END_MESSAGE_MAP()

CFzgMoveDlg::CFzgMoveDlg(CFahrlinie* pLine, CMvView* pView)
    : CMDIDialog(IDD_FZG_MOVE, pView), mLine(pLine), mView(pView), mStartOffset(GetWegRelative(*pLine))
{
    CDlgLayout::RegisterOnce(IDD_FZG_MOVE, RegisterFzgMoveTemplate);
    SetKesData(pView ? pView->GetKesData() : nullptr);
}

int CFzgMoveDlg::ClampToRange(int value, int bound1, int bound2)
{
    return std::clamp(value, std::min(bound1, bound2), std::max(bound1, bound2));
}

void CFzgMoveDlg::DoDataExchange(CDataExchange* pDX)
{
    CMDIDialog::DoDataExchange(pDX);
    DDX_Control(pDX, static_cast<int>(IDC_FM_SLIDER), mSlider);
}

BOOL CFzgMoveDlg::OnInitDialog()
{
    CMDIDialog::OnInitDialog();
    CString format;
    GetWindowText(format);
    CString caption;
    caption.Format(format, mLine->GetFzg() + 1);
    SetWindowText(caption);
    const int m = static_cast<int>(mLine->GetMaxWeg());
    mSlider.SetRange(-m, m, TRUE);
    mSlider.SetPos(static_cast<int>(mStartOffset));
    return TRUE;
}

void CFzgMoveDlg::OnHScroll(UINT, UINT, CScrollBar* pScrollBar)
{
    if (pScrollBar != nullptr)
    {
        MoveTo(mSlider.GetPos());
    }
    Default();
}

BOOL CFzgMoveDlg::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYUP)
    {
        return TRUE;
    }
    if (pMsg->message == WM_KEYDOWN)
    {
        const int key = KeyValue(pMsg->wParam);
        if (key != 0)
        {
            const int step = (::GetKeyState(VK_CONTROL) & 0x8000) != 0 ? 100 * key : key;
            mSlider.SetPos(ClampToRange(mSlider.GetPos() + step, mSlider.GetRangeMin(), mSlider.GetRangeMax()));
            MoveTo(mSlider.GetPos());
            return TRUE;
        }
    }
    return CMDIDialog::PreTranslateMessage(pMsg);
}

void CFzgMoveDlg::OnLeft()
{
    MSG msg{};
    msg.hwnd = GetSafeHwnd();
    msg.message = WM_KEYDOWN;
    msg.wParam = kOemMinus;
    PreTranslateMessage(&msg);
}

void CFzgMoveDlg::OnRight()
{
    MSG msg{};
    msg.hwnd = GetSafeHwnd();
    msg.message = WM_KEYDOWN;
    msg.wParam = kOemPlus;
    PreTranslateMessage(&msg);
}

double CFzgMoveDlg::GetWegRelative(const CFahrlinie& line)
{
    const CKesData* data = line.GetKesData();
    const int n = line.GetFzg();
    if (!data || n < 0 || n >= CKesData::kFahrzeuge)
    {
        return 0.0;
    }
    return -data->UPa(n).mWegOffset * kCmProM;
}

void CFzgMoveDlg::MoveTo(double offset)
{
    mView->InvalObj(mLine);
    CKesData* data = mLine->GetKesData();
    const int n = mLine->GetFzg();
    if (data && n >= 0 && n < CKesData::kFahrzeuge)
    {
        // A larger path offset places the vehicle further back on its line.
        data->UPa(n).mWegOffset = -offset / kCmProM;
        mLine->OnTimeChanged(mView);
    }
    mView->InvalObj(mLine);
}

void CFzgMoveDlg::OnOK()
{
    if (mView->GetSafeHwnd())
    {
        mView->Invalidate(TRUE);
    }
    if (CKesData* data = mLine->GetKesData())
    {
        // The new place is the vehicle's path offset in the document: the document is to be saved.
        if (GetWegRelative(*mLine) != mStartOffset)
        {
            data->SetModifiedFlag(TRUE);
        }
        const auto n = static_cast<WPARAM>(mLine->GetFzg());
        data->BroadcastMessage(UM_STROBOS_CHANGED, n, 0, HWND(nullptr));
        data->BroadcastMessage(UM_BREMSSPUREN_CHANGED, n, 0, HWND(nullptr));
        for (UINT message : kFolgeNachrichten)
        {
            data->BroadcastMessage(message, n, 0, HWND(nullptr));
        }
    }
    CMDIDialog::OnOK();
}

void CFzgMoveDlg::OnCancel()
{
    MoveTo(mStartOffset);
    CMDIDialog::OnCancel();
}
