#include "engine/graph/flat_texture.h"

#include "engine/base/error_output.h"
#include "engine/base/text_conversions.h"
#include "engine/core/i_app_configuration.h"
#include "engine/core/i_engine_configuration.h"
#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/node_class.h"
#include "engine/graph/suspend_bits.h"
#include "engine/graph/tracker_result.h"
#include "engine/imaging/i_video_stream.h"
#include "engine/reflection/graph_class_tree.h"
#include "engine/resource/i_image.h"
#include "engine/video/i_object.h"
#include "engine/video/i_texture.h"

#include <algorithm>
#include <new>

namespace Vesk::Graph
{
namespace
{
enum FlatTextureAttribute : UInt32
{
    IMAGE_RESOURCE_ID,
};

namespace FlatArrayTextureAttribute
{
enum : UInt32
{
    IMAGE_RESOURCE_IDS,
    ARRAY_IMAGE_RESOURCE_ID,
    NUMBER_OF_LAYERS,
};
} // namespace FlatArrayTextureAttribute

// Reads a resource id and completes it through the tracker; false when the completion fails.
Bool ReadResourceId(IDeserializeAttributeTracker* tracker, String& id)
{
    return tracker->HasValue() && tracker->GetValue(id, true) && tracker->ResolveNodeId(id);
}

// The first non-zero of: the format the image requires, the node's format, the image's own, the configured default.
IEnums::PixelFormat ChooseFormat(const Resource::IImage* image, UInt32 stream, IEnums::PixelFormat nodeFormat,
                                 const IEngineConfiguration* configuration, Bool alpha)
{
    IEnums::PixelFormat format = image->GetTargetPixelFormat(stream);
    if (format == IEnums::PixelFormat::UNDEFINED)
    {
        format = nodeFormat;
    }
    if (format == IEnums::PixelFormat::UNDEFINED)
    {
        format = image->GetPixelFormat(stream);
    }
    if (format == IEnums::PixelFormat::UNDEFINED && configuration != nullptr)
    {
        format = configuration->GetDefaultPixelFormat(alpha);
    }
    return format;
}

} // namespace

// ---- ImageTexture

UInt32 ImageTexture::GetConfigChangedControllerMask() const
{
    return Texture::GetConfigChangedControllerMask() | 0x4;
}

Bool ImageTexture::InitSelf(IInitTracker* tracker)
{
    return InitImageTexture(tracker);
}

Bool ImageTexture::DeInitSelf(IDeInitTracker* tracker)
{
    return DeInitImageTexture(tracker);
}

Bool ImageTexture::SuspendSelf(IDeInitTracker* tracker)
{
    return SuspendTextureObject(tracker, kSuspendDeviceObjectsBit);
}

Bool ImageTexture::ResumeSelf(IInitTracker* tracker)
{
    return ResumeTextureObject(tracker, kSuspendDeviceObjectsBit);
}

Bool ImageTexture::ConfigChangedOutputSelf(IConfigChangedTracker* tracker)
{
    return ConfigChangeImageTexture(tracker, mLanguageCount);
}

Bool ImageTexture::ProcessOutputSelf(IProcessOutputTracker* tracker)
{
    return UpdateImageTarget() && Texture::ProcessOutputSelf(tracker);
}

// ---- FlatTexture

FlatTexture::FlatTexture(const IFactory* factory) : ImageTexture(factory) {}

FlatTexture::~FlatTexture() = default;

VESK_GRAPH_DEFINE_CLASS_INFO(FlatTexture)

void FlatTexture::ResetToDefaults()
{
    Texture::ResetToDefaults();
    mImage.SetResourceIdField(String());
}

Bool FlatTexture::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    if (tracker->GetAttributeId(ClassRecord<ClassId::FlatTexture>::GetAttributeInfoTable()) == IMAGE_RESOURCE_ID)
    {
        return mImage.DeserializeResourceId(tracker);
    }
    return Texture::DeserializeBaseAttribute(tracker);
}

