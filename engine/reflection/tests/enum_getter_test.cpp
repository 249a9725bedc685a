// The enum tables that enum-typed properties carry, and the index of attributes that set no property.
#include "engine/base/enum.h"
#include "engine/base/enum_namespace.h"
#include "engine/reflection/property_index.h"
#include "engine/reflection/type_name.h"

#include <gtest/gtest.h>

using namespace Vesk;

namespace
{
TEST(EnumGetter, ReturnsTheRegistrysOwnObjectEveryTime)
{
#define VESK_TEST_ENUM(Name)                                                                                           \
    EXPECT_EQ(&IEnums::GetEnum<IEnums::Name>(), &IEnums::GetEnum<IEnums::Name>()) << #Name;                            \
    EXPECT_EQ(IEnums::GetNamespace()->FindEnum(String("Vesk::IEnums::" #Name)), &IEnums::GetEnum<IEnums::Name>())      \
        << #Name;
    VESK_PROPERTY_ENUM_TYPES(VESK_TEST_ENUM)
#undef VESK_TEST_ENUM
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
