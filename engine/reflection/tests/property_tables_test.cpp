// Invariants that hold across the property tables of all graph classes.
#include "engine/base/enum_namespace.h"
#include "engine/base/text_conversions.h"
#include "engine/reflection/graph_class_property_tables.h"
#include "engine/reflection/graph_class_tree.h"
#include "engine/reflection/properties_animation.h"
#include "engine/reflection/properties_camera.h"
#include "engine/reflection/properties_geometry.h"
#include "engine/reflection/properties_material.h"
#include "engine/reflection/properties_physics.h"
#include "engine/reflection/properties_state.h"
#include "engine/reflection/properties_structural.h"
#include "engine/reflection/properties_texture.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::Graph;

namespace
{
using Semantic = IEnums::PropertySemantic;

std::string ToStd(const String& text)
{
    return std::string(text.Begin(), static_cast<size_t>(text.GetLength()));
}

Bool StartsWith(const String& text, const char* prefix)
{
    return ToStd(text).rfind(prefix, 0) == 0;
}

Bool IsTarget(const String& typeName)
{
    return StartsWith(typeName, "Vesk::Graph::IGenericNodeTarget<") ||
           StartsWith(typeName, "Vesk::Graph::IGenericResourceTarget<");
}

std::vector<ClassId> AllClasses()
{
    std::vector<ClassId> ids;
    for (UInt32 i = 0; i < kNumberOfClasses; ++i)
    {
        ids.push_back(static_cast<ClassId>(i));
    }
    return ids;
}

std::string ClassName(ClassId id)
{
    if (IsControllerClass(id))
    {
        return ToStd(ClassTree::GetControllerClassInfo(id)->GetClassName());
    }
    return ToStd(ClassTree::GetNodeClassInfo(id)->GetClassName());
}

ClassId BaseOf(ClassId id)
{
    return ClassTree::GetClassRow(id)->mBase;
}

// The property names of every class with a table, in index order, read from the same lists that build the tables.
#define VESK_TEST_NAME(Name, ...) #Name,
#define VESK_TEST_CLASS_NAMES(Class)                                                                                   \
    {ClassId::Class,                                                                                                   \
     {VESK_PROPERTIES_##Class(VESK_TEST_NAME, VESK_TEST_NAME, VESK_TEST_NAME, VESK_TEST_NAME, VESK_TEST_NAME,          \
                              VESK_TEST_NAME)}},
const std::map<ClassId, std::vector<const char*>> kPropertyNames = {
    VESK_PROPERTY_CLASSES_STRUCTURAL(VESK_TEST_CLASS_NAMES) VESK_PROPERTY_CLASSES_STATE(VESK_TEST_CLASS_NAMES)
        VESK_PROPERTY_CLASSES_GEOMETRY(VESK_TEST_CLASS_NAMES) VESK_PROPERTY_CLASSES_TEXTURE(VESK_TEST_CLASS_NAMES)
            VESK_PROPERTY_CLASSES_MATERIAL(VESK_TEST_CLASS_NAMES) VESK_PROPERTY_CLASSES_CAMERA(VESK_TEST_CLASS_NAMES)
                VESK_PROPERTY_CLASSES_ANIMATION(VESK_TEST_CLASS_NAMES)
                    VESK_PROPERTY_CLASSES_PHYSICS(VESK_TEST_CLASS_NAMES)};
#undef VESK_TEST_CLASS_NAMES
#undef VESK_TEST_NAME

