#include "engine/base/predefined_variable_info.h"

#include "engine/base/enum_item_tables.h"
#include "engine/base/enum_tables.h"

namespace Vesk::Video
{
namespace
{
using UniformRows = EnumTable<IEnums::UniformItem>;

constexpr PredefinedVariableInfo UniformInfo(UInt32 item)
{
    const IEnums::ItemTables::UniformRow& row = IEnums::ItemTables::kUniforms[item];
    return {static_cast<SInt32>(item), static_cast<SInt32>(row.type), row.name, row.arrayName};
}

// The uniforms whose values pass the filter, in the enum's table order.
template <UInt32 Count, typename Filter> constexpr std::array<PredefinedVariableInfo, Count> Uniforms(Filter keep)
{
    std::array<PredefinedVariableInfo, Count> infos{};
    UInt32 count = 0;
    for (const EnumRow& row : UniformRows::rows)
    {
        const UInt32 item = static_cast<UInt32>(row.value);
        if (row.name != nullptr && keep(item))
        {
            infos[count++] = UniformInfo(item);
        }
    }
    // A count that does not match the filter makes this a compile error.
    if (count != Count)
    {
        throw "predefined uniform count";
    }
    return infos;
}

constexpr bool IsDx90Uniform(UInt32 item)
{
    return item <= 133;
}

constexpr bool IsGlEs20Uniform(UInt32 item)
{
    return item <= 133 || (item >= 175 && item <= 216);
}

constexpr std::array<PredefinedVariableInfo, 15> Attributes()
{
    std::array<PredefinedVariableInfo, 15> infos{};
    for (UInt32 i = 0; i < 15; ++i)
    {
        const IEnums::ItemTables::AttributeRow& row = IEnums::ItemTables::kAttributes[i];
        infos[i] = {static_cast<SInt32>(i), static_cast<SInt32>(row.type), row.name, row.arrayName};
    }
    return infos;
}
} // namespace

namespace GlEs20
{
constinit const std::array<PredefinedVariableInfo, 176> PredefinedUniforms = Uniforms<176>(IsGlEs20Uniform);
constinit const std::array<PredefinedVariableInfo, 15> PredefinedAttributes = Attributes();
} // namespace GlEs20

namespace Dx90
{
constinit const std::array<PredefinedVariableInfo, 134> PredefinedUniforms = Uniforms<134>(IsDx90Uniform);
} // namespace Dx90
} // namespace Vesk::Video