Bool FlatTexture::SetVideoStream(IEnums::TextureTarget target, IVideoStream* stream)
{
    if (target != IEnums::TextureTarget::FLAT || mImage.GetResource(0) != nullptr ||
        (mImage.GetNumberOfResources() != 0 && mImage.GetResourceId(0).GetLength() != 0))
    {
        return false;
    }
    mExternalStream = stream;
    AddChangeBits(kRecreate);
    return true;
}

Bool FlatTexture::SetVideoStream(IEnums::TextureTarget target, UInt32 layer, IVideoStream* stream)
{
    return layer == 0 && SetVideoStream(target, stream);
}

IVideoStream* FlatTexture::GetVideoStream(IEnums::TextureTarget target) const
{
    if (target != IEnums::TextureTarget::FLAT)
    {
        return nullptr;
    }
    if (mExternalStream != nullptr)
    {
        return mExternalStream;
    }
    return mImage.GetNumberOfResources() != 0 && mImage.GetResource(0) != nullptr ? mCreatedStream.get() : nullptr;
}

IVideoStream* FlatTexture::GetVideoStream(IEnums::TextureTarget target, UInt32 layer) const
{
    return layer == 0 ? GetVideoStream(target) : nullptr;
}

Bool FlatTexture::InitTextureObject(ITracker* tracker)
{
    if (!Texture::InitTextureObject(tracker))
    {
        return false;
    }
    const IEngineConfiguration* configuration = tracker->GetEngineConfiguration();
    const Resource::IImage* image = mImage.GetNumberOfResources() == 0 ? nullptr : mImage.GetResource(0);
    if (image != nullptr)
    {
        mPixelFormat = ChooseFormat(image, 0, mPixelFormat, configuration, IsAlphaEnabled());
    }
    else if (mPixelFormat == IEnums::PixelFormat::UNDEFINED && configuration != nullptr)
    {
        mPixelFormat = configuration->GetDefaultPixelFormat(IsAlphaEnabled());
    }
    const IEnums::MipMapGenerationMode mode = GetSourceMipMapMode();
    IVideoStream* stream = nullptr;
    if (image != nullptr)
    {
        if (mExternalStream != nullptr)
        {
            VESK_GRAPH_ADD_RESULT(tracker, ITrackerResult::kError,
                                  "cannot set both image resource and external video stream");
            return false;
        }
        mCreatedStream.reset(
            image->CreateVideoStream(0, mPixelFormat, mSizeX, mSizeY, GetPrescaleFactor(configuration), mode));
        if (!mCreatedStream)
        {
            VESK_GRAPH_ADD_RESULT(tracker, ITrackerResult::kError, "failed to create resource video stream");
            return false;
        }
        stream = mCreatedStream.get();
    }
    else if (mExternalStream != nullptr)
    {
        mPixelFormat = mExternalStream->GetPixelFormat();
        stream = mExternalStream;
    }
    if (stream != nullptr)
    {
        CheckPowerOfTwoConstraints(tracker, stream->GetMipSizeX(0), stream->GetMipSizeY(0));
    }
    mVideoTexture->SetMipMapsEnabled(mode != IEnums::MipMapGenerationMode::NONE);
    mVideoTexture->SetType(IEnums::TextureType::FLAT);
    mVideoTexture->SetVideoStream(0, stream);
    UpdateTextureObjectSettings(configuration);
    return VESK_GRAPH_CHECK(InitVideoObject(), tracker, "failed to initialize texture object");
}

Bool FlatTexture::DeInitTextureObject(ITracker* tracker)
{
    if (mVideoObject != nullptr && !mVideoObject->DeInit())
    {
        VESK_GRAPH_ADD_RESULT(tracker, ITrackerResult::kError, "failed to deinitialize texture object");
        return false;
    }
    if (mVideoTexture != nullptr)
    {
        mVideoTexture->SetVideoStream(0, nullptr);
    }
    mCreatedStream.reset();
    return Texture::DeInitTextureObject(tracker);
}

