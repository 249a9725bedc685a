// The enum tables that enum-typed properties carry, and the index of attributes that set no property.
#include "engine/base/enum.h"
#include "engine/base/enum_namespace.h"
#include "engine/reflection/property_index.h"
#include "engine/reflection/tests/property_enum_rows.h"
#include "engine/reflection/type_name.h"

#include <gtest/gtest.h>

using namespace Vesk;

namespace
{
TEST(EnumGetter, ReturnsTheRegistrysOwnObjectEveryTime)
{
    for (const PropertyEnumRow& row : kPropertyEnumRows)
    {
        EXPECT_EQ(&row.registered(), &row.registered()) << row.name;
        EXPECT_EQ(IEnums::GetNamespace()->FindEnum(String("Vesk::IEnums::") + row.name), &row.registered()) << row.name;
    }
}

// The default of an enum need not be 0 nor have a name: AlignmentX's is 4.
TEST(EnumGetter, UnknownNamesYieldTheEnumsDefault)
{
    const Enum<IEnums::AlignmentX>& alignment = IEnums::GetEnum<IEnums::AlignmentX>();
    Bool found = true;
    EXPECT_EQ(static_cast<UInt32>(alignment.GetValue(String("left"), &found)), 4u);
    EXPECT_FALSE(found);
    EXPECT_EQ(alignment.GetName(IEnums::AlignmentX::NEGATIVE), "LEFT");
}

TEST(EnumGetter, InvalidPropertyIndexIsMinusOne)
{
    static_assert(Graph::GetInvalidPropertyIndex() == -1);
    EXPECT_EQ(Graph::GetInvalidPropertyIndex(), -1);
}
} // namespace
