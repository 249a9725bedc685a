// The recoding parameters of every image kind as reflection shows them: one property definition per parameter
// ({index, default}), the property table built from it and the attribute table that names it. The image's record
// carries both tables; the image takes its defaults from the definitions and the names from the attribute table.
#pragma once

#include "engine/reflection/attribute_info_table.h"
#include "engine/reflection/class_properties.h"

// Rows as class_properties.h reads them; the position of a row is the parameter's id.
#define VESK_PROPERTIES_Image(P, E, L, S, N, R)                                                                        \
    E(MipMapGenerationMode, MipMapGenerationMode, VALUE, DEFAULT)                                                      \
    E(OutputStreamFormat, VideoStreamFormat, VALUE, DEFAULT)                                                           \
    E(OutputPixelFormat, PixelFormat, VALUE, UNDEFINED)                                                                \
    E(OutputCompressionType, CompressionType, VALUE, DEFAULT)                                                          \
    P(OutputCompressionQuality, ::Vesk::Float, VALUE, (90.0f))                                                         \
    P(OutputSizeX, ::Vesk::UInt32, VALUE, (0u))                                                                        \
    P(OutputSizeY, ::Vesk::UInt32, VALUE, (0u))                                                                        \
    P(MatteColor, ::Vesk::Color, VALUE, (0.0f, 0.0f, 0.0f, 0.0f))                                                      \
    P(MatteThreshold, ::Vesk::UInt32, VALUE, (8u))                                                                     \
    P(FlipX, ::Vesk::Bool, VALUE, (false))                                                                             \
    P(FlipY, ::Vesk::Bool, VALUE, (false))                                                                             \
    E(BaseFilterType, FilterType, VALUE, DEFAULT)                                                                      \
    P(BaseFilterWidth, ::Vesk::Float, VALUE, (0.0f))                                                                   \
    P(BaseFilterSigma, ::Vesk::Float, VALUE, (0.0f))                                                                   \
    E(MipFilterType, FilterType, VALUE, DEFAULT)                                                                       \
    P(MipFilterWidth, ::Vesk::Float, VALUE, (0.0f))                                                                    \
    P(MipFilterSigma, ::Vesk::Float, VALUE, (0.0f))                                                                    \
    P(ForceRecoding, ::Vesk::Bool, VALUE, (false))

namespace Vesk::Resource
{
VESK_DECLARE_PROPERTIES(Image)

// One entry per parameter, its id the property index.
const AttributeInfoTable* GetImageAttributeInfoTable();
} // namespace Vesk::Resource
