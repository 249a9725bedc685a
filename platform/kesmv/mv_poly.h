// A polyline or polygon in the scene (paths, skid marks, outlines, overlap areas), drawn from its path in its own
// coordinates; closed figures are filled when the brush is not null. New polylines take the arc master
// attributes, with the master font size for their labels, which the graphics settings set.
#pragma once

#include "platform/kesmv/mv_object.h"
#include "platform/kesmv/mv_paint_attr.h"
#include "platform/kesmv/path.h"

class CMvPoly : public CMvObject
{
    DECLARE_SERIAL(CMvPoly)
public:
    explicit CMvPoly(CKesData* pData = nullptr, const char* name = "") : CMvObject(pData, name)
    {
        CMvPaintAttr attr = CMvPaintAttr::m_ArcMasterAttr;
        attr.SetFontSize(MasterFontSize);
        SetPaintAttr(attr);
    }

    CPath& GetPath() { return mPath; }
    const CPath& GetPath() const { return mPath; }
    // Closes the figure (the last drawn node joins the first) and marks the drawing outdated; the view and flag
    // are the calling code's and change nothing here.
    void ClosePoly(CMvView* pView, int flag);

    MvRect GetMaxRect() const override { return mPath.GetMaxRect(); }
    void Paint(CMvDC& dc) const override;
    void Serialize(CArchive& ar) override;

    inline static int MasterFontSize = 10;

private:
    CPath mPath;
};
