#include "engine/graph/texture.h"

#include "engine/base/i_feature_set.h"
#include "engine/core/i_app_configuration.h"
#include "engine/core/i_engine_configuration.h"
#include "engine/graph/bounded_value.h"
#include "engine/graph/enum_attribute.h"
#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/node_class.h"
#include "engine/graph/resource_target.h"
#include "engine/graph/tracker_result.h"
#include "engine/graph/video_object_steps.h"
#include "engine/reflection/graph_class_tree.h"
#include "engine/video/i_object.h"
#include "engine/video/i_renderer.h"
#include "engine/video/i_texture.h"

#include <cmath>
#include <limits>

namespace Vesk::Graph
{
namespace
{
namespace TextureAttribute
{
enum : UInt32
{
    SIZE_X,
    SIZE_Y,
    AUTO_SCALE_FACTOR_X,
    AUTO_SCALE_FACTOR_Y,
    USE_ALPHA,
    USE_MIP_MAPS,
    USE_PRESCALE,
    MIP_MAP_GENERATION_MODE,
    PIXEL_FORMAT,
    WRAP_MODE_X,
    WRAP_MODE_Y,
    WRAP_MODE_Z,
    MAG_FILTER,
    MIN_FILTER,
    MIP_FILTER,
    DEPTH_TEST_MODE,
    DEPTH_TEST_FUNCTION,
    MAX_ANISOTROPY,
    SLOT,
    UNIT,
};
} // namespace TextureAttribute

Bool IsPowerOfTwoOrZero(UInt32 size)
{
    return (size & (size - 1)) == 0;
}

// Rounds half away from zero.
// A factor from the description can scale beyond what a size holds (or to infinity): such sizes saturate, as
// converting them would be undefined.
UInt32 ScaledSize(UInt32 surface, Float factor)
{
    const Float size = static_cast<Float>(surface) * factor;
    const Float rounded = size < 0.0f ? std::ceil(size - 0.5f) : std::floor(size + 0.5f);
    if (!(rounded < 4294967296.0f))
    {
        return std::numeric_limits<UInt32>::max();
    }
    return rounded < 0.0f ? 0 : static_cast<UInt32>(rounded);
}

Bool ReadSwitch(UInt32& settings, UInt32 bit, IDeserializeAttributeTracker* tracker)
{
    Bool enabled = (settings & bit) != 0;
    if (tracker->HasValue() && tracker->GetValue(enabled, true))
    {
        settings = enabled ? (settings | bit) : (settings & ~bit);
    }
    return true;
}
} // namespace

Texture::Texture(const IFactory* factory) : Node(factory) {}

Texture::~Texture() = default;

VESK_GRAPH_DEFINE_ABSTRACT_CLASS_INFO(Texture)

void Texture::SetDefaults()
{
    mSizeX = 0;
    mSizeY = 0;
    mAutoScaleFactorX = 0.0f;
    mAutoScaleFactorY = 0.0f;
    mSettings = kUseAlpha | kUseMipMaps | kUsePrescale;
    mMipMapGenerationMode = IEnums::MipMapGenerationMode::DEFAULT;
    mPixelFormat = IEnums::PixelFormat::UNDEFINED;
    mWrapModeX = IEnums::TextureWrapMode::REPEAT;
    mWrapModeY = IEnums::TextureWrapMode::REPEAT;
    mWrapModeZ = IEnums::TextureWrapMode::CLAMP_TO_EDGE;
    mMagFilter = IEnums::TextureFilter::LINEAR;
    mMinFilter = IEnums::TextureFilter::LINEAR;
    mMipFilter = IEnums::TextureFilter::LINEAR;
    mDepthTestMode = IEnums::DepthTestMode::NONE;
    mDepthTestFunction = IEnums::DepthTestFunction::LESS_OR_EQUAL;
    mMaxAnisotropy = 0.0f;
    mSlot = 0;
    mUnit = 0;
}

void Texture::ResetToDefaults()
{
    Node::ResetToDefaults();
    SetDefaults();
}

Bool Texture::SetSlot(SInt32 slot)
{
    return SetAtMost(mSlot, slot, kMaxSlot);
}

Bool Texture::SetUnit(UInt32 unit)
{
    return SetAtMost(mUnit, unit, kMaxUnit);
}

Bool Texture::SetSwitch(UInt32 bit, Bool enabled)
{
    if (((mSettings & bit) != 0) != enabled)
    {
        mSettings = (enabled ? (mSettings | bit) : (mSettings & ~bit)) | kRecreate;
    }
    return true;
}

Bool Texture::SetMipMapGenerationMode(IEnums::MipMapGenerationMode mode)
{
    if (mMipMapGenerationMode != mode)
    {
        mMipMapGenerationMode = mode;
        mSettings |= kRecreate;
    }
    return true;
}

Bool Texture::SetSize(UInt32 sizeX, UInt32 sizeY)
{
    if (mSizeX != sizeX || mSizeY != sizeY)
    {
        mSizeX = sizeX;
        mSizeY = sizeY;
        mSettings |= kRecreate;
    }
    return true;
}

Bool Texture::SetAutoScaleFactor(Float factorX, Float factorY)
{
    // NaN compares unequal, so it always counts as a change.
    if (!(mAutoScaleFactorX == factorX) || !(mAutoScaleFactorY == factorY))
    {
        mAutoScaleFactorX = factorX;
        mAutoScaleFactorY = factorY;
        mSettings |= kRecreate;
    }
    return true;
}

Bool Texture::SetPixelFormat(IEnums::PixelFormat format)
{
    if (mPixelFormat != format)
    {
        mPixelFormat = format;
        mConfiguredPixelFormat = format;
        mSettings |= kRecreate;
    }
    return true;
}

Bool Texture::SetMaxAnisotropy(Float maxAnisotropy)
{
    if (!(mMaxAnisotropy == maxAnisotropy))
    {
        mMaxAnisotropy = maxAnisotropy;
        mSettings |= kSettings;
    }
    return true;
}

Video::ITexture* Texture::GetTextureObject(UInt32, UInt32 index) const
{
    return index == 0 ? mVideoTexture : nullptr;
}

UInt64 Texture::GetTextureObjectGeneration(UInt32, UInt32 index) const
{
    return index == 0 && mVideoTexture != nullptr ? mVideoTextureGeneration : 0;
}

UInt32 Texture::GetOutputControllerMask() const
{
    return Node::GetOutputControllerMask() | 0x1;
}

Bool Texture::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    switch (tracker->GetAttributeId(ClassRecord<ClassId::Texture>::GetAttributeInfoTable()))
    {
    case TextureAttribute::SIZE_X:
        return DeserializeValue(mSizeX, tracker);
    case TextureAttribute::SIZE_Y:
        return DeserializeValue(mSizeY, tracker);
    case TextureAttribute::AUTO_SCALE_FACTOR_X:
        return DeserializeValue(mAutoScaleFactorX, tracker);
    case TextureAttribute::AUTO_SCALE_FACTOR_Y:
        return DeserializeValue(mAutoScaleFactorY, tracker);
    case TextureAttribute::USE_ALPHA:
        return ReadSwitch(mSettings, kUseAlpha, tracker);
    case TextureAttribute::USE_MIP_MAPS:
        return ReadSwitch(mSettings, kUseMipMaps, tracker);
    case TextureAttribute::USE_PRESCALE:
        return ReadSwitch(mSettings, kUsePrescale, tracker);
    case TextureAttribute::MIP_MAP_GENERATION_MODE:
        return DeserializeEnumValue<IEnums::MipMapGenerationMode>(mMipMapGenerationMode, tracker);
    case TextureAttribute::PIXEL_FORMAT:
        return DeserializeEnumValue<IEnums::PixelFormat>(mPixelFormat, tracker);
    case TextureAttribute::WRAP_MODE_X:
        return DeserializeEnumValue<IEnums::TextureWrapMode>(mWrapModeX, tracker);
    case TextureAttribute::WRAP_MODE_Y:
        return DeserializeEnumValue<IEnums::TextureWrapMode>(mWrapModeY, tracker);
    case TextureAttribute::WRAP_MODE_Z:
        return DeserializeEnumValue<IEnums::TextureWrapMode>(mWrapModeZ, tracker);
    case TextureAttribute::MAG_FILTER:
        return DeserializeEnumValue<IEnums::TextureFilter>(mMagFilter, tracker);
    case TextureAttribute::MIN_FILTER:
        return DeserializeEnumValue<IEnums::TextureFilter>(mMinFilter, tracker);
    case TextureAttribute::MIP_FILTER:
        return DeserializeEnumValue<IEnums::TextureFilter>(mMipFilter, tracker);
    case TextureAttribute::DEPTH_TEST_MODE:
        return DeserializeEnumValue<IEnums::DepthTestMode>(mDepthTestMode, tracker);
    case TextureAttribute::DEPTH_TEST_FUNCTION:
        return DeserializeEnumValue<IEnums::DepthTestFunction>(mDepthTestFunction, tracker);
    case TextureAttribute::MAX_ANISOTROPY:
        return DeserializeValue(mMaxAnisotropy, tracker);
    case TextureAttribute::SLOT:
        return DeserializeValue(mSlot, tracker);
    case TextureAttribute::UNIT:
        return DeserializeValue(mUnit, tracker);
    default:
        return Node::DeserializeBaseAttribute(tracker);
    }
}

