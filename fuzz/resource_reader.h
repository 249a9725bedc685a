// What the fuzz targets over the resource readers share: a resource created from arbitrary bytes, as the collection
// would create it, owned by the caller.
#pragma once

#include "engine/resource/i_object.h"

#include <memory>

namespace Vesk::Fuzzing
{
// The reader's Create with no factory or file interface; null where the reader refuses the bytes.
template <class Reader>
std::unique_ptr<Resource::IObject> CreateResource(const ConstData& data, const char* id, const char* fileName,
                                                  IEnums::ResourceType type = IEnums::ResourceType::DEFAULT,
                                                  IEnums::FileCategory category = IEnums::FileCategory::ROOT,
                                                  const IAttributes* attributes = nullptr)
{
    Result result;
    Bool releasable = true;
    return std::unique_ptr<Resource::IObject>(Reader::Create(nullptr, nullptr, type, attributes, String(id),
                                                             String(fileName), category, data, releasable, result));
}

// Asks the reader first what the bytes are, as the collection does before it creates the resource.
template <class Reader>
std::unique_ptr<Resource::IObject> IdentifyAndCreateResource(const ConstData& data, const char* id,
                                                             const char* fileName, IEnums::ResourceType type)
{
    Reader::GetObjectInfo(data, IEnums::ResourceType::DEFAULT, String(), nullptr, nullptr, nullptr, nullptr);
    return CreateResource<Reader>(data, id, fileName, type);
}
} // namespace Vesk::Fuzzing
