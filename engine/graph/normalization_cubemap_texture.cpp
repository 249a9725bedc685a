#include "engine/graph/normalization_cubemap_texture.h"

#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/node_class.h"
#include "engine/graph/suspend_bits.h"
#include "engine/graph/tracker_result.h"
#include "engine/imaging/video_stream.h"
#include "engine/reflection/graph_class_tree.h"
#include "engine/video/i_object.h"
#include "engine/video/i_texture.h"

#include <cmath>
#include <new>

namespace Vesk::Graph
{
namespace
{

UInt8 Encode(Float component)
{
    return static_cast<UInt8>(std::lround((component * 0.5f + 0.5f) * 255.0f));
}
} // namespace

NormalizationCubemapTexture::NormalizationCubemapTexture(const IFactory* factory) : SourcelessTexture(factory)
{
    SetMipMapsEnabled(false);
    mSettings &= ~kChangeBits;
}

NormalizationCubemapTexture::~NormalizationCubemapTexture() = default;

VESK_GRAPH_DEFINE_CLASS_INFO(NormalizationCubemapTexture)

Math::Vector<Float> NormalizationCubemapTexture::GetTexelDirection(UInt32 face, UInt32 x, UInt32 y, UInt32 size)
{
    // s runs along the face's rows, t down its columns, both from -1 to 1 through the texel centres.
    const Float s = 2.0f * (static_cast<Float>(x) + 0.5f) / static_cast<Float>(size) - 1.0f;
    const Float t = 2.0f * (static_cast<Float>(y) + 0.5f) / static_cast<Float>(size) - 1.0f;
    // Per face (+X, -X, +Y, -Y, +Z, -Z): the direction through the texel before normalising.
    const Float faces[kFaces][3] = {{1.0f, -t, -s}, {-1.0f, -t, s}, {s, 1.0f, t},
                                    {s, -1.0f, -t}, {s, -t, 1.0f},  {-s, -t, -1.0f}};
    const Float* d = faces[face < kFaces ? face : kFaces - 1];
    const Float length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    return Math::Vector<Float>(d[0] / length, d[1] / length, d[2] / length, 0.0f);
}

Bool NormalizationCubemapTexture::InitSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK_BASE_INIT(Texture::InitSelf(tracker), common))
    {
        return false;
    }
    if (!CreateTextureObject(tracker))
    {
        return false;
    }
    if (!InitTextureObject(common))
    {
        DeInitTextureObject(common);
        DestroyTextureObject(tracker);
        return false;
    }
    return true;
}

Bool NormalizationCubemapTexture::InitTextureObject(ITracker* tracker)
{
    if (!Texture::InitTextureObject(tracker))
    {
        return false;
    }
    const UInt32 size = mSizeX;
    if (size == 0)
    {
        VESK_GRAPH_ADD_RESULT(tracker, ITrackerResult::kError, "No face size given");
        return false;
    }
    mPixelFormat = IEnums::PixelFormat::R8_G8_B8;
    mVideoTexture->SetType(IEnums::TextureType::CUBE);
    mVideoTexture->SetMipMapsEnabled(IsMipMapsEnabled());
    for (UInt32 face = 0; face < kFaces; ++face)
    {
        mFaces[face].reset(new (std::nothrow)
                               Util::VideoStream(mPixelFormat, size, size, IEnums::MipMapGenerationMode::NONE));
        if (!mFaces[face] || !mFaces[face]->CreateDecodedData())
        {
            VESK_GRAPH_ADD_RESULT(tracker, ITrackerResult::kError, "Failed to set texture surface for target {0}",
                                  ResultArguments(UInt32ToArgument(face)));
            return false;
        }
        UInt8* pixels = mFaces[face]->GetMutablePixels(0, 0).GetData();
        const UInt32 rowSize = mFaces[face]->GetMipRowSize(0);
        for (UInt32 y = 0; pixels != nullptr && y < size; ++y)
        {
            UInt8* texel = pixels + static_cast<size_t>(y) * rowSize;
            for (UInt32 x = 0; x < size; ++x, texel += 3)
            {
                const Math::Vector<Float> direction = GetTexelDirection(face, x, y, size);
                texel[0] = Encode(direction.x);
                texel[1] = Encode(direction.y);
                texel[2] = Encode(direction.z);
            }
        }
        mVideoTexture->SetVideoStream(face, mFaces[face].get());
    }
    return InitWithSettings(tracker);
}

Bool NormalizationCubemapTexture::DeInitTextureObject(ITracker* tracker)
{
    if (!DeInitCubeFaces(tracker, kFaces))
    {
        return false;
    }
    for (std::unique_ptr<Util::VideoStream>& face : mFaces)
    {
        face.reset();
    }
    return Texture::DeInitTextureObject(tracker);
}

Bool NormalizationCubemapTexture::DeInitSelf(IDeInitTracker* tracker)
{
    if (!DeInitTextureObject(tracker->GetTracker()))
    {
        return false;
    }
    DestroyTextureObject(tracker);
    return Texture::DeInitSelf(tracker);
}

Bool NormalizationCubemapTexture::SuspendSelf(IDeInitTracker* tracker)
{
    return SuspendTextureObject(tracker, kSuspendDeviceObjectsBit);
}

Bool NormalizationCubemapTexture::ResumeSelf(IInitTracker* tracker)
{
    return ResumeTextureObject(tracker, kSuspendDeviceObjectsBit);
}
} // namespace Vesk::Graph
