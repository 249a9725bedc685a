#include "engine/importers/mp4_video.h"

#include "engine/resource/byte_order.h"

#include <cstring>

namespace Vesk::Resource
{
VESK_RESOURCE_READ_KIND_RECORD(Mp4Video, Video, Identify)

Bool Mp4Video::CheckFileTypeBox(const ConstData& data)
{
    const UInt8* bytes = data.GetData();
    if (bytes == nullptr || data.GetByteSize() < 12 || std::memcmp(bytes + 4, "ftyp", 4) != 0)
    {
        return false;
    }
    UInt32 boxSize;
    std::memcpy(&boxSize, bytes, sizeof(boxSize));
    boxSize = Util::BigEndianToHost(boxSize);
    if (boxSize > data.GetByteSize() || boxSize % 4 != 0)
    {
        return false;
    }
    for (const char* brand : {"isom", "iso2", "avc1", "3gp4", "mp41", "mp42"})
    {
        if (std::memcmp(bytes + 8, brand, 4) == 0)
        {
            return true;
        }
    }
    return false;
}

IObject* Mp4Video::Create(const IObjectFactory* factory, IFileInterface*, IEnums::ResourceType type, const IAttributes*,
                          const String& id, const String& fileName, IEnums::FileCategory category,
                          const ConstData& data, Bool& releaseData, Result&)
{
    return CreateIf<Mp4Video>(&CheckFileTypeBox, IEnums::FileType::MP4, factory, type, id, fileName, category, data,
                              releaseData);
}

Bool Mp4Video::Identify(const ConstData& data, IEnums::ResourceType type, const String&,
                        IEnums::ResourceType* resourceType, IEnums::FileType* fileType, Bool* isValid,
                        Bool* isSupported)
{
    return IdentifyIf(&CheckFileTypeBox, IEnums::FileType::MP4, data, type, resourceType, fileType, isValid,
                      isSupported);
}
} // namespace Vesk::Resource
