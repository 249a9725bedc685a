#include "platform/kesmv/mv_brake_lights.h"

#include "platform/kesmv/mv_archive.h"
#include "platform/kesmv/mv_dc.h"
#include "platform/kesmv/mv_fzg.h"

IMPLEMENT_SERIAL(CMvBrakeLights, CMvObject, VERSIONABLE_SCHEMA | 1)

namespace
{
CPath Square(MvPoint c, double half)
{
    CPath p;
    p.MoveTo(c.x - half, c.y - half);
    p.LineTo(c.x + half, c.y - half);
    p.LineTo(c.x + half, c.y + half);
    p.LineTo(c.x - half, c.y + half);
    p.CloseFigure();
    return p;
}
} // namespace

CMvBrakeLights::CMvBrakeLights(CKesData* pData, int nFzg, const char* name) : CMvObject(pData, name), mFzg(nFzg)
{
    GetPaintAttr().SetFgRGBColor(RGB(160, 0, 0));
    GetPaintAttr().SetBgRGBColor(RGB(255, 0, 0));
    GetPaintAttr().SetBrushStyle(CMvPaintAttr::BrushSolid);
}

void CMvBrakeLights::Build()
{
    if (const auto* fzg = DYNAMIC_DOWNCAST(CMvFzg, GetParent()))
    {
        const double x = -fzg->GetLength() / 2.0 + mSize / 2.0;
        const double y = fzg->GetWidth() / 2.0 - mSize / 2.0;
        mLamp[0] = MvPoint{x, y};
        mLamp[1] = MvPoint{x, -y};
    }
    Invalidate();
}

MvRect CMvBrakeLights::GetMaxRect() const
{
    MvRect r;
    if (mOn)
    {
        r.Include(Square(mLamp[0], mSize / 2.0).GetMaxRect());
        r.Include(Square(mLamp[1], mSize / 2.0).GetMaxRect());
    }
    return r;
}

void CMvBrakeLights::Paint(CMvDC& dc) const
{
    if (!mOn)
    {
        return;
    }
    dc.SetPaint(GetPaintAttr(), GetPaintAttr().GetFgRGBColor());
    dc.DrawPath(Square(mLamp[0], mSize / 2.0), true);
    dc.DrawPath(Square(mLamp[1], mSize / 2.0), true);
}

void CMvBrakeLights::Serialize(CArchive& ar)
{
    MvArchive::Version(ar, 1);
    CMvObject::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << static_cast<LONG>(mFzg) << mOn;
        return;
    }
    LONG n = 0;
    ar >> n >> mOn;
    if (n < 0 || n > 15)
    {
        MvArchive::Fail(ar);
    }
    mFzg = static_cast<int>(n);
}