TEST(PropertyTables, OwnTablesExactlyWhereTheClassTreeSaysSo)
{
    SInt32 ownTables = 0;
    SInt32 descriptors = 0;
    for (ClassId id : AllClasses())
    {
        SCOPED_TRACE(ClassName(id));
        const PropertyInfoTable* table = GetClassPropertyInfoTable(id);
        EXPECT_EQ(table != nullptr, ClassTree::GetClassRow(id)->mTables == TableShare::OWN);
        const PropertyInfoTable* recorded = IsControllerClass(id)
                                                ? ClassTree::GetControllerClassInfo(id)->GetPropertyInfoTable()
                                                : ClassTree::GetNodeClassInfo(id)->GetPropertyInfoTable();
        EXPECT_EQ(recorded, table);
        EXPECT_EQ(GetClassPropertyInfoTable(id), table) << "built once";
        if (table != nullptr)
        {
            ++ownTables;
            descriptors += table->GetNumberOfProperties();
            EXPECT_EQ(static_cast<size_t>(table->GetNumberOfProperties()), kPropertyNames.at(id).size());
        }
    }
    EXPECT_EQ(ownTables, 120);
    EXPECT_EQ(descriptors, 673);
}

TEST(PropertyTables, SharedTablesResolveToTheNearestAncestor)
{
    const struct
    {
        ClassId id;
        ClassId owner; // ClassId::Count: no table anywhere in the chain
    } cases[] = {
        {ClassId::Anchor, ClassId::Node},
        {ClassId::Template, ClassId::Node},
        {ClassId::VolumeCuller, ClassId::Culler},
        {ClassId::TerrainGeometry, ClassId::Transform},
        {ClassId::Collider, ClassId::Transform},
        {ClassId::BallJoint, ClassId::Joint},
        {ClassId::GenericParameter, ClassId::ConstantBufferParameter},
        {ClassId::ConstantBufferParameters, ClassId::Parameters},
        {ClassId::NormalizationCubemapTexture, ClassId::Texture},
        {ClassId::TextGeometryOutlineTexture, ClassId::FlatTextTexture},
        {ClassId::CameraNodeLinkController, ClassId::NodeLinkController},
        {ClassId::UniformTimeController, ClassId::TimeController},
        {ClassId::LogicController, ClassId::Count},
        {ClassId::VariableController, ClassId::Count},
        {ClassId::Controller, ClassId::Count},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(ClassName(c.id));
        EXPECT_EQ(GetClassPropertyInfoTable(c.id), nullptr);
        const PropertyInfoTable* expected = c.owner == ClassId::Count ? nullptr : GetClassPropertyInfoTable(c.owner);
        const PropertyInfoTable* found = IsControllerClass(c.id)
                                             ? ClassTree::GetControllerClassInfo(c.id)->FindPropertyInfoTable()
                                             : ClassTree::GetNodeClassInfo(c.id)->FindPropertyInfoTable();
        EXPECT_EQ(found, expected);
    }
}

TEST(PropertyTables, DescriptorsAreConsistentWithTheirTypes)
{
    for (ClassId id : AllClasses())
    {
        const PropertyInfoTable* table = GetClassPropertyInfoTable(id);
        if (table == nullptr)
        {
            continue;
        }
        for (SInt32 position = 0; position < table->GetNumberOfProperties(); ++position)
        {
            const PropertyInfo* info = table->GetProperty(position);
            SCOPED_TRACE(ClassName(id) + " " + kPropertyNames.at(id)[static_cast<size_t>(position)]);
            EXPECT_EQ(info->index, position);
            EXPECT_EQ(table->FindByIndex(position), info);
            const PropertyInfo* firstOfType = table->FindByTypeName(info->typeName);
            ASSERT_NE(firstOfType, nullptr);
            EXPECT_LE(firstOfType->index, info->index);
            EXPECT_EQ(firstOfType->typeName, info->typeName);

            const Bool target = IsTarget(info->typeName);
            EXPECT_EQ(target, info->semantic == static_cast<SInt32>(Semantic::OBJECT));
            EXPECT_EQ(info->required, target && info->minCount >= 1 ? 1 : 0);
            EXPECT_EQ(info->defaultCount, info->maxCount);
            EXPECT_LE(info->minCount, info->maxCount);
            EXPECT_EQ(info->defaults.GetCount(), target ? 0 : info->maxCount);

            const SInt32 components = info->typeName == "Vesk::Graph::Vector"   ? 4
                                      : info->typeName == "Vesk::Graph::Matrix" ? 16
                                                                                : 1;
            EXPECT_EQ(info->componentCount, components);
            for (const Array<String>& element : info->defaults)
            {
                EXPECT_EQ(element.GetCount(), components);
            }

            if (StartsWith(info->typeName, "Vesk::IEnums::"))
            {
                EXPECT_EQ(info->enumObject, GetRootEnumNamespace()->FindEnum(info->typeName));
                EXPECT_NE(info->enumObject, nullptr);
            }
            else
            {
                EXPECT_EQ(info->enumObject, nullptr);
            }
        }
    }
}