// ---- CubemapTexture

CubemapTexture::CubemapTexture(const IFactory* factory) : ImageTexture(factory) {}

CubemapTexture::~CubemapTexture() = default;

VESK_GRAPH_DEFINE_CLASS_INFO(CubemapTexture)

void CubemapTexture::ResetToDefaults()
{
    Texture::ResetToDefaults();
    mImages.SetNumberOfResources(0);
    mImages.SetNumberOfResources(kFaces);
}

Bool CubemapTexture::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    // imageResourceId and imageResourceIdPosX both name face 0; the others faces 1 to 5 in order.
    const UInt32 id = tracker->GetAttributeId(ClassRecord<ClassId::CubemapTexture>::GetAttributeInfoTable());
    if (id > kFaces)
    {
        return Texture::DeserializeBaseAttribute(tracker);
    }
    String resourceId;
    if (!tracker->HasValue())
    {
        return true;
    }
    if (!ReadResourceId(tracker, resourceId))
    {
        return false;
    }
    mImages.SetResourceId(resourceId, id == 0 ? 0 : id - 1);
    return true;
}

SInt32 CubemapTexture::GetFace(IEnums::TextureTarget target)
{
    const SInt32 face = static_cast<SInt32>(target) - static_cast<SInt32>(IEnums::TextureTarget::CUBE_POS_X);
    return face >= 0 && face < static_cast<SInt32>(kFaces) ? face : -1;
}

const Resource::IImage* CubemapTexture::GetFaceImage(UInt32 face) const
{
    return face < mImages.GetNumberOfResources() ? mImages.GetResource(face) : nullptr;
}

Bool CubemapTexture::SetVideoStream(IEnums::TextureTarget target, IVideoStream* stream)
{
    const SInt32 face = GetFace(target);
    if (face < 0 || GetFaceImage(static_cast<UInt32>(face)) != nullptr)
    {
        return false;
    }
    mExternalStreams[face] = stream;
    AddChangeBits(kRecreate);
    return true;
}

Bool CubemapTexture::SetVideoStream(IEnums::TextureTarget target, UInt32 layer, IVideoStream* stream)
{
    return layer == 0 && SetVideoStream(target, stream);
}

IVideoStream* CubemapTexture::GetVideoStream(IEnums::TextureTarget target) const
{
    const SInt32 face = GetFace(target);
    if (face < 0)
    {
        return nullptr;
    }
    if (mExternalStreams[face] != nullptr)
    {
        return mExternalStreams[face];
    }
    return GetFaceImage(static_cast<UInt32>(face)) != nullptr ? mCreatedStreams[face].get() : nullptr;
}

IVideoStream* CubemapTexture::GetVideoStream(IEnums::TextureTarget target, UInt32 layer) const
{
    return layer == 0 ? GetVideoStream(target) : nullptr;
}

Bool CubemapTexture::SetTextureSurface(ITracker* tracker, UInt32 face, const IAppConfiguration* app)
{
    const IEngineConfiguration* configuration = app == nullptr ? nullptr : app->GetEngineConfiguration();
    const Resource::IImage* image = GetFaceImage(0);
    UInt32 subImage = face;
    if (image == nullptr || image->GetTextureType() != IEnums::TextureType::CUBE)
    {
        image = GetFaceImage(face);
        subImage = 0;
    }
    const IEnums::MipMapGenerationMode mode = GetSourceMipMapMode();
    IVideoStream* stream = mExternalStreams[face];
    if (image != nullptr)
    {
        if (mExternalStreams[face] != nullptr)
        {
            VESK_PRINT_ERROR("ID=%s, cannot set both image resource and external video stream for target %d",
                             GetId().Begin(), static_cast<int>(face));
            return false;
        }
        const IEnums::PixelFormat format = ChooseFormat(image, subImage, mPixelFormat, configuration, IsAlphaEnabled());
        mCreatedStreams[face].reset(
            image->CreateVideoStream(subImage, format, mSizeX, mSizeY, GetPrescaleFactor(configuration), mode));
        if (!mCreatedStreams[face])
        {
            VESK_PRINT_ERROR("ID=%s, failed to create resource stream", GetId().Begin());
            return false;
        }
        stream = mCreatedStreams[face].get();
    }
    if (stream != nullptr)
    {
        CheckPowerOfTwoConstraints(tracker, stream->GetMipSizeX(0), stream->GetMipSizeY(0));
    }
    mVideoTexture->SetMipMapsEnabled(mode != IEnums::MipMapGenerationMode::NONE);
    mVideoTexture->SetVideoStream(face, stream);
    return true;
}

