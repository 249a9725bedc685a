// A roundabout of the scene.
#pragma once

#include "platform/kesmv/mv_object.h"

class CMvKreisverkehr : public CMvObject
{
    DECLARE_SERIAL(CMvKreisverkehr)
public:
    explicit CMvKreisverkehr(CKesData* pData = nullptr, const char* name = "") : CMvObject(pData, name) {}
};
