// Vehicle curves of the path-time diagram: sampling from the path-time data and placement from the display
// parameters.
#include "app/views2d/wz_dia_view.h"

#include "app/views2d/darst_tool_bar.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/basilo/units_system_configuration.h"
#include "platform/kesmv/mv_curve.h"
#include "platform/kesmv/mv_ruler.h"

#include <algorithm>
#include <cmath>

namespace
{
// Sampling step of a phase (s) and the fewest samples a phase of positive duration gets.
constexpr double kSampleStep = 0.1;
constexpr double kMinSamples = 20.0;
// Durations below this count as 0.
constexpr double kZeroDuration = 1e-10;
// Most samples a phase gets: a longer phase is sampled with a wider step, and a step too small to advance the time
// still ends the phase.
constexpr double kMaxSamples = 10000.0;
// Two placement values that differ by less are the same.
constexpr double kSameValue = 1e-10;

bool DoubleEquals(double a, double b)
{
    return std::abs(a - b) < kSameValue;
}
} // namespace

void CWZDiaView::AddCurvePoint(CKesData* pData, int n, CDrawSpline& spline, CMvCurve* pCurve, double s, double t,
                               double v, bool bMark, int phase)
{
    (void)pData, (void)n;
    MvPoint p;
    switch (m_nDiaTyp)
    {
    case kWegZeit:
        p = MvPoint{s, t};
        break;
    case kWegGeschw:
        p = MvPoint{s, v};
        break;
    case kZeitGeschw:
        p = MvPoint{t, v};
        break;
    default:
        break;
    }
    // Broken data (an infinite or undefined duration or speed) give no point to draw, fit or export.
    if (!std::isfinite(p.x) || !std::isfinite(p.y))
    {
        return;
    }
    spline.Add(p, CDrawSpline::kLineNode);
    if (bMark && pCurve)
    {
        pCurve->AddMark(COrdner{p, phase});
    }
}

void CWZDiaView::BuildVehicleCurve(int n)
{
    CKesData* data = Data();
    CMvCurve* curve = GetKurve(n);
    if (!data || !curve)
    {
        return;
    }
    CWegZeitDat& wz = data->WZDat(n);
    const UnitsSystemConfiguration& units = UnitsSystemConfiguration::GetInstance();
    CDrawSpline spline;
    spline.Reset(10, 100);
    curve->SetHasData(0);
    curve->ClearPath();
    curve->ResetMarks(10);
    if (wz.DatenVorhanden(-1))
    {
        // The data's own axes start at their start time and start path; the curve counts both from the start of
        // phase 0, where its first point lies.
        const double t0 = wz.mStartZeit;
        const double s0 = wz.mStartWeg;
        double S = 0.0;
        double T = 0.0;
        bool first = true;
        for (int i = 0; i < CWegZeitDat::kPhasen; ++i)
        {
            if (!wz.DatenVorhanden(i))
            {
                continue;
            }
            if (first)
            {
                AddCurvePoint(data, n, spline, curve, 0.0, 0.0, units.ConvertSpeedMetricToUnit(wz.mV0[i]), true, 0);
                first = false;
            }
            double d = kSampleStep;
            double D = wz.mDauer[i];
            if (std::abs(D) < kZeroDuration)
            {
                D = 0.0;
            }
            if (D / kSampleStep < kMinSamples && D > 0.0)
            {
                while (D / d < kMinSamples)
                {
                    d /= 2.0;
                }
            }
            double s = S;
            double v = 0.0;
            const double end = wz.m_dZeitEnde[i];
            if (std::isfinite(T) && std::isfinite(end))
            {
                if ((end - T) / d > kMaxSamples)
                {
                    d = (end - T) / kMaxSamples;
                }
                int count = 0;
                for (double a = T; a <= end && count <= kMaxSamples; a += d, ++count)
                {
                    wz.WegGeschwRechnen(t0 + a, s, v, i, 0);
                    AddCurvePoint(data, n, spline, curve, units.ConvertDistanceMetricToUnit(s - s0), a,
                                  units.ConvertSpeedMetricToUnit(v), false, 0);
                }
            }
            S += units.ConvertDistanceMetricToUnit(wz.mWeg[i]);
            // The data count a negative duration as 0 (and so does their end time), so the curve does too.
            T += wz.mDauer[i] > 0.0 ? wz.mDauer[i] : 0.0;
            if (S != 0.0 || T != 0.0)
            {
                s = S;
                wz.WegGeschwRechnen(t0 + T, s, v, 0);
                AddCurvePoint(data, n, spline, curve, units.ConvertDistanceMetricToUnit(s - s0), T,
                              units.ConvertSpeedMetricToUnit(v), true, wz.m_nArt[i]);
            }
        }
        curve->SetPath(spline.ToPath());
        curve->SetHasData(1);
    }
    curve->SetVisible(data->UPa(n).mSichtbar ? TRUE : FALSE);
    // The number stands at the start of the drawn curve: a vehicle without data has no curve to mark (its empty
    // curve stays shown by its display switch), so its number is hidden.
    if (CMvObject* number = FindByTag(GetFzgNrObjId(n)))
    {
        number->SetVisible(curve->GetHasData() ? TRUE : FALSE);
    }
    curve->CreateMarks();
    UpdateOutlineCurves(n);
}

