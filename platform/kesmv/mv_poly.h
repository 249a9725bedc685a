// A polyline in the scene (paths, skid marks, outlines). New polylines take the arc master attributes, with the
// master font size for their labels, which the graphics settings set.
#pragma once

#include "platform/kesmv/mv_object.h"
#include "platform/kesmv/mv_paint_attr.h"

class CMvPoly : public CMvObject
{
public:
    explicit CMvPoly(CKesData* pData = nullptr, const char* name = "") : CMvObject(pData, name)
    {
        CMvPaintAttr attr = CMvPaintAttr::m_ArcMasterAttr;
        attr.SetFontSize(MasterFontSize);
        SetPaintAttr(attr);
    }

    inline static int MasterFontSize = 10;
};
