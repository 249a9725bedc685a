// Vesk::Resource::NativeImage: the engine's own image file ("IMGS", see native_image_layout.h), which recoding
// writes. It reads the file in place: every stream keeps views of its STRM chunk and of its levels' bytes, and no
// level is decoded until a video stream asks for it. The file bytes must outlive the image (the object factory
// keeps them, or the image owns them after recoding).
#pragma once

#include "engine/resource/iff_chunk.h"
#include "engine/resource/image.h"

namespace Vesk::Util
{
class IffStream;
}

namespace Vesk::Resource
{
class NativeImage : public Image
{
public:
    NativeImage(const IObjectFactory* factory, const String& id, const ConstData& data, IEnums::FileCategory category,
                const String& fileName);

    // Create declines data that are not an "IMGS" chunk file without a message; a damaged file fails with the reason
    // and "Failed to parse data stream for native image '<file name>'.".
    VESK_RESOURCE_READ_KIND(GetObjectInfo)
    // An unset output stream format and pixel format become the file's own, so a plain load is not recoded.
    Bool PostProcessParameters() override;

    IEnums::TextureType GetTextureType() const override { return mTextureType; }
    UInt32 GetPixelSizeX(UInt32 stream) const override { return stream < mNumberOfStreams ? mPixelSizeX : 0; }
    UInt32 GetPixelSizeY(UInt32 stream) const override { return stream < mNumberOfStreams ? mPixelSizeY : 0; }
    // The format the stream's levels have once decoded.
    IEnums::PixelFormat GetPixelFormat(UInt32 stream) const override;
    // The file's pixel format.
    IEnums::PixelFormat GetTargetPixelFormat(UInt32 stream) const override;
    IEnums::PixelFormat GetRawPixelFormat() const override { return IEnums::PixelFormat::UNDEFINED; }
    IEnums::VideoStreamFormat GetStreamFormat(UInt32 stream) const override;
    // UNDEFINED and a size of 0 mean the file's own; a divisor above 1 divides both sizes (each at least 1). The
    // stream gets the image's scalers, matte and flips.
    IVideoStream* CreateVideoStream(UInt32 stream, IEnums::PixelFormat pixelFormat, UInt32 sizeX, UInt32 sizeY,
                                    UInt32 divisor, IEnums::MipMapGenerationMode mode) const override;
    IVideoStream* CreateVideoStream(UInt32 stream, IEnums::MipMapGenerationMode mode) const override;

    // Reads the chunks: every structural fault adds its PARSING_ERROR to the result and returns false.
    Bool ParseStream(Util::IffStream& stream, Result& result);

private:
    struct StreamRecord
    {
        Util::IffChunk streamChunk;
        Array<Util::IffChunk> levelChunks;
        Array<ConstData> levelData;
    };

    Bool OpenStreamLevels(UInt32 index, StreamRecord& record, Result& result);
    // The texture type against the stream count, then each stream against the HEAD.
    Bool CheckStreams(const Util::IffChunk& head, Result& result) const;

    IEnums::TextureType mTextureType = IEnums::TextureType::FLAT;
    IEnums::PixelFormat mPixelFormat = IEnums::PixelFormat::R8_G8_B8_A8;
    IEnums::VideoStreamFormat mStreamFormat = IEnums::VideoStreamFormat::DEFAULT;
    // The HEAD's level count while parsing: no level index reaches it.
    UInt32 mLevelLimit = 0;
    Array<StreamRecord> mStreams;
};
} // namespace Vesk::Resource
