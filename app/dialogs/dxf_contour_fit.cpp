#include "app/dialogs/dxf_contour_fit.h"

#include "platform/basilo/kfz_daten.h"
#include "platform/kesmv/mv_dxf.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace
{
constexpr double kPi = 3.14159265358979323846;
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
        return 0.0;
    if (IsZero(x))
        return y > 0.0 ? kPi / 2.0 : -kPi / 2.0;
    if (IsZero(y))
        return x > 0.0 ? 0.0 : -kPi;
    return std::atan2(y, x);
}

double StripHeight(const CMvDxf& dxf, const MvRect& extent, double x)
{
    const MvRect strip = MvRect::Make(x - 0.01, extent.top + 1.0, x + 0.01, extent.bottom - 1.0);
    return dxf.GetMaxRectInRect(strip).Height();
}

bool HasMirrors(int kind)
{
    for (int k : {0, 1, 3, 8, 12, 13, 16, 20})
        if (kind == k)
            return true;
    return false;
}
} // namespace

double DxfContourFit::MirrorCorrection(const CMvDxf& dxf, const CKfzDaten& kfz)
{
    const MvRect extent = dxf.GetMaxRect();
    if (!HasMirrors(kfz.mFzgArt) || extent.IsEmpty() || IsZero(extent.Width()) || IsZero(extent.Height()))
        return 0.0;
    double height = StripHeight(dxf, extent, extent.left + 0.33 * extent.Width());
    const double axles = kfz.mUeberhangVorn + kfz.mRadstand;
    if (axles > extent.Width() / 2.0)
        height = std::max(height, StripHeight(dxf, extent, extent.left + extent.Width() - axles));
    const double correction = height - extent.Height();
    return correction > -1.0 ? correction : 0.0;
}

bool DxfContourFit::FitVehicle(CKfzDaten& kfz, const char* path)
{
    CMvDxf dxf(nullptr, "", path, 1, 0);
    MvRect extent = dxf.GetMaxRect();
    if (!dxf.IsValid() || extent.IsEmpty() || IsZero(extent.Width()) || IsZero(extent.Height()))
        return false;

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
        return false;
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

    // Radii from the middle of the drawing's extent.
    CPath outline = dxf.GetPath();
    const MvPoint middle{(extent.left + extent.right) / 2.0, (extent.top + extent.bottom) / 2.0};
    outline.Transform(CMvTransf(MvPoint{-middle.x, -middle.y}, 0.0));
    double radius[CKfzDaten::kKonturPunkte];
    for (int i = 0; i < CKfzDaten::kKonturPunkte; ++i)
        radius[i] = outline.GetMaxDistance(angles[i]);
    for (double d : {0.1, -0.1, 0.5, -0.5})
        radius[0] = std::max(radius[0], outline.GetMaxDistance(d * kDeg));
    const int back = CKfzDaten::kKonturPunkte / 2;
    for (double d : {179.1, -179.1, 179.5, -179.5})
        radius[back] = std::max(radius[back], outline.GetMaxDistance(d * kDeg));

    MvRect box = MvRect::Make(0.0, 0.0, 0.0, 0.0);
    for (int i = 0; i < CKfzDaten::kKonturPunkte; ++i)
        box.Include(MvPoint{radius[i] * std::cos(angles[i]), radius[i] * std::sin(angles[i])});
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
