#include "app/views2d/koord_sicht_wi_dlg.h"

#include "app/dialogs/dialog_layout.h"
#include "app/dialogs/sicht_winkel_dlg.h"
#include "app/ids/kes_ids.h"
#include "app/views2d/movie_dialog_ids.h"
#include "app/views2d/movie_strings.h"
#include "app/views2d/movie_view.h"
#include "app/views2d/movie_view_constants.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/kesmv/mv_fzg.h"
#include "platform/kesmv/mv_list.h"
#include "platform/kesmv/mv_sicht_lin.h"
#include "platform/mfc/afx.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

namespace
{
CKoordSichtWiDlg* s_pKoordSichtWiDlg = nullptr;
constexpr double kGradProRad = 57.29577951308232;
constexpr double kRadProGrad = 0.017453292519943295;
// Right-aligned statics.
constexpr DWORD kRechts = 0x0002;
constexpr const char* kStriche = "------ ";

int PackIds(int high, int low)
{
    return static_cast<int>((static_cast<unsigned>(high) << 16) | (static_cast<unsigned>(low) & 0xFFFF));
}

// A value as the format shows it; one that rounds to zero shows without a sign.
CString Value(const char* format, double value)
{
    CString text;
    text.Format(format, value);
    if (std::strtod(text, nullptr) == 0.0)
    {
        text.Format(format, 0.0);
    }
    return text;
}

double Arg(MvPoint from, MvPoint to)
{
    return std::atan2(to.y - from.y, to.x - from.x);
}
} // namespace

void RegisterKoordSichtWiTemplate()
{
    CDlgLayout d("Sichtwinkel", 560, 150);
    d.Static(IDC_KS_TITEL, 12, 10, 400, 20, "");
    d.Button(IDC_KS_EINSTELLUNG, 430, 8, 118, "Einstellung");
    d.Static(IDC_KS_KOPF, 12, 40, 110, 20, "Fzg -> Obj");
    d.Static(IDC_KS_KOPF_A, 130, 40, 90, 20, "a", kRechts);
    d.Static(IDC_KS_KOPF_W, 230, 40, 90, 20, "w", kRechts);
    d.Static(IDC_KS_KOPF_DA, 330, 40, 90, 20, "Da", kRechts);
    d.Static(IDC_KS_KOPF_DW, 430, 40, 90, 20, "Dw", kRechts);
    d.Static(IDC_KS_LABEL1, 12, 70, 110, 20, "");
    d.Static(IDC_KS_WINKEL1, 130, 70, 90, 20, "", kRechts);
    d.Static(IDC_KS_GESCHW1, 230, 70, 90, 20, "", kRechts);
    d.Static(IDC_KS_DIFF_WINKEL, 330, 85, 90, 20, "", kRechts);
    d.Static(IDC_KS_MARKE, 430, 70, 90, 20, "", kRechts);
    d.Static(IDC_KS_LABEL2, 12, 100, 110, 20, "");
    d.Static(IDC_KS_WINKEL2, 130, 100, 90, 20, "", kRechts);
    d.Static(IDC_KS_GESCHW2, 230, 100, 90, 20, "", kRechts);
    d.Static(IDC_KS_DIFF_GESCHW, 430, 100, 90, 20, "", kRechts);
    d.Register(IDD_KOORD_SICHTWI);
}

void CKoordSichtWiDlg::Toggle(CKesData* pData, CMovieView* pView)
{
    if (s_pKoordSichtWiDlg && s_pKoordSichtWiDlg->GetSafeHwnd())
    {
        s_pKoordSichtWiDlg->DestroyWindow();
        return;
    }
    CWnd* focus = CWnd::GetFocus();
    const HWND focusWnd = focus ? focus->GetSafeHwnd() : nullptr;
    auto* dialog = new CKoordSichtWiDlg(pData, pView);
    if (!dialog->DoModeless(nullptr))
    {
        delete dialog;
        return;
    }
    if (focusWnd && ::IsWindow(focusWnd))
    {
        ::SetFocus(focusWnd);
    }
}

bool CKoordSichtWiDlg::IsOpen()
{
    return s_pKoordSichtWiDlg && s_pKoordSichtWiDlg->GetSafeHwnd();
}

