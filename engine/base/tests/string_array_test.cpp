// Strings in arrays: the array moves them bytewise and must keep their text and sharing intact.
#include "engine/base/array.h"
#include "engine/base/string.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using Vesk::Array;
using Vesk::String;

TEST(StringArray, StringsSurviveGrowthWithSharingIntact)
{
    const String longText("a text that is far too long for the inline form of a string");
    Array<String> array;
    for (int i = 0; i < 300; ++i)
    {
        array.Add(i % 2 ? longText : String(std::to_string(i).c_str()));
    }
    for (int i = 0; i < 300; ++i)
    {
        ASSERT_EQ(array[i], i % 2 ? longText : String(std::to_string(i).c_str()));
        if (i % 2)
        {
            ASSERT_EQ(array[i].Begin(), longText.Begin()) << "copies share one block";
        }
    }
    EXPECT_TRUE(array.RemoveItems(0, 150));
    EXPECT_EQ(array[0], String("150"));
    EXPECT_EQ(array[1], longText);
}

TEST(StringArray, SetCountFillsWithEmptyStringsAndReleasesDropped)
{
    Array<String> array;
    array.Add("one");
    EXPECT_TRUE(array.SetCount(4));
    EXPECT_EQ(array.GetCapacity(), 4);
    for (int i = 1; i < 4; ++i)
    {
        EXPECT_EQ(array[i], String(""));
        EXPECT_EQ(array[i].GetLength(), 0);
    }
    array[3] = String("a heap string that the shrink below must release");
    EXPECT_TRUE(array.SetCount(1)); // ASan reports the heap text if it were not released
    EXPECT_EQ(array[0], String("one"));
    Array<String> copy(array);
    EXPECT_EQ(copy[0], String("one"));
}
} // namespace
