#include "platform/kesmv/mv_dummy_fzg.h"

#include "platform/basilo/kes_data.h"
#include "platform/kesmv/mv_archive.h"
#include "platform/kesmv/mv_dc.h"

#include <cmath>

IMPLEMENT_SERIAL(CMvDummyFzg, CMvObject, VERSIONABLE_SCHEMA | 1)

CMvDummyFzg::CMvDummyFzg(CKesData* pData, int nFzg, const char* name) : CMvObject(pData, name)
{
    SetFzgNr(nFzg);
    Build();
}

void CMvDummyFzg::Build()
{
    const CKesData* data = GetKesData();
    if (!data || mFzg < 0)
    {
        return;
    }
    const CKfzDaten& kfz = data->KfzDat(mFzg);
    mUmriss.Clear();
    for (int i = 0; i < CKfzDaten::kKonturPunkte; ++i)
    {
        const double x = kfz.mKontur[i][0];
        const double y = kfz.mKontur[i][1];
        if (!std::isfinite(x) || !std::isfinite(y))
        {
            continue;
        }
        if (mUmriss.GetNodeCount() == 0)
        {
            mUmriss.MoveTo(x, y);
        }
        else
        {
            mUmriss.LineTo(x, y);
        }
    }
    mUmriss.CloseFigure();
    Invalidate();
}

void CMvDummyFzg::Paint(CMvDC& dc) const
{
    CMvPaintAttr attr = GetPaintAttr();
    if (!HasWorkMode(WorkModeFilled))
    {
        attr.SetBrushStyle(CMvPaintAttr::BrushNull);
    }
    dc.SetPaint(attr, GetDrawFgColor());
    dc.DrawPath(mUmriss);
}

void CMvDummyFzg::Serialize(CArchive& ar)
{
    MvArchive::Version(ar, 1);
    CMvObject::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << static_cast<LONG>(mFzg);
    }
    else
    {
        LONG n = 0;
        ar >> n;
        if (n < -1 || n > 15)
        {
            MvArchive::Fail(ar);
        }
        mFzg = static_cast<int>(n);
    }
    mUmriss.Serialize(ar);
}