CKoordSichtWiDlg* CKoordSichtWiDlg::GetInstance()
{
    return s_pKoordSichtWiDlg;
}

void CKoordSichtWiDlg::CloseFor(const CMovieView* pView)
{
    if (s_pKoordSichtWiDlg && s_pKoordSichtWiDlg->mView == pView && s_pKoordSichtWiDlg->GetSafeHwnd())
    {
        s_pKoordSichtWiDlg->DestroyWindow();
    }
}

CKoordSichtWiDlg::CKoordSichtWiDlg(CKesData* pData, CMovieView* pView)
    : CMDIDialog(IDD_KOORD_SICHTWI, pView), mData(pData), mView(pView)
{
    CDlgLayout::RegisterOnce(IDD_KOORD_SICHTWI, RegisterKoordSichtWiTemplate);
    SetKesData(pData);
    LOGFONT font{};
    font.lfHeight = 18;
    std::snprintf(font.lfFaceName, sizeof font.lfFaceName, "%s", "Symbol");
    mFont.CreateFontIndirect(&font);
}

CKoordSichtWiDlg::~CKoordSichtWiDlg()
{
    if (s_pKoordSichtWiDlg == this)
    {
        s_pKoordSichtWiDlg = nullptr;
    }
}

void CKoordSichtWiDlg::SetupWindow()
{
    CMDIDialog::SetupWindow();
    for (UINT id : {IDC_KS_LABEL1, IDC_KS_LABEL2, IDC_KS_KOPF_A, IDC_KS_KOPF_W, IDC_KS_KOPF_DA, IDC_KS_KOPF_DW})
    {
        if (CWnd* item = GetDlgItem(static_cast<int>(id)))
        {
            item->SetFont(&mFont, FALSE);
        }
    }
    s_pKoordSichtWiDlg = this;
    if (mData)
    {
        mData->RegisterBroadcastWnd(this);
        mData->mSichtWinkel.mAktiv = 1;
    }
    SendLinkBroadcasts();
    Refresh();
}

void CKoordSichtWiDlg::ShutDownWindow()
{
    if (mData)
    {
        mData->mSichtWinkel.mAktiv = 0;
    }
    SendLinkBroadcasts();
    if (mData)
    {
        mData->UnregisterBroadcastWnd(this);
    }
    if (s_pKoordSichtWiDlg == this)
    {
        s_pKoordSichtWiDlg = nullptr;
    }
    if (mView && mView->GetSafeHwnd())
    {
        mView->Invalidate(TRUE);
    }
    CMDIDialog::ShutDownWindow();
}

BOOL CKoordSichtWiDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if ((message == WM_CTLCOLORSTATIC || message == WM_CTLCOLORBTN) && lParam)
    {
        COLORREF text = 0;
        COLORREF background = 0;
        const UINT id = static_cast<UINT>(CWnd::FromHandle(reinterpret_cast<HWND>(lParam))->GetDlgCtrlID());
        if (CtlColors(id, text, background))
        {
            if (CDC* dc = CDC::FromHandle(reinterpret_cast<HDC>(wParam)))
            {
                dc->SetTextColor(text);
                dc->SetBkColor(background);
            }
            if (!mBackgroundBrush.GetSafeHandle() || mBrushColour != background)
            {
                mBackgroundBrush.DeleteObject();
                mBackgroundBrush.CreateSolidBrush(background);
                mBrushColour = background;
            }
            if (pResult)
            {
                *pResult = reinterpret_cast<LRESULT>(mBackgroundBrush.GetSafeHandle());
            }
            return TRUE;
        }
    }
    if (message == UM_UPDATE_DIALOG || message == UM_TIME_CHANGED)
    {
        Refresh();
        if (pResult)
        {
            *pResult = 0;
        }
        return TRUE;
    }
    return CMDIDialog::OnWndMsg(message, wParam, lParam, pResult);
}

const CKoordSichtWiDlg::Work& CKoordSichtWiDlg::GetWork() const
{
    static const Work none;
    return mData ? mData->mSichtWiArbeit : none;
}