void CWZDiaView::ApplyCurvePlacement(int n)
{
    CKesData* data = Data();
    CMvCurve* curve = GetKurve(n);
    if (!data || !curve)
    {
        return;
    }
    const CUBEParameter& upa = data->UPa(n);
    curve->SetVisible(upa.mSichtbar || upa.mEin ? TRUE : FALSE);
    const double r = upa.mLinksRechts == 1 ? 1.0 : -1.0;
    CMvTransf t = curve->GetTransf();
    switch (m_nDiaTyp)
    {
    case kWegZeit:
        t.SetOrigin(r * upa.mWegOffset, upa.mZeitOffset);
        t.SetScale(r, 1.0);
        break;
    case kWegGeschw:
        t.SetOrigin(r * upa.mWegOffset, 0.0);
        t.SetScale(r, 1.0);
        break;
    case kZeitGeschw:
        t.SetOrigin(upa.mZeitOffset, 0.0);
        t.SetScale(1.0, 1.0);
        break;
    default:
        t.SetOrigin(0.0, 0.0);
        t.SetScale(0.0, 0.0);
        break;
    }
    curve->SetTransf(t);
    curve->Invalidate();
}

void CWZDiaView::StoreCurvePlacement(int n, int notify)
{
    CKesData* data = Data();
    CMvCurve* curve = GetKurve(n);
    if (!data || !curve)
    {
        return;
    }
    CUBEParameter& upa = data->UPa(n);
    bool changed = false;
    const int visible = curve->IsVisible() ? 1 : 0;
    if (visible != upa.mSichtbar)
    {
        upa.mSichtbar = visible;
        changed = true;
    }
    const MvPoint o = curve->GetOrigin();
    const double r = upa.mLinksRechts == 1 ? 1.0 : -1.0;
    auto store = [&](double& field, double value)
    {
        if (!DoubleEquals(field, value))
        {
            changed = true;
        }
        field = value;
    };
    switch (m_nDiaTyp)
    {
    case kWegZeit:
        store(upa.mWegOffset, r * o.x);
        store(upa.mZeitOffset, o.y);
        break;
    case kWegGeschw:
        store(upa.mWegOffset, r * o.x);
        break;
    case kZeitGeschw:
        store(upa.mZeitOffset, o.x);
        break;
    default:
        break;
    }
    const int direction = r == 1.0 ? 1 : 0;
    if (upa.mLinksRechts != direction)
    {
        upa.mLinksRechts = direction;
        changed = true;
    }
    if (changed)
    {
        // The placement is the vehicle's display parameters, saved with the document.
        data->SetModifiedFlag(TRUE);
    }
    if (changed && notify)
    {
        data->BroadcastMessage(UM_UPA_CHANGED, static_cast<WPARAM>(n), 0, this);
    }
}

void CWZDiaView::UpdateOutlineCurves(int n)
{
    CMvCurve* curve = GetKurve(n);
    if (!curve)
    {
        return;
    }
    auto follow = [&](CMvCurve* outline, double shift)
    {
        if (!outline)
        {
            return;
        }
        outline->SetVisible(curve->IsVisible() ? TRUE : FALSE);
        if (!outline->IsVisible())
        {
            return;
        }
        outline->SetPath(curve->GetPath());
        CMvTransf t = curve->GetTransf();
        t.SetOrigin(t.GetOrigin().x + shift, t.GetOrigin().y);
        outline->SetTransf(t);
    };
    follow(m_pKurveVorn[n], GetFrontLength(n));
    follow(m_pKurveHinten[n], -GetRearLength(n));
}

double CWZDiaView::GetFrontLength(int n) const
{
    const CKesData* data = Data();
    if (n < 0 || n >= kFzg || !data)
    {
        return 0.0;
    }
    // The curve follows the vehicle's reference point, the middle of its wheelbase.
    return data->KfzDat(n).Calc_Lv_Lh_HB(false, false).Front;
}

double CWZDiaView::GetRearLength(int n) const
{
    const CKesData* data = Data();
    if (n < 0 || n >= kFzg || !data)
    {
        return 0.0;
    }
    const CKfzDaten& kfz = data->KfzDat(n);
    double length = kfz.Calc_Lv_Lh_HB(false, false).Rear;
    if (kfz.mAnhaengerFlag)
    {
        const int units = kfz.mZweiterAnhaenger ? 2 : 1;
        for (int u = 0; u < units; ++u)
        {
            const CAnhaengerDaten& a = kfz.mAnhaenger[u];
            length += a.mKupplungAbstand + a.mLaenge + a.mDeichsel - a.mUeberhangVorn;
        }
    }
    else if (kfz.mSattelFlag || kfz.mTandemFlag)
    {
        const int units = kfz.mZweiterSattel ? 2 : 1;
        for (int u = 0; u < units; ++u)
        {
            const CSattelDaten& s = kfz.mSattel[u];
            length += s.mLaenge - s.mFrontAbstand - s.mZugAbstand;
        }
    }
    return length;
}

