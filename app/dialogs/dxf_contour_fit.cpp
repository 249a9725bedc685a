#include "app/dialogs/dxf_contour_fit.h"

#include "app/dialogs/dialog_angles.h"
#include "platform/basilo/kfz_daten.h"
#include "platform/kesmv/mv_dxf.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace
{
constexpr double kDeg = kPi / 180.0;

bool IsZero(double v)
{
    return std::fabs(v) < 1e-10;
}

// atan2 with the quadrant limits of a corner direction: both zero gives 0, x zero gives +-pi/2 by the sign of y,
// y zero gives 0 ahead and -pi behind.
double SafeAtan(double y, double x)
{
    if (IsZero(x) && IsZero(y))
    {
        return 0.0;
    }
    if (IsZero(x))
    {
        return y > 0.0 ? kPi / 2.0 : -kPi / 2.0;
    }
    if (IsZero(y))
    {
        return x > 0.0 ? 0.0 : -kPi;
    }
    return std::atan2(y, x);
}

double StripHeight(const CMvDxf& dxf, const MvRect& extent, double x)
{
    const MvRect strip = MvRect::Make(x - 0.01, extent.top + 1.0, x + 0.01, extent.bottom - 1.0);
    return dxf.GetMaxRectInRect(strip).Height();
}

// The largest distance of the outline in each direction, measured from the middle of `extent` (so a drawing whose
// own origin lies at a corner is measured like a centred one). Front and rear take the largest of the rays up to
// 0.9 degrees off the axis, so that a flat end is not missed between two rays.
void MeasureRadii(const CPath& path, const MvRect& extent, const double angles[CKfzDaten::kKonturPunkte],
                  double radius[CKfzDaten::kKonturPunkte])
{
    CPath outline = path;
    const MvPoint middle{(extent.left + extent.right) / 2.0, (extent.top + extent.bottom) / 2.0};
    outline.Transform(CMvTransf(MvPoint{-middle.x, -middle.y}, 0.0));
    for (int i = 0; i < CKfzDaten::kKonturPunkte; ++i)
    {
        radius[i] = outline.GetMaxDistance(angles[i]);
    }
    for (double d : {0.1, -0.1, 0.5, -0.5})
    {
        radius[0] = std::max(radius[0], outline.GetMaxDistance(d * kDeg));
    }
    const int back = CKfzDaten::kKonturPunkte / 2;
    for (double d : {179.1, -179.1, 179.5, -179.5})
    {
        radius[back] = std::max(radius[back], outline.GetMaxDistance(d * kDeg));
    }
}

// The bounding box of the polar points, starting from the middle.
MvRect PolarBox(const double angles[CKfzDaten::kKonturPunkte], const double radius[CKfzDaten::kKonturPunkte])
{
    MvRect box = MvRect::Make(0.0, 0.0, 0.0, 0.0);
    for (int i = 0; i < CKfzDaten::kKonturPunkte; ++i)
    {
        box.Include(MvPoint{radius[i] * std::cos(angles[i]), radius[i] * std::sin(angles[i])});
    }
    return box;
}

// Maps values[first..first+count) onto 0..1 (or -1..0 when `negative`) by the smallest and largest of them, the
// range taken from `low` and `high` onwards; a range without width maps to 0.
void Normalise(double* values, int first, int count, bool negative, double low, double high)
{
    for (int i = first; i < first + count; ++i)
    {
        low = std::min(low, values[i]);
        high = std::max(high, values[i]);
    }
    const double span = high - low;
    for (int i = first; i < first + count; ++i)
    {
        values[i] = IsZero(span) ? 0.0 : (values[i] - (negative ? high : low)) / span;
    }
}

bool HasMirrors(int kind)
{
    for (int k : {0, 1, 3, 8, 12, 13, 16, 20})
    {
        if (kind == k)
        {
            return true;
        }
    }
    return false;
}
} // namespace

