#include "engine/resource/image.h"

#include "engine/base/c_locale_format.h"
#include "engine/base/enum.h"
#include "engine/base/enum_sizes.h"
#include "engine/base/i_attributes.h"
#include "engine/base/text_conversions.h"
#include "engine/imaging/video_scaler.h"
#include "engine/resource/creation_attributes.h"
#include "engine/resource/resource_parameter_tables.h"

namespace Vesk::Resource
{
namespace
{
constexpr UInt32 kFirstPvrtcFormat = 46;
constexpr UInt32 kLastPvrtcFormat = 53;

// An unknown name stores the enumeration's default (its closing row), without a message.
template <typename E> void ReadEnum(const IAttributes* attributes, const String& name, E& value)
{
    String text;
    Bool failed = false;
    if (attributes->GetValue(name.Begin(), nullptr, text, failed))
    {
        const Enum<E>& enumeration = IEnums::GetEnum<E>();
        Bool found = false;
        const E named = enumeration.GetValue(text, &found);
        value = found ? named : enumeration.GetDefaultValue();
    }
}

template <typename T> void ReadValue(const IAttributes* attributes, const String& name, T& value)
{
    Bool failed = false;
    attributes->GetValue(name.Begin(), nullptr, value, failed);
}

// A value without a name in its enumeration is left out.
template <typename E> void AddEnum(IAttributes* attributes, const String& name, E value)
{
    Bool found = false;
    const String& text = IEnums::GetEnum<E>().GetName(value, &found);
    if (found)
    {
        AddAttributeText(attributes, name.Begin(), text.Begin());
    }
}

void AddText(IAttributes* attributes, const String& name, const String& text)
{
    AddAttributeText(attributes, name.Begin(), text.Begin());
}

String FloatText(Float value)
{
    return Util::FormatWithCLocale("%f", static_cast<Double>(value));
}

String UInt32Text(UInt32 value)
{
    return Util::FormatWithCLocale("%u", value);
}

const Char* BoolText(Bool value)
{
    return value ? "true" : "false";
}

// What a matte colour becomes once packed to 8-bit channels; a colour that packs to zero applies no matte.
Bool IsMatteSet(const Color& color)
{
    return ((color.GetRedByte() | color.GetGreenByte() | color.GetBlueByte() | color.GetAlphaByte()) & 0xFF) != 0;
}

void AddFinding(Array<Result*>& results, IEnums::ResultCode code, const Char* text)
{
    Result* result = new Result;
    result->Set(static_cast<SInt32>(code), "%s", text);
    results.Add(result);
}
} // namespace

const ObjectClassInfo& Image::GetStaticClassInfo()
{
    static const ObjectClassInfo info("Vesk::Resource::Image", nullptr, &Object::GetStaticClassInfo(),
                                      ImageProperties::GetPropertyInfoTable(), GetImageAttributeInfoTable(), nullptr);
    return info;
}

Bool Image::IsTypeCompatible(IEnums::ResourceType requested)
{
    return Object::IsTypeCompatible(requested, IEnums::ResourceType::IMAGE);
}

Image::Image(const IObjectFactory* factory, const String& id, const ConstData& data, IEnums::FileType fileType,
             IEnums::FileCategory category, const String& fileName)
    : Object(factory, id, data, fileType, category, fileName),
      mMatteColor(GetMatteColorPropertyDefinition().defaultValue)
{
    ResetParameters();
}

void Image::ResetParameters()
{
    mMipMapGenerationMode = GetMipMapGenerationModePropertyDefinition().defaultValue;
    mOutputStreamFormat = GetOutputStreamFormatPropertyDefinition().defaultValue;
    mOutputPixelFormat = GetOutputPixelFormatPropertyDefinition().defaultValue;
    mOutputCompressionType = GetOutputCompressionTypePropertyDefinition().defaultValue;
    mOutputCompressionQuality = GetOutputCompressionQualityPropertyDefinition().defaultValue;
    mOutputSizeX = GetOutputSizeXPropertyDefinition().defaultValue;
    mOutputSizeY = GetOutputSizeYPropertyDefinition().defaultValue;
    mMatteColor = GetMatteColorPropertyDefinition().defaultValue;
    mMatteThreshold = GetMatteThresholdPropertyDefinition().defaultValue;
    mFlipX = GetFlipXPropertyDefinition().defaultValue;
    mFlipY = GetFlipYPropertyDefinition().defaultValue;
    mBaseFilterType = GetBaseFilterTypePropertyDefinition().defaultValue;
    mBaseFilterWidth = GetBaseFilterWidthPropertyDefinition().defaultValue;
    mBaseFilterSigma = GetBaseFilterSigmaPropertyDefinition().defaultValue;
    mMipFilterType = GetMipFilterTypePropertyDefinition().defaultValue;
    mMipFilterWidth = GetMipFilterWidthPropertyDefinition().defaultValue;
    mMipFilterSigma = GetMipFilterSigmaPropertyDefinition().defaultValue;
    mForceRecoding = GetForceRecodingPropertyDefinition().defaultValue;
}

const String& Image::ParameterName(SInt32 id)
{
    return GetParameterName(GetImageAttributeInfoTable(), id);
}

Bool Image::ReadParameters(const IAttributes* attributes, Bool& rejected)
{
    if (!Object::ReadParameters(attributes, rejected))
    {
        return false;
    }
    if (attributes == nullptr)
    {
        return true;
    }
    // The threshold is read before the colour, as the parameters are written.
    ReadEnum(attributes, ParameterName(MipMapGenerationModeIndex), mMipMapGenerationMode);
    ReadEnum(attributes, ParameterName(OutputStreamFormatIndex), mOutputStreamFormat);
    ReadEnum(attributes, ParameterName(OutputPixelFormatIndex), mOutputPixelFormat);
    ReadEnum(attributes, ParameterName(OutputCompressionTypeIndex), mOutputCompressionType);
    ReadValue(attributes, ParameterName(OutputCompressionQualityIndex), mOutputCompressionQuality);
    ReadValue(attributes, ParameterName(OutputSizeXIndex), mOutputSizeX);
    ReadValue(attributes, ParameterName(OutputSizeYIndex), mOutputSizeY);
    ReadValue(attributes, ParameterName(MatteThresholdIndex), mMatteThreshold);
    Bool failed = false;
    if (attributes->GetValue(ParameterName(MatteColorIndex).Begin(), nullptr, mMatteColor, failed))
    {
        // A given matte colour always takes effect, whatever alpha it was written with.
        mMatteColor.alpha = 1.0f;
    }
    ReadValue(attributes, ParameterName(FlipXIndex), mFlipX);
    ReadValue(attributes, ParameterName(FlipYIndex), mFlipY);
    ReadEnum(attributes, ParameterName(BaseFilterTypeIndex), mBaseFilterType);
    ReadValue(attributes, ParameterName(BaseFilterWidthIndex), mBaseFilterWidth);
    ReadValue(attributes, ParameterName(BaseFilterSigmaIndex), mBaseFilterSigma);
    ReadEnum(attributes, ParameterName(MipFilterTypeIndex), mMipFilterType);
    ReadValue(attributes, ParameterName(MipFilterWidthIndex), mMipFilterWidth);
    ReadValue(attributes, ParameterName(MipFilterSigmaIndex), mMipFilterSigma);
    ReadValue(attributes, ParameterName(ForceRecodingIndex), mForceRecoding);
    return true;
}

Bool Image::GetParameters(IAttributes* attributes) const
{
    if (!Object::GetParameters(attributes))
    {
        return false;
    }
    AddEnum(attributes, ParameterName(MipMapGenerationModeIndex), mMipMapGenerationMode);
    AddEnum(attributes, ParameterName(OutputStreamFormatIndex), mOutputStreamFormat);
    AddEnum(attributes, ParameterName(OutputPixelFormatIndex), mOutputPixelFormat);
    AddEnum(attributes, ParameterName(OutputCompressionTypeIndex), mOutputCompressionType);
    AddText(attributes, ParameterName(OutputCompressionQualityIndex), FloatText(mOutputCompressionQuality));
    AddText(attributes, ParameterName(OutputSizeXIndex), UInt32Text(mOutputSizeX));
    AddText(attributes, ParameterName(OutputSizeYIndex), UInt32Text(mOutputSizeY));
    AddText(attributes, ParameterName(MatteThresholdIndex), UInt32Text(mMatteThreshold));
    AddText(attributes, ParameterName(MatteColorIndex), Util::ColorToString(mMatteColor));
    AddText(attributes, ParameterName(FlipXIndex), String(BoolText(mFlipX)));
    AddText(attributes, ParameterName(FlipYIndex), String(BoolText(mFlipY)));
    AddEnum(attributes, ParameterName(BaseFilterTypeIndex), mBaseFilterType);
    AddText(attributes, ParameterName(BaseFilterWidthIndex), FloatText(mBaseFilterWidth));
    AddText(attributes, ParameterName(BaseFilterSigmaIndex), FloatText(mBaseFilterSigma));
    AddEnum(attributes, ParameterName(MipFilterTypeIndex), mMipFilterType);
    AddText(attributes, ParameterName(MipFilterWidthIndex), FloatText(mMipFilterWidth));
    AddText(attributes, ParameterName(MipFilterSigmaIndex), FloatText(mMipFilterSigma));
    AddText(attributes, ParameterName(ForceRecodingIndex), String(BoolText(mForceRecoding)));
    return true;
}

Bool Image::CheckParameters(Array<Result*>& results) const
{
    if (!Object::CheckParameters(results))
    {
        return false;
    }
    const IEnums::PixelFormat sourceFormat = GetPixelFormat(0);
    const IEnums::PixelFormat format =
        mOutputPixelFormat == IEnums::PixelFormat::UNDEFINED ? sourceFormat : mOutputPixelFormat;
    const Bool sizeChange = (mOutputSizeX != 0 && mOutputSizeX != GetPixelSizeX(0)) ||
                            (mOutputSizeY != 0 && mOutputSizeY != GetPixelSizeY(0));
    const Bool pixelChange = format != sourceFormat || sizeChange;
    const Bool compressed = IEnums::IsPixelFormatCompressed(format);
    const Bool matte = IsMatteSet(mMatteColor);
    if (pixelChange && compressed && !CanRecompress())
    {
        AddFinding(results, IEnums::ResultCode::UNSPECIFIED_ERROR, "Cannot recompress image.");
    }
    if (!IEnums::HasPixelFormatAlpha(format) && matte)
    {
        AddFinding(results, IEnums::ResultCode::UNSPECIFIED_WARNING,
                   "Matte has no effect for output pixel formats without alpha.");
    }
    if (compressed && matte)
    {
        AddFinding(results, IEnums::ResultCode::UNSPECIFIED_WARNING,
                   "Matte cannot be applied to images with compressed output pixel format.");
    }
    if (compressed && (mFlipX || mFlipY))
    {
        AddFinding(results, IEnums::ResultCode::UNSPECIFIED_WARNING,
                   "Flipping cannot be applied to images with compressed output pixel format.");
    }
    return true;
}

UInt32 Image::GetStreamIndex(UInt32 x, UInt32 y) const
{
    return x < mStreamGridSizeX && y < mStreamGridSizeY ? x * mStreamGridSizeY + y : static_cast<UInt32>(-1);
}

UInt32 Image::GetNumberOfMipLevels(UInt32 stream) const
{
    return stream < mNumberOfStreams ? mNumberOfMipLevels : 0;
}

Bool Image::CreateSourceBinary(Data& out) const
{
    if (static_cast<const ConstData*>(&out) != &mData)
    {
        out.Assign(mData.GetData(), mData.GetByteSize());
    }
    return true;
}

Bool Image::CreateBinary(Data& out) const
{
    if (!CanRecode())
    {
        return CreateSourceBinary(out);
    }
    if (!NeedsRecoding())
    {
        Bool sameFormat = true;
        for (UInt32 stream = 0; stream < GetNumberOfStreams(); ++stream)
        {
            sameFormat = sameFormat && GetStreamFormat(stream) == mOutputStreamFormat;
        }
        if (mOutputStreamFormat == IEnums::VideoStreamFormat::DEFAULT || sameFormat)
        {
            return CreateSourceBinary(out);
        }
    }
    return CreateBinary(out, mOutputStreamFormat, mOutputPixelFormat, mOutputSizeX, mOutputSizeY) ||
           CreateSourceBinary(out);
}

Bool Image::NeedsRecoding() const
{
    using Mode = IEnums::MipMapGenerationMode;
    const Mode mode = mMipMapGenerationMode;
    if (mode == Mode::REPLACE_FAST || mode == Mode::REPLACE_GAMMA_CORRECT || mFlipX || mFlipY)
    {
        return true;
    }
    const Bool wantsChain = mode == Mode::FAST || mode == Mode::GAMMA_CORRECT || mode == Mode::PRESERVE_FAST;
    for (UInt32 stream = 0; stream < GetNumberOfStreams(); ++stream)
    {
        const UInt32 levels = GetNumberOfMipLevels(stream);
        if ((mOutputSizeX != 0 && mOutputSizeX != GetPixelSizeX(stream)) ||
            (mOutputSizeY != 0 && mOutputSizeY != GetPixelSizeY(stream)) ||
            (mOutputPixelFormat != IEnums::PixelFormat::UNDEFINED && mOutputPixelFormat != GetPixelFormat(stream)) ||
            (wantsChain && levels <= 1) || (mode == Mode::NONE && levels > 1))
        {
            return true;
        }
    }
    return false;
}

Bool Image::AdjustOutputFormat()
{
    const UInt32 format = static_cast<UInt32>(mOutputPixelFormat);
    if (format >= kFirstPvrtcFormat && format <= kLastPvrtcFormat)
    {
        mOutputStreamFormat = IEnums::VideoStreamFormat::PVR;
    }
    return true;
}

UInt32 Image::CalculateNumberOfMipLevels(UInt32 sizeX, UInt32 sizeY) const
{
    if (sizeX == 0 || sizeY == 0)
    {
        return 0;
    }
    UInt32 levels = 1;
    while (sizeX > 1 || sizeY > 1)
    {
        sizeX = sizeX > 1 ? sizeX / 2 : 1;
        sizeY = sizeY > 1 ? sizeY / 2 : 1;
        ++levels;
    }
    return levels;
}

IVideoScaler* Image::CreateScaler(IEnums::FilterType type, Float width, Float sigma) const
{
    switch (type)
    {
    case IEnums::FilterType::NEAREST:
        return new Util::NearestVideoScaler();
    case IEnums::FilterType::BOX:
        return new Util::BoxVideoScaler(width);
    case IEnums::FilterType::BILINEAR:
        return new Util::BilinearVideoScaler(width);
    case IEnums::FilterType::GAUSSIAN:
        return new Util::GaussianVideoScaler(width, sigma);
    default:
        return new Util::BoxVideoScaler();
    }
}
} // namespace Vesk::Resource
