#include "platform/basilo/ube_parameter.h"

#include "platform/basilo/archive_fields.h"
#include "platform/basilo/version_tag.h"

void CUBEParameter::Serialize(CArchive& ar)
{
    int version = kVersion;
    if (ar.IsStoring())
        PutVersion(ar, kVersion);
    else
        version = CheckVersion(ar, kVersion);
    VisitMembers(Basilo::ArchiveVisitor(ar, version));
}
