#include "platform/basilo/version_tag.h"

#include "platform/plog/log.h"

namespace
{
constexpr WORD kMarker = 0x5456; // "VT" in the file
}

void PutVersion(CArchive& ar, int version)
{
    ar << kMarker << static_cast<WORD>(version);
}

int CheckVersion(CArchive& ar, int highest)
{
    WORD marker = 0;
    WORD version = 0;
    ar >> marker >> version;
    if (marker != kMarker || version == 0 || version > highest)
    {
        PLOG_ERROR_("CheckVersion") << "Unsupported data version " << version << " (marker " << marker
                                    << ", highest known " << highest << ")";
        AfxThrowArchiveException(CArchiveException::badSchema, ar.m_strFileName);
    }
    return version;
}