Bool CubemapTexture::ReleaseTextureSurface(ITracker*, UInt32 face)
{
    if (face < kFaces)
    {
        mCreatedStreams[face].reset();
    }
    return true;
}

Bool CubemapTexture::InitTextureObject(ITracker* tracker)
{
    if (!Texture::InitTextureObject(tracker))
    {
        return false;
    }
    const IAppConfiguration* app = tracker->GetAppConfiguration();
    mVideoTexture->SetType(IEnums::TextureType::CUBE);
    Bool facesSet = true;
    for (UInt32 face = 0; face < kFaces; ++face)
    {
        if (!SetTextureSurface(tracker, face, app))
        {
            VESK_GRAPH_ADD_RESULT(tracker, ITrackerResult::kError, "Failed to set texture surface for target {0}",
                                  ResultArguments(UInt32ToArgument(face)));
            facesSet = false;
        }
    }
    return InitWithSettings(tracker) && facesSet;
}

Bool CubemapTexture::DeInitTextureObject(ITracker* tracker)
{
    if (!DeInitCubeFaces(tracker, kFaces))
    {
        return false;
    }
    for (UInt32 face = 0; face < kFaces; ++face)
    {
        ReleaseTextureSurface(tracker, face);
    }
    return Texture::DeInitTextureObject(tracker);
}

Bool CubemapTexture::ConfigChangedOutputSelf(IConfigChangedTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK(Texture::ConfigChangedOutputSelf(tracker), common,
                          "ConfigChangedOutputSelf() of superclass failed"))
    {
        return false;
    }
    const IAppConfiguration* app = common->GetAppConfiguration();
    if (mVideoObject == nullptr || app == nullptr || !app->HasLanguageChanged(mLanguageCount))
    {
        return true;
    }
    // The image a face is filled from: a cube image in the first entry fills every face.
    const auto source = [this](UInt32 face)
    {
        const Resource::IImage* first = GetFaceImage(0);
        return first != nullptr && first->GetTextureType() == IEnums::TextureType::CUBE ? first : GetFaceImage(face);
    };
    const Resource::IImage* before[kFaces];
    for (UInt32 face = 0; face < kFaces; ++face)
    {
        before[face] = source(face);
    }
    Bool changed = false;
    if (!VESK_GRAPH_CHECK(mImages.ConfigChanged(tracker, &changed), common,
                          "ConfigChanged() of image resource target failed"))
    {
        return false;
    }
    if (!changed)
    {
        return true;
    }
    if (!VESK_GRAPH_CHECK(mVideoObject->DeInit(), common, "Failed to deinitialize texture object"))
    {
        return false;
    }
    // As at Init, a face that fails does not stop the others and the texture object is initialised again all the
    // same (left de-initialised, the texture would vanish). A failed face shows nothing: the video texture must not
    // keep the stream that was just released.
    Bool facesSet = true;
    for (UInt32 face = 0; face < kFaces; ++face)
    {
        if (source(face) == before[face])
        {
            continue;
        }
        ReleaseTextureSurface(common, face);
        mVideoTexture->SetVideoStream(face, nullptr);
        if (!SetTextureSurface(common, face, app))
        {
            facesSet = false;
        }
    }
    if (!VESK_GRAPH_CHECK(mVideoObject->Init(), common, "Failed to initialize texture object"))
    {
        return false;
    }
    return facesSet;
}

