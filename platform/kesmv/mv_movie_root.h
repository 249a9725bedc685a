// Root of a movie scene: carries the scene's settings object name; everything else hangs below it.
#pragma once

#include "platform/kesmv/mv_object.h"

class CMvMovieRoot : public CMvObject
{
    DECLARE_SERIAL(CMvMovieRoot)
public:
    CMvMovieRoot() = default;
    CMvMovieRoot(CKesData* pData, const char* name) : CMvObject(pData, name) {}
    void Serialize(CArchive& ar) override;
};
