#include "engine/reflection/type_name.h"

#include "engine/base/enum.h"

namespace Vesk
{
#define VESK_DEFINE_TYPE_NAME(Type, Text)                                                                              \
    template <> const String& GetTypeName<Type>()                                                                      \
    {                                                                                                                  \
        static const String name(Text);                                                                                \
        return name;                                                                                                   \
    }

VESK_DEFINE_TYPE_NAME(Bool, "Vesk::Bool")
VESK_DEFINE_TYPE_NAME(Char, "Vesk::Char")
VESK_DEFINE_TYPE_NAME(SInt32, "Vesk::SInt32")
VESK_DEFINE_TYPE_NAME(UInt32, "Vesk::UInt32")
VESK_DEFINE_TYPE_NAME(SInt64, "Vesk::SInt64")
VESK_DEFINE_TYPE_NAME(UInt64, "Vesk::UInt64")
VESK_DEFINE_TYPE_NAME(Float, "Vesk::Float")
VESK_DEFINE_TYPE_NAME(Double, "Vesk::Double")
VESK_DEFINE_TYPE_NAME(String, "Vesk::String")

#define VESK_DEFINE_INTERFACE_NAME(Name) VESK_DEFINE_TYPE_NAME(Graph::Name, "Vesk::Graph::" #Name)
VESK_GRAPH_INTERFACES(VESK_DEFINE_INTERFACE_NAME)
#undef VESK_DEFINE_INTERFACE_NAME

#define VESK_DEFINE_INTERFACE_NAME(Name) VESK_DEFINE_TYPE_NAME(Resource::Name, "Vesk::Resource::" #Name)
VESK_RESOURCE_INTERFACES(VESK_DEFINE_INTERFACE_NAME)
#undef VESK_DEFINE_INTERFACE_NAME

#undef VESK_DEFINE_TYPE_NAME

// Enum names come from the registry, so a type name of this group always names a registered enum.
#define VESK_DEFINE_ENUM_TYPE_NAME(Name)                                                                               \
    template <> const String& GetTypeName<IEnums::Name>()                                                              \
    {                                                                                                                  \
        static const String name = String("Vesk::IEnums::") + IEnums::GetEnum<IEnums::Name>().GetTypeName();           \
        return name;                                                                                                   \
    }
VESK_PROPERTY_ENUM_TYPES(VESK_DEFINE_ENUM_TYPE_NAME)
#undef VESK_DEFINE_ENUM_TYPE_NAME

String MakeNodeTargetTypeName(const String& interfaceName)
{
    String name("Vesk::Graph::IGenericNodeTarget<");
    name.Append(interfaceName);
    name.Append(">", 1);
    return name;
}

String MakeResourceTargetTypeName(const String& interfaceName)
{
    String name("Vesk::Graph::IGenericResourceTarget<");
    name.Append(interfaceName);
    name.Append(">", 1);
    return name;
}
} // namespace Vesk