// ---- LayeredTexture, FlatArrayTexture, CubemapArrayTexture

LayeredTexture::LayeredTexture(const IFactory* factory, ClassId classId, IEnums::TextureType type, UInt32 facesPerLayer)
    : ImageTexture(factory), mClassId(classId), mType(type), mFacesPerLayer(facesPerLayer)
{
}

LayeredTexture::~LayeredTexture() = default;

FlatArrayTexture::FlatArrayTexture(const IFactory* factory)
    : LayeredTexture(factory, ClassId::FlatArrayTexture, IEnums::TextureType::FLAT_ARRAY, 1)
{
}

VESK_GRAPH_DEFINE_CLASS_INFO(FlatArrayTexture)

CubemapArrayTexture::CubemapArrayTexture(const IFactory* factory)
    : LayeredTexture(factory, ClassId::CubemapArrayTexture, IEnums::TextureType::CUBE_ARRAY, 6)
{
}

VESK_GRAPH_DEFINE_CLASS_INFO(CubemapArrayTexture)

void LayeredTexture::ResetToDefaults()
{
    Texture::ResetToDefaults();
    mImages.SetNumberOfResources(0);
    mLayerSetting = -1;
}

Bool LayeredTexture::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    switch (tracker->GetAttributeId(ClassTree::GetAttributeInfoTable(mClassId)))
    {
    case FlatArrayTextureAttribute::IMAGE_RESOURCE_IDS:
    {
        Array<String> ids;
        if (!tracker->HasValue() || !tracker->GetValues(ids, true, true))
        {
            return true;
        }
        mImages.SetNumberOfResources(0);
        mImages.SetNumberOfResources(static_cast<UInt32>(ids.GetCount()));
        for (SInt32 i = 0; i < ids.GetCount(); ++i)
        {
            if (!tracker->ResolveNodeId(ids[i]))
            {
                return false;
            }
            mImages.SetResourceId(ids[i], static_cast<UInt32>(i));
        }
        return true;
    }
    case FlatArrayTextureAttribute::ARRAY_IMAGE_RESOURCE_ID:
    {
        String id;
        if (!tracker->HasValue())
        {
            return true;
        }
        if (!ReadResourceId(tracker, id))
        {
            return false;
        }
        if (mImages.GetNumberOfResources() == 0)
        {
            mImages.SetNumberOfResources(1);
        }
        mImages.SetResourceId(id, 0);
        return true;
    }
    case FlatArrayTextureAttribute::NUMBER_OF_LAYERS:
        if (tracker->HasValue() && tracker->GetValue(mLayerSetting, true))
        {
            mNumberOfLayers = mLayerSetting < 0 ? 0 : static_cast<UInt32>(mLayerSetting);
        }
        return true;
    default:
        return Texture::DeserializeBaseAttribute(tracker);
    }
}

Bool LayeredTexture::DeserializeIndexedAttribute(IDeserializeAttributeTracker* tracker)
{
    if (tracker->GetParentAttributeId(ClassTree::GetAttributeInfoTable(mClassId)) !=
        FlatArrayTextureAttribute::ARRAY_IMAGE_RESOURCE_ID)
    {
        return Texture::DeserializeIndexedAttribute(tracker);
    }
    UInt32 index = 0;
    if (!Util::StringToUInt32(tracker->GetAttributeName(), index) || index >= kMaxLayers)
    {
        return false;
    }
    String id;
    if (!ReadResourceId(tracker, id))
    {
        return !tracker->HasValue();
    }
    if (mImages.GetNumberOfResources() <= index)
    {
        mImages.SetNumberOfResources(index + 1);
    }
    mImages.SetResourceId(id, index);
    return true;
}