int CWZDiaView::GetCurveIndex(const CMvObject* pObj) const
{
    for (int n = 0; n < kFzg; ++n)
    {
        if (pObj && m_pKurve[n] == pObj)
        {
            return n;
        }
    }
    return -1;
}

void CWZDiaView::OnCurveMoved(CMvView* pView, CMvObject* pCurve)
{
    auto* view = dynamic_cast<CWZDiaView*>(pView);
    const int n = view ? view->GetCurveIndex(pCurve) : -1;
    CKesData* data = view ? view->Data() : nullptr;
    if (n < 0 || !data)
    {
        return;
    }
    view->StoreCurvePlacement(n, 1);
    // The readout of the current time follows the ruler; its time bounds only while it is open.
    if (data->m_pKoordDlg)
    {
        data->m_Koord.FillTimeBounds();
    }
    if (view->m_pLineal && view->m_nDiaTyp == kWegZeit)
    {
        const MvPoint o = view->m_pLineal->GetOrigin();
        data->m_Koord.FillData(n, o.x, o.y, view);
    }
    else if (view->m_pLineal && view->m_nDiaTyp == kZeitGeschw)
    {
        data->m_Koord.FillData(n, data->m_Koord.GetWeg(n), view->m_pLineal->GetOrigin().x, view);
    }
    view->SetAutoScale(false);
    data->WZDat(n).CalcWZPos(*data, n);
    if (view->m_nDiaTyp == kWegGeschw || view->m_nDiaTyp == kZeitGeschw)
    {
        // Speed curves move sideways only.
        const MvPoint o = pCurve->GetOrigin();
        pCurve->SetOrigin(MvPoint{o.x, 0.0});
    }
    view->UpdateOutlineCurves(n);
}

void CWZDiaView::OnFzgEinAus(UINT nID)
{
    CKesData* data = Data();
    const int n = static_cast<int>(nID) - static_cast<int>(ID_FZG_EIN_AUS_FIRST);
    if (!data || n < 0 || n >= kFzg)
    {
        return;
    }
    CUBEParameter& upa = data->UPa(n);
    upa.mEin = upa.mEin ? 0 : 1;
    // The on switch is saved with the document.
    data->SetModifiedFlag(TRUE);
    if (!upa.mEin)
    {
        upa.mSichtbar = 0;
    }
    else if (upa.mZeitspanne)
    {
        // Shown when the current time lies within the calculated data's time range.
        const CWegZeitRechDat calc = data->WZRechDat(n);
        const double first = calc.mZeit[0];
        const double last = *std::max_element(calc.mZeit, calc.mZeit + CWegZeitDat::kPhasen);
        const double t = data->m_dAktZeit - upa.mZeitOffset;
        upa.mSichtbar = first <= t && last >= t ? 1 : 0;
    }
    else
    {
        upa.mSichtbar = 1;
    }
    data->SendBroadcastMessage(UM_UPA_CHANGED, static_cast<WPARAM>(n), 0, HWND(nullptr));
}

void CWZDiaView::OnKurvenNullpunkt()
{
    CKesData* data = Data();
    if (!data)
    {
        return;
    }
    double T0 = data->m_dAktZeit;
    data->m_dAktZeit = 0.0;
    for (int n = 0; n < kFzg; ++n)
    {
        if (!m_pKurve[n] || !m_pKurve[n]->IsVisible())
        {
            continue;
        }
        CUBEParameter& upa = data->UPa(n);
        // The vehicle's current distance counted, as its curve is, from the start of its data.
        double distance = data->m_dAktWeg[n] - data->WZDat(n).mStartWeg;
        if (upa.mZeitOffset > T0)
        {
            T0 = upa.mZeitOffset;
            distance = upa.mWegOffset;
        }
        if (T0 != 0.0 || distance != 0.0)
        {
            // The offsets are the vehicle's display parameters, saved with the document.
            data->SetModifiedFlag(TRUE);
        }
        upa.mZeitOffset -= T0;
        upa.mWegOffset -= distance;
        ApplyCurvePlacement(n);
        GlobalWZDatChanged(n);
        data->BroadcastMessage(UM_UPA_CHANGED, static_cast<WPARAM>(n), 0, HWND(nullptr));
    }
}

bool CWZDiaView::Remove(CMvObject* pObj)
{
    auto* curve = dynamic_cast<CMvCurve*>(pObj);
    if (!curve)
    {
        return CBaseDiagramView::Remove(pObj);
    }
    // A curve is never deleted: it is hidden and its vehicle switched off in the diagrams.
    curve->SetVisible(FALSE);
    CKesData* data = Data();
    const int n = curve->GetFzgNr();
    if (data && n >= 0 && n < kFzg && data->UPa(n).mSichtbar)
    {
        data->UPa(n).mSichtbar = 0;
        data->UPa(n).mEin = 0;
        // The switches are saved with the document.
        data->SetModifiedFlag(TRUE);
        data->BroadcastMessage(UM_UPA_CHANGED, static_cast<WPARAM>(n), 1, HWND(nullptr));
    }
    InvalObj(curve);
    return true;
}
