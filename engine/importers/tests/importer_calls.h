// What the importer tests call an importer's create function by, and read the chunk files it writes by.
#pragma once

#include "engine/importers/tests/importer_engine.h"
#include "engine/resource/i_object.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vesk::Resource::Testing
{
// What an importer's create function makes of the text as the bytes of a file of the given name (default category),
// called as the object factory calls it; the importer must not keep the bytes, so it has to say they may be released.
inline std::unique_ptr<IObject> CreateFromText(ObjectCreateFunction create, const std::string& text,
                                               IEnums::ResourceType type, const IAttributes* parameters, const char* id,
                                               const char* fileName, Result& result)
{
    Bool releaseData = false;
    IObject* object = create(nullptr, nullptr, type, parameters, String(id), String(fileName),
                             IEnums::FileCategory::DEFAULT, Bytes(text), releaseData, result);
    EXPECT_TRUE(releaseData);
    return std::unique_ptr<IObject>(object);
}

// The tags and data sizes of the chunks of a chunk file, after its 12-byte header.
inline std::vector<std::pair<std::string, UInt32>> ChunkList(const Data& file)
{
    std::vector<std::pair<std::string, UInt32>> chunks;
    for (UInt64 at = 12; at + 8 <= file.GetByteSize();)
    {
        const UInt8* p = file.GetData() + at;
        const UInt32 size = static_cast<UInt32>(p[4] | p[5] << 8 | p[6] << 16 | p[7] << 24);
        chunks.emplace_back(std::string(reinterpret_cast<const char*>(p), 4), size);
        at += 8 + ((size + 3) & ~3u);
    }
    return chunks;
}
} // namespace Vesk::Resource::Testing