Bool LayeredTexture::SetVideoStream(IEnums::TextureTarget target, IVideoStream* stream)
{
    return SetVideoStream(target, 0, stream);
}

Bool LayeredTexture::GetSurfaceIndex(IEnums::TextureTarget target, UInt32 layer, UInt32& surface) const
{
    const UInt32 value = static_cast<UInt32>(target);
    if (mFacesPerLayer == 1)
    {
        surface = layer;
        return target == IEnums::TextureTarget::FLAT;
    }
    const UInt32 first = static_cast<UInt32>(IEnums::TextureTarget::CUBE_POS_X);
    surface = (value - first) + mFacesPerLayer * layer;
    return value >= first && value < first + mFacesPerLayer;
}

Bool LayeredTexture::SetVideoStream(IEnums::TextureTarget target, UInt32 layer, IVideoStream* stream)
{
    UInt32 index = 0;
    if (layer >= kMaxLayers || layer >= mNumberOfLayers || !GetSurfaceIndex(target, layer, index))
    {
        return false;
    }
    if (mSurfaces.size() <= index)
    {
        mSurfaces.resize(index + 1);
    }
    Surface& surface = mSurfaces[index];
    if (surface.mCreatedStream || surface.mImage >= 0 || surface.mSubImage >= 0)
    {
        return false;
    }
    surface.mExternalStream = stream;
    AddChangeBits(kRecreate);
    return true;
}

IVideoStream* LayeredTexture::GetVideoStream(IEnums::TextureTarget target) const
{
    return GetVideoStream(target, 0);
}

IVideoStream* LayeredTexture::GetVideoStream(IEnums::TextureTarget target, UInt32 layer) const
{
    UInt32 index = 0;
    if (layer >= mNumberOfLayers || !GetSurfaceIndex(target, layer, index) || index >= mSurfaces.size())
    {
        return nullptr;
    }
    const Surface& surface = mSurfaces[index];
    return surface.mExternalStream != nullptr ? surface.mExternalStream : surface.mCreatedStream.get();
}

Bool LayeredTexture::SetNumberOfLayers(UInt32 count)
{
    if (IsInitialized())
    {
        return false;
    }
    mLayerSetting = static_cast<SInt32>(count);
    return AssignTextureSurfaces();
}

SInt32 LayeredTexture::GetSurfaceImageIndex(UInt32 surface) const
{
    return surface < mSurfaces.size() ? mSurfaces[surface].mImage : -1;
}

SInt32 LayeredTexture::GetSurfaceSubImageIndex(UInt32 surface) const
{
    return surface < mSurfaces.size() ? mSurfaces[surface].mSubImage : -1;
}

Bool LayeredTexture::AssignTextureSurfaces()
{
    const UInt32 entries = mImages.GetNumberOfResources();
    UInt32 count = 0;
    if (mLayerSetting < 0)
    {
        for (UInt32 i = 0; i < entries; ++i)
        {
            const Resource::IImage* image = mImages.GetResource(i);
            count += image == nullptr ? 1 : image->GetNumberOfStreams();
        }
    }
    else
    {
        // Bounded before the faces multiply it, so a huge setting cannot wrap round to a small count.
        count = std::min(static_cast<UInt32>(mLayerSetting), kMaxLayers) * mFacesPerLayer;
    }
    // Whole layers (cubes) only; layer counts beyond the array texture's limit are not built.
    UInt32 layers = (count + mFacesPerLayer - 1) / mFacesPerLayer;
    if (layers > kMaxLayers)
    {
        layers = kMaxLayers;
    }
    mNumberOfLayers = layers;
    count = layers * mFacesPerLayer;
    mSurfaces.resize(count);
    UInt32 cursor = 0;
    for (UInt32 i = 0; i < entries && cursor < count; ++i)
    {
        const Resource::IImage* image = mImages.GetResource(i);
        if (image == nullptr)
        {
            ++cursor;
            continue;
        }
        for (UInt32 sub = 0; sub < image->GetNumberOfStreams() && cursor < count; ++sub, ++cursor)
        {
            Surface& surface = mSurfaces[cursor];
            if (surface.mExternalStream != nullptr)
            {
                return false;
            }
            surface.mImage = static_cast<SInt32>(i);
            surface.mSubImage = static_cast<SInt32>(sub);
        }
    }
    return true;
}

