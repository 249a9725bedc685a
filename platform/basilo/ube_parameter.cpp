#include "platform/basilo/ube_parameter.h"

#include "platform/basilo/archive_fields.h"
#include "platform/basilo/version_tag.h"

void CUBEParameter::Serialize(CArchive& ar)
{
    Basilo::SerializeVersioned(ar, kVersion, *this);
}
