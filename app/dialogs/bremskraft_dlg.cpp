#include "app/dialogs/bremskraft_dlg.h"

#include "platform/basilo/edit_double.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/scal_bmp.h"
#include "platform/basilo/ui_helpers.h"
#include "platform/mfc/dc.h"
#include "platform/mfc/gdi_object.h"
#include "platform/mfc/win_app.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
constexpr COLORREF kLinie = 0x00000000;
constexpr COLORREF kHintergrund = 0x00FFFFFF;
} // namespace

CBremskraftDlg::CBremskraftDlg(CKesData* pData, int n) : CFzgDialog(kIDD, AfxGetMainWnd(), pData, n) {}

CBremskraftDlg::~CBremskraftDlg()
{
    for (CScalBmp* picture : mBilder)
    {
        delete picture;
    }
}

void CBremskraftDlg::BuildObjects()
{
    const CEditColors* colors = &KesCfg.mEditFarben;
    double* below[4] = {&mKfz.mBremsUnten[CKfzDaten::VL], &mKfz.mBremsUnten[CKfzDaten::VR],
                        &mKfz.mBremsUnten[CKfzDaten::HL], &mKfz.mBremsUnten[CKfzDaten::HR]};
    double* above[4] = {&mKfz.mBremsOben[CKfzDaten::VL], &mKfz.mBremsOben[CKfzDaten::VR],
                        &mKfz.mBremsOben[CKfzDaten::HL], &mKfz.mBremsOben[CKfzDaten::HR]};
    for (int i = 0; i < 4; ++i)
    {
        new CEditDouble(this, IDC_BKV_UNTEN + static_cast<UINT>(i), below[i], 0, 100, 3, 0.0, colors, &mMapColors);
        new CEditDouble(this, IDC_BKV_OBEN + static_cast<UINT>(i), above[i], 0, 100, 3, 0.0, colors, &mMapColors);
    }
    new CEditDouble(this, IDC_BKV_KNICK, &mKfz.mKnickZ, 0, 100, 3, 0.0, colors, &mMapColors);
}

void CBremskraftDlg::SetupWindow()
{
    const UINT pictures[2] = {IDC_BKV_BILD_OBEN, IDC_BKV_BILD_UNTEN};
    for (int i = 0; i < 2; ++i)
    {
        mBilder[i] = new CScalBmp(this, pictures[i], true);
        mBilder[i]->LoadBitmap(pictures[i]);
    }
    CString caption;
    GetWindowText(caption);
    SetFzgCaption(caption);
    SetFzgFarben();
    UpdateDialog();
}

void CBremskraftDlg::OnValueChanged(int id, LPARAM /*flag*/)
{
    // The shares of one distribution add up to 1: both wheels of an axle carry the same share.
    for (double* shares : {mKfz.mBremsUnten, mKfz.mBremsOben})
    {
        const int first = static_cast<int>(shares == mKfz.mBremsUnten ? IDC_BKV_UNTEN : IDC_BKV_OBEN);
        if (id < first || id > first + 3)
        {
            continue;
        }
        PairShares(shares, id - first);
    }
    Zurueckschreiben();
    UpdateDialog();
    Invalidate();
    UpdateWindow();
}

void CBremskraftDlg::PairShares(double shares[4], int wheel)
{
    if (wheel < 0 || wheel > 3)
    {
        return;
    }
    const double share = std::clamp(shares[wheel], 0.0, 0.5);
    const bool front = wheel < 2;
    shares[front ? CKfzDaten::VL : CKfzDaten::HL] = shares[front ? CKfzDaten::VR : CKfzDaten::HR] = share;
    shares[front ? CKfzDaten::HL : CKfzDaten::VL] = shares[front ? CKfzDaten::HR : CKfzDaten::VR] = 0.5 - share;
}