int CKoordSichtWiDlg::MarkerIndex(double diffGeschw)
{
    const double h = std::fabs(diffGeschw * kRadProGrad);
    const double P = KesCfg.mPraxisfaktor;
    if (h < P * KesCfg.mUntergrenze)
    {
        return 0;
    }
    return h < P * KesCfg.mObergrenze ? 1 : 2;
}

bool CKoordSichtWiDlg::CtlColors(UINT id, COLORREF& text, COLORREF& background) const
{
    if (id == IDC_KS_TITEL)
    {
        return false;
    }
    text = KesCfg.mSichtWiTextFarbe;
    background = KesCfg.mSichtWiHintergrundFarbe;
    if (!mData)
    {
        return true;
    }
    const Work& work = mData->mSichtWiArbeit;
    const auto on = [this](int n) { return IsFzg(n) && mData->UPa(n).mEin != 0; };
    const auto fzgColour = [this](int n) { return mData->GetColor(KES_COLOR_FZG_FIRST + static_cast<UINT>(n)); };
    if (id == IDC_KS_LABEL1 || id == IDC_KS_WINKEL1 || id == IDC_KS_GESCHW1)
    {
        // Without a foveal vehicle (a fixed angle or point) the row takes the colour before vehicle 1's.
        if ((work.f == -1 && work.m > 0) || (work.f != -1 && (on(work.f) || work.m > 0)))
        {
            text = fzgColour(work.f);
        }
    }
    else if (id == IDC_KS_LABEL2 || id == IDC_KS_WINKEL2 || id == IDC_KS_GESCHW2)
    {
        if (work.p != -1 && on(work.p))
        {
            text = fzgColour(work.p);
        }
    }
    else if (id == IDC_KS_MARKE)
    {
        text = KesCfg.mSichtWiMarkerFarbe[MarkerIndex(work.diffGeschw)];
    }
    return true;
}

BOOL CKoordSichtWiDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_KS_EINSTELLUNG && HIWORD(wParam) == BN_CLICKED)
    {
        OnEinstellung();
        return TRUE;
    }
    return CMDIDialog::OnCommand(wParam, lParam);
}

void CKoordSichtWiDlg::OnEinstellung()
{
    CSichtWinkelDlg::RunModal(mView, mData);
}

void CKoordSichtWiDlg::SendLinkBroadcasts()
{
    if (!mData)
    {
        return;
    }
    const CSichtWiDat& r = mData->mSichtWinkel;
    const int a = r.mAktiv != 0 ? 1 : 0;
    const int o = static_cast<int>(r.mBeobachter);
    const int p = static_cast<int>(r.mPeripher);
    const int f = static_cast<int>(r.mFoveal);
    const int m = r.mModus;
    const auto send = [&](int on, int lParam)
    { mData->SendBroadcastMessage(UM_SICHTLINIEN_CHANGED, static_cast<WPARAM>(on), lParam, HWND(nullptr)); };
    if (o != -1 && p != -1)
    {
        send(a, PackIds(p, o));
    }
    if (o != -1 && f != -1)
    {
        send(m == 0 && a, PackIds(f, static_cast<int>(IDC_MV_SICHTWINKEL_FZG) + o));
    }
    send(m == 1 && a, PackIds(static_cast<int>(IDC_MV_SICHTWINKEL_WINKEL) + o, o));
    send(m == 2 && a, PackIds(static_cast<int>(IDC_MV_SICHTWINKEL_PUNKT) + o, o));
}

double CKoordSichtWiDlg::WrapAngle180(double angle)
{
    if (!std::isfinite(angle))
    {
        return angle;
    }
    while (angle < -180.0)
    {
        angle += 360.0;
    }
    while (angle > 180.0)
    {
        angle -= 360.0;
    }
    return angle;
}

bool CKoordSichtWiDlg::IsMoving(int n, double t) const
{
    if (!mData || !IsFzg(n))
    {
        return false;
    }
    const double d = t - mData->UPa(n).mZeitOffset;
    CWegZeitDat wz = mData->WZDat(n);
    double s = 0.0;
    double v = 0.0;
    return d >= 0.0 && d <= wz.ZeitMaxPos() && wz.WegGeschwRechnen(d, s, v, 0) != 0;
}

