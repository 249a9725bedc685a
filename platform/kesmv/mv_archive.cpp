#include "platform/kesmv/mv_archive.h"

#include <cmath>

namespace MvArchive
{
WORD Version(CArchive& ar, WORD current)
{
    if (ar.IsStoring())
    {
        ar << current;
        return current;
    }
    WORD version = 0;
    ar >> version;
    if (version == 0 || version > current)
    {
        Fail(ar);
    }
    return version;
}

DWORD ReadCount(CArchive& ar, DWORD limit)
{
    DWORD count = 0;
    ar >> count;
    if (count > limit)
    {
        Fail(ar);
    }
    return count;
}

void RequireFinite(CArchive& ar, std::initializer_list<double> values)
{
    for (double v : values)
    {
        if (!std::isfinite(v))
        {
            Fail(ar);
        }
    }
}

void Fail(CArchive& ar)
{
    AfxThrowArchiveException(CArchiveException::badSchema, ar.m_strFileName);
}
} // namespace MvArchive
