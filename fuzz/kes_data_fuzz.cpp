// Document data read from outside bytes: any input either loads or ends in an archive exception, never a crash,
// an over-read or a hang.
//
// Stored document data are far longer than one fuzz input, so a read of the whole data never gets past the first
// vehicle. Each input therefore also feeds each part on its own: a vehicle's path-time data, its calculated data and
// its display parameters. An input that begins with 'M' feeds the document's own members instead: the two bytes
// after the 'M' are the data version and the rest the members, read behind sixteen sound vehicles (reading those
// is slow, so only such inputs pay for it).
#include "platform/basilo/archive_fields.h"
#include "platform/basilo/kes_data.h"
#include "platform/mfc/exception.h"
#include "platform/mfc/mem_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace
{
template <class Write> std::vector<BYTE> Store(Write&& write)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
        ar.Close();
    }
    const auto size = static_cast<size_t>(file.GetLength());
    std::vector<BYTE> bytes(size);
    file.SeekToBegin();
    file.Read(bytes.data(), static_cast<UINT>(size));
    return bytes;
}

// Reads the bytes with `read`; true when the read succeeded.
template <class Read> bool Load(const BYTE* data, size_t size, Read&& read)
{
    CMemFile file(data, static_cast<UINT>(size));
    CArchive ar(&file, CArchive::load);
    try
    {
        read(ar);
        return true;
    }
    catch (CException* e)
    {
        e->Delete();
        return false;
    }
}

// The sixteen vehicles of default document data as they stand between the version tag and the own members.
const std::vector<BYTE>& SoundVehicles()
{
    static const std::vector<BYTE> vehicles = []
    {
        CKesData data;
        const std::vector<BYTE> whole = Store([&](CArchive& ar) { data.Serialize(ar); });
        const std::vector<BYTE> own =
            Store([&](CArchive& ar) { data.VisitMembers(Basilo::ArchiveVisitor(ar, CKesData::kVersion)); });
        constexpr size_t kTag = 4;
        return std::vector<BYTE>(whole.begin() + kTag, whole.end() - static_cast<std::ptrdiff_t>(own.size()));
    }();
    return vehicles;
}

// What was read must be usable: evaluate every vehicle's path-time data once.
void CheckLoaded(CKesData& data)
{
    for (int n = 0; n < CKesData::kFahrzeuge; ++n)
    {
        double s = 0.0;
        double v = 0.0;
        data.WZDat(n).WegGeschwRechnen(data.m_dAktZeit, s, v, 0);
    }
}

// Document data in its default state, kept in one storage from input to input. A refused read leaves the data as
// they were (the data read into an object of their own and take its values only once all of it was read), so they
// are made anew only after an input whose read was accepted: no input sees the values of another, and the inputs
// that are refused, nearly all of them, pay for neither making the 0.8 MB object nor its fresh pages.
bool gDataChanged = true;

CKesData& DefaultData()
{
    alignas(CKesData) static unsigned char storage[sizeof(CKesData)];
    static CKesData* data = nullptr;
    if (data != nullptr && !gDataChanged)
    {
        return *data;
    }
    if (data != nullptr)
    {
        std::destroy_at(data);
    }
    data = new (storage) CKesData;
    gDataChanged = false;
    return *data;
}

// Reads the bytes into the default data; what was read must be usable.
void ReadData(const BYTE* bytes, size_t size)
{
    CKesData& data = DefaultData();
    if (Load(bytes, size, [&](CArchive& ar) { data.Serialize(ar); }))
    {
        gDataChanged = true;
        CheckLoaded(data);
    }
}

// A part that loads must survive being written and read again.
template <class Part> void ReadPart(const uint8_t* data, size_t size)
{
    Part part;
    if (Load(data, size, [&](CArchive& ar) { part.Serialize(ar); }))
    {
        const std::vector<BYTE> again = Store([&](CArchive& ar) { part.Serialize(ar); });
        Part reread;
        if (!Load(again.data(), again.size(), [&](CArchive& ar) { reread.Serialize(ar); }))
        {
            std::abort();
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    constexpr size_t kMembersHead = 3; // 'M' and the version
    if (size >= kMembersHead && data[0] == 'M')
    {
        const std::vector<BYTE>& vehicles = SoundVehicles();
        std::vector<BYTE> joined = {0x56, 0x54, data[1], data[2]}; // the version tag "VT"
        joined.insert(joined.end(), vehicles.begin(), vehicles.end());
        joined.insert(joined.end(), data + kMembersHead, data + size);
        ReadData(joined.data(), joined.size());
        return 0;
    }

    ReadData(data, size);
    ReadPart<CWegZeitDat>(data, size);
    ReadPart<CWegZeitRechDat>(data, size);
    ReadPart<CUBEParameter>(data, size);
    return 0;
}
