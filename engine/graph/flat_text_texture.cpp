#include "engine/graph/flat_text_texture.h"

#include "engine/core/i_app_configuration.h"
#include "engine/core/i_engine_configuration.h"
#include "engine/graph/enum_attribute.h"
#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/node_class.h"
#include "engine/graph/node_target_attribute.h"
#include "engine/graph/suspend_bits.h"
#include "engine/graph/tracker_result.h"
#include "engine/imaging/evictable_video_surface.h"
#include "engine/imaging/font.h"
#include "engine/imaging/i_video_stream.h"
#include "engine/imaging/i_video_surface.h"
#include "engine/reflection/graph_class_tree.h"
#include "engine/resource/i_font.h"
#include "engine/resource/i_kinds.h"
#include "engine/resource/image_limits.h"
#include "engine/video/i_object.h"
#include "engine/video/i_texture.h"

#include <new>

namespace Vesk::Graph
{
namespace
{
namespace FlatTextTextureAttribute
{
enum : UInt32
{
    FONT_RESOURCE_ID,
    SYSTEM_FONT_NAME,
    FONT_TYPE,
    FONT_SIZE,
    TEXT_COLOR,
    BACKGROUND_COLOR,
    SPACING,
    LEADING,
    EMBOLDING,
    BLUR,
    SPACE_WIDTH,
    DIGIT_WIDTH,
    USE_SAME_DIGIT_WIDTH,
    ENABLE_WORD_WRAPPING,
    PARENT_TEXT_ID,
    OUTPUT_TEXTURE_ID,
    TEXT_RESOURCE_ID,
    TEXT,
    TEXT_ALIGNMENT_X,
    TEXT_ALIGNMENT_Y,
    TEXT_POS_X,
    TEXT_POS_Y,
    TEXT_SIZE_X,
    TEXT_SIZE_Y,
};
} // namespace FlatTextTextureAttribute

// Floats compare unequal when either is NaN; colours component by component.
Bool Same(Float a, Float b)
{
    return a == b;
}
Bool Same(const Color& a, const Color& b)
{
    return a.red == b.red && a.green == b.green && a.blue == b.blue && a.alpha == b.alpha;
}
template <class T> Bool Same(const T& a, const T& b)
{
    return a == b;
}

Bool OutlineFormat(IEnums::PixelFormat format)
{
    using IEnums::PixelFormat;
    return format == PixelFormat::R8_G8_B8_A8 || format == PixelFormat::R8_G8_B8 || format == PixelFormat::L8_A8 ||
           format == PixelFormat::L8 || format == PixelFormat::A8;
}
} // namespace

FlatTextTexture::FlatTextTexture(const IFactory* factory) : SourcelessTexture(factory)
{
    SetDefaults();
}

FlatTextTexture::~FlatTextTexture() = default;

VESK_GRAPH_DEFINE_CLASS_INFO(FlatTextTexture)

void FlatTextTexture::SetDefaults()
{
    mFontResource.SetResourceIdField(String());
    mSystemFontName = String();
    mFontType = IEnums::FontType::UNDEFINED;
    mFontSize = 10.0f;
    mSpacing = 0.0f;
    mLeading = 0.0f;
    mEmbolding = 0.0f;
    mBlur = 0.0f;
    mSpaceWidth = 1.0f;
    mDigitWidth = 1.0f;
    mSameDigitWidth = false;
    mTextColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    mBackgroundColor = Color(0.0f, 0.0f, 0.0f, 0.0f);
    mWordWrapping = false;
    mParentText.SetNumberOfNodes(0);
    mOutputTexture.SetNumberOfNodes(0);
    mTextResource.SetResourceIdField(String());
    mText = String();
    mAlignmentX = IEnums::TextAlignmentX::CENTER;
    mAlignmentY = IEnums::TextAlignmentY::CENTER;
    mTextPosX = 0.0f;
    mTextPosY = 0.0f;
    mTextSizeX = 0.0f;
    mTextSizeY = 0.0f;
    // A text texture has one level and keeps to its edges; its surface is rendered and uploaded anew.
    SetMipMapsEnabled(false);
    SetWrapModeX(IEnums::TextureWrapMode::CLAMP_TO_EDGE);
    SetWrapModeY(IEnums::TextureWrapMode::CLAMP_TO_EDGE);
    AddChangeBits(kChangeBits);
}

void FlatTextTexture::ResetToDefaults()
{
    Texture::ResetToDefaults();
    // Unlike a plain texture, the text texture's own defaults (mip maps off, clamped edges) are restored too, so
    // that a reset node initialises again.
    SetDefaults();
}

template <class T> Bool FlatTextTexture::SetContentValue(T& field, T value)
{
    if (Same(field, value))
    {
        return true;
    }
    field = value;
    AddChangeBits(kContentUpdate);
    return true;
}

template <class T> Bool FlatTextTexture::SetFontValue(T& field, T value)
{
    if (Same(field, value))
    {
        return true;
    }
    field = value;
    mFontDirty = true;
    AddChangeBits(kContentUpdate);
    return true;
}

// The header's inline setters use these from every file that calls them.
template Bool FlatTextTexture::SetFontValue<Float>(Float& field, Float value);
template Bool FlatTextTexture::SetContentValue<Float>(Float& field, Float value);
template Bool FlatTextTexture::SetContentValue<Bool>(Bool& field, Bool value);

Bool FlatTextTexture::SetSystemFontName(const String& name)
{
    if (!IsInitialized())
    {
        mSystemFontName = name;
        return true;
    }
    if (mFontType == IEnums::FontType::SYSTEM && mSystemFontName == name)
    {
        return true;
    }
    mSystemFontName = name;
    mFontDirty = true;
    AddChangeBits(kContentUpdate);
    return true;
}

Bool FlatTextTexture::SetFontType(IEnums::FontType type)
{
    if (type != IEnums::FontType::OUTLINE && type != IEnums::FontType::SYSTEM)
    {
        return false;
    }
    if (type == mFontType)
    {
        return true;
    }
    mFontType = type;
    if (IsInitialized())
    {
        mFontDirty = true;
        AddChangeBits(kContentUpdate);
    }
    return true;
}

Bool FlatTextTexture::SetFontSize(Float size)
{
    if (Same(mFontSize, size))
    {
        return true;
    }
    if (mFont)
    {
        mFont->SetFontSize(size / static_cast<Float>(mPrescaleFactor));
    }
    mFontSize = size;
    AddChangeBits(kContentUpdate);
    return true;
}

Bool FlatTextTexture::SetTextColor(const Color& color)
{
    return SetContentValue(mTextColor, color);
}

Bool FlatTextTexture::SetBackgroundColor(const Color& color)
{
    return SetContentValue(mBackgroundColor, color);
}

Bool FlatTextTexture::SetSameDigitWidthEnabled(Bool enabled)
{
    return SetFontValue(mSameDigitWidth, enabled);
}

Bool FlatTextTexture::SetTextAlignmentX(IEnums::TextAlignmentX alignment)
{
    return SetContentValue(mAlignmentX, alignment);
}

Bool FlatTextTexture::SetTextAlignmentY(IEnums::TextAlignmentY alignment)
{
    return SetContentValue(mAlignmentY, alignment);
}

Bool FlatTextTexture::SetTextPosition(Float x, Float y)
{
    return SetContentValue(mTextPosX, x) && SetContentValue(mTextPosY, y);
}

Bool FlatTextTexture::SetTextSize(Float x, Float y)
{
    return SetContentValue(mTextSizeX, x) && SetContentValue(mTextSizeY, y);
}

Bool FlatTextTexture::SetText(const String& text)
{
    if (mParentText.GetNode(0) != nullptr)
    {
        return false;
    }
    if (mTextResource.GetNumberOfResources() != 0 && mTextResource.GetResourceId(0).GetLength() != 0)
    {
        mTextResource.SetResourceId(String(), 0);
        AddChangeBits(kContentUpdate);
    }
    return SetContentValue(mText, text);
}

Bool FlatTextTexture::GetTextDimensions(const String& text, Float& width, Float& height)
{
    if ((mFontResource.IsChanged() || mFontDirty) && !UpdateFont())
    {
        return false;
    }
    if (!mFont)
    {
        width = 0.0f;
        height = 0.0f;
        return true;
    }
    if (mPrescaleFactor == 1)
    {
        return mFont->GetTextSize(text, mWordWrapping, mTextPosX, mTextPosY, mTextSizeX, mTextSizeY, width, height);
    }
    const Float factor = static_cast<Float>(mPrescaleFactor);
    const Bool measured = mFont->GetTextSize(text, mWordWrapping, mTextPosX / factor, mTextPosY / factor,
                                             mTextSizeX / factor, mTextSizeY / factor, width, height);
    width *= factor;
    height *= factor;
    return measured;
}

UInt32 FlatTextTexture::GetConfigChangedControllerMask() const
{
    return Texture::GetConfigChangedControllerMask() | 0x4;
}

UInt32 FlatTextTexture::GetOutputControllerMask() const
{
    return Texture::GetOutputControllerMask() | 0x1;
}

Bool FlatTextTexture::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    using namespace IEnums;
    switch (tracker->GetAttributeId(ClassRecord<ClassId::FlatTextTexture>::GetAttributeInfoTable()))
    {
    case FlatTextTextureAttribute::FONT_RESOURCE_ID:
        return mFontResource.DeserializeResourceIdIfResolved(tracker);
    case FlatTextTextureAttribute::SYSTEM_FONT_NAME:
        return DeserializeValue(mSystemFontName, tracker);
    case FlatTextTextureAttribute::FONT_TYPE:
        return DeserializeEnumValue<FontType>(mFontType, tracker);
    case FlatTextTextureAttribute::FONT_SIZE:
        return DeserializeValue(mFontSize, tracker);
    case FlatTextTextureAttribute::TEXT_COLOR:
        return DeserializeValue(mTextColor, tracker);
    case FlatTextTextureAttribute::BACKGROUND_COLOR:
        return DeserializeValue(mBackgroundColor, tracker);
    case FlatTextTextureAttribute::SPACING:
        return DeserializeValue(mSpacing, tracker);
    case FlatTextTextureAttribute::LEADING:
        return DeserializeValue(mLeading, tracker);
    case FlatTextTextureAttribute::EMBOLDING:
        return DeserializeValue(mEmbolding, tracker);
    case FlatTextTextureAttribute::BLUR:
        return DeserializeValue(mBlur, tracker);
    case FlatTextTextureAttribute::SPACE_WIDTH:
        return DeserializeValue(mSpaceWidth, tracker);
    case FlatTextTextureAttribute::DIGIT_WIDTH:
        return DeserializeValue(mDigitWidth, tracker);
    case FlatTextTextureAttribute::USE_SAME_DIGIT_WIDTH:
        return DeserializeValue(mSameDigitWidth, tracker);
    case FlatTextTextureAttribute::ENABLE_WORD_WRAPPING:
        return DeserializeValue(mWordWrapping, tracker);
    case FlatTextTextureAttribute::PARENT_TEXT_ID:
        return DeserializeNodeTargetId(mParentText, tracker);
    case FlatTextTextureAttribute::OUTPUT_TEXTURE_ID:
        return DeserializeNodeTargetId(mOutputTexture, tracker);
    case FlatTextTextureAttribute::TEXT_RESOURCE_ID:
        return mTextResource.DeserializeResourceIdIfResolved(tracker);
    case FlatTextTextureAttribute::TEXT:
        return DeserializeValue(mText, tracker);
    case FlatTextTextureAttribute::TEXT_ALIGNMENT_X:
        return DeserializeEnumValue<TextAlignmentX>(mAlignmentX, tracker);
    case FlatTextTextureAttribute::TEXT_ALIGNMENT_Y:
        return DeserializeEnumValue<TextAlignmentY>(mAlignmentY, tracker);
    case FlatTextTextureAttribute::TEXT_POS_X:
        return DeserializeValue(mTextPosX, tracker);
    case FlatTextTextureAttribute::TEXT_POS_Y:
        return DeserializeValue(mTextPosY, tracker);
    case FlatTextTextureAttribute::TEXT_SIZE_X:
        return DeserializeValue(mTextSizeX, tracker);
    case FlatTextTextureAttribute::TEXT_SIZE_Y:
        return DeserializeValue(mTextSizeY, tracker);
    default:
        return Texture::DeserializeBaseAttribute(tracker);
    }
}

