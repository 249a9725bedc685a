// A text in the scene. New texts start with the text master attributes and the master font size, which the
// graphics settings set.
#pragma once

#include "platform/kesmv/mv_object.h"
#include "platform/kesmv/mv_paint_attr.h"

class CMvText : public CMvObject
{
public:
    explicit CMvText(CKesData* pData = nullptr, const char* name = "") : CMvObject(pData, name)
    {
        CMvPaintAttr attr = CMvPaintAttr::m_TextMasterAttr;
        attr.SetFontSize(MasterFontSize);
        SetPaintAttr(attr);
    }

    inline static int MasterFontSize = 10;
};
