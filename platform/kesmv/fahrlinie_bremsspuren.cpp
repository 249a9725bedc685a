// The path line's brake marks (see fahrlinie.h).
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/kesmv/fahrlinie.h"
#include "platform/kesmv/mv_dc.h"
#include "platform/kesmv/mv_fzg.h"
#include "platform/kesmv/mv_view.h"
#include "platform/kesmv/mv_wheel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// A mark follows the vehicle's path in steps of this much movie time (a curve stays smooth at every speed that
// brakes to rest within a few seconds).
constexpr double kSchritt = 0.02;     // s
constexpr int kMaxSchritte = 500;     // per phase
constexpr double kGleicheZeit = 1e-9; // s
constexpr double kCmProM = 100.0;

bool HatRaeder(const CKfzDaten& k)
{
    return !k.IsHindernis() && k.mFzgArt != CKfzDaten::Fussgaenger && k.mFzgArt != CKfzDaten::Tier;
}

// The wheel records of the wheels the vehicle has: a two-wheeler's two in a line, else the four of the first two
// axles and those of the further axles whose distances are set.
std::vector<int> Raeder(const CKfzDaten& k)
{
    if (k.IsZweirad())
    {
        return {0, 1};
    }
    std::vector<int> raeder = {0, 1, 2, 3};
    if (k.mAchsabstand2 > 0.0)
    {
        raeder.insert(raeder.end(), {4, 5});
        if (k.mAchsabstand3 > 0.0)
        {
            raeder.insert(raeder.end(), {6, 7});
        }
    }
    if (k.mAchsabstand4 > 0.0)
    {
        raeder.insert(raeder.end(), {8, 9});
    }
    return raeder;
}

// Tyre width of a wheel record, m: the first axle's for the front wheels, the third axle's for the third rear axle
// when it has one of its own, the rear wheels' for the others.
double ReifenBreite(const CKfzDaten& k, int rad)
{
    switch (rad)
    {
    case 0:
    case 3:
    case 8:
    case 9:
        return k.mRadBreiteVorn;
    case 6:
    case 7:
        return k.mRadBreite3 > 0.0 ? k.mRadBreite3 : k.mRadBreiteHinten;
    default:
        return k.mRadBreiteHinten;
    }
}
} // namespace

bool CFahrlinie::IsBremsSpurenVisible() const
{
    const CKesData* data = GetKesData();
    if (!data || mFzg < 0 || mFzg >= CKesData::kFahrzeuge || GetFzgObject() == nullptr)
    {
        return false;
    }
    const CKfzDaten& k = data->KfzDat(mFzg);
    return k.mSpurOptionen[0] != 0 && HatRaeder(k);
}

void CFahrlinie::BuildBremsSpuren()
{
    mBremsSpuren.clear();
    CKesData* data = GetKesData();
    if (!IsBremsSpurenVisible() || mPath.GetNodeCount() == 0 || !data->WZDat(mFzg).DatenVorhanden(-1))
    {
        Invalidate();
        return;
    }
    // Wheels not placed by hand stand on the axles the data have now.
    CKfzDaten kfz = data->KfzDat(mFzg);
    kfz.CalculateDefaultWheelPos(-1, false);
    const CWegZeitDat& wz = data->WZDat(mFzg);
    const double offset = data->UPa(mFzg).mZeitOffset;
    // Wheel records count from the middle of the wheelbase; the vehicle object from the middle of its body.
    const CKfzDaten::BodyReach reach = kfz.Calc_Lv_Lh_HB(false, false);
    const double mitte = (reach.Front - reach.Rear) / 2.0;
    const std::vector<int> raeder = Raeder(kfz);
    size_t punkte = 0;
    for (int k = CWegZeitDat::kPhasen - 1; k >= 0; --k)
    {
        if (wz.m_nArt[k] == 0 || !(wz.mDauer[k] > 0.0) || !(wz.mA[k] >= kBremsVerzoegerung))
        {
            continue;
        }
        // From where the braking begins (the phase's largest time) to where it ends.
        const double von = wz.mZeitPunkt[k + 1] + offset;
        const double bis = wz.mZeitPunkt[k] + offset;
        const int schritte = MvStepCount(von - bis, kSchritt, kMaxSchritte);
        if (punkte + static_cast<size_t>(schritte + 1) * raeder.size() > kMaxBremsSpurPunkte)
        {
            break;
        }
        std::vector<CMvTransf> lagen;
        std::vector<double> zeiten;
        for (int i = 0; i <= schritte; ++i)
        {
            const double t = von - (von - bis) * i / schritte;
            zeiten.push_back(t);
            lagen.push_back(PlacementAtTime(t));
        }
        for (const int rad : raeder)
        {
            BremsSpur spur;
            spur.rad = rad;
            spur.zeiten = zeiten;
            const MvPoint amFzg{(kfz.mRadPos[rad][0] - mitte) * kCmProM, kfz.mRadPos[rad][1] * kCmProM};
            for (const CMvTransf& lage : lagen)
            {
                spur.punkte.push_back(lage.DirectTransf(amFzg));
            }
            spur.breiteCm = KesCfg.mBreiteSpuren ? ReifenBreite(kfz, rad) * kCmProM : 0.0;
            punkte += spur.punkte.size();
            mBremsSpuren.push_back(std::move(spur));
        }
    }
    SetBremsSpurenColor();
}

void CFahrlinie::SetBremsSpurenColor()
{
    const CMvFzg* fzg = GetFzgObject();
    if (!fzg)
    {
        return;
    }
    for (BremsSpur& spur : mBremsSpuren)
    {
        spur.color = fzg->GetDrawFgColor();
        for (int c = 0; c < fzg->GetChildCount(); ++c)
        {
            const auto* wheel = DYNAMIC_DOWNCAST(CMvWheel, fzg->GetChild(c));
            if (wheel && wheel->GetWheelNr() == spur.rad)
            {
                spur.color = wheel->GetDrawFgColor();
                break;
            }
        }
    }
    Invalidate();
}

void CFahrlinie::PaintBremsSpuren(CMvDC& dc) const
{
    const CMvFzg* fzg = GetFzgObject();
    if (mBremsSpuren.empty() || !fzg || !fzg->IsVisible() || !IsBremsSpurenVisible())
    {
        return;
    }
    // The part the vehicle has passed: the movie plays from the largest time down.
    const double jetzt = mView ? mView->GetTime() : -std::numeric_limits<double>::infinity();
    CMvPaintAttr attr;
    attr.SetBrushStyle(CMvPaintAttr::BrushNull);
    attr.SetPenStyle(CMvPaintAttr::PenSolid);
    for (const BremsSpur& spur : mBremsSpuren)
    {
        CPath linie;
        for (size_t i = 0; i < spur.punkte.size() && spur.zeiten[i] >= jetzt - kGleicheZeit; ++i)
        {
            if (i == 0)
            {
                linie.MoveTo(spur.punkte[i].x, spur.punkte[i].y);
            }
            else
            {
                linie.LineTo(spur.punkte[i].x, spur.punkte[i].y);
            }
        }
        if (linie.GetNodeCount() < 2)
        {
            continue;
        }
        attr.SetWidthcm(spur.breiteCm);
        attr.SetPenWidth(1);
        dc.SetPaint(attr, spur.color);
        dc.DrawPath(linie);
    }
}
