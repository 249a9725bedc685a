#include "platform/kesmv/mv_movie_root.h"

#include "platform/kesmv/mv_archive.h"

IMPLEMENT_SERIAL(CMvMovieRoot, CMvObject, VERSIONABLE_SCHEMA | 1)

void CMvMovieRoot::Serialize(CArchive& ar)
{
    MvArchive::Version(ar, 1);
    CMvObject::Serialize(ar);
}
