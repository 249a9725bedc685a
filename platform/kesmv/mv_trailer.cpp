#include "platform/kesmv/mv_trailer.h"

#include "platform/kesmv/mv_archive.h"
#include "platform/kesmv/mv_dc.h"

#include <algorithm>

IMPLEMENT_SERIAL(CMvTrailer, CMvObject, VERSIONABLE_SCHEMA | 1)

CMvTrailer::CMvTrailer(CKesData* pData, int nFzg, const char* name, bool bDeichsel)
    : CMvObject(pData, name), mFzg(nFzg), mDeichsel(bDeichsel)
{
    Build();
}

void CMvTrailer::SetDimensions(double lengthCm, double widthCm, double drawbarCm)
{
    mLength = std::clamp(lengthCm, 1.0, 100000.0);
    mWidth = std::clamp(widthCm, 1.0, 100000.0);
    mDrawbar = ClampDrawbar(drawbarCm);
    ReBuild();
}

double CMvTrailer::ClampDrawbar(double cm) const
{
    return std::clamp(cm, mDeichsel ? 0.0 : -100000.0, 100000.0);
}

void CMvTrailer::Build()
{
    // The origin is the coupling point; the trailer extends backwards (-x) from its box front.
    const double front = mDeichsel ? -mDrawbar : mDrawbar;
    const double hw = mWidth / 2.0;
    mOutline.Clear();
    mOutline.MoveTo(front, -hw);
    mOutline.LineTo(front, hw);
    mOutline.LineTo(front - mLength, hw);
    mOutline.LineTo(front - mLength, -hw);
    mOutline.CloseFigure();
    if (front < 0.0)
    {
        mOutline.MoveTo(0.0, 0.0);
        mOutline.LineTo(front, 0.0);
    }
}

void CMvTrailer::Paint(CMvDC& dc) const
{
    dc.SetPaint(GetPaintAttr(), GetDrawFgColor());
    dc.DrawPath(mOutline);
}

void CMvTrailer::Serialize(CArchive& ar)
{
    MvArchive::Version(ar, 1);
    CMvObject::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << static_cast<LONG>(mFzg) << mDeichsel << mLength << mWidth << mDrawbar;
        return;
    }
    LONG n = 0;
    double length = 0.0, width = 0.0, drawbar = 0.0;
    ar >> n >> mDeichsel >> length >> width >> drawbar;
    MvArchive::RequireFinite(ar, {length, width, drawbar});
    if (n < 0 || n > 15)
    {
        MvArchive::Fail(ar);
    }
    mFzg = static_cast<int>(n);
    mLength = std::clamp(length, 1.0, 100000.0);
    mWidth = std::clamp(width, 1.0, 100000.0);
    mDrawbar = ClampDrawbar(drawbar);
    Build();
}