Bool FlatTextTexture::InitSelf(IInitTracker* tracker)
{
    if (!VESK_GRAPH_CHECK_BASE_INIT(Texture::InitSelf(tracker), tracker->GetTracker()))
    {
        return false;
    }
    return PreInitSelf(tracker) && PostInitSelf(tracker);
}

void FlatTextTexture::ComputeWorkSize()
{
    mWorkSizeX = mSizeX / mPrescaleFactor;
    mWorkSizeY = mSizeY / mPrescaleFactor;
    mWorkSizeX = mWorkSizeX == 0 ? 1 : mWorkSizeX;
    mWorkSizeY = mWorkSizeY == 0 ? 1 : mWorkSizeY;
}

Bool FlatTextTexture::PreInitSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK(mFontResource.Init(tracker), common, "Failed to init font resource target"))
    {
        return false;
    }
    if (!VESK_GRAPH_CHECK(mOutputTexture.Init(tracker), common, "Failed to init output texture node target"))
    {
        return false;
    }
    if (!VESK_GRAPH_CHECK(mParentText.Init(tracker), common, "Failed to init parent text node target"))
    {
        return false;
    }
    if (const IText* parent = mParentText.GetNode(0); parent != nullptr)
    {
        mText = parent->GetText();
    }
    if (!VESK_GRAPH_CHECK(mTextResource.Init(tracker), common, "Failed to init text resource target"))
    {
        return false;
    }
    if (const Resource::IText* resource = mTextResource.GetResource(0); resource != nullptr)
    {
        if (mText.GetLength() != 0)
        {
            VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Cannot specify both text resource and text");
            return false;
        }
        mText = resource->GetValue();
    }
    if (mFontType == IEnums::FontType::BITMAP)
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError,
                              "Cannot render bitmap fonts with FlatTextTexture. Use TextGeometry instead.");
        return false;
    }
    const Resource::IFont* font = mFontResource.GetResource(0);
    if (mFontType == IEnums::FontType::UNDEFINED)
    {
        if (mSystemFontName.GetLength() != 0)
        {
            mFontType = IEnums::FontType::SYSTEM;
            if (font != nullptr)
            {
                VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kWarning,
                                      "Both system font name and font resource are given; system font will be used");
            }
        }
        else if (font == nullptr)
        {
            VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError,
                                  "Must set explicit font type when neither system font name nor resource are given.");
            return false;
        }
        else
        {
            mFontType = IEnums::FontType::OUTLINE;
        }
    }
    // The platform offers no font rendering control on this system, so system fonts cannot be rendered.
    if (mSystemFontName.GetLength() != 0)
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "No font rendering control available");
        return false;
    }
    if (font != nullptr && !font->HasOutlines())
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Font resource does not contain any outlines.");
        return false;
    }
    if (mOutputTexture.GetNode(0) != nullptr)
    {
        MarkOutputTextureChanged();
        mOwnTexture = false;
    }
    else
    {
        mOwnTexture = true;
    }
    mPrescaleFactor = GetPrescaleFactor(common->GetEngineConfiguration());
    mPrescaleFactor = mPrescaleFactor == 0 ? 1 : mPrescaleFactor;
    ComputeWorkSize();
    return VESK_GRAPH_CHECK(CreateFont(), common, "Failed to create font");
}

