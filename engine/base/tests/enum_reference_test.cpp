// Every registered enum against the documented rows of enum_reference_rows.h: each name gives its value and each
// value its first name, rows list in table order, counts and defaults agree, and an unknown name fails the way
// the file readers report it.
#include "engine/base/enum.h"
#include "engine/base/enum_namespace.h"
#include "engine/base/enum_reader.h"
#include "engine/base/tests/enum_reference_rows.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

using namespace Vesk;

namespace
{
// Reads a name through the typed reader of the enum type called typeName.
using TypedRead = Bool (*)(const String& name, UInt32& value, Result& result);

template <typename T> Bool ReadTyped(const String& name, UInt32& value, Result& result)
{
    T typedValue{};
    const Bool found = IEnums::ReadEnumValue(IEnums::GetEnum<T>(), name, typedValue, result);
    value = static_cast<UInt32>(typedValue);
    return found;
}

std::map<std::string, TypedRead> TypedReaders()
{
    std::map<std::string, TypedRead> readers;
#define VESK_TEST_READER(Type) readers[#Type] = &ReadTyped<IEnums::Type>;
    VESK_ENUMS_ALL(VESK_TEST_READER)
#undef VESK_TEST_READER
    return readers;
}
} // namespace

TEST(EnumReference, EveryDocumentedTypeIsRegisteredAndNothingElse)
{
    std::set<std::string> documented;
    for (const EnumReference::Table& table : EnumReference::kTables)
    {
        documented.insert(table.type);
    }
    EXPECT_EQ(documented.size(), 136u);

    std::set<std::string> registered;
    EnumNamespace* enums = IEnums::GetNamespace();
    for (UInt32 i = 0; i < enums->GetNumberOfEnums(); ++i)
    {
        registered.insert(enums->GetEnumName(i).Begin());
    }
    EXPECT_EQ(registered, documented);
}

TEST(EnumReference, RowsValuesNamesAndDefaultsAgree)
{
    for (const EnumReference::Table& table : EnumReference::kTables)
    {
        SCOPED_TRACE(table.type);
        const EnumBase* registered = IEnums::GetNamespace()->FindEnum(String(table.type));
        ASSERT_NE(registered, nullptr);
        EXPECT_EQ(registered->GetCount(), table.rowCount);
        EXPECT_EQ(registered->GetRawDefaultValue(), table.defaultValue);

        std::map<UInt32, std::string> firstNameOfValue;
        for (UInt32 i = 0; i < table.rowCount; ++i)
        {
            const EnumReference::Row& row = table.rows[i];
            firstNameOfValue.emplace(row.value, row.name);
            if (i < registered->GetCount())
            {
                EXPECT_STREQ(registered->GetNameAt(i).Begin(), row.name) << "row " << i;
            }
            Bool found = false;
            EXPECT_EQ(registered->GetRawValue(String(row.name), &found), row.value) << row.name;
            EXPECT_TRUE(found) << row.name;
        }
        for (const auto& [value, name] : firstNameOfValue)
        {
            Bool found = false;
            EXPECT_EQ(std::string(registered->GetRawName(value, &found).Begin()), name) << value;
            EXPECT_TRUE(found) << value;
        }
    }
}

TEST(EnumReference, UnknownNamesFailWithTheReadersMessageAndGiveTheDefault)
{
    const std::map<std::string, TypedRead> readers = TypedReaders();
    for (const EnumReference::Table& table : EnumReference::kTables)
    {
        SCOPED_TRACE(table.type);
        ASSERT_EQ(readers.count(table.type), 1u);
        // A real row name in lower case is unknown: the comparison is exact.
        std::string lower = table.rows[0].name;
        for (char& c : lower)
        {
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        }
        const std::string unknown = lower == table.rows[0].name ? std::string("NO_SUCH_NAME") : lower;

        Result result;
        UInt32 value = 12345;
        EXPECT_FALSE(readers.at(table.type)(String(unknown.c_str()), value, result));
        EXPECT_EQ(value, table.defaultValue);
        ASSERT_EQ(result.GetNumberOfErrors(), 1u);
        EXPECT_EQ(result.GetErrorCode(0), 6);
        EXPECT_EQ(std::string(result.GetErrorText(0).Begin()), "Failed to get enum value for name '" + unknown + "'");
    }
}