// Every default text reads back with the reader of its own type and gives the same text again. The two mask
// defaults of Material (1 and 255 in a type whose named values are 0, 15 and 0x80000000) are the only enum values
// without a name.
TEST(PropertyTables, DefaultTextsReadBackWithTheirOwnTypes)
{
    std::set<std::string> unnamedEnumDefaults;
    for (ClassId id : AllClasses())
    {
        const PropertyInfoTable* table = GetClassPropertyInfoTable(id);
        for (SInt32 position = 0; table != nullptr && position < table->GetNumberOfProperties(); ++position)
        {
            const PropertyInfo& info = *table->GetProperty(position);
            const std::string where = ClassName(id) + " " + kPropertyNames.at(id)[static_cast<size_t>(position)];
            SCOPED_TRACE(where);
            const Bool angle = info.semantic == static_cast<SInt32>(Semantic::ANGLE);
            for (const Array<String>& element : info.defaults)
            {
                for (const String& text : element)
                {
                    SCOPED_TRACE(ToStd(text));
                    if (info.enumObject != nullptr && info.semantic != static_cast<SInt32>(Semantic::MASK))
                    {
                        Bool found = false;
                        const UInt32 value = info.enumObject->GetRawValue(text, &found);
                        if (!found)
                        {
                            EXPECT_EQ(text, "");
                            unnamedEnumDefaults.insert(where);
                            continue;
                        }
                        EXPECT_EQ(info.enumObject->GetRawName(value), text);
                    }
                    else if (info.typeName == "Vesk::Bool")
                    {
                        Bool value = false;
                        ASSERT_TRUE(Util::StringToBool(text, value));
                        EXPECT_EQ(Util::BoolToString(value), text);
                    }
                    else if (info.typeName == "Vesk::SInt32")
                    {
                        SInt32 value = 0;
                        ASSERT_TRUE(Util::StringToSInt32(text, value));
                        EXPECT_EQ(Util::SInt32ToString(value), text);
                    }
                    else if (info.typeName == "Vesk::UInt32" || info.enumObject != nullptr)
                    {
                        UInt32 value = 0;
                        ASSERT_TRUE(Util::StringToUInt32(text, value));
                        EXPECT_EQ(Util::UInt32ToString(value), text);
                    }
                    else if (info.typeName == "Vesk::Color")
                    {
                        Color value(0.0f, 0.0f, 0.0f, 0.0f);
                        ASSERT_TRUE(Util::StringToColor(text, value));
                    }
                    else if (info.typeName == "Vesk::String")
                    {
                        EXPECT_EQ(text, "");
                    }
                    else if (angle)
                    {
                        Double value = 0.0;
                        Bool unitGiven = false;
                        ASSERT_TRUE(Util::StringToAngle(text, value, unitGiven));
                        EXPECT_TRUE(unitGiven);
                        EXPECT_EQ(Util::DoubleToString(static_cast<Double>(static_cast<Float>(value))) + "rad", text);
                    }
                    else if (info.typeName == "Vesk::Double")
                    {
                        Double value = 0.0;
                        ASSERT_TRUE(Util::StringToDouble(text, value));
                        EXPECT_EQ(Util::DoubleToString(value), text);
                    }
                    else
                    {
                        // Floats, and the components of vectors and matrices.
                        Float value = 0.0f;
                        ASSERT_TRUE(Util::StringToFloat(text, value));
                        EXPECT_EQ(Util::DoubleToString(static_cast<Double>(value)), text);
                    }
                }
            }
        }
    }
    EXPECT_EQ(unnamedEnumDefaults, (std::set<std::string>{"Vesk::Graph::Material DepthBufferMask",
                                                          "Vesk::Graph::Material StencilBufferMask"}));
}

