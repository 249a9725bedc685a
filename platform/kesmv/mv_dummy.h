// An object that draws nothing and only carries paint attributes, so that colour settings can be
// edited with the same property sheet as scene objects.
#pragma once

#include "platform/kesmv/mv_object.h"

class CMvDummy : public CMvObject
{
    DECLARE_SERIAL(CMvDummy)
public:
    CMvDummy() = default;
    CMvDummy(CKesData* pData, const char* name) : CMvObject(pData, name) {}
    void Serialize(CArchive& ar) override;
};
