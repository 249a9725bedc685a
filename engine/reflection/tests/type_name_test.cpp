#include "engine/base/enum.h"
#include "engine/base/enum_namespace.h"
#include "engine/reflection/tests/property_enum_rows.h"
#include "engine/reflection/type_name.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace Vesk;

namespace
{
TEST(TypeName, IsBuiltOnceAndKept)
{
    EXPECT_EQ(&GetTypeName<Float>(), &GetTypeName<Float>());
    EXPECT_EQ(GetTypeName<Bool>(), "Vesk::Bool");
    EXPECT_EQ(GetTypeName<Char>(), "Vesk::Char");
    EXPECT_EQ(GetTypeName<SInt32>(), "Vesk::SInt32");
    EXPECT_EQ(GetTypeName<UInt32>(), "Vesk::UInt32");
    EXPECT_EQ(GetTypeName<SInt64>(), "Vesk::SInt64");
    EXPECT_EQ(GetTypeName<UInt64>(), "Vesk::UInt64");
    EXPECT_EQ(GetTypeName<Float>(), "Vesk::Float");
    EXPECT_EQ(GetTypeName<Double>(), "Vesk::Double");
    EXPECT_EQ(GetTypeName<String>(), "Vesk::String");
    EXPECT_EQ(GetTypeName<IEnums::BlendMode>(), "Vesk::IEnums::BlendMode");
}

TEST(TypeName, GraphAndResourceInterfacesOfOneShortNameStayApart)
{
    EXPECT_EQ(GetTypeName<Graph::IShader>(), "Vesk::Graph::IShader");
    EXPECT_EQ(GetTypeName<Resource::IShader>(), "Vesk::Resource::IShader");
    EXPECT_EQ(GetTypeName<Graph::IText>(), "Vesk::Graph::IText");
    EXPECT_EQ(GetTypeName<Resource::IText>(), "Vesk::Resource::IText");
}

TEST(TypeName, TargetNamesJoinPrefixInterfaceAndBracketWithoutBlanks)
{
    EXPECT_EQ(MakeNodeTargetTypeName(GetTypeName<Graph::INode>()),
              "Vesk::Graph::IGenericNodeTarget<Vesk::Graph::INode>");
    EXPECT_EQ(MakeResourceTargetTypeName(GetTypeName<Resource::IImage>()),
              "Vesk::Graph::IGenericResourceTarget<Vesk::Resource::IImage>");
    EXPECT_STREQ(kVectorTypeName, "Vesk::Graph::Vector");
    EXPECT_STREQ(kMatrixTypeName, "Vesk::Graph::Matrix");
    EXPECT_STREQ(kColorTypeName, "Vesk::Color");
}

// Every enum type name, without its namespace, names the registry's own object of that enum.
TEST(TypeName, EveryEnumTypeNameNamesItsRegisteredEnum)
{
    std::set<std::string> names;
    for (const PropertyEnumRow& row : kPropertyEnumRows)
    {
        const String& name = row.typeName();
        EXPECT_EQ(GetRootEnumNamespace()->FindEnum(name), &row.registered()) << row.name;
        EXPECT_EQ(name.Mid(14), row.registered().GetTypeName()) << row.name;
        names.insert(name.Begin());
    }
    EXPECT_EQ(names.size(), 115u);
}

TEST(TypeName, InterfaceNamesAreQualifiedAndDistinct)
{
    std::set<std::string> names;
#define VESK_TEST_GRAPH(Name) names.insert(GetTypeName<Graph::Name>().Begin());
#define VESK_TEST_RESOURCE(Name) names.insert(GetTypeName<Resource::Name>().Begin());
    VESK_GRAPH_INTERFACES(VESK_TEST_GRAPH)
    VESK_RESOURCE_INTERFACES(VESK_TEST_RESOURCE)
#undef VESK_TEST_GRAPH
#undef VESK_TEST_RESOURCE
    EXPECT_EQ(names.size(), 115u + 15u);
    for (const std::string& name : names)
    {
        EXPECT_TRUE(name.rfind("Vesk::Graph::I", 0) == 0 || name.rfind("Vesk::Resource::I", 0) == 0) << name;
        EXPECT_EQ(name.find(' '), std::string::npos) << name;
    }
}
} // namespace
