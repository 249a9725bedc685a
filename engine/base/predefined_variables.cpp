#include "engine/base/predefined_variables.h"

#include "engine/base/enum_items.h"
#include "engine/base/enum_tables.h"

#include <vector>

namespace Vesk::Video
{
namespace
{
using IEnums::AttributeItem;
using IEnums::UniformItem;

constexpr SInt64 LastDx90Uniform = 133;
constexpr SInt64 FirstTimeUniform = 175;
constexpr SInt64 LastTimeUniform = 176;
constexpr SInt64 FirstShadowMatrix = 177;
constexpr SInt64 LastShadowMatrix = 208;
constexpr SInt64 FirstSplitDistance = 209;
constexpr SInt64 LastSplitDistance = 216;
constexpr SInt32 AttributeItemCount = 15;

PredefinedVariableInfo UniformRow(SInt64 value)
{
    const UniformItem item = static_cast<UniformItem>(value);
    return {static_cast<SInt32>(value), static_cast<SInt32>(IEnums::GetUniformItemType(item)),
            IEnums::GetUniformItemName(item), IEnums::GetUniformItemArrayName(item)};
}

// Appends, in the enum's table order, the uniform rows whose values lie in first to last.
void AddUniformsInTableOrder(std::vector<PredefinedVariableInfo>& rows, SInt64 first, SInt64 last)
{
    for (const EnumRow& row : EnumTable<UniformItem>::rows)
    {
        const SInt64 value = row.value & 0xFFFFFFFF;
        if (row.name != nullptr && value >= first && value <= last)
        {
            rows.push_back(UniformRow(value));
        }
    }
}

struct BuiltTable
{
    std::vector<PredefinedVariableInfo> rows;
    PredefinedVariableTable table;

    explicit BuiltTable(std::vector<PredefinedVariableInfo> built)
        : rows(std::move(built)), table{rows.data(), static_cast<UInt32>(rows.size())}
    {
    }
};
} // namespace

namespace GlEs20
{
const PredefinedVariableTable& GetPredefinedUniforms()
{
    static const BuiltTable built(
        []
        {
            std::vector<PredefinedVariableInfo> rows;
            AddUniformsInTableOrder(rows, 0, LastDx90Uniform);
            AddUniformsInTableOrder(rows, FirstTimeUniform, LastTimeUniform);
            AddUniformsInTableOrder(rows, FirstShadowMatrix, LastShadowMatrix);
            AddUniformsInTableOrder(rows, FirstSplitDistance, LastSplitDistance);
            return rows;
        }());
    return built.table;
}

const PredefinedVariableTable& GetPredefinedAttributes()
{
    static const BuiltTable built(
        []
        {
            std::vector<PredefinedVariableInfo> rows;
            for (SInt32 value = 0; value < AttributeItemCount; ++value)
            {
                const AttributeItem item = static_cast<AttributeItem>(value);
                rows.push_back({value, static_cast<SInt32>(IEnums::GetAttributeItemDefaultType(item)),
                                IEnums::GetAttributeItemName(item), IEnums::GetAttributeItemArrayName(item)});
            }
            return rows;
        }());
    return built.table;
}
} // namespace GlEs20

namespace Dx90
{
const PredefinedVariableTable& GetPredefinedUniforms()
{
    static const BuiltTable built(
        []
        {
            std::vector<PredefinedVariableInfo> rows;
            AddUniformsInTableOrder(rows, 0, LastDx90Uniform);
            return rows;
        }());
    return built.table;
}
} // namespace Dx90
} // namespace Vesk::Video
