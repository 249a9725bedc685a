// The DDS file layout that the DDS decoder reads and the DDS encoder writes, as offsets from the start of the file:
// the magic "DDS ", the 124-byte header with its pixel format, and the DX10 header after it when the pixel format's
// four-character code is "DX10"; and the flags of the header's fields. Every field is a little-endian 32-bit word.
#pragma once

#include "engine/base/types.h"

namespace Vesk::Util::DdsLayout
{
constexpr UInt32 kFileHeaderSize = 128;
constexpr UInt32 kDx10FileHeaderSize = 148;
constexpr UInt32 kHeaderSizeOffset = 4;
constexpr UInt32 kFlagsOffset = 8;
constexpr UInt32 kHeightOffset = 12;
constexpr UInt32 kWidthOffset = 16;
constexpr UInt32 kPitchOffset = 20;
constexpr UInt32 kMipCountOffset = 28;
constexpr UInt32 kPixelFormatSizeOffset = 76;
constexpr UInt32 kPixelFormatFlagsOffset = 80;
constexpr UInt32 kFourCcOffset = 84;
constexpr UInt32 kBitCountOffset = 88;
constexpr UInt32 kRedMaskOffset = 92;
constexpr UInt32 kGreenMaskOffset = 96;
constexpr UInt32 kBlueMaskOffset = 100;
constexpr UInt32 kAlphaMaskOffset = 104;
constexpr UInt32 kCapsOffset = 108;
constexpr UInt32 kCaps2Offset = 112;
constexpr UInt32 kDxgiFormatOffset = 128;
constexpr UInt32 kResourceDimensionOffset = 132;
constexpr UInt32 kArraySizeOffset = 140;

// The sizes of the header structure and of its pixel format.
constexpr UInt32 kHeaderStructureSize = 124;
constexpr UInt32 kPixelFormatSize = 32;

// Header flags: caps, height, width and pixel format are required; pitch, mip count and depth are optional.
constexpr UInt32 kRequiredFlags = 0x1007;
constexpr UInt32 kFlagPitch = 0x8;
constexpr UInt32 kFlagMipCount = 0x20000;
constexpr UInt32 kFlagDepth = 0x800000;
// Pixel format flags.
constexpr UInt32 kPixelAlpha = 0x1;
constexpr UInt32 kPixelAlphaOnly = 0x2;
constexpr UInt32 kPixelFourCc = 0x4;
constexpr UInt32 kPixelRgb = 0x40;
constexpr UInt32 kPixelYuv = 0x200;
constexpr UInt32 kPixelLuminance = 0x20000;
// Caps and caps 2.
constexpr UInt32 kCapsTexture = 0x1000;
constexpr UInt32 kCapsMipmap = 0x400000;
constexpr UInt32 kCaps2Cubemap = 0x200;
constexpr UInt32 kCaps2AllFaces = 0xFE00;
constexpr UInt32 kCaps2Volume = 0x200000;

constexpr UInt32 kMagic = 0x20534444;      // "DDS "
constexpr UInt32 kFourCcDx10 = 0x30315844; // "DX10"
// The DX10 header's resource dimension of a 2D texture.
constexpr UInt32 kResourceDimensionTexture2D = 3;
} // namespace Vesk::Util::DdsLayout