double DxfContourFit::MirrorCorrection(const CMvDxf& dxf, const CKfzDaten& kfz)
{
    const MvRect extent = dxf.GetMaxRect();
    if (!HasMirrors(kfz.mFzgArt) || extent.IsEmpty() || IsZero(extent.Width()) || IsZero(extent.Height()))
    {
        return 0.0;
    }
    double height = StripHeight(dxf, extent, extent.left + 0.33 * extent.Width());
    const double axles = kfz.mUeberhangVorn + kfz.mRadstand;
    if (axles > extent.Width() / 2.0)
    {
        height = std::max(height, StripHeight(dxf, extent, extent.left + extent.Width() - axles));
    }
    const double correction = height - extent.Height();
    return correction > -1.0 ? correction : 0.0;
}

bool DxfContourFit::FitVehicle(CKfzDaten& kfz, const char* path)
{
    CMvDxf dxf(nullptr, "", path, 1, 0);
    dxf.GetPath().DeleteLeadingLines();
    MvRect extent = dxf.GetMaxRect();
    if (!dxf.IsValid() || extent.IsEmpty() || IsZero(extent.Width()) || IsZero(extent.Height()))
    {
        return false;
    }

    // The body rectangle in centimetres, origin in the middle of the wheelbase.
    const double front = kfz.mRadstand / 2.0 + kfz.mUeberhangVorn;
    const MvRect target =
        MvRect::Make((front - kfz.mLaenge) * 100.0, kfz.mBreite * 50.0, front * 100.0, -kfz.mBreite * 50.0);
    const double mirror = MirrorCorrection(dxf, kfz);
    extent.bottom -= mirror / 2.0;
    extent.top += mirror / 2.0;
    extent.left += kfz.mLaengenKorrektur / 2.0;
    extent.right -= kfz.mLaengenKorrektur / 2.0;
    if (extent.IsEmpty() || IsZero(extent.Width()) || IsZero(extent.Height()))
    {
        return false;
    }
    const double sx = target.Width() / (extent.Width() * 100.0);
    const double sy = target.Height() / (extent.Height() * 100.0);
    const MvRect scaled = CMvTransf(MvPoint{}, 0.0, sx, sy).MapRects(extent);
    const MvPoint targetCentre{(target.left + target.right) / 200.0, (target.top + target.bottom) / 200.0};
    const MvPoint scaledCentre{(scaled.left + scaled.right) / 2.0, (scaled.top + scaled.bottom) / 2.0};

    // The corner directions from the middle of the drawing, like the radii.
    double angles[CKfzDaten::kKonturPunkte];
    const double h = scaled.Height();
    const double halfLength = scaled.Width() / 2.0;
    CKfzDaten::CalcConturFitAngles(angles, SafeAtan(h, sx * halfLength), SafeAtan(h, -halfLength * sx), false);

    double radius[CKfzDaten::kKonturPunkte];
    MeasureRadii(dxf.GetPath(), extent, angles, radius);
    const MvRect box = PolarBox(angles, radius);
    const MvPoint boxCentre{(box.left + box.right) / 2.0, (box.top + box.bottom) / 2.0};

    kfz.mSpiegelKorrektur = mirror;
    kfz.mUmrissSkalaX = sx;
    kfz.mUmrissSkalaY = sy;
    kfz.mUmrissUrsprungX = targetCentre.x - scaledCentre.x;
    kfz.mUmrissUrsprungY = targetCentre.y - scaledCentre.y;
    for (int i = 0; i < CKfzDaten::kKonturPunkte; ++i)
    {
        const double x = (radius[i] * std::cos(angles[i]) - boxCentre.x) * sx + targetCentre.x;
        const double y = (radius[i] * std::sin(angles[i]) - boxCentre.y) * sy + targetCentre.y;
        kfz.mKontur[i][0] = x * 100.0;
        kfz.mKontur[i][1] = y * 100.0;
    }
    return true;
}