Bool Texture::InitSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK_BASE_INIT(Node::InitSelf(tracker), common) ||
        !VESK_GRAPH_CHECK_INDEX(common, "Slot index {0} out of range (max. {1})", mSlot, kMaxSlot) ||
        !VESK_GRAPH_CHECK_INDEX(common, "Unit index {0} out of range (max. {1})", mUnit, kMaxUnit))
    {
        return false;
    }
    return true;
}

UInt32 Texture::GetPrescaleFactor(const IEngineConfiguration* configuration) const
{
    if (!IsPrescaleEnabled() || configuration == nullptr)
    {
        return 1;
    }
    return configuration->GetPrescaleFactor();
}

Bool Texture::CheckPowerOfTwoConstraints(ITracker* tracker, UInt32 sizeX, UInt32 sizeY) const
{
    const IEngineConfiguration* configuration = tracker->GetEngineConfiguration();
    const IFeatureSet* features = configuration == nullptr ? nullptr : configuration->GetFeatureSet();
    const Bool limited =
        features != nullptr && features->IsFeatureAvailable(IEnums::Feature::LIMITED_NON_POWER_OF_TWO_TEXTURES);
    const Bool full =
        features != nullptr && features->IsFeatureAvailable(IEnums::Feature::FULL_NON_POWER_OF_TWO_TEXTURES);
    const Bool powersOfTwo = IsPowerOfTwoOrZero(sizeX) && IsPowerOfTwoOrZero(sizeY);
    if (!limited && !full && !powersOfTwo)
    {
        VESK_GRAPH_ADD_RESULT(tracker, ITrackerResult::kError, "Non-power-of-two textures not supported.");
        return false;
    }
    if (full || powersOfTwo)
    {
        return true;
    }
    const auto clamp = IEnums::TextureWrapMode::CLAMP_TO_EDGE;
    if (mWrapModeX != clamp || mWrapModeY != clamp || mWrapModeZ != clamp)
    {
        VESK_GRAPH_ADD_RESULT(tracker, ITrackerResult::kError,
                              "Only IEnums::TEXTURE_WRAP_MODE_CLAMP_TO_EDGE supported for X/Y/Z wrap mode with "
                              "limited NPOT texture support.");
        return false;
    }
    if (IsMipMapsEnabled())
    {
        VESK_GRAPH_ADD_RESULT(tracker, ITrackerResult::kError,
                              "Mip-mapping not available with limited NPOT texture support.");
        return false;
    }
    return true;
}