// The vocabulary that the graph classes use, counted over all tables.
TEST(PropertyTables, TypeVocabularyInUse)
{
    std::set<std::string> enumTypes;
    std::set<std::string> nodeTargets;
    std::set<std::string> resourceTargets;
    std::set<std::string> otherTypes;
    SInt32 enumDescriptors = 0;
    for (ClassId id : AllClasses())
    {
        const PropertyInfoTable* table = GetClassPropertyInfoTable(id);
        for (SInt32 position = 0; table != nullptr && position < table->GetNumberOfProperties(); ++position)
        {
            const String& typeName = table->GetProperty(position)->typeName;
            if (StartsWith(typeName, "Vesk::IEnums::"))
            {
                enumTypes.insert(ToStd(typeName));
                ++enumDescriptors;
            }
            else if (StartsWith(typeName, "Vesk::Graph::IGenericNodeTarget<Vesk::Graph::"))
            {
                nodeTargets.insert(ToStd(typeName));
            }
            else if (StartsWith(typeName, "Vesk::Graph::IGenericResourceTarget<Vesk::Resource::"))
            {
                resourceTargets.insert(ToStd(typeName));
            }
            else
            {
                otherTypes.insert(ToStd(typeName));
            }
        }
    }
    EXPECT_EQ(enumTypes.size(), 62u);
    EXPECT_EQ(enumDescriptors, 114);
    EXPECT_EQ(nodeTargets.size(), 29u);
    EXPECT_EQ(resourceTargets.size(), 11u);
    EXPECT_EQ(otherTypes,
              (std::set<std::string>{"Vesk::Bool", "Vesk::SInt32", "Vesk::UInt32", "Vesk::Float", "Vesk::Double",
                                     "Vesk::String", "Vesk::Color", "Vesk::Graph::Vector", "Vesk::Graph::Matrix"}));
}

// A property name appears once in a class and its bases, except Axis: the aligner's axis enum and the
// transform's rotation axis vector share the name, so a derived accessor hides the base's.
TEST(PropertyTables, PropertyNamesAreUniqueAlongEachBaseChain)
{
    std::set<std::string> repeated;
    for (ClassId id : AllClasses())
    {
        std::map<std::string, ClassId> seen;
        for (ClassId c = id; c != ClassId::Count; c = BaseOf(c))
        {
            const auto names = kPropertyNames.find(c);
            if (names == kPropertyNames.end())
            {
                continue;
            }
            for (const char* name : names->second)
            {
                const auto [it, added] = seen.emplace(name, c);
                if (!added || it->second != c)
                {
                    repeated.insert(ClassName(id) + " " + name);
                }
            }
        }
    }
    EXPECT_EQ(repeated, (std::set<std::string>{"Vesk::Graph::Aligner Axis"}));
}

// The descriptors of scalar lists come from functions of their own; the tables hold those very descriptors.
struct ScalarList
{
    std::string where;
    const PropertyInfo* info;
    const PropertyInfoTable* table;
    SInt32 index;
    SInt32 count;
    SInt32 minCount;
};

