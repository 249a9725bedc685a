#include "engine/importers/wmv_video.h"

#include <cstring>

namespace Vesk::Resource
{
namespace
{
// The ASF header object's GUID 75B22630-668E-11CF-A6D9-00AA0062CE6C as the file stores it.
const UInt8 kAsfHeaderGuid[16] = {0x30, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11,
                                  0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};
} // namespace

VESK_RESOURCE_READ_KIND_RECORD(WmvVideo, Video, Identify)

Bool WmvVideo::CheckHeaderGuid(const ConstData& data)
{
    return data.GetData() != nullptr && data.GetByteSize() >= sizeof(kAsfHeaderGuid) &&
           std::memcmp(data.GetData(), kAsfHeaderGuid, sizeof(kAsfHeaderGuid)) == 0;
}

IObject* WmvVideo::Create(const IObjectFactory* factory, IFileInterface*, IEnums::ResourceType type, const IAttributes*,
                          const String& id, const String& fileName, IEnums::FileCategory category,
                          const ConstData& data, Bool& releaseData, Result&)
{
    return CreateIf<WmvVideo>(&CheckHeaderGuid, IEnums::FileType::WMV, factory, type, id, fileName, category, data,
                              releaseData);
}

Bool WmvVideo::Identify(const ConstData& data, IEnums::ResourceType type, const String&,
                        IEnums::ResourceType* resourceType, IEnums::FileType* fileType, Bool* isValid,
                        Bool* isSupported)
{
    return IdentifyIf(&CheckHeaderGuid, IEnums::FileType::WMV, data, type, resourceType, fileType, isValid,
                      isSupported);
}
} // namespace Vesk::Resource
