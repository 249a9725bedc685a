// A measuring rod of the scene: a line whose 3D counterpart alternates striped pieces.
#pragma once

#include "platform/kesmv/mv_line.h"

class CMvMesslatte : public CMvLine
{
    DECLARE_DYNAMIC(CMvMesslatte)
public:
    explicit CMvMesslatte(CKesData* pData = nullptr, const char* name = "") : CMvLine(pData, name) {}
};
