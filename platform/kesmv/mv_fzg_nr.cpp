#include "platform/kesmv/mv_fzg_nr.h"

#include "platform/kesmv/mv_archive.h"
#include "platform/kesmv/mv_dc.h"

#include <algorithm>

IMPLEMENT_SERIAL(CMvFzgNr, CMvObject, VERSIONABLE_SCHEMA | 1)

CMvFzgNr::CMvFzgNr(CKesData* pData, int nFzg, const MvRect& rect, const char* name) : CMvObject(pData, name), mFzg(nFzg)
{
    mRect = MvRect{};
    mRect.Include(MvPoint{rect.left, rect.top});
    mRect.Include(MvPoint{rect.right, rect.bottom});
}

void CMvFzgNr::Paint(CMvDC& dc) const
{
    dc.SetPaint(GetPaintAttr(), GetDrawFgColor());
    const MvPoint centre{(mRect.left + mRect.right) / 2.0, (mRect.top + mRect.bottom) / 2.0};
    const double height = mFixedPoints > 0.0 ? mFixedPoints * dc.GetPixelsPerPoint()
                                             : mRect.Height() * std::clamp(mFontScale, 0.0, 1.0) * dc.GetPixelsPerCm();
    dc.DrawText(centre, mText, height);
}

void CMvFzgNr::Serialize(CArchive& ar)
{
    MvArchive::Version(ar, 1);
    CMvObject::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << static_cast<LONG>(mFzg) << mRect.left << mRect.top << mRect.right << mRect.bottom << mText << mFontScale;
        return;
    }
    LONG n = 0;
    MvRect r;
    ar >> n >> r.left >> r.top >> r.right >> r.bottom >> mText >> mFontScale;
    MvArchive::RequireFinite(ar, {r.left, r.top, r.right, r.bottom, mFontScale});
    if (n < 0 || n > 15)
    {
        MvArchive::Fail(ar);
    }
    mFzg = static_cast<int>(n);
    mRect = r;
}