Bool FlatTextTexture::PostInitSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (mOwnTexture)
    {
        if (!CreateTextureObject(tracker))
        {
            return false;
        }
    }
    else if (ITexture* output = mOutputTexture.GetNode(0); output != nullptr)
    {
        Video::ITexture* texture = output->GetTextureObject(0, 0);
        if (texture == nullptr)
        {
            VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to get video texture object");
            return false;
        }
        AdoptTextureObject(texture);
    }
    return InitTextureObject(common);
}

IVideoStream* FlatTextTexture::GetOutputStream() const
{
    if (mOwnTexture)
    {
        return mStream.get();
    }
    // The output texture's video texture as it is now, not the one adopted in the last output pass: that one went
    // with its node if the node was taken down since.
    const ITexture* output = mOutputTexture.GetNode(0);
    const Video::ITexture* texture = output == nullptr ? nullptr : output->GetTextureObject(0, 0);
    return texture == nullptr ? nullptr : texture->GetVideoStream(0);
}

Bool FlatTextTexture::CreateFont()
{
    DestroyFont();
    if (mFontType == IEnums::FontType::SYSTEM)
    {
        // Without a font rendering control a named system font cannot be made.
        return mSystemFontName.GetLength() == 0;
    }
    if (mFontType != IEnums::FontType::OUTLINE)
    {
        return false;
    }
    const Resource::IFont* resource = mFontResource.GetResource(0);
    if (resource == nullptr || !resource->HasOutlines())
    {
        return true;
    }
    mFont.reset(new (std::nothrow) Util::Font(resource, mFontSize / static_cast<Float>(mPrescaleFactor)));
    if (!mFont)
    {
        return false;
    }
    mFont->SetSpacing(mSpacing);
    mFont->SetLeading(mLeading);
    mFont->SetEmbolding(mEmbolding);
    mFont->SetBlur(mBlur);
    mFont->SetSpaceWidth(mSpaceWidth);
    mFont->SetDigitWidth(mDigitWidth);
    mFont->SetUseSameDigitWidth(mSameDigitWidth);
    return true;
}

