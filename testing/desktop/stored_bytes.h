// What the tests of stored forms share: the bytes a storing archive over a memory file takes, those bytes read
// through a loading archive, a record's trip through both, and the cause of an archive exception.
#pragma once

#include "platform/mfc/archive.h"
#include "platform/mfc/exception.h"
#include "platform/mfc/mem_file.h"

#include <functional>
#include <vector>

namespace TestSupport
{
// The bytes that `write` stores.
inline std::vector<BYTE> Stored(const std::function<void(CArchive&)>& write)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
        ar.Close();
    }
    return file.Detach();
}

// `bytes` given to `read` through a loading archive.
inline void Loaded(const std::vector<BYTE>& bytes, const std::function<void(CArchive&)>& read)
{
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    read(ar);
}

// `back` read from what `record` stores (each through its Serialize).
template <class Record, class Back> void RoundTrip(Record& record, Back& back)
{
    Loaded(Stored([&](CArchive& ar) { record.Serialize(ar); }), [&](CArchive& ar) { back.Serialize(ar); });
}

// The cause of the archive exception that `run` throws, or -1 when it throws none.
inline int ArchiveCause(const std::function<void()>& run)
{
    try
    {
        run();
    }
    catch (CArchiveException* e)
    {
        const int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return -1;
}
} // namespace TestSupport