bool CKoordSichtWiDlg::ComputeAngles(Work& work, double t, CMvList* pList)
{
    const int o = work.o;
    const int p = work.p;
    const int m = work.m;
    // A step of no time gives no angular velocity.
    if (CSichtWiDat::SichtWiTms <= 0)
    {
        return false;
    }
    if (!pList || !mView || !IsFzg(o) || !IsFzg(p) || (m == 0 && work.f == CMovieView::kFzg) || m < 0 || m > 2)
    {
        return false;
    }
    auto* fzg = DYNAMIC_DOWNCAST(CMvFzg, pList->FindByObjId(CMovieView::GetVehicleItemId(o)));
    const UINT fovealBase =
        m == 0 ? IDC_MV_SICHTWINKEL_FZG : (m == 1 ? IDC_MV_SICHTWINKEL_WINKEL : IDC_MV_SICHTWINKEL_PUNKT);
    auto* foveal = DYNAMIC_DOWNCAST(CMvSichtLin, pList->FindByObjId(static_cast<int>(fovealBase) + o));
    auto* sight = DYNAMIC_DOWNCAST(CMvSichtLin, pList->FindByObjId(CMovieView::SichtLinObjId(o, p)));
    CMvObject* grid = pList->FindByObjId(CMovieView::kGridId);
    if (!fzg || !foveal || !sight || !grid)
    {
        return false;
    }
    const double T = CSichtWiDat::SichtWiTms / 1000.0;
    const double times[3] = {t - T, t, t + T};
    MvPoint A[3];
    MvPoint B[3];
    MvPoint C[3];
    bool okF[3] = {};
    bool okS[3] = {};
    double psi = 0.0;
    bool okPsi = false;
    // The links are read with the movie at each of the three times; the movie goes back to t afterwards.
    for (int i = 0; i < 3; ++i)
    {
        mView->SetMovieTime(times[i], 0);
        const CMvTransf M = grid->GetWorldTransf();
        okF[i] = foveal->GetWorldLinkPoints(A[i], B[i]);
        if (okF[i])
        {
            A[i] = M.InverseTransf(A[i]);
            B[i] = M.InverseTransf(B[i]);
        }
        if (i == 1)
        {
            psi = fzg->GetWorldRotation();
            okPsi = true;
            const MvPoint p0 = M.InverseTransf(MvPoint{0.0, 0.0});
            const MvPoint p1 = M.InverseTransf(MvPoint{10.0 * std::cos(psi), 10.0 * std::sin(psi)});
            psi = Arg(p0, p1);
        }
        MvPoint start;
        okS[i] = sight->GetWorldLinkPoints(start, C[i]);
        if (okS[i])
        {
            C[i] = M.InverseTransf(C[i]);
        }
    }
    mView->SetMovieTime(t, 0);
    if (!okPsi || (!okF[1] && !okS[1]))
    {
        return false;
    }
    work.kurs = psi * kGradProRad;
    // A missing moment is taken on from the middle one.
    const auto extrapolate = [](MvPoint mid, MvPoint other) {
        return MvPoint{2 * mid.x - other.x, 2 * mid.y - other.y};
    };
    if (!okF[0])
    {
        A[0] = extrapolate(A[1], A[2]);
        B[0] = extrapolate(B[1], B[2]);
    }
    if (!okF[2])
    {
        A[2] = extrapolate(A[1], A[0]);
        B[2] = extrapolate(B[1], B[0]);
    }
    if (!okS[0])
    {
        C[0] = extrapolate(C[1], C[2]);
    }
    if (!okS[2])
    {
        C[2] = extrapolate(C[1], C[0]);
    }
    // The three angles are taken next to the middle one, so that a view across the back (+-180 degrees) neither
    // averages to a wrong side nor jumps by a full turn in the angular velocity.
    const auto evaluate = [&](const MvPoint(&ends)[3], double& angle, double& velocity)
    {
        double a[3];
        for (int i = 0; i < 3; ++i)
        {
            a[i] = WrapAngle180(Arg(A[i], ends[i]) * kGradProRad - work.kurs);
        }
        const double a0 = a[1] + WrapAngle180(a[0] - a[1]);
        const double a2 = a[1] + WrapAngle180(a[2] - a[1]);
        angle = WrapAngle180((a0 + a[1] + a2) / 3.0);
        velocity = -(a2 - a0) / (2.0 * CSichtWiDat::SichtWiTms) * 1000.0;
    };
    evaluate(B, work.winkelFoveal, work.geschwFoveal);
    evaluate(C, work.winkelPeripher, work.geschwPeripher);
    work.diffWinkel = WrapAngle180(work.winkelPeripher - work.winkelFoveal);
    work.diffGeschw = work.geschwPeripher - work.geschwFoveal;
    work.kurs = WrapAngle180(work.kurs);
    return true;
}

