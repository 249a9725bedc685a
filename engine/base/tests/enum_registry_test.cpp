#include "engine/base/enum.h"
#include "engine/base/enum_namespace.h"
#include "engine/base/enum_reader.h"
#include "engine/base/enum_tables.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::IEnums;

namespace
{
struct TableView
{
    std::string typeName;
    const EnumRow* rows;
    UInt32 rowCount;
    const EnumBase* registered;
};

template <typename T> TableView View()
{
    return {EnumTable<T>::typeName, EnumTable<T>::rows, EnumTable<T>::rowCount, &GetEnum<T>()};
}

std::vector<TableView> AllTables()
{
    std::vector<TableView> tables;
#define VESK_TEST_VIEW(Type) tables.push_back(View<Type>());
    VESK_ENUMS_ALL(VESK_TEST_VIEW)
#undef VESK_TEST_VIEW
    return tables;
}

UInt32 Low32(SInt64 value)
{
    return static_cast<UInt32>(value);
}
} // namespace

TEST(EnumRegistry, EveryTypeIsRegisteredOnceUnderItsName)
{
    EnumNamespace* enums = GetNamespace();
    EXPECT_EQ(enums->GetName(), "Vesk::IEnums");
    EXPECT_EQ(enums->GetNumberOfEnums(), 136u);

    std::vector<TableView> tables = AllTables();
    ASSERT_EQ(tables.size(), 136u);
    for (const TableView& table : tables)
    {
        SCOPED_TRACE(table.typeName);
        EXPECT_EQ(std::string(table.registered->GetTypeName().Begin()), table.typeName);
        EXPECT_EQ(enums->FindEnum(String(table.typeName.c_str())), table.registered);
        String qualified = String("Vesk::IEnums::") + table.typeName.c_str();
        EXPECT_EQ(GetRootEnumNamespace()->FindEnum(qualified), table.registered);
    }
}

TEST(EnumRegistry, EveryNameMapsToItsValueAndEveryValueToItsFirstName)
{
    for (const TableView& table : AllTables())
    {
        SCOPED_TRACE(table.typeName);
        const EnumBase& registered = *table.registered;
        std::map<UInt32, std::string> firstNameOfValue;
        UInt32 expectedDefault = 0;
        UInt32 named = 0;
        for (UInt32 i = 0; i < table.rowCount; ++i)
        {
            const EnumRow& row = table.rows[i];
            if (row.name == nullptr)
            {
                expectedDefault = Low32(row.value);
                continue;
            }
            firstNameOfValue.emplace(Low32(row.value), row.name);
            ASSERT_LT(named, registered.GetCount());
            EXPECT_EQ(std::string(registered.GetNameAt(named).Begin()), row.name) << "row order";
            ++named;

            Bool found = false;
            EXPECT_EQ(registered.GetRawValue(String(row.name), &found), Low32(row.value)) << row.name;
            EXPECT_TRUE(found);
        }
        EXPECT_EQ(registered.GetCount(), named);
        EXPECT_EQ(registered.GetRawDefaultValue(), expectedDefault);
        for (const auto& [value, name] : firstNameOfValue)
        {
            Bool found = false;
            EXPECT_EQ(std::string(registered.GetRawName(value, &found).Begin()), name);
            EXPECT_TRUE(found);
        }

        Bool found = true;
        EXPECT_EQ(registered.GetRawValue(String("NO_SUCH_NAME"), &found), expectedDefault);
        EXPECT_FALSE(found);
    }
}

TEST(EnumRegistry, CountsAndDefaultsAreThoseOfTheTables)
{
    struct Expected
    {
        const Char* type;
        UInt32 named;
        UInt32 defaultValue;
    };
    const Expected cases[] = {
        {"Feature", 279, 2582},
        {"UniformItem", 217, 217},
        {"PixelFormat", 125, 125},
        {"OperatingSystem", 86, 0},
        {"TargetDevice", 56, 0},
        {"FileType", 51, 51},
        {"Interpolation", 43, 39},
        {"TextureSemantic", 63, 63},
        {"TraversalState", 34, 0},
        {"RunLoopTrigger", 6, 0},
        {"RunLoopTriggers", 2, 0},
        {"CompressionLevel", 11, 0xFFFFFFFF},
        {"KeyCode", 6, 0},
        {"IndexBufferItem", 1, 1},
        {"VertexBufferItem", 1, 1},
        {"ColorBufferFormat", 18, 23},
        {"AttributeItem", 16, 16},
        {"ConstantBufferItem", 25, 25},
        {"DebugOutputFunctionItem", 13, 0},
        {"StatisticItem", 28, 0},
        {"ResultCode", 14, 14},
        {"AttributeType", 37, 37},
        {"Gpu", 20, 0},
        {"TargetHost", 14, 0},
    };
    for (const Expected& expected : cases)
    {
        SCOPED_TRACE(expected.type);
        const EnumBase* found = GetNamespace()->FindEnum(String(expected.type));
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->GetCount(), expected.named);
        EXPECT_EQ(found->GetRawDefaultValue(), expected.defaultValue);
    }
}

