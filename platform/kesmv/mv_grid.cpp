#include "platform/kesmv/mv_grid.h"

#include "platform/kesmv/mv_archive.h"
#include "platform/kesmv/mv_dc.h"

#include <cmath>

IMPLEMENT_SERIAL(CMvGrid, CMvObject, VERSIONABLE_SCHEMA | 1)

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
    if (mStyle == StyleDots)
    {
        const double half = 0.5 / dc.GetPixelsPerCm();
        for (double x = x0; x <= r.right; x += mSpacing)
        {
            for (double y = y0; y <= r.top; y += mSpacing)
            {
                dc.DrawLine(MvPoint{x - half, y}, MvPoint{x + half, y});
            }
        }
        return;
    }
    for (double x = x0; x <= r.right; x += mSpacing)
    {
        dc.DrawLine(MvPoint{x, r.bottom}, MvPoint{x, r.top});
    }
    for (double y = y0; y <= r.top; y += mSpacing)
    {
        dc.DrawLine(MvPoint{r.left, y}, MvPoint{r.right, y});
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
