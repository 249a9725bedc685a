#include "engine/resource/image_parameter_tables.h"

#include <array>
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
    // Each attribute sets its property whole (mask 1, no element, not all components); the unnamed entry closes
    // the table.
    static const auto entries = []
    {
        std::array<AttributeInfo, std::size(names) + 1> rows{};
        for (std::size_t i = 0; i < std::size(names); ++i)
        {
            const SInt32 id = static_cast<SInt32>(i);
            rows[i] = AttributeInfo{id, String(names[i]), id, 1, 0, 0};
        }
        rows[std::size(names)] = AttributeInfo{static_cast<SInt32>(std::size(names)), String(), -1, 0, 0, 0};
        return rows;
    }();
    static const AttributeInfoTable table(entries.data(), static_cast<SInt32>(entries.size()));
    return &table;
}
} // namespace Vesk::Resource