TEST(EnumRegistry, ValueLookupsOfTheParts)
{
    struct Case
    {
        const Char* type;
        const Char* name;
        UInt32 value;
    };
    // Name to value; each row is also the first name of its value.
    const Case byName[] = {
        {"AlignmentX", "LEFT", 1},
        {"AlignmentY", "BOTTOM", 1},
        {"AlignmentZ", "FRONT", 3},
        {"Interpolation", "SMOOTHSTEP_IN", 6},
        {"Interpolation", "SMOOTHSTEP_OUT_IN", 9},
        {"Interpolation", "CUBIC_BEZIER", 38},
        {"CompressionLevel", "DEFAULT", 0xFFFFFFFF},
        {"CompressionLevel", "2", 2},
        {"RunLoopTrigger", "ALL", 0xFFFFFFFF},
        {"OperatingSystem", "IOS", 512},
        {"OperatingSystem", "IOS_3_2", 515},
        {"OperatingSystem", "TVOS_LAST", 1797},
        {"Feature", "COLOR_BUFFER_FORMAT_RF11_GF11_BF10", 2581},
        {"Feature", "DEPTH_BUFFER_FORMAT_GENERIC", 1793},
        {"Feature", "TEXTURE_COMPRESSION_ETC1", 1282},
        {"Gpu", "POWERVR_LAST", 516},
        {"TargetClass", "HANDHELD_LAST", 516},
        {"TraversalState", "AUTO", 0x80000000},
        {"TraversalState", "ALL", 0xFFF0FFF},
        {"ColorBufferMask", "UNDEFINED", 0x80000000},
        {"StencilBufferMaskBit", "0", 1},
        {"StencilBufferMaskBit", "7", 128},
        {"FileType", "3DS", 24},
        {"FileType", "VESK", 4},
        {"UniformItem", "LIGHT_WORLD_MATRIX_1", 10},
        {"UniformItem", "LIGHT_COLOR_SPECULAR_7", 96},
        {"UniformItem", "SHADOW_VIEW_PROJECTION_MATRIX_0_3", 201},
        {"UniformItem", "SHADOW_VIEW_PROJECTION_MATRIX_7_3", 208},
        {"DebugOutputFunctionItem", "DEFAULT", 824},
        {"AnimationKey", "ALL", 0xFFFFFFFF},
        {"StatisticItem", "ALL", 0x7330F377},
        {"KeyCode", "ESCAPE", 27},
    };
    for (const Case& c : byName)
    {
        SCOPED_TRACE(std::string(c.type) + "::" + c.name);
        const EnumBase* e = GetNamespace()->FindEnum(String(c.type));
        ASSERT_NE(e, nullptr);
        Bool found = false;
        EXPECT_EQ(e->GetRawValue(String(c.name), &found), c.value);
        EXPECT_TRUE(found);
        EXPECT_EQ(e->GetRawName(c.value), c.name);
    }

    // Aliases: the later name reads, the first name writes.
    EXPECT_EQ(GetEnum<AlignmentX>().GetValue(String("NEGATIVE")), AlignmentX::LEFT);
    EXPECT_EQ(GetEnum<AlignmentY>().GetValue(String("POSITIVE")), AlignmentY::TOP);
    EXPECT_EQ(GetInterpolationEnum().GetValue(String("HERMITE_EASE_IN")), Interpolation::SMOOTHSTEP_IN);
    EXPECT_EQ(GetInterpolationEnum().GetName(Interpolation::HERMITE_EASE_OUT_IN), "SMOOTHSTEP_OUT_IN");
    EXPECT_EQ(static_cast<SInt32>(GetEnum<CompressionLevel>().GetDefaultValue()), -1);
    EXPECT_EQ(GetDebugOutputFunctionItemEnum().GetDefaultValue(), static_cast<DebugOutputFunctionItem>(0));
}

TEST(EnumRegistry, NamesListInTableOrderNotValueOrder)
{
    auto indexOf = [](const EnumBase& e, const Char* name)
    {
        for (UInt32 i = 0; i < e.GetCount(); ++i)
        {
            if (e.GetNameAt(i) == name)
            {
                return static_cast<SInt32>(i);
            }
        }
        return -1;
    };
    const EnumBase& feature = GetEnum<Feature>();
    EXPECT_LT(indexOf(feature, "COLOR_BUFFER_FORMAT_GENERIC"), indexOf(feature, "DEPTH_BUFFER_FORMAT_GENERIC"));
    const EnumBase& traversal = GetEnum<TraversalState>();
    EXPECT_EQ(indexOf(traversal, "LISTENER") + 1, indexOf(traversal, "CAMERA"));
    const EnumBase& uniforms = GetEnum<UniformItem>();
    EXPECT_EQ(indexOf(uniforms, "LIGHT_WORLD_MATRIX_1"), 20);
    EXPECT_EQ(indexOf(uniforms, "LIGHT_VIEW_MATRIX_0"), 10);
}

