#include "platform/kesmv/mv_grid.h"

#include "platform/basilo/units_system_configuration.h"
#include "platform/kesmv/mv_archive.h"
#include "platform/kesmv/mv_dc.h"
#include "platform/kesmv/path.h"

#include <cmath>
#include <cstdio>

IMPLEMENT_SERIAL(CMvGrid, CMvObject, VERSIONABLE_SCHEMA | 1)

namespace
{
// A backstop only: the pixel check of Paint keeps the lines at a quarter of the view's pixels.
constexpr int kMaxLines = 100000;
} // namespace

void CMvGrid::ShowKeptStyle(bool show, int& kept, int fallback)
{
    if (show)
    {
        if (kept == StyleNone)
        {
            kept = fallback;
        }
        mStyle = kept;
    }
    else
    {
        kept = mStyle;
        mStyle = StyleNone;
    }
    Invalidate();
}

void CMvGrid::RecalcUnitConversionFac()
{
    const UnitsSystemConfiguration& units = UnitsSystemConfiguration::GetInstance();
    mUnitFac = units.ConvertDistanceMetricToUnit(1.0) / 100.0;
    mUnit = units.GetDistanceUnit();
}

void CMvGrid::Paint(CMvDC& dc) const
{
    if (mStyle == StyleNone)
    {
        return;
    }
    const MvRect r = dc.GetVisibleRect();
    // Too many lines would only grey the view; the grid is left out below 4 pixels per step.
    if (mSpacing * dc.GetPixelsPerCm() < 4.0)
    {
        return;
    }
    dc.SetPaint(GetPaintAttr(), GetDrawFgColor());
    const double x0 = std::floor(r.left / mSpacing) * mSpacing;
    const double y0 = std::floor(r.bottom / mSpacing) * mSpacing;
    const int columns = MvPointsUpTo(x0, r.right, mSpacing, kMaxLines);
    const int rows = MvPointsUpTo(y0, r.top, mSpacing, kMaxLines);
    if (mStyle == StyleDots)
    {
        const double half = 0.5 / dc.GetPixelsPerCm();
        for (int i = 0; i < columns; ++i)
        {
            const double x = x0 + i * mSpacing;
            for (int j = 0; j < rows; ++j)
            {
                const double y = y0 + j * mSpacing;
                dc.DrawLine(MvPoint{x - half, y}, MvPoint{x + half, y});
            }
        }
        return;
    }
    for (int i = 0; i < columns; ++i)
    {
        const double x = x0 + i * mSpacing;
        dc.DrawLine(MvPoint{x, r.bottom}, MvPoint{x, r.top});
    }
    for (int j = 0; j < rows; ++j)
    {
        const double y = y0 + j * mSpacing;
        dc.DrawLine(MvPoint{r.left, y}, MvPoint{r.right, y});
    }
    if (!mCoordinates || mSpacing * dc.GetPixelsPerCm() < 40.0)
    {
        return;
    }
    // Coordinates along the bottom and left edges, in the length unit of the units system.
    const double inset = 8.0 / dc.GetPixelsPerCm();
    char text[48];
    for (int i = 1; i < columns && x0 + i * mSpacing < r.right; ++i)
    {
        const double x = x0 + i * mSpacing;
        std::snprintf(text, sizeof text, "%.4g %s", x * mUnitFac, mUnit.GetString());
        dc.DrawText(MvPoint{x, r.bottom + inset}, text, 10.0);
    }
    for (int j = 1; j < rows && y0 + j * mSpacing < r.top; ++j)
    {
        const double y = y0 + j * mSpacing;
        std::snprintf(text, sizeof text, "%.4g %s", y * mUnitFac, mUnit.GetString());
        dc.DrawText(MvPoint{r.left + 4.0 * inset, y}, text, 10.0);
    }
}

void CMvGrid::Serialize(CArchive& ar)
{
    MvArchive::Version(ar, 1);
    CMvObject::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << static_cast<LONG>(mStyle) << mSpacing << mCoordinates << mTexts;
        return;
    }
    LONG style = 0;
    double spacing = 0.0;
    ar >> style >> spacing >> mCoordinates >> mTexts;
    MvArchive::RequireFinite(ar, {spacing});
    mStyle = static_cast<int>(style);
    SetSpacing(spacing);
}