Bool FlatTextTexture::DestroyFont()
{
    if (mFont)
    {
        // The drawings recorded in the stream point at this font. Brought back now, the stream's pixels stay and are
        // never drawn again from the record once the font is gone (the stream may be another texture's).
        if (IVideoStream* stream = GetOutputStream(); stream != nullptr)
        {
            if (IVideoSurface* surface = stream->GetMutableSurface(0, 0); surface != nullptr)
            {
                surface->GetMutablePixels();
            }
        }
    }
    mFont.reset();
    return true;
}

Bool FlatTextTexture::UpdateFont()
{
    Bool updated = true;
    if (mFontType == IEnums::FontType::OUTLINE)
    {
        updated = mFontResource.Update();
    }
    const Bool created = CreateFont();
    AddChangeBits(kRecreate);
    mFontDirty = false;
    return updated && created;
}

Bool FlatTextTexture::CreateVideoStream(ITracker* tracker)
{
    DestroyVideoStream();
    if (!mFont)
    {
        return true;
    }
    if (!VESK_GRAPH_CHECK(OutlineFormat(mPixelFormat), tracker,
                          "Only pixel formats R8_G8_B8_A8, R8_G8_B8, L8_A8, L8 and A8 supported for outline fonts"))
    {
        return false;
    }
    // The size comes from the description: a picture no texture can hold would only ask for gigabytes.
    if (mWorkSizeX > Resource::kMaxImageSide || mWorkSizeY > Resource::kMaxImageSide)
    {
        VESK_GRAPH_ADD_RESULT(tracker, ITrackerResult::kError,
                              "Text texture size {0} x {1} is beyond the largest texture side {2}",
                              ResultArguments(UInt32ToArgument(mWorkSizeX), UInt32ToArgument(mWorkSizeY),
                                              UInt32ToArgument(Resource::kMaxImageSide)));
        return false;
    }
    mStream.reset(new (std::nothrow) Util::EvictableVideoStream(mPixelFormat, mWorkSizeX, mWorkSizeY,
                                                                IEnums::MipMapGenerationMode::NONE));
    return mStream != nullptr;
}

