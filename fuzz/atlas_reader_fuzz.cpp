// Reads arbitrary bytes as a native atlas and reads every rectangle, its info and its name.
#include "engine/resource/atlas.h"
#include "fuzz/resource_reader.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

namespace
{
volatile float gSink;
volatile long long gCount;

// Reads what the resource serves.
void Read(const Vesk::Resource::IAtlas* atlas, const Vesk::Resource::IObject& object)
{
    using namespace Vesk;
    using namespace Vesk::Resource;
    gCount =
        static_cast<long long>(atlas->GetTextureSizeX()) + atlas->GetTextureSizeY() + atlas->GetRectangleIndex(nullptr);
    for (UInt32 i = 0; i <= atlas->GetNumberOfRectangles(); ++i)
    {
        const IRectangle* rectangle = atlas->GetRectangle(i);
        if (rectangle != nullptr)
        {
            gSink = rectangle->GetTexCoordX1() + rectangle->GetTexCoordY1() + rectangle->GetTexCoordX2() +
                    rectangle->GetTexCoordY2() + rectangle->GetCoordX1() + rectangle->GetCoordY1() +
                    rectangle->GetCoordX2() + rectangle->GetCoordY2() + rectangle->GetCoordSizeX() +
                    rectangle->GetCoordSizeY();
            gCount = static_cast<long long>(rectangle->GetIndex()) +
                     dynamic_cast<const Atlas::AtlasRectangle*>(rectangle)->HasInfo();
        }
        const Char* name = atlas->GetRectangleName(i);
        if (name != nullptr)
        {
            gCount = static_cast<long long>(std::strlen(name)) + atlas->GetRectangleIndex(name);
        }
        gCount = static_cast<long long>(atlas->GetMaterialSlot(i)) + atlas->GetParametersSlot(i) +
                 atlas->GetTextureSlot(i) + atlas->GetRectangleTextureSizeX(i) + atlas->GetRectangleTextureSizeY(i);
    }
    Fuzzing::WriteBack(object);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    return Vesk::Fuzzing::ReadResource<Vesk::Resource::NativeAtlas, Vesk::Resource::IAtlas>(
        bytes, size, "a", "a.vatl", Vesk::IEnums::ResourceType::ATLAS, &Read);
}
