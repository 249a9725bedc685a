#include "engine/reflection/property_info_table.h"

#include <gtest/gtest.h>

using namespace Vesk;

namespace
{
PropertyInfo MakeInfo(SInt32 index, const char* typeName)
{
    PropertyInfo info;
    info.index = index;
    info.typeName = String(typeName);
    return info;
}

TEST(PropertyInfoTable, FindsEveryIndexAndTheFirstOfEachType)
{
    const PropertyInfo a = MakeInfo(0, "Vesk::Bool");
    const PropertyInfo b = MakeInfo(1, "Vesk::Bool");
    const PropertyInfo c = MakeInfo(2, "Vesk::Bool");
    const PropertyInfo* const infos[] = {&a, &b, &c, nullptr};
    const PropertyInfoTable table(infos, 4);
    EXPECT_EQ(table.GetNumberOfProperties(), 3);
    EXPECT_EQ(table.FindByIndex(0), &a);
    EXPECT_EQ(table.FindByIndex(1), &b);
    EXPECT_EQ(table.FindByIndex(2), &c);
    EXPECT_EQ(table.FindByTypeName(String("Vesk::Bool")), &a);
    EXPECT_EQ(table.FindByIndex(3), nullptr);
    EXPECT_EQ(table.FindByIndex(-1), nullptr);
    EXPECT_EQ(table.FindByTypeName(String("Vesk::Float")), nullptr);
}

TEST(PropertyInfoTable, SkipsNullPointersWhereverTheyStand)
{
    const PropertyInfo a = MakeInfo(0, "Vesk::SInt32");
    const PropertyInfo c = MakeInfo(2, "Vesk::Float");
    const PropertyInfo* const infos[] = {nullptr, &a, nullptr, &c, nullptr};
    const PropertyInfoTable table(infos, 5);
    EXPECT_EQ(table.GetNumberOfProperties(), 2);
    EXPECT_EQ(table.GetProperty(0), &a);
    EXPECT_EQ(table.GetProperty(1), &c);
    EXPECT_EQ(table.FindByIndex(2), &c);
    EXPECT_EQ(table.FindByIndex(1), nullptr);
    EXPECT_EQ(table.FindByTypeName(String("Vesk::Float")), &c);
}
} // namespace