void CKoordSichtWiDlg::Refresh()
{
    if (!mData || !GetSafeHwnd())
    {
        return;
    }
    const double t = mData->m_dAktZeit;
    const CSichtWiDat& r = mData->mSichtWinkel;
    CSichtWiArbeit& work = mData->mSichtWiArbeit;
    work.o = static_cast<int>(r.mBeobachter);
    work.m = r.mModus;
    work.f = static_cast<int>(r.mFoveal);
    work.p = static_cast<int>(r.mPeripher);
    work.winkel = r.mWinkel;
    work.punktX = r.mPunktX;
    work.punktY = r.mPunktY;
    const int o = work.o;
    const int m = work.m;
    const int f = work.f;
    const int p = work.p;
    const bool observerMoving = IsMoving(o, t);
    const auto on = [&](int n) { return IsFzg(n) && mData->UPa(n).mEin != 0; };
    const double c = CSichtWiDat::InGrad ? 1.0 : kRadProGrad;
    const char* format = CSichtWiDat::InGrad ? "%6.3f " : "%6.4f ";
    if (on(o) && on(p) && (m != 0 || on(f)))
    {
        ComputeAngles(work, t, mView ? mView->GetMvList() : nullptr);
    }
    CString text;
    text.Format(MovieString(CSichtWiDat::InGrad ? IDS_SICHTWINKEL_GRAD : IDS_SICHTWINKEL_RAD), t);
    SetDlgItemText(static_cast<int>(IDC_KS_TITEL), text);

    for (int row = 1; row <= 2; ++row)
    {
        const int v = row == 1 ? f : p;
        if (!(on(v) || (row == 1 && m > 0)))
        {
            continue;
        }
        const bool valid = !(observerMoving && (m == 0 || row == 2)) || IsMoving(v, t);
        CString label;
        if (row == 1 && m == 1)
        {
            label.Format("%i -> a", o + 1);
        }
        else if (row == 1 && m == 2)
        {
            // The circled plus of the "Symbol" face.
            label.Format("%i -> \xC3\x85", o + 1);
        }
        else
        {
            label.Format("%i -> %i", o + 1, v + 1);
        }
        SetDlgItemText(static_cast<int>(row == 1 ? IDC_KS_LABEL1 : IDC_KS_LABEL2), label);
        CString angle = kStriche;
        CString velocity = kStriche;
        if (valid && observerMoving)
        {
            angle = Value(format, (row == 1 ? work.winkelFoveal : work.winkelPeripher) * c);
            velocity = Value(format, (row == 1 ? work.geschwFoveal : work.geschwPeripher) * c);
        }
        SetDlgItemText(static_cast<int>(row == 1 ? IDC_KS_WINKEL1 : IDC_KS_WINKEL2), angle);
        SetDlgItemText(static_cast<int>(row == 1 ? IDC_KS_GESCHW1 : IDC_KS_GESCHW2), velocity);
    }

    if ((f != -1 || m != 0) && on(p))
    {
        CString marker = "------";
        CString diffAngle = kStriche;
        CString diffVelocity = kStriche;
        if (observerMoving)
        {
            static const char* const kMarker[] = {"------", "??????", "!!!!!!"};
            marker = kMarker[MarkerIndex(work.diffGeschw)];
            diffAngle = Value(format, work.diffWinkel * c);
            diffVelocity = Value(format, work.diffGeschw * c);
        }
        SetDlgItemText(static_cast<int>(IDC_KS_MARKE), marker);
        SetDlgItemText(static_cast<int>(IDC_KS_DIFF_WINKEL), diffAngle);
        SetDlgItemText(static_cast<int>(IDC_KS_DIFF_GESCHW), diffVelocity);
    }
}
