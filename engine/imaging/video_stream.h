// Vesk::Util::VideoStream: the plain in-memory video stream: one plane, a chain of mip levels whose surfaces are
// made (zero-filled) when first asked for, or handed in. Owned level surfaces are deleted when replaced and with
// the stream; surfaces handed in without ownership stay their giver's.
#pragma once

#include "engine/imaging/i_video_stream.h"

#include <vector>

namespace Vesk::Util
{
class VideoStream : public IVideoStream
{
public:
    // No levels when a size is 0; one with mode NONE; otherwise the halvings down to 1 x 1.
    VideoStream(IEnums::PixelFormat format, UInt32 sizeX, UInt32 sizeY, IEnums::MipMapGenerationMode mode);
    VideoStream(const VideoStream&) = delete;
    VideoStream& operator=(const VideoStream&) = delete;
    ~VideoStream() override;

    IVideoStream* Clone(IEnums::PixelFormat format, UInt32 sizeX, UInt32 sizeY,
                        IEnums::MipMapGenerationMode mode) const override;
    IVideoStream* Clone(IEnums::PixelFormat format, UInt32 sizeX, UInt32 sizeY) const override;
    IVideoStream* Clone(IEnums::PixelFormat format) const override;
    IVideoStream* Clone() const override;

    UInt32 GetAuxNumber() const override { return 1; }
    UInt64 GetAuxOffset() const override { return 0; }
    Double GetAuxX() const override { return 0.0; }
    Double GetAuxY() const override { return 0.0; }
    Double GetAuxZ() const override { return 0.0; }
    Double GetAuxW() const override { return 0.0; }

    UInt32 GetNumberOfMipLevels() const override { return static_cast<UInt32>(mLevels.size()); }
    UInt32 GetNumberOfPlanes() const override { return 1; }
    IEnums::PixelFormat GetPlanePixelFormat(UInt32 plane) const override;
    IEnums::PixelFormat GetPixelFormat() const override { return mPixelFormat; }
    UInt32 GetPlaneBytesPerPixel(UInt32 plane) const override;
    UInt32 GetBytesPerPixel() const override;
    UInt32 GetPlaneMipSizeX(UInt32 level, UInt32 plane) const override;
    UInt32 GetMipSizeX(UInt32 level) const override;
    UInt32 GetPlaneMipSizeY(UInt32 level, UInt32 plane) const override;
    UInt32 GetMipSizeY(UInt32 level) const override;
    UInt32 GetPlaneMipRowSize(UInt32 level, UInt32 plane) const override;
    UInt32 GetMipRowSize(UInt32 level) const override;
    UInt32 GetPlaneMipDataSize(UInt32 level, UInt32 plane) const override;
    UInt32 GetMipDataSize(UInt32 level) const override;

    Bool IsAuxEnabled() const override { return true; }
    Bool UpdateAux() override { return CreateMipLevelSurfaces(); }
    Bool IsAuxValid() const override { return true; }
    const void* GetAuxData() const override { return nullptr; }
    Bool SetAuxCount(UInt32 count) override;
    UInt32 GetAuxCount() const override { return mAuxCount; }
    Bool SetAuxValue(Double value) override;
    Double GetAuxValue() const override { return mAuxValue; }

    Bool CreateDecodedData() override { return CreateMipLevelSurfaces(); }
    Bool DestroyDecodedData() override { return true; }
    Bool Evict() override { return true; }
    Double GetAuxT() const override { return 0.0; }
    void* GetAuxHandle() const override { return nullptr; }

    const ConstData& GetPixels(UInt32 level, UInt32 plane) const override;
    const IVideoSurface* GetSurface(UInt32 level, UInt32 plane) const override;
    const MutableData& GetMutablePixels(UInt32 level, UInt32 plane) override;
    IVideoSurface* GetMutableSurface(UInt32 level, UInt32 plane) override;
    Bool IsValidMipLevel(UInt32 level, UInt32 plane) const override;
    Bool IsValidMipLevelData(UInt32 level, UInt32 plane) const override;

    // Stores a surface of the stream's format and the level's size; false (nothing changed) otherwise.
    virtual Bool SetMipLevelSurface(UInt32 level, UInt32 plane, IVideoSurface* surface, Bool takeOwnership);
    virtual IVideoStream* CreateClone(IEnums::PixelFormat format, UInt32 sizeX, UInt32 sizeY,
                                      IEnums::MipMapGenerationMode mode) const;
    virtual Bool CreateMipLevelSurfaces();
    virtual Bool CreateMipLevelSurface(UInt32 level);

protected:
    struct Level
    {
        UInt32 sizeX;
        UInt32 sizeY;
        IVideoSurface* surface;
        Bool owned;
    };

    Bool IsValidPair(UInt32 level, UInt32 plane) const { return level < mLevels.size() && plane < 1; }
    // The level's surface, made on demand; null for an invalid pair or when it cannot be made.
    IVideoSurface* ProvideSurface(UInt32 level, UInt32 plane) const;
    // The level's surface when it has one, with its pixels in place (an evicted level is restored first): clones
    // read pixels too. Null for a level without a surface or one that cannot be restored.
    const IVideoSurface* ExistingSurface(UInt32 level) const;

    std::vector<Level> mLevels;

private:
    UInt32 mAuxCount = 1;
    Double mAuxValue = 0.0;
    IEnums::PixelFormat mPixelFormat;
    UInt32 mSizeX;
    UInt32 mSizeY;
    IEnums::MipMapGenerationMode mMode;
};
} // namespace Vesk::Util