Bool FlatTextTexture::DestroyVideoStream()
{
    mStream.reset();
    return true;
}

Bool FlatTextTexture::MarkOutputTextureChanged()
{
    if (mOwnTexture)
    {
        return false;
    }
    ITexture* output = mOutputTexture.GetNode(0);
    if (auto* texture = dynamic_cast<Texture*>(output); texture != nullptr)
    {
        texture->AddChangeBits(kContentUpdate);
    }
    return true;
}

void FlatTextTexture::RenderInto(IVideoStream* stream)
{
    IVideoSurface* surface = stream->GetMutableSurface(0, 0);
    if (surface != nullptr)
    {
        const Float f = 1.0f / static_cast<Float>(mPrescaleFactor);
        if (mFont)
        {
            surface->RenderText(mFont.get(), mText, mTextColor, mBackgroundColor, mOwnTexture, mWordWrapping,
                                mTextPosX * f, mTextPosY * f, mTextSizeX * f, mTextSizeY * f, mAlignmentX, mAlignmentY);
        }
        else if (mOwnTexture)
        {
            surface->Fill(mBackgroundColor);
        }
    }
    if (mVideoTexture != nullptr)
    {
        mVideoTexture->InvalidateTarget(0);
    }
}

Bool FlatTextTexture::InitTextureObject(ITracker* tracker)
{
    ComputeWorkSize();
    if (!mOwnTexture)
    {
        if (IsSwapped() || mFirstRender)
        {
            mFirstRender = false;
            mSettings &= ~kRecreate;
            AddChangeBits(kContentUpdate);
            return true;
        }
        if (IVideoStream* stream = GetOutputStream(); stream != nullptr)
        {
            RenderInto(stream);
        }
        return true;
    }
    if (IsMipMapsEnabled())
    {
        VESK_GRAPH_ADD_RESULT(tracker, ITrackerResult::kError,
                              "Mip-mapping currently not supported for flat text textures");
        return false;
    }
    if (!Texture::InitTextureObject(tracker))
    {
        return false;
    }
    ComputeWorkSize();
    if (mPixelFormat == IEnums::PixelFormat::UNDEFINED)
    {
        mPixelFormat = IsAlphaEnabled() ? IEnums::PixelFormat::R8_G8_B8_A8 : IEnums::PixelFormat::R8_G8_B8;
    }
    if (!CreateVideoStream(tracker))
    {
        return false;
    }
    if (IsSwapped() && mFirstRender)
    {
        mFirstRender = false;
        mSettings &= ~kRecreate;
        AddChangeBits(kContentUpdate);
    }
    else if (IVideoStream* stream = GetOutputStream(); stream != nullptr)
    {
        RenderInto(stream);
        mSettings &= ~kChangeBits;
    }
    mVideoTexture->SetMipMapsEnabled(false);
    mVideoTexture->SetType(IEnums::TextureType::FLAT);
    mVideoTexture->SetVideoStream(0, GetOutputStream());
    return InitWithSettings(tracker);
}

