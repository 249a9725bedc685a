// Moves one member into or out of an archive, by the archive's direction. The data classes list their members once
// in a visitor, each with the data version that introduced it, and serialise through it.
#pragma once

#include "platform/basilo/version_tag.h"
#include "platform/mfc/archive.h"

#include <cstddef>

namespace Basilo
{
inline void ArchiveField(CArchive& ar, int& value)
{
    if (ar.IsStoring())
    {
        ar << static_cast<LONG>(value);
    }
    else
    {
        LONG v = 0;
        ar >> v;
        value = v;
    }
}
inline void ArchiveField(CArchive& ar, double& value)
{
    if (ar.IsStoring())
    {
        ar << value;
    }
    else
    {
        ar >> value;
    }
}
inline void ArchiveField(CArchive& ar, BYTE& value)
{
    if (ar.IsStoring())
    {
        ar << value;
    }
    else
    {
        ar >> value;
    }
}
inline void ArchiveField(CArchive& ar, bool& value)
{
    if (ar.IsStoring())
    {
        ar << value;
    }
    else
    {
        ar >> value;
    }
}
inline void ArchiveField(CArchive& ar, LONGLONG& value)
{
    if (ar.IsStoring())
    {
        ar << value;
    }
    else
    {
        ar >> value;
    }
}
inline void ArchiveField(CArchive& ar, DWORD& value)
{
    if (ar.IsStoring())
    {
        ar << value;
    }
    else
    {
        ar >> value;
    }
}
inline void ArchiveField(CArchive& ar, CString& value)
{
    if (ar.IsStoring())
    {
        ar << value;
    }
    else
    {
        ar >> value;
    }
}
template <class T, std::size_t N> void ArchiveField(CArchive& ar, T (&values)[N])
{
    for (T& value : values)
    {
        ArchiveField(ar, value);
    }
}

// Visitor that serialises the members a reader of data version `version` knows.
class ArchiveVisitor
{
public:
    ArchiveVisitor(CArchive& ar, int version) : mAr(ar), mVersion(version) {}
    template <class T> void operator()(T& member, int sinceVersion)
    {
        if (mAr.IsStoring() || sinceVersion <= mVersion)
        {
            ArchiveField(mAr, member);
        }
    }

private:
    CArchive& mAr;
    int mVersion;
};

// The version tag (written, or read and checked against the highest this reader knows), then every member the
// version has, through the data's member list.
template <class Data> void SerializeVersioned(CArchive& ar, int highest, Data& data)
{
    int version = highest;
    if (ar.IsStoring())
    {
        PutVersion(ar, highest);
    }
    else
    {
        version = CheckVersion(ar, highest);
    }
    data.VisitMembers(ArchiveVisitor(ar, version));
}
} // namespace Basilo
