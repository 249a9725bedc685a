#include "platform/kesmv/mv_sicht_lin.h"

#include "platform/kesmv/mv_archive.h"
#include "platform/kesmv/mv_dc.h"
#include "platform/kesmv/mv_list.h"

IMPLEMENT_SERIAL(CMvSichtLin, CMvObject, VERSIONABLE_SCHEMA | 1)

void CMvSichtLin::SetObjects(CMvObject* pObserver, CMvObject* pTarget)
{
    mObserver = pObserver;
    mTarget = pTarget;
    mObserverId = pObserver ? pObserver->GetObjId() : 0;
    mTargetId = pTarget ? pTarget->GetObjId() : 0;
    Invalidate();
}

bool CMvSichtLin::Relink(const CMvList& list)
{
    mObserver = list.FindByObjId(mObserverId);
    mTarget = list.FindByObjId(mTargetId);
    return mObserver && mTarget;
}

bool CMvSichtLin::Ends(MvPoint& a, MvPoint& b) const
{
    if (!mObserver || !mTarget)
    {
        return false;
    }
    // The ends live elsewhere in the tree; bring them into this object's coordinates.
    a = InverseWorldTransf(mObserver->DirectWorldTransf(MvPoint{}));
    b = InverseWorldTransf(mTarget->DirectWorldTransf(MvPoint{}));
    return true;
}

MvRect CMvSichtLin::GetMaxRect() const
{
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
    MvPoint a;
    MvPoint b;
    if (Ends(a, b))
    {
        dc.SetPaint(GetPaintAttr(), GetDrawFgColor());
        dc.DrawLine(a, b);
    }
}

void CMvSichtLin::Serialize(CArchive& ar)
{
    MvArchive::Version(ar, 1);
    CMvObject::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << static_cast<LONG>(mObserverId) << static_cast<LONG>(mTargetId);
        return;
    }
    LONG observer = 0, target = 0;
    ar >> observer >> target;
    mObserverId = static_cast<int>(observer);
    mTargetId = static_cast<int>(target);
    mObserver = mTarget = nullptr;
}