Bool LayeredTexture::SetTextureSurface(ITracker* tracker, UInt32 index, const IAppConfiguration* app)
{
    const IEngineConfiguration* configuration = app == nullptr ? nullptr : app->GetEngineConfiguration();
    const IEnums::MipMapGenerationMode mode = GetSourceMipMapMode();
    Surface& surface = mSurfaces[index];
    IVideoStream* stream = surface.mExternalStream;
    if (surface.mImage >= 0)
    {
        const Resource::IImage* image = mImages.GetResource(static_cast<UInt32>(surface.mImage));
        if (image == nullptr || surface.mSubImage < 0)
        {
            return false;
        }
        const UInt32 sub = static_cast<UInt32>(surface.mSubImage);
        const IEnums::PixelFormat format = ChooseFormat(image, sub, mPixelFormat, configuration, IsAlphaEnabled());
        surface.mCreatedStream.reset(
            image->CreateVideoStream(sub, format, mSizeX, mSizeY, GetPrescaleFactor(configuration), mode));
        if (!surface.mCreatedStream)
        {
            VESK_PRINT_ERROR("ID=%s, failed to create resource stream", GetId().Begin());
            return false;
        }
        stream = surface.mCreatedStream.get();
    }
    if (stream != nullptr)
    {
        CheckPowerOfTwoConstraints(tracker, stream->GetMipSizeX(0), stream->GetMipSizeY(0));
    }
    mVideoTexture->SetMipMapsEnabled(mode != IEnums::MipMapGenerationMode::NONE);
    mVideoTexture->SetVideoStream(index, stream);
    return true;
}

Bool LayeredTexture::ReleaseTextureSurface(ITracker*, UInt32 index)
{
    if (index < mSurfaces.size())
    {
        mSurfaces[index].mCreatedStream.reset();
    }
    return true;
}

Bool LayeredTexture::InitTextureObject(ITracker* tracker)
{
    if (!Texture::InitTextureObject(tracker) || !AssignTextureSurfaces())
    {
        return false;
    }
    const IAppConfiguration* app = tracker->GetAppConfiguration();
    mVideoTexture->SetType(mType);
    mVideoTexture->SetNumberOfTargets(static_cast<UInt32>(mSurfaces.size()));
    Bool surfacesSet = true;
    for (UInt32 i = 0; i < mSurfaces.size(); ++i)
    {
        if (!SetTextureSurface(tracker, i, app))
        {
            VESK_GRAPH_ADD_RESULT(tracker, ITrackerResult::kError, "Failed to set texture surface {0}",
                                  ResultArguments(UInt32ToArgument(i)));
            surfacesSet = false;
        }
    }
    return InitWithSettings(tracker) && surfacesSet;
}

Bool LayeredTexture::DeInitTextureObject(ITracker* tracker)
{
    if (mVideoObject != nullptr && !mVideoObject->DeInit())
    {
        VESK_GRAPH_ADD_RESULT(tracker, ITrackerResult::kError, "failed to deinitialize texture object");
        return false;
    }
    for (UInt32 i = 0; i < mSurfaces.size(); ++i)
    {
        if (mVideoTexture != nullptr)
        {
            mVideoTexture->SetVideoStream(i, nullptr);
        }
        ReleaseTextureSurface(tracker, i);
    }
    return Texture::DeInitTextureObject(tracker);
}
} // namespace Vesk::Graph
