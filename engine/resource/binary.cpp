#include "engine/resource/binary.h"

namespace Vesk::Resource
{
VESK_RESOURCE_READ_KIND_RECORD(Binary, Object, GetObjectInfo)

IObject* Binary::Create(const IObjectFactory* factory, IFileInterface*, IEnums::ResourceType type, const IAttributes*,
                        const String& id, const String& fileName, IEnums::FileCategory category, const ConstData& data,
                        Bool& dataReleasable, Result&)
{
    dataReleasable = true;
    if (type != IEnums::ResourceType::BINARY)
    {
        return nullptr;
    }
    dataReleasable = false;
    return new Binary(factory, id, data, IEnums::FileType::UNKNOWN, category, fileName);
}

Bool Binary::GetObjectInfo(const ConstData&, IEnums::ResourceType type, const String&,
                           IEnums::ResourceType* resourceType, IEnums::FileType* fileType, Bool* headerFound,
                           Bool* versionSupported)
{
    if (type != IEnums::ResourceType::BINARY)
    {
        return false;
    }
    if (resourceType != nullptr)
    {
        *resourceType = IEnums::ResourceType::BINARY;
    }
    if (fileType != nullptr)
    {
        *fileType = IEnums::FileType::UNKNOWN;
    }
    if (headerFound != nullptr)
    {
        *headerFound = true;
    }
    if (versionSupported != nullptr)
    {
        *versionSupported = true;
    }
    return true;
}

Bool Binary::CreateBinary(Data& out) const
{
    return CopyFileBytes(out);
}
} // namespace Vesk::Resource