Bool FlatTextTexture::DeInitTextureObject(ITracker* tracker)
{
    Bool succeeded = true;
    if (mOwnTexture)
    {
        if (mVideoObject != nullptr && !mVideoObject->DeInit())
        {
            VESK_GRAPH_ADD_RESULT(tracker, ITrackerResult::kError, "Failed to deinitialize texture object");
            succeeded = false;
        }
        if (mVideoTexture != nullptr)
        {
            mVideoTexture->SetVideoStream(0, nullptr);
        }
        DestroyVideoStream();
    }
    return Texture::DeInitTextureObject(tracker) && succeeded;
}

Bool FlatTextTexture::DeInitSelf(IDeInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    Bool succeeded = DeInitTextureObject(common);
    DestroyFont();
    if (!mOwnTexture)
    {
        MarkOutputTextureChanged();
        AdoptTextureObject(nullptr);
    }
    else
    {
        DestroyTextureObject(tracker);
    }
    if (!mTextResource.DeInit(tracker))
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to de-init text resource target");
        succeeded = false;
    }
    if (!mParentText.DeInit(tracker))
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to de-init parent text node target");
        succeeded = false;
    }
    if (!mOutputTexture.DeInit(tracker))
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to de-init output texture node target");
        succeeded = false;
    }
    if (!mFontResource.DeInit(tracker))
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to de-init font resource target");
        succeeded = false;
    }
    mFirstRender = true;
    return Node::DeInitSelf(tracker) && succeeded;
}

