#include "platform/kesmv/mv_wheel.h"

#include "platform/basilo/kes_data.h"
#include "platform/kesmv/mv_archive.h"
#include "platform/kesmv/mv_dc.h"
#include "platform/kesmv/mv_fzg.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_SERIAL(CMvWheel, CMvObject, VERSIONABLE_SCHEMA | 1)

CMvWheel::CMvWheel(CKesData* pData, int nFzg, int nWheel, const char* name)
    : CMvObject(pData, name), mFzg(nFzg), mWheel(nWheel)
{
    Build();
}

void CMvWheel::SetSize(double diameterCm, double widthCm)
{
    mDiameter = std::clamp(diameterCm, 1.0, 1000.0);
    mTyreWidth = std::clamp(widthCm, 1.0, 1000.0);
    ReBuild();
}

namespace
{
// Pedestrians, animals and obstacles have no wheels in their data.
bool HasWheels(const CKfzDaten& k)
{
    return !k.IsHindernis() && k.mFzgArt != CKfzDaten::Fussgaenger && k.mFzgArt != CKfzDaten::Tier;
}

// Whether the vehicle data have the axle of wheel record w: the first two axles always, the further ones when their
// distances are set.
bool HasAxle(const CKfzDaten& k, int w)
{
    switch (w)
    {
    case 4:
    case 5:
        return !k.IsZweirad() && k.mAchsabstand2 > 0.0;
    case 6:
    case 7:
        return !k.IsZweirad() && k.mAchsabstand2 > 0.0 && k.mAchsabstand3 > 0.0;
    case 8:
    case 9:
        return !k.IsZweirad() && k.mAchsabstand4 > 0.0;
    default:
        return w >= 0 && w < 4;
    }
}
} // namespace

bool CMvWheel::PlaceFromData(MvPoint& at) const
{
    const CKesData* data = GetKesData();
    if (!data || mFzg < 0 || mFzg >= CKesData::kFahrzeuge)
    {
        return false;
    }
    // Wheel records not placed by hand stand on the axles the data have now, as the skid marks take them; the records
    // count from the middle of the wheelbase, the vehicle object from the middle of its body.
    CKfzDaten kfz = data->KfzDat(mFzg);
    if (!HasWheels(kfz) || !HasAxle(kfz, mWheel))
    {
        return false;
    }
    kfz.CalculateDefaultWheelPos(mWheel, false);
    const CKfzDaten::BodyReach reach = kfz.Calc_Lv_Lh_HB(false, false);
    const double middle = (reach.Front - reach.Rear) / 2.0;
    at = MvPoint{(kfz.mRadPos[mWheel][0] - middle) * 100.0, kfz.mRadPos[mWheel][1] * 100.0};
    return std::isfinite(at.x) && std::isfinite(at.y);
}

void CMvWheel::Build()
{
    const auto* fzg = DYNAMIC_DOWNCAST(CMvFzg, GetParent());
    MvPoint at;
    if (mWheel >= 4 && mPlaced)
    {
        // A further wheel placed by hand keeps its place.
    }
    else if (fzg && PlaceFromData(at))
    {
        SetOrigin(at);
        mFromData = true;
    }
    else
    {
        mFromData = false;
        if (mWheel < 4 && fzg)
        {
            // Without vehicle data the axles sit a little more than a wheel radius inside the ends of the body.
            const double axle = std::max(0.0, fzg->GetLength() / 2.0 - mDiameter * 0.9);
            const double track = std::max(0.0, fzg->GetWidth() / 2.0 - mTyreWidth * 0.75);
            // Counter-clockwise from the front left: 0 front left, 1 rear left, 2 rear right, 3 front right.
            const double x = (mWheel == 0 || mWheel == 3) ? axle : -axle;
            const double y = mWheel < 2 ? track : -track;
            SetOrigin(MvPoint{x, y});
        }
    }
    if (mWheel < 4)
    {
        mPlaced = true;
    }
    const double hl = mDiameter / 2.0;
    const double hw = mTyreWidth / 2.0;
    mOutline.Clear();
    mOutline.MoveTo(-hl, -hw);
    mOutline.LineTo(hl, -hw);
    mOutline.LineTo(hl, hw);
    mOutline.LineTo(-hl, hw);
    mOutline.CloseFigure();
}

void CMvWheel::Place(MvPoint at)
{
    SetOrigin(at);
    mPlaced = true;
    Invalidate();
}

void CMvWheel::Paint(CMvDC& dc) const
{
    if (IsPlaced())
    {
        dc.SetPaint(GetPaintAttr(), GetDrawFgColor());
        dc.DrawPath(mOutline);
    }
}

void CMvWheel::Serialize(CArchive& ar)
{
    MvArchive::Version(ar, 1);
    CMvObject::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << static_cast<LONG>(mFzg) << static_cast<LONG>(mWheel) << mDiameter << mTyreWidth << mPlaced
           << mColorByHand;
        return;
    }
    LONG n = 0, w = 0;
    double diameter = 0.0;
    double width = 0.0;
    ar >> n >> w >> diameter >> width >> mPlaced >> mColorByHand;
    MvArchive::RequireFinite(ar, {diameter, width});
    if (n < 0 || n > 15 || w < 0 || w >= kWheels)
    {
        MvArchive::Fail(ar);
    }
    mFzg = static_cast<int>(n);
    mWheel = static_cast<int>(w);
    mDiameter = std::clamp(diameter, 1.0, 1000.0);
    mTyreWidth = std::clamp(width, 1.0, 1000.0);
    // The stored place stands; only the outline is rebuilt.
    const MvPoint at = GetOrigin();
    const bool placed = mPlaced;
    Build();
    SetOrigin(at);
    mPlaced = placed;
}