#define VESK_TEST_IGNORE(...)
#define VESK_TEST_SCALAR_LIST(Name, Type, Count, MinCount, Semantic, Init)                                             \
    lists.push_back(                                                                                                   \
        {className + " " #Name, Get##Name##PropertyInfo(), GetPropertyInfoTable(), Name##Index, Count, MinCount});
#define VESK_TEST_COLLECT(Class)                                                                                       \
    struct Class##Lists : Class##Properties                                                                            \
    {                                                                                                                  \
        static void Collect(std::vector<ScalarList>& lists)                                                            \
        {                                                                                                              \
            const std::string className = #Class;                                                                      \
            VESK_PROPERTIES_##Class(VESK_TEST_IGNORE, VESK_TEST_IGNORE, VESK_TEST_IGNORE, VESK_TEST_SCALAR_LIST,       \
                                    VESK_TEST_IGNORE, VESK_TEST_IGNORE)                                                \
        }                                                                                                              \
    };
VESK_PROPERTY_CLASSES_STRUCTURAL(VESK_TEST_COLLECT)
VESK_PROPERTY_CLASSES_STATE(VESK_TEST_COLLECT)
VESK_PROPERTY_CLASSES_GEOMETRY(VESK_TEST_COLLECT)
VESK_PROPERTY_CLASSES_TEXTURE(VESK_TEST_COLLECT)
VESK_PROPERTY_CLASSES_MATERIAL(VESK_TEST_COLLECT)
VESK_PROPERTY_CLASSES_CAMERA(VESK_TEST_COLLECT)
VESK_PROPERTY_CLASSES_ANIMATION(VESK_TEST_COLLECT)
VESK_PROPERTY_CLASSES_PHYSICS(VESK_TEST_COLLECT)
#undef VESK_TEST_COLLECT

std::vector<ScalarList> CollectScalarLists()
{
    std::vector<ScalarList> lists;
#define VESK_TEST_CALL(Class) Class##Lists::Collect(lists);
    VESK_PROPERTY_CLASSES_STRUCTURAL(VESK_TEST_CALL)
    VESK_PROPERTY_CLASSES_STATE(VESK_TEST_CALL)
    VESK_PROPERTY_CLASSES_GEOMETRY(VESK_TEST_CALL)
    VESK_PROPERTY_CLASSES_TEXTURE(VESK_TEST_CALL)
    VESK_PROPERTY_CLASSES_MATERIAL(VESK_TEST_CALL)
    VESK_PROPERTY_CLASSES_CAMERA(VESK_TEST_CALL)
    VESK_PROPERTY_CLASSES_ANIMATION(VESK_TEST_CALL)
    VESK_PROPERTY_CLASSES_PHYSICS(VESK_TEST_CALL)
#undef VESK_TEST_CALL
    return lists;
}

TEST(PropertyTables, ScalarListDescriptorsAreTheTablesOwn)
{
    const std::vector<ScalarList> lists = CollectScalarLists();
    EXPECT_EQ(lists.size(), 41u);
    const std::set<std::string> scalarTypes = {"Vesk::Bool", "Vesk::SInt32", "Vesk::UInt32", "Vesk::Float"};
    for (const ScalarList& list : lists)
    {
        SCOPED_TRACE(list.where);
        EXPECT_EQ(list.info, list.table->FindByIndex(list.index));
        EXPECT_EQ(list.info->index, list.index);
        EXPECT_EQ(scalarTypes.count(ToStd(list.info->typeName)), 1u);
        EXPECT_EQ(list.info->maxCount, list.count);
        EXPECT_EQ(list.info->minCount, list.minCount);
        EXPECT_EQ(list.info->defaults.GetCount(), list.count);
        const Bool wave = list.where.rfind("WaveUniformTimeController ", 0) == 0;
        EXPECT_EQ(list.minCount, wave ? 0 : list.count);
        const Semantic semantic =
            list.where == "WaveUniformTimeController Components" ? Semantic::MASK : Semantic::VALUE;
        EXPECT_EQ(list.info->semantic, static_cast<SInt32>(semantic));
    }
}
} // namespace
