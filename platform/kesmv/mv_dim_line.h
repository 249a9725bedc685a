// A dimension line in the scene: an arrow between two points with its length written beside it. New dimension
// lines take the dimension master attributes, the master arrow size (pixels; one entry per arrow end) and whether
// the length is written, which the graphics settings set.
#pragma once

#include "platform/kesmv/mv_object.h"
#include "platform/kesmv/mv_paint_attr.h"

class CMvDimLine : public CMvObject
{
public:
    explicit CMvDimLine(CKesData* pData = nullptr, const char* name = "") : CMvObject(pData, name)
    {
        SetPaintAttr(CMvPaintAttr::m_DimMasterAttr);
        for (int end = 0; end < 2; ++end)
        {
            mDistX[end] = MasterDistX[end];
            mDistY[end] = MasterDistY[end];
        }
        mDimLaenge = MasterDimLaenge;
    }

    int GetDistX(int end) const { return mDistX[end & 1]; }
    int GetDistY(int end) const { return mDistY[end & 1]; }
    bool GetDimLaenge() const { return mDimLaenge; }

    inline static int MasterDistX[2] = {20, 20};
    inline static int MasterDistY[2] = {8, 8};
    inline static bool MasterDimLaenge = true;

private:
    int mDistX[2];
    int mDistY[2];
    bool mDimLaenge;
};
