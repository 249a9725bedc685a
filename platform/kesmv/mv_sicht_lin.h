// A sight line: from where an observer stands to what it looks at. The line starts at its observer object's
// origin when it has one, else at its own origin (a line placed in a vehicle starts at the driver's eye point). It
// ends at a point of its target object, or without a target at its second point. A line may carry a drawing of its
// own (the arrow of a fixed view direction), drawn in its own coordinates in place of the plain line.
//
// The observer and the target are borrowed pointers, found again by object id after loading (Relink). The vehicle
// numbers say whose sight the line shows (-1: none).
#pragma once

#include "platform/kesmv/mv_object.h"
#include "platform/kesmv/path.h"

class CMvList;

class CMvSichtLin : public CMvObject
{
    DECLARE_SERIAL(CMvSichtLin)
public:
    CMvSichtLin() = default;
    CMvSichtLin(CKesData* pData, const char* name) : CMvObject(pData, name) {}
    // The line of vehicle nFzg1 toward vehicle nFzg2 (-1: toward no vehicle).
    CMvSichtLin(CKesData* pData, const char* name, int nFzg1, int nFzg2)
        : CMvObject(pData, name), mFzg1(nFzg1), mFzg2(nFzg2)
    {
    }

    // Null ends are allowed; a line whose end is missing draws nothing.
    void SetObjects(CMvObject* pObserver, CMvObject* pTarget);
    CMvObject* GetObserver() const { return mObserver; }
    CMvObject* GetTarget() const { return mTarget; }
    void SetTarget(CMvObject* pTarget);
    // The object the line ends on (the link's second parent), or null.
    CMvObject* GetParent2() const { return mTarget; }

    int GetFzg1() const { return mFzg1; }
    int GetFzg2() const { return mFzg2; }
    void SetFzg2(int nFzg) { mFzg2 = nFzg; }

    // The point of the target the line ends at, in the target's coordinates.
    void SetTargetPoint(MvPoint p) { mTargetPoint = p, Invalidate(); }
    MvPoint GetTargetPoint() const { return mTargetPoint; }
    // The second point: with a target an offset to the target point, in the target's coordinates; without one
    // the end of the line in its own coordinates.
    void SetOrigin2(MvPoint p) { mOrigin2 = p, Invalidate(); }
    MvPoint GetOrigin2() const { return mOrigin2; }
    // Puts the end of a line without target `length` away from its origin in the direction `angle`, both in the
    // coordinates of its parent.
    void SetPolar(double length, double angle);
    // Start and end of the line in world coordinates; false when an end is missing.
    bool GetWorldLinkPoints(MvPoint& start, MvPoint& end) const;

    // The line's own drawing; empty for a plain line.
    CPath& GetPath() { return mPath; }
    const CPath& GetPath() const { return mPath; }

    // Finds both ends again by their stored ids; false when an end that the line had is missing.
    bool Relink(const CMvList& list);
    void AfterLoad(const CMvList& list) override { Relink(list); }
    void OnObjectRemoved(const CMvObject* pObj) override;

    MvRect GetMaxRect() const override;
    void Paint(CMvDC& dc) const override;
    void Serialize(CArchive& ar) override;

private:
    // The ends in the line's own coordinates.
    bool Ends(MvPoint& a, MvPoint& b) const;

    CMvObject* mObserver = nullptr;
    CMvObject* mTarget = nullptr;
    int mObserverId = 0;
    int mTargetId = 0;
    int mFzg1 = -1;
    int mFzg2 = -1;
    MvPoint mTargetPoint;
    MvPoint mOrigin2;
    CPath mPath;
};