void CBremskraftDlg::InstalledDistribution(BkvPunkt points[3]) const
{
    const double k1 = mKfz.mBremsUnten[CKfzDaten::HL] / std::max(mKfz.mBremsUnten[CKfzDaten::VL], 0.01);
    const double k2 = mKfz.mBremsOben[CKfzDaten::HL] / std::max(mKfz.mBremsOben[CKfzDaten::VL], 0.01);
    const double z = mKfz.mKnickZ;
    const double xKnee = z / (k1 + 1.0);
    points[0] = {0.0, 0.0};
    points[1] = {xKnee, xKnee * k1};
    points[2] = {1.0, (1.0 - xKnee) * k2 + xKnee * k1};
}

double CBremskraftDlg::IdealY(double x, double c, double chi)
{
    const double d = (1.0 - c) / (2.0 * chi);
    return std::sqrt(x / chi + d * d) - d - x;
}

void CBremskraftDlg::DrawDiagram(CDC& dc, const CRect& rect, int layer)
{
    const int left = rect.left, top = rect.top, right = rect.right, bottom = rect.bottom;
    const int s = (right - left - 60) / 5;
    const int a = 5 * s;
    const int ox = left + 30, oy = bottom - 30;
    const int plotTop = top + 30;
    auto px = [&](double v) { return static_cast<int>(ox + a * v); };
    auto py = [&](double v) { return static_cast<int>(oy - a * v); };
    dc.SetBkMode(TRANSPARENT);
    if (layer == 0)
    {
        dc.Rectangle(left, top, right, bottom);
        dc.Rectangle(left + 30, top + 30, left + 30 + a, bottom - 30);
        dc.SetTextAlign(TA_RIGHT | TA_BOTTOM);
        for (const CPoint& p : {CPoint(left + 10, top + 17), CPoint(left + 10, top + 37),
                                CPoint(right - 18, bottom - 32), CPoint(right - 18, bottom - 12)})
        {
            dc.TextOut(p.x, p.y, CString("F"));
        }
        dc.SetTextAlign(TA_LEFT | TA_BASELINE);
        const CString indices[4] = {LoadText(IDS_BKV_BH, "Bh").Left(4), CString("G"),
                                    LoadText(IDS_BKV_BV, "Bv").Left(4), CString("G")};
        const CPoint at[4] = {CPoint(left + 10, top + 17), CPoint(left + 10, top + 37), CPoint(right - 18, bottom - 32),
                              CPoint(right - 18, bottom - 12)};
        for (int i = 0; i < 4; ++i)
        {
            dc.TextOut(at[i].x, at[i].y, indices[i]);
        }
        dc.MoveTo(left, top + 19);
        dc.LineTo(left + 25, top + 19);
        dc.MoveTo(right - 28, bottom - 30);
        dc.LineTo(right - 3, bottom - 30);
        int rowX = -1;
        for (int k = 1; k <= 5; ++k)
        {
            char label[8];
            std::snprintf(label, sizeof(label), "z=%.1f", 0.2 * k);
            const int y = oy - k * s;
            const int x = ox + k * s;
            if (y > plotTop)
            {
                dc.SetTextAlign(TA_LEFT | TA_BASELINE);
                dc.TextOut(left + 15, y + 5, CString(label + 2));
                dc.MoveTo(left + 30, y);
                dc.LineTo(left + 35, y);
            }
            dc.SetTextAlign(TA_CENTER | TA_BOTTOM);
            dc.TextOut(x, bottom - 2, CString(label + 2));
            dc.MoveTo(x, bottom - 30);
            dc.LineTo(x, bottom - 35);
            dc.MoveTo(x, bottom - 30);
            if (y > plotTop)
            {
                dc.LineTo(left + 30, y);
            }
            else
            {
                dc.LineTo(x - (bottom - top - 60), top + 30);
            }
            dc.SetTextAlign(TA_LEFT | TA_TOP);
            if (y + 10 > plotTop)
            {
                dc.TextOut(left + 32, y + 10, CString(label));
            }
            else
            {
                rowX = rowX < 0 ? left + 30 + s / 2 : rowX + s;
                dc.TextOut(rowX, top + 40, CString(label));
            }
        }
        return;
    }
    if (layer == 1)
    {
        const double l = mKfz.mRadstand;
        if (l <= 0.0 || mKfz.mSchwerpunktAbstand <= 0.0 || mKfz.mSchwerpunktHoehe <= 0.0)
        {
            return; // no ideal distribution without a centre of gravity between the axles
        }
        const double c = mKfz.mSchwerpunktAbstand / l;
        const double chi = mKfz.mSchwerpunktHoehe / l;
        const double mu = KesCfg.mReibungskoeffizient;
        POINT curve[51];
        for (int i = 0; i <= 50; ++i)
        {
            const double x = 0.02 * i;
            curve[i] = {px(x), py(IdealY(x, c, chi))};
        }
        dc.Polyline(curve, 51);
        const double h = mu * c / (mu * chi + 1.0);
        dc.MoveTo(px(0.0), py(h));
        dc.LineTo(px(1.0), py((1.0 - chi / c) * h));
        const double xMu = (mu * chi + 1.0 - c) * mu;
        const double yMu = (c - mu * chi) * mu;
        const double x0 = (1.0 - yMu / ((1.0 - c) / chi + yMu)) * xMu;
        dc.MoveTo(px(xMu), py(yMu));
        dc.LineTo(px(x0), py(0.0));
        const int mx = (px(0.0) + px(xMu)) / 2, my = (py(h) + py(yMu)) / 2;
        const int fx = (px(xMu) + px(x0)) / 2, fy = (py(yMu) + py(0.0)) / 2;
        dc.SetTextColor(mData != nullptr ? mData->GetColor(KES_COLOR_FZG_FIRST + static_cast<UINT>(mFzg)) : 0);
        dc.SetTextAlign(TA_RIGHT | TA_BOTTOM);
        dc.TextOut(mx, my - 10, CString("f"));
        dc.TextOut(fx + 10, fy, CString("f"));
        dc.SetTextAlign(TA_LEFT | TA_BASELINE);
        dc.TextOut(mx + 2, my - 10, LoadText(IDS_BKV_HMAX, "Hmax"));
        dc.TextOut(fx + 12, fy, LoadText(IDS_BKV_VMAX, "Vmax"));
        return;
    }
    BkvPunkt points[3];
    InstalledDistribution(points);
    dc.MoveTo(px(points[0].x), py(points[0].y));
    dc.LineTo(px(points[1].x), py(points[1].y));
    dc.LineTo(px(points[2].x), py(points[2].y));
}

