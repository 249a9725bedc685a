#include "engine/resource/video_stream.h"

#include "engine/base/enum_sizes.h"
#include "engine/base/error_output.h"
#include "engine/imaging/i_video_surface.h"
#include "engine/imaging/video_scaler.h"
#include "engine/resource/i_image.h"

#include <memory>

namespace Vesk::Resource
{
VideoStream::VideoStream(const IImage* owner, UInt32 streamIndex, const Array<ConstData>& levelData,
                         IEnums::PixelFormat pixelFormat, UInt32 sizeX, UInt32 sizeY, IEnums::MipMapGenerationMode mode)
    : mOwner(owner), mStreamIndex(streamIndex), mLevelData(levelData), mPixelFormat(pixelFormat), mSizeX(sizeX),
      mSizeY(sizeY), mMode(mode)
{
    // Not virtual here: the base's table is what every kind uses.
    VideoStream::InitMipLevels(sizeX, sizeY, mode);
}

VideoStream::VideoStream(const IImage* owner, UInt32 streamIndex, const ConstData& data,
                         IEnums::PixelFormat pixelFormat, UInt32 sizeX, UInt32 sizeY, IEnums::MipMapGenerationMode mode)
    : VideoStream(owner, streamIndex, Array<ConstData>(), pixelFormat, sizeX, sizeY, mode)
{
    mLevelData.Add(data);
}

// Destroying a stream that is still acquired frees its level surfaces too.
VideoStream::~VideoStream()
{
    DestroyMipLevelSurfaces();
    delete mBaseScaler;
    delete mMipScaler;
}

void VideoStream::DestroyMipLevelSurfaces()
{
    for (Level& level : mLevels)
    {
        delete level.surface;
        level.surface = nullptr;
    }
}

Bool VideoStream::SetScaler(IVideoScaler* scaler, IVideoScaler*& field)
{
    if (scaler != field)
    {
        delete field;
        field = scaler;
    }
    return true;
}

Bool VideoStream::CreateMipMaps()
{
    using Mode = IEnums::MipMapGenerationMode;
    Descriptor source{IEnums::PixelFormat::UNDEFINED, 0, 0};
    if (mOwner != nullptr)
    {
        source = Descriptor{mOwner->GetPixelFormat(mStreamIndex), mOwner->GetPixelSizeX(mStreamIndex),
                            mOwner->GetPixelSizeY(mStreamIndex)};
    }
    Descriptor destination{mPixelFormat, mSizeX, mSizeY};
    if (mLevelData.GetCount() == 0)
    {
        VESK_PRINT_ERROR("Cannot find base level");
        return false;
    }
    const Bool gammaCorrect =
        mMode == Mode::GAMMA_CORRECT || mMode == Mode::REPLACE_GAMMA_CORRECT || mMode == Mode::PRESERVE_GAMMA_CORRECT;
    const Float gamma = gammaCorrect ? 2.2f : 1.0f;
    const Bool replace = mMode == Mode::REPLACE_FAST || mMode == Mode::REPLACE_GAMMA_CORRECT;
    const Util::BoxVideoScaler defaultScaler;
    auto halve = [](UInt32 size) { return size > 1 ? size / 2 : 1; };
    for (UInt32 level = 0; level < GetNumberOfMipLevels(); ++level)
    {
        const IVideoScaler* set = level == 0 ? mBaseScaler : mMipScaler;
        if (!CreateMipLevelSurface(level, source, destination, replace, gamma, set != nullptr ? set : &defaultScaler))
        {
            VESK_PRINT_ERROR("Failed decoding mip level %d", static_cast<SInt32>(level));
            return false;
        }
        source.sizeX = halve(source.sizeX);
        source.sizeY = halve(source.sizeY);
        destination.sizeX = halve(destination.sizeX);
        destination.sizeY = halve(destination.sizeY);
    }
    return true;
}

IVideoSurface* VideoStream::DecodeMipLevel(UInt32, const Descriptor&, const Descriptor&) const
{
    return nullptr;
}

void VideoStream::StoreLevelSurface(UInt32 level, IVideoSurface* surface)
{
    // Matte and flips write into the pixels; a surface that refers to the stored bytes (a shared decode) gets
    // pixels of its own first, so the image's bytes stay as they are.
    if (NeedsPostProcessing() && surface->GetMutablePixels().IsEmpty())
    {
        IVideoSurface* copy = surface->Clone(surface->GetPixelFormat());
        if (copy != nullptr)
        {
            delete surface;
            surface = copy;
        }
    }
    PostProcessMipLevelSurface(surface);
    Level& entry = mLevels[static_cast<SInt32>(level)];
    delete entry.surface;
    entry.surface = surface;
}

Bool VideoStream::CreateMipLevelSurface(UInt32 level, const Descriptor& source, const Descriptor& destination, Bool,
                                        Float gamma, const IVideoScaler* scaler)
{
    std::unique_ptr<IVideoSurface> decoded(DecodeMipLevel(level, source, destination));
    if (decoded != nullptr)
    {
        if (decoded->GetSizeX() == destination.sizeX && decoded->GetSizeY() == destination.sizeY &&
            decoded->GetPixelFormat() == destination.pixelFormat)
        {
            StoreLevelSurface(level, decoded.release());
            return true;
        }
        IVideoSurface* converted =
            decoded->Clone(destination.pixelFormat, destination.sizeX, destination.sizeY, scaler, gamma);
        if (converted == nullptr)
        {
            VESK_PRINT_ERROR("Failed converting mip level %d", static_cast<SInt32>(level));
            return false;
        }
        StoreLevelSurface(level, converted);
        return true;
    }
    if (level == 0)
    {
        VESK_PRINT_ERROR("Failed decoding base level");
        return false;
    }
    // Derived from the nearest level above that converts; the source was post-processed already. A level that can
    // be neither decoded nor derived fails the build rather than leaving users a silent empty level.
    for (UInt32 above = level; above-- > 0;)
    {
        const IVideoSurface* upper = mLevels[static_cast<SInt32>(above)].surface;
        if (upper == nullptr)
        {
            break;
        }
        IVideoSurface* derived =
            upper->Clone(destination.pixelFormat, destination.sizeX, destination.sizeY, scaler, gamma);
        if (derived != nullptr)
        {
            Level& entry = mLevels[static_cast<SInt32>(level)];
            delete entry.surface;
            entry.surface = derived;
            return true;
        }
    }
    return false;
}

void VideoStream::InitMipLevels(UInt32 sizeX, UInt32 sizeY, IEnums::MipMapGenerationMode mode)
{
    for (Level& level : mLevels)
    {
        delete level.surface;
    }
    mLevels.Clear();
    mNumberOfPlanes = 1;
    if (sizeX == 0 || sizeY == 0)
    {
        return;
    }
    mLevels.Add(Level{nullptr, sizeX, sizeY});
    if (mode == IEnums::MipMapGenerationMode::NONE)
    {
        return;
    }
    while (sizeX > 1 || sizeY > 1)
    {
        sizeX = sizeX > 1 ? sizeX / 2 : 1;
        sizeY = sizeY > 1 ? sizeY / 2 : 1;
        mLevels.Add(Level{nullptr, sizeX, sizeY});
    }
}

UInt32 VideoStream::GetBytesPerPixel() const
{
    return IEnums::GetPixelFormatByteSize(mPixelFormat);
}

UInt32 VideoStream::GetPlaneMipSizeX(UInt32 level, UInt32 plane) const
{
    return IsValidPlane(plane) ? GetMipSizeX(level) : 0;
}

UInt32 VideoStream::GetMipSizeX(UInt32 level) const
{
    return IsValidLevel(level) ? mLevels[static_cast<SInt32>(level)].sizeX : 0;
}

UInt32 VideoStream::GetPlaneMipSizeY(UInt32 level, UInt32 plane) const
{
    return IsValidPlane(plane) ? GetMipSizeY(level) : 0;
}

UInt32 VideoStream::GetMipSizeY(UInt32 level) const
{
    return IsValidLevel(level) ? mLevels[static_cast<SInt32>(level)].sizeY : 0;
}

Bool VideoStream::SetAuxCount(UInt32 count)
{
    mAuxCount = count;
    return true;
}

Bool VideoStream::SetAuxValue(Double value)
{
    mAuxValue = value;
    return true;
}
} // namespace Vesk::Resource
