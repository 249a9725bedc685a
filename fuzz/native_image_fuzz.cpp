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
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    using namespace Vesk;
    using namespace Vesk::Resource;
    const std::unique_ptr<IObject> object = Fuzzing::IdentifyAndCreateResource<NativeImage>(
        ConstData(bytes, size), "i", "i.vimg", IEnums::ResourceType::IMAGE);
    const IImage* image = dynamic_cast<const IImage*>(object.get());
    if (image == nullptr)
    {
        return 0;
    }
    // Small pictures only: the sizes come from the file, and the point is the reading, not the scaling.
    if (static_cast<UInt64>(image->GetPixelSizeX(0)) * image->GetPixelSizeY(0) > 4096)
    {
        return 0;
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
    return 0;
}
