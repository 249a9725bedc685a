#include "platform/kesmv/mv_ruler.h"

#include "platform/kesmv/mv_archive.h"
#include "platform/kesmv/mv_axis.h"
#include "platform/kesmv/mv_dc.h"

IMPLEMENT_SERIAL(CMvRuler, CMvObject, VERSIONABLE_SCHEMA | 1)

MvRect CMvRuler::GetMaxRect() const
{
    const auto* axes = dynamic_cast<const CMvAxis*>(GetParent());
    if (!axes)
    {
        return MvRect{};
    }
    // The range in the ruler's own coordinates (the ruler is only shifted, never turned or scaled).
    const MvRect range = axes->GetRange().ToMvRect();
    const MvPoint o = GetOrigin();
    MvRect r;
    if (mVertical)
    {
        r.Include(MvPoint{0.0, range.bottom - o.y});
        r.Include(MvPoint{0.0, range.top - o.y});
    }
    else
    {
        r.Include(MvPoint{range.left - o.x, 0.0});
        r.Include(MvPoint{range.right - o.x, 0.0});
    }
    return r;
}

void CMvRuler::Paint(CMvDC& dc) const
{
    const MvRect r = GetMaxRect();
    if (r.IsEmpty())
    {
        return;
    }
    dc.SetPaint(GetPaintAttr(), GetDrawFgColor());
    dc.DrawLine(MvPoint{r.left, r.bottom}, MvPoint{r.right, r.top});
}

void CMvRuler::Serialize(CArchive& ar)
{
    MvArchive::Version(ar, 1);
    CMvObject::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << mVertical;
    }
    else
    {
        ar >> mVertical;
    }
}