Bool Texture::InitTextureObject(ITracker* tracker)
{
    if (!CheckPowerOfTwoConstraints(tracker, mSizeX, mSizeY))
    {
        return false;
    }
    mConfiguredPixelFormat = mPixelFormat;
    UpdateAutoScaleSize(tracker);
    return true;
}

Bool Texture::DeInitTextureObject(ITracker*)
{
    mPixelFormat = mConfiguredPixelFormat;
    return true;
}

void Texture::UpdateAutoScaleSize(ITracker* tracker)
{
    if (!(mAutoScaleFactorX > 0.0f) && !(mAutoScaleFactorY > 0.0f))
    {
        return;
    }
    const IAppConfiguration* app = tracker->GetAppConfiguration();
    if (app == nullptr)
    {
        return;
    }
    if (mAutoScaleFactorX > 0.0f)
    {
        const UInt32 size = ScaledSize(app->GetDisplaySizeX(), mAutoScaleFactorX);
        if (size != mSizeX)
        {
            mSizeX = size;
            mSettings |= kRecreate;
        }
    }
    if (mAutoScaleFactorY > 0.0f)
    {
        const UInt32 size = ScaledSize(app->GetDisplaySizeY(), mAutoScaleFactorY);
        if (size != mSizeY)
        {
            mSizeY = size;
            mSettings |= kRecreate;
        }
    }
}

