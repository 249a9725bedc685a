// A DXF drawing as a scene object: lines, polylines (with arc bulges), arcs and circles of the file
// become one path in drawing units; the object's placement scales and places it in the scene. The
// path is stored with the document, so a saved scene does not depend on the file staying in place.
#pragma once

#include "platform/kesmv/mv_object.h"
#include "platform/kesmv/path.h"

#include <cstddef>

class CMvDxf : public CMvObject
{
    DECLARE_SERIAL(CMvDxf)
public:
    // Most path nodes a drawing may have; a larger drawing is refused.
    static constexpr int kMaxNodes = CPath::kMaxNodes;

    CMvDxf() = default;
    // Reads the file at once (IsValid tells whether that worked); the transform, when given,
    // becomes the object's placement. The two flags are kept for the caller.
    CMvDxf(CKesData* pData, const char* name, const char* path, int flag1 = 0, int flag2 = 0,
           const CMvTransf* pTransf = nullptr);

    // Replaces the drawing with the file's; false (and an empty drawing) when it cannot be read.
    bool Read(const char* path);
    bool ReadFromMemory(const char* bytes, size_t size);
    bool IsValid() const { return mValid; }
    const CString& GetFileName() const { return mFileName; }

    CPath& GetPath() { return mPath; }
    const CPath& GetPath() const { return mPath; }
    MvRect GetMaxRect() const override { return mPath.GetMaxRect(); }
    // Extent of the parts of the drawing that lie inside the rectangle (drawing units).
    MvRect GetMaxRectInRect(const MvRect& rect) const;

    void Paint(CMvDC& dc) const override;
    void Serialize(CArchive& ar) override;

private:
    bool ReadStream(std::istream& in);

    CString mFileName;
    CPath mPath;
    bool mValid = false;
    int mFlag1 = 0;
    int mFlag2 = 0;
};
