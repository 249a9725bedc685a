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

    // The text's ratio: the factor its transformation scales its font size by (the y scale, the text's height;
    // 1 for a text drawn at its font size).
    double GetRatio() const { return GetTransf().GetScale().y; }

    // What a text keeps while its vehicle is switched off, to be put back when the vehicle comes on again: the
    // restore switch (1: restore pending), its ratio and the view's scale at the moment it was hidden. Kept while
    // the program runs, not stored.
    int m_bRestore = 0;
    double m_dRestoreRatio = 0.0;
    double m_dRestoreScale = 0.0;
};
