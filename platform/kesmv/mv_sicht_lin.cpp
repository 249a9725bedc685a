#include "platform/kesmv/mv_sicht_lin.h"

#include "platform/kesmv/mv_archive.h"
#include "platform/kesmv/mv_dc.h"
#include "platform/kesmv/mv_list.h"

#include <cmath>

IMPLEMENT_SERIAL(CMvSichtLin, CMvObject, VERSIONABLE_SCHEMA | 2)

namespace
{
constexpr WORD kVersion = 2;
constexpr int kMaxFzg = 16;
} // namespace

void CMvSichtLin::SetObjects(CMvObject* pObserver, CMvObject* pTarget)
{
    mObserver = pObserver;
    mObserverId = pObserver ? pObserver->GetObjId() : 0;
    SetTarget(pTarget);
}

void CMvSichtLin::SetTarget(CMvObject* pTarget)
{
    mTarget = pTarget;
    mTargetId = pTarget ? pTarget->GetObjId() : 0;
    Invalidate();
}

void CMvSichtLin::SetPolar(double length, double angle)
{
    const MvPoint inParent{GetOrigin().x + length * std::cos(angle), GetOrigin().y + length * std::sin(angle)};
    mOrigin2 = GetTransf().InverseTransf(inParent);
    Invalidate();
}

bool CMvSichtLin::Relink(const CMvList& list)
{
    // Id 0 names no object: a line without observer or target keeps none.
    mObserver = mObserverId ? list.FindByObjId(mObserverId) : nullptr;
    mTarget = mTargetId ? list.FindByObjId(mTargetId) : nullptr;
    return (mObserver || !mObserverId) && (mTarget || !mTargetId);
}

void CMvSichtLin::OnObjectRemoved(const CMvObject* pObj)
{
    // The ids stay, so that the line finds an object of that id again on the next relink.
    if (mObserver == pObj)
    {
        mObserver = nullptr;
    }
    if (mTarget == pObj)
    {
        mTarget = nullptr;
    }
}

bool CMvSichtLin::Ends(MvPoint& a, MvPoint& b) const
{
    if ((mObserverId && !mObserver) || (mTargetId && !mTarget))
    {
        return false;
    }
    // The ends may live elsewhere in the tree; bring them into this object's coordinates.
    a = mObserver ? InverseWorldTransf(mObserver->DirectWorldTransf(MvPoint{})) : MvPoint{};
    if (mTarget)
    {
        const MvPoint p{mTargetPoint.x + mOrigin2.x, mTargetPoint.y + mOrigin2.y};
        b = InverseWorldTransf(mTarget->DirectWorldTransf(p));
        return true;
    }
    b = mOrigin2;
    return b.x != 0.0 || b.y != 0.0;
}

bool CMvSichtLin::GetWorldLinkPoints(MvPoint& start, MvPoint& end) const
{
    MvPoint a;
    MvPoint b;
    if (!Ends(a, b))
    {
        return false;
    }
    start = DirectWorldTransf(a);
    end = DirectWorldTransf(b);
    return true;
}

MvRect CMvSichtLin::GetMaxRect() const
{
    if (mPath.GetNodeCount() > 0)
    {
        return mPath.GetMaxRect();
    }
    MvRect r;
    MvPoint a;
    MvPoint b;
    if (Ends(a, b))
    {
        r.Include(a);
        r.Include(b);
    }
    return r;
}

void CMvSichtLin::Paint(CMvDC& dc) const
{
    dc.SetPaint(GetPaintAttr(), GetDrawFgColor());
    if (mPath.GetNodeCount() > 0)
    {
        dc.DrawPath(mPath);
        return;
    }
    MvPoint a;
    MvPoint b;
    if (Ends(a, b))
    {
        dc.DrawLine(a, b);
    }
}

void CMvSichtLin::Serialize(CArchive& ar)
{
    const WORD version = MvArchive::Version(ar, kVersion);
    CMvObject::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << static_cast<LONG>(mObserverId) << static_cast<LONG>(mTargetId);
        ar << static_cast<LONG>(mFzg1) << static_cast<LONG>(mFzg2);
        ar << mTargetPoint.x << mTargetPoint.y << mOrigin2.x << mOrigin2.y;
        mPath.Serialize(ar);
        return;
    }
    LONG observer = 0, target = 0;
    ar >> observer >> target;
    mObserverId = static_cast<int>(observer);
    mTargetId = static_cast<int>(target);
    mObserver = mTarget = nullptr;
    if (version < 2)
    {
        return;
    }
    LONG fzg1 = -1, fzg2 = -1;
    ar >> fzg1 >> fzg2;
    if (fzg1 < -1 || fzg1 >= kMaxFzg || fzg2 < -1 || fzg2 >= kMaxFzg)
    {
        MvArchive::Fail(ar);
    }
    mFzg1 = static_cast<int>(fzg1);
    mFzg2 = static_cast<int>(fzg2);
    ar >> mTargetPoint.x >> mTargetPoint.y >> mOrigin2.x >> mOrigin2.y;
    MvArchive::RequireFinite(ar, {mTargetPoint.x, mTargetPoint.y, mOrigin2.x, mOrigin2.y});
    mPath.Serialize(ar);
}
