#include "engine/graph/frame_buffer_texture.h"

#include "engine/core/i_engine_configuration.h"
#include "engine/graph/enum_attribute.h"
#include "engine/graph/flat_texture.h"
#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/node_class.h"
#include "engine/graph/suspend_bits.h"
#include "engine/graph/tracker_result.h"
#include "engine/reflection/graph_class_tree.h"
#include "engine/video/i_object.h"
#include "engine/video/i_texture.h"

#include <new>

namespace Vesk::Graph
{
namespace
{
namespace FrameBufferTextureAttribute
{
enum : UInt32
{
    TYPE,
    NUMBER_OF_LAYERS,
};
} // namespace FrameBufferTextureAttribute

} // namespace

FrameBufferTexture::FrameBufferTexture(const IFactory* factory) : SourcelessTexture(factory)
{
    SetMipMapsEnabled(false);
    SetWrapModeX(IEnums::TextureWrapMode::CLAMP_TO_EDGE);
    SetWrapModeY(IEnums::TextureWrapMode::CLAMP_TO_EDGE);
    mSettings &= ~kChangeBits;
}

VESK_GRAPH_DEFINE_CLASS_INFO(FrameBufferTexture)

void FrameBufferTexture::ResetToDefaults()
{
    Texture::ResetToDefaults();
    mType = IEnums::TextureType::FLAT;
    mNumberOfLayers = 1;
}

Bool FrameBufferTexture::SetType(IEnums::TextureType type)
{
    return SetBeforeInit(mType, type);
}

Bool FrameBufferTexture::SetNumberOfLayers(UInt32 count)
{
    return SetBeforeInit(mNumberOfLayers, count);
}

Bool FrameBufferTexture::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    switch (tracker->GetAttributeId(ClassRecord<ClassId::FrameBufferTexture>::GetAttributeInfoTable()))
    {
    case FrameBufferTextureAttribute::TYPE:
        return DeserializeEnumValue<IEnums::TextureType>(mType, tracker);
    case FrameBufferTextureAttribute::NUMBER_OF_LAYERS:
        return DeserializeValue(mNumberOfLayers, tracker);
    default:
        return Texture::DeserializeBaseAttribute(tracker);
    }
}

Bool FrameBufferTexture::InitSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK_BASE_INIT(Texture::InitSelf(tracker), common))
    {
        return false;
    }
    if (mPixelFormat == IEnums::PixelFormat::UNDEFINED)
    {
        mPixelFormat = IsAlphaEnabled() ? IEnums::PixelFormat::R8_G8_B8_A8 : IEnums::PixelFormat::R8_G8_B8;
    }
    const String type = UInt32ToArgument(static_cast<UInt32>(mType));
    switch (mType)
    {
    case IEnums::TextureType::FLAT:
    case IEnums::TextureType::CUBE:
        if (mNumberOfLayers != 1)
        {
            VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Number of layers must be 1 for texture type {0}",
                                  ResultArguments(type));
            return false;
        }
        break;
    case IEnums::TextureType::FLAT_ARRAY:
    case IEnums::TextureType::CUBE_ARRAY:
        if (mNumberOfLayers == 0)
        {
            VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Number of layers cannot be 0 for texture type {0}",
                                  ResultArguments(type));
            return false;
        }
        // The count comes from the description: bounded as the image array textures bound theirs, before it sizes
        // the video texture's layers (six per cube).
        if (mNumberOfLayers > LayeredTexture::kMaxLayers)
        {
            VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError,
                                  "Number of layers cannot be above {1} for texture type {0}",
                                  ResultArguments(type, UInt32ToArgument(LayeredTexture::kMaxLayers)));
            return false;
        }
        break;
    default:
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Texture type {0} not supported", ResultArguments(type));
        return false;
    }
    if (!CreateTextureObject(tracker))
    {
        return false;
    }
    if (!InitTextureObject(common))
    {
        DestroyTextureObject(tracker);
        return false;
    }
    return true;
}

Bool FrameBufferTexture::InitTextureObject(ITracker* tracker)
{
    if (!Texture::InitTextureObject(tracker))
    {
        return false;
    }
    const IEngineConfiguration* configuration = tracker->GetEngineConfiguration();
    mPrescaleFactor = GetPrescaleFactor(configuration);
    if (mPrescaleFactor == 0)
    {
        mPrescaleFactor = 1;
    }
    mPrescaledSizeX = mSizeX / mPrescaleFactor;
    mPrescaledSizeY = mSizeY / mPrescaleFactor;
    mVideoTexture->SetMipMapsEnabled(IsMipMapsEnabled());
    mVideoTexture->SetRenderTarget(true);
    mVideoTexture->SetType(mType);
    mVideoTexture->SetNumberOfTargets(mType == IEnums::TextureType::CUBE_ARRAY ? mNumberOfLayers * 6 : mNumberOfLayers);
    UpdateTextureObjectSettings(configuration);
    for (UInt32 layer = 0; layer < mVideoTexture->GetNumberOfTargets(); ++layer)
    {
        mVideoTexture->SetTargetFormat(layer, mPrescaledSizeX, mPrescaledSizeY, mPixelFormat, false);
    }
    return VESK_GRAPH_CHECK(InitVideoObject(), tracker, "Failed to initialize texture object");
}

Bool FrameBufferTexture::DeInitTextureObject(ITracker* tracker)
{
    if (mVideoTexture != nullptr)
    {
        if (!VESK_GRAPH_CHECK(mVideoObject->DeInit(), tracker, "Failed to deinitialize texture object"))
        {
            return false;
        }
        for (UInt32 layer = 0; layer < mVideoTexture->GetNumberOfTargets(); ++layer)
        {
            mVideoTexture->SetTargetFormat(layer, 0, 0, IEnums::PixelFormat::UNDEFINED, false);
        }
    }
    return Texture::DeInitTextureObject(tracker);
}

Bool FrameBufferTexture::DeInitSelf(IDeInitTracker* tracker)
{
    if (!DeInitTextureObject(tracker->GetTracker()))
    {
        return false;
    }
    DestroyTextureObject(tracker);
    return Texture::DeInitSelf(tracker);
}

Bool FrameBufferTexture::SuspendSelf(IDeInitTracker* tracker)
{
    return SuspendTextureObject(tracker, kSuspendFrameBuffersBit);
}

Bool FrameBufferTexture::ResumeSelf(IInitTracker* tracker)
{
    return ResumeTextureObject(tracker, kSuspendFrameBuffersBit);
}
} // namespace Vesk::Graph