void CBremskraftDlg::Paint()
{
    if (!mRectsTaken)
    {
        // The frames mark where the layers go; they are hidden once their rectangles are taken.
        for (int i = 0; i < 3; ++i)
        {
            if (CWnd* frame = GetDlgItem(static_cast<int>(kRahmen[i])))
            {
                frame->GetWindowRect(&mRects[i]);
                ScreenToClient(&mRects[i]);
                frame->ShowWindow(SW_HIDE);
            }
        }
        mRectsTaken = true;
    }
    CPaintDC dc(this);
    const COLORREF vehicle = mData != nullptr ? mData->GetColor(KES_COLOR_FZG_FIRST + static_cast<UINT>(mFzg)) : 0;
    CBrush background(kHintergrund);
    CBrush* oldBrush = dc.SelectObject(&background);
    const struct
    {
        int width;
        COLORREF color;
    } pens[3] = {{1, kLinie}, {1, vehicle}, {2, vehicle}};
    for (int layer = 0; layer < 3; ++layer)
    {
        CPen pen(PS_SOLID, pens[layer].width, pens[layer].color);
        CPen* oldPen = dc.SelectObject(&pen);
        DrawDiagram(dc, mRects[layer], layer);
        dc.SelectObject(oldPen);
    }
    dc.SelectObject(oldBrush);
    for (const CScalBmp* picture : mBilder)
    {
        if (picture != nullptr)
        {
            picture->Paint(dc);
        }
    }
}

BOOL CBremskraftDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_PAINT)
    {
        Paint();
        if (pResult != nullptr)
        {
            *pResult = 0;
        }
        return TRUE;
    }
    return CFzgDialog::OnWndMsg(message, wParam, lParam, pResult);
}
