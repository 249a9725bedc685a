// A plain scene object drawn by an outline of its own, in its own coordinates: marks and fields that views place
// (the fixed point of a view direction, the field of view of a mirror). Closed figures are filled when the brush
// is not null.
#pragma once

#include "platform/kesmv/mv_object.h"
#include "platform/kesmv/path.h"

class CMvPathObject : public CMvObject
{
    DECLARE_SERIAL(CMvPathObject)
public:
    CMvPathObject() = default;
    explicit CMvPathObject(CKesData* pData, const char* name = "") : CMvObject(pData, name) {}

    CPath& GetPath() { return mPath; }
    const CPath& GetPath() const { return mPath; }

    MvRect GetMaxRect() const override { return mPath.GetMaxRect(); }
    void Paint(CMvDC& dc) const override;
    void Serialize(CArchive& ar) override;

private:
    CPath mPath;
};
