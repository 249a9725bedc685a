// A line object of the scene (a hedge, wall, fence or guard rail drawn as a line): a path in its own coordinates.
// Unlike a polyline (`CMvPoly`) it never becomes an area.
#pragma once

#include "platform/kesmv/mv_object.h"
#include "platform/kesmv/path.h"

class CMvLine : public CMvObject
{
    DECLARE_SERIAL(CMvLine)
public:
    explicit CMvLine(CKesData* pData = nullptr, const char* name = "") : CMvObject(pData, name) {}
    const CPath& GetPath() const { return mPath; }
    void SetPath(const CPath& path) { mPath = path, Invalidate(); }
    MvRect GetMaxRect() const override { return mPath.GetMaxRect(); }
    void Serialize(CArchive& ar) override;

private:
    CPath mPath;
};
