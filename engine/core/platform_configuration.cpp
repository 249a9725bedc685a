#include "engine/core/platform_configuration.h"

namespace Vesk::Util
{
namespace
{
Float ToPixels(Float length, IEnums::LengthMeasure unit, Float millimetresPerPixel)
{
    switch (unit)
    {
    case IEnums::LengthMeasure::PIXELS:
        return length;
    case IEnums::LengthMeasure::MILLIMETERS:
        return length / millimetresPerPixel;
    case IEnums::LengthMeasure::CENTIMETERS:
        return static_cast<Float>(Double(length) * 10.0 / millimetresPerPixel);
    case IEnums::LengthMeasure::INCHES:
        return static_cast<Float>(Double(length) * 25.4 / millimetresPerPixel);
    default:
        return 0.0f;
    }
}

Float FromPixels(Float pixels, IEnums::LengthMeasure unit, Float millimetresPerPixel)
{
    switch (unit)
    {
    case IEnums::LengthMeasure::PIXELS:
        return pixels;
    case IEnums::LengthMeasure::MILLIMETERS:
        return pixels * millimetresPerPixel;
    case IEnums::LengthMeasure::CENTIMETERS:
        return static_cast<Float>(Double(pixels) * millimetresPerPixel * 0.1);
    case IEnums::LengthMeasure::INCHES:
        return static_cast<Float>(Double(pixels) * millimetresPerPixel * 0.03937007874015748);
    default:
        return 0.0f;
    }
}

String WithoutDashes(const String& text)
{
    String copy = text;
    copy.RemoveAll('-');
    return copy;
}
} // namespace

void PlatformConfiguration::SetPlatformTextList(const Array<String>& list)
{
    if (&list != &mPlatformTextList)
    {
        mPlatformTextList = list;
    }
}

void PlatformConfiguration::SetCompactText1(const String& value)
{
    mCompactText1 = WithoutDashes(value);
}

void PlatformConfiguration::SetCompactText2(const String& value)
{
    mCompactText2 = WithoutDashes(value);
}

Float PlatformConfiguration::ToPixelsX(Float length, IEnums::LengthMeasure unit) const
{
    return ToPixels(length, unit, mPixelSize[0] * mPixelSizeScale[0]);
}

Float PlatformConfiguration::ToPixelsY(Float length, IEnums::LengthMeasure unit) const
{
    return ToPixels(length, unit, mPixelSize[1] * mPixelSizeScale[1]);
}

Float PlatformConfiguration::FromPixelsX(Float pixels, IEnums::LengthMeasure unit) const
{
    return FromPixels(pixels, unit, mPixelSize[0] * mPixelSizeScale[0]);
}

Float PlatformConfiguration::FromPixelsY(Float pixels, IEnums::LengthMeasure unit) const
{
    return FromPixels(pixels, unit, mPixelSize[1] * mPixelSizeScale[1]);
}

Bool PlatformConfiguration::SetConfigurations(IEngineConfiguration* engineConfiguration,
                                              IAppConfiguration* appConfiguration)
{
    mEngineConfiguration = engineConfiguration;
    mAppConfiguration = appConfiguration;
    return true;
}
} // namespace Vesk::Util