Bool Texture::UpdateTextureObjectSettings(const IEngineConfiguration* configuration)
{
    if (mVideoTexture == nullptr)
    {
        return false;
    }
    mVideoTexture->SetWrapModeX(mWrapModeX);
    mVideoTexture->SetWrapModeY(mWrapModeY);
    mVideoTexture->SetWrapModeZ(mWrapModeZ);
    mVideoTexture->SetMagFilter(mMagFilter);
    mVideoTexture->SetMinFilter(mMinFilter, mMipFilter);
    mVideoTexture->SetDepthTestMode(mDepthTestMode);
    mVideoTexture->SetDepthTestFunction(mDepthTestFunction);
    Float anisotropy = mMaxAnisotropy;
    if (anisotropy == 0.0f && configuration != nullptr)
    {
        anisotropy = configuration->GetMaxAnisotropy();
    }
    return mVideoTexture->SetMaxAnisotropy(anisotropy);
}

Bool Texture::ProcessOutputSelf(IProcessOutputTracker* tracker)
{
    if (!Node::ProcessOutputSelf(tracker))
    {
        return false;
    }
    UpdateAutoScaleSize(tracker->GetTracker());
    if (mVideoTexture != nullptr && ((mSettings & kChangeBits) != 0 || mVideoTexture->IsUploadPending()))
    {
        tracker->AddFinishOutputNode(this);
        mPending |= mSettings & kChangeBits;
        mSettings &= ~kChangeBits;
    }
    if (GetNumberOfChildren() != 0)
    {
        mPreviousBinding = tracker->GetTexture(mSlot, static_cast<SInt32>(mUnit));
        tracker->SetTexture(this, mSlot, static_cast<SInt32>(mUnit));
    }
    return true;
}

Bool Texture::ProcessOutputChildren(IProcessOutputTracker* tracker)
{
    if (!Node::ProcessOutputChildren(tracker))
    {
        return false;
    }
    if (GetNumberOfChildren() != 0)
    {
        tracker->SetTexture(mPreviousBinding, mSlot, static_cast<SInt32>(mUnit));
    }
    return true;
}

Bool Texture::FinishOutput(IFinishOutputTracker* tracker)
{
    Node::FinishOutput(tracker);
    ITracker* common = tracker->GetTracker();
    if (mVideoTexture != nullptr && ((mPending & kContentUpdate) != 0 || mVideoTexture->IsUploadPending()))
    {
        Video::IRenderer* renderer = tracker->GetProcessOutputTracker()->GetVideoRenderer();
        if (renderer != nullptr)
        {
            renderer->PushObjectForUpdating(mVideoObject, 0.0f);
        }
    }
    if ((mPending & kRecreate) != 0)
    {
        DeInitTextureObject(common);
        InitTextureObject(common);
    }
    else if ((mPending & kSettings) != 0)
    {
        UpdateTextureObjectSettings(common->GetEngineConfiguration());
    }
    mPending = 0;
    return true;
}

Bool Texture::CreateTextureObject(IInitTracker* tracker)
{
    mVideoTexture = CreateVideoObject<Video::ITexture>(tracker, this, String("Texture"), mVideoObject);
    if (mVideoTexture == nullptr)
    {
        VESK_GRAPH_ADD_RESULT(tracker->GetTracker(), ITrackerResult::kError, "Failed to create texture object");
        return false;
    }
    mOwnsVideoObject = true;
    mVideoTextureGeneration = NextVideoObjectGeneration();
    return true;
}

void Texture::DestroyTextureObject(IPassServices* services)
{
    if (mVideoObject != nullptr && mOwnsVideoObject)
    {
        Video::IRenderer* renderer = services->GetVideoRenderer();
        if (renderer != nullptr)
        {
            renderer->DestroyObject(mVideoObject);
        }
    }
    mVideoObject = nullptr;
    mVideoTexture = nullptr;
    mOwnsVideoObject = false;
    mVideoTextureGeneration = 0;
}

