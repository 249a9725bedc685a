// Vesk::GetTypeName<T>: the fully qualified engine name of a property value type ("Vesk::Float",
// "Vesk::IEnums::BlendMode", "Vesk::Graph::ICamera", "Vesk::Resource::IImage"), as property descriptors carry it.
// Each name is built on first use and kept until the process ends; the same type always yields the same object.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/string.h"
#include "engine/base/types.h"
#include "engine/reflection/property_types.h"

namespace Vesk
{
template <typename T> const String& GetTypeName();

template <> const String& GetTypeName<Bool>();
template <> const String& GetTypeName<Char>();
template <> const String& GetTypeName<SInt32>();
template <> const String& GetTypeName<UInt32>();
template <> const String& GetTypeName<SInt64>();
template <> const String& GetTypeName<UInt64>();
template <> const String& GetTypeName<Float>();
template <> const String& GetTypeName<Double>();
template <> const String& GetTypeName<String>();

#define VESK_DECLARE_TYPE_NAME(Name) template <> const String& GetTypeName<IEnums::Name>();
VESK_PROPERTY_ENUM_TYPES(VESK_DECLARE_TYPE_NAME)
#undef VESK_DECLARE_TYPE_NAME

#define VESK_DECLARE_TYPE_NAME(Name) template <> const String& GetTypeName<Graph::Name>();
VESK_GRAPH_INTERFACES(VESK_DECLARE_TYPE_NAME)
#undef VESK_DECLARE_TYPE_NAME

#define VESK_DECLARE_TYPE_NAME(Name) template <> const String& GetTypeName<Resource::Name>();
VESK_RESOURCE_INTERFACES(VESK_DECLARE_TYPE_NAME)
#undef VESK_DECLARE_TYPE_NAME

// The names that descriptors of colour, vector, matrix and string properties carry as literals.
constexpr const Char* kColorTypeName = "Vesk::Color";
constexpr const Char* kVectorTypeName = "Vesk::Graph::Vector";
constexpr const Char* kMatrixTypeName = "Vesk::Graph::Matrix";
constexpr const Char* kStringTypeName = "Vesk::String";

// The type names of references: the target prefix, the interface's name and ">", with nothing in between.
String MakeNodeTargetTypeName(const String& interfaceName);
String MakeResourceTargetTypeName(const String& interfaceName);
} // namespace Vesk
