// A sight line between two scene objects (an observer and a target), drawn from the world origin
// of the one to the other. The two ends are borrowed pointers, found again by object id after
// loading (Relink).
#pragma once

#include "platform/kesmv/mv_object.h"

class CMvList;

class CMvSichtLin : public CMvObject
{
    DECLARE_SERIAL(CMvSichtLin)
public:
    CMvSichtLin() = default;
    CMvSichtLin(CKesData* pData, const char* name) : CMvObject(pData, name) {}

    // Null ends are allowed; such a line draws nothing.
    void SetObjects(CMvObject* pObserver, CMvObject* pTarget);
    CMvObject* GetObserver() const { return mObserver; }
    CMvObject* GetTarget() const { return mTarget; }
    // Finds both ends again by their stored ids; false when one is missing.
    bool Relink(const CMvList& list);
    void AfterLoad(const CMvList& list) override { Relink(list); }

    MvRect GetMaxRect() const override;
    void Paint(CMvDC& dc) const override;
    void Serialize(CArchive& ar) override;

private:
    bool Ends(MvPoint& a, MvPoint& b) const;

    CMvObject* mObserver = nullptr;
    CMvObject* mTarget = nullptr;
    int mObserverId = 0;
    int mTargetId = 0;
};
