// Reads arbitrary bytes as a native image and decodes every level of every stream it accepts.
#include "engine/imaging/i_video_stream.h"
#include "engine/resource/native_image.h"
#include "fuzz/resource_reader.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace
{
volatile long long gCount;

// Reads what the resource serves.
void Read(const Vesk::Resource::IImage* image, const Vesk::Resource::IObject&)
{
    using namespace Vesk;
    using namespace Vesk::Resource;
    // Small pictures only: the sizes come from the file, and the point is the reading, not the scaling.
    if (static_cast<UInt64>(image->GetPixelSizeX(0)) * image->GetPixelSizeY(0) > 4096)
    {
        return;
    }
    for (UInt32 stream = 0; stream < image->GetNumberOfStreams() && stream < 8; ++stream)
    {
        std::unique_ptr<IVideoStream> video(image->CreateVideoStream(stream, IEnums::MipMapGenerationMode::DEFAULT));
        if (video != nullptr && video->CreateDecodedData())
        {
            for (UInt32 level = 0; level < video->GetNumberOfMipLevels(); ++level)
            {
                gCount = static_cast<long long>(video->GetPixels(level, 0).GetByteSize());
            }
            video->DestroyDecodedData();
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    return Vesk::Fuzzing::ReadResource<Vesk::Resource::NativeImage, Vesk::Resource::IImage>(
        bytes, size, "i", "i.vimg", Vesk::IEnums::ResourceType::IMAGE, &Read);
}
