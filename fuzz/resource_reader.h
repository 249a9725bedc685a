// What the fuzz targets over the resource readers share: a resource created from arbitrary bytes, as the collection
// would create it, owned by the caller.
#pragma once

#include "engine/resource/i_object.h"

#include <cstddef>
#include <cstdint>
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

// Writes the resource's native form, as a package writer would, and drops it.
inline void WriteBack(const Resource::IObject& object)
{
    Data out;
    object.CreateBinary(out);
}

// The whole of a fuzz target over one native reader: the bytes identified and created as Reader's resource of the
// type and, where the reader takes them, handed to read(const Interface*, const IObject&) as the kind it reads.
template <class Reader, class Interface, class Read>
int ReadResource(const uint8_t* bytes, size_t size, const char* id, const char* fileName, IEnums::ResourceType type,
                 Read read)
{
    const std::unique_ptr<Resource::IObject> object =
        IdentifyAndCreateResource<Reader>(ConstData(bytes, size), id, fileName, type);
    if (const Interface* resource = dynamic_cast<const Interface*>(object.get()))
    {
        read(resource, *object);
    }
    return 0;
}
} // namespace Vesk::Fuzzing
