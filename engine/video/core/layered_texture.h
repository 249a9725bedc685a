// Vesk::Video::LayeredTexture: the shared base of the textures that keep the pixel source of each layer in memory
// until they upload it (Direct3D 9, Direct3D 11): one layer for a FLAT texture, six faces otherwise. A layer takes
// its pixels from a video stream, or from staging pixels that the caller fills and marks with InvalidateTarget;
// the back end creates its native texture once every counted layer is defined and uploads the layers marked
// pending. The base answers the layer queries; the back end does the native work.
#pragma once

#include "engine/video/core/texture.h"

#include <memory>

namespace Vesk
{
class IVideoStream;
}

namespace Vesk::Video
{
class LayeredTexture : public Texture
{
public:
    static constexpr UInt32 kMaxLayers = 6;

    explicit LayeredTexture(IRenderer* renderer) : Texture(renderer) {}

    // The stream (not owned) and its level-0 size and format; a null stream leaves the layer undefined. False for
    // a layer beyond the sixth.
    Bool SetVideoStream(UInt32 layer, IVideoStream* stream) override;
    // Format UNDEFINED leaves the layer undefined; with staging, zeroed pixels are allocated and the layer is marked
    // pending. False for a layer beyond the sixth and when the pixels cannot be allocated.
    Bool SetTargetFormat(UInt32 layer, UInt32 width, UInt32 height, IEnums::PixelFormat format,
                         Bool withStaging) override;
    // Marks the layer pending.
    Bool InvalidateTarget(UInt32 layer) override;
    // Whether a counted layer is pending.
    Bool IsUploadPending() const override;
    // Out of range: null, null, 0, 0, 0 and UNDEFINED.
    IVideoStream* GetVideoStream(UInt32 layer) const override;
    void* GetStagingPixels(UInt32 layer) const override;
    UInt32 GetSizeX(UInt32 layer) const override;
    UInt32 GetSizeY(UInt32 layer) const override;
    UInt32 GetBytesPerRow(UInt32 layer) const override;
    IEnums::PixelFormat GetPixelFormat(UInt32 layer) const override;

protected:
    struct Layer
    {
        IVideoStream* mStream = nullptr;
        std::unique_ptr<UInt8[]> mStaging;
        UInt32 mWidth = 0;
        UInt32 mHeight = 0;
        IEnums::PixelFormat mFormat = IEnums::PixelFormat::UNDEFINED;
        Bool mUploadPending = false;
        Bool mDefined = false;
    };

    // The layers that the texture's type counts: 1 for FLAT, six otherwise.
    UInt32 GetNumberOfLayers() const;
    // Whether every counted layer is defined.
    Bool AreLayersDefined() const;
    // The anisotropy clamped to 1 .. limit becomes the texture's; a changed value marks the sampler changed. True.
    Bool StoreMaxAnisotropy(Float anisotropy, Float limit);

    Layer mLayers[kMaxLayers];
    // Set while a sampler setting changed since the back end last applied the sampler.
    Bool mSamplerDirty = true;
};
} // namespace Vesk::Video
