// Root of a movie scene: carries the scene's settings object name; everything else hangs below it.
#pragma once

#include "platform/kesmv/mv_object.h"

class CMvMovieRoot : public CMvObject
{
    DECLARE_SERIAL(CMvMovieRoot)
public:
    // The work mode a movie root carries.
    static constexpr DWORD kWorkModeMovieRoot = 0x80;
    static constexpr DWORD kVersion = 1;
    // The message shown when a document holds a root of a newer version.
    static constexpr UINT kNeuereVersionMessage = 1940;

    CMvMovieRoot() = default;
    CMvMovieRoot(CKesData* pData, const char* name) : CMvObject(pData, name) { SetWorkMode(kWorkModeMovieRoot); }
    // A version (four bytes) and the object; a newer version is refused with the message and an archive exception
    // (bad schema) before anything of the root is read.
    void Serialize(CArchive& ar) override;
};