void Texture::AdoptTextureObject(Video::ITexture* texture)
{
    mVideoTexture = texture;
    mVideoObject = texture == nullptr ? nullptr : texture->GetObjectInterface();
    mOwnsVideoObject = false;
    mVideoTextureGeneration = texture == nullptr ? 0 : NextVideoObjectGeneration();
}

Bool Texture::SuspendTextureObject(IDeInitTracker* tracker, UInt32 suspendBits)
{
    return SuspendVideoObject(tracker->GetTracker(), this, mVideoObject, suspendBits,
                              "Failed to deinitialize texture object") &&
           Node::SuspendSelf(tracker);
}

Bool Texture::ResumeTextureObject(IInitTracker* tracker, UInt32 suspendBits)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK(Node::ResumeSelf(tracker), common, "ResumeSelf() of superclass failed"))
    {
        return false;
    }
    return ResumeVideoObject(common, this, mVideoObject, suspendBits, "Failed to initialize texture object");
}

Bool Texture::InitVideoObject()
{
    if (mVideoObject == nullptr || !mVideoObject->Init())
    {
        return false;
    }
    mSettings &= ~(kRecreate | kSettings);
    return true;
}

Bool Texture::InitWithSettings(ITracker* tracker)
{
    UpdateTextureObjectSettings(tracker->GetEngineConfiguration());
    return VESK_GRAPH_CHECK(InitVideoObject(), tracker, "Failed to initialize texture object");
}

Bool Texture::DeInitCubeFaces(ITracker* tracker, UInt32 faces)
{
    if (mVideoObject != nullptr && !mVideoObject->DeInit())
    {
        VESK_GRAPH_ADD_RESULT(tracker, ITrackerResult::kError, "Failed to deinitialize texture object");
        return false;
    }
    for (UInt32 face = 0; mVideoTexture != nullptr && face < faces; ++face)
    {
        mVideoTexture->SetVideoStream(face, nullptr);
    }
    return true;
}

Bool Texture::InitImageTexture(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK_BASE_INIT(Texture::InitSelf(tracker), common))
    {
        return false;
    }
    if (!VESK_GRAPH_CHECK(GetResourceTarget()->Init(tracker), common, "Failed to init image resource target"))
    {
        return false;
    }
    return CreateTextureObject(tracker) && InitTextureObject(common);
}

Bool Texture::DeInitImageTexture(IDeInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!DeInitTextureObject(common))
    {
        return false;
    }
    DestroyTextureObject(tracker);
    if (!VESK_GRAPH_CHECK(GetResourceTarget()->DeInit(tracker), common, "Failed to de-init image resource target"))
    {
        return false;
    }
    return Texture::DeInitSelf(tracker);
}

Bool Texture::ConfigChangeImageTexture(IConfigChangedTracker* tracker, UInt32& languageCount)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK(Texture::ConfigChangedOutputSelf(tracker), common,
                          "ConfigChangedOutputSelf() of superclass failed"))
    {
        return false;
    }
    const IAppConfiguration* app = common->GetAppConfiguration();
    if (app == nullptr || !app->HasLanguageChanged(languageCount))
    {
        return true;
    }
    Bool changed = false;
    if (!VESK_GRAPH_CHECK(GetResourceTarget()->ConfigChanged(tracker, &changed), common,
                          "ConfigChanged() of image resource target failed"))
    {
        return false;
    }
    return !changed || (DeInitTextureObject(common) && InitTextureObject(common));
}

Bool Texture::UpdateImageTarget()
{
    IGenericResourceTarget<Resource::IImage>* target = GetResourceTarget();
    if (target->IsChanged())
    {
        if (!target->Update())
        {
            return false;
        }
        mSettings |= kRecreate;
    }
    return true;
}

IEnums::MipMapGenerationMode Texture::GetSourceMipMapMode() const
{
    if (!IsMipMapsEnabled())
    {
        return IEnums::MipMapGenerationMode::NONE;
    }
    return mMipMapGenerationMode == IEnums::MipMapGenerationMode::DEFAULT ? IEnums::MipMapGenerationMode::FAST
                                                                          : mMipMapGenerationMode;
}
} // namespace Vesk::Graph
