// Vesk::PropertyInfoBuilder: turns a property definition into its descriptor, so that the default texts of every
// property table are written by one builder from the very value that constructors use. Text forms: Bool
// "true"/"false"; SInt32 "%d"; UInt32 "%u"; Float (widened) and Double "%f", angles followed by "rad"; a String as
// itself; an enum value by the name of the first row that carries it ("" when none does), an enum flag set (MASK)
// as "%u"; a colour as one text "%di, %di, %di, %di" of its channels times 255; a vector as four "%f" texts, a
// matrix as sixteen in storage order. Numbers are written with '.' whatever the process locale.
#pragma once

#include "engine/base/color.h"
#include "engine/base/enum.h"
#include "engine/base/enums.h"
#include "engine/base/string.h"
#include "engine/reflection/graph_value_types.h"
#include "engine/reflection/property_definition.h"
#include "engine/reflection/property_info.h"
#include "engine/reflection/type_name.h"

#include <type_traits>

namespace Vesk
{
class PropertyInfoBuilder
{
public:
    using Semantic = IEnums::PropertySemantic;

    // A single value: one default element.
    template <typename T>
    static PropertyInfo Build(const PropertyDefinition<T>& definition, Semantic semantic, SInt32 minCount,
                              SInt32 maxCount)
    {
        PropertyInfo info = MakeInfo(definition.index, semantic, minCount, maxCount);
        SetType<T>(info);
        info.defaults.SetCount(1);
        AppendTexts(definition.defaultValue, semantic, info.defaults[0]);
        return info;
    }

    // A list: one default element per list element, whatever the minimum count.
    template <typename T, std::size_t N>
    static PropertyInfo Build(const PropertyDefinition<std::array<T, N>>& definition, Semantic semantic,
                              SInt32 minCount, SInt32 maxCount)
    {
        PropertyInfo info = MakeInfo(definition.index, semantic, minCount, maxCount);
        SetType<T>(info);
        info.defaults.SetCount(static_cast<SInt32>(N));
        for (std::size_t i = 0; i < N; ++i)
        {
            AppendTexts(definition.defaultValue[i], semantic, info.defaults[static_cast<SInt32>(i)]);
        }
        return info;
    }

    // References: no defaults; required when at least one must be given.
    template <typename I>
    static PropertyInfo Build(const PropertyDefinition<NodeTargetProperty<I>>& definition, Semantic semantic,
                              SInt32 minCount, SInt32 maxCount)
    {
        PropertyInfo info = MakeInfo(definition.index, semantic, minCount, maxCount);
        info.typeName = MakeNodeTargetTypeName(GetTypeName<I>());
        return info;
    }

    template <typename I>
    static PropertyInfo Build(const PropertyDefinition<ResourceTargetProperty<I>>& definition, Semantic semantic,
                              SInt32 minCount, SInt32 maxCount)
    {
        PropertyInfo info = MakeInfo(definition.index, semantic, minCount, maxCount);
        info.typeName = MakeResourceTargetTypeName(GetTypeName<I>());
        return info;
    }

    static void AppendTexts(Bool value, Semantic semantic, Array<String>& texts);
    static void AppendTexts(SInt32 value, Semantic semantic, Array<String>& texts);
    static void AppendTexts(UInt32 value, Semantic semantic, Array<String>& texts);
    static void AppendTexts(Float value, Semantic semantic, Array<String>& texts);
    static void AppendTexts(Double value, Semantic semantic, Array<String>& texts);
    static void AppendTexts(const String& value, Semantic semantic, Array<String>& texts);
    static void AppendTexts(const Color& value, Semantic semantic, Array<String>& texts);
    static void AppendTexts(const Graph::Vector& value, Semantic semantic, Array<String>& texts);
    static void AppendTexts(const Graph::Matrix& value, Semantic semantic, Array<String>& texts);

    template <typename E, typename = std::enable_if_t<std::is_enum_v<E>>>
    static void AppendTexts(E value, Semantic semantic, Array<String>& texts)
    {
        AppendEnumText(IEnums::GetEnum<E>(), static_cast<UInt32>(value), semantic, texts);
    }

private:
    static PropertyInfo MakeInfo(SInt32 index, Semantic semantic, SInt32 minCount, SInt32 maxCount);
    static void AppendEnumText(const EnumBase& enumObject, UInt32 value, Semantic semantic, Array<String>& texts);

    template <typename T> static void SetType(PropertyInfo& info)
    {
        if constexpr (std::is_same_v<T, String>)
        {
            info.typeName = String(kStringTypeName);
        }
        else if constexpr (std::is_same_v<T, Color>)
        {
            info.typeName = String(kColorTypeName);
        }
        else if constexpr (std::is_same_v<T, Graph::Vector>)
        {
            info.typeName = String(kVectorTypeName);
            info.componentCount = 4;
        }
        else if constexpr (std::is_same_v<T, Graph::Matrix>)
        {
            info.typeName = String(kMatrixTypeName);
            info.componentCount = 16;
        }
        else
        {
            info.typeName = GetTypeName<T>();
            if constexpr (std::is_enum_v<T>)
            {
                info.enumObject = &IEnums::GetEnum<T>();
            }
        }
    }
};

// The descriptor of the property that the definition accessor describes: built on its first use, shared by
// pointer afterwards.
template <auto Definition, IEnums::PropertySemantic Semantic, SInt32 MinCount, SInt32 MaxCount>
const PropertyInfo* GetDefinedPropertyInfo()
{
    static const PropertyInfo info = PropertyInfoBuilder::Build(Definition(), Semantic, MinCount, MaxCount);
    return &info;
}
} // namespace Vesk
