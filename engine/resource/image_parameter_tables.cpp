#include "engine/resource/image_parameter_tables.h"

#include "engine/resource/resource_parameter_tables.h"

#include <iterator>

namespace Vesk::Resource
{
VESK_DEFINE_PROPERTIES(Image)

const AttributeInfoTable* GetImageAttributeInfoTable()
{
    static const Char* const names[] = {"mipMapGenerationMode",
                                        "outputStreamFormat",
                                        "outputPixelFormat",
                                        "outputCompressionType",
                                        "outputCompressionQuality",
                                        "outputSizeX",
                                        "outputSizeY",
                                        "matteColor",
                                        "matteThreshold",
                                        "flipX",
                                        "flipY",
                                        "baseFilterType",
                                        "baseFilterWidth",
                                        "baseFilterSigma",
                                        "mipFilterType",
                                        "mipFilterWidth",
                                        "mipFilterSigma",
                                        "forceRecoding"};
    static_assert(std::size(names) == ImageProperties::PropertyCount);
    static const auto entries = MakeParameterEntries(names);
    static const AttributeInfoTable table(entries.data(), static_cast<SInt32>(entries.size()));
    return &table;
}
} // namespace Vesk::Resource