bool DxfContourFit::FitTwoWheeler(CKfzDaten& kfz, const char* path)
{
    constexpr int kN = CKfzDaten::kKonturPunkte;
    const CKfzDaten::BodyReach reach = kfz.Calc_Lv_Lh_HB(false, false);
    CMvDxf dxf(nullptr, "", path, 0, 1);
    dxf.GetPath().DeleteLeadingLines();
    const MvRect extent = dxf.GetMaxRect();
    if (!dxf.IsValid() || extent.IsEmpty() || IsZero(extent.Width()) || IsZero(extent.Height()) ||
        !(kfz.mLaenge > 0.0) || !(reach.HalfWidth > 0.0))
    {
        return false;
    }

    // Placement: the drawing stretched to the vehicle's length and width. `wheelFront` is the front of the front
    // wheel ahead of the middle between front axle and pivot (the middle of the wheelbase when the pivot lies on
    // the rear axle).
    const double sx = kfz.mLaenge / extent.Width();
    const double sy = 2.0 * reach.HalfWidth / extent.Height();
    const MvRect scaled = CMvTransf(MvPoint{}, 0.0, sx, sy).MapRects(extent);
    const double wheelFront = kfz.mRadstand / 2.0 + (kfz.mDrehpunktAbstand - kfz.mRadstand) / 2.0 + kfz.mRadRadiusVorn;
    const double originX = wheelFront - scaled.Width() / 2.0;
    const double originY = -(scaled.top + scaled.bottom) / 2.0;

    // Directions: the front corner from the ratio of front length to half width, a right angle where that ratio
    // leaves no room for a front face.
    auto corner = [](double a) { return a < 0.1 || a > kPi - 0.1 ? kPi / 2.0 : a; };
    const double q = corner(reach.Front / reach.HalfWidth * kPi / 2.0);
    double angles[kN];
    CKfzDaten::CalcConturFitAngles(angles, q, corner(kPi - q), false);

    double radius[kN];
    MeasureRadii(dxf.GetPath(), extent, angles, radius);
    const MvRect box = PolarBox(angles, radius);
    if (IsZero(box.Width()) || IsZero(box.Height()))
    {
        return false;
    }
    const double boxMiddleY = (box.top + box.bottom) / 2.0;

    // The outline relative to the front wheel, then each quarter normalised on its own. The radii are measured
    // from the middle of the drawing, so the drawing's own offset (the outline origin's y) is already taken out.
    const double rest = kfz.mLaenge - kfz.mUeberhangVorn;
    const double l = IsZero(rest) ? 0.0 : (radius[0] - wheelFront) / rest * sx;
    double x[kN];
    double y[kN];
    for (int i = 0; i < kN; ++i)
    {
        x[i] = (radius[i] * std::cos(angles[i]) - l) / kfz.mLaenge * 2.0 * sx;
        y[i] = (radius[i] * std::sin(angles[i]) - boxMiddleY) / (box.Height() * sy) * 2.0 * sy;
    }
    constexpr int kQuarter = kN / 4;
    for (int g = 0; g < 4; ++g)
    {
        Normalise(x, g * kQuarter, kQuarter, g == 1 || g == 2, x[g * kQuarter], x[g * kQuarter]);
    }
    x[kN - 1] = x[1];
    Normalise(y, 0, kN / 2, false, 0.0, 0.0);
    Normalise(y, kN / 2, kN / 2, true, 0.0, 0.0);

    kfz.mSpiegelKorrektur = 0.0;
    kfz.mUmrissSkalaX = sx;
    kfz.mUmrissSkalaY = sy;
    kfz.mUmrissUrsprungX = originX;
    kfz.mUmrissUrsprungY = originY;
    kfz.SetShapeRadii(x, y, false);
    // A drawing at the vehicle's own size gives the measured size.
    if (std::fabs(sx - 1.0) < 0.001 && std::fabs(sy - 1.0) < 0.001)
    {
        kfz.mLaenge = box.Width();
        kfz.mBreite = box.Height();
    }
    return true;
}
