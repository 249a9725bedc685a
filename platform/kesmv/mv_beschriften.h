// A label with an arrow pointing at a place of the scene. New labels take the label master attributes and the
// master arrow size (pixels), which the graphics settings set.
#pragma once

#include "platform/kesmv/mv_object.h"
#include "platform/kesmv/mv_paint_attr.h"

class CMvBeschriften : public CMvObject
{
public:
    explicit CMvBeschriften(CKesData* pData = nullptr, const char* name = "")
        : CMvObject(pData, name), mDistX(MasterDistX), mDistY(MasterDistY)
    {
        SetPaintAttr(CMvPaintAttr::m_BeschriftenMasterAttr);
    }

    int GetDistX() const { return mDistX; }
    int GetDistY() const { return mDistY; }

    inline static int MasterDistX = 20;
    inline static int MasterDistY = 8;

private:
    int mDistX;
    int mDistY;
};
