#include "platform/kesmv/mv_dummy_fzg.h"

#include "platform/kesmv/mv_archive.h"

#include <cmath>

IMPLEMENT_SERIAL(CMvDummyFzg, CMvFzg, VERSIONABLE_SCHEMA | 1)

void CMvDummyFzg::BuildKontur(const std::vector<MvPoint>& points)
{
    CPath outline;
    for (const MvPoint& p : points)
    {
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
        {
            continue;
        }
        if (outline.GetNodeCount() == 0)
        {
            outline.MoveTo(p.x, p.y);
        }
        else
        {
            outline.LineTo(p.x, p.y);
        }
    }
    if (outline.GetNodeCount() < 3)
    {
        InvalidateUmriss(true);
        return;
    }
    outline.CloseFigure();
    SetUmrissExtern(outline);
}

void CMvDummyFzg::Serialize(CArchive& ar)
{
    MvArchive::Version(ar, 1);
    CMvFzg::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << static_cast<LONG>(mUmrissNr) << mModell;
        return;
    }
    LONG nr = 1;
    ar >> nr >> mModell;
    if (nr < -1 || nr > 2)
    {
        MvArchive::Fail(ar);
    }
    mUmrissNr = static_cast<int>(nr);
}