TEST(EnumRegistry, MissesGiveTheDefaultAndAnEmptyName)
{
    const Enum<PixelFormat>& formats = GetEnum<PixelFormat>();
    for (const Char* name : {"l8", " L8", "L8 ", "L", "L8_A8_", ""})
    {
        Bool found = true;
        EXPECT_EQ(static_cast<UInt32>(formats.GetValue(String(name), &found)), 125u) << name;
        EXPECT_FALSE(found) << name;
    }
    const UInt32 unnamed[] = {513, 514, 2582, 0xFFFFFFFF};
    for (UInt32 value : unnamed)
    {
        Bool found = true;
        EXPECT_EQ(GetEnum<OperatingSystem>().GetName(static_cast<OperatingSystem>(value), &found).GetLength(), 0);
        EXPECT_FALSE(found);
    }
    Bool found = true;
    EXPECT_EQ(GetEnum<ColorBufferFormat>().GetName(static_cast<ColorBufferFormat>(22), &found), "");
    EXPECT_FALSE(found);
}

TEST(EnumRegistry, DefaultRowCountsWhereverItStands)
{
    const EnumRow rows[] = {{"A", 1}, {nullptr, 0xFFFFFFFF}, {"B", 2}, {"C", 0x1FFFFFFFFLL}};
    EnumNamespace scratch(String("Scratch"), nullptr);
    Enum<UInt32> local(String("Local"), &scratch, rows, 4);
    EXPECT_EQ(local.GetCount(), 3u);
    EXPECT_EQ(local.GetDefaultValue(), 0xFFFFFFFFu);
    EXPECT_EQ(local.GetValue(String("B")), 2u);
    EXPECT_EQ(local.GetValue(String("C")), 0xFFFFFFFFu) << "only the low 32 bits count";
    EXPECT_EQ(local.GetName(0xFFFFFFFFu), "C");
    EXPECT_EQ(scratch.FindEnum(String("Local")), &local);

    // The count, not a default row, bounds the reading.
    Enum<UInt32> shortened(String("Short"), nullptr, rows, 1);
    EXPECT_EQ(shortened.GetCount(), 1u);
    EXPECT_EQ(shortened.GetDefaultValue(), 0u);
}

TEST(EnumNamespaceTest, QualifiedLookups)
{
    EnumNamespace* root = GetRootEnumNamespace();
    EXPECT_EQ(root->GetName(), "Vesk");
    EXPECT_EQ(root->GetNumberOfEnums(), 0u);
    const EnumBase* feature = &GetEnum<Feature>();
    struct Case
    {
        EnumNamespace* asked;
        const Char* name;
        const EnumBase* expected;
    };
    const Case cases[] = {
        {root, "Vesk::IEnums::Feature", feature},
        {root, "Vesk::Feature", nullptr},
        {root, "Feature", nullptr},
        {root, "Vesk::IEnums::", nullptr},
        {root, "Other::IEnums::Feature", nullptr},
        {GetNamespace(), "Feature", feature},
        {GetNamespace(), "Vesk::IEnums::Feature", feature},
        {GetNamespace(), "::Feature", nullptr},
        {GetNamespace(), "feature", nullptr},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.asked->FindEnum(String(c.name)), c.expected) << c.name;
    }
}

TEST(EnumNamespaceTest, SecondRegistrationIsRefusedAndIndexesAreChecked)
{
    EnumNamespace* enums = GetNamespace();
    const UInt32 before = enums->GetNumberOfEnums();
    Enum<PixelFormat> second(String("PixelFormat"), enums, EnumTable<PixelFormat>::rows,
                             EnumTable<PixelFormat>::rowCount);
    EXPECT_EQ(enums->GetNumberOfEnums(), before);
    EXPECT_EQ(enums->FindEnum(String("PixelFormat")), &GetEnum<PixelFormat>());
    EXPECT_EQ(second.GetValue(String("L8")), PixelFormat::L8) << "still serves lookups";
    EXPECT_FALSE(enums->AddEnum(String("PixelFormat"), &second));

    EXPECT_EQ(enums->GetEnum(before), nullptr);
    EXPECT_EQ(enums->GetEnumName(before).GetLength(), 0);
    ASSERT_NE(enums->GetEnum(0), nullptr);
    EXPECT_EQ(enums->GetEnumName(0), enums->GetEnum(0)->GetTypeName());
}

TEST(EnumReader, UnknownNameRecordsTheReadersErrorAndGivesTheDefault)
{
    Result result;
    TextureFilter filter = TextureFilter::LINEAR;
    EXPECT_FALSE(ReadEnumValue(GetEnum<TextureFilter>(), String("Linear"), filter, result));
    EXPECT_EQ(static_cast<UInt32>(filter), 4u);
    ASSERT_EQ(result.GetNumberOfErrors(), 1u);
    EXPECT_EQ(result.GetErrorCode(0), 6);
    EXPECT_EQ(result.GetErrorText(0), "Failed to get enum value for name 'Linear'");

    EXPECT_TRUE(ReadEnumValue(GetEnum<TextureFilter>(), String("NEAREST"), filter, result));
    EXPECT_EQ(filter, TextureFilter::NEAREST);
    EXPECT_EQ(result.GetNumberOfErrors(), 1u);
}
