#include "platform/kesmv/mv_movie_root.h"

#include "platform/mfc/exception.h"
#include "platform/mfc/questions.h"

IMPLEMENT_SERIAL(CMvMovieRoot, CMvObject, VERSIONABLE_SCHEMA | 1)

void CMvMovieRoot::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << kVersion;
        CMvObject::Serialize(ar);
        return;
    }
    DWORD version = 0;
    ar >> version;
    if (version > kVersion)
    {
        AfxMessageBox(kNeuereVersionMessage, MB_OK);
        AfxThrowArchiveException(CArchiveException::badSchema);
    }
    CMvObject::Serialize(ar);
    SetWorkMode(kWorkModeMovieRoot);
}
