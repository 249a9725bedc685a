#include "engine/resource/sample_conversion.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Vesk::Resource
{
namespace
{
using Format = IEnums::SampleFormat;

SInt32 Load16(const UInt8* p)
{
    return static_cast<SInt16>(static_cast<UInt16>(p[0] | (p[1] << 8)));
}

void Store16(UInt8* p, SInt32 value)
{
    const UInt16 bits = static_cast<UInt16>(value);
    p[0] = static_cast<UInt8>(bits);
    p[1] = static_cast<UInt8>(bits >> 8);
}

// 8-bit to 16-bit and back; the results of the narrowing one wrap into 0..255 (a byte store), which maps -32768 to 0
// and 32767 to 255.
SInt32 Widen(UInt32 byte)
{
    return static_cast<SInt32>(byte) * 256 - 32768;
}

UInt8 Narrow(SInt32 sample)
{
    return static_cast<UInt8>((sample >> 8) - 128);
}

Bool IsPcmFormat(Format format)
{
    return format == Format::MONO_8_BIT || format == Format::MONO_16_BIT || format == Format::STEREO_8_BIT ||
           format == Format::STEREO_16_BIT;
}

// One frame in any of the four formats as left and right 16-bit values, and the mono mixes the table asks for.
void ConvertFrame(const UInt8* s, Format from, UInt8* t, Format to)
{
    switch (from)
    {
    case Format::MONO_8_BIT:
        switch (to)
        {
        case Format::MONO_16_BIT:
            Store16(t, Widen(s[0]));
            return;
        case Format::STEREO_8_BIT:
            t[0] = t[1] = s[0];
            return;
        case Format::STEREO_16_BIT:
            Store16(t, Widen(s[0]));
            Store16(t + 2, Widen(s[0]));
            return;
        default:
            return;
        }
    case Format::MONO_16_BIT:
        switch (to)
        {
        case Format::MONO_8_BIT:
            t[0] = Narrow(Load16(s));
            return;
        case Format::STEREO_8_BIT:
            t[0] = t[1] = Narrow(Load16(s));
            return;
        case Format::STEREO_16_BIT:
            Store16(t, Load16(s));
            Store16(t + 2, Load16(s));
            return;
        default:
            return;
        }
    case Format::STEREO_8_BIT:
        switch (to)
        {
        case Format::MONO_8_BIT:
            t[0] = static_cast<UInt8>((s[0] + s[1]) >> 1);
            return;
        case Format::MONO_16_BIT:
            Store16(t, Widen(static_cast<UInt32>((s[0] + s[1]) >> 1)));
            return;
        case Format::STEREO_16_BIT:
            Store16(t, Widen(s[0]));
            Store16(t + 2, Widen(s[1]));
            return;
        default:
            return;
        }
    case Format::STEREO_16_BIT:
        switch (to)
        {
        case Format::MONO_8_BIT:
            t[0] = static_cast<UInt8>(((Load16(s) + Load16(s + 2)) >> 9) - 128);
            return;
        case Format::MONO_16_BIT:
            Store16(t, (Load16(s) + Load16(s + 2)) >> 1);
            return;
        case Format::STEREO_8_BIT:
            t[0] = Narrow(Load16(s));
            t[1] = Narrow(Load16(s + 2));
            return;
        default:
            return;
        }
    default:
        return;
    }
}

// A damaged packet can make the decoder deliver values that are no numbers (or infinities that mix to none); they
// pass every clamp, and converting them to an integer is undefined, so they play as silence.
Double SampleValue(Float x)
{
    return std::isnan(x) ? 0.0 : static_cast<Double>(x);
}

UInt8 FloatTo8(Float x)
{
    const Double value = std::trunc(SampleValue(x) * 127.0 + 128.5);
    return static_cast<UInt8>(std::clamp(value, 0.0, 255.0));
}

SInt32 FloatTo16(Float x)
{
    const Double value = std::trunc(SampleValue(x) * 32767.0 + 0.5);
    return static_cast<SInt32>(std::clamp(value, -32768.0, 32767.0));
}
} // namespace

UInt32 GetSampleFrameSize(IEnums::SampleFormat format)
{
    switch (format)
    {
    case Format::MONO_16_BIT:
    case Format::STEREO_8_BIT:
        return 2;
    case Format::STEREO_16_BIT:
        return 4;
    default:
        return 1;
    }
}

Bool ConvertSampleFrames(const UInt8* source, IEnums::SampleFormat sourceFormat, UInt8* target,
                         IEnums::SampleFormat targetFormat, UInt32 count)
{
    if (!IsPcmFormat(sourceFormat) || !IsPcmFormat(targetFormat))
    {
        return false;
    }
    const UInt64 sourceSize = GetSampleFrameSize(sourceFormat);
    const UInt64 targetSize = GetSampleFrameSize(targetFormat);
    if (sourceFormat == targetFormat)
    {
        std::memmove(target, source, count * sourceSize);
        return true;
    }
    for (UInt64 i = 0; i < count; ++i)
    {
        ConvertFrame(source + i * sourceSize, sourceFormat, target + i * targetSize, targetFormat);
    }
    return true;
}

Bool HasFloatConverter(UInt32 channelCount, IEnums::SampleFormat targetFormat)
{
    return (channelCount == 1 || channelCount == 2) && IsPcmFormat(targetFormat);
}

Bool ConvertFloatFrames(const Float* const* channels, UInt32 channelCount, UInt32 first, UInt8* target,
                        IEnums::SampleFormat targetFormat, UInt32 count)
{
    if (!HasFloatConverter(channelCount, targetFormat))
    {
        return false;
    }
    const Bool stereoTarget = targetFormat == Format::STEREO_8_BIT || targetFormat == Format::STEREO_16_BIT;
    const Bool wide = targetFormat == Format::MONO_16_BIT || targetFormat == Format::STEREO_16_BIT;
    const UInt32 sampleSize = wide ? 2 : 1;
    auto put = [&](UInt8* p, Float x)
    {
        if (wide)
        {
            Store16(p, FloatTo16(x));
        }
        else
        {
            p[0] = FloatTo8(x);
        }
    };
    UInt8* out = target;
    for (UInt64 i = first; i < static_cast<UInt64>(first) + count; ++i)
    {
        const Float left = channels[0][i];
        const Float right = channelCount == 2 ? channels[1][i] : left;
        if (stereoTarget)
        {
            put(out, left);
            put(out + sampleSize, right);
            out += 2 * sampleSize;
        }
        else
        {
            put(out, channelCount == 2 ? (left + right) * 0.5f : left);
            out += sampleSize;
        }
    }
    return true;
}
} // namespace Vesk::Resource
