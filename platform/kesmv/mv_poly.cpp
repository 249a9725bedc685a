#include "platform/kesmv/mv_poly.h"

#include "platform/kesmv/mv_archive.h"
#include "platform/kesmv/mv_dc.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_SERIAL(CMvPoly, CMvObject, VERSIONABLE_SCHEMA | 2)

CMvPoly::CMvPoly(CKesData* pData, const char* name) : CMvObject(pData, name)
{
    CMvPaintAttr attr = CMvPaintAttr::m_ArcMasterAttr;
    attr.SetFontSize(MasterFontSize);
    SetPaintAttr(attr);
}

void CMvPoly::RemoveAllPoints()
{
    mPath.Clear();
    Invalidate();
}

void CMvPoly::StartSegment(MvPoint p)
{
    mPath.MoveTo(p.x, p.y);
    Invalidate();
}

void CMvPoly::AppendPoint(MvPoint p)
{
    if (mPath.GetNodeCount() == 0)
    {
        mPath.MoveTo(p.x, p.y);
    }
    else
    {
        mPath.LineTo(p.x, p.y);
    }
    Invalidate();
}

void CMvPoly::AppendPoints(const std::vector<MvPoint>& points)
{
    for (const MvPoint& p : points)
    {
        AppendPoint(p);
    }
}

MvPoint CMvPoly::GetPoint(int index) const
{
    if (index < 0 || index >= mPath.GetNodeCount())
    {
        return MvPoint{};
    }
    const CPath::Node& n = mPath.GetNode(index);
    return MvPoint{n.x, n.y};
}

MvPoint CMvPoly::GetPositionFromTime(double p) const
{
    const int count = mPath.GetNodeCount();
    if (count == 0)
    {
        return MvPoint{};
    }
    if (count == 1 || !(p > 0.0))
    {
        return GetPoint(0);
    }
    const int segments = count - 1;
    if (p >= segments)
    {
        return GetPoint(count - 1);
    }
    const int k = static_cast<int>(std::floor(p));
    const double f = p - k;
    const MvPoint a = GetPoint(k);
    const MvPoint b = GetPoint(k + 1);
    return MvPoint{a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f};
}

bool CMvPoly::NearestPoint(MvPoint q, int& index, MvPoint& m, double& distance, double& u) const
{
    const int count = mPath.GetNodeCount();
    if (count < 2)
    {
        return false;
    }
    const int first = std::clamp(index - 2, 0, count - 2);
    double best = -1.0;
    for (int k = first; k < count - 1; ++k)
    {
        const MvPoint a = GetPoint(k);
        const MvPoint b = GetPoint(k + 1);
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const double len2 = dx * dx + dy * dy;
        double f = len2 > 0.0 ? ((q.x - a.x) * dx + (q.y - a.y) * dy) / len2 : 0.0;
        // Beyond the far end of the last segment the fraction stays above 1, so that the caller sees the end.
        const bool last = k == count - 2;
        const double fc = std::clamp(f, 0.0, 1.0);
        const MvPoint p{a.x + dx * fc, a.y + dy * fc};
        const double d = std::hypot(q.x - p.x, q.y - p.y);
        if (best < 0.0 || d < best)
        {
            best = d;
            index = k + 2;
            m = p;
            u = last ? std::max(f, 0.0) : fc;
        }
    }
    distance = best;
    return true;
}

void CMvPoly::ClosePoly(CMvView*, int)
{
    mPath.CloseFigure();
    Invalidate();
}

bool CMvPoly::IsClosed() const
{
    const std::vector<CPath::Node>& nodes = mPath.GetNodes();
    return !nodes.empty() && (nodes.back().kind & CPath::CLOSEFIGURE) != 0;
}

void CMvPoly::Paint(CMvDC& dc) const
{
    CMvPaintAttr attr = GetPaintAttr();
    if (!IsClosed())
    {
        attr.SetBrushStyle(CMvPaintAttr::BrushNull);
    }
    dc.SetPaint(attr, GetDrawFgColor());
    dc.DrawPath(mPath);
}

void CMvPoly::Serialize(CArchive& ar)
{
    const WORD version = MvArchive::Version(ar, 3);
    CMvObject::Serialize(ar);
    mPath.Serialize(ar);
    if (ar.IsStoring())
    {
        ar << static_cast<LONG>(mSurface ? 1 : 0) << mFriction << static_cast<LONG>(mAreaStyle);
    }
    else if (version >= 2)
    {
        LONG surface = 0;
        double friction = -1.0;
        ar >> surface >> friction;
        MvArchive::RequireFinite(ar, {friction});
        if (surface != 0 && surface != 1)
        {
            MvArchive::Fail(ar);
        }
        mSurface = surface == 1;
        mFriction = friction;
        LONG style = -1;
        if (version >= 3)
        {
            ar >> style;
        }
        mAreaStyle = static_cast<int>(style);
    }
    else
    {
        mSurface = false;
        mFriction = -1.0;
    }
}
