#include "platform/kesmv/mv_flash_lights.h"

#include "platform/kesmv/mv_archive.h"
#include "platform/kesmv/mv_dc.h"
#include "platform/kesmv/mv_fzg.h"

IMPLEMENT_SERIAL(CMvFlashLights, CMvObject, VERSIONABLE_SCHEMA | 1)

namespace
{
CPath Lamp(MvPoint c, double half)
{
    CPath p;
    p.MoveTo(c.x - half, c.y);
    p.LineTo(c.x, c.y - half);
    p.LineTo(c.x + half, c.y);
    p.LineTo(c.x, c.y + half);
    p.CloseFigure();
    return p;
}
} // namespace

CMvFlashLights::CMvFlashLights(CKesData* pData, int nFzg, int nSide, const char* name)
    : CMvObject(pData, name), mFzg(nFzg), mSide(nSide == 0 ? 0 : 1)
{
    GetPaintAttr().SetFgRGBColor(RGB(200, 120, 0));
    GetPaintAttr().SetBgRGBColor(RGB(255, 170, 0));
    GetPaintAttr().SetBrushStyle(CMvPaintAttr::BrushSolid);
}

void CMvFlashLights::Build()
{
    if (const auto* fzg = DYNAMIC_DOWNCAST(CMvFzg, GetParent()))
    {
        const double x = fzg->GetLength() / 2.0 - mSize / 2.0;
        // Left is +y with x pointing forward.
        const double y = (mSide == 0 ? 1.0 : -1.0) * (fzg->GetWidth() / 2.0 - mSize / 2.0);
        mLamp[0] = MvPoint{x, y};
        mLamp[1] = MvPoint{-x, y};
    }
    Invalidate();
}

MvRect CMvFlashLights::GetMaxRect() const
{
    MvRect r;
    if (mOn)
    {
        r.Include(Lamp(mLamp[0], mSize / 2.0).GetMaxRect());
        r.Include(Lamp(mLamp[1], mSize / 2.0).GetMaxRect());
    }
    return r;
}

void CMvFlashLights::Paint(CMvDC& dc) const
{
    if (!mOn)
    {
        return;
    }
    dc.SetPaint(GetPaintAttr(), GetPaintAttr().GetFgRGBColor());
    dc.DrawPath(Lamp(mLamp[0], mSize / 2.0), true);
    dc.DrawPath(Lamp(mLamp[1], mSize / 2.0), true);
}

void CMvFlashLights::Serialize(CArchive& ar)
{
    MvArchive::Version(ar, 1);
    CMvObject::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << static_cast<LONG>(mFzg) << static_cast<LONG>(mSide) << mOn;
        return;
    }
    LONG n = 0, side = 0;
    ar >> n >> side >> mOn;
    if (n < 0 || n > 15 || side < 0 || side > 1)
    {
        MvArchive::Fail(ar);
    }
    mFzg = static_cast<int>(n);
    mSide = static_cast<int>(side);
}
