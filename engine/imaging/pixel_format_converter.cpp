#include "engine/imaging/pixel_format_converter.h"

#include "engine/base/enum_sizes.h"
#include "engine/base/scaler_kernels.h"

#include <cstring>

// Luminance and byte-to-float products are rounded one at a time, as the formats' definitions say.
#if defined(__clang__)
#pragma clang fp contract(off)
#else
#pragma GCC optimize("fp-contract=off")
#endif

namespace Vesk::Util
{
namespace
{
using PF = IEnums::PixelFormat;

constexpr Float kByteToFloat = 0.0039215689f; // the float nearest 1/255

inline Float ByteToFloat(UInt32 v)
{
    return static_cast<Float>(v) * kByteToFloat;
}

// Clamps to 0..1 and truncates x * 255; a NaN fails both comparisons and gives 0.
inline UInt8 FloatToByte(Float x)
{
    if (!(x > 0.0f))
    {
        return 0;
    }
    if (x > 1.0f)
    {
        x = 1.0f;
    }
    return static_cast<UInt8>(x * 255.0f);
}

inline Float Luminance(UInt32 r, UInt32 g, UInt32 b)
{
    return (static_cast<Float>(r) * 0.299f + static_cast<Float>(g) * 0.5864f) + static_cast<Float>(b) * 0.1146f;
}

inline UInt16 Load16(const UInt8* s)
{
    return static_cast<UInt16>(s[0] | (s[1] << 8));
}
inline void Store16(UInt8* d, UInt32 v)
{
    d[0] = static_cast<UInt8>(v);
    d[1] = static_cast<UInt8>(v >> 8);
}
inline Float LoadFloat(const UInt8* s)
{
    Float v;
    std::memcpy(&v, s, sizeof(v));
    return v;
}
inline void StoreFloat(UInt8* d, Float v)
{
    std::memcpy(d, &v, sizeof(v));
}

constexpr UInt16 kHalfOne = 0x3C00;

// Sources: each answers every component a target may ask for, as bytes (R..A, L), floats (Rf..Af, Lf) and halves
// (Rh..Ah, Lh). Floats of byte sources are f(byte), bytes of float sources B(float), halves H(float) unless the
// source holds halves itself.
template <typename Self> struct SourceBase
{
    static Float Rf(const UInt8* s) { return ByteToFloat(Self::R(s)); }
    static Float Gf(const UInt8* s) { return ByteToFloat(Self::G(s)); }
    static Float Bf(const UInt8* s) { return ByteToFloat(Self::B(s)); }
    static Float Af(const UInt8* s) { return ByteToFloat(Self::A(s)); }
    static UInt16 Rh(const UInt8* s) { return FloatToHalf(Self::Rf(s)); }
    static UInt16 Gh(const UInt8* s) { return FloatToHalf(Self::Gf(s)); }
    static UInt16 Bh(const UInt8* s) { return FloatToHalf(Self::Bf(s)); }
    static UInt16 Ah(const UInt8* s) { return FloatToHalf(Self::Af(s)); }
    static UInt16 Lh(const UInt8* s) { return FloatToHalf(Self::Lf(s)); }
};

struct FromL8 : SourceBase<FromL8>
{
    static constexpr UInt32 kSize = 1;
    static UInt8 R(const UInt8* s) { return s[0]; }
    static UInt8 G(const UInt8* s) { return s[0]; }
    static UInt8 B(const UInt8* s) { return s[0]; }
    static UInt8 A(const UInt8*) { return 255; }
    static UInt8 L(const UInt8* s) { return s[0]; }
    static Float Lf(const UInt8* s) { return ByteToFloat(s[0]); }
    static Float Af(const UInt8*) { return 1.0f; }
    static UInt16 Ah(const UInt8*) { return kHalfOne; }
};

struct FromL8A8 : SourceBase<FromL8A8>
{
    static constexpr UInt32 kSize = 2;
    static UInt8 R(const UInt8* s) { return s[0]; }
    static UInt8 G(const UInt8* s) { return s[0]; }
    static UInt8 B(const UInt8* s) { return s[0]; }
    static UInt8 A(const UInt8* s) { return s[1]; }
    static UInt8 L(const UInt8* s) { return s[0]; }
    static Float Lf(const UInt8* s) { return ByteToFloat(s[0]); }
};

template <UInt32 Size, Bool HasAlpha> struct FromRgb8 : SourceBase<FromRgb8<Size, HasAlpha>>
{
    static constexpr UInt32 kSize = Size;
    static UInt8 R(const UInt8* s) { return s[0]; }
    static UInt8 G(const UInt8* s) { return s[1]; }
    static UInt8 B(const UInt8* s) { return s[2]; }
    static UInt8 A(const UInt8* s) { return HasAlpha ? s[3] : 255; }
    static UInt8 L(const UInt8* s) { return static_cast<UInt8>(Luminance(s[0], s[1], s[2])); }
    static Float Lf(const UInt8* s) { return Luminance(s[0], s[1], s[2]) * kByteToFloat; }
    static Float Af(const UInt8* s) { return HasAlpha ? ByteToFloat(s[3]) : 1.0f; }
    static UInt16 Ah(const UInt8* s) { return HasAlpha ? FloatToHalf(ByteToFloat(s[3])) : kHalfOne; }
};
using FromR8G8B8 = FromRgb8<3, false>;
using FromR8G8B8A8 = FromRgb8<4, true>;

inline UInt8 Widen5(UInt32 x)
{
    return static_cast<UInt8>((x << 3) | (x >> 2));
}
inline UInt8 Widen6(UInt32 x)
{
    return static_cast<UInt8>((x << 2) | (x >> 4));
}

struct FromR5G6B5 : SourceBase<FromR5G6B5>
{
    static constexpr UInt32 kSize = 2;
    static UInt8 R(const UInt8* s) { return Widen5(Load16(s) >> 11); }
    static UInt8 G(const UInt8* s) { return Widen6((Load16(s) >> 5) & 0x3F); }
    static UInt8 B(const UInt8* s) { return Widen5(Load16(s) & 0x1F); }
    static UInt8 A(const UInt8*) { return 255; }
};

struct FromR5G5B5A1 : SourceBase<FromR5G5B5A1>
{
    static constexpr UInt32 kSize = 2;
    static UInt8 R(const UInt8* s) { return Widen5(Load16(s) >> 11); }
    static UInt8 G(const UInt8* s) { return Widen5((Load16(s) >> 6) & 0x1F); }
    static UInt8 B(const UInt8* s) { return Widen5((Load16(s) >> 1) & 0x1F); }
    static UInt8 A(const UInt8* s) { return (Load16(s) & 1) ? 255 : 0; }
};

struct FromLF32 : SourceBase<FromLF32>
{
    static constexpr UInt32 kSize = 4;
    static Float Rf(const UInt8* s) { return LoadFloat(s); }
    static Float Gf(const UInt8* s) { return LoadFloat(s); }
    static Float Bf(const UInt8* s) { return LoadFloat(s); }
    static Float Af(const UInt8*) { return 1.0f; }
    static Float Lf(const UInt8* s) { return LoadFloat(s); }
    static UInt8 R(const UInt8* s) { return FloatToByte(LoadFloat(s)); }
    static UInt8 G(const UInt8* s) { return FloatToByte(LoadFloat(s)); }
    static UInt8 B(const UInt8* s) { return FloatToByte(LoadFloat(s)); }
    static UInt8 A(const UInt8*) { return 255; }
    static UInt8 L(const UInt8* s) { return FloatToByte(LoadFloat(s)); }
};

template <UInt32 Channels> struct FromFloats : SourceBase<FromFloats<Channels>>
{
    static constexpr UInt32 kSize = 4 * Channels;
    static Float Rf(const UInt8* s) { return LoadFloat(s); }
    static Float Gf(const UInt8* s) { return LoadFloat(s + 4); }
    static Float Bf(const UInt8* s) { return LoadFloat(s + 8); }
    static Float Af(const UInt8* s) { return Channels == 4 ? LoadFloat(s + 12) : 1.0f; }
    static UInt8 R(const UInt8* s) { return FloatToByte(Rf(s)); }
    static UInt8 G(const UInt8* s) { return FloatToByte(Gf(s)); }
    static UInt8 B(const UInt8* s) { return FloatToByte(Bf(s)); }
    static UInt8 A(const UInt8* s) { return Channels == 4 ? FloatToByte(Af(s)) : 255; }
    static UInt16 Ah(const UInt8* s) { return Channels == 4 ? FloatToHalf(Af(s)) : kHalfOne; }
};

template <UInt32 Channels> struct FromHalves : SourceBase<FromHalves<Channels>>
{
    static constexpr UInt32 kSize = 2 * Channels;
    static UInt16 Rh(const UInt8* s) { return Load16(s); }
    static UInt16 Gh(const UInt8* s) { return Load16(s + 2); }
    static UInt16 Bh(const UInt8* s) { return Load16(s + 4); }
    static UInt16 Ah(const UInt8* s) { return Channels == 4 ? Load16(s + 6) : kHalfOne; }
    static Float Rf(const UInt8* s) { return HalfToFloat(Rh(s)); }
    static Float Gf(const UInt8* s) { return HalfToFloat(Gh(s)); }
    static Float Bf(const UInt8* s) { return HalfToFloat(Bh(s)); }
    static Float Af(const UInt8* s) { return Channels == 4 ? HalfToFloat(Ah(s)) : 1.0f; }
    static UInt8 R(const UInt8* s) { return FloatToByte(Rf(s)); }
    static UInt8 G(const UInt8* s) { return FloatToByte(Gf(s)); }
    static UInt8 B(const UInt8* s) { return FloatToByte(Bf(s)); }
    static UInt8 A(const UInt8* s) { return Channels == 4 ? FloatToByte(Af(s)) : 255; }
};

// Targets: each writes one pixel from what its source answers.
struct ToL8
{
    static constexpr UInt32 kSize = 1;
    template <typename S> static void Write(UInt8* d, const UInt8* s) { d[0] = S::L(s); }
};
struct ToA8
{
    static constexpr UInt32 kSize = 1;
    template <typename S> static void Write(UInt8* d, const UInt8* s) { d[0] = S::A(s); }
};
struct ToL8A8
{
    static constexpr UInt32 kSize = 2;
    template <typename S> static void Write(UInt8* d, const UInt8* s)
    {
        d[0] = S::L(s);
        d[1] = S::A(s);
    }
};
struct ToR8
{
    static constexpr UInt32 kSize = 1;
    template <typename S> static void Write(UInt8* d, const UInt8* s) { d[0] = S::R(s); }
};
struct ToR8G8
{
    static constexpr UInt32 kSize = 2;
    template <typename S> static void Write(UInt8* d, const UInt8* s)
    {
        d[0] = S::R(s);
        d[1] = S::G(s);
    }
};
struct ToR8G8B8
{
    static constexpr UInt32 kSize = 3;
    template <typename S> static void Write(UInt8* d, const UInt8* s)
    {
        d[0] = S::R(s);
        d[1] = S::G(s);
        d[2] = S::B(s);
    }
};
// Four bytes in the order given by the component indices (0 red, 1 green, 2 blue, 3 alpha).
template <UInt32 I0, UInt32 I1, UInt32 I2, UInt32 I3> struct ToFourBytes
{
    static constexpr UInt32 kSize = 4;
    template <typename S> static UInt8 Component(const UInt8* s, UInt32 index)
    {
        return index == 0 ? S::R(s) : index == 1 ? S::G(s) : index == 2 ? S::B(s) : S::A(s);
    }
    template <typename S> static void Write(UInt8* d, const UInt8* s)
    {
        d[0] = Component<S>(s, I0);
        d[1] = Component<S>(s, I1);
        d[2] = Component<S>(s, I2);
        d[3] = Component<S>(s, I3);
    }
};
using ToR8G8B8A8 = ToFourBytes<0, 1, 2, 3>;
using ToB8G8R8A8 = ToFourBytes<2, 1, 0, 3>;
using ToA8B8G8R8 = ToFourBytes<3, 2, 1, 0>;
using ToA8R8G8B8 = ToFourBytes<3, 0, 1, 2>;

struct ToR5G6B5
{
    static constexpr UInt32 kSize = 2;
    template <typename S> static void Write(UInt8* d, const UInt8* s)
    {
        Store16(d, (UInt32(S::R(s) >> 3) << 11) | (UInt32(S::G(s) >> 2) << 5) | UInt32(S::B(s) >> 3));
    }
};
struct ToR5G5B5A1
{
    static constexpr UInt32 kSize = 2;
    template <typename S> static void Write(UInt8* d, const UInt8* s)
    {
        Store16(d, (UInt32(S::R(s) >> 3) << 11) | (UInt32(S::G(s) >> 3) << 6) | (UInt32(S::B(s) >> 3) << 1) |
                       UInt32(S::A(s) >> 7));
    }
};
struct ToR4G4B4A4
{
    static constexpr UInt32 kSize = 2;
    template <typename S> static void Write(UInt8* d, const UInt8* s)
    {
        Store16(d, (UInt32(S::R(s) >> 4) << 12) | (UInt32(S::G(s) >> 4) << 8) | (UInt32(S::B(s) >> 4) << 4) |
                       UInt32(S::A(s) >> 4));
    }
};

// Half and float targets: L luminance, A alpha, then 1 to 4 of red, green, blue, alpha.
enum class Layout
{
    L,
    A,
    LA,
    R,
    RG,
    RGB,
    RGBA
};

template <Layout Kind> struct ToHalves
{
    static constexpr UInt32 kSize = Kind == Layout::LA || Kind == Layout::RG ? 4
                                    : Kind == Layout::RGB                    ? 6
                                    : Kind == Layout::RGBA                   ? 8
                                                                             : 2;
    template <typename S> static void Write(UInt8* d, const UInt8* s)
    {
        if constexpr (Kind == Layout::L)
        {
            Store16(d, S::Lh(s));
        }
        else if constexpr (Kind == Layout::A)
        {
            Store16(d, S::Ah(s));
        }
        else if constexpr (Kind == Layout::LA)
        {
            Store16(d, S::Lh(s));
            Store16(d + 2, S::Ah(s));
        }
        else
        {
            Store16(d, S::Rh(s));
            if constexpr (Kind != Layout::R)
            {
                Store16(d + 2, S::Gh(s));
            }
            if constexpr (Kind == Layout::RGB || Kind == Layout::RGBA)
            {
                Store16(d + 4, S::Bh(s));
            }
            if constexpr (Kind == Layout::RGBA)
            {
                Store16(d + 6, S::Ah(s));
            }
        }
    }
};

template <Layout Kind> struct ToFloats
{
    static constexpr UInt32 kSize = Kind == Layout::LA || Kind == Layout::RG ? 8
                                    : Kind == Layout::RGB                    ? 12
                                    : Kind == Layout::RGBA                   ? 16
                                                                             : 4;
    template <typename S> static void Write(UInt8* d, const UInt8* s)
    {
        if constexpr (Kind == Layout::L)
        {
            StoreFloat(d, S::Lf(s));
        }
        else if constexpr (Kind == Layout::A)
        {
            StoreFloat(d, S::Af(s));
        }
        else if constexpr (Kind == Layout::LA)
        {
            StoreFloat(d, S::Lf(s));
            StoreFloat(d + 4, S::Af(s));
        }
        else
        {
            StoreFloat(d, S::Rf(s));
            if constexpr (Kind != Layout::R)
            {
                StoreFloat(d + 4, S::Gf(s));
            }
            if constexpr (Kind == Layout::RGB || Kind == Layout::RGBA)
            {
                StoreFloat(d + 8, S::Bf(s));
            }
            if constexpr (Kind == Layout::RGBA)
            {
                StoreFloat(d + 12, S::Af(s));
            }
        }
    }
};

template <typename S, typename T> void Convert(void* destination, const void* source, UInt32 count)
{
    UInt8* d = static_cast<UInt8*>(destination);
    const UInt8* s = static_cast<const UInt8*>(source);
    for (UInt32 i = 0; i < count; ++i, d += T::kSize, s += S::kSize)
    {
        T::template Write<S>(d, s);
    }
}

template <UInt32 Size> void Copy(void* destination, const void* source, UInt32 count)
{
    std::memcpy(destination, source, static_cast<std::size_t>(count) * Size);
}

struct Entry
{
    PF target;
    PixelFormatConverter converter;
};

template <typename S> struct Targets
{
    template <typename T> static constexpr Entry Of(PF target) { return {target, &Convert<S, T>}; }
};

// The targets every byte RGB(A) source reaches.
template <typename S>
constexpr Entry kRgbByteTargets[] = {
    Targets<S>::template Of<ToL8>(PF::L8),
    Targets<S>::template Of<ToA8>(PF::A8),
    Targets<S>::template Of<ToL8A8>(PF::L8_A8),
    Targets<S>::template Of<ToR8>(PF::R8),
    Targets<S>::template Of<ToR8G8>(PF::R8_G8),
    Targets<S>::template Of<ToR8G8B8>(PF::R8_G8_B8),
    Targets<S>::template Of<ToR5G6B5>(PF::R5_G6_B5),
    Targets<S>::template Of<ToR5G5B5A1>(PF::R5_G5_B5_A1),
    Targets<S>::template Of<ToR4G4B4A4>(PF::R4_G4_B4_A4),
    Targets<S>::template Of<ToR8G8B8A8>(PF::R8_G8_B8_A8),
    Targets<S>::template Of<ToB8G8R8A8>(PF::B8_G8_R8_A8),
    Targets<S>::template Of<ToA8B8G8R8>(PF::A8_B8_G8_R8),
    Targets<S>::template Of<ToA8R8G8B8>(PF::A8_R8_G8_B8),
    Targets<S>::template Of<ToHalves<Layout::L>>(PF::LF16),
    Targets<S>::template Of<ToHalves<Layout::A>>(PF::AF16),
    Targets<S>::template Of<ToHalves<Layout::LA>>(PF::LF16_AF16),
    Targets<S>::template Of<ToHalves<Layout::R>>(PF::RF16),
    Targets<S>::template Of<ToHalves<Layout::RG>>(PF::RF16_GF16),
    Targets<S>::template Of<ToHalves<Layout::RGB>>(PF::RF16_GF16_BF16),
    Targets<S>::template Of<ToHalves<Layout::RGBA>>(PF::RF16_GF16_BF16_AF16),
    Targets<S>::template Of<ToFloats<Layout::L>>(PF::LF32),
    Targets<S>::template Of<ToFloats<Layout::A>>(PF::AF32),
    Targets<S>::template Of<ToFloats<Layout::LA>>(PF::LF32_AF32),
    Targets<S>::template Of<ToFloats<Layout::R>>(PF::RF32),
    Targets<S>::template Of<ToFloats<Layout::RG>>(PF::RF32_GF32),
    Targets<S>::template Of<ToFloats<Layout::RGB>>(PF::RF32_GF32_BF32),
    Targets<S>::template Of<ToFloats<Layout::RGBA>>(PF::RF32_GF32_BF32_AF32),
};

// The targets of the luminance sources.
template <typename S>
constexpr Entry kLuminanceTargets[] = {
    Targets<S>::template Of<ToL8>(PF::L8),
    Targets<S>::template Of<ToL8A8>(PF::L8_A8),
    Targets<S>::template Of<ToR8G8B8>(PF::R8_G8_B8),
    Targets<S>::template Of<ToR8G8B8A8>(PF::R8_G8_B8_A8),
    Targets<S>::template Of<ToR5G6B5>(PF::R5_G6_B5),
    Targets<S>::template Of<ToR5G5B5A1>(PF::R5_G5_B5_A1),
    Targets<S>::template Of<ToHalves<Layout::L>>(PF::LF16),
    Targets<S>::template Of<ToHalves<Layout::LA>>(PF::LF16_AF16),
    Targets<S>::template Of<ToHalves<Layout::RGB>>(PF::RF16_GF16_BF16),
    Targets<S>::template Of<ToHalves<Layout::RGBA>>(PF::RF16_GF16_BF16_AF16),
    Targets<S>::template Of<ToFloats<Layout::L>>(PF::LF32),
    Targets<S>::template Of<ToFloats<Layout::LA>>(PF::LF32_AF32),
    Targets<S>::template Of<ToFloats<Layout::RGB>>(PF::RF32_GF32_BF32),
    Targets<S>::template Of<ToFloats<Layout::RGBA>>(PF::RF32_GF32_BF32_AF32),
};

constexpr Entry kR5G6B5Targets[] = {
    Targets<FromR5G6B5>::Of<ToR8G8B8>(PF::R8_G8_B8),
    Targets<FromR5G6B5>::Of<ToR8G8B8A8>(PF::R8_G8_B8_A8),
    Targets<FromR5G6B5>::Of<ToR5G5B5A1>(PF::R5_G5_B5_A1),
};
constexpr Entry kR5G5B5A1Targets[] = {
    Targets<FromR5G5B5A1>::Of<ToR5G6B5>(PF::R5_G6_B5),
    Targets<FromR5G5B5A1>::Of<ToR8G8B8>(PF::R8_G8_B8),
    Targets<FromR5G5B5A1>::Of<ToR8G8B8A8>(PF::R8_G8_B8_A8),
};
constexpr Entry kLF32Targets[] = {
    Targets<FromLF32>::Of<ToL8>(PF::L8),
    Targets<FromLF32>::Of<ToR8G8B8A8>(PF::R8_G8_B8_A8),
    Targets<FromLF32>::Of<ToFloats<Layout::RGB>>(PF::RF32_GF32_BF32),
    Targets<FromLF32>::Of<ToFloats<Layout::RGBA>>(PF::RF32_GF32_BF32_AF32),
};
// The wide RGB(A) sources reach the byte, half and float RGB(A) forms.
template <typename S>
constexpr Entry kWideTargets[] = {
    Targets<S>::template Of<ToR8G8B8>(PF::R8_G8_B8),
    Targets<S>::template Of<ToR8G8B8A8>(PF::R8_G8_B8_A8),
    Targets<S>::template Of<ToHalves<Layout::RGB>>(PF::RF16_GF16_BF16),
    Targets<S>::template Of<ToHalves<Layout::RGBA>>(PF::RF16_GF16_BF16_AF16),
    Targets<S>::template Of<ToFloats<Layout::RGB>>(PF::RF32_GF32_BF32),
    Targets<S>::template Of<ToFloats<Layout::RGBA>>(PF::RF32_GF32_BF32_AF32),
};

// The linear twin of an sRGB format; every other format stands for itself.
PF LinearTwin(PF format)
{
    switch (format)
    {
    case PF::SL8:
        return PF::L8;
    case PF::SL8_A8:
        return PF::L8_A8;
    case PF::SR8:
        return PF::R8;
    case PF::SR8_SG8:
        return PF::R8_G8;
    case PF::SR8_SG8_SB8:
        return PF::R8_G8_B8;
    case PF::SR8_SG8_SB8_A8:
        return PF::R8_G8_B8_A8;
    default:
        return format;
    }
}

template <std::size_t N> PixelFormatConverter Find(const Entry (&entries)[N], PF target)
{
    for (const Entry& entry : entries)
    {
        if (entry.target == target)
        {
            return entry.converter;
        }
    }
    return nullptr;
}
} // namespace

PixelFormatConverter GetPixelCopier(IEnums::PixelFormat format)
{
    switch (IEnums::GetPixelFormatByteSize(format))
    {
    case 1:
        return &Copy<1>;
    case 2:
        return &Copy<2>;
    case 3:
        return &Copy<3>;
    case 4:
        return &Copy<4>;
    case 6:
        return &Copy<6>;
    case 8:
        return &Copy<8>;
    case 12:
        return &Copy<12>;
    case 16:
        return &Copy<16>;
    default:
        return nullptr;
    }
}

PixelFormatConverter GetPixelFormatConverter(IEnums::PixelFormat target, IEnums::PixelFormat source)
{
    const PF linearTarget = LinearTwin(target);
    const PF linearSource = LinearTwin(source);
    if (linearTarget == linearSource)
    {
        return GetPixelCopier(source);
    }
    switch (linearSource)
    {
    case PF::L8:
        return Find(kLuminanceTargets<FromL8>, linearTarget);
    case PF::L8_A8:
        return Find(kLuminanceTargets<FromL8A8>, linearTarget);
    case PF::R8_G8_B8:
        return Find(kRgbByteTargets<FromR8G8B8>, linearTarget);
    case PF::R8_G8_B8_A8:
        return Find(kRgbByteTargets<FromR8G8B8A8>, linearTarget);
    case PF::R5_G6_B5:
        return Find(kR5G6B5Targets, linearTarget);
    case PF::R5_G5_B5_A1:
        return Find(kR5G5B5A1Targets, linearTarget);
    case PF::LF32:
        return Find(kLF32Targets, linearTarget);
    case PF::RF16_GF16_BF16:
        return Find(kWideTargets<FromHalves<3>>, linearTarget);
    case PF::RF16_GF16_BF16_AF16:
        return Find(kWideTargets<FromHalves<4>>, linearTarget);
    case PF::RF32_GF32_BF32:
        return Find(kWideTargets<FromFloats<3>>, linearTarget);
    case PF::RF32_GF32_BF32_AF32:
        return Find(kWideTargets<FromFloats<4>>, linearTarget);
    default:
        return nullptr;
    }
}

Bool ColorToPixel(Array<UInt8>& pixel, IEnums::PixelFormat format, const Color& color)
{
    const UInt8 r = static_cast<UInt8>(color.GetRedByte());
    const UInt8 g = static_cast<UInt8>(color.GetGreenByte());
    const UInt8 b = static_cast<UInt8>(color.GetBlueByte());
    const UInt8 a = static_cast<UInt8>(color.GetAlphaByte());
    const UInt8 l = static_cast<UInt8>(color.GetLuminanceByte());
    const Float luminance = (color.red * 0.299f + color.green * 0.5864f) + color.blue * 0.1146f;
    UInt8 bytes[16];
    UInt32 size = 0;
    auto put = [&](UInt8 value) { bytes[size++] = value; };
    auto putHalf = [&](Float value)
    {
        Store16(bytes + size, FloatToHalf(value));
        size += 2;
    };
    auto putFloat = [&](Float value)
    {
        StoreFloat(bytes + size, value);
        size += 4;
    };
    switch (LinearTwin(format))
    {
    case PF::L8:
        put(l);
        break;
    case PF::A8:
        put(a);
        break;
    case PF::L8_A8:
        put(l);
        put(a);
        break;
    case PF::R8_G8_B8:
        put(r);
        put(g);
        put(b);
        break;
    case PF::R8_G8_B8_A8:
        put(r);
        put(g);
        put(b);
        put(a);
        break;
    case PF::B8_G8_R8_A8:
        put(b);
        put(g);
        put(r);
        put(a);
        break;
    case PF::A8_B8_G8_R8:
        put(a);
        put(b);
        put(g);
        put(r);
        break;
    case PF::A8_R8_G8_B8:
        put(a);
        put(r);
        put(g);
        put(b);
        break;
    case PF::R5_G6_B5:
    case PF::R5_G5_B5_A1:
    case PF::R4_G4_B4_A4:
    {
        const UInt8 rgba[4] = {r, g, b, a};
        const PixelFormatConverter packer = GetPixelFormatConverter(format, PF::R8_G8_B8_A8);
        packer(bytes, rgba, 1);
        size = 2;
        break;
    }
    case PF::LF16:
        putHalf(luminance);
        break;
    case PF::AF16:
        putHalf(color.alpha);
        break;
    case PF::LF16_AF16:
        putHalf(luminance);
        putHalf(color.alpha);
        break;
    case PF::RF16_GF16_BF16:
        putHalf(color.red);
        putHalf(color.green);
        putHalf(color.blue);
        break;
    case PF::RF16_GF16_BF16_AF16:
        putHalf(color.red);
        putHalf(color.green);
        putHalf(color.blue);
        putHalf(color.alpha);
        break;
    case PF::LF32:
        putFloat(luminance);
        break;
    case PF::AF32:
        putFloat(color.alpha);
        break;
    case PF::LF32_AF32:
        putFloat(luminance);
        putFloat(color.alpha);
        break;
    case PF::RF32_GF32_BF32:
        putFloat(color.red);
        putFloat(color.green);
        putFloat(color.blue);
        break;
    case PF::RF32_GF32_BF32_AF32:
        putFloat(color.red);
        putFloat(color.green);
        putFloat(color.blue);
        putFloat(color.alpha);
        break;
    default:
        pixel.SetCount(0);
        return false;
    }
    if (!pixel.SetCount(static_cast<SInt32>(size)))
    {
        return false;
    }
    std::memcpy(pixel.GetItems(), bytes, size);
    return true;
}

UInt16 SwapByteOrder(UInt16 value)
{
    return __builtin_bswap16(value);
}
UInt32 SwapByteOrder(UInt32 value)
{
    return __builtin_bswap32(value);
}
UInt64 SwapByteOrder(UInt64 value)
{
    return __builtin_bswap64(value);
}
} // namespace Vesk::Util
