#include "platform/kesmv/mv_curve.h"

#include "platform/basilo/kes_data.h"
#include "platform/kesmv/mv_archive.h"
#include "platform/kesmv/mv_dc.h"

#include <algorithm>

IMPLEMENT_SERIAL(CMvCurve, CMvObject, VERSIONABLE_SCHEMA | 1)

namespace
{
// Half length of a phase mark across the line, device pixels.
constexpr double kMarkHalf = 4.0;
} // namespace

void CDrawSpline::Reset(int initial, int growth)
{
    (void)growth;
    mPoints.clear();
    mPoints.reserve(initial > 0 ? static_cast<size_t>(initial) : 0);
}

void CDrawSpline::Add(MvPoint p, int kind)
{
    (void)kind;
    mPoints.push_back(p);
}

CPath CDrawSpline::ToPath() const
{
    CPath path;
    for (size_t i = 0; i < mPoints.size(); ++i)
    {
        if (i == 0)
        {
            path.MoveTo(mPoints[i].x, mPoints[i].y);
        }
        else
        {
            path.LineTo(mPoints[i].x, mPoints[i].y);
        }
    }
    return path;
}

void CMvCurve::ResetMarks(int growth)
{
    mMarks.clear();
    mMarks.reserve(growth > 0 ? static_cast<size_t>(growth) : 0);
}

void CMvCurve::CreateMarks()
{
    mGlyphs = mMarks;
    Invalidate();
}

COLORREF CMvCurve::GetCurveColor() const
{
    const int idx = GetPaintAttr().GetFgColorIdx();
    const CKesData* data = GetKesData();
    if (data && idx >= kFzgColorIdx && idx < kFzgColorIdx + CKesData::kFahrzeuge)
    {
        return data->GetColor(static_cast<UINT>(idx));
    }
    return GetDrawFgColor();
}

void CMvCurve::Paint(CMvDC& dc) const
{
    const COLORREF color = GetCurveColor();
    CMvPaintAttr attr = GetPaintAttr();
    attr.SetBrushStyle(CMvPaintAttr::BrushNull);
    dc.SetPaint(attr, color);
    dc.DrawPath(mPath);
    CMvPaintAttr markPen;
    markPen.SetPenWidth(1);
    dc.SetPaint(markPen, color);
    for (const COrdner& mark : mGlyphs)
    {
        // A short cross stroke on the device, whatever the diagram's scale.
        const MvPoint d = dc.UserToDevice(mark.pt);
        dc.DrawDeviceLine(MvPoint{d.x - kMarkHalf, d.y}, MvPoint{d.x + kMarkHalf, d.y});
    }
}

std::vector<std::pair<MvPoint, MvPoint>> CMvCurve::GetWorldMarkLines() const
{
    std::vector<std::pair<MvPoint, MvPoint>> lines;
    const CMvTransf world = GetWorldTransf();
    const MvRect extent = world.MapRects(mPath.GetMaxRect());
    const double half = extent.IsEmpty() ? 0.5 : std::max(extent.Width(), 1e-6) * 0.01;
    for (const COrdner& mark : mGlyphs)
    {
        const MvPoint p = world.DirectTransf(mark.pt);
        lines.emplace_back(MvPoint{p.x - half, p.y}, MvPoint{p.x + half, p.y});
    }
    return lines;
}

void CMvCurve::Serialize(CArchive& ar)
{
    MvArchive::Version(ar, 1);
    CMvObject::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << static_cast<LONG>(mFzg) << mHasData << mFontName << static_cast<DWORD>(mMarks.size());
        for (const COrdner& m : mMarks)
        {
            ar << m.pt.x << m.pt.y << static_cast<LONG>(m.phase);
        }
        mPath.Serialize(ar);
        return;
    }
    LONG n = -1;
    ar >> n >> mHasData >> mFontName;
    if (n < -1 || n >= CKesData::kFahrzeuge)
    {
        MvArchive::Fail(ar);
    }
    mFzg = static_cast<int>(n);
    const DWORD count = MvArchive::ReadCount(ar);
    mMarks.clear();
    for (DWORD i = 0; i < count; ++i)
    {
        COrdner m;
        LONG phase = 0;
        ar >> m.pt.x >> m.pt.y >> phase;
        MvArchive::RequireFinite(ar, {m.pt.x, m.pt.y});
        m.phase = static_cast<int>(phase);
        mMarks.push_back(m);
    }
    mGlyphs = mMarks;
    mPath.Serialize(ar);
}