Bool FlatTextTexture::SuspendSelf(IDeInitTracker* tracker)
{
    if (!mOwnTexture)
    {
        return Node::SuspendSelf(tracker);
    }
    return SuspendTextureObject(tracker, kSuspendDeviceObjectsBit);
}

Bool FlatTextTexture::ResumeSelf(IInitTracker* tracker)
{
    if (!mOwnTexture)
    {
        return Node::ResumeSelf(tracker);
    }
    return ResumeTextureObject(tracker, kSuspendDeviceObjectsBit);
}

Bool FlatTextTexture::ConfigChangedOutputSelf(IConfigChangedTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK(Node::ConfigChangedOutputSelf(tracker), common,
                          "ConfigChangedOutputSelf() of superclass failed"))
    {
        return false;
    }
    Bool changed = false;
    const IAppConfiguration* app = common->GetAppConfiguration();
    if (app != nullptr && app->HasLanguageChanged(mLanguageCount))
    {
        if (!VESK_GRAPH_CHECK(mTextResource.ConfigChanged(tracker, &changed), common,
                              "ConfigChanged() of text resource target failed"))
        {
            return false;
        }
        if (changed)
        {
            const Resource::IText* resource = mTextResource.GetResource(0);
            mText = resource == nullptr ? String() : resource->GetValue();
        }
    }
    if (!mOwnTexture)
    {
        AdoptTextureObject(nullptr);
        ITexture* output = mOutputTexture.GetNode(0);
        if (output == nullptr)
        {
            AddChangeBits(kContentUpdate);
            return true;
        }
        Video::ITexture* texture = output->GetTextureObject(0, 0);
        if (texture == nullptr)
        {
            VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to get video texture object");
            return false;
        }
        AdoptTextureObject(texture);
        if (texture->IsUploadPending())
        {
            AddChangeBits(kContentUpdate);
            return true;
        }
    }
    if (changed)
    {
        AddChangeBits(kContentUpdate);
    }
    return true;
}

Bool FlatTextTexture::ProcessOutputSelf(IProcessOutputTracker* tracker)
{
    if (const IText* parent = mParentText.GetNode(0); parent != nullptr && !(parent->GetText() == mText))
    {
        mText = parent->GetText();
        AddChangeBits(kContentUpdate);
    }
    if (mTextResource.IsChanged())
    {
        if (!mTextResource.Update())
        {
            return false;
        }
        if (const Resource::IText* resource = mTextResource.GetResource(0); resource != nullptr)
        {
            mText = resource->GetValue();
        }
        AddChangeBits(kContentUpdate);
    }
    if ((mFontResource.IsChanged() || mFontDirty) && !UpdateFont())
    {
        return false;
    }
    if (!mOwnTexture)
    {
        ITexture* output = mOutputTexture.GetNode(0);
        Video::ITexture* texture = output == nullptr ? nullptr : output->GetTextureObject(0, 0);
        if (texture != mVideoTexture)
        {
            AdoptTextureObject(texture);
            AddChangeBits(kContentUpdate);
        }
    }
    if (mFont)
    {
        if (!mOwnTexture && (mSettings & kChangeBits) != 0)
        {
            AddChangeBits(kRecreate);
        }
        if ((mSettings & kRecreate) == 0 && (mSettings & kContentUpdate) != 0)
        {
            if (IVideoStream* stream = GetOutputStream(); stream != nullptr)
            {
                RenderInto(stream);
            }
        }
    }
    return Texture::ProcessOutputSelf(tracker);
}
} // namespace Vesk::Graph
