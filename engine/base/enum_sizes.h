// Sizes and classes of pixel formats and of vertex attribute, uniform, varying, constant and index types, and the
// translation between pixel formats and frame-buffer formats. Every caller that allocates, copies, converts,
// uploads or decodes image, vertex or constant data asks these. All are pure; a value outside a function's domain
// gives 0, false or UNDEFINED.
#pragma once

#include "engine/base/enums.h"

namespace Vesk::IEnums
{
UInt32 GetPixelFormatByteSize(PixelFormat format);
UInt32 GetPixelFormatRowByteSize(PixelFormat format, UInt32 width);
// Bytes of a whole image in unsigned 32-bit arithmetic; block formats take at least their minimum block counts.
UInt32 GetPixelFormatDataSize(PixelFormat format, UInt32 width, UInt32 height);
UInt32 GetPixelFormatComponentCount(PixelFormat format);
UInt32 GetPixelFormatBlockWidth(PixelFormat format);
UInt32 GetPixelFormatBlockHeight(PixelFormat format);
UInt32 GetPixelFormatBlockByteSize(PixelFormat format);
UInt32 GetPixelFormatMinBlockCountX(PixelFormat format);
UInt32 GetPixelFormatMinBlockCountY(PixelFormat format);
bool IsPixelFormatCompressed(PixelFormat format);
bool HasPixelFormatAlpha(PixelFormat format);
bool IsPixelFormatColor(PixelFormat format);
bool IsPixelFormatDepth(PixelFormat format);
bool IsPixelFormatStencil(PixelFormat format);
bool IsPixelFormatSrgbOrFloat(PixelFormat format);

ColorBufferFormat GetColorBufferFormatFromPixelFormat(PixelFormat format);
PixelFormat GetPixelFormatFromColorBufferFormat(ColorBufferFormat format);
DepthBufferFormat GetDepthBufferFormatFromPixelFormat(PixelFormat format);
PixelFormat GetPixelFormatFromDepthBufferFormat(DepthBufferFormat format);
StencilBufferFormat GetStencilBufferFormatFromPixelFormat(PixelFormat format);
PixelFormat GetPixelFormatFromStencilBufferFormat(StencilBufferFormat format);

UInt32 GetAttributeTypeByteSize(AttributeType type);
UInt32 GetAttributeTypeComponentByteSize(AttributeType type);
UInt32 GetAttributeTypeComponentCount(AttributeType type);
UInt32 GetUniformTypeByteSize(UniformType type);
UInt32 GetUniformTypeComponentByteSize(UniformType type);
UInt32 GetUniformTypeComponentCount(UniformType type);
UInt32 GetVaryingTypeByteSize(VaryingType type);
UInt32 GetVaryingTypeComponentByteSize(VaryingType type);
UInt32 GetVaryingTypeComponentCount(VaryingType type);
UInt32 GetConstantTypeComponentCount(ConstantType type);
UInt32 GetIndexTypeByteSize(IndexType type);
} // namespace Vesk::IEnums

namespace Vesk::Util
{
// Bytes per channel: 1, 2 or 4; 0 for packed and compressed formats.
UInt32 GetPixelFormatChannelSize(IEnums::PixelFormat format);
} // namespace Vesk::Util
