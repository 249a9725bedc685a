#include "engine/reflection/attribute_info_table.h"

#include <gtest/gtest.h>

using namespace Vesk;

namespace
{
AttributeInfo Entry(SInt32 id, const Char* name)
{
    return AttributeInfo{id, String(name), id, 1, 0, 0};
}
AttributeInfo Terminator(SInt32 id)
{
    return AttributeInfo{id, String(), 0, 0, 0, 0};
}
} // namespace

TEST(AttributeInfoTable, OneNamedEntryAndTerminator)
{
    const AttributeInfo entries[] = {Entry(0, "imageResourceId"), Terminator(1)};
    const AttributeInfoTable table(entries, 2);

    EXPECT_EQ(table.GetUnknownId(), 1);
    EXPECT_EQ(table.GetNumberOfAttributes(), 1);
    EXPECT_EQ(table.GetAttributeId(String("imageResourceId")), 0);
    // Names compare byte for byte.
    EXPECT_EQ(table.GetAttributeId(String("ImageResourceId")), 1);
    EXPECT_EQ(table.GetAttributeId(String("imageresourceid")), 1);
    EXPECT_EQ(table.GetAttributeInfo(0), &entries[0]);
    EXPECT_EQ(table.GetAttributeInfo(1), nullptr);
    EXPECT_EQ(table.FindAttributeInfo(String("imageResourceId")), &entries[0]);
    EXPECT_EQ(table.FindAttributeInfo(String("")), nullptr);
}

TEST(AttributeInfoTable, OnlyTerminatorGivesEmptyMapsAndUnknownIdZero)
{
    const AttributeInfo entries[] = {Terminator(0)};
    const AttributeInfoTable table(entries, 1);

    EXPECT_EQ(table.GetUnknownId(), 0);
    EXPECT_EQ(table.GetIdMap().GetCount(), 0);
    EXPECT_EQ(table.GetNameMap().GetCount(), 0);
    EXPECT_EQ(table.GetAttributeId(String("id")), 0);
}

TEST(AttributeInfoTable, EmptyNameStaysOutOfTheMapsWhereverItStands)
{
    const AttributeInfo entries[] = {Entry(0, "a"), Terminator(1), Entry(2, "b")};
    const AttributeInfoTable table(entries, 3);

    EXPECT_EQ(table.GetUnknownId(), 1);
    EXPECT_EQ(table.GetAttributeId(String("b")), 2);
    EXPECT_EQ(table.GetAttributeId(String("")), 1);
    EXPECT_EQ(table.GetAttributeInfo(1), nullptr);
}

TEST(AttributeInfoTable, NullTableYieldsMinusOne)
{
    const String name("id");
    EXPECT_EQ(AttributeInfoTable::GetAttributeId(nullptr, name, name.GetHashValue()), -1);
}

TEST(AttributeInfoTable, LookupUsesTheCallersHash)
{
    const AttributeInfo entries[] = {Entry(0, "x"), Entry(1, "y"), Terminator(2)};
    const AttributeInfoTable table(entries, 3);
    const String name("y");

    EXPECT_EQ(AttributeInfoTable::GetAttributeId(&table, name, name.GetHashValue()), 1);
    // The 31-bit form of the hash selects the same chain.
    EXPECT_EQ(table.GetAttributeId(name, name.GetHashValue() | 0x80000000u), 1);
}

TEST(AttributeInfoTable, EqualNamesFindTheFirstAdded)
{
    const AttributeInfo entries[] = {Entry(0, "slot"), Entry(1, "slot"), Terminator(2)};
    const AttributeInfoTable table(entries, 3);

    EXPECT_EQ(table.GetAttributeId(String("slot")), 0);
    EXPECT_EQ(table.GetAttributeInfo(1), &entries[1]);
}
