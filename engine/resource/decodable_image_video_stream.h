// Vesk::Resource::DecodableImageVideoStream: the base of the video streams that decode an image's stored bytes. It
// holds no pixels until the first CreateDecodedData, which decodes, converts and scales every level and applies the
// matte and flips; the matching last DestroyDecodedData frees the surfaces again. The scalers, matte and flips are
// set by the image that created the stream; clones share the level bytes and the owner and take none of them.
// Each kind says how one level is decoded and how a stream of its kind is made.
#pragma once

#include "engine/base/color.h"
#include "engine/resource/video_stream.h"

namespace Vesk::Resource
{
class DecodableImageVideoStream : public VideoStream
{
public:
    using VideoStream::VideoStream;

    // The long form refuses (with a message) a stream or requested format outside the uncompressed colour formats;
    // the short forms fill in the stream's mode, then its size. Clone () copies the stream's own form unchecked.
    IVideoStream* Clone(IEnums::PixelFormat pixelFormat, UInt32 sizeX, UInt32 sizeY,
                        IEnums::MipMapGenerationMode mode) const override;
    IVideoStream* Clone(IEnums::PixelFormat pixelFormat, UInt32 sizeX, UInt32 sizeY) const override;
    IVideoStream* Clone(IEnums::PixelFormat pixelFormat) const override;
    IVideoStream* Clone() const override;

    IEnums::PixelFormat GetPlanePixelFormat(UInt32) const override { return mPixelFormat; }
    UInt32 GetPlaneBytesPerPixel(UInt32) const override { return GetBytesPerPixel(); }
    // 0 for block-compressed formats.
    UInt32 GetPlaneMipRowSize(UInt32 level, UInt32 plane) const override;
    UInt32 GetMipRowSize(UInt32 level) const override;
    // Block-compressed formats: the bytes of the built surface (0 before it is built or above 4 GiB).
    UInt32 GetPlaneMipDataSize(UInt32 level, UInt32 plane) const override;
    UInt32 GetMipDataSize(UInt32 level) const override;

    Bool UpdateAux() override { return false; }
    Bool IsAuxValid() const override { return false; }
    const void* GetAuxData() const override { return nullptr; }
    // The first call builds every level; a failed build still counts as an acquisition.
    Bool CreateDecodedData() override;
    // False when nothing is acquired; the last release destroys the level surfaces.
    Bool DestroyDecodedData() override;
    Bool Evict() override { return true; }

    const ConstData& GetPixels(UInt32 level, UInt32 plane) const override;
    const IVideoSurface* GetSurface(UInt32 level, UInt32 plane) const override;
    const MutableData& GetMutablePixels(UInt32 level, UInt32 plane) override;
    IVideoSurface* GetMutableSurface(UInt32 level, UInt32 plane) override;
    Bool IsValidMipLevel(UInt32, UInt32) const override { return true; }
    Bool IsValidMipLevelData(UInt32, UInt32) const override { return true; }

    // Take ownership, replacing the scaler held before.
    Bool SetBaseScaler(IVideoScaler* scaler) { return SetScaler(scaler, mBaseScaler); }
    Bool SetMipScaler(IVideoScaler* scaler) { return SetScaler(scaler, mMipScaler); }
    // Pixels whose alpha is at most the threshold (0 to 255) take the colour and keep their alpha.
    void SetMatte(const Color& color, UInt32 threshold);
    void SetFlipX(Bool flip) { mFlipX = flip; }
    void SetFlipY(Bool flip) { mFlipY = flip; }
    // A colour that packs to zero in 8-bit RGBA applies no matte.
    Bool HasMatte() const;
    Bool HasFlip() const { return mFlipX || mFlipY; }
    Bool NeedsPostProcessing() const override { return HasMatte() || HasFlip(); }
    Bool ApplyMatte(IVideoSurface* surface) const;
    Bool ApplyFlip(IVideoSurface* surface) const;

    UInt32 GetAcquisitionCount() const { return mAcquisitions; }

protected:
    Bool PostProcessMipLevelSurface(IVideoSurface* surface) const override;
    // A new stream of the same kind over the same owner, stream index and stored bytes.
    virtual DecodableImageVideoStream* CreateStream(IEnums::PixelFormat pixelFormat, UInt32 sizeX, UInt32 sizeY,
                                                    IEnums::MipMapGenerationMode mode) const = 0;

private:
    const IVideoSurface* LevelSurface(UInt32 level, UInt32 plane) const;

    UInt32 mAcquisitions = 0;
    Color mMatteColor{0.0f, 0.0f, 0.0f, 0.0f};
    Float mMatteThreshold = 0.0f;
    Bool mFlipX = false;
    Bool mFlipY = false;
};
} // namespace Vesk::Resource
