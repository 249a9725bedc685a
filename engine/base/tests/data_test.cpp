#include "engine/base/data.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
using Vesk::ConstData;
using Vesk::Data;
using Vesk::MutableData;
using Vesk::UInt64;
using Vesk::UInt8;

std::string Bytes(const ConstData& data)
{
    return std::string(reinterpret_cast<const char*>(data.GetData()), data.GetByteSize());
}

TEST(ConstData, ViewsBytesWithoutCopying)
{
    const char text[] = "abcdef";
    ConstData view;
    EXPECT_EQ(view.GetData(), nullptr);
    view.Assign(text, 6);
    EXPECT_EQ(view.GetData(), reinterpret_cast<const UInt8*>(text));
    EXPECT_EQ(view.GetByteSize(), 6u);
    view.Release();
    EXPECT_EQ(view.GetData(), nullptr);
    EXPECT_EQ(view.GetByteSize(), 0u);
    EXPECT_EQ(text[0], 'a');

    view.Assign(nullptr, 10);
    EXPECT_EQ(view.GetByteSize(), 0u);

    char buffer[4] = {1, 2, 3, 4};
    MutableData writable(buffer, 4);
    writable.GetData()[1] = 9;
    EXPECT_EQ(buffer[1], 9);
}

TEST(ConstData, SharedEmptyIsEmpty)
{
    const ConstData& empty = ConstData::GetEmpty();
    EXPECT_EQ(&empty, &ConstData::GetEmpty());
    EXPECT_EQ(empty.GetData(), nullptr);
    EXPECT_EQ(empty.GetByteSize(), 0u);
    EXPECT_NE(dynamic_cast<const Data*>(&empty), nullptr);
}

TEST(Data, AssignCopiesAndReusesABlockOfTheSameSize)
{
    char source[] = "hello";
    Data data;
    data.Assign(source, 5);
    EXPECT_NE(data.GetData(), reinterpret_cast<const UInt8*>(source));
    source[0] = 'j';
    EXPECT_EQ(Bytes(data), "hello");

    const UInt8* block = data.GetData();
    data.Assign("world", 5);
    EXPECT_EQ(data.GetData(), block);
    EXPECT_EQ(Bytes(data), "world");

    data.Assign("hi", 2);
    EXPECT_EQ(Bytes(data), "hi");
}

TEST(Data, AssignOfNothingEmpties)
{
    struct Case
    {
        const void* pointer;
        UInt64 size;
    };
    const Case cases[] = {{"abc", 0}, {nullptr, 3}, {nullptr, 0}};
    for (const Case& c : cases)
    {
        Data data("xyz", 3);
        data.Assign(c.pointer, c.size);
        EXPECT_EQ(data.GetData(), nullptr);
        EXPECT_EQ(data.GetByteSize(), 0u);
    }
}

TEST(Data, AssignFromItsOwnBytes)
{
    Data data("0123456789", 10);
    data.Assign(data.GetData() + 2, 4); // the source lies in the block that is replaced
    EXPECT_EQ(Bytes(data), "2345");
    data.Assign(data.GetData() + 1, 4 - 1);
    EXPECT_EQ(Bytes(data), "345");
    data.Assign(data.GetData(), 3);
    EXPECT_EQ(Bytes(data), "345");
}

TEST(Data, AppendReallocatesToTheExactSize)
{
    Data data;
    data.Append("ab", 2);
    data.Append("cde", 3);
    EXPECT_EQ(Bytes(data), "abcde");
    const UInt8* block = data.GetData();
    data.Append("x", 0);
    data.Append(nullptr, 4);
    EXPECT_EQ(data.GetData(), block);
    EXPECT_EQ(data.GetByteSize(), 5u);
    data.Append(data.GetData(), 2);
    EXPECT_EQ(Bytes(data), "abcdeab");
}

TEST(Data, ResizeKeepsWhatFitsAndZeroesTheRest)
{
    Data data("abcd", 4);
    const UInt8* block = data.GetData();
    data.Resize(4);
    EXPECT_EQ(data.GetData(), block);
    data.Resize(6);
    EXPECT_EQ(Bytes(data), std::string("abcd\0\0", 6));
    data.Resize(2);
    EXPECT_EQ(Bytes(data), "ab");
    data.Resize(0);
    EXPECT_EQ(data.GetData(), nullptr);
    EXPECT_EQ(data.GetByteSize(), 0u);
}

TEST(Data, ResizeUninitializedKeepsWhatFits)
{
    Data data("abcd", 4);
    const UInt8* block = data.GetData();
    data.ResizeUninitialized(4);
    EXPECT_EQ(data.GetData(), block);
    data.ResizeUninitialized(6);
    ASSERT_EQ(data.GetByteSize(), 6u);
    EXPECT_EQ(Bytes(data).substr(0, 4), "abcd");
    data.ResizeUninitialized(2);
    EXPECT_EQ(Bytes(data), "ab");
    data.ResizeUninitialized(0);
    EXPECT_EQ(data.GetData(), nullptr);
    EXPECT_EQ(data.GetByteSize(), 0u);
}

TEST(Data, CopiesOwnTheirBytes)
{
    Data a("abc", 3);
    Data b(a);
    EXPECT_NE(a.GetData(), b.GetData());
    EXPECT_EQ(Bytes(b), "abc");
    Data c;
    c = a;
    a.Release();
    EXPECT_EQ(Bytes(c), "abc");
    Data d(std::move(c));
    EXPECT_EQ(c.GetData(), nullptr);
    EXPECT_EQ(Bytes(d), "abc");

    // Through the base interface a Data still copies.
    ConstData& base = d;
    const char other[] = "zz";
    base.Assign(other, 2);
    EXPECT_NE(d.GetData(), reinterpret_cast<const UInt8*>(other));
    EXPECT_EQ(Bytes(d), "zz");
}
} // namespace
