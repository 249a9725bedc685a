#include "platform/kesmv/mv_vehicle_lamps.h"

#include "platform/kesmv/mv_dc.h"
#include "platform/kesmv/mv_fzg.h"

IMPLEMENT_DYNAMIC(CMvVehicleLamps, CMvObject)

CMvVehicleLamps::CMvVehicleLamps(CKesData* pData, int nFzg, const char* name, double size, COLORREF outline,
                                 COLORREF fill)
    : CMvObject(pData, name), mFzg(nFzg), mSize(size)
{
    GetPaintAttr().SetFgRGBColor(outline);
    GetPaintAttr().SetBgRGBColor(fill);
    GetPaintAttr().SetBrushStyle(CMvPaintAttr::BrushSolid);
}

void CMvVehicleLamps::Build()
{
    if (const auto* fzg = DYNAMIC_DOWNCAST(CMvFzg, GetParent()))
    {
        PlaceLamps(*fzg, mSize, mLamp);
    }
    Invalidate();
}

MvRect CMvVehicleLamps::GetMaxRect() const
{
    MvRect r;
    if (mOn)
    {
        r.Include(LampOutline(mLamp[0], mSize / 2.0).GetMaxRect());
        r.Include(LampOutline(mLamp[1], mSize / 2.0).GetMaxRect());
    }
    return r;
}

void CMvVehicleLamps::Paint(CMvDC& dc) const
{
    if (!mOn)
    {
        return;
    }
    dc.SetPaint(GetPaintAttr(), GetPaintAttr().GetFgRGBColor());
    dc.DrawPath(LampOutline(mLamp[0], mSize / 2.0), true);
    dc.DrawPath(LampOutline(mLamp[1], mSize / 2.0), true);
}
