// The machinery that turns one class's property list into its property definitions, its descriptors and its
// property table. A class's list is written once, as a macro VESK_PROPERTIES_<Class>(P, E, L, S, N, R) of rows in
// index order (the position of a row is its property index):
//   P(Name, Type, Semantic, (constructor arguments))   one value
//   E(Name, EnumType, Semantic, MEMBER)                 one enum value given by member name
//   L(Name, Type, Count, MinCount, Semantic, (elements)) a list of Count values: one element repeats, or Count
//                                                      elements in order
//   S(Name, Type, Count, MinCount, Semantic, (elements)) the same for lists of scalars, whose descriptor is also
//                                                      served by Get<Name>PropertyInfo
//   N(Name, Interface, MinCount, MaxCount)             references to nodes of a graph interface
//   R(Name, Interface, MinCount, MaxCount)             references to resources of a resource interface
// VESK_DECLARE_PROPERTIES(Class) declares Vesk::Graph::<Class>Properties with the index constants
// <Name>Index and PropertyCount, one Get<Name>PropertyDefinition accessor per row and GetPropertyInfoTable;
// VESK_DEFINE_PROPERTIES(Class) defines the table getter in one source file.
#pragma once

#include "engine/base/color.h"
#include "engine/base/enums.h"
#include "engine/base/float_limits.h"
#include "engine/base/string.h"
#include "engine/reflection/graph_value_types.h"
#include "engine/reflection/property_definition.h"
#include "engine/reflection/property_info.h"
#include "engine/reflection/property_info_builder.h"
#include "engine/reflection/property_info_table.h"
#include "engine/reflection/property_types.h"

#define VESK_PROPERTY_INDEX(Name, ...) Name##Index,

#define VESK_PROPERTY_DEFINITION(Name, Type, Init)                                                                     \
    static const ::Vesk::PropertyDefinition<Type>& Get##Name##PropertyDefinition()                                     \
    {                                                                                                                  \
        static const ::Vesk::PropertyDefinition<Type> definition{Name##Index, Init};                                   \
        return definition;                                                                                             \
    }

#define VESK_PROPERTY_DECLARE_P(Name, Type, Semantic, Init) VESK_PROPERTY_DEFINITION(Name, Type, Type Init)
#define VESK_PROPERTY_DECLARE_E(Name, Type, Semantic, Member)                                                          \
    VESK_PROPERTY_DEFINITION(Name, ::Vesk::IEnums::Type, ::Vesk::IEnums::Type::Member)
#define VESK_PROPERTY_DECLARE_L(Name, Type, Count, MinCount, Semantic, Init)                                           \
    static const ::Vesk::PropertyDefinition<::Vesk::PropertyList<Type, Count>>& Get##Name##PropertyDefinition()        \
    {                                                                                                                  \
        static const ::Vesk::PropertyDefinition<::Vesk::PropertyList<Type, Count>> definition{                         \
            Name##Index, ::Vesk::MakePropertyList<Type, Count> Init};                                                  \
        return definition;                                                                                             \
    }
#define VESK_PROPERTY_DECLARE_S(Name, Type, Count, MinCount, Semantic, Init)                                           \
    VESK_PROPERTY_DECLARE_L(Name, Type, Count, MinCount, Semantic, Init)                                               \
    static const ::Vesk::PropertyInfo* Get##Name##PropertyInfo()                                                       \
    {                                                                                                                  \
        return ::Vesk::GetDefinedPropertyInfo<&Get##Name##PropertyDefinition,                                          \
                                              ::Vesk::IEnums::PropertySemantic::Semantic, MinCount, Count>();          \
    }
#define VESK_PROPERTY_DECLARE_N(Name, Interface, MinCount, MaxCount)                                                   \
    VESK_PROPERTY_DEFINITION(Name, ::Vesk::NodeTargetProperty<Interface>, {})
#define VESK_PROPERTY_DECLARE_R(Name, Interface, MinCount, MaxCount)                                                   \
    VESK_PROPERTY_DEFINITION(Name, ::Vesk::ResourceTargetProperty<::Vesk::Resource::Interface>, {})

#define VESK_PROPERTY_INFO_P(Name, Type, Semantic, Init)                                                               \
    ::Vesk::GetDefinedPropertyInfo<&Get##Name##PropertyDefinition, ::Vesk::IEnums::PropertySemantic::Semantic, 1, 1>(),
#define VESK_PROPERTY_INFO_E(Name, Type, Semantic, Member) VESK_PROPERTY_INFO_P(Name, Type, Semantic, ())
#define VESK_PROPERTY_INFO_L(Name, Type, Count, MinCount, Semantic, Init)                                              \
    ::Vesk::GetDefinedPropertyInfo<&Get##Name##PropertyDefinition, ::Vesk::IEnums::PropertySemantic::Semantic,         \
                                   MinCount, Count>(),
#define VESK_PROPERTY_INFO_S(Name, Type, Count, MinCount, Semantic, Init) Get##Name##PropertyInfo(),
#define VESK_PROPERTY_INFO_N(Name, Interface, MinCount, MaxCount)                                                      \
    ::Vesk::GetDefinedPropertyInfo<&Get##Name##PropertyDefinition, ::Vesk::IEnums::PropertySemantic::OBJECT, MinCount, \
                                   MaxCount>(),

#define VESK_DECLARE_PROPERTIES(Class)                                                                                 \
    struct Class##Properties                                                                                           \
    {                                                                                                                  \
        enum PropertyIndex : ::Vesk::SInt32                                                                            \
        {                                                                                                              \
            VESK_PROPERTIES_##Class(VESK_PROPERTY_INDEX, VESK_PROPERTY_INDEX, VESK_PROPERTY_INDEX,                     \
                                    VESK_PROPERTY_INDEX, VESK_PROPERTY_INDEX, VESK_PROPERTY_INDEX) PropertyCount       \
        };                                                                                                             \
        VESK_PROPERTIES_##Class(                                                                                       \
            VESK_PROPERTY_DECLARE_P, VESK_PROPERTY_DECLARE_E, VESK_PROPERTY_DECLARE_L, VESK_PROPERTY_DECLARE_S,        \
            VESK_PROPERTY_DECLARE_N,                                                                                   \
            VESK_PROPERTY_DECLARE_R) static const ::Vesk::PropertyInfoTable* GetPropertyInfoTable();                   \
    };

#define VESK_DEFINE_PROPERTIES(Class)                                                                                  \
    const ::Vesk::PropertyInfoTable* Class##Properties::GetPropertyInfoTable()                                         \
    {                                                                                                                  \
        static const ::Vesk::PropertyInfo* const infos[] = {                                                           \
            VESK_PROPERTIES_##Class(VESK_PROPERTY_INFO_P, VESK_PROPERTY_INFO_E, VESK_PROPERTY_INFO_L,                  \
                                    VESK_PROPERTY_INFO_S, VESK_PROPERTY_INFO_N, VESK_PROPERTY_INFO_N) nullptr};        \
        static const ::Vesk::PropertyInfoTable table(infos, PropertyCount + 1);                                        \
        return &table;                                                                                                 \
    }
