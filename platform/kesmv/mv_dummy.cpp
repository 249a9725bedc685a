#include "platform/kesmv/mv_dummy.h"

#include "platform/kesmv/mv_archive.h"

IMPLEMENT_SERIAL(CMvDummy, CMvObject, VERSIONABLE_SCHEMA | 1)

void CMvDummy::Serialize(CArchive& ar)
{
    MvArchive::Version(ar, 1);
    CMvObject::Serialize(ar);
}
