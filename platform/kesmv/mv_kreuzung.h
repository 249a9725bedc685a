// A road junction of the scene: the area where roads meet.
#pragma once

#include "platform/kesmv/mv_object.h"

class CMvKreuzung : public CMvObject
{
    DECLARE_SERIAL(CMvKreuzung)
public:
    explicit CMvKreuzung(CKesData* pData = nullptr, const char* name = "") : CMvObject(pData, name) {}
};
