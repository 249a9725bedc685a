// Reads arbitrary bytes as a native archive and inflates what it accepts, and inflates the bytes themselves as a
// size-prefixed zlib stream. Run with a malloc limit (-malloc_limit_mb=64) to show that a size prefix never asks for
// more than the stream can produce.
#include "engine/resource/archive.h"
#include "engine/resource/i_kinds.h"
#include "fuzz/resource_reader.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace
{
volatile unsigned long long gSize;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    using namespace Vesk;
    using namespace Vesk::Resource;
    Data inflated;
    if (Util::UncompressData(ConstData(bytes, size), inflated))
    {
        gSize = inflated.GetByteSize();
    }
    const std::unique_ptr<IObject> object = Fuzzing::IdentifyAndCreateResource<NativeArchive>(
        ConstData(bytes, size), "a", "a.vesk", IEnums::ResourceType::ARCHIVE);
    const IArchive* archive = dynamic_cast<const IArchive*>(object.get());
    if (archive != nullptr)
    {
        gSize = archive->GetData().GetByteSize();
        archive->ReleaseData();
    }
    return 0;
}
