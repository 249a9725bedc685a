#include "platform/kesmv/mv_chain.h"

#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/kesmv/mv_archive.h"
#include "platform/kesmv/mv_dc.h"
#include "platform/kesmv/path.h"

#include <cmath>

IMPLEMENT_SERIAL(CMvChain, CMvObject, VERSIONABLE_SCHEMA | 1)

CMvChain::CMvChain(CKesData* pData, int nFzg, const char* name) : CMvObject(pData, name), mFzg(nFzg)
{
    SetObjId(kObjIdFirst + nFzg);
    ReBuildFzgs();
}

void CMvChain::SetPositions(std::vector<Position> positions)
{
    mPositions = std::move(positions);
    Invalidate();
}

void CMvChain::ReBuildFzgs()
{
    mOutline.clear();
    CKesData* data = GetKesData();
    if (!data || !IsValid())
    {
        return;
    }
    const CKfzDaten& kfz = data->KfzDat(mFzg);
    for (const auto& p : kfz.mKontur)
    {
        mOutline.push_back(MvPoint{p[0], p[1]});
    }
    GetPaintAttr().SetFgColorIdx(static_cast<int>(KES_COLOR_FZG_FIRST) + mFzg);
    Invalidate();
}

MvRect CMvChain::GetMaxRect() const
{
    MvRect r;
    for (const Position& p : mPositions)
    {
        const double c = std::cos(p.rot), s = std::sin(p.rot);
        for (const MvPoint& o : mOutline)
        {
            r.Include(MvPoint{p.pos.x + o.x * c - o.y * s, p.pos.y + o.x * s + o.y * c});
        }
        r.Include(p.pos);
    }
    return r;
}

void CMvChain::Paint(CMvDC& dc) const
{
    dc.SetPaint(GetPaintAttr(), GetDrawFgColor());
    CPath path;
    for (const Position& p : mPositions)
    {
        const double c = std::cos(p.rot), s = std::sin(p.rot);
        for (size_t i = 0; i < mOutline.size(); ++i)
        {
            const MvPoint& o = mOutline[i];
            const double x = p.pos.x + o.x * c - o.y * s;
            const double y = p.pos.y + o.x * s + o.y * c;
            if (i == 0)
            {
                path.MoveTo(x, y);
            }
            else
            {
                path.LineTo(x, y);
            }
        }
        if (!mOutline.empty())
        {
            path.CloseFigure();
        }
    }
    for (size_t i = 0; i < mPositions.size(); ++i)
    {
        const MvPoint& q = mPositions[i].pos;
        if (i == 0)
        {
            path.MoveTo(q.x, q.y);
        }
        else
        {
            path.LineTo(q.x, q.y);
        }
    }
    dc.DrawPath(path);
}

void CMvChain::Serialize(CArchive& ar)
{
    MvArchive::Version(ar, 1);
    CMvObject::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << mFzg << static_cast<DWORD>(mPositions.size());
        for (const Position& p : mPositions)
        {
            ar << p.pos.x << p.pos.y << p.rot;
        }
        return;
    }
    ar >> mFzg;
    const DWORD count = MvArchive::ReadCount(ar);
    mPositions.assign(count, Position{});
    for (Position& p : mPositions)
    {
        ar >> p.pos.x >> p.pos.y >> p.rot;
        MvArchive::RequireFinite(ar, {p.pos.x, p.pos.y, p.rot});
    }
    ReBuildFzgs();
}
