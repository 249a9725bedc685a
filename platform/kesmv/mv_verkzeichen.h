// A traffic sign of the scene: the sign's picture placed like any picture.
#pragma once

#include "platform/kesmv/mv_bitmap.h"

class CMvVerkzeichen : public CMvBitmap
{
    DECLARE_DYNAMIC(CMvVerkzeichen)
public:
    CMvVerkzeichen() = default;
    CMvVerkzeichen(CKesData* pData, const char* name) : CMvBitmap(pData, name) {}
};
